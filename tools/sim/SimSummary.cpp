/*
 * Condenses the records of a group of fights into one row of counts, turn percentiles and means,
 * and writes such rows as an aligned table, CSV or JSON lines. `SimSummary::of` builds a row and
 * `SimSummary::print` writes the rows. Table and CSV share `header` and `cells`, whose columns
 * must match in number and order, while JSON spells out its own keys, so a new column has to be
 * added in all three places.
 */
#include "sim/SimSummary.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// The nearest-rank percentile of sorted values.
int percentile(const std::vector<int>& sorted, int percent) {
    // Also protects the clamp below, which is undefined when its upper bound, the size, is under
    // 1.
    if (sorted.empty())
        return 0;
    // Adding 99 rounds the division up: for 10 values, 50 percent gives 599 / 100 = 5, the fifth
    // value, and 90 percent gives 999 / 100 = 9, the ninth.
    std::size_t rank = (sorted.size() * static_cast<std::size_t>(percent) + 99) / 100;
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// One decimal, rounded: 7.46 becomes "7.5". `snprintf` cuts a longer text to the buffer instead of
// running over it.
std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Zero counts as a recall time; only a negative value means none.
bool anyRecalls(const std::vector<SimSummary>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const SimSummary& row) { return row.recallAfter >= 0.0f; });
}

std::vector<std::string> cells(const SimSummary& s, bool recallShown) {
    std::vector<std::string> line{s.level,
            s.aim,
            std::to_string(s.runs),
            std::to_string(s.wins),
            std::to_string(s.losses),
            std::to_string(s.unfinished),
            std::to_string(s.turnsMedian),
            std::to_string(s.turnsP90),
            fixed(s.coinsMean),
            fixed(s.hpLostMean),
            fixed(s.framesMean)};
    if (recallShown) {
        // The placeholder keeps the column count equal in rows without a recall time.
        line.push_back(s.recallAfter >= 0.0f ? fixed(s.recallAfter) : "-");
        line.push_back(std::to_string(s.recalled));
        line.push_back(std::to_string(s.recalls));
    }
    return line;
}

std::vector<std::string> header(bool recallShown) {
    std::vector<std::string> names{"level",     "aim",        "runs",         "wins",
                                   "losses",    "unfinished", "turns_median", "turns_p90",
                                   "coins_mean", "hp_lost_mean", "frames_mean"};
    if (recallShown)
        names.insert(names.end(), {"recall_after", "recalled", "recalls"});
    return names;
}

} // namespace

SimSummary SimSummary::of(const std::string& level, const std::string& aim, const std::vector<SimRecord>& records,
                          float recallAfter) {
    SimSummary s;
    s.recallAfter = recallAfter;
    s.level = level;
    s.aim = aim;
    s.runs = static_cast<int>(records.size());
    std::vector<int> turns;
    // Summing in double avoids int overflow over many fights and keeps the means from being cut to
    // whole numbers.
    double coins = 0.0, hp = 0.0, frames = 0.0;
    for (const SimRecord& r : records) {
        // A `NotPlayed` record would count in `runs` but in none of these three; `SimProgram::run`
        // stops before summarising one.
        s.wins += r.outcome == FightDriver::Outcome::Won ? 1 : 0;
        s.losses += r.outcome == FightDriver::Outcome::Lost ? 1 : 0;
        s.unfinished += r.outcome == FightDriver::Outcome::Unfinished ? 1 : 0;
        turns.push_back(r.turns);
        coins += r.coins;
        hp += r.hpLost;
        frames += r.frames;
        // `recalled` counts fights and `recalls` counts flights: fights with 0, 2 and 3 recalls
        // add up to 2 and 5.
        s.recalled += r.recalls > 0 ? 1 : 0;
        s.recalls += r.recalls;
    }
    // `percentile` picks by position, so the turns must be in ascending order first.
    std::sort(turns.begin(), turns.end());
    s.turnsMedian = percentile(turns, 50);
    s.turnsP90 = percentile(turns, 90);
    if (!records.empty()) {
        const double n = static_cast<double>(records.size());
        s.coinsMean = coins / n;
        s.hpLostMean = hp / n;
        s.framesMean = frames / n;
    }
    return s;
}

void SimSummary::print(const std::vector<SimSummary>& rows, Format format, std::ostream& out) {
    // Decided once for all rows, so that each line has the same columns even when only some rows
    // have a recall time.
    const bool recallShown = anyRecalls(rows);
    const std::vector<std::string> names = header(recallShown);
    if (format == Format::Json) {
        for (const SimSummary& row : rows) {
            // A new buffer and writer per row, since each line is a complete JSON document of its
            // own.
            rapidjson::StringBuffer line;
            rapidjson::Writer<rapidjson::StringBuffer> w(line);
            w.StartObject();
            w.Key("level");
            w.String(row.level.c_str());
            w.Key("aim");
            w.String(row.aim.c_str());
            // The elements of such a braced list must share one type, so the int values and the
            // double values go through separate loops.
            for (const auto& [name, value] : {std::pair{"runs", row.runs}, std::pair{"wins", row.wins},
                                              std::pair{"losses", row.losses}, std::pair{"unfinished", row.unfinished},
                                              std::pair{"turns_median", row.turnsMedian},
                                              std::pair{"turns_p90", row.turnsP90}}) {
                w.Key(name);
                w.Int(value);
            }
            for (const auto& [name, value] : {std::pair{"coins_mean", row.coinsMean},
                                              std::pair{"hp_lost_mean", row.hpLostMean},
                                              std::pair{"frames_mean", row.framesMean}}) {
                w.Key(name);
                // Rounds to tenths like `fixed`, but stays a number: 7.46 becomes 74.6, then 75,
                // then 7.5.
                w.Double(std::round(value * 10.0) / 10.0);
            }
            if (recallShown) {
                w.Key("recall_after");
                w.Double(static_cast<double>(row.recallAfter));
                w.Key("recalled");
                w.Int(row.recalled);
                w.Key("recalls");
                w.Int(row.recalls);
            }
            w.EndObject();
            out << line.GetString() << "\n";
        }
        return;
    }
    if (format == Format::Csv) {
        for (std::size_t i = 0; i < names.size(); ++i)
            out << (i ? "," : "") << names[i];
        out << "\n";
        for (const SimSummary& row : rows) {
            const std::vector<std::string> values = cells(row, recallShown);
            for (std::size_t i = 0; i < values.size(); ++i)
                out << (i ? "," : "") << values[i];
            out << "\n";
        }
        return;
    }
    // The header goes in as the first line, so its names count towards the column widths too.
    std::vector<std::vector<std::string>> table{names};
    for (const SimSummary& row : rows)
        table.push_back(cells(row, recallShown));
    std::vector<std::size_t> widths(names.size(), 0);
    for (const auto& line : table)
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    for (const auto& line : table) {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Cannot go below zero, as the width is the longest cell of that column: a cell of 3
            // characters in a column of 6 gets 3 spaces.
            const std::string pad(widths[i] - line[i].size(), ' ');
            // Names to the left, numbers to the right.
            text += (i ? "  " : "") + (i < 2 ? line[i] + pad : pad + line[i]);
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out << text << "\n";
    }
}
