/*
 * Runs the panel that shows a chest's loot and offers to open the same chest again. Build
 * assembles the panel hidden; SetupRewards, SetButtons and SetChestAnimation then fill it through
 * the weak handles Build stored, skipping a widget that is gone. ChestClip links choosing a chest
 * to showing it: SetChestAnimation stores the clip name and OnEnable plays it when the panel is
 * activated. Tapping an open button hides the panel first and then runs the action given to
 * SetButtons, so that action can bring the panel up again with new loot.
 */
#include "store/tavern/ui_gift_reveal.hpp"

#include <algorithm>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/tavern/tavern_rules.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kRewardTile = 150;
// MakeRewardTile's `column - 2` centres exactly five columns, and the rule behind
// RewardContainerHeight also counts five lines to a row, so a change here has to be made in those
// places too.
constexpr std::size_t kRewardsPerRow = 5;

// One reward: the item's icon and its amount.
void MakeRewardTile(SceneObject& content, std::size_t index, const ItemModel& line) {
    using namespace views;
    // Integer division and remainder lay the tiles out row by row: index 7 gives column 2 and row
    // 1, which is x = 0 and y = -165 * 1.5 = -247.5.
    const float column = static_cast<float>(index % kRewardsPerRow);
    const float row = static_cast<float>(index / kRewardsPerRow);
    SceneObject* tile = MakeRect("Reward_" + line.Id, &content, {kRewardTile, kRewardTile});
    if (auto* rect = tile->GetComponent<RectTransform>()) {
        // Both anchors sit at the top centre of the content, so y counts down from its top edge
        // and the tiles keep their places when SetupRewards changes the content's height
        // afterwards.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {(column - 2) * tavern::kRewardRowHeight,
                                  -tavern::kRewardRowHeight * (row + 0.5f)};
    }
    tile->AddComponent<Image>()->color = Color{0.3f, 0.25f, 0.2f, 1};
    // An id the catalogue doesn't know still gets a tile: its icon has an empty sprite name and
    // RewardTileAmount receives a null item. The shared pointer is held to the end of the function
    // because that call takes a raw pointer.
    const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(line.Id);
    Picture("Icon", tile, {110, 110}, {0, 10}, item ? item->GetIconSpriteName() : std::string());
    Label("Amount", tile, {kRewardTile - 10, 40}, {0, -50}, 26)->text =
        Utils::FormatNumber(tavern::RewardTileAmount(line, item.get()));
}

}  // namespace

// Scrolling back to the top here keeps the position left from the previous loot from carrying
// over. An empty ChestClip means no chest was chosen yet, so nothing plays.
void UIGiftReveal::OnEnable() {
    if (ScrollRect* scroll = _rewardsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    if (Animator* chest = _chestAnimation.Get(); chest != nullptr && !ChestClip.empty())
        chest->Play(ChestClip);
}

void UIGiftReveal::OnDisable() {
    if (Animator* tavern = _tavernAnimation.Get()) tavern->Play(tavern::kChestExitState);
}

void UIGiftReveal::SetChestAnimation(TavernState::ChestKind kind, bool more) {
    // The name is stored even if nothing can play it now, since OnEnable reads it at the next
    // activation.
    ChestClip = tavern::ChestClipName(kind, more);
    // A panel already up plays the new chest at once; one coming up plays it as it shows.
    if (Animator* chest = _chestAnimation.Get(); chest != nullptr && Object().ActiveInHierarchy())
        chest->Play(ChestClip);
}

// Rebuilds the tiles from scratch for `lines`. The kept-aside list is cleared before the content
// is checked, so without a content object it ends up empty instead of holding the previous chest's
// lines.
void UIGiftReveal::SetupRewards(const std::vector<ItemModel>& lines) {
    _nextUpItems.clear();
    SceneObject* content = _rewardsContent.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
    // This takes the full line count, because RewardContainerHeight has its own cap of four extra
    // rows: 12 lines add two rows to the initial height, and 40 lines add four.
    const float height = tavern::RewardContainerHeight(lines.size(), _rewardContainerInitialHeight);
    if (RectTransform* container = _rewardContainer.Get())
        container->sizeDelta = {container->sizeDelta.x, height};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < tavern::kShownRewards) {
            MakeRewardTile(*content, i, lines[i]);
        } else {
            // The order is kept: of 30 lines, those at index 25 to 29 land here.
            _nextUpItems.push_back(lines[i]);
        }
    }
    // Rounds up to whole rows after capping at the tiles really made: 12 lines give (12 + 4) / 5 =
    // 3 rows and a height of 495, 40 lines count as 25 and give 5 rows, and no lines give 0.
    const std::size_t rows =
        (std::min(lines.size(), tavern::kShownRewards) + kRewardsPerRow - 1) / kRewardsPerRow;
    if (auto* rect = content->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, tavern::kRewardRowHeight * static_cast<float>(rows)};
}

