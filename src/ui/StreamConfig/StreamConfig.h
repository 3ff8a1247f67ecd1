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
#include "StreamConfigConnectionRules.h"
#include "StreamConfigDisplayPage.h"
#include "StreamConfigDisplayRules.h"
#include "StreamConfigMotionPage.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigPictureRules.h"
#include "StreamConfigPreviewDrawing.h"
#include "StreamConfigPtzState.h"
#include "StreamConfigRules.h"
#include "StreamConfigScheduleRules.h"
#include "StreamConfigScheduleState.h"
#include "StreamConfigVideoLossPage.h"
#include "StreamConfigTamperingPage.h"
#include "ui_CStreamConfig.h"

class QToolButton;
class QPushButton;
class CIntValidator;
class CPTZControlWnd;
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
    CPTZControlWnd* PtzPanel() const { return m_pPtzControlWnd; }
    Kestrel::CHandle<Kestrel::CStream> CurrentStream() const { return m_hCurStream; }
    int CurrentPage() const { return m_nCurPage; }
    int UserID() const { return m_nUserID; }
    int ChannelNo() const { return m_nChannelNo; }
    int MotionGridRows() const { return m_nMotionGridRows; }
    bool IsActive() const { return m_bActive; }
    int DeviceType() const { return m_struDeviceCfgV40.wDevType; }
    const NET_KX_DECODERCFG_V30& PtzWorkingCopy() const { return m_ptz.Working(); }
    const NET_KX_DECODERCFG_V30& PtzDeviceCopy() const { return m_ptz.Device(); }
    const KestrelStreamConfig::CCopySelection& CopySelection() const { return m_copySelection; }
    const _tagPictureColor& PictureColor() const { return m_struPictureColor; }
    const tagNET_KX_VIDEO_INPUT_EFFECT& VideoInputEffect() const { return m_struVideoInputEffect; }
    bool HasModeDefaults(int mode) const { return m_mapModeColor.count(mode) != 0; }
    const NET_KX_COMPRESSIONCFG_V30& CompressionWorkingCopy() const { return m_struCompressionCfg; }
    const NET_KX_COMPRESSIONCFG_V30& CompressionDeviceCopy() const { return m_struCompressionCfgOrig; }
    const tagNET_KX_ACCESS_CAMERA_INFO& AccessCameraWorkingCopy() const { return m_struAccessCameraInfo; }
    const tagNET_KX_ACCESS_CAMERA_INFO& AccessCameraDeviceCopy() const { return m_struAccessCameraInfoOrig; }
    // The handle of the latest access-camera request; -1 when none is open.
    int32_t AccessCameraRequest() const { return m_hAccessCameraCfg; }
    const NET_KX_RECORD_V30& RecordWorkingCopy() const { return m_schedule.record; }
    const NET_KX_RECORD_V30& RecordDeviceCopy() const { return m_schedule.recordDevice; }
    const tagNET_KX_HOLIDAY_RECORD& HolidayRecordWorkingCopy() const { return m_schedule.holiday; }
    const tagNET_KX_SCHED_CAPTURECFG& SnapshotSchedWorkingCopy() const { return m_schedule.captureSched; }
    const tagNET_KX_JPEG_CAPTURE_CFG& JpegCaptureWorkingCopy() const { return m_schedule.captureCfg; }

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
    void OnSliderChangedReleased(int value);
    void OnVideoEffectModeChange(int index);
    void OnBtnPictureDefault();
    // Schedule page.
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void SetRecordState();
    void OnSlotEnableSnapshotTemp();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();

    // PTZ page.
    void GetStreamConfig_Ptz();
    void ShowStreamInfo_Ptz();
    void OnBtnSavePTZ();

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
    void OnBtnSaveConnection();
    void CurrentSMSChanged(int index);

