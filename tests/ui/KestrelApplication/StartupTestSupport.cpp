/*
 * Prepares a program folder for a run of the client and plays the user's part while it runs.
 * Staging the folder comes first, since choosing a language rewrites the setup file that staging
 * put there. The start-up blocks in modal dialogs with event loops of their own, so a test hands a
 * step to the poller beforehand; the step finds the modal dialog from inside that loop and sends
 * it key and mouse events. Message boxes are answered through a provider that belongs to the whole
 * process. Further starts run as child processes of the same executable and get their settings
 * from environment variables.
 */
#include "StartupTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BaseDialog.h"
#include "TestSupport.h"
#include "UserLoginDialog.h"
#include "WarningDlg.h"

namespace KestrelAppTest {
// Stops at the first entry that is absent or cannot be copied and names it in error; entries
// copied before it stay in the folder. error must not be null, as it is written without a check.
bool StageProgramFolder(const std::string& folder, std::string* error)
{
    namespace fs = std::filesystem;
    const fs::path staged = KestrelTest::StagedDir();
    const char* const entries[] = {"Setup.xml",
                                   "Open Source Software Licenses",
                                   "WidgetLayout",
                                   "maintain",
                                   "ResourceSys.db",
                                   "RevUziApp",
                                   "ChannelPicture/example_pic.png",
                                   "default.ini",
                                   "EMapPicture/floor_plan.png"};
    std::error_code failure;
    fs::create_directories(folder, failure);
    for (const char* entry : entries)
    {
        const fs::path source = staged / entry;
        if (!fs::exists(source))
        {
            *error = "the build did not stage " + source.string();
            return false;
        }
        // The copy does not create missing parents: for "EMapPicture/floor_plan.png" the folder
        // EMapPicture has to exist first. A failure here shows at the copy, whose result is the
        // one tested.
        fs::create_directories((fs::path(folder) / entry).parent_path(), failure);
        // Directories such as WidgetLayout are copied with their contents. Existing files are
        // overwritten, so a folder can be staged again; files that are not in the list stay.
        fs::copy(source, fs::path(folder) / entry, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 failure);
        if (failure)
        {
            *error = "cannot copy " + source.string() + ": " + failure.message();
            return false;
        }
    }
    return true;
}

QString StagedTranslationsDir()
{
    return QDir::cleanPath(QString::fromStdString(KestrelTest::StagedDir()) +
                           QStringLiteral("/../Resources/translations"));
}

// Needs a folder that already holds Setup.xml. The catalogues land beside the folder, not in it:
// for "/tmp/run/app" they go to "/tmp/run/Resources/translations".
bool ChooseLanguage(const std::string& folder, int translator, std::string* error)
{
    namespace fs = std::filesystem;
    const fs::path catalogues = fs::path(folder) / ".." / "Resources" / "translations";
    std::error_code failure;
    fs::create_directories(catalogues, failure);
    fs::copy(StagedTranslationsDir().toStdString(), catalogues,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, failure);
    if (failure)
    {
        *error = "cannot copy the staged catalogues: " + failure.message();
        return false;
    }
    QFile setup(QString::fromStdString(folder + "/Setup.xml"));
    if (!setup.open(QIODevice::ReadOnly))
    {
        *error = "cannot read " + setup.fileName().toStdString();
        return false;
    }
    QString xml = QString::fromUtf8(setup.readAll());
    setup.close();
    // Matches an empty or negative number too, so any earlier choice can be replaced. The elements
    // must follow each other without spaces, or the setting counts as missing.
    static const QRegularExpression setting(QStringLiteral("<Translator><Value>-?\\d*</Value></Translator>"));
    if (!xml.contains(setting))
    {
        *error = "Setup.xml holds no Translator";
        return false;
    }
    xml.replace(setting, QStringLiteral("<Translator><Value>%1</Value></Translator>").arg(translator));
    // Truncating matters when the new number is shorter than the old one: going from 10 to 2 would
    // otherwise leave a stray character at the end.
    if (!setup.open(QIODevice::WriteOnly | QIODevice::Truncate) || setup.write(xml.toUtf8()) < 0)
    {
        *error = "cannot write " + setup.fileName().toStdString();
        return false;
    }
    return true;
}

CBoxRecorder::CBoxRecorder(int answer)
{
    // The provider keeps a pointer to this recorder and replaces the one set before, so one
    // recorder at a time can be in use. A message box gets 1 whatever the answer is.
    CWarningDlg::SetAnswerProvider([this, answer](const QString&, const QString& text, bool question) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
        return question ? answer : 1;
    });
}

CBoxRecorder::~CBoxRecorder()
{
    // Without this the dialog class would go on calling into a destroyed recorder.
    CWarningDlg::SetAnswerProvider(CWarningDlg::AnswerProvider());
}

