#pragma once
// The list of the client's users (registry key 5) as the logged-in user may see them: number, name
// and level, with an "All User" row first for an administrator or the super administrator. It does
// not follow the core: the screens reload it or patch one row.
//
// Threads: GUI thread.

#include <QStandardItemModel>
#include <QVariant>

class QTreeView;

#include "UserDataProcess.h"

namespace Kestrel {
class CUser;
}

class UserModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NUMBER = 0,
        COLUMN_NAME = 1,
        COLUMN_TYPE = 2,
    };

    explicit UserModel(QTreeView* parent = nullptr);

    // Rebuilds the rows for the user logged in now; no rows while nobody is logged in.
    void Reload();
    // A row at the end for a user just created.
    void AddUser(Kestrel::CUser* user);
    // Rewrites name and level of the user's row; nothing when the user is not shown.
    void ModifyUser(Kestrel::CUser* user);

private:
    void AppendRow(const QString& number, const QString& name, const QVariant& key, const QString& type);
    // Numbered by its row.
    void AppendUser(const Kestrel::tagUserData& data);
};
