// Every dialog of the client at the program's font on a 1024 x 768 screen: no text cut without
// its tool tip, no icon under 12 px. One case per family of dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

#include "ActiveDeviceDialog.h"
#include "AddDvrDialog.h"
#include "BroadCastWidget.h"
#include "CustomLayoutEdit.h"
#include "CutTextTestSupport.h"
#include "DeviceDataProcess.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "MainWindow.h"
#include "StreamStateWnd.h"
#include "UserConfig.h"
#include "UserLoginDialog.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

using CutTextDialogs = CShellScreenTest;

TEST_F(CutTextDialogs, LoginAndLock)
{
    for (auto type : {CUserLoginDialog::LOGIN_START, CUserLoginDialog::LOGIN_SWITCH, CUserLoginDialog::LOGIN_LOCK})
    {
        SCOPED_TRACE(testing::Message() << "login type " << int(type));
        CUserLoginDialog dialog(type, nullptr);
        CheckDialog(&dialog);
    }
}

TEST_F(CutTextDialogs, Guide)
{
    CGuideDialog dialog(nullptr);
    CheckDialog(&dialog);
}

TEST_F(CutTextDialogs, DeviceDialogs)
{
    {
        CAddDvrDialog dialog(Kestrel::CHandle<Kestrel::CDevice>(), nullptr);
        CheckDialog(&dialog);
    }
    {
        Kestrel::tagDeviceData record;
        CActiveDeviceDialog dialog(nullptr, &record);
        dialog.SetTitle(QStringLiteral("Activate"));
        CheckDialog(&dialog, {{"m_pLabelLevel", "picture", "the password strength bars are 70 x 4 segments"}});
        // The rule has a tool tip, yet its lines all show.
        auto* rule = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLevelTip"));
        ASSERT_NE(rule, nullptr);
        EXPECT_GE(rule->height(), rule->heightForWidth(rule->width()));
        EXPECT_EQ(dialog.width(), 425);
    }
}

TEST_F(CutTextDialogs, UserEditor)
{
    CUserConfig dialog(nullptr, nullptr);
    CheckDialog(&dialog);
}

TEST_F(CutTextDialogs, LiveViewDialogs)
{
    {
        CCustomLayoutEdit dialog(nullptr);
        CheckDialog(&dialog);
    }
    {
        CStreamStateWnd dialog(nullptr);
        CheckDialog(&dialog);
    }
    {
        CBroadCastWidget dialog(nullptr);
        CheckDialog(&dialog);
    }
}

TEST_F(CutTextDialogs, About)
{
    auto* title = MainWindow()->findChild<CWindowTitle*>();
    ASSERT_NE(title, nullptr);
    // The box runs modally: it is checked from its own event loop.
    bool checked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&checked, &poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible())
        {
            return;
        }
        poll.stop();
        Grab(dialog, QStringLiteral("About"));
        KestrelUiTest::ExpectNoCutTexts(dialog);
        checked = true;
        dialog->close();
    });
    poll.start();
    title->OnAbout();
    EXPECT_TRUE(checked);
}

// A message box with a long text, and a notice.
TEST_F(CutTextDialogs, MessagesAndNotices)
{
    {
        CWarningDlg dialog(nullptr);
        dialog.SetText(QStringLiteral("The configuration file could not be written because the disk is full. Free some "
                                      "space on the disk that holds the program folder and try again."));
        CheckDialog(&dialog);
    }
    {
        CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Synchronize time successful."), nullptr);
        ASSERT_NE(CInformationDlg::Current(), nullptr);
        CheckDialog(CInformationDlg::Current());
    }
}
}  // namespace
}  // namespace CutTextTest
