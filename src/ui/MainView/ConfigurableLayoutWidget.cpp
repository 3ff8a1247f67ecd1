/*
 * Edits a grid of screen cells with the mouse and keeps up to five custom layouts in an XML file.
 * LoadLayoutElementConfig or SetRowColParam fills m_vecCells; a drag leaves its two end points and
 * a selection, and ExecOpeartion then merges or splits the cells between those points. Save writes
 * m_vecCells back, and m_vecSavedCells holds the last loaded or saved state that IsChanged
 * compares with. Init has to supply the path before anything can be loaded, saved or removed. Hit
 * tests and merging work on pixel rectangles, so CellRect's rule that neighbours share no pixel
 * carries the whole logic.
 */
#include "ConfigurableLayoutWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>

#include "GenericDS.h"
#include "LogService.h"
#include "UiHelper.h"

namespace {
using SplitType = qKestrel::struSplitTypeData::SplitType;

// The order in which new layouts take a free type. The number of entries matches the limit of 5 in
// GetNewCustomLayoutType.
const SplitType kCustomTypes[] = {
    qKestrel::struSplitTypeData::SPLIT_CUSTOM_1, qKestrel::struSplitTypeData::SPLIT_CUSTOM_2,
    qKestrel::struSplitTypeData::SPLIT_CUSTOM_3, qKestrel::struSplitTypeData::SPLIT_CUSTOM_4,
    qKestrel::struSplitTypeData::SPLIT_CUSTOM_5};

const QColor kBackground(49, 49, 49);
const QColor kLine(35, 35, 35);
const QColor kSelection(213, 65, 65);

// Text that is not a whole number reads as 0, so a damaged value reaches the layout's own check as
// 0 and does not stop the load.
int IntText(const CGenericDS& parent, const char* tag)
{
    bool ok = false;
    const int value = parent.GetChildByName(tag).GetValue().trimmed().toInt(&ok);
    return ok ? value : 0;
}

std::string Text(const CGenericDS& parent, const char* tag)
{
    std::string value;
    parent.GetChildByName(tag).GetValue(value);
    return value;
}

int IntAttribute(const CGenericDS& element, const char* name)
{
    bool ok = false;
    const int value = element.GetAttribute(QString::fromLatin1(name), QString()).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// True when the entry is an ElementConfig whose Type reads as that unsigned number.
bool IsEntryOf(const CGenericDS& entry, SplitType type)
{
    bool ok = false;
    const unsigned value = entry.GetChildByName("Type").GetValue().trimmed().toUInt(&ok);
    return entry.GetName() == "ElementConfig" && ok && value == unsigned(type);
}

// Builds a stretch list of equal parts: 3 gives "1,1,1", and 0 gives an empty string.
std::string Ones(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        text += i == 0 ? "1" : ",1";
    }
    return text;
}

// Changes an element that is there and creates none, so an entry keeps the set of tags it came
// with.
void SetTextIfPresent(const CGenericDS& entry, const char* tag, const std::string& text)
{
    CGenericDS element = entry.GetChildByName(tag);
    if (!element.IsNull())
    {
        element.SetValue(text);
    }
}

// The number of parts is one more than the commas: "1,1,1" gives 3. Empty text gives 1, so the
// result is at least 1 and TakeGridSize can divide by it.
int PartCount(const std::string& text)
{
    return int(std::count(text.begin(), text.end(), ',')) + 1;
}
}  // namespace

// Compares the pixel rectangle as well as the grid position, so equal cells laid out at different
// widget sizes count as different.
bool CConfigurableLayoutWidget::RectData::operator==(const RectData& other) const
{
    return rect == other.rect && merged == other.merged && row == other.row && column == other.column &&
           rowSpan == other.rowSpan && columnSpan == other.columnSpan;
}

// The rubber band is a child of this widget and goes with it; the store has no parent and is
// deleted in the destructor.
CConfigurableLayoutWidget::CConfigurableLayoutWidget(QWidget* parent)
    : QWidget(parent), m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this)), m_pStore(new CElementConfigManager)
{
    m_pRubberBand->hide();
}

