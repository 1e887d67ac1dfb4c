/*
 * Builds the achievement records from the server's JSON and answers what the windows and the badge
 * ask of them: order, counts, texts, picture names and what can be collected. A category record
 * builds its achievements and chests from its own node, and each achievement then gets a text
 * source that keeps a reference to it. Titles and descriptions go through that source, and a
 * failure there ends in a placeholder text instead of an exception. Status, points and progress
 * are plain fields that pushes may change later; nothing here re-sorts or recounts by itself, so a
 * caller that changes a status has to ask for a new order. The badge rule at the end reads the
 * same shared records and changes none of them.
 */
#include "model/state/achievement_records.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

namespace tj = tolerant_json;

namespace {

// A missing key and a JSON null both give none, so a caller can tell "not sent" from a text that
// was sent but is empty.
std::optional<std::string> AchievementOptionalText(const JsonNode& node, std::string_view key) {
    const JsonNode* value = tj::Member(node, key);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return tj::Text(value);
}

// A JSON null counts as absent, the same rule as for the optional texts.
bool AchievementPresent(const JsonNode* node) {
    return node != nullptr && !node->is_null();
}

// The enumeration's names, at their values.
constexpr std::array<std::string_view, 106> kAchievementsQuestTypeNames{"None",
                                                                        "Completed",
                                                                        "Train",
                                                                        "Build",
                                                                        "ResearchMaxLevel",
                                                                        "Footlocker",
                                                                        "BlackMarket",
                                                                        "DailyTask",
                                                                        "Gather",
                                                                        "Collect",
                                                                        "Help",
                                                                        "UseStamina",
                                                                        "IncreasePower",
                                                                        "DonateAllianceResearch",
                                                                        "Kill",
                                                                        "UseSpeedUpTime",
                                                                        "Login",
                                                                        "Heal",
                                                                        "Liberate",
                                                                        "UseItem",
                                                                        "Craft",
                                                                        "DefeatMonsterLevel25",
                                                                        "Defend",
                                                                        "Reinforce",
                                                                        "Battle",
                                                                        "MaxLevel",
                                                                        "JoinRally",
                                                                        "Lose",
                                                                        "LootMoreThan10mInOneAttack",
                                                                        "Own",
                                                                        "OwnCommander",
                                                                        "SavePresets",
                                                                        "Score100kPoints",
                                                                        "Score1mPoints",
                                                                        "Score10mPoints",
                                                                        "Score200mPoints",
                                                                        "Scout",
                                                                        "Start",
                                                                        "Spend30Days",
                                                                        "UnlockAllTalents",
                                                                        "MaxTalent4",
                                                                        "Win",
                                                                        "ControlFor24Hours",
                                                                        "Control8FortsSimultaneously",
                                                                        "Capture",
                                                                        "GatherResourceCenter",
                                                                        "Donate50TimesInADay",
                                                                        "DonateWithGold",
                                                                        "BuyAllDistinctItems",
                                                                        "ReachLastMilestone",
                                                                        "ReceiveMessages",
                                                                        "Send",
                                                                        "SendToDifferentPlayers",
                                                                        "UnlockTier4Troop",
                                                                        "UnlockTier5Troop",
                                                                        "UpgradeFortLevel21",
                                                                        "Accumulate200GoldenKeys",
                                                                        "Accumulate500SilverKeys",
                                                                        "BuildOnEveryTile",
                                                                        "CollectFromFarms",
                                                                        "Collect6mResources",
                                                                        "IncreaseTotalBuildingPowerTo100k",
                                                                        "IncreaseTotalBuildingPowerTo1m",
                                                                        "IncreaseTotalBuildingPowerTo10m",
                                                                        "IncreaseTotalTroopsTo100k",
                                                                        "IncreaseTotalTroopsTo1m",
                                                                        "IncreaseTotalTroopsTo10m",
                                                                        "IncreaseTotalTroopPowerTo500k",
                                                                        "IncreaseTotalTroopPowerTo5m",
                                                                        "IncreaseTotalTroopPowerTo100m",
                                                                        "ReachVipLevel30",
                                                                        "UpgradeAllBuildingsToLevel21",
                                                                        "UpgradeAllBuildingsToLevel24",
                                                                        "UseHoursOf",
                                                                        "UseDaysOf",
                                                                        "WinEachSlotWheelOfFortune",
                                                                        "Celebrate1stBirthday",
                                                                        "Celebrate2ndBirthday",
                                                                        "Celebrate3rdBirthday",
                                                                        "Celebrate4thBirthday",
                                                                        "Celebrate5thBirthday",
                                                                        "Celebrate6thBirthday",
                                                                        "Celebrate7thBirthday",
                                                                        "CompleteAllDailyTasksInADay",
                                                                        "CompleteAllDailyTasks100DaysInARow",
                                                                        "LoginAfter11pm",
                                                                        "LoginBefore9am",
                                                                        "MaintainFactionFor10Days",
                                                                        "PlayedTheGameFor1Year",
                                                                        "PlayedTheGameFor2Years",
                                                                        "PlayedTheGameFor3Years",
                                                                        "PlayedTheGameFor4Years",
                                                                        "PlayedTheGameFor5Years",
                                                                        "PlayedTheGameFor6Years",
                                                                        "PlayedTheGameFor7Years",
                                                                        "BuyAllItemsVipMarket",
                                                                        "MaxPointsDailyTasks",
                                                                        "Refresh",
                                                                        "RefreshUrbanMarket50TimesIn24h",
                                                                        "Equip6LegendaryEquipment",
                                                                        "TopAllianceDonations10Weeks",
                                                                        "SpendDays",
                                                                        "MaintainFactionFor365Days",
                                                                        "Collect2m500kResources",
                                                                        "Change",
                                                                        "Miscellaneous"};
// Ties the array size to the last enumerator: Miscellaneous is 105, and 105 + 1 = 106. Only the
// size is checked, not the order or the spelling. Names and values are matched by position, so a
// new kind has to go to the same place in both lists.
static_assert(static_cast<std::size_t>(Achievement::AchievementsQuestType::Miscellaneous) + 1 ==
              kAchievementsQuestTypeNames.size());

// The status a text names; none for any other text (the case counts).
std::optional<Achievement::Status> AchievementStatusFromText(std::string_view text) {
    // Unavailable has no text here, so a received status can never set it; it comes only from a
    // missing requirement.
    if (text == "active") return Achievement::Status::Active;
    if (text == "completed") return Achievement::Status::Completed;
    if (text == "collected") return Achievement::Status::Collected;
    return std::nullopt;
}

// The rank of a status in a sort order: lower comes first.
int AchievementSortGroup(Achievement::Status status, bool orderForEdit) {
    using S = Achievement::Status;
    // The ranks have to stay below 3, which OrderAchievementsList gives to null entries to keep
    // them at the end.
    if (orderForEdit) return status == S::Collected ? 0 : status == S::Completed ? 1 : 2;
    return status == S::Completed ? 0 : 1;
}

// One chest per key of a chest map, in its order.
void AppendChests(const JsonNode* chestMap, std::vector<std::shared_ptr<AchievementThreshold>>& chests) {
    // No chest map, or a value that is not an object, adds no chests and leaves the list as it
    // was.
    const JsonObject* map = chestMap ? chestMap->if_object() : nullptr;
    if (map == nullptr) return;
    // The key is the points threshold and the value the chest itself: an entry "500" becomes a
    // chest with ThresholdPoints 500. The chests are not sorted by points, and the list is not
    // cleared first.
    for (const auto& entry : *map)
        chests.push_back(std::make_shared<AchievementThreshold>(tj::KeyInt(entry.key()), entry.value()));
}

}  // namespace

