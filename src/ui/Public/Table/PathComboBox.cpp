/*
 * Turns opening a combo box into choosing a path. A press on the arrow reaches showPopup(), which
 * builds a request from the stored mode, title, filter and folder and passes it to RunDialog(),
 * where either the installed function or the platform's dialog answers. The answer replaces the
 * items, and the handler connected in the constructor gives each new row its tool tip. The
 * resulting current text is where the next dialog starts. An empty answer means cancelled and
 * leaves the items as they were. The dialog function is one static object shared by all boxes.
 */
#include "PathComboBox.h"

#include "TextFit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
QStringList RunPlatformDialog(const CPathComboBox::FileDialogRequest& request)
{
    switch (request.mode)
    {
        case QFileDialog::AnyFile:
        {
            const QString name = QFileDialog::getSaveFileName(request.parent, request.title, request.directory,
                                                              request.filter, nullptr, request.options);
            // The single-path dialogs report a cancel as an empty string. It becomes an empty list
            // here, so callers can test all modes the same way.
            return name.isEmpty() ? QStringList() : QStringList{name};
        }
        case QFileDialog::ExistingFile:
        {
            const QString name = QFileDialog::getOpenFileName(request.parent, request.title, request.directory,
                                                              request.filter, nullptr, request.options);
            return name.isEmpty() ? QStringList() : QStringList{name};
        }
        case QFileDialog::Directory:
        {
            const QString folder =
                QFileDialog::getExistingDirectory(request.parent, request.title, request.directory, request.options);
            return folder.isEmpty() ? QStringList() : QStringList{folder};
        }
        case QFileDialog::ExistingFiles:
            return QFileDialog::getOpenFileNames(request.parent, request.title, request.directory, request.filter,
                                                 nullptr, request.options);
        default:
            return QStringList();
    }
}

CPathComboBox::FileDialogFunction& DialogFunction()
{
    // Created on first use and returned by reference, so SetFileDialogFunction() replaces the very
    // object that RunDialog() reads.
    static CPathComboBox::FileDialogFunction function;
    return function;
}

QStringList RunDialog(const CPathComboBox::FileDialogRequest& request)
{
    const CPathComboBox::FileDialogFunction& function = DialogFunction();
    return function ? function(request) : RunPlatformDialog(request);
}
}  // namespace

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent)
{
    // A path is data: it is cut to the box with its whole text in the tool tip, and a long one
    // neither widens the box nor its window.
    qKestrel::MarkDataText(this);
    // With this policy the width hint comes from the minimum length of 8 characters set next, not
    // from the longest item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    // Each row of the list holds its whole path in its tool tip too.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        // setItemData() and itemText() count rows under the box's root, so row numbers below
        // another parent would hit the wrong items.
        if (parent.isValid())
        {
            return;
        }
        for (int row = first; row <= last; ++row)
        {
            setItemData(row, itemText(row), Qt::ToolTipRole);
        }
    });
}

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
    // The mode itself shows nothing; this only brings the tool tip back in line with the text.
    setToolTip(currentText());
}

QStringList CPathComboBox::RunFileDialog(const FileDialogRequest& request)
{
    return RunDialog(request);
}

void CPathComboBox::SetFileDialogFunction(FileDialogFunction function)
{
    DialogFunction() = std::move(function);
}

// For "Text (*.txt *.log)" the asterisk is at 6, so the result starts at 7 and ends before the
// space at 11: ".txt". For "Text (*.txt)" no space follows, and the closing bracket ends it with
// the same result. An empty filter gives an empty extension.
QString CPathComboBox::DefaultExtension(const QString& filter)
{
    const int star = int(filter.indexOf(QLatin1Char('*')));
    const int from = star + 1;
    int end = int(filter.indexOf(QLatin1Char(' '), from));
    if (end < 0)
    {
        end = int(filter.indexOf(QLatin1Char(')'), from));
    }
    if (end < 0)
    {
        end = int(filter.size());
    }
    return filter.mid(from, end - from);
}

void CPathComboBox::SetOnlyPath(const QString& path, bool toolTip)
{
    // The list must be empty before the insert: a combo box makes the first item added to an empty
    // list current, so currentText() returns this path afterwards.
    clear();
    addItem(path);
    if (toolTip)
    {
        setToolTip(path);
    }
}

// The base method is not called, so the list itself does not open. The call lasts until the dialog
// function returns.
void CPathComboBox::showPopup()
{
    FileDialogRequest request;
    request.mode = m_fileMode;
    request.parent = this;
    request.directory = currentText().isEmpty() ? m_strDirectory : currentText();
    request.filter = m_strFilter;
    switch (m_fileMode)
    {
        case QFileDialog::AnyFile:
        {
            request.title = m_strTitle;
            const QStringList chosen = RunDialog(request);
            if (chosen.isEmpty() || chosen.first().isEmpty())
            {
                return;
            }
            QString name = chosen.first();
            const QString extension = DefaultExtension(m_strFilter);
            // With the filter "Text (*.txt)" the name "report" becomes "report.txt", while
            // "report.txt" stays as it is. Without an extension the name is taken unchanged.
            if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseSensitive))
            {
                name += extension;
            }
            SetOnlyPath(name, true);
            return;
        }
        case QFileDialog::ExistingFile:
        {
            request.title = m_strTitle;
            const QStringList chosen = RunDialog(request);
            if (!chosen.isEmpty() && !chosen.first().isEmpty())
            {
                SetOnlyPath(chosen.first(), true);
            }
            return;
        }
        case QFileDialog::Directory:
        {
            if (m_strTitle.isEmpty())
            {
                // The default title is stored, not just used once, so GetPathTitle() returns it
                // from then on.
                m_strTitle = tr("Select Directory");
            }
            request.title = m_strTitle;
            request.filter.clear();
            request.options = QFileDialog::ShowDirsOnly;
            const QStringList chosen = RunDialog(request);
            if (chosen.isEmpty() || chosen.first().isEmpty())
            {
                return;
            }
            QString folder = chosen.first();
            // A chosen folder ends in exactly one added slash: "/data/in" becomes "/data/in/",
            // while the root "/" already has it and stays.
            if (!folder.endsWith(QLatin1Char('/')))
            {
                folder += QLatin1Char('/');
            }
            SetOnlyPath(folder, true);
            return;
        }
        case QFileDialog::ExistingFiles:
        {
            request.title = m_strTitle;
            const QStringList chosen = RunDialog(request);
            if (!chosen.isEmpty())
            {
                // Here all chosen paths become items and the first one is current. The list is
                // cleared only after a choice, so a cancel keeps the old paths.
                clear();
                addItems(chosen);
            }
            return;
        }
        default:
            return;
    }
}

void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // With a width of 100 the arrow end covers x from 77 to 99. Presses further left stop here, so
    // clicking the text opens no dialog.
    if (pos.x() >= width() - kArrowWidth && pos.x() <= width() - 1 && pos.y() >= 0 && pos.y() < height())
    {
        QComboBox::mousePressEvent(event);
    }
}

void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    if (lineEdit() != nullptr && event->key() == Qt::Key_Space)
    {
        return;
    }
    QComboBox::keyPressEvent(event);
}

CScheduleComBoBox::CScheduleComBoBox(QWidget* parent) : QComboBox(parent) {}

void CScheduleComBoBox::showPopup()
{
    // The base method is left out on purpose of this box: calling it would open the list as well.
    emit ShowDialog();
}
