/*
 * Turns events reported by day number into counters per floor and a histogram of final days, then
 * prints them or gives them as JSON. The constructor lays out the floors once; Check, Shop and
 * Chest find their floor through floorOf, while Add walks the floors a finished run reached and
 * files its end. Rates are worked out only on output, so the stored counters stay whole numbers
 * and two reports compare exactly. At least one floor is needed before anything is counted.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace hd {
namespace {

// An empty whole gives "-" rather than zero, so a boss nobody reached can be told from one nobody
// beat; 1 of 3 gives "33.3".
std::string percent(int64_t part, int64_t whole) {
    if (whole <= 0)
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 100.0 * static_cast<double>(part) / whole);
    return buf;
}

// Right-aligned in width, as numbers line up.
std::string column(const std::string& text, size_t width) {
    // Text that fills its column still gets one space before it, so neighbouring cells do not run
    // together, though the rest of the row shifts right.
    return text.size() >= width ? ' ' + text : std::string(width - text.size(), ' ') + text;
}

// A fraction for the JSON, with 0.0 where percent shows a dash.
double rate(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / whole : 0.0;
}

}  // namespace

// Floors follow one another from day 1: floorDays of {3, 4} give days 1 to 3 with the boss on 3,
// then days 4 to 7 with the boss on 7. The day counter ends at 8, so finalDays gets 9 entries, 0
// to 8.
SimReport::SimReport(const std::vector<int32_t>& floorDays) {
    int32_t day = 1;
    for (int32_t days : floorDays) {
        Floor f;
        f.FirstDay = day;
        f.BossDay = day + days - 1;
        floors.push_back(f);
        day += days;
    }
    // One past the calendar: a run that outlives it ends there.
    finalDays.assign(static_cast<size_t>(day) + 1, 0);
}

// Relies on the floors standing in rising order of boss day; a day past the last boss counts for
// the last floor.
SimReport::Floor& SimReport::floorOf(int32_t day) {
    for (Floor& f : floors) {
        if (day <= f.BossDay)
            return f;
    }
    return floors.back();
}

void SimReport::Check(int32_t day, bool success) {
    Floor& f = floorOf(day);
    if (day == f.BossDay) {
        f.BossChecks += 1;
        f.BossSuccesses += success;
    } else {
        f.Checks += 1;
        f.Successes += success;
    }
}

void SimReport::Shop(int32_t day, bool affordable, bool bought) {
    Floor& f = floorOf(day);
    f.Shops += 1;
    f.Affordable += affordable;
    f.Purchases += bought;
}

void SimReport::Chest(int32_t day) {
    floorOf(day).Chests += 1;
}

void SimReport::Add(const RunOutcome& run) {
    runs += 1;
    // Clamped so that an out-of-range day still lands in the histogram and the entries from day 1
    // on add up to runs, which DayQuantile counts on.
    const auto day = std::clamp<int32_t>(run.Day, 1, static_cast<int32_t>(finalDays.size()) - 1);
    finalDays[static_cast<size_t>(day)] += 1;
    for (Floor& f : floors) {
        // With bosses on days 3 and 7, a run that ended on day 5 arrives at and passes the first,
        // then stops here at the second.
        if (run.Day < f.BossDay)
            break;
        f.Arrivals += 1;
        // The goal is reached on the last boss's day, which the run then never leaves.
        f.Passes += run.Day > f.BossDay || run.End == RunEnd::goal;
    }
    Floor& last = floorOf(run.Day);
    // An end that Ends does not list, such as calendar, adds to no column, so the printed shares
    // can total less than 100 %.
    for (size_t i = 0; i < Ends.size(); ++i) {
        if (run.End == Ends[i])
            last.EndsBy[i] += 1;
    }
    last.DiedAtBoss += run.Day == last.BossDay && run.End != RunEnd::goal;
}

int32_t SimReport::DayQuantile(double q) const {
    // Adding just under one before truncating rounds up: 0.25 of 10 runs is 2.5 and becomes 3,
    // while 0.5 gives 5 and stays 5.
    const auto wanted = static_cast<int64_t>(q * static_cast<double>(runs) + 0.999999);
    int64_t seen = 0;
    for (size_t day = 1; day < finalDays.size(); ++day) {
        seen += finalDays[day];
        // Wanting at least one run keeps q = 0 from stopping at a day 1 on which no run ended;
        // without runs the loop finds nothing and the result is 0.
        if (seen >= std::max<int64_t>(wanted, 1))
            return static_cast<int32_t>(day);
    }
    return 0;
}

nlohmann::json SimReport::ToJson() const {
    nlohmann::json fl = nlohmann::json::array();
    for (const Floor& f : floors) {
        nlohmann::json ends;
        for (size_t i = 0; i < Ends.size(); ++i)
            ends[std::string(Name(Ends[i]))] = f.EndsBy[i];
        fl.push_back({{"first_day", f.FirstDay},
                      {"boss_day", f.BossDay},
                      {"checks", f.Checks},
                      {"check_rate", rate(f.Successes, f.Checks)},
                      {"boss_checks", f.BossChecks},
                      {"boss_check_rate", rate(f.BossSuccesses, f.BossChecks)},
                      {"boss_arrivals", f.Arrivals},
                      {"boss_pass_rate", rate(f.Passes, f.Arrivals)},
                      {"shops", f.Shops},
                      {"shops_affordable", f.Affordable},
                      {"purchases", f.Purchases},
                      {"chests", f.Chests},
                      {"ends", ends},
                      {"died_at_boss", f.DiedAtBoss}});
    }
    nlohmann::json days = nlohmann::json::array();
    for (size_t day = 1; day < finalDays.size(); ++day)
        days.push_back(finalDays[day]);
    return {{"floors", fl}, {"final_days", days}};
}

void SimReport::Print(std::ostream& out) const {
    // Every rate is a percentage; the ends are shares of all runs.
    static constexpr size_t widths[] = {5, 8, 8, 8, 7, 8, 7, 7, 7, 7, 7, 7, 8};
    // A cell takes its width by position, so a row may hold no more cells than widths has entries.
    auto row = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            out << column(cells[i], widths[i]);
        out << '\n';
    };
    out << '\n';
    row({"", "checks", "boss", "boss", "shops", "afford", "bought", "chests", "goal", "heart",
         "energy", "money", "at boss"});
    row({"floor", "days", "checks", "passed", "", "", "", "", "ends", "ends", "ends", "ends",
         "died"});
    int64_t shops = 0, affordable = 0;
    for (size_t i = 0; i < floors.size(); ++i) {
        const Floor& f = floors[i];
        shops += f.Shops;
        affordable += f.Affordable;
        std::vector<std::string> cells = {std::to_string(i + 1),
                                          percent(f.Successes, f.Checks),
                                          percent(f.BossSuccesses, f.BossChecks),
                                          percent(f.Passes, f.Arrivals),
                                          std::to_string(f.Shops),
                                          percent(f.Affordable, f.Shops),
                                          std::to_string(f.Purchases),
                                          std::to_string(f.Chests)};
        // EndsBy follows the order of Ends, which the goal, heart, energy and money headings above
        // have to match.
        for (int64_t n : f.EndsBy)
            cells.push_back(percent(n, runs));
        cells.push_back(percent(f.DiedAtBoss, runs));
        row(cells);
    }
    out << "shops with an affordable relic " << percent(affordable, shops) << " % of " << shops
        << " visits\n"
        << "final day       10 % " << DayQuantile(0.1) << ", 25 % " << DayQuantile(0.25)
        << ", 50 % " << DayQuantile(0.5) << ", 75 % " << DayQuantile(0.75) << ", 90 % "
        << DayQuantile(0.9) << '\n';
}

}  // namespace hd
