/*
 * Finds, makes and shows the client's pages by page type. Makers are registered in one
 * process-wide map, struView_Fields describes the known types, and m_vecViews lists the stored
 * pages through pointers that turn null when a page dies. CreatViewByType prefers a stored page
 * over a new one, but does not store what it makes: a page enters the list through StoreView.
 * ShowView adds ClientRestoreMgr, which knows the window of each type, and lets that window's
 * frame show the page.
 */
#include "ViewStoregeManager.h"

#include <QCoreApplication>

#include <map>

#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "LiveViewStandIn.h"
#include "UiHelper.h"
#include "UiSingleton.h"

namespace {
using FrameType = qKestrel::struFrameTypeData;

const QString kTabIconFolder = QStringLiteral(":images/Tab/");

std::map<int, CViewStoregeManager::PageMaker>& Makers()
{
    // Made on the first call, so a maker can be registered even while other static objects are
    // still being set up.
    static std::map<int, CViewStoregeManager::PageMaker> s_makers;
    return s_makers;
}

ClientRestoreMgr* Restore()
{
    return CUiSingleton<ClientRestoreMgr>::Instance();
}
}  // namespace

// Seventeen page rows and a closing row with type -1, where FindField stops; new rows go before it
// and the array size has to follow. The row order is not the type order: InitAView takes a row
// index, so index 2 means type 16. The texts are only marked here and are translated at lookup.
const FieldInfo struView_Fields[18] = {
    {QT_TRANSLATE_NOOP("Kestrel", "Control\nPanel"), "Control-Panel.png", "",
     QT_TRANSLATE_NOOP("Kestrel", "Control Panel"), "ico_Control-Panel.png", 1},
    {QT_TRANSLATE_NOOP("Kestrel", "Main\nView"), "Main-View.png", "Main-View_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Main View"), "ico_Main-View.png", 2},
    {QT_TRANSLATE_NOOP("Kestrel", "Main\nView"), "Main-View.png", "Main-View_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Main View(2)"), "ico_Main-View.png", 16},
    {QT_TRANSLATE_NOOP("Kestrel", "Main\nView"), "Main-View.png", "Main-View_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Main View(3)"), "ico_Main-View.png", 17},
    {QT_TRANSLATE_NOOP("Kestrel", "Main\nView"), "Main-View.png", "Main-View_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Main View(4)"), "ico_Main-View.png", 18},
    {QT_TRANSLATE_NOOP("Kestrel", "Emap\nView"), "Map-View.png", "Map-View_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Emap View"), "ico_Map-View.png", 3},
    {QT_TRANSLATE_NOOP("Kestrel", "Event\nSearch"), "Event-Search.png", "Event-Search_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Event Search"), "ico_Event-Search.png", 4},
    {QT_TRANSLATE_NOOP("Kestrel", "Playback"), "PlayBack.png", "PlayBackHover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Playback"), "PlayBackTab.png", 5},
    {QT_TRANSLATE_NOOP("Kestrel", "Camera\nImport"), "Stream-Import.png", "Stream-Import_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Group Management"), "ico_Stream-Import.png", 6},
    {QT_TRANSLATE_NOOP("Kestrel", "Local\nLog Search"), "Local-log-search.png", "Local-log-search_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Log Search"), "ico_Local-log-search.png", 7},
    {QT_TRANSLATE_NOOP("Kestrel", "User\nManagement"), "User-Management.png", "User-Management_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "User Management"), "ico_User-Management.png", 8},
    {QT_TRANSLATE_NOOP("Kestrel", "Device\nManagement"), "DVR-Management.png", "DVR-Management_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Device Management"), "ico_DVR-Management.png", 9},
    {QT_TRANSLATE_NOOP("Kestrel", "NVR\nManagement"), "NVR-Management.png", "NVR-Management_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "NVR Management"), "ico_NVR-Management.png", 10},
    {QT_TRANSLATE_NOOP("Kestrel", "Stream\nMedia Server"), "Streaming-Media-Servers.png", "",
     QT_TRANSLATE_NOOP("Kestrel", "Stream Media Server"), "ico_Stream-media-servers.png", 11},
    {QT_TRANSLATE_NOOP("Kestrel", "Camera\nConfiguration"), "Stream-Config.png", "Stream-Config_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "Camera Configuration"), "ico_Stream-Config.png", 13},
    {QT_TRANSLATE_NOOP("Kestrel", "System\nOption"), "System-Option.png", "System-Option_hover.png",
     QT_TRANSLATE_NOOP("Kestrel", "System Option"), "ico_System-Option.png", 14},
    {QT_TRANSLATE_NOOP("Kestrel", "Alarm\nEvent"), "AlarmEvent.png", QString(26, QLatin1Char(' ')),
     QT_TRANSLATE_NOOP("Kestrel", "Alarm Event"), "ico_AlarmEvent.png", 15},
    {"", "", "", "", "", -1},
};

void CViewStoregeManager::Install()
{
    qKestrel::SetPageStore(Instance());
    if (qKestrel::GetLiveViewHost() == nullptr)
    {
        qKestrel::SetLiveViewHost(CLiveViewStandIn::Instance());
    }
}

void CViewStoregeManager::SetPageMaker(int type, PageMaker maker)
{
    // An empty maker removes the registration, after which the type can no longer be created.
    if (maker)
    {
        Makers()[type] = std::move(maker);
    }
    else
    {
        Makers().erase(type);
    }
}

CViewStoregeManager::PageMaker CViewStoregeManager::GetPageMaker(int type)
{
    const auto it = Makers().find(type);
    return it != Makers().end() ? it->second : PageMaker();
}

const FieldInfo* CViewStoregeManager::FindField(int type)
{
    for (const FieldInfo* row = struView_Fields; row->nType != -1; ++row)
    {
        if (row->nType == type)
        {
            return row;
        }
    }
    return nullptr;
}

bool CViewStoregeManager::HasPage(int type)
{
    // The system option has a row in the table but is not made as a page: ShowSystemOptionWidget
    // has the frame of window 0 open it.
    return type != FrameType::FRAME_SYSTEM_OPTION && FindField(type) != nullptr;
}

CBaseFrame* CViewStoregeManager::CreatViewByType(int type)
{
    // The stored page comes first, so asking twice for a type does not make a second page once the
    // first is stored.
    if (CBaseFrame* page = GetViewByType(type))
    {
        return page;
    }
    if (!HasPage(type))
    {
        return nullptr;
    }
    const PageMaker maker = GetPageMaker(type);
    // A known type without a registered maker gives null, the same as an unknown type, so callers
    // have to test the result.
    return maker ? maker() : nullptr;
}

CBaseFrame* CViewStoregeManager::GetViewByType(int type)
{
    for (const QPointer<CBaseFrame>& page : m_vecViews)
    {
        // An entry turns null when its page is deleted elsewhere; it may stay in the list and is
        // passed over here.
        if (page != nullptr && page->GetType() == type)
        {
            return page.data();
        }
    }
    return nullptr;
}

QString CViewStoregeManager::GetTabIconByType(int type)
{
    const FieldInfo* row = FindField(type);
    return row != nullptr ? kTabIconFolder + row->strTabIcon : QString();
}

QString CViewStoregeManager::GetTabNameByType(int type)
{
    const FieldInfo* row = FindField(type);
    if (row == nullptr)
    {
        return QString();
    }
    // The window title is the translation context, while the table marks its texts under
    // "Kestrel". When no translation is found for the title's context, translate returns the
    // source text, so the tab still gets a name.
    const QByteArray context = qKestrel::GetWindowTitle().toLatin1();
    const QByteArray source = row->strTabName.toLocal8Bit();
    return QCoreApplication::translate(context.constData(), source.constData());
}

void CViewStoregeManager::InitAView(int index)
{
    // The index counts table rows and is not a page type.
    if (index < 0 || index >= kInitViewNum)
    {
        return;
    }
    CreatViewByType(struView_Fields[index].nType);
}

const FieldInfo* CViewStoregeManager::GetFieldInfos(int which) const
{
    return which == 0 ? struView_Fields : nullptr;
}

void CViewStoregeManager::ShowView(int type)
{
    CreatViewByType(type);
    int window = Restore()->FindValue(type);
    // -1 means that no window holds the type yet; the page then goes to window 0.
    if (window == -1)
    {
        window = 0;
    }
    Restore()->SetCurrentValue(window, type);
    // The cast gives null when the window does not exist or is not a drag frame. Nothing is shown
    // then, but the type stays recorded as that window's current one.
    if (auto* frame = qobject_cast<CBaseDragFrame*>(Restore()->GetWndById(window)))
    {
        frame->ShowPageByType(type);
    }
}

void CViewStoregeManager::ShowSystemOptionWidget(int page)
{
    if (auto* frame = qobject_cast<CBaseDragFrame*>(Restore()->GetWndById(0)))
    {
        frame->OnOpenSystem(page);
    }
}

int CViewStoregeManager::GetRealMainViewType()
{
    static const int kViews[] = {FrameType::FRAME_MAIN_VIEW, FrameType::FRAME_MAIN_VIEW2, FrameType::FRAME_MAIN_VIEW3,
                                 FrameType::FRAME_MAIN_VIEW4};
    // First choice is a live view that already sits in window 0, in the order of kViews.
    for (int type : kViews)
    {
        if (Restore()->FindValue(type) == 0)
        {
            return type;
        }
    }
    // Next comes the first view that no window holds. With the first view in window 1 and the
    // second in none, the second is returned, unless the third or fourth was found in window 0
    // before.
    for (int type : kViews)
    {
        if (Restore()->FindValue(type) == -1)
        {
            return type;
        }
    }
    // Reached when all four views sit in windows other than 0.
    return FrameType::FRAME_MAIN_VIEW;
}

void CViewStoregeManager::StoreView(CBaseFrame* page)
{
    if (page == nullptr)
    {
        return;
    }
    for (const QPointer<CBaseFrame>& stored : m_vecViews)
    {
        // A page is listed once. RemoveViewByType takes out a single entry, so a duplicate would
        // stay behind.
        if (stored == page)
        {
            return;
        }
    }
    m_vecViews.push_back(page);
}

void CViewStoregeManager::RemoveViewByType(CBaseFrame* page)
{
    for (int i = 0; i < m_vecViews.size(); ++i)
    {
        // The match is by pointer and not by type, so another page of the same type stays. A null
        // argument takes out the first entry whose page is already gone.
        if (m_vecViews[i].data() == page)
        {
            m_vecViews.remove(i);
            return;
        }
    }
}

QList<CBaseFrame*> CViewStoregeManager::GetAllViews()
{
    QList<CBaseFrame*> pages;
    for (const QPointer<CBaseFrame>& page : m_vecViews)
    {
        // Callers get live pages only, so the result can be shorter than the stored list.
        if (page != nullptr)
        {
            pages.push_back(page.data());
        }
    }
    return pages;
}

void CViewStoregeManager::Clear()
{
    // A page's destructor takes its own entry out while the store is installed; walk a copy so
    // that the walk does not depend on it.
    const QVector<QPointer<CBaseFrame>> pages = m_vecViews;
    for (const QPointer<CBaseFrame>& page : pages)
    {
        // Deleting one page can delete another that belongs to it. The copied pointer to that one
        // is then null, and deleting null does nothing.
        delete page.data();
    }
    // Drops whatever the page destructors did not take out, including entries that were already
    // null.
    m_vecViews.clear();
    m_nWindowCounter = 0;
}
