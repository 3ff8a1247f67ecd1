#include "WarningDlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QFontMetrics>

#include <algorithm>

#include "UiHelper.h"

namespace {
// The text with break points (zero-width spaces, not drawn) inside each word wider than the width,
// so that word wrapping can split it. Such a "word" may be a whole sentence of a language written
// without spaces: it breaks where the text layout finds a word boundary, and only a part still wider
// than the width breaks between any two characters (never between a letter and its marks).
QString AllowBreaksInWideWords(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QRegularExpression kWord(QStringLiteral("\\S+"));
    QString out;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& word : kWord.globalMatch(text))
    {
        out += text.mid(done, word.capturedStart() - done);
        const QString piece = word.captured();
        if (metrics.horizontalAdvance(piece) <= width)
        {
            out += piece;
            done = word.capturedEnd();
            continue;
        }
        QTextBoundaryFinder parts(QTextBoundaryFinder::Line, piece);
        qsizetype start = 0;
        for (qsizetype end = parts.toNextBoundary(); end > 0; end = parts.toNextBoundary())
        {
            const QString part = piece.mid(start, end - start);
            start = end;
            if (metrics.horizontalAdvance(part) <= width)
            {
                out += part;
                continue;
            }
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, part);
            qsizetype from = 0;
            for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary())
            {
                out += part.mid(from, to - from);
                out += QChar(0x200B);
                from = to;
            }
        }
        done = word.capturedEnd();
    }
    return out + text.mid(done);
}

CWarningDlg::AnswerProvider& Provider()
{
    static CWarningDlg::AnswerProvider provider;
    return provider;
}

// The available area of the screen a box opens on: that of its parent's window, else that under the
// pointer (the primary screen when no screen holds the point).
QRect AvailableArea(const QWidget* box)
{
    const QWidget* parent = box->parentWidget();
    return qKestrel::GetAvailableArea(parent != nullptr ? parent->window()->geometry().center() : QCursor::pos());
}
}  // namespace

namespace KestrelUiForMac {
void Ui_CWarnDlgClass::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CWarnDlgClass"));
    }
    form->resize(298, 151);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(52, -1, 52, -1);
    m_pIconLabel = new QLabel(form);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(m_pIconLabel, 0, 0);
    m_pInfoLabel = new QLabel(form);
    m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
    gridLayout->addWidget(m_pInfoLabel, 0, 1);
    retranslateUi(form);
}

void Ui_CWarnDlgClass::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CWarnDlgClass", "CWarmDlg"));
    m_pIconLabel->setText(QString());
    m_pInfoLabel->setText(QString());
}
}  // namespace KestrelUiForMac

Qt::WindowFlags GetWindowFlags()
{
    return Qt::ToolTip | Qt::FramelessWindowHint;
}

CWarningDlg::CWarningDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    m_form.m_pInfoLabel->setTextFormat(Qt::PlainText);
    m_form.m_pIconLabel->setPixmap(QPixmap(QStringLiteral(":/images/Dialog/Info.png")));
}

CWarningDlg::~CWarningDlg() = default;

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return Run(title, text, parent, false);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return Run(title, text, parent, true);
}

void CWarningDlg::SetAnswerProvider(AnswerProvider provider)
{
    Provider() = std::move(provider);
}

int CWarningDlg::Run(const QString& title, const QString& text, QWidget* parent, bool question)
{
    if (Provider())
    {
        return Provider()(title, text, question);
    }
    CWarningDlg box(parent);
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    box.SetBottomVisible(question);
    return box.exec();
}

void CWarningDlg::SetText(const QString& text)
{
    m_strText = text;
    m_form.m_pInfoLabel->setText(text);
}

QString CWarningDlg::GetText() const
{
    return m_strText;
}

void CWarningDlg::UpdateSize()
{
    if (!isVisible())
    {
        return;
    }
    const QMargins outer = ui.m_pgridBaseDialog->contentsMargins();
    m_form.m_pInfoLabel->setText(m_strText);
    m_form.m_pInfoLabel->setWordWrap(false);
    m_form.gridLayout->activate();
    const QSize minimum = m_form.gridLayout->totalMinimumSize();
    const int width = outer.left() + minimum.width() + outer.right() + 50;
    const QRect area = AvailableArea(this);
    if (area.isValid() && width > area.width())
    {
        // Wider than its screen: the text wraps, and the box is as high as the wrapped text needs.
        // A word too wide for a line may break anywhere.
        m_form.m_pInfoLabel->setText(
            AllowBreaksInWideWords(m_strText, m_form.m_pInfoLabel->fontMetrics(), area.width() / 2));
        m_form.m_pInfoLabel->setWordWrap(true);
        m_form.gridLayout->invalidate();
        ui.m_pgridBaseDialog->invalidate();
        const int height = ui.m_pgridBaseDialog->totalHeightForWidth(area.width());
        setFixedSize(area.width(), std::max(height, kMinHeight));
        return;
    }
    int height =
        m_form.gridLayout->hasHeightForWidth() ? m_form.gridLayout->totalHeightForWidth(width) : minimum.height();
    height += outer.top() + outer.bottom();
    setFixedSize(std::max(width, kMinWidth), std::max(height, kMinHeight));
}

void CWarningDlg::showEvent(QShowEvent* event)
{
    UpdateSize();
    CBaseDialog::showEvent(event);
}
