// What the alarm pages share: for Motion, Tampering and Video Loss the alarm-output tables, the
// detection boxes and the arming-week templates; for Tampering and Video Loss their linkage boxes
// and their save.
#include "StreamConfigAlarmShared.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>

#include <memory>

#include "Channel.h"
#include "Device.h"
#include "DeviceAbilityMgr.h"
#include "DeviceMgr.h"
#include "PathComboBox.h"
#include "ScheduleConversion.h"
#include "ScheduleEditorWeek.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigAlarmPages.h"
#include "StreamConfigAlarmPagesRules.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
// The linkage controls of one page.
struct LinkageWidgets
{
    // Member order matters: LinkageWidgetsOf fills this struct by position, and five of the six
    // members have the same type, so swapping two of them would compile and silently tie a box to
    // the wrong flag.
    QCheckBox* monitor = nullptr;
    QCheckBox* audio = nullptr;
    QCheckBox* center = nullptr;
    QCheckBox* alarmOut = nullptr;
    QCheckBox* email = nullptr;
    CTableView* outputs = nullptr;
};

// Maps a page to its controls so that showing and collecting share one code path. Only VideoLoss
// is tested; any other page, Motion included, gets the Cover widgets.
LinkageWidgets LinkageWidgetsOf(KestrelUiForMac::Ui_CStreamConfigClass& ui, DetectionPage page)
{
    if (page == DetectionPage::VideoLoss)
    {
        return {ui.m_pcheckBox_VideoLoss_Monitor,  ui.m_pcheckBox_VideoLoss_Audio,
                ui.m_pcheckBox_VideoLoss_Upcenter, ui.m_pcheckBox_VideoLoss_Alarmout,
                ui.m_pcheckBox_VideoLoss_Email,    ui.m_ptableWidget_VideoLoss_Alarmout};
    }
    return {ui.m_pcheckBox_Cover_Monitor,  ui.m_pcheckBox_Cover_Audio, ui.m_pcheckBox_Cover_Upcenter,
            ui.m_pcheckBox_Cover_Alarmout, ui.m_pcheckBox_Cover_Email, ui.m_ptableWidget_Cover_Alarmout};
}

CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}

ScheduleKind ScheduleKindOf(DetectionPage page)
{
    // There is no default case, so a compiler can warn when a new page is added. Motion leaves the
    // switch and shares the final return, which also gives the function a result for a value
    // outside the enum.
    switch (page)
    {
        case DetectionPage::Tampering:
            return ScheduleKind::Tampering;
        case DetectionPage::VideoLoss:
            return ScheduleKind::VideoLoss;
        case DetectionPage::Motion:
            break;
    }
    return ScheduleKind::Motion;
}

// Leaves the combo with exactly one entry, which Qt makes current because the list was empty
// before. The combo therefore displays a template name rather than offering a choice, and the
// tooltip repeats the name in case it is cut off.
void ShowOnlyItem(QComboBox* combo, const QString& name)
{
    combo->clear();
    combo->addItem(name);
    combo->setToolTip(name);
}

// The schedule editor of an arming week as the alarm pages build it: at most four spans a day on
// an IP device.
std::unique_ptr<ScheduleWidget> ArmingEditor(const CScheduleConversion& conversion, bool holidaySwitch, int deviceType,
                                             QWidget* parent)
{
    auto editor = std::make_unique<ScheduleWidget>(conversion.EditorOptions(), holidaySwitch, parent, false);
    // Other devices keep the limit the widget starts with.
    if (Abilities()->IsIPDevice(deviceType))
    {
        editor->SetMaxItemNum(SpansPerDayOf(true));
    }
    return editor;
}
}  // namespace

// Works directly on the caller's view, so this object must not be used after that view is gone.
CAlarmPagesShared::CAlarmPagesShared(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui)
    : m_view(view), m_ui(ui)
{
}

// ---- what both pages share ----

