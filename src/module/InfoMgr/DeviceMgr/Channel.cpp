/*
 * Keeps a channel's row, presets, recorder link and enable flag, and an alarm input's name and
 * channel list. Row setters change the copy in memory and write it to the database under one write
 * lock, while getters copy out under a read lock. Changes of the enable flag and the recorder link
 * are announced to observers, and the channel itself observes its recorder and reacts in Update.
 * Row, recorder link, presets and entries have separate locks; where two are held, m_lockData is
 * taken last.
 */
#include "Channel.h"

#include <algorithm>
#include <cstring>

#include <boost/thread/locks.hpp>

#include "BaseProcess.h"
#include "Device.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TextCodec.h"

namespace Kestrel {
namespace {
typedef boost::unique_lock<boost::shared_mutex> WriteLock;
typedef boost::shared_lock<boost::shared_mutex> ReadLock;

// Call it directly after the failed SDK call, before another one can replace the number.
uint64_t SdkError()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
}

// GB2312 text of a device field to UTF-8; false when no converter exists.
bool Gb2312ToUtf8(const uint8_t* field, size_t size, std::string& out)
{
    // The lookup runs once and a null result is kept too, so a missing converter stays missing for
    // the life of the process.
    static const qKestrel::CTextCodec* codec = qKestrel::CTextCodec::CodecForName("GB2312");
    if (codec == nullptr)
    {
        return false;
    }
    const char* text = reinterpret_cast<const char*>(field);
    // strnlen bounds the read, because a name that fills the whole field has no closing zero.
    const QByteArray utf8 = codec->ToUnicode(text, strnlen(text, size)).toUtf8();
    out.assign(utf8.constData(), std::min<size_t>(static_cast<size_t>(utf8.size()), 1024));
    return true;
}
}  // namespace

// The enable flag is taken as given and no observer is told. Key -1 means no recorder; any other
// key must lead to one, or construction fails. Registration is the last step, so a failure before
// it leaves no registration behind, which matters because the destructor does not run then.
CChannel::CChannel(const tagChannelData& data, const CDevice* owner, bool enabled)
    : m_struChannelData(data), m_pDevice(owner), m_bEnable(enabled)
{
    CPresetDataProcess::SeletByChannelLSH(m_vecPresets, data.LSH);
    if (data.NVRLSH != static_cast<uint32_t>(-1))
    {
        m_hNVR = CSingleton<CNVRMgr>::Instance()->FindNVR(data.NVRLSH);
        if (m_hNVR.IsEmpty())
        {
            throw CError(ERROR_KIND_INCONSISTENT_DATA, "Datebase exception, channel's NVR is not existed.", 0);
        }
        RegisterWith(m_hNVR.GetObservable());
    }
}

// STATE_DISABLE is sent only if the channel was still enabled, so an earlier Disable is not
// announced twice. A CError from an observer is swallowed, since an exception leaving a destructor
// ends the program.
CChannel::~CChannel()
{
    if (m_bEnable.exchange(false))
    {
        try
        {
            NotifyObservers(STATE_DISABLE);
        }
        catch (const CError&)
        {
            // an observer failed; the channel goes all the same
        }
    }
    {
        OSAL_MutexGuard lock(m_mtxNVR);
        UnregisterWith(m_hNVR.GetObservable());
    }
    m_pDevice = nullptr;
}

void CChannel::Enable()
{
    // exchange returns the old value, so of two threads enabling at once only the one that saw
    // false notifies. The flag changes first, so that observers reading it find the new state.
    if (!m_bEnable.exchange(true))
    {
        NotifyObservers(STATE_ENABLE);
    }
}

void CChannel::Disable()
{
    if (m_bEnable.exchange(false))
    {
        NotifyObservers(STATE_DISABLE);
    }
}

// An enabled channel stays silent. The flag is not changed here, so a second refusal is announced
// again.
void CChannel::TellLoginRefused()
{
    if (!m_bEnable.load())
    {
        NotifyObservers(STATE_LOGIN_REFUSED);
    }
}

// Callers hold m_lockData for writing, so rows reach the database in the order in which they
// changed in memory.
void CChannel::WriteRow(const tagChannelData& row)
{
    CChannelDataProcess::Update(row);
}

void CChannel::SetChannelNo(int32_t number)
{
    WriteLock lock(m_lockData);
    // An unchanged value costs no database write; type, name and picture path are handled alike.
    if (m_struChannelData.ChannelNo != number)
    {
        m_struChannelData.ChannelNo = number;
        WriteRow(m_struChannelData);
    }
}

void CChannel::SetChannelType(int32_t type)
{
    WriteLock lock(m_lockData);
    if (m_struChannelData.ChannelType != type)
    {
        m_struChannelData.ChannelType = type;
        WriteRow(m_struChannelData);
    }
}

