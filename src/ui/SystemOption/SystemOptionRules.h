#pragma once
// The decisions of the system options dialog that need no widget: the value tables of its boxes,
// the performance levels, the change comparison of what the pages show against the stored
// settings, the folders whose files' paths would not fit, the entry checks of the e-mail page, the result texts of
// saving and of restoring the defaults, and the SMTP record of the test mail.
//
// Texts pass between widgets and storage through the client's code-page functions only, so what
// is stored reads back unchanged and compares equal.
//
// Threads: stateless and pure; any thread (the texts are translated in the dialog's context).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "KXNetUtils.h"
#include "MediaHelper.h"
#include "SystemParamDataProcess.h"

namespace KestrelSystemOption {
constexpr std::array<uint32_t, 8> kTVWallTimes{5, 10, 20, 30, 60, 120, 180, 300};
constexpr std::array<uint32_t, 3> kInstantPlaybackTimes{180, 300, 600};
constexpr std::array<uint32_t, 3> kLogRemainDays{7, 15, 30};
constexpr int kDisplayScaleCount = 3;
constexpr int kDefaultSmtpPort = 25;

// The position of the value in the table; -1 when none holds it.
template <size_t N>
int IndexOf(const std::array<uint32_t, N>& table, uint32_t value)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (table[i] == value)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Stored performance 0 shows level 3, 1 level 2, 2 level 1; other values 0 (leave the selector).
unsigned RankOfPerformance(int stored);
// Level 1 stores 2, 2 stores 1, 3 stores 0; -1 for another level (nothing is stored).
int PerformanceOfRank(unsigned rank);
// The device connect time-out of a stored performance: 3000, 15000 or 30000 ms; 0 for another value.
uint32_t ConnectTimeMs(int performance);

// What the General, Image, File and Alarm Sound pages show, as the values they would store.
// -1 in a number: the box shows none of its choices (or the level is outside 1 to 3), so the
// stored value is kept.
struct tagShownOptions
{
    int tvWallTime = -1;
    int logDays = -1;
    int displayScale = -1;
    int instantPlayback = -1;
    int networkPerformance = -1;
    int playPerformance = -1;
    bool toolbar = false;
    bool autoStart = false;
    bool autoLogin = false;
    bool playbackPriority = false;
    bool resumePreview = false;
    bool autoSyncTime = false;
    QString syncTime;  // "HH:mm:ss"
    bool highlight = false;
    bool vcaRule = false;
    bool autoStream = false;
    QString videoFile;
    QString captureFile;
    QString configFile;
    QString motionSound;
    QString videoSound;
    QString alarmSound;
    QString deviceSound;
};

// What the Email page shows.
struct tagShownEmail
{
    QString server;
    QString port;
    QString user;
    QString password;
    QString from;
    QString to;
    bool plain = true;  // "Not-Encrypted"
    bool ssl = false;
    bool starttls = false;
};

// A widget text as stored text and back (the client's code page).
std::string StoredText(const QString& text);
QString ShownText(const char* field, size_t fieldSize);
// True when the shown text, stored, equals the field (a text longer than the field never does).
bool SameText(const QString& shown, const char* field, size_t fieldSize);
// Whether the shown text, stored, fits a field of that size with its terminator; the refusal's
// reason when it does not.
bool FitsField(const QString& shown, size_t fieldSize);
QString TooLongText(size_t fieldSize);
// The reason a video or picture folder is refused because the paths of the files the client makes
// in it (Kestrel::LongestMediaPath) would pass the 256 bytes of a file record; empty when they fit.
QString MediaFolderRefusal(const QString& shown, Kestrel::MediaFolderUse use);
template <size_t N>
bool SameText(const QString& shown, const char (&field)[N])
{
    return SameText(shown, field, N);
}

bool IsSystemChanged(const tagShownOptions& shown, const Kestrel::tagSystemParamData& stored);
bool IsEmailChanged(const tagShownEmail& shown, const Kestrel::tagEmailData& stored);

// Why a mail did not go, for the user, from the mail library's error number and its detail
// (NET_UTILS_DETAIL_...): a refused connection, an untrusted certificate, no STARTTLS, a refused
// login...
QString EmailFailureReason(uint32_t error, uint32_t detail);

// The port text as a decimal number; 0 for an empty or non-numeric text.
int PortOf(const QString& text);
// The port as stored: the unsigned number kept to 16 bits.
uint16_t StoredPort(const QString& text);

// The first failing entry check of saving, in check order.
enum class EmailInputError
{
    None,
    Port,      // 0 or empty
    Server,    // a character qKestrel::IsInputValid refuses
    UserName,  // likewise
    Password,  // an apostrophe
    Sender,    // a refused character, or a line break
    Receiver,  // likewise
};
EmailInputError CheckEmailInput(const tagShownEmail& shown);
// The tooltip of a failed check; empty for None.
QString EmailInputErrorText(EmailInputError error);

// The encryption the radio buttons pick: "Not-Encrypted" none, else SSL, else STARTTLS.
uint32_t SecurityMode(const tagShownEmail& shown);
// The parameter record of the test mail: every text in UTF-8, cut on a character boundary.
NET_SMTPCLIENT_PARAM MakeTestMailParam(const tagShownEmail& shown, const QString& subject);

// The change marks of saving and restoring that the result text names.
struct tagChangeMarks
{
    bool videoFile = false;
    bool playPerformance = false;
    bool networkPerformance = false;
    bool highlight = false;
    bool autoStream = false;
};
// "Save successful." with the notes of the marks; when a setter refused a value, the refused
// settings are named first instead of the bare success.
QString SaveResultText(const tagChangeMarks& marks, const QStringList& refused);
// "System configuration restore the default configuration." with the notes of the first three marks.
QString DefaultResultText(const tagChangeMarks& marks);
}  // namespace KestrelSystemOption
