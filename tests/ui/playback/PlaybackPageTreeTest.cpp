// The camera tree of the playback page on the page itself: the expand menu a right click opens off
// camera rows, its actions' pictures following the expand state, the record-day marks and the
// selection emptied when rows go while none is selected, and names that tell the cameras of one
// device apart in the column's width.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QtTest/QTest>

#include <memory>
#include <set>

#include "CalendarWidget.h"
#include "Group.h"
#include "GroupMgr.h"
#include "InformationDlg.h"
#include "KestrelStyle.h"
#include "ModelManager.h"
#include "PlaybackGroupModel.h"
#include "PlaybackGroupView.h"
#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "Singleton.h"
#include "NextModal.h"
#include "UiTestHelpers.h"

using KestrelTest::WaitFor;

namespace {
const char* const kTicked = ":/images/public/CheckBox/checkbox.png";
const char* const kUnticked = ":/images/public/CheckBox/uncheckbox.png";

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

std::string Texts(const QMenu* menu)
{
    std::string texts;
    for (const QAction* action : menu->actions())
    {
        texts += (texts.empty() ? "" : "|") + action->text().toStdString();
    }
    return texts;
}

class PlaybackPageTreeTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        CPlaybackGroupModel::RegisterModelMaker();
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
        m_page->resize(1024, 768);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void TearDown() override
    {
        m_page.reset();
        KestrelUiTest::CScreenTest::TearDown();
        CModelManager::SetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP, {});
    }

    CPlaybackGroupView* Tree() const { return m_page->Form().m_pPlayBackTreeView; }

    // A second group with one camera, so that some groups expanded differ from all.
    void AddSecondGroup()
    {
        Kestrel::CHandle<Kestrel::CGroup> spare =
            Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Spare");
        ASSERT_FALSE(spare.IsEmpty());
        ASSERT_FALSE(spare->CreateStream(m_core.Device("DVR-Lobby")->GetChannelByChanNo(2), 0).IsEmpty());
        QAbstractItemModel* model = Tree()->model();
        ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 2 && model->rowCount(model->index(1, 0)) == 1; }));
    }

    // A right click at a point of the tree's viewport.
    void RightClick(const QPoint& at)
    {
        QWidget* viewport = Tree()->viewport();
        QCursor::setPos(viewport->mapToGlobal(at));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    }

    // Whether each of the two actions shows the ticked picture (and otherwise the unticked one).
    void ExpectTicks(bool expand, bool shrink)
    {
        for (auto [action, ticked] : {std::pair{m_page->ExpandAction(), expand}, {m_page->ShrinkAction(), shrink}})
        {
            EXPECT_EQ(Picture(action->icon()), Picture(QIcon(QString::fromLatin1(ticked ? kTicked : kUnticked))))
                << action->text().toStdString();
        }
    }

    // The page with the open menu drawn over it, when KESTREL_SCREENSHOT_DIR names a folder.
    void SaveMenuPicture(QMenu* menu, const char* name)
    {
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (folder.isEmpty())
        {
            return;
        }
        QImage picture = m_page->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(m_page->mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        QDir().mkpath(QString::fromLocal8Bit(folder));
        picture.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::unique_ptr<CPlayBackWidget> m_page;
};
}  // namespace

