#pragma once
// A plain list model whose setData is the standard one (the playback download dialog's lists).
//
// Threads: GUI thread.

#include <QStandardItemModel>

class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};
