/*
 * Shows how far along the trail's sections the party is, as a row of animated points. Show slides
 * the bar in and, as the last step of its sequence, calls ShowMiniMapMarker, which reads the
 * active section from the trail map page and sets each point through ToggleActive. The sequence
 * carries the mini map as its target, so Hide and HideAtOnce can stop it together with that last
 * step. Points are found by their place in the vector, which Build fills in section order.
 */
#include "trail/ui/ui_vt_mini_map.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

// ---------------------------------------------------------------- a point

void UIVTMiniMapPoint::ToggleActive(bool isActive, bool isCompleted, std::int32_t index) {
    views::Show(_arrowHolder, isActive);
    if (Image* pin = _completedPin.Get()) {
        // A pin may still be waiting out its delay from an earlier call; left alone, that fade
        // would bring back a pin that is now meant to be hidden.
        TweenRunner::Instance().KillTweensOf(pin);
        if (isCompleted) {
            // The delay makes the pins appear in turn: index 0 at once, 1 after about 0.33 s, 2
            // after about 0.67 s. The pin is named as the target so that the kill above finds this
            // fade next time.
            Fade(*pin, 1, 0.2f)->SetDelay(static_cast<float>(index) / 3.0f).SetUpdate(true).SetTarget(pin);
        } else {
            pin->color.a = 0;
        }
    }
    Image* circle = _circle.Get();
    RectTransform* circleRect = circle != nullptr ? circle->rectTransform() : nullptr;
    // Set to nothing now, so that the growth in the sequence below starts from zero and the circle
    // does not flash at full size during the opening interval.
    if (circleRect != nullptr) circleRect->localScale = Vector3{0, 0, 0};
    auto sequence = MakeSequence();
    sequence->AppendInterval(0.1f);
    // The arrow dips from 24 to -20 and comes back, half a second each way.
    if (RectTransform* arrow = _arrow.Get()) {
        sequence->Append(AnchorPosY(*arrow, kArrowLowY, 0.5f)->SetEase(Ease::InBack).shared_from_this());
        sequence->Append(AnchorPosY(*arrow, kArrowRestY, 0.5f)->SetEase(Ease::OutBack).shared_from_this());
    }
    if (circle != nullptr && circleRect != nullptr) {
        const Weak<Image> fill(circle);
        // Joined to the step appended last, the arrow's return, so the circle fills and grows
        // while the arrow rises, about 0.6 s after the start (0.1 + 0.5).
        sequence->Join(TweenTo([fill] { return fill ? fill.Get()->fillAmount : 0.0f; },
                               [fill](float v) {
                                   if (Image* f = fill.Get()) f->fillAmount = v;
                               },
                               1.0f, 0.5f)
                           ->SetEase(Ease::OutExpo)
                           .shared_from_this());
        sequence->Join(Scale(*circleRect, 1, 0.5f)->SetEase(Ease::OutBounce).shared_from_this());
    }
    const Weak<SceneObject> self(&Object());
    // The link ends the sequence once the point's object is gone, since the arrow and circle
    // tweens work on parts of that object.
    sequence->SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
}

// ---------------------------------------------------------------- the mini map

void UIVTMiniMap::Awake() {
    // The first mini map registered keeps the place; a second one does not replace it.
    if (!ServiceLocator::Has<UIVTMiniMap>()) ServiceLocator::Register<UIVTMiniMap>(this);
    _rectTransform = Weak<RectTransform>(GetComponent<RectTransform>());
}

void UIVTMiniMap::OnDestroy() {
    // Only the registered instance takes itself out, so destroying another one leaves the
    // registration standing.
    if (ServiceLocator::Has<UIVTMiniMap>() && ServiceLocator::Get<UIVTMiniMap>() == this)
        ServiceLocator::Unregister<UIVTMiniMap>();
}

void UIVTMiniMap::Show() {
    CanvasGroup* group = _canvasGroup.Get();
    RectTransform* rect = _rectTransform.Get();
    if (group == nullptr || rect == nullptr) return;
    const Weak<UIVTMiniMap> self(this);
    auto sequence = MakeSequence();
    sequence->Append(Fade(*group, 1, 0.5f)->shared_from_this());
    sequence->Join(AnchorPosY(*rect, kShownY, 0.5f)->SetEase(Ease::OutBack).shared_from_this());
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([self] {
        if (UIVTMiniMap* mini = self.Get()) mini->ShowMiniMapMarker();
    });
    // Hide and HideAtOnce stop tweens by this target; without it the bar would go on sliding in,
    // and the points would be marked after it was hidden.
    sequence->SetUpdate(true).SetTarget(this).SetLink([self] { return static_cast<bool>(self); });
}

