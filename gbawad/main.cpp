#include <iostream>

#include "gbawad/braskolt.hpp"

int main(int argc, char** argv) {
    const int status = braskolt::run(std::vector<std::string>(argv, argv + argc), std::cout);
    std::cout.flush();
    return status;
}
