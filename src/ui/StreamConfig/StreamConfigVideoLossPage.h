#pragma once
// The settings view's Video Loss page: video-loss detection on or off, the arming week with its
// holiday row, and the linkage (warnings, alarm outputs); its read from the current camera, the
// unsaved-changes check and the save to the camera alone.
//
// It owns the working and device copies of the video-loss block and of its holiday block and where
// each stands. The controls stay in the view's form; what the alarm pages share is the view's
// CAlarmPagesShared; the view's camera, login and save frame are used through the view.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <QCoreApplication>

#include "KXRecords.h"
#include "StreamConfigAlarmShared.h"
#include "StreamConfigRules.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CVideoLossPage
{
    // The page's texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CVideoLossPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui, CAlarmPagesShared& shared);
    CVideoLossPage(const CVideoLossPage&) = delete;
    CVideoLossPage& operator=(const CVideoLossPage&) = delete;

    // Connects the page's controls; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks.
    void Reset();
    // Reads the page's block and, where the device keeps them, its holiday block.
    void Read();
    // Fills the page's controls from the working blocks.
    void Show();
    // Takes the controls into the working block; no device write.
    bool Collect();
    // The writable working blocks differ from their device copies (after collecting the controls).
    bool IsChanged();
    // Both working blocks back to the device's, shown.
    void Restore();
    // The Save button: the block, then the holiday block, to the camera; the outcome told.
    void Save();
    // The enable box changed.
    void OnCheckStateChanged();
    // The alarm-output table follows its box.
    void SetAlarmOutState();
    // The schedule template pop-up over the arming week.
    void OnShowTemp();

    NET_KX_VILOST_V30& Working() { return m_struVideoLoss; }

private:
    ArmingWeek Week();

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
    CAlarmPagesShared& m_alarm;
    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) NET_KX_VILOST_V30 m_struVideoLoss{};
    alignas(8) NET_KX_VILOST_V30 m_struVideoLossDevice{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struVideoLossHoliday{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struVideoLossHolidayDevice{};
    BlockState m_videoLossState = BlockState::NotRead;
    BlockState m_videoLossHolidayState = BlockState::NotRead;
};

}  // namespace KestrelStreamConfig
