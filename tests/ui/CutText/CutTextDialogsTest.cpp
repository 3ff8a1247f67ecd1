// Every dialog of the client at the program's font on a 1024 x 768 screen: no text cut without
// its tool tip, no icon under 12 px. One case per family of dialogs and language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QImage>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <vector>

#include "ActiveDeviceDialog.h"
#include "AdvancedResolutionCfg.h"
#include "CalendarModel.h"
#include "CalendarPopup.h"
#include "CalendarWidget.h"
#include "CapabilityApp.h"
#include "Device.h"
#include "KXNetSDK.h"
#include "AddDvrDialog.h"
#include "AddSMSDlg.h"
#include "AddNvrDialog.h"
#include "NVRMgr.h"
#include "BaseDialog.h"
#include "BroadCastWidget.h"
#include "CustomLayoutEdit.h"
#include "CutTextTestSupport.h"
#include "DeviceDataProcess.h"
#include "EMapAddHotspot.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "EmapModel.h"
#include "GroupMgr.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "SystemOptionWidget.h"
#include "StandardItemModel.h"
#include "EditPatrolDlg.h"
#include "FishEyeDialog.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "InputInfoDlg.h"
#include "MainWindow.h"
#include "NVR.h"
#include "NVRChannel.h"
#include "NVRConfig.h"
#include "NVRMgr.h"
#include "TableView.h"
#include "PTZControlWnd.h"
#include "QtLddp.h"
#include "LddpComebackDlg.h"
#include "LoadLogFile.h"
#include "GroupInfoWnd.h"
#include "CyclePreviewParams.h"
#include "DeviceSetalarm.h"
#include "RemoteConfigPanel.h"
#include "EventSearchDownLoad.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackEditTag.h"
#include "PlaybackFile.h"
#include "PlaybackTagToolBar.h"
#include "SMSConfigDlg.h"
#include "SMSMgr.h"
#include "SnapShotDialog.h"
#include "StreamStateWnd.h"
#include "TestSupport.h"
#include "UserConfig.h"
#include "UserDataProcess.h"
#include "UserMgr.h"
#include "UserLoginDialog.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

using CutTextDialogs = CLanguageScreenTest;

// Each test here runs once per entry of the language list at the end of the code. A new dialog is
// built for each login type, so nothing laid out for one type carries over to the next.
TEST_P(CutTextDialogs, LoginAndLock)
{
    for (auto type : {CUserLoginDialog::LOGIN_START, CUserLoginDialog::LOGIN_SWITCH, CUserLoginDialog::LOGIN_LOCK})
    {
        // The trace names the login type in a failure message. Without it, the three passes would
        // report the same line and could not be told apart.
        SCOPED_TRACE(testing::Message() << "login type " << int(type));
        CUserLoginDialog dialog(type, nullptr);
        CheckDialog(&dialog);
    }
}

// The first start: no user yet, so the login dialog registers the super user.
TEST_P(CutTextDialogs, RegisterTheFirstUser)
{
    Kestrel::CUserMgr* users = Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
    // The stored users are deleted before the manager is taken down and set up again, so it starts
    // with nothing to load. The assertion on the list then stops the test if a user is left,
    // because the dialog would not be the register form.
    Kestrel::CUserDataProcess::DeleteAll();
    users->UninitUserMgr();
    users->InitUserMgr();
    std::vector<Kestrel::CUser*> left;
    users->GetAllUsers(left);
    ASSERT_TRUE(left.empty());
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START, nullptr);
    // The dialog has not been shown yet, so isVisible() would be false for all of its children.
    // isHidden() tells whether the field itself was hidden, which is what separates the two forms.
    ASSERT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditUserName"))->isHidden())
        << "not the register form";
    CheckDialog(&dialog);
    Grab(&dialog, QStringLiteral("CUserLoginDialog-register"));
}

