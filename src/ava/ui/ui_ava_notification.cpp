/*
 * Shows battlefield notices one at a time near the top of the map screen. Each Show method copies
 * the banner template, fills the copy and appends it to a queue. One routine displays the head and
 * waits, while a second timer fades that banner out and takes it off the queue before the wait
 * ends. The routine shows whatever is at the head when it wakes, so this order matters. A tap can
 * fade the whole layer, and the next banner brings it back.
 */
#include "ava/ui/ui_ava_notification.hpp"

#include <utility>

#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "map/ports/map_ava_minimap.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr const char* kAvANoticeAtlas = "UIAtlas";
constexpr float kAvANoticeBandWidth = 780;

// Fades the object through its CanvasGroup. Without an object or a group nothing can fade, so
// onDone runs at once and cleanup placed there still happens.
void AvANoticeFade(SceneObject* object, float to, float duration, std::function<void()> onDone = {}) {
    CanvasGroup* group = object != nullptr ? object->GetComponent<CanvasGroup>() : nullptr;
    if (group == nullptr) {
        if (onDone) onDone();
        return;
    }
    const Weak<SceneObject> weak(object);
    auto tween = Fade(*group, to, duration);
    // Ties the tween to the object's life, since a banner can be destroyed in the middle of a
    // fade.
    tween->SetLink([weak] { return static_cast<bool>(weak); });
    if (onDone) tween->OnComplete(std::move(onDone));
}

void AvANoticeFadeOutAndDestroy(SceneObject* banner) {
    if (banner == nullptr) return;
    // Nobody can see an inactive banner, so it goes without a fade.
    if (!banner->ActiveInHierarchy()) {
        Destroy(banner);
        return;
    }
    const Weak<SceneObject> weak(banner);
    AvANoticeFade(banner, 0, UIAvANotification::kAnimationDuration, [weak] { Destroy(weak.Get()); });
}

}  // namespace

// ---- one banner ----

Color UIAvANotificationItem::Yellow() {
    return Utils::HexToColor("A5741F");
}
Color UIAvANotificationItem::Blue() {
    return Utils::HexToColor("297BC2");
}
Color UIAvANotificationItem::Red() {
    return Utils::HexToColor("A11E23");
}

// A copied banner starts with references to the template's own widgets. Each one is moved to its
// counterpart under the copy; a widget field left out here would make the copy write into the
// template.
void UIAvANotificationItem::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                     const SceneObject& copyRoot) {
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_bottomInfo, originalRoot, copyRoot);
    RetargetToCopy(_infoText, originalRoot, copyRoot);
    RetargetToCopy(_icon, originalRoot, copyRoot);
    RetargetToCopy(_gradient, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
}

void UIAvANotificationItem::SetTitle(const std::string& title, std::function<void()> onTap) {
    if (Text* text = _title.Get()) text->text = title;
    if (Button* button = _button.Get()) {
        // Earlier actions are removed first, so one tap runs one action. An empty onTap leaves the
        // banner with none.
        button->onClick.RemoveAllListeners();
        if (onTap) button->onClick.AddListener(std::move(onTap));
    }
}

void UIAvANotificationItem::ShowInfo(const std::string& info) {
    if (SceneObject* line = _bottomInfo.Get()) line->SetActive(true);
    if (Text* text = _infoText.Get()) text->text = info;
}

void UIAvANotificationItem::SetOneLine(const std::string& title, std::function<void()> onTap) {
    SetTitle(title, std::move(onTap));
    if (SceneObject* line = _bottomInfo.Get()) line->SetActive(false);
    if (Image* band = _gradient.Get()) band->color = Yellow();
}

void UIAvANotificationItem::SetWithInfo(const std::string& title, const std::string& info,
                                        std::function<void()> onTap) {
    SetTitle(title, std::move(onTap));
    ShowInfo(info);
}

void UIAvANotificationItem::SetWithTimer(const std::string& title, float seconds,
                                         std::function<void()> onTap) {
    SetTitle(title, std::move(onTap));
    // Turns the second line on without text; the countdown's first tick fills it.
    ShowInfo({});
    // The time and the flag come before StartCountDown, which does nothing unless counting_ is
    // set.
    time_ = seconds;
    counting_ = true;
    StartCountDown();
}

