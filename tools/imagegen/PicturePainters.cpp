/*
 * Draws one picture from its specification and returns the bytes of a PNG or GIF file. DrawPicture
 * finds the function for the kind in a table and calls it. That function reads its keys from the
 * specification, paints on a transparent canvas and encodes the result. All these functions share
 * one signature, even those that need no icons, so that the table can hold them. Helpers for
 * plate, font, theme and state colour keep the kinds alike. Since reading a key marks it as known,
 * keys left unread are reported once the drawing is done.
 */
#include "PicturePainters.h"

#include "BreezeIcons.h"
#include "GifWriter.h"
#include "LayoutFile.h"
#include "PictureList.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
// The Breeze palette the pictures share with the style sheet.
const QColor kAccent(0x3d, 0xae, 0xe9);
const QColor kAccentDark(0x29, 0x80, 0xb9);
const QColor kLightText(0x23, 0x26, 0x29);
const QColor kDarkText(0xef, 0xf0, 0xf1);
const QColor kFrame(0x9c, 0xa3, 0xa9);
const QColor kBase(0xfc, 0xfc, 0xfc);

const double kPi = 3.14159265358979323846;

// A new QImage holds undefined pixels, so it must be filled before anything is painted over it.
QImage Canvas(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG stores colours that are not multiplied by their alpha, so the canvas format is converted
    // first.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

QFont Font(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizes are in pixels, not points, so the text does not depend on a screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

bool IsDark(const CPictureSpec& spec)
{
    const QString theme = spec.Text(QStringLiteral("theme"), QStringLiteral("light"));
    if (theme != QLatin1String("light") && theme != QLatin1String("dark"))
    {
        throw spec.Error(QStringLiteral("theme is light or dark"));
    }
    return theme == QLatin1String("dark");
}

// The glyph colour of a state: hover and pressed take the accent, disabled a faded text colour.
QColor StateColour(const CPictureSpec& spec, bool dark)
{
    const QString state = spec.Text(QStringLiteral("state"), QStringLiteral("normal"));
    // Stays invalid in the normal state, which means "no colour chosen": Render then keeps the
    // theme's colours, and Badge picks its own text colour.
    QColor colour;
    if (state == QLatin1String("hover"))
    {
        colour = kAccent;
    }
    else if (state == QLatin1String("pressed"))
    {
        colour = kAccentDark;
    }
    else if (state == QLatin1String("disabled"))
    {
        colour = dark ? kDarkText : kLightText;
        // In an icon, Render turns this alpha into a fade of the whole glyph; in a badge it
        // applies to the text pen.
        colour.setAlphaF(0.4);
    }
    else if (state != QLatin1String("normal"))
    {
        throw spec.Error(QStringLiteral("state is normal, hover, pressed or disabled"));
    }
    // An explicit colour wins over the state's, alpha included, but the state has been checked by
    // then and must still be a known one.
    return spec.Colour(QStringLiteral("color"), colour);
}

void FillPlate(QPainter& painter, const CPictureSpec& spec, const QSize& size)
{
    const QColor plate = spec.Colour(QStringLiteral("plate"), QColor());
    const QColor border = spec.Colour(QStringLiteral("border"), QColor());
    // All three keys are read before the early return, so a radius without plate or border still
    // counts as used and passes CheckAllUsed.
    const double radius = spec.Number(QStringLiteral("radius"), 0);
    if (!plate.isValid() && !border.isValid())
    {
        return;
    }
    painter.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.setBrush(plate.isValid() ? QBrush(plate) : QBrush(Qt::NoBrush));
    // The half-pixel inset puts a 1-pixel border on pixel centres. At width 16 the outline runs
    // from 0.5 to 15.5, and its pen covers exactly 0 to 16.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
}

QByteArray Icon(const CPictureSpec& spec, const CBreezeIcons& icons)
{
    const QString name = spec.Text(QStringLiteral("name"));
    const QSize size = spec.Size(QStringLiteral("size"), QSize(16, 16));
    // Without its own size the glyph fills the shorter side, so it fits a canvas that is not
    // square.
    const int iconSize = spec.Int(QStringLiteral("icon"), std::min(size.width(), size.height()));
    const bool dark = IsDark(spec);
    // The drawing found may be of another size; Render scales it to iconSize.
    const QString file = icons.Find(name, dark, iconSize);
    if (file.isEmpty())
    {
        throw spec.Error(QStringLiteral("no Breeze icon is named %1").arg(name));
    }
    QImage glyph =
        icons.Render(file, iconSize, StateColour(spec, dark), spec.Colour(QStringLiteral("negative"), QColor()));
    const double degrees = spec.Number(QStringLiteral("rotate"), 0);
    // An unturned glyph skips this step and so is not resampled, which would soften it.
    if (degrees != 0)
    {
        // Turned about its centre on a canvas of the same size.
        QImage turned(glyph.size(), QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        QPainter turner(&turned);
        turner.setRenderHint(QPainter::SmoothPixmapTransform);
        // The transforms act on the glyph in reverse order: its centre moves to the origin, it is
        // turned there and then moved back. Corners that leave the canvas are cut off.
        turner.translate(glyph.width() / 2.0, glyph.height() / 2.0);
        turner.rotate(degrees);
        turner.translate(-glyph.width() / 2.0, -glyph.height() / 2.0);
        turner.drawImage(0, 0, glyph);
        turner.end();
        glyph = turned;
    }
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plate has to come first, as the glyph is painted over it.
    FillPlate(painter, spec, size);
    const int dx = spec.Int(QStringLiteral("dx"), 0);
    const int dy = spec.Int(QStringLiteral("dy"), 0);
    // On a 34 x 20 canvas a 16-pixel glyph lands at 9, 2 before dx and dy. An odd pixel left over
    // goes to the right or bottom, and a glyph larger than the canvas is cropped on both sides.
    painter.drawImage((size.width() - iconSize) / 2 + dx, (size.height() - iconSize) / 2 + dy, glyph);
    painter.end();
    return Png(image);
}

QByteArray Badge(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(34, 20));
    const bool dark = IsDark(spec);
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillPlate(painter, spec, size);
    const QColor text = StateColour(spec, dark);
    // In the normal state without a colour the text colour follows the theme; only then does
    // `dark` matter here, apart from the disabled state.
    painter.setPen(text.isValid() ? text : (dark ? kDarkText : kLightText));
    painter.setFont(Font(spec.Int(QStringLiteral("font"), 10), true));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, spec.Text(QStringLiteral("text")));
    painter.end();
    return Png(image);
}

// The points are fractions of the box, so the mark scales with it. In the 13-pixel box of a
// 16-pixel indicator, the stroke starts at about 4.4, 8.3, bends at 7.0, 10.9 and ends at 11.6,
// 5.4.
QPainterPath CheckMark(const QRectF& box)
{
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    path.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    path.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
    return path;
}

QByteArray Indicator(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(16, 16));
    const QString shape = spec.Text(QStringLiteral("shape"), QStringLiteral("box"));
    const QString mark = spec.Text(QStringLiteral("mark"), QStringLiteral("none"));
    const QString state = spec.Text(QStringLiteral("state"), QStringLiteral("normal"));
    if (state != QLatin1String("normal") && state != QLatin1String("hover") && state != QLatin1String("disabled"))
    {
        throw spec.Error(QStringLiteral("state is normal, hover or disabled"));
    }
    const bool hover = state == QLatin1String("hover");
    const bool disabled = state == QLatin1String("disabled");
    // An unknown mark counts as on here, but no picture comes of it: the chain of marks below ends
    // in an error.
    const bool on = mark != QLatin1String("none");
    QColor fill = on ? (hover ? kAccent.lighter(112) : kAccent) : kBase;
    QColor border = on ? fill.darker(115) : (hover ? kAccent : kFrame);
    QColor glyph = Qt::white;
    // Disabled replaces all three colours, so the choices made above for on and off no longer
    // count, except that the fill still differs between them.
    if (disabled)
    {
        fill = on ? QColor(0xc8, 0xcc, 0xd0) : QColor(0xe6, 0xe8, 0xea);
        border = QColor(0xc0, 0xc4, 0xc8);
        glyph = QColor(0xf4, 0xf5, 0xf6);
    }
    // A 16-pixel picture gives a box from 1.5 to 14.5. Its 1-pixel pen then covers 1 to 15 and
    // leaves one clear pixel on each side.
    const QRectF box(1.5, 1.5, size.width() - 3, size.height() - 3);

    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    if (shape == QLatin1String("round"))
    {
        painter.drawEllipse(box);
    }
    else if (shape == QLatin1String("box"))
    {
        painter.drawRoundedRect(box, 2, 2);
    }
    else
    {
        throw spec.Error(QStringLiteral("shape is box or round"));
    }
    // The stroke grows with the picture but never gets thinner than 1.5: width 16 gives about 1.8,
    // while width 12 would give 1.3 and is raised to 1.5.
    const double stroke = std::max(1.5, size.width() / 9.0);
    // The check mark is an open path; with a brush set, drawPath would fill the area between its
    // arms.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(glyph, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (mark == QLatin1String("check"))
    {
        painter.drawPath(CheckMark(box));
    }
    else if (mark == QLatin1String("partial"))
    {
        const double y = box.center().y();
        // The round caps extend the line by half a stroke at each end.
        painter.drawLine(QPointF(box.left() + box.width() * 0.27, y), QPointF(box.right() - box.width() * 0.27, y));
    }
    else if (mark == QLatin1String("dot"))
    {
        // Without the pen the dot keeps its exact radius of 0.2 of the box, 2.6 pixels at size 16.
        painter.setPen(Qt::NoPen);
        painter.setBrush(glyph);
        painter.drawEllipse(box.center(), box.width() * 0.2, box.height() * 0.2);
    }
    else if (mark != QLatin1String("none"))
    {
        throw spec.Error(QStringLiteral("mark is none, check, partial or dot"));
    }
    painter.end();
    return Png(image);
}

