/*
 * Shows one camera at a time on nine settings pages beside a live preview. Picking a camera in the
 * combo box leads through OnSelectedStreamChanged to ShowStreamInfo, which resets the state, logs
 * the device in, works out which pages the camera allows, loads the current page and starts the
 * preview. Other pages are read when they are first opened, tracked by one load flag per page. The
 * page objects share this view's login id, channel number and capability blocks, so these must be
 * filled before a page is read. Unsaved edits must be checked before the camera, the page or the
 * active state changes, because the check works on the current ones.
 */
#include "StreamConfig.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QWheelEvent>

#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "CapabilityApp.h"
#include "Channel.h"
#include "ClientConfigMgr.h"
#include "ClientRestoreMgr.h"
#include "Device.h"
#include "DeviceCfgBusiness.h"
#include "DeviceMgr.h"
#include "FittedCaption.h"
#include "GroupModel.h"
#include "ItemType.h"
#include "ModelManager.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigValueLists.h"
#include "StreamPreviewWnd.h"
#include "TextConvert.h"
#include "UiSingleton.h"
#include "UserMgr.h"
#include "Validator.h"
#include "WarningDlg.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kGroupModelKey = 1;
constexpr int kServerModelKey = 8;
constexpr int kConfigRight = 5;
constexpr int kPreviewRight = 1;
constexpr int kDeviceParameterRight = 100;
constexpr int kPopupWidth = 300;
constexpr int kCameraNameBytes = 32;

// Exactly one page button is meant to wear the selected style. Whoever moves m_pCurPageBtn first
// gives the old button the unselected style, as SetCurrentPage and ShowLeftBtn do; otherwise two
// buttons look selected.
const char* const kSelectedStyle =
    "QToolButton{border-image: url(:/images/StreamConfig/Setting/btn_selected_background.png);}";
const char* const kUnselectedStyle = "QToolButton{border: transparent;}";

// Gives null when the model is absent or is of another class, since dynamic_cast yields null in
// both cases. The callers test for it before they use the model.
CGroupModel* GroupModel()
{
    return dynamic_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(kGroupModelKey));
}

tagPermissionData::PermissionType Right(int right)
{
    return static_cast<tagPermissionData::PermissionType>(right);
}

// One line of a page's info text, in the rich-text frame of the info labels.
QString InfoParagraph(const QString& text, bool second)
{
    // Two lines fit the labels' fixed 60 px: no blank line after a paragraph.
    const QString margins = second ? QStringLiteral("margin-top:2px; margin-bottom:0px;")
                                   : QStringLiteral("margin-top:0px; margin-bottom:0px;");
    // The text is escaped so that characters such as < and & show as typed instead of being read
    // as markup. Both values go into one arg call, which fills the places in a single pass, so a
    // percent sign with a digit inside a translated text is not taken for a place to fill.
    return QStringLiteral(
               "<p style=\"%1 margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
               "<span style=\" font-family:'Arial'; font-size:13pt; font-weight:400; color:#467735;\">"
               "%2</span></p>")
        .arg(margins, text.toHtmlEscaped());
}

// Builds a page's info text from one or two paragraphs. An empty second text adds no paragraph at
// all, so a single-line info keeps no gap below it.
QString InfoText(const QString& first, const QString& second = QString())
{
    QString body = InfoParagraph(first, false);
    if (!second.isEmpty())
    {
        body += InfoParagraph(second, true);
    }
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
               "p, li { white-space: pre-wrap; }</style></head>"
               "<body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">"
               "%1</body></html>")
        .arg(body);
}

// Unlike InfoParagraph this does not escape its text, so pass it plain text without markup
// characters; the two callers pass fixed sizes.
QString SizePlaceholder(const QString& text)
{
    return QStringLiteral(
               "<html><head/><body><p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; "
               "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" color:#848484;\">"
               "%1</span></p></body></html>")
        .arg(text);
}
}  // namespace

