/*
 * Checks the conversion between Qt strings and GBK or locale bytes, and the choice of code page
 * for device text. ConfigTest::LoadSetup puts a Translator setting into the shared
 * ClientConfigMgr, GetDeviceCodec picks the codec from it, and the convert functions use that
 * codec when their flag is true and the locale's when it is false. Because the configuration is
 * shared, the fixture clears it after each of its tests. The last tests cover the scan for GBK
 * byte pairs and the paths derived from the program folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <unistd.h>

#include <cstring>

#include "ClientConfigMgr.h"
#include "ConfigTestSupport.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TextCodec.h"
#include "TextConvert.h"

namespace {
using qKestrel::CTextCodec;

// Two characters of two bytes each, four bytes in all, which is exactly the width of the name
// field in the fixed-width test below.
const QByteArray kNiHaoGbk("\xC4\xE3\xBA\xC3");
const QString kNiHao = QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好

ClientConfigMgr* Config()
{
    return Kestrel::CSingleton<ClientConfigMgr>::Instance();
}

TEST(TextCodec, LooksNamesUpOnceAndCaseInsensitively)
{
    const CTextCodec* gbk = CTextCodec::CodecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    // Both spellings give the same object, so codecs can be compared by pointer, as the device
    // code page test does.
    EXPECT_EQ(CTextCodec::CodecForName("gbk"), gbk);
    EXPECT_EQ(gbk->Name(), QByteArray("GBK"));
    EXPECT_NE(CTextCodec::CodecForName("System"), nullptr);
    EXPECT_EQ(CTextCodec::CodecForName("NO-SUCH-CHARSET"), nullptr);
    EXPECT_EQ(CTextCodec::CodecForName(""), nullptr);
}

TEST(TextCodec, ConvertsGbkBothWays)
{
    const CTextCodec* gbk = CTextCodec::CodecForName("GBK");
    EXPECT_EQ(gbk->ToUnicode(kNiHaoGbk), kNiHao);
    EXPECT_EQ(gbk->FromUnicode(kNiHao), kNiHaoGbk);
    EXPECT_EQ(gbk->FromUnicode(QStringLiteral("abc")), QByteArray("abc"));
}

TEST(TextCodec, ReplacesWhatTheCodePageCannotHold)
{
    const CTextCodec* gbk = CTextCodec::CodecForName("GBK");
    // The emoji is U+1F600 and takes two UTF-16 units. It must still give one question mark or one
    // reference, so the pair has to be handled as a single character.
    const QString grin = QString::fromUtf8("a\xF0\x9F\x98\x80z");  // a😀z
    EXPECT_EQ(gbk->FromUnicode(grin), QByteArray("a?z"));
    EXPECT_EQ(gbk->FromUnicode(grin, CTextCodec::Unmappable::XmlCharacterReference), QByteArray("a&#x1F600;z"));
    // A stray byte, and a double-byte character cut at the end.
    EXPECT_EQ(gbk->ToUnicode(QByteArray("a\xFF"
                                        "b")),
              QString::fromUtf8("a\xEF\xBF\xBD"
                                "b"));
    // C4 E3 is complete and decodes; the lone BA that is left becomes the replacement character
    // instead of being dropped.
    EXPECT_EQ(gbk->ToUnicode(QByteArray("\xC4\xE3\xBA")), QString::fromUtf8("\xE4\xBD\xA0\xEF\xBF\xBD"));
}

class CodePageTest : public ::testing::Test
{
protected:
    void TearDown() override { Config()->Clear(); }
};

struct DeviceCodePageRow
{
    const char* name;
    const char* translator;  // null: no "Translator" setting
    // False means that the locale's codec is expected.
    bool gbk;
};

TEST_F(CodePageTest, DeviceCodePageFollowsTheLanguage)
{
    // A missing setting, 0, 1 and text that is no number lead to GBK; 2, 13 and -1 lead to the
    // locale's code page.
    const DeviceCodePageRow rows[] = {
        {"missing", nullptr, true}, {"english", "0", true},        {"chinese", "1", true},       {"greek", "2", false},
        {"negative", "-1", false},  {"not_a_number", "abc", true}, {"direct_type", "13", false},
    };
    for (const DeviceCodePageRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        ConfigTest::LoadSetup(row.translator == nullptr
                                  ? QString()
                                  : QStringLiteral("<Translator><Value>%1</Value></Translator>").arg(row.translator));
        const CTextCodec* expected = row.gbk ? CTextCodec::CodecForName("GBK") : Config()->GetLocaleCodec();
        EXPECT_EQ(Config()->GetDeviceCodec(), expected);
        // The expected side is computed with the chosen codec itself, so the row holds in whatever
        // locale the test runs.
        EXPECT_EQ(qKestrel::ConvertFromUnicodeByteArray(kNiHao, true), expected->FromUnicode(kNiHao));
        EXPECT_EQ(qKestrel::ConvertToUnicode(kNiHaoGbk.constData(), true), expected->ToUnicode(kNiHaoGbk));
        // The flag false always takes the locale code page.
        EXPECT_EQ(qKestrel::ConvertToUnicode(kNiHaoGbk.constData(), false),
                  Config()->GetLocaleCodec()->ToUnicode(kNiHaoGbk));
    }
}

TEST_F(CodePageTest, ChineseNameFromADevice)
{
    ConfigTest::LoadSetup(QStringLiteral("<Translator><Value>1</Value></Translator>"));
    EXPECT_EQ(qKestrel::ConvertToUnicode(kNiHaoGbk.constData(), true), kNiHao);
    EXPECT_EQ(qKestrel::ConvertFromUnicodeQString(kNiHao, true), kNiHaoGbk.toStdString());
    EXPECT_EQ(qKestrel::ConvertToUnicode("", true), QString());
    EXPECT_EQ(qKestrel::ConvertToUnicode(nullptr, true), QString());
}

TEST_F(CodePageTest, FixedWidthFieldIsNeverReadPastItsEnd)
{
    ConfigTest::LoadSetup(QStringLiteral("<Translator><Value>0</Value></Translator>"));
    // Two char arrays lie next to each other without padding, so a read beyond name would run
    // straight into the Z characters and show them in the result.
    struct
    {
        char name[4];
        char next[4];
    } record;
    std::memcpy(record.name, kNiHaoGbk.constData(), 4);  // full width, no terminator
    std::memcpy(record.next, "ZZZ", 4);
    EXPECT_EQ(qKestrel::ConvertToUnicode(record.name, sizeof(record.name), true), kNiHao);

    // The width is only an upper limit: conversion ends at the zero after B although five more
    // bytes lie within the field.
    const char shorter[8] = {'A', 'B', '\0', 'C', 'D', 'E', 'F', 'G'};
    EXPECT_EQ(qKestrel::ConvertToUnicode(shorter, sizeof(shorter), false), QStringLiteral("AB"));
    EXPECT_EQ(qKestrel::ConvertToUnicode(shorter, 0, false), QString());
}

TEST_F(CodePageTest, EncodingIsCutAtTheFirstZeroByte)
{
    const QString text = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    EXPECT_EQ(qKestrel::ConvertFromUnicodeQString(text, false), std::string("ab"));
    // The text has 2 + 1 + 2 = 5 characters. The byte array form keeps them all, while the
    // std::string form stops after ab.
    EXPECT_EQ(qKestrel::ConvertFromUnicodeByteArray(text, false).size(), 5);
}

TEST(ParseGBK, FindsALeadAndTrailPair)
{
    struct Row
    {
        const char* name;
        const char* text;
        bool expected;
    };
    // The rows probe the edges: 81 and FE are accepted as first byte and FF is not; 40 and FE are
    // accepted as second byte and 3F is not. In overlapping_pair the bytes 41 81 form no pair but
    // 81 40 do, so the scan must move on by one byte after a miss, not by two.
    const Row rows[] = {
        {"ascii", "plain text", false},
        {"chinese", "\xC4\xE3", true},
        {"lead_is_last", "\x41\x81", false},
        {"trail_too_low", "\x81\x3F", false},
        {"no_lead_byte", "\xFF\x50", false},
        {"empty", "", false},
        {"one_byte", "\x81", false},
        {"lowest_pair", "\x81\x40", true},
        {"overlapping_pair", "\x41\x81\x40", true},
        {"highest_pair", "\xFE\xFE", true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(qKestrel::ParseGBK(row.text), row.expected) << row.name;
    }
    EXPECT_FALSE(qKestrel::ParseGBK(nullptr));
}

TEST(ProgramPaths, FollowTheProgramFolderWhateverTheWorkingFolder)
{
    const std::string dir = KestrelTest::ProgramDir() + "/app/bin";
    ConfigTest::ScopedProgramDir scoped(dir);
    char cwd[4096];
    // Stops the test before the folder is changed if there would be no way back.
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    ASSERT_EQ(chdir("/"), 0);
    // Both results are kept in variables and compared only after the working folder is restored,
    // so a failed check cannot leave the later tests in the root folder.
    const QString target = qKestrel::GetTargetPath();
    const QString resources = qKestrel::GetResources();
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(target, QString::fromStdString(dir) + "/");
    // The path is joined as text: the .. stays in it and is not resolved.
    EXPECT_EQ(resources, QString::fromStdString(dir) + "/../Resources/");
}
}  // namespace
