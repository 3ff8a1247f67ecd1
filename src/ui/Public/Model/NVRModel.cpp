#include "NVRModel.h"

#include <QMetaObject>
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

NVRModel::NVRModel(QTreeView* parent) : QStandardItemModel(parent)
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
    for (const CHandle<CNVR>& nvr : Handles())
    {
        UnregisterWith(nvr.GetObservable());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecNVRs.clear();
}

std::vector<CHandle<CNVR>> NVRModel::Handles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecNVRs;
}

int NVRModel::RowOf(const CHandle<CNVR>& nvr) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t row = 0; row < m_vecNVRs.size(); ++row)
    {
        if (m_vecNVRs[row] == nvr)
        {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void NVRModel::Update()
{
    // Only the notifying NVR's state is handed over (another may notify on another thread meanwhile).
    const Kestrel::CObservable* subject = Kestrel::CObservable::NotifyingSubject();
    for (const CHandle<CNVR>& nvr : Handles())
    {
        // An empty handle is passed over: an NVR after it may be the one notifying.
        int32_t state = 0;
        try
        {
            if (nvr.GetObservable() != subject || nvr.IsEmpty())
            {
                continue;
            }
            state = nvr->GetState();
        }
        catch (const Kestrel::CHandleException&)
        {
            continue;
        }
        if (state == CNVR::STATE_LOGIN || state == CNVR::STATE_LOGOUT)
        {
            QMetaObject::invokeMethod(
                this, [this, nvr, state] { OnNVREvent(nvr, state); }, Qt::AutoConnection);
        }
    }
}

bool NVRModel::AddNVR(const CHandle<CNVR>& nvr)
{
    if (RowOf(nvr) >= 0)
    {
        return false;
    }
    RegisterWith(nvr.GetObservable());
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecNVRs.push_back(nvr);
    }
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (row < static_cast<int>(m_vecNVRs.size()))
        {
            m_vecNVRs.erase(m_vecNVRs.begin() + row);
        }
    }
    return removeRows(row, 1);
}

bool NVRModel::ModifyNVR(const CHandle<CNVR>& nvr)
{
    const int row = RowOf(nvr);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_vecNVRs.size()))
    {
        return CHandle<CNVR>();
    }
    return m_vecNVRs[static_cast<size_t>(row)];
}

void NVRModel::OnNVREvent(const CHandle<CNVR>& nvr, int32_t state)
{
    const int row = RowOf(nvr);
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