// The order matters. setupUi creates the widgets that the rest touches, InitialControls creates
// the preview pane, and ConnectControls then connects that pane's signals. Eight pages and the
// drawing are set up after that, while the PTZ page is set up inside InitialControls.
CStreamConfig::CStreamConfig(QWidget* parent) : CBaseFrame(parent)
{
    m_ui.setupUi(this);
    m_ui.m_lineEdit_CameraName->setValidator(new CDeviceRegExpValidator(kCameraNameBytes, m_ui.m_lineEdit_CameraName));
    // Read before InitialControls, which passes the language number to FillValueLists. Without a
    // configuration entry the number stays 0.
    if (const ClientConfig* language = CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(0))
    {
        m_nLanguageNo = language->GetIntValue();
    }
    MakePtzPanel();
    m_ui.m_pGroupStreamCmb->view()->setFixedWidth(kPopupWidth);
    m_ui.m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ui.m_pcomboBox_AudioInputType->addItem(tr("mic in"), 0);
    m_ui.m_pcomboBox_AudioInputType->addItem(tr("line in"), 1);
    m_ui.m_pVideoEffectModeLabel->hide();
    m_ui.m_pVideoEffectModeCmb->hide();
    // Neither button belongs to one of the nine pages, so PageButton knows neither of them.
    m_ui.btnPrivacy->hide();
    m_ui.btnHostDevice->hide();
    m_pCurPageBtn = m_ui.btnPicture;
    m_pCurPageBtn->setStyleSheet(QString::fromLatin1(kSelectedStyle));
    m_ui.stackedWidget->setCurrentWidget(m_ui.pagePicture);
    InitialControls();
    ConnectControls();
    m_picture.Setup();
    m_quality.Setup();
    m_schedule.Setup();
    m_display.Setup();
    m_motion.Setup();
    m_tampering.Setup();
    m_videoLoss.Setup();
    m_connection.Setup();
    m_drawing.Setup();
    // Captions of a fixed width show whole, or cut with the whole text in their tool tip.
    qKestrel::KeepFixedCaptionsFitted(m_ui.stackedWidget);
    qKestrel::KeepFixedCaptionsFitted(m_ui.frame_7);
    qKestrel::KeepCaptionFitted(m_ui.label_16);
    m_nGroupRow = 0;
    m_nStreamRow = 0;
    // Without a selected camera the pages are filled once from zeroed data, so the controls do not
    // keep the values of the form file.
    const QModelIndex current = m_ui.m_pGroupStreamCmb->GetCurrentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || current.model() == nullptr)
    {
        ShowNullStreamInfo();
    }
    m_copySelection.ClearAll();
    if (QAbstractItemModel* servers = CSingleton<CModelManager>::Instance()->GetModel(kServerModelKey))
    {
        m_ui.m_pSMSCBox->setModel(servers);
    }
}

// Takes things down while the view is still whole. The access-camera request goes first because
// its callback carries a pointer to this view, then the preview pane, then the PTZ panel.
CStreamConfig::~CStreamConfig()
{
    m_quality.CloseAccessCameraRequest();
    // The pane reports its last stop while it goes; the view no longer listens then.
    if (m_pPreviewWnd != nullptr)
    {
        disconnect(m_pPreviewWnd, nullptr, this, nullptr);
        m_pPreviewWnd->EndDrawOSD();
        m_pPreviewWnd->OnClose();
    }
    if (m_pPtzControlWnd != nullptr)
    {
        // The panel is deleted through its widget, a child of this view. A QWidget leaves its
        // parent's child list when it is deleted, so the base class destructor does not delete it
        // a second time.
        delete m_pPtzControlWnd->PanelWidget();
        m_pPtzControlWnd = nullptr;
    }
}

// Prepares what does not depend on a camera: tool tips, the preview pane, the value lists, slider
// ranges and info texts. It must run before ConnectControls, which uses m_pPreviewWnd without a
// null test.
void CStreamConfig::InitialControls()
{
    for (QToolButton* button :
         {m_ui.btnPicture, m_ui.btnQuality, m_ui.btnShedule, m_ui.btnOSD, m_ui.btnMotion, m_ui.btnCover,
          m_ui.btnVideoLoss, m_ui.btnPTZ, m_ui.btnConnection, m_ui.btnPrivacy, m_ui.btnHostDevice})
    {
        button->setToolTip(button->text());
    }
    m_pPreviewWnd = new CStreamPreviewWnd(m_ui.m_pFrameView);
    for (QWidget* tool :
         std::initializer_list<QWidget*>{m_ui.m_plabel_Sensitivity, m_ui.m_pSlider_Sensitivity, m_ui.m_pbtnWhole,
                                         m_ui.m_pbtnDelete, m_ui.m_pbtnDeleteAll, m_ui.m_pcomboBox_DrawMode})
    {
        tool->hide();
    }
    StreamConfigLists::FillValueLists(m_ui, m_nLanguageNo);
    for (CSlider* slider :
         {m_ui.m_pSlider_Brightness, m_ui.m_pSlider_Contrast, m_ui.m_pSlider_Saturation, m_ui.m_pSlider_Hue})
    {
        slider->setRange(1, 10);
        slider->SetShowToolTip(true);
    }
    // These are disabled one by one. In Qt a widget disabled explicitly stays so when its parent
    // is enabled again, so SetStreamConfigEnable(true) does not bring them back.
    for (QWidget* off : std::initializer_list<QWidget*>{
             m_ui.label_98, m_ui.m_pcomboBox_RecordSchedule, m_ui.m_pSnapshotScheCmb, m_ui.label_18, m_ui.label_32,
             m_ui.m_pcheckBox_DisplayWeek, m_ui.m_pcomboBox_DateFormat, m_ui.m_pcomboBox_TimeFormat})
    {
        off->setEnabled(false);
    }
    m_ptz.Setup();
    ShowPageInfo();
    m_ui.m_label_Mainstream->setText(SizePlaceholder(QStringLiteral("53GB")));
    m_ui.m_label_Substream->setText(SizePlaceholder(QStringLiteral("27GB")));
}

