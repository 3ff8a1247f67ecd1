/*
 * Turns an error kind and code into a sentence for the user. GetErrorInfo splits the kind into two
 * halves, picks one lookup by them, and appends its text to a general sentence that carries the
 * code; GetLoginErrorInfo handles one login case first and otherwise hands over to it. The lookups
 * defined here each search one constant table. Codes are unique only within a table, so a code
 * means nothing without its kind. The tables hold source texts that QT_TRANSLATE_NOOP merely marks
 * for translation in the "QObject" context; marking does not translate them.
 */
#include "ErrorInfoMgr.h"

#include <QCoreApplication>

#include "Error.h"
#include "ErrorTable.h"
#include "KXNetSDK.h"

using ShellServices::ErrorText;
using ShellServices::LookUpErrorText;

namespace {
// Database: main module 1 with library 0, or library 4.
const ErrorText kDatabase[] = {
    {0x10001, QT_TRANSLATE_NOOP("QObject", "Database logic exceptions!")},
    {0x10002, QT_TRANSLATE_NOOP("QObject", "Import the databse field!")},
    {0x10003, QT_TRANSLATE_NOOP("QObject", "Compare databses field!")},
    {0x10004, QT_TRANSLATE_NOOP("QObject", "Query the database field!")},
};

// Information manager: object kind << 16 | group << 8 | number.
const ErrorText kInfoMgr[] = {
    {0x10101, QT_TRANSLATE_NOOP("QObject", "Device not logged in.")},
    {0x10102, QT_TRANSLATE_NOOP("QObject", "DNS of Device failure.")},
    {0x10103, QT_TRANSLATE_NOOP("QObject", "Login the Device failed.")},
    {0x10104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Device.")},
    {0x10105,
     QT_TRANSLATE_NOOP("QObject",
                       "Device name can not be repeated, or Device address and port number can not be repeated.")},
    {0x10106,
     QT_TRANSLATE_NOOP("QObject", "Device name can not be repeated, or Device identifier can not be repeated.")},
    {0x10107, QT_TRANSLATE_NOOP("QObject", "Channel index out of range.")},
    {0x10108, QT_TRANSLATE_NOOP("QObject", "Device index out of range.")},
    {0x1010A, QT_TRANSLATE_NOOP("QObject", "The device is not encoding equipment.")},
    {0x1010B, QT_TRANSLATE_NOOP("QObject", "The device already exists.")},
    {0x1010C, QT_TRANSLATE_NOOP("QObject", "A device at this address is still being removed. Try again in a moment.")},
    {0x10201, QT_TRANSLATE_NOOP("QObject", "Invalid input name of Channel.")},
    {0x10202, QT_TRANSLATE_NOOP("QObject", "Invalid PTZ Speed.")},
    {0x10203, QT_TRANSLATE_NOOP("QObject", "Preset index out of range.")},
    {0x10301, QT_TRANSLATE_NOOP("QObject", "Channel is empty.")},
    {0x10302, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {0x20101, QT_TRANSLATE_NOOP("QObject", "Channel does not exist.")},
    {0x20102, QT_TRANSLATE_NOOP("QObject", "Camera exist.")},
    {0x20103, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Group.")},
    {0x20104, QT_TRANSLATE_NOOP("QObject", "Group index can not same.")},
    {0x20105, QT_TRANSLATE_NOOP("QObject", "Camera index out of range.")},
    {0x20201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of camera.")},
    {0x30101, QT_TRANSLATE_NOOP("QObject", "Decoder not logged in.")},
    {0x30102, QT_TRANSLATE_NOOP("QObject", "DNS of Decoder failure.")},
    {0x30103, QT_TRANSLATE_NOOP("QObject", "Login the Decoder failed.")},
    {0x30104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Decoder.")},
    {0x30105,
     QT_TRANSLATE_NOOP("QObject",
                       "Decoder name can not be repeated, or Decoder address and port number can not be repeated.")},
    {0x30106,
     QT_TRANSLATE_NOOP("QObject", "Decoder name can not be repeated, or Decoder identifier can not be repeated.")},
    {0x30107, QT_TRANSLATE_NOOP("QObject", "Decoder channel index out of range.")},
    {0x30108, QT_TRANSLATE_NOOP("QObject", "Decoder output index out of range.")},
    {0x30109, QT_TRANSLATE_NOOP("QObject", "Decoder index out of range.")},
    {0x3010B, QT_TRANSLATE_NOOP("QObject", "The device is not decoder.")},
    {0x3010C, QT_TRANSLATE_NOOP("QObject", "The decoder already exists.")},
    {0x30201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of decoder output.")},
    {0x30202, QT_TRANSLATE_NOOP("QObject", "Obtain resolution failure.")},
    {0x40101, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of emap.")},
    {0x40201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of hot spot.")},
    {0x50101, QT_TRANSLATE_NOOP("QObject", "NVR not logged in.")},
    {0x50102, QT_TRANSLATE_NOOP("QObject", "DNS of NVR failure.")},
    {0x50103, QT_TRANSLATE_NOOP("QObject", "Login the NVR failed.")},
    {0x50104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of NVR.")},
    {0x50105,
     QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR address and port number can not be repeated.")},
    {0x50106, QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR identifier can not be repeated.")},
    {0x50107, QT_TRANSLATE_NOOP("QObject", "NVR index out of range.")},
    {0x50109, QT_TRANSLATE_NOOP("QObject", "The device is not NVR.")},
    {0x5010A, QT_TRANSLATE_NOOP("QObject", "The NVR already exists.")},
    {0x60101, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of stream media server.")},
    {0x60102, QT_TRANSLATE_NOOP("QObject", "Stream media server address and port number can not be repeated.")},
    {0x70101, QT_TRANSLATE_NOOP("QObject", "Invalid setting in the SMTP server address.")},
    {0x70102, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server login user name.")},
    {0x70103, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server password.")},
    {0x70104, QT_TRANSLATE_NOOP("QObject", "Invalid email to address.")},
    {0x70105, QT_TRANSLATE_NOOP("QObject", "Invalid email from address.")},
    {0x70201, QT_TRANSLATE_NOOP("QObject", "Invalid video file path.")},
    {0x70202, QT_TRANSLATE_NOOP("QObject", "Invalid snapshot file path.")},
    {0x70203, QT_TRANSLATE_NOOP("QObject", "Invalid remote configuration file path.")},
    {0x70204, QT_TRANSLATE_NOOP("QObject", "Invalid motion detection sound file path.")},
    {0x70205, QT_TRANSLATE_NOOP("QObject", "Invalid video abnormal alarm sound file path.")},
    {0x70206, QT_TRANSLATE_NOOP("QObject", "Invalid alarm input alarm sound file path.")},
    {0x70207, QT_TRANSLATE_NOOP("QObject", "Invalid device abnormal alarm sound file path.")},
    {0x80101, QT_TRANSLATE_NOOP("QObject", "Invalid user name.")},
    {0x80102, QT_TRANSLATE_NOOP("QObject", "Invalid password.")},
    {0x80103, QT_TRANSLATE_NOOP("QObject", "Invalid input user permission.")},
    {0x80104, QT_TRANSLATE_NOOP("QObject", "Input user-level error.")},
    {0x80105, QT_TRANSLATE_NOOP("QObject", "Without the permission of the user-level.")},
    {0x80106, QT_TRANSLATE_NOOP("QObject", "The camera does not exist.")},
    {0x80107, QT_TRANSLATE_NOOP("QObject", "The device does not exist.")},
    {0x80108, QT_TRANSLATE_NOOP("QObject", "Language mismatch between the device and client.")},
    {0x90101, QT_TRANSLATE_NOOP("QObject", "Delete the snapshot file failed!")},
    {0x90102, QT_TRANSLATE_NOOP("QObject", "Delete the download/clip file failed!")},
};

// Playback.
const ErrorText kPlayback[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Need to stop playing.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Camera not available.")},
    {3, QT_TRANSLATE_NOOP("QObject", "DVR files lookup failure.")},
    {4, QT_TRANSLATE_NOOP("QObject", "NVR files lookup failure.")},
    {5, QT_TRANSLATE_NOOP("QObject", "NAS files lookup failure.")},
    {6, QT_TRANSLATE_NOOP("QObject", "No play files.")},
    {7, QT_TRANSLATE_NOOP("QObject", "The player is not initialized.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of play.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Did not start playing.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Clip failure.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Get stream failure.")},
    {15, QT_TRANSLATE_NOOP("QObject", "Download failure.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Cannot find the file at this time.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Open file failed.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Init player failure.")},
    {19, QT_TRANSLATE_NOOP("QObject", "Camera disable or not exists.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Analyze data no resource.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Alarm Input dose not existed.")},
    {22, QT_TRANSLATE_NOOP("QObject", "The user to cancel the operation.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Do not find the record label.")},
    {24, QT_TRANSLATE_NOOP("QObject", "Insert the record label failed.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Get play ctrl resource failed.")},
    {26, QT_TRANSLATE_NOOP("QObject", "Smart files lookup failed.")},
    {48, QT_TRANSLATE_NOOP("QObject", "DVR device is offline.")},
    {49, QT_TRANSLATE_NOOP("QObject", "NVR device is offline.")},
};

// Preview.
const ErrorText kPreview[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Unknown error.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Preview module is not inited.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Stream has not been setted to preview module.")},
    {4, QT_TRANSLATE_NOOP("QObject", "The handle of the window is null.")},
    {5, QT_TRANSLATE_NOOP("QObject", "This window has been previewing.")},
    {6, QT_TRANSLATE_NOOP("QObject", "Channel or device is not exist.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Device is not login or the logining operation is failed.")},
    {8, QT_TRANSLATE_NOOP("QObject", "The address of device is error.")},
    {9, QT_TRANSLATE_NOOP("QObject", "The head of stream data is error.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Finding the parameterof stream media is failed.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Preview is started by channel mode.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Preview is started by stream mode.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Getting data from media device is failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "The preview has not been started.")},
    {16, QT_TRANSLATE_NOOP("QObject", "The handle is error.")},
    {17, QT_TRANSLATE_NOOP("QObject", "The sound is playing.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Starting play sound is failed.")},
    {19, QT_TRANSLATE_NOOP("QObject", "This stream has not been playing sound.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Stopping playing sound failed.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Record has been started.")},
    {22, QT_TRANSLATE_NOOP("QObject", "Record has not been started.")},
    {23, QT_TRANSLATE_NOOP("QObject", "This operation is not supported by stream media.")},
    {24, QT_TRANSLATE_NOOP("QObject", "The channel is unavailable.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Do not get to the stream.")},
    {33, QT_TRANSLATE_NOOP("QObject", "Device does not have picture capability set.")},
};

// E-mail.
const ErrorText kEmail[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Construct mail failed.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Add accessories failed.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Send email failed.")},
};

// The user interface's own numbers.
const ErrorText kUi[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "This name already exist.")},
    {2, QT_TRANSLATE_NOOP("QObject", "The space of hard drive is not enough.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Get hard device information failed.")},
    {1001, QT_TRANSLATE_NOOP("QObject", "Can not get enable decode channel!")},
};
}  // namespace

// The low half of the kind (library) is decided first, and the high half (module) counts only when
// the library is 0. Traced from a 64-bit last error of 0x0003000000000006: the kind is 0x00030000
// and the code 6, so module 3 and library 0 lead to GetPlaybackErrorInfo(6), whose row is "No play
// files.". A kind without a branch is no failure: the detail stays empty and the user still gets
// the sentence with the code.
QString CErrorInfoMgr::GetErrorInfo(unsigned kind, unsigned code) const
{
    // The kind is unsigned, so the shift brings in zeros and both halves lie between 0 and 0xFFFF.
    const unsigned module = kind >> 16;
    const unsigned library = kind & 0xFFFFu;
    QString detail;
    switch (library)
    {
        // Library 0 means that the module itself names the source of the error. The same code
        // reads differently from here on: 1 is "Need to stop playing." for module 3, "Unknown
        // error." for module 4 and "Construct mail failed." for module 6.
        case 0:
            switch (module)
            {
                case 1:
                    detail = GetDatabaseErrorInfo(code);
                    break;
                case 2:
                    detail = GetInfoMgrErrorInfo(code);
                    break;
                case 3:
                    detail = GetPlaybackErrorInfo(code);
                    break;
                case 4:
                    detail = GetPreviewErrorInfo(code);
                    break;
                case 6:
                    detail = GetEmailErrorInfo(code);
                    break;
                // Modules without a case, such as 0 or 5, end here with an empty detail. A new
                // module needs its own case above, or its texts are never looked up by this
                // method.
                default:
                    break;
            }
            break;
        // From here on the module is ignored: kinds 0x00000001 and 0x00030001 both take this
        // branch and give the same text for the same code.
        case 1:
            detail = GetKXNetSDKErrorInfo(code);
            break;
        case 2:
            detail = GetDiskFileErrorInfo(code);
            break;
        case 3:
            detail = GetSMSErrorInfo(code);
            break;
        // The second way to the database table. Kind 0x00000004 and kind 0x00010000 give the same
        // text for the same code, so a change to that lookup affects both.
        case 4:
            detail = GetDatabaseErrorInfo(code);
            break;
        case 8:
            detail = GetLocalStorage(code);
            break;
        case 9:
            detail = GetOpenAPIErrorInfo(code);
            break;
        // Libraries without a case, for example 5 to 7, leave the detail empty as well.
        default:
            break;
    }
    // The number goes into the translated text before the detail is appended, so a "%1" inside a
    // detail text would not be taken for the placeholder. Translations must keep the %1, or the
    // code is lost. The code is written in decimal, also where the tables use hexadecimal: 0x5010A
    // appears as 327946.
    return QCoreApplication::translate("QObject", "Error code is %1.").arg(QString::number(code)) + detail;
}

// The special text is used only if three tests hold, in this order: the library half names the
// device SDK, the code is the locked-user code, and the SDK lookup has no text for it. The module
// half is not tested. The lookup comes last, so it runs only for this one code; if it ever returns
// a text, that text wins through GetErrorInfo.
QString CErrorInfoMgr::GetLoginErrorInfo(unsigned kind, unsigned code) const
{
    // The device SDK's "user locked", answered once the failed logins of a user reached the
    // device's limit.
    if ((kind & 0xFFFFu) == Kestrel::ERROR_SOURCE_NETSDK && code == NET_KX_USER_LOCKED &&
        GetKXNetSDKErrorInfo(code).isEmpty())
    {
        // Opens with the same sentence as GetErrorInfo, so the code is shown in the same form. The
        // explanation follows in brackets with no blank between: "Error code is N.(The user is
        // locked ...)".
        return QCoreApplication::translate("QObject", "Error code is %1.").arg(QString::number(code)) +
               QLatin1Char('(') +
               QCoreApplication::translate("QObject",
                                           "The user is locked after too many failed logins. Try again later.") +
               QLatin1Char(')');
    }
    // Any other failed login reads exactly like an ordinary error of the same kind and code.
    return GetErrorInfo(kind, code);
}

// The codes are stored in full, 0x10001 to 0x10004, so the caller must pass the code uncut: 2 does
// not match the row 0x10002.
QString CErrorInfoMgr::GetDatabaseErrorInfo(unsigned code) const
{
    return LookUpErrorText(kDatabase, code);
}
// The whole composed code is the key. 0x5010A is object kind 5, group 1, number 0x0A: "The NVR
// already exists.". The last number has no meaning alone, since 0x1010A, with the same number
// under object kind 1, says "The device is not encoding equipment.".
QString CErrorInfoMgr::GetInfoMgrErrorInfo(unsigned code) const
{
    return LookUpErrorText(kInfoMgr, code);
}
// The code must be matched against the key of a row, never used as an index: 9, 10 and 27 to 47
// have no row, so code 12 ("Snapshot failure.") stands in the tenth one.
QString CErrorInfoMgr::GetPlaybackErrorInfo(unsigned code) const
{
    return LookUpErrorText(kPlayback, code);
}
// Shares many numbers with playback but not their meaning: 12 is "Preview is started by stream
// mode." here and "Snapshot failure." there. "Unknown error." is the text of code 1 itself; this
// method does not put it in for numbers without a row, such as 15 or 26 to 32.
QString CErrorInfoMgr::GetPreviewErrorInfo(unsigned code) const
{
    return LookUpErrorText(kPreview, code);
}
// Reached from GetErrorInfo through module 6 with library 0: kind 0x00060000 and code 3 find "Send
// email failed.".
QString CErrorInfoMgr::GetEmailErrorInfo(unsigned code) const
{
    return LookUpErrorText(kEmail, code);
}
// Takes a bare number with no kind, and GetErrorInfo has no branch that leads here. The result is
// the table lookup alone, without the "Error code is" sentence. The numbers 1 to 3 also exist in
// the e-mail table with other texts, so the two must not be mixed.
QString CErrorInfoMgr::GetUiErrorInfo(unsigned number) const
{
    return LookUpErrorText(kUi, number);
}
