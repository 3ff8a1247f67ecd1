#pragma once
// Copies a list of files to a list of targets on its own thread for the browsers' save as, and
// reports the outcome with the sources that were not copied. A stop is honoured between files.
//
// A path whose 8-bit form passes LocalCapture::kMaxCopyPathBytes is not copied (listed as failed);
// a target that is the source itself (same canonical path) is left alone and counts as copied;
// lists of different lengths copy nothing and report failure.
//
// Threads: SetFileInfo on the owner's thread before start; run and CopyAllFiles on the worker
// thread; OnStopCopyFileThread from any thread (atomic flag). SendSaveFinish is emitted on the
// worker thread (queued to the owner). SignalCopying is emitted on the worker thread before each
// file is attempted.

#include <QStringList>
#include <QThread>

#include <atomic>

class CCopyFileThread : public QThread
{
    Q_OBJECT

public:
    CCopyFileThread();
    // Waits until the thread has ended.
    ~CCopyFileThread() override;

    // Lists of different lengths leave both lists empty and make the run fail.
    void SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite);

    // True only when every file was copied; failed gets the sources not copied, in list order.
    bool CopyAllFiles(const QStringList& sources, const QStringList& targets, QStringList& failed, bool overwrite);

public slots:
    void OnStopCopyFileThread();

signals:
    void SendSaveFinish(bool success, const QStringList& failed);
    void SignalCopying(int index);

protected:
    void run() override;

private:
    bool CopyOne(const QString& source, const QString& target, bool overwrite) const;

    QStringList m_sources;
    QStringList m_targets;
    bool m_bOverwrite = false;
    bool m_bMismatch = false;
    std::atomic<bool> m_bStop{false};
};
