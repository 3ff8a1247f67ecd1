// The picture renderer: the list's syntax and its errors, the GIF writer read back by Qt, and the
// Breeze lookup with its colour replacement.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "BreezeIcons.h"
#include "GifWriter.h"
#include "PictureList.h"
#include "PicturePainters.h"

namespace {
// The path is fixed at compile time, because QStringLiteral accepts nothing but a literal; the
// Breeze and painter tests find their drawings below it.
const QString kIconRoot = QStringLiteral(KESTREL_ICON_ROOT);

TEST(ImageGenList, LinesKeysQuotesAndVariables)
{
    const QMap<QString, QString> variables{{QStringLiteral("product"), QStringLiteral("Kestrel")},
                                           {QStringLiteral("version"), QStringLiteral("1.2.3")}};
    const auto pictures =
        ParsePictureList(QStringLiteral("# a comment\n"
                                        "\n"
                                        "  a/b.png  icon name=arrow-up size=10x12  \n"
                                        "splash.png splash title=\"${product} ${version}\" subtitle=\"\"\n"),
                         variables);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].Name(), QStringLiteral("a/b.png"));
    EXPECT_EQ(pictures[0].Kind(), QStringLiteral("icon"));
    EXPECT_EQ(pictures[0].Line(), 3);
    EXPECT_EQ(pictures[0].Size(QStringLiteral("size"), QSize()), QSize(10, 12));
    // Here "icon" is the picture's kind and not one of its keys, so asking for it as a key gives
    // the fallback of 7 x 7.
    EXPECT_EQ(pictures[0].Size(QStringLiteral("icon"), QSize(7, 7)), QSize(7, 7));
    EXPECT_EQ(pictures[1].Text(QStringLiteral("title")), QStringLiteral("Kestrel 1.2.3"));
    EXPECT_TRUE(pictures[1].Has(QStringLiteral("subtitle")));
    // A key given as "" is present with an empty text: the fallback "x" is not used. Qt treats a
    // null and an empty QString as equal, so QString() matches either.
    EXPECT_EQ(pictures[1].Text(QStringLiteral("subtitle"), QStringLiteral("x")), QString());
    // Keys never read are reported.
    EXPECT_THROW(pictures[0].CheckAllUsed(), CPictureError);
    // The size key was read above, which leaves name as the one unread key. The result is dropped
    // because the reading itself is what satisfies CheckAllUsed.
    pictures[0].Text(QStringLiteral("name"));
    EXPECT_NO_THROW(pictures[0].CheckAllUsed());
}

TEST(ImageGenList, RefusedLinesAndValues)
{
    // One broken rule per row. The variable map passed below is empty, so ${nothing} has no value
    // to stand for it.
    const struct
    {
        const char* name;
        const char* text;
    } rows[] = {
        {"no_kind", "a.png\n"},
        {"listed_twice", "a.png icon\na.png icon\n"},
        {"leaves_the_folder", "../a.png icon\n"},
        {"absolute", "/a.png icon\n"},
        {"not_a_picture", "a.txt icon\n"},
        {"key_twice", "a.png icon size=1 size=2\n"},
        {"no_value", "a.png icon size\n"},
        {"open_quote", "a.png badge text=\"CIF\n"},
        {"unknown_variable", "a.png badge text=${nothing}\n"},
    };
    for (const auto& row : rows)
    {
        EXPECT_THROW(ParsePictureList(QString::fromLatin1(row.text), {}), CPictureError) << row.name;
    }
    // These values pass the parser and fail only when a typed getter converts them. Even "red", a
    // name QColor knows, is refused as a colour.
    const auto pictures = ParsePictureList(QStringLiteral("a.png shape size=0 fill=red radius=x\n"), {});
    EXPECT_THROW(pictures[0].Size(QStringLiteral("size"), QSize()), CPictureError);
    EXPECT_THROW(pictures[0].Colour(QStringLiteral("fill"), QColor()), CPictureError);
    EXPECT_THROW(pictures[0].Number(QStringLiteral("radius"), 0), CPictureError);
}

