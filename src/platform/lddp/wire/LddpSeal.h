#pragma once
// Key agreement and sealing of one discovery exchange (docs/discovery-protocol.md).
//
// X25519 per exchange; the transcript is SHA-256("kx-lddp-v1" | open request | device key | device
// nonce); HKDF-SHA256 of the shared secret, salted with the transcript, gives one AES-256-GCM key per
// direction. Each key seals one message, so the nonce is the direction's label alone. The header of the
// datagram and the exchange id are the additional data.
//
// Plain classes and functions; any thread, one object per exchange.

#include <cstddef>
#include <cstdint>

#include "LddpWire.h"

namespace lddpwire {
struct ExchangeKeys
{
    uint8_t transcript[32] = {};
    uint8_t toDevice[32] = {};
    uint8_t toClient[32] = {};
    ~ExchangeKeys();
};

// One side's X25519 key pair; freed (and the private key with it) by Agree or the destructor.
class CKeyPair
{
public:
    CKeyPair() = default;
    ~CKeyPair();
    CKeyPair(const CKeyPair&) = delete;
    CKeyPair& operator=(const CKeyPair&) = delete;

    bool Generate(uint8_t publicKey[32]);
    // The exchange's keys from the peer's public key. False on a key OpenSSL refuses.
    bool Agree(const uint8_t peerPublic[32], const OpenReq& open, const uint8_t devicePublic[32],
               const uint8_t deviceNonce[32], ExchangeKeys* keys);

private:
    void* m_key = nullptr;  // EVP_PKEY
};

// Seals plain (size bytes) into out (size + kTagSize bytes). toDevice picks the direction's nonce.
bool Seal(const uint8_t key[32], bool toDevice, const uint8_t* aad, size_t aadSize, const void* plain, size_t size,
          uint8_t* out);
// Opens sealed (size + kTagSize bytes) into plain (size bytes); false when it fails authentication.
bool Unseal(const uint8_t key[32], bool toDevice, const uint8_t* aad, size_t aadSize, const uint8_t* sealed,
            size_t size, void* plain);

// The additional data of a sealed message: its header and exchange id.
void SealedAad(const Header& header, uint32_t exchangeId, uint8_t out[sizeof(Header) + 4]);
}  // namespace lddpwire