TEST_F(PlaybackPageTreeTest, TheExpandMenuOpensOffCameraRowsAndItsPicturesFollowTheExpandState)
{
    AddSecondGroup();
    ASSERT_NE(Picture(QIcon(QString::fromLatin1(kTicked))), Picture(QIcon(QString::fromLatin1(kUnticked))));
    CPlaybackGroupView* tree = Tree();
    QAbstractItemModel* model = tree->model();
    tree->collapseAll();
    ExpectTicks(false, true);
    tree->expand(model->index(0, 0));
    ExpectTicks(false, false);

    // Each menu that opens is recorded and one of its actions chosen with the keyboard.
    std::vector<std::string> opened;
    auto choose = [this, &opened](int downs) {
        KestrelUiTest::OnNextModal(
            [this, &opened, downs](QWidget* popup) {
                auto* menu = qobject_cast<QMenu*>(popup);
                ASSERT_NE(menu, nullptr);
                opened.push_back(Texts(menu));
                SaveMenuPicture(menu, opened.size() == 1 ? "CPlaybackTreeMenu.png" : "CPlaybackTreeMenuEmptySpace.png");
                for (int k = 0; k < downs; ++k)
                {
                    QTest::keyClick(menu, Qt::Key_Down);
                }
                QTest::keyClick(menu, Qt::Key_Return);
            },
            nullptr, true);
    };
    const QModelIndex camera = model->index(0, 0, model->index(0, 0));
    ASSERT_TRUE(camera.isValid());
    choose(1);
    RightClick(tree->visualRect(camera).center());
    EXPECT_TRUE(opened.empty()) << "no menu on a camera row";

    // On a group row: "All Expand".
    RightClick(tree->visualRect(model->index(1, 0)).center());
    ASSERT_EQ(opened, std::vector<std::string>{"All Expand|All Shrink"});
    EXPECT_TRUE(tree->isExpanded(model->index(0, 0)));
    EXPECT_TRUE(tree->isExpanded(model->index(1, 0)));
    ExpectTicks(true, false);

    // One of the two groups collapsed: neither describes the state.
    tree->collapse(model->index(1, 0));
    ExpectTicks(false, false);

    // On the empty space below the rows: "All Shrink".
    choose(2);
    const QRect last = tree->visualRect(model->index(1, 0));
    ASSERT_LT(last.bottom() + 10, tree->viewport()->height());
    RightClick(QPoint(last.center().x(), last.bottom() + 10));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), "All Expand|All Shrink");
    EXPECT_FALSE(tree->isExpanded(model->index(0, 0)));
    EXPECT_FALSE(tree->isExpanded(model->index(1, 0)));
    ExpectTicks(false, true);
}

TEST_F(PlaybackPageTreeTest, RowsThatGoWhileNoneIsSelectedTakeTheDayMarksAndTheSelection)
{
    AddSecondGroup();
    CPlaybackGroupView* tree = Tree();
    QAbstractItemModel* model = tree->model();
    CCalendarWidget* calendar = m_page->Form().m_pCalendarWidget;
    const QDate day(2026, 12, 30);
    Kestrel::CGroupMgr* groups = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();

    // A row selected: the marks stay when another row goes. (With a group row current, a
    // selection looks for no record days.)
    tree->expandAll();
    tree->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
    const QModelIndex lobbyCamera = model->index(0, 0, model->index(0, 0));
    tree->selectionModel()->select(lobbyCamera, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    calendar->SetDayTick(day, 0);
    Kestrel::CHandle<Kestrel::CGroup> extra = groups->CreateGroup("Extra");
    ASSERT_FALSE(extra.IsEmpty());
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 3; }));
    groups->Delete(extra);
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 2; }));
    EXPECT_EQ(calendar->DayTicks(0), QList<QDate>{day});
    EXPECT_FALSE(tree->selectionModel()->selectedRows(0).isEmpty());

    // None selected, a current row kept: both go with the rows.
    tree->selectionModel()->clearSelection();
    tree->selectionModel()->setCurrentIndex(lobbyCamera, QItemSelectionModel::NoUpdate);
    calendar->SetDayTick(day, 0);
    groups->Delete(groups->FindGroup(std::string("Spare")));
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 1; }));
    EXPECT_TRUE(calendar->DayTicks(0).isEmpty());
    EXPECT_FALSE(tree->selectionModel()->currentIndex().isValid());
}

