#include "DevinfoMoreWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <cstring>
#include <memory>

#include "DeviceAbilityMgr.h"
#include "Singleton.h"
#include "UiEvent.h"

CDevinfoMoreWidget::CDevinfoMoreWidget(QWidget* parent) : QFrame(parent)
{
    InitUi();
    qApp->installEventFilter(this);
    setWindowFlags(Qt::Popup);
}

CDevinfoMoreWidget::~CDevinfoMoreWidget()
{
    StopUpdate();
}

void CDevinfoMoreWidget::InitUi()
{
    setStyleSheet(
        QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                       "border-radius: 1px; background-color: rgb(255, 255, 220); padding: 0px;"));
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QLabel** rows[] = {&m_pRow1, &m_pRow2, &m_pRow3, &m_pRow4};
    for (int i = 0; i < 4; ++i)
    {
        auto* label = new QLabel(this);
        label->setFont(QFont(QStringLiteral("Arial"), 12));
        label->setStyleSheet(
            QStringLiteral("color: rgb(0, 0, 0); border: none; border-image: none; background: transparent"));
        m_pLayout->setWidget(i, QFormLayout::LabelRole, label);
        *rows[i] = label;
    }
}

QLabel* CDevinfoMoreWidget::Row(int index) const
{
    switch (index)
    {
        case 1:
            return m_pRow1;
        case 2:
            return m_pRow2;
        case 3:
            return m_pRow3;
        case 4:
            return m_pRow4;
        default:
            return nullptr;
    }
}

bool CDevinfoMoreWidget::ReadDisks(int32_t loginId, uint64_t* capacity, uint64_t* freeSpace)
{
    *capacity = 0;
    *freeSpace = 0;
    auto disks = std::make_unique<NET_KX_HDCFG>();
    std::memset(disks.get(), 0, sizeof(*disks));
    uint32_t returned = 0;
    if (NET_KX_GetDVRConfig(loginId, NET_KX_GET_HDCFG, -1, disks.get(), sizeof(*disks), &returned) != 0)
    {
        // No more entries than the record holds, nor than the answer carried.
        const uint32_t carried =
            returned > offsetof(NET_KX_HDCFG, struHDInfo)
                ? (returned - uint32_t(offsetof(NET_KX_HDCFG, struHDInfo))) / uint32_t(sizeof(NET_KX_SINGLE_HD))
                : 0;
        const uint32_t count = std::min<uint32_t>({disks->dwHDCount, NET_KX_MAX_DISKNUM_V30, carried});
        for (uint32_t i = 0; i < count; ++i)
        {
            *capacity += disks->struHDInfo[i].dwCapacity;
            *freeSpace += disks->struHDInfo[i].dwFreeSpace;
        }
        return count > 0;
    }
    auto state = std::make_unique<NET_KX_WORKSTATE_V30>();
    std::memset(state.get(), 0, sizeof(*state));
    if (NET_KX_GetDVRWorkState_V30(loginId, state.get()) == 0)
    {
        return false;
    }
    bool any = false;
    for (const NET_KX_DISKSTATE& disk : state->struHardDiskStatic)
    {
        if (disk.dwVolume != 0)
        {
            *capacity += disk.dwVolume;
            *freeSpace += disk.dwFreeSpace;
            any = true;
        }
    }
    return any;
}

