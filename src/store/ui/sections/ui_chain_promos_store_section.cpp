/*
 * Shows the player's chain promo event as a column of links, each claimed, bought or unlocked by a
 * video. The section's RefreshEvent destroys the rows and builds them anew from the event's
 * rewards, with Build making the widgets and Set filling them for one link. It runs when the
 * section is shown, when event points change and after a successful claim. Rows can therefore
 * vanish while a timer or a server reply is pending, so callbacks hold weak references, and a
 * claim's routine runs on the section, found through g_chainSection.
 */
#include "store/ui/sections/ui_chain_promos_store_section.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/sections/chain_promo_rules.hpp"
#include "store/ui/sections/time_left_countdown.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace chain_rules = store::chain_promo;

// Set in Awake and cleared in OnDestroy, it lets a row reach the section without holding a
// reference. It is null while no section exists, so test it at each use.
UIChainPromosStoreSection* g_chainSection = nullptr;

constexpr int kChainAdPollAttempts = 4;
constexpr double kChainAdPollSeconds = 2;

// The first "chainPromo" event of the list, when it is a player's own event.
std::shared_ptr<GameEvent> ChainPromoEvent() {
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (event && event->Type == GameEvent::EventServerType::ChainPromo) {
            // The search ends at the first chain event even if that one has no player details; a
            // later one is not tried.
            return Ports::Get<EventKindsPort>().UserEventDetails(*event) != nullptr ? event : nullptr;
        }
    }
    return nullptr;
}

// Takes a null event as well, so callers need test only the result.
const GameEventComponent* ChainDetailsOf(const std::shared_ptr<GameEvent>& event) {
    return event ? Ports::Get<EventKindsPort>().UserEventDetails(*event) : nullptr;
}

// Without a notification widget the message is dropped silently.
void ChainToast(const std::string& titleTerm, const std::string& textTerm, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(titleTerm), texts::Term(textTerm), icon);
}

// Null when the id is not on offer: the price text is then empty and a tap on buy ends in a toast.
std::shared_ptr<IAPStoreProduct> ChainOfferedPack(const std::string& id) {
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductBackEndId == id) return pack;
    }
    return nullptr;
}

}  // namespace

// ---- one link

void UIComponentChainPromoListing::Set(std::shared_ptr<GameEvent> event, const GameEventPrize& link,
                                       std::int64_t points) {
    _userGameEvent = std::move(event);
    Prize = link;
    // A row may be set again, and a video check left from the previous link would go on changing
    // this link's button.
    adPoll_.Dispose();
    const chain_rules::LinkLook look = chain_rules::LookOf(
        link, points,
        link.UnlockedByType == GameEventPrize::UnlockedBy::Purchase ? GetPackPrice(link.PackId)
                                                                    : std::string());
    // Kept in the row because the video check runs later, when `look` is gone.
    locked_ = look.locked;
    ScaleButton* button = _actionButton.Get();
    if (button != nullptr) {
        // Without this a second Set would add another listener and one tap would run the action
        // twice.
        button->onClick.RemoveAllListeners();
        // A link set again drops the grey of a video it waited for before.
        button->ToggleDisabledState(false, true);
        button->interactable = look.interactable;
    }
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = look.alpha;
    views::Show(_lock, look.locked);
    // Reads Prize, so it has to follow the assignment above.
    FillItems();
    views::Show(_actionButton, look.action != chain_rules::Action::None);
    views::Show(_ribbon, look.ribbonShown);
    if (look.ribbonShown) {
        views::SetText(_ribbon, look.ribbonPrefix + texts::Term(look.ribbonTerm));
        // It fades in from transparent over 0.3 s, whatever the game's time scale.
        if (CanvasGroup* ribbon = _ribbon->Object().GetComponent<CanvasGroup>()) {
            // A fade still running from an earlier Set would keep writing alpha against the new
            // one.
            TweenRunner::Instance().KillTweensOf(ribbon);
            ribbon->alpha = 0;
            Fade(*ribbon, 1, 0.3f)->SetEase(Ease::OutQuad).SetUpdate(true);
        }
    }
    // A link without an action has its button hidden above, so it needs neither caption nor
    // listener.
    if (button == nullptr || look.action == chain_rules::Action::None) return;
    // A label comes either as a term to translate or as finished text; an empty term selects the
    // text.
    if (Text* caption = views::Caption(button))
        caption->text = look.labelTerm.empty() ? look.labelText : texts::Term(look.labelTerm);
    const Weak<UIComponentChainPromoListing> self(this);
    // The action is copied because `look` ends with this call, and the row is held weakly because
    // a refresh may destroy it.
    button->onClick.AddListener([self, action = look.action] {
        UIComponentChainPromoListing* row = self.Get();
        if (row == nullptr) return;
        if (action == chain_rules::Action::Claim) row->ClaimAction();
        if (action == chain_rules::Action::Buy) row->BuyAction();
        if (action == chain_rules::Action::WatchVideo) row->ShowAd();
    });
    // Comes last, as it overrides the interactable state set above with whether a video is ready.
    if (look.action == chain_rules::Action::WatchVideo) ToggleWatchAdButtStateAsync(0);
}

