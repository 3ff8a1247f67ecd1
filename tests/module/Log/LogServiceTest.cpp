#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "LogService.h"
#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;
using KestrelTest::ProgramDir;
using KestrelTest::ReadFile;

constexpr unsigned kHeaderLength = 31;  // "[YYYY-MM-DD hh:mm:ss.mmm][INF] "

// A fresh folder in the program folder, with its final "/".
std::string MakeDir(const std::string& name)
{
    std::string dir = ProgramDir() + "/" + name;
    fs::create_directories(dir);
    return dir + "/";
}

// Every regular file of a folder, name to content.
std::map<std::string, std::string> FilesIn(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
    {
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    return files;
}

// Lines without their CR LF; the text after the header of each.
std::vector<std::string> LineTexts(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
        {
            lines.push_back("<unterminated>" + text.substr(start));
            break;
        }
        std::string line = text.substr(start, end - start);
        lines.push_back(line.size() >= kHeaderLength ? line.substr(kHeaderLength) : "<short>" + line);
        start = end + 2;
    }
    return lines;
}

std::string WorkingName(unsigned number)
{
    return "ClientLog_" + std::to_string(number) + "_W.log";
}
std::string FinalName(unsigned number)
{
    return "ClientLog_" + std::to_string(number) + ".log";
}

// A text whose every byte depends on its id, so a damaged or mixed-up line is seen.
std::string Payload(unsigned id, size_t length)
{
    std::string text(length, 'a');
    for (size_t i = 0; i < length; ++i)
    {
        text[i] = static_cast<char>('a' + (id * 7 + i) % 26);
    }
    return text;
}

// Standard output sent into a pipe that is read only when the test says so: a target that can
// be made as slow as wanted. Nothing may print to standard output between construction and
// Finish (a failed expectation would); checks come after Finish.
class StdoutPipe
{
public:
    StdoutPipe()
    {
        m_ok = pipe(m_fd) == 0;
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_ok = m_ok && m_saved >= 0 && dup2(m_fd[1], STDOUT_FILENO) >= 0;
    }
    ~StdoutPipe() { Finish(); }

    bool Ok() const { return m_ok; }

    // Fills the pipe with '#' so that the next write to standard output blocks until read.
    void FillUp()
    {
        int flags = fcntl(m_fd[1], F_GETFL);
        fcntl(m_fd[1], F_SETFL, flags | O_NONBLOCK);
        const std::string filler(4096, '#');
        for (;;)
        {
            ssize_t n = write(m_fd[1], filler.data(), filler.size());
            if (n <= 0)
            {
                break;
            }
            m_filled += static_cast<size_t>(n);
        }
        fcntl(m_fd[1], F_SETFL, flags);
    }
    size_t Filled() const { return m_filled; }

    void StartReading(size_t chunk)
    {
        if (m_reader.joinable())
        {
            return;
        }
        m_reader = std::thread([this, chunk] {
            std::vector<char> buffer(chunk);
            for (;;)
            {
                ssize_t n = read(m_fd[0], buffer.data(), buffer.size());
                if (n > 0)
                {
                    m_text.append(buffer.data(), static_cast<size_t>(n));
                }
                else if (n < 0 && errno == EINTR)
                {
                    continue;
                }
                else
                {
                    break;
                }
            }
        });
    }

    // Restores standard output and returns everything that went into the pipe.
    const std::string& Finish()
    {
        if (m_finished)
        {
            return m_text;
        }
        m_finished = true;
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        close(m_fd[1]);
        StartReading(65536);
        m_reader.join();
        close(m_fd[0]);
        return m_text;
    }

private:
    int m_fd[2] = {-1, -1};
    int m_saved = -1;
    bool m_ok = false;
    bool m_finished = false;
    size_t m_filled = 0;
    std::thread m_reader;
    std::string m_text;
};