bool CDevinfoMoreWidget::UpdateDevInfo(uint group, Kestrel::CHandle<Kestrel::CDevice> device)
{
    m_uGroup = group;
    m_pRow2->hide();
    m_pRow3->hide();
    m_pRow4->hide();
    const QString failed = tr("Get Device information failed.");
    m_strInfo = failed + QStringLiteral("\n");
    int32_t loginId = -1;
    int deviceType = 0;
    try
    {
        if (!device.IsEmpty())
        {
            loginId = device->GetUserID();
            deviceType = device->GetDeviceData().DVRType;
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        loginId = -1;
    }
    if (loginId < 0)
    {
        StopUpdate();  // whatever runs measures another device
        m_pRow1->setText(failed);
        return false;
    }
    if (m_nMeasuredLogin != loginId)
    {
        StopUpdate();  // the running tests measure another device
    }

    uint64_t capacity = 0;
    uint64_t freeSpace = 0;
    ReadDisks(loginId, &capacity, &freeSpace);
    if (capacity != 0)
    {
        const QString total = tr("Total Disk Capacity(GB):") + QString::number(capacity / 1024);
        const QString free = tr("Total Free Space(GB):") + QString::number(freeSpace / 1024);
        m_strInfo = total + QStringLiteral("\n") + free + QStringLiteral("\n");
        m_pRow1->setText(total);
        m_pRow2->setText(free);
        m_pRow2->show();
    }
    else
    {
        m_pRow1->setText(tr("Get Disk Capacity information failed."));
    }

    m_pRow3->clear();
    m_pRow4->clear();
    m_strPrefix1.clear();
    m_strPrefix2.clear();
    if (!Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportNetworkStatus(deviceType))
    {
        return true;
    }

    auto bonding = std::make_unique<NET_KX_NETWORK_BONDING>();
    std::memset(bonding.get(), 0, sizeof(*bonding));
    uint32_t returned = 0;
    if (NET_KX_GetDVRConfig(loginId, NET_KX_GET_NETWORK_BONDING, -1, bonding.get(), sizeof(*bonding), &returned) == 0)
    {
        qDebug("NET_KX_GetDVRConfig (NET_KX_GET_NETWORK_BONDING) failed.");
        std::memset(bonding.get(), 0, sizeof(*bonding));
    }
    auto cards = std::make_unique<NET_KX_NETCFG_MULTI>();
    std::memset(cards.get(), 0, sizeof(*cards));
    if (NET_KX_GetDVRConfig(loginId, NET_KX_GET_NETCFG_MULTI, -1, cards.get(), sizeof(*cards), &returned) == 0)
    {
        qDebug("NET_KX_GetDVRConfig (NET_KX_GET_NETCFG_MULTI) failed.");
        std::memset(cards.get(), 0, sizeof(*cards));
    }

    NET_KX_FLOW_TEST_PARAM first{};
    NET_KX_FLOW_TEST_PARAM second{};
    if (bonding->byEnable != 0)
    {
        first.lCardIndex = NET_KX_FLOW_TEST_BONDING;
        m_strPrefix1 = tr("bonding:");
    }
    else
    {
        first.lCardIndex = 0;
        m_strPrefix1 = tr("LAN1:");
        if (cards->byNetworkCardNum == 2)
        {
            m_strPrefix2 = tr("LAN2:");
            m_pRow4->show();
            second.lCardIndex = 1;
            second.dwInterval = 10;
            if (m_nFlowTest2 == -1)
            {
                m_nFlowTest2 =
                    NET_KX_StartNetworkFlowTest(loginId, &second, &CDevinfoMoreWidget::FlowTestCallback2, this);
                qDebug("CDevinfoMoreWidget::UpdateDevInfo NET_KX_StartNetworkFlowTest 2 !!");
            }
        }
    }
    m_pRow3->show();
    first.dwInterval = 10;
    if (m_nFlowTest1 == -1)
    {
        m_nFlowTest1 = NET_KX_StartNetworkFlowTest(loginId, &first, &CDevinfoMoreWidget::FlowTestCallback, this);
        qDebug("CDevinfoMoreWidget::UpdateDevInfo NET_KX_StartNetworkFlowTest 1 !!");
    }
    if (m_nFlowTest1 != -1 || m_nFlowTest2 != -1)
    {
        m_nMeasuredLogin = loginId;
    }
    return true;
}

void CDevinfoMoreWidget::StopUpdate()
{
    for (int* test : {&m_nFlowTest1, &m_nFlowTest2})
    {
        if (*test != -1)
        {
            if (NET_KX_StopNetworkFlowTest(*test) == 0)
            {
                qDebug() << "failed:" << NET_KX_GetLastError();
            }
            *test = -1;
        }
    }
    m_nMeasuredLogin = -1;
}

void CDevinfoMoreWidget::PostReport(int type, const NET_KX_FLOW_INFO* info, void* user)
{
    if (info == nullptr || user == nullptr)
    {
        return;
    }
    auto* event = new qKestrel::CCustomEvent(type);
    event->SetData(QVariant(QString::number(info->dwSendFlowSize)), kSendKey);
    event->SetData(QVariant(QString::number(info->dwRecvFlowSize)), kReceiveKey);
    QCoreApplication::postEvent(static_cast<CDevinfoMoreWidget*>(user), event);
}

void CDevinfoMoreWidget::FlowTestCallback(int32_t /*handle*/, NET_KX_FLOW_INFO* info, void* user)
{
    PostReport(kFlowEvent1, info, user);
    qDebug("CDevinfoMoreWidget::FlowTestCallback");
}

void CDevinfoMoreWidget::FlowTestCallback2(int32_t /*handle*/, NET_KX_FLOW_INFO* info, void* user)
{
    PostReport(kFlowEvent2, info, user);
    qDebug("CDevinfoMoreWidget::FlowTestCallback2");
}

void CDevinfoMoreWidget::customEvent(QEvent* event)
{
    const int type = int(event->type());
    if (type != kFlowEvent1 && type != kFlowEvent2)
    {
        QFrame::customEvent(event);
        return;
    }
    const auto* report = static_cast<qKestrel::CCustomEvent*>(event);
    auto rates = [&](const QString& prefix) {
        return prefix + QStringLiteral("\n") + tr("Send:%1kbps").arg(report->GetData(kSendKey).toString()) +
               QStringLiteral("\n") + tr("Rev:%1kbps").arg(report->GetData(kReceiveKey).toString());
    };
    QString text;
    if (m_nFlowTest1 != -1 && type == kFlowEvent1)
    {
        text = rates(m_strPrefix1);
        m_pRow3->setText(text);
    }
    else if (m_nFlowTest2 != -1 && type == kFlowEvent2)
    {
        text = rates(m_strPrefix2);
        m_pRow4->setText(text);
    }
    emit SignalUpdateExinfoBtnTips(m_uGroup, m_strInfo + QStringLiteral("\n") + text);
}

bool CDevinfoMoreWidget::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type())
    {
        case QEvent::Leave:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            StopUpdate();
            break;
        default:
            break;
    }
    return QFrame::eventFilter(object, event);
}
