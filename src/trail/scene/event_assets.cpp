/*
 * Places an event's object beside the party, fades it, lets it land and removes it once the wagon
 * has passed, and plays the chosen choice's part. UIEventAsset drives the object through routines
 * started from Start and Update, and reads the choice's clips, kinds and chat lines from the
 * CustomEventAnimation beside it, if there is one. That component keeps the clip's clock, which
 * its own Update advances and PlayAnimation waits on. The choice id has to be set before
 * PlayAnimation runs, as every lookup uses it.
 */
#include "trail/scene/event_assets.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/overlap.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/trail_environment.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null while no party is registered, so callers check it before use.
PartyAndWagon* Party() {
    return ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
}

// The world rectangle a sprite covers: centre and half extents.
struct Extent {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};
Extent ExtentOf(const SpriteRenderer& sprite) {
    // The object's position is taken as the sprite's middle: at x 3 with a width of 2 it spans 2
    // to 4.
    const Vector3 at = WidgetTransform::WorldPosition(sprite.Object());
    const Vector2 size = sprite.BoundsSize();
    return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
}

}  // namespace

// ---------------------------------------------------------------- the choice's animation data

bool CustomEventAnimation::HasAnimationClip() const {
    if (_eventChoiceClipList.empty()) return false;
    const auto found = _eventChoiceClipList.find(choiceId_);
    // A choice absent from a filled map counts as having a clip; Play then gives it length 0,
    // which is over at once.
    return found == _eventChoiceClipList.end() || found->second.length > 0;
}

bool CustomEventAnimation::HasChatBubbles() const {
    if (_eventChoiceChatBubbles.empty()) return false;
    const auto found = _eventChoiceChatBubbles.find(choiceId_);
    // True as well for a choice the filled map does not hold, so PlayAnimation looks the list up
    // again before using it.
    return found == _eventChoiceChatBubbles.end() || !found->second.ChatBubbles.empty();
}

std::shared_ptr<const CustomEventAnimation::Playing> CustomEventAnimation::Play() {
    const auto found = _eventChoiceClipList.find(choiceId_);
    // Each call makes a fresh state. A holder of the previous one sees its time stand still, since
    // Update advances only the current state.
    playing_ = std::make_shared<Playing>();
    playing_->length = found != _eventChoiceClipList.end() ? found->second.length : 0;
    return playing_;
}

void CustomEventAnimation::Update() {
    // Capping the time at the length ends the clip exactly there: at 1.9 of 2.0 s, a frame of 0.3
    // s gives 2.0, and IsPlaying turns false.
    if (playing_ && playing_->IsPlaying())
        playing_->time =
            std::min(playing_->length, playing_->time + static_cast<float>(Engine::Current().DeltaTime()));
}

void CustomEventAnimation::PlayWagonFx(bool isEnabled) {
    PartyAndWagon* party = Party();
    UIComponentCharacter* wagon = party != nullptr ? party->GetWagon() : nullptr;
    if (wagon != nullptr) wagon->PlayWagonFx(isEnabled);
}

void CustomEventAnimation::Start() {
    PlayWagonFx(true);
}

void CustomEventAnimation::OnDestroy() {
    PlayWagonFx(false);
}

// ---------------------------------------------------------------- the event's scene object

