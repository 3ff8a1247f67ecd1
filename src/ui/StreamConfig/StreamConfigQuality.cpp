// The Quality page: the resolution and quality level of the main, sub and event streams, the
// recording size per day, the event switch, the audio encoding and input, and the attached camera's
// information and interface type; its save to the camera, to the chosen cameras and, on devices that
// take it, the access-camera request.
#include "StreamConfigQualityPage.h"

#include <QComboBox>
#include <QLabel>

#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "BusinessInterfaceMgr.h"
#include "DeviceAbilityMgr.h"
#include "KXNetSDK.h"
#include "RankButton.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigQualityRules.h"
#include "StreamConfigValueLists.h"
#include "TextConvert.h"
#include "WarningDlg.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;
using namespace KestrelStreamConfig::Quality;

namespace {
constexpr int kQualityLogType = 600;
constexpr uint8_t kNoAudio = 255;

CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Makes the item of the code current; no current item when none has it.
void ShowCode(QComboBox* box, int code)
{
    if (!StreamConfigLists::SelectByCode(box, code))
    {
        // With no current item, Collect falls back to the code already stored, so a device value
        // the list does not offer survives a save untouched.
        box->setCurrentIndex(-1);
    }
}

// Qt makes the first item added to an empty box current, so a caller has to select the stored code
// afterwards. Otherwise Collect would take that first item as the user's choice.
void FillList(QComboBox* box, const ResolutionList& items, bool pal)
{
    box->clear();
    for (const ResolutionItem& item : items)
    {
        // The label can differ between PAL and NTSC, so the code travels as item data and the text
        // is never parsed back.
        box->addItem(ResolutionLabel(item, pal), item.code);
    }
}

// Identifies a camera entry by number, so that a later status can be matched to it without holding
// the handle. 0 stands for no camera: an empty handle and one that throws on access both give it,
// and OnSetAccessCameraInfo never lets 0 match.
uint32_t KeyOf(const CHandle<CStream>& stream)
{
    try
    {
        return stream.IsEmpty() ? 0 : stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}
}  // namespace

namespace KestrelStreamConfig {

// ---- state ------------------------------------------------------------------------------------

CQualityPage::CQualityPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui)
    : m_view(view), m_ui(ui), m_pCompressionAbility(std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>())
{
}

CQualityPage::~CQualityPage() = default;

// Must run once: a second call would double the connections, and each click would then save or
// open the dialog twice.
void CQualityPage::Setup()
{
    // The SDK callback emits this signal. With the default connection type Qt queues it when it is
    // emitted on another thread, so the slot still runs on the view's thread, where the controls
    // may be touched.
    QObject::connect(&m_view, &CStreamConfig::SetAccessCameraInfo, &m_view, &CStreamConfig::OnSetAccessCameraInfo);
    QObject::connect(m_ui.m_pbtnQalitySave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveQuality);
    // The three buttons share one slot; OnBtnAdvVideoCfgClick finds the stream by comparing the
    // clicked object with each button.
    for (QPushButton* button : {m_ui.m_pBtnAdvMainStreamCfg, m_ui.m_pBtnAdvSubStreamCfg, m_ui.m_pBtnAdvEventStreamCfg})
    {
        QObject::connect(button, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnAdvVideoCfgClick);
    }
    // Each bar's buttons tell what they set: "Main Image Quality: Low" and so on.
    m_ui.m_pRankBtnMain->SetPurpose(m_ui.label_10->text());
    m_ui.m_pRankBtnSub->SetPurpose(m_ui.label_12->text());
    m_ui.m_pRankBtnEvent->SetPurpose(m_ui.label_17->text());
}

// Clears both copies of each block together, so that nothing of the former camera shows up as an
// edit of the next one. An open access-camera request is not touched here;
// CloseAccessCameraRequest ends it.
void CQualityPage::Reset()
{
    m_struCompressionCfg = {};
    m_struCompressionCfgOrig = {};
    m_struAudioCompression = {};
    m_struAudioCompressionOrig = {};
    m_struAudioInput = {};
    m_struAudioInputOrig = {};
    m_struAccessCameraInfo = {};
    m_struAccessCameraInfoOrig = {};
    if (m_pCompressionAbility)
    {
        // A zeroed ability has a list count of 0, so BinaryLists and StreamKbps find nothing in it
        // until the next read.
        std::memset(m_pCompressionAbility.get(), 0, sizeof(tagNET_KX_COMPRESSIONCFG_ABILITY));
    }
    m_compressionState = BlockState::NotRead;
    m_audioState = BlockState::NotRead;
    m_audioInputState = BlockState::NotRead;
}

// ---- read and show ----------------------------------------------------------------------------

void CQualityPage::Read()
{
    // Without a login the blocks and their states stay as they were.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    const auto stateOf = [](int result) { return result == 0 ? BlockState::Read : BlockState::ReadFailed; };
    // This state governs the whole page: after a failed read IsChanged reports no edits, Save
    // refuses and the buttons are disabled. The two audio states only hold back their own block in
    // SaveCompressionParam.
    m_compressionState = stateOf(
        CStreamCfgBusiness::GetCompressionParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struCompressionCfg));
    CStreamCfgBusiness::GetCompressionAbility(m_view.m_nUserID, m_view.m_nChannelNo, m_pCompressionAbility.get());
    m_audioState =
        stateOf(CStreamCfgBusiness::GetAudioParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struAudioCompression));
    m_audioInputState =
        stateOf(CStreamCfgBusiness::GetAudioInputParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struAudioInput));
    if (Abilities()->IsSupportGetAccessCameraInfo(DeviceType()))
    {
        CStreamCfgBusiness::GetAccessCameraInfo(m_view.m_nUserID, m_view.m_nChannelNo, &m_struAccessCameraInfo);
        // Taken inside the branch, because on other device types the block is not read and both
        // copies stay as they were.
        m_struAccessCameraInfoOrig = m_struAccessCameraInfo;
    }
    // Both copies start out equal, also after a failed read, so that only what the controls change
    // later can count as an edit.
    m_struCompressionCfgOrig = m_struCompressionCfg;
    m_struAudioCompressionOrig = m_struAudioCompression;
    m_struAudioInputOrig = m_struAudioInput;
}

