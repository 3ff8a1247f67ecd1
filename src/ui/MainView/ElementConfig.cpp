/*
 * Turns split types into layout names through one fixed table, checks layout definitions against
 * their grid, and keeps the accepted ones in an owning store. The store holds two structures that
 * must change together: the map from name to definition and the list of type numbers in the order
 * of adding. Adding and erasing both go through Erase, which updates both, and listing walks the
 * order and looks each definition up by its name.
 */
#include "ElementConfig.h"

#include <algorithm>
#include <iterator>

namespace {
using SplitType = qKestrel::struSplitTypeData::SplitType;

struct TypeName
{
    int type;
    const char* name;
};

const TypeName kTypeNames[] = {
    {1, "1x1-1"},
    {2, "2x2-4"},
    {3, "3x3-6"},
    {4, "3x3-9"},
    {5, "4x4-8"},
    {6, "4x4-10"},
    {7, "4x4-13"},
    {8, "4x4-16"},
    {9, "5x5-10"},
    {10, "5x5-13"},
    {11, "5x5-14"},
    {12, "5x5-17"},
    {13, "5x5-19"},
    {14, "5x5-22"},
    {15, "5x5-25"},
    {16, "7x7-32"},
    {17, "8x8-64"},
    {201, "C_Split_1"},
    {202, "C_Split_2"},
    {203, "C_Split_3"},
    {204, "C_Split_4"},
    {205, "C_Split_5"},
    {300, "C_Split_PrimaryLiveView"},
    {301, "C_Split_SecondLiveView"},
    {302, "C_Split_ThirdLiveView"},
    {303, "C_Split_FourthLiveView"},
    {400, "C_Split_View"},
};

int PartCount(const std::string& text)
{
    // A list has one entry more than it has commas: "1,1,1" gives 3, and an empty text gives 1.
    return int(std::count(text.begin(), text.end(), ',')) + 1;
}

void RemoveFirst(std::vector<int>& order, int type)
{
    const auto found = std::find(order.begin(), order.end(), type);
    if (found != order.end())
    {
        order.erase(found);
    }
}
}  // namespace

const ElementItem* ElementConfig::GetElementItem(int index) const
{
    return index >= 0 && index < Size() ? &m_vecItems[size_t(index)] : nullptr;
}

int ElementConfig::GetLayoutVirtualWndCount() const
{
    int count = 0;
    for (const ElementItem& item : m_vecItems)
    {
        count += item.rowSpan * item.columnSpan;
    }
    return count;
}

int ElementConfig::GridRows() const
{
    return PartCount(m_strRowStretch);
}

int ElementConfig::GridColumns() const
{
    return PartCount(m_strColumnStretch);
}

std::string ElementConfig::Fault() const
{
    if (Size() > kMaxCells)
    {
        return "more than " + std::to_string(kMaxCells) + " cells";
    }
    // Held as long long so that the product of two large stretch lists cannot overflow before it
    // is compared.
    const long long rows = GridRows();
    const long long columns = GridColumns();
    if (rows * columns > kMaxCells)
    {
        return "a grid of " + std::to_string(rows) + " x " + std::to_string(columns) + " cells";
    }
    for (const ElementItem& item : m_vecItems)
    {
        // Wide enough that no sum of two ints overflows.
        if (item.row < 0 || item.column < 0 || item.rowSpan < 1 || item.columnSpan < 1 ||
            (long long)item.row + item.rowSpan > rows || (long long)item.column + item.columnSpan > columns)
        {
            // Spans reach up to and including the last line: in a 4 x 4 grid, row 2 with a span of
            // 2 ends at 4 and fits, while a span of 3 ends at 5 and is reported here.
            return "cell (" + std::to_string(item.row) + ", " + std::to_string(item.column) + ", " +
                   std::to_string(item.rowSpan) + ", " + std::to_string(item.columnSpan) + ") outside its " +
                   std::to_string(rows) + " x " + std::to_string(columns) + " grid";
        }
    }
    return std::string();
}

CElementConfigManager::~CElementConfigManager()
{
    Clear();
}

void CElementConfigManager::AddElementConfig(ElementConfig* config)
{
    if (config == nullptr)
    {
        return;
    }
    // The old definition of this name is deleted before the new one takes its key. The argument
    // must therefore be a separate object, not one the store already holds.
    Erase(config->m_strLayoutName);
    m_mapConfigs[config->m_strLayoutName] = config;
    // The type may stand in the order list only once, or GetElementConfigs would return its
    // definition twice.
    RemoveFirst(m_vecOrder, config->m_nSplitType);
    m_vecOrder.push_back(config->m_nSplitType);
}

void CElementConfigManager::Erase(const std::string& name)
{
    const auto found = m_mapConfigs.find(name);
    if (found != m_mapConfigs.end())
    {
        // The store owns its definitions, so pointers handed out earlier by GetElementConfig or
        // GetElementConfigs end here; callers that need one for longer must copy it.
        delete found->second;
        m_mapConfigs.erase(found);
    }
    RemoveFirst(m_vecOrder, GetSplitTypeByString(name));
}

ElementConfig* CElementConfigManager::GetElementConfig(const std::string& name) const
{
    const auto found = m_mapConfigs.find(name);
    return found != m_mapConfigs.end() ? found->second : nullptr;
}

ElementConfig* CElementConfigManager::GetLayoutElementConfig(SplitType type) const
{
    return GetElementConfig(GetTypeNameBySplitType(type));
}

void CElementConfigManager::DelLayoutElementConfig(SplitType type)
{
    Erase(GetTypeNameBySplitType(type));
}

void CElementConfigManager::GetElementConfigs(QVector<ElementConfig*>& configs) const
{
    configs.clear();
    for (const int type : m_vecOrder)
    {
        // The lookup goes from number to name to map, so an entry is null when the type's name is
        // not a key of the map. Callers have to check.
        configs.append(GetLayoutElementConfig(SplitType(type)));
    }
}

void CElementConfigManager::Clear()
{
    for (auto& entry : m_mapConfigs)
    {
        delete entry.second;
    }
    m_mapConfigs.clear();
    m_vecOrder.clear();
}

std::string CElementConfigManager::GetTypeNameBySplitType(SplitType type)
{
    // The first match in table order wins, so numbers and names must both stay unique for the two
    // directions of the lookup to agree.
    for (const TypeName& entry : kTypeNames)
    {
        if (entry.type == int(type))
        {
            return entry.name;
        }
    }
    return std::string();
}

int CElementConfigManager::TypeCount()
{
    return int(std::size(kTypeNames));
}

CElementConfigManager::SplitType CElementConfigManager::GetSplitTypeByString(const std::string& name)
{
    for (const TypeName& entry : kTypeNames)
    {
        if (name == entry.name)
        {
            return SplitType(entry.type);
        }
    }
    return qKestrel::struSplitTypeData::SPLIT_1X1_1;
}
