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
#include "StreamPreviewWnd.h"
#include "TableView.h"

#include <QSignalBlocker>

#include <memory>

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

// The schedule editor of an arming week as the alarm pages build it: at most four spans a day on
// an IP device.
std::unique_ptr<ScheduleWidget> ArmingEditor(const CScheduleConversion& conversion, bool holidaySwitch, int deviceType,
                                             QWidget* parent)
{
    auto editor = std::make_unique<ScheduleWidget>(conversion.EditorOptions(), holidaySwitch, parent, false);
    if (Abilities()->IsIPDevice(deviceType))
    {
        editor->SetMaxItemNum(SpansPerDayOf(true));
    }
    return editor;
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

DetectionFacts CStreamConfig::DetectionFactsOf(DetectionPage page, const QCheckBox* enableBox,
                                               uint32_t enableField) const
{
    const auto* alarmOutBox = qobject_cast<const QCheckBox*>(FormWidget(DetectionWidgetsOf(page).alarmOutBox));
    DetectionFacts facts;
    facts.ticked = enableBox->isChecked();
    facts.alarmOutTicked = alarmOutBox != nullptr && alarmOutBox->isChecked();
    facts.enableField = enableField;
    facts.matrixEncoder = Abilities()->IsMatrixEncDev(static_cast<unsigned short>(DeviceType()));
    if (!facts.ticked)
    {
        return facts;
    }
    try
    {
        const CHandle<CChannel> channel = m_hCurStream.IsEmpty() ? CHandle<CChannel>() : m_hCurStream->GetChannel();
        facts.devicePresent = !channel.IsEmpty() && !CSingleton<CDeviceMgr>::Instance()->FindDevice(channel).IsEmpty();
    }
    catch (const CHandleException&)
    {
        facts.devicePresent = false;
    }
    return facts;
}

void CStreamConfig::SetDetectionControls(DetectionPage page, const DetectionReaction& reaction)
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

void CStreamConfig::ShowDetectionControls(DetectionPage page, const QCheckBox* enableBox)
{
    DetectionFacts facts = DetectionFactsOf(page, enableBox, 1);
    facts.devicePresent = true;
    SetDetectionControls(page, DetectionReactionOf(facts));
}

void CStreamConfig::OnDetectionCheckChanged(DetectionPage page, const QCheckBox* enableBox, uint32_t enableField,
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
        const CScheduleConversion conversion(ScheduleKindOf(page), DeviceType());
        ShowOnlyItem(scheduleCombo,
                     ArmingEditor(conversion, m_bArmHolidaySwitch, DeviceType(), this)->GetTempTextByIndex(0));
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
    const bool holidayRow =
        week.holiday != nullptr &&
        conversion.HolidayRowShown(Abilities()->IsSupportHolidaySettings(type), m_bArmHolidaySwitch);
    const WeekSpans spans =
        conversion.ToWeek(week.block, week.size, holidayRow ? week.holiday : nullptr, sizeof(tagNET_KX_HOLIDAY_HANDLE));
    const auto editor = ArmingEditor(conversion, m_bArmHolidaySwitch, type, nullptr);
    ShowOnlyItem(combo,
                 editor->GetTempTextByIndex(TemplateNumberOf(editor->CompareRecordParameters(ToEditorWeek(spans)))));
}

void CStreamConfig::EditArmingWeek(const ArmingWeek& week, QComboBox* combo)
{
    m_bArmHolidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_nUserID);
    const int type = DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const CScheduleConversion conversion(ScheduleKindOf(week.page), type);
    const bool holidayRow =
        week.holiday != nullptr && conversion.HolidayRowShown(holidaySupported, m_bArmHolidaySwitch);
    const auto editor = ArmingEditor(conversion, m_bArmHolidaySwitch, type, this);
    editor->SetRecordParameters(ToEditorWeek(conversion.ToWeek(
        week.block, week.size, holidayRow ? week.holiday : nullptr, sizeof(tagNET_KX_HOLIDAY_HANDLE))));
    if (editor->exec() != QDialog::Accepted)
    {
        return;
    }
    const WeekSpans edited = FromEditorWeek(editor->GetRecordParameters());
    ShowOnlyItem(combo, editor->GetTempText());
    const bool holidayWritten = week.holiday != nullptr && conversion.HolidayWritten(holidaySupported, edited);
    conversion.FromWeek(edited, week.block, week.size, holidayWritten ? week.holiday : nullptr,
                        sizeof(tagNET_KX_HOLIDAY_HANDLE));
}

// ---- the Motion page ----

namespace {
constexpr int kMotionLogType = 605;
constexpr uint32_t kMotionHolidayRead = NET_KX_GET_MOTION_HOLIDAY_HANDLE;
constexpr uint32_t kMotionHolidayWrite = NET_KX_SET_MOTION_HOLIDAY_HANDLE;

template <typename T, typename ReadFn>
BlockState ReadInto(T& working, T& device, ReadFn read)
{
    working = {};
    const bool ok = read(&working) == 0;
    if (!ok)
    {
        working = {};
    }
    device = working;
    return ok ? BlockState::Read : BlockState::ReadFailed;
}
}  // namespace

