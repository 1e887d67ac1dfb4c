/*
 * Answers what other modules ask of the marches, mostly by forwarding to the march, rally and
 * reinforcement functions. The counting queries read the state held by Game and GameManager at the
 * moment of the call, and several fall back to zero or an empty list when a manager is absent. The
 * one thing stored here is mapMarches_: AddMarch inserts or replaces by march id, ClearMarches
 * empties it, and both pass the change on to the MarchManager if there is one. The list therefore
 * fills even while no figures can be drawn.
 */
#include "marches/marches_answers.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/core/incoming_marches.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/send_resources_window.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/rallies/rally_queries.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "marches/ui/ui_modal_incoming_march.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

void MarchesAnswers::ShowAttackWindow(March::Type type) {
    MilitaryManager::ShowAttackWindow(type);
}

void MarchesAnswers::ShowRallyFortWindow(std::int32_t fortLevel) {
    MilitaryManager::ShowRallyFortWindow(fortLevel);
}

void MarchesAnswers::ShowRallyWindow() {
    MilitaryManager::ShowRallyWindow();
}

void MarchesAnswers::StartTeleport() {
    MilitaryManager::StartTeleport();
}

void MarchesAnswers::ShowGatherWindow(bool isResourceCenter) {
    // The last argument carries the resource centre flag. ShowSelectMarchWindow passes false
    // there, so a resource centre gather has to come through this method.
    march_start::ShowSelectMarchTroopsWindowUIButton(March::Type::Gather, false, isResourceCenter);
}

void MarchesAnswers::ShowSelectMarchWindow(March::Type type) {
    march_start::ShowSelectMarchTroopsWindowUIButton(type, false, false);
}

void MarchesAnswers::ShowMonumentGatherWindow(std::int32_t neededLoad, std::int32_t expireAt) {
    march_start::ShowSelectMarchForMonumentGathering(March::Type::Gather, neededLoad, expireAt);
}

void MarchesAnswers::OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember) {
    marches_windows::OpenSendResourcesModal(std::move(allianceMember));
}

void MarchesAnswers::RecallGathering(std::uint64_t gatheringId) {
    march_start::StartGatheringRecall(gatheringId);
}

void MarchesAnswers::StartScout() {
    MilitaryManager::StartScout();
}

void MarchesAnswers::ShowReinforceStatus(GridVector target) {
    reinforce_status::Open(target);
}

void MarchesAllianceAnswers::ShowReinforceStatus(const GridVector& coordinates) {
    reinforce_status::Open(coordinates);
}

bool MarchesAnswers::HasActiveMarches() const {
    return march_slots::HasActiveMarches();
}

// Takes a snapshot: position and time left are read from each figure during the call and do not
// move on afterwards. A figure without a cacheResource is left out, because its march id and owner
// are read from there. With no MarchManager the list is empty.
std::vector<MarchSlotsPort::MarchFigure> MarchesAnswers::MarchFigures() const {
    std::vector<MarchFigure> figures;
    const march_figures::MarchManager* manager = march_figures::MarchManager::Instance.Get();
    if (manager == nullptr) return figures;
    for (const march_figures::March* march : manager->Marches()) {
        if (march == nullptr || !march->cacheResource) continue;
        figures.push_back({march->cacheResource->MarchID, march->cacheResource->UserId,
                           march->AnimatedPosition(), march->TimeLeft()});
    }
    return figures;
}

void MarchesAllianceAnswers::CheckMarchMenuButton() {
    // The march button's count, skipped while the game tutorial runs.
    march_slots::CheckMarchMenuButton();
}

std::int32_t MarchesAnswers::NrOfAvailableMarchesLeft() const {
    return march_slots::NrOfAvailableMarchesLeft();
}

Task<> MarchesAnswers::LoadRallies() {
    return rallies::LoadRallies();
}

std::vector<WatchtowerRally> MarchesAnswers::DefensiveRallies() const {
    return rallies::WatchtowerRallies();
}

bool MarchesAnswers::DefensiveRalliesOnUser() const {
    return reinforcements::GetDefensiveRalliesOnUser(Clock::ServerNow());
}

std::vector<WatchtowerMarch> MarchesAnswers::IncomingMarches() const {
    return incoming_marches::WatchtowerMarches();
}

std::string MarchesAnswers::WonderName(std::int32_t type) const {
    // The type is appended to the term's key, so type 3 looks up "WonderName3".
    return texts::Term(fmt::format("WonderName{}", type));
}

