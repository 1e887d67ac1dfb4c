// The alliance research records: definitions and their questions (levels, state, lock, icons,
// titles, bonus names), the levels and expertise intakes, the donation chances on the test clock,
// the donation points, the critical draw, the prize ranks and the alliance storage.
#include <gtest/gtest.h>

#include <random>

#include "alliance/alliance_research_fixture.hpp"
#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_requests.hpp"
#include "alliance/research/alliance_research_texts.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/resource.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using alliance_research::AllianceExpertiseExtensions;
using alliance_research::SetAllianceExpertiseInfo;
using alliance_research::SetAllianceResearchInfo;
using testing::TenOClock;

// The world base supplies Research(), Json and the clock that starts at ten. Research() hands out
// a reference to the record the game itself holds, so a test can keep the reference, run an intake
// and read the change through it.
class AllianceResearchRecordsTest : public ::testing::Test, public testing::AllianceResearchWorld {};

// Reading a definition fills two halves of a record: Config with what the levels cost and give,
// and Player with where the alliance stands. The checks touch both, since the starting bonus in
// Player is worked out from the levels in Config.
TEST_F(AllianceResearchRecordsTest, ALevelReadsItsKeysAndTheLastDonateMemberWins) {
    const AllianceResearch& research = Research(4);
    EXPECT_EQ(research.Config.Type, AllianceResearchType::Research);
    EXPECT_EQ(research.Config.MaxLevel, 3);
    // Levels is indexed from zero while level numbers start at one, so Levels[0] is level 1 and
    // Levels[1] further down is level 2.
    const AllianceResearchLevel& first = research.Config.Levels[0];
    EXPECT_EQ(first.DonateResourceId, 4);
    EXPECT_EQ(first.DonateResourceAmount, 200);
    EXPECT_EQ(first.TimeToComplete, 60);
    ASSERT_TRUE(first.LevelRequirements);
    EXPECT_EQ(first.LevelRequirements->ResearchPointsRequirements, 100);
    // A level's resource requirements are keyed by the resource id as text, while the activation
    // data below is keyed by the number. Hence at("4") here and at(4) there.
    EXPECT_EQ(first.LevelRequirements->ResourceRequirements.at("4"), 1000);
    EXPECT_TRUE(first.HasBonus);
    EXPECT_FALSE(first.HasBenefit);
    // Level 2 needs research 13 at level 2. The state test and the details test both lean on this
    // one prerequisite to lock research 4.
    EXPECT_EQ(research.Config.Levels[1].PrerequisitesRequirements.at(13), 2);
    // Level 0: level 1's total minus its own bonus.
    EXPECT_EQ(research.Player.CurrentLevelBonus, 0);

    // The expertise data belongs to a level, not to the research, so its duration can differ by
    // level: 3600 seconds here at level 1, and 7200 at level 2 in the intake test.
    const AllianceExpertise& expertise = *Research(50).Config.Levels[0].Expertise;
    EXPECT_EQ(expertise.Duration, 3600u);
    EXPECT_EQ(expertise.Cooldown, 7200u);
    ASSERT_TRUE(expertise.ActivateData);
    EXPECT_EQ(expertise.ActivateData->AlliancePoints, 20);
    EXPECT_EQ(expertise.ActivateData->ResourceRequirements.at(4), 300);
}

// The totals of the three levels are 5, 10 and 20. Both getters hold their index inside the list,
// at the low end for the current level and at the high end for the next one.
TEST_F(AllianceResearchRecordsTest, CurrentAndNextLevels) {
    AllianceResearch& research = Research(4);
    // Level 0 has no entry of its own, so it reads level 1's total of 5, the same as level 1 does.
    for (const std::int32_t level : {0, 1}) {
        research.Player.CurrentLevel = level;
        EXPECT_EQ(research.GetCurrentResearchLevel().TotalBonus, 5) << "at level " << level;
    }
    // The loop has left the research at level 1, so the next level is 2 and its total is 10.
    EXPECT_EQ(research.GetResearchNextLevel().TotalBonus, 10);
    research.Player.CurrentLevel = 3;
    EXPECT_EQ(research.GetResearchNextLevel().TotalBonus, 20) << "the last level once every level is done";
    EXPECT_FALSE(research.IsLocked());

    // The second argument is the research id, which the JSON does not carry. With no levels to
    // read, the getter must not index the list.
    const AllianceResearch empty(Json("{}"), "7");
    EXPECT_EQ(empty.Config.MaxLevel, 0);
    EXPECT_EQ(empty.GetResearchNextLevel().TotalBonus, 0) << "a research without levels reads an empty one";
}

