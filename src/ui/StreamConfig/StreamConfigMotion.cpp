// The Motion page: detection grid, sensitivity, arming schedule and linkage; and what the three
// alarm pages share (alarm-output tables, the detection boxes, the arming-week templates).
#include "StreamConfig.h"

#include "Channel.h"
#include "Device.h"
#include "DeviceAbilityMgr.h"
#include "DeviceMgr.h"
#include "ScheduleConversion.h"
#include "ScheduleFrame.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}

ScheduleKind ScheduleKindOf(DetectionPage page)
{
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

ScheduleWeek ToEditorWeek(const WeekSpans& spans)
{
    ScheduleWeek week;
    for (auto it = spans.constBegin(); it != spans.constEnd(); ++it)
    {
        std::vector<ScheduleData>& day = week[it.key()];
        for (const WeekSpan& span : it.value())
        {
            day.push_back({span.start, span.end, span.type});
        }
    }
    return week;
}

WeekSpans FromEditorWeek(const ScheduleWeek& week)
{
    WeekSpans spans;
    for (auto it = week.constBegin(); it != week.constEnd(); ++it)
    {
        std::vector<WeekSpan>& day = spans[it.key()];
        for (const ScheduleData& data : it.value())
        {
            day.push_back({data.start, data.end, data.type});
        }
    }
    return spans;
}

void ShowOnlyItem(QComboBox* combo, const QString& name)
{
    combo->clear();
    combo->addItem(name);
    combo->setToolTip(name);
}
}  // namespace

// ---- shared by the alarm pages ----

void CStreamConfig::FillCheckTable(CTableView* table, const std::vector<CheckRow>& rows)
{
    table->Clear();
    for (const CheckRow& row : rows)
    {
        const int line = table->AddBottomLevelItem();
        if (line < 0)
        {
            return;
        }
        table->SetText(line, 0, row.text);
        table->SetCheckState(line, 0, row.checked);
        table->SetUserDefineData(line, 0, row.index, Qt::UserRole);
    }
}

