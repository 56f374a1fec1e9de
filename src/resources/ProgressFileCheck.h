#pragma once

#include <rapidjson/document.h>

#include <string>

// The shape of a player progress file, member by member, as loading takes it. A saved copy
// that loading would not take in whole (a member it does not know, a member of the wrong type,
// a number out of range, a level id given twice, a location without all of its members) must
// not be replaced by the next save: the caller keeps it aside.
namespace ProgressFileCheck {

// What of `document` loading would not take as it stands, for a log line ("heroes[0].level is
// not a number"); empty when it takes all of it.
std::string firstUnread(const rapidjson::Value& document);

} // namespace ProgressFileCheck
