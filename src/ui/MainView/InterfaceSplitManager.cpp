/*
 * Reads layout definitions from XML files into a store it owns and arranges a given set of widgets
 * on a parent's grid according to one of them. Init comes first: it loads the files, numbers the
 * widgets by their position in the list and shows the first layout; after that ReDisplay,
 * ShowMaximized and ShowNormal rebuild the grid. The definition on screen is also kept as a copy,
 * so that neighbour lookup does not depend on the store. Custom layouts change by way of their
 * file, which is written first and then read back into the store.
 */
#include "InterfaceSplitManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QObject>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "GenericDS.h"
#include "LogService.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace {
using SplitType = qKestrel::struSplitTypeData::SplitType;

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A decimal integer at the start of the text ("12px" is 12); 0 when it does not start with one.
int LeadingInt(const std::string& text)
{
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would otherwise pass for an overflow here.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The int limits are checked separately because long is wider than int on some platforms,
    // where a value such as 3000000000 raises no ERANGE.
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    {
        return 0;
    }
    return int(value);
}

// A decimal number cut towards zero ("3.9" is 3); 0 when it is not a number or not an int.
int TruncatedInt(const CGenericDS& element, const char* name)
{
    double value = 0;
    // Converting a double outside the range of int is undefined, so it is ruled out first. The
    // bounds lie one beyond the limits because the fraction is cut off: 2147483647.5 still becomes
    // 2147483647.
    if (!element.GetAttribute(name, value) || !std::isfinite(value) || value <= double(INT_MIN) - 1 ||
        value >= double(INT_MAX) + 1)
    {
        return 0;
    }
    return int(value);
}

std::string Attribute(const CGenericDS& element, const char* name)
{
    std::string value;
    element.GetAttribute(name, value);
    return value;
}

std::string Text(const CGenericDS& parent, const char* tag)
{
    std::string value;
    parent.GetChildByName(tag).GetValue(value);
    return value;
}

int Number(const CGenericDS& parent, const char* tag)
{
    // The start value -1 matches no entry of the type table.
    int value = -1;
    parent.GetChildByName(tag).GetValue(value);
    return value;
}

void SetStretches(QGridLayout* grid, const std::string& text, bool rows)
{
    const QStringList parts = FromUtf8(text).split(QLatin1Char(','));
    for (int i = 0; i < parts.size(); ++i)
    {
        const int stretch = parts[i].toInt();
        rows ? grid->setRowStretch(i, stretch) : grid->setColumnStretch(i, stretch);
    }
}

void AppendText(CGenericDS& parent, const char* tag, const std::string& text)
{
    parent.CreateChild(tag).SetValue(text);
}
}  // namespace

// The five configurable types listed here are the ones ReLoadCustomLayout clears and
// GetCustomLayoutType reports; a further custom type has to be added here as well as to the type
// table.
CInterfaceSplitManager::CInterfaceSplitManager()
    : m_pStore(new CElementConfigManager),
      m_vecConfigurableTypes{qKestrel::struSplitTypeData::SPLIT_CUSTOM_1, qKestrel::struSplitTypeData::SPLIT_CUSTOM_2,
                             qKestrel::struSplitTypeData::SPLIT_CUSTOM_3, qKestrel::struSplitTypeData::SPLIT_CUSTOM_4,
                             qKestrel::struSplitTypeData::SPLIT_CUSTOM_5}
{
}

CInterfaceSplitManager::~CInterfaceSplitManager()
{
    // Only the pointers are dropped; the widgets are not deleted here. The store, in contrast, is
    // owned and takes its definitions with it.
    m_mapWidgets.clear();
    delete m_pStore;
}

QString CInterfaceSplitManager::DefaultLayoutPath()
{
    return qKestrel::GetTargetPathFile(QStringLiteral("WidgetLayout/Default.xml"));
}

QString CInterfaceSplitManager::CustomLayoutPath()
{
    return qKestrel::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
}

