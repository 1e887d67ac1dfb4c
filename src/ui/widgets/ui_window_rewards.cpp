/*
 * Lays out a batch of rewards as tiles one page at a time and carries the rest over to the next
 * opening. SetupRewards fills the page, queues what does not fit and stores where the batch came
 * from; OnHide reads that state to decide what follows a close, and ShowNextPage reopens the
 * screen and feeds the queue back into SetupRewards. With the timer on, Update closes through
 * ScreenManager just as OnCloseModal does.
 */
#include "ui/widgets/ui_window_rewards.hpp"

#include <algorithm>

#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"

namespace bluegray {

void UIWindowRewards::Awake() {
    // The full width has to be taken before Update first runs, since Update overwrites sizeDelta.x
    // with a fraction of it.
    if (Image* bar = _rewardProgress.Get()) {
        if (RectTransform* rect = bar->rectTransform())
            _rewardProgressInitialWidth = static_cast<int>(rect->rect().width);
    }
}

void UIWindowRewards::OnEnable() {
    SimpleTweenScreen::OnEnable();
    if (Image* bar = _rewardProgress.Get()) bar->Object().SetActive(isTimer);
    // Reopening restarts the countdown and re-arms the automatic close; with hasBeenHidden still
    // true from an earlier opening, Update would not close the modal again.
    progress = 0;
    hasBeenHidden = false;
}

void UIWindowRewards::SetupRewards(const std::vector<ItemModel>& itemModels, bool isTavern, bool isEvent) {
    _nextUpItems.clear();
    _isTavern = isTavern;
    _isEvent = isEvent;
    _hasItemsNextUp = itemModels.size() > kPageSize;
    SceneObject* content = _rewardsContent.Get();
    if (content) {
        for (SceneObject* tile : content->Children()) Destroy(tile);
    }
    if (RectTransform* frame = _rewardContainer.Get()) {
        const std::size_t count = itemModels.size();
        // From six items on, count / 5 rows are added: 12 items give 2 rows and 330 + 330 = 660,
        // while 25 give 5, capped to 4, so 990.
        const int rows = count >= 6 ? static_cast<int>(std::min<std::size_t>(4, count / 5)) : 0;
        frame->sizeDelta.y = static_cast<float>(_rewardContainerInitialHeight + 165 * rows);
    }
    for (std::size_t i = 0; i < itemModels.size(); ++i) {
        // The page test comes before the content test, so the overflow is queued even when there
        // is no content to hold tiles.
        if (i >= kPageSize) {
            _nextUpItems.push_back(itemModels[i]);
            continue;
        }
        if (!content) continue;
        SceneObject* tile = nullptr;
        if (_buildRewardCell) {
            tile = _buildRewardCell(*content);
        } else if (SceneObject* prefab = _rewardPrefab.Get()) {
            tile = InstantiateWithReferences(*prefab, content);
        }
        if (!tile) continue;
        tile->SetActive(true);
        if (IItemCell* cell = tile->GetComponent<IItemCell>()) {
            ShowRewardLine(*cell, itemModels[i], GoldQuantity::FromCatalogue, false, true);
        } else {
            log::Error("the rewards modal's cell template has no item cell");
        }
    }
}

void UIWindowRewards::Update() {
    if (!isTimer) return;
    if (progress < kAutoCloseSeconds && Object().ActiveInHierarchy()) {
        progress += static_cast<float>(Engine::Current().DeltaTime());
        if (Image* bar = _rewardProgress.Get()) {
            if (RectTransform* rect = bar->rectTransform()) {
                // The clamp stops the last step from overshooting: at 3.02 seconds the bar has its
                // full width, and at 1.5 with a width of 400 it has 200.
                rect->sizeDelta.x = std::min(progress, kAutoCloseSeconds) / kAutoCloseSeconds *
                                    static_cast<float>(_rewardProgressInitialWidth);
            }
        }
    }
    if (progress > kAutoCloseSeconds && !hasBeenHidden) {
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
        hasBeenHidden = true;
    }
}

void UIWindowRewards::OnCloseModal() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
}

void UIWindowRewards::OnHide() {
    SimpleTweenScreen::OnHide();
    if (!_isTavern && !_isEvent) Ports::Get<QuestsPort>().OnHideChapterRewardPopup();
    if (_hasItemsNextUp && !_nextUpItems.empty()) {
        // On the engine, not on the modal: the modal's object goes inactive at the end of its
        // out-transition, which would end a routine it hosts.
        Engine::RoutineOptions options;
        if (ScreenManager* screens = ScreenManager::Instance()) options.owner = &screens->Object();
        Engine::Current().StartRoutine(ShowNextPage(Weak<UIWindowRewards>(this)), options);
        // Returning here leaves the tavern refresh to the last page: 60 items close as 25, 25 and
        // 10, and the third close reaches it.
        return;
    }
    if (_isTavern) Ports::Get<StorePort>().RefreshTavernWindow();
}

Routine UIWindowRewards::ShowNextPage(Weak<UIWindowRewards> modal) {
    co_await NextFrame{};
    co_await WaitSeconds(0.01);
    UIWindowRewards* self = modal.Get();
    if (!self) co_return;
    self->_hasItemsNextUp = false;
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens || !screens->HasScreen(kScreenName)) {
        log::Error("the next page of rewards cannot open: \"{}\" is not registered", kScreenName);
        co_return;
    }
    screens->Show(kScreenName);
    // A copy, because SetupRewards starts by clearing _nextUpItems: passed by reference, the list
    // would be empty before it was read.
    const std::vector<ItemModel> next = self->_nextUpItems;
    self->SetupRewards(next, true, false);
}

}  // namespace bluegray
