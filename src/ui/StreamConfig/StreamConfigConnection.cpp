// The Connection page: how the client fetches the camera's stream (its own camera entry).
#include "StreamConfigConnectionPage.h"

#include <QCheckBox>
#include <QComboBox>

#include "Channel.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "StreamConfig.h"
#include "StreamConfigValueLists.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
// Moves a camera entry's protocol, stream type and media server between the entry, a record and
// the form's controls. Read fills a working copy and a device copy of the record, Show puts the
// working copy into the controls, and Collect builds it again from them. A difference between the
// two copies is an unsaved edit. Save collects, stores the values in the current entry and then in
// the entries chosen for copying, and moves the device copy forward only when the current entry
// took them. Whether the controls may be filled or read is decided anew from the entry, its
// channel and the login at each Show and Collect.
constexpr int kConnectionLogType = 609;

// Makes the item of the code current; no current item when none has it.
void SelectCode(QComboBox* box, int code)
{
    // With no current item, Collect falls back to the code last read. For device type 200 and a
    // stored protocol 2, the list offers only 0 and 1, so the box shows nothing and Collect still
    // yields 2 instead of reporting an edit.
    if (!StreamConfigLists::SelectByCode(box, code))
    {
        box->setCurrentIndex(-1);
    }
}

bool IsZeroChannel(const CHandle<CStream>& stream)
{
    try
    {
        const CHandle<CChannel> channel = stream.IsEmpty() ? CHandle<CChannel>() : stream->GetChannel();
        return !channel.IsEmpty() && channel->GetChannelType() == ChannelZero;
    }
    catch (const CHandleException&)
    {
        // A channel that can't be determined counts as an ordinary one, so StoredConnection leaves
        // its stream type as chosen.
        return false;
    }
}

// Gives the entry the values in the page's order; stops at the first refused store. An entry gone
// meanwhile is skipped.
bool ApplyConnection(const CHandle<CStream>& stream, const ConnectionValues& values, const CHandle<CSMS>& server)
{
    try
    {
        if (stream.IsEmpty())
        {
            // True keeps a vanished entry off the list of failed cameras; only a refused store
            // gives false.
            return true;
        }
        // The chain stops at the first false, and values stored before it stay in the entry. The
        // server is taken from the handle, not from values.serverKey, so Save looks it up once for
        // all cameras.
        return stream->SetProtocolType(static_cast<tagStreamData::ProtocolType>(values.protocol)) &&
               stream->SetStreamType(static_cast<enum tagStreamData::StreamType>(values.streamType)) &&
               stream->SetSMS(server);
    }
    catch (const CHandleException&)
    {
        return true;
    }
}

CHandle<CSMS> ServerOf(int32_t key)
{
    // The cast undoes the one in ConnectionRecordOf: a key of 0x80000001 is held as a negative
    // number in the record and becomes 0x80000001 again for the lookup.
    return key == kNoServer ? CHandle<CSMS>() : CSingleton<CSMSMgr>::Instance()->FindSMS(static_cast<uint32_t>(key));
}
}  // namespace

namespace KestrelStreamConfig {

CConnectionPage::CConnectionPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui)
    : m_view(view), m_ui(ui)
{
}

// The slots belong to the view, which is also the context object of the tool tip lambda. That
// lambda uses this page, so the page has to exist as long as the view can still deliver the
// signal.
void CConnectionPage::Setup()
{
    QObject::connect(m_ui.m_pSMSCBox, qOverload<int>(&QComboBox::currentIndexChanged), &m_view,
                     &CStreamConfig::CurrentSMSChanged);
    QObject::connect(m_ui.m_pbtnConnectionSave, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnSaveConnection);
    // A long server name is cut by the box: its tool tip shows it whole, as plain text.
    QObject::connect(m_ui.m_pSMSCBox, &QComboBox::currentTextChanged, &m_view,
                     [this](const QString& text) { m_ui.m_pSMSCBox->setToolTip(text.toHtmlEscaped()); });
    InitConnectProtocal();
}

void CConnectionPage::Reset()
{
    m_struConnection = ConnectionRecord();
    m_struConnectionDevice = m_struConnection;
}

void CConnectionPage::InitConnectProtocal()
{
    QComboBox* box = m_ui.m_pcomboBox_Connection_Protocal;
    box->clear();
    for (const ProtocolItem& item : ConnectionProtocols(m_view.DeviceType()))
    {
        box->addItem(CStreamConfig::tr(item.text), item.code);
    }
}

// Fills the facts from the entry outwards and returns at the first missing link, so a later fact
// is true only when the earlier ones were established. In particular loginFree implies an entry
// and a channel, which MayShowConnection relies on when it tests loginFree alone.
ConnectionFacts CConnectionPage::ConnectionFactsOf()
{
    ConnectionFacts facts;
    try
    {
        if (m_view.m_hCurStream.IsEmpty())
        {
            return facts;
        }
        facts.entry = true;
        const CHandle<CChannel> channel = m_view.m_hCurStream->GetChannel();
        if (channel.IsEmpty())
        {
            return facts;
        }
        facts.channel = true;
        facts.enabled = channel->IsEnable();
        facts.loginFree = channel->GetChannelType() == ChannelLoginFree;
    }
    catch (const CHandleException&)
    {
        return facts;
    }
    // A login-free channel never waits on its device.
    facts.loggedIn = NeedsLogin(facts) && m_view.GetUserID(m_view.m_hCurStream) >= 0;
    return facts;
}