QStringList CInterfaceSplitManager::LayoutFiles()
{
    const QString standard = DefaultLayoutPath();
    const QString custom = CustomLayoutPath();
    if (!QFileInfo::exists(standard) || !QFileInfo::exists(custom))
    {
        // Both files lie in the same directory, so creating the one of the standard file serves
        // the custom file too.
        QDir().mkpath(QFileInfo(standard).absolutePath());
    }
    if (!QFileInfo::exists(standard))
    {
        // A copy of a resource is read-only.
        const bool restored =
            QFile::copy(QStringLiteral(":/template/Default.xml"), standard) &&
            QFile::setPermissions(standard, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // The flag is true only when both the copy and the permission change succeeded.
        WriteLog(restored ? LOG_INF : LOG_ERR, __FILE__, __LINE__, "[CInterfaceSplitManager] %s %s the template.",
                 standard.toLocal8Bit().constData(), restored ? "restored from" : "cannot be restored from");
    }
    if (!QFileInfo::exists(custom))
    {
        QFile file(custom);
        // NewOnly makes the open fail if the file has come into being since the check, so existing
        // layouts are not overwritten. The empty root element gives CustomLayoutConfigSaveAs a
        // document to add entries to.
        const bool made = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write("<Config/>\n") > 0;
        WriteLog(made ? LOG_INF : LOG_ERR, __FILE__, __LINE__, "[CInterfaceSplitManager] %s %s.",
                 custom.toLocal8Bit().constData(), made ? "made empty" : "cannot be made");
    }
    // Both paths are returned even if a file could not be made; Load then answers false for it.
    // Init loads in this order, so a custom file's definition replaces a standard one of the same
    // type.
    return {standard, custom};
}

void CInterfaceSplitManager::Reset()
{
    // The store is left as it is: a later Init replaces definitions by name, and those its files
    // do not mention stay available.
    m_mapWidgets.clear();
    m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
    m_pCurrentConfig.reset();
    m_pParent = nullptr;
}

void CInterfaceSplitManager::Init(const QStringList& files, QWidget* parent, const QList<QWidget*>& widgets,
                                  SplitType type)
{
    Reset();
    for (const QString& file : files)
    {
        // The result is not needed here: a file that cannot be read adds nothing, and the layouts
        // of the other files remain usable.
        Load(file, m_pStore);
    }
    m_pParent = parent;
    for (int i = 0; i < widgets.size(); ++i)
    {
        // The position in the list becomes the window id that the cells of a layout refer to, so
        // the order of the widgets decides which one lands in which cell.
        m_mapWidgets[i] = widgets[i];
    }
    m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
    ReDisplay(type);
}

bool CInterfaceSplitManager::Load(const QString& path, CElementConfigManager* store)
{
    const QByteArray file = path.toLocal8Bit();
    // The size is checked before parsing, so an oversized file is never built up in memory. A
    // missing file has size 0 and goes on to LoadXML.
    if (QFileInfo(path).size() > kMaxLayoutFileBytes)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CInterfaceSplitManager::Load] %s refused: larger than %lld bytes.",
                 file.constData(), static_cast<long long>(kMaxLayoutFileBytes));
        return false;
    }
    CGenericDS root;
    if (store == nullptr || !root.LoadXML(path))
    {
        return false;
    }
    // Layouts are collected here first and reach the store only after the whole file has been
    // walked. A file refused for too many layouts therefore leaves the store unchanged.
    std::vector<std::unique_ptr<ElementConfig>> read;
    const int maxLayouts = CElementConfigManager::TypeCount();
    int layouts = 0;
    for (CGenericDS entry = root.GetFirstChild(); !entry.IsNull(); entry = entry.GetNextSibling())
    {
        if (entry.GetName() != "ElementConfig")
        {
            continue;
        }
        // Entries are counted before they are examined, so faulty and repeated ones count too. The
        // table names 27 types, hence the 28th ElementConfig entry refuses the file.
        if (++layouts > maxLayouts)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CInterfaceSplitManager::Load] %s refused: more than %d layouts.",
                     file.constData(), maxLayouts);
            return false;
        }
        auto config = std::make_unique<ElementConfig>();
        config->m_strName = Text(entry, "Name");
        config->m_nSplitType = Number(entry, "Type");
        config->m_strRowStretch = Text(entry, "rowstretch");
        config->m_strColumnStretch = Text(entry, "columnstretch");
        config->SetLayoutWndCount(Number(entry, "WndSize"));
        // The store key comes from the type number; the Name element of the file is only the
        // display name.
        config->m_strLayoutName = CElementConfigManager::GetTypeNameBySplitType(SplitType(config->m_nSplitType));
        const CGenericDS items = entry.GetChildByName("ElementItems");
        // One cell past the bound is enough to refuse the layout.
        for (CGenericDS cell = items.GetFirstChild(); !cell.IsNull() && config->Size() <= ElementConfig::kMaxCells;
             cell = cell.GetNextSibling())
        {
            ElementItem item;
            item.name = Attribute(cell, "name");
            item.id = TruncatedInt(cell, "id");
            // A missing or unreadable span ends up as 0, which Fault reports, so such a cell
            // refuses its layout instead of being stretched to a default size.
            item.row = LeadingInt(Attribute(cell, "row"));
            item.column = LeadingInt(Attribute(cell, "column"));
            item.rowSpan = LeadingInt(Attribute(cell, "rowSpan"));
            item.columnSpan = LeadingInt(Attribute(cell, "columnSpan"));
            config->AddElementItem(item);
        }
        const std::string fault = config->Fault();
        if (!fault.empty())
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CInterfaceSplitManager::Load] %s: layout %d refused: %s.",
                     file.constData(), config->m_nSplitType, fault.c_str());
            // Only this layout is dropped; the others of the file are still taken.
            continue;
        }
        read.push_back(std::move(config));
    }
    for (std::unique_ptr<ElementConfig>& config : read)
    {
        // release hands the ownership to the store. If a type occurs twice in the file, the later
        // entry replaces the earlier one.
        store->AddElementConfig(config.release());
    }
    return true;
}

