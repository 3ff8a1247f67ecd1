// A new user adds the emulator's NVR and its stream-media server, end to end: the client's own
// start-up in a fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the DVR added by IP with "Import to Group" in the guide;
//   2. the control panel's "NVR Management" and Tools, NVR Management open the NVR page;
//   3. "Show online devices" lists NVR-Main; picked, it is added with the demo login and listed with
//      its serial;
//   4. Config: "NVR Parameters" with the status page and the IP channels; "Add Channels" gives it a
//      camera of the DVR, saved, still there when the dialog opens again;
//   5. the record files of a channel of today (of yesterday when today holds none yet) listed, one
//      played from the dialog's third page;
//   6. Tools, Stream Media Server and the control panel's entry open the server page; SMS-Relay added
//      (127.0.0.1, port 8554); its Config shows the relay's ports, and the DVR's first camera is
//      checked there;
//   7. Main View: that camera plays through the relay (the relay counts its stream);
//   8. the client closed through its title bar.
// The server dialog reads the relay's ports on the fixed management port 11119 and the relay listens
// on 8554: the program runs alone and skips when either port is taken. Every wait is bounded; a
// screenshot per step goes to build/e2e/nvr-server/.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

#include "AddNvrDialog.h"
#include "AddSMSDlg.h"
#include "GroupModel.h"
#include "LddpItemModel.h"
#include "LddpSettings.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "ModelManager.h"
#include "NVRChannel.h"
#include "NVRChannelRules.h"
#include "NVRConfig.h"
#include "NVRManage.h"
#include "NVRModel.h"
#include "PlayWndFrame.h"
#include "PreviewPlayWnd.h"
#include "QtLddp.h"
#include "RealStream.h"
#include "RemotePlayWnd.h"
#include "SMSConfigDlg.h"
#include "SMSManage.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "StreamClient.h"
#include "TableView.h"
#include "VideoSurface.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace {
using namespace Kestrel;
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QString kNvr = QStringLiteral("NVR-Main");
const QString kNvrSerial = QStringLiteral("KX-NVR0808-0005");
const QString kServer = QStringLiteral("SMS-Relay");
constexpr uint16_t kRelayPort = 8554;
constexpr uint16_t kManagementPort = 11119;
const QString kSavedNotice = QStringLiteral("Save successful. It will take effect after reconnecting.");

bool PortFree(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return free;
}

// The quiet demo with the stream-media server on the ports a new user reads about.
std::string FixedServerDemo(std::string* error)
{
    return QuietDemoWith(kServer, {{QStringLiteral("rtspPort"), kRelayPort},
                                   {QStringLiteral("privatePort"), kManagementPort}},
                         error);
}

