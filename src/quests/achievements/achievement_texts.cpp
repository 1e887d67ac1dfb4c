/*
 * Turns an achievement's requirement into its description in the current language.
 * GetDescriptionByQuestType switches on the achievement's quest type: kinds with a wording of
 * their own go to a helper or a fixed term, and the rest look up a key composed from the
 * requirement's Type and, for many, its What. Where a text takes values, it passes through one of
 * two fillers: FilledTerm throws when the term has no text, CheckedTerm gives back the empty
 * string. Names of commanders and researches come through ports at the time of the call.
 */
#include "quests/achievements/achievement_texts.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {

namespace {

using Kind = Achievement::AchievementsQuestType;

struct AchievementFill {
    std::string_view placeholder;
    std::string value;
};

[[noreturn]] void AchievementTextFails(const std::string& why) {
    throw std::runtime_error("achievement description: " + why);
}

// The text of `term` with the placeholders filled; a term without text cannot be filled.
std::string FilledTerm(const std::string& term, std::initializer_list<AchievementFill> fills) {
    std::string text = texts::Term(term);
    if (text.empty()) AchievementTextFails("no text for " + term);
    // The fills run in order over the text filled so far, so a value that itself contained a later
    // placeholder would have it replaced too.
    for (const AchievementFill& fill : fills)
        text = Utils::ReplaceAll(std::move(text), fill.placeholder, fill.value);
    return text;
}

// The type-only and type-and-what keys: empty without text; {AMOUNT} filled when there is a target.
std::string CheckedTerm(const std::string& term, const AchievementRequirements& requirements) {
    std::string text = texts::Term(term);
    if (text.empty()) return {};
    if (requirements.HowMany != 0)
        text = Utils::ReplaceAll(std::move(text), "{AMOUNT}", AchievementAmountText(requirements.HowMany));
    return text;
}

// Parses What as the commander's id. The whole string has to be digits that fit 32 bits: "12a"
// stops before its end, "-1" gives an invalid-argument error, 4294967296 is out of range, and a
// missing What counts as empty; all four throw.
std::uint32_t AchievementCommanderId(const AchievementRequirements& requirements) {
    // The conditional yields a temporary string either way, and the reference extends its life to
    // the end of the function, so the pointers handed to from_chars stay valid.
    const std::string& what = requirements.What ? *requirements.What : std::string();
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(what.data(), what.data() + what.size(), id);
    if (what.empty() || error != std::errc() || end != what.data() + what.size())
        AchievementTextFails("the commander id \"" + what + "\" is no number");
    return id;
}

// The id is parsed first, so a malformed one throws before the port is asked. The name depends on
// the player's side; while there is no user, the side None is passed.
std::string AchievementCommanderName(const AchievementRequirements& requirements) {
    const std::uint32_t id = AchievementCommanderId(requirements);
    const auto& user = Game::Instance().m_User;
    return Ports::Get<CommanderNamesPort>().CommanderName(id, user ? user->PlayerSide : PlayerSide::None);
}

// Kinds whose key leaves What out even when the requirement has one. The kind only selects the
// form of the key; its words come from the requirement, so Type "login" leads to "AQLoginDesc". A
// kind that reaches the fallback without being listed gets What appended.
bool IsTypeOnlyKind(Kind kind) {
    switch (kind) {
        case Kind::Help:
        case Kind::DonateAllianceResearch:
        case Kind::Login:
        case Kind::Heal:
        case Kind::Liberate:
        case Kind::LootMoreThan10mInOneAttack:
        case Kind::GatherResourceCenter:
        case Kind::Donate50TimesInADay:
        case Kind::DonateWithGold:
        case Kind::UnlockTier4Troop:
        case Kind::UnlockTier5Troop:
        case Kind::UpgradeFortLevel21:
        case Kind::BuildOnEveryTile:
        case Kind::IncreaseTotalBuildingPowerTo100k:
        case Kind::IncreaseTotalBuildingPowerTo1m:
        case Kind::IncreaseTotalBuildingPowerTo10m:
        case Kind::IncreaseTotalTroopsTo100k:
        case Kind::IncreaseTotalTroopsTo1m:
        case Kind::IncreaseTotalTroopsTo10m:
        case Kind::IncreaseTotalTroopPowerTo500k:
        case Kind::IncreaseTotalTroopPowerTo5m:
        case Kind::IncreaseTotalTroopPowerTo100m:
        case Kind::ReachVipLevel30:
        case Kind::UpgradeAllBuildingsToLevel21:
        case Kind::UpgradeAllBuildingsToLevel24:
        case Kind::WinEachSlotWheelOfFortune:
        case Kind::Celebrate1stBirthday:
        case Kind::Celebrate2ndBirthday:
        case Kind::Celebrate3rdBirthday:
        case Kind::Celebrate4thBirthday:
        case Kind::Celebrate5thBirthday:
        case Kind::Celebrate6thBirthday:
        case Kind::Celebrate7thBirthday:
        case Kind::CompleteAllDailyTasks100DaysInARow:
        case Kind::LoginAfter11pm:
        case Kind::LoginBefore9am:
        case Kind::PlayedTheGameFor1Year:
        case Kind::PlayedTheGameFor2Years:
        case Kind::PlayedTheGameFor3Years:
        case Kind::PlayedTheGameFor4Years:
        case Kind::PlayedTheGameFor5Years:
        case Kind::PlayedTheGameFor6Years:
        case Kind::PlayedTheGameFor7Years:
        case Kind::MaxPointsDailyTasks:
        case Kind::RefreshUrbanMarket50TimesIn24h:
        case Kind::Equip6LegendaryEquipment:
        case Kind::TopAllianceDonations10Weeks:
        case Kind::MaintainFactionFor365Days:
        case Kind::Collect2m500kResources:
            return true;
        default:
            return false;
    }
}

// The What "research" asks for a number of researches, any other value names one research. The
// number is written in grouped digits whatever its size, so 5000 is not shortened as
// AchievementAmountText would do. For a named research HowMany is not read; the level is the fixed
// text 10.
std::string ResearchMaxLevelText(const AchievementRequirements& r, const std::string& what) {
    if (what == "research")
        return FilledTerm("AQResearchDesc",
                          {{"{AMOUNT}", Utils::FormatNumber(static_cast<std::int64_t>(r.HowMany))}});
    const std::string name = Ports::Get<ResearchNamesPort>().ResearchNameByStringId(what);
    if (name.empty()) AchievementTextFails("no research \"" + what + "\"");
    return FilledTerm("AQResearchMaxLevelDesc", {{"{RESEARCH}", name}, {"{LEVEL}", "10"}});
}

// The terms take no fill, so one without text gives an empty description rather than an exception,
// as does a What outside the four.
std::string IncreasePowerText(const std::string& what) {
    if (what == "increasePower10m") return texts::Term("AQIncreasePower10mDesc");
    if (what == "increasePower100m") return texts::Term("AQIncreasePower100mDesc");
    if (what == "increasePower1b") return texts::Term("AQIncreasePower1bDesc");
    if (what == "increasePower4b") return texts::Term("AQIncreasePower4bDesc");
    return {};
}

// Only the alliance store names an amount, and it passes 10000 as the limit: 5000 is written in
// full there, while the default limit would already shorten it.
std::string BuyAllText(const AchievementRequirements& r, const std::string& what) {
    if (what == "allianceStore")
        return FilledTerm("AQBuyAllAllianceStoreDesc",
                          {{"{AMOUNT}", AchievementAmountText(r.HowMany, 10000)}});
    if (what == "superWonderEvent") return texts::Term("AQBuyAllSuperWonderEventDesc");
    if (what == "fatherDayShopEvent") return texts::Term("AQBuyAllFatherDayShopEventDesc");
    if (what == "genericShopEvent") return texts::Term("AQBuyAllGenericShopEventDesc");
    if (what == "vipMarket") return texts::Term("AQBuyAllVipMarketDesc");
    return {};
}

std::string LastMilestoneText(const AchievementRequirements& r, const std::string& what) {
    // Keys and terms do not follow one naming pattern ("miniWonders_10Milestones" leads to the
    // CaptureForts term), so the term cannot be composed from What and a new event needs its own
    // row.
    static constexpr std::pair<std::string_view, std::string_view> kTerms[] = {
        {"piggyBankEvent", "AQReachLastMilestonePiggyBankEventDesc"},
        {"miniWonders_10Milestones", "AQReachLastMilestoneCaptureFortsEventDesc"},
        {"feedTheTurkeyEvent", "AQReachLastMilestoneFeedTheTurkeyEventDesc"},
        {"feed_valentine", "AQReachLastMilestoneValentineDayFeedEventDesc"},
        {"goldRushEvent", "AQReachLastMilestoneGoldRushEventDesc"},
        {"feedTheBunnyEvent", "AQReachLastMilestoneFeedTheBunnyEventDesc"},
        {"gettysburgFeedEvent", "AQReachLastMilestoneGettysburgFeedEventDesc"},
        {"feed_winter", "AQReachLastMilestoneChristmasDayFeedEventDesc"},
        {"feed_veldtrek", "AQReachLastMilestoneVeldJourneyFeedEventDesc"},
    };
    if (what == "feed_memorialDay")
        return FilledTerm("AQReachLastMilestoneMemorialDayFeedEventDesc",
                          {{"{AMOUNT}", AchievementAmountText(r.HowMany)}});
    for (const auto& [key, term] : kTerms) {
        if (what == key) return texts::Term(term);
    }
    return {};
}

}  // namespace