CConfigurableLayoutWidget::~CConfigurableLayoutWidget()
{
    delete m_pStore;
}

// Row-major order through one number: row 1, column 2 gives 102. This holds for columns 0 to 99;
// column 100 of row 0 would equal column 0 of row 1.
bool CConfigurableLayoutWidget::SortByRowColumn(const RectData& first, const RectData& second)
{
    return first.row * 100 + first.column < second.row * 100 + second.column;
}

bool CConfigurableLayoutWidget::Init(const QString& path)
{
    if (path.isEmpty())
    {
        return false;
    }
    // The path is kept even if the load fails, so a later save or load tries the same file.
    m_strPath = path;
    return LoadConfig();
}

// Rebuilds the store from the file. The store is cleared first, so a file that cannot be read
// leaves it empty. One refused layout does not fail the load: it is logged and the others are
// still taken.
bool CConfigurableLayoutWidget::LoadConfig()
{
    m_pStore->Clear();
    CGenericDS root;
    if (m_strPath.isEmpty() || !root.LoadXML(m_strPath))
    {
        return false;
    }
    for (CGenericDS entry = root.GetFirstChild(); !entry.IsNull(); entry = entry.GetNextSibling())
    {
        if (entry.GetName() != "ElementConfig")
        {
            continue;
        }
        const int type = IntText(entry, "Type");
        if (!qKestrel::IsConfigurableCustomSplitType(type))
        {
            continue;
        }
        // Owned here until it is either handed to the store or deleted as refused.
        auto* config = new ElementConfig;
        config->m_strLayoutName = CElementConfigManager::GetTypeNameBySplitType(SplitType(type));
        config->m_nSplitType = type;
        config->m_strName = Text(entry, "Name");
        config->SetLayoutWndCount(IntText(entry, "WndSize"));
        config->m_strRowStretch = Text(entry, "rowstretch");
        config->m_strColumnStretch = Text(entry, "columnstretch");
        const CGenericDS items = entry.GetChildByName("ElementItems");
        // One cell past the bound is enough to refuse the layout.
        for (CGenericDS cell = items.GetFirstChild(); !cell.IsNull() && config->Size() <= ElementConfig::kMaxCells;
             cell = cell.GetNextSibling())
        {
            ElementItem item;
            item.id = IntAttribute(cell, "id");
            item.row = IntAttribute(cell, "row");
            item.column = IntAttribute(cell, "column");
            item.rowSpan = IntAttribute(cell, "rowSpan");
            item.columnSpan = IntAttribute(cell, "columnSpan");
            item.editorName = cell.GetAttribute(QStringLiteral("name"), QString());
            config->AddElementItem(item);
        }
        // An empty text means the layout passed the check; otherwise the text is the reason for
        // the log.
        const std::string fault = config->Fault();
        if (!fault.empty())
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CConfigurableLayoutWidget::LoadConfig] layout %d refused: %s.",
                     type, fault.c_str());
            delete config;
            continue;
        }
        m_pStore->AddElementConfig(config);
    }
    return true;
}

void CConfigurableLayoutWidget::GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& list) const
{
    QVector<ElementConfig*> configs;
    m_pStore->GetElementConfigs(configs);
    for (const ElementConfig* config : configs)
    {
        if (config != nullptr)
        {
            list.append({QString::fromStdString(config->m_strName), config->m_nSplitType});
        }
    }
}

// The remembered type counts only while the store has a layout for it, so Save cannot write under
// a type that has gone from the store.
CConfigurableLayoutWidget::SplitType CConfigurableLayoutWidget::GetCurrentType() const
{
    return m_pStore->GetLayoutElementConfig(m_nCurrentType) != nullptr ? m_nCurrentType
                                                                       : qKestrel::struSplitTypeData::SPLIT_NONE;
}

// A QRect made from two points includes both, so the left and top edges start one pixel in. With
// cells 100 wide, column 0 covers x 1 to 100 and column 1 covers 101 to 200; a span of two covers
// 1 to 200, exactly the union of both. Neighbours therefore never intersect.
QRect CConfigurableLayoutWidget::CellRect(int row, int column, int rowSpan, int columnSpan) const
{
    return QRect(QPoint(column * m_nCellWidth + 1, row * m_nCellHeight + 1),
                 QPoint((column + columnSpan) * m_nCellWidth, (row + rowSpan) * m_nCellHeight));
}