void CAlarmPagesShared::ShowAlarmLinkage(DetectionPage page, uint32_t flags, const uint8_t* trigger)
{
    const LinkageWidgets widgets = LinkageWidgetsOf(m_ui, page);
    const LinkageBoxes boxes = LinkageBoxesOf(flags);
    // On a PC NVR the monitor box is hidden, yet its tick is still set from the flags below.
    widgets.monitor->setVisible(m_view.DeviceType() != kDeviceTypePcNvr);
    widgets.monitor->setChecked(boxes.monitor);
    widgets.audio->setChecked(boxes.audio);
    widgets.center->setChecked(boxes.center);
    widgets.email->setChecked(boxes.email);
    widgets.alarmOut->setChecked(boxes.alarmOut);
    FillCheckTable(widgets.outputs, AlarmOutputRows(trigger, NET_KX_MAX_TRIGGER_OUT));
    // Called directly because setChecked emits no signal when the state stays the same, so the
    // table could otherwise keep the enabled state of the previously shown channel.
    FollowAlarmOutBox(widgets.alarmOut, widgets.outputs);
}

// The counterpart of ShowAlarmLinkage. The output ticks go straight into trigger, while the flag
// word is only returned, so the caller has to store it. The flags read earlier are passed along
// with the page's scope, which also depends on the device type.
uint32_t CAlarmPagesShared::CollectAlarmLinkage(DetectionPage page, uint32_t read, uint8_t* trigger)
{
    const LinkageWidgets widgets = LinkageWidgetsOf(m_ui, page);
    LinkageBoxes boxes;
    boxes.monitor = widgets.monitor->isChecked();
    boxes.audio = widgets.audio->isChecked();
    boxes.center = widgets.center->isChecked();
    boxes.alarmOut = widgets.alarmOut->isChecked();
    boxes.email = widgets.email->isChecked();
    StoreRowChecks(CollectCheckTable(widgets.outputs), trigger, NET_KX_MAX_TRIGGER_OUT);
    return CollectLinkageFlags(read, boxes, AlarmPageLinkageScope(page, m_view.DeviceType()));
}

// Runs the save in a fixed order: checks, page block, holiday block, log entry, success message.
// Each failing step returns at once, so the log entry and the success message are reached only
// when every write that was attempted has succeeded.
void CAlarmPagesShared::SaveAlarmPage(const AlarmPageSave& save)
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    // Nothing is sent for a block that may not be written; the user gets the read-failure text
    // instead of a save error.
    if (!MayWriteBlock(save.block))
    {
        m_view.Notify(CStreamConfig::ReadFailedText());
        return;
    }
    // Built once up front because both write steps report the same text.
    const QString failed = save.title + QLatin1Char(' ') + tr("Save failed!");
    if (!save.writeBlock())
    {
        m_view.Notify(failed);
        return;
    }
    AlarmPageBlocks blocks;
    blocks.block = save.block;
    blocks.holiday = save.holiday;
    blocks.holidaySupported = HolidaysKept(m_view.DeviceType());
    if (HolidayWritable(blocks))
    {
        // Zero means success here. The working copy replaces the device copy only afterwards, so
        // after a failed write the device copy still holds the earlier values.
        if (CStreamCfgBusiness::SetMotionHolidayParameters(m_view.m_nUserID, m_view.m_nChannelNo, save.holidayCommand,
                                                           save.holidayWorking) != 0)
        {
            m_view.Notify(failed);
            return;
        }
        *save.holidayDevice = *save.holidayWorking;
    }
    CStreamConfig::SaveStreamConfigOperLog(m_view.m_hCurStream,
                                           static_cast<enum tagOperationLog::LogType>(save.logType), save.title);
    m_view.ReportSave(true, tr("Save successful."), save.title, QString());
}

// ---- shared by the three alarm pages ----

void CAlarmPagesShared::FillCheckTable(CTableView* table, const std::vector<CheckRow>& rows)
{
    table->Clear();
    for (const CheckRow& row : rows)
    {
        const int line = table->AddBottomLevelItem();
        // A negative line means the row could not be added; filling stops there and the rows
        // already added stay.
        if (line < 0)
        {
            return;
        }
        table->SetText(line, 0, row.text);
        table->SetCheckState(line, 0, row.checked);
        // The output's index travels with the row as user data, so CollectCheckTable can recover
        // it without relying on the line number or parsing the text.
        table->SetUserDefineData(line, 0, row.index, Qt::UserRole);
    }
}

