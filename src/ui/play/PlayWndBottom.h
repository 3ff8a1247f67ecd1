#pragma once
// The tool bar along the bottom of a play window: one row of buttons in a left and a right group
// with a stretch between them, a seek slider above the row that the owner may show, and an extend
// button that opens an extension window with the buttons that do not fit. Every bar registers
// with CPlayToolBarMgr, which keeps at most one visible.
//
// Threads: GUI thread only.

#include <QAbstractButton>
#include <QFrame>
#include <QList>

#include "ui_CUiPlayerWndBottom.h"

class QBoxLayout;

class CPlayWndBottom : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxButtons = 11;

    explicit CPlayWndBottom(QWidget* parent = nullptr);
    ~CPlayWndBottom() override;

    // Hides the widgets of both groups, then takes the first eleven of each list, in order, and
    // shows them. The caller lays the bar out afterwards (LayoutAll).
    void AddButtons(QList<QAbstractButton*>& left, QList<QAbstractButton*>& right);
    void AddButtons(QList<QAbstractButton*>& left, QList<QWidget*>& right);
    void LayoutAll();
    // Puts the buttons that fit into the row; -1 when all fit, t when the left group overflows at
    // button t, 100 + t when the right group overflows at widget t.
    int GetTurningIndex(int leftCount, int rightCount);
    // Whether the cursor is inside the extension window while it is the active window.
    bool IsMouseEnterExtend();

    QFrame* ExtendWnd() const { return m_pExtendWnd; }
    KestrelUiForMac::Ui_CUiPlayerWndBottom& Form() { return m_form; }
    int LeftCount() const;
    int RightCount() const;

public slots:
    void ShowExtendWnd();

signals:
    void SignalWndClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    KestrelUiForMac::Ui_CUiPlayerWndBottom m_form;
    QFrame* m_pExtendWnd = nullptr;
    QWidget* m_pRightBtns[kMaxButtons] = {};
    QAbstractButton* m_pLeftBtns[kMaxButtons] = {};

private:
    void ClearGroups();
    // Moves the widget to the end of the layout, out of whichever row held it.
    void Append(QBoxLayout* layout, QWidget* widget);
    // Takes the spacer out of the layout and appends it again.
    static void ReappendSpacer(QBoxLayout* layout, QSpacerItem* spacer);
};
