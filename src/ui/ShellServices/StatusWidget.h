#pragma once
// The main container's status bar: clock, date and two ten-segment bars for processor and network
// load, with the user pop-up (StatusMoreWidget) while the pointer is over it. It runs the status
// sampler on the sampler's own thread from construction, and every 500 ms (also while hidden)
// shows the figures, signals a new calendar date (the first tick always does) and signals a memory
// shortage, which also goes to the notification facade. The frame is the style sheet's
// ("StatusWidget#StatueWidget" in Kestrel.qss); only the bars are painted here.
//
// Threads: GUI thread only. The sampler's thread writes its figures, which ShowStatus reads as
// single atomic values.

#include <QDateTime>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

#include "PageShell.h"
#include "SystemStatusOpr.h"

class QLabel;
class QTimer;
class StatusMoreWidget;

class StatusWidget : public CStatusWidgetBase
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    static constexpr int kTickMs = 500;
    static constexpr int kSegments = 10;
    // More than this many bytes in use is a memory shortage (1382 MiB and up).
    static constexpr uint64_t kMemoryLimit = 1449132031u;

    explicit StatusWidget(QWidget* parent = nullptr);
    // The sampler's figures and the clock from the caller (tests); null figures and an empty clock
    // stand for the system's.
    StatusWidget(QWidget* parent, std::unique_ptr<Kestrel::ISystemFigures> figures, Clock clock);
    ~StatusWidget() override;

    void SetMainWindow(QWidget* window) override;
    // Ends the sampler's thread; the clock and the bars go on with the last figures.
    void StopGetStatus() override;

    // Lit segments for a load in percent: (load + 9) / 10, within 0 and 9.
    static int LevelOf(int percent);
    static bool IsMemoryShort(uint64_t bytes, uint64_t limit = kMemoryLimit) { return bytes > limit; }
    // The limit of the process's memory that the tick compares with (tests set a small one).
    void SetMemoryLimit(uint64_t bytes) { m_memoryLimit = bytes; }

    int CpuLevel() const { return m_nCpuLevel; }
    int NetLevel() const { return m_nNetLevel; }
    QRect CpuBarArea() const { return m_cpuBarArea; }
    QRect NetBarArea() const { return m_netBarArea; }
    StatusMoreWidget* MoreWidget() const { return m_pMoreWidget; }

public slots:
    void ShowStatus();
    // Hides the pop-up when shown, else shows it placed under the bar.
    void OnBtnDetailClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void ShowMoreWidget();
    void PlaceMoreWidget();

    QLabel* m_pClockLabel = nullptr;
    QLabel* m_pDateLabel = nullptr;
    QLabel* m_pCpuCaption = nullptr;
    QLabel* m_pNetCaption = nullptr;
    int m_nCpuLevel = 0;
    int m_nNetLevel = 0;
    QRect m_cpuBarArea;
    QRect m_netBarArea;
    QRect m_cpuCaptionRect;
    QRect m_netCaptionRect;
    StatusMoreWidget* m_pMoreWidget = nullptr;
    std::unique_ptr<Kestrel::SystemStatusOpr> m_pSampler;
    QWidget* m_pMainWindow = nullptr;
    qint64 m_nLastDay = 0;  // Julian day last signalled; 0 for none
    // The pop-up closed with the pointer on the bar: the entry that follows its closing is not a
    // new one and opens nothing until the pointer has left.
    bool m_bWaitForLeave = false;
    Clock m_clock;
    QTimer* m_pTimer = nullptr;
    uint64_t m_memoryLimit = kMemoryLimit;
};
