// The scout popup: what a scout to the tapped tile costs and takes, and its send button.
#include "marches/ui/ui_modal_scout.hpp"

#include <fmt/format.h>

#include "city/ports/city_castle_port.hpp"
#include "commanders/ports/select_troops_commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/march_travel.hpp"
#include "model/items/bonuses.hpp"
#include "model/map/war_zone.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Base speed handed to GetMarchRealSpeed in Set, and the speed used as it stands when there are no
// current bonuses.
constexpr float kScoutBaseSpeed = 2;
// The id Set passes to getResource to read the player's silver.
constexpr std::int32_t kScoutSilver = 5;
constexpr Color kScoutDarkText{0.09411765f, 0.08627451f, 0.08627451f, 1};

}  // namespace

namespace scout_modal {

// Works out the whole popup content without touching a widget. City, silver, speed and slow factor
// come in as arguments, while the cost formula and the kingdom geometry are asked from the castle
// port, KingdomsHandler and WarZone. With no watchtower level the cost keeps its default of 0.
ScoutPreview Describe(GridVector city, GridVector target, std::optional<std::int32_t> watchtowerLevel,
                      std::uint64_t silver, float speed, float slowFactor) {
    ScoutPreview preview;
    preview.Coordinates = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(target);
    if (watchtowerLevel) {
        const std::int32_t cost = Ports::Get<CityCastlePort>().ScoutCost(*watchtowerLevel);
        // The port answers a signed number and the preview holds an unsigned one. Without the
        // clamp a cost of -1 would wrap to 4294967295 and no player could pay it.
        preview.Cost = cost > 0 ? static_cast<std::uint32_t>(cost) : 0u;
    }
    // Having exactly the cost is enough: with a cost of 500, 500 silver passes and 499 does not. A
    // cost of 0 passes even with no silver.
    preview.CanScout = silver >= preview.Cost;
    // City and target may lie in different kingdoms, so the travel preview gets the war-zone
    // centre of each.
    const std::int32_t startKingdom = KingdomsHandler::GetRealKingdomId(city);
    const std::int32_t endKingdom = KingdomsHandler::GetRealKingdomId(target);
    const bool avaTarget = KingdomsHandler::GetKingdomType(target) == KingdomType::AvA;
    preview.Seconds = march_travel::GetMarchTotalTimePreview(
        city, target, WarZone::GetCenterGridCoordinates(startKingdom),
        WarZone::GetCenterGridCoordinates(endKingdom), speed, slowFactor, avaTarget);
    GridVector p1;
    GridVector p2;
    // For an AvA target the && stops before the forest test, so the warning stays off. Otherwise
    // any result but Default turns it on. The path is tested against the centre of the city's
    // kingdom only; p1 and p2 are there because the call takes them, and their values are not used
    // here.
    preview.ForestWarning = !avaTarget && march_travel::IntersectsForest(
                                              city, target, WarZone::GetCenterGridCoordinates(startKingdom),
                                              p1, p2) != march_travel::MarchTravelType::Default;
    return preview;
}

}  // namespace scout_modal

// Runs on each activation, after the base screen's own work, so the popup is recomputed every time
// it is shown and keeps nothing from an earlier tile.
void UIModalScout::OnEnable() {
    BaseScreen::OnEnable();
    Set();
}

