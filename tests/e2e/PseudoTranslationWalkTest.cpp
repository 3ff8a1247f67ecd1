// Every text a user reads is translated: the client started as a user starts it, with the
// pseudo-translation catalogue (each text of ours between "[~" and "~]") installed as the French
// catalogue and French chosen in Setup.xml. The walk registers the super user, adds the demo DVR in
// the guide, opens every page of the control panel and every dialog of the title menus, and reads
// the visible widget tree at every step: a text without the markers must be data (PseudoTexts.h).
// A finding names the step, the widget and the text. Screenshots of each page and dialog go to
// build/e2e/pseudo-translation/ (they show where the longer texts no longer fit).
//
// The toolkit's own texts (standard dialog buttons, the file dialogs' insides) come from the
// toolkit's catalogue, which the walk leaves out; the reader skips them.
//
// The same walk in a real language, not run unless asked for: KESTREL_WALK_LANGUAGE names the
// language by its short name ("ru", "gr", "th", "zh", "ko", ...) or by its Setup.xml "Translator"
// number (13 the standard edition in simplified Chinese, 1 the Chinese edition, which takes the
// Chinese-speaking DVR-Lobby). The client runs with the staged catalogues of that language; the
// screen check holds with that language's known cuts, and the screenshots go to
// build/e2e/language-<value>/. Meant for a run under a window manager (scripts/walk-under-wm.sh).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QXmlStreamReader>

#include <filesystem>
#include <iterator>
#include <map>

#include "BaseDragFrame.h"
#include "ClientPropertyMgr.h"
#include "CutTextKnown.h"
#include "DeviceMgr.h"
#include "InformationDlg.h"
#include "ModelManager.h"
#include "PseudoTexts.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "StreamConfig.h"
#include "SystemOptionWidget.h"
#include "TabScene.h"
#include "TabView.h"
#include "TestSupport.h"
#include "VisibleTexts.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WindowTitle.h"

namespace {
using namespace Kestrel;
using namespace KestrelE2E;
using FrameType = qKestrel::struFrameTypeData;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
// The language slot the catalogue takes: French, number 6 of Setup.xml's "Translator".
const int kLanguage = 6;
const char* const kCatalogue = "Kestrel_fr.qm";

// The pages of the control panel, by frame type.
const std::map<int, const char*> kPages = {
    {FrameType::FRAME_MAIN_VIEW, "main-view"},         {FrameType::FRAME_EMAP, "emap"},
    {FrameType::FRAME_EVENT_SEARCH, "event-search"},   {FrameType::FRAME_PLAYBACK, "playback"},
    {FrameType::FRAME_IMPORT, "camera-import"},        {FrameType::FRAME_LOCAL_LOG, "local-log"},
    {FrameType::FRAME_USER, "user-management"},        {FrameType::FRAME_DEVICE, "device-management"},
    {FrameType::FRAME_NVR, "nvr-management"},          {FrameType::FRAME_SMS, "stream-media-server"},
    {FrameType::FRAME_CAMERA_SETTING, "camera-config"}};

// The dialogs of the title menus: the entry, the class of its window and the screenshot's name.
struct MenuDialog
{
    int entry;
    const char* windowClass;
    const char* shot;
};
const MenuDialog kMenuDialogs[] = {
    {CWindowTitle::MENU_OPEN_SNAPSHOT, "SnapShotDialog", "file-open-snapshot"},
    {CWindowTitle::MENU_OPEN_VIDEO, "CBasePlayWnd", "file-open-video"},
    {CWindowTitle::MENU_OPEN_LOG, "LoadLogFile", "file-open-log"},
    {CWindowTitle::MENU_SWITCH_USER, "CUserLoginDialog", "system-switch-user"},
    {CWindowTitle::MENU_SYSTEM_OPTION, "CSystemOptionWidget", "system-option"},
    {CWindowTitle::MENU_IMPORT_CONFIG, "QFileDialog", "system-import-config"},
    {CWindowTitle::MENU_EXPORT_CONFIG, "QFileDialog", "system-export-config"},
    {CWindowTitle::MENU_DEVICE_SETALARM, "CDeviceSetalarm", "tools-device-alarm"},
    {CWindowTitle::MENU_VOICE_BROADCAST, "CBroadCastWidget", "tools-voice-broadcast"},
    {CWindowTitle::MENU_OPEN_GUIDE, "CGuideDialog", "help-guide"},
    {CWindowTitle::MENU_ABOUT, "CBaseDialog", "help-about"},
};

// The short names of the languages by "Translator" number (modulo 12).
const char* const kLanguageNames[12] = {"en", "zh", "gr", "du", "cz", "sl", "fr", "it", "ru", "ko", "th", "zh_TW"};

// The "Translator" number that the short name or number names; -1 for none.
int TranslatorOf(const QString& language)
{
    bool number = false;
    const int value = language.toInt(&number);
    if (number)
    {
        return value >= 0 && value < 24 ? value : -1;
    }
    for (int i = 0; i < 12; ++i)
    {
        if (language == QLatin1String(kLanguageNames[i]))
        {
            return i;
        }
    }
    return -1;
}

// Every translation of the English text in the language's catalogue source, whatever its context.
QStringList TranslationsIn(const QString& language, const QString& english)
{
    QFile ts(QStringLiteral("%1/resources/translations/Kestrel_%2.ts")
                 .arg(QString::fromStdString(KestrelTest::SourceDir()), language));
    QStringList translations;
    if (!ts.open(QIODevice::ReadOnly))
    {
        return translations;
    }
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
        {
            continue;
        }
        if (xml.name() == QLatin1String("source"))
        {
            source = xml.readElementText();
        }
        else if (xml.name() == QLatin1String("translation") && source == english)
        {
            translations << xml.readElementText();
        }
    }
    translations.removeDuplicates();
    return translations;
}