// The order of precedence is lock, running research, maximum level, then active. The steps change
// one condition at a time so that each answer can be put down to that condition.
TEST_F(AllianceResearchRecordsTest, StateInTheTree) {
    AllianceResearch& research = Research(4);
    AllianceResearch& troopLoad = Research(13);
    research.Player.CurrentLevel = 1;
    // Research 4 at level 1 is heading for level 2, which asks for research 13 at level 2. Level 1
    // there is one short.
    troopLoad.Player.CurrentLevel = 1;
    EXPECT_EQ(research.GetState(), ResearchState::Locked);
    research.Player.ResearchInProgress = true;
    EXPECT_EQ(research.GetState(), ResearchState::Locked) << "the lock wins over a running research";
    troopLoad.Player.CurrentLevel = 2;
    EXPECT_EQ(research.GetState(), ResearchState::InProgress);
    research.Player.ResearchInProgress = false;
    EXPECT_EQ(research.GetState(), ResearchState::Active);
    research.Player.CurrentLevel = 3;
    research.Player.ResearchAtMaxLevel = true;
    EXPECT_EQ(research.GetState(), ResearchState::MaxLevel);
    // At the maximum there is no further level with prerequisites to lock it, so the running flag
    // decides and also wins over the maximum flag.
    research.Player.ResearchInProgress = true;
    EXPECT_EQ(research.GetState(), ResearchState::InProgress);

    // A prerequisite the definitions lack counts as level 0.
    Game::Instance().AllianceResearchDefinitions.erase(13);
    // A fresh Player drops the running and maximum flags left by the steps above, so the lock is
    // all that is being tested. The troopLoad reference must not be read after the erase.
    research.Player = {};
    research.Player.CurrentLevel = 1;
    EXPECT_TRUE(research.IsLocked());
}

// All of these answers depend on the type alone, which comes from the id. Records built from empty
// JSON are therefore enough for the expertise questions.
TEST_F(AllianceResearchRecordsTest, TypesTreesIconsAndTitles) {
    EXPECT_FALSE(AllianceResearch(Json("{}"), "44").HasExpertise());
    EXPECT_TRUE(AllianceResearch(Json("{}"), "45").HasExpertise());
    EXPECT_TRUE(AllianceResearch(Json("{}"), "52").HasExpertise());
    EXPECT_TRUE(Game::IsEconomyRecommendedResearch(23));
    EXPECT_FALSE(Game::IsEconomyRecommendedResearch(24));
    // The title and description keys are the type's name between "AllianceResearch" and "Title" or
    // "Description". They show up unchanged because terms read as their keys here.
    EXPECT_EQ(Research(33).GetResearchTitle(), "AllianceResearchRallyMarchSpeedTitle");
    EXPECT_EQ(Research(13).GetResearchDescription(), "AllianceResearchTroopLoadDescription");

    // Numbered variants such as MonsterAttack2 share the icon of their family. Names like
    // "troopsHealing" and "fasterRallyPrep" do not follow from the type's name, and the expertises
    // have one name as an icon and another as a sprite, so both columns are needed.
    const struct {
        AllianceResearchType type;
        const char* icon;
        const char* sprite;
    } rows[] = {
        {AllianceResearchType::None, "", ""},
        {AllianceResearchType::AllianceHelp, "allianceHelp", "allianceHelp"},
        {AllianceResearchType::Construction, "constructionSpeed", "constructionSpeed"},
        {AllianceResearchType::MonsterAttack2, "monsterAttack", "monsterAttack"},
        {AllianceResearchType::MonsterMarchSpeed3, "monsterMarchSpeed", "monsterMarchSpeed"},
        {AllianceResearchType::TroopHealing, "troopsHealing", "troopsHealing"},
        {AllianceResearchType::RallyMarchSpeed2, "rallyMarchSpeed", "rallyMarchSpeed"},
        {AllianceResearchType::FasterRallyPreparation, "fasterRallyPrep", "fasterRallyPrep"},
        {AllianceResearchType::TroopAttackExpertise, "research_troop_attack", "expertise_troop_attack"},
        {AllianceResearchType::ResourcePointExpertise, "resource_center_icon", "expertise_resource_point"},
        {AllianceResearchType::AllianceShieldExpertise, "alliance_peaceShield", "expertise_alliance_shield"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AllianceResearchConfig::GetAllianceResearchIconName(row.type), row.icon);
        // The atlas is the same for every row, even for None, whose sprite name is empty. A caller
        // has to look at the sprite name to know whether there is a picture.
        const auto [sprite, atlas] = AllianceResearchConfig::GetAllianceResearchIconAtlasPair(row.type);
        EXPECT_EQ(sprite, row.sprite);
        EXPECT_EQ(atlas, "ResearchAtlas");
    }
    // This call passes a plain number instead of the enum. An id without a picture gives an empty
    // sprite name and does not fail.
    EXPECT_EQ(AllianceResearchConfig::GetAllianceResearchIconAtlasPair(53).first, "");
}

