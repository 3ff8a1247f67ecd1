/*
 * Moves one stream record, picked by m_iStreamIndex, from the compression block into the form and
 * back. ShowCompressionInfo first builds the lists from the abilities and then selects the stored
 * codes; the combo box signals raised on the way set which fields are visible or enabled.
 * SlotSettings checks the typed numbers, and after both pass WriteRecord changes the record in
 * place. The event stream takes its own path in both directions: several of its fields are locked
 * for display and are not written back. The rules about codes, ranges and texts come from
 * CCompressionChoices, so the methods here mostly deal with widgets.
 */
#include "AdvancedResolutionCfg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVariant>

#include <cstring>
#include <memory>

#include "DeviceAbilityMgr.h"
#include "FittedCaption.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "ToolTip.h"
#include "Validator.h"

using KestrelStreamConfig::CCompressionChoices;
using KestrelStreamConfig::ChoiceList;
using KestrelStreamConfig::EntryRefusal;

namespace {
// The size until SetSupportDrawnFrame replaces it with one of the drawn-frame sizes.
constexpr int kWidth = 355;
constexpr int kHeight = 500;
constexpr int kDrawnFrameWidth = 382;
constexpr int kDrawnFrameShownHeight = 362;
constexpr int kDrawnFrameHiddenHeight = 342;
// Display value for an event record whose I-frame interval is 0. WriteRecord leaves that interval
// alone for the event stream, so the 100 is not stored.
constexpr int kIFrameShownForZero = 100;

void Fill(QComboBox* box, const ChoiceList& items)
{
    // Refilling drops the selection, and the first item added becomes current, which also raises
    // currentIndexChanged. A Select with the stored code therefore has to follow, or the first
    // item would be taken for the user's choice.
    box->clear();
    for (const auto& item : items)
    {
        box->addItem(item.text, item.code);
    }
}

// The first item whose code equals the value becomes current; none: no current item.
void Select(QComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

// A list without a current item keeps the stored code.
int CodeOr(const QComboBox* box, int stored)
{
    return box->currentIndex() < 0 ? stored : box->currentData().toInt();
}

// For tests on the form's state, where CodeOr serves values to be stored. Without a current item
// the result is 0, which the tests for a negative, self-defined bitrate code treat as a listed
// one.
int CurrentCode(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}
}  // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(QWidget* parent, bool /*complexity*/)
    : CBaseDialog(parent, true, true, true, false, true)
{
    SetUpForm(m_form);
    setFixedSize(kWidth, kHeight);
    SetShowCloseBtn(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));

    // These two lists do not depend on the stream or the device, so they are filled once here; the
    // others wait for ShowCompressionInfo.
    Fill(m_form.m_pcomboBox_StreamType, CCompressionChoices::StreamTypes());
    Fill(m_form.m_pcomboBox_BitrateType, CCompressionChoices::BitrateTypes());
    m_form.m_pBitrateLabel_2->hide();
    m_form.m_plineEdit_IFrame->setValidator(new CIntValidator(1, 400, m_form.m_plineEdit_IFrame));
    m_form.m_plineEdit_IFrame->setToolTip(CCompressionChoices::RefusalText(EntryRefusal::IFrameRange, 0, 0));
    // The validator starts at 0 although the tip names 32; the lower bound is left to the check in
    // SlotSettings. SetBitrateRange replaces both when the ability brings its own range.
    m_form.m_plineEdit_customise->setValidator(new CIntValidator(0, 16384, m_form.m_plineEdit_customise));
    m_form.m_plineEdit_customise->setToolTip(CCompressionChoices::RangeTip(32, 16384));
    connect(m_form.m_pcomboBox_VideoEncType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnVideoEncTypeChange);
    connect(m_form.m_pcomboBox_MaxBitrate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::MaxBitrateChange);
    connect(m_form.m_pcomboBox_BitrateType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnBitrateTypeChange);
    m_form.m_pTransDrawnFrameChk->hide();
    // Captions of a fixed width show whole, or cut with the whole text in their tool tip.
    qKestrel::KeepFixedCaptionsFitted(GetSetUpUiWidget());
}

AdvancedResolutionCfg::~AdvancedResolutionCfg()
{
    // Owned here, unlike the other two ability pointers. It is null until RequestStreamAbility has
    // run, which delete accepts.
    delete m_pStreamAbility;
}

