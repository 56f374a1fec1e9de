/*
 * Replays a recording in stages: load it, check the content folder, make a throwaway folder, play,
 * then delete that folder. A stage that fails writes one message to err_ and returns
 * kExitBadInput, so out_ receives text only after a playback without an error. The comparison with
 * the recorded end then chooses between the other two exit codes.
 */
#include "ReplayRun.h"

#include "ReplayVerdict.h"

#include "options/DataFolder.h"

#include "app/GameSession.h"
#include "fight/headless/FightReplay.h"

#include <filesystem>
#include <ostream>
#include <system_error>


ReplayRun::ReplayRun(CommandLine commandLine, std::ostream& out, std::ostream& err)
    : commandLine_(std::move(commandLine)), out_(out), err_(err) {}

int ReplayRun::run() {
    std::string error;
    const std::optional<FightReplay> replay = FightReplay::load(commandLine_.replayFile, error);
    if (!replay) {
        err_ << "bounce-arena: " << error << "\n";
        return kExitBadInput;
    }
    std::string content = commandLine_.contentToPlay();
    if (content.back() != '/')
        content += '/';
    // Passing an error code makes is_directory return false instead of throwing, so a path that
    // cannot be examined gets the same message as a missing one.
    std::error_code unseen;
    if (!std::filesystem::is_directory(content, unseen)) {
        err_ << "bounce-arena: " << (commandLine_.contentFolder.empty() ? "the content folder " : "--content ")
             << content << ": no such folder\n";
        return kExitBadInput;
    }
    const std::string folder = DataFolder::makeThrowaway("bounce-arena-replay");
    if (folder.empty()) {
        err_ << "bounce-arena: cannot make a throwaway folder under the temporary folder (TMPDIR, else /tmp)\n";
        return kExitBadInput;
    }
    // The lambda limits the session's life: it is destroyed once play has returned, before
    // remove_all deletes the folder it was given.
    const FightReplay::Playback playback = [&] {
        GameSession session(GameSession::onContent(content, folder));
        return replay->play();
    }();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    // Checked after the clean-up, so a failed playback leaves by this return with the removal
    // already attempted.
    if (!playback.error.empty()) {
        err_ << "bounce-arena: " << commandLine_.replayFile << ": " << playback.error << "\n";
        return kExitBadInput;
    }
    out_ << "replay: " << replay->level << " of " << replay->location << ", hero " << replay->hero << " at level "
         << replay->heroLevel << ", seed " << replay->seed << ", " << replay->touches.size() << " touches\n";
    return tellReplayEnd(playback, *replay->end, out_) ? kExitSame : kExitDiffers;
}
