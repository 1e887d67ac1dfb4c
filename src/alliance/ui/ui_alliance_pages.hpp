// The alliance window's help and gift pages: the help page lists the player's own help requests
// (without a help button) and the members' requests with a help button each, a help-all button and
// the helping-points bar; the gifts page lists the gifts (available first) in a recycling list with
// a collect or clear button each, collect-all, clear-all and the gift-level bar. Main thread only.
//
// Points of attention:
// - Names from the server are escaped before they reach rich text.
// - The gift bar shows 0 when the points required are 0.
// - A row's button stays unusable while its request runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class Slider;
class Text;

class UIComponentAllianceHelp : public Component {
  public:
    Weak<Text> _userName, _description, _helpCount;
    Weak<Button> _help;
    JsonNode _cachedNode;

    void Set(const JsonNode& entry);
    void HelpUser();

    static UIComponentAllianceHelp* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

class UIModalAllianceHelpRequests : public Component {
  public:
    static constexpr std::int32_t alliancePointsLimit = 10000;

    Weak<SceneObject> _content;
    Weak<Slider> _slider;
    Weak<Text> _sliderProgressIndicator;
    Weak<SceneObject> _noMembersToHelp;
    Weak<SceneObject> _footer;
    Weak<Button> _helpAll;
    Weak<Button> _closeButton;

    // Runs when the page closes (its window shows its menu again).
    std::function<void()> onClosed;

    void Set();
    void SetAlliancePoints();
    void HelpAllUsers();
    // Kept for the page's older callers: a request is removed by the server's push instead.
    void RemoveHelp() {}

    static UIModalAllianceHelpRequests* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The subscriptions held while active (not copyable: these screens are never cloned).
    std::array<Subscription, 3> whileActive_;
    JsonArray shown_;  // the requests the rows show
};

class UIComponentAllianceGift : public RecyclingCellView {
  public:
    Weak<Text> _title, _giftStatus, _purchasedBy;
    Weak<Image> _icon;
    Weak<SceneObject> _unavailableOverlay;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonText;
    std::shared_ptr<AllianceGift> _allianceGift;

    void Set(std::shared_ptr<AllianceGift> allianceGift);
    void SetCollected();
    void SetExpired();
    void UpdateButtons();
    void UpdateGiftTimer();
    void CollectAllianceGift();
    void ClearAllianceGift();

    static UIComponentAllianceGift* Build(SceneObject& parent);

  protected:
    void OnDisable() override;

  private:
    bool usedUp_ = false;
    Subscription _timerObservable;
};

class UIModalAllianceGifts : public Component, public IRecyclingListSource {
  public:
    Weak<RecyclingList> _scroller;
    Weak<SceneObject> _footer;
    Weak<Button> _clearAll, _collectAll, _closeButton;
    Weak<SceneObject> _noAllianceGifts;
    Weak<Slider> _slider;
    Weak<Text> _sliderGiftLevel, _sliderProgressIndicator;
    std::vector<std::shared_ptr<AllianceGift>> _data;
    // Runs when the page closes (its window shows its menu again).
    std::function<void()> onClosed;

    void Set();
    void SetSlider();
    void CollectAllGifts();
    void ClearOpenedAndExpiredGifts();

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIModalAllianceGifts* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The subscriptions held while active (not copyable: these screens are never cloned).
    std::array<Subscription, 3> whileActive_;
};

}  // namespace bluegray
