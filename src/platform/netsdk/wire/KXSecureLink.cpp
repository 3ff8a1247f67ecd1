/*
 * Opens TCP sockets and carries length-prefixed frames over them, at first in the clear and, after
 * a handshake, under AES-256-GCM. A link starts with one ClientHandshake or ServerHandshake, which
 * swaps X25519 public keys and nonces in plain frames and ends in DeriveKeys, where m_encrypted
 * changes how Send and ReadInPlace treat every later frame. Sending builds a frame under
 * m_sendLock and pushes it out through WriteAll. Reading goes through ReadAll, which takes bytes
 * from the socket in blocks and keeps what came ahead for the next frame. Each direction has its
 * own key and frame counter, so both ends must process the frames in the same order.
 */
#include "KXSecureLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

namespace kxwire {
namespace {
// First four nonce bytes for each direction; both ends must use the same values, since the sender
// and the receiver each build the nonce for themselves and it is not sent.
const uint8_t kDirClientToServer[4] = {'C', '2', 'S', '0'};
const uint8_t kDirServerToClient[4] = {'S', '2', 'C', '0'};
constexpr auto kFrameGrace = std::chrono::seconds(5);
constexpr size_t kReadBlock = 64 * 1024;
// Frames up to this size (with what came ahead of them) are gathered whole in the receive block and
// decrypted where they lie; only the start of a frame that the block's end cut is moved to its front.
constexpr size_t kGatherBlock = 256 * 1024;
// A link's receive blocks in recv for at most this long (then the deadline and a shutdown are looked at
// again); waits shorter than kBlockingFloorMs poll instead, so that no deadline is overrun.
constexpr int kReceiveBlockMs = 200;
constexpr int kBlockingFloorMs = 250;

// Turns a deadline into a poll time-out: -1 (wait for ever) for time_point::max(), 0 once it has
// passed, otherwise 1 to 1000000 ms. Callers take 0 to mean expired and a negative value to mean
// no deadline.
int RemainingMs(Clock::time_point deadline)
{
    if (deadline == Clock::time_point::max())
    {
        return -1;
    }
    auto now = Clock::now();
    if (now >= deadline)
    {
        return 0;
    }
    // The cast drops fractions, so one is added: with 0.4 ms left the result is 1, not 0, which
    // would read as expired. The cap keeps the value within int; a wait cut short by it is
    // computed anew by callers that loop.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
    return static_cast<int>(std::min<long long>(ms, 1000000));
}

void SetNonBlocking(int fd)
{
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

// Builds the 12-byte GCM nonce: four direction bytes, then the counter with its lowest byte first.
// Counter 258 gives 02 01 00 00 00 00 00 00. A nonce must not repeat under one key, which is why
// the counters only go up.
void MakeNonce(const uint8_t dir[4], uint64_t counter, uint8_t nonce[12])
{
    memcpy(nonce, dir, 4);
    for (int i = 0; i < 8; ++i)
    {
        nonce[4 + i] = static_cast<uint8_t>(counter >> (8 * i));
    }
}
}  // namespace

const char* ReadResultText(ReadResult result)
{
    switch (result)
    {
        case ReadResult::Ok:
            return "ok";
        case ReadResult::Timeout:
            return "time-out";
        case ReadResult::Closed:
            return "closed";
        case ReadResult::Malformed:
            return "malformed frame";
        case ReadResult::Oversized:
            return "oversized frame";
        case ReadResult::Tampered:
            return "frame failed authentication";
    }
    // Reached only by a value outside the enumerators; without a default label the compiler can
    // still warn about a new enumerator that has no case.
    return "unknown";
}

// Tries IPv4 first, then IPv6, and returns a connected socket that is still non-blocking; the
// CSecureLink constructor makes it blocking again. timedOut becomes true only when the deadline
// ended the wait, so the other failures return -1 with it false.
int ConnectTcp(const std::string& address, uint16_t port, Clock::time_point deadline, bool* timedOut)
{
    *timedOut = false;
    sockaddr_storage storage{};
    socklen_t length = 0;
    sockaddr_in* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    sockaddr_in6* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    std::string host = address;
    if (host == "localhost")
    {
        host = "127.0.0.1";  // never asks a resolver
    }
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1)
    {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    }
    else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1)
    {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    }
    else
    {
        return -1;  // only literal addresses (name resolution is the caller's)
    }
    int fd = socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return -1;
    }
    // Must come before connect, which would otherwise block for as long as the system allows,
    // whatever the deadline. Now it returns EINPROGRESS and the wait is done by poll.
    SetNonBlocking(fd);
    int rc = connect(fd, reinterpret_cast<sockaddr*>(&storage), length);
    if (rc != 0 && errno != EINPROGRESS)
    {
        close(fd);
        return -1;
    }
    if (rc != 0)
    {
        pollfd p{fd, POLLOUT, 0};
        int n;
        // A signal restarts the poll with the time that is left at that moment, so repeated
        // signals cannot stretch the deadline.
        do
        {
            n = poll(&p, 1, RemainingMs(deadline));
        } while (n < 0 && errno == EINTR);
        if (n == 0)
        {
            *timedOut = true;
            close(fd);
            return -1;
        }
        // A socket turns writable when the connection fails too, so only SO_ERROR tells success
        // (0) from, say, a refused connection.
        int error = 0;
        socklen_t errorLength = sizeof(error);
        if (n < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0 || error != 0)
        {
            close(fd);
            return -1;
        }
    }
    return fd;
}

