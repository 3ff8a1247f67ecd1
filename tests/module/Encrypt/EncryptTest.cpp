#include <gtest/gtest.h>

#include <string>

#include "CipherUtil.h"
#include "Encrypt.h"
#include "Singleton.h"

namespace {
TEST(EncryptTest, KnownStoredValueWithDefaultKeyAndVector)
{
    std::string stored;
    ASSERT_TRUE(Encrypt::Base64AESEncode(stored, "Pass word1"));
    EXPECT_EQ("1j4MAo3+aOdWU1S4JNS+mQ==", stored);
    std::string plain;
    ASSERT_TRUE(Encrypt::AESBase64Decode(plain, "1j4MAo3+aOdWU1S4JNS+mQ=="));
    EXPECT_EQ("Pass word1", plain);
}

TEST(EncryptTest, EmptyTextBothWays)
{
    std::string stored = "x";
    ASSERT_TRUE(Encrypt::Base64AESEncode(stored, ""));
    EXPECT_EQ("", stored);
    std::string plain = "x";
    ASSERT_TRUE(Encrypt::AESBase64Decode(plain, ""));
    EXPECT_EQ("", plain);
}

TEST(EncryptTest, RoundTripUpToTheLimitAndRefusalAbove)
{
    for (size_t length : {1u, 2u, 3u, 64u, 500u, 764u, 765u})
    {
        std::string value;
        for (size_t i = 0; i < length; ++i)
        {
            value += static_cast<char>(1 + (i * 37) % 255);
        }
        std::string stored;
        ASSERT_TRUE(Encrypt::Base64AESEncode(stored, value)) << length;
        EXPECT_NE(value, stored);
        std::string plain;
        ASSERT_TRUE(Encrypt::AESBase64Decode(plain, stored)) << length;
        EXPECT_EQ(value, plain) << length;
    }
    std::string stored = "unchanged";
    EXPECT_FALSE(Encrypt::Base64AESEncode(stored, std::string(766, 'a')));
    EXPECT_EQ("unchanged", stored);
}

TEST(EncryptTest, StoredTextsThatDoNotDecode)
{
    std::string plain = "unchanged";
    EXPECT_FALSE(Encrypt::AESBase64Decode(plain, "1j4MAo3+aOdWU1S4JNS+m"));  // cut inside a group
    EXPECT_FALSE(Encrypt::AESBase64Decode(plain, "1j4M#o3+"));
    // A stored text far above the cipher's buffer is refused before decoding.
    std::string huge(4000, 'A');
    EXPECT_FALSE(Encrypt::AESBase64Decode(plain, huge));
    EXPECT_EQ("unchanged", plain);
}

TEST(EncryptTest, StoredTextStartingOutsideTheAlphabetReadsEmpty)
{
    std::string plain = "x";
    EXPECT_TRUE(Encrypt::AESBase64Decode(plain, "!garbage"));
    EXPECT_EQ("", plain);
}

TEST(EncryptTest, Base64DecodeRules)
{
    struct Row
    {
        const char* name;
        const char* text;
        bool ok;
        const char* bytes;
    };
    const Row rows[] = {
        {"empty", "", true, ""},
        {"one_byte", "YQ==", true, "a"},
        {"two_bytes", "YWI=", true, "ab"},
        {"three_bytes", "YWJj", true, "abc"},
        {"unpadded_tail", "YWI", false, ""},
        {"bad_character", "YW*j", false, ""},
        {"padding_in_the_middle", "YQ==YWJj", false, ""},
        {"trailing_garbage", "YWJj!!!!", false, ""},
    };
    for (const Row& row : rows)
    {
        std::string out = "keep";
        EXPECT_EQ(row.ok, Encrypt::Base64Decode(out, row.text)) << row.name;
        EXPECT_EQ(row.ok ? std::string(row.bytes) : std::string("keep"), out) << row.name;
    }
    std::string out;
    EXPECT_EQ(3, base64_decode("YWJj!!!!", out));
    EXPECT_EQ("abc", out);
    EXPECT_EQ(1, base64_decode("YQ==YWJj", out));
    EXPECT_EQ(-1, base64_decode("YW*j", out));
}

TEST(EncryptTest, KeyAndVectorAreSettings)
{
    AesEncrypt* aes = Kestrel::CSingleton<AesEncrypt>::Instance();
    EXPECT_EQ("tofu8@grendaler!", aes->GetAesKey());
    EXPECT_EQ("4216303742163037", aes->GetAesVector());
    EXPECT_FALSE(aes->SetAesKeyAndVector("short", "4216303742163037"));
    EXPECT_EQ("tofu8@grendaler!", aes->GetAesKey());

    ASSERT_TRUE(aes->SetAesKeyAndVector("0123456789abcdef", "fedcba9876543210"));
    std::string stored;
    ASSERT_TRUE(Encrypt::Base64AESEncode(stored, "Pass word1"));
    EXPECT_NE("1j4MAo3+aOdWU1S4JNS+mQ==", stored);
    std::string plain;
    ASSERT_TRUE(Encrypt::AESBase64Decode(plain, stored));
    EXPECT_EQ("Pass word1", plain);

    ASSERT_TRUE(aes->SetAesKeyAndVector(AesEncrypt::DefaultKey, AesEncrypt::DefaultVector));
    ASSERT_TRUE(Encrypt::Base64AESEncode(stored, "Pass word1"));
    EXPECT_EQ("1j4MAo3+aOdWU1S4JNS+mQ==", stored);
}

TEST(CipherUtilTest, LineBreaksAndDecoding)
{
    std::string text;
    EXPECT_EQ(-1, Encrypt_Base64(nullptr, 3, text));
    EXPECT_EQ(-1, Encrypt_Base64(reinterpret_cast<const unsigned char*>("a"), 0, text));
    std::string value(60, 'x');
    int written = Encrypt_Base64(reinterpret_cast<const unsigned char*>(value.data()), 60, text);
    EXPECT_EQ(82, written);
    EXPECT_EQ("\r\n", text.substr(80));
    std::string bytes;
    EXPECT_EQ(60, Decrypt_Base64(text.c_str(), bytes, written));
    EXPECT_EQ(value, bytes);
    EXPECT_EQ(-1, Decrypt_Base64(nullptr, bytes, 4));
    EXPECT_EQ(-1, Decrypt_Base64("YWJj", bytes, 0));
}
}  // namespace
