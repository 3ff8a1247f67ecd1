// The PTZ page: the serial settings, protocol and address of the camera's PTZ decoder block.
#include "StreamConfig.h"

#include <QComboBox>

#include <optional>

#include "StreamConfigValueLists.h"
#include "TextConvert.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
constexpr int kPtzLogType = 608;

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
    return data.isValid() && ok ? std::optional<int>(code) : std::nullopt;
}

// Makes the item of the code current; no current item when none has it.
void ShowCode(QComboBox* box, int code)
{
    if (!StreamConfigLists::SelectByCode(box, code))
    {
        box->setCurrentIndex(-1);
    }
}
}  // namespace

void CStreamConfig::GetStreamConfig_Ptz()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    m_ptz.Read(m_nUserID, m_nChannelNo, m_struDeviceCfgV40.wDevType == kDeviceTypePcNvr);
}

void CStreamConfig::ShowStreamInfo_Ptz()
{
    CComboBox* protocols = m_ui.m_pcomboBox_PTZ_Protocol;
    protocols->clear();
    const NET_KX_PTZCFG& list = m_ptz.Protocols();
    const int count = ProtocolCount(list.dwPtzNum);
    for (int i = 0; i < count; ++i)
    {
        const NET_KX_PTZ_PROTOCOL& entry = list.struPtz[i];
        const QByteArray bytes = ProtocolDescription(reinterpret_cast<const char*>(entry.byDescribe));
        const QString name = qKestrel::ConvertToUnicode(bytes.constData(), static_cast<size_t>(bytes.size()), true);
        protocols->AddItem(name, name.toHtmlEscaped(), static_cast<int>(entry.dwType));
    }
    const NET_KX_DECODERCFG_V30& block = m_ptz.Working();
    ShowCode(m_ui.m_pcomboBox_PTZ_bps, static_cast<int>(block.dwBaudRate));
    ShowCode(m_ui.m_pcomboBox_PTZ_Databits, block.byDataBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Stopbits, block.byStopBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Parity, block.byParity);
    ShowCode(m_ui.m_pcomboBox_PTZ_Flowcontrol, block.byFlowcontrol);
    ShowCode(protocols, block.wDecoderType);
    m_ui.m_plineEdit_PTZ_Address->setText(QString::number(block.wDecoderAddress));
    ShowPtzReadState();
}

void CStreamConfig::ShowPtzReadState()
{
    const bool failed = m_ptz.ReadFailed();
    m_ui.m_pPtzInfoLabel->setText(failed ? ReadFailedText().toHtmlEscaped() : m_strPtzInfo);
    for (QPushButton* button : {m_ui.m_pbtnPTZSave, m_ui.m_pbtnPTZCopy})
    {
        button->setEnabled(!failed);
        button->setToolTip(failed ? ReadFailedText() : QString());
    }
}

bool CStreamConfig::SavePagePTZ()
{
    // A box without a current item keeps what the device holds.
    const NET_KX_DECODERCFG_V30& kept = m_ptz.Device();
    NET_KX_DECODERCFG_V30& block = m_ptz.Working();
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

void CStreamConfig::OnBtnSavePTZ()
{
    if (!CanSaveCurrent())
    {
        return;
    }
    if (!m_ptz.MayWrite())
    {
        Notify(ReadFailedText());
        return;
    }
    SavePagePTZ();
    const QString logText = tr("PTZ configuration");
    const auto logType = static_cast<enum tagOperationLog::LogType>(kPtzLogType);
    QString failed;
    const bool saved = m_ptz.WriteWorking(m_nUserID, m_nChannelNo);
    if (saved)
    {
        SaveStreamConfigOperLog(m_hCurStream, logType, logText);
    }
    else
    {
        NoteRefusal();
        SetFailedStreamInfo(failed, m_hCurStream);
    }
    const NET_KX_DECODERCFG_V30 chosen = m_ptz.Working();
    const bool copied = SaveToChosenCameras(
        CopyPtz,
        [&chosen](const CHandle<CStream>&, int loginId, int channel) {
            return CPtzPageState::Write(loginId, channel, chosen);
        },
        logType, logText, failed);
    ReportSave(saved && copied, tr("Save successful."), logText, failed);
}