CConfigurableLayoutWidget::RectData CConfigurableLayoutWidget::UnitCell(int row, int column) const
{
    RectData cell;
    cell.rect = CellRect(row, column, 1, 1);
    cell.row = row;
    cell.column = column;
    return cell;
}

// Prepares an empty grid; the caller fills m_vecCells afterwards. Both counts have to be at least
// 1, because they are divisors here.
void CConfigurableLayoutWidget::TakeGridSize(int rows, int columns)
{
    m_vecCells.clear();
    m_selection = QRect();
    if (rows != m_nRows || columns != m_nColumns)
    {
        // Sent before the members take the new counts, so a directly connected slot still runs
        // against the old ones and an empty cell list.
        emit SignalRowColChanged(rows, columns);
    }
    m_nRows = rows;
    m_nColumns = columns;
    // Whole pixels after a margin of 2: a width of 400 with 4 columns gives 398 / 4 = 99, and the
    // pixels left over at the right belong to no cell.
    m_nCellWidth = (width() - 2) / columns;
    m_nCellHeight = (height() - 2) / rows;
}

// Reads the file again before it looks up the type, so layouts added but not saved are dropped
// from the store. If the load or the lookup fails, there is no current type and the cells drawn so
// far stay.
void CConfigurableLayoutWidget::LoadLayoutElementConfig(SplitType type)
{
    m_nCurrentType = type;
    if (!LoadConfig())
    {
        m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
        return;
    }
    const ElementConfig* config = m_pStore->GetLayoutElementConfig(type);
    if (config == nullptr)
    {
        m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
        return;
    }
    // The grid size is not stored as such; it follows from the number of parts in the two stretch
    // lists.
    TakeGridSize(PartCount(config->m_strRowStretch), PartCount(config->m_strColumnStretch));
    for (const ElementItem& item : config->GetElementItems())
    {
        RectData cell;
        cell.rect = CellRect(item.row, item.column, item.rowSpan, item.columnSpan);
        // Derived from the spans, since the file has no mark of its own for merged cells.
        cell.merged = item.rowSpan > 1 || item.columnSpan > 1;
        cell.row = item.row;
        cell.column = item.column;
        cell.rowSpan = item.rowSpan;
        cell.columnSpan = item.columnSpan;
        m_vecCells.append(cell);
    }
    m_vecSavedCells = m_vecCells;
    update();
}

// Starts over with single cells and leaves the current type alone, so a following Save writes the
// new grid into the current layout.
void CConfigurableLayoutWidget::SetRowColParam(int rows, int columns)
{
    if (rows < 1 || columns < 1)
    {
        return;
    }
    TakeGridSize(rows, columns);
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            m_vecCells.append(UnitCell(row, column));
        }
    }
    // The fresh grid becomes the state to compare with, so IsChanged is false until cells are
    // merged or split.
    m_vecSavedCells = m_vecCells;
    update();
}

// Returns the single grid cell under the point, even inside a merged cell. With cells of 100
// pixels and a merged 2 by 2 block at the origin, the point (150, 50) gives row 0, column 1. That
// lets a drag begin or end within a merged cell.
CConfigurableLayoutWidget::RectData CConfigurableLayoutWidget::OrgRectContainPoint(const QPoint& point) const
{
    for (const RectData& cell : m_vecCells)
    {
        if (!cell.rect.contains(point))
        {
            continue;
        }
        if (!cell.merged)
        {
            return cell;
        }
        for (int row = cell.row; row < cell.row + cell.rowSpan; ++row)
        {
            for (int column = cell.column; column < cell.column + cell.columnSpan; ++column)
            {
                const RectData unit = UnitCell(row, column);
                if (unit.rect.contains(point))
                {
                    return unit;
                }
            }
        }
    }
    // Stands for a point outside the grid, such as one in the margin. Callers recognise it by its
    // null rectangle.
    RectData none;
    none.rect = QRect();
    none.rowSpan = 0;
    none.columnSpan = 0;
    return none;
}