TEST(ImageGenGif, FramesReadBackAsWritten)
{
    // Odd sizes and every palette index, so that clear codes fall inside rows and frames.
    const QSize size(37, 29);
    QVector<QRgb> palette;
    for (int i = 0; i < 256; ++i)
    {
        // Red alone already differs for every index, so a wrongly decoded index shows up as a
        // wrong colour. Index 37, for example, becomes (37, 218, 3), since 259 % 256 is 3.
        palette << qRgb(i, 255 - i, (i * 7) % 256);
    }
    QVector<QImage> frames;
    for (int f = 0; f < 3; ++f)
    {
        QImage frame(size, QImage::Format_Indexed8);
        for (int y = 0; y < size.height(); ++y)
        {
            for (int x = 0; x < size.width(); ++x)
            {
                // Rows are reached through scanLine because QImage pads them to a multiple of four
                // bytes: 40 for a width of 37. The last pixel of the last frame is 180 + 308 + 6 =
                // 494, which wraps to index 238. The f * 3 shift makes each frame different, so
                // frames read in the wrong order fail too.
                frame.scanLine(y)[x] = uchar((x * 5 + y * 11 + f * 3) % 256);
            }
        }
        frames << frame;
    }
    QByteArray gif = WriteGif(frames, palette, 10, false);
    // The buffer refers to gif and does not copy it, so the array has to outlive the reader. The
    // reader opens the buffer itself.
    QBuffer buffer(&gif);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.imageCount(), 3);
    for (int f = 0; f < 3; ++f)
    {
        // Each read() moves on to the next frame. A failed read gives a null image, and the size
        // assertion then stops the test before any pixel is touched.
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(frame.size(), size) << f;
        for (int y = 0; y < size.height(); ++y)
        {
            for (int x = 0; x < size.width(); ++x)
            {
                // Alpha is set on both sides so that only red, green and blue are compared.
                ASSERT_EQ(frame.pixel(x, y) | 0xFF000000u, palette[(x * 5 + y * 11 + f * 3) % 256] | 0xFF000000u)
                    << f << ": " << x << "," << y;
            }
        }
    }
    // Both an empty frame list and a frame without palette indexes are refused.
    EXPECT_THROW(WriteGif({}, palette, 10, false), CPictureError);
    EXPECT_THROW(WriteGif({QImage(size, QImage::Format_ARGB32)}, palette, 10, false), CPictureError);
}

TEST(ImageGenBreeze, LookupTakesTheSmallestDrawingThatIsNotScaledUp)
{
    const CBreezeIcons icons(kIconRoot);
    const QString sixteen = icons.Find(QStringLiteral("window-close"), false, 16);
    ASSERT_FALSE(sixteen.isEmpty());
    EXPECT_TRUE(sixteen.contains(QStringLiteral("/breeze/actions/16/"))) << sixteen.toStdString();
    // At 20 pixels the 16 drawing would have to be enlarged, so the 22 one is taken and scaled
    // down.
    EXPECT_TRUE(icons.Find(QStringLiteral("window-close"), false, 20).contains(QStringLiteral("/22/")));
    EXPECT_TRUE(icons.Find(QStringLiteral("window-close"), true, 12).contains(QStringLiteral("/breeze-dark/")));
    // Larger than every drawing: the largest one.
    EXPECT_TRUE(icons.Find(QStringLiteral("dialog-information"), false, 500).contains(QStringLiteral("/64/")));
    // An unknown name is no error here, just an empty path; DrawPicture is what turns it into a
    // CPictureError, as b.png shows in the painter test below.
    EXPECT_TRUE(icons.Find(QStringLiteral("no-such-icon-anywhere"), false, 16).isEmpty());
}

