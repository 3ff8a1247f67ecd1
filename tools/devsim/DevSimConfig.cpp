/*
 * Turns a JSON text into a checked SimConfig for CDevSim. ParseConfig walks the tree and calls
 * ParseDevice for each device, which calls the readers for streams, settings and lists; the first
 * error ends the whole parse with a message. The Read helpers share one rule: an absent key keeps
 * the default already in the target, a present one must fit its type and range. They also share
 * the error string, which starts empty so that a caller can tell whether a helper has filled it.
 * LoadConfigFile adds file reading and path handling, and the last two functions rewrite a
 * finished config.
 */
#include "DevSimConfig.h"

#include <json/json.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace devsim {
namespace {
// Callers make sure that object is a JSON object, as JsonCpp does not allow a member lookup on
// other types. Both bounds are inclusive, and out is written after the check has passed. A number
// with a zero fraction such as 25.0 counts as whole.
bool ReadInt(const Json::Value& object, const char* key, int64_t low, int64_t high, int64_t* out, std::string* error)
{
    if (!object.isMember(key))
    {
        return true;
    }
    const Json::Value& v = object[key];
    if (!v.isIntegral() || v.asInt64() < low || v.asInt64() > high)
    {
        *error = std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high);
        return false;
    }
    *out = v.asInt64();
    return true;
}

// Carries ReadInt over to a field of another width. The bounds must lie within T, since the cast
// back would shorten a larger value without notice: 65535 fits 16 unsigned bits, 65536 would
// become 0. Starting from the field's own value makes an absent key write back what was there.
template <typename T>
bool ReadNumber(const Json::Value& object, const char* key, int64_t low, int64_t high, T* out, std::string* error)
{
    int64_t value = static_cast<int64_t>(*out);
    if (!ReadInt(object, key, low, high, &value, error))
    {
        return false;
    }
    *out = static_cast<T>(value);
    return true;
}

// maxLength counts bytes of the UTF-8 text, not characters, so a name with accents reaches it
// sooner.
bool ReadText(const Json::Value& object, const char* key, size_t maxLength, std::string* out, std::string* error)
{
    if (!object.isMember(key))
    {
        return true;
    }
    if (!object[key].isString() || object[key].asString().size() > maxLength)
    {
        *error = std::string("\"") + key + "\" must be a text of at most " + std::to_string(maxLength) + " bytes";
        return false;
    }
    *out = object[key].asString();
    return true;
}