// A link's socket: sends never block (MSG_DONTWAIT), a receive with time to wait blocks in recv
// itself for at most kReceiveBlockMs, so that a frame costs one system call, not a poll and a recv.
void SetLinkMode(int fd)
{
    // Clears the O_NONBLOCK that ConnectTcp set, because SO_RCVTIMEO only matters for a recv that
    // may block. Calls that must not wait pass MSG_DONTWAIT instead.
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    // The second field is in microseconds and has to stay below one million: 200 * 1000 is 0.2 s.
    timeval timeout{0, kReceiveBlockMs * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
}

// Any family other than AF_INET6 is treated as IPv4 when the address is filled in. The caller owns
// the returned socket; boundPort may be null.
int ListenLoopback(int family, uint16_t port, uint16_t* boundPort)
{
    int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return -1;
    }
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_storage storage{};
    socklen_t length;
    if (family == AF_INET6)
    {
        // Keeps the IPv6 socket off IPv4, so that one listener of each family can hold the same
        // port number.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof(one));
        sockaddr_in6* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        a->sin6_port = htons(port);
        length = sizeof(*a);
    }
    else
    {
        sockaddr_in* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a->sin_port = htons(port);
        length = sizeof(*a);
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, 64) != 0)
    {
        close(fd);
        return -1;
    }
    if (boundPort)
    {
        // The port is asked back from the system, since with port 0 the number is only chosen in
        // bind.
        sockaddr_storage bound{};
        socklen_t boundLength = sizeof(bound);
        getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
        *boundPort = family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    }
    return fd;
}

// Takes as long for a mismatch in the first byte as for one in the last, so the time taken does
// not show how much of a secret matched.
bool SafeEqual(const uint8_t* a, const uint8_t* b, size_t size)
{
    return CRYPTO_memcmp(a, b, size) == 0;
}

void RandomBytes(uint8_t* out, size_t size)
{
    if (RAND_bytes(out, static_cast<int>(size)) != 1)
    {
        abort();  // no randomness: nothing safe can follow
    }
}

// Joins the parts in one buffer with no separators or lengths between them, so both ends must pass
// the same parts in the same order. A null data or extra adds nothing.
void Hmac(const uint8_t* key, size_t keySize, const char* label, const uint8_t* data, size_t dataSize,
          const uint8_t* extra, size_t extraSize, uint8_t out[32])
{
    std::vector<uint8_t> message;
    message.reserve(strlen(label) + dataSize + extraSize);
    message.insert(message.end(), label, label + strlen(label));
    if (data)
    {
        message.insert(message.end(), data, data + dataSize);
    }
    if (extra)
    {
        message.insert(message.end(), extra, extra + extraSize);
    }
    unsigned int length = 32;
    HMAC(EVP_sha256(), key, static_cast<int>(keySize), message.data(), message.size(), out, &length);
    // The joined copy may hold secret input, so it is wiped before the vector gives its memory
    // back.
    OPENSSL_cleanse(message.data(), message.size());
}

