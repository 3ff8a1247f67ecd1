/*
 * Translates between a camera entry's raw values, the page's record and the values written back,
 * and decides when the page may be shown or collected. Each function works on its arguments alone,
 * so the caller gathers the facts first and passes them in. Out-of-range codes are replaced both
 * on the way in and on the way out.
 */
#include "StreamConfigConnectionRules.h"

#include <QtGlobal>

namespace KestrelStreamConfig {
namespace {
constexpr int kDeviceTypeWithoutMulticast = 200;
}

ConnectionRecord ConnectionRecordOf(int protocolType, int streamType, uint32_t serverKey)
{
    ConnectionRecord record;
    record.protocol = static_cast<uint8_t>(protocolType >= 1 && protocolType <= 3 ? protocolType : 0);
    record.streamType = static_cast<uint8_t>(streamType == 1 ? 1 : 0);
    // A key of 0xFFFFFFFF becomes -1 here, which equals kNoServer, so useServer ends up 0; a key
    // of 7 gives serverKey 7 and useServer 1.
    record.serverKey = static_cast<int32_t>(serverKey);
    record.useServer = record.serverKey != kNoServer ? 1 : 0;
    return record;
}

std::vector<ProtocolItem> ConnectionProtocols(int deviceType)
{
    // Captions in the view's translation context.
    std::vector<ProtocolItem> items{{QT_TRANSLATE_NOOP("CStreamConfig", "TCP"), 0},
                                    {QT_TRANSLATE_NOOP("CStreamConfig", "UDP"), 1}};
    if (deviceType != kDeviceTypeWithoutMulticast)
    {
        items.push_back({QT_TRANSLATE_NOOP("CStreamConfig", "MCAST"), 2});
        items.push_back({QT_TRANSLATE_NOOP("CStreamConfig", "RTP"), 3});
    }
    return items;
}

bool NeedsLogin(const ConnectionFacts& facts)
{
    return facts.entry && facts.channel && facts.enabled && !facts.loginFree;
}

bool MayShowConnection(const ConnectionFacts& facts)
{
    return facts.loginFree || (NeedsLogin(facts) && facts.loggedIn);
}

bool MayCollectConnection(const ConnectionFacts& facts)
{
    return facts.entry && facts.channel && (facts.loginFree || (facts.enabled && facts.loggedIn));
}

ConnectionRecord CollectedConnection(const ConnectionRecord& read, int protocol, int streamType, bool useServerTicked,
                                     std::optional<int32_t> chosenServerKey)
{
    // Starts from the record read and replaces its fields. A ticked box without a chosen server
    // gives key -1 and useServer 0, the same as an unticked box.
    ConnectionRecord record = read;
    record.protocol = static_cast<uint8_t>(protocol);
    record.streamType = static_cast<uint8_t>(streamType);
    const bool server = useServerTicked && chosenServerKey.has_value();
    record.serverKey = server ? *chosenServerKey : kNoServer;
    record.useServer = server ? 1 : 0;
    return record;
}

ConnectionValues StoredConnection(const ConnectionRecord& record, bool zeroChannel)
{
    ConnectionValues values;
    values.protocol = record.protocol <= 3 ? record.protocol : 0;
    // Protocol 2 with stream type 1 is stored as 2 and 1 on an ordinary channel, but as 2 and 0 on
    // a zero channel.
    values.streamType = !zeroChannel && record.streamType == 1 ? 1 : 0;
    values.serverKey = record.serverKey;
    return values;
}

bool ServerVanished(const ConnectionRecord& record, bool serverExists)
{
    return record.serverKey != kNoServer && !serverExists;
}

ConnectionRecord WithoutServer(ConnectionRecord record)
{
    record.serverKey = kNoServer;
    record.useServer = 0;
    return record;
}
}  // namespace KestrelStreamConfig