void CStreamConfig::SetupMotionPage()
{
    connect(m_ui.m_pcheckBox_Motion, &QCheckBox::stateChanged, this, &CStreamConfig::OnMontionCheckStateChanged);
    connect(m_ui.m_pcheckBox_Motion_Alarmout, &QCheckBox::stateChanged, this, &CStreamConfig::SetMotionAlarmOutState);
    connect(m_ui.m_pcomboBox_MotionSchedule, &CScheduleComBoBox::ShowDialog, this, &CStreamConfig::OnShowMotionTemp);
    connect(m_ui.m_pbtnMotionSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveMotion);
}

void CStreamConfig::ResetMotion()
{
    m_struMotion = {};
    m_struMotionDevice = {};
    m_struMotionHoliday = {};
    m_struMotionHolidayDevice = {};
    m_motionState = BlockState::NotRead;
    m_motionHolidayState = BlockState::NotRead;
}

void CStreamConfig::GetStreamConfig_Motion()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    const int login = m_nUserID;
    const int channel = m_nChannelNo;
    m_motionState = ReadInto(m_struMotion, m_struMotionDevice, [&](NET_KX_MOTION_V30* block) {
        return CStreamCfgBusiness::GetMotionParameters(login, channel, block);
    });
    if (Abilities()->IsSupportHolidaySettings(DeviceType()))
    {
        m_motionHolidayState =
            ReadInto(m_struMotionHoliday, m_struMotionHolidayDevice, [&](tagNET_KX_HOLIDAY_HANDLE* block) {
                return CStreamCfgBusiness::GetMotionHolidayParameters(login, channel, kMotionHolidayRead, block);
            });
    }
}

bool CStreamConfig::MotionFtpOffered() const
{
    const SoftwareCapability& software = m_basicCapability.softwareCapability;
    return FtpBoxOffered(m_basicCapability.bPresent && software.bPresent, software.UploadFTP == 1,
                         Abilities()->IsSupportSnapshotLinkage(DeviceType()));
}

LinkageScope CStreamConfig::MotionLinkageScope() const
{
    LinkageScope scope;
    scope.monitorForcedOff = DeviceType() == kDeviceTypePcNvr;
    scope.ftpOffered = MotionFtpOffered();
    return scope;
}

void CStreamConfig::ShowStreamInfo_Motion()
{
    const int type = DeviceType();
    const bool holidays = Abilities()->IsSupportHolidaySettings(type);
    m_bArmHolidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_nUserID);
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_Motion);
        m_ui.m_pcheckBox_Motion->setChecked(m_struMotion.byEnableHandleMotion != 0);
    }
    ShowArmingTemplate(
        {DetectionPage::Motion, &m_struMotion, sizeof m_struMotion, holidays ? &m_struMotionHoliday : nullptr},
        m_ui.m_pcomboBox_MotionSchedule);
    const LinkageBoxes boxes = LinkageBoxesOf(m_struMotion.dwHandleType);
    m_ui.m_pcheckBox_Motion_Monitor->setVisible(type != kDeviceTypePcNvr);
    m_ui.m_pcheckBox_Motion_Monitor->setChecked(boxes.monitor);
    m_ui.m_pcheckBox_Motion_Audio->setChecked(boxes.audio);
    m_ui.m_pcheckBox_Motion_Upcenter->setChecked(boxes.center);
    m_ui.m_pcheckBox_Motion_Email->setChecked(boxes.email);
    m_ui.m_pcheckBox_Motion_Alarmout->setChecked(boxes.alarmOut);
    const bool ftp = MotionFtpOffered();
    m_ui.m_pPicToFtpMotionCheck->setVisible(ftp);
    if (ftp)
    {
        m_ui.m_pPicToFtpMotionCheck->setChecked(boxes.ftp);
    }
    FillCheckTable(m_ui.m_ptableWidget_Motion_Alarmout,
                   AlarmOutputRows(m_struMotion.byRelAlarmOut, sizeof m_struMotion.byRelAlarmOut));
    const RecordChannelSource channels{m_struDeviceCfgV40.byChanNum, &m_struIPParaCfgV40, tr("Camera"),
                                       tr("IP Camera")};
    FillCheckTable(m_ui.m_ptableWidget_Motion_Record,
                   RecordChannelRowsOf(channels, m_struMotion.byRelRecordChan, sizeof m_struMotion.byRelRecordChan));
    ShowDetectionControls(DetectionPage::Motion, m_ui.m_pcheckBox_Motion);
}

