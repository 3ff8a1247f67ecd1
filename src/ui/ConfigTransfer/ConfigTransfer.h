#pragma once
// The System menu's import and export of the client configuration (the local database): the
// permission check (404), the file dialog, the database worker thread behind a modal busy box, the
// result notice and one operation-log row. An import is staged by the worker and takes effect at
// the next start; the running client keeps its state.
//
// The file dialogs go through one replaceable function, so tests answer them without a native
// dialog. The save dialog carries "zip" as its default suffix, so the name it asks to overwrite is
// the name that is written.
//
// Threads: GUI thread only. The worker runs on its own thread; its success flag and error text are
// read after its end signal has closed the busy box, and its object is destroyed (waiting for the
// thread) before the operation returns.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>

class CBaseProcessThread;

class CConfigTransfer
{
    Q_DECLARE_TR_FUNCTIONS(CConfigTransfer)

public:
    // What an operation asks of a file dialog.
    struct FileRequest
    {
        bool save = false;
        QWidget* parent = nullptr;
        QString caption;
        QString directory;
        QString filter;
        // Added to a typed name without an extension before the dialog accepts it.
        QString defaultSuffix;
    };
    // The chosen path; empty when the dialog was cancelled.
    using FileDialogFunction = std::function<QString(const FileRequest& request)>;

    // "Import Client Config File": a ".zip" archive (lower-case extension) or one database file.
    // The program folder's own RevUzi.db and ResourceSys.db are refused. titleBar parents the file
    // dialog and the notices; the refusal for want of permission goes to the page store's main
    // window.
    static void ImportConfigFile(QWidget* titleBar);
    // "Export Client Config File": the main database into a ".zip" archive.
    static void ExportConfigFile(QWidget* titleBar);

    // An empty function puts the platform's dialogs back.
    static void SetFileDialogFunction(FileDialogFunction function);
    // The platform's dialog for the request (Qt's own dialog when saving, whose overwrite question
    // comes after the default suffix is added).
    static QString RunPlatformFileDialog(const FileRequest& request);

private:
    static QString AskFile(const FileRequest& request);
    // Runs the worker while a modal busy box with the text shows; false with the worker's error
    // text when it failed.
    static bool RunWorker(CBaseProcessThread& worker, const QString& busyText, QString& error);
    static void WriteLogRow(int type, const QString& text);
};