// Each test of the process-wide service leaves it stopped, without targets, with the stopped
// mark cleared and the threshold back at 3.
class GlobalLog : public ::testing::Test
{
protected:
    void TearDown() override
    {
        DisableTarget(LOG_TARGET_STDOUT);
        DisableTarget(LOG_TARGET_DEBUG);
        DisableTarget(LOG_TARGET_FILE);
        StopLogService(false);
        AdjustLogLevel(LOG_INF);
    }

    static LogService* Service() { return GetLogService(); }
    // The working file the file target writes now.
    static std::string CurrentFile(const std::string& dir) { return dir + WorkingName(Service()->FileIndex() + 1); }
};

TEST_F(GlobalLog, ReturnCodesFollowTheServiceState)
{
    const std::string dir = MakeDir("codes");
    // Through a pointer, so the compiler's format check lets the null format pass.
    int (*write)(int, const char*, int, const char*, ...) = WriteLog;
    EXPECT_EQ(StartLogService(), 0);

    EXPECT_EQ(write(LOG_INF, __FILE__, __LINE__, nullptr), -6);
    EXPECT_EQ(WriteLog(LOG_INF, nullptr, __LINE__, "x"), -6);
    EXPECT_EQ(WriteLog(LOG_INF, __FILE__, __LINE__, "no target"), -5);
    EXPECT_FALSE(Service()->IsStarted());

    EXPECT_EQ(EnableTarget(3, nullptr, 0, 0), -6);
    EXPECT_EQ(DisableTarget(-1), -6);
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), 0);
    EXPECT_EQ(Service()->MaxFileSize(), LogService::kDefaultFileSize);
    EXPECT_FALSE(Service()->Wrap());
    const std::string file = CurrentFile(dir);

    AdjustLogLevel(LOG_ERR);
    EXPECT_EQ(WriteLog(LOG_DBG, __FILE__, __LINE__, "filtered"), -3);
    EXPECT_FALSE(Service()->IsStarted());
    AdjustLogLevel(LOG_INF);

    EXPECT_EQ(WriteLog(LOG_INF, __FILE__, __LINE__, "first %d", 1), 0);
    EXPECT_TRUE(Service()->IsStarted());

    // A final stop drains the queue, clears the file target and refuses to start again.
    EXPECT_EQ(StopLogService(true), 0);
    EXPECT_FALSE(Service()->IsStarted());
    EXPECT_EQ(Service()->Folder(), "");
    EXPECT_TRUE(Service()->Wrap());
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), 0);
    EXPECT_EQ(WriteLog(LOG_ERR, __FILE__, __LINE__, "refused"), -2);
    EXPECT_FALSE(Service()->IsStarted());

    // Clearing the mark lets logging resume; the file left with its working name is continued.
    EXPECT_EQ(StopLogService(false), 0);
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), 0);
    EXPECT_EQ(WriteLog(LOG_ERR, __FILE__, __LINE__, "second"), 0);
    EXPECT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_FALSE(Service()->IsStarted());

    const std::string content = ReadFile(file);
    EXPECT_EQ(LineTexts(content), (std::vector<std::string>{"first 1", "second"}));
    EXPECT_TRUE(std::regex_match(content.substr(0, content.find("\r\n")),
                                 std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]\[INF\] first 1)")));
    EXPECT_NE(content.find("][ERR] second\r\n"), std::string::npos);
}