void CStreamConfig::ShowPageInfo()
{
    m_ui.m_pPictureSettingsInfoLabel->setText(
        InfoText(tr("Configure video parameters "), tr("(e.g., brightness, hue, contrast, saturation, etc.).")));
    // The quality and PTZ texts go both to the label and to the page object. Build each once and
    // pass on the same string, so that the two cannot differ.
    const QString qualityInfo = InfoText(tr("Configure image quality, resolution and other parameters for the video."));
    m_quality.SetInfoText(qualityInfo);
    m_ui.m_pQualityInfoLabel->setText(qualityInfo);
    m_ui.m_pScheduleInfoLabel->setText(InfoText(tr("Configure record schedule.")));
    m_ui.m_pDisplayInfoLabel->setText(InfoText(tr("Configure display parameters, including OSD, privacy mask, etc.")));
    m_ui.m_pMotionInfoLabel->setText(
        InfoText(tr("Configure motion detection parameters "),
                 tr("(e.g., arming schedule, alarm triggered actions, detecting area, etc.).")));
    m_ui.m_pTamperingInfoLabel->setText(
        InfoText(tr("Configure video tampering parameters "),
                 tr("(e.g., arming schedule, alarm triggered actions, detecting area, etc.).")));
    m_ui.m_pVideoLossInfoLabel->setText(InfoText(tr("Configure video loss detection parameters "),
                                                 tr("(e.g., arming time, alarm triggered actions, etc.).")));
    const QString ptzInfo = InfoText(tr("Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.)."));
    m_ptz.SetInfoText(ptzInfo);
    m_ui.m_pPtzInfoLabel->setText(ptzInfo);
    m_ui.m_pConnectInfoLabel->setText(
        InfoText(tr("Configure connection parameters "),
                 tr("(e.g., protocol, stream type, enable/disable stream media server, etc.).")));
}

// The page buttons share ClickedLeftBtn and the five copy buttons share ClickedCopytoBtn, so those
// slots must tell the buttons apart by their sender. btnPrivacy is connected too, but PageOfButton
// gives 0 for it and the click does nothing.
void CStreamConfig::ConnectControls()
{
    for (QToolButton* button : {m_ui.btnPicture, m_ui.btnQuality, m_ui.btnMotion, m_ui.btnOSD, m_ui.btnPrivacy,
                                m_ui.btnCover, m_ui.btnVideoLoss, m_ui.btnPTZ, m_ui.btnConnection, m_ui.btnShedule})
    {
        connect(button, &QToolButton::clicked, this, &CStreamConfig::ClickedLeftBtn);
    }
    connect(m_ui.m_pBtnDvrCfg, &QPushButton::clicked, this, &CStreamConfig::OnBtnDvrCfgClick);
    connect(m_ui.m_pBtnNVRMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnNVRMgtClick);
    connect(m_ui.m_pBtnSMSMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    connect(m_ui.m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    for (QPushButton* copy : {m_ui.m_pbtnQalityCopy, m_ui.m_pbtnScheduleCopy, m_ui.m_pbtnDisplayCopy,
                              m_ui.m_pbtnPTZCopy, m_ui.m_pbtnConnectionCopy})
    {
        connect(copy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    }
    connect(m_ui.m_pGroupStreamCmb, &CGroupComboBox::SignalCurrentIndexChanged, this,
            &CStreamConfig::OnSelectedStreamChanged);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SignalPreviewStopped, this, &CStreamConfig::OnPreviewStopped);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewStarted, this, &CStreamConfig::OnPreviewStarted);
    connect(m_pPreviewWnd, &CStreamPreviewWnd::SingalPreviewFailed, this, &CStreamConfig::OnPreviewFailed);
}

// ---- life as a page ---------------------------------------------------------------------------

void CStreamConfig::ShowInTab()
{
    // There are three cases. A view that is already active only restarts its preview, a view shown
    // again after IsClose reloads the whole camera, and the first show selects the first camera of
    // the first group.
    if (m_bShownOnce)
    {
        if (m_bActive)
        {
            ShowStreamPreview();
            return;
        }
        m_bActive = true;
        ShowStreamInfo(m_hCurStream);
        return;
    }
    m_bShownOnce = true;
    // Set before the selection below, because OnSelectedStreamChanged loads the camera only while
    // the view is active.
    m_bActive = true;
    CGroupModel* model = GroupModel();
    if (model == nullptr || model->GroupCount() == 0)
    {
        return;
    }
    const QModelIndex current = m_ui.m_pGroupStreamCmb->GetCurrentIndex();
    // When the combo box already stands on the first camera, setting the same position need not
    // signal a change. The handler is therefore called directly, so the first camera gets loaded
    // either way.
    if (current.isValid() && current.parent().isValid() && current.row() == 0 && current.parent().row() == 0)
    {
        OnSelectedStreamChanged(current);
    }
    m_ui.m_pGroupStreamCmb->SetCurrentIndex(0, 0);
}

// Asks about unsaved edits first, while the page and its camera are still in place. The answer
// does not hold the view open: the result is true whether the edits are saved or dropped. Clearing
// m_bActive makes the next ShowInTab reload the camera, and until then a new selection is only
// remembered.
bool CStreamConfig::IsClose()
{
    CheckIsPageChange();
    StopStreamPreview();
    HidePtzPanel();
    m_bActive = false;
    return true;
}

// Reloads the current camera when the restore manager holds a value for this page type; a negative
// result means there is none. The reload resets the working copies without the save question. A
// hidden view ends the OSD drawing again, since the load may have started it.
void CStreamConfig::OnUpdate()
{
    if (CUiSingleton<ClientRestoreMgr>::Instance()->FindValue(kPageType) < 0)
    {
        return;
    }
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->ClosePanel();
    }
    ShowStreamInfo(m_hCurStream);
    if (!isVisible())
    {
        m_pPreviewWnd->EndDrawOSD();
    }
}

