#include "ActiveDeviceThread.h"

#include <cstring>

#include "KXLddp.h"
#include "KXNetSDK.h"
#include "TextConvert.h"

namespace {
bool Empty(const char* field, size_t size)
{
    return qKestrel::ConvertToUnicode(field, size, false).isEmpty();
}
}  // namespace

CActiveDeviceThread::CActiveDeviceThread(const QList<Kestrel::tagDeviceData>& records, const int& mode)
    : QThread(nullptr), m_records(records), m_mode(mode)
{
}

CActiveDeviceThread::~CActiveDeviceThread()
{
    stop();
    wait();
}

void CActiveDeviceThread::stop()
{
    m_stop.store(true);
}

void CActiveDeviceThread::OnStopThread()
{
    stop();
}

void CActiveDeviceThread::run()
{
    if (m_mode == 2)
    {
        ActiveDeviceFromManagement();
    }
    else if (m_mode == 1)
    {
        ActiveDeviceFromLDDP();
    }
    emit SignalActiveEnd(m_succeeded, m_failed, m_errorCodes);
    emit SignalOver();
}

void CActiveDeviceThread::ActiveDeviceFromLDDP()
{
    for (int i = 0; i < m_records.size(); ++i)
    {
        const Kestrel::tagDeviceData& record = m_records[i];
        if (m_stop.load() || Empty(record.Identifier, sizeof(record.Identifier)) ||
            Empty(record.UserPwd, sizeof(record.UserPwd)))
        {
            m_failed.append(static_cast<uint>(i));
            m_errorCodes.append(kNotAttempted);
            continue;
        }
        // Both fields are terminated within their widths (the record's texts have room for it).
        char serial[sizeof(record.Identifier)];
        char password[17] = {};
        memcpy(serial, record.Identifier, sizeof(serial));
        serial[sizeof(serial) - 1] = 0;
        memcpy(password, record.UserPwd, 16);
        if (LDDP_ActivateDevice(serial, password) == 1)
        {
            m_succeeded.append(static_cast<uint>(i));
        }
        else
        {
            m_failed.append(static_cast<uint>(i));
            m_errorCodes.append(LDDP_GetLastError());
        }
        memset(password, 0, sizeof(password));
    }
}

void CActiveDeviceThread::ActiveDeviceFromManagement()
{
    for (int i = 0; i < m_records.size(); ++i)
    {
        const Kestrel::tagDeviceData& record = m_records[i];
        if (m_stop.load() || Empty(record.UserPwd, sizeof(record.UserPwd)) ||
            Empty(record.Address, sizeof(record.Address)) || record.Port == 0)
        {
            m_failed.append(static_cast<uint>(i));
            m_errorCodes.append(kNotAttempted);
            continue;
        }
        NET_KX_ACTIVATECFG block{};
        block.dwSize = sizeof(block);
        memcpy(block.sPassword, record.UserPwd, sizeof(block.sPassword));
        char address[sizeof(record.Address)];
        memcpy(address, record.Address, sizeof(address));
        address[sizeof(address) - 1] = 0;
        if (NET_KX_ActivateDevice(address, record.Port, &block) == 1)
        {
            m_succeeded.append(static_cast<uint>(i));
        }
        else
        {
            m_failed.append(static_cast<uint>(i));
            m_errorCodes.append(NET_KX_GetLastError());
        }
        memset(&block, 0, sizeof(block));
    }
}
