/*
 * Builds a commander's fixed data from its JSON definition and answers questions about levels,
 * ranks, skills, names and pictures from it. The constructor fills staticData; the lookups then
 * read it, turning levels and skill ids counted from 1 into positions and giving a fallback for
 * those out of range. Skills sit in a compact table whose level bonuses and prerequisites live in
 * two shared arrays, so a skill holds offsets into them. Names and picture addresses are put
 * together from the commander's id, the side and, for medals, the rarity. The player's own skill
 * levels are kept apart in playerData.
 */
#include "commanders/model/commander.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/definition_json.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;
using tolerant_json::UInt;

// The research types that open the extra slots (ResearchTypes: Combat_EquipmentSlot,
// Supply_UnlockSupplySlot, Supply_UnlockSupplySlot2).
constexpr std::int32_t kCombatEquipmentSlot = 39;
constexpr std::int32_t kSupplyUnlockSupplySlot = 47;
constexpr std::int32_t kSupplyUnlockSupplySlot2 = 59;
// The skill types that exist: 1 to 60.
constexpr std::int32_t kLastSkill = 60;

// The slot number counts within a type, so the two accessories are 1 and 2. Slots open from the
// start carry research 0 and a last argument of 0; those opened by a research carry its id and 1.
std::vector<std::shared_ptr<CommanderExtraItemSlot>> MakeSlots(std::uint32_t id) {
    using State = CommanderExtraItemSlot::UnlockState;
    const auto equipment = [id](const char* type, std::int32_t slotId, State state, std::int32_t research) {
        return std::make_shared<CommanderEquipmentSlot>(type, slotId, id, state, research,
                                                        research != 0 ? 1 : 0);
    };
    const auto supply = [id](std::int32_t slotId, std::int32_t research) {
        return std::make_shared<CommanderSupplySlot>("Supply", slotId, id, State::UnlockedByResearch,
                                                     research, 1);
    };
    return {
        equipment("Helmet", 1, State::Unlocked, 0),
        equipment("BodyArmor", 1, State::Unlocked, 0),
        equipment("Boots", 1, State::Unlocked, 0),
        equipment("Gauntlet", 1, State::Unlocked, 0),
        equipment("Weapon", 1, State::Unlocked, 0),
        equipment("Accessory", 1, State::Unlocked, 0),
        equipment("Accessory", 2, State::UnlockedByResearch, kCombatEquipmentSlot),
        supply(1, kSupplyUnlockSupplySlot),
        supply(2, kSupplyUnlockSupplySlot2),
    };
}

const char* SideName(PlayerSide side) {
    return side == PlayerSide::South ? "South" : "North";
}

PlayerSide CurrentSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GetPlayerSide() : PlayerSide::South;
}

// These words become part of medal addresses. A rarity outside the list gives its number, so 7
// becomes "7".
std::string RarityName(ItemRarity rarity) {
    switch (static_cast<std::int32_t>(rarity)) {
        case 1:
            return "common";
        case 2:
            return "rare";
        case 3:
            return "epic";
        case 4:
            return "legendary";
        case 99:
            return "none";
        default:
            return std::to_string(static_cast<std::int32_t>(rarity));
    }
}

// The commander passed in wins over the handler's lookup by id. The returned pointer is borrowed
// and can be null.
const Commander* Find(std::uint32_t id, const Commander* cmd) {
    return cmd != nullptr ? cmd : CommandersHandler::Instance().GetCommander(id).get();
}

bool WithSide(const Commander* cmd) {
    return cmd == nullptr || cmd->staticData.HasSide;
}

Commander::Level ReadLevel(const JsonNode& json) {
    Commander::Level level;
    level.requiredXp = definition_json::UInt64(Member(json, "requiredXp"), "commander requiredXp");
    const JsonNode* rewards = Member(json, "rewards");
    level.levelReward.sp = Int(Member(rewards, "sp"), "commander level sp");
    level.levelReward.power = UInt(Member(rewards, "power"), "commander level power");
    level.totalSkillPoints = Int(Member(json, "totalSkillPoints"), "commander totalSkillPoints");
    level.totalPower = UInt(Member(json, "totalPower"), "commander totalPower");
    return level;
}