// The LAN discovery port of the emulator's listing; 0 when it names none.
uint16_t DiscoveryPort(const std::string& listing)
{
    const QRegularExpression line(QStringLiteral("LAN discovery: 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpressionMatch match = line.match(QString::fromStdString(listing));
    return match.hasMatch() ? static_cast<uint16_t>(match.captured(1).toUInt()) : 0;
}

CNVRManage* NvrPage()
{
    return dynamic_cast<CNVRManage*>(Page(qKestrel::struFrameTypeData::FRAME_NVR));
}

CSMSManage* ServerPage()
{
    return dynamic_cast<CSMSManage*>(Page(qKestrel::struFrameTypeData::FRAME_SMS));
}

CMainViewMulit* MainView()
{
    return dynamic_cast<CMainViewMulit*>(Page(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

template <typename T>
bool PageShown(T* page)
{
    return QApplication::activeModalWidget() == nullptr && page != nullptr && page->isVisible();
}

// The proxy row of the table whose first column reads name; -1 when none does.
int ProxyRowNamed(QSortFilterProxyModel* proxy, const QString& name)
{
    for (int row = 0; proxy != nullptr && row < proxy->rowCount(); ++row)
    {
        if (proxy->index(row, 0).data().toString() == name)
        {
            return row;
        }
    }
    return -1;
}

void ClickRow(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

CGroupModel* Groups()
{
    return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

// Whether a surface shows moving pictures: one after the first it was seen with.
class CPictureWatch
{
public:
    bool Moves(const PlayKit::PicturePtr& picture)
    {
        if (!picture)
        {
            return false;
        }
        if (!m_first)
        {
            m_first = picture;
        }
        return picture != m_first;
    }

private:
    PlayKit::PicturePtr m_first;
};

class CNvrServerWalk
{
public:
    CNvrServerWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    void AddNvrSteps();
    void AddNvrConfigSteps();
    void AddRecordSteps();
    void AddServerSteps();
    void AddLiveSteps();
    // Searches the third page's channel on the day; the search runs on the dialog's worker.
    void SearchFiles(const QDate& day);
    // The relayed streams the server's management port reports; -1 when it does not answer.
    static int RelayedStreams();

    CWalkClient& m_client;
    CWalk& m_walk;
    uint16_t m_discoveryPort = 0;
    KestrelNvr::tagPickCamera m_picked;
    int m_pickedSlot = -1;
    QDate m_searchDay;
    int m_searchesDone = 0;
    QPointer<CNVRConfig> m_config;
    CHandle<CStream> m_relayed;
    CPictureWatch m_recordPicture;
    CPictureWatch m_livePicture;
};

bool CNvrServerWalk::Build(QString* error)
{
    m_discoveryPort = DiscoveryPort(m_client.Emulator().Listing());
    if (m_discoveryPort == 0)
    {
        *error = QStringLiteral("the emulator's listing names no LAN discovery port");
        return false;
    }
    if (!AddFirstStartSteps(m_walk, m_client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    AddNvrSteps();
    AddNvrConfigSteps();
    AddRecordSteps();
    AddServerSteps();
    AddLiveSteps();
    m_walk.Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(),
                {"CBaseDialog"}, {kSavedNotice}});
    return true;
}

void CNvrServerWalk::AddNvrSteps()
{
    m_walk.Add({"the control panel after the guide", [] { return ControlPanelShown(); },
                [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_NVR); }, QString(), {},
                {"Import succeed!"}});
    m_walk.Add({"the NVR page from the control panel", [] { return PageShown(NvrPage()); },
                [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); }, "2-nvr-page-from-panel", {},
                {"Import succeed!"}});
    m_walk.Add({"the control panel again", [] { return ControlPanelShown(); },
                [] { TriggerTitleMenu(CWindowTitle::MENU_NVR_MANAGEMENT); }, QString(), {}, {"Import succeed!"}});
    m_walk.Add({"the NVR page from the Tools menu", [] { return PageShown(NvrPage()); },
                [this] {
                    // The discovery dialog asks the emulator's responder.
                    kxlddp::LddpSettings settings;
                    settings.targets = {kxlddp::LddpTarget{"127.0.0.1", m_discoveryPort}};
                    kxlddp::SetLddpSettings(settings);
                    PostClick(NvrPage()->Form().m_pLDDPBtn);
                },
                "3-nvr-page", {}, {"Import succeed!"}});
    auto nvrRow = [] {
        QtLddp* dialog = ActiveModal<QtLddp>();
        for (int row = 0; dialog != nullptr && row < dialog->Model()->rowCount(); ++row)
        {
            if (dialog->Model()->index(row, QtLddpItemModel::COLUMN_SERIAL).data().toString() == kNvrSerial)
            {
                return row;
            }
        }
        return -1;
    };
    m_walk.Add({"NVR-Main among the online NVRs", [nvrRow] { return nvrRow() >= 0; },
                [this, nvrRow] {
                    // The dialog asks before it hands the pick over; any other question fails the walk.
                    CWalk* walk = &m_walk;
                    CWarningDlg::SetAnswerProvider([walk](const QString& title, const QString& text, bool) {
                        if (text == QStringLiteral("Are you sure you want to add this device?"))
                        {
                            return 1;
                        }
                        walk->Fail(QStringLiteral("unexpected question \"%1\": \"%2\"").arg(title, text));
                        return 0;
                    });
                    QtLddp* dialog = ActiveModal<QtLddp>();
                    auto* table = dialog->findChild<CTableView*>(QStringLiteral("tableWidgetDevice"));
                    ClickRow(table, dialog->Model()->index(nvrRow(), QtLddpItemModel::COLUMN_SERIAL));
                    PostClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonSelectDev")));
                },
                "4-online-nvrs", {"QtLddp"}, {"Import succeed!"}});
    m_walk.Add({"the add NVR dialog with the picked address",
                [] {
                    CAddNvrDialog* dialog = ActiveModal<CAddNvrDialog>();
                    return dialog != nullptr && dialog->Form().m_pIpLEdit->text() == QStringLiteral("127.0.0.1") &&
                           !dialog->Form().m_pPortLEdit->text().isEmpty();
                },
                [this] {
                    ListedDevice listed;
                    FindListed(QString::fromStdString(m_client.Emulator().Listing()), kNvr, listed);
                    const auto& form = ActiveModal<CAddNvrDialog>()->Form();
                    TypeInto(form.m_pNickNameLEdit, kNvr);
                    TypeInto(form.m_pUserNameLEdit, listed.user);
                    TypeInto(form.m_pPasswordLEdit, listed.password);
                },
                QString(), {"QtLddp", "CAddNvrDialog"}, {"Import succeed!"}});
    m_walk.Add({"the add NVR dialog filled",
                [] {
                    CAddNvrDialog* dialog = ActiveModal<CAddNvrDialog>();
                    return dialog != nullptr && dialog->Form().m_pNickNameLEdit->text() == kNvr &&
                           !dialog->Form().m_pPasswordLEdit->text().isEmpty();
                },
                [] { PostClick(ActiveModal<CAddNvrDialog>()->GetConfirmBtn()); }, "5-add-nvr", {"CAddNvrDialog"},
                {"Import succeed!"}});
    m_walk.Add({"NVR-Main listed with its serial",
                [] {
                    if (!PageShown(NvrPage()))
                    {
                        return false;
                    }
                    // The page makes the added NVR its current row once the dialog has returned.
                    CNVRManage* page = NvrPage();
                    QSortFilterProxyModel* proxy = page->ProxyModel();
                    const int row = ProxyRowNamed(proxy, kNvr);
                    return row >= 0 && proxy->index(row, NVRModel::COLUMN_SERIAL).data().toString() == kNvrSerial &&
                           page->Form().m_pTreeView->currentIndex().row() == row &&
                           page->Form().m_pConfigBtn->isEnabled();
                },
                [] { PostClick(NvrPage()->Form().m_pConfigBtn); },
                "6-nvr-added", {"CAddNvrDialog"}, {"Import succeed!"}});
}

void CNvrServerWalk::AddNvrConfigSteps()
{
    m_walk.Add({"the NVR parameters' status page",
                [this] {
                    m_config = ActiveModal<CNVRConfig>();
                    return m_config != nullptr && m_config->GetTitle() == QStringLiteral("NVR Parameters") &&
                           m_config->Form().m_pLabelSerial->text() == kNvrSerial &&
                           m_config->Form().m_pTabWidget->currentIndex() == CNVRConfig::PAGE_STATUS;
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_CHANNELS); },
                "7-nvr-status", {"CNVRConfig"}, {"Import succeed!"}});
    m_walk.Add({"the NVR's IP channels",
                [this] { return m_config != nullptr && m_config->Form().m_pTableChannels->isVisible() &&
                                !m_config->ListedSlots().isEmpty(); },
                [this] { PostClick(m_config->Form().m_pBtnAddChannels); }, "8-ip-channels", {"CNVRConfig"},
                {"Import succeed!"}});
    m_walk.Add({"the channel picker with the DVR's cameras",
                [] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    return picker != nullptr && picker->Form().m_ptableWidgetStream->GetRowCount() > 0;
                },
                [this] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    CTableView* table = picker->Form().m_ptableWidgetStream;
                    table->SetCheckState(0, 0, true);
                    const int camera = table->GetUserDefineData(0, 0, Qt::UserRole).toInt();
                    KestrelNvr::ReadPickCamera(Groups()->GetStream(picker->Form().m_pcombGroup->currentIndex(), camera),
                                               &m_picked);
                },
                QString(), {"CNVRConfig", "CNVRChannel"}, {"Import succeed!"}});
    m_walk.Add({"a camera of the DVR ticked",
                [this] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    return picker != nullptr && picker->GetSelectedCameraRows().size() == 1 &&
                           m_picked.deviceName == kDvr.toLocal8Bit();
                },
                [] { PostClick(ActiveModal<CNVRChannel>()->GetConfirmBtn()); }, "9-add-channels",
                {"CNVRConfig", "CNVRChannel"}, {"Import succeed!"}});
    m_walk.Add({"the camera in a new IP channel",
                [this] {
                    if (ActiveModal<CNVRConfig>() == nullptr)
                    {
                        return false;
                    }
                    for (int slot : m_config->ListedSlots())
                    {
                        if (KestrelNvr::SlotRecords(m_config->IPParaCfg(), slot, m_picked))
                        {
                            m_pickedSlot = slot;
                        }
                    }
                    return m_pickedSlot >= 0;
                },
                [this] { PostClick(m_config->GetConfirmBtn()); }, "10-channel-added", {"CNVRConfig", "CNVRChannel"},
                {"Import succeed!"}});
    m_walk.Add({"the IP channels saved",
                [] { return PageShown(NvrPage()); },
                [] { PostClick(NvrPage()->Form().m_pConfigBtn); }, QString(), {"CNVRConfig"}, {"Import succeed!"}});
    m_walk.Add({"the NVR parameters again",
                [this] {
                    m_config = ActiveModal<CNVRConfig>();
                    return m_config != nullptr && m_config->Form().m_pLabelSerial->text() == kNvrSerial;
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_CHANNELS); }, QString(),
                {"CNVRConfig"}, {"Import succeed!"}});
    m_walk.Add({"the new IP channel still there",
                [this] {
                    return m_config != nullptr && m_config->Form().m_pTableChannels->isVisible() &&
                           m_config->ListedSlots().contains(m_pickedSlot) &&
                           KestrelNvr::SlotRecords(m_config->IPParaCfg(), m_pickedSlot, m_picked);
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_RECORDS); },
                "11-channel-still-there", {"CNVRConfig"}, {"Import succeed!"}});
}

