/*
 * Shows a running queue timer with its live progress and lists what can shorten it: a free finish,
 * an instant finish for gold, a video ad, and speed-up items owned or for sale. UIWindowSpeedup
 * takes the pressed timer when shown and fills the helper's _data; the helper feeds that to a
 * recycling list whose rows draw one entry each. A press travels from the row's onUse to the
 * helper and on to the window's UseItem, which checks the gold and calls ItemUse. GameManager
 * events then refresh the visible rows, the multiple-use button and the flying effect. Ticks,
 * tweens and event handlers reach widgets through Weak handles, so a late call on a destroyed
 * widget does nothing.
 */
#include "items/ui/ui_window_speedup.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_ads_port.hpp"
#include "items/ports/item_city_port.hpp"
#include "items/ports/item_marches_port.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/use/item_use.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;

// A price the player cannot pay: a red that reads on the dark buttons.
constexpr Color kRed{1, 0.36f, 0.32f, 1};

bool TutorialActive() {
    return Ports::Get<TutorialPort>().IsTutorialActive();
}

// A null timer gives false, because dynamic_cast of a null pointer is null; callers therefore test
// the kind without checking the timer first. A class derived from T matches too.
template <typename T>
bool Is(const std::shared_ptr<QueueTimer>& timer) {
    return dynamic_cast<const T*>(timer.get()) != nullptr;
}

bool IsBuildingUpgrade(const std::shared_ptr<QueueTimer>& timer) {
    return Is<UpgradeBuildingTimer>(timer);
}

// Makes a list entry that stands for an action rather than for an item. The member pointer picks
// which of the three flags is set, and that flag alone steers Setup, CheckTimer and UseItem later.
std::shared_ptr<Item> SpecialEntry(const std::shared_ptr<QueueTimer>& timer, bool Item::*flag) {
    auto entry = std::make_shared<Item>();
    entry->SetTimer(timer);
    (*entry).*flag = true;
    return entry;
}

// Separates the action entries from real items. Code that looks up an id, an owned amount or a
// store price tests this first, since those questions have a meaning only for real items.
bool IsSpecial(const Item& item) {
    return item.IsFreeSpeedup || item.IsInstantComplete || item.IsVideoAd;
}

}  // namespace

// Seconds before the end at which a building can be finished for free. Without a VIP value it
// falls back to 5 minutes, so 300; a VIP value of 12 gives 720. The result is compared directly
// with TimeLeft, hence the conversion from minutes.
std::int32_t FreeSpeedUpAllowance() {
    const std::optional<std::int32_t> vip = Ports::Get<ItemVipPort>().VipFreeSpeedUpMinutes();
    return (vip ? *vip : 5) * 60;
}

// ---- UISpeedupQueueTimer

void UISpeedupQueueTimer::DisplayTimer(std::shared_ptr<QueueTimer> timer) {
    ticker_.Dispose();
    _queueTimer = std::move(timer);
    if (!_queueTimer) return;
    SetText(_queueTimerDescriptionLabel, _queueTimer->Description());
    UpdateIcon();
    if (Slider* bar = _queueTimerProgressBar.Get()) {
        // The maximum is kept at 1 or more so that a timer with a zero duration still gives the
        // bar a valid range.
        bar->maxValue = static_cast<float>(std::max(_queueTimer->RealTime(), 1));
        // The bar jumps to the elapsed time here. UpdateTimer animates from the bar's current
        // value, so without this jump a newly shown timer would sweep up from the previous timer's
        // position and light the speed-up effect.
        bar->SetValueWithoutNotify(static_cast<float>(_queueTimer->RealTime() - _queueTimer->TimeLeft()));
    }
    UpdateTimer();
    // UpdateTimer calls FinishTimer when no time is left, and that clears _queueTimer. Starting
    // the tick after that would leave an interval running with nothing to show.
    if (!_queueTimer) return;  // finished at once
    Weak<UISpeedupQueueTimer> self(this);
    TimerOptions options;
    options.owner = &Object();
    options.stopOnDisable = true;
    ticker_ = Interval(
        1.0,
        [self](std::int64_t) {
            if (UISpeedupQueueTimer* widget = self.Get()) widget->UpdateTimer();
        },
        options);
}

// Chooses the picture by the timer's class. A kind that is not in the chain leaves the name empty,
// and the icon then keeps whatever it showed before.
void UISpeedupQueueTimer::UpdateIcon() {
    Image* icon = _queueTimerIcon.Get();
    if (icon == nullptr || !_queueTimer) return;
    const std::shared_ptr<QueueTimer>& t = _queueTimer;
    std::string name;
    if (Is<UpgradeBuildingTimer>(t))
        name = "construction_icon";
    else if (Is<ResearchTimer>(t))
        name = "research_icon";
    else if (const auto* train = dynamic_cast<const TrainTroopsTimer*>(t.get()))
        name = train->IsUpgrade ? "upgrade_troops_icon" : "train_icon";
    else if (Is<HealTroopsTimer>(t))
        name = "heal_icon";
    else if (Is<MarchTimer>(t))
        name = "attack_icon";
    else if (Is<AllianceQuestTimer>(t))
        name = "alliance_eagle_1";
    else if (Is<DailyQuestTimer>(t))
        name = "daily_quests";
    else if (Is<VipQuestTimer>(t))
        name = "vip_quests";
    if (name.empty()) return;
    ResourcesHelper* helper = ResourcesHelper::Instance();
    // Without the interface atlas (no art) the picture keeps the name.
    const SpritePtr sprite = helper && helper->UIAtlas.HasAtlas() ? helper->UIAtlas.GetSprite(name) : nullptr;
    icon->spriteName = sprite ? sprite->name : name;
    icon->atlasName = sprite ? sprite->texture : std::string();
}