// A whole signed 32-bit number written out in full (a key, or a value's text); none otherwise.
std::optional<std::int32_t> Whole(std::string_view text) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12" gives 12, while "12a", " 12", "+12", the empty
    // text and a number too big for 32 bits give none.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Skills refer to one another, so reading one can also change another: skill 5 with unlockedBy
// {"3": 4} raises the minLevelUnlock of skill 3 to at least 4, even before skill 3 itself is read.
// That is why the cap to maxlevels waits until the whole object is done.
void ReadSkills(const JsonNode& skills, Commander::SkillTable& list) {
    if (!skills.is_object()) return;
    std::vector<float> levelBonuses;
    std::vector<std::pair<std::int32_t, std::int32_t>> unlockBy;
    for (const auto& [key, value] : skills.as_object()) {
        const std::int32_t s = KeyInt(key);
        // Configure checks no bounds, so ids outside the table have to be dropped here.
        if (s < 1 || s > kLastSkill) continue;
        const auto entry = static_cast<std::size_t>(s - 1);
        {
            // This reference must not be used past the block: Configure for a prerequisite can add
            // a skill and move the array. The entry is therefore looked up afresh for SetUnlockBy.
            Commander::Skill& skill = list.Configure(entry);
            if (const JsonNode* bonusType = Member(value, "bonusType"))
                skill.bonusType = Int(bonusType, "skill bonusType");
            if (const JsonNode* maxLevel = Member(value, "maxLevel"))
                skill.maxlevels = Int(maxLevel, "skill maxLevel");
            levelBonuses.clear();
            if (const JsonNode* levels = Member(value, "levels"); levels != nullptr && levels->is_object()) {
                // The keys of the levels are not read: the first value listed becomes level 1, the
                // second level 2, so the object has to list them in ascending order.
                for (const auto& level : levels->as_object())
                    levelBonuses.push_back(tolerant_json::Float(&level.value(), "skill level"));
            }
            list.SetLevels(skill, levelBonuses);
        }
        unlockBy.clear();
        const JsonNode* unlockedBy = Member(value, "unlockedBy");
        if (unlockedBy != nullptr && unlockedBy->is_object()) {
            for (const auto& [prerequisite, level] : unlockedBy->as_object()) {
                const std::optional<std::int32_t> p = Whole(prerequisite);
                // The level may be the number 3 or the text "3"; another JSON type is logged and
                // that prerequisite skipped.
                const std::optional<std::int32_t> v = level.is_number() || level.is_string()
                                                          ? Whole(ConvertJson::ToString(&level))
                                                          : std::nullopt;
                if (!p || !v) {
                    log::Error("Commander exception while loading skills!");
                    continue;
                }
                // A prerequisite id outside the table is still recorded for the skill, but has no
                // entry whose minLevelUnlock could be raised.
                unlockBy.emplace_back(*p, *v);
                if (*p >= 1 && *p <= static_cast<std::int32_t>(list.size())) {
                    Commander::Skill& required = list.Configure(static_cast<std::size_t>(*p - 1));
                    required.minLevelUnlock = std::max(required.minLevelUnlock, *v);
                }
            }
        }
        list.SetUnlockBy(list.Configure(entry), unlockBy);
    }
    list.ForEachConfigured([](Commander::Skill& skill) {
        // With a demand for level 8 on a skill of 5 levels, the value becomes 5, a level that can
        // be reached.
        skill.minLevelUnlock = std::min(skill.minLevelUnlock, skill.maxlevels);
    });
    list.Compact();
}

}  // namespace

// ---- construction

