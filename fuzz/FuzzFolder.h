#pragma once

#include "app/GameSession.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fuzzing {

// The harness's own content folder under the system temporary folder, made on first use and
// removed at exit, with a game session on it for the whole run. It is the resource root, the
// only search path and the writable folder, so a resource
// asked for a file reads exactly the bytes the harness put there. The engine's log is silenced
// for the run.
class FuzzFolder {
public:
    static FuzzFolder& get();

    // Writes the file below the folder, making its parent folders.
    void put(const std::string& relative, const std::string& bytes) const;
    void put(const std::string& relative, const uint8_t* data, std::size_t size) const;
    // Removes the file and its "….corrupt" copy, if any.
    void remove(const std::string& relative) const;
    // Adds a further search path behind the folder (fonts, for instance).
    void addSearchPath(const std::string& folder) const;

    const std::string& path() const { return root; }

    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

private:
    FuzzFolder();
    ~FuzzFolder();

    std::string root;
    std::unique_ptr<GameSession> session; // made on the folder, ended before it is removed
};

// Stops the run as a crash, so that libFuzzer keeps the input: for a property that fails
// without any sanitizer noticing.
[[noreturn]] void fail(const char* what, const std::string& detail);

} // namespace fuzzing
