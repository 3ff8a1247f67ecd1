/*
 * Spreads two groups of buttons over the bar's row and, when they do not fit, over an extension
 * window with two rows. AddButtons only stores and shows the widgets; LayoutAll places them, with
 * GetTurningIndex filling the row and telling where it overflowed. From there on, left buttons go
 * to the extension's bottom row and right widgets to its top row. A change of width repeats the
 * layout, but new buttons alone do not, so AddButtons must be followed by LayoutAll. The extension
 * window closes when it loses the mouse or the focus, or when the bar is hidden.
 */
#include "PlayWndBottom.h"

#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

#include "PlayToolBarMgr.h"
#include "UiHelper.h"

CPlayWndBottom::CPlayWndBottom(QWidget* parent) : QFrame(parent)
{
    m_form.setupUi(this);
    m_pExtendWnd = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    // The form creates this frame inside the bar; it is moved into the extension window. setParent
    // hides a widget, hence the explicit show below, which has no visible effect until the
    // extension window itself is shown.
    m_form.m_pFrameExtend->setParent(m_pExtendWnd);
    m_form.m_pFrameExtend->move(0, 0);
    m_form.m_pFrameExtend->show();
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_form.m_pFrameToolBtns->setMouseTracking(true);
    m_form.m_pSliderPlay->hide();
    connect(m_form.m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendWnd);
    CPlayToolBarMgr::s_instance.AddPlayToolBar(this);
}

CPlayWndBottom::~CPlayWndBottom()
{
    // The registry keeps a plain pointer, which must not outlive the bar.
    CPlayToolBarMgr::s_instance.RemovePlayToolBar(this);
}

// One past the highest filled slot. FillGroups fills from slot 0 without gaps, and the layout code
// relies on that: it uses each slot below the count without a null check.
int CPlayWndBottom::LeftCount() const
{
    int count = 0;
    for (int i = 0; i < kMaxButtons; ++i)
    {
        if (m_pLeftBtns[i] != nullptr)
        {
            count = i + 1;
        }
    }
    return count;
}

int CPlayWndBottom::RightCount() const
{
    int count = 0;
    for (int i = 0; i < kMaxButtons; ++i)
    {
        if (m_pRightBtns[i] != nullptr)
        {
            count = i + 1;
        }
    }
    return count;
}

// The widgets are neither deleted nor taken out of their rows; hidden, they take no room there. It
// must run before FillGroups, which shows again those that are also in the new lists.
void CPlayWndBottom::ClearGroups()
{
    for (int i = 0; i < kMaxButtons; ++i)
    {
        if (m_pLeftBtns[i] != nullptr)
        {
            m_pLeftBtns[i]->hide();
        }
        if (m_pRightBtns[i] != nullptr)
        {
            m_pRightBtns[i]->hide();
        }
        m_pLeftBtns[i] = nullptr;
        m_pRightBtns[i] = nullptr;
    }
}

namespace {
// The template lets the right group be a list of buttons or of plain widgets. Entries past the
// eleventh are left untouched, neither stored nor shown.
template <typename Right>
void FillGroups(QAbstractButton** leftSlots, QWidget** rightSlots, QList<QAbstractButton*>& left, QList<Right*>& right)
{
    for (int i = 0; i < std::min<int>(int(left.size()), CPlayWndBottom::kMaxButtons); ++i)
    {
        leftSlots[i] = left[i];
        left[i]->show();
    }
    for (int i = 0; i < std::min<int>(int(right.size()), CPlayWndBottom::kMaxButtons); ++i)
    {
        rightSlots[i] = right[i];
        right[i]->show();
    }
}
}  // namespace

void CPlayWndBottom::AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right)
{
    ClearGroups();
    FillGroups(m_pLeftBtns, m_pRightBtns, left, right);
}

void CPlayWndBottom::AddButtons(QList<QAbstractButton*>& left, QList<QWidget*>& right)
{
    ClearGroups();
    FillGroups(m_pLeftBtns, m_pRightBtns, left, right);
}

