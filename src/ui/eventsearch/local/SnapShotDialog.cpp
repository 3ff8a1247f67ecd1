#include "SnapShotDialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <ctime>

#include "DiskSpace.h"
#include "LocalLogMgr.h"
#include "OperationLogRow.h"
#include "PathComboBox.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"

using namespace Kestrel;

SnapShotDialog::SnapShotDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false)
{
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
    QImage image;
    if (!image.load(path))
    {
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
    const unsigned none = unsigned(-1);
    CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(
        none, none, none, static_cast<long>(time(nullptr)), static_cast<enum tagOperationLog::LogType>(kLogType),
        qKestrel::ConvertFromUnicodeQString(tr("Preview Snapshot File"), false), BusinessLog::CurrentUserLSH(), false,
        none, false, none);
}

void SnapShotDialog::ShowImage(const QImage& image)
{
    QLabel* label = m_form.pImageLabel;
    const QSize target(qMin(image.width(), label->width()), qMin(image.height(), label->height()));
    label->setPixmap(QPixmap::fromImage(image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SnapShotDialog::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    if (!m_hiddenImage.isNull())
    {
        ShowImage(m_hiddenImage);
        m_hiddenImage = QImage();
    }
}

bool SnapShotDialog::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!qKestrel::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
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
    viewer->SetSnapFile(filePath);
    viewer->show();
    return viewer;
}

SnapShotDialog* OpenProgramSnapshotViewer(QWidget* parent)
{
    static QPointer<SnapShotDialog> s_viewer;
    if (s_viewer.isNull())
    {
        s_viewer = OpenSnapshotViewer(parent, GetSnapshotPicPath());
    }
    s_viewer->show();
    s_viewer->raise();
    s_viewer->activateWindow();
    return s_viewer.data();
}