// Terms read as their keys: a bonus type's name is its name term.
TEST_F(AllianceResearchRecordsTest, TheBonusNameDropsTwosAndThreesOrFallsToNone) {
    // This record has no levels and so no bonus id to read. The name has to be found from the
    // research type.
    EXPECT_EQ(alliance_research::GetBonusEquivalent(AllianceResearch(Json("{}"), "23")),
              Bonuses::NameTerm(48));
    EXPECT_EQ(alliance_research::GetBonusEquivalent(Research(13)), Bonuses::NameTerm(8));
    EXPECT_EQ(alliance_research::GetBonusEquivalent(Research(4)), Bonuses::NameTerm(2));
    // A type that matches no bonus falls back to the localized name of bonus 0, so the caller
    // still gets a text.
    EXPECT_EQ(alliance_research::GetBonusEquivalent(AllianceResearch(Json("{}"), "43")),
              Bonuses::GetBonusLocalizedName(0));
}

// The level in the message is the one being worked on, so the level reached is one lower: key "2"
// gives level 1. A key above the last level means that the research is complete.
TEST_F(AllianceResearchRecordsTest, LevelsIntake) {
    AllianceResearch& research = Research(4);
    SetAllianceResearchInfo(Json(R"({"4": {"2": {"researchPoints": 120}}})"));
    EXPECT_EQ(research.Player.CurrentLevel, 1);
    EXPECT_EQ(research.Player.CurrentResearchPoints, 120);
    // Level 2 has a total of 10 and a bonus of 5 of its own, which leaves 5 for what level 1
    // already gives.
    EXPECT_EQ(research.Player.CurrentLevelBonus, 5) << "level 2's total minus its own bonus";
    EXPECT_FALSE(research.Player.ResearchAtMaxLevel);

    // Key "4" is past the maximum of 3, so the level is held at 3 and the maximum flag is set. The
    // 7 points beside it are left alone, which is why the 120 from the first message is still
    // there. One message can carry several researches.
    SetAllianceResearchInfo(Json(R"({"4": {"4": {"researchPoints": 7}}, "33": {"3": {}}, "99": {"1": {}}})"));
    EXPECT_EQ(research.Player.CurrentLevel, 3);
    EXPECT_TRUE(research.Player.ResearchAtMaxLevel);
    EXPECT_EQ(research.Player.CurrentLevelBonus, 20) << "the last level's total";
    EXPECT_EQ(research.Player.CurrentResearchPoints, 120) << "not read at the maximum";
    EXPECT_EQ(Research(33).Player.CurrentLevel, 2);
    EXPECT_EQ(Research(33).Player.CurrentLevelBenefit, 0) << "level 3 has no benefit: the value stays";

    // Key "0" would give -1 by the one-lower rule, so the level is held at 0.
    SetAllianceResearchInfo(Json(R"({"13": {"0": {}}})"));
    EXPECT_EQ(Research(13).Player.CurrentLevel, 0);
}

