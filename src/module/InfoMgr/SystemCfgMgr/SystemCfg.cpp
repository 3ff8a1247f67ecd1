#include "SystemCfg.h"

#include <cstring>
#include <exception>

#include "CoreHelper.h"
#include "LogService.h"
#include "StringResource.h"

namespace Kestrel {
CSystemCfg::CSystemCfg(tagSystemParamData& param, bool isDefault) : m_struParam(param), m_bIsDefault(isDefault)
{
    if (isDefault)
    {
        ApplyDefaultFolders();
    }
}

CSystemCfg::~CSystemCfg()
{
    try
    {
        if (IsModified())
        {
            Save();
        }
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSystemCfg::~CSystemCfg]Saving failed: %s", error.what());
    }
}

void CSystemCfg::ApplyDefaultFolders()
{
    const std::string& exeDir = GetCurExeDir();
    if (exeDir.empty())
    {
        return;
    }
    const std::string base = exeDir + "File/";
    CopyToField(m_struParam.VideoFile, base + "video/");
    CopyToField(m_struParam.CaptureFile, base + "capture/");
    CopyToField(m_struParam.DeviceConfigFile, base + "config/");
}

template <typename F, typename V>
bool CSystemCfg::SetValue(F& field, V value, bool* mark)
{
    OSAL_MutexGuard guard(m_lock);
    const F converted = static_cast<F>(value);
    if (field == converted)
    {
        return false;
    }
    field = converted;
    m_bModified = true;
    if (mark != nullptr)
    {
        *mark = true;
    }
    return true;
}

template <size_t N>
bool CSystemCfg::SetText(char (&field)[N], const std::string& text, bool* mark)
{
    if (text.empty() || text.size() > N - 1)
    {
        return false;  // a text cut to the field would name another folder or file
    }
    OSAL_MutexGuard guard(m_lock);
    if (std::strncmp(field, text.c_str(), N - 1) != 0)
    {
        CopyToField(field, text);
        m_bModified = true;
        if (mark != nullptr)
        {
            *mark = true;
        }
    }
    return true;
}

void CSystemCfg::SetTVWallCycleTime(uint32_t value)
{
    SetValue(m_struParam.TVWallCycleTime, value);
}
void CSystemCfg::SetLogRetentionTime(uint32_t value)
{
    SetValue(m_struParam.LogRetentionTime, value);
}
void CSystemCfg::SetPicQuality(int value)
{
    SetValue(m_struParam.PictureQuality, value);
}
void CSystemCfg::SetPlaybackPriority(int value)
{
    SetValue(m_struParam.PlaybackPriority, value);
}
void CSystemCfg::SetIsEnableToolBar(bool value)
{
    SetValue(m_struParam.IsEnableToolBar, value);
}
void CSystemCfg::SetIsAutoStart(bool value)
{
    SetValue(m_struParam.IsAutoStart, value);
}
void CSystemCfg::SetIsAutoLogin(bool value)
{
    SetValue(m_struParam.IsAutoLogin, value);
}
void CSystemCfg::SetIsAutoSyncTime(bool value)
{
    SetValue(m_struParam.IsAutoSyncTime, value);
}
void CSystemCfg::SetDisplayScale(int value)
{
    SetValue(m_struParam.DisplayScale, value);
}
void CSystemCfg::SetEnableVCARule(bool value)
{
    SetValue(m_struParam.EnableRuleShow, value);
}

bool CSystemCfg::SetIsResumePreview(bool value)
{
    SetValue(m_struParam.IsResumePreview, value);
    return true;
}

bool CSystemCfg::SetInstantPlaybackTime(uint32_t value)
{
    SetValue(m_struParam.InstantPlaybackTime, value);
    return true;
}

bool CSystemCfg::SetCOMJoystick(int value)
{
    SetValue(m_struParam.COMJoystick, value);
    return true;
}

void CSystemCfg::SetNetworkPerformance(int value)
{
    SetValue(m_struParam.NetworkPerformance, value, &m_bNetworkPerformanceChanged);
}

void CSystemCfg::SetPlayPerformance(int value)
{
    SetValue(m_struParam.PlayPerformance, value, &m_bPlayPerformanceChanged);
}

void CSystemCfg::SetEnableHighlight(bool value)
{
    SetValue(m_struParam.EnableHighlight, value, &m_bHighlightChanged);
}

void CSystemCfg::SetEnableAutoStream(bool value)
{
    SetValue(m_struParam.EnableAutoChangeStreamType, value, &m_bAutoStreamChanged);
}

