#include "BaseFrame.h"

#include <QKeyEvent>

#include "PageShell.h"
#include "UiHelper.h"

namespace {
constexpr int kTypeBitsMask = 0x13;  // Qt::Window | Qt::SubWindow
}  // namespace

namespace qKestrel {
bool IsMainViewType(int type)
{
    return type == struFrameTypeData::FRAME_MAIN_VIEW || type == struFrameTypeData::FRAME_MAIN_VIEW2 ||
           type == struFrameTypeData::FRAME_MAIN_VIEW3 || type == struFrameTypeData::FRAME_MAIN_VIEW4;
}
}  // namespace qKestrel

CBaseFrame::CBaseFrame(QWidget* parent) : QFrame(parent)
{
    if (qKestrel::IPageStore* store = qKestrel::GetPageStore())
    {
        store->StoreView(this);
    }
}

CBaseFrame::~CBaseFrame()
{
    if (qKestrel::IPageStore* store = qKestrel::GetPageStore())
    {
        store->RemoveViewByType(this);
    }
}

QRect CWidgetSizeFactory::GlobalRect(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QRect CWidgetSizeFactory::AvailableRect(QWidget* w)
{
    return qKestrel::GetAvailableArea(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)));
}

bool CWidgetSizeFactory::IsMaximized(QWidget* w) const
{
    const QRect available = AvailableRect(w);
    const QRect global = GlobalRect(w);
    return global.topLeft() == available.topLeft() && global.size() == available.size();
}

void CWidgetSizeFactory::ShowMaximized(QWidget* w)
{
    if (IsMaximized(w))
    {
        return;
    }
    w->ensurePolished();
    const QRect available = AvailableRect(w);
    if (available.left() > available.right() || available.top() > available.bottom())
    {
        return;
    }
    m_rectNormal = GlobalRect(w);
    w->setGeometry(available);
    w->show();
}

void CWidgetSizeFactory::ShowNormal(QWidget* w)
{
    if (!m_rectNormal.isValid())
    {
        w->showNormal();
        return;
    }
    if (IsMaximized(w) || w->isFullScreen())
    {
        w->ensurePolished();
        // Qt 6 keeps a full-screen state through setGeometry: leave it first.
        w->setWindowState(w->windowState() & ~Qt::WindowFullScreen);
        w->setGeometry(m_rectNormal);
        w->show();
    }
}

bool CWidgetSizeFactory::IsFullScreen(QWidget* w) const
{
    return w->isFullScreen();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* w)
{
    if (w->isFullScreen())
    {
        return;
    }
    m_rectNormal = GlobalRect(w);
    w->showFullScreen();
}

CFullScreenWidget::CFullScreenWidget(QWidget* parent) : QWidget(parent)
{
    m_savedFlags = windowFlags() & Qt::WindowFlags(kTypeBitsMask);
}

void CFullScreenWidget::SetFullScreen(bool on)
{
    const bool fullScreen = isFullScreen();
    if (on && !fullScreen)
    {
        m_savedFlags = windowFlags() & Qt::WindowFlags(kTypeBitsMask);
        setWindowFlags((windowFlags() | Qt::Window) ^ Qt::SubWindow);
        setWindowState(windowState() | Qt::WindowFullScreen);
        show();
    }
    else if (!on && fullScreen)
    {
        setWindowFlags((windowFlags() ^ Qt::WindowFlags(kTypeBitsMask)) | m_savedFlags);
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        show();
    }
}

void CFullScreenWidget::OnChangeScreen()
{
    SetFullScreen(!isFullScreen());
}

void CFullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    {
        SetFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
