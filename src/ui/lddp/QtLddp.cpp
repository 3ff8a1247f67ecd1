#include "QtLddp.h"

#include <QPushButton>

#include <QLabel>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaType>
#include <QProgressBar>
#include <QShortcut>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "ActiveDeviceDialog.h"
#include "ActiveDeviceThread.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DeviceModel.h"
#include "KXLddp.h"
#include "LddpComebackDlg.h"
#include "LddpEvent.h"
#include "LddpRules.h"
#include "LddpSetupSettings.h"
#include "LogService.h"
#include "ModelManager.h"
#include "NVRModel.h"
#include "PasswordLevel.h"
#include "TableView.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "Validator.h"
#include "WarningDlg.h"

namespace {
QString Text(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}

void CopyText(char* to, size_t size, const QByteArray& from)
{
    memset(to, 0, size);
    memcpy(to, from.constData(), std::min(size - 1, static_cast<size_t>(from.size())));
}

std::atomic<int> g_netChanges{0};

void TipAt(QWidget* field, const QString& text)
{
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}
}  // namespace

struct QtLddp::CNetChangeLink
{
    std::mutex mutex;
    QtLddp* dialog = nullptr;  // null once the dialog went
};

QtLddp::QtLddp(Filter filter, QWidget* parent) : CBaseDialog(parent, false, false, false, false, true), m_filter(filter)
{
    m_form.setupUi(GetSetUpUiWidget());
    setFixedSize(780, 520);
    SetShowCloseBtn(true);
    KestrelLddp::ApplySetupSettings();

    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    m_pDeviceModel = models->GetModel(CModelManager::MODEL_DEVICE);
    m_pNvrModel = models->GetModel(CModelManager::MODEL_NVR);

    m_form.lineEditPort->setMaxLength(5);
    m_form.lineEditPort->setValidator(new CIntValidator(0, 65535, m_form.lineEditPort));
    m_form.lineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    m_form.lineEditIPAddr->setValidator(new CRegExpValidator(39, m_form.lineEditIPAddr));
    m_form.lineEditIPMask->setValidator(new CRegExpValidator(39, m_form.lineEditIPMask));
    m_form.lineEditPort_Password->setMaxLength(16);

    CTableView* table = m_form.tableWidgetDevice;
    table->header()->setSortIndicatorShown(true);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    table->header()->setSectionsClickable(true);
    m_pModel = new QtLddpItemModel(filter == FILTER_DEVICE, table);
    table->setModel(m_pModel);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Return reaches Select Device also where the window's shortcut does not (the hidden confirm button).
    disconnect(GetConfirmBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetConfirmBtn(), &QPushButton::clicked, this, &QtLddp::OnSelectDev);
    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnSelectDev(); });
    auto* returnKey = new QShortcut(QKeySequence(tr("return")), this);
    returnKey->setContext(Qt::WindowShortcut);
    connect(returnKey, &QShortcut::activated, this, &QtLddp::OnSelectDev);
    connect(table->header(), &QHeaderView::sectionClicked, this, &QtLddp::SortTable);
    connect(m_form.pushButtonModifyNetwork, &QPushButton::clicked, this, &QtLddp::OnModifyNetPara);
    connect(m_form.pushButtonModifyPassword, &QPushButton::clicked, this, &QtLddp::OnDefaultPassword);
    connect(m_form.pushButtonManualUpdate, &QPushButton::clicked, this, &QtLddp::OnManualUpdate);
    connect(m_form.pushButtonCancel, &QPushButton::clicked, this, &QtLddp::OnCancel);
    connect(m_form.pushButtonSelectDev, &QPushButton::clicked, this, &QtLddp::OnSelectDev);
    connect(m_form.m_pBtnActive2, &QPushButton::clicked, this, &QtLddp::OnActiveLddpBtnClicked);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &QtLddp::OnSlotDataChangedOnline);
    connect(this, &QtLddp::SignalActiveDeviceFinish, this, &QtLddp::OnSignalActiveDeviceFinish);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &QtLddp::OnSlotSelectChangedOnline);
    connect(this, &QtLddp::CancleBtn_Clicked, this, &QDialog::reject);
    connect(this, &QtLddp::SelectDevBtn_Clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &QtLddp::OnStopLddp);

    m_pNetChangeBusy = new QProgressBar(this);
    m_pNetChangeBusy->setObjectName(QStringLiteral("progressBarNetChange"));
    m_pNetChangeBusy->setRange(0, 0);  // busy: the device tells nothing until it answers
    m_pNetChangeBusy->setTextVisible(false);
    m_pNetChangeBusy->setMaximumHeight(12);
    m_pNetChangeBusy->hide();
    m_form.gridLayout->addWidget(m_pNetChangeBusy, 12, 1, 1, 2);

    initialUI();
    if (startLddpService())
    {
        LDDP_SendInquiry();
        m_selectDevList.clear();
        EnableRightInfo(false);
    }
}