// Rebuilds items_ from the link's JSON entries, leaving out those that resolve to no item. Each
// stored entry therefore has a non-null item, which GetCellView relies on when it dereferences it.
void UIComponentChainPromoListing::FillItems() {
    items_.clear();
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    for (const JsonNode& entry : Prize.Items) {
        const JsonObject* object = entry.if_object();
        if (object == nullptr) continue;
        std::shared_ptr<Item> item;
        // The id may arrive as text or as an integer. An entry with no id, an empty one or another
        // type leaves `item` null and is skipped below.
        if (const JsonNode* id = object->if_contains("id")) {
            if (id->is_string()) {
                if (!id->as_string().empty()) {
                    // A text id the catalogue cannot read throws; catching it here costs that one
                    // entry and not the rest of the list.
                    try {
                        item = catalogue.GetItem(std::string_view(id->as_string()));
                    } catch (const std::exception& error) {
                        log::Warn("[store] chain link {}: item id {} unreadable: {}", Prize.Id,
                                  std::string(id->as_string()), error.what());
                    }
                }
            } else if (id->is_int64()) {
                item = catalogue.GetItem(static_cast<std::int32_t>(id->as_int64()));
            }
        }
        if (!item) {
            log::Warn("[store] chain link {}: an item the catalogue does not know is left out", Prize.Id);
            continue;
        }
        // A missing or non-numeric amount stays 0, and the item is still listed.
        std::uint32_t amount = 0;
        if (const JsonNode* value = object->if_contains("amount"); value != nullptr && value->is_number()) {
            const double number = value->to_number<double>();
            // Clamped before the cast, since converting a double outside the target's range is
            // undefined. -5 gives 0, 2.9 gives 2 and 5,000,000,000 gives 4,294,967,295.
            amount = number <= 0 ? 0
                     : number >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())
                         ? std::numeric_limits<std::uint32_t>::max()
                         : static_cast<std::uint32_t>(number);
        }
        items_.push_back({std::move(item), amount});
    }
    // Reloaded once items_ is complete, because the list reads its count and cells back from this
    // row, its delegate.
    if (RecyclingList* list = _scroller.Get()) list->ReloadData();
}

std::int32_t UIComponentChainPromoListing::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(items_.size());
}

float UIComponentChainPromoListing::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kCellSize;
}

RecyclingCellView* UIComponentChainPromoListing::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView([](SceneObject& parent) {
        return UIComponentStoreProductListing::BuildOfSize(parent, {kItemsWidth - 20, kCellSize});
    });
    auto* row = dynamic_cast<UIComponentStoreProductListing*>(view);
    // An index outside items_ hands the cell back unfilled instead of reading past the end.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= items_.size()) return view;
    row->Object().SetName("Item " + std::to_string(dataIndex));
    const RewardItem& reward = items_[static_cast<std::size_t>(dataIndex)];
    row->SetData(*reward.item, reward.amount);
    return row;
}

std::string UIComponentChainPromoListing::GetPackPrice(const std::string& id) {
    const auto pack = ChainOfferedPack(id);
    return pack ? pack->price : std::string();
}