// The calendar on its own through the year, and in the date-time field's pop-up: the month and year
// whole, day names that tell the days apart, the week from the locale's first day, every row shown.
TEST_P(CutTextDialogs, Calendar)
{
    // The locale is built from the language and territory of the test's parameter. It is given to
    // the calendar and is also the reference for the first day of the week below.
    const QLocale locale(GetParam().language, GetParam().territory);
    CCalendarWidget calendar;
    calendar.setLocale(locale);
    calendar.SetSelectedDate(QDate(2026, 12, 30));
    calendar.show();
    // Geometry is final only once the window is exposed. Measuring earlier would compare texts
    // with sizes that the layout has not settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    Grab(&calendar, QStringLiteral("CCalendarWidget"));
    // Month names differ in width, so one page that fits says nothing about the others. All twelve
    // pages are turned to and checked.
    for (int month = 1; month <= 12; ++month)
    {
        SCOPED_TRACE(testing::Message() << "month " << month);
        calendar.SetCurrentPage(2026, month);
        KestrelUiTest::ExpectNoCutTexts(&calendar);
    }
    QStringList names;
    // Row 0 of the calendar's model holds the seven day names, and the weeks follow in rows 1 to
    // 6.
    for (int column = 0; column < 7; ++column)
    {
        names << calendar.Model()->data(calendar.Model()->index(0, column), Qt::DisplayRole).toString();
    }
    // A set drops duplicates, so the sizes match only if all seven names differ. Names cut down to
    // S M T W T F S would give 7 against 5 and fail, although no text is visibly cut.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << names.join(' ').toStdString();
    EXPECT_EQ(calendar.Model()->DayOfWeekForColumn(0), locale.firstDayOfWeek());
    // Row 6 is the sixth week, the lowest row of the grid. visualRect() answers in viewport
    // coordinates, so its bottom can be compared directly with that of the viewport's own
    // rectangle.
    const QRect lastRow = calendar.View()->visualRect(calendar.Model()->index(6, 0));
    EXPECT_LE(lastRow.bottom(), calendar.View()->viewport()->rect().bottom()) << "the last row is cut";

    CComplexCalendarTimePopup popup(nullptr);
    popup.SetDateTime(QDateTime(QDate(2026, 9, 30), QTime(10, 20, 30)));
    CheckDialog(&popup);
}

TEST_P(CutTextDialogs, Guide)
{
    CGuideDialog dialog(nullptr);
    CheckDialog(&dialog);
    // The first step, with the step captions of its header.
    dialog.OnNextGuide();
    // The assertion proves that the step was taken. Otherwise the picture saved as step 1 could
    // show the opening page again.
    ASSERT_EQ(dialog.CurrentPage(), 1);
    Settle([] { return true; });
    Grab(&dialog, QStringLiteral("CGuideDialog-step1"));
}

TEST_P(CutTextDialogs, DeviceDialogs)
{
    {
        // The handle is empty, so the dialog has no existing device to show.
        CAddDvrDialog dialog(Kestrel::CHandle<Kestrel::CDevice>(), nullptr);
        CheckDialog(&dialog);
    }
    {
        // The dialog is given the address of this record. Declaring the record first means it is
        // destroyed last and outlives the dialog.
        Kestrel::tagDeviceData record;
        CActiveDeviceDialog dialog(nullptr, &record);
        dialog.SetTitle(QStringLiteral("Activate"));
        CheckDialog(&dialog);
        // The rule has a tool tip, yet its lines all show.
        auto* rule = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLevelTip"));
        ASSERT_NE(rule, nullptr);
        // heightForWidth() gives the height that the wrapped text needs at the label's present
        // width. A smaller label would hide a line, which a check that accepts a tool tip as a
        // substitute would let through.
        EXPECT_GE(rule->height(), rule->heightForWidth(rule->width()));
        // The width is pinned in all languages: a longer text has to find its room in the height
        // and may not widen the dialog.
        EXPECT_EQ(dialog.width(), 425);
    }
}

// The NVR dialog adding, modifying a private-domain NVR (identification and serial shown) and as
// the batch form.
TEST_P(CutTextDialogs, NVRDialogs)
{
    {
        CAddNvrDialog dialog(Kestrel::CHandle<Kestrel::CNVR>(), nullptr);
        dialog.SetTitle(QStringLiteral("Add NVR"));
        dialog.SetConfirmBtnText(QStringLiteral("Add"));
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("dialog-add-nvr"));
    }
    {
        // The handle of an existing NVR is what turns the same dialog class into the modify form.
        // An empty handle would bring up the add form again and the case would pass without
        // testing anything new, hence the assertion before the dialog is built.
        const Kestrel::CHandle<Kestrel::CNVR> nvr =
            Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByPrivateDomain(
                "NVR-Main", 8004, "admin", "Demo12345", "127.0.0.1", "nvr-main");
        ASSERT_FALSE(nvr.IsEmpty());
        CAddNvrDialog dialog(nvr, nullptr);
        dialog.SetTitle(QStringLiteral("Connection Settings"));
        dialog.SetConfirmBtnText(QStringLiteral("Modify"));
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("dialog-modify-nvr"));
    }
    {
        CAddNvrDialog dialog(Kestrel::CHandle<Kestrel::CNVR>(), nullptr);
        dialog.SetTitle(QStringLiteral("Add NVR"));
        dialog.SetConfirmBtnText(QStringLiteral("Add"));
        // Batch mode is a switch on the add form: the handle is empty here too, and the title and
        // button text are the same as in the first case.
        dialog.SetBatchMode();
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("dialog-batch-nvr"));
    }
}

