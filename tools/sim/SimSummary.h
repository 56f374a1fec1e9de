#pragma once

#include "sim/SimFight.h"

#include <iosfwd>
#include <string>
#include <vector>

// The simulator's numbers for one level and aiming policy over its runs, and the ways they are
// printed: an aligned table, CSV, or one JSON object a line.
struct SimSummary {
    std::string level;
    std::string aim;
    int runs = 0;
    int wins = 0;
    int losses = 0;
    int unfinished = 0;
    int turnsMedian = 0;
    int turnsP90 = 0;
    double coinsMean = 0.0;
    double hpLostMean = 0.0;
    double framesMean = 0.0;
    // The policy's recall time in seconds, negative when it never recalls; then the fights that
    // needed a recall and the recalls made. Shown only for a policy that recalls.
    float recallAfter = -1.0f;
    int recalled = 0;
    int recalls = 0;

    static SimSummary of(const std::string& level, const std::string& aim, const std::vector<SimRecord>& records,
                         float recallAfter = -1.0f);

    enum class Format { Table, Csv, Json };
    static void print(const std::vector<SimSummary>& rows, Format format, std::ostream& out);
};