QByteArray Swatch(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(12, 16));
    const QColor colour = spec.Colour(QStringLiteral("color"), kAccent);
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is derived from the fill, so one colour key is enough.
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 2, 2);
    painter.end();
    return Png(image);
}

QByteArray Shape(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(8, 8));
    const QColor fill = spec.Colour(QStringLiteral("fill"), kBase);
    // Defaults to the first colour, which makes the gradient below a plain fill.
    const QColor fill2 = spec.Colour(QStringLiteral("fill2"), fill);
    const QColor border = spec.Colour(QStringLiteral("border"), QColor());
    const double radius = spec.Number(QStringLiteral("radius"), 0);
    QImage image = Canvas(size);
    QPainter painter(&image);
    // Square corners need no smoothing, so it is on only for rounded ones.
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, fill);
    gradient.setColorAt(1, fill2);
    painter.setBrush(gradient);
    painter.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    // With a border the outline is moved in by half a pixel so that the pen stays inside the
    // picture. Without one the fill reaches the very edge.
    const QRectF rect = border.isValid() ? QRectF(0.5, 0.5, size.width() - 1, size.height() - 1)
                                         : QRectF(0, 0, size.width(), size.height());
    painter.drawRoundedRect(rect, radius, radius);
    painter.end();
    return Png(image);
}

