#pragma once
// The tag decisions of a playback window and its tag list that need no widget: whether a tag may
// be added at the picture being played, the first refusal of an add, a rename or a delete with its
// notice, what a typed name becomes on the device, and where a tag stands in the window's list.
//
// Threads: stateless and pure; any thread.

#include <QString>

#include <string>
#include <vector>

namespace Kestrel {
class CPlaybackFile;
}

namespace PlaybackTagRules {
// The playback object's file type numbers (Kestrel::CPlaybackFile::Type); -1: no file.
constexpr int kNoFile = -1;

// Adding is offered while a playback is open on a file of the device (continuous, event or tag),
// or on a network-disk recording whose stream the device sends (not read through the disk share).
bool AddTagAllowed(bool open, int fileType, bool nasMapped);

enum class TagRefusal
{
    None,
    Silent,        // no playback object: nothing happens
    NoPlayback,    // adding: no playback open
    Downloading,   // adding or deleting while the object downloads
    NoPermission,  // the camera's remote playback right (7) is gone
};
enum class TagWrite
{
    Add,
    Rename,
    Delete,
};
// The first refusal of a write, in check order: the object, the open playback (adding only), a
// running download (not for a rename), the right.
TagRefusal CheckWrite(TagWrite write, bool hasRemote, bool open, bool downloading, bool permitted);
// The notice of a refusal; empty for None and Silent. NoPermission is preceded by the camera's
// name and a blank.
QString RefusalText(TagRefusal refusal, TagWrite write);

// A typed name as the device is to get it.
struct TagNameChange
{
    bool write = false;  // the device is to be called
    std::string device;  // the name in the device code page, cut at the field's whole characters
};
// Blanks around the name go; an empty name or one that reads on the device as `current` (the
// device bytes the tag holds) makes no call.
TagNameChange NameChange(const QString& typed, const std::string& current);

// The position of the tag at `time` with the device identity `labelId` in a list of tag records;
// -1 when it is not there.
int TagPosition(const std::vector<Kestrel::CPlaybackFile*>& tags, long time, const std::string& labelId);
}  // namespace PlaybackTagRules
