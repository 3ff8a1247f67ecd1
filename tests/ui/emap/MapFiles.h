#pragma once
// Small map picture files made by the tests, in the test's own program folder.

#include <QString>

namespace EmapTestFiles {
// A folder of the test process's program folder, made anew.
QString Folder(const QString& name);
// A decodable picture of that size in that format ("PNG", "JPG", "BMP").
QString WritePicture(const QString& folder, const QString& name, int width, int height, const char* format = "PNG");
// A file of these bytes.
QString WriteBytes(const QString& folder, const QString& name, const QByteArray& bytes);
// A PNG whose header claims the size; the picture data is a few bytes.
QByteArray PngHeader(quint32 width, quint32 height);
}  // namespace EmapTestFiles
