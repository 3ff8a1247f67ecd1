/*
 * Fills and dismisses the status bar's user pop-up. The owner calls InitUser before showing it,
 * because the values are a snapshot and do not follow later changes. As a pop-up it receives mouse
 * events from outside its own area, and the mouse handlers use that to decide when to hide.
 */
#include "StatusMoreWidget.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>

#include "Singleton.h"
#include "StatusFonts.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "UserTexts.h"

StatusMoreWidget::StatusMoreWidget(QWidget* parent) : QFrame(parent)
{
    m_form.setupUi(this);
    const QFont font = ShellServices::StatusFont(12);
    for (QLabel* label : {m_form.m_pUserCaption, m_form.m_pUserName, m_form.m_pUserTypeCaption, m_form.m_pUserType,
                          m_form.m_pLoginTimeCaption, m_form.m_pLoginTime})
    {
        label->setFont(font);
    }
    setWindowFlags(Qt::Popup);
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not notice the pointer leaving the bar.
    setMouseTracking(true);
    adjustSize();
}

StatusMoreWidget::~StatusMoreWidget() = default;

void StatusMoreWidget::InitUser()
{
    Kestrel::tagUserData user;
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        return;
    }
    m_form.m_pUserName->setText(qKestrel::ConvertToUnicode(user.Name, sizeof(user.Name), false));
    m_form.m_pUserType->setText(UserLevelToString(user.Type));
    m_form.m_pLoginTime->setText(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(user.LastLoginTime))
                                     .toString(QStringLiteral("hh:mm yyyy-MM-dd")));
}

bool StatusMoreWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
    {
        // ShortcutOverride is sent before the key press, so the pop-up hides before a shortcut can
        // take the key.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4)
        {
            hide();
        }
    }
    return QFrame::event(event);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint()))
    {
        // Stops Qt from sending the closing press again to the widget below.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}

void StatusMoreWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QWidget* bar = parentWidget();
    if (bar != nullptr &&
        !QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).contains(event->globalPosition().toPoint()))
    {
        hide();
    }
}
