#pragma once
// The cycle settings panel of a live view page: a frameless pop-up choosing between cycling a
// group's cameras in one window or across all windows of the layout, and the dwell time of a step
// (20 s, 40 s, 1 min, 3 min, 5 min). The page reads the choice when a cycle starts and locks the
// panel while one runs; the panel hides itself when it loses the activation with the cursor off
// its page.
//
// Threads: GUI thread only.

#include <QFrame>

#include "ui_CyclePreviewCtrl.h"

class CCyclePreviewParams : public QFrame
{
    Q_OBJECT

public:
    explicit CCyclePreviewParams(QWidget* parent);

    void SetCycleType(bool multi);
    // The longest dwell time not above the seconds; the shortest below 40.
    void SetCycleTime(unsigned int seconds);
    void SetEnableConfig(bool enable);
    bool IsMultiWindowCycle() const;
    unsigned int GetCycleTime() const;

    const KestrelUiForMac::Ui_CyclePreviewCtrl& GetForm() const { return m_form; }

protected:
    bool event(QEvent* event) override;

private:
    KestrelUiForMac::Ui_CyclePreviewCtrl m_form;
};
