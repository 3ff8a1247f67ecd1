#pragma once
// The recording index of one simulated device: continuous files of a fixed length with gaps, motion
// events, alarm-input events, labels and pictures, all placed deterministically from a source key (the
// device's serial, or for a PC-NVR the serial plus the camera's identifier), the channel and the local day.
// docs/devsim-recordings.md describes the layout.
//
// Times are the device's seconds since the epoch; days are the local days of the process's time zone
// (the device shows local time). Recordings run from the local midnight of the first index day up to the
// device's "now"; the file that holds "now" ends there.
//
// Threads: every method may be called from any thread; m_lock guards the caches and the label changes.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace devsim {
struct RecFile
{
    int64_t begin = 0;
    int64_t end = 0;   // exclusive
    uint8_t type = 0;  // 0 continuous, bit 0 motion, bit 1 alarm
    bool locked = false;
    uint64_t firstNumber = 0;  // packet number of the first frame: recorded frames before it on the channel
    std::string cardNo;        // an ATM recorder's card number; empty for most files
};

struct MotionEvent
{
    int channel = 0;
    int64_t begin = 0;
    int64_t end = 0;
    // The moving area in motion cells: rows [top, bottom), columns [left, right) of the 64 x 96 field,
    // within the camera's motion grid of 18 rows by 22 columns in its corner.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct AlarmEvent
{
    int input = 0;
    int64_t begin = 0;
    int64_t end = 0;
    std::vector<int> channels;  // channel numbers that record it
};

struct RecLabel
{
    int channel = 0;
    int64_t time = 0;
    std::string name;
    std::string id;  // printable, at most 63 characters
};

struct RecPicture
{
    int channel = 0;
    int64_t time = 0;
    uint8_t type = 0;         // 0 timed, 1 motion, 2 alarm
    std::string name;         // as sent (at most 64 bytes)
    uint32_t statedSize = 0;  // 0: the size of the served picture
};

// What the index needs to know of the device.
struct RecordingSetup
{
    std::string serial;
    int recordDays = 7;
    int fileSeconds = 600;
    int pictureIntervalSeconds = 3600;
    int frameRate = 25;
    int motionEventsPerDay = 0;  // 0: 4 to 9 at random; else that many slots, one event each
    int cardRecordsPerDay = 0;   // about that many files a day carry one of kCardNumbers
    std::vector<int> channels;   // channel numbers
    int alarmInputs = 0;
    // Channels an alarm input records; empty: chosen from the serial.
    std::map<int, std::vector<int>> alarmChannels;
};

// The card numbers an ATM recorder's files carry.
extern const char* const kCardNumbers[3];

// The device's file name of a recording, and back; false for a name that is not one.
std::string RecordingName(int channel, int64_t begin);
bool ParseRecordingName(const std::string& name, int* channel, int64_t* begin);

class CRecordingIndex
{
public:
    // firstDay: any time of the first index day; taken once so that numbers stay the same for the run.
    CRecordingIndex(const RecordingSetup& setup, int64_t firstDay);

    int64_t IndexBegin() const { return m_indexBegin; }
    const RecordingSetup& Setup() const { return m_setup; }

    // Files of a channel of a source ("" the device's own recordings) that overlap [begin, end), in time
    // order, the last one ending at now at most.
    std::vector<RecFile> Files(const std::string& source, int channel, int64_t begin, int64_t end, int64_t now);
    bool FileByBegin(const std::string& source, int channel, int64_t begin, int64_t now, RecFile* file);

    // Events that overlap [begin, end) and began before now, in time order.
    std::vector<MotionEvent> Motion(int channel, int64_t begin, int64_t end, int64_t now);
    std::vector<AlarmEvent> Alarms(int input, int64_t begin, int64_t end, int64_t now);

    // Labels of a channel with begin <= time < end, generated ones first (by time), then added ones in
    // the order they were added; renamed and deleted ones as changed.
    std::vector<RecLabel> Labels(int channel, int64_t begin, int64_t end, int64_t now);
    // Adds a label; false when the time lies in no recording of the channel.
    bool AddLabel(int channel, int64_t time, const std::string& name, int64_t now, RecLabel* added);
    bool RenameLabel(const std::string& id, const std::string& name, int64_t now);
    bool DeleteLabel(const std::string& id, int64_t now);

    // Pictures of a channel with begin <= time < end (end -1: up to now), by time, injected ones included.
    std::vector<RecPicture> Pictures(int channel, int64_t begin, int64_t end, int64_t now);
    bool PictureByName(const std::string& name, int64_t now, RecPicture* picture);
    void InjectPicture(const RecPicture& picture);

private:
    struct Channel
    {
        int64_t builtUntil = 0;                         // local midnight after the last built day
        std::vector<std::pair<int64_t, int64_t>> gaps;  // merged, in time order
        std::vector<RecFile> files;                     // every file up to builtUntil
        std::vector<MotionEvent> motion;
    };
    typedef std::pair<std::string, int> Key;

    Channel& Built(const std::string& source, int channel, int64_t now);  // under m_lock
    void BuildDays(const std::string& source, int channel, Channel& c, int64_t until);
    // A dense day: the day cut into equal slots, one event of 5 s or more inside each slot.
    void DenseMotionDay(int channel, int64_t day, int64_t dayEnd, uint64_t seed, std::vector<MotionEvent>* out) const;
    const std::vector<AlarmEvent>& BuiltAlarms(int64_t now);  // under m_lock
    bool InRecording(Channel& c, int64_t t) const;
    // t when recorded, else the first recorded second after it in [day, dayEnd), else the day's last
    // recorded second before it; -1 when the day holds no recording.
    int64_t RecordedNear(Channel& c, int64_t t, int64_t day, int64_t dayEnd) const;
    RecLabel* FindAdded(const std::string& id);
    std::vector<RecLabel> GeneratedLabels(int channel, int64_t begin, int64_t end, int64_t now);  // m_lock

    const RecordingSetup m_setup;
    const int64_t m_indexBegin;

    std::mutex m_lock;
    std::map<Key, Channel> m_channels;             // guarded by m_lock
    std::vector<AlarmEvent> m_alarms;              // guarded by m_lock
    int64_t m_alarmsUntil = 0;                     // guarded by m_lock
    std::vector<RecLabel> m_added;                 // guarded by m_lock
    std::map<std::string, std::string> m_renamed;  // id -> name; guarded by m_lock
    std::set<std::string> m_deleted;               // guarded by m_lock
    std::vector<RecPicture> m_injected;            // guarded by m_lock
    uint32_t m_nextAdded = 1;                      // guarded by m_lock
};
}  // namespace devsim
