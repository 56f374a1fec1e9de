/*
 * Turns the command line into `Options`, expands them into one job per level, policy and seed, has
 * `SimBatch` play the jobs, and prints one summary row per level and policy. `run` drives this in
 * a fixed order: `parse`, the folder checks, `resolveLevels`, the batch, then the summaries. The
 * helpers hand back a problem as an optional string, without a value when all went well, and `run`
 * writes it to `err` and picks the exit status. The summary is printed last, after the records
 * have been checked for failures. Job order matters, since the records are cut into rows by
 * position.
 */
#include "sim/SimProgram.h"

#include "sim/SimBatch.h"
#include "sim/SimSummary.h"

#include "content/ContentCheck.h"
#include "content/ScratchFolder.h"

#include "base/GameIds.h"
#include "fight/headless/FightDriver.h"
#include "fight/play/WorldPlayPresenter.h"
#include "options/NumberOption.h"
#include "options/OptionText.h"
#include "resources/GameConfResource.h"
#include "resources/LocationsResource.h"
#include "resources/ResourcesPool.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>

#ifndef BOUNCE_CONTENT_DIR
#error "BOUNCE_CONTENT_DIR names the built content folder"
#endif

namespace SimProgram {

namespace {

// A name that cannot be looked at (a loop of links, a closed folder) is no folder.
bool isFolder(const std::string& path) {
    std::error_code error;
    // The overload with an error code returns false on failure; the one without would throw out of
    // `run`, which catches nothing.
    return std::filesystem::is_directory(path, error);
}

// The largest seed `parse` takes is 2147483647, and with at most 99999 added for the last run it
// still fits in 32 unsigned bits.
constexpr int kMaxRuns = 100000;
constexpr int kMaxThreads = 256;
constexpr int kMaxHeroLevel = 100;
constexpr std::uint32_t kDefaultSeed = 5489u;

// What the command line asked for. An empty `levels` survives `parse` and means the whole start
// location, while an empty `aims` and a zero `threads` are replaced at its end, so later code sees
// at least one policy and one thread.
struct Options {
    // Kept as typed, with no '/' added, so code that joins a path to it must add its own; `record`
    // and `data` get theirs in `parse`.
    std::string content = BOUNCE_CONTENT_DIR;
    std::vector<std::string> levels;
    std::string hero = GameIds::kDefaultHero;
    int heroLevel = 0;
    std::vector<AimChoice> aims;
    int runs = 10;
    std::uint32_t seed = kDefaultSeed;
    int threads = 0;
    int frames = SimSetup{}.frameLimit;
    SimSummary::Format format = SimSummary::Format::Table;
    // The folder the fights' replays go to; empty: none are kept.
    std::string record;
    // The folder under which each fight keeps its progress and analytics record; empty: none.
    std::string data;
};

// A run's name for a file or folder: the level, the policy and the seed joined by `separator`,
// with only plain characters (a level id comes from the content).
std::string runName(const std::string& level, const AimChoice& aim, std::uint32_t seed, char separator) {
    // The separator survives the clean-up below, being '.' or '-' in both uses. A level id "a/b c"
    // turns into "a-b-c", so it cannot point into another folder.
    std::string name = level + separator + aim.name() + separator + std::to_string(seed);
    // `isalnum` is undefined for a negative char, which bytes of non-ASCII text can be, hence the
    // cast.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_')
            c = '-';
    return name;
}

// Reads the options; the reason when they are wrong.
std::optional<std::string> parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not to the position: it still names the option after `value`
        // has moved `i` on, which the messages rely on.
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Steps onto the option's value, so the loop's own increment then lands on the next
        // option. Call it once per option and only when `hasValue` holds, or it reads past the end
        // of `args`.
        auto value = [&]() -> const std::string& { return args[++i]; };
        // Reads a value within `min` and `max`, both included, and writes `into` only on success.
        // With "--threads 300" it returns the message naming 1 to 256 and leaves the thread count
        // alone.
        auto number = [&](int min, int max, int& into) -> std::optional<std::string> {
            const std::string& text = value();
            const std::optional<int> n = NumberOption::parseInt(text, min, max);
            if (!n)
                return arg + " takes a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + OptionText::quoted(text);
            into = *n;
            return std::nullopt;
        };
        // A folder, named with a trailing '/'.
        auto folder = [&](std::string& into) -> std::optional<std::string> {
            into = value();
            // Has to come before `back()`, which is undefined on an empty string; adding '/' to an
            // empty name would also give the root folder.
            if (into.empty())
                return arg + " needs a folder";
            // "out" becomes "out/" and "out/" stays, so `run` can append a file name directly.
            if (into.back() != '/')
                into += '/';
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (arg == "--content" && hasValue) {
            o.content = value();
        } else if (arg == "--level" && hasValue) {
            // `--level` and `--aim` add to a list in the order given, repeats included; for the
            // other options the last one given wins.
            o.levels.push_back(value());
        } else if (arg == "--hero" && hasValue) {
            o.hero = value();
        } else if (arg == "--hero-level" && hasValue) {
            problem = number(0, kMaxHeroLevel, o.heroLevel);
        } else if (arg == "--aim" && hasValue) {
            const std::string& text = value();
            const std::optional<AimChoice> aim = AimChoice::parse(text);
            if (!aim)
                return "--aim takes lowest, random, best or best:N (N from 1 to " +
                       std::to_string(AimChoice::kMaxSamples) + "), not " + OptionText::quoted(text);
            o.aims.push_back(*aim);
        } else if (arg == "--runs" && hasValue) {
            problem = number(1, kMaxRuns, o.runs);
        } else if (arg == "--seed" && hasValue) {
            // Read through an int because `number` fills one, so seeds run from 0 to 2147483647.
            // On a bad value `o.seed` becomes 0, which does no harm since the problem returned
            // below ends the run.
            int seed = 0;
            problem = number(0, std::numeric_limits<int>::max(), seed);
            o.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--threads" && hasValue) {
            problem = number(1, kMaxThreads, o.threads);
        } else if (arg == "--frames" && hasValue) {
            problem = number(1, NumberOption::kMaxFrames, o.frames);
        } else if (arg == "--record" && hasValue) {
            problem = folder(o.record);
        } else if (arg == "--data" && hasValue) {
            problem = folder(o.data);
        } else if (arg == "--format" && hasValue) {
            const std::string& text = value();
            if (text == "table")
                o.format = SimSummary::Format::Table;
            else if (text == "csv")
                o.format = SimSummary::Format::Csv;
            else if (text == "json")
                o.format = SimSummary::Format::Json;
            else
                return "--format takes table, csv or json, not " + OptionText::quoted(text);
        } else if (arg.rfind("--", 0) == 0 && !hasValue && arg != "--help") {
            // A known option in last place ends up here, because its own branch above also asks
            // for `hasValue`.
            return arg + " needs a value";
        } else {
            return "unknown argument " + OptionText::quoted(arg);
        }
        if (problem)
            return problem;
    }
    // Filled in after the loop, so that a policy given by the user replaces the default one
    // instead of joining it.
    if (o.aims.empty())
        o.aims.push_back(AimChoice{});
    // `--threads` starts at 1, so 0 can only mean that it was not given. `hardware_concurrency`
    // may return 0 when the count is unknown, and the maximum turns that into one thread.
    if (o.threads == 0)
        o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::nullopt;
}

// Why one of the levels cannot be played at all (its file unreadable, say), naming the file;
// none when each can. Each level is set up once, so a broken one is told once, not once a run.
std::optional<std::string> playable(const std::vector<std::pair<std::string, std::string>>& levels) {
    // Stops at the first level that fails. A new driver for each level keeps one level's start
    // from carrying over into the next. It reads the content of the caller's `ContentScope`, so
    // call it while that scope is alive.
    for (const auto& [location, level] : levels) {
        FightDriver driver;
        driver.start(location, level);
        if (!driver.presenter().getLoadFailure().empty())
            return "cannot play " + level + ": " + driver.presenter().getLoadFailure();
    }
    return std::nullopt;
}

// The location of each level, in the order asked (default: every level of the start location,
// in the order a player meets them); the reason when one is not in the content.
std::optional<std::string> resolveLevels(Options& o, std::vector<std::pair<std::string, std::string>>& out) {
    ScratchFolder scratch;
    // Looking a level up plays its start, and the pool saves that player's progress on leaving:
    // it must go to a folder of its own, never the working folder.
    if (scratch.path().empty())
        return "cannot make a throwaway folder under the temporary folder (TMPDIR, else /tmp)";
    // Declared after `scratch`, so it is destroyed first, while the folder object still exists.
    // The names put into `out` are copies and outlive both.
    ContentScope scope(o.content + "/", scratch.path());
    auto& pool = ResourcesPool::getInstance();
    auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
    if (o.levels.empty()) {
        const std::string& start = pool.getResource<GameConfResource>(ResourcesPool::kGameConf, "").startLocation;
        auto location = locations.find(start);
        if (location == locations.end())
            return "the start location " + OptionText::quoted(start) + " of " + o.content +
                   "/GameObjects/GameConf.json is not in GameObjects/Locations.json";
        for (const std::string& id : ContentCheck::levelOrder(location->second.levels))
            out.push_back({start, id});
        return playable(out);
    }
    // An id given twice is added twice and gets two rows in the summary.
    for (const std::string& id : o.levels) {
        std::optional<std::string> found;
        // The search has no early exit: an id listed under several locations gets the last one
        // visited.
        for (const auto& [locationId, location] : locations)
            if (location.levels.count(id))
                found = locationId;
        if (!found)
            return "no level " + OptionText::quoted(id) + " in " + o.content + "/GameObjects/Locations.json";
        out.push_back({*found, id});
    }
    return playable(out);
}

// The progress bar, drawn once the run has taken a second.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, bool shown) : err_(err), shown_(shown), start_(Clock::now()) {}
    // Redraws the whole line from its start with '\r'. The filled part is rounded down: 5 of 40
    // fights give 5 * 30 / 40 = 3 marks. A total of zero counts as full, which avoids dividing by
    // it.
    void update(int done, int total) {
        if (!shown_ || Clock::now() - start_ < std::chrono::seconds(1))
            return;
        constexpr int kWidth = 30;
        const int filled = total > 0 ? done * kWidth / total : kWidth;
        err_ << "\rbounce-sim: [" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << done << "/" << total
             << " fights" << std::flush;
        drawn_ = true;
    }
    // Clears the line only if a bar was drawn, so a short run leaves no escape codes in `err`.
    ~ProgressBar() {
        if (drawn_)
            err_ << "\r\x1b[K" << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& err_;
    bool shown_;
    Clock::time_point start_;
    bool drawn_ = false;
};

} // namespace

