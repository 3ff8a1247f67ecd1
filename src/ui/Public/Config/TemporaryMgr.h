#pragma once
// The user names and passwords last typed in the add-device and add-NVR dialogs, kept in the
// platform settings store (organisation "Temporary") until the client ends. Values are stored
// only in the credential cipher's stored form, in a file that only its owner may read.
//
// Threads: the GUI thread and the add-device worker. Each call opens its own store; the settings
// store serialises access to the file. The names are guarded by m_lock.

#include <QMutex>
#include <QString>
#include <QVariant>

class QSettings;

class CTemporaryMgr
{
public:
    CTemporaryMgr();
    // Empties the store. After the application object is gone (the singleton at process exit)
    // the settings classes can no longer be used, so the store's file is emptied directly.
    ~CTemporaryMgr();
    CTemporaryMgr(const CTemporaryMgr&) = delete;
    CTemporaryMgr& operator=(const CTemporaryMgr&) = delete;

    void SetOrganizationAppName(const QString& organization, const QString& application);
    // Stores the value's text; a value that cannot be encrypted removes the key instead.
    void SetValue(const QString& key, const QVariant& value);
    // The stored text; the default when the key is absent or its value does not decrypt.
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    // Removes every key of the store.
    void Clear();

private:
    // A handle to the store for the current names; remembers the store's file.
    QSettings* OpenStore() const;
    // Writes the store out and keeps its file owner-only.
    static void Commit(QSettings& settings);

    mutable QMutex m_lock;
    QString m_strOrganization;  // guarded by m_lock
    QString m_strApplication;   // guarded by m_lock
    mutable QString m_strFile;  // guarded by m_lock: the store's file, once used
};
