// The detail tables of the outside libraries.

#include "ErrorInfoMgr.h"

#include "ErrorTable.h"

using ShellServices::ErrorText;
using ShellServices::InParentheses;
using ShellServices::LookUpErrorText;

namespace {
// Device SDK (NET_KX_GetLastError); codes 2 and 13 share a text.
const ErrorText kNetSdk[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Username and password error. Please check the username or password.")},
    {2, QT_TRANSLATE_NOOP(
            "QObject",
            "No privilege. The registered user has no permission to perform the current operation of the device.")},
    {3,
     QT_TRANSLATE_NOOP(
         "QObject", "SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.")},
    {4, QT_TRANSLATE_NOOP(
            "QObject",
            "Channel number error. The device doesn't have corresponded channel, or this channel has been disabled.")},
    {5, QT_TRANSLATE_NOOP("QObject", "The number of clients connected to the device exceeds the maximum.")},
    {6, QT_TRANSLATE_NOOP("QObject", "Version not match between SDK and device.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Failed to connect to the device.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Failed to send data to the device.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Failed to receive the data from the device.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Due to a busy device or network, response to the request timeout.")},
    {11, QT_TRANSLATE_NOOP(
             "QObject",
             "The data transmitted is incorrect. The data send to equipment or received from the device error.")},
    {12, QT_TRANSLATE_NOOP("QObject", "The called order error.")},
    {13, QT_TRANSLATE_NOOP(
             "QObject",
             "No privilege. The registered user has no permission to perform the current operation of the device.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Device command time out.")},
    {15, QT_TRANSLATE_NOOP(
             "QObject",
             "Serial port number error. When send data to the serial port, the specified serial port does not exist.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Alarm port number error.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Parameter error.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Channel is in error status.")},
    {19, QT_TRANSLATE_NOOP("QObject", "There is no hard disk.")},
    {20, QT_TRANSLATE_NOOP("QObject", "HDD number error. The HDD number does not exist when format the HDD.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Device hark disk is full.")},
    {22, QT_TRANSLATE_NOOP("QObject", "Device HDD error.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Device doesn't support this function.")},
    {24, QT_TRANSLATE_NOOP("QObject", "Device is busy. Multi-decoder-dedicated.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Failed to modify in the device.")},
    {26, QT_TRANSLATE_NOOP("QObject", "The password inputting format is not correct.")},
    {27, QT_TRANSLATE_NOOP("QObject", "Hard disk is formatting, operation cannot be done.")},
    {28, QT_TRANSLATE_NOOP("QObject", "Resources allocation error. Device's memory may be not enough.")},
    {29, QT_TRANSLATE_NOOP("QObject", "Device operation failed.")},
    {30,
     QT_TRANSLATE_NOOP(
         "QObject",
         "The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.")},
    {31, QT_TRANSLATE_NOOP("QObject", "Device is doing voice talk  with other client software.")},
    {32, QT_TRANSLATE_NOOP("QObject", "Time input is not correct.")},
    {33, QT_TRANSLATE_NOOP("QObject", "There is no appointed file when playback.")},
    {34, QT_TRANSLATE_NOOP("QObject", "Failed to create a file.")},
    {35, QT_TRANSLATE_NOOP("QObject", "Failed to open a file.")},
    {36, QT_TRANSLATE_NOOP("QObject", "The last operation is not finished.")},
    {37, QT_TRANSLATE_NOOP("QObject", "Failed to get the current play time.")},
    {38, QT_TRANSLATE_NOOP("QObject", "Failed to play.")},
    {39, QT_TRANSLATE_NOOP("QObject", "The file input format is not correct.")},
    {40, QT_TRANSLATE_NOOP("QObject", "The path is error.")},
    {41, QT_TRANSLATE_NOOP("QObject", "Resources allocation error. PC's memory may be not enough.")},
    {42, QT_TRANSLATE_NOOP(
             "QObject", "Sound card mode error. The audio play mode in use does not match the one in configuration.")},
    {43, QT_TRANSLATE_NOOP("QObject", "Buffer is not enough.")},
    {44, QT_TRANSLATE_NOOP("QObject", "Failed to establish socket.")},
    {45, QT_TRANSLATE_NOOP("QObject", "Failed to set socket.")},
    {46, QT_TRANSLATE_NOOP("QObject",
                           "The number of registration connections or the number of  preview connections exceeds the "
                           "maximum number of SDK supports.")},
    {47, QT_TRANSLATE_NOOP("QObject", "The user does not exist. Registered User ID has written off or not available.")},
    {48, QT_TRANSLATE_NOOP("QObject", "Failed to write on the device's flash during upgrade.")},
    {49, QT_TRANSLATE_NOOP("QObject", "Failed to upgrade device.")},
    {50, QT_TRANSLATE_NOOP("QObject", "The decode card is initialed.")},
    {52, QT_TRANSLATE_NOOP("QObject", "The number of login users has reached the maximum number.")},
    {53, QT_TRANSLATE_NOOP("QObject", "Failed to get the local PC's IP or MAC.")},
    {54, QT_TRANSLATE_NOOP("QObject", "The channel of the device did not start coding.")},
    {55, QT_TRANSLATE_NOOP("QObject", "IP address does not match.")},
    {56, QT_TRANSLATE_NOOP("QObject", "MAC address does not match.")},
    {57, QT_TRANSLATE_NOOP("QObject",
                           "Language mismatch. Language of the firmware does not match the language of the device.")},
    {58, QT_TRANSLATE_NOOP("QObject", "The number of play channel has reached the maximum number.")},
    {59, QT_TRANSLATE_NOOP("QObject", "There is no enough space to backup file.")},
    {60, QT_TRANSLATE_NOOP("QObject", "There is no backup device.")},
    {61, QT_TRANSLATE_NOOP("QObject", "The bits of picture does not match.")},
    {62, QT_TRANSLATE_NOOP("QObject", "The dimension is over 128*256.")},
    {63, QT_TRANSLATE_NOOP("QObject", "The size of picture is over 100K.")},
    {64, QT_TRANSLATE_NOOP("QObject", "Failed to load to the current directory Player SDK.")},
    {66, QT_TRANSLATE_NOOP("QObject", "Failed to load Vemrid.")},
    {69, QT_TRANSLATE_NOOP("QObject", "Sound card is used exclusively by other application.")},
    {70, QT_TRANSLATE_NOOP("QObject", "Failed to join the multicast group.")},
    {71, QT_TRANSLATE_NOOP("QObject", "Failed to create log file.")},
    {72, QT_TRANSLATE_NOOP("QObject", "Failed to bind socket.")},
    {73, QT_TRANSLATE_NOOP("QObject", "Socket is closed.")},
    {74, QT_TRANSLATE_NOOP("QObject", "The user ID is operating.")},
    {75, QT_TRANSLATE_NOOP("QObject", "Failed to listen.")},
    {76, QT_TRANSLATE_NOOP("QObject", "SDK program exception.")},
    {77, QT_TRANSLATE_NOOP("QObject", "Write file failed.")},
    {78, QT_TRANSLATE_NOOP("QObject", "Formating read-only HDD is forbidden.")},
    {79, QT_TRANSLATE_NOOP("QObject",
                           "There exist a user with the same name as in the remote user configuration structures.")},
    {80, QT_TRANSLATE_NOOP("QObject", "Device model does not match when importing parameters.")},
    {81, QT_TRANSLATE_NOOP("QObject", "The language does not match when importing parameters.")},
    {82, QT_TRANSLATE_NOOP("QObject", "The software version does not match when importing parameter.")},
    {83, QT_TRANSLATE_NOOP("QObject", "IP channel isn't online when previewing.")},
    {87, QT_TRANSLATE_NOOP("QObject", "This record file insert the record label to limit.")},
    {200, QT_TRANSLATE_NOOP("QObject", "Existing name.")},
    {201, QT_TRANSLATE_NOOP("QObject", "Number of arrays has reached its limit.")},
    {202, QT_TRANSLATE_NOOP("QObject", "Number of virtual disks has reached its limit.")},
    {203, QT_TRANSLATE_NOOP("QObject", "Virtual disk slot is full.")},
    {204, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is with error status.")},
    {205, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is specified as spare drive.")},
    {206, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is not idle.")},
    {207, QT_TRANSLATE_NOOP("QObject", "Unable to migrate from the current array type to the new array type.")},
    {208, QT_TRANSLATE_NOOP("QObject", "The migration operation has been paused.")},
    {209, QT_TRANSLATE_NOOP("QObject", "The migration operation has been canceled.")},
    {210, QT_TRANSLATE_NOOP("QObject", "Operation failed! Please delete the virtual disk existed in the array first.")},
    {211, QT_TRANSLATE_NOOP("QObject", "Target physical disk is part of the virtual disk and is functional.")},
    {212, QT_TRANSLATE_NOOP("QObject", "Specified physical disk is assigned to a virtual disk.")},
    {213, QT_TRANSLATE_NOOP("QObject", "Number of physical disks doesn't fit the specified RAID level.")},
    {214, QT_TRANSLATE_NOOP("QObject", "Specified virtual disk is functional.")},
    {215, QT_TRANSLATE_NOOP("QObject", "BGA is running.")},
    {216, QT_TRANSLATE_NOOP("QObject", "Can not create virtual disk with ATAPI drive.")},
    {217, QT_TRANSLATE_NOOP("QObject", "Migration is not necessary.")},
    {218, QT_TRANSLATE_NOOP("QObject", "Physical disks are not of the same type.")},
    {219, QT_TRANSLATE_NOOP("QObject", "No virtual disk exist on the specified array.")},
    {220, QT_TRANSLATE_NOOP("QObject", "Disk space is too small to be assigned as spare drive.")},
    {221, QT_TRANSLATE_NOOP("QObject", "Disk is already assigned as a spare drive for an array.")},
    {222, QT_TRANSLATE_NOOP("QObject", "Disk is missing from an array.")},
    {401, QT_TRANSLATE_NOOP("QObject", "Not enough permissions.")},
};

// Disk-file library; code 2 has no text.
const ErrorText kDiskFile[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Allocate memory failed.")},
    {4, QT_TRANSLATE_NOOP("QObject", "Open the file failed.")},
    {5, QT_TRANSLATE_NOOP("QObject", "Create thread or event failed.")},
    {6, QT_TRANSLATE_NOOP("QObject", "The file data is unknown.")},
    {7, QT_TRANSLATE_NOOP("QObject",
                          "The number of registration connections or the number of  preview connections exceeds the "
                          "maximum number of SDK supports.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Read file failed.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Get file information failed.")},
    {10, QT_TRANSLATE_NOOP("QObject", "No matching file found.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Can't move to the specified position.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Get stream size failed.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Get stream header failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "File dir error.")},
    {15, QT_TRANSLATE_NOOP("QObject", "No support version.")},
};

// Stream-media client. Codes 1 to 13 are the client library's own numbers for the management
// connection (StreamClient.h).
const ErrorText kSms[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {2, QT_TRANSLATE_NOOP("QObject", "The request could not be sent to the stream media server.")},
    {3, QT_TRANSLATE_NOOP("QObject", "The stream media server did not answer in time.")},
    {4, QT_TRANSLATE_NOOP("QObject", "The answer of the stream media server is malformed.")},
    {5, QT_TRANSLATE_NOOP("QObject", "The stream media server closed the connection.")},
    {12, QT_TRANSLATE_NOOP("QObject", "The stream media server cannot take these ports.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Connect the Media failed.")},
    {50, QT_TRANSLATE_NOOP("QObject", "Connect the Media failed.")},
    {60, QT_TRANSLATE_NOOP("QObject", "Stream media server init loading error.")},
    {80, QT_TRANSLATE_NOOP("QObject", "Stream media server error.")},
    {91, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {100, QT_TRANSLATE_NOOP("QObject", "The session is ended.")},
    {202, QT_TRANSLATE_NOOP("QObject", "The query sql is error.")},
    {203, QT_TRANSLATE_NOOP("QObject", "The database is locked.")},
    {204, QT_TRANSLATE_NOOP("QObject", "Database error.")},
    {205, QT_TRANSLATE_NOOP("QObject", "Reboot stream media server failed.")},
    {206, QT_TRANSLATE_NOOP("QObject", "Get steam media server status failed.")},
    {210, QT_TRANSLATE_NOOP("QObject", "Network error.")},
};

// Local recording storage library: negative numbers as their 32-bit two's complement.
const ErrorText kLocalStorage[] = {
    {static_cast<uint32_t>(-20), QT_TRANSLATE_NOOP("QObject", "Parameters are incorrect.")},
    {static_cast<uint32_t>(-14), QT_TRANSLATE_NOOP("QObject", "Video file operation error.")},
    {static_cast<uint32_t>(-13), QT_TRANSLATE_NOOP("QObject", "Video channel in the video.")},
    {static_cast<uint32_t>(-12), QT_TRANSLATE_NOOP("QObject", "Frame analysis library error.")},
    {static_cast<uint32_t>(-11), QT_TRANSLATE_NOOP("QObject", "Not initialized.")},
    {static_cast<uint32_t>(-10), QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {static_cast<uint32_t>(-4), QT_TRANSLATE_NOOP("QObject", "Disk detection of thread creation error.")},
    {static_cast<uint32_t>(-3), QT_TRANSLATE_NOOP("QObject", "Need to repair the index.")},
    {static_cast<uint32_t>(-2), QT_TRANSLATE_NOOP("QObject", "The index management object initialization error.")},
    {static_cast<uint32_t>(-1), QT_TRANSLATE_NOOP("QObject", "Create an index management object error.")},
};

// Cloud open API result codes.
const ErrorText kOpenApi[] = {
    {10001, QT_TRANSLATE_NOOP("QObject", "The parameter is empty or incorrect format.")},
    {10002, QT_TRANSLATE_NOOP("QObject", "Access token exception or expired, and get access token again.")},
    {20002, QT_TRANSLATE_NOOP("QObject", "Device does not exist.")},
    {20014, QT_TRANSLATE_NOOP("QObject", "Illegal deviceSerial.")},
    {49999, QT_TRANSLATE_NOOP("QObject", "API call exception.")},
};
}  // namespace

// Walks kNetSdk from its first row and returns the text of the row whose code equals the argument;
// there is no range or nearest match. The table has gaps that give an empty result: 0, 51, 65, 67,
// 68, 84 to 86, 88 to 199, 223 to 400 and everything above 401. A new code needs a new row and
// nothing else, because the lookup template deduces the array length and no count has to be kept
// in step.
QString CErrorInfoMgr::GetKXNetSDKErrorInfo(unsigned code) const
{
    // The lookup translates first and the brackets are added afterwards, so they are not part of
    // the translation key. Code 7 finds "Failed to connect to the device." and comes back as
    // "(Failed to connect to the device.)" when no translation is installed. Code 51 runs through
    // the whole table, the lookup returns an empty QString, and InParentheses passes it on as
    // empty, so a caller can append the result to its code sentence without testing it.
    return InParentheses(LookUpErrorText(kNetSdk, code));
}

// This library numbers its failures independently of the device SDK, so the caller has to know
// where a code came from before it picks a method. Code 7 shows the clash: here it means that the
// connection limit was exceeded, in kNetSdk that the device could not be reached. Code 4 is a file
// that could not be opened here and a wrong channel number there. Sent to the wrong table, a code
// tends to give a believable but false sentence instead of an empty one.
QString CErrorInfoMgr::GetDiskFileErrorInfo(unsigned code) const
{
    // Rows are compared in table order and the first match wins, so a second row with the same
    // code would never be shown. Code 10 passes nine rows and returns "(No matching file found.)".
    // Code 2 differs from the first row and from the rows for 3 to 15, falls out of the loop and
    // ends as an empty string; 0 and 16 end the same way.
    return InParentheses(LookUpErrorText(kDiskFile, code));
}

// kSms holds the client library's low numbers beside codes from 50 upwards, all in one flat list.
// Within the range 1 to 13 only 1 to 5, 12 and 13 have a row, so 6 to 11 give an empty text.
// Different codes can also share a sentence, as 1 and 91 do, and 13 and 50. The text therefore
// does not identify the failure by itself; code that has to tell such cases apart must keep the
// number.
QString CErrorInfoMgr::GetSMSErrorInfo(unsigned code) const
{
    // Each row's text is both the key of its translation and the fallback shown without one.
    // Changing a single character, even punctuation, detaches the row from its entry in the
    // translation catalogue, and the user sees the source text until the catalogue is updated.
    // Code 203 returns "(The database is locked.)" here, while the same number in kNetSdk is a
    // full virtual disk slot, so the tables cannot be merged into one.
    return InParentheses(LookUpErrorText(kSms, code));
}

// The rows stand for negative results, but the parameter is unsigned, so the caller passes the
// result converted to unsigned with its sign bits intact. A result of -10 arrives as 4294967286
// and equals static_cast<uint32_t>(-10), the row for a full disk. Passing the absolute value 10
// instead would match no row. The table covers -20, -14 to -10 and -4 to -1; results from -19 to
// -15 and from -9 to -5 give an empty text, and so does 0.
QString CErrorInfoMgr::GetLocalStorage(unsigned code) const
{
    // Both sides of the comparison are unsigned 32-bit values, so no sign handling is needed here.
    // For -3 the argument is 4294967293, which is 2 to the power of 32 minus 3, and the row "Need
    // to repair the index." matches. A new row must use the same cast as its neighbours, since a
    // negative literal in the braces would be a narrowing conversion that does not compile. The
    // text is returned without brackets, and an unknown code gives an empty string.
    return LookUpErrorText(kLocalStorage, code);
}

// Codes are matched as whole numbers, and the leading digits are not treated as a group. 10001 and
// 10002 have rows, yet 10003 gives an empty text, and 49999 is an ordinary row that does not catch
// other codes. With only five rows an empty result is a normal outcome here, so a caller that
// wants to show something for every failure has to put the number itself beside this text.
QString CErrorInfoMgr::GetOpenAPIErrorInfo(unsigned code) const
{
    // The translation happens at the moment of the call, and the result is a separate QString that
    // does not refer to the table. A text the caller keeps therefore stays in the language it was
    // fetched in, and a later change of language shows only in a new call. Code 20002 gives
    // "Device does not exist." with no bracket or leading space, so whatever is written before it
    // decides the spacing between the two.
    return LookUpErrorText(kOpenApi, code);
}