TEST_F(GlobalLog, FileFolderIsNormalisedOrRefused)
{
    const std::string base = ProgramDir();
    // The longest folder, in parts of 200 characters (a name's own limit is 255), made but its last.
    std::string longName;
    size_t left = LogService::kMaxFolderLength - base.size() - 1;
    while (left > 201)
    {
        longName += std::string(200, 'd') + "/";
        left -= 201;
    }
    longName += std::string(left, 'd');
    fs::create_directories(fs::path(base + "/" + longName).parent_path());
    struct Row
    {
        const char* name;
        std::string given;
        int result;
        std::string folder;  // expected afterwards
    };
    const std::vector<Row> rows = {
        {"backslashes_and_no_final_separator", base + "\\bs\\logs", 0, base + "/bs/logs/"},
        {"final_separator_kept", base + "/plain/", 0, base + "/plain/"},
        {"final_separator_added", base + "/noslash", 0, base + "/noslash/"},
        {"longest_folder_accepted", base + "/" + longName, 0, base + "/" + longName + "/"},
        {"longer_folder_refused_and_nothing_changes", base + "/" + longName + "x", -6, base + "/" + longName + "/"},
    };
    fs::create_directories(base + "/bs");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EnableTarget(LOG_TARGET_FILE, row.given.c_str(), 300, 1), row.result);
        EXPECT_EQ(Service()->Folder(), row.folder);
        if (row.result == 0)
        {
            EXPECT_EQ(Service()->MaxFileSize(), 300u);
            EXPECT_TRUE(Service()->Wrap());
            EXPECT_TRUE(fs::is_directory(row.folder));
        }
    }

    // Lines of the normalised folder land in it.
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, rows[0].given.c_str(), 0, 0), 0);
    const std::string file = CurrentFile(rows[0].folder);
    EXPECT_EQ(WriteLog(LOG_INF, __FILE__, __LINE__, "into bs"), 0);
    EXPECT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_EQ(LineTexts(ReadFile(file)), std::vector<std::string>{"into bs"});
}

TEST_F(GlobalLog, OverlongTextIsCutToOneLine)
{
    const std::string dir = MakeDir("long");
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), 0);
    const std::string file = CurrentFile(dir);
    const std::string text(20000, 'x');
    EXPECT_EQ(WriteLog(LOG_DBG, __FILE__, __LINE__, "%s", text.c_str()), 0);
    EXPECT_EQ(WriteLog(LOG_DBG, __FILE__, __LINE__, "after"), 0);
    EXPECT_EQ(DisableTarget(LOG_TARGET_FILE), 0);

    const std::string content = ReadFile(file);
    const size_t first = LogService::kLineSize - 1;  // the buffer less its terminating zero
    ASSERT_GT(content.size(), first);
    EXPECT_EQ(content.substr(first - 2, 2), "\r\n");
    EXPECT_EQ(content.find("\r\n"), first - 2);
    EXPECT_EQ(LineTexts(content), (std::vector<std::string>{std::string(first - 2 - kHeaderLength, 'x'), "after"}));
}

