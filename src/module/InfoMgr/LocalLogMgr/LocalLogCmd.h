#pragma once
// The queued writes of the local log manager: each holds one row (or one comment change) and
// writes it when the manager's worker executes the batch.
//
// Threads: built on any producer thread, executed and deleted on the manager's worker (or on
// the thread that calls UninitLocalLogMgr); never shared otherwise.

#include <functional>
#include <string>

#include "LogDataProcess.h"

namespace Kestrel {
class CLocalLogCmd
{
public:
    virtual ~CLocalLogCmd() = default;
    virtual void Execute() = 0;
};

class CAlarmLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CAlarmLogInsertCmd(const tagALarmLog& row) : m_row(row) {}
    void Execute() override;

private:
    tagALarmLog m_row;
};

// The result goes to the done function on the writer: the rows changed, -1 when the statement
// failed.
class CAlarmLogUpdateCommentCmd : public CLocalLogCmd
{
public:
    using Done = std::function<void(int changed)>;

    CAlarmLogUpdateCommentCmd(const std::string& comment, unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH,
                              unsigned decoderLSH, long happenTime, enum tagALarmLog::LogType logType,
                              const std::string& details, unsigned userLSH, Done done = Done());
    void Execute() override;

private:
    std::string m_comment;
    unsigned m_deviceLSH;
    unsigned m_channelLSH;
    unsigned m_nvrLSH;
    unsigned m_decoderLSH;
    long m_happenTime;
    enum tagALarmLog::LogType m_logType;
    std::string m_details;
    unsigned m_userLSH;
    Done m_done;
};

class COperationLogInsertCmd : public CLocalLogCmd
{
public:
    explicit COperationLogInsertCmd(const tagOperationLog& row) : m_row(row) {}
    void Execute() override;

private:
    tagOperationLog m_row;
};

class CSystemLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CSystemLogInsertCmd(const tagSystemLog& row) : m_row(row) {}
    void Execute() override;

private:
    tagSystemLog m_row;
};
}  // namespace Kestrel