void CConfigurableLayoutWidget::ExecOpeartion(OpeartionType operation)
{
    m_nOperation = operation;
    ProcessDrawLogic();
}

// Works on the end points of the last drag in two steps. First, merged cells touched by the
// selection are broken up into single cells; this alone is the result for an operation other than
// merging. Then a merge replaces the selected single cells with one. In a 3 by 3 grid, a drag from
// column 0 to column 1 in row 0 gives a cell with row span 1 and column span 2, and 9 cells become
// 8.
void CConfigurableLayoutWidget::ProcessDrawLogic()
{
    const RectData first = OrgRectContainPoint(m_dragStart);
    const RectData last = OrgRectContainPoint(m_dragEnd);
    // A drag that starts and ends in the same grid cell, such as a click, selects nothing to merge
    // or split.
    if (first.rect.isNull() || last.rect.isNull() || first.rect == last.rect)
    {
        update();
        return;
    }
    const QRect selected = first.rect.united(last.rect);
    QVector<RectData> kept;
    QVector<RectData> dissolved;
    for (const RectData& cell : m_vecCells)
    {
        // A merged cell is broken up whole even if the selection covers only part of it; its units
        // outside the selection stay behind as single cells.
        if (cell.merged && cell.rect.intersects(selected))
        {
            for (int row = cell.row; row < cell.row + cell.rowSpan; ++row)
            {
                for (int column = cell.column; column < cell.column + cell.columnSpan; ++column)
                {
                    dissolved.append(UnitCell(row, column));
                }
            }
            continue;
        }
        kept.append(cell);
    }
    // From here on the selection meets single cells only, so their row and column are enough to
    // find its bounds and spans can be ignored.
    m_vecCells = kept + dissolved;
    if (m_nOperation == OPERATION_MERGE)
    {
        // Start values beyond the grid on each side. The cells at both ends of the drag lie in the
        // selection, so all four are replaced.
        int top = m_nRows;
        int left = m_nColumns;
        int bottom = -1;
        int right = -1;
        QVector<RectData> rest;
        for (const RectData& cell : m_vecCells)
        {
            if (!cell.rect.intersects(selected))
            {
                rest.append(cell);
                continue;
            }
            top = std::min(top, cell.row);
            left = std::min(left, cell.column);
            bottom = std::max(bottom, cell.row);
            right = std::max(right, cell.column);
        }
        RectData merged;
        // The union of two cell rectangles is the same rectangle CellRect gives for the merged
        // span, so the cell looks the same after saving and loading at an unchanged widget size.
        merged.rect = selected;
        merged.merged = true;
        merged.row = top;
        merged.column = left;
        merged.rowSpan = bottom - top + 1;
        merged.columnSpan = right - left + 1;
        rest.append(merged);
        m_vecCells = rest;
    }
    // The merged cell was appended last. Sorting puts it in its place, and Save takes the ids from
    // this order.
    std::stable_sort(m_vecCells.begin(), m_vecCells.end(), &CConfigurableLayoutWidget::SortByRowColumn);
    m_selection = QRect();
    // The point (0, 0) lies in no cell, as cells start at pixel 1. A second operation without a
    // new drag therefore does nothing.
    m_dragStart = QPoint(0, 0);
    m_dragEnd = QPoint(0, 0);
    update();
}

bool CConfigurableLayoutWidget::IsChanged()
{
    if (m_vecCells.size() != m_vecSavedCells.size())
    {
        return true;
    }
    // The cells of a loaded layout come in file order, so both lists are sorted before they are
    // compared one by one. This reordering is why the method is not const.
    std::stable_sort(m_vecCells.begin(), m_vecCells.end(), &CConfigurableLayoutWidget::SortByRowColumn);
    std::stable_sort(m_vecSavedCells.begin(), m_vecSavedCells.end(), &CConfigurableLayoutWidget::SortByRowColumn);
    return m_vecCells != m_vecSavedCells;
}

