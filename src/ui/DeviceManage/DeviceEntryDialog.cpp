/*
 * Runs the device form shared by the add and modify dialogs, and the batch add behind it. The
 * constructor fills the form but leaves the confirm button unconnected; FinishSetUp or
 * EnterBatchMode connects it to RunConfirm, which picks one of three confirm methods by the mode
 * flags. ReadEntry and ReadBatchCredentials turn the form into values, and ShowRefusal reports a
 * failed check at its field. RunBatch starts a worker thread and waits in a busy box, while the
 * worker's results come back as queued calls to OnAddEnd and OnImportEnd.
 */
#include "DeviceEntryDialog.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

#include "AddDeviceThread.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "ToolTip.h"
#include "Validator.h"

using namespace Kestrel;

namespace {
// Built on first use and shared by every dialog; it stays empty, and RunBatch skips it, until
// SetBatchWatcher stores a function.
CDeviceEntryDialog::BatchWatcher& Watcher()
{
    static CDeviceEntryDialog::BatchWatcher watcher;
    return watcher;
}
}  // namespace

// Hands out the pointer as it stands, null included; Notice and NoticeAndEvent then drop their
// text silently.
CBusinessInterfaceMgr* CDeviceEntryDialog::Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

void CDeviceEntryDialog::Notice(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(text, parent);
    }
}

void CDeviceEntryDialog::NoticeAndEvent(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

void CDeviceEntryDialog::SetBatchWatcher(BatchWatcher watcher)
{
    Watcher() = std::move(watcher);
}

CDeviceEntryDialog::CDeviceEntryDialog(QWidget* parent, bool modify, const QString& userKey, const QString& passwordKey)
    : CBaseDialog(parent, true, true, true, true, true),
      m_bModify(modify),
      m_userKey(userKey),
      m_passwordKey(passwordKey)
{
    ui.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    // Removes every receiver of the click, including any the base class connected, so that the
    // button cannot close the dialog past the checks.
    disconnect(GetConfirmBtn(), &QPushButton::clicked, nullptr, nullptr);

    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    ui.m_pPasswordLEdit->setMaxLength(16);

    // The keys come from the derived class, so dialogs with different keys remember separate
    // credentials. KeepCredentials writes the same two entries.
    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    ui.m_pUserNameLEdit->setText(store->GetValue(m_userKey, QVariant()).toString());
    ui.m_pPasswordLEdit->setText(store->GetValue(m_passwordKey, QVariant()).toString());

    ui.m_pRadioBtnIP->setChecked(true);
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    if (!m_bModify)
    {
        ui.m_pDevSerialLabel->setVisible(false);
        ui.m_pDevSerialLEdit->setVisible(false);
    }
}

CDeviceEntryDialog::~CDeviceEntryDialog() = default;

void CDeviceEntryDialog::FinishSetUp()
{
    ConnectConfirm();
    ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    setFixedSize(650, 450);
}

// Called by FinishSetUp and again by EnterBatchMode. Clearing the signal first leaves a single
// connection; without that, one click would run the confirm step twice.
void CDeviceEntryDialog::ConnectConfirm()
{
    QPushButton* confirm = GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CDeviceEntryDialog::RunConfirm);
}

// Batch mode is tested first because a modify dialog turned batch has both flags set and must not
// change the device it was opened for.
void CDeviceEntryDialog::RunConfirm()
{
    if (m_bBatchAddMode)
    {
        ConfirmBatch();
    }
    else if (m_bModify)
    {
        ConfirmModify();
    }
    else
    {
        ConfirmAdd();
    }
}

void CDeviceEntryDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // These keys take the same path as the button and are not passed on, so the base class cannot
    // act on the same key press a second time.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        RunConfirm();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

void CDeviceEntryDialog::ShowIPAndPort(const QString& address, const QString& port)
{
    ui.m_pIpLEdit->setText(address);
    ui.m_pPortLEdit->setText(port);
}

void CDeviceEntryDialog::SetBatchDevData(const QList<UiLDDP_DEVICE_INFO>& devices)
{
    m_listBatchDevice = devices;
}

