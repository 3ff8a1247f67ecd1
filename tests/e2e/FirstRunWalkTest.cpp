// The first run of a new user, end to end: the client's own start-up in a fresh program folder (the
// shipped files only) against the demo devices of kestrel-devsim running as a process of its own.
// Driven by keyboard and mouse on the real widgets, in one run:
//   1. the super user registered in the login dialog;
//   2. in the guide, the demo DVR added by IP with "Import to Group" (address, port and login read
//      from the emulator's printed listing), its group holding a camera per enabled channel, and
//      the guide finished onto the control panel;
//   3. Main View opened, the 2x2 layout picked, the DVR's group started from the resource tree;
//   4. moving pictures in each of the four windows (two screen grabs of a window differ);
//   5. an alarm raised with the emulator's control command, listed in the alarm panel;
//   6. the client closed through its title bar and the quit question, status 0, no window left.
// Every wait is bounded; any message box or notice a step does not expect fails the walk with its
// text. A screenshot per step goes to build/e2e/first-run/ (printed at the end).

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AddDvrDialog.h"
#include "AlarmEvent.h"
#include "AlarmModel.h"
#include "BaseDialog.h"
#include "ControlPanelFrame.h"
#include "DeviceManage.h"
#include "DeviceMgr.h"
#include "EmulatorProcess.h"
#include "GroupModel.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "ModelManager.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "TableView.h"
#include "TestSupport.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"
#include "VideoSurface.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace {
using namespace Kestrel;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const int kStepTimeoutMs = 60000;
const int kTickMs = 25;

// What a new user reads in the emulator's listing for one device.
struct ListedDevice
{
    QString address;
    QString port;
    QString user;
    QString password;
};

bool FindListed(const QString& listing, const QString& name, ListedDevice& device)
{
    const QRegularExpression line(QStringLiteral("^\\s*%1\\s.*\\s(127\\.0\\.0\\.1):(\\d+)\\s.*login (\\S+) / (\\S+)\\s*$")
                                      .arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(listing);
    if (!match.hasMatch())
    {
        return false;
    }
    device = {match.captured(1), match.captured(2), match.captured(3), match.captured(4)};
    return true;
}

// The demo device file with every port left to the system and no random or scripted alarm.
std::string QuietEphemeralDemo(std::string* error)
{
    QFile file(QString::fromStdString(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json"));
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = "cannot read the demo devices: " + file.fileName().toStdString();
        return std::string();
    }
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const char* part : {"control", "discovery"})
    {
        QJsonObject object = root.value(QLatin1String(part)).toObject();
        object.insert(QStringLiteral("port"), 0);
        root.insert(QLatin1String(part), object);
    }
    QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i)
    {
        QJsonObject device = devices[i].toObject();
        for (const char* key : {"port", "rtspPort", "privatePort"})
        {
            if (device.contains(QLatin1String(key)))
            {
                device.insert(QLatin1String(key), 0);
            }
        }
        device.remove(QStringLiteral("randomAlarmMs"));
        device.remove(QStringLiteral("script"));
        devices[i] = device;
    }
    root.insert(QStringLiteral("devices"), devices);
    return QJsonDocument(root).toJson().toStdString();
}

int RunClient()
{
    static char name[] = "Kestrel";
    char* argv[] = {name, nullptr};
    return KestrelMain(1, argv);
}

QWidget* MainWindow()
{
    return CViewStoregeManager::Instance()->GetMainWindow();
}

CMainViewMulit* MainViewPage()
{
    return dynamic_cast<CMainViewMulit*>(
        CViewStoregeManager::Instance()->GetViewByType(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

template <typename T>
T* ActiveModal()
{
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

// Clicks later, from the event loop: the click may run a modal dialog of its own.
void PostClick(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] { QTest::mouseClick(widget, Qt::LeftButton); });
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A double click as the window system delivers it to the view: press, release, press, double
// click, release.
void DoubleClickRow(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    QWidget* viewport = view->viewport();
    const QPointF at = view->visualRect(index).center();
    const QPointF global = viewport->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

// Every text a dialog shows, for a failure message.
QString TextsOf(QWidget* widget)
{
    QStringList texts;
    for (QLabel* label : widget->findChildren<QLabel*>())
    {
        if (label->isVisible() && !label->text().isEmpty())
        {
            texts << label->text();
        }
    }
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), texts.join(" | "));
}

QModelIndex GroupRow(const QAbstractItemModel* model, const QString& name)
{
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == name)
        {
            return index;
        }
    }
    return QModelIndex();
}

