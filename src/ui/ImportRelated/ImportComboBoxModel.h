#pragma once
// The device filter of the camera import page: "All", then one row per row of the device model, in
// its order (combo row r + 1 is device row r), showing the device name. A device row that cannot be
// read gets a row all the same (the source's display text), so the rows never slip against the
// device rows.
//
// Threads: GUI thread only; the device model emits its signals there.

#include <QPointer>
#include <QStandardItemModel>

class QAbstractItemModel;

class CImportComboBoxModel : public QStandardItemModel
{
    Q_OBJECT

public:
    CImportComboBoxModel();

    // Rebuilds the device rows from the source (a DeviceModel) and follows it; false for null.
    bool LoadDeviceModel(QAbstractItemModel* source);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    // The converted device name of a source row; the row's display text when it cannot be read.
    QString RowText(int row) const;

    QPointer<QAbstractItemModel> m_pSourceModel;
};
