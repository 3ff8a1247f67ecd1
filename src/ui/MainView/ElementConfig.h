#pragma once
// Layout definitions of the play areas and their store. A definition (ElementConfig) is a grid of
// cells, each holding the window of its id or, named "QSpacerItem", nothing; the store
// (CElementConfigManager) keeps definitions by layout name and the order in which their split
// types were added. The type table turns split types into layout names ("4x4-10") and back.
//
// Threads: GUI thread only.

#include <QString>
#include <QVector>

#include <map>
#include <string>
#include <vector>

#include "SplitTypeData.h"

// One cell: the window `id` over the rectangle (row, column, rowSpan, columnSpan) of the grid.
struct ElementItem
{
    static constexpr const char* kSpacerName = "QSpacerItem";

    std::string name;  // as in the file; "QSpacerItem" marks a cell without a window
    int id = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QString editorName;  // the configurable grid's; the file readers leave it empty

    bool IsSpacer() const { return name == kSpacerName; }
};

class ElementConfig
{
public:
    // A screen shows at most this many windows: no layout has more cells, nor a grid of more.
    static constexpr int kMaxCells = 64;

    // Grid rows and columns: the entries of the stretch lists ("" is one).
    int GridRows() const;
    int GridColumns() const;
    // Why the layout cannot be laid out: more cells than kMaxCells, a grid of more cells than
    // that, or a cell not wholly inside the grid (spans below 1 included); empty when it can.
    std::string Fault() const;

    void AddElementItem(const ElementItem& item) { m_vecItems.push_back(item); }
    // Null outside 0 .. Size() - 1.
    const ElementItem* GetElementItem(int index) const;
    const std::vector<ElementItem>& GetElementItems() const { return m_vecItems; }
    int Size() const { return int(m_vecItems.size()); }
    // Grid cells covered: the sum of row span x column span over all cells, spacers included.
    int GetLayoutVirtualWndCount() const;
    void SetLayoutWndCount(int count) { m_nWndCount = count; }
    int GetLayoutWndCount() const { return m_nWndCount; }

    std::string m_strLayoutName;  // the split type's name: the key in a store
    int m_nSplitType = -1;
    std::string m_strRowStretch;     // "1,1,1,1": one stretch factor per grid row
    std::string m_strColumnStretch;  // one per grid column
    std::string m_strName;           // display name (UTF-8)

private:
    std::vector<ElementItem> m_vecItems;
    int m_nWndCount = 0;
};

class CElementConfigManager
{
public:
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    CElementConfigManager() = default;
    ~CElementConfigManager();
    CElementConfigManager(const CElementConfigManager&) = delete;
    CElementConfigManager& operator=(const CElementConfigManager&) = delete;

    // Takes ownership; replaces the definition of the same layout name and moves its split type to
    // the end of the order list.
    void AddElementConfig(ElementConfig* config);
    // Deletes the definition of that name and takes the name's split type out of the order list.
    void Erase(const std::string& name);
    ElementConfig* GetElementConfig(const std::string& name) const;
    ElementConfig* GetLayoutElementConfig(SplitType type) const;
    void DelLayoutElementConfig(SplitType type);
    // The definitions of the order list's types, in its order.
    void GetElementConfigs(QVector<ElementConfig*>& configs) const;
    void Clear();

    // The layout name of a type; empty for a number outside the table.
    static std::string GetTypeNameBySplitType(SplitType type);
    // The type of a layout name (exact comparison); 1 for any other text.
    static SplitType GetSplitTypeByString(const std::string& name);
    // How many split types the table names: a store holds at most one layout of each.
    static int TypeCount();

private:
    std::map<std::string, ElementConfig*> m_mapConfigs;
    std::vector<int> m_vecOrder;
};
