/*
 * Runs a screen with two chests whose loot appears in a reveal laid over them. OnOpenChestClick
 * picks the route, a slider asks for a key count when several keys are to be used, and
 * StartOpenChest locks the buttons and starts ShowRewards. That routine waits on the static slot
 * _pendingRewardsToShow, then fills the reveal and plays the switch to it. Two flags decide which
 * buttons take taps: opening_ blocks the opening buttons of both chests, keyButtonsLocked_ just
 * the key buttons while the buy prompt is up. SetOpening is where both are applied, so a change to
 * either needs a call to it.
 */
#include "store/tavern/ui_window_tavern_new.hpp"

#include <exception>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ports/march_items_port.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/item_catalogue.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/tavern/tavern_keys.hpp"
#include "store/tavern/tavern_rules.hpp"
#include "store/tavern/tavern_window_parts.hpp"
#include "store/tavern/ui_gift_reveal.hpp"
#include "store/tavern/ui_modal_chest_slider.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using TavernKind = TavernState::ChestKind;

// False also when there is no screen manager, when the screen was not registered, or when its
// object is gone; callers need no checks of their own. A screen under an inactive parent counts as
// not shown.
bool IsScreenShown(const char* screen) {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    const auto found = screens->Screens().find(screen);
    return found != screens->Screens().end() && found->second.Get() != nullptr &&
           found->second->Object().ActiveInHierarchy();
}

}  // namespace

void UIWindowTavernNew::SetRewardsToShow(const JsonNode& loot) {
    tavern::KeepRewardsToShow(_pendingRewardsToShow, loot);
}

UIWindowTavernNew* UIWindowTavernNew::Find() {
    return tavern::FindWindow<UIWindowTavernNew>();
}

// The three lookups by kind pair Mystery with gold and Secret with silver; the rest of the window
// goes through them so the pairing stays in one place.
const UIWindowTavernNew::ChestControls& UIWindowTavernNew::Controls(TavernKind kind) const {
    return kind == TavernKind::Mystery ? _mystery : _secret;
}

std::int32_t UIWindowTavernNew::Keys(TavernKind kind) const {
    return kind == TavernKind::Mystery ? _goldKeys : _silverKeys;
}

std::shared_ptr<Item> UIWindowTavernNew::KeyItem(TavernKind kind) const {
    return kind == TavernKind::Mystery ? _goldKeyItem : _silverKeyItem;
}

void UIWindowTavernNew::OnShow() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftHide();
    // One finger at a time while the window shows: two taps at once would open two chests.
    Input::SetMultiTouchEnabled(false);
    // A quest guide that led here has done its work.
    if (GameManager::isGuideActive) Ports::Get<TutorialPort>().CloseCurrentGuide();
    // Both handlers hold a bare this, so OnHide has to dispose of the two subscriptions before the
    // window can go away.
    failed_ = tavern::OpeningFailed.Subscribe([this] { failed_flag_ = true; });
    // The key counts follow the items the server pushes (a key used, bought or won).
    items_ = GameManagerEvents::OnRefreshPlayerItems.Subscribe([this] { SetKeyNumber(); });
    ShowUIData();
    SetTooltips();
    Ports::Get<ChatPort>().HidePreview();
    SimpleTweenScreen::OnShow();
}

void UIWindowTavernNew::SetTooltips() {
    for (const TavernKind kind : {TavernKind::Secret, TavernKind::Mystery}) {
        if (Button* key = (kind == TavernKind::Mystery ? _misteryKeyButton : _secretKeyButton).Get())
            tavern::SetKeyTooltip(*key, kind);
        if (Button* chest = Controls(kind).ChestButton.Get()) tavern::SetChestTooltip(*chest, kind);
    }
}

void UIWindowTavernNew::OnHide() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    // Multi-touch is a setting of the whole game, not of this window, so it has to be given back
    // on hide.
    Input::SetMultiTouchEnabled(true);
    Ports::Get<ChatPort>().ShowPreview();
    timer_.Dispose();
    failed_.Dispose();
    items_.Dispose();
    SetOpening(false);
    keyButtonsLocked_ = false;
    // The slider and the reveal are children of this window; left active, they would cover the
    // chests at the next show.
    if (UIModalChestSlider* slider = _chestSliderModal.Get()) slider->Object().SetActive(false);
    HideRewardReveal();
}

