/*
 * Shows today's daily reward, collects it and plays the collection. UpdateView draws the panel
 * from the Game state, and its available flag decides between the buttons and the collected look.
 * Both buttons lead to Collect, one directly and one by way of a video; Collect waits for the
 * bonus call, then either clears the flag and starts AnimateCollect or redraws the panel. The end
 * of that animation refreshes the store and redraws too. Callbacks and routines can outlast the
 * panel, so they hold it weakly and check it before use.
 */
#include "store/ui/daily/ui_daily_rewards.hpp"

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/daily/daily_bonus.hpp"
#include "store/ports/store_services_port.hpp"
#include "store/ui/theme_decoration.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The panel built last, for Find; not owned, and cleared when that panel is destroyed.
UIDailyRewards* g_panel = nullptr;

// The rectangle's turn about the view axis, in degrees.
float TurnOf(const RectTransform& rect) {
    const Quaternion& q = rect.localRotation;
    // A turn by a about the view axis has z = sin(a / 2) and w = cos(a / 2), so atan2 gives half
    // the angle: for 90 degrees both are 0.707, atan2 gives 45 and doubling restores 90. This
    // holds just for rotations about that one axis.
    return 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265358979f;
}

// Turns the rectangle about the view axis to `degrees` (360 more than now is a full turn).
std::shared_ptr<ValueTween<float>> TurnTo(RectTransform& rect, float degrees, float duration) {
    const Weak<RectTransform> weak(&rect);
    // The angle is tweened as a plain number, so 0 to 360 passes through a whole turn although
    // both ends look alike. Once the rectangle is gone the getter answers 0 and the setter does
    // nothing.
    return TweenTo([weak] { return weak.Get() != nullptr ? TurnOf(*weak.Get()) : 0.0f; },
                   [weak](float angle) {
                       if (RectTransform* r = weak.Get()) r->localRotation = Quaternion::AboutZ(angle);
                   },
                   degrees, duration);
}

// A video watched to its end while the panel is hidden: the reward is collected all the same,
// with the video flag (a 200 clears the available flag).
Routine CollectWithoutPanel() {
    // The result is dropped because there is no panel to animate or redraw; the next OnEnable
    // draws from the Game state.
    co_await store::DailyBonus::CollectDailyBonus(true);
}

}  // namespace

UIDailyRewards* UIDailyRewards::Find() {
    return g_panel;
}

void UIDailyRewards::OnEnable() {
    UpdateView();
    HandleEventDecoration();
}

void UIDailyRewards::HandleEventDecoration() {
    if (_themeDecoration.Get() == nullptr) return;
    const Weak<UIDailyRewards> self(this);
    decorationTimer_ = After(
        0.5,
        [self] {
            UIDailyRewards* panel = self.Get();
            Image* image = panel != nullptr ? panel->_themeDecoration.Get() : nullptr;
            if (image == nullptr) return;
            store::ShowThemeDecoration(*image, panel->random_);
        },
        TimerOptions{TimeMode::Scaled, false, &Object(), true});
}

void UIDailyRewards::OnDestroy() {
    // A newer panel may have been built before this one is destroyed; it must stay findable.
    if (g_panel == this) g_panel = nullptr;
}

