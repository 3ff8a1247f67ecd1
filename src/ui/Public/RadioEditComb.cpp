/*
 * Lets option texts be edited in place, with event filters on the line edits deciding what Enter,
 * Return, Select and Escape do. CRadioButton lays an editor over itself on a double click, and the
 * finished text comes back through OnSetText. CRadioEditComb builds all its child widgets once,
 * SetShowOption picks the one to see, and SetText copies m_strText into each of them. Both filters
 * consume the keys they handle, so these do not travel on to a parent such as a dialog.
 */
#include "RadioEditComb.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>

#include "LineEdit.h"
#include "ToolTip.h"

namespace {
bool IsCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

const char* const kTransparentFrame = "QFrame{background-color: transparent;}";
}  // namespace

// ---- CRadioButton ----

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent) {}

CRadioButton::CRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void CRadioButton::Init()
{
    m_bEditable = false;
    m_pValidator = nullptr;
}

void CRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QRadioButton::mouseDoubleClickEvent(event);
    if (!m_bEditable)
    {
        return;
    }
    // Each double click makes its own editor, owned by the button as its parent, and m_pEditor
    // moves on to the newest one.
    auto* editor = new CLineEdit(this);
    m_pEditor = editor;
    editor->setGeometry(rect());
    editor->setText(text());
    editor->selectAll();
    editor->installEventFilter(this);
    connect(editor, &CLineEdit::SignalEditingFinished, this, &CRadioButton::OnSetText);
    // An edit can also finish by a click elsewhere, and the editor has to disappear then too.
    connect(editor, &QLineEdit::editingFinished, editor, &QWidget::close);
    editor->show();
    editor->setFocus();
}

bool CRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<CLineEdit*>(watched);
    if (editor != nullptr && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
        {
            // Closing takes the focus away, which would finish the edit and commit the text.
            // Blocking the signals first keeps OnSetText from running, so the old caption stays.
            editor->blockSignals(true);
            editor->close();
            return true;
        }
        if (IsCommitKey(key))
        {
            // Hiding takes the focus away, which finishes and commits the edit.
            editor->close();
            return true;
        }
    }
    return QRadioButton::eventFilter(watched, event);
}

void CRadioButton::OnSetText(const QString& text)
{
    // An edit that leaves the caption as it was emits nothing.
    if (text != this->text())
    {
        setText(text);
        emit SignalTextChanged(text);
    }
}

// ---- CRadioEditComb ----

CRadioEditComb::CRadioEditComb(QWidget* parent) : QFrame(parent)
{
    Build();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent) : QFrame(parent), m_strText(text)
{
    Build();
}

void CRadioEditComb::Build()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pRadioButton = new QRadioButton(this);
    m_pRadioButton->setMinimumWidth(90);
    m_pLayout->addWidget(m_pRadioButton);
    m_pLineEdit = new CValidateLineEdit(this);
    m_pLineEdit->setFixedWidth(120);
    m_pLineEdit->installEventFilter(this);
    m_pLayout->addWidget(m_pLineEdit);
    m_pLabel = new QLabel(this);
    m_pLabel->setFixedWidth(120);
    m_pLayout->addWidget(m_pLabel);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // There is room for one field only: the left gap and a 120 pixel field already take 125 of the
    // 130 pixels. Until SetShowOption runs with a real choice, none of the three widgets is
    // hidden.
    setFixedSize(130, 30);
    // The radio button is alone under its frame, so auto-exclusion has no siblings to work with
    // and a second click would uncheck it. Checking it again makes every click mean "select";
    // setChecked does not emit clicked, so this does not recurse.
    connect(m_pRadioButton, &QRadioButton::clicked, this, [this]() {
        m_pRadioButton->setChecked(true);
        OnSetSelected();
    });
    connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
}

void CRadioEditComb::SetShowOption(int option)
{
    if (option == m_nShowOption)
    {
        return;
    }
    m_nShowOption = option;
    switch (option)
    {
        case SHOW_RADIO:
            setStyleSheet(QLatin1String(kTransparentFrame));
            m_pLineEdit->hide();
            m_pLabel->hide();
            m_pRadioButton->show();
            m_pRadioButton->setToolTip(m_strText);
            break;
        case SHOW_EDIT:
            m_pLineEdit->show();
            m_pRadioButton->hide();
            m_pLabel->hide();
            break;
        case SHOW_LABEL:
            m_pLabel->show();
            m_pRadioButton->hide();
            m_pLineEdit->hide();
            break;
        // SHOW_NONE and unknown values are stored but leave the visibility of the widgets as it
        // was.
        default:
            break;
    }
}

void CRadioEditComb::SetText(const QString& text)
{
    // The stored text changes first: if the line edit reports its new text back to OnSetText, the
    // comparison there finds it equal and the round trip ends.
    m_strText = text;
    m_pLineEdit->setText(text);
    m_pLabel->setText(text);
    const QFontMetrics metrics(font());
    // Only the caption is shortened to the button's width; m_strText and the tool tip keep the
    // whole text.
    m_pRadioButton->setText(
        metrics.elidedText(text, Qt::ElideRight, m_pRadioButton->contentsRect().width(), Qt::TextShowMnemonic));
    m_pRadioButton->setToolTip(text);
}

void CRadioEditComb::OnSetText(const QString& text)
{
    if (text != m_strText)
    {
        SetText(text);
    }
}

void CRadioEditComb::OnSetSelected()
{
    emit SignalSelected(m_nId);
}

void CRadioEditComb::SetSelected(bool selected, bool markFrame)
{
    m_pRadioButton->setChecked(selected);
    if (markFrame)
    {
        // QLabel derives from QFrame, so this rule colours the label inside the frame as well.
        setStyleSheet(selected ? QStringLiteral("QFrame{background-color: rgb(127, 127, 127);}")
                               : QLatin1String(kTransparentFrame));
    }
}

void CRadioEditComb::SetValidator(const QValidator* validator)
{
    // The validator is not owned here; the QPointer turns null when it is destroyed elsewhere.
    m_pValidator = validator;
    m_pLineEdit->setValidator(validator);
}

void CRadioEditComb::ShowTooltip(const QString& message)
{
    m_pLineEdit->setFocus();
    CToolTip::showText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), message, nullptr);
}

bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLineEdit && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (IsCommitKey(key))
        {
            if (m_pLineEdit->text() != m_strText)
            {
                SetText(m_pLineEdit->text());
            }
            return true;
        }
        if (key == Qt::Key_Escape)
        {
            // Drops the edit: the stored text comes back and the line edit keeps its signals.
            m_pLineEdit->blockSignals(false);
            // The filter handles the key before the line edit does, so the typed text is replaced
            // without a commit.
            m_pLineEdit->setText(m_strText);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
