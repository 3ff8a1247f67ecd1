// The Tampering page: detection, its area drawn over the preview, arming schedule and linkage.
#include "StreamConfigTamperingPage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "PathComboBox.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigAlarmPages.h"
#include "StreamPreviewWnd.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kTamperingLogType = 606;
}  // namespace

CTamperingPage::CTamperingPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui,
                               CAlarmPagesShared& shared)
    : m_view(view), m_ui(ui), m_alarm(shared)
{
}

void CTamperingPage::Setup()
{
    // The page itself is no QObject, so the view receives these signals. A second Setup would
    // connect each one again and run its slot twice per signal.
    QObject::connect(m_ui.m_pcheckBox_Cover, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::OnCoverCheckStateChanged);
    QObject::connect(m_ui.m_pcheckBox_Cover_Alarmout, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::SetTamperingAlarmOutState);
    QObject::connect(m_ui.m_pcomboBox_CoverSchedule, &CScheduleComBoBox::ShowDialog, &m_view,
                     &CStreamConfig::OnShowCoverTemp);
    QObject::connect(m_ui.m_pbtnCoverSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveCover);
}

void CTamperingPage::Reset()
{
    // Copies and states go back together: a state left from the previous camera would vouch for
    // blocks that are now zeroed.
    m_struCover = {};
    m_struCoverDevice = {};
    m_struCoverHoliday = {};
    m_struCoverHolidayDevice = {};
    m_coverState = BlockState::NotRead;
    m_coverHolidayState = BlockState::NotRead;
}

// Hands out pointers to the working members, not copies, so an edit through the result lands in
// the blocks that IsChanged compares and Save writes. The holiday pointer is null for device types
// without holidays, so test it before use.
ArmingWeek CTamperingPage::Week()
{
    return {DetectionPage::Tampering, &m_struCover, sizeof m_struCover,
            HolidaysKept(m_view.DeviceType()) ? &m_struCoverHoliday : nullptr};
}

void CTamperingPage::Read()
{
    // Without a login for the current stream nothing is read, and blocks and states stay as they
    // were.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    // The read call reports success as 0, hence the comparison. SettleRead takes that outcome with
    // both copies and yields the block's state.
    m_coverState =
        SettleRead(CStreamCfgBusiness::GetCoverParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struCover) == 0,
                   m_struCover, m_struCoverDevice);
    if (HolidaysKept(m_view.DeviceType()))
    {
        m_coverHolidayState = SettleRead(
            CStreamCfgBusiness::GetMotionHolidayParameters(m_view.m_nUserID, m_view.m_nChannelNo,
                                                           NET_KX_GET_HIDE_HOLIDAY_HANDLE, &m_struCoverHoliday) == 0,
            m_struCoverHoliday, m_struCoverHolidayDevice);
    }
}

void CTamperingPage::Show()
{
    m_alarm.ReadHolidaySwitch();
    {
        // Without the blocker, setChecked would emit stateChanged and run the view's slot halfway
        // through filling the page. The braces end the blocking before the arming and linkage
        // controls are filled.
        const QSignalBlocker blocker(m_ui.m_pcheckBox_Cover);
        m_ui.m_pcheckBox_Cover->setChecked(m_struCover.dwEnableHideAlarm != 0);
    }
    m_alarm.ShowArmingTemplate(Week(), m_ui.m_pcomboBox_CoverSchedule);
    m_alarm.ShowAlarmLinkage(DetectionPage::Tampering, m_struCover.dwHandleType, m_struCover.byRelAlarmOut);
    m_alarm.ShowDetectionControls(DetectionPage::Tampering, m_ui.m_pcheckBox_Cover);
}

bool CTamperingPage::Collect()
{
    // One field carries both the switch and the sensitivity, so it is not a plain 0 or 1; Show
    // therefore tests it against zero.
    m_struCover.dwEnableHideAlarm =
        TamperValueOf(m_ui.m_pcheckBox_Cover->isChecked(), m_ui.m_pSlider_Sensitivity->value());
    // The drawn rectangle counts only while the preview runs. Otherwise the area already in the
    // block is kept, so saving without a picture does not change it.
    if (m_view.m_pPreviewWnd->IsPreviewing())
    {
        SetTamperArea(m_struCover, TamperAreaToSave(TamperArea(m_struCover), m_view.m_pPreviewWnd->m_areaRects[0]));
    }
    m_struCover.dwHandleType =
        m_alarm.CollectAlarmLinkage(DetectionPage::Tampering, m_struCover.dwHandleType, m_struCover.byRelAlarmOut);
    return true;
}

// Collect runs first, so merely asking overwrites the working block with what the controls hold.
bool CTamperingPage::IsChanged()
{
    Collect();
    return IsAlarmPageChanged(BlocksOf(m_coverState, m_struCover, m_struCoverDevice, m_coverHolidayState,
                                       m_struCoverHoliday, m_struCoverHolidayDevice, m_view.DeviceType()));
}

void CTamperingPage::Restore()
{
    m_struCover = m_struCoverDevice;
    m_struCoverHoliday = m_struCoverHolidayDevice;
    // The controls must follow the blocks, because the next Collect would write whatever they
    // still show back into the working copy.
    Show();
}

void CTamperingPage::Save()
{
    // The states and holiday copies go along with a callback that writes the main block. The
    // callback captures this page, so the page must outlive its use.
    m_alarm.SaveAlarmPage(
        {tr("Tampering Detection configuration"), kTamperingLogType, m_coverState, m_coverHolidayState,
         NET_KX_SET_HIDE_HOLIDAY_HANDLE, &m_struCoverHoliday, &m_struCoverHolidayDevice, [this] {
             // Collecting inside the callback means the block is filled from the controls right
             // before it is written.
             Collect();
             return KeepWritten(
                 CStreamCfgBusiness::SetCoverParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struCover),
                 m_struCover, m_struCoverDevice);
         }});
}

void CTamperingPage::OnCheckStateChanged()
{
    m_alarm.OnDetectionCheckChanged(DetectionPage::Tampering, m_ui.m_pcheckBox_Cover, m_struCover.dwEnableHideAlarm,
                                    m_struCover.struAlarmTime, m_ui.m_pcomboBox_CoverSchedule);
}

void CTamperingPage::SetAlarmOutState()
{
    m_alarm.FollowAlarmOutBox(m_ui.m_pcheckBox_Cover_Alarmout, m_ui.m_ptableWidget_Cover_Alarmout);
}

void CTamperingPage::OnShowTemp()
{
    m_alarm.EditArmingWeek(Week(), m_ui.m_pcomboBox_CoverSchedule);
}
