/*
 * Carries out the queued log writes: each Execute passes the data held by its command to the
 * matching data process class, and exceptions go on to the caller.
 */
#include "LocalLogCmd.h"

#include <utility>

namespace Kestrel {
void CAlarmLogInsertCmd::Execute()
{
    CAlarmLogDataProcess::InsertInto(m_row);
}

CAlarmLogUpdateCommentCmd::CAlarmLogUpdateCommentCmd(const std::string& comment, unsigned deviceLSH,
                                                     unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH,
                                                     long happenTime, enum tagALarmLog::LogType logType,
                                                     const std::string& details, unsigned userLSH, Done done)
    : m_comment(comment),
      m_deviceLSH(deviceLSH),
      m_channelLSH(channelLSH),
      m_nvrLSH(nvrLSH),
      m_decoderLSH(decoderLSH),
      m_happenTime(happenTime),
      m_logType(logType),
      m_details(details),
      m_userLSH(userLSH),
      m_done(std::move(done))
{
}

void CAlarmLogUpdateCommentCmd::Execute()
{
    int changed = -1;
    try
    {
        changed = CAlarmLogDataProcess::Update(m_comment, m_deviceLSH, m_channelLSH, m_nvrLSH, m_decoderLSH,
                                               m_happenTime, m_logType, m_details, m_userLSH);
    }
    catch (...)
    {
        // The requester is told of the failure first, and the rethrow then lets the batch loop log
        // it.
        if (m_done)
        {
            m_done(-1);
        }
        throw;
    }
    // Stands outside the try block, so that a done function that throws here is not called a
    // second time with -1.
    if (m_done)
    {
        m_done(changed);
    }
}

void COperationLogInsertCmd::Execute()
{
    COperationLogDataProcess::InsertInto(m_row);
}

void CSystemLogInsertCmd::Execute()
{
    CSystemLogDataProcess::InsertInto(m_row);
}
}  // namespace Kestrel