void Cleanse(void* data, size_t size)
{
    OPENSSL_cleanse(data, size);
}

// Takes over the descriptor, which the destructor closes; the caller must not close it as well.
CSecureLink::CSecureLink(int fd) : m_fd(fd)
{
    SetLinkMode(fd);
}

CSecureLink::~CSecureLink()
{
    // Still set only when a handshake stopped before DeriveKeys released the key.
    if (m_privateKey)
    {
        EVP_PKEY_free(static_cast<EVP_PKEY*>(m_privateKey));
    }
    EVP_CIPHER_CTX_free(m_sendCtx);
    EVP_CIPHER_CTX_free(m_recvCtx);
    OPENSSL_cleanse(m_sendKey, sizeof(m_sendKey));
    OPENSSL_cleanse(m_recvKey, sizeof(m_recvKey));
    if (m_fd >= 0)
    {
        close(m_fd);
    }
}

// The exchange lets only the first caller through. The descriptor stays open until the destructor,
// so its number cannot be reused by another socket while a reader or sender is still inside a call
// on it.
void CSecureLink::Shutdown()
{
    if (!m_shutdown.exchange(true) && m_fd >= 0)
    {
        ::shutdown(m_fd, SHUT_RDWR);
    }
}

// Writes the public half to publicKey and leaves the private half in m_privateKey, where
// DeriveKeys uses it up. On failure m_privateKey is untouched.
bool CSecureLink::MakeKeyPair(uint8_t publicKey[32])
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr);
    EVP_PKEY* key = nullptr;
    bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1;
    EVP_PKEY_CTX_free(ctx);
    size_t length = 32;
    if (!ok || EVP_PKEY_get_raw_public_key(key, publicKey, &length) != 1 || length != 32)
    {
        EVP_PKEY_free(key);
        return false;
    }
    m_privateKey = key;
    return true;
}

