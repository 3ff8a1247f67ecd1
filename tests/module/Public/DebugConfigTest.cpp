#include "DebugConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "LogService.h"
#include "TestSupport.h"

namespace Kestrel {
namespace {
struct Switches
{
    bool stream, decode, draw, alarm, t1, t2, t3, t4, t5;
};

Switches Read(const CDebugConfig& config)
{
    const auto& p = config.GetPreviewConfig();
    const auto& t = config.GetTemplateConfig();
    return {p.m_bOnStream, p.m_bOnDecode, p.m_bOnDraw, config.GetAlarmConfig().m_bOnAlarm, t.m_bOnTemp1, t.m_bOnTemp2,
            t.m_bOnTemp3,  t.m_bOnTemp4,  t.m_bOnTemp5};
}

struct FileCase
{
    const char* name;
    const char* content;  // null: no file
    Switches expected;
    const char* report;  // the one log line about the file, "%s" standing for its path
};

// The texts of the log lines under folder that name the file, each without its time and level.
std::vector<std::string> LinesAbout(const std::string& folder, const std::string& file)
{
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string text = KestrelTest::ReadFile(entry.path().string());
        for (std::string::size_type start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
        {
            const std::string line = text.substr(start, end - start);
            const std::string::size_type level = line.find("][DBG] ");
            if (line.find(file) != std::string::npos && level != std::string::npos)
            {
                lines.push_back(line.substr(level + 7));
            }
        }
    }
    return lines;
}

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << '"' << c.name << '"';
}

const Switches kAllOn{true, true, true, true, true, true, true, true, true};

class DebugConfigTest : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(DebugConfigTest, ReadsModuleXml)
{
    const FileCase& c = GetParam();
    std::string path = KestrelTest::ProgramDir() + "/Module.xml";
    std::remove(path.c_str());
    if (c.content != nullptr)
    {
        KestrelTest::WriteFile(path, c.content);
    }
    const std::string logs = KestrelTest::ProgramDir() + "/log_" + c.name + "/";
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, logs.c_str(), 0, 0), 0);
    CDebugConfig config;
    DisableTarget(LOG_TARGET_FILE);  // the only target: the service stops once its lines are written
    char report[512];
    std::snprintf(report, sizeof(report), c.report, path.c_str());
    EXPECT_EQ(LinesAbout(logs, path), std::vector<std::string>{report});
    Switches s = Read(config);
    const Switches& e = c.expected;
    EXPECT_EQ(s.stream, e.stream);
    EXPECT_EQ(s.decode, e.decode);
    EXPECT_EQ(s.draw, e.draw);
    EXPECT_EQ(s.alarm, e.alarm);
    EXPECT_EQ(s.t1, e.t1);
    EXPECT_EQ(s.t2, e.t2);
    EXPECT_EQ(s.t3, e.t3);
    EXPECT_EQ(s.t4, e.t4);
    EXPECT_EQ(s.t5, e.t5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugConfigTest,
    ::testing::Values(
        FileCase{"missing_file", nullptr, kAllOn, "Failed to load [%s]"},
        FileCase{"not_xml", "this is not xml <", kAllOn, "Failed to load [%s]"},
        FileCase{"wrong_root", "<Other><Debug><Alarm><OnAlarm>0</OnAlarm></Alarm></Debug></Other>", kAllOn,
                 "Failed to load [%s]"},
        FileCase{"no_debug", "<Module><Preview><OnStream>0</OnStream></Preview></Module>", kAllOn,
                 "[%s] no Debug configuration"},
        FileCase{"only_alarm_off",
                 "<Module><Debug><Alarm><OnAlarm>0</OnAlarm></Alarm></Debug></Module>",
                 {true, true, true, false, true, true, true, true, true},
                 "Load [%s] successful"},
        FileCase{"all_off",
                 "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Module><Debug>"
                 "<Preview><OnStream>0</OnStream><OnDecode>0</OnDecode><OnDraw>0</OnDraw></Preview>"
                 "<Alarm><OnAlarm>0</OnAlarm></Alarm>"
                 "<Template><OnTemp1>0</OnTemp1><OnTemp2>0</OnTemp2><OnTemp3>0</OnTemp3><OnTemp4>0</OnTemp4>"
                 "<OnTemp5>0</OnTemp5></Template></Debug></Module>",
                 {false, false, false, false, false, false, false, false, false},
                 "Load [%s] successful"},
        FileCase{"template_before_preview",
                 "<Module><Debug><Template><OnTemp1>0</OnTemp1></Template>"
                 "<Preview><OnDecode>0</OnDecode></Preview></Debug></Module>",
                 {true, false, true, true, true, true, true, true, true},
                 "Load [%s] successful"},
        FileCase{"draw_before_stream",
                 "<Module><Debug><Preview><OnDraw>0</OnDraw><OnStream>0</OnStream></Preview></Debug></Module>",
                 {false, true, true, true, true, true, true, true, true},
                 "Load [%s] successful"},
        FileCase{"non_zero_and_non_number",
                 "<Module><Debug><Preview><OnStream>7</OnStream><OnDecode>abc</OnDecode><OnDraw> 1 </OnDraw>"
                 "</Preview></Debug></Module>",
                 {true, false, true, true, true, true, true, true, true},
                 "Load [%s] successful"},
        FileCase{"skipped_switch_keeps_default",
                 "<Module><Debug><Template><OnTemp2>0</OnTemp2><OnTemp1>0</OnTemp1><OnTemp3>0</OnTemp3></Template>"
                 "</Debug></Module>",
                 {true, true, true, true, false, true, false, true, true},
                 "Load [%s] successful"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace Kestrel
