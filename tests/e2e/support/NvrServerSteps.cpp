/*
 * Queues the walk steps that add an NVR found by LAN discovery, give it an IP channel, play one of
 * its record files, add a stream-media server and watch a camera live through it. Each step waits
 * for a condition on the real pages and dialogs and then acts, so progress depends on what the
 * client shows. Members carry results between steps: the open parameters dialog, the picked camera
 * and its slot, the search day and count, and the camera bound to the server. Prepare has to
 * succeed before the discovery step runs, and the record steps go on in the dialog that the
 * configuration steps leave open. The live steps need the camera that the server steps checked.
 */
#include "NvrServerSteps.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include "AddNvrDialog.h"
#include "AddSMSDlg.h"
#include "GroupModel.h"
#include "LddpItemModel.h"
#include "LddpSettings.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "ModelManager.h"
#include "NVRChannel.h"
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
#include "TestSupport.h"
#include "VideoSurface.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace KestrelE2E::NvrServer {
using namespace Kestrel;

namespace {
// Looked up again on each call and null while there is no such page, so conditions test the result
// before using it.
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

// The LAN discovery port of the emulator's listing; 0 when it names none.
uint16_t DiscoveryPort(const std::string& listing)
{
    const QRegularExpression line(QStringLiteral("LAN discovery: 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpressionMatch match = line.match(QString::fromStdString(listing));
    return match.hasMatch() ? static_cast<uint16_t>(match.captured(1).toUInt()) : 0;
}

// The proxy row of the table whose first column reads name; -1 when none does.
int ProxyRowNamed(QSortFilterProxyModel* proxy, const QString& name)
{
    // A null proxy is treated like an empty one and gives -1.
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
    // A row outside the visible part has a rectangle outside the viewport, where the click would
    // miss it, so the row is brought into view first.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

// The client's own group model, from which the steps also fetch the camera behind a picked row.
CGroupModel* Groups()
{
    return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

// The relayed streams the server's management port reports; -1 when it does not answer.
int RelayedStreams()
{
    // A new connection is made for each query and destroyed before returning, whether or not the
    // query succeeds.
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
        // A failed query may have left something in the variable, so the "no answer" value is set
        // again.
        relayed = -1;
    }
    MF_ClientDestroy(handle);
    return relayed;
}
}  // namespace

QWidget* NvrPageWidget()
{
    return NvrPage();
}

QWidget* ServerPageWidget()
{
    return ServerPage();
}

// A page behind a modal window does not count as shown, so steps that wait on this also wait for
// the previous dialog to close.
bool PageShown(QWidget* page)
{
    return QApplication::activeModalWidget() == nullptr && page != nullptr && page->isVisible();
}

// An empty result has two meanings: an empty input comes back as it is with the error untouched,
// while a failure returns empty and fills in the error. Callers have to look at the error to tell
// them apart.
std::string WithFixedServerPorts(const std::string& devices, std::string* error)
{
    if (devices.empty())
    {
        return devices;
    }
    // Both ports are tried before the file is changed, so a port in use is reported by number here
    // and not as a server that fails to start later.
    for (uint16_t port : {kRelayPort, kManagementPort})
    {
        if (!KestrelTest::LoopbackPortFree(port))
        {
            *error = "port " + std::to_string(port) + " is taken; the stream-media server needs it";
            return std::string();
        }
    }
    // Text that is not valid JSON gives an empty object, which ends in the "names no" error below.
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(devices)).object();
    QJsonArray list = root.value(QStringLiteral("devices")).toArray();
    bool found = false;
    for (int i = 0; i < list.size(); ++i)
    {
        // This is a copy of the array's element; the changed object has to be stored back into the
        // list to have any effect.
        QJsonObject device = list[i].toObject();
        if (device.value(QStringLiteral("name")).toString() == kServer)
        {
            device.insert(QStringLiteral("rtspPort"), kRelayPort);
            device.insert(QStringLiteral("privatePort"), kManagementPort);
            list[i] = device;
            found = true;
        }
    }
    if (!found)
    {
        *error = "the device file names no " + kServer.toStdString();
        return std::string();
    }
    // The list is a copy as well, so it replaces the old array in the root before the text is
    // written.
    root.insert(QStringLiteral("devices"), list);
    return QJsonDocument(root).toJson().toStdString();
}

// Tells a running picture from a frozen one: the first picture given is kept, and only a different
// one counts as movement. The pictures A, A, B give false, false, true. No picture at all gives
// false and leaves the kept one alone.
bool CPictureWatch::Moves(const PlayKit::PicturePtr& picture)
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

// The model's row doubles as an index into the dialogs' group boxes, which works as long as they
// list the groups in the model's order. It is -1 while the DVR's group is absent.
int CNvrServerSteps::DvrGroupRow() const
{
    return RowNamed(Groups(), m_dvr).row();
}

// Run before the walk reaches the discovery step, which sends its request to the port stored here.
bool CNvrServerSteps::Prepare(QString* error)
{
    m_discoveryPort = DiscoveryPort(m_client.Emulator().Listing());
    if (m_discoveryPort == 0)
    {
        *error = QStringLiteral("the emulator's listing names no LAN discovery port");
        return false;
    }
    return true;
}

// Goes from the NVR page through discovery and the add dialog to the listed NVR, and ends by
// opening its parameters, where the configuration steps take over.
void CNvrServerSteps::AddNvrSteps(const ShotName& shot, const QStringList& notices)
{
    m_walk.Add({"the NVR page",
                [] { return PageShown(NvrPage()); },
                [this] {
                    // The discovery dialog asks the emulator's responder.
                    kxlddp::LddpSettings settings;
                    // Set before the button is clicked, so the discovery dialog already asks the
                    // emulator at this loopback port when it opens.
                    settings.targets = {kxlddp::LddpTarget{"127.0.0.1", m_discoveryPort}};
                    kxlddp::SetLddpSettings(settings);
                    PostClick(NvrPage()->Form().m_pLDDPBtn);
                },
                shot(QStringLiteral("nvr-page")),
                {},
                notices});
    // Searches by serial and not by position, since the order of the answers is not fixed. The row
    // is looked up anew for the click, because it may have moved since the condition saw it.
    // Without the dialog it is -1.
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
    m_walk.Add({"NVR-Main among the online NVRs",
                [nvrRow] { return nvrRow() >= 0; },
                [this, nvrRow] {
                    // The dialog asks before it hands the pick over; any other question fails the walk.
                    CWalk* walk = &m_walk;
                    // Installed before the select button is clicked, since the question follows
                    // from that click. It answers 1 to the expected question and 0 to others, and
                    // it stays in place for the steps that follow.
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
                shot(QStringLiteral("online-nvrs")),
                {"QtLddp"},
                notices});
    m_walk.Add({"the add NVR dialog with the picked address",
                [] {
                    CAddNvrDialog* dialog = ActiveModal<CAddNvrDialog>();
                    // Both fields are filled from the picked device, so their contents show that
                    // the pick was handed over.
                    return dialog != nullptr && dialog->Form().m_pIpLEdit->text() == QStringLiteral("127.0.0.1") &&
                           !dialog->Form().m_pPortLEdit->text().isEmpty();
                },
                [this] {
                    // The user name and password come from the emulator's listing, so they match
                    // what the emulated NVR accepts.
                    ListedDevice listed;
                    FindListed(QString::fromStdString(m_client.Emulator().Listing()), kNvr, listed);
                    const auto& form = ActiveModal<CAddNvrDialog>()->Form();
                    TypeInto(form.m_pNickNameLEdit, kNvr);
                    TypeInto(form.m_pUserNameLEdit, listed.user);
                    TypeInto(form.m_pPasswordLEdit, listed.password);
                },
                QString(),
                {"QtLddp", "CAddNvrDialog"},
                notices});
    m_walk.Add({"the add NVR dialog filled",
                [] {
                    CAddNvrDialog* dialog = ActiveModal<CAddNvrDialog>();
                    return dialog != nullptr && dialog->Form().m_pNickNameLEdit->text() == kNvr &&
                           !dialog->Form().m_pPasswordLEdit->text().isEmpty();
                },
                [] { PostClick(ActiveModal<CAddNvrDialog>()->GetConfirmBtn()); },
                shot(QStringLiteral("add-nvr")),
                {"CAddNvrDialog"},
                notices});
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
                    // The parameters button works on the current row, so it is clicked only once
                    // the new NVR is that row and the button is enabled.
                    return row >= 0 && proxy->index(row, NVRModel::COLUMN_SERIAL).data().toString() == kNvrSerial &&
                           page->Form().m_pTreeView->currentIndex().row() == row &&
                           page->Form().m_pConfigBtn->isEnabled();
                },
                [] { PostClick(NvrPage()->Form().m_pConfigBtn); },
                shot(QStringLiteral("nvr-added")),
                {"CAddNvrDialog"},
                notices});
}

