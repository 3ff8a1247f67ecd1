// The Video Loss page: detection, arming schedule and linkage; and what it shares with the
// Tampering page (their set-up, linkage boxes and save).
#include "StreamConfig.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>

#include "DeviceAbilityMgr.h"
#include "PathComboBox.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigAlarmPages.h"
#include "StreamConfigAlarmPagesRules.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kVideoLossLogType = 607;

// The linkage controls of one page.
struct LinkageWidgets
{
    QCheckBox* monitor = nullptr;
    QCheckBox* audio = nullptr;
    QCheckBox* center = nullptr;
    QCheckBox* alarmOut = nullptr;
    QCheckBox* email = nullptr;
    CTableView* outputs = nullptr;
};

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
}  // namespace

void CStreamConfig::SetupAlarmPages()
{
    connect(m_ui.m_pcheckBox_Cover, &QCheckBox::stateChanged, this, &CStreamConfig::OnCoverCheckStateChanged);
    connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this, &CStreamConfig::OnVideoLossCheckStateChanged);
    connect(m_ui.m_pcheckBox_Cover_Alarmout, &QCheckBox::stateChanged, this, &CStreamConfig::SetTamperingAlarmOutState);
    connect(m_ui.m_pcheckBox_VideoLoss_Alarmout, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetVideolossAlarmOutState);
    connect(m_ui.m_pcomboBox_CoverSchedule, &CScheduleComBoBox::ShowDialog, this, &CStreamConfig::OnShowCoverTemp);
    connect(m_ui.m_pcomboBox_VideoLossSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CStreamConfig::OnShowVideoLossTemp);
    connect(m_ui.m_pbtnCoverSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveCover);
    connect(m_ui.m_pbtnVideoLossSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveVideoLoss);
}

void CStreamConfig::ResetAlarmPages()
{
    m_struCover = {};
    m_struCoverDevice = {};
    m_struCoverHoliday = {};
    m_struCoverHolidayDevice = {};
    m_struVideoLoss = {};
    m_struVideoLossDevice = {};
    m_struVideoLossHoliday = {};
    m_struVideoLossHolidayDevice = {};
    m_coverState = BlockState::NotRead;
    m_coverHolidayState = BlockState::NotRead;
    m_videoLossState = BlockState::NotRead;
    m_videoLossHolidayState = BlockState::NotRead;
}

// ---- what both pages share ----

void CStreamConfig::ShowAlarmLinkage(DetectionPage page, uint32_t flags, const uint8_t* trigger)
{
    const LinkageWidgets widgets = LinkageWidgetsOf(m_ui, page);
    const LinkageBoxes boxes = LinkageBoxesOf(flags);
    widgets.monitor->setVisible(DeviceType() != kDeviceTypePcNvr);
    widgets.monitor->setChecked(boxes.monitor);
    widgets.audio->setChecked(boxes.audio);
    widgets.center->setChecked(boxes.center);
    widgets.email->setChecked(boxes.email);
    widgets.alarmOut->setChecked(boxes.alarmOut);
    FillCheckTable(widgets.outputs, AlarmOutputRows(trigger, NET_KX_MAX_TRIGGER_OUT));
    FollowAlarmOutBox(widgets.alarmOut, widgets.outputs);
}

uint32_t CStreamConfig::CollectAlarmLinkage(DetectionPage page, uint32_t read, uint8_t* trigger)
{
    const LinkageWidgets widgets = LinkageWidgetsOf(m_ui, page);
    LinkageBoxes boxes;
    boxes.monitor = widgets.monitor->isChecked();
    boxes.audio = widgets.audio->isChecked();
    boxes.center = widgets.center->isChecked();
    boxes.alarmOut = widgets.alarmOut->isChecked();
    boxes.email = widgets.email->isChecked();
    StoreRowChecks(CollectCheckTable(widgets.outputs), trigger, NET_KX_MAX_TRIGGER_OUT);
    return CollectLinkageFlags(read, boxes, AlarmPageLinkageScope(page, DeviceType()));
}

