#pragma once
// The decisions of the camera settings view that need no widget: its nine pages and which of them
// are built, which pages a camera offers, the per-page load flags, the copy lists and their
// selection by camera-entry key, the PTZ page's codes, and when a device block may be written.
//
// Threads: stateless and pure apart from the two small value classes; any thread.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace KestrelStreamConfig {
// Page numbers, in the order of the page buttons; the page's index in the stacked widget is n - 1.
enum Page : int
{
    PagePicture = 1,
    PageQuality = 2,
    PageSchedule = 3,
    PageDisplay = 4,
    PageMotion = 5,
    PageTampering = 6,
    PageVideoLoss = 7,
    PagePtz = 8,
    PageConnection = 9,
};
constexpr int kPageCount = 9;
constexpr bool IsPage(int page)
{
    return page >= PagePicture && page <= PageConnection;
}

// The copy kinds of the five pages with "Copy to ...".
enum CopyKind : int
{
    CopyQuality = 0,
    CopySchedule = 1,
    CopyDisplay = 2,
    CopyPtz = 3,
    CopyConnection = 4,
};
constexpr int kCopyKindCount = 5;
// The copy kind of a page; -1 for pages without "Copy to ...".
int CopyKindOfPage(int page);

// Channel kinds of the channel record.
enum ChannelKind : int
{
    ChannelAnalog = 0,
    ChannelIp = 1,
    ChannelZero = 2,
    ChannelLoginFree = 3,
};
// Device types with a rule of their own.
constexpr int kDeviceTypeLocked = 705;  // shown, never edited
constexpr int kDeviceTypePcNvr = 2301;  // PTZ protocols per channel

// What the view knows of a camera when it loads it.
struct CameraFacts
{
    int channelKind = ChannelAnalog;
    int deviceType = 0;        // the device record's type column
    bool loggedIn = false;     // the device's login id is not negative
    bool configRight = false;  // right 5 on the camera entry
    bool videoLossAbility = false;
};

struct Availability
{
    // Right 5 and a login (a kind-3 channel needs the right but no login).
    bool editable = false;
    // The settings area is enabled (editable and not a locked device type).
    bool areaEnabled = false;
    // The page buttons, by page number - 1.
    std::array<bool, kPageCount> pages{};
    // A camera that offers only the Connection page shows it.
    bool connectionOnly = false;
    bool streamTypeEnabled = true;
    bool serverControlsEnabled = true;
};
Availability AvailabilityOf(const CameraFacts& facts);

// One needs-load flag per page: a page is read at most once per camera load.
class CPageLoadFlags
{
public:
    void SetAll() { m_flags.fill(true); }
    bool NeedsLoad(int page) const { return IsPage(page) && m_flags[page - 1]; }
    void Clear(int page)
    {
        if (IsPage(page))
        {
            m_flags[page - 1] = false;
        }
    }

private:
    std::array<bool, kPageCount> m_flags{{true, true, true, true, true, true, true, true, true}};
};

// Where a device block stands since the camera was loaded. A block whose read failed holds zeros
// and must never reach the device.
enum class BlockState
{
    NotRead,
    Read,
    ReadFailed,
};
bool MayWriteBlock(BlockState state);

// Both copies after a read of the working copy (the wrappers fill a block only on success): a failed
// read leaves zeros, which are never written.
template <typename T>
BlockState SettleRead(bool ok, T& working, T& device)
{
    if (!ok)
    {
        working = {};
    }
    device = working;
    return ok ? BlockState::Read : BlockState::ReadFailed;
}

// Reads a block into a zeroed working copy with read (0 on success) and settles both copies.
template <typename T, typename ReadFn>
BlockState ReadBlock(T& working, T& device, ReadFn read)
{
    working = {};
    const bool ok = read(&working) == 0;
    return SettleRead(ok, working, device);
}

// A camera of the group as the copy dialog sees it.
struct CopyCandidate
{
    bool isCamera = false;  // the group item is a camera entry
    bool hasEntry = false;  // the group model has its camera entry
    uint32_t key = 0;       // camera-entry key
    int channelKind = ChannelAnalog;
    bool configRight = false;
};
// The dialog offers every other camera of the group with right 5; zero channels only for the
// Connection page's kind.
bool OfferForCopy(const CopyCandidate& candidate, uint32_t currentKey, int copyKind);

// The cameras chosen per copy kind, by camera-entry key, and whether the dialog of that kind was
// accepted since its last save.
class CCopySelection
{
public:
    // Clicking "Copy to ..." withdraws the earlier choice; the flag stays as it was.
    void Withdraw(int kind);
    void Choose(int kind, std::vector<uint32_t> keys);
    bool IsPending(int kind) const;
    const std::vector<uint32_t>& Keys(int kind) const;
    // The choice for one save: the keys, then none pending.
    std::vector<uint32_t> Take(int kind);
    void ClearAll();

private:
    std::array<bool, kCopyKindCount> m_pending{};
    std::array<std::vector<uint32_t>, kCopyKindCount> m_keys;
};

// What a save does with one chosen key.
enum class CopyTarget
{
    Write,
    SkipCurrent,  // the camera shown was written first
    SkipGone,     // the entry was removed since the choice
    Refused,      // right 5 withdrawn since the choice: counted as failed
};
CopyTarget CopyTargetOf(uint32_t key, uint32_t currentKey, bool entryExists, bool configRight);

// ---- PTZ page -------------------------------------------------------------------------------
constexpr int kMaxPtzProtocols = 200;
constexpr int kPtzDescriptionBytes = 16;
// The entries of a protocol list to show: the count field, at most the block's 200.
int ProtocolCount(uint32_t count);
// A protocol code of 200 or more from the device counts as 0.
uint16_t NormalizedProtocol(uint16_t code);
// A protocol description: the bytes up to the first zero, at most 16.
QByteArray ProtocolDescription(const char* bytes);
// The code a list saves: the current item's data; a list without a current item keeps the code
// read from the device.
uint32_t CodeOrKept(std::optional<int> currentData, uint32_t read);
// The address field: the trimmed text as an unsigned 16-bit decimal number, 0 when it is none.
uint16_t AddressOf(const QString& text);

// ---- preview --------------------------------------------------------------------------------
struct PreviewGeometry
{
    int sizeArg = 0;   // CStreamPreviewWnd::SetPreviewSize
    int height = 288;  // of the preview frame
    int gridRows = 18;
    int gridCols = 22;
};
PreviewGeometry PreviewGeometryOf(bool ntsc);

// Two copies of a block differ in their first size bytes.
bool BlocksDiffer(const void* working, const void* device, size_t size);
}  // namespace KestrelStreamConfig