KestrelDeviceManage::DeviceEntry CDeviceEntryDialog::ReadEntry() const
{
    using KestrelDeviceManage::DeviceRoad;
    KestrelDeviceManage::DeviceEntry entry;
    // With neither of the first two buttons checked the road is Server, and ipServer then tells
    // the IP server (true) from DDNS (false).
    entry.road = ui.m_pRadioBtnIP->isChecked()          ? DeviceRoad::Address
                 : ui.m_pRadioBtnKXConnect->isChecked() ? DeviceRoad::Cloud
                                                        : DeviceRoad::Server;
    entry.ipServer = ui.m_pRadioBtnIPServer->isChecked();
    entry.nickName = ui.m_pNickNameLEdit->text().trimmed();
    entry.address = ui.m_pIpLEdit->text().trimmed();
    // Text that is empty, not a number or above 65535 gives port 0; "70000" does, for example.
    entry.port = ui.m_pPortLEdit->text().trimmed().toUShort();
    entry.deviceId = ui.m_pDSLEdit->text().trimmed();
    entry.userName = ui.m_pUserNameLEdit->text().trimmed();
    // Not trimmed, unlike the other texts, since leading and trailing spaces can belong to a
    // password.
    entry.password = ui.m_pPasswordLEdit->text();
    return entry;
}

// The result is false in every case, so a check can show its tool tip and fail in one return
// statement.
bool CDeviceEntryDialog::Refuse(QWidget* field, const QString& text, bool moveFocus)
{
    if (moveFocus)
    {
        field->setFocus(Qt::OtherFocusReason);
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

bool CDeviceEntryDialog::ShowRefusal(KestrelDeviceManage::DeviceEntryError error, bool moveFocus)
{
    using KestrelDeviceManage::DeviceEntryError;
    if (error == DeviceEntryError::None)
    {
        return true;
    }
    // Indexed by the value FieldOf returns, so the order here must match that enumeration, and a
    // new field needs an entry or the read runs past the end. Entry 0 stands for an error without
    // a field, which is shown as a notice instead of a tool tip.
    QWidget* const fields[] = {nullptr,       ui.m_pNickNameLEdit, ui.m_pIpLEdit,      ui.m_pPortLEdit,
                               ui.m_pDSLEdit, ui.m_pUserNameLEdit, ui.m_pPasswordLEdit};
    QWidget* field = fields[static_cast<int>(KestrelDeviceManage::FieldOf(error))];
    if (field == nullptr)
    {
        Notice(KestrelDeviceManage::RefusalText(error), this);
        return false;
    }
    return Refuse(field, KestrelDeviceManage::RefusalText(error), moveFocus);
}

void CDeviceEntryDialog::KeepCredentials(const QString& userName, const QString& password) const
{
    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    store->SetValue(m_userKey, userName);
    store->SetValue(m_passwordKey, password);
}

// An empty pick changes nothing. One record fills the form and leaves the dialog in its mode; two
// or more switch it to batch mode, where the list waits for the confirm button.
void CDeviceEntryDialog::TakeDiscovered(const QList<UiLDDP_DEVICE_INFO>& chosen)
{
    if (chosen.size() == 1)
    {
        ShowDiscovered(chosen.front());
        ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    }
    else if (chosen.size() > 1)
    {
        SetBatchMode();
        m_listBatchDevice = chosen;
    }
}

// Leaves the user name and password as the input, because one pair serves the whole batch. The
// pointers in alsoHidden are used unchecked and must not be null.
void CDeviceEntryDialog::EnterBatchMode(const QSize& size, std::initializer_list<QWidget*> alsoHidden)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.label_2, ui.m_pNickNameLEdit, ui.labelIP_DNS, ui.m_pIpLEdit, ui.labelPort,
                                         ui.m_pPortLEdit, ui.m_pLabelDevName, ui.m_pDSLEdit, ui.m_pDevSerialLabel,
                                         ui.m_pDevSerialLEdit, ui.m_pRadioBtnIP, ui.m_pRadioBtnIPServer})
    {
        widget->setVisible(false);
    }
    for (QWidget* widget : alsoHidden)
    {
        widget->setVisible(false);
    }
    SetShowLeftBtn(false);
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    ui.m_pUserNameLEdit->setFocus(Qt::OtherFocusReason);
    setFixedSize(size);
    m_bBatchAddMode = true;
    if (m_bModify)
    {
        // A modify dialog turned batch only adds: what it was opened for stays as it is.
        SetConfirmBtnText(tr("Add"));
    }
    ConnectConfirm();
}