bool CInterfaceSplitManager::ReDisplay(SplitType type)
{
    // The shortcut holds only for built-in types in normal view. A custom layout may have changed
    // under the same number after a reload, and a maximized view has just one widget in its grid,
    // so both are laid out again.
    if (!qKestrel::IsCustomSplitType(type) && type == m_nCurrentType && !m_bMaximized)
    {
        return true;
    }
    // The type becomes current before its definition is looked up. With a false result it stays
    // current, while m_pCurrentConfig still describes the layout last shown.
    m_nCurrentType = type;
    return ReDisplay(CElementConfigManager::GetTypeNameBySplitType(type));
}

QGridLayout* CInterfaceSplitManager::ReplaceLayout()
{
    // A widget can have only one layout, so the old one must go before a new grid can install
    // itself on the parent. Deleting it frees the layout's items, spacers included, but not the
    // widgets, which remain children of the parent.
    delete m_pParent->layout();
    auto* grid = new QGridLayout(m_pParent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

QWidget* CInterfaceSplitManager::WidgetById(int id) const
{
    const auto found = m_mapWidgets.find(id);
    return found != m_mapWidgets.end() ? found->second : nullptr;
}

bool CInterfaceSplitManager::ReDisplay(const std::string& name)
{
    ElementConfig* config = m_pStore->GetElementConfig(name);
    if (config == nullptr || m_pParent == nullptr)
    {
        return false;
    }
    // The windows shown are those numbered below the count at the end of the name ("4x4-10").
    const QString layoutName = FromUtf8(config->m_strLayoutName);
    const int dash = int(layoutName.lastIndexOf(QLatin1Char('-')));
    // "4x4-10" gives 10, so the windows 0 to 9 are made visible. A custom name such as "C_Split_1"
    // has no dash and gives 0: all windows are hidden first, and the loop below shows those it
    // places.
    const int shown = dash < 0 ? 0 : layoutName.mid(dash + 1).toInt();
    for (const auto& entry : m_mapWidgets)
    {
        if (entry.second != nullptr)
        {
            entry.second->setVisible(entry.first < shown);
        }
    }
    QGridLayout* grid = ReplaceLayout();
    for (const ElementItem& item : config->GetElementItems())
    {
        if (item.IsSpacer())
        {
            // The grid takes ownership of the spacer, which is freed with the grid at the next
            // ReplaceLayout.
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item.row, item.column,
                          item.rowSpan, item.columnSpan);
            continue;
        }
        QWidget* widget = WidgetById(item.id);
        if (widget == nullptr)
        {
            // The first cell whose id has no widget ends the placing, so the cells after it are
            // not filled. The stretches are still applied.
            break;
        }
        grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan);
        // Needed for custom layouts, whose windows were all hidden above.
        widget->show();
    }
    SetStretches(grid, config->m_strRowStretch, true);
    SetStretches(grid, config->m_strColumnStretch, false);
    // A copy, because ReLoadCustomLayout deletes the stored definition while this layout is still
    // on screen and GetWidget goes on reading it.
    m_pCurrentConfig = std::make_unique<const ElementConfig>(*config);
    m_bMaximized = false;
    return true;
}

