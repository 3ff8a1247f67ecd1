/*
 * Stores notations in two parallel lists, where the same index in both belongs to one alarm.
 * BackupAlarmData adds, replaces or removes an entry, and FindAlarmComment hands the text over
 * once and forgets it. The key is searched for linearly.
 */
#include "AlarmDataBackup.h"

// All six fields must agree: the same alarm with another time or detail text is a different key.
bool operator==(const CAlarmData& a, const CAlarmData& b)
{
    return a.nAlarmType == b.nAlarmType && a.nSource == b.nSource && a.uDeviceLSH == b.uDeviceLSH &&
           a.uChannelLSH == b.uChannelLSH && a.lAlarmTime == b.lAlarmTime && a.strDetail == b.strDetail;
}

namespace {
CAlarmData Key(int type, int source, unsigned device, unsigned channel, long time, const QString& detail)
{
    CAlarmData key;
    key.nAlarmType = type;
    key.nSource = source;
    key.uDeviceLSH = device;
    key.uChannelLSH = channel;
    key.lAlarmTime = time;
    key.strDetail = detail;
    return key;
}
}  // namespace

CAlarmDataBackup::~CAlarmDataBackup()
{
    qDeleteAll(m_lstData);
}

// Returns -1 for an unknown key. At most one entry can match, because BackupAlarmData replaces
// instead of adding twice.
int CAlarmDataBackup::IndexOf(const CAlarmData& key) const
{
    for (int i = 0; i < m_lstData.size(); ++i)
    {
        if (*m_lstData[i] == key)
        {
            return i;
        }
    }
    return -1;
}

// Removes from both lists so the indexes stay in step. The index must be valid; callers test it
// first.
void CAlarmDataBackup::RemoveAt(int index)
{
    delete m_lstData.takeAt(index);
    m_lstComment.removeAt(index);
}

void CAlarmDataBackup::BackupAlarmData(int type, int source, unsigned device, unsigned channel, long time,
                                       const QString& detail, QString notation)
{
    const CAlarmData key = Key(type, source, device, channel, time, detail);
    const int index = IndexOf(key);
    if (index >= 0)
    {
        if (notation.isEmpty())
        {
            RemoveAt(index);
        }
        else
        {
            m_lstComment[index] = notation;
        }
        return;
    }
    // An empty notation for an unknown key stores nothing.
    if (!notation.isEmpty())
    {
        m_lstData.append(new CAlarmData(key));
        m_lstComment.append(notation);
    }
}

QString CAlarmDataBackup::FindAlarmComment(int type, int source, unsigned device, unsigned channel, long time,
                                           const QString& detail)
{
    const int index = IndexOf(Key(type, source, device, channel, time, detail));
    if (index < 0)
    {
        return QString();
    }
    // Copied before RemoveAt drops the entry. A second call with the same key gets an empty
    // string.
    const QString notation = m_lstComment[index];
    RemoveAt(index);
    return notation;
}

void CAlarmDataBackup::RemoveBackup(int type, int source, unsigned device, unsigned channel, long time,
                                    const QString& detail)
{
    const int index = IndexOf(Key(type, source, device, channel, time, detail));
    if (index >= 0)
    {
        RemoveAt(index);
    }
}
