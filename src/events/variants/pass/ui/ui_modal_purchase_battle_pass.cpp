/*
 * Offers a pass as a store package, with its rewards in a sideways scrolling row and, when the
 * last reward calls for it, a commander picture. Build makes the empty window; Setup resets it,
 * looks up the product by the pack's id and fills the cells; OnEnable lays the row out again a
 * frame later and scrolls it to the start. An unlock tap buys the copy of the product kept by
 * Setup, or tells the player that it cannot. The picture loads in its own routine, which checks
 * the image again after waiting.
 */
#include "events/variants/pass/ui/ui_modal_purchase_battle_pass.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/ports/commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/picture_loads.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// Step between cell centres, wider than the cell itself, which Setup sizes at 100.
constexpr float kPassCellSize = 170;
constexpr float kPassRewardsWidth = 860;
constexpr float kPassRewardsHeight = 200;

void HideTopPassScreen() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

}  // namespace

// Returns every child of the row, including cells switched off and waiting for destruction; an
// unset row gives an empty list.
std::vector<SceneObject*> UIModalPurchaseBattlePass::RewardCells() const {
    SceneObject* root = _rewardsRoot.Get();
    return root != nullptr ? root->Children() : std::vector<SceneObject*>{};
}

// May run repeatedly on the same modal, so it clears the previous offer before it looks for the
// new one.
void UIModalPurchaseBattlePass::Setup(const std::vector<ItemModel>& rewards, const std::string& promoPackId) {
    views::SetText(_windowTitle, texts::Term("BattlePassUnlockTitle"));
    views::SetText(_windowDescription, texts::Term("BattlePassUnlockDescription"));
    views::SetText(_buyButtonLabel, texts::Term("UnlockButton"));
    views::Show(_chestImage, false);
    // Cleared before the search, so that when no product matches, the unlock button cannot buy the
    // pack of an earlier call.
    _hasProduct = false;
    _product = {};
    views::SetText(_price, "");
    // Destruction waits for the frame's end: the cells leave the row's layout at once.
    for (SceneObject* cell : RewardCells()) {
        cell->SetActive(false);
        Destroy(cell);
    }
    views::Show(_commanderImage, false);
    const auto& products = Game::Instance().m_InAppPurchaseStoreItems;
    const auto found = std::find_if(products.begin(), products.end(), [&promoPackId](const auto& product) {
        return product && product->ProductBackEndId == promoPackId;
    });
    // The unlock button answers either way: without the pack's product it tells the player the
    // purchase cannot be made rather than doing nothing.
    views::Show(_unlockButton, true);
    if (Button* unlock = _unlockButton.Get()) {
        // Without this, each further Setup would add a listener and one tap would run
        // OnUnlockClick several times.
        unlock->onClick.RemoveAllListeners();
        Weak<UIModalPurchaseBattlePass> self(this);
        unlock->onClick.AddListener([self] {
            if (UIModalPurchaseBattlePass* modal = self.Get()) modal->OnUnlockClick();
        });
    }
    // The rewards and price stay empty on this path, but the button is already wired and
    // OnUnlockClick takes its no-product branch.
    if (found == products.end()) {
        log::Info("[events] no store product for the pass pack {}", promoPackId);
        return;
    }
    // A copy, so the purchase does not depend on the store list staying unchanged while the modal
    // is open.
    _product = **found;
    _hasProduct = true;
    views::SetText(_price, _product.price);
    SceneObject* root = _rewardsRoot.Get();
    std::optional<std::string> commanderImage;
    for (const ItemModel& reward : rewards) {
        // Without a row no cells are built, but the loop still runs to choose the commander.
        if (root != nullptr) {
            if (SceneObject* cell =
                    Ports::Get<RewardCellsPort>().BuildItemCell(*root, fmt::format("Reward {}", reward.Id))) {
                if (auto* rect = cell->GetComponent<RectTransform>()) rect->sizeDelta = {100, 100};
                cell->SetActive(true);
                if (IItemCell* itemCell = cell->GetComponent<IItemCell>())
                    ShowRewardLine(*itemCell, reward, GoldQuantity::FromCatalogue, false, false);
            }
        }
        // The last reward decides whether a commander shows.
        std::uint32_t id = 0;
        // Accepts only digits, at most nine of them. The largest, 999999999, fits 32 bits, so the
        // conversion below can neither throw nor overflow; an empty, signed or ten-digit id counts
        // as not numeric.
        const bool numeric = !reward.Id.empty() &&
                             std::all_of(reward.Id.begin(), reward.Id.end(), ::isdigit) &&
                             reward.Id.size() < 10;
        if (numeric) id = static_cast<std::uint32_t>(std::stoul(reward.Id));
        // Overwritten on each pass, so a last reward with a non-numeric id also clears a commander
        // found earlier.
        commanderImage = numeric ? Ports::Get<CommandersPort>().TalentPartCommanderImage(id) : std::nullopt;
    }
    LayoutRewards();
    views::Show(_commanderImage, commanderImage.has_value());
    // Stops a load from an earlier Setup, which could otherwise finish late and put the wrong
    // picture over this one.
    _commanderLoad.Stop();
    if (commanderImage) _commanderLoad = StartRoutine(ILoadCommanderImage(*commanderImage));
}

