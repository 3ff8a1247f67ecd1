#include "RemoteFindFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <set>
#include <type_traits>

#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "osal.h"

namespace Kestrel {
namespace {
constexpr unsigned kBusySleepMs = 10;

uint64_t SdkError()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_NETSDK, uint32_t(NET_KX_GetLastError()));
}

template <typename T, typename... Args>
T* Make(boost::object_pool<T>& pool, Args&&... args)
{
    void* memory = pool.malloc();
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    try
    {
        return new (memory) T(std::forward<Args>(args)...);
    }
    catch (...)
    {
        pool.free(static_cast<T*>(memory));
        throw;
    }
}

void CopyText(char* out, size_t size, const std::string& text)
{
    std::memset(out, 0, size);
    std::memcpy(out, text.data(), std::min(size, text.size()));
}

std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

// Milliseconds left before the deadline of a pass that began at `start`.
bool Expired(uint32_t start, unsigned limitMs)
{
    return uint32_t(OSAL_GetTimeTick() - start) >= limitMs;
}

// One pass of a search: open() gives the search handle (negative: refused, the SDK's error set),
// next(handle, &record) each answer, close(handle) ends it. take(record) gets every item (a take
// that returns bool ends the pass with false); while the device is still searching it is asked
// again within deadlineMs. False when the search was refused or failed (the owner's error set);
// what take got before stays taken.
template <typename Record, typename Open, typename Next, typename Close, typename Take>
bool RunSearchPass(CBaseErrorCode& owner, unsigned deadlineMs, Open&& open, Next&& next, Close&& close, Take&& take)
{
    const int32_t handle = open();
    if (handle < 0)
    {
        owner.SetLastErrorCode(SdkError());
        return false;
    }
    const uint32_t start = OSAL_GetTimeTick();
    bool ok = true;
    for (;;)
    {
        Record record{};
        const int32_t rc = next(handle, &record);
        if (rc == NET_KX_FIND_ITEM)
        {
            if constexpr (std::is_same_v<decltype(take(record)), bool>)
            {
                if (!take(record))
                {
                    break;
                }
            }
            else
            {
                take(record);
            }
            continue;
        }
        if (!AskAgainWithinPass(rc, start, deadlineMs, owner, ok))
        {
            break;
        }
    }
    close(handle);
    return ok;
}

// Passes from the condition's start until one gives fewer than kPassLimit answers, each next pass
// starting (restart) at the end of the last item found; a full pass that finds nothing new or does
// not move the start on ends the search. pass(batch, received) runs one pass; its batch is added
// to files in the order given.
template <typename Pass, typename Restart>
bool SearchInPasses(std::vector<CPlaybackFile*>& files, long begin, Pass&& pass, Restart&& restart)
{
    long passStart = begin;
    for (;;)
    {
        std::vector<CPlaybackFile*> batch;
        size_t received = 0;
        const bool ok = pass(batch, received);
        files.insert(files.end(), batch.begin(), batch.end());
        if (!ok || received < CRemoteFindFile::kPassLimit || files.empty())
        {
            return ok;
        }
        const long next = files.back()->m_tEnd;
        if (batch.empty() || next <= passStart)
        {
            return ok;  // a full pass that made no progress
        }
        passStart = next;
        restart(next);
    }
}
}  // namespace

bool AskAgainWithinPass(int rc, uint32_t start, unsigned deadlineMs, CBaseErrorCode& owner, bool& ok)
{
    if (rc == NET_KX_FIND_BUSY)
    {
        if (!Expired(start, deadlineMs))
        {
            OSAL_Sleep(kBusySleepMs);
            return true;
        }
        owner.SetLastErrorCode(
            CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_NETSDK, NET_KX_NETWORK_RECV_TIMEOUT));
        ok = false;
        return false;
    }
    if (rc == NET_KX_FIND_FAILED || rc < 0)
    {
        owner.SetLastErrorCode(SdkError());
        ok = false;
    }
    return false;
}

NET_KX_TIME ToNetTime(long t)
{
    return kxwire::ToKxTime(t);
}

