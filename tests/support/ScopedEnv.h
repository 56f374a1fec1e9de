#pragma once

// An environment variable set for as long as the object lives, and put back as it was (or
// unset again) when it goes, so a test's setting never reaches the next test.
//
//     testkit::ScopedEnv dataHome{"XDG_DATA_HOME", folder.path()};

#include <optional>
#include <string>

namespace testkit {

class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_; // none: it was not set
};

} // namespace testkit