TEST(ImageGenBreeze, StatesRecolourTheGlyph)
{
    const CBreezeIcons icons(kIconRoot);
    const QString file = icons.Find(QStringLiteral("application-menu"), false, 16);
    ASSERT_FALSE(file.isEmpty());
    const auto glyphColours = [](const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                // Partly transparent pixels, such as smoothed edges, are left out, so a glyph
                // drawn in one colour gives a set of exactly one entry.
                if (c.alpha() == 255)
                {
                    colours.insert(c.rgb());
                }
            }
        }
        return colours;
    };
    // An invalid QColor asks for no replacement, so the drawing keeps its own colour.
    EXPECT_EQ(glyphColours(icons.Render(file, 16, QColor())), QSet<QRgb>{qRgb(0x23, 0x26, 0x29)});
    EXPECT_EQ(glyphColours(icons.Render(file, 16, QColor(255, 0, 0))), QSet<QRgb>{qRgb(255, 0, 0)});
    // A faded colour leaves no pixel opaque.
    EXPECT_TRUE(glyphColours(icons.Render(file, 16, QColor(0, 0, 0, 100))).isEmpty());
}

TEST(ImageGenPainters, KindsKeysAndSizes)
{
    const CBreezeIcons icons(kIconRoot);
    const auto pictures =
        ParsePictureList(QStringLiteral("a.png icon name=arrow-up size=30x20 icon=16 theme=dark state=hover\n"
                                        "b.png icon name=no-such-icon-anywhere\n"
                                        "c.png icon name=arrow-up sise=16\n"
                                        "d.png sparkle\n"
                                        "e.gif shape\n"
                                        "f.png hourscale size=635x44\n"
                                        "g.png icon name=arrow-up theme=grey\n"),
                         {});
    QImage image;
    ASSERT_TRUE(image.loadFromData(DrawPicture(pictures[0], icons), "PNG"));
    // The size key sets the whole picture; icon=16 is only the glyph inside it.
    EXPECT_EQ(image.size(), QSize(30, 20));
    // Entries 1 to 4 all get through the parser and fail on drawing: an unknown icon, the misspelt
    // key "sise", an unknown kind and a shape with a .gif name. Entry 5 is valid, which is why
    // entry 6 with its unknown theme is checked apart.
    for (size_t i = 1; i < 5; ++i)
    {
        EXPECT_THROW(DrawPicture(pictures[i], icons), CPictureError) << pictures[i].Name().toStdString();
    }
    ASSERT_TRUE(image.loadFromData(DrawPicture(pictures[5], icons), "PNG"));
    EXPECT_EQ(image.size(), QSize(635, 44));
    EXPECT_THROW(DrawPicture(pictures[6], icons), CPictureError);
}
}  // namespace

namespace {
// A split layout's picture: the cells of the layout file's entry, larger cells in the accent colour.
TEST(ImageGenPainters, SplitLayoutFromTheLayoutFile)
{
    const QString layouts = QStringLiteral(KESTREL_SOURCE_DIR) + QStringLiteral("/resources/WidgetLayout/Default.xml");
    const CBreezeIcons icons(kIconRoot);
    const auto pictures = ParsePictureList(QStringLiteral("a.png split layouts=${layouts} type=3 size=40x32\n"
                                                          "b.png split layouts=${layouts} type=18\n"
                                                          "c.png split layouts=/no/such/file.xml type=3\n"),
                                           {{QStringLiteral("layouts"), layouts}});
    QImage image;
    ASSERT_TRUE(image.loadFromData(DrawPicture(pictures[0], icons), "PNG"));
    EXPECT_EQ(image.size(), QSize(40, 32));
    // "3x3-6": the 2 x 2 cell at the top left in the accent colour, the cell at the bottom right light.
    const QColor accent(0x3d, 0xae, 0xe9);
    // A third of 40 x 32 is about 13 x 10 pixels, so the 2 x 2 cell reaches to roughly (26, 21).
    // The point (10, 10) lies inside it, (32, 26) in the bottom right cell and (32, 10) in the
    // column to its right.
    EXPECT_EQ(image.pixelColor(10, 10), accent);
    EXPECT_EQ(image.pixelColor(32, 26), QColor(0xd1, 0xd5, 0xd9));
    EXPECT_NE(image.pixelColor(32, 10), accent);
    // Both remaining lines parse, since the parser does not open the layout file; the type and the
    // file are refused on drawing.
    EXPECT_THROW(DrawPicture(pictures[1], icons), CPictureError);
    EXPECT_THROW(DrawPicture(pictures[2], icons), CPictureError);
}
}  // namespace