QtLddp::~QtLddp()
{
    // A dialog destroyed without finishing must not stay the callback's receiver.
    OnStopLddp();
    if (m_pNetChange)
    {
        std::lock_guard<std::mutex> lock(m_pNetChange->mutex);
        m_pNetChange->dialog = nullptr;
    }
}

bool QtLddp::startLddpService()
{
    m_bRunning = LDDP_Start_V30(LddpDataCallBack, 1, static_cast<QObject*>(this)) == 1;
    return m_bRunning;
}

void QtLddp::initialUI()
{
    static const int kWidths[QtLddpItemModel::COLUMN_COUNT] = {50, 80, 104, 80, 100, 60, 230, 130};
    // The widths are the least; a column is as wide as its header text at the current font.
    for (int column = 0; column < QtLddpItemModel::COLUMN_COUNT; ++column)
    {
        m_form.tableWidgetDevice->setColumnWidth(column, kWidths[column]);
    }
    qKestrel::WidenColumnsToHeaders(m_form.tableWidgetDevice);
    // The table scrolls sideways: a header at its edge says itself whole in its tool tip.
    qKestrel::TipHeaders(m_form.tableWidgetDevice);
    // The address column holds any IPv4 address whole.
    const int address =
        m_form.tableWidgetDevice->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 12;
    if (m_form.tableWidgetDevice->columnWidth(QtLddpItemModel::COLUMN_IP) < address)
    {
        m_form.tableWidgetDevice->setColumnWidth(QtLddpItemModel::COLUMN_IP, address);
    }
    // Labels and buttons of a fixed design width take the room their text needs at the current font.
    qKestrel::WidenToText(this);
    m_form.tableWidgetDevice->setColumnHidden(QtLddpItemModel::COLUMN_SAFE_STATUS, m_filter != FILTER_DEVICE);
}

void QtLddp::HideActive()
{
    m_form.m_pBtnActive2->hide();
}

void QtLddp::OnStopLddp()
{
    if (m_bRunning)
    {
        m_bRunning = false;
        LDDP_Stop();
    }
}

void QtLddp::OnCancel()
{
    emit CancleBtn_Clicked();
}

void QtLddp::OnManualUpdate()
{
    LDDP_SendInquiry();
}

bool QtLddp::NeedFilter(unsigned int type) const
{
    return KestrelLddp::NeedFilter(m_filter, type);
}

void QtLddp::Tell(const QString& text)
{
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, this);
    }
}

