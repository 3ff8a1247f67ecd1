/*
 * Shows the stored system and e-mail settings in a paged dialog and writes the user's changes
 * back. The load methods fill the widgets from the two configuration objects, and ShownOptions()
 * and ShownEmail() read the widgets back into plain records, which the rules compare, check and
 * convert. Saving runs in a fixed order: entry checks, setters, change marks, Save(), then the
 * message, the log row and the effects on time sync and display scale. Closing goes through the
 * same save after a question, with m_bClosing keeping its messages quiet. The test mail takes what
 * the page shows and is sent on a worker thread while a waiting dialog runs the event loop.
 */
#include "SystemOptionWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QPointer>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "AutoLoginStore.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DiskSpace.h"
#include "EmailSend.h"
#include "Error.h"
#include "ErrorInfoMgr.h"
#include "FittedCaption.h"
#include "KXNetSDK.h"
#include "LineEdit.h"
#include "LogService.h"
#include "OperationLogRow.h"
#include "BaseFrame.h"
#include "PageShell.h"
#include "PathComboBox.h"
#include "RankButton.h"
#include "Singleton.h"
#include "SoundPlayer.h"
#include "SyncTimeMgr.h"
#include "SystemCfgMgr.h"
#include "TextFit.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "User.h"
#include "UserMgr.h"
#include "Validator.h"
#include "WarningDlg.h"

namespace Rules = KestrelSystemOption;

namespace {
// Needed to edit the pages and to use Save and Default.
constexpr int kLocalSettingsPermis = 401;
// Needed together with kLocalSettingsPermis before the test mail button is enabled.
constexpr int kSendEmailPermis = 200;
// Module number and, below, error code under which the general text of a failed test mail is
// looked up.
constexpr uint32_t kEmailModule = 6;
constexpr unsigned kSendFailed = 3;
// The two page types ConnectScaleReceivers() looks for in the page store.
constexpr int kEventSearchPage = 4;
constexpr int kPlaybackPage = 5;
// Entry limits given to the validators: 32 for server, user name and password, 48 for each of the
// two addresses.
constexpr int kServerBytes = 32;
constexpr int kAddressBytes = 48;
// Shared by the time editor's display, the parsing of the stored time and the reading back. One
// format for all three lets an untouched time compare equal to the stored one.
constexpr const char* kTimeFormat = "HH:mm:ss";

// The static inside the function is built on first use, so a setter can be installed at any point
// of start-up. It is shared by all dialogs; while it is empty, SetConnectTime() calls the SDK
// directly.
CSystemOptionWidget::ConnectTimeSetter& ConnectTimeSetterRef()
{
    static CSystemOptionWidget::ConnectTimeSetter s_setter;
    return s_setter;
}

// Held the same way as the connect time setter, but with no fallback: while it is empty, a scale
// change does nothing to the live views.
CSystemOptionWidget::ScaleApplier& ScaleApplierRef()
{
    static CSystemOptionWidget::ScaleApplier s_applier;
    return s_applier;
}

// Callers have to allow for null. SaveGeneral(), SaveFolders() and ApplyNetworkPerformance() use
// the result unchecked, because OnSave() and OnDefault() have tested it before they call them.
Kestrel::CSystemCfg* SystemCfg()
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

// May be null as well; loading then shows an empty record, and comparing and saving count the
// e-mail page as unchanged.
Kestrel::CEmailCfg* EmailCfg()
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
}

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// Asks anew on each call and keeps no result, so a page switch sees the current user's rights at
// that moment.
bool HasPermis(int type)
{
    return Users()->VerifyCurUserPermis(type, Kestrel::CUser::s_uNoneParam);
}

// Tested for null before each message; without it the work is done silently.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Turns a stored performance into a device time-out and hands it to the installed setter, or to
// the SDK when there is none. A value outside the known performances gives 0 ms, and the time-out
// in force is then left alone.
void SetConnectTime(int performance)
{
    const uint32_t waitMs = Rules::ConnectTimeMs(performance);
    if (waitMs == 0)
    {
        return;
    }
    const CSystemOptionWidget::ConnectTimeSetter& setter = ConnectTimeSetterRef();
    if (setter)
    {
        setter(waitMs, 0);
    }
    else
    {
        NET_KX_SetConnectTime(waitMs, 0);
    }
}

// The scale is passed as the box index that is stored: 0 full screen, 1 for 4:3, 2 for 16:9.
void ApplyScaleToLiveViews(int scale)
{
    const CSystemOptionWidget::ScaleApplier& applier = ScaleApplierRef();
    if (applier)
    {
        applier(scale);
    }
}

// Acts on the running time sync only; the stored switch has to be set by the caller.
void StartOrStopSync(bool on)
{
    Kestrel::CSyncTimeMgr* sync = Kestrel::CSingleton<Kestrel::CSyncTimeMgr>::Instance();
    if (on)
    {
        sync->StartSyncTime();
    }
    else
    {
        sync->StopSyncTime();
    }
}

// The box's one item: the stored path, in folder or existing-file mode.
void FillPathBox(CPathComboBox* box, const QString& path, QFileDialog::FileMode mode)
{
    // Cleared first, so that repeated loading, as after restoring the defaults, leaves one path
    // and no earlier ones.
    box->clear();
    box->addItem(path);
    box->SetFileMode(mode);
}

void FillSoundBox(CPathComboBox* box, const QString& path, const QString& title, const QString& filter)
{
    FillPathBox(box, path, QFileDialog::ExistingFile);
    box->SetPathTitle(title);
    box->SetFilter(filter);
}

// An index past the end becomes -1, meaning no choice: a stored scale of 7 in a box of three items
// selects nothing. ShownOptions() then reports -1 and saving keeps the stored 7 instead of
// overwriting it with a guess.
void SelectIndex(QComboBox* box, int index)
{
    box->setCurrentIndex(index < box->count() ? index : -1);
}

// Each item shows a text and carries its seconds as item data, so texts and values must stand in
// the same order. With the table 180, 300, 600 and a stored 300, IndexOf() gives 1 and "5m" is
// selected; a stored 240 is in no item and selects nothing.
template <size_t N>
void FillSeconds(QComboBox* box, const std::array<uint32_t, N>& values, const QStringList& texts, uint32_t stored)
{
    box->clear();
    // Ends at the shorter of the two lists, so no item is made without both a text and a value.
    for (size_t i = 0; i < N && static_cast<int>(i) < texts.size(); ++i)
    {
        box->addItem(texts[static_cast<int>(i)], values[i]);
    }
    SelectIndex(box, Rules::IndexOf(values, stored));
}

// Reads the seconds FillSeconds() put into the current item. With no current item the data is
// invalid, which becomes -1, the mark for keeping the stored value.
int ItemSeconds(const QComboBox* box)
{
    const QVariant data = box->currentData();
    return data.isValid() ? data.toInt() : -1;
}

// Takes one closing colon off, so a caption such as "Name:" can be listed as "Name" among the
// refused settings.
QString LabelName(const QLabel* label)
{
    QString text = label->text();
    if (text.endsWith(QLatin1Char(':')))
    {
        text.chop(1);
    }
    return text;
}

