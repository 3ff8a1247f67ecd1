#pragma once
// The mail as it goes to the server: UTF-8 MIME whose parts are base64, read piece by piece so
// that attachments are read from their files while the mail is sent.
//
// Threads: a CMailSource serves one send on the thread of that send.

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kxutils {
struct tagMailRecipient
{
    std::string address;
    std::string name;  // empty: the address alone
};

struct tagMail
{
    std::string sender;
    std::vector<tagMailRecipient> recipients;
    std::string subject;
    std::string body;
    std::vector<std::string> attachments;  // absolute paths
};

// Length of the longest prefix of at most limit bytes that ends on a UTF-8 character boundary.
size_t Utf8PrefixLength(const char* text, size_t size, size_t limit);
// RFC 2047 "B" encoded-words, each of whole UTF-8 characters, folded onto lines of their own.
std::string EncodeWords(const std::string& text);
// Base64 in lines of 76 characters, each line ended by CR LF.
std::string EncodeBase64Lines(const unsigned char* data, size_t size);
// The header and part lines of the mail, up to (not including) the attachments' contents.
std::string MailHeader(const tagMail& mail, time_t date, const std::string& boundary);

class CMailSource
{
public:
    CMailSource(const tagMail& mail, time_t date, const std::string& boundary);
    ~CMailSource();
    CMailSource(const CMailSource&) = delete;
    CMailSource& operator=(const CMailSource&) = delete;

    // Up to size bytes of the mail, 0 at its end or when an attachment cannot be read (Failed()).
    size_t Read(char* buffer, size_t size);
    bool Failed() const { return !m_strFailedFile.empty(); }
    const std::string& FailedFile() const { return m_strFailedFile; }

private:
    struct tagSegment
    {
        std::string text;  // sent as it stands, or
        std::string file;  // sent as base64 when not empty
    };
    // Fills m_strPending from the next piece; false at the end or on a failure.
    bool Refill();

    std::vector<tagSegment> m_segments;
    size_t m_nextSegment = 0;
    FILE* m_pFile = nullptr;  // the attachment being read
    std::string m_strPending;
    size_t m_pendingOffset = 0;
    std::string m_strFailedFile;
};
}  // namespace kxutils