// Runs once from DisplayTimer and then every second. It glides the bar to the elapsed time,
// rewrites the time left and ends the display when the time is up.
void UISpeedupQueueTimer::UpdateTimer() {
    if (!_queueTimer) return;
    const std::int32_t realTime = _queueTimer->RealTime();
    const std::int32_t elapsed = realTime - _queueTimer->TimeLeft();
    if (Slider* bar = _queueTimerProgressBar.Get()) {
        bar->maxValue = static_cast<float>(std::max(realTime, 1));
        const float target = static_cast<float>(elapsed);
        Weak<Slider> weak(bar);
        Weak<SceneObject> fx = _speedUpFx;
        // The glide starts at the bar's present value and takes 0.4 seconds, well within the
        // one-second tick, so a glide is over before the next regular one starts.
        auto tween = TweenTo([weak] { return weak ? weak->value() : 0.0f; },
                             [weak, fx, target](float value) {
                                 if (Slider* s = weak.Get()) s->SetValueWithoutNotify(value);
                                 // The effect is lit only while the bar is more than 5 seconds
                                 // behind. A normal tick moves it by about 1, so nothing lights; a
                                 // 60-second speed-up moves it from 100 to about 160, and the
                                 // effect stays on until the bar passes 155.
                                 Show(fx, target - value > 5);
                             },
                             target, 0.4f);
        tween->OnComplete([fx] { Show(fx, false); });
    }
    SetText(_queueTimerTimeLeftLabel,
            Utils::FormatTime(static_cast<double>(std::max(_queueTimer->TimeLeft(), 0))));
    // Elapsed reaches the full duration exactly when TimeLeft is zero or below. This stays the
    // last step because FinishTimer clears _queueTimer, which the lines above dereference.
    if (elapsed >= realTime) FinishTimer();
}

// Puts the widget into its idle state and asks the screen manager to hide. The tick and the timer
// are dropped first, so whatever the hiding sets off finds no timer here and cannot finish it
// twice.
void UISpeedupQueueTimer::FinishTimer() {
    ticker_.Dispose();
    _queueTimer = nullptr;
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    SetText(_queueTimerDescriptionLabel, "Idle ...");
    SetText(_queueTimerTimeLeftLabel, std::string());
    if (Slider* bar = _queueTimerProgressBar.Get()) bar->SetValueWithoutNotify(0);
    if (GameManager::HasInstance()) GameManager::Instance()->CheckSwitchButtonState();
}

// ---- UISpeedUpItem

void UISpeedUpItem::Wire() {
    Weak<UISpeedUpItem> self(this);
    if (Button* free = _useFreeSpeedUp.Get()) {
        free->onClick.AddListener([] {
            // The timer is read at the moment of the press, not when the row was wired, because
            // one pooled row serves many timers over its life.
            ItemUse::Instance().UseFreeSpeedUp(UIWindowSpeedup::timerPressed());
            if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        });
    }
    if (Button* video = _watchVideoAd.Get()) {
        video->onClick.AddListener([self] {
            if (UISpeedUpItem* row = self.Get()) row->OnWatchVideoAd();
        });
    }
    if (Button* buy = getAndUseButton.Get()) {
        buy->onClick.AddListener([self] {
            if (UISpeedUpItem* row = self.Get()) row->OnGetAndUsePressed();
        });
    }
    // These three buttons lead to the same OnUsePressed. Whether the press uses an item, buys one
    // or finishes instantly is decided later by the item's flags and kind in the window's UseItem.
    for (const Weak<Button>* button : {&useButton, &normalStateFreeButton, &_instantCompleteButton}) {
        if (Button* b = button->Get()) {
            b->onClick.AddListener([self] {
                if (UISpeedUpItem* row = self.Get(); row != nullptr && row->Base() != nullptr)
                    row->Base()->OnUsePressed();
            });
        }
    }
    if (UIItemForUse* base = Base()) {
        if (Button* several = base->multipleUseButton.Get()) {
            several->onClick.AddListener([self] {
                if (UISpeedUpItem* row = self.Get(); row != nullptr && row->Base() != nullptr)
                    row->Base()->OnMultipleUsePressed();
            });
        }
    }
    // The effect made by Build is the first member of the pool, so the first use in
    // ShowSpeedUpEffect needs no copy.
    _speedupEffectCacheList.push_back(_speedUpEffect);
}

// Draws one entry into a pooled row; null hides the row. The row may have shown an entry of
// another kind just before, so every state is hidden and the old tick stopped before the new state
// is chosen.
void UISpeedUpItem::Setup(std::shared_ptr<Item> item) {
    Object().SetActive(item != nullptr);
    _item = std::move(item);
    if (!_item) return;
    for (const Weak<SceneObject>* state :
         {&_normalState, &_freeSpeedUpState, &_videoAdState, &_instantCompleteState})
        Show(*state, false);
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha = 1;
        group->interactable = true;
    }
    // Left running, the tick of an earlier free or video entry would go on calling CheckTimer for
    // the new entry.
    ticker_.Dispose();
    UIItemForUse* base = Base();
    if (base) {
        // The shared item part is filled first, so that the Show calls after it have the last word
        // on which of its texts are visible.
        base->Setup(_item);
        Show(base->itemRarityImage, false);
    }
    const Item& entry = *_item;
    // The free, video and instant rows tell what they are in their own state's texts: the row's
    // item title and description (an item's "not SET" for them) are not shown.
    const bool special = entry.IsVideoAd || entry.IsFreeSpeedup || entry.IsInstantComplete;
    if (base) {
        Show(base->itemTitle, !special);
        Show(base->itemDescription, !special);
        if (special) Show(base->itemsOwned, false);
    }
    const std::string quantityName = "Speed Up " + std::to_string(entry.Quantity());
    // While a tutorial runs, every entry except the video one is drawn in the normal state with
    // the plain use button hidden: an owned item gets the free button in its place, and a store
    // item keeps the buy button.
    if (TutorialActive()) {
        if (entry.IsVideoAd) {
            Object().SetName("Watch Video Ad");
            Show(_videoAdState, true);
            StartTimer();
        } else {
            Object().SetName(quantityName);
            Show(_normalState, true);
            Show(useButton, false);
            Show(getAndUseButton, entry.ItemKind == ItemKind::StoreItem);
            Show(normalStateFreeButton, entry.ItemKind == ItemKind::MyItem);
            if (ItemDisplay* cell = _itemDisplay.Get()) cell->SetData(_item, false, false, false);
        }
    } else if (entry.IsVideoAd) {
        Object().SetName("Watch Video Ad");
        Show(_videoAdState, true);
        StartTimer();
    } else if (entry.IsFreeSpeedup) {
        Object().SetName("Free Speedup");
        Show(_freeSpeedUpState, true);
        // The description and the lock of the free button are not set here; the first tick fills
        // them through CheckTimer.
        StartTimer();
    } else if (entry.IsInstantComplete) {
        Object().SetName("Instant Complete Item");
        Show(_instantCompleteState, true);
        SetText(_instantCompleteTitle, texts::Term("InstantSpeeduTitle"));
        SetText(_instantCompleteDescription, texts::Term("InstantSpeedupDescription"));
        SetInstantCompleteCost();
    } else {
        Object().SetName(quantityName);
        Show(_normalState, true);
        Show(normalStateFreeButton, false);
        if (ItemDisplay* cell = _itemDisplay.Get()) cell->SetData(_item, false, false, false);
        Show(getAndUseButton, entry.ItemKind == ItemKind::StoreItem);
        SetText(getAndUseButtonLabel, Utils::FormatNumber(static_cast<std::int64_t>(entry.GoldCost)));
        Show(useButton, entry.ItemKind == ItemKind::MyItem);
        if (base) {
            SetText(base->itemIconLabel, entry.GetStoreTypeDisplay());
            Show(base->itemIconLabel, true);
        }
    }
    // The amount, the dimming and the switch from owned to store item depend on what the player
    // holds now, so the same method finishes the setup and serves later refreshes.
    RefreshCellView();
}

