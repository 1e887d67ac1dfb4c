// The HUD's boosts button: the player's active boosts one after the other, each with its icon and
// remaining time, an arrow inviting to boost while none is active, and the door to the boosts
// window. Expired boosts are dropped from the model's list as it is read. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Animator;
class Booster;
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
class WidgetLabel;
class WidgetSprite;

namespace boosts_button {

enum class Kind { SuppliesSlot, CastleSkin, Monument, Expertise, Item };
// The kind by the booster's name; the older button knows no expertise and takes only the exact
// name "castleSkin" as the skin.
Kind KindOf(const std::string& boosterName, bool older = false);

struct Sprite {
    std::string atlas;
    std::string name;
};
// The icon of the active castle skin's item; none without a skin or its item.
std::optional<Sprite> CastleSkinIcon();
// The bonus image of the monument table's bonus for that name; none without one.
std::optional<Sprite> MonumentIcon(const std::string& boosterName);
// "commander_supplies_{item id}" of the first supply item in the slot of "suppliesSlot1" or
// "suppliesSlot2"; empty without one.
std::string GetSupplyIconName(const std::string& boosterName);

}  // namespace boosts_button

class UIComponentBoostsButton final : public Component {
  public:
    Weak<Text> _label;
    Weak<Button> _button;
    Weak<Canvas> _canvas;
    Weak<Image> _icon;
    Weak<Image> _background;
    float _switchDuration = 4;
    float _animationDuration = 0.3f;

    // Drops the expired boosts from the model and answers the model's list.
    static std::vector<std::shared_ptr<Booster>>& Boosters();
    void CheckBoosters();
    void OpenBoostsWindow();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _disposableTimer = {}; }
    void OnDestroy() override { _disposableTimer = {}; }

  private:
    Routine IStart();
    Routine DisplayBoosters();
    void SetIcon(const Booster& booster);
    Subscription _disposableTimer;
};

// The older kit's boosts button: checked once a second, it shows the first active boost and,
// with several, switches to the next every few checks through its animator's "ShowNext", whose
// switch moment calls FromAnimationAboutToSwitch.
class UIBoostsButton final : public Component {
  public:
    Weak<WidgetSprite> currentSprite;
    Weak<WidgetSprite> nextSprite;
    Weak<WidgetLabel> timerLabel;
    Weak<SceneObject> noBoostsContainer;
    Weak<SceneObject> activeBoostsContainer;
    Weak<SceneObject> manyPlaceholder;
    Weak<SceneObject> boostersMenuWindow;
    Weak<SceneObject> arenaBoostersMenuWindow;
    Weak<Animator> thisAnimator;
    std::vector<std::shared_ptr<Booster>> visibleBoosts;
    std::size_t shownBoost = 0;
    std::size_t newShownBoost = 0;
    int bufferSeconds = 4;
    int remainingSeconds = 0;
    bool changed = false;

    void CheckForBoosters();
    void checkNormalBoosters();
    static std::string getSupplyIconName(const std::string& boosterName);
    void ShowNext();
    void FromAnimationAboutToSwitch();
    void ShowBoostersMenu();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // Sets the boost's atlas and sprite on `first`, and the sprite on `both` where both take it.
    static void SetSprites(const Booster& booster, WidgetSprite* first, WidgetSprite* both);
    Routine IChecks();
    Routine IShowBoostersMenu();
};

}  // namespace bluegray
