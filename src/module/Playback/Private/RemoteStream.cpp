/*
 * Opens one recorded stream at a time, either through the device SDK or, for a network disk whose
 * share could be mapped, through the disk-file library, and passes its blocks to the one
 * registered callback. Each start first stops the running request, then records the descriptor,
 * the handle and whether the share is mapped. Stop and the position query use that record to pick
 * the library that owns the handle. A handle of -1 means that nothing runs. The callback has to be
 * set before a start, because device streams take it over at that moment.
 */
#include "RemoteStream.h"

#include <cstring>

#include "DiskFile.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "NetworkDriveMapper.h"
#include "RemoteFindFile.h"

namespace Kestrel {
namespace {
constexpr size_t kMaxNameLength = 100;
constexpr int kDiskFileMode = 16;

// Reads the SDK's last error, so call it right after the failed call, before another SDK call can
// replace the value.
uint64_t SdkError()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_NETSDK, uint32_t(NET_KX_GetLastError()));
}

// Fills a fixed-size field: the rest is zeroed and longer text is cut. In a 16-byte field, 12
// characters leave four zeros, while 16 or more leave no ending zero.
void CopyText(char* out, size_t size, const std::string& text)
{
    std::memset(out, 0, size);
    std::memcpy(out, text.data(), std::min(size, text.size()));
}

// Reached from Stop, and so also from the starts, which call Stop first: they can throw as well as
// return false.
[[noreturn]] void UnknownKind()
{
    throw CError(ERROR_KIND_BAD_VALUE, "未知的流数据来源类型", 0);
}
}  // namespace

void CRemoteStream::SetCallBack(RemoteStreamDataCallBack callback, void* user)
{
    m_fnDataCallBack = callback;
    m_dwCallBackUser = user;
}

bool CRemoteStream::Started(int32_t handle, const std::shared_ptr<CPlaybackFile>& file)
{
    // Registered before play starts, so that the first blocks, the stream header among them, find
    // the callback.
    NET_KX_SetPlayDataCallBack(handle, m_fnDataCallBack, m_dwCallBackUser);
    NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr);
    // The file is stored before the handle because Stop throws when it finds a handle without a
    // file. Callbacks that run before the store below still read -1 from GetPlayHandle.
    m_file = file;
    m_lPlayHandle.store(handle);
    return true;
}

bool CRemoteStream::StartByFileName(const std::shared_ptr<CPlaybackFile>& file, int userID)
{
    // Done before the arguments are checked, so a rejected start also ends the previous stream.
    Stop();
    if (!file)
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, kInvalidParam));
        return false;
    }
    switch (file->GetFileType())
    {
        case CPlaybackFile::FILE_DVR_CONTINUOUS:
        case CPlaybackFile::FILE_NVR_CONTINUOUS:
        {
            // Only the first 100 bytes of a name are sent: a 120-byte name loses its last 20.
            const std::string name = file->m_strFileName.substr(0, kMaxNameLength);
            const int32_t handle = NET_KX_PlayBackByName(userID, name.c_str(), nullptr);
            if (handle < 0)
            {
                SetLastErrorCode(SdkError());
                return false;
            }
            m_bNASMapped = false;
            return Started(handle, file);
        }
        case CPlaybackFile::FILE_NAS_CONTINUOUS:
            SetLastErrorCode(SdkError());
            return false;
        default:
            SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, kInvalidParam));
            return false;
    }
}

