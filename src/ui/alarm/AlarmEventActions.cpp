// The row actions of the alarm and event panel: preview, e-mail, notations and their carry-over.

#include <QCoreApplication>
#include <QPointer>
#include <QSortFilterProxyModel>

#include "AlarmDataBackup.h"
#include "AlarmEvent.h"
#include "AlarmModel.h"
#include "BusinessInterfaceMgr.h"
#include "EmailSend.h"
#include "LocalLogMgr.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TableView.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace {
// Stands for "no key": the largest unsigned value. OnEditingFinished passes it in the device slots
// that do not apply to the row.
constexpr unsigned kNone = static_cast<unsigned>(-1);
constexpr int kEmailRight = 200;
constexpr int kEmailPage = 4;

// The opener sits in a function-local static, built on first use, so it can be set before a panel
// exists.
CAlarmEvent::PreviewOpener& Opener()
{
    static CAlarmEvent::PreviewOpener opener;
    return opener;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

unsigned CurrentUserKey()
{
    // The key is preset to kNone, so that value comes back when GetCurrentUserData leaves the
    // field alone.
    tagUserData user;
    user.LSH = kNone;
    CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
    return user.LSH;
}

// The key of an alarm row of the model.
struct RowKey
{
    int type = 0;
    int source = 0;
    unsigned device = 0;
    unsigned channel = 0;
    long time = 0;
    QString detail;
    bool start = false;
};

// The time read here is the alarm's own, not the text of the time column, which for a Stop row is
// the moment the model built it.
RowKey KeyOf(const CAlarmModel* model, int row)
{
    RowKey key;
    const QModelIndex keys = model->index(row, CAlarmModel::COL_PREVIEW);
    key.type = keys.data(CAlarmModel::kTypeRole).toInt();
    key.source = keys.data(CAlarmModel::kSourceRole).toInt();
    key.device = keys.data(CAlarmModel::kDeviceRole).toUInt();
    key.channel = keys.data(CAlarmModel::kChannelRole).toUInt();
    key.time = keys.data(CAlarmModel::kTimeRole).toInt();
    key.detail = model->index(row, CAlarmModel::COL_DETAIL).data().toString();
    key.start = keys.data(CAlarmModel::kStartRole).toBool();
    return key;
}

// One field off its default counts as configured: port 465 with the rest empty gives true; port 25
// with empty texts and no SSL gives false.
bool EmailConfigured()
{
    CEmailCfg* email = CSingleton<CSystemCfgMgr>::Instance()->GetEmailCfg();
    if (email == nullptr)
    {
        return false;
    }
    auto empty = [](const std::string& text) { return qKestrel::ConvertToUnicode(text.c_str(), false).isEmpty(); };
    const bool untouched = empty(email->GetSMTPAddr()) && email->GetSMTPPort() == 25 &&
                           empty(email->GetSMTPUserName()) && empty(email->GetSMTPPwd()) &&
                           empty(email->GetEmailFrom()) && empty(email->GetEmailTo()) && !email->GetSSL();
    return !untouched;
}
}  // namespace

void CAlarmEvent::SetPreviewOpener(PreviewOpener opener)
{
    Opener() = std::move(opener);
}

QString CAlarmEvent::PreviewLaterText()
{
    return tr("Alarm preview: this feature comes in a later version of the client.");
}

void CAlarmEvent::OpenPreview(unsigned number)
{
    // A copy, so an opener that calls SetPreviewOpener does not destroy the function object it is
    // running in.
    const PreviewOpener opener = Opener();
    if (!opener)
    {
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowInformationAtScreenRightBottom(PreviewLaterText(), this);
        }
        return;
    }
    // The window open now is passed in and may come back. The QPointer turns null by itself when
    // the window is destroyed, and OnAutoPreview can then open the next one.
    m_pPreview = opener(this, m_pAlarmModel, number, m_pPreview);
}

void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
    if (!m_bAlarmList || index.model() != m_pAlarmProxy)
    {
        return;
    }
    if (index.column() == CAlarmModel::COL_PREVIEW)
    {
        OpenPreview(index.data(CAlarmModel::kNumberRole).toUInt());
    }
    else if (index.column() == CAlarmModel::COL_EMAIL)
    {
        SendRowEmail(index);
    }
}

void CAlarmEvent::OnAutoPreview()
{
    // Several calls in a row open one window: once m_pPreview is set, the later ones return here.
    if (m_pPreview != nullptr)
    {
        return;
    }
    const QList<QModelIndex> previewable = m_pAlarmModel->GetValidPreviewIndexs();
    if (!previewable.isEmpty())
    {
        // GetValidPreviewIndexs sorts by counter, so first() is the oldest previewable row.
        OpenPreview(previewable.first().data(CAlarmModel::kNumberRole).toUInt());
    }
}

