#pragma once
// The modal "System Option" dialog: the client's local settings on the General, Image, File and
// Alarm Sound pages and the SMTP settings on the Email page, with saving, restoring the defaults,
// closing with a question, the sound try-out buttons and the test mail.
//
// What the dialog applies at once goes through seams the shell sets: the device SDK's connect
// time-out, the live views' picture scale; the event search and playback pages get the scale
// through their OnDisplayScaleChanged slots, looked up in the page store. The test mail is sent on
// a worker thread while a busy box keeps the dialog waiting; the SMTP password is only ever in the
// masked field and the mail record.
//
// Threads: GUI thread only (the test mail's worker touches no widget).

#include <QString>

#include <cstdint>
#include <functional>

#include "BaseDialog.h"
#include "SystemOptionRules.h"
#include "ui_CSystemOptionWidget.h"

class CPathComboBox;
class CSoundPlayer;
class QKeyEvent;

class CSystemOptionWidget : public CBaseDialog
{
    Q_OBJECT

public:
    enum Page : int
    {
        PAGE_GENERAL = 0,
        PAGE_IMAGE = 1,
        PAGE_FILE = 2,
        PAGE_ALARM_SOUND = 3,
        PAGE_EMAIL = 4,
    };
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kLocalSettingsLog = 1800;

    // The device SDK's connect time-out (wait time, retries); NET_KX_SetConnectTime unless replaced.
    using ConnectTimeSetter = std::function<int(uint32_t waitMs, uint32_t tries)>;
    // Applies a stored display scale to the live views' play windows.
    using ScaleApplier = std::function<void(int scale)>;
    // Empty functions put the defaults back (the SDK; no live view).
    static void SetConnectTimeSetter(ConnectTimeSetter setter);
    static void SetLiveViewScaleApplier(ScaleApplier applier);

    explicit CSystemOptionWidget(QWidget* parent);
    ~CSystemOptionWidget() override;

    const KestrelUiForMac::Ui_CSystemOptionWidget& Form() const { return m_form; }
    CSoundPlayer* SoundPlayer() const { return m_pSoundPlayer; }

    void LoadSystemCfg();
    void LoadEmailCfg();
    bool IsChanged() const;
    // The text checks of the Email page (port excluded); false after the tooltip of the first failure.
    bool IsInputWright();

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int page);
    void OnShowSystemOption(int page);
    void OnDisplayScaleChanged();
    // False when an entry check stopped it (nothing saved).
    bool OnSave();
    void OnDefault();
    void OnClose();

private slots:
    void OnBtnMotionClicked();
    void OnBtnVideoClicked();
    void OnBtnAlarmClicked();
    void OnBtnDeviceClicked();
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitPages();
    void ConnectScaleReceivers();
    void FillInfoLabels();
    void ApplyPermissions(int page);
    KestrelSystemOption::tagShownOptions ShownOptions() const;
    KestrelSystemOption::tagShownEmail ShownEmail() const;
    void ShowEmailTip(QWidget* field, const QString& text);
    QWidget* FieldOf(KestrelSystemOption::EmailInputError error) const;
    // The General and Image setters; which of the two remembered changes happened.
    void SaveGeneral(bool& scaleChanged, bool& syncChanged, QStringList& refused);
    void SaveFolders(QStringList& refused);
    bool SaveEmail();
    void ApplyNetworkPerformance();
    void WriteSettingsLog();
    void PlaySound(const CPathComboBox* box);
    // 0 when the library took the mail, else its error number and, in detail, what lies behind it.
    uint32_t SendTestEmail(const NET_SMTPCLIENT_PARAM& param, const QByteArray& body, const QByteArray& receiver,
                           uint32_t& detail);

    KestrelUiForMac::Ui_CSystemOptionWidget m_form;
    CSoundPlayer* m_pSoundPlayer = nullptr;
    bool m_bClosing = false;
};

// Builds the dialog over the parent, opens it on the page, runs it and destroys it.
void RunSystemOptionDialog(QWidget* parent, int page);