// The numbers 0 and 1 are refused, as isBool holds for true and false alone.
bool ReadBool(const Json::Value& object, const char* key, bool* out, std::string* error)
{
    if (!object.isMember(key))
    {
        return true;
    }
    if (!object[key].isBool())
    {
        *error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    *out = object[key].asBool();
    return true;
}

// Checks the fields one by one first and then the rules that tie them together. out changes along
// the way, so after false it holds a mix and the caller gives up the whole device.
bool ReadStream(const Json::Value& object, const char* key, SimStreamSize* out, std::string* error)
{
    if (!object.isMember(key))
    {
        return true;
    }
    const Json::Value& v = object[key];
    if (!v.isObject())
    {
        *error = std::string("\"") + key + "\" must be an object";
        return false;
    }
    // Seeded from the current setting, so a stream object without a codec keeps it.
    std::string codec = out->h265 ? "H.265" : "H.264";
    if (!ReadNumber(v, "width", 16, 4096, &out->width, error) ||
        !ReadNumber(v, "height", 16, 4096, &out->height, error) ||
        !ReadNumber(v, "frameRate", 1, 60, &out->frameRate, error) ||
        !ReadNumber(v, "kbps", 0, 100000, &out->kbps, error) || !ReadText(v, "codec", 8, &codec, error) ||
        !ReadText(v, "file", 4096, &out->file, error))
    {
        return false;
    }
    if (codec != "H.264" && codec != "H.265")
    {
        *error = std::string("\"codec\" of \"") + key + "\" must be \"H.264\" or \"H.265\"";
        return false;
    }
    out->h265 = codec == "H.265";
    // 0 is a mode of its own, so the plain range check above cannot express the gap from 1 to 15
    // and it is closed here.
    if (out->kbps > 0 && out->kbps < 16)
    {
        *error = std::string("\"kbps\" of \"") + key + "\" must be 0 (the test picture) or at least 16";
        return false;
    }
    // With kbps 0 this rule does not apply, and sizes from 16 up are allowed.
    if (out->kbps > 0 && (out->width < 64 || out->height < 64))
    {
        *error = std::string("camera-like pictures of \"") + key + "\" need at least 64 x 64";
        return false;
    }
    // The comma expression stores the message and yields false in one step; a width of 1921 ends
    // up there.
    return (out->width % 2 == 0 && out->height % 2 == 0) || (*error = "picture sizes must be even", false);
}

// Two digits make a byte, high digit first: 7f gives 7 * 16 + 15 = 127. Both letter cases are
// accepted. An empty text gives true and no bytes, so the caller has to check the length, and out
// is partly filled when a bad digit ends the loop.
bool HexToBytes(const std::string& text, std::vector<uint8_t>* out)
{
    if (text.size() % 2 != 0)
    {
        return false;
    }
    out->clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        int value = 0;
        for (int k = 0; k < 2; ++k)
        {
            char c = text[i + k];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0)
            {
                return false;
            }
            value = value * 16 + d;
        }
        out->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// Appends to out without clearing it. It serves both the device's own list and the list of each
// single channel.
bool ReadProtocols(const Json::Value& list, std::vector<SimPtzProtocol>* out, std::string* error)
{
    if (!list.isArray() || list.size() > 255)
    {
        *error = "a PTZ protocol list must be a list of at most 255 protocols";
        return false;
    }
    for (const Json::Value& entry : list)
    {
        SimPtzProtocol protocol;
        if (!entry.isObject() || !ReadNumber(entry, "code", 0, 0xFFFFFFFFLL, &protocol.code, error) ||
            !ReadText(entry, "name", 16, &protocol.name, error))
        {
            // error is still empty just when entry was no object, because a failed Read helper
            // leaves its own, more exact message. The same test follows the other object checks
            // below.
            if (error->empty())
            {
                *error = "a PTZ protocol must be an object";
            }
            return false;
        }
        out->push_back(protocol);
    }
    return true;
}

// "hostileAnswers": answers given in place of the device's own (docs/devsim-settings.md).
bool ReadHostileAnswers(const Json::Value& h, SimHostileAnswers* out, std::string* error)
{
    if (!h.isObject())
    {
        *error = "\"hostileAnswers\" must be an object";
        return false;
    }
    // The flags record that a key is present, so a stated 0 differs from no statement at all.
    out->ipChannelCount = h.isMember("ipChannelCount");
    out->ipChannelStart = h.isMember("ipChannelStart");
    if (!ReadNumber(h, "ipChannelCount", 0, 0xFFFFFFFFLL, &out->statedIpChannels, error) ||
        !ReadNumber(h, "ipChannelStart", 0, 0xFFFFFFFFLL, &out->statedStartDChannel, error))
    {
        return false;
    }
    if (h.isMember("serverState"))
    {
        const Json::Value& state = h["serverState"];
        out->serverState = true;
        if (!state.isObject())
        {
            *error = "\"serverState\" must be an object";
            return false;
        }
        // The two counts take the whole signed 32-bit range, so a file can state negative numbers
        // that no real server would have.
        if (!ReadNumber(state, "relays", INT32_MIN, INT32_MAX, &out->statedRelays, error) ||
            !ReadNumber(state, "clients", INT32_MIN, INT32_MAX, &out->statedClients, error) ||
            !ReadNumber(state, "poolLower", 0, 65535, &out->statedPoolLower, error) ||
            !ReadNumber(state, "poolUpper", 0, 65535, &out->statedPoolUpper, error) ||
            !ReadNumber(state, "rtspPort", 0, 65535, &out->statedRtspPort, error))
        {
            return false;
        }
    }
    // This has to stay the last section, because a missing patrolPoints leaves the function here
    // and anything added below would be skipped.
    if (!h.isMember("patrolPoints"))
    {
        return true;
    }
    // Set before the points are read, so an empty list still counts as a stated patrol, one
    // without points.
    out->patrol = true;
    const Json::Value& points = h["patrolPoints"];
    if (!points.isArray() || points.size() > 32)
    {
        *error = "\"patrolPoints\" must be a list of at most 32 points";
        return false;
    }
    for (const Json::Value& point : points)
    {
        SimPatrolPoint read;
        if (!point.isObject() || !ReadNumber(point, "preset", 0, 255, &read.preset, error) ||
            !ReadNumber(point, "dwell", 0, 255, &read.dwell, error) ||
            !ReadNumber(point, "speed", 0, 255, &read.speed, error))
        {
            if (error->empty())
            {
                *error = "a patrol point must be an object";
            }
            return false;
        }
        out->patrolPoints.push_back(read);
    }
    return true;
}

// The camera settings part of a device (docs/devsim-settings.md).
bool ParseSettings(const Json::Value& d, SimDeviceConfig* c, std::string* error)
{
    if (d.isMember("videoStandard"))
    {
        // A value that is no text is replaced by one that fails the next test, so a single message
        // covers wrong types and wrong words.
        const std::string standard = d["videoStandard"].isString() ? d["videoStandard"].asString() : "";
        if (standard != "PAL" && standard != "NTSC")
        {
            *error = "\"videoStandard\" must be PAL or NTSC";
            return false;
        }
        c->ntsc = standard == "NTSC";
    }
    if (!ReadBool(d, "compressionAbility", &c->compressionAbility, error) ||
        !ReadNumber(d, "audioInputType", 0, 255, &c->audioInputType, error))
    {
        return false;
    }
    if (!ReadNumber(d, "audioEncodeType", 0, 255, &c->audioEncodeType, error) ||
        !ReadText(d, "accessCameraInfo", 28, &c->accessCameraInfo, error) ||
        !ReadNumber(d, "accessCameraInterface", 0, 255, &c->accessCameraInterface, error) ||
        !ReadBool(d, "holidays", &c->holidays, error))
    {
        return false;
    }
    if (d.isMember("ptzProtocols") && !ReadProtocols(d["ptzProtocols"], &c->ptzProtocols, error))
    {
        return false;
    }
    if (d.isMember("channelPtzProtocols"))
    {
        const Json::Value& lists = d["channelPtzProtocols"];
        if (!lists.isArray() || lists.size() > 64)
        {
            *error = "\"channelPtzProtocols\" must be a list of protocol lists";
            return false;
        }
        for (const Json::Value& list : lists)
        {
            // Added before it is read, so an empty list still takes its place and the lists after
            // it keep their positions.
            c->channelPtzProtocols.emplace_back();
            if (!ReadProtocols(list, &c->channelPtzProtocols.back(), error))
            {
                return false;
            }
        }
    }
    if (d.isMember("ptzDecoder"))
    {
        const Json::Value& p = d["ptzDecoder"];
        // Filled in place, so keys left out keep the decoder's defaults.
        SimPtzDecoder& decoder = c->ptzDecoder;
        if (!p.isObject() || !ReadNumber(p, "baud", 0, 0xFFFFFFFFLL, &decoder.baud, error) ||
            !ReadNumber(p, "dataBits", 0, 255, &decoder.dataBits, error) ||
            !ReadNumber(p, "stopBits", 0, 255, &decoder.stopBits, error) ||
            !ReadNumber(p, "parity", 0, 255, &decoder.parity, error) ||
            !ReadNumber(p, "flowControl", 0, 255, &decoder.flowControl, error) ||
            !ReadNumber(p, "protocol", 0, 65535, &decoder.protocol, error) ||
            !ReadNumber(p, "address", 0, 65535, &decoder.address, error))
        {
            if (error->empty())
            {
                *error = "\"ptzDecoder\" must be an object";
            }
            return false;
        }
    }
    if (d.isMember("ipAlarmOutputs"))
    {
        const Json::Value& list = d["ipAlarmOutputs"];
        if (!list.isArray() || list.size() > 64)
        {
            *error = "\"ipAlarmOutputs\" must be a list of at most 64 outputs";
            return false;
        }
        // Both numbers count from 1, so a stated 0 is refused.
        for (const Json::Value& entry : list)
        {
            SimIpAlarmOut output;
            if (!entry.isObject() || !ReadNumber(entry, "ipDevice", 1, 255, &output.ipDevice, error) ||
                !ReadNumber(entry, "output", 1, 255, &output.output, error))
            {
                if (error->empty())
                {
                    *error = "an IP alarm output must be an object";
                }
                return false;
            }
            c->ipAlarmOutputs.push_back(output);
        }
    }
    if (d.isMember("abilityDocuments"))
    {
        const Json::Value& documents = d["abilityDocuments"];
        if (!documents.isObject())
        {
            *error = "\"abilityDocuments\" must be an object of texts";
            return false;
        }
        // Documents are stored under their member name. The size limit holds per document;
        // together they are bounded by the 4 MiB limit of LoadConfigFile when the config comes
        // from a file.
        for (const std::string& name : documents.getMemberNames())
        {
            if (!documents[name].isString() || documents[name].asString().size() > 256 * 1024)
            {
                *error = "an ability document must be a text of at most 262144 bytes";
                return false;
            }
            c->abilityDocuments[name] = documents[name].asString();
        }
    }
    if (d.isMember("hostileAnswers") && !ReadHostileAnswers(d["hostileAnswers"], &c->hostile, error))
    {
        return false;
    }
    return true;
}

// Fills c in steps that build on one another: the role decides which ports are read, and the
// channel counts must be known before ipSources is checked. The name is read first so that
// ParseConfig can put it into the error. On false, c is partly filled and ParseConfig does not add
// it.
bool ParseDevice(const Json::Value& d, SimDeviceConfig* c, std::string* error)
{
    if (!d.isObject())
    {
        *error = "a device must be an object";
        return false;
    }
    std::string role = "device";
    if (!ReadText(d, "name", 63, &c->name, error) || !ReadText(d, "role", 32, &role, error))
    {
        return false;
    }
    if (c->name.empty())
    {
        *error = "a device needs a \"name\"";
        return false;
    }
    if (role == "device")
    {
        c->role = SimRole::Device;
    }
    else if (role == "streamServer")
    {
        c->role = SimRole::StreamServer;
    }
    else if (role == "resolver")
    {
        c->role = SimRole::Resolver;
    }
    else
    {
        *error = "\"role\" must be device, streamServer or resolver";
        return false;
    }
    std::string key;
    // One && chain, so reading stops at the first bad key and its message is kept. Each range must
    // fit its field, as ReadNumber casts. The clock offset reaches 100 * 365 * 86400 = 3153600000
    // seconds, which is past signed 32 bits, hence the LL.
    bool ok =
        ReadNumber(d, "type", 0, 65535, &c->deviceType, error) &&
        ReadNumber(d, "discoveryType", 0, 65535, &c->discoveryType, error) &&
        ReadText(d, "serial", 47, &c->serial, error) && ReadText(d, "ddns", 63, &c->ddnsName, error) &&
        ReadNumber(d, "port", 0, 65535, &c->port, error) &&
        ReadNumber(d, "analogChannels", 0, 64, &c->analogChannels, error) &&
        ReadNumber(d, "startChannel", 1, 200, &c->startChannel, error) &&
        ReadNumber(d, "ipChannels", 0, 64, &c->ipChannels, error) &&
        ReadNumber(d, "startDChannel", 1, 200, &c->startDChannel, error) &&
        ReadNumber(d, "zeroChannels", 0, 16, &c->zeroChannels, error) &&
        ReadNumber(d, "alarmInputs", 0, 32, &c->alarmInputs, error) &&
        ReadNumber(d, "alarmOutputs", 0, 32, &c->alarmOutputs, error) &&
        ReadNumber(d, "disks", 0, 33, &c->disks, error) &&
        ReadNumber(d, "networkCards", 1, 2, &c->networkCards, error) && ReadBool(d, "bonding", &c->bonding, error) &&
        ReadNumber(d, "language", 0, 255, &c->language, error) &&
        ReadNumber(d, "support", 0, 255, &c->support, error) && ReadBool(d, "active", &c->active, error) &&
        ReadBool(d, "ptz", &c->ptz, error) && ReadBool(d, "fisheye", &c->fisheye, error) &&
        ReadNumber(d, "fisheyeGroups", 0, 64, &c->fisheyeGroups, error) &&
        ReadNumber(d, "fisheyeMounting", 0, 255, &c->fisheyeMounting, error) &&
        ReadNumber(d, "clockOffsetSeconds", -100LL * 365 * 86400, 100LL * 365 * 86400, &c->clockOffsetSeconds, error) &&
        ReadStream(d, "mainStream", &c->mainStream, error) && ReadStream(d, "subStream", &c->subStream, error) &&
        ReadNumber(d, "lockAfterFailures", 0, 100, &c->lockAfterFailures, error) &&
        ReadNumber(d, "lockSeconds", 1, 86400, &c->lockSeconds, error) &&
        ReadNumber(d, "loginCost", kxwire::kMinLoginCost, kxwire::kMaxLoginCost, &c->loginCost, error) &&
        ReadNumber(d, "keepAliveTimeoutMs", 100, 3600000, &c->keepAliveTimeoutMs, error) &&
        ReadNumber(d, "randomAlarmMs", 0, 3600000, &c->randomAlarmMs, error) &&
        ReadNumber(d, "recordDays", 1, 90, &c->recordDays, error) &&
        ReadNumber(d, "recordFileSeconds", 10, 86400, &c->recordFileSeconds, error) &&
        ReadNumber(d, "pictureIntervalSeconds", 0, 86400, &c->pictureIntervalSeconds, error) &&
        ReadNumber(d, "searchDelayMs", 0, 60000, &c->searchDelayMs, error) &&
        ReadNumber(d, "playbackKbps", 0, 10000000, &c->playbackKbps, error) &&
        ReadNumber(d, "motionEventsPerDay", 0, 20000, &c->motionEventsPerDay, error) &&
        ReadNumber(d, "cardRecordsPerDay", 0, 100, &c->cardRecordsPerDay, error) &&
        ReadBool(d, "pcNvr", &c->pcNvr, error) && ReadText(d, "mac", 19, &c->mac, error) &&
        ReadText(d, "softwareVersion", 47, &c->softwareVersion, error) &&
        ReadText(d, "typeName", 47, &c->typeName, error) && ReadText(d, "startTime", 47, &c->startTime, error) &&
        ReadNumber(d, "abilities", 0, 255, &c->abilities, error) &&
        ReadText(d, "securityCode", 127, &c->securityCode, error) &&
        ReadText(d, "defaultPassword", 16, &c->defaultPassword, error) &&
        ReadText(d, "resetSecret", 128, &c->resetSecret, error);
    // These two ports are read for this role alone, and their defaults are set first, so a file
    // may leave them out. Two stream servers that both do so collide on 554 in ParseConfig.
    if (ok && c->role == SimRole::StreamServer)
    {
        c->rtspPort = 554;
        c->privatePort = 11119;
        ok = ReadNumber(d, "rtspPort", 0, 65535, &c->rtspPort, error) &&
             ReadNumber(d, "privatePort", 0, 65535, &c->privatePort, error);
        // Both may be 0, but one fixed port cannot serve two listeners.
        if (ok && c->rtspPort != 0 && c->rtspPort == c->privatePort)
        {
            *error = "\"rtspPort\" and \"privatePort\" must differ";
            ok = false;
        }
    }
    if (!ok)
    {
        return false;
    }
    // Channel numbers must not be shared: 4 analog channels from 1 take 1 to 4, so IP channels can
    // start at 5 or later. With one kind alone nothing can clash, and the start numbers are not
    // compared.
    if (c->analogChannels > 0 && c->ipChannels > 0 && c->startDChannel < c->startChannel + c->analogChannels)
    {
        *error = "IP channel numbers overlap the analog ones";
        return false;
    }
    // Each count alone may reach 64, so the sum needs a check of its own: 40 analog and 30 IP
    // channels make 70 and are refused.
    if (c->analogChannels + c->ipChannels > 64)
    {
        *error = "at most 64 analog and IP channels";
        return false;
    }
    if (d.isMember("users"))
    {
        if (!d["users"].isArray())
        {
            *error = "\"users\" must be a list";
            return false;
        }
        for (const Json::Value& u : d["users"])
        {
            SimUser user;
            if (!u.isObject() || !ReadText(u, "name", 31, &user.name, error) ||
                !ReadText(u, "password", 63, &user.password, error) ||
                !ReadNumber(u, "level", 0, 2, &user.level, error))
            {
                if (error->empty())
                {
                    *error = "a user must be an object";
                }
                return false;
            }
            // ReadText accepts both an absent and an empty name, so they are caught here.
            if (user.name.empty())
            {
                *error = "a user needs a \"name\"";
                return false;
            }
            c->users.push_back(user);
        }
    }
    if (d.isMember("channelNames"))
    {
        if (!d["channelNames"].isArray())
        {
            *error = "\"channelNames\" must be a list";
            return false;
        }
        for (const Json::Value& n : d["channelNames"])
        {
            if (!n.isString() || n.asString().size() > 31)
            {
                *error = "a channel name is a text of at most 31 bytes";
                return false;
            }
            c->channelNames.push_back(n.asString());
        }
    }
    if (d.isMember("alarmChannels"))
    {
        // One list of channel numbers per alarm input: the channels that record its events.
        const Json::Value& lists = d["alarmChannels"];
        // ok is part of both loop conditions, so the first wrong value ends the reading and no
        // value is indexed as a list unless it is one. An input may have an empty list. A partly
        // read list is still appended, which does not matter because the function then returns
        // false.
        bool ok = lists.isArray() && lists.size() <= 32;
        for (Json::ArrayIndex i = 0; ok && i < lists.size(); ++i)
        {
            ok = lists[i].isArray() && lists[i].size() <= 64;
            std::vector<int> channels;
            for (Json::ArrayIndex j = 0; ok && j < lists[i].size(); ++j)
            {
                ok = lists[i][j].isIntegral() && lists[i][j].asInt() >= 1 && lists[i][j].asInt() <= 255;
                if (ok)
                {
                    channels.push_back(lists[i][j].asInt());
                }
            }
            c->alarmChannels.push_back(channels);
        }
        if (!ok)
        {
            *error = "\"alarmChannels\" must be a list of channel number lists";
            return false;
        }
    }
    if (d.isMember("diskSizes"))
    {
        const Json::Value& list = d["diskSizes"];
        if (!list.isArray() || list.size() > 33)
        {
            *error = "\"diskSizes\" must be a list of at most 33 disks";
            return false;
        }
        for (const Json::Value& entry : list)
        {
            SimDisk disk;
            if (!entry.isObject() || !ReadNumber(entry, "capacityMB", 0, 0xFFFFFFFFLL, &disk.capacityMB, error) ||
                !ReadNumber(entry, "freeMB", 0, 0xFFFFFFFFLL, &disk.freeMB, error))
            {
                if (error->empty())
                {
                    *error = "a disk must be an object";
                }
                return false;
            }
            c->diskSizes.push_back(disk);
        }
        // The list overrules the disks count read earlier: a count of 8 with two entries here
        // gives 2, and an empty list gives 0.
        c->disks = static_cast<int>(c->diskSizes.size());
    }
    if (d.isMember("ipSources"))
    {
        const Json::Value& list = d["ipSources"];
        // The list's size is unsigned and ipChannels signed, so the cast avoids a mixed
        // comparison. Fewer sources than channels are allowed.
        if (!list.isArray() || static_cast<int>(list.size()) > c->ipChannels)
        {
            *error = "\"ipSources\" must be a list of at most \"ipChannels\" sources";
            return false;
        }
        for (const Json::Value& s : list)
        {
            SimIpSource source;
            if (!s.isObject() || !ReadNumber(s, "type", 0, 5, &source.type, error) ||
                !ReadText(s, "device", 63, &source.device, error) ||
                !ReadText(s, "address", 63, &source.address, error) ||
                !ReadNumber(s, "port", 0, 65535, &source.port, error) ||
                !ReadNumber(s, "channel", 1, 255, &source.channel, error) ||
                !ReadText(s, "identifier", 31, &source.identifier, error))
            {
                if (error->empty())
                {
                    *error = "an IP source must be an object";
                }
                return false;
            }
            // The range 0 to 5 above lets 3 and 4 through, which are refused here.
            if (source.type != 0 && source.type != 1 && source.type != 2 && source.type != 5)
            {
                *error = "an IP source's \"type\" must be 0, 1, 2 or 5";
                return false;
            }
            // The source may name a device further down the file, so ParseConfig checks the name
            // once all devices are read.
            c->ipSources.push_back(source);
        }
    }
    if (d.isMember("linkKey"))
    {
        const Json::Value& k = d["linkKey"];
        std::string hex;
        if (!k.isObject() || !ReadNumber(k, "number", 1, 255, &c->linkKeyNumber, error) ||
            !ReadText(k, "key", 256, &hex, error))
        {
            if (error->empty())
            {
                *error = "\"linkKey\" must be an object";
            }
            return false;
        }
        // A key left out converts without error to 0 bytes, so the length test refuses it too. The
        // 256 digits that ReadText allows make exactly the 128 bytes needed.
        if (!HexToBytes(hex, &c->linkKey) || c->linkKey.size() != 128)
        {
            *error = "\"linkKey\".\"key\" must be 128 bytes in hexadecimal";
            return false;
        }
        // Set last, so an enabled link key has a complete key behind it.
        c->linkKeyEnabled = true;
    }
    if (!ParseSettings(d, c, error))
    {
        return false;
    }
    if (d.isMember("script"))
    {
        if (!d["script"].isArray())
        {
            *error = "\"script\" must be a list";
            return false;
        }
        for (const Json::Value& s : d["script"])
        {
            SimScriptAlarm a;
            // Times are in milliseconds, up to 86400000 or 24 hours. Channel -1 is allowed, as it
            // stands for the device's first channel.
            if (!s.isObject() || !ReadNumber(s, "atMs", 0, 86400000, &a.atMs, error) ||
                !ReadNumber(s, "repeatMs", 0, 86400000, &a.repeatMs, error) ||
                !ReadNumber(s, "command", 0, 0xFFFF, &a.command, error) ||
                !ReadNumber(s, "alarmType", 0, 0xFFFF, &a.alarmType, error) ||
                !ReadNumber(s, "channel", -1, 255, &a.channel, error) ||
                !ReadNumber(s, "alarmInput", 0, 159, &a.alarmInput, error))
            {
                if (error->empty())
                {
                    *error = "a script entry must be an object";
                }
                return false;
            }
            // 0 means that the alarm is raised once. The floor of 100 ms keeps CAlarmScheduler
            // from raising one entry in an almost unbroken loop.
            if (a.repeatMs != 0 && a.repeatMs < 100)
            {
                *error = "\"repeatMs\" must be 0 or at least 100";
                return false;
            }
            c->script.push_back(a);
        }
    }
    return true;
}
}  // namespace