// The four cameras of a device with a long name show four different names in the page's tree
// width, each row's tool tip its whole name; saved when KESTREL_SCREENSHOT_DIR names a folder.
TEST_F(PlaybackPageTreeTest, CamerasOfOneDeviceShowNamesThatTellThemApart)
{
    // The program's style, as the client draws the page.
    QFile sheet(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    QApplication::setStyle(new CKestrelStyle());
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    struct Unstyle
    {
        ~Unstyle() { qApp->setStyleSheet(QString()); }
    } unstyle;
    CPlaybackGroupView* tree = Tree();
    QAbstractItemModel* model = tree->model();
    // More rows than the tree shows at once: its scroll bar takes part of the width.
    for (int g = 1; g <= 15; ++g)
    {
        ASSERT_FALSE(
            Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Spare " + std::to_string(g)).IsEmpty());
    }
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 16; }));
    // Entries named after a device with a long name, as an import names them.
    for (int channel = 1; channel <= 4; ++channel)
    {
        ASSERT_TRUE(m_core.Stream("DVR-Lobby", channel)
                        ->SetName("DVR-Lobby-North-Wing-Level-2_Camera0" + std::to_string(channel)));
    }
    const QModelIndex demo = model->index(0, 0);
    ASSERT_TRUE(WaitFor([&] {
        return model->index(3, 0, demo).data().toString() == QStringLiteral("DVR-Lobby-North-Wing-Level-2_Camera04");
    }));
    tree->expandAll();
    ASSERT_TRUE(WaitFor([&] { return tree->verticalScrollBar()->isVisible(); }));
    const QModelIndex group = model->index(0, 0);
    ASSERT_GE(model->rowCount(group), 4);
    const QImage shown = tree->viewport()->grab().toImage();
    std::set<QString> names;
    std::vector<QImage> rows;
    for (int r = 0; r < 4; ++r)
    {
        const QModelIndex camera = model->index(r, 0, group);
        const QString name = camera.data(Qt::DisplayRole).toString();
        names.insert(name);
        EXPECT_EQ(camera.data(Qt::ToolTipRole).toString(), name);
        // The text part of the row, from after its check box to the cell's end.
        QRect cell = tree->visualRect(camera);
        cell.setLeft(cell.left() + cell.height() + 4);
        rows.push_back(shown.copy(cell));
    }
    ASSERT_EQ(names.size(), 4u) << "the cameras' own names differ";
    for (size_t a = 0; a < rows.size(); ++a)
    {
        for (size_t b = a + 1; b < rows.size(); ++b)
        {
            EXPECT_NE(rows[a], rows[b]) << "rows " << a << " and " << b << " look alike";
        }
    }
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        m_page->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlaybackTreeNames.png"));
    }
}

// Search with no camera ticked, a camera row highlighted by the keyboard: the page says what is
// missing and searches nothing. Space ticks the highlighted camera, and again clears it.
TEST_F(PlaybackPageTreeTest, TheKeyboardTicksCamerasAndASearchWithNoneTickedSaysWhatIsMissing)
{
    CPlaybackGroupView* tree = Tree();
    auto* model = static_cast<CPlaybackGroupModel*>(tree->model());
    tree->expandAll();
    tree->setFocus();
    tree->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(tree, Qt::Key_Down);
    const QModelIndex camera = model->index(0, 0, model->index(0, 0));
    ASSERT_EQ(tree->currentIndex(), camera);
    ASSERT_TRUE(model->CheckedStreamIndexes().isEmpty());
    QTest::mouseClick(m_page->Form().m_pSearchBtn, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([] {
        CInformationDlg* notice = CInformationDlg::Current();
        return notice != nullptr && notice->isVisible() &&
               notice->ShownText() == QStringLiteral("Please select a camera to search.");
    }));
    EXPECT_TRUE(m_page->Private()->m_mapPlaybackRemote.isEmpty());

    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(model->CheckedStreamIndexes(), QList<QModelIndex>{camera});
    QTest::keyClick(tree, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(model->CheckedStreamIndexes(), QList<QModelIndex>{camera});
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_TRUE(model->CheckedStreamIndexes().isEmpty());
    // A group row has no check box to tick.
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_TRUE(model->CheckedStreamIndexes().isEmpty());
    EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).toInt(), 0);
}
