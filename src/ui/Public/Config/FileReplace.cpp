#include "FileReplace.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace qKestrel {
bool ReplaceFileContent(const QString& path, const QByteArray& bytes, QString* reason, KxFile::Mode mode)
{
    const int error =
        KxFile::ReplaceContent(QFile::encodeName(path).toStdString(), bytes.constData(), size_t(bytes.size()), mode);
    if (error != 0 && reason != nullptr)
    {
        *reason = WriteFailureText(error);
    }
    return error == 0;
}

QString WriteFailureText(int error)
{
    switch (error)
    {
        case ENOSPC:
        case EDQUOT:
            return QCoreApplication::translate("FileReplace", "The disk is full.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("FileReplace", "No permission to write there.");
        case EROFS:
            return QCoreApplication::translate("FileReplace", "The disk is read-only.");
        case ENOENT:
        case ENOTDIR:
            return QCoreApplication::translate("FileReplace", "The folder does not exist.");
        case EISDIR:
            return QCoreApplication::translate("FileReplace", "A folder has that name.");
        case EINVAL:
            return QCoreApplication::translate("FileReplace", "That is not a file that can be written.");
        case ENAMETOOLONG:
            return QCoreApplication::translate("FileReplace", "The path is too long.");
        default:
            return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
    }
}
}  // namespace qKestrel
