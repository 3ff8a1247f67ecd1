#include "EmailSend.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "Error.h"
#include "KXNetUtils.h"
#include "LogService.h"
#include "OperationLog.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "UserMgr.h"

namespace {
constexpr uint32_t kEmailModule = 6;
constexpr unsigned kSendFailed = 3;
constexpr int kEmailPermis = 200;
constexpr auto kLogSuccess = static_cast<enum Kestrel::tagOperationLog::LogType>(1600);
constexpr auto kLogFailure = static_cast<enum Kestrel::tagOperationLog::LogType>(1601);

std::mutex g_settingsLock;
tagEmailTransferSettings g_settings;  // guarded by g_settingsLock

// The library's calls for one mail, with every text already in UTF-8.
struct tagMailJob
{
    NET_SMTPCLIENT_PARAM param;
    QByteArray recipient;
    QByteArray body;
    std::vector<QByteArray> attachments;
    QByteArray caFile;
    uint32_t connectMs = 0;
    uint32_t totalMs = 0;
};

// The UTF-8 text in a fixed field with its terminating zero, cut on a character boundary.
template <size_t N>
void PutText(char (&field)[N], const QByteArray& text)
{
    int length = std::min<int>(text.size(), N - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        --length;
    }
    std::memcpy(field, text.constData(), static_cast<size_t>(length));
    std::memset(field + length, 0, N - static_cast<size_t>(length));
}

// A text of the settings (the core's code page) as UTF-8.
QByteArray SettingText(const char* field, size_t size)
{
    return qKestrel::ConvertToUnicode(field, size, false).toUtf8();
}

tagMailJob MakeJob(const Kestrel::tagEmailData& email, const QString& subject, const QString& body,
                   const QStringList& attachments)
{
    tagMailJob job;
    std::memset(&job.param, 0, sizeof(job.param));
    job.param.dwSecurityMode = email.IsSSL        ? NET_SMTP_SECURITY_SSL
                               : email.IsSTARTTLS ? NET_SMTP_SECURITY_STARTTLS
                                                  : NET_SMTP_SECURITY_NONE;
    job.param.dwReserved1 = 2;
    const QByteArray user = SettingText(email.SMTPUserName, sizeof(email.SMTPUserName));
    PutText(job.param.szServerAddr, SettingText(email.SMTPAddr, sizeof(email.SMTPAddr)));
    job.param.wServerPort = email.SMTPPort;
    PutText(job.param.szSender, SettingText(email.EmailFrom, sizeof(email.EmailFrom)));
    PutText(job.param.szSubject, subject.toUtf8());
    PutText(job.param.szUserName, user);
    PutText(job.param.szPassword, SettingText(email.SMTPPwd, sizeof(email.SMTPPwd)));
    job.param.dwReserved3 = 1;
    PutText(job.param.szReservedName, user);
    job.recipient = SettingText(email.EmailTo, sizeof(email.EmailTo));
    job.body = body.toUtf8();
    const QDir programDir(qKestrel::GetTargetPath());
    for (const QString& path : attachments)
    {
        job.attachments.push_back(QFile::encodeName(QDir::cleanPath(programDir.absoluteFilePath(path))));
    }
    const tagEmailTransferSettings settings = GetEmailTransferSettings();
    job.caFile = QFile::encodeName(settings.caFile);
    job.connectMs = static_cast<uint32_t>(std::max(1, settings.connectTimeoutMs));
    job.totalMs = static_cast<uint32_t>(std::max(1, settings.totalTimeoutMs));
    return job;
}

// NET_UTILS_NOERROR when the mail was sent, else the error of the first call that failed (the
// remaining attachments are then not added). The client is destroyed on every path.
uint32_t RunMail(const tagMailJob& job)
{
    const int32_t handle = NET_SMTPCLIENT_Create(&job.param);
    if (handle == -1)
    {
        return NET_UTILS_GetLastError();
    }
    const NET_SMTPCLIENT_TRANSFER transfer{job.connectMs, job.totalMs, job.caFile.constData()};
    const NET_SMTPCLIENT_BODY body{0, job.body.constData(), static_cast<uint32_t>(job.body.size()) + 1};
    bool sent = NET_SMTPCLIENT_SetTransfer(handle, &transfer) == 1 &&
                NET_SMTPCLIENT_AddRecipient(handle, 0, job.recipient.constData(), job.recipient.constData()) == 1;
    for (size_t i = 0; sent && i < job.attachments.size(); ++i)
    {
        sent = NET_SMTPCLIENT_AddAttachment(handle, 0, job.attachments[i].constData(), 0, 0) == 1;
    }
    sent = sent && NET_SMTPCLIENT_SetMailBody(handle, &body) == 1 && NET_SMTPCLIENT_SendMail(handle, 0, 0) == 1;
    uint32_t error = sent ? static_cast<uint32_t>(NET_UTILS_NOERROR) : NET_UTILS_GetLastError();
    if (!sent && error == NET_UTILS_NOERROR)
    {
        error = NET_UTILS_SEND_ERROR;  // a failure is never reported as success
    }
    NET_SMTPCLIENT_Destroy(handle);
    return error;
}

// On the GUI thread the work runs on a worker thread while this thread waits, painting and
// running timers but taking no user input; on any other thread it runs in place.
uint32_t RunOffGuiThread(const std::function<uint32_t()>& work)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
    {
        return work();
    }
    QEventLoop loop;
    std::atomic<bool> done{false};
    uint32_t result = NET_UTILS_NOERROR;
    std::thread worker([&] {
        result = work();
        done.store(true);
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    if (!done.load())
    {
        loop.exec(QEventLoop::ExcludeUserInputEvents);  // ends early only when the application quits
    }
    worker.join();
    return result;
}
}  // namespace

void SetEmailTransferSettings(const tagEmailTransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(g_settingsLock);
    g_settings = settings;
}

tagEmailTransferSettings GetEmailTransferSettings()
{
    std::lock_guard<std::mutex> lock(g_settingsLock);
    return g_settings;
}

bool SendEmail(const QString& subject, const QString& body, const QStringList& attachments, QWidget* parent)
{
    // The wait runs queued events, which may close the parent: no parent then.
    const QPointer<QWidget> owner(parent);
    CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kEmailPermis,
                                                                                 Kestrel::CUser::s_uNoneParam))
    {
        if (facade != nullptr)
        {
            facade->ShowInfoAtRightBottomANDAddEvent(QCoreApplication::translate("QObject", "No email privilege."),
                                                     parent);
        }
        return false;
    }

    uint32_t error = NET_UTILS_PARAMETER_ERROR;
    const Kestrel::CEmailCfg* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
    if (settings == nullptr)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[SendEmail]No e-mail settings loaded");
    }
    else
    {
        const tagMailJob job = MakeJob(settings->GetEmailData(), subject, body, attachments);
        error = RunOffGuiThread([&job] { return RunMail(job); });
        if (error == NET_UTILS_INSECURE_LOGIN)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[SendEmail]Refused: a user name is set without SSL or STARTTLS, the login would go in clear");
        }
        else if (error != NET_UTILS_NOERROR)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[SendEmail]Sending failed, mail library error %u", error);
        }
    }

    const bool sent = error == NET_UTILS_NOERROR;
    facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;  // may have gone during the wait
    if (facade != nullptr)
    {
        if (sent)
        {
            facade->ShowInformationAtScreenRightBottom(QCoreApplication::translate("QObject", "Email send successful."),
                                                       owner.data());
        }
        else
        {
            facade->ShowLastErrorInfo(Kestrel::CErrorMgr::CreateModuleCode(kEmailModule, 0), kSendFailed, QString(),
                                      QString(), owner.data());
        }
    }
    g_WriteUserLog(sent ? kLogSuccess : kLogFailure);
    return sent;
}
