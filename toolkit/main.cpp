#include <iostream>

#include "toolkit/tarvel.hpp"

int main(int argc, char** argv) {
    const int status = toolkit::run(std::vector<std::string>(argv, argv + argc), std::cout);
    std::cout.flush();
    return status;
}