// Starts from a default config, so nothing of an earlier one remains. The devices are parsed and
// checked for clashes in a first pass, the links between them in a second. On false, config may
// hold the devices ahead of the bad one and is not to be used.
bool ParseConfig(const std::string& text, SimConfig* config, std::string* error)
{
    // Has to come before any reader runs, as they take an empty error to mean that no message has
    // been set yet.
    error->clear();
    *config = SimConfig();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // A key given twice in one object becomes a parse error; otherwise the later value would
    // replace the earlier one unnoticed.
    builder["rejectDupKeys"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseError;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &parseError))
    {
        *error = "not valid JSON: " + parseError;
        return false;
    }
    // isObject is tested first, as JsonCpp does not allow indexing other types by name.
    if (!root.isObject() || !root["devices"].isArray())
    {
        *error = "the file needs a \"devices\" list";
        return false;
    }
    if (root.isMember("control"))
    {
        const Json::Value& c = root["control"];
        if (!c.isObject() || !ReadNumber(c, "port", 0, 65535, &config->controlPort, error))
        {
            if (error->empty())
            {
                *error = "\"control\" must be an object";
            }
            return false;
        }
        // The key's presence switches control on, so an empty object is enough and takes the
        // default port. Discovery below works the same way.
        config->controlEnabled = true;
    }
    if (root.isMember("discovery"))
    {
        const Json::Value& c = root["discovery"];
        if (!c.isObject() || !ReadNumber(c, "port", 0, 65535, &config->discoveryPort, error))
        {
            if (error->empty())
            {
                *error = "\"discovery\" must be an object";
            }
            return false;
        }
        config->discoveryEnabled = true;
    }
    std::set<std::string> names;
    std::set<uint16_t> ports;
    for (const Json::Value& d : root["devices"])
    {
        SimDeviceConfig device;
        // The number counts from 1, and the name is added if it was read before the error. A fault
        // in the second device, cam2, is reported as device 2 (cam2) followed by the reason.
        if (!ParseDevice(d, &device, error))
        {
            *error = "device " + std::to_string(config->devices.size() + 1) +
                     (device.name.empty() ? "" : " (" + device.name + ")") + ": " + *error;
            return false;
        }
        // CDevSim finds devices by name, so a name may occur once. Configure repeats the test for
        // configs that do not come from here or are added up.
        if (!names.insert(device.name).second)
        {
            *error = "device name \"" + device.name + "\" is used twice";
            return false;
        }
        // One set holds all three kinds of port, so an RTSP port cannot equal another device's
        // main port either. 0 is skipped, as it asks for a free port and may occur many times.
        for (uint16_t port : {device.port, device.rtspPort, device.privatePort})
        {
            if (port != 0 && !ports.insert(port).second)
            {
                *error = "port " + std::to_string(port) + " is used twice";
                return false;
            }
        }
        config->devices.push_back(device);
    }
    // Runs after the whole list is read, so a source may name a device that comes later. A source
    // without a device name is not checked.
    for (const SimDeviceConfig& device : config->devices)
    {
        for (const SimIpSource& source : device.ipSources)
        {
            if (!source.device.empty() && names.count(source.device) == 0)
            {
                *error = "device " + device.name + ": IP source \"" + source.device + "\" is not a device of the file";
                return false;
            }
        }
    }
    return true;
}

