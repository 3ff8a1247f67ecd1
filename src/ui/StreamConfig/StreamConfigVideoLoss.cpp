// The Video Loss page: detection, arming schedule and linkage.
#include "StreamConfig.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "StreamCfgBusiness.h"
#include "StreamConfigAlarmPages.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kVideoLossLogType = 607;
}  // namespace

ArmingWeek CStreamConfig::VideoLossWeek()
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
    m_alarm.ReadHolidaySwitch();
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_VideoLoss);
        m_ui.m_pcheckBox_VideoLoss->setChecked(m_struVideoLoss.byEnableHandleVILost != 0);
    }
    m_alarm.ShowArmingTemplate(VideoLossWeek(), m_ui.m_pcomboBox_VideoLossSchedule);
    m_alarm.ShowAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType, m_struVideoLoss.byRelAlarmOut);
    m_alarm.ShowDetectionControls(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss);
}

bool CStreamConfig::SavePageVideoLoss()
{
    m_struVideoLoss.byEnableHandleVILost = m_ui.m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    m_struVideoLoss.dwHandleType = m_alarm.CollectAlarmLinkage(DetectionPage::VideoLoss, m_struVideoLoss.dwHandleType,
                                                               m_struVideoLoss.byRelAlarmOut);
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
    m_alarm.SaveAlarmPage(
        {tr("Video Loss Detection configuration"), kVideoLossLogType, m_videoLossState, m_videoLossHolidayState,
         NET_KX_SET_VILOST_HOLIDAY_HANDLE, &m_struVideoLossHoliday, &m_struVideoLossHolidayDevice, [this] {
             SavePageVideoLoss();
             return KeepWritten(CStreamCfgBusiness::SetVideoLossParameters(m_nUserID, m_nChannelNo, &m_struVideoLoss),
                                m_struVideoLoss, m_struVideoLossDevice);
         }});
}

void CStreamConfig::OnVideoLossCheckStateChanged()
{
    m_alarm.OnDetectionCheckChanged(DetectionPage::VideoLoss, m_ui.m_pcheckBox_VideoLoss,
                                    m_struVideoLoss.byEnableHandleVILost, m_struVideoLoss.struAlarmTime,
                                    m_ui.m_pcomboBox_VideoLossSchedule);
}

void CStreamConfig::SetVideolossAlarmOutState()
{
    m_alarm.FollowAlarmOutBox(m_ui.m_pcheckBox_VideoLoss_Alarmout, m_ui.m_ptableWidget_VideoLoss_Alarmout);
}

void CStreamConfig::OnShowVideoLossTemp()
{
    m_alarm.EditArmingWeek(VideoLossWeek(), m_ui.m_pcomboBox_VideoLossSchedule);
}
