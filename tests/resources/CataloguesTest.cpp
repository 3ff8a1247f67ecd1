// The staged catalogues of the eleven languages translate the client: for texts taken from every
// page family, each complete catalogue holds a translation that differs from the English and keeps
// the source's %1...%9 markers and its & mnemonic. A catalogue whose source still holds unfinished
// messages is skipped with its count (the translation check of the sources names them). The
// toolkit's own catalogue is staged under the name the client loads, where Debian has one.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <ostream>
#include <string>

namespace {
// Loads compiled catalogues from one folder, looks texts up by context and source, and compares
// the results with tables of constants. The three parameterised tests run once for each row of
// kLanguages, while the misreading test walks its own table and picks the catalogue by each row's
// suffix. Markers and Mnemonics reduce a text to what a translation must preserve, and a separate
// test pins those two helpers on fixed strings. Each test builds its own QTranslator and installs
// none in an application, so tests share only constant data and may run in any order.
struct Language
{
    const char* suffix;   // of "Kestrel_<suffix>.qm"
    const char* toolkit;  // of "qt_<toolkit>.qm"; null where Debian ships no catalogue
};

// Each row yields one run of every parameterised test. The two names can differ: "zh" pairs with
// the toolkit's "zh_CN".
const Language kLanguages[] = {
    {"zh", "zh_CN"}, {"gr", nullptr}, {"du", "du"}, {"cz", "cz"},    {"sl", "sl"},       {"fr", "fr"},
    {"it", "it"},    {"ru", "ru"},    {"ko", "ko"}, {"th", nullptr}, {"zh_TW", "zh_TW"},
};

// One lookup to try in every complete catalogue. The context and source together form the key, so
// both must match the catalogue character for character, including the trailing space in
// "Sensitivity(%1) ".
struct Text
{
    // Used only in the failure trace, to show which part of the client the text belongs to.
    const char* family;
    const char* context;
    const char* source;
};

// A text fits here only if every language words it differently from the English, because an
// identical translation fails the test. Rows with %1 or & also exercise the marker and mnemonic
// comparisons.
const Text kTexts[] = {
    {"main window", "CWindowTitle", "&View"},
    {"main window", "CWindowTitle", "&Tools"},
    {"main window", "CMainWindow", "No close software privilege."},
    {"login", "CUserLoginDialog", "Register Administrator"},
    {"live view", "CMainViewBottomBar", "Start Cycling"},
    {"live view", "CMainViewMulit", "This operation will stop preview, do you want continue?"},
    {"playback", "CPlayBackWidget", "Playback window count cannot more than %1."},
    {"playback", "CPlaybackSearch", "Remote Recording Files Query"},
    {"device management", "CDeviceManage", "Add Device"},
    {"device management", "CDeviceManage", "%1 Login expired. Login again."},
    {"camera settings", "CStreamConfig", "Sensitivity(%1) "},
    {"camera settings", "CStreamConfig", "Configure record schedule."},
    {"alarms", "CAlarmEvent", "Clear Info"},
    {"alarms", "CAlarmEvent", "Open Sound"},
    {"e-map", "CElectronicMap", "Add Map"},
    {"e-map", "CElectronicMap", "Are you sure you want to delete this hotspot?"},
    {"options", "CSystemOptionWidget", "These settings were not saved: %1."},
    {"options", "CSystemOptionWidget", "Save successful."},
    {"users", "CUserManagement", "Add User"},
    {"users", "CUserConfig", "User name cannot be empty."},
    {"logs", "CLocalLogWidget", "Backup failed: %1"},
    {"logs", "CLocalLogWidget", "Operation Time"},
    {"logs", "CLogSubTypeModel", "Preview Snapshot File"},
    {"schedule templates", "ScheduleTemplateNames", "All-day Template"},
    {"schedule templates", "ScheduleTemplateNames", "Template %1"},
    {"about", "KestrelUiForMac::pAboutWnd", "\xC2\xA9 2026 The Kestrel Project. All rights reserved."},
};

// Translations a user misread, each with the catalogues that had it: a snapshot file opened for
// viewing read as a snapshot of the live view, the loaded cloud sign-in page as a mounting type set
// or a disk mounted, a backup as a save, mode names and a panel title left in English, a maximized
// window as a "maximum screen".
struct Misreading
{
    const char* suffix;
    const char* context;
    const char* source;
    // The exact rejected wording, in UTF-8. Where a text had been left in English it equals the
    // source, as in the "PTZ" row.
    const char* wrong;
};

const Misreading kMisreadings[] = {
    {"cz", "CLogSubTypeModel", "Preview Snapshot File", "Snímek z náhledu"},
    {"du", "CLogSubTypeModel", "Preview Snapshot File", "Momentopname liveweergave"},
    {"fr", "CLogSubTypeModel", "Preview Snapshot File", "Capture du direct"},
    {"gr", "CLogSubTypeModel", "Preview Snapshot File", "Στιγμιότυπο ζωντανής προβολής"},
    {"it", "CLogSubTypeModel", "Preview Snapshot File", "Istantanea live"},
    {"ko", "CLogSubTypeModel", "Preview Snapshot File", "라이브 뷰 스냅샷 파일"},
    {"ru", "CLogSubTypeModel", "Preview Snapshot File", "Снимок при просмотре"},
    {"sl", "CLogSubTypeModel", "Preview Snapshot File", "Snímka z náhľadu"},
    {"th", "CLogSubTypeModel", "Preview Snapshot File", "ไฟล์ภาพนิ่งจากการดูสด"},
    {"zh", "CLogSubTypeModel", "Preview Snapshot File", "预览抓图文件"},
    {"zh_TW", "CLogSubTypeModel", "Preview Snapshot File", "預覽快照檔案"},
    {"ru", "SnapShotDialog", "Preview Snapshot File", "Снимок при просмотре"},
    {"th", "SnapShotDialog", "Preview Snapshot File", "ไฟล์ภาพนิ่งจากการดูสด"},
    {"ko", "SnapShotDialog", "Preview Snapshot File", "라이브 뷰 스냅샷 파일"},
    {"du", "CVardConnectLoginWidget", "mount successful", "koppelen gelukt"},
    {"fr", "CVardConnectLoginWidget", "mount successful", "montage réussi"},
    {"gr", "CVardConnectLoginWidget", "mount successful", "η προσάρτηση ολοκληρώθηκε"},
    {"it", "CVardConnectLoginWidget", "mount successful", "montaggio riuscito"},
    {"ko", "CVardConnectLoginWidget", "mount successful", "마운트했습니다"},
    {"th", "CVardConnectLoginWidget", "mount successful", "เมานต์สำเร็จ"},
    {"zh", "CVardConnectLoginWidget", "mount successful", "安装方式设置成功"},
    {"zh_TW", "CVardConnectLoginWidget", "mount successful", "安裝方式設定成功"},
    {"zh", "CVardConnectLoginWidget", "mount failed", "安装方式设置失败"},
    {"th", "CVardConnectLoginWidget", "mount failed", "เมานต์ไม่สำเร็จ"},
    {"ko", "CVardConnectLoginWidget", "mount failed", "마운트하지 못했습니다"},
    {"ru", "CLogBackup", "Backup", "Сохранить"},
    {"ru", "KestrelUiForMac::CLocalLogWidgetClass", "Backup", "Сохранить"},
    {"th", "KestrelUiForMac::pAboutWnd", "\xC2\xA9 2026 The Kestrel Project. All rights reserved.",
     "\xC2\xA9 2026 The Kestrel Project. All rights reserved."},
    {"ko", "KestrelUiForMac::pAboutWnd", "\xC2\xA9 2026 The Kestrel Project. All rights reserved.",
     "\xC2\xA9 2026 The Kestrel Project. All rights reserved."},
    {"zh", "CPTZControlWnd", "PTZ", "PTZ"},
    {"zh", "KestrelUiForMac::AddDVRWidgetClass", "IP Server", "IP Server"},
    {"zh_TW", "KestrelUiForMac::AddDVRWidgetClass", "IP Server", "IP Server"},
    {"it", "CWindowTitle", "Maximum Screen", "Schermo massimo"},
};

QString TranslationsDir()
{
    // QStringLiteral accepts only a string literal, so the build must define this macro with its
    // quotes.
    return QStringLiteral(KESTREL_STAGED_TRANSLATIONS);
}

// The messages of the catalogue's source that are not finished; -1 when it cannot be read.
int UnfinishedMessages(const QString& ts)
{
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
    {
        // Kept apart from 0, which means complete: the caller asserts on a negative count, so an
        // unreadable source fails instead of passing as finished.
        return -1;
    }
    // Looks for the attribute in the raw text without parsing the XML. Vanished and obsolete
    // entries count as well, so a source with only those left is also treated as incomplete.
    static const QRegularExpression unfinished(QStringLiteral("type=\"(unfinished|vanished|obsolete)\""));
    int count = 0;
    for (auto it = unfinished.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext(); it.next())
    {
        ++count;
    }
    return count;
}

// Collects the distinct place markers. As a set it ignores order and repetition, so a translation
// may move or repeat a marker: "%1 of %2 at %1" gives {%1, %2}. One digit is read, so "%12" would
// count as "%1".
QSet<QString> Markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
    {
        found.insert(it.next().captured());
    }
    return found;
}

