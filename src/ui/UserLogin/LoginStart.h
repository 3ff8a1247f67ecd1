#pragma once
// The start-up login and what the application does about logins at exit.
//
// Automatic login logs in only the user who switched it on: with the stored flag on, the key and
// name of that user are kept beside it in "AutoLogin.ini" of the program folder (owner-only), which
// outlives the run. Without that user (none recorded, removed or renamed) the dialog shows.
//
// Threads: GUI thread only.

#include "User.h"

namespace qKestrel {
// Automatic login, else the login dialog of type 0 without a parent; true when a user is logged in.
// Writes "User Login" for an automatic login (the dialog writes its own rows).
bool ShowLogin();

// At exit, while the application object exists: empties the temporary credential store.
void ClearLoginStoresAtExit();

// The user automatic login is for; null when none is recorded or that user no longer exists
// under the recorded name.
Kestrel::CUser* FindAutoLoginUser();
// Records the user who switched automatic login on; null forgets the record.
void SetAutoLoginUser(const Kestrel::CUser* user);
}  // namespace qKestrel