void AdvancedResolutionCfg::SetSupportDrawnFrame(bool support)
{
    m_bSupportDrawnFrame = support;
    m_form.m_pTransDrawnFrameChk->setVisible(support);
    setFixedSize(kDrawnFrameWidth, support ? kDrawnFrameShownHeight : kDrawnFrameHiddenHeight);
}

void AdvancedResolutionCfg::SetEnableDrawnFrame(bool enable)
{
    m_form.m_pTransDrawnFrameChk->setChecked(enable);
}

bool AdvancedResolutionCfg::GetEnableDrawnFrame() const
{
    // WriteRecord does not put this box into the compression block, so its state has to be fetched
    // separately.
    return m_form.m_pTransDrawnFrameChk->isChecked();
}

// ---- List operations ----

QString AdvancedResolutionCfg::GetMaxBitrateDesByValue(int code) const
{
    return CCompressionChoices::BitrateText(code);
}

bool AdvancedResolutionCfg::IsSelfDefineBitrate(const QString& text) const
{
    return CCompressionChoices::IsSelfDefineBitrate(text);
}

bool AdvancedResolutionCfg::SupportCompressAbility20() const
{
    return CCompressionChoices::SupportCompressAbility20(CurrentPart(), CurrentStreamResolution());
}

bool AdvancedResolutionCfg::VideoRange20Capable() const
{
    return CCompressionChoices::VideoRange20Capable(CurrentPart(), CurrentStreamResolution());
}

bool AdvancedResolutionCfg::VideoRange10Capable() const
{
    return CCompressionChoices::VideoRange10Capable(CurrentPart());
}

std::vector<int> AdvancedResolutionCfg::GetVideoFrameRateMain20() const
{
    return CCompressionChoices::GetVideoFrameRateMain20(CurrentPart(), CurrentStreamResolution());
}

void AdvancedResolutionCfg::DefaultVideoBiterate()
{
    // Appends without clearing, unlike Fill. A second ShowCompressionInfo would start from a list
    // that still holds its earlier items.
    for (const auto& item : CCompressionChoices::DefaultBitrates())
    {
        m_form.m_pcomboBox_MaxBitrate->addItem(item.text, item.code);
    }
}

void AdvancedResolutionCfg::SetMainStreamVideoBitrate()
{
    // Names the main part and the main record directly instead of using m_iStreamIndex, since the
    // bitrates on offer depend on that stream's own resolution. The sub and event versions below
    // do the same with theirs.
    SetBitrates(CCompressionChoices::BitratesFromXml(
        CCompressionChoices::StreamPart(m_pAVCompressInfo, KestrelStreamConfig::StreamMain),
        m_struCompression.struNormHighRecordPara.byResolution));
}

void AdvancedResolutionCfg::SetSubtreamVideoBitrate()
{
    SetBitrates(CCompressionChoices::BitratesFromXml(
        CCompressionChoices::StreamPart(m_pAVCompressInfo, KestrelStreamConfig::StreamSub),
        m_struCompression.struNetPara.byResolution));
}

void AdvancedResolutionCfg::SetEventStreamVideoBitrate()
{
    SetBitrates(CCompressionChoices::BitratesFromXml(
        CCompressionChoices::StreamPart(m_pAVCompressInfo, KestrelStreamConfig::StreamEvent),
        m_struCompression.struEventRecordPara.byResolution));
}

void AdvancedResolutionCfg::SetBitrates(const KestrelStreamConfig::BitrateChoices& choices)
{
    Fill(m_form.m_pcomboBox_MaxBitrate, choices.items);
    // Without a range in the ability, the earlier validator, tip and bounds stay in force.
    if (choices.rangeSet)
    {
        SetBitrateRange(choices.min, choices.max);
    }
}

void AdvancedResolutionCfg::SetBitrateRange(int min, int max)
{
    // Only the maximum limits typing; the minimum is kept in m_iMinBitrate for the check on
    // confirm and for the refusal text.
    m_form.m_plineEdit_customise->setValidator(new CIntValidator(0, max, m_form.m_plineEdit_customise));
    m_form.m_plineEdit_customise->setToolTip(CCompressionChoices::RangeTip(min, max));
    m_iMinBitrate = min;
    m_iMaxBitrate = max;
}

