/*
 * Builds quest, mission, daily task and chest records from JSON and answers later questions about
 * them. A quest's base constructor reads the rewards into a display list and an array of amounts
 * by slot, then the derived constructor reads its own keys. Item details come from the catalogue
 * port, which is already needed during construction when a quest lists reward items, because their
 * experience is summed there. A town quest also picks its text source while it is built, from the
 * category and requirement just read. Whether a mission can be collected is worked out on each
 * call from its status and the player's current VIP state.
 */
#include "model/state/quest_records.hpp"

#include <tuple>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

namespace tj = tolerant_json;

namespace {

// Gives the text accessors something to return by reference when the optional is empty. A
// function-local static outlives the call, so the reference does not dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The port is fetched again on each call, so nothing here keeps hold of an earlier instance.
QuestItemsPort& Catalogue() {
    return Ports::Get<QuestItemsPort>();
}

// One reward line and its slot.
void AddReward(BaseQuest& quest, QuestReward slot, const JsonNode& value, std::string icon,
               std::string_view term, std::string_view what) {
    // One amount feeds both views of a reward: the slot that GetRewardValue reads and the line
    // that is displayed. The slot must be below QuestReward::Max, since the array index is not
    // checked.
    const std::int32_t amount = tj::Int(&value, what);
    quest.m_Rewards[static_cast<std::size_t>(slot)] = amount;
    quest.Rewards.emplace_back(std::move(icon), amount, texts::Term(term));
}

// (id, amount) of one element of "items": {"id", "amount"}, or {"<id>": amount}.
std::pair<std::int32_t, std::int32_t> ItemRewardOf(const JsonNode& element) {
    // The form with an explicit "id" is tried first. {"id": 7, "amount": 3} gives (7, 3), and
    // without "amount" it gives (7, 0).
    if (const JsonNode* id = tj::Member(element, "id")) {
        const JsonNode* amount = tj::Member(element, "amount");
        return {tj::Int(id, "reward item id"), amount ? tj::Int(amount, "reward item amount") : 0};
    }
    const JsonObject* object = element.if_object();
    // The short form uses only the first member, so {"12": 5} gives (12, 5). The empty check has
    // to come before begin() is dereferenced, and the id 0 returned here makes the caller drop the
    // element.
    if (object == nullptr || object->empty()) return {0, 0};
    const auto& first = *object->begin();
    return {tj::KeyInt(first.key()), tj::Int(&first.value(), "reward item amount")};
}

// Absent and null both give no value, but an empty string still counts as present.
// CityQuestTextSource relies on that difference when it tests whether What is set.
std::optional<std::string> OptionalText(const JsonNode& node, std::string_view key) {
    const JsonNode* value = tj::Member(node, key);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return tj::Text(value);
}

}  // namespace

// ---- requirements

QuestRequirements::QuestRequirements(const JsonNode& node)
    : Type(OptionalText(node, "type")), What(OptionalText(node, "what")) {
    // OwnerId is not read from this node; CityQuest::Read fills it in afterwards with the quest's
    // id.
    if (const JsonNode* v = tj::Member(node, "level")) Level = tj::Int(v, "requirement level");
    if (const JsonNode* v = tj::Member(node, "howMany")) HowMany = tj::Int64(v, "requirement howMany");
    if (const JsonNode* v = tj::Member(node, "times")) Times = tj::Int(v, "requirement times");
}

// The reference may point into this object's own string, so it is good only while the requirement
// lives and Type is unchanged.
const std::string& QuestRequirements::TypeText() const {
    return Type ? *Type : Empty();
}

const std::string& QuestRequirements::WhatText() const {
    return What ? *What : Empty();
}

// ---- text sources

std::shared_ptr<CityQuestTranslation> MakeCityQuestTranslation(QuestTextSource source,
                                                               const QuestRequirements& requirements) {
    // Two cases end at the base class: no factory is installed, or the factory returns null for
    // this source. Callers therefore get a non-null pointer and can dereference it without a
    // check.
    if (const CityQuestTranslationFactory& factory = CityQuestTranslations.Get()) {
        if (auto made = factory(source, requirements)) return made;
    }
    return std::make_shared<CityQuestTranslation>(requirements);
}

// ---- base quest

