#include "KestrelApplication.h"

#include <QFile>
#include <QFont>
#include <QTextStream>
#include <QThread>

#include <exception>
#include <string>
#include <typeinfo>

#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "CellDateEditors.h"
#include "ChaseDialog.h"
#include "CipherWrap.h"
#include "ClientConfigMgr.h"
#include "ClientPropertyMgr.h"
#include "ClientRestoreMgr.h"
#include "CoreHelper.h"
#include "DBProcessThread.h"
#include "DBProvision.h"
#include "EmailSend.h"
#include "Encrypt.h"
#include "EncpyLoader.h"
#include "InitModule.h"
#include "KXNetSDK.h"
#include "KestrelAppTesting.h"
#include "KestrelStyle.h"
#include "LocalLogMgr.h"
#include "LogService.h"
#include "ModelManager.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "RemoteConfigErrors.h"
#include "RevUziProcess.h"
#include "RevUziVersion.h"
#include "SerialKB.h"
#include "ShellParts.h"
#include "SplashScreen.h"
#include "LoginStart.h"
#include "StartupRules.h"
#include "StringResource.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UiFonts.h"
#include "TextFit.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace {
using Kestrel::CSingleton;

// The application key of the cloud service when the setup file names none.
const char* const kDefaultOpenApiAppKey = "5f0c7e2b9a4d4c1e8b3f6a7d2e9c0b41";

ClientConfigMgr* Config()
{
    return CSingleton<ClientConfigMgr>::Instance();
}

QString Setting(const char* key)
{
    const ClientConfig* setting = Config()->GetClientConfig(QString::fromLatin1(key));
    return setting != nullptr ? setting->GetValue().trimmed() : QString();
}

// A positive number of milliseconds from the setup file, else the default.
int Milliseconds(const char* key, int fallback)
{
    bool ok = false;
    const int value = Setting(key).toInt(&ok, 10);
    return ok && value > 0 ? value : fallback;
}

std::string Local8Bit(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

QString TypeName(const QObject* object)
{
    return object != nullptr ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(none)");
}
}  // namespace

CKestrelApplication::CKestrelApplication(const QString& id, int& argc, char** argv,
                                         const std::function<void()>& firstStart)
    : CSingleApplication(id, argc, argv),
      m_alarmAppLog(Kestrel::CAlarmListener::s_uAny, Kestrel::CAlarmListener::s_uAny)
{
    if (!isRunning() && firstStart)
    {
        firstStart();
    }
    setEffectEnabled(Qt::UI_AnimateMenu, false);
    setQuitOnLastWindowClosed(false);
    qKestrel::InstallScriptFallbacks();
    setFont(qKestrel::GetLanguageFont(ClientPropertyMgr::LANGUAGE_ENGLISH));
    SetStyle();
    qKestrel::InstallTextFitting(this);
    InitGuiModel();
    KestrelShell::RegisterShellParts();
    connect(this, &CKestrelApplication::SignalExitMessage, this, &CKestrelApplication::OnExitMessage);
}

CKestrelApplication::~CKestrelApplication()
{
    // A second start or a refused desktop never reached the database: nothing to take down.
    if (m_bShellStarted)
    {
        ShutDown();
    }
    // The facade and the cloud request manager go with this object, their children.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = nullptr;
}

