/*
 * Drives the real client through a list of steps while it runs against a device emulator.
 * CWalkClient::Prepare() stages the folders and starts the emulator; Run() then enters the
 * client's main function, and a hook starts the walk from inside it. A timer polls the current
 * step: Watch() rejects unexpected notices and modal windows, ready() is awaited, texts and
 * screenshot are taken, and act() leads to the next step. The first failure ends the client's
 * event loops. The free functions find and operate widgets for the steps.
 */
#include "WalkDriver.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>

#include "AddDvrDialog.h"
#include "BaseDialog.h"
#include "ControlPanelFrame.h"
#include "DeviceManage.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "PreviewPlayWnd.h"
#include "VideoSurface.h"
#include "StartupTestSupport.h"
#include "TestSupport.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace KestrelE2E {
namespace {
// The polling interval; a condition is therefore noticed up to about this much later than it comes
// true.
const int kTickMs = 25;
// Under a window manager a step with a screenshot stays ready this many ticks before its check and
// shot: the fitting queued by the step's change, the layouts it moves and the paints reach the X
// server first.
const int kScreenSettleTicks = 4;

bool ScreenShots()
{
    return qEnvironmentVariableIntValue("KESTREL_E2E_SCREEN_SHOTS") == 1;
}
}  // namespace

// Looks up one device in the emulator's text listing. When no line fits, it returns false and
// leaves the device untouched.
bool FindListed(const QString& listing, const QString& name, ListedDevice& device)
{
    // The name is escaped and must be followed by a blank, so "Cam" does not match a line for
    // "Cam2". The four groups are address, port, user and password; the last two are read as runs
    // without blanks. The multiline option lets the anchors work on single lines.
    const QRegularExpression line(
        QStringLiteral("^\\s*%1\\s.*\\s(127\\.0\\.0\\.1):(\\d+)\\s.*login (\\S+) / (\\S+)\\s*$")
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

// Builds the emulator configuration from the demo file, with zeros for its ports and without the
// entries removed below. An empty string means failure, with the reason in error.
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
        // Set even when the section is missing from the file, because a missing section reads as
        // an empty object.
        object.insert(QStringLiteral("port"), 0);
        root.insert(QLatin1String(part), object);
    }
    QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i)
    {
        QJsonObject device = devices[i].toObject();
        for (const char* key : {"port", "rtspPort", "privatePort"})
        {
            // Only ports the device already has are set to zero, so a device without one of these
            // keys does not gain it.
            if (device.contains(QLatin1String(key)))
            {
                device.insert(QLatin1String(key), 0);
            }
        }
        device.remove(QStringLiteral("randomAlarmMs"));
        device.remove(QStringLiteral("script"));
        for (const char* part : {"mainStream", "subStream"})
        {
            QJsonObject stream = device.value(QLatin1String(part)).toObject();
            // A stream the device does not have stays absent instead of being added as an empty
            // object.
            if (!stream.isEmpty())
            {
                stream.remove(QStringLiteral("kbps"));
                stream.remove(QStringLiteral("file"));
                device.insert(QLatin1String(part), stream);
            }
        }
        // The JSON getters return copies, so a changed device must be written back into the array,
        // and the array into the root below.
        devices[i] = device;
    }
    root.insert(QStringLiteral("devices"), devices);
    return QJsonDocument(root).toJson().toStdString();
}

// Applies the settings to the devices of that name after the demo has been stripped, so a caller
// can bring back an entry such as "randomAlarmMs". A setting replaces the whole value under its
// key; nested objects are not merged. With no such name, the configuration comes back without
// these settings.
std::string QuietDemoWith(const QString& deviceName, const QJsonObject& settings, std::string* error)
{
    const std::string quiet = QuietEphemeralDemo(error);
    if (quiet.empty())
    {
        return quiet;
    }
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(quiet)).object();
    QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i)
    {
        QJsonObject device = devices[i].toObject();
        if (device.value(QStringLiteral("name")).toString() == deviceName)
        {
            for (auto it = settings.begin(); it != settings.end(); ++it)
            {
                device.insert(it.key(), it.value());
            }
            devices[i] = device;
        }
    }
    root.insert(QStringLiteral("devices"), devices);
    return QJsonDocument(root).toJson().toStdString();
}

