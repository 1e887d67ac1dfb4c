// The older tavern window "Tavern Window" (UIWindowTavern), shown while the remote flag
// "NewTavern" is off: per chest its free-opening state, the owned keys, the opening free, with a
// key, by buying a key, or with several keys through the inventory's bottom panel, and the loot
// in the rewards modal "Modal - Rewards". Main thread only.
//
// Points of attention:
// - While an opening is under way the free and key buttons take no taps; the loot ends it, and so
//   does a refused or failed opening or no loot within kLootWaitSeconds (the player may tap again).
// - An opening plays the chest's "Open" animation; the loot shows once it has come (the rewards
//   modal), and again at the animation's end, which fills the same modal anew.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/state/tavern_state.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Animator;
class Button;
class Component;
class Item;
class SceneObject;
class Text;

class UIWindowTavern final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = store_screens::TavernWindow;
    static constexpr double kLootWaitSeconds = 20;
    // The chest animation's opening.
    static constexpr const char* kOpenState = "Open";

    struct ChestControls {
        // The chest's animation, on its picture: "Open" plays an opening.
        Weak<Animator> ChestAnimator;
        Weak<Text> Label;
        Weak<Button> OpenFree;
        Weak<Button> OpenKey;
        Weak<Button> OpenMultiple;
        Weak<Button> ChestButton;
        Weak<SceneObject> ButtonKeys;
        Weak<Text> ButtonKeysText;
    };

    Weak<Text> _secretKeysText;
    Weak<Text> _misteryKeysText;
    ChestControls _mystery;
    ChestControls _secret;
    Weak<Button> _secretKeyButton;
    Weak<Button> _misteryKeyButton;
    Weak<Component> _bottomMenu;
    std::shared_ptr<Item> _silverKeyItem;
    std::shared_ptr<Item> _goldKeyItem;
    std::int32_t _silverKeys = 0;
    std::int32_t _goldKeys = 0;
    static inline std::optional<JsonArray> _pendingRewardsToShow;
    bool _waitOpenAnimation = false;

    static void SetRewardsToShow(const JsonNode& rewardsData);
    void ShowUIData();
    void UpdateTimers();
    void CheckChestTimer(TavernState::ChestKind kind);
    void OnOpenChestClick(TavernState::ChestKind kind, bool isMultiple);
    void StartOpenChest(TavernState::ChestKind kind);
    void StartOpenChest(const std::shared_ptr<Item>& keyItem);
    void OnChestOpenAnimationFinished();
    void LogCollectChestMetric(const TavernChestState& chestState);
    // The key and chest pictures' tooltips, each opened by a tap on its picture.
    void SetTooltips();

    static UIWindowTavern* Find();
    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;

  private:
    Routine ShowRewards();
    void SetMultipleButtons();
    void PlayOpenAnimation(TavernState::ChestKind kind);
    Subscription timer_, failed_;
    bool failed_flag_ = false;
};

}  // namespace bluegray