void UIWindowTavernNew::OnDestroy() {
    // Gone with the scene while shown: the game's other screens count every finger again.
    if (isVisible) Input::SetMultiTouchEnabled(true);
    SimpleTweenScreen::OnDestroy();
}

void UIWindowTavernNew::ShowUIData() {
    // The terms are fetched once per refresh and reused by the ticks, which write the state lines
    // with them. They have to be in place before the timer starts.
    lineTerms_ = tavern::ChestLineTerms::Current();
    SetKeyNumber();
    // Empties the slot so that the next opening waits for its own loot. ShowRewards therefore
    // reads its lines out before calling this.
    _pendingRewardsToShow.reset();
    timer_.Dispose();
    timer_ = tavern::TickEverySecond(*this);
}

// Also runs outside ShowUIData, on item refreshes and after a purchase. The counts go back to zero
// first, so ShowOwnedKeys does not start from earlier numbers.
void UIWindowTavernNew::SetKeyNumber() {
    _silverKeys = _goldKeys = 0;
    tavern::ShowOwnedKeys(*this);
}

void UIWindowTavernNew::UpdateTimers() {
    // The item-needed prompt has closed: its key buttons take taps again.
    if (keyButtonsLocked_ && !IsScreenShown(items_screens::GetUseItemNeeded))
        EnableOpenButtonsAfterSeconds(0.1);
    CheckChestTimer(TavernKind::Secret);
    CheckChestTimer(TavernKind::Mystery);
}

void UIWindowTavernNew::CheckChestTimer(TavernKind kind) {
    // Caught per chest, so trouble with one does not keep the other from being updated.
    try {
        const TavernChestState* chest = tavern::ChestOf(kind);
        if (chest == nullptr) return;
        const ChestControls& controls = Controls(kind);
        const bool free = chest->IsAvailableFree();
        views::Show(controls.OpenFree, free);
        views::Show(controls.OpenKey, !free);
        // Unlike the key button, this one does not depend on a free opening: with 2 keys it shows
        // beside the free button too, with 1 it is hidden.
        views::Show(controls.OpenMore, Keys(kind) >= 2);
        if (Text* label = controls.Label.Get()) {
            // The line is written straight into the label's text; the result tells whether it is
            // the free line, which is shown in green.
            const bool freeLine = tavern::WriteChestStateLine(*chest, lineTerms_, label->text);
            label->color = freeLine ? tavern::kFreeGreen : Color::White();
        }
    } catch (const std::exception& error) {
        log::Error("[tavern] the chest state check failed: {}", error.what());
    }
}

void UIWindowTavernNew::SetOpening(bool opening) {
    opening_ = opening;
    for (const ChestControls* controls : {&_secret, &_mystery}) {
        // A button takes taps when no opening runs and it is not a key button under the lock. The
        // address comparison picks out the key button: under the lock with no opening, the free
        // and several-at-once buttons stay usable.
        for (const Weak<Button>* button : {&controls->OpenFree, &controls->OpenKey, &controls->OpenMore})
            views::SetInteractable(*button, !opening && !(keyButtonsLocked_ && button == &controls->OpenKey));
    }
}

void UIWindowTavernNew::EnableOpenButtonsAfterSeconds(double seconds) {
    // The flag falls now but the buttons follow after the delay, when SetOpening applies it.
    keyButtonsLocked_ = false;
    const Weak<UIWindowTavernNew> self(this);
    TimerOptions options;
    options.owner = &Object();
    After(
        seconds,
        [self] {
            // Passes the opening state as it is when the timer ends, not as it was when it
            // started, so an opening begun in between keeps its buttons locked.
            if (UIWindowTavernNew* window = self.Get()) window->SetOpening(window->opening_);
        },
        options)
        .AddTo(Object());
}

