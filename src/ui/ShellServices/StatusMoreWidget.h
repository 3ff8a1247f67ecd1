#pragma once
// The pop-up of the status bar: the logged-in user's name, level and last login time. It is a
// Qt::Popup window; Escape, Return, Enter or F4 hide it, and a press outside it hides it without
// reaching the widget underneath. While it is open it receives every pointer move (the widgets
// underneath see no leave), so it hides itself once the pointer is off its parent, the status bar.
//
// Threads: GUI thread only.

#include <QFrame>

#include "ui_StatusMoreWidget.h"

class StatusMoreWidget : public QFrame
{
    Q_OBJECT

public:
    explicit StatusMoreWidget(QWidget* parent = nullptr);
    ~StatusMoreWidget() override;

    // Fills the values from the logged-in user; leaves them as they are while nobody is logged in.
    void InitUser();

    const KestrelUiForMac::Ui_StatusMoreWidget& Form() const { return m_form; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    KestrelUiForMac::Ui_StatusMoreWidget m_form;
};
