/*
 * Keeps the library's init state and holds at most one configuration panel per device login. Init
 * checks its arguments, then stores language and folder and raises the init flag; showing a panel
 * needs that flag, finds or creates the login's entry in the panel map, and has the panel read the
 * device before it appears. Uninit resets the state and destroys the panels still open. Failures
 * go through one helper that records the error number and returns 0.
 */
#include "RemoteConfig.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>

#include "RemoteConfigPanel.h"

namespace {
std::mutex g_lock;  // guards g_folder and the init sequence
std::atomic<bool> g_init{false};
std::atomic<int> g_language{0};
std::atomic<uint32_t> g_lastError{AB_REM_NOERROR};
std::string g_folder;

// The open panels by login id; GUI thread only.
std::map<int32_t, QPointer<RemCfg::CRemoteConfigPanel>>& Panels()
{
    static std::map<int32_t, QPointer<RemCfg::CRemoteConfigPanel>> s_panels;
    return s_panels;
}

int Fail(uint32_t error)
{
    g_lastError.store(error);
    return 0;
}

// AB_REM_NOERROR when the folder may be the default folder.
uint32_t CheckFolder(const char* folder)
{
    if (folder == nullptr || std::strlen(folder) > 255)
    {
        return AB_REM_PARAMETER_ERROR;
    }
    const std::string path(folder);
    if (path.empty())
    {
        return AB_REM_NOERROR;
    }
    // The added slashes let one search find a ".." part at any position: "/a/.." becomes "//a/../"
    // and is refused, while "/a/..b" becomes "//a/..b/" and passes.
    if (path[0] != '/' || ("/" + path + "/").find("/../") != std::string::npos)
    {
        return AB_REM_PATH_ERROR;
    }
    struct stat info
    {
    };
    // A failing stat counts as an absent folder, which is accepted; an existing file or other
    // non-folder is refused.
    if (stat(folder, &info) == 0 && !S_ISDIR(info.st_mode))
    {
        return AB_REM_PATH_ERROR;
    }
    return AB_REM_NOERROR;
}

bool OnGuiThread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}
}  // namespace

int AB_REM_Init(int language, const char* defaultFolder, int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        return Fail(AB_REM_PARAMETER_ERROR);
    }
    const uint32_t folderError = CheckFolder(defaultFolder);
    if (folderError != AB_REM_NOERROR)
    {
        return Fail(folderError);
    }
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_init.load())
    {
        return Fail(AB_REM_ALREADY_INIT);
    }
    if (language != AB_REM_LANGUAGE_CHINESE && language != AB_REM_LANGUAGE_ENGLISH)
    {
        language = AB_REM_LANGUAGE_CHINESE;
    }
    g_language.store(language);
    g_folder = defaultFolder;
    // Set after language and folder, so a reader that takes no lock and sees the flag also gets
    // the new language.
    g_init.store(true);
    g_lastError.store(AB_REM_NOERROR);
    return 1;
}

int AB_REM_Uninit()
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_init.load())
        {
            return Fail(AB_REM_NOT_INIT);
        }
        g_init.store(false);
        g_language.store(0);
        g_folder.clear();
    }
    // Panels are widgets: outside the lock, and gone before the device SDK is.
    std::map<int32_t, QPointer<RemCfg::CRemoteConfigPanel>> panels;
    // The swap empties the shared map before any panel is destroyed. A panel closed earlier has
    // left a null QPointer and is skipped.
    panels.swap(Panels());
    for (auto& entry : panels)
    {
        if (!entry.second.isNull())
        {
            delete entry.second->window();
        }
    }
    return 1;
}

int AB_REM_IsInit()
{
    return g_init.load() ? 1 : 0;
}

int AB_REM_GetLanguage()
{
    return g_language.load();
}

const char* AB_REM_GetDefaultFolder()
{
    // Each thread gets its own copy, so the returned pointer survives a folder change by another
    // thread; it holds until the same thread calls again.
    static thread_local std::string copy;
    std::lock_guard<std::mutex> lock(g_lock);
    copy = g_folder;
    return copy.c_str();
}

int AB_REM_SetDefaultFilePath(const char* folder, int32_t userId)
{
    const uint32_t error = userId != -1 ? AB_REM_PARAMETER_ERROR : CheckFolder(folder);
    if (error != AB_REM_NOERROR)
    {
        return Fail(error);
    }
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_init.load())
    {
        return Fail(AB_REM_NOT_INIT);
    }
    g_folder = folder;
    return 1;
}

int AB_REM_ShowDeviceConfig(int32_t userId, const AB_REM_DEVICE_INFO* info)
{
    if (!g_init.load())
    {
        return Fail(AB_REM_NOT_INIT);
    }
    if (userId < 0 || info == nullptr || !OnGuiThread())
    {
        return Fail(AB_REM_PARAMETER_ERROR);
    }
    // An unknown login gets a null entry here, and a closed panel leaves one behind; both lead to
    // a new panel.
    QPointer<RemCfg::CRemoteConfigPanel>& open = Panels()[userId];
    if (open.isNull())
    {
        const QString userName =
            QString::fromUtf8(info->szUserName, int(strnlen(info->szUserName, sizeof(info->szUserName))));
        QWidget* owner = info->hParentWnd != 0 ? QWidget::find(static_cast<WId>(info->hParentWnd)) : nullptr;
        open = new RemCfg::CRemoteConfigPanel(userId, userName, owner);
        if (const RemCfg::PanelFrame& frame = RemCfg::GetPanelFrame())
        {
            // The panel must be a plain child before the frame function takes it in. Changing the
            // flags hides it, hence the explicit show() further down.
            open->setWindowFlags(Qt::Widget);
            frame(open, owner);
        }
        else
        {
            open->setWindowFlag(Qt::Window);
        }
    }
    // An open panel is read again: a login that has gone closes it.
    QWidget* window = open->window();
    // Deleting the window takes the panel with it. After the erase the reference "open" no longer
    // refers to a map entry and must not be used.
    if (!open->Reload())
    {
        delete window;
        Panels().erase(userId);
        return Fail(AB_REM_DEVICE_ERROR);
    }
    open->show();
    window->show();
    window->raise();
    window->activateWindow();
    return 1;
}

uint32_t AB_REM_GetLastError()
{
    return g_lastError.load();
}
