// The reinforce-status popup: the already-reinforced check, the target's embassy and the way on to
// the select-troops window.
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/format/number_format.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace reinforce_status {

// Compares exact grid positions from two sources: troops already stationed and marches still on
// the road. Stationed records store kingdom coordinates, so they are converted first; a march's
// finish is compared as it stands. Empty entries are skipped in both lists.
bool IsAlreadyReinforced(GridVector target, const ReinforcementsManager::List& sent,
                         const std::vector<std::shared_ptr<PlayerMarchCacheResource>>& marches) {
    for (const auto& record : sent) {
        if (!record) continue;
        // The record's x and y lie within its kingdom, and its k is the real kingdom's number.
        const GridVector at = KingdomsHandler::GetGridPositionFromRealKingdom(
            static_cast<float>(record->Coordinates.X), static_cast<float>(record->Coordinates.Y),
            record->Coordinates.K);
        if (at == target) return true;
    }
    // Marches of another type do not count, even when they end at the same spot: a trade march to
    // the target leaves the result false.
    for (const auto& march : marches) {
        if (march && march->MarchType() == March::Type::Reinforce && march->CoordFinish() == target)
            return true;
    }
    return false;
}

// OnEnable reads the target for its first check, so the setter has to run before the popup is
// enabled.
void Open(GridVector target) {
    using S = UIModalReinforceStatus;
    screen_opener::Open<S>(S::kScreenName, true, screen_opener::StepText("Set", target),
                           [target](S& s) { s.Set(target); });
}

}  // namespace reinforce_status

// Clears what an earlier showing left behind before it checks anything, so that an old fill,
// message or clickable button is not seen while the new reply is awaited.
void UIModalReinforceStatus::OnEnable() {
    ++_generation;
    // OnReinforce passes this on, so the previous target's capacity must not survive into a new
    // showing.
    _capacity = 0;
    views::SetInteractable(_reinforce, false);
    // Ready is provisional here: it shows the empty fill while the request runs. The state alone
    // does not mean that the player may reinforce; the button is enabled separately once the
    // embassy is known.
    SetState(TargetState::Ready);
    views::SetText(_progress, "");
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(0);
    // Without a game manager the march list is empty and the check rests on the stationed troops.
    // The conditional yields a temporary vector, which the reference keeps alive until the method
    // ends.
    const auto& marches = GameManager::HasInstance()
                              ? GameManager::Instance()->PlayerMarchesInfo()
                              : std::vector<std::shared_ptr<PlayerMarchCacheResource>>{};
    if (reinforce_status::IsAlreadyReinforced(_target, Game::Instance().Reinforcements->ReinforcementsSent,
                                              marches)) {
        // Returns before the request starts, so the button disabled above stays disabled.
        SetState(TargetState::Reinforced);
        return;
    }
    StartRoutine(CheckTargetEmbassy());
}

void UIModalReinforceStatus::OnDisable() {
    ++_generation;
}

// Remembers the generation before waiting and compares it right afterwards, ahead of any change to
// the widgets. If the popup is hidden and shown again during the wait, the counter has risen by
// two and the old routine ends without a trace.
Routine UIModalReinforceStatus::CheckTargetEmbassy() {
    const std::uint64_t generation = _generation;
    auto response = std::make_shared<Response>();
    // A negative float has no defined conversion to an unsigned integer, so anything not above
    // zero becomes 0. Fractions are cut: 12.7 is sent as 12.
    const auto coordinate = [](float value) { return value > 0 ? static_cast<std::uint32_t>(value) : 0u; };
    co_await reinforcements::CheckTargetEmbassy(coordinate(_target.x), coordinate(_target.y), *response);
    if (generation != _generation) co_return;
    // The state remains Ready with an empty fill and a disabled button; the failure shows up in
    // the log alone.
    if (response->Code() != Response::OK) {
        log::Warn("[reinforcements] the target's embassy could not be read: {}", response->Code());
        co_return;
    }
    const auto embassy = reinforcements::ReadEmbassyDetails(response->Message());
    // Level 0 is how the details say that the target has no embassy. The button is still disabled
    // at this point and stays so.
    if (embassy->Level == 0) {
        SetState(TargetState::NoEmbassy);
        co_return;
    }
    views::SetInteractable(_reinforce, true);
    if (Slider* slider = _slider.Get()) {
        // A capacity of 0 would divide by zero, so the bar is drawn full instead. Both numbers
        // become floats first, since integer division would drop the fraction: 2,500 of 10,000
        // gives 0.25.
        slider->SetValueWithoutNotify(embassy->TroopCapacity == 0
                                          ? 1.0f
                                          : static_cast<float>(embassy->TotalReinforcementsReceived) /
                                                static_cast<float>(embassy->TroopCapacity));
    }
    views::SetText(
        _progress,
        fmt::format("{} / {}",
                    Utils::FormatNumber(static_cast<std::uint64_t>(embassy->TotalReinforcementsReceived)),
                    Utils::FormatNumber(static_cast<std::uint64_t>(embassy->TroopCapacity))));
    // Kept for OnReinforce, which hands it to the troops window.
    _capacity = embassy->TroopCapacity;
    SetState(TargetState::Ready);
}

