#pragma once
// Local recording of a live stream through the local storage library: the pane starts and stops
// it and passes every block; the library cuts and names the files and reports through one message
// callback, turned here into observer states.
//
// Threads: StartRecord and StopRecord on the owner's thread, InputHeader and InputData on the
// stream's data thread, RecordMsgCallBack on the library's message thread. m_mutexRecord guards
// every operation (states 1 and 2 are notified after it is released). The flags are atomics the
// pane reads; m_mutexClose guards m_strCloseFile and m_strAwaitedClose. The library's messages
// reach a recorder only while it is alive: the live recorders are a set under one process-wide
// mutex, held while a message is dispatched.

#include <atomic>
#include <cstdint>
#include <string>

#include "Error.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
struct RecordParam
{
    std::string strAddress;
    uint16_t wNumber = 0;
    int32_t iNumber1 = -1;
    int32_t iNumber2 = -1;
    int32_t iNumber3 = -1;
};

class CObservableRecord : public CSerialStateObservable<int32_t, true>
{
public:
    enum StateType
    {
        STATE_RECORD_STARTED = 1,
        STATE_RECORD_STOPPED = 2,
        STATE_FILE_CLOSED = 3,
        STATE_DISK_FULL = 4,
    };
};

class CRecord : public CObservableRecord, public CSimpleErrorCode
{
public:
    CRecord();
    ~CRecord() override;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // The address in the name is cut so that the store's file paths fit a file record; when even
    // that does not do, refused with (0, kErrorPathTooLong) before anything is written.
    bool StartRecord(const RecordParam& param, const unsigned char* header, unsigned int headerLength);
    void StopRecord();
    void InputHeader(const unsigned char* header, unsigned int length);
    void InputData(const unsigned char* data, unsigned int length, int dataType);

    // Waits at most `milliseconds` until the library has reported the close of the file that the
    // last StopRecord ended (its state 3 has then been notified). True when nothing is awaited.
    bool WaitForClose(unsigned milliseconds);

    // The recording's name ("<address>_<n>_<n>_<n>_<n>", ":" of the address as "#").
    std::string GetFileName();
    // The path of the last file the library closed.
    std::string GetCloseFile();

    // The name a recording of these parameters gets.
    static std::string MakeFileName(const RecordParam& param);

    static int RecordMsgCallBack(unsigned int message, char* info, unsigned int length, void* user);

    std::atomic<bool> m_bRecording{false};
    std::atomic<bool> m_bHeaderWritten{false};

private:
    // Stops the running recording; m_mutexRecord held. True when one was running.
    bool StopLocked();
    void OnMessage(unsigned int message, const char* info, unsigned int length);

    char m_szFileName[1074];  // guarded by m_mutexRecord
    std::string m_strCloseFile;
    std::string m_strAwaitedClose;  // name of the stopped recording whose close is awaited
    OSAL_Mutex m_mutexClose;
    OSAL_Mutex m_mutexRecord;
};
}  // namespace Kestrel