Commander::Commander(std::uint32_t id, const JsonNode& json) : CommanderID(id) {
    // The order matters in places: MaxLevel sizes the level list, and the talents have to be read
    // before the source, which may fall back on the first of them. Numbered keys count from 1, and
    // those out of range are skipped.
    StaticData& data = staticData;
    data.Talents.assign(MAX_TALENT_SLOTS, nullptr);
    data.CommanderExtraItems = MakeSlots(id);

    if (const JsonNode* country = Member(json, "countryCode"))
        data.CountryCode = tolerant_json::Text(country);
    if (const JsonNode* rarity = Member(json, "rarity"))
        data.CommanderRarity = static_cast<ItemRarity>(Int(rarity, "commander rarity"));
    if (const JsonNode* maxLevel = Member(json, "maxLevel"))
        data.MaxLevel = static_cast<std::uint32_t>(definition_json::Count(maxLevel, "commander maxLevel"));

    // Levels the JSON leaves out keep default values, so the list has MaxLevel entries either way.
    data.LevelsDefinition.assign(data.MaxLevel, Level{});
    if (const JsonNode* levels = Member(json, "levels"); levels != nullptr && levels->is_object()) {
        for (const auto& [key, value] : levels->as_object()) {
            const std::int32_t n = KeyInt(key);
            if (n < 1 || static_cast<std::uint32_t>(n) > data.MaxLevel) continue;
            data.LevelsDefinition[static_cast<std::size_t>(n - 1)] = ReadLevel(value);
        }
    }

    if (const JsonNode* skills = Member(json, "skills")) ReadSkills(*skills, data.SkillsDefinition);

    if (const JsonNode* talents = Member(json, "talents"); talents != nullptr && talents->is_object()) {
        for (const auto& [key, value] : talents->as_object()) {
            const std::int32_t t = KeyInt(key);
            if (t < 1 || t > MAX_TALENT_SLOTS) continue;
            data.Talents[static_cast<std::size_t>(t - 1)] = std::make_shared<CommanderTalent>(value);
        }
    }

    data.MaxRanks = definition_json::Count(Member(json, "maxRank"), "commander maxRank");
    // Without "ranks" the list stays empty although MaxRanks can be above 0, so the rank lookups
    // test both.
    if (const JsonNode* ranks = Member(json, "ranks"); data.MaxRanks > 0 && ranks != nullptr) {
        data.Ranks.assign(static_cast<std::size_t>(data.MaxRanks), CommanderRank{});
        if (ranks->is_object()) {
            for (const auto& [key, value] : ranks->as_object()) {
                const std::int32_t r = KeyInt(key);
                if (r < 1 || r > data.MaxRanks) continue;
                data.Ranks[static_cast<std::size_t>(r - 1)] = CommanderRank(value);
            }
        }
    }

    // The server names a commander's specialization under this short key.
    const JsonNode* specialization = Member(json, "spec");
    data.Specializations.push_back(
        Specialization{specialization != nullptr ? tolerant_json::Text(specialization) : "Aviation"});

    const JsonNode* summon = Member(json, "summon");
    if (const JsonNode* building = Member(summon, "building")) {
        data.Source = std::make_shared<CommanderSourceBuilding>(
            Int(Member(building, "buildingId"), "summon buildingId"),
            Int(Member(building, "buildingLevel"), "summon buildingLevel"));
    }
    // Research wins when both are given.
    if (const JsonNode* research = Member(summon, "research")) {
        data.Source = std::make_shared<CommanderSourceResearch>(
            Int(Member(research, "researchId"), "summon researchId"),
            Int(Member(research, "researchLevel"), "summon researchLevel"));
    }
    // With neither building nor research, the source is the item of the first talent and the parts
    // its level 1 needs; without that talent both are 0.
    if (!data.Source) {
        const std::shared_ptr<CommanderTalent>& first = data.Talents[0];
        const CommanderTalent::Level* level = first ? first->GetLevelData(1) : nullptr;
        data.Source = std::make_shared<CommanderSourceItem>(
            first ? static_cast<std::int32_t>(first->TalentPartGameItemID) : 0,
            level ? level->PartsRequired : 0);
    }

    // The JSON flag says the opposite of HasSide, so it is inverted; when it is absent HasSide
    // keeps its default.
    if (const JsonNode* noSide = Member(json, "hasNoSide")) data.HasSide = !tolerant_json::Bool(noSide);
}