// The discovery dialog with a device of the longest address and serial number.
TEST_P(CutTextDialogs, Discovery)
{
    QtLddp dialog(QtLddp::FILTER_DEVICE, nullptr);
    // The braces zero the whole record, so text fields that are not filled below are empty strings
    // and not random bytes.
    UiLDDP_DEVICE_INFO info{};
    std::strcpy(info.szSerialNumber, "DS-7616NI-K2-16P0120231231CCRRJ12345678WCVU");
    std::strcpy(info.szIpv4Address, "192.168.100.200");
    std::strcpy(info.szDeviceTypeName, "DS-7616NI-K2");
    std::strcpy(info.szStartTime, "2026-12-28 08:00:00");
    info.iPort = 8000;
    info.byInactive = 1;
    // The handler is called directly with the prepared record, so the row appears without a device
    // or a search on the network. It is row 0, which the cell checks below read.
    dialog.OnDeviceOnline(info);
    CheckDialog(&dialog);
    // The title bar's round close button stays square.
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->width(), close->height());
    // Every cell, in sight or scrolled away, shows whole or has its tool tip.
    QAbstractItemModel* model = dialog.Model();
    for (int column = 0; column < model->columnCount(); ++column)
    {
        const QModelIndex cell = model->index(0, column);
        // The tool tip must equal the cell's text even where the text fits now, since a column can
        // be made narrower later. An empty cell passes with an empty tool tip. The column number
        // is added to the failure message.
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), cell.data().toString()) << column;
    }
}

// The device's remote configuration goes into the toolkit's base dialog, like every other dialog.
TEST_P(CutTextDialogs, RemoteConfiguration)
{
    const RemCfg::PanelFrame& frame = RemCfg::GetPanelFrame();
    // The frame is a callable that can be empty. Testing it first gives a clear failure where
    // calling an empty one would end the test run.
    ASSERT_TRUE(frame) << "the shell frames no panel";
    QWidget owner;
    // Panel and window are deleted when the dialog closes. A QPointer becomes null when its object
    // is deleted, so the last two checks can observe the deletion, where a plain pointer would
    // dangle.
    QPointer<QWidget> panel = new RemCfg::CRemoteConfigPanel(1, QStringLiteral("admin"), &owner);
    // Plain widget flags let the panel be embedded as a child. With window flags it would stay a
    // window of its own, and panel->window() below would return the panel and not the dialog.
    panel->setWindowFlags(Qt::Widget);
    QPointer<QWidget> window = frame(panel, &owner);
    auto* dialog = qobject_cast<CBaseDialog*>(window.data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(panel->window(), dialog);
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Remote Configuration"));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    CheckDialog(dialog);
    // The panel's Close closes the dialog, and both go.
    auto* close = panel->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    close->click();
    // The deletion may be left to the event loop and not happen inside click(), so the test waits
    // for the pointer to clear. The panel lives inside the dialog and must be gone by then as
    // well.
    EXPECT_TRUE(Settle([&window] { return window.isNull(); }));
    EXPECT_TRUE(panel.isNull());
}

TEST_P(CutTextDialogs, DiscoveryComeback)
{
    // Only the two fields with long values are filled; the rest of the record stays zero.
    UiLDDP_DEVICE_INFO info{};
    std::strcpy(info.szSerialNumber, "DS-7616NI-K2-16P0120231231CCRRJ12345678WCVU");
    std::strcpy(info.szIpv4Address, "192.168.100.200");
    CLddpComebackDlg dialog(nullptr, &info);
    CheckDialog(&dialog);
}

// One window class serves both groups and cameras, and the item type picks the form, so each type
// gets a window and a check of its own.
TEST_P(CutTextDialogs, GroupAndCameraNames)
{
    for (auto type : {CGroupInfoWnd::ITEM_GROUP, CGroupInfoWnd::ITEM_CAMERA})
    {
        SCOPED_TRACE(testing::Message() << "item type " << int(type));
        CGroupInfoWnd dialog(nullptr, type);
        CheckDialog(&dialog);
    }
}

TEST_P(CutTextDialogs, CycleSettingsAndArming)
{
    {
        CCyclePreviewParams popup(nullptr);
        CheckDialog(&popup);
    }
    {
        CDeviceSetalarm dialog(nullptr);
        CheckDialog(&dialog);
    }
}

TEST_P(CutTextDialogs, UserEditor)
{
    CUserConfig dialog(nullptr, nullptr);
    CheckDialog(&dialog);
}

TEST_P(CutTextDialogs, SystemOptions)
{
    CSystemOptionWidget dialog(nullptr);
    // The loop relies on the page constants being consecutive, with PAGE_GENERAL first and
    // PAGE_EMAIL last. A page numbered outside that range would not be checked until the bounds
    // are changed.
    for (int page = CSystemOptionWidget::PAGE_GENERAL; page <= CSystemOptionWidget::PAGE_EMAIL; ++page)
    {
        SCOPED_TRACE(page);
        // One dialog is reused for all pages, so the check also covers the layout after switching
        // from one page to the next.
        dialog.OnShowSystemOption(page);
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("CSystemOptionWidget-%1").arg(page));
    }
}

