#pragma once
// The operation-log writers: every user action on cameras, e-maps and PTZ heads becomes one row of
// the local operation log, with the keys of the camera entry or group, the current user and the
// time. The content text is the translated text of the log type (or of the PTZ command).
//
// Threads: any thread that may use the handles (the GUI thread in practice). A writer only builds
// the row and queues it with the local log manager, which writes it on its own worker.
//
// Results: true when a row was queued, or when the entry (group) emptied while the row was made;
// false when the handle was empty at the start or, for the PTZ control writer, when there is
// nothing to log.

#include "Group.h"
#include "Handle.h"
#include "LogDataProcess.h"
#include "Stream.h"

// A camera action; GroupLSH and StreamLSH from the entry's record.
bool g_WriteUserLog(enum Kestrel::tagOperationLog::LogType type, Kestrel::CHandle<Kestrel::CStream>& stream);
// The same for the user of that key, who asked for the action before it ended (the current user may
// have changed since).
bool g_WriteUserLog(enum Kestrel::tagOperationLog::LogType type, Kestrel::CHandle<Kestrel::CStream>& stream,
                    unsigned userKey);
// An action that concerns no device, group or camera entry (the e-mail rows 1600 and 1601); always
// queues a row.
bool g_WriteUserLog(enum Kestrel::tagOperationLog::LogType type);
// A map or hot-zone action on the group's e-map: GroupLSH the group's key, StreamLSH -1.
bool g_WriteUserLog_Emap(enum Kestrel::tagOperationLog::LogType type, Kestrel::CHandle<Kestrel::CGroup>& group);
// A hot-spot action on a camera entry; keys as for a camera action.
bool g_WriteUserLog_Emap(enum Kestrel::tagOperationLog::LogType type, Kestrel::CHandle<Kestrel::CStream>& stream);
// A PTZ command in the device SDK's numbering, on its start (true) or stop. Command 29 (automatic
// pan) is logged on both; any other only on its start.
bool g_WriteUserLog_PTZControl(const Kestrel::CHandle<Kestrel::CStream>& stream, unsigned int command, bool start);
// Preset, track (pattern) and cruise (patrol) operations; the number is not logged.
bool g_WriteUserLog_PTZPreset(const Kestrel::CHandle<Kestrel::CStream>& stream, unsigned int preset);
bool g_WriteUserLog_PTZTrack(const Kestrel::CHandle<Kestrel::CStream>& stream, unsigned int track);
bool g_WriteUserLog_PTZCruise(const Kestrel::CHandle<Kestrel::CStream>& stream, unsigned int cruise);