void CAlarmEvent::SendRowEmail(const QModelIndex& index)
{
    // The right is tested before the settings, so a user without it is not asked to configure
    // e-mail.
    if (!CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(kEmailRight, CUser::s_uNoneParam))
    {
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowInfoAtRightBottomANDAddEvent(tr("No email privilege."), this);
        }
        return;
    }
    if (!EmailConfigured())
    {
        if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"), this) == 1)
        {
            CViewStoregeManager::Instance()->ShowSystemOptionWidget(kEmailPage);
        }
        return;
    }
    QString body;
    for (int column = 0; column < m_pAlarmProxy->columnCount(); ++column)
    {
        body += m_pAlarmProxy->index(index.row(), column).data().toString() + QStringLiteral("  ");
    }
    SendEmail(tr("Alarm"), body, QStringList(), this);
}

void CAlarmEvent::OnEditingFinished(const QModelIndex& index)
{
    if (!m_bAlarmList || index.model() != m_pAlarmProxy || index.column() != CAlarmModel::COL_NOTATION)
    {
        return;
    }
    // Text and source row are read before any setData: a change in the model can make the proxy
    // sort again, after which index may point elsewhere.
    const QString notation = index.data().toString();
    const int row = m_pAlarmProxy->mapToSource(index).row();
    if (row < 0)
    {
        return;
    }
    // A Stop row takes the number of its Start while that row is listed, so an equal number marks
    // the other half. With Start and Stop both numbered 5, an edit of either is written to both.
    const QString number = m_pAlarmModel->index(row, CAlarmModel::COL_ID).data().toString();
    bool twin = false;
    for (int other = 0; other < m_pAlarmModel->rowCount(); ++other)
    {
        if (other != row && m_pAlarmModel->index(other, CAlarmModel::COL_ID).data().toString() == number)
        {
            m_pAlarmModel->setData(m_pAlarmModel->index(other, CAlarmModel::COL_NOTATION), notation);
            twin = true;
            break;
        }
    }
    const RowKey key = KeyOf(m_pAlarmModel, row);
    // A Start without a listed Stop leaves its notation in the backup, where CarryNotation can
    // find it even after the Start row was trimmed from the list. Editing a Stop row drops the
    // backup, as the Stop has already arrived.
    if (!twin && key.start)
    {
        m_pBackup->BackupAlarmData(key.type, key.source, key.device, key.channel, key.time, key.detail, notation);
    }
    else if (!key.start)
    {
        m_pBackup->RemoveBackup(key.type, key.source, key.device, key.channel, key.time, key.detail);
    }

    QPointer<CAlarmEvent> self(this);
    auto done = [self, notation](int changed) {
        if (changed > 0)
        {
            return;
        }
        // On the log writer: the report goes to the GUI thread (none once the program is ending).
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr)
        {
            return;
        }
        // The call is queued on the application object, not on the panel, because the panel could
        // be destroyed while this thread is posting. For the same reason self is tested only
        // inside the queued call.
        QMetaObject::invokeMethod(
            app,
            [self, notation]() {
                if (self != nullptr)
                {
                    self->ReportNotStored(notation);
                }
            },
            Qt::QueuedConnection);
    };
    // The device key goes into one of three slots, picked by the source: source 1 with device 7
    // passes kNone, the channel, 7, kNone.
    CSingleton<CLocalLogMgr>::Instance()->SetAlarmLogComment(
        qKestrel::ConvertFromUnicodeQString(notation, false), key.source == 0 ? key.device : kNone, key.channel,
        key.source == 1 ? key.device : kNone, key.source == 2 ? key.device : kNone, key.time,
        static_cast<enum tagALarmLog::LogType>(key.type), qKestrel::ConvertFromUnicodeQString(key.detail, false),
        CurrentUserKey(), done);
}

void CAlarmEvent::ReportNotStored(const QString& notation)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(
            tr("The notation was not stored in the alarm log: the alarm was logged for another user or not at all."),
            this);
    }
    // Emitted without a facade too, so a listener learns of the failure when no notice can be
    // shown.
    emit SignalNotationNotStored(notation);
}

// Serves the Stop whose Start has left the list; while the Start is listed, Build has already
// copied its notation.
void CAlarmEvent::CarryNotation(int sourceRow)
{
    if (sourceRow < 0)
    {
        return;
    }
    const RowKey key = KeyOf(m_pAlarmModel, sourceRow);
    if (key.start)
    {
        return;
    }
    const QString notation =
        m_pBackup->FindAlarmComment(key.type, key.source, key.device, key.channel, key.time, key.detail);
    // An empty result must not be written: it would wipe a notation that Build copied from the
    // Start row.
    if (!notation.isEmpty())
    {
        m_pAlarmModel->setData(m_pAlarmModel->index(sourceRow, CAlarmModel::COL_NOTATION), notation);
    }
}
