#pragma once
// A stream written block by block into one local file, given its final name when it stops; the
// extended form continues a file an earlier run left unfinished: it finds the last packet stored
// in the file's tail, cuts the file at the start of that packet, and when the stream is fetched
// again drops everything before that packet and appends the rest, so every packet stands once.
// With a write buffer (SetWriteBuffer) small blocks are gathered, and each full buffer is written by
// a writer thread of the storage while the next one fills (at most sixteen wait, so that a writer
// held up by a busy machine does not hold the stream up at once); Flush and
// StopStorage wait until everything is written. A failed write is thrown by the next call that
// hands a buffer over or waits, and every block after it is refused by a throw, as an unbuffered
// write would fail; the bytes it lost are not counted. A tap (SetTap) is shown every byte that
// reached the file, in order, right after it was written, so that a reader of the stream need
// not hold up the one who feeds it.
//
// Threads: no lock; the owner calls it from one thread at a time (the writer thread keeps to its
// own members, CWriter says how). GetWritten may be read from any thread (m_uWritten is atomic).
// The tap runs on the writer thread (on the owner's without a write buffer); once Flush or
// StopStorage returns it has been shown everything written.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Error.h"
#include "osal.h"

namespace Kestrel {
class CStorageException : public std::exception
{
public:
    const char* what() const noexcept override { return "Write file exception."; }
};

class CStorageStream : public CBaseErrorCode
{
public:
    static constexpr uint32_t kOpenFailed = 17;

    CStorageStream();
    virtual ~CStorageStream();
    CStorageStream(const CStorageStream&) = delete;
    CStorageStream& operator=(const CStorageStream&) = delete;

    // Opens the file empty (an existing one is emptied); false with (3, 0, 17).
    bool StartStorage(const std::string& path);
    // As StartStorage, but the bytes are written over what the file holds from its start, and
    // what is left of it past them is cut when the file closes (StopStorage, a new start or the
    // destructor): a file of ours that is done with takes the next stream without its pages being
    // given back and taken again (a file system in memory spends more on that than on the copy).
    bool StartStorageOver(const std::string& path);
    // Bytes gathered before a write; 0 (the default) writes every block as it comes.
    void SetWriteBuffer(uint32_t bytes);
    // Shown the bytes of each write that reached the file (a failed write's part that did
    // included); set while no file is open.
    using Tap = std::function<void(const unsigned char* data, size_t size)>;
    void SetTap(Tap tap) { m_tap = std::move(tap); }
    // Shown, after the tap, each buffer written as a vector it may take: swapped for another, which
    // the storage then fills in its place. size: its bytes that reached the file (the vector may hold
    // more after a failed write). Runs where the tap runs; set while no file is open.
    using HandOver = std::function<void(std::vector<unsigned char>& buffer, size_t size)>;
    void SetHandOver(HandOver handOver) { m_handOver = std::move(handOver); }
    // -1 when no file is open; else the bytes written. Throws CStorageException on a failed write.
    virtual int32_t InputData(const unsigned char* data, unsigned len);
    // Writes what the buffer holds. Throws CStorageException on a failed write (what it held is lost).
    void Flush();
    // Closes the file and, unless finalPath is empty or the open path, moves it there (never over
    // a file of that name). -1 when no file is open. Throws CStorageException on a failed move (a
    // file standing there included), the file then keeps its name, or on a failed write of what
    // the buffer held (Flush first to tell).
    virtual int32_t StopStorage(const std::string& finalPath);

    bool IsOpen() const { return m_hFile != OSAL_INVALID_FILE; }
    const std::string& GetPath() const { return m_strPath; }
    // Bytes in the file (a continued file's kept bytes included), the buffered ones counted.
    uint64_t GetWritten() const { return m_uWritten.load(std::memory_order_relaxed); }
    // The errno of the first write that failed since the file was opened (ENOSPC for a full disk);
    // 0 while none failed. Any thread.
    int GetWriteError() const { return m_writeError.load(); }

protected:
    int32_t WriteBlock(const unsigned char* data, unsigned len);
    // Closes the file; false when a file written over could not be cut after what was written.
    bool CloseFile();
    bool Open(const std::string& path, bool over);

    OSAL_FILE_HANDLE m_hFile = OSAL_INVALID_FILE;
    std::string m_strPath;
    std::atomic<uint64_t> m_uWritten{0};  // written by the owner's thread only
    std::atomic<int> m_writeError{0};     // set by the thread whose write failed first

private:
    class CWriter;

    void WriteThrough(const unsigned char* data, unsigned len);
    // Gives a full buffer to the writer (started when needed) and takes an empty one back.
    void Hand(std::vector<unsigned char>& buffer);

    Tap m_tap;
    HandOver m_handOver;
    bool m_cutAtClose = false;  // StartStorageOver's file
    uint32_t m_bufferSize = 0;
    std::vector<unsigned char> m_buffer;  // gathered, not yet handed over
    std::unique_ptr<CWriter> m_writer;    // while a buffered file is open
};

// Tests: after `bytes` more bytes every storage write fails with `error`, as a full disk's would;
// bytes -1 lifts the fault.
void SetStorageWriteFaultForTest(int64_t bytes, int error);

class CStorageStreamEx : public CStorageStream
{
public:
    CStorageStreamEx() = default;
    ~CStorageStreamEx() override;

    // continueFile false: the plain start. true: continues the file (see the note above); false
    // with (3, 0, 17) when it cannot be opened or examined.
    bool StartStorage(const std::string& path, bool continueFile);
    bool StartStorageOver(const std::string& path);
    // While joining: 0 until the packet to resume from arrives, then the bytes written from it.
    int32_t InputData(const unsigned char* data, unsigned len) override;
    int32_t StopStorage(const std::string& finalPath) override;

    // Number of the packet the continuation resumes from (0 when none was found).
    uint32_t GetLastPacketNo() const { return m_dwLastPacketNo; }
    bool IsJoining() const { return m_hAnalyzer != -1; }

private:
    void CloseAnalyzer();

    int32_t m_hAnalyzer = -1;
    uint32_t m_dwLastPacketNo = 0;
};
}  // namespace Kestrel
