#pragma once
// Resets the lost password of a discovered device by the method its ability bits offer: a
// security code (the default password comes back), a key file exported from the device and
// answered (the default password comes back), or such a key file with a new password. Every
// result is a bottom-right notice; after a library call the dialog closes, a refused entry keeps it
// open. The save and open dialogs of export and import go through one replaceable function.
//
// Threads: GUI thread only; the library calls block it until the device answers.

#include <QFileDialog>
#include <QString>

#include <functional>

#include "BaseDialog.h"
#include "LddpRules.h"
#include "UiLddpDeviceInfo.h"
#include "ui_CLddpComebackDlg.h"

class CLddpComebackDlg : public CBaseDialog
{
    Q_OBJECT

public:
    // What the dialog asks of a file dialog: AnyFile to save (export), ExistingFile to open (import).
    struct FileRequest
    {
        QFileDialog::FileMode mode = QFileDialog::ExistingFile;
        QWidget* parent = nullptr;
        QString title;
        QString directory;
        QString filter;
    };
    // The chosen path; empty when cancelled.
    using FileDialogFunction = std::function<QString(const FileRequest& request)>;

    // The record is borrowed and never changed.
    CLddpComebackDlg(QWidget* parent, UiLDDP_DEVICE_INFO* record);
    ~CLddpComebackDlg() override;

    void ShowLevelInfo(int level);
    KestrelLddp::ResetMethod Method() const { return m_method; }
    QString ImportedPath() const { return m_strImportPath; }

    // An empty function puts the platform's dialogs back.
    static void SetFileDialogFunction(FileDialogFunction function);

public slots:
    void OnComebackinfo();
    void OnExportFile();
    void OnImportFile();
    void OnTextChanged(const QString& text);

private:
    // The notice, with the dialog's parent as owner.
    void Tell(const QString& text);
    // The text followed directly by the library's last error in brackets.
    void TellFailure(const QString& text);
    void ResetWithKeyFile(bool withPassword);

    UiLDDP_DEVICE_INFO* m_pRecord;
    bool m_bKeyFile;
    bool m_bNewPassword;
    KestrelLddp::ResetMethod m_method;
    QString m_strPassword;
    QString m_strImportPath;
    KestrelUiForMac::Ui_CLddpComebackDlg m_form;
};
