#pragma once

#include "content/Finding.h"

#include <string>
#include <vector>

// Reads a data folder's player progress the way the game does at start, with the content
// folder's templates, and turns every line the game's reader logs about it (a file it cannot
// read or parse, members it skips, values it sets back, a file it would keep aside) into a
// finding on that file. The progress is read from a copy in a throwaway folder, so the player's
// own file is never touched, however the game would treat it.
//
//     std::vector<Finding> found;
//     ProgressCheck::check("build/content/", "saves/", found);
namespace ProgressCheck {

// The findings' file: the progress file inside the data folder, as the player names it.
std::string progressFile(const std::string& dataFolder);

// True when the data folder holds a progress file (readable or not) to check.
bool hasProgress(const std::string& dataFolder);

void check(const std::string& contentFolder, const std::string& dataFolder, std::vector<Finding>& out);

} // namespace ProgressCheck
