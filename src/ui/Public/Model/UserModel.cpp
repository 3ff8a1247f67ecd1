/*
 * Turns user records into rows of three cells and keeps the user's LSH on the name cell, which is
 * how ModifyUser finds a row again. Reload picks the rows from the level of the current user;
 * AddUser and ModifyUser then change single rows without asking who is logged in.
 */
#include "UserModel.h"

#include <QStandardItem>
#include <QTreeView>

#include <vector>

#include "ModelRoles.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"
#include "UserTexts.h"

using Kestrel::CUser;
using Kestrel::tagUserData;

namespace {
QString NameOf(const tagUserData& data)
{
    return qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
}

QString LevelOf(const tagUserData& data)
{
    return UserLevelToString(data.Type);
}
}  // namespace

UserModel::UserModel(QTreeView* parent) : QStandardItemModel(parent)
{
    qKestrel::SetHeaderLabels(this, {tr("No."), tr("User Name"), tr("Type")});
    Reload();
}

void UserModel::AppendRow(const QString& number, const QString& name, const QVariant& key, const QString& type)
{
    QStandardItem* nameCell = qKestrel::NewCell(name);
    nameCell->setData(key, qKestrel::kUserKeyRole);
    appendRow({qKestrel::NewCell(number), nameCell, qKestrel::NewCell(type)});
}

void UserModel::AppendUser(const tagUserData& data)
{
    // rowCount() is read before the row goes in, so with the "All User" row at 0 the first user
    // gets number 1.
    AppendRow(QString::number(rowCount()), NameOf(data), data.LSH, LevelOf(data));
}

void UserModel::Reload()
{
    // Removing the rows leaves the header labels set by the constructor in place.
    removeRows(0, rowCount());
    Kestrel::CUserMgr* users = Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
    tagUserData current;
    if (!users->GetCurrentUserData(current))
    {
        return;  // nobody to show the users to
    }
    // Levels compare as numbers: one above Administrator sees only its own row. The number is
    // written as 1 here because AppendUser would give 0 in an empty model.
    if (current.Type > tagUserData::Administrator)
    {
        AppendRow(QStringLiteral("1"), NameOf(current), current.LSH, LevelOf(current));
        return;
    }
    AppendRow(QStringLiteral("0"), tr("All User"), -1, QString());
    std::vector<CUser*> all;
    users->GetAllUsers(all);
    for (const CUser* user : all)
    {
        const tagUserData& data = user->GetUserData();
        // A super administrator sees everyone; an administrator sees the operators and himself,
        // but no other administrator.
        const bool shown =
            current.Type == tagUserData::SuperAdmin || data.Type == tagUserData::Operator || data.LSH == current.LSH;
        if (shown)
        {
            AppendUser(data);
        }
    }
}

void UserModel::AddUser(CUser* user)
{
    if (user == nullptr)
    {
        return;
    }
    AppendUser(user->GetUserData());
}

void UserModel::ModifyUser(CUser* user)
{
    if (user == nullptr)
    {
        return;
    }
    const tagUserData& data = user->GetUserData();
    for (int row = 0; row < rowCount(); ++row)
    {
        QStandardItem* nameCell = item(row, COLUMN_NAME);
        // The match is by key, not by name, so a renamed user is still found.
        if (nameCell != nullptr && nameCell->data(qKestrel::kUserKeyRole).toUInt() == data.LSH)
        {
            nameCell->setText(NameOf(data));
            item(row, COLUMN_TYPE)->setText(LevelOf(data));
            return;
        }
    }
}
