#include <iostream>

#include "gbasprites/sprbuild.hpp"

int main(int argc, char** argv) {
    const int status = gbasprites::run(std::vector<std::string>(argv, argv + argc), std::cout);
    std::cout.flush();
    return status;
}
