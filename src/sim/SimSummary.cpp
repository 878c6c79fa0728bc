/*
 * Gathers finished runs one at a time and derives the batch's figures from them on request. Add
 * keeps each final day, because the median needs them all and their number is the run count, but
 * only running sums for score and missions. ToJson and Print read the same getters, so their
 * figures agree. Add does not touch Played, Seconds or Report, which have to be set from outside.
 */
#include "sim/SimSummary.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace hd {
namespace {

// An empty batch gives 0 instead of a division by zero.
double ratio(int64_t a, int64_t b) {
    return b > 0 ? static_cast<double>(a) / b : 0.0;
}

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

}  // namespace

void SimSummary::Add(const RunOutcome& run) {
    days.push_back(run.Day);
    // The first run of a kind creates its entry at zero, so a kind that never occurred has none
    // and readers must allow for that.
    ends[run.End] += 1;
    scoreSum += run.Score;
    missionSum += run.Missions;
}

double SimSummary::GoalRate() const {
    auto it = ends.find(RunEnd::goal);
    return ratio(it == ends.end() ? 0 : it->second, Runs());
}

double SimSummary::MeanDay() const {
    int64_t sum = 0;
    for (int32_t d : days)
        sum += d;
    return ratio(sum, Runs());
}

double SimSummary::MedianDay() const {
    if (days.empty())
        return 0;
    // Sorts a copy, since the method is const and equality compares the days in the order the runs
    // were added.
    std::vector<int32_t> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // An even count averages the two middle days, and 2.0 keeps the half: 3, 4, 7, 9 give 5.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double SimSummary::MeanScore() const {
    return ratio(scoreSum, Runs());
}
double SimSummary::MeanMissions() const {
    return ratio(missionSum, Runs());
}

nlohmann::json SimSummary::ToJson() const {
    auto count = [&](RunEnd e) {
        auto it = ends.find(e);
        return it == ends.end() ? int64_t{0} : it->second;
    };
    nlohmann::json deaths = {{"heart", count(RunEnd::heart)},
                             {"energy", count(RunEnd::energy)},
                             {"money", count(RunEnd::money)}};
    nlohmann::json j = {{"runs", Runs()},
                        {"goal_rate", GoalRate()},
                        {"mean_day", MeanDay()},
                        {"median_day", MedianDay()},
                        {"deaths", deaths},
                        {"calendar_ends", count(RunEnd::calendar)},
                        {"stuck", count(RunEnd::stuck)},
                        {"mean_score", MeanScore()},
                        {"mean_missions", MeanMissions()},
                        {"runs_per_second", RunsPerSecond()}};
    if (Report)
        j["report"] = Report->ToJson();
    return j;
}

void SimSummary::Print(std::ostream& out) const {
    out << "runs            " << Runs() << '\n'
        << "goal rate       " << fixed(GoalRate() * 100, 1) << " %\n"
        << "final day       mean " << fixed(MeanDay(), 1) << ", median " << fixed(MedianDay(), 1)
        << '\n'
        << "deaths          ";
    auto count = [&](RunEnd e) {
        auto it = ends.find(e);
        return it == ends.end() ? int64_t{0} : it->second;
    };
    out << "heart " << count(RunEnd::heart) << ", energy " << count(RunEnd::energy) << ", money "
        << count(RunEnd::money);
    // The deaths line is still open here, so this part starts with its own line break and the one
    // after it closes whichever line came last.
    if (count(RunEnd::calendar) + count(RunEnd::stuck) > 0) {
        out << "\nother ends      calendar " << count(RunEnd::calendar) << ", stuck "
            << count(RunEnd::stuck);
    }
    out << '\n'
        << "mean score      " << fixed(MeanScore(), 1) << '\n'
        << "mean missions   " << fixed(MeanMissions(), 2) << '\n'
        << "runs per second " << fixed(RunsPerSecond(), 0) << '\n';
    if (Report)
        Report->Print(out);
}

}  // namespace hd