// Handles the taps on the panels' buttons and on the reveal's open buttons. The route is decided
// from the state at the time of the tap, and a tap during an opening is dropped.
void UIWindowTavernNew::OnOpenChestClick(TavernKind kind, bool isMultiple) {
    const TavernChestState* chest = tavern::ChestOf(kind);
    if (chest == nullptr || opening_) return;
    const std::int32_t keys = Keys(kind);
    const tavern::ChestOpening opening = tavern::ChestOpeningOf(chest->IsAvailableFree(), keys, isMultiple);
    if (opening == tavern::ChestOpening::PickKeyCount) {
        // The slider only collects a number. The opening starts when its OnOpen runs, so leaving
        // the slider costs nothing and locks nothing.
        if (UIModalChestSlider* slider = _chestSliderModal.Get()) {
            const bool mystery = kind == TavernKind::Mystery;
            slider->Set(texts::Term(mystery ? "TavernMysteryChestTitle" : "TavernSecretChestTitle"),
                        mystery ? "Gold" : "Silver", keys, KeyItem(kind));
        }
        return;
    }
    if (opening == tavern::ChestOpening::Free) {
        // The wait for the loot starts first, so that a request that cannot go out ends it.
        StartOpenChest(kind, false);
        tavern::CollectTavernChest(kind, isMultiple);
        return;
    }
    if (opening == tavern::ChestOpening::BuyKey) {
        std::shared_ptr<Item> key = tavern::StoreKey(kind);
        // Leaves before the lock is set. With no key to offer there would be no prompt, and so
        // nothing to wait for.
        if (!key) return;
        keyButtonsLocked_ = true;
        // Passes the current value back in, which changes no opening state and just applies the
        // new lock to the buttons.
        SetOpening(opening_);
        const Weak<UIWindowTavernNew> self(this);
        Ports::Get<MarchItemsPort>().ShowItemNeededOnTop(
            [self, key, kind] {
                UIWindowTavernNew* window = self.Get();
                if (window == nullptr) return;
                // Checked on confirming, as the balance may have changed since the tap. For a key
                // at 250 gold, a balance of 249 leads to the store popup and nothing is locked as
                // an opening; 250 goes through.
                if (Game::Instance().GoldAmount() < static_cast<std::uint32_t>(key->GoldCost)) {
                    UIWindowGeneralPopup::ShowGoToStore();
                    return;
                }
                // Must come before the purchase: StartOpenChest clears failed_flag_, so a failure
                // reported earlier would be lost and the wait would run to its limit.
                window->StartOpenChest(kind, false);
                Ports::Get<ItemUseListPort>().BuyAndUseItem(key, 1, [self](bool succeeded) {
                    if (!succeeded) tavern::OpeningFailed.Invoke();
                    // The counts are read again whether the purchase succeeded or not, and the
                    // window is looked up afresh because the answer may come after it has gone.
                    if (UIWindowTavernNew* w = self.Get()) w->SetKeyNumber();
                });
            },
            texts::Term("LootCrateKeyPopupText"), key);
        return;
    }
    // What remains is one owned key of this kind, used up by a single opening.
    StartOpenChest(kind, false);
    Ports::Get<ItemUseListPort>().UseItem(KeyItem(kind), 1, JsonObject());
    // An item window's bottom panel left on screen would lie over the reveal.
    if (UIManager* ui = UIManager::Instance()) ui->HideModalBottomMenu();
}

void UIWindowTavernNew::StartOpenChest(TavernKind kind, bool isMultiple) {
    failed_flag_ = false;
    // Locked before the routine starts. Whenever the routine ends its wait, its unlocking then
    // comes after this locking and not before it.
    SetOpening(true);
    StartRoutine(ShowRewards(kind, isMultiple));
    UpdateTimers();
}

// For callers that know the key and not the chest. A gold key opens the mystery chest; an item of
// another key type, or without key data, is treated as one for the secret chest.
void UIWindowTavernNew::StartOpenChest(const std::shared_ptr<Item>& keyItem, bool isMultiple) {
    const BaseItemLootCrateKey* key = tavern::KeyData(keyItem);
    StartOpenChest(key != nullptr && key->KeyType == ItemLootCrateKeyType::Gold ? TavernKind::Mystery
                                                                                : TavernKind::Secret,
                   isMultiple);
}

