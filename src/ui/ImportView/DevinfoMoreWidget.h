#pragma once
// The information of one device behind a title bar's information button: total disk capacity and
// free space, and the live send and receive rates of its network interfaces (the device SDK's flow
// tests). Every new text goes out through SignalUpdateExinfoBtnTips; the four rows mirror it. Any
// leave, window-activate or window-deactivate event of the application stops the flow tests.
//
// Threads: everything on the GUI thread except FlowTestCallback / FlowTestCallback2, which run on the
// SDK's flow-test threads and only post a CCustomEvent (1100, 1101) to the widget. StopUpdate returns
// only when no callback runs and none will, so the destructor (which calls it) leaves none behind.

#include <QFrame>
#include <QString>

#include <cstdint>

#include "Device.h"
#include "Handle.h"
#include "KXNetSDK.h"

class QFormLayout;
class QLabel;

class CDevinfoMoreWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kFlowEvent1 = 1100;
    static constexpr int kFlowEvent2 = 1101;
    static constexpr int kSendKey = 33;
    static constexpr int kReceiveKey = 34;

    explicit CDevinfoMoreWidget(QWidget* parent = nullptr);
    ~CDevinfoMoreWidget() override;

    // Reads the disks and the network set-up of the logged-in device and starts its flow tests (those
    // of another device are stopped first). False for an empty, deleted or offline device, whose
    // failure text then comes with no other device's rates.
    bool UpdateDevInfo(uint group, Kestrel::CHandle<Kestrel::CDevice> device);
    // Stops both flow tests.
    void StopUpdate();

    // The disk lines as last composed.
    QString GetInfoText() const { return m_strInfo; }
    int FlowTest1() const { return m_nFlowTest1; }
    int FlowTest2() const { return m_nFlowTest2; }
    QLabel* Row(int index) const;

    static void FlowTestCallback(int32_t handle, NET_KX_FLOW_INFO* info, void* user);
    static void FlowTestCallback2(int32_t handle, NET_KX_FLOW_INFO* info, void* user);

signals:
    void SignalUpdateExinfoBtnTips(uint group, const QString& text);

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void InitUi();
    // Total capacity and free space in MB; false when neither read gave any disk.
    static bool ReadDisks(int32_t loginId, uint64_t* capacity, uint64_t* freeSpace);
    static void PostReport(int type, const NET_KX_FLOW_INFO* info, void* user);

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pRow1 = nullptr;
    QLabel* m_pRow2 = nullptr;
    QLabel* m_pRow3 = nullptr;
    QLabel* m_pRow4 = nullptr;
    int m_nFlowTest1 = -1;
    int m_nFlowTest2 = -1;
    QString m_strInfo;
    QString m_strPrefix1;
    QString m_strPrefix2;
    uint m_uGroup = uint(-1);
    int32_t m_nMeasuredLogin = -1;  // the login id the running flow tests measure
};