NET_KX_TIME StopTimeFor(long end)
{
    return ToNetTime(long(kxwire::SecondAfterRepeatedPass(end)));
}

long FromNetTime(const NET_KX_TIME& t)
{
    // A device may send any value: a field outside its calendar range makes the time invalid.
    if (t.dwYear < 1900 || t.dwYear > 9999 || t.dwMonth < 1 || t.dwMonth > 12 || t.dwDay < 1 || t.dwDay > 31 ||
        t.dwHour > 23 || t.dwMinute > 59 || t.dwSecond > 60)
    {
        return -1;
    }
    return long(kxwire::FromKxTime(t));
}

// ---- Record search ---------------------------------------------------------------------------------
CRemoteFindFile::CRemoteFindFile() : m_dvrPool(32, 0), m_nasPool(32, 0), m_nvrPool(32, 0) {}

CRemoteFindFile::~CRemoteFindFile()
{
    Clear();
}

void CRemoteFindFile::DestroyFile(CPlaybackFile* file)
{
    switch (file->GetFileType())
    {
        case CPlaybackFile::FILE_DVR_CONTINUOUS:
            m_dvrPool.destroy(static_cast<CDVRContinuousFile*>(file));
            break;
        case CPlaybackFile::FILE_NAS_CONTINUOUS:
            m_nasPool.destroy(static_cast<CNASContinuousFile*>(file));
            break;
        case CPlaybackFile::FILE_NVR_CONTINUOUS:
            m_nvrPool.destroy(static_cast<CNVRContinuousFile*>(file));
            break;
        default:
            delete file;
            break;
    }
}

void CRemoteFindFile::Clear()
{
    for (CPlaybackFile* file : m_files)
    {
        DestroyFile(file);
    }
    m_files.clear();
}

bool CRemoteFindFile::IsFileTypeAccepted(int fileType, bool withCard)
{
    if (fileType == 255)
    {
        return true;
    }
    return fileType >= 0 && fileType <= (withCard ? 9 : 7);
}

CPlaybackFile* CRemoteFindFile::MakeFile(bool pcNvr, bool nvr, const std::string& name, uint32_t size, long b, long e,
                                         int recordType, bool card)
{
    if (pcNvr || nvr)
    {
        return Make(m_nvrPool, name, size, b, e, recordType, card, pcNvr);
    }
    return Make(m_dvrPool, name, size, b, e, recordType, card);
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo,
                                      const std::map<unsigned, NET_KX_SINGLE_NET_DISK_INFO>&, bool bNVR, long begin,
                                      long end, int fileType, LockedType::Type locked, const std::string& cardNo)
{
    files.clear();
    if (begin == -1 || userID < 0 || begin >= end)
    {
        return false;
    }
    Clear();
    Condition c;
    c.userID = userID;
    c.nvr = bNVR;
    c.device.lChannel = int32_t(channelNo);
    c.device.dwFileType = uint32_t(fileType);
    c.device.dwIsLocked = uint32_t(locked);
    c.device.dwUseCardNo = cardNo.empty() ? 0 : 1;
    CopyText(reinterpret_cast<char*>(c.device.sCardNumber), sizeof(c.device.sCardNumber), cardNo);
    c.device.struStartTime = ToNetTime(begin);
    c.device.struStopTime = StopTimeFor(end);
    if (!IsFileTypeAccepted(fileType, !cardNo.empty()))
    {
        return false;
    }
    const bool ok = Search(c, begin, end);
    files = m_files;
    return ok;
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo, long begin,
                                      long end, int fileType, LockedType::Type locked, const std::string& cardNo,
                                      const tagDeviceData& device)
{
    files.clear();
    if (begin == -1 || userID < 0 || begin >= end)
    {
        return false;
    }
    Clear();
    Condition c;
    c.userID = userID;
    c.pcNvr = true;
    c.pc.dwSize = sizeof(c.pc);
    CopyText(c.pc.struIP.sIpV4, std::min<size_t>(16, sizeof(c.pc.struIP.sIpV4)), Field(device.Address, 16));
    c.pc.wPort = device.Port;
    CopyText(c.pc.sIdentifier, sizeof(c.pc.sIdentifier), Field(device.Identifier, 48));
    c.pc.lChannel = int32_t(channelNo);
    c.pc.dwFileType = uint32_t(fileType);
    c.pc.dwIsLocked = uint32_t(locked);
    c.pc.dwUseCardNo = cardNo.empty() ? 0 : 1;
    CopyText(c.pc.sCardNumber, sizeof(c.pc.sCardNumber), cardNo);
    c.pc.struStartTime = ToNetTime(begin);
    c.pc.struStopTime = StopTimeFor(end);
    if (!IsFileTypeAccepted(fileType, !cardNo.empty()))
    {
        return false;
    }
    const bool ok = Search(c, begin, end);
    files = m_files;
    return ok;
}