void UIAvANotificationItem::StartCountDown() {
    // SetWithTimer and OnEnable both come here. Stopping first keeps one routine, as two would
    // take off two seconds for each one that passes.
    timer_.Stop();
    // A banner waiting its turn is inactive: its countdown starts when it is shown.
    if (counting_ && Object().ActiveInHierarchy()) timer_ = StartRoutine(CountDown());
}

void UIAvANotificationItem::OnEnable() {
    StartCountDown();
}

void UIAvANotificationItem::SetBuildingOccupied(const std::string& title, const std::string& info,
                                                const std::string& iconName, bool byUserAlliance,
                                                std::function<void()> onTap) {
    SetTitle(title, std::move(onTap));
    ShowInfo(info);
    if (Image* icon = _icon.Get()) {
        // The template's icon is off, and this is the one kind of banner that turns it on.
        icon->Object().SetActive(true);
        icon->atlasName = kAvANoticeAtlas;
        icon->spriteName = iconName;
    }
    if (Image* band = _gradient.Get()) band->color = byUserAlliance ? Blue() : Red();
}

void UIAvANotificationItem::UpdateTimer() {
    // Shows the value first and subtracts afterwards: a banner set to 90 starts with the time for
    // 90 seconds and moves to 89 one second later.
    if (Text* text = _infoText.Get()) text->text = Utils::FormatTime(time_);
    time_ -= 1;
}

Routine UIAvANotificationItem::CountDown() {
    // The loop has no end of its own; it runs until timer_ is stopped, as OnDisable does.
    while (true) {
        UpdateTimer();
        co_await WaitSeconds{1.0};
    }
}

void UIAvANotificationItem::OnDisable() {
    timer_.Stop();
}

// ---- the layer ----

std::function<void()> UIAvANotification::TapAction(bool blockInteraction) {
    // The action may run long after this call returns, so it holds the layer weakly and
    // blockInteraction by value.
    const Weak<UIAvANotification> self(this);
    return [self, blockInteraction] {
        if (UIAvANotification* layer = self.Get()) layer->StopShowingNotification(blockInteraction);
    };
}

UIAvANotificationItem* UIAvANotification::AddBanner(float duration) {
    displayDuration_ = duration;
    const SceneObject* prefab = _prefab.Get();
    if (prefab == nullptr) {
        log::Error("[ava] the notice layer has no banner template");
        return nullptr;
    }
    SceneObject* banner = InstantiateWithReferences(*prefab, &Object());
    // The copy stays hidden until DisplayNotification activates it at its turn.
    banner->SetActive(false);
    auto* item = banner->GetComponent<UIAvANotificationItem>();
    if (item == nullptr) {
        log::Error("[ava] the banner template has no banner view");
        // The copy is not queued yet, so nothing else would remove it. The null result makes the
        // Show methods skip the queue.
        Destroy(banner);
    }
    return item;
}

void UIAvANotification::ShowOneLine(const std::string& title, float duration) {
    if (UIAvANotificationItem* item = AddBanner(duration)) {
        // One-line banners offer no blockInteraction choice: a tap on them dismisses.
        item->SetOneLine(title, TapAction(false));
        AddNotification(item->Object());
    }
}

void UIAvANotification::ShowWithInfo(const std::string& title, const std::string& info, float duration,
                                     bool blockInteraction) {
    if (UIAvANotificationItem* item = AddBanner(duration)) {
        // Filled before it is queued, because an idle queue may go on to display it right away.
        item->SetWithInfo(title, info, TapAction(blockInteraction));
        AddNotification(item->Object());
    }
}

void UIAvANotification::ShowWithTimer(const std::string& title, float timer, float duration,
                                      bool blockInteraction) {
    if (UIAvANotificationItem* item = AddBanner(duration)) {
        item->SetWithTimer(title, timer, TapAction(blockInteraction));
        AddNotification(item->Object());
    }
}

void UIAvANotification::ShowBuildingOccupied(const std::string& title, const std::string& info,
                                             const std::string& iconName, bool byUserAlliance, float duration,
                                             bool blockInteraction) {
    if (UIAvANotificationItem* item = AddBanner(duration)) {
        item->SetBuildingOccupied(title, info, iconName, byUserAlliance, TapAction(blockInteraction));
        AddNotification(item->Object());
    }
}