// Brings the row in line with the player's current items. An owned item shows its new amount; one
// that has run out becomes a purchase if the store sells it, or else leaves the list. Nothing
// changes during a tutorial, which keeps the row the player is led to.
void UISpeedUpItem::RefreshCellView() {
    if (TutorialActive() || !_item) return;
    // The price falls with the time left, so it is worked out again at each refresh. This stands
    // before the return for special entries, because the instant entry is one of them.
    if (_item->IsInstantComplete) SetInstantCompleteCost();
    if (IsSpecial(*_item)) return;
    const ItemsHandler& items = ItemsHandler::Instance();
    // The lookup goes by id and not by the held pointer, so the row takes its amount from the
    // handler's present entry even if _item is another object with the same id.
    if (std::shared_ptr<Item> owned = items.GetPlayerItem(std::to_string(_item->IntegerId()))) {
        if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
        if (ItemDisplay* cell = _itemDisplay.Get()) cell->SetData(owned, false, false, false);
        UpdateAmount(owned->Amount);
        return;
    }
    Show(useButton, false);
    UpdateAmount(0);
    if (ItemDisplay* cell = _itemDisplay.Get()) cell->UpdateAmount(0);
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.6f;
    if (UIItemForUse* base = Base()) Show(base->multipleUseButton, false);
    // A price above zero means the item can still be bought, so the row is brightened again and
    // offers the purchase instead of vanishing.
    if (items.GetItemCost(_item->IntegerId()) > 0) {
        if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1;
        Show(getAndUseButton, true);
        SetText(getAndUseButtonLabel, Utils::FormatNumber(static_cast<std::int64_t>(_item->GoldCost)));
        // The item is shared with the helper's _data, so this change outlives the row: when the
        // entry is drawn again it comes up as a store item, and UseItem takes the buying path for
        // it.
        _item->ItemKind = ItemKind::StoreItem;
        return;
    }
    if (auto* helper = Object().GetComponentInParent<UISpeedUpItemsHelper>()) {
        // The removal reloads the list, which recycles this row: nothing of it is touched after.
        const std::shared_ptr<Item> gone = _item;
        helper->RemoveItem(gone);
    }
}

void UISpeedUpItem::ToggleInteraction(bool interactable) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->interactable = interactable;
}

// Buys and uses exactly one. The onUse callback is installed by the helper's GetCellView, so a row
// that was never handed out by the list does nothing here.
void UISpeedUpItem::OnGetAndUsePressed() {
    const std::shared_ptr<Item> item = _item;
    UIItemForUse* base = Base();
    if (base && base->onUse && item) base->onUse(item, 1);
}

void UISpeedUpItem::OnWatchVideoAd() {
    Ports::Get<ItemAdsPort>().ShowSpeedUpVideoAd(UIWindowSpeedup::timerPressed());
}

// Shows the owned line only for a positive amount. At zero the line is hidden and its old text
// stays, which is harmless because a later positive amount rewrites it.
void UISpeedUpItem::UpdateAmount(std::int32_t amount) {
    UIItemForUse* base = Base();
    if (base == nullptr) return;
    Show(base->itemsOwned, amount > 0);
    if (amount > 0)
        SetText(base->itemsOwned,
                texts::Term("OwnItems") + ": " + Utils::FormatNumber(static_cast<std::int64_t>(amount)));
}

// Prices the instant finish from the time left and stores it in the item's GoldCost, which is the
// sum UseItem later checks and passes on. With less than one second left the price is zero and the
// port is not asked.
void UISpeedUpItem::SetInstantCompleteCost() {
    const std::shared_ptr<QueueTimer>& timer = UIWindowSpeedup::timerPressed();
    const std::int32_t t = timer ? timer->TimeLeft() : 0;
    const std::optional<std::uint32_t> price =
        t < 1 ? std::optional<std::uint32_t>(0) : Ports::Get<ItemCityPort>().GetGoldNeeded(t);
    if (_item)
        _item->GoldCost = static_cast<std::int32_t>(
            std::min<std::uint32_t>(price.value_or(0), std::numeric_limits<std::int32_t>::max()));
    const std::int64_t cost = _item ? _item->GoldCost : 0;
    // Without the price table nothing can be priced, so nothing is offered for it.
    const bool enough = price.has_value() && static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= cost;
    SetText(_instantCompleteCost, Utils::FormatNumber(cost));
    if (Text* label = _instantCompleteCost.Get()) label->color = enough ? Color::White() : kRed;
    views::SetInteractable(_instantCompleteButton, enough);
}

// The tick at the start runs CheckTimer without waiting a second, so the row does not appear with
// the texts of its previous entry. _item must already be set, since CheckTimer returns without it.
void UISpeedUpItem::StartTimer() {
    Weak<UISpeedUpItem> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    ticker_ = Interval(
        1.0,
        [self](std::int64_t) {
            if (UISpeedUpItem* row = self.Get()) row->CheckTimer();
        },
        options);
}