int AdvancedResolutionCfg::CurrentStreamResolution() const
{
    const NET_KX_COMPRESSION_INFO_V30* record = CCompressionChoices::StreamRecord(m_struCompression, m_iStreamIndex);
    // An index that names no stream gives -1, which keeps it apart from resolution code 0.
    return record == nullptr ? -1 : record->byResolution;
}

const Kestrel::MainChannel* AdvancedResolutionCfg::CurrentPart() const
{
    return CCompressionChoices::StreamPart(m_pAVCompressInfo, m_iStreamIndex);
}

// ---- Filling ----

void AdvancedResolutionCfg::ShowCompressionInfo()
{
    const NET_KX_COMPRESSION_INFO_V30* stored = CCompressionChoices::StreamRecord(m_struCompression, m_iStreamIndex);
    // The order matters. The stream ability has to be there before FillFrameRates reads it, and
    // the lists have to be filled before the stored codes are selected, because Select finds
    // nothing in an empty list.
    FillComplexity();
    FillBitrates();
    RequestStreamAbility();
    FillFrameRates();
    // Stays 0 for the event stream, which makes ShowVideoEncType hide the encoding row.
    int offered = 0;
    if (stored != nullptr && m_iStreamIndex == KestrelStreamConfig::StreamEvent)
    {
        ShowEventValues(*stored);
    }
    else if (stored != nullptr)
    {
        ShowStreamValues(*stored);
        const ChoiceList types = CCompressionChoices::VideoEncTypes(m_pAVCompressInfo, m_iStreamIndex);
        // Raises OnVideoEncTypeChange for the first item; ShowVideoEncType then selects the stored
        // type, and the slot runs again if that is a different item.
        Fill(m_form.m_pcomboBox_VideoEncType, types);
        offered = static_cast<int>(types.size());
        Select(m_form.m_pcomboBox_VideoEncComplexity, stored->byVideoEncComplexity);
    }
    if (stored != nullptr)
    {
        ShowVideoEncType(*stored, offered);
    }
    else
    {
        // The empty record is just a placeholder: with 0 types offered, the row is hidden and the
        // record is not read.
        ShowVideoEncType(NET_KX_COMPRESSION_INFO_V30{}, 0);
    }
}

void AdvancedResolutionCfg::FillComplexity()
{
    const NET_KX_COMPRESSION_INFO_V30* record = CCompressionChoices::StreamRecord(m_struCompression, m_iStreamIndex);
    if (record == nullptr || m_iStreamIndex == KestrelStreamConfig::StreamEvent)
    {
        return;
    }
    // The items are those for the stored encoding type. A later change of type in the form enables
    // or disables the list but does not refill it.
    const KestrelStreamConfig::OfferedChoices offered =
        CCompressionChoices::Complexities(CurrentPart(), record->byVideoEncType);
    m_form.m_plabel_VideoEncComplexity->setVisible(offered.visible);
    m_form.m_pcomboBox_VideoEncComplexity->setVisible(offered.visible);
    Fill(m_form.m_pcomboBox_VideoEncComplexity, offered.items);
}

void AdvancedResolutionCfg::FillBitrates()
{
    // Up to three sources are tried, each replacing the one before: the defaults, then the channel
    // ability, then the XML ability of the edited stream.
    DefaultVideoBiterate();
    ChoiceList fromAbility;
    if (CCompressionChoices::BitratesFromChannelAbility(m_pCompressionAbility, &fromAbility))
    {
        Fill(m_form.m_pcomboBox_MaxBitrate, fromAbility);
    }
    // The null test has to come first, as the later tests read through the pointer. If one of them
    // fails, the list built so far stays.
    if (m_pAVCompressInfo == nullptr || !m_pAVCompressInfo->bPresent ||
        !m_pAVCompressInfo->videoCompressInfo.bPresent || !CCompressionChoices::HasChannelEntry(m_pAVCompressInfo))
    {
        return;
    }
    switch (m_iStreamIndex)
    {
        case KestrelStreamConfig::StreamMain:
            SetMainStreamVideoBitrate();
            break;
        case KestrelStreamConfig::StreamSub:
            SetSubtreamVideoBitrate();
            break;
        case KestrelStreamConfig::StreamEvent:
            SetEventStreamVideoBitrate();
            break;
        default:
            break;
    }
}

