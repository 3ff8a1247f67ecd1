// The Display page: name, date and text display and the privacy masks.
#include "StreamConfigDisplayPage.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTextDocument>

#include <cstring>

#include "DeviceAbilityMgr.h"
#include "Singleton.h"
#include "StreamConfig.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigValueLists.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"
#include "VideoOverlay.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
// Loads three device blocks, for the name and date display, the text lines and the privacy masks,
// and lets the user edit them through controls and frames on the preview. Each block has a working
// copy, a device copy and a read state that decides whether it may be written. Show goes from the
// working copies to the controls; Collect goes back, taking positions and masks from the preview
// window. Save writes each writable block on its own, advances the device copy of those that were
// accepted, and then copies the display block to the chosen cameras. Frame numbers double as text
// line numbers, so table rows, block entries and preview frames must keep the same order.
constexpr Qt::ItemFlags kTextRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
// Any language but 0 offers all six date formats.
constexpr int kFullDateListLanguage = 1;

CDeviceAbilityMgr* Abilities()
{
    return CSingleton<CDeviceAbilityMgr>::Instance();
}

// The date-format list of the codes, with the captions of the full fixed list.
StreamConfigLists::CValueList DateFormatList(const std::vector<int>& codes)
{
    const QString control = QStringLiteral("m_pcomboBox_DateFormat");
    const StreamConfigLists::CValueList all = StreamConfigLists::FixedValueList(control, kFullDateListLanguage);
    // Copying the whole list keeps its other properties; only the items are rebuilt.
    StreamConfigLists::CValueList offered = all;
    offered.items.clear();
    // The outer loop runs over the codes, so the result follows their order, and a code without an
    // entry in the fixed list is left out.
    for (const int code : codes)
    {
        for (const StreamConfigLists::CValueItem& item : all.items)
        {
            if (item.code == code)
            {
                offered.items.push_back(item);
            }
        }
    }
    return offered;
}

std::vector<int> CodesOf(const QComboBox* box)
{
    std::vector<int> codes;
    for (int i = 0; i < box->count(); ++i)
    {
        codes.push_back(box->itemData(i).toInt());
    }
    return codes;
}

// A tool tip that shows a device text as it is: text Qt would take for rich text is escaped
// inside a rich-text tip.
QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped()) : text;
}

// Clears the whole field first, so that no bytes of a longer earlier text remain; IsChanged
// compares the display block byte by byte and would see them. Five bytes in an 8-byte field leave
// three zeros. Bytes beyond the field are cut, and a text that fills it has no closing zero.
void CopyField(uint8_t* field, size_t size, const QByteArray& bytes)
{
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min(size, static_cast<size_t>(bytes.size())));
}
}  // namespace

CDisplayPage::CDisplayPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui) : m_view(view), m_ui(ui) {}

void CDisplayPage::Setup()
{
    CTableView* table = m_ui.m_ptableWidgetString;
    table->SetColumnCount(1);
    table->header()->hide();
    QObject::connect(m_ui.m_pbtnDisplaySave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveDisplay);
    QObject::connect(m_ui.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, &m_view, &CStreamConfig::SetDateState);
}

void CDisplayPage::Reset()
{
    m_struOSD = {};
    m_struOSDDevice = {};
    m_struShowString = {};
    m_struShowStringDevice = {};
    m_struPrivacy = {};
    m_struPrivacyDevice = {};
    m_osdState = BlockState::NotRead;
    m_showStringState = BlockState::NotRead;
    m_privacyState = BlockState::NotRead;
}

// A negative login leaves blocks and states as they are; clearing them is left to Reset. The three
// reads are independent, so one that fails does not keep the others from being tried, and each
// gets its own state.
void CDisplayPage::Read()
{
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    const int login = m_view.m_nUserID;
    const int channel = m_view.m_nChannelNo;
    m_osdState =
        SettleRead(CStreamCfgBusiness::GetOSDParameters(login, channel, &m_struOSD) == 0, m_struOSD, m_struOSDDevice);
    m_showStringState = SettleRead(CStreamCfgBusiness::GetShowString(login, channel, &m_struShowString) == 0,
                                   m_struShowString, m_struShowStringDevice);
    m_privacyState = SettleRead(CStreamCfgBusiness::GetPrivacyParameters(login, channel, &m_struPrivacy) == 0,
                                m_struPrivacy, m_struPrivacyDevice);
}

