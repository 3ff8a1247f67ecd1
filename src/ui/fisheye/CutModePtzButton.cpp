/*
 * Repeats a PTZ step while a button is held: the press starts a 40 ms timer, and each tick sends
 * the button's object name to the PtzScanObject of the panel's current view. Release or leaving
 * the button stops it. The panel pointer is shared by all buttons.
 */
#include "CutModePtzButton.h"

#include <QStringList>

#include "CutModeWidget.h"
#include "PtzScanObject.h"
#include "ViewWidget.h"

namespace {
CutModeWidget* s_pCutModeWidget = nullptr;
}

CutModePtzButton::CutModePtzButton(QWidget* parent) : QToolButton(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CutModePtzButton::onPressTodo);
}

CutModePtzButton::~CutModePtzButton()
{
    // Clears the shared pointer, so ticks of the other buttons do nothing until setCutModeWidget
    // is called again.
    s_pCutModeWidget = nullptr;
}

void CutModePtzButton::setCutModeWidget(CutModeWidget* panel)
{
    s_pCutModeWidget = panel;
}

void CutModePtzButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    m_timer.start(40);
}

void CutModePtzButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    m_timer.stop();
}

void CutModePtzButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    m_timer.stop();
}

void CutModePtzButton::onPressTodo()
{
    static const QStringList steps = {QStringLiteral("btnPtzAutoScanUp"),
                                      QStringLiteral("btnPtzAutoScanDown"),
                                      QStringLiteral("btnPtzAutoScanLeft"),
                                      QStringLiteral("btnPtzAutoScanRight"),
                                      QStringLiteral("ZoomUp"),
                                      QStringLiteral("ZoomDown")};
    // The object name is the command itself, so renaming a button in the form silences it.
    if (s_pCutModeWidget == nullptr || !steps.contains(objectName()))
    {
        return;
    }
    ViewWidget* target = s_pCutModeWidget->viewWidget();
    if (target != nullptr && target->dragObject() != nullptr)
    {
        target->dragObject()->OnPTZControl(objectName());
    }
}