std::vector<CheckRow> CAlarmPagesShared::CollectCheckTable(const CTableView* table)
{
    std::vector<CheckRow> rows;
    for (int line = 0; line < table->GetRowCount(); ++line)
    {
        CheckRow row;
        row.text = table->GetText(line, 0);
        row.index = table->GetUserDefineData(line, 0, Qt::UserRole).toInt();
        // Only a full tick counts. A partly checked or missing state compares unequal to
        // Qt::Checked and is collected as unticked.
        row.checked = table->GetUserDefineData(line, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        rows.push_back(row);
    }
    return rows;
}

// The source holds addresses of the view's own configuration members, so it is built afresh for
// each call and not kept; the returned rows stand on their own.
std::vector<CheckRow> CAlarmPagesShared::AlarmOutputRows(const uint8_t* trigger, size_t count) const
{
    AlarmOutputSource source;
    source.analog = m_view.m_struAlarmOutCfg;
    source.ip = &m_view.m_struIPAlarmOutCfg;
    source.ipConfig = &m_view.m_struIPParaCfgV40;
    source.pcNvr = m_view.DeviceType() == kDeviceTypePcNvr;
    return AlarmOutputRowsOf(source, trigger, count);
}

void CAlarmPagesShared::FollowAlarmOutBox(const QCheckBox* box, QWidget* list)
{
    list->setEnabled(box->isChecked());
}

// Looks a control up by object name among all descendants of the view. The result is null when no
// widget has that name, so callers test it before use; renaming a widget in the form breaks the
// link without a compile error.
QWidget* CAlarmPagesShared::FormWidget(const char* name) const
{
    return m_view.findChild<QWidget*>(QLatin1String(name));
}

DetectionFacts CAlarmPagesShared::DetectionFactsOf(DetectionPage page, const QCheckBox* enableBox,
                                                   uint32_t enableField) const
{
    // qobject_cast accepts null and also returns null for a widget of another class, so a missing
    // alarm-output box simply counts as unticked.
    const auto* alarmOutBox = qobject_cast<const QCheckBox*>(FormWidget(DetectionWidgetsOf(page).alarmOutBox));
    DetectionFacts facts;
    facts.ticked = enableBox->isChecked();
    facts.alarmOutTicked = alarmOutBox != nullptr && alarmOutBox->isChecked();
    facts.enableField = enableField;
    facts.matrixEncoder = Abilities()->IsMatrixEncDev(static_cast<unsigned short>(m_view.DeviceType()));
    // The device lookup matters only for a ticked box; an unticked one returns with devicePresent
    // at its initial value.
    if (!facts.ticked)
    {
        return facts;
    }
    try
    {
        const CHandle<CChannel> channel =
            m_view.m_hCurStream.IsEmpty() ? CHandle<CChannel>() : m_view.m_hCurStream->GetChannel();
        facts.devicePresent = !channel.IsEmpty() && !CSingleton<CDeviceMgr>::Instance()->FindDevice(channel).IsEmpty();
    }
    catch (const CHandleException&)
    {
        // A handle that throws during the lookup is treated as an absent device, so the exception
        // does not escape into the caller.
        facts.devicePresent = false;
    }
    return facts;
}

void CAlarmPagesShared::SetDetectionControls(DetectionPage page, const DetectionReaction& reaction)
{
    const DetectionWidgets& widgets = DetectionWidgetsOf(page);
    for (const char* name : widgets.alwaysEnabled)
    {
        if (QWidget* widget = FormWidget(name))
        {
            widget->setEnabled(reaction.alwaysEnabled);
        }
    }
    for (const char* name : widgets.matrixLimited)
    {
        if (QWidget* widget = FormWidget(name))
        {
            widget->setEnabled(reaction.matrixLimitedEnabled);
        }
    }
    if (QWidget* list = FormWidget(widgets.alarmOutList))
    {
        list->setEnabled(reaction.alarmListEnabled);
    }
}

// Sets the controls for display only. The enable field is passed as 1 and the device is declared
// present, so neither the stored value nor the lookup result affects the outcome, and the arming
// and redraw parts of the reaction are not acted on.
void CAlarmPagesShared::ShowDetectionControls(DetectionPage page, const QCheckBox* enableBox)
{
    DetectionFacts facts = DetectionFactsOf(page, enableBox, 1);
    facts.devicePresent = true;
    SetDetectionControls(page, DetectionReactionOf(facts));
}

// Handles a change of the enable box. The week is taken as a reference to a 7 by 8 array, so the
// compiler rejects an array of any other size.
void CAlarmPagesShared::OnDetectionCheckChanged(DetectionPage page, const QCheckBox* enableBox, uint32_t enableField,
                                                NET_KX_SCHEDTIME_ARM (&week)[7][8], QComboBox* scheduleCombo)
{
    const DetectionReaction reaction = DetectionReactionOf(DetectionFactsOf(page, enableBox, enableField));
    if (reaction.changesNothing)
    {
        return;
    }
    SetDetectionControls(page, reaction);
    if (reaction.armAllDay)
    {
        const CScheduleConversion conversion(ScheduleKindOf(page), m_view.DeviceType());
        // The temporary editor serves only to supply the name of template 0. It lives until the
        // end of this statement, and its destruction also detaches it from the parent view.
        ShowOnlyItem(
            scheduleCombo,
            ArmingEditor(conversion, m_bArmHolidaySwitch, m_view.DeviceType(), &m_view)->GetTempTextByIndex(0));
        SetAllDayArming(week);
    }
    if (reaction.redraw)
    {
        m_view.InitDrawFunctionAndControl(m_view.m_nCurPage);
    }
}

// Caches the device's holiday switch. ShowArmingTemplate and OnDetectionCheckChanged use the
// cached value as it stands, so call this first when the user or device changes; EditArmingWeek
// refreshes it itself.
void CAlarmPagesShared::ReadHolidaySwitch()
{
    m_bArmHolidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_view.m_nUserID);
}