void CNvrServerWalk::SearchFiles(const QDate& day)
{
    m_searchDay = day;
    m_config->Form().m_pDateEdit->setDate(day);
    QTest::mouseClick(m_config->Form().m_pBtnSearch, Qt::LeftButton);
}

void CNvrServerWalk::AddRecordSteps()
{
    m_walk.Add({"the record page with the NVR's channels",
                [this] { return m_config != nullptr && m_config->Form().m_pComboChannel->isVisible() &&
                                m_config->Form().m_pComboChannel->count() > 0; },
                [this] {
                    QObject::connect(m_config.data(), &CNVRConfig::SignalSearchFinished, m_config.data(),
                                     [this](bool) { ++m_searchesDone; });
                    SearchFiles(QDate::currentDate());
                },
                QString(), {"CNVRConfig"}, {"Import succeed!"}});
    // Today may hold no file yet just after midnight: then yesterday's.
    m_walk.Add({"the channel's record files listed",
                [this] {
                    if (m_config == nullptr || m_config->IsSearching() || m_searchesDone == 0)
                    {
                        return false;
                    }
                    if (m_config->Files().empty() && m_searchDay == QDate::currentDate() && m_searchesDone == 1)
                    {
                        SearchFiles(QDate::currentDate().addDays(-1));
                        return false;
                    }
                    return !m_config->Files().empty() &&
                           m_config->Form().m_pTableFiles->GetRowCount() == int(m_config->Files().size());
                },
                [this] {
                    CTableView* table = m_config->Form().m_pTableFiles;
                    ClickRow(table, table->model()->index(0, 0));
                },
                "12-record-files", {"CNVRConfig"}, {"Import succeed!"}});
    m_walk.Add({"the record file playing",
                [this] {
                    CRemotePlayWnd* player = m_config != nullptr ? m_config->PlayWnd() : nullptr;
                    if (player == nullptr || !player->isVisible() || !player->Player().IsPlayback())
                    {
                        return false;
                    }
                    auto* surface = player->findChild<CPlayWndFrame*>(QStringLiteral("m_pFramePlayWnd"));
                    return surface != nullptr && m_recordPicture.Moves(surface->CurrentPicture());
                },
                [this] {
                    m_config->PlayWnd()->OnStopPlay();
                    m_config->reject();
                },
                "13-record-playing", {"CNVRConfig"}, {"Import succeed!"}});
}

