#include "LddpDialogFixture.h"

#include <QApplication>
#include <QHostAddress>
#include <QTest>

#include <cstring>

#include "DialogTestSupport.h"
#include "EventList.h"
#include "KXLddp.h"
#include "KXNetSDK.h"
#include "LddpComebackDlg.h"
#include "LddpEvent.h"
#include "LddpSettings.h"
#include "ModelManager.h"
#include "TableView.h"
#include "ToolTip.h"
#include "WarningDlg.h"

namespace LddpTest {
KestrelUiTest::CCoreOptions CLddpDialogTest::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.configure = [this](devsim::SimConfig& config) {
        config.discoveryEnabled = Live();
        config.discoveryPort = 0;
        AddDevices(config);
    };
    return options;
}

void CLddpDialogTest::SetUp()
{
    BusinessTest::CBusinessTest::SetUp();
    kxlddp::LddpSettings settings;
    if (Live())
    {
        settings.targets = {kxlddp::LddpTarget{"127.0.0.1", m_core.Sim().DiscoveryPort()}};
    }
    else
    {
        m_quiet = std::make_unique<QUdpSocket>();
        ASSERT_TRUE(m_quiet->bind(QHostAddress::LocalHost, 0));
        settings.targets = {kxlddp::LddpTarget{"127.0.0.1", m_quiet->localPort()}};
    }
    settings.inquiryPeriodMs = InquiryPeriodMs();
    settings.requestTimeoutMs = 30000;
    kxlddp::SetLddpSettings(settings);
    CModelManager* registry = Kestrel::CSingleton<CModelManager>::Instance();
    if (registry->GetModel(CModelManager::MODEL_DEVICE) == nullptr)
    {
        registry->Init();
    }
    // The registry points the event list at its own model; the test records the entries instead.
    qKestrel::SetEventListLookup([this] { return &m_events; });
}

void CLddpDialogTest::TearDown()
{
    CWarningDlg::SetAnswerProvider(nullptr);
    CLddpComebackDlg::SetFileDialogFunction(nullptr);
    delete CToolLabel::instance;
    LDDP_Stop();
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());
    m_quiet.reset();
    Kestrel::CSingleton<CModelManager>::Instance()->Clear();
    BusinessTest::CBusinessTest::TearDown();
}

std::unique_ptr<QtLddp> CLddpDialogTest::Open(QtLddp::Filter filter)
{
    auto dialog = std::make_unique<QtLddp>(filter, nullptr);
    dialog->SetTitle(QStringLiteral("Online Device"));
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
}

bool CLddpDialogTest::WaitRows(QtLddp& dialog, int rows, int timeoutMs)
{
    return DialogTest::WaitFor([&] { return dialog.Model()->rowCount() == rows; },
                               std::chrono::milliseconds(timeoutMs));
}

int CLddpDialogTest::RowOf(QtLddp& dialog, const std::string& device)
{
    return RowOfSerial(dialog, QString::fromStdString(Serial(device)));
}

int CLddpDialogTest::RowOfSerial(QtLddp& dialog, const QString& serial)
{
    for (int row = 0; row < dialog.Model()->rowCount(); ++row)
    {
        if (Cell(dialog, row, QtLddpItemModel::COLUMN_SERIAL) == serial)
        {
            return row;
        }
    }
    return -1;
}

QString CLddpDialogTest::Cell(QtLddp& dialog, int row, int column)
{
    const QStandardItem* item = dialog.Model()->item(row, column);
    return item ? item->text() : QString();
}

bool CLddpDialogTest::Active(QtLddp& dialog, int row)
{
    return dialog.Model()->index(row, 0).data(QtLddpItemModel::kActiveRole).toBool();
}

void CLddpDialogTest::ClickRows(QtLddp& dialog, const QList<int>& rows)
{
    auto* table = dialog.findChild<CTableView*>(QStringLiteral("tableWidgetDevice"));
    for (int i = 0; i < rows.size(); ++i)
    {
        const QRect rect = table->visualRect(dialog.Model()->index(rows[i], QtLddpItemModel::COLUMN_TYPE));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rect.center());
    }
}

void CLddpDialogTest::Post(QtLddp& dialog, int kind, const UiLDDP_DEVICE_INFO& info)
{
    QCoreApplication::postEvent(&dialog, new CLddpEvent(kind, info));
    QCoreApplication::sendPostedEvents(&dialog, CLddpEvent::kType);
}

UiLDDP_DEVICE_INFO CLddpDialogTest::Record(const char* serial, const char* ip, int port, int type, bool inactive)
{
    UiLDDP_DEVICE_INFO info;
    memset(&info, 0, sizeof(info));
    strncpy(info.szSerialNumber, serial, sizeof(info.szSerialNumber) - 1);
    strncpy(info.szIpv4Address, ip, sizeof(info.szIpv4Address) - 1);
    strncpy(info.szIpv4SubnetMask, "255.255.255.0", sizeof(info.szIpv4SubnetMask) - 1);
    strncpy(info.szMacAddress, "02:4b:58:00:00:01", sizeof(info.szMacAddress) - 1);
    strncpy(info.szSoftwareVersion, "V5.2.0", sizeof(info.szSoftwareVersion) - 1);
    strncpy(info.szDeviceTypeName, "KX-TEST", sizeof(info.szDeviceTypeName) - 1);
    strncpy(info.szStartTime, "2026-12-01 08:00:00", sizeof(info.szStartTime) - 1);
    info.iDeviceType = type;
    info.iPort = port;
    info.byFilled = 1;
    info.byInactive = inactive ? 1 : 0;
    return info;
}

bool CLddpDialogTest::Login(const std::string& device, const char* password)
{
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t id = NET_KX_Login_V30("127.0.0.1", m_core.Sim().Port(device), "admin", password, &info);
    if (id >= 0)
    {
        NET_KX_Logout_V30(id);
    }
    return id >= 0;
}

bool CLddpEventCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == CLddpEvent::kType)
    {
        const int kind = static_cast<CLddpEvent*>(event)->m_kind;
        if (kind >= 0 && kind < 8)
        {
            ++m_counts[kind];
        }
    }
    return QObject::eventFilter(watched, event);
}
}  // namespace LddpTest
