/*
 * Shows one picture file in a tool window, scaled down to fit. A path arrives through SetSnapFile
 * or the file box, and both end in OnComboBoxChanged, which reads the file and then shows the
 * picture, shows a refusal text, or parks the picture in m_hiddenImage until showEvent can scale
 * it. OpenSnapshotViewer makes a new window per call, while OpenProgramSnapshotViewer keeps a
 * single one and brings it to the front.
 */
#include "SnapShotDialog.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <ctime>

#include "DiskSpace.h"
#include "LocalCaptureRules.h"
#include "LocalLogMgr.h"
#include "OperationLogRow.h"
#include "PathComboBox.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"

using namespace Kestrel;

SnapShotDialog::SnapShotDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false)
{
    // Close deletes the object, so a pointer kept beyond that must be a QPointer, as in
    // OpenProgramSnapshotViewer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetShowCloseBtn(true);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_form.setupUi(GetSetUpUiWidget());
    m_form.m_pComboBoxFile->SetFileMode(QFileDialog::ExistingFile);
    m_form.m_pComboBoxFile->SetPathTitle(tr("Select File"));
    m_form.m_pComboBoxFile->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    setAcceptDrops(true);
    connect(m_form.m_pComboBoxFile, &QComboBox::currentTextChanged, this, &SnapShotDialog::OnComboBoxChanged);
}

SnapShotDialog::~SnapShotDialog() = default;

void SnapShotDialog::SetSnapFile(const QString& path)
{
    QComboBox* combo = m_form.m_pComboBoxFile;
    {
        // Clearing and refilling the box would emit currentTextChanged. With the signals blocked,
        // the call below is the only one, so the file is read once and one log row is written.
        const QSignalBlocker block(combo);
        combo->clear();
        combo->insertItem(0, path);
        combo->setCurrentIndex(0);
        combo->setToolTip(path);
    }
    OnComboBoxChanged(path);
}

void SnapShotDialog::OnComboBoxChanged(const QString& path)
{
    if (path.isEmpty())
    {
        return;
    }
    if (QFileInfo(path).isDir())
    {
        return;  // the capture folder the viewer starts on: nothing to show
    }
    QImage image;
    const qKestrel::PictureRefusal refusal = qKestrel::ReadPictureFile(path, qKestrel::PictureLimits(), image);
    if (refusal != qKestrel::PictureRefusal::None)
    {
        // The picture of an earlier file goes; the reason stands in its place.
        m_hiddenImage = QImage();
        // The old picture is dropped from m_hiddenImage too, else the next showEvent would draw it
        // over the reason.
        m_form.pImageLabel->clear();
        m_form.pImageLabel->setText(RefusalText(refusal));
        return;
    }
    if (isVisible())
    {
        ShowImage(image);
    }
    else
    {
        m_hiddenImage = image;
    }
    // All bits set, 4294967295 for a 32-bit unsigned, fills the number fields that this log row
    // has no value for.
    const unsigned none = unsigned(-1);
    CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(
        none, none, none, static_cast<long>(time(nullptr)), static_cast<enum tagOperationLog::LogType>(kLogType),
        qKestrel::ConvertFromUnicodeQString(tr("Preview Snapshot File"), false), BusinessLog::CurrentUserLSH(), false,
        none, false, none);
}

QString SnapShotDialog::RefusalText(qKestrel::PictureRefusal refusal)
{
    using qKestrel::PictureRefusal;
    const qKestrel::PictureLimits limits;
    switch (refusal)
    {
        case PictureRefusal::None:
            break;
        case PictureRefusal::Missing:
            return tr("The file does not exist.");
        case PictureRefusal::Empty:
            return tr("The picture file is empty.");
        case PictureRefusal::FileTooLarge:
            // The shift turns bytes into whole MiB: 3145728 >> 20 gives 3.
            return tr("The picture file is larger than %1 MiB.").arg(limits.maxBytes >> 20);
        case PictureRefusal::NotPicture:
            return tr("The file is not a picture.");
        case PictureRefusal::WrongFormat:
            return tr("The file is not a PNG, JPEG or BMP picture.");
        case PictureRefusal::TooLarge:
            return tr("The picture is larger than %1 x %1 pixels.").arg(limits.maxSide);
        case PictureRefusal::Cut:
            return tr("The picture file is cut: its picture is incomplete.");
    }
    return QString();
}

void SnapShotDialog::ShowImage(const QImage& image)
{
    QLabel* label = m_form.pImageLabel;
    // Taking the smaller side each time prevents enlarging. A 1600 x 1200 picture in a 700 x 450
    // label gets the target 700 x 450 and, with its ratio kept, becomes 600 x 450; one of 300 x
    // 200 stays as it is.
    const QSize target(qMin(image.width(), label->width()), qMin(image.height(), label->height()));
    label->setPixmap(QPixmap::fromImage(image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SnapShotDialog::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    if (!m_hiddenImage.isNull())
    {
        ShowImage(m_hiddenImage);
        // Emptied once drawn, so that hiding and showing the window again does not bring back an
        // older picture.
        m_hiddenImage = QImage();
    }
}

bool SnapShotDialog::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // A drag without usable files falls through to the base class and is not accepted here.
        if (!qKestrel::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        // Each file replaces the one before, so the last of several dropped files stays in the
        // box.
        for (const QString& path : qKestrel::GetDragFiles(drop->mimeData()))
        {
            SetSnapFile(path);
        }
        drop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(event);
}

SnapShotDialog* OpenSnapshotViewer(QWidget* parent, const QString& filePath)
{
    auto* viewer = new SnapShotDialog(parent);
    // The window is still hidden here, so the picture waits in m_hiddenImage and is scaled by the
    // show() that follows.
    viewer->SetSnapFile(filePath);
    viewer->show();
    return viewer;
}

SnapShotDialog* OpenProgramSnapshotViewer(QWidget* parent)
{
    // Becomes null by itself when the closed viewer is deleted, and the next call then builds a
    // new one. The parent counts only for the call that creates the viewer.
    static QPointer<SnapShotDialog> s_viewer;
    if (s_viewer.isNull())
    {
        // The chooser starts in the newest dated folder, where the snapshots are.
        const QString capture = GetSnapshotPicPath();
        const QStringList folders = QDir(capture).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        s_viewer = OpenSnapshotViewer(parent, LocalCapture::SnapshotStartFolder(capture, folders));
    }
    s_viewer->show();
    s_viewer->raise();
    s_viewer->activateWindow();
    return s_viewer.data();
}
