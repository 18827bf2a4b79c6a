/*
 * Passes the command-line words and standard output to toolkit::run, flushes output, and returns
 * run's status as the exit code.
 */
#include <iostream>

#include "common/command_line.hpp"

#include "toolkit/tarvel.hpp"

int main(int argc, char** argv) {
    const int status = toolkit::run(common::commandLine(argc, argv), std::cout);
    std::cout.flush();
    return status;
}
