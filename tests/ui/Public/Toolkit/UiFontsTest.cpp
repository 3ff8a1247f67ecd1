// The interface's fonts draw every language of the client: texts in each script laid out in the
// application font of their language and in the interface's Arial find a glyph for every
// character, none drawn as the empty box.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "ClientPropertyMgr.h"
#include "UiFonts.h"

namespace {
struct Sample
{
    int languageType;
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {ClientPropertyMgr::LANGUAGE_CHINESE, "Chinese, simplified", "设备管理 回放 报警联动 电子地图"},
    {ClientPropertyMgr::LANGUAGE_CHINESE_TW_STANDARD, "Chinese, traditional", "設備管理 回放 報警聯動 電子地圖"},
    {ClientPropertyMgr::LANGUAGE_KOREAN, "Korean", "장치 관리 재생 알람 전자 지도"},
    {ClientPropertyMgr::LANGUAGE_THAI_STANDARD, "Thai", "การจัดการอุปกรณ์ การเล่นย้อนหลัง สัญญาณเตือน"},
    {ClientPropertyMgr::LANGUAGE_GREEK, "Greek", "Διαχείριση συσκευών, αναπαραγωγή"},
    {ClientPropertyMgr::LANGUAGE_RUSSIAN, "Russian", "Управление устройствами, воспроизведение"},
    {ClientPropertyMgr::LANGUAGE_CZECH, "Czech", "Správa zařízení, přehrávání, žluťoučký kůň"},
};

// True when the font draws every character of the text with a glyph of its own (none as the
// empty box, glyph 0).
bool DrawsEveryCharacter(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
    {
        for (quint32 glyph : run.glyphIndexes())
        {
            if (glyph == 0)
            {
                return false;
            }
            ++glyphs;
        }
    }
    return glyphs > 0;
}

class UiFonts : public testing::Test
{
protected:
    static void SetUpTestSuite() { qKestrel::InstallScriptFallbacks(); }
};

TEST_F(UiFonts, TheScriptFallbacksAreInstalled)
{
    for (const QString& family : qKestrel::GetScriptFallbackFamilies())
    {
        EXPECT_TRUE(QFontDatabase::hasFamily(family))
            << family.toStdString() << " is missing: scripts/deps.sh installs it";
    }
}

TEST_F(UiFonts, EveryLanguageDrawsInItsApplicationFont)
{
    for (const Sample& sample : kSamples)
    {
        SCOPED_TRACE(sample.language);
        const QString text = QString::fromUtf8(sample.text);
        EXPECT_TRUE(DrawsEveryCharacter(qKestrel::GetLanguageFont(sample.languageType), text));
        // A text shown under another language's font (a device's name, say) draws as well.
        EXPECT_TRUE(DrawsEveryCharacter(qKestrel::GetLanguageFont(ClientPropertyMgr::LANGUAGE_ENGLISH), text));
        EXPECT_TRUE(DrawsEveryCharacter(qKestrel::GetArialFont(10, QFont::Bold), text));
    }
}

// The forms lay a text row into 22 px (labels and combo boxes beside 22 px fields, 24 px buttons
// with their frames): a line of every language, and the Latin digits and words shown among its
// texts, fits there in the language's font and in the interface's Arial of the same size.
TEST_F(UiFonts, EveryLanguageLineFitsTheFormsTextRow)
{
    constexpr int kTextRow = 22;
    const auto lineOf = [](const QFont& font, const QString& text) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), 0, text).height();
    };
    for (const Sample& sample : kSamples)
    {
        SCOPED_TRACE(sample.language);
        const QFont language = qKestrel::GetLanguageFont(sample.languageType);
        for (const QString& text : {QString::fromUtf8(sample.text), QStringLiteral("1"),
                                    QString::fromUtf8(sample.text) + QStringLiteral(": 1080P, 25 fps, admin")})
        {
            EXPECT_LE(lineOf(language, text), kTextRow) << text.toStdString();
            EXPECT_LE(lineOf(qKestrel::GetArialFont(language.pointSize()), text), kTextRow) << text.toStdString();
        }
        EXPECT_LE(QFontMetrics(language).height(), kTextRow);
    }
}

// Korean asks for Batang and Thai for Tahoma, the others for Arial; each is drawn by the nearest
// installed face.
TEST_F(UiFonts, EachLanguageFontIsDrawnByTheNearestInstalledFace)
{
    const struct
    {
        int languageType;
        const char* face;
    } cases[] = {
        {ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD, "Liberation Sans"},
        {ClientPropertyMgr::LANGUAGE_CHINESE, "Liberation Sans"},
        {ClientPropertyMgr::LANGUAGE_RUSSIAN_STANDARD, "Liberation Sans"},
        {ClientPropertyMgr::LANGUAGE_KOREAN, "WenQuanYi Micro Hei"},
        {ClientPropertyMgr::LANGUAGE_KOREAN_STANDARD, "WenQuanYi Micro Hei"},
        {ClientPropertyMgr::LANGUAGE_THAI, "Noto Sans Thai UI"},
        {ClientPropertyMgr::LANGUAGE_THAI_STANDARD, "Noto Sans Thai UI"},
    };
    for (const auto& entry : cases)
    {
        const QFont font = qKestrel::GetLanguageFont(entry.languageType);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(entry.face)) << "language type " << entry.languageType;
        EXPECT_EQ(font.pointSize(), 12);
    }
    EXPECT_EQ(QFontInfo(qKestrel::GetArialFont(9)).family(), QStringLiteral("Liberation Sans"));
}
}  // namespace
