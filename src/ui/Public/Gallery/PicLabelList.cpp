/*
 * Shows numbered pictures as a grid of labels, one page at a time, and lets the user select them
 * by click, Control-click or rubber band. AddPics numbers the paths and DoPaging cuts the numbers
 * into page records from the frame's current size; the labels themselves are built in ShowPage. A
 * press on a label is first recorded through its signal and then reaches the list's own
 * mousePressEvent, where the selection changes. m_serials, m_paths and m_tips run in parallel by
 * position, while m_labels holds just the page on show, so selection calls act on that page alone.
 */
#include "PicLabelList.h"

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>

void CPicDataModel::AddItem(unsigned serial, CDataItem* item)
{
    m_mapItems.insert(serial, item);
}

// Gives null for a number the model does not hold.
CDataItem* CPicDataModel::GetItem(unsigned serial) const
{
    return m_mapItems.value(serial, nullptr);
}

void CPicDataModel::DelItem(unsigned serial)
{
    m_mapItems.remove(serial);
}

int CPicDataModel::GetItemNum() const
{
    return int(m_mapItems.size());
}

void CPicDataModel::ClearAll()
{
    m_mapItems.clear();
}

CLabel::CLabel(QWidget* parent) : QLabel(parent) {}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

CPicLabel::CPicLabel(QWidget* parent) : QLabel(parent), m_picture(":/images/Import/importStream.png") {}

// An empty path or a missing file changes only the serial number: the earlier picture stays, which
// on a new label is the built-in one set by the constructor.
void CPicLabel::PutPicture(unsigned serial, QString path)
{
    m_uSerial = serial;
    if (!path.isEmpty() && QFile::exists(path))
    {
        m_strPath = path;
        QString local = path;
        local.replace('\\', '/');
        m_picture.load(local);
    }
    else if (!path.isEmpty())
    {
        // Second try with forward slashes, for a path that is not found as written. m_strPath
        // keeps the caller's spelling either way.
        QString local = path;
        local.replace('\\', '/');
        if (QFile::exists(local))
        {
            m_strPath = path;
            m_picture.load(local);
        }
    }
    update();
}

void CPicLabel::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

// State 0 hides the corner frame but leaves the last one loaded; any other state picks a frame and
// shows it.
void CPicLabel::SetAnimationState(int state)
{
    m_bAnimation = state != 0;
    if (state != 0)
    {
        // Rising positive states count the frames down and wrap: state 1 gives frame 7, state 7
        // gives frame 1 and state 8 gives frame 8.
        m_strAnimationFrame = QString(":/images/Import/Animation%1.png").arg(8 - (state % 8));
        m_animationFrame.load(m_strAnimationFrame);
    }
    update();
}

