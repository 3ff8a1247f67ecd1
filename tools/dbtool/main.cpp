/*
 * Passes the arguments after the program name to Run, prints any message and returns Run's exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "DBToolApp.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string message;
    int code = KestrelDBTool::Run(args, message);
    if (!message.empty())
    {
        std::cerr << message << std::endl;
    }
    return code;
}
