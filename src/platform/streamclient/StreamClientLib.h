#pragma once
// Start and stop of the stream-media client library as a whole. Calls are counted: each
// InitStreamClientLib needs its FiniStreamClientLib.
//
// Threads: the program's start-up and shut-down thread; IsStreamClientLibInit from any thread.

// 0 on success, -1 on failure.
int InitStreamClientLib();
// 0 on success, -1 when the library was not started.
int FiniStreamClientLib();
bool IsStreamClientLibInit();