void CPlayWndBottom::Append(QBoxLayout* layout, QWidget* widget)
{
    for (QBoxLayout* row :
         {static_cast<QBoxLayout*>(m_form.hlayoutToolBtns), static_cast<QBoxLayout*>(m_form.hlayoutExtendTop),
          static_cast<QBoxLayout*>(m_form.hlayoutExtendBottom)})
    {
        // removeWidget does nothing in a row that does not hold the widget, so the caller need not
        // know where it was.
        row->removeWidget(widget);
    }
    layout->addWidget(widget);
}

void CPlayWndBottom::ReappendSpacer(QBoxLayout* layout, QSpacerItem* spacer)
{
    layout->removeItem(spacer);
    layout->addItem(spacer);
}

int CPlayWndBottom::GetTurningIndex(int leftCount, int rightCount)
{
    QToolButton* extend = m_form.m_pBtnExtend;
    const int available = width() - 18;
    int used = 0;
    for (int i = 0; i < leftCount; ++i)
    {
        // Uses the current width plus 1 for the gap. A left button that would exactly reach the
        // available width already overflows, while a right widget may fill it exactly.
        const int next = used + m_pLeftBtns[i]->width() + 1;
        if (next >= available)
        {
            Append(m_form.hlayoutToolBtns, extend);
            extend->show();
            // Steps back one button when the extend button would not fit after those placed. With
            // 300 available and buttons 100 wide, two use 202 and the third overflows at index 2.
            // An extend button 30 wide fits, so 2 is returned; one 100 wide would need 302, so 1
            // is returned, and LayoutAll then moves button 1 out of the row again.
            return i > 0 && used + extend->width() > available ? i - 1 : i;
        }
        Append(m_form.hlayoutToolBtns, m_pLeftBtns[i]);
        used = next;
    }
    // Items stand in the order they are appended, so the stretch must come after the last left
    // button and before the first right widget.
    ReappendSpacer(m_form.hlayoutToolBtns, m_form.horizontalSpacer);
    for (int i = 0; i < rightCount; ++i)
    {
        const int next = used + m_pRightBtns[i]->width() + 1;
        if (next > available)
        {
            Append(m_form.hlayoutToolBtns, extend);
            extend->show();
            // Left indexes end at 10, so adding 100 keeps the two kinds of result apart.
            return i > 0 && used + extend->width() + 1 > available ? 100 + i - 1 : 100 + i;
        }
        Append(m_form.hlayoutToolBtns, m_pRightBtns[i]);
        used = next;
    }
    return -1;
}

void CPlayWndBottom::LayoutAll()
{
    // Hidden first; GetTurningIndex shows it again only on overflow.
    m_form.m_pBtnExtend->hide();
    m_form.m_pFrameExtendTop->setMaximumWidth(100000);
    const int leftCount = LeftCount();
    const int rightCount = RightCount();
    const int turning = GetTurningIndex(leftCount, rightCount);
    setMinimumHeight(28);
    if (turning < 0)
    {
        return;
    }
    // The two side margins of 9 set below. Each widget then adds its minimum width plus 1, so
    // three of 24 make 18 + 75 = 93.
    int bottomWidth = 18;
    int topStart = 0;
    if (turning >= 100)
    {
        // The left group fits completely, so only right widgets move, starting with the one that
        // overflowed.
        m_form.m_pFrameExtendBottom->hide();
        topStart = turning - 100;
    }
    else
    {
        m_form.m_pFrameExtendBottom->show();
        // Taken out and added again after the loop so that the stretch stays behind the buttons.
        m_form.hlayoutExtendBottom->removeItem(m_form.horizontalSpacer_3);
        for (int i = turning; i < leftCount; ++i)
        {
            Append(m_form.hlayoutExtendBottom, m_pLeftBtns[i]);
            bottomWidth += m_pLeftBtns[i]->minimumWidth() + 1;
        }
        m_form.hlayoutExtendBottom->addItem(m_form.horizontalSpacer_3);
    }
    int topWidth = 18;
    m_form.hlayoutExtendTop->removeItem(m_form.horizontalSpacer_2);
    for (int i = topStart; i < rightCount; ++i)
    {
        Append(m_form.hlayoutExtendTop, m_pRightBtns[i]);
        topWidth += m_pRightBtns[i]->minimumWidth() + 1;
    }
    m_form.hlayoutExtendTop->addItem(m_form.horizontalSpacer_2);

    const int extendWidth = std::max(topWidth, bottomWidth);
    m_form.hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    int height = 31;
    // The width is still 18 when no left button moved, and one button makes it at least 19. So
    // this tells whether the second row is needed.
    if (bottomWidth >= 19)
    {
        m_form.hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        height = 57;
    }
    m_form.m_pFrameExtend->resize(extendWidth, height);
    m_pExtendWnd->resize(m_form.m_pFrameExtend->size());
}

