// The Schedule page: the recording and picture capture schedules and their advanced dialogs.
#include "StreamConfigSchedulePage.h"

#include <QLabel>

#include <cstring>

#include "AdvancedRecordCfg.h"
#include "AdvancedSnapshotCfg.h"
#include "CapabilityApp.h"
#include "Channel.h"
#include "DeviceAbilityMgr.h"
#include "DeviceCfgBusiness.h"
#include "PathComboBox.h"
#include "ScheduleConversion.h"
#include "ScheduleEditorWeek.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kRecordLogType = 601;
constexpr int kNoAdvancedDeviceType = 200;

CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}

bool HasRecordRight()
{
    return CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(kRecordRight, CUser::s_uNoneParam);
}

// An editor as the page builds it for one schedule.
struct EditorSetup
{
    const CScheduleConversion& conversion;
    bool holidayRow = false;
    bool alarmAbility = false;
    bool ipDevice = false;
};

void Prepare(ScheduleWidget& editor, const EditorSetup& setup)
{
    if (setup.conversion.PcNvrMode())
    {
        editor.SetPCNVRMode();
    }
    if (setup.ipDevice)
    {
        editor.SetMaxItemNum(SpansPerDayOf(true));
    }
}

// The name of the stored template equal to the week (the last name when none is).
QString MatchingTemplate(const EditorSetup& setup, const WeekSpans& week)
{
    ScheduleWidget editor(setup.conversion.EditorOptions(), setup.holidayRow, nullptr, setup.alarmAbility);
    Prepare(editor, setup);
    return editor.GetTempTextByIndex(TemplateNumberOf(editor.CompareRecordParameters(ToEditorWeek(week))));
}

struct EditorResult
{
    bool accepted = false;
    WeekSpans week;
    QString templateText;
};

EditorResult RunEditor(QWidget* parent, const EditorSetup& setup, const WeekSpans& week)
{
    ScheduleWidget editor(setup.conversion.EditorOptions(), setup.holidayRow, parent, setup.alarmAbility);
    Prepare(editor, setup);
    editor.SetRecordParameters(ToEditorWeek(week));
    EditorResult result;
    if (editor.exec() != QDialog::Accepted)
    {
        return result;
    }
    result.accepted = true;
    result.week = FromEditorWeek(editor.GetRecordParameters());
    result.templateText = editor.GetTempText();
    return result;
}

void ShowTemplateName(QComboBox* box, const QString& name)
{
    box->clear();
    box->addItem(name);
    box->setToolTip(name);
}
}  // namespace

namespace KestrelStreamConfig {

CSchedulePage::CSchedulePage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui) : m_view(view), m_ui(ui)
{
}

int CSchedulePage::DeviceType() const
{
    return m_view.DeviceType();
}

void CSchedulePage::Setup()
{
    m_ui.label_NVRName->setTextFormat(Qt::PlainText);
    QObject::connect(m_ui.m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, &m_view,
                     &CStreamConfig::OnShowRecordTemp);
    QObject::connect(m_ui.m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, &m_view,
                     &CStreamConfig::OnShowSnapshotTemp);
    QObject::connect(m_ui.m_pcheckBox_DVR, &QCheckBox::stateChanged, &m_view, &CStreamConfig::SetRecordState);
    QObject::connect(m_ui.m_pChkBoxSnapshot, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::OnSlotEnableSnapshotTemp);
    QObject::connect(m_ui.m_pBtnAdvanced, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnAdvRecordCfgClick);
    QObject::connect(m_ui.m_pShapshotAdvBtn, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnAdvSnapshotCfgClick);
    QObject::connect(m_ui.m_pbtnScheduleSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveSchedule);
}

void CSchedulePage::Reset()
{
    m_schedule.Reset();
    m_jpegCaptureAbility = JpegCaptureAbility();
    m_channelInputAbility = ChannelInputAbility();
    m_bHolidayEnabled = false;
}

CaptureFacts CSchedulePage::ScheduleCaptureFacts() const
{
    const TimingCap& timing = m_jpegCaptureAbility.timingCap;
    CaptureFacts facts;
    facts.schedCapture = m_jpegCaptureAbility.bSchedCapture;
    facts.timingResolutions = !timing.ResolutionList.empty();
    facts.timingInterval = timing.interval.bPresent;
    facts.timingSchedule = timing.bRecorderDuration || timing.bDayCapture || timing.bTimeSlot || timing.bHolidayDay ||
                           timing.bHolidayTimeSlot;
    facts.snapshotSchedType = Abilities()->IsSupportSnapshotSched(DeviceType());
    return facts;
}