// The recommendation's "false" clears it only when it names that research: the form of two
// researches, the first true and the second false, ends up with the first one (a "false" that
// cleared whatever stood would lose it).
TEST_F(AllianceResearchRecordsTest, FalseClearsTheRecommendationOfItsOwnResearchOnly) {
    Game& game = Game::Instance();
    // Research 4 is taken first and becomes the recommended one. The "false" for 13 then finds
    // another research standing and leaves it.
    SetAllianceResearchInfo(
        Json(R"({"4": {"1": {"recommended": true}}, "13": {"1": {"recommended": false}}})"));
    EXPECT_EQ(game.RecommendedResearch->Type, AllianceResearchType::Research);
    EXPECT_FALSE(game.RecommendedResearch->IsExpertise);

    // This time the "false" names the standing research. Clearing sets the type to None and keeps
    // the object, so RecommendedResearch can still be dereferenced.
    SetAllianceResearchInfo(Json(R"({"4": {"1": {"recommended": false}}})"));
    EXPECT_EQ(game.RecommendedResearch->Type, AllianceResearchType::None);

    // Both intakes write to the same recommendation. IsExpertise tells which of the two set it.
    SetAllianceExpertiseInfo(Json(R"({"50": {"1": {"recommended": true}}})"));
    EXPECT_EQ(game.RecommendedResearch->Type, AllianceResearchType::GatheringSpeedExpertise);
    EXPECT_TRUE(game.RecommendedResearch->IsExpertise);
    SetAllianceExpertiseInfo(Json(R"({"50": {"1": {"recommended": "yes"}}})"));
    EXPECT_EQ(game.RecommendedResearch->Type, AllianceResearchType::None) << "anything but true is false";
}

// Level 1 runs for 3600 seconds and then cools down for 7200. Activated at 10:00, it is active
// until 11:00 and in cooldown until 13:00, and the cooldown is counted from the end of the active
// phase.
TEST_F(AllianceResearchRecordsTest, ExpertisePhasesFollowTheClock) {
    AllianceResearch& expertise = Research(50);
    EXPECT_FALSE(expertise.IsExpertiseActive());
    EXPECT_FALSE(expertise.IsExpertiseInCooldown());
    expertise.Player.ResourceCenterExpireAt = TenOClock();
    EXPECT_FALSE(expertise.IsExpertiseInCooldown()) << "never activated, whatever the resource centre";
    // The resource centre's end is put back to the minimum time, which stands for none. Left at
    // 10:00 it could cut short the activation set below.
    expertise.Player.ResourceCenterExpireAt = kMinDateTime;

    // The level has to be set before the times are asked for, since the duration and the cooldown
    // are read from that level.
    expertise.Player.CurrentExpertiseLevel = 1;
    expertise.Player.SetExpertiseLastActivatedTime("2026-12-29T10:00:00.000Z");
    EXPECT_EQ(expertise.GetExpertiseExpireAt(), TenOClock() + 1h);
    EXPECT_EQ(expertise.GetExpertiseCooldownExpireAt(), TenOClock() + 3h);
    // It is now 12:00, an hour past the end of the active phase and an hour before the end of the
    // cooldown.
    clock.Advance(2h);
    EXPECT_FALSE(expertise.IsExpertiseActive());
    EXPECT_TRUE(expertise.IsExpertiseInCooldown());

    // A resource centre that ends at 10:30, before the full hour is up, ends the activation with
    // it. The cooldown moves too: 10:30 plus two hours is 12:30, or 150 minutes after ten.
    expertise.Player.SetExpertiseBuildingExpireAt("2026-12-29T10:30:00.000Z");
    // Text that cannot be read as a time leaves the 10:30 in place and does not reset it.
    expertise.Player.SetExpertiseBuildingExpireAt("not a time");
    EXPECT_EQ(expertise.GetExpertiseExpireAt(), TenOClock() + 30min);
    EXPECT_EQ(expertise.GetExpertiseCooldownExpireAt(), TenOClock() + 150min);
    // The clock reaches 12:31, one minute past the shortened cooldown. By the full hour it would
    // have lasted until 13:00.
    clock.Advance(31min);
    EXPECT_FALSE(expertise.IsExpertiseInCooldown());
}