// ---- requirement and chest

AchievementRequirements::AchievementRequirements(const JsonNode& node)
    : Type(AchievementOptionalText(node, "type")), What(AchievementOptionalText(node, "what")) {
    tj::ReadIf(node, "level", Level, tj::Int);
    // Kept as a signed 64-bit number here, while Achievement reads the same key into its own
    // unsigned 32-bit HowMany.
    tj::ReadIf(node, "howMany", HowMany, tj::Int64);
    tj::ReadIf(node, "times", Times, tj::Int);
}

AchievementThreshold::AchievementThreshold(std::int32_t thresholdPoints, const JsonNode& chest)
    : ThresholdPoints(thresholdPoints), m_Status(AchievementOptionalText(chest, "status")) {
    // The comparison is case-sensitive: "Collected" or a missing status leaves the chest
    // uncollected. From here on IsCollected is what counts, because UpdateStatus changes the flag
    // and not the text.
    IsCollected = m_Status.has_value() && *m_Status == "collected";
    const JsonNode* rewards = tj::Member(chest, "rewards");
    // A chest's "rewards" is the item array itself, unlike an achievement's, which holds its array
    // under "items". An empty array gives an Items that is set but empty, which differs from none.
    if (rewards != nullptr && rewards->is_array()) Items = rewards->as_array();
}