// The destructor makes the same two calls again, so the pane must bear having them repeated.
// Drawing is ended before the pane closes.
void CStreamConfig::OnClose()
{
    if (m_pPreviewWnd != nullptr)
    {
        m_pPreviewWnd->EndDrawOSD();
        m_pPreviewWnd->OnClose();
    }
}

// Counterpart of hideEvent, which ends the OSD drawing. It is resumed only on the Display page and
// only with a draw mode other than 0, read from the item data and not from the list position.
void CStreamConfig::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    if (m_nCurPage == PageDisplay && m_ui.m_pcomboBox_DrawMode->currentData().toInt() != 0 && m_pPreviewWnd != nullptr)
    {
        m_pPreviewWnd->BeginDrawOSD();
        m_pPreviewWnd->ShowOSDDlg();
    }
}

void CStreamConfig::hideEvent(QHideEvent* event)
{
    CBaseFrame::hideEvent(event);
    HidePtzPanel();
    if (m_pPreviewWnd != nullptr)
    {
        m_pPreviewWnd->EndDrawOSD();
    }
}

// Accepting the event keeps Qt from passing the wheel on to the parent widget, so turning the
// wheel over this view does not scroll what surrounds it.
void CStreamConfig::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

// Does not load by itself: it moves the combo box, whose change signal runs
// OnSelectedStreamChanged. The combo box takes the group row and then the row inside the group, so
// the third camera of the second group becomes SetCurrentIndex(1, 2). An empty handle or a camera
// without a valid group changes nothing and gives false.
bool CStreamConfig::ChangeToStream(const CHandle<CStream>& stream)
{
    CGroupModel* model = GroupModel();
    if (model == nullptr || stream.IsEmpty())
    {
        return false;
    }
    const QModelIndex index = model->GetStreamIndex(stream);
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        return false;
    }
    const QModelIndex group = index.parent();
    if (!group.isValid() || group.model() == nullptr)
    {
        return false;
    }
    m_ui.m_pGroupStreamCmb->SetCurrentIndex(group.row(), index.row());
    return true;
}

// The cast to a const reference picks the other overload. Without it the call would choose this
// same function and recurse without end.
void CStreamConfig::ChangeToStream(CHandle<CStream>& stream)
{
    ChangeToStream(static_cast<const CHandle<CStream>&>(stream));
}

// ---- camera selection and loading -------------------------------------------------------------

void CStreamConfig::OnSelectedStreamChanged(const QModelIndex& index)
{
    // Must come before the lines below. The check saves or restores through m_hCurStream, which
    // still names the camera being left; once the handle is emptied, CanCheckPageChange gives
    // false and the edits would go unasked.
    CheckIsPageChange();
    m_nUserID = -1;
    m_hCurStream = CHandle<CStream>();
    m_nGroupRow = -1;
    m_nStreamRow = -1;
    m_ui.m_pBtnDvrCfg->setEnabled(false);
    m_picture.ForgetModeDefaults();
    CGroupModel* model = GroupModel();
    qKestrel::ItemType type = qKestrel::ITEM_GROUP;
    // A group row, an invalid index or a missing model leaves no current camera: the handle stays
    // empty, both rows stay -1 and the settings area is disabled.
    if (model == nullptr || !index.isValid() || !model->GetItemType(index, type) || type != qKestrel::ITEM_STREAM)
    {
        SetStreamConfigEnable(false);
        StopStreamPreview();
        return;
    }
    m_hCurStream = model->GetHStreamByIndex(index);
    m_nGroupRow = index.parent().isValid() ? index.parent().row() : -1;
    m_nStreamRow = index.row();
    // While the view is inactive the camera is only remembered; ShowInTab loads it from
    // m_hCurStream later.
    if (m_bActive)
    {
        ShowStreamInfo(m_hCurStream);
    }
}

// Clears the data of the previous camera and marks the pages as not loaded, so that none of them
// shows or saves old values for the new camera. A per-camera block added to the view belongs here.
// The capability records are not reset here but in ShowStreamInfo and GetFirstStreamConfig.
void CStreamConfig::ResetCameraData()
{
    m_struDeviceCfgV40 = {};
    m_struIPParaCfgV40 = {};
    std::memset(m_struAlarmOutCfg, 0, sizeof m_struAlarmOutCfg);
    m_struIPAlarmOutCfg = {};
    m_struVideoOut = {};
    m_picture.Reset();
    m_ptz.Reset();
    m_quality.Reset();
    m_schedule.Reset();
    m_display.Reset();
    m_motion.Reset();
    m_tampering.Reset();
    m_videoLoss.Reset();
    m_connection.Reset();
    m_loadFlags.SetAll();
}

void CStreamConfig::InitialMembers()
{
    ResetCameraData();
}

