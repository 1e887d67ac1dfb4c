/*
 * Turns quest lists, points and clock readings into rows, counts, texts and chest looks for the
 * missions window. Almost everything is computed from the arguments; the exceptions are the
 * localised terms and the VIP check, which reads the shared game state. The tab functions chain: a
 * tab gives its mission kind, and that kind gives the benefit name the VIP check looks up.
 * Likewise, the seconds until refresh feed the footer text, which turns empty once the time has
 * run out. No function here keeps state between calls.
 */
#include "quests/ui/missions_rules.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray::missions {
namespace {

using Category = CityQuest::Category;

// The categories under their headers, in the window's order.
struct Section {
    Category category;
    const char* headerTerm;
};
// Completed has no entry because TownRows adds those quests first, without a header. A category
// missing from both places is never listed.
constexpr Section kSections[] = {
    {Category::Build, "BuildQuests"},
    {Category::Train, "TrainQuests"},
    {Category::Research, "ResearchQuests"},
    {Category::Miscellaneous, "MiscellaneousQuests"},
};

void AddCategory(std::vector<Row>& rows, const std::vector<std::shared_ptr<CityQuest>>& quests,
                 Category category) {
    std::size_t added = 0;
    for (const auto& quest : quests) {
        // The cap counts rows added, not quests looked at, so null entries and other categories
        // use up no place.
        if (added == kTownQuestsPerCategory) break;
        if (!quest || quest->QuestCategory != category) continue;
        Row row;
        row.kind = Row::Kind::Town;
        row.town = quest;
        rows.push_back(std::move(row));
        ++added;
    }
}

}  // namespace

// The result holds at least the four headers, even for an empty quest list, so use CountedRows
// rather than the vector's size to tell whether there is anything to show.
std::vector<Row> TownRows(const std::vector<std::shared_ptr<CityQuest>>& quests) {
    std::vector<Row> rows;
    AddCategory(rows, quests, Category::Completed);
    for (const Section& section : kSections) {
        Row header;
        header.header = texts::Term(section.headerTerm);
        rows.push_back(std::move(header));
        AddCategory(rows, quests, section.category);
    }
    return rows;
}

std::size_t CountedRows(const std::vector<Row>& rows) {
    return static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const Row& row) { return row.kind != Row::Kind::Header; }));
}

bool IsTimeBased(MissionsTab tab) {
    return tab == MissionsTab::Commander || tab == MissionsTab::Alliance || tab == MissionsTab::Vip;
}

TimeBasedQuestType KindOf(MissionsTab tab) {
    switch (tab) {
        case MissionsTab::Alliance:
            return TimeBasedQuestType::Alliance;
        case MissionsTab::Vip:
            return TimeBasedQuestType::VIP;
        default:
            return TimeBasedQuestType::Daily;
    }
}

std::string TabMetricName(MissionsTab tab) {
    switch (tab) {
        case MissionsTab::Town:
            return "town";
        case MissionsTab::DailyTasks:
            return "dailyTasks";
        case MissionsTab::Commander:
            return "commander";
        case MissionsTab::Alliance:
            return "alliance";
        case MissionsTab::Vip:
            return "vip";
        case MissionsTab::None:
            break;
    }
    return "none";
}

std::string NoMissionsTerm(MissionsTab tab) {
    std::string name = TabMetricName(tab);
    // Only the first letter is raised, so "dailyTasks" ends up as "DailyTasks" in the key. The
    // cast to unsigned char is needed because toupper is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "NoAvailableMissions" + name;
}

int DailyTasksBadgeCount(const std::vector<std::shared_ptr<DailyTask>>& tasks,
                         const std::vector<std::shared_ptr<DailyTaskThreshold>>& thresholds) {
    int count = 0;
    for (const auto& task : tasks) count += task && task->IsAvailableForCollect() ? 1 : 0;
    for (const auto& chest : thresholds)
        count += chest && chest->CanBeCollected && !chest->IsCollected ? 1 : 0;
    return count;
}