// One part of the walk: waits until its condition holds, then acts once. A numbered step ends
// with the part that carries its screenshot name.
struct Phase
{
    QString what;
    std::function<bool()> ready;
    std::function<void()> act;
    QString shot;
    // Modal windows and notices this part expects besides the ones the walk always allows.
    QStringList modals;
    QStringList notices;
};

class CFirstRunWalk
{
public:
    CFirstRunWalk(KestrelBench::CEmulatorProcess& emulator, const QString& shots)
        : m_emulator(emulator), m_shots(shots)
    {
    }

    void Build();
    // Starts the driving timer (call once the application object exists).
    void Start();

    QStringList Failures() const { return m_failures; }
    QStringList Shots() const { return m_taken; }
    int Finished() const { return m_next; }
    int Phases() const { return int(m_phases.size()); }
    QStringList ShutDown() const { return m_shutDown; }
    void Reached(const QString& point);
    int WindowsLeft() const { return m_windowsLeft; }
    // Whether the playing windows drew with OpenGL (-1 before they played).
    int OpenGL() const { return m_openGL; }

private:
    void Tick();
    void Watch();
    void Fail(const QString& text);
    void Shoot(const QString& name);
    bool MovingPictures();
    bool AlarmListed();

    CHandle<CDevice> Dvr() const { return CSingleton<CDeviceMgr>::Instance()->FindDevice(kDvr.toStdString()); }
    static CGroupModel* Groups()
    {
        return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    }

    KestrelBench::CEmulatorProcess& m_emulator;
    QString m_shots;
    std::vector<Phase> m_phases;
    int m_next = 0;
    QElapsedTimer m_clock;
    QTimer* m_timer = nullptr;
    QStringList m_failures;
    QStringList m_taken;
    QStringList m_noticesSeen;
    QString m_lastNotice;
    QStringList m_shutDown;
    int m_windowsLeft = -1;
    int m_openGL = -1;
    std::vector<QPointer<CPreviewPlayWnd>> m_playing;
    std::vector<QImage> m_firstGrabs;
    std::vector<bool> m_moving;
    QString m_alarmDetail;
};