// Builds one or two styled paragraphs for an information label. Both texts are escaped before they
// enter the markup, so a "<" or "&" in a translation is shown as a character. An empty second text
// gives a single paragraph, as on the Email page.
QString InfoText(const QString& first, const QString& second)
{
    const QString style = QStringLiteral("font-family:'Arial'; font-size:13pt; color:#467735;");
    QString html = QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px; %1\">%2</p>")
                       .arg(style, (second.isEmpty() ? first : first + QLatin1Char(' ')).toHtmlEscaped());
    if (!second.isEmpty())
    {
        html += QStringLiteral("<p style=\"margin-top:6px; margin-bottom:0px; %1\">%2</p>")
                    .arg(style, second.toHtmlEscaped());
    }
    return html;
}
}  // namespace

// Replaces the setter for the whole process, not for one dialog. Passing an empty one brings back
// the direct SDK call.
void CSystemOptionWidget::SetConnectTimeSetter(ConnectTimeSetter setter)
{
    ConnectTimeSetterRef() = std::move(setter);
}

// Also process-wide. It has to be installed before a scale change is saved for the live views to
// follow that change.
void CSystemOptionWidget::SetLiveViewScaleApplier(ScaleApplier applier)
{
    ScaleApplierRef() = std::move(applier);
}