ScheduleSupport CSchedulePage::ScheduleSupportOf() const
{
    const CaptureFacts facts = ScheduleCaptureFacts();
    const std::vector<ChannelEntryOfVCI>& channels = m_view.m_audioVideoCompressInfo.videoCompressInfo.ChannelList;
    ScheduleSupport support;
    support.videoCabac = !channels.empty() && channels.front().mainChannel.bVideoCabac;
    support.holidaySettings = Abilities()->IsSupportHolidaySettings(DeviceType());
    support.captureCfg = IsSupportSnapshotConfig(facts);
    support.captureSched = IsSupportSnapshotSched(facts);
    return support;
}

void CSchedulePage::Read()
{
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    const int login = m_view.m_nUserID;
    const int channel = m_view.m_nChannelNo;
    m_jpegCaptureAbility = JpegCaptureAbility();
    m_channelInputAbility = ChannelInputAbility();
    CCapabilityApp::GetJpegCaptureAbility(m_jpegCaptureAbility, m_nJpegCaptureAbilityError, login, channel,
                                          std::string());
    CCapabilityApp::GetChannelInputAbility(m_channelInputAbility, m_nChannelInputAbilityError, login, channel,
                                           std::string());
    m_schedule.Read(login, channel, ScheduleSupportOf());
}

void CSchedulePage::SetSnapshotCfgVisiable()
{
    const ScheduleSupport support = ScheduleSupportOf();
    const SnapshotVisibility shown = SnapshotVisibilityOf(support.captureSched, support.captureCfg);
    m_ui.m_pChkBoxSnapshot->setVisible(shown.checkBox);
    m_ui.m_pSnapshotScheLabel->setVisible(shown.scheduleLabel);
    m_ui.m_pSnapshotScheCmb->setVisible(shown.scheduleCombo);
    m_ui.m_pSnapshotFrame->setVisible(shown.frame);
    m_ui.m_pSnapshotLabel->setVisible(shown.plainLabel);
    m_ui.m_pShapshotAdvBtn->setVisible(shown.advancedButton);
}

void CSchedulePage::Show()
{
    SetSnapshotCfgVisiable();
    m_ui.m_pBtnAdvanced->setVisible(DeviceType() != kNoAdvancedDeviceType);
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_DVR);
        m_ui.m_pcheckBox_DVR->setChecked(m_schedule.record.recordEnabled != 0);
    }
    const ScheduleControls record = ScheduleControlsOf(m_ui.m_pcheckBox_DVR->isChecked(), HasRecordRight());
    m_ui.m_pcheckBox_DVR->setEnabled(record.boxEnabled);
    m_ui.label_98->setEnabled(record.labelEnabled);
    m_ui.m_pcomboBox_RecordSchedule->setEnabled(record.comboEnabled);
    m_bHolidayEnabled = CStreamCfgBusiness::ParaseAllHolidayEnable(m_view.m_nUserID);
    ShowScheduleTemplates();
    ShowNvrName();
    ShowSnapshotState();
}

void CSchedulePage::ShowScheduleTemplates()
{
    const int type = DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const bool ip = Abilities()->IsIPDevice(type);
    const CScheduleConversion record(ScheduleKind::Record, type);
    const bool recordHoliday = record.HolidayRowShown(holidaySupported, m_bHolidayEnabled);
    const EditorSetup recordSetup{record, m_bHolidayEnabled, m_view.m_alarmAbility.bPresent, ip};
    const WeekSpans recordWeek =
        record.ToWeek(&m_schedule.record, sizeof m_schedule.record, recordHoliday ? &m_schedule.holiday : nullptr,
                      sizeof m_schedule.holiday);
    ShowTemplateName(m_ui.m_pcomboBox_RecordSchedule, MatchingTemplate(recordSetup, recordWeek));
    if (!ScheduleSupportOf().captureSched)
    {
        return;
    }
    const CScheduleConversion capture(ScheduleKind::Capture, type);
    const bool captureHoliday = capture.HolidayRowShown(holidaySupported, m_bHolidayEnabled);
    const EditorSetup captureSetup{capture, m_bHolidayEnabled, false, ip};
    const WeekSpans captureWeek =
        capture.ToWeek(&m_schedule.captureSched, sizeof m_schedule.captureSched,
                       captureHoliday ? &m_schedule.captureSched : nullptr, sizeof m_schedule.captureSched);
    ShowTemplateName(m_ui.m_pSnapshotScheCmb, MatchingTemplate(captureSetup, captureWeek));
}

