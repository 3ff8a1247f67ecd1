#include "LocalCaptureRules.h"

#include <QFileInfo>
#include <QSet>

namespace LocalCapture {
SpanCheck CheckSearchSpan(const QDateTime& start, const QDateTime& stop)
{
    if (stop < start)
    {
        return SPAN_STOP_BEFORE_START;
    }
    if (start.addMonths(1) < stop)
    {
        return SPAN_OVER_MONTH;
    }
    return SPAN_OK;
}

unsigned SnapshotSizeKB(uint32_t bytes)
{
    const unsigned kb = bytes / 1024u;
    return kb == 0 ? 1u : kb;
}

QString ClipSizeMB(uint64_t bytes)
{
    float mb = static_cast<float>(bytes) * (1.0f / 1048576.0f);
    if (mb < 0.01f)
    {
        mb = 0.01f;
    }
    return QString::number(mb, 'f', 2);
}

QString SwapSuffix(const QString& path, const QString& from, const QString& to)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (!path.endsWith(from) || path.size() - from.size() <= slash)
    {
        return path;
    }
    return path.left(path.size() - from.size()) + to;
}

QString WithDefaultSuffix(const QString& name, bool picture)
{
    if (!QFileInfo(name).suffix().isEmpty())
    {
        return name;
    }
    return name + (picture ? QStringLiteral(".jpg") : QStringLiteral(".mp4"));
}

QStringList FolderTargets(const QString& folder, const QStringList& sources)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QStringList targets;
    QSet<QString> taken;
    for (const QString& source : sources)
    {
        const QFileInfo info(source);
        QString name = info.fileName();
        const QString suffix = info.suffix();
        const QString stem = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
        for (int n = 2; taken.contains(name); ++n)
        {
            name = stem + QStringLiteral(" (%1)").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        }
        taken.insert(name);
        targets.append(base + name);
    }
    return targets;
}
QString SnapshotStartFolder(const QString& captureFolder, const QStringList& subfolders)
{
    QString base = captureFolder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
    {
        base += QLatin1Char('/');
    }
    QString newest;
    for (const QString& name : subfolders)
    {
        const bool dated = name.size() == 8 && QDate::fromString(name, QStringLiteral("yyyyMMdd")).isValid();
        if (dated && name > newest)
        {
            newest = name;
        }
    }
    return newest.isEmpty() ? base : base + newest + QLatin1Char('/');
}
}  // namespace LocalCapture