void QtLddp::customEvent(QEvent* event)
{
    if (event->type() != CLddpEvent::kType)
    {
        return;
    }
    const auto* lddp = static_cast<CLddpEvent*>(event);
    UiLDDP_DEVICE_INFO info;
    memset(&info, 0, sizeof(info));
    info = lddp->m_info;
    switch (lddp->m_kind)
    {
        case 1:
        case 4:
            if (!NeedFilter(static_cast<unsigned int>(info.iDeviceType)))
            {
                UiLDDP_DEVICE_INFO listed;
                if (GetLddpDeviceInfo(listed, Text(info.szSerialNumber, sizeof(info.szSerialNumber))))
                {
                    // Listed already: a repeated arrival refreshes the row instead of adding one.
                    OnDeviceUpdate(info);
                }
                else
                {
                    m_strDeviList.append(info);
                    OnDeviceOnline(info);
                }
            }
            break;
        case 2:
            if (!NeedFilter(static_cast<unsigned int>(info.iDeviceType)))
            {
                OnDeviceUpdate(info);
            }
            break;
        case 3:
            OnDeviceOffline(qKestrel::ConvertToUnicode(info.szSerialNumber, sizeof(info.szSerialNumber), false));
            break;
        default:
            break;
    }
}

void QtLddp::OnDeviceOnline(const UiLDDP_DEVICE_INFO& info)
{
    const int row = m_pModel->rowCount();
    QList<QStandardItem*> items;
    for (int column = 0; column < QtLddpItemModel::COLUMN_COUNT; ++column)
    {
        items << new QStandardItem();
    }
    m_pModel->appendRow(items);
    UpdateDeviceTable(row, info.szSerialNumber, info.szIpv4Address, info.szDeviceTypeName, info.iPort, info.szStartTime,
                      info.byInactive != 0 ? 1 : 0);
}

void QtLddp::UpdateDeviceTable(int row, const char* serial, const char* ip, const char* typeName, int port,
                               const char* startTime, int inactive)
{
    if (!ip || row < 0 || row >= m_pModel->rowCount())
    {
        return;
    }
    QStandardItem* id = m_pModel->item(row, QtLddpItemModel::COLUMN_ID);
    if (id->text().isEmpty())
    {
        id->setText(QString::asprintf("%03d", row + 1));
    }
    if (typeName)
    {
        m_pModel->item(row, QtLddpItemModel::COLUMN_TYPE)->setText(QString::fromLatin1(typeName));
    }
    QStandardItem* ipItem = m_pModel->item(row, QtLddpItemModel::COLUMN_IP);
    if (ipItem && !ipItem->text().isEmpty())
    {
        ipItem->setText(QString::fromLatin1(ip));
    }
    else
    {
        m_pModel->setItem(row, QtLddpItemModel::COLUMN_IP, new CIpStandardItem(QString::fromLatin1(ip)));
    }
    m_pModel->item(row, QtLddpItemModel::COLUMN_PORT)->setText(QString::number(port));
    if (serial)
    {
        m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->setText(QString::fromLatin1(serial));
        const bool added = DeviceIsAdded(serial, ip, port);
        const QModelIndex index = m_pModel->index(row, QtLddpItemModel::COLUMN_ADDED);
        m_pModel->setData(index, added ? tr("Yes") : tr("No"));
        m_pModel->setData(index, added, QtLddpItemModel::kAddedRole);
    }
    if (startTime)
    {
        m_pModel->item(row, QtLddpItemModel::COLUMN_START_TIME)->setText(QString::fromLatin1(startTime));
    }
    if (m_filter == FILTER_DEVICE && inactive >= 0)
    {
        m_pModel->item(row, QtLddpItemModel::COLUMN_SAFE_STATUS)->setText(inactive ? tr("Inactive") : tr("Active"));
        m_pModel->setData(m_pModel->index(row, QtLddpItemModel::COLUMN_ID), inactive == 0,
                          QtLddpItemModel::kActiveRole);
    }
    // Columns of a given width may cut a cell: its tool tip holds the whole text.
    for (int column = 0; column < QtLddpItemModel::COLUMN_COUNT; ++column)
    {
        QStandardItem* cell = m_pModel->item(row, column);
        cell->setEditable(false);
        cell->setToolTip(cell->text());
    }
}