// Fills the controls from the working copies, but also adjusts the blocks: the device copies get
// canonical quality codes, and an event resolution that is not offered is replaced. It therefore
// has to run after Read and before IsChanged compares anything; until then the controls still hold
// the former camera's values.
void CQualityPage::Show()
{
    const int deviceType = DeviceType();
    const std::pair<CRankButton*, const NET_KX_COMPRESSION_INFO_V30*> ranks[] = {
        {m_ui.m_pRankBtnMain, &m_struCompressionCfg.struNormHighRecordPara},
        {m_ui.m_pRankBtnSub, &m_struCompressionCfg.struNetPara},
        {m_ui.m_pRankBtnEvent, &m_struCompressionCfg.struEventRecordPara},
    };
    for (const auto& [rank, record] : ranks)
    {
        // The quality level can be chosen only with bitrate type 0. A value other than 0 or 1
        // leaves the button as it was.
        if (record->byBitrateType == 1 || record->byBitrateType == 0)
        {
            rank->setEnabled(record->byBitrateType == 0);
        }
    }
    ShowQualityAudio();
    const bool camInfo = Abilities()->IsSupportGetAccessCameraInfo(deviceType);
    m_ui.m_plabelCamInfo->setVisible(camInfo);
    m_ui.m_labelCameraInfo->setVisible(camInfo);
    if (camInfo)
    {
        // The text may fill the whole field without a terminating zero, so its length is bounded
        // by the field size.
        const auto* text = reinterpret_cast<const char*>(m_struAccessCameraInfo.sCameraInfo);
        m_ui.m_labelCameraInfo->setText(
            qKestrel::ConvertToUnicode(text, strnlen(text, sizeof m_struAccessCameraInfo.sCameraInfo), true));
    }
    const bool interfaceType = Abilities()->IsSupportSetAccessCameraInfo(deviceType);
    m_ui.m_plabelInterfaceType->setVisible(interfaceType);
    m_ui.m_pcomboBox_InterfaceType->setVisible(interfaceType);
    if (interfaceType)
    {
        ShowCode(m_ui.m_pcomboBox_InterfaceType, m_struAccessCameraInfo.byInterfaceType);
    }
    ShowQualityLists();
    // The device copy holds the level's canonical code; the working copy keeps the device's.
    const std::tuple<CRankButton*, const NET_KX_COMPRESSION_INFO_V30*, NET_KX_COMPRESSION_INFO_V30*> levels[] = {
        {m_ui.m_pRankBtnMain, &m_struCompressionCfg.struNormHighRecordPara,
         &m_struCompressionCfgOrig.struNormHighRecordPara},
        {m_ui.m_pRankBtnSub, &m_struCompressionCfg.struNetPara, &m_struCompressionCfgOrig.struNetPara},
        {m_ui.m_pRankBtnEvent, &m_struCompressionCfg.struEventRecordPara,
         &m_struCompressionCfgOrig.struEventRecordPara},
    };
    // Keeps an unedited level from counting as a change. Device code 0, for example, is level 3,
    // whose canonical code is 1: the device copy becomes 1, and Collect later computes
    // SavedQuality(3, 1) = 1 for the working copy, so the two match. With 0 left in the device
    // copy, the comparison would depend on which of the equivalent codes the camera had sent.
    for (const auto& [rank, working, device] : levels)
    {
        const int level = LevelOfQuality(working->byPicQuality);
        device->byPicQuality = static_cast<uint8_t>(CanonicalQuality(level));
        rank->SetRank(static_cast<unsigned>(level));
    }
    ShowRecordSizePerDay();
    ShowQualityReadState();
}

