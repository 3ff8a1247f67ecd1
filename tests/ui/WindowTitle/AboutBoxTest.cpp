// The About box: its texts from the edition, version and branding, its sizes, and the device SDK
// log switch behind a double click on its logo.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "BaseDialog.h"
#include "ClientConfigMgr.h"
#include "CoreHelper.h"
#include "CustomConfigMgr.h"
#include "KXSdkLog.h"
#include "PicLabelList.h"
#include "Singleton.h"
#include "TitleTestSupport.h"
#include "UiHelper.h"

namespace TitleTest {
namespace {
// Writes a Setup.xml whose root holds just the given elements and loads it into the config
// singleton. An ASSERT that fails in here records the failure and leaves this helper alone; the
// calling test goes on with whatever the config then holds.
void LoadSetup(const QByteArray& children)
{
    const QString path = qKestrel::GetTargetPathFile(QStringLiteral("Setup.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n");
    // QFile buffers its writes, so the file has to be closed before the config reads it by path.
    file.close();
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    // The singleton outlives a single test, so it is cleared first; values from an earlier setup
    // would otherwise mix with this one.
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(path));
}

// What the box showed while it ran.
struct AboutSeen
{
    // Stays false when the modal that came up was no CBaseDialog. The other fields then hold their
    // defaults, which is why tests assert this one first.
    bool shown = false;
    QString title;
    QSize size;
    QString name, version, cameras, camerasCaption, nameCaption, versionCaption;
    bool rightsVisible = false;
    QString rights;
    bool logo = false;
    bool closeButton = false;
};

class AboutBoxTest : public TitleFixture
{
protected:
    // Opens the box, runs the action on it, reads it and presses OK.
    AboutSeen RunAbout(CWindowTitle* title, const std::function<void(CBaseDialog*)>& action = {})
    {
        AboutSeen seen;
        // The answer has to be in place before OnAbout, because that call returns only after the
        // box has closed. The lambda runs while the box is open and fills the result through
        // references.
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<CBaseDialog*>(modal);
            // An unexpected modal is closed too, so the test ends with shown still false instead
            // of waiting in OnAbout.
            if (dialog == nullptr)
            {
                modal->close();
                return;
            }
            seen.shown = true;
            seen.title = dialog->GetTitle();
            seen.size = dialog->size();
            // Finds a label by object name. A missing one yields "<missing>", so the comparison
            // fails with a readable text and no null pointer is followed.
            const auto text = [dialog](const char* name) {
                auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
                return label != nullptr ? label->text() : QStringLiteral("<missing>");
            };
            seen.name = text("label_6");
            seen.version = text("label_8");
            seen.cameras = text("label_10");
            seen.camerasCaption = text("label_9");
            seen.nameCaption = text("label_5");
            seen.versionCaption = text("label_7");
            seen.rights = text("m_pRightsLabel");
            auto* rights = dialog->findChild<QLabel*>(QStringLiteral("m_pRightsLabel"));
            // False both for a hidden label and for one that does not exist.
            seen.rightsVisible = rights != nullptr && rights->isVisible();
            auto* logo = dialog->findChild<CLabel*>(QStringLiteral("label"));
            seen.logo = logo != nullptr && !logo->pixmap().isNull();
            auto* close = dialog->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
            seen.closeButton = close != nullptr && close->isVisible();
            // The action comes after the reading, so the result shows the box as it opened,
            // whatever the action does to it.
            if (action)
            {
                action(dialog);
            }
            // Pressing OK ends the modal run; without that button, closing the box does the same.
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn"));
            if (ok != nullptr)
            {
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            else
            {
                dialog->close();
            }
        });
        title->OnAbout();
        // An EXPECT is needed here: the ASSERT macros return without a value, which does not
        // compile in a function that returns AboutSeen.
        EXPECT_TRUE(answer.Answered());
        return seen;
    }

    static void DoubleClickLogo(CBaseDialog* dialog)
    {
        auto* logo = dialog->findChild<CLabel*>(QStringLiteral("label"));
        ASSERT_NE(logo, nullptr);
        QTest::mouseDClick(logo, Qt::LeftButton);
    }

    // No separator is put between the two parts, so the program folder must come with its trailing
    // slash.
    static QString SdkLogFolder() { return QString::fromStdString(Kestrel::GetCurExeDir()) + "log/kxnetsdk/"; }
};

// Searches the SDK's log files for the marker's bytes and stops at the first hit. A missing
// folder, or a file that cannot be opened, counts as not holding it.
bool FolderHolds(const QString& folder, const QByteArray& marker)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("KXNetSDK_*.log")}, QDir::Files);
    for (const QString& name : files)
    {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(marker))
        {
            return true;
        }
    }
    return false;
}

TEST_F(AboutBoxTest, ShowsNameVersionAndRightsOfTheStandardEdition)
{
    LoadSetup("<VersionType><Value>0</Value></VersionType>");
    CWindowTitle* title = NewTitle(true);
    const AboutSeen seen = RunAbout(title);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("About"));
    EXPECT_EQ(seen.size, QSize(520, 200));
    EXPECT_EQ(seen.name, qKestrel::GetWindowTitle());
    EXPECT_EQ(seen.version, qKestrel::GetSoftwareVersion());
    EXPECT_EQ(seen.nameCaption, QStringLiteral("Name:"));
    EXPECT_EQ(seen.versionCaption, QStringLiteral("Version:"));
    EXPECT_EQ(seen.camerasCaption, QStringLiteral("Camera number for management:"));
    EXPECT_EQ(seen.cameras, QStringLiteral("256"));
    EXPECT_TRUE(seen.rightsVisible);
    EXPECT_FALSE(seen.rights.isEmpty());
    EXPECT_TRUE(seen.logo);
    EXPECT_TRUE(seen.closeButton);
}

