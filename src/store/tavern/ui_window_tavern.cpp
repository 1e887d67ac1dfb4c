/*
 * Runs a screen with two chest panels and carries an opening from the tap to its loot. A tap
 * reaches OnOpenChestClick, which picks the free, owned-key, bought-key or key-count route; the
 * routes that open a chest here call StartOpenChest before their request goes out. That starts
 * ShowRewards, which polls the static slot _pendingRewardsToShow until loot, a failure or the time
 * limit ends the wait. _waitOpenAnimation marks the opening under way, and CheckChestTimer turns
 * it into button state. ShowUIData empties the slot, so it has to run between one opening's loot
 * and the next opening.
 */
#include "store/tavern/ui_window_tavern.hpp"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/inventory_grid_port.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ports/march_items_port.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/item_catalogue.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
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
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/rewards_modal_screen.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using TavernKind = TavernState::ChestKind;

}  // namespace

// Static, so a caller can hand over loot without holding a window. Nothing is shown from here: a
// waiting ShowRewards finds the slot filled when it next looks.
void UIWindowTavern::SetRewardsToShow(const JsonNode& rewardsData) {
    tavern::KeepRewardsToShow(_pendingRewardsToShow, rewardsData);
}

UIWindowTavern* UIWindowTavern::Find() {
    return tavern::FindWindow<UIWindowTavern>();
}

void UIWindowTavern::OnShow() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftHide();
    // A quest guide that led here has done its work.
    if (GameManager::isGuideActive) Ports::Get<TutorialPort>().CloseCurrentGuide();
    // The handler holds a bare this, so the subscription must not outlive the window; OnHide drops
    // it. The handler just raises a flag, and ShowRewards acts on it when it next runs.
    failed_ = tavern::OpeningFailed.Subscribe([this] { failed_flag_ = true; });
    // Has to come before SetMultipleButtons, which decides from the key counts this call reads
    // again.
    ShowUIData();
    SetTooltips();
    SetMultipleButtons();
    SimpleTweenScreen::OnShow();
}

void UIWindowTavern::SetTooltips() {
    // Both loops over the kinds share one rule: Mystery goes with the gold key, Secret with the
    // silver one. A button that does not exist is passed over.
    for (const TavernKind kind : {TavernKind::Secret, TavernKind::Mystery}) {
        if (Button* key = (kind == TavernKind::Mystery ? _misteryKeyButton : _secretKeyButton).Get())
            tavern::SetKeyTooltip(*key, kind);
        const ChestControls& controls = kind == TavernKind::Mystery ? _mystery : _secret;
        if (Button* chest = controls.ChestButton.Get()) tavern::SetChestTooltip(*chest, kind);
    }
}

void UIWindowTavern::OnHide() {
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    timer_.Dispose();
    failed_.Dispose();
    // An opening cut short by hiding must not leave the chests locked at the next show.
    _waitOpenAnimation = false;
    if (Component* menu = _bottomMenu.Get()) Ports::Get<InventoryGridPort>().ShowBottomMenu(*menu, false);
}

void UIWindowTavern::ShowUIData() {
    // Both chests start their animations again, closed.
    for (const ChestControls* controls : {&_secret, &_mystery}) {
        // Switching the object off and on restarts the animator, so a chest left open by the last
        // opening is closed again.
        if (Animator* animator = controls->ChestAnimator.Get()) {
            animator->Object().SetActive(false);
            animator->Object().SetActive(true);
        }
    }
    // The counts start from zero before ShowOwnedKeys works on the window, so none is carried over
    // from an earlier showing.
    _silverKeys = _goldKeys = 0;
    // Loot already shown is dropped here. If it stayed, the next ShowRewards would find the slot
    // filled and show the old loot without waiting.
    _pendingRewardsToShow.reset();
    timer_.Dispose();
    _waitOpenAnimation = false;
    timer_ = tavern::TickEverySecond(*this);
    tavern::ShowOwnedKeys(*this);
}

// Looks at the key counts alone: 1 key hides the button, 2 show it. CheckChestTimer sets the same
// buttons with one more condition, that no free opening is available.
void UIWindowTavern::SetMultipleButtons() {
    views::Show(_mystery.OpenMultiple, _goldKeys > 1);
    views::Show(_secret.OpenMultiple, _silverKeys > 1);
}