TEST_F(AllianceResearchRecordsTest, ExpertiseIntake) {
    AllianceResearch& expertise = Research(50);
    // The 2 is a marker. The message below carries resource 3, so a 2 that survives shows that the
    // resource was not taken over.
    expertise.Player.ExpertiseResourceId = 2;
    // An activation whose time has passed: the time is kept, the resource and boost are not.
    SetAllianceExpertiseInfo(
        Json(R"({"50": {"1": {"researchPoints": 40, "lastActivatedAt": "2026-12-29T08:00:00.000Z",
                                                   "resourceType": 3}}})"));
    // Unlike the research intake, the key is the expertise level itself, so "1" gives level 1 and
    // not 0.
    EXPECT_EQ(expertise.Player.CurrentExpertiseLevel, 1);
    EXPECT_EQ(expertise.Player.CurrentExpertiseResearchPoints, 40);
    // Level 1 lasts one hour, so an activation at 08:00 ended at 09:00, before the test clock's
    // ten o'clock.
    EXPECT_EQ(expertise.Player.ExpertiseActivatedAt, TenOClock() - 2h);
    EXPECT_EQ(expertise.Player.ExpertiseResourceId, 2);
    EXPECT_TRUE(Game::Instance().ActiveBoosts.empty());

    // A running one: its boost, named by the expertise's booster item, ends with it.
    SetAllianceExpertiseInfo(
        Json(R"({"50": {"2": {"lastActivatedAt": "2026-12-29T09:30:00.000Z", "resourceType": 4,
                                                   "buildingExpiredAt": "2026-12-29T12:00:00.000Z"}}})"));
    EXPECT_EQ(expertise.Player.ExpertiseResourceId, 4);
    EXPECT_EQ(expertise.Player.ResourceCenterExpireAt, TenOClock() + 2h);
    ASSERT_EQ(Game::Instance().ActiveBoosts.size(), 1u);
    const Booster& boost = *Game::Instance().ActiveBoosts[0];
    EXPECT_EQ(boost.BoosterName, "expertise_gathering_speed");
    EXPECT_EQ(boost.BonusValue, 50u);
    // Level 2 lasts 7200 seconds, so from 09:30 it ends at 11:30, which is 5400 seconds after ten.
    // The resource centre's later end at 12:00 does not stretch it.
    EXPECT_EQ(boost.TimeLeft(), 5400) << "level 2's duration from 09:30";

    SetAllianceExpertiseInfo(Json(R"({"50": {"3": {"researchPoints": 99}}})"));
    EXPECT_TRUE(expertise.Player.ExpertiseAtMaxLevel);
    // The 40 dates from the first message. The second had no points and left them alone, and the
    // 99 here comes with a level above the maximum.
    EXPECT_EQ(expertise.Player.CurrentExpertiseResearchPoints, 40) << "not read above the maximum";
}

