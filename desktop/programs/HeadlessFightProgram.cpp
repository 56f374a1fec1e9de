/*
 * Hands the command line and both streams to a `HeadlessDemo` and returns its status.
 */
#include "programs/HeadlessFightProgram.h"

#include "HeadlessDemo.h"

int HeadlessFightProgram::run() {
    return HeadlessDemo(line_, out_, err_).run();
}
