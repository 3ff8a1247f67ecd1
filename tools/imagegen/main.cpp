// kestrel-imagegen --list <pictures.list> --icons <icon root> --out <folder> --qrc <file>
//                  [--qss <style sheet>] [--var name=value ...]
// Draws every picture of the list into <folder> (files rewritten only when their bytes change) and
// writes the resource list naming them under "images/" (and the style sheet as "qss/Kestrel.qss").

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include "BreezeIcons.h"
#include "PictureList.h"
#include "PicturePainters.h"

namespace {
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        throw CPictureError(QStringLiteral("cannot read %1").arg(path));
    }
    return QString::fromUtf8(file.readAll());
}

void WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
    {
        return;
    }
    existing.close();
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    {
        throw CPictureError(QStringLiteral("cannot write %1").arg(path));
    }
}

// The digest of every picture makes the list change with any picture, so that the resource
// compiler runs again although the names stayed the same.
QByteArray ResourceList(const std::vector<CPictureSpec>& pictures, const QString& folder, const QString& qss,
                        const QByteArray& digest)
{
    QByteArray qrc("<!-- pictures " + digest.toHex() + " -->\n<RCC>\n  <qresource prefix=\"/\">\n");
    if (!qss.isEmpty())
    {
        qrc += "    <file alias=\"qss/Kestrel.qss\">" + QFileInfo(qss).absoluteFilePath().toUtf8() + "</file>\n";
    }
    for (const CPictureSpec& picture : pictures)
    {
        qrc += "    <file alias=\"images/" + picture.Name().toUtf8() + "\">" +
               QDir(folder).absoluteFilePath(picture.Name()).toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    return qrc;
}
// The offscreen platform's note about the missing runtime folder says nothing about the pictures.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
    {
        std::fprintf(stderr, "kestrel-imagegen: %s\n", qPrintable(message));
    }
}
}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(QuietHandler);
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("The picture list."), QStringLiteral("file"));
    const QCommandLineOption icons(QStringLiteral("icons"), QStringLiteral("Folder of the icon themes."),
                                   QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder of the pictures."),
                                 QStringLiteral("folder"));
    const QCommandLineOption qrc(QStringLiteral("qrc"), QStringLiteral("The resource list to write."),
                                 QStringLiteral("file"));
    const QCommandLineOption qss(QStringLiteral("qss"), QStringLiteral("The style sheet to list."),
                                 QStringLiteral("file"));
    const QCommandLineOption var(QStringLiteral("var"), QStringLiteral("A variable of the list."),
                                 QStringLiteral("name=value"));
    parser.addOptions({list, icons, out, qrc, qss, var});
    parser.process(app);
    if (!parser.isSet(list) || !parser.isSet(icons) || !parser.isSet(out) || !parser.isSet(qrc))
    {
        std::fprintf(stderr, "kestrel-imagegen: --list, --icons, --out and --qrc are needed\n");
        return 2;
    }
    try
    {
        QMap<QString, QString> variables;
        for (const QString& pair : parser.values(var))
        {
            const int equals = int(pair.indexOf(QLatin1Char('=')));
            if (equals <= 0)
            {
                throw CPictureError(QStringLiteral("--var %1 is not name=value").arg(pair));
            }
            variables.insert(pair.left(equals), pair.mid(equals + 1));
        }
        const std::vector<CPictureSpec> pictures = ParsePictureList(ReadText(parser.value(list)), variables);
        const CBreezeIcons theme(parser.value(icons));
        const QString folder = parser.value(out);
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (const CPictureSpec& picture : pictures)
        {
            const QByteArray bytes = DrawPicture(picture, theme);
            digest.addData(bytes);
            WriteIfChanged(QDir(folder).filePath(picture.Name()), bytes);
        }
        WriteIfChanged(parser.value(qrc), ResourceList(pictures, folder, parser.value(qss), digest.result()));
    }
    catch (const CPictureError& error)
    {
        std::fprintf(stderr, "kestrel-imagegen: %s: %s\n", qPrintable(parser.value(list)), error.what());
        return 1;
    }
    return 0;
}