void UIWindowTavern::UpdateTimers() {
    CheckChestTimer(TavernKind::Secret);
    CheckChestTimer(TavernKind::Mystery);
}

// Brings one chest's buttons and state line up to date. Exceptions are caught per chest, so a
// failure on the secret chest still lets UpdateTimers go on to the mystery chest.
void UIWindowTavern::CheckChestTimer(TavernKind kind) {
    try {
        const TavernChestState* chest = tavern::ChestOf(kind);
        if (chest == nullptr) return;
        const ChestControls& controls = kind == TavernKind::Mystery ? _mystery : _secret;
        const std::int32_t keys = kind == TavernKind::Mystery ? _goldKeys : _silverKeys;
        const bool free = chest->IsAvailableFree();
        // The free and key buttons share one place on the panel, so exactly one of them is shown.
        // With 3 keys and a free opening, just the free button shows; once it is used, the key
        // button and the several-at-once button take over.
        views::Show(controls.OpenFree, free);
        views::Show(controls.OpenKey, !free);
        views::Show(controls.OpenMultiple, !free && keys >= 2);
        // Taps are blocked through interactability while visibility still follows the chest. The
        // several-at-once button is not blocked here; OnOpenChestClick turns its taps away.
        views::SetInteractable(controls.OpenFree, !_waitOpenAnimation);
        views::SetInteractable(controls.OpenKey, !_waitOpenAnimation);
        const tavern::ChestLine line = tavern::OlderChestStateLine(*chest);
        if (Text* label = controls.Label.Get()) {
            label->text = line.Text;
            label->color = line.Free ? tavern::kFreeGreen : Color::White();
        }
    } catch (const std::exception& error) {
        log::Error("[tavern] the chest state check failed: {}", error.what());
    }
}

void UIWindowTavern::LogCollectChestMetric(const TavernChestState& chestState) {
    if (GameManager* controller = GameManager::Instance()) {
        // The cost is read from the chest's state at the time of the call, so this has to run
        // before the free opening is collected; afterwards the same opening could be logged as
        // "key".
        JsonObject parameters;
        parameters["type"] = ChestKindName(chestState.Kind);
        parameters["cost"] = chestState.IsAvailableFree() ? "free" : "key";
        controller->LogMetric("openTavernChest", parameters);
    }
}

// Takes taps from both chests' buttons; isMultiple is true just for the several-at-once button.
// The route is worked out once, from the state at the time of the tap, and the branches below act
// on that result.
void UIWindowTavern::OnOpenChestClick(TavernKind kind, bool isMultiple) {
    const TavernChestState* chest = tavern::ChestOf(kind);
    // The flag is tested here as well as on the buttons, because the several-at-once button stays
    // tappable during an opening.
    if (chest == nullptr || _waitOpenAnimation) return;
    const std::int32_t keys = kind == TavernKind::Mystery ? _goldKeys : _silverKeys;
    const std::shared_ptr<Item> keyItem = kind == TavernKind::Mystery ? _goldKeyItem : _silverKeyItem;
    const tavern::ChestOpening opening = tavern::ChestOpeningOf(chest->IsAvailableFree(), keys, isMultiple);
    if (opening == tavern::ChestOpening::PickKeyCount) {
        // Choosing how many keys to use happens in the bottom panel, so no opening starts and no
        // metric is logged on this route.
        if (Component* menu = _bottomMenu.Get())
            Ports::Get<InventoryGridPort>().SetupTavernKeyBottomMenu(*menu, keyItem);
        return;
    }
    LogCollectChestMetric(*chest);
    if (opening == tavern::ChestOpening::Free) {
        StartOpenChest(kind);
        tavern::CollectTavernChest(kind, isMultiple);
        return;
    }
    if (opening == tavern::ChestOpening::BuyKey) {
        std::shared_ptr<Item> key = tavern::StoreKey(kind);
        if (!key) return;
        // The prompt may be answered after the window is gone. The weak reference makes the
        // callback do nothing then, while the captured key keeps the item alive.
        const Weak<UIWindowTavern> self(this);
        Ports::Get<MarchItemsPort>().ShowItemNeededOnTop(
            [self, key, kind] {
                UIWindowTavern* window = self.Get();
                if (window == nullptr) return;
                // Gold is compared when the prompt is confirmed, not when the chest was tapped,
                // since the balance can change in between. With a key at 100 gold, 99 leads to the
                // store popup and no opening starts, while 100 goes on to buy.
                if (Game::Instance().GoldAmount() < static_cast<std::uint32_t>(key->GoldCost)) {
                    UIWindowGeneralPopup::ShowGoToStore();
                    return;
                }
                window->StartOpenChest(kind);
                Ports::Get<ItemUseListPort>().BuyAndUseItem(key, 1, [](bool succeeded) {
                    // A refused purchase brings no loot. Raising OpeningFailed ends the wait in
                    // ShowRewards at once instead of after the full time limit.
                    if (!succeeded) tavern::OpeningFailed.Invoke();
                });
            },
            texts::Term("LootCrateKeyPopupText"), key);
        return;
    }
    StartOpenChest(kind);
    Ports::Get<ItemUseListPort>().UseItem(keyItem, 1, JsonObject());
    if (Component* menu = _bottomMenu.Get()) Ports::Get<InventoryGridPort>().ShowBottomMenu(*menu, false);
}

