// The recording functions of the device SDK: searches, labels, events, pictures and playback.

#include <cstring>
#include <string>

#include "KXNetSDK.h"
#include "KXSdkCore.h"
#include "KXSdkLog.h"
#include "KXSdkRecord.h"

using kxsdk::CSdk;
using kxsdk::SdkLog;
using kxsdk::SetLastError;

namespace {
constexpr uint32_t kMaxPicture = 4u * 1024 * 1024 - 64;  // what one answer frame can carry

int Fail(uint32_t error)
{
    SetLastError(error);
    return 0;
}

int32_t FailHandle(uint32_t error)
{
    SetLastError(error);
    return -1;
}

int32_t StartFind(int32_t userId, uint32_t kind, const void* condition, uint32_t size)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    if (!condition)
    {
        return FailHandle(NET_KX_PARAMETER_ERROR);
    }
    auto find = kxsdk::CFind::Start(CSdk::Instance().NextFindHandle(), login, kind, condition, size);
    if (!find)
    {
        SdkLog(1, "Login %d: search of kind %u refused (%u)", userId, kind, NET_KX_GetLastError());
        return -1;
    }
    CSdk::Instance().AddFind(find);
    SetLastError(NET_KX_NOERROR);
    return find->Handle();
}

int32_t NextResult(int32_t handle, uint32_t kind, void* record)
{
    auto find = CSdk::Instance().FindSearch(handle);
    if (!find)
    {
        return -1;
    }
    if (find->Kind() != kind)
    {
        return FailHandle(NET_KX_ORDER_ERROR);
    }
    if (!record)
    {
        return FailHandle(NET_KX_PARAMETER_ERROR);
    }
    return find->Next(record);
}

int CloseFind(int32_t handle, uint32_t kind, uint32_t otherKind = 0)
{
    auto find = CSdk::Instance().FindSearch(handle);
    if (!find)
    {
        return 0;
    }
    if (find->Kind() != kind && find->Kind() != otherKind)
    {
        return Fail(NET_KX_ORDER_ERROR);
    }
    find = CSdk::Instance().TakeFind(handle);
    if (!find)
    {
        return 0;  // closed meanwhile by another thread
    }
    find->Close();
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int32_t StartPlayback(int32_t userId, const kxwire::PlaybackReq& request)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    CSdk& sdk = CSdk::Instance();
    const kxsdk::Timing timing = sdk.GetTiming();
    auto playback = std::make_shared<kxsdk::CPlayback>(sdk.NextPlaybackHandle(), userId);
    if (!playback->Open(login, sdk.Keys(), timing.connectMs, request, timing.deadAfterMs))
    {
        SdkLog(1, "Login %d: playback (mode %u, channel %d) refused (%u)", userId, request.mode, request.channel,
               NET_KX_GetLastError());
        return -1;
    }
    sdk.AddPlayback(playback);
    SdkLog(3, "Login %d: playback %d (mode %u, channel %d)", userId, playback->Handle(), request.mode, request.channel);
    SetLastError(NET_KX_NOERROR);
    return playback->Handle();
}

void CopyText(char* field, size_t size, const char* text, size_t maxLength)
{
    memset(field, 0, size);
    memcpy(field, text, strnlen(text, std::min(size, maxLength)));
}
}  // namespace

// ---- Searches ----------------------------------------------------------------------------------
int32_t NET_KX_FindFile_V30(int32_t userId, NET_KX_FILECOND* condition)
{
    return StartFind(userId, kxwire::FIND_FILES, condition, sizeof(NET_KX_FILECOND));
}

int32_t NET_KX_FindNextFile_V30(int32_t findHandle, NET_KX_FINDDATA_V30* data)
{
    return NextResult(findHandle, kxwire::FIND_FILES, data);
}

int NET_KX_FindClose_V30(int32_t findHandle)
{
    return CloseFind(findHandle, kxwire::FIND_FILES, kxwire::FIND_EVENTS);
}

int32_t NET_KX_FindFile_PCNVR(int32_t userId, NET_KX_FIND_FILE_PCNVR* condition)
{
    return StartFind(userId, kxwire::FIND_FILES_PCNVR, condition, sizeof(NET_KX_FIND_FILE_PCNVR));
}

int32_t NET_KX_FindNextFile_PCNVR(int32_t findHandle, NET_KX_FINDDATA_PCNVR* data)
{
    return NextResult(findHandle, kxwire::FIND_FILES_PCNVR, data);
}

int NET_KX_FindClose_PCNVR(int32_t findHandle)
{
    return CloseFind(findHandle, kxwire::FIND_FILES_PCNVR);
}

int32_t NET_KX_FindRecordLabel(int32_t userId, NET_KX_FIND_LABEL* condition)
{
    return StartFind(userId, kxwire::FIND_LABELS, condition, sizeof(NET_KX_FIND_LABEL));
}

