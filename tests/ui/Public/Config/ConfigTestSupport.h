#pragma once
// Shared helpers of the configuration-file tests.

#include <QByteArray>
#include <QString>

#include <string>

namespace ConfigTest {
// A path below this test's program folder.
QString TestPath(const std::string& name);
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// Points the program folder at <ProgramDir>/bin while alive, so that the resource folder
// (<ProgramDir>/bin/../Resources) belongs to this test alone.
class ScopedProgramDir
{
public:
    explicit ScopedProgramDir(const std::string& dir);
    ~ScopedProgramDir();
    ScopedProgramDir(const ScopedProgramDir&) = delete;
    ScopedProgramDir& operator=(const ScopedProgramDir&) = delete;

private:
    std::string m_previous;
};

// Replaces the loaded "Setup.xml" settings by a file with these root children.
void LoadSetup(const QString& children);
}  // namespace ConfigTest
