// The live-view tree on a real widget over the live-view model of the core: presses, drags and
// their payloads, drops from play windows and other live-view trees, and the two menus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include "BusinessTestSupport.h"
#include "DragSource.h"
#include "GroupMgr.h"
#include "MainviewGroupModel.h"
#include "MainviewGroupView.h"
#include "ModelTestSupport.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"

namespace {
using namespace ModelTest;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;
using Kestrel::tagStreamData;

// A play window of the live view, as far as the tree can tell.
class CFakePlayWnd : public QWidget
{
};

constexpr int kZeroEntry = 4;  // DVR-Lobby's zero channel, fifth in "Demo"

class MainviewGroupViewTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // The stored default switches the stream type automatically.
        SetAutoStream(false);
        m_empty = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Empty");
        m_model = std::make_unique<CMainviewGroupModel>(nullptr);
        m_view = std::make_unique<CMainviewGroupView>(nullptr);
        m_view->setModel(m_model.get());
        m_view->resize(260, 500);
        m_view->show();
    }
    void TearDown() override
    {
        CMainviewGroupView::SetPlayWindowTest({});
        SetAutoStream(false);
        m_view.reset();
        m_model.reset();
        m_empty = CHandle<CGroup>();
        QCoreApplication::processEvents();
        KestrelUiTest::ExpectNoWindowsLeft();
        BusinessTest::CBusinessTest::TearDown();
    }

    static void SetAutoStream(bool on)
    {
        Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
        if (config != nullptr)
        {
            config->SetEnableAutoStream(on);
        }
    }
    QModelIndex Demo() const { return m_model->index(0, 0); }
    QModelIndex Camera(int row) const { return m_model->index(row, 0, Demo()); }
    CHandle<CStream> Entry(int row) const { return m_model->GetStream(0, row); }
    QPoint Centre(const QModelIndex& index) const { return m_view->visualRect(index).center(); }
    QPoint EmptySpace() const { return QPoint(10, m_view->viewport()->height() - 4); }

    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, m_view->viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
    // The drag that pressing at `pos` and moving past the start distance started, or null.
    QDrag* DragFrom(QPoint pos)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, pos + QPoint(QApplication::startDragDistance() + 1, 0), Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        return m_view->findChild<QDrag*>();
    }

    bool Enter(QObject* source, QMimeData* data, QPoint pos)
    {
        qKestrel::CScopedDragSource standIn(source);
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::MoveAction;
    }
    // Enters with `enterSource`, then moves and drops with `source` standing in for the drag's.
    bool Drop(QObject* enterSource, QObject* source, QMimeData* data, QPoint pos, bool* moveAccepted = nullptr)
    {
        Enter(enterSource, data, pos);
        qKestrel::CScopedDragSource standIn(source);
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &move);
        if (moveAccepted != nullptr)
        {
            *moveAccepted = move.isAccepted() && move.dropAction() == Qt::MoveAction;
        }
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QCoreApplication::sendEvent(m_view->viewport(), &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
    }

    // Selects the rows, then asks for the menu as a right click does.
    void RightClick(const std::vector<QModelIndex>& rows)
    {
        m_view->StreamMenu()->hide();
        m_view->GroupMenu()->hide();
        m_view->selectionModel()->clear();
        for (const QModelIndex& row : rows)
        {
            m_view->selectionModel()->select(row, QItemSelectionModel::Select);
        }
        const QPoint pos = rows.empty() ? EmptySpace() : Centre(rows.front());
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
    QAction* Action(QMenu* menu, const char* text) const
    {
        for (QAction* action : menu->actions())
        {
            if (action->text() == QLatin1String(text))
            {
                return action;
            }
        }
        return nullptr;
    }
    QAction* StreamAction(const char* text) const { return Action(m_view->StreamMenu(), text); }
    QAction* GroupAction(const char* text) const { return Action(m_view->GroupMenu(), text); }
    bool Ticked(QAction* action) const { return m_view->IsShownTicked(action); }

    CHandle<CGroup> m_empty;
    std::unique_ptr<CMainviewGroupModel> m_model;
    std::unique_ptr<CMainviewGroupView> m_view;
};