TEST_P(CutTextDialogs, StreamMediaServerDialogs)
{
    // One server serves both the modify form and the configuration dialog below, while the add
    // form gets an empty handle. The assertion keeps those two from being opened on nothing.
    const Kestrel::CHandle<Kestrel::CSMS> relay =
        Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->CreateSMS("SMS-Relay", "127.0.0.1", 8554);
    ASSERT_FALSE(relay.IsEmpty());
    {
        CAddSMSDlg dialog(Kestrel::CHandle<Kestrel::CSMS>(), nullptr);
        dialog.SetTitle(QStringLiteral("Add Stream Media Server"));
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("sms-add"));
    }
    {
        CAddSMSDlg dialog(relay, nullptr);
        dialog.SetTitle(QStringLiteral("Connection Settings"));
        dialog.SetConfirmBtnText(QStringLiteral("Modify"));
        CheckDialog(&dialog);
    }
    {
        CSMSConfigDlg dialog(relay, nullptr);
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("sms-config-ports"));
        // The page behind the current tab is hidden, so a single check would miss its texts. The
        // dialog is therefore checked again after the second tab is brought to the front.
        dialog.Form().m_ptabWidget->setCurrentIndex(1);
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("sms-config-cameras"));
    }
}

TEST_P(CutTextDialogs, LiveViewDialogs)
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

TEST_P(CutTextDialogs, About)
{
    auto* title = MainWindow()->findChild<CWindowTitle*>();
    ASSERT_NE(title, nullptr);
    // The box runs modally: it is checked from its own event loop.
    bool checked = false;
    // OnAbout() returns only when the box is closed, so code after it could not inspect the box.
    // The timer is started first and fires inside the box's own event loop. The lambda may hold
    // references to the locals, because they live until the call has returned.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&checked, &poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer can fire before the box exists or is on screen. Such a tick does nothing, and
        // the next one 10 ms later tries again.
        if (dialog == nullptr || !dialog->isVisible())
        {
            return;
        }
        // The timer is stopped before the picture and the checks, so that any events processed
        // during them cannot enter this handler a second time.
        poll.stop();
        Grab(dialog, QStringLiteral("About"));
        KestrelUiTest::ExpectNoCutTexts(dialog);
        checked = true;
        dialog->close();
    });
    poll.start();
    title->OnAbout();
    // If no box ever appeared, none of the checks in the handler ran. This flag turns that silent
    // case into a failure.
    EXPECT_TRUE(checked);
}

// The PTZ panel on each of its pages, the preset name dialog and the patrol point dialog.
TEST_P(CutTextDialogs, PtzPanel)
{
    {
        CPTZControlWnd panel(nullptr, PTZ_TYPE_PREVIEW);
        // The size the live view gives its shared panel.
        panel.resize(205, 390);
        // The bound is the tab widget's own count, so a page added to the panel later is checked
        // without a change here.
        for (int page = 0; page < panel.Form().m_pTabWidget->count(); ++page)
        {
            SCOPED_TRACE(testing::Message() << "page " << page);
            panel.Form().m_pTabWidget->setCurrentIndex(page);
            CheckDialog(&panel);
            Grab(&panel, QStringLiteral("CPTZControlWnd-%1").arg(page));
        }
    }
    {
        CInputInfoDlg dialog(nullptr);
        // The title goes through the translation, in the context QObject, so its length is that of
        // the language under test.
        dialog.SetTitle(QObject::tr("Add Preset"));
        CheckDialog(&dialog);
    }
    {
        CPTZPatrolPointDlg dialog(nullptr, QObject::tr("Add patrol point"));
        CheckDialog(&dialog);
    }
}

