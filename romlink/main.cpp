/*
 * Hands the command line to romlink::run, prints to standard output, and exits with its status.
 */
#include <iostream>

#include "common/command_line.hpp"

#include "romlink/velmoran.hpp"

int main(int argc, char** argv) {
    const int status = romlink::run(common::commandLine(argc, argv), std::cout);
    std::cout.flush();
    return status;
}
