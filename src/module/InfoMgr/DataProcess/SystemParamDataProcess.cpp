/*
 * Reads and writes the client's general settings and its e-mail settings, each through a
 * fixed-size record. Reading maps columns to fields by position and keeps the first row found,
 * while a missing row leaves the record in a defined state. Writing first runs the matching Select
 * to choose between UPDATE and INSERT. The mail user name and password are encoded on the way into
 * the table and decoded on the way out; the other fields are stored as they are.
 */
#include "SystemParamDataProcess.h"

#include <cstring>

#include "BaseProcess.h"

namespace Kestrel {
tagSystemParamData::tagSystemParamData()
{
    // Must come before the assignments below, which it would otherwise wipe. It makes each path an
    // empty string and each switch false, so only the fields that differ from zero are set
    // afterwards.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    // Minus one becomes 4294967295 in this unsigned field. It is bound as the signed number -1,
    // and the cast in Select turns that back into 4294967295.
    TVWallCycleTime = static_cast<uint32_t>(-1);
    LogRetentionTime = static_cast<uint32_t>(-1);
    ConfigType = CONFIG_DEFAULT;
    // Eight characters and the terminator fill the nine bytes of SyncTime exactly, so a longer
    // default would not fit.
    std::strcpy(SyncTime, "00:00:00");
    EnableRuleShow = true;
    EnableAutoChangeStreamType = true;
}

tagEmailData::tagEmailData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SMTPPort = 25;
}

// The parameter needs the "enum" keyword because the record also has a field called ConfigType,
// which hides the enumeration of that name.
bool CSystemParamDataProcess::Select(tagSystemParamData& row, enum tagSystemParamData::ConfigType type)
{
    bool found = false;
    // The columns are taken by their position in the table, so a column added or moved before
    // index 27 in the schema shifts the fields read here. Indexes 14 and 16 are not read.
    CBaseProcess::Query("SELECT * FROM TCfg_SystemParam WHERE (ConfigType = ?);", {static_cast<int32_t>(type)},
                        [&](const CSQLite3Recordset& rs) {
                            // The callback runs once per row. Later rows are ignored, so a second
                            // row of the same type cannot overwrite the first.
                            if (found)
                            {
                                return;
                            }
                            found = true;
                            row.TVWallCycleTime = static_cast<uint32_t>(rs.GetInt(0));
                            row.LogRetentionTime = static_cast<uint32_t>(rs.GetInt(1));
                            row.PictureQuality = rs.GetInt(2);
                            row.PlaybackPriority = rs.GetInt(3);
                            row.IsEnableToolBar = rs.GetInt(4) != 0;
                            row.IsAutoStart = rs.GetInt(5) != 0;
                            row.IsAutoLogin = rs.GetInt(6) != 0;
                            CopyToField(row.VideoFile, rs.GetString(7));
                            CopyToField(row.CaptureFile, rs.GetString(8));
                            CopyToField(row.DeviceConfigFile, rs.GetString(9));
                            CopyToField(row.MotionSoundFile, rs.GetString(10));
                            CopyToField(row.VideoAbnormalSoundFile, rs.GetString(11));
                            CopyToField(row.AlarmInputSoundFile, rs.GetString(12));
                            CopyToField(row.DeviceAbnormalSoundFile, rs.GetString(13));
                            // Taken from the argument, which the WHERE clause has already matched,
                            // and not from the row.
                            row.ConfigType = type;
                            row.Reserved15 = rs.GetInt(15);
                            row.NetworkPerformance = rs.GetInt(17);
                            row.PlayPerformance = rs.GetInt(18);
                            row.DisplayScale = rs.GetInt(19);
                            row.IsAutoSyncTime = rs.GetInt(20) != 0;
                            CopyToField(row.SyncTime, rs.GetString(21));
                            row.IsResumePreview = rs.GetInt(22) != 0;
                            row.InstantPlaybackTime = static_cast<uint32_t>(rs.GetInt(23));
                            row.COMJoystick = rs.GetInt(24);
                            row.EnableHighlight = rs.GetInt(25) != 0;
                            row.EnableRuleShow = rs.GetInt(26) != 0;
                            row.EnableAutoChangeStreamType = rs.GetInt(27) != 0;
                        });
    // Zero-filling also removes the constructor's defaults: EnableRuleShow becomes false and
    // TVWallCycleTime 0. A caller that wants those defaults after a false result has to construct
    // a new record.
    if (!found)
    {
        ZeroFill(row);
    }
    return found;
}

