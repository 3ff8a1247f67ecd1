#pragma once
// Notations typed on a running alarm's Start row, kept until its Stop row takes them over. An
// alarm is known by its key: type, source, device, channel, alarm time and detail text.
//
// Threads: GUI thread only.

#include <QList>
#include <QString>

struct CAlarmData
{
    int nAlarmType = 0;
    int nSource = 0;
    unsigned uDeviceLSH = 0;
    unsigned uChannelLSH = 0;
    long lAlarmTime = 0;
    QString strDetail;
};

bool operator==(const CAlarmData& a, const CAlarmData& b);

class CAlarmDataBackup
{
public:
    CAlarmDataBackup() = default;
    ~CAlarmDataBackup();
    CAlarmDataBackup(const CAlarmDataBackup&) = delete;
    CAlarmDataBackup& operator=(const CAlarmDataBackup&) = delete;

    // A non-empty notation is stored (replacing one of the same key); an empty one removes it.
    void BackupAlarmData(int type, int source, unsigned device, unsigned channel, long time, const QString& detail,
                         QString notation);
    // Takes the stored notation of the key out; empty when there is none.
    QString FindAlarmComment(int type, int source, unsigned device, unsigned channel, long time, const QString& detail);
    void RemoveBackup(int type, int source, unsigned device, unsigned channel, long time, const QString& detail);
    int Count() const { return m_lstData.size(); }

private:
    int IndexOf(const CAlarmData& key) const;
    void RemoveAt(int index);

    QList<CAlarmData*> m_lstData;  // owned; parallel to m_lstComment
    QList<QString> m_lstComment;
};
