#pragma once
// The table model of the discovery dialog: eight read-only columns (ID, "Be Added", device type,
// "Safe Status", IP, port, serial number, start time), and the IP cell that sorts numerically.
//
// Threads: GUI thread only.

#include <QStandardItem>
#include <QStandardItemModel>

class QTreeView;

class CIpStandardItem : public QStandardItem
{
public:
    explicit CIpStandardItem(const QString& text) : QStandardItem(text) {}

    // By the four dotted parts as numbers; missing parts count as 0.
    bool operator<(const QStandardItem& other) const override;
};

class QtLddpItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_ID = 0,
        COLUMN_ADDED = 1,
        COLUMN_TYPE = 2,
        COLUMN_SAFE_STATUS = 3,
        COLUMN_IP = 4,
        COLUMN_PORT = 5,
        COLUMN_SERIAL = 6,
        COLUMN_START_TIME = 7,
        COLUMN_COUNT = 8,
    };
    // Of the ID cell: the activation state (true active); of the "Be Added" cell: already added.
    static constexpr int kActiveRole = Qt::UserRole + 1;
    static constexpr int kAddedRole = Qt::UserRole;

    // The "Safe Status" header is set only with the flag.
    QtLddpItemModel(bool withSafeStatus, QTreeView* parent);
};
