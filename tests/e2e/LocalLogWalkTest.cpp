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

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdio>

#include "BaseFrame.h"
#include "BaseProcess.h"
#include "InputInfoDlg.h"
#include "LoadLogFile.h"
#include "LocalLogWidget.h"
#include "PathComboBox.h"
#include "SystemCfgMgr.h"
#include "SystemOptionWidget.h"
#include "TableView.h"
#include "TestSupport.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDevice = QStringLiteral("DVR-Lobby");
const QString kSaved = QStringLiteral("Save successful.");
const QString kSettingsRow = QStringLiteral("Local Parameters Settings");
constexpr int kContentsColumn = 2;
constexpr int kOperationLog = 1;

CLocalLogWidget* LogPage()
{
    return dynamic_cast<CLocalLogWidget*>(Page(qKestrel::struFrameTypeData::FRAME_LOCAL_LOG));
}

LoadLogFile* Viewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* viewer = qobject_cast<LoadLogFile*>(widget);
        if (viewer != nullptr && viewer->isVisible())
        {
            return viewer;
        }
    }
    return nullptr;
}

// The texts of a column, top to bottom.
QStringList Column(const CTableView* table, int column)
{
    QStringList texts;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
    {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

// Operation-log rows of the options' save written so far.
int SettingsRows()
{
    int count = -1;
    Kestrel::CBaseProcess::Query("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ?",
                                 {static_cast<int32_t>(CSystemOptionWidget::kLocalSettingsLog)},
                                 [&](const Kestrel::CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

unsigned StoredExpiry()
{
    Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    return cfg != nullptr ? cfg->GetLogRetentionTime() : 0;
}

class CLocalLogWalk
{
public:
    CLocalLogWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    void AddOptionSteps();
    void AddLogSteps();

    CWalkClient& m_client;
    CWalk& m_walk;
    int m_expiryIndex = -1;
    unsigned m_expiry = 0;
    unsigned m_changedExpiry = 0;
    QString m_backup;
    QStringList m_found;
};

bool CLocalLogWalk::Build(QString* error)
{
    if (!AddFirstStartSteps(m_walk, m_client, kDevice, kUser, kPassword, error))
    {
        return false;
    }
    AddOptionSteps();
    AddLogSteps();
    m_walk.Add({"the quit question",
                [] { return QuitQuestionShown(); },
                [] { ConfirmQuit(); },
                QString(),
                {"CBaseDialog"},
                {}});
    return true;
}

void CLocalLogWalk::AddOptionSteps()
{
    // 2. System, System Option, on General; another log expiry saved.
    m_walk.Add({"the control panel after the guide",
                [] { return ControlPanelShown(); },
                [] { PostTitleMenu(CWindowTitle::MENU_SYSTEM_OPTION); },
                QString(),
                {},
                {"Import succeed!"}});
    m_walk.Add({"the options dialog on General",
                [] {
                    auto* dialog = ActiveModal<CSystemOptionWidget>();
                    return dialog != nullptr &&
                           dialog->Form().m_pStackedWidget->currentIndex() == CSystemOptionWidget::PAGE_GENERAL &&
                           dialog->Form().m_pCmbLogRemainTime->count() > 1;
                },
                [this] {
                    const auto& form = ActiveModal<CSystemOptionWidget>()->Form();
                    m_expiry = StoredExpiry();
                    m_expiryIndex = form.m_pCmbLogRemainTime->currentIndex();
                    form.m_pCmbLogRemainTime->setCurrentIndex(m_expiryIndex == 0 ? 1 : 0);
                    PostClick(form.m_pSaveBtn);
                },
                "2-options-general",
                {"CSystemOptionWidget"},
                {"Import succeed!"}});
    m_walk.Add({"the changed expiry saved with its operation-log row",
                [this] {
                    const auto* dialog = ActiveModal<CSystemOptionWidget>();
                    return dialog != nullptr && m_walk.NoticesSeen().contains(kSaved) && StoredExpiry() != m_expiry &&
                           SettingsRows() == 1;
                },
                [this] {
                    // 3. The expiry put back and saved again.
                    m_changedExpiry = StoredExpiry();
                    const auto& form = ActiveModal<CSystemOptionWidget>()->Form();
                    form.m_pCmbLogRemainTime->setCurrentIndex(m_expiryIndex);
                    PostClick(form.m_pSaveBtn);
                },
                "3-expiry-saved",
                {"CSystemOptionWidget"},
                {"Import succeed!", kSaved}});
    m_walk.Add({"the expiry back as it was",
                [this] {
                    return ActiveModal<CSystemOptionWidget>() != nullptr && StoredExpiry() == m_expiry &&
                           SettingsRows() == 2;
                },
                [] { QMetaObject::invokeMethod(ActiveModal<CSystemOptionWidget>(), "OnClose", Qt::QueuedConnection); },
                "4-expiry-restored",
                {"CSystemOptionWidget"},
                {"Import succeed!", kSaved}});
}

void CLocalLogWalk::AddLogSteps()
{
    // 4. The control panel's "Local Log Search": today's operation log.
    m_walk.Add({"the options dialog closed",
                [] { return VisibleActiveModal() == nullptr && ControlPanelShown(); },
                [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_LOCAL_LOG); },
                QString(),
                {},
                {"Import succeed!", kSaved}});
    m_walk.Add({"the local log page",
                [] { return LogPage() != nullptr && LogPage()->isVisible(); },
                [] {
                    const auto& form = LogPage()->Form();
                    form.pLogTypeCbox->setCurrentIndex(kOperationLog);
                    PostClick(form.pSearchBtn);
                },
                "5-local-log-page",
                {},
                {"Import succeed!", kSaved}});
    m_walk.Add({"the walk's own rows found",
                [] {
                    return VisibleActiveModal() == nullptr && LogPage()->SearchThread().isFinished() &&
                           Column(LogPage()->Form().pLocalLogTreeView, kContentsColumn).count(kSettingsRow) == 2;
                },
                [this] {
                    m_found = Column(LogPage()->Form().pLocalLogTreeView, kContentsColumn);
                    PostClick(LogPage()->Form().pBackupBtn);
                },
                "6-rows-found",
                {"CProgress"},
                {"Import succeed!", kSaved}});
    // 5. Backup to an XML file of the program folder.
    m_walk.Add({"the backup dialog",
                [] { return ActiveModal<CLogBackup>() != nullptr; },
                [this] {
                    m_backup = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/backup/walk.xml");
                    QDir().mkpath(QFileInfo(m_backup).path());
                    CPathComboBox::SetFileDialogFunction(
                        [this](const CPathComboBox::FileDialogRequest&) { return QStringList{m_backup}; });
                    CLogBackup* dialog = ActiveModal<CLogBackup>();
                    dialog->PathBox()->showPopup();
                    PostClick(dialog->GetConfirmBtn());
                },
                "7-backup-dialog",
                {"CLogBackup"},
                {"Import succeed!", kSaved}});
    m_walk.Add({"the backup written",
                [this] {
                    return VisibleActiveModal() == nullptr && m_walk.NoticesSeen().contains("Backup successful.") &&
                           QFileInfo(m_backup).size() > 0;
                },
                [] { PostTitleMenu(CWindowTitle::MENU_OPEN_LOG); },
                "8-backup-written",
                {"CLogBackup", "ChaseDialog"},
                {"Import succeed!", kSaved, "Backup successful."}});
    // 6. File, Open Log File: the backup.
    m_walk.Add({"the log file viewer",
                [] { return Viewer() != nullptr; },
                [this] { Viewer()->Form().pCBox->showPopup(); },
                QString(),
                {},
                {"Import succeed!", kSaved, "Backup successful."}});
    m_walk.Add({"the viewer showing the same rows",
                [this] { return Viewer() != nullptr && Column(Viewer()->Form().pViewLog, kContentsColumn) == m_found; },
                [] {
                    CPathComboBox::SetFileDialogFunction({});
                    Viewer()->close();
                    QuitThroughTitleBar();
                },
                "9-viewer",
                {},
                {"Import succeed!", kSaved, "Backup successful."}});
}
}  // namespace

TEST(LocalLogWalk, NewUserSavesAnOptionAndFindsBacksUpAndReopensItsLogs)
{
    CWalkClient client(QStringLiteral("local-log"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CLocalLogWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Local log walk");
}