std::string BadgeText(int count) {
    return Utils::FormatNumberWithLimit(count, 100);
}

int SecondsToLocalMidnight(Clock::LocalTimePoint now) {
    using namespace std::chrono;
    // Rounding down to the day and adding one gives the next midnight: 23:59:30 leaves 30 seconds,
    // and exactly midnight leaves a full 86400, not 0.
    const auto midnight = floor<days>(now) + days{1};
    return static_cast<int>(duration_cast<seconds>(midnight - now).count());
}

int SecondsUntil(Clock::TimePoint now, Clock::TimePoint refresh) {
    using namespace std::chrono;
    const auto left = duration_cast<seconds>(refresh - now).count();
    // Clamped before narrowing, so a refresh time very far away cannot overflow the int.
    return static_cast<int>(std::clamp<long long>(left, -2147483647LL, 2147483647LL));
}

std::string FooterText(const std::string& prefix, int secondsUntilRefresh) {
    // Covers zero and the negative values SecondsUntil returns after the refresh has passed.
    if (secondsUntilRefresh < 1) return {};
    return Utils::ReplaceAll(prefix, "{TIME}", "") + "\n" +
           Utils::FormatTime(static_cast<double>(secondsUntilRefresh));
}

std::string DailyTaskTitle(const DailyTask& task) {
    return task.GetTitle() + " (" + Utils::FormatNumberKilo(static_cast<std::int64_t>(task.Progress)) + "/" +
           Utils::FormatNumberKilo(static_cast<std::int64_t>(task.HowMany)) + ")";
}

bool VipLevelHas(const std::string& benefit) {
    const auto& vip = Game::Instance().VipState;
    if (!vip) return false;
    // A level without an entry in the table counts as having no benefits, as does a missing VIP
    // state.
    const VipLevel* level = Game::VIPLevels.Find(static_cast<std::uint32_t>(vip->Level));
    return level != nullptr && level->Details().HasBenefit(benefit);
}

std::string AutoCompleteBenefit(TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Alliance:
            return "autoCompleteAllianceQuests";
        case TimeBasedQuestType::VIP:
            return "autoCompleteVipQuests";
        case TimeBasedQuestType::Daily:
            break;
    }
    return "autoCompleteDailyQuests";
}

float BarValue(std::uint32_t points) {
    return std::min(1.0f, static_cast<float>(points) / 100.0f);
}

ChestLook LookOfChest(std::int32_t threshold, std::uint32_t points, bool collected) {
    ChestLook look;
    // The sign is tested before the cast, since -1 would become 4294967295 as unsigned. A
    // threshold of 0 is reached with no points.
    look.canBeCollected = threshold >= 0 && points >= static_cast<std::uint32_t>(threshold);
    look.canCollect = look.canBeCollected && !collected;
    // Threshold 40 with 55 points, already collected, gives "dailytask_threshold_40_open" at alpha
    // 0.6, with canBeCollected true but canCollect false.
    look.sprite = "dailytask_threshold_" + std::to_string(threshold) + (collected ? "_open" : "");
    look.alpha = collected ? 0.6f : 1.0f;
    return look;
}

std::string ChestTooltipTitle(bool collected, std::int32_t threshold) {
    if (collected) return texts::Term("DailyTasksChestCollected");
    return Utils::ReplaceAll(texts::Term("DailyTasksChestThresholds"), "{AMOUNT}", std::to_string(threshold));
}

std::string ToastLine(std::int32_t amount, const std::string& name, bool isResource) {
    if (amount < 2) return name;
    const std::string count = Utils::FormatNumber(amount);
    if (!isResource) return count + "x" + name;
    // Three of "Iron Ore" reads "3 x Iron" as a resource and "3xIron Ore" otherwise. A name
    // without a space stays whole, because find then returns npos and substr takes everything.
    return count + " x " + name.substr(0, name.find(' '));
}

}  // namespace bluegray::missions