// The event file download dialog with every status text, and the snapshot viewer with a picture.
TEST_P(CutTextDialogs, EventSearchDialogs)
{
    {
        // Eight events of a fixed day, a few minutes apart.
        const long first = 1767258000;
        // This vector owns the events, and the one below holds plain pointers to them for the
        // dialog. Growth moves the unique_ptrs but not the events, so the pointers stay valid.
        // Both are declared before the dialog and outlive it.
        std::vector<std::unique_ptr<Kestrel::CDVREventFile>> events;
        std::vector<Kestrel::CPlaybackFile*> files;
        for (long i = 0; i < 8; ++i)
        {
            // Each event starts 600 seconds after the previous one and lasts 95 seconds: the one
            // with i = 1 runs from first + 600 to first + 695.
            events.push_back(std::make_unique<Kestrel::CDVREventFile>(first + 600 * i, first + 600 * i + 95));
            files.push_back(events.back().get());
        }
        CEventSearchDownLoad dialog(nullptr, nullptr);
        // This call creates the rows, so it must come before the loop that sets the status cells.
        // Of the eight rows, the first four get one status each.
        dialog.SetDownloadFiles(files, nullptr);
        dialog.SetDownLoadTitle(QStringLiteral(" Window01:Demo DVR-Lobby"));
        const char* statuses[] = {"Download Completed", "Downloading", "Manual Stop", "Download Exception"};
        for (int row = 0; row < 4; ++row)
        {
            // The texts are looked up at run time in the dialog's own context. They must match the
            // source strings exactly, because translate() returns the English text for an unknown
            // string and the check would then measure the wrong words.
            dialog.Model()
                ->item(row, CEventSearchDownLoad::ColumnStatus)
                ->setText(QCoreApplication::translate("CEventSearchDownLoad", statuses[row]));
        }
        CheckDialog(&dialog);
    }
    {
        const QString path = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/viewer.jpg");
        // The picture is larger than the 1024 x 768 screen in both directions, so the viewer
        // cannot simply take on the size of the picture.
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path, "JPG"));
        SnapShotDialog dialog(nullptr);
        // The dialog lives on the stack. With this attribute left on, closing it would delete an
        // object that was never created with new.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.SetSnapFile(path);
        CheckDialog(&dialog);
    }
}

// The log file viewer with a local backup and with a device log file.
TEST_P(CutTextDialogs, LogFileViewer)
{
    const QString folder = QString::fromStdString(KestrelTest::ProgramDir());
    // Writes one file into the program folder and returns its full path. The file is closed when
    // the QFile goes out of scope, so its content is complete before a dialog reads it. EXPECT is
    // used because ASSERT needs a function that returns void.
    const auto write = [&folder](const char* name, const QByteArray& content) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    // The two texts differ in structure: the local backup keeps its entries under OperationLog,
    // the device log under RemoteLog. Both are left open here and closed after the loop that adds
    // the entries.
    QByteArray local = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><AlarmLog/><OperationLog><Logs>";
    QByteArray device = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><RemoteLog><Logs>";
    for (int i = 1; i <= 12; ++i)
    {
        const QByteArray id = QByteArray::number(i);
        // Entries with an even number name a picture and odd ones leave it empty, so 6 of the 12
        // rows have one and both kinds of row are checked.
        local += "<Log><ID>" + id +
                 "</ID><OperationTime>2026-01-02 03:04:05</OperationTime><Contents>Start Local "
                 "Playback</Contents><UserName>admin</UserName><ServerName>DVR-Lobby</ServerName><ChannelName>"
                 "Camera 01</ChannelName><Action ClipFileLsh=\"" +
                 id + "\" CaptureLsh=\"4294967295\" Pixmap=\"" +
                 (i % 2 == 0 ? QByteArray(":/images/MenuBar/Video.png") : QByteArray()) +
                 "\"/><Notation></Notation></Log>";
        device += "<Log><ID>" + id +
                  "</ID><OperationTime>2026-01-02 03:04:05</OperationTime><MajorType>Operation"
                  "</MajorType><MinorType>Remote Login</MinorType><RemoteOperator>admin</RemoteOperator>"
                  "<LocalOperator>admin</LocalOperator><RemoteHostAddress>127.0.0.1</RemoteHostAddress>"
                  "<ChannelName>D1</ChannelName><Description>Login</Description></Log>";
    }
    local += "</Logs></OperationLog><SystemLog/></LogTypes>\n";
    device += "</Logs></RemoteLog></LogTypes>\n";
    for (const QString& path : {write("local-backup.xml", local), write("device-log.xml", device)})
    {
        LoadLogFile dialog(nullptr);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        // No separate call to load follows: putting the path into the box is what starts the
        // reading, and the wait below is for its end.
        dialog.Form().pCBox->addItem(path);
        // The file is read on a worker.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return !dialog.IsReading(); }, std::chrono::milliseconds(30000)));
        // A file fills only one of the two tables, depending on its kind, so the sum is tested.
        // Without any rows, the check would pass on an empty viewer.
        ASSERT_GT(dialog.Form().pViewLog->GetRowCount() + dialog.Form().m_pViewRemoteLog->GetRowCount(), 0);
        CheckDialog(&dialog);
        Grab(&dialog, QFileInfo(path).baseName());
    }
}

