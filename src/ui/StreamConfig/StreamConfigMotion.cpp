// The Motion page: detection grid, sensitivity, arming schedule and linkage.
#include "StreamConfigMotionPage.h"

#include "DeviceAbilityMgr.h"
#include "ScheduleFrame.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamPreviewWnd.h"

#include <QSignalBlocker>

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
// Carries the motion detection settings between the camera and the form through a working and a
// device copy of each block. Read fills both copies, Show paints the controls from the working
// ones, and Collect brings the controls back into the working motion block. Save runs Collect and
// then SaveBlocks, which moves a device copy forward only after the camera accepted the write, so
// IsChanged can compare the pairs at any time. Each block has its own BlockState, and one that
// MayWriteBlock refuses is neither compared nor written. The holiday block takes part only on
// device types with holiday settings.
CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}
}  // namespace

namespace {
constexpr int kMotionLogType = 605;
constexpr uint32_t kMotionHolidayRead = NET_KX_GET_MOTION_HOLIDAY_HANDLE;
constexpr uint32_t kMotionHolidayWrite = NET_KX_SET_MOTION_HOLIDAY_HANDLE;
}  // namespace

// The page keeps references only, so the view, its form and the shared alarm helper must outlive
// it.
CMotionPage::CMotionPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui, CAlarmPagesShared& shared)
    : m_view(view), m_ui(ui), m_alarm(shared)
{
}

void CMotionPage::Setup()
{
    // The slots belong to the view because this class is no QObject and cannot receive signals
    // itself. The connections are not unique ones: a second call would make each signal arrive
    // twice.
    QObject::connect(m_ui.m_pcheckBox_Motion, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::OnMontionCheckStateChanged);
    QObject::connect(m_ui.m_pcheckBox_Motion_Alarmout, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::SetMotionAlarmOutState);
    QObject::connect(m_ui.m_pcomboBox_MotionSchedule, &CScheduleComBoBox::ShowDialog, &m_view,
                     &CStreamConfig::OnShowMotionTemp);
    QObject::connect(m_ui.m_pbtnMotionSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveMotion);
}

void CMotionPage::Reset()
{
    m_struMotion = {};
    m_struMotionDevice = {};
    m_struMotionHoliday = {};
    m_struMotionHolidayDevice = {};
    // The states go back together with the blocks; zeros under a state left at Read would pass for
    // the camera's settings.
    m_motionState = BlockState::NotRead;
    m_motionHolidayState = BlockState::NotRead;
}

void CMotionPage::Read()
{
    // With no login for the current stream, blocks and states stay as they are, which after Reset
    // means empty and NotRead.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    const int login = m_view.m_nUserID;
    const int channel = m_view.m_nChannelNo;
    // ReadBlock receives both copies and the SDK call as a lambda. The state it returns decides
    // later whether this block may be compared and written.
    m_motionState = ReadBlock(m_struMotion, m_struMotionDevice, [&](NET_KX_MOTION_V30* block) {
        return CStreamCfgBusiness::GetMotionParameters(login, channel, block);
    });
    if (Abilities()->IsSupportHolidaySettings(m_view.DeviceType()))
    {
        m_motionHolidayState =
            ReadBlock(m_struMotionHoliday, m_struMotionHolidayDevice, [&](tagNET_KX_HOLIDAY_HANDLE* block) {
                return CStreamCfgBusiness::GetMotionHolidayParameters(login, channel, kMotionHolidayRead, block);
            });
    }
}

bool CMotionPage::MotionFtpOffered() const
{
    const SoftwareCapability& software = m_view.m_basicCapability.softwareCapability;
    return FtpBoxOffered(m_view.m_basicCapability.bPresent && software.bPresent, software.UploadFTP == 1,
                         Abilities()->IsSupportSnapshotLinkage(m_view.DeviceType()));
}

LinkageScope CMotionPage::MotionLinkageScope() const
{
    // These are the conditions by which Show hides the monitor and FTP boxes. They go to
    // CollectLinkageFlags so that it can tell a hidden box from one the user could set.
    LinkageScope scope;
    scope.monitorForcedOff = m_view.DeviceType() == kDeviceTypePcNvr;
    scope.ftpOffered = MotionFtpOffered();
    return scope;
}