// Fills the channel number, the device name, the login id and two capability records as it goes,
// so a false result can leave some of them set; the caller then puts the channel and login id back
// to -1. A failed login is not a false result: m_nUserID is then negative and the caller treats
// the device as not logged in.
bool CStreamConfig::TakeCameraDevice(const CHandle<CStream>& stream, CHandle<CChannel>& channel)
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return false;
        }
        m_nChannelNo = channel->GetChannelNo();
        m_strDeviceName =
            qKestrel::ConvertToUnicode(channel->GetHostDeviceData().Name, sizeof(tagDeviceData::Name), false);
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
        if (device.IsEmpty())
        {
            return false;
        }
        if (!device->IsLogin())
        {
            device->Login();
        }
        m_nUserID = device->GetUserID();
        if (m_nUserID >= 0)
        {
            // The button was disabled when the camera was selected. It comes back only with a
            // valid login and the user's right on this very device.
            m_ui.m_pBtnDvrCfg->setEnabled(CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(
                kDeviceParameterRight, device->GetDeviceData().LSH));
        }
        CCapabilityApp::GetAudioVideoCompressInfo(m_audioVideoCompressInfo, {m_nChannelNo}, {1}, {m_nChannelNo},
                                                  m_nAudioVideoCompressError, m_nUserID);
        CCapabilityApp::GetCameraParam(m_cameraPara, m_nCameraParaError, m_nUserID, {m_nChannelNo});
        // Tested once more after the login and the device queries, which block, so that a handle
        // emptied in the meantime fails the load.
        return !stream.IsEmpty() && !channel.IsEmpty();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Loads a camera in a fixed order: reset, device and login, availability, device blocks, current
// page, preview. Later steps read m_hCurStream and not the parameter, so callers pass that member.
// Each early return leaves the settings area disabled.
void CStreamConfig::ShowStreamInfo(CHandle<CStream> stream)
{
    ResetCameraData();
    m_audioVideoCompressInfo = AudioVideoCompressInfo();
    m_cameraPara = CameraPara();
    CHandle<CChannel> channel;
    if (!TakeCameraDevice(stream, channel))
    {
        m_ui.m_pBtnDvrCfg->setEnabled(false);
        SetStreamConfigEnable(false);
        m_nChannelNo = -1;
        m_nUserID = -1;
        return;
    }
    CameraFacts facts;
    try
    {
        facts.channelKind = channel->GetChannelType();
        facts.deviceType = static_cast<int>(channel->GetHostDeviceData().DVRType);
    }
    catch (const CHandleException&)
    {
        SetStreamConfigEnable(false);
        return;
    }
    // Both flags must be set before SetStreamConfigEnable(true), which decides from
    // m_bLoginFreeChannel whether the stream media server controls may be used.
    m_bLoginFreeChannel = facts.channelKind == ChannelLoginFree;
    m_bZeroChannel = facts.channelKind == ChannelZero;
    facts.loggedIn = m_nUserID >= 0;
    // The right is asked first: its refusal is told even when the device has no login.
    facts.configRight = g_VerifyPrivilege(Right(kConfigRight), stream, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE);
    // This first answer is needed before the device blocks are read, because a camera that may not
    // be edited stops here. The video loss ability is not known yet.
    const Availability availability = AvailabilityOf(facts);
    m_bEditable = availability.editable;
    if (!m_bEditable)
    {
        SetStreamConfigEnable(false);
        StopStreamPreview();
        return;
    }
    SetStreamConfigEnable(true);
    GetFirstStreamConfig();
    facts.videoLossAbility = m_videoPicAbility.bVideoLoss;
    // Worked out a second time because GetFirstStreamConfig has now read the video loss ability,
    // which decides on that page's button and controls.
    ApplyAvailability(AvailabilityOf(facts));
    if (!availability.areaEnabled)
    {
        SetStreamConfigEnable(false);
    }
    // m_nCurPage may have changed since the function began: ApplyAvailability can move to the
    // Connection page, and disabling the area moves to the Picture page. Loading comes after both,
    // so the page read is the one on display.
    GetStreamShowPageConfig(m_nCurPage);
    InitDrawFunctionAndControl(m_nCurPage);
    ShowLeftBtn();
    ShowStreamPreview();
}

// Pages are numbered from 1 and the array from 0, hence the minus one: the Video Loss page is the
// seventh and uses entry 6. When only the connection may be edited, the view moves to that page at
// once.
void CStreamConfig::ApplyAvailability(const Availability& availability)
{
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        PageButton(page)->setEnabled(availability.pages[page - 1]);
    }
    m_ui.m_pcomboBox_Connection_Stream->setEnabled(availability.streamTypeEnabled);
    m_ui.m_pcheckBox_VideoLoss->setEnabled(availability.pages[PageVideoLoss - 1]);
    m_ui.m_pbtnVideoLossSave->setEnabled(availability.pages[PageVideoLoss - 1]);
    if (availability.connectionOnly)
    {
        SetCurrentPage(PageConnection);
    }
}

