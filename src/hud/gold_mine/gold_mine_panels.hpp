// The gold mine's two panels of the older widget kit and their rows. The friends panel
// (UIGoldMineWindow) lists the friends who play, each with a gift button or the wait until the next
// gift, and gifts one friend or all; the collection panel (UICollectGold) lists the unexpired gifts
// received, collects them within the gold mine's limit and then offers a gift to all friends.
// Both fetch the friend list once per panel (repeating a failed query at most twice) and then the
// server's waits per friend. Main thread only.
//
// Points of attention:
// - Friends' names come from the social network: they reach the toasts escaped.
// - A sender id is checked before it goes into its graph query; a row of a refused id asks nothing.
// - Only code 200 is a sent gift: any other code shows the error toast and restores the row or the
//   interface, with no wait started.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hud/gold_mine/social_gold_mine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/texture.hpp"

namespace bluegray {

class SceneObject;
class UIPreloaderButton;
class WidgetButton;
class WidgetGrid;
class WidgetLabel;
class WidgetSprite;

// The friend list and the server's waits, shared by both panels.
class GoldMineFriends : public Component {
  public:
    std::vector<FBUser> playingFriends;
    std::map<std::string, std::int32_t> sentGold;
    std::int32_t currentRetries = 0;
    Weak<SceneObject> preloader;

    void GetFBPlayingFriends();
    void APICallback(const FacebookGraphResult& result);
    // The gold-sent request, then the panel's own step on success.
    void RequestGoldSent();
    // Every friend with an entry in sentGold takes its wait.
    void ApplyFriendWaits();

  protected:
    virtual void OnGoldSentReady() = 0;
};

class UIFBFriendListing final : public Component {
  public:
    std::optional<Texture> avatar;
    Weak<WidgetLabel> userName;
    Weak<WidgetLabel> helpStatus;
    Weak<SceneObject> helpButton;
    Weak<UIPreloaderButton> preloaderButton;

    const FBUser& FbUser() const { return currentFBUser; }
    FBUser& MutableFbUser() { return currentFBUser; }
    void Set(const FBUser& user);
    void CheckTimeLeft();
    void StartTimer();
    void UpdateTimer();
    void SetUserPicture(const Texture& texture) { avatar = texture; }

  protected:
    void OnDestroy() override { timer_ = {}; }

  private:
    FBUser currentFBUser;
    Subscription timer_;
};

class UIGoldMineWindow final : public GoldMineFriends {
  public:
    struct GoldmineFBStatus {
        Weak<SceneObject> connectButton;
        Weak<WidgetLabel> description;
        Weak<WidgetLabel> goldRewardAmount;
    } status;
    Weak<SceneObject> grid;  // holds the rows (a WidgetGrid on it lays them out)
    Weak<SceneObject> anchor;
    Weak<WidgetButton> giftAllButton;
    std::vector<Weak<UIFBFriendListing>> playingFriendsUIList;

    void CheckFBStatus();
    void DisplayListOfFriends();
    UIFBFriendListing* AddFriend(const FBUser& user);
    void CheckGiftAllButton();
    void SendGold(UIFBFriendListing* row);
    void GiftAll();
    void UpdateAllValidEntries();
    void ResetState();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGoldSentReady() override { DisplayListOfFriends(); }

  private:
    Routine ISendGold(JsonArray users, Weak<UIFBFriendListing> row);
};

class UIReceivedGoldListing final : public Component {
  public:
    std::optional<Texture> avatar;
    Weak<WidgetLabel> title;
    Weak<WidgetLabel> expireStatus;
    Weak<WidgetSprite> collectStatus;
    FBGoldReceived currentGoldReceived;
    std::string queryFriend;
    std::int32_t currentRetries = 0;

    void Set(const FBGoldReceived& gift);
    void GetPlayerInfo(const std::string& userId);
    void APICallback(const FacebookGraphResult& result);
    void StartTimer();
    void UpdateTimer();
    void SetExpired();
    void SetCollected();
    bool IsExpiredShown() const { return expired_; }

  protected:
    void OnDestroy() override { timer_ = {}; }

  private:
    Subscription timer_;
    bool expired_ = false;
};

class UICollectGold final : public GoldMineFriends {
  public:
    Weak<SceneObject> grid;
    Weak<SceneObject> scrollView;
    Weak<WidgetButton> collectAllButton;
    Weak<WidgetButton> giftAllButton;
    Weak<WidgetLabel> step1, step2, sectionTitle, sectionDescription, collectLimit, goldRewardAmount;
    Weak<SceneObject> stepImagesHolder, step2image, bigPreloader;
    Color activeColor = Color::White();
    Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Weak<UIReceivedGoldListing>> receivedGoldListings;
    std::int32_t collectedCount = 0;
    bool shouldCollectButtonBeEnabled = true;

    void CheckCollectButtonStatus();
    void GetFBGoldReceived();
    UIReceivedGoldListing* AddListing(const FBGoldReceived& gift);
    void UpdateFriendList() { ApplyFriendWaits(); }
    void GiftAll();
    void CollectGoldReceived();
    void MarkAsCollected(std::int32_t n);
    void ResetState();
    // The end-of-frame check of the collect-all button and the section text.
    void CheckLimit();
    std::string LimitLine(std::int64_t collected) const;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGoldSentReady() override {
        CheckCollectButtonStatus();
        GetFBGoldReceived();
        UpdateFriendList();
    }

  private:
    Routine ICheck();
    Routine ICollect();
    Routine IGiftAll(JsonArray users);
    RoutineHandle check_;
};

// Builds the collection panel as the older window `collectGold` of the controller (once), and the
// friends panel beside it; both start hidden.
SceneObject* BuildCollectGoldWindow(SceneObject& parent);
SceneObject* BuildGoldMineWindow(SceneObject& parent);

}  // namespace bluegray