bool CChannel::SetChannelName(const std::string& name)
{
    if (name.empty())
    {
        return false;
    }
    WriteLock lock(m_lockData);
    // Cut before comparing: otherwise a name over 64 bytes would differ from the stored one on
    // every call and be written each time.
    const std::string wanted = name.substr(0, 64);
    if (wanted != m_struChannelData.Name)
    {
        CopyToField(m_struChannelData.Name, wanted);
        WriteRow(m_struChannelData);
    }
    return true;
}

void CChannel::SetPicturePath(const std::string& path)
{
    WriteLock lock(m_lockData);
    // Cut before comparing, as with the name. An empty path is accepted and clears the thumbnail.
    const std::string wanted = path.substr(0, 256);
    if (wanted != m_struChannelData.PicturePath)
    {
        CopyToField(m_struChannelData.PicturePath, wanted);
        WriteRow(m_struChannelData);
    }
}

// False means that the channel is disabled, the SDK call failed or no converter exists; only the
// SDK failure sets the last error code.
bool CChannel::RefreshChannelName()
{
    if (!m_bEnable.load())
    {
        return false;
    }
    const int32_t userId = GetHostDeviceUserID();
    // Works on a copy, so no row lock is held during the SDK call and SetChannelName can take the
    // write lock itself.
    const tagChannelData row = GetChannelData();
    uint32_t returned = 0;
    // For a zero channel the query only shows whether the device answers; the stored name stays as
    // it is.
    if (row.ChannelType == CHANNEL_ZERO)
    {
        NET_KX_ZEROCHANCFG zero;
        std::memset(&zero, 0, sizeof(zero));
        if (NET_KX_GetDVRConfig(userId, NET_KX_GET_ZEROCHANCFG, row.ChannelNo, &zero, sizeof(zero), &returned) == 0)
        {
            SetLastErrorCode(SdkError());
            return false;
        }
        return true;
    }
    NET_KX_PICCFG_V30 picture;
    std::memset(&picture, 0, sizeof(picture));
    if (NET_KX_GetDVRConfig(userId, NET_KX_GET_PICCFG_V30, row.ChannelNo, &picture, sizeof(picture), &returned) == 0)
    {
        SetLastErrorCode(SdkError());
        return false;
    }
    std::string name;
    if (!Gb2312ToUtf8(picture.sChanName, sizeof(picture.sChanName), name))
    {
        return false;
    }
    // An empty name from the device keeps the stored one and still counts as success.
    if (!name.empty())
    {
        SetChannelName(name);
    }
    return true;
}

// One copy under one lock gives fields that belong together, which several single getters cannot
// promise. Do not call it, or the single getters, while holding m_lockData for writing: the lock
// is not recursive.
tagChannelData CChannel::GetChannelData() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData;
}

uint32_t CChannel::GetLSH() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData.LSH;
}

int32_t CChannel::GetChannelNo() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData.ChannelNo;
}

int32_t CChannel::GetChannelType() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData.ChannelType;
}

std::string CChannel::GetName() const
{
    ReadLock lock(m_lockData);
    // The text is copied before the lock is released, so the caller holds no pointer into the row.
    return m_struChannelData.Name;
}

std::string CChannel::GetPicturePath() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData.PicturePath;
}

uint32_t CChannel::GetNVRLSH() const
{
    ReadLock lock(m_lockData);
    return m_struChannelData.NVRLSH;
}

// Takes no row lock, so SetZeroState and GetZeroState can call it while they hold m_lockData.
// Without an owner the result is -1.
int32_t CChannel::GetHostDeviceUserID() const
{
    return m_pDevice != nullptr ? m_pDevice->GetUserID() : -1;
}

// Without an owner this gives a default-constructed value; the getters below likewise fall back to
// empty text, 0 or an empty map.
tagDeviceData CChannel::GetHostDeviceData() const
{
    return m_pDevice != nullptr ? m_pDevice->GetDeviceData() : tagDeviceData();
}

std::string CChannel::GetHostDeviceIPAddr() const
{
    return m_pDevice != nullptr ? m_pDevice->GetIPAddr() : std::string();
}

uint8_t CChannel::GetHostDeviceSupport() const
{
    return m_pDevice != nullptr ? m_pDevice->GetSupport() : 0;
}

std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO> CChannel::GetHostDeviceNetDiskInfo() const
{
    return m_pDevice != nullptr ? m_pDevice->GetNetDiskInfo() : std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO>();
}