// Reaching the threshold exactly is enough: with a threshold of 100, 99 points give false and 100
// give true, until the chest is collected. The CanBeCollected flag of the windows plays no part in
// this.
bool AchievementThreshold::AvailableToCollect(std::int32_t currentPointsForCategory) const {
    return currentPointsForCategory >= ThresholdPoints && !IsCollected;
}

// ---- category

std::string_view CategoryName(AchievementCategoryData::Category category) {
    using C = AchievementCategoryData::Category;
    // There is no default case: a number outside the enumeration, which can come from casting a
    // plain category id, matches no case and ends at "None" below.
    switch (category) {
        case C::Warfare:
            return "Warfare";
        case C::Coalition:
            return "Coalition";
        case C::Administration:
            return "Administration";
        case C::Community:
            return "Community";
        case C::None:
            break;
    }
    return "None";
}

// The category comes from the caller and not from the node, and it is handed on to each
// achievement, since ids alone do not tell achievements of different categories apart.
AchievementCategoryData::AchievementCategoryData(const JsonNode& node, Category category)
    : AchievementCategory(category), Name(AchievementOptionalText(node, "name")) {
    const JsonNode* achievements = tj::Member(node, "achievements");
    if (AchievementPresent(achievements)) {
        if (const JsonArray* list = achievements->if_array()) {
            for (const JsonNode& element : *list)
                CategoryAchievementsList.push_back(std::make_shared<Achievement>(element, category));
        }
        // A freshly read category starts in the edit order: Collected, Completed, then the rest.
        OrderAchievementsList(true);
    }
    const JsonNode* threshold = tj::Member(node, "threshold");
    // The chests are read apart from the achievements, so a category without an achievement list
    // still gets its chests and points.
    if (AchievementPresent(threshold)) AppendChests(threshold, AchievementThresholds);
    tj::ReadIf(node, "points", Points, tj::Int);
}

// Counted anew on each call, so a status change shows at once. Null entries, Active and
// Unavailable achievements do not count.
std::int32_t AchievementCategoryData::CompletedAchievements() const {
    return static_cast<std::int32_t>(
        std::count_if(CategoryAchievementsList.begin(), CategoryAchievementsList.end(), [](const auto& a) {
            return a && (a->m_Status == Achievement::Status::Completed ||
                         a->m_Status == Achievement::Status::Collected);
        }));
}

// Sorts a copy of the pointers and then puts it in place of the list. The achievements themselves
// stay the same objects, but iterators and references into the old list are no longer valid
// afterwards.
void AchievementCategoryData::OrderAchievementsList(bool orderForEdit) {
    if (CategoryAchievementsList.empty()) return;
    std::vector<std::shared_ptr<Achievement>> sorted = CategoryAchievementsList;
    // Compares by status group first and by id within a group. With Collected 7, Completed 3 and
    // Active 1, the edit order gives 7, 3, 1; the normal order gives 3, 1, 7, because Active and
    // Collected share a group there.
    std::stable_sort(sorted.begin(), sorted.end(), [orderForEdit](const auto& a, const auto& b) {
        const int ga = a ? AchievementSortGroup(a->m_Status, orderForEdit) : 3;
        const int gb = b ? AchievementSortGroup(b->m_Status, orderForEdit) : 3;
        if (ga != gb) return ga < gb;
        // Reached with a null only when both are null, as group 3 holds nothing else. Two nulls
        // count as equal, which the sort needs for a consistent order and which avoids reading an
        // id through a null pointer.
        if (!a || !b) return false;
        return a->Id < b->Id;
    });
    CategoryAchievementsList = std::move(sorted);
}

// The key holds both the number and the name of the category, so changing either in the
// enumeration changes the term that is looked up. A value outside the enumeration, such as 7,
// would ask for "AchievementsCategory7NoneTitle".
std::string AchievementCategoryData::GetTitle() const {
    return texts::Term("AchievementsCategory" + std::to_string(static_cast<int>(AchievementCategory)) +
                       std::string(CategoryName(AchievementCategory)) + "Title");
}

std::string AchievementCategoryData::GetDescription() const {
    return texts::Term("AchievementsCategory" + std::to_string(static_cast<int>(AchievementCategory)) +
                       std::string(CategoryName(AchievementCategory)) + "Description");
}

// ---- text source

std::string AchievementQuestTranslation::GetTitleByCategoryAndId(const Achievement& achievement) {
    // The category name is part of the key because the same id exists in several categories. The
    // text is looked up on each call and not kept here.
    return texts::Term("AchievementsQuest" + std::string(CategoryName(achievement.m_Category)) + "Id" +
                       std::to_string(achievement.Id));
}

