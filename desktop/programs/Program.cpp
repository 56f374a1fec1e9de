/*
 * Turns the command line's `program()` value into the object that runs it. Each program takes its
 * own copy of the line, so what a run changes there does not reach the caller, while the streams
 * are held by reference.
 */
#include "programs/Program.h"

#include "programs/CampaignProgram.h"
#include "programs/GalleryProgram.h"
#include "programs/HeadlessFightProgram.h"
#include "programs/MapProgram.h"
#include "programs/PictureProgram.h"
#include "programs/ReplayProgram.h"
#include "programs/WindowProgram.h"

#include "CommandLine.h"

#include <cassert>

Program::Program(CommandLine line, std::ostream& out, std::ostream& err)
    : line_(std::move(line)), out_(out), err_(err) {}

std::unique_ptr<Program> Program::of(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // With no default case, a compiler can warn when a new enumerator is left out.
    switch (line.program()) {
    case CommandLine::Program::Window:
        return std::make_unique<WindowProgram>(line, out, err);
    case CommandLine::Program::Picture:
        return std::make_unique<PictureProgram>(line, out, err);
    case CommandLine::Program::HeadlessFight:
        return std::make_unique<HeadlessFightProgram>(line, out, err);
    case CommandLine::Program::Campaign:
        return std::make_unique<CampaignProgram>(line, out, err);
    case CommandLine::Program::Replay:
        return std::make_unique<ReplayProgram>(line, out, err);
    case CommandLine::Program::Gallery:
        return std::make_unique<GalleryProgram>(line, out, err);
    case CommandLine::Program::Map:
        return std::make_unique<MapProgram>(line, out, err);
    }
    // Reached only by a value with no case: a debug build stops here, a build without asserts
    // falls back to the window, so the caller never gets null.
    assert(false && "a program for every value");
    return std::make_unique<WindowProgram>(line, out, err);
}