void CSchedulePage::ShowNvrName()
{
    QString text = CStreamConfig::tr("Camera is not added in NVR");
    try
    {
        const CHandle<CChannel> channel =
            m_view.m_hCurStream.IsEmpty() ? CHandle<CChannel>() : m_view.m_hCurStream->GetChannel();
        if (channel.IsEmpty())
        {
            m_ui.label_NVRName->clear();
            return;
        }
        const CHandle<CNVR> nvr = channel->GetNVR();
        if (!nvr.IsEmpty())
        {
            text = qKestrel::ConvertToUnicode(nvr->GetName().c_str(), false);
        }
    }
    catch (const CHandleException&)
    {
    }
    m_ui.label_NVRName->setText(text);
}

void CSchedulePage::ShowSnapshotState()
{
    const ScheduleSupport support = ScheduleSupportOf();
    bool checked = SnapshotCheckedByDefault(Abilities()->IsSupportEnableSnapshotCfg(DeviceType()), support.captureCfg);
    if (support.captureSched)
    {
        checked = m_schedule.captureSched.byEnable != 0;
    }
    {
        const QSignalBlocker blocker(m_ui.m_pChkBoxSnapshot);
        m_ui.m_pChkBoxSnapshot->setChecked(checked);
    }
    m_ui.m_pChkBoxSnapshot->setEnabled(HasRecordRight());
    if (support.captureSched)
    {
        OnSlotEnableSnapshotTemp();
    }
}

void CSchedulePage::SetRecordState()
{
    const bool checked = m_ui.m_pcheckBox_DVR->isChecked();
    const bool right = HasRecordRight();
    const ScheduleControls controls = ScheduleControlsOf(checked, right);
    m_ui.label_98->setEnabled(controls.labelEnabled);
    m_ui.m_pcomboBox_RecordSchedule->setEnabled(controls.comboEnabled);
    if (!controls.comboEnabled || !RecordsAllDayOnTick(checked, m_schedule.record.recordEnabled))
    {
        return;
    }
    const CScheduleConversion record(ScheduleKind::Record, DeviceType());
    ScheduleWidget editor(record.EditorOptions(), m_bHolidayEnabled, nullptr, false);
    ShowTemplateName(m_ui.m_pcomboBox_RecordSchedule, editor.GetTempTextByIndex(0));
    for (int day = 0; day < NET_KX_RECORD_DAYS; ++day)
    {
        std::memset(m_schedule.record.schedule[day], 0, sizeof m_schedule.record.schedule[day]);
        m_schedule.record.allDay[day].allDayRecord = 1;
    }
}

void CSchedulePage::OnSlotEnableSnapshotTemp()
{
    const ScheduleControls controls = ScheduleControlsOf(m_ui.m_pChkBoxSnapshot->isChecked(), HasRecordRight());
    m_ui.m_pSnapshotScheLabel->setEnabled(controls.labelEnabled);
    m_ui.m_pSnapshotScheCmb->setEnabled(controls.comboEnabled);
}

void CSchedulePage::OnShowRecordTemp()
{
    const int type = DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const bool holidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_view.m_nUserID);
    const CScheduleConversion record(ScheduleKind::Record, type);
    const bool holidayRow = record.HolidayRowShown(holidaySupported, holidaySwitch);
    const EditorSetup setup{record, holidaySwitch, m_view.m_alarmAbility.bPresent, Abilities()->IsIPDevice(type)};
    const EditorResult result =
        RunEditor(&m_view, setup,
                  record.ToWeek(&m_schedule.record, sizeof m_schedule.record,
                                holidayRow ? &m_schedule.holiday : nullptr, sizeof m_schedule.holiday));
    if (!result.accepted)
    {
        return;
    }
    if (record.PcNvrMode() && !PcNvrWeekAllowed(result.week, holidaySupported))
    {
        m_view.Notify(CStreamConfig::tr("Unsupported record type."));
        return;
    }
    ShowTemplateName(m_ui.m_pcomboBox_RecordSchedule, result.templateText);
    const bool holidayWritten = record.HolidayWritten(holidaySupported, result.week);
    record.FromWeek(result.week, &m_schedule.record, sizeof m_schedule.record,
                    holidayWritten ? &m_schedule.holiday : nullptr, sizeof m_schedule.holiday);
}