// Sets the button by whether a video is ready and, if none is, schedules itself again with the
// next attempt number. Set starts it at 0.
void UIComponentChainPromoListing::ToggleWatchAdButtStateAsync(int attempt) {
    const bool available = Ports::Get<EventKindsPort>().AreEventAdsAvailable();
    if (ScaleButton* button = _actionButton.Get()) {
        // A locked link shows its lock and its faded row; the grey look tells of the video wait
        // only on the link the player has reached.
        button->ToggleDisabledState(!available && !locked_, false);
        // A locked link's button stays off whatever the videos do.
        button->interactable = available && !locked_;
    }
    // Attempts 0 to 4 each schedule another, and attempt 5 is the last: six checks, at 0, 2, 4, 6,
    // 8 and 10 seconds. After that the button stays off until the row is set again or rebuilt.
    if (available || attempt > kChainAdPollAttempts) return;
    const Weak<UIComponentChainPromoListing> self(this);
    // Kept in adPoll_ so that Set can cancel a pending check.
    adPoll_ = After(
        kChainAdPollSeconds,
        [self, attempt] {
            if (UIComponentChainPromoListing* row = self.Get()) row->ToggleWatchAdButtStateAsync(attempt + 1);
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

void UIComponentChainPromoListing::ShowAd() {
    if (!_userGameEvent) return;
    // The type goes out with its first letter raised: "chainPromo" becomes "ChainPromo".
    Ports::Get<EventKindsPort>().ShowEventVideoAd(_userGameEvent->Id,
                                                  Utils::UppercaseFirst(_userGameEvent->Type));
}

void UIComponentChainPromoListing::BuyAction() {
    // Looked up again at the tap, as the offer may have changed since the row was set.
    if (auto pack = ChainOfferedPack(Prize.PackId)) {
        store::PackPurchase::BuyPackage(std::move(pack), _actionButton);
        return;
    }
    ChainToast("PurchaseNotCompletedTitle", "PurchaseNotCompletedMessage", "_empty");
}

void UIComponentChainPromoListing::ClaimAction() {
    if (!_userGameEvent) return;
    if (ScaleButton* button = _actionButton.Get()) button->ToggleLoadingIndicator(true);
    // The claim runs on the section: the server's push that moves the chain on may come before
    // the reply and rebuild the rows, and a routine of this row would end with it, leaving the
    // section closed to taps.
    UIChainPromosStoreSection* host = g_chainSection;
    // Closes the whole section to taps, so no second claim starts from another row while this one
    // waits.
    if (host != nullptr) host->ToggleInteraction(false);
    // With no section registered the routine falls back to the row itself.
    Component& runner = host != nullptr ? static_cast<Component&>(*host) : *this;
    // The lambda captures nothing and takes its data as parameters. A coroutine copies its
    // parameters into its own frame, whereas captures live in the lambda object, a temporary that
    // is gone once this statement ends.
    runner.StartRoutine(
        [](Weak<UIComponentChainPromoListing> row, std::int32_t eventId, std::int32_t prizeId) -> Routine {
            const bool claimed = co_await Ports::Get<EventKindsPort>().ClaimEventReward(eventId, prizeId, "");
            // The row may have been rebuilt during the wait, so it is looked up again before it is
            // touched.
            if (UIComponentChainPromoListing* live = row.Get()) {
                if (ScaleButton* button = live->_actionButton.Get()) button->ToggleLoadingIndicator(false);
                // A failed claim puts the link back to Available in the row's own copy.
                live->Prize.Claimed = claimed ? GameEventPrize::ClaimedStatus::Claimed
                                              : GameEventPrize::ClaimedStatus::Available;
            }
            if (!claimed) ChainToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
            // Read afresh and not taken from `host`, since the section may have been destroyed or
            // replaced during the wait.
            if (UIChainPromosStoreSection* section = g_chainSection) {
                // Rebuilds the rows, this one included, so nothing after it may use `live`.
                if (claimed) section->RefreshEvent();
                // Runs on success and failure alike; skipping it on either path would leave the
                // section closed to taps.
                section->ToggleInteraction(true);
            }
        }(Weak<UIComponentChainPromoListing>(this), _userGameEvent->Id, Prize.Id));
}

UIComponentChainPromoListing* UIComponentChainPromoListing::Build(SceneObject& parent,
                                                                  const std::string& name, float y) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {980, 280}, {0, y});
    RectTransform* rect = root->GetComponent<RectTransform>();
    // Anchored to the top centre of the content, so a more negative y puts the row lower.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    root->AddComponent<Image>()->color = Color{0.86f, 0.8f, 0.68f, 1};
    auto* row = root->AddComponent<UIComponentChainPromoListing>();
    row->_canvasGroup = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    ScrollRect* scroll = MakeVerticalScroll("Items", root, {kItemsWidth, kItemsHeight}, {-160, 0});
    scroll->horizontal = false;
    auto* items = scroll->Object().AddComponent<RecyclingList>();
    items->content = scroll->content;
    items->viewportHeight = kItemsHeight;
    items->spacing = 10;
    // The row is the list's delegate and supplies its count, sizes and cells.
    items->Delegate = row;
    row->_scroller = Weak<RecyclingList>(items);
    // Built without a caption; Set writes it for the link's action.
    auto* button = MakeButton<ScaleButton>("Action Button", root, {260, 90}, {340, -40}, std::string(), 28);
    // A video link that waits for a ready video shows it: the button turns grey with a grey caption.
    button->BackgroundImage = Weak<Image>(button->Object().GetComponent<Image>());
    button->ButtonStateImages = {"button", "button_disabled"};
    if (Text* caption = Caption(button)) {
        button->Label = Weak<Text>(caption);
        // Converts a colour part from 0..1 to 0..255 with rounding: 0.5 gives 127.5 and so 128.
        const auto byte = [](float part) { return static_cast<std::uint8_t>(std::lround(part * 255.0f)); };
        button->LabelColor = {byte(caption->color.r), byte(caption->color.g), byte(caption->color.b),
                              byte(caption->color.a)};
    }
    row->_actionButton = Weak<ScaleButton>(button);
    row->_lock = Weak<Image>(Picture("Lock", root, {60, 60}, {440, 90}, "icon_lock"));
    Text* ribbon = Label("Ribbon", root, {260, 50}, {340, 70}, 26, Color{0.5f, 0.04f, 0.04f, 1});
    // Set looks up this group to fade the ribbon in; without it the ribbon would appear at once.
    ribbon->Object().AddComponent<CanvasGroup>();
    row->_ribbon = Weak<Text>(ribbon);
    return row;
}

// ---- the section

void UIChainPromosStoreSection::Awake() {
    g_chainSection = this;
    ServiceLocator::Register<UIChainPromosStoreSection>(this);
}

void UIChainPromosStoreSection::OnDestroy() {
    // Cleared only if it still points here: a newer section may have registered itself before this
    // one is destroyed, and its pointer must survive.
    if (g_chainSection == this) g_chainSection = nullptr;
}

void UIChainPromosStoreSection::OnShown() {
    // A claim cut short by the section's hiding left it closed to taps.
    ToggleInteraction(true);
    const Weak<UIChainPromosStoreSection> self(this);
    // Subscribed on showing and released in OnDisable, so a hidden section does not rebuild its
    // rows.
    pointsUpdated_ = GameManager::UpdateEventPoints.Subscribe([self] {
        if (UIChainPromosStoreSection* section = self.Get()) section->RefreshEvent();
    });
    itemsShown_ = GameManager::ShowChainPromoItems.Subscribe(
        [](const JsonArray& items) { Utils::ShowRewardsInNotification(items); });
    // Catches up with point changes that came while the section was hidden and not subscribed.
    RefreshEvent();
}

// Ends whatever OnShown and RefreshEvent started; the next showing sets it all up again.
void UIChainPromosStoreSection::OnDisable() {
    pointsUpdated_.Dispose();
    itemsShown_.Dispose();
    timer_.Dispose();
    scrollWait_.Dispose();
}

// Rebuilds the rows from scratch instead of updating them. Without an event the list ends up
// empty, the countdown stopped and its label blank.
void UIChainPromosStoreSection::RefreshEvent() {
    // Emptied first, as the rows it refers to are destroyed below.
    _chainPromoListings.clear();
    RectTransform* content = _scroller.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Object().Children()) Destroy(child);
    _userGameEvent = ChainPromoEvent();
    const GameEventComponent* details = ChainDetailsOf(_userGameEvent);
    std::size_t count = 0;
    if (details != nullptr) {
        const std::int64_t points = details->Points();
        // y is the row's centre, hence the half step. Were kRowStep 100, rows would sit at -50,
        // -150 and -250, and three of them would make the content 300 high.
        float y = -kRowStep * 0.5f;
        for (const GameEventPrize& link : details->Rewards) {
            // The template affects only the object's name here; how the row looks is decided in
            // Set.
            const char* name = "Link Free";
            switch (chain_rules::TemplateOf(link, points)) {
                case chain_rules::Template::Claimed:
                    name = "Link Claimed";
                    break;
                case chain_rules::Template::Purchase:
                    name = "Link Purchase";
                    break;
                case chain_rules::Template::VideoAd:
                    name = "Link Video";
                    break;
                case chain_rules::Template::Free:
                    break;
            }
            UIComponentChainPromoListing* row = UIComponentChainPromoListing::Build(
                content->Object(), std::string(name) + " " + std::to_string(link.Id), y);
            row->Set(_userGameEvent, link, points);
            _chainPromoListings.emplace_back(row);
            y -= kRowStep;
            ++count;
        }
        SetTimer();
    } else {
        // The running countdown has to stop, or the label would keep the last event's time.
        timer_.Dispose();
        views::SetText(_timeLeft, std::string());
    }
    // Sized to the rows just built, so the scroll range matches them; no rows give a height of 0.
    content->sizeDelta.y = static_cast<float>(count) * kRowStep;
    ScrollToFirstUnclaimedReward();
}