void CFirstRunWalk::Build()
{
    ListedDevice listed;
    if (!FindListed(QString::fromStdString(m_emulator.Listing()), kDvr, listed))
    {
        m_failures << QStringLiteral("the emulator's listing names no %1 with a login:\n%2")
                          .arg(kDvr, QString::fromStdString(m_emulator.Listing()));
        return;
    }
    auto guide = [] { return ActiveModal<CGuideDialog>(); };

    // 1. Register the super user.
    m_phases.push_back({"the login dialog at the first start", [] { return KestrelAppTest::FindLoginDialog() != nullptr; },
                        [] {
                            KestrelAppTest::RegisterThroughDialog(KestrelAppTest::FindLoginDialog(), kUser, kPassword);
                        },
                        QString(), {"CUserLoginDialog"}, {}});
    m_phases.push_back({"the registered user current and the guide over the main window",
                        [guide] {
                            tagUserData user{};
                            return CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user) &&
                                   QString::fromLocal8Bit(user.Name) == kUser && MainWindow() != nullptr &&
                                   MainWindow()->isVisible() && guide() != nullptr;
                        },
                        [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
                        "1-registered", {}, {}});

    // 2. The guide: add the DVR with its cameras into a group, then finish.
    m_phases.push_back({"the guide's device page",
                        [guide] { return guide() != nullptr && guide()->CurrentPage() == CGuideDialog::PAGE_DEVICE; },
                        [guide] { PostClick(guide()->Form().m_pDeviceFrame->Form().m_pAddBtn); }, QString(), {}, {}});
    m_phases.push_back({"the add device dialog", [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
                        [listed] {
                            CAddDvrDialog* dialog = ActiveModal<CAddDvrDialog>();
                            const auto& form = dialog->Form();
                            QTest::mouseClick(form.m_pRadioBtnIP, Qt::LeftButton);
                            TypeInto(form.m_pNickNameLEdit, kDvr);
                            TypeInto(form.m_pIpLEdit, listed.address);
                            TypeInto(form.m_pPortLEdit, listed.port);
                            TypeInto(form.m_pUserNameLEdit, listed.user);
                            TypeInto(form.m_pPasswordLEdit, listed.password);
                            if (!form.m_pImportCheck->isChecked())
                            {
                                QTest::mouseClick(form.m_pImportCheck, Qt::LeftButton);
                            }
                            PostClick(dialog->GetConfirmBtn());
                        },
                        QString(), {"CAddDvrDialog"}, {}});
    m_phases.push_back({"the DVR's group holding one camera per enabled channel",
                        [this, guide] {
                            const CHandle<CDevice> dvr = Dvr();
                            CGroupModel* groups = Groups();
                            if (guide() == nullptr || dvr.IsEmpty() || groups == nullptr ||
                                !m_noticesSeen.contains(QStringLiteral("Import succeed!")))
                            {
                                return false;
                            }
                            std::vector<CHandle<CChannel>> channels;
                            dvr->GetEnableChannels(channels);
                            const QModelIndex group = GroupRow(groups, kDvr);
                            return !channels.empty() && group.isValid() && groups->rowCount(group) == int(channels.size());
                        },
                        [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); }, QString(),
                        {"CAddDvrDialog"}, {"Import succeed!"}});
    for (int page : {int(CGuideDialog::PAGE_GROUP), int(CGuideDialog::PAGE_IMPORT), int(CGuideDialog::PAGE_SUCCESS)})
    {
        m_phases.push_back({QStringLiteral("the guide's page %1 with its button enabled").arg(page),
                            [guide, page] {
                                return guide() != nullptr && guide()->CurrentPage() == page &&
                                       guide()->GetConfirmBtn()->isEnabled();
                            },
                            [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); }, QString(), {},
                            {"Import succeed!"}});
    }
    m_phases.push_back({"the control panel after the guide",
                        [] {
                            QWidget* window = MainWindow();
                            auto* panel = window != nullptr ? window->findChild<CControlPanelFrame*>() : nullptr;
                            return QApplication::activeModalWidget() == nullptr && panel != nullptr && panel->isVisible();
                        },
                        [] {
                            // The control panel's Main View icon.
                            auto* list = MainWindow()->findChild<CControlPanelFrame*>()->findChild<QListWidget*>(
                                QStringLiteral("pOperationLWidget"));
                            for (int row = 0; list != nullptr && row < list->count(); ++row)
                            {
                                QListWidgetItem* item = list->item(row);
                                if (item->data(Qt::UserRole).toInt() == qKestrel::struFrameTypeData::FRAME_MAIN_VIEW)
                                {
                                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                      list->visualItemRect(item).center());
                                }
                            }
                        },
                        "2-guide-finished", {}, {"Import succeed!"}});

    // 3. Main View in 2x2 with the DVR's group.
    m_phases.push_back({"the Main View page", [] { return MainViewPage() != nullptr && MainViewPage()->isVisible(); },
                        [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnCutMore, Qt::LeftButton); }, QString(), {},
                        {"Import succeed!"}});
    m_phases.push_back({"the layout picker",
                        [] { return MainViewPage()->LayoutPicker() != nullptr && MainViewPage()->LayoutPicker()->isVisible(); },
                        [] {
                            QTest::mouseClick(
                                MainViewPage()->LayoutPicker()->GetStandardButton(int(CMainViewMulit::SplitType::SPLIT_2X2_4)),
                                Qt::LeftButton);
                        },
                        QString(), {}, {}});
    m_phases.push_back({"the 2x2 layout with the DVR's group in the resource tree",
                        [] {
                            CMainViewMulit* page = MainViewPage();
                            return page->GetLayoutType() == CMainViewMulit::SplitType::SPLIT_2X2_4 &&
                                   page->GetShowPlayWndCount() == 4 &&
                                   GroupRow(page->Form().m_pGroupTree->model(), kDvr).isValid();
                        },
                        [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnCutMore, Qt::LeftButton); }, QString(), {}, {}});
    m_phases.push_back({"the layout picker closed",
                        [] { return !MainViewPage()->LayoutPicker()->isVisible(); },
                        [] {
                            CMainviewGroupView* tree = MainViewPage()->Form().m_pGroupTree;
                            DoubleClickRow(tree, GroupRow(tree->model(), kDvr));
                        },
                        QString(), {}, {}});
    // The group start lays the page out for the group's cameras (the demo DVR's zero channel is
    // a camera too): each of them plays in a window of its own.
    m_phases.push_back({"every camera of the DVR's group playing in a window",
                        [this] {
                            CGroupModel* groups = Groups();
                            const QModelIndex group = GroupRow(groups, kDvr);
                            const int cameras = groups->rowCount(group);
                            m_playing.clear();
                            for (CPreviewPlayWnd* wnd : MainViewPage()->GetAllPlayWnd())
                            {
                                if (wnd->isVisible() && wnd->IsPreviewing() && !wnd->GetHStream().IsEmpty() &&
                                    wnd->PreviewSurface()->CurrentPicture() != nullptr)
                                {
                                    m_playing.push_back(wnd);
                                }
                            }
                            return cameras >= 4 && int(m_playing.size()) == cameras;
                        },
                        [this] {
                            m_firstGrabs.assign(m_playing.size(), QImage());
                            m_moving.assign(m_playing.size(), false);
                            m_openGL = m_playing.front()->PreviewSurface()->IsOpenGL() ? 1 : 0;
                        },
                        "3-main-view", {}, {}});

    // 4. Moving pictures; then 5. the alarm.
    m_phases.push_back({"moving pictures in each of those windows", [this] { return MovingPictures(); },
                        [this] {
                            const CHandle<CDevice> dvr = Dvr();
                            const CHandle<CChannel> first = dvr->GetChannelByChanNo(1);
                            m_alarmDetail = kDvr + QLatin1Char(' ') + QString::fromStdString(first->GetName());
                            const QString command = QStringLiteral("alarm %1 motion 1").arg(kDvr);
                            QProcess ctl;
                            ctl.start(QString::fromStdString(KestrelTest::StagedDir() + "/kestrel-devsim"),
                                      {QStringLiteral("ctl"), QStringLiteral("127.0.0.1:%1").arg(m_emulator.ControlPort()),
                                       QStringLiteral("alarm"), kDvr, QStringLiteral("motion"), QStringLiteral("1")});
                            if (!ctl.waitForFinished(15000) || ctl.exitCode() != 0)
                            {
                                Fail(QStringLiteral("kestrel-devsim ctl %1 failed: %2")
                                         .arg(command, QString::fromUtf8(ctl.readAllStandardError() + ctl.readAllStandardOutput())));
                            }
                        },
                        "4-moving-pictures", {}, {}});
    m_phases.push_back({"the alarm's row in the alarm panel", [this] { return AlarmListed(); },
                        [] {
                            for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
                            {
                                if (title->IsMainTitle())
                                {
                                    PostClick(title->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")));
                                }
                            }
                        },
                        "5-alarm-listed", {}, {}});

    // 6. The quit question.
    m_phases.push_back({"the quit question",
                        [] {
                            auto* dialog = ActiveModal<CBaseDialog>();
                            return dialog != nullptr && TextsOf(dialog).contains(QLatin1String("Are you sure you want to exit?"));
                        },
                        [] { QTest::mouseClick(ActiveModal<CBaseDialog>()->GetConfirmBtn(), Qt::LeftButton); },
                        "6-quit-question", {"CBaseDialog"}, {}});
}