// A bonus id gives the bonus's own name and the value as a percentage. With id 0 the research type
// decides the label, and a type without a rule of its own gives two empty texts.
TEST_F(AllianceResearchRecordsTest, ExpertiseBonusRows) {
    AllianceExpertise expertise;
    expertise.Bonus = 2500;
    AllianceResearchPlayer player;
    // This level is the source of the 2 in the "ExpertiseResourcePointBonus 2" row.
    player.CurrentLevel = 2;
    player.ExpertiseResourceId = 4;
    const std::string food = ResourcesTypes::names()[4];
    // The shield's value is empty while the resource point's is a single space, so the two rows
    // must not be evened out.
    const struct {
        std::int32_t bonusId;
        AllianceResearchType type;
        std::string label;
        std::string value;
    } rows[] = {
        {13, AllianceResearchType::TroopAttackExpertise, std::string(Bonuses::NameTerm(13)), "+2,500%"},
        {0, AllianceResearchType::AllianceShieldExpertise, "ExpertiseAllianceShieldBonus", ""},
        {0, AllianceResearchType::ResourcePointExpertise, "ExpertiseResourcePointBonus 2", " "},
        {0, AllianceResearchType::GatheringSpeedExpertise, "ResearchGathering <b>(" + food + ")</b>",
         "+2,500%"},
        {0, AllianceResearchType::TroopDefenseExpertise, "", ""},
    };
    for (const auto& row : rows) {
        const auto [label, value] =
            AllianceExpertiseExtensions::GetBonusValue(expertise, row.bonusId, row.type, player);
        EXPECT_EQ(label, row.label);
        EXPECT_EQ(value, row.value);
    }
    // Without a chosen resource the gathering label drops the bracketed name altogether and shows
    // no empty pair of brackets.
    player.ExpertiseResourceId = 0;
    EXPECT_EQ(AllianceExpertiseExtensions::GetBonusValue(
                  expertise, 0, AllianceResearchType::GatheringSpeedExpertise, player)
                  .first,
              "ResearchGathering");
}

// ---- Donations

AllianceResearchDonated::Chance ChanceOf(std::int32_t amount,
                                         const char* updatedAt = "2026-12-29T10:00:00.000Z") {
    // The amount counts in thousandths of a chance, so 1000 is one whole chance and 2500 is two
    // and a half.
    JsonObject chance{{"amount", amount}, {"updatedAt", updatedAt}};
    return AllianceResearchDonated::Chance(chance);
}

// A chance refills in 1800 seconds, so 900 seconds add half a chance. 2500 then makes 2.5 + 0.5 =
// 3, while 8000 seconds would make 6.9 and are held to 5. Part chances are rounded down: 1799
// seconds from nothing still give 0.
TEST_F(AllianceResearchRecordsTest, ChancesRefillEvery1800SecondsUpToTheMaximum) {
    const struct {
        std::int32_t amount;
        std::int32_t elapsed;
        std::int32_t chances;
    } rows[] = {
        {2500, 0, 2}, {2500, 900, 3}, {2500, 8000, 5}, {5000, 0, 5}, {7000, 0, 5}, {0, 1799, 0}, {0, 1800, 1},
    };
    for (const auto& row : rows) {
        const auto chance = ChanceOf(row.amount);
        // The time is set from ten o'clock for each row and not advanced, so the elapsed seconds
        // of earlier rows do not add up.
        Clock::SetTestTime(TenOClock() + Seconds(row.elapsed));
        EXPECT_EQ(chance.ChanceAmount(), row.chances) << row.amount << " after " << row.elapsed << " s";
    }
    // No update time known: the maximum.
    Game::Instance().AllianceResearchDonated = std::make_shared<AllianceResearchDonated>();
    EXPECT_EQ(Game::Instance().AllianceResearchDonated->DonateChances.ChanceAmount(), 5);
}

// 500 is half a chance, worth 900 seconds of refilling, so the refill is counted from 09:45. At
// 10:01:40, 1000 seconds have gone by and 1800 - 1000 = 800 remain.
TEST_F(AllianceResearchRecordsTest, TheRefillPeriodAndTheSecondsToTheNextChance) {
    const auto chance = ChanceOf(500);
    clock.Advance(100s);
    EXPECT_EQ(chance.InitialTime(), TenOClock() - 900s);
    EXPECT_EQ(chance.RemainingSeconds(), 800);
    // 3600 seconds are exactly two periods, so the remainder stays the same: 4600 seconds have
    // passed, 1000 into the third period.
    clock.Advance(3600s);
    EXPECT_EQ(chance.RemainingSeconds(), 800);

    // An update time ahead of the clock: the remainder of a negative difference is held to one period.
    const auto ahead = ChanceOf(0, "2026-12-29T11:05:00.000Z");
    // The clock stands at 11:01:40, 200 seconds before the update time. 1800 + 200 would be 2000,
    // more than a whole period, so it is held to 1800.
    EXPECT_EQ(ahead.RemainingSeconds(), 1800);
    // The negative time must not take chances away either, so the count stops at 0.
    EXPECT_EQ(ahead.ChanceAmount(), 0);
}

