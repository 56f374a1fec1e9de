#pragma once

#include <string>

// The folders a program keeps its progress and analytics record in: one the command line
// names, or a throwaway one of the run's own.
namespace DataFolder {

// A fresh folder "<prefix>-XXXXXX/" under `parent`, else under the temporary folder (TMPDIR,
// else /tmp), ending with '/'; empty when none can be made.
std::string makeThrowaway(const std::string& prefix, const std::string& parent = {});

// `folder` and its parents made where missing; false, with the reason in `why`, when it is no
// folder afterwards.
bool make(const std::string& folder, std::string& why);

} // namespace DataFolder