BaseQuest::BaseQuest(const JsonNode& node) : origJSON(boost::json::serialize(node)) {
    // The serialized node is already stored in origJSON at this point, so a quest without rewards
    // still keeps its text.
    const JsonNode* rewards = tj::Member(node, "rewards");
    if (rewards == nullptr || !rewards->is_object()) return;
    if (const JsonNode* power = tj::Member(rewards, "power"))
        AddReward(*this, QuestReward::Power, *power, "power_s", "Power", "reward power");
    if (const JsonNode* items = tj::Member(rewards, "items")) {
        if (const JsonArray* array = items->if_array()) {
            for (const JsonNode& element : *array) {
                const auto [id, amount] = ItemRewardOf(element);
                // Valid ids start at 1. This also filters out the (0, 0) that stands for an
                // element that is empty or not an object.
                if (id >= 1) ItemsReward.push_back({id, amount});
            }
        }
        // This call builds the cached item list, so it must come after the loop has filled
        // ItemsReward. Entries added to ItemsReward later would not appear in Items().
        const std::int64_t xp = GetXPValueFromItems();
        const auto value = static_cast<std::int32_t>(xp);
        // A line is shown only for a positive total, while the slot is written either way.
        if (xp > 0) Rewards.emplace_back("xp_s", value, texts::Term("XPResource"));
        m_Rewards[static_cast<std::size_t>(QuestReward::Experience)] = value;
    }
    // The displayed name is the "Loyalty" term, but the amount goes into the AlliancePoints slot,
    // not the Loyalty one.
    if (const JsonNode* points = tj::Member(rewards, "alliancePoints"))
        AddReward(*this, QuestReward::AlliancePoints, *points, "alliance_points", "Loyalty",
                  "reward alliancePoints");
    // Gold fills its slot only and gets no line in Rewards.
    if (const JsonNode* gold = tj::Member(rewards, "gold"))
        m_Rewards[static_cast<std::size_t>(QuestReward::Gold)] = tj::Int(gold, "reward gold");
    if (const JsonNode* resources = tj::Member(rewards, "resources"); resources && resources->is_object()) {
        // The order of this table, not the order of keys in the JSON, decides the order of the
        // resource lines in Rewards.
        static constexpr std::array<
            std::tuple<std::string_view, QuestReward, std::string_view, std::string_view>, 5>
            kResources{{
                {"food", QuestReward::Food, "food_s", "FoodResource"},
                {"stone", QuestReward::Stone, "stone_s", "StoneResource"},
                {"iron", QuestReward::Iron, "iron_s", "IronResource"},
                {"wood", QuestReward::Wood, "wood_s", "WoodResource"},
                {"silver", QuestReward::Silver, "silver_s", "SilverResource"},
            }};
        for (const auto& [key, slot, icon, term] : kResources) {
            if (const JsonNode* v = tj::Member(resources, key))
                AddReward(*this, slot, *v, std::string(icon), term, "reward resource");
        }
    }
}

// Fills a mutable cache from a const method, so the first call must not run on two threads at
// once. Quests with reward items have normally been through it in their constructor.
const std::vector<QuestRewardItem>& BaseQuest::Items() const {
    if (!_items) {
        _items.emplace();
        for (const ItemReward& reward : ItemsReward) {
            // An id without a catalogue entry is skipped, so positions in this list need not match
            // those in ItemsReward.
            if (auto item = Catalogue().RewardItem(reward.ID, reward.Ammount))
                _items->push_back(std::move(*item));
        }
    }
    return *_items;
}

std::int64_t BaseQuest::GetXPValueFromItems() const {
    std::int64_t xp = 0;
    for (const QuestRewardItem& item : Items()) {
        // Widening before the multiplication keeps the product in 64 bits: 50,000 x 50,000 is
        // 2,500,000,000, which is past the signed 32-bit limit.
        if (item.IsCommanderXp) xp += std::int64_t{item.Amount} * item.Quantity;
    }
    return xp;
}

std::int32_t BaseQuest::GetRewardValue(QuestReward reward) const {
    // A negative value becomes a very large index here, so the single upper bound check below
    // rejects it too and the result is 0.
    const auto index = static_cast<std::size_t>(reward);
    return index < m_Rewards.size() ? m_Rewards[index] : 0;
}

// ---- town quests

CityQuest::CityQuest(const JsonNode& node, Category category) : BaseQuest(node), m_json(node) {
    // The text source follows the quest's own category, not the list's: a Train quest placed in
    // the Completed list keeps its Train text.
    Read(node);
    QuestCategory = category;
}

CityQuest::CityQuest(const JsonNode& node) : BaseQuest(node) {
    Read(node);
    // Must follow Read, which is what sets JSONCategory.
    QuestCategory = JSONCategory;
}

