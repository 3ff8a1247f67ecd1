#pragma once
// The application's widget style: progress bars and horizontal sliders painted as rounded bands in
// the toolkit's colours (UiPalette.h), no focus rectangles, no item-view panels except a highlight
// under a selected item's icon, and a few changed metrics. Everything else is Fusion's, with the
// style sheet ":/qss/Kestrel.qss" on top.
//
// Threads: GUI thread only.

#include <QIcon>
#include <QProxyStyle>
#include <QString>

class QStyleOptionSlider;

class CKestrelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CKestrelStyle();
    ~CKestrelStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;

private:
    void DrawProgressBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    int HorizontalSliderThickness(const QStyleOptionSlider* slider) const;
    void DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

namespace qKestrel {
// The icon of the first image folder that holds the file name; an empty icon when none does.
QIcon CreateIconSet(const QString& fileName);
}  // namespace qKestrel