public:
    // The page's working copy and its copy as last read from or stored in the camera entry.
    const KestrelStreamConfig::ConnectionRecord& ConnectionWorkingCopy() const { return m_struConnection; }
    const KestrelStreamConfig::ConnectionRecord& ConnectionDeviceCopy() const { return m_struConnectionDevice; }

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

    // ---- Picture page (StreamConfigPicture.cpp) ----
    void GetStreamConfig_Picture();
    void ShowStreamInfo_Picture();
    void SetupPicturePage();
    void ResetPicture();
    // Fills the sliders from the camera (on every preview start).
    void ShowVideoEffect();
    // Connects or disconnects the six sliders' value slots.
    void SetEffectChangeConnect(bool on);
    // Writes the four colour levels; on refusal restores the sliders and tells. True on success.
    bool SetCameraEffect(int loginId, int channel);
    // Writes one picture value (type 0 brightness ... 5 noise reduction); tells a refusal.
    bool SetSingleCameraEffect(int loginId, int channel, int type);
    void InitVideoEffectModeCmb();
    void FillVideoEffectModeCmb();
    void SetVideoEffectControlVisiable(int mode);
    void ApplyPictureRows(const KestrelStreamConfig::PictureRows& rows);
    KestrelStreamConfig::PictureRows CurrentPictureRows() const;
    bool IsEffectModeDevice() const;
    // A slider moved by the user: keep and send the value of the type.
    void OnEffectSliderChanged(int type, int value);
    // The effect camera's defaults of the mode: from the cache or the camera (kept in the cache and,
    // with intoBlock, in the effect block); false when neither has them.
    bool FetchModeDefaults(int mode, bool intoBlock);
    // Sets the first count sliders without sending.
    void ShowPictureValues(const _tagPictureColor& values, int count);
    // The camera's ability reports sharpness or noise reduction.
    bool IsEffectCamera() const;

    // ---- Quality page (StreamConfigQuality.cpp) ----
    void GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    bool IsQualityPageChanged();
    void OnBtnSaveQuality();
    void RestoreQualityPage();
    void ResetQuality();
    void SetupQualityPage();
    bool SavePageQuality();
    void SaveCompression();
    bool SaveCompressionParam(const Kestrel::CHandle<Kestrel::CStream>& stream, NET_KX_COMPRESSIONCFG_V30& compression,
                              tagNET_KX_COMPRESSION_AUDIO& audio, tagNET_KX_AUDIO_INPUT_PARAM& input);
    bool SaveAccessCameraInfo(const Kestrel::CHandle<Kestrel::CStream>& stream);
    static void SetAccessCameraInfoCallback(int32_t handle, uint32_t status, void* user);
    void OnSetAccessCameraInfo(long handle, long status);
    void CloseAccessCameraRequest();
    void OnBtnAdvVideoCfgClick();
    // The advanced video compression dialog on a copy of the block for m_nAdvStreamIndex; true when
    // confirmed (StreamConfigQualityAdvanced.cpp).
    bool RunAdvancedCompression(NET_KX_COMPRESSIONCFG_V30& block);
    void ShowRecordSizePerDay();
    void SetEventQualityVisiable(bool visible);
    void ShowQualityLists();
    void ShowQualityAudio();
    void ShowQualityReadState();
    bool IsPalForamt(int videoFormat) const { return videoFormat == 0; }
    static int GetSDKQualityValueFromUiRank(int level);

    // ---- Schedule page (StreamConfigSchedule.cpp) ----
    void GetStreamConfig_Schedule();
    void ShowStreamInfo_Schedule();
    bool IsSchedulePageChanged();
    void OnBtnSaveSchedule();
    void RestoreSchedulePage();
    void SetupSchedulePage();
    void ResetSchedule();
    KestrelStreamConfig::CaptureFacts ScheduleCaptureFacts() const;
    KestrelStreamConfig::ScheduleSupport ScheduleSupportOf() const;
    bool SavePageSchedule();
    void SetSnapshotCfgVisiable();
    void ShowScheduleTemplates();
    void ShowNvrName();
    void ShowSnapshotState();
    // The page's writes to one camera (login id, channel); false when refused.
    static bool SaveRecordParam(int loginId, int channel, NET_KX_RECORD_V30 block);
    static bool SaveCabacPara(int loginId, int channel, tagNET_KX_STREAM_CABAC block);
    // True without a write when the device type keeps no holiday schedules.
    static bool SaveScheduleHolidayParam(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD block, int deviceType);
    static bool SaveSnapshotSched(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG block);
    static bool SaveSnapshotCfg(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG block);
    // A copy target: the blocks the current camera writes, the keeping duration at most 60 days.
    bool SaveScheduleCopy(int loginId, int channel, const KestrelStreamConfig::ScheduleBlocks& blocks);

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

    // ---- Connection page (StreamConfigConnection.cpp) ----
    void SetupConnectionPage();
    void ResetConnection();
    void InitConnectProtocal();
    void GetStreamConfig_Connection();
    void ShowStreamInfo_Connection();
    bool SavePageConnection();
    bool IsConnectionPageChanged();
    void RestoreConnectionPage();
    // The current camera's entry, channel and login as the page's conditions need them.
    KestrelStreamConfig::ConnectionFacts ConnectionFactsOf();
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

    // ---- PTZ page (StreamConfigPtz.cpp) ----
    bool SavePagePTZ();
    void ShowPtzReadState();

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
    CPTZControlWnd* m_pPtzControlWnd = nullptr;
    QToolButton* m_pCurPageBtn = nullptr;
    KestrelStreamConfig::CCopySelection m_copySelection;
    int m_nLanguageNo = 0;
    int m_nMotionGridRows = 18;
    int m_nMotionGridCols = 22;
    CIntValidator* m_pPtzAddressValidator = nullptr;

    // Device blocks are packed records; they are kept 8-aligned here so that their 32-bit fields are.

    // Read once per camera load.
    alignas(8) NET_KX_DEVICECFG_V40 m_struDeviceCfgV40{};
    alignas(8) tagNET_KX_IPPARACFG_V40 m_struIPParaCfgV40{};
    alignas(8) NET_KX_ALARMOUTCFG_V30 m_struAlarmOutCfg[NET_KX_MAX_ALARMOUT_V30]{};
    alignas(8) NET_KX_IPALARMOUTCFG m_struIPAlarmOutCfg{};
    alignas(8) NET_KX_VIDEOOUT_V30 m_struVideoOut{};
    alignas(8) tagNET_KX_AUDIO_INPUT_PARAM m_struAudioInput{};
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
    _tagPictureColor m_struPictureColor{6, 6, 6, 6, 0, 0};
    // Last values known to be on the camera (or last logged), per slider.
    std::array<int, 6> m_nEffectValue{{0, 0, 0, 0, 0, 0}};
    // Values the camera confirmed last (shown from it or written to it), per slider.
    std::array<int, 6> m_nEffectConfirmed{{0, 0, 0, 0, 0, 0}};
    KestrelStreamConfig::BlockState m_effectState = KestrelStreamConfig::BlockState::NotRead;
    // The image parameter block, read with the page and not shown.
    alignas(8) tagNET_KX_CAMERAPARAMCFG m_struCameraParam{};
    alignas(8) tagNET_KX_VIDEO_INPUT_EFFECT m_struVideoInputEffect{};
    alignas(8) tagNET_KX_VIDEO_INPUT_EFFECT m_struVideoInputEffectDevice{};
    std::map<int, _tagPictureColor> m_mapModeColor;
    int m_nVideoEffectMode = 0;
    bool m_bEffectConnected = false;

    // ---- Quality page state ----
    alignas(8) NET_KX_COMPRESSIONCFG_V30 m_struCompressionCfg{};
    alignas(8) NET_KX_COMPRESSIONCFG_V30 m_struCompressionCfgOrig{};
    alignas(8) tagNET_KX_COMPRESSION_AUDIO m_struAudioCompression{};
    alignas(8) tagNET_KX_COMPRESSION_AUDIO m_struAudioCompressionOrig{};
    alignas(8) tagNET_KX_AUDIO_INPUT_PARAM m_struAudioInputOrig{};
    alignas(8) tagNET_KX_ACCESS_CAMERA_INFO m_struAccessCameraInfo{};
    alignas(8) tagNET_KX_ACCESS_CAMERA_INFO m_struAccessCameraInfoOrig{};
    // The channel's binary compression ability (1024), 160232 bytes.
    std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> m_pCompressionAbility =
        std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    KestrelStreamConfig::BlockState m_compressionState = KestrelStreamConfig::BlockState::NotRead;
    KestrelStreamConfig::BlockState m_audioState = KestrelStreamConfig::BlockState::NotRead;
    KestrelStreamConfig::BlockState m_audioInputState = KestrelStreamConfig::BlockState::NotRead;
    int m_nAdvStreamIndex = -1;
    // The latest access-camera request and the camera entry it was made for.
    int32_t m_hAccessCameraCfg = -1;
    uint32_t m_nAccessCameraKey = 0;
    QString m_strQualityInfo;
    QString m_strRefusal;  // the device's reason of the last refused write of a save

    // ---- Schedule page state ----
    KestrelStreamConfig::SchedulePageBlocks m_schedule;
    Kestrel::JpegCaptureAbility m_jpegCaptureAbility;
    unsigned m_nJpegCaptureAbilityError = 0;
    Kestrel::ChannelInputAbility m_channelInputAbility;
    unsigned m_nChannelInputAbilityError = 0;
    // The device-wide holiday switch, asked when the page is shown.
    bool m_bHolidayEnabled = false;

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
    KestrelStreamConfig::ConnectionRecord m_struConnection;
    KestrelStreamConfig::ConnectionRecord m_struConnectionDevice;
    // ---- end of Connection page state ----

    // ---- Drawing state ----
    KestrelStreamConfig::CPreviewDrawing m_drawing{*this, m_ui};
    // ---- end of Drawing state ----

    // ---- PTZ page state ----
    KestrelStreamConfig::CPtzPageState m_ptz;
    QString m_strPtzInfo;
};
