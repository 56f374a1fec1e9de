// The content checker: every fault of a content folder that the game would tolerate.
#include "content/CheckProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    return CheckProgram::run({argv + (argc > 0 ? 1 : 0), argv + argc}, std::cout, std::cerr);
}
