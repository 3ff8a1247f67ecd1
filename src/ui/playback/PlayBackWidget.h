#pragma once
// The "Playback" page of the main window (page type 5): on the left the camera tree, the
// record-type and card-number conditions, the calendar and the Search button; on the right 16
// playback windows in a split layout, a bottom bar of play controls mirroring the selected window
// and a 16-row time bar. The page owns the private state its windows, search, tag editor, smart
// search and download dialog share (CPlayBackWidgetPrivate), the windows' playback objects and
// the synchronous group of windows 0..3. Its checks are in PlayBackWidgetRules.h.
//
// Threads: GUI thread. The windows hand their core notifications over by queued signals; the
// private state's mutex guards the playback objects against deletion while a core thread reads.

#include <QDate>
#include <QElapsedTimer>
#include <QItemSelection>
#include <QVector>

#include <ctime>

#include "BaseFrame.h"
#include "CustomLayoutChange.h"
#include "PlayBackWidgetRules.h"
#include "PopWndOwner.h"
#include "SplitTypeData.h"
#include "ui_CPlaybackWidgetClass.h"

class QAction;
class CCheckRemoteFileExistThread;
class CPlayBackWidgetPrivate;
class CPlaybackDayMarks;
class CPlaybackGroupModel;
class CPlaybackSearch;
class CPlaybackWnd;
class CRecordFileTypeModel;
class CSelectCutNum;

class CPlayBackWidget : public CBaseFrame, public IPopWndOwner
{
    Q_OBJECT

public:
    static constexpr int kPageType = 5;
    static constexpr int kWindowCount = 16;
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    explicit CPlayBackWidget(QWidget* parent = nullptr);
    ~CPlayBackWidget() override;

    int GetType() override { return kPageType; }
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnUpdate() override;
    void OnClose() override;
    void StopWorking() override;

    // IPopWndOwner.
    OwnerKind GetPopWndOwnerKind() const override { return OWNER_PLAYBACK; }
    void PopWndHided() override;

    void Reset();
    void InitSearchCondition();

    // Read by the windows' tools and by tests.
    CPlayBackWidgetPrivate* Private() const { return m_pPrivate; }
    const KestrelUiForMac::Ui_CPlaybackWidgetClass& Form() const { return m_ui; }
    CPlaybackWnd* Window(int n) const;
    CSelectCutNum* LayoutPicker() const { return m_pSelectCutNum; }
    QAction* ExpandAction() const { return m_pActionExpand; }
    QAction* ShrinkAction() const { return m_pActionShrink; }
    // Null when the model registry has no key 11.
    CPlaybackGroupModel* GroupModel() const { return m_pGroupModel; }
    CPlaybackSearch* Search() const { return m_pSearch; }

    // Window n shows play time t (seconds since 1970): the time bar follows the selected window.
    void OnWindowPlayTime(int n, long t);

signals:
    // The layout changed (a test hook and the floating bars' cue).
    void SignalLayoutChanged(int type);

public slots:
    void OnSelectedPlaybackWnd(int n);
    void OnShowToolBar(int n);
    void OnShowDynamicFrame(int n);
    void OnShowTagToolBar(int n);
    void OnHideDynamicFrame();
    void OnHideTagToolBar();
    void OnSensitivity(int level);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnOneCut();
    void OnFourCut();
    void OnNineCut();
    void OnMoreCut();
    void OnCutBtnNumClicked(int type);
    void OnCutMoreBtnClicked();
    void OnEditCustomBtnClicked();
    void OnCustomLayoutConfigChanged(CustomLayoutChangeType change, qKestrel::struSplitTypeData::SplitType split);
    void OnDisplayScaleChanged();

    // Page controls and synchronous playback.
    void OnStartPlayback(int n, time_t time);
    void OnPlaybackWndHandleState(int n);
    void UpdateHandleButton(QVector<bool>& flags);
    void OnHandleStartorStopPlay();
    void OnHandleStopPlay();
    void OnHandleSlowPlay();
    void OnHandleFastPlay();
    void OnHandleFramePlay();
    void OnStopAllPlayback();
    void StopAllDownLoad();
    void OnSynchronous(bool on);
    void OnOpenVoice(bool open);
    void OnVolumeChanged(int volume);

    // The record search from the checked cameras, or from the tree's selection dropped on window n.
    void OnSearchPlayback();
    void OnSearchSelected(int n);

    // The calendar: record-day marks of the current camera and a clicked day on the time bar.
    void OnCheckRemoteFile();
    void OnClickedCalendar(const QDate& date);

    // The camera tree: the expand menu on a group row or empty space (not on a camera row), the
    // pictures of its two actions after every expand or collapse, and before rows go, with no row
    // selected, an emptied selection and no record-day marks.
    void OnItemRightClicked(const QModelIndex& index);
    void OnExpandStateChanged();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ChangeLayout(SplitType type);
    bool AnyOpen() const;
    void MakeDynamicFrame();
    // The start, stop, slow, fast and frame buttons of the page's tool bar.
    void SetUpPlayButtons();
    // The card number's input, the calendar, the camera tree on the registry's model and the record
    // types' model (returned).
    CRecordFileTypeModel* SetUpSearchControls();
    // The play windows, their time-bar rows, the tag tool bar and the split of the play area.
    void MakePlaybackWindows();
    // The search over the tree and the calendar, with the hooks into the play windows.
    void MakeSearch();
    // The tree's expand and shrink actions, the card, calendar, synchronous, time-bar and search
    // controls.
    void ConnectSearchControls(CRecordFileTypeModel* recordTypes);
    // The volume, stop-all, full-screen and split buttons, and the tree's selection.
    void ConnectPlayAreaButtons();
    // The tag tool bar, hidden until a window asks for it, told by every window whether adding is
    // allowed.
    void MakeTagToolBar();
    // A floating bar shown over the top left of window n's picture, below its title strip.
    void PlaceBar(QWidget* bar, int n);

    CPlayBackWidgetPrivate* m_pPrivate = nullptr;
    CPlaybackGroupModel* m_pGroupModel = nullptr;  // the registry's
    CCheckRemoteFileExistThread* m_pCheckThread = nullptr;
    CPlaybackDayMarks* m_pDayMarks = nullptr;
    CPlaybackSearch* m_pSearch = nullptr;
    KestrelUiForMac::Ui_CPlaybackWidgetClass m_ui;
    QAction* m_pActionExpand = nullptr;
    QAction* m_pActionShrink = nullptr;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    QWidget* m_pPopOwner = nullptr;
    bool m_bClosed = false;
    KestrelPlayback::CPlayHeadFollow m_follow;
    QElapsedTimer m_clock;
};

// Registers the page's maker for page type 5.
void RegisterPlaybackPage();