// Without an entry, or after a handle exception, the working record keeps its former content. Both
// copies are equal at the end in either case, so reading never leaves an unsaved edit behind.
void CConnectionPage::Read()
{
    try
    {
        if (!m_view.m_hCurStream.IsEmpty())
        {
            const tagStreamData data = m_view.m_hCurStream->GetStreamData();
            m_struConnection =
                ConnectionRecordOf(static_cast<int>(data.Protocol), static_cast<int>(data.StreamType), data.SMSLSH);
        }
    }
    catch (const CHandleException&)
    {
    }
    m_struConnectionDevice = m_struConnection;
}

void CConnectionPage::Show()
{
    if (!MayShowConnection(ConnectionFactsOf()))
    {
        return;
    }
    // The protocol list depends on the device type, so it is rebuilt before a code is looked up in
    // it; rebuilding after the selection would lose the current item.
    InitConnectProtocal();
    SelectCode(m_ui.m_pcomboBox_Connection_Protocal, m_struConnection.protocol);
    SelectCode(m_ui.m_pcomboBox_Connection_Stream, m_struConnection.streamType);
    const bool useServer = m_struConnection.useServer == 1;
    m_ui.m_pcheckBox_Connection_UseSMS->setChecked(useServer);
    // A login-free channel keeps the server choice disabled, as the frame set it.
    m_ui.m_pSMSCBox->setEnabled(useServer && !m_view.m_bLoginFreeChannel);
    QAbstractItemModel* servers = m_ui.m_pSMSCBox->model();
    for (int row = 0; servers != nullptr && row < servers->rowCount(); ++row)
    {
        const QVariant key = servers->index(row, 0).data(SMSModel::kSMSKeyRole);
        // The key is compared as a signed number because the record holds it that way. When no row
        // matches, the box keeps its current row.
        if (key.isValid() && static_cast<int32_t>(key.toUInt()) == m_struConnection.serverKey)
        {
            m_ui.m_pSMSCBox->setCurrentIndex(row);
            break;
        }
    }
}

bool CConnectionPage::Collect()
{
    // When the conditions fail, the record stays untouched, which lets IsChanged report no edit
    // and Save end without storing.
    if (!MayCollectConnection(ConnectionFactsOf()))
    {
        return false;
    }
    std::optional<int32_t> chosen;
    if (const auto* servers = qobject_cast<const SMSModel*>(m_ui.m_pSMSCBox->model()))
    {
        try
        {
            const CHandle<CSMS> server = servers->GetSMS(m_ui.m_pSMSCBox->currentIndex());
            if (!server.IsEmpty())
            {
                // An empty handle or an exception leaves chosen without a value, and
                // CollectedConnection then records no server even if the box is ticked.
                chosen = static_cast<int32_t>(server->GetLSH());
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    // A list without a current item keeps the value read.
    const ConnectionRecord& read = m_struConnectionDevice;
    m_struConnection =
        CollectedConnection(read, StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_Connection_Protocal, read.protocol),
                            StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_Connection_Stream, read.streamType),
                            m_ui.m_pcheckBox_Connection_UseSMS->isChecked(), chosen);
    return true;
}

// Not a pure query: Collect overwrites the working record with what the controls show.
bool CConnectionPage::IsChanged()
{
    return Collect() && m_struConnection != m_struConnectionDevice;
}

void CConnectionPage::Restore()
{
    // The record has to be set before Show, which fills the controls from it.
    m_struConnection = m_struConnectionDevice;
    Show();
}

void CConnectionPage::Save()
{
    if (!Collect())
    {
        return;
    }
    const ConnectionRecord chosen = m_struConnection;
    const CHandle<CSMS> server = ServerOf(chosen.serverKey);
    const QString logText = CStreamConfig::tr("Network Connection configuration");
    const auto logType = static_cast<enum tagOperationLog::LogType>(kConnectionLogType);
    QString failed;
    const bool saved = ApplyConnection(m_view.m_hCurStream, StoredConnection(chosen, false), server);
    if (saved)
    {
        // After a refused store the device copy stays as it was, so the edit still counts as
        // unsaved.
        m_struConnectionDevice = chosen;
        m_view.SaveStreamConfigOperLog(m_view.m_hCurStream, logType, logText);
    }
    else
    {
        m_view.SetFailedStreamInfo(failed, m_view.m_hCurStream);
    }
    // Copying also runs when the current camera refused, and failed is handed on so that both
    // steps report through one text. The lambda holds chosen and server by reference and must not
    // be called after Save returns.
    const bool copied = m_view.SaveToChosenCameras(
        CopyConnection,
        [&chosen, &server](const CHandle<CStream>& stream, int, int) {
            return ApplyConnection(stream, StoredConnection(chosen, IsZeroChannel(stream)), server);
        },
        logType, logText, failed);
    m_view.ReportSave(saved && copied, CStreamConfig::tr("Save successful. It will take effect after reconnecting."),
                      logText, failed);
}

// Runs on every index change of the server box, including the one Show makes, so it leaves early
// while the recorded server still exists.
void CConnectionPage::CurrentSMSChanged()
{
    if (m_view.m_hCurStream.IsEmpty() || m_struConnection.serverKey == kNoServer)
    {
        return;
    }
    if (!ServerVanished(m_struConnection, !ServerOf(m_struConnection.serverKey).IsEmpty()))
    {
        return;
    }
    // Both copies drop the server; clearing only the working one would make the server's
    // disappearance look like an edit by the user.
    m_struConnection = WithoutServer(m_struConnection);
    m_struConnectionDevice = WithoutServer(m_struConnectionDevice);
    m_ui.m_pcheckBox_Connection_UseSMS->setChecked(false);
    m_ui.m_pSMSCBox->setEnabled(false);
}

}  // namespace KestrelStreamConfig