// The order of steps matters. The id is read before the requirement, because OwnerId copies it,
// and the text source is chosen last, because it needs both category and requirement.
void CityQuest::Read(const JsonNode& node) {
    if (const JsonNode* id = tj::Member(node, "id")) ID = tj::Int(id, "quest id");
    if (const JsonNode* category = tj::Member(node, "category"))
        JSONCategory = CategoryFromText(tj::Text(category));
    if (const JsonNode* requirement = tj::Member(node, "requirement");
        requirement && requirement->is_object()) {
        Requirements.emplace(*requirement);
        Requirements->OwnerId = ID;
    }
    if (const JsonNode* skippable = tj::Member(node, "isSkippable")) Skippable = tj::Bool(skippable);
    // Null tells the chooser that there was no requirement object, which is not the same as one
    // without fields. A Research quest with no requirement uses Default, while one with an empty
    // requirement uses Research. Either way a source is created, so the description getters have
    // something to call.
    const QuestRequirements* requirements = Requirements ? &*Requirements : nullptr;
    _cityQuestTranslation = MakeCityQuestTranslation(CityQuestTextSource(JSONCategory, requirements),
                                                     Requirements.value_or(QuestRequirements{}));
}

CityQuest::Category CityQuest::CategoryFromText(std::string_view text) {
    const std::string name = Utils::UppercaseFirst(text);
    static constexpr std::array<std::pair<std::string_view, Category>, 5> kNames{{
        {"Completed", Category::Completed},
        {"Train", Category::Train},
        {"Build", Category::Build},
        {"Research", Category::Research},
        {"Miscellaneous", Category::Miscellaneous},
    }};
    for (const auto& [member, category] : kNames) {
        if (member == name) return category;
    }
    return Category::None;
}

QuestTextSource CityQuestTextSource(CityQuest::Category category, const QuestRequirements* requirements) {
    // A quest without a requirement reads through the default source (over an empty requirement).
    if (requirements == nullptr) return QuestTextSource::Default;
    const QuestRequirements& r = *requirements;
    switch (category) {
        case CityQuest::Category::Train:
            // An absent What compares unequal to "troops", so such a quest uses the Train source.
            return r.What == "troops" ? QuestTextSource::Default : QuestTextSource::Train;
        case CityQuest::Category::Build:
            // Only the presence of What counts here, so even an empty string selects Build.
            return r.What ? QuestTextSource::Build : QuestTextSource::Default;
        case CityQuest::Category::Research:
            return QuestTextSource::Research;
        case CityQuest::Category::Miscellaneous:
            // An absent Type matches none of these texts and ends at Default.
            if (r.Type == "destroy") return QuestTextSource::Monster;
            if (r.Type == "gather") return QuestTextSource::Gather;
            if (r.Type == "equipment" || r.Type == "supply") return QuestTextSource::Equipement;
            return QuestTextSource::Default;
        case CityQuest::Category::None:
        case CityQuest::Category::Completed:
            break;
    }
    return QuestTextSource::Default;
}

// ---- timed missions

QuestStatus QuestStatusFromText(std::string_view text) {
    // The comparison is exact: "Completed" gives None, unlike quest categories, where the first
    // letter may be in either case.
    if (text == "available") return QuestStatus::Available;
    if (text == "started") return QuestStatus::Started;
    if (text == "completed") return QuestStatus::Completed;
    return QuestStatus::None;
}

std::string MissionTitle(std::int32_t rarity) {
    static constexpr std::array<std::string_view, 6> kTerms{"BasicDailyQuest",    "CommonDailyQuest",
                                                            "UncommonDailyQuest", "RareDailyQuest",
                                                            "EpicDailyQuest",     "LegendaryDailyQuest"};
    // Rarity counts from 1 and the table from 0, so 4 reads index 3, "RareDailyQuest". The check
    // is needed because the mission constructor accepts whatever number the JSON holds.
    if (rarity < 1 || rarity > 6) return {};
    return texts::Term(kTerms[static_cast<std::size_t>(rarity - 1)]);
}