struct EditionCase
{
    const char* name;
    QByteArray setup;
    bool rights;
    // The box is 520 wide either way; it is 200 high with the rights line and 180 without it.
    int height;
};

// GoogleTest finds this overload through the namespace of EditionCase and prints the row's name
// instead of its raw bytes.
void PrintTo(const EditionCase& row, std::ostream* out)
{
    *out << row.name;
}

class AboutEditionTest : public AboutBoxTest, public testing::WithParamInterface<EditionCase>
{
};

TEST_P(AboutEditionTest, RebrandedEditionHidesTheRights)
{
    const EditionCase row = GetParam();
    LoadSetup(row.setup);
    const AboutSeen seen = RunAbout(NewTitle(true));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.rightsVisible, row.rights);
    EXPECT_EQ(seen.size, QSize(520, row.height));
    EXPECT_EQ(seen.name, qKestrel::GetWindowTitle());
}

// Value 1 alone hides the rights: a missing entry, 0 and 2 all keep them. The name function's
// results must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Editions, AboutEditionTest,
    testing::Values(EditionCase{"no_entry", "", true, 200},
                    EditionCase{"standard", "<VersionType><Value>0</Value></VersionType>", true, 200},
                    EditionCase{"rebranded", "<VersionType><Value>1</Value></VersionType>", false, 180},
                    EditionCase{"other_edition", "<VersionType><Value>2</Value></VersionType>", true, 200}),
    [](const testing::TestParamInfo<EditionCase>& info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, BrandingReplacesTheVersionAndName)
{
    LoadSetup("");
    const QString branding = qKestrel::GetTargetPathFile(QStringLiteral("CustomizeTool.xml"));
    QFile file(branding);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Both values are stored as Base64, so "v9.9" stands in the file as "djkuOQ==" and must come
    // out decoded in the box.
    file.write("<?xml version=\"1.0\"?>\n<Custom><appname>" + QByteArray("Harrier NVR").toBase64() +
               "</appname><version>" + QByteArray("v9.9").toBase64() + "</version></Custom>\n");
    file.close();
    ASSERT_TRUE(Kestrel::CSingleton<CCustomConfigMgr>::Instance()->LoadCustomXml(branding));
    const AboutSeen seen = RunAbout(NewTitle(true));
    EXPECT_EQ(seen.version, QStringLiteral("v9.9"));
    EXPECT_EQ(seen.name, QStringLiteral("Harrier NVR"));
}

TEST_F(AboutBoxTest, LogoDoubleClickTogglesTheSdkLog)
{
    LoadSetup("");
    CWindowTitle* title = NewTitle(true);
    const QString folder = SdkLogFolder();
    // Old logs could already hold a marker, and the later check for the folder proves something
    // only if the folder was gone before.
    QDir(folder).removeRecursively();
    // The switch is static, not part of one title. Each double click flips it, so the expectations
    // below hold only from an off start.
    ASSERT_FALSE(CWindowTitle::IsSdkLogSwitchOn());

    // One double click: the most detailed log is written into the folder, which is made.
    RunAbout(title, [](CBaseDialog* dialog) { DoubleClickLogo(dialog); });
    EXPECT_TRUE(CWindowTitle::IsSdkLogSwitchOn());
    EXPECT_TRUE(QDir(folder).exists());
    // Each phase writes its own marker, so lines left in the files by an earlier phase cannot
    // match.
    kxsdk::SdkLog(3, "%s", "about-marker-on");
    EXPECT_TRUE(FolderHolds(folder, "about-marker-on"));

    // A double click in the next opening turns it off.
    RunAbout(title, [](CBaseDialog* dialog) { DoubleClickLogo(dialog); });
    EXPECT_FALSE(CWindowTitle::IsSdkLogSwitchOn());
    kxsdk::SdkLog(1, "%s", "about-marker-off");
    EXPECT_FALSE(FolderHolds(folder, "about-marker-off"));

    // Two double clicks in one opening leave it off.
    RunAbout(title, [](CBaseDialog* dialog) {
        // The first click turns the switch on and the second off again, so it ends where it began.
        DoubleClickLogo(dialog);
        DoubleClickLogo(dialog);
    });
    EXPECT_FALSE(CWindowTitle::IsSdkLogSwitchOn());
    kxsdk::SdkLog(1, "%s", "about-marker-twice");
    EXPECT_FALSE(FolderHolds(folder, "about-marker-twice"));
}
}  // namespace
}  // namespace TitleTest

namespace TitleTest {
namespace {
using AboutLifetimeTest = TitleFixture;

TEST_F(AboutLifetimeTest, WindowDeletedWhileTheBoxRunsTakesTheBoxAlong)
{
    CWindowTitle* title = NewTitle(true);
    // A QPointer turns null when its widget is destroyed, so it can be tested safely after the box
    // is gone.
    QPointer<QWidget> box;
    ModalAnswer answer([&](QWidget* modal) {
        box = modal;
        // Deletes the main window, and the title with it, from inside the box's own modal run.
        // OnAbout therefore has to return without using either.
        m_pTarget.reset();
    });
    title->OnAbout();
    // From here on title points to a deleted object and must not be used.
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(box.isNull());
}
}  // namespace
}  // namespace TitleTest