void UIDailyRewards::UpdateView() {
    const Game& game = Game::Instance();
    // A missing reward list counts as an empty one.
    const JsonArray rewards = game.m_DailyReward.value_or(JsonArray());
    const std::int32_t day = game.m_CurrentRewardIdToBeCollectedForDailyReward;
    const bool available = game.m_IsDailyBonusAvailable;
    views::SetText(_description,
                   store::DailyBonus::Description(rewards, day, game.m_CurrentDayInARowForDailyReward));
    // Both stay empty when today has no item or the item is unknown, which clears what an earlier
    // draw left.
    std::string name, sprite;
    if (const auto itemId = store::DailyBonus::TodaysItem(rewards, day)) {
        if (const auto item = Ports::Get<ItemsPort>().DescribeItem(*itemId)) {
            name = item->Title;
            sprite = item->IconSpriteName;
        }
    }
    if (Image* image = _itemDisplay.Get()) image->spriteName = sprite;
    // Removed before a new copy is made, so repeated redraws leave one copy at most.
    if (SceneObject* clone = _clone.Get()) Destroy(clone);
    _clone = {};
    if (!available) ShowCollectedCopy();
    // Comes after the copy, which is made from this display and needs the sprite set above.
    views::Show(_itemDisplay, available);
    views::SetText(_itemName, Utils::EscapeRichText(name));
    views::Show(_collectButton, available);
    views::Show(_watchAdButton, available);
    views::Show(_collectedLabel, !available);
    views::Show(_redDot, available);
    // Also undoes the disabling done by ShowVideoAd and Collect, which is how the buttons come
    // back after a failed collection.
    for (const Weak<ScaleButton>* button : {&_collectButton, &_watchAdButton}) {
        if (ScaleButton* b = button->Get()) b->interactable = available;
    }
}

void UIDailyRewards::ShowCollectedCopy() {
    Image* display = _itemDisplay.Get();
    if (display == nullptr) return;
    // Collected: a copy of the reward moves to the panel's right edge, growing to twice its size.
    SceneObject* clone = Instantiate(display->Object(), &Object());
    clone->SetName("Collected Reward");
    // The display may already be hidden, by an earlier redraw or by AnimateCollect, and its copy
    // would then be inactive as well.
    clone->SetActive(true);
    _clone = Weak<SceneObject>(clone);
    RectTransform* rect = clone->GetComponent<RectTransform>();
    // With pivot and anchors on the right edge, positions count from the panel's right side and
    // the copy grows leftwards.
    rect->pivot = rect->anchorMin = rect->anchorMax = {1, 0.5f};
    // It starts at (-50, -25) from the panel's middle and moves there from the right edge.
    const float halfWidth = Object().GetComponent<RectTransform>()->sizeDelta.x * 0.5f;
    // For the panel's width of 980 this is -50 - 490 = -540 from the right edge, which is 50 left
    // of the middle.
    rect->anchoredPosition = {-50 - halfWidth, -25};
    cloneAnimation_ = MakeSequence();
    cloneAnimation_->Append(AnchorPos(*rect, {-50, -25}, 0.3f));
    // Runs alongside the move. At twice its size the 110 wide item covers 220, from 490 - 50 - 220
    // = 220 to 440 from the panel's middle, where the hidden watch button was.
    cloneAnimation_->Join(Scale(*rect, 2, 0.5f));
    const Weak<SceneObject> held(clone);
    // Ties the sequence to the copy, which a redraw can destroy in mid-flight.
    cloneAnimation_->SetLink([held] { return held.Get() != nullptr; });
}

void UIDailyRewards::CollectDailyReward() {
    Collect(false);
}

void UIDailyRewards::CollectDailyRewardFromVideoAd() {
    Collect(true);
}

void UIDailyRewards::ShowVideoAd() {
    // Keeps a tap on the plain collect button from starting a second collection while the video is
    // up.
    if (ScaleButton* collect = _collectButton.Get()) collect->interactable = false;
    const Weak<UIDailyRewards> self(this);
    const bool shown = Ports::Get<store::StoreServicesPort>().ShowDailyRewardAd([self] {
        // Decided when the video ends, since the panel may have been hidden or destroyed in the
        // meantime.
        UIDailyRewards* panel = self.Get();
        if (panel != nullptr && panel->Object().ActiveInHierarchy()) {
            panel->CollectDailyRewardFromVideoAd();
        } else {
            // Started on the engine, so it does not depend on a panel that is inactive or gone.
            Engine::Current().StartRoutine(CollectWithoutPanel(), {});
        }
    });
    // No video ready: the reward is collected at once as after a video.
    if (!shown) CollectDailyRewardFromVideoAd();
}

