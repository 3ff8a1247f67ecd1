/*
 * Builds a card of fixed width in the middle of the page: a dark band with picture and title, the
 * sentence, and a row for buttons. All but the buttons is made once in the constructor. Picture
 * and title are looked up by page type in CViewStoregeManager, so a type without a row in its
 * table gets an empty title.
 */
#include "PlaceholderPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "PushButton.h"
#include "ViewStoregeManager.h"

namespace {
constexpr int kCardWidth = 460;
constexpr int kIconSize = 32;
}  // namespace

CPlaceholderPage::CPlaceholderPage(int type, QWidget* parent) : CBaseFrame(parent), m_nType(type)
{
    setObjectName(QStringLiteral("pPlaceholderPage"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("pPlaceholderCard"));
    card->setFixedWidth(kCardWidth);
    // The selectors match by object name, so the names set in this constructor have to stay the
    // same as those here. The sheet also covers the card's children, which is how it reaches band,
    // title and sentence.
    card->setStyleSheet(
        QStringLiteral("QFrame#pPlaceholderCard{background:#fcfcfc;border:1px solid #bdc3c7;}"
                       "QFrame#pPlaceholderBand{background:#31363b;border:none;}"
                       "QLabel#pPlaceholderTitle{color:#eff0f1;}"
                       "QLabel#pPlaceholderInfo{color:#232629;}"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 16);
    cardLayout->setSpacing(14);

    auto* band = new QFrame(card);
    band->setObjectName(QStringLiteral("pPlaceholderBand"));
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(12, 6, 12, 6);
    bandLayout->setSpacing(10);
    m_pIcon = new QLabel(band);
    m_pIcon->setFixedSize(kIconSize, kIconSize);
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    const QIcon icon(store->GetTabIconByType(type));
    m_pIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));
    m_pTitle = new QLabel(store->GetTabNameByType(type), band);
    m_pTitle->setObjectName(QStringLiteral("pPlaceholderTitle"));
    QFont titleFont = m_pTitle->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    m_pTitle->setFont(titleFont);
    bandLayout->addWidget(m_pIcon);
    bandLayout->addWidget(m_pTitle, 1);
    cardLayout->addWidget(band);

    m_pInfo = new QLabel(LaterText(), card);
    m_pInfo->setObjectName(QStringLiteral("pPlaceholderInfo"));
    // The card cannot grow wider than kCardWidth, so a long translation has to wrap.
    m_pInfo->setWordWrap(true);
    m_pInfo->setAlignment(Qt::AlignCenter);
    m_pInfo->setContentsMargins(16, 0, 16, 0);
    cardLayout->addWidget(m_pInfo);

    m_pButtonRow = new QHBoxLayout();
    m_pButtonRow->setContentsMargins(16, 0, 16, 0);
    // Two stretches, one for each side: buttons go between them and stay centred.
    m_pButtonRow->addStretch(1);
    m_pButtonRow->addStretch(1);
    cardLayout->addLayout(m_pButtonRow);

    // The alignment keeps the card at its own size; without it the card would get the whole cell.
    outer->addWidget(card, 0, 0, Qt::AlignCenter);
}

QString CPlaceholderPage::LaterText()
{
    return tr("This page is not built yet. It comes in a later version of the client.");
}

CPushButton* CPlaceholderPage::AddButton(const QString& text)
{
    auto* button = new CPushButton(text, this);
    button->setMinimumSize(120, 24);
    // Inserts before the closing stretch. The empty row counts 2 items, so the first button goes
    // to index 1; the row then counts 3 and the second goes to index 2, behind the first.
    m_pButtonRow->insertWidget(m_pButtonRow->count() - 1, button);
    return button;
}

QString CPlaceholderPage::GetTitleText() const
{
    return m_pTitle->text();
}

QString CPlaceholderPage::GetInfoText() const
{
    return m_pInfo->text();
}