// The order matters here: the pages are built before the row signal is connected, the widgets
// exist before they are loaded, and the page is shown and its rights applied once the values are
// in.
CSystemOptionWidget::CSystemOptionWidget(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetTitle(tr("System Option"));
    SetCloseBtnBehavior(false);
    // Owned by the dialog through its parent, so it lives as long as the sound buttons that use
    // it.
    m_pSoundPlayer = new CSoundPlayer(this);
    // Selects the first row while currentRowChanged is still unconnected, so OnClickSytemOption()
    // does not run yet; it is called directly further down.
    InitPages();

    // The port's byte limit goes first; the range validator replaces it.
    m_form.m_pEditSmtpServer->setValidator(new CRegExpValidator(kServerBytes, m_form.m_pEditSmtpServer));
    m_form.m_pEditSmtpPort->setValidator(new CRegExpValidator(5, m_form.m_pEditSmtpPort));
    // setValidator() does not take ownership, so each validator gets its line edit as parent and
    // goes with it. An empty field still has no number in range, which is why saving and the test
    // mail ask PortOf() again.
    m_form.m_pEditSmtpPort->setValidator(new CIntValidator(1, 65535, m_form.m_pEditSmtpPort));
    m_form.m_pEditUserName->setValidator(new CRegExpValidator(kServerBytes, m_form.m_pEditUserName));
    m_form.m_pEditPassword->setValidator(new CRegExpValidator(kServerBytes, m_form.m_pEditPassword));
    m_form.m_pEditEmailFrom->setValidator(new CRegExpValidator(kAddressBytes, m_form.m_pEditEmailFrom));
    m_form.m_pEditEmailTo->setValidator(new CRegExpValidator(kAddressBytes, m_form.m_pEditEmailTo));

    connect(m_form.m_pListWidget, &QListWidget::currentRowChanged, this, &CSystemOptionWidget::OnClickSytemOption);
    connect(m_form.m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(m_form.m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    // The close button leads to OnClose(), which offers to save before it calls close().
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CSystemOptionWidget::OnClose);
    connect(m_form.pBtnMotion, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnMotionClicked);
    connect(m_form.pBtnVideo, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnVideoClicked);
    connect(m_form.pBtnAlarm, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnAlarmClicked);
    connect(m_form.pBtnDevice, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnDeviceClicked);
    connect(m_form.pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
    // clicked reports the user's action and not setChecked(), so loading does not reach this slot.
    // LoadSystemCfg() therefore enables or disables the time editor itself.
    connect(m_form.m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    ConnectScaleReceivers();

    // Hidden is not the same as unused: the TV wall time, toolbar and auto-start widgets are still
    // loaded and read back, so saving writes the values they were loaded with. Dropping their
    // loading would make a save overwrite those settings.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_form.m_pLabelTvwallCycleTime, m_form.m_pCmbTvwallCycleTime,
                                                           m_form.m_pLabelCOMJoystick, m_form.m_pCmbCOMJoystick,
                                                           m_form.m_pLabelPicQuality, m_form.m_pRankBtnPicQuality,
                                                           m_form.m_pChkEnableToolbar, m_form.m_pChkAutoStart})
    {
        hidden->hide();
    }
    m_form.m_pRankBtnPicQuality->SetPurpose(m_form.m_pLabelPicQuality->text());
    m_form.m_pRankBtnNetworkPerformance->SetPurpose(m_form.m_pLabelNetworkPerformance->text());
    m_form.m_pRankBtnPlayPerformance->SetPurpose(m_form.m_pLabelPlayPerformance->text());
    LoadSystemCfg();
    LoadEmailCfg();
    // Shows the first page and applies the user's rights to it, which the row selection in
    // InitPages() did not do.
    OnClickSytemOption(PAGE_GENERAL);
    // The two buttons get their state once, here, whereas the rights on the pages are looked up
    // again at each page switch.
    const bool mayChange = HasPermis(kLocalSettingsPermis);
    m_form.m_pSaveBtn->setEnabled(mayChange);
    m_form.m_pDefaultBtn->setEnabled(mayChange);
    setFixedSize(kWidth, kHeight);
    FillInfoLabels();
    // Default and Save keep their given widths.
    qKestrel::KeepFixedCaptionsFitted(this);
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

// Fills the list on the left. The row number is used directly as the index into the stacked widget
// and compared with the PAGE_ values, so these rows, the pages and those values must keep one
// order.
void CSystemOptionWidget::InitPages()
{
    struct Row
    {
        // QT_TR_NOOP only marks the text for translation; the static table keeps the source text,
        // and tr() translates it when the row is made.
        const char* text;
        const char* icon;
    };
    static const Row kRows[] = {
        {QT_TR_NOOP("General"), ":/images/SystemOption/General.png"},
        {QT_TR_NOOP("Image"), ":/images/SystemOption/Image.png"},
        {QT_TR_NOOP("File"), ":/images/SystemOption/File.png"},
        {QT_TR_NOOP("Alarm Sound"), ":/images/SystemOption/Alarm.png"},
        {QT_TR_NOOP("Email"), ":/images/SystemOption/Email.png"},
    };
    for (const Row& row : kRows)
    {
        // The list widget given as parent appends the item and owns it, so the pointer is not
        // kept.
        new QListWidgetItem(QIcon(QString::fromLatin1(row.icon)), tr(row.text), m_form.m_pListWidget);
    }
    qKestrel::FitRowTexts(m_form.m_pListWidget);
    m_form.m_pListWidget->setCurrentRow(PAGE_GENERAL);
    const QIcon sound(QStringLiteral(":/images/MainView/ButtonIcon/broadcast.png"));
    for (QPushButton* button : {m_form.pBtnMotion, m_form.pBtnVideo, m_form.pBtnAlarm, m_form.pBtnDevice})
    {
        button->setIcon(sound);
    }
    m_form.m_pEditSyncTime->setDisplayFormat(QString::fromLatin1(kTimeFormat));
}

// Connects the scale signal to this dialog's own handler, which serves the live views, and to the
// event search and playback pages that exist at this moment. A page created later, while the
// dialog is open, is not connected.
void CSystemOptionWidget::ConnectScaleReceivers()
{
    connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, this, &CSystemOptionWidget::OnDisplayScaleChanged);
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    if (store == nullptr)
    {
        return;
    }
    for (int type : {kEventSearchPage, kPlaybackPage})
    {
        // A type without a page is passed over. The page is known as a plain QObject, hence the
        // connection by name: a renamed slot would show up as a warning at run time, not as a
        // compile error.
        if (QObject* page = store->GetViewByType(type))
        {
            connect(this, SIGNAL(SignalDisplayScaleChanged()), page, SLOT(OnDisplayScaleChanged()));
        }
    }
}

void CSystemOptionWidget::FillInfoLabels()
{
    m_form.m_pGeneralInfoLabel->setText(
        InfoText(tr("Set frequently used parameters"), tr("(Log expired time, image quality, etc.).")));
    m_form.m_pImageInfoLabel->setText(
        InfoText(tr("Configure image settings"), tr("(display scale, play performance, etc.).")));
    m_form.m_pFileInfoLabel->setText(InfoText(tr("Configure the saving path for record files, captured images,"),
                                              tr("remote configuration files, etc.")));
    m_form.m_pAlarmSoundInfoLabel->setText(InfoText(tr("Configure alarm sound for motion detection, video abnormal,"),
                                                    tr("alarm input and device abnormal.")));
    m_form.m_pEmailInfoLabel->setText(InfoText(tr("Configure Email sending/receiving parameters."), QString()));
}

// Overwrites whatever the widgets hold with the stored settings, so unsaved entries are lost. It
// runs when the dialog is built and again after the defaults are restored.
void CSystemOptionWidget::LoadSystemCfg()
{
    const Kestrel::CSystemCfg* cfg = SystemCfg();
    // A copy, so all widgets are filled from one state; without a configuration object they show a
    // default-constructed record.
    const Kestrel::tagSystemParamData stored = cfg != nullptr ? cfg->GetSystemParam() : Kestrel::tagSystemParamData();
    // The eight texts match the eight table values by position: 60 seconds is the fifth value and
    // shows the fifth text, "1m". A new time needs an entry in both lists.
    FillSeconds(m_form.m_pCmbTvwallCycleTime, Rules::kTVWallTimes,
                {tr("5s"), tr("10s"), tr("20s"), tr("30s"), tr("1m"), tr("2m"), tr("3m"), tr("5m")},
                stored.TVWallCycleTime);
    FillSeconds(m_form.m_pCmbInstantPlaybackTime, Rules::kInstantPlaybackTimes, {tr("3m"), tr("5m"), tr("10m")},
                stored.InstantPlaybackTime);
    m_form.m_pCmbLogRemainTime->clear();
    m_form.m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Hafe A Month"), tr("A Month")});
    // These items carry no data; their position in kLogRemainDays is the only link. A stored 15
    // gives index 1, and ShownOptions() turns index 1 back into 15.
    SelectIndex(m_form.m_pCmbLogRemainTime, Rules::IndexOf(Rules::kLogRemainDays, stored.LogRetentionTime));
    m_form.m_pCmbDisplayScale->clear();
    m_form.m_pCmbDisplayScale->addItems({tr("Full Screen"), QStringLiteral("4:3"), QStringLiteral("16:9")});
    // The stored number is itself the index, so 2 selects 16:9. A negative number, or one of 3 and
    // above, leaves the box without a choice.
    SelectIndex(m_form.m_pCmbDisplayScale, stored.DisplayScale >= 0 ? stored.DisplayScale : -1);

    // The level runs against the stored value: stored 0 shows level 3 and stored 2 shows level 1.
    // Another value gives rank 0, which PerformanceOfRank() answers with -1, so saving leaves it
    // as it was.
    m_form.m_pRankBtnNetworkPerformance->SetRank(Rules::RankOfPerformance(stored.NetworkPerformance));
    m_form.m_pRankBtnPlayPerformance->SetRank(Rules::RankOfPerformance(stored.PlayPerformance));

    m_form.m_pChkEnableToolbar->setChecked(stored.IsEnableToolBar);
    m_form.m_pChkAutoStart->setChecked(stored.IsAutoStart);
    m_form.m_pChkAutoLogin->setChecked(stored.IsAutoLogin);
    // Checked for a stored 1 and no other value; saving then writes 1 or 0.
    m_form.m_pChkPlaybackPriority->setChecked(stored.PlaybackPriority == 1);
    m_form.m_pChkResumePreview->setChecked(stored.IsResumePreview);
    m_form.m_pChkboxHighlight->setChecked(stored.EnableHighlight);
    m_form.m_pChkboxVCARule->setChecked(stored.EnableRuleShow);
    m_form.m_pChkboxAutoStream->setChecked(stored.EnableAutoChangeStreamType);
    m_form.m_pChkAutoSyncTime->setChecked(stored.IsAutoSyncTime);
    m_form.m_pEditSyncTime->setTime(QTime::fromString(Rules::ShownText(stored.SyncTime, sizeof(stored.SyncTime)),
                                                      QString::fromLatin1(kTimeFormat)));
    // Has to follow the stored switch here, since setChecked() above does not trigger
    // OnChkAutoSyncTime().
    m_form.m_pEditSyncTime->setEnabled(stored.IsAutoSyncTime);

    // The stored paths are fixed character arrays, so each is read with the size of its own field.
    FillPathBox(m_form.m_pCmbVideoSavePath, Rules::ShownText(stored.VideoFile, sizeof(stored.VideoFile)),
                QFileDialog::Directory);
    FillPathBox(m_form.m_pCmbPicSavePath, Rules::ShownText(stored.CaptureFile, sizeof(stored.CaptureFile)),
                QFileDialog::Directory);
    FillPathBox(m_form.m_pCmbConfigFileSavePath,
                Rules::ShownText(stored.DeviceConfigFile, sizeof(stored.DeviceConfigFile)), QFileDialog::Directory);
    const QString title = tr("Open Audio File");
    const QString filter = tr("Audio Files") + QStringLiteral(" (*.wav)");
    FillSoundBox(m_form.m_pCmbMotionSound, Rules::ShownText(stored.MotionSoundFile, sizeof(stored.MotionSoundFile)),
                 title, filter);
    FillSoundBox(m_form.m_pCmbVideoAbnormalSound,
                 Rules::ShownText(stored.VideoAbnormalSoundFile, sizeof(stored.VideoAbnormalSoundFile)), title, filter);
    FillSoundBox(m_form.m_pCmbAlarmInputSound,
                 Rules::ShownText(stored.AlarmInputSoundFile, sizeof(stored.AlarmInputSoundFile)), title, filter);
    FillSoundBox(m_form.m_pCmbDveAbnormalSound,
                 Rules::ShownText(stored.DeviceAbnormalSoundFile, sizeof(stored.DeviceAbnormalSoundFile)), title,
                 filter);
    m_form.m_pLabelCOMJoystick->hide();
    m_form.m_pCmbCOMJoystick->hide();
}

// Refills the Email page, dropping unsaved entries.
void CSystemOptionWidget::LoadEmailCfg()
{
    const Kestrel::CEmailCfg* cfg = EmailCfg();
    const Kestrel::tagEmailData stored = cfg != nullptr ? cfg->GetEmailData() : Kestrel::tagEmailData();
    m_form.m_pEditSmtpServer->setText(Rules::ShownText(stored.SMTPAddr, sizeof(stored.SMTPAddr)));
    // A stored 0 appears as "0", which the port check refuses at the next save or test mail.
    m_form.m_pEditSmtpPort->setText(QString::number(stored.SMTPPort));
    m_form.m_pEditUserName->setText(Rules::ShownText(stored.SMTPUserName, sizeof(stored.SMTPUserName)));
    m_form.m_pEditPassword->setText(Rules::ShownText(stored.SMTPPwd, sizeof(stored.SMTPPwd)));
    m_form.m_pEditEmailFrom->setText(Rules::ShownText(stored.EmailFrom, sizeof(stored.EmailFrom)));
    m_form.m_pEditEmailTo->setText(Rules::ShownText(stored.EmailTo, sizeof(stored.EmailTo)));
    // "Not-Encrypted" is the starting choice and a stored flag replaces it. Should both flags be
    // stored, STARTTLS is checked last and is the one that shows.
    m_form.m_pRadioOff->setChecked(true);
    if (stored.IsSSL)
    {
        m_form.m_pRadioSSL->setChecked(true);
    }
    if (stored.IsSTARTTLS)
    {
        m_form.m_pRadioTLS->setChecked(true);
    }
}

// The one reading of the four settings pages, used for comparing as well as for saving, so both
// judge the same values. Missing choices become -1; nothing is checked or stored here.
Rules::tagShownOptions CSystemOptionWidget::ShownOptions() const
{
    Rules::tagShownOptions shown;
    shown.tvWallTime = ItemSeconds(m_form.m_pCmbTvwallCycleTime);
    const int logIndex = m_form.m_pCmbLogRemainTime->currentIndex();
    // Turns the index back into days, and an index outside the table, such as -1, into -1.
    shown.logDays = logIndex >= 0 && logIndex < static_cast<int>(Rules::kLogRemainDays.size())
                        ? static_cast<int>(Rules::kLogRemainDays[static_cast<size_t>(logIndex)])
                        : -1;
    // currentIndex() is already -1 when nothing is selected, which fits the rule for a missing
    // choice.
    shown.displayScale = m_form.m_pCmbDisplayScale->currentIndex();
    shown.instantPlayback = ItemSeconds(m_form.m_pCmbInstantPlaybackTime);
    // Converts the level back: level 2 becomes 1 and level 3 becomes 0, the reverse of what
    // loading did.
    shown.networkPerformance = Rules::PerformanceOfRank(m_form.m_pRankBtnNetworkPerformance->GetRank());
    shown.playPerformance = Rules::PerformanceOfRank(m_form.m_pRankBtnPlayPerformance->GetRank());
    shown.toolbar = m_form.m_pChkEnableToolbar->isChecked();
    shown.autoStart = m_form.m_pChkAutoStart->isChecked();
    shown.autoLogin = m_form.m_pChkAutoLogin->isChecked();
    shown.playbackPriority = m_form.m_pChkPlaybackPriority->isChecked();
    shown.resumePreview = m_form.m_pChkResumePreview->isChecked();
    shown.autoSyncTime = m_form.m_pChkAutoSyncTime->isChecked();
    shown.syncTime = m_form.m_pEditSyncTime->time().toString(QString::fromLatin1(kTimeFormat));
    shown.highlight = m_form.m_pChkboxHighlight->isChecked();
    shown.vcaRule = m_form.m_pChkboxVCARule->isChecked();
    shown.autoStream = m_form.m_pChkboxAutoStream->isChecked();
    shown.videoFile = m_form.m_pCmbVideoSavePath->currentText();
    shown.captureFile = m_form.m_pCmbPicSavePath->currentText();
    shown.configFile = m_form.m_pCmbConfigFileSavePath->currentText();
    shown.motionSound = m_form.m_pCmbMotionSound->currentText();
    shown.videoSound = m_form.m_pCmbVideoAbnormalSound->currentText();
    shown.alarmSound = m_form.m_pCmbAlarmInputSound->currentText();
    shown.deviceSound = m_form.m_pCmbDveAbnormalSound->currentText();
    return shown;
}

// The texts are passed on as typed, without trimming; the checks and the conversion to stored text
// work on this record.
Rules::tagShownEmail CSystemOptionWidget::ShownEmail() const
{
    Rules::tagShownEmail shown;
    shown.server = m_form.m_pEditSmtpServer->text();
    shown.port = m_form.m_pEditSmtpPort->text();
    shown.user = m_form.m_pEditUserName->text();
    shown.password = m_form.m_pEditPassword->text();
    shown.from = m_form.m_pEditEmailFrom->text();
    shown.to = m_form.m_pEditEmailTo->text();
    shown.plain = m_form.m_pRadioOff->isChecked();
    shown.ssl = m_form.m_pRadioSSL->isChecked();
    shown.starttls = m_form.m_pRadioTLS->isChecked();
    return shown;
}

// Compares what the widgets show with what is stored, so an entry changed and then changed back
// counts as unchanged. A missing configuration object counts as unchanged too, as there is nothing
// to save to.
bool CSystemOptionWidget::IsChanged() const
{
    const Kestrel::CSystemCfg* system = SystemCfg();
    const Kestrel::CEmailCfg* email = EmailCfg();
    return (system != nullptr && Rules::IsSystemChanged(ShownOptions(), system->GetSystemParam())) ||
           (email != nullptr && Rules::IsEmailChanged(ShownEmail(), email->GetEmailData()));
}

// Opens the dialog at a given page. The row is read back from the list, so what is shown is the
// row the list really holds.
void CSystemOptionWidget::OnShowSystemOption(int page)
{
    m_form.m_pListWidget->setCurrentRow(page);
    // The row may already be current: the page shows all the same.
    OnClickSytemOption(m_form.m_pListWidget->currentRow());
}

void CSystemOptionWidget::OnClickSytemOption(int page)
{
    // The list reports -1 when no row is current; the page on show then stays.
    if (page < 0 || page >= m_form.m_pStackedWidget->count())
    {
        return;
    }
    if (m_form.m_pStackedWidget->currentIndex() != page)
    {
        m_form.m_pStackedWidget->setCurrentIndex(page);
    }
    // Done even when the page was already in front, so that its rights are applied on the first
    // display too.
    ApplyPermissions(page);
}

// Other pages are switched on or off as a whole. On the Email page the children are set one by
// one, because the test button depends on a second right.
void CSystemOptionWidget::ApplyPermissions(int page)
{
    const bool mayChange = HasPermis(kLocalSettingsPermis);
    QWidget* shown = m_form.m_pStackedWidget->widget(page);
    if (page != PAGE_EMAIL)
    {
        shown->setEnabled(mayChange);
        return;
    }
    for (QWidget* child : shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        child->setEnabled(mayChange);
    }
    // Must come after the loop, which may have enabled the button on the first right alone. Both
    // rights are needed.
    m_form.pTestEmailBtn->setEnabled(mayChange && HasPermis(kSendEmailPermis));
    m_form.m_pEditSmtpServer->setFocus();
}

// Reads the scale from the configuration and not from the box, so the signal may be sent only
// after the new scale has been set there.
void CSystemOptionWidget::OnDisplayScaleChanged()
{
    const Kestrel::CSystemCfg* cfg = SystemCfg();
    if (cfg != nullptr)
    {
        ApplyScaleToLiveViews(cfg->GetDisplayScale());
    }
}

// Brings the Email page forward before it works out the position, so that the tip appears at the
// upper left corner of a field the user can see.
void CSystemOptionWidget::ShowEmailTip(QWidget* field, const QString& text)
{
    m_form.m_pStackedWidget->setCurrentIndex(PAGE_EMAIL);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

// Null for None. ShowEmailTip() uses the field without a test, so this result may be passed on
// only for a real error.
QWidget* CSystemOptionWidget::FieldOf(Rules::EmailInputError error) const
{
    switch (error)
    {
        case Rules::EmailInputError::Port:
            return m_form.m_pEditSmtpPort;
        case Rules::EmailInputError::Server:
            return m_form.m_pEditSmtpServer;
        case Rules::EmailInputError::UserName:
            return m_form.m_pEditUserName;
        case Rules::EmailInputError::Password:
            return m_form.m_pEditPassword;
        case Rules::EmailInputError::Sender:
            return m_form.m_pEditEmailFrom;
        case Rules::EmailInputError::Receiver:
            return m_form.m_pEditEmailTo;
        case Rules::EmailInputError::None:
            break;
    }
    return nullptr;
}

// Shows a tip at the first failing field. A port error passes as correct here, and since the port
// is checked before the other fields, it would hide their errors. OnSave() must therefore have
// refused a zero port beforehand.
bool CSystemOptionWidget::IsInputWright()
{
    const Rules::EmailInputError error = Rules::CheckEmailInput(ShownEmail());
    if (error == Rules::EmailInputError::None || error == Rules::EmailInputError::Port)
    {
        return true;
    }
    ShowEmailTip(FieldOf(error), Rules::EmailInputErrorText(error));
    return false;
}

// False means that nothing was stored, because an entry check failed or there is no configuration;
// OnClose() keeps the dialog open on it. True does not mean that every value was accepted: refused
// settings are named in the message and the rest is saved.
bool CSystemOptionWidget::OnSave()
{
    // Covers an empty field, a text that is no number, and 0. It stands before IsInputWright(),
    // which relies on it.
    if (Rules::PortOf(m_form.m_pEditSmtpPort->text()) == 0)
    {
        m_form.m_pListWidget->setCurrentRow(PAGE_EMAIL);
        m_form.m_pEditSmtpPort->setFocus();
        ShowEmailTip(m_form.m_pEditSmtpPort, Rules::EmailInputErrorText(Rules::EmailInputError::Port));
        return false;
    }
    if (!IsInputWright())
    {
        return false;
    }
    Kestrel::CSystemCfg* cfg = SystemCfg();
    if (cfg == nullptr)
    {
        return false;
    }
    bool scaleChanged = false;
    bool syncChanged = false;
    QStringList refused;
    // These two hand the values to the configuration object and collect the names of refused
    // settings; the Save() below comes after both.
    SaveGeneral(scaleChanged, syncChanged, refused);
    SaveFolders(refused);

    // The marks and IsModified() are read after the setters and before Save(), so they describe
    // this save whatever Save() does to them.
    Rules::tagChangeMarks marks;
    marks.videoFile = cfg->IsVideoFileChanged();
    marks.playPerformance = cfg->IsPlayPerformanceChanged();
    marks.networkPerformance = cfg->IsNetworkPerformanceChanged();
    marks.highlight = cfg->IsHighlightChanged();
    marks.autoStream = cfg->IsAutoStreamChanged();
    const bool systemModified = cfg->IsModified();
    cfg->Save();
    // Called before the test below and not inside it, since the e-mail settings have to be saved
    // even when the system settings did not change.
    const bool emailModified = SaveEmail();

    // Nothing changed and nothing was refused: the user gets the bare success text and no log row
    // is written. A refusal alone goes on to the fuller message.
    if (!systemModified && !emailModified && refused.isEmpty())
    {
        // No message while the dialog is closing, here and at the end of the save.
        if (!m_bClosing && Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false);
        }
        return true;
    }
    if (marks.networkPerformance)
    {
        ApplyNetworkPerformance();
    }
    // A save in which values were only refused changes nothing and leaves no log row.
    if (systemModified || emailModified)
    {
        WriteSettingsLog();
    }
    if (!m_bClosing && Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(Rules::SaveResultText(marks, refused), this, false);
    }
    // Follows the stored switch, not the check box, and runs after Save(). It acts only when the
    // switch was turned, so an ordinary save does not restart a running sync.
    if (syncChanged)
    {
        StartOrStopSync(cfg->GetIsAutoSyncTime());
    }
    if (scaleChanged)
    {
        // The receivers are told after the new scale is set; OnDisplayScaleChanged() reads it from
        // the configuration.
        emit SignalDisplayScaleChanged();
    }
    return true;
}

// Needs an existing configuration object. The two flags are set to true but not reset here, so the
// caller starts them at false; refused names are added to the list.
void CSystemOptionWidget::SaveGeneral(bool& scaleChanged, bool& syncChanged, QStringList& refused)
{
    Kestrel::CSystemCfg* cfg = SystemCfg();
    const Rules::tagShownOptions shown = ShownOptions();
    // A box without a choice keeps the stored value.
    if (shown.tvWallTime >= 0)
    {
        cfg->SetTVWallCycleTime(static_cast<uint32_t>(shown.tvWallTime));
    }
    if (shown.logDays >= 0)
    {
        cfg->SetLogRetentionTime(static_cast<uint32_t>(shown.logDays));
    }
    // Compared before it is set, because afterwards no difference would be left to report and the
    // views would keep the old scale.
    if (shown.displayScale >= 0 && shown.displayScale != cfg->GetDisplayScale())
    {
        cfg->SetDisplayScale(shown.displayScale);
        scaleChanged = true;
    }
    if (shown.instantPlayback >= 0)
    {
        cfg->SetInstantPlaybackTime(static_cast<uint32_t>(shown.instantPlayback));
    }
    if (shown.networkPerformance >= 0)
    {
        cfg->SetNetworkPerformance(shown.networkPerformance);
    }
    if (shown.playPerformance >= 0)
    {
        cfg->SetPlayPerformance(shown.playPerformance);
    }
    cfg->SetIsEnableToolBar(shown.toolbar);
    cfg->SetIsAutoStart(shown.autoStart);
    // Has to stand before SetIsAutoLogin(), which would wipe out the difference it looks for.
    // Saving other settings leaves the stored login user alone.
    if (shown.autoLogin != cfg->GetIsAutoLogin())
    {
        // Automatic login is for the user who switched it on.
        Kestrel::tagUserData current;
        // Switching on takes the current user, looked up by LSH once the user data has been read.
        // Switching off, or finding no current user, gives null.
        Kestrel::CUser* owner =
            shown.autoLogin && Users()->GetCurrentUserData(current) ? Users()->FindUserByLSH(current.LSH) : nullptr;
        qKestrel::SetAutoLoginUser(owner);
    }
    cfg->SetIsAutoLogin(shown.autoLogin);
    cfg->SetPlaybackPriority(shown.playbackPriority ? 1 : 0);
    cfg->SetIsResumePreview(shown.resumePreview);
    // The same pattern as for the scale: compare, set, and let OnSave() start or stop the sync
    // after saving.
    if (shown.autoSyncTime != cfg->GetIsAutoSyncTime())
    {
        cfg->SetIsAutoSyncTime(shown.autoSyncTime);
        syncChanged = true;
    }
    // The time is stored only while sync is on. False from the setter counts as a refusal only if
    // the stored time differs from the shown one; an unchanged time is not reported. The size is
    // the text length plus one for its terminator, so "12:00:00" is compared as a field of 9
    // bytes.
    if (shown.autoSyncTime && !cfg->SetSyncTime(Rules::StoredText(shown.syncTime)) &&
        !Rules::SameText(shown.syncTime, cfg->GetSyncTime().c_str(), cfg->GetSyncTime().size() + 1))
    {
        QString name = m_form.m_pChkAutoSyncTime->text();
        refused << name.remove(QLatin1Char(':'));
    }
    cfg->SetEnableHighlight(shown.highlight);
    cfg->SetEnableVCARule(shown.vcaRule);
    cfg->SetEnableAutoStream(shown.autoStream);
}

// Stores the folders and sound files in three steps: first the length checks, then free space for
// changed folders with one question for both, then the configuration folder and the four sounds. A
// refused item does not stop the others.
void CSystemOptionWidget::SaveFolders(QStringList& refused)
{
    Kestrel::CSystemCfg* cfg = SystemCfg();
    const Rules::tagShownOptions shown = ShownOptions();
    // A copy taken before any setter runs. It remains the old state throughout, used for comparing
    // and for putting a folder back into its box.
    const Kestrel::tagSystemParamData before = cfg->GetSystemParam();
    QString pending;
    bool videoKept = false;
    bool pictureKept = false;
    // A folder longer than its field, or too long for the paths of the files made in it, is refused
    // before anything is measured or made there.
    const auto folderRefusal = [](const QString& text, const char* stored, size_t size, Kestrel::MediaFolderUse use) {
        // The length comes first, as only a text that fits can equal the field. A folder that is
        // already stored passes without the check of its file paths; an empty answer means
        // accepted.
        if (!Rules::FitsField(text, size))
        {
            return Rules::TooLongText(size);
        }
        return Rules::SameText(text, stored, size) ? QString() : Rules::MediaFolderRefusal(text, use);
    };
    const QString videoRefusal =
        folderRefusal(shown.videoFile, before.VideoFile, sizeof(before.VideoFile), Kestrel::MediaFolderUse::VIDEOS);
    const QString pictureRefusal = folderRefusal(shown.captureFile, before.CaptureFile, sizeof(before.CaptureFile),
                                                 Kestrel::MediaFolderUse::PICTURES);
    const bool videoFits = videoRefusal.isEmpty();
    const bool pictureFits = pictureRefusal.isEmpty();
    // The reason follows the name in brackets, so the user learns why the folder was not taken.
    if (!videoFits)
    {
        refused << LabelName(m_form.m_pLabelVideoSavePath) + QStringLiteral(" (") + videoRefusal + QLatin1Char(')');
    }
    if (!pictureFits)
    {
        refused << LabelName(m_form.m_pLabelPicSavePath) + QStringLiteral(" (") + pictureRefusal + QLatin1Char(')');
    }
    // Space is checked only for a folder that fits and differs from the stored one, so an
    // unchanged folder on a full disk does not raise the question at each save.
    if (videoFits && !Rules::SameText(shown.videoFile, before.VideoFile))
    {
        // "Kept" means held back: the folder is not stored until the question below is answered.
        // Any result other than DISK_SPACE_ENOUGH holds it back.
        videoKept = CheckVedioSpace(shown.videoFile) != DISK_SPACE_ENOUGH;
        if (videoKept)
        {
            pending += tr("Video files directory space is not enough.") + QLatin1Char(' ');
        }
        else if (!cfg->SetVideoFile(Rules::StoredText(shown.videoFile)))
        {
            refused << LabelName(m_form.m_pLabelVideoSavePath);
        }
    }
    if (pictureFits && !Rules::SameText(shown.captureFile, before.CaptureFile))
    {
        pictureKept = CheckSnapshotSpace(shown.captureFile) != DISK_SPACE_ENOUGH;
        if (pictureKept)
        {
            pending += tr("Picture files directory space is not enough.") + QLatin1Char(' ');
        }
        else if (!cfg->SetCaptureFile(Rules::StoredText(shown.captureFile)))
        {
            refused << LabelName(m_form.m_pLabelPicSavePath);
        }
    }
    // One question covers both folders, so the answer applies to whichever were held back; a
    // folder with enough space has been set already.
    if (videoKept || pictureKept)
    {
        pending += tr("Do you still want to save the path(s)?");
        // 1 is the answer that stores the path all the same; the setter can still refuse it and is
        // then reported.
        if (CWarningDlg::CheckMessageInfo(tr("Information"), pending, this) == 1)
        {
            if (videoKept && !cfg->SetVideoFile(Rules::StoredText(shown.videoFile)))
            {
                refused << LabelName(m_form.m_pLabelVideoSavePath);
            }
            if (pictureKept && !cfg->SetCaptureFile(Rules::StoredText(shown.captureFile)))
            {
                refused << LabelName(m_form.m_pLabelPicSavePath);
            }
        }
        else
        {
            // Puts the stored folder back into the box, so the box matches the configuration again
            // and a later comparison finds no change there.
            if (videoKept)
            {
                FillPathBox(m_form.m_pCmbVideoSavePath, Rules::ShownText(before.VideoFile, sizeof(before.VideoFile)),
                            QFileDialog::Directory);
            }
            if (pictureKept)
            {
                FillPathBox(m_form.m_pCmbPicSavePath, Rules::ShownText(before.CaptureFile, sizeof(before.CaptureFile)),
                            QFileDialog::Directory);
            }
        }
    }
    // One row for each setting that is treated alike. The text is a reference and the stored value
    // a pointer into the local records above, so a row must not outlive this method.
    struct Setter
    {
        bool (Kestrel::CSystemCfg::*set)(const std::string&);
        const QString& text;
        const char* stored;
        const QLabel* label;
    };
    const Setter setters[] = {
        {&Kestrel::CSystemCfg::SetDeviceConfigFile, shown.configFile, before.DeviceConfigFile,
         m_form.m_pLabelConfigFileSavePath},
        {&Kestrel::CSystemCfg::SetMotionSoundFile, shown.motionSound, before.MotionSoundFile,
         m_form.m_pLabelMotionSound},
        {&Kestrel::CSystemCfg::SetVideoAbnormalSoundFile, shown.videoSound, before.VideoAbnormalSoundFile,
         m_form.m_pLabelVideoAbnormalSound},
        {&Kestrel::CSystemCfg::SetAlarmInputSoundFile, shown.alarmSound, before.AlarmInputSoundFile,
         m_form.m_pLabelAlarmInputSound},
        {&Kestrel::CSystemCfg::SetDeviceAbnormalSoundFile, shown.deviceSound, before.DeviceAbnormalSoundFile,
         m_form.m_pLabelDveAbnormalSound},
    };
    // A refusal counts only where the box shows something else than what is stored.
    for (const Setter& setter : setters)
    {
        // The size of VideoFile serves as the limit for all five texts, so these fields have to
        // keep one common size.
        if (!Rules::FitsField(setter.text, sizeof(before.VideoFile)))
        {
            refused << LabelName(setter.label) + QStringLiteral(" (") + Rules::TooLongText(sizeof(before.VideoFile)) +
                           QLatin1Char(')');
        }
        else if (!(cfg->*setter.set)(Rules::StoredText(setter.text)) &&
                 !Rules::SameText(setter.text, setter.stored, sizeof(before.VideoFile)))
        {
            refused << LabelName(setter.label);
        }
    }
}

// Sets every value and lets the configuration decide whether that was a change; the result tells
// OnSave() whether to write a log row. The fields must have passed the entry checks before.
bool CSystemOptionWidget::SaveEmail()
{
    Kestrel::CEmailCfg* cfg = EmailCfg();
    if (cfg == nullptr)
    {
        return false;
    }
    const Rules::tagShownEmail shown = ShownEmail();
    cfg->SetSMTPAddr(Rules::StoredText(shown.server));
    // The number is kept to 16 bits; OnSave() has already refused 0.
    cfg->SetSMTPPort(Rules::StoredPort(shown.port));
    cfg->SetSMTPUserName(Rules::StoredText(shown.user));
    cfg->SetSMTPPwd(Rules::StoredText(shown.password));
    cfg->SetEmailFrom(Rules::StoredText(shown.from));
    cfg->SetEmailTo(Rules::StoredText(shown.to));
    // Both flags are written each time, so choosing "Not-Encrypted" clears whichever was set
    // before.
    cfg->SetSSL(shown.ssl);
    cfg->SetSTARTTLS(shown.starttls);
    // Read before Save() and returned afterwards, so the answer does not depend on what Save()
    // does to the mark.
    const bool modified = cfg->IsModified();
    if (modified)
    {
        cfg->Save();
    }
    return modified;
}

// Uses the value in the configuration, so it belongs after the setter or the reset, and after the
// caller's test for null.
void CSystemOptionWidget::ApplyNetworkPerformance()
{
    SetConnectTime(SystemCfg()->GetNetworkPerformance());
}

// One row stands for the whole action, whether system settings, e-mail settings or both were
// changed; restoring the defaults writes the same row.
void CSystemOptionWidget::WriteSettingsLog()
{
    BusinessLog::AddRow(BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(kLocalSettingsLog),
                                            tr("Local Parameters Settings")));
}