// The base source can give a title but no description. Achievement::GetDescription catches this
// exception and shows its placeholder instead.
std::string AchievementQuestTranslation::GetDescriptionByQuestType(const Achievement&) const {
    throw std::runtime_error("no achievement description builders installed");
}

// ---- achievement

Achievement::AchievementsQuestType AchievementsQuestTypeFromName(std::string_view name) {
    // The position in the name list is the enumeration value: "Train" is found at index 2 and
    // gives Train. An unknown name and the name "None" both give None, so the result does not tell
    // them apart.
    const auto found =
        std::find(kAchievementsQuestTypeNames.begin(), kAchievementsQuestTypeNames.end(), name);
    if (found == kAchievementsQuestTypeNames.end()) return Achievement::AchievementsQuestType::None;
    return static_cast<Achievement::AchievementsQuestType>(found - kAchievementsQuestTypeNames.begin());
}

std::string_view AchievementsQuestTypeName(Achievement::AchievementsQuestType type) {
    // A negative value turns into a very large unsigned index, so the single comparison below
    // covers both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < kAchievementsQuestTypeNames.size() ? kAchievementsQuestTypeNames[index] : "None";
}

// Reads the plain values first, then the requirement, then the status, and creates the text source
// last. That order matters: the status may override what the requirement branch sets, and the text
// source is given a reference to this object.
Achievement::Achievement(const JsonNode& node, Category category) : m_Category(category) {
    tj::ReadIf(node, "id", Id, tj::Int);
    tj::ReadIf(node, "points", m_Points, tj::UInt);
    tj::ReadIf(node, "rarity", m_Rarity, tj::Float);
    tj::ReadIf(node, "progress", Progress, tj::UInt);
    if (const JsonNode* items = tj::Member(tj::Member(node, "rewards"), "items")) {
        if (items->is_array()) Items = items->as_array();
    }
    if (const JsonNode* requirement = tj::Member(node, "requirement")) {
        // Shared and constant, because the text source gets the same requirement record and not a
        // copy of its own.
        _achievementRequirements = std::make_shared<const AchievementRequirements>(*requirement);
        m_Type = tj::Text(tj::Member(*requirement, "type"));
        // The server writes kinds with a small first letter and the name list with a capital one:
        // "useItem" becomes "UseItem", value 19. A kind that is not listed becomes None, while
        // m_Type still holds the received text.
        AchievementQuestType = AchievementsQuestTypeFromName(Utils::UppercaseFirst(m_Type));
        m_What = tj::Text(tj::Member(*requirement, "what"));
        // The counts are also kept on the achievement itself, as unsigned numbers beside Progress;
        // the requirement record holds its own signed ones.
        tj::ReadIf(*requirement, "times", TimesAmount, tj::UInt);
        tj::ReadIf(*requirement, "howMany", HowMany, tj::UInt);
    } else {
        // Only a starting value: a known status text read below replaces it.
        m_Status = Status::Unavailable;
    }
    if (const JsonNode* status = tj::Member(node, "status")) {
        // An unknown status text changes nothing: the achievement stays Active, or Unavailable
        // when it has no requirement.
        if (const auto named = AchievementStatusFromText(tj::Text(status))) m_Status = *named;
    }
    // Looked up once per achievement, here in the constructor. A factory installed later does not
    // reach achievements that already exist; they keep the source they were given.
    const AchievementQuestTranslationFactory& factory = AchievementQuestTranslations.Get();
    // An empty factory falls back to the base source, which has titles only. A factory may also
    // return none, and the text getters then use the placeholders. The source gets this object by
    // reference, so all fields it may read have to be filled by now.
    _achievementsQuestTranslation =
        factory ? factory(_achievementRequirements, *this)
                : std::make_unique<AchievementQuestTranslation>(_achievementRequirements, *this);
}

// Nothing is read and no text source is created, so both texts are the placeholders and the
// picture name comes out as "achi_none_-1". Callers should test IsEmpty before using it as a real
// achievement.
Achievement::Achievement(bool isEmpty) : IsEmpty(isEmpty), Id(-1) {}

Achievement::~Achievement() = default;

std::string Achievement::GetTitle() const {
    if (!_achievementsQuestTranslation) return std::string(TitlePlaceholder);
    // Any standard exception while the text is built ends in the placeholder, so one missing text
    // cannot stop a window from drawing its list.
    try {
        return _achievementsQuestTranslation->GetTitle();
    } catch (const std::exception&) {
        return std::string(TitlePlaceholder);
    }
}