// Shows the audio rows the abilities allow and selects the stored codes. The encoding list is
// rebuilt on each call, also while its row is hidden, since Collect may still read it; the input
// list keeps the items it already has.
void CQualityPage::ShowQualityAudio()
{
    const int deviceType = DeviceType();
    const AudioRows rows = AudioRowsOf(m_view.m_audioVideoCompressInfo, deviceType,
                                       m_struCompressionCfg.struNormHighRecordPara.byAudioEncType);
    m_ui.m_plabelCamInfo_4->setVisible(rows.heading);
    m_ui.frame_17->setVisible(rows.heading);
    m_ui.m_plabel_AudioEncType->setVisible(rows.encoding);
    m_ui.m_pcomboBox_AudioEncType->setVisible(rows.encoding);
    m_ui.m_plabel_AudioInputType->setVisible(rows.input);
    m_ui.m_pcomboBox_AudioInputType->setVisible(rows.input);
    QComboBox* encodings = m_ui.m_pcomboBox_AudioEncType;
    encodings->clear();
    for (const AudioEncodingItem& item : AudioEncodingItems(m_view.m_audioVideoCompressInfo))
    {
        encodings->addItem(CStreamConfig::tr(item.text), item.code);
    }
    ShowCode(encodings, m_struAudioCompression.byAudioEncType);
    ShowCode(m_ui.m_pcomboBox_AudioInputType, m_struAudioInput.byAudioInputType);
}