TEST_F(AllianceResearchRecordsTest, AnUnreadableUpdateTimeKeepsTheLastOne) {
    const auto first = ChanceOf(1000);
    const auto second = ChanceOf(1000, "yesterday");
    // The record keeps the text as it was given. The parsed time lives in one place in the game,
    // and there the 10:00 of the first record stands.
    EXPECT_EQ(second.UpdatedAtString(), "yesterday");
    EXPECT_EQ(Game::Instance().AllianceResearchDonatedServerUpdatedAt, TenOClock());
}

// A donation is worth 10 points and a critical one 10 times its multiplier. Hits 2 and 3 give 20 +
// 30, the other 5 - 2 = 3 donations give 30, and with the 5 already held that makes 85. The second
// argument counts all donations, the critical ones included.
TEST_F(AllianceResearchRecordsTest, DonationPointsCountOrdinaryAndCriticalDonations) {
    AllianceResearchDonated donated(Json(R"({"researchPoints": 5, "goldAmount": 70})"));
    EXPECT_EQ(donated.GoldAmount, 70);
    donated.UpdateDonatedPoints({2, 3}, 5);
    EXPECT_EQ(donated.DonatedPoints, 85);
    donated.UpdateDonatedPoints({}, 1);
    EXPECT_EQ(donated.DonatedPoints, 95);
}

// The chances 70, 25 and 5 belong to the multipliers 1, 2 and 5. Added up they end at 70, 95 and
// 100, so 0.69 falls in the first band, 0.8 in the second and 0.96 in the third.
TEST_F(AllianceResearchRecordsTest, TheCriticalDrawWalksTheTableInOrder) {
    const AllianceResearchCriticalChances& table =
        *Game::Instance().AllianceResearchSettings->CriticalChances;
    EXPECT_EQ(table.chance, (std::vector<std::uint32_t>{70, 25, 5}));
    // 1.0 sits on the very end of the table and has to give the last multiplier, not run past it.
    for (const auto& [r, multiplier] :
         {std::pair{0.0f, 1u}, {0.69f, 1u}, {0.8f, 2u}, {0.96f, 5u}, {1.0f, 5u}}) {
        EXPECT_EQ(table.GetRandomAlliancePointsAmount(r), multiplier) << r;
    }
    // The generator is passed in by the caller, so two of them with one seed must stay in step
    // through all twenty draws. The table keeps no random state of its own.
    std::mt19937 first(42);
    std::mt19937 second(42);
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t drawn = table.GetRandomAlliancePointsAmount(first);
        EXPECT_TRUE(drawn == 1 || drawn == 2 || drawn == 5);
        EXPECT_EQ(drawn, table.GetRandomAlliancePointsAmount(second)) << "the same seed draws the same";
    }
    // An empty table gives 0, not the plain multiplier 1, so a caller that multiplies by the
    // result gets nothing.
    EXPECT_EQ(AllianceResearchCriticalChances().GetRandomAlliancePointsAmount(0.5f), 0u);
}

TEST_F(AllianceResearchRecordsTest, SettingsAndTheirBonus) {
    const AllianceResearchSettings& settings = *Game::Instance().AllianceResearchSettings;
    EXPECT_FLOAT_EQ(settings.StoragePercent, 2.5f);
    EXPECT_EQ(settings.GoldToDonate->IncreaseBy, 10);
    EXPECT_EQ(settings.AllianceDefaultRewards->LoyaltyPoints, 4);
    EXPECT_EQ(settings.AllianceDefaultStorageCapacity->Silver, 5);
    EXPECT_EQ(settings.GetMaxDonateChances(), 5);
    // Settings without the key leave CriticalChances null, so it has to be checked before it is
    // dereferenced as the draw test does.
    EXPECT_FALSE(AllianceResearchSettings(Json("{}")).CriticalChances);
}

