#include "TitleMenus.h"

#include <QCoreApplication>

#include "WindowTitle.h"

namespace qKestrel {
const std::vector<TitleMenu>& TitleMenuTable()
{
    using T = CWindowTitle;
    static const std::vector<TitleMenu> s_menus = {
        {QT_TRANSLATE_NOOP("CWindowTitle", "&File"),
         {
             {T::MENU_OPEN_SNAPSHOT, QT_TRANSLATE_NOOP("CWindowTitle", "Open Snapshot File"), "SnapShot.png"},
             {T::MENU_OPEN_VIDEO, QT_TRANSLATE_NOOP("CWindowTitle", "Open Video File"), "Video.png"},
             {T::MENU_OPEN_LOG, QT_TRANSLATE_NOOP("CWindowTitle", "Open Log File"), "Log.png"},
             {},
             {T::MENU_EXIT, QT_TRANSLATE_NOOP("CWindowTitle", "Exit"), "Exit.png"},
         }},
        {QT_TRANSLATE_NOOP("CWindowTitle", "&System"),
         {
             {T::MENU_LOCK, QT_TRANSLATE_NOOP("CWindowTitle", "Lock"), "LockUser.png"},
             {T::MENU_SWITCH_USER, QT_TRANSLATE_NOOP("CWindowTitle", "Switch User"), "SwitchUser.png"},
             {},
             {T::MENU_SYSTEM_OPTION, QT_TRANSLATE_NOOP("CWindowTitle", "System Option"), "ico_System-Option.png"},
             {},
             {T::MENU_IMPORT_CONFIG, QT_TRANSLATE_NOOP("CWindowTitle", "Import Client Config File"), "ImportSql.png"},
             {T::MENU_EXPORT_CONFIG, QT_TRANSLATE_NOOP("CWindowTitle", "Export Client Config File"), "ExportSql.png"},
         }},
        {QT_TRANSLATE_NOOP("CWindowTitle", "&View"),
         {
             {T::MENU_SIZE_1024, QT_TRANSLATE_NOOP("CWindowTitle", "1024*768"), nullptr},
             {T::MENU_SIZE_1280, QT_TRANSLATE_NOOP("CWindowTitle", "1280*1024"), nullptr},
             {T::MENU_SIZE_FULL, QT_TRANSLATE_NOOP("CWindowTitle", "Maximum Screen"), nullptr},
             {},
             {T::MENU_CONTROL_PANEL, QT_TRANSLATE_NOOP("CWindowTitle", "Control Panel"), "ico_Control-Panel.png"},
             {T::MENU_MAIN_VIEW, QT_TRANSLATE_NOOP("CWindowTitle", "Main View"), "ico_Main-View.png"},
             {T::MENU_EMAP, QT_TRANSLATE_NOOP("CWindowTitle", "Emap View"), "ico_Map-View.png"},
             {T::MENU_EVENT_SEARCH, QT_TRANSLATE_NOOP("CWindowTitle", "Event Search"), "ico_Event-Search.png"},
             {T::MENU_PLAYBACK, QT_TRANSLATE_NOOP("CWindowTitle", "Playback"), "PlayBackTab.png"},
         }},
        {QT_TRANSLATE_NOOP("CWindowTitle", "&Tools"),
         {
             {T::MENU_CAMERA_IMPORT, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Import"), "ico_Stream-Import.png"},
             {T::MENU_CAMERA_CONFIG, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Config"), "ico_Stream-Config.png"},
             {},
             {T::MENU_USER_MANAGEMENT, QT_TRANSLATE_NOOP("CWindowTitle", "User Management"), "ico_User-Management.png"},
             {T::MENU_DVR_MANAGEMENT, QT_TRANSLATE_NOOP("CWindowTitle", "DVR Management"), "ico_DVR-Management.png"},
             {T::MENU_NVR_MANAGEMENT, QT_TRANSLATE_NOOP("CWindowTitle", "NVR Management"), "ico_NVR-Management.png"},
             {T::MENU_STREAM_MEDIA_SERVER, QT_TRANSLATE_NOOP("CWindowTitle", "Stream Media Server"),
              "ico_Stream-media-servers.png"},
             {},
             {T::MENU_DEVICE_SETALARM, QT_TRANSLATE_NOOP("CWindowTitle", "Device Setalarm"), "Alarm.png"},
             {T::MENU_VOICE_BROADCAST, QT_TRANSLATE_NOOP("CWindowTitle", "Voice Broadcast"), "Broadcast.png"},
         }},
        {QT_TRANSLATE_NOOP("CWindowTitle", "&Help"),
         {
             {T::MENU_OPEN_GUIDE, QT_TRANSLATE_NOOP("CWindowTitle", "Open Guide"), "Guide.png"},
             {T::MENU_ABOUT, QT_TRANSLATE_NOOP("CWindowTitle", "About"), "About.png"},
             {T::MENU_LICENSES, QT_TRANSLATE_NOOP("CWindowTitle", "Open Source Software Licenses"),
              ":/images/MenuBar/OpenSourceSoftwareLicenses.png"},
         }},
    };
    return s_menus;
}
}  // namespace qKestrel
