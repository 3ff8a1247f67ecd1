/*
 * Places two icon buttons over the ends of a line edit and reserves text margins so that typing
 * does not run under them. Button state sits in a private helper object, which also watches the
 * buttons for focus. Text changes go through OnCheckButtons, which fades auto-hiding buttons and
 * recomputes the margins; the button geometry is then derived from those margins. A click either
 * opens the side's menu or is emitted as signals, and the filter box uses the right-hand signal to
 * clear itself.
 */
#include "FancyLineEdit.h"

#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QStyle>

#include "IconButton.h"

// Per side: the pixmap, menu and flags of the button, and the button itself.
class CFancyLineEditPrivate : public QObject
{
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* parent);

    bool eventFilter(QObject* obj, QEvent* event) override;

    CFancyLineEdit* m_pLineEdit;
    QPixmap m_pixmaps[2];
    QMenu* m_pMenu[2] = {nullptr, nullptr};
    bool m_bMenuTabFocusTrigger[2] = {false, false};
    CIconButton* m_pIconButton[2] = {nullptr, nullptr};
    // The visibility asked for by SetButtonVisible. It is kept apart from the widget's
    // isVisible(), which is also false while the line edit itself is not on screen.
    bool m_bIconEnabled[2] = {false, false};
};

// The helper and both buttons are children of the line edit and are destroyed with it, so nothing
// deletes them by hand.
CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit* parent) : QObject(parent), m_pLineEdit(parent)
{
    for (int i = 0; i < 2; ++i)
    {
        m_pIconButton[i] = new CIconButton(parent);
        m_pIconButton[i]->installEventFilter(this);
        m_pIconButton[i]->hide();
        m_pIconButton[i]->SetAutoHide(false);
    }
}

// Opens a side's menu when its button gains focus, provided the trigger is on and a menu is set;
// other events pass through.
bool CFancyLineEditPrivate::eventFilter(QObject* obj, QEvent* event)
{
    int side = -1;
    for (int i = 0; i < 2; ++i)
    {
        if (obj == m_pIconButton[i])
        {
            side = i;
        }
    }
    if (side < 0 || event->type() != QEvent::FocusIn || !m_bMenuTabFocusTrigger[side] || m_pMenu[side] == nullptr)
    {
        return QObject::eventFilter(obj, event);
    }
    CIconButton* button = m_pIconButton[side];
    // Focus moves to the line edit before the menu opens, because exec() blocks until the menu
    // closes and typing should then continue in the text.
    m_pLineEdit->setFocus(Qt::OtherFocusReason);
    m_pMenu[side]->exec(button->mapToGlobal(QPoint((button->width() - 1) / 2, (button->height() - 1) / 2)));
    return true;
}

CFancyLineEdit::CFancyLineEdit(QWidget* parent) : QLineEdit(parent), m_pPrivate(new CFancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    connect(m_pPrivate->m_pIconButton[Left], &QAbstractButton::clicked, this, [this] { OnIconClicked(Left); });
    connect(m_pPrivate->m_pIconButton[Right], &QAbstractButton::clicked, this, [this] { OnIconClicked(Right); });
}