// The mnemonics of the text: "&" before a character other than a space or "&" ("&&" is a plain "&").
int Mnemonics(const QString& text)
{
    int count = 0;
    // Stops one short of the end because the body reads the next character; a lone or trailing "&"
    // is therefore not counted.
    for (int i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&'))
        {
            count += text[i + 1] != QLatin1Char('&') && !text[i + 1].isSpace() ? 1 : 0;
            // Steps over the character just judged, so that the second half of "&&" is not taken
            // for a new start. In "A&&B" the "&" at 1 adds nothing and the scan resumes at "B";
            // without the step, the "&" at 2 would count as a mnemonic on "B".
            ++i;
        }
    }
    return count;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Language. Without it the parameter would be printed as raw bytes, which here are pointer values.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.suffix;
}

class Catalogues : public testing::TestWithParam<Language>
{
};

TEST_P(Catalogues, TranslateEveryPageFamilyKeepingMarkersAndMnemonics)
{
    const Language& language = GetParam();
    const QString name = QStringLiteral("Kestrel_%1").arg(QLatin1String(language.suffix));
    const int unfinished = UnfinishedMessages(QStringLiteral(KESTREL_TRANSLATION_SOURCES "/") + name + ".ts");
    ASSERT_GE(unfinished, 0) << name.toStdString() << ".ts cannot be read";
    // Checked before loading, so an incomplete language skips the remaining checks of this test.
    // The skip returns from this run only; other languages still run.
    if (unfinished > 0)
    {
        GTEST_SKIP() << name.toStdString() << ".ts still holds " << unfinished << " unfinished messages";
    }
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(name + ".qm", TranslationsDir()))
        << name.toStdString() << ".qm is not staged in " << TranslationsDir().toStdString();
    for (const Text& text : kTexts)
    {
        SCOPED_TRACE(testing::Message() << text.family << ": " << text.context << " \"" << text.source << "\"");
        const QString source = QString::fromUtf8(text.source);
        const QString translation = catalogue.translate(text.context, text.source);
        // QTranslator returns an empty string for an unknown key, whereas tr() would fall back to
        // the English. A missing text ends this language's run, while the expectations below let
        // the loop continue.
        ASSERT_FALSE(translation.isEmpty()) << "the catalogue lacks the text";
        EXPECT_NE(translation.toStdString(), source.toStdString());
        EXPECT_EQ(Markers(translation), Markers(source)) << translation.toStdString();
        // Only the number is compared, since the letter may change: "&File" and "文件(&F)" both
        // count 1.
        EXPECT_EQ(Mnemonics(translation), Mnemonics(source)) << translation.toStdString();
    }
}