std::string Achievement::GetDescription() const {
    if (!_achievementsQuestTranslation) return std::string(DescriptionPlaceholder);
    try {
        // With the base text source this call always throws, so the placeholder is the normal
        // result until the quests subsystem has installed its factory.
        return _achievementsQuestTranslation->GetDescription();
    } catch (const std::exception&) {
        return std::string(DescriptionPlaceholder);
    }
}

std::string Achievement::GetSpriteName() const {
    std::string category(CategoryName(m_Category));
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(category.begin(), category.end(), category.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "achi_" + category + "_" + std::to_string(Id);
}

// ---- all achievements

void AchievementsData::SetTotalAchievementThreshold(const JsonNode& chestMap) {
    // Adds to the chests already there; calling it twice with the same map gives every chest
    // twice.
    AppendChests(&chestMap, TotalAchievementThresholds);
}

void AchievementsData::AddAchievementCategory(std::shared_ptr<AchievementCategoryData> category) {
    // A null category is dropped, but a second one of the same value is kept. FindCategory then
    // returns the one added first.
    if (category) AchievementCategoriesData.push_back(std::move(category));
}

// The slot number is the key, not the achievement: pinning 7 of category 2 to slot 0 replaces
// whatever slot 0 held. The same achievement may stand in two slots, since nothing checks for
// that.
void AchievementsData::UpdateOrAddFavoriteAchievement(std::int32_t achievementId, std::int32_t categoryId,
                                                      std::int32_t slotNumber) {
    const FavouriteAchievement pinned{achievementId, categoryId, slotNumber};
    const auto found = std::find_if(FavouriteAchievements.begin(), FavouriteAchievements.end(),
                                    [slotNumber](const auto& entry) { return entry.Slot == slotNumber; });
    if (found != FavouriteAchievements.end()) {
        *found = pinned;
        return;
    }
    // New slots go to the end, so the list is in the order of pinning and an entry's index is not
    // its slot number.
    FavouriteAchievements.push_back(pinned);
}

void AchievementsData::RemoveFavoriteAchievement(std::int32_t slotNumber) {
    const auto found = std::find_if(FavouriteAchievements.begin(), FavouriteAchievements.end(),
                                    [slotNumber](const auto& entry) { return entry.Slot == slotNumber; });
    // The entries behind it move up by one, but their slot numbers stay as they were.
    if (found != FavouriteAchievements.end()) FavouriteAchievements.erase(found);
}

// Needed after a status change, because UpdateStatus leaves the list order alone. The cast accepts
// any number; one that matches no category record does nothing.
void AchievementsData::OrderAchievementsListForCategory(std::int32_t categoryId) {
    if (AchievementCategoryData* category =
            FindCategory(static_cast<AchievementCategoryData::Category>(categoryId)))
        category->OrderAchievementsList(true);
}

// The pointer does not own the record and is valid only as long as the category is held. The
// record can be changed through it, even though this method is const.
AchievementCategoryData* AchievementsData::FindCategory(AchievementCategoryData::Category category) const {
    for (const auto& entry : AchievementCategoriesData) {
        if (entry && entry->AchievementCategory == category) return entry.get();
    }
    return nullptr;
}

// ---- the badge rule of the game model

bool Game::CanShowAchievementNotification() const {
    // True as soon as one thing can be collected: an overall chest, a category chest or a
    // completed achievement. Before the achievements are loaded there is no data and no badge.
    const AchievementsData* data = m_AchievementsData.get();
    if (data == nullptr) return false;
    // The overall chests are measured against TotalPoints, which is set on its own and not summed
    // up from the categories; both have to be kept up to date for a right answer.
    for (const auto& chest : data->TotalAchievementThresholds) {
        if (chest && chest->AvailableToCollect(data->TotalPoints)) return true;
    }
    for (const auto& category : data->AchievementCategoriesData) {
        if (!category) continue;
        // Each category's chests count that category's points only. With 50 points in Warfare, an
        // uncollected chest at 50 shows the badge even when the overall points reach no chest.
        for (const auto& chest : category->AchievementThresholds) {
            if (chest && chest->AvailableToCollect(category->Points)) return true;
        }
    }
    for (const auto& category : data->AchievementCategoriesData) {
        if (!category) continue;
        for (const auto& achievement : category->CategoryAchievementsList) {
            // Only Completed counts: an Active achievement is not finished yet, and a Collected
            // one has already given its reward.
            if (achievement && achievement->IsAvailableForCollect()) return true;
        }
    }
    return false;
}

}  // namespace bluegray