bool QtLddp::DeviceIsAdded(const char* serial, const char* ip, int port) const
{
    auto deviceAdded = [&] {
        auto* devices = dynamic_cast<DeviceModel*>(m_pDeviceModel);
        for (int i = 0, n = devices ? devices->rowCount() : 0; i < n; ++i)
        {
            auto pin = devices->GetDevice(i).Pin();
            if (pin)
            {
                const Kestrel::tagDeviceData data = pin->GetDeviceData();
                if (strcmp(data.Address, ip) == 0 && data.Port == port)
                {
                    return true;
                }
            }
        }
        return false;
    };
    auto nvrAdded = [&] {
        auto* nvrs = dynamic_cast<NVRModel*>(m_pNvrModel);
        for (int i = 0, n = nvrs ? nvrs->rowCount() : 0; i < n; ++i)
        {
            auto pin = nvrs->GetNVR(i).Pin();
            if (pin && strcmp(pin->GetNVRData().Identifier, serial) == 0)
            {
                return true;
            }
        }
        return false;
    };
    switch (m_filter)
    {
        case FILTER_DEVICE:
            return deviceAdded();
        case FILTER_NVR:
            return nvrAdded();
        case FILTER_ALL:
            return deviceAdded() || nvrAdded();
        default:
            return false;
    }
}

void QtLddp::OnDeviceUpdate(const UiLDDP_DEVICE_INFO& info)
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[QtLddp]device update, port %d", info.iPort);
    const QString serial = Text(info.szSerialNumber, sizeof(info.szSerialNumber));
    for (UiLDDP_DEVICE_INFO& stored : m_strDeviList)
    {
        if (Text(stored.szSerialNumber, sizeof(stored.szSerialNumber)) == serial)
        {
            memcpy(stored.szIpv4Address, info.szIpv4Address, sizeof(stored.szIpv4Address));
            memcpy(stored.szIpv4SubnetMask, info.szIpv4SubnetMask, sizeof(stored.szIpv4SubnetMask));
            memcpy(stored.szStartTime, info.szStartTime, sizeof(stored.szStartTime));
            stored.iPort = info.iPort;
            break;
        }
    }
    const int row = RowOfSerial(serial);
    if (row < 0)
    {
        return;
    }
    UpdateDeviceTable(row, info.szSerialNumber, info.szIpv4Address, info.szDeviceTypeName, info.iPort, info.szStartTime,
                      info.byInactive != 0 ? 1 : 0);
    const QList<int> rows = SelectedRows();
    if (m_form.tableWidgetDevice->currentIndex().row() == row && rows.size() == 1)
    {
        DeviceTableClicked(row);
    }
}

void QtLddp::OnDeviceOffline(const QString& serial)
{
    const QList<int> rows = SelectedRows();
    const QString shown =
        rows.size() == 1 ? m_pModel->item(rows[0], QtLddpItemModel::COLUMN_SERIAL)->text() : QString();
    const std::string bytes = qKestrel::ConvertFromUnicodeQString(serial, true);
    for (int i = 0; i < m_strDeviList.size(); ++i)
    {
        const UiLDDP_DEVICE_INFO& stored = m_strDeviList[i];
        if (strncmp(stored.szSerialNumber, bytes.c_str(), sizeof(stored.szSerialNumber)) == 0 &&
            bytes.size() < sizeof(stored.szSerialNumber))
        {
            m_strDeviList.removeAt(i);
            break;
        }
    }
    if (!shown.isEmpty() && shown == serial)
    {
        EnableRightInfo(false);
    }
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row)
    {
        if (m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->text() == serial)
        {
            m_pModel->removeRow(row);
        }
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        m_pModel->item(row, QtLddpItemModel::COLUMN_ID)->setText(QString::asprintf("%03d", row + 1));
    }
}

bool QtLddp::GetLddpDeviceInfo(UiLDDP_DEVICE_INFO& info, const QString& serial) const
{
    for (const UiLDDP_DEVICE_INFO& stored : m_strDeviList)
    {
        if (Text(stored.szSerialNumber, sizeof(stored.szSerialNumber)) == serial)
        {
            info = stored;
            return true;
        }
    }
    return false;
}

