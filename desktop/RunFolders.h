#pragma once

#include "CommandLine.h"

#include <iosfwd>
#include <string>

// The folders a run of `bounce-arena` reads and writes, settled once before any program
// starts: --content and --data made absolute and checked, and, for every run but the game
// played for the player, a throwaway data folder unless --data names one, removed when this
// goes.
//
//     RunFolders folders(std::cerr);
//     if (!folders.settle(line)) return folders.status();
//     return Program::of(line, std::cout, std::cerr)->run(); // before `folders` goes
class RunFolders {
public:
    // `err` outlives this.
    explicit RunFolders(std::ostream& err) : err_(err) {}
    ~RunFolders();
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    // Resolves and checks the folders of `line`, giving it a throwaway data folder where its
    // program wants one. False, with one line naming the folder and the cause, when it cannot
    // run: `status` then says why.
    bool settle(CommandLine& line);
    int status() const { return status_; }
    // The throwaway folder made, ending with '/'; empty: none.
    const std::string& throwaway() const { return throwaway_; }

private:
    std::ostream& err_;
    std::string throwaway_;
    int status_ = 0;
};
