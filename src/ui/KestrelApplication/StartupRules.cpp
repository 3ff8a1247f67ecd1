#include "StartupRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "ClientConfigMgr.h"
#include "CoreHelper.h"
#include "Error.h"

namespace KestrelStartup {
bool IsDesktopLargeEnough(const QList<QRect>& screens)
{
    bool wide = false;
    bool tall = false;
    for (const QRect& screen : screens)
    {
        wide = wide || screen.right() + 1 >= 1024;
        tall = tall || screen.bottom() + 1 >= 768;
    }
    return wide && tall;
}

int SQLitePrimaryCode(int code)
{
    return code & 0xFF;
}

bool IsDamagedDatabase(const Kestrel::CError& error)
{
    return error.GetKind() == Kestrel::ERROR_KIND_DATABASE && SQLitePrimaryCode(error.GetCode()) == 11;
}

QString FatalErrorText(const Kestrel::CError& error)
{
    switch (error.GetKind())
    {
        case Kestrel::ERROR_KIND_OUT_OF_MEMORY:
            return QCoreApplication::translate("CKestrelApplication",
                                               "Failed to allocate memory, please restart the program.");
        case Kestrel::ERROR_KIND_DATABASE:
            return QCoreApplication::translate(
                       "CKestrelApplication",
                       "Capture a database exception, please restart the program. Error code: %1.")
                .arg(error.GetCode());
        default:
            return QCoreApplication::translate("CKestrelApplication",
                                               "Capture to an unknown error, please restart the program. The first "
                                               "level error code: %1. The second level error code: %2.")
                .arg(error.GetKind())
                .arg(error.GetCode());
    }
}

int LogLevelOf(const ClientConfig* setting)
{
    if (setting == nullptr)
    {
        return 0;
    }
    bool ok = false;
    const int level = setting->GetValue().trimmed().toInt(&ok, 10);
    return ok ? level : 0;
}

int SplashPercent(int index, int count)
{
    return count > 0 ? 100 * (index + 1) / count : 100;
}

rlim_t RaisedOpenFileLimit(rlim_t soft, rlim_t hard)
{
    if (soft == RLIM_INFINITY)
    {
        return soft;
    }
    const rlim_t wanted = hard == RLIM_INFINITY ? rlim_t(2048) : std::min<rlim_t>(2048, hard);
    return std::max(soft, wanted);
}

bool RaiseOpenFileLimit()
{
    rlimit limits{};
    if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
    {
        return false;
    }
    const rlim_t soft = RaisedOpenFileLimit(limits.rlim_cur, limits.rlim_max);
    if (soft == limits.rlim_cur)
    {
        return true;
    }
    limits.rlim_cur = soft;
    return setrlimit(RLIMIT_NOFILE, &limits) == 0;
}

std::string ExceptionLogText(std::time_t when, const std::string& what, const std::string& workState)
{
    char stamp[32] = "0000-00-00 00:00:00";
    std::tm local{};
    if (when >= 0 && localtime_r(&when, &local) != nullptr)
    {
        std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    }
    return std::string(stamp) + " " + what + "\n" + workState + "\n";
}

bool WriteExceptionLog(const std::string& folder, const std::string& what, const std::string& workState)
{
    if (!folder.empty())
    {
        Kestrel::MakeFullPathDir(folder);
    }
    std::ofstream file(folder + "Exception.log", std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file)
    {
        return false;
    }
    file << ExceptionLogText(std::time(nullptr), what, workState);
    return static_cast<bool>(file.flush());
}
}  // namespace KestrelStartup
