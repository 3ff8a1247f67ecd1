#pragma once
// Writes the rows of the local log page's table to an XML backup file: root LogTypes with
// AlarmLog, OperationLog and SystemLog, the backed-up type holding Logs with one Log per row.
// Emits SendWriteOver once: 1 written, 0 the file could not be made (no such folder, not a
// file), 2 the writing failed (a full disk, no permission), the reason in m_strReason. The file is
// written beside the target and replaces it only when whole, so a failure keeps the old backup.
// Characters an XML file cannot hold are written as U+FFFD (LocalLogRules::XmlHoldable).
//
// Threads: run on the worker; it reads the model without a lock, so the caller keeps the model
// unchanged (a modal busy dialog) until SendWriteOver arrives. The destructor waits for run.

#include <QAbstractItemModel>
#include <QString>
#include <QThread>

class CLogWriteThread : public QThread
{
    Q_OBJECT

public:
    CLogWriteThread();
    ~CLogWriteThread() override;

    QString m_strFilePath;
    int m_nLogType = 0;
    QAbstractItemModel* m_pModel = nullptr;  // not owned
    QString m_strReason;                     // of a failure; set before SendWriteOver

signals:
    void SendWriteOver(int result);

protected:
    void run() override;

private:
    int Write();
};