void UIWindowTavern::StartOpenChest(TavernKind kind) {
    // Cleared before the caller sends its request. A failure reported during that very call then
    // sets the flag afterwards and is not wiped out.
    failed_flag_ = false;
    StartRoutine(ShowRewards());
    PlayOpenAnimation(kind);
    _waitOpenAnimation = true;
    // Called at once so that the buttons lock with the tap; otherwise they would take taps until
    // the next tick.
    UpdateTimers();
}

void UIWindowTavern::PlayOpenAnimation(TavernKind kind) {
    Animator* animator = (kind == TavernKind::Mystery ? _mystery : _secret).ChestAnimator.Get();
    // Without an animator the opening goes on, and the loot is shown by the routine StartOpenChest
    // has started.
    if (animator == nullptr) return;
    animator->Play(kOpenState);
    // The animation's end shows the loot once more.
    const Weak<UIWindowTavern> self(this);
    TimerOptions options;
    options.owner = &Object();
    // Hiding the window during the animation cancels the timer, so the loot does not come up over
    // another screen.
    options.stopOnDisable = true;
    After(
        animator->GetCurrentAnimatorStateInfo(0).length,
        [self] {
            if (UIWindowTavern* window = self.Get()) window->OnChestOpenAnimationFinished();
        },
        options)
        .AddTo(Object());
}

// Entry for callers that hold a key item and not a chest kind. A gold key means the mystery chest;
// any other key, or an item without key data, means the secret chest.
void UIWindowTavern::StartOpenChest(const std::shared_ptr<Item>& keyItem) {
    const BaseItemLootCrateKey* key = tavern::KeyData(keyItem);
    StartOpenChest(key != nullptr && key->KeyType == ItemLootCrateKeyType::Gold ? TavernKind::Mystery
                                                                                : TavernKind::Secret);
    StartRoutine(ShowRewards());
}

void UIWindowTavern::OnChestOpenAnimationFinished() {
    StartRoutine(ShowRewards());
}

Routine UIWindowTavern::ShowRewards() {
    // Unscaled time keeps the limit in real seconds even if game time is slowed or paused. An
    // opening started at 100 gives up at 120.
    const double deadline = Engine::Current().UnscaledTime() + kLootWaitSeconds;
    while (!_pendingRewardsToShow && !failed_flag_ && Engine::Current().UnscaledTime() < deadline)
        co_await NextFrame{};
    // Tests the loot and not the failure flag, so loot that has arrived is shown even if a failure
    // was reported too. The slot stays filled after showing, which lets the run started at the
    // animation's end pass the wait at once.
    if (!_pendingRewardsToShow) {
        // Refused, failed or never answered: the buttons take taps again.
        if (_waitOpenAnimation) log::Info("[tavern] no loot came for the opening");
        _waitOpenAnimation = false;
        UpdateTimers();
        co_return;
    }
    // The rewards modal fills itself a frame after it shows; as the tavern's it refreshes this
    // window when it hides.
    RewardsModalScreen::ShowRewards(tavern::LootLines(JsonNode(*_pendingRewardsToShow)), true, false);
    co_await NextFrame{};
    // Clearing the flag does not touch the buttons; they take taps again when CheckChestTimer next
    // runs.
    _waitOpenAnimation = false;
    co_await EndOfFrame{};
}

