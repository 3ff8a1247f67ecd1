#include "PlaybackPicture.h"

#include <algorithm>
#include <cstring>

#include "CoreHelper.h"
#include "LogService.h"
#include "RemoteFindFile.h"
#include "StorageStream.h"

namespace Kestrel {
namespace {
constexpr uint32_t kPlaybackModule = 3;

uint64_t ParamError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(kPlaybackModule, 0, number);
}

uint64_t SdkError()
{
    return CErrorMgr::CreateErrorCode(kPlaybackModule, 1, NET_KX_GetLastError());
}

std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}
}  // namespace

namespace details {
uint64_t CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end)
{
    uint64_t total = 0;
    long cursor = begin;
    for (const CPlaybackFile* file : files)
    {
        const long start = file->m_tBegin;
        const long stop = file->m_tEnd;
        if (start >= end)
        {
            break;
        }
        if (start < cursor && stop <= cursor)
        {
            continue;
        }
        const double length = double(stop) - double(start) + 1.0;
        if (length <= 0)
        {
            continue;  // a file that stops before it starts holds nothing
        }
        const long from = std::max(cursor, start);
        const long to = stop >= end ? end : stop;
        const double part = double(file->m_dwFileSize) * (double(to) - double(from) + 1.0) / length + 0.5;
        if (part > 0)
        {
            total += static_cast<uint64_t>(part);
        }
        if (stop >= end)
        {
            break;
        }
        cursor = stop;
    }
    return total;
}

std::string PictureCacheFileName(unsigned long index, const std::string& deviceName)
{
    // The device's name is not trusted as a file name: only letters, digits, '-' and '_' are kept,
    // and the index keeps names unique.
    std::string name = std::to_string(index) + "_";
    for (char c : deviceName)
    {
        const bool safe =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += safe ? c : '_';
    }
    return name + ".jpg";
}
}  // namespace details

CPlaybackPicture::~CPlaybackPicture()
{
    Clear();
}

void CPlaybackPicture::SetParams(int userID, unsigned int channel)
{
    OSAL_MutexGuard lock(m_mutex);
    ClearLocked();
    m_lUserID = userID;
    m_lChannel = static_cast<int>(channel);
    m_strCacheDir = GetCurExeDir() + "PictureCache/" + std::to_string(userID) + "_" + std::to_string(channel) + "/";
}

void CPlaybackPicture::Clear()
{
    OSAL_MutexGuard lock(m_mutex);
    ClearLocked();
}

void CPlaybackPicture::ClearLocked()
{
    for (CPictureFile* picture : m_vecPicture)
    {
        delete picture;
    }
    m_vecPicture.clear();
    m_vecLocalPath.clear();
    if (!m_strCacheDir.empty())
    {
        DeleteDir(m_strCacheDir);
    }
}

bool CPlaybackPicture::FindPicFiles(std::vector<CPictureFile*>& found, long begin, long end, int pictureType,
                                    const std::string& cardNumber)
{
    OSAL_MutexGuard lock(m_mutex);
    m_bStop = false;
    ClearLocked();
    found.clear();
    if (m_lUserID == -1 || m_lChannel == -1 || end < begin || begin < 0)
    {
        SetLastErrorCode(ParamError(kErrParam));
        return false;
    }
    MakeFullPathDir(m_strCacheDir);

    NET_KX_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof(condition);
    condition.lChannel = m_lChannel;
    condition.byFileType = static_cast<uint8_t>(pictureType);
    condition.byNeedCard = cardNumber.empty() ? 0 : 1;
    std::memcpy(condition.sCardNum, cardNumber.data(), std::min(cardNumber.size(), sizeof(condition.sCardNum)));
    // An end in a repeated hour's second pass is asked up to the end of that pass; what lies past the
    // end is dropped below.
    condition.struStopTime = StopTimeFor(end);

    bool ok = true;
    long from = begin;
    for (;;)
    {
        condition.struStartTime = ToNetTime(from);
        std::vector<CPictureFile*> pass;
        const PassResult result = FindFilesOnce(condition, pass);
        m_vecPicture.insert(m_vecPicture.end(), pass.begin(), pass.end());
        if (result == PassResult::Failed)
        {
            ok = false;
            break;
        }
        if (pass.size() < kPassSize)
        {
            break;
        }
        // A full pass that ends before its own start would be asked for again and again.
        const long next = pass.back()->m_tTime + 1;
        if (next <= from)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CPlaybackPicture::FindPicFiles]a full pass made no progress, search ends");
            break;
        }
        from = next;
    }
    const auto pastTheEnd =
        std::stable_partition(m_vecPicture.begin(), m_vecPicture.end(),
                              [end](const CPictureFile* picture) { return picture->m_tTime <= end; });
    std::for_each(pastTheEnd, m_vecPicture.end(), [](CPictureFile* picture) { delete picture; });
    m_vecPicture.erase(pastTheEnd, m_vecPicture.end());
    found = m_vecPicture;
    m_vecLocalPath.assign(m_vecPicture.size(), std::string());
    return ok;
}