bool CSystemCfg::SetVideoFile(const std::string& text)
{
    return SetText(m_struParam.VideoFile, text, &m_bVideoFileChanged);
}
bool CSystemCfg::SetCaptureFile(const std::string& text)
{
    return SetText(m_struParam.CaptureFile, text);
}
bool CSystemCfg::SetDeviceConfigFile(const std::string& text)
{
    return SetText(m_struParam.DeviceConfigFile, text);
}
bool CSystemCfg::SetMotionSoundFile(const std::string& text)
{
    return SetText(m_struParam.MotionSoundFile, text);
}
bool CSystemCfg::SetVideoAbnormalSoundFile(const std::string& text)
{
    return SetText(m_struParam.VideoAbnormalSoundFile, text);
}
bool CSystemCfg::SetAlarmInputSoundFile(const std::string& text)
{
    return SetText(m_struParam.AlarmInputSoundFile, text);
}
bool CSystemCfg::SetDeviceAbnormalSoundFile(const std::string& text)
{
    return SetText(m_struParam.DeviceAbnormalSoundFile, text);
}

bool CSystemCfg::SetSyncTime(const std::string& text)
{
    if (!IsStrTimeValid(text))
    {
        return false;
    }
    return SetText(m_struParam.SyncTime, text);
}

void CSystemCfg::Save()
{
    tagSystemParamData param;
    {
        OSAL_MutexGuard guard(m_lock);
        if (!m_bModified)
        {
            return;
        }
        param = m_struParam;
    }
    CSystemParamDataProcess::UpdateCustomize(param);
    OSAL_MutexGuard guard(m_lock);
    m_bModified = false;
    m_bIsDefault = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bHighlightChanged = false;
    m_bAutoStreamChanged = false;
}

void CSystemCfg::ResetDefault()
{
    CSystemParamDataProcess::DeleteCustomize();
    tagSystemParamData defaults;
    const bool found = CSystemParamDataProcess::Select(defaults, tagSystemParamData::CONFIG_DEFAULT);
    OSAL_MutexGuard guard(m_lock);
    if (found)
    {
        m_struParam = defaults;
    }
    else
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSystemCfg::ResetDefault]The defaults row is missing.");
    }
    ApplyDefaultFolders();
    m_bModified = false;
    m_bIsDefault = true;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bHighlightChanged = false;
}

#define KESTREL_LOCKED_GET(type, name, expr) \
    type CSystemCfg::name() const            \
    {                                        \
        OSAL_MutexGuard guard(m_lock);       \
        return expr;                         \
    }

KESTREL_LOCKED_GET(tagSystemParamData, GetSystemParam, m_struParam)
KESTREL_LOCKED_GET(uint32_t, GetLogRetentionTime, m_struParam.LogRetentionTime)
KESTREL_LOCKED_GET(int, GetPicQuality, m_struParam.PictureQuality)
KESTREL_LOCKED_GET(int, GetPlaybackPriority, m_struParam.PlaybackPriority)
KESTREL_LOCKED_GET(bool, GetIsAutoLogin, m_struParam.IsAutoLogin)
KESTREL_LOCKED_GET(bool, GetIsAutoSyncTime, m_struParam.IsAutoSyncTime)
KESTREL_LOCKED_GET(int, GetDisplayScale, m_struParam.DisplayScale)
KESTREL_LOCKED_GET(bool, GetEnableVCARule, m_struParam.EnableRuleShow)
KESTREL_LOCKED_GET(bool, GetIsResumePreview, m_struParam.IsResumePreview)
KESTREL_LOCKED_GET(uint32_t, GetInstantPlaybackTime, m_struParam.InstantPlaybackTime)
KESTREL_LOCKED_GET(int, GetCOMJoystick, m_struParam.COMJoystick)
KESTREL_LOCKED_GET(int, GetNetworkPerformance, m_struParam.NetworkPerformance)
KESTREL_LOCKED_GET(int, GetPlayPerformance, m_struParam.PlayPerformance)
KESTREL_LOCKED_GET(bool, GetEnableHighlight, m_struParam.EnableHighlight)
KESTREL_LOCKED_GET(bool, GetEnableAutoStream, m_struParam.EnableAutoChangeStreamType)
KESTREL_LOCKED_GET(std::string, GetVideoFile, m_struParam.VideoFile)
KESTREL_LOCKED_GET(std::string, GetCaptureFile, m_struParam.CaptureFile)
KESTREL_LOCKED_GET(std::string, GetDeviceConfigFile, m_struParam.DeviceConfigFile)
KESTREL_LOCKED_GET(std::string, GetDeviceAbnormalSoundFile, m_struParam.DeviceAbnormalSoundFile)
KESTREL_LOCKED_GET(std::string, GetSyncTime, m_struParam.SyncTime)
KESTREL_LOCKED_GET(bool, IsModified, m_bModified)
KESTREL_LOCKED_GET(bool, IsDefault, m_bIsDefault)
KESTREL_LOCKED_GET(bool, IsVideoFileChanged, m_bVideoFileChanged)
KESTREL_LOCKED_GET(bool, IsPlayPerformanceChanged, m_bPlayPerformanceChanged)
KESTREL_LOCKED_GET(bool, IsNetworkPerformanceChanged, m_bNetworkPerformanceChanged)
KESTREL_LOCKED_GET(bool, IsHighlightChanged, m_bHighlightChanged)
KESTREL_LOCKED_GET(bool, IsAutoStreamChanged, m_bAutoStreamChanged)
#undef KESTREL_LOCKED_GET

