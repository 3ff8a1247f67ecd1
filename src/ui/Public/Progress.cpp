/*
 * Turns progress reports into a percentage on a bar and accepts the dialog when the bar reaches
 * its maximum. A report stores the percentage in m_nPercent, writes it to the bar and checks for
 * the end at once. A timer, running from construction to destruction, writes the same stored value
 * to the bar again and repeats that check, so both paths share m_nPercent.
 */
#include "Progress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include <limits>

#include "UiHelper.h"

namespace KestrelUiForMac {
void Ui_ProgressUi::setupUi(QWidget* form)
{
    // A name the form already has is kept, so lookups or style rules that use it go on working.
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__ProgressUi"));
    }
    form->resize(350, 96);
    pProgressLabel = new QLabel(form);
    pProgressLabel->setObjectName(QStringLiteral("pProgressLabel"));
    pProgressLabel->setGeometry(QRect(20, 25, 181, 16));
    pProgressBar = new QProgressBar(form);
    pProgressBar->setObjectName(QStringLiteral("pProgressBar"));
    pProgressBar->setGeometry(QRect(10, 50, 331, 23));
    pProgressBar->setValue(0);
    pProgressBar->setTextVisible(false);
    retranslateUi(form);
}

void Ui_ProgressUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    pProgressLabel->setText(QString());
}
}  // namespace KestrelUiForMac

CProgress::CProgress(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Progress"));
    SetShowOKBtn(false);
    setFixedSize(374, 184);
    // Queued connections copy their arguments between threads and need the type known to Qt's
    // meta-type system.
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);
    connect(&m_updateTimer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    m_updateTimer.start(kUpdateMs);
}

CProgress::~CProgress()
{
    m_updateTimer.stop();
}

void CProgress::SetProgressText(const QString& text)
{
    m_form.pProgressLabel->setText(text);
}

int CProgress::GetBarValue() const
{
    return m_form.pProgressBar->value();
}

void CProgress::OnProgressChanged(ProgressInfo info)
{
    OnProgressChanged(info.current, info.total);
}

void CProgress::OnProgressChanged(int current, int total)
{
    // Without a total there is no percentage and the division has no meaning, so the last stored
    // value stays.
    if (total == 0)
    {
        return;
    }
    // current * 100 / total: exact for whole percentages (29 of 100 is 29, not 28.999...).
    double percent = static_cast<double>(current) * 100.0 / static_cast<double>(total);
    if (percent > 100.0)
    {
        percent = 100.0;
    }
    // Casting a double outside the range of int is undefined, so a huge negative ratio is raised
    // to the smallest int before the cast below.
    if (percent < static_cast<double>(std::numeric_limits<int>::min()))
    {
        percent = static_cast<double>(std::numeric_limits<int>::min());
    }
    // The cast cuts the fraction: 199 of 200 gives 99.5 and is stored as 99, so rounding cannot
    // end the box early.
    m_nPercent = static_cast<int>(percent);
    m_form.pProgressBar->setValue(m_nPercent);
    if (m_nPercent == m_form.pProgressBar->maximum())
    {
        accept();
    }
}

void CProgress::OnUpdateBar()
{
    if (m_nPercent >= 100)
    {
        m_nPercent = 100;
    }
    m_form.pProgressBar->setValue(m_nPercent);
    // A box that is already closed is not accepted again on every tick.
    if (m_nPercent == m_form.pProgressBar->maximum() && isVisible())
    {
        accept();
    }
}

void CProgress::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // The work is still running: only reaching the end accepts the box.
            return;
        default:
            CBaseDialog::keyPressEvent(event);
            return;
    }
}

void CProgress::resizeEvent(QResizeEvent* event)
{
    // A mask does not follow the widget's size, so it is rebuilt from the current rectangle at
    // each resize.
    setMask(qKestrel::RoundedRect(rect(), 2));
    CBaseDialog::resizeEvent(event);
}