// Gathers the player's side (city, silver, speed, forest factor) and the tapped target, lets
// scout_modal::Describe work out the result, then writes it to the widgets. Every missing piece of
// state has a fallback, so the popup can be drawn before the game state is complete.
void UIModalScout::Set() {
    const auto target = Ports::Get<MapTargetsPort>().ActiveTarget();
    const Game& game = Game::Instance();
    const User* user = game.m_User.get();
    const GridVector city =
        user != nullptr ? GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)} : GridVector{};
    const auto silverResource = game.getResource(kScoutSilver);
    // A missing silver resource counts as 0, which leaves only free scouts possible.
    const std::uint64_t silver = silverResource ? silverResource->Amount() : 0;
    // The general march-speed bonuses apply (no march type), the hero's while the hero rests.
    const auto& hero = game.HeroHandler ? game.HeroHandler->Hero : nullptr;
    const bool heroResting = hero && hero->Status == Hero::HeroStatus::Resting;
    const auto bonuses = Bonuses::Current();
    const float speed = bonuses ? bonuses->GetMarchRealSpeed(kScoutBaseSpeed, heroResting, March::Type::None)
                                : kScoutBaseSpeed;
    // A factor of 1 leaves the speed in the forest unchanged; it replaces kSlowFactor while the
    // no-slow buff is on.
    const float slowFactor =
        Ports::Get<GlobalBuffsPort>().HasNoForestSlowBuff() ? 1.0f : march_travel::kSlowFactor;
    // With no active target the position is the default GridVector and the watchtower level is
    // empty, so the cost comes out as 0.
    shown_ =
        scout_modal::Describe(city, target ? target->position : GridVector{},
                              target ? target->watchtowerLevel : std::nullopt, silver, speed, slowFactor);
    // OnScout reads _canScout later, so these copies must be renewed together with shown_.
    _cost = shown_.Cost;
    _canScout = shown_.CanScout;
    views::SetText(_coordinates, shown_.Coordinates);
    views::SetText(_scoutCost, fmt::format("{} {}", Utils::FormatNumber(static_cast<std::int64_t>(_cost)),
                                           texts::Term("SilverResource")));
    // Only the name of the cost line is coloured, green when affordable and red when not; the
    // amount keeps its dark colour.
    if (Text* name = _scoutCostName.Get())
        name->color = _canScout ? Color{0, 0.549f, 0, 1} : Color{0.8f, 0, 0, 1};
    views::SetInteractable(_scout, _canScout);
    views::SetText(_scoutDuration, Utils::FormatTime(shown_.Seconds));
    views::Show(_modalAlert, shown_.ForestWarning);
}

// Relies on the answer stored by the last Set and does not read the silver again. The toast covers
// a call made while the scout is not affordable.
void UIModalScout::OnScout() {
    if (_canScout) {
        march_start::StartScout();
        return;
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("NotEnoughSilver"), texts::Term("NotEnoughSilverDescription"), "_empty");
}

// Creates the widgets with their fixed, localized texts and hands them to the modal as weak
// references. Coordinates, cost and duration are filled in by Set.
SceneObject* UIModalScout::Build(SceneObject& parent) {
    using namespace views;
    // The screen beneath is dimmed while the popup is up.
    SceneObject* body = nullptr;
    // BuildPopupFrame sets body through the reference, so every widget below must be created after
    // this call.
    auto* modal = BuildPopupFrame<UIModalScout>(parent, body, {900, 760});
    Text* title = Label("Title", body, {700, 70}, {0, 310}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Scout");
    modal->_coordinates = Weak<Text>(Label("Coordinates", body, {800, 50}, {0, 220}, 32));
    // The cost line stands on a light row of its own: its name turns green or red on it.
    SceneObject* costRow = MakeRect("Cost Row", body, {820, 64}, {0, 120});
    costRow->AddComponent<Image>()->spriteName = "modal_info_row";
    Text* costName = Label("Cost Name", costRow, {360, 50}, {-200, 0}, 30, kScoutDarkText);
    Localize(costName, "Cost");
    modal->_scoutCostName = Weak<Text>(costName);
    modal->_scoutCost = Weak<Text>(Label("Cost", costRow, {400, 50}, {200, 0}, 30, kScoutDarkText));
    Text* durationName = Label("Duration Name", body, {360, 50}, {-200, 50}, 30);
    Localize(durationName, "Duration");
    modal->_scoutDuration = Weak<Text>(Label("Duration", body, {400, 50}, {200, 50}, 30));
    Text* alert = Label("Forest Warning", body, {800, 90}, {0, -60}, 26);
    alert->alignment = Text::Alignment::Center;
    Localize(alert, "ForestMarchWarning");
    // The reference is to the label's scene object, not its Text, because Set shows or hides the
    // whole object.
    modal->_modalAlert = Weak<SceneObject>(&alert->Object());
    Button* cancel = MakeButton("Cancel", body, {320, 100}, {-200, -280}, TermKey{"Cancel"});
    Button* scout = MakeButton("Scout", body, {320, 100}, {200, -280}, TermKey{"Scout"});
    modal->_cancel = Weak<Button>(cancel);
    modal->_scout = Weak<Button>(scout);
    // The click handlers hold the modal weakly: a click that arrives after the modal is destroyed
    // finds null and does nothing.
    const Weak<UIModalScout> self(modal);
    cancel->onClick.AddListener([self] {
        if (UIModalScout* m = self.Get(); m != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(m);
    });
    scout->onClick.AddListener([self] {
        if (UIModalScout* m = self.Get()) m->OnScout();
    });
    return &modal->Object();
}

}  // namespace bluegray
