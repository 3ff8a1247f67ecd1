#pragma once
// The decisions of the Display page that need no widget: the date formats a camera offers, texts
// cut for the device's fields, one text line collected from its table row and the pane, what counts
// as a change, which blocks a save writes and what it reports.
//
// Threads: pure functions; any thread (the code pages are loaded before the core's threads start).

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "KXRecords.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigRules.h"

namespace KestrelStreamConfig {
constexpr int kTextLines = NET_KX_MAX_STRINGNUM_V30;
constexpr int kTextLineBytes = 44;
constexpr int kNameFieldBytes = 32;
// The pane's frames of the name and of the date and time.
constexpr int kNameFrame = 8;
constexpr int kDateFrame = 9;
constexpr int kPrivacyMasks = 4;
constexpr int kDateFormatCount = 6;
// Operation-log types of the three blocks.
constexpr int kOsdLogType = 602;
constexpr int kTextLogType = 603;
constexpr int kPrivacyLogType = 604;

// The date-format codes the camera's picture capability lists, in its order; empty when it lists
// none the page knows (the page then offers its own list).
std::vector<int> OfferedDateFormats(bool listed, const std::vector<std::string>& formats);

// Which item of the offered codes shows the device's date format, and the device copy's code: the
// first item and 0 when the format is not offered.
struct DateFormatChoice
{
    int index = 0;
    int deviceCode = 0;
};
DateFormatChoice DateFormatChoiceOf(const std::vector<int>& offered, int deviceCode);

// The text in the device code page, cut after the last whole character within limit bytes (a
// double-byte character is never split).
QByteArray DeviceTextCut(const QString& text, int limit);
// A fixed device field decoded (up to its first zero byte or its end).
QString DeviceText(const uint8_t* field, int size);

// One text line as its table row and the pane give it.
struct TextRow
{
    QByteArray text;  // already cut for the device
    bool checked = false;
    QPoint panePos;        // the pane's frame of the row, top-left
    bool hadText = false;  // the device copy's line had text
};
struct CollectedLine
{
    NET_KX_SHOWSTRINGINFO entry{};
    // The pane's frame of the row goes (an emptied line).
    bool removeFrame = false;
};
CollectedLine CollectTextLine(const TextRow& row);
// Where a text line that has no place yet goes: the left end of the first band of lineHeight rows,
// from the top of the pane, that none of the shown frames (top-left points) reaches into; the
// top-left corner when every band is taken.
QPoint FreeTextPlace(const std::vector<QPoint>& shownFrames, int lineHeight, int paneHeight);

// The privacy masks from the pane's first four rectangles.
void CollectPrivacyMasks(const QRect* paneRects, _tagPrivacyParameters& privacy);

// The text lines differ: a line differs when its show flag does; a shown line by all its bytes, a
// hidden one by its length and text only.
bool TextLinesDiffer(const NET_KX_SHOWSTRING_V30& working, const NET_KX_SHOWSTRING_V30& device);

// The privacy block differs: its switch, or its masks while the masks are on. The masks of a
// block switched off in both copies do not count: the drawing discards them when the box is
// unticked, which is no edit of the user's.
bool PrivacyDiffers(const _tagPrivacyParameters& working, const _tagPrivacyParameters& device);

// The page's three blocks: display (name and date), text lines, privacy masks.
struct DisplayBlocks
{
    bool display = false;
    bool text = false;
    bool privacy = false;

    bool Any() const { return display || text || privacy; }
};
struct DisplayStates
{
    BlockState display = BlockState::NotRead;
    BlockState text = BlockState::NotRead;
    BlockState privacy = BlockState::NotRead;
};
// A block is written and compared only when it was read.
DisplayBlocks WritableDisplayBlocks(const DisplayStates& states);
bool IsDisplayChanged(const DisplayBlocks& writable, const DisplayBlocks& differs);

// The outcome of a save of the current camera: each written block true when the device took it.
struct DisplayWriteResult
{
    DisplayBlocks written;
    DisplayBlocks ok;
};
// The log types of the blocks the device took, in the order display (602), text (603), privacy
// (604).
std::vector<int> DisplayLogTypes(const DisplayWriteResult& result);
// The camera failed when any written block was refused.
bool DisplayWriteFailed(const DisplayWriteResult& result);
}  // namespace KestrelStreamConfig