TEST_F(GlobalLog, LinesOfSeveralThreadsKeepTheirOrder)
{
    const std::string dir = MakeDir("threads");
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), 0);
    const std::string file = CurrentFile(dir);
    constexpr int kThreads = 8;
    constexpr int kLines = 1000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([t] {
            for (int n = 0; n < kLines; ++n)
            {
                while (WriteLog(LOG_INF, __FILE__, __LINE__, "T%d N%d", t, n) == -4)
                {
                    std::this_thread::yield();
                }
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(DisableTarget(LOG_TARGET_FILE), 0);

    std::vector<int> next(kThreads, 0);
    int bad = 0;
    for (const std::string& line : LineTexts(ReadFile(file)))
    {
        int t = -1;
        int n = -1;
        if (std::sscanf(line.c_str(), "T%d N%d", &t, &n) != 2 || t < 0 || t >= kThreads || n != next[t])
        {
            ++bad;
            continue;
        }
        ++next[t];
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(next, std::vector<int>(kThreads, kLines));
}

TEST_F(GlobalLog, FullRingRefusesAndKeepsEveryQueuedLine)
{
    constexpr size_t kText = 8000;
    const size_t lineLength = kHeaderLength + 6 + kText + 3;
    std::vector<int> accepted;
    int refusedWhileBlocked = 0;
    bool acceptedAgain = false;
    std::string output;
    size_t filled = 0;
    size_t queuedWhenFull = 0;
    {
        StdoutPipe pipe;
        ASSERT_TRUE(pipe.Ok());
        pipe.FillUp();
        EnableTarget(LOG_TARGET_STDOUT, nullptr, 0, 0);
        int id = 0;
        // Nobody reads the full pipe: the writer blocks on its first line and the ring fills up.
        for (; id < 1000; ++id)
        {
            int result = WriteLog(LOG_INF, __FILE__, __LINE__, "R%04d %s", id, Payload(id, kText).c_str());
            if (result != 0)
            {
                break;
            }
            accepted.push_back(id);
        }
        for (int i = 0; i < 5; ++i)
        {
            int result = WriteLog(LOG_INF, __FILE__, __LINE__, "R%04d %s", id, Payload(id, kText).c_str());
            refusedWhileBlocked += result == -4;
            if (result == 0)
            {
                accepted.push_back(id++);
            }
        }
        queuedWhenFull = accepted.size();
        pipe.StartReading(4096);
        acceptedAgain = KestrelTest::WaitFor(
            [&] { return WriteLog(LOG_INF, __FILE__, __LINE__, "R%04d %s", id, Payload(id, kText).c_str()) == 0; });
        if (acceptedAgain)
        {
            accepted.push_back(id);
        }
        DisableTarget(LOG_TARGET_STDOUT);
        output = pipe.Finish();
        filled = pipe.Filled();
    }
    ASSERT_GE(output.size(), filled);
    EXPECT_EQ(output.substr(0, filled), std::string(filled, '#'));
    output.erase(0, filled);
    EXPECT_EQ(refusedWhileBlocked, 5);
    EXPECT_TRUE(acceptedAgain);
    // The ring held close to its size: at most two lines' worth lost to placement.
    EXPECT_GE(queuedWhenFull * lineLength, LogService::kRingSize - 2 * lineLength);
    EXPECT_LE(queuedWhenFull * lineLength, LogService::kRingSize);

    std::vector<std::string> expected;
    for (int id : accepted)
    {
        char prefix[16];
        std::snprintf(prefix, sizeof(prefix), "R%04d ", id);
        expected.push_back(prefix + Payload(id, kText));
    }
    std::vector<std::string> lines = LineTexts(output);
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines == expected) << "a queued line was lost, damaged or reordered";
}

TEST_F(GlobalLog, SlowTargetLosesNoQueuedLine)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    std::string output;
    {
        StdoutPipe pipe;
        ASSERT_TRUE(pipe.Ok());
        EnableTarget(LOG_TARGET_STDOUT, nullptr, 0, 0);
        pipe.StartReading(4096);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
        {
            threads.emplace_back([t] {
                for (int n = 0; n < kLines; ++n)
                {
                    // Lengths vary so the ring wraps at ever other places.
                    std::string payload = Payload(t * kLines + n, 500 + (n * 997 + t * 131) % 6000);
                    while (WriteLog(LOG_INF, __FILE__, __LINE__, "T%d N%d %s", t, n, payload.c_str()) == -4)
                    {
                        std::this_thread::yield();
                    }
                }
            });
        }
        for (auto& thread : threads)
        {
            thread.join();
        }
        DisableTarget(LOG_TARGET_STDOUT);
        output = pipe.Finish();
    }
    std::vector<int> next(kThreads, 0);
    int bad = 0;
    for (const std::string& line : LineTexts(output))
    {
        int t = -1;
        int n = -1;
        int used = 0;
        if (std::sscanf(line.c_str(), "T%d N%d %n", &t, &n, &used) != 2 || t < 0 || t >= kThreads || n != next[t] ||
            line.substr(used) != Payload(t * kLines + n, 500 + (n * 997 + t * 131) % 6000))
        {
            ++bad;
            continue;
        }
        ++next[t];
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(next, std::vector<int>(kThreads, kLines));
}

TEST_F(GlobalLog, StoppingWhileOthersWriteIsSafe)
{
    const std::string dir = MakeDir("race");
    const std::string text = Payload(1, 8000);
    std::atomic<bool> done{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&] {
            while (!done)
            {
                int result = WriteLog(LOG_INF, __FILE__, __LINE__, "%s", text.c_str());
                if (result != 0 && result != -2 && result != -4 && result != -5)
                {
                    ++unexpected;
                }
            }
        });
    }
    for (int cycle = 0; cycle < 30; ++cycle)
    {
        EnableTarget(LOG_TARGET_FILE, dir.c_str(), 4096, 1);
        KestrelTest::WaitFor([] { return GetLogService()->IsStarted(); }, std::chrono::milliseconds(500));
        DisableTarget(LOG_TARGET_FILE);
    }
    done = true;
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(unexpected, 0);
    // A writer that passed the target check just before the last stop may have started it again.
    EXPECT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_FALSE(Service()->IsStarted());
}