// Reads the file whole and hands the text to ParseConfig, so an empty file ends as a JSON error.
// Relative stream files are tied to the config's folder here, because ParseConfig gets the text
// alone and does not know where it came from.
bool LoadConfigFile(const std::string& path, SimConfig* config, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > 4 * 1024 * 1024)
    {
        *error = path + " is too large";
        return false;
    }
    if (!ParseConfig(text.str(), config, error))
    {
        return false;
    }
    // For /data/sim/devices.json, a stream file clips/a.h264 becomes /data/sim/clips/a.h264,
    // whatever the working directory is. A path without a folder has an empty parent, and the file
    // name then stays as written.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (SimDeviceConfig& device : config->devices)
    {
        // The list holds pointers so that the loop changes the streams in place and not copies of
        // them.
        for (SimStreamSize* stream : {&device.mainStream, &device.subStream})
        {
            if (!stream->file.empty() && std::filesystem::path(stream->file).is_relative())
            {
                stream->file = (folder / stream->file).string();
            }
        }
    }
    return true;
}

// kbps 0 selects the test picture, and the file name is cleared with it, so the streams no longer
// refer to files on disk. Size, frame rate and codec stay as configured.
void UseTestPictures(SimConfig& config)
{
    for (SimDeviceConfig& device : config.devices)
    {
        for (SimStreamSize* stream : {&device.mainStream, &device.subStream})
        {
            stream->kbps = 0;
            stream->file.clear();
        }
    }
}
// Port 0 lets several emulators run side by side, as each takes free ports; the numbers in use
// come from CDevSim::Port after Start. Without scripts and random intervals the scheduler has no
// events and starts no thread, so alarms come on request alone. Discovery stays switched as it was
// and only moves to a free port.
void MakeQuietAndEphemeral(SimConfig& config)
{
    config.controlEnabled = false;
    config.controlPort = 0;
    config.discoveryPort = 0;
    for (SimDeviceConfig& device : config.devices)
    {
        device.port = 0;
        device.rtspPort = 0;
        device.privatePort = 0;
        device.randomAlarmMs = 0;
        device.script.clear();
    }
}
}  // namespace devsim
