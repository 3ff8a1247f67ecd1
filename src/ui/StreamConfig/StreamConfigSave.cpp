// The save helpers of the settings view and the save frame over the current camera and the
// cameras chosen with "Copy to ...".
#include "StreamConfig.h"

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "ErrorInfoMgr.h"
#include "GroupModel.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kConfigRight = 5;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}
}  // namespace

// Gives -1 for an empty stream, a missing channel or a handle that throws, so callers need a
// single test for a negative number.
int CStreamConfig::GetChannelID(const CHandle<CStream>& stream)
{
    try
    {
        if (stream.IsEmpty())
        {
            return -1;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        return channel.IsEmpty() ? -1 : channel->GetChannelNo();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

// Appends the name and a space, so repeated calls build a list such as "Gate Yard ". A stream
// whose handle throws adds nothing.
void CStreamConfig::SetFailedStreamInfo(QString& list, const CHandle<CStream>& stream)
{
    try
    {
        if (stream.IsEmpty())
        {
            return;
        }
        const tagStreamData data = stream->GetStreamData();
        list += qKestrel::ConvertToUnicode(data.Name, sizeof data.Name, false) + QLatin1Char(' ');
    }
    catch (const CHandleException&)
    {
    }
}

// Writes a row only for a stream with an enabled channel. A handle exception ends the logging
// quietly, so it can't turn a finished write into a failure.
void CStreamConfig::SaveStreamConfigOperLog(const CHandle<CStream>& stream, enum tagOperationLog::LogType type,
                                            const QString& text)
{
    try
    {
        if (stream.IsEmpty())
        {
            return;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty() || !channel->IsEnable())
        {
            return;
        }
        const tagStreamData data = stream->GetStreamData();
        tagOperationLog row = BusinessLog::NewRow(type, text);
        row.GroupLSH = data.GroupLSH;
        row.StreamLSH = data.LSH;
        BusinessLog::AddRow(row);
    }
    catch (const CHandleException&)
    {
    }
}

// Searches the groups in order and returns the first stream with this key, or an empty handle when
// there is none. Chosen cameras are kept as keys, so the stream is looked up anew at save time.
CHandle<CStream> CStreamConfig::FindChosenStream(uint32_t key)
{
    auto* model =
        dynamic_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    if (model == nullptr)
    {
        return CHandle<CStream>();
    }
    for (int group = 0; group < model->GroupCount(); ++group)
    {
        for (const CHandle<CStream>& stream : model->GetStreams(group))
        {
            // The try sits inside the loop so that one stale handle is passed over and the search
            // goes on.
            try
            {
                if (!stream.IsEmpty() && stream->GetLSH() == key)
                {
                    return stream;
                }
            }
            catch (const CHandleException&)
            {
            }
        }
    }
    return CHandle<CStream>();
}

// Takes the pending keys of the kind, resolves each to a stream and calls write for those still
// allowed. A success is logged; a refusal or failed write adds the camera's name to failed and
// makes the result false, while the loop goes on with the remaining cameras.
bool CStreamConfig::SaveToChosenCameras(int kind, const CameraWriter& write, enum tagOperationLog::LogType type,
                                        const QString& logText, QString& failed)
{
    // No accepted choice counts as success, since there is nothing to write.
    if (!m_copySelection.IsPending(kind))
    {
        return true;
    }
    uint32_t currentKey = 0;
    try
    {
        currentKey = m_hCurStream.IsEmpty() ? 0 : m_hCurStream->GetLSH();
    }
    catch (const CHandleException&)
    {
    }
    bool ok = true;
    // Take clears the choice before the first write, so cameras that fail are not tried again by
    // the next save unless they are chosen again.
    for (const uint32_t key : m_copySelection.Take(kind))
    {
        CHandle<CStream> stream = FindChosenStream(key);
        const bool exists = !stream.IsEmpty();
        // The right is checked only for a stream that was found; the check must not run on an
        // empty handle.
        const bool right =
            exists && g_VerifyPrivilege_NoInfo(static_cast<tagPermissionData::PermissionType>(kConfigRight), stream);
        const CopyTarget target = CopyTargetOf(key, currentKey, exists, right);
        if (target == CopyTarget::SkipCurrent || target == CopyTarget::SkipGone)
        {
            continue;
        }
        const int channel = GetChannelID(stream);
        if (channel < 0)
        {
            continue;
        }
        // Connection copies change only the client's camera entries: no device login (-1).
        const auto login = [&stream, kind] { return kind == CopyConnection ? -1 : LoginOf(stream); };
        // The order of the operands matters: for a refused camera neither login nor write runs,
        // and control falls through to the failure steps below.
        if (target == CopyTarget::Write && write(stream, login(), channel))
        {
            SaveStreamConfigOperLog(stream, type, logText);
            continue;
        }
        NoteRefusal();
        SetFailedStreamInfo(failed, stream);
        ok = false;
    }
    return ok;
}

// A success shows only its own text. A failure joins the title, the failed camera names and the
// last noted reason into one message, which also becomes an event.
void CStreamConfig::ReportSave(bool ok, const QString& success, const QString& title, const QString& failed)
{
    CBusinessInterfaceMgr* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    if (ok)
    {
        // Drops a reason noted earlier, so that it can't appear in the message of a later,
        // unrelated failure.
        m_strRefusal.clear();
        facade->ShowInformationAtScreenRightBottom(success, this);
        return;
    }
    facade->ShowInfoAtRightBottomANDAddEvent(
        title + QLatin1Char(' ') + tr("Save failed! Failed Camera:") + failed + TakeRefusal(), this);
}

// Keeps the text of the SDK's last error until a message takes it. A later error replaces it, so
// after two failed cameras the message carries the second reason; code 0 leaves the earlier text
// in place.
void CStreamConfig::NoteRefusal()
{
    const uint32_t code = NET_KX_GetLastError();
    if (code != 0)
    {
        m_strRefusal = CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, code);
    }
}

// Clears the reason as it is handed out, so it appears in one message only.
QString CStreamConfig::TakeRefusal()
{
    const QString reason = m_strRefusal;
    m_strRefusal.clear();
    return reason;
}

void CStreamConfig::Notify(const QString& text)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

// The camera shown must have an enabled channel, right 5 and a login. The tests run in that order,
// so the login is looked up only once the right is granted.
bool CStreamConfig::CanSaveCurrent()
{
    try
    {
        if (m_hCurStream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel> channel = m_hCurStream->GetChannel();
        if (channel.IsEmpty() || !channel->IsEnable())
        {
            return false;
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kConfigRight), m_hCurStream, this,
                             qKestrel::SHOW_NO_PRIVILEGE_NOTICE) &&
           GetUserID(m_hCurStream) >= 0;
}