void CInterfaceSplitManager::ShowMaximized(QWidget* widget)
{
    // The single-window layout already fills the parent, so there is nothing to enlarge;
    // ShowNormal leaves out the same type to match.
    if (m_nCurrentType == qKestrel::struSplitTypeData::SPLIT_1X1_1 || m_pParent == nullptr)
    {
        return;
    }
    QGridLayout* grid = ReplaceLayout();
    for (const auto& entry : m_mapWidgets)
    {
        if (entry.second != nullptr && entry.second != widget)
        {
            // Replacing the layout does not hide the widgets it held, so the others would stay
            // visible at their old places.
            entry.second->hide();
        }
    }
    if (widget != nullptr)
    {
        grid->addWidget(widget, 0, 0, 1, 1);
        widget->show();
    }
    m_bMaximized = true;
}

void CInterfaceSplitManager::ShowNormal()
{
    if (m_nCurrentType == qKestrel::struSplitTypeData::SPLIT_1X1_1)
    {
        return;
    }
    m_bMaximized = false;
    // Called by name rather than by type, which skips the shortcut of the other overload; with the
    // flag just cleared, that one would take a built-in layout for already shown.
    ReDisplay(CElementConfigManager::GetTypeNameBySplitType(m_nCurrentType));
}

bool CInterfaceSplitManager::Maximized(QWidget* widget) const
{
    // ShowMaximized hides the other windows, so being visible is what marks the maximized one.
    // While the parent is hidden, isVisible is false and so is the answer.
    return m_bMaximized && widget != nullptr && widget->isVisible();
}

QWidget* CInterfaceSplitManager::GetWidget(QWidget* widget, Direction direction) const
{
    if (m_pCurrentConfig == nullptr)
    {
        return nullptr;
    }
    const std::vector<ElementItem>& items = m_pCurrentConfig->GetElementItems();
    // The test for null keeps a null argument from matching a cell whose id has no widget.
    const auto start = std::find_if(items.begin(), items.end(), [&](const ElementItem& item) {
        const QWidget* mapped = WidgetById(item.id);
        return mapped != nullptr && mapped == widget;
    });
    if (start == items.end() || start->row == -1 || start->column == -1)
    {
        return nullptr;
    }
    const ElementItem& cell = *start;
    const int count = int(items.size());
    auto coversColumn = [&](const ElementItem& other) {
        // True when the other cell spans the column in which this cell begins; further columns of
        // a wide cell are not considered. A cell at column 1 with span 2 covers columns 1 and 2,
        // so it matches a cell beginning at 2 but not one at 3.
        return cell.column >= other.column && cell.column <= other.column + other.columnSpan - 1;
    };
    // Starts as the cell's own id, so at the upper or lower edge, where no neighbour is found, the
    // widget itself is returned.
    int id = cell.id;
    switch (direction)
    {
        case DIRECTION_PREVIOUS:
            // Previous and next follow the ids, not the places on the grid, and wrap around. With
            // 4 cells, the one before id 0 is 3 and the one after id 3 is 0. Spacer cells are part
            // of the count.
            id = cell.id == 0 ? count - 1 : cell.id - 1;
            break;
        case DIRECTION_NEXT:
            id = cell.id == count - 1 ? 0 : cell.id + 1;
            break;
        case DIRECTION_UP:
            for (const ElementItem& other : items)
            {
                // The cell above must end exactly where this one begins: row 0 with span 2 ends at
                // 2 and so borders on a cell at row 2.
                if (other.row + other.rowSpan == cell.row && coversColumn(other))
                {
                    id = other.id;
                    break;
                }
            }
            break;
        case DIRECTION_DOWN:
            for (const ElementItem& other : items)
            {
                // The same test downwards: the neighbour begins at the row just past this cell's
                // last one.
                if (other.row == cell.row + cell.rowSpan && coversColumn(other))
                {
                    id = other.id;
                    break;
                }
            }
            break;
    }
    return WidgetById(id);
}

