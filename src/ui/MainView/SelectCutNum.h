#pragma once
// The layout picker of a play area: a frameless pop-up with a button for each standard split
// layout, one that opens the custom layout editor, and one for each of the user's layouts 201 to
// 205 that the page's split layout manager holds. A click hides the pop-up and reports the split
// type (or the editor's button); the pop-up also hides itself when it loses the activation while
// the cursor is off its page.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QMap>

#include "SplitTypeData.h"

class CInterfaceSplitManager;
class QAbstractButton;
class QGridLayout;
class QLabel;
class QToolButton;

class CSelectCutNum : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kStandardCount = 17;
    static constexpr int kCustomCount = 5;

    // The manager stays the page's.
    CSelectCutNum(CInterfaceSplitManager* manager, QWidget* parent);

    // Shows the standard buttons of at most n windows.
    void SetMaxWndNum(int n);
    // Reads the custom layout file again and refreshes the custom buttons.
    void UpdatetCustomLayoutBtns();

    // For the page and tests: the button of a standard type (1 to 17) or a custom one (201 to 205).
    QToolButton* GetStandardButton(int type) const;
    QToolButton* GetCustomButton(int type) const;
    QToolButton* GetEditButton() const { return m_pEditBtn; }

signals:
    void SignalClickedBtn(int type);
    void SignalClickedEditCustomBtn();

public slots:
    // Emits the split type of the button; nothing for a button that is not the picker's.
    void ClickedBtn(QAbstractButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Hides the pop-up and tells the owning pages, as on losing the activation.
    void HidePicker();
    void LayoutBtn();
    void SetBtnStyle();
    void SetCustomLayoutBtnText();
    void LayoutCustomLayoutBtn();

    QLabel* m_pStanderdLabel = nullptr;
    QToolButton* m_pStandardBtns[kStandardCount] = {};
    QGridLayout* m_pLayout = nullptr;
    QLabel* m_pCustomLabel = nullptr;
    QToolButton* m_pEditBtn = nullptr;
    QToolButton* m_pCustomBtns[kCustomCount] = {};
    QMap<QToolButton*, int> m_mapBtnWndCount;
    CInterfaceSplitManager* m_pSplitManager = nullptr;
    QMap<int, QToolButton*> m_mapCustomBtns;
    int m_nMaxWndNum = 64;
    bool m_bCustomLimit = true;
};
