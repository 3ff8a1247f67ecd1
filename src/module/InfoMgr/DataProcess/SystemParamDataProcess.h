#pragma once
// The settings tables TCfg_SystemParam (defaults row and customised row) and TCfg_Email.
//
// Threads: any; no lock of their own (statements hold the connection lock, BaseProcess.h).

#include <cstdint>

namespace Kestrel {
struct tagSystemParamData
{
    enum PicQualityType : int
    {
        QUALITY_LEVEL_0 = 0,
    };
    enum PlaybackPriority : int
    {
        PLAYBACK_PRIORITY_OFF = 0,
        PLAYBACK_PRIORITY_NVR = 1,
    };
    enum DisplayScale : int
    {
        SCALE_FULL = 0,
        SCALE_4_3 = 1,
        SCALE_16_9 = 2,
    };
    enum COMJoystick : int
    {
        JOYSTICK_OFF = 0,
    };
    enum ConfigType
    {
        CONFIG_DEFAULT = 0,
        CONFIG_CUSTOMIZE = 1,
    };

    tagSystemParamData();

    uint32_t TVWallCycleTime;
    uint32_t LogRetentionTime;
    int32_t PictureQuality;    // PicQualityType
    int32_t PlaybackPriority;  // PlaybackPriority
    bool IsEnableToolBar;
    bool IsAutoStart;
    bool IsAutoLogin;
    char VideoFile[257];
    char CaptureFile[257];
    char DeviceConfigFile[257];
    char MotionSoundFile[257];
    char VideoAbnormalSoundFile[257];
    char AlarmInputSoundFile[257];
    char DeviceAbnormalSoundFile[257];
    int32_t ConfigType;  // ConfigType
    int32_t Reserved15;
    int32_t NetworkPerformance;  // PicQualityType
    int32_t PlayPerformance;     // PicQualityType
    int32_t DisplayScale;        // DisplayScale
    bool IsAutoSyncTime;
    char SyncTime[9];
    bool IsResumePreview;
    uint32_t InstantPlaybackTime;
    int32_t COMJoystick;  // COMJoystick
    bool EnableHighlight;
    bool EnableRuleShow;
    bool EnableAutoChangeStreamType;
};

struct tagEmailData
{
    tagEmailData();

    char SMTPAddr[257];
    uint16_t SMTPPort;
    char SMTPUserName[65];
    char SMTPPwd[65];
    char EmailFrom[257];
    char EmailTo[257];
    bool IsSSL;
    bool IsSTARTTLS;
};

class CSystemParamDataProcess
{
public:
    // True and row read (in place) from the row of that type; false and row zero-filled.
    static bool Select(tagSystemParamData& row, enum tagSystemParamData::ConfigType type);
    // Writes row as the customised row: update when it exists, insert otherwise.
    static void UpdateCustomize(const tagSystemParamData& row);
    static void DeleteCustomize();
};

class CEmailDataProcess
{
public:
    // False with row zero-filled and port 25 when there is no row.
    static bool Select(tagEmailData& row);
    // Updates the single row, or inserts it when there is none.
    static void Update(const tagEmailData& row);
    static void DeleteAll();
};
}  // namespace Kestrel
