#pragma once
// The picture list: one picture per line, "<resource name> <kind> key=value ...". Values may be
// quoted ("two words"); "${name}" in a value is replaced by a variable given to the parser.

#include <QColor>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class CPictureError : public std::runtime_error
{
public:
    explicit CPictureError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One picture to draw. Every reader marks its key as used, so that a misspelt key is found.
class CPictureSpec
{
public:
    CPictureSpec(QString name, QString kind, QMap<QString, QString> values, int line);

    const QString& Name() const { return m_strName; }
    const QString& Kind() const { return m_strKind; }
    int Line() const { return m_nLine; }

    bool Has(const QString& key) const;
    QString Text(const QString& key, const QString& fallback = QString()) const;
    int Int(const QString& key, int fallback) const;
    double Number(const QString& key, double fallback) const;
    // "N" (a square) or "WxH".
    QSize Size(const QString& key, const QSize& fallback) const;
    // "#rrggbb" or "#aarrggbb".
    QColor Colour(const QString& key, const QColor& fallback) const;
    // Fails when a key was never read.
    void CheckAllUsed() const;
    // An error that names the line.
    CPictureError Error(const QString& message) const;

private:
    QString m_strName;
    QString m_strKind;
    QMap<QString, QString> m_values;
    int m_nLine;
    mutable QSet<QString> m_used;
};

// Parses the whole list; names must be unique, relative and end in ".png" or ".gif".
std::vector<CPictureSpec> ParsePictureList(const QString& text, const QMap<QString, QString>& variables);
