// A new user changes a client option and finds, backs up and reopens the client's own logs, end
// to end: the client's own start-up in a fresh program folder against kestrel-devsim as a process
// of its own. In one run:
//   1. the super user registered, the DVR added by IP with "Import to Group" in the guide;
//   2. System, System Option: the dialog on General; the log expiry changed and saved ("Save
//      successful."), which leaves an operation-log row;
//   3. the expiry put back and saved again, the dialog closed;
//   4. the control panel's "Local Log Search": the operation log of today lists both saves;
//   5. Backup to an XML file in the program folder ("Backup successful.");
//   6. File, Open Log File, that file: the viewer shows the same rows;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/local-log/.

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QString>

#include <memory>

#include "LocalLogSteps.h"
#include "SystemOptionWidget.h"
#include "TestSupport.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDevice = QStringLiteral("DVR-Lobby");
const QStringList kNotices = {QStringLiteral("Import succeed!"), QStringLiteral("Save successful.")};

bool Build(CWalkClient& client, CWalk& walk, QString* error)
{
    if (!AddFirstStartSteps(walk, client, kDevice, kUser, kPassword, error))
    {
        return false;
    }
    auto number = std::make_shared<int>(1);
    const ShotName shot = [number](const QString& what) { return QStringLiteral("%1-%2").arg(++*number).arg(what); };
    // 2, 3. The expiry changed and put back.
    AddLogExpirySaveSteps(walk, shot, {QStringLiteral("Import succeed!")});
    walk.Add({"the options dialog open",
              [] { return ActiveModal<CSystemOptionWidget>() != nullptr; },
              [] { QMetaObject::invokeMethod(ActiveModal<CSystemOptionWidget>(), "OnClose", Qt::QueuedConnection); },
              QString(),
              {"CSystemOptionWidget"},
              kNotices});
    // 4 to 6. Both saves found, backed up and reopened.
    AddLocalLogSteps(walk, {{QStringLiteral("Local Parameters Settings"), 2}},
                     QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/backup/walk.xml"), shot,
                     kNotices);
    // 7. The client closed.
    walk.Add({"the viewer closed",
              [] { return VisibleActiveModal() == nullptr; },
              [] { QuitThroughTitleBar(); },
              QString(),
              {},
              kNotices + QStringList{QStringLiteral("Backup successful.")}});
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
    return true;
}
}  // namespace

TEST(LocalLogWalk, NewUserSavesAnOptionAndFindsBacksUpAndReopensItsLogs)
{
    CWalkClient client(QStringLiteral("local-log"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(Build(client, walk, &failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Local log walk");
}