// Takes the three resolution lists from the best source the device offers and selects the stored
// codes. The binary source relies on the ability block that Read fetched before.
void CQualityPage::ShowQualityLists()
{
    const int deviceType = DeviceType();
    const bool pal = CStreamConfig::IsPalForamt(m_view.m_struVideoOut.byVideoFormat);
    const VideoCompressInfo& video = m_view.m_audioVideoCompressInfo.videoCompressInfo;
    ResolutionLists lists;
    switch (SourceOf(m_view.m_audioVideoCompressInfo.bPresent && video.bPresent, m_view.m_struDeviceCfgV40.bySupport))
    {
        case ResolutionSource::Xml:
            lists = XmlLists(video);
            break;
        case ResolutionSource::Binary:
            lists = BinaryLists(*m_pCompressionAbility);
            break;
        case ResolutionSource::Fixed:
            lists = FixedLists(deviceType, m_view.m_nChannelNo, m_view.m_struDeviceCfgV40.byChanNum);
            break;
    }
    const std::pair<QComboBox*, const std::optional<ResolutionList>*> targets[] = {
        {m_ui.m_pcomboBox_Mainstream, &lists.main},
        {m_ui.m_pcomboBox_Substream, &lists.sub},
        {m_ui.m_pcomboBox_Eventstream, &lists.event},
    };
    for (const auto& [box, items] : targets)
    {
        // A missing list and an empty one differ: a missing list leaves the box with its present
        // items, an empty one clears it.
        if (items->has_value())
        {
            FillList(box, **items, pal);
        }
    }
    // Has to come before the check box is handled below, because it shows or hides the box
    // together with the rest of the event row. On an MT4400 the row is shown first and the box
    // alone is then hidden again.
    SetEventQualityVisiable(lists.eventRows);
    const bool eventBox = lists.eventRows && !Abilities()->IsDeviceTypeMT4400(deviceType);
    m_ui.m_pEventCheckBox->setVisible(eventBox);
    if (lists.eventRows)
    {
        // A box hidden on an MT4400 is set to checked whatever the stream type says. Collect
        // ignores it there, so this does not reach the device.
        m_ui.m_pEventCheckBox->setChecked(
            EventBoxChecked(m_struCompressionCfg.struEventRecordPara.byStreamType, eventBox));
    }
    // For main and sub an unknown code leaves the box without a selection and the stored code in
    // place. Only the event list below falls back to its first item.
    ShowCode(m_ui.m_pcomboBox_Mainstream, m_struCompressionCfg.struNormHighRecordPara.byResolution);
    ShowCode(m_ui.m_pcomboBox_Substream, m_struCompressionCfg.struNetPara.byResolution);
    QComboBox* events = m_ui.m_pcomboBox_Eventstream;
    if (!StreamConfigLists::SelectByCode(events, m_struCompressionCfg.struEventRecordPara.byResolution) &&
        events->count() > 0)
    {
        // The device's event code is not offered: the first item's stands, without counting as an edit.
        const auto first = static_cast<uint8_t>(events->itemData(0).toInt());
        // Both copies get the code. If only the working copy took it, IsChanged would report an
        // edit the user never made.
        m_struCompressionCfg.struEventRecordPara.byResolution = first;
        m_struCompressionCfgOrig.struEventRecordPara.byResolution = first;
        events->setCurrentIndex(0);
    }
}

void CQualityPage::SetEventQualityVisiable(bool visible)
{
    // The list type is spelled out because the widgets are of different classes and no common type
    // could be deduced for the loop.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui.m_pEventCheckBox, m_ui.label_17, m_ui.label_2, m_ui.label_15, m_ui.m_pRankBtnEvent,
             m_ui.m_pcomboBox_Eventstream, m_ui.m_pBtnAdvEventStreamCfg, m_ui.m_label_Eventstream})
    {
        widget->setVisible(visible);
    }
}

// Computes from the working copies, so a bitrate accepted in the advanced dialog shows its new
// size before it is saved.
void CQualityPage::ShowRecordSizePerDay()
{
    const std::pair<QLabel*, const NET_KX_COMPRESSION_INFO_V30*> sizes[] = {
        {m_ui.m_label_Mainstream, &m_struCompressionCfg.struNormHighRecordPara},
        {m_ui.m_label_Substream, &m_struCompressionCfg.struNetPara},
        {m_ui.m_label_Eventstream, &m_struCompressionCfg.struEventRecordPara},
    };
    for (const auto& [label, record] : sizes)
    {
        // The event record is recognised by its address. Only for it may StreamKbps fall back on
        // the ability's event bitrate when the stored code gives 0.
        const bool event = record == &m_struCompressionCfg.struEventRecordPara;
        label->setText(SizePerDayText(StreamKbps(record->dwVideoBitrate, event, m_pCompressionAbility.get())));
    }
}