// The background of a schedule row: hour marks 0 to 24 above the day bar, whose pixel is 150 s.
QByteArray HourScale(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(635, 44));
    const int left = spec.Int(QStringLiteral("left"), 10);
    const int bar = spec.Int(QStringLiteral("bar"), 576);
    const int top = spec.Int(QStringLiteral("top"), 26);
    const int height = spec.Int(QStringLiteral("height"), 14);
    const int every = spec.Int(QStringLiteral("label"), 2);
    const QColor text = spec.Colour(QStringLiteral("text"), QColor(0x5c, 0x63, 0x69));
    const QColor tick = spec.Colour(QStringLiteral("tick"), kFrame);
    QImage image = Canvas(size);
    image.fill(spec.Colour(QStringLiteral("fill"), kBase));
    QPainter painter(&image);
    painter.setFont(Font(spec.Int(QStringLiteral("font"), 10), false));
    const QFontMetrics metrics(painter.font());
    for (int hour = 0; hour <= 24; ++hour)
    {
        // Multiplying before dividing keeps rounding errors from adding up when the bar is no
        // multiple of 24. By default hour 6 falls at 10 + 144 = 154. Hour 24 would fall at 586,
        // one past the bar's pixels 10 to 585, so it is drawn one pixel earlier.
        const int x = left + hour * bar / 24 - (hour == 24 ? 1 : 0);
        const bool labelled = hour % every == 0;
        painter.setPen(tick);
        // With top 26, a labelled mark covers rows 20 to 25 and an unlabelled one rows 23 to 25.
        painter.drawLine(x, top - (labelled ? 6 : 3), x, top - 1);
        if (labelled)
        {
            const QString label = QString::number(hour);
            const int w = metrics.horizontalAdvance(label);
            painter.setPen(text);
            // Half the measured width is taken off to centre the number on its mark. The y value
            // is the baseline of the text, two pixels above the long mark.
            painter.drawText(QPoint(x - w / 2, top - 8), label);
        }
    }
    painter.setPen(tick);
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws one pixel more than the width given. The frame thus covers columns 9 to
    // 586 and rows 25 to 40, just outside the bar's 576 x 14 pixels.
    painter.drawRect(left - 1, top - 1, bar + 1, height + 1);
    painter.end();
    return Png(image);
}