// Derives both traffic keys: X25519 gives the shared secret, SHA-256 over the handshake values
// gives m_transcript, and HKDF salted with it yields 64 bytes. Both sides must pass the nonces and
// public keys in client, server order; only peerPublic and isClient differ between them. Other
// threads may send only after this has returned, since it sets the sending state without
// m_sendLock.
bool CSecureLink::DeriveKeys(const uint8_t peerPublic[32], const uint8_t clientNonce[32], const uint8_t serverNonce[32],
                             const uint8_t clientPublic[32], const uint8_t serverPublic[32], const LinkKeyConfig& keys,
                             bool isClient)
{
    EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublic, 32);
    if (!peer)
    {
        return false;
    }
    uint8_t secret[32];
    size_t secretLength = sizeof(secret);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(static_cast<EVP_PKEY*>(m_privateKey), nullptr);
    bool ok = ctx && EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_derive_set_peer(ctx, peer) == 1 &&
              EVP_PKEY_derive(ctx, secret, &secretLength) == 1 && secretLength == 32;
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(peer);
    // The private key serves one derivation and is released whether or not it worked, so another
    // attempt needs a new MakeKeyPair.
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_privateKey));
    m_privateKey = nullptr;
    if (!ok)
    {
        return false;
    }

    // 136 bytes: the 8-byte label, then four 32-byte values at offsets 8, 40, 72 and 104. The
    // order is part of the protocol; a swap on one side alone would give the two ends different
    // keys.
    uint8_t transcriptInput[8 + 4 * 32];
    memcpy(transcriptInput, "kx-hs-v1", 8);
    memcpy(transcriptInput + 8, clientPublic, 32);
    memcpy(transcriptInput + 40, serverPublic, 32);
    memcpy(transcriptInput + 72, clientNonce, 32);
    memcpy(transcriptInput + 104, serverNonce, 32);
    unsigned int transcriptLength = 32;
    if (EVP_Digest(transcriptInput, sizeof(transcriptInput), m_transcript, &transcriptLength, EVP_sha256(), nullptr) !=
        1)
    {
        return false;
    }

    // The info binds the link key settings into the traffic keys. If the two ends differ in
    // enabled, number or keyRecord, the handshake still completes on both, but the first encrypted
    // frame fails authentication and reads as Tampered.
    std::vector<uint8_t> info = {'k', 'x', '-', 'l', 'i', 'n', 'k', '-', 'v', '1'};
    info.push_back(keys.enabled ? 1 : 0);
    if (keys.enabled)
    {
        info.push_back(keys.number);
        info.insert(info.end(), keys.keyRecord, keys.keyRecord + kKeyRecordSize);
    }
    uint8_t okm[64];
    size_t okmLength = sizeof(okm);
    EVP_PKEY_CTX* kdf = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
    ok = kdf && EVP_PKEY_derive_init(kdf) == 1 && EVP_PKEY_CTX_set_hkdf_md(kdf, EVP_sha256()) == 1 &&
         EVP_PKEY_CTX_set1_hkdf_salt(kdf, m_transcript, 32) == 1 && EVP_PKEY_CTX_set1_hkdf_key(kdf, secret, 32) == 1 &&
         EVP_PKEY_CTX_add1_hkdf_info(kdf, info.data(), static_cast<int>(info.size())) == 1 &&
         EVP_PKEY_derive(kdf, okm, &okmLength) == 1;
    EVP_PKEY_CTX_free(kdf);
    OPENSSL_cleanse(secret, sizeof(secret));
    OPENSSL_cleanse(info.data(), info.size());
    if (!ok)
    {
        return false;
    }
    m_isClientSide = isClient;
    // The first 32 bytes always protect client to server and the last 32 server to client, so one
    // side's sending key is the other's receiving key.
    memcpy(isClient ? m_sendKey : m_recvKey, okm, 32);
    memcpy(isClient ? m_recvKey : m_sendKey, okm + 32, 32);
    OPENSSL_cleanse(okm, sizeof(okm));

    m_sendCtx = EVP_CIPHER_CTX_new();
    m_recvCtx = EVP_CIPHER_CTX_new();
    // Cipher and key are set once here with no nonce; each frame then supplies only its nonce.
    if (!m_sendCtx || !m_recvCtx ||
        EVP_EncryptInit_ex(m_sendCtx, EVP_aes_256_gcm(), nullptr, m_sendKey, nullptr) != 1 ||
        EVP_DecryptInit_ex(m_recvCtx, EVP_aes_256_gcm(), nullptr, m_recvKey, nullptr) != 1)
    {
        return false;
    }
    // Set last, because from here on Send encrypts and ReadInPlace refuses plain frames.
    m_encrypted = true;
    return true;
}

// Sends the hello, reads the ack and derives the keys, with both messages in the clear. It proves
// nothing about the peer's settings: a key mismatch shows up only on the first encrypted frame.
bool CSecureLink::ClientHandshake(const LinkKeyConfig& keys, Clock::time_point deadline, ReadResult* result)
{
    *result = ReadResult::Malformed;
    HelloMsg hello{};
    if (!MakeKeyPair(hello.publicKey))
    {
        return false;
    }
    RandomBytes(hello.nonce, sizeof(hello.nonce));
    if (!Send(MSG_HELLO, 0, &hello, sizeof(hello), deadline))
    {
        *result = ReadResult::Closed;
        return false;
    }
    // The deadline is passed as the limit too, so a peer that sends its answer in small pieces
    // gets no grace period.
    FrameHeader header{};
    std::vector<uint8_t> payload;
    *result = Read(&header, &payload, deadline, deadline);
    if (*result != ReadResult::Ok)
    {
        return false;
    }
    if (header.type != MSG_HELLO_ACK || payload.size() != sizeof(HelloMsg))
    {
        *result = ReadResult::Malformed;
        return false;
    }
    HelloMsg ack;
    memcpy(&ack, payload.data(), sizeof(ack));
    if (!DeriveKeys(ack.publicKey, hello.nonce, ack.nonce, hello.publicKey, ack.publicKey, keys, true))
    {
        *result = ReadResult::Malformed;
        return false;
    }
    return true;
}

