#pragma once
// Split type numbers of the play areas: 1 to 17 the standard layouts, 201 to 205 the user's own,
// 300 to 303 and 400 further custom layouts. The predicates IsCustomSplitType and
// IsConfigurableCustomSplitType are the toolkit's (UiHelper.h).

namespace qKestrel {
struct struSplitTypeData
{
    enum SplitType : int
    {
        SPLIT_NONE = 0,
        SPLIT_1X1_1 = 1,
        SPLIT_2X2_4 = 2,
        SPLIT_3X3_6 = 3,
        SPLIT_3X3_9 = 4,
        SPLIT_4X4_8 = 5,
        SPLIT_4X4_10 = 6,
        SPLIT_4X4_13 = 7,
        SPLIT_4X4_16 = 8,
        SPLIT_5X5_10 = 9,
        SPLIT_5X5_13 = 10,
        SPLIT_5X5_14 = 11,
        SPLIT_5X5_17 = 12,
        SPLIT_5X5_19 = 13,
        SPLIT_5X5_22 = 14,
        SPLIT_5X5_25 = 15,
        SPLIT_7X7_32 = 16,
        SPLIT_8X8_64 = 17,
        SPLIT_CUSTOM_1 = 201,
        SPLIT_CUSTOM_2 = 202,
        SPLIT_CUSTOM_3 = 203,
        SPLIT_CUSTOM_4 = 204,
        SPLIT_CUSTOM_5 = 205,
        SPLIT_PRIMARY_LIVEVIEW = 300,
        SPLIT_SECOND_LIVEVIEW = 301,
        SPLIT_THIRD_LIVEVIEW = 302,
        SPLIT_FOURTH_LIVEVIEW = 303,
        SPLIT_VIEW = 400,
    };
};
}  // namespace qKestrel