// One hour of the day bar (24 pixels at 150 s a pixel), tiled by the bar's background brush.
QByteArray HourGrid(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(24, 14));
    QImage image = Canvas(size);
    image.fill(spec.Colour(QStringLiteral("fill"), QColor(0xe6, 0xe9, 0xeb)));
    QPainter painter(&image);
    painter.setPen(spec.Colour(QStringLiteral("line"), QColor(0xc2, 0xc7, 0xcb)));
    // Only the left edge is drawn: in a row of tiles, the next tile supplies the line on the
    // right, so each hour gets a single line.
    painter.drawLine(0, 0, 0, size.height() - 1);
    painter.setPen(spec.Colour(QStringLiteral("half"), QColor(0xd5, 0xd9, 0xdc)));
    // Half of 24 pixels is 12, which at 150 s a pixel is 30 minutes.
    const int half = size.width() / 2;
    // The half-hour line is broken in the middle to look lighter than the hour line: at height 14
    // it covers rows 0 to 4 and 10 to 13.
    painter.drawLine(half, 0, half, size.height() / 3);
    painter.drawLine(half, size.height() - size.height() / 3, half, size.height() - 1);
    painter.end();
    return Png(image);
}

// A ring of dots whose lit dot moves one place a frame, the dots lit before it fading out; an
// optional disc behind it keeps it visible on any picture.
QImage BusyRing(const QSize& size, int frame, int frames, const QColor& colour, const QColor& backdrop = QColor())
{
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    if (backdrop.isValid())
    {
        painter.setBrush(backdrop);
        // The radius is half a pixel short of the edge so that the smoothed rim is not cut off.
        painter.drawEllipse(centre, size.width() / 2.0 - 0.5, size.height() / 2.0 - 0.5);
    }
    // At 32 pixels the ring's radius is about 10.9 and a dot's about 2.7, so even the enlarged dot
    // stays within the canvas.
    const double ring = std::min(size.width(), size.height()) * 0.34;
    const double dot = std::min(size.width(), size.height()) * 0.085;
    // The remainder lets callers count from 0 or from 1: Busy passes 1 to frames, BusyGif 0 to
    // frames - 1, and both get each position once.
    const int lead = frame % frames;
    for (int k = 0; k < frames; ++k)
    {
        // The quarter turn puts dot 0 at the top, as y grows downwards.
        const double angle = -kPi / 2 - 2 * kPi * k / frames;
        // In C++ a remainder keeps the sign of its left side, so frames is added before the second
        // one. With 8 frames, k 1 and lead 3, -2 becomes 6.
        const int age = ((k - lead) % frames + frames) % frames;
        QColor c = colour;
        // This replaces any alpha the colour had. With 8 frames the values run from 1.0 at age 0
        // to 0.2 at age 7. The divisor is why both callers insist on at least 2 frames.
        c.setAlphaF(std::max(0.18, 1.0 - age * 0.8 / (frames - 1)));
        painter.setBrush(c);
        const double r = dot * (age == 0 ? 1.15 : 1.0);
        painter.drawEllipse(centre + QPointF(ring * std::cos(angle), ring * std::sin(angle)), r, r);
    }
    painter.end();
    return image;
}

QByteArray Busy(const CPictureSpec& spec, const CBreezeIcons&)
{
    const int frames = spec.Int(QStringLiteral("frames"), 8);
    const int frame = spec.Int(QStringLiteral("frame"), 1);
    // Each picture shows one frame, and the list counts frames from 1.
    if (frames < 2 || frame < 1 || frame > frames)
    {
        throw spec.Error(QStringLiteral("frame is 1 to frames, frames at least 2"));
    }
    return Png(BusyRing(spec.Size(QStringLiteral("size"), QSize(32, 32)), frame, frames,
                        spec.Colour(QStringLiteral("color"), kAccent),
                        spec.Colour(QStringLiteral("backdrop"), QColor())));
}