// Resets both configurations first, then the widgets, then reports. Unlike OnSave(), it makes no
// entry checks, since the shown entries are to be replaced.
void CSystemOptionWidget::OnDefault()
{
    Kestrel::CSystemCfg* cfg = SystemCfg();
    if (cfg == nullptr)
    {
        return;
    }
    // Noted before the reset, which overwrites them; they decide below whether the sync and the
    // views have to follow.
    const bool syncBefore = cfg->GetIsAutoSyncTime();
    const int scaleBefore = cfg->GetDisplayScale();
    Rules::tagChangeMarks marks;
    // Skipped when the settings are the defaults and unmodified; the marks then stay false and the
    // message has no notes.
    if (!(cfg->IsDefault() && !cfg->IsModified()))
    {
        const Kestrel::tagSystemParamData before = cfg->GetSystemParam();
        cfg->ResetDefault();
        const Kestrel::tagSystemParamData after = cfg->GetSystemParam();
        // The last byte of the field is left out of the comparison, as it is the place of the
        // terminator.
        marks.videoFile = std::strncmp(before.VideoFile, after.VideoFile, sizeof(before.VideoFile) - 1) != 0;
        marks.playPerformance = before.PlayPerformance != after.PlayPerformance;
        marks.networkPerformance = before.NetworkPerformance != after.NetworkPerformance;
        // The signal comes after ResetDefault(), so its receivers read the default scale.
        if (after.DisplayScale != scaleBefore)
        {
            emit SignalDisplayScaleChanged();
        }
        if (after.IsAutoSyncTime != syncBefore)
        {
            StartOrStopSync(after.IsAutoSyncTime);
        }
    }
    if (Kestrel::CEmailCfg* email = EmailCfg())
    {
        email->Clear();
    }
    // The widgets have not been reloaded yet and still show the entries from before. If they equal
    // the reset configuration, there is nothing to reload or to report.
    if (!IsChanged())
    {
        return;
    }
    LoadSystemCfg();
    LoadEmailCfg();
    if (marks.networkPerformance)
    {
        ApplyNetworkPerformance();
    }
    if (Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(Rules::DefaultResultText(marks), this, false);
    }
    WriteSettingsLog();
}

