// Stages 12 and 13: System Option and Local Log Search.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "AllPagesWalk.h"
#include "BasePlayWnd.h"
#include "LocalLogSteps.h"
#include "PathComboBox.h"
#include "Singleton.h"
#include "SmtpSink.h"
#include "SnapShotDialog.h"
#include "SystemCfgMgr.h"
#include "SystemOptionWidget.h"
#include "TestSupport.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Queues the steps that change and save the system options, send a test mail to a local sink,
// search the local log, and open the snapshot and clip taken in the Main View. Conditions look for
// a window and actions then use it without a null check, so each action depends on its own
// condition. Counts taken before a click are shared with the next step, which waits for them to
// grow by one. The file paths come through the context from the earlier Main View stage.
const QString kSaved = QStringLiteral("Save successful.");
const QString kMailSent = QStringLiteral("Email test send successful.");
const QString kSender = QStringLiteral("walk@kestrel.test");
const QString kReceiver = QStringLiteral("guard@kestrel.test");

// Gives null when the options dialog is not the active modal window, which the conditions test
// before touching its form.
CSystemOptionWidget* Options()
{
    return ActiveModal<CSystemOptionWidget>();
}

// Returns the first top-level window of type T that is showing. Hidden ones are skipped, so a
// viewer that was closed but still exists does not count.
template <typename T>
T* VisibleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* window = qobject_cast<T*>(widget);
        if (window != nullptr && window->isVisible())
        {
            return window;
        }
    }
    return nullptr;
}

// The File menu's video player when it shows.
CBasePlayWnd* FilePlayer()
{
    // Found by object name under the main window. A hidden player counts as none, so the closing
    // step holds whether close() destroys the player or just hides it.
    auto* player = MainWindow()->findChild<CBasePlayWnd*>(QString::fromLatin1(CWindowTitle::kLocalPlayWndName));
    return player != nullptr && player->isVisible() ? player : nullptr;
}

// The test mails the sink received from the sender to the receiver, unauthenticated in plain text.
int MailsToReceiver(const KestrelTest::CSmtpSink& sink)
{
    // A mail counts when sender, single receiver, subject and plain delivery all match; one sent
    // to two receivers, or over TLS, adds 0.
    int mails = 0;
    for (const Json::Value& mail : sink.Events("mail"))
    {
        const Json::Value& to = mail["rcpt_tos"];
        const bool addressed = mail["mail_from"].asString() == kSender.toStdString() && to.size() == 1 &&
                               to[0u].asString() == kReceiver.toStdString();
        const bool plain = !mail["tls"].asBool() && !mail["authenticated"].asBool();
        mails += addressed && plain && mail["subject"].asString() == "Email Test" ? 1 : 0;
    }
    return mails;
}

QString StoredSmtpServer()
{
    // Reads the configuration manager rather than the form, so a match shows that the save got
    // that far. Without a configuration the result is empty and cannot equal the typed server.
    const Kestrel::CEmailCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
    return cfg != nullptr ? QString::fromStdString(cfg->GetSMTPAddr()) : QString();
}

// Fails the walk when the stage that makes the file left none.
bool FileLeft(CWalk& walk, const QString& file, const char* what)
{
    // Covers both an empty path, when the earlier stage stored none, and a file that is gone by
    // now. On false the caller leaves the menu closed.
    if (file.isEmpty() || !QFileInfo(file).isFile())
    {
        walk.Fail(QStringLiteral("no %1 from the Main View to open (\"%2\")").arg(QLatin1String(what), file));
        return false;
    }
    return true;
}
}  // namespace