// Moving from one recorder to another sends STATE_NVR_UNLINKED and then STATE_NVR_LINKED; an empty
// handle sends only the first, and the same handle sends nothing. m_mtxNVR is held throughout, so
// two relinks cannot interleave.
void CChannel::SetNVR(const CHandle<CNVR>& nvr)
{
    OSAL_MutexGuard lock(m_mtxNVR);
    if (nvr == m_hNVR)
    {
        return;
    }
    const bool hadNVR = !m_hNVR.IsEmpty();
    if (hadNVR)
    {
        // Has to precede the assignment, after which m_hNVR no longer leads to the old observable.
        UnregisterWith(m_hNVR.GetObservable());
    }
    m_hNVR = nvr;
    // Stays -1 for an empty handle, and also when reading the key throws CHandleException.
    uint32_t key = static_cast<uint32_t>(-1);
    if (!nvr.IsEmpty())
    {
        try
        {
            key = nvr->GetLSH();
        }
        catch (const CHandleException&)
        {
        }
    }
    {
        // The block ends the row lock before observers are told, as one that reads the row would
        // otherwise block on it.
        WriteLock data(m_lockData);
        m_struChannelData.NVRLSH = key;
        WriteRow(m_struChannelData);
    }
    if (hadNVR)
    {
        NotifyObservers(STATE_NVR_UNLINKED);
    }
    if (!nvr.IsEmpty())
    {
        RegisterWith(m_hNVR.GetObservable());
        NotifyObservers(STATE_NVR_LINKED);
    }
}

CHandle<CNVR> CChannel::GetNVR() const
{
    OSAL_MutexGuard lock(m_mtxNVR);
    return m_hNVR;
}

// An empty handle with a key still in the row means that the link is gone: the key is reset to -1
// and the unlink announced. The next call finds -1 and stays silent. With a recorder present, only
// its logout is passed on.
void CChannel::Update()
{
    OSAL_MutexGuard lock(m_mtxNVR);
    if (m_hNVR.IsEmpty())
    {
        bool linked = false;
        {
            WriteLock data(m_lockData);
            if (m_struChannelData.NVRLSH != static_cast<uint32_t>(-1))
            {
                m_struChannelData.NVRLSH = static_cast<uint32_t>(-1);
                WriteRow(m_struChannelData);
                linked = true;
            }
        }
        // Sent after the row lock is released, as in SetNVR.
        if (linked)
        {
            NotifyObservers(STATE_NVR_UNLINKED);
        }
        return;
    }
    try
    {
        if (m_hNVR->GetState() == CObservableNVR::STATE_LOGOUT)
        {
            NotifyObservers(STATE_NVR_LOGOUT);
        }
    }
    catch (const CHandleException&)
    {
    }
}

bool CChannel::SetPTZSpeed(int speed)
{
    // Speeds run from 1 to 7; a refused value leaves the former speed in place.
    if (speed < 1 || speed > 7)
    {
        return false;
    }
    m_nPTZSpeed.store(speed);
    return true;
}

std::string CChannel::GetPresetName(int number) const
{
    OSAL_MutexGuard lock(m_mtxPresets);
    // Numbers start at 1 and elements at 0, so number 1 reads element 0. While no presets exist,
    // each number gives empty text.
    if (number < 1 || number > kPresetCount || static_cast<size_t>(number) > m_vecPresets.size())
    {
        return std::string();
    }
    return m_vecPresets[static_cast<size_t>(number - 1)].Name;
}

void CChannel::GetPresetName(std::vector<std::string>& names) const
{
    OSAL_MutexGuard lock(m_mtxPresets);
    // The result has kPresetCount entries however many presets exist; missing ones stay empty.
    names.assign(kPresetCount, std::string());
    for (size_t i = 0; i < m_vecPresets.size() && i < names.size(); ++i)
    {
        names[i] = m_vecPresets[i].Name;
    }
}

bool CChannel::SetPresetName(const std::string& name, int number)
{
    if (number < 1 || number > kPresetCount)
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mtxPresets);
    // The first name set creates the whole set, numbered 1 to kPresetCount, so later names need
    // only an update.
    if (m_vecPresets.empty())
    {
        const uint32_t key = GetLSH();
        std::vector<tagPresetData> presets(kPresetCount);
        {
            CDBTransaction transaction;
            for (int i = 0; i < kPresetCount; ++i)
            {
                presets[static_cast<size_t>(i)].ChannelLSH = key;
                presets[static_cast<size_t>(i)].PresetNo = i + 1;
                CPresetDataProcess::InsertInto(presets[static_cast<size_t>(i)]);
            }
            transaction.Commit();
        }
        // Swapped in after Commit, so an exception before this point leaves m_vecPresets empty and
        // the next call builds the set again.
        m_vecPresets.swap(presets);
    }
    // Applies when fewer than kPresetCount presets were loaded; such a set is not filled up here.
    if (static_cast<size_t>(number) > m_vecPresets.size())
    {
        return false;
    }
    tagPresetData& preset = m_vecPresets[static_cast<size_t>(number - 1)];
    CopyToField(preset.Name, name.substr(0, 64));
    CPresetDataProcess::Update(preset);
    return true;
}

