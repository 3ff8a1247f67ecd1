#include "TimeSliderFilterPopup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpacerItem>

#include "PushButton.h"

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent) : QFrame(parent)
{
    setWindowFlags(Qt::Popup);
    auto* grid = new QGridLayout(this);
    m_pFormLayout = new QFormLayout;
    m_pFormLayout->setContentsMargins(9, 9, 9, 9);
    m_pFormLayout->setSpacing(6);
    grid->addLayout(m_pFormLayout, 0, 0);
    m_pAllBox = new QCheckBox(tr("All"), this);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllBox);
    connect(m_pAllBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pOkBtn = new CPushButton(tr("OK"), this);
    m_pOkBtn->setMinimumWidth(80);
    buttons->addWidget(m_pOkBtn);
    m_pCancelBtn = new CPushButton(tr("Cancel"), this);
    m_pCancelBtn->setMinimumWidth(80);
    buttons->addWidget(m_pCancelBtn);
    grid->addLayout(buttons, 1, 0);
    connect(m_pOkBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);

    setStyleSheet(
        QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: 1px; "
                       "background-color: rgb(33, 33, 33); padding: 0px;}QCheckBox{color:rgb(255, 255, 255);}"));
}

CTimeSliderFilterPopup::~CTimeSliderFilterPopup() = default;

void CTimeSliderFilterPopup::AddFilter(const QIcon& icon, const QString& text, int level)
{
    QString shown = text;
    const int amp = shown.indexOf(QLatin1Char('&'));
    if (amp >= 0)
    {
        shown.insert(amp, QLatin1Char('&'));
    }
    auto* box = new QCheckBox(shown, this);
    connect(box, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    box->setIcon(icon);
    box->setChecked(true);

    const int n = m_pFormLayout->count();
    m_pFormLayout->setWidget((n + 1) / 2, n % 2 == 1 ? QFormLayout::LabelRole : QFormLayout::FieldRole, box);
    m_entries.insert(box, level);
    m_appliedLevels.append(level);
}

void CTimeSliderFilterPopup::ClearFilter()
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    {
        m_pFormLayout->removeWidget(it.key());
        delete it.key();
    }
    m_entries.clear();
    m_appliedLevels.clear();
}

bool CTimeSliderFilterPopup::IsEmpty() const
{
    return m_pFormLayout->count() < 2;
}

QCheckBox* CTimeSliderFilterPopup::GetEntry(int level) const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        if (it.value() == level)
        {
            return it.key();
        }
    }
    return nullptr;
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    m_appliedLevels.clear();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        if (it.key()->isChecked())
        {
            m_appliedLevels.append(it.value());
        }
    }
    emit SignalFilter(m_appliedLevels);
    hide();
}

void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        if (m_appliedLevels.contains(it.value()))
        {
            it.key()->setChecked(true);
        }
    }
    hide();
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPosition().toPoint()))
    {
        setAttribute(Qt::WA_NoMouseReplay);
        OnClickCancelBtn();
    }
}

void CTimeSliderFilterPopup::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the popup as Cancel does, not leaving unconfirmed checks for the next opening.
    if (event->matches(QKeySequence::Cancel))
    {
        event->accept();
        OnClickCancelBtn();
        return;
    }
    QFrame::keyPressEvent(event);
}

void CTimeSliderFilterPopup::OnStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
    {
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        const bool blocked = it.key()->blockSignals(true);
        it.key()->setChecked(state == Qt::Checked);
        it.key()->blockSignals(blocked);
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        checked += it.key()->isChecked() ? 1 : 0;
    }
    Qt::CheckState state = Qt::PartiallyChecked;
    if (checked == m_entries.size())
    {
        state = Qt::Checked;
    }
    else if (checked == 0)
    {
        state = Qt::Unchecked;
    }
    const bool blocked = m_pAllBox->blockSignals(true);
    m_pAllBox->setCheckState(state);
    m_pAllBox->blockSignals(blocked);
}
