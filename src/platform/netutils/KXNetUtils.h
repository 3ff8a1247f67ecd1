#pragma once
// The network utility library: start and stop, its own log files, the last error, and an SMTP
// client (NET_SMTPCLIENT_...) built on the same start and error numbers.
//
// Conventions: calls give 1 (TRUE) on success and 0 (FALSE) on failure; NET_UTILS_GetLastError()
// on the same thread then tells why (kept per thread).
//
// Threads: NET_UTILS_Init and NET_UTILS_Fini run on the program's start-up and shut-down thread
// while no other call of the library runs; every other function may be called from any thread.

#include <cstddef>
#include <cstdint>

#define NET_UTILS_NOERROR 0
#define NET_UTILS_NOINIT 1            // NET_UTILS_Init not called
#define NET_UTILS_PARAMETER_ERROR 2   // bad argument
#define NET_UTILS_CREATEFILE_ERROR 3  // the log file could not be opened
#define NET_UTILS_INIT_ERROR 4        // the transfer library could not start
#define NET_UTILS_INVALID_HANDLE 5    // no SMTP client with this handle
#define NET_UTILS_FILE_ERROR 6        // an attachment is no readable file with an absolute path
#define NET_UTILS_INSECURE_LOGIN 7    // a user name with security mode 0: refused before connecting
#define NET_UTILS_CONNECT_ERROR 8     // the server could not be reached
#define NET_UTILS_TIMEOUT 9           // the connect or the total deadline ran out
#define NET_UTILS_TLS_ERROR 10        // no TLS, a failed handshake or an untrusted certificate
#define NET_UTILS_LOGIN_ERROR 11      // the server refused the user name or the password
#define NET_UTILS_SEND_ERROR 12       // the server refused the mail or the exchange broke off

// Starts the library (and the transfer library under it). Calls are counted: each needs its
// NET_UTILS_Fini.
int NET_UTILS_Init();
// Stops the library once the last NET_UTILS_Init has its NET_UTILS_Fini; closes the log file.
int NET_UTILS_Fini();
// Log files "KXNetUtils_<date>_<time>.log" in the folder (created with its parents): level 0 off,
// 1 errors, 2 also debug lines, 3 everything (with the SMTP exchange). autoDelete keeps the newest
// 10 files. The log never holds a password, the login exchange or a mail's content.
int NET_UTILS_SetLogToFile(int logLevel, const char* logDir, int autoDelete);
uint32_t NET_UTILS_GetLastError();
// What lies behind the last error of this thread where the error number groups several causes
// (0 when nothing more is known).
#define NET_UTILS_DETAIL_NONE 0
#define NET_UTILS_DETAIL_HOST_UNKNOWN 1        // the server's name does not resolve
#define NET_UTILS_DETAIL_CONNECTION_REFUSED 2  // nothing listens there, or the connection was refused
#define NET_UTILS_DETAIL_STARTTLS_MISSING 3    // STARTTLS was asked for and the server does not offer it
#define NET_UTILS_DETAIL_CERT_UNTRUSTED 4      // the server's certificate is not trusted or names another host
#define NET_UTILS_DETAIL_TLS_HANDSHAKE 5       // the secure connection could not be made
uint32_t NET_UTILS_GetLastErrorDetail();

// ---- SMTP client ----
// One client holds one mail: create it from the parameter record, add recipients, attachments
// and the body, send, destroy. Texts are UTF-8; the mail goes out as UTF-8 MIME, subject, names
// and attachment names encoded (RFC 2047, RFC 2231). Calls on one handle may come from any
// thread; a send works on a copy of the mail, so it holds no lock while it talks to the server.

#define NET_SMTP_SECURITY_NONE 0      // plain SMTP; refused when a user name is set
#define NET_SMTP_SECURITY_STARTTLS 1  // SMTP, then STARTTLS before anything else (required)
#define NET_SMTP_SECURITY_SSL 2       // TLS from the first byte (SMTPS)