TEST_F(MainviewGroupViewTest, TheLookHidesHeaderIndentationAndGrid)
{
    EXPECT_TRUE(m_view->header()->isHidden());
    EXPECT_EQ(m_view->indentation(), 0);
    EXPECT_TRUE(m_view->acceptDrops());
    EXPECT_EQ(m_view->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(m_view->ParentView(), nullptr);
    QWidget page;
    m_view->SetParentView(&page);
    EXPECT_EQ(m_view->ParentView(), &page);
    m_view->SetParentView(nullptr);
}

TEST_F(MainviewGroupViewTest, APressMakesItsRowCurrentAndIsReported)
{
    QSignalSpy pressed(m_view.get(), &CMainviewGroupView::PressedSig);
    Mouse(QEvent::MouseButtonPress, Centre(Camera(2)), Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, Centre(Camera(2)), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toModelIndex(), Camera(2));
    EXPECT_EQ(m_view->currentIndex(), Camera(2));
    Mouse(QEvent::MouseButtonPress, EmptySpace(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(MainviewGroupViewTest, DragsCarryAGroupOrACameraWithItsPicture)
{
    QDrag* drag = DragFrom(Centre(Camera(1)));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("Group/Stream")),
              QByteArray("\x00\x00\x00\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")).toImage());
    EXPECT_EQ(drag->supportedActions(), Qt::MoveAction);

    drag = DragFrom(Centre(m_model->index(1, 0)));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("Group/Stream")), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/Import/GroupList/group.png")).toImage());

    const int clips = m_model->GetStreamCount(0);
    EXPECT_EQ(DragFrom(Centre(Camera(clips))), nullptr) << "\"Local Clips\" is not dragged";
    EXPECT_EQ(DragFrom(Centre(Camera(clips + 1))), nullptr) << "\"SnapShots\" is not dragged";
    EXPECT_EQ(DragFrom(EmptySpace()), nullptr);

    // A move without a recorded press starts nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Mouse(QEvent::MouseMove, Centre(Camera(1)) + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m_view->findChild<QDrag*>(), nullptr);
}

TEST_F(MainviewGroupViewTest, OnlyTheLiveViewModelIsDraggedFrom)
{
    CGroupModel plain(nullptr);
    m_view->setModel(&plain);
    EXPECT_EQ(DragFrom(Centre(plain.index(0, 0, plain.index(0, 0)))), nullptr);
    m_view->setModel(m_model.get());
}

TEST_F(MainviewGroupViewTest, DragsEnterFromPlayWindowsAndOtherLiveViewTrees)
{
    CMainviewGroupView other(nullptr);
    CFakePlayWnd playWindow;
    QWidget plain;
    QMimeData data;
    data.setData(QStringLiteral("Group/Stream"), QByteArray(8, '\0'));
    const QPoint pos = Centre(Camera(0));
    EXPECT_TRUE(Enter(&other, &data, pos));
    EXPECT_FALSE(Enter(m_view.get(), &data, pos)) << "not from this tree";
    EXPECT_FALSE(Enter(&plain, &data, pos));
    EXPECT_FALSE(Enter(nullptr, &data, pos));
    EXPECT_FALSE(Enter(&playWindow, &data, pos)) << "nobody registered the play-window test";
    CMainviewGroupView::SetPlayWindowTest(
        [](const QObject* object) { return dynamic_cast<const CFakePlayWnd*>(object) != nullptr; });
    EXPECT_TRUE(Enter(&playWindow, &data, pos));
    EXPECT_FALSE(Enter(&plain, &data, pos));
}