// The fill group and the error text occupy the same place in the body, so exactly one of them is
// shown. The reinforce button is left to the callers, and the error text is not cleared for Ready
// because it is hidden then.
void UIModalReinforceStatus::SetState(TargetState state) {
    _state = state;
    views::Show(_sliderGroup, state == TargetState::Ready);
    views::Show(_errorText, state != TargetState::Ready);
    if (state == TargetState::Reinforced)
        views::SetText(_errorText, texts::Term("ReinforceModalReinforcementsTargetWarning"));
    if (state == TargetState::NoEmbassy) views::SetText(_errorText, texts::Term("EmbassyNoBuildingMessage"));
}

void UIModalReinforceStatus::OnReinforce() {
    // The popup gives way to the troops window (or to the refusal when no march slot is left).
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
    // Target and capacity are still valid after the hide, because OnDisable touches nothing but
    // the generation.
    MilitaryManager::ShowReinforceWindow(_target, _capacity);
}

SceneObject* UIModalReinforceStatus::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalReinforceStatus>();
    modal->layerPriority = LayerPriority::Popup;
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", root, {900, 640});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = Label("Title", body, {700, 70}, {0, 250}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Reinforce");
    // The embassy's fill: how many troops it holds of its capacity.
    SceneObject* group = MakeRect("Slider Group", body, {820, 200}, {0, 70});
    Text* capacityName = Label("Capacity Name", group, {800, 50}, {0, 60}, 30);
    capacityName->alignment = Text::Alignment::Center;
    Localize(capacityName, "ReinforceCapacity");
    Slider* slider = MakeSlider("Slider", group, {700, 40}, {0, -10});
    // The bar shows a ratio between 0 and 1; with whole numbers it could stand just at empty or
    // full. It is a display, so the player cannot drag it.
    slider->wholeNumbers = false;
    slider->maxValue = 1;
    slider->interactable = false;
    modal->_slider = Weak<Slider>(slider);
    Text* progress = Label("Progress", group, {700, 50}, {0, -70}, 30);
    progress->alignment = Text::Alignment::Center;
    modal->_progress = Weak<Text>(progress);
    modal->_sliderGroup = Weak<SceneObject>(group);
    Text* error = Label("Error", body, {800, 140}, {0, 70}, 30);
    error->alignment = Text::Alignment::Center;
    modal->_errorText = Weak<Text>(error);
    Button* cancel = MakeButton("Cancel", body, {320, 100}, {-200, -220}, TermKey{"Cancel"});
    Button* reinforce = MakeButton("Reinforce", body, {320, 100}, {200, -220}, TermKey{"Reinforce"});
    modal->_cancel = Weak<Button>(cancel);
    modal->_reinforce = Weak<Button>(reinforce);
    // Weak handles keep the button listeners from reaching a popup that has been destroyed.
    const Weak<UIModalReinforceStatus> self(modal);
    cancel->onClick.AddListener([self] {
        if (UIModalReinforceStatus* m = self.Get(); m != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(m);
    });
    reinforce->onClick.AddListener([self] {
        if (UIModalReinforceStatus* m = self.Get()) m->OnReinforce();
    });
    return root;
}

}  // namespace bluegray