TEST_P(Catalogues, TheToolkitCatalogueIsStagedWhereDebianShipsOne)
{
    const Language& language = GetParam();
    // Must come before the name is built from this pointer. It applies to "gr" and "th".
    if (language.toolkit == nullptr)
    {
        GTEST_SKIP() << "Debian ships no toolkit catalogue for " << language.suffix;
    }
    const QString name = QStringLiteral("qt_%1.qm").arg(QLatin1String(language.toolkit));
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(name, TranslationsDir()))
        << name.toStdString() << " is not staged in " << TranslationsDir().toStdString();
    // The toolkit's module catalogues load from beside it: the file dialog's texts are translated.
    const QString newFolder = catalogue.translate("QFileDialog", "&New Folder");
    EXPECT_FALSE(newFolder.isEmpty());
    EXPECT_NE(newFolder, QStringLiteral("&New Folder"));
    EXPECT_EQ(Mnemonics(newFolder), 1) << newFolder.toStdString();
}

// Needs no catalogue, so a failure here points at the helpers and not at a translation.
TEST(CatalogueChecks, MarkersAndMnemonicsAreFoundAsTranslatorsWriteThem)
{
    const struct
    {
        const char* text;
        int mnemonics;
        // Distinct markers, not occurrences: "%1 of %2 at %1" expects 2.
        int markers;
    } cases[] = {
        {"&File", 1, 0},          {"文件(&F)", 1, 0},  {"Save && close", 0, 0}, {"Tom & Jerry", 0, 0},
        {"%1 of %2 at %1", 0, 2}, {"100% done", 0, 0}, {"Ulo&žit %1", 1, 1},    {"&", 0, 0},
    };
    for (const auto& entry : cases)
    {
        const QString text = QString::fromUtf8(entry.text);
        EXPECT_EQ(Mnemonics(text), entry.mnemonics) << entry.text;
        EXPECT_EQ(Markers(text).size(), entry.markers) << entry.text;
    }
}