// ---- names and pictures

std::string Commander::GetCommanderName(std::uint32_t commanderID, PlayerSide side, const Commander* cmd) {
    cmd = Find(commanderID, cmd);
    // The side comes last: commander 12 gives "CommanderFullName12South", or "CommanderFullName12"
    // when it has no side.
    std::string term = "CommanderFullName" + std::to_string(commanderID);
    if (WithSide(cmd)) term += SideName(side);
    return texts::Term(term);
}

std::string Commander::GetCommanderDescription(std::uint32_t commanderID, PlayerSide side,
                                               const Commander* cmd) {
    cmd = Find(commanderID, cmd);
    // Here the side follows the word Description: "CommanderFullName12DescriptionSouth".
    std::string term = "CommanderFullName" + std::to_string(commanderID) + "Description";
    if (WithSide(cmd)) term += SideName(side);
    return texts::Term(term);
}

std::string Commander::GetCommanderImagePath(std::uint32_t commanderID, PlayerSide side, bool bigSprite,
                                             bool talentPath, const Commander* cmd) {
    cmd = Find(commanderID, cmd);
    std::string address = "commander_" + std::to_string(commanderID);
    if (WithSide(cmd)) address += std::string("_") + SideName(side);
    // For an epic commander 12 of the South, neither flag gives "commander_12_South_avatar",
    // bigSprite alone "commander_12_South", and talentPath "commander_12_South_epic_medal"
    // whatever bigSprite is. A medal for a commander that was not found has no rarity to name and
    // gets the large picture's address.
    if (!bigSprite && !talentPath) return address + "_avatar";
    if (talentPath && cmd != nullptr) {
        address += '_';
        address += RarityName(cmd->staticData.CommanderRarity);
        address += "_medal";
    }
    return address;
}

std::string Commander::Name() const {
    return Game::Instance().m_User ? GetCommanderName(CommanderID, CurrentSide(), this) : std::string();
}

std::string Commander::NameWithSide(PlayerSide playerSide) const {
    return Game::Instance().m_User ? GetCommanderName(CommanderID, playerSide, this) : std::string();
}

std::string Commander::Description() const {
    return GetCommanderDescription(CommanderID, CurrentSide(), this);
}

std::string Commander::SmallImagePath() const {
    return GetCommanderImagePath(CommanderID, CurrentSide(), false, false, this);
}

std::string Commander::LargeImagePath() const {
    return GetCommanderImagePath(CommanderID, CurrentSide(), true, false, this);
}

std::string Commander::LargeImagePathWithSide(PlayerSide side) const {
    return GetCommanderImagePath(CommanderID, side, true, false, this);
}

std::string Commander::TalentImagePath() const {
    return GetCommanderImagePath(CommanderID, CurrentSide(), true, true, this);
}

std::string Commander::GetCommanderAvatarPathWithSide(PlayerSide side) const {
    // No commander is passed on here, so its data is looked up by id in the handler.
    return GetCommanderImagePath(CommanderID, side, false, false);
}

std::string Commander::CountryName() const {
    // This names the player's side; the commander's CountryCode plays no part.
    return texts::Term(std::string("PlayerSide") + SideName(CurrentSide()));
}

SpritePtr Commander::CountryFlagSprite() const {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr) return nullptr;
    return ResourcesHelper::CreateSpriteFromWidgetSpriteData(
        resources->GameAtlas, CurrentSide() == PlayerSide::South ? "SOUTH" : "NORTH");
}

