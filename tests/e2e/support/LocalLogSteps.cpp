/*
 * Queues the steps of two walks on a CWalk: one changes a saved log expiry in the options dialog
 * and puts it back, the other searches the operation log, backs it up and reopens the backup. Each
 * step pairs a condition with an action that relies on it, so an action may use a page or dialog
 * without testing for null where the condition has just found it. Values that one step measures
 * and a later one needs live in shared objects captured by the lambdas, because the functions here
 * return before the steps run. The order is fixed: counts and texts are taken before the action
 * whose effect they are compared with.
 */
#include "LocalLogSteps.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

#include "BaseProcess.h"
#include "InputInfoDlg.h"
#include "LoadLogFile.h"
#include "LocalLogWidget.h"
#include "PathComboBox.h"
#include "SystemCfgMgr.h"
#include "SystemOptionWidget.h"
#include "TableView.h"
#include "WalkDriver.h"
#include "WindowTitle.h"

namespace KestrelE2E {
namespace {
const QString kSaved = QStringLiteral("Save successful.");
const QString kBackedUp = QStringLiteral("Backup successful.");
// Used for both the search page's table and the file viewer's, so the two must keep their contents
// in the same column for the final comparison to hold.
constexpr int kContentsColumn = 2;
// An index into the page's log type box, not a LogType value of the database table.
constexpr int kOperationLog = 1;

CLocalLogWidget* LogPage()
{
    return dynamic_cast<CLocalLogWidget*>(Page(qKestrel::struFrameTypeData::FRAME_LOCAL_LOG));
}

// Hidden viewers are passed over, so one that is closed but not yet deleted does not count as
// open.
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
    // A table without a model gives an empty list.
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
    {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

// Read from the configuration manager and not from the dialog, so it changes only when a save has
// really reached the configuration. It is 0 when there is no configuration.
unsigned StoredExpiry()
{
    Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    return cfg != nullptr ? cfg->GetLogRetentionTime() : 0;
}

CSystemOptionWidget* Options()
{
    return ActiveModal<CSystemOptionWidget>();
}
}  // namespace

int SettingsRows()
{
    // Stays -1 if the query hands over no row; an empty table still yields one row, holding 0.
    int count = -1;
    Kestrel::CBaseProcess::Query("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ?",
                                 {static_cast<int32_t>(CSystemOptionWidget::kLocalSettingsLog)},
                                 [&](const Kestrel::CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

// The original expiry index, its stored value and the row count are taken before the first save;
// both later checks are made against them.
void AddLogExpirySaveSteps(CWalk& walk, const ShotName& shot, const QStringList& notices)
{
    struct State
    {
        int expiryIndex = -1;
        unsigned expiry = 0;
        int rows = 0;
    };
    auto state = std::make_shared<State>();
    // Captured as a plain pointer, so the walk must outlive the steps it holds.
    CWalk* seen = &walk;
    walk.Add({"no modal window before System Option",
              [] { return VisibleActiveModal() == nullptr; },
              [state] {
                  // Counted before the dialog opens, so both saves are measured from the same
                  // start: with 5 rows here, the first save must give 6 and the second 7.
                  state->rows = SettingsRows();
                  PostTitleMenu(CWindowTitle::MENU_SYSTEM_OPTION);
              },
              QString(),
              {},
              notices});
    walk.Add({"the options dialog on General",
              [] {
                  // The box needs at least two entries, or there would be no other expiry to
                  // switch to.
                  return Options() != nullptr &&
                         Options()->Form().m_pStackedWidget->currentIndex() == CSystemOptionWidget::PAGE_GENERAL &&
                         Options()->Form().m_pCmbLogRemainTime->count() > 1;
              },
              [state] {
                  const auto& form = Options()->Form();
                  state->expiry = StoredExpiry();
                  state->expiryIndex = form.m_pCmbLogRemainTime->currentIndex();
                  // Any index other than the current one will do: 0 becomes 1, and 3 becomes 0.
                  form.m_pCmbLogRemainTime->setCurrentIndex(state->expiryIndex == 0 ? 1 : 0);
                  PostClick(form.m_pSaveBtn);
              },
              shot(QStringLiteral("options-general")),
              {"CSystemOptionWidget"},
              notices});
    walk.Add({"the changed expiry saved with its operation-log row",
              [state, seen] {
                  // The notice alone would not prove the save: the stored value must differ and
                  // exactly one row must have been added.
                  return Options() != nullptr && seen->NoticesSeen().contains(kSaved) &&
                         StoredExpiry() != state->expiry && SettingsRows() == state->rows + 1;
              },
              [state] {
                  const auto& form = Options()->Form();
                  form.m_pCmbLogRemainTime->setCurrentIndex(state->expiryIndex);
                  PostClick(form.m_pSaveBtn);
              },
              shot(QStringLiteral("expiry-saved")),
              {"CSystemOptionWidget"},
              notices + QStringList{kSaved}});
    walk.Add({"the expiry back as it was",
              [state] {
                  // The notice was already seen after the first save, so the second is recognised
                  // by the restored value and the second added row.
                  return Options() != nullptr && StoredExpiry() == state->expiry && SettingsRows() == state->rows + 2;
              },
              [] {},
              shot(QStringLiteral("expiry-restored")),
              {"CSystemOptionWidget"},
              notices + QStringList{kSaved}});
}

void AddLocalLogSteps(CWalk& walk, const std::map<QString, int>& expected, const QString& backupFile,
                      const ShotName& shot, const QStringList& notices)
{
    // Filled when the rows are found and compared again once the viewer has loaded the backup.
    auto found = std::make_shared<QStringList>();
    CWalk* seen = &walk;
    walk.Add({"no modal window before the control panel",
              [] { return VisibleActiveModal() == nullptr; },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              QString(),
              {},
              notices});
    walk.Add({"the control panel",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_LOCAL_LOG); },
              QString(),
              {},
              notices});
    walk.Add({"the local log page",
              [] { return LogPage() != nullptr && LogPage()->isVisible(); },
              [] {
                  const auto& form = LogPage()->Form();
                  form.pLogTypeCbox->setCurrentIndex(kOperationLog);
                  PostClick(form.pSearchBtn);
              },
              shot(QStringLiteral("local-log-page")),
              {},
              notices});
    walk.Add({"the walk's own rows found",
              [expected] {
                  // A table still being filled must not be judged, so the texts are read only
                  // after the search thread has finished and no modal window is left.
                  if (VisibleActiveModal() != nullptr || !LogPage()->SearchThread().isFinished())
                  {
                      return false;
                  }
                  const QStringList contents = Column(LogPage()->Form().pLocalLogTreeView, kContentsColumn);
                  for (const auto& [text, count] : expected)
                  {
                      // More rows than expected are fine, since earlier runs may have logged the
                      // same text: an expected count of 2 passes with 3 rows and waits with 1.
                      if (contents.count(text) < count)
                      {
                          return false;
                      }
                  }
                  return true;
              },
              [found] {
                  *found = Column(LogPage()->Form().pLocalLogTreeView, kContentsColumn);
                  // The texts are copied before this click, so they are the rows the backup is
                  // made from.
                  PostClick(LogPage()->Form().pBackupBtn);
              },
              shot(QStringLiteral("rows-found")),
              {"CProgress"},
              notices});
    walk.Add({"the backup dialog",
              [] { return ActiveModal<CLogBackup>() != nullptr; },
              [backupFile] {
                  QDir().mkpath(QFileInfo(backupFile).path());
                  // Answers the path box's file dialog with the given file. It is a static
                  // setting, so it also serves the viewer's path box until the last step clears
                  // it.
                  CPathComboBox::SetFileDialogFunction(
                      [backupFile](const CPathComboBox::FileDialogRequest&) { return QStringList{backupFile}; });
                  CLogBackup* dialog = ActiveModal<CLogBackup>();
                  // Opening the popup has the path picked through that function, which must happen
                  // before the confirm button is clicked.
                  dialog->PathBox()->showPopup();
                  PostClick(dialog->GetConfirmBtn());
              },
              shot(QStringLiteral("backup-dialog")),
              {"CLogBackup"},
              notices});
    walk.Add({"the backup written",
              [seen, backupFile] {
                  // A missing file has size 0 too, so this covers both a file not created and one
                  // still empty.
                  return VisibleActiveModal() == nullptr && seen->NoticesSeen().contains(kBackedUp) &&
                         QFileInfo(backupFile).size() > 0;
              },
              [] { PostTitleMenu(CWindowTitle::MENU_OPEN_LOG); },
              shot(QStringLiteral("backup-written")),
              {"CLogBackup", "ChaseDialog"},
              notices + QStringList{kBackedUp}});
    walk.Add({"the log file viewer",
              [] { return Viewer() != nullptr; },
              [] { Viewer()->Form().pCBox->showPopup(); },
              QString(),
              {},
              notices + QStringList{kBackedUp}});
    // The whole lists are compared, so order and repeated texts must match as well.
    walk.Add({"the viewer showing the same rows",
              [found] { return Viewer() != nullptr && Column(Viewer()->Form().pViewLog, kContentsColumn) == *found; },
              [] {
                  // An empty function takes the substitute away, so path boxes used after this
                  // walk do not get the backup file.
                  CPathComboBox::SetFileDialogFunction({});
                  Viewer()->close();
              },
              shot(QStringLiteral("viewer")),
              {},
              notices + QStringList{kBackedUp}});
}
}  // namespace KestrelE2E
