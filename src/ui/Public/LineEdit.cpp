#include "LineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>

#include "ToolTip.h"

namespace {
// A pattern that matches any one of the characters.
QRegularExpression CharacterAlternation(const QString& characters)
{
    QStringList escaped;
    for (QChar c : characters)
    {
        escaped << QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QLatin1Char('(') + escaped.join(QLatin1Char('|')) + QLatin1Char(')'));
}
}  // namespace

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished);
}

void CLineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // Dropped text would be a paste by the mouse.
    setAcceptDrops(false);
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
    {
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CPasswordLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The standard menu names its paste action by the line edit's own translated text.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions())
    {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
        {
            menu->removeAction(action);
            delete action;
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CPasswordLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // On X11 the base pastes the primary selection on a middle-button release.
    if (event->button() == Qt::MiddleButton)
    {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

CValidateLineEdit::CValidateLineEdit(QWidget* parent)
    : CLineEdit(parent), m_regExp(CharacterAlternation(QStringLiteral("\\/:*?\"<>|")))
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

void CValidateLineEdit::SetRegExp(const QRegularExpression& pattern, const QString& message)
{
    m_regExp = pattern;
    m_strMessage = message;
    m_bCustomMessage = true;
}

void CValidateLineEdit::OnTextChanged(const QString& text)
{
    if (!m_regExp.match(text).hasMatch())
    {
        if (text != m_strLastText)
        {
            m_strLastText = text;
            emit SignalTextChanged(text);
        }
        return;
    }
    setText(m_strLastText);
    const QString message = m_bCustomMessage ? m_strMessage
                                             : tr("Input cannot contain any of the following characters:") +
                                                   QStringLiteral("\n / \\ : * ? \" < > |");
    CToolTip::showText(mapToGlobal(QPoint(0, 0)), message, nullptr);
}

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent)
{
    SetRegExp(CharacterAlternation(QStringLiteral("'\\/:*?\"<>|")),
              tr("Input cannot contain any of the following characters:") + QStringLiteral("\n ' / \\ : * ? \" < > |"));
}
