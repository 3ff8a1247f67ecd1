#pragma once
// The client's start-up and shut-down in their fixed order, behind the executable's main: signals,
// log service, the application object, limits, the single-instance and desktop checks, the
// database step, the login, the pages behind the splash, the background device login, the main
// window and the event loop; then the way down. Returns the process exit status
// (KestrelStartup::ExitStatus).
//
// Threads: the process's main thread, which becomes the GUI thread.

int KestrelMain(int argc, char** argv);
