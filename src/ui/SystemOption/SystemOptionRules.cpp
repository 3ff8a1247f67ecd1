/*
 * Holds the decisions behind the system options as plain functions that keep no state: turning
 * shown values into stored ones, telling whether the two differ, checking the e-mail input,
 * filling the test mail's parameters and wording the results. Shown texts are compared and
 * measured in their stored encoding, through StoredText. The e-mail functions follow each other:
 * CheckEmailInput gives an error for EmailInputErrorText, and a mail sent with what
 * MakeTestMailParam builds can end in a failure that EmailFailureReason words.
 */
#include "SystemOptionRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "InputCheck.h"
#include "TextConvert.h"

namespace KestrelSystemOption {
namespace {
QString Tr(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, which only mark a literal for
    // extraction; with another context the lookup finds nothing and the source text is shown.
    return QCoreApplication::translate("CSystemOptionWidget", text);
}

// A kept value: -1 stands for "the stored one".
template <typename T>
bool Differs(int shown, T stored)
{
    // Both sides are widened to long long, so a signed shown value meets an unsigned stored one
    // without wrapping. Shown 0 against stored 30 differs; shown -1 never does.
    return shown >= 0 && static_cast<long long>(shown) != static_cast<long long>(stored);
}

// Copies as much of a UTF-8 text as fits with a final zero, never ending inside a character. For a
// field of 8 and the bytes of abcdef plus a two-byte letter, length starts at 7; byte 7 is a
// continuation byte (10xxxxxx), so length drops to 6 and the letter is left out whole.
template <size_t N>
void PutText(char (&field)[N], const QByteArray& text)
{
    int length = std::min<int>(text.size(), static_cast<int>(N) - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        --length;
    }
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), static_cast<size_t>(length));
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Two bools match this overload better than the template, so the rule for negative values does not
// apply to them.
bool Differs(bool shown, bool stored)
{
    return shown != stored;
}
}  // namespace

unsigned RankOfPerformance(int stored)
{
    switch (stored)
    {
        case 0:
            return 3;
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

// The inverse of RankOfPerformance for ranks 1 to 3. Rank 0 gives -1, which Differs reads as no
// change: an unknown stored value such as 7 becomes rank 0, then -1, and is not reported as
// modified.
int PerformanceOfRank(unsigned rank)
{
    switch (rank)
    {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 0;
        default:
            return -1;
    }
}

// Takes the stored value, not the rank: 0, the highest rank, has the shortest time, 3 seconds. An
// unknown value gives 0.
uint32_t ConnectTimeMs(int performance)
{
    switch (performance)
    {
        case 0:
            return 3000;
        case 1:
            return 15000;
        case 2:
            return 30000;
        default:
            return 0;
    }
}

std::string StoredText(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

QString ShownText(const char* field, size_t fieldSize)
{
    return qKestrel::ConvertToUnicode(field, fieldSize, false);
}

bool SameText(const QString& shown, const char* field, size_t fieldSize)
{
    // The last byte is kept for the final zero, so fieldSize must be at least 1 or the subtraction
    // wraps. strnlen stops at the limit, so a field without a final zero is not read past its end;
    // a shown text over the limit counts as different.
    const size_t limit = fieldSize - 1;
    const std::string text = StoredText(shown);
    return text.size() <= limit && text == std::string(field, strnlen(field, limit));
}

bool FitsField(const QString& shown, size_t fieldSize)
{
    // Counts stored bytes, not characters: a field of 8 takes 7 bytes, the number TooLongText
    // names.
    return StoredText(shown).size() < fieldSize;
}

QString TooLongText(size_t fieldSize)
{
    return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "longer than %1 bytes")).arg(fieldSize - 1);
}

QString MediaFolderRefusal(const QString& shown, Kestrel::MediaFolderUse use)
{
    const std::string folder = StoredText(shown);
    const size_t longest = Kestrel::LongestMediaPath(folder, use);
    if (longest <= Kestrel::kMaxMediaPathLength)
    {
        return QString();
    }
    // What the files' names add to the folder's length. With a limit of 120 bytes, taken as an
    // example, a folder of 100 whose longest path is 140 leaves names at 40, and the text allows
    // at most 80. If the names alone reach the limit, 0 is shown instead of an unsigned wrap.
    const size_t names = longest - folder.size();
    return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "too long for the paths of its files, at most %1 bytes"))
        .arg(Kestrel::kMaxMediaPathLength > names ? Kestrel::kMaxMediaPathLength - names : 0);
}

