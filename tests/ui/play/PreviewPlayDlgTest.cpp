// The single-camera preview dialog against the emulator: a camera entry and a raw device channel
// reach the surface, each start stops the one before, the preview right on both roads of a channel,
// the failures told, and closing (button, keys, close) stops the picture once with ClosedSignal.

#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "GroupMgr.h"
#include "PreviewChannel.h"
#include "PreviewPlayDlg.h"
#include "PreviewPlayFrame.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "User.h"
#include "VideoSurface.h"

namespace {
using namespace Kestrel;

constexpr int kPictureWaitMs = 20000;
constexpr unsigned kNoKey = static_cast<unsigned>(-1);

class PreviewPlayDlgTest : public BusinessTest::CBusinessTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby", "IPC-Gate"};
        return options;
    }

    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_gate = m_core.Stream("IPC-Gate", 1);
        m_lobby = m_core.Device("DVR-Lobby")->GetChannelByChanNo(2);
        ASSERT_FALSE(m_gate.IsEmpty());
        ASSERT_FALSE(m_lobby.IsEmpty());
        m_dlg = std::make_unique<CPreviewPlayDlg>();
    }

    void TearDown() override
    {
        m_dlg.reset();
        BusinessTest::CBusinessTest::TearDown();
    }

    bool EntryPreviewing() const { return m_dlg->PreviewStream()->m_bTakeStream.load(); }
    bool ChannelPreviewing() const { return m_dlg->PreviewChannel()->m_bTakeStream.load(); }

    // Waits for a picture on the surface other than the one given.
    bool PictureOtherThan(const PlayKit::PicturePtr& before)
    {
        CVideoSurface* surface = m_dlg->VideoSurface();
        return QTest::qWaitFor(
            [&] {
                surface->Pull();
                return surface->CurrentPicture() != nullptr && surface->CurrentPicture() != before;
            },
            kPictureWaitMs);
    }

    static QString Name(const CHandle<CStream>& entry) { return QString::fromStdString(entry->GetName()); }
    static QString Name(const CHandle<CChannel>& channel) { return QString::fromStdString(channel->GetName()); }

    // An operator logged in with the given rights: (type, entry key or kNoKey).
    void LoginOperator(const std::vector<std::pair<int, unsigned>>& rights)
    {
        CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
        ASSERT_NE(user, nullptr);
        for (const auto& right : rights)
        {
            ASSERT_TRUE(user->SetPermis(right.first, right.second));
        }
        ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    }

    CHandle<CStream> m_gate;
    CHandle<CChannel> m_lobby;
    std::unique_ptr<CPreviewPlayDlg> m_dlg;
};

TEST_F(PreviewPlayDlgTest, AnEntryAndThenARawChannelReachTheSurface)
{
    m_dlg->ShowWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    CVideoSurface* surface = m_dlg->VideoSurface();
    EXPECT_EQ(m_dlg->GetPlayWndId(), surface->Handle());

    ASSERT_TRUE(m_dlg->StartPreview(m_gate)) << Told().join("; ").toStdString();
    EXPECT_TRUE(EntryPreviewing());
    EXPECT_EQ(m_dlg->PreviewStream()->GetStream(), m_gate);
    EXPECT_EQ(m_dlg->PreviewFrame()->GetHStream(), m_gate);
    EXPECT_TRUE(surface->IdleBackground()) << "updates on while the picture plays";
    ASSERT_TRUE(PictureOtherThan(nullptr)) << "no picture of the entry";
    const PlayKit::PicturePtr entryPicture = surface->CurrentPicture();

    // The channel's start stops the entry first, then plays into the same surface.
    ASSERT_TRUE(m_dlg->StartPreview(m_lobby)) << Told().join("; ").toStdString();
    EXPECT_FALSE(EntryPreviewing());
    EXPECT_TRUE(m_dlg->PreviewFrame()->GetHStream().IsEmpty());
    EXPECT_TRUE(ChannelPreviewing());
    EXPECT_EQ(m_dlg->PreviewChannel()->GetUserID(), m_core.Device("DVR-Lobby")->GetUserID());
    EXPECT_EQ(m_dlg->PreviewChannel()->GetChannelNo(), 2);
    ASSERT_TRUE(PictureOtherThan(entryPicture)) << "no picture of the channel";

    // And back: the entry's start stops the channel.
    ASSERT_TRUE(m_dlg->StartPreview(m_gate));
    EXPECT_FALSE(ChannelPreviewing());
    EXPECT_TRUE(EntryPreviewing());
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
}