void AdvancedResolutionCfg::RequestStreamAbility()
{
    delete m_pStreamAbility;
    m_pStreamAbility = new tagNET_KX_COMPRESSIONCFG_ABILITY;
    // If the request fails and there is no channel ability to copy, FillFrameRates works on this
    // record, so it must not hold stray memory.
    std::memset(m_pStreamAbility, 0, sizeof(*m_pStreamAbility));
    const CompressionAbilityQuery query =
        CCompressionChoices::StreamAbilityQuery(m_iChannel, m_iStreamIndex, m_struCompression);
    if (Kestrel::CStreamCfgBusiness::GetStreamCompressionAbility(m_iLoginID, &query, m_pStreamAbility) != 0 &&
        m_pCompressionAbility != nullptr)
    {
        // Copied rather than pointed to, because the destructor deletes m_pStreamAbility while the
        // channel ability belongs to the caller.
        std::memcpy(m_pStreamAbility, m_pCompressionAbility, sizeof(*m_pStreamAbility));
    }
}

void AdvancedResolutionCfg::FillFrameRates()
{
    Fill(m_form.m_pcomboBox_FrameRate, CCompressionChoices::FrameRates(m_pAVCompressInfo, m_iStreamIndex,
                                                                       CurrentStreamResolution(), m_pStreamAbility));
}

void AdvancedResolutionCfg::ShowEventValues(const NET_KX_COMPRESSION_INFO_V30& record)
{
    m_form.m_plabel_VideoEncComplexity->hide();
    m_form.m_pcomboBox_VideoEncComplexity->hide();
    if (Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsDeviceTypeMT4400(m_wDeviceType))
    {
        Select(m_form.m_pcomboBox_StreamType, record.byStreamType & 0x01);
    }
    else
    {
        // Other device types show the main stream's type, locked. On confirm WriteRecord still
        // reads this list, so the event record takes over bit 0 of the main type: main type 1 and
        // a stored 0x80 give 0x81.
        Select(m_form.m_pcomboBox_StreamType, m_struCompression.struNormHighRecordPara.byStreamType);
        m_form.m_pcomboBox_StreamType->setEnabled(false);
    }
    Select(m_form.m_pcomboBox_BitrateType, record.byBitrateType);
    ShowBitrate(record, true);
    Select(m_form.m_pcomboBox_FrameRate, static_cast<int>(record.dwVideoFrameRate));
    Fill(m_form.m_pcomboBox_FrameType, CCompressionChoices::EventFrameTypes());
    Select(m_form.m_pcomboBox_FrameType, record.byIntervalBPFrame);
    m_form.m_pcomboBox_FrameType->setEnabled(false);
    const int interval = record.wIntervalFrameI == 0 ? kIFrameShownForZero : record.wIntervalFrameI;
    m_form.m_plineEdit_IFrame->setText(QString::number(interval));
    // SlotSettings checks this text even though the field is locked. A shown 0 would lie outside
    // the field's range of 1 to 400, hence the replacement above.
    m_form.m_plineEdit_IFrame->setEnabled(false);
}

void AdvancedResolutionCfg::ShowStreamValues(const NET_KX_COMPRESSION_INFO_V30& record)
{
    Select(m_form.m_pcomboBox_StreamType, record.byStreamType);
    Select(m_form.m_pcomboBox_BitrateType, record.byBitrateType);
    ShowBitrate(record, false);
    Select(m_form.m_pcomboBox_FrameRate, static_cast<int>(record.dwVideoFrameRate));
    const KestrelStreamConfig::OfferedChoices frameTypes =
        CCompressionChoices::FrameTypes(m_pAVCompressInfo, m_iStreamIndex);
    // The visibility also decides the write: WriteRecord skips the frame type while its list is
    // hidden.
    m_form.label_5->setVisible(frameTypes.visible);
    m_form.m_pcomboBox_FrameType->setVisible(frameTypes.visible);
    Fill(m_form.m_pcomboBox_FrameType, frameTypes.items);
    Select(m_form.m_pcomboBox_FrameType, record.byIntervalBPFrame);
    m_form.m_plineEdit_IFrame->setText(QString::number(record.wIntervalFrameI));
    m_form.m_plineEdit_IFrame->setEnabled(true);
}

