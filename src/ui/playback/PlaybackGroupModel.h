#pragma once
// The camera tree of the playback page: the shared group model with a check box on every camera
// row, at most 16 checked and none on a zero channel. Camera rows are not user-checkable; the
// playback tree view toggles them by its click rules, and a check the rules refuse is undone at
// once. Registered with the model registry under key 11.
//
// Before camera rows go (a camera entry, a channel or a whole group deleted), SignalStreamsLeaving
// names the cameras of those rows while they are still listed, so the page can reset the windows
// that play them.
//
// Threads: GUI thread, as the base model.

#include <QList>

#include "GroupModel.h"

class CPlaybackGroupModel : public CGroupModel
{
    Q_OBJECT

public:
    explicit CPlaybackGroupModel(QTreeView* view = nullptr);
    ~CPlaybackGroupModel() override;

    QStandardItem* InsertStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream, int position,
                                    const QModelIndex& groupIndex) override;

    // The checked camera rows, groups and cameras in row order.
    QList<QModelIndex> CheckedStreamIndexes() const;
    static bool IsStreamRow(const QModelIndex& index);

    // Registers the maker of key 11 with the model registry (before the registry is first used).
    static void RegisterModelMaker();

signals:
    void SignalStreamsLeaving(const QList<Kestrel::CHandle<Kestrel::CStream>>& streams);

public slots:
    void OnCheckBoxChanged(const QModelIndex& index);

private:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    static void MakeUncheckable(QStandardItem* item);
};
