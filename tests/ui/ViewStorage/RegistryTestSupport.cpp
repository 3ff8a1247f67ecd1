/*
 * Brings the process-wide state that the registry cases share (page store, live-view host, page
 * makers, window records, dialog answers) to a known start before each case and clears it
 * afterwards. Cases open their containers through MainContainer and SecondWindow, which keep
 * guarded pointers so that TearDown can delete what is still alive. Tabs and CurrentTab turn a
 * container's tab data into page types for the checks.
 */
#include "../support/UiTestHelpers.h"
#include "RegistryTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "AlarmPanelPlaceholder.h"
#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "LiveViewStandIn.h"
#include "TabScene.h"
#include "TestSupport.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace RegistryTest {
namespace {
// Holds 12 and 14 as well, because a case may register a maker for a type without a page.
const int kAllTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
}  // namespace

void RegistryFixture::SetUp()
{
    qKestrel::SetLiveViewHost(nullptr);
    CViewStoregeManager::Install();
    RegisterMadePages();
    qKestrel::SetPageShellFactory(&m_factory);
}

void RegistryFixture::TearDown()
{
    for (const QPointer<CBaseDragFrame>& window : m_vecWindows)
    {
        // A window that has been deleted already reads as null here, and deleting null does
        // nothing.
        delete window.data();
    }
    delete m_pMain.data();
    // Runs after the windows are gone and while the store is still installed, and deletes the
    // pages that are left.
    CViewStoregeManager::Instance()->Clear();
    CViewStoregeManager::Instance()->SetMainWindow(nullptr);
    RemovePageMakers();
    CLiveViewStandIn::Instance()->Reset();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    CWarningDlg::SetAnswerProvider({});
    qKestrel::SetPageStore(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
    // The factory is a member of the fixture, so the pointer must not outlive it.
    qKestrel::SetPageShellFactory(nullptr);
    KestrelUiTest::ExpectNoWindowsLeft();
}

CBaseDragFrame* RegistryFixture::MainContainer()
{
    // Call this once per case: m_pMain holds a single window for TearDown to delete.
    m_pMain = new QWidget();
    auto* layout = new QVBoxLayout(m_pMain);
    auto* frame = new CBaseDragFrame(m_pMain);
    layout->addWidget(frame);
    CViewStoregeManager::Instance()->SetMainWindow(m_pMain);
    m_pMain->resize(1024, 600);
    m_pMain->show();
    return frame;
}

CBaseDragFrame* RegistryFixture::SecondWindow()
{
    auto* frame = new CBaseDragFrame(nullptr);
    // setParent() hides a widget, so show() has to come after it.
    frame->setParent(nullptr, Qt::FramelessWindowHint);
    m_vecWindows.emplace_back(frame);
    frame->resize(800, 500);
    frame->show();
    return frame;
}

RecordingTitle* RegistryFixture::TitleOf(CBaseDragFrame* frame)
{
    return qobject_cast<RecordingTitle*>(frame->GetWindowTitle());
}

QList<int> RegistryFixture::Tabs(CBaseDragFrame* frame)
{
    QList<int> types;
    for (int i = 0; i < frame->GetTabScene()->Count(); ++i)
    {
        types << frame->GetTabScene()->TabData(i).toInt();
    }
    return types;
}

int RegistryFixture::CurrentTab(CBaseDragFrame* frame)
{
    const int index = frame->GetTabScene()->CurrentIndex();
    // -1 stands for no current tab and cannot be mistaken for a page type.
    return index < 0 ? -1 : frame->GetTabScene()->TabData(index).toInt();
}

bool Settle(const std::function<bool()>& condition)
{
    return KestrelTest::WaitFor([&condition]() {
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater() requests here, so they are sent by hand
        // before the condition is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}
void RegisterMadePages()
{
    for (const FieldInfo* row = struView_Fields; row->nType != -1; ++row)
    {
        const int type = row->nType;
        if (type == qKestrel::struFrameTypeData::FRAME_ALARM_EVENT)
        {
            RegisterAlarmPlaceholder();
        }
        else if (CViewStoregeManager::HasPage(type))
        {
            // The type is captured by value, because the maker is called long after this loop has
            // ended.
            CViewStoregeManager::SetPageMaker(type, [type]() -> CBaseFrame* { return new MadePage(type); });
        }
    }
}

void RegisterAlarmPlaceholder()
{
    CViewStoregeManager::SetPageMaker(qKestrel::struFrameTypeData::FRAME_ALARM_EVENT,
                                      []() -> CBaseFrame* { return new CAlarmEventPlaceholder(); });
}

void RemovePageMakers()
{
    for (int type : kAllTypes)
    {
        CViewStoregeManager::SetPageMaker(type, {});
    }
}
}  // namespace RegistryTest
