#pragma once
// The fisheye settings file, default.ini in the program folder (through the path helpers).
//
// Threads: GUI thread.

#include <QSettings>

// A new settings object on the file, INI format; the caller deletes it (which writes it).
QSettings* getCofnigSetting();