void CInterfaceSplitManager::GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan) const
{
    // Both stay -1 when the current type has no definition or the widget is not in it.
    rowSpan = -1;
    columnSpan = -1;
    // Read from the store, not from the copy of the shown layout, so after a reload the spans are
    // those of the new definition.
    const ElementConfig* config = m_pStore->GetLayoutElementConfig(m_nCurrentType);
    if (config == nullptr)
    {
        return;
    }
    for (const ElementItem& item : config->GetElementItems())
    {
        const QWidget* mapped = WidgetById(item.id);
        if (mapped != nullptr && mapped == widget)
        {
            rowSpan = item.rowSpan;
            columnSpan = item.columnSpan;
        }
    }
}

int CInterfaceSplitManager::GetWndCountByType(SplitType type) const
{
    const QStringList parts = FromUtf8(CElementConfigManager::GetTypeNameBySplitType(type)).split(QLatin1Char('-'));
    // "4x4-10" splits into two parts and the last one, 10, is the count. Names without a dash, as
    // the custom ones, stay in one part, and the count is the WndSize read from the file.
    if (parts.size() == 1)
    {
        const ElementConfig* config = m_pStore->GetLayoutElementConfig(type);
        return config != nullptr ? config->GetLayoutWndCount() : 0;
    }
    return parts.last().toInt();
}

int CInterfaceSplitManager::GetXPlayWndCountByType(SplitType type) const
{
    // "4x4-10" gives 4, the number before the first "x". The custom names contain no "x" and do
    // not begin with a digit, so they give 0.
    return FromUtf8(CElementConfigManager::GetTypeNameBySplitType(type)).split(QLatin1Char('x')).first().toInt();
}

int CInterfaceSplitManager::GetVirtualWndCountByType(SplitType type) const
{
    const ElementConfig* config = m_pStore->GetLayoutElementConfig(type);
    return config != nullptr ? config->GetLayoutVirtualWndCount() : 0;
}

CInterfaceSplitManager::SplitType CInterfaceSplitManager::GetSuitableLayoutType(int minimum, int maximum)
{
    if (maximum < minimum)
    {
        return qKestrel::struSplitTypeData::SPLIT_NONE;
    }
    // Stays 0 when no layout fits the range.
    int best = 0;
    // Wide enough for any range without overflow.
    long long bestDifference = (long long)maximum - minimum + 1;
    // Walks the numbers from 1 up to the first one without a name, which is 18. The custom types
    // from 201 on are therefore not candidates.
    for (int type = 1;; ++type)
    {
        const std::string name = CElementConfigManager::GetTypeNameBySplitType(SplitType(type));
        if (name.empty())
        {
            break;
        }
        const int count = FromUtf8(name).split(QLatin1Char('-')).last().toInt();
        // The strict comparison lets the lowest type win a tie. For 10 to 64, types 6 ("4x4-10")
        // and 9 ("5x5-10") both differ by 0, and 6 is kept.
        if (count >= minimum && count <= maximum && (long long)count - minimum < bestDifference)
        {
            best = type;
            bestDifference = (long long)count - minimum;
        }
    }
    return SplitType(best);
}

