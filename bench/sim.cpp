// The simulator's fights on one worker and on every core in the same run: fights a second for
// each, and the scaling loss, the all-cores time of a fight's worth of one core
// (wall time × workers ÷ fights) over the one-core time of a fight (1.0 is perfect scaling).
#include "sim/SimBatch.h"

#include "base/GameIds.h"

#include "Median.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kLocation = GameIds::kStartLocation;
constexpr int kFightsPerWorker = 40;
constexpr int kRounds = 3;

std::vector<SimBatch::Job> jobsFor(int count) {
    static const char* const kLevels[] = {"loc1.level01", "loc1.level04", "loc1.level07", "loc1.level10"};
    std::vector<SimBatch::Job> jobs;
    for (int i = 0; i < count; ++i)
        jobs.push_back({SimSetup{kLocation,
                                 kLevels[i % 4],
                                 GameIds::kDefaultHero,
                                 3,
                                 {AimChoice::Kind::LowestEnemy},
                                 20000,
                                 "",
                                 ""},
                        static_cast<std::uint32_t>(1000 + i / 4)});
    return jobs;
}

// Seconds of wall time for the jobs on that many workers.
double timed(const std::vector<SimBatch::Job>& jobs, int workers, std::size_t& fights) {
    SimBatch batch(BOUNCE_CONTENT_DIR, workers);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SimRecord> records = batch.run(jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!batch.getError().empty())
        std::printf("sim: %s\n", batch.getError().c_str());
    fights = 0;
    for (const SimRecord& record : records)
        fights += record.outcome != FightDriver::Outcome::NotPlayed ? 1 : 0;
    return seconds;
}

} // namespace

int main() {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<SimBatch::Job> jobs = jobsFor(threads * kFightsPerWorker);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        std::size_t oneFights = 0, allFights = 0;
        const double one = timed(jobs, 1, oneFights);
        const double all = timed(jobs, threads, allFights);
        if (oneFights != jobs.size() || allFights != jobs.size()) {
            std::printf("sim: FAILED, %zu and %zu of %zu fights played\n", oneFights, allFights, jobs.size());
            return 1;
        }
        const double perFightOne = one / static_cast<double>(jobs.size());
        const double perFightAll = all / static_cast<double>(jobs.size());
        ratios.push_back(perFightAll * threads / perFightOne);
        std::printf("sim: round %d: %zu fights; one thread %.1f fights/s (%.2f s), %d threads %.1f fights/s "
                    "(%.2f s); ratio %.2f\n",
                    round + 1, jobs.size(), 1.0 / perFightOne, one, threads, 1.0 / perFightAll, all, ratios.back());
    }
    std::printf("sim: ratio %.2f (bar <= 1.5)\n", bench::median(ratios));
    return 0;
}
