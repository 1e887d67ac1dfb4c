// What the reinforcement views show, worked out without a scene: the status view of a place (the
// player's city or a wonder) with its rows, empty note and buttons, the order of a troop grid and
// the titles of the reinforcement list's rows.
//
// Points of attention:
// - Only the wonder's owner or defender may send its reinforcements home; anyone else sees the
//   wonder's own incoming list, the owner and defender their own wonder marches.
// - The grid orders by tier, highest first, then by type, lowest first; equal keys keep their order.
// Main thread only (it reads the incoming marches' records).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/reinforcement_records.hpp"
#include "model/state/troops_data.hpp"

namespace bluegray {

struct IncomingMarch;

namespace reinforcements_view {

// UIReinforcementsStatusHelper::ReinforcementsType.
enum class ReinforcementsType : std::int32_t { Player = 0, Wonder = 1 };
// The wonder status of the wonder's map record.
enum class WonderStatus : std::int32_t { Protected = 0, Contested = 1, FirstOccupying = 2, Occupying = 3 };

using TroopEntries = std::vector<std::shared_ptr<TroopsData::TroopData>>;
using IncomingList = std::vector<std::shared_ptr<IncomingMarch>>;

struct StatusInputs {
    ReinforcementsType type = ReinforcementsType::Player;
    std::int32_t wonderType = 0;
    WonderStatus wonderStatus = WonderStatus::Protected;
    std::uint64_t playerId = 0;
    bool inAlliance = false;
    const ReinforcementsManager* manager = nullptr;
    const EmbassyBuildingDetails* wonderDetails = nullptr;  // Game::WonderDetails
    const IncomingList* playerIncoming = nullptr;
    const IncomingList* wonderIncoming = nullptr;
};

struct StatusView {
    bool canSendAllHome = false;
    bool showWonderPanel = false;
    TroopEntries stationed;
    std::int64_t stationedAmount = 0;
    IncomingList incoming;
    bool hasIncomingReinforcement = false;
    std::int64_t incomingAmount = 0;
    bool showEmpty = false;
    std::string emptyTerm;
    bool showDetails = false;
    bool showSendAllHome = false;
    bool showReinforce = false;
    bool reinforceEnabled = false;
};

StatusView DescribeStatusView(const StatusInputs& inputs);

// The player is the wonder's owner or defender (always true for the player's city).
bool CanSendAllHome(ReinforcementsType type, std::uint64_t playerId,
                    const EmbassyBuildingDetails* wonderDetails);

// The incoming marches a place's views list: the player's own (not wonder marches) for the city;
// for a wonder, the player's wonder marches when the player holds it, otherwise the wonder's list.
IncomingList IncomingForPlace(ReinforcementsType type, bool canSendAllHome,
                              const IncomingList* playerIncoming, const IncomingList* wonderIncoming);

// What decides the buttons of a reinforcement list's row.
struct RowFacts {
    bool wonderView = false;
    bool hasMarch = false;
    // The row's march is one of the player's own marches.
    bool ownMarch = false;
    // The row's stationed troops are the player's own.
    bool ownTroops = false;
    bool showButtons = false;
    bool playerOwnsWonder = false;
    bool playerDefendsWonder = false;
};
struct RowButtons {
    bool sendHome = false;
    bool speedUp = false;
    bool area = false;
    // The send-home button's caption: "MarchMenuRecall" for the player's own troops or march, else
    // "SendReinforcementsHome".
    std::string captionTerm;
    bool operator==(const RowButtons&) const = default;
};
// A march on its way may be sent home by the wonder's owner (wonder view) or wherever the row
// shows buttons (player view), and always by its own sender; stationed troops by anyone in the
// player view, and in the wonder view by its defender, its owner or the troops' own player.
// Speed-up while the row has a march.
RowButtons ButtonsForRow(const RowFacts& facts);

// The troop grid's order.
TroopEntries SortedForGrid(const TroopEntries& entries);

// A stationed player's row title: "<ABC> Name", or the "AllianceMember" term without a name.
std::string StationedTitle(const ReinforcementPlayerDetails& player);
// An incoming reinforcement's row title from its sender's name and alliance tag.
std::string IncomingTitle(const std::string& allianceAcronym, const std::string& playerName);

// What the list reads of an incoming march: the sender, the troops and the estimated number.
std::string IncomingPlayerName(const IncomingMarch& march);
std::string IncomingAllianceAcronym(const IncomingMarch& march);
std::int64_t IncomingTroopsNumber(const IncomingMarch& march);
TroopEntries IncomingTroopEntries(const IncomingMarch& march);

}  // namespace reinforcements_view
}  // namespace bluegray