// Rewrites the texts of a free or video row for the present time left. A free entry whose timer is
// not a building upgrade falls through to the video test and changes nothing.
void UISpeedUpItem::CheckTimer() {
    const std::shared_ptr<QueueTimer>& timer = UIWindowSpeedup::timerPressed();
    if (!_item || !timer) return;
    const std::int32_t t = timer->TimeLeft();
    if (_item->IsFreeSpeedup && IsBuildingUpgrade(timer)) {
        const std::int32_t a = FreeSpeedUpAllowance();
        // The free finish opens once the time left is within the allowance. With 300 seconds
        // allowed and 420 left, the row is locked and shows 120 seconds to wait; at 300 left it
        // unlocks.
        if (a < t) {
            SetText(_freeSpeedUpDescription, texts::Term("FreeSpeedUpAvailableSpeedUpWindow") + " <b>" +
                                                 Utils::FormatTime(static_cast<double>(t - a)) + "</b>");
            views::SetInteractable(_useFreeSpeedUp, false);
        } else {
            SetText(_freeSpeedUpDescription, texts::Term("UseFREESpeedUpWindow"));
            views::SetInteractable(_useFreeSpeedUp, true);
        }
        return;
    }
    if (!_item->IsVideoAd) return;
    const Game& game = Game::Instance();
    const std::int32_t minimum = game.VideoAdsMinTimer;
    // Below the minimum the row speaks of a free finish instead of naming a reduction.
    if (t < minimum) {
        SetText(_watchAdTitle, texts::Term("WatchAdFreeTitle"));
        SetText(_watchAdDescription, "<b>" + texts::Term("WatchAdFreeDescription") + "</b>");
        SetText(_watchAdButtonLabel, texts::Term("Free") + " " + texts::Term("WatchAdButton"));
        return;
    }
    // The reduction is a share of the time left, held between two limits. With a share of 0.25 and
    // limits of 300 and 1800, 600 seconds left gives 150, raised to 300, and 10000 left gives
    // 2500, cut to 1800. The lower limit is applied last, so it wins if the two ever conflict.
    float reduction = game.VideoAdsSpeedupPercent * static_cast<float>(t);
    reduction = std::min(reduction, static_cast<float>(game.VideoAdsMaxTimer));
    reduction = std::max(reduction, static_cast<float>(minimum));
    const auto r = static_cast<std::int32_t>(reduction);
    SetText(_watchAdTitle, texts::Term("WatchAdTitle"));
    // The promised time never exceeds the time left, even if the configured share were above 1.
    SetText(_watchAdDescription,
            Utils::ReplaceAll(texts::Term("WatchAdDescription"), "{TIME}",
                              " <b>" + Utils::FormatTime(static_cast<double>(std::min(t, r))) + "</b>"));
    SetText(_watchAdButtonLabel, texts::Term("WatchAdButton"));
}

// Sends an effect picture from its home position to the target. Inactive pictures are reused, and
// a copy is made only when all are still in flight, so quick repeated uses each get their own.
void UISpeedUpItem::ShowSpeedUpEffect(Vector2 target) {
    SceneObject* effect = nullptr;
    for (const Weak<SceneObject>& cached : _speedupEffectCacheList) {
        if (SceneObject* e = cached.Get(); e != nullptr && !e->ActiveSelf()) {
            effect = e;
            break;
        }
    }
    SceneObject* original = _speedUpEffect.Get();
    if (effect == nullptr && original != nullptr) {
        effect = Instantiate(*original, original->Parent());
        // The copy is taken from an original that may be in mid-flight, so it is switched off and
        // put back at the home position before it starts.
        effect->SetActive(false);
        if (auto* rect = effect->GetComponent<RectTransform>())
            rect->anchoredPosition = _speedupEffectInitialLocalPosition;
        _speedupEffectCacheList.emplace_back(effect);
    }
    RectTransform* rect = effect ? effect->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Being active is what marks a picture as taken; the completion step below switches it off and
    // moves it home, which returns it to the pool.
    effect->SetActive(true);
    Weak<RectTransform> weak(rect);
    const Vector2 home = _speedupEffectInitialLocalPosition;
    auto tween = TweenTo([weak] { return weak ? weak->anchoredPosition : Vector2{}; },
                         [weak](Vector2 at) {
                             if (RectTransform* r = weak.Get()) r->anchoredPosition = at;
                         },
                         target, 1.0f);
    tween->SetEase(Ease::InOutBack);
    tween->OnComplete([weak, home] {
        if (RectTransform* r = weak.Get()) {
            r->Object().SetActive(false);
            r->anchoredPosition = home;
        }
    });
}

// Builds a row with all four states stacked in the same place. They start hidden, and Setup shows
// the one that fits the entry.
UISpeedUpItem* UISpeedUpItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Speed Up Row", &parent, {1000, 220});
    object->AddComponent<Image>()->spriteName = "row_background";
    auto* group = object->AddComponent<CanvasGroup>();
    auto* base = object->AddComponent<UIItemForUse>();
    // The texts stand right of the item's cell (at -485 to -285) and left of the buttons.
    Text* title = Label("Title", object, {440, 50}, {-40, 60}, 32);
    title->enableAutoSizing = true;
    title->enableWordWrapping = false;
    title->fontSizeMax = 32;
    title->fontSizeMin = 20;
    base->itemTitle = Weak<Text>(title);
    base->itemDescription = Weak<Text>(Label("Description", object, {440, 60}, {-40, 5}, 24));
    base->itemsOwned = Weak<Text>(Label("Owned", object, {440, 40}, {-40, -60}, 24));
    base->itemIconLabel = Weak<Text>(Label("Icon Label", object, {150, 40}, {-400, -80}, 24));
    Button* several = MakeButton("Use Several", object, {200, 70}, {370, -60}, "x0");
    base->multipleUseButton = Weak<Button>(several);
    base->multipleUseButtonLabel = Weak<Text>(Caption(several));
    several->Object().SetActive(false);

    auto* row = object->AddComponent<UISpeedUpItem>();
    row->_base = Weak<UIItemForUse>(base);
    row->_canvasGroup = Weak<CanvasGroup>(group);

    SceneObject* normal = MakeRect("Normal", object, {1000, 220});
    row->_normalState = Weak<SceneObject>(normal);
    ItemDisplay* cell = item_cells::BuildItemDisplay(*normal, "Item");
    cell->HasAnimation = false;
    if (auto* rect = cell->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {-385, 10};
    row->_itemDisplay = Weak<ItemDisplay>(cell);
    // The three buttons of this state share one position, so Setup and RefreshCellView must leave
    // at most one of them visible. The multiple-use button sits lower and can appear beside the
    // use button.
    row->useButton = Weak<Button>(MakeButton("Use", normal, {200, 80}, {370, 40}, views::TermKey{"Use"}));
    Button* buy = MakeButton("Get And Use", normal, {200, 80}, {370, 40}, "0");
    row->getAndUseButton = Weak<Button>(buy);
    row->getAndUseButtonLabel = Weak<Text>(Caption(buy));
    row->normalStateFreeButton =
        Weak<Button>(MakeButton("Tutorial Free", normal, {200, 80}, {370, 40}, views::TermKey{"Free"}));

    SceneObject* free = MakeRect("Free", object, {1000, 220});
    row->_freeSpeedUpState = Weak<SceneObject>(free);
    row->_freeSpeedUpDescription = Weak<Text>(Label("Description", free, {600, 100}, {-100, 0}, 26));
    row->_useFreeSpeedUp =
        Weak<Button>(MakeButton("Use Free", free, {200, 80}, {370, 0}, views::TermKey{"Free"}));

    SceneObject* video = MakeRect("Video", object, {1000, 220});
    row->_videoAdState = Weak<SceneObject>(video);
    row->_watchAdTitle = Weak<Text>(Label("Title", video, {600, 50}, {-100, 50}, 30));
    row->_watchAdDescription = Weak<Text>(Label("Description", video, {600, 80}, {-100, -20}, 24));
    Button* watch = MakeButton("Watch", video, {200, 80}, {370, 0}, views::TermKey{"WatchAdButton"});
    row->_watchVideoAd = Weak<Button>(watch);
    row->_watchAdButtonLabel = Weak<Text>(Caption(watch));

    SceneObject* instant = MakeRect("Instant", object, {1000, 220});
    row->_instantCompleteState = Weak<SceneObject>(instant);
    row->_instantCompleteTitle = Weak<Text>(Label("Title", instant, {600, 50}, {-100, 50}, 30));
    row->_instantCompleteDescription = Weak<Text>(Label("Description", instant, {600, 80}, {-100, -20}, 24));
    Button* finish = MakeButton("Finish", instant, {200, 80}, {370, 0}, "0");
    row->_instantCompleteButton = Weak<Button>(finish);
    row->_instantCompleteCost = Weak<Text>(Caption(finish));

    Image* effect =
        Picture("Speed Up Effect", object, {80, 80}, row->_speedupEffectInitialLocalPosition, "speedup_fx");
    effect->Object().SetActive(false);
    row->_speedUpEffect = Weak<SceneObject>(&effect->Object());
    for (SceneObject* state : {normal, free, video, instant}) state->SetActive(false);
    // The icon's label lies on the item cell of the normal state.
    if (Text* iconLabel = base->itemIconLabel.Get()) iconLabel->Object().SetAsLastSibling();
    // Rows are made inside the running list, so they are wired here rather than when they wake.
    row->Wire();
    return row;
}

