// The two HUD buttons of armies in motion. The march menu button shows the march slots in use
// against the march capacity ("1 / 2") and opens the march menu; it hides while no march is out.
// The incoming-marches button warns of armies coming at the city: its icon names the most
// threatening kind, and a tap opens the watchtower's building window. The older widget-kit
// counterparts write the same texts and icons.
//
// Points of attention:
// - The buttons keep no march data: the count is handed in by the march manager, the incoming
//   marches are the controller's cache and the defensive rallies the game model's.
// - Whether the incoming-marches button shows is decided from outside (Show, Hide); UpdateView only
//   recomputes the icon or hides.
// - Without a watchtower the tap does nothing and hiding leaves the city untouched.
// Both register themselves in the service locator while they live. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class Image;
class Text;
class WidgetLabel;
class WidgetSprite;

class UIComponentMarchMenuButton final : public Component {
  public:
    static constexpr const char* kMarchMenuScreen = "March Menu";

    Weak<Text> _label;
    Weak<Button> _button;
    Weak<Canvas> _canvas;

    static UIComponentMarchMenuButton* Find();
    void UpdateButtonState(int activeMarches);
    void OpenMarchMenu();
    bool IsShown() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class UIWidgetMarchMenuButton final : public Component {
  public:
    Weak<WidgetLabel> _label;
    void SetMarchesCount(int activeMarches);
};

// The incoming-march icon: the sprite name for the player's incoming marches and the rallies on
// the player; empty when none of the known kinds applies (the walk of both buttons).
std::string IncomingMarchIcon();
// A rally of another player aims at the player's city (not yet started) or at a wonder the player
// reinforces; the alliance's defensive rallies on its other members do not count.
bool DefensiveRalliesOnUser();
// An incoming march or a rally on the player.
bool HasIncomingThreat();

class UIComponentIncomingMarchesButton final : public Component {
  public:
    UIComponentIncomingMarchesButton() = default;
    // Not copied with its object: its subscriptions are its own.
    UIComponentIncomingMarchesButton(const UIComponentIncomingMarchesButton&) = delete;
    static constexpr const char* kBuildingDetailsScreen = city_screens::BuildingDetails;

    Weak<Image> _icon;
    Weak<Button> _button;
    Weak<Canvas> _canvas;

    static UIComponentIncomingMarchesButton* Find();
    void Show();
    void Hide();
    void UpdateView();
    void OpenWatchtower();
    bool IsShown() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetShown(bool shown);
    std::vector<Subscription> whileShown_;
};

// The older warning: hides its own object when nothing is incoming and lights the watchtower
// tile's warning effect while shown.
class UIIncomingMarchesButton final : public Component {
  public:
    UIIncomingMarchesButton() = default;
    // Not copied with its object: its subscriptions are its own.
    UIIncomingMarchesButton(const UIIncomingMarchesButton&) = delete;
    Weak<WidgetSprite> icon;

    void UpdateView();
    void OnClick();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> whileShown_;
};

// The watchtower tile's warning effect on or off, when the player has a watchtower and the city
// holds its tile.
void SetWatchtowerWarning(bool on);
// The tap of both warnings: opens the watchtower's building window; nothing without a watchtower.
void OpenWatchtowerWindow();

}  // namespace bluegray