void CMotionPage::Show()
{
    const int type = m_view.DeviceType();
    const bool holidays = Abilities()->IsSupportHolidaySettings(type);
    m_alarm.ReadHolidaySwitch();
    {
        // setChecked would otherwise emit stateChanged and run the enable slot as if the user had
        // clicked. The dependent controls are brought in line by ShowDetectionControls at the end.
        const QSignalBlocker blocker(m_ui.m_pcheckBox_Motion);
        m_ui.m_pcheckBox_Motion->setChecked(m_struMotion.byEnableHandleMotion != 0);
    }
    // The holiday pointer is null on devices without holiday settings, so the helper gets the week
    // alone.
    m_alarm.ShowArmingTemplate(
        {DetectionPage::Motion, &m_struMotion, sizeof m_struMotion, holidays ? &m_struMotionHoliday : nullptr},
        m_ui.m_pcomboBox_MotionSchedule);
    const LinkageBoxes boxes = LinkageBoxesOf(m_struMotion.dwHandleType);
    m_ui.m_pcheckBox_Motion_Monitor->setVisible(type != kDeviceTypePcNvr);
    m_ui.m_pcheckBox_Motion_Monitor->setChecked(boxes.monitor);
    m_ui.m_pcheckBox_Motion_Audio->setChecked(boxes.audio);
    m_ui.m_pcheckBox_Motion_Upcenter->setChecked(boxes.center);
    m_ui.m_pcheckBox_Motion_Email->setChecked(boxes.email);
    // No blocker here: if the tick changes, the view's alarm-output slot runs at once, before the
    // table below is filled.
    m_ui.m_pcheckBox_Motion_Alarmout->setChecked(boxes.alarmOut);
    const bool ftp = MotionFtpOffered();
    m_ui.m_pPicToFtpMotionCheck->setVisible(ftp);
    // A hidden FTP box keeps the tick of an earlier device. Collect still reads it, which is why
    // the linkage scope carries ftpOffered.
    if (ftp)
    {
        m_ui.m_pPicToFtpMotionCheck->setChecked(boxes.ftp);
    }
    m_alarm.FillCheckTable(m_ui.m_ptableWidget_Motion_Alarmout,
                           m_alarm.AlarmOutputRows(m_struMotion.byRelAlarmOut, sizeof m_struMotion.byRelAlarmOut));
    const RecordChannelSource channels{m_view.m_struDeviceCfgV40.byChanNum, &m_view.m_struIPParaCfgV40, tr("Camera"),
                                       tr("IP Camera")};
    m_alarm.FillCheckTable(
        m_ui.m_ptableWidget_Motion_Record,
        RecordChannelRowsOf(channels, m_struMotion.byRelRecordChan, sizeof m_struMotion.byRelRecordChan));
    m_alarm.ShowDetectionControls(DetectionPage::Motion, m_ui.m_pcheckBox_Motion);
}

bool CMotionPage::Collect()
{
    m_struMotion.byEnableHandleMotion = m_ui.m_pcheckBox_Motion->isChecked() ? 1 : 0;
    // The slider and the pane's cells hold this page's values only while it is the current page.
    if (m_view.m_nCurPage == PageMotion)
    {
        m_struMotion.byMotionSensitive = MotionSensitivityToDevice(m_ui.m_pSlider_Sensitivity->value());
        // Without a running preview there are no cells to take, and the grid in the working block
        // stays as it was.
        if (m_view.m_pPreviewWnd != nullptr && m_view.m_pPreviewWnd->IsPreviewing())
        {
            QVector<bool> cells;
            m_view.m_pPreviewWnd->GetMotionCellInfo(cells);
            StoreMotionCells(cells, m_view.m_nMotionGridRows, m_view.m_nMotionGridCols, m_struMotion);
        }
    }
    LinkageBoxes boxes;
    boxes.monitor = m_ui.m_pcheckBox_Motion_Monitor->isChecked();
    boxes.audio = m_ui.m_pcheckBox_Motion_Audio->isChecked();
    boxes.center = m_ui.m_pcheckBox_Motion_Upcenter->isChecked();
    boxes.alarmOut = m_ui.m_pcheckBox_Motion_Alarmout->isChecked();
    boxes.email = m_ui.m_pcheckBox_Motion_Email->isChecked();
    boxes.ftp = m_ui.m_pPicToFtpMotionCheck->isChecked();
    // The present flags go in beside the boxes and the scope, because the boxes alone do not say
    // which of them were on offer.
    m_struMotion.dwHandleType = CollectLinkageFlags(m_struMotion.dwHandleType, boxes, MotionLinkageScope());
    StoreRowChecks(m_alarm.CollectCheckTable(m_ui.m_ptableWidget_Motion_Alarmout), m_struMotion.byRelAlarmOut,
                   sizeof m_struMotion.byRelAlarmOut);
    StoreRowChecks(m_alarm.CollectCheckTable(m_ui.m_ptableWidget_Motion_Record), m_struMotion.byRelRecordChan,
                   sizeof m_struMotion.byRelRecordChan);
    return true;
}