// The playback download dialog on each of its tabs, with every status text.
TEST_P(CutTextDialogs, PlaybackDownloadDialog)
{
    const long first = 1767258000;
    // Owns the record and tag files through their common base class. The page's maps hold only
    // plain pointers, so this vector is declared before the page and the dialog and is destroyed
    // after them.
    std::vector<std::unique_ptr<Kestrel::CPlaybackFile>> owned;
    CPlayBackWidgetPrivate page(nullptr);
    for (long i = 0; i < 8; ++i)
    {
        // The records follow each other without gap or overlap: the first ends at first + 599 and
        // the second begins at first + 600. Each tag is set 30 seconds into its record.
        owned.push_back(
            std::make_unique<Kestrel::CSimplePlaybackFile>("f", 0xF0000000u, first + 600 * i, first + 600 * i + 599));
        page.m_mapRecordFiles[0].push_back(owned.back().get());
        owned.push_back(std::make_unique<Kestrel::CDVRLabelFile>("Entrance door opened", "L", first + 600 * i + 30));
        page.m_mapTagFiles[0].push_back(owned.back().get());
    }
    // The 0 is the key under which the files were put into the page's maps, so the dialog finds
    // the files of that window. The maps are filled before it is built.
    CPlaybackDownLoad dialog(&page, 0, nullptr);
    dialog.SetDownLoadTitle(QStringLiteral(" Window01:Demo DVR-Lobby"));
    // Builds the rows of both models from the page's files. The status loop below needs them,
    // since item() returns null for a row that does not exist.
    dialog.InitDownloadFiles();
    const char* statuses[] = {"Download Completed", "Downloading", "Manual Stop", "Download Exception"};
    for (int row = 0; row < 4; ++row)
    {
        for (CStandardItemModel* model : {dialog.FileModel(), dialog.TagModel()})
        {
            model->item(row, CPlaybackDownLoad::ColumnStatus)
                ->setText(QCoreApplication::translate("CPlaybackDownLoad", statuses[row]));
        }
    }
    // Ticks the first period and sets its bar partway, so the dialog is checked as it looks during
    // a download without running one.
    dialog.Form().m_pFirstPeriodCheckBox->setChecked(true);
    dialog.Form().m_pFirstProgressBar->setValue(40);
    for (int tab : {CPlaybackDownLoad::TabFile, CPlaybackDownLoad::TabTime, CPlaybackDownLoad::TabTag})
    {
        SCOPED_TRACE(tab);
        dialog.Form().m_pDownloadTabWidget->setCurrentIndex(tab);
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("CPlaybackDownLoad-%1").arg(tab));
    }
}

// The playback page's tag tool bar and a window's tag list with long names.
TEST_P(CutTextDialogs, PlaybackTagDialogs)
{
    {
        CPlaybackTagToolBar bar(nullptr);
        CheckDialog(&bar);
    }
    const long first = 1767258000;
    std::vector<std::unique_ptr<Kestrel::CPlaybackFile>> owned;
    CPlayBackWidgetPrivate page(nullptr);
    for (long i = 0; i < 12; ++i)
    {
        // Entries 0, 3, 6 and 9 get the short name and the other eight the long one, so the list
        // is checked with both side by side.
        const std::string name = i % 3 == 0 ? "TAG" : "Entrance door opened by the night shift";
        owned.push_back(std::make_unique<Kestrel::CDVRLabelFile>(name, "L", first + 600 * i + 30));
        page.m_mapTagFiles[0].push_back(owned.back().get());
    }
    // The tags are in the page's map before the list is built, because no later call here hands
    // them over.
    CPlaybackEditTag list(&page, 0, nullptr);
    list.SetTitle(QObject::tr("Tag files edit") + QStringLiteral("( Window01:Demo DVR-Lobby Lobby entrance)"));
    CheckDialog(&list);
}

// The fisheye expansion dialog with its panel (live and playback), and the patrol point dialog.
TEST_P(CutTextDialogs, FisheyeDialogs)
{
    for (bool playback : {false, true})
    {
        SCOPED_TRACE(playback ? "playback" : "live");
        FishEyeDialog dialog(nullptr, playback);
        // The dialog is given the whole screen in both modes, so live and playback are checked at
        // the same size.
        dialog.resize(1024, 768);
        CheckDialog(&dialog);
    }
    {
        EditPatrolDlg dialog(nullptr);
        CheckDialog(&dialog);
    }
}