// Only the compression block decides here; a failed audio read leaves the buttons usable, and
// SaveCompressionParam then skips that block.
void CQualityPage::ShowQualityReadState()
{
    const bool failed = m_compressionState == BlockState::ReadFailed;
    // The failure text is escaped because a label may take its text for rich text; the page's own
    // info text is passed on as it is.
    m_ui.m_pQualityInfoLabel->setText(failed ? m_view.ReadFailedText().toHtmlEscaped() : m_strQualityInfo);
    for (QPushButton* button : {m_ui.m_pbtnQalitySave, m_ui.m_pbtnQalityCopy})
    {
        button->setEnabled(!failed);
        button->setToolTip(failed ? m_view.ReadFailedText() : QString());
    }
}

int CQualityPage::DeviceType() const
{
    return m_view.m_struDeviceCfgV40.wDevType;
}

// ---- changes ----------------------------------------------------------------------------------

bool CQualityPage::Collect()
{
    const int deviceType = DeviceType();
    NET_KX_COMPRESSION_INFO_V30& event = m_struCompressionCfg.struEventRecordPara;
    // Asks isHidden and not isVisible: a widget on a page that is not in front is not visible,
    // though nobody hid it. With isVisible the user's choice would be dropped whenever the page is
    // in the background.
    event.byStreamType =
        EventStreamType(event.byStreamType, !m_ui.m_pEventCheckBox->isHidden(),
                        Abilities()->IsDeviceTypeMT4400(deviceType), m_ui.m_pEventCheckBox->isChecked());
    // A list whose stored code it does not offer keeps that code until the user picks an item.
    if (Abilities()->IsSupportSetAccessCameraInfo(deviceType))
    {
        m_struAccessCameraInfo.byInterfaceType = static_cast<uint8_t>(
            StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_InterfaceType, m_struAccessCameraInfo.byInterfaceType));
    }
    const std::pair<QComboBox*, NET_KX_COMPRESSION_INFO_V30*> lists[] = {
        {m_ui.m_pcomboBox_Mainstream, &m_struCompressionCfg.struNormHighRecordPara},
        {m_ui.m_pcomboBox_Substream, &m_struCompressionCfg.struNetPara},
        {m_ui.m_pcomboBox_Eventstream, &m_struCompressionCfg.struEventRecordPara},
    };
    for (const auto& [box, record] : lists)
    {
        record->byResolution = static_cast<uint8_t>(StreamConfigLists::CurrentCode(box, record->byResolution));
    }
    // Asks whether the device takes the setting, not whether its row is shown. Where it does not,
    // the working copy keeps what was read and cannot differ because of a leftover selection.
    if (TakesAudioEncoding(m_view.m_audioVideoCompressInfo))
    {
        m_struAudioCompression.byAudioEncType = static_cast<uint8_t>(
            StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_AudioEncType, m_struAudioCompression.byAudioEncType));
    }
    if (TakesAudioInput(m_view.m_audioVideoCompressInfo))
    {
        m_struAudioInput.byAudioInputType = static_cast<uint8_t>(
            StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_AudioInputType, m_struAudioInput.byAudioInputType));
    }
    const std::tuple<CRankButton*, NET_KX_COMPRESSION_INFO_V30*, const NET_KX_COMPRESSION_INFO_V30*> ranks[] = {
        {m_ui.m_pRankBtnMain, &m_struCompressionCfg.struNormHighRecordPara,
         &m_struCompressionCfgOrig.struNormHighRecordPara},
        {m_ui.m_pRankBtnSub, &m_struCompressionCfg.struNetPara, &m_struCompressionCfgOrig.struNetPara},
        {m_ui.m_pRankBtnEvent, &m_struCompressionCfg.struEventRecordPara,
         &m_struCompressionCfgOrig.struEventRecordPara},
    };
    for (const auto& [rank, working, device] : ranks)
    {
        // The device copy holds 1, 3 or 5 after Show. With device code 1 and the middle level
        // picked, the canonical code is 3, two steps away, so 3 is stored; with the level
        // unchanged the code stays 1.
        working->byPicQuality = SavedQuality(static_cast<int>(rank->GetRank()), device->byPicQuality);
    }
    return true;
}

