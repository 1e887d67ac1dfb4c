/*
 * Works out what the VIP screens show from the level table, the player's VIP state and the local
 * settings. The point and benefit functions compute from their arguments, with the row texts
 * looked up by term. LevelBenefits takes the missing points as a ready number, in the form
 * PointsStillNeeded returns. The notification check joins two date comparisons with the list of
 * seen packs, which MarkLevelPackSeen extends.
 */
#include "store/vip/vip_rules.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/state/texts.hpp"

namespace bluegray::vip {
namespace {

constexpr std::uint32_t kBaseCap = 7500;

// The bonus types the benefits list shows, in its order, with their terms and whether the value
// carries a "+ " before it.
struct BonusRow {
    std::uint32_t type;
    const char* term;
    bool plus;
};
constexpr std::array<BonusRow, 15> kBonusRows{{
    {36, "HeroSkillResourceCapacity", true},
    {8, "ResearchTroopLoad", true},
    {15, "HeroSkillTroopDefense", false},
    {14, "HeroSkillTroopHealth", false},
    {13, "HeroSkillTroopAttack", false},
    {9, "ResearchMarchSpeed", false},
    {34, "ResearchTroopAttackDebuff", false},
    {33, "ResearchTroopHealthDebuff", false},
    {32, "ResearchTroopDefenseDebuff", false},
    {4, "FoodProduction", false},
    {5, "StoneProduction", false},
    {6, "IronProduction", false},
    {7, "WoodProduction", false},
    {12, "SilverProduction", false},
    {62, "hospitalCapacity", true},
}};

std::string Plus(std::uint32_t figure) {
    return "+ " + std::to_string(figure);
}

}  // namespace

// The cap applies before the active bonus, so an active VIP can pass it: 7500 becomes 7500 + 7 x
// 200 + 100 = 9000. Ten days without the nine-day bonus give 1100, or 1400 when active.
std::uint32_t VipPointsEarnedToday(std::uint32_t daysInARow, bool nineDaysBonus, bool active) {
    // Widened to 64 bits so that multiplying a large day count by 100 cannot wrap before the cap
    // applies.
    const std::uint64_t days = daysInARow;
    const std::uint64_t base = std::min<std::uint64_t>(kBaseCap, days * 100 + (nineDaysBonus ? 900 : 100));
    const std::uint64_t points = active ? base + base / 1000 * 200 + 100 : base;
    return static_cast<std::uint32_t>(points);
}

std::uint32_t VipPointsEarnedToday(const VIPState& state, std::uint32_t daysInARow) {
    return VipPointsEarnedToday(daysInARow, state.NineDaysBonus, state.IsActive);
}

const VipLevel* FindLevel(const LevelTable& table, std::uint32_t level) {
    return table.Find(level);
}

std::int64_t PointsStillNeeded(const LevelTable& table, const VIPState& state, std::uint32_t level) {
    std::int64_t sum = 0;
    // The 64-bit counter can step past the largest 32-bit level and so end the loop. Levels the
    // table lacks add nothing.
    for (std::int64_t n = static_cast<std::int64_t>(state.Level) + 1; n <= static_cast<std::int64_t>(level);
         ++n) {
        if (const VipLevel* entry = FindLevel(table, static_cast<std::uint32_t>(n)))
            sum += entry->PointsNedeed;
    }
    // A player on level 3 with 500 points, where levels 4 and 5 need 1000 and 2000, still needs
    // 2500 for level 5. For a level already reached the loop adds nothing and the clamp gives 0.
    return std::max<std::int64_t>(0, sum - static_cast<std::int64_t>(state.Points));
}

std::vector<VipLevelBenefit> LevelBenefits(const VipLevel& curLevel, const VipLevel& prevLevel,
                                           std::int64_t missingPoints, bool vipQuestsExist) {
    const VipLevelDetails& cur = curLevel.Details();
    const VipLevelDetails& prev = prevLevel.Details();
    std::vector<VipLevelBenefit> rows;
    if (missingPoints > 0) {
        rows.emplace_back("<color=#FF8800>" + texts::Term("VipBenefitsNotEnoughPoints") + "</color>", false,
                          "<color=#FF8800>" + Utils::FormatNumber(missingPoints) + "</color>");
    }
    // Kept apart from rows so that the partition below cannot move the missing-points row from the
    // top.
    std::vector<VipLevelBenefit> wip;
    const auto flag = [&](bool has, bool had, const char* term) {
        if (has) wip.emplace_back(texts::Term(term), !had, std::string());
    };
    // New means the level below had none at all: a bonus that grows from 5 to 10 is listed but not
    // marked new.
    const auto figure = [&](std::uint32_t has, std::uint32_t had, const char* term, std::string value) {
        if (has != 0) wip.emplace_back(texts::Term(term), had == 0, std::move(value));
    };
    wip.emplace_back(texts::Term("FreeSpeedUp"), false,
                     Utils::FormatTimeFriendly(static_cast<float>(cur.FreeSpeedUp) * 60.0f));
    flag(cur.AutoCompleteAllianceQuests, prev.AutoCompleteAllianceQuests, "BuffAutocompleteAllianceQuests");
    flag(cur.AutoCompleteDailyQuests, prev.AutoCompleteDailyQuests, "BuffAutocompleteDailyQuests");
    flag(cur.AutoCompleteVipQuests, prev.AutoCompleteVipQuests, "BuffAutocompleteVipQuests");
    figure(cur.AllianceQuestsBonus, prev.AllianceQuestsBonus, "BuffAllianceQuestsBonus",
           Plus(cur.AllianceQuestsBonus));
    figure(cur.DailyQuestsBonus, prev.DailyQuestsBonus, "BuffDailyQuestsBonus", Plus(cur.DailyQuestsBonus));
    figure(cur.SilverChestsBonus, prev.SilverChestsBonus, "silverChestsBonus", Plus(cur.SilverChestsBonus));
    figure(cur.MaxStaminaBonus, prev.MaxStaminaBonus, "maxStaminaBonus", Plus(cur.MaxStaminaBonus));
    figure(cur.GoldChestTimeReductionBonus, prev.GoldChestTimeReductionBonus, "goldChestTimeReductionBonus",
           "- " + Utils::FormatTimeFriendly(static_cast<float>(cur.GoldChestTimeReductionBonus)));
    figure(cur.MarchSlot, prev.MarchSlot, "ExtraMarchCapacity", Plus(cur.MarchSlot));
    flag(cur.CollectAllGifts, prev.CollectAllGifts, "BuffCollectAllGifts");
    if (vipQuestsExist)
        figure(cur.VipQuestsBonus, prev.VipQuestsBonus, "BuffVipQuestssBonus", Plus(cur.VipQuestsBonus));
    // This table, not the level's own map, sets the order, and a bonus type absent from it is not
    // shown.
    for (const BonusRow& row : kBonusRows) {
        const auto value = cur.Bonuses.find(row.type);
        if (value == cur.Bonuses.end()) continue;
        wip.emplace_back(texts::Term(row.term), !prev.Bonuses.contains(row.type),
                         (row.plus ? "+ " : "") + value->second.str() + "%");
    }
    // Stable, so the new rows and the rest each keep the order in which they were added.
    std::stable_partition(wip.begin(), wip.end(), [](const VipLevelBenefit& row) { return row.IsNew; });
    rows.insert(rows.end(), wip.begin(), wip.end());
    return rows;
}

Clock::TimePoint Today() {
    return DatePart(Clock::ServerNow());
}

bool CanCollect(Clock::TimePoint day, Clock::TimePoint lastCollected) {
    // Compared by inequality, so a last collection dated after the given day also counts as
    // collectable.
    return DatePart(day) != DatePart(lastCollected);
}

bool LevelPackSeen(std::int32_t level) {
    return Utils::PrefsIntArrayHasValue(kSeenPacksKey, level);
}

void MarkLevelPackSeen(std::int32_t level) {
    Utils::AddToPrefsIntArray(kSeenPacksKey, level);
}

// Seen marks are kept per level, so reaching a level with an unseen pack raises the notification
// even after both daily collections.
bool HasNotification(const VIPState& state, Clock::TimePoint today) {
    return CanCollect(today, state.LastCollectDay) || CanCollect(today, state.LastChestCollectDay) ||
           !LevelPackSeen(state.Level);
}

}  // namespace bluegray::vip
