/*
 * Shows the resource trove's single packs, its buy-all bundle and the countdown to the daily
 * reset. RefreshEvent is the centre: it checks that the trove is on offer, fills the bundle's
 * part, then has SetRewards rebuild the rows and SetTimer restart the countdown. Build only
 * creates widgets, so most texts stay blank until the first refresh. A row looks its pack up again
 * when tapped, while the buy-all button uses the bundle found by the last refresh. The day the
 * countdown belongs to is kept in the section between refreshes.
 */
#include "store/ui/sections/ui_resource_trove_store_section.hpp"

#include <optional>
#include <string>
#include <utility>

#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_stats_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/sections/permanent_event_visits.hpp"
#include "store/ui/sections/resource_trove_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Non-owning: set in Awake, emptied in OnDestroy, and null while there is no section.
UIResourceTroveStoreSection* g_trove = nullptr;

// Translates an item id into type, quantity and icon for the trove rules, which receive this
// function as a parameter. An unknown item, or one that is not a resource, gives an empty result.
std::optional<store::trove::Resource> ResourceOf(std::int32_t itemId) {
    const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(itemId);
    if (!item) return std::nullopt;
    // The cast yields null both for missing item data and for data of another kind, so one check
    // covers the two.
    const auto resource = std::dynamic_pointer_cast<BaseItemResource>(item->itemData);
    if (!resource) return std::nullopt;
    return store::trove::Resource{resource->Type, item->Quantity(), item->GetIconSpriteName()};
}

// The price of the offered pack of that back-end id, or empty when none is offered.
std::string PackPrice(const std::string& id) {
    // The first pack with the id wins; empty entries in the list are passed over.
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductBackEndId == id) return pack->Price();
    }
    return {};
}

// Gives the pack itself, or null when the id is not offered. The caller shares ownership, so the
// pack lives on even if the list is replaced meanwhile.
std::shared_ptr<IAPStoreProduct> Offered(const std::string& id) {
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductBackEndId == id) return pack;
    }
    return nullptr;
}

void NotCompletedToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("PurchaseNotCompletedTitle"), texts::Term("PurchaseNotCompletedMessage"),
                     "_empty");
}

// Dark text goes on the light rows, light text on the section's header and the dark bundle panel.
const Color kDark{0.12f, 0.1f, 0.08f, 1};
const Color kLight{0.96f, 0.93f, 0.86f, 1};

}  // namespace

// ---- a row

void UIComponentResourceTroveRow::Set(std::shared_ptr<IAPStoreProduct> pack) {
    // Stored even when null: the widgets then keep what they had, and a tap ends in the toast
    // because BuyAction finds no pack.
    _product = std::move(pack);
    if (!_product) return;
    // The price is looked up by id among the offered packs, not read from the given one, so it is
    // empty when that id is not offered.
    views::SetText(_priceLabel, PackPrice(_product->ProductBackEndId));
    views::SetText(_dailyLimitText, texts::Term("IncrementalPacksDailyLimit"));
    const store::trove::RowLook look = store::trove::RowOf(*_product, &ResourceOf);
    views::SetText(_resourceTitle, look.title);
    if (Image* icon = _resourceIcon.Get()) icon->spriteName = look.icon;
    if (ScaleButton* buy = _buyButton.Get()) {
        // The day's limit reached: the server would refuse the delivery of a payment.
        buy->interactable = !store::trove::SoldOut(*_product);
        // Removing the old listeners first keeps a second Set on the same row from making one tap
        // buy twice.
        buy->onClick.RemoveAllListeners();
        const Weak<UIComponentResourceTroveRow> self(this);
        buy->onClick.AddListener([self] {
            if (UIComponentResourceTroveRow* row = self.Get()) row->BuyAction();
        });
    }
}

// Uses the stored pack only for its id. The object itself may date from an earlier offer, so the
// one to buy is fetched from the current list.
void UIComponentResourceTroveRow::BuyAction() {
    const std::shared_ptr<IAPStoreProduct> pack = _product ? Offered(_product->ProductBackEndId) : nullptr;
    if (!pack) {
        NotCompletedToast();
        return;
    }
    store::PackPurchase::BuyPackage(pack, _buyButton);
}

