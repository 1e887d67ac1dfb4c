/*
 * Fills the three places of a castle leader's card and later refreshes them for whichever
 * commander leads. BuildLeaderWidgets creates the avatar button, the specialisation row and the
 * talent row; SetLeaderWidgets finds them again by component lookup under the same places, since
 * nothing is kept in fields. Building therefore has to come first, and a widget that is not found
 * is skipped. Taps travel from the avatar button's event to the caller's callback through a
 * subscription stored on the button's own object.
 */
#include "commanders/ui/castle_leader_widgets.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Holds the card's hearing of its button's tap for as long as the button lives.
class CastleLeaderTap : public Component {
  public:
    Subscription tap;
};

// Takes the shorter side so that a square widget fits its place: a 120 by 90 place gives 90. A
// place without a RectTransform gives 0.
float LeaderPlaceSide(const SceneObject& place) {
    const auto* rect = place.GetComponent<RectTransform>();
    return rect != nullptr ? std::min(rect->sizeDelta.x, rect->sizeDelta.y) : 0;
}

}  // namespace

bool CastleLeaderWidgets::BuildLeaderWidgets(SceneObject& button, SceneObject& specialization,
                                             SceneObject& talents) {
    using namespace views;
    CommanderPopupButton* face = CommanderPopupButton::Build(button, LeaderPlaceSide(button));
    face->levelEnabled = false;
    auto* item = specialization.AddComponent<CommanderSpecializationItem>();
    item->icon = Weak<Image>(Picture("Icon", &specialization, {50, 50}, {-170, 0}));
    item->specName = Weak<Text>(Label("Name", &specialization, {320, 50}, {30, 0}, 26));
    const float size = LeaderPlaceSide(talents);
    CommanderWindowTalentsHelper* row = CommanderWindowTalentsHelper::Build(talents, size);
    row->showUpgradeArrow = false;
    return true;
}

void CastleLeaderWidgets::SetLeaderWidgets(SceneObject& button, SceneObject& specialization,
                                           SceneObject& talents, std::optional<std::uint32_t> commanderId,
                                           std::function<void(std::uint32_t)> onTap) {
    const std::shared_ptr<Commander> commander =
        commanderId ? CommandersHandler::Instance().GetCommander(*commanderId) : nullptr;
    button.SetActive(commander != nullptr);
    // A commander without specialisations keeps the avatar and the talents and loses only this
    // row.
    specialization.SetActive(commander != nullptr && !commander->staticData.Specializations.empty());
    talents.SetActive(commander != nullptr);
    // The places are already hidden here, so the widgets keep their last content until another
    // leader is set.
    if (!commander) return;
    if (auto* face = button.GetComponentInChildren<CommanderPopupButton>(true)) {
        auto* hearing = face->Object().GetComponent<CastleLeaderTap>();
        // The holder is added once and reused, so setting the leader again replaces the stored
        // subscription instead of collecting a second one.
        if (hearing == nullptr) hearing = face->Object().AddComponent<CastleLeaderTap>();
        // Without a callback an empty subscription is stored, which drops the one of an earlier
        // setup.
        hearing->tap = onTap ? face->onUserSelectedCommander.Subscribe(std::move(onTap)) : Subscription();
        face->SetupForceEnabled(commander, true, 0, PlayerSide::None);
    }
    if (auto* item = specialization.GetComponent<CommanderSpecializationItem>();
        item != nullptr && !commander->staticData.Specializations.empty()) {
        const auto& first = commander->staticData.Specializations.front();
        // The loaded sprite's own name is preferred; the configured icon name stands in when there
        // is no sprite.
        const SpritePtr sprite = first.Icon();
        item->Setup(first.Title(), sprite ? sprite->name : first.IconName());
    }
    if (auto* row = talents.GetComponentInChildren<CommanderWindowTalentsHelper>(true)) {
        // A slot past the commander's talents is hidden, as on the commanders screen.
        for (CommanderWindowTalentSlot* slot : row->TalentsList())
            slot->Object().SetActive(commander->TalentAt(slot->SlotIndex()) != nullptr);
        row->Setup(commander);
    }
}

}  // namespace bluegray