// Mirror of ClientHandshake: waits for the hello, answers it and then derives the same keys with
// the directions swapped.
bool CSecureLink::ServerHandshake(const LinkKeyConfig& keys, Clock::time_point deadline, ReadResult* result)
{
    FrameHeader header{};
    std::vector<uint8_t> payload;
    *result = Read(&header, &payload, deadline, deadline);
    if (*result != ReadResult::Ok)
    {
        return false;
    }
    if (header.type != MSG_HELLO || payload.size() != sizeof(HelloMsg))
    {
        *result = ReadResult::Malformed;
        return false;
    }
    HelloMsg hello;
    memcpy(&hello, payload.data(), sizeof(hello));
    HelloMsg ack{};
    if (!MakeKeyPair(ack.publicKey))
    {
        *result = ReadResult::Malformed;
        return false;
    }
    RandomBytes(ack.nonce, sizeof(ack.nonce));
    // The ack has to leave before DeriveKeys, which turns encryption on; the client needs the
    // public key and nonce in it to derive its own keys and could not read it encrypted.
    if (!Send(MSG_HELLO_ACK, 0, &ack, sizeof(ack), deadline))
    {
        *result = ReadResult::Closed;
        return false;
    }
    if (!DeriveKeys(hello.publicKey, hello.nonce, ack.nonce, hello.publicKey, ack.publicKey, keys, false))
    {
        *result = ReadResult::Malformed;
        return false;
    }
    return true;
}

// Sends all bytes or returns false, perhaps after a part has gone out. Callers hold m_sendLock, so
// frames of different threads do not mix.
bool CSecureLink::WriteAll(const uint8_t* data, size_t size, Clock::time_point deadline)
{
    size_t done = 0;
    while (done < size)
    {
        if (m_shutdown.load())
        {
            return false;
        }
        // send may take only a part, so the loop goes on from done. MSG_NOSIGNAL turns a write to
        // a closed connection into an error instead of SIGPIPE.
        ssize_t n = ::send(m_fd, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            pollfd p{m_fd, POLLOUT, 0};
            // The deadline counts only when the socket's buffer is full; data that fits at once is
            // sent even if the deadline has passed.
            int wait = RemainingMs(deadline);
            if (wait == 0)
            {
                return false;
            }
            // Wake up now and then so a shutdown is noticed.
            int r = poll(&p, 1, wait < 0 ? 200 : std::min(wait, 200));
            if (r < 0 && errno != EINTR)
            {
                return false;
            }
            continue;
        }
        return false;
    }
    return true;
}