// ---- the client and the emulator

CWalkClient::CWalkClient(const QString& name) : m_shots(QDir(QStringLiteral(KESTREL_E2E_SHOTS_ROOT)).filePath(name)) {}

CWalkClient::~CWalkClient()
{
    m_emulator.Stop();
}

// Must succeed before Run(). It clears the previous screenshots, stages the program folder,
// publishes it through the environment and starts the emulator, stopping at the first step that
// fails.
bool CWalkClient::Prepare(std::string* error, const std::string& devices)
{
    QDir(m_shots).removeRecursively();
    if (!QDir().mkpath(m_shots))
    {
        *error = "cannot make the screenshot folder " + m_shots.toStdString();
        return false;
    }
    const std::string folder = KestrelTest::ProgramDir() + "/client";
    if (!KestrelAppTest::StageProgramFolder(folder, error))
    {
        return false;
    }
    // Set ahead of Run(), so that the client finds it from its first line on; the final 1 replaces
    // a value that is already there.
    setenv("KESTREL_PROGRAM_DIR", folder.c_str(), 1);

    const std::string config = devices.empty() ? QuietEphemeralDemo(error) : devices;
    if (config.empty())
    {
        return false;
    }
    // A control port of 0 counts as a failed start, since Ctl() needs the port to reach the
    // emulator.
    if (!m_emulator.Start(KestrelTest::ProgramDir(), config, 0) || m_emulator.ControlPort() == 0)
    {
        *error = "the emulator did not come up; see " + KestrelTest::ProgramDir() + "/devsim.log";
        return false;
    }
    return true;
}

// Blocks until the client has ended and returns its exit status. The walk runs inside this call,
// from the timer that Start() creates, and must outlive it.
int CWalkClient::Run(CWalk& walk)
{
    KestrelAppTesting::SetHook([&walk](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        // The walk starts at this point of the client's startup. The point is then recorded like
        // the others.
        if (point == QLatin1String("AfterDataBase"))
        {
            walk.Start();
        }
        walk.Reached(point);
    });
    // The argument has to be a writable array that stays valid while the application object
    // exists, hence static; the list ends with a null pointer as for main().
    static char name[] = "Kestrel";
    char* argv[] = {name, nullptr};
    const int status = KestrelMain(1, argv);
    // The hook and the answer provider refer to the walk, so both are cleared before the caller
    // can destroy it.
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    CWarningDlg::SetAnswerProvider(CWarningDlg::AnswerProvider());
    return status;
}

bool CWalkClient::Ctl(const QStringList& args, QString* error) const
{
    QString reply;
    return CtlReply(m_emulator.ControlPort(), args, &reply, error);
}

// ---- the walk

CWalk::CWalk(const QString& shots, int stepTimeoutMs) : m_shots(shots), m_stepTimeoutMs(stepTimeoutMs) {}

CWalk::~CWalk() = default;

void CWalk::Add(Step step)
{
    m_steps.push_back(std::move(step));
}

void CWalk::AllowModalThroughout(const QString& className)
{
    m_alwaysAllowed << className;
}

// Does nothing without steps or when the timer exists already, so a second call cannot start a
// second timer.
void CWalk::Start()
{
    if (m_steps.empty() || m_timer != nullptr)
    {
        return;
    }
    // A message box counts as a failure whatever it asks. The 0 is handed back as its answer.
    CWarningDlg::SetAnswerProvider([this](const QString& title, const QString& text, bool question) {
        Fail(QStringLiteral("unexpected %1 \"%2\": \"%3\"").arg(question ? "question" : "message box", title, text));
        return 0;
    });
    // Ends with the application object.
    m_timer = new QTimer(qApp);
    m_timer->setInterval(kTickMs);
    // The timer is also the context object of the connection, so the callback ends with it.
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { Tick(); });
    // The first step's time limit runs from here.
    m_clock.start();
    m_timer->start();
}

