#pragma once
// Stored form of credentials: Base64, AES-128-CFB, Base64 again.
//
// Threads: any. Every call builds its own cipher context; AesEncrypt's key and vector are read
// and replaced under m_lock.

#include <string>

#include "osal.h"

// The Base64 steps of the cipher. base64_encode returns the text's length; base64_decode the
// number of bytes written, or -1. Decoding stops at the end of the text, at a group whose first
// character is not in the alphabet, and after a group that ends in "="; any other character
// outside the alphabet gives -1.
int base64_encode(const unsigned char* data, int length, std::string& out);
int base64_decode(const std::string& text, std::string& out);

class AesEncrypt
{
public:
    // Key and vector used when no setting replaces them.
    static const char* const DefaultKey;
    static const char* const DefaultVector;
    // Plain and cipher texts are shorter than this many bytes.
    static const int MaxDataSize = 1024;

    AesEncrypt();

    // AES-128-CFB with key and vector, then Base64 into out: 0, or 1 when the cipher fails or
    // plain is too long (out unchanged).
    int Encrypt(const std::string& plain, std::string& out) const;
    // Base64-decodes, decrypts, and keeps the text up to its first zero byte: 0, or 1 on failure.
    int Decrypt(const std::string& cipher, std::string& out) const;

    // Replaces key and vector (16 bytes each, used as they are); false and unchanged otherwise.
    // Called once at start-up with the values of the client setup file.
    bool SetAesKeyAndVector(const std::string& key, const std::string& vector);
    std::string GetAesKey() const;
    std::string GetAesVector() const;

private:
    void GetKeyAndVector(std::string& key, std::string& vector) const;

    mutable OSAL_Mutex m_lock;
    std::string m_strKey;     // guarded by m_lock
    std::string m_strVector;  // guarded by m_lock
};

class Encrypt
{
public:
    // Stored form of value; false when the cipher fails or the value is too long (out unchanged).
    static bool Base64AESEncode(std::string& out, const std::string& value);
    // The reverse; false when a step fails.
    static bool AESBase64Decode(std::string& out, const std::string& stored);
    // Standard Base64 with "=" completing the last group.
    static bool Base64Encode(std::string& out, const std::string& value);
    // Standard Base64 decoding; false for text that is not valid Base64 (out unchanged).
    static bool Base64Decode(std::string& out, const std::string& text);
};
