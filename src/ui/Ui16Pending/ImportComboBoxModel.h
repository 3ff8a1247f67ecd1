/*
 * Holds one "All" row; LoadDeviceModel copies nothing and only reports whether source is non-null.
 */
#pragma once
// Temporary stand-in.
#include <QStandardItemModel>

class CImportComboBoxModel : public QStandardItemModel
{
    Q_OBJECT

public:
    CImportComboBoxModel() { appendRow(new QStandardItem(tr("All"))); }
    bool LoadDeviceModel(QAbstractItemModel* source) { return source != nullptr; }
};