// Both roads of a raw channel's right: the preview right of every entry that shows the channel
// when it is in a group, the group management right when it is in none.
TEST_F(PreviewPlayDlgTest, ARawChannelNeedsThePreviewRightOfItsEntriesOrGroupManagement)
{
    struct Case
    {
        const char* name;
        std::vector<int> rights;  // 1 on the channel's entry of the fixture's group, 301 plain
        bool inGroup;
        bool secondGroup;  // a second group shows the channel too, without a right on it
        bool started;
    };
    const std::vector<Case> cases{
        {"entry_right", {1}, true, false, true},
        {"group_management_does_not_replace_the_entry_right", {301}, true, false, false},
        {"every_entry_of_the_channel", {1, 301}, true, true, false},
        {"no_entry_group_management", {301}, false, false, true},
        {"no_entry_without_group_management", {1}, false, false, false},
    };
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    int admins = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        const CHandle<CStream> entry = m_core.Group()->FindStreamByChannelLSH(m_lobby->GetLSH());
        ASSERT_FALSE(entry.IsEmpty());
        const unsigned entryKey = entry->GetLSH();
        QString refusedName = Name(entry);
        CHandle<CGroup> second;
        if (c.secondGroup)
        {
            second = groups->CreateGroup("Second");
            ASSERT_FALSE(second.IsEmpty());
            const CHandle<CStream> other = second->CreateStream(m_lobby, 0);
            ASSERT_FALSE(other.IsEmpty());
            refusedName = Name(other);
        }
        if (!c.inGroup)
        {
            m_core.Group()->Delete(entry);
            refusedName = Name(m_lobby);
        }
        const std::string user = "Admin " + std::to_string(++admins);
        CUser* added = m_core.AddUser(user, tagUserData::Administrator);
        ASSERT_NE(added, nullptr);
        for (int right : c.rights)
        {
            ASSERT_TRUE(added->SetPermis(right, right == 1 ? entryKey : kNoKey));
        }
        ASSERT_TRUE(m_core.LoginAs(user));
        const int told = Told().size();

        EXPECT_EQ(m_dlg->StartPreview(m_lobby), c.started);
        EXPECT_EQ(ChannelPreviewing(), c.started);
        if (c.started)
        {
            EXPECT_EQ(Told().size(), told) << Told().join("; ").toStdString();
        }
        else
        {
            EXPECT_EQ(Told().mid(told), QStringList{refusedName + " No preview privilege."});
            EXPECT_EQ(m_dlg->VideoSurface()->Feed(), nullptr);
            EXPECT_FALSE(m_dlg->VideoSurface()->IdleBackground()) << "updates off";
        }
        m_dlg->StopPreview();

        // Back to the channel shown once, in the fixture's group.
        ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        if (!second.IsEmpty())
        {
            groups->Delete(second);
        }
        if (!c.inGroup)
        {
            ASSERT_FALSE(m_core.Group()->CreateStream(m_lobby, m_core.Group()->GetStreamCount()).IsEmpty());
        }
    }
}

TEST_F(PreviewPlayDlgTest, AnEntryWithoutThePreviewRightIsToldAndNotStarted)
{
    LoginOperator({});
    EXPECT_FALSE(m_dlg->StartPreview(m_gate));
    EXPECT_FALSE(EntryPreviewing());
    EXPECT_EQ(Told(), QStringList{Name(m_gate) + " No preview privilege."});
    EXPECT_EQ(m_dlg->VideoSurface()->Feed(), nullptr);
    EXPECT_FALSE(m_dlg->VideoSurface()->IdleBackground()) << "updates off";
}

// A refused start after a picture played shows no picture of the camera stopped before it.
TEST_F(PreviewPlayDlgTest, ARefusedStartLeavesNoPictureOfTheStreamBefore)
{
    m_dlg->ShowWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    ASSERT_TRUE(m_dlg->StartPreview(m_gate)) << Told().join("; ").toStdString();
    ASSERT_TRUE(PictureOtherThan(nullptr));
    LoginOperator({});
    EXPECT_FALSE(m_dlg->StartPreview(m_gate));
    EXPECT_FALSE(EntryPreviewing());
    m_dlg->VideoSurface()->Pull();
    EXPECT_EQ(m_dlg->VideoSurface()->CurrentPicture(), nullptr);
}

