#pragma once
// The event search page (page type 4): finds the motion events of one camera, or the events of
// one alarm input of a device, within at most one day, lists them with their start and kind,
// marks them on the time bar and plays the found recordings of up to four cameras of the group in
// step, one per play window, through one shared event playback. Its checks are in
// EventSearchRules.h.
//
// Threads: GUI thread, except Update (the observed device's notification, any thread), which only
// posts an event. The worker's signals arrive queued. The worker is stopped and joined before the
// playback object it uses goes.

#include <QList>
#include <QPointer>

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

#include "BaseFrame.h"
#include "Channel.h"
#include "DateTimePair.h"
#include "Device.h"
#include "EventSearchRules.h"
#include "Group.h"
#include "Handle.h"
#include "Observer.h"
#include "PlaybackEvent.h"
#include "Stream.h"
#include "ChaseDialog.h"
#include "TreeViewModel.h"
#include "ui_CEventSearchClass.h"

class QStandardItem;
class QTimer;
class CAlarmInputModel;
class CEventPlaybackPlayWnd;
class CEventSearchThread;
class CGroupModel;
class CPlayWndGroup;
class GroupComboModel;
class StreamComboModel;

class CEventSearch : public CBaseFrame, public Kestrel::CObserver
{
    Q_OBJECT

public:
    static constexpr int kPageType = 4;

    explicit CEventSearch(QWidget* parent = nullptr);
    // Tests hand in their own worker.
    CEventSearch(QWidget* parent, std::unique_ptr<CEventSearchThread> worker);
    ~CEventSearch() override;

    int GetType() override { return kPageType; }
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnUpdate() override;
    void OnClose() override;
    void StopWorking() override;

    void Update() override;

    // Read by tests.
    const KestrelUiForMac::Ui_CEventSearchClass& Form() const { return m_form; }
    Kestrel::CPlaybackEvent& Playback() { return m_playback; }
    CEventSearchThread* Worker() const { return m_pWorker.get(); }
    CEventPlaybackPlayWnd* PlayWnd(int i) const { return m_vecPlayWnd.at(size_t(i)); }
    const KestrelEventSearch::ChannelAssignment& Assignment() const { return m_assignment; }
    int SearchType() const { return m_nSearchType; }
    bool IsFullScreen() const { return m_bFullScreen; }
    // The busy box of the search in progress; null when none.
    ChaseDialog* BusyBox() const { return m_pBusyBox.data(); }
    // Where the page takes today's date from (the local date by default); tests set the days.
    void SetToday(std::function<QDate()> today) { m_today = std::move(today); }

public slots:
    void OnDisplayScaleChanged();
    void OnEventSearchTypeChanged(bool on);
    void GroupComboSelected(int index);
    void OnSearchEvent();
    void OnSetInfoToView(const QList<CTreeViewItem*>& rows, int index, int total);
    void OnSetTimeToView(const QList<CDateTimePair>& spans);
    void OnSearchError(const QString& text);
    void OnCancelEventSearch();
    void OnDoubleClicked(const QModelIndex& index);
    void OnDoubleClickedWnd(int id);
    void OnStartPlayback(time_t time);
    void OnUpdateTime();
    void OnPlay();
    void OnPause();
    void OnStopAll();
    void OnStepPlay();
    void OnMultiple(int position);
    void OnVoiceEnableChanded(int id, bool enabled);
    void OnVoiceStateChanged(int id, bool open);
    void OnOpenVoice(bool open);
    void OnVolumeChanged(int volume);
    void OnClickPlayWnd(int id);
    void OnFullScreenCtrl();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnAlarmRemoved();

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Offers today's span when the day has changed since the page last offered one and the user
    // chose no dates of their own.
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    // Fits the captions of the left panel's fields to the room the time fields leave them.
    void LeaveRoomForTheTimes();
    void ClearPage();
    // The span is a search's (start before end, within a day); else the refusal is told.
    bool AcceptSearchSpan(long start, long end);
    // The device of the last search no longer observed.
    void ForgetSearchedDevice();
    // The chosen camera's channel to the worker; its device, or false (a zero channel told).
    bool PrepareMotionSearch(const Kestrel::CHandle<Kestrel::CGroup>& group, long start, long end,
                             Kestrel::CHandle<Kestrel::CDevice>& device);
    // The chosen alarm input to the worker; its device, or false when either is gone.
    bool PrepareAlarmInputSearch(long start, long end, Kestrel::CHandle<Kestrel::CDevice>& device);
    // The worker's search under the busy box (a cancel waits for its end), then its files shown.
    void RunSearch(int searchType);
    void ResetPage();
    void OfferDay(const QDate& day);
    QDate Today() const;
    void SetStoppedControls();
    void ResetSpeed(bool enabled);
    void StopPlayback();
    void ApplyResults();
    void StartPlaybackAt(long time);
    void WriteLog(int type, const QString& text);
    void ShowPlaybackError(const QString& title);
    bool IsPlaying() const;
    void EnterFullScreen();
    void LeaveFullScreen();

    KestrelUiForMac::Ui_CEventSearchClass m_form;
    Kestrel::CPlaybackEvent m_playback;
    std::unique_ptr<CEventSearchThread> m_pWorker;
    CPlayWndGroup* m_pPlayWndGroup = nullptr;
    QTimer* m_pPlayClock = nullptr;
    GroupComboModel* m_pGroupComboModel = nullptr;
    StreamComboModel* m_pStreamComboModel = nullptr;
    CAlarmInputModel* m_pAlarmInputModel = nullptr;
    QPointer<CGroupModel> m_pGroupModel;
    QPointer<ChaseDialog> m_pBusyBox;

    int m_nSearchType = 0;
    std::vector<CEventPlaybackPlayWnd*> m_vecPlayWnd;
    std::vector<void*> m_vecPlayWndId;
    KestrelEventSearch::ChannelAssignment m_assignment;
    QStandardItem* m_pStreamItem = nullptr;
    int m_nSelectedWnd = 0;
    unsigned m_uGroupLSH = unsigned(-1);
    unsigned m_uStreamLSH = unsigned(-1);
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    Kestrel::CHandle<Kestrel::CAlarmIn> m_hAlarmIn;
    Kestrel::CHandle<Kestrel::CDevice> m_hDevice;
    Kestrel::CHandle<Kestrel::CGroup> m_hGroup;
    bool m_bFullScreen = false;
    QWidget* m_pFullScreenParent = nullptr;
    std::function<QDate()> m_today;
    QDate m_offeredDay;  // the day whose span the page last put into the date fields
};

void RegisterEventSearchPage();