bool IsSystemChanged(const tagShownOptions& shown, const Kestrel::tagSystemParamData& stored)
{
    const bool changed =
        Differs(shown.tvWallTime, stored.TVWallCycleTime) || Differs(shown.logDays, stored.LogRetentionTime) ||
        Differs(shown.displayScale, stored.DisplayScale) ||
        Differs(shown.instantPlayback, stored.InstantPlaybackTime) ||
        Differs(shown.networkPerformance, stored.NetworkPerformance) ||
        Differs(shown.playPerformance, stored.PlayPerformance) || Differs(shown.toolbar, stored.IsEnableToolBar) ||
        Differs(shown.autoStart, stored.IsAutoStart) || Differs(shown.autoLogin, stored.IsAutoLogin) ||
        Differs(shown.playbackPriority, stored.PlaybackPriority == 1) ||
        Differs(shown.resumePreview, stored.IsResumePreview) || Differs(shown.autoSyncTime, stored.IsAutoSyncTime);
    if (changed)
    {
        return true;
    }
    // Past the return above, the shown and the stored switch agree, so testing the stored one is
    // enough. While it is off, an edited sync time alone is no change.
    if (stored.IsAutoSyncTime && !SameText(shown.syncTime, stored.SyncTime))
    {
        return true;
    }
    return Differs(shown.highlight, stored.EnableHighlight) || Differs(shown.vcaRule, stored.EnableRuleShow) ||
           Differs(shown.autoStream, stored.EnableAutoChangeStreamType) ||
           !SameText(shown.videoFile, stored.VideoFile) || !SameText(shown.captureFile, stored.CaptureFile) ||
           !SameText(shown.configFile, stored.DeviceConfigFile) ||
           !SameText(shown.motionSound, stored.MotionSoundFile) ||
           !SameText(shown.videoSound, stored.VideoAbnormalSoundFile) ||
           !SameText(shown.alarmSound, stored.AlarmInputSoundFile) ||
           !SameText(shown.deviceSound, stored.DeviceAbnormalSoundFile);
}

bool IsEmailChanged(const tagShownEmail& shown, const Kestrel::tagEmailData& stored)
{
    // The port is compared in its stored 16-bit form, so an empty text, which converts to 0,
    // equals a stored 0.
    return !SameText(shown.server, stored.SMTPAddr) || StoredPort(shown.port) != stored.SMTPPort ||
           !SameText(shown.user, stored.SMTPUserName) || !SameText(shown.password, stored.SMTPPwd) ||
           !SameText(shown.from, stored.EmailFrom) || !SameText(shown.to, stored.EmailTo) ||
           shown.ssl != stored.IsSSL || shown.starttls != stored.IsSTARTTLS;
}

int PortOf(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    // 0 stands for text that is no decimal number, and CheckEmailInput refuses it.
    return ok ? port : 0;
}

uint16_t StoredPort(const QString& text)
{
    return static_cast<uint16_t>(text.toUInt(nullptr, 10) & 0xFFFFu);
}

// Stops at the first field that fails, so the caller gets one error at a time: a refused port
// hides a refused address until it is corrected.
EmailInputError CheckEmailInput(const tagShownEmail& shown)
{
    if (PortOf(shown.port) == 0)
    {
        return EmailInputError::Port;
    }
    if (!qKestrel::IsInputValid(shown.server))
    {
        return EmailInputError::Server;
    }
    if (!qKestrel::IsInputValid(shown.user))
    {
        return EmailInputError::UserName;
    }
    if (shown.password.contains(QLatin1Char('\'')))
    {
        return EmailInputError::Password;
    }
    // A line break ends a header line in a mail, so an address must not hold one; the same goes
    // for the receiver.
    if (!qKestrel::IsInputValid(shown.from) || HasLineBreak(shown.from))
    {
        return EmailInputError::Sender;
    }
    if (!qKestrel::IsInputValid(shown.to) || HasLineBreak(shown.to))
    {
        return EmailInputError::Receiver;
    }
    return EmailInputError::None;
}

QString EmailInputErrorText(EmailInputError error)
{
    switch (error)
    {
        case EmailInputError::Port:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "SMTP port No. ranges from 1 to 65535."));
        case EmailInputError::Server:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "SMTP cannot contain the following symbol (')."));
        case EmailInputError::UserName:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "Name cannot contain the following symbol (')."));
        case EmailInputError::Password:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "Password contain the following symbol (')."));
        case EmailInputError::Sender:
        case EmailInputError::Receiver:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "Address cannot contain the following symbol (')."));
        case EmailInputError::None:
            break;
    }
    return QString();
}

