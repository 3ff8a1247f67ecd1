#pragma once
// An alarm and event panel (page type 15) for the tests of the registry and the main window, which
// make no alarm panel of their own: a 30-pixel band saying that alarms and events are not shown,
// whose button moves it into a tab (where it says the same). RegisterMadePages registers it.
//
// Threads: GUI thread only.

#include "AlarmPanel.h"

class QFrame;
class QLabel;
class CPushButton;

class CAlarmEventPlaceholder : public CAlarmPanelBase
{
    Q_OBJECT

public:
    explicit CAlarmEventPlaceholder(QWidget* parent = nullptr);

    bool IsRaise() const override { return false; }
    // Opened as a tab by any path: the tab form.
    void ShowInTab() override;
    bool IsTabForm() const { return m_bTabForm; }
    CPushButton* GetTabButton() const { return m_pTabBtn; }

    static QString LaterText();

public slots:
    void OnMaxsizeState() override;
    void OnCloseTab() override;

private:
    void OnTabButtonClicked();

    QFrame* m_pBand = nullptr;
    QFrame* m_pBody = nullptr;
    QLabel* m_pBandText = nullptr;
    CPushButton* m_pTabBtn = nullptr;
    bool m_bTabForm = false;
};