// The map dialog and the hot spot and hot region dialogs in both modes.
TEST_P(CutTextDialogs, EMapDialogs)
{
    // A second group is needed so that each of two groups can have a map. It is created before the
    // models are set up again.
    Kestrel::CHandle<Kestrel::CGroup> second = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("B");
    ASSERT_FALSE(second.IsEmpty());
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    // Clearing and initialising the models makes them read the groups again, including the one
    // just created. The map model is fetched only afterwards.
    models->Clear();
    models->Init();
    auto* model = qobject_cast<EmapModel*>(models->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    const QModelIndex demo = model->index(0, 0);
    const QModelIndex other = model->index(1, 0);
    const QString plan = EmapTestFiles::WritePicture(EmapTestFiles::Folder(QStringLiteral("plans")),
                                                     QStringLiteral("plan.png"), 800, 600);
    ASSERT_TRUE(model->addMap(demo, plan, QStringLiteral("Lobby floor")));
    ASSERT_TRUE(model->addMap(other, plan, QStringLiteral("Second floor")));
    // The group's map, added above, takes row 0 below it, so the first camera is in row 1. Taken
    // before addMap(), the same row would mean another item.
    const QModelIndex camera = model->index(1, 0, demo);
    // The modify form needs a hot spot that exists, so one is placed on the camera under the name
    // that the dialog later shows.
    ASSERT_TRUE(model->CreateHotspot(camera, QStringLiteral("Lobby"), 10, 10, Qt::green, 0));
    {
        CEMapAddMap dialog(nullptr);
        dialog.SetTitle(QStringLiteral("Modify Map"));
        dialog.SetMapName(QStringLiteral("Lobby floor"));
        dialog.SetMapFilePath(plan);
        CheckDialog(&dialog);
    }
    for (bool modify : {false, true})
    {
        SCOPED_TRACE(testing::Message() << (modify ? "modify" : "add"));
        {
            CEMapAddHotspot dialog(nullptr);
            dialog.SetTitle(modify ? QStringLiteral("Modify Hotspot") : QStringLiteral("Add Hotspot"));
            // When modifying, the third argument is the camera whose hot spot is edited. When
            // adding there is no such camera, and the group itself is passed.
            ASSERT_TRUE(dialog.AddCamerasToTable(model, demo, modify ? camera : demo));
            if (modify)
            {
                dialog.ModifyHotspotName(model, camera, QStringLiteral("Lobby"));
            }
            CheckDialog(&dialog);
        }
        {
            CEMapAddRegion dialog(nullptr);
            dialog.SetTitle(modify ? QStringLiteral("Modify HotRegion") : QStringLiteral("Add HotRegion"));
            ASSERT_TRUE(dialog.AddMapsToTable(model, other, 0));
            if (modify)
            {
                // The map to edit is named by its identifier, read from row 0 below the first
                // group, where the map was added. The table is filled before this call.
                dialog.SetModifyHotRegion(model->GetMapLSHByIndex(model->index(0, 0, demo)), QStringLiteral("Lobby"));
            }
            CheckDialog(&dialog);
        }
    }
}

// A message box with a long text, and a notice.
// The NVR parameters dialog's three pages over NVR-Main, with a day of record files, and its
// IP-channel picker and channel information.
TEST_P(CutTextDialogs, NvrParameters)
{
    // The NVR is reached over IP at the port that the test's simulated device of the same name
    // listens on, so the login and the queries below get real answers.
    Kestrel::CHandle<Kestrel::CNVR> nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
        "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword);
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login());
    CNVRConfig dialog(nullptr);
    dialog.SetTitle(QStringLiteral("NVR Parameters"));
    // The dialog does not log in itself. It must have the login's id before ShowDeviceInfo() is
    // called.
    dialog.m_lUserID = nvr->GetUserID();
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    // Yesterday is a complete day at any hour the test runs, while today would still have hours to
    // come.
    dialog.Form().m_pDateEdit->setDate(QDate::currentDate().addDays(-1));
    // The spy is connected before the search starts. Connected afterwards, it could miss a signal
    // that comes at once, and the wait would run out.
    QSignalSpy searched(&dialog, &CNVRConfig::SignalSearchFinished);
    dialog.OnSearchFiles();
    ASSERT_TRUE(Settle([&] { return !searched.isEmpty(); }));
    // The names are in the order of the tabs, since the same index picks both the tab and the name
    // of its picture.
    const char* pages[] = {"CNVRConfig-status", "CNVRConfig-channels", "CNVRConfig-records"};
    for (int page = 0; page < 3; ++page)
    {
        SCOPED_TRACE(pages[page]);
        dialog.Form().m_pTabWidget->setCurrentIndex(page);
        CheckDialog(&dialog);
        Grab(&dialog, QString::fromLatin1(pages[page]));
    }
    // The dialog is only hidden, not destroyed, because the picker below still takes its channel
    // configuration from it.
    dialog.hide();
    {
        CNVRChannel picker(nullptr);
        // The configuration goes in before ShowChannel(), which fills the table from it. The row
        // count is then asserted, because an empty table has no text that could be cut.
        picker.SetIPParaCfg(dialog.IPParaCfg());
        picker.SetTitle(QStringLiteral("Add Channels"));
        picker.ShowChannel();
        ASSERT_GT(picker.Form().m_ptableWidgetStream->GetRowCount(), 0);
        CheckDialog(&picker);
    }
    {
        CNVRChannelInfoWidget info(nullptr);
        info.m_label->setText(QStringLiteral("Groups holding the camera of this channel: Demo"));
        CheckDialog(&info);
    }
}