// ---- UISpeedUpItemsHelper

void UISpeedUpItemsHelper::Awake() {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
}

// Subscribes once for the helper's whole life, however often it is enabled. For that reason
// OnDisable leaves this subscription alone while it drops the others.
void UISpeedUpItemsHelper::FollowTutorial() {
    if (followingTutorial_) return;
    followingTutorial_ = true;
    // Half a second after each change of the tutorial's active flag, the list scrolls exactly when
    // no tutorial runs (a tutorial leads the finger to one row).
    Weak<UISpeedUpItemsHelper> self(this);
    tutorialFlag_ = Ports::Get<TutorialPort>().ObserveActive([self](bool active) {
        UISpeedUpItemsHelper* helper = self.Get();
        if (helper == nullptr) return;
        TimerOptions options;
        options.owner = &helper->Object();
        helper->tutorialScroll_ = After(
            0.5,
            [self, active] {
                UISpeedUpItemsHelper* h = self.Get();
                if (ScrollRect* scroll = h != nullptr ? h->_scrollRect.Get() : nullptr)
                    scroll->SetEnabled(!active);
            },
            options);
    });
}

// Fades the list in once, after a delay of 0.5 seconds and over 0.2. Until the fade ends,
// _stickToTop makes LateUpdate hold the list at its top; without a canvas group there is no fade,
// so the hold ends at once.
void UISpeedUpItemsHelper::Start() {
    if (started_) return;
    started_ = true;
    Weak<UISpeedUpItemsHelper> self(this);
    CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        _stickToTop = false;
        return;
    }
    Weak<CanvasGroup> weak(group);
    auto fade = TweenTo([weak] { return weak ? weak->alpha : 1.0f; },
                        [weak](float alpha) {
                            if (CanvasGroup* g = weak.Get()) g->alpha = alpha;
                        },
                        1.0f, 0.2f);
    fade->SetDelay(0.5f);
    fade->OnComplete([self] {
        if (UISpeedUpItemsHelper* helper = self.Get()) helper->_stickToTop = false;
    });
}

// Subscribes to the item and window events and puts the list at its top. Scrolling stays off for
// 0.3 seconds and then comes back only if no tutorial is active.
void UISpeedUpItemsHelper::OnEnable() {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    FollowTutorial();
    Weak<UISpeedUpItemsHelper> self(this);
    refreshItems_ = GameManager::OnRefreshPlayerItems.Subscribe([self] {
        if (UISpeedUpItemsHelper* helper = self.Get()) helper->RefreshVisibleRows();
    });
    speedupWindow_ = GameManager::UpdateSpeedupWindow.Subscribe([self] {
        if (UISpeedUpItemsHelper* helper = self.Get()) helper->RefreshVisibleRows();
    });
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll) scroll->SetEnabled(false);
    if (RecyclingList* list = _scroller.Get()) list->SetScrollPosition(0);
    if (scroll == nullptr) return;
    Weak<ScrollRect> weak(scroll);
    TimerOptions options;
    options.owner = &Object();
    tutorial_ = After(
        0.3,
        [weak] {
            if (ScrollRect* s = weak.Get()) s->SetEnabled(!TutorialActive());
        },
        options);
}

// The data is cleared before the reload because the list asks GetNumberOfCells, which reads _data;
// in the other order the old rows would be built again.
void UISpeedUpItemsHelper::OnDisable() {
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    refreshItems_.Dispose();
    speedupWindow_.Dispose();
    tutorial_.Dispose();
}

void UISpeedUpItemsHelper::LateUpdate() {
    if (!_stickToTop) return;
    if (RecyclingList* list = _scroller.Get()) list->SetScrollPosition(0);
}

