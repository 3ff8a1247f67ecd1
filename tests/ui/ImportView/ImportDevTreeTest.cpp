/*
 * Runs a CImportDevTree over a DeviceModel on the core fixture's simulated devices and checks its
 * groups, title buttons, thumbnails, selection and preview. The usual path is: build the model,
 * then the tree, size and show it, call SetModel, and let the event loop run while a loader
 * replaces thumbnail pictures in the background. Rows are tied to groups by position in
 * GroupNumbers(), and the helpers reach title bars and labels through the tree's picture group.
 * Tests that read final pictures first wait for loading to settle, and each test calls StopAll
 * before the tree and the model go out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "ImportDevTree.h"
#include "PicLabelList.h"
#include "PictureGroup.h"
#include "PushButton.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UiTestHelpers.h"
#include "User.h"
#include "UserDataProcess.h"

namespace {
using Kestrel::CChannel;
using Kestrel::CDevice;
using Kestrel::CHandle;

// The number the tests expect as first argument of the tree's signals and hand to SetPermis to
// name a device.
uint Lsh(const CHandle<CDevice>& device)
{
    return device->GetDeviceData().LSH;
}

// Hidden bars are passed over, so nullptr means either that no bar has this name or that it is not
// shown. Callers poll this until a bar turns up, or expect nullptr once the device is gone.
CTitleBar* TitleBar(const CImportDevTree& tree, const QString& name)
{
    for (CTitleBar* bar : tree.PictureGroup()->TitleBars())
    {
        if (bar->isVisible() && bar->TitleName() == name)
        {
            return bar;
        }
    }
    return nullptr;
}

// The thumbnails of a group on the page shown.
QList<CPicLabel*> Labels(const CImportDevTree& tree, uint group)
{
    // Starts as null and is tested together with the result, so a group without a list gives an
    // empty set of labels.
    CPicLabelList* list = nullptr;
    QList<CPicLabel*> labels;
    if (tree.PictureGroup()->GetPicListbyLsh(group, &list) && list != nullptr)
    {
        list->GetPicLabels(&labels);
    }
    return labels;
}

// Waits until every thumbnail has its final picture.
bool Settled(const CImportDevTree& tree)
{
    // Both conditions must hold in the same poll: an idle loader with pictures still pending is
    // not settled, nor is the reverse. After sixty seconds the wait gives up and the caller's
    // assertion fails.
    return KestrelTest::WaitFor([&] { return !tree.IsLoadingPictures() && !tree.HasPendingPictures(); },
                                std::chrono::milliseconds(60000));
}

// Keeps the order GetEnableChannels fills in, because the tests use a thumbnail's position as an
// index into this vector.
std::vector<CHandle<CChannel>> EnabledChannels(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    return channels;
}

// Uses the fixture's default devices. The tests rely on their row order: DVR-Lobby at 0, IPC-Gate
// at 1, IPC-Yard-PTZ at 2.
class ImportDevTreeTest : public KestrelUiTest::CCoreTest
{
};

class ImportDevTreeEmptyTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices.clear();
        return options;
    }
};

// Leaves DVR-Lobby as the only device and gives it 32 analog channels, enough to spread one group
// over several pages of a small window.
class ImportDevTreeDvrTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.analogChannels = 32;
                }
            }
        };
        return options;
    }
};
}  // namespace

// A row that cannot be read keeps its place: the buttons of the rows after it act on their own device.
TEST_F(ImportDevTreeTest, AnUnreadableRowBetweenTwoGoodOnes)
{
    DeviceModel devices;
    // The model already exists when the device is deleted, so its row stays while the device
    // behind it is gone. Deleting before the model is built would not set up this case.
    Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->Delete(m_core.Device("IPC-Gate"));
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    ASSERT_EQ(tree.GroupNumbers().size(), 3);
    // 0 marks a row without a group. It still takes its place in the list, so index 2 goes on
    // meaning the third row.
    EXPECT_EQ(tree.GroupNumbers().at(1), 0u);
    EXPECT_NE(tree.GroupNumbers().at(2), 0u);

    QSignalSpy modify(&tree, &CImportDevTree::SignalDeviceTreeModify);
    QSignalSpy config(&tree, &CImportDevTree::SignalDeviceTreeConfig);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return TitleBar(tree, "IPC-Yard-PTZ") != nullptr; }))
        << "the third device never got its title bar";
    CTitleBar* third = TitleBar(tree, "IPC-Yard-PTZ");
    third->Button(CImportDevTree::BTN_MODIFY)->click();
    third->Button(CImportDevTree::BTN_CONFIG)->click();
    ASSERT_EQ(modify.size(), 1);
    // The signals carry the device's LSH, not its row, so a button bound to the wrong row would
    // show up here as another device's number.
    EXPECT_EQ(modify.at(0).at(0).toUInt(), Lsh(m_core.Device("IPC-Yard-PTZ")));
    ASSERT_EQ(config.size(), 1);
    EXPECT_EQ(config.at(0).at(0).toUInt(), Lsh(m_core.Device("IPC-Yard-PTZ")));

    EXPECT_FALSE(tree.ShowDeviceAllOrOnlyOne(1)) << "the unreadable row has no group";
    // The argument is a row counted from 0. With three rows, 3 is one past the end, 1 is the
    // placeholder, 2 is the third device, and -1 brings every group back.
    EXPECT_FALSE(tree.ShowDeviceAllOrOnlyOne(3));
    EXPECT_TRUE(tree.ShowDeviceAllOrOnlyOne(2));
    int shown = 0;
    for (CTitleBar* bar : tree.PictureGroup()->TitleBars())
    {
        shown += bar->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(tree.ShowDeviceAllOrOnlyOne(-1));

    // The first row goes: the placeholder and the third device move up with their rows.
    ASSERT_TRUE(devices.RemoveDevice(0));
    // The list goes from group, 0, group to 0, group: removing row 0 shifts the placeholder to
    // index 0 and the third device to index 1.
    ASSERT_EQ(tree.GroupNumbers().size(), 2);
    EXPECT_EQ(tree.GroupNumbers().at(0), 0u);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return TitleBar(tree, "IPC-Yard-PTZ") != nullptr; }))
        << "the third device never got its title bar";
    TitleBar(tree, "IPC-Yard-PTZ")->Button(CImportDevTree::BTN_MODIFY)->click();
    // The spy keeps the earlier click, so the new one is the second entry, at index 1.
    ASSERT_EQ(modify.size(), 2);
    EXPECT_EQ(modify.at(1).at(0).toUInt(), Lsh(m_core.Device("IPC-Yard-PTZ")));
    EXPECT_EQ(TitleBar(tree, "DVR-Lobby"), nullptr);
    tree.StopAll();
}

// No devices: no groups, no loader, no timer; a null model is refused.
TEST_F(ImportDevTreeEmptyTest, AnEmptyModelLoadsNothing)
{
    DeviceModel devices;
    CImportDevTree tree;
    // The refusal leaves the tree usable: the next call with a real model succeeds.
    EXPECT_EQ(tree.SetModel(nullptr), -1);
    ASSERT_EQ(tree.SetModel(&devices), 0);
    EXPECT_TRUE(tree.GroupNumbers().isEmpty());
    // A loader exists only once there is something to load. Without rows even row 0 is out of
    // range, while -1 still succeeds because it names no row.
    EXPECT_EQ(tree.PictureLoader(), nullptr);
    EXPECT_FALSE(tree.HasPendingPictures());
    EXPECT_FALSE(tree.ShowDeviceAllOrOnlyOne(0));
    EXPECT_TRUE(tree.ShowDeviceAllOrOnlyOne(-1));
    tree.StopAll();
}

// Each thumbnail ends with its own channel's snapshot from the device; the zero channel with the sample.
TEST_F(ImportDevTreeTest, ThumbnailsComeFromTheDevicesSnapshots)
{
    DeviceModel devices;
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    ASSERT_TRUE(Settled(tree));
    EXPECT_TRUE(QFile::exists(CImportDevTree::SamplePicture())) << "staged in the program folder";
    const std::vector<CHandle<CChannel>> channels = EnabledChannels(m_core.Device("DVR-Lobby"));
    const QList<CPicLabel*> labels = Labels(tree, tree.GroupNumbers().at(0));
    // Equal counts are what allow index i to name both a thumbnail and its channel below. Labels
    // only returns the page shown, so a group split over two pages would fail here.
    ASSERT_EQ(size_t(labels.size()), channels.size());
    int samples = 0;
    for (int i = 0; i < labels.size(); ++i)
    {
        SCOPED_TRACE(i);
        const QString own = QString::fromStdString(channels[size_t(i)]->GetPicturePath());
        EXPECT_FALSE(labels[i]->Picture().isNull());
        // Pictures of one test scene are told apart by their camera's name.
        EXPECT_EQ(labels[i]->toolTip(), QString::fromStdString(channels[size_t(i)]->GetName()));
        if (channels[size_t(i)]->GetChannelType() == CChannel::CHANNEL_ZERO)
        {
            ++samples;
            // Compared as QFileInfo, so two spellings of the same file's path count as equal.
            EXPECT_EQ(QFileInfo(labels[i]->GetPicPath()), QFileInfo(CImportDevTree::SamplePicture()));
        }
        else
        {
            EXPECT_TRUE(own.endsWith(".jpg")) << own.toStdString();
            EXPECT_EQ(labels[i]->GetPicPath(), own);
        }
    }
    EXPECT_EQ(samples, 1) << "only the zero channel";
    for (uint group : {tree.GroupNumbers().at(1), tree.GroupNumbers().at(2)})
    {
        for (CPicLabel* label : Labels(tree, group))
        {
            EXPECT_TRUE(label->GetPicPath().endsWith(".jpg"));
        }
    }
    tree.StopAll();
    // Checked without any wait: loading has to be over by the time StopAll returns.
    EXPECT_FALSE(tree.IsLoadingPictures());
}

// A device removed while the loader takes its snapshots goes only after the snapshot under way.
TEST_F(ImportDevTreeTest, RemovingADeviceWhileItsSnapshotsAreTaken)
{
    DeviceModel devices;
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    ASSERT_NE(tree.PictureLoader(), nullptr);
    // Taken before the wait as the mark to compare with. Once PendingCount falls below it, the
    // loader has taken at least one job, and the removal then happens in the middle of loading.
    const int queued = tree.PictureLoader()->PendingCount();
    // The first snapshots are under way.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return tree.PictureLoader()->PendingCount() < queued; }))
        << "the loader never took a snapshot";
    ASSERT_TRUE(devices.RemoveDevice(0));
    ASSERT_TRUE(Settled(tree));
    ASSERT_EQ(tree.GroupNumbers().size(), 2);
    EXPECT_EQ(TitleBar(tree, "DVR-Lobby"), nullptr);
    // After the removal index 0 is the former second row, so these are the thumbnails of the
    // device that moved up.
    for (CPicLabel* label : Labels(tree, tree.GroupNumbers().at(0)))
    {
        EXPECT_TRUE(label->GetPicPath().endsWith(".jpg")) << "the next device's snapshots went on";
    }
    tree.StopAll();
}

// On a later page, a thumbnail gets its own channel's picture, also while the others still load.
TEST_F(ImportDevTreeDvrTest, AGroupSpanningTwoPages)
{
    DeviceModel devices;
    CImportDevTree tree;
    // Small on purpose: the 32 channels must not fit on one page, which the PageCount check
    // confirms.
    tree.resize(360, 300);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    CPictureGroup* group = tree.PictureGroup();
    ASSERT_GE(group->PageCount(), 2u);
    group->ShowGroupPage(2);
    const uint serial = tree.GroupNumbers().at(0);
    const std::vector<CHandle<CChannel>> channels = EnabledChannels(m_core.Device("DVR-Lobby"));
    // Counts this group's thumbnails on page 1, which is the offset of page 2 into the channel
    // list.
    uint before = 0;
    for (const tagGroupPicInfo& block : group->Blocks())
    {
        if (block.serial == serial && block.page == 1)
        {
            before += uint(block.paths.size());
        }
    }
    ASSERT_GT(before, 0u);
    // Adds up over all passes, so one thumbnail can count several times. It must end above 0, or
    // the passes would have compared nothing.
    int checked = 0;
    // Gives false only for a thumbnail that shows another channel's picture. An empty path or the
    // sample is no mistake, since it may still be loading.
    auto ownPictures = [&] {
        if (group->GetPageNO() != 2)
        {
            return true;  // the group was laid out again; the next pass shows page 2 anew
        }
        for (CPicLabel* label : Labels(tree, serial))
        {
            const QString path = label->GetPicPath();
            if (path.isEmpty() || path == CImportDevTree::SamplePicture())
            {
                continue;
            }
            // GetPicLsh counts from 1 within the page. If page 1 holds 6 thumbnails, the first on
            // page 2 has 6 + 1 - 1 = 6, the seventh channel. The range is tested before the vector
            // is indexed.
            const size_t camera = before + label->GetPicLsh() - 1;
            if (camera >= channels.size() || path != QString::fromStdString(channels[camera]->GetPicturePath()))
            {
                return false;
            }
            ++checked;
        }
        return true;
    };
    QElapsedTimer clock;
    clock.start();
    while (tree.IsLoadingPictures() || tree.HasPendingPictures())
    {
        ASSERT_TRUE(ownPictures());
        ASSERT_LT(clock.elapsed(), 60000);
        // A new layout can leave page 2, and ownPictures compares nothing on other pages, so the
        // page is shown again while pictures are still pending.
        if (group->GetPageNO() != 2 && tree.HasPendingPictures())
        {
            group->ShowGroupPage(2);
        }
        // A pass at once as well as the timer's, so that passes fall while snapshots still come in.
        QMetaObject::invokeMethod(&tree, "LoadPicture");
        // Runs the event loop for a moment, so that timers and queued results are handled between
        // two passes.
        QTest::qWait(5);
    }
    group->ShowGroupPage(2);
    // One more comparison after the loop, now that no thumbnail is still waiting for its picture.
    ASSERT_TRUE(ownPictures());
    EXPECT_GT(checked, 0);
    const QList<CPicLabel*> last = Labels(tree, serial);
    ASSERT_FALSE(last.isEmpty());
    for (CPicLabel* label : last)
    {
        EXPECT_FALSE(label->GetPicPath().isEmpty());
    }
    tree.StopAll();
}

// Selected thumbnails give their channels, in group order; nothing selected gives none.
TEST_F(ImportDevTreeTest, SelectedThumbnailsGiveTheirChannels)
{
    DeviceModel devices;
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    // A null list is a failed call, whereas an empty selection is a successful call that leaves
    // the list empty.
    EXPECT_FALSE(tree.GetSelPicHChannel(nullptr));
    QList<CHandle<CChannel>> none;
    EXPECT_TRUE(tree.GetSelPicHChannel(&none));
    EXPECT_TRUE(none.isEmpty());
    CPicLabelList* list = nullptr;
    ASSERT_TRUE(tree.PictureGroup()->GetPicListbyLsh(tree.GroupNumbers().at(0), &list));
    // SetPicSelected counts from 1, so 2 selects the second thumbnail, which is index 1 among the
    // enabled channels below.
    list->SetPicSelected(2);
    QList<CHandle<CChannel>> chosen;
    ASSERT_TRUE(tree.GetSelPicHChannel(&chosen));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_TRUE(chosen.first() == CHandle<CChannel>(EnabledChannels(m_core.Device("DVR-Lobby"))[1]));
    tree.StopAll();
}

// Modify and Remove follow right 300 for every device, Import right 301, Config right 100 per device;
// Refresh is always there.
TEST_F(ImportDevTreeTest, TitleButtonsFollowTheRights)
{
    Kestrel::CUser* operatorUser = m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator);
    ASSERT_NE(operatorUser, nullptr);
    // Right 100 is given for IPC-Gate alone, which is why the operator's two rows below differ
    // only in the Config button.
    ASSERT_TRUE(operatorUser->SetPermis(100, Lsh(m_core.Device("IPC-Gate"))));
    DeviceModel devices;
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    struct Row
    {
        const char* user;
        const char* device;
        bool manage;
        bool import;
        bool config;
    };
    const Row rows[] = {
        {"Operator 1", "DVR-Lobby", false, false, false},
        {"Operator 1", "IPC-Gate", false, false, true},
        {KestrelUiTest::CCoreFixture::kSuperUser, "DVR-Lobby", true, true, true},
        {KestrelUiTest::CCoreFixture::kSuperUser, "IPC-Gate", true, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.user) + " " + row.device);
        ASSERT_TRUE(m_core.LoginAs(row.user));
        // The tree was filled before this login, so the buttons have to be worked out again for
        // the new user. The operator comes first, so the later rows also show buttons being
        // enabled again.
        tree.UpdateStatus();
        CTitleBar* bar = TitleBar(tree, row.device);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Button(CImportDevTree::BTN_MODIFY)->isEnabled(), row.manage);
        EXPECT_EQ(bar->Button(CImportDevTree::BTN_REMOVE)->isEnabled(), row.manage);
        EXPECT_EQ(bar->Button(CImportDevTree::BTN_IMPORT)->isEnabled(), row.import);
        EXPECT_EQ(bar->Button(CImportDevTree::BTN_CONFIG)->isEnabled(), row.config);
        EXPECT_TRUE(bar->Button(CImportDevTree::BTN_FRESH)->isEnabled());
    }
    tree.StopAll();
}

// A double click previews the thumbnail's channel only for a user with the preview right.
TEST_F(ImportDevTreeTest, ADoubleClickPreviewsOnlyWithThePreviewRight)
{
    ASSERT_NE(m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator), nullptr);
    CBusinessInterfaceMgr facade;
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = &facade;
    // Clears the global pointer on every way out, including a failed assertion. Declared after the
    // facade and before the tree, it runs while the facade still exists and after the tree is
    // gone.
    struct Unset
    {
        ~Unset() { CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr; }
    } unset;
    QSignalSpy notices(&facade, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    DeviceModel devices;
    CImportDevTree tree;
    tree.resize(900, 700);
    tree.show();
    ASSERT_EQ(tree.SetModel(&devices), 0);
    ASSERT_TRUE(Settled(tree));
    int opened = 0;
    QTimer closer;
    // A modal preview blocks the handler in its own event loop, but timers still fire there. Each
    // tick closes the active modal widget and counts it, and without this the test would hang in
    // the preview.
    QObject::connect(&closer, &QTimer::timeout, &tree, [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
        {
            ++opened;
            modal->close();
        }
    });
    closer.start(20);
    struct Row
    {
        const char* user;
        int opened;
        bool refused;
    };
    const Row rows[] = {{"Operator 1", 0, true}, {KestrelUiTest::CCoreFixture::kSuperUser, 1, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.user);
        ASSERT_TRUE(m_core.LoginAs(row.user));
        opened = 0;
        const QList<CPicLabel*> labels = Labels(tree, tree.GroupNumbers().at(1));
        ASSERT_FALSE(labels.isEmpty());
        // A new spy for each row, so its count starts at zero.
        QSignalSpy clicked(tree.PictureGroup(), &CPictureGroup::SignalPicDbClicked);
        QTest::mouseDClick(labels.first(), Qt::LeftButton);
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return !clicked.isEmpty(); })) << "the double click was never reported";
        EXPECT_EQ(clicked.size(), 1);
        // The handler runs from the queued click: a refusal is told (and nothing opens), a preview runs
        // modally until the closer ends it.
        auto told = [&] {
            for (const QList<QVariant>& notice : notices)
            {
                if (notice.at(0).toString().endsWith("No preview privilege."))
                {
                    return true;
                }
            }
            return false;
        };
        // The refusal is awaited before the opened count is read. For a refused row the next wait
        // is met at once by 0 >= 0, and alone it would prove nothing.
        if (row.refused)
        {
            EXPECT_TRUE(KestrelTest::WaitFor(told)) << "the refusal was never told";
        }
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return opened >= row.opened; })) << "no preview opened";
        EXPECT_EQ(opened, row.opened);
        EXPECT_EQ(told(), row.refused);
        // Otherwise the operator's refusal would still be found when the next row checks that
        // nothing was refused.
        notices.clear();
    }
    tree.StopAll();
}