CFancyLineEdit::~CFancyLineEdit() = default;

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    m_pPrivate->m_pIconButton[side]->setVisible(visible);
    m_pPrivate->m_bIconEnabled[side] = visible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const
{
    return m_pPrivate->m_bIconEnabled[side];
}

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    m_pPrivate->m_pixmaps[side] = pixmap;
    m_pPrivate->m_pIconButton[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(Side side) const
{
    return m_pPrivate->m_pixmaps[side];
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    // Only the pointer is stored, so a menu must outlive its use here or be replaced with null
    // first.
    m_pPrivate->m_pMenu[side] = menu;
    m_pPrivate->m_pIconButton[side]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::ButtonMenu(Side side) const
{
    return m_pPrivate->m_pMenu[side];
}

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool trigger)
{
    // An unchanged flag returns early and so leaves a policy set through SetButtonFocusPolicy in
    // place; a changed flag overwrites it.
    if (m_pPrivate->m_bMenuTabFocusTrigger[side] == trigger)
    {
        return;
    }
    m_pPrivate->m_bMenuTabFocusTrigger[side] = trigger;
    m_pPrivate->m_pIconButton[side]->setFocusPolicy(trigger ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return m_pPrivate->m_bMenuTabFocusTrigger[side];
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool autoHide)
{
    CIconButton* button = m_pPrivate->m_pIconButton[side];
    button->SetAutoHide(autoHide);
    // Sets the starting state without animation; later changes are animated by OnCheckButtons.
    button->SetIconOpacity(autoHide && text().isEmpty() ? 0.0f : 1.0f);
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return m_pPrivate->m_pIconButton[side]->HasAutoHide();
}

void CFancyLineEdit::SetButtonToolTip(Side side, const QString& tip)
{
    // Only stored here; OnCheckButtons hands it to an auto-hiding button when text appears.
    m_strToolTip[side] = tip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    m_pPrivate->m_pIconButton[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::UpdateMargins()
{
    // Left and Right are logical sides: in a right-to-left layout the Right button sits at the
    // physical left end, so the margins are swapped to match UpdateButtonPositions.
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side start = leftToRight ? Left : Right;
    const Side end = leftToRight ? Right : Left;
    int startWidth = m_pPrivate->m_pixmaps[start].width() + 8;
    int endWidth = m_pPrivate->m_pixmaps[end].width() + 8;
    if (style()->inherits("OxygenStyle"))
    {
        startWidth = qMax(24, startWidth);
        endWidth = qMax(24, endWidth);
    }
    const int left = m_pPrivate->m_bIconEnabled[start] ? startWidth : 0;
    // The right margin is reserved only while there is text, so it has to be recomputed on text
    // changes. A 16-pixel pixmap gives 16 + 8 = 24.
    const int right = m_pPrivate->m_bIconEnabled[end] && !text().isEmpty() ? endWidth : 0;
    setTextMargins(left, 0, right, 0);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateButtonPositions()
{
    const QMargins margins = textMargins();
    const int w = width();
    const int h = height();
    const QRect leftEnd(QPoint(0, 0), QPoint(margins.left() + 3, h - 1));
    // QRect built from two points includes both corners, so the button is four pixels wider than
    // its margin: with a width of 200 and a margin of 24 it covers x 172 to 199.
    const QRect rightEnd(QPoint(w - margins.right() - 4, 0), QPoint(w - 1, h - 1));
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    m_pPrivate->m_pIconButton[Left]->setGeometry(leftToRight ? leftEnd : rightEnd);
    m_pPrivate->m_pIconButton[Right]->setGeometry(leftToRight ? rightEnd : leftEnd);
}

void CFancyLineEdit::resizeEvent(QResizeEvent*)
{
    UpdateButtonPositions();
}

void CFancyLineEdit::OnCheckButtons(const QString& text)
{
    // Passes only when the text turns from empty to filled or back. Typing "a" stores "a"; going
    // on to "ab" skips the block, so the fade does not restart with each letter.
    if (m_strOldText.isEmpty() || text.isEmpty())
    {
        for (int i = 0; i < 2; ++i)
        {
            CIconButton* button = m_pPrivate->m_pIconButton[i];
            if (button->HasAutoHide())
            {
                button->AnimateShow(!text.isEmpty());
                button->setToolTip(text.isEmpty() ? QString() : m_strToolTip[i]);
            }
        }
        m_strOldText = text;
    }
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked(Side side)
{
    QMenu* menu = m_pPrivate->m_pMenu[side];
    // A menu takes the click over completely, and none of the signals below are emitted.
    if (menu != nullptr)
    {
        menu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(side);
    if (side == Right)
    {
        emit SignalRightButtonClicked();
    }
    else
    {
        emit SignalLeftButtonClicked();
    }
}

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CFancyLineEdit(parent), m_strLastFilterText(text())
{
    SetButtonPixmap(
        Right,
        QIcon(QStringLiteral(":/images/public/lineEdit/EditClear.png")).pixmap(16, 16, QIcon::Normal, QIcon::Off));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    // Set after the button is made visible; as the box starts empty, this makes the icon fully
    // transparent.
    SetAutoHideButton(Right, true);
    // Clearing runs back through textChanged, so a click also fades the button and emits
    // SignalFilterChanged with an empty text.
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged()
{
    const QString current = text();
    if (current != m_strLastFilterText)
    {
        // Stored before the signal, so that a slot which edits the text re-enters here with an
        // up-to-date comparison value.
        m_strLastFilterText = current;
        emit SignalFilterChanged(current);
    }
}
