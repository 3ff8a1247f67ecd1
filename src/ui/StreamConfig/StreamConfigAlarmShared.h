#pragma once
// What the settings view's three alarm pages (Motion, Tampering, Video Loss) share: their checkable
// tables, the alarm outputs of the device, the detection boxes and the controls they gate, the
// arming weeks shown as schedule templates and edited in the template pop-up, and for Tampering and
// Video Loss their linkage boxes and their save.
//
// It owns the device-wide holiday switch as an alarm page last read it. The controls stay in the
// view's form; the view's camera, login, device blocks and save frame are used through the view.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "KXRecords.h"
#include "StreamConfigAlarmRules.h"
#include "StreamConfigRules.h"

class CStreamConfig;
class CTableView;
class QCheckBox;
class QComboBox;
class QWidget;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

// An arming week of an alarm page: the block holding it and its holiday block.
struct ArmingWeek
{
    DetectionPage page = DetectionPage::Motion;
    void* block = nullptr;
    size_t size = 0;
    tagNET_KX_HOLIDAY_HANDLE* holiday = nullptr;
};

// One page's save: its blocks' states, its holiday block and the write of its block (which
// collects the page first and keeps the device copy when the device took it).
struct AlarmPageSave
{
    QString title;
    int logType = 0;
    BlockState block = BlockState::NotRead;
    BlockState holiday = BlockState::NotRead;
    uint32_t holidayCommand = 0;
    tagNET_KX_HOLIDAY_HANDLE* holidayWorking = nullptr;
    tagNET_KX_HOLIDAY_HANDLE* holidayDevice = nullptr;
    std::function<bool()> writeBlock;
};

class CAlarmPagesShared
{
    // The pages' texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CAlarmPagesShared(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CAlarmPagesShared(const CAlarmPagesShared&) = delete;
    CAlarmPagesShared& operator=(const CAlarmPagesShared&) = delete;

    // A checkable table from rows: one row each, its index as item data (Qt::UserRole).
    static void FillCheckTable(CTableView* table, const std::vector<CheckRow>& rows);
    // The table's rows with the checks as the user left them.
    static std::vector<CheckRow> CollectCheckTable(const CTableView* table);
    // The rows of the device's alarm outputs (read with the camera), checked from trigger bytes.
    std::vector<CheckRow> AlarmOutputRows(const uint8_t* trigger, size_t count) const;
    // An alarm-output list is enabled exactly while its "Trigger Alarm Output" box is ticked.
    static void FollowAlarmOutBox(const QCheckBox* box, QWidget* list);

    // A detection box changed: the page's controls, the all-day week for a fresh detection, the
    // drawing set-up. enableField is the working block's enable value.
    void OnDetectionCheckChanged(DetectionPage page, const QCheckBox* enableBox, uint32_t enableField,
                                 NET_KX_SCHEDTIME_ARM (&week)[7][8], QComboBox* scheduleCombo);
    // A page being shown: its controls' enabled state for the enable box as it now stands.
    void ShowDetectionControls(DetectionPage page, const QCheckBox* enableBox);

    // Reads the device-wide holiday switch for the schedule editors.
    void ReadHolidaySwitch();
    // The name of the template matching the week (and holiday row where shown) into the combo.
    void ShowArmingTemplate(const ArmingWeek& week, QComboBox* combo);
    // The template pop-up over the week; an accepted edit goes into the blocks and the combo.
    void EditArmingWeek(const ArmingWeek& week, QComboBox* combo);

    // Tampering and Video Loss: the page's linkage boxes take the flags, its alarm-output table the
    // trigger bytes.
    void ShowAlarmLinkage(DetectionPage page, uint32_t flags, const uint8_t* trigger);
    // The flags the page's boxes give over those read; the table's checks go into the trigger bytes.
    uint32_t CollectAlarmLinkage(DetectionPage page, uint32_t read, uint8_t* trigger);
    // Block, then holiday block, then the log and "Save successful."; the first refusal is told and
    // ends the save.
    void SaveAlarmPage(const AlarmPageSave& save);

private:
    void SetDetectionControls(DetectionPage page, const DetectionReaction& reaction);
    DetectionFacts DetectionFactsOf(DetectionPage page, const QCheckBox* enableBox, uint32_t enableField) const;
    // The widget of the form with that object name; null when there is none.
    QWidget* FormWidget(const char* name) const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
    // The device-wide holiday switch as an alarm page last read it (shown in the schedule editors).
    bool m_bArmHolidaySwitch = false;
};

}  // namespace KestrelStreamConfig