void AddSystemOptionStage(Context& context)
{
    CWalk& walk = context.walk;
    const ShotName shot = [&context](const QString& what) { return context.Shot(12, what); };
    // System, System Option: a change on General saved and put back.
    AddLogExpirySaveSteps(walk, shot, {});
    // The Email page: the local sink's plain port, no encryption, no login; the test mail sent.
    walk.Add({"the options dialog after the saves",
              [] { return Options() != nullptr; },
              [] {
                  // visualItemRect answers in viewport coordinates, so the click has to go to the
                  // viewport and not to the list widget itself.
                  QListWidget* pages = Options()->Form().m_pListWidget;
                  QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                    pages->visualItemRect(pages->item(CSystemOptionWidget::PAGE_EMAIL)).center());
              },
              QString(),
              {"CSystemOptionWidget"},
              {kSaved}});
    // One step writes this count and the next reads it, after this function has returned; hence
    // the shared pointer.
    auto mails = std::make_shared<int>(0);
    // The lambdas refer to the context's own sink, so the context must live as long as the steps.
    const KestrelTest::CSmtpSink& sink = context.smtp;
    const QString port = QString::number(sink.PlainPort());
    walk.Add({"the Email page",
              [] {
                  return Options() != nullptr &&
                         Options()->Form().m_pStackedWidget->currentIndex() == CSystemOptionWidget::PAGE_EMAIL &&
                         Options()->Form().pTestEmailBtn->isEnabled();
              },
              [mails, &sink, port] {
                  *mails = MailsToReceiver(sink);
                  const auto& form = Options()->Form();
                  TypeInto(form.m_pEditSmtpServer, QStringLiteral("127.0.0.1"));
                  TypeInto(form.m_pEditSmtpPort, port);
                  // Encryption off and an empty login are what make the mail plain and
                  // unauthenticated, and MailsToReceiver ignores a mail that is not.
                  QTest::mouseClick(form.m_pRadioOff, Qt::LeftButton);
                  TypeInto(form.m_pEditUserName, QString());
                  TypeInto(form.m_pEditPassword, QString());
                  TypeInto(form.m_pEditEmailFrom, kSender);
                  TypeInto(form.m_pEditEmailTo, kReceiver);
                  PostClick(form.pTestEmailBtn);
              },
              shot(QStringLiteral("email-page")),
              {"CSystemOptionWidget"},
              {kSaved}});
    CWalk* seen = &walk;
    auto saves = std::make_shared<int>(0);
    auto rows = std::make_shared<int>(0);
    walk.Add({"the test mail in the sink",
              [seen, mails, &sink] {
                  // Waits for exactly one mail more than before the click: with 0 counted earlier
                  // it needs 1, and a second copy would make the test fail. The options dialog
                  // must also be the active modal again, so nothing covers the Save button.
                  return Options() != nullptr && VisibleActiveModal() == Options() &&
                         seen->NoticesSeen().contains(kMailSent) && MailsToReceiver(sink) == *mails + 1;
              },
              [seen, saves, rows] {
                  *saves = int(seen->NoticesSeen().count(kSaved));
                  *rows = SettingsRows();
                  // The notice and row counts are taken before this click. The General page's
                  // saves have already raised the same notice, so its mere presence would prove
                  // nothing; after two such notices, the next step waits for the third.
                  PostClick(Options()->Form().m_pSaveBtn);
              },
              shot(QStringLiteral("test-mail-sent")),
              {"CSystemOptionWidget", "ChaseDialog"},
              {kSaved, kMailSent}});
    walk.Add({"the mail settings saved with their operation-log row",
              [seen, saves, rows] {
                  // The save is checked from four sides: one new notice, one new settings row in
                  // the log, the server held by the configuration, and a dialog with no unsaved
                  // change. The last matters for the close that follows.
                  return Options() != nullptr && seen->NoticesSeen().count(kSaved) == *saves + 1 &&
                         SettingsRows() == *rows + 1 && StoredSmtpServer() == QLatin1String("127.0.0.1") &&
                         !Options()->IsChanged();
              },
              [] { QMetaObject::invokeMethod(Options(), "OnClose", Qt::QueuedConnection); },
              shot(QStringLiteral("email-saved")),
              {"CSystemOptionWidget"},
              {kSaved, kMailSent}});
    walk.Add({"the options dialog closed",
              [] { return VisibleActiveModal() == nullptr; },
              [] {},
              QString(),
              {"CSystemOptionWidget"},
              {kSaved, kMailSent}});
}

