#include "KestrelStyle.h"

#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

#include "UiPalette.h"

namespace {
// The progress band's height and the width of its end caps (the filled part starts one cap in).
constexpr int kBandHeight = 8;
constexpr int kBandEnd = 4;

QColor Colour(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

const QStyleOptionSlider* HorizontalSlider(const QStyleOption* option)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider != nullptr && slider->orientation != Qt::Vertical ? slider : nullptr;
}
}  // namespace

CKestrelStyle::CKestrelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

CKestrelStyle::~CKestrelStyle() = default;

void CKestrelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    switch (element)
    {
        case PE_FrameFocusRect:
            return;
        case PE_PanelItemViewItem:
        {
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            if (item != nullptr && (item->state & State_Selected))
            {
                const QRect icon = subElementRect(SE_ItemViewItemDecoration, option, widget);
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(Colour(qKestrel::Palette::kAccent));
                painter->setBrush(Colour(qKestrel::Palette::kAccentLight));
                painter->drawRoundedRect(QRectF(icon).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                painter->restore();
            }
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CKestrelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element)
    {
        case CE_ShapedFrame:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
            {
                QStyleOptionFrame copy(*frame);
                if (copy.frameShape == QFrame::StyledPanel)
                {
                    copy.frameShape = QFrame::NoFrame;
                    copy.lineWidth = 0;
                }
                QProxyStyle::drawControl(element, &copy, painter, widget);
            }
            return;
        case CE_ProgressBarGroove:
            if (qstyleoption_cast<const QStyleOptionProgressBar*>(option) != nullptr)
            {
                DrawProgressBar(option, painter, widget);
            }
            return;
        case CE_ProgressBarContents:
            return;
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
    }
}

// A rounded band, centred in the bar; the filled part covers (W - 2 caps) x done / range pixels
// after the left cap, and the whole band once done.
void CKestrelStyle::DrawProgressBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    const int width = bar->rect.width();
    const int height = std::min(bar->rect.height(), kBandHeight);
    const QRectF band(bar->rect.left(), bar->rect.top() + (bar->rect.height() - height) / 2, width, height);
    const double radius = height / 2.0;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Colour(qKestrel::Palette::kGroove));
    painter->drawRoundedRect(band, radius, radius);
    if (bar->maximum > bar->minimum && bar->progress - bar->minimum > 0 &&
        proxy()->pixelMetric(PM_ProgressBarChunkWidth, option, widget) != 0)
    {
        const qint64 span = qint64(bar->maximum) - bar->minimum;
        const qint64 filled = qint64(width - 2 * kBandEnd) * (qint64(bar->progress) - bar->minimum) / span;
        const int done = bar->progress >= bar->maximum ? width : kBandEnd + int(filled);
        painter->setClipRect(QRectF(band.left(), band.top(), done, height), Qt::IntersectClip);
        painter->setBrush(Colour(qKestrel::Palette::kAccent));
        painter->drawRoundedRect(band, radius, radius);
    }
    painter->restore();
}

void CKestrelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (control != CC_Slider)
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (slider == nullptr)
    {
        return;
    }
    if (slider->orientation == Qt::Vertical)
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    DrawHorizontalSlider(option, painter, widget);
}