void CFirstRunWalk::Start()
{
    if (m_phases.empty())
    {
        return;
    }
    CWarningDlg::SetAnswerProvider([this](const QString& title, const QString& text, bool question) {
        Fail(QStringLiteral("unexpected %1 \"%2\": \"%3\"").arg(question ? "question" : "message box", title, text));
        return 0;
    });
    m_timer = new QTimer(qApp);
    m_timer->setInterval(kTickMs);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { Tick(); });
    m_clock.start();
    m_timer->start();
}

void CFirstRunWalk::Fail(const QString& text)
{
    const QString where = m_next < int(m_phases.size()) ? m_phases[m_next].what : QStringLiteral("the end");
    m_failures << QStringLiteral("%1 (waiting for %2)").arg(text, where);
    Shoot(QStringLiteral("failed-%1").arg(m_next));
    if (m_timer != nullptr)
    {
        m_timer->stop();
    }
    // Every loop ends, the modal ones too; the client shuts down.
    QCoreApplication::exit(1);
}

void CFirstRunWalk::Watch()
{
    const Phase& phase = m_phases[m_next];
    // Notices at the screen's corner.
    CInformationDlg* notice = CInformationDlg::Current();
    const QString shown = notice != nullptr && notice->isVisible() ? notice->ShownText().trimmed() : QString();
    if (shown != m_lastNotice)
    {
        m_lastNotice = shown;
        if (!shown.isEmpty())
        {
            m_noticesSeen << shown;
            if (!phase.notices.contains(shown) && !(m_next + 1 < int(m_phases.size()) &&
                                                    m_phases[m_next + 1].notices.contains(shown)))
            {
                Fail(QStringLiteral("unexpected notice \"%1\"").arg(shown));
                return;
            }
        }
    }
    // Modal windows: the guide runs from the first start until it is finished.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible())
    {
        const QString name = QString::fromLatin1(modal->metaObject()->className());
        const bool allowed = name == QLatin1String("CGuideDialog") || phase.modals.contains(name) ||
                             (m_next > 0 && m_phases[m_next - 1].modals.contains(name));
        if (!allowed)
        {
            Fail(QStringLiteral("unexpected window %1").arg(TextsOf(modal)));
        }
    }
}