bool CRemoteFindFile::Search(Condition& c, long begin, long end)
{
    long passStart = begin;
    for (;;)
    {
        std::vector<CPlaybackFile*> batch;
        size_t skipped = 0;
        const bool ok = OnePass(c, begin, end, batch, skipped);
        const size_t received = batch.size() + skipped;
        size_t first = 0;
        if (!m_files.empty() && !batch.empty() && batch.front()->m_tBegin == m_files.back()->m_tBegin)
        {
            DestroyFile(batch.front());
            first = 1;
        }
        const size_t before = m_files.size();
        m_files.insert(m_files.end(), batch.begin() + first, batch.end());
        if (!ok)
        {
            return false;
        }
        if (received < kPassLimit || m_files.empty())
        {
            return true;
        }
        const long next = m_files.back()->m_tEnd;
        if (m_files.size() == before || next <= passStart)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRemoteFindFile::Search]a full pass made no progress, search ends");
            return true;
        }
        passStart = next;
        if (c.pcNvr)
        {
            c.pc.struStartTime = ToNetTime(next);
        }
        else
        {
            c.device.struStartTime = ToNetTime(next);
        }
    }
}

bool CRemoteFindFile::OnePass(Condition& c, long begin, long end, std::vector<CPlaybackFile*>& batch, size_t& skipped)
{
    batch.reserve(128);
    skipped = 0;
    // Both record kinds carry the same fields.
    auto take = [&](const auto& r) {
        uint32_t size = r.dwFileSize;
        long b = FromNetTime(r.struStartTime);
        const long e = FromNetTime(r.struStopTime);
        if (b < begin)
        {
            if (e <= begin)
            {
                ++skipped;
                return;
            }
            size = uint32_t(uint64_t(size) * uint64_t(e - begin) / uint64_t(e - b));
            b = begin;
        }
        // A stop time past the end (StopTimeFor) may bring files that begin after it.
        if (b >= e || b >= end)
        {
            ++skipped;
            return;
        }
        batch.push_back(MakeFile(c.pcNvr, c.nvr, Field(r.sFileName, sizeof(r.sFileName)), size, b, e, r.byFileType,
                                 r.sCardNum[0] != 0));
    };
    if (c.pcNvr)
    {
        return RunSearchPass<NET_KX_FINDDATA_PCNVR>(
            *this, m_passDeadlineMs, [&] { return NET_KX_FindFile_PCNVR(c.userID, &c.pc); }, NET_KX_FindNextFile_PCNVR,
            NET_KX_FindClose_PCNVR, take);
    }
    return RunSearchPass<NET_KX_FINDDATA_V30>(
        *this, m_passDeadlineMs, [&] { return NET_KX_FindFile_V30(c.userID, &c.device); }, NET_KX_FindNextFile_V30,
        NET_KX_FindClose_V30, take);
}

