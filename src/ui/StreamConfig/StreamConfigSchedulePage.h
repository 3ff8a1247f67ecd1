#pragma once
// The settings view's Schedule page: the recording and picture capture schedules, their template
// pop-ups and advanced dialogs, and their save to the camera and to the chosen cameras.
//
// It owns the page's five blocks (SchedulePageBlocks), the channel's picture capture and input
// abilities and the device-wide holiday switch as the page last asked it. The controls stay in the
// view's form; the view's camera, login and abilities are read from it.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include "CapabilityRecords.h"
#include "KXRecords.h"
#include "StreamConfigScheduleRules.h"
#include "StreamConfigScheduleState.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CSchedulePage
{
public:
    CSchedulePage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CSchedulePage(const CSchedulePage&) = delete;
    CSchedulePage& operator=(const CSchedulePage&) = delete;

    // Connects the page's controls; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks and abilities.
    void Reset();

    // Reads the abilities and the blocks of the current camera.
    void Read();
    // Fills the page from the blocks.
    void Show();
    void SetSnapshotCfgVisiable();
    // Moves "Use DVR" and "Snapshot" into the working blocks; always true.
    bool Collect();
    // A writable block's working copy differs from its device copy (after collecting the controls).
    bool IsChanged();
    // Every working copy back to the device's, shown.
    void Restore();
    void Save();

    // The "Use DVR" box changed: the controls, and an all-day week for a fresh tick.
    void SetRecordState();
    void OnSlotEnableSnapshotTemp();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();

    // The page's writes to one camera (login id, channel); false when refused.
    static bool SaveRecordParam(int loginId, int channel, NET_KX_RECORD_V30 block);
    static bool SaveCabacPara(int loginId, int channel, tagNET_KX_STREAM_CABAC block);
    // True without a write when the device type keeps no holiday schedules.
    static bool SaveScheduleHolidayParam(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD block, int deviceType);
    static bool SaveSnapshotSched(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG block);
    static bool SaveSnapshotCfg(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG block);

    const SchedulePageBlocks& Blocks() const { return m_schedule; }

private:
    CaptureFacts ScheduleCaptureFacts() const;
    ScheduleSupport ScheduleSupportOf() const;
    void ShowScheduleTemplates();
    void ShowNvrName();
    void ShowSnapshotState();
    // A copy target: the blocks the current camera writes, the keeping duration at most 60 days.
    bool SaveScheduleCopy(int loginId, int channel, const ScheduleBlocks& blocks);
    int DeviceType() const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;

    SchedulePageBlocks m_schedule;
    Kestrel::JpegCaptureAbility m_jpegCaptureAbility;
    unsigned m_nJpegCaptureAbilityError = 0;
    Kestrel::ChannelInputAbility m_channelInputAbility;
    unsigned m_nChannelInputAbilityError = 0;
    // The device-wide holiday switch, asked when the page is shown.
    bool m_bHolidayEnabled = false;
};

}  // namespace KestrelStreamConfig
