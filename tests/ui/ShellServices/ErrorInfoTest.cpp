/*
 * Checks the error texts CErrorInfoMgr gives for a numeric kind and code. Kind and Sentence build
 * the input and the expected text; tables of named rows feed GetErrorInfo for whole sentences,
 * then the single getters for the bare detail. A last sweep compares the device SDK table code by
 * code with a list of ranges. The checks inside the loops are EXPECT, so a failing row is reported
 * by name or number and the rest still run.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cstdint>

#include "ErrorInfoMgr.h"
#include "KXNetSDK.h"

namespace {
// Packs the module into the high 16 bits and the library into the low 16: Kind(3, 2) is 0x30002.
// The library must fit in 16 bits, since a larger one would spill into the module; 0xFFFF, used
// below, is the largest that fits.
constexpr unsigned Kind(unsigned module, unsigned library)
{
    return (module << 16) | library;
}

// Takes the code already written in decimal, so a row spells out the digits it expects instead of
// formatting the number itself. An empty detail leaves just the code sentence, ending at the full
// stop with no blank after it.
QString Sentence(const char* code, const char* detail)
{
    // The code is filled in before the detail is appended, so a percent sign in a detail could not
    // be taken for a placeholder.
    return QStringLiteral("Error code is %1.").arg(QLatin1String(code)) + QString::fromUtf8(detail);
}

// The whole sentence over kinds and codes: the table the kind chooses, the code printed unsigned,
// parentheses only for the libraries 1 to 3.
TEST(ErrorInfo, SentenceByKindAndCode)
{
    struct Row
    {
        const char* name;
        unsigned kind;
        // Unsigned, so a negative library code is given by its wrapped value: -20 becomes
        // 4294967296 - 20 = 4294967276, the number the sentence must print.
        unsigned code;
        QString expected;
    };
    // When both halves of the kind are set, the library's table is the one expected: Kind(3, 2)
    // with 10 gives the disk file text, although module 3 alone means playback. The module decides
    // where the library is 0. Rows with an empty detail pin gaps in a table and kinds for which no
    // text is expected.
    const Row rows[] = {
        {"database_module", Kind(1, 0), 0x10001, Sentence("65537", "Database logic exceptions!")},
        {"database_module_query", Kind(1, 0), 0x10004, Sentence("65540", "Query the database field!")},
        {"database_library_any_module", Kind(7, 4), 0x10002, Sentence("65538", "Import the databse field!")},
        {"database_library_no_module", Kind(0, 4), 0x10003, Sentence("65539", "Compare databses field!")},
        {"info_mgr", Kind(2, 0), 0x1010B, Sentence("65803", "The device already exists.")},
        {"info_mgr_local_file", Kind(2, 0), 0x90102, Sentence("590082", "Delete the download/clip file failed!")},
        {"playback", Kind(3, 0), 49, Sentence("49", "NVR device is offline.")},
        {"playback_gap", Kind(3, 0), 9, Sentence("9", "")},
        {"playback_player_library", Kind(3, 5), 6, Sentence("6", "")},
        {"preview", Kind(4, 0), 33, Sentence("33", "Device does not have picture capability set.")},
        {"preview_gap", Kind(4, 0), 15, Sentence("15", "")},
        {"tv_wall_module", Kind(5, 0), 1, Sentence("1", "")},
        {"email", Kind(6, 0), 3, Sentence("3", "Send email failed.")},
        {"device_config_module", Kind(7, 0), 1, Sentence("1", "")},
        {"client_no_module", Kind(0, 0), 1, Sentence("1", "")},
        {"sdk", Kind(4, 1), 7, Sentence("7", "(Failed to connect to the device.)")},
        {"sdk_unknown", Kind(4, 1), 51, Sentence("51", "")},
        {"sdk_user_locked", Kind(2, 1), NET_KX_USER_LOCKED, Sentence("153", "")},
        {"sdk_401", Kind(0, 1), 401, Sentence("401", "(Not enough permissions.)")},
        {"disk_file", Kind(3, 2), 10, Sentence("10", "(No matching file found.)")},
        {"disk_file_gap", Kind(3, 2), 2, Sentence("2", "")},
        {"stream_media", Kind(4, 3), 60, Sentence("60", "(Stream media server init loading error.)")},
        {"stream_media_unknown", Kind(4, 3), 0, Sentence("0", "")},
        {"player_library", Kind(4, 5), 1, Sentence("1", "")},
        {"library_6", Kind(4, 6), 1, Sentence("1", "")},
        {"library_7", Kind(4, 7), 1, Sentence("1", "")},
        {"local_storage_minus_20", Kind(9, 8), static_cast<unsigned>(-20),
         Sentence("4294967276", "Parameters are incorrect.")},
        {"local_storage_minus_1", Kind(0, 8), 0xFFFFFFFFu,
         Sentence("4294967295", "Create an index management object error.")},
        {"local_storage_positive_20", Kind(0, 8), 20, Sentence("20", "")},
        {"open_api", Kind(0, 9), 20002, Sentence("20002", "Device does not exist.")},
        {"library_10", Kind(1, 10), 7, Sentence("7", "")},
        {"library_high", Kind(1, 0xFFFF), 7, Sentence("7", "")},
    };
    for (const Row& row : rows)
    {
        // Comparing as std::string lets a failure print both texts as plain characters.
        EXPECT_EQ(CErrorInfoMgr::Instance()->GetErrorInfo(row.kind, row.code).toStdString(), row.expected.toStdString())
            << row.name;
    }
}

// Code 0 is the code sentence alone under every kind that chooses a table.
TEST(ErrorInfo, CodeZeroHasNoDetail)
{
    // Modules 5 and 7 on their own and libraries 5, 6 and 7 are left out, as the rows above expect
    // no detail from them.
    for (const unsigned kind : {Kind(1, 0), Kind(2, 0), Kind(3, 0), Kind(4, 0), Kind(6, 0), Kind(0, 1), Kind(0, 2),
                                Kind(0, 3), Kind(0, 4), Kind(0, 8), Kind(0, 9)})
    {
        // The kind prints in decimal on failure: 65536 is Kind(1, 0), 8 is Kind(0, 8).
        EXPECT_EQ(CErrorInfoMgr::Instance()->GetErrorInfo(kind, 0), QStringLiteral("Error code is 0.")) << kind;
    }
}

// Each table on its own: known codes, neighbours without a text, shared and spaced texts as they stand.
TEST(ErrorInfo, DetailTables)
{
    using Getter = QString (CErrorInfoMgr::*)(unsigned) const;
    struct Row
    {
        const char* name;
        // Naming the getter in the row bypasses the choice by kind; only const members with this
        // exact signature fit.
        Getter getter;
        unsigned code;
        const char* expected;
    };
    const char* const noPrivilege =
        "No privilege. The registered user has no permission to perform the current operation of the device.";
    // The getters return the detail without the code sentence. The SDK, disk file and SMS texts
    // carry their own parentheses, while the local storage and open API texts are bare.
    const Row rows[] = {
        {"database_unknown", &CErrorInfoMgr::GetDatabaseErrorInfo, 0x10005, ""},
        {"database_plain_one", &CErrorInfoMgr::GetDatabaseErrorInfo, 1, ""},
        {"info_mgr_first", &CErrorInfoMgr::GetInfoMgrErrorInfo, 0x10101, "Device not logged in."},
        {"info_mgr_gap_0x10109", &CErrorInfoMgr::GetInfoMgrErrorInfo, 0x10109, ""},
        {"info_mgr_decoder", &CErrorInfoMgr::GetInfoMgrErrorInfo, 0x3010C, "The decoder already exists."},
        {"info_mgr_smtp", &CErrorInfoMgr::GetInfoMgrErrorInfo, 0x70101, "Invalid setting in the SMTP server address."},
        {"info_mgr_user_language", &CErrorInfoMgr::GetInfoMgrErrorInfo, 0x80108,
         "Language mismatch between the device and client."},
        {"playback_first", &CErrorInfoMgr::GetPlaybackErrorInfo, 1, "Need to stop playing."},
        {"playback_spelling", &CErrorInfoMgr::GetPlaybackErrorInfo, 21, "Alarm Input dose not existed."},
        {"playback_27", &CErrorInfoMgr::GetPlaybackErrorInfo, 27, ""},
        {"playback_47", &CErrorInfoMgr::GetPlaybackErrorInfo, 47, ""},
        {"preview_run_together", &CErrorInfoMgr::GetPreviewErrorInfo, 10,
         "Finding the parameterof stream media is failed."},
        {"preview_32", &CErrorInfoMgr::GetPreviewErrorInfo, 32, ""},
        {"email_attachments", &CErrorInfoMgr::GetEmailErrorInfo, 2, "Add accessories failed."},
        {"email_4", &CErrorInfoMgr::GetEmailErrorInfo, 4, ""},
        {"ui_name", &CErrorInfoMgr::GetUiErrorInfo, 1, "This name already exist."},
        {"ui_disk_space", &CErrorInfoMgr::GetUiErrorInfo, 2, "The space of hard drive is not enough."},
        {"ui_disk_info", &CErrorInfoMgr::GetUiErrorInfo, 3, "Get hard device information failed."},
        {"ui_decoder", &CErrorInfoMgr::GetUiErrorInfo, 1001, "Can not get enable decode channel!"},
        {"ui_unknown", &CErrorInfoMgr::GetUiErrorInfo, 4, ""},
        {"sdk_31_two_blanks", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 31,
         "(Device is doing voice talk  with other client software.)"},
        {"sdk_46_two_blanks", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 46,
         "(The number of registration connections or the number of  preview connections exceeds the maximum "
         "number of SDK supports.)"},
        {"sdk_65", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 65, ""},
        {"sdk_66", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 66, "(Failed to load Vemrid.)"},
        {"sdk_87", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 87, "(This record file insert the record label to limit.)"},
        {"sdk_222", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 222, "(Disk is missing from an array.)"},
        {"sdk_223", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 223, ""},
        {"sdk_400", &CErrorInfoMgr::GetKXNetSDKErrorInfo, 400, ""},
        {"disk_file_15", &CErrorInfoMgr::GetDiskFileErrorInfo, 15, "(No support version.)"},
        {"disk_file_7_two_blanks", &CErrorInfoMgr::GetDiskFileErrorInfo, 7,
         "(The number of registration connections or the number of  preview connections exceeds the maximum "
         "number of SDK supports.)"},
        {"disk_file_2", &CErrorInfoMgr::GetDiskFileErrorInfo, 2, ""},
        {"disk_file_16", &CErrorInfoMgr::GetDiskFileErrorInfo, 16, ""},
        {"sms_210", &CErrorInfoMgr::GetSMSErrorInfo, 210, "(Network error.)"},
        {"sms_0", &CErrorInfoMgr::GetSMSErrorInfo, 0, ""},
        {"sms_201", &CErrorInfoMgr::GetSMSErrorInfo, 201, ""},
        {"local_storage_minus_4_bare", &CErrorInfoMgr::GetLocalStorage, static_cast<unsigned>(-4),
         "Disk detection of thread creation error."},
        {"local_storage_minus_5", &CErrorInfoMgr::GetLocalStorage, static_cast<unsigned>(-5), ""},
        {"local_storage_minus_10", &CErrorInfoMgr::GetLocalStorage, static_cast<unsigned>(-10), "The disk is full."},
        {"open_api_bare", &CErrorInfoMgr::GetOpenAPIErrorInfo, 20002, "Device does not exist."},
        {"open_api_49999", &CErrorInfoMgr::GetOpenAPIErrorInfo, 49999, "API call exception."},
        {"open_api_10003", &CErrorInfoMgr::GetOpenAPIErrorInfo, 10003, ""},
    };
    const CErrorInfoMgr* texts = CErrorInfoMgr::Instance();
    for (const Row& row : rows)
    {
        // The outer parentheses are needed because a call binds tighter than the member-pointer
        // operator. An empty expected text matches a null QString as well as an empty one, since
        // both convert to an empty std::string.
        EXPECT_EQ(((*texts).*row.getter)(row.code).toStdString(), std::string(row.expected)) << row.name;
    }
    // Codes 2 and 13 of the device SDK share one text.
    for (const unsigned code : {2u, 13u})
    {
        // The shared text is held without parentheses, so they are added here to match what the
        // getter returns.
        EXPECT_EQ(texts->GetKXNetSDKErrorInfo(code), QStringLiteral("(%1)").arg(QString::fromUtf8(noPrivilege)))
            << code;
    }
}

// The sizes of the device SDK table: 104 codes in the ranges it names, none outside.
TEST(ErrorInfo, DeviceSdkCodeRanges)
{
    int withText = 0;
    // Runs past 401, the highest listed code, to catch stray texts up to 500; higher codes stay
    // unchecked.
    for (unsigned code = 0; code <= 500; ++code)
    {
        const QString text = CErrorInfoMgr::Instance()->GetKXNetSDKErrorInfo(code);
        // The gaps count as much as the ranges: 51, 65, 67, 68, 84 to 86, 88 to 199 and 223 to 400
        // must give an empty text.
        const bool listed = (code >= 1 && code <= 50) || (code >= 52 && code <= 64) || code == 66 ||
                            (code >= 69 && code <= 83) || code == 87 || (code >= 200 && code <= 222) || code == 401;
        // Comparing the two flags fails both for a listed code without a text and for an unlisted
        // code with one.
        EXPECT_EQ(!text.isEmpty(), listed) << code;
        if (!text.isEmpty())
        {
            ++withText;
            // The size check rejects a bare pair of parentheses, which has size 2 and would pass
            // the other two conditions.
            EXPECT_TRUE(text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')) && text.size() > 2)
                << code;
        }
    }
    // The ranges add up as 50 + 13 + 1 + 15 + 1 + 23 + 1 = 104. A range edited together with the
    // table would pass the loop; the fixed total makes such a change show.
    EXPECT_EQ(withText, 104);
}
}  // namespace