void AdvancedResolutionCfg::ShowBitrate(const NET_KX_COMPRESSION_INFO_V30& record, bool firstWhenUnmatched)
{
    QComboBox* box = m_form.m_pcomboBox_MaxBitrate;
    if (CCompressionChoices::IsSelfDefined(record.dwVideoBitrate))
    {
        // The text is set before the item is selected, so the field already holds its number when
        // MaxBitrateChange shows it.
        m_form.m_plineEdit_customise->setText(
            QString::number(CCompressionChoices::SelfDefinedKbps(record.dwVideoBitrate)));
        Select(box, KestrelStreamConfig::kSelfDefineCode);
        return;
    }
    const int index = box->findData(static_cast<int>(record.dwVideoBitrate));
    // A stored rate that the list lacks gives index -1. The event stream then takes item 0, if
    // there is one, and confirming stores that item; main and sub stay without a current item, so
    // WriteRecord keeps the stored rate.
    box->setCurrentIndex(index < 0 && firstWhenUnmatched && box->count() > 0 ? 0 : index);
}

void AdvancedResolutionCfg::ShowVideoEncType(const NET_KX_COMPRESSION_INFO_V30& record, int offered)
{
    const bool shown = offered > 0 && (m_iStreamIndex == KestrelStreamConfig::StreamMain ||
                                       m_iStreamIndex == KestrelStreamConfig::StreamSub);
    // Remembered for WriteRecord, which leaves the encoding type untouched when the row was not
    // offered.
    m_bVideoEncTypeShown = shown;
    if (shown)
    {
        Select(m_form.m_pcomboBox_VideoEncType, record.byVideoEncType);
        return;
    }
    m_form.label_7->hide();
    m_form.m_pcomboBox_VideoEncType->hide();
}

// ---- Slots ----

void AdvancedResolutionCfg::MaxBitrateChange(int /*index*/)
{
    // A negative code marks the self-defined item. With no current item the code counts as 0 and
    // the field is hidden.
    const bool selfDefined = CurrentCode(m_form.m_pcomboBox_MaxBitrate) < 0;
    m_form.m_plineEdit_customise->setVisible(selfDefined);
    m_form.label_kbps->setVisible(selfDefined);
}

void AdvancedResolutionCfg::OnBitrateTypeChange(int /*index*/)
{
    m_form.m_pBitrateLabel->setText(CurrentCode(m_form.m_pcomboBox_BitrateType) == 0 ? tr("Max Bitrate:")
                                                                                     : tr("Bitrate:"));
}

void AdvancedResolutionCfg::OnVideoEncTypeChange(int /*index*/)
{
    const int code = CurrentCode(m_form.m_pcomboBox_VideoEncType);
    // Code 1 alone enables the complexity, and code 7 alone disables the bitrate controls; any
    // other code leaves complexity off and bitrate on. Disabled lists keep their current item, and
    // WriteRecord still reads them.
    m_form.m_plabel_VideoEncComplexity->setEnabled(code == 1);
    m_form.m_pcomboBox_VideoEncComplexity->setEnabled(code == 1);
    const bool bitrate = code != 7;
    m_form.m_pcomboBox_MaxBitrate->setEnabled(bitrate);
    m_form.m_plineEdit_customise->setEnabled(bitrate);
    m_form.m_pBitrateLabel->setEnabled(bitrate);
    m_form.m_pBitrateLabel_2->setEnabled(bitrate);
}

bool AdvancedResolutionCfg::Refuse(QWidget* field, EntryRefusal refusal)
{
    // Returns true when the entry is refused, so callers stop on true. The dialog stays open with
    // the focus on the field at fault.
    if (refusal == EntryRefusal::None)
    {
        return false;
    }
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)),
                       CCompressionChoices::RefusalText(refusal, m_iMinBitrate, m_iMaxBitrate), field);
    return true;
}