void UIAvANotification::AddNotification(SceneObject& banner) {
    queue_.emplace_back(&banner);
    // Started only when idle. If the last banner was just popped but the routine is still waiting,
    // a new one makes the size 1 with the routine running, and the loop picks it up when the wait
    // ends.
    if (queue_.size() == 1 && !queueRoutine_.IsRunning()) queueRoutine_ = StartRoutine(QueueNotifications());
}

Routine UIAvANotification::QueueNotifications() {
    while (!queue_.empty()) {
        SceneObject* head = queue_.front().Get();
        if (head == nullptr) {
            // Destroyed before its turn: dropped, or it would hold the queue for ever.
            queue_.pop_front();
            continue;
        }
        // The head stays in the queue here, and HideNotification pops it during the wait below.
        // Were it still there afterwards, the same banner would be shown again.
        DisplayNotification(*head);
        co_await WaitSeconds{static_cast<double>(displayDuration_)};
    }
}

void UIAvANotification::DisplayNotification(SceneObject& banner) {
    InterfaceHooks::Instance().NotificationSound();
    // A tap faded the whole layer out; the banner shown now needs it visible again.
    if (CanvasGroup* layer = Object().GetComponent<CanvasGroup>()) layer->alpha = 1;
    banner.SetActive(true);
    // A fresh copy has the template's alpha of 0, so it fades in from invisible.
    AvANoticeFade(&banner, 1, kAnimationDuration);
    if (auto* rect = banner.GetComponent<RectTransform>()) {
        const Weak<RectTransform> weak(rect);
        // Slides to y = 30, which with a top anchor and a top pivot is 30 above the layer's top
        // edge. The layer hangs 330 below its parent's top, so the banner comes to rest 300 below
        // it.
        TweenTo([weak] { return weak ? weak->anchoredPosition : Vector2{}; },
                [weak](Vector2 p) {
                    if (RectTransform* r = weak.Get()) r->anchoredPosition = p;
                },
                Vector2{0, 30}, 0.2f)
            ->SetLink([weak] { return static_cast<bool>(weak); });
    }
    // A timer left from an earlier banner would pop this one too soon.
    hideTimer_.Stop();
    // Two fade lengths are held back from the display time: the fade out takes the first, and the
    // second is a pause before the next banner.
    hideTimer_ = StartRoutine(HideAfter(displayDuration_ - 2 * kAnimationDuration));
}

Routine UIAvANotification::HideAfter(double seconds) {
    co_await WaitSeconds{seconds};
    HideNotification();
}

void UIAvANotification::HideNotification() {
    if (queue_.empty()) return;
    SceneObject* head = queue_.front().Get();
    // Popped before the fade begins, so the queue is free of this banner when the routine wakes. A
    // null head is popped as well, and the fade helper ignores it.
    queue_.pop_front();
    AvANoticeFadeOutAndDestroy(head);
}

void UIAvANotification::StopShowingNotification(bool blockInteraction) {
    // A banner shown with blockInteraction swallows the tap, and the layer stays as it is.
    if (blockInteraction) return;
    // Only the layer's alpha changes. The queue and its timers run on, so the next banner still
    // comes at its time.
    AvANoticeFade(&Object(), 0, kLayerFadeDuration);
    if (UINotification* toasts = UINotification::Instance()) toasts->StopShowingNotifications();
}

void UIAvANotification::StopShowingNotifications() {
    // Both routines stop before the queue is touched, so neither can show or pop a banner while it
    // is being emptied.
    hideTimer_.Stop();
    queueRoutine_.Stop();
    if (!queue_.empty()) {
        SceneObject* head = queue_.front().Get();
        queue_.pop_front();
        if (head != nullptr) AvANoticeFade(head, 0, kAnimationDuration);
    }
    // The template is a child of the layer too and has to survive, since AddBanner copies it for
    // later notices.
    for (SceneObject* child : Object().Children())
        if (child != _prefab.Get()) Destroy(child);
    queue_.clear();
}