// Adds one of the DVR's cameras as an IP channel, saves, and opens the parameters a second time to
// see that it was kept. The dialog is left open on its record page for the record steps.
void CNvrServerSteps::AddNvrConfigSteps(const ShotName& shot, const QStringList& notices)
{
    m_walk.Add({"the NVR parameters' status page",
                [this] {
                    // Stored by the condition itself, so the action and the later steps can use
                    // the dialog without searching for it again.
                    m_config = ActiveModal<CNVRConfig>();
                    return m_config != nullptr && m_config->GetTitle() == QStringLiteral("NVR Parameters") &&
                           m_config->Form().m_pLabelSerial->text() == kNvrSerial &&
                           m_config->Form().m_pTabWidget->currentIndex() == CNVRConfig::PAGE_STATUS;
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_CHANNELS); },
                shot(QStringLiteral("nvr-status")),
                {"CNVRConfig"},
                notices});
    m_walk.Add({"the NVR's IP channels",
                [this] {
                    return m_config != nullptr && m_config->Form().m_pTableChannels->isVisible() &&
                           !m_config->ListedSlots().isEmpty();
                },
                [this] { PostClick(m_config->Form().m_pBtnAddChannels); },
                shot(QStringLiteral("ip-channels")),
                {"CNVRConfig"},
                notices});
    // The picker's group: the DVR's.
    m_walk.Add({"the channel picker",
                [] { return ActiveModal<CNVRChannel>() != nullptr; },
                [this] { ActiveModal<CNVRChannel>()->Form().m_pcombGroup->setCurrentIndex(DvrGroupRow()); },
                QString(),
                {"CNVRConfig", "CNVRChannel"},
                notices});
    // Changing the group refills the camera table, so the step waits for both the chosen group and
    // at least one row before it ticks row 0.
    m_walk.Add({"the channel picker with the DVR's cameras",
                [this] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    return picker != nullptr && picker->Form().m_pcombGroup->currentIndex() == DvrGroupRow() &&
                           picker->Form().m_ptableWidgetStream->GetRowCount() > 0;
                },
                [this] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    CTableView* table = picker->Form().m_ptableWidgetStream;
                    table->SetCheckState(0, 0, true);
                    // The table cell carries the camera's number within its group; together with
                    // the group's index it leads to the stream whose details are kept for later
                    // comparison.
                    const int camera = table->GetUserDefineData(0, 0, Qt::UserRole).toInt();
                    KestrelNvr::ReadPickCamera(Groups()->GetStream(picker->Form().m_pcombGroup->currentIndex(), camera),
                                               &m_picked);
                },
                QString(),
                {"CNVRConfig", "CNVRChannel"},
                notices});
    m_walk.Add({"a camera of the DVR ticked",
                [this] {
                    CNVRChannel* picker = ActiveModal<CNVRChannel>();
                    // Exactly one ticked row is allowed, and the camera has to belong to the DVR,
                    // which shows that the right group was chosen. The name is converted to local
                    // 8-bit text because the stored device name is bytes.
                    return picker != nullptr && picker->GetSelectedCameraRows().size() == 1 &&
                           m_picked.deviceName == m_dvr.toLocal8Bit();
                },
                [] { PostClick(ActiveModal<CNVRChannel>()->GetConfirmBtn()); },
                shot(QStringLiteral("add-channels")),
                {"CNVRConfig", "CNVRChannel"},
                notices});
    m_walk.Add({"the camera in a new IP channel",
                [this] {
                    if (ActiveModal<CNVRConfig>() == nullptr)
                    {
                        return false;
                    }
                    // The slot is not known beforehand, so the listed ones are searched for the
                    // one that records the picked camera. If several did, the last would be kept.
                    for (int slot : m_config->ListedSlots())
                    {
                        if (KestrelNvr::SlotRecords(m_config->IPParaCfg(), slot, m_picked))
                        {
                            m_pickedSlot = slot;
                        }
                    }
                    // Slot 0 would be a valid find, so the test is for a number that is not
                    // negative.
                    return m_pickedSlot >= 0;
                },
                [this] { PostClick(m_config->GetConfirmBtn()); },
                shot(QStringLiteral("channel-added")),
                {"CNVRConfig", "CNVRChannel"},
                notices});
    // The page counts as shown again only when the parameters dialog has closed, so reaching this
    // step means the confirm went through.
    m_walk.Add({"the IP channels saved",
                [] { return PageShown(NvrPage()); },
                [] { PostClick(NvrPage()->Form().m_pConfigBtn); },
                QString(),
                {"CNVRConfig"},
                notices});
    m_walk.Add({"the NVR parameters again",
                [this] {
                    // This is a newly opened dialog that replaces the earlier one, so what it
                    // lists does not come from the edits made there.
                    m_config = ActiveModal<CNVRConfig>();
                    return m_config != nullptr && m_config->Form().m_pLabelSerial->text() == kNvrSerial;
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_CHANNELS); },
                QString(),
                {"CNVRConfig"},
                notices});
    m_walk.Add({"the new IP channel still there",
                [this] {
                    // The same slot number must be listed and still record the same camera; a
                    // channel merely being present would not prove that the save kept it.
                    return m_config != nullptr && m_config->Form().m_pTableChannels->isVisible() &&
                           m_config->ListedSlots().contains(m_pickedSlot) &&
                           KestrelNvr::SlotRecords(m_config->IPParaCfg(), m_pickedSlot, m_picked);
                },
                [this] { m_config->Form().m_pTabWidget->setCurrentIndex(CNVRConfig::PAGE_RECORDS); },
                shot(QStringLiteral("channel-still-there")),
                {"CNVRConfig"},
                notices});
}