// Not a plain query: it collects the controls first, so the working copies hold the user's input
// afterwards.
bool CQualityPage::IsChanged()
{
    if (!MayWriteBlock(m_compressionState))
    {
        return false;
    }
    Collect();
    // Compares whole blocks byte by byte, so a field changed in only one copy counts as an edit,
    // also one that has no control on this page. Code that normalises a value must do so in both
    // copies.
    return BlocksDiffer(&m_struCompressionCfg, &m_struCompressionCfgOrig, sizeof m_struCompressionCfg) ||
           BlocksDiffer(&m_struAudioCompression, &m_struAudioCompressionOrig, sizeof m_struAudioCompression) ||
           BlocksDiffer(&m_struAudioInput, &m_struAudioInputOrig, sizeof m_struAudioInput) ||
           BlocksDiffer(&m_struAccessCameraInfo, &m_struAccessCameraInfoOrig, sizeof m_struAccessCameraInfo);
}

// The copies go back before Show runs, since Show fills the controls from the working copies. The
// quality codes restored are the canonical ones that an earlier Show put into the device copies.
void CQualityPage::Restore()
{
    m_struCompressionCfg = m_struCompressionCfgOrig;
    m_struAudioCompression = m_struAudioCompressionOrig;
    m_struAudioInput = m_struAudioInputOrig;
    m_struAccessCameraInfo = m_struAccessCameraInfoOrig;
    Show();
}

// ---- advanced -----------------------------------------------------------------------------------

void CQualityPage::OnBtnAdvVideoCfgClick(const QObject* button)
{
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    // The position in this table is the stream index handed to the dialog: 0 for main, 1 for sub,
    // 2 for event.
    const std::tuple<const QObject*, QComboBox*, NET_KX_COMPRESSION_INFO_V30*> streams[] = {
        {m_ui.m_pBtnAdvMainStreamCfg, m_ui.m_pcomboBox_Mainstream, &m_struCompressionCfg.struNormHighRecordPara},
        {m_ui.m_pBtnAdvSubStreamCfg, m_ui.m_pcomboBox_Substream, &m_struCompressionCfg.struNetPara},
        {m_ui.m_pBtnAdvEventStreamCfg, m_ui.m_pcomboBox_Eventstream, &m_struCompressionCfg.struEventRecordPara},
    };
    for (int index = 0; index < 3; ++index)
    {
        const auto& [source, box, record] = streams[index];
        if (source == button)
        {
            m_nAdvStreamIndex = index;
            // The resolution picked in the list is stored first, so the dialog opens with what the
            // user sees. It stays in the working copy even when the dialog is cancelled, just as
            // Collect would have stored it.
            record->byResolution = static_cast<uint8_t>(StreamConfigLists::CurrentCode(box, record->byResolution));
        }
    }
    // The dialog gets a copy, so cancelling drops its changes.
    NET_KX_COMPRESSIONCFG_V30 copy = m_struCompressionCfg;
    if (RunAdvancedCompression(copy))
    {
        m_struCompressionCfg = copy;
        // The dialog may have changed a bitrate, and the sizes per day depend on it.
        ShowRecordSizePerDay();
    }
}

// ---- save ---------------------------------------------------------------------------------------

void CQualityPage::Save()
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    // Without a successful read the block holds no settings of this camera, and writing it would
    // overwrite the real ones.
    if (!MayWriteBlock(m_compressionState))
    {
        m_view.Notify(m_view.ReadFailedText());
        return;
    }
    Collect();
    if (Abilities()->IsSupportSetAccessCameraInfo(DeviceType()))
    {
        // Only starts the request; its outcome arrives later in OnSetAccessCameraInfo. The
        // compression save below does not wait for it.
        SaveAccessCameraInfo(m_view.m_hCurStream);
    }
    SaveCompression();
}