CPlaybackPicture::PassResult CPlaybackPicture::FindFilesOnce(NET_KX_FIND_PICTURE_PARAM& condition,
                                                             std::vector<CPictureFile*>& pass)
{
    const int32_t handle = NET_KX_FindPicture(m_lUserID, &condition);
    if (handle == -1)
    {
        SetLastErrorCode(SdkError());
        return PassResult::Failed;
    }
    const uint32_t start = OSAL_GetTimeTick();
    bool ok = true;
    for (;;)
    {
        if (m_bStop)
        {
            SetLastErrorCode(ParamError(kErrStopped));
            ok = false;
            break;
        }
        NET_KX_FIND_PICTURE picture{};
        const int32_t next = NET_KX_FindNextPicture(handle, &picture);
        if (next == NET_KX_FIND_ITEM)
        {
            pass.push_back(new CPictureFile(Field(picture.sFileName, sizeof(picture.sFileName)),
                                            FromNetTime(picture.struTime), picture.dwFileSize, 255,
                                            Field(picture.sCardNum, sizeof(picture.sCardNum))));
        }
        else if (!AskAgainWithinPass(next, start, m_passDeadlineMs.load(), *this, ok))
        {
            break;
        }
    }
    NET_KX_CloseFindPicture(handle);
    return ok ? PassResult::Done : PassResult::Failed;
}

std::string CPlaybackPicture::CacheFileName(unsigned long index) const
{
    return details::PictureCacheFileName(index, m_vecPicture[index]->m_strFileName);
}

bool CPlaybackPicture::GetFilePath(std::string& path, unsigned long index)
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_lUserID == -1 || m_lChannel == -1 || index >= m_vecPicture.size() || index >= m_vecLocalPath.size())
    {
        SetLastErrorCode(ParamError(kErrParam));
        return false;
    }
    if (!m_vecLocalPath[index].empty())
    {
        path = m_vecLocalPath[index];
        return true;
    }

    const CPictureFile& picture = *m_vecPicture[index];
    const std::string cachePath = m_strCacheDir + CacheFileName(index);
    const uint32_t bufferSize =
        picture.m_dwFileSize == 0 || picture.m_dwFileSize > kMaxPictureBytes ? kMaxPictureBytes : picture.m_dwFileSize;
    std::vector<char> buffer(bufferSize);
    uint32_t returned = 0;
    if (!NET_KX_GetPicture_V30(m_lUserID, picture.m_strFileName.c_str(), buffer.data(), bufferSize, &returned))
    {
        SetLastErrorCode(SdkError());
        return false;
    }
    returned = std::min(returned, bufferSize);

    CStorageStream storage;
    if (!storage.StartStorage(cachePath))
    {
        SetLastErrorCode(storage.GetLastErrorCode());
        return false;
    }
    storage.InputData(reinterpret_cast<const unsigned char*>(buffer.data()), returned);
    storage.StopStorage(std::string());
    m_vecLocalPath[index] = cachePath;
    path = cachePath;
    return true;
}
}  // namespace Kestrel
