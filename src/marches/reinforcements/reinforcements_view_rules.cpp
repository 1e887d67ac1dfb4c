// The reinforcement views' rules: rows, buttons and titles by place.
#include "marches/reinforcements/reinforcements_view_rules.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager_records.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray::reinforcements_view {
namespace {

namespace tj = tolerant_json;

// Turns the state of a city or a wonder into what its reinforcement views show, leaving the inputs
// unchanged. DescribeStatusView settles the right to send everyone home first, because
// IncomingForPlace picks its march list by that answer, and the totals and flags then follow from
// the picked list. ButtonsForRow decides a single row from plain facts, and the other helpers
// order the troops and word the titles.
bool ReinforcementsViewIsReinforce(const IncomingMarch& march) {
    return march.MarchType == March::Type::Reinforce;
}

std::int64_t ReinforcementsViewTroopsSum(const ReinforcementsManager::List& list) {
    std::int64_t sum = 0;
    for (const auto& record : list)
        if (record) sum += record->TroopsCount;
    return sum;
}

}  // namespace

bool CanSendAllHome(ReinforcementsType type, std::uint64_t playerId,
                    const EmbassyBuildingDetails* wonderDetails) {
    if (type == ReinforcementsType::Player) return true;
    // The zero check keeps a player without an id from matching a wonder whose owner or defender
    // is 0 as well.
    return wonderDetails != nullptr && playerId != 0 &&
           (wonderDetails->TargetOwner == playerId || wonderDetails->TargetDefender == playerId);
}

IncomingList IncomingForPlace(ReinforcementsType type, bool canSendAllHome,
                              const IncomingList* playerIncoming, const IncomingList* wonderIncoming) {
    IncomingList out;
    const bool wonder = type == ReinforcementsType::Wonder;
    // A holder of the wonder reads the player's list here, so the filter below must keep the
    // wonder marches and drop the city ones; other viewers get the wonder's list unfiltered. Null
    // marches are dropped in both cases, which lets DescribeStatusView dereference each entry
    // unchecked.
    const IncomingList* from = wonder && !canSendAllHome ? wonderIncoming : playerIncoming;
    if (from == nullptr) return out;
    for (const auto& march : *from) {
        if (!march) continue;
        // The wonder's own list holds only its marches; the player's list holds both kinds.
        if (from == playerIncoming && march->IsWonderMarch != wonder) continue;
        out.push_back(march);
    }
    return out;
}

RowButtons ButtonsForRow(const RowFacts& f) {
    RowButtons out;
    bool own = false;
    if (f.hasMarch) {
        out.sendHome = (f.wonderView ? f.playerOwnsWonder : f.showButtons) || f.ownMarch;
        own = f.ownMarch;
    } else {
        // For stationed troops showButtons is a precondition in both views, whereas an own march
        // above can be recalled without it. In the wonder view one of the three roles is needed as
        // well.
        out.sendHome =
            f.showButtons && (!f.wonderView || f.playerDefendsWonder || f.playerOwnsWonder || f.ownTroops);
        own = f.ownTroops;
    }
    out.captionTerm = own ? "MarchMenuRecall" : "SendReinforcementsHome";
    out.speedUp = f.hasMarch;
    out.area = out.sendHome || out.speedUp;
    return out;
}

StatusView DescribeStatusView(const StatusInputs& in) {
    StatusView view;
    const bool wonder = in.type == ReinforcementsType::Wonder;
    view.canSendAllHome = CanSendAllHome(in.type, in.playerId, in.wonderDetails);
    view.showWonderPanel = wonder;
    if (in.manager != nullptr) {
        const auto& aggregate =
            wonder ? in.manager->AggregatedWonderReinforcements : in.manager->AggregatedPlayerReinforcements;
        // The troop grid comes from the aggregate, the amount below from the single records.
        // Whether anything counts as stationed is decided by the aggregate alone.
        if (aggregate) view.stationed = aggregate->troops;
        view.stationedAmount = ReinforcementsViewTroopsSum(wonder ? in.manager->WonderReinforcements
                                                                  : in.manager->ReinforcementsReceived);
    }
    view.incoming = IncomingForPlace(in.type, view.canSendAllHome, in.playerIncoming, in.wonderIncoming);
    for (const auto& march : view.incoming) {
        // Marches of other types stay in view.incoming but add nothing to the amount, so a list
        // holding just such marches still leads to the empty note when no troops are stationed.
        if (!ReinforcementsViewIsReinforce(*march)) continue;
        view.hasIncomingReinforcement = true;
        view.incomingAmount += IncomingTroopsNumber(*march);
    }
    const bool hasStationed = !view.stationed.empty();
    view.showEmpty = !hasStationed && !view.hasIncomingReinforcement;
    view.emptyTerm = in.inAlliance ? "NoReinforcements" : "NoAlliance";
    view.showDetails = hasStationed || view.hasIncomingReinforcement;
    view.showSendAllHome = hasStationed && view.canSendAllHome;
    view.showReinforce = wonder;
    view.reinforceEnabled = wonder && in.wonderStatus != WonderStatus::Protected;
    return view;
}

TroopEntries SortedForGrid(const TroopEntries& entries) {
    TroopEntries sorted;
    // Null entries must go before the sort, since the comparator dereferences both sides. Tier and
    // type pairs (2,1), (3,4), (3,2) come out as (3,2), (3,4), (2,1).
    for (const auto& entry : entries)
        if (entry) sorted.push_back(entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->tier != b->tier) return a->tier > b->tier;
        return a->type < b->type;
    });
    return sorted;
}

std::string StationedTitle(const ReinforcementPlayerDetails& player) {
    if (player.Name.empty()) return texts::Term("AllianceMember");
    // A player outside any alliance has an empty tag, which the record keeps framed as "<>".
    const bool noTag = player.AllianceAcronym.empty() || player.AllianceAcronym == "<>";
    return noTag ? player.Name : fmt::format("{} {}", player.AllianceAcronym, player.Name);
}

// Unlike the stationed player's tag, which is already framed, this tag arrives bare and gets its
// angle brackets here.
std::string IncomingTitle(const std::string& allianceAcronym, const std::string& playerName) {
    if (playerName.empty()) return texts::Term("AllianceMember");
    return allianceAcronym.empty() ? playerName : fmt::format("<{}> {}", allianceAcronym, playerName);
}

std::string IncomingPlayerName(const IncomingMarch& march) {
    return march.PlayerName;
}

std::string IncomingAllianceAcronym(const IncomingMarch& march) {
    return march.AllianceAcronym;
}

std::int64_t IncomingTroopsNumber(const IncomingMarch& march) {
    return march.AttackingTroopsNumber;
}

TroopEntries IncomingTroopEntries(const IncomingMarch& march) {
    TroopsData troops;
    troops.UpdateFromJson(march.IncomingTroops.is_null() ? nullptr : &march.IncomingTroops);
    return troops.troops;
}

}  // namespace bluegray::reinforcements_view