// Writes compression first, then audio input, then audio encoding, and stops at the first refusal
// that counts. Blocks already accepted stay on the device, so false can mean a partly written
// camera.
bool CQualityPage::SaveCompressionParam(const CHandle<CStream>& stream, NET_KX_COMPRESSIONCFG_V30& compression,
                                        tagNET_KX_COMPRESSION_AUDIO& audio, tagNET_KX_AUDIO_INPUT_PARAM& input)
{
    const int channel = m_view.GetChannelID(stream);
    const int loginId = m_view.LoginOf(stream);
    if (channel < 0 || loginId < 0)
    {
        return false;
    }
    // The SDK wrapper takes a non-const pointer. Handing it a copy keeps the caller's block the
    // same for the next camera, whatever the call does with it; the audio blocks below are copied
    // for the same reason.
    NET_KX_COMPRESSIONCFG_V30 block = compression;
    if (CStreamCfgBusiness::SetCompressionParameters(loginId, channel, &block) != 0)
    {
        return false;
    }
    // The current camera's abilities decide, also for a chosen camera; a block never read is not sent.
    const AudioWrites writes =
        AudioWritesOf(m_view.m_audioVideoCompressInfo, DeviceType(), compression.struNormHighRecordPara.byAudioEncType);
    // The input is sent only when the main stream's audio encoding type is not the no-audio code;
    // AudioWritesOf has checked that already.
    if (writes.input && MayWriteBlock(m_audioInputState))
    {
        tagNET_KX_AUDIO_INPUT_PARAM copy = input;
        if (CStreamCfgBusiness::SetAudioInputParameters(loginId, channel, &copy) != 0)
        {
            return false;
        }
    }
    if (writes.encoding && MayWriteBlock(m_audioState))
    {
        tagNET_KX_COMPRESSION_AUDIO copy = audio;
        // The write comes first in the condition, so it is attempted even where its failure is
        // ignored.
        if (CStreamCfgBusiness::SetAudioParameters(loginId, channel, &copy) != 0 && !writes.encodingFailureIgnored)
        {
            return false;
        }
    }
    return true;
}

// Saves the current camera first and the chosen ones only after it succeeded. A failure at either
// stage ends with an error that names the cameras; the success notice appears only when all were
// written.
void CQualityPage::SaveCompression()
{
    const auto logType = static_cast<enum tagOperationLog::LogType>(kQualityLogType);
    const QString logText = CStreamConfig::tr("Quality configuration");
    QString failed;
    if (!SaveCompressionParam(m_view.m_hCurStream, m_struCompressionCfg, m_struAudioCompression, m_struAudioInput))
    {
        // The chosen cameras wait for the next save.
        m_view.NoteRefusal();
        m_view.SetFailedStreamInfo(failed, m_view.m_hCurStream);
        CWarningDlg::ShowMessageInfo(CStreamConfig::tr("Error"), SaveFailedText(failed) + m_view.TakeRefusal(),
                                     &m_view);
        return;
    }
    // Has to be worked out before the device copies are updated below; after that both sides are
    // equal and no change would be found.
    const bool reboot = NeedsRebootNotice(m_struCompressionCfg, m_struCompressionCfgOrig, m_struAudioCompression,
                                          m_struAudioCompressionOrig);
    // The current camera has taken the blocks, so its device copies follow now. If a chosen camera
    // fails afterwards, the page still does not count as edited. The access-camera copy is left
    // out, because it may follow only once its own request has succeeded.
    m_struCompressionCfgOrig = m_struCompressionCfg;
    m_struAudioCompressionOrig = m_struAudioCompression;
    m_struAudioInputOrig = m_struAudioInput;
    m_view.SaveStreamConfigOperLog(m_view.m_hCurStream, logType, logText);
    // All chosen cameras are written from this one snapshot, independent of the page's members.
    NET_KX_COMPRESSIONCFG_V30 compression = m_struCompressionCfg;
    tagNET_KX_COMPRESSION_AUDIO audio = m_struAudioCompression;
    tagNET_KX_AUDIO_INPUT_PARAM input = m_struAudioInput;
    // Every camera saved gets its log row, also after an earlier one failed.
    const bool copied = m_view.SaveToChosenCameras(
        CopyQuality,
        [&](const CHandle<CStream>& stream, int, int) {
            return SaveCompressionParam(stream, compression, audio, input);
        },
        logType, logText, failed);
    if (!copied)
    {
        CWarningDlg::ShowMessageInfo(CStreamConfig::tr("Error"), SaveFailedText(failed) + m_view.TakeRefusal(),
                                     &m_view);
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        // The reboot hint rests on what changed on the current camera; the chosen cameras are not
        // compared.
        facade->ShowInformationAtScreenRightBottom(SaveSuccessText(reboot), &m_view, false);
    }
}