void CNvrServerWalk::AddServerSteps()
{
    m_walk.Add({"the NVR page after its parameters", [] { return PageShown(NvrPage()); },
                [] { TriggerTitleMenu(CWindowTitle::MENU_STREAM_MEDIA_SERVER); }, QString(), {"CNVRConfig"}, {}});
    m_walk.Add({"the server page from the Tools menu", [] { return PageShown(ServerPage()); },
                [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); }, "14-server-page", {}, {}});
    m_walk.Add({"the control panel before the server page", [] { return ControlPanelShown(); },
                [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_SMS); }, QString(), {}, {}});
    m_walk.Add({"the server page from the control panel", [] { return PageShown(ServerPage()); },
                [] { PostClick(ServerPage()->Form().m_pAddBtn); }, QString(), {}, {}});
    m_walk.Add({"the add server dialog", [] { return ActiveModal<CAddSMSDlg>() != nullptr; },
                [] {
                    const auto& form = ActiveModal<CAddSMSDlg>()->Form();
                    TypeInto(form.m_pNickLEdit, kServer);
                    TypeInto(form.m_pIpLEdit, QStringLiteral("127.0.0.1"));
                    TypeInto(form.m_pPortLEdit, QString::number(kRelayPort));
                },
                QString(), {"CAddSMSDlg"}, {}});
    m_walk.Add({"the add server dialog filled",
                [] {
                    CAddSMSDlg* dialog = ActiveModal<CAddSMSDlg>();
                    return dialog != nullptr && dialog->Form().m_pPortLEdit->text() == QString::number(kRelayPort);
                },
                [] { PostClick(ActiveModal<CAddSMSDlg>()->GetConfirmBtn()); }, "15-add-server", {"CAddSMSDlg"}, {}});
    m_walk.Add({"SMS-Relay listed",
                [] {
                    CSMSManage* page = ServerPage();
                    if (!PageShown(page))
                    {
                        return false;
                    }
                    const int row = ProxyRowNamed(page->ProxyModel(), kServer);
                    return row >= 0 && page->Form().m_pTreeView->currentIndex().row() == row &&
                           page->Form().m_pConfigBtn->isEnabled();
                },
                [] { PostClick(ServerPage()->Form().m_pConfigBtn); },
                "16-server-added", {"CAddSMSDlg"}, {}});
    m_walk.Add({"the relay's ports",
                [] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    return dialog != nullptr && dialog->Form().m_pListenLEdit->text() == QString::number(kRelayPort) &&
                           !dialog->Form().m_pUPoolLEdit->text().isEmpty() &&
                           !dialog->Form().m_pLPoolLEdit->text().isEmpty();
                },
                [] { ActiveModal<CSMSConfigDlg>()->Form().m_ptabWidget->setCurrentIndex(1); }, "17-server-ports",
                {"CSMSConfigDlg"}, {}});
    m_walk.Add({"the DVR's cameras on the server's camera page",
                [] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    return dialog != nullptr && dialog->Form().m_ptabWidget->currentIndex() == 1 &&
                           dialog->CameraModel()->rowCount() > 0;
                },
                [this] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    QStandardItem* first = dialog->CameraModel()->item(0, 0);
                    first->setCheckState(Qt::Checked);
                    m_relayed = Groups()->GetStream(dialog->Form().m_pcombGroup->currentIndex(),
                                                    first->data(Qt::UserRole).toInt());
                },
                QString(), {"CSMSConfigDlg"}, {}});
    m_walk.Add({"the first camera checked",
                [] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    return dialog != nullptr && dialog->CameraModel()->item(0, 0)->checkState() == Qt::Checked;
                },
                [] { PostClick(ActiveModal<CSMSConfigDlg>()->GetConfirmBtn()); }, "18-server-camera",
                {"CSMSConfigDlg"}, {}});
}

