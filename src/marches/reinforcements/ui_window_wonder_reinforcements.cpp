// The wonder's reinforcements: the fetch of its embassy state and the listing.
#include "marches/reinforcements/ui_window_wonder_reinforcements.hpp"

#include <fmt/format.h>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "model/map/war_zone.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Adds up the troops of the records held in the game state, skipping null entries; an empty list
// gives 0. LoadView uses it because a reinforcement event brings no total from the server.
std::int64_t WonderReinforcementsTroops() {
    std::int64_t sum = 0;
    for (const auto& record : Game::Instance().Reinforcements->WonderReinforcements)
        if (record) sum += record->TroopsCount;
    return sum;
}

}  // namespace

// ---- the capacity and defender panel

void UIWonderReinforcementsStatus::LoadData() {
    // Everything the previous load showed is cleared first. If the defender has left, or no record
    // matches, nothing below sets the flags again and the panel stays closed.
    _isExpanded = false;
    _hasDefender = false;
    if (SceneObject* holder = _commanderHolder.Get()) {
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    }
    // ShowDefenderCommander returns early for a defender without a commander, so a name left here
    // from the last load would stay beside the new defender.
    views::SetText(_commanderName, "");
    const Game& game = Game::Instance();
    if (const auto& details = game.WonderDetails) {
        for (const auto& record : game.Reinforcements->WonderReinforcements) {
            // The defender is whichever stationed player's id equals TargetDefender. If that
            // player has no record in the list, the panel counts as having no defender.
            if (!record || record->PlayerDetails.Id != details->TargetDefender) continue;
            _hasDefender = true;
            // Each load that finds a defender opens the panel again, so a panel the player closed
            // by hand stays closed until the next load.
            _isExpanded = true;
            // Alliance and player names are chosen by players; escaping makes any markup in them
            // show as plain characters.
            views::SetText(_defenderName,
                           Utils::EscapeRichText(fmt::format("{} {}", record->PlayerDetails.AllianceAcronym,
                                                             record->PlayerDetails.Name)));
            ShowDefenderCommander(*record, details->TargetDefenderSide);
            break;
        }
    }
    // Runs last because visibility depends on both flags, and it must also run when no defender
    // was found, to hide the old one.
    SetExpandedStatus();
}

void UIWonderReinforcementsStatus::ShowDefenderCommander(const Reinforcements& defender, std::int32_t side) {
    // Id 0 means the reinforcement came without a commander; name and avatar then stay empty, as
    // LoadData left them.
    if (defender.CommanderId == 0) return;
    const auto id = static_cast<std::uint32_t>(defender.CommanderId);
    const auto& user = Game::Instance().m_User;
    views::SetText(_commanderName, Utils::EscapeRichText(Ports::Get<CommanderNamesPort>().CommanderName(
                                       id, user ? user->GetPlayerSide() : PlayerSide::None)));
    if (SceneObject* holder = _commanderHolder.Get())
        Ports::Get<MarchCommanderButtonsPort>().BuildReinforcementCommanderButton(
            *holder, kCommanderSize, id, defender.CommanderLevel, side);
}

// The received amount comes from the caller, the limit from the stored embassy details, which must
// therefore be in place first. Until some are stored the limit reads as 0.
void UIWonderReinforcementsStatus::SetReinforceCapacity(std::int64_t value) {
    const auto& details = Game::Instance().WonderDetails;
    const std::uint64_t capacity = details ? details->TroopCapacity : 0;
    views::SetText(_capacity, fmt::format("{}: {} / {}", texts::Term("ReinforceCapacity"),
                                          Utils::FormatNumber(value), Utils::FormatNumber(capacity)));
}

void UIWonderReinforcementsStatus::OnToggle() {
    // The flag flips even when there is no defender; SetExpandedStatus keeps the part hidden then,
    // and the next LoadData sets the flag anew.
    _isExpanded = !_isExpanded;
    SetExpandedStatus();
}

void UIWonderReinforcementsStatus::SetExpandedStatus() {
    views::Show(_expanded, _isExpanded && _hasDefender);
}

// ---- the screen