std::string usage() {
    // The defaults are written out as text and must be changed together with the code that holds
    // them: 36000, for one, is 60 * 60 * 10 from `SimSetup::frameLimit`.
    return "usage: bounce-sim [--content DIR] [--level ID]... [--hero UID] [--hero-level N]\n"
           "                  [--aim lowest|random|best[:N]]... [--runs N] [--seed S] [--threads N]\n"
           "                  [--frames N] [--format table|csv|json] [--record DIR] [--data DIR]\n"
           "  Plays levels headless, many times, and prints per level and aiming policy the wins,\n"
           "  losses, turns (median, 90th percentile), coins, hp lost and frames (means).\n"
           "  --content DIR   the content folder (default: the built content pack)\n"
           "  --level ID      a level to play, again for more (default: every level of the start\n"
           "                  location, in the order a player meets them)\n"
           "  --hero UID      the hero (default: hero1), owned at --hero-level N (default: 0)\n"
           "  --aim POLICY    lowest: at the lowest enemy; random: a random angle; best[:N]: the\n"
           "                  best of N sampled angles (default 4), each tried on a copy of the\n"
           "                  fight; again for more policies (default: lowest)\n"
           "  --runs N        fights per level and policy (default: 10), seeded S, S+1, ...\n"
           "  --seed S        the first seed (default: 5489); the same seeds give the same\n"
           "                  numbers whatever the thread count\n"
           "  --threads N     fights played at once (default: every core)\n"
           "  --frames N      a fight's frame limit (default: 36000, ten minutes of game time)\n"
           "  --format F      table (default), csv, or json (one object a line)\n"
           "  --record DIR    keep each fight's replay in DIR as LEVEL.AIM.SEED.json, for\n"
           "                  bounce-arena --replay FILE\n"
           "  --data DIR      keep each fight's player progress and analytics record in\n"
           "                  DIR/LEVEL-AIM-SEED/ (made if missing) instead of a throwaway folder\n";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressShown) {
    // Looked for before parsing, so a request for help is answered even when other arguments are
    // wrong.
    for (const std::string& arg : args)
        if (arg == "-h" || arg == "--help") {
            out << usage();
            return kExitOk;
        }
    Options o;
    if (std::optional<std::string> problem = parse(args, o)) {
        err << "bounce-sim: " << *problem << "\n\n" << usage();
        return kExitBadInput;
    }
    if (!isFolder(o.content)) {
        err << "bounce-sim: " << o.content << ": no such content folder\n";
        return kExitBadInput;
    }
    // Unlike the `--data` folder, which is made when missing, this one must already exist.
    if (!o.record.empty() && !isFolder(o.record)) {
        err << "bounce-sim: --record " << o.record << ": no such folder\n";
        return kExitBadInput;
    }
    if (!o.data.empty()) {
        std::error_code error;
        // The return value is also false for a folder that was there before, so `isFolder`
        // decides, and `error` only adds a reason to the message.
        std::filesystem::create_directories(o.data, error);
        if (!isFolder(o.data)) {
            err << "bounce-sim: --data " << o.data << ": cannot make the folder"
                << (error ? ": " + error.message() : std::string()) << "\n";
            return kExitBadInput;
        }
    }
    std::vector<std::pair<std::string, std::string>> levels;
    if (std::optional<std::string> problem = resolveLevels(o, levels)) {
        err << "bounce-sim: " << *problem << "\n";
        return kExitBadInput;
    }

    // The nesting is level, then policy, then run, and the summary loop at the end must walk it
    // the same way.
    std::vector<SimBatch::Job> jobs;
    for (const auto& [location, level] : levels)
        for (const AimChoice& aim : o.aims)
            for (int r = 0; r < o.runs; ++r) {
                // Each level and policy gets the same seeds, so policies are compared on equal
                // terms; by default they are 5489 to 5498.
                const std::uint32_t seed = o.seed + static_cast<std::uint32_t>(r);
                const std::string replay = o.record.empty() ? "" : o.record + runName(level, aim, seed, '.') + ".json";
                const std::string data = o.data.empty() ? "" : o.data + runName(level, aim, seed, '-') + "/";
                // The values follow the field order of `SimSetup`. `recallAfter` is left out and
                // keeps its negative default, so these fights are not recalled.
                jobs.push_back({SimSetup{location, level, o.hero, o.heroLevel, aim, o.frames, replay, data}, seed});
            }
    SimBatch batch(o.content, o.threads);
    std::vector<SimRecord> records;
    {
        // The fights' analytics events are recorded as the desktop game records them, each into
        // the writable folder of the fight that sends it.
        batch.setRecordsAnalytics(!o.data.empty());
        // The enclosing block ends the bar's life before anything else is printed, so errors and
        // the summary start on a cleared line.
        ProgressBar bar(err, progressShown);
        records = batch.run(jobs, [&](int done, int total) { bar.update(done, total); });
    }
    if (!batch.getError().empty()) {
        err << "bounce-sim: " << batch.getError() << "\n";
        return kExitBadInput;
    }
    // One fight that was not played fails the whole run, as the figures would otherwise rest on
    // fewer fights than asked for.
    for (const SimRecord& record : records)
        if (record.outcome == FightDriver::Outcome::NotPlayed) {
            err << "bounce-sim: cannot play: " << record.notPlayedReason << "\n";
            return kExitBadInput;
        }

    // A separate pass, so a fight that could not be played is reported ahead of a replay that
    // could not be written, wherever each stands in the list.
    for (const SimRecord& record : records)
        if (!record.replayError.empty()) {
            err << "bounce-sim: " << record.replayError << "\n";
            return kExitBadInput;
        }

    std::vector<SimSummary> rows;
    std::size_t next = 0;
    for (const auto& [location, level] : levels)
        for (const AimChoice& aim : o.aims) {
            // Takes the next `o.runs` records, which relies on one record per job, in job order.
            // With 2 policies and 10 runs, the second level's first policy covers records 20 to
            // 29.
            const std::vector<SimRecord> runs(records.begin() + static_cast<std::ptrdiff_t>(next),
                                              records.begin() + static_cast<std::ptrdiff_t>(next) + o.runs);
            next += static_cast<std::size_t>(o.runs);
            rows.push_back(SimSummary::of(level, aim.name(), runs));
        }
    SimSummary::print(rows, o.format, out);
    return kExitOk;
}

} // namespace SimProgram