// Fills the request from three sources: bytes already in m_inBlock, a recv straight into data, or
// a recv into the block. In gather mode done is the part of the request present behind m_inStart,
// and the caller moves m_inStart on afterwards.
ReadResult CSecureLink::ReadAll(uint8_t* data, size_t size, Clock::time_point deadline, Clock::time_point limit,
                                bool* begun)
{
    // Without data the bytes are gathered in the block behind m_inStart instead of copied out.
    const bool gather = data == nullptr;
    // Makes room for the whole request behind m_inStart. A 100 KiB frame starting in a 64 KiB
    // block grows it to 256 KiB and moves the bytes present to the front. This overwrites or
    // relocates the previous payload, so pointers from ReadInPlace end with the next read. Size
    // must not exceed kGatherBlock.
    if (gather && m_inBlock.size() - m_inStart < size)
    {
        if (m_inBlock.size() < kGatherBlock)
        {
            m_inBlock.resize(kGatherBlock);
        }
        std::memmove(m_inBlock.data(), m_inBlock.data() + m_inStart, m_inEnd - m_inStart);
        m_inEnd -= m_inStart;
        m_inStart = 0;
    }
    size_t done = gather ? std::min(size, m_inEnd - m_inStart) : 0;
    bool extended = false;
    deadline = std::min(deadline, limit);
    while (done < size)
    {
        if (!gather && m_inStart < m_inEnd)
        {
            const size_t n = std::min(size - done, m_inEnd - m_inStart);
            memcpy(data + done, m_inBlock.data() + m_inStart, n);
            m_inStart += n;
            done += n;
            *begun = true;
            continue;
        }
        // After a recv that emptied the socket the next one waits for data: blocking in recv when
        // the deadline leaves time for a whole block, else after a poll of what is left.
        bool blocking = false;
        // Set when the last recv returned less than asked or found nothing. Otherwise more data
        // may be waiting, and recv is tried at once without a poll.
        if (m_drained)
        {
            m_drained = false;
            if (m_shutdown.load())
            {
                return ReadResult::Closed;
            }
            // With 300 ms left recv may block, as it returns after 200 ms; with 240 ms left poll
            // waits exactly that long.
            const int wait = RemainingMs(deadline);
            // Without a receive time-out only a wait without deadline may block in recv.
            blocking = wait < 0 || (wait >= kBlockingFloorMs && !m_untimed);
            if (!blocking)
            {
                pollfd p{m_fd, POLLIN, 0};
                // A poll that runs out is not handled here: the recv below then reports EAGAIN and
                // the code after it decides about the deadline.
                if (poll(&p, 1, wait) < 0 && errno != EINTR)
                {
                    return ReadResult::Closed;
                }
            }
        }
        // Large rests straight into place; anything shorter through the block, with what follows it.
        const bool direct = !gather && size - done >= kReadBlock;
        if (!direct && !gather && m_inBlock.size() < kReadBlock)
        {
            m_inBlock.resize(kReadBlock);
        }
        uint8_t* into = direct ? data + done : gather ? m_inBlock.data() + m_inEnd : m_inBlock.data();
        // Never zero: in gather mode the room behind m_inStart holds at least size bytes and fewer
        // have come. That is why a recv of 0 can be taken as the end of the connection.
        const size_t want = direct ? size - done : gather ? m_inBlock.size() - m_inEnd : m_inBlock.size();
        ssize_t n = ::recv(m_fd, into, want, blocking ? 0 : MSG_DONTWAIT);
        if (n > 0)
        {
            m_drained = static_cast<size_t>(n) < want;
            if (gather)
            {
                m_inEnd += static_cast<size_t>(n);
                // The recv may also have brought following frames, so done is capped at size; the
                // surplus stays in the block.
                done = std::min(size, m_inEnd - m_inStart);
                *begun = true;
            }
            else if (direct)
            {
                done += static_cast<size_t>(n);
                *begun = true;
            }
            else
            {
                // Overwriting the block from its front loses nothing, since this point is reached
                // only once it is used up. done does not change yet; the next round copies the
                // bytes out.
                m_inStart = 0;
                m_inEnd = static_cast<size_t>(n);
            }
            continue;
        }
        if (n == 0)
        {
            return ReadResult::Closed;
        }
        if (errno == EINTR)
        {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK)
        {
            return ReadResult::Closed;
        }
        if (m_shutdown.load())
        {
            return ReadResult::Closed;
        }
        int wait = RemainingMs(deadline);
        if (wait == 0)
        {
            if (!*begun)
            {
                return ReadResult::Timeout;
            }
            if (!extended && deadline < limit)
            {
                // A frame that has begun gets a grace period to arrive whole.
                const auto now = Clock::now();
                // With 2 s to the limit the deadline becomes the limit; with no limit it becomes
                // now plus 5 s. extended allows this once, so a trickling peer cannot renew it.
                deadline = limit - now > kFrameGrace ? now + kFrameGrace : limit;
                extended = true;
                continue;
            }
            // A cut frame cannot be resumed; the limit tells the caller its time ran out.
            return Clock::now() >= limit ? ReadResult::Timeout : ReadResult::Closed;
        }
        m_drained = true;  // nothing there: the next recv waits
    }
    return ReadResult::Ok;
}

