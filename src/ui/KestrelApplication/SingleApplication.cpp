#include "SingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "TextConvert.h"

namespace {
// One name per identifier, program folder and user, short enough for a socket path.
QString Key(const QString& id, const QString& programFolder)
{
    const QByteArray source =
        id.toUtf8() + '\n' + QDir::cleanPath(programFolder).toUtf8() + '\n' + QByteArray::number(getuid());
    const QByteArray hash = QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex().left(16);
    QString name = id;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name + QLatin1Char('-') + QString::fromLatin1(hash);
}

// A folder only the user can write: the session's runtime folder, else the program folder.
// The runtime folder counts when it is an absolute path to a folder of the user's own that no
// one else may enter or write (as the XDG rules ask of it, mode 0700).
QString PrivateFolder(const QString& programFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st;
    const bool owned = QDir::isAbsolutePath(runtime) && ::stat(QFile::encodeName(runtime).constData(), &st) == 0 &&
                       S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
    if (!owned && !runtime.isEmpty())
    {
        qWarning("XDG_RUNTIME_DIR %s is not a folder of this user's only; the program folder holds the lock.",
                 qPrintable(runtime));
    }
    return QDir::cleanPath(owned ? runtime : programFolder) + QLatin1Char('/');
}

// A socket path must fit the system's address field; a deep program folder gives one too long.
bool FitsSocketAddress(const QString& path)
{
    return static_cast<size_t>(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

// A name without a folder lies in the system's abstract socket namespace (no file, any length
// that fits): what a path too long becomes.
bool IsAbstract(const QString& name)
{
    return !name.startsWith(QLatin1Char('/'));
}

// The other end of a local connection runs as this user. An abstract name has no file mode to keep
// other users out, so both ends ask the system who the peer is.
bool PeerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return descriptor >= 0 && getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof(peer) && peer.uid == getuid();
}
}  // namespace

CSingleApplication::CSingleApplication(const QString& id, int& argc, char** argv) : QApplication(argc, argv)
{
    const QString folder = qKestrel::GetTargetPath();
    m_strServerName = ServerName(id, folder);
    m_pLock = std::make_unique<QLockFile>(LockFilePath(id, folder));
    // Age never makes a lock stale: only a lock whose process is gone is taken over.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0))
    {
        m_bRunning = m_pLock->error() == QLockFile::LockFailedError;
        if (!m_bRunning)
        {
            qWarning("The single-instance lock %s cannot be made; running without it.",
                     qPrintable(LockFilePath(id, folder)));
        }
        return;
    }
    Listen();
}

CSingleApplication::~CSingleApplication()
{
    if (m_pServer != nullptr)
    {
        m_pServer->close();
    }
}

QString CSingleApplication::LockFilePath(const QString& id, const QString& programFolder)
{
    return PrivateFolder(programFolder) + Key(id, programFolder) + QStringLiteral(".lock");
}

QString CSingleApplication::ServerName(const QString& id, const QString& programFolder)
{
    // A full path: the socket lies beside the lock, not in the shared temp folder. A path too long
    // for a socket address (a deep program folder) gives way to the abstract name of the same key.
    const QString path = PrivateFolder(programFolder) + Key(id, programFolder) + QStringLiteral(".socket");
    return FitsSocketAddress(path) ? path : Key(id, programFolder);
}

void CSingleApplication::Listen()
{
    m_pServer = new QLocalServer(this);
    if (IsAbstract(m_strServerName))
    {
        m_pServer->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    }
    else
    {
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        // A socket file left by a process that died holds the name; the lock says it is ours now.
        QLocalServer::removeServer(m_strServerName);
    }
    if (!m_pServer->listen(m_strServerName))
    {
        qWarning("The single-instance server %s does not listen: %s", qPrintable(m_strServerName),
                 qPrintable(m_pServer->errorString()));
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleApplication::OnNewConnection);
}

void CSingleApplication::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection())
    {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor()))
        {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One message per connection, ended by a newline; anything longer is cut.
            if (!socket->canReadLine() && socket->bytesAvailable() < 4096)
            {
                return;
            }
            const QString message = QString::fromUtf8(socket->readLine(4096)).trimmed();
            socket->write("ok\n");
            socket->flush();
            emit messageReceived(message);
        });
    }
}

bool CSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (!m_bRunning)
    {
        return false;
    }
    QLocalSocket socket;
    if (IsAbstract(m_strServerName))
    {
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    }
    socket.connectToServer(m_strServerName);
    // Arguments go to the first instance of this user only, never to a server another user made.
    if (!socket.waitForConnected(timeoutMs) || !PeerIsThisUser(socket.socketDescriptor()))
    {
        return false;
    }
    QByteArray line = message.toUtf8();
    line.replace('\n', ' ');
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(timeoutMs) || !socket.waitForReadyRead(timeoutMs))
    {
        return false;
    }
    return socket.readLine().startsWith("ok");
}
