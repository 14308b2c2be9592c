/*
 * Keeps the finished races in the order they were added and turns them into the report's text. The
 * line for one race and the totals build their lists through one helper, so a map prints in key
 * order and an empty one reads "none".
 */
#include "app/sim/SeasonReport.h"

#include <fmt/format.h>

#include <utility>

namespace app::sim {
namespace {

// The caller's format decides how a pair looks: "{}{:+}" gives "Cash+120", "{} {}" gives "normal
// 3". It is read at run time, so a format that does not fit the pair throws instead of failing to
// compile.
template <class Map>
std::string Listing(const Map& counts, const char* separator, const char* signedFormat) {
    std::string text;
    for (const auto& [name, count] : counts) {
        if (!text.empty()) text += separator;
        text += fmt::format(fmt::runtime(signedFormat), name, count);
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void SeasonReport::Add(RaceRecord race) {
    m_Races.push_back(std::move(race));
}

std::string SeasonReport::RaceLine(size_t index) const {
    // The index counts from zero and is printed from one; an index past the last race throws.
    const RaceRecord& race = m_Races.at(index);
    const std::string place = race.place ? fmt::format("{}/{}", *race.place, race.field) : "none";
    return fmt::format("race {}: mode={} level={} place={} time={:.2f}s rewards={} adverts={}", index + 1,
                       race.mode, race.level, place, race.raceSeconds, Listing(race.rewards, ",", "{}{:+}"),
                       race.adverts);
}

std::string SeasonReport::Totals(const std::map<std::string, int64_t>& analyticsEvents,
                                 double simulatedSeconds) const {
    std::map<std::string, int64_t> byMode;
    for (const RaceRecord& race : m_Races) ++byMode[race.mode];
    return fmt::format("races: {} ({})\nanalytics events: {}\nsimulated seconds: {:.1f}\n", m_Races.size(),
                       Listing(byMode, ", ", "{} {}"), Listing(analyticsEvents, ", ", "{} {}"),
                       simulatedSeconds);
}

}  // namespace app::sim