// Creates an empty row; Set must follow before it shows a pack or reacts to a tap.
UIComponentResourceTroveRow* UIComponentResourceTroveRow::Build(SceneObject& parent, float y) {
    using namespace views;
    // The row is 14 lower than the step, so with a step of 150 it is 136 high and a gap of 14
    // remains.
    SceneObject* root =
        MakeRect("Trove Row", &parent, {960, UIResourceTroveStoreSection::kRowStep - 14}, {0, y});
    RectTransform* rect = root->GetComponent<RectTransform>();
    // Anchored to the top of the content, so the row stays in place when SetRewards sets the
    // content's height after building it.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* row = root->AddComponent<UIComponentResourceTroveRow>();
    row->_resourceIcon = Weak<Image>(Picture("Icon", root, {100, 100}, {-410, 0}));
    row->_resourceTitle = Weak<Text>(Label("Title", root, {420, 56}, {-110, 22}, 30, kDark));
    row->_dailyLimitText = Weak<Text>(Label("Daily Limit", root, {420, 44}, {-110, -34}, 22, kDark));
    row->_priceLabel = Weak<Text>(Label("Price", root, {200, 44}, {190, 0}, 24, kDark));
    row->_buyButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Buy Button", root, {220, 90}, {360, 0}, TermKey{"Buy"}, 28));
    return row;
}

// ---- the section

UIResourceTroveStoreSection* UIResourceTroveStoreSection::Find() {
    return g_trove;
}

bool UIResourceTroveStoreSection::Available() {
    // The flag is off (its default) until the remote values say otherwise.
    const auto* remote = FindObjectOfType<RemoteConfigManager>(true);
    // A missing configuration object counts as the flag being off.
    return remote != nullptr && remote->ResourceTroveEnabled && Game::IsResourceTroveAvailable();
}

void UIResourceTroveStoreSection::Awake() {
    g_trove = this;
    ServiceLocator::Register<UIResourceTroveStoreSection>(this);
}

// Stops the countdown while hidden. It does not resume by itself: the next RefreshEvent starts it
// through SetTimer.
void UIResourceTroveStoreSection::OnDisable() {
    timer_.Dispose();
}

void UIResourceTroveStoreSection::OnDestroy() {
    // A newer section may already have registered itself; its pointer must not be wiped by the
    // older one's end.
    if (g_trove == this) g_trove = nullptr;
}

void UIResourceTroveStoreSection::OnShown() {
    // The mark comes before the availability check, so the visit counts even if the refresh then
    // hides the section.
    store::MarkPermanentEventVisited(SectionName);
    RefreshEvent();
}

void UIResourceTroveStoreSection::RefreshEvent() {
    // Leaves before touching any widget, and no new countdown is started.
    if (!Available()) {
        Object().SetActive(false);
        return;
    }
    // An earlier refresh may have switched the object off, so it is switched on explicitly.
    Object().SetActive(true);
    const store::trove::Packs& offered = Game::Instance().m_InAppPurchaseStoreItems;
    views::Show(_buyButton, store::trove::BuyAllShown(offered));
    // Null when the rules find no bundle, which is why the price and the discount are guarded
    // below.
    _product = store::trove::Bundle(offered);
    views::SetText(_bigTransparentDescription, texts::Term("resourceTroveDescription"));
    views::SetText(_bigNormalDescription, texts::Term("resourceTroveBuyAllDescription"));
    const auto castle = static_cast<std::uint32_t>(Ports::Get<CityBuildingsPort>().GetBuildingLevel(1));
    if (const auto banner = store::trove::Banner(castle, Game::ResourceTroveBonusesAmount))
        views::SetText(_smallDescription, *banner);
    views::SetText(_buyButtonDescription, texts::Term("resourceTroveBuyAllButton"));
    if (_product) {
        // The bubble follows the bundle's own flag. Its amount is text that gets a percent sign:
        // "30" reads "30%".
        views::Show(_roundBubble, _product->ShowDiscount);
        if (_product->ShowDiscount) {
            views::SetText(_bubbleMain, _product->DiscountAmount + "%");
            views::SetText(_bubbleSecondary, texts::Term("OFF"));
        }
        views::SetText(_priceText, PackPrice(_product->ProductBackEndId));
        // A bundle bought up to its limit still shows its price, but its button takes no tap.
        if (ScaleButton* buy = _buyButton.Get()) buy->interactable = !store::trove::SoldOut(*_product);
    } else {
        // Hidden explicitly, since an earlier refresh may have shown it for a bundle that is gone.
        views::Show(_roundBubble, false);
    }
    // Rows and countdown do not depend on the bundle, so they are renewed with or without one.
    SetRewards();
    SetTimer();
}

