#pragma once
// The snapshot and clip browsers' fixture: the core with two cameras of two devices in one group,
// real JPEG and MP4 files in the configured capture and video folders, and their records.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "FileDataProcess.h"
#include "PathComboBox.h"
#include "ScreenTest.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace LocalCaptureTest {
constexpr int kWaitMs = 30000;

// A JPEG of that size and colour, padded with zero bytes to `bytes` when given; its size.
qint64 WriteJpeg(const QString& path, int width, int height, Qt::GlobalColor colour, qint64 bytes = 0);

class CLocalCaptureTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override;
    void SetUp() override;
    void TearDown() override;

    // A snapshot of camera i (0 or 1) of the group, created a minute ago, in the capture folder
    // (or the sub-folder given).
    Kestrel::tagSnapshotFileData AddShot(int camera, const QString& name, const QString& folder = QString(),
                                         qint64 bytes = 0);
    // The row of the fixture's group in the shared groups model.
    QModelIndex GroupIndex() const;
    unsigned StreamLsh(int camera) const;
    // The text of the notice shown now; empty when none is.
    static QString Notice();
    std::vector<QString> Told() const { return m_events.Texts(); }

    // The save dialogs asked for; each answered with the next of m_answers (empty: cancelled).
    std::vector<CPathComboBox::FileDialogRequest> m_asked;
    QStringList m_answers;
    QString m_capture;
    QString m_out;
};
}  // namespace LocalCaptureTest
