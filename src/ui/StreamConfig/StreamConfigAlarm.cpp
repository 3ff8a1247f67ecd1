// What the Tampering and Video Loss pages share: their set-up and reset, their linkage boxes and
// alarm-output tables, and their save.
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