DisplayStates CDisplayPage::StatesOf() const
{
    // The values are matched by position, so this order has to follow the members of
    // DisplayStates.
    return {m_osdState, m_showStringState, m_privacyState};
}

void CDisplayPage::Show()
{
    const int type = m_view.DeviceType();
    const bool masks = Abilities()->IsSupportMASK(type);
    m_ui.m_pcheckBox_Tampering->setVisible(masks);
    m_ui.m_pcomboBox_DrawMode->setEnabled(masks);
    m_ui.m_pcheckBox_DisplayName->setChecked(m_struOSD.dwShowChanName == 1);
    m_ui.m_lineEdit_CameraName->setEnabled(true);
    m_ui.m_lineEdit_CameraName->setText(DeviceText(m_struOSD.sChanName, sizeof m_struOSD.sChanName));
    m_ui.m_pcheckBox_DisplayDate->setChecked(m_struOSD.dwShowOsd != 0);
    // Called directly because stateChanged is not emitted when the box already had this state, and
    // the dependent controls would then keep the enabling of the previous camera.
    SetDateState();
    m_ui.m_pcheckBox_DisplayWeek->setChecked(m_struOSD.byDispWeek != 0);
    ShowDateFormats();
    StreamConfigLists::SelectByCode(m_ui.m_pcomboBox_TimeFormat, m_struOSD.byHourOSDType);
    StreamConfigLists::SelectByCode(m_ui.m_pcomboBox_OSDAttrib, m_struOSD.byOSDAttrib);
    const bool fontSize = Abilities()->IsSupportSetOSDSize(type);
    m_ui.m_plabelOSDFontSize->setVisible(fontSize);
    m_ui.m_pComboOSDFontSize->setVisible(fontSize);
    if (fontSize)
    {
        StreamConfigLists::SelectByCode(m_ui.m_pComboOSDFontSize, m_struOSD.byFontSize);
    }
    ShowTextLines();
    // The area is drawn only over a running preview and only while a draw mode other than 0 is
    // chosen.
    if (m_view.m_pPreviewWnd != nullptr && m_view.m_pPreviewWnd->IsPreviewing() &&
        m_ui.m_pcomboBox_DrawMode->currentData().toInt() != 0)
    {
        m_view.DrawAreaOSD();
    }
    m_ui.m_pcheckBox_Tampering->setChecked(m_struPrivacy.dwEnableHide != 0);
}

void CDisplayPage::ShowDateFormats()
{
    QComboBox* box = m_ui.m_pcomboBox_DateFormat;
    const OSDAbility& osd = m_view.m_videoPicAbility.osd;
    const std::vector<int> offered = OfferedDateFormats(osd.bDateFormats, osd.dateFormats);
    // A camera that lists none gets the page's own list back (another camera may have replaced it).
    StreamConfigLists::FillCombo(box, offered.empty()
                                          ? StreamConfigLists::FixedValueList(box->objectName(), m_view.m_nLanguageNo)
                                          : DateFormatList(offered));
    // The choice is an index into the box, so the codes are read back after the box has been
    // filled.
    const DateFormatChoice choice = DateFormatChoiceOf(CodesOf(box), m_struOSD.byOSDType);
    box->setCurrentIndex(choice.index);
    // Changes the device copy, not the working one. IsChanged compares the two and Restore copies
    // this one back, so the code set here takes part in both.
    m_struOSDDevice.byOSDType = static_cast<uint8_t>(choice.deviceCode);
}

void CDisplayPage::ShowTextLines()
{
    CTableView* table = m_ui.m_ptableWidgetString;
    table->setEnabled(MayWriteBlock(m_showStringState));
    // Without this the rows of the previous display would stay and the new ones would be appended
    // after them.
    table->Clear();
    // Rows are added in the order of the block's entries; CollectTextLines relies on row n being
    // entry n.
    for (const NET_KX_SHOWSTRINGINFO& line : m_struShowString.struStringInfo)
    {
        const int row = table->AddBottomLevelItem();
        const QString text = DeviceText(line.sString, sizeof line.sString).left(kTextLineBytes);
        table->SetText(row, 0, text);
        table->SetUserDefineData(row, 0, PlainToolTip(text), Qt::ToolTipRole);
        table->SetCheckState(row, 0, line.wShowString != 0);
        table->SetFlags(row, 0, kTextRowFlags);
    }
}

