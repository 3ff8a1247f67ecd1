#pragma once
// Recordings on a network disk, read from the folder the disk's share is mapped onto
// (docs/network-disk.md gives the layout): a span of one disk's recordings is played as one stream
// of our format (docs/stream-format.md), the stream header first, then the packets whose device
// time lies in the span.
//
// Threads: every function may be called from any thread. Each stream has its own thread, on which
// its data callback runs; the callback may block to hold the stream back. DISK_FILE_Stop returns
// when no callback of that stream runs and none will (from inside the callback it does not wait
// for itself); a callback blocked for flow control is the caller's to release first.
// DISK_FILE_GetLastError gives the last error of the calling thread.

#include <cstdint>

#include "KXRecords.h"

// Error numbers.
#define DISK_FILE_NOERROR 0
#define DISK_FILE_PARAM_ERROR 1     // missing folder, callback or time, or stop not after start
#define DISK_FILE_NO_DISK 2         // the folder has no such disk
#define DISK_FILE_NO_RECORDING 3    // no recording of the disk overlaps the span
#define DISK_FILE_INVALID_HANDLE 4  // no such stream
#define DISK_FILE_READ_ERROR 5      // a recording could not be read
#define DISK_FILE_RESOURCE_ERROR 6  // the stream's thread could not be started

// Data types of the callback.
#define DISK_FILE_SYSHEAD 1     // the 40-byte stream header
#define DISK_FILE_STREAMDATA 2  // whole packets

typedef void (*DISK_FILE_DATA_CALLBACK)(long handle, unsigned int dataType, unsigned char* buffer, unsigned int size,
                                        void* user);

// Starts the stream of disk diskNo's recordings that overlap [start, stop) (device local time;
// stop exclusive). mode is passed by callers and not used. A handle, or -1.
long DISK_FILE_GetStreamByTimeEx(const char* folder, NET_KX_TIME* start, NET_KX_TIME* stop, int diskNo, int mode,
                                 DISK_FILE_DATA_CALLBACK callback, void* user);
// Share of the span's bytes handed to the callback: 0..99 while sending, 100 once the last block
// was handed over, 200 when a recording could not be read; -1 for an unknown handle.
int DISK_FILE_GetPos(long handle);
// Ends the stream and frees the handle. 1, or 0 for an unknown handle.
int DISK_FILE_Stop(long handle);
int DISK_FILE_GetLastError();