// A key is a single rank or a range. "1-3" is spread over three entries with the same items, and
// with "4" that makes four daily entries. Item ids end up as text whether the JSON has "101" or
// 102.
TEST_F(AllianceResearchRecordsTest, PrizeRanks) {
    const DonationPrizes prizes(Json(R"({
        "daily": {"1-3": {"items": [{"id": "101"}, {"id": 102}]}, "4": {"items": [{"id": "7"}]}},
        "weekly": {"\"5\"": {"items": [{"id": "9"}]}, "x-y": {"items": []}}})"));
    ASSERT_EQ(prizes.DailyPrizes.size(), 4u);
    for (std::uint32_t rank = 1; rank <= 3; ++rank)
        EXPECT_EQ(prizes.DailyPrizes.at(rank), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(prizes.DailyPrizes.at(4), std::vector<std::string>{"7"});
    // This key carries quotation marks inside its text, which must be dropped before the 5 can be
    // read. The "x-y" key beside it names no rank and must not upset the reading.
    EXPECT_EQ(prizes.WeeklyPrizes.at(5), std::vector<std::string>{"9"});
}

// The loyalty points arrive in the same object as the resources, under "alliancePoints". A message
// without that key means 0, not the 30 from before.
TEST_F(AllianceResearchRecordsTest, TheStorageAndItsLoyaltyPoints) {
    Game& game = Game::Instance();
    game.SetAllianceStorageResources(Json(R"({"1": 500, "alliancePoints": 30})"));
    EXPECT_EQ(Game::GetAllianceLoyaltyPoints(), 30u);
    EXPECT_EQ(game.AllianceResearchCurrentResources.at("1"), 500u);
    game.SetAllianceStorageResources(Json(R"({"2": 7})"));
    EXPECT_EQ(Game::GetAllianceLoyaltyPoints(), 0u);
    EXPECT_EQ(game.AllianceResearchCurrentResources.count("1"), 0u) << "replaced whole";
}

// The body builders are static and need no game state, so this test does without the world
// fixture.
TEST(AllianceResearchBodiesTest, EachFormWritesItsKeysInOrder) {
    using R = alliance_research::AllianceResearchRequests;
    using Donation = AllianceResearch::DonationType;
    // Flags that are false and a resource id of 0 are left out of the body. Whether a number goes
    // out as text or as a number differs between the forms, and the overloads of
    // AllianceResearchDonateBody are told apart by the type of their last arguments: a bool, two
    // counts, or a count and a donation type.
    const std::pair<JsonObject, const char*> rows[] = {
        {R::DonateToAllianceBody(4, 3, false, false), R"({"type":"4","level":"3"})"},
        {R::DonateToAllianceBody(4, 3, true, true),
         R"({"type":"4","level":"3","spendGold":true,"allChancesAvailable":true})"},
        {R::DonateToExpertiseBody(50, true, false), R"({"type":"50","spendGold":true})"},
        {R::RecommendBody(13, false), R"({"type":"13"})"},
        {R::StartResearchBody(13, 2), R"({"type":"13","level":"2"})"},
        {R::ActivateExpertiseBody(50, 0), R"({"type":50})"},
        {R::ActivateExpertiseBody(51, 3), R"({"type":51,"resourceId":3})"},
        {R::AllianceResearchDonateBody(4, 2, 90u, true), R"({"type":"4","level":"2","spendGold":true})"},
        {R::AllianceResearchDonateBody(4, 2, 90u, 3, 1),
         R"({"type":"4","level":"2","allianceResearchPoints":"90","goldCount":"1","resourceCount":"3"})"},
        {R::AllianceResearchDonateBody(4, 2, 90u, 5, Donation::Resources),
         R"({"type":4,"level":2,"resourceCount":5,"allianceResearchPoints":"90"})"},
        {R::AllianceResearchDonateBody(4, 2, 90u, 5, Donation::Currency),
         R"({"type":4,"level":2,"goldCount":5,"allianceResearchPoints":"90"})"},
    };
    // The JSON object keeps its keys in insertion order, so comparing the serialized text checks
    // the order and the quoting along with the values.
    for (const auto& [body, expected] : rows) EXPECT_EQ(boost::json::serialize(body), expected);
}

}  // namespace
}  // namespace bluegray