std::uint64_t UIWindowWonderReinforcements::WonderId() const {
    // The id is the grid position as one integer, so it is meaningful once OnShow has settled
    // _wonderCoords.
    return KingdomsHandler::GetGridPositionAsInt(_wonderCoords);
}

// Settles position, type and status, in that order, before subscribing and fetching: the type
// lookup needs the position, the title needs the type, and ListWonder hands all of them to the
// status view.
void UIWindowWonderReinforcements::OnShow() {
    BaseScreen::OnShow();
    const auto target = Ports::Get<MapTargetsPort>().ActiveTarget();
    _hasWonderObject = target && target->kind == MapTargetsPort::Target::Kind::Wonder;
    // Reset on each show; a status taken from a wonder shown earlier would otherwise carry over to
    // a target that has none.
    _wonderStatus = reinforcements_view::WonderStatus::Protected;
    if (target) {
        // The position is taken from a target of any kind, while type and status come from the
        // target only when it is a wonder.
        _wonderCoords = target->position;
    } else {
        // No tapped tile: the main wonder at the centre of the player's kingdom.
        const auto& user = Game::Instance().m_User;
        _wonderCoords = WarZone::GetCenterGridCoordinates(user ? user->KingdomId : 0);
    }
    // Without a wonder object on the tile, the wonder tile standing at exactly that position names
    // the type (0 where none stands).
    _wonderType =
        _hasWonderObject ? target->wonderTypeId : Ports::Get<MapTargetsPort>().WonderTileType(_wonderCoords);
    if (_hasWonderObject) {
        _wonderStatus = static_cast<reinforcements_view::WonderStatus>(target->wonderStatus);
        std::string title = texts::Term("WonderReinforcementsTitle");
        // 15 is the length of "{BUILDING_NAME}". For wonder type 3 the placeholder gives way to
        // the term "WonderName3"; a title text without the placeholder is shown unchanged.
        if (const auto at = title.find("{BUILDING_NAME}"); at != std::string::npos)
            title.replace(at, 15, texts::Term(fmt::format("WonderName{}", _wonderType)));
        views::SetText(_title, title);
    } else {
        views::SetText(_title, texts::Term("Reinforcements"));
    }
    // The callback holds a weak handle, so an event that arrives after the window is destroyed
    // finds null and does nothing.
    const Weak<UIWindowWonderReinforcements> self(this);
    _updates = GameManager::OnUpdateReinforcements.Subscribe([self] {
        if (UIWindowWonderReinforcements* window = self.Get()) window->LoadView();
    });
    // The number is raised before the fetch starts and is handed to it, which makes answers to
    // earlier fetches recognisable as old.
    StartRoutine(FetchWonder(++_generation));
}

void UIWindowWonderReinforcements::OnHide() {
    // Makes a fetch still under way stale. Shown, hidden and shown again, the window is at
    // generation 3, so the answer to fetch 1 is dropped.
    ++_generation;
    // Lets go of the event subscription, so a hidden window does no rebuilding; OnShow subscribes
    // again.
    _updates = Subscription();
    BaseScreen::OnHide();
}

Routine UIWindowWonderReinforcements::FetchWonder(std::uint64_t generation) {
    auto response = std::make_shared<Response>();
    // Converting a negative float to an unsigned integer is undefined, so negative values become
    // 0. Fractions are cut off: 12.7 gives 12.
    const auto coordinate = [](float value) { return value > 0 ? static_cast<std::uint32_t>(value) : 0u; };
    co_await reinforcements::CheckTargetEmbassy(coordinate(_wonderCoords.x), coordinate(_wonderCoords.y),
                                                *response);
    // The window may have been hidden or shown for another wonder during the wait. This check has
    // to come before the shared WonderDetails is written.
    if (generation != _generation) co_return;
    if (response->Code() != Response::OK) {
        log::Warn("[reinforcements] the wonder's embassy could not be read: {}", response->Code());
        co_return;
    }
    // Stored before listing, because LoadData reads the defender from it and SetReinforceCapacity
    // the limit.
    Game::Instance().WonderDetails = reinforcements::ReadEmbassyDetails(response->Message());
    ListWonder();
    // Uses the total from the reply here, whereas LoadView counts the records itself.
    if (UIWonderReinforcementsStatus* panel = _wonderStatusPanel.Get())
        panel->SetReinforceCapacity(Game::Instance().WonderDetails->TotalReinforcementsReceived);
}

