// The page table and its lookups: rows and order, tab names (translated under the window title's
// context), tab pictures compiled in, and the rows the start-up walks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QTranslator>

#include "RegistryTestSupport.h"
#include "UiHelper.h"
#include "ViewStoregeManager.h"

namespace RegistryTest {
namespace {
class PageTableTest : public RegistryFixture
{
};

// Answers one source text in one context.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(QByteArray context, QByteArray source, QString text)
        : m_context(std::move(context)), m_source(std::move(source)), m_text(std::move(text))
    {
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() then returns false and sends no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no answer here": Qt goes on to the next translator and at last to
        // the source text.
        return m_context == context && m_source == source ? m_text : QString();
    }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_text;
};

TEST_F(PageTableTest, RowsInStartUpOrderEndedByTheEndRow)
{
    // The order is not numeric: the further main views 16, 17 and 18 follow 2, and 12 has no row.
    // The closing -1 is the end row.
    const int expected[] = {1, 2, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, -1};
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    const FieldInfo* rows = store->GetFieldInfos(0);
    ASSERT_NE(rows, nullptr);
    // 17 page rows and the end row make 18.
    for (int i = 0; i < 18; ++i)
    {
        EXPECT_EQ(rows[i].nType, expected[i]) << "row " << i;
    }
    EXPECT_EQ(store->GetFieldInfos(1), nullptr);
    EXPECT_EQ(store->GetFieldInfos(-1), nullptr);
    // The count leaves the end row out, so a loop up to it never reaches type -1.
    EXPECT_EQ(store->GetInitViewNum(), 17);
    EXPECT_EQ(rows[0].strLabel, QStringLiteral("Control\nPanel"));
    EXPECT_TRUE(rows[0].strItemHoverIcon.isEmpty());
    EXPECT_EQ(rows[7].strItemHoverIcon, QStringLiteral("PlayBackHover.png"));
    // This row holds 26 blanks, so its hover icon is not empty, unlike that of row 0.
    EXPECT_EQ(rows[16].strItemHoverIcon, QString(26, QLatin1Char(' ')));
    EXPECT_EQ(rows[8].strTabName, QStringLiteral("Group Management"));
    EXPECT_TRUE(rows[17].strLabel.isEmpty());
}

TEST_F(PageTableTest, TabIconsAndNamesByType)
{
    struct Case
    {
        int type;
        const char* icon;
        const char* name;
    };
    // The last three cases find nothing: 12 has no row, 99 is beyond the table, and -1 must not
    // match the end row. They give empty strings.
    const Case cases[] = {
        {1, ":images/Tab/ico_Control-Panel.png", "Control Panel"},
        {2, ":images/Tab/ico_Main-View.png", "Main View"},
        {17, ":images/Tab/ico_Main-View.png", "Main View(3)"},
        {5, ":images/Tab/PlayBackTab.png", "Playback"},
        {11, ":images/Tab/ico_Stream-media-servers.png", "Stream Media Server"},
        {14, ":images/Tab/ico_System-Option.png", "System Option"},
        {15, ":images/Tab/ico_AlarmEvent.png", "Alarm Event"},
        {12, "", ""},
        {99, "", ""},
        {-1, "", ""},
    };
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    for (const Case& c : cases)
    {
        EXPECT_EQ(store->GetTabIconByType(c.type), QString::fromLatin1(c.icon)) << "type " << c.type;
        EXPECT_EQ(store->GetTabNameByType(c.type), QString::fromLatin1(c.name)) << "type " << c.type;
    }
}

TEST_F(PageTableTest, EveryTabPictureIsCompiledIn)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    for (const FieldInfo* row = store->GetFieldInfos(0); row->nType != -1; ++row)
    {
        const QString path = store->GetTabIconByType(row->nType);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        // A QIcon made from a bad path is not null by itself; only asking for a pixmap shows that
        // the picture can be read.
        EXPECT_FALSE(QIcon(path).pixmap(32, 32).isNull()) << path.toStdString();
    }
}

TEST_F(PageTableTest, TabNameTranslatedUnderTheWindowTitleContext)
{
    const QByteArray context = qKestrel::GetWindowTitle().toLatin1();
    OneTextTranslator right(context, "Device Management", QStringLiteral("Geräteverwaltung"));
    // Right source text under another context: type 10 must keep its English name, which proves
    // that the context counts.
    OneTextTranslator wrongContext("CWindowTitle", "NVR Management", QStringLiteral("NVR-Verwaltung"));
    QCoreApplication::installTranslator(&right);
    // Qt asks the translator installed last first, so the lookup for type 9 passes this one before
    // it reaches the right one.
    QCoreApplication::installTranslator(&wrongContext);
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    EXPECT_EQ(store->GetTabNameByType(9), QStringLiteral("Geräteverwaltung"));
    EXPECT_EQ(store->GetTabNameByType(10), QStringLiteral("NVR Management"));
    QCoreApplication::removeTranslator(&wrongContext);
    QCoreApplication::removeTranslator(&right);
    // Back to the source text at once: the name is translated at each lookup and not kept from an
    // earlier one.
    EXPECT_EQ(store->GetTabNameByType(9), QStringLiteral("Device Management"));
}

TEST_F(PageTableTest, InitAViewCreatesTheRowsInOrderAndNothingOutside)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    // Valid rows are 0 to 16. Index 17 is the end row and -1 lies before the table, so neither
    // makes a page.
    store->InitAView(17);
    store->InitAView(-1);
    EXPECT_TRUE(store->GetViews().isEmpty());
    for (int i = 0; i < store->GetInitViewNum(); ++i)
    {
        store->InitAView(i);
    }
    QList<int> made;
    for (const QPointer<CBaseFrame>& page : store->GetViews())
    {
        made << page->GetType();
    }
    // 17 rows give 16 pages, because the row of type 14 has no page to make.
    EXPECT_EQ(made, (QList<int>{1, 2, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15}));
    // A second pass finds every page again.
    for (int i = 0; i < store->GetInitViewNum(); ++i)
    {
        store->InitAView(i);
    }
    EXPECT_EQ(store->GetViews().size(), 16);
}
}  // namespace
}  // namespace RegistryTest
