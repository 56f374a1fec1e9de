// The fight simulator: how winnable the levels of a content folder are.
#include "sim/SimProgram.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    return SimProgram::run({argv + (argc > 0 ? 1 : 0), argv + argc}, std::cout, std::cerr, ::isatty(2) != 0);
}