// The day is remembered before the click, so the waiting condition can tell a search for today
// from the one for yesterday. The dialog must be open.
void CNvrServerSteps::SearchFiles(const QDate& day)
{
    m_searchDay = day;
    m_config->Form().m_pDateEdit->setDate(day);
    QTest::mouseClick(m_config->Form().m_pBtnSearch, Qt::LeftButton);
}

void CNvrServerSteps::AddRecordSteps(const ShotName& shot, const QStringList& notices)
{
    m_walk.Add({"the record page with the NVR's channels",
                [this] {
                    return m_config != nullptr && m_config->Form().m_pComboChannel->isVisible() &&
                           m_config->Form().m_pComboChannel->count() > 0;
                },
                [this] {
                    // Connected before the first search, so its end is counted too. With the
                    // dialog as context object, the connection ends when the dialog is destroyed.
                    QObject::connect(m_config.data(), &CNVRConfig::SignalSearchFinished, m_config.data(),
                                     [this](bool) { ++m_searchesDone; });
                    SearchFiles(QDate::currentDate());
                },
                QString(),
                {"CNVRConfig"},
                notices});
    // Today may hold no file yet just after midnight: then yesterday's.
    m_walk.Add({"the channel's record files listed",
                [this] {
                    // Before the first search ends the file list is empty as well, so the count of
                    // finished searches keeps that from being taken for a day without files.
                    if (m_config == nullptr || m_config->IsSearching() || m_searchesDone == 0)
                    {
                        return false;
                    }
                    // Allows one second search only: after the first result (count 1) an empty
                    // today leads to a search for yesterday. After that the remembered day is no
                    // longer today and the count is 2, so the step just waits.
                    if (m_config->Files().empty() && m_searchDay == QDate::currentDate() && m_searchesDone == 1)
                    {
                        SearchFiles(QDate::currentDate().addDays(-1));
                        return false;
                    }
                    // The table must have as many rows as there are files, so row 0 exists when it
                    // is clicked.
                    return !m_config->Files().empty() &&
                           m_config->Form().m_pTableFiles->GetRowCount() == int(m_config->Files().size());
                },
                [this] {
                    CTableView* table = m_config->Form().m_pTableFiles;
                    // Clicking the row starts the playback that the next step waits for.
                    ClickRow(table, table->model()->index(0, 0));
                },
                shot(QStringLiteral("record-files")),
                {"CNVRConfig"},
                notices});
    m_walk.Add({"the record file playing",
                [this] {
                    CRemotePlayWnd* player = m_config != nullptr ? m_config->PlayWnd() : nullptr;
                    if (player == nullptr || !player->isVisible() || !player->Player().IsPlayback())
                    {
                        return false;
                    }
                    auto* surface = player->findChild<CPlayWndFrame*>(QStringLiteral("m_pFramePlayWnd"));
                    // A player that reports playback may still show nothing or a still picture, so
                    // the surface has to have changed its picture as well.
                    return surface != nullptr && m_recordPicture.Moves(surface->CurrentPicture());
                },
                [this] {
                    // Playback is stopped while the dialog still exists; only then is the dialog
                    // dismissed, which frees the client for the server page.
                    m_config->PlayWnd()->OnStopPlay();
                    m_config->reject();
                },
                shot(QStringLiteral("record-playing")),
                {"CNVRConfig"},
                notices});
}

