#pragma once
// The database steps of the start-up, in order: a waiting repair goes in place; RevUzi.db is
// checked, created from the staged work copy or the template, replaced by a staged copy, or
// upgraded; then a staged resource database goes in place.
//
// Threads: GUI thread, before the core starts; the upgrade callback may run the upgrade thread
// behind a busy dialog and return when it has ended.

#include <QString>

#include <functional>
#include <string>

class CDBProvision
{
public:
    enum Result
    {
        START_OK,      // go on with the core; notice may hold a text to show
        START_FAILED,  // show error; the client does not start
        START_REPAIR,  // the live file was damaged and moved to damagedPath; offer its repair
    };

    // Runs the upgrade and answers its outcome, setting the text on failure. Empty: runs
    // RevUziProcess::UpdateDB on the calling thread.
    using UpgradeFn = std::function<bool(QString& error)>;

    static Result Run(QString& error, QString& notice, std::string& damagedPath,
                      const UpgradeFn& upgrade = UpgradeFn());
};