int QtLddp::RowOfSerial(const QString& serial) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        if (m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->text() == serial)
        {
            return row;
        }
    }
    return -1;
}

bool QtLddp::IsRowActive(int row) const
{
    return m_pModel->data(m_pModel->index(row, QtLddpItemModel::COLUMN_ID), QtLddpItemModel::kActiveRole).toBool();
}

QList<int> QtLddp::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_form.tableWidgetDevice->selectionModel()->selectedRows())
    {
        rows << index.row();
    }
    return rows;
}

void QtLddp::SortTable(int column)
{
    QHeaderView* header = m_form.tableWidgetDevice->header();
    header->setSortIndicatorShown(true);
    m_pModel->sort(column, header->sortIndicatorOrder());
}

void QtLddp::OnSlotSelectChangedOnline(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Also a change that only deselects: the rows left decide what the panel shows.
    if (!selected.isEmpty() || !deselected.isEmpty())
    {
        OnDeviceTableClicked(selected.isEmpty() ? QModelIndex() : selected.indexes().first());
    }
}

void QtLddp::OnDeviceTableClicked(const QModelIndex&)
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        EnableRightInfo(false);
    }
    else if (rows.size() >= 2)
    {
        EnableRightInfo(false);
        UpdateActiveBtnLddp();
    }
    else
    {
        DeviceTableClicked(rows[0]);
        EnableRightInfo(true);
        if (m_filter == FILTER_DEVICE)
        {
            UpdateActiveBtnLddp();
        }
    }
}

void QtLddp::OnSlotDataChangedOnline(const QModelIndex&, const QModelIndex&)
{
    UpdateActiveBtnLddp();
}

void QtLddp::UpdateActiveBtnLddp()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        m_form.m_pBtnActive2->setEnabled(false);
        return;
    }
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        if (IsRowActive(rows[i]))
        {
            m_form.m_pBtnActive2->setEnabled(false);
            return;
        }
    }
    m_form.m_pBtnActive2->setEnabled(true);
    // Only rows that show their activation state can tell an inactive selection.
    if (m_filter == FILTER_DEVICE)
    {
        m_form.pushButtonModifyNetwork->setEnabled(false);
        m_form.pushButtonModifyPassword->setEnabled(false);
    }
}

void QtLddp::DeviceTableClicked(int row)
{
    if (row < 0 || row >= m_strDeviList.size())
    {
        return;
    }
    UiLDDP_DEVICE_INFO record = m_strDeviList[row];
    GetLddpDeviceInfo(record, m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->text());
    ModifyEnable();
    if (record.iDeviceType >= 0x9D00 && record.iDeviceType <= 0x9FFF)
    {
        ModifyDisable();
    }
    m_form.lineEditSerial->setText(Text(record.szSerialNumber, sizeof(record.szSerialNumber)));
    m_form.lineEditSerial->setCursorPosition(0);
    m_form.lineEditMacAddr->setText(Text(record.szMacAddress, sizeof(record.szMacAddress)));
    m_form.lineEditSoftVersion->setText(Text(record.szSoftwareVersion, sizeof(record.szSoftwareVersion)));
    m_form.lineEditIPAddr->setText(Text(record.szIpv4Address, sizeof(record.szIpv4Address)));
    m_form.lineEditIPMask->setText(Text(record.szIpv4SubnetMask, sizeof(record.szIpv4SubnetMask)));
    m_form.lineEditPort->setText(QString::number(record.iPort));
}

void QtLddp::ModifyEnable()
{
    for (QWidget* w : {static_cast<QWidget*>(m_form.lineEditIPAddr), static_cast<QWidget*>(m_form.lineEditIPMask),
                       static_cast<QWidget*>(m_form.lineEditPort), static_cast<QWidget*>(m_form.lineEditPort_Password),
                       static_cast<QWidget*>(m_form.pushButtonModifyNetwork),
                       static_cast<QWidget*>(m_form.pushButtonModifyPassword)})
    {
        w->setEnabled(true);
    }
}

