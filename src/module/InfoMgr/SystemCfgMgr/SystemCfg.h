#pragma once
// The local options in force (CSystemCfg) and the outgoing-mail settings (CEmailCfg): held in
// memory, marked when changed, written on Save.
//
// Threads: the settings page (GUI thread) is the only writer; worker threads read single fields.
// m_lock guards every field of the record and every mark, so a text is never seen half-written;
// getters return copies. Save, ResetDefault and Clear run on the GUI thread.

#include <cstdint>
#include <string>

#include "Error.h"
#include "SystemParamDataProcess.h"
#include "osal.h"

namespace Kestrel {
class CSystemCfg : public CBaseErrorCode
{
public:
    // With isDefault the three folders become the default folders under the program folder.
    CSystemCfg(tagSystemParamData& param, bool isDefault);
    ~CSystemCfg();
    CSystemCfg(const CSystemCfg&) = delete;
    CSystemCfg& operator=(const CSystemCfg&) = delete;

    void SetTVWallCycleTime(uint32_t value);
    void SetLogRetentionTime(uint32_t value);
    void SetPicQuality(int value);
    void SetPlaybackPriority(int value);
    void SetIsEnableToolBar(bool value);
    void SetIsAutoStart(bool value);
    void SetIsAutoLogin(bool value);
    void SetIsAutoSyncTime(bool value);
    void SetDisplayScale(int value);
    void SetEnableVCARule(bool value);
    bool SetIsResumePreview(bool value);
    bool SetInstantPlaybackTime(uint32_t value);
    bool SetCOMJoystick(int value);
    void SetNetworkPerformance(int value);
    void SetPlayPerformance(int value);
    void SetEnableHighlight(bool value);
    void SetEnableAutoStream(bool value);

    bool SetVideoFile(const std::string& text);
    bool SetCaptureFile(const std::string& text);
    bool SetDeviceConfigFile(const std::string& text);
    bool SetMotionSoundFile(const std::string& text);
    bool SetVideoAbnormalSoundFile(const std::string& text);
    bool SetAlarmInputSoundFile(const std::string& text);
    bool SetDeviceAbnormalSoundFile(const std::string& text);
    // "H:M:S" as IsStrTimeValid accepts it.
    bool SetSyncTime(const std::string& text);

    // Writes the customised row when modified and clears every mark; nothing otherwise.
    void Save();
    // Drops the customised row and goes back to the defaults row with the default folders.
    void ResetDefault();

    tagSystemParamData GetSystemParam() const;
    uint32_t GetLogRetentionTime() const;
    int GetPicQuality() const;
    int GetPlaybackPriority() const;
    bool GetIsAutoLogin() const;
    bool GetIsAutoSyncTime() const;
    int GetDisplayScale() const;
    bool GetEnableVCARule() const;
    bool GetIsResumePreview() const;
    uint32_t GetInstantPlaybackTime() const;
    int GetCOMJoystick() const;
    int GetNetworkPerformance() const;
    int GetPlayPerformance() const;
    bool GetEnableHighlight() const;
    bool GetEnableAutoStream() const;
    std::string GetVideoFile() const;
    std::string GetCaptureFile() const;
    std::string GetDeviceConfigFile() const;
    std::string GetDeviceAbnormalSoundFile() const;
    std::string GetSyncTime() const;

    bool IsModified() const;
    bool IsDefault() const;
    bool IsVideoFileChanged() const;
    bool IsPlayPerformanceChanged() const;
    bool IsNetworkPerformanceChanged() const;
    bool IsHighlightChanged() const;
    bool IsAutoStreamChanged() const;

private:
    template <typename F, typename V>
    bool SetValue(F& field, V value, bool* mark = nullptr);
    template <size_t N>
    bool SetText(char (&field)[N], const std::string& text, bool* mark = nullptr);
    // Under m_lock.
    void ApplyDefaultFolders();

    mutable OSAL_Mutex m_lock;
    tagSystemParamData m_struParam;
    bool m_bModified = false;
    bool m_bIsDefault = false;
    bool m_bVideoFileChanged = false;
    bool m_bPlayPerformanceChanged = false;
    bool m_bNetworkPerformanceChanged = false;
    bool m_bHighlightChanged = false;
    bool m_bAutoStreamChanged = false;
};

class CEmailCfg : public CBaseErrorCode
{
public:
    explicit CEmailCfg(tagEmailData& email);
    ~CEmailCfg();
    CEmailCfg(const CEmailCfg&) = delete;
    CEmailCfg& operator=(const CEmailCfg&) = delete;

    bool SetSMTPAddr(const std::string& text);
    bool SetSMTPUserName(const std::string& text);
    bool SetSMTPPwd(const std::string& text);
    bool SetEmailFrom(const std::string& text);
    bool SetEmailTo(const std::string& text);
    void SetSMTPPort(uint16_t port);
    void SetSSL(bool value);
    void SetSTARTTLS(bool value);

    void Save();
    // Deletes the stored row and empties the settings (port 25); not modified afterwards.
    void Clear();

    tagEmailData GetEmailData() const;
    std::string GetSMTPAddr() const;
    uint16_t GetSMTPPort() const;
    std::string GetSMTPUserName() const;
    std::string GetSMTPPwd() const;
    std::string GetEmailFrom() const;
    std::string GetEmailTo() const;
    bool GetSSL() const;
    bool GetSTARTTLS() const;
    bool IsModified() const;

private:
    template <size_t N>
    bool SetText(char (&field)[N], const std::string& text);

    mutable OSAL_Mutex m_lock;
    tagEmailData m_struEmail;
    bool m_bModified = false;
};
}  // namespace Kestrel
