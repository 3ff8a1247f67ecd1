// The PTZ page: the serial settings, protocol and address of the camera's PTZ decoder block.
#include "StreamConfigPtzPage.h"

#include <QComboBox>

#include <optional>

#include "StreamConfig.h"
#include "StreamConfigValueLists.h"
#include "Validator.h"
#include "TextConvert.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kPtzLogType = 608;
constexpr int kPtzAddressMax = 255;

// The current item's code; none when the box has no current item or it carries no code.
std::optional<int> CurrentData(const QComboBox* box)
{
    if (box->currentIndex() < 0)
    {
        return std::nullopt;
    }
    const QVariant data = box->currentData(Qt::UserRole);
    bool ok = false;
    const int code = data.toInt(&ok);
    // An item without data is told apart from one whose code is 0: the first gives no code, the
    // second gives 0, which Collect writes into the block.
    return data.isValid() && ok ? std::optional<int>(code) : std::nullopt;
}

// Makes the item of the code current; no current item when none has it.
void ShowCode(QComboBox* box, int code)
{
    // Clearing the selection matters for saving: CurrentData then gives no code and Collect keeps
    // the device's value, so a code the box does not offer is not replaced by whichever item was
    // current before.
    if (!StreamConfigLists::SelectByCode(box, code))
    {
        box->setCurrentIndex(-1);
    }
}
}  // namespace

namespace KestrelStreamConfig {

CPtzPage::CPtzPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui) : m_view(view), m_ui(ui) {}

void CPtzPage::Setup()
{
    // The view is the validator's parent and deletes it; the line edit does not take ownership.
    m_ui.m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, kPtzAddressMax, &m_view));
    m_ui.m_plineEdit_PTZ_Address->setToolTip(CStreamConfig::tr("PTZ address ranges from 0 to 255."));
    QObject::connect(m_ui.m_pbtnPTZSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSavePTZ);
    // Protocol names come from the device: the box's tool tip shows them as plain text.
    QObject::connect(m_ui.m_pcomboBox_PTZ_Protocol, &QComboBox::currentTextChanged, &m_view,
                     [this](const QString& text) { m_ui.m_pcomboBox_PTZ_Protocol->setToolTip(text.toHtmlEscaped()); });
}

void CPtzPage::Read()
{
    // Without a login the state is left untouched, so whatever Reset or an earlier Read put there
    // remains.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    m_state.Read(m_view.m_nUserID, m_view.m_nChannelNo, m_view.DeviceType() == kDeviceTypePcNvr);
}

void CPtzPage::Show()
{
    CComboBox* protocols = m_ui.m_pcomboBox_PTZ_Protocol;
    // The list is rebuilt on each call and must be complete before ShowCode looks for the block's
    // decoder type further down. Clearing and filling also fire currentTextChanged, which keeps
    // the tool tip in step.
    protocols->clear();
    const NET_KX_PTZCFG& list = m_state.Protocols();
    const int count = ProtocolCount(list.dwPtzNum);
    for (int i = 0; i < count; ++i)
    {
        const NET_KX_PTZ_PROTOCOL& entry = list.struPtz[i];
        const QByteArray bytes = ProtocolDescription(reinterpret_cast<const char*>(entry.byDescribe));
        const QString name = qKestrel::ConvertToUnicode(bytes.constData(), static_cast<size_t>(bytes.size()), true);
        // The dwType stored here is the code that Collect later writes to wDecoderType.
        protocols->AddItem(name, name.toHtmlEscaped(), static_cast<int>(entry.dwType));
    }
    const NET_KX_DECODERCFG_V30& block = m_state.Working();
    ShowCode(m_ui.m_pcomboBox_PTZ_bps, static_cast<int>(block.dwBaudRate));
    ShowCode(m_ui.m_pcomboBox_PTZ_Databits, block.byDataBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Stopbits, block.byStopBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Parity, block.byParity);
    ShowCode(m_ui.m_pcomboBox_PTZ_Flowcontrol, block.byFlowcontrol);
    ShowCode(protocols, block.wDecoderType);
    m_ui.m_plineEdit_PTZ_Address->setText(QString::number(block.wDecoderAddress));
    ShowPtzReadState();
}

