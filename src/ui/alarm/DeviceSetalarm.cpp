/*
 * Shows the guard state of devices and NVRs as ticks in two tables and turns changed ticks into
 * arming and disarming calls when OK is pressed. The constructor reads the user's rights, builds
 * the models, puts a view over each and last marks the guard states, each step using what an
 * earlier one made. The state found at opening is kept in column 1 under Qt::UserRole, and
 * OnClickOk compares it with the tick in column 0. Row n of a table stands for row n of the
 * registry's model, which is how a device or NVR is found again.
 */
#include "DeviceSetalarm.h"

#include <QGridLayout>
#include <QIcon>
#include <QStandardItemModel>

#include <ctime>

#include "AlarmMgr.h"
#include "DeviceModel.h"
#include "LocalLogMgr.h"
#include "ModelManager.h"
#include "NVRModel.h"
#include "Singleton.h"
#include "TableView.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"

using namespace Kestrel;

namespace {
constexpr unsigned kNone = static_cast<unsigned>(-1);
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const auto kSetArmed = static_cast<enum tagOperationLog::LogType>(2100);
const auto kSetUnarmed = static_cast<enum tagOperationLog::LogType>(2101);

// The model is returned without a parent, so it belongs to the caller; the dialog deletes both of
// its models in its destructor.
QStandardItemModel* NewModel()
{
    auto* model = new QStandardItemModel();
    model->setColumnCount(2);
    model->setHeaderData(0, Qt::Horizontal, CDeviceSetalarm::tr("All"), Qt::DisplayRole);
    model->setHeaderData(0, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    model->setHeaderData(1, Qt::Horizontal, CDeviceSetalarm::tr("Status of Guard"), Qt::DisplayRole);
    model->setHeaderData(1, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    return model;
}

// Copies column 0 in source order, one row for one row, because SetGuardState and OnClickOk later
// look devices up by the same row number. A null source leaves the model as it was.
void AddRows(QStandardItemModel* model, const QAbstractItemModel* source)
{
    if (source == nullptr)
    {
        return;
    }
    for (int row = 0; row < source->rowCount(); ++row)
    {
        auto* name = new QStandardItem(source->index(row, 0).data().toString());
        name->setEditable(false);
        name->setCheckable(true);
        // Just the name is appended; until SetGuardState fills column 1, Armed reads an invalid
        // value there, which converts to false.
        model->appendRow(QList<QStandardItem*>{name});
    }
}

bool Marked(const QStandardItemModel* model, int row)
{
    return model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Gives the state stored when the dialog opened and does not ask the alarm manager again.
bool Armed(const QStandardItemModel* model, int row)
{
    return model->index(row, 1).data(Qt::UserRole).toBool();
}

// Runs after the guard call, so a device that has gone by now costs the log entry but not the
// change itself. The time of the entry is the moment of this call.
void WriteDeviceLog(const CHandle<CDevice>& device, enum tagOperationLog::LogType type, const QString& text,
                    unsigned user)
{
    try
    {
        const unsigned key = device->GetDeviceData().LSH;
        CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(key, kNone, kNone, static_cast<long>(time(nullptr)), type,
                                                              qKestrel::ConvertFromUnicodeQString(text, false), user,
                                                              false, kNone, false, kNone);
    }
    catch (const CHandleException&)
    {
        // The device went meanwhile: no log entry.
    }
}
}  // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetTitle(tr("Device Setalarm"));
    SetShowCloseBtn(true);
    CUserMgr* users = CSingleton<CUserMgr>::Instance();
    // Both rights are read once, before the rows are marked, so the boxes that can be ticked and
    // the rows that OK may change go by the same answer.
    m_bDeviceRight = users->VerifyCurUserPermis(kDeviceRight, CUser::s_uNoneParam);
    m_bNVRRight = users->VerifyCurUserPermis(kNVRRight, CUser::s_uNoneParam);
    InitModel();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    m_pTabWidget->setStyleSheet(QStringLiteral(
        "QTabBar::tab{background:rgb(210,210,210);border:2px solid rgb(188,188,188);border-bottom-color:#C2C7CB;"
        "border-top-left-radius:4px;border-top-right-radius:4px;min-width:24ex;padding:2px;}"
        "QTabBar::tab:selected{background:rgb(227,227,227);border-color:rgb(205,205,205);"
        "border-bottom-color:#C2C7CB;}"
        "QTabBar::tab:!selected{margin-top:2px;}"));
    m_pTabWidget->setTabPosition(QTabWidget::North);
    m_pTabWidget->setTabShape(QTabWidget::Rounded);
    m_pDVRView = AddTab(m_pDVRModel, tr("DVR"));
    m_pNVRView = AddTab(m_pNVRModel, tr("NVR"));
    SetContentWnd(m_pTabWidget);
    if (QLayout* layout = GetSetUpUiWidget() != nullptr ? GetSetUpUiWidget()->layout() : nullptr)
    {
        layout->setContentsMargins(6, 6, 6, 6);
    }
    setFixedSize(500, 400);

    QPushButton* ok = GetConfirmBtn();
    // Drops whatever was connected to the button's click before, so that the click runs OnClickOk,
    // which closes the dialog itself once the changes are made.
    disconnect(ok, &QPushButton::clicked, nullptr, nullptr);
    connect(ok, &QPushButton::clicked, this, &CDeviceSetalarm::OnClickOk);
    // Comes last because it writes to both views and both models.
    InitDevAlarmInfo();
}

CDeviceSetalarm::~CDeviceSetalarm()
{
    // The views go first (they are children); then their models.
    delete m_pTabWidget;
    // Deleting a child takes it out of its parent's list, so the base destructor does not delete
    // the tab widget a second time.
    m_pTabWidget = nullptr;
    delete m_pDVRModel;
    delete m_pNVRModel;
}

// The view is a child of the page and the page goes to the tab widget, so deleting the tab widget
// frees both. The model stays the dialog's.
CTableView* CDeviceSetalarm::AddTab(QStandardItemModel* model, const QString& title)
{
    auto* page = new QWidget(m_pTabWidget);
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(2, 2, 0, 0);
    auto* view = new CTableView(page);
    view->setModel(model);
    view->setColumnWidth(0, 300);
    layout->addWidget(view, 0, 0);
    m_pTabWidget->addTab(page, title);
    return view;
}

void CDeviceSetalarm::InitModel()
{
    m_pDVRModel = NewModel();
    m_pNVRModel = NewModel();
    CModelManager* models = CSingleton<CModelManager>::Instance();
    const QAbstractItemModel* devices = models->GetModel(CModelManager::MODEL_DEVICE);
    // Without a device model both tables stay empty, the NVR table included.
    if (devices == nullptr)
    {
        return;
    }
    AddRows(m_pDVRModel, devices);
    AddRows(m_pNVRModel, models->GetModel(CModelManager::MODEL_NVR));
}

// Writes a fresh state item and sets the tick to match it, so an untouched row has equal tick and
// state and OK passes it over.
void CDeviceSetalarm::SetGuardState(QStandardItemModel* model, int row, bool armed, bool allowed)
{
    auto* state = new QStandardItem();
    state->setEditable(false);
    state->setIcon(QIcon(armed ? QStringLiteral(":/images/AlarmEvent/Alarm.png")
                               : QStringLiteral(":/images/AlarmEvent/AlarmClean.png")));
    state->setToolTip(armed ? tr("On Guard") : tr("Off Guard"));
    state->setData(armed, Qt::UserRole);
    model->setItem(row, 1, state);
    // Not null for a row below rowCount(), since AddRows gave each row its name item.
    QStandardItem* name = model->item(row, 0);
    name->setCheckState(armed ? Qt::Checked : Qt::Unchecked);
    if (!allowed)
    {
        // Taking the checkable flag away leaves the check state in place, so the tick still tells
        // the guard state but a click no longer changes it.
        name->setCheckable(false);
        name->setEnabled(false);
        state->setEnabled(false);
    }
}

void CDeviceSetalarm::InitDevAlarmInfo()
{
    // The header boxes only where the rows may change; set first, they follow the rows.
    if (m_bDeviceRight)
    {
        m_pDVRView->SetHeaderCheckState(0, false);
    }
    if (m_bNVRRight)
    {
        m_pNVRView->SetHeaderCheckState(0, false);
    }
    CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
    CModelManager* models = CSingleton<CModelManager>::Instance();
    // The cast gives null for a missing model and for one of another type; the state column then
    // stays empty.
    if (auto* devices = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::MODEL_DEVICE)))
    {
        for (int row = 0; row < m_pDVRModel->rowCount(); ++row)
        {
            SetGuardState(m_pDVRModel, row, alarms->IsOnGuard(devices->GetDevice(row)), m_bDeviceRight);
        }
    }
    if (auto* nvrs = dynamic_cast<NVRModel*>(models->GetModel(CModelManager::MODEL_NVR)))
    {
        for (int row = 0; row < m_pNVRModel->rowCount(); ++row)
        {
            SetGuardState(m_pNVRModel, row, alarms->IsOnGuard(nvrs->GetNVR(row)), m_bNVRRight);
        }
    }
}