TEST_F(PreviewPlayDlgTest, FailuresAreToldOnceAndNothingPlays)
{
    // A channel of a logged-out device: no parameters taken, told with the channel's name.
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    lobby->Logout();
    ASSERT_EQ(m_lobby->GetHostDeviceUserID(), -1);
    EXPECT_FALSE(m_dlg->StartPreview(m_lobby));
    EXPECT_EQ(m_dlg->PreviewChannel()->GetUserID(), -1);
    EXPECT_FALSE(ChannelPreviewing());
    ASSERT_EQ(Told().size(), 1);
    EXPECT_TRUE(Told().front().startsWith(Name(m_lobby) + " Preview failed!")) << Told().front().toStdString();
    EXPECT_FALSE(m_dlg->VideoSurface()->IdleBackground());

    // An entry whose device refuses the login: told by the login, the surface's updates untouched.
    m_dlg->VideoSurface()->SetIdleBackground(true);
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    gate->Logout();
    ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", 1));
    EXPECT_FALSE(m_dlg->StartPreview(m_gate));
    EXPECT_FALSE(EntryPreviewing());
    ASSERT_EQ(Told().size(), 2);
    EXPECT_TRUE(Told().back().contains(" logins failed.")) << Told().back().toStdString();
    EXPECT_TRUE(m_dlg->VideoSurface()->IdleBackground());

    // An empty channel: false, nothing told.
    EXPECT_FALSE(m_dlg->StartPreview(CHandle<CChannel>()));
    EXPECT_EQ(Told().size(), 2);
}

// However the dialog is closed, both previews stop and ClosedSignal comes once; Escape is kept.
TEST_F(PreviewPlayDlgTest, ClosingStopsThePreviewAndSignalsOnce)
{
    CPreviewPlayDlg* dlg = m_dlg.get();
    QPushButton* closeBtn = dlg->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(closeBtn, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close_button", [&] { QTest::mouseClick(closeBtn, Qt::LeftButton); }},
        {"return_key", [&] { QTest::keyClick(dlg, Qt::Key_Return); }},
        {"enter_key", [&] { QTest::keyClick(dlg, Qt::Key_Enter); }},
        {"close", [&] { dlg->close(); }},
    };
    for (size_t i = 0; i < ways.size(); ++i)
    {
        SCOPED_TRACE(ways[i].first);
        const bool channel = i % 2 == 1;
        ASSERT_TRUE(channel ? dlg->StartPreview(m_lobby) : dlg->StartPreview(m_gate));
        dlg->ShowWnd();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        ASSERT_TRUE(closeBtn->isVisible());
        QSignalSpy closed(dlg, &CPreviewPlayDlg::ClosedSignal);
        QTest::keyClick(dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible()) << "Escape closes nothing";
        EXPECT_EQ(closed.count(), 0);

        ways[i].second();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(EntryPreviewing());
        EXPECT_FALSE(ChannelPreviewing());
    }
}

TEST_F(PreviewPlayDlgTest, FixedSizeToolWindowAndMouseSignals)
{
    EXPECT_EQ(m_dlg->minimumSize(), QSize(300, 275));
    EXPECT_EQ(m_dlg->maximumSize(), QSize(300, 275));
    m_dlg->ShowWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    EXPECT_EQ(m_dlg->size(), QSize(300, 275));
    EXPECT_EQ(m_dlg->windowType(), Qt::Tool);
    EXPECT_TRUE(m_dlg->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(m_dlg->isModal());
    EXPECT_EQ(m_dlg->GetTitle(), "Preview");
    EXPECT_EQ(m_dlg->VideoSurface()->parentWidget(), m_dlg->PreviewFrame());

    CPreviewPlayFrame* frame = m_dlg->PreviewFrame();
    QSignalSpy entered(frame, &CPreviewPlayFrame::MouseEnterSig);
    QSignalSpy left(frame, &CPreviewPlayFrame::MouseLeaveSig);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 0);
    QCoreApplication::sendEvent(frame, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}
}  // namespace