TEST_P(CutTextDialogs, MessagesAndNotices)
{
    {
        CWarningDlg dialog(nullptr);
        dialog.SetText(
            QStringLiteral("The configuration file could not be written because the disk is full. Free some "
                           "space on the disk that holds the program folder and try again."));
        CheckDialog(&dialog);
    }
    {
        // The notice is created inside this static call, so the test has no variable for it and
        // gets it through Current(). The assertion keeps a null pointer out of the check.
        CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Synchronize time successful."), nullptr);
        ASSERT_NE(CInformationDlg::Current(), nullptr);
        CheckDialog(CInformationDlg::Current());
    }
    // The notices that tell why the owner stopped a download, in the language's words.
    for (const char* notice : {"Download stopped: the window now plays another camera.",
                               "Download stopped: the window no longer plays a camera."})
    {
        SCOPED_TRACE(notice);
        // The notice is looked up in the context DownloadFailure, and the camera's name is put in
        // front, so the whole line has the length a user would see.
        CInformationDlg::ShowInformationAtScreenRightBottom(
            QStringLiteral("Camera 01 ") + QCoreApplication::translate("DownloadFailure", notice), nullptr);
        ASSERT_NE(CInformationDlg::Current(), nullptr);
        CheckDialog(CInformationDlg::Current());
    }
}

// The compression dialog of each stream as the Quality page opens it on a demo camera.
TEST_P(CutTextDialogs, CompressionDialog)
{
    const int login = m_core.Device("DVR-Lobby")->GetUserID();
    ASSERT_GE(login, 0);
    NET_KX_COMPRESSIONCFG_V30 block{};
    uint32_t returned = 0;
    ASSERT_EQ(NET_KX_GetDVRConfig(login, NET_KX_GET_COMPRESSCFG_V30, 1, &block, sizeof(block), &returned), 1);
    Kestrel::AudioVideoCompressInfo info;
    unsigned error = 0;
    ASSERT_TRUE(Kestrel::CCapabilityApp::GetAudioVideoCompressInfo(info, {1}, {1}, {1}, error, login));
    // make_unique zeroes the structure before the device fills it. The dialogs below borrow the
    // plain pointer, so the owner stays outside the loop and outlives them.
    auto ability = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    int32_t channel = 1;
    ASSERT_EQ(NET_KX_GetDeviceAbility(login, NET_KX_COMPRESSIONCFG_ABILITY_CHANNEL, reinterpret_cast<char*>(&channel),
                                      sizeof(channel), reinterpret_cast<char*>(ability.get()), sizeof(*ability)),
              1);
    // The three streams, then the main stream with a self-defined bitrate (its Kbps row shown).
    for (int view : {0, 1, 2, 3})
    {
        // Views 0, 1 and 2 map to the streams of the same number, and view 3 wraps round to 0, the
        // main stream.
        const int stream = view % 3;
        SCOPED_TRACE(testing::Message() << "view " << view);
        // Each view works on its own copy, so the bitrate changed for view 3 never reaches the
        // block read from the device.
        NET_KX_COMPRESSIONCFG_V30 shown = block;
        if (view == 3)
        {
            // The top bit marks the value as self-defined, and the lower bits hold the rate in
            // bits per second: 100 x 1024 = 102400, shown as 100 Kbps. The stored value is
            // 0x80019000.
            shown.struNormHighRecordPara.dwVideoBitrate = 0x80000000u | (100u * 1024u);
        }
        AdvancedResolutionCfg dialog(nullptr, false);
        dialog.SetTitle(QStringLiteral("Advanced Settings"));
        dialog.m_iLoginID = login;
        dialog.m_iChannel = 1;
        dialog.m_iStreamIndex = stream;
        dialog.m_struCompression = shown;
        dialog.m_pCompressionAbility = ability.get();
        dialog.m_wDeviceType = 90;
        dialog.m_pAVCompressInfo = &info;
        dialog.SetSupportDrawnFrame(false);
        // Fills the form from the members set above, so all of them must be in place before this
        // call.
        dialog.ShowCompressionInfo();
        // An empty combo box has no text to cut and would pass unnoticed, so both lists must have
        // entries before the check counts.
        ASSERT_GT(dialog.Form().m_pcomboBox_MaxBitrate->count(), 0);
        ASSERT_GT(dialog.Form().m_pcomboBox_FrameRate->count(), 0);
        // The form fixes these labels' widths (130, and at least 150) below what their texts need.
        CheckDialog(&dialog);
        Grab(&dialog, QStringLiteral("compression-dialog-%1").arg(view));
    }
}
// Without this line the parameterised tests above would not run at all. It creates one instance of
// each per entry in kScreenLanguages, and LanguageName supplies the suffix, which has to be unique
// for each entry.
INSTANTIATE_TEST_SUITE_P(Languages, CutTextDialogs, testing::ValuesIn(kScreenLanguages), LanguageName);
}  // namespace
}  // namespace CutTextTest
