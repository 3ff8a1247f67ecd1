#pragma once
// Lays a numbered set of widgets (the play windows of one play area) out in their parent's grid by
// a split layout: shows the layout of a split type or name, shows one widget alone and back, finds
// a window's neighbour, answers window counts and the best standard layout for a number of
// windows, saves a stored layout into the custom layout file under another type and follows the
// custom layout editor's changes. The manager owns its layout store, not the widgets or the parent.
//
// Threads: GUI thread only (widgets, and the one shared XML document of the layout files).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <memory>
#include <string>

#include "CustomLayoutChange.h"
#include "ElementConfig.h"

class QGridLayout;
class QWidget;

class CInterfaceSplitManager
{
public:
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    enum Direction : int
    {
        DIRECTION_PREVIOUS = 0,
        DIRECTION_UP = 1,
        DIRECTION_NEXT = 2,
        DIRECTION_DOWN = 3,
    };

    // Live views allow no more windows than this in a modified custom layout unless told otherwise.
    static constexpr int kMaxPlaybackWndCount = 16;
    // A layout file larger than this is refused unread: every layout type at the most cells a
    // screen shows takes about 200 KB.
    static constexpr qint64 kMaxLayoutFileBytes = qint64(1) << 20;

    CInterfaceSplitManager();
    ~CInterfaceSplitManager();
    CInterfaceSplitManager(const CInterfaceSplitManager&) = delete;
    CInterfaceSplitManager& operator=(const CInterfaceSplitManager&) = delete;

    // The layout files of the program folder: the standard layouts and the user's.
    static QString DefaultLayoutPath();
    static QString CustomLayoutPath();
    // Both, in the order the play areas read them. A missing standard file is first restored from
    // the embedded template and a missing custom file made with an empty document element, which
    // its writers need (logged; a folder that cannot be written leaves them missing).
    static QStringList LayoutFiles();

    // Reads the files in order into the store (later entries replace earlier ones of the same
    // type), numbers the widgets from 0 and shows the type.
    void Init(const QStringList& files, QWidget* parent, const QList<QWidget*>& widgets, SplitType type);
    // Reads one layout file into a store; false when it cannot be read or parsed, is larger than
    // kMaxLayoutFileBytes or holds more layouts than the table has split types
    // (CElementConfigManager::TypeCount: a store keeps one of each, so further ones only replace
    // earlier ones); then nothing is added (logged).
    // A layout whose cells cannot be laid out (ElementConfig::Fault) is left out with a log
    // line, so that the store keeps the one it had.
    static bool Load(const QString& path, CElementConfigManager* store);

    // A standard type already shown (not maximised) is left as it is; custom types are laid out
    // again on every call. The type is taken as current even when it has no layout.
    bool ReDisplay(SplitType type);
    // False, and nothing changed, when the store holds no layout of that name.
    bool ReDisplay(const std::string& name);

    // Both do nothing in the 1 x 1 layout.
    void ShowMaximized(QWidget* widget);
    void ShowNormal();
    bool Maximized(QWidget* widget) const;

    // The neighbouring window in the current layout; null when there is none.
    QWidget* GetWidget(QWidget* widget, Direction direction) const;
    // The spans of the widget's cell in the current type's layout; -1 and -1 when it has none.
    void GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan) const;

    int GetWndCountByType(SplitType type) const;
    // The grid size of a standard type; 0 for the others.
    int GetXPlayWndCountByType(SplitType type) const;
    int GetVirtualWndCountByType(SplitType type) const;
    // The standard type with the fewest windows not below minimum and not above maximum (the
    // lower type on a tie); 0 when none fits.
    static SplitType GetSuitableLayoutType(int minimum, int maximum);

    // Writes the stored source layout into the file as the target type, replacing every entry of
    // that type; false, and nothing written, without the source layout or a readable file.
    bool CustomLayoutConfigSaveAs(SplitType source, SplitType target, const QString& path) const;
    // Forgets the layouts 201 to 205 and reads the file again.
    bool ReLoadCustomLayout(const QString& path);
    // The stored layouts among 201 to 205, in the store's order.
    void GetCustomLayoutType(QVector<SplitType>& types) const;
    // The display name of the stored layout of the type; empty when none is stored.
    QString GetLayoutNameByType(SplitType type) const;
    // Follows an edit of the custom layout file: reloads it and re-shows, keeps or replaces the
    // current layout (allowMany: more than 16 windows may show; running: the position, from 1, of
    // the last window that plays).
    void OnCustomLayoutConfigChanged(CustomLayoutChangeType change, SplitType type, bool allowMany, int running);

    SplitType GetCurrentSplitType() const { return m_nCurrentType; }

private:
    void Reset();
    QWidget* WidgetById(int id) const;
    // A new empty grid on the parent in place of its layout.
    QGridLayout* ReplaceLayout();

    std::map<int, QWidget*> m_mapWidgets;
    SplitType m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
    // A copy of the layout last shown, not a pointer into the store: reloading the custom file
    // replaces the store's layouts 201 to 205 (and Init any of the same name), while the grid on
    // screen stays as it was laid out until the next display. The neighbours follow that grid.
    std::unique_ptr<const ElementConfig> m_pCurrentConfig;
    QWidget* m_pParent = nullptr;
    CElementConfigManager* m_pStore = nullptr;
    bool m_bMaximized = false;
    const QVector<SplitType> m_vecConfigurableTypes;
};