// The path for reinforcement events: it redraws from the game state without a new request, so
// defender and capacity are those of the embassy details stored last.
void UIWindowWonderReinforcements::LoadView() {
    if (UIWonderReinforcementsStatus* panel = _wonderStatusPanel.Get())
        panel->SetReinforceCapacity(WonderReinforcementsTroops());
    ListWonder();
}

// Shared end of the fetch and event paths. Panel and status view are checked separately, so either
// one is still refreshed when the other is gone.
void UIWindowWonderReinforcements::ListWonder() {
    if (UIWonderReinforcementsStatus* panel = _wonderStatusPanel.Get()) panel->LoadData();
    if (UIReinforcementsStatusHelper* status = _reinforcementsStatusHelper.Get())
        status->LoadView(reinforcements_view::ReinforcementsType::Wonder, WonderId(), _wonderType,
                         _wonderStatus);
}

void UIWindowWonderReinforcements::RemoveListedReinforcements() {
    if (UIReinforcementsStatusHelper* status = _reinforcementsStatusHelper.Get())
        status->RemoveListedReinforcements();
}

// Builds the screen under the given parent and returns its root. The scene holds the objects; the
// window and panel keep weak handles, which the methods above test before use.
SceneObject* UIWindowWonderReinforcements::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowWonderReinforcements>();
    Text* title = Label("Title", root, {800, 80}, {}, 40);
    title->alignment = Text::Alignment::Center;
    AnchorToTop(title->Object(), -80);
    window->_title = Weak<Text>(title);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -80);
    const Weak<UIWindowWonderReinforcements> self(window);
    close->onClick.AddListener([self] {
        // Hides this window by name rather than whichever screen is on top, and does nothing
        // without a screen manager.
        if (UIWindowWonderReinforcements* w = self.Get(); w != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(w);
    });
    // The capacity line and the defender's panel over the status view.
    SceneObject* panelObject = MakeRect("Wonder Status", root, {1000, 200});
    AnchorToTop(*panelObject, -240);
    auto* panel = panelObject->AddComponent<UIWonderReinforcementsStatus>();
    panel->_capacity = Weak<Text>(Label("Capacity", panelObject, {700, 50}, {-140, 60}, 30));
    Button* toggle = MakeButton("Defender", panelObject, {260, 80}, {360, 60}, TermKey{"Defender"});
    panel->_toggle = Weak<Button>(toggle);
    // Avatar and both names share this parent, so SetExpandedStatus shows or hides them together,
    // while the capacity line and the toggle stay visible beside it.
    SceneObject* expanded = MakeRect("Expanded", panelObject, {1000, 90}, {0, -45});
    panel->_commanderHolder = Weak<SceneObject>(MakeRect("Commander", expanded, {80, 80}, {-440, 0}));
    panel->_defenderName = Weak<Text>(Label("Defender Name", expanded, {420, 50}, {-170, 0}, 30));
    panel->_commanderName = Weak<Text>(Label("Commander Name", expanded, {420, 50}, {270, 0}, 28));
    panel->_expanded = Weak<SceneObject>(expanded);
    const Weak<UIWonderReinforcementsStatus> panelSelf(panel);
    toggle->onClick.AddListener([panelSelf] {
        if (UIWonderReinforcementsStatus* p = panelSelf.Get()) p->OnToggle();
    });
    window->_wonderStatusPanel = panelSelf;
    SceneObject* body = MakeRect("Body", root, {1000, 1400});
    AnchorToTop(*body, -1060);
    window->_reinforcementsStatusHelper =
        Weak<UIReinforcementsStatusHelper>(UIReinforcementsStatusHelper::Create(*body, {1000, 1400}, {0, 0}));
    return root;
}

}  // namespace bluegray