CEmailCfg::CEmailCfg(tagEmailData& email) : m_struEmail(email) {}

CEmailCfg::~CEmailCfg()
{
    try
    {
        if (IsModified())
        {
            Save();
        }
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CEmailCfg::~CEmailCfg]Saving failed: %s", error.what());
    }
}

template <size_t N>
bool CEmailCfg::SetText(char (&field)[N], const std::string& text)
{
    OSAL_MutexGuard guard(m_lock);
    if (std::strncmp(field, text.c_str(), N - 1) != 0)
    {
        CopyToField(field, text);
        m_bModified = true;
    }
    return true;
}

bool CEmailCfg::SetSMTPAddr(const std::string& text)
{
    return SetText(m_struEmail.SMTPAddr, text);
}
bool CEmailCfg::SetSMTPUserName(const std::string& text)
{
    return SetText(m_struEmail.SMTPUserName, text);
}
bool CEmailCfg::SetSMTPPwd(const std::string& text)
{
    return SetText(m_struEmail.SMTPPwd, text);
}
bool CEmailCfg::SetEmailFrom(const std::string& text)
{
    return SetText(m_struEmail.EmailFrom, text);
}
bool CEmailCfg::SetEmailTo(const std::string& text)
{
    return SetText(m_struEmail.EmailTo, text);
}

void CEmailCfg::SetSMTPPort(uint16_t port)
{
    OSAL_MutexGuard guard(m_lock);
    if (m_struEmail.SMTPPort != port)
    {
        m_struEmail.SMTPPort = port;
        m_bModified = true;
    }
}

void CEmailCfg::SetSSL(bool value)
{
    OSAL_MutexGuard guard(m_lock);
    if (m_struEmail.IsSSL != value)
    {
        m_struEmail.IsSSL = value;
        m_bModified = true;
    }
}

void CEmailCfg::SetSTARTTLS(bool value)
{
    OSAL_MutexGuard guard(m_lock);
    if (m_struEmail.IsSTARTTLS != value)
    {
        m_struEmail.IsSTARTTLS = value;
        m_bModified = true;
    }
}

void CEmailCfg::Save()
{
    tagEmailData email;
    {
        OSAL_MutexGuard guard(m_lock);
        if (!m_bModified)
        {
            return;
        }
        email = m_struEmail;
    }
    CEmailDataProcess::Update(email);
    OSAL_MutexGuard guard(m_lock);
    m_bModified = false;
}

void CEmailCfg::Clear()
{
    CEmailDataProcess::DeleteAll();
    OSAL_MutexGuard guard(m_lock);
    m_struEmail = tagEmailData();
    m_bModified = false;
}

tagEmailData CEmailCfg::GetEmailData() const
{
    OSAL_MutexGuard guard(m_lock);
    return m_struEmail;
}
std::string CEmailCfg::GetSMTPAddr() const
{
    return GetEmailData().SMTPAddr;
}
uint16_t CEmailCfg::GetSMTPPort() const
{
    return GetEmailData().SMTPPort;
}
std::string CEmailCfg::GetSMTPUserName() const
{
    return GetEmailData().SMTPUserName;
}
std::string CEmailCfg::GetSMTPPwd() const
{
    return GetEmailData().SMTPPwd;
}
std::string CEmailCfg::GetEmailFrom() const
{
    return GetEmailData().EmailFrom;
}
std::string CEmailCfg::GetEmailTo() const
{
    return GetEmailData().EmailTo;
}
bool CEmailCfg::GetSSL() const
{
    return GetEmailData().IsSSL;
}
bool CEmailCfg::GetSTARTTLS() const
{
    return GetEmailData().IsSTARTTLS;
}

bool CEmailCfg::IsModified() const
{
    OSAL_MutexGuard guard(m_lock);
    return m_bModified;
}
}  // namespace Kestrel
