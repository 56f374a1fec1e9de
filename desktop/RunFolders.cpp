/*
 * Checks the folders named on the command line and writes the results back into the same
 * CommandLine, where later code finds them. settle takes content first, then data, and stops at
 * the first failure; the destructor deletes the throwaway folder if settle made one.
 */
#include "RunFolders.h"

#include "options/DataFolder.h"
#include "options/FolderCheck.h"

#include "base/ExitStatus.h"

#include <filesystem>
#include <ostream>
#include <system_error>

RunFolders::~RunFolders() {
    // A folder given with --data is not stored in throwaway_, so it is not deleted here.
    if (throwaway_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(throwaway_, ignored);
}

bool RunFolders::settle(CommandLine& line) {
    // Set first so that a bad --content or --data can simply return; failing to make the throwaway
    // folder changes it to kFailure.
    status_ = ExitStatus::kBadInput;
    if (!line.contentFolder.empty()) {
        const std::string why = FolderCheck::unreadable(line.contentFolder);
        if (!why.empty()) {
            err_ << "bounce-arena: --content " << line.contentFolder << ": " << why << "\n";
            return false;
        }
        line.contentFolder = FolderCheck::absolute(line.contentFolder);
    }
    if (!line.dataFolder.empty()) {
        const std::string why = FolderCheck::unwritable(line.dataFolder);
        if (!why.empty()) {
            err_ << "bounce-arena: --data " << line.dataFolder << ": " << why << "\n";
            return false;
        }
        line.dataFolder = FolderCheck::absolute(line.dataFolder);
    } else if (!line.playsForThePlayer()) {
        throwaway_ = DataFolder::makeThrowaway("bounce-arena");
        if (throwaway_.empty()) {
            err_ << "bounce-arena: cannot make a throwaway folder for the progress under the temporary "
                    "folder (TMPDIR, else /tmp)\n";
            status_ = ExitStatus::kFailure;
            return false;
        }
        line.dataFolder = throwaway_;
        line.dataIsThrowaway = true;
    }
    status_ = ExitStatus::kOk;
    return true;
}
