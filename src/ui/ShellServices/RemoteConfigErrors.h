#pragma once
// Hands the notification facade to the remote-configuration panel front, which shows the panel
// library's failures through it: the code sentence of the library's error number as event entry
// and notice, owned by the window the failure belongs to. The shell calls it at start-up, after it
// created the facade; a facade deleted later leaves the failures only logged.
//
// Threads: GUI thread.

class CBusinessInterfaceMgr;

namespace qKestrel {
void InstallRemoteConfigErrorReporter(CBusinessInterfaceMgr* facade);
}  // namespace qKestrel