int32_t NET_KX_FindNextLabel(int32_t findHandle, NET_KX_FINDLABEL_DATA* label)
{
    return NextResult(findHandle, kxwire::FIND_LABELS, label);
}

int NET_KX_StopFindLabel(int32_t findHandle)
{
    return CloseFind(findHandle, kxwire::FIND_LABELS);
}

int32_t NET_KX_SmartSearch(int32_t userId, NET_KX_SMART_SEARCH_PARAM* param)
{
    return StartFind(userId, kxwire::FIND_SMART, param, sizeof(NET_KX_SMART_SEARCH_PARAM));
}

int32_t NET_KX_SearchNextInfo(int32_t findHandle, NET_KX_SMART_SEARCH_RET* hit)
{
    return NextResult(findHandle, kxwire::FIND_SMART, hit);
}

int NET_KX_StopSearch(int32_t findHandle)
{
    return CloseFind(findHandle, kxwire::FIND_SMART);
}

int32_t NET_KX_FindFileByEvent(int32_t userId, NET_KX_SEARCH_EVENT_PARAM* param)
{
    return StartFind(userId, kxwire::FIND_EVENTS, param, sizeof(NET_KX_SEARCH_EVENT_PARAM));
}

int32_t NET_KX_FindNextEvent(int32_t findHandle, NET_KX_SEARCH_EVENT_RET* event)
{
    return NextResult(findHandle, kxwire::FIND_EVENTS, event);
}

int32_t NET_KX_FindPicture(int32_t userId, NET_KX_FIND_PICTURE_PARAM* param)
{
    return StartFind(userId, kxwire::FIND_PICTURES, param, sizeof(NET_KX_FIND_PICTURE_PARAM));
}

int32_t NET_KX_FindNextPicture(int32_t findHandle, NET_KX_FIND_PICTURE* picture)
{
    return NextResult(findHandle, kxwire::FIND_PICTURES, picture);
}

int NET_KX_CloseFindPicture(int32_t findHandle)
{
    return CloseFind(findHandle, kxwire::FIND_PICTURES);
}