void CSchedulePage::OnShowSnapshotTemp()
{
    const int type = DeviceType();
    const bool holidaySupported = Abilities()->IsSupportHolidaySettings(type);
    const bool holidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_view.m_nUserID);
    const CScheduleConversion capture(ScheduleKind::Capture, type);
    const bool holidayRow = capture.HolidayRowShown(holidaySupported, holidaySwitch);
    const EditorSetup setup{capture, holidaySwitch, false, Abilities()->IsIPDevice(type)};
    const EditorResult result =
        RunEditor(&m_view, setup,
                  capture.ToWeek(&m_schedule.captureSched, sizeof m_schedule.captureSched,
                                 holidayRow ? &m_schedule.captureSched : nullptr, sizeof m_schedule.captureSched));
    if (!result.accepted)
    {
        return;
    }
    ShowTemplateName(m_ui.m_pSnapshotScheCmb, result.templateText);
    const bool holidayWritten = capture.HolidayWritten(holidaySupported, result.week);
    capture.FromWeek(result.week, &m_schedule.captureSched, sizeof m_schedule.captureSched,
                     holidayWritten ? &m_schedule.captureSched : nullptr, sizeof m_schedule.captureSched);
}

void CSchedulePage::OnBtnAdvRecordCfgClick()
{
    const int type = DeviceType();
    AdvancedRecordCfg dialog(&m_view);
    if (type == kDeviceTypePcNvr)
    {
        dialog.RemoveNoLimit();
    }
    dialog.SetChannelInputAbility(m_channelInputAbility);
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    dialog.m_deviceType = static_cast<uint16_t>(type);
    dialog.m_recordCfg = m_schedule.record;
    dialog.m_cabacCfg = m_schedule.cabac;
    const SoftwareCapability& software = m_view.m_basicCapability.softwareCapability;
    dialog.ShowAdvancedInfo(!(m_view.m_basicCapability.bPresent && software.bPresent && !software.RedundancyRecord));
    if (dialog.exec() == QDialog::Accepted)
    {
        m_schedule.record = dialog.m_recordCfg;
        m_schedule.cabac = dialog.m_cabacCfg;
    }
}

void CSchedulePage::OnBtnAdvSnapshotCfgClick()
{
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    const int type = DeviceType();
    AdvancedSnapshotCfg dialog(&m_view);
    dialog.SetSnapshotParam(m_view.m_nUserID, m_view.m_nChannelNo, &m_schedule.captureCfg, &m_jpegCaptureAbility,
                            Abilities()->IsSupportContinuousCfg(type), Abilities()->IsSupportSnapResolutionTmp(type));
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    if (dialog.exec() == QDialog::Accepted)
    {
        dialog.GetSnapshotParam(m_schedule.captureCfg);
    }
}

bool CSchedulePage::Collect()
{
    m_schedule.record.recordEnabled = m_ui.m_pcheckBox_DVR->isChecked() ? 1 : 0;
    if (ScheduleSupportOf().captureSched)
    {
        m_schedule.captureSched.byEnable = m_ui.m_pChkBoxSnapshot->isChecked() ? 1 : 0;
    }
    return true;
}

bool CSchedulePage::IsChanged()
{
    Collect();
    return IsScheduleChanged(WritableBlocks(m_schedule.states, ScheduleSupportOf()), m_schedule.Differs());
}

void CSchedulePage::Restore()
{
    m_schedule.Restore();
    Show();
}

bool CSchedulePage::SaveRecordParam(int loginId, int channel, NET_KX_RECORD_V30 block)
{
    return CStreamCfgBusiness::SetRecordParameters(loginId, channel, &block) == 0;
}

bool CSchedulePage::SaveCabacPara(int loginId, int channel, tagNET_KX_STREAM_CABAC block)
{
    return CStreamCfgBusiness::SetCabacPatameters(loginId, channel, &block) == 0;
}