// The record is looked up before the screen is shown, so a march that has already gone leaves a
// warning in the log and never opens an empty modal.
void MarchesAnswers::ShowIncomingMarchDetails(const WatchtowerMarch& march) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(march.Id.data(), march.Id.data() + march.Id.size(), id);
    // An empty id, one that does not start with a digit, or a number too large for 64 bits gives
    // an error here and ends on the same path as a march that was not found.
    auto record = error == std::errc() ? incoming_marches::FindPlayerIncomingMarch(id) : nullptr;
    if (!record) {
        log::Warn("[marches] the watchtower's march {} is no longer coming", march.Id);
        return;
    }
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    // The cast gives null when Show returns nothing or a screen of another type, and the record is
    // then dropped.
    if (auto* modal = dynamic_cast<UIModalIncomingMarchDetails*>(
            screens->Show(UIModalIncomingMarchDetails::kScreenName)))
        modal->Set(std::move(record));
}

void MarchesAnswers::GoToMarch(const WatchtowerMarch& march) {
    if (!march.TargetCoordinates) return;
    const auto position = incoming_marches::OwnMarchPositionTowards(*march.TargetCoordinates);
    if (!position) return;
    // The cell and the kingdom id are both converted for display from the same position, so they
    // have to be passed on as a pair. Mixing a converted value with a raw one could point the map
    // at a different place.
    const GridVector shown = KingdomsHandler::GetDisplayGridPosition(*position);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(shown.x), static_cast<int>(shown.y),
                                             KingdomsHandler::GetDisplayKingdomId(*position));
}

void MarchesAnswers::OpenRallyWindowWithTab(std::int32_t rallyType) {
    // An existing troop selection takes its fort target before the building details open. Without
    // such a window this step is skipped and the rally tab still opens.
    if (auto* troops = FindObjectOfType<UIWindowSelectTroops>(true)) troops->ForceSelectFortTarget();
    city_screens::ShowBuildingDetailsOnRallyTab(rallyType);
}

void MarchesAnswers::ShowPreparingRallyDetails(const WatchtowerRally& rally) {
    const auto& table = Game::Instance().DefensiveRallies();
    const auto found = table.find(rally.Id);
    // An id that is present but holds a null rally counts as gone, just like a missing id.
    if (found == table.end() || !found->second) {
        log::Warn("[marches] the watchtower's rally {} is no longer prepared", rally.Id);
        return;
    }
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    if (auto* modal = dynamic_cast<UIModalIncomingMarchDetails*>(
            screens->Show(UIModalIncomingMarchDetails::kScreenName)))
        modal->SetPreparingRally(found->second);
}

void MarchesAnswers::OpenRallyDetailsWindow(const std::shared_ptr<Rally>& rally) {
    UIWindowRallyDetails::Open(rally);
}

void MarchesAnswers::UpdateMarchesCapacity(Game& game) {
    march_slots::UpdateMarchesCapacity(game);
}

std::shared_ptr<EmbassyBuildingDetails> MarchesAnswers::MakeEmbassyDetails(std::int32_t level) {
    // The present details are lent as a raw pointer, which is null if the player has none. The
    // result goes back to the caller, and nothing is stored in Game here.
    return reinforcements::MakeEmbassyDetails(level, Game::Instance().EmbassyDetails.get());
}

std::int32_t MarchesAnswers::ReceivedReinforcementsCount() const {
    const auto& manager = Game::Instance().Reinforcements;
    // Counts the entries received, not the soldiers in them.
    return manager ? static_cast<std::int32_t>(manager->ReinforcementsReceived.size()) : 0;
}

std::int64_t MarchesAnswers::ReceivedReinforcementsTroops() const {
    const auto& manager = Game::Instance().Reinforcements;
    std::int64_t troops = 0;
    if (!manager) return troops;
    // Sums the aggregated troops, not the separate groups: entries of 500 and 300 give 800. The
    // total is only as current as the last aggregation.
    for (const auto& entry : manager->AggregatedPlayerReinforcements->troops) {
        if (entry) troops += entry->count;
    }
    return troops;
}

std::int64_t MarchesAnswers::EmbassyTroopCapacity() const {
    const auto& details = Game::Instance().EmbassyDetails;
    return details ? static_cast<std::int64_t>(details->TroopCapacity) : 0;
}

Task<> MarchesAnswers::SendReinforcementsHome() {
    return reinforcements::SendReinforcementsHomeAndWait(0);
}

void MarchesAnswers::ClearReinforcements() {
    if (const auto& manager = Game::Instance().Reinforcements) manager->ClearReinforcements();
}