int NET_KX_GetPicture_V30(int32_t userId, const char* pictureName, char* buffer, uint32_t bufferSize,
                          uint32_t* returned)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    if (!pictureName || !*pictureName || !buffer || bufferSize == 0)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    kxwire::PictureReq request{};
    request.op = kxwire::OP_GET_PICTURE;
    CopyText(request.name, sizeof(request.name), pictureName, sizeof(request.name));
    request.bufferSize = std::min(bufferSize, kMaxPicture);
    std::vector<uint8_t> bytes(sizeof(request));
    memcpy(bytes.data(), &request, sizeof(request));
    std::vector<uint8_t> reply;
    if (!login->Call(bytes, &reply))
    {
        return 0;
    }
    if (reply.empty() || reply.size() > bufferSize)
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);  // never more than the caller has room for
    }
    memcpy(buffer, reply.data(), reply.size());
    if (returned)
    {
        *returned = static_cast<uint32_t>(reply.size());
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// ---- Labels ------------------------------------------------------------------------------------
int NET_KX_InsertRecordLabel(int32_t playHandle, NET_KX_RECORD_LABEL* label, NET_KX_LABEL_IDENTIFY* identify)
{
    auto playback = CSdk::Instance().FindPlayback(playHandle);
    if (!playback)
    {
        return 0;
    }
    if (!label || !identify)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    auto login = CSdk::Instance().FindLogin(playback->UserId());
    if (!login)
    {
        return 0;
    }
    kxwire::LabelInsertReq request{};
    request.op = kxwire::OP_LABEL_INSERT;
    request.playbackId = playback->DevicePlaybackId();
    request.label = *label;
    std::vector<uint8_t> bytes(sizeof(request));
    memcpy(bytes.data(), &request, sizeof(request));
    std::vector<uint8_t> reply;
    if (!login->Call(bytes, &reply))
    {
        return 0;
    }
    if (reply.size() != sizeof(NET_KX_LABEL_IDENTIFY))
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    memcpy(identify, reply.data(), sizeof(*identify));
    SetLastError(NET_KX_NOERROR);
    return 1;
}

static int LabelCall(int32_t userId, uint32_t op, const void* param, size_t size)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    if (!param)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> bytes(sizeof(op) + size);
    memcpy(bytes.data(), &op, sizeof(op));
    memcpy(bytes.data() + sizeof(op), param, size);
    std::vector<uint8_t> reply;
    if (!login->Call(bytes, &reply))
    {
        return 0;
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_ModifyRecordLabel(int32_t userId, NET_KX_MOD_LABEL_PARAM* param)
{
    return LabelCall(userId, kxwire::OP_LABEL_MODIFY, param, sizeof(NET_KX_MOD_LABEL_PARAM));
}

int NET_KX_DelRecordLabel(int32_t userId, NET_KX_DEL_LABEL_PARAM* param)
{
    return LabelCall(userId, kxwire::OP_LABEL_DELETE, param, sizeof(NET_KX_DEL_LABEL_PARAM));
}

// ---- Playback ----------------------------------------------------------------------------------
int32_t NET_KX_PlayBackByName(int32_t userId, const char* fileName, void* window)
{
    (void)window;
    if (!fileName || !*fileName)
    {
        if (!CSdk::Instance().FindLogin(userId))
        {
            return -1;
        }
        return FailHandle(NET_KX_PARAMETER_ERROR);
    }
    kxwire::PlaybackReq request{};
    request.mode = kxwire::PLAY_BY_NAME;
    CopyText(request.fileName, sizeof(request.fileName), fileName, sizeof(request.fileName));
    return StartPlayback(userId, request);
}

int32_t NET_KX_PlayBackByTime(int32_t userId, int32_t channel, NET_KX_TIME* start, NET_KX_TIME* stop, void* window)
{
    (void)window;
    if (!start || !stop)
    {
        if (!CSdk::Instance().FindLogin(userId))
        {
            return -1;
        }
        return FailHandle(NET_KX_PARAMETER_ERROR);
    }
    kxwire::PlaybackReq request{};
    request.mode = kxwire::PLAY_BY_TIME;
    request.channel = channel;
    request.start = *start;
    request.stop = *stop;
    return StartPlayback(userId, request);
}

int32_t NET_KX_PlayBackByTime_PCNVR(int32_t userId, NET_KX_PLAYCOND_PCNVR* condition)
{
    if (!condition || condition->dwSize != sizeof(NET_KX_PLAYCOND_PCNVR))
    {
        if (!CSdk::Instance().FindLogin(userId))
        {
            return -1;
        }
        return FailHandle(NET_KX_PARAMETER_ERROR);
    }
    kxwire::PlaybackReq request{};
    request.mode = kxwire::PLAY_BY_TIME_PCNVR;
    request.channel = condition->lChannel;
    request.start = condition->struStartTime;
    request.stop = condition->struStopTime;
    CopyText(request.address, sizeof(request.address), condition->struIP.sIpV4, sizeof(condition->struIP.sIpV4));
    request.port = condition->wPort;
    CopyText(request.identifier, sizeof(request.identifier), condition->sIdentifier, sizeof(condition->sIdentifier));
    return StartPlayback(userId, request);
}

int NET_KX_SetPlayDataCallBack(int32_t playHandle, PLAYDATACALLBACK callback, void* user)
{
    auto playback = CSdk::Instance().FindPlayback(playHandle);
    if (!playback)
    {
        return 0;
    }
    playback->Data().Set(callback, user);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_PlayBackControl(int32_t playHandle, uint32_t controlCode, uint32_t inValue, uint32_t* outValue)
{
    uint32_t length = 0;
    return NET_KX_PlayBackControl_V40(playHandle, controlCode, &inValue, sizeof(inValue), outValue, &length);
}

int NET_KX_PlayBackControl_V40(int32_t playHandle, uint32_t controlCode, void* inBuffer, uint32_t inLength,
                               void* outBuffer, uint32_t* outLength)
{
    auto playback = CSdk::Instance().FindPlayback(playHandle);
    if (!playback)
    {
        return 0;
    }
    switch (controlCode)
    {
        case NET_KX_PLAYSTART:
            return playback->Start() ? 1 : 0;
        case NET_KX_PLAYGETPOS:
        case NET_KX_PLAYWAITEND:
        {
            const bool wait = controlCode == NET_KX_PLAYWAITEND;
            uint32_t waitMs = 0;
            if (!outBuffer || (wait && (!inBuffer || inLength != sizeof(waitMs))))
            {
                return Fail(NET_KX_PARAMETER_ERROR);
            }
            if (wait)
            {
                memcpy(&waitMs, inBuffer, sizeof(waitMs));
            }
            const uint32_t position = wait ? playback->WaitEnd(waitMs) : playback->Position();
            memcpy(outBuffer, &position, sizeof(position));
            if (outLength)
            {
                *outLength = sizeof(position);
            }
            SetLastError(NET_KX_NOERROR);
            return 1;
        }
        case NET_KX_PLAYSETSPEED:
        {
            uint32_t kbps = 0;
            if (!inBuffer || inLength != sizeof(kbps))
            {
                return Fail(NET_KX_PARAMETER_ERROR);
            }
            memcpy(&kbps, inBuffer, sizeof(kbps));
            return playback->SetSpeed(kbps) ? 1 : 0;
        }
        default:
            return Fail(NET_KX_NOSUPPORT);
    }
}

int NET_KX_StopPlayBack(int32_t playHandle)
{
    auto playback = CSdk::Instance().TakePlayback(playHandle);
    if (!playback)
    {
        return 0;
    }
    playback->Stop();
    SdkLog(3, "Playback %d stopped", playHandle);
    SetLastError(NET_KX_NOERROR);
    return 1;
}