// The emulator's own OSD text of a camera that has none set.
const char* const kEmulatorOsdText = "Kestrel demo";

// Shown texts that are not translated by design: where (part of the widget path), the text
// (anchored pattern) and why.
struct Untranslated
{
    const char* where;
    const char* text;
    const char* why;
};
const Untranslated kUntranslated[] = {
    {"Alarmout", "A->\\d+", "the labels of the device's analog alarm outputs are a fixed form with their number"},
};

bool ByDesign(const QString& where, const QString& text)
{
    for (const Untranslated& entry : kUntranslated)
    {
        if (where.contains(QLatin1String(entry.where)) &&
            QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(entry.text))).match(text).hasMatch())
        {
            return true;
        }
    }
    return false;
}

// The schedule template names the database is made with: names the user renames, data.
QStringList TemplateNames()
{
    QFile sql(QString::fromStdString(KestrelTest::SourceDir() + "/resources/sql/RevUzi.sql"));
    QStringList names;
    if (!sql.open(QIODevice::ReadOnly))
    {
        return names;
    }
    const QRegularExpression row(
        QStringLiteral("INSERT INTO TCfg_RecordScheduleTemplate \\(No, Name\\) VALUES \\(\\d+, '([^']*)'\\)"));
    for (auto it = row.globalMatch(QString::fromUtf8(sql.readAll())); it.hasNext();)
    {
        names << it.next().captured(1);
    }
    names.removeDuplicates();
    return names;
}

// The catalogue in the walk's resource folder and the language chosen in the walk's Setup.xml.
bool InstallPseudoCatalogue(std::string* error)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(KestrelTest::ProgramDir()) / "Resources" / "translations";
    std::error_code failure;
    fs::create_directories(folder, failure);
    fs::copy_file(KESTREL_PSEUDO_QM, folder / kCatalogue, fs::copy_options::overwrite_existing, failure);
    if (failure)
    {
        *error = std::string("cannot install the pseudo catalogue ") + KESTREL_PSEUDO_QM + ": " + failure.message();
        return false;
    }
    QFile setup(QString::fromStdString(KestrelTest::ProgramDir() + "/client/Setup.xml"));
    if (!setup.open(QIODevice::ReadOnly))
    {
        *error = "cannot read " + setup.fileName().toStdString();
        return false;
    }
    QString xml = QString::fromUtf8(setup.readAll());
    setup.close();
    const QRegularExpression translator(QStringLiteral("<Translator><Value>\\d+</Value></Translator>"));
    if (!xml.contains(translator))
    {
        *error = "Setup.xml holds no Translator";
        return false;
    }
    xml.replace(translator, QStringLiteral("<Translator><Value>%1</Value></Translator>").arg(kLanguage));
    if (!setup.open(QIODevice::WriteOnly | QIODevice::Truncate) || setup.write(xml.toUtf8()) < 0)
    {
        *error = "cannot write " + setup.fileName().toStdString();
        return false;
    }
    return true;
}

