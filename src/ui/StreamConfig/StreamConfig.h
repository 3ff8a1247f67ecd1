#pragma once
// The camera settings view, page type 13: one camera at a time, chosen in the camera combo box,
// on nine pages beside a live preview. Each page is read from the device when it is first shown
// after a camera load (one needs-load flag per page), edited in a working copy and saved page by
// page; leaving an edited page or the camera asks whether to save. Five pages also save to the
// cameras chosen with "Copy to ...".
//
// The sources are split by concern: StreamConfig.cpp the frame (construction, camera loading,
// lazy pages, availability, unsaved changes, life as a page), StreamConfigButtons.cpp the buttons
// that open other windows, StreamConfigSave.cpp the save helpers and the save frame,
// StreamConfigPicture.cpp, StreamConfigQuality.cpp, StreamConfigSchedule.cpp, StreamConfigDisplay.cpp,
// StreamConfigMotion.cpp, StreamConfigTampering.cpp, StreamConfigVideoLoss.cpp, StreamConfigPtz.cpp
// and StreamConfigConnection.cpp their pages, StreamConfigAlarm.cpp what the Tampering and Video
// Loss pages share, StreamConfigDrawing.cpp the drawing over the preview;
// a page's data and device calls may live in a small class of its own (StreamConfigPtzState.h,
// StreamConfigScheduleState.h).
// The Display, Motion, Tampering and Video Loss pages and the drawing over the preview are classes
// of their own that the view holds (StreamConfigDisplayPage.h, StreamConfigMotionPage.h,
// StreamConfigTamperingPage.h, StreamConfigVideoLossPage.h, StreamConfigPreviewDrawing.h; what the
// alarm pages share in StreamConfigAlarmShared.h); the view keeps their slots and loads by name.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it; the preview
// runs on the pane's worker and reports by queued signals.

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "BaseFrame.h"
#include "CameraPara.h"
#include "CapabilityRecords.h"
#include "Handle.h"
#include "KXRecords.h"
#include "LogDataProcess.h"
#include "PlayWndSeams.h"
#include "Stream.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigAlarmRules.h"
#include "StreamConfigAlarmShared.h"
#include "StreamConfigConnectionPage.h"
#include "StreamConfigDisplayPage.h"
#include "StreamConfigDisplayRules.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigMotionPage.h"
#include "StreamConfigPicturePage.h"
#include "StreamConfigPictureRules.h"
#include "StreamConfigPreviewDrawing.h"
#include "StreamConfigPtzPage.h"
#include "StreamConfigQualityPage.h"
#include "StreamConfigRules.h"
#include "StreamConfigSchedulePage.h"
#include "StreamConfigScheduleRules.h"
#include "StreamConfigTamperingPage.h"
#include "StreamConfigVideoLossPage.h"
#include "ui_CStreamConfig.h"

class QToolButton;
class QPushButton;
class CStreamPreviewWnd;

class CStreamConfig : public CBaseFrame, public IStreamConfigPage
{
    Q_OBJECT

public:
    static constexpr int kPageType = 13;
    // Room the PTZ test panel takes beside the preview.
    static constexpr int kPtzPanelWidth = 205;
    static constexpr int kPtzPanelHeight = 390;
    static constexpr int kPtzPanelOffset = 354;
    static constexpr int kManageDialogWidth = 868;
    static constexpr int kManageDialogHeight = 600;

    // What the page makes of other screens, through the makers the application registers at start-up
    // (tests register them too): the PTZ test panel (under the page, hidden), and the NVR and the
    // stream-media server management pages shown in a dialog of the page's own (the server page
    // runs `configured`, in the context's life, whenever it finished a configuration). Without a
    // maker the page has no PTZ panel, and the management button opens nothing.
    using PtzPanelMaker = std::function<IPtzPanel*(QWidget* parent)>;
    using NvrManageMaker = std::function<QWidget*()>;
    using SmsManageMaker = std::function<QWidget*(QObject* context, std::function<void()> configured)>;
    static void SetPtzPanelMaker(PtzPanelMaker maker);
    static void SetNvrManageMaker(NvrManageMaker maker);
    static void SetSmsManageMaker(SmsManageMaker maker);