void UIDailyRewards::Collect(bool videoAd) {
    if (ScaleButton* collect = _collectButton.Get()) collect->ToggleLoadingIndicator(true);
    if (ScaleButton* watch = _watchAdButton.Get()) watch->interactable = false;
    const Weak<UIDailyRewards> self(this);
    // The lambda captures nothing and takes its data as parameters: those are copied into the
    // coroutine's frame, while captures would live in the lambda object, which is gone before the
    // routine resumes.
    StartRoutine([](Weak<UIDailyRewards> panel, bool video) -> Routine {
        const bool collected = co_await store::DailyBonus::CollectDailyBonus(video);
        UIDailyRewards* live = panel.Get();
        if (live == nullptr) co_return;
        if (ScaleButton* collect = live->_collectButton.Get()) collect->ToggleLoadingIndicator(false);
        if (collected) {
            // Without a game manager the metric is skipped and the collection still completes.
            if (GameManager* controller = GameManager::Instance()) {
                JsonObject parameters;
                parameters["itemId"] = store::DailyBonus::TodaysItem(
                                           Game::Instance().m_DailyReward.value_or(JsonArray()),
                                           Game::Instance().m_CurrentRewardIdToBeCollectedForDailyReward)
                                           .value_or(0);
                controller->LogMetric(video ? "CollectDailyRewardFromVideoAd" : "CollectDailyReward",
                                      parameters);
            }
            // Cleared before the animation, so that a redraw during it or at its end shows the
            // reward as collected.
            Game::Instance().m_IsDailyBonusAvailable = false;
            live->AnimateCollect(video);
            co_return;
        }
        // A failed video collection leaves the collect button usable again.
        live->UpdateView();
    }(self, videoAd));
}

void UIDailyRewards::AnimateCollect(bool doubleReward) {
    // Collect has just switched the indicator off; it goes on again to keep the button busy until
    // the animation completes.
    if (ScaleButton* collect = _collectButton.Get()) collect->ToggleLoadingIndicator(true);
    if (ScaleButton* watch = _watchAdButton.Get()) watch->interactable = false;
    Image* display = _itemDisplay.Get();
    if (display == nullptr) return;
    // Clears copies that an animation cut short may have left.
    for (const Weak<SceneObject>& copy : _flyingCopies) {
        if (SceneObject* object = copy.Get()) Destroy(object);
    }
    _flyingCopies.clear();
    SceneObject* first = Instantiate(display->Object(), &Object());
    // Gives the closing fade one alpha for the whole copy.
    first->AddComponent<CanvasGroup>();
    RectTransform* firstRect = first->GetComponent<RectTransform>();
    // Centred anchors make position (0, 0) the panel's middle, the target of the flight.
    firstRect->anchorMin = firstRect->anchorMax = {0.5f, 0.5f};
    _flyingCopies.emplace_back(first);
    collectAnimation_ = MakeSequence();
    // Fly to the middle growing, shake, then wait.
    const auto fly = [this](RectTransform& rect) {
        // Turn, move and growth start together and last as long as the longest, 0.5 s. With the
        // shake of 0.2 s and the wait of 1.5 s, one flight takes 2.2 s.
        collectAnimation_->Append(TurnTo(rect, 0, 0.2f));
        collectAnimation_->Join(AnchorPos(rect, {0, 0}, 0.3f));
        collectAnimation_->Join(Scale(rect, 1.4f, 0.5f));
        collectAnimation_->Append(PunchScale(rect, {1.2f, 1.2f, 1.2f}, 0.2f, 10, 1.4f));
        collectAnimation_->AppendInterval(1.5f);
    };
    if (doubleReward) {
        // Made from the first copy once that has its group and anchors, so it needs no setup. Its
        // flight is queued ahead of the first copy's, and the two rewards appear one after the
        // other.
        SceneObject* second = Instantiate(*first, &Object());
        _flyingCopies.emplace_back(second);
        RectTransform* secondRect = second->GetComponent<RectTransform>();
        fly(*secondRect);
        collectAnimation_->Join(Scale(*secondRect, 0.0f, 0.5f));
        collectAnimation_->Join(TurnTo(*secondRect, 360, 0.5f));
    }
    // Hidden after the copying, because a copy of an inactive object would start inactive.
    display->Object().SetActive(false);
    fly(*firstRect);
    // The first copy leaves last: it fades, shrinks and makes a full turn at the same time.
    collectAnimation_->Append(Fade(*first->GetComponent<CanvasGroup>(), 0, 0.5f));
    collectAnimation_->Join(Scale(*firstRect, 0.0f, 0.5f));
    collectAnimation_->Join(TurnTo(*firstRect, 360, 0.5f));
    const Weak<UIDailyRewards> self(this);
    // The completion works on the panel, so the sequence is tied to the panel and not to a copy.
    collectAnimation_->SetLink([self] { return self.Get() != nullptr; });
    collectAnimation_->OnComplete([self] {
        UIDailyRewards* panel = self.Get();
        if (panel == nullptr) return;
        if (ScaleButton* collect = panel->_collectButton.Get()) {
            collect->ToggleLoadingIndicator(false);
            collect->interactable = false;
        }
        views::Show(panel->_redDot, false);
        for (const Weak<SceneObject>& copy : panel->_flyingCopies) {
            if (SceneObject* object = copy.Get()) Destroy(object);
        }
        panel->_flyingCopies.clear();
        // The store sets itself up again: the daily deals tab no longer counts the reward.
        GameManager::UpdateStorePacks.Invoke();
        // Comes last, with the flag already cleared: it hides the buttons and puts the resting
        // copy in place of the ones that flew.
        panel->UpdateView();
    });
}