// Adds the server under its loopback address and fixed relay port, then checks the first camera of
// the DVR's group on its camera page. The confirm at the end is what binds that camera to the
// server.
void CNvrServerSteps::AddServerSteps(const ShotName& shot, const QStringList& notices)
{
    m_walk.Add({"the server page",
                [] { return PageShown(ServerPage()); },
                [] { PostClick(ServerPage()->Form().m_pAddBtn); },
                QString(),
                {},
                notices});
    m_walk.Add({"the add server dialog",
                [] { return ActiveModal<CAddSMSDlg>() != nullptr; },
                [] {
                    const auto& form = ActiveModal<CAddSMSDlg>()->Form();
                    TypeInto(form.m_pNickLEdit, kServer);
                    TypeInto(form.m_pIpLEdit, QStringLiteral("127.0.0.1"));
                    // The same port that the device file was given for this server, so the client
                    // reaches the emulated one.
                    TypeInto(form.m_pPortLEdit, QString::number(kRelayPort));
                },
                QString(),
                {"CAddSMSDlg"},
                notices});
    m_walk.Add({"the add server dialog filled",
                [] {
                    CAddSMSDlg* dialog = ActiveModal<CAddSMSDlg>();
                    // The port is the last field typed, so its text shows that the earlier fields
                    // have had their turn.
                    return dialog != nullptr && dialog->Form().m_pPortLEdit->text() == QString::number(kRelayPort);
                },
                [] { PostClick(ActiveModal<CAddSMSDlg>()->GetConfirmBtn()); },
                shot(QStringLiteral("add-server")),
                {"CAddSMSDlg"},
                notices});
    m_walk.Add({"SMS-Relay listed",
                [] {
                    CSMSManage* page = ServerPage();
                    if (!PageShown(page))
                    {
                        return false;
                    }
                    const int row = ProxyRowNamed(page->ProxyModel(), kServer);
                    // As on the NVR page, the configuration button acts on the current row, so the
                    // new server has to be that row first.
                    return row >= 0 && page->Form().m_pTreeView->currentIndex().row() == row &&
                           page->Form().m_pConfigBtn->isEnabled();
                },
                [] { PostClick(ServerPage()->Form().m_pConfigBtn); },
                shot(QStringLiteral("server-added")),
                {"CAddSMSDlg"},
                notices});
    m_walk.Add({"the relay's ports",
                [] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    // The pool limits are not typed by the walk, so text in them shows that the
                    // dialog has filled in the server's settings.
                    return dialog != nullptr && dialog->Form().m_pListenLEdit->text() == QString::number(kRelayPort) &&
                           !dialog->Form().m_pUPoolLEdit->text().isEmpty() &&
                           !dialog->Form().m_pLPoolLEdit->text().isEmpty();
                },
                [this] {
                    auto& form = ActiveModal<CSMSConfigDlg>()->Form();
                    // Tab 1 is the camera page; the group is chosen there so that the list holds
                    // the DVR's cameras.
                    form.m_ptabWidget->setCurrentIndex(1);
                    form.m_pcombGroup->setCurrentIndex(DvrGroupRow());
                },
                shot(QStringLiteral("server-ports")),
                {"CSMSConfigDlg"},
                notices});
    m_walk.Add({"the DVR's cameras on the server's camera page",
                [this] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    return dialog != nullptr && dialog->Form().m_ptabWidget->currentIndex() == 1 &&
                           dialog->Form().m_pcombGroup->currentIndex() == DvrGroupRow() &&
                           dialog->CameraModel()->rowCount() > 0;
                },
                [this] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    QStandardItem* first = dialog->CameraModel()->item(0, 0);
                    first->setCheckState(Qt::Checked);
                    // The stream is kept because the live steps need this very camera, both to
                    // check its binding and to find its window.
                    m_relayed = Groups()->GetStream(dialog->Form().m_pcombGroup->currentIndex(),
                                                    first->data(Qt::UserRole).toInt());
                },
                QString(),
                {"CSMSConfigDlg"},
                notices});
    m_walk.Add({"the first camera checked",
                [] {
                    CSMSConfigDlg* dialog = ActiveModal<CSMSConfigDlg>();
                    return dialog != nullptr && dialog->CameraModel()->item(0, 0)->checkState() == Qt::Checked;
                },
                [] { PostClick(ActiveModal<CSMSConfigDlg>()->GetConfirmBtn()); },
                shot(QStringLiteral("server-camera")),
                {"CSMSConfigDlg"},
                notices});
}

