// The toast queue and its timeline, the toast views and the message strips.
#include "ui/widgets/ui_notification.hpp"

#include <cctype>

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/core/refusal_notice.hpp"

namespace bluegray {
namespace {

// The space between two rewards of a toast's row.
constexpr float kRewardGap = 20;

// The match is case-sensitive and may lie anywhere in the text, so a name such as "icon_error_big"
// counts as an "error" icon.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A whole number as the platform's integer parser reads it: optional blanks and sign, digits.
bool ParseWholeNumber(const std::string& text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // At most one sign is taken, so "+-5" stops at the second sign and fails for want of digits.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    long long v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = v * 10 + (text[i++] - '0');
        // Testing after each digit keeps v far from 64-bit overflow, however long the text is.
        // 2147483648 itself must pass here, because with a minus sign it is the smallest 32-bit
        // number.
        if (v > 2147483648LL) return false;  // beyond the 32-bit range
    }
    // An empty text, blanks alone or a lone sign hold no number.
    if (i == digitsStart) return false;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Blanks may follow the digits but nothing else may: "60 " is read as 60, "60s" is refused.
    if (i != text.size()) return false;
    value = negative ? -v : v;
    // This catches the one value the loop lets through too generously, 2147483648 without a minus.
    // value is already written by then, so a caller may use it only when the result is true.
    return value >= -2147483648LL && value <= 2147483647LL;
}

// Destroys the direct children from last to first; a null parent means there is nothing to do.
void DestroyChildren(SceneObject* parent) {
    if (!parent) return;
    const auto children = parent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(*it);
}

}  // namespace

// ---- reward entry ----

std::string UIComponentNotificationReward::AmountText(const std::string& key, const std::string& amount) {
    // For a speed-up key, "3x3600" splits at the first x into the prefix "3x" and the seconds
    // 3600, and only the seconds are turned into a duration. Without an x the whole amount is read
    // as seconds and the prefix stays empty. "2x5x60" leaves "5x60", which is no number, so the
    // amount comes back unchanged.
    if (!Contains(key, "speedup_l")) return amount;
    const std::size_t x = amount.find('x');
    const std::string prefix = x == std::string::npos ? "" : amount.substr(0, x + 1);
    const std::string secondsText = x == std::string::npos ? amount : amount.substr(x + 1);
    long long seconds = 0;
    if (!ParseWholeNumber(secondsText, seconds)) return amount;
    return prefix + Utils::FormatTimeFriendlyShort(static_cast<float>(seconds));
}

// The tests run in order, so a key holding both a vanity and a commander part gets the first
// atlas. A key that matches none falls back to the item atlas without a check that the sprite
// exists there.
std::string UIComponentNotificationReward::AtlasFor(const std::string& key) {
    if (Contains(key, "vanity_frame_")) return "UIAtlas";
    if (Contains(key, "commander_equipment_") || Contains(key, "commander_supplies_"))
        return "HeroEquipmentAtlas";
    return "GameItems";
}

// The reward's key does double duty: it is the sprite's name and also decides the atlas and how
// the amount is written.
void UIComponentNotificationReward::Set(const RewardPair& reward) {
    if (Text* title = _title.Get()) title->text = AmountText(reward.first, reward.second);
    if (Image* icon = _icon.Get()) {
        icon->spriteName = reward.first;
        icon->atlasName = AtlasFor(reward.first);
    }
}

// Each reference into the entry's own objects needs its line here. One that is added to the class
// but not here would go on pointing into the template after a copy, and Set would write to the
// template.
void UIComponentNotificationReward::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                             const SceneObject& copyRoot) {
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_icon, originalRoot, copyRoot);
}

// ---- canvas toast ----

void UIComponentNotification::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                       const SceneObject& copyRoot) {
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_description, originalRoot, copyRoot);
    RetargetToCopy(_icon, originalRoot, copyRoot);
    RetargetToCopy(_accent, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
    RetargetToCopy(_rewards, originalRoot, copyRoot);
    RetargetToCopy(_rewardPrefab, originalRoot, copyRoot);
}

