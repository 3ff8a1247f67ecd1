#pragma once
// A layout file that refuses writes for the lifetime of the object: read-only, and immutable as
// well when the test runs as root (who may write any read-only file). Skips the test when the
// file system cannot make it so.

#include <QString>

namespace MainViewTest {
class CReadOnlyFile
{
public:
    explicit CReadOnlyFile(const QString& path);
    ~CReadOnlyFile();
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    // False when writes could not be refused; the test should skip.
    bool Refuses() const { return m_bRefuses; }

private:
    bool SetImmutable(bool on) const;

    QString m_strPath;
    bool m_bImmutable = false;
    bool m_bRefuses = false;
};
}  // namespace MainViewTest
