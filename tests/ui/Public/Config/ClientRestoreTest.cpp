#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>

#include "ClientRestoreMgr.h"
#include "ConfigTestSupport.h"

namespace {
using ConfigTest::ReadBytes;
using ConfigTest::TestPath;
using ConfigTest::WriteBytes;

// Three screens side by side; the first is the primary one.
ClientRestoreMgr::ScreenLayout ThreeScreens()
{
    ClientRestoreMgr::ScreenLayout layout;
    layout.geometries = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720), QRect(3200, 0, 1024, 768)};
    return layout;
}

ClientRestoreMgr::ScreenLayout OneScreen()
{
    ClientRestoreMgr::ScreenLayout layout;
    layout.geometries = {QRect(0, 0, 1920, 1080)};
    return layout;
}

class ClientRestoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ClientRestoreMgr::SetScreenSource(ThreeScreens); }
    void TearDown() override
    {
        m_restore.reset();
        ClientRestoreMgr::SetScreenSource(nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    }

    ClientRestoreMgr& Load(const QByteArray& views)
    {
        const QString path = TestPath("restore/ClientRestore.xml");
        WriteBytes(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Any>\n" + views + "</Any>\n");
        EXPECT_TRUE(m_restore->LoadXml(path));
        return *m_restore;
    }

    std::unique_ptr<ClientRestoreMgr> m_restore = std::make_unique<ClientRestoreMgr>();
};

TEST_F(ClientRestoreTest, SaveThenLoadRoundTrip)
{
    auto* main = new QWidget();
    main->move(100, 50);
    main->resize(800, 600);
    auto* second = new QWidget();
    second->move(2000, 40);
    second->resize(640, 480);
    m_restore->RecordWnd(0, main, main);
    m_restore->RecordWnd(1, second, second);
    m_restore->InsertValue(0, 0, 3);
    m_restore->InsertValue(0, 1, 7);
    m_restore->InsertValue(1, 0, 9);
    m_restore->SetCurrentValue(0, 7);
    m_restore->SetCurrentValue(1, 9);
    const QString path = TestPath("ClientRestore.xml");
    ASSERT_TRUE(m_restore->SaveXml(path));
    EXPECT_TRUE(ReadBytes(path).startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Kestrel>\n<Views "));

    ClientRestoreMgr loaded;
    ASSERT_TRUE(loaded.LoadXml(path));
    EXPECT_TRUE(loaded.IsLoaded());
    const CClientReaderProperty* first = loaded.GetReaderProperty(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_iScreenNumber, 0);
    EXPECT_EQ(first->m_iXPos, 100);
    EXPECT_EQ(first->m_iYPos, 50);
    EXPECT_EQ(first->m_iWidth, 800);
    EXPECT_EQ(first->m_iHeight, 600);
    EXPECT_FALSE(first->m_bWindowFullScreen);
    EXPECT_FALSE(first->m_bWindowMaximized);
    EXPECT_EQ(first->m_currentValue, 7);
    EXPECT_EQ(first->m_vecValues, (std::vector<int>{3, 7}));
    const CClientReaderProperty* other = loaded.GetReaderProperty(1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_iScreenNumber, 1);
    EXPECT_EQ(other->m_iXPos, 2000);
    EXPECT_EQ(other->m_vecValues, (std::vector<int>{9}));
    EXPECT_EQ(loaded.GetReaderProperty(2), nullptr);
    EXPECT_EQ(loaded.GetReaderProperty(-1), nullptr);
    EXPECT_TRUE(loaded.IsHasValue(9));
    EXPECT_FALSE(loaded.IsHasValue(4));
}

TEST_F(ClientRestoreTest, MissingAttributes)
{
    const CClientReaderProperty* record = Load("<Views/>\n").GetReaderProperty(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_iScreenNumber, -1);
    EXPECT_EQ(record->m_iXPos, -1);
    EXPECT_EQ(record->m_iYPos, -1);
    EXPECT_EQ(record->m_iWidth, -1);
    EXPECT_EQ(record->m_iHeight, -1);
    EXPECT_EQ(record->m_currentValue, -1);
    EXPECT_TRUE(record->m_bWindowFullScreen);
    EXPECT_TRUE(record->m_bWindowMaximized);
}

TEST_F(ClientRestoreTest, PagesListedTwiceAndOtherElements)
{
    ClientRestoreMgr& restore = Load(
        "<Other Screen=\"0\"><View>1</View></Other>\n"
        "<Views><View>5</View><View>5</View><View>x</View><View/></Views>\n"
        "<Views><View>5</View><View>6</View></Views>\n");
    ASSERT_NE(restore.GetReaderProperty(1), nullptr);
    EXPECT_EQ(restore.GetReaderProperty(2), nullptr);
    EXPECT_EQ(restore.GetReaderProperty(0)->m_vecValues, (std::vector<int>{5, 5, 0, -1}));
    EXPECT_EQ(restore.GetReaderProperty(1)->m_vecValues, (std::vector<int>{6}));
}

TEST_F(ClientRestoreTest, YBeyondTheScreenBeforeTheStoredOne)
{
    struct Row
    {
        const char* name;
        int screen;
        int y;
        int expected;
    };
    const Row rows[] = {
        {"first_screen_inside", 0, 1079, 1079},    {"first_screen_edge", 0, 1080, 0},
        {"screen_1_uses_screen_0", 1, 1079, 1079}, {"screen_2_uses_screen_1", 2, 720, 0},
        {"screen_2_inside", 2, 719, 719},          {"past_the_last_uses_the_last", 7, 767, 767},
        {"past_the_last_edge", 7, 768, 0},         {"negative_is_primary", -3, 1080, 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(m_restore->GetYByScreenNum(row.screen, row.y), row.expected) << row.name;
    }
    ClientRestoreMgr::SetScreenSource(OneScreen);
    ClientRestoreMgr& restore = Load("<Views Screen=\"1\" Y=\"1079\"/>\n<Views Screen=\"1\" Y=\"1080\"/>\n");
    EXPECT_EQ(restore.GetReaderProperty(0)->m_iYPos, 1079);
    EXPECT_EQ(restore.GetReaderProperty(1)->m_iYPos, 0);
}

TEST_F(ClientRestoreTest, OffScreenWindowIsPulledBack)
{
    ClientRestoreMgr& restore = Load(
        "<Views Screen=\"0\" X=\"5000\" Y=\"100\" Width=\"100\" Height=\"100\"/>\n"
        "<Views Screen=\"1\" X=\"2000\" Y=\"100\" Width=\"100\" Height=\"100\"/>\n"
        "<Views Screen=\"0\" X=\"2000\" Y=\"100\" Width=\"100\" Height=\"100\"/>\n"
        "<Views Screen=\"9\" X=\"10\" Y=\"20\" Width=\"100\" Height=\"100\"/>\n"
        "<Views Screen=\"9\" X=\"2000\" Y=\"20\" Width=\"100\" Height=\"100\"/>\n"
        "<Views/>\n"
        "<Views Screen=\"0\" X=\"10\" Y=\"20\" Width=\"800\" Height=\"2147483647\"/>\n"
        "<Views Screen=\"0\" X=\"-2147483647\" Y=\"20\" Width=\"-5\" Height=\"100\"/>\n");
    struct Row
    {
        int x;
        int y;
        int screen;
    };
    // The last two hold extents past the int range.
    const Row expected[] = {{0, 0, 0}, {2000, 100, 1}, {0, 0, 0}, {10, 20, 9},
                            {0, 0, 0}, {0, 0, 0},      {0, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 8; ++i)
    {
        const CClientReaderProperty* record = restore.GetAvailableReaderProperty(i);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_iXPos, expected[i].x) << i;
        EXPECT_EQ(record->m_iYPos, expected[i].y) << i;
        EXPECT_EQ(record->m_iScreenNumber, expected[i].screen) << i;
    }
    EXPECT_EQ(restore.GetAvailableReaderProperty(8), nullptr);
}

TEST_F(ClientRestoreTest, PointOnSideBySideScreens)
{
    EXPECT_EQ(m_restore->GetPointByScreenNum(2, QPoint(100, 100)), QPoint(3200, 0));
    EXPECT_EQ(m_restore->GetPointByScreenNum(2, QPoint(1920, 719)), QPoint(5120, 719));
    EXPECT_EQ(m_restore->GetPointByScreenNum(0, QPoint(100, 100)), QPoint(100, 100));
    // A number past the last screen stands for all of them: the point must lie on the last one.
    EXPECT_EQ(m_restore->GetPointByScreenNum(9, QPoint(3300, 100)), QPoint(7524, 100));
    EXPECT_EQ(m_restore->GetPointByScreenNum(9, QPoint(100, 100)), QPoint(4224, 0));
    EXPECT_EQ(m_restore->GetPointByScreenNum(-1, QPoint(100, 100)), QPoint(100, 100));
}

TEST_F(ClientRestoreTest, PagesMoveBetweenWindows)
{
    auto* one = new QWidget();
    auto* two = new QWidget();
    m_restore->RecordWnd(1, one, one);
    m_restore->RecordWnd(2, two, two);
    m_restore->InsertValue(1, 0, 4);
    m_restore->InsertValue(1, 1, 5);
    m_restore->InsertValue(2, 5, 4);  // beyond the end: appended, and taken out of window 1
    EXPECT_EQ(m_restore->Values(1), (QList<int>{5}));
    EXPECT_EQ(m_restore->Values(2), (QList<int>{4}));
    m_restore->InsertValue(2, -3, 6);
    EXPECT_EQ(m_restore->Values(2), (QList<int>{6, 4}));
    EXPECT_EQ(m_restore->FindValue(4), 2);
    EXPECT_EQ(m_restore->FindValue(8), -1);
    EXPECT_EQ(m_restore->GetWndByValue(5), one);
    EXPECT_EQ(m_restore->GetParentWndByValue(4), two);

    // A window recorded before the one that has the page keeps its entry too.
    m_restore->InsertValue(1, 0, 4);
    EXPECT_EQ(m_restore->Values(1), (QList<int>{4, 5}));
    EXPECT_EQ(m_restore->Values(2), (QList<int>{6, 4}));
    m_restore->InsertValue(2, 0, 5);
    m_restore->InsertValue(1, 0, 5);
    EXPECT_EQ(m_restore->Values(2), (QList<int>{5, 6, 4}));

    m_restore->MoveValue(1, 0, 2);  // to == count: nothing
    m_restore->MoveValue(1, -1, 0);
    EXPECT_EQ(m_restore->Values(1), (QList<int>{5, 4}));
    m_restore->MoveValue(1, 0, 1);
    EXPECT_EQ(m_restore->Values(1), (QList<int>{4, 5}));
    m_restore->RemoveValue(1, 4);
    m_restore->RemoveValue(3, 5);
    EXPECT_EQ(m_restore->Values(1), (QList<int>{5}));
    EXPECT_EQ(m_restore->GetCurrentValue(1), 1);
    EXPECT_EQ(m_restore->GetCurrentValue(3), -1);
    EXPECT_TRUE(m_restore->Values(3).isEmpty());
}

TEST_F(ClientRestoreTest, WindowsAreDeletedOnlyWhenTheRecordOwnsThem)
{
    QPointer<QWidget> kept = new QWidget();
    QPointer<QWidget> owned = new QWidget();
    QWidget* holder = new QWidget();
    QPointer<QWidget> inner = new QWidget(holder);
    m_restore->RecordWnd(1, kept, kept);
    m_restore->RecordWnd(2, owned, owned);
    m_restore->RecordWnd(3, inner, holder);
    EXPECT_EQ(m_restore->GetWndById(3), inner.data());
    EXPECT_EQ(m_restore->GetParentWndById(3), holder);
    m_restore->RemoveWnd(1);
    EXPECT_FALSE(kept.isNull());
    EXPECT_EQ(m_restore->GetWndById(1), nullptr);
    m_restore->Clear();
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(inner.isNull());
    delete kept.data();
    delete holder;
}

TEST_F(ClientRestoreTest, NoWindowsAndFailedSaves)
{
    const QString path = TestPath("empty/ClientRestore.xml");
    WriteBytes(path, "previous");
    ASSERT_TRUE(m_restore->SaveXml(path));
    EXPECT_EQ(ReadBytes(path), QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Kestrel/>\n"));

    // A folder in the way: the save fails and says so.
    const QString blocked = TestPath("blocked");
    WriteBytes(blocked + "/ClientRestore.xml/keep", "x");
    EXPECT_FALSE(m_restore->SaveXml(blocked + "/ClientRestore.xml"));
    EXPECT_FALSE(m_restore->SaveXml(TestPath("no-folder/sub/ClientRestore.xml")));

    EXPECT_FALSE(m_restore->LoadXml(TestPath("no-such.xml")));
    EXPECT_FALSE(m_restore->IsLoaded());
}
}  // namespace