// ---- File rotation, on a service object of the test's own --------------------------------------

// A 50-byte line (48 characters and CR LF) that names its number.
std::string NumberedLine(int n)
{
    char text[64];
    std::snprintf(text, sizeof(text), "line %04d", n);
    std::string line = text;
    line.resize(48, '.');
    return line + "\r\n";
}

TEST(LogFiles, RotationNumbersTheFiles)
{
    struct Row
    {
        const char* name;
        bool wrap;
        int lines;
    };
    const Row rows[] = {
        {"six_files_without_wrap", false, 12},
        {"past_one_hundred_without_wrap", false, 202},
        {"past_one_hundred_with_wrap", true, 202},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string dir = MakeDir(std::string("rotation_") + row.name);
        // Left by an earlier run: replaced once this run finishes its own file of that number.
        KestrelTest::WriteFile(dir + FinalName(1), "stale\r\n");
        LogService service;
        ASSERT_EQ(service.SwitchFileService(true, dir.c_str(), 100, row.wrap), 0);
        for (int n = 0; n < row.lines; ++n)
        {
            std::string line = NumberedLine(n);
            ASSERT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), 0);
        }

        // Two lines fit a file of 100 bytes; file r (from 0) holds lines 2r and 2r + 1.
        std::map<std::string, std::string> expected;
        const int files = (row.lines + 1) / 2;
        for (int r = 0; r < files; ++r)
        {
            unsigned number = row.wrap ? r % 100 + 1 : r + 1;
            expected.erase(FinalName(number));
            std::string content = NumberedLine(2 * r) + (2 * r + 1 < row.lines ? NumberedLine(2 * r + 1) : "");
            expected[r + 1 == files ? WorkingName(number) : FinalName(number)] = content;
        }
        EXPECT_TRUE(FilesIn(dir) == expected);
        EXPECT_EQ(service.FileIndex(), row.wrap ? (files - 1) % 100 : static_cast<unsigned>(files - 1));
    }
}

TEST(LogFiles, LongLineGoesWholeIntoAFreshFile)
{
    const std::string dir = MakeDir("longline");
    LogService service;
    ASSERT_EQ(service.SwitchFileService(true, dir.c_str(), 100, false), 0);
    const std::string lines[] = {NumberedLine(1), std::string(298, 'L') + "\r\n", NumberedLine(2)};
    for (const std::string& line : lines)
    {
        ASSERT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), 0);
    }
    EXPECT_TRUE(FilesIn(dir) == (std::map<std::string, std::string>{
                                    {FinalName(1), lines[0]}, {FinalName(2), lines[1]}, {WorkingName(3), lines[2]}}));
}