void CKestrelApplication::ShutDown()
{
    Kestrel::CUserMgr* users = CSingleton<Kestrel::CUserMgr>::Instance();
    Kestrel::tagUserData user;
    if (users->GetCurrentUserData(user))
    {
        CSingleton<Kestrel::CLocalLogMgr>::Instance()->AddSystemLog(static_cast<long>(time(nullptr)),
                                                                    Kestrel::tagSystemLog::USER_LOGOUT,
                                                                    Local8Bit(tr("User Logout")), user.LSH);
    }
    KestrelAppTesting::Reach("UserLogout");
    qKestrel::ClearLoginStoresAtExit();
    if (m_bListenerRegistered)
    {
        CSingleton<Kestrel::CAlarmMgr>::Instance()->UnregisterListener(&m_alarmAppLog);
        m_bListenerRegistered = false;
    }
    KestrelAppTesting::Reach("UnregisterListener");
    if (m_bModelsMade)
    {
        CSingleton<CModelManager>::Instance()->Clear();
    }
    KestrelAppTesting::Reach("ModelsCleared");
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    KestrelAppTesting::Reach("RestoreCleared");
    Config()->Clear();
    KestrelAppTesting::Reach("ConfigCleared");
    CSingleton<CViewStoregeManager>::Instance()->Clear();
    KestrelAppTesting::Reach("PagesCleared");
    CSingleton<CSerialKB>::Instance()->CloseSerialKB();
    KestrelAppTesting::Reach("SerialKBClosed");
    ShowCloseSplash();
    KestrelAppTesting::Reach("CloseSplash");
    Kestrel::UninitModule();
    KestrelAppTesting::Reach("UninitModule");
    // The core's workers are gone: nothing can report to this object any more.
    if (m_bSinkRegistered)
    {
        CSingleton<Kestrel::CErrorImplMgr>::Instance()->DelErrorImpl(this);
        m_bSinkRegistered = false;
    }
}

void CKestrelApplication::SetStyle()
{
    setStyle(new CKestrelStyle());
    QFile file(QStringLiteral(":/qss/Kestrel.qss"));
    QString sheet;
    if (file.open(QIODevice::ReadOnly))
    {
        sheet = QString::fromLatin1(file.readAll());
    }
    sheet += QStringLiteral("CPushButton \n{ \noutline:none;\n}");
    setStyleSheet(sheet);
}

void CKestrelApplication::InitGuiModel()
{
    auto* facade = new CBusinessInterfaceMgr(this);
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = facade;
    qKestrel::InstallRemoteConfigErrorReporter(facade);
    CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = new Kestrel::COpenAPIRequestMgr(this);

    Config()->LoadConfigXml(qKestrel::GetTargetPathFile(QStringLiteral("Setup.xml")));
    CUiSingleton<ClientRestoreMgr>::Instance()->LoadXml(
        qKestrel::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    EncpyLoader::Instance()->LoadKeyXml(qKestrel::GetTargetPathFile(QStringLiteral("config2.xml")));
    ApplySetupSettings();
    qKestrel::InitGuiTextCodec(Config()->GetLocaleCodec());
    LoadTranslator();
    QFont tipFont = font();
    tipFont.setPointSize(13);
    CToolTip::setFont(tipFont);
    qKestrel::RegisterCellDateEditors();
}

// What the core and the shell services take from the setup file before anything starts.
void CKestrelApplication::ApplySetupSettings()
{
    const QByteArray key = Config()->GetAesKey();
    const QByteArray vector = Config()->GetAesVector();
    if (!CSingleton<AesEncrypt>::Instance()->SetAesKeyAndVector(key.toStdString(), vector.toStdString()))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CKestrelApplication] AesKey and AesVector of Setup.xml need 16 bytes each; the built-in ones "
                 "stay.");
    }

    Kestrel::tagOpenAPISettings cloud;
    cloud.m_strGlobalHost = Setting("OpenApiHost").toStdString();
    cloud.m_strCloudDomain = Setting("OpenApiDomain").toStdString();
    cloud.m_strAppKey = Setting("OpenApiAppKey").toStdString();
    if (cloud.m_strAppKey.empty())
    {
        cloud.m_strAppKey = kDefaultOpenApiAppKey;
    }
    cloud.m_strAppSecret = Setting("OpenApiAppSecret").toStdString();
    Kestrel::SetOpenAPISettings(cloud);

    tagEmailTransferSettings mail;
    mail.connectTimeoutMs = Milliseconds("MailConnectTimeoutMs", mail.connectTimeoutMs);
    mail.totalTimeoutMs = Milliseconds("MailTotalTimeoutMs", mail.totalTimeoutMs);
    mail.caFile = Setting("MailCAFile");
    SetEmailTransferSettings(mail);
}

