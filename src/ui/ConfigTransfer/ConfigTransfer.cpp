/*
 * Runs the import and export of the client's database from the GUI thread. Both operations take
 * the same path: check the right, ask for a file through AskFile, run a database worker through
 * RunWorker behind a modal box, show the outcome and write one log row. An import also hands
 * CheckStaged to its worker, which joins the table and row checks of KestrelConfigTransfer into
 * one refusal text. The only state kept between calls is the replaceable dialog function. Leaving
 * early for a missing right, a cancelled dialog or a refused file writes no log row.
 */
#include "ConfigTransfer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QVector>

#include <memory>

#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DBProcessThread.h"
#include "ImportedRowRules.h"
#include "OperationLogRow.h"
#include "PageShell.h"
#include "PrivilegeCheck.h"
#include "RevUziProcess.h"
#include "Singleton.h"
#include "WarningDlg.h"

namespace {
// One right covers both directions; import and export differ only in the type of the log row they
// write.
const int kTransferRight = 404;
const int kExportLogType = 1102;
const int kImportLogType = 1103;
const char* const kBusyPicture = ":/images/Loading.gif";
const char* const kArchiveSuffix = ".zip";

// The function-local static is built on first use, so it exists whichever of SetFileDialogFunction
// and AskFile comes first. It starts empty, which AskFile takes as the platform's dialog.
CConfigTransfer::FileDialogFunction& DialogFunction()
{
    static CConfigTransfer::FileDialogFunction function;
    return function;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

bool MayTransfer()
{
    return g_VerifyPrivilege_NoInfo(static_cast<Kestrel::tagPermissionData::PermissionType>(kTransferRight));
}

void TellRefusal(const QString& text)
{
    // Without a page store the notice is shown with no parent.
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    Facade()->ShowInformationAtScreenRightBottom(text, store != nullptr ? store->GetMainWindow() : nullptr);
}

// An imported database goes live only when every value fits its column and its rows hold what
// the client accepts.
QString CheckStaged(const std::string& staged)
{
    // The table lines come before the row lines, and ImportRefusal lists only the first of them,
    // so many bad tables can push row lines into its closing count. An empty result means that
    // neither check refused anything.
    return KestrelConfigTransfer::ImportRefusal(
        KestrelConfigTransfer::RefusedTables(staged, RevUziProcess::TemplatePath()) +
        KestrelConfigTransfer::RefusedRows(staged));
}

bool IsArchiveName(const QString& path)
{
    // The comparison is exact: "a.zip" is an archive, while "a.ZIP" is imported as a single
    // database file and is exported as "a.ZIP.zip".
    return path.endsWith(QLatin1String(kArchiveSuffix), Qt::CaseSensitive);
}
}  // namespace

void CConfigTransfer::SetFileDialogFunction(FileDialogFunction function)
{
    DialogFunction() = std::move(function);
}

QString CConfigTransfer::RunPlatformFileDialog(const FileRequest& request)
{
    QFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.save)
    {
        // A desktop's own dialog may confirm the typed name before Qt adds the suffix.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    if (dialog.exec() != QDialog::Accepted)
    {
        return QString();
    }
    // value(0) gives an empty string for an empty list, which callers treat like a cancelled
    // dialog.
    return dialog.selectedFiles().value(0);
}

QString CConfigTransfer::AskFile(const FileRequest& request)
{
    const FileDialogFunction& function = DialogFunction();
    return function ? function(request) : RunPlatformFileDialog(request);
}

bool CConfigTransfer::RunWorker(CBaseProcessThread& worker, const QString& busyText, QString& error)
{
    auto busy = std::make_unique<ChaseDialog>(nullptr, QString::fromLatin1(kBusyPicture), busyText, false);
    busy->setWindowFlags(Qt::SplashScreen);
    // Connected before the start, so that a worker which ends at once still closes the box;
    // otherwise exec below could wait for a signal already gone.
    QObject::connect(&worker, &CBaseProcessThread::SignalStopThread, busy.get(), &ChaseDialog::OnImmediatelyStopChase);
    worker.start();
    busy->exec();
    // The end signal came after the worker's last write; wait for the thread itself all the same.
    worker.wait();
    // Read only after the wait, when the worker can no longer write them. The caller's error text
    // is overwritten on success too.
    error = worker.m_strErrorMsg;
    return worker.m_bSuccess;
}

void CConfigTransfer::WriteLogRow(int type, const QString& text)
{
    BusinessLog::AddRow(BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text));
}