// The signal must go out before the base call. QLabel leaves a plain press unaccepted, so it then
// travels on to the parent list, whose mousePressEvent relies on the label having been recorded
// already.
void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    emit SignalPicLabelClicked();
    QLabel::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked(m_uSerial);
    QLabel::mouseDoubleClickEvent(event);
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    {
        // The enclosing block ends this painter before QLabel::paintEvent opens its own on the
        // same widget.
        QPainter painter(this);
        QPen pen(m_frameColor);
        pen.setWidthF(2.5);
        painter.setPen(m_bSelected ? pen : QPen(Qt::NoPen));
        // The selection frame goes first; the picture, inset by 2 pixels, then covers all but its
        // border.
        painter.drawRect(QRectF(0, 0, w - 1.2, h - 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        if (!m_picture.isNull() && w > 4 && h > 4)
            painter.drawPixmap(QRect(2, 2, w - 4, h - 4),
                               m_picture.scaled(w - 4, h - 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (m_bAnimation && !m_animationFrame.isNull())
            painter.drawPixmap(QRect(w - 44, h - 44, 44, 44), m_animationFrame.scaled(44, 44));
    }
    QLabel::paintEvent(event);
}

CPicLabelList::CPicLabelList(unsigned pictureWidth, unsigned pictureHeight, QWidget* parent)
    : QFrame(parent), m_uPicWidth(pictureWidth), m_uPicHeight(pictureHeight)
{
    setObjectName("CPicLabelList");
}

// The model is used here, so it must outlive the list or be unset with SetModel(nullptr). An entry
// that meanwhile points to another item is left alone.
CPicLabelList::~CPicLabelList()
{
    ClearAllPics();
    // Items leave the owner's model before they are freed.
    if (m_pModel)
        for (const auto& entry : m_items)
            if (m_pModel->GetItem(entry.first) == entry.second.get())
                m_pModel->DelItem(entry.first);
}

// Each picture takes its width plus a gap of 5, and a single column needs 10 spare pixels. For
// pictures 100 wide, width 109 gives 0 columns, 110 gives 1 and 210 gives 2.
unsigned CPicLabelList::ColumnsFor(int width, unsigned pictureWidth)
{
    if (width < int(pictureWidth) + 10)
        return 0;
    return unsigned(width) / (pictureWidth + 5);
}

unsigned CPicLabelList::RowsFor(int height, unsigned pictureHeight)
{
    if (height < int(pictureHeight) + 5)
        return 0;
    return unsigned(height) / (pictureHeight + 5);
}

// Set the model before AddPics: pictures added without one get no item later.
void CPicLabelList::SetModel(CPicDataModel* model)
{
    m_pModel = model;
}

// Numbers continue from the last one still held, so a new list counts from 1; CPictureGroup relies
// on that to turn serials into positions. The result holds the numbers of all pictures, not just
// the new ones.
QList<unsigned> CPicLabelList::AddPics(const QList<QString>& paths)
{
    const unsigned last = m_serials.isEmpty() ? 0 : m_serials.last();
    for (int i = 0; i < paths.size(); ++i)
    {
        const unsigned serial = last + unsigned(i) + 1;
        m_serials.append(serial);
        m_paths.append(paths[i]);
        if (m_pModel)
        {
            auto& item = m_items[serial];
            item = std::make_unique<CDataItem>();
            m_pModel->AddItem(serial, item.get());
        }
    }
    m_nPicCount = int(m_serials.size());
    DoPaging();
    return m_serials;
}

void CPicLabelList::ForgetItem(unsigned serial)
{
    auto it = m_items.find(serial);
    // The model drops its pointer before the erase below frees the item, so it never holds a
    // dangling one.
    if (m_pModel)
        m_pModel->DelItem(serial);
    if (it != m_items.end())
        m_items.erase(it);
}

// The numbers come in by value, so a caller may pass Serials() itself although m_serials shrinks
// in the loop. All labels are removed as well, and the grid stays empty until ShowPage is called.
void CPicLabelList::DelPics(QList<unsigned> serials)
{
    if (serials.isEmpty())
        return;
    for (unsigned serial : serials)
    {
        const int pos = int(m_serials.indexOf(serial));
        if (pos < 0)
        {
            qDebug() << "PicLsh " << serial << "is not existed.";
            continue;
        }
        m_serials.removeAt(pos);
        m_paths.removeAt(pos);
        // There may be fewer tips than pictures, so this list needs its own range check.
        if (pos < m_tips.size())
            m_tips.removeAt(pos);
        ForgetItem(serial);
    }
    ClearAllPics();
    m_nPicCount = int(m_serials.size());
    DoPaging();
}

// Looks only at the labels of the page on show. The out model may be null; otherwise it is emptied
// first and receives borrowed pointers to items this list still owns.
QList<unsigned> CPicLabelList::GetSelectedPics(CPicDataModel* out) const
{
    QList<unsigned> result;
    if (out)
        out->ClearAll();
    for (CPicLabel* label : m_labels)
    {
        if (!label->IsSelected())
            continue;
        result.append(label->GetPicLsh());
        if (out && m_pModel)
            out->AddItem(label->GetPicLsh(), m_pModel->GetItem(label->GetPicLsh()));
    }
    return result;
}

// Tips match pictures by position in the whole list, not on the page. They are kept for pages
// built later, and pictures beyond the end of the tips get an empty one.
void CPicLabelList::SetLabelTips(const QList<QString>& tips)
{
    m_tips = tips;
    for (CPicLabel* label : m_labels)
    {
        const int pos = int(m_serials.indexOf(label->GetPicLsh()));
        label->setToolTip(pos >= 0 && pos < m_tips.size() ? m_tips[pos] : QString());
    }
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicLabel* label : m_labels)
        label->SetSelected(false);
}

void CPicLabelList::SelectAllPics()
{
    for (CPicLabel* label : m_labels)
        label->SetSelected(true);
}

void CPicLabelList::SetPicSelected(unsigned serial)
{
    for (CPicLabel* label : m_labels)
        if (label->GetPicLsh() == serial)
            label->SetSelected(true);
}

unsigned CPicLabelList::GetFirstPicLsh() const
{
    return m_serials.isEmpty() ? kNone : m_serials.first();
}

// Gives kNone for the last picture as well as for an unknown number.
unsigned CPicLabelList::GetNextPicLsh(unsigned serial) const
{
    const int pos = int(m_serials.indexOf(serial));
    if (pos < 0 || pos + 1 >= m_serials.size())
        return kNone;
    return m_serials[pos + 1];
}

bool CPicLabelList::GetPicLabels(QList<CPicLabel*>* out) const
{
    if (!out)
        return false;
    *out = m_labels;
    return true;
}

void CPicLabelList::SetShowStyle(const QString& styleSheet)
{
    setStyleSheet(styleSheet);
}

QString CPicLabelList::PathOf(unsigned serial) const
{
    const int pos = int(m_serials.indexOf(serial));
    return pos < 0 ? QString() : m_paths[pos];
}

void CPicLabelList::OnShowPage(uint page)
{
    ShowPage(page);
}

// Forgets the raw label pointers in m_pLastPressed, m_ctrlSnapshot and m_labels before the labels
// are freed. The layout has to go too, because a widget that already has one does not accept
// another in setLayout.
void CPicLabelList::ClearAllPics()
{
    m_pLastPressed = nullptr;
    m_ctrlSnapshot.clear();
    const QList<CPicLabel*> labels = m_labels;
    m_labels.clear();
    qDeleteAll(labels);
    delete m_pLayout;
    m_pLayout = nullptr;
}

// Pages count from 1, and a page outside the records from DoPaging is ignored with the old labels
// left standing. The selection does not survive a page change, since the labels are rebuilt.
void CPicLabelList::ShowPage(unsigned page)
{
    if (page == 0 || page > m_uPageCount || int(page) > m_pages.size())
        return;
    ClearAllPics();
    m_uCurrentPage = page;
    const tagPicGroupInfo& record = m_pages[int(page) - 1];
    const int columns = qMax(1, record.columns);
    m_pLayout = new QGridLayout;
    m_pLayout->setSpacing(5);
    int placed = 0;
    for (int i = 0; i < record.serials.size(); ++i)
    {
        // A number deleted since the paging is skipped; placed counts only real labels, so no hole
        // appears in the grid.
        const int pos = int(m_serials.indexOf(record.serials[i]));
        if (pos >= 0)
        {
            auto* label = new CPicLabel(this);
            m_labels.append(label);
            connect(label, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
            connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
            connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::OnPicLabelClicked);
            label->PutPicture(record.serials[i], m_paths[pos]);
            label->setFixedSize(int(m_uPicWidth), int(m_uPicHeight));
            m_pLayout->addWidget(label, placed / columns, placed % columns, Qt::AlignLeft | Qt::AlignTop);
            if (!m_tips.isEmpty())
                label->setToolTip(pos < m_tips.size() ? m_tips[pos] : QString());
            ++placed;
        }
        // Closes each row with a stretching spacer that pushes the labels left. With 4 columns and
        // 4 labels placed, it lands in row 0, column 4.
        if ((i + 1) % columns == 0 || i + 1 == record.serials.size())
            m_pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                               qMax(0, placed - 1) / columns, (qMax(0, placed - 1) % columns) + 1);
    }
    // A row below the last label takes the spare height: 10 pictures in 4 columns fill rows 0 to
    // 2, and the spacer goes in row 3.
    m_pLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                       record.serials.size() / columns + 1, 0);
    setLayout(m_pLayout);
    for (CPicLabel* label : m_labels)
        label->show();
}

