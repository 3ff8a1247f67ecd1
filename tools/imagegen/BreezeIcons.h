#pragma once
// The installed Breeze icon themes (Debian's breeze-icon-theme): finds an icon's SVG and renders
// it with Qt SVG, the theme's text colour optionally replaced.

#include <QColor>
#include <QImage>
#include <QString>

class CBreezeIcons
{
public:
    // iconRoot holds the theme folders "breeze" and "breeze-dark" (normally /usr/share/icons).
    explicit CBreezeIcons(QString iconRoot);

    // The SVG drawn for the smallest size at least `size` pixels, else for the largest size;
    // empty when neither theme folder has the icon.
    QString Find(const QString& name, bool dark, int size) const;

    // The icon in a size x size picture. A valid `text` replaces the theme's text colour (the
    // colour of its "ColorScheme-Text" class), so monochrome glyphs take a state's colour; a
    // valid `negative` replaces the colour of "ColorScheme-NegativeText" (the red of close and
    // delete glyphs). A colour's alpha fades the whole icon.
    QImage Render(const QString& file, int size, const QColor& text, const QColor& negative = QColor()) const;

private:
    QString m_strRoot;
};