// A start continues the working file an earlier run left, and never removes or replaces a file
// that earlier runs (or another process in the same folder) left there.
TEST(LogFiles, StartContinuesTheEarlierWorkingFileAndKeepsEveryEarlierFile)
{
    using Files = std::map<std::string, std::string>;
    const std::string line = NumberedLine(7);
    const std::string full(95, 'o');
    struct Row
    {
        const char* name;
        Files before;
        Files after;  // this run's line is written where "+" stands
    };
    const Row rows[] = {
        {"room_left", {{WorkingName(1), "old\r\n"}}, {{WorkingName(1), "old\r\n+"}}},
        {"full", {{WorkingName(1), full}}, {{FinalName(1), full}, {WorkingName(2), "+"}}},
        {"finished_file_of_the_first_number",
         {{FinalName(1), "earlier\r\n"}},
         {{FinalName(1), "earlier\r\n"}, {WorkingName(1), "+"}}},
        {"full_beside_a_finished_file_of_its_number",
         {{FinalName(1), "earlier\r\n"}, {WorkingName(1), full}, {FinalName(2), "second\r\n"}},
         {{FinalName(1), "earlier\r\n"}, {WorkingName(1), full}, {FinalName(2), "second\r\n"}, {WorkingName(2), "+"}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string dir = MakeDir(std::string("earlier_") + row.name);
        for (const auto& file : row.before)
        {
            KestrelTest::WriteFile(dir + file.first, file.second);
        }
        LogService service;
        ASSERT_EQ(service.SwitchFileService(true, dir.c_str(), 100, false), 0);
        ASSERT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), 0);
        Files expected;
        for (const auto& file : row.after)
        {
            std::string content = file.second;
            const std::string::size_type plus = content.find('+');
            expected[file.first] = plus == std::string::npos ? content : content.replace(plus, 1, line);
        }
        EXPECT_TRUE(FilesIn(dir) == expected);
    }
}

TEST(LogFiles, NewFolderTakesTheNextLines)
{
    const std::string first = MakeDir("switch_first");
    const std::string second = MakeDir("switch_second");
    LogService service;
    const std::string lines[] = {NumberedLine(1), NumberedLine(2)};
    ASSERT_EQ(service.SwitchFileService(true, first.c_str(), 1000, false), 0);
    ASSERT_EQ(service.InputDataToFile(lines[0].c_str(), static_cast<unsigned>(lines[0].size())), 0);
    ASSERT_EQ(service.SwitchFileService(true, second.c_str(), 1000, false), 0);
    ASSERT_EQ(service.InputDataToFile(lines[1].c_str(), static_cast<unsigned>(lines[1].size())), 0);
    EXPECT_TRUE(FilesIn(first) == (std::map<std::string, std::string>{{WorkingName(1), lines[0]}}));
    EXPECT_TRUE(FilesIn(second) == (std::map<std::string, std::string>{{WorkingName(1), lines[1]}}));
}

TEST(LogFiles, FolderMadeByTheServiceIsTheOwnersOnly)
{
    const mode_t mask = umask(0);  // the widest a process could ask for
    const std::string dir = ProgramDir() + "/made_here/";
    LogService service;
    const int result = service.SwitchFileService(true, dir.c_str(), 100, false);
    umask(mask);
    ASSERT_EQ(result, 0);
    struct stat st;
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// A folder that cannot be made (its parent is missing, or a file has its name) is refused, so
// that the caller can tell and nothing it logs is lost unseen; the earlier folder stays on.
TEST(LogFiles, FolderThatCannotBeMadeIsRefused)
{
    const std::string kept = MakeDir("kept");
    KestrelTest::WriteFile(ProgramDir() + "/plainfile", "x");
    LogService service;
    ASSERT_EQ(service.SwitchFileService(true, kept.c_str(), 100, true), 0);
    for (const std::string& dir : {ProgramDir() + "/missing/deeper/", ProgramDir() + "/plainfile/"})
    {
        SCOPED_TRACE(dir);
        EXPECT_EQ(service.SwitchFileService(true, dir.c_str(), 300, false), LogService::kErrorFolderUnusable);
        EXPECT_EQ(service.Folder(), kept);
        EXPECT_EQ(service.MaxFileSize(), 100u);
        EXPECT_TRUE(service.Wrap());
    }
    EXPECT_FALSE(fs::exists(ProgramDir() + "/missing"));
    const std::string line = NumberedLine(1);
    EXPECT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), 0);
    EXPECT_TRUE(FilesIn(kept) == (std::map<std::string, std::string>{{WorkingName(1), line}}));
}

