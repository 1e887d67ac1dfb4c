/*
 * Fills a timed mission row from a shared record and lets a tap on the row open or close its
 * reward list in place. BuildTimedMissionParts makes the child objects and connects the buttons,
 * so it has to run before Set and Toggle have something to draw on. Set stores the record that
 * Toggle and StartResponse read later, and the row's kind picks the in-progress flag, the log
 * prefix and whether alliance points are listed. Toggle changes the row's height by an amount
 * worked out from the lines in the grid, so opening and closing must see the same lines.
 */
#include "quests/ui/older_mission_rows.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "quests/quest_pushes.hpp"

namespace bluegray {
namespace {

// Ties a reward to its text term and icon; `reward` cast to a number is also the index into the
// record's m_Rewards.
struct RewardLine {
    QuestReward reward;
    const char* term;
    const char* icon;
};

// The reward lines in the order the rows list them; the alliance points only for alliance and VIP.
constexpr RewardLine kRewardLines[] = {
    {QuestReward::Power, "Power", "power_s"},
    {QuestReward::Experience, "XPResource", "xp_s"},
    {QuestReward::Food, "FoodResource", "food_s"},
    {QuestReward::Iron, "IronResource", "iron_s"},
    {QuestReward::Loyalty, "Loyalty", "localty_s"},
    {QuestReward::Silver, "SilverResource", "silver_s"},
    {QuestReward::Stone, "StoneResource", "stone_s"},
    {QuestReward::Wood, "WoodResource", "wood_s"},
    {QuestReward::AlliancePoints, "AlliancePoints", "alliance_points"},
};

// `sign` is 1 to grow and -1 to shrink. One line height is added beyond the counted lines: a
// heading with two rewards is 3 lines, so at a height of 50 the row changes by 4 * 50 = 200.
void ResizeBy(Component& row, int lines, int height, int sign) {
    if (Widget* widget = row.Object().GetComponent<Widget>())
        widget->SetHeight(widget->Height() + sign * height * (lines + 1));
}

}  // namespace

// Daily leaves the switch for the final return, so a kind outside the three cases reads the daily
// flag too.
bool UITimedMissionItem::InProgress() const {
    switch (kind_) {
        case TimeBasedQuestType::Alliance:
            return GameManager::isAllianceQuestInProgress;
        case TimeBasedQuestType::VIP:
            return GameManager::isVipQuestInProgress;
        case TimeBasedQuestType::Daily:
            break;
    }
    return GameManager::isDailyQuestInProgress;
}

const char* UITimedMissionItem::StatusPrefix() const {
    switch (kind_) {
        case TimeBasedQuestType::Alliance:
            return " AQ status: ";
        case TimeBasedQuestType::VIP:
            return " VQ status: ";
        case TimeBasedQuestType::Daily:
            break;
    }
    return " DQ status: ";
}

void UITimedMissionItem::Set(std::shared_ptr<TimeBasedQuest> record) {
    record_ = std::move(record);
    if (!record_) return;
    if (WidgetLabel* title = questTypeLabel.Get()) title->text = record_->GetTitle();
    if (WidgetLabel* label = startQuestButtonLabel.Get())
        label->text = Utils::FormatTime(static_cast<double>(record_->TimeNeeded));
    if (WidgetSprite* bullet = bulletSprite.Get()) bullet->spriteName = record_->SpriteName;
    log::Debug("{}{}", StatusPrefix(), static_cast<int>(record_->QuestStatus));
    SceneObject* start = startQuestButton.Get();
    SceneObject* collect = collectQuestButton.Get();
    WidgetButton* startButton = start ? start->GetComponent<WidgetButton>() : nullptr;
    if (record_->QuestStatus == QuestStatus::Available && startButton != nullptr)
        startButton->isEnabled = !InProgress();
    // Tested before the Started status, so a mission that can be collected while still Available
    // ends with its start button hidden, whatever enabled state it was just given.
    if (record_->CanCollect(kind_)) {
        if (start != nullptr) start->SetActive(false);
        if (collect != nullptr) collect->SetActive(true);
    } else if (record_->QuestStatus == QuestStatus::Started) {
        if (start != nullptr) start->SetActive(false);
    }
}

// Returns null when the row has no grid. Toggle finds the heading's parts by the names "Label" and
// "Border", so those names must change in both places.
SceneObject* UITimedMissionItem::AddRewardRow(const std::string& iconName, const std::string& text) {
    SceneObject* grid = rewardsGrid.Get();
    if (grid == nullptr) return nullptr;
    SceneObject* line = SceneObject::Create("Reward Line", grid);
    line->AddComponent<Widget>()->SetHeight(rewardHeight);
    SceneObject::Create("Sprite", line)->AddComponent<WidgetSprite>()->spriteName = iconName;
    SceneObject::Create("Label", line)->AddComponent<WidgetLabel>()->text = text;
    SceneObject::Create("Border", line)->AddComponent<WidgetSprite>();
    return line;
}

void UITimedMissionItem::Toggle() {
    SceneObject* grid = rewardsGrid.Get();
    if (grid == nullptr) return;
    if (extended) {
        // Counted before the lines are destroyed; counted afterwards, the grid would be empty and
        // the row would give back too little height.
        const auto lines = static_cast<int>(grid->ChildCount());
        ResizeBy(*this, lines, rewardHeight, -1);
        // Removed at once rather than later, so that the next expansion counts just the lines it
        // adds itself.
        for (SceneObject* line : grid->Children()) DestroyImmediate(line);
        extended = false;
        return;
    }
    if (SceneObject* heading = AddRewardRow("_empty", texts::Term("Rewards"))) {
        if (SceneObject* border = heading->Find("Border")) border->SetActive(false);
        if (SceneObject* label = heading->Find("Label")) {
            WidgetLabel* text = label->GetComponent<WidgetLabel>();
            text->fontSize = 26;
            text->leftAnchor.absolute = 10;
        }
    }
    if (record_) {
        const bool alliancePoints = kind_ != TimeBasedQuestType::Daily;
        for (const RewardLine& line : kRewardLines) {
            if (line.reward == QuestReward::AlliancePoints && !alliancePoints) continue;
            const std::int32_t value = record_->m_Rewards[static_cast<std::size_t>(line.reward)];
            if (value == 0) continue;
            std::string text = texts::Term(line.term) + ": " + Utils::FormatNumber(value);
            // Experience shows the commander bonus as a separate amount: a value of 250 with a
            // bonus of 25 gives a share of 0.25 and 62.5, cut to 62, so " + 62" follows the base
            // value. Without bonuses the share is 0 and nothing is appended.
            if (line.reward == QuestReward::Experience) {
                const auto bonuses = Bonuses::Current();
                const float share =
                    (bonuses ? bonuses->GetBonusValue(Bonuses::Type::CommanderXp, true) : 0.0f) / 100.0f;
                if (share > 0)
                    text += " + " + Utils::FormatNumber(static_cast<std::int64_t>(std::trunc(value * share)));
            } else {
                text += " ";
            }
            AddRewardRow(line.icon, text);
        }
    }
    // Runs after the lines are added, since the count sets the growth. Without a record the
    // heading is the one line, and the row grows by 2 * rewardHeight.
    ResizeBy(*this, static_cast<int>(grid->ChildCount()), rewardHeight, 1);
    extended = true;
}

void UITimedMissionItem::StartResponse(bool ok) {
    if (!ok || !record_) return;
    // Written before the pushes are updated, so that whatever they read from this shared record
    // already says Started.
    record_->QuestStatus = QuestStatus::Started;
    quests::QuestPushes::UpdateAllAvailableQuests();
}

void BuildTimedMissionParts(UITimedMissionItem& row) {
    SceneObject& object = row.Object();
    object.AddComponent<Widget>()->SetHeight(100);
    row.bulletSprite =
        Weak<WidgetSprite>(SceneObject::Create("Bullet", &object)->AddComponent<WidgetSprite>());
    row.questTypeLabel =
        Weak<WidgetLabel>(SceneObject::Create("Title", &object)->AddComponent<WidgetLabel>());
    SceneObject* start = SceneObject::Create("Start", &object);
    // The click handlers hold the row weakly: they do not keep it alive, and a click that arrives
    // after it is gone does nothing.
    Weak<UITimedMissionItem> self(&row);
    start->AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (UITimedMissionItem* live = self.Get()) live->StartQuest();
    });
    // Set looks for the WidgetButton on this same object to enable or disable it, so the button
    // must stay here and not on a child.
    row.startQuestButton = Weak<SceneObject>(start);
    row.startQuestButtonLabel =
        Weak<WidgetLabel>(SceneObject::Create("Label", start)->AddComponent<WidgetLabel>());
    SceneObject* collect = SceneObject::Create("Collect", &object);
    collect->AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (UITimedMissionItem* live = self.Get()) live->CollectQuest();
    });
    collect->SetActive(false);
    row.collectQuestButton = Weak<SceneObject>(collect);
    row.rewardsGrid = Weak<SceneObject>(SceneObject::Create("Rewards", &object));
    object.AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (UITimedMissionItem* live = self.Get()) live->Toggle();
    });
}

}  // namespace bluegray
