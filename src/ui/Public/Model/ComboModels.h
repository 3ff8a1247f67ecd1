#pragma once
// The flat models behind a screen's group and camera combo boxes, fed from the shared group model
// (or one derived from it) and kept in step with it through its dataChanged, rowsInserted and
// rowsRemoved. Either may start with a catch-all row ("All Group", "All Camera") whose key is -1.
// A screen makes its own instance, without a Qt parent.
//
// Rows: the catch-all row (c = 1 when there is one, else 0), then group row r of the source as
// combo row c + r, or camera child row k of the shown group as combo row c + k. Text and tool tip
// show the name, kChangeToggleRole holds the key (unsigned) of the group or camera entry.
//
// StreamComboModel follows its group by the group's handle: groups inserted, removed or moved
// above it in the source do not make it follow another group, and once the group is gone from
// the source (deleted) the model forgets it; its camera rows stay until the next LoadStreamInfo.
//
// Threads: GUI thread (the source changes its rows there, so the slots run directly).

#include <QPointer>
#include <QStandardItemModel>

#include "Group.h"
#include "Handle.h"

class CGroupModel;

class GroupComboModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit GroupComboModel(bool withAll);

    // Shows the groups of the source and follows it; false for a null source or one that is not a
    // group model.
    bool LoadGroupModel(QAbstractItemModel* source);

public slots:
    // The source's handlers: a group's new name; new groups; removed groups.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    int Offset() const { return m_bWithAll ? 1 : 0; }
    void InsertGroupRow(int row, const Kestrel::CHandle<Kestrel::CGroup>& group);

    const bool m_bWithAll;
    QPointer<CGroupModel> m_pSource;
};

class StreamComboModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit StreamComboModel(bool withAll);

    // Shows the cameras of the source's group row and follows them; a negative row shows only the
    // catch-all row and follows nothing. False, with nothing changed, for a null source, one that is
    // not a group model or a row the source does not have.
    bool LoadStreamInfo(QAbstractItemModel* source, int groupRow);

public slots:
    // The source's handlers: a camera's new name; new cameras; removed cameras (or groups).
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    int Offset() const { return m_bWithAll ? 1 : 0; }
    // The source index of the shown group's row, found by its handle; invalid when there is none
    // (and then the group is forgotten once it is deleted).
    QModelIndex GroupIndex();
    // The camera row for source child row `child` of the shown group, inserted at `row`.
    void InsertCameraRow(int row, const QModelIndex& groupIndex, int child);

    const bool m_bWithAll;
    QPointer<CGroupModel> m_pSource;
    Kestrel::CHandle<Kestrel::CGroup> m_hGroup;  // the shown group
    bool m_bHasGroup = false;
};