bool CChannel::SetZeroState(float x, float y, bool zoomed)
{
    if (!m_bEnable.load())
    {
        return false;
    }
    WriteLock lock(m_lockData);
    if (m_struChannelData.ChannelType != CHANNEL_ZERO)
    {
        return false;
    }
    const int32_t userId = GetHostDeviceUserID();
    NET_KX_ZERO_ZOOMCFG zoom;
    std::memset(&zoom, 0, sizeof(zoom));
    uint32_t returned = 0;
    // The settings are read first and written back whole, so fields not changed below keep the
    // device's values.
    if (NET_KX_GetDVRConfig(userId, NET_KX_GET_ZERO_ZOOM, m_struChannelData.ChannelNo, &zoom, sizeof(zoom),
                            &returned) == 0)
    {
        return false;
    }
    zoom.fX = x;
    zoom.fY = y;
    zoom.byState = zoomed ? 1 : 0;
    return NET_KX_SetDVRConfig(userId, NET_KX_SET_ZERO_ZOOM, m_struChannelData.ChannelNo, &zoom, sizeof(zoom)) != 0;
}

bool CChannel::GetZeroState(float& x, float& y, bool& full) const
{
    if (!m_bEnable.load())
    {
        return false;
    }
    ReadLock lock(m_lockData);
    if (m_struChannelData.ChannelType != CHANNEL_ZERO)
    {
        return false;
    }
    NET_KX_ZERO_ZOOMCFG zoom;
    std::memset(&zoom, 0, sizeof(zoom));
    uint32_t returned = 0;
    if (NET_KX_GetDVRConfig(GetHostDeviceUserID(), NET_KX_GET_ZERO_ZOOM, m_struChannelData.ChannelNo, &zoom,
                            sizeof(zoom), &returned) == 0)
    {
        return false;
    }
    // Written only after the query succeeded, so on false the caller's values are unchanged.
    x = zoom.fX;
    y = zoom.fY;
    // A preview number of 0 counts as full whatever byState says.
    full = zoom.byState == 1 || zoom.byPreviewNumber == 0;
    return true;
}

// The list holds the bare pointer, so an entry must be removed before it is destroyed. Adding it
// twice stores it twice, and RemoveEntry drops both.
void CChannel::AddEntry(CStream* entry)
{
    OSAL_MutexGuard lock(m_mtxEntries);
    m_lstEntries.push_back(entry);
}

void CChannel::RemoveEntry(CStream* entry)
{
    OSAL_MutexGuard lock(m_mtxEntries);
    m_lstEntries.remove(entry);
}

// The answer may be out of date once the lock is released.
bool CChannel::HasEntries() const
{
    OSAL_MutexGuard lock(m_mtxEntries);
    return !m_lstEntries.empty();
}

// ---- CAlarmIn ----------------------------------------------------------------------------------

CAlarmIn::CAlarmIn(uint32_t number, const std::string& name, Type type, const CDevice* owner,
                   const std::vector<unsigned>& channelNos)
    : m_uAlarmInNo(number), m_strName(name), m_eType(type), m_pDevice(owner), m_vecChannelNos(channelNos)
{
}

std::string CAlarmIn::GetName() const
{
    OSAL_MutexGuard lock(m_mtxName);
    return m_strName;
}

// Returns a copy, so the caller can walk it while TrySetChannelNos replaces the list.
std::vector<unsigned> CAlarmIn::GetChannelNos() const
{
    OSAL_MutexGuard lock(m_mtxChannelNos);
    return m_vecChannelNos;
}

tagDeviceData CAlarmIn::GetHostDeviceData() const
{
    return m_pDevice != nullptr ? m_pDevice->GetDeviceData() : tagDeviceData();
}

void CAlarmIn::SetName(const std::string& name)
{
    OSAL_MutexGuard lock(m_mtxName);
    m_strName = name;
}

bool CAlarmIn::TrySetChannelNos(const std::vector<unsigned>& channelNos)
{
    {
        OSAL_MutexGuard lock(m_mtxChannelNos);
        // Order counts: {2, 1} after {1, 2} is a change.
        if (channelNos == m_vecChannelNos)
        {
            return false;
        }
        m_vecChannelNos = channelNos;
    }
    // Sent after the mutex is released, so an observer can call GetChannelNos and gets the new
    // list.
    NotifyObservers(STATE_CHANNELS_CHANGED);
    return true;
}
}  // namespace Kestrel