bool CInterfaceSplitManager::CustomLayoutConfigSaveAs(SplitType source, SplitType target, const QString& path) const
{
    // The layout is taken from the store, but the file is read afresh, so the entries of other
    // types are written back from the file and not from memory.
    const ElementConfig* config = m_pStore->GetLayoutElementConfig(source);
    CGenericDS root;
    if (config == nullptr || !root.LoadXML(path))
    {
        return false;
    }
    for (CGenericDS entry = root.GetFirstChild(); !entry.IsNull();)
    {
        // Fetched before the removal, since a removed entry no longer leads to its sibling.
        const CGenericDS next = entry.GetNextSibling();
        bool ok = false;
        const unsigned type = entry.GetChildByName("Type").GetValue().trimmed().toUInt(&ok);
        // Every entry of the target type is removed, not just the first, so the one added below is
        // the only one of its type.
        if (entry.GetName() == "ElementConfig" && ok && type == unsigned(target))
        {
            root.RemoveChild(entry);
        }
        entry = next;
    }
    const std::string targetText = std::to_string(int(target));
    CGenericDS entry = root.CreateChild("ElementConfig");
    // The saved layout gets its type number as display name, for example "201"; the name of the
    // source is not carried over.
    AppendText(entry, "Name", targetText);
    AppendText(entry, "Type", targetText);
    AppendText(entry, "WndSize", std::to_string(config->GetLayoutWndCount()));
    AppendText(entry, "rowstretch", config->m_strRowStretch);
    AppendText(entry, "columnstretch", config->m_strColumnStretch);
    CGenericDS items = entry.CreateChild("ElementItems");
    for (const ElementItem& item : config->GetElementItems())
    {
        CGenericDS cell = items.CreateChild("Element");
        cell.SetAttribute(QStringLiteral("row"), QString::number(item.row));
        cell.SetAttribute(QStringLiteral("column"), QString::number(item.column));
        // The name as read, so that a spacer cell stays one.
        cell.SetAttribute(QStringLiteral("name"), FromUtf8(item.name));
        cell.SetAttribute(QStringLiteral("id"), QString::number(item.id));
        cell.SetAttribute(QStringLiteral("columnSpan"), QString::number(item.columnSpan));
        cell.SetAttribute(QStringLiteral("rowSpan"), QString::number(item.rowSpan));
    }
    // Only the file changes here. The store knows the new layout after the next
    // ReLoadCustomLayout.
    return root.SaveXML(path);
}

bool CInterfaceSplitManager::ReLoadCustomLayout(const QString& path)
{
    for (const SplitType type : m_vecConfigurableTypes)
    {
        // Load only adds and replaces, so without this step a layout removed from the file would
        // live on in the store. If the file then cannot be read, the store is left without custom
        // layouts.
        m_pStore->DelLayoutElementConfig(type);
    }
    return Load(path, m_pStore);
}

void CInterfaceSplitManager::GetCustomLayoutType(QVector<SplitType>& types) const
{
    types.clear();
    QVector<ElementConfig*> configs;
    m_pStore->GetElementConfigs(configs);
    // The order is that of adding to the store, which after a reload is the order of the entries
    // in the file. Lookups can yield null, hence the test.
    for (const ElementConfig* config : configs)
    {
        if (config != nullptr && m_vecConfigurableTypes.contains(SplitType(config->m_nSplitType)))
        {
            types.append(SplitType(config->m_nSplitType));
        }
    }
}

QString CInterfaceSplitManager::GetLayoutNameByType(SplitType type) const
{
    const ElementConfig* config = m_pStore->GetLayoutElementConfig(type);
    return config != nullptr ? FromUtf8(config->m_strName) : QString();
}

void CInterfaceSplitManager::OnCustomLayoutConfigChanged(CustomLayoutChangeType change, SplitType type, bool allowMany,
                                                         int running)
{
    const SplitType current = m_nCurrentType;
    switch (change)
    {
        case CUSTOM_LAYOUT_ADDED:
            // A new layout only becomes available; the one on screen is not touched.
            ReLoadCustomLayout(CustomLayoutPath());
            break;
        case CUSTOM_LAYOUT_MODIFIED:
            // Must come before the count is asked for, because the window count of a custom type
            // is read from its stored definition.
            ReLoadCustomLayout(CustomLayoutPath());
            if (type != current)
            {
                break;
            }
            if (GetWndCountByType(type) <= kMaxPlaybackWndCount || allowMany)
            {
                ReDisplay(type);
            }
            else
            {
                // The layout on screen stays as it was before the change, and so does the copy
                // that GetWidget uses.
                CWarningDlg::ShowMessageInfo(
                    QObject::tr("Information"),
                    QObject::tr("Playback window count cannot more than %1.").arg(kMaxPlaybackWndCount), m_pParent);
            }
            break;
        case CUSTOM_LAYOUT_DELETED:
            ReLoadCustomLayout(CustomLayoutPath());
            if (type == current)
            {
                // The layout shown is gone, so the smallest built-in one that holds the running
                // windows takes its place, with at least 4 windows. With 7 running this is type 5
                // ("4x4-8"), with none running type 2 ("2x2-4").
                ReDisplay(GetSuitableLayoutType(std::max(running, 4), 64));
            }
            break;
    }
}
