#pragma once
// Fakes of what stands around a live-view play window (the pool, the page, the PTZ panel) and a
// fixture with the core against the emulator, a facade whose event list is recorded, and play
// windows laid out on a shown page.

#include <QPoint>
#include <QStandardItem>
#include <QWidget>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "BusinessTestSupport.h"
#include "KXRecords.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"

namespace PlayWndTest {
class CFakePool : public IPlayWndPool
{
public:
    void SetStreamRecordState(bool recording, unsigned int key) override { recordStates.emplace_back(recording, key); }
    QStandardItem* GetStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void UpdateStreamIcon(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    QWidget* GetShowPtzMainView() override { return ptzPage; }
    bool IsStateSaved() override { return stateSaved; }
    bool IsStreamPreview(unsigned int key) override;
    bool IsStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void StopStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    QPoint GetPTZPos(QWidget*) override { return QPoint(5, 5); }
    int GetPlayWndIndex(CPreviewPlayWnd* wnd) override;
    bool IsPlayWndInCyclePreview(int wndNo) override { return cycling.count(wndNo) > 0; }
    void ExchangePreview(int from, int to) override { exchanges.emplace_back(from, to); }

    std::vector<CPreviewPlayWnd*> windows;
    std::vector<std::pair<bool, unsigned>> recordStates;
    std::vector<unsigned> iconUpdates;
    std::vector<std::pair<int, int>> exchanges;
    std::set<unsigned> notInTree;
    std::set<int> cycling;
    QWidget* ptzPage = nullptr;
    bool stateSaved = false;

private:
    QStandardItem m_item;
};

class CFakePage : public QWidget, public IPlayWndPage
{
public:
    void UpdateBottomState() override { ++bottomUpdates; }
    void SetSelectedPlayWnd(CPreviewPlayWnd* wnd, bool again) override;
    bool IsMultiCyclePreview() override { return multiCycle; }
    bool IsFullPlayArea(CPreviewPlayWnd*) override { return fullPlayArea; }
    bool IsFullScreen() override { return fullScreen; }
    void FullScreenCtrl() override { ++fullScreenToggles; }
    bool IsMainViewAndStreamConfigInSameFrame() override { return true; }
    Kestrel::CHandle<Kestrel::CGroup> GetGroup(int row) override;
    Kestrel::CHandle<Kestrel::CStream> GetStream(int groupRow, int streamRow) override;
    bool UiStartStreamPreview(Kestrel::CHandle<Kestrel::CStream>& stream, CPreviewPlayWnd* wnd) override;
    void StopPlayWndPreview(CPreviewPlayWnd* wnd) override { wnd->StopPreview(); }
    void ShowSnapshotWnd(const QString& path) override { snapshots.push_back(path); }
    void ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& stream) override { stateShown.push_back(stream); }

    std::vector<Kestrel::CHandle<Kestrel::CGroup>> groups;
    CPreviewPlayWnd* selected = nullptr;
    int selections = 0;
    int bottomUpdates = 0;
    int fullScreenToggles = 0;
    bool multiCycle = false;
    bool fullPlayArea = false;
    bool fullScreen = false;
    std::vector<QString> snapshots;
    std::vector<Kestrel::CHandle<Kestrel::CStream>> stateShown;
    std::vector<std::pair<Kestrel::CHandle<Kestrel::CStream>, CPreviewPlayWnd*>> started;
};

// Records every command; automatic pan toggles the bound camera's flag as the real panel does.
class CFakePtzPanel : public QWidget, public IPtzPanel
{
public:
    struct Command
    {
        int command;
        int stop;
        int speed;
        bool operator==(const Command& other) const
        {
            return command == other.command && stop == other.stop && speed == other.speed;
        }
    };

    QWidget* PanelWidget() override { return this; }
    void SetEnableControl(bool enable) override { enabled = enable; }
    bool IsEnableControl() override { return enabled; }
    void PTZControl(int command, int stop, int speed) override;
    void SetControlHandle(Kestrel::CPreviewStream* preview) override { bound = preview; }
    Kestrel::CPreviewStream* GetControlHandle() override { return bound; }
    Kestrel::CHandle<Kestrel::CStream> GetStream() override;
    void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) override;
    void PTZSelZoomIn(const NET_KX_POINT_FRAME& frame) override { frames.push_back(frame); }

    bool enabled = true;
    Kestrel::CPreviewStream* bound = nullptr;
    std::vector<Command> commands;
    std::vector<std::tuple<bool, bool, bool>> patternStops;
    std::vector<NET_KX_POINT_FRAME> frames;
};

class CPlayWndTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A window of the page, 400 x 300 at (x, 0), shown.
    CPreviewPlayWnd* AddWindow(int x = 0);
    // Starts the camera and waits for its state 1 to reach the window and a picture its surface.
    void Start(CPreviewPlayWnd* wnd, const Kestrel::CHandle<Kestrel::CStream>& camera);
    void Stop(CPreviewPlayWnd* wnd);
    // The camera entry's name as the window writes it.
    static QString Name(const Kestrel::CHandle<Kestrel::CStream>& camera);
    // The camera keys of the live view's saved state, with their windows.
    static std::vector<std::pair<unsigned, int>> Saved();

    CFakePool m_pool;
    std::unique_ptr<CFakePage> m_page;
    std::unique_ptr<CFakePtzPanel> m_panel;
    std::vector<std::unique_ptr<CPreviewPlayWnd>> m_windows;
    Kestrel::CHandle<Kestrel::CStream> m_gate;
    Kestrel::CHandle<Kestrel::CStream> m_lobby;
    Kestrel::CHandle<Kestrel::CStream> m_yard;
};
}  // namespace PlayWndTest