// Tick and stored state give four cases for a row, and the two in which they agree do nothing. For
// example, a device armed at opening and then unticked has marked false and armed true, so
// DelGuard is called and log type 2101 is written.
void CDeviceSetalarm::OnClickOk()
{
    tagUserData user;
    // Set beforehand because the result of the next call is not looked at; if the record is left
    // unfilled, the log entries carry kNone as their user.
    user.LSH = kNone;
    CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
    CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
    CModelManager* models = CSingleton<CModelManager>::Instance();
    auto* devices = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::MODEL_DEVICE));
    if (devices == nullptr)
    {
        accept();
        return;
    }
    // The right stands in the loop condition, so without it the loop ends before its first row.
    for (int row = 0; m_bDeviceRight && row < m_pDVRModel->rowCount(); ++row)
    {
        const bool marked = Marked(m_pDVRModel, row);
        const bool armed = Armed(m_pDVRModel, row);
        if (marked && !armed)
        {
            // One handle serves both calls, so the log entry names the very device that was armed.
            const CHandle<CDevice> device = devices->GetDevice(row);
            alarms->OnGuard(device);
            WriteDeviceLog(device, kSetArmed, tr("Set Armed"), user.LSH);
        }
        else if (!marked && armed)
        {
            const CHandle<CDevice> device = devices->GetDevice(row);
            alarms->DelGuard(device);
            WriteDeviceLog(device, kSetUnarmed, tr("Set Unarmed"), user.LSH);
        }
    }
    auto* nvrs = dynamic_cast<NVRModel*>(models->GetModel(CModelManager::MODEL_NVR));
    // A missing model or a missing right ends this loop at once. NVR changes write no log entry
    // here.
    for (int row = 0; nvrs != nullptr && m_bNVRRight && row < m_pNVRModel->rowCount(); ++row)
    {
        const bool marked = Marked(m_pNVRModel, row);
        const bool armed = Armed(m_pNVRModel, row);
        if (marked && !armed)
        {
            alarms->OnGuard(nvrs->GetNVR(row));
        }
        else if (!marked && armed)
        {
            alarms->DelGuard(nvrs->GetNVR(row));
        }
    }
    accept();
}