std::string Commander::Specialization::Title() const {
    return texts::Term("CommanderSpec" + Key);
}

std::string Commander::Specialization::IconName() const {
    std::string name = "specialization-" + Key;
    // The key "Aviation" ends up as "specialization-aviation". std::tolower is undefined for a
    // negative char, hence the unsigned parameter.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

SpritePtr Commander::Specialization::Icon() const {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    // Before the interface atlas has arrived there is no sprite yet: the icon is drawn by its name.
    return resources != nullptr && resources->UIAtlas.HasAtlas() ? resources->UIAtlas.GetSprite(IconName())
                                                                 : nullptr;
}

// ---- lookups

const Commander::Skill& Commander::SkillTable::operator[](std::size_t entry) const {
    // slot_ holds, per entry, the position in skills_ plus 1, with 0 for a skill never configured.
    // Such a skill, or an entry past the end, reads as one shared default skill, so the caller
    // gets a valid reference in either case.
    static const Skill kNone;
    if (entry >= slot_.size() || slot_[entry] == 0) return kNone;
    return skills_[slot_[entry] - 1u];
}

// The first use of an entry adds a skill: if entry 4 comes first, skills_ grows to 1 and slot_[4]
// becomes 1, which stands for position 0. That growth can move skills_, so references from earlier
// calls are then invalid. The entry must lie within slot_.
Commander::Skill& Commander::SkillTable::Configure(std::size_t entry) {
    if (slot_[entry] == 0) {
        skills_.emplace_back();
        slot_[entry] = static_cast<std::uint8_t>(skills_.size());
    }
    return skills_[slot_[entry] - 1u];
}

// A skill of another table reads as having no levels and no prerequisites rather than past the lists.
std::span<const float> Commander::SkillTable::Levels(const Skill& skill) const {
    // Widening to size_t first keeps the sum from wrapping at 32 bits on a 64-bit platform. The
    // span points into levels_ and can go stale once more levels are appended.
    if (std::size_t{skill.levelsAt_} + skill.levels_ > levels_.size()) return {};
    return std::span<const float>(levels_.data() + skill.levelsAt_, skill.levels_);
}

CompactMapView<std::int32_t, std::int32_t> Commander::SkillTable::UnlockBy(const Skill& skill) const {
    if (std::size_t{skill.unlockAt_} + skill.unlocks_ > unlocks_.size()) return {};
    return CompactMapView<std::int32_t, std::int32_t>(std::span<const std::pair<std::int32_t, std::int32_t>>(
        unlocks_.data() + skill.unlockAt_, skill.unlocks_));
}

void Commander::SkillTable::SetLevels(Skill& skill, std::span<const float> levels) {
    // The bonuses go to the end of the shared array: a first skill with 5 levels starts at 0 and
    // the next at 5. A second call for the same skill would leave its earlier run behind unused.
    skill.levelsAt_ = static_cast<std::uint32_t>(levels_.size());
    skill.levels_ = static_cast<std::uint32_t>(levels.size());
    levels_.insert(levels_.end(), levels.begin(), levels.end());
}

void Commander::SkillTable::SetUnlockBy(Skill& skill,
                                        std::vector<std::pair<std::int32_t, std::int32_t>>& unlockBy) {
    SortCompactEntries(unlockBy);
    skill.unlockAt_ = static_cast<std::uint32_t>(unlocks_.size());
    skill.unlocks_ = static_cast<std::uint32_t>(unlockBy.size());
    unlocks_.insert(unlocks_.end(), unlockBy.begin(), unlockBy.end());
}

// Shrinking may move the arrays, so this has to come after the last write, when no reference or
// span into them is still in use.
void Commander::SkillTable::Compact() {
    skills_.shrink_to_fit();
    levels_.shrink_to_fit();
    unlocks_.shrink_to_fit();
}

const Commander::Level* Commander::LevelAt(std::int32_t level) const {
    const auto& levels = staticData.LevelsDefinition;
    // The test for below 1 comes first because the cast would turn a negative level into a huge
    // size.
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(level - 1)];
}