bool CStreamConfig::SavePageMotion()
{
    m_struMotion.byEnableHandleMotion = m_ui.m_pcheckBox_Motion->isChecked() ? 1 : 0;
    // The slider and the pane's cells hold this page's values only while it is the current page.
    if (m_nCurPage == PageMotion)
    {
        m_struMotion.byMotionSensitive = MotionSensitivityToDevice(m_ui.m_pSlider_Sensitivity->value());
        if (m_pPreviewWnd != nullptr && m_pPreviewWnd->IsPreviewing())
        {
            QVector<bool> cells;
            m_pPreviewWnd->GetMotionCellInfo(cells);
            StoreMotionCells(cells, m_nMotionGridRows, m_nMotionGridCols, m_struMotion);
        }
    }
    LinkageBoxes boxes;
    boxes.monitor = m_ui.m_pcheckBox_Motion_Monitor->isChecked();
    boxes.audio = m_ui.m_pcheckBox_Motion_Audio->isChecked();
    boxes.center = m_ui.m_pcheckBox_Motion_Upcenter->isChecked();
    boxes.alarmOut = m_ui.m_pcheckBox_Motion_Alarmout->isChecked();
    boxes.email = m_ui.m_pcheckBox_Motion_Email->isChecked();
    boxes.ftp = m_ui.m_pPicToFtpMotionCheck->isChecked();
    m_struMotion.dwHandleType = CollectLinkageFlags(m_struMotion.dwHandleType, boxes, MotionLinkageScope());
    StoreRowChecks(CollectCheckTable(m_ui.m_ptableWidget_Motion_Alarmout), m_struMotion.byRelAlarmOut,
                   sizeof m_struMotion.byRelAlarmOut);
    StoreRowChecks(CollectCheckTable(m_ui.m_ptableWidget_Motion_Record), m_struMotion.byRelRecordChan,
                   sizeof m_struMotion.byRelRecordChan);
    return true;
}

bool CStreamConfig::IsMotionPageChanged()
{
    SavePageMotion();
    bool changed =
        MayWriteBlock(m_motionState) && BlocksDiffer(&m_struMotion, &m_struMotionDevice, sizeof m_struMotion);
    if (Abilities()->IsSupportHolidaySettings(DeviceType()) && MayWriteBlock(m_motionHolidayState))
    {
        changed = changed || BlocksDiffer(&m_struMotionHoliday, &m_struMotionHolidayDevice, sizeof m_struMotionHoliday);
    }
    return changed;
}

void CStreamConfig::RestoreMotionPage()
{
    m_struMotion = m_struMotionDevice;
    m_struMotionHoliday = m_struMotionHolidayDevice;
    ShowStreamInfo_Motion();
}

bool CStreamConfig::SaveMotionBlocks()
{
    // A block whose read failed holds zeros: writing it would wipe the camera's settings.
    if (!MayWriteBlock(m_motionState))
    {
        return false;
    }
    NET_KX_MOTION_V30 motion = m_struMotion;
    if (CStreamCfgBusiness::SetMotionParameters(m_nUserID, m_nChannelNo, &motion) != 0)
    {
        return false;
    }
    const bool holiday = Abilities()->IsSupportHolidaySettings(DeviceType()) && MayWriteBlock(m_motionHolidayState);
    if (holiday)
    {
        tagNET_KX_HOLIDAY_HANDLE block = m_struMotionHoliday;
        if (CStreamCfgBusiness::SetMotionHolidayParameters(m_nUserID, m_nChannelNo, kMotionHolidayWrite, &block) != 0)
        {
            // The page stays changed until both blocks are on the camera.
            return false;
        }
        m_struMotionHolidayDevice = m_struMotionHoliday;
    }
    m_struMotionDevice = m_struMotion;
    return true;
}

void CStreamConfig::OnBtnSaveMotion()
{
    if (!CanSaveCurrent())
    {
        return;
    }
    SavePageMotion();
    const QString title = tr("Motion Detection configuration");
    if (!SaveMotionBlocks())
    {
        Notify(title + QLatin1Char(' ') + tr("Save failed!"));
        return;
    }
    SaveStreamConfigOperLog(m_hCurStream, static_cast<enum tagOperationLog::LogType>(kMotionLogType), title);
    ReportSave(true, tr("Save successful."), title, QString());
}

void CStreamConfig::OnMontionCheckStateChanged()
{
    OnDetectionCheckChanged(DetectionPage::Motion, m_ui.m_pcheckBox_Motion, m_struMotion.byEnableHandleMotion,
                            m_struMotion.struAlarmTime, m_ui.m_pcomboBox_MotionSchedule);
}

void CStreamConfig::SetMotionAlarmOutState()
{
    FollowAlarmOutBox(m_ui.m_pcheckBox_Motion_Alarmout, m_ui.m_ptableWidget_Motion_Alarmout);
}

void CStreamConfig::OnShowMotionTemp()
{
    const bool holidays = Abilities()->IsSupportHolidaySettings(DeviceType());
    EditArmingWeek(
        {DetectionPage::Motion, &m_struMotion, sizeof m_struMotion, holidays ? &m_struMotionHoliday : nullptr},
        m_ui.m_pcomboBox_MotionSchedule);
}