// ---- Days with recordings -------------------------------------------------------------------------
std::vector<long> CRemoteFindFileDatas::DaysOf(const std::vector<CPlaybackFile*>& files, long from, long to)
{
    std::set<long> days;
    for (const CPlaybackFile* file : files)
    {
        // Cut to the days asked for: a device may answer a file of any span.
        const long first = std::max(file->m_tBegin, from);
        const long last = std::min(file->m_tEnd > file->m_tBegin ? file->m_tEnd - 1 : file->m_tBegin, to - 1);
        if (first > last)
        {
            continue;
        }
        const long lastDay = kxwire::LocalDayStart(last);
        for (long day = kxwire::LocalDayStart(first); day != -1 && day <= lastDay; day = kxwire::NextLocalDayStart(day))
        {
            days.insert(day);
        }
    }
    return std::vector<long>(days.begin(), days.end());
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& dates, int userID, unsigned channelNo, long begin,
                                                long end, int fileType, LockedType::Type locked,
                                                const std::string& cardNo)
{
    dates.clear();
    SetLastErrorCode(0);
    if (userID < 0 || channelNo == unsigned(-1) || begin < 0 || end < begin)
    {
        return false;
    }
    const long from = kxwire::LocalDayStart(begin);
    const long to = kxwire::NextLocalDayStart(kxwire::LocalDayStart(end));
    std::vector<CPlaybackFile*> files;
    const bool ok = FindRocordFiles(files, userID, channelNo, {}, true, from, to - 1, fileType, locked, cardNo);
    dates = DaysOf(files, from, to);
    Clear();
    return ok;
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& dates, int userID, unsigned channelNo, long begin,
                                                long end, int fileType, LockedType::Type locked,
                                                const std::string& cardNo, const tagDeviceData& device)
{
    dates.clear();
    SetLastErrorCode(0);
    if (userID < 0 || channelNo == unsigned(-1) || begin < 0 || end < begin)
    {
        return false;
    }
    const long from = kxwire::LocalDayStart(begin);
    const long to = kxwire::NextLocalDayStart(kxwire::LocalDayStart(end));
    std::vector<CPlaybackFile*> files;
    const bool ok = FindRocordFiles(files, userID, channelNo, from, to - 1, fileType, locked, cardNo, device);
    dates = DaysOf(files, from, to);
    Clear();
    return ok;
}

bool CRemoteFindFileDatas::IsFilesExisted(int userID, unsigned channelNo, long day, int fileType,
                                          LockedType::Type locked, const std::string& cardNo)
{
    SetLastErrorCode(0);
    if (userID < 0)
    {
        return false;
    }
    if (!IsFileTypeAccepted(fileType, !cardNo.empty()))
    {
        throw CError(ERROR_KIND_BAD_VALUE, cardNo.empty() ? "未知的录像文件类型" : "未知的报警类型V30", fileType);
    }
    const long start = kxwire::LocalDayStart(day);
    NET_KX_FILECOND c{};
    c.lChannel = int32_t(channelNo);
    c.dwFileType = uint32_t(fileType);
    c.dwIsLocked = uint32_t(locked);
    c.dwUseCardNo = cardNo.empty() ? 0 : 1;
    CopyText(reinterpret_cast<char*>(c.sCardNumber), sizeof(c.sCardNumber), cardNo);
    c.struStartTime = ToNetTime(start);
    NET_KX_TIME stop = c.struStartTime;
    stop.dwHour = 23;
    stop.dwMinute = 59;
    stop.dwSecond = 59;
    c.struStopTime = stop;
    const long stopTime = FromNetTime(stop);
    bool found = false;
    RunSearchPass<NET_KX_FINDDATA_V30>(
        *this, m_passDeadlineMs,
        [&] {
            const int32_t handle = NET_KX_FindFile_V30(userID, &c);
            if (handle < 0)
            {
                OSAL_OutputDebug("CRemoteFindFileDatas::IsFilesExisted, NET_KX_FindFile_V30 error, %d",
                                 NET_KX_GetLastError());
            }
            return handle;
        },
        NET_KX_FindNextFile_V30, NET_KX_FindClose_V30,
        [&](const NET_KX_FINDDATA_V30& r) {
            found = FromNetTime(r.struStartTime) < stopTime;
            return !found;
        });
    return found;
}

// ---- Labels --------------------------------------------------------------------------------------
CRemoteFindLabelFile::CRemoteFindLabelFile() : m_pool(32, 0) {}