// Takes the controls into the working blocks and also updates the frames on the preview. Without a
// preview window it stops halfway: text lines, positions and masks then keep their working values,
// because their places exist only as frames there. The result is true on both paths.
bool CDisplayPage::Collect()
{
    _tagOSDParameters& osd = m_struOSD;
    osd.dwShowChanName = m_ui.m_pcheckBox_DisplayName->isChecked() ? 1 : 0;
    CopyField(osd.sChanName, sizeof osd.sChanName, DeviceTextCut(m_ui.m_lineEdit_CameraName->text(), kNameFieldBytes));
    osd.dwShowOsd = m_ui.m_pcheckBox_DisplayDate->isChecked() ? 1 : 0;
    osd.byDispWeek = m_ui.m_pcheckBox_DisplayWeek->isChecked() ? 1 : 0;
    m_struPrivacy.dwEnableHide = m_ui.m_pcheckBox_Tampering->isChecked() ? 1 : 0;
    // The present value is passed as the fallback, so a list without a current item does not
    // change the field.
    osd.byOSDAttrib = static_cast<uint8_t>(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_OSDAttrib, osd.byOSDAttrib));
    osd.byOSDType = static_cast<uint8_t>(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_DateFormat, osd.byOSDType));
    osd.byHourOSDType =
        static_cast<uint8_t>(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_TimeFormat, osd.byHourOSDType));
    // Show hides the font size box and does not fill it for a device without this ability, so its
    // content must not reach the block.
    if (Abilities()->IsSupportSetOSDSize(m_view.DeviceType()))
    {
        osd.byFontSize = static_cast<uint8_t>(StreamConfigLists::CurrentCode(m_ui.m_pComboOSDFontSize, osd.byFontSize));
    }
    if (m_view.m_pPreviewWnd == nullptr)
    {
        return true;
    }
    m_view.m_pPreviewWnd->SetRectDisplay(kNameFrame, osd.dwShowChanName == 1);
    m_view.m_pPreviewWnd->SetRectDisplay(kDateFrame, osd.dwShowOsd == 1);
    // Lines that may not be written are not collected either, so the block keeps what it held.
    if (MayWriteBlock(m_showStringState))
    {
        CollectTextLines();
    }
    // The position is taken over only while the name is shown; a hidden name keeps its stored
    // coordinates. The date below follows the same rule.
    if (osd.dwShowChanName == 1)
    {
        const DevicePoint at = DevicePointOfPanePoint(m_view.m_pPreviewWnd->m_osdRects[kNameFrame].topLeft());
        osd.wShowNameTopLeftX = at.x;
        osd.wShowNameTopLeftY = at.y;
    }
    if (osd.dwShowOsd == 1)
    {
        const DevicePoint at = DevicePointOfPanePoint(m_view.m_pPreviewWnd->m_osdRects[kDateFrame].topLeft());
        osd.wOSDTopLeftX = at.x;
        osd.wOSDTopLeftY = at.y;
    }
    if (m_ui.m_pcomboBox_DrawMode->currentData().toInt() != 0)
    {
        m_view.DrawAreaOSD();
    }
    CollectPrivacyMasks(m_view.m_pPreviewWnd->m_areaRects, m_struPrivacy);
    return true;
}