// Saves on request and then closes. An answer other than 1 closes the dialog and drops the
// changes.
void CSystemOptionWidget::OnClose()
{
    // Set before OnSave() runs, so that the save shows no result message for a dialog that is
    // going away.
    m_bClosing = true;
    // The order of the conditions does the work: the question is asked only after a change, and
    // the save runs only after a yes.
    if (IsChanged() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified system settings?"),
                                      this) == 1 &&
        !OnSave())
    {
        // The save stopped at an entry check: the dialog stays at the failing field.
        m_bClosing = false;
        return;
    }
    close();
}

// Only the time editor follows the click; the sync itself starts or stops when the dialog is
// saved.
void CSystemOptionWidget::OnChkAutoSyncTime()
{
    m_form.m_pEditSyncTime->setEnabled(m_form.m_pChkAutoSyncTime->isChecked());
}

void CSystemOptionWidget::OnBtnMotionClicked()
{
    PlaySound(m_form.m_pCmbMotionSound);
}

void CSystemOptionWidget::OnBtnVideoClicked()
{
    PlaySound(m_form.m_pCmbVideoAbnormalSound);
}

void CSystemOptionWidget::OnBtnAlarmClicked()
{
    PlaySound(m_form.m_pCmbAlarmInputSound);
}

void CSystemOptionWidget::OnBtnDeviceClicked()
{
    PlaySound(m_form.m_pCmbDveAbnormalSound);
}

