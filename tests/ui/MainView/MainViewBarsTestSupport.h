#pragma once
// A live-view page as the bottom bar, calendar and tree actions see it: play windows against the
// emulator, the bar's widgets laid out on the page, and the page's answers as plain fields.

#include <QFrame>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

#include "CalendarLabel.h"
#include "InstantPlayback.h"
#include "MainViewBarSeams.h"
#include "MainViewBottomBar.h"
#include "MainViewInstantBar.h"
#include "MainViewStreamActions.h"
#include "MainviewGroupModel.h"
#include "MainviewStartButton.h"
#include "PlayWndTestSupport.h"
#include "TagTimeSlider.h"
#include "VolumeButton.h"

namespace BarsTest {
// A browser of the picture area that counts what the bar asks of it.
class CFakeFileBrowser : public QFrame, public ILocalFileBrowser
{
public:
    explicit CFakeFileBrowser(QWidget* parent) : QFrame(parent) {}

    QWidget* BrowserWidget() override { return this; }
    bool SetStreamComboBoxModel(const QModelIndex&) override { return true; }
    int SetPictureGroup(Kestrel::CHandle<Kestrel::CGroup>&) override
    {
        ++groupsShown;
        return 0;
    }
    bool SaveAs() override { return ++saves > 0; }
    bool RemovePicture() override { return ++removals > 0; }
    bool SendEmailWithFile() override { return ++mails > 0; }

    int groupsShown = 0;
    int saves = 0;
    int removals = 0;
    int mails = 0;
};

class CBarPage : public PlayWndTest::CFakePage, public IMainViewBarPage, public IInstantPlaybackPage
{
public:
    QWidget* PageWidget() override { return this; }
    int GetPageType() override { return 2; }
    CPreviewPlayWnd* GetSelectedPlayWnd() override { return selected; }
    bool IsPageWindow(CPreviewPlayWnd* wnd) override;
    bool IsAnyWindowWorking() override;
    bool IsMultiCyclePreview() override { return multiCycle; }
    bool GetCurrentItemType(qKestrel::ItemType& type) override;
    QPoint GetStreamStatePos() override { return statePos; }
    bool IsFullScreen() override { return fullScreen; }
    void ExitFullScreen() override
    {
        fullScreen = false;
        ++fullScreenExits;
    }
    void SetTimeSlider(time_t t) override;

    std::vector<CPreviewPlayWnd*> windows;
    int itemType = qKestrel::ITEM_STREAM;  // negative: no valid current item
    QPoint statePos{40, 30};
    int fullScreenExits = 0;
    CMainViewInstantBar* bar = nullptr;
};

// The page's bottom bar widgets and the bar objects over them.
struct CBarHost
{
    explicit CBarHost(CBarPage* page, CGroupModel* model = nullptr);
    ~CBarHost();

    CBarPage* page;
    QFrame* band = nullptr;
    QFrame* previewCtrl = nullptr;
    CMainviewStartButton* start = nullptr;
    QToolButton* cycle = nullptr;
    QToolButton* cutMore = nullptr;
    QToolButton* snapshot = nullptr;
    QToolButton* record = nullptr;
    CVolumeButton* volume = nullptr;
    CCalendarLabel* date = nullptr;
    CTagTimeSlider* slider = nullptr;
    QFrame* fileBar = nullptr;
    QToolButton* shrink = nullptr;
    QFrame* group = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* playArea = nullptr;
    QWidget* pictures = nullptr;
    CFakeFileBrowser* snapshots = nullptr;
    CFakeFileBrowser* clips = nullptr;
    std::unique_ptr<CMainViewInstantBar> instant;
    std::unique_ptr<CMainViewBottomBar> bottom;
    std::unique_ptr<CMainViewStreamActions> actions;
};

class CBarsTest : public PlayWndTest::CPlayWndTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A selected window of the page with an instant playback whose clock is pinned at `now`.
    CPreviewPlayWnd* AddBarWindow(const QDateTime& now);

    CBarPage* m_barPage = nullptr;
    std::unique_ptr<CMainviewGroupModel> m_model;
    std::unique_ptr<CBarHost> m_host;
};
}  // namespace BarsTest