// Records the failure with the step being waited for, such as "timed out after 20 s (waiting for
// the camera still)", takes a last screenshot and ends the client. Past the last step there is no
// entry to name, so "the end" is used.
void CWalk::Fail(const QString& text)
{
    const QString where = m_next < int(m_steps.size()) ? m_steps[m_next].what : QStringLiteral("the end");
    m_failures << QStringLiteral("%1 (waiting for %2)").arg(text, where);
    // Taken before the loops are told to exit, while the windows still stand as they were at the
    // failure.
    Shoot(QStringLiteral("failed-%1").arg(m_next));
    if (m_timer != nullptr)
    {
        m_timer->stop();
    }
    // Every loop ends, the modal ones too; the client shuts down.
    QCoreApplication::exit(1);
}

namespace {
// An entry matches the text whole; a '*' in it stands for any text. Under a catalogue the entry is
// matched in each form it shows as.
bool NoticeExpected(const QStringList& expected, const QString& shown,
                    const std::function<QStringList(const QString&)>& shownAs)
{
    for (const QString& english : expected)
    {
        for (const QString& entry : shownAs ? shownAs(english) : QStringList{english})
        {
            if (!entry.contains(QLatin1Char('*')))
            {
                if (entry == shown)
                {
                    return true;
                }
                continue;
            }
            // "Saved*.jpg" splits into "Saved" and ".jpg", which are escaped and joined as
            // "Saved.*\.jpg". Escaping keeps the dot literal, and the anchored pattern has to
            // cover the whole notice, line breaks included.
            QStringList parts = entry.split(QLatin1Char('*'));
            for (QString& part : parts)
            {
                part = QRegularExpression::escape(part);
            }
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
                                             QRegularExpression::DotMatchesEverythingOption);
            if (pattern.match(shown).hasMatch())
            {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

// From here on, the notices listed in steps stay in English but are matched in marked form:
// "Import succeed!" is looked for as "[~Import succeed!~]".
void CWalk::ExpectPseudoTranslated()
{
    m_shownAs = [](const QString& english) { return QStringList{QStringLiteral("[~%1~]").arg(english)}; };
}

// Asks about the whole walk so far, so a notice that has already vanished still counts.
bool CWalk::Saw(const QString& notice) const
{
    for (const QString& seen : m_noticesSeen)
    {
        if (NoticeExpected({notice}, seen, m_shownAs))
        {
            return true;
        }
    }
    return false;
}

// Runs on each tick ahead of the step's own condition, so that an unexpected notice or window
// fails the walk at once instead of as a later timeout.
void CWalk::Watch()
{
    const Step& step = m_steps[m_next];
    // Notices at the screen's corner.
    CInformationDlg* notice = CInformationDlg::Current();
    // A notice that is gone or hidden reads as empty. That resets m_lastNotice, so the same text
    // shown again later is recorded as a new notice.
    const QString shown = notice != nullptr && notice->isVisible() ? notice->ShownText().trimmed() : QString();
    if (shown != m_lastNotice)
    {
        m_lastNotice = shown;
        if (!shown.isEmpty())
        {
            m_noticesSeen << shown;
            // The next step's notices are accepted as well, since one may come up before the
            // current step's condition has been polled as true.
            if (!NoticeExpected(step.notices, shown, m_shownAs) &&
                !(m_next + 1 < int(m_steps.size()) && NoticeExpected(m_steps[m_next + 1].notices, shown, m_shownAs)))
            {
                Fail(QStringLiteral("unexpected notice \"%1\"").arg(shown));
                return;
            }
        }
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible())
    {
        const QString name = QString::fromLatin1(modal->metaObject()->className());
        // The previous step's windows stay allowed, because a dialog its action is closing may
        // still be up on the first ticks of this step.
        const bool allowed = m_alwaysAllowed.contains(name) || step.modals.contains(name) ||
                             (m_next > 0 && m_steps[m_next - 1].modals.contains(name));
        if (!allowed)
        {
            Fail(QStringLiteral("unexpected window %1").arg(TextsOf(modal)));
        }
    }
}

// One poll of the walk: check for surprises, wait for the step, let the screen settle, record it,
// then act. At most one step is finished per tick.
void CWalk::Tick()
{
    // After the last step just the polling stops; the client runs on until something else ends it.
    if (m_next >= int(m_steps.size()))
    {
        m_timer->stop();
        return;
    }
    Watch();
    // Watch() reports through m_failures, so this keeps a step from acting after it has failed the
    // walk.
    if (!m_failures.isEmpty())
    {
        return;
    }
    Step& step = m_steps[m_next];
    if (!step.ready())
    {
        // Readiness has to be unbroken while the screen settles; one tick that is not ready starts
        // the count again.
        m_readyTicks = 0;
        // The time is measured from just before the previous step's action, and is looked at only
        // while the step is not ready.
        if (m_clock.elapsed() > m_stepTimeoutMs)
        {
            Fail(QStringLiteral("timed out after %1 s").arg(m_stepTimeoutMs / 1000));
        }
        return;
    }
    // With a limit of 4, the first three ready ticks return here and the fourth goes on, about 75
    // ms after the first. Steps without a screenshot do not wait.
    if (!step.shot.isEmpty() && ScreenShots() && ++m_readyTicks < kScreenSettleTicks)
    {
        return;
    }
    m_readyTicks = 0;
    if (m_look)
    {
        m_look(step);
    }
    if (!step.shot.isEmpty())
    {
        // Texts and screenshot come before act(), which changes what is on the screen.
        LookForCutTexts(step);
        Shoot(step.shot);
    }
    // Moved on before act(), which may run event loops of its own: a failure reported from inside
    // it then names the step being waited for, and the time the action takes counts towards that
    // step.
    ++m_next;
    m_clock.restart();
    step.act();
}

// Turns on the search for cut texts. Both lists suppress findings, but only the entries in own are
// tracked, so that StaleCutExceptions() can name those that no longer match.
void CWalk::CheckCutTexts(QList<KestrelUiTest::CCutTextException> exceptions,
                          QList<KestrelUiTest::CCutTextException> own)
{
    m_checkCutTexts = true;
    // As the screen check: a check box keeps the style sheet's height, its taller line centred.
    m_cutExceptions = std::move(exceptions) + own + KestrelUiTest::StyleSheetHeights();
    m_ownCutMatched = QList<bool>(own.size(), false);
    // Moved last, because the lines above still read the list and its size.
    m_ownCutExceptions = std::move(own);
}

// Lists the walk's own exceptions that matched nothing in the windows searched so far, so it tells
// most after the walk has ended.
QStringList CWalk::StaleCutExceptions() const
{
    QStringList stale;
    for (int i = 0; i < m_ownCutExceptions.size(); ++i)
    {
        if (!m_ownCutMatched.at(i))
        {
            // The fields may be null, and those are printed as empty text.
            const KestrelUiTest::CCutTextException& exception = m_ownCutExceptions.at(i);
            stale << QStringLiteral("%1 / %2 (%3)")
                         .arg(QString::fromUtf8(exception.where ? exception.where : ""),
                              QString::fromUtf8(exception.text ? exception.text : ""),
                              QString::fromUtf8(exception.reason ? exception.reason : ""));
        }
    }
    return stale;
}

void CWalk::LookForCutTexts(const Step& step)
{
    if (!m_checkCutTexts)
    {
        return;
    }
    // Laid out and fitted as the next paint shows them (a fit may ask for another round); only the
    // layouts' events run here, not the walk's timer.
    for (int round = 0; round < 3; ++round)
    {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        // The toolkit's file dialog lays out its own texts.
        if (!window->isVisible() || window->width() <= 0 || window->height() <= 0 ||
            qobject_cast<QFileDialog*>(window) != nullptr)
        {
            continue;
        }
        // Findings are taken unfiltered first, so that an own exception counts as matched even if
        // another exception covers the same text.
        const QList<KestrelUiTest::CCutText> findings = KestrelUiTest::FindCutTexts(window);
        for (int i = 0; i < m_ownCutExceptions.size(); ++i)
        {
            // An exception has matched when leaving out its findings shortens the list, say from 3
            // to 2. Once set, the mark stays for the rest of the walk.
            m_ownCutMatched[i] =
                m_ownCutMatched.at(i) ||
                KestrelUiTest::WithoutExceptions(findings, {m_ownCutExceptions.at(i)}).size() < findings.size();
        }
        for (const KestrelUiTest::CCutText& found : KestrelUiTest::WithoutExceptions(findings, m_cutExceptions))
        {
            const QString line = QStringLiteral("%1: %2").arg(step.what, found.Describe());
            const QString seen = found.Describe();
            bool known = false;
            for (const QString& noted : m_cutTexts)
            {
                // Compared without the step's name: the same cut text seen in steps 2 and 5 is
                // listed once, under step 2.
                known = known || noted.endsWith(QStringLiteral(": ") + seen);
            }
            if (!known)
            {
                m_cutTexts << line;
            }
        }
    }
}

// Saves a picture under the name in the walk's folder and notes its path in m_taken. A file that
// cannot be saved is added to the failures.
void CWalk::Shoot(const QString& name)
{
    const QString path = QDir(m_shots).filePath(name + QStringLiteral(".png"));
    // Under a window manager (KESTREL_E2E_SCREEN_SHOTS=1) the shot is the screen as the X server
    // shows it: the stacking order and the frames the window manager gives.
    if (ScreenShots() && QGuiApplication::primaryScreen() != nullptr)
    {
        // Painted now and sent to the X server ahead of the grab on the same connection.
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->isVisible())
            {
                widget->repaint();
            }
        }
        // Window id 0 stands for the whole screen.
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        {
            m_failures << QStringLiteral("cannot save the screenshot %1").arg(path);
            return;
        }
        m_taken << path;
        return;
    }
    // What the user sees: the main window, then every other visible window over it at its place.
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->isVisible() && widget->width() > 0 && widget->height() > 0)
        {
            // The list is painted from front to back, so the main window goes first and ends up
            // underneath the others.
            widget == MainWindow() ? windows.prepend(widget) : windows.append(widget);
        }
    }
    QRect area;
    for (QWidget* widget : windows)
    {
        area = area.united(widget->geometry());
    }
    // With no window on show the area is empty, and an image of that size could be neither painted
    // nor saved; one black pixel takes its place.
    QImage shot(area.isEmpty() ? QSize(1, 1) : area.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&shot);
        for (QWidget* widget : windows)
        {
            // Positions are moved to the corner of the common area. With the main window at (100,
            // 50) and a dialog at (80, 60), the area starts at (80, 50) and the main window is
            // drawn at (20, 0).
            painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
        }
    }
    if (!shot.save(path))
    {
        m_failures << QStringLiteral("cannot save the screenshot %1").arg(path);
        return;
    }
    m_taken << path;
}

