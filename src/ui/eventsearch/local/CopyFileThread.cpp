/*
 * Copies files one after another on a worker thread and reports once at the end. The lists are set
 * before the start; run passes them to the copy loop, which tries each pair and gathers the
 * sources that failed. A stop flag is read before each file, so a copy already begun is finished.
 */
#include "CopyFileThread.h"

#include <QFileInfo>

#include <cstring>

#include "LocalCaptureRules.h"
#include "TextConvert.h"
#include "osal.h"

namespace {
constexpr int kPathBuffer = LocalCapture::kMaxCopyPathBytes + 1;

// False when the 8-bit form does not fit the buffer.
bool ToBuffer(const QString& path, char (&buffer)[kPathBuffer])
{
    // The zero fill ends the string: at most kMaxCopyPathBytes bytes are copied into a buffer one
    // byte longer. An empty conversion is refused as well.
    std::memset(buffer, 0, sizeof(buffer));
    const QByteArray bytes = qKestrel::ConvertFromUnicodeByteArray(path, false);
    if (bytes.isEmpty() || bytes.size() > LocalCapture::kMaxCopyPathBytes)
    {
        return false;
    }
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}
}  // namespace

CCopyFileThread::CCopyFileThread() : QThread(nullptr) {}

CCopyFileThread::~CCopyFileThread()
{
    wait();
}

void CCopyFileThread::SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite)
{
    m_sources.clear();
    m_targets.clear();
    // Remembered for run, because two emptied lists would otherwise pass as a successful copy of
    // nothing.
    m_bMismatch = sources.size() != targets.size();
    if (m_bMismatch)
    {
        return;
    }
    m_sources = sources;
    m_targets = targets;
    m_bOverwrite = overwrite;
}

void CCopyFileThread::OnStopCopyFileThread()
{
    m_bStop = true;
}

void CCopyFileThread::run()
{
    QStringList failed;
    bool result = false;
    if (!m_bMismatch)
    {
        result = CopyAllFiles(m_sources, m_targets, failed, m_bOverwrite);
    }
    // After a mismatch this reports failure with an empty list.
    emit SendSaveFinish(result, failed);
}

bool CCopyFileThread::CopyAllFiles(const QStringList& sources, const QStringList& targets, QStringList& failed,
                                   bool overwrite)
{
    failed.clear();
    if (sources.size() != targets.size())
    {
        return false;
    }
    bool result = true;
    int i = 0;
    for (; i < sources.size() && !m_bStop; ++i)
    {
        emit SignalCopying(i);
        if (!CopyOne(sources.at(i), targets.at(i), overwrite))
        {
            failed.append(sources.at(i));
            result = false;
        }
    }
    // After a stop, i is the first file not tried. With five files and a stop during index 1,
    // files 2, 3 and 4 are listed as failed; a stop during the last file changes nothing.
    if (i < sources.size())
    {
        result = false;
        for (; i < sources.size(); ++i)
        {
            failed.append(sources.at(i));
        }
    }
    return result;
}

bool CCopyFileThread::CopyOne(const QString& source, const QString& target, bool overwrite) const
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
    {
        return false;
    }
    char sourceBytes[kPathBuffer];
    char targetBytes[kPathBuffer];
    if (!ToBuffer(source, sourceBytes) || !ToBuffer(target, targetBytes))
    {
        return false;
    }
    const QFileInfo targetInfo(target);
    // Tested before the copy so that a file is never written onto itself, even when the two paths
    // are spelled differently or one is a link. This holds with overwrite off too.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
    {
        return true;
    }
    // A negative return counts as failure.
    return OSAL_CopyFile(sourceBytes, targetBytes, overwrite ? 0 : 1) >= 0;
}
