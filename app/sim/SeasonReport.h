#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::sim {

// One race as the scripted player saw it, from the start to the next start screen.
struct RaceRecord {
    std::string mode;                        // "normal", "knock-out", "nitro" or "street"
    int32_t level = 0;                       // the mode's own level number
    std::optional<int32_t> place;            // none when the player did not cross the line
    int32_t field = 0;                       // cars in the race
    double raceSeconds = 0.0;                // from the start to the finish (or to the end of the run)
    std::map<std::string, int64_t> rewards;  // what the wallet gained after the race, by currency
    int32_t adverts = 0;                     // full-screen adverts shown from the start to the next start
};

// The season's standard output: one line per race, then the totals. Every figure comes from the game's
// simulated time and state, so the text depends on the seed alone.
class SeasonReport {
public:
    void Add(RaceRecord race);
    const std::vector<RaceRecord>& races() const { return m_Races; }

    // "race 3: mode=normal level=3 place=2/8 time=41.27s rewards=Cash+120,Nitro+1 adverts=1"
    std::string RaceLine(size_t index) const;
    // The races by mode, the analytics events by name and the simulated seconds, one line each.
    std::string Totals(const std::map<std::string, int64_t>& analyticsEvents, double simulatedSeconds) const;

private:
    std::vector<RaceRecord> m_Races;
};

}  // namespace app::sim
