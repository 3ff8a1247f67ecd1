/*
 * Keeps a pair's extra values as a list of role and value entries, searched from the front;
 * SetData holds it to at most one entry per role.
 */
#include "DateTimePair.h"

void CDateTimePair::SetData(const QVariant& value, int role)
{
    for (int i = 0; i < m_data.size(); ++i)
    {
        if (m_data.at(i).first != role)
        {
            continue;
        }
        if (!value.isValid())
        {
            m_data.remove(i);
        }
        else
        {
            m_data[i].second = value;
        }
        return;
    }
    m_data.append(qMakePair(role, value));
}

QVariant CDateTimePair::GetData(int role) const
{
    for (const auto& entry : m_data)
    {
        if (entry.first == role)
        {
            return entry.second;
        }
    }
    // A role that was removed and one that was never set both read as an invalid QVariant.
    return QVariant();
}
