// The kinds of queue timer the queue displays tell apart, found once per row set-up, and what
// follows from a kind alone: the row's category and whether it belongs to the map tab.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {

class QueueTimer;

enum class QueueTimerKind {
    Other,
    UpgradeBuilding,
    Research,
    TrainTroops,
    HealTroops,
    LiberateTroops,
    TavernChest,
    AllianceResearchDonations,
    UpgradeHeroEquipment,
    DailyQuest,
    AllianceQuest,
    VipQuest,
    March,
    Gathering,
    StartRally,
};

// The rows' categories, in the order they stand in the panel.
enum class QueueCategory : std::int32_t {
    Reinforcement = 0,
    BuildAndResearch = 1,
    Troops = 2,
    CommanderTent = 3,
    Alliance = 4,
    Equipment = 5,
    Quests = 6,
    March = 7,
};

QueueTimerKind KindOf(const QueueTimer* timer);
QueueCategory CategoryOf(QueueTimerKind kind);
bool IsMapKind(QueueTimerKind kind);
// The category's name with its first letter lower-cased ("buildAndResearch").
std::string CategoryName(QueueCategory category);
// The category's title term; empty for the reinforcements and the marches.
std::string CategoryTitleTerm(QueueCategory category);

// The row icon of a march of that type: scouting, gathering, reinforcing, a rally, else an attack.
const char* MarchIcon(std::int32_t marchType);

// The kinds that may carry the one video-ad marker.
bool IsVideoAdKind(QueueTimerKind kind);

// Gives the video-ad marker to one timer of the list and clears it on every other: among the kinds
// that may carry it, a timer under `minimum` seconds left wins (the least time among those); while
// none is under it, the one with the most time left.
void MarkVideoAdCandidate(const std::vector<std::shared_ptr<QueueTimer>>& timers, std::int32_t minimum);

}  // namespace bluegray
