/*
 * Turns plain numbers and flags into the page's decisions without touching a widget. The free
 * functions keep no state, and ChooseLayout builds on the count from CountedWindows.
 * CPlayHeadFollow does keep state: a hand-moved view and a pending seek replace each other, and
 * Follows clears a hold once it has run out.
 */
#include "PlayBackWidgetRules.h"

namespace KestrelPlayback {
int CountedWindows(int splitType)
{
    switch (splitType)
    {
        case 1:
            return 1;
        case 2:
            return 4;
        case 4:
            return 9;
        case 8:
            return 16;
        default:
            return 0;
    }
}

CLayoutChoice ChooseLayout(int splitType, int layoutWindows, int selected, bool checkCount)
{
    CLayoutChoice choice;
    if (checkCount && layoutWindows > kPageWindows)
    {
        choice.refused = true;
        return choice;
    }
    choice.syncEnabled = splitType == 2;
    // A custom type counts 0 windows, so any selection from 0 up moves to window 0, while -1
    // stays. In the four-window layout, selection 5 moves and 3 stays.
    if (selected >= CountedWindows(splitType))
    {
        choice.select = 0;
    }
    return choice;
}

int HighestOpenWindow(const std::vector<bool>& open)
{
    int highest = 0;
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        if (open[i])
        {
            // Later windows overwrite earlier ones: open windows 0 and 2 give 3.
            highest = static_cast<int>(i) + 1;
        }
    }
    return highest;
}

int AdoptedSpeed(const std::vector<CSyncWindow>& windows, int started)
{
    int speed = 0;
    for (int w = 0; w < static_cast<int>(windows.size()) && w < 4; ++w)
    {
        if (w != started && windows[w].hasCamera)
        {
            speed = windows[w].speed;
        }
    }
    return speed;
}

bool PlayButtonPlays(bool open, bool paused, bool singleFrame)
{
    return !open || paused || singleFrame;
}

CHandleButtons HandleButtons(const std::vector<bool>& flags)
{
    // A flag missing from a short list reads as false, so its button stays off.
    auto flag = [&flags](std::size_t i) { return i < flags.size() && flags[i]; };
    CHandleButtons buttons;
    buttons.start = flag(0) || flag(1);
    buttons.startShowsPause = flag(1);
    buttons.stop = flag(2);
    buttons.fast = flag(3);
    buttons.slow = flag(4);
    buttons.frame = flag(5);
    return buttons;
}

CExpandPictures ExpandPictures(int expandState)
{
    CExpandPictures pictures;
    pictures.expandTicked = expandState == 2;
    pictures.shrinkTicked = expandState == 0;
    return pictures;
}

void CPlayHeadFollow::ViewMoved(int64_t nowMs)
{
    m_moved = true;
    m_movedAt = nowMs;
    m_seeking = false;
}

void CPlayHeadFollow::Seeked(int64_t target, int64_t nowMs)
{
    m_seeking = true;
    m_target = target;
    m_seekedAt = nowMs;
    m_moved = false;
}

bool CPlayHeadFollow::Follows(int64_t playTime, int64_t nowMs, bool dragging)
{
    if (dragging)
    {
        return false;
    }
    if (m_seeking)
    {
        const int64_t off = playTime > m_target ? playTime - m_target : m_target - playTime;
        // With target 1000, play time 1002 ends the seek at once, while 1003 holds the bar until
        // 5000 ms have passed since the seek.
        if (off > kNearSeconds && nowMs - m_seekedAt < kSeekWaitMs)
        {
            return false;
        }
        m_seeking = false;
    }
    if (m_moved)
    {
        if (nowMs - m_movedAt < kHoldMs)
        {
            return false;
        }
        m_moved = false;
    }
    return true;
}
}  // namespace KestrelPlayback
