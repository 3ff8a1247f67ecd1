#pragma once
// The start-up login and what the application does about logins at exit.
//
// Automatic login logs in only the user who switched it on, whom the stored flag's record names
// (AutoLoginStore.h). Without that user (none recorded, removed or renamed) the dialog shows.
//
// Threads: GUI thread only.

#include "AutoLoginStore.h"

namespace qKestrel {
// Automatic login, else the login dialog of type 0 without a parent; true when a user is logged in.
// Writes "User Login" for an automatic login (the dialog writes its own rows).
bool ShowLogin();

// At exit, while the application object exists: empties the temporary credential store.
void ClearLoginStoresAtExit();
}  // namespace qKestrel