// Gives a text line without a frame its position on the preview. The caller must have made sure
// that the preview window exists and that row is below kTextLines.
void CDisplayPage::PlaceNewTextLine(int row)
{
    // A line shown before keeps its place; a new one goes where no shown frame is.
    const NET_KX_SHOWSTRINGINFO& stored = m_struShowStringDevice.struStringInfo[row];
    QPoint at;
    // A stored position of 0, 0 counts as no position, while 0, 40 is kept. The device copy is
    // asked because the working entry may already have been replaced by an earlier Collect.
    if (stored.sString[0] != 0 && (stored.wShowStringTopLeftX != 0 || stored.wShowStringTopLeftY != 0))
    {
        at = PanePointOfDevicePoint({stored.wShowStringTopLeftX, stored.wShowStringTopLeftY});
    }
    else
    {
        std::vector<QPoint> shown;
        for (int frame = 0; frame < kOsdFrameCount; ++frame)
        {
            // Frames that are hidden or have no rectangle take up no place, and the line does not
            // have to avoid itself.
            if (frame != row && m_view.m_pPreviewWnd->OsdDisplay(frame) &&
                !m_view.m_pPreviewWnd->m_osdRects[frame].isNull())
            {
                shown.push_back(m_view.m_pPreviewWnd->m_osdRects[frame].topLeft());
            }
        }
        // The room for a line is the font height plus 8: with a font height of 16 it is 24.
        at = FreeTextPlace(shown, QFontMetrics(CTextFrame::GetTextFont()).height() + 8, m_view.m_pPreviewWnd->height());
    }
    // Equal corners give a rectangle one pixel wide and high, which QRect does not regard as null.
    // The line therefore counts as placed, and the next CollectTextLines leaves it where it is.
    m_view.m_pPreviewWnd->m_osdRects[row].setCoords(at.x(), at.y(), at.x(), at.y());
}

void CDisplayPage::CollectTextLines()
{
    CTableView* table = m_ui.m_ptableWidgetString;
    // Each row gets its rectangle and display state before the next one is handled, so
    // PlaceNewTextLine can take the lines placed earlier in the same pass into account.
    for (int row = 0; row < kTextLines; ++row)
    {
        TextRow text;
        text.text = DeviceTextCut(table->GetText(row, 0), kTextLineBytes);
        text.checked = table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        // Only a line with text and no frame yet is placed; a frame the preview already has keeps
        // its position.
        if (!text.text.isEmpty() && m_view.m_pPreviewWnd->m_osdRects[row].isNull())
        {
            PlaceNewTextLine(row);
        }
        text.panePos = m_view.m_pPreviewWnd->m_osdRects[row].topLeft();
        // Taken from the device copy, so it tells whether the camera had text here, whatever was
        // typed since.
        text.hadText = m_struShowStringDevice.struStringInfo[row].sString[0] != 0;
        const CollectedLine line = CollectTextLine(text);
        m_struShowString.struStringInfo[row] = line.entry;
        if (line.removeFrame)
        {
            // A null rectangle marks the line as unplaced, so text entered in this row later goes
            // through PlaceNewTextLine again.
            m_view.m_pPreviewWnd->m_osdRects[row] = QRect();
        }
        m_view.m_pPreviewWnd->SetRectDisplay(row, line.entry.wShowString == 1);
    }
}

// Collects first, so asking for changes overwrites the working blocks and can move or hide frames
// on the preview.
bool CDisplayPage::IsChanged()
{
    Collect();
    DisplayBlocks differs;
    // The display block is compared as raw bytes over its full size, unused tail of the name
    // included. The other two blocks have comparisons of their own.
    differs.display = BlocksDiffer(&m_struOSD, &m_struOSDDevice, sizeof m_struOSD);
    differs.text = TextLinesDiffer(m_struShowString, m_struShowStringDevice);
    differs.privacy = PrivacyDiffers(m_struPrivacy, m_struPrivacyDevice);
    return IsDisplayChanged(WritableDisplayBlocks(StatesOf()), differs);
}

// All three working blocks are replaced before Show, which reads the controls' content from them.
void CDisplayPage::Restore()
{
    m_struOSD = m_struOSDDevice;
    m_struShowString = m_struShowStringDevice;
    m_struPrivacy = m_struPrivacyDevice;
    Show();
}