bool CSchedulePage::SaveScheduleHolidayParam(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD block, int deviceType)
{
    if (!Abilities()->IsSupportHolidaySettings(deviceType))
    {
        return true;
    }
    return CStreamCfgBusiness::SetRecordHolidayParameters(loginId, channel, &block) == 0;
}

bool CSchedulePage::SaveSnapshotSched(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG block)
{
    return CStreamCfgBusiness::SetSnapshotSchedParameters(loginId, channel, &block) == 0;
}

bool CSchedulePage::SaveSnapshotCfg(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG block)
{
    return CStreamCfgBusiness::SetSnapshotCfgParameters(loginId, channel, &block) == 0;
}

bool CSchedulePage::SaveScheduleCopy(int loginId, int channel, const ScheduleBlocks& blocks)
{
    bool ok = true;
    if (blocks.record)
    {
        NET_KX_RECORD_V30 record = m_schedule.record;
        record.durationDays = CopyDurationDays(record.durationDays);
        ok = SaveRecordParam(loginId, channel, record) && ok;
    }
    if (blocks.holiday)
    {
        NET_KX_DEVICECFG_V40 device{};
        const int type = CDeviceCfgBusiness::GetDeviceV40Parameters(loginId, &device) == 0 ? device.wDevType : 0;
        ok = SaveScheduleHolidayParam(loginId, channel, m_schedule.holiday, type) && ok;
    }
    if (blocks.captureSched)
    {
        ok = SaveSnapshotSched(loginId, channel, m_schedule.captureSched) && ok;
    }
    if (blocks.captureCfg)
    {
        ok = SaveSnapshotCfg(loginId, channel, m_schedule.captureCfg) && ok;
    }
    return ok;
}

void CSchedulePage::Save()
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    const ScheduleBlocks writable = WritableBlocks(m_schedule.states, ScheduleSupportOf());
    if (!writable.Any())
    {
        m_view.Notify(m_view.ReadFailedText());
        return;
    }
    Collect();
    QString failed;
    bool saved = true;
    // A refused block keeps its device copy, so the page still counts as changed.
    const auto attempt = [&](bool ok, auto& working, auto& device) {
        if (!ok)
        {
            m_view.NoteRefusal();
        }
        if (!ok && saved)
        {
            m_view.SetFailedStreamInfo(failed, m_view.m_hCurStream);
        }
        if (ok)
        {
            device = working;
        }
        saved = saved && ok;
    };
    const int login = m_view.m_nUserID;
    const int channel = m_view.m_nChannelNo;
    if (writable.record)
    {
        attempt(SaveRecordParam(login, channel, m_schedule.record), m_schedule.record, m_schedule.recordDevice);
    }
    if (writable.cabac && BlocksDiffer(&m_schedule.cabac, &m_schedule.cabacDevice, sizeof m_schedule.cabac))
    {
        attempt(SaveCabacPara(login, channel, m_schedule.cabac), m_schedule.cabac, m_schedule.cabacDevice);
    }
    if (writable.holiday)
    {
        attempt(SaveScheduleHolidayParam(login, channel, m_schedule.holiday, DeviceType()), m_schedule.holiday,
                m_schedule.holidayDevice);
    }
    if (writable.captureCfg)
    {
        attempt(SaveSnapshotCfg(login, channel, m_schedule.captureCfg), m_schedule.captureCfg,
                m_schedule.captureCfgDevice);
    }
    if (writable.captureSched)
    {
        attempt(SaveSnapshotSched(login, channel, m_schedule.captureSched), m_schedule.captureSched,
                m_schedule.captureSchedDevice);
    }
    const QString logText = CStreamConfig::tr("Record configuration");
    const auto logType = static_cast<enum tagOperationLog::LogType>(kRecordLogType);
    if (saved)
    {
        m_view.SaveStreamConfigOperLog(m_view.m_hCurStream, logType, logText);
    }
    const bool copied = m_view.SaveToChosenCameras(
        CopySchedule,
        [this, &writable](const CHandle<CStream>&, int copyLogin, int copyChannel) {
            return SaveScheduleCopy(copyLogin, copyChannel, writable);
        },
        logType, logText, failed);
    m_view.ReportSave(saved && copied, CStreamConfig::tr("Save successful."), logText, failed);
}

}  // namespace KestrelStreamConfig