void QtLddp::ModifyDisable()
{
    for (QWidget* w : {static_cast<QWidget*>(m_form.lineEditIPAddr), static_cast<QWidget*>(m_form.lineEditIPMask),
                       static_cast<QWidget*>(m_form.lineEditPort), static_cast<QWidget*>(m_form.lineEditPort_Password),
                       static_cast<QWidget*>(m_form.pushButtonModifyNetwork),
                       static_cast<QWidget*>(m_form.pushButtonModifyPassword)})
    {
        w->setEnabled(false);
    }
}

void QtLddp::EnableRightInfo(bool enable)
{
    QLineEdit* fields[] = {m_form.lineEditSerial, m_form.lineEditIPAddr, m_form.lineEditIPMask, m_form.lineEditPort,
                           m_form.lineEditPort_Password};
    if (!enable)
    {
        m_form.lineEditMacAddr->clear();
        m_form.lineEditSoftVersion->clear();
    }
    for (QLineEdit* field : fields)
    {
        if (!enable)
        {
            field->clear();
        }
        field->setEnabled(enable);
    }
    m_form.pushButtonModifyNetwork->setEnabled(enable);
    m_form.pushButtonModifyPassword->setEnabled(enable);
    if (!enable)
    {
        m_form.m_pBtnActive2->setEnabled(false);
    }
}

void QtLddp::OnModifyNetPara()
{
    if (!m_form.tableWidgetDevice->currentIndex().isValid())
    {
        Tell(tr("Please select a device."));
        return;
    }
    const QString ip = m_form.lineEditIPAddr->text().trimmed();
    const QString mask = m_form.lineEditIPMask->text().trimmed();
    const QString password = m_form.lineEditPort_Password->text().trimmed();
    switch (KestrelLddp::CheckNetInput(ip, mask, m_form.lineEditPort->text(), password))
    {
        case KestrelLddp::NetInputError::IpEmpty:
            TipAt(m_form.lineEditIPAddr, tr("IP address cannot be empty."));
            return;
        case KestrelLddp::NetInputError::IpInvalid:
            TipAt(m_form.lineEditIPAddr, tr("IP Address not correct."));
            return;
        case KestrelLddp::NetInputError::MaskEmpty:
            TipAt(m_form.lineEditIPMask, tr("Subnet mask cannot be empty."));
            return;
        case KestrelLddp::NetInputError::MaskInvalid:
            TipAt(m_form.lineEditIPMask, tr("Subnet Mask not correct."));
            return;
        case KestrelLddp::NetInputError::PortRange:
            TipAt(m_form.lineEditPort, tr("Device port ranges from 2000 to 65535."));
            return;
        case KestrelLddp::NetInputError::Password:
            TipAt(m_form.lineEditPort_Password, KestrelLddp::AsciiRuleText());
            return;
        case KestrelLddp::NetInputError::None:
            break;
    }
    if (m_pNetChange)
    {
        return;  // one change at a time: its busy bar shows
    }
    const int port = KestrelLddp::PortValue(m_form.lineEditPort->text());
    UiLDDP_DEVICE_INFO record;
    const bool known = GetLddpDeviceInfo(record, m_form.lineEditSerial->text());
    const tagLDDP_NET_PARAM request = KestrelLddp::BuildNetParam(
        qKestrel::ConvertFromUnicodeByteArray(ip, true), qKestrel::ConvertFromUnicodeByteArray(mask, true),
        static_cast<uint16_t>(port), known ? &record : nullptr);
    QByteArray mac = m_form.lineEditMacAddr->text().trimmed().toLatin1();
    QByteArray secret = password.toLatin1();
    // The row may move or go while the request runs: the answer finds it again by serial number.
    const QString serial = m_form.lineEditSerial->text();
    auto link = std::make_shared<CNetChangeLink>();
    link->dialog = this;
    ++g_netChanges;
    try
    {
        std::thread([link, mac = std::move(mac), secret = std::move(secret), request, serial, ip, mask,
                     port]() mutable {
            const bool ok = LDDP_ModifyDeviceNetParam(mac.constData(), secret.constData(), &request) == 1;
            const uint32_t error = ok ? LDDP_NOERROR : LDDP_GetLastError();  // this thread's
            secret.fill('\0');
            {
                std::lock_guard<std::mutex> lock(link->mutex);
                if (QtLddp* dialog = link->dialog)
                {
                    QMetaObject::invokeMethod(
                        dialog,
                        [dialog, serial, ip, mask, port, ok, error] {
                            dialog->OnNetChangeAnswered(serial, ip, mask, port, ok, error);
                        },
                        Qt::QueuedConnection);
                }
            }
            --g_netChanges;
        }).detach();
    }
    catch (const std::system_error&)
    {
        --g_netChanges;
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[QtLddp]no thread for the network change");
        OnNetChangeAnswered(serial, ip, mask, port, false, LDDP_NOERROR);
        return;
    }
    m_pNetChange = std::move(link);
    m_pNetChangeBusy->show();
}