void UISpeedUpItemsHelper::Reload() {
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

void UISpeedUpItemsHelper::RefreshVisibleRows() {
    if (RecyclingList* list = _scroller.Get()) list->RefreshActiveCellViews();
}

// Appends to _data and redraws. It does not replace what is there, so special entries added
// earlier stay on top, and a caller that fills the list again must remove the old ordinary items
// first, as SetItems does.
void UISpeedUpItemsHelper::Populate(const std::vector<std::shared_ptr<Item>>& list) {
    _data.insert(_data.end(), list.begin(), list.end());
    Reload();
}

// Adds the entry without redrawing. It becomes visible with the next reload, which OnShow reaches
// through SetItems and Populate.
void UISpeedUpItemsHelper::AddFreeSpeedUpItem(const std::shared_ptr<QueueTimer>& timer) {
    _data.push_back(SpecialEntry(timer, &Item::IsFreeSpeedup));
}
void UISpeedUpItemsHelper::AddInstantCompleteItem(const std::shared_ptr<QueueTimer>& timer) {
    _data.push_back(SpecialEntry(timer, &Item::IsInstantComplete));
}
void UISpeedUpItemsHelper::AddVideoSpeedUpItem(const std::shared_ptr<QueueTimer>& timer) {
    _data.push_back(SpecialEntry(timer, &Item::IsVideoAd));
}

// Does not reload, unlike the removal of the instant entry: SetItems calls it at the start of a
// refill that ends in Populate. Without a video entry it does nothing.
void UISpeedUpItemsHelper::RemoveVideoAddSpeedUpItem() {
    const auto found = std::find_if(_data.begin(), _data.end(),
                                    [](const std::shared_ptr<Item>& item) { return item->IsVideoAd; });
    if (found != _data.end()) _data.erase(found);
}

void UISpeedUpItemsHelper::RemoveInstantComplete() {
    const auto found = std::find_if(_data.begin(), _data.end(), [](const std::shared_ptr<Item>& item) {
        return item->IsInstantComplete;
    });
    if (found != _data.end()) _data.erase(found);
    Reload();
}

// Removes the first real item with the same id and redraws. Special entries are skipped before
// their id is read, so one of them cannot be taken for the item; an id that is not found leaves
// the list as it is.
void UISpeedUpItemsHelper::RemoveItem(const std::shared_ptr<Item>& item) {
    if (!item) return;
    const std::int32_t id = item->IntegerId();
    const auto found = std::find_if(_data.begin(), _data.end(), [id](const std::shared_ptr<Item>& entry) {
        return !IsSpecial(*entry) && entry->IntegerId() == id;
    });
    if (found == _data.end()) return;
    _data.erase(found);
    Reload();
}

std::vector<UISpeedUpItem*> UISpeedUpItemsHelper::ShownRows() const {
    std::vector<UISpeedUpItem*> rows;
    if (RecyclingList* list = _scroller.Get()) {
        for (RecyclingCellView* view : list->ActiveCellViews()) {
            if (auto* row = dynamic_cast<UISpeedUpItem*>(view)) rows.push_back(row);
        }
    }
    return rows;
}

// Compares pointers, not ids, so it finds only a row drawn from this very item object. An item
// scrolled out of view has no active row and gives null.
UISpeedUpItem* UISpeedUpItemsHelper::GetCell(const std::shared_ptr<Item>& item) const {
    for (UISpeedUpItem* row : ShownRows()) {
        if (row->_item == item) return row;
    }
    return nullptr;
}

// Offers the multiple-use button on the visible row of one item and hides it on the others. A null
// item or a count below 1 hides it everywhere, which is how the window switches the offer off.
void UISpeedUpItemsHelper::EnableMultipleUse(const std::shared_ptr<Item>& item, std::int32_t count) {
    Weak<UISpeedUpItemsHelper> self(this);
    GameManager::ScheduleTask([self, item, count] {
        UISpeedUpItemsHelper* helper = self.Get();
        if (helper == nullptr) return;
        for (UISpeedUpItem* row : helper->ShownRows()) {
            UIItemForUse* base = row->Base();
            if (base == nullptr) continue;
            if (!item || count < 1 || !row->_item || IsSpecial(*row->_item) ||
                row->_item->IntegerId() != item->IntegerId()) {
                Show(base->multipleUseButton, false);
                continue;
            }
            // The owned number is read when the task runs, as it may have dropped since the count
            // was worked out: a count of 8 with 5 owned offers 5. If nothing remains, the button
            // is hidden below.
            base->SetupMultipleUse(
                std::min(ItemsHandler::Instance().GetItemsNoOwned(item->IntegerId()), count));
            if (base->multipleUseCount == 0) Show(base->multipleUseButton, false);
        }
    });
}

std::int32_t UISpeedUpItemsHelper::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UISpeedUpItemsHelper::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

// Hands the list a row for one entry, reusing a pooled row or building a new one. An index outside
// the data returns the row without setting it up.
RecyclingCellView* UISpeedUpItemsHelper::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UISpeedUpItem::Build(parent); });
    auto* row = dynamic_cast<UISpeedUpItem*>(view);
    if (row == nullptr || dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(_data.size())) return view;
    if (UIItemForUse* base = row->Base()) {
        Weak<UISpeedUpItemsHelper> self(this);
        // Set at each hand-out and before Setup, so that the row reports its presses to this
        // helper.
        base->onUse = [self](std::shared_ptr<Item> item, std::int32_t count) {
            if (UISpeedUpItemsHelper* helper = self.Get()) helper->UseItem(std::move(item), count);
        };
    }
    row->Setup(_data[static_cast<std::size_t>(dataIndex)]);
    return view;
}

// ---- UIWindowSpeedup

void UIWindowSpeedup::Awake() {
    BaseScreen::Awake();
    // The first window registers itself and a second one leaves the registration alone. OnDestroy
    // matches this by unregistering only when the registered window is this one.
    if (!ServiceLocator::Has<UIWindowSpeedup>()) ServiceLocator::Register<UIWindowSpeedup>(this);
    SetText(_windowTitle, texts::Term("SpeedUps"));
    if (UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get()) {
        Weak<UIWindowSpeedup> self(this);
        // This subscription lasts from Awake to OnDestroy, while those made in OnShow are dropped
        // each time the window is disabled.
        refresh_ = helper->OnUseItem.Subscribe([self](std::shared_ptr<Item> item, std::int32_t count) {
            if (UIWindowSpeedup* window = self.Get()) window->UseItem(std::move(item), count);
        });
    }
}

void UIWindowSpeedup::OnDestroy() {
    refresh_.Dispose();
    if (ServiceLocator::Has<UIWindowSpeedup>() && ServiceLocator::Get<UIWindowSpeedup>() == this) {
        ServiceLocator::Unregister<UIWindowSpeedup>();
    }
}