// A visible window of that class (or one derived from it) other than the main window.
QWidget* ShownWindow(const char* windowClass)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget != MainWindow() && widget->isVisible() && widget->inherits(windowClass) &&
            qobject_cast<CInformationDlg*>(widget) == nullptr)
        {
            return widget;
        }
    }
    return nullptr;
}

// Every text of the emulator's device file but the passwords: device, user, channel and protocol
// names, serial numbers, models.
void CollectStrings(const QJsonValue& value, const QString& key, QStringList& out)
{
    if (value.isString() && !key.contains(QLatin1String("password"), Qt::CaseInsensitive) &&
        key != QLatin1String("securityCode"))
    {
        out << value.toString();
    }
    else if (value.isArray())
    {
        for (const QJsonValue& item : value.toArray())
        {
            CollectStrings(item, key, out);
        }
    }
    else if (value.isObject())
    {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            CollectStrings(it.value(), it.key(), out);
        }
    }
}

CStreamConfig* CameraSettings()
{
    return dynamic_cast<CStreamConfig*>(Page(CStreamConfig::kPageType));
}

CSystemOptionWidget* SystemOptions()
{
    return qobject_cast<CSystemOptionWidget*>(ShownWindow("CSystemOptionWidget"));
}

// Rejected, not closed: the switch-user dialog ignores a close.
void CloseWindow(const char* windowClass)
{
    QWidget* window = ShownWindow(windowClass);
    if (auto* dialog = qobject_cast<QDialog*>(window))
    {
        dialog->reject();
    }
    else if (window != nullptr)
    {
        window->close();
    }
}

class CPseudoWalk
{
public:
    CPseudoWalk(CWalk& walk, const std::string& devices) : m_walk(walk)
    {
        CollectStrings(
            QJsonDocument::fromJson(QByteArray::fromStdString(devices)).object().value(QLatin1String("devices")),
            QString(), m_emulatorNames);
        m_emulatorNames << QLatin1String(kEmulatorOsdText) << TemplateNames();
    }

    void Build();
    // Reads every visible window of the client at the step.
    void Look(const Step& step);

    QStringList Findings() const { return m_findings; }
    int Read() const { return m_read; }

private:
    // The camera settings' pages after the first, and the system options' pages after the first.
    void AddCameraSettingsPages();
    void AddSystemOptionPages(const QString& className);
    QStringList Names() const;
    void ReadWindow(QWidget* window, const QString& where);

    CWalk& m_walk;
    QStringList m_emulatorNames;
    QStringList m_findings;
    QSet<QString> m_reported;
    int m_read = 0;
};