int QtLddp::NetChangesRunning()
{
    return g_netChanges.load();
}

void QtLddp::OnNetChangeAnswered(const QString& serial, const QString& ip, const QString& mask, int port, bool ok,
                                 uint32_t error)
{
    m_pNetChange.reset();
    m_pNetChangeBusy->hide();
    if (!ok)
    {
        if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
        {
            facade->ShowInfoAtRightBottomANDAddEvent(
                tr("Modify network parameter failed!") + QStringLiteral("%1").arg(error), this);
        }
        return;
    }
    const int row = RowOfSerial(serial);
    const QByteArray ipBytes = ip.toLatin1();
    if (row >= 0)
    {
        UpdateDeviceTable(row, nullptr, ipBytes.constData(), nullptr, port, nullptr, IsRowActive(row) ? 0 : 1);
    }
    for (UiLDDP_DEVICE_INFO& stored : m_strDeviList)
    {
        if (Text(stored.szSerialNumber, sizeof(stored.szSerialNumber)) == serial)
        {
            KestrelLddp::ApplyNetChange(ipBytes, mask.toLatin1(), port, &stored);
            break;
        }
    }
    Tell(tr("Modify network parameter succeed."));
}

void QtLddp::OnDefaultPassword()
{
    UiLDDP_DEVICE_INFO record;
    if (!m_form.tableWidgetDevice->currentIndex().isValid() ||
        !GetLddpDeviceInfo(record, m_form.lineEditSerial->text()))
    {
        Tell(tr("Please select a device."));
        return;
    }
    // A copy: discovery events handled while the reset runs may change the list.
    CLddpComebackDlg dialog(this, &record);
    dialog.exec();
}

void QtLddp::OnActiveLddpBtnClicked()
{
    QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        return;
    }
    Kestrel::tagDeviceData entered;
    CActiveDeviceDialog dialog(this, &entered);
    dialog.SetTitle(tr("Activate"));
    dialog.SetConfirmBtnText(tr("OK"));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    m_activeDevList.clear();
    m_activeSerialList.clear();
    rows = SelectedRows();
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        const int row = rows[i];
        if (IsRowActive(row))
        {
            continue;
        }
        Kestrel::tagDeviceData record;
        const QString serial = m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->text();
        CopyText(record.Address, sizeof(record.Address),
                 QByteArray::fromStdString(qKestrel::ConvertFromUnicodeQString(
                     m_pModel->item(row, QtLddpItemModel::COLUMN_IP)->text(), false)));
        CopyText(record.Identifier, sizeof(record.Identifier),
                 QByteArray::fromStdString(qKestrel::ConvertFromUnicodeQString(serial, false)));
        record.Port = static_cast<uint16_t>(m_pModel->item(row, QtLddpItemModel::COLUMN_PORT)->text().toInt());
        memcpy(record.UserPwd, entered.UserPwd, sizeof(record.UserPwd));
        m_activeDevList.append(record);
        m_activeSerialList.append(serial);
    }
    ActiveDevices();
}

