// The page's smart-search frame, routed to the selected window.
#include "PlayBackWidget.h"

#include <QFrame>
#include <QToolButton>

#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"
#include "PlaybackWnd.h"
#include "Slider.h"
#include "ui_CPlaybackDynamicFrameClass.h"

namespace {
// The frame with its form's controls.
class CDynamicFrame : public QFrame
{
public:
    // Qt::Tool makes the frame a window of its own although it has a parent, so PlaceBar moves it
    // in screen coordinates.
    explicit CDynamicFrame(QWidget* parent) : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint) { m_ui.setupUi(this); }

    KestrelUiForMac::Ui_CPlaybackDynamicFrameClass m_ui;
};
}  // namespace

void CPlayBackWidget::MakeDynamicFrame()
{
    // The page is the frame's parent and deletes it. The private object only borrows the pointers
    // to the frame and its buttons.
    auto* frame = new CDynamicFrame(this);
    const KestrelUiForMac::Ui_CPlaybackDynamicFrameClass& ui = frame->m_ui;
    ui.m_pSensitivitySlider->SetShowTicks(true);
    ui.m_pSensitivitySlider->SetTickStrings({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    CPlayBackWidgetPrivate* d = m_pPrivate;
    d->m_pDynamicFrame = frame;
    d->m_pBtnDrawArea = ui.m_pBtnDrawArea;
    d->m_pBtnAllArea = ui.m_pBtnAllArea;
    d->m_pBtnClearArea = ui.m_pBtnClearArea;
    d->m_pSensitivitySlider = ui.m_pSensitivitySlider;
    d->m_pBtnAnalysis = ui.m_pBtnAnalysis;
    d->m_pBtnPreviousEvent = ui.m_pBtnPreviousEvent;
    d->m_pBtnNextEvent = ui.m_pBtnNextEvent;
    d->m_pBtnCloseAnalysis = ui.m_pBtnCloseAnalysis;
    connect(ui.m_pSensitivitySlider, &CSlider::SignalLevelChanged, this, &CPlayBackWidget::OnSensitivity);
    // Closing reaches every window, not only the selected one, so this connection is made once
    // here and is not among the routes that OnShowDynamicFrame remakes.
    connect(ui.m_pBtnCloseAnalysis, &QToolButton::clicked, this, [this] {
        OnHideDynamicFrame();
        for (CPlaybackWnd* wnd : m_pPrivate->m_vecPlaybackWnd)
        {
            wnd->OnCloseDynamic();
        }
    });
    frame->hide();
}

void CPlayBackWidget::OnShowDynamicFrame(int n)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    if (d->m_pDynamicFrame == nullptr)
    {
        return;
    }
    using Slot = void (CPlaybackWnd::*)();
    const std::pair<QToolButton*, Slot> routes[] = {
        {d->m_pBtnDrawArea, &CPlaybackWnd::OnDrawArea},
        {d->m_pBtnAllArea, &CPlaybackWnd::OnDrawFullScreen},
        {d->m_pBtnClearArea, &CPlaybackWnd::OnClearScreen},
        {d->m_pBtnAnalysis, &CPlaybackWnd::OnAnalysis},
        {d->m_pBtnPreviousEvent, &CPlaybackWnd::OnDynamicPrevious},
        {d->m_pBtnNextEvent, &CPlaybackWnd::OnDynamicNext},
    };
    // The buttons act on the selected window, while the checks further down concern window n. The
    // two can differ.
    CPlaybackWnd* selected = Window(d->m_nSelectWnd);
    for (const auto& [button, slot] : routes)
    {
        // The old routes go first. Without this, each call would add one more connection, and a
        // click would run the slot several times or still reach the window selected before.
        disconnect(button, &QToolButton::clicked, nullptr, nullptr);
        if (selected != nullptr)
        {
            connect(button, &QToolButton::clicked, selected, slot);
        }
    }
    Kestrel::CPlaybackRemote* remote = d->Remote(n);
    if (remote == nullptr)
    {
        OnHideTagToolBar();
    }
    else if (!remote->IsPlaying() || !d->IsSupportSmart(n))
    {
        d->m_pDynamicFrame->hide();
    }
    else if (d->m_mapOpenBar.value(n, 0) != 0)
    {
        OnHideTagToolBar();
        // The entry is read again after the tag bar was hidden, so the value that holds after that
        // call decides.
        if (d->m_mapOpenBar.value(n, 0) == 1)
        {
            PlaceBar(d->m_pDynamicFrame, n);
        }
    }
}