// Plays the file the box shows, not the stored one, so a sound can be heard before it is saved. An
// empty box, a missing file or a folder gives the message instead.
void CSystemOptionWidget::PlaySound(const CPathComboBox* box)
{
    const QString path = qKestrel::GetTargetPathFile(box->currentText());
    if (!box->currentText().isEmpty() && QFileInfo(path).isFile())
    {
        m_pSoundPlayer->Play(path);
    }
    else if (Facade() != nullptr)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            tr("Local Parameters Settings") + QLatin1Char(' ') + tr("File does not exist."), this);
    }
}

// Tries the entries on the page as they stand, so an account can be tested before it is saved. The
// outcome is shown as success or as a general text followed by the reason; a failure is also
// logged with both error numbers.
void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    const Rules::tagShownEmail shown = ShownEmail();
    if (Rules::PortOf(shown.port) == 0)
    {
        ShowEmailTip(m_form.m_pEditSmtpPort, Rules::EmailInputErrorText(Rules::EmailInputError::Port));
        return;
    }
    const NET_SMTPCLIENT_PARAM param = Rules::MakeTestMailParam(shown, tr("Email Test"));
    uint32_t detail = NET_UTILS_DETAIL_NONE;
    // The body and receiver bytes are temporaries that live until this call returns. That is long
    // enough, because the worker thread is joined inside it.
    const uint32_t error = SendTestEmail(param, tr("Email test send successful.").toUtf8(), shown.to.toUtf8(), detail);
    if (Facade() == nullptr)
    {
        return;
    }
    if (error == NET_UTILS_NOERROR)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Email test send successful."), this, false);
        return;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[SystemOption]Test mail failed, mail library error %u (%u)", error, detail);
    Facade()->ShowInfoAtRightBottomANDAddEvent(
        tr("Local Parameters Settings") + QLatin1Char(' ') +
            Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                Kestrel::CErrorMgr::CreateModuleCode(kEmailModule, 0), kSendFailed) +
            QLatin1Char(' ') + Rules::EmailFailureReason(error, detail),
        this);
}

