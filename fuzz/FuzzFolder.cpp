/*
 * Gives fuzz targets one process-wide content folder with a game session running on it. The first
 * `get()` creates the folder and then the session, and later calls reuse both, so files put there
 * by one input remain for the next until overwritten or removed. Failures go through `fail`, which
 * aborts the process.
 */
#include "FuzzFolder.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

FuzzFolder& FuzzFolder::get() {
    static FuzzFolder folder;
    return folder;
}

FuzzFolder::FuzzFolder() {
    // `mkdtemp` replaces the six X's in place, so the pattern must be a writable string and
    // afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "bounce-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        fail("cannot make the content folder", pattern);
    // The trailing slash lets the other methods append a relative path directly.
    root = pattern + "/";
    GameSession::Setup setup;
    setup.resourceRoot = root;
    setup.searchPaths = {root};
    setup.writableFolder = root;
    session = std::make_unique<GameSession>(std::move(setup));
    // The resources say in one line each what they fell back from; over millions of inputs
    // that is noise, and the time of the run.
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}

FuzzFolder::~FuzzFolder() {
    session.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void FuzzFolder::put(const std::string& relative, const std::string& bytes) const {
    put(relative, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void FuzzFolder::put(const std::string& relative, const uint8_t* data, std::size_t size) const {
    const std::filesystem::path file = root + relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncation matters when a shorter input follows a longer one: no old tail survives.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        fail("cannot write", file.string());
}

void FuzzFolder::remove(const std::string& relative) const {
    std::error_code ignored;
    std::filesystem::remove(root + relative, ignored);
    std::filesystem::remove(root + relative + ".corrupt", ignored);
}

void FuzzFolder::addSearchPath(const std::string& folder) const {
    engine::FileUtils::getInstance().addSearchPath(folder);
}

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

} // namespace fuzzing