// Returns the first free type in table order: with the first and third taken, the second.
// SPLIT_NONE means that no further layout can be added.
CConfigurableLayoutWidget::SplitType CConfigurableLayoutWidget::GetNewCustomLayoutType() const
{
    QVector<ElementConfig*> configs;
    m_pStore->GetElementConfigs(configs);
    if (configs.size() >= 5)
    {
        return qKestrel::struSplitTypeData::SPLIT_NONE;
    }
    for (const SplitType type : kCustomTypes)
    {
        if (m_pStore->GetLayoutElementConfig(type) == nullptr)
        {
            return type;
        }
    }
    return qKestrel::struSplitTypeData::SPLIT_NONE;
}

// Adds the layout in memory only; the file gets it with the next Save. The new store entry holds
// just its type and layout name, while the cells live in this widget and are written from there.
CConfigurableLayoutWidget::SplitType CConfigurableLayoutWidget::AddLayoutElementConfig(int rows, int columns)
{
    const SplitType type = GetNewCustomLayoutType();
    if (type == qKestrel::struSplitTypeData::SPLIT_NONE)
    {
        return type;
    }
    SetRowColParam(rows, columns);
    auto* config = new ElementConfig;
    config->m_nSplitType = type;
    config->m_strLayoutName = CElementConfigManager::GetTypeNameBySplitType(type);
    m_pStore->AddElementConfig(config);
    m_nCurrentType = type;
    return type;
}

bool CConfigurableLayoutWidget::Save(const QString& name)
{
    const SplitType type = GetCurrentType();
    return type != qKestrel::struSplitTypeData::SPLIT_NONE && SaveConfig(name, type);
}

// Reads the file afresh and changes a single entry, so the other entries, including those
// LoadConfig refused, are written back with it.
bool CConfigurableLayoutWidget::SaveConfig(const QString& name, SplitType type)
{
    CGenericDS root;
    if (m_strPath.isEmpty() || !root.LoadXML(m_strPath))
    {
        return false;
    }
    const std::string nameText = name.toStdString();
    // Rows and columns are written with equal stretch, so other stretch values in an existing
    // entry are replaced; only their number carries over.
    const std::string rows = Ones(m_nRows);
    const std::string columns = Ones(m_nColumns);
    // Counts cells after merging: a 3 by 3 grid with one merged pair gives 8.
    const std::string count = std::to_string(m_vecCells.size());
    CGenericDS entry;
    for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        if (IsEntryOf(child, type))
        {
            entry = child;
            break;
        }
    }
    if (!entry.IsNull())
    {
        SetTextIfPresent(entry, "Name", nameText);
        SetTextIfPresent(entry, "WndSize", count);
        SetTextIfPresent(entry, "rowstretch", rows);
        SetTextIfPresent(entry, "columnstretch", columns);
        // Removed because the list is created anew below for both cases; keeping it would leave
        // the old cells beside the new ones.
        entry.RemoveChild(QStringLiteral("ElementItems"));
    }
    else
    {
        entry = root.CreateChild("ElementConfig");
        entry.CreateChild("Name").SetValue(nameText);
        entry.CreateChild("Type").SetValue(std::to_string(int(type)));
        entry.CreateChild("WndSize").SetValue(count);
        entry.CreateChild("rowstretch").SetValue(rows);
        entry.CreateChild("columnstretch").SetValue(columns);
    }
    CGenericDS items = entry.CreateChild("ElementItems");
    for (int id = 0; id < m_vecCells.size(); ++id)
    {
        const RectData& cell = m_vecCells[id];
        CGenericDS element = items.CreateChild("Element");
        element.SetAttribute(QStringLiteral("row"), QString::number(cell.row));
        element.SetAttribute(QStringLiteral("column"), QString::number(cell.column));
        element.SetAttribute(QStringLiteral("name"), QStringLiteral("QWidget"));
        // The id is the index in m_vecCells at the time of saving, so a cell's id can change when
        // others are merged or split.
        element.SetAttribute(QStringLiteral("id"), QString::number(id));
        element.SetAttribute(QStringLiteral("columnSpan"), QString::number(cell.columnSpan));
        element.SetAttribute(QStringLiteral("rowSpan"), QString::number(cell.rowSpan));
    }
    if (!root.SaveXML(m_strPath))
    {
        return false;
    }
    // Taken over only after the file is written, so after a failure IsChanged still reports the
    // unsaved cells.
    m_vecSavedCells = m_vecCells;
    return true;
}

