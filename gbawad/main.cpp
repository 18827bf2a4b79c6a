/*
 * Runs the tool on the command line and flushes its output before returning the tool's status.
 */
#include <iostream>

#include "common/command_line.hpp"

#include "gbawad/braskolt.hpp"

int main(int argc, char** argv) {
    const int status = braskolt::run(common::commandLine(argc, argv), std::cout);
    std::cout.flush();
    return status;
}
