/*
 * Checks the qKestrel interface helpers against worked-out results, mostly by running a table of
 * inputs through one helper and naming the row that fails. The title case writes a Setup.xml,
 * loads it into the shared ClientConfigMgr and then asks the helpers what they make of it. The
 * screen cases replace the list of screens with a made-up one, so their results don't depend on
 * the machine. Configuration, branding, screen source and GUI codec are process-wide state that
 * outlives a single call, which is why the order of loading and restoring matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include "ClientConfigMgr.h"
#include "CustomConfigMgr.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TextCodec.h"
#include "TextConvert.h"
#include "ToolkitTestSupport.h"
#include "UiHelper.h"

namespace {
// The QFile closes and flushes when it leaves scope, so the caller can load the path as soon as
// this returns. A failed ASSERT ends only this helper, but still marks the running test as failed.
void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Puts the given children inside a Setup element and loads the result. Every call overwrites the
// same file and clears the configuration before loading, so a VersionType from an earlier call
// can't linger when the new text has none.
void LoadSetup(const QByteArray& children)
{
    const QString path = ToolkitTest::TestPath(QStringLiteral("Setup.xml"));
    WriteText(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n");
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(path));
}

TEST(ToolkitUiHelper, TitleAndCloudNameFollowTheEditionAndBranding)
{
    // Without a VersionType the cloud name is empty, which differs from the values 0 and x below:
    // both of those give a name.
    LoadSetup("");
    EXPECT_EQ(qKestrel::GetWindowTitle(), QObject::tr("Kestrel"));
    EXPECT_TRUE(qKestrel::GetVardConnectName().isEmpty());
    EXPECT_EQ(qKestrel::GetSoftwareVersion(), QStringLiteral("v1.02.05.02"));

    LoadSetup("<VersionType><Value>1</Value></VersionType>");
    EXPECT_EQ(qKestrel::GetWindowTitle(), QStringLiteral("Halden VMS for Mac"));
    EXPECT_EQ(qKestrel::GetVardConnectName(), QObject::tr("Halden VMS for Mac"));

    // Title and cloud name are decided separately: 2 keeps the default title but shares its cloud
    // name with 1.
    LoadSetup("<VersionType><Value>2</Value></VersionType>");
    EXPECT_EQ(qKestrel::GetWindowTitle(), QObject::tr("Kestrel"));
    EXPECT_EQ(qKestrel::GetVardConnectName(), QObject::tr("Halden VMS for Mac"));

    LoadSetup("<VersionType><Value>0</Value></VersionType>");
    EXPECT_EQ(qKestrel::GetVardConnectName(), QObject::tr("Vard-Connect"));
    LoadSetup("<VersionType><Value>x</Value></VersionType>");
    EXPECT_EQ(qKestrel::GetVardConnectName(), QObject::tr("Vard-Connect"));

    // Branding wins over the edition; it is read last so that no other case sees it.
    LoadSetup("<VersionType><Value>1</Value></VersionType>");
    const QString branding = ToolkitTest::TestPath(QStringLiteral("CustomizeTool.xml"));
    // The name and version are stored as Base64, so they are written encoded and expected back
    // decoded. VersionType 1 is loaded at this point and would give "Halden VMS for Mac" by
    // itself, so the title read below shows that branding wins.
    WriteText(branding, "<?xml version=\"1.0\"?>\n<Custom><appname>" + QByteArray("Harrier NVR").toBase64() +
                            "</appname><version>" + QByteArray("v9.9").toBase64() + "</version></Custom>\n");
    ASSERT_TRUE(Kestrel::CSingleton<CCustomConfigMgr>::Instance()->LoadCustomXml(branding));
    EXPECT_EQ(qKestrel::GetWindowTitle(), QStringLiteral("Harrier NVR"));
    EXPECT_EQ(qKestrel::GetSoftwareVersion(), QStringLiteral("v9.9"));
    LoadSetup("");
}

TEST(ToolkitUiHelper, GetFileSize)
{
    // The expected texts are formatted with the default locale, because the decimal and group
    // separators differ between machines.
    const QLocale locale;
    struct Row
    {
        const char* name;
        quint64 bytes;
        QString expected;
    };
    // Units step by 1024. The 64-bit type is needed, since a TB is 2 to the power of 40 bytes.
    const quint64 kb = 1024, mb = kb * kb, gb = mb * kb, tb = gb * kb;
    // Bytes and KB are whole numbers, MB has one decimal, GB two and TB three. KB are cut, not
    // rounded: 1048575 / 1024 is 1023.999 and shows as 1023. TB is the largest unit, so 2048 TB
    // stays in TB.
    const Row rows[] = {
        {"zero", 0, QStringLiteral("0 bytes")},
        {"below_kb", 1023, QStringLiteral("%1 bytes").arg(locale.toString(1023))},
        {"one_kb", 1024, QStringLiteral("1 KB")},
        {"kb_truncated", 1048575, QStringLiteral("%1 KB").arg(locale.toString(1023))},
        {"one_mb", mb, QStringLiteral("%1 MB").arg(locale.toString(1.0, 'f', 1))},
        {"one_and_half_mb", mb + mb / 2, QStringLiteral("%1 MB").arg(locale.toString(1.5, 'f', 1))},
        {"one_gb", gb, QStringLiteral("%1 GB").arg(locale.toString(1.0, 'f', 2))},
        {"one_tb", tb, QStringLiteral("%1 TB").arg(locale.toString(1.0, 'f', 3))},
        {"thousands_of_tb", 2048 * tb, QStringLiteral("%1 TB").arg(locale.toString(2048.0, 'f', 3))},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(qKestrel::GetFileSize(row.bytes), row.expected) << row.name;
    }
}

TEST(ToolkitUiHelper, GetShowWindowsSize)
{
    struct Row
    {
        const char* name;
        int w, h, maxW, maxH, outW, outH;
    };
    // The picture is scaled to fit the box with its aspect kept, and smaller pictures are
    // enlarged. For 1920x1080 in 800x600 the width decides: 800 * 1080 / 1920 = 450. For 1080x1920
    // the height decides: 600 * 1080 / 1920 = 337.5, cut to 337. A zero or negative side gives the
    // whole box. In the last row a product such as 40000 * 1000000 no longer fits 32 bits.
    const Row rows[] = {
        {"landscape", 1920, 1080, 800, 600, 800, 450},
        {"portrait", 1080, 1920, 800, 600, 337, 600},
        {"zero_width", 0, 1080, 800, 600, 800, 600},
        {"zero_height", 1920, 0, 800, 600, 800, 600},
        {"negative", -5, 10, 800, 600, 800, 600},
        {"same_aspect", 400, 300, 800, 600, 800, 600},
        {"huge_picture_no_overflow", 2000000, 1000000, 40000, 30000, 40000, 20000},
    };
    for (const Row& row : rows)
    {
        // Starting at -1 makes a helper that leaves an output unset fail the row.
        int outW = -1, outH = -1;
        qKestrel::GetShowWindowsSize(row.w, row.h, row.maxW, row.maxH, outW, outH);
        EXPECT_EQ(outW, row.outW) << row.name;
        EXPECT_EQ(outH, row.outH) << row.name;
    }
}

// Simulates two screens side by side. The first loses its bottom 40 pixels to a panel; the second
// starts at x 1920 and sits 200 pixels higher, so its points can have a negative y.
class ToolkitScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        qKestrel::SetScreenGeometrySource([] {
            return QList<qKestrel::ScreenGeometry>{
                {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                {QRect(1920, -200, 1280, 1024), QRect(1920, -200, 1280, 1024)},
            };
        });
    }
    // A null source ends the simulation. RealScreensComeFromQScreen runs without this fixture and
    // needs the actual screens.
    void TearDown() override { qKestrel::SetScreenGeometrySource(nullptr); }
};

TEST_F(ToolkitScreen, GetAvailablePoint)
{
    struct Row
    {
        const char* name;
        QPoint in, out;
    };
    // A QRect of height 1040 from 0 ends at row 1039, so (1919, 1039) is the last usable point of
    // the first screen and (500, 1060) in the panel moves up to 1039. A point on no screen is
    // pulled into the first one: (2500, 5000) becomes (1919, 1039), although x 2500 lies within
    // the second screen's width.
    const Row rows[] = {
        {"primary_inside", QPoint(100, 100), QPoint(100, 100)},
        {"primary_corner_border", QPoint(1919, 1039), QPoint(1919, 1039)},
        {"secondary_inside", QPoint(2500, -100), QPoint(2500, -100)},
        {"primary_panel_area", QPoint(500, 1060), QPoint(500, 1039)},
        {"left_of_every_screen", QPoint(-50, 300), QPoint(0, 300)},
        {"below_every_screen", QPoint(2500, 5000), QPoint(1919, 1039)},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(qKestrel::GetAvailablePoint(row.in), row.out) << row.name;
    }
}

TEST_F(ToolkitScreen, NoScreensLeavesThePoint)
{
    // Replaces the two screens from SetUp with an empty list; with nothing to clamp to, the point
    // comes back unchanged.
    qKestrel::SetScreenGeometrySource([] { return QList<qKestrel::ScreenGeometry>(); });
    EXPECT_EQ(qKestrel::GetAvailablePoint(QPoint(-5000, 7)), QPoint(-5000, 7));
}

TEST(ToolkitUiHelper, RealScreensComeFromQScreen)
{
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    ASSERT_FALSE(screens.isEmpty());
    const QRect area = screens.first().available;
    EXPECT_EQ(qKestrel::GetAvailablePoint(area.topLeft() - QPoint(10, 10)), area.topLeft());
}

TEST(ToolkitUiHelper, Paths)
{
    EXPECT_EQ(qKestrel::GetTargetPathFile(QStringLiteral("Setup.xml")), qKestrel::GetTargetPath() + "Setup.xml");
    EXPECT_TRUE(qKestrel::GetTargetPath().endsWith(QLatin1Char('/')));
    // An absolute path is returned as it is, without the target path in front.
    EXPECT_EQ(qKestrel::GetTargetPathFile(QStringLiteral("/etc/hosts")), QStringLiteral("/etc/hosts"));
    // Slash pairs are reduced once, not repeatedly: "//" becomes "/", while "///" is one pair and
    // a single slash and so leaves "//".
    EXPECT_EQ(qKestrel::ParsePathName(QStringLiteral("a//b///c")), QStringLiteral("a/b//c"));
}

TEST(ToolkitUiHelper, GetDragFilesKeepsLocalFilesOnly)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg")), QUrl(QStringLiteral("http://localhost/b.jpg")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c d.log"))});
    // The http address is dropped, the order is kept, and the name with a blank comes back as a
    // plain path without percent encoding. Null data gives an empty list.
    EXPECT_EQ(qKestrel::GetDragFiles(&data),
              QStringList({QStringLiteral("/tmp/a.jpg"), QStringLiteral("/tmp/c d.log")}));
    EXPECT_TRUE(qKestrel::GetDragFiles(nullptr).isEmpty());
}

TEST(ToolkitUiHelper, RoundedRegions)
{
    const QRect rect(10, 20, 100, 50);
    const QRegion whole = qKestrel::RoundedRect(rect, 8);
    // Rounding takes away corner pixels but keeps the outer bounds. With radius 8 the straight
    // part of the top edge has begun 8 pixels in from the left, so that point belongs to the
    // region.
    EXPECT_EQ(whole.boundingRect(), rect);
    EXPECT_FALSE(whole.contains(rect.topLeft()));
    EXPECT_FALSE(whole.contains(rect.bottomRight()));
    EXPECT_TRUE(whole.contains(rect.center()));
    EXPECT_TRUE(whole.contains(QPoint(rect.left() + 8, rect.top())));

    const QRegion top = qKestrel::RoundedTopRect(rect, 8);
    EXPECT_FALSE(top.contains(rect.topLeft()));
    EXPECT_FALSE(top.contains(rect.topRight()));
    EXPECT_TRUE(top.contains(rect.bottomLeft()));
    EXPECT_TRUE(top.contains(rect.bottomRight()));

    const QRegion left = qKestrel::RoundedLeftRect(rect, 8);
    EXPECT_FALSE(left.contains(rect.topLeft()));
    EXPECT_TRUE(left.contains(rect.topRight()));
    const QRegion right = qKestrel::RoundedRightRect(rect, 8);
    EXPECT_TRUE(right.contains(rect.topLeft()));
    EXPECT_FALSE(right.contains(rect.bottomRight()));
}

TEST(ToolkitUiHelper, PixmapsAreCachedAndMissingOnesAreEmpty)
{
    const QString path = QStringLiteral(":/images/public/Schedule/Continuous.png");
    const QPixmap first = qKestrel::QStringCovertPixmap(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(12, 16));
    // Equal cache keys mean that both pixmaps share the same data, so the second call didn't
    // decode the image again.
    EXPECT_EQ(qKestrel::QStringCovertPixmap(path).cacheKey(), first.cacheKey());
    EXPECT_TRUE(qKestrel::QStringCovertPixmap(QStringLiteral(":/images/none.png")).isNull());
}

TEST(ToolkitUiHelper, IndependentWindow)
{
    EXPECT_EQ(qKestrel::GetIndependentWindow(nullptr), nullptr);
    QWidget window;
    auto* child = new QWidget(&window);
    auto* grandChild = new QWidget(child);
    EXPECT_EQ(qKestrel::GetIndependentWindow(grandChild), &window);
    EXPECT_EQ(qKestrel::GetIndependentWindow(&window), &window);
}

TEST(ToolkitUiHelper, SplitTypesAndEventNames)
{
    // The numbers sit on both sides of each range edge: 205 is in and 206 out, 299 is out and 300
    // in, 303 is in and 304 out.
    for (int type : {201, 205, 300, 303, 400})
    {
        EXPECT_TRUE(qKestrel::IsCustomSplitType(type)) << type;
    }
    for (int type : {-201, 0, 17, 200, 206, 299, 304, 399, 401})
    {
        EXPECT_FALSE(qKestrel::IsCustomSplitType(type)) << type;
    }
    EXPECT_TRUE(qKestrel::IsConfigurableCustomSplitType(203));
    // Configurable is the narrower test: 300 passes as a custom split type above but is refused
    // here.
    EXPECT_FALSE(qKestrel::IsConfigurableCustomSplitType(300));
    EXPECT_FALSE(qKestrel::IsConfigurableCustomSplitType(-1));

    EXPECT_EQ(qKestrel::GetEventName(QEvent::MouseButtonPress), QStringLiteral("MouseButtonPress"));
    EXPECT_EQ(qKestrel::GetEventName(QEvent::HoverMove), QStringLiteral("HoverMove"));
    // A type that the helper has no name for comes back as its decimal number.
    EXPECT_EQ(qKestrel::GetEventName(QEvent::Type(15)), QStringLiteral("15"));
}

TEST(ToolkitUiHelper, GuiCodecAndLocale)
{
    EXPECT_NE(qKestrel::GetGuiTextCodec(), nullptr);
    // The GUI codec is shared by the whole process, so the current one is remembered and put back
    // after the check.
    const qKestrel::CTextCodec* previous = qKestrel::GetGuiTextCodec();
    const qKestrel::CTextCodec* gbk = qKestrel::CTextCodec::CodecForName("GBK");
    qKestrel::InitGuiTextCodec(gbk);
    EXPECT_EQ(qKestrel::GetGuiTextCodec(), gbk);
    qKestrel::InitGuiTextCodec(previous);

    qKestrel::InitGuiLocale(QLocale(QLocale::German));
    EXPECT_EQ(qKestrel::GetGuiLocale().language(), QLocale::German);
}
TEST(ToolkitUiHelper, TipHeadersGivesEveryHeaderItsText)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Associated Camera"), QStringLiteral("Hotspot Name"), QStringLiteral("Hotspot Color")});
    QTreeView view;
    view.setModel(&model);
    // Column 2 is made too narrow for its text while the others keep their default width; the tool
    // tip is expected on all three regardless of width.
    view.setColumnWidth(2, 20);
    qKestrel::TipHeaders(&view);
    for (int column = 0; column < model.columnCount(); ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole),
                  model.headerData(column, Qt::Horizontal, Qt::DisplayRole))
            << column;
    }
}
}  // namespace