UIDailyRewards* UIDailyRewards::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Daily Rewards", &parent, {980, 180}, {});
    RectTransform* rect = root->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // Both anchors sit at the parent's top centre, so the offset counts down from its top edge.
    rect->anchoredPosition = {0, -1530};
    root->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* panel = root->AddComponent<UIDailyRewards>();
    g_panel = panel;
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    panel->_itemDisplay = Weak<Image>(Picture("Item", root, {110, 110}, {-380, 0}));
    panel->_description = Weak<Text>(Label("Description", root, {480, 50}, {-60, 55}, 28, dark));
    panel->_itemName = Weak<Text>(Label("Item Name", root, {480, 44}, {-60, 0}, 26, dark));
    auto* collect =
        MakeButton<ScaleButton>("Collect Button", root, {200, 70}, {110, -60}, TermKey{"Collect"});
    auto* watch =
        MakeButton<ScaleButton>("Watch Video Button", root, {200, 70}, {350, -60}, TermKey{"WatchVideo"});
    // The listeners hold the panel weakly, so a click after its end does nothing.
    const Weak<UIDailyRewards> self(panel);
    collect->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->CollectDailyReward();
    });
    watch->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->ShowVideoAd();
    });
    panel->_collectButton = Weak<ScaleButton>(collect);
    panel->_watchAdButton = Weak<ScaleButton>(watch);
    Image* dot = Picture("Red Dot", root, {30, 30}, {470, 70});
    dot->color = Color{0.85f, 0.1f, 0.1f, 1};
    panel->_redDot = Weak<Image>(dot);
    // The event theme's decoration along the panel's top edge, shown only for a decorated theme.
    Image* decoration = Picture("Theme Decoration", root, {980, 8}, {0, 86});
    // Stays hidden until the delayed step that OnEnable starts.
    decoration->Object().SetActive(false);
    panel->_themeDecoration = Weak<Image>(decoration);
    // Clear of the collected reward's copy at the right edge.
    Text* collected = Label("Collected", root, {240, 50}, {60, -60}, 26, dark);
    views::SetText(Weak<Text>(collected), texts::Term("MessageRewardCollectedButton"));
    panel->_collectedLabel = Weak<Text>(collected);
    return panel;
}

}  // namespace bluegray
