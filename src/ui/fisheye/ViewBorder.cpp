/*
 * Creates the sub-views once, hidden, and gives each its number as object name, which
 * ViewWidget::number turns back into an integer. The view controller picks views by that number,
 * fills the grid and registers the floating view. Pointer moves, including those the sub-views
 * pass on, then reach handleFloat, which shows or hides it.
 */
#include "ViewBorder.h"

#include <QGridLayout>
#include <QMouseEvent>

#include "FishEyeControllerSoft.h"
#include "FishEyeRules.h"
#include "ViewWidget.h"
#include "ui_ViewBorder.h"

namespace {
bool s_firstIn = false;
}

ViewBorder::ViewBorder(QWidget* parent) : QFrame(parent), m_ui(new KestrelUiForMac::Ui_ViewBorder)
{
    m_ui->setupUi(this);
    for (int i = 0; i < KestrelFishEye::kViewCount; ++i)
    {
        auto* view = new ViewWidget(this);
        view->setObjectName(QString::number(i));
        m_widgetList.append(view);
        view->hide();
        view->setViewBorder(this);
    }
    m_ui->main_layout->setObjectName(QStringLiteral("main_layout"));
    setMouseTracking(true);
}

ViewBorder::~ViewBorder()
{
    delete m_ui;
}

ViewWidget* ViewBorder::getViewWidget(FISH_WINDOW_NO number) const
{
    return m_widgetList.value(number, nullptr);
}

QGridLayout* ViewBorder::getMainLayout() const
{
    return m_ui->main_layout;
}

void ViewBorder::handleFloat(const QPoint& pos)
{
    if (m_floatView == nullptr)
    {
        return;
    }
    // The flag is shared by the whole process, so focus is taken only on the first move that finds
    // a floating view.
    if (!s_firstIn)
    {
        setFocus(Qt::OtherFocusReason);
        s_firstIn = true;
    }
    if (KestrelFishEye::FloatShows(size(), m_floatView->size(), pos))
    {
        // The view was lowered and put at a fixed corner position during layout, so it is centred
        // and raised before it shows.
        m_floatView->move(KestrelFishEye::FloatTopLeft(size(), m_floatView->size()));
        m_floatView->raise();
        m_floatView->getFishController()->setDisplaySwitch(true);
        m_floatView->show();
    }
    else
    {
        m_floatView->hide();
    }
}

void ViewBorder::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    handleFloat(event->position().toPoint());
}

void ViewBorder::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_floatView != nullptr)
    {
        m_floatView->move(KestrelFishEye::FloatTopLeft(size(), m_floatView->size()));
    }
}