// Records the shutdown in the order it happens. Points before "StopAll" are ignored; from there on
// they are kept, in the form CleanShutDown() lists them.
void CWalk::Reached(const QString& point)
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
        // Counts the windows still visible at this point of the shutdown.
        m_windowsLeft = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            m_windowsLeft += widget->isVisible() ? 1 : 0;
        }
    }
}

// ---- finding widgets and acting on them

QWidget* MainWindow()
{
    return CViewStoregeManager::Instance()->GetMainWindow();
}

QWidget* Page(int frameType)
{
    return CViewStoregeManager::Instance()->GetViewByType(frameType);
}

// Qt can name a modal widget that is not visible; this returns it only once it is shown.
QWidget* VisibleActiveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

// Describes a widget for failure messages by its class and visible labels, for example:
// CWarningDlg "Title | Text".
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

// Looks at column 0 of the top level and returns the first match. A null model or an unknown name
// gives an invalid index.
QModelIndex RowNamed(const QAbstractItemModel* model, const QString& name)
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

// Clicks from the event loop after the caller has returned. This suits buttons that open a modal
// dialog, whose own loop would otherwise run inside the step's action. The widget is the timer's
// context, so the click is dropped if it is deleted first.
void PostClick(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] { QTest::mouseClick(widget, Qt::LeftButton); });
}

