// The march popup of the kingdom map.
#include "marches/reinforcements/ui_modal_march_details.hpp"

#include <fmt/format.h>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/core/military_manager.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace march_details {

// The first value is recall, the second speed-up. Both hang on ownership, so another player's
// march gets neither whatever its type. An own Return march falls in the first group and yields
// recall off, speed-up on; an own Reinforce march has no case, reaches the default and yields
// both. A march type added later is therefore recallable by its owner until it is listed here.
Buttons ButtonsFor(March::Type type, march::MarchOwner owner) {
    using T = March::Type;
    const bool own = owner == march::MarchOwner::User;
    switch (type) {
        case T::Return:
        case T::ScoutReturn:
        case T::ReturningAttack:
        case T::ReturningTrade:
        case T::ReturningAttackMonster:
        case T::ReturningReinforce:
        case T::RallyJoin:
            return {false, own};
        case T::Rally:
            return {false, false};
        default:
            return {own, own};
    }
}

// The clamp comes before the added second, so an overdue march reads one second instead of a
// negative time: -3 becomes 0 and shows 1, while 12 shows 13.
std::string TimeLeftText(double secondsLeft) {
    return fmt::format("{}: {}", texts::Term("TimeLeft"),
                       Utils::FormatTime((secondsLeft < 0 ? 0 : secondsLeft) + 1));
}

}  // namespace march_details

namespace {

// Hands out a reference to the manager's shared selection instead of keeping a copy in the popup,
// so a new call sees a selection that changed or was cleared. Null means no march is selected, and
// each caller here tests for it first.
const std::shared_ptr<MarchCacheResource>& MarchDetailsSelected() {
    return march_figures::MarchManager::lastSelectedMarch;
}

}  // namespace

void UIModalMarchDetails::OnEnable() {
    Setup();
}

// The march has to be selected before the popup is enabled, since OnEnable fills the popup from
// that selection. With none, the widgets keep their previous content and Update takes care of
// hiding.
void UIModalMarchDetails::Setup() {
    const auto& march = MarchDetailsSelected();
    if (!march) return;
    SceneObject* commander = commanderButton.Get();
    if (commander != nullptr) {
        for (SceneObject* child : commander->Children()) DestroyImmediate(child);
        // Id 0 stands for a march without a commander: nothing is built, and the emptied holder is
        // hidden below.
        if (march->CommanderId != 0)
            Ports::Get<MarchCommanderButtonsPort>().BuildMarchCommanderButton(*commander, kCommanderSize,
                                                                              march->CommanderId);
    }
    views::Show(commanderButton, march->CommanderId != 0);
    const auto buttons = march_details::ButtonsFor(march->MarchType, march->Owner);
    views::Show(recallButton, buttons.recall);
    views::Show(speedUpButton, buttons.speedUp);
    // The name is player text, so its markup is escaped; otherwise tags typed into a name would
    // restyle the label.
    views::SetText(userNameLabel,
                   fmt::format("{}: {}", texts::Term("March"), Utils::EscapeRichText(march->UserName)));
    views::SetText(
        destinationLabel,
        fmt::format("{} {}", texts::Term("Destination"),
                    KingdomsHandler::GetDisplayCoordinatesWithKingdomString(march->DestinationCoord)));
    views::SetText(timeLeftLabel, march_details::TimeLeftText(march->TimeLeft(Clock::LocalNow())));
}

// Rewrites just the countdown and the map position. Name, destination, avatar and buttons stay as
// Setup left them.
void UIModalMarchDetails::Update() {
    const auto& march = MarchDetailsSelected();
    if (!march) {
        // A hide is not requested in the middle of a transition. The test runs again on the next
        // frame, so the popup still closes once the transition has ended.
        if (isVisible && !IsTransitioning()) {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
        }
        return;
    }
    views::SetText(timeLeftLabel, march_details::TimeLeftText(march->TimeLeft(Clock::LocalNow())));
    KeepMarchCentred(*march);
}

// The map stays where it is when there is no march manager, when the march has no figure, or when
// the figure has no animator to give a moving position.
void UIModalMarchDetails::KeepMarchCentred(const MarchCacheResource& march) {
    march_figures::MarchManager* manager = march_figures::MarchManager::Instance.Get();
    const march_figures::March* figure = manager != nullptr ? manager->FindMarch(march.MarchID) : nullptr;
    if (figure != nullptr && figure->animator)
        Ports::Get<MapViewPort>().CenterViewOn(figure->AnimatedPosition());
}

void UIModalMarchDetails::StartMarchRecall() {
    if (const auto& march = MarchDetailsSelected())
        MilitaryManager::HandleMarchRecallModal(march->MarchID, false);
}

// Looks up the queue timer that carries the selected march's id and uses the first match, skipping
// empty entries. Without a match nothing opens and the popup stays.
void UIModalMarchDetails::ShowMarchSpeedUps() {
    const auto& march = MarchDetailsSelected();
    if (!march) return;
    for (const auto& timer : Game::Instance().MarchTimers()) {
        if (!timer || timer->m_MarchID != march->MarchID) continue;
        // The timer is handed over before the window is shown, because the call that shows it
        // passes just the screen's name and no march.
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        // The older windows' history closes, and so do the popup and whatever stood beneath it: the
        // speed-up window, a lower layer than the popup, would otherwise wait under it.
        UIWindow::ShowClean(nullptr, false, false);
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(items_screens::SpeedUps);
        return;
    }
}

SceneObject* UIModalMarchDetails::Build(SceneObject& parent) {
    using namespace views;
    // BuildPopupFrame sets this through a reference; the labels and buttons below are parented to
    // it, so the frame has to be built first.
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalMarchDetails>(parent, body, {900, 600});
    modal->userNameLabel = Weak<Text>(Label("User Name", body, {800, 60}, {0, 200}, 32));
    modal->destinationLabel = Weak<Text>(Label("Destination", body, {800, 50}, {0, 120}, 28));
    modal->timeLeftLabel = Weak<Text>(Label("Time Left", body, {800, 50}, {0, 50}, 28));
    SceneObject* commander = MakeRect("Commander", body, {kCommanderSize, kCommanderSize}, {-340, -80});
    modal->commanderButton = Weak<SceneObject>(commander);
    Button* recall = MakeButton("Recall", body, {280, 100}, {-60, -200}, TermKey{"Recall"});
    Button* speedUp = MakeButton("Speed Up", body, {280, 100}, {260, -200}, TermKey{"SpeedUp"});
    modal->recallButton = Weak<Button>(recall);
    modal->speedUpButton = Weak<Button>(speedUp);
    // The click handlers hold a weak handle, so a click that comes after the popup was destroyed
    // finds null and does nothing.
    const Weak<UIModalMarchDetails> self(modal);
    recall->onClick.AddListener([self] {
        if (UIModalMarchDetails* m = self.Get()) m->StartMarchRecall();
    });
    speedUp->onClick.AddListener([self] {
        if (UIModalMarchDetails* m = self.Get()) m->ShowMarchSpeedUps();
    });
    return &modal->Object();
}

}  // namespace bluegray
