/*
 * Checks that NarrowToOwner takes away what group and others can reach and leaves alone what
 * already belongs to the owner only. Each row creates a file or folder, sets its mode, makes the
 * call and compares the reported result, the mode found before and the mode on disk afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "OwnerOnly.h"
#include "TestSupport.h"

namespace {
// Keeps the permission bits and drops the file type. The failure value 0xFFFF lies above the
// largest masked mode, 07777, so a failed stat cannot match an expected mode.
unsigned ModeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}
}  // namespace

TEST(OwnerOnly, NarrowsWhatGroupOrOthersCanReachAndKeepsTheRest)
{
    using Kestrel::OwnerOnlyState;
    struct Row
    {
        const char* name;
        bool folder;
        unsigned before;
        OwnerOnlyState state;
        unsigned after;
    };
    // A narrowed entry gets a fixed mode instead of just losing bits: 0701 becomes 0600, so the
    // owner's execute bit goes too. A kept entry is not touched, and 0400 does not gain write
    // permission.
    const Row rows[] = {
        {"file_readable_by_all", false, 0644, OwnerOnlyState::Narrowed, 0600},
        {"file_writable_by_the_group", false, 0620, OwnerOnlyState::Narrowed, 0600},
        {"file_runnable_by_others", false, 0701, OwnerOnlyState::Narrowed, 0600},
        {"file_of_the_owner", false, 0600, OwnerOnlyState::Kept, 0600},
        {"read_only_file_of_the_owner", false, 0400, OwnerOnlyState::Kept, 0400},
        {"folder_open_to_all", true, 0755, OwnerOnlyState::Narrowed, 0700},
        {"folder_of_the_owner", true, 0700, OwnerOnlyState::Kept, 0700},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string path = KestrelTest::ProgramDir() + "/" + row.name;
        if (row.folder)
        {
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        }
        else
        {
            KestrelTest::WriteFile(path, "secret");
        }
        // chmod sets the mode exactly, while the modes given at creation are filtered by the
        // umask.
        ASSERT_EQ(::chmod(path.c_str(), row.before), 0);
        unsigned found = 0;
        EXPECT_EQ(Kestrel::NarrowToOwner(path, &found), row.state);
        EXPECT_EQ(found, row.before);
        EXPECT_EQ(ModeOf(path), row.after);
    }
    EXPECT_EQ(Kestrel::NarrowToOwner(KestrelTest::ProgramDir() + "/missing"), OwnerOnlyState::Missing);
}
