#include "NVRModel.h"

#include <QStandardItem>
#include <QTreeView>

#include "AlarmMgr.h"
#include "ModelRoles.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

using Kestrel::CHandle;
using Kestrel::CNVR;

namespace {
template <size_t N>
QString FieldToText(const char (&field)[N])
{
    return qKestrel::ConvertToUnicode(field, N, false);
}
}  // namespace

NVRModel::NVRModel(QTreeView* parent) : CHandleListModel<CNVR>(parent)
{
    qKestrel::SetHeaderLabels(this, {tr("Nick Name"), tr("IP"), tr("NVR Serial")});
    std::vector<CHandle<CNVR>> nvrs;
    Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    for (const CHandle<CNVR>& nvr : nvrs)
    {
        AddNVR(nvr);
    }
}

NVRModel::~NVRModel()
{
    UnregisterAll();
}

void NVRModel::Notified(const CHandle<CNVR>& nvr)
{
    int32_t state = 0;
    try
    {
        state = nvr->GetState();
    }
    catch (const Kestrel::CHandleException&)
    {
        return;
    }
    if (state == CNVR::STATE_LOGIN || state == CNVR::STATE_LOGOUT)
    {
        OnGuiThread([this, nvr, state] { OnNVREvent(nvr, state); });
    }
}

bool NVRModel::AddNVR(const CHandle<CNVR>& nvr)
{
    if (RowOfHandle(nvr) >= 0)
    {
        return false;
    }
    QString name;
    QString address;
    QString serial;
    try
    {
        const Kestrel::tagNVRData data = nvr->GetNVRData();
        name = FieldToText(data.Name);
        address = FieldToText(data.Address);
        serial = FieldToText(data.Identifier);
    }
    catch (const Kestrel::CHandleException&)
    {
        // deleted meanwhile: the row stays empty
    }
    AppendHandle(nvr);
    appendRow({qKestrel::NewCell(name), qKestrel::NewAddressCell(address), qKestrel::NewCell(serial)});
    return true;
}

bool NVRModel::RemoveNVR(int row)
{
    if (row < 0 || row >= rowCount())
    {
        return false;
    }
    const CHandle<CNVR> nvr = GetNVR(row);
    UnregisterWith(nvr.GetObservable());
    Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->DelGuard(nvr);
    Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->Delete(nvr);
    EraseHandle(row);
    return removeRows(row, 1);
}

bool NVRModel::ModifyNVR(const CHandle<CNVR>& nvr)
{
    const int row = RowOfHandle(nvr);
    if (row < 0 || row >= rowCount())
    {
        return false;
    }
    try
    {
        const Kestrel::tagNVRData data = nvr->GetNVRData();
        const QString address = FieldToText(data.Address);
        item(row, COLUMN_NAME)->setText(FieldToText(data.Name));
        item(row, COLUMN_ADDRESS)->setText(address);
        item(row, COLUMN_ADDRESS)->setData(qKestrel::AddressSortKey(address), qKestrel::kAddressSortRole);
        item(row, COLUMN_SERIAL)->setText(FieldToText(data.Identifier));
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return true;
}

CHandle<CNVR> NVRModel::GetNVR(const QModelIndex& index) const
{
    return index.isValid() ? GetNVR(index.row()) : CHandle<CNVR>();
}

CHandle<CNVR> NVRModel::GetNVR(int row) const
{
    return HandleAt(row);
}

void NVRModel::OnNVREvent(const CHandle<CNVR>& nvr, int32_t state)
{
    const int row = RowOfHandle(nvr);
    if (row < 0)
    {
        return;
    }
    if (state == CNVR::STATE_LOGIN)
    {
        ModifyNVR(nvr);
    }
    ToggleChange(row);
}

void NVRModel::ToggleChange(int row)
{
    if (QStandardItem* cell = item(row, COLUMN_NAME))
    {
        cell->setData(!cell->data(qKestrel::kChangeToggleRole).toBool(), qKestrel::kChangeToggleRole);
    }
}
