#pragma once

#include "openings/Opening.h"

class ReplayFeeder;
struct FightReplay;

// `--replay FILE` in a window or a picture: the recorded fight in place of the first screen,
// on a screen of the recording's size, its touches handed in as they were made; at the end,
// whether it ended as the recording did. Without `--data` the replayed player's progress goes
// to a throwaway folder, removed afterwards: it is not the user's own.
class ReplayOpening : public Opening {
public:
    ReplayOpening(std::string file, std::ostream& out, std::ostream& err);
    ~ReplayOpening() override;

    bool prepare(CommandLine& line) override;
    bool open(const MapSceneFactory& maps) override;
    bool finish(int framesRun) override;
    void stop() override;
    void close(CommandLine& line) override;

private:
    std::string file_;
    std::ostream& out_;
    std::ostream& err_;
    // The replay read by `prepare`, then its player once the fight opens.
    std::unique_ptr<FightReplay> replay_;
    std::unique_ptr<ReplayFeeder> feeder_;
    std::string folder_; // the throwaway progress folder; empty: none
};
