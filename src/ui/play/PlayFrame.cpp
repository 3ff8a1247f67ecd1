/*
 * Floats a button banner over the video and ties its life to the mouse. The banner is a window of
 * its own, so its position is given in screen coordinates and its own leave and hide events reach
 * the frame only through the event filter set in the constructor. Mouse entry sizes and places it
 * and announces that with SignalShow and ShowEvent. Leaving the frame or the banner ends in
 * HideBanner, unless the cursor is still within the frame's border or over the banner's extension
 * window.
 */
#include "PlayFrame.h"

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

#include "DiskSpace.h"
#include "PlayWndBottom.h"
#include "PlayWndGroup.h"
#include "VideoSurface.h"

// ---- CBasePlayFrame ----

CBasePlayFrame::CBasePlayFrame(QWidget* parent) : QFrame(parent)
{
    m_pVideoSurface = new CVideoSurface(this);
    m_pVideoSurface->setFocusPolicy(Qt::StrongFocus);
    m_pVideoSurface->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only the position is set here, inside the border.
    m_pVideoSurface->move(m_nLeftInset, m_nTopInset);
}

int CBasePlayFrame::SetBorderColor(int state)
{
    // The object name limits the rule to this frame; a plain QFrame rule would also give the
    // border to child frames such as the banner.
    const QString selector = QStringLiteral("QFrame#") + objectName();
    switch (state)
    {
        case 1:
            setStyleSheet(selector + QStringLiteral("{border: 1px solid yellow; background-color: rgb(77,82 ,86);}"));
            break;
        case 0:
            setStyleSheet(selector + QStringLiteral("{border: 1px solid black; background-color: rgb(77,82 ,86);}"));
            break;
        default:
            setStyleSheet(selector);
            break;
    }
    return -1;
}

void* CBasePlayFrame::GetPlayWndId() const
{
    return m_pVideoSurface->Handle();
}

// ---- CPlayerFrame ----

CPlayerFrame::CPlayerFrame(QWidget* parent) : CBasePlayFrame(parent)
{
    m_pBottomBanner = new CPlayWndBottom(this);
    m_pBottomBanner->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pBottomBanner->setMouseTracking(true);
    m_pBottomBanner->installEventFilter(this);
    m_pBottomBanner->hide();
}

CPlayerFrame::~CPlayerFrame()
{
    // The group holds this frame as a map key and perhaps as its focus, so it must forget it
    // before the memory goes. A group destroyed earlier has already set the pointer to null in its
    // Clear.
    if (m_pPlayWndGroup != nullptr)
    {
        m_pPlayWndGroup->Remove(this);
    }
    // The banner goes with the frame's children, after this part of the frame is gone.
    m_pBottomBanner->removeEventFilter(this);
}

void CPlayerFrame::SetShowSlider(bool show)
{
    m_pBottomBanner->Form().m_pSliderPlay->setVisible(show);
}

QObject* CPlayerFrame::getBottomCtrolBanner() const
{
    return m_pBottomBanner;
}

bool CPlayerFrame::IsShowBottom() const
{
    return m_bShowBottom && IsShowPlayWndToolsBar();
}

bool CPlayerFrame::IsOutBorder(QPoint p) const
{
    // The outermost pixels count as border: in a frame 100 wide, x is inside from 1 to 98, while 0
    // and 99 are out.
    return p.x() <= 0 || p.x() >= width() - 1 || p.y() <= 0 || p.y() >= height() - 1;
}

bool CPlayerFrame::IsCursorInside() const
{
    return !IsOutBorder(mapFromGlobal(QCursor::pos()));
}

// When the banner was not hidden yet, its Hide event also passes through eventFilter, which
// announces it too. SignalHide and HideEvent can therefore come twice for one hide, and their
// handlers must bear the repeat.
void CPlayerFrame::HideBanner()
{
    m_pBottomBanner->hide();
    emit SignalHide();
    HideEvent();
}

void CPlayerFrame::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pBottomBanner->setFixedSize(size.width() - 2 * m_nLeftInset, m_nBottomHeight);
    // With a frame 300 high, an inset of 1 and a banner of 28, the top is at 271 and the banner
    // ends at 298, leaving the border row 299 free.
    m_pBottomBanner->move(mapToGlobal(QPoint(m_nLeftInset, size.height() - m_nTopInset - m_nBottomHeight)));
    CBasePlayFrame::resizeEvent(event);
}

bool CPlayerFrame::event(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::Enter:
            if (m_bShowBottom)
            {
                m_pBottomBanner->setFixedSize(width() - 2 * m_nLeftInset, m_nBottomHeight);
                m_pBottomBanner->move(mapToGlobal(QPoint(m_nLeftInset, height() - 1 - m_nTopInset - m_nBottomHeight)));
                emit SignalShow();
                ShowEvent();
                m_pVideoSurface->activateWindow();
                // Placed, not shown: the banner only leaves its hidden state, so that the next hide
                // runs in full.
                if (m_pBottomBanner->testAttribute(Qt::WA_WState_Hidden))
                {
                    m_pBottomBanner->setAttribute(Qt::WA_WState_Hidden, false);
                }
            }
            break;
        case QEvent::Leave:
            // Moving onto the banner or the extension window also counts as leaving the frame, so
            // the event alone does not prove that the mouse has gone; the cursor position decides.
            if (!IsCursorInside() && !m_pBottomBanner->IsMouseEnterExtend())
            {
                HideBanner();
            }
            break;
        case QEvent::Hide:
            // Qt does not hide child windows along with their parent widget, so the frame has to
            // do it.
            HideBanner();
            break;
        default:
            break;
    }
    return CBasePlayFrame::event(event);
}

bool CPlayerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pBottomBanner)
    {
        return CBasePlayFrame::eventFilter(watched, event);
    }
    // The banner can be hidden without HideBanner, for example by CPlayToolBarMgr or by its own
    // event filter; the derived windows learn of it here.
    if (event->type() == QEvent::Hide)
    {
        emit SignalHide();
        HideEvent();
    }
    else if (event->type() == QEvent::Leave)
    {
        if (!IsCursorInside() && !m_pBottomBanner->IsMouseEnterExtend())
        {
            HideBanner();
        }
    }
    // The banner still handles its events itself.
    return false;
}
