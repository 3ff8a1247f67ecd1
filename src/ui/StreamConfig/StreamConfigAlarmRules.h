#pragma once
// The decisions of the Motion, Tampering and Video Loss pages (linkage flags, alarm outputs, the
// detection boxes) that need no widget.
//
// Threads: pure functions; any thread.

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "KXRecords.h"

namespace KestrelStreamConfig {
// ---- linkage flags ----
// The boxes of an alarm page's "Actions".
struct LinkageBoxes
{
    bool monitor = false;
    bool audio = false;
    bool center = false;
    bool alarmOut = false;
    bool email = false;
    bool ftp = false;  // motion page only
};
struct LinkageScope
{
    // The page never sets the monitor bit (motion and tampering on a PC-based NVR).
    bool monitorForcedOff = false;
    // The FTP box is offered; only then is 0x200 the page's bit.
    bool ftpOffered = false;
};
LinkageBoxes LinkageBoxesOf(uint32_t flags);
// The bits the page manages; every other bit is the device's.
uint32_t ManagedLinkageBits(const LinkageScope& scope);
// (read AND NOT managed) OR the boxes' bits: linkages set elsewhere survive a save.
uint32_t CollectLinkageFlags(uint32_t read, const LinkageBoxes& boxes, const LinkageScope& scope);
// The FTP box: the basic capability's "UploadFTP" when that document has its "SoftwareCapability",
// else the device type's snapshot linkage.
bool FtpBoxOffered(bool softwareCapabilityRead, bool uploadFtp, bool snapshotLinkage);

// ---- checkable rows (alarm outputs, record channels) ----
// One row of a checkable table: its text, the index of the byte it stands for, its check.
struct CheckRow
{
    QString text;
    int index = 0;
    bool checked = false;
};
constexpr int kAnalogAlarmOuts = 32;
constexpr int kIpAlarmOuts = 64;
constexpr int kIpAlarmOutBase = 32;  // IP output j has index 32 + j

// What the device has of alarm outputs.
struct AlarmOutputSource
{
    const NET_KX_ALARMOUTCFG_V30* analog = nullptr;  // kAnalogAlarmOuts entries; one exists when its size is not 0
    const NET_KX_IPALARMOUTCFG* ip = nullptr;        // assigned when the entry's device number is not 0
    const NET_KX_IPPARACFG_V40* ipConfig = nullptr;  // names the IP outputs
    bool pcNvr = false;                              // device type 2301 names them its own way
};
// "A->%d" for each existing analog output k (index k), then each assigned IP output j with its
// name (index 32 + j); checked when the trigger byte of the index is not 0.
std::vector<CheckRow> AlarmOutputRowsOf(const AlarmOutputSource& source, const uint8_t* trigger, size_t triggerCount);

// What the device has of channels.
struct RecordChannelSource
{
    int analogCount = 0;                             // byte 124 of the device configuration
    const NET_KX_IPPARACFG_V40* ipConfig = nullptr;  // IP channels offered when they name an IP device
    QString cameraText;                              // "Camera" (translated)
    QString ipCameraText;                            // "IP Camera" (translated)
};
// Analog channel n (1-based, index n - 1), then each IP channel k naming an IP device
// (index first IP channel + k - 1). Rows at index 64 or more are shown unchecked.
std::vector<CheckRow> RecordChannelRowsOf(const RecordChannelSource& source, const uint8_t* record, size_t recordCount);

// Clears the bytes, then each row whose index lies inside them stores its check (1 or 0).
void StoreRowChecks(const std::vector<CheckRow>& rows, uint8_t* bytes, size_t count);

// ---- the motion block ----
// The motion slider's lowest position -1 is 255 on the device.
uint8_t MotionSensitivityToDevice(int slider);
// The pane's cells row by row into the grid: cell (r, c) of the rows x columns shown becomes byte
// 96 r + c; cells outside that size, or missing from the list, keep their bytes.
void StoreMotionCells(const QVector<bool>& cells, int rows, int columns, NET_KX_MOTION_V30& motion);

// ---- detection boxes ----
enum class DetectionPage
{
    Motion,
    Tampering,
    VideoLoss,
};
// The controls a detection box governs, by object name of the form.
struct DetectionWidgets
{
    std::vector<const char*> matrixLimited;  // disabled on a matrix encoder
    std::vector<const char*> alwaysEnabled;
    const char* alarmOutBox = nullptr;   // "Trigger Alarm Output"
    const char* alarmOutList = nullptr;  // enabled while that box is ticked
};
const DetectionWidgets& DetectionWidgetsOf(DetectionPage page);

struct DetectionFacts
{
    bool ticked = false;
    bool devicePresent = false;  // camera entry, its channel and its device still exist
    bool matrixEncoder = false;
    bool alarmOutTicked = false;
    uint32_t enableField = 0;  // the working block's enable value
};
struct DetectionReaction
{
    bool changesNothing = false;  // ticked on a camera that has gone
    bool matrixLimitedEnabled = false;
    bool alwaysEnabled = false;
    bool alarmListEnabled = false;
    bool armAllDay = false;  // fresh detection: first template, all-day week
    bool redraw = false;     // run the page's drawing set-up again
};
DetectionReaction DetectionReactionOf(const DetectionFacts& facts);

// Clears the whole arming week (7 x 8 spans, 224 bytes) and gives each day 00:00 to 24:00.
constexpr int kArmingDays = 7;
constexpr int kArmingSpans = 8;
void SetAllDayArming(NET_KX_SCHEDTIME_ARM (&week)[kArmingDays][kArmingSpans]);
}  // namespace KestrelStreamConfig
