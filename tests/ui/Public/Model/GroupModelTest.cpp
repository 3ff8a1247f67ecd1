/*
 * Checks the plain and the live-view group model against a running core: the rows they build, the
 * lookups by row, index and handle, and how they follow changes. A typical test builds a model,
 * changes the core, lets the notifications in with WaitFor or Flush and ends with ExpectSound. A
 * camera created on the GUI thread shows in the rows at once, while a worker's change waits until
 * the GUI thread handles its events, and several tests use that gap to look at the state in
 * between.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItem>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "EmapMgr.h"
#include "GroupModelFixture.h"
#include "MainviewGroupModel.h"
#include "PreviewWorkState.h"
#include "TextConvert.h"
#include "WorkStateMgr.h"

namespace {
using namespace ModelTest;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

const QString kCamera = QStringLiteral(":/images/public/TreeView/camera.png");
const QString kCameraOff = QStringLiteral(":/images/public/TreeView/camera_dis.png");
const QString kMapMark = QStringLiteral(":/images/eMap/mark.png");

// Converts the core's name the way a row's text is expected to read, so that the two can be
// compared as QString.
QString Name(const CHandle<CStream>& stream)
{
    return qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
}

// Fills a list of its own with the entries as they stand at the call; a later change in the core
// does not alter the list a test already holds.
std::vector<CHandle<CStream>> Entries(const CHandle<CGroup>& group)
{
    std::vector<CHandle<CStream>> entries;
    group->GetAllStreams(entries);
    return entries;
}

class GroupModelTest : public CGroupModelTest
{
};

TEST_F(GroupModelTest, RowsFollowTheCoresOrderWithTheirNamesKindsAndPictures)
{
    CGroupModel* model = Build<CGroupModel>();
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    ASSERT_EQ(model->GroupCount(), 3);
    EXPECT_EQ(model->item(0)->text(), QStringLiteral("Demo"));
    EXPECT_EQ(model->item(1)->text(), QStringLiteral("Yard"));
    EXPECT_EQ(model->item(2)->text(), QStringLiteral("Empty"));
    EXPECT_TRUE(ShowsPicture(model->item(1), QStringLiteral(":/images/Import/GroupList/group.png")));
    EXPECT_EQ(model->item(1)->data(qKestrel::kItemTypeRole).toInt(), qKestrel::ITEM_GROUP);
    EXPECT_FALSE(model->item(1)->isEditable());
    // Seven is the number of entries in the core's own group "Demo", and Empty gives 0 rather than
    // an error.
    EXPECT_EQ(model->GetStreamCount(0), 7);
    EXPECT_EQ(model->GetStreamCount(2), 0);
    const QStandardItem* gate = model->item(1)->child(0);
    EXPECT_EQ(gate->text(), Name(Entries(m_yard)[0]));
    EXPECT_EQ(gate->data(qKestrel::kItemTypeRole).toInt(), qKestrel::ITEM_STREAM);
    EXPECT_TRUE(gate->isDragEnabled());
    EXPECT_FALSE(gate->isEditable());
    EXPECT_TRUE(ShowsPicture(gate, kCamera));
    ExpectSound();
}

TEST_F(GroupModelTest, AManagerWithoutGroupsGivesNoRowsButStillTheHeader)
{
    // The groups go before the model is built, so this covers a model that starts on an empty
    // manager, not one that loses its rows later.
    Groups()->DeleteAll();
    CGroupModel* model = Build<CGroupModel>();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->GroupCount(), 0);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
}

TEST_F(GroupModelTest, LookupsConvertRowsAndStayInsideTheLists)
{
    CGroupModel* model = Build<CGroupModel>();
    const std::vector<CHandle<CStream>> yard = Entries(m_yard);
    const QModelIndex yardRow = model->index(1, 0);
    const QModelIndex second = model->index(1, 0, yardRow);

    // Group rows run from 0 to 2, so -1 and 3 are the nearest rows outside. Lookups there give an
    // empty handle, a count of 0 or an empty list.
    EXPECT_TRUE(model->GetGroup(-1).IsEmpty());
    EXPECT_TRUE(model->GetGroup(3).IsEmpty());
    EXPECT_EQ(model->GetGroup(1), m_yard);
    EXPECT_EQ(model->GetStreamCount(-1), 0);
    EXPECT_EQ(model->GetStreamCount(model->GroupCount()), 0);
    EXPECT_TRUE(model->GetStreams(5).empty());
    // Yard has cameras at rows 0 to 2, so 3 is the first row past the end.
    EXPECT_TRUE(model->GetStream(1, 3).IsEmpty());
    EXPECT_TRUE(model->GetStream(1, -1).IsEmpty());
    EXPECT_TRUE(model->GetStream(-1, 0).IsEmpty());
    EXPECT_EQ(model->GetStream(1, 1), yard[1]);
    EXPECT_EQ(model->GetHStreamByIndex(second), yard[1]);
    // A group's index has a row number too, here 1, but it must not be read as a camera row.
    EXPECT_TRUE(model->GetHStreamByIndex(yardRow).IsEmpty());
    EXPECT_EQ(model->GetStreamIndex(yard[2]), model->index(2, 0, yardRow));
    EXPECT_FALSE(model->GetStreamIndex(CHandle<CStream>()).isValid());
    EXPECT_EQ(model->GetGroupIndex(second), yardRow);
    // A camera's index leads to its group, while a group's index leads to itself, so callers need
    // not know which of the two they hold.
    EXPECT_EQ(model->GetGroupIndex(yardRow), yardRow);
    EXPECT_FALSE(model->GetGroupIndex(QModelIndex()).isValid());
    EXPECT_EQ(model->GetGroupIndex(m_yard), yardRow);
    EXPECT_FALSE(model->GetGroupIndex(CHandle<CGroup>()).isValid());
    // The row number alone decides: camera row 1 of any group names group row 1.
    EXPECT_EQ(model->GetHGroupByIndex(model->index(1, 0, model->index(0, 0))), m_yard);

    // The start value is a kind that neither row has, so the checks below show that GetItemType
    // really wrote the answer. For an invalid index it returns false.
    qKestrel::ItemType type = qKestrel::ITEM_EMAP;
    EXPECT_FALSE(model->GetItemType(QModelIndex(), type));
    EXPECT_TRUE(model->GetItemType(second, type));
    EXPECT_EQ(type, qKestrel::ITEM_STREAM);
    EXPECT_TRUE(model->GetItemType(yardRow, type));
    EXPECT_EQ(type, qKestrel::ITEM_GROUP);

    // The expected keys go group by group in row order and, inside a group, in entry order: seven
    // from Demo, three from Yard and none from Empty.
    std::vector<unsigned int> keys;
    for (const CHandle<CGroup>& group : {m_core.Group(), m_yard, m_empty})
    {
        for (const CHandle<CStream>& stream : Entries(group))
        {
            keys.push_back(stream->GetLSH());
        }
    }
    EXPECT_EQ(model->GetAllStreamsLsh(), keys);
}

TEST_F(GroupModelTest, WithAMapRowAboveTheCamerasEveryLookupSkipsIt)
{
    CGroupModel* model = Build<CGroupModel>();
    auto* yardItem = dynamic_cast<CGroupItem*>(model->item(1));
    ASSERT_NE(yardItem, nullptr);
    yardItem->insertRow(0, new QStandardItem(QStringLiteral("map")));
    // From here child row 0 of Yard is the map and rows 1 to 3 are cameras, so a lookup takes 1
    // off the row. Row 1 gives entry 0, row 3 gives entry 2, and rows 0 and 4 give an empty
    // handle.
    yardItem->m_nStreamOffset = 1;
    const std::vector<CHandle<CStream>> yard = Entries(m_yard);
    EXPECT_EQ(model->GetStream(1, 1), yard[0]);
    EXPECT_TRUE(model->GetStream(1, 0).IsEmpty());
    EXPECT_TRUE(model->GetStream(1, 4).IsEmpty());
    EXPECT_EQ(model->GetStream(1, 3), yard[2]);
    EXPECT_EQ(model->GetStreamIndex(yard[0]).row(), 1);
    // The count is that of the cameras, not of the child rows, of which there are four now.
    EXPECT_EQ(model->GetStreamCount(1), 3);
    ExpectSound();
}

TEST_F(GroupModelTest, AnAddedGroupComesLastWithoutCamerasAndOnlyOnce)
{
    CGroupModel* model = Build<CGroupModel>();
    const CHandle<CGroup> fresh = Groups()->CreateGroup("Fresh");
    // The spy starts after the core has made the group, so the one insertion counted below is the
    // row that addGroup puts in.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(model->addGroup(fresh));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model->GroupCount(), 4);
    EXPECT_EQ(model->item(3)->text(), QStringLiteral("Fresh"));
    EXPECT_EQ(model->item(3)->rowCount(), 0);
    // A group already shown, whether added just now or present from the start, and an empty handle
    // are all refused with false and leave the count at 4.
    EXPECT_FALSE(model->addGroup(fresh));
    EXPECT_FALSE(model->addGroup(m_yard));
    EXPECT_FALSE(model->addGroup(CHandle<CGroup>()));
    EXPECT_EQ(model->GroupCount(), 4);
    // The model follows the group it was given.
    ASSERT_FALSE(fresh->CreateStream(Channel("IPC-Gate", 1), 0).IsEmpty());
    EXPECT_EQ(model->item(3)->rowCount(), 1);
    ExpectSound();
}

TEST_F(GroupModelTest, ACameraRemovalIsAnnouncedBeforeItsRowGoes)
{
    CGroupModel* model = Build<CGroupModel>();
    QStringList events;
    // Both lambdas run directly during the emit, so the list keeps the true order. The
    // announcement comes while the row still exists, which lets a listener look at the camera
    // before it goes.
    QObject::connect(model, &CGroupModel::StreamsAboutToBeRemoved, model, [&](const QModelIndex& parent, int row) {
        events << QStringLiteral("announced %1/%2").arg(parent.row()).arg(row);
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, [&](const QModelIndex& parent, int first, int) {
        events << QStringLiteral("removed %1/%2").arg(parent.row()).arg(first);
    });
    const CHandle<CStream> middle = Entries(m_yard)[1];
    // When OnWorker returns the entry is gone from the core, but the GUI thread has not handled
    // the notification yet, so the rows are still the old ones.
    OnWorker([&] { m_yard->Delete(middle); });
    EXPECT_TRUE(events.isEmpty()) << "rows change only on the GUI thread";
    ASSERT_TRUE(WaitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("announced 1/1"), QStringLiteral("removed 1/1")}));
    ExpectSound();
}

TEST_F(GroupModelTest, OfflineCamerasTurnGreyAndOnlineOnesComeBackWithTheirSignal)
{
    CGroupModel* model = Build<CGroupModel>();
    QSignalSpy restored(model, &CGroupModel::SignalUpdateStreamIcon);
    const CHandle<Kestrel::CDevice> gate = m_core.Device("IPC-Gate");
    // The same camera stands in two groups, and both rows have to follow its state. The items are
    // fetched before the logout so that the waits below watch the same two rows throughout.
    const QModelIndex inDemo = model->GetStreamIndex(m_core.Stream("IPC-Gate", 1));
    const QModelIndex inYard = model->GetStreamIndex(Entries(m_yard)[0]);
    QStandardItem* demoItem = model->itemFromIndex(inDemo);
    auto* yardItem = dynamic_cast<CStreamItem*>(model->itemFromIndex(inYard));
    ASSERT_NE(yardItem, nullptr);

    OnWorker([&] { gate->Logout(); });
    ASSERT_TRUE(WaitFor([&] { return ShowsPicture(demoItem, kCameraOff) && ShowsPicture(yardItem, kCameraOff); }));
    // Going offline changes the pictures without this signal; it belongs to the way back online.
    EXPECT_EQ(restored.count(), 0);
    EXPECT_TRUE(ShowsPicture(model->item(1)->child(1), kCamera)) << "another device's camera stays online";

    // The camera in the yard stands on a map.
    const CHandle<Kestrel::CEmap> map =
        Kestrel::CSingleton<Kestrel::CEmapMgr>::Instance()->CreateEmap(m_yard, "yard.png");
    ASSERT_FALSE(map.IsEmpty());
    // The hot spot is put on the Yard item by hand. It decides the picture when the camera
    // returns: this row gets the map mark, the Demo row without a hot spot the camera picture.
    yardItem->m_hHotSpot = map->CreateHotSpot(yardItem->GetHStream());
    ASSERT_FALSE(yardItem->m_hHotSpot.IsEmpty());
    OnWorker([&] { gate->Login(); });
    ASSERT_TRUE(WaitFor([&] { return ShowsPicture(demoItem, kCamera) && ShowsPicture(yardItem, kMapMark); }));
    // Lets in what is still waiting, so a second signal for the Yard row would be counted. One
    // signal is due, for the Demo row alone.
    Flush();
    ASSERT_EQ(restored.count(), 1);
    EXPECT_EQ(restored.at(0).at(0).value<QStandardItem*>(), demoItem);
    ExpectSound();
}

// A group made through the core, without a screen that adds it, reaches every group model: the live
// view's tree as the plain one, from a worker thread as from the GUI thread. A screen that adds its
// new group at once still finds it new to the model.
TEST_F(GroupModelTest, AGroupMadeThroughTheCoreReachesTheModels)
{
    CGroupModel* plain = Build<CGroupModel>();
    // The live-view model stands beside the fixture's plain one and ends with the test.
    // ExpectSound looks at m_model, so this one is checked by the explicit lines below.
    CMainviewGroupModel liveModel(nullptr);
    CMainviewGroupModel* live = &liveModel;
    CHandle<CGroup> late;
    OnWorker([&] { late = Groups()->CreateGroup("Late"); });
    ASSERT_FALSE(late.IsEmpty());
    // The camera is added while the group's own notification is still waiting. The models must end
    // up with one camera row in the new group, neither missing it nor showing it twice.
    ASSERT_FALSE(late->CreateStream(Channel("IPC-Gate", 1), 0).IsEmpty());
    ASSERT_TRUE(WaitFor([&] { return live->GetGroupIndex(late).isValid() && plain->GetGroupIndex(late).isValid(); }));
    // The groups Demo, Yard and Empty hold rows 0 to 2, so the new one comes at 3.
    EXPECT_EQ(live->GetGroupIndex(late).row(), 3);
    EXPECT_EQ(live->GetStreamCount(3), 1);
    EXPECT_EQ(plain->GetStreamCount(3), 1);

    const CHandle<CGroup> screens = Groups()->CreateGroup("By a screen");
    EXPECT_TRUE(plain->addGroup(screens));
    EXPECT_FALSE(plain->addGroup(screens));
    // The core's notification for this group arrives only now. The plain model already shows the
    // group and must not add it again, while the live view learns of it here: three groups and two
    // new ones make 5 in both.
    Flush();
    EXPECT_EQ(plain->GroupCount(), 5);
    EXPECT_EQ(live->GroupCount(), 5);
    ExpectSound();
}

TEST_F(GroupModelTest, StatesTheModelDoesNotFollowChangeNoRow)
{
    CGroupModel* model = Build<CGroupModel>();
    // Three spies, because a needless refresh could show as a data change or as a row taken out
    // and put back.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    const CHandle<CStream> gate = Entries(m_yard)[0];
    // One state is changed on a worker and one on the GUI thread, so both ways of notification are
    // covered; the Flush makes sure the worker's has arrived before the counts are read.
    OnWorker([&] { gate->SetStreamType(Kestrel::tagStreamData::SUB_STREAM); });
    gate->SetProtocolType(Kestrel::tagStreamData::PROTOCOL_UDP);
    Flush();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(GroupModelTest, DeleteGroupRemovesTheRowWhileTheGroupIsStillListed)
{
    CGroupModel* model = Build<CGroupModel>();
    // -1 means that the signal never came, which keeps "not sent" apart from "sent, but the group
    // was no longer listed", which is 0.
    int listedDuringRemoval = -1;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, model,
                     [&](const QModelIndex& parent, int first) {
                         // An invalid parent marks a top-level row, that is a group; removals of
                         // camera rows would have a valid parent and are passed over.
                         if (!parent.isValid())
                         {
                             listedDuringRemoval = model->GetGroup(first) == m_yard ? 1 : 0;
                         }
                     });
    model->DeleteGroup(m_yard);
    // A listener can still ask the model which group the row stands for while the row is on its
    // way out.
    EXPECT_EQ(listedDuringRemoval, 1);
    EXPECT_EQ(model->GroupCount(), 2);
    EXPECT_FALSE(model->GetGroupIndex(m_yard).isValid());
    // The screen then deletes the group in the core; nothing more happens to the rows.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    // The model has let go of the group already, so the core's own notification must find nothing
    // to remove.
    Groups()->Delete(m_yard);
    Flush();
    EXPECT_EQ(removed.count(), 0);
    model->DeleteGroup(m_yard);
    EXPECT_EQ(model->GroupCount(), 2) << "a group that is not shown changes nothing";
    ExpectSound();
}

TEST_F(GroupModelTest, AGroupDeletedInTheCoreLeavesTheListsBeforeItsRowGoes)
{
    CGroupModel* model = Build<CGroupModel>();
    // Starts at -1, so a removal that was never signalled cannot pass for a count.
    int groupsDuringRemoval = -1;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, model, [&](const QModelIndex& parent, int) {
        if (!parent.isValid())
        {
            groupsDuringRemoval = model->GroupCount();
        }
    });
    OnWorker([&] { Groups()->Delete(m_yard); });
    // The group is gone from the core, but its row stays until the GUI thread handles the
    // notification.
    EXPECT_EQ(model->rowCount(), 3);
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 2; }));
    // Here the order is the reverse of DeleteGroup: the group has left the model's list, 2 instead
    // of 3, while its row is still there. A listener that calls GetGroup with that row would get
    // the next group.
    EXPECT_EQ(groupsDuringRemoval, 2);
    EXPECT_EQ(model->item(1)->text(), QStringLiteral("Empty"));
    ExpectSound();
}

TEST_F(GroupModelTest, ADeletedGroupDoesNotHideAnotherGroupsNotification)
{
    CGroupModel* model = Build<CGroupModel>();
    // The deletion's event is still queued (the deleted group still listed) when another
    // thread creates a camera in a later group.
    OnWorker([&] { Groups()->Delete(m_core.Group()); });
    // After the deletion Empty is at position 1 in the core but still at row 2 in the model. The
    // notification has to be matched by the group itself, since its position in the core would
    // name Yard.
    OnWorker([&] { m_empty->CreateStream(Channel("IPC-Gate", 1), 0); });
    ASSERT_TRUE(WaitFor([&] { return model->GroupCount() == 2; }));
    Flush();
    ASSERT_EQ(model->GetGroup(1), m_empty);
    // The camera is there once: the deletion ahead of it in the queue neither swallowed nor
    // doubled its notification.
    EXPECT_EQ(model->item(1)->rowCount(), 1);
    ExpectSound();
}

TEST_F(GroupModelTest, AGroupReorderKeepsTheCameraListTheRowsShow)
{
    CGroupModel* model = Build<CGroupModel>();
    // A camera created on a worker thread is still on its way when the screen reorders.
    OnWorker([&] { m_yard->CreateStream(Channel("DVR-Lobby", 1), 0); });
    // The reorder is made on the GUI thread and shows at once, overtaking the worker's
    // notification. The core lists four cameras in Yard by now while the rows show three.
    ASSERT_TRUE(Groups()->ChangeOrder(m_yard, 0));
    EXPECT_EQ(model->GetGroup(0), m_yard);
    // The moved group must keep the list that matches its three rows. A list read afresh from the
    // core would have four entries, and the late notification would then be applied to the wrong
    // state.
    EXPECT_EQ(Inconsistency(*model), "");
    Flush();
    // The waiting camera has arrived: three rows and one make 4.
    EXPECT_EQ(model->item(0)->rowCount(), 4);
    ExpectSound();
}

TEST_F(GroupModelTest, WorkingTestsAskTheWorkStateByKey)
{
    CGroupModel* model = Build<CGroupModel>();
    Kestrel::CPreviewWorkState& preview = Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState();
    const CHandle<CStream> gate = Entries(m_yard)[0];
    EXPECT_FALSE(model->IsGroupWorking(m_yard));
    EXPECT_FALSE(model->IsStreamWorking(gate));
    // Cycling is entered under the group's key. The cameras of the group count as working through
    // it, although no preview of their own was added.
    preview.AddGroupCycling(m_yard->GetLSH(), {20, 0});
    EXPECT_TRUE(model->IsGroupWorking(m_yard));
    EXPECT_TRUE(model->IsStreamWorking(gate)) << "its group cycles";
    EXPECT_FALSE(model->IsGroupWorking(m_empty));
    // The cycling ends first, so the next result rests on the camera's own preview alone.
    preview.DelGroupCycling(m_yard->GetLSH());
    ASSERT_TRUE(preview.AddStreamPreview(gate, 3));
    EXPECT_TRUE(model->IsStreamWorking(gate));
    preview.DelStreamPreview(gate->GetLSH());
    EXPECT_FALSE(model->IsStreamWorking(gate));
    // An empty handle is answered with false, so callers need not test for it.
    EXPECT_FALSE(model->IsGroupWorking(CHandle<CGroup>()));
    EXPECT_FALSE(model->IsStreamWorking(CHandle<CStream>()));
}

// Worker threads create, rename, reorder and delete entries while the GUI thread adds and removes
// groups; after the last notification the rows are the core's.
TEST_F(GroupModelTest, WorkerNotificationsBesideGuiOperationsLeaveRowsAndHandlesAgreeing)
{
    CGroupModel* model = Build<CGroupModel>();
    // Written by the worker and read by the GUI thread's loop, hence atomic.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        const std::vector<CHandle<Kestrel::CChannel>> channels{Channel("DVR-Lobby", 1), Channel("DVR-Lobby", 2),
                                                               Channel("DVR-Lobby", 4), Channel("IPC-Yard-PTZ", 1)};
        for (int round = 0; round < 12; ++round)
        {
            const CHandle<Kestrel::CChannel>& channel = channels[static_cast<size_t>(round) % channels.size()];
            // The position runs through 0, 1 and 2, which are valid because the group keeps at
            // least three entries.
            const CHandle<CStream> created = m_yard->CreateStream(channel, static_cast<unsigned long>(round % 3));
            m_yard->SetGroupName(round % 2 == 0 ? "Yard" : "Courtyard");
            if (!created.IsEmpty())
            {
                created->SetName("made " + std::to_string(round));
                // The new entry goes to the top, so the deletion below takes another one from the
                // end: a round brings a creation, a rename, a move and a removal at different
                // rows.
                m_yard->ChangeOrder(created, 0);
            }
            const std::vector<CHandle<CStream>> entries = Entries(m_yard);
            // Holds the group at three entries: a creation makes it four, and the last one then
            // goes.
            if (entries.size() > 3)
            {
                m_yard->Delete(entries.back());
            }
        }
        done = true;
    });
    std::vector<CHandle<CGroup>> made;
    // Runs as long as the worker does and for at least four rounds. The third and the fourth round
    // each remove a group, so removals happen even when the worker is done early.
    for (int round = 0; !done || round < 4; ++round)
    {
        const CHandle<CGroup> group = Groups()->CreateGroup("Extra " + std::to_string(round));
        ASSERT_TRUE(model->addGroup(group));
        group->CreateStream(Channel("IPC-Gate", 1), 0);
        made.push_back(group);
        if (made.size() > 2)
        {
            // The model gives up the row before the core deletes the group, the same order a
            // screen uses.
            model->DeleteGroup(made.front());
            Groups()->Delete(made.front());
            made.erase(made.begin());
        }
        Flush();
        // While the worker runs the core may be ahead of the rows, so inside the loop only the
        // model's own rows and lists are compared; the core is compared after the join.
        EXPECT_EQ(Inconsistency(*model), "");
    }
    worker.join();
    ASSERT_TRUE(WaitFor([&] { return CoreDifference(*model).empty(); })) << CoreDifference(*model);
    ExpectSound();
}

TEST(MainviewGroupModelAlone, NodesOfAGroupWithoutCameras)
{
    // Covered with the core below; the node items alone carry their kinds, texts and pictures.
    ClipsItem clips;
    // Made without a model and without a core, as the test uses no fixture.
    SnapShotsItem snapshots;
    EXPECT_EQ(clips.data(qKestrel::kItemTypeRole).toInt(), qKestrel::ITEM_CLIPS);
    EXPECT_EQ(snapshots.data(qKestrel::kItemTypeRole).toInt(), qKestrel::ITEM_SNAPSHOTS);
    EXPECT_EQ(clips.text(), QStringLiteral("Local Clips"));
    EXPECT_EQ(snapshots.text(), QStringLiteral("SnapShots"));
    EXPECT_TRUE(ShowsPicture(&clips, QStringLiteral(":/images/public/TreeView/localClip.png")));
    EXPECT_TRUE(ShowsPicture(&snapshots, QStringLiteral(":/images/public/TreeView/clip_snapshot.png")));
    EXPECT_FALSE(clips.isEditable());
}

class MainviewGroupModelTest : public CGroupModelTest
{
};

TEST_F(MainviewGroupModelTest, EveryGroupEndsWithItsTwoNodes)
{
    auto* model = Build<CMainviewGroupModel>();
    // Empty has no cameras, so the two nodes are its only children and stand at rows 0 and 1.
    EXPECT_EQ(ChildTexts(model->item(2)), (QStringList{QStringLiteral("Local Clips"), QStringLiteral("SnapShots")}));
    const QStringList yard = ChildTexts(model->item(1));
    // Three cameras and two nodes make five rows, which puts "Local Clips" at row 3 and
    // "SnapShots" at row 4.
    ASSERT_EQ(yard.size(), 5);
    EXPECT_EQ(yard.mid(3), (QStringList{QStringLiteral("Local Clips"), QStringLiteral("SnapShots")}));

    const QModelIndex clips = model->index(3, 0, model->index(1, 0));
    const QModelIndex snapshots = model->index(4, 0, model->index(1, 0));
    // Starts as a kind that neither node has, so a call that wrote nothing would be noticed.
    qKestrel::ItemType type = qKestrel::ITEM_GROUP;
    ASSERT_TRUE(model->GetItemType(clips, type));
    EXPECT_EQ(type, qKestrel::ITEM_CLIPS);
    ASSERT_TRUE(model->GetItemType(snapshots, type));
    EXPECT_EQ(type, qKestrel::ITEM_SNAPSHOTS);
    // Rows 3 and 4 lie behind the last camera, so a lookup must give an empty handle and not reach
    // past the list of three.
    EXPECT_TRUE(model->GetHStreamByIndex(clips).IsEmpty());
    EXPECT_TRUE(model->GetHStreamByIndex(snapshots).IsEmpty());
    EXPECT_EQ(model->GetIndexFromItem(model->itemFromIndex(snapshots)), snapshots);
    EXPECT_FALSE(model->GetIndexFromItem(nullptr).isValid());

    // A camera added to a group showing three becomes child row 3, before "Local Clips".
    const CHandle<CStream> added = m_yard->CreateStream(Channel("DVR-Lobby", 1), 3);
    ASSERT_FALSE(added.IsEmpty());
    // Position 3 is the end of the camera list but not of the rows: the new row pushes the nodes
    // down to 4 and 5.
    EXPECT_EQ(model->GetStreamIndex(added).row(), 3);
    EXPECT_EQ(ChildTexts(model->item(1)).mid(4),
              (QStringList{QStringLiteral("Local Clips"), QStringLiteral("SnapShots")}));
    // The 2 tells the check that this many rows behind the cameras have no entry in the core.
    ExpectSound(2);
}

TEST_F(MainviewGroupModelTest, AnAddedGroupShowsWithItsNodes)
{
    auto* model = Build<CMainviewGroupModel>();
    const CHandle<CGroup> fresh = Groups()->CreateGroup("Fresh");
    EXPECT_TRUE(model->addGroup(fresh));
    EXPECT_EQ(ChildTexts(model->item(3)), (QStringList{QStringLiteral("Local Clips"), QStringLiteral("SnapShots")}));
    EXPECT_FALSE(model->addGroup(fresh));
    EXPECT_FALSE(model->addGroup(CHandle<CGroup>()));
    // The refused second call must not have put another pair of nodes into the group.
    EXPECT_EQ(model->item(3)->rowCount(), 2);
    ExpectSound(2);
}
}  // namespace