void UIChainPromosStoreSection::ToggleInteraction(bool interactionEnabled) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->interactable = interactionEnabled;
}

void UIChainPromosStoreSection::SetTimer() {
    const Weak<UIChainPromosStoreSection> self(this);
    // The end is read from the section's current event on each tick, so a refresh that swaps the
    // event is followed.
    store::RestartTimeLeftCountdown(*this, timer_, _timeLeft, [self]() -> std::optional<Clock::TimePoint> {
        const UIChainPromosStoreSection* section = self.Get();
        if (section == nullptr || !section->_userGameEvent) return std::nullopt;
        return section->_userGameEvent->FinishDate;
    });
}

void UIChainPromosStoreSection::ScrollToFirstUnclaimedReward() {
    // Refreshes in quick succession each cancel the wait before, so the list is centred once,
    // after the last.
    scrollWait_.Dispose();
    if (_chainPromoListings.empty()) return;
    const Weak<UIChainPromosStoreSection> self(this);
    // Waits one second of unscaled time before centring, then reads the event and its rows again,
    // because both may have changed meanwhile.
    scrollWait_ = After(
        1,
        [self] {
            UIChainPromosStoreSection* section = self.Get();
            if (section == nullptr) return;
            const GameEventComponent* details = ChainDetailsOf(section->_userGameEvent);
            if (details == nullptr) return;
            const std::int64_t points = details->Points();
            for (const auto& weak : section->_chainPromoListings) {
                UIComponentChainPromoListing* row = weak.Get();
                // Stops at the first row whose PointsNeeded is not below the points: with 3 points
                // and rows needing 0 to 5, it centres the row needing 3. If no row qualifies, the
                // scroll position is left alone.
                if (row == nullptr || row->Prize.PointsNeeded < points) continue;
                if (ScrollRectEnsureVisible* ensure = section->_ensureVisible.Get())
                    ensure->CenterOnItem(row->Object().GetComponent<RectTransform>());
                return;
            }
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

UIChainPromosStoreSection* UIChainPromosStoreSection::Build(SceneObject& holder) {
    using namespace views;
    SceneObject* root = Stretched("Chain Promo", &holder);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* section = root->AddComponent<UIChainPromosStoreSection>();
    section->_canvasGroup = Weak<CanvasGroup>(group);
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* timeLeft = Label("Time Left", root, {620, 60}, {}, 30, light);
    AnchorToTop(timeLeft->Object(), -60);
    timeLeft->Object().GetComponent<RectTransform>()->anchoredPosition.x = -160;
    section->_timeLeft = Weak<Text>(timeLeft);
    auto* howItWorks =
        MakeButton<ScaleButton>("How It Works", root, {300, 80}, {}, TermKey{"KvkHowItWorksButton"}, 26);
    AnchorToTop(howItWorks->Object(), -60);
    howItWorks->Object().GetComponent<RectTransform>()->anchoredPosition.x = 330;
    // The handler captures nothing, so it does not depend on the section's lifetime.
    howItWorks->onClick.AddPersistentListener([] {
        InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("KvkHowItWorksButton"), std::string(),
                                                       texts::Term("ChainDealHowItWorksDescription"), true);
    });
    section->_howItWorksButton = Weak<ScaleButton>(howItWorks);
    ScrollRect* scroll = MakeVerticalScroll("Links", root, {1000, 1240}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    // With anchor and pivot both at the top, the frame's upper edge lies 120 below the section's
    // top, whatever the frame's height.
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -120};
    // Holds the scroll's content and not the scroll itself: RefreshEvent puts the rows under it
    // and sets its height.
    section->_scroller = scroll->content;
    section->_ensureVisible =
        Weak<ScrollRectEnsureVisible>(scroll->Object().AddComponent<ScrollRectEnsureVisible>());
    return section;
}

}  // namespace bluegray
