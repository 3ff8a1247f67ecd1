/*
 * Builds one panel with two faces and switches between them: a low band with a text and a button,
 * and a tab form whose body fills the page. m_bTabForm records the face in use; the button and
 * ShowInTab both lead to OnMaxsizeState, and OnCloseTab turns everything back. The panel does not
 * move itself between band and tab, but reports each change through the signals ShowMaxSize,
 * ShowAlarmToTab and Raise.
 */
#include "AlarmPanelPlaceholder.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "PushButton.h"
#include "ViewStoregeManager.h"

CAlarmEventPlaceholder::CAlarmEventPlaceholder(QWidget* parent) : CAlarmPanelBase(parent)
{
    setObjectName(QStringLiteral("pAlarmEventPlaceholder"));
    // These selectors match by object name, so the names set further down must stay the same or
    // the colours are lost.
    setStyleSheet(
        QStringLiteral("QFrame#pAlarmBand{background:#31363b;border:none;}"
                       "QFrame#pAlarmBand QLabel{color:#eff0f1;}"
                       "QLabel#pAlarmBodyText{color:#232629;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pBand = new QFrame(this);
    m_pBand->setObjectName(QStringLiteral("pAlarmBand"));
    m_pBand->setFixedHeight(kBandHeight);
    auto* bandLayout = new QHBoxLayout(m_pBand);
    bandLayout->setContentsMargins(8, 2, 4, 2);
    bandLayout->setSpacing(8);
    auto* icon = new QLabel(m_pBand);
    icon->setFixedSize(24, 24);
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    icon->setPixmap(QIcon(store->GetTabIconByType(GetType())).pixmap(24, 24));
    auto* caption = new QLabel(store->GetTabNameByType(GetType()), m_pBand);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    m_pBandText = new QLabel(LaterText(), m_pBand);
    m_pBandText->setObjectName(QStringLiteral("pAlarmBandText"));
    m_pTabBtn = new CPushButton(tr("Show as Tab"), m_pBand);
    m_pTabBtn->setObjectName(QStringLiteral("pAlarmTabBtn"));
    m_pTabBtn->setFixedHeight(22);
    m_pTabBtn->setMinimumWidth(100);
    bandLayout->addWidget(icon);
    bandLayout->addWidget(caption);
    bandLayout->addWidget(m_pBandText, 1);
    bandLayout->addWidget(m_pTabBtn);
    layout->addWidget(m_pBand);

    m_pBody = new QFrame(this);
    auto* bodyLayout = new QVBoxLayout(m_pBody);
    auto* bodyText = new QLabel(LaterText(), m_pBody);
    bodyText->setObjectName(QStringLiteral("pAlarmBodyText"));
    bodyText->setAlignment(Qt::AlignCenter);
    bodyText->setWordWrap(true);
    bodyLayout->addWidget(bodyText);
    layout->addWidget(m_pBody, 1);
    m_pBody->hide();

    connect(m_pTabBtn, &QPushButton::clicked, this, &CAlarmEventPlaceholder::OnTabButtonClicked);
}

QString CAlarmEventPlaceholder::LaterText()
{
    return tr("Alarms and events are not shown yet: this panel comes in a later version.");
}

void CAlarmEventPlaceholder::OnMaxsizeState()
{
    // In tab form already, a further call changes nothing and only emits ShowMaxSize again.
    if (!m_bTabForm)
    {
        m_bTabForm = true;
        // A fixed height sets both limits, so both are opened; with the maximum left, the page
        // would stay as low as the band.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        m_pTabBtn->hide();
        m_pBandText->hide();
        m_pBody->show();
        // Out of the band: its tab shows it.
        if (qobject_cast<QStackedWidget*>(parentWidget()) == nullptr)
        {
            // Inside a stacked widget the panel is left alone, since the stack decides which page
            // is visible.
            hide();
        }
    }
    emit ShowMaxSize();
}

void CAlarmEventPlaceholder::ShowInTab()
{
    if (!m_bTabForm)
    {
        OnMaxsizeState();
    }
}

void CAlarmEventPlaceholder::OnCloseTab()
{
    m_bTabForm = false;
    m_pBody->hide();
    m_pBandText->show();
    m_pTabBtn->show();
    setFixedHeight(kBandHeight);
    // Undoes the hide() that OnMaxsizeState does outside a stack.
    show();
    // Collapsed: whoever holds the band places it again.
    emit Raise(false);
}

void CAlarmEventPlaceholder::OnTabButtonClicked()
{
    // The form changes first, so a receiver of ShowAlarmToTab finds the panel ready for its tab.
    OnMaxsizeState();
    emit ShowAlarmToTab(GetType());
}
