#include "content/ProgressCheck.h"

#include "content/ScratchFolder.h"

#include "resources/JsonText.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/SavedFile.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ProgressCheck {

namespace {

constexpr const char* kPrefix = "progress: ";

// Every occurrence of `from` in `text` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string progressFile(const std::string& dataFolder) {
    const std::string folder = dataFolder.empty() || dataFolder.back() == '/' ? dataFolder : dataFolder + "/";
    return folder + PlayerProgressResource::kPath;
}

bool hasProgress(const std::string& dataFolder) {
    std::error_code error;
    return fs::exists(fs::symlink_status(progressFile(dataFolder), error));
}

void check(const std::string& contentFolder, const std::string& dataFolder, std::vector<Finding>& out) {
    const std::string file = progressFile(dataFolder);
    if (!hasProgress(dataFolder))
        return;
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        out.push_back({file, "", "cannot be checked: no throwaway folder to read a copy in"});
        return;
    }
    // A copy, so that nothing the game does with a file it refuses (keeping it aside, saving over
    // it) reaches the player's own.
    // Only a plain file is copied: what stands in its place is said by what it is.
    if (const SavedFile::Look look = SavedFile::look(file); look.kind == SavedFile::Kind::Unreadable) {
        out.push_back({file, "", "cannot be read (" + look.reason + "); the game goes on without it"});
        return;
    }
    const std::string copy = scratch.path() + PlayerProgressResource::kPath;
    std::error_code error;
    fs::create_directories(fs::path(copy).parent_path(), error);
    if (!fs::copy_file(file, copy, error)) {
        out.push_back({file, "", "cannot be read (" + error.message() + "); the game goes on without it"});
        return;
    }

    std::vector<std::string> said;
    bool reading = false;
    // Only the reader's lines count; what the pool logs as it lets go of the copy (saving it,
    // keeping it aside) is about the copy and goes nowhere.
    engine::setLogSink([&said, &reading](engine::LogLevel, const std::string& line) {
        if (reading && line.rfind(kPrefix, 0) == 0)
            said.push_back(line.substr(std::char_traits<char>::length(kPrefix)));
    });
    {
        ContentScope scope(contentFolder, scratch.path());
        reading = true;
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
        reading = false;
    }
    engine::setLogSink({});
    for (const std::string& line : said)
        out.push_back({file, "", replaced(line, copy, "the file")});
    // The member given twice, by its pointer too, as for the content's files.
    std::string text, why;
    rapidjson::Document json;
    if (SavedFile::readPlain(file, text, why) && JsonText::parseObject(text, json))
        if (const std::string pointer = JsonText::firstDuplicate(json); !pointer.empty())
            out.push_back({file, pointer, "written twice (only the first is read)"});
}

} // namespace ProgressCheck