std::vector<CheckRow> CStreamConfig::CollectCheckTable(const CTableView* table)
{
    std::vector<CheckRow> rows;
    for (int line = 0; line < table->GetRowCount(); ++line)
    {
        CheckRow row;
        row.text = table->GetText(line, 0);
        row.index = table->GetUserDefineData(line, 0, Qt::UserRole).toInt();
        row.checked = table->GetUserDefineData(line, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        rows.push_back(row);
    }
    return rows;
}

std::vector<CheckRow> CStreamConfig::AlarmOutputRows(const uint8_t* trigger, size_t count) const
{
    AlarmOutputSource source;
    source.analog = m_struAlarmOutCfg;
    source.ip = &m_struIPAlarmOutCfg;
    source.ipConfig = &m_struIPParaCfgV40;
    source.pcNvr = DeviceType() == kDeviceTypePcNvr;
    return AlarmOutputRowsOf(source, trigger, count);
}

void CStreamConfig::FollowAlarmOutBox(const QCheckBox* box, QWidget* list)
{
    list->setEnabled(box->isChecked());
}

QWidget* CStreamConfig::FormWidget(const char* name) const
{
    return findChild<QWidget*>(QLatin1String(name));
}

void CStreamConfig::OnDetectionCheckChanged(DetectionPage page, const QCheckBox* enableBox, uint32_t enableField,
                                            NET_KX_SCHEDTIME_ARM (&week)[7][8], QComboBox* scheduleCombo)
{
    const DetectionWidgets& widgets = DetectionWidgetsOf(page);
    const auto* alarmOutBox = qobject_cast<const QCheckBox*>(FormWidget(widgets.alarmOutBox));
    DetectionFacts facts;
    facts.ticked = enableBox->isChecked();
    facts.alarmOutTicked = alarmOutBox != nullptr && alarmOutBox->isChecked();
    facts.enableField = enableField;
    if (facts.ticked)
    {
        try
        {
            const CHandle<CChannel> channel = m_hCurStream.IsEmpty() ? CHandle<CChannel>() : m_hCurStream->GetChannel();
            facts.devicePresent =
                !channel.IsEmpty() && !CSingleton<CDeviceMgr>::Instance()->FindDevice(channel).IsEmpty();
        }
        catch (const CHandleException&)
        {
            facts.devicePresent = false;
        }
        facts.matrixEncoder = Abilities()->IsMatrixEncDev(static_cast<unsigned short>(DeviceType()));
    }
    const DetectionReaction reaction = DetectionReactionOf(facts);
    if (reaction.changesNothing)
    {
        return;
    }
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
    if (reaction.armAllDay)
    {
        const CScheduleConversion conversion(ScheduleKindOf(page), DeviceType());
        ScheduleWidget editor(conversion.EditorOptions(), m_bArmHolidaySwitch, this, false);
        if (Abilities()->IsIPDevice(DeviceType()))
        {
            editor.SetMaxItemNum(SpansPerDayOf(true));
        }
        ShowOnlyItem(scheduleCombo, editor.GetTempTextByIndex(0));
        SetAllDayArming(week);
    }
    if (reaction.redraw)
    {
        InitDrawFunctionAndControl(m_nCurPage);
    }
}

void CStreamConfig::ShowArmingTemplate(const ArmingWeek& week, QComboBox* combo)
{
    const int type = DeviceType();
    const CScheduleConversion conversion(ScheduleKindOf(week.page), type);
    const bool holidayRow = week.holiday != nullptr &&
                            conversion.HolidayRowShown(Abilities()->IsSupportHolidaySettings(type), m_bArmHolidaySwitch);
    const WeekSpans spans = conversion.ToWeek(week.block, week.size, holidayRow ? week.holiday : nullptr,
                                              sizeof(tagNET_KX_HOLIDAY_HANDLE));
    ScheduleWidget editor(conversion.EditorOptions(), m_bArmHolidaySwitch, nullptr, false);
    if (Abilities()->IsIPDevice(type))
    {
        editor.SetMaxItemNum(SpansPerDayOf(true));
    }
    ShowOnlyItem(combo, editor.GetTempTextByIndex(TemplateNumberOf(editor.CompareRecordParameters(ToEditorWeek(spans)))));
}

void CStreamConfig::EditArmingWeek(const ArmingWeek& week, QComboBox* combo)
{
    const int type = DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const CScheduleConversion conversion(ScheduleKindOf(week.page), type);
    const bool holidayRow = week.holiday != nullptr && conversion.HolidayRowShown(holidaySupported, m_bArmHolidaySwitch);
    ScheduleWidget editor(conversion.EditorOptions(), m_bArmHolidaySwitch, this, false);
    if (Abilities()->IsIPDevice(type))
    {
        editor.SetMaxItemNum(SpansPerDayOf(true));
    }
    editor.SetRecordParameters(ToEditorWeek(conversion.ToWeek(week.block, week.size, holidayRow ? week.holiday : nullptr,
                                                              sizeof(tagNET_KX_HOLIDAY_HANDLE))));
    if (editor.exec() != QDialog::Accepted)
    {
        return;
    }
    const WeekSpans edited = FromEditorWeek(editor.GetRecordParameters());
    ShowOnlyItem(combo, editor.GetTempText());
    const bool holidayWritten = week.holiday != nullptr && conversion.HolidayWritten(holidaySupported, edited);
    conversion.FromWeek(edited, week.block, week.size, holidayWritten ? week.holiday : nullptr,
                        sizeof(tagNET_KX_HOLIDAY_HANDLE));
}

// ---- the Motion page ----

void CStreamConfig::SetupMotionPage() {}
void CStreamConfig::ResetMotion() {}
void CStreamConfig::GetStreamConfig_Motion() {}
void CStreamConfig::ShowStreamInfo_Motion() {}
bool CStreamConfig::SavePageMotion()
{
    return true;
}
bool CStreamConfig::IsMotionPageChanged()
{
    return false;
}
void CStreamConfig::RestoreMotionPage() {}
bool CStreamConfig::SaveMotionBlocks()
{
    return false;
}
LinkageScope CStreamConfig::MotionLinkageScope() const
{
    return {};
}
bool CStreamConfig::MotionFtpOffered() const
{
    return false;
}
void CStreamConfig::OnBtnSaveMotion() {}
void CStreamConfig::OnMontionCheckStateChanged() {}
void CStreamConfig::SetMotionAlarmOutState() {}
void CStreamConfig::OnShowMotionTemp() {}
