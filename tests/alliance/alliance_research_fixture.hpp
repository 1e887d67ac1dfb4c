// The alliance research tests' world: three researches with three levels (4 Research, 13 TroopLoad,
// 33 RallyMarchSpeed; level 2 of 4 needs TroopLoad at level 2), the gathering-speed expertise 50
// and the alliance-shield expertise 52 (no bonus, no alliance points to activate), the donation
// settings (5 chances a day, 10 points a donation, the critical table), the test clock at
// 2026-12-29 10:00:00 UTC and terms that read as their keys. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::testing {

// Fills the shared Game with a small, fixed alliance research configuration for the time of one
// test and empties it again afterwards. The two JSON texts are parsed by the model's own
// constructors, so tests run on data read the way the model reads it. A test class derives from
// AllianceResearchWorld, reaches a definition through Research and moves the time through clock.
// Expected values in the tests follow from these numbers, so a change here changes them as well.
inline constexpr const char* kAllianceResearches = R"({
  "4": {
    "a": {"bonus": 5, "totalBonus": 5, "bonusId": 2, "timeToComplete": 60, "donate": {"2": 100, "4": 200},
          "startResearch": {"researchPoints": 100, "resources": {"4": 1000}}},
    "b": {"bonus": 5, "totalBonus": 10, "bonusId": 2, "requirements": {"13": 2}},
    "c": {"bonus": 10, "totalBonus": 20, "bonusId": 2}
  },
  "13": {"1": {"bonus": 2, "totalBonus": 2}, "2": {"bonus": 2, "totalBonus": 4}, "3": {"bonus": 2, "totalBonus": 6}},
  "33": {"1": {"benefits": 3, "totalBenefits": 3}, "2": {"benefits": 3, "totalBenefits": 6}, "3": {}},
  "50": {
    "1": {"expertise": {"donate": {"4": 10}, "duration": 3600, "cooldown": 7200, "bonus": 25,
                        "activate": {"researchPoints": 50, "alliancePoints": 20, "resources": {"4": 300}}}},
    "2": {"expertise": {"duration": 7200, "cooldown": 7200, "bonus": 30}}
  },
  "52": {
    "1": {"expertise": {"donate": {"1": 10}, "duration": 1800, "cooldown": 600,
                        "activate": {"researchPoints": 10, "resources": {"1": 100}}}}
  }
})";

// The 10 research points are the unit the donation tests count in: three plain donations and one
// tripled give 3 * 10 + 30 = 60. The 5 chances are the maximum the HUD port reports.
inline constexpr const char* kAllianceDonation = R"({
  "storagePercent": 2.5, "gold": {"amount": 50, "increaseBy": 10},
  "defaultRewards": {"researchPoints": 10, "loyaltyPoints": 4},
  "defaultStorageCapacity": {"iron": 1, "food": 2, "wood": 3, "stone": 4, "silver": 5},
  "maxChancesPerDay": 5, "criticalChances": {"70": 1, "25": 2, "5": 5}
})";

// The tests spell the same instant as "2026-12-29T10:00:00.000Z" in their JSON, so the two have to
// change together.
inline Clock::TimePoint TenOClock() {
    return UtcDateTime(2026, 12, 29, 10);
}

class AllianceResearchWorld {
  public:
    AllianceResearchWorld() {
        // Drops a server offset an earlier test may have left, which would shift the times
        // compared with TenOClock. The clock member is set up before this body runs.
        Clock::SetOffset(Clock::Ticks::zero());
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        game.AllianceResearchDefinitions.clear();
        // The parsed value needs a name: as_object returns a reference into it, and a temporary
        // could be gone before the loop runs.
        const JsonNode researches = boost::json::parse(kAllianceResearches);
        // The ids must be numbers, as std::stoi throws on a key without leading digits.
        for (const auto& [id, value] : researches.as_object())
            game.AllianceResearchDefinitions[std::stoi(std::string(id))] =
                std::make_shared<AllianceResearch>(value, id);
        game.AllianceResearchSettings =
            std::make_shared<AllianceResearchSettings>(boost::json::parse(kAllianceDonation));
        game.AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
        game.RecommendedResearch = std::make_shared<RecommendedAllianceResearch>();
        game.AllianceResearchInProgress = nullptr;
        game.AllianceResearchTimer = nullptr;
        game.m_AllianceResearchDonationsTimer = nullptr;
        game.AllianceBonuses.clear();
        game.ActiveBoosts.clear();
    }
    ~AllianceResearchWorld() {
        Game& game = Game::Instance();
        game.AllianceResearchDefinitions.clear();
        game.AllianceResearchSettings = nullptr;
        game.AllianceResearchDonated = nullptr;
        game.AllianceResearchInProgress = nullptr;
        game.AllianceResearchTimer = nullptr;
        game.m_AllianceResearchDonationsTimer = nullptr;
        game.AllianceBonuses.clear();
        game.ActiveBoosts.clear();
        // The constructor sets no user; this removes the one a test has put there.
        game.m_User = nullptr;
        texts::SetTermLookup({});
    }
    // A copy's destructor would empty Game while the original is still in use.
    AllianceResearchWorld(const AllianceResearchWorld&) = delete;
    AllianceResearchWorld& operator=(const AllianceResearchWorld&) = delete;

    // Gives the object held by Game itself, so a level set through it is what the code under test
    // sees. An unknown type throws std::out_of_range.
    static AllianceResearch& Research(std::int32_t type) {
        return *Game::Instance().AllianceResearchDefinitions.at(type);
    }
    static JsonNode Json(const char* text) { return boost::json::parse(text); }

    ScopedTestClock clock{TenOClock()};
};

}  // namespace bluegray::testing