void CPseudoWalk::Build()
{
    for (const auto& [type, name] : kPages)
    {
        const int page = type;
        const QString pageName = QLatin1String(name);
        m_walk.Add({QStringLiteral("the control panel before the %1 page").arg(pageName),
                    [] { return ControlPanelShown(); },
                    [page] { OpenFromControlPanel(page); },
                    page == FrameType::FRAME_MAIN_VIEW ? QStringLiteral("control-panel") : QString(),
                    {},
                    {"Import succeed!"}});
        const bool parts = page == CStreamConfig::kPageType;
        m_walk.Add({QStringLiteral("the %1 page").arg(pageName),
                    [page] {
                        QWidget* shown = Page(page);
                        return shown != nullptr && shown->isVisible() && QApplication::activeModalWidget() == nullptr;
                    },
                    [parts] {
                        parts ? PostClick(CameraSettings()->Form().btnQuality)
                              : TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL);
                    },
                    QStringLiteral("page-%1").arg(pageName),
                    {},
                    {"Import succeed!"}});
        if (parts)
        {
            AddCameraSettingsPages();
        }
    }
    for (const MenuDialog& dialog : kMenuDialogs)
    {
        const MenuDialog d = dialog;
        const QString className = QString::fromLatin1(d.windowClass);
        m_walk.Add({QStringLiteral("the main window before the menu entry %1").arg(d.entry),
                    [] { return ControlPanelShown() && ShownWindow("QDialog") == nullptr; },
                    [d] { PostTitleMenu(d.entry); },
                    QString(),
                    {},
                    {}});
        const bool parts = d.entry == CWindowTitle::MENU_SYSTEM_OPTION;
        m_walk.Add({QStringLiteral("the %1 of the menu entry %2").arg(className).arg(d.entry),
                    [d] { return ShownWindow(d.windowClass) != nullptr; },
                    [d, parts] { parts ? SystemOptions()->OnShowSystemOption(1) : CloseWindow(d.windowClass); },
                    QStringLiteral("dialog-%1").arg(QLatin1String(d.shot)),
                    {className},
                    {}});
        if (parts)
        {
            AddSystemOptionPages(className);
        }
    }
    m_walk.Add({"the main window after the dialogs",
                [] { return ControlPanelShown() && ShownWindow("QDialog") == nullptr; },
                [] { QuitThroughTitleBar(); },
                QString(),
                {},
                {}});
    m_walk.Add({"the quit question",
                [] { return QuitQuestionShown(); },
                [] { ConfirmQuit(); },
                "quit-question",
                {"CBaseDialog"},
                {}});
}

void CPseudoWalk::AddCameraSettingsPages()
{
    using Buttons = KestrelUiForMac::Ui_CStreamConfigClass;
    QToolButton* Buttons::*const buttons[] = {&Buttons::btnQuality, &Buttons::btnShedule,   &Buttons::btnOSD,
                                              &Buttons::btnMotion,  &Buttons::btnCover,     &Buttons::btnVideoLoss,
                                              &Buttons::btnPTZ,     &Buttons::btnConnection};
    const int count = int(std::size(buttons));
    for (int i = 0; i < count; ++i)
    {
        const int page = KestrelStreamConfig::PagePicture + 1 + i;
        QToolButton* Buttons::*next = i + 1 < count ? buttons[i + 1] : nullptr;
        m_walk.Add(
            {QStringLiteral("the camera-config page's part %1").arg(page),
             [page] { return CameraSettings()->CurrentPage() == page && QApplication::activeModalWidget() == nullptr; },
             [next] {
                 next != nullptr ? PostClick(CameraSettings()->Form().*next)
                                 : TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL);
             },
             QStringLiteral("page-camera-config-%1").arg(page),
             {},
             {}});
    }
}

void CPseudoWalk::AddSystemOptionPages(const QString& className)
{
    // General, Image, File, Alarm Sound and Email.
    const int count = 5;
    for (int page = 1; page < count; ++page)
    {
        m_walk.Add(
            {QStringLiteral("the system options' page %1").arg(page),
             [page] {
                 return SystemOptions() != nullptr && SystemOptions()->Form().m_pStackedWidget->currentIndex() == page;
             },
             [page, count] {
                 page + 1 < count ? SystemOptions()->OnShowSystemOption(page + 1) : CloseWindow("CSystemOptionWidget");
             },
             QStringLiteral("dialog-system-option-%1").arg(page),
             {className},
             {}});
    }
}

QStringList CPseudoWalk::Names() const
{
    QStringList names = m_emulatorNames;
    names << kUser << kDvr;
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices)
    {
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        for (const CHandle<CChannel>& channel : channels)
        {
            names << QString::fromStdString(channel->GetName());
        }
    }
    if (const QAbstractItemModel* groups = CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP))
    {
        for (int row = 0; row < groups->rowCount(); ++row)
        {
            names << groups->index(row, 0).data().toString();
        }
    }
    names.removeDuplicates();
    return names;
}

void CPseudoWalk::Look(const Step& step)
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (window->isVisible() && window->width() > 0 && window->height() > 0)
        {
            ReadWindow(window, step.what);
        }
    }
}

