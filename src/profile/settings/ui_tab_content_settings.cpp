#include "profile/settings/ui_tab_content_settings.hpp"

#include "foundation/engine/ports.hpp"
#include "marches/ports/march_presets_window.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {

bool CouponsOffered() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() && remote != nullptr && remote->RedeemCoupon;
}

void UITabContentSettings::Awake() {
    const Weak<UITabContentSettings> self(this);
    const auto on = [self](const Weak<Button>& button, std::function<void(UITabContentSettings&)> action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action = std::move(action)] {
                if (UITabContentSettings* tab = self.Get()) action(*tab);
            });
        }
    };
    on(_optionsButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::Options, "optionsButton"); });
    on(_redeemCouponButton,
       [](UITabContentSettings& tab) { tab.OpenModal(PlayerProfileModal::RedeemCoupon, "redeemCoupon"); });
    on(_buffsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("buffsButton", {});
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show(items_screens::PlayerBuffs);
    });
    // The marches' own panel, over the profile window.
    on(_marchPresetsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("marchPresetsButton", {});
        marches_windows::OpenMarchPresets();
    });
    on(_achievementsButton, [](UITabContentSettings&) {
        Ports::Get<GameControllerPort>().LogMetric("gameAchievements", {});
        Ports::Get<GameControllerPort>().LogMetric("tapOnAchievementWindowButton", {});
        Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Default, nullptr);
    });
}

void UITabContentSettings::OnEnable() {
    views::Show(_redeemCouponButton, CouponsOffered());
}

void UITabContentSettings::OpenModal(PlayerProfileModal modal, const std::string& metric) {
    Ports::Get<GameControllerPort>().LogMetric(metric, {});
    if (auto* window = Object().GetComponentInParent<UIWindowPlayerProfile>()) window->OpenModal(modal);
}

SceneObject* UITabContentSettings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Settings", &parent, {1080, 1500}, {0, -110});
    root->SetActive(false);
    auto* tab = root->AddComponent<UITabContentSettings>();
    struct Entry {
        Weak<Button> UITabContentSettings::*field;
        const char* name;
        const char* term;
    };
    static const Entry kEntries[] = {
        {&UITabContentSettings::_optionsButton, "Options", "GameOptionsMenu"},
        {&UITabContentSettings::_buffsButton, "Buffs", "PlayerBuffs"},
        {&UITabContentSettings::_marchPresetsButton, "March Presets", "MarchPresets"},
        {&UITabContentSettings::_redeemCouponButton, "Redeem Coupon", "RedeemCode"},
        {&UITabContentSettings::_achievementsButton, "Achievements", "Achievements"},
    };
    float y = 600;
    for (const Entry& entry : kEntries) {
        tab->*entry.field =
            Weak<Button>(MakeButton<ScaleButton>(entry.name, root, {800, 120}, {0, y}, TermKey{entry.term}));
        y -= 150;
    }
    return root;
}

}  // namespace bluegray::profile_settings