QString EmailFailureReason(uint32_t error, uint32_t detail)
{
    // The detail is asked first because it is the more exact: a connect error with an unknown host
    // gives the text about the name, not the general one. An unlisted detail leads on to the error
    // code, whose default makes sure that some text comes back.
    switch (detail)
    {
        case NET_UTILS_DETAIL_HOST_UNKNOWN:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server's name is not known."));
        case NET_UTILS_DETAIL_CONNECTION_REFUSED:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server refused the connection."));
        case NET_UTILS_DETAIL_STARTTLS_MISSING:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server does not offer STARTTLS."));
        case NET_UTILS_DETAIL_CERT_UNTRUSTED:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server's certificate is not trusted."));
        case NET_UTILS_DETAIL_TLS_HANDSHAKE:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The secure connection to the mail server failed."));
        default:
            break;
    }
    switch (error)
    {
        case NET_UTILS_CONNECT_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server cannot be reached."));
        case NET_UTILS_TIMEOUT:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server did not answer in time."));
        case NET_UTILS_TLS_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The secure connection to the mail server failed."));
        case NET_UTILS_LOGIN_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server refused the login."));
        case NET_UTILS_INSECURE_LOGIN:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget",
                                        "A login is never sent without encryption: choose SSL or STARTTLS."));
        case NET_UTILS_SEND_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail server refused the mail."));
        case NET_UTILS_FILE_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The attachment could not be written."));
        case NET_UTILS_PARAMETER_ERROR:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "A field of the mail settings is not valid."));
        default:
            return Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The mail library could not send it."));
    }
}

uint32_t SecurityMode(const tagShownEmail& shown)
{
    // plain wins over ssl. With neither set the result is STARTTLS, whatever shown.starttls says,
    // so an unencrypted mail needs an explicit choice.
    if (shown.plain)
    {
        return NET_SMTP_SECURITY_NONE;
    }
    return shown.ssl ? NET_SMTP_SECURITY_SSL : NET_SMTP_SECURITY_STARTTLS;
}

NET_SMTPCLIENT_PARAM MakeTestMailParam(const tagShownEmail& shown, const QString& subject)
{
    NET_SMTPCLIENT_PARAM param;
    // Zeroed first, so a field not set below goes out as 0 or an empty text. Texts are put in as
    // UTF-8 here, not through StoredText, and PutText cuts one that is too long without a report.
    std::memset(&param, 0, sizeof(param));
    param.dwSecurityMode = SecurityMode(shown);
    param.dwReserved1 = 2;
    PutText(param.szServerAddr, shown.server.toUtf8());
    param.wServerPort = static_cast<uint16_t>(PortOf(shown.port));
    PutText(param.szSender, shown.from.toUtf8());
    PutText(param.szSubject, subject.toUtf8());
    PutText(param.szUserName, shown.user.toUtf8());
    PutText(param.szPassword, shown.password.toUtf8());
    param.dwReserved3 = 1;
    PutText(param.szReservedName, shown.user.toUtf8());
    return param;
}

QString SaveResultText(const tagChangeMarks& marks, const QStringList& refused)
{
    // Refused names A and B give "These settings were not saved: A, B." The hints below depend on
    // the marks alone and are added in both cases.
    QString text = refused.isEmpty()
                       ? Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "Save successful."))
                       : Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "These settings were not saved: %1."))
                             .arg(refused.join(QStringLiteral(", ")));
    if (marks.videoFile)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The video file path modified, please reboot the client."));
    }
    if (marks.playPerformance)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The CPU performance modified, please replay the videos."));
    }
    if (marks.networkPerformance)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The network performance modified, please re-preview."));
    }
    if (marks.highlight)
    {
        text += Tr(QT_TRANSLATE_NOOP(
            "CSystemOptionWidget",
            "Disconnect Background Videos in Single Live View has been changed, The new settings take effect "
            "after reconnection."));
    }
    if (marks.autoStream)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The new settings take effect after reconnection."));
    }
    return text;
}

// Unlike SaveResultText this takes no list of refused settings, and the highlight and autoStream
// marks add no hint.
QString DefaultResultText(const tagChangeMarks& marks)
{
    QString text =
        Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "System configuration restore the default configuration."));
    if (marks.videoFile)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The video file path modified, please reboot the client."));
    }
    if (marks.playPerformance)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The CPU performance modified, please replay the videos."));
    }
    if (marks.networkPerformance)
    {
        text += Tr(QT_TRANSLATE_NOOP("CSystemOptionWidget", "The network performance modified, please re-preview."));
    }
    return text;
}
}  // namespace KestrelSystemOption
