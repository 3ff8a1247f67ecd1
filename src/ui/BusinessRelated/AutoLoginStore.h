#pragma once
// Whom automatic login is for: the key and name of the user who switched it on, kept in
// "AutoLogin.ini" of the program folder (owner-only), which outlives the run. The login dialog, the
// start-up login and the system options read and write it.
//
// Threads: GUI thread only.

#include "User.h"

namespace qKestrel {
// The user automatic login is for; null when none is recorded or that user no longer exists
// under the recorded name.
Kestrel::CUser* FindAutoLoginUser();
// Records the user who switched automatic login on; null forgets the record.
void SetAutoLoginUser(const Kestrel::CUser* user);
}  // namespace qKestrel
