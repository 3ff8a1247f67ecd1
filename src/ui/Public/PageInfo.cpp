/*
 * Shows one block of page numbers at a time and reports the chosen page through SignalShowPage.
 * SetPageInfo has to come before ShowSelectedPage, since a count of 0 refuses every page.
 * ShowSelectedPage lays out the whole block, while ClickPage only moves the highlight inside it.
 * Previous and Next work out the first page of the neighbouring block and hand it to
 * ShowSelectedPage.
 */
#include "PageInfo.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "PushButton.h"

namespace {
const char* const kArrowLook =
    "QPushButton{color: rgb(121, 121, 121);}"
    "QPushButton:hover{color: rgb(0, 0, 0); }";
const char* const kPageLook =
    "QPushButton{background: transparent; border: none; color: rgb(121, 121, 121);}"
    "QPushButton:hover{background: #e3f1f9; color: rgb(0, 0, 0); }";
}  // namespace

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    // The expanding spacer takes the spare width, which pushes the buttons to the right.
    m_pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pPreviousButton = new CPushButton(tr("Previous"), this);
    m_pPreviousButton->setFixedHeight(20);
    m_pPreviousButton->setStyleSheet(QLatin1String(kArrowLook));
    m_pLayout->addWidget(m_pPreviousButton);
    for (CPushButton*& button : m_pPageButtons)
    {
        button = new CPushButton(this);
        button->setFixedSize(20, 20);
        m_pLayout->addWidget(button);
        CPushButton* self = button;
        connect(button, &QPushButton::clicked, this, [this, self]() { ClickPage(self); });
    }
    m_pNextButton = new CPushButton(tr("Next"), this);
    m_pNextButton->setFixedHeight(20);
    m_pNextButton->setStyleSheet(QLatin1String(kArrowLook));
    m_pLayout->addWidget(m_pNextButton);
    resize(215, 31);
    connect(m_pPreviousButton, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);
    connect(m_pNextButton, &QPushButton::clicked, this, &CPageInfo::ClickedNext);
    HideAllPage();
}

void CPageInfo::SetSelectedLook(CPushButton* button, bool selected)
{
    button->setStyleSheet(selected ? qKestrel::ChosenButtonStyle() : QString::fromLatin1(kPageLook));
}

void CPageInfo::SetPageInfo(int count)
{
    m_uPageCount = static_cast<unsigned int>(count);
}

int CPageInfo::ShowSelectedPage(unsigned int page)
{
    // Refusing 0 also keeps the unsigned subtractions of 1 below from wrapping, for the page and
    // for the count.
    if (page == 0 || page > m_uPageCount)
    {
        return -1;
    }
    // All buttons are hidden first, so a short last block leaves none over from a full one.
    for (CPushButton* button : m_pPageButtons)
    {
        button->hide();
    }
    // Page 23 of 25 gives block 2, which is also the last: Next is hidden, Previous shown, buttons
    // 21 to 25 appear and index 2 is selected.
    const unsigned int block = (page - 1) / kPageButtons;
    const unsigned int lastBlock = (m_uPageCount - 1) / kPageButtons;
    m_pNextButton->setVisible(block < lastBlock);
    m_pPreviousButton->setVisible(page - 1 >= unsigned(kPageButtons));
    const unsigned int first = block * kPageButtons + 1;
    for (int i = 0; i < kPageButtons && first + i <= m_uPageCount; ++i)
    {
        CPushButton* button = m_pPageButtons[i];
        button->setText(QString::asprintf("%d", int(first + i)));
        button->show();
        SetSelectedLook(button, false);
        if (first + i == page)
        {
            m_nSelectedIndex = i;
        }
    }
    SetSelectedLook(m_pPageButtons[m_nSelectedIndex], true);
    m_uCurrentPage = m_pPageButtons[m_nSelectedIndex]->text().toUInt();
    emit SignalShowPage(page);
    return 0;
}

void CPageInfo::HideAllPage()
{
    for (CPushButton* button : m_pPageButtons)
    {
        button->hide();
    }
    m_pPreviousButton->hide();
    m_pNextButton->hide();
}

void CPageInfo::ClickPage(CPushButton* button)
{
    int index = -1;
    for (int i = 0; i < kPageButtons; ++i)
    {
        if (m_pPageButtons[i] == button)
        {
            index = i;
        }
    }
    // A click on the page already selected emits nothing.
    if (index < 0 || index == m_nSelectedIndex)
    {
        return;
    }
    SetSelectedLook(m_pPageButtons[m_nSelectedIndex], false);
    m_nSelectedIndex = index;
    SetSelectedLook(button, true);
    // The button's text is the source of the page number, so it must stay a plain number.
    m_uCurrentPage = button->text().toUInt();
    emit SignalShowPage(m_uCurrentPage);
}

void CPageInfo::ClickedNext()
{
    // From page 23 this is 23 - 2 + 10 = 31, the start of the next block; above the count,
    // ShowSelectedPage refuses it.
    ShowSelectedPage(m_uCurrentPage - (m_uCurrentPage - 1) % kPageButtons + kPageButtons);
}

void CPageInfo::ClickedPrior()
{
    // From page 23 this gives 11. In the first block the unsigned result wraps to a huge number,
    // which the range check refuses.
    ShowSelectedPage(m_uCurrentPage - (m_uCurrentPage - 1) % kPageButtons - kPageButtons);
}