int CNvrServerWalk::RelayedStreams()
{
    MF_HANDLE handle = MF_ClientInit("127.0.0.1", kManagementPort);
    if (handle == nullptr)
    {
        return -1;
    }
    int relayed = -1;
    int clients = 0;
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t rtsp = 0;
    int error = 0;
    if (MF_StateQuery(handle, &relayed, &clients, &lower, &upper, &rtsp, &error) != 0)
    {
        relayed = -1;
    }
    MF_ClientDestroy(handle);
    return relayed;
}

void CNvrServerWalk::AddLiveSteps()
{
    m_walk.Add({"the camera bound to the server",
                [this] {
                    const CHandle<CSMS> server = CSingleton<CSMSMgr>::Instance()->FindSMSByName(kServer.toStdString());
                    return PageShown(ServerPage()) && !server.IsEmpty() && !m_relayed.IsEmpty() &&
                           m_relayed->GetSMSLSH() == server->GetLSH();
                },
                [] { TriggerTitleMenu(CWindowTitle::MENU_MAIN_VIEW); }, QString(), {"CSMSConfigDlg"},
                {kSavedNotice}});
    m_walk.Add({"the DVR's group in the Main View's tree",
                [] {
                    return PageShown(MainView()) && RowNamed(MainView()->Form().m_pGroupTree->model(), kDvr).isValid();
                },
                [] {
                    CMainviewGroupView* tree = MainView()->Form().m_pGroupTree;
                    DoubleClickRow(tree, RowNamed(tree->model(), kDvr));
                },
                QString(), {}, {kSavedNotice}});
    m_walk.Add({"the checked camera live through the relay",
                [this] {
                    const CHandle<CSMS> server = CSingleton<CSMSMgr>::Instance()->FindSMSByName(kServer.toStdString());
                    if (server.IsEmpty() || !CRealStreamMgr::Instance()->IsSMSWork(server->GetLSH()))
                    {
                        return false;
                    }
                    for (CPreviewPlayWnd* wnd : MainView()->GetAllPlayWnd())
                    {
                        if (wnd->isVisible() && wnd->IsPreviewing() && wnd->GetPreviewStream() == m_relayed)
                        {
                            return m_livePicture.Moves(wnd->PreviewSurface()->CurrentPicture()) &&
                                   RelayedStreams() >= 1;
                        }
                    }
                    return false;
                },
                [] { QuitThroughTitleBar(); }, "19-live-through-relay", {}, {kSavedNotice}});
}
}  // namespace

TEST(NvrServerWalk, NewUserAddsTheNvrAndTheStreamServer)
{
    for (uint16_t port : {kRelayPort, kManagementPort})
    {
        if (!PortFree(port))
        {
            GTEST_SKIP() << "port " << port << " is taken";
        }
    }
    CWalkClient client(QStringLiteral("nvr-server"));
    std::string error;
    const std::string devices = FixedServerDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CNvrServerWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "NVR and server walk");
}
