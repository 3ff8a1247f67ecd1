#pragma once
// Key derivation for the device SDK's link encryption.
//
// Threads: any thread.

// Fills the 128-byte key record from a key text of textLength bytes (its terminating zero
// included when the caller counts it). A null text uses EncpyLoader's default key text with its
// terminating zero. 0 on success; -1 for a text length from 1 to 20 or below 0, a null record or
// a record size other than 128 (the record is then untouched).
int ENCRYPT_GetKey(const char* text, int textLength, unsigned char* record, int recordSize);
