#pragma once
// The SDK's own log files ("KXNetSDK_<date>_<time>.log" in the folder given to NET_KX_SetLogToFile).
// Lines name logins, addresses, commands and error numbers; never a password, nonce, proof, activation
// block or key record. Any thread may write; one mutex guards the file.

namespace kxsdk {
// Level 1 errors, 2 debug, 3 information; a line is written when its level is at most the set one.
void SdkLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool SetSdkLog(int level, const char* folder, bool autoDelete);
}  // namespace kxsdk
