#pragma once
// CPathComboBox: shows a file or folder path; opening it runs a file dialog (save a file, open
// one, choose a folder, open several) and the chosen path becomes its only item and tool tip. It
// shows data: a long path is cut to the box, never widening it.
// The dialogs go through one replaceable function, so tests answer them.
// CScheduleComBoBox: instead of its list it emits ShowDialog(), on which the owner opens the
// schedule dialog.
//
// Threads: GUI thread only; the dialog function is read and set on the GUI thread.

#include <QComboBox>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class CPathComboBox : public QComboBox
{
    Q_OBJECT

public:
    // Width of the arrow end that opens the dialog.
    static constexpr int kArrowWidth = 23;

    // What the combo box asks of a file dialog.
    struct FileDialogRequest
    {
        QFileDialog::FileMode mode = QFileDialog::ExistingFile;
        QWidget* parent = nullptr;
        QString title;
        QString directory;
        QString filter;
        QFileDialog::Options options;
    };
    // The chosen paths; empty when the dialog was cancelled.
    using FileDialogFunction = std::function<QStringList(const FileDialogRequest& request)>;

    explicit CPathComboBox(QWidget* parent = nullptr);

    // Also sets the tool tip to the current text.
    void SetFileMode(QFileDialog::FileMode mode);
    void SetPathTitle(const QString& title) { m_strTitle = title; }
    QString GetPathTitle() const { return m_strTitle; }
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    void SetDirectory(const QString& directory) { m_strDirectory = directory; }

    // Runs the dialog of the file mode, starting at the current text (else the stored folder).
    void showPopup() override;

    // An empty function puts the platform's dialogs back.
    static void SetFileDialogFunction(FileDialogFunction function);
    // Runs a dialog through the function (others' save and folder choices share it).
    static QStringList RunFileDialog(const FileDialogRequest& request);
    // The default extension of a filter: from its first asterisk to the end of that pattern.
    static QString DefaultExtension(const QString& filter);

protected:
    // Only a press on the arrow end goes on (and so opens the dialog).
    void mousePressEvent(QMouseEvent* event) override;
    // An editable box drops the space key.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOnlyPath(const QString& path, bool toolTip);

    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
};

class CScheduleComBoBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CScheduleComBoBox(QWidget* parent = nullptr);

    // Shows no list; emits ShowDialog() once.
    void showPopup() override;

signals:
    void ShowDialog();
};