// Shared by the plain device case and by a network disk whose mapping failed; fallback changes
// only the log text.
bool CRemoteStream::StartDeviceByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo,
                                      bool fallback)
{
    NET_KX_TIME start = ToNetTime(file->GetStreamBegTime());
    // An end in a repeated hour's second pass is sent as the first second after that pass: its own
    // fields name the first pass, an hour before it (before the start, for a file that plays
    // through the change).
    NET_KX_TIME stop = StopTimeFor(file->GetStreamEndTime());
    const int32_t handle = NET_KX_PlayBackByTime(userID, int32_t(channelNo), &start, &stop, nullptr);
    if (handle < 0)
    {
        SetLastErrorCode(SdkError());
        if (fallback)
        {
            WriteLog(
                LOG_ERR, __FILE__, __LINE__,
                "[CRemoteStream::StartByTime]failed to NAS mapping, and NET_KX_PlayBackByTime failure, error code: "
                "[%d]",
                NET_KX_GetLastError());
        }
        else
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CRemoteStream::StartByTime]NET_KX_PlayBackByTime failure, error code: [%d]",
                     NET_KX_GetLastError());
        }
        return false;
    }
    // Tells Stop and GetStreamPos that the handle belongs to the SDK, even when the descriptor's
    // type is a network disk.
    m_bNASMapped = false;
    return Started(handle, file);
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo)
{
    Stop();
    if (!file)
    {
        return false;
    }
    switch (file->GetFileType())
    {
        case CPlaybackFile::FILE_SIMPLE:
        case CPlaybackFile::FILE_DVR_CONTINUOUS:
        case CPlaybackFile::FILE_DVR_EVENT:
        case CPlaybackFile::FILE_DVR_LABEL:
        case CPlaybackFile::FILE_NVR_CONTINUOUS:
        case CPlaybackFile::FILE_DVR_SMART:
            return StartDeviceByTime(file, userID, channelNo, false);
        case CPlaybackFile::FILE_NAS_CONTINUOUS:
        {
            // The cast is unchecked: it relies on this type value being carried by
            // CNASContinuousFile objects only.
            auto* nas = static_cast<CNASContinuousFile*>(file.get());
            const std::string folder = GetNetworkDriveMapper().CreateNetworkDrive(nas->m_strDiskPath);
            if (folder.empty())
            {
                m_bNASMapped = false;
                WriteLog(
                    LOG_INF, __FILE__, __LINE__,
                    "[CRemoteStream::StartByTime]NAS mapping failed, call NET_KX_PlayBackByTime to get stream from "
                    "device! Device iUserID = %d, uChannelNo = %d!",
                    userID, channelNo);
                return StartDeviceByTime(file, userID, channelNo, true);
            }
            m_bNASMapped = true;
            NET_KX_TIME start = ToNetTime(file->GetStreamBegTime());
            NET_KX_TIME stop = StopTimeFor(file->GetStreamEndTime());  // as by time from the device
            // The library gets this object as the user value, and NasCallBack passes the blocks
            // on. Started is not used here, as it makes SDK calls on an SDK handle.
            const long handle = DISK_FILE_GetStreamByTimeEx(folder.c_str(), &start, &stop, nas->m_nDiskNo,
                                                            kDiskFileMode, &CRemoteStream::NasCallBack, this);
            if (handle < 0)
            {
                SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_DISK_FILE,
                                                            uint32_t(DISK_FILE_GetLastError())));
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CRemoteStream::StartByTime]DISK_FILE_GetStreamByTimeEx failure, error code: [%d]",
                         DISK_FILE_GetLastError());
                // The share has to be released here: the handle is still -1, so a later Stop would
                // return early and leave it mapped.
                GetNetworkDriveMapper().DeleteNetworkDrive(nas->m_strDiskPath);
                m_bNASMapped = false;
                return false;
            }
            // Stop releases the share by this copy, so it must be the path given to
            // CreateNetworkDrive.
            m_strMappedShare = nas->m_strDiskPath;
            m_file = file;
            m_lPlayHandle.store(int32_t(handle));
            return true;
        }
        default:
            return false;
    }
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo,
                                const NVRParamEx& device)
{
    Stop();
    if (!file)
    {
        return false;
    }
    // Zeroed first, so that fields not set below reach the SDK as 0. The descriptor supplies only
    // the times here; its type is not looked at until Stop.
    NET_KX_PLAYCOND_PCNVR c{};
    c.dwSize = sizeof(c);
    CopyText(c.struIP.sIpV4, 16, device.strAddress);
    c.wPort = device.wPort;
    CopyText(c.sIdentifier, sizeof(c.sIdentifier), device.strSerial);
    c.lChannel = int32_t(channelNo);
    c.struStartTime = ToNetTime(file->GetStreamBegTime());
    c.struStopTime = StopTimeFor(file->GetStreamEndTime());  // as by time from the device
    const int32_t handle = NET_KX_PlayBackByTime_PCNVR(userID, &c);
    if (handle < 0)
    {
        SetLastErrorCode(SdkError());
        return false;
    }
    m_bNASMapped = false;
    return Started(handle, file);
}