// The client's parameters: 1428 bytes, zero-filled by the caller, integers little-endian. Each
// text field holds a zero-terminated text; a field without its zero is refused. Server
// certificates are verified against the system's trusted certificates (see
// NET_SMTPCLIENT_TRANSFER for another CA file).
struct NET_SMTPCLIENT_PARAM
{
    uint32_t dwSecurityMode;  // NET_SMTP_SECURITY_...
    uint32_t dwReserved1;     // the caller's fixed value; not used
    char szServerAddr[256];   // host name or IP address
    uint16_t wServerPort;     // 0: 25, or 465 for SSL
    char szSender[256];       // sender address (MAIL FROM and From:); no CR or LF
    char szSubject[256];      // cut by the caller on a character boundary
    char szUserName[256];     // empty: no login
    char szPassword[130];
    uint32_t dwReserved2;      // 0
    uint32_t dwReserved3;      // the caller's fixed value; not used
    char szReservedName[128];  // the caller's user name again; not used
    uint32_t dwReserved4[3];   // 0
    uint8_t byReserved5[116];  // zero
};
static_assert(offsetof(NET_SMTPCLIENT_PARAM, dwSecurityMode) == 0, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, dwReserved1) == 4, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szServerAddr) == 8, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, wServerPort) == 264, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szSender) == 266, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szSubject) == 522, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szUserName) == 778, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szPassword) == 1034, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, dwReserved2) == 1164, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, dwReserved3) == 1168, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, szReservedName) == 1172, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, dwReserved4) == 1300, "record layout");
static_assert(offsetof(NET_SMTPCLIENT_PARAM, byReserved5) == 1312, "record layout");
static_assert(sizeof(NET_SMTPCLIENT_PARAM) == 1428, "record size");

// The mail's text. The address is pointer-sized; the text is read up to dwLength - 1 bytes or its
// first zero byte, whichever comes first, and copied by NET_SMTPCLIENT_SetMailBody.
struct NET_SMTPCLIENT_BODY
{
    uint32_t dwReserved;   // 0
    const char* lpszText;  // may be null when dwLength is 0 or 1
    uint32_t dwLength;     // bytes of the text plus one (its terminating zero)
};

// Deadlines and trust of one client; without NET_SMTPCLIENT_SetTransfer the defaults hold.
struct NET_SMTPCLIENT_TRANSFER
{
    uint32_t dwConnectTimeoutMs;  // 0: 15 s; up to the server's greeting (and the TLS handshake)
    uint32_t dwTotalTimeoutMs;    // 0: 300 s; the whole send
    const char* lpszCAFile;       // null or empty: the system's trusted certificates; copied
};

// A client handle (1 and up), or -1: NET_UTILS_NOINIT, NET_UTILS_PARAMETER_ERROR (unknown mode, a
// text without its zero, CR or LF in the server or sender, an empty server or sender) or
// NET_UTILS_INSECURE_LOGIN (a user name with security mode 0).
int32_t NET_SMTPCLIENT_Create(const NET_SMTPCLIENT_PARAM* param);
// type 0 (To); address without CR or LF; name may be null or empty (the address alone).
int NET_SMTPCLIENT_AddRecipient(int32_t handle, int32_t type, const char* address, const char* name);
// type 0 (a file); the path is absolute and names a readable regular file; its last component
// is the attachment's name. reserved1 and reserved2 are 0.
int NET_SMTPCLIENT_AddAttachment(int32_t handle, int32_t type, const char* path, int32_t reserved1, int32_t reserved2);
// Replaces the body (empty until set).
int NET_SMTPCLIENT_SetMailBody(int32_t handle, const NET_SMTPCLIENT_BODY* body);
int NET_SMTPCLIENT_SetTransfer(int32_t handle, const NET_SMTPCLIENT_TRANSFER* transfer);
// Sends the mail and returns when the exchange with the server has ended: 1 when the server took
// it. Needs at least one recipient. reserved1 and reserved2 are 0. Never changes the working
// directory.
int NET_SMTPCLIENT_SendMail(int32_t handle, int32_t reserved1, int32_t reserved2);
// Releases the client; a send running on another thread finishes first with its own copy.
int NET_SMTPCLIENT_Destroy(int32_t handle);