// Sends one mail with an attachment and waits for the end; the return value is the library's error
// number and detail its closer cause. It must run on the interface thread, as it opens a dialog.
// Everything the worker uses by reference lives in this method, so no return is allowed between
// starting and joining it.
uint32_t CSystemOptionWidget::SendTestEmail(const NET_SMTPCLIENT_PARAM& param, const QByteArray& body,
                                            const QByteArray& receiver, uint32_t& detail)
{
    // Gives the caller a defined value on the early return as well.
    detail = NET_UTILS_DETAIL_NONE;
    // The library sends files: the attachment is written to a folder of its own first.
    QTemporaryDir folder;
    // The folder and the file in it are removed when this object goes out of scope, which is after
    // the join and so after the library has read the file.
    const QString attachment = folder.filePath(tr("Attachment name"));
    QFile file(attachment);
    // Tested from left to right: the folder, opening the file, then writing, where a negative
    // count means failure. No thread or dialog exists yet at this return.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(tr("Attachment content.").toUtf8()) < 0)
    {
        return NET_UTILS_FILE_ERROR;
    }
    // Closing writes out buffered bytes, so the library finds the whole content when it opens the
    // file by its path.
    file.close();
    const QByteArray attachmentPath = QFile::encodeName(QFileInfo(attachment).absoluteFilePath());
    const tagEmailTransferSettings settings = GetEmailTransferSettings();
    // Held in a variable of its own because the record below keeps a bare pointer into it; a
    // temporary would be gone before the worker starts.
    const QByteArray caFile = QFile::encodeName(settings.caFile);
    // Both time-outs are raised to at least 1 ms before the conversion to unsigned. Without that,
    // a setting of -1 would become 4294967295 ms.
    const NET_SMTPCLIENT_TRANSFER transfer{static_cast<uint32_t>(std::max(1, settings.connectTimeoutMs)),
                                           static_cast<uint32_t>(std::max(1, settings.totalTimeoutMs)),
                                           caFile.constData()};

    // The worker writes these two values and this thread reads them after the join. They are
    // captured by value, so both sides share ownership.
    auto result = std::make_shared<std::atomic<uint32_t>>(NET_UTILS_NOERROR);
    auto cause = std::make_shared<std::atomic<uint32_t>>(NET_UTILS_DETAIL_NONE);
    ChaseDialog chase(this, QStringLiteral(":/images/Loading.gif"), tr("Sending..."), false);
    // All other locals are captured by reference, which holds because the thread is joined before
    // they are destroyed.
    std::thread worker([&, result, cause] {
        uint32_t error = NET_UTILS_NOERROR;
        const int32_t handle = NET_SMTPCLIENT_Create(&param);
        // Without a handle there is nothing to send with or to destroy; only the error is
        // collected.
        if (handle == -1)
        {
            error = NET_UTILS_GetLastError();
            cause->store(NET_UTILS_GetLastErrorDetail());
        }
        else
        {
            // The length counts the closing zero: a body of 5 bytes is passed as 6. QByteArray
            // keeps that zero behind its data.
            const NET_SMTPCLIENT_BODY record{0, body.constData(), static_cast<uint32_t>(body.size()) + 1};
            // The chain stops at the first call that does not return 1, so the error read next
            // belongs to the step that failed. Sending comes last, when transfer settings,
            // receiver, attachment and body are in place.
            const bool sent = NET_SMTPCLIENT_SetTransfer(handle, &transfer) == 1 &&
                              NET_SMTPCLIENT_AddRecipient(handle, 0, receiver.constData(), receiver.constData()) == 1 &&
                              NET_SMTPCLIENT_AddAttachment(handle, 0, attachmentPath.constData(), 0, 0) == 1 &&
                              NET_SMTPCLIENT_SetMailBody(handle, &record) == 1 &&
                              NET_SMTPCLIENT_SendMail(handle, 0, 0) == 1;
            // Read on the same thread and before the handle is destroyed, so the cleanup cannot
            // replace the error.
            error = sent ? static_cast<uint32_t>(NET_UTILS_NOERROR) : NET_UTILS_GetLastError();
            cause->store(sent ? uint32_t(NET_UTILS_DETAIL_NONE) : NET_UTILS_GetLastErrorDetail());
            // A failed step without an error number would look like success to the caller, so a
            // general send error takes its place.
            if (!sent && error == NET_UTILS_NOERROR)
            {
                error = NET_UTILS_SEND_ERROR;
            }
            NET_SMTPCLIENT_Destroy(handle);
        }
        result->store(error);
        // Queued, so the call runs on the dialog's own thread. If the mail ends before exec() has
        // started, the request waits in the event queue and is handled once the loop runs.
        QMetaObject::invokeMethod(&chase, "OnImmediatelyStopChase", Qt::QueuedConnection);
    });
    // Keeps the interface painting while the mail is on its way; the worker's queued call ends it.
    chase.exec();
    // Needed however the waiting dialog ended: the worker still uses the locals, and destroying a
    // std::thread that was not joined ends the program.
    worker.join();
    detail = cause->load();
    return result->load();
}

// Enter and Select are kept from the base class, so that pressing them in a field does not set off
// the dialog's default action. Other keys are handled as usual.
void CSystemOptionWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            event->ignore();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

// Blocks until the dialog is closed. The page is chosen before exec(), so the dialog opens on it;
// being a local object, the dialog is built from the stored settings at each call.
void RunSystemOptionDialog(QWidget* parent, int page)
{
    CSystemOptionWidget dialog(parent);
    dialog.OnShowSystemOption(page);
    dialog.exec();
}
