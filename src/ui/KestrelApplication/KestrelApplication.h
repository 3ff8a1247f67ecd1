#pragma once
// The application object: the single-instance base, the process's only error sink and the alarm
// centre's alarm-log listener. Its construction sets fonts, style, the start-up settings, the
// notification facade, the cloud settings and the translators up; the start-up (KestrelMain)
// then runs the database step, the login and the page creation behind the splash; its destructor
// is the shut-down: the logout row, the listener, models, window layout, settings and pages, the
// control keyboard, the closing splash and the core.
//
// Threads: everything on the GUI thread except Receive, which the core calls on the thread that
// raised the error; it only builds the text, sets m_bFatal (atomic) and emits SignalExitMessage,
// which reaches OnExitMessage on the GUI thread (queued from other threads). m_bExitShown is
// touched on the GUI thread only.

#include <QString>

#include <atomic>
#include <functional>

#include "AlarmListener.h"
#include "Error.h"
#include "SingleApplication.h"

class CSplashScreen;
class QColor;

class CKestrelApplication : public CSingleApplication, public Kestrel::CErrorImpl
{
    Q_OBJECT

public:
    // The identifier of the single-instance check.
    static constexpr const char* kApplicationId = "Kestrel Application";

    // firstStart runs when no other instance holds the single-instance lock, before anything
    // else of the construction (the start-up opens its log there).
    CKestrelApplication(const QString& id, int& argc, char** argv, const std::function<void()>& firstStart = {});
    ~CKestrelApplication() override;

    // The database step and the core start-up; true when the core is up and the listener and
    // the error sink are registered. A core error other than a database one is passed on.
    bool LoadDataBase();
    // True when a user is logged in.
    bool ShowLogin();
    // Builds the shared item models from the core (the registry's first use).
    void InitModels();
    // Creates every page behind the splash and returns the splash, hidden again.
    CSplashScreen* ShowSplash();
    void InitSerialKB();
    bool IsAvailableDesktop() const;

    // The error sink: always true.
    bool Receive(const Kestrel::CError* error) override;
    // True once a fatal error reached the sink; delivers its message first when it waits.
    bool FatalErrorReported();

    bool notify(QObject* receiver, QEvent* event) override;

    // The colour of the splash messages.
    static QColor SplashColor();

signals:
    void SignalExitMessage(const QString& text);
    void SignalCloseWindow();

public slots:
    void OnExitMessage(const QString& text);

private:
    void SetStyle();
    void InitGuiModel();
    void LoadTranslator();
    void ApplySetupSettings();
    void FillCoreTexts();
    bool ProvisionDataBase();
    bool RunUpgrade(QString& error);
    void OfferRepair(const std::string& damagedPath);
    void StartCore(int logLevel);
    // The destructor's steps once the database step has begun.
    void ShutDown();
    void ShowCloseSplash();
    void ShowMessage(const QString& text);

    Kestrel::CAlarmAppLog m_alarmAppLog;
    CSplashScreen* m_pSplash = nullptr;
    bool m_bShellStarted = false;  // the database step began
    bool m_bModelsMade = false;
    bool m_bListenerRegistered = false;
    bool m_bSinkRegistered = false;
    bool m_bExitShown = false;
    std::atomic<bool> m_bFatal{false};
};
