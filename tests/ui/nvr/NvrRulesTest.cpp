// The NVR page's button rules, the row after removals and the status page's device type.
#include <gtest/gtest.h>

#include "NvrRules.h"

namespace NvrTest {
namespace {

TEST(NvrRulesTest, PageButtonsFollowTheRightAndTheSelection)
{
    struct Row
    {
        bool right;
        int selected;
        bool add, modify, remove, config, online;
    };
    const Row rows[] = {
        {true, 0, true, false, false, false, true},    {true, 1, true, true, true, true, true},
        {true, 2, true, false, true, false, true},     {false, 0, false, false, false, false, false},
        {false, 1, false, false, false, false, false}, {false, 2, false, false, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "right " << row.right << ", selected " << row.selected);
        const KestrelNvr::tagNvrPageButtons buttons = KestrelNvr::NvrPageButtons(row.right, row.selected);
        EXPECT_EQ(buttons.add, row.add);
        EXPECT_EQ(buttons.modify, row.modify);
        EXPECT_EQ(buttons.remove, row.remove);
        EXPECT_EQ(buttons.config, row.config);
        EXPECT_EQ(buttons.online, row.online);
    }
}

TEST(NvrRulesTest, RowAfterRemoval)
{
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(1, 3), 2);
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(1, 0), 0);
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(3, -1), 0);
}

}  // namespace
}  // namespace NvrTest

TEST(NvrRulesTest, DeviceTypeByName)
{
    const struct
    {
        unsigned type;
        const char* shown;
    } rows[] = {
        {202, "PCNVR Server"},  // the NVR server type every NVR of the page has
        {65000, "65000"},       // unknown to the table: the number
        {70000, "70000"},       // out of the type's range
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(KestrelNvr::DeviceTypeText(row.type), QString::fromLatin1(row.shown)) << row.type;
    }
}
