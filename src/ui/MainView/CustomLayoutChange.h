#pragma once
// What the custom layout editor changed in the custom layout file; its class names this type as
// CCustomLayoutEdit::ConfigChangedType.

enum CustomLayoutChangeType : int
{
    CUSTOM_LAYOUT_ADDED = 0,
    CUSTOM_LAYOUT_MODIFIED = 1,
    CUSTOM_LAYOUT_DELETED = 2,
};
