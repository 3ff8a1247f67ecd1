/*
 * Lays out named groups of pictures over numbered pages, each group under a title bar that can
 * fold it. Changes to the groups or the size go through PagingByGroup, which only computes blocks,
 * each being the part of one group that falls on one page. ShowGroupPage then turns the blocks of
 * the requested page into widgets, reached through the page control's SignalShowPage. Title bars
 * are kept and reused between pages, while picture lists are destroyed and rebuilt, so a selection
 * lasts only as long as its page. Group number 0 is never given out and stands for no group or all
 * groups.
 */
#include "PictureGroup.h"

#include "PageInfo.h"
#include "PushButton.h"
#include "ToolTip.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>

// The order in the layout matters: info button, title, stretching spacer, arrow button. AddButton
// relies on the arrow being last, and SetTitleName needs the label to exist.
CTitleBar::CTitleBar(int height, QString name, unsigned serial, QWidget* parent) : QFrame(parent), m_uSerial(serial)
{
    setObjectName("CTitleBar");
    setStyleSheet("QFrame#CTitleBar{background-color: rgb(193, 193, 193);}");
    resize(width(), height);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);
    m_pExInfoButton = new CPushButton(this);
    m_pExInfoButton->setObjectName("m_pExInfoButton");
    m_pExInfoButton->setFixedSize(24, 24);
    m_pExInfoButton->setStyleSheet("CPushButton#m_pExInfoButton{border-image:url(:/images/Import/Status.png);}");
    connect(m_pExInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    m_pLayout->addWidget(m_pExInfoButton);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("label");
    m_pLayout->addWidget(m_pLabel);
    SetTitleName(name);
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pExpandButton = new CPushButton(QIcon(":/images/public/TreeView/TreeArrowUp.png"), QString(), this);
    m_pExpandButton->setFixedSize(22, 22);
    m_pExpandButton->setToolTip(tr("Shrink"));
    connect(m_pExpandButton, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
    m_pLayout->addWidget(m_pExpandButton);
}

void CTitleBar::AddButton(int id, QString text, QString tooltip, QIcon icon)
{
    auto* button = new CPushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    // Inserts just before the arrow button, so added buttons keep their order of adding. The
    // constructor leaves 4 entries; the first button gets index 3 and the next index 4.
    m_pLayout->insertWidget(m_pLayout->count() - 1, button);
    m_mapButtons.insert(id, button);
    connect(button, &QPushButton::clicked, this, &CTitleBar::OnBtnClicked);
}

void CTitleBar::SetButtonEnabled(int id, bool enabled)
{
    if (CPushButton* button = m_mapButtons.value(id, nullptr))
        button->setEnabled(enabled);
}

void CTitleBar::UpdateExpandBtn(bool expanded)
{
    m_pExpandButton->setIcon(
        QIcon(expanded ? ":/images/public/TreeView/TreeArrowUp.png" : ":/images/public/TreeView/TreeArrowDown.png"));
    m_pExpandButton->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::SetTitleName(const QString& name)
{
    m_pLabel->setText(name);
    m_pLabel->setToolTip(name);
}

QString CTitleBar::TitleName() const
{
    return m_pLabel->text();
}

// The group sends this signal to all its title bars, so each one compares the number with its own.
void CTitleBar::OnUpdateExinfoBtnTips(uint serial, const QString& text)
{
    if (serial == m_uSerial && m_pExInfoButton)
        CToolTip::ShowTextUpdatabel(mapToGlobal(QPoint(5, 10)), text, nullptr);
}

// Finds the id by the sending button. The group number is read at the time of the click, so it
// stays right after SetLsh has given the bar to another group.
void CTitleBar::OnBtnClicked()
{
    int id = 0;
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it)
        if (it.value() == sender())
            id = it.key();
    emit SignalBtnClicked(id, m_uSerial);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDbClicked(m_uSerial);
    event->accept();
}

void CTitleBar::enterEvent(QEnterEvent* event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent* event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}

CPictureGroup::CPictureGroup(QWidget* parent) : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName("m_pGroupBox");
    m_pGroupBox->setStyleSheet(
        "QFrame#m_pGroupBox{background: #fcfcfc; border: 1px solid #c8ccd0; border-radius: 2px;}");
    m_pGroupBox->show();
    m_pPageInfo = new CPageInfo(this);
    m_pPageInfo->show();
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

// Cells are 2 pixels larger than the picture each way: a picture 100 wide gets a cell of 102. Call
// this before adding groups, since paging refuses cell sizes that are not positive.
void CPictureGroup::Init(unsigned titleHeight, unsigned pictureWidth, unsigned pictureHeight, unsigned indent)
{
    m_nTitleHeight = int(titleHeight);
    m_nCellWidth = int(pictureWidth) + 2;
    m_nCellHeight = int(pictureHeight) + 2;
    m_nIndent = int(indent);
}

// Takes a copy. Buttons are created only along with a new title bar, and reused bars just get
// their enabled states refreshed, so call this before the first page is shown.
void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* buttons)
{
    if (buttons)
        m_titleBtns = *buttons;
}