std::vector<QString> CBoxRecorder::Texts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_texts;
}

int CBoxRecorder::Count(const QString& part) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const QString& text : m_texts)
    {
        // Counts texts, not occurrences: a text that holds the part twice adds one.
        count += text.contains(part) ? 1 : 0;
    }
    return count;
}

CUserLoginDialog* FindLoginDialog()
{
    // The cast gives null for no modal widget as well as for one of another class. A dialog that
    // is not visible yet counts as absent, so a poller tries again.
    auto* dialog = qobject_cast<CUserLoginDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

namespace {
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Key clicks insert at the cursor, so text already in the field would be mixed with the new
    // one.
    edit->clear();
    QTest::keyClicks(edit, text);
}
}  // namespace

void RegisterThroughDialog(CUserLoginDialog* dialog, const QString& name, const QString& password)
{
    const KestrelUiForMac::Ui_UserLoginWidget& form = dialog->Form();
    TypeInto(form.m_pEditUserName, name);
    TypeInto(form.pPassword, password);
    TypeInto(form.pVerPassword, password);
    QTest::mouseClick(form.pLoginBtn, Qt::LeftButton);
}

void LoginThroughDialog(CUserLoginDialog* dialog, const QString& name, const QString& password)
{
    const KestrelUiForMac::Ui_UserLoginWidget& form = dialog->Form();
    // The combo box has to be editable, as lineEdit() is null otherwise.
    TypeInto(form.pUserComboBox->lineEdit(), name);
    TypeInto(form.pPassword, password);
    // Submits with Return from the password field, not with a click on the button.
    QTest::keyClick(form.pPassword, Qt::Key_Return);
}

bool ConfirmModalDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<CBaseDialog*>(modal))
    {
        // A click takes the same path as the user's. Other dialogs have no button known here and
        // are accepted directly.
        QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        return true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
    {
        dialog->accept();
        return true;
    }
    return false;
}

void PollUntil(const std::function<bool()>& step, int timeoutMs, const std::function<void()>& onTimeout)
{
    // Owned by the application object, which must therefore exist; a poll still pending goes away
    // with it.
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, step, timeoutMs, onTimeout] {
        // A step may open a dialog with its own event loop. A running timer would fire in there
        // and enter the step a second time.
        timer->stop();
        if (step())
        {
            timer->deleteLater();
            return;
        }
        // Checked after the step, so a step that succeeds late still counts as done. A step that
        // blocks is not interrupted.
        if (clock->elapsed() > timeoutMs)
        {
            timer->deleteLater();
            onTimeout();
            return;
        }
        timer->start();
    });
    timer->start();
}

CChildRuns::CChildRuns(std::string prefix, std::string suite)
    : m_strPrefix(std::move(prefix)), m_strSuite(std::move(suite))
{
}

QString CChildRuns::Run(const std::string& run, const std::string& folder, uint16_t port, int timeoutMs, int& status,
                        const QProcessEnvironment& extra) const
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromStdString(m_strPrefix + "_RUN"), QString::fromStdString(run));
    environment.insert(QString::fromStdString(m_strPrefix + "_DIR"), QString::fromStdString(folder));
    environment.insert(QString::fromStdString(m_strPrefix + "_PORT"), QString::number(port));
    // Inserted last, so a variable in extra wins over one of the three above with the same name.
    environment.insert(extra);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
        {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromStdString(m_strSuite), QString::fromStdString(run))});
    // Also false when the child could not be started. After the kill, the second wait lets the
    // process end so that its remaining output can be read.
    if (!child.waitForFinished(timeoutMs))
    {
        child.kill();
        child.waitForFinished();
        status = -1;
        return QStringLiteral("the run did not end\n") + QString::fromUtf8(child.readAll());
    }
    // The exit code has a meaning only after a normal exit; a crash becomes -1.
    status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return QString::fromUtf8(child.readAll());
}

bool CChildRuns::SkipUnlessRun(const char* run) const
{
    // An unset variable reads as an empty string, which differs from the run's name, so the test
    // is skipped in an ordinary run.
    if (Value("_RUN") != run)
    {
        return true;
    }
    setenv("KESTREL_PROGRAM_DIR", Folder().c_str(), 1);
    return false;
}

uint16_t CChildRuns::Port() const
{
    // An unset or non-numeric value gives 0.
    return static_cast<uint16_t>(std::atoi(Value("_PORT").c_str()));
}

std::string CChildRuns::Value(const char* suffix) const
{
    const char* value = std::getenv((m_strPrefix + suffix).c_str());
    // Returned as a copy, because a later setenv may invalidate the pointer getenv gave.
    return value != nullptr ? value : "";
}
}  // namespace KestrelAppTest

// Has to stay in the global namespace, where QString lives: GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
