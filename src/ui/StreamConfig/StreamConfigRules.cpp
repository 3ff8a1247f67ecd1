/*
 * Turns facts about a camera, a copy choice or a device field into the answers the settings view
 * acts on. A copy choice passes through several steps: OfferForCopy filters the candidates, Choose
 * stores the accepted keys, Take hands them over for one save, and CopyTargetOf judges each key
 * again at that moment. CCopySelection holds the state between those steps and ignores a kind out
 * of range, such as the -1 of CopyKindOfPage.
 */
#include "StreamConfigRules.h"

#include <algorithm>
#include <cstring>

namespace KestrelStreamConfig {
int CopyKindOfPage(int page)
{
    switch (page)
    {
        case PageQuality:
            return CopyQuality;
        case PageSchedule:
            return CopySchedule;
        case PageDisplay:
            return CopyDisplay;
        case PagePtz:
            return CopyPtz;
        case PageConnection:
            return CopyConnection;
        default:
            return -1;
    }
}

Availability AvailabilityOf(const CameraFacts& facts)
{
    Availability out;
    const bool loginFree = facts.channelKind == ChannelLoginFree;
    const bool zero = facts.channelKind == ChannelZero;
    out.editable = facts.configRight && (facts.loggedIn || loginFree);
    out.areaEnabled = out.editable && facts.deviceType != kDeviceTypeLocked;
    out.connectionOnly = zero || loginFree;
    out.serverControlsEnabled = !loginFree;
    out.streamTypeEnabled = !zero;
    // Pages count from 1 and the array from 0: a zero channel ends with only pages[8] set, the
    // Connection page.
    for (int page = PagePicture; page <= PageConnection; ++page)
    {
        bool on = !out.connectionOnly || page == PageConnection;
        if (page == PageVideoLoss)
        {
            on = on && facts.videoLossAbility;
        }
        out.pages[page - 1] = on;
    }
    return out;
}

bool MayWriteBlock(BlockState state)
{
    return state == BlockState::Read;
}

bool OfferForCopy(const CopyCandidate& candidate, uint32_t currentKey, int copyKind)
{
    // A camera without right 5 is left out here, and CopyTargetOf tests the right again because it
    // can change before the save.
    if (!candidate.isCamera || !candidate.hasEntry || candidate.key == currentKey || !candidate.configRight)
    {
        return false;
    }
    return candidate.channelKind != ChannelZero || copyKind == CopyConnection;
}

// The pending flag survives, so a kind can be pending with no keys; a save then takes an empty
// list and writes to no other camera.
void CCopySelection::Withdraw(int kind)
{
    if (kind >= 0 && kind < kCopyKindCount)
    {
        m_keys[kind].clear();
    }
}

void CCopySelection::Choose(int kind, std::vector<uint32_t> keys)
{
    if (kind >= 0 && kind < kCopyKindCount)
    {
        m_pending[kind] = true;
        m_keys[kind] = std::move(keys);
    }
}

bool CCopySelection::IsPending(int kind) const
{
    return kind >= 0 && kind < kCopyKindCount && m_pending[kind];
}

const std::vector<uint32_t>& CCopySelection::Keys(int kind) const
{
    // The function returns a reference, so a kind out of range needs an empty list that outlives
    // the call.
    static const std::vector<uint32_t> none;
    return kind >= 0 && kind < kCopyKindCount ? m_keys[kind] : none;
}

std::vector<uint32_t> CCopySelection::Take(int kind)
{
    std::vector<uint32_t> keys;
    if (kind >= 0 && kind < kCopyKindCount)
    {
        // The swap empties the stored list while handing it over, so a second Take gives no keys
        // until Choose runs again.
        keys.swap(m_keys[kind]);
        m_pending[kind] = false;
    }
    return keys;
}

void CCopySelection::ClearAll()
{
    m_pending.fill(false);
    for (auto& keys : m_keys)
    {
        keys.clear();
    }
}

CopyTarget CopyTargetOf(uint32_t key, uint32_t currentKey, bool entryExists, bool configRight)
{
    if (key == currentKey)
    {
        return CopyTarget::SkipCurrent;
    }
    // Tested before the right, because a removed entry has no right either and would otherwise
    // count as refused.
    if (!entryExists)
    {
        return CopyTarget::SkipGone;
    }
    return configRight ? CopyTarget::Write : CopyTarget::Refused;
}

int ProtocolCount(uint32_t count)
{
    // The minimum is taken while the count is still unsigned: 0xFFFFFFFF gives 200, where casting
    // first would give a negative number.
    return static_cast<int>(std::min<uint32_t>(count, kMaxPtzProtocols));
}

uint16_t NormalizedProtocol(uint16_t code)
{
    return code >= kMaxPtzProtocols ? 0 : code;
}

QByteArray ProtocolDescription(const char* bytes)
{
    if (bytes == nullptr)
    {
        return QByteArray();
    }
    // A description that fills all 16 bytes has no terminator, so the search and the copy both
    // stop at the field's size.
    const void* end = std::memchr(bytes, 0, kPtzDescriptionBytes);
    const int size = end != nullptr ? static_cast<int>(static_cast<const char*>(end) - bytes) : kPtzDescriptionBytes;
    return QByteArray(bytes, size);
}

uint32_t CodeOrKept(std::optional<int> currentData, uint32_t read)
{
    // The optional keeps a chosen code 0 apart from no choice at all.
    return currentData.has_value() ? static_cast<uint32_t>(*currentData) : read;
}

uint16_t AddressOf(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    // "70000" parses but exceeds 16 bits, so it gives 0 instead of a truncated 4464.
    return ok && value <= 0xFFFF ? static_cast<uint16_t>(value) : 0;
}

PreviewGeometry PreviewGeometryOf(bool ntsc)
{
    PreviewGeometry out;
    if (ntsc)
    {
        // Both formats keep rows of 16 pixels: 240 / 15 here and 288 / 18 by default.
        out.sizeArg = 1;
        out.height = 240;
        out.gridRows = 15;
    }
    return out;
}

bool BlocksDiffer(const void* working, const void* device, size_t size)
{
    return std::memcmp(working, device, size) != 0;
}
}  // namespace KestrelStreamConfig
