#pragma once
// What the start-up tests share: a program folder made from the staged files, a recorder that
// answers the message and question boxes, the login dialog driven with keystrokes, and a poller
// that runs a step on the GUI thread until it is done (for the nested event loops of the start-up).
//
// Threads: GUI thread.

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <ostream>
#include <mutex>
#include <string>
#include <vector>

class CUserLoginDialog;

namespace KestrelAppTest {
// Copies the shipped files of the staged program folder (setup file, licence, layouts, database
// template, resource database, database tool, sample channel picture) into the folder.
bool StageProgramFolder(const std::string& folder, std::string* error);
// The language number "Translator" in the folder's Setup.xml, and the staged catalogues in the
// resource folder beside it ("../Resources/translations").
bool ChooseLanguage(const std::string& folder, int translator, std::string* error);
// The folder the build stages the catalogues in.
QString StagedTranslationsDir();

// Answers every box instead of the user: message boxes are closed, questions answered with the
// given answer. Records the texts in order.
class CBoxRecorder
{
public:
    explicit CBoxRecorder(int answer = 1);
    ~CBoxRecorder();
    CBoxRecorder(const CBoxRecorder&) = delete;
    CBoxRecorder& operator=(const CBoxRecorder&) = delete;

    std::vector<QString> Texts() const;
    // How many texts hold the part.
    int Count(const QString& part) const;

private:
    mutable std::mutex m_mutex;
    std::vector<QString> m_texts;
};

// The login dialog that runs modally now; null when none does.
CUserLoginDialog* FindLoginDialog();
// Types the super user's name and the password twice and presses Register.
void RegisterThroughDialog(CUserLoginDialog* dialog, const QString& name, const QString& password);
// Types name and password and presses Login.
void LoginThroughDialog(CUserLoginDialog* dialog, const QString& name, const QString& password);
// Presses the confirm button of the dialog that runs modally now; false when none does.
bool ConfirmModalDialog();

// Runs step every 20 ms on the GUI thread until it returns true; after timeoutMs, onTimeout runs
// once instead and the polling stops.
void PollUntil(const std::function<bool()>& step, int timeoutMs, const std::function<void()>& onTimeout);

// Restart tests: each start of the client is one test of this program, run in a child process of
// its own. The parent passes the run's name, the program folder and the emulator's port through
// "<prefix>_RUN", "<prefix>_DIR" and "<prefix>_PORT"; the runs are the tests of `suite`, skipped
// when run on their own.
class CChildRuns
{
public:
    CChildRuns(std::string prefix, std::string suite);

    // Runs `suite.run` and returns its output; status is its exit code, -1 when it crashed or did
    // not end within timeoutMs. `extra` adds variables of the test's own.
    QString Run(const std::string& run, const std::string& folder, uint16_t port, int timeoutMs, int& status,
                const QProcessEnvironment& extra = QProcessEnvironment()) const;
    // True unless this process is the child for `run`; in the child, the program folder is set.
    bool SkipUnlessRun(const char* run) const;
    std::string Folder() const { return Value("_DIR"); }
    uint16_t Port() const;
    // The variable "<prefix><suffix>", empty when not set.
    std::string Value(const char* suffix) const;

private:
    std::string m_strPrefix;
    std::string m_strSuite;
};
}  // namespace KestrelAppTest

// Readable QString values in test failures.
void PrintTo(const QString& text, std::ostream* out);
