#pragma once
// The bottom bar's button that starts or stops playing all windows of a live view page; it shows
// whether they play (state 1) or not (state 0).
//
// Threads: GUI thread only.

#include <QToolButton>

class CMainviewStartButton : public QToolButton
{
    Q_OBJECT

public:
    typedef int StateType;
    enum : int
    {
        STATE_STOPPED = 0,
        STATE_PLAYING = 1,
    };

    explicit CMainviewStartButton(QWidget* parent = nullptr);

    // 0 and 1 change the icon, tool tip and state; any other value changes nothing.
    void SetState(StateType state);
    StateType GetState() const { return m_nState; }

private:
    StateType m_nState = STATE_STOPPED;
};
