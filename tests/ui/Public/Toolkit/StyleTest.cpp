/*
 * Renders widgets and single style elements through one CKestrelStyle into images and compares
 * pixels with the palette colours. The images start in a colour that marks untouched pixels, so a
 * check can tell "painted nothing" from "painted the ground". Some tests render a real widget,
 * others hand the style an option directly to reach states a widget would not pass on. Later tests
 * compare metrics with a fresh Fusion style, look up icons and resources, and load the style sheet
 * while a message handler gathers Qt's warnings.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>
#include <tuple>
#include <utility>

#include "KestrelStyle.h"
#include "ToolkitTestSupport.h"
#include "UiPalette.h"

namespace {
const QRgb kGroove = qKestrel::Palette::kGroove;
const QRgb kFilled = qKestrel::Palette::kAccent;
const QRgb kSliderGroove = qKestrel::Palette::kGroove;
const QRgb kSliderFilled = qKestrel::Palette::kAccent;
// Magenta marks pixels that nothing has painted; a check for it means something only while the
// style does not use this colour itself.
const QRgb kBlank = qRgb(255, 0, 255);

QImage BlankImage(const QSize& size)
{
    // A new QImage has undefined contents, so the fill is needed before any pixel is compared.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBlank);
    return image;
}

// Fixture that holds the style under test and the helpers that read images. QWidget::setStyle does
// not take ownership, so the widgets of a test have to be gone before m_style is; as locals of the
// test body or a helper they are.
class ToolkitStyle : public ToolkitTest::WidgetTest
{
protected:
    // The colour of each pixel of one row, as runs "colour x count".
    static std::vector<std::pair<QRgb, int>> Runs(const QImage& image, int y)
    {
        std::vector<std::pair<QRgb, int>> runs;
        for (int x = 0; x < image.width(); ++x)
        {
            // The alpha byte is forced to opaque so that only the colour decides whether a run
            // goes on.
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            if (runs.empty() || runs.back().first != pixel)
            {
                // A run starts at zero and the increment below counts its first pixel, so the
                // counts add up to the image width. An untouched row of 104 pixels gives the
                // single run {kBlank, 104}.
                runs.emplace_back(pixel, 0);
            }
            ++runs.back().second;
        }
        return runs;
    }

    // The first and last column of one row that have exactly the colour; (-1, -1) when none has.
    // The band's rounded ends blend with the ground, so only inner columns are exact.
    static std::pair<int, int> Extent(const QImage& image, int y, QRgb colour)
    {
        std::pair<int, int> extent{-1, -1};
        for (int x = 0; x < image.width(); ++x)
        {
            if ((image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u))
            {
                // The first column is set once while the last moves with each match. Gaps between
                // them go unnoticed, so a result of 0 to 51 does not by itself prove an unbroken
                // band.
                extent.first = extent.first < 0 ? x : extent.first;
                extent.second = x;
            }
        }
        return extent;
    }

    // Renders a real progress bar without showing it. The range is set before the value because
    // QProgressBar ignores a value outside its current range, and the text is off so that no
    // letters land in the sampled rows.
    QImage RenderBar(int minimum, int maximum, int value, int width = 104, int height = 8)
    {
        QProgressBar bar;
        bar.setStyle(&m_style);
        bar.setTextVisible(false);
        bar.setRange(minimum, maximum);
        bar.setValue(value);
        bar.resize(width, height);
        QImage image = BlankImage(bar.size());
        bar.render(&image);
        return image;
    }

    // Draws the groove element without a QProgressBar, whose setRange would not let a maximum
    // below the minimum through to the style. This one element paints the filled share as well as
    // the groove.
    QImage DrawGroove(int minimum, int maximum, int progress)
    {
        QStyleOptionProgressBar option;
        option.rect = QRect(0, 0, 104, 8);
        option.minimum = minimum;
        option.maximum = maximum;
        option.progress = progress;
        QImage image = BlankImage(QSize(104, 8));
        QPainter painter(&image);
        m_style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, nullptr);
        return image;
    }

    // Shared by the helpers and the widgets of a test; GoogleTest builds a new fixture, and so a
    // new style, for each test.
    CKestrelStyle m_style;
};

using RunList = std::vector<std::pair<QRgb, int>>;

TEST_F(ToolkitStyle, ProgressBarFillsTheDoneShareOfTheBand)
{
    // Row 4 is the middle of the 8-pixel band; its two end columns blend with the ground.
    const auto nothing = std::make_pair(-1, -1);
    QImage image = RenderBar(0, 100, 0);
    EXPECT_EQ(Extent(image, 4, kFilled), nothing);
    // An absent colour gives -1 and would pass this check too; the next one, on the last column,
    // proves that the groove is there.
    EXPECT_LE(Extent(image, 4, kGroove).first, 1);
    EXPECT_GE(Extent(image, 4, kGroove).second, 102);
    // (104 - 4 - 4) * 50 / 100 = 48 filled pixels after the 4-pixel left end: columns 0 to 51.
    for (const auto& [minimum, maximum, value] : {std::make_tuple(0, 100, 50), std::make_tuple(-50, 50, 0)})
    {
        // The share is measured from the minimum: 0 in the range -50 to 50 is half, just as 50 is
        // in 0 to 100, so both must give the same columns.
        image = RenderBar(minimum, maximum, value);
        EXPECT_LE(Extent(image, 4, kFilled).first, 1) << minimum;
        EXPECT_EQ(Extent(image, 4, kFilled).second, 51) << minimum;
        EXPECT_EQ(Extent(image, 4, kGroove).first, 52) << minimum;
        EXPECT_GE(Extent(image, 4, kGroove).second, 102) << minimum;
    }
    // The formula alone would end at column 4 + 96 - 1 = 99. At the maximum the right end is
    // filled too, so the colour has to reach column 102 and no groove may be left.
    image = RenderBar(0, 100, 100);
    EXPECT_EQ(Extent(image, 4, kGroove), nothing);
    EXPECT_GE(Extent(image, 4, kFilled).second, 102);
    // A taller bar holds the band in its middle (rows 7 to 14 of 23), the ground above and below.
    image = RenderBar(0, 100, 50, 104, 23);
    EXPECT_EQ(Extent(image, 11, kFilled).second, 51);
    for (const int row : {3, 19})
    {
        EXPECT_EQ(Extent(image, row, kFilled), nothing) << row;
        EXPECT_EQ(Extent(image, row, kGroove), nothing) << row;
    }
}

// The share divides by maximum - minimum, which is 0 for 5 to 5 and negative for 10 to 0; both
// must leave the band unfilled. The large range matters because 96 * 1000000000 does not fit in 32
// bits.
TEST_F(ToolkitStyle, ProgressBarWithEmptyOrReversedRangeShowsTheGrooveOnly)
{
    const auto nothing = std::make_pair(-1, -1);
    EXPECT_EQ(Extent(DrawGroove(5, 5, 5), 4, kFilled), nothing);
    EXPECT_EQ(Extent(DrawGroove(10, 0, 5), 4, kFilled), nothing);
    EXPECT_GE(Extent(DrawGroove(10, 0, 5), 4, kGroove).second, 102);
    // 96 * 60 / 100 = 57.6 is cut to 57 pixels, which follow the 4-pixel left end, so the last
    // filled column is 60.
    EXPECT_EQ(Extent(DrawGroove(0, 100, 60), 4, kFilled).second, 4 + 57 - 1);
    // Large ranges do not overflow.
    EXPECT_EQ(Extent(DrawGroove(0, 2000000000, 1000000000), 4, kFilled).second, 4 + 48 - 1);
}

TEST_F(ToolkitStyle, ProgressBarElementsNeedAProgressBarOption)
{
    // A plain QStyleOption has no minimum, maximum or progress to read. The style has to notice
    // the type and paint nothing, which leaves row 4 as one blank run.
    QStyleOption option;
    option.rect = QRect(0, 0, 104, 8);
    QImage image = BlankImage(QSize(104, 8));
    QPainter painter(&image);
    m_style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, nullptr);
    m_style.drawControl(QStyle::CE_ProgressBarContents, &option, &painter, nullptr);
    painter.end();
    EXPECT_EQ(Runs(image, 4), (RunList{{kBlank, 104}}));
}

TEST_F(ToolkitStyle, HorizontalSliderBandsAndMetrics)
{
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&m_style);
    slider.setRange(0, 100);
    slider.resize(100, 20);
    // The option is filled by hand because QSlider::initStyleOption is protected. The orientation
    // matters, since vertical sliders are drawn differently.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    option.sliderPosition = option.sliderValue = 0;
    option.subControls = QStyle::SC_All;

    const QRect groove = m_style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle = m_style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    // In a 20-pixel slider the groove takes the 4 rows 8 to 11 and the handle the 10 rows 6 to 15.
    // The height asked for below is the handle's 10, not the 20 passed in.
    EXPECT_EQ(groove.top(), 8);
    EXPECT_EQ(groove.bottom(), 11);
    EXPECT_EQ(handle.top(), 6);
    EXPECT_EQ(handle.bottom(), 15);
    EXPECT_EQ(handle.width(), 13);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_SliderLength), 13);
    EXPECT_EQ(m_style.sizeFromContents(QStyle::CT_Slider, &option, QSize(84, 20), &slider).height(), 10);

    // At the maximum the 13-pixel handle is at the right end, so column 40 shows the filled
    // groove. Row 7 lies just above the groove and must not have its colour.
    slider.setValue(100);
    QImage image = BlankImage(slider.size());
    slider.render(&image);
    EXPECT_EQ(image.pixel(40, 9) | 0xFF000000u, kSliderFilled);
    EXPECT_NE(image.pixel(40, 7) | 0xFF000000u, kSliderFilled);
    slider.setValue(0);
    image = BlankImage(slider.size());
    slider.render(&image);
    EXPECT_EQ(image.pixel(60, 9) | 0xFF000000u, kSliderGroove);
    // Row 12 is the first below the groove; matching row 3 shows that it is plain ground.
    EXPECT_EQ(image.pixel(60, 12) | 0xFF000000u, image.pixel(60, 3) | 0xFF000000u);
}

TEST_F(ToolkitStyle, HorizontalSliderTickMarksBelowTheGroove)
{
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&m_style);
    slider.setRange(0, 10);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setTickInterval(5);
    slider.resize(100, 30);
    QPalette palette = slider.palette();
    // Pure red makes the marks easy to find by exact colour, and shows that they are drawn in the
    // WindowText colour of the palette.
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    slider.setPalette(palette);
    QImage image = BlankImage(slider.size());
    slider.render(&image);

    // Thickness 19 for one ticked side of a 30-pixel slider: marks from y 15 to 20, none at the
    // minimum, one for 5 and one for 10 (at handle centre positions).
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
    {
        if ((image.pixel(x, 18) | 0xFF000000u) == qRgb(255, 0, 0))
        {
            columns.push_back(x);
        }
    }
    // Stops the test before the indexing below if a mark is missing. It also fixes the marks at
    // one pixel wide, since a wider one would add columns.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_NEAR(columns[0], 45, 2);
    EXPECT_NEAR(columns[1], 93, 2);
    EXPECT_EQ(image.pixel(columns[0], 15) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(columns[0], 22) | 0xFF000000u, qRgb(255, 0, 0));
}

TEST_F(ToolkitStyle, VerticalSliderIsLeftToTheBaseStyle)
{
    QSlider slider(Qt::Vertical);
    slider.setStyle(&m_style);
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.resize(20, 100);
    QImage image = BlankImage(slider.size());
    slider.render(&image);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 2000 of
            // them for this 20 x 100 image.
            ASSERT_NE(pixel, kSliderFilled) << x << "," << y;
            ASSERT_NE(pixel, kSliderGroove) << x << "," << y;
        }
    }
}

TEST_F(ToolkitStyle, StyledPanelFramesHaveNoBorderAndOtherOptionsDrawNothing)
{
    QFrame frame;
    frame.setStyle(&m_style);
    frame.setFrameShape(QFrame::StyledPanel);
    frame.setLineWidth(2);
    frame.resize(40, 40);
    QImage image = BlankImage(frame.size());
    frame.render(&image);
    // An edge pixel equal to the middle one means no border, although the line width is 2.
    EXPECT_EQ(image.pixel(0, 20), image.pixel(20, 20));

    // The counter-check: with the same line width a Box frame keeps its border, so the style drops
    // it for the panel shape and not for frames in general.
    frame.setFrameShape(QFrame::Box);
    frame.setFrameShadow(QFrame::Plain);
    image = BlankImage(frame.size());
    frame.render(&image);
    EXPECT_NE(image.pixel(0, 20), image.pixel(20, 20));

    QStyleOption plain;
    plain.rect = QRect(0, 0, 40, 40);
    image = BlankImage(QSize(40, 40));
    QPainter painter(&image);
    m_style.drawControl(QStyle::CE_ShapedFrame, &plain, &painter, nullptr);
    m_style.drawPrimitive(QStyle::PE_FrameFocusRect, &plain, &painter, nullptr);
    painter.end();
    EXPECT_EQ(Runs(image, 0), (RunList{{kBlank, 40}}));
}

TEST_F(ToolkitStyle, SelectedViewItemGetsTheHighlightUnderItsIcon)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 80);
    // No picture is set; the flag and the decoration size are enough for the style to lay out an
    // icon rectangle, which the checks then use instead of fixed positions.
    option.features = QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(32, 32);
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.decorationAlignment = Qt::AlignCenter;
    option.state = QStyle::State_Enabled;
    const QRect icon = m_style.subElementRect(QStyle::SE_ItemViewItemDecoration, &option, nullptr);
    ASSERT_TRUE(icon.isValid());

    QImage image = BlankImage(QSize(100, 80));
    QPainter painter(&image);
    m_style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, nullptr);
    EXPECT_EQ(image.pixel(icon.center()) | 0xFF000000u, kBlank);

    // Painted over the same image on purpose. The unselected item left the icon's centre blank, so
    // a colour found there now comes from the selection.
    option.state |= QStyle::State_Selected;
    m_style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, nullptr);
    painter.end();
    EXPECT_NE(image.pixel(icon.center()) | 0xFF000000u, kBlank);
    const QPoint outside(icon.right() + 2, icon.center().y());
    // Just right of the icon the item must still be blank, as the highlight covers the icon and
    // not the whole item. The guard keeps the read inside the image.
    if (option.rect.contains(outside))
    {
        EXPECT_EQ(image.pixel(outside) | 0xFF000000u, kBlank);
    }
}

TEST_F(ToolkitStyle, MetricsAndSizesAgainstTheBaseStyle)
{
    // Expected values come from a live Fusion style, not from fixed numbers, so they follow the Qt
    // in use. The factory hands ownership to the caller, hence the unique_ptr.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_MenuButtonIndicator), 0);
    EXPECT_EQ(m_style.pixelMetric(QStyle::PM_ScrollBarExtent), fusion->pixelMetric(QStyle::PM_ScrollBarExtent));
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 80, 20);
    EXPECT_EQ(m_style.sizeFromContents(QStyle::CT_RadioButton, &button, QSize(50, 16)).width(),
              fusion->sizeFromContents(QStyle::CT_RadioButton, &button, QSize(50, 16)).width() + 20);
    EXPECT_EQ(m_style.sizeFromContents(QStyle::CT_PushButton, &button, QSize(50, 16)),
              fusion->sizeFromContents(QStyle::CT_PushButton, &button, QSize(50, 16)));
    // Compared by class name because QFusionStyle is not a public Qt class.
    EXPECT_TRUE(m_style.baseStyle()->inherits("QFusionStyle"));
}

// Samples one inner pixel of an icon. The icon must hold a picture of at least 3 x 3 pixels: QIcon
// does not enlarge a smaller one, and a null icon gives no pixel to read.
QRgb IconColour(const QIcon& icon)
{
    return icon.pixmap(6, 6).toImage().pixel(2, 2) | 0xFF000000u;
}

TEST_F(ToolkitStyle, IconLookupTakesTheFirstFolderThatHoldsTheName)
{
    EXPECT_EQ(IconColour(qKestrel::CreateIconSet(QStringLiteral("ToolkitProbe.png"))), qRgb(255, 0, 0));
    EXPECT_EQ(IconColour(qKestrel::CreateIconSet(QStringLiteral("ToolkitTabOnly.png"))), qRgb(0, 0, 255));
    // A name may carry its own subfolder. An unknown name and a null one both give a null icon,
    // which callers can test for.
    EXPECT_FALSE(qKestrel::CreateIconSet(QStringLiteral("lineEdit/EditClear.png")).isNull());
    EXPECT_TRUE(qKestrel::CreateIconSet(QStringLiteral("NoSuchIcon.png")).isNull());
    EXPECT_TRUE(qKestrel::CreateIconSet(QString()).isNull());
}

TEST_F(ToolkitStyle, BothImagePrefixesNameTheSameResources)
{
    // Without the slash after the colon, Qt looks the path up from the resource root, so both
    // spellings find the same file.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":images/public/CheckBox/checkbox.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/public/CheckBox/checkbox.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":images/Loading.gif")));
}

QtMessageHandler g_previousHandler = nullptr;
// A Qt message handler is a plain function and cannot carry state, so the list is reached through
// this pointer. Null means that nothing is being gathered and messages go on to the earlier
// handler.
QStringList* g_warnings = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warnings != nullptr && type >= QtWarningMsg)
    {
        g_warnings->append(message);
    }
    else if (g_previousHandler != nullptr)
    {
        g_previousHandler(type, context, message);
    }
}

TEST_F(ToolkitStyle, StyleSheetParsesAndEveryImageItNamesIsCompiledIn)
{
    QFile file(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll()) + QStringLiteral("CPushButton{outline:none;}");

    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int images = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext();)
    {
        // The pattern takes everything up to the closing bracket and trimming removes only spaces,
        // so the sheet must name its pictures without quotes.
        const QString path = it.next().captured(1).trimmed();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        ++images;
    }
    // Without a lower limit the loop would also pass if the pattern matched nothing.
    EXPECT_GT(images, 30);

    QStringList warnings;
    // Set before the handler is installed, so the first message already has a list to go to.
    g_warnings = &warnings;
    g_previousHandler = qInstallMessageHandler(CollectWarnings);
    {
        // The inner block destroys the widgets while the handler is still active, so warnings from
        // setting the sheet, polishing, painting and destruction are all gathered. The host comes
        // first so that its stack children are destroyed before it; otherwise it would delete them
        // itself.
        QFrame host;
        host.setStyle(&m_style);
        host.setStyleSheet(sheet);
        QProgressBar bar(&host);
        QSlider slider(Qt::Horizontal, &host);
        host.ensurePolished();
        bar.ensurePolished();
        slider.ensurePolished();
        QImage image = BlankImage(QSize(100, 100));
        host.resize(100, 100);
        host.render(&image);
    }
    qInstallMessageHandler(g_previousHandler);
    // The list is a local of this test, so the global must not keep pointing to it.
    g_warnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
}  // namespace
