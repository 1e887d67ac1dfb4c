/*
 * Lets the player choose a rally time and, for marches that start a rally, a troop type to
 * recommend. Show opens the panel with fresh labels, DisableTimeButtons greys the times that do
 * not fit the seconds left, and OnTimeButton tests a tap against the same limit before it hides
 * the panel and reports the minutes. RallyTimeConstraint carries that limit between the calls.
 * Hide resets it, so the limit has to be given again for each opening.
 */
#include "marches/ui/ui_rally_options_selector.hpp"

#include "marches/ui/select_troops_rules.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr const char* kRallyOptionDisabledMaterial = "grayscale";

}  // namespace

void UIRallyOptionsSelector::SetLabels(float allianceBonusSeconds, float commanderBonusSeconds) {
    const auto term = [](const char* key) { return texts::Term(key); };
    const std::string labels[] = {
        select_troops::FirstRallyTimeLabel(allianceBonusSeconds, commanderBonusSeconds, term),
        "15 " + texts::Term("Minutes"),
        "30 " + texts::Term("Minutes"),
        "1 " + texts::Term("Hour"),
        "8 " + texts::Term("Hours"),
    };
    // Labels and buttons are matched by index, so this order has to follow timeOptions. The loop
    // ends with the shorter list.
    for (std::size_t i = 0; i < timeLabels.size() && i < std::size(labels); ++i)
        views::SetText(timeLabels[i], labels[i]);
}

void UIRallyOptionsSelector::Show(March::Type type, float allianceBonusSeconds, float commanderBonusSeconds) {
    Object().SetActive(true);
    SetLabels(allianceBonusSeconds, commanderBonusSeconds);
    views::Show(recommendedTroopsPanel,
                type == March::Type::RallyStart || type == March::Type::RallyFortStart);
    // Clears the pick of an earlier opening, without a notification so that listeners do not take
    // the reset for a choice.
    for (const Weak<Toggle>& weak : recommendedToggles) {
        if (Toggle* toggle = weak.Get(); toggle != nullptr && toggle->isOn())
            toggle->SetIsOnWithoutNotify(false);
    }
}

void UIRallyOptionsSelector::Hide() {
    // The limit and the grey look are dropped together; otherwise the next opening would begin
    // with those of the last one.
    RallyTimeConstraint = -1;
    for (const Weak<Button>& weak : _buttons) {
        if (Button* button = weak.Get()) {
            if (auto* image = button->Object().GetComponent<Image>()) image->material.clear();
        }
    }
    Object().SetActive(false);
}

void UIRallyOptionsSelector::DisableTimeButtons(float remainingSeconds) {
    RallyTimeConstraint = remainingSeconds;
    for (std::size_t i = 0; i < _buttons.size() && i < timeOptions.size(); ++i) {
        Button* button = _buttons[i].Get();
        auto* image = button != nullptr ? button->Object().GetComponent<Image>() : nullptr;
        if (image == nullptr) continue;
        const bool allowed = select_troops::RallyTimeAllowed(remainingSeconds, timeOptions[i]);
        // Changes the look alone. The button still takes taps, which lets OnTimeButton tell the
        // player why a time is refused.
        image->material = allowed ? std::string() : kRallyOptionDisabledMaterial;
    }
}

// Reads the material rather than the limit, so it reports what is drawn. An index out of range, a
// destroyed button or a missing image gives false.
bool UIRallyOptionsSelector::TimeLooksDisabled(std::size_t index) const {
    const Button* button = index < _buttons.size() ? _buttons[index].Get() : nullptr;
    const auto* image = button != nullptr ? button->Object().GetComponent<Image>() : nullptr;
    return image != nullptr && image->material == kRallyOptionDisabledMaterial;
}

void UIRallyOptionsSelector::OnTimeButton(std::size_t index) {
    if (index >= timeOptions.size()) return;
    // The same test that chose the grey look, so look and behaviour agree.
    if (!select_troops::RallyTimeAllowed(RallyTimeConstraint, timeOptions[index])) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("RallyTimerTooLongErrorTitle"),
                         texts::Term("RallyTimerTooLongErrorText"), "_empty");
        // The panel stays open after a refusal, so another time can be picked.
        return;
    }
    const std::int32_t minutes = timeOptions[index];
    // Hides before the callback runs: if the callback opens the selector again, it stays open.
    Hide();
    if (onTimeChosen) onTimeChosen(minutes);
}

UIRallyOptionsSelector* UIRallyOptionsSelector::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Rally Options", &parent, {1000, 900});
    root->AddComponent<Image>()->spriteName = "modal_background";
    auto* selector = root->AddComponent<UIRallyOptionsSelector>();
    Text* title = Label("Title", root, {900, 70}, {0, 380}, 36);
    title->alignment = Text::Alignment::Center;
    Localize(title, "RallyTime");
    Weak<UIRallyOptionsSelector> self(selector);
    SceneObject* times = MakeRect("Times", root, {600, 560}, {0, 60});
    for (std::size_t i = 0; i < timeOptions.size(); ++i) {
        // Five buttons run from y = 224 (i = 0) through 0 (i = 2) to -224 (i = 4); steps of 112
        // leave 16 between buttons 96 high.
        Button* button = MakeButton("Time " + std::to_string(i + 1), times, {600, 96},
                                    {0, 224 - 112 * static_cast<float>(i)}, std::string());
        button->onClick.AddListener([self, i] {
            if (UIRallyOptionsSelector* s = self.Get()) s->OnTimeButton(i);
        });
        // Both lists grow in step with timeOptions, so one index fits all three.
        selector->_buttons.emplace_back(button);
        selector->timeLabels.emplace_back(Caption(button));
    }
    SceneObject* panel = MakeRect("Recommended Troops", root, {960, 200}, {0, -320});
    selector->recommendedTroopsPanel = Weak<SceneObject>(panel);
    Text* recommend = Label("Title", panel, {900, 60}, {0, 60}, 28);
    recommend->alignment = Text::Alignment::Center;
    Localize(recommend, "RecommendedTroops");
    auto* group = panel->AddComponent<ToggleGroup>();
    // Allows no toggle to be on, the state Show returns the group to.
    group->allowSwitchOff = true;
    const char* names[] = {"Infantry", "Ranged", "Cavalry", "Siege"};
    // names is read with this index, so it needs an entry for each option, in the same order. The
    // toggles stand at x = -345, -115, 115 and 345.
    for (std::size_t i = 0; i < recommendedTroopsOptions.size(); ++i) {
        Toggle* toggle = MakeToggle(names[i], panel, {220, 90}, {-345 + 230 * static_cast<float>(i), -40},
                                    TermKey{names[i]});
        toggle->SetGroup(group);
        const std::int32_t type = recommendedTroopsOptions[i];
        toggle->onValueChanged.AddListener([self, type](bool on) {
            UIRallyOptionsSelector* s = self.Get();
            // Reports a toggle going on; the one that goes off when the pick changes is ignored.
            if (s != nullptr && on && s->onRecommendedTroops) s->onRecommendedTroops(type);
        });
        selector->recommendedToggles.emplace_back(toggle);
    }
    // Built hidden; Show activates it.
    root->SetActive(false);
    return selector;
}

}  // namespace bluegray