void AdvancedResolutionCfg::SlotSettings()
{
    NET_KX_COMPRESSION_INFO_V30* record = CCompressionChoices::StreamRecord(m_struCompression, m_iStreamIndex);
    // Without a record there is nothing to write, and Confirm leaves the dialog open.
    if (record == nullptr)
    {
        return;
    }
    if (Refuse(m_form.m_plineEdit_IFrame, CCompressionChoices::CheckIFrame(m_form.m_plineEdit_IFrame->text())))
    {
        return;
    }
    // The typed bitrate is checked only while the self-defined item is current; a leftover number
    // in the hidden field does not block confirming.
    if (CurrentCode(m_form.m_pcomboBox_MaxBitrate) < 0 &&
        Refuse(m_form.m_plineEdit_customise, CCompressionChoices::CheckSelfDefined(m_form.m_plineEdit_customise->text(),
                                                                                   m_iMinBitrate, m_iMaxBitrate)))
    {
        return;
    }
    // Runs after both checks, so a refused entry leaves the whole record as it was.
    WriteRecord(record);
    accept();
}

uint32_t AdvancedResolutionCfg::BitrateValue(bool fromField) const
{
    if (fromField || CurrentCode(m_form.m_pcomboBox_MaxBitrate) < 0)
    {
        return CCompressionChoices::EncodeSelfDefined(m_form.m_plineEdit_customise->text().trimmed().toInt());
    }
    return static_cast<uint32_t>(m_form.m_pcomboBox_MaxBitrate->currentData().toInt());
}

void AdvancedResolutionCfg::WriteRecord(NET_KX_COMPRESSION_INFO_V30* record) const
{
    const auto byteOf = [](const QComboBox* box, uint8_t stored) { return static_cast<uint8_t>(CodeOr(box, stored)); };
    const QComboBox* bitrate = m_form.m_pcomboBox_MaxBitrate;
    const bool bitrateFromField = m_iStreamIndex == KestrelStreamConfig::StreamMain && bitrate->isHidden();
    // With no current item BitrateValue would yield 0, because an invalid QVariant converts to 0,
    // and would overwrite a stored rate the list does not offer.
    if (bitrate->currentIndex() >= 0 || bitrateFromField)
    {
        record->dwVideoBitrate = BitrateValue(bitrateFromField);
    }
    record->byBitrateType = byteOf(m_form.m_pcomboBox_BitrateType, record->byBitrateType);
    record->dwVideoFrameRate =
        static_cast<uint32_t>(CodeOr(m_form.m_pcomboBox_FrameRate, static_cast<int>(record->dwVideoFrameRate)));
    if (m_iStreamIndex == KestrelStreamConfig::StreamEvent)
    {
        // Only the stream type's bit 0: bit 7 is the view's event switch.
        const int type = CodeOr(m_form.m_pcomboBox_StreamType, record->byStreamType & 0x01);
        // Clears bit 0 and puts the chosen type there, keeping the other bits: a stored 0x81 with
        // type 0 becomes 0x80.
        record->byStreamType = static_cast<uint8_t>((record->byStreamType & ~0x01) | (type & 0x01));
        // Frame type, I-frame interval, encoding type and complexity of an event record stay as
        // stored, whatever the locked fields show.
        return;
    }
    record->byStreamType = byteOf(m_form.m_pcomboBox_StreamType, record->byStreamType);
    if (!m_form.m_pcomboBox_FrameType->isHidden())
    {
        record->byIntervalBPFrame = byteOf(m_form.m_pcomboBox_FrameType, record->byIntervalBPFrame);
    }
    // The text has passed CheckIFrame in SlotSettings before it is converted here.
    record->wIntervalFrameI = static_cast<uint16_t>(m_form.m_plineEdit_IFrame->text().trimmed().toInt());
    // A stored 255 is kept as it is, whichever item is current in the list.
    const bool encoding =
        record->byVideoEncType != 255 && m_bVideoEncTypeShown &&
        (m_iStreamIndex != KestrelStreamConfig::StreamMain || !m_form.m_pcomboBox_VideoEncType->isHidden());
    if (encoding)
    {
        record->byVideoEncType = byteOf(m_form.m_pcomboBox_VideoEncType, record->byVideoEncType);
    }
    // If the ability offered no complexities, the list has no current item and the stored value
    // remains.
    record->byVideoEncComplexity = byteOf(m_form.m_pcomboBox_VideoEncComplexity, record->byVideoEncComplexity);
}

void AdvancedResolutionCfg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // A Qt dialog clicks its default button on Return or Enter; returning before the base
            // class keeps a key pressed while typing a number from doing so.
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