void CFirstRunWalk::Tick()
{
    if (m_next >= int(m_phases.size()))
    {
        m_timer->stop();
        return;
    }
    Watch();
    if (!m_failures.isEmpty())
    {
        return;
    }
    Phase& phase = m_phases[m_next];
    if (!phase.ready())
    {
        if (m_clock.elapsed() > kStepTimeoutMs)
        {
            Fail(QStringLiteral("timed out after %1 s").arg(kStepTimeoutMs / 1000));
        }
        return;
    }
    if (!phase.shot.isEmpty())
    {
        Shoot(phase.shot);
    }
    ++m_next;
    m_clock.restart();
    phase.act();
}

void CFirstRunWalk::Shoot(const QString& name)
{
    // What the user sees: the main window, then every other visible window over it at its place.
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->isVisible() && widget->width() > 0 && widget->height() > 0)
        {
            widget == MainWindow() ? windows.prepend(widget) : windows.append(widget);
        }
    }
    QRect area;
    for (QWidget* widget : windows)
    {
        area = area.united(widget->geometry());
    }
    QImage shot(area.isEmpty() ? QSize(1, 1) : area.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    {
        QPainter painter(&shot);
        for (QWidget* widget : windows)
        {
            painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
        }
    }
    const QString path = QDir(m_shots).filePath(name + QStringLiteral(".png"));
    if (!shot.save(path))
    {
        m_failures << QStringLiteral("cannot save the screenshot %1").arg(path);
        return;
    }
    m_taken << path;
}

