#pragma once
// The discovery settings of Setup.xml: "LddpTargets" (responders as "address:port", separated by
// commas; IPv4 loopback only) and "LddpInquiryPeriodMs" (the inquiry period, 100 to 3600000). A key
// that is missing or refused leaves the current value; a refused key is written to the log.
//
// Threads: GUI thread; takes effect at the next start of discovery.

#include <QString>

class ClientConfigMgr;

namespace KestrelLddp
{
// Applies the keys of that configuration; false when a present key was refused (reason in error).
bool ApplySetupSettings(const ClientConfigMgr& config, QString* error = nullptr);
// The same with the client's configuration.
bool ApplySetupSettings();
}  // namespace KestrelLddp
