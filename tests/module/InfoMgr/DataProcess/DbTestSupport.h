#pragma once
// A fresh copy of the generated template as the program folder's RevUzi.db, in a fixed time zone,
// and a fixture that puts every table back to the template's rows before each test.

#include <gtest/gtest.h>

#include <string>

namespace KestrelTest {
// The generated template of the build.
std::string TemplatePath();
// Copies the template to <program folder>/RevUzi.db once per process; sets TZ to UTC+8.
void InstallTemplate();
// Empties every table of the shared connection and refills it from the template.
void ResetTables();
// Rows of a table of the shared connection.
int CountRows(const std::string& table, const std::string& where = std::string());

class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
};
}  // namespace KestrelTest
