/*
 * Drives the control panel inside a real main window and checks its icons, its hover descriptions
 * and the pages that its clicks open. The fixture registers the panel as page 1, shows it through
 * CViewStoregeManager and collects its three icon lists; Item then finds an icon by the page type
 * stored in its user data, and Hover and Click send mouse events to the viewport of the list that
 * holds it. Pages may open or change over several turns of the event loop, so the cases wait with
 * Settle before they look at tabs. The icon, tip and cycle cases walk tables of expected rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <vector>

#include "BaseDragFrame.h"
#include "ControlPanelFrame.h"
#include "LiveViewStandIn.h"
#include "ListWidget.h"
#include "RegistryTestSupport.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

// Readable failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
using RegistryTest::Settle;

// An icon has kHoverGrey as its background while it is marked and goes back to kItemGrey once
// another one is marked.
const QColor kItemGrey(204, 204, 204);
const QColor kHoverGrey(171, 171, 171);

// The control panel as the start page of window 0 in a main window of the smallest accepted
// desktop size.
class ControlPanelTest : public RegistryTest::RegistryFixture
{
protected:
    void SetUp() override
    {
        RegistryTest::RegistryFixture::SetUp();
        // The maker has to be registered before ShowView(1), which needs it to build the panel.
        CViewStoregeManager::SetPageMaker(1, [] { return new CControlPanelFrame(); });
        m_pContainer = MainContainer();
        m_pMain->resize(1024, 768);
        CViewStoregeManager::Instance()->ShowView(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMain.data()));
        m_pPanel = qobject_cast<CControlPanelFrame*>(CViewStoregeManager::Instance()->GetViewByType(1));
        ASSERT_NE(m_pPanel.data(), nullptr);
        ASSERT_TRUE(Settle([this] { return m_pPanel->isVisible(); }));
        // The order matters: IconRow::list is an index into this vector, 0 for operation, 1 for
        // management and 2 for configuration.
        m_lists = {List("pOperationLWidget"), List("pManagementLWidget"), List("pConfigLWidget")};
        m_pTip = m_pPanel->findChild<QLabel*>(QStringLiteral("pTipLabel"));
        ASSERT_NE(m_pTip, nullptr);
    }

    CListWidget* List(const char* name) const
    {
        auto* list = m_pPanel->findChild<CListWidget*>(QString::fromLatin1(name));
        // ASSERT cannot be used in a function that returns a value, so a missing list is reported
        // by its name and null is returned.
        EXPECT_NE(list, nullptr) << name;
        return list;
    }

    // The icon of a page type and its list.
    QListWidgetItem* Item(int type, CListWidget** listOut = nullptr) const
    {
        // A page type is expected in one list at most; the first match ends the search. listOut is
        // written only on a match, so callers start it at null and check the item first.
        for (CListWidget* list : m_lists)
        {
            for (int i = 0; i < list->count(); ++i)
            {
                if (list->item(i)->data(Qt::UserRole).toInt() == type)
                {
                    if (listOut != nullptr)
                    {
                        *listOut = list;
                    }
                    return list->item(i);
                }
            }
        }
        // Null means that no list has an icon for this type, which the icon case uses to show that
        // certain pages are not offered.
        return nullptr;
    }

    void Hover(int type)
    {
        CListWidget* list = nullptr;
        QListWidgetItem* item = Item(type, &list);
        ASSERT_NE(item, nullptr) << type;
        // visualItemRect is in viewport coordinates, so the event goes to the viewport and not to
        // the list itself.
        QTest::mouseMove(list->viewport(), list->visualItemRect(item).center());
        // The background colour is the sign that the panel has handled the move; the tip is read
        // only after that.
        ASSERT_TRUE(Settle([&] { return item->background().color() == kHoverGrey; })) << type;
    }

    // Handles the pending events once and does not wait for a page to open. Callers that expect a
    // new tab follow it with Settle.
    void Click(int type, Qt::MouseButton button = Qt::LeftButton)
    {
        CListWidget* list = nullptr;
        QListWidgetItem* item = Item(type, &list);
        ASSERT_NE(item, nullptr) << type;
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }

    // QPointer becomes null when its widget is deleted, so a page that the registry destroys does
    // not leave a dangling pointer here.
    QPointer<CBaseDragFrame> m_pContainer;
    QPointer<CControlPanelFrame> m_pPanel;
    std::vector<CListWidget*> m_lists;
    QLabel* m_pTip = nullptr;
};

// One expected icon: the index of its list in m_lists, the page type in its user data, and its
// caption, where the line break is part of the text.
struct IconRow
{
    int list;
    int type;
    const char* caption;
};

// Rows of one list must stand in the order shown on screen, because the check takes the items of
// each list one after another. The 6, 4 and 2 rows add up to the 12 icons that the last case
// walks.
const IconRow kIcons[] = {
    {0, 2, "Main\nView"},
    {0, 3, "Emap\nView"},
    {0, 4, "Event\nSearch"},
    {0, 5, "Playback"},
    {0, 6, "Camera\nImport"},
    {0, 7, "Local\nLog Search"},
    {1, 8, "User\nManagement"},
    {1, 9, "Device\nManagement"},
    {1, 10, "NVR\nManagement"},
    {1, 11, "Stream\nMedia Server"},
    {2, 13, "Camera\nConfiguration"},
    {2, 14, "System\nOption"},
};

TEST_F(ControlPanelTest, IconsFollowThePageTable)
{
    EXPECT_EQ(m_pPanel->GetType(), 1);
    EXPECT_EQ(m_pPanel->objectName(), QStringLiteral("KestrelUiForMac__pControlPanelClass"));
    ASSERT_EQ(m_lists[0]->count(), 6);
    ASSERT_EQ(m_lists[1]->count(), 4);
    ASSERT_EQ(m_lists[2]->count(), 2);
    // One running position per list: type 8 is the first row with list 1, so it is compared with
    // item 0 of m_lists[1] although it is the seventh row.
    int index[3] = {0, 0, 0};
    for (const IconRow& row : kIcons)
    {
        SCOPED_TRACE(row.type);
        QListWidgetItem* item = m_lists[row.list]->item(index[row.list]++);
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), row.type);
        EXPECT_EQ(item->text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(item->toolTip(), QString::fromLatin1(row.caption));
        EXPECT_EQ(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        EXPECT_EQ(item->textAlignment(), int(Qt::AlignHCenter));
        // The picture is compiled in and drawn at the list's icon size.
        const QPixmap picture = item->icon().pixmap(QSize(80, 70));
        ASSERT_FALSE(picture.isNull());
        // (40, 35) is the centre of the 80 x 70 picture. Full opacity there rules out a picture
        // that loaded but is blank.
        EXPECT_EQ(picture.toImage().pixelColor(40, 35).alpha(), 255) << "the glyph fills the middle";
    }
    // Type 1 is the panel itself; the other numbers are further page types that must have no icon
    // here.
    for (int type : {1, 12, 15, 16, 17, 18})
    {
        EXPECT_EQ(Item(type), nullptr) << type;
    }
    EXPECT_TRUE(m_pTip->text().isEmpty());
}

// At the smallest desktop every button stands whole in its row, and each caption line fits the
// width of its grid cell.
TEST_F(ControlPanelTest, ButtonsAndCaptionsFitTheirRows)
{
    for (CListWidget* list : m_lists)
    {
        const QRect shown = list->viewport()->rect();
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i)
        {
            QListWidgetItem* item = list->item(i);
            SCOPED_TRACE(item->text().toStdString());
            EXPECT_TRUE(shown.contains(list->visualItemRect(item))) << "cut off or on a hidden second line";
            for (const QString& line : item->text().split(QLatin1Char('\n')))
            {
                // Leaves 8 px of the cell's width free, so that a caption does not touch its
                // neighbour.
                EXPECT_LE(metrics.horizontalAdvance(line), list->gridSize().width() - 8);
            }
            // Two lines are counted even for a caption of one line such as "Playback", so each
            // cell must have room for the tallest case.
            EXPECT_LE(2 * metrics.lineSpacing() + list->iconSize().height(), list->gridSize().height());
        }
    }
    EXPECT_TRUE(m_pPanel->rect().contains(m_pTip->geometry()));
}

// Hovering marks the icon and shows its description: two paragraphs for the icons with a second
// line, one for the others. The mark moves with the pointer and stays when it leaves the list.
TEST_F(ControlPanelTest, HoverShowsTheDescription)
{
    // An empty second text stands for a description of one paragraph.
    struct TipRow
    {
        int type;
        const char* first;
        const char* second;
    };
    const TipRow rows[] = {
        {2, "Main View: Live view and playback; realize video operations ",
         "(e.g., picture capture, recording, PTZ control, etc.)."},
        {3, "Emap View: Manage and display Emap and hot spots; realize Emap operations ",
         "(e.g., operate map zoom in/out, view hot spot, display alarm, etc.)."},
        {4, "Event Search: Search and play back event record files; realize playback operation.", ""},
        {5, "Playback: Search and play back remote record files; realize playback operation.", ""},
        {6, "Camera Import: Add, modify and delete groups; import/export camera.", ""},
        {7, "Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).", ""},
        {8, "User Management: Add, modify and delete the user. Assign operating permission to each user.", ""},
        {9, "DVR Management: Add, modify and delete the encoding device; configure parameters ",
         "(e.g., network, alarm input/output, HDD, etc.) of the added device."},
        {10, "NVR Management: Add, modify and delete the storage server; configure parameters ",
         "(e.g., record schedule, network, HDD, etc.) of the added storage server."},
        {11, "Stream Media Server: Add, modify and delete the stream media server; configure parameters ", ""},
        {13, "Camera Config: Configure camera parameters ",
         "(e.g., image quality, record schedule, motion detection, etc.)."},
        {14, "Configure the general parameters ", "(e.g., saving path of files, alarm sound, Email, etc.)."},
    };
    // Stays null for the first row, when no icon has been marked yet. From type 7 to 8 and from 11
    // to 13 the pointer changes lists, so the check also covers a mark that has to be cleared in
    // another list.
    QListWidgetItem* previous = nullptr;
    for (const TipRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        Hover(row.type);
        const QString first = QString::fromLatin1(row.first);
        const QString second = QString::fromLatin1(row.second);
        EXPECT_EQ(m_pTip->textFormat(), Qt::RichText);
        EXPECT_EQ(m_pTip->text(), CControlPanelFrame::TipDocument(first, second));
        // The space in the search text limits the count to opening paragraph tags with attributes.
        EXPECT_EQ(m_pTip->text().count(QStringLiteral("<p ")), second.isEmpty() ? 1 : 2);
        // The plain text can be found as it is because none of the descriptions holds a character
        // that TipDocument would escape, as it does with "<" and ">".
        EXPECT_TRUE(m_pTip->text().contains(first));
        if (previous != nullptr)
        {
            EXPECT_EQ(previous->background().color(), kItemGrey) << "the last icon is grey again";
        }
        previous = Item(row.type);
    }

    // Out of the list (onto the tip): the mark and the text stay.
    const QString shown = m_pTip->text();
    QTest::mouseMove(m_pTip, m_pTip->rect().center());
    // The Leave event is sent by hand to the list that holds the last marked icon, type 14, so the
    // check does not depend on the platform producing one.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_lists[2]->viewport(), &leave);
    QCoreApplication::processEvents();
    EXPECT_EQ(Item(14)->background().color(), kHoverGrey);
    EXPECT_EQ(m_pTip->text(), shown);
}

TEST_F(ControlPanelTest, TipDocumentIsTheRichTextOfItsLines)
{
    // The angle brackets in the text show that it is escaped: "A <b>" has to come out as "A
    // &lt;b&gt;" and not open a tag.
    const QString one = CControlPanelFrame::TipDocument(QStringLiteral("A <b>"), QString());
    EXPECT_TRUE(one.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"")));
    EXPECT_TRUE(one.contains(QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />")));
    EXPECT_TRUE(one.contains(QStringLiteral("p, li { white-space: pre-wrap; }")));
    EXPECT_TRUE(one.contains(
        QStringLiteral("<body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">\n")));
    EXPECT_TRUE(one.endsWith(QStringLiteral(
        "<span style=\" font-size:13pt; font-weight:600; color:#467735;\">A &lt;b&gt;</span></p>\n</body></html>")));
    // An empty second line must add no paragraph at all, not even an empty one.
    EXPECT_EQ(one.count(QStringLiteral("<p style=\" margin-top:12px; margin-bottom:12px;")), 1);
    EXPECT_EQ(CControlPanelFrame::TipDocument(QStringLiteral("a"), QStringLiteral("b")).count(QStringLiteral("<p ")),
              2);
}

// A left click opens the page through the registry as a tab of window 0; other buttons open
// nothing.
TEST_F(ControlPanelTest, LeftClickOpensThePage)
{
    const QList<int> before = Tabs(m_pContainer);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
    {
        Click(5, button);
        // Compares the whole tab list, so a tab that was closed or moved would show up as well as
        // a new one.
        EXPECT_EQ(Tabs(m_pContainer), before) << button;
    }
    Click(5);
    ASSERT_TRUE(Settle([this] { return CurrentTab(m_pContainer) == 5; }));
    // The panel keeps its tab when a page opens from it.
    EXPECT_TRUE(Tabs(m_pContainer).contains(1));

    // Page 5 is now the current tab, so this click is sent to the viewport of a panel that is no
    // longer in front.
    Click(9);
    ASSERT_TRUE(Settle([this] { return CurrentTab(m_pContainer) == 9; }));
    // Opening page 9 leaves the tab of page 5 in place and does not add a second one.
    EXPECT_EQ(Tabs(m_pContainer).count(5), 1);

    // The system options are a dialog, opened on its first page; no tab.
    const QList<int> pages = Tabs(m_pContainer);
    Click(14);
    // The title records each request for the options dialog. Exactly one entry, page 0, means one
    // click made one request.
    EXPECT_EQ(TitleOf(m_pContainer)->m_vecSystemPages, std::vector<int>{0});
    EXPECT_EQ(Tabs(m_pContainer), pages);
}

// The live view while a cycle runs: the question first; no keeps everything as it was, yes stops
// the cycles and opens the live view.
TEST_F(ControlPanelTest, LiveViewAsksBeforeStoppingCycles)
{
    // One run: whether a cycle is running, the answer to give, whether the question must appear,
    // and whether the live view must open.
    struct Row
    {
        bool cycling;
        int answer;
        bool asked;
        bool opened;
    };
    // With no cycle running, the answer 0 must have no effect: no question is asked, and the live
    // view opens all the same.
    const Row rows[] = {{true, 0, true, false}, {true, 1, true, true}, {false, 0, false, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "cycling " << row.cycling << " answer " << row.answer);
        CLiveViewStandIn::Instance()->Reset();
        CLiveViewStandIn::Instance()->SetCycleRunning(row.cycling);
        // A live view tab that is already open would make the check for opening meaningless, so it
        // is closed first. OnTabClosed takes a position in the tab bar, not a page type, hence
        // indexOf.
        if (Tabs(m_pContainer).contains(2))
        {
            m_pContainer->OnTabClosed(Tabs(m_pContainer).indexOf(2));
            ASSERT_TRUE(Settle([this] { return !Tabs(m_pContainer).contains(2); }));
        }
        CViewStoregeManager::Instance()->ShowView(1);
        ASSERT_TRUE(Settle([this] { return CurrentTab(m_pContainer) == 1; }));
        // Both strings are new for each row; text staying empty is how the case knows that nothing
        // was asked.
        QString title;
        QString text;
        // Receives the title, the text and the question flag, and returns the row's answer as the
        // user's choice: 0 is no, 1 is yes.
        CWarningDlg::SetAnswerProvider([&](const QString& t, const QString& x, bool question) {
            EXPECT_TRUE(question);
            title = t;
            text = x;
            return row.answer;
        });
        Click(2);
        // Checked straight after the click, so the question has to come up while Click is still
        // handling events.
        EXPECT_EQ(!text.isEmpty(), row.asked);
        if (row.asked)
        {
            EXPECT_EQ(title, QStringLiteral("Information"));
            EXPECT_EQ(text, QStringLiteral("This operation will stop all cycle preview, do you want continue?"));
        }
        if (row.opened)
        {
            ASSERT_TRUE(Settle([this] { return CurrentTab(m_pContainer) == 2; }));
            // Holds for both opened rows: in the second the cycle was stopped by the yes, in the
            // third none was running.
            EXPECT_FALSE(CLiveViewStandIn::Instance()->IsCycleRunning());
        }
        else
        {
            // After a no, nothing may have changed: there is no live view tab, the panel is in
            // front and the cycle goes on.
            EXPECT_FALSE(Tabs(m_pContainer).contains(2));
            EXPECT_EQ(CurrentTab(m_pContainer), 1);
            EXPECT_TRUE(CLiveViewStandIn::Instance()->IsCycleRunning());
        }
    }
}
}  // namespace

// Every icon of the panel changes what is on screen: a page in front, a dialog or a notice.
TEST_F(ControlPanelTest, EveryIconChangesTheScreen)
{
    // Describes the screen as a list of strings that can be compared before and after a click. A
    // page changes the current tab, the options dialog changes the number of recorded requests,
    // and a notice or another window adds its class and title.
    auto look = [this] {
        QStringList seen;
        seen << QString::number(CurrentTab(m_pContainer))
             << QString::number(TitleOf(m_pContainer)->m_vecSystemPages.size());
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            if (top->isVisible())
            {
                seen << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char('/') + top->windowTitle();
            }
        }
        return seen;
    };
    int walked = 0;
    for (CListWidget* list : m_lists)
    {
        for (int i = 0; i < list->count(); ++i)
        {
            const int type = list->item(i)->data(Qt::UserRole).toInt();
            SCOPED_TRACE(testing::Message() << "page type " << type);
            // Each icon starts from the panel in front. Without this, an icon whose page was
            // already current would appear to do nothing.
            CViewStoregeManager::Instance()->ShowView(1);
            ASSERT_TRUE(Settle([this] { return CurrentTab(m_pContainer) == 1 && m_pPanel->isVisible(); }));
            const QStringList before = look();
            Click(type);
            // The screen is described again on each try, since a page or notice may take several
            // turns of the event loop to appear.
            EXPECT_TRUE(Settle([&] { return look() != before; })) << "the icon changed nothing on screen";
            ++walked;
        }
    }
    // Without this count, empty lists would let the case pass without a single click.
    EXPECT_EQ(walked, 12);
}