// Returns 0 when the name is taken. Numbers start at 1 and rise, and m_names and m_serials stay
// parallel by index.
unsigned CPictureGroup::AddPicGroup(const QString& name, const QList<QString>& paths)
{
    if (m_names.contains(name))
    {
        qDebug() << "The group with the same Name is existed.";
        return 0;
    }
    const unsigned serial = m_serials.isEmpty() ? 1 : m_serials.last() + 1;
    m_names.append(name);
    m_serials.append(serial);
    m_mapPaths.insert(serial, paths);
    PagingByGroup();
    return serial;
}

// Tips cover the whole group in picture order. They are stored for pages built later and applied
// at once if part of the group is on show.
void CPictureGroup::SetPicTips(unsigned serial, const QList<QString>& tips)
{
    m_mapTips.insert(serial, tips);
    for (const tagGroupPicInfo& block : m_blocks)
    {
        CPicLabelList* list = block.serial == serial ? m_mapPicLists.value(serial, nullptr) : nullptr;
        if (list != nullptr && block.page == int(m_uCurrentPage))
        {
            // Cuts out the block's share: one that starts at picture 30 and holds 10 gets tips 30
            // to 39, counted from 0.
            list->SetLabelTips(tips.mid(block.first, block.paths.size()));
        }
    }
}

// Number, fold state and tips stay. Tips go by position, so a changed picture order needs
// SetPicTips again.
bool CPictureGroup::ModifyPicGroup(unsigned serial, const QString& name, const QList<QString>& paths)
{
    const int index = GroupIndex(serial);
    if (index < 0)
    {
        qDebug() << "GroupLsh " << serial << "is not existed.";
        return false;
    }
    m_names[index] = name;
    m_mapPaths[serial] = paths;
    PagingByGroup();
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned serial)
{
    const int index = GroupIndex(serial);
    if (index < 0)
    {
        qDebug() << "GroupLsh " << serial << "is not existed.";
        return false;
    }
    m_serials.removeAt(index);
    m_names.removeAt(index);
    m_mapPaths.remove(serial);
    m_mapTips.remove(serial);
    // The next group added may get this serial number: it starts unfolded, its buttons as described.
    m_folded.removeAll(serial);
    m_mapDisabledBtns.remove(serial);
    // Without the group that was shown alone, all groups come back.
    if (m_uShownGroup == serial)
        m_uShownGroup = 0;
    PagingByGroup();
    return true;
}

int CPictureGroup::GetPageCtrlHeiht() const
{
    return m_pPageInfo ? m_pPageInfo->height() : 0;
}

// Must use the same width that PutGroupPicture gives the list. Otherwise the list would fit fewer
// pictures in a row than were planned here, and some would land on its second page, which is not
// shown.
unsigned CPictureGroup::PicturesPerRow() const
{
    return CPicLabelList::ColumnsFor(m_pGroupBox->width() - m_nIndent, unsigned(m_nCellWidth));
}

void CPictureGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The group box needs its new size before paging, which measures it.
    m_pGroupBox->setGeometry(0, 0, w, h - m_pPageInfo->height());
    m_pPageInfo->setGeometry(0, h - 30, w, m_pPageInfo->height());
    PagingByGroup();
}

// Walks the groups in order, with page and remaining carrying the position from one to the next,
// so a group starts right below the one before. It returns false when not even one picture fits,
// leaving the old blocks and page count untouched. No widgets are built here.
bool CPictureGroup::PagingByGroup()
{
    m_nAvailWidth = m_pGroupBox->width() - 8;
    m_nAvailHeight = m_pGroupBox->height() - 16;
    // Pictures per row follow the picture lists' own column rule, so no picture is cut off a row.
    const unsigned perRow = PicturesPerRow();
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || perRow == 0 || m_nAvailWidth < m_nCellWidth + m_nIndent + 3 ||
        m_nAvailHeight < m_nCellHeight)
        return false;
    const int rowHeight = m_nCellHeight + 5;
    m_blocks.clear();
    int page = 1;
    int remaining = m_nAvailHeight;
    for (int g = 0; g < m_serials.size(); ++g)
    {
        const unsigned serial = m_serials[g];
        tagGroupPicInfo block;
        block.hasTitle = true;
        block.serial = serial;
        // While one group is shown alone, the others keep a block but get no page or height.
        if (m_uShownGroup != 0 && serial != m_uShownGroup)
        {
            m_blocks.append(block);
            continue;
        }
        // A new page only when this one already holds something.
        if (remaining < m_nCellHeight + m_nTitleHeight + 5 && remaining < m_nAvailHeight)
        {
            ++page;
            remaining = m_nAvailHeight;
        }
        block.page = page;
        block.x = m_nIndent - 3;
        // This is the top of the pictures, not of the title; PrepareTitleBar puts the bar directly
        // above it. It has to be computed before the title's height is taken off remaining.
        block.y = (m_nAvailHeight - remaining) + m_nTitleHeight + 10;
        remaining -= m_nTitleHeight + 5;
        const QList<QString>& paths = m_mapPaths[serial];
        if (m_folded.contains(serial) || paths.isEmpty())
        {
            m_blocks.append(block);
            continue;
        }
        int left = int(paths.size());
        int rows = 0;
        // Fills whole rows. With 600 available, a title of 30 and cells 102 high, 565 remain after
        // the title, enough for 5 rows of 107. At 6 per row, 40 pictures leave 10 for the next
        // page.
        while (left > 0 && remaining >= rowHeight)
        {
            left -= int(perRow);
            remaining -= rowHeight;
            ++rows;
        }
        // A last row that is not full takes left below zero: 10 pictures at 6 per row end at -2.
        left = qMax(0, left);
        int taken = int(paths.size()) - left;
        if (left == 0)
        {
            // The height must let the list's RowsFor find the same number of rows, because only
            // its first page is shown.
            block.height = rows * rowHeight + 5;
            block.paths = paths;
            m_blocks.append(block);
            continue;
        }
        // The leftover is less than one row, so the list still counts the same rows.
        block.height = rows * rowHeight + qMax(0, remaining);
        block.paths = paths.mid(0, taken);
        if (taken > 0)
            m_blocks.append(block);
        else
        {
            // Title alone on this page: the pictures start on the next one.
            block.height = 0;
            m_blocks.append(block);
        }
        while (left > 0)
        {
            // One further block per page until the group is used up. These have no title, so they
            // start near the top of the page.
            ++page;
            tagGroupPicInfo cont;
            cont.serial = serial;
            cont.page = page;
            cont.x = m_nIndent - 3;
            cont.y = 8;
            remaining = m_nAvailHeight - 8;
            int contRows = 0;
            int contLeft = left;
            while (contLeft > 0 && remaining >= rowHeight)
            {
                contLeft -= int(perRow);
                remaining -= rowHeight;
                ++contRows;
            }
            // This happens when the height passes the check at the top but loses too much to the
            // top margin: 110 available less 8 is 102, below a row of 107.
            if (contRows == 0)
            {
                // A page too low for one row takes the rest, so the layout ends.
                contRows = (left + int(perRow) - 1) / int(perRow);
                contLeft = 0;
                remaining = 0;
            }
            contLeft = qMax(0, contLeft);
            cont.height = contRows * rowHeight + 5;
            // Index of the block's first picture within the group. In the example above it is 30,
            // and the block takes the 10 pictures left.
            cont.first = taken;
            cont.paths = paths.mid(taken, left - contLeft);
            taken += left - contLeft;
            left = contLeft;
            m_blocks.append(cont);
        }
    }
    // There is at least one page even without groups, so the current page never drops to 0 here;
    // the page control is hidden in that case instead.
    m_uPageCount = unsigned(page);
    if (m_uCurrentPage > m_uPageCount)
        m_uCurrentPage = m_uPageCount;
    m_pPageInfo->SetPageInfo(int(m_uPageCount));
    m_pPageInfo->ShowSelectedPage(m_uCurrentPage);
    if (m_serials.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

// Passing 0 brings all groups back. Asking again for the group already shown succeeds without a
// new layout, and an unknown number is refused.
bool CPictureGroup::ShowCurGroup(unsigned serial)
{
    if (serial == 0)
    {
        m_uShownGroup = 0;
        return PagingByGroup();
    }
    if (GroupIndex(serial) < 0)
        return false;
    if (serial == m_uShownGroup)
        return true;
    m_uShownGroup = serial;
    return PagingByGroup();
}

void CPictureGroup::OnShowPage(uint page)
{
    ShowGroupPage(page);
}

// Call once per showing of a bar, after its earlier connections are cut; otherwise each click
// would be delivered several times.
void CPictureGroup::ConnectTitleBar(CTitleBar* bar)
{
    connect(bar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(bar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
    connect(bar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
    connect(bar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
    connect(bar, &CTitleBar::SignalExpandBtnClicked, this, &CPictureGroup::OnExpandBtnClicked);
    connect(bar, &CTitleBar::SignalShowExInfo, this, &CPictureGroup::OnShowTitleExInfo);
    connect(bar, &CTitleBar::SignalHideExInfo, this, &CPictureGroup::OnHideTitleExInfo);
}

void CPictureGroup::PrepareTitleBar(CTitleBar* bar, const tagGroupPicInfo& block)
{
    // Comes after the general button states are applied, so a button disabled for this group stays
    // disabled even where it is enabled for the rest.
    for (int id : m_mapDisabledBtns.value(block.serial))
        bar->SetButtonEnabled(id, false);
    bar->UpdateExpandBtn(!m_folded.contains(block.serial));
    ConnectTitleBar(bar);
    // Undoes the indent of the pictures: block.x is the indent less 3, so bars start at x = 5.
    bar->setGeometry(block.x - m_nIndent + 8, block.y - m_nTitleHeight, m_nAvailWidth, m_nTitleHeight);
    bar->show();
}

// Replaces what is on show with the blocks of one page. All picture lists are deleted, so pointers
// from GetPicListbyLsh end here.
void CPictureGroup::ShowGroupPage(unsigned page)
{
    if (page == 0 || page > m_uPageCount)
        return;
    for (CTitleBar* bar : m_titleBars)
    {
        // Cuts only the connections from the bar to the group. Bars are hidden rather than
        // deleted, so one whose click led here survives its own signal.
        disconnect(bar, nullptr, this, nullptr);
        bar->hide();
    }
    const QList<CPicLabelList*> lists = m_mapPicLists.values();
    // The map is emptied before the lists are freed, so no lookup can return one that is being
    // destroyed.
    m_mapPicLists.clear();
    qDeleteAll(lists);
    m_uCurrentPage = page;
    int nextBar = 0;
    for (tagGroupPicInfo& block : m_blocks)
    {
        // Blocks with a page were appended in rising page order, so the first one beyond the page
        // ends the search.
        if (block.page > int(page))
            break;
        if (block.page != int(page))
            continue;
        const int index = GroupIndex(block.serial);
        if (block.hasTitle)
        {
            if (nextBar < m_titleBars.size())
            {
                CTitleBar* bar = m_titleBars[nextBar];
                bar->SetLsh(block.serial);
                bar->SetTitleName(m_names.value(index));
                // A reused bar already has its buttons; only their states need resetting from the
                // last group it served.
                for (const tagTitleBtnInfo& info : m_titleBtns)
                    bar->SetButtonEnabled(info.id, info.enabled);
                PrepareTitleBar(bar, block);
            }
            else
            {
                auto* bar = new CTitleBar(m_nTitleHeight, m_names.value(index), block.serial, m_pGroupBox);
                for (const tagTitleBtnInfo& info : m_titleBtns)
                {
                    bar->AddButton(info.id, info.text, info.tooltip, info.icon);
                    bar->SetButtonEnabled(info.id, info.enabled);
                }
                PrepareTitleBar(bar, block);
                // Made once, when the bar is created: the disconnect above does not cut this
                // direction, so repeating it for reused bars would double the calls.
                connect(this, &CPictureGroup::SignalUpdateExinfoBtnTips, bar, &CTitleBar::OnUpdateExinfoBtnTips);
                m_titleBars.append(bar);
            }
            ++nextBar;
        }
        if (!block.paths.isEmpty())
            PutGroupPicture(block);
    }
}

// The order of calls matters: size, pictures, tips, then page. AddPics pages by the current size,
// and ShowPage puts the stored tips on the labels as it builds them.
void CPictureGroup::PutGroupPicture(tagGroupPicInfo& block)
{
    auto* list = new CPicLabelList(unsigned(m_nCellWidth), unsigned(m_nCellHeight), m_pGroupBox);
    // Queued, so a receiver that causes a new layout does not delete the list inside its own mouse
    // event. The click signals below are direct, so their receivers must not delete the list.
    connect(list, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked, Qt::QueuedConnection);
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked);
    connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
    list->setGeometry(block.x, block.y, m_pGroupBox->width() - m_nIndent, block.height);
    block.picSerials = list->AddPics(block.paths);
    const QList<QString> tips = m_mapTips.value(block.serial);
    if (!tips.isEmpty())
    {
        list->SetLabelTips(tips.mid(block.first, block.paths.size()));
    }
    list->ShowPage(1);
    list->show();
    list->setStyleSheet("CPicLabelList:hover{background-color: rgb(230, 230, 230)}");
    m_mapPicLists.insert(block.serial, list);
}

// Succeeds only for a group with pictures on the current page. The list stays owned by the group
// and is valid until the next page is built.
bool CPictureGroup::GetPicListbyLsh(unsigned serial, CPicLabelList** out) const
{
    if (GroupIndex(serial) < 0)
    {
        qDebug() << "The group is not existed.";
        return false;
    }
    CPicLabelList* list = m_mapPicLists.value(serial, nullptr);
    if (!list || !out)
        return false;
    *out = list;
    return true;
}

// Positions count from 1 within the whole group, not the page. Only the current page contributes;
// a group on it without a selection gets an empty entry, and other entries in out are left as they
// are.
bool CPictureGroup::GetSelectedPics(QMap<unsigned, QList<unsigned>>* out) const
{
    if (!out)
        return false;
    for (auto it = m_mapPicLists.cbegin(); it != m_mapPicLists.cend(); ++it)
    {
        // Counts the group's pictures on earlier pages. With 30 of them before this page, the
        // list's third picture is reported as 33.
        int offset = 0;
        for (const tagGroupPicInfo& block : m_blocks)
            if (block.serial == it.key() && block.page > 0 && block.page < int(m_uCurrentPage))
                offset += int(block.paths.size());
        QList<unsigned> positions;
        for (unsigned serial : it.value()->GetSelectedPics(nullptr))
            positions.append(unsigned(offset) + serial);
        out->insert(it.key(), positions);
    }
    return true;
}

// Number 0 changes the state for all groups, any other just for that group. Bars on show are not
// touched; the change appears when a page is next built.
void CPictureGroup::UpdateTitleBtn(int id, bool enabled, unsigned serial)
{
    if (serial == 0)
    {
        for (tagTitleBtnInfo& info : m_titleBtns)
            if (info.id == id)
            {
                info.enabled = enabled;
                break;
            }
        return;
    }
    if (GroupIndex(serial) < 0)
        return;
    // Stores only what is disabled, so enabling a button here does not override one disabled for
    // all groups.
    QList<int>& disabled = m_mapDisabledBtns[serial];
    if (enabled)
        disabled.removeAll(id);
    else if (!disabled.contains(id))
        disabled.append(id);
}

void CPictureGroup::ExpandAllPicList()
{
    if (m_folded.isEmpty())
        return;
    m_folded.clear();
    PagingByGroup();
}

// Folds the groups that exist now; groups added later start unfolded.
void CPictureGroup::FoldAllPicList()
{
    m_folded = m_serials;
    PagingByGroup();
}

void CPictureGroup::OnExpandBtnClicked()
{
    auto* bar = qobject_cast<CTitleBar*>(sender());
    if (!bar)
        return;
    const unsigned serial = bar->GetLsh();
    if (m_folded.contains(serial))
        m_folded.removeAll(serial);
    else
        m_folded.append(serial);
    PagingByGroup();
}

// Runs while a label's press signal is being sent, before the press reaches the list. So
// everything is deselected first, and the list then selects the pressed picture. Control must be
// the only modifier held to keep the selection.
void CPictureGroup::OnLabelClicked()
{
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (CPicLabelList* list : m_mapPicLists)
        list->SetNoSelectedPic();
}

// Selects the group's pictures on the current page only.
void CPictureGroup::OnTitleBarDbClicked(uint serial)
{
    if (CPicLabelList* list = m_mapPicLists.value(serial, nullptr))
        list->SelectAllPics();
}

void CPictureGroup::OnShowTitleExInfo()
{
    // The bar's position is relative to the group box, which sits at the origin of this widget, so
    // mapping from here is right.
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        emit SignalShowTitleExInfo(bar->GetLsh(), mapToGlobal(bar->pos()), true);
}

void CPictureGroup::OnHideTitleExInfo()
{
    if (auto* bar = qobject_cast<CTitleBar*>(sender()))
        emit SignalShowTitleExInfo(bar->GetLsh(), bar->pos(), false);
}

// Moves the first selected picture one step on and stops there. At the last picture of the page
// nothing changes.
void CPictureGroup::OnMoveToNext()
{
    QList<CPicLabelList*> lists;
    // Goes through m_serials to get the lists in the order they appear on the page; groups without
    // a list on it drop out.
    for (unsigned serial : m_serials)
        if (CPicLabelList* list = m_mapPicLists.value(serial, nullptr))
            lists.append(list);
    for (int l = 0; l < lists.size(); ++l)
    {
        QList<CPicLabel*> labels;
        lists[l]->GetPicLabels(&labels);
        for (int i = 0; i < labels.size(); ++i)
        {
            if (!labels[i]->IsSelected())
                continue;
            CPicLabel* next = nullptr;
            if (i + 1 < labels.size())
                next = labels[i + 1];
            // After the last picture of a group, the first picture of the next list that has any
            // is taken.
            for (int n = l + 1; !next && n < lists.size(); ++n)
            {
                QList<CPicLabel*> others;
                lists[n]->GetPicLabels(&others);
                if (!others.isEmpty())
                    next = others.first();
            }
            if (next)
            {
                labels[i]->SetSelected(false);
                next->SetSelected(true);
            }
            return;
        }
    }
}
