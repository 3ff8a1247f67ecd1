// Tag names to and from the device's 40-byte field: cut after a whole character on the way out, a
// character cut in two by the field's end left out on the way back, whatever the device code page.

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "TagName.h"
#include "TextConvert.h"

namespace {
using qKestrel::kTagNameBytes;

std::string Encoded(const QString& text)
{
    const QByteArray bytes = qKestrel::ConvertFromUnicodeByteArray(text, true);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

TEST(TagName, GoesToTheDeviceCutAfterTheLastWholeCharacter)
{
    const QString han = QString::fromUtf8("\xe6\xa0\x87");        // one character of two or more bytes
    const QString emoji = QString::fromUtf8("\xf0\x9f\x9a\xaa");  // a surrogate pair in UTF-16
    struct Case
    {
        const char* name;
        QString text;
    };
    const std::vector<Case> cases = {
        {"short", "Door 1"},
        {"exactly_the_field", QString(int(kTagNameBytes), QLatin1Char('a'))},
        {"one_byte_too_long", QString(int(kTagNameBytes) + 1, QLatin1Char('a'))},
        {"wide_characters", han.repeated(30)},
        {"wide_after_an_odd_byte", "A" + han.repeated(30)},
        {"surrogate_pairs", "AB" + emoji.repeated(20)},
        {"empty", QString()},
    };
    for (const Case& c : cases)
    {
        const std::string out = qKestrel::TagNameToDevice(c.text);
        EXPECT_LE(out.size(), kTagNameBytes) << c.name;
        // What was sent is the encoding of a whole-character prefix, and the next character would not
        // fit (a character the code page lacks is sent as its substitute).
        int whole = -1;
        for (int k = 0; k <= c.text.size(); ++k)
        {
            if ((k == 0 || !c.text.at(k - 1).isHighSurrogate()) && Encoded(c.text.left(k)) == out)
            {
                whole = k;
            }
        }
        ASSERT_GE(whole, 0) << c.name;
        if (whole < c.text.size())
        {
            const int next = c.text.at(whole).isHighSurrogate() ? 2 : 1;
            EXPECT_GT(Encoded(c.text.left(whole + next)).size(), kTagNameBytes) << c.name;
        }
        const QString back = qKestrel::ConvertToUnicode(out.c_str(), true);
        EXPECT_EQ(qKestrel::TagNameFromDevice(out), back) << c.name << ": read back as sent";
    }
}

TEST(TagName, IsReadBackFromTheFieldWithoutAHalfCharacter)
{
    const QString han = QString::fromUtf8("\xe6\xa0\x87");
    // The whole name encoded and cut at the field's byte count, as a device that cuts bytes keeps it.
    const std::string wide = Encoded("A" + han.repeated(30));
    const std::string field = wide.substr(0, kTagNameBytes);
    const QString read = qKestrel::TagNameFromDevice(field);
    EXPECT_FALSE(read.contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_TRUE(("A" + han.repeated(30)).startsWith(read));
    EXPECT_GT(Encoded(read + han).size(), kTagNameBytes) << "only the cut character is left out";

    EXPECT_EQ(qKestrel::TagNameFromDevice(std::string("Door\0xyz", 8)), "Door");
    EXPECT_EQ(qKestrel::TagNameFromDevice(std::string(50, 'b')), QString(int(kTagNameBytes), QLatin1Char('b')));
    EXPECT_EQ(qKestrel::TagNameFromDevice(std::string()), QString());
}
}  // namespace