void UIVTMiniMap::Hide() {
    CanvasGroup* group = _canvasGroup.Get();
    RectTransform* rect = _rectTransform.Get();
    if (group == nullptr || rect == nullptr) return;
    TweenRunner::Instance().KillTweensOf(this);
    Fade(*group, 0, 0.5f)->SetUpdate(true);
    AnchorPosY(*rect, kHiddenY, 0.5f)->SetUpdate(true);
}

// Writes the end values without a tween, so the next Show starts from alpha 0 and below the page.
// The page calls it each time it opens.
void UIVTMiniMap::HideAtOnce() {
    TweenRunner::Instance().KillTweensOf(this);
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
    if (RectTransform* rect = _rectTransform.Get()) rect->anchoredPosition.y = kHiddenY;
}

void UIVTMiniMap::ShowMiniMapMarker() {
    const UIVTTrailMap* page =
        ServiceLocator::Has<UIVTTrailMap>() ? ServiceLocator::Get<UIVTTrailMap>() : nullptr;
    // Without a page the first section is taken as current.
    const std::int32_t current = page != nullptr ? page->ActiveMapSection.Index : 0;
    // The first pass clears the arrows and marks the sections behind: with current 1 of three
    // points, point 0 gets its pin and points 1 and 2 do not. The call below then gives point 1
    // its arrow.
    for (std::size_t i = 0; i < _miniMapPoints.size(); ++i)
        if (UIVTMiniMapPoint* point = _miniMapPoints[i].Get())
            point->ToggleActive(false, static_cast<std::int32_t>(i) < current, static_cast<std::int32_t>(i));
    // The sign is tested before the cast, which would turn -1 into a huge index. A section with no
    // point simply gets no arrow.
    if (current >= 0 && static_cast<std::size_t>(current) < _miniMapPoints.size())
        if (UIVTMiniMapPoint* point = _miniMapPoints[static_cast<std::size_t>(current)].Get())
            point->ToggleActive(true, false, current);
}

UIVTMiniMap* UIVTMiniMap::Build(SceneObject& page, std::int32_t sections) {
    using namespace views;
    SceneObject* root = MakeRect("Mini Map", &page, {700, 120});
    AnchorToBottom(*root, kShownY);
    auto* mini = root->AddComponent<UIVTMiniMap>();
    mini->_canvasGroup = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    mini->_rectTransform = Weak<RectTransform>(root->GetComponent<RectTransform>());
    // The points spread over 480 units: three sections give a step of 240 and places at -240, 0
    // and 240. A single section takes a step of 0, which avoids dividing by zero.
    const float step = sections > 1 ? 480.0f / static_cast<float>(sections - 1) : 0;
    for (std::int32_t i = 0; i < sections; ++i) {
        SceneObject* object =
            MakeRect("Point", root, {120, 120}, {-240.0f + step * static_cast<float>(i), 0});
        auto* point = object->AddComponent<UIVTMiniMapPoint>();
        Image* circle = Picture("Circle", object, {90, 90}, {0, 0}, "vt_map_point");
        circle->type = Image::Type::Filled;
        circle->raycastTarget = false;
        point->_circle = Weak<Image>(circle);
        // The holder is switched on and off while the picture inside it is moved, so showing the
        // arrow and bouncing it do not disturb each other.
        SceneObject* holder = MakeRect("Arrow", object, {40, 40}, {0, 0});
        Image* arrow = Picture("Image", holder, {40, 40}, {0, UIVTMiniMapPoint::kArrowRestY}, "vt_map_arrow");
        arrow->raycastTarget = false;
        point->_arrowHolder = Weak<SceneObject>(holder);
        point->_arrow = Weak<RectTransform>(arrow->rectTransform());
        holder->SetActive(false);
        Image* pin = Picture("Completed", object, {50, 50}, {0, 0}, "vt_map_pin");
        pin->raycastTarget = false;
        // Hidden by alpha and not by switching the object off, because ToggleActive brings the pin
        // in with a fade.
        pin->color.a = 0;
        point->_completedPin = Weak<Image>(pin);
        mini->_miniMapPoints.emplace_back(point);
    }
    return mini;
}

}  // namespace bluegray::ZOLT::Veldtrek
