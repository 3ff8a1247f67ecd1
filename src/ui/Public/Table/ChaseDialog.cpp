#include "ChaseDialog.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>

ChaseDialog::ChaseDialog(QWidget* parent, const QString& movieFile, const QString& title, bool showCancel)
    : CBaseDialog(parent, showCancel, false, showCancel, false, true)
{
    SetTitle(title);
    QGridLayout* layout = new QGridLayout(GetSetUpUiWidget());
    QLabel* label = new QLabel(GetSetUpUiWidget());
    label->setAlignment(Qt::AlignCenter);
    m_pMovie = new QMovie(movieFile, QByteArray(), this);
    label->setMovie(m_pMovie);
    m_pMovie->start();
    layout->addWidget(label, 0, 0);
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ChaseDialog::UpdateInfo);
    m_pTimer->start(kPollMs);
}

ChaseDialog::~ChaseDialog()
{
    m_pTimer->stop();
}

// QDialog::exec shows the box and only then starts its loop; a done() in between hid the box with
// no loop to end, and a later done() on the hidden box ended nothing, so exec waited for good.
int ChaseDialog::exec()
{
    const bool wasModal = testAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_ShowModal, true);
    setResult(0);
    m_bEnded = false;
    QPointer<ChaseDialog> guard(this);
    show();
    if (guard && !m_bEnded)
    {
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
    }
    if (!guard)
    {
        return QDialog::Rejected;
    }
    m_pLoop = nullptr;
    setAttribute(Qt::WA_ShowModal, wasModal);
    return result();
}

void ChaseDialog::done(int result)
{
    m_bEnded = true;
    CBaseDialog::done(result);
    if (m_pLoop)
    {
        m_pLoop->exit();
    }
}

void ChaseDialog::UpdateInfo()
{
    const int pending = m_nPending;
    m_nPending = -1;
    if (pending == 0)
    {
        reject();
    }
    else if (pending == 1)
    {
        accept();
    }
}

void ChaseDialog::SetStopChase()
{
    m_nPending = 1;
}

void ChaseDialog::OnSlotRejectChase()
{
    m_nPending = 0;
}

void ChaseDialog::OnImmediatelyStopChase()
{
    m_nPending = 1;
    accept();
}

void ChaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // The work is still running: only the worker or Cancel ends the box.
            return;
        default:
            CBaseDialog::keyPressEvent(event);
            return;
    }
}
