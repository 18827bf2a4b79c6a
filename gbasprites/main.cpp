/*
 * Runs sprbuild on the command line, flushes the output and exits with the status run returns.
 */
#include <iostream>

#include "common/command_line.hpp"

#include "gbasprites/sprbuild.hpp"

int main(int argc, char** argv) {
    const int status = gbasprites::run(common::commandLine(argc, argv), std::cout);
    std::cout.flush();
    return status;
}
