#pragma once
// The modal busy box shown while a worker runs: an animation, the activity as its title and,
// when wanted, a Cancel button. A request to end it is carried out at the next half-second tick
// (SetStopChase, OnSlotRejectChase) or at once (OnImmediatelyStopChase). Return, Enter and
// Select never end it; Escape does nothing. An end that arrives while exec is still showing the
// box (a worker that finished at once) ends exec all the same.
//
// Threads: GUI thread only; owners connect worker signals to the slots (queued to the GUI thread).

#include <QPointer>
#include <QString>
#include <QTimer>

#include "BaseDialog.h"

class QEventLoop;
class QMovie;

class ChaseDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 500;

    ChaseDialog(QWidget* parent, const QString& movieFile, const QString& title, bool showCancel);
    ~ChaseDialog() override;

    int exec() override;
    void done(int result) override;

    // -1 nothing pending, 0 reject pending, 1 accept pending.
    int PendingState() const { return m_nPending; }
    QMovie* Movie() const { return m_pMovie; }

signals:
    // Emitted whenever the box is rejected.
    void SignalCancel();

public slots:
    void UpdateInfo();
    void SetStopChase();
    void OnSlotRejectChase();
    void OnImmediatelyStopChase();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTimer* m_pTimer = nullptr;
    QMovie* m_pMovie = nullptr;
    int m_nPending = -1;
    bool m_bEnded = false;
    QPointer<QEventLoop> m_pLoop;
};
