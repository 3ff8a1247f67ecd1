#pragma once
// The editable grid of one custom window layout (split types 201 to 205): rows x columns unit
// cells at a fixed widget size, a dragged rectangle of cells merged into one cell or merged cells
// dissolved again. It keeps its own layout store, filled from the custom layout file, picks the
// type of a new layout, and writes one layout into the file or removes it; both writes answer
// whether the file was written, and only a written save counts the cells as saved.
//
// Threads: GUI thread only (widgets, and the one shared XML document of the layout files).

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include "ElementConfig.h"

class QRubberBand;

class CConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    enum OpeartionType : int
    {
        OPERATION_MERGE = 0,
        OPERATION_UNDO_MERGE = 1,
    };

    // One cell of the grid: its pixel rectangle (edges inclusive) and its place in unit cells.
    struct RectData
    {
        QRect rect;
        bool merged = false;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;

        bool operator==(const RectData& other) const;
        bool operator!=(const RectData& other) const { return !(*this == other); }
    };

    struct LayoutConfigStruct
    {
        QString name;
        int type = 0;
    };

    explicit CConfigurableLayoutWidget(QWidget* parent = nullptr);
    ~CConfigurableLayoutWidget() override;

    // False for an empty path; otherwise keeps it and loads the file.
    bool Init(const QString& path);
    // Rebuilds the store from the file's layouts 201 to 205 (emptied also on failure).
    bool LoadConfig();
    void GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& list) const;
    // Reloads the file and shows the layout; the cells stay when the file or the layout is missing.
    void LoadLayoutElementConfig(SplitType type);
    // A grid of unit cells; nothing for rows or columns below 1.
    void SetRowColParam(int rows, int columns);
    void ExecOpeartion(OpeartionType operation);
    bool IsChanged();
    // The lowest type of 201 to 205 that the store does not hold; 0 when none is free.
    SplitType GetNewCustomLayoutType() const;
    // A new empty definition of the lowest free type, made current, on a rows x columns grid; 0
    // and nothing changed when no type is free. The file is not written.
    SplitType AddLayoutElementConfig(int rows, int columns);
    // Writes the cells as the current layout; false without one or when the file was not written.
    bool Save(const QString& name);
    // Writes the cells into the file as the layout of the type; false when the file could not be
    // loaded or written (the cells then still count as changed).
    bool SaveConfig(const QString& name, SplitType type);
    // Removes the first entry of the type from the file and, once written, the store's definition;
    // false when nothing was written.
    bool RemoveLayoutElementConfig(SplitType type);

    static bool SortByRowColumn(const RectData& first, const RectData& second);

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    const QVector<RectData>& GetCells() const { return m_vecCells; }
    QRect GetSelection() const { return m_selection; }
    // The current layout's type; 0 when the store holds none.
    SplitType GetCurrentType() const;

signals:
    void SignalRowColChanged(int rows, int columns);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CellRect(int row, int column, int rowSpan, int columnSpan) const;
    RectData UnitCell(int row, int column) const;
    // The unit cell under the point, a merged cell counting as the unit cells it covers; a record
    // with the null rectangle when no cell holds the point.
    RectData OrgRectContainPoint(const QPoint& point) const;
    void ProcessDrawLogic();
    // Clears the cells and the selection and takes a new grid size (telling a change first).
    void TakeGridSize(int rows, int columns);

    OpeartionType m_nOperation = OPERATION_MERGE;
    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    QVector<RectData> m_vecCells;
    QVector<RectData> m_vecSavedCells;
    QPoint m_dragStart;
    QPoint m_dragEnd;
    bool m_bDragging = false;
    QRect m_selection;
    QRubberBand* m_pRubberBand = nullptr;
    CElementConfigManager* m_pStore = nullptr;
    // The type of the current layout, looked up in the store after every load; 0 for none.
    SplitType m_nCurrentType = qKestrel::struSplitTypeData::SPLIT_NONE;
    QString m_strPath;
};
