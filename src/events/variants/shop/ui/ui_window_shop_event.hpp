// The token shop's window ("ShopEvent Window", placed in the main scene): the event's themed title,
// description and dates or countdown, and its offers on a recycling list, each row with its token
// price against the player's balance, the item it gives, the trades left and the single and
// multiple trade buttons.
//
// Points of attention:
// - The rows are the event's own offer records; every rebuild recounts the balances from the
//   owned items and regroups the offers (purchasable, too expensive, used up).
// - While shown, the items push rebuilds the rows (the window subscribes to the controller's
//   items event; the items subsystem knows nothing of it).
// - A disabled trade button shows the exchange error toast and sends nothing; a refused trade
//   shows the server's refusal (the trade's own toast) and the rows are rebuilt unchanged.
// - Hiding the window withdraws every offered multiple trade and stops the countdown.
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/model/game_event_kinds.hpp"
#include "events/variants/shop/ui/shop_event_window_rules.hpp"
#include "model/state/shop_event.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class Item;
class ScaleButton;
class Text;

class UIShopEventItemListing final : public RecyclingCellView {
  public:
    Weak<SceneObject> _separator, _secondToken;
    Weak<Text> _remainingText, _multipleText, _itemName, _firstTokenAmount, _secondTokenAmount;
    Weak<Image> _itemIcon, _firstTokenIcon, _secondTokenIcon;
    Weak<ScaleButton> _tradeButton;
    Weak<Button> _multipleButton;
    Weak<CanvasGroup> _group;

    void SetData(std::shared_ptr<ShopItemDetails> shopItemDetails, std::int32_t idx);
    void SetTokens();
    void OnTradeButton();
    void OnUseMultiple();
    static void ShowErrorOnTradeButton();

    const std::shared_ptr<ShopItemDetails>& Offer() const { return _currentShopItem; }
    bool CanTrade() const { return _canTrade; }

    static UIShopEventItemListing* Build(SceneObject& parent);

    // The item shown on a picture of the row (the offer's item or a token), whose tooltip a tap on
    // the picture opens; none while the picture shows nothing.
    const std::shared_ptr<Item>& ShownItem(const Weak<Image>& picture) const;

  private:
    void SetTokenItems(const ItemDetails& token, const Weak<Image>& icon, const Weak<Text>& amount);
    void ShowItemTooltip(const Weak<Image>& picture) const;
    std::shared_ptr<Item>& ShownItemOf(const Weak<Image>& picture);

    std::shared_ptr<Item> _tradeItem, _firstTokenItem, _secondTokenItem;

    std::shared_ptr<ShopItemDetails> _currentShopItem;
    std::int32_t _remainingTrades = 0;
    bool _canTrade = false;
};

class UIWindowShopEvent final : public BaseScreen, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = shop_window::kScreenName;

    Weak<RecyclingList> _list;
    Weak<Image> _headerBackground, _headerLight, _timerLight;
    Weak<Text> _title, _description, _time;
    Weak<Button> _howItWorksButton, _closeButton;
    Weak<SceneObject> _themeBackground, _themeEffects;
    float _rowHeight = shop_window::kRowHeight;

    std::int32_t CommonTokensCount = 0;
    std::int32_t RareTokensCount = 0;

    void SetShopEvent(std::shared_ptr<ShopEvent> shopEvent, const EventDisplayStyleDefinition& style);

    // The event's tokens with their kinds, read from the catalogue once when the event is set (an
    // items push changes only the counts).
    struct CachedToken {
        std::int32_t id = 0;
        shop_window::TokenKind kind = shop_window::TokenKind::Other;
    };
    static std::vector<CachedToken> TokenKinds(const ShopEvent& event);
    // The tokens of that list the player owns, in its order, with their owned counts.
    static std::vector<shop_window::OwnedToken> OwnedTokens(const std::vector<CachedToken>& tokens);
    void SetData();
    void ResetMultipliers();
    void DisplayTimer();
    void CheckTimeLeft();
    void OnHowItWorks();

    const std::shared_ptr<ShopEvent>& ShownEvent() const { return _currentShopEvent; }
    const std::vector<std::shared_ptr<ShopItemDetails>>& Data() const { return _data; }
    std::vector<UIShopEventItemListing*> Rows() const;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<ShopEvent> _currentShopEvent;
    std::vector<CachedToken> _tokens;
    std::vector<std::shared_ptr<ShopItemDetails>> _data;
    Subscription _timerObservable;
    Subscription _itemsRefresh;
};

namespace shop_window {
// The events window's shop row: shows the window and sets it to the event in that style.
void OpenShopEvent(std::shared_ptr<ShopEvent> shopEvent, const EventDisplayStyleDefinition& style);
}  // namespace shop_window

}  // namespace bluegray