// Writes the blocks one by one; a refusal is noted and the next block is still tried. Only an
// accepted block advances its device copy, so a refused edit still differs from it and can be
// saved again. Each call gets a local copy, which keeps the working block unchanged whatever the
// call does with its buffer.
DisplayWriteResult CDisplayPage::WriteBlocks(const DisplayBlocks& writable)
{
    DisplayWriteResult result;
    result.written = writable;
    const int login = m_view.m_nUserID;
    const int channel = m_view.m_nChannelNo;
    if (writable.display)
    {
        // The current camera takes its edited name, "Copy to" pending or not.
        _tagOSDParameters block = m_struOSD;
        result.ok.display = CStreamCfgBusiness::SetOSDParameters(login, channel, &block, false) == 0;
        if (result.ok.display)
        {
            m_struOSDDevice = m_struOSD;
        }
        else
        {
            m_view.NoteRefusal();
        }
    }
    if (writable.text)
    {
        NET_KX_SHOWSTRING_V30 block = m_struShowString;
        result.ok.text = CStreamCfgBusiness::SetShowString(login, channel, &block) == 0;
        if (result.ok.text)
        {
            m_struShowStringDevice = m_struShowString;
        }
        else
        {
            m_view.NoteRefusal();
        }
    }
    if (writable.privacy)
    {
        _tagPrivacyParameters block = m_struPrivacy;
        result.ok.privacy = static_cast<int32_t>(CStreamCfgBusiness::SetPrivacyParameters(login, channel, &block)) == 0;
        if (result.ok.privacy)
        {
            m_struPrivacyDevice = m_struPrivacy;
        }
        else
        {
            m_view.NoteRefusal();
        }
    }
    return result;
}

QString CDisplayPage::LogText(int type)
{
    switch (type)
    {
        case kOsdLogType:
            return tr("OSD configuration");
        case kTextLogType:
            return tr("Text Display configuration");
        case kPrivacyLogType:
            return tr("Privacy Zone configuration");
        // A type without a text of its own gives an empty string.
        default:
            return QString();
    }
}

void CDisplayPage::Save()
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    // Settled before Collect: if no block may be written, the user gets the read failure message
    // and neither the working blocks nor the preview are touched.
    const DisplayBlocks writable = WritableDisplayBlocks(StatesOf());
    if (!writable.Any())
    {
        m_view.Notify(CStreamConfig::ReadFailedText());
        return;
    }
    Collect();
    const DisplayWriteResult result = WriteBlocks(writable);
    // The log types are derived from the write result, so one save can leave several log entries.
    for (const int type : DisplayLogTypes(result))
    {
        CStreamConfig::SaveStreamConfigOperLog(m_view.m_hCurStream, static_cast<enum tagOperationLog::LogType>(type),
                                               LogText(type));
    }
    QString failed;
    const bool saved = !DisplayWriteFailed(result);
    if (!saved)
    {
        CStreamConfig::SetFailedStreamInfo(failed, m_view.m_hCurStream);
    }
    const QString osdText = LogText(kOsdLogType);
    bool copied = true;
    if (writable.display)
    {
        // The chosen cameras get the name and date display only, and keep their own names.
        const _tagOSDParameters chosen = m_struOSD;
        // Runs even if the current camera refused a block. The lambda makes a fresh copy for each
        // camera, so every call starts from the same chosen values, and the last argument is true
        // here, unlike in WriteBlocks.
        copied = m_view.SaveToChosenCameras(
            CopyDisplay,
            [&chosen](const CHandle<CStream>&, int login, int channel) {
                _tagOSDParameters copy = chosen;
                return CStreamCfgBusiness::SetOSDParameters(login, channel, &copy, true) == 0;
            },
            static_cast<enum tagOperationLog::LogType>(kOsdLogType), osdText, failed);
    }
    else
    {
        // Nothing read to copy: the choice is dropped.
        m_view.m_copySelection.Take(CopyDisplay);
    }
    // The report carries the display block's text whichever blocks were written, and it is a
    // success only if both the writes and the copying succeeded.
    m_view.ReportSave(saved && copied, tr("Save successful."), osdText, failed);
}

// Enables the date controls only while the date is shown. They are not cleared, so Collect still
// takes week and formats from them, and the settings survive switching the date off and on.
void CDisplayPage::SetDateState()
{
    const bool on = m_ui.m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* date : std::initializer_list<QWidget*>{m_ui.label_18, m_ui.label_32, m_ui.m_pcheckBox_DisplayWeek,
                                                         m_ui.m_pcomboBox_DateFormat, m_ui.m_pcomboBox_TimeFormat})
    {
        date->setEnabled(on);
    }
}
