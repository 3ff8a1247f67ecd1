/*
 * Checks how keyboard messages travel from the callback to the live view. g_MsgCallBack_VARD turns
 * a message into a posted event, CKBMsgProcThread handles that event, and what it asks of the live
 * view ends up as text in CRecordingLiveView. The selected window and the blocking flag come from
 * the CKBCmdReceverMgr singleton, which outlives a single case, so the fixture resets it before
 * each one. Delivery is forced right after posting, which lets a case compare the recorded calls
 * without waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

#include "BusinessInterfaceMgr.h"
#include "KBCmdReceverMgr.h"
#include "KBMsgProcThread.h"
#include "PageShell.h"
#include "SerialKB.h"
#include "Singleton.h"
#include "UiEvent.h"

namespace {
// The live view as the keyboard handler reaches it, recording each request.
class CRecordingLiveView : public qKestrel::ILiveViewHost
{
public:
    bool CanOpenMainView(int, bool& flag) override
    {
        flag = false;
        return false;
    }
    void OpenMainView(int) override {}
    void CloseMainView(int) override {}
    void SetCurrentDate(const QDate&) override {}
    void SetMemNotEnoughStopPlay() override {}
    void StopAllCycle() override {}
    void MoveSelectPlayWndToNext(int wnd, int direction) override
    {
        m_calls << QStringLiteral("move %1 %2").arg(wnd).arg(direction);
    }
    void SetPtzControl(int wnd, int command, int stop, int speed) override
    {
        // The order is window, command, stop, speed: "ptz 5 21 1 4" is command 21 on window 5 with
        // stop 1 and speed 4.
        m_calls << QStringLiteral("ptz %1 %2 %3 %4").arg(wnd).arg(command).arg(stop).arg(speed);
    }

    QStringList m_calls;
};

// Counts the keyboard events it receives and keeps the last one's values.
class CEventCounter : public QObject
{
public:
    int m_nEvents = 0;
    QVariantList m_values;

protected:
    void customEvent(QEvent* event) override
    {
        // customEvent receives any user event type, so the cast below is valid only after this
        // check.
        if (static_cast<int>(event->type()) != CKBMsgProcThread::kEventType)
        {
            return;
        }
        ++m_nEvents;
        const auto* keyEvent = static_cast<qKestrel::CCustomEvent*>(event);
        m_values.clear();
        // Relies on the keys from KEY_ACTION to KEY_PARAM being consecutive; the values land in
        // that order, and the comparison in the callback case depends on it.
        for (int key = CKBMsgProcThread::KEY_ACTION; key <= CKBMsgProcThread::KEY_PARAM; ++key)
        {
            m_values << keyEvent->GetData(key);
        }
    }
};

class ControlKeyboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qKestrel::SetLiveViewHost(&m_view);
        CKBCmdReceverMgr* receiver = Receiver();
        // The singleton still holds what the previous case left. m_handler needs no such reset,
        // since gtest builds a new fixture for each case.
        receiver->m_nNoSelection = -1;
        receiver->m_nCurPreviewWndIndex = -1;
        receiver->m_bBlocked = false;
    }
    // The host points at a member of this fixture, so it has to be cleared before m_view is
    // destroyed.
    void TearDown() override { qKestrel::SetLiveViewHost(nullptr); }

    static CKBCmdReceverMgr* Receiver() { return Kestrel::CSingleton<CKBCmdReceverMgr>::Instance(); }

    // Sends a keyboard message through the callback to the handler.
    void Key(unsigned action, unsigned number = 0)
    {
        char code[] = "code";
        char param[] = "param";
        ASSERT_EQ(g_MsgCallBack_VARD(1324, action, number, 0, code, param, &m_handler), 1);
        // The callback only queues the event. Sending it here makes the handler run before Key
        // returns.
        QCoreApplication::sendPostedEvents(&m_handler, CKBMsgProcThread::kEventType);
    }

    CRecordingLiveView m_view;
    CKBMsgProcThread m_handler;
};

TEST_F(ControlKeyboardTest, CallbackPostsOnlyKeyboardMessages)
{
    CEventCounter receiver;
    char code[] = "C1";
    char param[] = "P2";
    EXPECT_EQ(g_MsgCallBack_VARD(1323, 3021, 5, 7, code, param, &receiver), 0);
    EXPECT_EQ(g_MsgCallBack_VARD(0, 3021, 5, 7, code, param, &receiver), 0);
    // With no event type given, this delivers whatever was queued, so a count of 0 shows that the
    // refused messages posted no keyboard event.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.m_nEvents, 0);

    EXPECT_EQ(g_MsgCallBack_VARD(1324, 3021, 5, 7, code, param, &receiver), 1);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.m_nEvents, 1);
    EXPECT_EQ(receiver.m_values, (QVariantList{3021u, 5u, 7u, QStringLiteral("C1"), QStringLiteral("P2")}));
    EXPECT_EQ(g_MsgCallBack_VARD(1324, 3021, 5, 7, nullptr, nullptr, nullptr), 1) << "no receiver, nothing posted";
}

TEST_F(ControlKeyboardTest, SelectionIsUnknownUntilItFirstChanges)
{
    EXPECT_EQ(Receiver()->GetCurPreviewWndIndex(), -1);
    Receiver()->SetCurPreviewWndIndex(-1);
    EXPECT_EQ(Receiver()->GetCurPreviewWndIndex(), -1);
    Receiver()->SetCurPreviewWndIndex(12);
    EXPECT_EQ(Receiver()->GetCurPreviewWndIndex(), 12);
}

TEST_F(ControlKeyboardTest, WithoutSelectionOrWhileBlockedEventsChangeNothing)
{
    // 3044 flips the mode, so it is sent once: a second press would flip it back and hide that the
    // first had worked.
    Key(3044);
    Key(3021, 4);
    EXPECT_FALSE(m_handler.IsSwitchWndMode());
    EXPECT_TRUE(m_view.m_calls.isEmpty());

    Receiver()->SetCurPreviewWndIndex(5);
    Receiver()->m_bBlocked = true;
    Key(3044);
    Key(3021, 4);
    EXPECT_FALSE(m_handler.IsSwitchWndMode());
    EXPECT_TRUE(m_view.m_calls.isEmpty());
    // The blocked 3021 is not even remembered as the last command.
    EXPECT_EQ(m_handler.LastPtzCommand(), -1);
}

TEST_F(ControlKeyboardTest, PtzModeStartsAndStopsCommandsOnTheSelectedWindow)
{
    Receiver()->SetCurPreviewWndIndex(5);
    Key(3021, 4);  // up at speed 4
    // The handler repeats command 21 from the key before, now with stop 1.
    Key(3041, 4);  // stop the last command
    // The preset number fills both the stop and the speed place: command 39, stop 9, speed 9.
    Key(5000, 9);  // go to preset 9
    Key(3052, 2);  // automatic pan
    // 4024 arrives as 24 and 3013 as 13, but 3052 arrives as 29, so the command is not simply the
    // last two digits of the code.
    Key(4024, 3);  // right
    Key(3013, 1);  // zoom, focus or iris: the code less 3000
    Key(3999, 1);  // no command
    EXPECT_EQ(m_view.m_calls, (QStringList{"ptz 5 21 0 4", "ptz 5 21 1 4", "ptz 5 39 9 9", "ptz 5 29 0 2",
                                           "ptz 5 24 0 3", "ptz 5 13 0 1", "ptz 5 -1 0 1"}));
}

TEST_F(ControlKeyboardTest, SwitchModeMovesTheSelectionOnly)
{
    Receiver()->SetCurPreviewWndIndex(13);
    Key(3044);
    ASSERT_TRUE(m_handler.IsSwitchWndMode());
    // In this mode 3041, 5000 and 3002 record nothing, while 3021 to 3024 give the directions 0 to
    // 3.
    Key(3041, 1);
    Key(5000, 2);
    Key(3002);
    Key(3021);
    Key(3022);
    Key(3023);
    Key(3024);
    EXPECT_EQ(m_view.m_calls, (QStringList{"move 13 0", "move 13 1", "move 13 2", "move 13 3"}));

    // Back into PTZ mode, the switch key itself starts no command of the table.
    m_view.m_calls.clear();
    // Leaving the mode also passes the key on as a PTZ request, with command -1 and the number 6
    // as speed. Entering it above recorded nothing.
    Key(3044, 6);
    EXPECT_FALSE(m_handler.IsSwitchWndMode());
    EXPECT_EQ(m_view.m_calls, QStringList{"ptz 13 -1 0 6"});
}

TEST_F(ControlKeyboardTest, ModeSwitchIsToldOverTheKeyboardsWindow)
{
    QWidget window;
    Kestrel::CSingleton<CSerialKB>::Instance()->SetParentWnd(&window);
    auto facade = std::make_unique<CBusinessInterfaceMgr>();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = facade.get();
    QSignalSpy notices(facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    Receiver()->SetCurPreviewWndIndex(2);

    Key(3044);
    Key(3044);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("The keyboard is currently switch window mode."));
    EXPECT_EQ(notices[1][0].toString(), QStringLiteral("The keyboard is currently PTZ control mode."));
    EXPECT_EQ(notices[0][1].value<QPointer<QWidget>>(), &window);
    EXPECT_FALSE(notices[0][2].toBool());

    // The singleton only borrows the facade, which the unique_ptr owns, so the pointer is cleared
    // before the facade is destroyed.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    facade->HideInformation();
    facade.reset();
    Kestrel::CSingleton<CSerialKB>::Instance()->SetParentWnd(nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // window lives on the stack and must not be deleted here; the other top-level widgets are
        // removed so that they do not reach later cases.
        if (widget != &window)
        {
            delete widget;
        }
    }
}

TEST_F(ControlKeyboardTest, SerialKeyboardOpensNoPort)
{
    CSerialKB* keyboard = Kestrel::CSingleton<CSerialKB>::Instance();
    // -1 is accepted and 1 is refused. Closing and showing a message must also work after the
    // refused open, and the message thread must not be running at the end.
    EXPECT_TRUE(keyboard->OpenSerialKB(-1));
    EXPECT_FALSE(keyboard->OpenSerialKB(1));
    keyboard->CloseSerialKB();
    keyboard->ShowKBMsg(QString());
    EXPECT_FALSE(keyboard->GetMsgProc()->isRunning());
}
}  // namespace
