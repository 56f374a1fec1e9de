#pragma once

#include "CommandLine.h"
#include "FightLevel.h"
#include "base/ExitStatus.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// What `--headless` shows while there is no window: one fight of the content (the tutorial, or
// the `--level` asked for) played by `LowestEnemyAim` with real touch gestures, delivered to the
// fight's presenter through the director's dispatcher (`FightDriver`), printed turn by turn, and its result read back from the player progress
// the fight saved. It plays in the data folder of the command line: the program's throwaway
// one (see `RunFolders`, which removes it at the end) or one --data names. Given none (as
// tests make it), it makes a throwaway folder of its own under the temporary folder (TMPDIR,
// else /tmp) and keeps it for a look; either way a real player's progress is never touched. A level that cannot be played
// (its file unreadable, say) is not played: the reason, naming the file, goes to the error
// stream and the run fails.
//
//     HeadlessDemo demo(commandLine, std::cout, std::cerr);
//     return demo.run();
class HeadlessDemo {
public:
    static constexpr int kExitOk = ExitStatus::kOk;
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // An unknown --level, as for any other bad argument.
    static constexpr int kExitUsage = FightLevel::kExitUsage;
    static constexpr const char* kTutorial = FightLevel::kTutorial;
    // The random idle and drop delays come from the engine's generator: the same seed every
    // run plays the same fight.
    static constexpr std::uint32_t kSeed = 5489u;

    HeadlessDemo(CommandLine commandLine, std::ostream& out, std::ostream& err);

    // The content folder to read; the build's unless set before `run`.
    void setContentFolder(std::string folder) { contentFolder_ = std::move(folder); }

    // Plays the fight and prints it; the exit status.
    int run();

    // The progress folder of the last run (the throwaway one, or --data's), ending with '/';
    // empty when none was made.
    const std::string& getSaveFolder() const { return saveFolder_; }

private:
    int play();

    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string contentFolder_;
    std::string saveFolder_;
};