// Starts the window for the timer in TimerPressed, which must be set beforehand; without one the
// list is emptied and nothing more is added. The calls run in the order the entries appear: free
// finish, instant finish, video ad, then the ordinary items.
void UIWindowSpeedup::OnShow() {
    BaseScreen::OnShow();
    const std::shared_ptr<QueueTimer> timer = TimerPressed;
    _oldTimer = timer ? timer->TimeLeft() : 0;
    // The older windows close; the canvas screens stay (this one among them).
    UIWindow::ShowClean(nullptr, false, false);
    Weak<UIWindowSpeedup> self(this);
    updateWindow_ = GameManager::UpdateSpeedupWindow.Subscribe([self] {
        if (UIWindowSpeedup* window = self.Get()) window->SetupMultipleUse();
    });
    useItem_ = GameManager::OnUseItem.Subscribe([self](std::shared_ptr<Item> item) {
        if (UIWindowSpeedup* window = self.Get()) window->OnUseItem(item);
    });
    TimerOptions options;
    options.owner = &Object();
    options.stopOnDisable = true;
    ticker_ = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIWindowSpeedup* window = self.Get()) window->CheckTimeLeft();
        },
        options);
    UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get();
    // Entries of an earlier showing carry their own timer, so they are dropped before the new ones
    // are added.
    if (helper) helper->_data.clear();
    if (!timer) {
        if (helper) helper->Reload();
        return;
    }
    CheckActiveTimers();
    // The instant finish is offered for these five timer kinds only and never during a tutorial.
    // Marches and quests do not get it.
    if (helper && !TutorialActive() &&
        (Is<UpgradeBuildingTimer>(timer) || Is<TrainTroopsTimer>(timer) || Is<ResearchTimer>(timer) ||
         Is<HealTroopsTimer>(timer) || Is<UpgradeHeroEquipmentTimer>(timer))) {
        helper->AddInstantCompleteItem(timer);
    }
    SetItems();
}

// Ends everything OnShow started and clears the state of one showing. _isReinforcementMarch is
// cleared as well, so it has to be set again before each showing that needs it.
void UIWindowSpeedup::OnDisable() {
    updateWindow_.Dispose();
    useItem_.Dispose();
    ticker_.Dispose();
    _scrolledToTop = false;
    _isReinforcementMarch = false;
    if (UISpeedupQueueTimer* widget = TimerDisplay.Get()) widget->DisplayTimer(nullptr);
    _lastUsedItem = nullptr;
    _multipleUseEnabled = false;
}

// Gives the pressed timer to the display when any activity is under way or the march flag is set,
// and clears the display otherwise. It also adds the free entry for a building upgrade, so calling
// it twice without clearing _data would list that entry twice.
void UIWindowSpeedup::CheckActiveTimers() {
    const std::shared_ptr<QueueTimer>& timer = TimerPressed;
    const bool running = timer && timer->TimeLeft() > 0;
    // A building or a research in progress is the pressed timer itself when it is one.
    const bool activity = GameManager::isEquipmentUpgradeInProgress ||
                          GameManager::IsSupplyUpgradeInProgress ||
                          (running && (Is<UpgradeBuildingTimer>(timer) || Is<ResearchTimer>(timer))) ||
                          GameManager::isTrainingTroopsInProgress || GameManager::isDailyQuestInProgress ||
                          GameManager::isHealingTroopsInProgress || GameManager::isAllianceQuestInProgress ||
                          GameManager::isVipQuestInProgress || GameManager::isAvAHealingTroopsInProgress ||
                          Ports::Get<ItemMarchesPort>().PlayerMarchesCount() > 0;
    if (UISpeedupQueueTimer* widget = TimerDisplay.Get()) {
        widget->DisplayTimer(activity || _isReinforcementMarch ? timer : nullptr);
    }
    if (IsBuildingUpgrade(timer)) {
        if (UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get()) helper->AddFreeSpeedUpItem(timer);
    }
}

// Refills the ordinary items and the video entry while keeping the free and instant entries in
// place. The video entry is removed and added again, which keeps it last among the special ones
// and drops it when no ad can be shown now.
void UIWindowSpeedup::SetItems() {
    UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get();
    if (helper == nullptr) return;
    helper->RemoveVideoAddSpeedUpItem();
    std::erase_if(helper->_data, [](const std::shared_ptr<Item>& item) { return !IsSpecial(*item); });
    const std::shared_ptr<QueueTimer>& t = TimerPressed;
    const bool videoKind = Is<UpgradeBuildingTimer>(t) || Is<UpgradeHeroEquipmentTimer>(t) ||
                           Is<TrainTroopsTimer>(t) || Is<ResearchTimer>(t) || Is<DailyQuestTimer>(t) ||
                           Is<AllianceQuestTimer>(t) || Is<VipQuestTimer>(t) || Is<HealTroopsTimer>(t);
    if (videoKind && Ports::Get<ItemAdsPort>().CanShowVideoAd()) helper->AddVideoSpeedUpItem(t);
    helper->Populate(ItemsHandler::Instance().GetSpeedUpByTimerPressedItems(t));
}

void UIWindowSpeedup::RefreshItems() {
    Weak<UIWindowSpeedup> self(this);
    // The window is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, whereas captures live in the lambda object, which is a temporary here and
    // would be gone when the routine resumes after the wait.
    StartRoutine([](Weak<UIWindowSpeedup> window) -> Routine {
        co_await WaitSeconds{1.0};
        if (UIWindowSpeedup* w = window.Get()) w->SetItems();
    }(self));
}

