#pragma once
// The snapshot viewer: one picture file scaled into the window (never enlarged), a file box above
// it that opens a file chooser, and picture files dropped onto the window. Every picture shown
// writes an operation-log row "Preview Snapshot File" (900). Deletes itself when closed.
//
// Threads: GUI thread only.

#include <QImage>
#include <QString>

#include "BaseDialog.h"
#include "PictureFile.h"
#include "ui_SnapShotDialogClass.h"

class QLabel;
class CPathComboBox;

class SnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kLogType = 900;

    explicit SnapShotDialog(QWidget* parent);
    ~SnapShotDialog() override;

    // The path becomes the file box's only entry and is shown. A folder is listed and shows
    // nothing; a file that is refused (empty, no picture, cut, too large) clears the picture and
    // shows the reason in its place.
    void SetSnapFile(const QString& path);

    CPathComboBox* FileCombo() const { return m_form.m_pComboBoxFile; }
    static QString RefusalText(qKestrel::PictureRefusal refusal);
    QLabel* PictureLabel() const { return m_form.pImageLabel; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnComboBoxChanged(const QString& path);

private:
    void ShowImage(const QImage& image);

    KestrelUiForMac::Ui_SnapShotDialogClass m_form;
    // A picture given while the window was hidden: its area has no size yet, so it is scaled when
    // the window shows.
    QImage m_hiddenImage;
};

// Opens a new viewer of the file, not modal, with the parent.
SnapShotDialog* OpenSnapshotViewer(QWidget* parent, const QString& filePath);
// The main window's viewer: one for the whole program, started on the configured capture folder
// (no picture shown); shown again and raised while it is open.
SnapShotDialog* OpenProgramSnapshotViewer(QWidget* parent);