TEST_F(MainviewGroupViewTest, DropsFromOtherWidgetsReportTheTarget)
{
    CMainviewGroupView other(nullptr);
    QSignalSpy drops(m_view.get(), &CMainviewGroupView::DropSig);
    QMimeData data;
    data.setData(QStringLiteral("Group/Stream"), QByteArray(4, '\0'));
    struct Case
    {
        const char* name;
        QPoint pos;
        int parentRow;
        int row;
    };
    const int clips = m_model->GetStreamCount(0);
    const Case cases[] = {
        {"camera_row", Centre(Camera(3)), 0, 3},
        {"group_row", Centre(m_model->index(1, 0)), -1, 1},
        {"local_clips", Centre(Camera(clips)), 0, clips},
        {"empty_space", EmptySpace(), -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        drops.clear();
        bool moved = false;
        EXPECT_TRUE(Drop(&other, &other, &data, c.pos, &moved));
        EXPECT_TRUE(moved);
        ASSERT_EQ(drops.count(), 1);
        EXPECT_EQ(drops.at(0).at(0).toInt(), c.parentRow);
        EXPECT_EQ(drops.at(0).at(1).toInt(), c.row);
        EXPECT_EQ(drops.at(0).at(2).value<void*>(), static_cast<void*>(&other));
    }

    drops.clear();
    QMimeData text;
    text.setText(QStringLiteral("a camera"));
    EXPECT_TRUE(Drop(&other, &other, &text, Centre(Camera(0)))) << "taken, but not reported";
    EXPECT_EQ(drops.count(), 0);
    bool moved = true;
    EXPECT_FALSE(Drop(&other, m_view.get(), &data, Centre(Camera(0)), &moved)) << "from this tree";
    EXPECT_FALSE(moved);
    EXPECT_FALSE(Drop(&other, nullptr, &data, Centre(Camera(0)), &moved)) << "from nowhere";
    EXPECT_FALSE(moved);
    EXPECT_EQ(drops.count(), 0);
}

TEST_F(MainviewGroupViewTest, NoMenuUnlessExactlyOneCameraOrGroupWithAnEntryIsSelected)
{
    RightClick({Camera(0), Camera(1)});
    EXPECT_FALSE(m_view->StreamMenu()->isVisible());
    EXPECT_FALSE(m_view->GroupMenu()->isVisible());
    const int snapshots = m_model->GetStreamCount(0) + 1;
    RightClick({Camera(snapshots)});
    EXPECT_FALSE(m_view->StreamMenu()->isVisible()) << "\"SnapShots\" has no camera entry";
    RightClick({});
    EXPECT_FALSE(m_view->StreamMenu()->isVisible());
    EXPECT_FALSE(m_view->GroupMenu()->isVisible());
    RightClick({Camera(0)});
    EXPECT_TRUE(m_view->StreamMenu()->isVisible());
    RightClick({Demo()});
    EXPECT_TRUE(m_view->GroupMenu()->isVisible());
    EXPECT_FALSE(m_view->StreamMenu()->isVisible());
    m_view->GroupMenu()->hide();
}

TEST_F(MainviewGroupViewTest, TheCameraMenuFollowsTheStreamTypeZeroChannelsAndAutomaticSwitching)
{
    struct Case
    {
        const char* name;
        int row;
        bool subStream;
        bool autoStream;
        bool stateEnabled;
        bool streamsEnabled;
    };
    const Case cases[] = {
        {"main_stream_camera", 0, false, false, true, true},
        {"sub_stream_camera", 1, true, false, true, true},
        {"zero_channel", kZeroEntry, false, false, false, false},
        {"automatic_switching_on", 0, false, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Entry(c.row)->SetStreamType(c.subStream ? tagStreamData::SUB_STREAM : tagStreamData::MAIN_STREAM);
        SetAutoStream(c.autoStream);
        RightClick({Camera(c.row)});
        ASSERT_TRUE(m_view->StreamMenu()->isVisible());
        EXPECT_EQ(StreamAction("Camera State")->isEnabled(), c.stateEnabled);
        EXPECT_TRUE(StreamAction("Camera Configure")->isEnabled());
        EXPECT_TRUE(StreamAction("Synchronize Time")->isEnabled());
        EXPECT_EQ(StreamAction("Main Stream")->isEnabled(), c.streamsEnabled);
        EXPECT_EQ(StreamAction("Sub Stream")->isEnabled(), c.streamsEnabled);
        EXPECT_EQ(Ticked(StreamAction("Main Stream")), !c.subStream);
        EXPECT_EQ(Ticked(StreamAction("Sub Stream")), c.subStream);
    }
    m_view->StreamMenu()->hide();
    // The tick is the check-box picture.
    EXPECT_EQ(StreamAction("Sub Stream")->icon().pixmap(16).toImage(),
              Picture(QStringLiteral(":/images/public/CheckBox/uncheckbox.png")));
    EXPECT_EQ(StreamAction("Main Stream")->icon().pixmap(16).toImage(),
              Picture(QStringLiteral(":/images/public/CheckBox/checkbox.png")));
    EXPECT_FALSE(StreamAction("Main Stream")->isCheckable());
}

TEST_F(MainviewGroupViewTest, CameraEntriesReportTheCameraAndChangeItsStreamType)
{
    QSignalSpy state(m_view.get(), &CMainviewGroupView::SignalMenuShowState);
    QSignalSpy config(m_view.get(), &CMainviewGroupView::SignalMenuShowConfig);
    QSignalSpy time(m_view.get(), &CMainviewGroupView::SignalMenuCheckTime);
    const CHandle<CStream> entry = Entry(2);
    RightClick({Camera(2)});
    StreamAction("Camera State")->trigger();
    StreamAction("Camera Configure")->trigger();
    StreamAction("Synchronize Time")->trigger();
    ASSERT_EQ(state.count(), 1);
    ASSERT_EQ(config.count(), 1);
    ASSERT_EQ(time.count(), 1);
    EXPECT_EQ(state.at(0).at(0).toUInt(), entry->GetLSH());
    EXPECT_EQ(config.at(0).at(0).toUInt(), entry->GetLSH());
    EXPECT_EQ(time.at(0).at(0).toUInt(), entry->GetLSH());

    StreamAction("Main Stream")->trigger();
    EXPECT_EQ(entry->GetStreamType(), tagStreamData::MAIN_STREAM);
    EXPECT_EQ(Notice(), QString()) << "already on the main stream";
    StreamAction("Sub Stream")->trigger();
    EXPECT_EQ(entry->GetStreamType(), tagStreamData::SUB_STREAM);
    EXPECT_EQ(Notice(), QStringLiteral("Save successful. It will take effect after reconnecting."));
    m_view->StreamMenu()->hide();

    // The selection decides, and a zero channel keeps its type.
    const CHandle<CStream> zero = Entry(kZeroEntry);
    m_view->selectionModel()->select(Camera(kZeroEntry), QItemSelectionModel::ClearAndSelect);
    StreamAction("Sub Stream")->trigger();
    EXPECT_EQ(zero->GetStreamType(), tagStreamData::MAIN_STREAM);
    m_view->selectionModel()->select(Camera(0), QItemSelectionModel::Select);
    StreamAction("Sub Stream")->trigger();
    EXPECT_EQ(Entry(0)->GetStreamType(), tagStreamData::MAIN_STREAM) << "two rows selected";
}

TEST_F(MainviewGroupViewTest, TheGroupMenuTicksTheTreesAndTheGroupsState)
{
    RightClick({Demo()});
    EXPECT_TRUE(Ticked(GroupAction("All Expand")));
    EXPECT_FALSE(Ticked(GroupAction("All Shrink")));
    EXPECT_TRUE(Ticked(GroupAction("All Main Stream")));
    EXPECT_FALSE(Ticked(GroupAction("All Sub Stream")));
    EXPECT_TRUE(GroupAction("All Main Stream")->isEnabled());

    m_view->collapse(m_model->index(1, 0));
    Entry(0)->SetStreamType(tagStreamData::SUB_STREAM);
    RightClick({Demo()});
    EXPECT_FALSE(Ticked(GroupAction("All Expand"))) << "some groups expanded";
    EXPECT_FALSE(Ticked(GroupAction("All Shrink")));
    EXPECT_FALSE(Ticked(GroupAction("All Main Stream"))) << "mixed";
    EXPECT_FALSE(Ticked(GroupAction("All Sub Stream")));

    GroupAction("All Shrink")->trigger();
    EXPECT_FALSE(m_view->isExpanded(Demo()));
    for (int row = 0; row < m_model->GetStreamCount(0); ++row)
    {
        if (row != kZeroEntry)
        {
            Entry(row)->SetStreamType(tagStreamData::SUB_STREAM);
        }
    }
    RightClick({Demo()});
    EXPECT_FALSE(Ticked(GroupAction("All Expand")));
    EXPECT_TRUE(Ticked(GroupAction("All Shrink")));
    EXPECT_FALSE(Ticked(GroupAction("All Main Stream")));
    EXPECT_TRUE(Ticked(GroupAction("All Sub Stream"))) << "the zero channel does not count";
    GroupAction("All Expand")->trigger();
    EXPECT_TRUE(m_view->isExpanded(Demo()));
    EXPECT_TRUE(m_view->isExpanded(m_model->index(1, 0)));

    RightClick({m_model->index(1, 0)});
    EXPECT_FALSE(Ticked(GroupAction("All Main Stream"))) << "a group without cameras";
    EXPECT_FALSE(Ticked(GroupAction("All Sub Stream")));

    SetAutoStream(true);
    RightClick({Demo()});
    EXPECT_FALSE(GroupAction("All Main Stream")->isEnabled());
    EXPECT_FALSE(GroupAction("All Sub Stream")->isEnabled());
    EXPECT_TRUE(GroupAction("All Expand")->isEnabled());
    m_view->GroupMenu()->hide();
}

TEST_F(MainviewGroupViewTest, AllMainOrSubStreamSetsEveryCameraButZeroChannels)
{
    RightClick({Demo()});
    GroupAction("All Main Stream")->trigger();
    EXPECT_EQ(Notice(), QString()) << "already all on the main stream";
    GroupAction("All Sub Stream")->trigger();
    for (int row = 0; row < m_model->GetStreamCount(0); ++row)
    {
        EXPECT_EQ(Entry(row)->GetStreamType(),
                  row == kZeroEntry ? tagStreamData::MAIN_STREAM : tagStreamData::SUB_STREAM)
            << "row " << row;
    }
    EXPECT_EQ(Notice(), QStringLiteral("Setting succeed, it will take effect after reconnecting."));
    m_view->GroupMenu()->hide();
}
}  // namespace
