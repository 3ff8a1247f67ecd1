// The small players' titles: the player's word, then the camera and the file's name as known.
#include <gtest/gtest.h>

#include "SmallPlayerTitle.h"

namespace {
using KestrelPlay::SmallPlayerTitle;

// Known parts are joined with " - " in the order player, camera, file. Of the file only what
// follows the last slash or backslash is kept, so "/folder/" leaves nothing. A camera of blanks
// counts as unknown, and a part left out takes its separator with it: both together give plain
// "Player".
TEST(SmallPlayerTitleTest, NamesWhatIsKnownInOrder)
{
    struct Row
    {
        const char* name;
        QString camera;
        QString file;
        QString title;
    };
    const Row rows[] = {
        {"nothing_known", QString(), QString(), QStringLiteral("Player")},
        {"local_file_with_folder", QString(), QStringLiteral("/home/u/Video/127.0.0.1_Camera01_20261230.mp4"),
         QStringLiteral("Player - 127.0.0.1_Camera01_20261230.mp4")},
        {"backslash_folder", QString(), QStringLiteral("C:\\rec\\clip.mp4"), QStringLiteral("Player - clip.mp4")},
        {"camera_and_record_file", QStringLiteral("NVR-Main IP Channel 33"), QStringLiteral("ch0033_00000001"),
         QStringLiteral("Player - NVR-Main IP Channel 33 - ch0033_00000001")},
        {"camera_only", QStringLiteral("NVR-Main IP Channel 33"), QString(),
         QStringLiteral("Player - NVR-Main IP Channel 33")},
        {"blank_parts_left_out", QStringLiteral("  "), QStringLiteral("/folder/"), QStringLiteral("Player")},
    };
    for (const Row& r : rows)
    {
        // The row's name goes into the failure message, since several rows share the title
        // "Player".
        EXPECT_EQ(SmallPlayerTitle(QStringLiteral("Player"), r.camera, r.file), r.title) << r.name;
    }
}
}  // namespace
