#pragma once
// The title of the small players (the local file player and the record file player): the player's
// own word, then what it plays, as far as it is known: the camera, then the file's name without its
// folder, each after " - ".
//
// Threads: any; plain values only.

#include <QString>

namespace KestrelPlay {
QString SmallPlayerTitle(const QString& player, const QString& camera, const QString& file);
// The name after the last "/" or "\".
QString FileNameOf(const QString& path);
}  // namespace KestrelPlay
