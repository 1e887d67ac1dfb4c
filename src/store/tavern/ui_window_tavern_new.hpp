// The tavern window "Window - Tavern" (UIWindowTavernNew): the secret (silver) and the mystery
// (gold) chest with the player's key counts, per chest the free opening or the opening with a
// key (one bought at once when none is owned), the opening of several with the chest slider, the
// line that says whether the chest is free now, how long until it is, or that today's free
// openings are used, and the reveal panel with the loot. Main thread only.
//
// Points of attention:
// - The loot of an opening arrives later (the free opening's reply, a key use's reply) through
//   SetRewardsToShow; the reveal waits for it, and gives up, letting the player tap again, when the
//   opening fails or no loot came within kLootWaitSeconds.
// - A chest without a record keeps its controls as they are and its taps do nothing.
// - The loot comes up with the animation "Tavern Switch Screen"; while it plays, the reveal's close
//   button takes no taps, so that a tap meant for the chest does not close the loot unseen.
// - While the window shows only one finger counts (the engine's multi-touch is off); hiding the
//   window, or destroying it while shown, turns multi-touch on again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/state/tavern_state.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "store/tavern/tavern_rules.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Animator;
class Button;
class Item;
class SceneObject;
class Text;
class UIGiftReveal;
class UIModalChestSlider;

class UIWindowTavernNew final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = store_screens::Tavern;
    static constexpr double kLootWaitSeconds = 20;

    // One chest's controls.
    struct ChestControls {
        Weak<Text> Title;
        Weak<Text> Label;
        Weak<Button> OpenFree;
        Weak<Button> OpenKey;
        Weak<Button> OpenMore;
        Weak<Button> ChestButton;
    };

    // The window's animations, "Tavern Switch Screen" among them.
    Weak<Animator> _animation;
    Weak<Text> _secretKeysText;
    Weak<Text> _misteryKeysText;
    ChestControls _secret;
    ChestControls _mystery;
    Weak<Button> _secretKeyButton;
    Weak<Button> _misteryKeyButton;
    Weak<UIGiftReveal> _rewardReveal;
    Weak<UIModalChestSlider> _chestSliderModal;
    Weak<Button> _closeButton;
    Weak<Button> _closeRewardRevealButton;
    std::shared_ptr<Item> _silverKeyItem;
    std::shared_ptr<Item> _goldKeyItem;
    std::int32_t _silverKeys = 0;
    std::int32_t _goldKeys = 0;
    static inline std::optional<JsonArray> _pendingRewardsToShow;

    static void SetRewardsToShow(const JsonNode& loot);
    void OnOpenChestClick(TavernState::ChestKind kind, bool isMultiple);
    void StartOpenChest(TavernState::ChestKind kind, bool isMultiple);
    void StartOpenChest(const std::shared_ptr<Item>& keyItem, bool isMultiple);
    void ShowUIData();
    void SetKeyNumber();
    void UpdateTimers();
    void CheckChestTimer(TavernState::ChestKind kind);
    void EnableOpenButtonsAfterSeconds(double seconds);
    void HideRewardReveal();
    // The key and chest pictures' tooltips, each opened by a tap on its picture.
    void SetTooltips();
    // An opening is under way: its loot is awaited and the opening buttons do not take taps.
    bool IsOpening() const { return opening_; }
    // The switch to the reveal panel is playing: the panel's close button waits for its end.
    bool IsSwitching() const { return switching_; }

    static UIWindowTavernNew* Find();
    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;

  protected:
    void OnDestroy() override;

  private:
    Routine ShowRewards(TavernState::ChestKind kind, bool isMultiple);
    // Plays "Tavern Switch Screen", which brings up the reveal panel.
    void PlaySwitchToReveal();
    void SetOpening(bool opening);
    const ChestControls& Controls(TavernState::ChestKind kind) const;
    std::int32_t Keys(TavernState::ChestKind kind) const;
    std::shared_ptr<Item> KeyItem(TavernState::ChestKind kind) const;
    Subscription timer_, failed_, items_;
    // The state lines' terms, looked up as the window shows its data.
    tavern::ChestLineTerms lineTerms_;
    bool opening_ = false;
    bool failed_flag_ = false;
    bool keyButtonsLocked_ = false;
    bool switching_ = false;
    std::uint64_t openingSerial_ = 0;
};

}  // namespace bluegray