void CKestrelApplication::LoadTranslator()
{
    ClientLanguageProperty* property = CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    if (property == nullptr)
    {
        return;
    }
    if (property->GetTranslator() != nullptr)
    {
        installTranslator(property->GetTranslator());
    }
    if (property->GetQtTranslator() != nullptr)
    {
        installTranslator(property->GetQtTranslator());
    }
    qKestrel::InitGuiLocale(property->GetLocale());
    const QFont languageFont = qKestrel::GetLanguageFont(property->GetKey());
    if (languageFont != font())
    {
        setFont(languageFont);
    }
}

bool CKestrelApplication::IsAvailableDesktop() const
{
    QList<QRect> screens;
    for (const qKestrel::ScreenGeometry& screen : qKestrel::GetScreenGeometries())
    {
        screens.append(screen.geometry);
    }
    return KestrelStartup::IsDesktopLargeEnough(screens);
}

void CKestrelApplication::FillCoreTexts()
{
    using Kestrel::CopyToField;
    Kestrel::StringResource& texts = Kestrel::g_struStrResource;
    CopyToField(texts.szNotSameTable, Local8Bit(tr("Not the same table:") + QLatin1Char(' ')));
    CopyToField(texts.szNoTable, Local8Bit(tr("No table:") + QLatin1Char(' ')));
    CopyToField(texts.szCameraPrefix, Local8Bit(tr("Camera")));
    CopyToField(texts.szIPCameraPrefix, Local8Bit(tr("IPCamera")));
    CopyToField(texts.szZeroCameraPrefix, Local8Bit(tr("ZeroCamera")));
    const char* const alarms[20] = {
        QT_TR_NOOP("Sensor Alarm"),
        QT_TR_NOOP("HDD Full Alarm"),
        QT_TR_NOOP("Video Lost Alarm"),
        QT_TR_NOOP("Motion Detection Alarm"),
        QT_TR_NOOP("VCA traverse plane Alarm"),
        QT_TR_NOOP("VCA intrusion Alarm"),
        QT_TR_NOOP("Defocus Alarm"),
        QT_TR_NOOP("Face Detection Alarm"),
        QT_TR_NOOP("Scence Change Alarm"),
        QT_TR_NOOP("Audio Exception Alarm"),
        QT_TR_NOOP("Audio Mutation Alarm"),
        QT_TR_NOOP("HDD Unformatted Alarm"),
        QT_TR_NOOP("HDD Read/Write Error Alarm"),
        QT_TR_NOOP("Video Tampering Alarm"),
        QT_TR_NOOP("Video Standard Mismatch Alarm"),
        QT_TR_NOOP("Illegal Access Alarm"),
        QT_TR_NOOP("Video Signal Exception"),
        QT_TR_NOOP("Alarm For Record Error"),
        QT_TR_NOOP("Array Exception"),
        QT_TR_NOOP("Input/recording resolution mismatch"),
    };
    for (int i = 0; i < 20; ++i)
    {
        CopyToField(texts.szAlarmType[i], Local8Bit(tr(alarms[i])));
    }
    CopyToField(texts.szSetupAlarmFailedDevice,
                Local8Bit(tr("Failed to setup alarm, device name: %s, error code: %d.")));
    CopyToField(texts.szSetupAlarmFailedNVR, Local8Bit(tr("Failed to setup alarm, NVR name: %s, error code: %d.")));
    CopyToField(texts.szSetupAlarmFailedDecoder,
                Local8Bit(tr("Failed to setup alarm, decoder name: %s, error code: %d.")));
    const char* const events[11] = {
        QT_TR_NOOP("Switch Alarms"),
        QT_TR_NOOP("Analog Alarms"),
        QT_TR_NOOP("Fault Alarms"),
        QT_TR_NOOP("Pull Out Sub Board"),
        QT_TR_NOOP("Insert Sub Board"),
        QT_TR_NOOP("Over temperature Max limits"),
        QT_TR_NOOP("Over Temperature Min Limits"),
        QT_TR_NOOP("Fan State Exception"),
        QT_TR_NOOP("Sub System Exception"),
        QT_TR_NOOP("Optical Excption"),
        QT_TR_NOOP("Front Panel Excption"),
    };
    for (int i = 0; i < 11; ++i)
    {
        CopyToField(texts.szDeviceEvent[i], Local8Bit(tr(events[i])));
    }
    // The program folder of the path helpers (the executable's folder, or the one tests give).
    texts.strAppDir = Kestrel::GetCurExeDir();
}