TEST_F(GlobalLog, EnableTargetTellsAFolderThatCannotBeMade)
{
    const std::string dir = ProgramDir() + "/missing/deeper/";
    EXPECT_EQ(EnableTarget(LOG_TARGET_FILE, dir.c_str(), 0, 0), -8);
    EXPECT_EQ(Service()->Folder(), "");
    EXPECT_FALSE(fs::exists(ProgramDir() + "/missing"));
}

TEST(LogFiles, UnopenableFileDropsTheLine)
{
    // The folder goes away after it was taken.
    const std::string dir = MakeDir("gone");
    LogService service;
    ASSERT_EQ(service.SwitchFileService(true, dir.c_str(), 100, false), 0);
    fs::remove(dir);
    const std::string line = NumberedLine(1);
    EXPECT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), -8);
    EXPECT_FALSE(fs::exists(dir));

    // Off, nothing is written and nothing fails.
    EXPECT_EQ(service.SwitchFileService(false, nullptr, 0, false), 0);
    EXPECT_EQ(service.InputDataToFile(line.c_str(), static_cast<unsigned>(line.size())), 0);
    EXPECT_EQ(service.Folder(), "");
    EXPECT_EQ(service.MaxFileSize(), 0u);
    EXPECT_TRUE(service.Wrap());
}

// The default folder, reached through the one function that names it.
class LocalDefaultLog : public LogService
{
public:
    std::string DefaultFolder() const override { return ProgramDir() + "/sdklog/"; }
};

TEST(LogFiles, NoFolderTakesTheDefaultFolder)
{
    EXPECT_EQ(LogService().DefaultFolder(), "/home/sdklog/");
    for (const char* folder : {static_cast<const char*>(nullptr), ""})
    {
        LocalDefaultLog service;
        ASSERT_EQ(service.SwitchFileService(true, folder, 0, false), 0);
        EXPECT_EQ(service.Folder(), ProgramDir() + "/sdklog/");
        EXPECT_EQ(service.MaxFileSize(), LogService::kDefaultFileSize);
        EXPECT_TRUE(fs::is_directory(ProgramDir() + "/sdklog"));
    }
}

TEST(LogFiles, ServiceQueuesOnlyWhileStarted)
{
    const std::string dir = MakeDir("local");
    LogService service;
    const char text[] = "queued\r\n";
    EXPECT_EQ(service.PushData(text, sizeof(text)), -2);
    EXPECT_EQ(service.PushData(nullptr, 4), -6);
    ASSERT_EQ(service.SwitchFileService(true, dir.c_str(), 0, false), 0);
    ASSERT_EQ(service.ServiceStart(), 0);
    EXPECT_EQ(service.PushData(text, sizeof(text)), 0);
    EXPECT_EQ(service.ServiceStop(true), 0);
    EXPECT_EQ(service.PushData(text, sizeof(text)), -2);
    EXPECT_TRUE(FilesIn(dir) == (std::map<std::string, std::string>{{WorkingName(1), "queued\r\n"}}));
}

TEST(LogHeader, FormatsTimeAndLevel)
{
    const struct
    {
        int level;
        const char* text;
    } rows[] = {{LOG_DISABLE, "DISABLE"}, {LOG_ERR, "ERR"}, {LOG_DBG, "DBG"}, {LOG_INF, "INF"}, {7, ""}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        char buffer[64];
        int length = FormatTimeAndName(buffer, sizeof(buffer), row.level, __FILE__, __LINE__);
        EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
        EXPECT_TRUE(std::regex_match(
            buffer, std::regex(std::string(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]\[)") + row.text + R"(\] )")));
    }
    char small[8];
    EXPECT_EQ(FormatTimeAndName(small, sizeof(small), LOG_INF, __FILE__, __LINE__), 7);
    EXPECT_EQ(std::strlen(small), 7u);
}
}  // namespace