// The ring as a GIF over a known background: index i is i/255 of the dot colour on it.
QByteArray BusyGif(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(44, 44));
    const int frames = spec.Int(QStringLiteral("frames"), 8);
    const QColor colour = spec.Colour(QStringLiteral("color"), kAccent);
    const QColor back = spec.Colour(QStringLiteral("background"), QColor(0xef, 0xf0, 0xf1));
    if (frames < 2)
    {
        throw spec.Error(QStringLiteral("frames is at least 2"));
    }
    QVector<QRgb> palette;
    for (int i = 0; i < 256; ++i)
    {
        // GIF knows no partial transparency, so the blend with the background is worked out in
        // advance. For the default red values 61 on 239, index 128 gives 239 - 178 * 128 / 255,
        // rounded to 150.
        const double t = i / 255.0;
        palette << qRgb(int(std::lround(back.red() + (colour.red() - back.red()) * t)),
                        int(std::lround(back.green() + (colour.green() - back.green()) * t)),
                        int(std::lround(back.blue() + (colour.blue() - back.blue()) * t)));
    }
    QVector<QImage> indexed;
    QColor opaque = colour;
    opaque.setAlpha(255);
    for (int f = 0; f < frames; ++f)
    {
        // The conversion gives each pixel the QRgb layout that the loop below reads.
        const QImage ring = BusyRing(size, f, frames, opaque).convertToFormat(QImage::Format_ARGB32);
        QImage frame(size, QImage::Format_Indexed8);
        for (int y = 0; y < size.height(); ++y)
        {
            const QRgb* in = reinterpret_cast<const QRgb*>(ring.constScanLine(y));
            // Rows are fetched one at a time because Indexed8 lines are padded to a multiple of 4
            // bytes.
            uchar* out = frame.scanLine(y);
            for (int x = 0; x < size.width(); ++x)
            {
                // The pixel's alpha is the palette index: 255 is the full dot colour, 0 the empty
                // ground, and the ring's own colour values are not needed.
                out[x] = uchar(qAlpha(in[x]));
            }
        }
        indexed << frame;
    }
    // Index 0 is declared transparent, so pixels without a dot show what lies beneath. The default
    // delay of 10 is 0.1 s a frame, or 0.8 s for the 8 default frames.
    return WriteGif(indexed, palette, spec.Int(QStringLiteral("delay"), 10), true);
}

// The start picture: product name, version and a camera on a dark ground. The band from y 235
// to 274 stays plain: the start-up messages are written there.
QByteArray Splash(const CPictureSpec& spec, const CBreezeIcons& icons)
{
    // Only the ground, the strip at the top and the rule near the bottom follow this size; icon
    // and texts keep fixed places laid out for 480 x 300.
    const QSize size = spec.Size(QStringLiteral("size"), QSize(480, 300));
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(0x3b, 0x41, 0x47));
    ground.setColorAt(1, QColor(0x1b, 0x1e, 0x20));
    painter.fillRect(image.rect(), ground);
    painter.fillRect(QRect(0, 0, size.width(), 4), kAccent);

    const QString iconName = spec.Text(QStringLiteral("icon"), QStringLiteral("camera-video"));
    // The dark theme is asked for because the ground is dark.
    const QString file = icons.Find(iconName, true, 64);
    if (file.isEmpty())
    {
        throw spec.Error(QStringLiteral("no Breeze icon is named %1").arg(iconName));
    }
    // The invalid colour keeps the theme's own colours. The 64-pixel icon covers columns 40 to
    // 103, which leaves room before the title at 124.
    painter.drawImage(40, 78, icons.Render(file, 64, QColor()));

    painter.setPen(Qt::white);
    painter.setFont(Font(44, true));
    // The points given for the texts are baselines, so a larger font grows upwards from the same
    // line.
    painter.drawText(QPoint(124, 126), spec.Text(QStringLiteral("title")));
    painter.setPen(QColor(0xbd, 0xc3, 0xc7));
    painter.setFont(Font(14, false));
    painter.drawText(QPoint(127, 152), spec.Text(QStringLiteral("subtitle")));
    painter.setPen(kAccent);
    painter.setFont(Font(12, false));
    painter.drawText(QPoint(127, 176), spec.Text(QStringLiteral("version")));
    painter.setPen(QColor(0x4d, 0x55, 0x5c));
    // At width 480 the rule runs from 24 to 455, which leaves 24 pixels free on either side.
    painter.drawLine(24, 224, size.width() - 25, 224);
    painter.end();
    return Png(image);
}

