#pragma once
// The single-instance application base: the first process of an application identifier and a
// program folder holds a lock file and listens on a local socket; a later start finds the lock
// held and hands its arguments to the first over that socket. A lock left by a process that has
// died is taken over. Both lie where only the user can write: the session's runtime folder
// (XDG_RUNTIME_DIR) when it is set, else the program folder. Where the socket's path would be too
// long for a socket address (a deep program folder), the server takes the same key as a name in
// the system's abstract namespace instead; both ends then check that the peer runs as this user.
//
// Threads: GUI thread only. The lock and the server live as long as the object.

#include <QApplication>
#include <QLockFile>
#include <QString>

#include <memory>

class QLocalServer;

class CSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // How long a second start waits for the first to take its message.
    static constexpr int kMessageTimeoutMs = 2000;

    CSingleApplication(const QString& id, int& argc, char** argv);
    ~CSingleApplication() override;

    // True when another live process of this identifier and program folder holds the lock.
    bool isRunning() const { return m_bRunning; }
    // Sent by a second start to the first; false when nobody took it.
    bool sendMessage(const QString& message, int timeoutMs = kMessageTimeoutMs);

    // The lock file and the local server name of an identifier and a program folder; a server name
    // without a folder is an abstract one.
    static QString LockFilePath(const QString& id, const QString& programFolder);
    static QString ServerName(const QString& id, const QString& programFolder);

signals:
    // A second start's message, on the first.
    void messageReceived(const QString& message);

private:
    void Listen();
    void OnNewConnection();

    QString m_strServerName;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
    bool m_bRunning = false;
};
