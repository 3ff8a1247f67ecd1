#include "RecordFileTypeModel.h"

#include <QStandardItem>

#include "PlaybackSearchRules.h"

namespace {
QIcon IconOf(int code, bool card)
{
    const QString path = PlaybackRules::RecordTypeIcon(code, card);
    return path.isEmpty() ? QIcon() : QIcon(path);
}
}  // namespace

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    OnEnableCard(false);
}

QString CRecordFileTypeModel::GetRecordFileName(int code) const
{
    return PlaybackRules::RecordTypeText(code, false);
}

QString CRecordFileTypeModel::GetRecordFlieNameWithCard(int code) const
{
    return PlaybackRules::RecordTypeText(code, true);
}

QIcon CRecordFileTypeModel::GetRecordIcon(int code) const
{
    return IconOf(code, false);
}

QIcon CRecordFileTypeModel::GetRecordIconWithCard(int code) const
{
    return IconOf(code, true);
}

void CRecordFileTypeModel::OnEnableCard(bool card)
{
    removeRows(0, rowCount());
    for (int code : PlaybackRules::RecordTypeCodes(card))
    {
        auto* item = new QStandardItem(IconOf(code, card), PlaybackRules::RecordTypeText(code, card));
        item->setData(code, Qt::UserRole);
        item->setEditable(false);
        appendRow(item);
    }
}