// The chosen name alone decides between the archive and the single file; both get the same staged
// check and the same notice and log row.
void CConfigTransfer::ImportConfigFile(QWidget* titleBar)
{
    if (!MayTransfer())
    {
        TellRefusal(tr("No import Configuration File privilege."));
        return;
    }
    FileRequest request;
    request.parent = titleBar;
    request.caption = tr("Please Select A Database File");
    request.directory = QStringLiteral(".");
    request.filter = tr("Database Files") + QStringLiteral("(*.zip *.db)");
    const QString path = AskFile(request);
    if (path.isEmpty())
    {
        return;
    }

    bool success = false;
    QString error;
    if (IsArchiveName(path))
    {
        // The worker lives only in this block, so its thread has ended before the notice is shown;
        // RunWorker has copied the error text out by then.
        CDBImportThread worker(path);
        // Set before RunWorker starts the thread, which may use it from then on.
        worker.m_checkStaged = CheckStaged;
        success = RunWorker(worker, tr("Being Imported Into The Database"), error);
    }
    else
    {
        // Tested before a worker exists, so a refused file leaves nothing to undo.
        if (CDBImportThread::IsLiveDatabase(path))
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(
                tr("Filed to Import the database, not allowed to import this file. ") + path, titleBar);
            return;
        }
        // The one-element list selects the constructor for database files; a plain string would
        // select the one for an archive.
        CDBImportThread worker(QVector<QString>{path});
        worker.m_checkStaged = CheckStaged;
        success = RunWorker(worker, tr("Being imported into the database."), error);
    }

    if (success)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Import databases successful. Please restart the software."),
                                                     titleBar);
    }
    else
    {
        Facade()->ShowInformationAtScreenRightBottom(error, nullptr);
    }
    // Written after success and failure alike; the row's text does not tell which it was.
    WriteLogRow(kImportLogType, tr("Import Client Config File"));
}

void CConfigTransfer::ExportConfigFile(QWidget* titleBar)
{
    if (!MayTransfer())
    {
        TellRefusal(tr("No Export Configuration File privilege."));
        return;
    }
    FileRequest request;
    request.save = true;
    request.parent = titleBar;
    request.caption = tr("Export Database File");
    request.directory = QStringLiteral(".");
    request.filter = tr("Config Files") + QStringLiteral("(*.zip)");
    // With this a typed "backup" leaves the dialog as "backup.zip" and skips the block below, so
    // the user is asked about replacing it once.
    request.defaultSuffix = QStringLiteral("zip");
    QString path = AskFile(request);
    if (path.isEmpty())
    {
        return;
    }
    if (!IsArchiveName(path))
    {
        // A name with another extension ("config.ZIP") still gets the suffix here, after the
        // dialog: ask before that name is replaced.
        path += QLatin1String(kArchiveSuffix);
        // exists follows a link and is false when its target is missing, so the link itself is
        // tested as well. Any answer but 1 abandons the export before a worker is made.
        if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) &&
            CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("%1 already exists.\nDo you want to replace it?").arg(path), titleBar) != 1)
        {
            return;
        }
    }

    CDBExportThread worker(path);
    QString error;
    const bool success = RunWorker(worker, tr("Being Exported Database"), error);
    if (success)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Export databases successful."), titleBar);
    }
    else
    {
        Facade()->ShowInformationAtScreenRightBottom(error, nullptr);
    }
    // As with the import, a failed export is logged too.
    WriteLogRow(kExportLogType, tr("Export Client Config File"));
}
