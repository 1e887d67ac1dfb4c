// What the quests' tests share: a term table of their own (a term without an entry has no text),
// the item catalogue as the quest records ask it (ids 12 and 40 are items, 77 a commander
// experience item of quantity 100), the research and building names, and the text sources
// installed as the quests' module installs them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/ports/buildings_port.hpp"
#include "model/ports/quest_items_port.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/texts.hpp"
#include "quests/texts/city_quest_translations.hpp"
#include "support/scoped_port.hpp"

namespace bluegray::testing {

// Answers the quest code's questions about items, names and terms from small fixed rules, so a
// test can work out the expected text or reward sum by hand. The port fakes take effect only where
// a test registers them, while the term table installs itself on construction and removes itself
// on destruction. The look-ups run against these live objects, so each has to outlast the code
// that asks it.
struct FakeCatalogue : QuestItemsPort {
    // A test sets this to false to hold back work that waits for the catalogue, then to true to
    // release it.
    bool loaded = true;
    // Told of every look-up (id, amount) when set.
    std::function<void(std::int32_t, std::int32_t)> onLookUp;
    std::optional<QuestRewardItem> RewardItem(std::int32_t id, std::int32_t amount) const override {
        // Called before the id check, so the callback also hears of ids that have no item.
        if (onLookUp) onLookUp(id, amount);
        if (id != 12 && id != 40 && id != 77) return std::nullopt;
        QuestRewardItem item;
        item.IconSpriteName = "item_" + std::to_string(id);
        item.Title = "Item " + std::to_string(id);
        item.Amount = amount;
        // The quantity counts per unit of the amount: id 12 with amount 3 stands for 3 x 2 = 6. Id
        // 40 has quantity 0 to reach the case where the amount alone is shown.
        item.Quantity = id == 77 ? 100 : (id == 40 ? 0 : 2);
        item.IsCommanderXp = id == 77;
        return item;
    }
    bool CatalogueLoaded() const override { return loaded; }
    std::string DailyTaskSprite(const std::string& what) const override {
        return what == "troops" ? "daily_train" : std::string();
    }
};

// One object answers two ports, so a test registers it once for each. Type 1 has a singular name
// but no plural.
struct FakeNames : ResearchNamesPort, BuildingsPort {
    std::string ResearchNameByStringId(const std::string& id) const override {
        return id == "scouting" ? "Scouting" : std::string();
    }
    std::string BuildingName(std::int32_t type) const override {
        return type == 5 ? "House" : type == 1 ? "Castle" : "";
    }
    std::string BuildingNamePlural(std::int32_t type) const override { return type == 5 ? "Houses" : ""; }
};

class QuestTerms {
  public:
    // The look-up captures this object's address, so the table must stay where it was built for as
    // long as terms are asked for.
    explicit QuestTerms(std::map<std::string, std::string> terms) : terms_(std::move(terms)) {
        texts::SetTermLookup([this](std::string_view key, bool) {
            // The map is keyed by std::string and its default comparison takes no string_view,
            // hence the conversion.
            const auto found = terms_.find(std::string(key));
            return found != terms_.end() ? found->second : std::string();
        });
        CityQuestTranslations.Set(&MakeTranslation);
    }
    // Both sources are static and would outlive the table, so they are emptied here. They are not
    // put back to what they were before, so two tables must not overlap.
    ~QuestTerms() {
        texts::SetTermLookup({});
        CityQuestTranslations.Set({});
    }
    std::map<std::string, std::string> terms_;
};

// The terms the quest texts of the tests use.
inline std::map<std::string, std::string> StandardQuestTerms() {
    // Tests compare the finished texts literally, so a changed wording here also changes expected
    // toasts: "Train {AMOUNT} troops" with 50 must read "Train 50 troops".
    return {
        {"Power", "Power"},
        {"XPResource", "XP"},
        {"FoodResource", "Food"},
        {"StoneResource", "Stone"},
        {"CavalryTroops", "cavalry"},
        {"CavalryTroopsTier3", "cavalry tier 3"},
        {"TrainTroopsQuestShortDescription", "Train {AMOUNT} troops"},
        {"TrainTroopTypeQuestShortDescription", "Train {AMOUNT} {TROOP_TYPE}"},
        {"TrainTroopTypeTierQuestShortDescription", "Train {AMOUNT} {TROOP_TYPE_TIER}"},
        {"BuildQuestShortDescription", "Build a {BUILDING}"},
        {"UpgradeSpecificQuestShortDescription", "Upgrade {BUILDING} to {LEVEL}"},
        {"UpgradeMultipleQuestShortDescription", "Build {AMOUNT} {BUILDINGS}"},
        {"UpgradeHouseQuestLongDescription", "Houses hold people."},
        {"ReturnTasksEventGatherResources", "Gather {AMOUNT} times"},
        {"GatherResourceQuestShortDescription", "Gather {AMOUNT}"},
        {"GatherResourceTypeQuestShortDescription", "Gather {AMOUNT} {RESOURCE}"},
        {"ResearchQuestShortDescription", "Research {RESEARCH}{LEVEL}"},
        {"DestroyMonsterQuestShortDescription", "Defeat {AMOUNT} monsters"},
        {"DestroyMonsterLevelQuestShortDescription", "Defeat {AMOUNT} monsters of level {LEVEL}"},
        {"DailyTasksDestroyMonsterSingle", "Defeat a monster"},
        {"DailyTasksDestroyMonster", "Defeat {AMOUNT} monsters"},
        {"LegendaryDailyQuest", "Legendary"},
        {"BingoTaskCompleteRowTitle", "Complete the row"},
        {"ReturnTasksEventUseStamina", "Use {AMOUNT} stamina"},
        {"CompletedQuest", "Quest completed"},
        {"Rewards", "Rewards"},
        {"DailyTasksFinishedNotificationTitle", "Task done"},
        {"DailyTasksTrainTroops", "Train {AMOUNT} troops"},
        {"FiveDayTasksEventCompletedTask", "Completed:"},
    };
}

}  // namespace bluegray::testing
