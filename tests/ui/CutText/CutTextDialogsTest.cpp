// Every dialog of the client at the program's font on a 1024 x 768 screen: no text cut without
// its tool tip, no icon under 12 px. One case per family of dialogs.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardItemModel>
#include <QTest>

#include <memory>
#include <vector>

#include "ActiveDeviceDialog.h"
#include "AddDvrDialog.h"
#include "BroadCastWidget.h"
#include "CustomLayoutEdit.h"
#include "CutTextTestSupport.h"
#include "DeviceDataProcess.h"
#include "EventSearchDownLoad.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "PlaybackFile.h"
#include "SnapShotDialog.h"
#include "StreamStateWnd.h"
#include "TestSupport.h"
#include "UserConfig.h"
#include "UserLoginDialog.h"
#include "WarningDlg.h"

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

// The event file download dialog with every status text, and the snapshot viewer with a picture.
TEST_F(CutTextDialogs, EventSearchDialogs)
{
    {
        // Eight events of a fixed day, a few minutes apart.
        const long first = 1767258000;
        std::vector<std::unique_ptr<Kestrel::CDVREventFile>> events;
        std::vector<Kestrel::CPlaybackFile*> files;
        for (long i = 0; i < 8; ++i)
        {
            events.push_back(std::make_unique<Kestrel::CDVREventFile>(first + 600 * i, first + 600 * i + 95));
            files.push_back(events.back().get());
        }
        CEventSearchDownLoad dialog(nullptr, nullptr);
        dialog.SetDownloadFiles(files, nullptr);
        dialog.SetDownLoadTitle(QStringLiteral(" Window01:Demo DVR-Lobby"));
        const char* statuses[] = {"Download Completed", "Downloading", "Manual Stop", "Download Exception"};
        for (int row = 0; row < 4; ++row)
        {
            dialog.Model()->item(row, CEventSearchDownLoad::ColumnStatus)->setText(QString::fromLatin1(statuses[row]));
        }
        CheckDialog(&dialog);
    }
    {
        const QString path = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/viewer.jpg");
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path, "JPG"));
        SnapShotDialog dialog(nullptr);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.SetSnapFile(path);
        CheckDialog(&dialog);
    }
}

// A message box with a long text, and a notice.
TEST_F(CutTextDialogs, MessagesAndNotices)
{
    {
        CWarningDlg dialog(nullptr);
        dialog.SetText(
            QStringLiteral("The configuration file could not be written because the disk is full. Free some "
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