// Reads the blocks that several pages need, once per camera. The capability records are emptied
// first, so without a login they stay empty and the result is false. True means that the device
// had a login, not that each read succeeded. The video output block must be here before the
// preview starts, since its format sets the preview's size.
bool CStreamConfig::GetFirstStreamConfig()
{
    m_videoPicAbility = VideoPicAbility();
    m_basicCapability = BasicCapability();
    m_alarmAbility = AlarmAbility();
    if (GetUserID(m_hCurStream) < 0)
    {
        return false;
    }
    CDeviceCfgBusiness::GetDeviceV40Parameters(m_nUserID, &m_struDeviceCfgV40);
    CDeviceCfgBusiness::GetIPParametersV40(m_nUserID, &m_struIPParaCfgV40);
    CDeviceCfgBusiness::GetAlarmOutputSettings(m_nUserID, m_struAlarmOutCfg, &m_struIPAlarmOutCfg, nullptr);
    m_quality.ReadAudioInput(m_nUserID, m_nChannelNo);
    CDeviceCfgBusiness::GetVideoOutInfo(m_nUserID, &m_struVideoOut);
    CCapabilityApp::GetBasicCapability(m_basicCapability, m_nBasicCapabilityError, m_nUserID);
    CCapabilityApp::GetAlarmAbility(m_alarmAbility, m_nAlarmAbilityError, m_nUserID, {m_nChannelNo});
    CCapabilityApp::GetVideoPicAbility(m_videoPicAbility, m_nVideoPicAbilityError, m_nUserID, m_nChannelNo,
                                       std::string());
    return true;
}

// Overwrites the view's login id, also with -1 on failure. For another camera use LoginOf, which
// leaves the view's state alone.
int CStreamConfig::GetUserID(const CHandle<CStream>& stream)
{
    m_nUserID = LoginOf(stream);
    return m_nUserID;
}

// Logs the device in when it is not yet logged in, so the call can block. Empty handles and a
// handle exception end in -1, so callers need only test for a negative id.
int CStreamConfig::LoginOf(const CHandle<CStream>& stream)
{
    try
    {
        if (stream.IsEmpty())
        {
            return -1;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return -1;
        }
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
        if (device.IsEmpty())
        {
            return -1;
        }
        if (!device->IsLogin())
        {
            device->Login();
        }
        return device->GetUserID();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

// Shows the pages from zeroed blocks without asking a device. The load flags stay set, because
// only GetStreamShowPageConfig clears them, so a camera chosen later is still read.
void CStreamConfig::ShowNullStreamInfo()
{
    ResetCameraData();
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        ShowPage(page);
    }
    StopStreamPreview();
}

// ---- pages ------------------------------------------------------------------------------------

QToolButton* CStreamConfig::PageButton(int page) const
{
    // The order must match the page numbers and the order of the pages in stackedWidget, because
    // SetCurrentPage also uses page - 1 as its index. A new page needs its entry at the same place
    // in both. A number outside the range gives null.
    QToolButton* const buttons[kPageCount] = {m_ui.btnPicture,   m_ui.btnQuality, m_ui.btnShedule,
                                              m_ui.btnOSD,       m_ui.btnMotion,  m_ui.btnCover,
                                              m_ui.btnVideoLoss, m_ui.btnPTZ,     m_ui.btnConnection};
    return IsPage(page) ? buttons[page - 1] : nullptr;
}

// Gives 0 for a button without a page and for a null sender; no page has that number.
int CStreamConfig::PageOfButton(const QObject* button) const
{
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        if (PageButton(page) == button)
        {
            return page;
        }
    }
    return 0;
}

void CStreamConfig::ClickedLeftBtn()
{
    const int page = PageOfButton(sender());
    if (page == 0)
    {
        return;
    }
    // A click on the page already shown asks nothing. For another page the question comes first,
    // while m_nCurPage still names the page being left.
    if (page != m_nCurPage)
    {
        CheckIsPageChange();
    }
    // Loaded before the switch, so the controls hold the camera's values when the page appears and
    // the drawing set up by SetCurrentPage finds its data.
    GetStreamShowPageConfig(page);
    SetCurrentPage(page);
}

// Only switches: it neither asks about unsaved edits nor loads the page, which is up to the
// caller. A number that is not a page is ignored.
void CStreamConfig::SetCurrentPage(int page)
{
    if (!IsPage(page))
    {
        return;
    }
    m_nCurPage = page;
    m_ui.stackedWidget->setCurrentIndex(page - 1);
    InitDrawFunctionAndControl(page);
    if (m_pCurPageBtn != nullptr)
    {
        m_pCurPageBtn->setStyleSheet(QString::fromLatin1(kUnselectedStyle));
    }
    m_pCurPageBtn = PageButton(page);
    m_pCurPageBtn->setStyleSheet(QString::fromLatin1(kSelectedStyle));
}

// Reads a page at most once per camera load. Opening a camera on Picture and then going to Motion
// reads these two pages; going back to Picture reads nothing, until ResetCameraData sets the flags
// again.
void CStreamConfig::GetStreamShowPageConfig(int page)
{
    if (!m_loadFlags.NeedsLoad(page))
    {
        return;
    }
    ReadPage(page);
    ShowPage(page);
    m_loadFlags.Clear(page);
}