// Switches the view to its text form: the description is turned on and the reward row off, the
// reverse of what the reward form does.
void UIComponentNotification::Set(const std::string& title, const std::string& description,
                                  const std::string& iconName) {
    if (Text* d = _description.Get()) d->Object().SetActive(true);
    if (SceneObject* r = _rewards.Get()) r->SetActive(false);
    SetState(iconName);
    if (Text* t = _title.Get()) t->text = title;
    if (Text* d = _description.Get()) d->text = description;
}

// Going through a map puts the rewards in key order with one entry per key; the list form below
// keeps the caller's order and repeated keys.
void UIComponentNotification::Set(const std::string& title, const std::map<std::string, std::string>& rewards,
                                  const std::string& iconName) {
    Set(title, RewardList(rewards.begin(), rewards.end()), iconName);
}

// Entries are added to the row and none is removed, so this expects a freshly copied toast, as the
// service gives it. If the row or the entry template is missing, the title and the accent are
// still set and the toast simply has no entries.
void UIComponentNotification::Set(const std::string& title, const RewardList& rewards,
                                  const std::string& iconName) {
    if (Text* t = _title.Get()) t->text = title;
    if (Text* d = _description.Get()) d->Object().SetActive(false);
    SceneObject* container = _rewards.Get();
    if (container) container->SetActive(true);
    SetState(iconName);
    const SceneObject* entryTemplate = _rewardPrefab.Get();
    if (!container || !entryTemplate) return;
    // The rewards stand side by side from the row's left edge, each in its template's width.
    const auto* row = container->GetComponent<RectTransform>();
    const auto* cell = entryTemplate->GetComponent<RectTransform>();
    const float width = cell != nullptr ? cell->sizeDelta.x : 0;
    // Positions are centres measured from the middle of the row. With a row 600 wide and cells of
    // 100, the first centre is -300 + 50 = -250 and the next is -250 + 100 + 20 = -130. Nothing
    // wraps or shrinks, so a long list runs on past the right edge.
    float x = (row != nullptr ? -row->sizeDelta.x / 2 : 0) + width / 2;
    for (const RewardPair& reward : rewards) {
        SceneObject* entry = InstantiateWithReferences(*entryTemplate, container);
        entry->SetActive(true);
        if (auto* rect = entry->GetComponent<RectTransform>()) rect->anchoredPosition.x = x;
        x += width + kRewardGap;
        if (auto* view = entry->GetComponent<UIComponentNotificationReward>()) view->Set(reward);
    }
}

// Only the accent depends on this: red when the icon name holds "error", green for every other
// name, an empty one included.
void UIComponentNotification::SetState(const std::string& iconName) {
    if (Image* accent = _accent.Get())
        accent->color = Contains(iconName, "error") ? kErrorAccent : kDefaultAccent;
}

void UIComponentNotification::SetIcon(const std::string& iconName) {
    Image* icon = _icon.Get();
    if (!icon) return;
    const InterfaceHooks& hooks = InterfaceHooks::Instance();
    icon->spriteName = iconName;
    // The game atlas is asked first; a name it lacks is taken to be an item sprite.
    icon->atlasName = hooks.AtlasHasSprite("GameAtlas", iconName) ? "GameAtlas" : "GameItems";
}

// ---- the service ----

TweenPtr FadeToast(SceneObject* toast, float to, float duration) {
    // A toast with a canvas group is faded through it; otherwise the widget kit's alpha is
    // tweened. That tween holds the toast weakly and is linked to its life, since the toast can be
    // destroyed in mid-fade by a tap that clears them all. The result is null for a null toast, so
    // callers that chain on it must rule that out first.
    if (!toast) return nullptr;
    if (CanvasGroup* group = toast->GetComponent<CanvasGroup>()) return Fade(*group, to, duration);
    const Weak<SceneObject> weak(toast);
    auto tween = TweenTo([weak] { return weak ? GetWidgetAlpha(*weak) : 0.0f; },
                         [weak](float a) {
                             if (SceneObject* o = weak.Get()) SetWidgetAlpha(*o, a);
                         },
                         to, duration);
    tween->SetTarget(toast).SetLink([weak] { return static_cast<bool>(weak); });
    return tween;
}

