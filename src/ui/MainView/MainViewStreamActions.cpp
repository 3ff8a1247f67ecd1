#include "MainViewStreamActions.h"

#include "BaseFrame.h"
#include "BusinessInterfaceMgr.h"
#include "ClientRestoreMgr.h"
#include "GroupMgr.h"
#include "MainViewBarSeams.h"
#include "MainViewBusiness.h"
#include "PlayWndSeams.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamStateWnd.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

namespace {
constexpr int kConfigPermission = 5;
}  // namespace

CMainViewStreamActions::CMainViewStreamActions(IMainViewBarPage* page, QObject* parent) : QObject(parent), m_pPage(page)
{
}

CHandle<CStream> CMainViewStreamActions::FindStream(unsigned int key)
{
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, key);
    return stream;
}

void CMainViewStreamActions::OnGroupMenuShowState(unsigned int key)
{
    const CHandle<CStream> camera = FindStream(key);
    if (!camera.IsEmpty())
    {
        ShowStreamState(camera);
    }
}

void CMainViewStreamActions::ShowStreamState(const CHandle<CStream>& camera)
{
    if (camera.IsEmpty() || m_pStreamStateWnd == nullptr)
    {
        return;
    }
    const QPoint pos = m_pPage->GetStreamStatePos();
    m_pStreamStateWnd->SetHStream(camera);
    if (!m_pStreamStateWnd->StartUpdate())
    {
        unsigned kind = 0;
        unsigned code = 0;
        m_pStreamStateWnd->GetLastError(kind, code);
        CBusinessInterfaceMgr::m_sInstance->ShowLastErrorInfo(kind, code, QString(), tr("Get stream state failed."),
                                                              m_pPage->PageWidget());
    }
    m_pStreamStateWnd->move(pos);
    m_pStreamStateWnd->raise();
    m_pStreamStateWnd->show();
}

bool CMainViewStreamActions::IsMainViewAndStreamConfigInSameFrame()
{
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    const int config = restore->FindValue(kStreamConfigPageType);
    const int own = restore->FindValue(m_pPage->GetPageType());
    return (config >= 0 && config == own) || (config < 0 && own == 0);
}

void CMainViewStreamActions::OnGroupMenuShowConfig(unsigned int key)
{
    CHandle<CStream> camera = FindStream(key);
    if (camera.IsEmpty())
    {
        return;
    }
    if (!g_VerifyPrivilege(static_cast<Kestrel::tagPermissionData::PermissionType>(kConfigPermission), camera,
                           m_pPage->PageWidget(), qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return;
    }
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    store->ShowView(kStreamConfigPageType);
    if (auto* config = dynamic_cast<IStreamConfigPage*>(store->GetViewByType(kStreamConfigPageType)))
    {
        config->ChangeToStream(camera);
    }
    if (IsMainViewAndStreamConfigInSameFrame() && m_pPage->IsFullScreen())
    {
        m_pPage->ExitFullScreen();
    }
}

void CMainViewStreamActions::OnGroupMenuCheckTime(unsigned int key)
{
    const CHandle<CStream> camera = FindStream(key);
    if (CheckDeviceTime(camera, m_pPage->PageWidget()))
    {
        CBusinessInterfaceMgr::m_sInstance->ShowInformationAtScreenRightBottom(tr("Synchronize time successful."),
                                                                               m_pPage->PageWidget(), false);
    }
}
