#pragma once
// One connection of the device protocol: socket, handshake, and encrypted frames.
//
// Threads: one reader thread calls Read*; any thread may call Send (serialised by m_sendLock).
// Close/Shutdown may be called from any thread and make a blocked reader return Closed.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "KXWire.h"

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace kxwire {
using Clock = std::chrono::steady_clock;

// Connects to address:port within the deadline. Returns the socket, or -1 with refused/timedOut set.
int ConnectTcp(const std::string& address, uint16_t port, Clock::time_point deadline, bool* timedOut);

// Listens on the loopback address of the family (AF_INET or AF_INET6); port 0 takes an ephemeral one.
int ListenLoopback(int family, uint16_t port, uint16_t* boundPort);

// Constant-time comparison.
bool SafeEqual(const uint8_t* a, const uint8_t* b, size_t size);
void RandomBytes(uint8_t* out, size_t size);

// HMAC-SHA256 of label | data | extra under key.
void Hmac(const uint8_t* key, size_t keySize, const char* label, const uint8_t* data, size_t dataSize,
          const uint8_t* extra, size_t extraSize, uint8_t out[32]);

// Wipes a secret.
void Cleanse(void* data, size_t size);

// Bytes of whole frames sent and received, as they went over the socket, on every link that counts
// into it.
struct TrafficCounter
{
    std::atomic<uint64_t> sent{0};
    std::atomic<uint64_t> received{0};
};

class CSecureLink
{
public:
    explicit CSecureLink(int fd);
    ~CSecureLink();
    CSecureLink(const CSecureLink&) = delete;
    CSecureLink& operator=(const CSecureLink&) = delete;

    // Handshake as the connecting side or as the device, ended by the deadline whatever the peer sends.
    // False on any failure (result tells why).
    bool ClientHandshake(const LinkKeyConfig& keys, Clock::time_point deadline, ReadResult* result);
    bool ServerHandshake(const LinkKeyConfig& keys, Clock::time_point deadline, ReadResult* result);

    // Hash of both public keys and nonces; proofs are bound to it.
    const uint8_t* Transcript() const { return m_transcript; }

    // Sends one frame (encrypted after the handshake). False when the link is closed or broken.
    bool Send(uint16_t type, uint32_t requestId, const void* payload, size_t size,
              Clock::time_point deadline = Clock::time_point::max());
    // Reads one frame; payload holds the plain text. Timeout when no frame has begun by the deadline. A
    // begun frame gets a grace period past the deadline to arrive whole, but never past the limit: a
    // frame cut there ends the link's reading (Timeout, then Closed).
    ReadResult Read(FrameHeader* header, std::vector<uint8_t>* payload, Clock::time_point deadline,
                    Clock::time_point limit = Clock::time_point::max());
    // The same, the plain text left where it was received: payload points at header->length bytes that
    // stay valid until the next read of this link (null unless Ok).
    ReadResult ReadInPlace(FrameHeader* header, const uint8_t** payload, Clock::time_point deadline,
                           Clock::time_point limit = Clock::time_point::max());
    // From now on a read without a deadline blocks in recv until bytes come or the link is shut down,
    // with no receive time-out armed and cancelled for every wait (a live stream's reader, which
    // waits for each of its frames); reads with a deadline keep it as before. Reader thread.
    void WaitWithoutTimer();
    // Whether the next read starts with a wait for the socket: nothing was received ahead of it and
    // the last receive emptied the socket. Reader thread.
    bool WouldWait() const { return m_inStart >= m_inEnd && m_drained; }
    // Frames announcing a longer payload are refused (Oversized); at most kMaxPayload. Reader thread.
    void SetMaxPayload(uint32_t maxPayload) { m_maxPayload = maxPayload < kMaxPayload ? maxPayload : kMaxPayload; }

    // Counts the link's frames into the counter from now on. Before the link is shared between threads.
    void CountTraffic(std::shared_ptr<TrafficCounter> counter) { m_traffic = std::move(counter); }

    // Ends the connection; a blocked Read returns Closed.
    void Shutdown();
    bool IsShutdown() const { return m_shutdown.load(); }
    int Fd() const { return m_fd; }

    // Raw access for tests of malformed frames.
    bool SendRaw(const void* data, size_t size, Clock::time_point deadline);

private:
    bool DeriveKeys(const uint8_t peerPublic[32], const uint8_t clientNonce[32], const uint8_t serverNonce[32],
                    const uint8_t clientPublic[32], const uint8_t serverPublic[32], const LinkKeyConfig& keys,
                    bool isClient);
    bool MakeKeyPair(uint8_t publicKey[32]);
    bool WriteAll(const uint8_t* data, size_t size, Clock::time_point deadline);
    // Reads size bytes (data null: gathers them in m_inBlock from m_inStart on). begun tells whether any byte came;
    // bytes still missing at the deadline get the grace period once when some came, never past the limit.
    ReadResult ReadAll(uint8_t* data, size_t size, Clock::time_point deadline, Clock::time_point limit, bool* begun);
    void CountReceived(size_t payloadBytes);

    int m_fd;
    std::atomic<bool> m_shutdown{false};
    void* m_privateKey = nullptr;  // EVP_PKEY of this side, freed after the handshake
    bool m_encrypted = false;
    bool m_isClientSide = false;
    bool m_broken = false;                // reader thread only: a frame was cut or refused
    uint32_t m_maxPayload = kMaxPayload;  // reader thread only
    uint8_t m_sendKey[32] = {};
    uint8_t m_recvKey[32] = {};
    uint8_t m_transcript[32] = {};
    uint64_t m_sendCounter = 0;           // guarded by m_sendLock
    uint64_t m_recvCounter = 0;           // reader thread only
    EVP_CIPHER_CTX* m_sendCtx = nullptr;  // guarded by m_sendLock
    EVP_CIPHER_CTX* m_recvCtx = nullptr;  // reader thread only
    std::mutex m_sendLock;
    std::vector<uint8_t> m_sendBuffer;  // guarded by m_sendLock
    std::vector<uint8_t> m_recvBuffer;  // reader thread only
    // Reader thread only: bytes taken off the socket ahead of the frame being read (a frame and those
    // right behind it come in one recv; a frame of up to kGatherBlock is completed here and decrypted
    // where it lies), and whether the last recv emptied the socket.
    std::vector<uint8_t> m_inBlock;
    size_t m_inStart = 0;
    size_t m_inEnd = 0;
    bool m_drained = false;
    bool m_untimed = false;                     // reader thread only: the socket has no receive time-out
    std::shared_ptr<TrafficCounter> m_traffic;  // set before the link is shared; the counter is atomic
};
}  // namespace kxwire