// An entry is null where a queued toast has been destroyed before its turn. A toast that has begun
// to fade out is no longer listed, because it leaves the queue first.
std::vector<SceneObject*> UINotification::Queued() const {
    std::vector<SceneObject*> toasts;
    for (const auto& toast : _notificationsQueue) toasts.push_back(toast.Get());
    return toasts;
}

// Builds a canvas toast and hands it back inactive; it is turned on only when its turn comes. fill
// runs before this returns and is not kept, which is why callers may pass lambdas that capture
// their arguments by reference.
SceneObject* UINotification::InstantiateAndSetNotification(
    const std::function<void(UIComponentNotification&)>& fill) {
    const SceneObject* prefab = _notificationPrefab.Get();
    SceneObject* holder = _notificationsHolder.Get();
    if (!prefab || !holder) {
        log::Error("UINotification: the toast template or its holder is missing");
        return nullptr;
    }
    SceneObject* toast = InstantiateWithReferences(*prefab, holder);
    if (auto* view = toast->GetComponent<UIComponentNotification>()) {
        fill(*view);
        if (Button* button = view->_button.Get()) {
            // The listener belongs to the toast, so it holds the service weakly and does nothing
            // if the service has gone first.
            const Weak<UINotification> self(this);
            button->onClick.AddListener([self] {
                if (UINotification* service = self.Get()) service->StopShowingNotifications();
            });
        }
    }
    toast->SetActive(false);
    return toast;
}

// Null when the template or the parent is missing; the callers then pass the null on and nothing
// is queued.
SceneObject* UINotification::InstantiateWidget(const Weak<SceneObject>& prefab) {
    const SceneObject* source = prefab.Get();
    SceneObject* parent = _widgetParent.Get();
    if (!source || !parent) {
        log::Error("UINotification: the widget toast template or its parent is missing");
        return nullptr;
    }
    return InstantiateWithReferences(*source, parent);
}

// Left edge on the parent's left edge plus 10, right edge on its right edge minus 10.
void UINotification::AnchorWidgetNotification(SceneObject& toast) {
    const Widget* parent = _widgetParent ? _widgetParent->GetComponent<Widget>() : nullptr;
    Widget* widget = toast.GetComponent<Widget>();
    if (!parent || !widget) return;
    // A parent 640 wide gives a toast of 620, which leaves the margin of 10 on either side when
    // centred. The x of 0 is also where the slide in DisplayNotification ends, so the toast does
    // not drift sideways.
    widget->SetWidth(parent->Width() - 20);
    WidgetTransform::Of(toast).localPosition.x = 0;
}

SceneObject* UINotification::InstantiateSimpleWidgetNotification(const std::string& title,
                                                                 const std::string& text,
                                                                 const std::string& iconName) {
    SceneObject* toast = InstantiateWidget(_notificationItemGeneralPrefab);
    if (!toast) return nullptr;
    if (auto* view = toast->GetComponent<UINotificationItem>()) view->Set(title, text, iconName);
    AnchorWidgetNotification(*toast);
    toast->SetActive(false);
    return toast;
}

SceneObject* UINotification::InstantiateRewardsWidgetNotification(
    const std::function<void(UINotificationItemWRewards&)>& fill) {
    SceneObject* toast = InstantiateWidget(_notificationItemWRewardsPrefab);
    if (!toast) return nullptr;
    if (auto* view = toast->GetComponent<UINotificationItemWRewards>()) fill(*view);
    AnchorWidgetNotification(*toast);
    toast->SetActive(false);
    return toast;
}

void UINotification::Show(const std::string& title, const std::string& textContent,
                          const std::string& iconName) {
    const InterfaceHooks& hooks = InterfaceHooks::Instance();
    // Tested before anything is built, so during the tutorial there is neither a toast nor a
    // haptic.
    if (Ports::Get<TutorialPort>().IsTutorialActive()) return;
    SceneObject* toast = nullptr;
    if (!_isNewNotificationEnabled) {
        toast = InstantiateSimpleWidgetNotification(title, textContent, iconName);
    } else {
        toast = InstantiateAndSetNotification(
            [&](UIComponentNotification& view) { view.Set(title, textContent, iconName); });
    }
    // The two tests are independent of each other and of the toast: the haptic is played even if
    // no toast could be made.
    if (Contains(iconName, "error")) hooks.Haptics(HapticKind::Error);
    if (Contains(iconName, "advisor")) hooks.Haptics(HapticKind::Light);
    if (toast) QueueNotification(toast);
}

