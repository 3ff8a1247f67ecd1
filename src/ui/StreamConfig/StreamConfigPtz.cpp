// The PTZ page: the serial settings, protocol and address of the camera's PTZ decoder block.
#include "StreamConfig.h"

#include <QComboBox>

#include <optional>

#include "StreamCfgBusiness.h"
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

void CStreamConfig::ResetPtz()
{
    m_struPtzProtocols = {};
    m_struPtz = {};
    m_struPtzDevice = {};
    m_ptzState = BlockState::NotRead;
}

void CStreamConfig::GetStreamConfig_Ptz()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    if (m_struDeviceCfgV40.wDevType == kDeviceTypePcNvr)
    {
        CStreamCfgBusiness::GetPTZProtocolEx(m_nUserID, m_nChannelNo, &m_struPtzProtocols);
    }
    else
    {
        CStreamCfgBusiness::GetPTZProtocol(m_nUserID, &m_struPtzProtocols);
    }
    if (CStreamCfgBusiness::GetPTZParameters(m_nUserID, m_nChannelNo, &m_struPtz) == 0)
    {
        m_ptzState = BlockState::Read;
        m_struPtz.wDecoderType = NormalizedProtocol(m_struPtz.wDecoderType);
    }
    else
    {
        m_struPtz = {};
        m_ptzState = BlockState::ReadFailed;
    }
    m_struPtzDevice = m_struPtz;
}

void CStreamConfig::ShowStreamInfo_Ptz()
{
    CComboBox* protocols = m_ui.m_pcomboBox_PTZ_Protocol;
    protocols->clear();
    const int count = ProtocolCount(m_struPtzProtocols.dwPtzNum);
    for (int i = 0; i < count; ++i)
    {
        const NET_KX_PTZ_PROTOCOL& entry = m_struPtzProtocols.struPtz[i];
        const QByteArray bytes = ProtocolDescription(reinterpret_cast<const char*>(entry.byDescribe));
        const QString name = qKestrel::ConvertToUnicode(bytes.constData(), static_cast<size_t>(bytes.size()), true);
        protocols->AddItem(name, name.toHtmlEscaped(), static_cast<int>(entry.dwType));
    }
    ShowCode(m_ui.m_pcomboBox_PTZ_bps, static_cast<int>(m_struPtz.dwBaudRate));
    ShowCode(m_ui.m_pcomboBox_PTZ_Databits, m_struPtz.byDataBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Stopbits, m_struPtz.byStopBit);
    ShowCode(m_ui.m_pcomboBox_PTZ_Parity, m_struPtz.byParity);
    ShowCode(m_ui.m_pcomboBox_PTZ_Flowcontrol, m_struPtz.byFlowcontrol);
    ShowCode(protocols, m_struPtz.wDecoderType);
    m_ui.m_plineEdit_PTZ_Address->setText(QString::number(m_struPtz.wDecoderAddress));
    ShowPtzReadState();
}

void CStreamConfig::ShowPtzReadState()
{
    const bool failed = m_ptzState == BlockState::ReadFailed;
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
    const NET_KX_DECODERCFG_V30& kept = m_struPtzDevice;
    m_struPtz.dwBaudRate = CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_bps), kept.dwBaudRate);
    m_struPtz.byDataBit = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Databits), kept.byDataBit));
    m_struPtz.byStopBit = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Stopbits), kept.byStopBit));
    m_struPtz.byParity = static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Parity), kept.byParity));
    m_struPtz.byFlowcontrol =
        static_cast<uint8_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Flowcontrol), kept.byFlowcontrol));
    m_struPtz.wDecoderType =
        static_cast<uint16_t>(CodeOrKept(CurrentData(m_ui.m_pcomboBox_PTZ_Protocol), kept.wDecoderType));
    m_struPtz.wDecoderAddress = AddressOf(m_ui.m_plineEdit_PTZ_Address->text());
    return true;
}

void CStreamConfig::OnBtnSavePTZ()
{
    if (!CanSaveCurrent())
    {
        return;
    }
    if (!MayWriteBlock(m_ptzState))
    {
        Notify(ReadFailedText());
        return;
    }
    SavePagePTZ();
    const QString logText = tr("PTZ configuration");
    const auto logType = static_cast<enum tagOperationLog::LogType>(kPtzLogType);
    QString failed;
    NET_KX_DECODERCFG_V30 block = m_struPtz;
    const bool saved = CStreamCfgBusiness::SetPTZParameters(m_nUserID, m_nChannelNo, &block) == 0;
    if (saved)
    {
        m_struPtzDevice = m_struPtz;
        SaveStreamConfigOperLog(m_hCurStream, logType, logText);
    }
    else
    {
        NoteRefusal();
        SetFailedStreamInfo(failed, m_hCurStream);
    }
    const NET_KX_DECODERCFG_V30 chosen = m_struPtz;
    const bool copied = SaveToChosenCameras(
        CopyPtz,
        [&chosen](const CHandle<CStream>&, int loginId, int channel) {
            NET_KX_DECODERCFG_V30 copy = chosen;
            return CStreamCfgBusiness::SetPTZParameters(loginId, channel, &copy) == 0;
        },
        logType, logText, failed);
    ReportSave(saved && copied, tr("Save successful."), logText, failed);
}
