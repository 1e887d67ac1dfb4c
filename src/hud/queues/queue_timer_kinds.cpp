/*
 * Sorts queue timers into kinds and derives from the kind what a display needs: the category, its
 * name and title term, whether it belongs to the map, and whether a video ad may shorten it.
 * KindOf is the entry point, turning a timer's runtime class into a QueueTimerKind that the other
 * lookups switch on. MarkVideoAdCandidate builds on it to leave at most one timer of a list
 * carrying the ad indicator. The lookups are pure; only the marking changes the timers.
 */
#include "hud/queues/queue_timer_kinds.hpp"

#include "model/config/queue_timer.hpp"

namespace bluegray {

// The first cast that succeeds decides, so a class derived from another one tested here must come
// before its base. A null timer and an unlisted class both give Other, which CategoryOf turns into
// Reinforcement. A new timer class needs a line here, or its rows end up in that category.
QueueTimerKind KindOf(const QueueTimer* timer) {
    if (timer == nullptr) return QueueTimerKind::Other;
    if (dynamic_cast<const UpgradeBuildingTimer*>(timer)) return QueueTimerKind::UpgradeBuilding;
    if (dynamic_cast<const ResearchTimer*>(timer)) return QueueTimerKind::Research;
    if (dynamic_cast<const TrainTroopsTimer*>(timer)) return QueueTimerKind::TrainTroops;
    if (dynamic_cast<const HealTroopsTimer*>(timer)) return QueueTimerKind::HealTroops;
    if (dynamic_cast<const LiberateTroopsTimer*>(timer)) return QueueTimerKind::LiberateTroops;
    if (dynamic_cast<const TavernChestTimer*>(timer)) return QueueTimerKind::TavernChest;
    if (dynamic_cast<const AllianceResearchDonationsTimer*>(timer))
        return QueueTimerKind::AllianceResearchDonations;
    if (dynamic_cast<const UpgradeHeroEquipmentTimer*>(timer)) return QueueTimerKind::UpgradeHeroEquipment;
    if (dynamic_cast<const DailyQuestTimer*>(timer)) return QueueTimerKind::DailyQuest;
    if (dynamic_cast<const AllianceQuestTimer*>(timer)) return QueueTimerKind::AllianceQuest;
    if (dynamic_cast<const VipQuestTimer*>(timer)) return QueueTimerKind::VipQuest;
    if (dynamic_cast<const MarchTimer*>(timer)) return QueueTimerKind::March;
    if (dynamic_cast<const GatheringTimer*>(timer)) return QueueTimerKind::Gathering;
    if (dynamic_cast<const StartRallyTimer*>(timer)) return QueueTimerKind::StartRally;
    return QueueTimerKind::Other;
}

QueueCategory CategoryOf(QueueTimerKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a kind added later. Other leaves the switch and takes the fallback below.
    switch (kind) {
        case QueueTimerKind::UpgradeBuilding:
        case QueueTimerKind::Research:
            return QueueCategory::BuildAndResearch;
        case QueueTimerKind::TrainTroops:
        case QueueTimerKind::HealTroops:
        case QueueTimerKind::LiberateTroops:
            return QueueCategory::Troops;
        case QueueTimerKind::TavernChest:
            return QueueCategory::CommanderTent;
        case QueueTimerKind::AllianceResearchDonations:
            return QueueCategory::Alliance;
        case QueueTimerKind::UpgradeHeroEquipment:
            return QueueCategory::Equipment;
        case QueueTimerKind::DailyQuest:
        case QueueTimerKind::AllianceQuest:
        case QueueTimerKind::VipQuest:
            return QueueCategory::Quests;
        case QueueTimerKind::March:
        case QueueTimerKind::Gathering:
        case QueueTimerKind::StartRally:
            return QueueCategory::March;
        case QueueTimerKind::Other:
            break;
    }
    return QueueCategory::Reinforcement;
}

// The same three kinds that CategoryOf files under March. Other is not among them, so a row
// without a timer is not a map kind, although its category is Reinforcement.
bool IsMapKind(QueueTimerKind kind) {
    return kind == QueueTimerKind::March || kind == QueueTimerKind::Gathering ||
           kind == QueueTimerKind::StartRally;
}

std::string CategoryName(QueueCategory category) {
    switch (category) {
        case QueueCategory::Reinforcement:
            return "reinforcement";
        case QueueCategory::BuildAndResearch:
            return "buildAndResearch";
        case QueueCategory::Troops:
            return "troops";
        case QueueCategory::CommanderTent:
            return "commanderTent";
        case QueueCategory::Alliance:
            return "alliance";
        case QueueCategory::Equipment:
            return "equipment";
        case QueueCategory::Quests:
            return "quests";
        case QueueCategory::March:
            return "march";
    }
    // Reached only by a value outside the enumeration; each named category returns above.
    return {};
}

// Reinforcement and March have no title term and give an empty string, so callers must check for
// that before looking the term up.
std::string CategoryTitleTerm(QueueCategory category) {
    switch (category) {
        case QueueCategory::BuildAndResearch:
            return "BuildingResearchQueueCategory";
        case QueueCategory::Troops:
            return "TroopsQueueCategory";
        case QueueCategory::CommanderTent:
            return "TavernChestQueueCategory";
        case QueueCategory::Alliance:
            return "AllianceResearchQueueCategory";
        case QueueCategory::Equipment:
            return "EquipmentQueueCategory";
        case QueueCategory::Quests:
            return "QuestsQueueCategory";
        default:
            return {};
    }
}

// Types that match no test get the attack icon: 5 gives "scout_icon" while 6 falls through to
// "attack_icon". The results are string literals, so the pointer stays valid and must not be
// freed.
const char* MarchIcon(std::int32_t marchType) {
    if (marchType == 4 || marchType == 5) return "scout_icon";
    if (marchType == 7 || marchType == 8) return "gather_icon";
    if (marchType == 11 || marchType == 12) return "queue_reinforce_icon";
    if (marchType == 14) return "queue_rally_icon";
    return "attack_icon";
}

// Liberation, tavern chest, donation and map timers are left out, as is Other. A kind added later
// is excluded until it is listed here.
bool IsVideoAdKind(QueueTimerKind kind) {
    switch (kind) {
        case QueueTimerKind::UpgradeBuilding:
        case QueueTimerKind::TrainTroops:
        case QueueTimerKind::Research:
        case QueueTimerKind::DailyQuest:
        case QueueTimerKind::AllianceQuest:
        case QueueTimerKind::VipQuest:
        case QueueTimerKind::UpgradeHeroEquipment:
        case QueueTimerKind::HealTroops:
            return true;
        default:
            return false;
    }
}

// Picks the shortest eligible timer below the minimum, or the longest eligible one when none is
// below it. With a minimum of 300, times left of 900, 200, 1200 and 100 mark the 100, while 400,
// 900 and 600 mark the 900. On a tie the earlier timer stays.
void MarkVideoAdCandidate(const std::vector<std::shared_ptr<QueueTimer>>& timers, std::int32_t minimum) {
    QueueTimer* candidate = nullptr;
    std::int32_t candidateLeft = 0;
    bool underMinimum = false;
    for (const auto& timer : timers) {
        if (!timer) continue;
        if (IsVideoAdKind(KindOf(timer.get()))) {
            const std::int32_t left = timer->TimeLeft();
            if (candidate == nullptr) {
                candidate = timer.get();
                candidateLeft = left;
                // Once true this stays true: from then on only a shorter time can replace the
                // candidate, and the search for the longest is shut off.
                underMinimum = left < minimum;
            } else {
                if (left < minimum && left < candidateLeft) {
                    candidate = timer.get();
                    candidateLeft = left;
                    underMinimum = true;
                }
                if (!underMinimum && candidateLeft < left) {
                    candidate = timer.get();
                    candidateLeft = left;
                }
            }
        }
        // Cleared on each non-null timer, eligible or not, so a mark from an earlier call cannot
        // linger. The winner is known only after the loop, which is why it is marked last; an
        // empty list or one with no eligible timer leaves no mark.
        timer->HasVideoAdIndicator(false);
    }
    if (candidate != nullptr) candidate->HasVideoAdIndicator(true);
}

}  // namespace bluegray