void UIEventAsset::Awake() {
    _customEventAnimation = Weak<CustomEventAnimation>(GetComponent<CustomEventAnimation>());
    _body = Weak<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

// The renderers are collected first because the alpha methods work through that list; sprites
// added later do not fade. The object is made clear before it is moved, so the fade in starts from
// 0 at the final place.
void UIEventAsset::Start() {
    _spriteRenderers.clear();
    for (SpriteRenderer* renderer : Object().GetComponentsInChildren<SpriteRenderer>(true))
        _spriteRenderers.emplace_back(renderer);
    SetAlpha(0);
    UpdatePosition();
    FadeIn();
}

void UIEventAsset::SetAlpha(float alpha) {
    // This also sets the tint to white, whereas a running fade changes the alpha alone.
    for (const Weak<SpriteRenderer>& renderer : _spriteRenderers)
        if (SpriteRenderer* r = renderer.Get()) r->color = Color{1, 1, 1, alpha};
}

// The first renderer still alive speaks for all of them; with none left the result is 0.
float UIEventAsset::Alpha() const {
    for (const Weak<SpriteRenderer>& renderer : _spriteRenderers)
        if (const SpriteRenderer* r = renderer.Get()) return r->color.a;
    return 0;
}

void UIEventAsset::FadeIn() {
    StartRoutine(RunFade(1));
}

void UIEventAsset::FadeOut() {
    StartRoutine(RunFade(0));
}

Routine UIEventAsset::RunFade(float to) {
    // The later fade wins: an earlier one still running stops writing.
    const int mine = ++fades_;
    // Starting from the present alpha avoids a jump when fades overlap. A fade out begun at 0.4
    // passes 0.2 after half a second and still takes the full second.
    const float from = Alpha();
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        co_await NextFrame{};
        // Checked after each wait, before writing, because a newer fade may have started in the
        // meantime.
        if (mine != fades_) co_return;
        elapsed += static_cast<float>(Engine::Current().DeltaTime());
        const float alpha = from + (to - from) * std::min(1.0f, elapsed / kFadeSeconds);
        for (const Weak<SpriteRenderer>& renderer : _spriteRenderers)
            if (SpriteRenderer* r = renderer.Get()) r->color.a = alpha;
    }
}

float UIEventAsset::GetTotalWidth(const SceneObject& parent) {
    // The edges start inside out, so the first sprite sets both, and no active sprite leaves right
    // below left, which gives 0. Gaps count as covered: sprites over 0 to 2 and 5 to 6 give 6.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const SpriteRenderer* sprite : parent.GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->Object().ActiveInHierarchy()) continue;
        const Extent extent = ExtentOf(*sprite);
        left = std::min(left, extent.left);
        right = std::max(right, extent.right);
    }
    return right >= left ? right - left : 0;
}

void UIEventAsset::UpdatePosition() {
    PartyAndWagon* party = Party();
    const TrailEnvironment* environment =
        ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
    if (party == nullptr || environment == nullptr) return;
    const auto found = environment->_eventSceneDefinition.Events.find(EventId);
    if (found == environment->_eventSceneDefinition.Events.end()) return;
    Vector3 at = WidgetTransform::WorldPosition(party->Object());
    const float width = GetTotalWidth(party->Object());
    // A party standing at exactly 0 is taken as half its width to the right. With a width of 6
    // that makes x 3, and the object lands at 3 - 6 = -3 plus its offset.
    if (at.x == 0) at.x = width / 2;
    const Vector3 offset = found->second.Offset;
    const Vector3 world{at.x - width + offset.x, at.y + offset.y, at.z + offset.z};
    // Placed in the world under a strip that moves and scales on its own.
    const SceneObject* parent = Object().Parent();
    const Vector3 origin = parent != nullptr ? WidgetTransform::WorldPosition(*parent) : Vector3{};
    const Vector3 scale = parent != nullptr ? WidgetTransform::WorldScale(*parent) : Vector3::One();
    // Undoes the parent's position and scale: world x 4 under a parent at 10 with scale 2 becomes
    // -3. A zero scale gives 0 instead of a division by zero. Depth is only shifted, not scaled.
    const auto local = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    WidgetTransform::Of(Object()).localPosition = {local(world.x - origin.x, scale.x),
                                                   local(world.y - origin.y, scale.y), world.z - origin.z};
    _offset = offset;
    // A body falls from there onto the road.
    if (Rigidbody2D* body = _body.Get()) {
        body->bodyType = Rigidbody2D::BodyType::Dynamic;
        // Speed from an earlier fall is dropped, so the body starts this one from rest.
        body->velocity = {};
    }
}

bool UIEventAsset::TouchesTheWagon() const {
    // A collider on the trail's layer within the circle around the object, the wagon's.
    const Vector3 at = WidgetTransform::WorldPosition(Object());
    const BoxCollider2D* found =
        OverlapCircle({at.x, at.y}, kPassingRadius, Layers::Mask({PartyAndWagon::kTrailLayer}));
    // The search yields null when the circle meets nothing on that layer, hence the test before
    // the tag is read.
    return found != nullptr && found->Object().CompareTag("Wagon");
}

Routine UIEventAsset::Land() {
    co_await WaitSeconds{kLandingSeconds};
    if (Rigidbody2D* body = _body.Get()) body->bodyType = Rigidbody2D::BodyType::Static;
    landed_ = true;
}