void QtLddp::ActiveDevices()
{
    auto worker = std::make_unique<CActiveDeviceThread>(m_activeDevList, 1);
    qRegisterMetaType<QList<uint>>("QList<unsigned int>");
    connect(worker.get(), &CActiveDeviceThread::SignalActiveEnd, this, &QtLddp::OnActiveDeviceFinishThread);
    ChaseDialog chase(this, QStringLiteral(":/images/Loading.gif"), tr("Activating..."), true);
    connect(&chase, &ChaseDialog::SignalCancel, worker.get(), &CActiveDeviceThread::OnStopThread);
    connect(worker.get(), &CActiveDeviceThread::SignalOver, &chase, &ChaseDialog::SetStopChase);
    m_bApplyActivation = true;
    worker->start();
    if (chase.exec() == 0)
    {
        m_bApplyActivation = false;
        disconnect(worker.get(), &CActiveDeviceThread::SignalActiveEnd, this, &QtLddp::OnActiveDeviceFinishThread);
    }
    worker.reset();
}

void QtLddp::OnActiveDeviceFinishThread(const QList<uint>& succeeded, const QList<uint>& failed,
                                        const QList<uint>& errors)
{
    if (!m_bApplyActivation)
    {
        return;
    }
    const int jobs = static_cast<int>(std::min(m_activeDevList.size(), m_activeSerialList.size()));
    for (uint k : succeeded)
    {
        if (static_cast<int>(k) >= jobs)
        {
            continue;
        }
        const Kestrel::tagDeviceData& record = m_activeDevList[static_cast<int>(k)];
        emit SignalActiveDeviceFinish(qKestrel::ConvertToUnicode(record.Address, sizeof(record.Address), false), false,
                                      0);
        const int row = RowOfSerial(m_activeSerialList[static_cast<int>(k)]);
        if (row >= 0)
        {
            m_pModel->item(row, QtLddpItemModel::COLUMN_SAFE_STATUS)->setText(tr("Active"));
            m_pModel->setData(m_pModel->index(row, QtLddpItemModel::COLUMN_ID), true, QtLddpItemModel::kActiveRole);
        }
    }
    for (int j = 0; j < failed.size(); ++j)
    {
        const uint k = failed[j];
        if (static_cast<int>(k) >= jobs)
        {
            continue;
        }
        const Kestrel::tagDeviceData& record = m_activeDevList[static_cast<int>(k)];
        emit SignalActiveDeviceFinish(qKestrel::ConvertToUnicode(record.Address, sizeof(record.Address), false), true,
                                      j < errors.size() ? static_cast<int>(errors[j]) : 0);
    }
}

void QtLddp::OnSignalActiveDeviceFinish(const QString& address, bool failed, int error)
{
    if (failed)
    {
        Tell(address + tr("Operate failed!") + QStringLiteral("(%1)").arg(error));
    }
    else
    {
        Tell(address + tr("The device is activated."));
    }
}

void QtLddp::OnSelectDev()
{
    QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        Tell(tr("Please select a device."));
        return;
    }
    std::sort(rows.begin(), rows.end());
    m_selectDevList.clear();
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        const int row = rows[i];
        UiLDDP_DEVICE_INFO record;
        if (GetLddpDeviceInfo(record, m_pModel->item(row, QtLddpItemModel::COLUMN_SERIAL)->text()) &&
            !m_pModel->data(m_pModel->index(row, QtLddpItemModel::COLUMN_ADDED), QtLddpItemModel::kAddedRole).toBool())
        {
            m_selectDevList.append(record);
        }
    }
    if (m_selectDevList.isEmpty())
    {
        Tell(rows.size() == 1 ? tr("This device already exist.") : tr("These devices already exist."));
        return;
    }
    const QString question = rows.size() == 1 ? tr("Are you sure you want to add this device?")
                                              : tr("Are you sure you want to add these devices?");
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) == 1)
    {
        emit SelectDevBtn_Clicked();
    }
}