// Unlike the page family test, this does not skip catalogues with unfinished sources. A catalogue
// that fails to load ends the whole test, leaving later rows unchecked.
TEST(CatalogueTexts, MisreadTranslationsAreGone)
{
    for (const Misreading& entry : kMisreadings)
    {
        SCOPED_TRACE(testing::Message() << entry.suffix << ": " << entry.context << " \"" << entry.source << "\"");
        QTranslator catalogue;
        ASSERT_TRUE(
            catalogue.load(QStringLiteral("Kestrel_%1.qm").arg(QLatin1String(entry.suffix)), TranslationsDir()));
        const QString translation = catalogue.translate(entry.context, entry.source);
        EXPECT_FALSE(translation.isEmpty()) << "the catalogue lacks the text";
        // Rejects just this exact wording; any other non-empty translation passes.
        EXPECT_NE(translation.toStdString(), entry.wrong);
    }
}

// Buttons that do different things read differently: a backup is not a save, logging in again is
// not the first login.
TEST_P(Catalogues, DistinctActionsHaveDistinctTexts)
{
    // Each side has its own context, because the two buttons may belong to different classes, as
    // with "Backup" and "Save".
    const struct
    {
        const char* context;
        const char* source;
        const char* otherContext;
        const char* other;
    } pairs[] = {
        {"CLogBackup", "Backup", "ScheduleWidget", "Save"},
        {"KestrelUiForMac::CLocalLogWidgetClass", "Backup", "ScheduleWidget", "Save"},
        {"KestrelUiForMac::AddDVRWidgetClass", "ReLogin", "KestrelUiForMac::AddDVRWidgetClass", "Login"},
    };
    const Language& language = GetParam();
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("Kestrel_%1.qm").arg(QLatin1String(language.suffix)), TranslationsDir()));
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(testing::Message() << pair.context << " \"" << pair.source << "\"");
        const QString text = catalogue.translate(pair.context, pair.source);
        const QString other = catalogue.translate(pair.otherContext, pair.other);
        // Both must exist before they are compared: if only one were missing, the empty string
        // would differ from the other and the pair would pass.
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(other.isEmpty());
        EXPECT_NE(text.toStdString(), other.toStdString()) << "reads as \"" << pair.other << "\"";
    }
}

// The suffix becomes the last part of the test name, for example ".../zh_TW". GoogleTest requires
// these names to be unique and made of letters, digits and underscores, so a new row's suffix must
// comply.
INSTANTIATE_TEST_SUITE_P(Languages, Catalogues, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.suffix); });
}  // namespace