bool CPlayWndBottom::IsMouseEnterExtend()
{
    if (!m_pExtendWnd->isActiveWindow())
    {
        return false;
    }
    const QPoint cursor = m_pExtendWnd->mapFromGlobal(QCursor::pos());
    return QRect(0, 0, m_pExtendWnd->width(), m_pExtendWnd->height()).contains(cursor);
}

void CPlayWndBottom::ShowExtendWnd()
{
    // eventFilter closes the extension window on FocusOut, which can only come if the window has
    // had the focus.
    m_pExtendWnd->setFocus();
    const QRect button = m_form.m_pBtnExtend->geometry();
    // Lines up the right edges and starts at the button's lower edge: a button ending at 390 and
    // an extension 93 wide give x = 297.
    const QPoint anchor = mapToGlobal(QPoint(button.right() - m_pExtendWnd->width(), button.bottom()));
    const QPoint available = qKestrel::GetAvailablePoint(anchor);
    const QScreen* shown = screen();
    const QRect area = shown != nullptr ? shown->availableGeometry() : QRect();
    int x = available.x();
    int y = available.y();
    if (x + m_pExtendWnd->width() > area.right())
    {
        x = area.right() - m_pExtendWnd->width();
    }
    if (y + m_pExtendWnd->height() > area.bottom())
    {
        y = area.bottom() - m_pExtendWnd->height();
    }
    // Any shift from the wanted place also lifts the window by the bar's height, so that at the
    // screen's lower edge it stands above the bar. With the area's bottom at 1000, an extension 57
    // high and a bar of 28, y goes from 990 to 943 and then to 915.
    if (x != anchor.x() || y != anchor.y())
    {
        y -= height();
    }
    m_pExtendWnd->move(x, y);
    m_pExtendWnd->show();
}

bool CPlayWndBottom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pExtendWnd)
    {
        if (event->type() == QEvent::Leave)
        {
            m_pExtendWnd->hide();
            const QPoint cursor = mapFromGlobal(QCursor::pos());
            // Going back from the extension to the bar keeps the bar; anywhere else hides it too,
            // which CPlayerFrame notices through its own filter.
            if (!QRect(0, 0, width(), height()).contains(cursor))
            {
                hide();
            }
            return false;
        }
        if (event->type() == QEvent::FocusOut)
        {
            m_pExtendWnd->hide();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CPlayWndBottom::resizeEvent(QResizeEvent* event)
{
    // Only the width decides what fits. LayoutAll also sets a minimum height, and a resize in
    // height alone does not start it again.
    if (event->oldSize().width() != event->size().width())
    {
        LayoutAll();
    }
    QFrame::resizeEvent(event);
}

void CPlayWndBottom::showEvent(QShowEvent* event)
{
    CPlayToolBarMgr::s_instance.ShowToolBar(this);
    QFrame::showEvent(event);
}

void CPlayWndBottom::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    // The extension is a separate window and would stay open without the bar.
    m_pExtendWnd->hide();
}