// Both outputs are filled even when the check fails; use them only after a true result.
bool CDeviceEntryDialog::ReadBatchCredentials(QString& userName, QString& password)
{
    userName = ui.m_pUserNameLEdit->text().trimmed();
    password = ui.m_pPasswordLEdit->text();
    return ShowRefusal(KestrelDeviceManage::CheckCredentials(userName, password));
}

// Blocks the caller in a nested event loop until the busy box ends. The worker is declared outside
// the inner block, so the box is gone before the worker's destructor waits for the thread.
void CDeviceEntryDialog::RunBatch(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName,
                                  const QString& password, int mode, bool importToGroup)
{
    CAddDeviceThread worker(devices, userName, password, mode, importToGroup);
    // Queued connections copy their arguments into events, which needs the list types registered
    // before the first signal is emitted.
    CAddDeviceThread::RegisterMetaTypes();
    const QMetaObject::Connection added =
        connect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CDeviceEntryDialog::OnAddEnd, Qt::QueuedConnection);
    const QMetaObject::Connection imported = connect(&worker, &CAddDeviceThread::SignalImportEnd, this,
                                                     &CDeviceEntryDialog::OnImportEnd, Qt::QueuedConnection);
    // Needed besides the disconnects below: a result already posted to the event loop is still
    // delivered after its connection is cut, and the flag makes the slots ignore it.
    m_bShowBatchResults = true;
    {
        ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Adding..."), true);
        connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
        // Direct, so the stop request takes effect during the cancel signal itself and does not
        // wait for a turn of the event loop.
        connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread, Qt::DirectConnection);
        // With the box as context, the title is set on the box's thread and the connection ends
        // with the box, which keeps the captured reference valid. The third of twelve devices
        // shows as " 3/12" after the text.
        connect(&worker, &CAddDeviceThread::SignalProgress, &busy, [&busy](int done, int total) {
            busy.SetTitle(tr("Adding...") + QStringLiteral(" %1/%2").arg(done).arg(total));
        });
        if (Watcher())
        {
            // Called before the start, so a watcher can connect to the worker without missing a
            // signal.
            Watcher()(worker);
        }
        worker.start(QThread::InheritPriority);
        if (busy.exec() == QDialog::Rejected)
        {
            m_bShowBatchResults = false;
            disconnect(added);
            disconnect(imported);
        }
    }
    // A cancelled worker ends after the device in hand; its destructor waits for that.
}

// An empty failure list counts as success whatever reachMax says; the flag only shapes the failure
// text. Failures are also recorded as an event, successes are only shown.
void CDeviceEntryDialog::OnAddEnd(const QList<uint>&, const QStringList& failed, bool reachMax)
{
    if (!m_bShowBatchResults)
    {
        return;
    }
    if (failed.isEmpty())
    {
        Notice(tr("Add succeed!"), parentWidget());
        return;
    }
    NoticeAndEvent(KestrelDeviceManage::BatchFailureText(failed, reachMax), parentWidget());
}

// Each message stands for a failure, so an empty list means success. Two messages give a text of
// three lines: the heading and one line for each.
void CDeviceEntryDialog::OnImportEnd(const QStringList& messages)
{
    if (!m_bShowBatchResults)
    {
        return;
    }
    if (messages.isEmpty())
    {
        Notice(tr("Import succeed!"), parentWidget());
        return;
    }
    QString text = tr("Import failed!") + QLatin1Char(' ') + tr("The import failed device(s) are:");
    for (const QString& entry : messages)
    {
        text += QLatin1Char('\n') + entry;
    }
    NoticeAndEvent(text, parentWidget());
}