void UINotification::ShowWithRewards(const std::string& title,
                                     const std::map<std::string, std::string>& rewards,
                                     const std::string& iconName) {
    if (Ports::Get<TutorialPort>().IsTutorialActive()) return;
    SceneObject* toast = nullptr;
    if (!_isNewNotificationEnabled) {
        toast = InstantiateRewardsWidgetNotification(
            [&](UINotificationItemWRewards& view) { view.Set(title, rewards, iconName); });
    } else {
        toast = InstantiateAndSetNotification(
            [&](UIComponentNotification& view) { view.Set(title, rewards, iconName); });
    }
    if (toast) QueueNotification(toast);
}

void UINotification::ShowWithRewards(const std::string& title, const RewardList& rewards,
                                     const std::string& iconName) {
    if (Ports::Get<TutorialPort>().IsTutorialActive()) return;
    SceneObject* toast = nullptr;
    if (!_isNewNotificationEnabled) {
        const RewardList pairs(rewards.begin(), rewards.end());  // copied in order
        toast = InstantiateRewardsWidgetNotification(
            [&](UINotificationItemWRewards& view) { view.Set(title, pairs, iconName); });
    } else {
        toast = InstantiateAndSetNotification(
            [&](UIComponentNotification& view) { view.Set(title, rewards, iconName); });
    }
    if (toast) QueueNotification(toast);
}

void UINotification::QueueNotification(SceneObject* toast) {
    RefusalNotice::NoteShown();
    const TutorialPort& tutorial = Ports::Get<TutorialPort>();
    if (tutorial.IsTutorialPresent() && tutorial.IsTutorialActive()) return;  // the object stays, inactive
    _notificationsQueue.emplace_back(toast);
    StartDisplayRoutine();
}

// Three cases need no new routine: an empty queue, a running routine, which will reach the new
// toast by itself, and an inactive service, for which OnEnable tries again. A second routine
// beside the first would show the same head twice.
void UINotification::StartDisplayRoutine() {
    if (_notificationsQueue.empty() || displayRoutine_.IsRunning() || !Object().ActiveInHierarchy()) return;
    displayRoutine_ = StartRoutine(QueueNotificationCoroutine());
}

void UINotification::OnEnable() {
    // Toasts queued while the service was inactive are shown now instead of waiting for ever.
    StartDisplayRoutine();
}

// The loop never removes the head itself; the hide timer does so at 2.4 s, and the fade of 0.3 s
// ends at 2.7 s, before the next slot at 3 s. HIDE_AFTER must therefore stay below
// DISPLAY_DURATION: otherwise the same head would be shown again and its timer restarted each
// time. A dropped toast also uses up its slot, since the wait follows in any case.
Routine UINotification::QueueNotificationCoroutine() {
    while (!_notificationsQueue.empty()) {
        DisplayNotification();
        co_await WaitSeconds{DISPLAY_DURATION};
    }
}

void UINotification::DisplayNotification() {
    InterfaceHooks::Instance().NotificationSound();
    SceneObject* toast = _notificationsQueue.front().Get();
    if (!toast) {
        // Destroyed before its turn: drop it, or it would hold the head of the queue for ever.
        _notificationsQueue.pop_front();
        return;
    }
    toast->SetActive(true);
    FadeToast(toast, 1, ANIMATION_DURATION);
    if (!toast->GetComponent<CanvasGroup>() && toast->GetComponent<Widget>()) {
        // A widget-layer toast also slides to its place.
        const Weak<SceneObject> weak(toast);
        TweenTo([weak] { return weak ? WidgetTransform::Of(*weak).localPosition : Vector3{}; },
                [weak](Vector3 p) {
                    if (SceneObject* o = weak.Get()) WidgetTransform::Of(*o).localPosition = p;
                },
                Vector3{0, 30, 0}, 0.2f)
            ->SetTarget(toast)
            .SetLink([weak] { return static_cast<bool>(weak); });
    }
    // HideNotification removes whatever is at the head, so a timer left from an earlier slot would
    // cut this toast short.
    hideTimer_.Stop();
    hideTimer_ = StartRoutine(HideTimer(HIDE_AFTER));
    // Raised last, when the toast is active and its timer is set, so a listener that clears the
    // toasts also stops this timer.
    Displayed.Invoke(*toast);
}