void CStreamConfig::SaveAlarmPage(const AlarmPageSave& save)
{
    if (!CanSaveCurrent())
    {
        return;
    }
    if (!MayWriteBlock(save.block))
    {
        Notify(ReadFailedText());
        return;
    }
    const QString failed = save.title + QLatin1Char(' ') + tr("Save failed!");
    if (!save.writeBlock())
    {
        Notify(failed);
        return;
    }
    AlarmPageBlocks blocks;
    blocks.block = save.block;
    blocks.holiday = save.holiday;
    blocks.holidaySupported = HolidaysKept(DeviceType());
    if (HolidayWritable(blocks))
    {
        if (CStreamCfgBusiness::SetMotionHolidayParameters(m_nUserID, m_nChannelNo, save.holidayCommand,
                                                           save.holidayWorking) != 0)
        {
            Notify(failed);
            return;
        }
        *save.holidayDevice = *save.holidayWorking;
    }
    SaveStreamConfigOperLog(m_hCurStream, static_cast<enum tagOperationLog::LogType>(save.logType), save.title);
    ReportSave(true, tr("Save successful."), save.title, QString());
}

// ---- Video Loss ----

CStreamConfig::ArmingWeek CStreamConfig::VideoLossWeek()
{
    return {DetectionPage::VideoLoss, &m_struVideoLoss, sizeof m_struVideoLoss,
            HolidaysKept(DeviceType()) ? &m_struVideoLossHoliday : nullptr};
}

void CStreamConfig::GetStreamConfig_VideoLoss()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    m_videoLossState =
        SettleRead(CStreamCfgBusiness::GetVideoLossParameters(m_nUserID, m_nChannelNo, &m_struVideoLoss) == 0,
                   m_struVideoLoss, m_struVideoLossDevice);
    if (HolidaysKept(DeviceType()))
    {
        m_videoLossHolidayState =
            SettleRead(CStreamCfgBusiness::GetMotionHolidayParameters(
                           m_nUserID, m_nChannelNo, NET_KX_GET_VILOST_HOLIDAY_HANDLE, &m_struVideoLossHoliday) == 0,
                       m_struVideoLossHoliday, m_struVideoLossHolidayDevice);
    }
}

void CStreamConfig::ShowStreamInfo_VideoLoss()
{
    m_bArmHolidaySwitch = CStreamCfgBusiness::ParaseAllHolidayEnable(m_nUserID);
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_VideoLoss);
        m_ui.m_pcheckBox_VideoLoss->setChecked(m_struVideoLoss.byEnableHandleVILost != 0);
    }
    ShowArmingTemplate(VideoLossWeek(), m_ui.m_pcomboBox_VideoLossSchedule);
    ShowAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType, m_struVideoLoss.byRelAlarmOut);
    ShowDetectionControls(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss);
}

bool CStreamConfig::SavePageVideoLoss()
{
    m_struVideoLoss.byEnableHandleVILost = m_ui.m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    m_struVideoLoss.dwHandleType =
        CollectAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType, m_struVideoLoss.byRelAlarmOut);
    return true;
}

bool CStreamConfig::IsVideoLossPageChanged()
{
    SavePageVideoLoss();
    return IsAlarmPageChanged(BlocksOf(m_videoLossState, m_struVideoLoss, m_struVideoLossDevice,
                                       m_videoLossHolidayState, m_struVideoLossHoliday, m_struVideoLossHolidayDevice,
                                       DeviceType()));
}

void CStreamConfig::RestoreVideoLossPage()
{
    m_struVideoLoss = m_struVideoLossDevice;
    m_struVideoLossHoliday = m_struVideoLossHolidayDevice;
    ShowStreamInfo_VideoLoss();
}

void CStreamConfig::OnBtnSaveVideoLoss()
{
    SaveAlarmPage(
        {tr("Video Loss Detection configuration"), kVideoLossLogType, m_videoLossState, m_videoLossHolidayState,
         NET_KX_SET_VILOST_HOLIDAY_HANDLE, &m_struVideoLossHoliday, &m_struVideoLossHolidayDevice, [this] {
             SavePageVideoLoss();
             return KeepWritten(CStreamCfgBusiness::SetVideoLossParameters(m_nUserID, m_nChannelNo, &m_struVideoLoss),
                                m_struVideoLoss, m_struVideoLossDevice);
         }});
}

void CStreamConfig::OnVideoLossCheckStateChanged()
{
    OnDetectionCheckChanged(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss, m_struVideoLoss.byEnableHandleVILost,
                            m_struVideoLoss.struAlarmTime, m_ui.m_pcomboBox_VideoLossSchedule);
}

void CStreamConfig::SetVideolossAlarmOutState()
{
    FollowAlarmOutBox(m_ui.m_pcheckBox_VideoLoss_Alarmout, m_ui.m_ptableWidget_VideoLoss_Alarmout);
}

void CStreamConfig::OnShowVideoLossTemp()
{
    EditArmingWeek(VideoLossWeek(), m_ui.m_pcomboBox_VideoLossSchedule);
}
