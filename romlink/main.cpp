#include <iostream>

#include "romlink/velmoran.hpp"

int main(int argc, char** argv) {
    const int status = romlink::run(std::vector<std::string>(argv, argv + argc), std::cout);
    std::cout.flush();
    return status;
}
