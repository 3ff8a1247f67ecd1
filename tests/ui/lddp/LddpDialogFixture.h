#pragma once
// The discovery dialog's tests: the core against the emulated demo devices, with the discovery
// library pointed at the emulator's discovery port (live) or at a socket of the test's own that
// never answers (quiet: the test posts the device reports itself), the shared models made, and
// every seam a test set put back.

#include <QList>
#include <QString>
#include <QUdpSocket>

#include <memory>
#include <string>

#include "BusinessTestSupport.h"
#include "QtLddp.h"
#include "UiLddpDeviceInfo.h"

namespace LddpTest {
class CLddpDialogTest : public BusinessTest::CBusinessTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override;
    void SetUp() override;
    void TearDown() override;

    // Live: the emulator answers discovery; quiet: nothing answers.
    virtual bool Live() const { return true; }
    virtual int InquiryPeriodMs() const { return 100; }
    // Further emulated devices (the demo devices are there already).
    virtual void AddDevices(devsim::SimConfig& config) const { (void)config; }

    // A shown dialog; the caller keeps it.
    std::unique_ptr<QtLddp> Open(QtLddp::Filter filter);
    // Waits until the table has that many rows.
    bool WaitRows(QtLddp& dialog, int rows, int timeoutMs = 30000);
    // The row of an emulated device (by its serial number); -1 when it has none.
    int RowOf(QtLddp& dialog, const std::string& device);
    static int RowOfSerial(QtLddp& dialog, const QString& serial);
    static QString Cell(QtLddp& dialog, int row, int column);
    static bool Active(QtLddp& dialog, int row);
    // Clicks the rows, the first plainly, the others with Ctrl.
    static void ClickRows(QtLddp& dialog, const QList<int>& rows);
    // Posts a device report as the library's callback would.
    static void Post(QtLddp& dialog, int kind, const UiLDDP_DEVICE_INFO& info);
    static UiLDDP_DEVICE_INFO Record(const char* serial, const char* ip, int port, int type = 31,
                                     bool inactive = false);
    // A device login through the SDK at the emulated device's port.
    bool Login(const std::string& device, const char* password);
    std::string Serial(const std::string& device) { return m_core.Sim().DeviceConfig(device)->serial; }

    std::unique_ptr<QUdpSocket> m_quiet;
};

// The device reports that reached a dialog, by kind.
class CLddpEventCounter : public QObject
{
public:
    explicit CLddpEventCounter(QObject* dialog) { dialog->installEventFilter(this); }
    int Count(int kind) const { return kind >= 0 && kind < 8 ? m_counts[kind] : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_counts[8] = {};
};
}  // namespace LddpTest
