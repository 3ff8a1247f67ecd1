/*
 * Collects notices from several threads and shows them as coloured rows, newest first. OnAddEvent,
 * GuardErrorMsg and Update post a CErrorEvent, and Qt's event queue brings it to customEvent,
 * which alone adds and removes rows. The constructor registers the model with the time
 * synchroniser and the alarm manager, and the destructor undoes this. g_pCallbackModel remembers
 * which model set the alarm manager's callback last.
 */
#include "EventModel.h"

#include <QBrush>
#include <QCoreApplication>

#include <ctime>
#include <vector>

#include "AlarmMgr.h"
#include "LocalLogMgr.h"
#include "Singleton.h"
#include "SyncTimeMgr.h"
#include "TextConvert.h"
#include "UserMgr.h"

using namespace Kestrel;

namespace {
const QColor kNewRowColour(255, 0, 0, 255);
const QColor kGoodNewsColour(0, 128, 0, 255);
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
const auto kSyncTimeLog = static_cast<enum tagOperationLog::LogType>(500);
constexpr unsigned kNone = static_cast<unsigned>(-1);

// The model whose callback the alarm manager holds (GUI thread only).
CEventModel* g_pCallbackModel = nullptr;

// The length is bounded by the size of the array, so a name that fills it without a closing zero
// is not read past its end.
QString NameOf(const tagDeviceData& device)
{
    return QString::fromUtf8(device.Name, static_cast<int>(qstrnlen(device.Name, sizeof(device.Name))));
}

QStandardItem* NewItem(const QString& text, const QColor& colour)
{
    auto* item = new QStandardItem(text);
    item->setData(QBrush(colour), Qt::ForegroundRole);
    item->setEditable(false);
    return item;
}
}  // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(2);
    setHeaderData(0, Qt::Horizontal, tr("Time"), Qt::DisplayRole);
    setHeaderData(1, Qt::Horizontal, tr("Description"), Qt::DisplayRole);
    for (int column = 0; column < 2; ++column)
    {
        setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    RegisterWith(CSingleton<CSyncTimeMgr>::Instance());
    CSingleton<CAlarmMgr>::Instance()->SetGuardErrorMsgCallBack(&CEventModel::GuardErrorMsg, this);
    g_pCallbackModel = this;
}

CEventModel::~CEventModel()
{
    // A model whose callback was since replaced by another model's must not withdraw the newer
    // one.
    if (g_pCallbackModel == this)
    {
        // Waits for a callback in progress (it runs under the manager's callback mutex).
        if (CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Existing())
        {
            alarms->SetGuardErrorMsgCallBack(nullptr, nullptr);
        }
        g_pCallbackModel = nullptr;
    }
    // At exit the managers may be gone already.
    if (CSyncTimeMgr* clock = CSingleton<CSyncTimeMgr>::Existing())
    {
        UnregisterWith(clock);
    }
}

// Judges by the end of the text, because names come in front: "Device Gate synchronize time
// Successful." ends with the last sentence below and turns green. That sentence uses the same tr()
// key as Update, so the match holds in a translated program too.
QColor CEventModel::NewRowColour(const QString& text)
{
    const QString simple = text.simplified();
    // The same English sentence is looked up in three contexts, since each may have its own
    // translation.
    const bool good = simple.endsWith(QCoreApplication::translate("CPreviewPlayWnd", "Reconnect successful.")) ||
                      simple.endsWith(QCoreApplication::translate("CEMapPreviewPlayDlg", "Reconnect successful.")) ||
                      simple.endsWith(QCoreApplication::translate("CStreamPreviewWnd", "Reconnect successful.")) ||
                      simple.endsWith(tr(" synchronize time Successful."));
    return good ? kGoodNewsColour : kNewRowColour;
}

void CEventModel::OnAddEvent(const QString& text, const QDateTime& time)
{
    // postEvent takes ownership and deletes the event after delivery, so it must come from new.
    QCoreApplication::postEvent(this, new CErrorEvent(time, text));
}

void CEventModel::GuardErrorMsg(const char* text, void* user)
{
    // Must be cast back to the very type that was registered; with several base classes, a base
    // pointer may hold another address.
    auto* model = static_cast<CEventModel*>(user);
    if (model == nullptr)
    {
        return;
    }
    // The time is taken here, so a busy GUI thread does not shift it.
    QCoreApplication::postEvent(model,
                                new CErrorEvent(QDateTime::currentDateTime(), qKestrel::ConvertToUnicode(text, false)));
}

void CEventModel::Update()
{
    CSyncTimeMgr* sync = CSingleton<CSyncTimeMgr>::Instance();
    if (sync->GetState() != SyncTimeState::SYNC_FINISHED)
    {
        return;
    }
    tagUserData user;
    user.LSH = kNone;
    // Without a current user neither list entries nor log rows are made.
    if (!CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        return;
    }
    const std::vector<tagDeviceData> succeeded = sync->GetLastSuccDeviceDatas();
    const std::vector<tagDeviceData> failed = sync->GetLastFailDeviceDatas();
    CLocalLogMgr* logs = CSingleton<CLocalLogMgr>::Instance();
    for (const tagDeviceData& device : succeeded)
    {
        const QString text = tr("Device ") + NameOf(device) + tr(" synchronize time Successful.");
        QCoreApplication::postEvent(this, new CErrorEvent(QDateTime::currentDateTime(), text));
        logs->AddOperationLog(device.LSH, kNone, kNone, static_cast<long>(time(nullptr)), kSyncTimeLog,
                              qKestrel::ConvertFromUnicodeQString(tr("Synchronize Time"), false), user.LSH, false,
                              kNone, false, kNone);
    }
    // Failures go to the list alone; the operation log gets just the successes.
    for (const tagDeviceData& device : failed)
    {
        const QString text = tr("Device ") + NameOf(device) + tr(" synchronize time failed.");
        QCoreApplication::postEvent(this, new CErrorEvent(QDateTime::currentDateTime(), text));
    }
}

void CEventModel::customEvent(QEvent* event)
{
    if (event->type() != CErrorEvent::kType)
    {
        QStandardItemModel::customEvent(event);
        return;
    }
    // The cast relies on each event of this type sent to the model being a CErrorEvent.
    const auto* entry = static_cast<CErrorEvent*>(event);
    const QString timeText = entry->m_time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Testing for equality is enough because each event adds one row after this check: at 1000
    // rows, row 999 goes and the insert restores 1000.
    if (rowCount() == kMaxRows)
    {
        removeRow(kMaxRows - 1);
    }
    const QColor colour = NewRowColour(entry->m_text);
    QStandardItem* description = NewItem(entry->m_text.simplified(), colour);
    // The tool tip keeps the text as it came, with the line breaks and runs of blanks that the
    // cell folds.
    description->setData(entry->m_text, Qt::ToolTipRole);
    insertRow(0, QList<QStandardItem*>{NewItem(timeText, colour), description});
}
