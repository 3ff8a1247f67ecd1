#pragma once
// Opens what a local log row's action cell refers to, for the local log page and the log file
// viewer: the clip (it wins) in the owner's player, or the snapshot in the owner's picture window.
// The picture window belongs to another screen and is reached through the shower the shell
// registers (SetSnapshotShower).
//
// Threads: GUI thread only.

#include <QString>
#include <QWidget>

#include <functional>

namespace LogActionOpener {
constexpr unsigned kNone = 0xFFFFFFFFu;

struct Keys
{
    unsigned clip = kNone;
    unsigned snapshot = kNone;
    unsigned device = kNone;
    unsigned group = kNone;
    unsigned stream = kNone;
};

// Shows the picture file in the owner's picture window (its child, made when it has none).
using SnapshotShower = std::function<void(QWidget* owner, const QString& path)>;
void SetSnapshotShower(SnapshotShower shower);

// Opens the clip or snapshot of the keys; when its record or file is missing, the notice to show:
// the file's path (empty without record) followed by the suffix (" is not exist."). Empty
// otherwise, and when both keys are none.
QString Open(QWidget* owner, const Keys& keys, const QString& missingSuffix);
}  // namespace LogActionOpener
