/*
 * Holds a level from 1 to 3 and shows it by styling a run of three buttons. The click slots all go
 * through Click, which sets the level with SetRank and then reports the click. ApplyLook derives
 * the styles from m_nRank and the enabled state, so it has to run after either of them changes.
 */
#include "RankButton.h"

#include <QEvent>
#include <QGridLayout>

#include "PushButton.h"

CRankButton::CRankButton(QWidget* parent) : QFrame(parent)
{
    const QString texts[3] = {tr("Low"), tr("Middle"), tr("High")};
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // Three levels share the bar's width: their texts get all of it but a thin edge.
    m_pLayout->setSpacing(2);
    for (int i = 0; i < 3; ++i)
    {
        m_pRankBtn[i] = new CPushButton(texts[i], this);
        m_pRankBtn[i]->setFocusPolicy(Qt::ClickFocus);
        m_pRankBtn[i]->setMaximumHeight(9000);
        m_pLayout->addWidget(m_pRankBtn[i], 0, i);
    }
    setStyleSheet(QStringLiteral("QFrame{border:transparent;} QPushButton{padding: 2px 1px;}"));
    connect(m_pRankBtn[0], &QPushButton::clicked, this, &CRankButton::ClickRank1Btn);
    connect(m_pRankBtn[1], &QPushButton::clicked, this, &CRankButton::ClickRank2Btn);
    connect(m_pRankBtn[2], &QPushButton::clicked, this, &CRankButton::ClickRank3Btn);
    SetRank(1);
    emit ClickRank(1);
}

bool CRankButton::SetRank(unsigned int level)
{
    // The parameter is unsigned, so a caller's -1 arrives as a huge number and is refused here
    // too.
    if (level == 0 || level > 3)
    {
        return false;
    }
    if (level != m_nRank)
    {
        // The signal goes out before the level is stored: a directly connected slot must use its
        // argument, as GetRank still returns the previous level.
        emit RankChanged(level);
    }
    m_nRank = level;
    ApplyLook();
    return true;
}

void CRankButton::ApplyLook()
{
    const bool enabled = isEnabled();
    for (unsigned int i = 0; i < 3; ++i)
    {
        // The index counts from 0, so level 2 styles buttons 0 and 1 and clears button 2.
        m_pRankBtn[i]->setStyleSheet(enabled && i < m_nRank ? qKestrel::ChosenButtonStyle() : QString());
    }
}

void CRankButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // This event also comes when a parent is enabled or disabled.
    if (event->type() == QEvent::EnabledChange)
    {
        ApplyLook();
    }
}

void CRankButton::SetRankText(QString low, QString middle, QString high)
{
    m_pRankBtn[0]->setText(low);
    m_pRankBtn[1]->setText(middle);
    m_pRankBtn[2]->setText(high);
    // The tool tips contain the button texts, so they are rebuilt with the stored purpose.
    SetPurpose(m_strPurpose);
}

void CRankButton::SetPurpose(const QString& purpose)
{
    m_strPurpose = purpose;
    for (CPushButton* button : m_pRankBtn)
    {
        // Purpose "Speed" on a button "Low" gives "Speed Low"; an empty purpose removes the tool
        // tip.
        button->setToolTip(purpose.isEmpty() ? QString() : purpose + QLatin1Char(' ') + button->text());
    }
}

void CRankButton::Click(unsigned int level)
{
    SetRank(level);
    // Clicking the current level again still emits ClickRank, though not RankChanged.
    emit ClickRank(level);
}

void CRankButton::ClickRank1Btn()
{
    Click(1);
}

void CRankButton::ClickRank2Btn()
{
    Click(2);
}

void CRankButton::ClickRank3Btn()
{
    Click(3);
}