// Lays out header, payload and, when encrypted, the tag in m_sendBuffer, then writes them in one
// go. The length in the header is that of the payload without the tag.
bool CSecureLink::Send(uint16_t type, uint32_t requestId, const void* payload, size_t size, Clock::time_point deadline)
{
    if (size > kMaxPayload)
    {
        return false;
    }
    // Held from the choice of the counter until the last byte is written: the receiver counts
    // frames as they arrive, so they must reach the wire in counter order.
    std::lock_guard<std::mutex> lock(m_sendLock);
    if (m_shutdown.load())
    {
        return false;
    }
    FrameHeader header{kMagic, kVersion,  static_cast<uint8_t>(m_encrypted ? kFlagEncrypted : 0),
                       type,   requestId, static_cast<uint32_t>(size),
                       0};
    m_sendBuffer.resize(sizeof(header) + size + (m_encrypted ? kTagSize : 0));
    memcpy(m_sendBuffer.data(), &header, sizeof(header));
    if (!m_encrypted)
    {
        if (size)
        {
            memcpy(m_sendBuffer.data() + sizeof(header), payload, size);
        }
    }
    else
    {
        uint8_t nonce[12];
        MakeNonce(m_isClientSide ? kDirClientToServer : kDirServerToClient, m_sendCounter, nonce);
        int length = 0;
        uint8_t* out = m_sendBuffer.data() + sizeof(header);
        // The null output makes the header additional authenticated data: it travels readable, but
        // a change to it makes the tag fail.
        bool ok =
            EVP_EncryptInit_ex(m_sendCtx, nullptr, nullptr, nullptr, nonce) == 1 &&
            EVP_EncryptUpdate(m_sendCtx, nullptr, &length, reinterpret_cast<uint8_t*>(&header), sizeof(header)) == 1;
        if (ok && size)
        {
            ok = EVP_EncryptUpdate(m_sendCtx, out, &length, static_cast<const uint8_t*>(payload),
                                   static_cast<int>(size)) == 1;
        }
        // GCM's final step writes no further bytes, so the tag goes directly behind the
        // ciphertext.
        ok = ok && EVP_EncryptFinal_ex(m_sendCtx, out + size, &length) == 1 &&
             EVP_CIPHER_CTX_ctrl(m_sendCtx, EVP_CTRL_GCM_GET_TAG, kTagSize, out + size) == 1;
        if (!ok)
        {
            return false;
        }
        ++m_sendCounter;
    }
    if (!WriteAll(m_sendBuffer.data(), m_sendBuffer.size(), deadline))
    {
        // A frame cut in the middle cannot be resumed.
        m_shutdown.store(true);
        ::shutdown(m_fd, SHUT_RDWR);
        return false;
    }
    if (m_traffic)
    {
        m_traffic->sent.fetch_add(m_sendBuffer.size());
    }
    return true;
}

// Writes the bytes as they are: no header, no encryption, no traffic count, and m_sendCounter
// stays put.
bool CSecureLink::SendRaw(const void* data, size_t size, Clock::time_point deadline)
{
    std::lock_guard<std::mutex> lock(m_sendLock);
    return WriteAll(static_cast<const uint8_t*>(data), size, deadline);
}

// Copies the payload out of the link's buffer, so it outlives the next read. On Tampered the
// vector is emptied; on the other failures it keeps its old contents.
ReadResult CSecureLink::Read(FrameHeader* header, std::vector<uint8_t>* payload, Clock::time_point deadline,
                             Clock::time_point limit)
{
    const uint8_t* plain = nullptr;
    const ReadResult r = ReadInPlace(header, &plain, deadline, limit);
    if (r == ReadResult::Ok)
    {
        payload->assign(plain, plain + header->length);
    }
    else if (r == ReadResult::Tampered)
    {
        payload->clear();
    }
    return r;
}