void CStreamConfig::ReadPage(int page)
{
    switch (page)
    {
        case PagePicture:
            GetStreamConfig_Picture();
            break;
        case PageQuality:
            GetStreamConfig_Quality();
            break;
        case PageSchedule:
            GetStreamConfig_Schedule();
            break;
        case PageDisplay:
            GetStreamConfig_Display();
            break;
        case PageMotion:
            GetStreamConfig_Motion();
            break;
        case PageTampering:
            GetStreamConfig_Cover();
            break;
        case PageVideoLoss:
            GetStreamConfig_VideoLoss();
            break;
        case PagePtz:
            GetStreamConfig_Ptz();
            break;
        case PageConnection:
            GetStreamConfig_Connection();
            break;
        default:
            break;
    }
}

// Kept apart from ReadPage so that ShowNullStreamInfo can fill the controls without device calls.
// A new page needs a case in both.
void CStreamConfig::ShowPage(int page)
{
    switch (page)
    {
        case PagePicture:
            ShowStreamInfo_Picture();
            break;
        case PageQuality:
            ShowStreamInfo_Quality();
            break;
        case PageSchedule:
            ShowStreamInfo_Schedule();
            break;
        case PageDisplay:
            ShowStreamInfo_Display();
            break;
        case PageMotion:
            ShowStreamInfo_Motion();
            break;
        case PageTampering:
            ShowStreamInfo_Cover();
            break;
        case PageVideoLoss:
            ShowStreamInfo_VideoLoss();
            break;
        case PagePtz:
            ShowStreamInfo_Ptz();
            break;
        case PageConnection:
            ShowStreamInfo_Connection();
            break;
        default:
            break;
    }
}

// Falls back to the Picture page when the current page's button is disabled. For example, the view
// stands on Video Loss and the new camera lacks it: ApplyAvailability disables that button and the
// view returns to Picture. Zero and login-free channels also lose the sensitivity and area tools.
void CStreamConfig::ShowLeftBtn()
{
    const bool fallback = !PageButton(m_nCurPage)->isEnabled();
    if (m_bZeroChannel || m_bLoginFreeChannel)
    {
        for (QWidget* tool : std::initializer_list<QWidget*>{m_ui.m_pSlider_Sensitivity, m_ui.m_plabel_Sensitivity,
                                                             m_ui.m_pbtnWhole, m_ui.m_pbtnDelete, m_ui.m_pbtnDeleteAll})
        {
            tool->hide();
        }
    }
    if (fallback)
    {
        m_nCurPage = PagePicture;
        m_ui.stackedWidget->setCurrentWidget(m_ui.pagePicture);
        if (m_pCurPageBtn != nullptr)
        {
            m_pCurPageBtn->setStyleSheet(QString::fromLatin1(kUnselectedStyle));
        }
        m_pCurPageBtn = m_ui.btnPicture;
        m_pCurPageBtn->setStyleSheet(QString::fromLatin1(kSelectedStyle));
    }
}

// Switching off does more than grey out the controls: it also returns to the Picture page and
// stops the preview. Switching on does not undo either; the caller loads the page and starts the
// preview. The stream media server controls stay off for a login-free channel.
void CStreamConfig::SetStreamConfigEnable(bool on)
{
    m_ui.m_pConfigTypeFrm->setEnabled(on);
    m_ui.stackedWidget->setEnabled(on);
    if (on)
    {
        m_ui.m_pcheckBox_Connection_UseSMS->setEnabled(!m_bLoginFreeChannel);
        m_ui.m_pSMSCBox->setEnabled(!m_bLoginFreeChannel);
        m_ui.m_pBtnSMSMgt->setEnabled(!m_bLoginFreeChannel);
        return;
    }
    SetCurrentPage(PagePicture);
    StopStreamPreview();
}

QString CStreamConfig::ReadFailedText()
{
    return tr("The settings of this page could not be read from the device.");
}

// ---- unsaved changes --------------------------------------------------------------------------

QString CStreamConfig::PageQuestion(int page)
{
    // The Picture page has no question, as CheckIsPageChange leaves early for it. A new page with
    // edits needs a case here and in IsPageChanged, SavePage and RestorePage.
    switch (page)
    {
        case PageQuality:
            return tr("Quality settings modified, do you want to save now?");
        case PageSchedule:
            return tr("Record settings modified, do you want to save now?");
        case PageDisplay:
            return tr("Display settings modified, do you want to save now?");
        case PageMotion:
            return tr("Motion settings modified, do you want to save now?");
        case PageTampering:
            return tr("Tampering settings modified, do you want to save now?");
        case PageVideoLoss:
            return tr("Video Loss settings modified, do you want to save now?");
        case PagePtz:
            return tr("PTZ settings modified, do you want to save now?");
        case PageConnection:
            return tr("Connection settings modified, do you want to save now?");
        default:
            return QString();
    }
}