// A split layout's grid as its picker button shows it: the cells of the layout file's entry of that
// type on a dark plate, the cells larger than one grid cell in the accent colour.
QByteArray Split(const CPictureSpec& spec, const CBreezeIcons&)
{
    const QSize size = spec.Size(QStringLiteral("size"), QSize(40, 32));
    const std::vector<QRect> cells =
        ReadLayoutCells(spec.Text(QStringLiteral("layouts")), spec.Int(QStringLiteral("type"), -1));
    int rows = 0;
    int columns = 0;
    for (const QRect& cell : cells)
    {
        // The grid's extent is not taken from the file but from the furthest cell edge. y() +
        // height() is used because QRect's bottom() is one less.
        rows = std::max(rows, cell.y() + cell.height());
        columns = std::max(columns, cell.x() + cell.width());
    }
    // Catches an entry without cells before the counts are used as divisors.
    if (rows <= 0 || columns <= 0)
    {
        throw spec.Error(QStringLiteral("the layout has no cells"));
    }
    QImage image = Canvas(size);
    QPainter painter(&image);
    const QRectF plate(2, 2, size.width() - 4, size.height() - 4);
    painter.fillRect(plate, QColor(0x4d, 0x55, 0x5c));
    // One pixel of plate between neighbouring cells and around the grid.
    const double cellW = (plate.width() - 1) / columns;
    // At 40 x 32 the plate is 36 x 28. Two columns are then 17.5 pixels wide each, as one pixel is
    // set aside for the gap at the left.
    const double cellH = (plate.height() - 1) / rows;
    for (const QRect& cell : cells)
    {
        const int left = int(std::lround(plate.left() + 1 + cell.x() * cellW));
        const int top = int(std::lround(plate.top() + 1 + cell.y() * cellH));
        // Edges are rounded from grid positions, not from added-up widths, so neighbouring cells
        // agree on their common edge and no error builds up.
        const int right = int(std::lround(plate.left() + 1 + (cell.x() + cell.width()) * cellW)) - 1;
        const int bottom = int(std::lround(plate.top() + 1 + (cell.y() + cell.height()) * cellH)) - 1;
        const bool large = cell.width() > 1 || cell.height() > 1;
        // QRect includes its second corner, so the extra -1 leaves the gap. In the two-column case
        // the first cell fills columns 3 to 19 and the second starts at 21.
        painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                         large ? kAccent : QColor(0xd1, 0xd5, 0xd9));
    }
    painter.end();
    return Png(image);
}

using Painter = std::function<QByteArray(const CPictureSpec&, const CBreezeIcons&)>;

// The map is built on the first call and shared from then on. A new kind needs an entry here to be
// found.
const std::map<QString, Painter>& Painters()
{
    static const std::map<QString, Painter> painters{
        {QStringLiteral("icon"), Icon},           {QStringLiteral("badge"), Badge},
        {QStringLiteral("indicator"), Indicator}, {QStringLiteral("swatch"), Swatch},
        {QStringLiteral("shape"), Shape},         {QStringLiteral("hourscale"), HourScale},
        {QStringLiteral("hourgrid"), HourGrid},   {QStringLiteral("busy"), Busy},
        {QStringLiteral("busygif"), BusyGif},     {QStringLiteral("splash"), Splash},
        {QStringLiteral("split"), Split},
    };
    return painters;
}
}  // namespace

QByteArray DrawPicture(const CPictureSpec& spec, const CBreezeIcons& icons)
{
    const auto painter = Painters().find(spec.Kind());
    // The parser accepts any word as a kind, so an unknown one first shows up here.
    if (painter == Painters().end())
    {
        throw spec.Error(QStringLiteral("unknown kind %1").arg(spec.Kind()));
    }
    const bool gif = spec.Name().endsWith(QStringLiteral(".gif"));
    // The test works both ways: a .gif of another kind fails, and so does a busygif named .png.
    // Otherwise the file's content would not match its ending.
    if (gif != (spec.Kind() == QLatin1String("busygif")))
    {
        throw spec.Error(QStringLiteral("only a busygif is a .gif"));
    }
    QByteArray bytes = painter->second(spec, icons);
    // This has to follow the drawing, since the painter's reads are what mark the keys. If a key
    // was left over, the finished bytes are dropped and the error is thrown.
    spec.CheckAllUsed();
    return bytes;
}
