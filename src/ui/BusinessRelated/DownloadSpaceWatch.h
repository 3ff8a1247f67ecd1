#pragma once
// The free-space watch of the download dialogs: once a download has started, the video folder is
// checked every second (CheckVedioSpace); a failed check stops the watch, keeps its error number
// for the download's stop report and tells the dialog, which stops its download.
//
// Threads: GUI thread only.

#include <QObject>

class QTimer;

class CDownloadSpaceWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 1000;

    explicit CDownloadSpaceWatch(QObject* parent = nullptr);

    // Starts the one-second checks; a pending error from before is dropped.
    void Start();
    void Stop();
    bool IsRunning() const;

    // One check now: 0 when the folder has room, else its error number, which stops the watch,
    // stays pending and is sent with SpaceShort.
    int Check();
    // The pending error number (0 none); the call clears it.
    int TakeError();

signals:
    void SpaceShort(int error);

private:
    QTimer* m_pTimer = nullptr;
    int m_nError = 0;
};
