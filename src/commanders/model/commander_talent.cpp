/*
 * Reads a talent's levels from configuration and answers lookups on them. Both the JSON
 * constructor and AddLevel go through Fill, which sorts a level's bonuses and benefits, appends
 * them to the shared entries_ array and records in the level where they lie. Bonuses and Benefits
 * turn those offsets back into views, and their lookups rely on the order Fill left. The questions
 * about the player's progress, such as CanUpgrade and GetBonusValue, start from CurrentLevel.
 */
#include "commanders/model/commander_talent.hpp"

#include <algorithm>
#include <span>

#include "commanders/model/definition_json.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;

CommanderTalent::CommanderTalent(const JsonNode& json) {
    TalentPartGameItemID = tolerant_json::UInt(Member(json, "item"), "talent item");
    const std::int32_t maxLevel = definition_json::Count(Member(json, "maxLevel"), "talent maxLevel");
    // Every level exists before the first is filled, so the references taken in the loop stay
    // valid. With a maximum of 5 and data for levels 1 and 3, levels 2, 4 and 5 remain empty and
    // require 0 parts.
    Levels.assign(static_cast<std::size_t>(maxLevel), Level{});
    const JsonNode* levels = Member(json, "levels");
    if (levels == nullptr || !levels->is_object()) return;
    std::vector<Entry> bonuses;
    std::vector<std::pair<std::string, std::int32_t>> benefits;
    for (const auto& [key, value] : levels->as_object()) {
        const std::int32_t k = KeyInt(key);
        if (k < 1 || k > maxLevel) continue;
        Level& level = Levels[static_cast<std::size_t>(k - 1)];
        level.PartsRequired = Int(Member(value, "requirements"), "talent requirements");
        // Both lists are reused from level to level; without clearing them a level would also
        // receive the entries of the one read before it.
        bonuses.clear();
        benefits.clear();
        if (const JsonNode* read = Member(value, "bonuses"); read != nullptr && read->is_object()) {
            for (const auto& [type, bonus] : read->as_object())
                bonuses.emplace_back(KeyInt(type), Int(&bonus, "talent bonus"));
        }
        if (const JsonNode* read = Member(value, "benefits"); read != nullptr && read->is_object()) {
            for (const auto& [name, benefit] : read->as_object())
                benefits.emplace_back(std::string(name), Int(&benefit, "talent benefit"));
        }
        // Levels may be filled in any key order, such as 1, 10, 2, because each one records its
        // own offset and does not depend on its neighbours.
        Fill(level, bonuses, benefits);
    }
    entries_.shrink_to_fit();
    names_.shrink_to_fit();
}

void CommanderTalent::AddLevel(std::int32_t partsRequired,
                               std::vector<std::pair<std::int32_t, std::int32_t>> bonuses,
                               std::vector<std::pair<std::string, std::int32_t>> benefits) {
    Level level;
    level.PartsRequired = partsRequired;
    // Fill sorts the lists in place, which is why AddLevel takes its own copies by value.
    Fill(level, bonuses, benefits);
    Levels.push_back(level);
}

void CommanderTalent::Fill(Level& level, std::vector<Entry>& bonuses,
                           std::vector<std::pair<std::string, std::int32_t>>& benefits) {
    // Sorting comes first for two reasons. Merging repeated keys can shorten the lists, so the
    // counts below must be taken afterwards. Benefits must also be ordered by name before NameAt
    // turns names into places: if level 1 has "b" and level 2 has "a" and "b", the places are b =
    // 0 and a = 1, and level 2 is stored as 1, 0.
    SortCompactEntries(bonuses);
    SortCompactEntries(benefits);
    level.at_ = static_cast<std::uint32_t>(entries_.size());
    level.bonuses_ = static_cast<std::uint32_t>(bonuses.size());
    level.benefits_ = static_cast<std::uint32_t>(benefits.size());
    entries_.insert(entries_.end(), bonuses.begin(), bonuses.end());
    for (const auto& [name, value] : benefits) entries_.emplace_back(NameAt(name), value);
}

// Names are only ever appended, so a place already stored in an entry keeps pointing at the same
// name.
std::int32_t CommanderTalent::NameAt(std::string_view name) {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end()) return static_cast<std::int32_t>(found - names_.begin());
    names_.emplace_back(name);
    return static_cast<std::int32_t>(names_.size() - 1);
}

// A level of another talent (or one added by hand without entries) reads as empty rather than past
// the entries.
CompactMapView<std::int32_t, std::int32_t> CommanderTalent::Bonuses(const Level& level) const {
    if (std::size_t{level.at_} + level.bonuses_ > entries_.size()) return {};
    return CompactMapView<std::int32_t, std::int32_t>(
        std::span<const Entry>(entries_.data() + level.at_, level.bonuses_));
}

