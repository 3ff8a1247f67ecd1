#pragma once
// The settings view's Motion page: motion detection on or off, its grid and sensitivity (drawn and
// set on the preview pane), the arming week with its holiday row, and the linkage (warnings, FTP
// upload, alarm outputs, recorded channels); its read from the current camera, the unsaved-changes
// check and the save to the camera alone.
//
// It owns the working and device copies of the motion block and of its holiday block and where each
// stands. The controls stay in the view's form; what the alarm pages share is the view's
// CAlarmPagesShared; the view's camera, login, device blocks and save frame are used through the view.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <QCoreApplication>

#include "KXRecords.h"
#include "StreamConfigAlarmRules.h"
#include "StreamConfigAlarmShared.h"
#include "StreamConfigRules.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CMotionPage
{
    // The page's texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CMotionPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui, CAlarmPagesShared& shared);
    CMotionPage(const CMotionPage&) = delete;
    CMotionPage& operator=(const CMotionPage&) = delete;

    // Connects the page's controls; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks.
    void Reset();
    // Reads the motion block and, where the device keeps them, its holiday block.
    void Read();
    // Fills the page's controls from the working blocks.
    void Show();
    // Takes the controls (and, while the page is current, the slider and the pane's cells) into the
    // working block; no device write.
    bool Collect();
    // The writable working blocks differ from their device copies (after collecting the controls).
    bool IsChanged();
    // Both working blocks back to the device's, shown.
    void Restore();
    // The Save button: both blocks to the camera; the outcome told.
    void Save();
    // The enable box changed.
    void OnCheckStateChanged();
    // The alarm-output table follows its box.
    void SetAlarmOutState();
    // The schedule template pop-up over the arming week.
    void OnShowTemp();

    NET_KX_MOTION_V30& Working() { return m_struMotion; }
    const NET_KX_MOTION_V30& Working() const { return m_struMotion; }
    const tagNET_KX_HOLIDAY_HANDLE& HolidayWorking() const { return m_struMotionHoliday; }

private:
    // Writes both blocks that may be written; the device copies follow. False at a refusal.
    bool SaveBlocks();
    LinkageScope MotionLinkageScope() const;
    bool MotionFtpOffered() const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
    CAlarmPagesShared& m_alarm;
    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) NET_KX_MOTION_V30 m_struMotion{};
    alignas(8) NET_KX_MOTION_V30 m_struMotionDevice{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struMotionHoliday{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struMotionHolidayDevice{};
    BlockState m_motionState = BlockState::NotRead;
    BlockState m_motionHolidayState = BlockState::NotRead;
};

}  // namespace KestrelStreamConfig