void CPseudoWalk::ReadWindow(QWidget* window, const QString& where)
{
    const QStringList names = Names();
    const ClientLanguageProperty* language = CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    const QLocale locale = language != nullptr ? language->GetLocale() : QLocale();
    QList<VisibleText> texts;
    if (qobject_cast<QFileDialog*>(window) != nullptr)
    {
        // The toolkit's dialog: only its caption is ours.
        texts.append(
            {WidgetPath(window, window), QStringLiteral("window title"), ReadableText(window->windowTitle(), false)});
    }
    else
    {
        texts = ReadVisibleTexts(window);
    }
    // The page tabs are drawn items of a scene.
    for (CBaseDragFrame* frame : window->findChildren<CBaseDragFrame*>())
    {
        if (frame->isVisible() && frame->GetTabScene() != nullptr)
        {
            for (int tab = 0; tab < frame->GetTabScene()->Count(); ++tab)
            {
                texts.append({WidgetPath(frame->GetTabView(), window), QStringLiteral("page tab"),
                              ReadableText(frame->GetTabScene()->TabText(tab), false)});
            }
        }
    }
    for (const VisibleText& text : texts)
    {
        ++m_read;
        const QString left = UnmarkedPart(text.text, names, locale);
        const QString key = text.where + QLatin1Char('|') + text.text;
        if (!left.isEmpty() && !ByDesign(text.where, text.text) && !m_reported.contains(key))
        {
            m_reported.insert(key);
            m_findings << QStringLiteral("%1: %2 %3 \"%4\"").arg(where, text.where, text.kind, text.text);
        }
    }
}
}  // namespace

TEST(PseudoTranslationWalk, EveryPageAndMenuDialogShowsOnlyTranslatedTextsAndData)
{
    CWalkClient client(QStringLiteral("pseudo-translation"));
    std::string error;
    const std::string devices = QuietEphemeralDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    ASSERT_TRUE(InstallPseudoCatalogue(&error)) << error;

    CWalk walk(client.Shots());
    walk.ExpectPseudoTranslated();
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, &failure)) << failure.toStdString();
    CPseudoWalk steps(walk, devices);
    steps.Build();
    walk.OnEachStep([&steps](const Step& step) { steps.Look(step); });
    // The marked texts are the English ones with their markers: the English known cuts hold, and
    // the walk's own, those the markers add.
    walk.CheckCutTexts(CutTextTest::KnownCutsIn("en"), CutTextTest::KnownCutsOf("PseudoTranslationWalk"));
    ExpectWalkRan(client, walk, "Pseudo-translation walk");

    EXPECT_GT(steps.Read(), 0);
    EXPECT_TRUE(steps.Findings().isEmpty()) << steps.Findings().size() << " texts without the markers:\n"
                                            << steps.Findings().join("\n").toStdString();
}

TEST(LanguageWalk, EveryPageAndMenuDialogShowsItsTextsWholeInTheLanguageAsked)
{
    const QString asked = qEnvironmentVariable("KESTREL_WALK_LANGUAGE");
    if (asked.isEmpty())
    {
        GTEST_SKIP() << "KESTREL_WALK_LANGUAGE names no language";
    }
    const int translator = TranslatorOf(asked);
    ASSERT_GE(translator, 0) << "KESTREL_WALK_LANGUAGE=" << asked.toStdString()
                             << " is neither a language's short name nor a Translator number";
    const QString language = QLatin1String(kLanguageNames[translator % 12]);

    CWalkClient client(QStringLiteral("language-%1").arg(asked));
    std::string error;
    const std::string devices = QuietEphemeralDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    ASSERT_TRUE(KestrelAppTest::ChooseLanguage(KestrelTest::ProgramDir() + "/client", translator, &error)) << error;

    CWalk walk(client.Shots());
    walk.ExpectTranslated([language](const QString& english) {
        return english.contains(QLatin1Char('*')) ? QStringList{english}
                                                  : QStringList{english} + TranslationsIn(language, english);
    });
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, &failure)) << failure.toStdString();
    CPseudoWalk steps(walk, devices);
    steps.Build();
    walk.CheckCutTexts(CutTextTest::KnownCutsIn(language.toLatin1().constData()));
    ExpectWalkRan(client, walk, "Language walk");
}