// Searches the log for the walk's own operations, then opens the two Main View files. Their paths
// are filled in while the walk runs, so the lambdas read them through the context at that time
// instead of copying them here, where they could still be empty.
void AddLocalLogStage(Context& context)
{
    CWalk& walk = context.walk;
    const ShotName shot = [&context](const QString& what) { return context.Shot(13, what); };
    // Set before the log steps are added, since they take the path as an argument.
    context.logBackupFile =
        QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/log-backup/all-pages.xml");
    // The walk's own operations: the DVR and its cameras of stage 1, the user of stage 11 and the
    // three saves of stage 12.
    AddLocalLogSteps(walk,
                     {{QStringLiteral("Add Device"), 1},
                      {QStringLiteral("Import Camera"), 1},
                      {QStringLiteral("Add User"), 1},
                      {QStringLiteral("Local Parameters Settings"), 3}},
                     context.logBackupFile, shot, {QStringLiteral("Backup successful.")});
    // File, Open Snapshot File: the Main View's snapshot.
    Context* shared = &context;
    walk.Add({"the log file viewer closed",
              [] { return VisibleActiveModal() == nullptr; },
              [shared] {
                  if (FileLeft(shared->walk, shared->snapshotFile, "snapshot"))
                  {
                      PostTitleMenu(CWindowTitle::MENU_OPEN_SNAPSHOT);
                  }
              },
              QString(),
              {},
              {QStringLiteral("Backup successful.")}});
    walk.Add({"the snapshot viewer",
              [] { return VisibleWindow<SnapShotDialog>() != nullptr; },
              [shared] {
                  const QString file = shared->snapshotFile;
                  // Must be in place before the popup opens: it answers the file request with the
                  // snapshot's path, so no file dialog waits for a user.
                  CPathComboBox::SetFileDialogFunction(
                      [file](const CPathComboBox::FileDialogRequest&) { return QStringList{file}; });
                  VisibleWindow<SnapShotDialog>()->FileCombo()->showPopup();
              },
              QString(),
              {},
              {}});
    walk.Add({"the snapshot shown",
              [shared] {
                  // The path in the combo box alone would not prove that the picture loaded, so
                  // the label must hold a pixmap too.
                  const SnapShotDialog* viewer = VisibleWindow<SnapShotDialog>();
                  return viewer != nullptr && viewer->FileCombo()->currentText() == shared->snapshotFile &&
                         !viewer->PictureLabel()->pixmap().isNull();
              },
              [shared] {
                  // Takes the canned answer away again, so that later file requests do not get the
                  // snapshot.
                  CPathComboBox::SetFileDialogFunction({});
                  VisibleWindow<SnapShotDialog>()->close();
                  if (FileLeft(shared->walk, shared->clipFile, "clip"))
                  {
                      PostTitleMenu(CWindowTitle::MENU_OPEN_VIDEO);
                  }
              },
              shot(QStringLiteral("snapshot")),
              {},
              {}});
    // File, Open Video File: the Main View's clip.
    walk.Add({"the video player",
              [] { return FilePlayer() != nullptr; },
              [shared] {
                  const QString file = shared->clipFile;
                  // The player has its own file hook, again set before the click that asks for a
                  // file and cleared once the clip plays.
                  CBasePlayWnd::SetFileDialogFunction(
                      [file](QWidget*, const QString&, const QString&, const QString&) { return file; });
                  QTest::mouseClick(FilePlayer()->findChild<QWidget*>(QStringLiteral("m_pBtnPath")), Qt::LeftButton);
              },
              QString(),
              {},
              {}});
    walk.Add({"the clip playing",
              [shared] {
                  CBasePlayWnd* player = FilePlayer();
                  // Comparing QFileInfo objects compares the files and not the spelling of their
                  // paths; the player's name is first converted from the local 8-bit encoding.
                  return player != nullptr && player->Player().IsPlaying() &&
                         QFileInfo(QString::fromLocal8Bit(player->GetPlayFileName().c_str())) ==
                             QFileInfo(shared->clipFile);
              },
              [] {
                  CBasePlayWnd::SetFileDialogFunction({});
                  FilePlayer()->close();
              },
              shot(QStringLiteral("clip")),
              {},
              {}});
    walk.Add({"the video player closed", [] { return FilePlayer() == nullptr; }, [] {}, QString(), {}, {}});
}

}  // namespace KestrelE2E::AllPages