// Shows that the binding has an effect: the camera names the server, its picture moves, and the
// server itself counts a relayed stream. The function handed in runs as the last step's action, so
// the caller can go on from there.
void CNvrServerSteps::AddLiveSteps(const ShotName& shot, const QStringList& notices, std::function<void()> then)
{
    m_walk.Add({"the camera bound to the server",
                [this] {
                    const CHandle<CSMS> server = CSingleton<CSMSMgr>::Instance()->FindSMSByName(kServer.toStdString());
                    // The empty tests come first because both handles are used in the comparison
                    // that follows, and the server is found only once it is in the manager.
                    return PageShown(ServerPage()) && !server.IsEmpty() && !m_relayed.IsEmpty() &&
                           m_relayed->GetSMSLSH() == server->GetLSH();
                },
                [] { TriggerTitleMenu(CWindowTitle::MENU_MAIN_VIEW); },
                QString(),
                {"CSMSConfigDlg"},
                notices + QStringList{kSavedNotice}});
    m_walk.Add({"the DVR's group in the Main View's tree",
                [this] {
                    return PageShown(MainView()) && RowNamed(MainView()->Form().m_pGroupTree->model(), m_dvr).isValid();
                },
                [this] {
                    CMainviewGroupView* tree = MainView()->Form().m_pGroupTree;
                    // Double-clicking the group opens its cameras in the Main View's windows, one
                    // of which the next step looks for.
                    DoubleClickRow(tree, RowNamed(tree->model(), m_dvr));
                },
                QString(),
                {},
                notices + QStringList{kSavedNotice}});
    m_walk.Add({"the checked camera live through the relay",
                [this] {
                    const CHandle<CSMS> server = CSingleton<CSMSMgr>::Instance()->FindSMSByName(kServer.toStdString());
                    // Without a working connection to the server the picture might come straight
                    // from the DVR, so nothing is judged before it is there.
                    if (server.IsEmpty() || !CRealStreamMgr::Instance()->IsSMSWork(server->GetLSH()))
                    {
                        return false;
                    }
                    for (CPreviewPlayWnd* wnd : MainView()->GetAllPlayWnd())
                    {
                        // The group opens other cameras too; only the visible window that previews
                        // the checked one is examined.
                        if (wnd->isVisible() && wnd->IsPreviewing() && wnd->GetPreviewStream() == m_relayed)
                        {
                            // The server is asked only once the picture has changed, so no
                            // connection to its management port is made before that. An unanswered
                            // query gives -1 and keeps the step waiting.
                            return m_livePicture.Moves(wnd->PreviewSurface()->CurrentPicture()) &&
                                   RelayedStreams() >= 1;
                        }
                    }
                    return false;
                },
                std::move(then),
                shot(QStringLiteral("live-through-relay")),
                {},
                notices + QStringList{kSavedNotice}});
}
}  // namespace KestrelE2E::NvrServer
