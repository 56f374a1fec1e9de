#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// File access for the whole process: relative names are looked up in the search paths
// (each relative to the resource root unless absolute), and saved files live in the
// writable folder. One instance, reached through `getInstance()`.
class FileUtils {
public:
    static FileUtils& getInstance();

    // Folder that relative search paths are taken from; ends with '/'.
    void setDefaultResourceRootPath(const std::string& root);
    const std::string& getDefaultResourceRootPath() const { return resourceRoot_; }

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    // The search paths as full folders ending with '/', in look-up order.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Folder for saved files, ending with '/'. Defaults to a per-user data folder
    // ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share, then "bounce-arena/").
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writablePath_; }

    // The full path of a file name: an absolute name that exists is returned as is; a relative
    // one is tried in every search path in order, then against the resource root. Empty when
    // nothing is found. What a relative name resolved to, or that it was found nowhere, is
    // remembered until the search paths or the resource root change (content does not change
    // under a running game; saved files are read by their absolute names, looked at each time).
    std::string fullPathForFilename(const std::string& filename) const;
    // Forgets what relative names resolved to, for a caller that added or removed files in a
    // search path.
    void forgetResolvedNames() { resolved_.clear(); }

    // The whole file as bytes; a relative name goes through `fullPathForFilename`.
    // A file that cannot be read reads as empty; one found but refused by the system (no
    // permission, a read error) is reported once with the system's reason.
    std::string getStringFromFile(const std::string& filename) const;

    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates a folder and its missing parents (a relative one below the resource root);
    // true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Back to the state of a new process: no search paths, the default writable folder.
    void purge();

    // For tests: told every full path a look-up is about to look at (and so any file a read
    // then opens), so that a test can prove which places the game touched. None by default;
    // `purge` leaves it as it is.
    using PathObserver = std::function<void(const std::string& fullPath)>;
    void setPathObserver(PathObserver observer) { pathObserver_ = std::move(observer); }

private:
    FileUtils();
    std::string resolveFolder(const std::string& path) const;
    // A look-up's test of one candidate, told to the observer first.
    bool isCandidate(const std::string& path) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    PathObserver pathObserver_;
    // A relative name and its full path, empty for a name found nowhere.
    mutable std::unordered_map<std::string, std::string> resolved_;
};

} // namespace engine
