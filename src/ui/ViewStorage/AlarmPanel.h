#pragma once
// The alarm and event panel as the main window uses it (page type 15): a band at the bottom of the
// main window whose list can float expanded over the window or move into a tab.
// CAlarmPanelBase is what the main window connects; the application registers the panel's maker
// (type 15) with the page registry.
//
// Threads: GUI thread only.

#include "BaseFrame.h"

class CAlarmPanelBase : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kBandHeight = 30;

    using CBaseFrame::CBaseFrame;

    int GetType() override { return qKestrel::struFrameTypeData::FRAME_ALARM_EVENT; }
    // True while the list is shown expanded.
    virtual bool IsRaise() const = 0;
    // The height the band's current state gives the panel; 0 in the tab form (the tab sizes it).
    virtual int BandHeight() const { return kBandHeight; }

signals:
    // True when the list is shown expanded, false when it is hidden.
    void Raise(bool expanded);
    // The panel switched to its tab form.
    void ShowMaxSize();
    // The user asks for the panel as a tab (with its page type).
    void ShowAlarmToTab(int type);

public slots:
    // Switches to the tab form (out of the band until its tab shows it) and emits ShowMaxSize.
    virtual void OnMaxsizeState() = 0;
    // Back from the tab into the band: shown, collapsed (Raise(false)), unpinned.
    virtual void OnCloseTab() = 0;
};
