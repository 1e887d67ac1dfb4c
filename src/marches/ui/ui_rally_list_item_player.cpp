/*
 * Turns a rally's leader or target into one described block and draws it. SetRallyOwner and
 * SetRallyTarget each replace the kept _shown block and then call Draw, which copies it into the
 * widgets. GoToCoordinates reads its position from the same _shown, so a tap on the coordinates
 * leads to the place last drawn. Build makes the widgets and keeps them as weak handles; a setter
 * has to run before they hold a rally's data.
 */
#include "marches/ui/ui_rally_list_item_player.hpp"

#include "city/ports/city_watchtower_port.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/ui/rally_window_shared.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Looks up a name for wonders and forts. Other target types give an empty string, which is handed
// to DescribeTarget as it is.
std::string RallyTargetSpecialName(const RallyTarget& target) {
    switch (target.Type) {
        case ReportTargetType::Wonder:
            return Ports::Get<CityWatchtowerPort>().WonderName(target.TargetSpecificType);
        case ReportTargetType::Fort:
            return Ports::Get<MapTargetsPort>().FortTitle(target.TargetSpecificType, target.TargetLevel);
        default:
            return {};
    }
}

// Reads as false while the scene has no RemoteConfigManager.
bool RallyWindowNewFrames() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->NewPlayerAvatarEnabled;
}

// With no user loaded a default GridVector stands in, so the setters need no null check of their
// own.
GridVector RallyWindowPlayerCity() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GridPosition : GridVector{};
}

}  // namespace

void UIRallyListItemPlayer::SetRallyOwner(const RallySideLeader& leader, std::int32_t recommendedTroops) {
    _shown = rally_details::DescribeOwner(leader, recommendedTroops, RallyWindowNewFrames(),
                                          rally_window_ui::PlayerId(), RallyWindowPlayerCity());
    Draw();
}

void UIRallyListItemPlayer::SetRallyTarget(const RallyTarget& target) {
    _shown = rally_details::DescribeTarget(
        target, RallyTargetSpecialName(target),
        KingdomsHandler::IsSuperKingdom(static_cast<std::int32_t>(target.RealKingdomId)),
        RallyWindowNewFrames(), rally_window_ui::PlayerId(), RallyWindowPlayerCity());
    // The recommended troop belongs to the leader's block; with the name cleared, Draw switches
    // that icon off for a target.
    _shown.RecommendedIcon.clear();
    Draw();
}

void UIRallyListItemPlayer::Draw() {
    views::SetText(_name, _shown.Name);
    if (Image* avatar = _avatar.Get()) {
        avatar->spriteName = _shown.Avatar;
        // The block is drawn again for other rallies, so an empty sprite name has to switch the
        // image off as well as replace the old name.
        avatar->SetEnabled(!_shown.Avatar.empty());
    }
    if (Image* frame = _frame.Get()) {
        frame->spriteName = _shown.Frame;
        frame->SetEnabled(!_shown.Frame.empty());
    }
    if (Image* troop = _recommendedTroop.Get()) {
        troop->spriteName = _shown.RecommendedIcon;
        troop->Object().SetActive(!_shown.RecommendedIcon.empty());
    }
    views::SetText(_coordinates, KingdomsHandler::GetDisplayCoordinatesWithKingdomString(_shown.Position));
    views::Show(_distance, _shown.DistanceShown);
    // A hidden distance keeps its old text; it is rewritten in the same call that shows it again.
    if (_shown.DistanceShown) views::SetText(_distance, _shown.Distance);
}

void UIRallyListItemPlayer::GoToCoordinates() const {
    // The map takes a kingdom and a place inside it, so both are derived from the one stored
    // position.
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(_shown.Position);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(inside.x), static_cast<int>(inside.y),
                                             KingdomsHandler::GetDisplayKingdomId(_shown.Position));
}

UIRallyListItemPlayer* UIRallyListItemPlayer::Build(SceneObject& parent, const std::string& name,
                                                    Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {460, 200}, at);
    auto* block = root->AddComponent<UIRallyListItemPlayer>();
    block->_avatar = Weak<Image>(Picture("Avatar", root, {90, 90}, {-175, 35}));
    block->_frame = Weak<Image>(Picture("Frame", root, {100, 100}, {-175, 35}));
    block->_recommendedTroop = Weak<Image>(Picture("Recommended Troop", root, {36, 36}, {-140, -20}));
    block->_name = Weak<Text>(Label("Name", root, {330, 40}, {55, 70}, 26));
    Button* goTo = MakeButton("Coordinates", root, {330, 50}, {55, 22}, std::string(" "), 22);
    block->_goToCoordinates = Weak<Button>(goTo);
    block->_coordinates = Weak<Text>(Caption(goTo));
    block->_distance = Weak<Text>(Label("Distance", root, {330, 36}, {55, -22}, 22));
    // The listener holds a weak handle, so a tap that arrives after the block is destroyed does
    // nothing.
    const Weak<UIRallyListItemPlayer> self(block);
    goTo->onClick.AddListener([self] {
        if (const UIRallyListItemPlayer* it = self.Get()) it->GoToCoordinates();
    });
    return block;
}

}  // namespace bluegray