bool CMotionPage::IsChanged()
{
    // The check has a side effect: the working block takes the current controls, even if nothing
    // is saved afterwards.
    Collect();
    bool changed =
        MayWriteBlock(m_motionState) && BlocksDiffer(&m_struMotion, &m_struMotionDevice, sizeof m_struMotion);
    if (Abilities()->IsSupportHolidaySettings(m_view.DeviceType()) && MayWriteBlock(m_motionHolidayState))
    {
        changed = changed || BlocksDiffer(&m_struMotionHoliday, &m_struMotionHolidayDevice, sizeof m_struMotionHoliday);
    }
    return changed;
}

void CMotionPage::Restore()
{
    // The copies come first because Show paints from the working blocks.
    m_struMotion = m_struMotionDevice;
    m_struMotionHoliday = m_struMotionHolidayDevice;
    Show();
}

bool CMotionPage::SaveBlocks()
{
    // A block whose read failed holds zeros: writing it would wipe the camera's settings.
    if (!MayWriteBlock(m_motionState))
    {
        return false;
    }
    // The SDK wrapper takes a non-const pointer, so it gets a copy and the working block stays as
    // collected.
    NET_KX_MOTION_V30 motion = m_struMotion;
    if (CStreamCfgBusiness::SetMotionParameters(m_view.m_nUserID, m_view.m_nChannelNo, &motion) != 0)
    {
        return false;
    }
    const bool holiday =
        Abilities()->IsSupportHolidaySettings(m_view.DeviceType()) && MayWriteBlock(m_motionHolidayState);
    if (holiday)
    {
        tagNET_KX_HOLIDAY_HANDLE block = m_struMotionHoliday;
        if (CStreamCfgBusiness::SetMotionHolidayParameters(m_view.m_nUserID, m_view.m_nChannelNo, kMotionHolidayWrite,
                                                           &block) != 0)
        {
            // The page stays changed until both blocks are on the camera.
            return false;
        }
        m_struMotionHolidayDevice = m_struMotionHoliday;
    }
    // The motion copy follows last. If the holiday write was refused after the motion write went
    // through, the motion block still counts as changed and the next Save sends it again.
    m_struMotionDevice = m_struMotion;
    return true;
}

void CMotionPage::Save()
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    // SaveBlocks sends the working blocks and never looks at the controls, so they are collected
    // first.
    Collect();
    const QString title = tr("Motion Detection configuration");
    if (!SaveBlocks())
    {
        m_view.Notify(title + QLatin1Char(' ') + tr("Save failed!"));
        return;
    }
    // Only a save that reached the camera completely gets an operation log entry; a refused one
    // has returned above.
    CStreamConfig::SaveStreamConfigOperLog(m_view.m_hCurStream,
                                           static_cast<enum tagOperationLog::LogType>(kMotionLogType), title);
    m_view.ReportSave(true, tr("Save successful."), title, QString());
}

void CMotionPage::OnCheckStateChanged()
{
    m_alarm.OnDetectionCheckChanged(DetectionPage::Motion, m_ui.m_pcheckBox_Motion, m_struMotion.byEnableHandleMotion,
                                    m_struMotion.struAlarmTime, m_ui.m_pcomboBox_MotionSchedule);
}

void CMotionPage::SetAlarmOutState()
{
    m_alarm.FollowAlarmOutBox(m_ui.m_pcheckBox_Motion_Alarmout, m_ui.m_ptableWidget_Motion_Alarmout);
}

void CMotionPage::OnShowTemp()
{
    const bool holidays = Abilities()->IsSupportHolidaySettings(m_view.DeviceType());
    // The same descriptor as in Show, so the pop-up edits the week that the combo box displays.
    m_alarm.EditArmingWeek(
        {DetectionPage::Motion, &m_struMotion, sizeof m_struMotion, holidays ? &m_struMotionHoliday : nullptr},
        m_ui.m_pcomboBox_MotionSchedule);
}
