#pragma once
// The live-view host until the first live-view page makes the live-view container, which then takes
// over (a first start shows the control panel alone; a restored layout may hold no live view): it
// keeps which of the four live views (2, 16, 17, 18) are open and whether a cycle preview runs (none
// can before the container exists; tests set one with SetCycleRunning), and answers the page
// containers as the container does: an open view may always be shown again, a closed one is
// refused while a cycle runs. The live-view pages themselves come from their makers in the registry.
//
// Threads: GUI thread only.

#include <QDate>

#include <set>

#include "PageShell.h"
#include "Singleton.h"

class CLiveViewStandIn : public qKestrel::ILiveViewHost, public Kestrel::CSingleton<CLiveViewStandIn>
{
public:
    CLiveViewStandIn() = default;
    CLiveViewStandIn(const CLiveViewStandIn&) = delete;
    CLiveViewStandIn& operator=(const CLiveViewStandIn&) = delete;

    bool CanOpenMainView(int type, bool& flag) override;
    void OpenMainView(int type) override;
    void CloseMainView(int type) override;
    void SetCurrentDate(const QDate& date) override { m_currentDate = date; }
    void SetMemNotEnoughStopPlay() override {}
    void StopAllCycle() override { m_bCycleRunning = false; }

    bool IsOpen(int type) const { return m_setOpen.count(type) != 0; }
    void SetCycleRunning(bool running) { m_bCycleRunning = running; }
    bool IsCycleRunning() const { return m_bCycleRunning; }
    QDate CurrentDate() const { return m_currentDate; }
    // Every view closed, no cycle.
    void Reset();

private:
    std::set<int> m_setOpen;
    bool m_bCycleRunning = false;
    QDate m_currentDate;
};
