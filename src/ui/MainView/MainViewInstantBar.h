#pragma once
// The live-view page's instant playback bar and calendar: the day's search of the selected
// window's recordings and tags, the tag time bar that draws them and plays from a click, tag
// deleting and renaming, the calendar's date, and the calendar's marks of the days with recordings
// of the selected window's camera (the page's recording-days worker, asked for the month shown).
// The page forwards its slots here and calls ConnectPlayWnd once for every window it is given.
//
// Threads: GUI thread only; the searches and the recording-days worker report queued.

#include <QDate>
#include <QObject>
#include <QPointer>

#include <ctime>
#include <memory>
#include <vector>

class CCalendarLabel;
class CCheckRemoteFileExistThread;
class CInstantPlayback;
class CPlayBackSearch;
class CPreviewPlayWnd;
class CTagTimeSlider;
class IMainViewBarPage;

class CMainViewInstantBar : public QObject
{
    Q_OBJECT

public:
    // The widgets are the page's; previewCtrl is the preview tool bar the slider covers on hover.
    CMainViewInstantBar(IMainViewBarPage* page, CCalendarLabel* date, CTagTimeSlider* slider, QWidget* previewCtrl,
                        QObject* parent = nullptr);
    ~CMainViewInstantBar() override;

    // The window's instant playback; null when it has none.
    static CInstantPlayback* InstantOf(CPreviewPlayWnd* wnd);

    // Connects the window's instant playback and calendar signals to this bar (once per window);
    // the owner drops the connections when it gives the window up.
    std::vector<QMetaObject::Connection> ConnectPlayWnd(CPreviewPlayWnd* wnd);

    bool SearchPlayBackFile();
    void SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd);
    void SetPlayBackSlider(CPlayBackSearch* search);
    // The bar's instant-playback state for the selected window: its search becomes the current one.
    void ShowPlaybackOf(CPreviewPlayWnd* wnd);
    void SetTimeSlider(long t);
    void SetCalenderDate(const QDate& date);
    void SetCurrentDate(const QDate& date);
    // Clears the marks and asks the worker for the month shown for the selected window's camera.
    void CheckRemoteFile();
    void ResetCheckResoult();

    CPlayBackSearch* CurrentPlaybackSearch() const { return m_pPlaybackSearch; }
    CCheckRemoteFileExistThread* DaysWorker() const { return m_pCheckThread.get(); }

public slots:
    bool OnSearchPlayBackFile() { return SearchPlayBackFile(); }
    void OnTimeSliderClicked(time_t t);
    void OnSlotDelTag(time_t t);
    void OnModifyTagName(const QString& name, time_t t);
    void OnEnterTimeSliderArea();
    void OnLeaveTimeSliderArea();
    void OnCalenderClick(const QDate& date) { SetCurrentDate(date); }
    void OnCheckRemoteFile();
    void OnCalcPageChanged(int year, int month);
    void OnResetCheckResoult() { ResetCheckResoult(); }
    void OnRemoteCheckFinish();

private:
    // A tag refresh of the current search (its finish without a window number): the slider is
    // drawn again and the playback goes on where it is.
    void RefreshTags(CPreviewPlayWnd* wnd);
    // Asks for the days of the month shown (year up to 9999, month 1 to 12) of the selected window's
    // camera, when it shows one that still exists; remembers what was asked for.
    void CheckOneMonthRemoteFile(int year, int month, bool force);

    IMainViewBarPage* m_pPage;
    QPointer<CCalendarLabel> m_pDate;
    QPointer<CTagTimeSlider> m_pTimeSlider;
    QPointer<QWidget> m_pFramePreViewCtrl;
    CPlayBackSearch* m_pPlaybackSearch = nullptr;
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckThread;
    // The window and camera key of the last recording-days request; a result marks days only while
    // that window is selected and still shows that camera.
    QPointer<CPreviewPlayWnd> m_pCheckWnd;
    unsigned m_nCheckStreamKey = 0;
    bool m_bCheckAsked = false;
};