// Writes under CONFIG_CUSTOMIZE whatever row.ConfigType says, so the defaults row cannot be
// changed through here. Reserved15 is not written either.
void CSystemParamDataProcess::UpdateCustomize(const tagSystemParamData& row)
{
    tagSystemParamData existing;
    // Only the result matters; the values read into existing are dropped.
    bool exists = Select(existing, tagSystemParamData::CONFIG_CUSTOMIZE);
    const int32_t customize = tagSystemParamData::CONFIG_CUSTOMIZE;
    if (exists)
    {
        // Values are bound by position, so the list must follow the order of the "?" marks: 25
        // settings, then the type for the WHERE clause. A new setting goes into both the SET list
        // and the values, ahead of customize.
        CBaseProcess::Execute(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = ?, LogRetentionTime = ?,  PictureQuality = ?, "
            "PlaybackPriority = ?, IsEnableToolBar = ?, IsAutoStart = ?, IsAutoLogin = ?,  VideoFile = ?, "
            "CaptureFile = ?, DeviceConfigFile = ?, MotionSoundFile = ?,  VideoAbnormalSoundFile = ?, "
            "AlarmInputSoundFile = ?, DeviceAbnormalSoundFile = ?,  NetworkPerformance = ?, PlayPerformance = ?, "
            "DisplayScale = ?, IsAutoSyncTime = ?, SyncTime = ?,  IsResumePreview = ?, InstantPlaybackTime = ?, "
            "COMJoystick = ?, EnableHighlight = ?, EnableRuleShow = ?, EnableAutoChangeStreamType = ? WHERE "
            "(ConfigType = ?);",
            {row.TVWallCycleTime,
             row.LogRetentionTime,
             row.PictureQuality,
             row.PlaybackPriority,
             row.IsEnableToolBar,
             row.IsAutoStart,
             row.IsAutoLogin,
             row.VideoFile,
             row.CaptureFile,
             row.DeviceConfigFile,
             row.MotionSoundFile,
             row.VideoAbnormalSoundFile,
             row.AlarmInputSoundFile,
             row.DeviceAbnormalSoundFile,
             row.NetworkPerformance,
             row.PlayPerformance,
             row.DisplayScale,
             row.IsAutoSyncTime,
             row.SyncTime,
             row.IsResumePreview,
             row.InstantPlaybackTime,
             row.COMJoystick,
             row.EnableHighlight,
             row.EnableRuleShow,
             row.EnableAutoChangeStreamType,
             customize});
        return;
    }
    // Here the type is the 15th of 26 values, between DeviceAbnormalSoundFile and
    // NetworkPerformance, and not the last as in the UPDATE. Columns that are not named get the
    // schema's default.
    CBaseProcess::Execute(
        "INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime,  PictureQuality, PlaybackPriority, "
        "IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile, MotionSoundFile,  "
        "VideoAbnormalSoundFile, AlarmInputSoundFile, DeviceAbnormalSoundFile, ConfigType, NetworkPerformance, "
        "PlayPerformance, DisplayScale,  IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, COMJoystick, "
        "EnableHighlight, EnableRuleShow, EnableAutoChangeStreamType)  VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.TVWallCycleTime,
         row.LogRetentionTime,
         row.PictureQuality,
         row.PlaybackPriority,
         row.IsEnableToolBar,
         row.IsAutoStart,
         row.IsAutoLogin,
         row.VideoFile,
         row.CaptureFile,
         row.DeviceConfigFile,
         row.MotionSoundFile,
         row.VideoAbnormalSoundFile,
         row.AlarmInputSoundFile,
         row.DeviceAbnormalSoundFile,
         customize,
         row.NetworkPerformance,
         row.PlayPerformance,
         row.DisplayScale,
         row.IsAutoSyncTime,
         row.SyncTime,
         row.IsResumePreview,
         row.InstantPlaybackTime,
         row.COMJoystick,
         row.EnableHighlight,
         row.EnableRuleShow,
         row.EnableAutoChangeStreamType});
}

// Leaves the defaults row in place. Afterwards Select for CONFIG_CUSTOMIZE finds nothing, and the
// next UpdateCustomize inserts a new row.
void CSystemParamDataProcess::DeleteCustomize()
{
    CBaseProcess::Execute("DELETE FROM TCfg_SystemParam WHERE (ConfigType = ?);",
                          {static_cast<int32_t>(tagSystemParamData::CONFIG_CUSTOMIZE)});
}

bool CEmailDataProcess::Select(tagEmailData& row)
{
    bool found = false;
    // The table name is spelt with different capitals in this class; SQLite compares table names
    // without regard to ASCII case, so they all mean the same table.
    CBaseProcess::Query("SELECT * FROM TCFG_Email;", {}, [&](const CSQLite3Recordset& rs) {
        if (found)
        {
            return;
        }
        found = true;
        CopyToField(row.SMTPAddr, rs.GetString(0));
        row.SMTPPort = static_cast<uint16_t>(rs.GetInt(1));
        CopyToField(row.SMTPUserName, DecodeCredential(rs.GetString(2)));
        CopyToField(row.SMTPPwd, DecodeCredential(rs.GetString(3)));
        CopyToField(row.EmailFrom, rs.GetString(4));
        CopyToField(row.EmailTo, rs.GetString(5));
        row.IsSSL = rs.GetInt(6) != 0;
        row.IsSTARTTLS = rs.GetInt(7) != 0;
    });
    if (!found)
    {
        ZeroFill(row);
        // Has to follow ZeroFill, which clears the port that the constructor set.
        row.SMTPPort = 25;
    }
    return found;
}

void CEmailDataProcess::Update(const tagEmailData& row)
{
    std::string user;
    std::string password;
    // Both credentials are encoded before the table is touched. If either fails, the stored row
    // stays as it was and none of the other settings are saved.
    if (!EncodeCredential(user, row.SMTPUserName, "CEmailDataProcess::Update") ||
        !EncodeCredential(password, row.SMTPPwd, "CEmailDataProcess::Update"))
    {
        return;
    }
    // One list serves both statements below. The INSERT names no columns, so this order must be
    // the table's column order, and the UPDATE lists its columns in the same order.
    CSQLParams params = {
        row.SMTPAddr,  static_cast<int32_t>(row.SMTPPort), user, password, row.EmailFrom, row.EmailTo, row.IsSSL,
        row.IsSTARTTLS};
    tagEmailData existing;
    if (Select(existing))
    {
        // Without a WHERE clause this writes to every row, which relies on the table holding a
        // single one.
        CBaseProcess::Execute(
            "UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, SMTPPwd = ?, EmailFrom = ?, EmailTo = "
            "?, IsSSL = ?, IsSTARTTLS = ?;",
            params);
    }
    else
    {
        CBaseProcess::Execute("INSERT INTO TCfg_Email VALUES (?, ?, ?, ?, ?, ?, ?, ?); ", params);
    }
}

// After this Select returns false with port 25, and the next Update inserts.
void CEmailDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TCFG_Email;");
}
}  // namespace Kestrel
