/*
 * Checks the input validators, the integer spin box and the directory helper. The text validators
 * don't merely judge: validate() edits the text and cursor passed to it, cutting at the cursor,
 * and answers Intermediate when it had to cut. Most cases therefore call it directly and compare
 * state, text and position, and others send the same kind of input through a real QLineEdit. The
 * byte limit depends on a code page, taken from SetTextCodec, from the locale, or for the device
 * validator from the shared ClientConfigMgr, which the fixture clears before each of its cases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "TextCodec.h"
#include "ToolkitTestSupport.h"
#include "Validator.h"

namespace {
// Ten distinct Chinese characters: two bytes each in GBK, three in UTF-8.
const QString kChinese = QString::fromUtf8(
    "\xe5\x89\x8d\xe9\x97\xa8\xe5\x90\x8e\xe9\x99\xa2\xe5\xa4\xa7\xe5\x8e"
    "\x85\xe8\xbd\xa6\xe5\xba\x93\xe4\xbb\x93\xe5\xba\x93");

// SetUp stops a case when this lookup gives null, so the cases use the result unchecked.
const qKestrel::CTextCodec* Gbk()
{
    return qKestrel::CTextCodec::CodecForName("GBK");
}

// A missing locale codec counts as not UTF-8, so cases that depend on UTF-8 byte counts are
// skipped instead of failing.
bool LocaleIsUtf8()
{
    const qKestrel::CTextCodec* locale = Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetLocaleCodec();
    return locale != nullptr && locale->Name() == "UTF-8";
}

// Types each character as a key press carrying its text.
void TypeText(QWidget* widget, const QString& text)
{
    // sendEvent returns only after the widget has handled the key, so each character has passed
    // the validator before the next arrives. The loop walks UTF-16 units, which suits the callers'
    // Chinese text, where each character is one unit.
    for (QChar c : text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// Inherits the check for leftover windows, since some cases create widgets.
class ToolkitValidator : public ToolkitTest::WidgetTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Gbk(), nullptr);
        // The byte counts in the cases rest on these 10 characters: 20 bytes in GBK, 30 in UTF-8.
        ASSERT_EQ(kChinese.size(), 10);
        // No "Translator" setting: the device code page is GBK.
        Kestrel::CSingleton<ClientConfigMgr>::Instance()->Clear();
    }
};

TEST_F(ToolkitValidator, ByteLimitCountsDeviceCodePageAfterSetTextCodec)
{
    CRegExpValidator validator(32, nullptr);
    validator.SetTextCodec(Gbk());
    QString text = kChinese + kChinese.left(6);  // 16 characters, 32 GBK bytes
    int pos = int(text.size());
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);

    // The 17th character makes 34 bytes. It stands just before the cursor, so it is the one
    // removed, and the cursor steps back from 17 to 16.
    text += kChinese.mid(6, 1);
    pos = int(text.size());
    EXPECT_EQ(validator.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(text, kChinese + kChinese.left(6));
    EXPECT_EQ(pos, 16);
}

TEST_F(ToolkitValidator, ByteLimitCountsLocaleCodePageWithoutCodec)
{
    if (!LocaleIsUtf8())
    {
        GTEST_SKIP() << "the locale code page is not UTF-8";
    }
    CRegExpValidator validator(32, nullptr);
    QString text = kChinese;  // 30 UTF-8 bytes
    int pos = 5;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    text.insert(5, kChinese.at(0));  // 33 bytes: the character just typed goes again
    pos = 6;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(text, kChinese);
    EXPECT_EQ(pos, 5);

    // The same text in GBK fits.
    validator.SetTextCodec(Gbk());
    // Now 11 characters take 22 bytes instead of 33, so the insertion that was undone above stays.
    text.insert(5, kChinese.at(0));
    pos = 6;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
}

TEST_F(ToolkitValidator, ForbiddenPatternRemovesTheCharacterBeforeTheCursor)
{
    CRegExpValidator validator(QRegularExpression(QStringLiteral("[/:]")), nullptr);
    struct Row
    {
        const char* name;
        const char* input;
        int pos;
        QValidator::State state;
        const char* output;
        int outPos;
    };
    // The pattern only tells that something forbidden is present; what goes is the one character
    // before the cursor. In "a/bc" with the cursor at 4 that is the c, and the slash remains after
    // this call. With the cursor at 0 there is nothing before it, so the first character goes and
    // the position stays 0.
    const Row rows[] = {
        {"clean", "abc", 3, QValidator::Acceptable, "abc", 3},
        {"typed_in_middle", "ab/cd", 3, QValidator::Intermediate, "abcd", 2},
        {"typed_at_end", "abc:", 4, QValidator::Intermediate, "abc", 3},
        {"removes_before_cursor_whatever_matched", "a/bc", 4, QValidator::Intermediate, "a/b", 3},
        {"cursor_at_start", ":ab", 0, QValidator::Intermediate, "ab", 0},
        {"empty", "", 0, QValidator::Acceptable, "", 0},
    };
    for (const Row& row : rows)
    {
        QString text = QString::fromUtf8(row.input);
        int pos = row.pos;
        EXPECT_EQ(validator.validate(text, pos), row.state) << row.name;
        EXPECT_EQ(text, QString::fromUtf8(row.output)) << row.name;
        EXPECT_EQ(pos, row.outPos) << row.name;
    }
}

TEST_F(ToolkitValidator, LimitOnlyAndBothTogether)
{
    CRegExpValidator limitOnly(4, nullptr);
    // With a limit and no pattern, punctuation passes, and exactly 4 bytes still fit.
    for (const char* text : {"", "abcd", "a/:*"})
    {
        QString input = QString::fromLatin1(text);
        int pos = int(input.size());
        EXPECT_EQ(limitOnly.validate(input, pos), QValidator::Acceptable) << text;
    }

    CRegExpValidator both(4, QRegularExpression(QStringLiteral("[ ]")), nullptr);
    // Five bytes and no blank: the limit alone is enough to cut when a pattern is set too.
    QString input = QStringLiteral("abcde");
    int pos = 5;
    EXPECT_EQ(both.validate(input, pos), QValidator::Intermediate);
    EXPECT_EQ(input, QStringLiteral("abcd"));

    CRegExpValidator patternOnly(QRegularExpression(QStringLiteral("x")), nullptr);
    // Without a limit the length doesn't matter, as 500 characters pass.
    input = QString(500, QLatin1Char('a'));
    pos = 500;
    EXPECT_EQ(patternOnly.validate(input, pos), QValidator::Acceptable);
}

TEST_F(ToolkitValidator, SurrogatePairIsRemovedWhole)
{
    CRegExpValidator validator(4, nullptr);
    validator.SetTextCodec(Gbk());
    // The emoji takes two UTF-16 units but counts as one byte, so the text is 2 + 1 + 2 = 5 bytes
    // against a limit of 4. Both units before the cursor must go together, which moves it from 4
    // to 2; removing one would leave half a character.
    QString text = QStringLiteral("ab") + QString::fromUtf8("\xf0\x9f\x98\x80");  // emoji: '?' in GBK is 1 byte
    text += QStringLiteral("cd");
    int pos = 4;  // after the emoji
    EXPECT_EQ(validator.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(text, QStringLiteral("abcd"));
    EXPECT_EQ(pos, 2);
}

TEST_F(ToolkitValidator, LineEditTypingAndPastingStopAtTheLimit)
{
    QLineEdit edit;
    // The line edit is the validator's parent and deletes it, as setValidator doesn't take
    // ownership.
    auto* validator = new CRegExpValidator(32, QRegularExpression(QStringLiteral("[/\\\\:]")), &edit);
    validator->SetTextCodec(Gbk());
    edit.setValidator(validator);
    // Sends 20 characters, 40 GBK bytes; the last four are cut as they arrive, leaving 16.
    TypeText(&edit, kChinese + kChinese);
    EXPECT_EQ(edit.text(), kChinese + kChinese.left(6));
    EXPECT_EQ(edit.cursorPosition(), 16);

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("ab/c:d"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcd"));

    edit.clear();
    // A paste that is too long is shortened to 32 characters, not refused as a whole.
    QApplication::clipboard()->setText(QString(40, QLatin1Char('z')));
    edit.paste();
    EXPECT_EQ(edit.text(), QString(32, QLatin1Char('z')));

    edit.clear();
    QApplication::clipboard()->setText(QStringLiteral("x:y"));
    edit.paste();
    // Only the absence of the colon is checked. Cutting starts at the cursor, after the y, so the
    // y may go before the colon does.
    EXPECT_FALSE(edit.text().contains(QLatin1Char(':')));
}

TEST_F(ToolkitValidator, IntValidatorNeverLetsAnOutOfRangeNumberStand)
{
    struct Row
    {
        const char* name;
        int bottom, top;
        const char* input;
        QValidator::State state;
    };
    // An unfinished entry is tolerated only when empty or a lone minus with a negative bottom. A
    // number below the bottom is Invalid even if more digits could bring it into range, as with 1
    // for 10 to 100, where QIntValidator would answer Intermediate. A number too large for an int
    // is refused too.
    const Row rows[] = {
        {"empty", 0, 100, "", QValidator::Intermediate},
        {"minus_without_negatives", 0, 100, "-", QValidator::Invalid},
        {"in_range", 0, 100, "5", QValidator::Acceptable},
        {"top", 0, 100, "100", QValidator::Acceptable},
        {"above_top", 0, 100, "101", QValidator::Invalid},
        {"leading_blank", 0, 100, " 5", QValidator::Invalid},
        {"letters", 0, 100, "5a", QValidator::Invalid},
        {"minus_with_negatives", -10, 10, "-", QValidator::Intermediate},
        {"negative", -10, 10, "-3", QValidator::Acceptable},
        {"below_bottom", -10, 10, "-11", QValidator::Invalid},
        {"first_digit_below_bottom", 10, 100, "1", QValidator::Invalid},
        {"overflow", 0, 100, "99999999999", QValidator::Invalid},
    };
    for (const Row& row : rows)
    {
        CIntValidator validator(row.bottom, row.top, nullptr);
        QString input = QString::fromLatin1(row.input);
        const QString before = input;
        int pos = int(input.size());
        EXPECT_EQ(validator.validate(input, pos), row.state) << row.name;
        // Unlike CRegExpValidator, this one leaves text and cursor alone whatever it answers.
        EXPECT_EQ(input, before) << row.name;
        EXPECT_EQ(pos, before.size()) << row.name;
    }
}

// The using declaration makes validate() public, so that the case can call it without simulating
// keys.
class ProbeSpinBox : public CIntSpinBox
{
public:
    using CIntSpinBox::CIntSpinBox;
    using CIntSpinBox::validate;
};

// Serves as the yardstick: Qt's own spin box with the same range.
class ProbePlainSpinBox : public QSpinBox
{
public:
    using QSpinBox::validate;
};

TEST_F(ToolkitValidator, SpinBoxRefusesPlusAndDoubleZero)
{
    ProbeSpinBox spin;
    spin.setRange(0, 100);
    ProbePlainSpinBox plain;
    plain.setRange(0, 100);
    for (const char* text : {"+", "00"})
    {
        QString input = QString::fromLatin1(text);
        int pos = int(input.size());
        EXPECT_EQ(spin.validate(input, pos), QValidator::Invalid) << text;
    }
    // Only the exact texts "+" and "00" get special treatment. For others, "000" included, the
    // answer has to equal that of the plain spin box, so no state is written down here.
    for (const char* text : {"000", "0", "42", "101"})
    {
        QString mine = QString::fromLatin1(text), theirs = mine;
        int pos = int(mine.size()), theirPos = pos;
        EXPECT_EQ(spin.validate(mine, pos), plain.validate(theirs, theirPos)) << text;
    }
    spin.SetInputReadOnly(true);
    EXPECT_TRUE(spin.findChild<QLineEdit*>()->isReadOnly());
    // Read-only input blocks typing but not stepping: the value still goes from 0 to 1.
    spin.stepUp();
    EXPECT_EQ(spin.value(), 1);
    spin.SetInputReadOnly(false);
    EXPECT_FALSE(spin.findChild<QLineEdit*>()->isReadOnly());
}

TEST(ToolkitDir, MkPathCreatesMissingLevelsWithDefaultPermissions)
{
    const QString base = ToolkitTest::TestPath(QStringLiteral("dirs"));
    ASSERT_TRUE(QDir().mkpath(base));
    const QString path = base + QStringLiteral("/a/b/c");
    EXPECT_TRUE(CDir::MkPath(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // New directories must not be writable for other users.
    EXPECT_FALSE(QFileInfo(path).permissions() & QFileDevice::WriteOther);
    // MkPath treats an existing directory, and also an empty path, as success.
    EXPECT_TRUE(CDir::MkPath(path));
    EXPECT_TRUE(CDir::MkPath(QString()));

    EXPECT_TRUE(CDir::MkDir(base + QStringLiteral("/single")));
    // MkDir is stricter than MkPath: it fails when the directory already exists and when its
    // parent is missing.
    EXPECT_FALSE(CDir::MkDir(base + QStringLiteral("/single")));
    EXPECT_FALSE(CDir::MkDir(base + QStringLiteral("/none/deeper")));

    QFile file(base + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A regular file in the middle of the path can't become a directory, so this has to fail.
    EXPECT_FALSE(CDir::MkPath(base + QStringLiteral("/file/sub")));
}
}  // namespace

namespace {
// Loads a Setup.xml with the given children into the client configuration.
bool LoadSetup(const QString& children)
{
    // The directory and the file in it are deleted on return, so the configuration has to read
    // everything during LoadConfigXml.
    QTemporaryDir dir;
    if (!dir.isValid())
    {
        return false;
    }
    QFile file(dir.filePath(QStringLiteral("Setup.xml")));
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n").toUtf8());
    // Closing writes out the buffered text before the configuration opens the file by name.
    file.close();
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    return config->LoadConfigXml(file.fileName());
}
}  // namespace

// The device validator counts bytes in the device code page of the configuration: GBK while
// "Translator" is missing, 0 or 1, the locale's otherwise; whatever the GUI codec is.
TEST_F(ToolkitValidator, DeviceValidatorCountsTheDeviceCodePage)
{
    struct Row
    {
        const char* name;
        const char* setup;  // children of Setup.xml; null: no file
        bool needsUtf8Locale;
        QString text;
        bool accepted;  // false: the last character is cut
    };
    const QString ascii32 = QString(32, QLatin1Char('a'));
    const QString gbk32 = kChinese + kChinese.left(6);  // 32 GBK bytes, 48 UTF-8 bytes
    // The 16 Chinese characters tell the code pages apart, as they fit 32 bytes only in GBK. In
    // the locale rows, 11 characters make 33 UTF-8 bytes and are cut, while 10 characters and two
    // letters make exactly 32.
    const Row rows[] = {
        {"ascii_at_limit", nullptr, false, ascii32, true},
        {"ascii_over_limit", nullptr, false, ascii32 + QLatin1Char('b'), false},
        {"gbk_at_limit", nullptr, false, gbk32, true},
        {"gbk_over_limit", nullptr, false, gbk32 + kChinese.mid(6, 1), false},
        {"translator_1_is_gbk", "<Translator><Value>1</Value></Translator>", false, gbk32, true},
        {"translator_2_is_locale_over", "<Translator><Value>2</Value></Translator>", true, kChinese + kChinese.left(1),
         false},
        {"translator_2_is_locale_at", "<Translator><Value>2</Value></Translator>", true,
         kChinese + QStringLiteral("ab"), true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.needsUtf8Locale && !LocaleIsUtf8())
        {
            // Passes over this row only; GTEST_SKIP would end the whole case and lose the
            // remaining rows.
            continue;
        }
        if (row.setup != nullptr)
        {
            ASSERT_TRUE(LoadSetup(QString::fromLatin1(row.setup)));
        }
        else
        {
            // Removes any Translator value, so that the row runs with the GBK default.
            Kestrel::CSingleton<ClientConfigMgr>::Instance()->Clear();
        }
        // Created after the row's configuration is in place, with no SetTextCodec call, so the
        // code page can only come from there.
        CDeviceRegExpValidator validator(32, nullptr);
        QString text = row.text;
        int pos = int(text.size());
        EXPECT_EQ(validator.validate(text, pos), row.accepted ? QValidator::Acceptable : QValidator::Intermediate);
        // Each refused text is one character too long and has the cursor at its end, so exactly
        // the last character is missing.
        EXPECT_EQ(text, row.accepted ? row.text : row.text.left(row.text.size() - 1));
    }
    Kestrel::CSingleton<ClientConfigMgr>::Instance()->Clear();
}

// Typed into a line edit, a device-bound name stops at 32 device bytes.
TEST_F(ToolkitValidator, DeviceValidatorStopsTypingAtTheLimit)
{
    QLineEdit edit;
    // No codec is set here either: SetUp cleared the configuration, which makes the device code
    // page GBK, and 16 characters fill the 32 bytes.
    edit.setValidator(new CDeviceRegExpValidator(32, &edit));
    TypeText(&edit, kChinese + kChinese);  // 20 characters, 40 GBK bytes
    EXPECT_EQ(edit.text(), kChinese + kChinese.left(6));
}
