#include "LddpSeal.h"

#include <cstring>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

namespace lddpwire {
namespace {
const uint8_t kNonceToDevice[12] = {'L', 'D', 'C', '2', 'D', 0, 0, 0, 0, 0, 0, 0};
const uint8_t kNonceToClient[12] = {'L', 'D', 'D', '2', 'C', 0, 0, 0, 0, 0, 0, 0};
}  // namespace

ExchangeKeys::~ExchangeKeys()
{
    OPENSSL_cleanse(toDevice, sizeof(toDevice));
    OPENSSL_cleanse(toClient, sizeof(toClient));
}

CKeyPair::~CKeyPair()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
}

bool CKeyPair::Generate(uint8_t publicKey[32])
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
    m_key = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr);
    EVP_PKEY* key = nullptr;
    const bool ok = ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key) == 1;
    EVP_PKEY_CTX_free(ctx);
    size_t length = 32;
    if (!ok || EVP_PKEY_get_raw_public_key(key, publicKey, &length) != 1 || length != 32)
    {
        EVP_PKEY_free(key);
        return false;
    }
    m_key = key;
    return true;
}

bool CKeyPair::Agree(const uint8_t peerPublic[32], const OpenReq& open, const uint8_t devicePublic[32],
                     const uint8_t deviceNonce[32], ExchangeKeys* keys)
{
    if (!m_key)
    {
        return false;
    }
    EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublic, 32);
    uint8_t secret[32];
    size_t secretLength = sizeof(secret);
    EVP_PKEY_CTX* ctx = peer ? EVP_PKEY_CTX_new(static_cast<EVP_PKEY*>(m_key), nullptr) : nullptr;
    bool ok = ctx && EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_derive_set_peer(ctx, peer) == 1 &&
              EVP_PKEY_derive(ctx, secret, &secretLength) == 1 && secretLength == 32;
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(peer);
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
    m_key = nullptr;
    if (!ok)
    {
        OPENSSL_cleanse(secret, sizeof(secret));
        return false;
    }
    std::vector<uint8_t> input = {'k', 'x', '-', 'l', 'd', 'd', 'p', '-', 'v', '1'};
    const uint8_t* openBytes = reinterpret_cast<const uint8_t*>(&open);
    input.insert(input.end(), openBytes, openBytes + sizeof(open));
    input.insert(input.end(), devicePublic, devicePublic + 32);
    input.insert(input.end(), deviceNonce, deviceNonce + 32);
    unsigned int transcriptLength = 32;
    ok = EVP_Digest(input.data(), input.size(), keys->transcript, &transcriptLength, EVP_sha256(), nullptr) == 1;
    static const uint8_t kInfo[] = {'k', 'x', '-', 'l', 'd', 'd', 'p', '-', 'k', 'e', 'y', 's'};
    uint8_t okm[64];
    size_t okmLength = sizeof(okm);
    EVP_PKEY_CTX* kdf = ok ? EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr) : nullptr;
    ok = kdf && EVP_PKEY_derive_init(kdf) == 1 && EVP_PKEY_CTX_set_hkdf_md(kdf, EVP_sha256()) == 1 &&
         EVP_PKEY_CTX_set1_hkdf_salt(kdf, keys->transcript, 32) == 1 &&
         EVP_PKEY_CTX_set1_hkdf_key(kdf, secret, 32) == 1 &&
         EVP_PKEY_CTX_add1_hkdf_info(kdf, kInfo, sizeof(kInfo)) == 1 && EVP_PKEY_derive(kdf, okm, &okmLength) == 1;
    EVP_PKEY_CTX_free(kdf);
    OPENSSL_cleanse(secret, sizeof(secret));
    if (ok)
    {
        memcpy(keys->toDevice, okm, 32);
        memcpy(keys->toClient, okm + 32, 32);
    }
    OPENSSL_cleanse(okm, sizeof(okm));
    return ok;
}

bool Seal(const uint8_t key[32], bool toDevice, const uint8_t* aad, size_t aadSize, const void* plain, size_t size,
          uint8_t* out)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    bool ok =
        ctx &&
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, toDevice ? kNonceToDevice : kNonceToClient) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &length, aad, static_cast<int>(aadSize)) == 1 &&
        EVP_EncryptUpdate(ctx, out, &length, static_cast<const uint8_t*>(plain), static_cast<int>(size)) == 1 &&
        EVP_EncryptFinal_ex(ctx, out + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), out + size) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

bool Unseal(const uint8_t key[32], bool toDevice, const uint8_t* aad, size_t aadSize, const uint8_t* sealed,
            size_t size, void* plain)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    uint8_t tag[kTagSize];
    memcpy(tag, sealed + size, kTagSize);
    bool ok =
        ctx &&
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, toDevice ? kNonceToDevice : kNonceToClient) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &length, aad, static_cast<int>(aadSize)) == 1 &&
        EVP_DecryptUpdate(ctx, static_cast<uint8_t*>(plain), &length, sealed, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
        EVP_DecryptFinal_ex(ctx, static_cast<uint8_t*>(plain) + length, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
    {
        OPENSSL_cleanse(plain, size);
    }
    return ok;
}

void SealedAad(const Header& header, uint32_t exchangeId, uint8_t out[sizeof(Header) + 4])
{
    memcpy(out, &header, sizeof(Header));
    memcpy(out + sizeof(Header), &exchangeId, 4);
}
}  // namespace lddpwire
