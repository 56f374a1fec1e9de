/*
 * Turns the command line into one configured ContentCheck run, and its report into printed lines
 * and an exit status. Arguments are read in full before the content folder is touched. The played
 * campaign and the progress check are handed to the checker as callbacks, so their findings come
 * back in the same sorted report. Findings go to `out`, while complaints and the closing count go
 * to `err`, so `out` can be piped on its own. The report's notes are not printed and do not affect
 * the status.
 */
#include "content/CheckProgram.h"

#include "content/ContentCheck.h"
#include "content/ProgressCheck.h"
#include "sim/CampaignCheck.h"

#include "options/OptionText.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#ifndef BOUNCE_CONTENT_DIR
#error "BOUNCE_CONTENT_DIR names the built content folder"
#endif

namespace CheckProgram {

namespace {

const char* const kUsage =
    "usage: bounce-check [--content DIR] [--data DIR] [--no-pictures] [--no-fights]\n"
    "  Reads a content folder the way the game does, strictly, and prints every fault the\n"
    "  game would tolerate: one line \"file: member: message\" each (the member as a JSON\n"
    "  pointer), sorted. Exit status 0: clean; 1: findings; 2: the folder cannot be checked.\n"
    "  --content DIR   the content folder (default: the built content pack)\n"
    "  --data DIR      also read the player progress in DIR (GameObjects/PlayerProgress.json)\n"
    "                  as the game would with this content, and report what it would refuse\n"
    "                  or set back; the file is read from a copy and never changed\n"
    "  --no-pictures   leave out the check that every picture is in every profile folder\n"
    "  --no-fights     leave out the campaign played headless by the lowest-enemy policy\n";

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string folder = BOUNCE_CONTENT_DIR;
    bool pictures = true;
    bool fights = true;
    std::string dataFolder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            out << kUsage;
            return kExitClean;
        } else if (arg == "--content" && i + 1 < args.size()) {
            // Takes the next word as the value, whatever it looks like. An option that stands last
            // has no value, fails the test above and ends up as an unknown argument.
            folder = args[++i];
        } else if (arg == "--data" && i + 1 < args.size()) {
            dataFolder = args[++i];
        } else if (arg == "--no-pictures") {
            pictures = false;
        } else if (arg == "--no-fights") {
            fights = false;
        } else {
            err << "bounce-check: unknown argument " << OptionText::quoted(arg) << "\n\n" << kUsage;
            return kExitBadInput;
        }
    }
    ContentCheck check(folder);
    check.setPicturesChecked(pictures);
    if (fights)
        check.addCheck(&CampaignCheck::check);
    // An empty folder name counts as if `--data` had not been given.
    if (!dataFolder.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(dataFolder, error)) {
            err << "bounce-check: no data folder " << dataFolder << "\n";
            return kExitBadInput;
        }
        // Only a notice: the progress check is still added, and the exit status does not change.
        if (!ProgressCheck::hasProgress(dataFolder))
            err << "bounce-check: no progress file " << ProgressCheck::progressFile(dataFolder)
                << "; the game starts there as a new player\n";
        check.addCheck([dataFolder](const std::string& contentFolder, std::vector<Finding>& found) {
            ProgressCheck::check(contentFolder, dataFolder, found);
        });
    }
    const ContentCheck::Report report = check.run();
    // An error outranks findings: those gathered before it are not printed, and the status is 2,
    // not 1.
    if (!report.error.empty()) {
        err << "bounce-check: " << report.error << "\n";
        return kExitBadInput;
    }
    for (const Finding& finding : report.findings)
        out << finding.line() << "\n";
    if (report.findings.empty())
        return kExitClean;
    err << "bounce-check: " << report.findings.size() << " finding" << (report.findings.size() == 1 ? "" : "s")
        << " in " << folder << (dataFolder.empty() ? "" : " and " + dataFolder) << "\n";
    return kExitFindings;
}

} // namespace CheckProgram