// Decides what a press does: an instant finish, the use of an owned item, or a purchase with
// immediate use. Both paths that cost gold stop at the store popup when the gold is short.
void UIWindowSpeedup::UseItem(std::shared_ptr<Item> item, std::int32_t count) {
    if (!item) return;
    const std::shared_ptr<QueueTimer> timer = TimerPressed;
    const std::int64_t gold = Game::Instance().m_GoldAmount;
    const auto enoughGold = [gold](std::int64_t price) {
        if (gold >= price) return true;
        UIWindowGeneralPopup::ShowGoToStore();
        return false;
    };
    std::optional<JsonObject> extra;
    if (_isReinforcementMarch) extra = JsonObject{{"isAllianceMarch", true}};
    if (item->IsInstantComplete) {
        const std::int64_t cost = item->GoldCost;
        if (!enoughGold(cost)) return;
        const std::string type = timer ? timer->GetStringType() : std::string();
        // The type and the cost are copied, so a confirmation given later pays the price that
        // stood at the press, even if a refresh has changed the item's GoldCost since.
        const auto start = [type, cost] {
            ItemUse::Instance().StartInstantComplete(type, static_cast<std::uint32_t>(cost));
        };
        // Starts without asking only when the cost is at most 4999 and below 90 % of the gold
        // held. With 4000 gold the limit is 3600, so 3599 starts at once and 3600 asks; a cost of
        // 5000 asks however much gold there is.
        if (cost <= 4999 && cost < gold * 90 / 100) {
            start();
            return;
        }
        UIWindowGeneralPopup::ShowGeneral(
            [start] {
                start();
                if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
            },
            [] {
                if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
            },
            texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
        return;
    }
    if (item->ItemKind == ItemKind::MyItem) {
        // Remembering the item here lets SetupMultipleUse offer several at once, so that offer
        // appears only after a first use in this showing. A purchase does not set it.
        _lastUsedItem = item;
        _multipleUseEnabled = true;
        // A count of zero or less is raised to 1. The extra data is a local object, so the pointer
        // is valid only until this method returns.
        ItemUse::Instance().UseItem(item, static_cast<std::uint32_t>(std::max(count, 1)), timer, nullptr,
                                    extra ? &*extra : nullptr);
        return;
    }
    if (!enoughGold(item->GoldCost)) return;
    // A purchase is always for one item, whatever count came in.
    ItemUse::Instance().BuyAndUseItem(item, 1, timer, nullptr, extra ? &*extra : nullptr);
}

// Answers a used item with the sound and the flying effect. The sound plays in any case; the
// effect needs a visible row that holds the same item object.
void UIWindowSpeedup::OnUseItem(const std::shared_ptr<Item>& item) {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySpeedupSound();
    UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get();
    UISpeedUpItem* row = helper ? helper->GetCell(item) : nullptr;
    SceneObject* target = _fxTarget.Get();
    if (row == nullptr || target == nullptr) return;
    const RectTransform* rect = target->GetComponent<RectTransform>();
    row->ShowSpeedUpEffect(rect ? rect->anchoredPosition : Vector2{});
}

// Works out how many more of the last used item fit into the time left. Without a used item, a
// positive quantity or a timer, the offer is withdrawn; the quantity test also keeps the division
// from dividing by zero.
void UIWindowSpeedup::SetupMultipleUse() {
    UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get();
    if (helper == nullptr) return;
    const std::shared_ptr<QueueTimer>& timer = TimerPressed;
    if (_multipleUseEnabled && _lastUsedItem && _lastUsedItem->Quantity() > 0 && timer) {
        const std::int64_t t = timer->TimeLeft();
        const std::int64_t a = IsBuildingUpgrade(timer) ? FreeSpeedUpAllowance() : 0;
        // The free stretch of a building is left out, since no item needs to be spent on it. With
        // 3900 seconds left, 300 free and 600 per item this gives 6, then 4 if only 4 are owned.
        // Rounding down avoids overshooting, and a negative result inside the free stretch becomes
        // 0.
        std::int64_t count = (t - a) / static_cast<std::int64_t>(_lastUsedItem->Quantity());
        count = std::min<std::int64_t>(count, _lastUsedItem->Amount);
        helper->EnableMultipleUse(_lastUsedItem, static_cast<std::int32_t>(std::max<std::int64_t>(count, 0)));
        return;
    }
    helper->EnableMultipleUse(nullptr, 0);
}

// Runs every second while the window is shown. It refreshes the rows when enough time has gone and
// withdraws the instant finish once a building can be finished for free.
void UIWindowSpeedup::CheckTimeLeft() {
    const std::shared_ptr<QueueTimer>& timer = TimerPressed;
    if (!timer) return;
    const std::int32_t left = timer->TimeLeft();
    // Measured against the last refresh, so the rows are redrawn after 30 seconds of waiting or at
    // the next tick after a speed-up of that size. This is also what lets the instant price follow
    // the time left.
    if (_oldTimer - left >= 30) {
        _oldTimer = left;
        if (UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get()) helper->RefreshVisibleRows();
    }
    // The flag makes the step below happen once per showing, at the first tick with the time left
    // inside the allowance. It is set for other timer kinds too, although only a building loses
    // its instant entry.
    if (_scrolledToTop || left > FreeSpeedUpAllowance()) return;
    _scrolledToTop = true;
    if (IsBuildingUpgrade(timer)) {
        if (UISpeedUpItemsHelper* helper = _uiSpeedUpItemsHelper.Get()) helper->RemoveInstantComplete();
    }
}

// Builds the window under the given parent and links its parts: the timer display at the top, and
// below it one scroll object that carries the list, the scrolling and the helper.
SceneObject* UIWindowSpeedup::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowSpeedup>();
    window->_windowTitle = Weak<Text>(Label("Title", root, {900, 80}, {0, 880}, 44));
    Button* close = MakeButton("Close", root, {100, 100}, {470, 880}, "X");
    Weak<UIWindowSpeedup> self(window);
    close->onClick.AddListener([self] {
        UIWindowSpeedup* w = self.Get();
        if (ScreenManager* manager = w ? w->screenManager.Get() : nullptr) manager->Hide();
    });

    SceneObject* timerObject = MakeRect("Timer", root, {1000, 200}, {0, 720});
    auto* widget = timerObject->AddComponent<UISpeedupQueueTimer>();
    widget->_queueTimerIcon = Weak<Image>(Picture("Icon", timerObject, {120, 120}, {-420, 0}));
    widget->_queueTimerDescriptionLabel =
        Weak<Text>(Label("Description", timerObject, {700, 60}, {60, 50}, 30));
    widget->_queueTimerProgressBar = Weak<Slider>(MakeSlider("Progress", timerObject, {700, 50}, {60, -20}));
    // The time left stands under the bar, clear of its thumb.
    widget->_queueTimerTimeLeftLabel = Weak<Text>(Label("Time Left", timerObject, {700, 44}, {60, -72}, 28));
    Image* fx = Picture("Speed Up Fx", timerObject, {700, 50}, {60, -20}, "speedup_bar_fx");
    fx->Object().SetActive(false);
    widget->_speedUpFx = Weak<SceneObject>(&fx->Object());
    window->TimerDisplay = Weak<UISpeedupQueueTimer>(widget);
    // The effect flies to this object's anchored position, here 0 and 720, so moving the timer
    // block also moves where the effect ends.
    window->_fxTarget = Weak<SceneObject>(timerObject);

    SceneObject* scroll = MakeRect("Scroll", root, {1000, 1400}, {0, -100});
    auto* group = scroll->AddComponent<CanvasGroup>();
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* content = MakeRect("Content", scroll, {1000, 1400});
    scrollRect->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    auto* list = scroll->AddComponent<RecyclingList>();
    // The list and the scroll rect must share the same content object, because one lays out the
    // rows in it and the other moves it.
    list->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Equal to the height of the scroll object above; the two have to be changed together.
    list->viewportHeight = 1400;
    auto* helper = scroll->AddComponent<UISpeedUpItemsHelper>();
    helper->_scroller = Weak<RecyclingList>(list);
    helper->_scrollRect = Weak<ScrollRect>(scrollRect);
    helper->_canvasGroup = Weak<CanvasGroup>(group);
    window->_uiSpeedUpItemsHelper = Weak<UISpeedUpItemsHelper>(helper);
    return root;
}

}  // namespace bluegray
