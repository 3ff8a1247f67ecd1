#pragma once
// What the start-up tests share: a program folder made from the staged files, a recorder that
// answers the message and question boxes, the login dialog driven with keystrokes, and a poller
// that runs a step on the GUI thread until it is done (for the nested event loops of the start-up).
//
// Threads: GUI thread.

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
}  // namespace KestrelAppTest

// Readable QString values in test failures.
void PrintTo(const QString& text, std::ostream* out);