void UIAvANotification::ScheduleNotification(double seconds) {
    // One reminder waits at a time; a new schedule replaces the earlier one.
    reminder_.Stop();
    reminder_ = StartRoutine(Reminder(seconds));
}

Routine UIAvANotification::Reminder(double seconds) {
    co_await WaitSeconds{seconds};
    // Goes through the same queue as the other banners, so it waits its turn and is then shown for
    // 3 seconds.
    ShowOneLine(texts::Term("AvaEndingNotification"), 3);
}

// ---- the layer's build ----

void UIAvANotification::OnEnable() {
    const Weak<UIAvANotification> self(this);
    // Kept in layer_ so that the layer follows the minimap only while it is enabled.
    layer_ = map_ava_minimap::OnChangeVisibility.Subscribe([self](bool open) {
        if (UIAvANotification* notices = self.Get()) notices->HandleLayer(open);
    });
}

void UIAvANotification::OnDisable() {
    layer_ = {};
}

void UIAvANotification::HandleLayer(bool open) {
    if (Canvas* canvas = _canvas.Get())
        canvas->sortingLayerID = SortingLayer::NameToID(open ? "Over UI" : "Default");
}

UIAvANotification* BuildAvANotificationLayer(SceneObject& parent) {
    // A band across the top of the map screen, under the top bar, narrow enough to leave the map's
    // column of buttons on the right uncovered.
    SceneObject* layer = views::MakeRect("AvA Notifications", &parent, {kAvANoticeBandWidth, 240});
    auto* layerRect = layer->GetComponent<RectTransform>();
    layerRect->anchorMin = layerRect->anchorMax = {0.5f, 1};
    layerRect->pivot = {0.5f, 1};
    layerRect->anchoredPosition = {0, -330};
    layer->AddComponent<CanvasGroup>();
    // A canvas of its own, drawn where its parent's is until the minimap asks for it on top.
    auto* canvas = layer->AddComponent<Canvas>();
    // A nested canvas otherwise takes its parent's sorting, and neither the order copied below nor
    // the layer set by HandleLayer would count.
    canvas->overrideSorting = true;
    if (const Canvas* home = Canvas::Of(parent)) canvas->sortingOrder = home->EffectiveSortingOrder();
    auto* notices = layer->AddComponent<UIAvANotification>();
    notices->_canvas = Weak<Canvas>(canvas);

    SceneObject* banner = views::MakeRect("AvA Banner", layer, {kAvANoticeBandWidth, 180});
    auto* rect = banner->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    banner->AddComponent<CanvasGroup>()->alpha = 0;
    auto* item = banner->AddComponent<UIAvANotificationItem>();
    auto* band = views::MakeRect("Gradient", banner, {kAvANoticeBandWidth, 180})->AddComponent<Image>();
    // The band takes the banner's taps; banners with a second line keep this colour.
    band->color = Utils::HexToColor("3A3A3A");
    item->_gradient = Weak<Image>(band);
    item->_button = Weak<Button>(banner->AddComponent<Button>());
    auto text = [](const std::string& name, SceneObject* under, Vector2 size, Vector2 at) {
        Text* t = views::MakeRect(name, under, size, at)->AddComponent<Text>();
        // Taps must reach the band behind the texts.
        t->raycastTarget = false;
        t->alignment = Text::Alignment::Center;
        return t;
    };
    // With centred pivots the title covers x from -230 to 370 and the icon covers -370 to -250, so
    // 20 stays free between them when the icon is on.
    item->_title = Weak<Text>(text("Title", banner, {600, 70}, {70, 40}));
    SceneObject* bottom = views::MakeRect("Bottom Info", banner, {600, 60}, {70, -40});
    item->_bottomInfo = Weak<SceneObject>(bottom);
    item->_infoText = Weak<Text>(text("Info", bottom, {600, 60}, {0, 0}));
    auto* icon = views::MakeRect("Icon", banner, {120, 120}, {-310, 0})->AddComponent<Image>();
    icon->raycastTarget = false;
    icon->Object().SetActive(false);
    item->_icon = Weak<Image>(icon);
    // Left inactive as a pattern for AddBanner, so it is not itself seen on the map.
    banner->SetActive(false);
    notices->_prefab = Weak<SceneObject>(banner);
    return notices;
}

}  // namespace bluegray