// Tells whether a save could go ahead at all, so that the user is not asked in vain. It has side
// effects: it may log the device in, it refreshes m_nUserID, and a missing right is told to the
// user. The right is asked only once there is a login.
bool CStreamConfig::CanCheckPageChange()
{
    try
    {
        if (m_hCurStream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel> channel = m_hCurStream->GetChannel();
        if (channel.IsEmpty() || !channel->IsEnable())
        {
            return false;
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return GetUserID(m_hCurStream) >= 0 &&
           g_VerifyPrivilege(Right(kConfigRight), m_hCurStream, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE);
}

bool CStreamConfig::IsPageChanged(int page)
{
    switch (page)
    {
        case PageQuality:
            return m_quality.IsChanged();
        case PageSchedule:
            return IsSchedulePageChanged();
        case PageDisplay:
            return m_display.IsChanged();
        case PageMotion:
            return m_motion.IsChanged();
        case PageTampering:
            return m_tampering.IsChanged();
        case PageVideoLoss:
            return m_videoLoss.IsChanged();
        case PageConnection:
            return m_connection.IsChanged();
        case PagePtz:
            return m_ptz.IsChanged();
        default:
            return false;
    }
}

void CStreamConfig::SavePage(int page)
{
    switch (page)
    {
        case PageQuality:
            OnBtnSaveQuality();
            break;
        case PageSchedule:
            OnBtnSaveSchedule();
            break;
        case PageDisplay:
            OnBtnSaveDisplay();
            break;
        case PageMotion:
            OnBtnSaveMotion();
            break;
        case PageTampering:
            OnBtnSaveCover();
            break;
        case PageVideoLoss:
            OnBtnSaveVideoLoss();
            break;
        case PageConnection:
            OnBtnSaveConnection();
            break;
        case PagePtz:
            OnBtnSavePTZ();
            break;
        default:
            break;
    }
}

void CStreamConfig::RestorePage(int page)
{
    switch (page)
    {
        case PageQuality:
            m_quality.Restore();
            break;
        case PageSchedule:
            m_schedule.Restore();
            break;
        case PageDisplay:
            m_display.Restore();
            break;
        case PageMotion:
            m_motion.Restore();
            break;
        case PageTampering:
            m_tampering.Restore();
            break;
        case PageVideoLoss:
            m_videoLoss.Restore();
            break;
        case PageConnection:
            m_connection.Restore();
            break;
        case PagePtz:
            m_ptz.Restore();
            break;
        default:
            break;
    }
}

// The tests run from cheap to costly: the page number, then the login and right, and last the
// comparison, which first collects the controls. Only the answer 1 saves; any other answer puts
// the page's stored values back, so no edits are left pending after a question.
void CStreamConfig::CheckIsPageChange()
{
    if (m_nCurPage == PagePicture || !CanCheckPageChange() || !IsPageChanged(m_nCurPage))
    {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), PageQuestion(m_nCurPage), this) == 1)
    {
        SavePage(m_nCurPage);
    }
    else
    {
        RestorePage(m_nCurPage);
    }
}

// ---- preview ----------------------------------------------------------------------------------

void CStreamConfig::ShowStreamPreview()
{
    if (!m_bActive || m_pPreviewWnd == nullptr)
    {
        return;
    }
    // A format of 0 is the PAL case, as in IsPalForamt. The same choice gives the pane's size, the
    // frame's height and the motion grid, so these three stay in step. With no device data the
    // block is zeroed and the PAL layout is used.
    const PreviewGeometry geometry = PreviewGeometryOf(m_struVideoOut.byVideoFormat != 0);
    m_pPreviewWnd->SetPreviewSize(geometry.sizeArg);
    m_ui.m_pFrameView->setFixedHeight(geometry.height);
    m_nMotionGridRows = geometry.gridRows;
    m_nMotionGridCols = geometry.gridCols;
    // A running preview is stopped before the new one starts, so the pane does not go on with the
    // former camera. The size is set before the start.
    StopStreamPreview();
    if (g_VerifyPrivilege(Right(kPreviewRight), m_hCurStream, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE) &&
        !m_hCurStream.IsEmpty())
    {
        m_pPreviewWnd->StartPreview(m_hCurStream);
    }
}

// Does nothing while the pane is idle, so callers need not check first. Drawing is ended before
// the stream it lies on stops.
void CStreamConfig::StopStreamPreview()
{
    if (m_pPreviewWnd != nullptr && m_pPreviewWnd->IsPreviewing())
    {
        m_pPreviewWnd->EndDrawOSD();
        m_pPreviewWnd->StopPreview();
    }
}

// The drawing mode has no effect while the pane is not playing, so the mode set during the camera
// load is applied again here, for whichever page is open by now. The PTZ panel is connected only
// once there is a running stream to control.
void CStreamConfig::OnPreviewStarted()
{
    ShowVideoEffect();
    SetDrawFunction(m_nCurPage);
    ConnectPtzControl(true);
}

void CStreamConfig::OnPreviewStopped()
{
    ConnectPtzControl(false);
}

void CStreamConfig::OnPreviewFailed()
{
    ConnectPtzControl(false);
}

// Gives the PTZ panel the previewed stream, or takes it away when the preview stops or fails.
// Nothing happens without a panel, which is the case when no maker is registered, or without a
// preview stream.
void CStreamConfig::ConnectPtzControl(bool on)
{
    if (m_pPtzControlWnd == nullptr || m_pPreviewWnd == nullptr || m_pPreviewWnd->m_pPreviewStream == nullptr)
    {
        return;
    }
    if (on)
    {
        m_pPtzControlWnd->SetControlHandle(m_pPreviewWnd->m_pPreviewStream);
    }
    else if (!m_pPtzControlWnd->GetStream().IsEmpty())
    {
        m_pPtzControlWnd->SetControlHandle(nullptr);
    }
}