Routine UIWindowTavernNew::ShowRewards(TavernKind kind, bool isMultiple) {
    // Numbers the openings so that a newer one retires an older one still waiting. If opening 5
    // waits and 6 starts, 5 wakes, sees 6 and leaves without touching the loot or the buttons,
    // which now belong to 6.
    const std::uint64_t serial = ++openingSerial_;
    // Measured in unscaled time, so a change of game speed does not stretch or shorten the wait.
    const double deadline = Engine::Current().UnscaledTime() + kLootWaitSeconds;
    while (!_pendingRewardsToShow && !failed_flag_ && Engine::Current().UnscaledTime() < deadline) {
        co_await NextFrame{};
        // A later opening waits for its own loot.
        if (serial != openingSerial_) co_return;
    }
    // Decided by the loot alone: if it arrived together with a failure or right at the limit, it
    // is still shown.
    if (!_pendingRewardsToShow) {
        // Refused, failed or never answered: the player may open again.
        log::Info("[tavern] no loot came for the opening");
        SetOpening(false);
        UpdateTimers();
        co_return;
    }
    // Taken out before ShowUIData, which empties the slot these lines come from.
    const std::vector<ItemModel> lines = tavern::LootLines(JsonNode(*_pendingRewardsToShow));
    ShowUIData();
    // The chests are unlocked before the reveal is looked up, so a window without a reveal can
    // still open again.
    SetOpening(false);
    UIGiftReveal* reveal = _rewardReveal.Get();
    if (reveal == nullptr) co_return;
    const Weak<UIWindowTavernNew> self(this);
    // Stays empty with fewer than 2 keys. The count is the one ShowUIData has just read, not the
    // one from before the opening.
    std::function<void()> openMore;
    // The reveal's own open buttons leave it as its close button does, the close button with it.
    if (Keys(kind) >= 2) {
        openMore = [self, kind] {
            if (UIWindowTavernNew* w = self.Get()) {
                // The reveal goes first, so that the slider or the next opening is not covered by
                // it. OnOpenChestClick then decides anew, as a free opening or the keys may have
                // changed while the reveal stood open.
                w->HideRewardReveal();
                w->OnOpenChestClick(kind, true);
            }
        };
    }
    reveal->SetButtons(
        kind,
        [self, kind] {
            if (UIWindowTavernNew* w = self.Get()) {
                w->HideRewardReveal();
                w->OnOpenChestClick(kind, false);
            }
        },
        std::move(openMore));
    reveal->SetChestAnimation(kind, isMultiple);
    // Filled while still hidden; PlaySwitchToReveal is what brings it on screen.
    reveal->SetupRewards(lines);
    PlaySwitchToReveal();
    co_await EndOfFrame{};
}

void UIWindowTavernNew::PlaySwitchToReveal() {
    // Stays 0 without an animator, and the close button is then freed by a timer of zero length.
    float length = 0;
    if (Animator* animation = _animation.Get()) {
        animation->Play(tavern::kSwitchScreenState);
        // Asked after Play, so that the length is that of the switch and not of an earlier state.
        length = animation->GetCurrentAnimatorStateInfo(0).length;
    }
    views::Show(_rewardReveal, true);
    views::Show(_closeRewardRevealButton, true);
    // Blocks closing in two ways until the switch ends: the flag is tested by the close button's
    // listener, and the button itself is made inactive.
    switching_ = true;
    views::SetInteractable(_closeRewardRevealButton, false);
    const Weak<UIWindowTavernNew> self(this);
    TimerOptions options;
    options.owner = &Object();
    After(
        length,
        [self] {
            if (UIWindowTavernNew* window = self.Get()) {
                window->switching_ = false;
                views::SetInteractable(window->_closeRewardRevealButton, true);
            }
        },
        options)
        .AddTo(Object());
}

void UIWindowTavernNew::HideRewardReveal() {
    // Cleared here too, since the reveal can be left during the switch, for example by closing the
    // whole window.
    switching_ = false;
    views::Show(_rewardReveal, false);
    views::Show(_closeRewardRevealButton, false);
}

namespace {

// One chest's panel: title, the chest art, the state line and the three opening buttons.
UIWindowTavernNew::ChestControls BuildNewChestPanel(SceneObject* root, const std::string& name, float y,
                                                    const char* title, const char* art) {
    using namespace views;
    // Holds weak references; the scene keeps the objects alive. The free and key buttons get the
    // same position because one of them is hidden at a time.
    UIWindowTavernNew::ChestControls controls;
    SceneObject* panel = MakeRect(name, root, {1000, 560}, {0, y});
    panel->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    Text* caption = Label("Title", panel, {900, 60}, {0, 230}, 36);
    Localize(caption, title);
    controls.Title = Weak<Text>(caption);
    Button* chest = tavern::PictureButton("Chest", panel, {320, 220}, {0, 70}, art);
    controls.ChestButton = Weak<Button>(chest);
    controls.Label = Weak<Text>(Label("State", panel, {900, 50}, {0, -80}, 30));
    controls.OpenFree =
        Weak<Button>(MakeButton("Open Free", panel, {400, 110}, {-230, -190}, TermKey{"ClaimFree"}, 30));
    Button* key = MakeButton("Open Key", panel, {400, 110}, {-230, -190}, TermKey{"TavernOpenWithKey"}, 30);
    controls.OpenKey = Weak<Button>(key);
    controls.OpenMore =
        Weak<Button>(MakeButton("Open More", panel, {400, 110}, {230, -190}, TermKey{"TavernOpenMore"}, 30));
    return controls;
}

}  // namespace