void UIResourceTroveStoreSection::SetRewards() {
    RectTransform* scroller = _scroller.Get();
    if (scroller == nullptr) return;
    // Clears all children of the content, which must therefore hold nothing but rows.
    for (SceneObject* child : scroller->Object().Children()) Destroy(child);
    _resourceTroveListings.clear();
    // Row centres lie half a step down, then a full step apart: -75, -225, -375 with a step of
    // 150.
    float y = -kRowStep * 0.5f;
    for (const auto& pack : store::StorePackRefresh::GetStorePacks(StoreSection::ResourceTrove)) {
        // A pack with child packs is a bundle. It is skipped before y moves on, so it leaves no
        // gap between the rows.
        if (!pack || !pack->ChildPackIds.empty()) continue;
        UIComponentResourceTroveRow* row = UIComponentResourceTroveRow::Build(scroller->Object(), y);
        row->Object().SetName("Trove Row " + pack->ProductBackEndId);
        row->Set(pack);
        _resourceTroveListings.emplace_back(row);
        y -= kRowStep;
    }
    // Counts the rows built, not the packs received: four packs of which one is a bundle give 3 *
    // 150 = 450.
    scroller->sizeDelta.y = static_cast<float>(_resourceTroveListings.size()) * kRowStep;
}

void UIResourceTroveStoreSection::SetTimer() {
    // Each refresh comes through here, so the previous countdown has to end first or several would
    // write the same label.
    timer_.Dispose();
    // Past the reset, the trove offered again is the new day's: its countdown runs to the next one.
    dayStart_ = store::trove::DayStart(Game::UserLoginDateTime, dayStart_, Clock::ServerNow());
    const Weak<UIResourceTroveStoreSection> self(this);
    // Each tick works the remaining time out from the server clock instead of subtracting a
    // second, so a late or missed tick causes no drift.
    timer_ = Interval(
        1,
        [self](std::int64_t) {
            UIResourceTroveStoreSection* section = self.Get();
            if (section == nullptr) return;
            const store::trove::Countdown countdown =
                store::trove::CountdownAt(Clock::ServerNow(), section->dayStart_);
            // Written before the check for the end, so the final text stays on screen after the
            // timer has stopped.
            views::SetText(section->_timerText, countdown.text);
            if (countdown.ended) section->timer_.Dispose();
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void UIResourceTroveStoreSection::OnBuyButtonClicked() {
    // This is the bundle of the last refresh; unlike a row's tap, nothing is looked up again here.
    if (_product) {
        store::PackPurchase::BuyPackage(_product, _buyButton);
        return;
    }
    NotCompletedToast();
}

// Serves single packs and the bundle alike, as the rewards are read from the pack passed in and
// not from _product. It only shows the toast; rows and buttons change with the next RefreshEvent.
void UIResourceTroveStoreSection::AfterPackPurchase(bool purchased, const IAPStoreProduct& pack) {
    if (!purchased) return;
    if (UINotification* toasts = UINotification::Instance())
        toasts->ShowWithRewards(texts::Term("Rewards"), store::trove::RewardLines(pack, &ResourceOf),
                                "_empty");
}

UIResourceTroveStoreSection* UIResourceTroveStoreSection::Build(SceneObject& holder) {
    using namespace views;
    // The section gets an object of its own under the holder, because RefreshEvent switches that
    // object off when the trove is unavailable. The holder itself is not affected.
    SceneObject* root = Stretched("Resource Trove", &holder);
    auto* section = root->AddComponent<UIResourceTroveStoreSection>();
    const Weak<UIResourceTroveStoreSection> self(section);

    Text* big = Label("Description", root, {620, 60}, {}, 32, kLight);
    AnchorToTop(big->Object(), -50);
    big->Object().GetComponent<RectTransform>()->anchoredPosition.x = -170;
    section->_bigTransparentDescription = Weak<Text>(big);
    Text* small = Label("Bonus Banner", root, {620, 44}, {}, 24, kLight);
    AnchorToTop(small->Object(), -105);
    small->Object().GetComponent<RectTransform>()->anchoredPosition.x = -170;
    section->_smallDescription = Weak<Text>(small);
    Text* timer = Label("Timer", root, {620, 44}, {}, 24, kLight);
    AnchorToTop(timer->Object(), -150);
    timer->Object().GetComponent<RectTransform>()->anchoredPosition.x = -170;
    section->_timerText = Weak<Text>(timer);
    auto* info = MakeButton<ScaleButton>("Info Button", root, {80, 80}, {}, "i", 30);
    AnchorToTop(info->Object(), -60);
    info->Object().GetComponent<RectTransform>()->anchoredPosition.x = 440;
    // Needs nothing from the section, so it captures nothing; the port is fetched at the tap.
    info->onClick.AddPersistentListener([] { Ports::Get<CityStatsPort>().ShowResourceTroveStats(); });
    section->_infoButton = Weak<ScaleButton>(info);

    // The visible part is exactly five steps high, 750; further rows are reached by scrolling.
    ScrollRect* scroll = MakeVerticalScroll("Rows", root, {1000, 5 * kRowStep}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -190};
    section->_scroller = scroll->content;

    // The bundle: its description, price, discount and the buy-all button.
    SceneObject* bundle = MakeRect("Bundle", root, {980, 220}, {});
    // The list starts 190 down and is 5 * 150 = 750 high, so it ends at 940. Another 130 puts the
    // bundle at -1070. Changing the list's place or height means changing this sum too.
    AnchorToTop(*bundle, -(190 + 5 * kRowStep + 130));
    bundle->AddComponent<Image>()->color = Color{0.3f, 0.18f, 0.1f, 1};
    section->_bigNormalDescription =
        Weak<Text>(Label("Buy All Description", bundle, {560, 120}, {-190, 30}, 26, kLight));
    section->_priceText = Weak<Text>(Label("Price", bundle, {300, 44}, {300, 70}, 26, kLight));
    // Created without a caption; the label is kept through Caption below, and RefreshEvent writes
    // its text.
    auto* buy = MakeButton<ScaleButton>("Buy All Button", bundle, {300, 100}, {300, -30}, "", 26);
    buy->onClick.AddPersistentListener([self] {
        if (auto* s = self.Get()) s->OnBuyButtonClicked();
    });
    section->_buyButton = Weak<ScaleButton>(buy);
    section->_buyButtonDescription = Weak<Text>(views::Caption(buy));
    Image* bubble = Picture("Bubble", bundle, {140, 90}, {60, -40});
    bubble->color = Color{0.35f, 0.1f, 0.55f, 1};
    section->_roundBubble = Weak<Image>(bubble);
    section->_bubbleMain = Weak<Text>(Label("Main", &bubble->Object(), {140, 50}, {0, 18}, 26));
    section->_bubbleSecondary = Weak<Text>(Label("Secondary", &bubble->Object(), {140, 36}, {0, -24}, 18));
    // Starts hidden, so no empty bubble appears before a refresh finds a discount.
    bubble->Object().SetActive(false);
    return section;
}

}  // namespace bluegray
