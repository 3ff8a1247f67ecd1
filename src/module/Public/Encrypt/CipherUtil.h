#pragma once
// Base64 of the TSpecial1 columns: a CR LF pair after every 80 output characters.
// Threads: any; no state.

#include <string>

// Writes the Base64 text of data with "=" completing the last group: the number of characters
// written, or -1 when data is null or length is not above 0.
int Encrypt_Base64(const unsigned char* data, int length, std::string& out);
// Decodes the first count characters of text (a CR or LF is skipped and counted) into out:
// the number of bytes, or -1 when text is null, count is not above 0 or a character is no
// Base64.
int Decrypt_Base64(const char* text, std::string& out, int count);
