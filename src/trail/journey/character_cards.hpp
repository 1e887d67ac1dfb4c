// The party's cards along the bottom of the trail screen: per member the name, the portrait and
// bars for health, stamina and morale, or the marks of a dead or deserted member. Each new in-game
// day moves the bars by a share of the change the server announced up to the next event; after a
// choice they jump to the outcome's values with a shake. The row pops in and out card after card.
// Also the growler row: a small label rising with an icon and a signed value, which leaves once the
// outcome has been closed.
//
// Points of attention:
// - Card i shows the member with id i + 1; a card without one is switched off.
// - A bar shows its value rounded up (7.2 shows as 8) and never beyond 0 .. its maximum; a maximum
//   of 0 (a definition without the attribute) shows an empty bar rather than dividing by it.
// - The row counts as shown when created, so a first Show before any Hide does nothing.
// - The row hides while the party stands at an event and shows again once it walks on.
// - Registered in the service locator while it exists.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/model/trail_records.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentCharacterStatsBar : public Component {
  public:
    Weak<Image> _fillImage;
    Weak<Text> _label;
    std::shared_ptr<Tween> _progressBarTween;
    float CurrentValue = 0;

    // The fill's share for `value` of `maxValue`: 0 .. 1, and 0 for a maximum of 0 or less.
    static float FillShare(float maxValue, float value);
    void Set(float maxValue, float currentValue);
    // The fill's right anchor now.
    float Fill() const;
};

class UIComponentCharacterCard : public Component {
  public:
    UIComponentCharacterCard() = default;
    UIComponentCharacterCard(const UIComponentCharacterCard&) = delete;
    Weak<Text> _name;
    Weak<ScaleButton> _button;
    Weak<SceneObject> _deadTextHolder;
    Weak<Image> _deadImage;
    Weak<SceneObject> _desertedTextHolder;
    // The greyed look of a deserter's portrait.
    std::string _disabledMaterial = "UI/Grayscale";
    Weak<SceneObject> _statsHolder;
    Weak<Image> _aliveImage;
    Weak<UIComponentCharacterStatsBar> _healthBar;
    Weak<UIComponentCharacterStatsBar> _staminaBar;
    Weak<UIComponentCharacterStatsBar> _moraleBar;
    std::shared_ptr<Character> _character;
    Weak<CanvasGroup> CanvasGroup_;
    float _health = 0, _stamina = 0, _morale = 0;
    float _updatedHealth = 0, _updatedStamina = 0, _updatedMorale = 0;
    float _maxHealth = 0, _maxStamina = 0, _maxMorale = 0;
    float _dailyUpdatedHealth = 0, _dailyUpdatedStamina = 0, _dailyUpdatedMorale = 0;
    std::int32_t _daysToGo = 0;

    std::int32_t CardId() const { return _character ? _character->Id : -1; }
    void Set(std::shared_ptr<Character> character);
    void SetCharacterDetails();
    void SetCharacterStatus();
    void SetStats();
    void UpdateStatsBarInstantly(const Character& character);
    void ShakeUpdatedBar(RectTransform& barTransform);
    void UpdateStatsOnDayChange();
    void UpdateAttributes(float updatedHealth, float updatedStamina, float updatedMorale);
    void ResetDailyUpdatedStats();
    void OnCharacterClick();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> enabled_;
};

class UIComponentCharacterCards : public Component {
  public:
    static constexpr float kCardStep = 0.15f;
    static constexpr float kHideStart = 0.2f;
    static constexpr float kScaleSeconds = 0.6f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSmallScale = 0.2f;
    // The row's bottom edge over the screen's bottom, at rest: over the bottom menu.
    static constexpr float kRestY = 200;

    std::vector<Weak<UIComponentCharacterCard>> _characterCards;
    bool _isVisible = true;

    // When each of `count` cards starts moving after the delay: showing from the first, hiding from
    // the last.
    static std::vector<float> ShowStartTimes(std::size_t count);
    static std::vector<float> HideStartTimes(std::size_t count);

    void Set();
    void Show(float delay);
    void Hide(float delay);
    void UpdateCardInstantly(const Character& character);
    bool IsVisible() const { return _isVisible; }

    // The row over the bottom menu of the trail view `view`.
    static SceneObject* Build(SceneObject& view);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<Subscription> enabled_;
    Subscription trailUpdated_;
    Subscription pendingShow_;
};

// A rising label with an icon and a signed value.
class UIComponentCharacterGrowlerListing : public Component {
  public:
    static constexpr Color kGreen{97 / 255.0f, 147 / 255.0f, 51 / 255.0f, 1};
    static constexpr Color kRed{224 / 255.0f, 73 / 255.0f, 66 / 255.0f, 1};

    Weak<Text> _label;
    Weak<Image> _icon;
    Weak<Image> _gradient;
    Color _greenColor = kGreen;
    Color _redColor = kRed;

    // "Party Food -3" for the party's food change of -2.5.
    static std::string PartyCaption(const std::string& label, float value);
    // "+3" / "-3" / "0" for a member's change.
    static std::string CharacterCaption(const std::string& label, float value);
    // Green above 0 (rounded down), else red.
    static bool IsGain(float value);
    static std::string IconName(const std::string& label);

    void SetForParty(const std::string& label, float val, std::int32_t order);
    void SetForCharacter(const std::string& label, float val, std::int32_t order);
    void Complete(std::int32_t order, float y);

  private:
    void Rise(float startY, float endY, std::int32_t k, float doneY);
};

}  // namespace bluegray::ZOLT::Veldtrek