    explicit CStreamConfig(QWidget* parent = nullptr);
    ~CStreamConfig() override;

    // ---- life as a page ----
    int GetType() override { return kPageType; }
    void ShowInTab() override;
    bool IsClose() override;
    void OnUpdate() override;
    void OnClose() override;

    // Selects the camera in the combo box, which loads it; false when it is in no group.
    bool ChangeToStream(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void ChangeToStream(Kestrel::CHandle<Kestrel::CStream>& stream) override;

    // ---- the save helpers every page uses ----
    // The camera's device channel number; -1 when the entry or its channel is empty.
    static int GetChannelID(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // Appends the entry's name and one blank.
    static void SetFailedStreamInfo(QString& list, const Kestrel::CHandle<Kestrel::CStream>& stream);
    // One operation-log row for the camera (its group and entry keys, the current user).
    static void SaveStreamConfigOperLog(const Kestrel::CHandle<Kestrel::CStream>& stream,
                                        enum Kestrel::tagOperationLog::LogType type, const QString& text);

    // The login id of the camera's device, logging it in when needed; -1 on failure. Also kept as
    // the view's login id.
    int GetUserID(const Kestrel::CHandle<Kestrel::CStream>& stream);

    // ---- what tests and neighbours read ----
    KestrelUiForMac::Ui_CStreamConfigClass& Form() { return m_ui; }
    CStreamPreviewWnd* PreviewWnd() const { return m_pPreviewWnd; }
    IPtzPanel* PtzPanel() const { return m_pPtzControlWnd; }
    Kestrel::CHandle<Kestrel::CStream> CurrentStream() const { return m_hCurStream; }
    int CurrentPage() const { return m_nCurPage; }
    int UserID() const { return m_nUserID; }
    int ChannelNo() const { return m_nChannelNo; }
    int MotionGridRows() const { return m_nMotionGridRows; }
    bool IsActive() const { return m_bActive; }
    int DeviceType() const { return m_struDeviceCfgV40.wDevType; }
    const KestrelStreamConfig::CPtzPage& PtzPage() const { return m_ptz; }
    const KestrelStreamConfig::CCopySelection& CopySelection() const { return m_copySelection; }
    const KestrelStreamConfig::CPicturePage& PicturePage() const { return m_picture; }
    const KestrelStreamConfig::CQualityPage& QualityPage() const { return m_quality; }
    const KestrelStreamConfig::CSchedulePage& SchedulePage() const { return m_schedule; }

    // The page's question about unsaved changes.
    static QString PageQuestion(int page);
    // The text a page shows when its settings could not be read.
    static QString ReadFailedText();

public slots:
    void OnSelectedStreamChanged(const QModelIndex& index);
    void ClickedLeftBtn();
    void OnBtnDvrCfgClick();
    void OnBtnNVRMgtClick();
    void OnBtnSMSMgtClick();
    void OnSMSConfig();
    void OnBtnPTZTestClick();
    void ClickedCopytoBtn();
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    bool GetFirstStreamConfig();
    void InitialMembers();

    // Picture page.
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharonessValueChanged(int value);
    void OnSliderNoiseValueChanged(int value);
    void OnSliderChangedReleased(int value) { m_picture.OnSliderChangedReleased(sender(), value); }
    void OnVideoEffectModeChange(int /*index*/) { m_picture.OnVideoEffectModeChange(); }
    void OnBtnPictureDefault() { m_picture.OnBtnPictureDefault(); }
    // Schedule page.
    void OnShowRecordTemp() { m_schedule.OnShowRecordTemp(); }
    void OnShowSnapshotTemp() { m_schedule.OnShowSnapshotTemp(); }
    void SetRecordState() { m_schedule.SetRecordState(); }
    void OnSlotEnableSnapshotTemp() { m_schedule.OnSlotEnableSnapshotTemp(); }
    void OnBtnAdvRecordCfgClick() { m_schedule.OnBtnAdvRecordCfgClick(); }
    void OnBtnAdvSnapshotCfgClick() { m_schedule.OnBtnAdvSnapshotCfgClick(); }

    // PTZ page.
    void GetStreamConfig_Ptz() { m_ptz.Read(); }
    void ShowStreamInfo_Ptz() { m_ptz.Show(); }
    void OnBtnSavePTZ() { m_ptz.Save(); }

    // ---- Display page slots (StreamConfigDisplay.cpp) ----
    void OnBtnSaveDisplay() { m_display.Save(); }
    void SetDateState() { m_display.SetDateState(); }
    // ---- end of Display page slots ----

    // ---- Motion page slots (StreamConfigMotion.cpp) ----
    void OnBtnSaveMotion() { m_motion.Save(); }
    void OnMontionCheckStateChanged() { m_motion.OnCheckStateChanged(); }
    void SetMotionAlarmOutState() { m_motion.SetAlarmOutState(); }
    void OnShowMotionTemp() { m_motion.OnShowTemp(); }

public:
    const NET_KX_MOTION_V30& MotionWorkingCopy() const { return m_motion.Working(); }
    const tagNET_KX_HOLIDAY_HANDLE& MotionHolidayWorkingCopy() const { return m_motion.HolidayWorking(); }

public slots:
    // ---- end of Motion page slots ----

    // ---- Tampering and Video Loss page slots (StreamConfigTampering.cpp, StreamConfigVideoLoss.cpp) ----
    void OnBtnSaveCover() { m_tampering.Save(); }
    void OnBtnSaveVideoLoss() { m_videoLoss.Save(); }
    void OnCoverCheckStateChanged() { m_tampering.OnCheckStateChanged(); }
    void OnVideoLossCheckStateChanged() { m_videoLoss.OnCheckStateChanged(); }
    void SetTamperingAlarmOutState() { m_tampering.SetAlarmOutState(); }
    void SetVideolossAlarmOutState() { m_videoLoss.SetAlarmOutState(); }
    void OnShowCoverTemp() { m_tampering.OnShowTemp(); }
    void OnShowVideoLossTemp() { m_videoLoss.OnShowTemp(); }
    // ---- end of Tampering and Video Loss page slots ----

    // ---- Connection page slots (StreamConfigConnection.cpp) ----
    void OnBtnSaveConnection() { m_connection.Save(); }
    void CurrentSMSChanged(int /*index*/) { m_connection.CurrentSMSChanged(); }

public:
    const KestrelStreamConfig::CConnectionPage& ConnectionPage() const { return m_connection; }

public slots:
    // ---- end of Connection page slots ----

    // ---- Drawing slots (StreamConfigDrawing.cpp) ----
    void OnTamperingCheckStateChanged() { m_drawing.OnTamperingCheckStateChanged(); }
    void OnBtnWholeArea() { m_drawing.OnBtnWholeArea(); }
    void OnBtnDelet() { m_drawing.OnBtnDelet(); }
    void OnBtnDeletAll() { m_drawing.OnBtnDeletAll(); }
    void DrawModeCombChanged(int /*index*/) { m_drawing.DrawModeCombChanged(); }
    void OnSliderSensitivityValueChanged(int value) { m_drawing.OnSliderSensitivityValueChanged(value); }
    // ---- end of Drawing slots ----

signals:
    // Quality page: a status of an access-camera request, emitted on the library's thread.
    void SetAccessCameraInfo(long handle, long status);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // ---- frame (StreamConfig.cpp) ----
    void InitialControls();
    void ConnectControls();
    void ShowStreamInfo(Kestrel::CHandle<Kestrel::CStream> stream);
    // Zeroes the per-camera data and sets every load flag.
    void ResetCameraData();
    // Step 2 of a load: channel, device, login; false when a handle emptied.
    bool TakeCameraDevice(const Kestrel::CHandle<Kestrel::CStream>& stream,
                          Kestrel::CHandle<Kestrel::CChannel>& channel);
    void ApplyAvailability(const KestrelStreamConfig::Availability& availability);
    void CheckIsPageChange();
    void SetCurrentPage(int page);
    void GetStreamShowPageConfig(int page);
    void ReadPage(int page);
    void ShowPage(int page);
    void ShowLeftBtn();
    void SetStreamConfigEnable(bool on);
    void ShowNullStreamInfo();
    void ShowStreamPreview();
    void StopStreamPreview();
    void ConnectPtzControl(bool on);
    QToolButton* PageButton(int page) const;
    int PageOfButton(const QObject* button) const;
    // The page's working copy differs from its device copy (after collecting the controls).
    bool IsPageChanged(int page);
    void SavePage(int page);
    void RestorePage(int page);
    void ShowPageInfo();
    bool CanCheckPageChange();

    // ---- save frame (StreamConfigSave.cpp) ----
    // Writes one chosen camera: (entry, login id, channel) -> success. Connection copies get login id
    // -1: they change only the client's entries.
    using CameraWriter = std::function<bool(const Kestrel::CHandle<Kestrel::CStream>&, int, int)>;
    // The chosen cameras of the kind, then the kind's choice is used up. Appends failures.
    bool SaveToChosenCameras(int kind, const CameraWriter& write, enum Kestrel::tagOperationLog::LogType type,
                             const QString& logText, QString& failed);
    // The entry of a chosen key, in any group of the group model; empty when it is gone.
    static Kestrel::CHandle<Kestrel::CStream> FindChosenStream(uint32_t key);
    // A failure names the failed cameras and the device's reason of the last refused write.
    void ReportSave(bool ok, const QString& success, const QString& title, const QString& failed);
    // Keeps the device's reason for the write the device library refused last on this thread; called
    // right after the refused call, before another call resets it.
    void NoteRefusal();
    // The kept reason, then forgotten; empty when none was kept. It follows the failed-camera list,
    // whose names each end with a blank.
    QString TakeRefusal();
    // A notice with an event-list entry.
    void Notify(const QString& text);
    // A save of the current camera may start: its entry and channel, the channel enabled, right 5
    // (asked again) and a device login.
    bool CanSaveCurrent();
    // The device login of another camera (logged in when needed); -1 when it fails.
    static int LoginOf(const Kestrel::CHandle<Kestrel::CStream>& stream);

    // ---- Picture page (CPicturePage, StreamConfigPicturePage.h) ----
    friend class KestrelStreamConfig::CPicturePage;
    void GetStreamConfig_Picture() { m_picture.Read(); }
    void ShowStreamInfo_Picture() { m_picture.Show(); }
    void ShowVideoEffect() { m_picture.ShowVideoEffect(); }
    void SetEffectChangeConnect(bool on) { m_picture.SetEffectChangeConnect(on); }
    bool SetCameraEffect(int loginId, int channel) { return m_picture.SetCameraEffect(loginId, channel); }
    bool SetSingleCameraEffect(int loginId, int channel, int type)
    {
        return m_picture.SetSingleCameraEffect(loginId, channel, type);
    }
    void InitVideoEffectModeCmb() { m_picture.InitVideoEffectModeCmb(); }
    void SetVideoEffectControlVisiable(int mode) { m_picture.SetVideoEffectControlVisiable(mode); }

    // ---- Quality page (CQualityPage, StreamConfigQualityPage.h) ----
    friend class KestrelStreamConfig::CQualityPage;
    void GetStreamConfig_Quality() { m_quality.Read(); }
    void ShowStreamInfo_Quality() { m_quality.Show(); }
    void OnBtnSaveQuality() { m_quality.Save(); }
    bool SavePageQuality() { return m_quality.Collect(); }
    void SaveCompression() { m_quality.SaveCompression(); }
    bool SaveCompressionParam(const Kestrel::CHandle<Kestrel::CStream>& stream, NET_KX_COMPRESSIONCFG_V30& compression,
                              tagNET_KX_COMPRESSION_AUDIO& audio, tagNET_KX_AUDIO_INPUT_PARAM& input)
    {
        return m_quality.SaveCompressionParam(stream, compression, audio, input);
    }
    bool SaveAccessCameraInfo(const Kestrel::CHandle<Kestrel::CStream>& stream)
    {
        return m_quality.SaveAccessCameraInfo(stream);
    }
    // The device library's callback of an access-camera request (user: the view); on the library's
    // thread, it hands the status to the GUI thread through SetAccessCameraInfo.
    static void SetAccessCameraInfoCallback(int32_t handle, uint32_t status, void* user);
    void OnSetAccessCameraInfo(long handle, long status) { m_quality.OnSetAccessCameraInfo(handle, status); }
    void OnBtnAdvVideoCfgClick() { m_quality.OnBtnAdvVideoCfgClick(sender()); }
    void ShowRecordSizePerDay() { m_quality.ShowRecordSizePerDay(); }
    void SetEventQualityVisiable(bool visible) { m_quality.SetEventQualityVisiable(visible); }
    static bool IsPalForamt(int videoFormat) { return videoFormat == 0; }
    static int GetSDKQualityValueFromUiRank(int level);

    // ---- Schedule page (CSchedulePage, StreamConfigSchedulePage.h) ----
    friend class KestrelStreamConfig::CSchedulePage;
    void GetStreamConfig_Schedule() { m_schedule.Read(); }
    void ShowStreamInfo_Schedule() { m_schedule.Show(); }
    bool IsSchedulePageChanged() { return m_schedule.IsChanged(); }
    void OnBtnSaveSchedule() { m_schedule.Save(); }
    bool SavePageSchedule() { return m_schedule.Collect(); }
    void SetSnapshotCfgVisiable() { m_schedule.SetSnapshotCfgVisiable(); }
    // The page's writes to one camera (login id, channel); false when refused.
    static bool SaveRecordParam(int loginId, int channel, NET_KX_RECORD_V30 block)
    {
        return KestrelStreamConfig::CSchedulePage::SaveRecordParam(loginId, channel, block);
    }
    static bool SaveCabacPara(int loginId, int channel, tagNET_KX_STREAM_CABAC block)
    {
        return KestrelStreamConfig::CSchedulePage::SaveCabacPara(loginId, channel, block);
    }
    static bool SaveScheduleHolidayParam(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD block, int deviceType)
    {
        return KestrelStreamConfig::CSchedulePage::SaveScheduleHolidayParam(loginId, channel, block, deviceType);
    }
    static bool SaveSnapshotSched(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG block)
    {
        return KestrelStreamConfig::CSchedulePage::SaveSnapshotSched(loginId, channel, block);
    }
    static bool SaveSnapshotCfg(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG block)
    {
        return KestrelStreamConfig::CSchedulePage::SaveSnapshotCfg(loginId, channel, block);
    }

    // ---- Display page (StreamConfigDisplay.cpp) ----
public:
    const _tagOSDParameters& OsdWorkingCopy() const { return m_display.OsdWorkingCopy(); }
    const _tagOSDParameters& OsdDeviceCopy() const { return m_display.OsdDeviceCopy(); }
    const NET_KX_SHOWSTRING_V30& ShowStringWorkingCopy() const { return m_display.ShowStringWorkingCopy(); }
    const _tagPrivacyParameters& PrivacyWorkingCopy() const { return m_display.PrivacyWorkingCopy(); }

private:
    friend class KestrelStreamConfig::CDisplayPage;
    void GetStreamConfig_Display() { m_display.Read(); }
    void ShowStreamInfo_Display() { m_display.Show(); }
    // Takes the widgets and the drawn rectangles into the working blocks; no device write.
    bool SavePageDisplay() { return m_display.Collect(); }
    // ---- end of Display page ----

    // ---- Motion page (StreamConfigMotion.cpp) ----
    friend class KestrelStreamConfig::CMotionPage;
    void GetStreamConfig_Motion() { m_motion.Read(); }
    void ShowStreamInfo_Motion() { m_motion.Show(); }
    bool SavePageMotion() { return m_motion.Collect(); }

    // What the three alarm pages share (StreamConfigAlarm.cpp).
    friend class KestrelStreamConfig::CAlarmPagesShared;
    // ---- end of Motion page ----

    // ---- Tampering and Video Loss pages (StreamConfigTampering.cpp, StreamConfigVideoLoss.cpp; what
    // they share in StreamConfigAlarm.cpp) ----
    friend class KestrelStreamConfig::CTamperingPage;
    void GetStreamConfig_Cover() { m_tampering.Read(); }
    void ShowStreamInfo_Cover() { m_tampering.Show(); }
    bool SavePageCover() { return m_tampering.Collect(); }
    friend class KestrelStreamConfig::CVideoLossPage;
    void GetStreamConfig_VideoLoss() { m_videoLoss.Read(); }
    void ShowStreamInfo_VideoLoss() { m_videoLoss.Show(); }
    bool SavePageVideoLoss() { return m_videoLoss.Collect(); }
    // ---- end of Tampering and Video Loss pages ----

    // ---- Connection page (CConnectionPage, StreamConfigConnectionPage.h) ----
    friend class KestrelStreamConfig::CConnectionPage;
    void InitConnectProtocal() { m_connection.InitConnectProtocal(); }
    void GetStreamConfig_Connection() { m_connection.Read(); }
    void ShowStreamInfo_Connection() { m_connection.Show(); }
    bool SavePageConnection() { return m_connection.Collect(); }
    // ---- end of Connection page ----

    // ---- Drawing over the preview (StreamConfigDrawing.cpp) ----
    friend class KestrelStreamConfig::CPreviewDrawing;
    // Controls, drawing data and mode for the page.
    void InitDrawFunctionAndControl(int page) { m_drawing.InitDrawFunctionAndControl(page); }
    // The pane's drawing mode for the page; nothing while the pane does not play.
    void SetDrawFunction(int page) { m_drawing.SetDrawFunction(page); }
    void SetDrawPrivaceAreaAndOSDParam(bool keep) { m_drawing.SetDrawPrivaceAreaAndOSDParam(keep); }
    void SetDrawMotionAreaParam(bool keep) { m_drawing.SetDrawMotionAreaParam(keep); }
    void ShowDrawTamperAreaParam(bool keep) { m_drawing.ShowDrawTamperAreaParam(keep); }
    void DrawAreaOSD() { m_drawing.DrawAreaOSD(); }

public:
    // The working blocks the drawing hands to the pane, for tests that set them directly.
    struct DrawingBlocks
    {
        _tagOSDParameters& osd;
        NET_KX_SHOWSTRING_V30& showString;
        _tagPrivacyParameters& privacy;
        NET_KX_MOTION_V30& motion;
        NET_KX_HIDEALARM_V30& cover;
    };
    DrawingBlocks DrawingWorkingBlocks()
    {
        return DrawingBlocks{m_display.Osd(), m_display.ShowString(), m_display.Privacy(), m_motion.Working(),
                             m_tampering.Working()};
    }

private:
    // ---- end of Drawing over the preview ----

    // The PTZ test panel from the registered maker (StreamConfigButtons.cpp), and hiding it.
    void MakePtzPanel();
    void HidePtzPanel();

    // ---- PTZ page (CPtzPage, StreamConfigPtzPage.h) ----
    friend class KestrelStreamConfig::CPtzPage;
    bool SavePagePTZ() { return m_ptz.Collect(); }

    KestrelUiForMac::Ui_CStreamConfigClass m_ui;

    Kestrel::CHandle<Kestrel::CStream> m_hCurStream;
    int m_nUserID = -1;
    int m_nChannelNo = -1;
    QString m_strDeviceName;
    int m_nCurPage = KestrelStreamConfig::PagePicture;
    KestrelStreamConfig::CPageLoadFlags m_loadFlags;
    int m_nGroupRow = 0;
    int m_nStreamRow = 0;
    bool m_bShownOnce = false;
    bool m_bActive = false;
    bool m_bZeroChannel = false;
    bool m_bLoginFreeChannel = false;
    bool m_bEditable = false;
    CStreamPreviewWnd* m_pPreviewWnd = nullptr;
    IPtzPanel* m_pPtzControlWnd = nullptr;  // null without a maker
    QToolButton* m_pCurPageBtn = nullptr;
    KestrelStreamConfig::CCopySelection m_copySelection;
    int m_nLanguageNo = 0;
    int m_nMotionGridRows = 18;
    int m_nMotionGridCols = 22;

    // Device blocks are packed records; they are kept 8-aligned here so that their 32-bit fields are.

    // Read once per camera load.
    alignas(8) NET_KX_DEVICECFG_V40 m_struDeviceCfgV40{};
    alignas(8) tagNET_KX_IPPARACFG_V40 m_struIPParaCfgV40{};
    alignas(8) NET_KX_ALARMOUTCFG_V30 m_struAlarmOutCfg[NET_KX_MAX_ALARMOUT_V30]{};
    alignas(8) NET_KX_IPALARMOUTCFG m_struIPAlarmOutCfg{};
    alignas(8) NET_KX_VIDEOOUT_V30 m_struVideoOut{};
    Kestrel::AudioVideoCompressInfo m_audioVideoCompressInfo;
    unsigned m_nAudioVideoCompressError = 0;
    Kestrel::CameraPara m_cameraPara;
    unsigned m_nCameraParaError = 0;
    Kestrel::BasicCapability m_basicCapability;
    unsigned m_nBasicCapabilityError = 0;
    Kestrel::AlarmAbility m_alarmAbility;
    unsigned m_nAlarmAbilityError = 0;
    Kestrel::VideoPicAbility m_videoPicAbility;
    unsigned m_nVideoPicAbilityError = 0;

    // ---- Picture page state ----
    KestrelStreamConfig::CPicturePage m_picture{*this, m_ui};

    // ---- Quality page state ----
    KestrelStreamConfig::CQualityPage m_quality{*this, m_ui};
    QString m_strRefusal;  // the device's reason of the last refused write of a save

    // ---- Schedule page state ----
    KestrelStreamConfig::CSchedulePage m_schedule{*this, m_ui};

    // ---- Display page state ----
    KestrelStreamConfig::CDisplayPage m_display{*this, m_ui};
    // ---- end of Display page state ----

    // ---- Motion page state ----
    KestrelStreamConfig::CAlarmPagesShared m_alarm{*this, m_ui};
    KestrelStreamConfig::CMotionPage m_motion{*this, m_ui, m_alarm};
    // ---- end of Motion page state ----

    // ---- Tampering and Video Loss page state ----
    KestrelStreamConfig::CTamperingPage m_tampering{*this, m_ui, m_alarm};
    KestrelStreamConfig::CVideoLossPage m_videoLoss{*this, m_ui, m_alarm};
    // ---- end of Tampering and Video Loss page state ----

    // ---- Connection page state ----
    KestrelStreamConfig::CConnectionPage m_connection{*this, m_ui};
    // ---- end of Connection page state ----

    // ---- Drawing state ----
    KestrelStreamConfig::CPreviewDrawing m_drawing{*this, m_ui};
    // ---- end of Drawing state ----

    // ---- PTZ page state ----
    KestrelStreamConfig::CPtzPage m_ptz{*this, m_ui};
};
