// The action panel of a grind event in the event details: the event's art by level, the level bar
// between the milestone prizes, the token the event is fed with and its count, the feed buttons
// (one token, or up to 100 at once once the player has fed once), the effects of a feed, and the
// help. The alliance variant adds the gold feeds (one token bought and used, or ten), the rewards a
// feed brought and the alliance's member ranking.
//
// Points of attention:
// - The feeds are item uses of the token; the points come back by the event's push, which refreshes
//   the panel, and the inventory push, which recounts the tokens.
// - A disabled feed button still answers a tap: the last prize reached, or how to get tokens.
// - The gold feed's confirmation shows once the purchase was answered with a 200.
// - An event without a spend requirement has no token: only the level display shows.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class CanvasGroup;
class GameEvent;
class GameEventComponent;
class Image;
class Item;
class ScaleButton;
class SceneObject;
class Slider;
class Text;
class UIEventCustomActions;

// The floating multiplier of a feed.
class UIEventGrindCritText final : public Component {
  public:
    Weak<Text> _text;
    void Set(int no);
};

class UIEventGrindActions : public Component {
  public:
    static constexpr std::int32_t levelImagesCount = 5;
    static constexpr float kEffectSeconds = 0.8f;

    UIEventGrindActions() = default;
    // Its subscriptions are its own: the panel is built, never copied.
    UIEventGrindActions(const UIEventGrindActions&) = delete;
    UIEventGrindActions& operator=(const UIEventGrindActions&) = delete;

    Weak<Image> _eventIcon, _fullBackground, _tokenIcon, _imageEffect;
    Weak<Button> _infoButton;
    Weak<ScaleButton> _feedButton, _multipleFeedButton;
    Weak<Text> _multipleFeedAmount, _tokenCount, _feedButtonLabel;
    Weak<CanvasGroup> _informationHolder;
    Weak<Button> _informationBackgroundButton;
    Weak<Text> _informationLabel;
    Weak<SceneObject> _feedEffectTemplate, _critTextTemplate, _feedEffectParent, _critTextParent, _glowHolder;
    Weak<Slider> _levelBar;
    Weak<Text> _levelLabel, _levelPointsLabel;
    Weak<UIEventCustomActions> _customActions;

    virtual void SetEvent(std::shared_ptr<GameEvent> evt, const GameEventComponent* details);
    bool CanUseTokens() const;
    void FeedTurkey();
    void ResetUsedMultiplier() { _usedMultiplier = 1; }
    virtual void SetupFeedButton();
    void SetMultipleFeed(std::int32_t itemsCount);
    virtual void SetupEventLevelDetails();
    virtual void OnEventPointsUpdated();
    void CheckCritStatus();
    void LaunchGetPointsEffect(std::int64_t totalPointsGained, std::int32_t critStatus);
    void ShowNotificationAction();
    void ShowEventInformation();
    void ShowInformation();
    void HideInformation();

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    const std::shared_ptr<Item>& TokenItem() const { return _tokenItem; }
    std::int32_t EventLevel() const { return _eventLevel; }
    std::int32_t UsedMultiplier() const { return _usedMultiplier; }

    // The panel under a grind row of the details panel (the alliance variant for `alliance`).
    static UIEventGrindActions* Build(SceneObject& row, bool alliance);
    // The details panel's two grind hooks.
    static void InstallHooks(DomainContext& context);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Wire();
    virtual void Subscribe();
    std::int32_t OwnedTokens() const;

    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _gameEventDetails = nullptr;
    std::int32_t _eventLevel = 1;
    std::shared_ptr<Item> _tokenItem;
    std::int64_t lastEventPoints = 0;
    std::int32_t _usedMultiplier = 1;
    bool _canShowMultipleFeed = false;
    std::vector<Subscription> _whileEnabled;
};

class UIAllianceEventGrindActions final : public UIEventGrindActions {
  public:
    Weak<Button> _rankingsButton;
    Weak<Text> _feedAmount;
    Weak<ScaleButton> _goldFeedButton, _multipleGoldFeedButton;
    Weak<Text> _goldFeedLabel, _goldFeedAmount, _multipleGoldFeedAmount;
    Weak<Text> _commonRewardLabel, _rareRewardLabel;
    Weak<Image> _tokenButtonIcon;

    void SetEvent(std::shared_ptr<GameEvent> evt, const GameEventComponent* details) override;
    void SetupFeedButton() override;
    void OnEventPointsUpdated() override;
    void SetupEventLevelDetails() override;
    bool CanUseGoldFeedButton() const;
    void SetupGoldFeedButton();
    void FeedWithGold();
    void ShouGoldFeedConfirmation();
    void SetMultipleBuyGold(std::uint32_t amount);
    void SetMultipleFeed();
    void ShowCollectNotification(const std::vector<std::string>& changedIds);
    void ShowNotificationFeedGoldAction();

    std::int32_t TokenGoldValue() const { return _tokenGoldValue; }

  protected:
    void OnDisable() override;
    void Wire() override;
    void Subscribe() override;

  private:
    void BuyAndUse(std::int32_t tokens);

    bool _canShowMultipleGoldFeed = false;
    std::int32_t _tokenGoldValue = 0;
};

}  // namespace bluegray