// Does nothing when already stopped. The handle keeps its value until the library's stop call has
// returned, so callbacks still running can read it.
void CRemoteStream::Stop()
{
    const int32_t handle = m_lPlayHandle.load();
    if (handle == -1)
    {
        return;
    }
    if (!m_file)
    {
        UnknownKind();
    }
    const int kind = m_file->GetFileType();
    // Both tests are needed, since a network disk's descriptor may be playing from the device. The
    // stream is stopped before its share is unmapped, because it reads from that folder.
    if (kind == CPlaybackFile::FILE_NAS_CONTINUOUS && m_bNASMapped)
    {
        DISK_FILE_Stop(handle);
        GetNetworkDriveMapper().DeleteNetworkDrive(m_strMappedShare);
        m_strMappedShare.clear();
    }
    else if (kind >= CPlaybackFile::FILE_SIMPLE && kind <= CPlaybackFile::FILE_DVR_SMART)
    {
        NET_KX_StopPlayBack(handle);
    }
    else
    {
        UnknownKind();
    }
    m_bNASMapped = false;
    m_lPlayHandle.store(-1);
    m_file.reset();
}

int32_t CRemoteStream::GetStreamPos()
{
    const int32_t handle = m_lPlayHandle.load();
    if (handle == -1)
    {
        return 0;
    }
    if (m_bNASMapped)
    {
        const int pos = DISK_FILE_GetPos(handle);
        // Negative library positions become 200, so callers test one value for both sources.
        return pos < 0 ? kPosBroken : pos;
    }
    uint32_t pos = 0;
    uint32_t length = sizeof(pos);
    if (NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYGETPOS, nullptr, 0, &pos, &length) != 1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "NET_KX_PlayBackControl_V40 error, return 200, error code: [%d]",
                 NET_KX_GetLastError());
        return kPosBroken;
    }
    return int32_t(pos);
}

// The position the call fills in is dropped: true says that the wait call succeeded, and the
// caller learns the position from GetStreamPos.
bool CRemoteStream::WaitForEnd(unsigned ms)
{
    const int32_t handle = m_lPlayHandle.load();
    if (handle == -1 || m_bNASMapped)
    {
        return false;
    }
    uint32_t wait = ms;
    uint32_t pos = 0;
    uint32_t length = sizeof(pos);
    return NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYWAITEND, &wait, sizeof(wait), &pos, &length) == 1;
}

bool CRemoteStream::SetStreamSpeed(unsigned speed)
{
    const int32_t handle = m_lPlayHandle.load();
    if (handle == -1)
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    uint32_t value = speed;
    if (NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYSETSPEED, &value, sizeof(value), nullptr, nullptr) != 1)
    {
        // Read once before logging, so that the logged and the stored code are the same.
        const int error = NET_KX_GetLastError();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "CRemoteStream::SetDownloadSpeed设置下载速度失败，错误码%d：，原因：%s",
                 error, NET_KX_GetErrorMsg(nullptr));
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_NETSDK, uint32_t(error)));
        return false;
    }
    return true;
}

// Static, because the library takes a plain function; user is the CRemoteStream given at the
// start. Blocks are dropped while the callback or its user value is null, so a network disk's
// stream needs a non-null user value.
void CRemoteStream::NasCallBack(long handle, unsigned type, unsigned char* buffer, unsigned size, void* user)
{
    auto* self = static_cast<CRemoteStream*>(user);
    if (self != nullptr && self->m_fnDataCallBack != nullptr && self->m_dwCallBackUser != nullptr)
    {
        self->m_fnDataCallBack(int32_t(handle), type, buffer, size, self->m_dwCallBackUser);
    }
}
}  // namespace Kestrel