bool CFirstRunWalk::MovingPictures()
{
    bool all = true;
    for (size_t i = 0; i < m_playing.size(); ++i)
    {
        if (m_moving[i])
        {
            continue;
        }
        if (m_playing[i].isNull())
        {
            Fail(QStringLiteral("a playing window went away"));
            return false;
        }
        const QImage grab = m_playing[i]->PreviewSurface()->grab().toImage();
        if (m_firstGrabs[i].isNull())
        {
            m_firstGrabs[i] = grab;
        }
        else
        {
            m_moving[i] = grab != m_firstGrabs[i];
        }
        all = all && m_moving[i];
    }
    return all;
}

bool CFirstRunWalk::AlarmListed()
{
    auto* panel = MainWindow()->findChild<CAlarmEvent*>();
    const QAbstractItemModel* rows = panel != nullptr ? panel->Form().pAlarmView->model() : nullptr;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
    {
        if (rows->index(row, CAlarmModel::COL_DETAIL).data().toString() == m_alarmDetail &&
            rows->index(row, CAlarmModel::COL_CONTENT).data().toString() == QLatin1String("Motion Detection Alarm Start"))
        {
            return true;
        }
    }
    return false;
}

void CFirstRunWalk::Reached(const QString& point)
{
    if (point == QLatin1String("MainWindowShown"))
    {
        return;
    }
    if (point == QLatin1String("StopAll") || !m_shutDown.isEmpty())
    {
        m_shutDown << point;
    }
    if (point == QLatin1String("LoginControllerDeleted"))
    {
        m_windowsLeft = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            m_windowsLeft += widget->isVisible() ? 1 : 0;
        }
    }
}
}  // namespace

TEST(FirstRun, NewUserRegistersAddsTheDvrWatchesItLiveAndSeesItsAlarm)
{
    const QString shots = QStringLiteral(KESTREL_E2E_SHOTS_DIR);
    QDir(shots).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(shots));

    // The program folder as a new user gets it: the shipped files, no database, no settings.
    const std::string folder = KestrelTest::ProgramDir() + "/client";
    std::string error;
    ASSERT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    setenv("KESTREL_PROGRAM_DIR", folder.c_str(), 1);

    const std::string devices = QuietEphemeralDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    KestrelBench::CEmulatorProcess emulator;
    ASSERT_TRUE(emulator.Start(KestrelTest::ProgramDir(), devices, 0))
        << "the emulator did not come up; see " << KestrelTest::ProgramDir() << "/devsim.log";
    ASSERT_NE(emulator.ControlPort(), 0);

    CFirstRunWalk walk(emulator, shots);
    walk.Build();
    ASSERT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    KestrelAppTesting::SetHook([&walk](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("AfterDataBase"))
        {
            walk.Start();
        }
        walk.Reached(point);
    });
    const int status = RunClient();
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    CWarningDlg::SetAnswerProvider(CWarningDlg::AnswerProvider());

    EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    EXPECT_EQ(walk.Finished(), walk.Phases()) << "the walk stopped early";
    EXPECT_EQ(status, 0);
    const QStringList order = {"StopAll",          "MainWindowDeleted", "LoginControllerDeleted", "DisableTarget",
                               "StopLogService",   "UserLogout",        "UnregisterListener",     "ModelsCleared",
                               "RestoreCleared",   "ConfigCleared",     "PagesCleared",           "SerialKBClosed",
                               "CloseSplash",      "UninitModule"};
    EXPECT_EQ(walk.ShutDown(), order);
    EXPECT_EQ(walk.WindowsLeft(), 0);
    // The drawing path the client takes here: OpenGL only on a hardware renderer (Xvfb has none).
    const QString renderer = CVideoSurface::OpenGLRenderer();
    EXPECT_EQ(walk.OpenGL(), CVideoSurface::IsSoftwareRenderer(renderer) || renderer.isEmpty() ? 0 : 1)
        << "renderer: " << renderer.toStdString();
    EXPECT_EQ(walk.Shots().size(), 6) << walk.Shots().join("\n").toStdString();
    std::printf("First-run screenshots: %s\n", shots.toLocal8Bit().constData());
    for (const QString& shot : walk.Shots())
    {
        std::printf("  %s\n", QFileInfo(shot).fileName().toLocal8Bit().constData());
    }
    emulator.Stop();
}