// Changes the file first and the store only once that has succeeded, so a failed write leaves the
// layout in the store. Returns false too when the file has no entry of that type.
bool CConfigurableLayoutWidget::RemoveLayoutElementConfig(SplitType type)
{
    CGenericDS root;
    if (m_strPath.isEmpty() || !root.LoadXML(m_strPath))
    {
        return false;
    }
    for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        if (!IsEntryOf(child, type))
        {
            continue;
        }
        // The loop is left after this removal in either case, so it does not step on from a
        // removed element.
        root.RemoveChild(child);
        if (!root.SaveXML(m_strPath))
        {
            return false;
        }
        m_pStore->DelLayoutElementConfig(type);
        if (m_nCurrentType == type)
        {
            m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
        }
        return true;
    }
    return false;
}

void CConfigurableLayoutWidget::mousePressEvent(QMouseEvent* event)
{
    if (hasMouseTracking())
    {
        setMouseTracking(false);
    }
    // Both ends are set, so a click without movement has its end where it started and does not
    // reuse the end of an earlier drag.
    m_dragStart = m_dragEnd = event->position().toPoint();
    m_pRubberBand->setGeometry(QRect(m_dragStart, QSize()));
    m_pRubberBand->show();
    m_bDragging = true;
}

void CConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
    {
        return;
    }
    const QPoint position = event->position().toPoint();
    // Both corners belong to the rectangle: at a width of 400, x runs from 10 to 379. Positions
    // outside are ignored, so the drag end stays at the last position inside.
    const QRect inner(QPoint(10, 10), QPoint(width() - 21, height() - 21));
    if (!inner.contains(position))
    {
        return;
    }
    m_dragEnd = position;
    // Normalized because a drag to the left or upwards would give a negative size.
    m_pRubberBand->setGeometry(QRect(m_dragStart, m_dragEnd).normalized());
}

// Only records and shows the selection; the cells change when ExecOpeartion is called, which reads
// the drag points again.
void CConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    if (!m_bDragging)
    {
        return;
    }
    m_pRubberBand->hide();
    m_bDragging = false;
    setMouseTracking(true);
    const RectData first = OrgRectContainPoint(m_dragStart);
    const RectData last = OrgRectContainPoint(m_dragEnd);
    // If either end lies outside the grid, the earlier selection stays on screen.
    if (first.rect.isNull() || last.rect.isNull())
    {
        return;
    }
    const QRect selection = first.rect.united(last.rect);
    if (selection != m_selection)
    {
        m_selection = selection;
        update();
    }
}

// Draws from back to front: background, cells, then the selection, so its frame lies over the cell
// lines.
void CConfigurableLayoutWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(kBackground);
    painter.drawRect(rect());
    // Without this, each cell rectangle would be filled and cover lines already drawn.
    painter.setBrush(Qt::NoBrush);
    const QPen unitPen(kLine, 1, Qt::DashDotDotLine);
    const QPen cellPen(kLine, 2, Qt::SolidLine);
    for (const RectData& cell : m_vecCells)
    {
        if (!cell.rect.isValid())
        {
            continue;
        }
        if (cell.merged)
        {
            // The grid inside a merged cell is drawn in thin dashes first, and the solid frame
            // then covers the dashes along its edge.
            painter.setPen(unitPen);
            for (int row = cell.row; row < cell.row + cell.rowSpan; ++row)
            {
                for (int column = cell.column; column < cell.column + cell.columnSpan; ++column)
                {
                    painter.drawRect(CellRect(row, column, 1, 1));
                }
            }
        }
        painter.setPen(cellPen);
        painter.drawRect(cell.rect);
    }
    // During a drag the rubber band shows the area, so the frame of the earlier selection is left
    // out.
    if (!m_bDragging && !m_selection.isNull())
    {
        painter.setPen(QPen(kSelection, 2, Qt::SolidLine));
        painter.drawRect(m_selection);
    }
}
