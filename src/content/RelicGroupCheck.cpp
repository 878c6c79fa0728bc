/*
 * Holds the relic records against the rules' fixed relic groups and against two rules of their
 * own. CheckRelicGroups first has collect sort the records by relic ID into RelicRecords;
 * compareGroup then sets each group beside the IDs found, and checkOneRecordPerRoll looks for
 * clashes within one relic. checkHarmless goes back to the master itself, because it needs the
 * sign of each value and also tables that collect leaves out. Nothing here throws on a fault: each
 * one becomes a line of the report, and the later checks still run.
 */
#include "content/RelicGroupCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hd {
namespace {

const char* relicFile = "Master/RelicMaster.json";

// The group sets are fixed in the rules; probing past the master finds members that
// name relics the master does not have.
constexpr int32_t probeIds = 1024;

// Gains and losses both count as moving a gauge, so the test is against zero and not for a sign.
bool moves(const Life& life) {
    return life.Heart != 0 || life.Energy != 0 || life.Money != 0;
}

// One record that acts when a check ends: its place in the master and which spec it is
// limited to (none: every check).
struct CheckRecord {
    // The table name and index, such as "ExpUp[2]", kept as text so that a clash can name both
    // records.
    std::string Field;
    std::optional<SpecType> Spec;
};

// What collect finds, keyed by relic ID. The two sets are ordered, so the IDs in a message come
// out ascending, and a relic with several matching records is listed once.
struct RelicRecords {
    std::set<int32_t> RollAdders;
    std::set<int32_t> GaugeMovers;
    std::map<int32_t, std::vector<CheckRecord>> AtCheck;
};

std::string at(const char* field, size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

RelicRecords collect(const RelicMaster& m) {
    RelicRecords r;
    // Generic because the three tables passed in need only share the fields RelicID, Roll and
    // Life. One record may enter both sets, if it adds to the roll and moves a gauge. Whatever its
    // values, it is also filed under AtCheck without a spec, so it clashes with any other record
    // filed for the same relic.
    auto rollLife = [&](const char* field, const auto& records) {
        for (size_t i = 0; i < records.size(); ++i) {
            const auto& rec = records[i];
            if (rec.Roll != 0)
                r.RollAdders.insert(rec.RelicID);
            if (moves(rec.Life))
                r.GaugeMovers.insert(rec.RelicID);
            r.AtCheck[rec.RelicID].push_back({at(field, i), std::nullopt});
        }
    };
    rollLife("RollLifeUp", m.RollLifeUp);
    rollLife("RollLifeUpSpecial", m.RollLifeUpSpecial);
    rollLife("AllUpSame", m.AllUpSame);
    for (size_t i = 0; i < m.ExpUp.size(); ++i) {
        // The experience itself is no gauge; only the energy paid for it makes the relic a gauge
        // mover.
        if (m.ExpUp[i].EnergyCost != 0)
            r.GaugeMovers.insert(m.ExpUp[i].RelicID);
        r.AtCheck[m.ExpUp[i].RelicID].push_back({at("ExpUp", i), m.ExpUp[i].Spec});
    }
    for (size_t i = 0; i < m.ExpUpRepdigit.size(); ++i) {
        r.AtCheck[m.ExpUpRepdigit[i].RelicID].push_back(
            {at("ExpUpRepdigit", i), m.ExpUpRepdigit[i].Spec});
    }
    return r;
}

std::string list(const std::vector<int32_t>& ids) {
    std::string s;
    for (int32_t id : ids)
        s += (s.empty() ? "" : ", ") + std::to_string(id);
    return s;
}

// The group against the records: members without such a record, records outside it.
void compareGroup(ContentReport& report, const Level& level, const char* group,
                  const std::vector<int32_t>& members, const std::set<int32_t>& byRecords,
                  const char* what) {
    std::vector<int32_t> missing, outside, unknown;
    for (int32_t id : members) {
        // An ID beyond the master is reported as unknown only, since it would otherwise turn up a
        // second time as a member without a record.
        if (id >= level.Relic.Num)
            unknown.push_back(id);
        else if (!byRecords.count(id))
            missing.push_back(id);
    }
    // The opposite direction: a relic whose records have the effect but which the group does not
    // hold.
    for (int32_t id : byRecords) {
        if (std::find(members.begin(), members.end(), id) == members.end())
            outside.push_back(id);
    }
    if (!unknown.empty())
        report.Add(relicFile, std::string(group) + " relics " + list(unknown) +
                                  " are not in the master (Num " + std::to_string(level.Relic.Num) +
                                  ")");
    if (!missing.empty())
        report.Add(relicFile, std::string(group) + " relics " + list(missing) +
                                  " have no record that " + what);
    if (!outside.empty())
        report.Add(relicFile, "relics " + list(outside) + " have a record that " + what +
                                  " but are not " + group + " relics");
}

void checkOneRecordPerRoll(ContentReport& report, const RelicRecords& records) {
    for (const auto& [id, recs] : records.AtCheck) {
        for (size_t i = 0; i < recs.size(); ++i) {
            // Starting j after i takes each pair once, so a relic with three records that all
            // clash gives three problems. Two records for the same spec clash, and so does one
            // without a spec beside one with a spec; only two different specs let a pair through.
            for (size_t j = i + 1; j < recs.size(); ++j) {
                // Records limited to different specs never meet in one check.
                if (recs[i].Spec && recs[j].Spec && *recs[i].Spec != *recs[j].Spec)
                    continue;
                report.Add(relicFile, "relic " + std::to_string(id) +
                                          " has two records that can act on one roll (" +
                                          recs[i].Field + " and " + recs[j].Field + ")");
            }
        }
    }
}

// Relic 0 fills an offer when nothing is left, so a player may be handed it again and
// again: it must never cost anything.
void checkHarmless(ContentReport& report, const RelicMaster& m) {
    // Harms are gathered first and reported at the end, so every one found is named instead of
    // just the first.
    std::vector<std::string> harms;
    auto life = [&](const char* field, const auto& records) {
        for (size_t i = 0; i < records.size(); ++i) {
            const auto& r = records[i];
            if (r.RelicID == 0 &&
                (r.Roll < 0 || r.Life.Heart < 0 || r.Life.Energy < 0 || r.Life.Money < 0))
                harms.push_back(at(field, i) + " lowers the roll or a gauge");
        }
    };
    life("RollLifeUp", m.RollLifeUp);
    life("RollLifeUpSpecial", m.RollLifeUpSpecial);
    life("AllUpSame", m.AllUpSame);
    for (size_t i = 0; i < m.ExpUp.size(); ++i) {
        const auto& r = m.ExpUp[i];
        // The signs run opposite ways: Value is a gain, so below zero is a loss, while EnergyCost
        // is a price, so above zero is the harm.
        if (r.RelicID == 0 && (r.Value < 0 || r.EnergyCost > 0))
            harms.push_back(at("ExpUp", i) + " costs energy or spec points");
    }
    for (size_t i = 0; i < m.ExpUpRepdigit.size(); ++i) {
        if (m.ExpUpRepdigit[i].RelicID == 0 && m.ExpUpRepdigit[i].Value < 0)
            harms.push_back(at("ExpUpRepdigit", i) + " costs spec points");
    }
    // The shared lambda reads only Roll and Life, so the Exp of this table needs its own pass; one
    // record can thus be named twice, once for each kind of harm.
    for (size_t i = 0; i < m.AllUpSame.size(); ++i) {
        if (m.AllUpSame[i].RelicID == 0 && m.AllUpSame[i].Exp < 0)
            harms.push_back(at("AllUpSame", i) + " costs spec points");
    }
    for (size_t i = 0; i < m.LifeUp.size(); ++i) {
        if (m.LifeUp[i].RelicID == 0 && m.LifeUp[i].Value < 0)
            harms.push_back(at("LifeUp", i) + " lowers a gauge");
    }
    for (size_t i = 0; i < m.ChoiceUp.size(); ++i) {
        const auto& r = m.ChoiceUp[i];
        if (r.RelicID == 0 && (r.Dice < 0 || r.Chest < 0 || r.Shop < 0))
            harms.push_back(at("ChoiceUp", i) + " shrinks an offer");
    }
    for (size_t i = 0; i < m.DropRateUp.size(); ++i) {
        if (m.DropRateUp[i].RelicID == 0 && m.DropRateUp[i].GainRate < 0)
            harms.push_back(at("DropRateUp", i) + " takes lots away");
    }
    for (const std::string& h : harms)
        report.Add(relicFile, "relic 0 must be harmless: " + h);
}

}  // namespace

void CheckRelicGroups(const Level& level, ContentReport& report) {
    // The filters pick from a list of IDs they are given, so handing them every ID from 0 to 1023
    // draws out the group's members in that range.
    std::vector<int32_t> probe(probeIds);
    for (int32_t i = 0; i < probeIds; ++i)
        probe[static_cast<size_t>(i)] = i;
    const RelicRecords records = collect(level.Relic);
    compareGroup(report, level, "weapon", level.FilterWeaponRelic(probe), records.RollAdders,
                 "adds to the roll");
    compareGroup(report, level, "gauge", level.FilterGaugeRelic(probe), records.GaugeMovers,
                 "changes the gauges in a check");
    checkOneRecordPerRoll(report, records);
    checkHarmless(report, level.Relic);
}

}  // namespace hd
