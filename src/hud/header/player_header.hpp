// The top of the main-screen HUD: the player header (avatar in its frame, power, VIP level with its
// shine and badge) and the resources bar (five amounts, each a door to the resources window), and
// the older kit's power label and hero portrait (stamina bar, attention animation while skill
// points wait, the account-link marker). None of them sends a request. Main thread only.
//
// Points of attention:
// - The header's labels read "..." until the first user record or VIP call arrives.
// - A label of the resources bar is written only when its text changes (it refreshes every second).
// - A stamina capacity of 0 reads as a full bar, never as a division by zero.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/ports/store_screens.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
class User;
class UIComponentRedDot;
class WidgetLabel;
class WidgetSprite;

// A shine effect that plays or rests at its start.
// Tags a scene object of the resources bar with a resource kind, for the scene's own use; the HUD
// reads no tag.
class ResourceTypeObject final : public Component {
  public:
    // The resource item kinds, in their order.
    enum class ItemType : std::int32_t { Food = 0, Iron = 1, Silver = 2, Stone = 3, Wood = 4 };
    ItemType ResourceType = ItemType::Food;
};

class UIShinyEffect final : public Component {
  public:
    bool playing = false;
    int restarts = 0;
    void Play() {
        playing = true;
        ++restarts;
    }
    void Stop() { playing = false; }
};

// The older kit's progress bar: a value from 0 to 1.
class UIProgressBar final : public Component {
  public:
    float value = 0;
};

namespace player_header {

// The slots of the resources bar, 1 to 5: food, wood, stone, iron, silver.
inline constexpr std::array<std::int32_t, 5> kSlotResourceTypes{4, 2, 1, 3, 5};
// "vanity_frame_{n}" with the new avatar frames on, "vanity_old_frame" otherwise.
std::string FrameSprite(bool newAvatarFrames, std::int32_t frame);
// The stamina bar's value: amount / capacity, a full bar for a capacity of 0.
float StaminaRatio(std::uint32_t amount, std::uint32_t capacity);

}  // namespace player_header

class UIComponentUserHeader final : public Component {
  public:
    UIComponentUserHeader() = default;
    UIComponentUserHeader(const UIComponentUserHeader&) = delete;

    Weak<Button> _powerButton, _vipButton, _avatarButton;
    Weak<UIComponentRedDot> _redDot;
    Weak<UIShinyEffect> _uiShinyEffect;
    Weak<Text> _powerText, _vipText;
    Weak<Image> _avatarImage, _frameImage;
    bool _hasVipWindow = false;

    static constexpr const char* kVipScreen = store_screens::Vip;

    void UpdateVIPStatus();
    void UpdatePower();
    void UpdatePower(const User& user);
    void UpdateAvatar();
    void OnClickVIP();
    void OnClickPower();
    void OnClickAvatar();
    void LogMetric(const std::string& route);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { whileShown_.clear(); }

  private:
    std::vector<Subscription> whileShown_;
};

class UIComponentResourcesDisplay final : public Component {
  public:
    std::array<Weak<Text>, 5> _resource;
    std::array<Weak<Button>, 5> _resourceButton;

    void UpdateResourcesDisplay();
    void OnClickResource(std::int32_t resourcesType);
    // How many label writes the last refreshes made (the bar writes only changed texts).
    int Writes() const { return writes_; }

  protected:
    void Awake() override;

  private:
    int writes_ = 0;
};

class UIPowerDisplay final : public Component {
  public:
    UIPowerDisplay() = default;
    UIPowerDisplay(const UIPowerDisplay&) = delete;
    Weak<WidgetLabel> powerAmountLabel;

    void OnPowerAmountUpdate();
    void OnInitUser(const User& user);
    void OnClick();

  protected:
    void OnEnable() override;
    void OnDisable() override { whileShown_.clear(); }
    void OnDestroy() override { whileShown_.clear(); }

  private:
    std::vector<Subscription> whileShown_;
};

class UIHeroDisplay final : public Component {
  public:
    UIHeroDisplay() = default;
    UIHeroDisplay(const UIHeroDisplay&) = delete;

    Weak<UIProgressBar> staminaProgressBar;
    Weak<SceneObject> profileButton;
    std::shared_ptr<Sequence> heroPortraitSkills;
    Weak<WidgetSprite> userAvatar;
    Weak<SceneObject> notification;

    void UpdateUserAvatar();
    void UpdateInfo();
    void OnLevelUp();
    void StartHeroAnimation();
    void HandleAccountNotification();
    void ShowNotificationForSocial();
    void OnClick();
    bool IsRefreshRunning() const { return refresh_.IsActive(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StartRefresh();
    static std::int32_t SkillPoints();
    Subscription life_;
    Subscription refresh_;
    std::vector<Subscription> whileShown_;
};

}  // namespace bluegray
