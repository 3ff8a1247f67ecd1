#pragma once
// The client's current user as the walks check it.

#include <QString>

namespace KestrelE2E {
// The logged-in user's name; empty when none is logged in.
QString CurrentUserName();
}  // namespace KestrelE2E
