/*
 * Runs ROSTEK on the process's arguments and standard output, returning its status.
 */
#include <iostream>

#include "common/command_line.hpp"

#include "gbadump/rostek.hpp"

int main(int argc, char** argv) {
    const int status = gbadump::run(common::commandLine(argc, argv), std::cout);
    std::cout.flush();
    return status;
}