// Sizes the content and places the active cells by hand. It can be repeated at will, since it
// works only from the current children.
void UIModalPurchaseBattlePass::LayoutRewards() {
    SceneObject* root = _rewardsRoot.Get();
    auto* content = root != nullptr ? root->GetComponent<RectTransform>() : nullptr;
    if (content == nullptr) return;
    std::vector<RectTransform*> cells;
    // Cells of the previous offer may still be children until the frame ends; the active test
    // keeps them from taking up places.
    for (SceneObject* cell : root->Children())
        if (auto* rect = cell->GetComponent<RectTransform>(); rect != nullptr && cell->ActiveSelf())
            cells.push_back(rect);
    // Three cells make a row of 510 in the minimum width of 860, with centres at -170, 0 and 170.
    // Six make 1020, which widens the content beyond the frame so that it scrolls, with centres
    // from -425 to 425.
    const float row = static_cast<float>(cells.size()) * kPassCellSize;
    const float width = std::max(row, kPassRewardsWidth);
    content->sizeDelta = {width, kPassRewardsHeight};
    // The cells hang from the row's middle, the first at the left of the rewards.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->anchoredPosition = {(static_cast<float>(i) + 0.5f) * kPassCellSize - row / 2, 0};
}

void UIModalPurchaseBattlePass::OnEnable() {
    SimpleTweenScreen::OnEnable();
    // Enabling again replaces a pending scroll, so at most one such routine is kept.
    _rewardsLayout.Stop();
    _rewardsLayout = StartRoutine(IScrollRewardsToStart());
}

// Waits a frame so that destroyed cells are gone and the new ones are in place, then lays the row
// out before scrolling, since the scroll position depends on the content's width. Zero is the left
// end.
Routine UIModalPurchaseBattlePass::IScrollRewardsToStart() {
    co_await NextFrame{};
    LayoutRewards();
    if (ScrollRect* scroll = _rewardsScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
}

// The address is taken by value because the routine outlives the call that started it.
Routine UIModalPurchaseBattlePass::ILoadCommanderImage(std::string address) {
    if (_commanderImage.Get() == nullptr) co_return;
    const SpritePtr sprite = co_await LoadPictureBehindCircle(_commanderImage, address);
    // Fetched again after the wait, since the image may have been destroyed while the picture
    // loaded.
    Image* image = _commanderImage.Get();
    if (image == nullptr) co_return;
    if (!sprite) {
        log::Warn("[events] the commander picture {} did not load", address);
        co_return;
    }
    image->spriteName = sprite->name;
    image->atlasName = sprite->texture;
    // Made opaque only once a sprite has arrived; a failed load returns above and leaves the image
    // as it is.
    image->color.a = 1;
}

// The button goes first, so a second tap cannot start another purchase. Setup is what shows it
// again in this class. With a product the modal stays open after the call to the store port.
void UIModalPurchaseBattlePass::OnUnlockClick() {
    views::Show(_unlockButton, false);
    if (_hasProduct) {
        Ports::Get<StorePort>().BuyPackage(_product);
        return;
    }
    // The modal is hidden before the toast is asked for, and it closes even when there is no toast
    // instance.
    HideTopPassScreen();
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("PurchaseNotCompletedTitle"), texts::Term("PurchaseNotCompletedMessage"),
                     "_empty");
}

void UIModalPurchaseBattlePass::OnCollectClick() {
    HideTopPassScreen();
}

SceneObject* UIModalPurchaseBattlePass::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* modal = root->AddComponent<UIModalPurchaseBattlePass>();
    // Placed on the popup layer and set not to hide the screen beneath, which stays visible
    // through the dark 70 % backdrop.
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* body = MakeRect("Body", root, {960, 900});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title = Label("Title", body, {760, 70}, {0, 390}, 38, Utils::HexToColor("FFCE54"));
    Localize(title, "BattlePassUnlockTitle");
    modal->_windowTitle = Weak<Text>(title);
    Text* description = Label("Description", body, {860, 110}, {0, 290}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 24;
    Localize(description, "BattlePassUnlockDescription");
    modal->_windowDescription = Weak<Text>(description);
    Image* commander = Picture("Commander", body, {260, 260}, {0, 110});
    // Hidden until Setup finds a commander for the last reward.
    commander->Object().SetActive(false);
    modal->_commanderImage = Weak<Image>(commander);
    Image* chest = Picture("Chest", body, {200, 200}, {0, 110}, "event_pass_chest");
    modal->_chestImage = Weak<Image>(chest);
    // The rewards' row scrolls sideways inside its clipped frame, which catches the drags.
    SceneObject* rewards = MakeRect("Rewards", body, {kPassRewardsWidth, kPassRewardsHeight}, {0, -110});
    rewards->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    rewards->AddComponent<RectMask2D>();
    auto* scroll = rewards->AddComponent<ScrollRect>();
    scroll->vertical = false;
    SceneObject* content = MakeRect("Content", rewards, {kPassRewardsWidth, kPassRewardsHeight});
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchored and pivoted at the left middle, so a wider content grows to the right and its left
    // end stays the start of the scroll.
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0, 0.5f};
    scroll->content = Weak<RectTransform>(contentRect);
    modal->_rewardsScrollRect = Weak<ScrollRect>(scroll);
    modal->_rewardsRoot = Weak<SceneObject>(content);
    modal->_price = Weak<Text>(Label("Price", body, {300, 40}, {0, -280}, 28));
    // Gets no listener here; Setup adds it, so the button does nothing until an offer has been
    // set.
    Button* unlock = MakeButton("Unlock Button", body, {320, 90}, {0, -360}, TermKey{"UnlockButton"});
    modal->_unlockButton = Weak<Button>(unlock);
    modal->_buyButtonLabel = Weak<Text>(Caption(unlock));
    Button* close = MakeButton("Close", body, {90, 90}, {425, 395}, "X");
    // The close button is kept as the collect button, and its tap runs OnCollectClick, which only
    // hides the screen.
    modal->_collectButton = Weak<Button>(close);
    Weak<UIModalPurchaseBattlePass> self(modal);
    close->onClick.AddPersistentListener([self] {
        if (UIModalPurchaseBattlePass* m = self.Get()) m->OnCollectClick();
    });
    return root;
}

}  // namespace bluegray