// A failed read locks both Save and Copy and gives the reason in their tool tips; a later good
// read enables them again and empties the tips.
void CPtzPage::ShowPtzReadState()
{
    const bool failed = m_state.ReadFailed();
    m_ui.m_pPtzInfoLabel->setText(failed ? m_view.ReadFailedText().toHtmlEscaped() : m_strPtzInfo);
    for (QPushButton* button : {m_ui.m_pbtnPTZSave, m_ui.m_pbtnPTZCopy})
    {
        button->setEnabled(!failed);
        button->setToolTip(failed ? m_view.ReadFailedText() : QString());
    }
}

bool CPtzPage::Collect()
{
    // A box without a current item keeps what the device holds.
    const NET_KX_DECODERCFG_V30& kept = m_state.Device();
    NET_KX_DECODERCFG_V30& block = m_state.Working();
    // The fallback comes from the device block, not the working one, so an empty box never counts
    // as a change. If the device holds code 7 and no item carries it, the box is empty and 7 goes
    // back into the working block.
    block.dwBaudRate = CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_bps), kept.dwBaudRate);
    block.byDataBit = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Databits), kept.byDataBit));
    block.byStopBit = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Stopbits), kept.byStopBit));
    block.byParity = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Parity), kept.byParity));
    block.byFlowcontrol =
        static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Flowcontrol), kept.byFlowcontrol));
    block.wDecoderType =
        static_cast<uint16_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Protocol), kept.wDecoderType));
    block.wDecoderAddress = AddressOf(m_ui.m_plineEdit_PTZ_Address->text());
    return true;
}

void CPtzPage::Save()
{
    if (!m_view.CanSaveCurrent())
    {
        return;
    }
    // Asked before Collect, so a refused save leaves the working block as it was.
    if (!m_state.MayWrite())
    {
        m_view.Notify(m_view.ReadFailedText());
        return;
    }
    Collect();
    const QString logText = CStreamConfig::tr("PTZ configuration");
    const auto logType = static_cast<enum tagOperationLog::LogType>(kPtzLogType);
    // Gathers the refusals of this camera and of the chosen ones for the single report at the end.
    QString failed;
    // A refusal here does not end the save: the chosen cameras are still written, with the same
    // collected values, because WriteWorking leaves the working block alone when it fails.
    const bool saved = m_state.WriteWorking(m_view.m_nUserID, m_view.m_nChannelNo);
    if (saved)
    {
        m_view.SaveStreamConfigOperLog(m_view.m_hCurStream, logType, logText);
    }
    else
    {
        m_view.NoteRefusal();
        m_view.SetFailedStreamInfo(failed, m_view.m_hCurStream);
    }
    const NET_KX_DECODERCFG_V30 chosen = m_state.Working();
    const bool copied = m_view.SaveToChosenCameras(
        CopyPtz,
        [&chosen](const CHandle<CStream>&, int loginId, int channel) {
            // The static Write is used so that another camera's result does not touch this page's
            // device block.
            return CPtzPageState::Write(loginId, channel, chosen);
        },
        logType, logText, failed);
    // Success is reported only when both parts succeeded; this camera saved and one copy refused
    // counts as a failure.
    m_view.ReportSave(saved && copied, CStreamConfig::tr("Save successful."), logText, failed);
}

bool CPtzPage::IsChanged()
{
    // The question has a side effect: the working block takes over what the controls show, so it
    // must not be asked while they still show another camera's values.
    Collect();
    return m_state.IsChanged();
}

void CPtzPage::Restore()
{
    // The state goes first, since Show fills the controls from the working block.
    m_state.Restore();
    Show();
}

}  // namespace KestrelStreamConfig
