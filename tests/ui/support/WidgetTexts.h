#pragma once
// Small readers of widget texts that the screen checks and the walks share.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace KestrelTest {
// The text as shown: each '&' of a mnemonic dropped, "&&" read as one '&'.
inline QString WithoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
        {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// "Class#objectName/..." from the window down to the widget, for failure messages.
inline QString WidgetPath(const QWidget* widget, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    {
        QString part = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        {
            part += QLatin1Char('#') + w->objectName();
        }
        parts.prepend(part);
        if (w == window)
        {
            break;
        }
    }
    return parts.join(QLatin1Char('/'));
}
}  // namespace KestrelTest