// Recomputes the page records without touching labels. With no pictures, or a frame too small for
// one, it returns early and keeps the earlier records.
void CPicLabelList::DoPaging()
{
    if (m_serials.isEmpty())
        return;
    m_nWidth = width();
    m_nHeight = height();
    const unsigned columns = ColumnsFor(m_nWidth, m_uPicWidth);
    const unsigned rows = RowsFor(m_nHeight, m_uPicHeight);
    if (columns == 0 || rows == 0)
        return;
    const int perPage = int(columns * rows);
    const int n = int(m_serials.size());
    // Rounds up: 25 pictures at 4 columns by 3 rows make (25 + 11) / 12 = 3 pages, the last with
    // one picture.
    const int pages = (n + perPage - 1) / perPage;
    m_pages.clear();
    for (int p = 0; p < pages; ++p)
    {
        tagPicGroupInfo record;
        record.page = unsigned(p + 1);
        record.serials = m_serials.mid(p * perPage, perPage);
        record.count = int(record.serials.size());
        record.columns = int(columns);
        record.rows = (record.count + int(columns) - 1) / int(columns);
        m_pages.append(record);
    }
    m_uPageCount = unsigned(pages);
    if (m_uCurrentPage > m_uPageCount)
        m_uCurrentPage = m_uPageCount;
    emit SignalSetPageInfo(m_uPageCount, m_uCurrentPage);
}

