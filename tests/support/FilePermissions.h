#pragma once
// A test's hold on file permissions when it runs as root.
//
// Threads: made and destroyed on one thread; it binds that thread and the threads it starts while
// it lives.

namespace KestrelTest {
// While it lives, the calling thread (and the threads it starts) is held by file permissions even
// when it runs as root: the effective rights to override them are dropped, and given back at the
// end. Binds() says whether permissions hold now (always for another user; for root, when the
// rights could be dropped): a test that needs them skips otherwise.
class CFilePermissionsBind
{
public:
    CFilePermissionsBind();
    ~CFilePermissionsBind();
    CFilePermissionsBind(const CFilePermissionsBind&) = delete;
    CFilePermissionsBind& operator=(const CFilePermissionsBind&) = delete;

    bool Binds() const { return m_binds; }

private:
    unsigned m_saved[6]{};  // the thread's rights as they were (two sets of three words)
    bool m_dropped = false;
    bool m_binds = false;
};
}  // namespace KestrelTest