// ---- access camera ------------------------------------------------------------------------------

bool CQualityPage::SaveAccessCameraInfo(const CHandle<CStream>& stream)
{
    const int channel = m_view.GetChannelID(stream);
    const int loginId = m_view.LoginOf(stream);
    if (channel < 0 || loginId < 0)
    {
        return false;
    }
    // A newer request supersedes the last one: its statuses no longer matter.
    CloseAccessCameraRequest();
    tagNET_KX_ACCESS_CAMERA_INFO info = m_struAccessCameraInfo;
    // The view is passed as user data and cast back in the callback, so it has to outlive the
    // request.
    m_hAccessCameraCfg =
        NET_KX_SetAccessCameraInfo(loginId, channel, &info, &CStreamConfig::SetAccessCameraInfoCallback, &m_view);
    // The user may switch cameras before the status arrives. The key then no longer matches, and
    // the status is only shown, without saving or reading the camera now in view.
    m_nAccessCameraKey = KeyOf(stream);
    if (m_hAccessCameraCfg < 0)
    {
        // The device did not take the request: no status will come.
        m_view.Notify(AccessStatusText(NET_KX_LONGCFG_FAILED));
    }
    return true;
}

// Takes progress and results alike. Each recognised status of the latest request shows its text;
// only success for the camera still in view goes on to update the copies, save and read again.
void CQualityPage::OnSetAccessCameraInfo(long handle, long status)
{
    // The test for a handle of 0 or more matters because -1 means that no request is open; a
    // status carrying -1 must not match it.
    const bool handleMatches = m_hAccessCameraCfg >= 0 && handle == m_hAccessCameraCfg;
    const bool cameraMatches = m_nAccessCameraKey != 0 && m_nAccessCameraKey == KeyOf(m_view.m_hCurStream);
    const auto code = static_cast<uint32_t>(status);
    const AccessStatusAction action = AccessStatusActionOf(code, handleMatches, cameraMatches);
    if (action == AccessStatusAction::Ignore)
    {
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(AccessStatusText(code), &m_view, false);
    }
    if (action != AccessStatusAction::Applied)
    {
        return;
    }
    // The order matters. The device now holds the access-camera block, so its device copy follows
    // first. SaveCompression then writes the other blocks before Read, since Read overwrites the
    // working copies and would lose edits not yet saved. Show comes last, to display what the
    // camera reports.
    m_struAccessCameraInfoOrig = m_struAccessCameraInfo;
    SaveCompression();
    Read();
    Show();
}

// May be called with no request open. Resetting the handle prevents a second close and makes
// OnSetAccessCameraInfo ignore statuses of the closed request that are still queued.
void CQualityPage::CloseAccessCameraRequest()
{
    if (m_hAccessCameraCfg >= 0)
    {
        NET_KX_CloseLongCfgHandle(m_hAccessCameraCfg);
    }
    m_hAccessCameraCfg = -1;
    m_nAccessCameraKey = 0;
}

// Fills the working copy only; the device copy and the read state are left to Read.
void CQualityPage::ReadAudioInput(int loginId, int channel)
{
    CStreamCfgBusiness::GetAudioInputParameters(loginId, channel, &m_struAudioInput);
}

}  // namespace KestrelStreamConfig

// ---- the view's hooks of the page -------------------------------------------------------------

void CStreamConfig::SetAccessCameraInfoCallback(int32_t handle, uint32_t status, void* user)
{
    // Called by the SDK with the view as user data. It only emits the signal and touches no
    // control, because the thread it runs on is the SDK's choice.
    if (auto* view = static_cast<CStreamConfig*>(user))
    {
        emit view->SetAccessCameraInfo(handle, static_cast<long>(status));
    }
}

// Level 3 gives code 1, level 2 gives 3 and level 1 gives 5, the scale running the other way; any
// other level gives 2.
int CStreamConfig::GetSDKQualityValueFromUiRank(int level)
{
    return CanonicalQuality(level);
}