CommanderTalent::BenefitsView CommanderTalent::Benefits(const Level& level) const {
    // Benefits follow the level's bonuses directly: with at_ 4 and two bonuses, the first benefit
    // is entry 6.
    const std::size_t first = std::size_t{level.at_} + level.bonuses_;
    if (first + level.benefits_ > entries_.size()) return {nullptr, 0, names_};
    for (std::size_t i = first; i < first + level.benefits_; ++i) {
        // Bonuses and benefits share one entry type, so a level that does not belong to this
        // talent could lead to a bonus type that is no place in names_. Checking here lets the
        // iterator and Find index names_ without checks of their own.
        if (entries_[i].first < 0 || static_cast<std::size_t>(entries_[i].first) >= names_.size())
            return {nullptr, 0, names_};
    }
    return {entries_.data() + first, level.benefits_, names_};
}

const std::int32_t* CommanderTalent::BenefitsView::Find(std::string_view name) const {
    const Entry* last = first_ + count_;
    // Compares the names and not the stored places, since only the names are in ascending order.
    const Entry* at = std::lower_bound(first_, last, name, [this](const Entry& entry, std::string_view n) {
        return (*names_)[static_cast<std::size_t>(entry.first)] < n;
    });
    return at != last && (*names_)[static_cast<std::size_t>(at->first)] == name ? &at->second : nullptr;
}

std::map<std::string, std::int32_t> CommanderTalent::BenefitsView::ToMap() const {
    std::map<std::string, std::int32_t> map;
    for (const auto& [name, value] : *this) map.emplace(name, value);
    return map;
}

const CommanderTalent::Level* CommanderTalent::GetLevelData(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return nullptr;
    return &Levels[static_cast<std::size_t>(level - 1)];
}

const CommanderTalent::Level* CommanderTalent::PreviousLevelData() const {
    return GetLevelData(CurrentLevel <= 2 ? 1 : CurrentLevel - 1);
}

const CommanderTalent::Level* CommanderTalent::CurrentLevelData() const {
    return GetLevelData(CurrentLevel <= 1 ? 1 : CurrentLevel);
}

const CommanderTalent::Level* CommanderTalent::NextLevelData() const {
    // A locked talent at 0 needs no special case, as 0 + 1 is the first level. At the top, the
    // level asked for is one past the last and GetLevelData answers none.
    return CurrentLevel < 0 ? GetLevelData(1) : GetLevelData(CurrentLevel + 1);
}

std::optional<ItemsPort::CatalogueEntry> CommanderTalent::PartItem() const {
    auto item = Ports::Get<ItemsPort>().DescribeItem(static_cast<std::int32_t>(TalentPartGameItemID));
    // An item without a talent icon id is no talent part. Description relies on this check when it
    // reads the id.
    if (!item || !item->TalentIconID) return std::nullopt;
    return item;
}

std::string CommanderTalent::Name() const {
    const auto item = PartItem();
    return item ? item->Title : std::string();
}

std::string CommanderTalent::Description() const {
    const auto item = PartItem();
    if (!item) return {};
    return texts::Term("CommanderTalent" + std::to_string(*item->TalentIconID) + "_Description");
}

bool CommanderTalent::CanUpgrade() const {
    // IsUnlocked has to be tested first: it proves CurrentLevel positive, so the cast to an
    // unsigned type cannot turn a negative level into a huge one.
    if (!IsUnlocked() || static_cast<std::size_t>(CurrentLevel) >= Levels.size()) return false;
    const Level* next = NextLevelData();
    const auto item = Ports::Get<ItemsPort>().DescribeItem(static_cast<std::int32_t>(TalentPartGameItemID));
    return next != nullptr && item && item->Owned >= next->PartsRequired;
}

float CommanderTalent::GetBonusValue(std::int32_t type) const {
    if (!IsUnlocked()) return 0;
    const Level* level = CurrentLevelData();
    // Reached when the player's level lies above the configured ones, or when no levels are
    // configured.
    if (level == nullptr) return 0;
    const std::int32_t* bonus = Bonuses(*level).Find(type);
    return bonus == nullptr ? 0.0f : static_cast<float>(*bonus);
}

CommanderRank::CommanderRank(const JsonNode& json)
    : LevelRequired(tolerant_json::UInt(Member(json, "level"), "rank level")),
      PointItemsRequiredForUpgrade(
          tolerant_json::UInt(Member(json, "pointsRequired"), "rank pointsRequired")) {}

}  // namespace bluegray
