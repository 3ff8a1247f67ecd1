#include "TemporaryMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "Encrypt.h"

namespace {
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the store's file owner-only before anything is written to it.
void PrepareFile(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
    {
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
        ::close(fd);
    }
}
}  // namespace

CTemporaryMgr::CTemporaryMgr() : m_strOrganization(QStringLiteral("Temporary")) {}

CTemporaryMgr::~CTemporaryMgr()
{
    if (QCoreApplication::instance() != nullptr)
    {
        Clear();
        return;
    }
    QMutexLocker<QMutex> lock(&m_lock);
    if (!m_strFile.isEmpty())
    {
        // An empty file holds no keys; the file keeps its owner-only mode.
        int fd = ::open(QFile::encodeName(m_strFile).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd >= 0)
        {
            ::close(fd);
        }
    }
}

void CTemporaryMgr::SetOrganizationAppName(const QString& organization, const QString& application)
{
    QMutexLocker<QMutex> lock(&m_lock);
    m_strOrganization = organization;
    m_strApplication = application;
}

QSettings* CTemporaryMgr::OpenStore() const
{
    QMutexLocker<QMutex> lock(&m_lock);
    auto* settings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, m_strOrganization, m_strApplication);
    m_strFile = settings->fileName();
    return settings;
}

void CTemporaryMgr::Commit(QSettings& settings)
{
    settings.sync();
    QFile::setPermissions(settings.fileName(), kOwnerOnly);
}

void CTemporaryMgr::SetValue(const QString& key, const QVariant& value)
{
    std::unique_ptr<QSettings> store(OpenStore());
    QSettings& settings = *store;
    PrepareFile(settings.fileName());
    std::string stored;
    if (Encrypt::Base64AESEncode(stored, value.toString().toStdString()))
    {
        settings.setValue(key, QString::fromStdString(stored));
    }
    else
    {
        settings.remove(key);
    }
    Commit(settings);
}

QVariant CTemporaryMgr::GetValue(const QString& key, const QVariant& defaultValue) const
{
    std::unique_ptr<QSettings> store(OpenStore());
    const QVariant stored = store->value(key);
    std::string plain;
    if (!stored.isValid() || !Encrypt::AESBase64Decode(plain, stored.toString().toStdString()))
    {
        return defaultValue;
    }
    return QVariant(QString::fromStdString(plain));
}

void CTemporaryMgr::Clear()
{
    std::unique_ptr<QSettings> store(OpenStore());
    if (!QFileInfo::exists(store->fileName()))
    {
        return;
    }
    store->clear();
    Commit(*store);
}