void CPicLabelList::OnPicLabelClicked()
{
    if (auto* label = qobject_cast<CPicLabel*>(sender()))
        m_pLastPressed = label;
}

// Reached for presses on empty space and for those passed on by a label. A plain press only adds
// the pressed label; dropping the others is left to whoever handles SignalLabelClicked, as
// CPictureGroup does.
void CPicLabelList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_bDragging = true;
    m_bandStart = m_bandEnd = pos;
    const bool control = QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
    if (control)
    {
        for (CPicLabel* label : m_labels)
        {
            // m_pLastPressed may date from an earlier press, so the position must confirm that
            // this press hit it.
            if (label == m_pLastPressed && label->geometry().contains(pos))
            {
                if (label->IsSelected())
                {
                    label->SetSelected(false);
                    // The snapshot holds the labels that were selected before this press,
                    // including the one just switched off; a Control drag inverts them.
                    m_ctrlSnapshot.append(label);
                }
                else
                {
                    label->SetSelected(true);
                }
            }
            else if (label->IsSelected())
            {
                m_ctrlSnapshot.append(label);
            }
        }
    }
    else if (m_pLastPressed && m_labels.contains(m_pLastPressed) && m_pLastPressed->geometry().contains(pos) &&
             !m_pLastPressed->IsSelected())
    {
        m_pLastPressed->SetSelected(true);
    }
    QFrame::mousePressEvent(event);
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
    {
        const QPoint pos = event->position().toPoint();
        const QRect band = QRect(m_bandStart, pos).normalized();
        for (CPicLabel* label : m_labels)
            label->SetSelected(label->geometry().intersects(band));
        // With Control held, labels from the snapshot lose their selection inside the band and
        // regain it outside, overriding the loop above.
        if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
            for (CPicLabel* label : m_ctrlSnapshot)
                label->SetSelected(!label->geometry().intersects(band));
        // Only the drawn corner is clamped to the frame; the selection above used the real
        // position.
        QPoint end = pos;
        if (end.x() < 0)
            end.setX(0);
        else if (end.x() > width())
            end.setX(width() - 2);
        if (end.y() < 0)
            end.setY(0);
        else if (end.y() > height())
            end.setY(height() - 2);
        m_bandEnd = end;
        update();
    }
    QFrame::mouseMoveEvent(event);
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    m_ctrlSnapshot.clear();
    update();
    QFrame::mouseReleaseEvent(event);
}

void CPicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_bDragging)
    {
        QPainter painter(this);
        painter.setPen(QPen(QBrush(Qt::yellow), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRect(QRect(m_bandStart, m_bandEnd));
    }
    QFrame::paintEvent(event);
}

// Only the page records and the page signal follow the new size; labels already built stay until
// the next ShowPage.
void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    DoPaging();
}