// Reads the header, checks it, finds or receives the body and decrypts it in its own buffer.
// m_broken stays true on every exit after the header except success, so later reads return Closed
// instead of taking the middle of a frame for a header.
ReadResult CSecureLink::ReadInPlace(FrameHeader* header, const uint8_t** payload, Clock::time_point deadline,
                                    Clock::time_point limit)
{
    *payload = nullptr;
    if (m_broken)
    {
        return ReadResult::Closed;
    }
    bool begun = false;
    ReadResult r = ReadAll(reinterpret_cast<uint8_t*>(header), sizeof(*header), deadline, limit, &begun);
    if (r != ReadResult::Ok)
    {
        // Only a time-out before the first byte leaves the stream at a frame boundary, where a
        // later read can start again.
        m_broken = r != ReadResult::Timeout || begun;
        return r;
    }
    m_broken = true;  // until the whole frame is in
    // Exact match: encrypted frames are refused before the keys exist, and plain ones after.
    const uint8_t expectedFlags = m_encrypted ? kFlagEncrypted : 0;
    if (header->magic != kMagic || header->version != kVersion || header->flags != expectedFlags ||
        header->reserved != 0)
    {
        return ReadResult::Malformed;
    }
    // Checked before any memory is sized by it, because the header is not yet authenticated at
    // this point.
    if (header->length > m_maxPayload)
    {
        return ReadResult::Oversized;
    }
    const size_t wireSize = header->length + (m_encrypted ? kTagSize : 0);
    uint8_t* body;
    if (m_inEnd - m_inStart >= wireSize)
    {
        // The whole frame came with the block read before: decrypted where it lies.
        body = m_inBlock.data() + m_inStart;
        m_inStart += wireSize;
    }
    else if (wireSize <= kGatherBlock)
    {
        // The rest of the frame is received behind what came of it, and the frame decrypted there.
        const auto rest = std::min(std::max(deadline, Clock::now() + kFrameGrace), limit);
        bool payloadBegun = false;
        r = ReadAll(nullptr, wireSize, rest, limit, &payloadBegun);
        if (r != ReadResult::Ok)
        {
            // The header is already consumed, so a time-out here is reported as Timeout only when
            // the limit itself has passed, otherwise as Closed.
            return r == ReadResult::Timeout && Clock::now() >= limit ? ReadResult::Timeout : ReadResult::Closed;
        }
        body = m_inBlock.data() + m_inStart;
        m_inStart += wireSize;
    }
    else
    {
        m_recvBuffer.resize(wireSize);
        // The body gets at least 5 s from now, even if the header came just before the deadline,
        // but never goes past the limit.
        const auto rest = std::min(std::max(deadline, Clock::now() + kFrameGrace), limit);
        bool payloadBegun = false;
        r = ReadAll(m_recvBuffer.data(), wireSize, rest, limit, &payloadBegun);
        if (r != ReadResult::Ok)
        {
            return r == ReadResult::Timeout && Clock::now() >= limit ? ReadResult::Timeout : ReadResult::Closed;
        }
        body = m_recvBuffer.data();
    }
    if (m_encrypted)
    {
        uint8_t nonce[12];
        // The peer's sending direction, hence the reverse of the choice in Send.
        MakeNonce(m_isClientSide ? kDirServerToClient : kDirClientToServer, m_recvCounter, nonce);
        int length = 0;
        uint8_t tag[kTagSize];
        memcpy(tag, body + header->length, kTagSize);
        bool ok =
            EVP_DecryptInit_ex(m_recvCtx, nullptr, nullptr, nullptr, nonce) == 1 &&
            EVP_DecryptUpdate(m_recvCtx, nullptr, &length, reinterpret_cast<uint8_t*>(header), sizeof(*header)) == 1;
        if (ok && header->length)
        {
            // Decrypts over the ciphertext. The result is unverified until the final step below
            // accepts the tag, so the caller's pointer is set only after that.
            ok = EVP_DecryptUpdate(m_recvCtx, body, &length, body, static_cast<int>(header->length)) == 1;
        }
        // The final step yields no plaintext in GCM; tag merely serves as its output pointer.
        ok = ok && EVP_CIPHER_CTX_ctrl(m_recvCtx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
             EVP_DecryptFinal_ex(m_recvCtx, tag, &length) == 1;
        if (!ok)
        {
            return ReadResult::Tampered;
        }
        // Moves in step with the sender's counter. A dropped, repeated or reordered frame would be
        // opened with the wrong nonce and fail as Tampered.
        ++m_recvCounter;
    }
    m_broken = false;
    CountReceived(wireSize);
    *payload = body;
    return ReadResult::Ok;
}

void CSecureLink::WaitWithoutTimer()
{
    timeval none{0, 0};
    // If the option cannot be changed, m_untimed stays false and reads go on with the 200 ms
    // wake-ups.
    m_untimed = setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &none, sizeof(none)) == 0;
}

// Adds the header to the given size, which already includes the tag, so it matches what Send
// counts for the same frame.
void CSecureLink::CountReceived(size_t payloadBytes)
{
    if (m_traffic)
    {
        m_traffic->received.fetch_add(sizeof(FrameHeader) + payloadBytes);
    }
}
}  // namespace kxwire
