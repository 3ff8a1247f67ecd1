#pragma once
// The discovery settings of Setup.xml: "LddpTargets" (responders as "address:port", separated by
// commas; IPv4 loopback only) and "LddpInquiryPeriodMs" (the inquiry period, 100 to 3600000), as
// <LddpTargets><Value>127.0.0.1:7061</Value></LddpTargets>. The discovery dialog applies them each
// time it opens, so the application needs no call of its own. A key
// that is missing or refused leaves the current value; a refused key is written to the log.
//
// Threads: GUI thread; takes effect at the next start of discovery.

#include <QString>

class ClientConfigMgr;

namespace KestrelLddp {
// Applies the keys of that configuration; false when a present key was refused (reason in error).
bool ApplySetupSettings(const ClientConfigMgr& config, QString* error = nullptr);
// The same with the client's configuration.
bool ApplySetupSettings();
}  // namespace KestrelLddp
