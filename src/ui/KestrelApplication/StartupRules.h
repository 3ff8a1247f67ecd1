#pragma once
// The decisions of the start-up that need no widget: the desktop size test, the fatal-error
// texts, the damaged-database test, the log level, the splash percentages, the open-file limit and
// the text of "Exception.log".
//
// Threads: any; nothing here keeps state.

#include <QList>
#include <QRect>
#include <QString>

#include <ctime>
#include <string>

#include <sys/resource.h>

namespace Kestrel {
class CError;
}
class ClientConfig;

namespace KestrelStartup {
// Process exit statuses of the client.
enum ExitStatus : int
{
    EXIT_NORMAL = 0,
    // The user refused a small desktop, the database step failed, nobody logged in, or a fatal
    // error or a failed core start ended the start-up.
    EXIT_START_STOPPED = -1,
    EXIT_NO_SIGPIPE = 1,
    // A core error or an allocation failure escaped to the top, or a fatal error closed the client.
    EXIT_FATAL_ERROR = 2,
};

// Some screen reaches 1024 pixels across and some screen, possibly another, 768 down (edges in
// desktop coordinates). False without screens.
bool IsDesktopLargeEnough(const QList<QRect>& screens);

// SQLite's primary result code: the low 8 bits of an extended code (267, 523 and 779 are 11).
int SQLitePrimaryCode(int code);
// A database error whose primary code is SQLITE_CORRUPT.
bool IsDamagedDatabase(const Kestrel::CError& error);

// The message the error sink shows for a fatal error, translated.
QString FatalErrorText(const Kestrel::CError& error);

// The "LogLevel" setting as a decimal number; 0 when it is missing or not a number.
int LogLevelOf(const ClientConfig* setting);

// The percentage shown before page index of count is built: 100 * (index + 1) / count.
int SplashPercent(int index, int count);

// The soft open-file limit to set: raised to min(2048, hard), never lowered.
rlim_t RaisedOpenFileLimit(rlim_t soft, rlim_t hard);
// Applies it to this process; false when the limits cannot be read or set.
bool RaiseOpenFileLimit();

// The two lines of "Exception.log": the local time, one blank and what (for example
// "CError: " and the error's text), then the work-state text.
std::string ExceptionLogText(std::time_t when, const std::string& what, const std::string& workState);
// Rewrites "Exception.log" in the folder (made when missing); false when it cannot be written.
bool WriteExceptionLog(const std::string& folder, const std::string& what, const std::string& workState);
}  // namespace KestrelStartup