void UIEventAsset::Update() {
    // landing_ is set at the first contact, so the frames during the landing wait do not start
    // Land again.
    if (const Rigidbody2D* body = _body.Get(); body != nullptr && !landing_ && body->IsDynamic()) {
        const BoxCollider2D* under = body->RestingOn();
        if (under != nullptr && under->Object().CompareTag(kRoadTag)) {
            landing_ = true;
            StartRoutine(Land());
        }
    }
    const CustomEventAnimation* animation = _customEventAnimation.Get();
    // An object without the animation component has no choice to wait for and goes at once too.
    const bool goesAtOnce = animation == nullptr || animation->DestroyAssetInstantly();
    // The plain flags are tested first, so the physics search runs only while walking and before
    // the object has passed.
    if (passed_ || !goesAtOnce || !GameData::Instance().IsWalking() || !TouchesTheWagon()) return;
    passed_ = true;
    FadeOut();
    // The delay outlasts the fade out by 0.1 s, so the object is clear before it is destroyed.
    StartRoutine(DestroyLater(kPassedDestroySeconds));
}

Routine UIEventAsset::DestroyLater(float seconds) {
    co_await WaitSeconds{seconds};
    // Destroying the whole object takes the animation component with it, whose OnDestroy switches
    // the wagon's effect off.
    Destroy(&Object());
}

// The member is held weakly and fetched anew after each wait, as it may be gone by then.
Routine UIEventAsset::PlayAnimation(Weak<UIComponentCharacter> character) {
    CustomEventAnimation* animation = _customEventAnimation.Get();
    if (animation == nullptr) co_return;
    using Type = CustomEventAnimation::AnimationType;
    const auto typed = animation->_eventAnimationsList.find(animation->ChoiceId());
    const bool hasType = typed != animation->_eventAnimationsList.end();
    // Shoot only fills the variable here; both switches are reached only when the choice has a
    // kind.
    const Type type = hasType ? typed->second : Type::Shoot;
    const Weak<CustomEventAnimation> self(animation);
    // Checks the component anew each frame, so the wait also ends when it is destroyed in the
    // middle of a clip.
    auto playing = [self] { return self.Get() != nullptr && self->IsPlaying(); };
    if (animation->HasAnimationClip()) {
        (void)animation->Play();
        // A clip without a kind is started and left to run; the caller does not wait for it.
        if (!hasType) co_return;
        switch (type) {
            case Type::WalkAndStop: {
                // Without chat lines the stop lasts a fixed 4 s, whatever the clip's length; with
                // them it lasts as long as the dialogue.
                if (!animation->HasChatBubbles()) {
                    co_await WaitSeconds{4.0};
                    co_return;
                }
                const auto lines = animation->_eventChoiceChatBubbles.find(animation->ChoiceId());
                PartyAndWagon* party = Party();
                // Catches a choice that HasChatBubbles accepted without an entry of its own, and a
                // missing party; the routine then ends without a wait.
                if (lines == animation->_eventChoiceChatBubbles.end() || lines->second.ChatBubbles.empty() ||
                    party == nullptr)
                    co_return;
                co_await party->StartChatBubbleDialogue(character, Weak<SceneObject>(&Object()),
                                                        lines->second.ChatBubbles);
                co_return;
            }
            case Type::WalkAndFade:
                if (UIComponentCharacter* member = character.Get()) member->FadeOut();
                while (playing()) co_await NextFrame{};
                if (UIComponentCharacter* member = character.Get()) member->FadeIn();
                co_return;
            case Type::WalkAndIdle:
            case Type::Shoot:
            case Type::Use:
                while (playing()) co_await NextFrame{};
                co_return;
        }
        co_return;
    }
    // From here on there is no clip to time the choice, so fixed waits stand in; a choice without
    // a kind falls through to the single frame at the end.
    if (hasType) {
        switch (type) {
            case Type::WalkAndStop:
                co_await WaitSeconds{4.0};
                break;
            case Type::WalkAndFade:
                if (UIComponentCharacter* member = character.Get()) member->FadeOut();
                co_await WaitSeconds{2.0};
                if (UIComponentCharacter* member = character.Get()) member->FadeIn();
                break;
            case Type::WalkAndIdle:
            case Type::Shoot:
            case Type::Use:
                co_await WaitSeconds{2.0};
                break;
        }
    }
    co_await NextFrame{};
}

}  // namespace bluegray::ZOLT::Veldtrek