bool CKestrelApplication::LoadDataBase()
{
    m_bShellStarted = true;
    FillCoreTexts();
    const int logLevel = KestrelStartup::LogLevelOf(Config()->GetClientConfig(ClientConfigMgr::CONFIG_LOG_LEVEL));
    try
    {
        if (!ProvisionDataBase())
        {
            return false;
        }
        Kestrel::CDBApp().ChangeDefaultSysPath(Kestrel::GetCurExeDir() + "RevUzi.db", "/Share/");
        StartCore(logLevel);
        KestrelAppTesting::Reach("DataBase");
    }
    catch (const Kestrel::CError& error)
    {
        if (KestrelStartup::IsDamagedDatabase(error))
        {
            OfferRepair(std::string());
            return false;
        }
        if (error.GetKind() == Kestrel::ERROR_KIND_INCONSISTENT_DATA || error.GetKind() == Kestrel::ERROR_KIND_DATABASE)
        {
            ShowMessage(tr("Database exception occurs, please reinstall the database. code:") + QLatin1Char(' ') +
                        QString::number(error.GetCode()));
            WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", error.GetMessage().c_str());
            return false;
        }
        throw Kestrel::CError(error.GetKind(), error.GetMessage(), error.GetCode());
    }
    CSingleton<Kestrel::CAlarmMgr>::Instance()->RegisterListener(&m_alarmAppLog);
    m_bListenerRegistered = true;
    m_bSinkRegistered = CSingleton<Kestrel::CErrorImplMgr>::Instance()->AddErrorImpl(this);
    return true;
}

bool CKestrelApplication::ProvisionDataBase()
{
    QString error;
    QString notice;
    std::string damagedPath;
    const CDBProvision::Result result = CDBProvision::Run(
        error, notice, damagedPath, [this](QString& upgradeError) { return RunUpgrade(upgradeError); });
    if (result == CDBProvision::START_FAILED)
    {
        ShowMessage(error);
        return false;
    }
    if (result == CDBProvision::START_REPAIR)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", error.toLocal8Bit().constData());
        OfferRepair(damagedPath);
        return false;
    }
    if (!notice.isEmpty())
    {
        ShowMessage(notice);
    }
    return true;
}

bool CKestrelApplication::RunUpgrade(QString& error)
{
    ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"), tr("Database is being upgraded."), false);
    busy.setWindowFlags(Qt::SplashScreen);
    CUpdateNeySysThread worker;
    connect(&worker, &CBaseProcessThread::SignalStopThread, &busy, &ChaseDialog::SetStopChase);
    worker.start(QThread::InheritPriority);
    busy.exec();
    worker.wait();
    error = worker.m_strErrorMsg;
    return worker.m_bSuccess.load();
}

// The damaged file is the live one (empty path) or the one the provisioning moved aside.
void CKestrelApplication::OfferRepair(const std::string& damagedPath)
{
    ShowMessage(tr("Database disk image is malformed, try to repair."));
    QString error;
    const bool repaired = damagedPath.empty() ? RevUziProcess::RepairDBDiskImage(error)
                                              : RevUziProcess::RepairDBDiskImage(error, damagedPath);
    if (repaired)
    {
        ShowMessage(tr("Take effect after reboot."));
        return;
    }
    ShowMessage(error);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", error.toLocal8Bit().constData());
}