// Goes through mouse and key events as a user would, and removes the old text first so that the
// new text replaces it.
void TypeInto(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void DoubleClickRow(QAbstractItemView* view, const QModelIndex& index)
{
    // Scrolled into view first, since the position is computed from where the row is drawn.
    view->scrollTo(index);
    QWidget* viewport = view->viewport();
    const QPointF at = view->visualRect(index).center();
    const QPointF global = viewport->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    {
        // On a release the button that caused the event is no longer among those held.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

// Needs the add device dialog to be the active modal window. It fills in the form and posts the
// confirming click, so it returns before the dialog has handled it.
void AddDeviceByAddress(const ListedDevice& device, const QString& name, bool importToGroup)
{
    CAddDvrDialog* dialog = ActiveModal<CAddDvrDialog>();
    const auto& form = dialog->Form();
    QTest::mouseClick(form.m_pRadioBtnIP, Qt::LeftButton);
    TypeInto(form.m_pNickNameLEdit, name);
    TypeInto(form.m_pIpLEdit, device.address);
    TypeInto(form.m_pPortLEdit, device.port);
    TypeInto(form.m_pUserNameLEdit, device.user);
    TypeInto(form.m_pPasswordLEdit, device.password);
    // Clicked only when the state differs, as a click toggles the box.
    if (form.m_pImportCheck->isChecked() != importToGroup)
    {
        // On its box: a click beyond the text of a wide check box does not toggle it.
        QStyleOptionButton option;
        option.initFrom(form.m_pImportCheck);
        const QRect box =
            form.m_pImportCheck->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, form.m_pImportCheck);
        QTest::mouseClick(form.m_pImportCheck, Qt::LeftButton, Qt::NoModifier, box.center());
    }
    PostClick(dialog->GetConfirmBtn());
}

// Clicks the entry whose stored frame type matches. Without a panel or such an entry nothing
// happens, and the step waiting for the page would then time out.
void OpenFromControlPanel(int frameType)
{
    auto* panel = MainWindow() != nullptr ? MainWindow()->findChild<CControlPanelFrame*>() : nullptr;
    if (panel == nullptr)
    {
        return;
    }
    // The entries stand in three lists: operation, management and configuration.
    for (QListWidget* list : panel->findChildren<QListWidget*>())
    {
        for (int row = 0; row < list->count(); ++row)
        {
            QListWidgetItem* item = list->item(row);
            if (item->data(Qt::UserRole).toInt() == frameType)
            {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(item).center());
                return;
            }
        }
    }
}

// The emulator has to be running already, because its listing is read now and not when the steps
// run. On failure it returns false before a step has been added.
bool AddFirstStartSteps(CWalk& walk, CWalkClient& client, const QString& name, const QString& user,
                        const QString& password, QString* error)
{
    ListedDevice device;
    if (!FindListed(QString::fromStdString(client.Emulator().Listing()), name, device))
    {
        *error = QStringLiteral("the emulator's listing names no %1 with a login").arg(name);
        return false;
    }
    // Looks the guide up again on each use, so no step holds a pointer to a dialog that may have
    // closed.
    auto guide = [] { return ActiveModal<CGuideDialog>(); };
    walk.Add(
        {"the login dialog at the first start",
         [] { return KestrelAppTest::FindLoginDialog() != nullptr; },
         [user, password] { KestrelAppTest::RegisterThroughDialog(KestrelAppTest::FindLoginDialog(), user, password); },
         QString(),
         {"CUserLoginDialog"},
         {}});
    walk.Add({"the guide over the main window",
              [guide] { return MainWindow() != nullptr && MainWindow()->isVisible() && guide() != nullptr; },
              [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
              "1-registered",
              {},
              {}});
    walk.Add({"the guide's device page",
              [guide] { return guide() != nullptr && guide()->CurrentPage() == CGuideDialog::PAGE_DEVICE; },
              [guide] {
                  // Posted, because the add dialog this button opens is what the next step waits
                  // for.
                  PostClick(qobject_cast<CDeviceManage*>(guide()->Part(CGuideDialog::PAGE_DEVICE))->Form().m_pAddBtn);
              },
              QString(),
              {},
              {}});
    walk.Add({"the add device dialog",
              [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
              [device, name] { AddDeviceByAddress(device, name); },
              QString(),
              {"CAddDvrDialog"},
              {}});
    CWalk* notices = &walk;
    // Waits for the notice as well as the guide: the notice tells that the import is done, and
    // Saw() finds it even if it has closed again.
    walk.Add({"the device's cameras imported",
              [notices, guide] { return guide() != nullptr && notices->Saw(QStringLiteral("Import succeed!")); },
              [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
              QString(),
              {"CAddDvrDialog"},
              {"Import succeed!"}});
    // The remaining pages differ only in their number. Each is awaited with its button enabled, as
    // a click on a disabled button would do nothing. The import notice stays allowed, since it may
    // still come up here.
    for (int page : {int(CGuideDialog::PAGE_GROUP), int(CGuideDialog::PAGE_IMPORT), int(CGuideDialog::PAGE_SUCCESS)})
    {
        walk.Add({QStringLiteral("the guide's page %1").arg(page),
                  [guide, page] {
                      return guide() != nullptr && guide()->CurrentPage() == page &&
                             guide()->GetConfirmBtn()->isEnabled();
                  },
                  [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
                  QString(),
                  {},
                  {"Import succeed!"}});
    }
    return true;
}

// A modal window, such as the guide, must have closed before the panel's entries can be clicked.
bool ControlPanelShown()
{
    QWidget* window = MainWindow();
    auto* panel = window != nullptr ? window->findChild<CControlPanelFrame*>() : nullptr;
    return QApplication::activeModalWidget() == nullptr && panel != nullptr && panel->isVisible();
}

void TriggerTitleMenu(int entry)
{
    for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
    {
        if (title->IsMainTitle())
        {
            title->FindMenuAction(entry)->trigger();
        }
    }
}

// For entries that open a modal window: the caller returns first, and the entry is triggered from
// the event loop.
void PostTitleMenu(int entry)
{
    QTimer::singleShot(0, MainWindow(), [entry] { TriggerTitleMenu(entry); });
}

void QuitThroughTitleBar()
{
    for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
    {
        if (title->IsMainTitle())
        {
            PostClick(title->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")));
        }
    }
}

bool QuitQuestionShown()
{
    auto* dialog = ActiveModal<CBaseDialog>();
    // In English or in the language of the client's catalogue.
    const QString question = QStringLiteral("Are you sure you want to exit?");
    // Without a dialog the text is empty, and the check below returns false before it is used.
    const QString texts = dialog != nullptr ? TextsOf(dialog) : QString();
    return dialog != nullptr &&
           (texts.contains(question) || texts.contains(QCoreApplication::translate("KestrelUiForMac::CQuitClass",
                                                                                   "Are you sure you want to exit?")));
}

// Call it once QuitQuestionShown() is true; the active dialog is used without a further check.
void ConfirmQuit()
{
    QTest::mouseClick(ActiveModal<CBaseDialog>()->GetConfirmBtn(), Qt::LeftButton);
}

// The points expected in m_shutDown after an orderly exit, in this order, starting with the
// "StopAll" that begins the recording.
QStringList CleanShutDown()
{
    return {"StopAll",        "MainWindowDeleted", "LoginControllerDeleted", "DisableTarget",
            "StopLogService", "UserLogout",        "UnregisterListener",     "ModelsCleared",
            "RestoreCleared", "ConfigCleared",     "PagesCleared",           "SerialKBClosed",
            "CloseSplash",    "UninitModule"};
}

// Null when the page does not exist yet or is of another class, so callers test it first.
CMainViewMulit* MainViewPage()
{
    return dynamic_cast<CMainViewMulit*>(Page(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

void AddOpenGroupInMainViewSteps(CWalk& walk, const QString& group)
{
    walk.Add({"the control panel after the guide",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW); },
              QString(),
              {},
              {"Import succeed!"}});
    walk.Add({"the group in the Main View's tree",
              [group] {
                  // The page can be visible before its tree has the group, so the row is awaited
                  // too.
                  return MainViewPage() != nullptr && MainViewPage()->isVisible() &&
                         RowNamed(MainViewPage()->Form().m_pGroupTree->model(), group).isValid();
              },
              [group] {
                  // The row is looked up again here, because an index from the condition would not
                  // be valid after a change in the model.
                  CMainviewGroupView* tree = MainViewPage()->Form().m_pGroupTree;
                  DoubleClickRow(tree, RowNamed(tree->model(), group));
              },
              QString(),
              {},
              {"Import succeed!"}});
}

// The first window that is visible, previewing and already has a picture; null while there is
// none.
CPreviewPlayWnd* LiveWindow()
{
    if (MainViewPage() == nullptr)
    {
        return nullptr;
    }
    for (CPreviewPlayWnd* wnd : MainViewPage()->GetAllPlayWnd())
    {
        if (wnd->isVisible() && wnd->IsPreviewing() && wnd->PreviewSurface()->CurrentPicture())
        {
            return wnd;
        }
    }
    return nullptr;
}

void OpenContextMenu(QWidget* window)
{
    const QPoint at = window->rect().center();
    QTest::mouseMove(window, at);
    // Posted, so that a menu run in its own loop opens after the step's action has returned. The
    // event queue owns the event from here on.
    QCoreApplication::postEvent(window, new QContextMenuEvent(QContextMenuEvent::Mouse, at, window->mapToGlobal(at)));
}

// Stage 2 helpers
void ClickRow(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}
// Stage 14 helpers
bool CtlReply(uint16_t controlPort, const QStringList& args, QString* reply, QString* error)
{
    QProcess ctl;
    ctl.start(QString::fromStdString(KestrelTest::StagedDir() + "/kestrel-devsim"),
              QStringList{QStringLiteral("ctl"), QStringLiteral("127.0.0.1:%1").arg(controlPort)} + args);
    // Waits up to 15 seconds and blocks the calling thread, so the client handles no events
    // meanwhile. A tool that cannot be started, runs too long or returns a nonzero code is
    // reported through error, with its output.
    if (!ctl.waitForFinished(15000) || ctl.exitCode() != 0)
    {
        *error = QStringLiteral("kestrel-devsim ctl %1 failed: %2")
                     .arg(args.join(QLatin1Char(' ')),
                          QString::fromUtf8(ctl.readAllStandardError() + ctl.readAllStandardOutput()));
        return false;
    }
    *reply = QString::fromUtf8(ctl.readAllStandardOutput()).trimmed();
    return true;
}
// End of stage 14 helpers
}  // namespace KestrelE2E

// Stages 5-6 helpers
namespace KestrelE2E {
bool PageFree()
{
    return MainWindow() != nullptr && MainWindow()->isVisible() && QApplication::activeModalWidget() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

// Searches subfolders too and returns sorted paths, as the directory iterator promises no order.
QStringList FilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList found;
    // An empty path would make Qt search the current directory.
    if (folder.isEmpty())
    {
        return found;
    }
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        found << it.next();
    }
    found.sort();
    return found;
}

QStringList NewFiles(const QStringList& before, const QString& folder, const QStringList& patterns)
{
    QStringList added;
    for (const QString& path : FilesIn(folder, patterns))
    {
        // An empty file is left out, so one that has just been created counts only once data has
        // been written to it.
        if (!before.contains(path) && QFileInfo(path).size() > 0)
        {
            added << path;
        }
    }
    return added;
}
}  // namespace KestrelE2E