void CKestrelStyle::DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QRect groove = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (groove.isValid() && (slider->subControls & SC_SliderGroove))
    {
        const double radius = groove.height() / 2.0;
        painter->setBrush(Colour(qKestrel::Palette::kGroove));
        painter->drawRoundedRect(QRectF(groove.left() + 3, groove.top(), groove.width() - 6, groove.height()), radius,
                                 radius);
        painter->setBrush(
            Colour(slider->state & State_Enabled ? qKestrel::Palette::kAccent : qKestrel::Palette::kFrame));
        painter->drawRoundedRect(QRectF(groove.left() + 3, groove.top(), handle.left(), groove.height()), radius,
                                 radius);
    }
    if (handle.isValid() && (slider->subControls & SC_SliderHandle))
    {
        // A round knob, outlined with the accent under the pointer.
        const double diameter = std::min(handle.width(), handle.height()) - 1;
        QRectF knob(0, 0, diameter, diameter);
        knob.moveCenter(QRectF(handle).center());
        const bool hot = (slider->activeSubControls & SC_SliderHandle) && (slider->state & State_MouseOver);
        painter->setPen(QPen(Colour(hot ? qKestrel::Palette::kAccent : qKestrel::Palette::kFrame), 1));
        painter->setBrush(Colour(qKestrel::Palette::kBase));
        painter->drawEllipse(knob);
    }
    painter->restore();
    if (!(slider->subControls & SC_SliderTickmarks))
    {
        return;
    }

    const int tickOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, slider, widget);
    const int length = proxy()->pixelMetric(PM_SliderLength, slider, widget);
    const int available = proxy()->pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    int interval = slider->tickInterval;
    if (interval <= 0)
    {
        interval = slider->singleStep;
        if (QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, interval, available) -
                QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, 0, available) <=
            2)
        {
            interval = slider->pageStep;
        }
    }
    if (interval <= 0)
    {
        interval = 1;
    }

    painter->save();
    painter->translate(slider->rect.topLeft());
    painter->setPen(slider->palette.color(QPalette::WindowText));
    for (qint64 v = slider->minimum; v <= qint64(slider->maximum) + 1; v += interval)
    {
        const int value = int(std::min<qint64>(v, slider->maximum));
        const int pos = QStyle::sliderPositionFromValue(slider->minimum + 1, slider->maximum, value, available);
        if (pos != 0)
        {
            const int x = pos + length / 2;
            if (slider->tickPosition & QSlider::TicksAbove)
            {
                painter->drawLine(x, 10, x, tickOffset);
            }
            if (slider->tickPosition & QSlider::TicksBelow)
            {
                painter->drawLine(x, tickOffset + thickness - 4, x, tickOffset + thickness + 1);
            }
        }
        if (interval == 1 && v == qint64(slider->maximum) + 1)
        {
            break;
        }
    }
    painter->restore();
}

QRect CKestrelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                    const QWidget* widget) const
{
    if (control != CC_Slider || HorizontalSlider(option) == nullptr)
    {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    QRect rect = QCommonStyle::subControlRect(control, option, subControl, widget);
    const int mid = rect.height() / 2;
    if (subControl == SC_SliderGroove)
    {
        rect = QRect(QPoint(rect.left(), mid - 2), QPoint(rect.right(), mid + 1));
    }
    else if (subControl == SC_SliderHandle)
    {
        rect = QRect(QPoint(rect.left(), mid - 4), QPoint(rect.right(), mid + 5));
    }
    return rect;
}

// The business part of a horizontal slider: the whole height without tick marks, else room for
// the marks on the ticked sides (the classic geometry the slider images are laid out for).
int CKestrelStyle::HorizontalSliderThickness(const QStyleOptionSlider* slider) const
{
    int space = slider->rect.height();
    const int ticks = slider->tickPosition;
    const int sides = ((ticks & QSlider::TicksAbove) ? 1 : 0) + ((ticks & QSlider::TicksBelow) ? 1 : 0);
    if (sides == 0)
    {
        return space;
    }
    int thickness = 6;
    if (ticks != QSlider::TicksBothSides)
    {
        thickness += pixelMetric(PM_SliderLength, slider, nullptr) / 4;
    }
    space -= thickness;
    if (space > 0)
    {
        thickness += (space * 2) / (sides + 3);
    }
    return thickness;
}

int CKestrelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric)
    {
        case PM_SliderLength:
            return 13;
        case PM_MenuButtonIndicator:
            return 0;
        case PM_SliderControlThickness:
            if (const QStyleOptionSlider* slider = HorizontalSlider(option))
            {
                return HorizontalSliderThickness(slider);
            }
            return QProxyStyle::pixelMetric(metric, option, widget);
        case PM_SliderTickmarkOffset:
            if (const QStyleOptionSlider* slider = HorizontalSlider(option))
            {
                const int space = slider->rect.height();
                const int thickness = HorizontalSliderThickness(slider);
                if (slider->tickPosition == QSlider::TicksBothSides)
                {
                    return (space - thickness) / 2;
                }
                return slider->tickPosition == QSlider::TicksAbove ? space - thickness : 0;
            }
            return QProxyStyle::pixelMetric(metric, option, widget);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CKestrelStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                      const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type == CT_Slider)
    {
        size.setHeight(10);
    }
    else if (type == CT_RadioButton)
    {
        size.setWidth(size.width() + 20);
    }
    return size;
}

namespace qKestrel {
QIcon CreateIconSet(const QString& fileName)
{
    static const char* const kFolders[] = {
        ":/images/",         ":/images/public/",     ":/images/ControlPanel/",
        ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/",
    };
    for (const char* folder : kFolders)
    {
        const QString path = QString::fromLatin1(folder) + fileName;
        if (QFileInfo(path).isFile())
        {
            return QIcon(path);
        }
    }
    return QIcon();
}
}  // namespace qKestrel