std::size_t UIGiftReveal::TileCount() const {
    const SceneObject* content = _rewardsContent.Get();
    return content != nullptr ? content->Children().size() : 0;
}

// Points both buttons at the chest just opened. Without `openChest` the first button only closes
// the panel; without `openMoreChest` the second button is hidden.
void UIGiftReveal::SetButtons(TavernState::ChestKind kind, std::function<void()> openChest,
                              std::function<void()> openMoreChest) {
    if (Image* icon = _openButtonKeyIcon.Get()) icon->spriteName = tavern::KeySprite(kind, false);
    if (Image* icon = _openAllButtonKeyIcon.Get()) icon->spriteName = tavern::KeySprite(kind, true);
    SceneObject* panel = &Object();
    if (Button* open = _openChestButton.Get()) {
        // The old listener has to go first, or a tap would also run the action of the chest shown
        // before.
        open->onClick.RemoveAllListeners();
        open->onClick.AddListener([panel, openChest = std::move(openChest)] {
            panel->SetActive(false);
            if (openChest) openChest();
        });
    }
    if (Button* more = _openMoreChestButton.Get()) {
        // `openMoreChest` is tested here and once more below before the listener's capture moves
        // it away; after the move its content can't be relied on.
        more->Object().SetActive(static_cast<bool>(openMoreChest));
        more->onClick.RemoveAllListeners();
        if (openMoreChest) {
            more->onClick.AddListener([panel, openMoreChest = std::move(openMoreChest)] {
                panel->SetActive(false);
                openMoreChest();
            });
        }
    }
}

UIGiftReveal* UIGiftReveal::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* panel = Stretched("Reward Reveal", &parent);
    panel->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 1};
    auto* reveal = panel->AddComponent<UIGiftReveal>();
    auto* tavernAnimation = panel->AddComponent<Animator>();
    tavernAnimation->AddState(tavern::kChestExitState, tavern::kChestExitSeconds);
    reveal->_tavernAnimation = Weak<Animator>(tavernAnimation);
    Text* title = Label("Title", panel, {900, 70}, {}, 40);
    Localize(title, "TavernRewardsTitle");
    // Under the band where toasts come down: a key used tells of itself there as the reveal opens.
    AnchorToTop(title->Object(), -330);
    reveal->_title = Weak<Text>(title);
    // The opened chest, behind the loot: its clips open one chest or several of either kind.
    SceneObject* chest = MakeRect("Chest", panel, {1, 1}, {});
    auto* chestAnimation = chest->AddComponent<Animator>();
    // Registers the four clips under names from ChestClipName, the same function SetChestAnimation
    // uses, so the two can't drift apart. A new chest kind needs its states added here.
    for (const TavernState::ChestKind kind :
         {TavernState::ChestKind::Secret, TavernState::ChestKind::Mystery}) {
        for (const bool more : {false, true})
            chestAnimation->AddState(tavern::ChestClipName(kind, more), tavern::kChestOpenSeconds);
    }
    reveal->_chestAnimation = Weak<Animator>(chestAnimation);
    SceneObject* container = MakeRect("Reward Container", panel, {900, 960}, {0, 80});
    reveal->_rewardContainer = Weak<RectTransform>(container->GetComponent<RectTransform>());
    ScrollRect* scroll = MakeVerticalScroll("Rewards", container, {900, 960}, {});
    reveal->_rewardsScrollRect = Weak<ScrollRect>(scroll);
    // If the scroll has no content, the handle stays empty; SetupRewards then makes no tiles and
    // TileCount returns 0.
    if (RectTransform* content = scroll->content.Get())
        reveal->_rewardsContent = Weak<SceneObject>(&content->Object());
    Button* open = MakeButton("Open Again", panel, {380, 110}, {-220, 0}, TermKey{"TavernOpenAgain"}, 30);
    AnchorToBottom(open->Object(), 330);
    reveal->_openChestButton = Weak<Button>(open);
    reveal->_openButtonKeyIcon = Weak<Image>(Picture("Key Icon", &open->Object(), {60, 60}, {-150, 0}));
    Button* more = MakeButton("Open More", panel, {380, 110}, {220, 0}, TermKey{"TavernOpenMore"}, 30);
    AnchorToBottom(more->Object(), 330);
    reveal->_openMoreChestButton = Weak<Button>(more);
    reveal->_openAllButtonKeyIcon = Weak<Image>(Picture("Key Icon", &more->Object(), {60, 60}, {-150, 0}));
    panel->SetActive(false);
    return reveal;
}

}  // namespace bluegray
