// The Tampering page: detection, its area drawn over the preview, arming schedule and linkage.
#include "StreamConfig.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>

#include "StreamCfgBusiness.h"
#include "StreamConfigAlarmPages.h"
#include "StreamPreviewWnd.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kTamperingLogType = 606;
}  // namespace

ArmingWeek CStreamConfig::CoverWeek()
{
    return {DetectionPage::Tampering, &m_struCover, sizeof m_struCover,
            HolidaysKept(DeviceType()) ? &m_struCoverHoliday : nullptr};
}

void CStreamConfig::GetStreamConfig_Cover()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    m_coverState = SettleRead(CStreamCfgBusiness::GetCoverParameters(m_nUserID, m_nChannelNo, &m_struCover) == 0,
                              m_struCover, m_struCoverDevice);
    if (HolidaysKept(DeviceType()))
    {
        m_coverHolidayState =
            SettleRead(CStreamCfgBusiness::GetMotionHolidayParameters(
                           m_nUserID, m_nChannelNo, NET_KX_GET_HIDE_HOLIDAY_HANDLE, &m_struCoverHoliday) == 0,
                       m_struCoverHoliday, m_struCoverHolidayDevice);
    }
}

void CStreamConfig::ShowStreamInfo_Cover()
{
    m_alarm.ReadHolidaySwitch();
    {
        const QSignalBlocker blocker(m_ui.m_pcheckBox_Cover);
        m_ui.m_pcheckBox_Cover->setChecked(m_struCover.dwEnableHideAlarm != 0);
    }
    m_alarm.ShowArmingTemplate(CoverWeek(), m_ui.m_pcomboBox_CoverSchedule);
    m_alarm.ShowAlarmLinkage(DetectionPage::Tampering, m_struCover.dwHandleType, m_struCover.byRelAlarmOut);
    m_alarm.ShowDetectionControls(DetectionPage::Tampering, m_ui.m_pcheckBox_Cover);
}

bool CStreamConfig::SavePageCover()
{
    m_struCover.dwEnableHideAlarm =
        TamperValueOf(m_ui.m_pcheckBox_Cover->isChecked(), m_ui.m_pSlider_Sensitivity->value());
    if (m_pPreviewWnd->IsPreviewing())
    {
        SetTamperArea(m_struCover, TamperAreaToSave(TamperArea(m_struCover), m_pPreviewWnd->m_areaRects[0]));
    }
    m_struCover.dwHandleType =
        m_alarm.CollectAlarmLinkage(DetectionPage::Tampering, m_struCover.dwHandleType, m_struCover.byRelAlarmOut);
    return true;
}

bool CStreamConfig::IsCoverPageChanged()
{
    SavePageCover();
    return IsAlarmPageChanged(BlocksOf(m_coverState, m_struCover, m_struCoverDevice, m_coverHolidayState,
                                       m_struCoverHoliday, m_struCoverHolidayDevice, DeviceType()));
}

void CStreamConfig::RestoreCoverPage()
{
    m_struCover = m_struCoverDevice;
    m_struCoverHoliday = m_struCoverHolidayDevice;
    ShowStreamInfo_Cover();
}

void CStreamConfig::OnBtnSaveCover()
{
    m_alarm.SaveAlarmPage(
        {tr("Tampering Detection configuration"), kTamperingLogType, m_coverState, m_coverHolidayState,
         NET_KX_SET_HIDE_HOLIDAY_HANDLE, &m_struCoverHoliday, &m_struCoverHolidayDevice, [this] {
             SavePageCover();
             return KeepWritten(CStreamCfgBusiness::SetCoverParameters(m_nUserID, m_nChannelNo, &m_struCover),
                                m_struCover, m_struCoverDevice);
         }});
}

void CStreamConfig::OnCoverCheckStateChanged()
{
    m_alarm.OnDetectionCheckChanged(DetectionPage::Tampering, m_ui.m_pcheckBox_Cover, m_struCover.dwEnableHideAlarm,
                                    m_struCover.struAlarmTime, m_ui.m_pcomboBox_CoverSchedule);
}

void CStreamConfig::SetTamperingAlarmOutState()
{
    m_alarm.FollowAlarmOutBox(m_ui.m_pcheckBox_Cover_Alarmout, m_ui.m_ptableWidget_Cover_Alarmout);
}

void CStreamConfig::OnShowCoverTemp()
{
    m_alarm.EditArmingWeek(CoverWeek(), m_ui.m_pcomboBox_CoverSchedule);
}
