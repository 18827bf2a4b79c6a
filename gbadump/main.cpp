#include <iostream>

#include "gbadump/rostek.hpp"

int main(int argc, char** argv) {
    const int status = gbadump::run(std::vector<std::string>(argv, argv + argc), std::cout);
    std::cout.flush();
    return status;
}