// The limit itself is already shortened: with the default, 2000 is written in full and 2001 is the
// first short one.
std::string AchievementAmountText(std::int64_t howMany, std::int64_t kiloFrom) {
    return howMany < kiloFrom ? Utils::FormatNumber(howMany) : Utils::FormatNumberKilo(howMany);
}

// An absent Type or What counts as the empty string. The helpers get What as it stands, because
// they compare it with identifiers in their exact case; the capitalised forms serve only the
// composed keys.
std::string AchievementQuestTexts::GetDescriptionByQuestType(const Achievement& achievement) const {
    if (!_requirements) AchievementTextFails("no requirement");
    const AchievementRequirements& r = *_requirements;
    const std::string what = r.What.value_or(std::string());
    const std::string typeUpper = Utils::UppercaseFirst(r.Type.value_or(std::string()));
    const std::string whatUpper = Utils::UppercaseFirst(what);
    const Kind kind = achievement.AchievementQuestType;
    switch (kind) {
        case Kind::ResearchMaxLevel:
            return ResearchMaxLevelText(r, what);
        case Kind::IncreasePower:
            return IncreasePowerText(what);
        case Kind::DefeatMonsterLevel25:
            return FilledTerm("AQDefeatMonsterLevel25Desc", {{"{COMMANDER}", AchievementCommanderName(r)}});
        case Kind::Battle:
            if (what != "imprisonedTroops") return {};
            return FilledTerm("AQBattleImprisonedTroopsDesc",
                              {{"{AMOUNT}", AchievementAmountText(r.HowMany)}});
        case Kind::JoinRally:
            return FilledTerm("AQJoinRallyCommanderDesc", {{"{COMMANDER}", AchievementCommanderName(r)}});
        case Kind::OwnCommander:
            return FilledTerm("AQOwnCommanderDesc", {{"{COMMANDER}", AchievementCommanderName(r)}});
        case Kind::UnlockAllTalents:
            return FilledTerm("AQUnlockAllTalentsCommanderDesc",
                              {{"{COMMANDER}", AchievementCommanderName(r)}});
        case Kind::MaxTalent4: {
            const std::string name = AchievementCommanderName(r);
            // The name is built first, so a malformed id has already thrown by now. An empty
            // result means the player lacks the commander, and there is then no talent to name.
            const auto talent = Ports::Get<CommanderNamesPort>().LastTalentName(AchievementCommanderId(r));
            if (!talent) AchievementTextFails("the player has no commander " + what);
            return FilledTerm("AQMaxTalent4Desc", {{"{COMMANDER}", name}, {"{TALENT}", *talent}});
        }
        case Kind::Win: {
            const std::string winWhat = StringExtensions::FirstCharToUpper(what);
            // The target decides the key as well as the fill: What "rally" with 5 reads
            // "AQWinRallyMultipleDesc" and must have text, with 0 it reads "AQWinRallyDesc" and
            // may be empty.
            if (r.HowMany != 0)
                return FilledTerm("AQWin" + winWhat + "MultipleDesc",
                                  {{"{AMOUNT}", AchievementAmountText(r.HowMany)}});
            return texts::Term("AQWin" + winWhat + "Desc");
        }
        case Kind::BuyAllDistinctItems:
            return BuyAllText(r, what);
        case Kind::ReachLastMilestone:
            return LastMilestoneText(r, what);
        case Kind::Accumulate200GoldenKeys:
            return texts::Term("AQAccumulate200GoldenKeysDesc");
        case Kind::Accumulate500SilverKeys:
            return texts::Term("AQAccumulate500SilverKeysDesc");
        case Kind::CompleteAllDailyTasksInADay:
            // Both 0 and 1 take the single-day wording; from 2 on the 365 wording is used,
            // whatever the number is.
            return texts::Term(r.HowMany < 2 ? "AQCompleteAllDailyTasksInADayDesc"
                                             : "AQCompleteAllDailyTasksInADay365Desc");
        case Kind::BuyAllItemsVipMarket:
            return texts::Term("AQBuyAllBuyAllItemsVipMarketDesc");
        default:
            break;
    }
    if (IsTypeOnlyKind(kind)) return CheckedTerm("AQ" + typeUpper + "Desc", r);
    // For example, Type "train" with What "troops" looks up "AQTrainTroopsDesc"; a composed key
    // without text gives the empty description.
    return CheckedTerm("AQ" + typeUpper + whatUpper + "Desc", r);
}

std::unique_ptr<AchievementQuestTranslation> MakeAchievementTranslation(
    std::shared_ptr<const AchievementRequirements> requirements, const Achievement& achievement) {
    return std::make_unique<AchievementQuestTexts>(std::move(requirements), achievement);
}

}  // namespace bluegray
