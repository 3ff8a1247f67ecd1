#pragma once
// Debug switches of the preview, alarm and template parts, read once from "Module.xml" in the
// program folder. Every switch is on unless the file turns it off.
//
// Threads: built once through CSingleton<CDebugConfig>::Instance(); read-only afterwards.

#include <string>

namespace Kestrel {
// Each Parse takes the inner markup of its element and looks for its switch elements in table
// order; a search continues after the element found before, so an element out of order is not
// seen. A number other than 0 turns a switch on; text that is not a number counts as 0.
struct CPreviewDebugConfig
{
    bool m_bOnStream = true;
    bool m_bOnDecode = true;
    bool m_bOnDraw = true;
    void Parse(const std::string& content);
};

struct CAlarmDebugConfig
{
    bool m_bOnAlarm = true;
    void Parse(const std::string& content);
};

struct CTemplateDebugConfig
{
    bool m_bOnTemp1 = true;
    bool m_bOnTemp2 = true;
    bool m_bOnTemp3 = true;
    bool m_bOnTemp4 = true;
    bool m_bOnTemp5 = true;
    void Parse(const std::string& content);
};

class CDebugConfig
{
public:
    // Reads GetCurExeDir() + "Module.xml"; a missing or unreadable file leaves every switch on.
    CDebugConfig();

    const CPreviewDebugConfig& GetPreviewConfig() const { return m_preview; }
    const CAlarmDebugConfig& GetAlarmConfig() const { return m_alarm; }
    const CTemplateDebugConfig& GetTemplateConfig() const { return m_template; }

private:
    CPreviewDebugConfig m_preview;
    CAlarmDebugConfig m_alarm;
    CTemplateDebugConfig m_template;
};
}  // namespace Kestrel
