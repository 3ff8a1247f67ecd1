// The download dialog's rules: each downloader state's reaction, the status cell a reported index
// names and when DownLoad is offered.
#include <gtest/gtest.h>

#include <string>

#include "DownloadFailureRules.h"
#include "EventDownloadRules.h"

namespace {
using EventDownloadRules::Cell;

// Turns null into "-" so that two texts compare by content: building a std::string from null is
// undefined, and a missing text must stay distinct from an empty one.
std::string Text(const char* text)
{
    return text == nullptr ? std::string("-") : std::string(text);
}

TEST(EventDownloadRulesTest, EachStateHasItsReaction)
{
    // One downloader state with the whole reaction expected of it; the null texts mean that no
    // status or message is given.
    struct Row
    {
        int state;
        bool begins, ends;
        Cell cell;
        const char* status;
        bool untick, fileLink, spaceText;
        const char* message;
    };
    const Row rows[] = {
        {0, false, false, Cell::None, nullptr, false, false, false, nullptr},
        {1, true, false, Cell::None, nullptr, false, false, false, nullptr},
        {2, false, true, Cell::Stopped, "Manual Stop", false, true, true, nullptr},
        {3, false, true, Cell::None, nullptr, false, false, false, "Download Completed."},
        {4, false, true, Cell::Stopped, "Download Exception", false, false, false, "Download Exception"},
        {5, false, false, Cell::Current, "Downloading", false, false, false, nullptr},
        {6, false, false, Cell::Current, "Download Completed", true, true, false, nullptr},
        {7, false, false, Cell::None, nullptr, false, false, false, nullptr},
        {-1, false, false, Cell::None, nullptr, false, false, false, nullptr},
    };
    // The last two rows, 7 and -1, lie outside the states 0 to 6 and must give the same empty
    // reaction as 0. State 2 ends the download with a status but no message, while 3 has a message
    // but touches no cell.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.state);
        const EventDownloadRules::Reaction r = EventDownloadRules::ReactionTo(row.state);
        EXPECT_EQ(r.begins, row.begins);
        EXPECT_EQ(r.ends, row.ends);
        EXPECT_EQ(r.cell, row.cell);
        EXPECT_EQ(Text(r.status), Text(row.status));
        EXPECT_EQ(r.untick, row.untick);
        EXPECT_EQ(r.fileLink, row.fileLink);
        EXPECT_EQ(r.spaceText, row.spaceText);
        EXPECT_EQ(Text(r.message), Text(row.message));
    }
}

TEST(EventDownloadRulesTest, IndexesOutsideTheDownloadNameNoCell)
{
    // Each row is index, number of files and expected result. With 2 files, index 1 is the last
    // one accepted and 2 is already one too far; with 0 files even index 0 names nothing, so the
    // result is -1.
    const int rows[][3] = {{0, 2, 0}, {1, 2, 1}, {2, 2, -1}, {-1, 2, -1}, {0, 0, -1}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(EventDownloadRules::StatusIndex(row[0], row[1]), row[2]) << row[0] << " of " << row[1];
    }
}

TEST(EventDownloadRulesTest, DownLoadIsOfferedWhileIdleWithATickedRow)
{
    // A header of 0 means nothing is ticked; 1 and 2 both count as ticked. A running download wins
    // over either.
    const struct
    {
        bool busy;
        int header;
        bool offered;
    } rows[] = {{false, 0, false}, {false, 1, true}, {false, 2, true}, {true, 1, false}, {true, 2, false}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(EventDownloadRules::DownloadOffered(row.busy, row.header), row.offered)
            << row.busy << " " << row.header;
    }
}

TEST(EventDownloadRulesTest, TitleAndNoticesKeepTheWindowTitleReadable)
{
    // The blank in front of " Window01" is dropped in both texts. An empty window title leaves the
    // brackets of the dialog title empty, but the notice then begins with its own words and no
    // stray blank.
    const struct
    {
        const char* windowTitle;
        const char* title;
        const char* notice;
    } rows[] = {
        {" Window01:Lobby Camera01", "Files download(Window01:Lobby Camera01)",
         "Window01:Lobby Camera01 Download Completed."},
        {"Window04:Gate Cam", "Files download(Window04:Gate Cam)", "Window04:Gate Cam Download Completed."},
        {"", "Files download()", "Download Completed."},
    };
    for (const auto& row : rows)
    {
        const QString windowTitle = QString::fromUtf8(row.windowTitle);
        EXPECT_EQ(EventDownloadRules::DialogTitle(QStringLiteral("Files download"), windowTitle).toStdString(),
                  row.title);
        EXPECT_EQ(DownloadFailureRules::Notice(windowTitle, QStringLiteral("Download Completed.")).toStdString(),
                  row.notice);
    }
}
}  // namespace
