/*
 * Keeps an item row's bar in step with the game's one equipment upgrade timer. Set compares the
 * row's item with the timer's and, on a match, starts a repeating Check, which redraws the bar and
 * ends itself through Stop when the timer is gone, has run out or belongs to another item. The
 * timer is read from the game state on each tick and each tap, not kept here. Disabling the
 * component stops the ticking too, so Set has to be called again afterwards.
 */
#include "commanders/ui/ui_commander_item_upgrade_helper.hpp"

#include <algorithm>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kUpgradeBarDark{0.12f, 0.12f, 0.12f, 1};

}  // namespace

// Without a matching upgrade the bar is only hidden; a tick still running from an earlier item is
// ended by Check, which compares the ids again.
void UICommanderItemUpgradeHelper::Set(std::int32_t equipmentItemId) {
    _equipmentItemId = equipmentItemId;
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    const bool running = timer && timer->EquipmentId == equipmentItemId;
    views::Show(_sliderContainer, running);
    if (!running) return;
    views::SetText(_sliderDescription, Utils::ReplaceAll(texts::Term("EquipmentUpgradingText"), "{LEVEL}",
                                                         Utils::FormatNumber(timer->Level)));
    Weak<UICommanderItemUpgradeHelper> self(this);
    _upgradeDisposable.held = Interval(
        1,
        [self](std::int64_t) {
            if (UICommanderItemUpgradeHelper* bar = self.Get()) bar->Check();
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void UICommanderItemUpgradeHelper::Check() {
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    // Zero seconds left still counts as running, so the bar can show a full slider before the end
    // is reported.
    if (!timer || timer->TimeLeft() < 0) {
        const std::int32_t id = _equipmentItemId;
        // Stopping comes before the event: a listener may call Set on this bar, and a later Stop
        // would end the ticking it had just started. The id is copied first so that such a call
        // cannot change what is reported.
        Stop();
        GameManagerEvents::OnUpdateCommanderItem.Invoke(id);
        return;
    }
    // Another item's upgrade took over the timer, so the bar goes away without reporting a change.
    if (timer->EquipmentId != _equipmentItemId) {
        Stop();
        return;
    }
    const std::int32_t left = timer->TimeLeft();
    views::SetText(_sliderTimer, Utils::FormatTime(static_cast<double>(left)));
    if (Slider* slider = _slider.Get()) {
        // At least 1, so the division below cannot be by zero. With 200 seconds in total and 50
        // left, the slider gets (200 - 50) / 200 = 0.75.
        const auto real = static_cast<float>(std::max(timer->RealTime(), 1));
        slider->minValue = 0;
        slider->maxValue = 1;
        slider->SetValueWithoutNotify((real - static_cast<float>(left)) / real);
    }
    const auto& user = Game::Instance().m_User;
    // Exactly one of the two buttons is shown, as both sit at the same place on the bar.
    const bool help = !timer->isHelpRequested() && user && user->IsInAlliance();
    views::Show(_upgradeRequestHelpButton, help);
    views::Show(_upgradeSpeedUpButton, !help);
}

// Also runs from OnDisable, so it must work when no ticking was started.
void UICommanderItemUpgradeHelper::Stop() {
    _upgradeDisposable.held.Dispose();
    views::Show(_sliderContainer, false);
}

UICommanderItemUpgradeHelper* UICommanderItemUpgradeHelper::Build(SceneObject& parent, Vector2 at) {
    SceneObject* root = views::MakeRect("Upgrade Bar", &parent, {940, 100}, at);
    auto* helper = root->AddComponent<UICommanderItemUpgradeHelper>();
    SceneObject* container = views::MakeRect("Bar", root, {940, 100});
    helper->_sliderContainer = Weak<SceneObject>(container);
    Text* description = views::Label("Description", container, {560, 40}, {-170, 28}, 24, kUpgradeBarDark);
    helper->_sliderDescription = Weak<Text>(description);
    Slider* slider = views::MakeSlider("Progress", container, {560, 30}, {-170, -20});
    // The slider only displays progress; the player cannot drag it.
    slider->interactable = false;
    helper->_slider = Weak<Slider>(slider);
    Text* timer = views::Label("Time", container, {200, 40}, {-170, -20}, 22, Color::White());
    timer->alignment = Text::Alignment::Center;
    helper->_sliderTimer = Weak<Text>(timer);
    Button* speedUp =
        views::MakeButton("Speed Up", container, {240, 80}, {330, 0}, views::TermKey{"SpeedUp"}, 26);
    helper->_upgradeSpeedUpButton = Weak<Button>(speedUp);
    Button* help =
        views::MakeButton("Request Help", container, {240, 80}, {330, 0}, views::TermKey{"Help"}, 26);
    helper->_upgradeRequestHelpButton = Weak<Button>(help);
    help->Object().SetActive(false);
    speedUp->onClick.AddListener([] {
        // Read at the tap, so the button acts on the upgrade running then, and does nothing if it
        // has ended.
        const auto& timer = Game::Instance().UpgradeEquipmentTimer;
        if (!timer) return;
        // The port gets its timer before the speed-up screen is opened.
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAndShow(items_screens::SpeedUps);
    });
    help->onClick.AddListener([] {
        if (const auto& timer = Game::Instance().UpgradeEquipmentTimer)
            Ports::Get<AllianceHelpPort>().RequestHelp(timer, {});
    });
    container->SetActive(false);
    return helper;
}

}  // namespace bluegray
