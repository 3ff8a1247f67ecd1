/*
 * Checks how a small XML configuration selects a section and its key text, how ENCRYPT_GetKey
 * turns a text into a 128-byte record, and how ApplyKeyConfig places type and record in a caller's
 * block. The tests share the loader behind EncpyLoader::Instance(), so a load in one test stays in
 * force until the next load, and the fixture ends its tests with a load of a missing file.
 * ENCRYPT_GetKey depends on that state too: called without a text, it uses the loader's default
 * key text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "CipherWrap.h"
#include "ConfigTestSupport.h"
#include "EncpyLoader.h"

namespace {
using Record = std::array<unsigned char, 128>;

// The children go in unescaped, so callers pass complete markup. The path is the same on each
// call, so a configuration has to be loaded before the next one is written.
QString WriteConfig(const QByteArray& children)
{
    const QString path = ConfigTest::TestPath("config2.xml");
    ConfigTest::WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config>" + children + "</Config>\n");
    return path;
}

// The length is separate from text.size() so that a caller can pass 22 for a 21-character text and
// include the zero byte that QByteArray keeps behind its data.
Record Derive(const QByteArray& text, int length)
{
    Record record{};
    EXPECT_EQ(ENCRYPT_GetKey(text.constData(), length, record.data(), 128), 0);
    return record;
}

class EncpyLoaderTest : public ::testing::Test
{
protected:
    // Deselects the section in the shared instance, as the no_file row below shows.
    void TearDown() override { EncpyLoader::Instance()->LoadKeyXml(ConfigTest::TestPath("none.xml")); }
};

TEST_F(EncpyLoaderTest, TheFileSelectsASection)
{
    struct Row
    {
        const char* name;
        const char* children;  // null: no file
        // Needed beside the section: 0 is reported both when nothing was selected and when the
        // file chose section 0.
        bool selected;
        int section;
    };
    // The child's text has to match exactly: "06" and " 5" are refused although they contain a
    // digit in range. In refused_values_then_2 the values 4, 8 and 06 are passed over, which
    // leaves 2 as the first that qualifies.
    const Row rows[] = {
        {"no_file", nullptr, false, 0},
        {"lower_case_name", "<ep_solution>6</ep_solution>", true, 6},
        {"refused_values_then_2",
         "<EP_SOLUTION>4</EP_SOLUTION><EP_SOLUTION>8</EP_SOLUTION>"
         "<EP_SOLUTION>06</EP_SOLUTION><EP_SOLUTION>2</EP_SOLUTION>",
         true, 2},
        {"first_qualifying_wins", "<EP_SOLUTION>3</EP_SOLUTION><EP_SOLUTION>1</EP_SOLUTION>", true, 3},
        {"space_is_no_digit", "<EP_SOLUTION> 5</EP_SOLUTION>", false, 0},
        {"other_children_ignored", "<Other>7</Other>", false, 0},
        {"zero", "<Ep_Solution>0</Ep_Solution>", true, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const QString path = row.children != nullptr ? WriteConfig(row.children) : ConfigTest::TestPath("absent.xml");
        EXPECT_EQ(EncpyLoader::Instance()->LoadKeyXml(path), row.selected);
        EXPECT_EQ(EncpyLoader::Instance()->GetSelectedSection(), row.section);
    }
}

TEST_F(EncpyLoaderTest, SectionsAndKeyTexts)
{
    EncpyLoader* loader = EncpyLoader::Instance();
    // Sections 0 to 3 become the type and carry no key text; 5 to 7, in the loop below, have type
    // 0 and a key text instead.
    for (int section : {0, 1, 2, 3})
    {
        loader->LoadKeyXml(WriteConfig("<EP_SOLUTION>" + QByteArray::number(section) + "</EP_SOLUTION>"));
        EXPECT_EQ(loader->GetKeyConfig().m_iType, section);
        EXPECT_TRUE(loader->GetKeyConfig().m_keyMaterial.isEmpty());
    }
    QByteArray defaults[3];
    for (int section : {5, 6, 7})
    {
        loader->LoadKeyXml(WriteConfig("<EP_SOLUTION>" + QByteArray::number(section) + "</EP_SOLUTION>"));
        EXPECT_EQ(loader->GetKeyConfig().m_iType, 0);
        // Sections 5, 6 and 7 go to indexes 0, 1 and 2, so defaults[1] further down is the
        // built-in text of section 6.
        defaults[section - 5] = loader->GetKeyConfig().m_keyMaterial;
        EXPECT_EQ(defaults[section - 5].size(), 21);
    }
    EXPECT_NE(defaults[0], defaults[1]);
    EXPECT_NE(defaults[1], defaults[2]);

    // Settings after the selecting child are still read; the first of a key wins; a text of the
    // wrong length keeps the built-in one.
    loader->LoadKeyXml(
        WriteConfig("<EP_SOLUTION>6</EP_SOLUTION><EP_KEY_6>abcdefghijklmnopqrstu</EP_KEY_6>"
                    "<EP_KEY_6>ABCDEFGHIJKLMNOPQRSTU</EP_KEY_6><ep_key_7>short</ep_key_7>"));
    // Both EP_KEY_6 texts have 21 characters, so it is their order that decides, not their length.
    EXPECT_EQ(loader->GetKeyConfig().m_keyMaterial, QByteArray("abcdefghijklmnopqrstu"));
    loader->LoadKeyXml(WriteConfig("<EP_SOLUTION>7</EP_SOLUTION><EP_KEY_7>short</EP_KEY_7>"));
    EXPECT_EQ(loader->GetKeyConfig().m_keyMaterial, defaults[2]);
    // A later load without settings is back to the built-in texts.
    loader->LoadKeyXml(WriteConfig("<EP_SOLUTION>6</EP_SOLUTION>"));
    EXPECT_EQ(loader->GetKeyConfig().m_keyMaterial, defaults[1]);
}

TEST(EncryptGetKey, Refusals)
{
    struct Row
    {
        const char* name;
        bool text;
        int length;
        bool record;
        int size;
        int result;
    };
    const Row rows[] = {
        {"length_1", true, 1, true, 128, -1},         {"length_20", true, 20, true, 128, -1},
        {"length_21", true, 21, true, 128, 0},        {"length_22", true, 22, true, 128, 0},
        {"negative_length", true, -1, true, 128, -1}, {"no_text", false, 0, true, 128, 0},
        {"empty_text", true, 0, true, 128, 0},        {"null_record", true, 22, false, 128, -1},
        {"size_127", true, 22, true, 127, -1},        {"size_129", true, 22, true, 129, -1},
    };
    // 21 characters and the terminator, 22 bytes: the longest length in the rows reads exactly to
    // the end of the array.
    const char text[] = "abcdefghijklmnopqrstu";
    for (const Row& row : rows)
    {
        Record record;
        // A pattern that shows whether a refused call wrote anything. The size_129 row claims more
        // room than the array has, so the size must be checked before the first write.
        record.fill(0xAA);
        const int result =
            ENCRYPT_GetKey(row.text ? text : nullptr, row.length, row.record ? record.data() : nullptr, row.size);
        EXPECT_EQ(result, row.result) << row.name;
        if (result != 0 && row.record)
        {
            EXPECT_EQ(record[0], 0xAA) << row.name;
            EXPECT_EQ(record[127], 0xAA) << row.name;
        }
    }
}

TEST(EncryptGetKey, IsDeterministicPerText)
{
    const QByteArray a("abcdefghijklmnopqrstu");
    const QByteArray b("abcdefghijklmnopqrstv");
    EXPECT_EQ(Derive(a, 22), Derive(a, 22));
    EXPECT_NE(Derive(a, 22), Derive(b, 22));
    // The two inputs differ only in the final zero byte, so that byte takes part in the
    // derivation.
    EXPECT_NE(Derive(a, 21), Derive(a, 22));
    // Without a text, the default key text with its terminating zero.
    Record none{};
    ASSERT_EQ(ENCRYPT_GetKey(nullptr, 0, none.data(), 128), 0);
    const QByteArray fallback = EncpyLoader::Instance()->GetDefaultKeyText();
    EXPECT_EQ(none, Derive(fallback, fallback.size() + 1));
}

TEST_F(EncpyLoaderTest, DefaultKeyTextIsASetting)
{
    Record before{};
    ENCRYPT_GetKey(nullptr, 0, before.data(), 128);
    // There is no EP_SOLUTION child here: the default text is taken over even though no section is
    // selected.
    EncpyLoader::Instance()->LoadKeyXml(WriteConfig("<EP_KEY_DEFAULT>0123456789abcdefghijk</EP_KEY_DEFAULT>"));
    Record after{};
    ENCRYPT_GetKey(nullptr, 0, after.data(), 128);
    EXPECT_NE(before, after);
    EXPECT_EQ(after, Derive(QByteArray("0123456789abcdefghijk"), 22));
}

// Expects byte 0 to be 1 for a non-zero type, byte 3 to hold the type, and the record to fill
// bytes 384 to 511. Bytes 1 and 383 are probed to see that the neighbourhood is left alone.
TEST(EncpyHandOver, FillsTheSdkBlock)
{
    const QByteArray key("abcdefghijklmnopqrstu");
    const Record derived = Derive(key, 22);
    struct Row
    {
        const char* name;
        EncpyData data;
        unsigned char byte0;
        unsigned char byte3;
        int record;  // 0 untouched, 1 derived, 2 zero
    };
    // An empty key leaves the record area untouched, while a key that is refused clears it to
    // zero. The key_text row matches a derivation over 22 bytes, so the terminator is handed over
    // with the text.
    const Row rows[] = {
        {"section_0", {0, QByteArray()}, 0, 0, 0},
        {"type_2_no_key", {2, QByteArray()}, 1, 2, 0},
        {"key_text", {0, key}, 0, 0, 1},
        {"refused_key", {4, QByteArray(1, '\0')}, 1, 4, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::array<unsigned char, 512> block;
        block.fill(0xEE);
        EXPECT_EQ(EncpyLoader::ApplyKeyConfig(block.data(), block.size(), row.data), row.data.m_iType);
        EXPECT_EQ(block[0], row.byte0);
        EXPECT_EQ(block[3], row.byte3);
        EXPECT_EQ(block[1], 0xEE);
        EXPECT_EQ(block[383], 0xEE);
        for (int i = 0; i < 128; ++i)
        {
            const unsigned char expected = row.record == 0 ? 0xEE : row.record == 1 ? derived[i] : 0;
            ASSERT_EQ(block[384 + i], expected) << i;
        }
    }
    // One byte short of 384 + 128 = 512: the call must return -1 before it writes.
    std::array<unsigned char, 511> small;
    small.fill(0xEE);
    EXPECT_EQ(EncpyLoader::ApplyKeyConfig(small.data(), small.size(), EncpyData{1, QByteArray()}), -1);
    EXPECT_EQ(small[0], 0xEE);
}
}  // namespace
