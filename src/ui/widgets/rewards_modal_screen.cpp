#include "ui/widgets/rewards_modal_screen.hpp"

#include "foundation/engine/ports.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widgets/ui_window_rewards.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::RewardsModalScreen {
namespace {

constexpr Vector2 kCardSize{1000, 1400};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kCard{0.11f, 0.12f, 0.16f, 1};

// Lays the tiles out in rows of five from the content's top, each frame (SetupRewards replaces them).
// An item tile is 200 wide and 240 tall with its name under it: drawn at four fifths it leaves a gap
// to its neighbours, and five rows of them fit the tallest frame (330 + 4 x 165), so no name runs
// into the next tile and no count is covered.
class RewardTilesLayout final : public Component {
  public:
    static constexpr int kColumns = 5;
    static constexpr float kScale = 0.8f;
    static constexpr float kColumnPitch = 184;
    static constexpr float kRowPitch = 197;
    // From the content's top to a tile's centre: the tile's top half (100 of 200, scaled) and a margin.
    static constexpr float kTopToCentre = 84;

  protected:
    void LateUpdate() override {
        int index = 0;
        for (SceneObject* tile : Object().Children()) {
            if (!tile->ActiveSelf()) continue;
            auto* rect = tile->GetComponent<RectTransform>();
            if (rect == nullptr) continue;
            const int column = index % kColumns;
            const int row = index / kColumns;
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->localScale = {kScale, kScale, 1};
            rect->anchoredPosition = {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnPitch,
                                      -kTopToCentre - static_cast<float>(row) * kRowPitch};
            ++index;
        }
    }
};

Routine Fill(Weak<ScreenManager> screens, std::vector<ItemModel> items, bool isTavern, bool isEvent) {
    co_await NextFrame{};
    co_await WaitSeconds{0.01};
    ScreenManager* manager = screens.Get();
    if (manager == nullptr) co_return;
    const auto& registered = manager->Screens();
    const auto it = registered.find(UIWindowRewards::kScreenName);
    auto* modal = it != registered.end() ? dynamic_cast<UIWindowRewards*>(it->second.Get()) : nullptr;
    if (modal != nullptr && !items.empty()) modal->SetupRewards(items, isTavern, isEvent);
}

}  // namespace

void RegisterBuilder() {
    ScreenBuilders::Instance().Register(
        UIWindowRewards::kScreenName, [](SceneObject& parent) { return Build(parent); },
        ScreenPlacement::MainScene);
}

SceneObject* Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(UIWindowRewards::kScreenName, &parent);
    root->SetActive(false);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    SceneObject* background = views::Stretched("Background", root);
    background->AddComponent<Image>()->color = kDim;
    SceneObject* body = views::MakeRect("Body", root, kCardSize);
    body->AddComponent<Image>()->color = kCard;
    views::Label("Title", body, {900, 90}, {0, 610}, 48)->text = Localization::Instance().Get("Rewards");

    // The frame grows downwards with the rows (SetupRewards), from under the title to above the
    // progress bar; the tiles go into its scrolling content.
    SceneObject* frame = views::MakeRect("Frame", body, {920, 330}, {0, 545});
    frame->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    auto* scroll = frame->AddComponent<ScrollRect>();
    SceneObject* content = views::Stretched("Content", frame);
    content->AddComponent<RewardTilesLayout>();
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());

    // The auto-close bar (shown only when the template asks for it).
    Image* bar = views::Picture("Progress", body, {800, 20}, {0, -520});
    bar->color = Color{0.3f, 0.7f, 0.3f, 1};

    SceneObject* templates = SceneObject::Create("[Templates]", root);
    templates->SetActive(false);
    SceneObject* cell = Ports::Get<RewardCellsPort>().BuildItemCell(*templates, "Reward");

    Button* close = views::MakeButton("Close", body, {300, 110}, {0, -620}, "OK", 36);
    close->Object().AddComponent<UICloseWindowButton>();

    auto* modal = root->AddComponent<UIWindowRewards>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    modal->cancelSelection = Weak<Selectable>(close);
    modal->_rewardsScrollRect = Weak<ScrollRect>(scroll);
    modal->_rewardsContent = Weak<SceneObject>(content);
    modal->_rewardContainer = Weak<RectTransform>(frame->GetComponent<RectTransform>());
    modal->_rewardProgress = Weak<Image>(bar);
    modal->_rewardPrefab = Weak<SceneObject>(cell);
    modal->_buildRewardCell = [](SceneObject& content) {
        return Ports::Get<RewardCellsPort>().BuildItemCell(content, "Reward");
    };
    return root;
}

bool ShowRewards(std::vector<ItemModel> items, bool isTavern, bool isEvent) {
    ScreenManager* manager = ScreenManager::Find();
    if (manager == nullptr || !manager->HasScreen(UIWindowRewards::kScreenName)) {
        log::Error("rewards: \"{}\" cannot show here", UIWindowRewards::kScreenName);
        return false;
    }
    manager->Show(UIWindowRewards::kScreenName);
    manager->StartRoutine(Fill(Weak<ScreenManager>(manager), std::move(items), isTavern, isEvent));
    return true;
}

}  // namespace bluegray::RewardsModalScreen
