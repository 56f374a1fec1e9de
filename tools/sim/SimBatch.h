#pragma once

#include "sim/SimFight.h"

#include "platform/APlatformBridge.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Plays many simulator fights on several workers. Each worker is a process of its own, forked
// for the batch: it points the game's process-wide services (file utilities, resource pool,
// engine random generator, autorelease pool) at the content and a throwaway folder of its own,
// so no mutable state is shared between fights running at the same time, and each fight's
// numbers depend on its setup and seed alone: the same seeds give the same records whatever
// the number of workers. With one worker the fights run in the calling process.
//
//     SimBatch batch(contentFolder, workers);
//     std::vector<SimRecord> records = batch.run(jobs, [](int done, int total) { ... });
class SimBatch {
public:
    struct Job {
        SimSetup setup;
        std::uint32_t seed = 0;
    };
    // Called in the calling process after each fight ends, with the fights ended so far.
    using Progress = std::function<void(int done, int total)>;

    SimBatch(std::string contentFolder, int workers);

    // Records the fights' analytics events as the desktop game records them, each into the
    // writable folder of the fight that sends it. Off by default.
    void setRecordsAnalytics(bool records) { recordsAnalytics_ = records; }

    // The records in job order. Empty, with `getError` saying why, when a worker failed.
    std::vector<SimRecord> run(const std::vector<Job>& jobs, const Progress& progress = {});
    const std::string& getError() const { return error_; }

    // A record as one line of text and back, with every number exact.
    static std::string encode(std::size_t index, const SimRecord& record);
    static bool decode(const std::string& line, std::size_t& index, SimRecord& record);

private:
    // The bridge of a fight session: the desktop recorder, or none.
    std::unique_ptr<APlatformBridge> bridge() const;
    std::vector<SimRecord> runHere(const std::vector<Job>& jobs, const Progress& progress);
    std::vector<SimRecord> runForked(const std::vector<Job>& jobs, const Progress& progress);

    std::string contentFolder_;
    int workers_;
    bool recordsAnalytics_ = false;
    std::string error_;
};
