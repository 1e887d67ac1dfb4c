/*
 * Runs a small animated adviser whose parts are separate scene objects held by weak reference.
 * Start launches a routine that waits for the player record and then chooses the portrait. The
 * portrait's pop starts the bubble's wobble when it completes, and the highlight goes through the
 * same bubble loop with another count and easing. The tween callbacks look their objects up again
 * on each call, so a part destroyed in the middle of an animation turns the step into a no-op.
 */
#include "quests/ui/ui_recommended_quest.hpp"

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {
namespace {

constexpr float kBubbleFadeSeconds = 0.5f;

RectTransform* RectOf(const Weak<SceneObject>& object) {
    SceneObject* found = object.Get();
    return found != nullptr ? found->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void UIRecommendedQuest::Start() {
    StartRoutine(GetUserAdviser());
}

// Polls once per frame with no time limit; if the record already exists, the loop body is never
// entered.
Routine UIRecommendedQuest::GetUserAdviser() {
    while (!Game::Instance().m_User) co_await NextFrame{};
    UpdateAdviser();
}

void UIRecommendedQuest::UpdateAdviser() {
    const auto& user = Game::Instance().m_User;
    // The number of the side is the sprite's prefix, so side 2 gives "2_advisor_circle". Without a
    // player record it falls back to 0, the sprite Build starts with.
    const int side = user ? static_cast<int>(user->PlayerSide) : 0;
    SceneObject* portrait = advisor.Get();
    if (WidgetSprite* sprite = portrait ? portrait->GetComponent<WidgetSprite>() : nullptr)
        sprite->spriteName = std::to_string(side) + "_advisor_circle";
}

void UIRecommendedQuest::ShowQuestArrow() {
    const auto& tiles = GameManager::buildingTiles;
    // Only the first tile is read. An empty list or a null first tile counts as level 0, so the
    // arrow is then shown; level 9 shows it too, level 10 does not.
    const std::int32_t level = !tiles.empty() && tiles.front() ? tiles.front()->Level() : 0;
    if (level >= kArrowBelowLevel) return;
    IsArrowVisible = true;
    if (SceneObject* shown = arrow.Get()) {
        shown->SetActive(true);
        // A child keeps its own active flag when its parent is switched on, so each direct child
        // is activated as well.
        for (SceneObject* child : shown->Children()) child->SetActive(true);
    }
}

void UIRecommendedQuest::DeactivateArrow() {
    IsArrowVisible = false;
    if (SceneObject* shown = arrow.Get(); shown != nullptr && shown->ActiveInHierarchy())
        shown->SetActive(false);
}

// The steps run in sequence: a 3 s wait, 0.1 s down to nothing, then three scalings of 0.2 s that
// overshoot, dip and settle at full size. The bubble therefore starts about 3.7 s after the call.
void UIRecommendedQuest::StartAdvisorAnimation() {
    RectTransform* rect = RectOf(advisor);
    if (rect == nullptr) return;
    auto sequence = MakeSequence();
    sequence->SetTarget(rect);
    sequence->AppendInterval(3.0f);
    sequence->Append(Scale(*rect, 0.0f, 0.1f));
    auto grow = Scale(*rect, 1.1f, 0.2f);
    grow->SetEase(Ease::InOutQuad);
    sequence->Append(grow);
    auto shrink = Scale(*rect, 0.8f, 0.2f);
    shrink->SetEase(Ease::InOutQuad);
    sequence->Append(shrink);
    auto settle = Scale(*rect, 1.0f, 0.2f);
    settle->SetEase(Ease::InOutQuad);
    sequence->Append(settle);
    Weak<UIRecommendedQuest> self(this);
    sequence->OnComplete([self] {
        if (UIRecommendedQuest* live = self.Get()) live->StartSpeechBubbleAnimation();
    });
}

void UIRecommendedQuest::StartSpeechBubbleAnimation() {
    BubbleLoops(kWobbleLoops, false);
}

void UIRecommendedQuest::HighlightQuest() {
    BubbleLoops(kHighlightLoops, true);
}

// Fades from the bubble's current alpha, so a bubble that is already opaque shows no change.
void UIRecommendedQuest::ShowSpeechBubbleAnimation() {
    SceneObject* bubble = speechBubble.Get();
    Widget* widget = bubble ? bubble->GetComponent<Widget>() : nullptr;
    if (widget == nullptr) return;
    Weak<Widget> target(widget);
    TweenTo([target] { return target.Get() ? target.Get()->alpha : 1.0f; },
            [target](float alpha) {
                if (Widget* w = target.Get()) w->alpha = alpha;
            },
            1.0f, kBubbleFadeSeconds)
        ->SetTarget(widget);
}

// One pass lasts 0.3 + 0.3 + 4 x 0.1 + 5.0 = 6 s, so 2 loops take 12 s and 50 take 300 s. The fade
// stands outside the sequence and is not repeated with it.
void UIRecommendedQuest::BubbleLoops(int loops, bool highlight) {
    RectTransform* rect = RectOf(speechBubble);
    if (rect == nullptr) return;
    ShowSpeechBubbleAnimation();
    Weak<UIRecommendedQuest> self(this);
    Weak<RectTransform> bubble(rect);
    // The angle is kept in _bubbleAngle instead of being read back from the quaternion, so each
    // turn continues from where the one before ended: 0, -1, 1, -1, 0.
    const auto rotate = [self, bubble](float degrees) {
        auto tween = TweenTo([self] { return self.Get() ? self.Get()->_bubbleAngle : 0.0f; },
                             [self, bubble](float angle) {
                                 UIRecommendedQuest* live = self.Get();
                                 RectTransform* r = bubble.Get();
                                 if (live == nullptr || r == nullptr) return;
                                 live->_bubbleAngle = angle;
                                 r->localRotation = Quaternion::AboutZ(angle);
                             },
                             degrees, 0.1f);
        tween->SetEase(Ease::InSine);
        return tween;
    };
    auto sequence = MakeSequence();
    sequence->SetTarget(rect);
    auto up = Scale(*rect, 1.1f, 0.3f);
    up->SetEase(highlight ? Ease::InCubic : Ease::InOutQuad);
    sequence->Append(up);
    auto down = Scale(*rect, 1.0f, 0.3f);
    down->SetEase(highlight ? Ease::OutCubic : Ease::InOutQuad);
    sequence->Append(down);
    sequence->Append(rotate(-1));
    sequence->Append(rotate(1));
    sequence->Append(rotate(-1));
    // Ending upright lets the next loop start without a jump.
    sequence->Append(rotate(0));
    sequence->AppendInterval(5.0f);
    sequence->SetLoops(loops);
}

UIRecommendedQuest* UIRecommendedQuest::Build(SceneObject& view) {
    SceneObject* root = SceneObject::Create("Recommended Quest Adviser", &view);
    // Inactive until the three references are set, so the component does not go live with empty
    // ones.
    root->SetActive(false);
    auto* adviser = root->AddComponent<UIRecommendedQuest>();
    SceneObject* portrait = SceneObject::Create("Advisor", root);
    portrait->AddComponent<RectTransform>();
    portrait->AddComponent<WidgetSprite>()->spriteName = "0_advisor_circle";
    portrait->AddComponent<WidgetButton>();
    SceneObject* bubble = SceneObject::Create("Speech Bubble", root);
    bubble->AddComponent<RectTransform>();
    // Invisible until the first fade raises it.
    bubble->AddComponent<Widget>()->alpha = 0;
    SceneObject* pointer = SceneObject::Create("Arrow", root);
    pointer->AddComponent<WidgetSprite>()->spriteName = "tutorial_arrow";
    pointer->SetActive(false);
    adviser->advisor = Weak<SceneObject>(portrait);
    adviser->speechBubble = Weak<SceneObject>(bubble);
    adviser->arrow = Weak<SceneObject>(pointer);
    root->SetActive(true);
    return adviser;
}

}  // namespace bluegray