const Commander::Skill* Commander::SkillAt(std::int32_t skillId) const {
    const auto& skills = staticData.SkillsDefinition;
    // Only an id outside the table gives null. An id inside it that was never configured gives the
    // shared default skill, so the callers' fallback values do not apply to it.
    if (skillId < 1 || static_cast<std::size_t>(skillId) > skills.size()) return nullptr;
    return &skills[static_cast<std::size_t>(skillId - 1)];
}

std::uint64_t Commander::GetLevelExperienceCap(std::int32_t level) const {
    const Level* entry = LevelAt(level);
    return entry != nullptr ? entry->requiredXp : 0;
}

std::uint32_t Commander::GetMaxLevelForRank(std::int32_t rank) const {
    // A rank below 0 would read the entry before the first: it answers as rank 0.
    rank = std::max(rank, 0);
    // Ranks count from 0: with 5 ranks listed, 0 to 4 read their own entry and 5 gets the full
    // MaxLevel.
    if (rank < staticData.MaxRanks && static_cast<std::size_t>(rank) < staticData.Ranks.size())
        return staticData.Ranks[static_cast<std::size_t>(rank)].LevelRequired;
    return staticData.MaxLevel;
}

std::uint32_t Commander::GetRankPointsNeededForRank(std::int32_t rank) const {
    rank = std::max(rank, 0);
    // At MaxRanks and above there is no entry left to read, hence 0.
    if (rank < staticData.MaxRanks && static_cast<std::size_t>(rank) < staticData.Ranks.size())
        return staticData.Ranks[static_cast<std::size_t>(rank)].PointItemsRequiredForUpgrade;
    return 0;
}

std::int32_t Commander::GetLevelSkillPoints(std::int32_t level) const {
    // This goes before the lookup, which would answer null and so 0: with 60 levels, 61 gives
    // 10000 while 0 gives 0.
    if (level > static_cast<std::int32_t>(staticData.LevelsDefinition.size())) return 10000;
    const Level* entry = LevelAt(level);
    return entry != nullptr ? entry->totalSkillPoints : 0;
}

Commander::LevelReward Commander::GetLevelUpRewards(std::int32_t level) const {
    const Level* entry = LevelAt(level);
    return entry != nullptr ? entry->levelReward : LevelReward{};
}

std::int32_t Commander::GetSkillMaxLevel(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    return skill != nullptr ? skill->maxlevels : 1;
}

std::int32_t Commander::GetSkillUnlockOthersLevel(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    return skill != nullptr ? skill->minLevelUnlock : 1;
}

std::map<std::int32_t, std::int32_t> Commander::GetSkillUnlockedBy(std::int32_t skillId) const {
    const Skill* skill = SkillAt(skillId);
    return skill != nullptr ? staticData.SkillsDefinition.UnlockBy(*skill).ToMap()
                            : std::map<std::int32_t, std::int32_t>{};
}

float Commander::GetSkillReward(std::int32_t skillId, std::int32_t level) const {
    const Skill* skill = SkillAt(skillId);
    if (skill == nullptr) return 0;
    const std::span<const float> levels = staticData.SkillsDefinition.Levels(*skill);
    // Bonuses are listed from level 1: for {1.5, 3}, level 2 gives 3, while level 0 and level 3
    // give 0.
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(level - 1)];
}

std::int32_t Commander::GetSkillCurrentLevel(std::int32_t skillId) const {
    // A skill without an entry in the player's data is at level 0.
    const auto found = playerData.SkillsCurrentLevel.find(skillId);
    return found == playerData.SkillsCurrentLevel.end() ? 0 : found->second;
}

}  // namespace bluegray