void CKestrelApplication::StartCore(int logLevel)
{
    const EncpyData key = EncpyLoader::Instance()->GetKeyConfig();
    Kestrel::CModuleStartupData startup;
    startup.m_iKeyType = key.m_iType;
    startup.m_keyMaterial = key.m_keyMaterial;
    startup.m_pDeriveKey = &ENCRYPT_GetKey;
    const ClientLanguageProperty* language = CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    startup.m_iLanguageType = language != nullptr ? language->GetKey() : 0;
    Kestrel::SetModuleStartupData(startup);
    Kestrel::InitModule(logLevel);

    // The add-on libraries of the device SDK lie in the program folder; the SDK notes them.
    const struct
    {
        int type;
        const char* file;
    } addOns[] = {{2, "libFormatConvert.so"}, {3, "libStreamRelayClient.so"}, {0, "libPlayKit.so"}};
    for (const auto& addOn : addOns)
    {
        const QByteArray path = (qKestrel::GetTargetPath() + QString::fromLatin1(addOn.file)).toLocal8Bit();
        NET_KX_LoadAdditionalLib(addOn.type, path.constData());
    }
}

bool CKestrelApplication::ShowLogin()
{
    return qKestrel::ShowLogin();
}

void CKestrelApplication::InitModels()
{
    CSingleton<CModelManager>::Instance();
    m_bModelsMade = true;
}

QColor CKestrelApplication::SplashColor()
{
    return QColor(168, 169, 170, 255);
}

CSplashScreen* CKestrelApplication::ShowSplash()
{
    const ClientLanguageProperty* language = CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    m_pSplash = new CSplashScreen(language != nullptr ? language->GetSplashPixmap() : QPixmap());
    m_pSplash->show();
    m_pSplash->SetMessageInfo(tr("Initializing parameters,Please wait..."), Qt::AlignCenter, SplashColor());
    CViewStoregeManager* pages = CSingleton<CViewStoregeManager>::Instance();
    const int count = pages->GetInitViewNum();
    for (int i = 0; i < count; ++i)
    {
        m_pSplash->SetMessageInfo(
            tr("Init Client...") + QStringLiteral("(%1%)").arg(KestrelStartup::SplashPercent(i, count)),
            Qt::AlignCenter, SplashColor());
        pages->InitAView(i);
    }
    m_pSplash->hide();
    return m_pSplash;
}

void CKestrelApplication::ShowCloseSplash()
{
    if (m_pSplash != nullptr)
    {
        m_pSplash->show();
        m_pSplash->SetMessageInfo(tr("Restore State..."), Qt::AlignCenter, SplashColor());
        delete m_pSplash;
        m_pSplash = nullptr;
    }
}

void CKestrelApplication::InitSerialKB()
{
    const Kestrel::CSystemCfg* settings = CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    CSingleton<CSerialKB>::Instance()->OpenSerialKB(settings != nullptr ? settings->GetCOMJoystick() : -1);
}

bool CKestrelApplication::Receive(const Kestrel::CError* error)
{
    m_bFatal.store(true);
    emit SignalExitMessage(KestrelStartup::FatalErrorText(*error));
    return true;
}

bool CKestrelApplication::FatalErrorReported()
{
    if (m_bFatal.load())
    {
        // A message queued from another thread is shown before the caller stops.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    return m_bFatal.load();
}

void CKestrelApplication::OnExitMessage(const QString& text)
{
    if (m_bExitShown)
    {
        return;
    }
    m_bExitShown = true;
    m_bFatal.store(true);
    ShowMessage(text);
    emit SignalCloseWindow();
}

bool CKestrelApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
    {
        return true;
    }
    try
    {
        return CSingleApplication::notify(receiver, event);
    }
    catch (const Kestrel::CError& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CKestrelApplication::notify] CError %d/%d delivering event %d to %s: %s", error.GetKind(),
                 error.GetCode(), static_cast<int>(event->type()), qPrintable(TypeName(receiver)),
                 error.GetMessage().c_str());
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CKestrelApplication::notify] %s delivering event %d to %s: %s",
                 typeid(error).name(), static_cast<int>(event->type()), qPrintable(TypeName(receiver)), error.what());
    }
    catch (...)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CKestrelApplication::notify] An exception delivering event %d to %s.",
                 static_cast<int>(event->type()), qPrintable(TypeName(receiver)));
    }
    return false;
}

void CKestrelApplication::ShowMessage(const QString& text)
{
    CWarningDlg::ShowMessageInfo(qKestrel::GetWindowTitle(), text);
}
