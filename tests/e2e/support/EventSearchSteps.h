#pragma once
// Steps of the Event Search page for the walks: the motion events of one camera searched up to
// now and the first one played in the first window.
//
// Threads: GUI thread (the walk's steps).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

#include "WalkDriver.h"

class CEventSearch;

namespace KestrelE2E {
// The Event Search page; null before it is made.
CEventSearch* EventPage();

// Where a search up to `now` starts: today's midnight, or earlier while today holds less than
// `atLeastSeconds`.
QDateTime SearchStart(const QDateTime& now, qint64 atLeastSeconds);

struct EventSearchPlan
{
    QString group;
    QString camera;
    // The searched span reaches back at least this far from now.
    qint64 atLeastSeconds = 3600;
    // Notices every step expects.
    QStringList notices;
    // Screenshots of the page, the listed events and the playing window (empty: none).
    QString pageShot;
    QString foundShot;
    QString playingShot;
};

// Three steps once the caller opened the page: the camera's motion events searched, the first
// listed one played in the first window (its picture and time shown); then `then`.
void AddMotionEventSteps(CWalk& walk, const EventSearchPlan& plan, std::function<void()> then);
}  // namespace KestrelE2E