SceneObject* UIWindowTavernNew::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    auto* window = root->AddComponent<UIWindowTavernNew>();
    auto* animation = root->AddComponent<Animator>();
    // Must be registered under the name that PlaySwitchToReveal plays; the duration given here
    // sets how long the close button stays locked.
    animation->AddState(tavern::kSwitchScreenState, tavern::kSwitchScreenSeconds);
    window->_animation = Weak<Animator>(animation);

    const tavern::KeysRow keys = tavern::BuildTitleAndKeys(*root);
    window->_secretKeyButton = Weak<Button>(keys.silver);
    window->_secretKeysText = Weak<Text>(keys.silverCount);
    window->_misteryKeyButton = Weak<Button>(keys.gold);
    window->_misteryKeysText = Weak<Text>(keys.goldCount);

    // With centres at 320 and -280 and a height of 560, the panels cover 40 to 600 and -560 to 0,
    // which leaves 40 between them.
    window->_secret =
        BuildNewChestPanel(root, "Secret Chest", 320, "TavernSecretChestTitle", "silver_chest_closed");
    window->_mystery =
        BuildNewChestPanel(root, "Mystery Chest", -280, "TavernMysteryChestTitle", "gold_chest_closed");
    const Weak<UIWindowTavernNew> self(window);
    for (const TavernKind kind : {TavernKind::Secret, TavernKind::Mystery}) {
        const ChestControls& controls = window->Controls(kind);
        // Both buttons run the same handler, which works out from the chest's state whether the
        // opening is free. A tap on a button that is a tick out of date is thus still handled by
        // the current state.
        for (const Weak<Button>* button : {&controls.OpenFree, &controls.OpenKey}) {
            if (Button* b = button->Get()) {
                b->onClick.AddPersistentListener([self, kind] {
                    if (UIWindowTavernNew* w = self.Get()) w->OnOpenChestClick(kind, false);
                });
            }
        }
        if (Button* more = controls.OpenMore.Get()) {
            more->onClick.AddPersistentListener([self, kind] {
                if (UIWindowTavernNew* w = self.Get()) w->OnOpenChestClick(kind, true);
            });
        }
    }

    // The reveal and the slider lie over the chests; the close button over them all, under the band
    // where toasts come down (a key used tells of itself there while the reveal opens).
    window->_rewardReveal = Weak<UIGiftReveal>(UIGiftReveal::Build(*root));
    Button* closeReveal = MakeButton("Close Reward Reveal", root, {110, 110}, {440, 0}, "X");
    AnchorToTop(closeReveal->Object(), -320);
    // Hidden from the start; the reveal and this button appear and go together.
    closeReveal->Object().SetActive(false);
    window->_closeRewardRevealButton = Weak<Button>(closeReveal);
    closeReveal->onClick.AddPersistentListener([self] {
        if (UIWindowTavernNew* w = self.Get(); w != nullptr && !w->IsSwitching()) w->HideRewardReveal();
    });

    UIModalChestSlider* slider = UIModalChestSlider::Build(*root);
    window->_chestSliderModal = Weak<UIModalChestSlider>(slider);
    slider->OnOpen = [self](const std::shared_ptr<Item>& key, std::int32_t count) {
        UIWindowTavernNew* w = self.Get();
        if (w == nullptr) return;
        // The wait starts before the keys are used, so that a failure or quick loot finds the
        // routine's state already reset. A count of 1 is shown as a single opening, 2 or more as a
        // multiple one.
        w->StartOpenChest(key, count > 1);
        Ports::Get<ItemUseListPort>().UseItem(key, count, JsonObject());
    };

    Button* close = MakeButton("Close", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    window->_closeButton = Weak<Button>(close);
    // The close button hides the panels first, then the window.
    close->onClick.AddPersistentListener([self] {
        if (UIWindowTavernNew* w = self.Get()) {
            w->HideRewardReveal();
            views::Show(w->_chestSliderModal, false);
        }
        // Runs even if the window is already gone; the weak lookup guards just the panels.
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