Routine UINotification::HideTimer(double seconds) {
    co_await WaitSeconds{seconds};
    HideNotification();
}

void UINotification::HideNotification() {
    if (!_notificationsQueue.empty()) {
        SceneObject* head = _notificationsQueue.front().Get();
        // Taken off the queue before the fade, so that the next slot finds the following toast at
        // the head.
        _notificationsQueue.pop_front();
        FadeOutAndDestroy(head);
    }
}

void UINotification::FadeOutAndDestroy(SceneObject* toast) {
    if (!toast) return;
    // A toast that is not visible has no fade to show and goes at once.
    if (!toast->ActiveInHierarchy()) {
        Destroy(toast);
        return;
    }
    const Weak<SceneObject> weak(toast);
    FadeToast(toast, 0, ANIMATION_DURATION)->OnComplete([weak] { Destroy(weak.Get()); });
}

// Stopping the display routine also lets the next queued toast appear at once instead of waiting
// for the rest of the old slot.
void UINotification::StopShowingNotifications() {
    hideTimer_.Stop();
    displayRoutine_.Stop();
    if (!_notificationsQueue.empty()) {
        SceneObject* head = _notificationsQueue.front().Get();
        _notificationsQueue.pop_front();
        FadeOutAndDestroy(head);
    }
    // The sweep takes everything under the holder: waiting toasts and any that had left the queue
    // but were still fading. The holder must therefore contain nothing but toasts, and no
    // template. Only the layer chosen by the flag is swept.
    DestroyChildren(_isNewNotificationEnabled ? _notificationsHolder.Get() : _widgetParent.Get());
    _notificationsQueue.clear();
}

// ---- strips ----

void ErrorDisplay::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(_canvasGroup, originalRoot, copyRoot);
    RetargetToCopy(_errorText, originalRoot, copyRoot);
}

// The timeline lasts 3 s: fade in until 0.5 while the strip moves to -100 by 0.3, rest until 2.5,
// then fade out until 3.0 while it moves to -200 by 2.8. Each Join starts together with the Append
// before it. The text is set even when the group or the rect is missing and nothing is animated.
void ErrorDisplay::Display(const std::string& message) {
    if (Text* text = _errorText.Get()) text->text = message;
    CanvasGroup* group = _canvasGroup.Get();
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!group || !rect) return;
    auto sequence = MakeSequence();
    sequence->Append(Fade(*group, 1, 0.5f));
    sequence->Join(AnchorPosY(*rect, -100, 0.3f));
    sequence->AppendInterval(2);
    sequence->Append(Fade(*group, 0, 0.5f));
    sequence->Join(AnchorPosY(*rect, -200, 0.3f));
    const Weak<RectTransform> weak(rect);
    sequence->SetLink([weak] { return static_cast<bool>(weak); });
    sequence->OnComplete([weak] {
        // Back to the start height, so that the next message slides in from there and not from
        // -200.
        if (RectTransform* r = weak.Get()) r->anchoredPosition.y = 0;
    });
}

// The haptic does not depend on the strip: without one the player still feels the error.
void LocalNotificationsManager::DisplayError(const std::string& message) {
    if (ErrorDisplay* strip = _errorDisplay.Get()) strip->Display(message);
    InterfaceHooks::Instance().Haptics(HapticKind::Error);
}

void LocalNotificationsManager::DisplayInfo(const std::string& message) {
    if (ErrorDisplay* strip = _infoDisplay.Get()) strip->Display(message);
    InterfaceHooks::Instance().Haptics(HapticKind::Success);
}

}  // namespace bluegray
