#include "Encrypt.h"

#include <openssl/evp.h>

#include <memory>

#include "LogService.h"
#include "Singleton.h"

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int AlphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
    {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z')
    {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9')
    {
        return c - '0' + 52;
    }
    if (c == '+')
    {
        return 62;
    }
    if (c == '/')
    {
        return 63;
    }
    return -1;
}

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// One pass of AES-128-CFB128 over data; false when the cipher fails.
bool RunCipher(bool encrypt, const std::string& key, const std::string& vector, const unsigned char* data, int length,
               std::string& out)
{
    if (key.size() != 16 || vector.size() != 16)
    {
        return false;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
    {
        return false;
    }
    const unsigned char* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const unsigned char* vectorBytes = reinterpret_cast<const unsigned char*>(vector.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cfb128(), nullptr, keyBytes, vectorBytes, encrypt ? 1 : 0) != 1)
    {
        return false;
    }
    unsigned char buffer[AesEncrypt::MaxDataSize + EVP_MAX_BLOCK_LENGTH] = {};
    int produced = 0;
    if (length > 0 && EVP_CipherUpdate(context.get(), buffer, &produced, data, length) != 1)
    {
        return false;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(context.get(), buffer + produced, &tail) != 1)
    {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(buffer), static_cast<size_t>(produced + tail));
    return true;
}
}  // namespace

int base64_encode(const unsigned char* data, int length, std::string& out)
{
    out.clear();
    if (length <= 0)
    {
        return 0;
    }
    out.reserve(static_cast<size_t>((length + 2) / 3) * 4);
    for (int i = 0; i < length; i += 3)
    {
        unsigned value = static_cast<unsigned>(data[i]) << 16;
        int count = length - i;
        if (count > 1)
        {
            value |= static_cast<unsigned>(data[i + 1]) << 8;
        }
        if (count > 2)
        {
            value |= data[i + 2];
        }
        out += kAlphabet[(value >> 18) & 0x3F];
        out += kAlphabet[(value >> 12) & 0x3F];
        out += count > 1 ? kAlphabet[(value >> 6) & 0x3F] : '=';
        out += count > 2 ? kAlphabet[value & 0x3F] : '=';
    }
    return static_cast<int>(out.size());
}

int base64_decode(const std::string& text, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < text.size())
    {
        if (AlphabetIndex(text[i]) < 0)
        {
            break;
        }
        if (i + 4 > text.size())
        {
            return -1;
        }
        int v0 = AlphabetIndex(text[i]);
        int v1 = AlphabetIndex(text[i + 1]);
        char c2 = text[i + 2];
        char c3 = text[i + 3];
        int v2 = AlphabetIndex(c2);
        int v3 = AlphabetIndex(c3);
        if (v1 < 0 || (v2 < 0 && c2 != '=') || (v3 < 0 && c3 != '=') || (c2 == '=' && c3 != '='))
        {
            return -1;
        }
        out += static_cast<char>((v0 << 2) | (v1 >> 4));
        if (c2 != '=')
        {
            out += static_cast<char>(((v1 & 0x0F) << 4) | (v2 >> 2));
        }
        if (c3 != '=')
        {
            out += static_cast<char>(((v2 & 0x03) << 6) | v3);
        }
        i += 4;
        if (c3 == '=')
        {
            break;
        }
    }
    return static_cast<int>(out.size());
}

const char* const AesEncrypt::DefaultKey = "tofu8@grendaler!";
const char* const AesEncrypt::DefaultVector = "4216303742163037";

AesEncrypt::AesEncrypt() : m_strKey(DefaultKey), m_strVector(DefaultVector) {}

void AesEncrypt::GetKeyAndVector(std::string& key, std::string& vector) const
{
    OSAL_MutexGuard lock(m_lock);
    key = m_strKey;
    vector = m_strVector;
}

int AesEncrypt::Encrypt(const std::string& plain, std::string& out) const
{
    if (plain.size() >= static_cast<size_t>(MaxDataSize))
    {
        return 1;
    }
    std::string key;
    std::string vector;
    GetKeyAndVector(key, vector);
    std::string cipher;
    if (!RunCipher(true, key, vector, reinterpret_cast<const unsigned char*>(plain.data()),
                   static_cast<int>(plain.size()), cipher))
    {
        return 1;
    }
    std::string text;
    if (base64_encode(reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()), text) < 0)
    {
        return 1;
    }
    out = text;
    return 0;
}

int AesEncrypt::Decrypt(const std::string& cipher, std::string& out) const
{
    // The decoded size is bounded before anything is decoded: a stored text is outside input.
    if (cipher.size() / 4 * 3 >= static_cast<size_t>(MaxDataSize) + 3)
    {
        return 1;
    }
    std::string bytes;
    int length = base64_decode(cipher, bytes);
    if (length < 0 || length >= MaxDataSize)
    {
        return 1;
    }
    std::string key;
    std::string vector;
    GetKeyAndVector(key, vector);
    std::string plain;
    if (!RunCipher(false, key, vector, reinterpret_cast<const unsigned char*>(bytes.data()), length, plain))
    {
        return 1;
    }
    out.assign(plain.c_str());
    return 0;
}

bool AesEncrypt::SetAesKeyAndVector(const std::string& key, const std::string& vector)
{
    if (key.size() != 16 || vector.size() != 16)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[AesEncrypt::SetAesKeyAndVector] key and vector must be 16 bytes each");
        return false;
    }
    OSAL_MutexGuard lock(m_lock);
    if (key != DefaultKey || vector != DefaultVector)
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[AesEncrypt::SetAesKeyAndVector] credential cipher differs from the default; credentials stored "
                 "with another key or vector cannot be read");
    }
    m_strKey = key;
    m_strVector = vector;
    return true;
}

std::string AesEncrypt::GetAesKey() const
{
    OSAL_MutexGuard lock(m_lock);
    return m_strKey;
}

std::string AesEncrypt::GetAesVector() const
{
    OSAL_MutexGuard lock(m_lock);
    return m_strVector;
}

bool Encrypt::Base64AESEncode(std::string& out, const std::string& value)
{
    std::string text;
    Base64Encode(text, value);
    std::string stored;
    if (Kestrel::CSingleton<AesEncrypt>::Instance()->Encrypt(text, stored) != 0)
    {
        return false;
    }
    out = stored;
    return true;
}

bool Encrypt::AESBase64Decode(std::string& out, const std::string& stored)
{
    std::string text;
    if (Kestrel::CSingleton<AesEncrypt>::Instance()->Decrypt(stored, text) != 0 || !Base64Decode(out, text))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[Encrypt::AESBase64Decode] a stored credential does not decode");
        return false;
    }
    return true;
}

bool Encrypt::Base64Encode(std::string& out, const std::string& value)
{
    base64_encode(reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()), out);
    return true;
}

bool Encrypt::Base64Decode(std::string& out, const std::string& text)
{
    if (text.size() % 4 != 0)
    {
        return false;
    }
    std::string bytes;
    int length = base64_decode(text, bytes);
    // Valid only when the groups cover the whole text.
    if (length < 0 || static_cast<size_t>((length + 2) / 3) * 4 != text.size())
    {
        return false;
    }
    out = bytes;
    return true;
}