CRemoteFindLabelFile::~CRemoteFindLabelFile()
{
    Clear();
}

void CRemoteFindLabelFile::Clear()
{
    for (CPlaybackFile* file : m_files)
    {
        m_pool.destroy(static_cast<CDVRLabelFile*>(file));
    }
    m_files.clear();
}

bool CRemoteFindLabelFile::OnePass(NET_KX_FIND_LABEL& condition, long begin, long end,
                                   std::vector<CPlaybackFile*>& batch, size_t& received)
{
    batch.reserve(128);
    received = 0;
    return RunSearchPass<NET_KX_FINDLABEL_DATA>(
        *this, m_passDeadlineMs, [&] { return NET_KX_FindRecordLabel(m_userID, &condition); }, NET_KX_FindNextLabel,
        NET_KX_StopFindLabel,
        [&](const NET_KX_FINDLABEL_DATA& label) {
            ++received;
            const long t = FromNetTime(label.struTimeLabel);
            // A stop time past the end (StopTimeFor) may bring labels after it.
            if (t >= begin && t <= end)
            {
                batch.push_back(Make(m_pool, Field(label.sLabelName, sizeof(label.sLabelName)),
                                     Field(reinterpret_cast<const char*>(label.struLabelId.sLabelIdentify),
                                           sizeof(label.struLabelId.sLabelIdentify)),
                                     t));
            }
        });
}

bool CRemoteFindLabelFile::FindLabelFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo,
                                          long begin, long end, const std::string& labelName)
{
    files.clear();
    if (userID < 0 || begin < 0 || begin >= end)
    {
        return false;
    }
    Clear();
    m_userID = userID;
    NET_KX_FIND_LABEL c{};
    c.dwSize = sizeof(c);
    c.lChannel = int32_t(channelNo);
    c.struStartTime = ToNetTime(begin);
    c.struStopTime = StopTimeFor(end);
    CopyText(c.sLabelName, sizeof(c.sLabelName), labelName);
    const bool ok = SearchInPasses(
        m_files, begin,
        [&](std::vector<CPlaybackFile*>& batch, size_t& received) {
            const bool passed = OnePass(c, begin, end, batch, received);
            std::stable_sort(batch.begin(), batch.end(), BegTimeLessFunctor());
            return passed;
        },
        [&](long next) { c.struStartTime = ToNetTime(next); });
    files = m_files;
    return ok;
}

CDVRLabelFile* CRemoteFindLabelFile::FindLabel(long time)
{
    std::pair<unsigned long, long> pos;
    if (!CPlaybackFile::FindFileAndPos(pos, m_files, time) || pos.second != time)
    {
        return nullptr;
    }
    return static_cast<CDVRLabelFile*>(m_files[pos.first]);
}

CPlaybackFile* CRemoteFindLabelFile::InsertLabelFile(int, long time, int playHandle, std::string name)
{
    NET_KX_RECORD_LABEL label{};
    label.dwSize = sizeof(label);
    label.struTimeLabel = ToNetTime(time);
    if (name.empty())
    {
        label.byQuickAdd = 1;
        name = "TAG";
    }
    else
    {
        label.byQuickAdd = 0;
        CopyText(label.sLabelName, sizeof(label.sLabelName), name);
    }
    NET_KX_LABEL_IDENTIFY id{};
    if (NET_KX_InsertRecordLabel(playHandle, &label, &id) != 1)
    {
        SetLastErrorCode(SdkError());
        return nullptr;
    }
    CDVRLabelFile* file =
        Make(m_pool, name, Field(reinterpret_cast<const char*>(id.sLabelIdentify), sizeof(id.sLabelIdentify)), time);
    std::pair<unsigned long, long> pos;
    if (CPlaybackFile::FindFileAndPos(pos, m_files, time))
    {
        m_files.insert(m_files.begin() + long(pos.first), file);
    }
    else
    {
        m_files.push_back(file);
    }
    return file;
}