// The pointers are borrowed from the march and gathering records, marches first. Use them at once
// and do not keep them, since they dangle when a record is released.
std::vector<const JsonNode*> MarchesAnswers::MarchAndGatheringTroops() const {
    std::vector<const JsonNode*> troops;
    if (!GameManager::HasInstance()) return troops;
    GameManager& controller = *GameManager::Instance();
    for (const auto& march : controller.PlayerMarchesInfo()) {
        if (march) troops.push_back(&march->Troops());
    }
    for (const auto& gathering : controller.PlayerGatheringsInfo()) {
        if (gathering) troops.push_back(&gathering->Troops);
    }
    return troops;
}

// Adds the listed march types, the rallies that forbid a shield and the reinforcements sent. Two
// attacks, one gather, one such rally and one reinforcement sent give 2 + 1 + 1 = 4, as the gather
// falls to the default case. Without a GameManager the answer is 0 before rallies or
// reinforcements are looked at.
std::int32_t MarchesAnswers::MarchesForbiddingShield() const {
    if (!GameManager::HasInstance()) return 0;
    std::int32_t count = 0;
    for (const auto& march : GameManager::Instance()->PlayerMarchesInfo()) {
        if (!march) continue;
        switch (march->MarchType()) {
            case March::Type::Attack:
            case March::Type::Scout:
            case March::Type::ScoutReturn:
            case March::Type::ReturningAttack:
            case March::Type::Reinforce:
            case March::Type::ReturningReinforce:
                ++count;
                break;
            default:
                break;
        }
    }
    const auto& manager = Game::Instance().Reinforcements;
    const auto sent = manager ? static_cast<std::int32_t>(manager->ReinforcementsSent.size()) : 0;
    return count + rallies::RalliesForbiddingShield() + sent;
}

std::size_t MarchesAnswers::PlayerMarchesCount() const {
    return GameManager::HasInstance() ? GameManager::Instance()->PlayerMarchesInfo().size() : 0;
}

void MarchesAnswers::AddMarch(const JsonNode& json) {
    const auto& user = Game::Instance().m_User;
    auto march = std::make_shared<MarchCacheResource>(json, user ? &*user : nullptr);
    // The iterator found here is used further down, so nothing may add to or erase from
    // mapMarches_ in between.
    const auto same = std::find_if(mapMarches_.begin(), mapMarches_.end(),
                                   [&](const auto& m) { return m->MarchID == march->MarchID; });
    log::Debug("[marches] map march {} of type {} from ({}, {}) to ({}, {})", march->MarchID,
               static_cast<int>(march->MarchType), march->CoordInitMarch.x, march->CoordInitMarch.y,
               march->DestinationCoord.x, march->DestinationCoord.y);
    // This has to run before the moves below, which leave march empty.
    if (auto* figures = march_figures::MarchManager::Instance.Get()) figures->AddMarch(march);
    // A known id keeps its place: with 7 and 9 stored, a new 7 replaces the first entry, while 12
    // is added at the end.
    if (same != mapMarches_.end()) {
        *same = std::move(march);
    } else {
        mapMarches_.push_back(std::move(march));
    }
}

void MarchesAnswers::ClearMarches() {
    mapMarches_.clear();
    if (auto* figures = march_figures::MarchManager::Instance.Get()) figures->ClearMarches();
}

// Only the figures are trimmed to the view. The records in mapMarches_ stay until ClearMarches.
void MarchesAnswers::CleanMarchesNotInView(map_cells::CellPoint first, map_cells::CellPoint second) {
    if (auto* figures = march_figures::MarchManager::Instance.Get())
        figures->CleanMarchesNotInView(first, second);
}

void MarchesAnswers::SetSpriteCollidersState(bool on, Vector3 viewCentre) {
    if (auto* figures = march_figures::MarchManager::Instance.Get())
        figures->SetSpriteCollidersState(on, viewCentre, Ports::Get<MapViewPort>().ScreenSize());
}

// Returns false if the object hit has no march figure or the figure has no record, and
// lastSelectedMarch then keeps its earlier value. Check the result before reading that shared
// field.
bool MarchesAnswers::SelectMarch(const SceneObject& hit) {
    const auto* figure = hit.GetComponent<march_figures::March>();
    if (figure == nullptr || !figure->cacheResource) return false;
    march_figures::MarchManager::lastSelectedMarch = figure->cacheResource;
    return true;
}

}  // namespace bluegray
