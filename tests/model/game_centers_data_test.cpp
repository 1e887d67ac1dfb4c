// The game service's identifiers: one per product, picked by the product's ID.
#include "model/config/game_centers_data.hpp"

#include <gtest/gtest.h>

#include <set>

namespace bluegray {
namespace {

TEST(GameCentersData, EachProductHasItsOwnIdentifierAndAnUnknownProductNone) {
    using Data = GameCentersData;
    const Data::Entry* entries[] = {
        &Data::Achievements::IncreaseYourPower, &Data::Achievements::BiggerCastle,
        &Data::Achievements::TrainYourTroops,   &Data::Achievements::ExperiencedHero,
        &Data::Achievements::Researches,        &Data::Achievements::JoinAlliance,
        &Data::Achievements::ResearchNewTroops, &Data::Achievements::ImproveScoutingLevel,
        &Data::Achievements::RaiseYourArmy,     &Data::Achievements::UpgradeCastle,
        &Data::Leaderboards::TotalTroopsKilled, &Data::Leaderboards::TotalMonstersKilled,
    };
    std::set<std::string> all;
    for (const Data::Entry* entry : entries) {
        for (int product = 0; product < 3; ++product) {
            const std::string id = Data::ForProduct(*entry, product);
            EXPECT_GE(id.size(), 17u) << id;
            EXPECT_LE(id.size(), 18u) << id;
            all.insert(id);
        }
        EXPECT_EQ(Data::ForProduct(*entry, 3), "");
        EXPECT_EQ(Data::ForProduct(*entry, -1), "");
    }
    EXPECT_EQ(all.size(), 36u);  // no identifier serves two entries or two products
    EXPECT_EQ(Data::ForProduct(Data::Achievements::Researches, 1), "CgkI5Jb0h9kSEAIQBQ");
}

}  // namespace
}  // namespace bluegray