bool CRemoteFindLabelFile::ModifyLabelFile(int userID, const std::string& name, long time)
{
    CDVRLabelFile* label = FindLabel(time);
    if (label == nullptr)
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, kLabelNotFound));
        return false;
    }
    if (label->m_strFileName == name)
    {
        return true;
    }
    NET_KX_MOD_LABEL_PARAM p{};
    CopyText(reinterpret_cast<char*>(p.struLabelId.sLabelIdentify), sizeof(p.struLabelId.sLabelIdentify),
             label->m_strLabelID);
    CopyText(p.sLabelName, sizeof(p.sLabelName), name);
    if (NET_KX_ModifyRecordLabel(userID, &p) != 1)
    {
        SetLastErrorCode(SdkError());
        return false;
    }
    label->m_strFileName = name;
    return true;
}

bool CRemoteFindLabelFile::DeleteLabelFiles(int userID, long time)
{
    CDVRLabelFile* label = FindLabel(time);
    if (label == nullptr)
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, kLabelNotFound));
        return false;
    }
    NET_KX_DEL_LABEL_PARAM p{};
    p.dwSize = sizeof(p);
    p.byMode = 1;
    p.wLabelNum = 1;
    CopyText(reinterpret_cast<char*>(p.struLabelId[0].sLabelIdentify), sizeof(p.struLabelId[0].sLabelIdentify),
             label->m_strLabelID);
    if (NET_KX_DelRecordLabel(userID, &p) != 1)
    {
        SetLastErrorCode(SdkError());
        return false;
    }
    m_files.erase(std::find(m_files.begin(), m_files.end(), label));
    m_pool.destroy(label);
    return true;
}

// ---- Motion search -------------------------------------------------------------------------------
CRemoteFindSmartFile::CRemoteFindSmartFile() : m_pool(32, 0) {}

CRemoteFindSmartFile::~CRemoteFindSmartFile()
{
    Clear();
}

void CRemoteFindSmartFile::Clear()
{
    for (CPlaybackFile* file : m_files)
    {
        m_pool.destroy(static_cast<CDVRSmartFile*>(file));
    }
    m_files.clear();
}

bool CRemoteFindSmartFile::OnePass(NET_KX_SMART_SEARCH_PARAM& condition, long begin, long end,
                                   std::vector<CPlaybackFile*>& batch, size_t& received)
{
    batch.reserve(128);
    received = 0;
    return RunSearchPass<NET_KX_SMART_SEARCH_RET>(
        *this, m_passDeadlineMs, [&] { return NET_KX_SmartSearch(m_userID, &condition); }, NET_KX_SearchNextInfo,
        NET_KX_StopSearch,
        [&](const NET_KX_SMART_SEARCH_RET& hit) {
            ++received;
            long b = FromNetTime(hit.struStartTime);
            const long e = FromNetTime(hit.struEndTime);
            if (b < begin)
            {
                if (e <= begin)
                {
                    return;
                }
                b = begin;
            }
            if (b >= end)
            {
                return;  // past the end: the stop time sent may lie after it (StopTimeFor)
            }
            batch.push_back(Make(m_pool, b, e));
        });
}

bool CRemoteFindSmartFile::FindSmartFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo,
                                          long begin, long end, const unsigned char (&mask)[64][96], int sensitivity)
{
    files.clear();
    if (userID < 0 || begin < 0 || begin >= end || sensitivity < 1 || sensitivity > 3)
    {
        return false;
    }
    Clear();
    m_userID = userID;
    NET_KX_SMART_SEARCH_PARAM c{};
    c.byChan = uint8_t(channelNo);
    c.struStartTime = ToNetTime(begin);
    c.struEndTime = StopTimeFor(end);
    std::memcpy(c.byMotionScope, mask, sizeof(c.byMotionScope));
    c.bySensitivity = uint8_t(sensitivity);
    const bool ok = SearchInPasses(
        m_files, begin,
        [&](std::vector<CPlaybackFile*>& batch, size_t& received) { return OnePass(c, begin, end, batch, received); },
        [&](long next) { c.struStartTime = ToNetTime(next); });
    files = m_files;
    return ok;
}
}  // namespace Kestrel
