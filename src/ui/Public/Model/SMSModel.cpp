#include "SMSModel.h"

#include <QStandardItem>
#include <QTreeView>

#include <vector>

#include "ModelRoles.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

using Kestrel::CHandle;
using Kestrel::CSMS;

namespace {
template <size_t N>
QString FieldToText(const char (&field)[N])
{
    return qKestrel::ConvertToUnicode(field, N, false);
}

Kestrel::CSMSMgr* Servers()
{
    return Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance();
}
}  // namespace

SMSModel::SMSModel(QTreeView* parent) : CHandleListModel<CSMS>(parent)
{
    qKestrel::SetHeaderLabels(this, {tr("Nick Name"), tr("IP")});
    std::vector<CHandle<CSMS>> servers;
    Servers()->GetAllSMSs(servers);
    for (const CHandle<CSMS>& sms : servers)
    {
        const int row = rowCount();
        AppendHandle(sms);
        appendRow({qKestrel::NewCell(), qKestrel::NewAddressCell(QString())});
        try
        {
            FillRow(row, sms->GetSMSData());
        }
        catch (const Kestrel::CHandleException&)
        {
            // deleted meanwhile: the row stays empty
        }
    }
}

SMSModel::~SMSModel()
{
    UnregisterAll();
}

void SMSModel::FillRow(int row, const Kestrel::tagSMSData& data)
{
    const QString address = FieldToText(data.Address);
    setData(index(row, COLUMN_NAME), FieldToText(data.Name));
    setData(index(row, COLUMN_NAME), static_cast<uint>(data.LSH), kSMSKeyRole);
    setData(index(row, COLUMN_ADDRESS), address);
    setData(index(row, COLUMN_ADDRESS), qKestrel::AddressSortKey(address), qKestrel::kAddressSortRole);
}

void SMSModel::AddSMS(const CHandle<CSMS>& sms)
{
    Kestrel::tagSMSData data;
    try
    {
        data = sms->GetSMSData();
    }
    catch (const Kestrel::CHandleException&)
    {
        // No row, so no handle either: rows and handles stay paired.
        return;
    }
    const int row = rowCount();
    appendRow({qKestrel::NewCell(), qKestrel::NewAddressCell(QString())});
    FillRow(row, data);
    AppendHandle(sms);
}

bool SMSModel::ModifySMS(const CHandle<CSMS>& sms)
{
    Kestrel::tagSMSData data;
    try
    {
        data = sms->GetSMSData();
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    const int row = RowOfHandle(sms);
    if (row < 0 || row >= rowCount())
    {
        return false;
    }
    const QString address = FieldToText(data.Address);
    setData(index(row, COLUMN_NAME), FieldToText(data.Name));
    setData(index(row, COLUMN_ADDRESS), address);
    setData(index(row, COLUMN_ADDRESS), qKestrel::AddressSortKey(address), qKestrel::kAddressSortRole);
    return true;
}

bool SMSModel::RemoveSMS(int row)
{
    if (row < 0 || row >= static_cast<int>(Handles().size()))
    {
        return false;
    }
    const CHandle<CSMS> sms = HandleAt(row);
    UnregisterWith(sms.GetObservable());
    Servers()->Delete(sms);
    EraseHandle(row);
    return removeRows(row, 1);
}

CHandle<CSMS> SMSModel::GetSMS(int row) const
{
    return HandleAt(row);
}
