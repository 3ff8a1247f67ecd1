#pragma once
// Turns control keyboard events (type 1106, posted by g_MsgCallBack_VARD) into window moves and PTZ
// commands on the selected play window, through the shell's live-view seam.
//
// The thread is never started on this platform and its body is empty: events are handled by
// customEvent on the thread the object lives on (the GUI thread).
//
// Threads: customEvent, StartNow and the destructor on the GUI thread; stop on any thread.
// m_mutex guards m_bStop. m_nLastPTZCmd and m_bSwitchWndMode belong to the GUI thread.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CKBMsgProcThread : public QThread
{
    Q_OBJECT

public:
    // Keys of the event's values.
    enum EventKey
    {
        KEY_ACTION = 33,
        KEY_NUMBER = 34,
        KEY_EXTRA = 35,
        KEY_CODE = 36,
        KEY_PARAM = 37,
    };
    static constexpr int kEventType = 1106;

    explicit CKBMsgProcThread(QObject* parent = nullptr);
    ~CKBMsgProcThread() override;

    void stop();
    void StartNow();

    // The PTZ command of a keyboard action code; -1 for codes without one.
    static int PtzCommandOf(int action);

    bool IsSwitchWndMode() const { return m_bSwitchWndMode; }
    int LastPtzCommand() const { return m_nLastPTZCmd; }

protected:
    void customEvent(QEvent* event) override;
    void run() override;

private:
    bool m_bStop = false;
    QWaitCondition m_waitCondition;
    QMutex m_mutex;
    int m_nLastPTZCmd = -1;
    bool m_bSwitchWndMode = false;
};
