// Closing the client: refused without right 400, cancelled at the question, confirmed (live view
// saved, window layout written, pages closed, voice talk stopped, loop ended), and the fatal-error
// close that asks nothing and saves only the window layout.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include "BaseDialog.h"
#include "BaseDragFrame.h"
#include "DialogTestSupport.h"
#include "MainWindow.h"
#include "MainWindowTestSupport.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "ViewStoregeManager.h"
#include "VoiceIntercom.h"

namespace MainWindowTest {
namespace {
using KestrelUiTest::ModalAnswer;

// Drives one main window per case through a close and then reads the traces it left: the live
// view's save count, the layout file, the page's close count, the status widget's stops and the
// voice log rows. The close arrives as a sent event, as close() in a running loop, or as
// OnCloseWindow(). SetUp registers the page maker first, because ShownWindow opens view 7 through
// it and thereby fills m_pPage, which the cases read afterwards. Users and voice talks are set up
// before the window is built.
class QuitTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        CViewStoregeManager::SetPageMaker(7, [this]() -> CBaseFrame* {
            m_pPage = new ClosingPage(7);
            return m_pPage;
        });
    }

    // The page is opened before the window is shown, so a written layout has a tab 7 to name. The
    // wait is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    CMainWindow* ShownWindow()
    {
        CMainWindow* window = NewMainWindow();
        CViewStoregeManager::Instance()->ShowView(7);
        window->show();
        EXPECT_TRUE(Settle([window]() { return window->isVisible(); }));
        return window;
    }

    // Sends the window a close request as the title bar's close button does; true when accepted.
    static bool RequestClose(CMainWindow* window)
    {
        // sendEvent delivers before it returns, so the event can live on the stack and its flag is
        // final afterwards. A QCloseEvent starts out accepted; false therefore means that the
        // window ignored it.
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        return close.isAccepted();
    }

    bool LayoutWritten() const { return KestrelTest::FileExists(RestoreFilePath()); }

    // The log is settled before the rows are read, otherwise a row still under way would be missed
    // and an expected 0 would prove nothing.
    int VoiceStopRows()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        const std::vector<Kestrel::tagOperationLog> rows = m_core.OperationRows();
        return int(std::count_if(rows.begin(), rows.end(),
                                 [](const Kestrel::tagOperationLog& row) { return int(row.LogType) == 401; }));
    }

    // A QPointer, so it turns null when the page is deleted instead of dangling.
    QPointer<ClosingPage> m_pPage;
};

TEST_F(QuitTest, RefusedWithoutTheCloseRight)
{
    ASSERT_NE(m_core.AddUser("watcher", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("watcher"));
    CMainWindow* window = ShownWindow();
    // No question is expected. The answer is there so that an unexpected one would be closed and
    // reported by Answered() instead of blocking the case.
    ModalAnswer answer([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });

    EXPECT_FALSE(RequestClose(window));
    EXPECT_FALSE(answer.Answered());
    EXPECT_TRUE(window->isVisible());
    const std::vector<QString> texts = m_events.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("No close software privilege.")), texts.end());
    EXPECT_EQ(m_live.m_nSaves, 0);
    EXPECT_FALSE(LayoutWritten());
    EXPECT_EQ(m_pPage->m_nClosed, 0);
}

TEST_F(QuitTest, CancelledLeavesEverythingRunning)
{
    CMainWindow* window = ShownWindow();
    QString title;
    QString text;
    QSize size;
    // Runs while RequestClose is still blocked in the dialog, so title, size and text are copied
    // out here for the checks after it. Without the click on the cancel button the dialog would
    // not end.
    ModalAnswer answer([&](QWidget* widget) {
        auto* dialog = qobject_cast<CBaseDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        title = dialog->GetTitle();
        size = dialog->size();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("label")))
        {
            text = label->text();
        }
        dialog->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
    });
    EXPECT_FALSE(RequestClose(window));
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(title, qKestrel::GetWindowTitle());
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to exit?"));
    EXPECT_EQ(size, QSize(270, 183));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_live.m_nSaves, 0);
    EXPECT_FALSE(LayoutWritten());
    EXPECT_EQ(m_pPage->m_nClosed, 0);
    ASSERT_NE(m_factory.m_pStatus, nullptr);
    EXPECT_EQ(m_factory.m_pStatus->m_nStops, 0);
}

TEST_F(QuitTest, ConfirmedSavesClosesAndEndsTheLoop)
{
    Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("IPC-Gate", 1);
    ASSERT_FALSE(camera.IsEmpty());
    Kestrel::CStreamVoiceIntercom* voice = Kestrel::CSingleton<Kestrel::CStreamVoiceIntercom>::Instance();
    ASSERT_TRUE(voice->StartVoice(camera));
    CMainWindow* window = ShownWindow();
    ModalAnswer answer(
        [](QWidget* widget) { widget->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click(); });
    // The close is queued and runs inside the event loop. A result of 0 shows that the close
    // itself ended the loop, since a timeout gives -1.
    const int result = RunLoopUntilQuit([window]() { window->close(); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(m_live.m_nSaves, 1);
    ASSERT_TRUE(LayoutWritten());
    const std::string layout = KestrelTest::ReadFile(RestoreFilePath());
    EXPECT_NE(layout.find("<View>7</View>"), std::string::npos) << layout;
    EXPECT_EQ(m_pPage->m_nClosed, 1);
    EXPECT_EQ(m_factory.m_pStatus->m_nStops, 1);
    EXPECT_FALSE(voice->IsVoice(camera));
    EXPECT_EQ(VoiceStopRows(), 1);
    // A later close request is accepted without a second question.
    EXPECT_TRUE(RequestClose(window));
}

TEST_F(QuitTest, FatalCloseAsksNothingAndSavesOnlyTheLayout)
{
    // No right to close, a voice talk running: neither matters here.
    Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("IPC-Gate", 1);
    ASSERT_FALSE(camera.IsEmpty());
    Kestrel::CStreamVoiceIntercom* voice = Kestrel::CSingleton<Kestrel::CStreamVoiceIntercom>::Instance();
    ASSERT_TRUE(voice->StartVoice(camera));
    ASSERT_NE(m_core.AddUser("watcher", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("watcher"));
    CMainWindow* window = ShownWindow();
    ModalAnswer answer([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    const int result = RunLoopUntilQuit([window]() { window->OnCloseWindow(); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(answer.Answered());
    EXPECT_EQ(m_live.m_nSaves, 0);
    EXPECT_TRUE(LayoutWritten());
    EXPECT_EQ(m_pPage->m_nClosed, 1);
    EXPECT_EQ(m_factory.m_pStatus->m_nStops, 1);
    EXPECT_TRUE(voice->IsVoice(camera));
    EXPECT_TRUE(m_events.Texts().empty());
    // Stopped by hand with false, which writes no row of type 401. The count comes after this
    // stop, so the 0 covers both the fatal close and this call.
    voice->StopVoice(camera, false);
    EXPECT_EQ(VoiceStopRows(), 0);
}
}  // namespace
}  // namespace MainWindowTest
