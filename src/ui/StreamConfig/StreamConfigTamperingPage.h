#pragma once
// The settings view's Tampering page: tampering detection on or off with its sensitivity and its one
// area drawn on the preview pane, the arming week with its holiday row, and the linkage (warnings,
// alarm outputs); its read from the current camera, the unsaved-changes check and the save to the
// camera alone.
//
// It owns the working and device copies of the tampering block and of its holiday block and where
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

class CTamperingPage
{
    // The page's texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CTamperingPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui, CAlarmPagesShared& shared);
    CTamperingPage(const CTamperingPage&) = delete;
    CTamperingPage& operator=(const CTamperingPage&) = delete;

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

    NET_KX_HIDEALARM_V30& Working() { return m_struCover; }

private:
    ArmingWeek Week();

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
    CAlarmPagesShared& m_alarm;
    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) NET_KX_HIDEALARM_V30 m_struCover{};
    alignas(8) NET_KX_HIDEALARM_V30 m_struCoverDevice{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struCoverHoliday{};
    alignas(8) tagNET_KX_HOLIDAY_HANDLE m_struCoverHolidayDevice{};
    BlockState m_coverState = BlockState::NotRead;
    BlockState m_coverHolidayState = BlockState::NotRead;
};

}  // namespace KestrelStreamConfig