TimeBasedQuest::TimeBasedQuest(const JsonNode& node) : BaseQuest(node) {
    if (const JsonNode* id = tj::Member(node, "id")) Id = tj::Int(id, "mission id");
    if (const JsonNode* time = tj::Member(node, "timeNeeded"))
        TimeNeeded = tj::Int(time, "mission timeNeeded");
    if (const JsonNode* type = tj::Member(node, "typeId")) {
        const std::int32_t rarity = tj::Int(type, "mission typeId");
        // The cast does not check the range. A typeId of 9 is kept as 9, which gives the sprite
        // name "bullet_9" and an empty title.
        QuestRarity = static_cast<Category>(rarity);
        SpriteName = "bullet_" + std::to_string(rarity);
    }
    if (const JsonNode* status = tj::Member(node, "status"))
        QuestStatus = QuestStatusFromText(tj::Text(status));
}

std::string TimeBasedQuest::GetTitle() const {
    return MissionTitle(static_cast<std::int32_t>(QuestRarity));
}

bool TimeBasedQuest::CanCollect(std::int32_t kind) const {
    // Numbers that name no kind are refused before the cast, so they cannot be collected even when
    // the mission is completed.
    if (kind < 0 || kind > 2) return false;
    return CanCollect(static_cast<TimeBasedQuestType>(kind));
}

bool TimeBasedQuest::CanCollect(TimeBasedQuestType kind) const {
    // A completed mission needs no VIP check, and a started one is refused whatever the VIP level.
    // The namespace is spelled out because the member QuestStatus hides the enum of the same name.
    if (QuestStatus == bluegray::QuestStatus::Completed) return true;
    if (QuestStatus != bluegray::QuestStatus::Available) return false;
    // The VIP state is read at the time of the call, so the answer for an available mission can
    // change when VIP starts or ends.
    const auto& vip = Game::Instance().VipState;
    if (!vip || !vip->IsActive) return false;
    const VipLevel* level = Game::VIPLevels.Find(static_cast<std::uint32_t>(vip->Level));
    if (level == nullptr) return false;
    std::string_view flag;
    switch (kind) {
        case TimeBasedQuestType::Daily:
            flag = "autoCompleteDailyQuests";
            break;
        case TimeBasedQuestType::Alliance:
            flag = "autoCompleteAllianceQuests";
            break;
        case TimeBasedQuestType::VIP:
            flag = "autoCompleteVipQuests";
            break;
        // Reached only by a value cast from outside the three kinds.
        default:
            return false;
    }
    // The level's flag is set by the presence of its key among the level's benefits.
    return level->Details().HasBenefit(flag);
}

// ---- daily tasks

std::string DailyTaskTitleTerm(std::string_view type, std::string_view what, std::int64_t howMany) {
    std::string term = "DailyTasks" + Utils::UppercaseFirst(type) + Utils::UppercaseFirst(what);
    // The test uses the raw texts, before their first letters are raised. "destroy", "monster" and
    // 1 give "DailyTasksDestroyMonsterSingle"; with 5 the term ends at "Monster".
    if (howMany == 1 && what == "monster" && type == "destroy") term += "Single";
    return term;
}

DailyTask::DailyTask(const JsonNode& node) {
    if (const JsonNode* id = tj::Member(node, "id")) Id = tj::Int(id, "daily task id");
    if (const JsonNode* status = tj::Member(node, "status")) m_Status = tj::Text(status);
    // Points are handled before resources, so when present they are the first line in Rewards. The
    // lines of a daily task have no name, just an icon and an amount.
    if (const JsonNode* points = tj::Member(node, "points")) {
        m_Points = tj::Int(points, "daily task points");
        m_Rewards[static_cast<std::size_t>(Reward::Points)] = m_Points;
        Rewards.emplace_back("dailytasks-activity-points", m_Points, "");
    }
    if (const JsonNode* progress = tj::Member(node, "progress"))
        Progress = tj::Int(progress, "daily task progress");
    if (const JsonNode* resources = tj::Member(tj::Member(node, "rewards"), "resources");
        resources && resources->is_object()) {
        static constexpr std::array<std::tuple<std::string_view, Reward, std::string_view>, 5> kResources{{
            {"food", Reward::Food, "food_s"},
            {"stone", Reward::Stone, "stone_s"},
            {"iron", Reward::Iron, "iron_s"},
            {"wood", Reward::Wood, "wood_s"},
            {"silver", Reward::Silver, "silver_s"},
        }};
        for (const auto& [key, slot, icon] : kResources) {
            const JsonNode* v = tj::Member(resources, key);
            if (v == nullptr) continue;
            const std::int32_t amount = tj::Int(v, "daily task reward");
            // The five resource slots run from 1 to 5, after Points at 0, which fits the
            // six-element array exactly.
            m_Rewards[static_cast<std::size_t>(slot)] = amount;
            Rewards.emplace_back(icon, amount, "");
        }
    }
    if (const JsonNode* requirement = tj::Member(node, "requirement");
        requirement && requirement->is_object()) {
        // Type and What are plain strings here, so an absent key and an empty text look the same,
        // unlike in QuestRequirements.
        if (const JsonNode* v = tj::Member(requirement, "type")) m_Type = tj::Text(v);
        if (const JsonNode* v = tj::Member(requirement, "what")) m_What = tj::Text(v);
        if (const JsonNode* v = tj::Member(requirement, "howMany"))
            HowMany = tj::Int(v, "daily task howMany");
    }
}

