// The Video Loss page: detection, arming schedule and linkage.
#include "StreamConfigVideoLossPage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "PathComboBox.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigAlarmPages.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kVideoLossLogType = 607;
}  // namespace

CVideoLossPage::CVideoLossPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui,
                               CAlarmPagesShared& shared)
    : m_view(view), m_ui(ui), m_alarm(shared)
{
}

void CVideoLossPage::Setup()
{
    // The view is the receiver, as this class is no QObject. Setup must run once only, since
    // repeated connects would call each slot several times per change.
    QObject::connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::OnVideoLossCheckStateChanged);
    QObject::connect(m_ui.m_pcheckBox_VideoLoss_Alarmout, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::SetVideolossAlarmOutState);
    QObject::connect(m_ui.m_pcomboBox_VideoLossSchedule, &CScheduleComBoBox::ShowDialog, &m_view,
                     &CStreamConfig::OnShowVideoLossTemp);
    QObject::connect(m_ui.m_pbtnVideoLossSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveVideoLoss);
}

void CVideoLossPage::Reset()
{
    // Clearing the device copies along with the working ones keeps each pair equal, so no
    // difference from the last camera remains.
    m_struVideoLoss = {};
    m_struVideoLossDevice = {};
    m_struVideoLossHoliday = {};
    m_struVideoLossHolidayDevice = {};
    m_videoLossState = BlockState::NotRead;
    m_videoLossHolidayState = BlockState::NotRead;
}

ArmingWeek CVideoLossPage::Week()
{
    // The week refers to this page's own working blocks, so the pop-up opened by OnShowTemp edits
    // them in place. Where the device type keeps no holidays the last pointer is null.
    return {DetectionPage::VideoLoss, &m_struVideoLoss, sizeof m_struVideoLoss,
            HolidaysKept(m_view.DeviceType()) ? &m_struVideoLossHoliday : nullptr};
}

void CVideoLossPage::Read()
{
    // With no valid login the page keeps its present blocks and states; after a Reset that means
    // zeroed and NotRead.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    // 0 from the read call means success. Both copies are passed so that the state and the pair
    // are settled in one step.
    m_videoLossState = SettleRead(
        CStreamCfgBusiness::GetVideoLossParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struVideoLoss) == 0,
        m_struVideoLoss, m_struVideoLossDevice);
    if (HolidaysKept(m_view.DeviceType()))
    {
        // The motion holiday call serves this page too; the command argument selects the
        // video-loss holiday block.
        m_videoLossHolidayState = SettleRead(
            CStreamCfgBusiness::GetMotionHolidayParameters(
                m_view.m_nUserID, m_view.m_nChannelNo, NET_KX_GET_VILOST_HOLIDAY_HANDLE, &m_struVideoLossHoliday) == 0,
            m_struVideoLossHoliday, m_struVideoLossHolidayDevice);
    }
}

void CVideoLossPage::Show()
{
    m_alarm.ReadHolidaySwitch();
    {
        // Filling must not look like a user's click: unblocked, a changed tick would call
        // OnVideoLossCheckStateChanged before the rest of the page is shown.
        const QSignalBlocker blocker(m_ui.m_pcheckBox_VideoLoss);
        m_ui.m_pcheckBox_VideoLoss->setChecked(m_struVideoLoss.byEnableHandleVILost != 0);
    }
    m_alarm.ShowArmingTemplate(Week(), m_ui.m_pcomboBox_VideoLossSchedule);
    m_alarm.ShowAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType, m_struVideoLoss.byRelAlarmOut);
    m_alarm.ShowDetectionControls(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss);
}

bool CVideoLossPage::Collect()
{
    // Any non-zero value ticks the box in Show, while only 0 or 1 is written back here.
    m_struVideoLoss.byEnableHandleVILost = m_ui.m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    // The present handle type goes in and the updated one comes back. The alarm-output array is
    // passed in the same call, so both linkage fields are collected together.
    m_struVideoLoss.dwHandleType = m_alarm.CollectAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType,
                                                               m_struVideoLoss.byRelAlarmOut);
    return true;
}

bool CVideoLossPage::IsChanged()
{
    // The comparison needs the controls' current values, so this check is not read-only: the
    // working block changes even if the answer is no.
    Collect();
    return IsAlarmPageChanged(BlocksOf(m_videoLossState, m_struVideoLoss, m_struVideoLossDevice,
                                       m_videoLossHolidayState, m_struVideoLossHoliday, m_struVideoLossHolidayDevice,
                                       m_view.DeviceType()));
}

// Undoes edits in memory only, without asking the camera again. Show has to come last, or the next
// Collect would bring the discarded values back from the controls.
void CVideoLossPage::Restore()
{
    m_struVideoLoss = m_struVideoLossDevice;
    m_struVideoLossHoliday = m_struVideoLossHolidayDevice;
    Show();
}

void CVideoLossPage::Save()
{
    // The main block is written through the callback, while the holiday block is described by its
    // set command and its two copies. Both states go along with them.
    m_alarm.SaveAlarmPage(
        {tr("Video Loss Detection configuration"), kVideoLossLogType, m_videoLossState, m_videoLossHolidayState,
         NET_KX_SET_VILOST_HOLIDAY_HANDLE, &m_struVideoLossHoliday, &m_struVideoLossHolidayDevice, [this] {
             Collect();
             // The write result goes to KeepWritten together with both copies, which is where the
             // device copy can be brought in line with what was written.
             return KeepWritten(
                 CStreamCfgBusiness::SetVideoLossParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struVideoLoss),
                 m_struVideoLoss, m_struVideoLossDevice);
         }});
}

void CVideoLossPage::OnCheckStateChanged()
{
    m_alarm.OnDetectionCheckChanged(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss,
                                    m_struVideoLoss.byEnableHandleVILost, m_struVideoLoss.struAlarmTime,
                                    m_ui.m_pcomboBox_VideoLossSchedule);
}

void CVideoLossPage::SetAlarmOutState()
{
    m_alarm.FollowAlarmOutBox(m_ui.m_pcheckBox_VideoLoss_Alarmout, m_ui.m_ptableWidget_VideoLoss_Alarmout);
}

void CVideoLossPage::OnShowTemp()
{
    // Week is built anew for each pop-up, so the holiday pointer follows the device type of the
    // moment.
    m_alarm.EditArmingWeek(Week(), m_ui.m_pcomboBox_VideoLossSchedule);
}