// Finds the name to show by loading nothing into the page: the stored week is converted to spans,
// an editor that is never opened compares them with its templates, and the matching number is
// turned into text.
void CAlarmPagesShared::ShowArmingTemplate(const ArmingWeek& week, QComboBox* combo)
{
    const int type = m_view.DeviceType();
    const CScheduleConversion conversion(ScheduleKindOf(week.page), type);
    // The null test comes first because a page may have no holiday block. Without a holiday row,
    // null is passed on even if the block exists.
    const bool holidayRow =
        week.holiday != nullptr &&
        conversion.HolidayRowShown(Abilities()->IsSupportHolidaySettings(type), m_bArmHolidaySwitch);
    const WeekSpans spans =
        conversion.ToWeek(week.block, week.size, holidayRow ? week.holiday : nullptr, sizeof(tagNET_KX_HOLIDAY_HANDLE));
    const auto editor = ArmingEditor(conversion, m_bArmHolidaySwitch, type, nullptr);
    ShowOnlyItem(combo,
                 editor->GetTempTextByIndex(TemplateNumberOf(editor->CompareRecordParameters(ToEditorWeek(spans)))));
}

void CAlarmPagesShared::EditArmingWeek(const ArmingWeek& week, QComboBox* combo)
{
    // Must precede building the editor, which receives the switch in its constructor.
    ReadHolidaySwitch();
    const int type = m_view.DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const CScheduleConversion conversion(ScheduleKindOf(week.page), type);
    const bool holidayRow =
        week.holiday != nullptr && conversion.HolidayRowShown(holidaySupported, m_bArmHolidaySwitch);
    const auto editor = ArmingEditor(conversion, m_bArmHolidaySwitch, type, &m_view);
    editor->SetRecordParameters(ToEditorWeek(conversion.ToWeek(
        week.block, week.size, holidayRow ? week.holiday : nullptr, sizeof(tagNET_KX_HOLIDAY_HANDLE))));
    // Cancelling leaves both the week's buffers and the combo as they were.
    if (editor->exec() != QDialog::Accepted)
    {
        return;
    }
    const WeekSpans edited = FromEditorWeek(editor->GetRecordParameters());
    ShowOnlyItem(combo, editor->GetTempText());
    // Decided from the edited spans, not from whether the row was shown, so this can differ from
    // holidayRow above. When false, null is passed and the holiday block is not handed over for
    // writing.
    const bool holidayWritten = week.holiday != nullptr && conversion.HolidayWritten(holidaySupported, edited);
    // Writes the result back into the caller's buffers; sending them to the device is left to a
    // separate save.
    conversion.FromWeek(edited, week.block, week.size, holidayWritten ? week.holiday : nullptr,
                        sizeof(tagNET_KX_HOLIDAY_HANDLE));
}