std::string DailyTask::GetTitle() const {
    // The title is built from the current fields on each call and not stored. HowMany plays two
    // parts: it can select the singular term, and it replaces {AMOUNT} in the text.
    const std::string text = texts::Term(DailyTaskTitleTerm(m_Type, m_What, HowMany));
    if (text.empty()) return {};
    return Utils::ReplaceAll(text, "{AMOUNT}", Utils::FormatNumber(HowMany));
}

std::string DailyTask::GetSpriteName() const {
    // The sprite depends on m_What alone; the task's type and amount play no part.
    return Catalogue().DailyTaskSprite(m_What);
}

// ---- activity chests

DailyTaskThreshold::DailyTaskThreshold(const JsonNode& node, std::int32_t key,
                                       std::unordered_map<std::int32_t, JsonArray>* rewardsByKey)
    : Key(key) {
    // Any status other than exactly "collected" leaves the chest uncollected. CanBeCollected is
    // not read from the node and starts as false.
    if (const JsonNode* status = tj::Member(node, "status")) IsCollected = tj::Text(status) == "collected";
    // Rewards that are not an array are filed as an empty list, replacing what the key held
    // before. If "rewards" is absent, the map is left as it was.
    if (const JsonNode* rewards = tj::Member(node, "rewards"); rewards && rewardsByKey) {
        (*rewardsByKey)[key] = rewards->is_array() ? rewards->get_array() : JsonArray{};
    }
}

std::int32_t DailyTaskThreshold::ThresholdValue() const {
    // Keys count from 1: key 1 gives 20 and key 5 gives 100. A default-constructed chest has key
    // 0, so the check also keeps it from indexing before the array.
    if (Key < 1 || Key > static_cast<std::int32_t>(DailyTasksThresholdValues.size())) return 0;
    return DailyTasksThresholdValues[static_cast<std::size_t>(Key - 1)];
}

// The type keeps its initial value, Item, so the getters below look Id up in the catalogue.
DailyTaskThresholdReward::DailyTaskThresholdReward(const JsonNode& node) {
    if (const JsonNode* id = tj::Member(node, "id")) Id = tj::Int(id, "chest reward id");
    if (const JsonNode* amount = tj::Member(node, "amount"))
        m_Amount = tj::Int(amount, "chest reward amount");
}

// Id stays 0 here, so the getters must test the type before any catalogue lookup.
DailyTaskThresholdReward::DailyTaskThresholdReward(std::int32_t amount)
    : m_Amount(amount), _thresholdRewardType(ThresholdRewardType::Points) {}

std::string DailyTaskThresholdReward::GetRewardName() const {
    // The name of a points reward is two terms joined by a space; the amount is not part of it.
    if (_thresholdRewardType == ThresholdRewardType::Points)
        return texts::Term("BattlePassEventTitle") + " " + texts::Term("Points");
    const auto item = Catalogue().RewardItem(Id, m_Amount);
    return item ? item->Title : std::string();
}

std::int32_t DailyTaskThresholdReward::GetRewardItemType() const {
    if (_thresholdRewardType == ThresholdRewardType::Points) return 0;
    const auto item = Catalogue().RewardItem(Id, m_Amount);
    // An id the catalogue does not find also gives 0, so this result alone cannot tell an unknown
    // item from a points reward.
    return item ? item->Category : 0;
}

std::string DailyTaskThresholdReward::GetRewardSprite() const {
    if (_thresholdRewardType == ThresholdRewardType::Points) return "battle-pass-points-icon";
    // The item is looked up again on each call, and an unknown id gives an empty sprite name.
    const auto item = Catalogue().RewardItem(Id, m_Amount);
    return item ? item->IconSpriteName : std::string();
}

}  // namespace bluegray