namespace {

// Builds one panel and returns weak references to its parts; the scene owns the objects. The free
// and key buttons are placed on top of each other on purpose, as CheckChestTimer shows one at a
// time.
UIWindowTavern::ChestControls BuildOlderChestPanel(SceneObject* root, const std::string& name, float y,
                                                   const char* title, const char* art) {
    using namespace views;
    UIWindowTavern::ChestControls controls;
    // Low enough for both panels to stay clear of the inventory's bottom panel, which the keys'
    // several-at-once opening brings up at the window's foot.
    SceneObject* panel = MakeRect(name, root, {1000, 480}, {0, y});
    panel->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    Localize(Label("Title", panel, {900, 60}, {0, 205}, 36), title);
    Button* chest = tavern::PictureButton("Chest", panel, {320, 200}, {0, 70}, art);
    controls.ChestButton = Weak<Button>(chest);
    auto* animator = chest->Object().AddComponent<Animator>();
    // Registers the state that PlayOpenAnimation plays; its duration is what later times the
    // second showing of the loot.
    animator->AddState(UIWindowTavern::kOpenState, tavern::kChestOpenSeconds);
    controls.ChestAnimator = Weak<Animator>(animator);
    Text* label = Label("State", panel, {900, 70}, {0, -80}, 28);
    controls.Label = Weak<Text>(label);
    controls.OpenFree =
        Weak<Button>(MakeButton("Open Free", panel, {400, 110}, {-230, -175}, TermKey{"ClaimFree"}, 30));
    controls.OpenKey = Weak<Button>(
        MakeButton("Open Key", panel, {400, 110}, {-230, -175}, TermKey{"TavernOpenWithKey"}, 30));
    controls.OpenMultiple = Weak<Button>(
        MakeButton("Open Multiple", panel, {400, 110}, {230, -175}, TermKey{"TavernOpenMore"}, 30));
    SceneObject* buttonKeys = MakeRect("Button Keys", panel, {120, 50}, {-230, -120});
    controls.ButtonKeys = Weak<SceneObject>(buttonKeys);
    controls.ButtonKeysText = Weak<Text>(Label("Text", buttonKeys, {120, 50}, {}, 26));
    buttonKeys->SetActive(false);
    return controls;
}

}  // namespace

SceneObject* UIWindowTavern::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    auto* window = root->AddComponent<UIWindowTavern>();

    const tavern::KeysRow keys = tavern::BuildTitleAndKeys(*root);
    window->_secretKeyButton = Weak<Button>(keys.silver);
    window->_secretKeysText = Weak<Text>(keys.silverCount);
    window->_misteryKeyButton = Weak<Button>(keys.gold);
    window->_misteryKeysText = Weak<Text>(keys.goldCount);

    // Measured from the panels' centres, 480 high at 390 and -105, they cover 150 to 630 and -345
    // to 135, which leaves a gap of 15.
    window->_secret =
        BuildOlderChestPanel(root, "Secret Chest", 390, "TavernSecretChestTitle", "silver_crate_icon");
    window->_mystery =
        BuildOlderChestPanel(root, "Mystery Chest", -105, "TavernMysteryChestTitle", "gold_crate_icon");
    // The listeners live on buttons and may run late, so they hold the window weakly and look it
    // up at each tap.
    const Weak<UIWindowTavern> self(window);
    for (const TavernKind kind : {TavernKind::Secret, TavernKind::Mystery}) {
        const ChestControls& controls = kind == TavernKind::Mystery ? window->_mystery : window->_secret;
        for (const Weak<Button>* button : {&controls.OpenFree, &controls.OpenKey}) {
            if (Button* b = button->Get()) {
                b->onClick.AddPersistentListener([self, kind] {
                    if (UIWindowTavern* w = self.Get()) w->OnOpenChestClick(kind, false);
                });
            }
        }
        if (Button* multiple = controls.OpenMultiple.Get()) {
            multiple->onClick.AddPersistentListener([self, kind] {
                if (UIWindowTavern* w = self.Get()) w->OnOpenChestClick(kind, true);
            });
        }
    }
    // If no menu is built, _bottomMenu stays empty; the places in this window that use it check
    // for that.
    if (Component* menu = Ports::Get<InventoryGridPort>().BuildBottomMenu(*root, "Bottom Menu")) {
        if (auto* rect = menu->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -560};
        menu->Object().SetActive(false);
        window->_bottomMenu = Weak<Component>(menu);
    }
    Button* close = MakeButton("Close", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    close->onClick.AddPersistentListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
