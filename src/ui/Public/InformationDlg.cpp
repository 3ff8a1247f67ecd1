#include "InformationDlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextCharFormat>

#include "UiHelper.h"
#include "WarningDlg.h"

namespace {
const char* const kMissingPicture = ":/images/Import/importStream.png";
// Where a long path or camera name may wrap: after each separator (a zero-width space, not drawn);
// a camera name "<device>_<camera>" may wrap after its "_", never inside a word.
const QChar kBreak(0x200B);
// A name's hyphen keeps the name together (a word joiner).
const QChar kNoBreak(0x2060);

CSnapshotInfoWnd::ViewerOpener& Opener()
{
    static CSnapshotInfoWnd::ViewerOpener opener;
    return opener;
}

// The part of the path before its last "/", the whole path when it has none.
QString FolderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}
}  // namespace

namespace KestrelUiForMac {
void Ui_CUiSnapshotInfoWnd::setupUi(QFrame* form)
{
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CUiSnapshotInfoWnd"));
    }
    form->resize(200, 150);
    form->setStyleSheet(
        QStringLiteral("QWidget#KestrelUiForMac__CUiSnapshotInfoWnd{background: rgb(15, 15, 15); border: 2px;}"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(3);
    gridLayout->setContentsMargins(20, -1, 20, 2);
    m_pLabelPic = new QLabel(form);
    m_pLabelPic->setObjectName(QStringLiteral("m_pLabelPic"));
    m_pLabelPic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pLabelPic->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    m_pLabelPic->setScaledContents(true);
    gridLayout->addWidget(m_pLabelPic, 0, 0);
    m_pLabelPath = new QTextBrowser(form);
    m_pLabelPath->setObjectName(QStringLiteral("m_pLabelPath"));
    m_pLabelPath->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLabelPath->setMinimumSize(160, 0);
    m_pLabelPath->setMaximumSize(160, 25);
    m_pLabelPath->setStyleSheet(QStringLiteral("background: rgb(15, 15, 15);\ncolor: rgb(255, 255, 255);"));
    m_pLabelPath->setFrameShape(QFrame::NoFrame);
    m_pLabelPath->setOpenLinks(false);
    m_pLabelPath->setOpenExternalLinks(false);
    m_pLabelPath->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    gridLayout->addWidget(m_pLabelPath, 1, 0);
    retranslateUi(form);
}

void Ui_CUiSnapshotInfoWnd::retranslateUi(QFrame* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CUiSnapshotInfoWnd", "Form"));
    m_pLabelPic->setText(QString());
}
}  // namespace KestrelUiForMac

QPointer<CInformationDlg> CInformationDlg::s_pCurrent;
QPointer<CSnapshotInfoWnd> CSnapshotInfoWnd::s_pCurrent;

CInformationDlg::CInformationDlg(QWidget* parent) : QFrame(parent, GetWindowFlags())
{
    ui.setupUi(this);
    connect(ui.m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
    ui.m_pLabelPic->hide();
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
    setFixedSize(200, 150);
}

CInformationDlg::~CInformationDlg() = default;

template <typename T>
T* CInformationDlg::Prepare(QPointer<T>& current, QWidget* widget)
{
    QWidget* window = qKestrel::GetIndependentWindow(widget);
    if (current != nullptr)
    {
        current->setParent(window, GetWindowFlags());
    }
    else
    {
        current = new T(window);
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    if (!screens.isEmpty())
    {
        int index = 0;
        if (widget != nullptr)
        {
            index = qKestrel::GetScreenNumber(screens, widget->mapToGlobal(widget->rect().center()));
        }
        const QRect area = screens[index].available;
        current->move(area.right() - current->width(), area.bottom() - current->height());
    }
    return current;
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool links)
{
    CInformationDlg* notice = Prepare(s_pCurrent, widget);
    notice->SetTextLabelOpenExternalLinks(links);
    notice->SetText(text);
    notice->show();
    notice->ReStartTime();
}

void CInformationDlg::HideInformation()
{
    if (s_pCurrent != nullptr)
    {
        s_pCurrent->hide();
    }
}

CInformationDlg* CInformationDlg::Current()
{
    return s_pCurrent;
}

QString CInformationDlg::FolderLink(const QString& path, const QString& label, const QString& style)
{
    const QString href = QUrl::fromLocalFile(FolderOf(path)).toString(QUrl::FullyEncoded);
    return QStringLiteral("<a href=\"%1\" style='%2'>%3</a>").arg(href.toHtmlEscaped(), style, label.toHtmlEscaped());
}

void CInformationDlg::SetText(const QString& text)
{
    ui.m_pLabelPath->setMaximumHeight(QWIDGETSIZE_MAX);
    // The box has a fixed size: the whole text is also its tool tip.
    ui.m_pLabelPath->setToolTip(text);
    if (!m_bLinks)
    {
        QTextCursor cursor = ui.m_pLabelPath->textCursor();
        cursor.clearSelection();
        ui.m_pLabelPath->setTextCursor(cursor);
        // A link shown before leaves its format at the cursor; a plain text starts without it.
        ui.m_pLabelPath->setCurrentCharFormat(QTextCharFormat());
        ui.m_pLabelPath->setPlainText(BreakAtSeparators(text));
        return;
    }
    ui.m_pLabelPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.m_pLabelPath->setHtml(
        FolderLink(text, BreakAtSeparators(text),
                   QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);")));
}

QString CInformationDlg::BreakAtSeparators(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text)
    {
        out += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_'))
        {
            out += kBreak;
        }
        else if (c == QLatin1Char('-'))
        {
            out += kNoBreak;
        }
    }
    return out;
}

void CInformationDlg::SetPixLabelVisible(bool visible)
{
    ui.m_pLabelPic->setVisible(visible);
}

void CInformationDlg::ReStartTime()
{
    m_hideTimer.start(kShowMs);
}

QString CInformationDlg::ShownText() const
{
    return ui.m_pLabelPath->toPlainText().remove(kBreak).remove(kNoBreak);
}

QString CInformationDlg::ShownHtml() const
{
    return ui.m_pLabelPath->toHtml();
}

void CInformationDlg::OnClose()
{
    if (frameGeometry().contains(QCursor::pos()))
    {
        ReStartTime();
        return;
    }
    hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url)
{
    if (!url.isLocalFile())
    {
        return;
    }
    const QFileInfo folder(url.toLocalFile());
    if (!folder.isDir())
    {
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent) : CInformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetTextLabelOpenExternalLinks(true);
}

CSnapshotInfoWnd::~CSnapshotInfoWnd() = default;

void CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& filePath, QWidget* widget)
{
    CSnapshotInfoWnd* notice = Prepare(s_pCurrent, widget);
    notice->SetFilePath(filePath);
    notice->show();
    notice->ReStartTime();
}

CSnapshotInfoWnd* CSnapshotInfoWnd::Current()
{
    return s_pCurrent;
}

void CSnapshotInfoWnd::SetViewerOpener(ViewerOpener opener)
{
    Opener() = std::move(opener);
}

void CSnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    const int room = ui.m_pLabelPath->contentsRect().width() - 8;
    const QString elided = QFontMetrics(font()).elidedText(path, Qt::ElideRight, room, Qt::TextShowMnemonic);
    ui.m_pLabelPath->setHtml(FolderLink(path, elided, QStringLiteral("color: rgb(255, 255, 255);")));
    ui.m_pLabelPath->setToolTip(path);
    const QString picture = QFile::exists(path) ? path : QString::fromLatin1(kMissingPicture);
    ui.m_pLabelPic->setPixmap(QPixmap(picture));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (Opener())
    {
        Opener()(parentWidget(), m_strFilePath);
    }
    hide();
    CInformationDlg::mouseDoubleClickEvent(event);
}
