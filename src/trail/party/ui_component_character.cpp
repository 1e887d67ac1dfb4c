/*
 * Plays a figure's sprite animations and the scripted walks built from them: a visit to another
 * member, an event's action, deserting. The routines chain StartAnimationAsync calls, and each of
 * these cancels the sprite loop before it through the shared token source. Passes with a count are
 * awaited, while the endless walk loop of a scripted walk runs as its own routine so that WalkLeg
 * can move the figure meanwhile. The scripted walks share the fields for the starting x, the
 * duration and the custom-animation flag, and they put drawing order, collider and flip back at
 * their end.
 */
#include "trail/party/ui_component_character.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/sprite_library.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/ui/ui_component_character_fx.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The start of a loop is staggered so that the figures do not step in unison.
double RandomStartWait(double upTo) {
    // One generator with a fixed seed serves all figures, so their waits differ from each other
    // but follow the same sequence on each program run.
    static std::minstd_rand generator(20111);
    return std::uniform_real_distribution<double>(0.0, upTo)(generator);
}

// Waits `seconds` of game time or until `token` is cancelled, whichever comes first.
Routine WaitCancellable(double seconds, CancellationToken token) {
    Engine& engine = Engine::Current();
    const double until = engine.Time() + seconds;
    auto done = [&engine, until, &token] {
        return token.IsCancellationRequested() || engine.Time() >= until;
    };
    co_await WaitUntil(done);
}

// Counts only the two endless walk loops. The start and stop passes are not included, so they
// raise no dust and do not follow the party's speed.
bool IsWalk(CharacterAnimation animation) {
    return animation == CharacterAnimation::Walk || animation == CharacterAnimation::WalkAfflicted;
}

}  // namespace

std::string UIComponentCharacter::GetLabel(CharacterAnimation animationState) {
    // The enumerator's value is the index into this list, so the two orders must match. The labels
    // are also the category names looked up in the sprite library.
    static constexpr std::array<const char*, 16> kLabels = {
        "Idle",
        "Start Walking",
        "Start Walking Afflicted",
        "Stop Walking",
        "Stop Walking Afflicted",
        "Walk",
        "Walk Afflicted",
        "Shoot",
        "Start Use",
        "Use",
        "Stop Use",
        "Start Injury",
        "Injury",
        "Die",
        "Sad",
        "Cheer",
    };
    const auto index = static_cast<std::int32_t>(animationState);
    if (index < 0 || index >= static_cast<std::int32_t>(kLabels.size()))
        throw std::out_of_range("animationState: " + std::to_string(index) + " is not an animation");
    return kLabels[static_cast<std::size_t>(index)];
}

// The result is a duration in seconds, half a second per unit of distance: from x 1 to x -3 it is
// 4 * 0.5 = 2 s. Callers store it in _animationDuration for WalkLeg.
float UIComponentCharacter::GetCharacterMoveSpeed(float endPosX, float startPosX) {
    return std::abs(endPosX - startPosX) * 0.5f;
}

void UIComponentCharacter::Set(std::shared_ptr<Character> character) {
    _character = std::move(character);
    CharacterId = _character ? _character->Id : -1;
    // The order read here is the one ChangeSortingOrder later returns to, so the figure must be in
    // its default order when this is called.
    if (const SpriteRenderer* renderer = _spriteRenderer.Get())
        _originalSortingOrder = renderer->sortingOrder;
}

void UIComponentCharacter::Awake() {
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        _boxCollider2D = Weak<BoxCollider2D>(box);
        // Kept as the base that MoveCharacterOutOfTheLine shrinks from and restores.
        _originalColliderSize = box->size;
    }
}

void UIComponentCharacter::Start() {
    // The oxen and the wagon always walk the plain way.
    if (!_isCharacter) _character = std::make_shared<Character>();
    if (SceneObject* dust = _dustParticles.Get()) {
        dust->SetActive(false);
        dayChanged_ = GameData::Instance().IsDayChangedObservable().Subscribe([this](const bool& night) {
            if (night) {
                if (SceneObject* d = _dustParticles.Get()) d->SetActive(false);
            } else {
                // By day the dust depends on the current animation, so a standing figure stays
                // without it.
                ToggleDustParticles();
            }
        });
    }
}

void UIComponentCharacter::OnDisable() {
    dayChanged_.Dispose();
}

void UIComponentCharacter::OnDestroy() {
    if (_cts) _cts->Cancel();
    _cts.reset();
}

bool UIComponentCharacter::Afflicted() const {
    return _character && _character->IsAfflicted();
}

void UIComponentCharacter::StartAnimation(CharacterAnimation animationState, int loopCount) {
    // When this returns early, the current animation and its running loop stay as they are.
    if (_spriteResolver.Get() == nullptr || !Object().ActiveInHierarchy()) return;
    StartRoutine(StartAnimationAsync(animationState, loopCount));
}

Routine UIComponentCharacter::StartAnimationAsync(CharacterAnimation animationState, int loopCount) {
    // Set first, because both toggles below and the sprite loop read it.
    _characterAnimation = animationState;
    if (_cts) _cts->Cancel();
    _cts = std::make_shared<CancellationTokenSource>();
    ToggleDustParticles();
    ToggleGunShotParticles();
    co_await LoopThroughSprites(_cts->Token(), loopCount);
}

Routine UIComponentCharacter::LoopThroughSprites(CancellationToken token, int loopCount) {
    const std::string category = GetLabel(_characterAnimation);
    if (_spriteResolver.Get() == nullptr) co_return;
    // This applies to single passes too, so each step of a chain can begin up to 0.15 s late.
    co_await WaitCancellable(RandomStartWait(0.15), token);
    if (token.IsCancellationRequested()) co_return;
    for (int counter = 0; loopCount < 0 || counter < loopCount; ++counter) {
        float frameTime = _framerate;
        if (IsWalk(_characterAnimation)) {
            if (_isPlayingCustomAnimation) {
                // A scripted walk moves the figure itself, so its steps do not depend on the
                // party's speed.
                frameTime = 0.1f;
            } else {
                // With _framerate 0.15, full speed 2 gives 0.15 + 1 - 1 = 0.15 s, speed 1.8 gives
                // 0.25 s, and at speed 1 the 0.65 s is capped to 0.3 s. It is worked out once per
                // pass, so a speed change shows from the next pass on.
                frameTime = std::min(_framerate + 1 - 0.5f * PartyAndWagon::MovingSpeed(), 2 * _framerate);
                if (frameTime < 0) frameTime = 0.05f;
            }
        }
        _variableFrameRate = frameTime;
        if (frameTime <= 0) co_return;
        SpriteResolver* resolver = _spriteResolver.Get();
        if (resolver == nullptr) co_return;
        const SpriteLibrary* library = resolver->library.Get();
        // The labels are copied: the library may change while the pass waits.
        const std::vector<std::string> labels =
            library != nullptr ? library->GetCategoryLabelNames(category) : std::vector<std::string>();
        // An empty list would make a pass without any wait, and an endless loop would then block
        // the main thread.
        if (labels.empty()) co_return;
        for (const std::string& label : labels) {
            if (SpriteResolver* r = _spriteResolver.Get()) {
                r->SetCategoryAndLabel(category, label);
                r->ResolveSpriteToSpriteRenderer();
            }
            co_await WaitCancellable(frameTime, token);
            // A cancelled loop must stop here, before it writes another frame over those of its
            // successor.
            if (token.IsCancellationRequested()) co_return;
        }
    }
}

Routine UIComponentCharacter::RunStartWalking() {
    // Read once, so the start pass and the loop after it are of the same kind even if the
    // affliction changes in between.
    const bool afflicted = Afflicted();
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StartWalkingAfflicted : CharacterAnimation::StartWalking, 1);
    co_await StartAnimationAsync(afflicted ? CharacterAnimation::WalkAfflicted : CharacterAnimation::Walk,
                                 -1);
}

Routine UIComponentCharacter::RunStopWalking() {
    co_await StartAnimationAsync(
        Afflicted() ? CharacterAnimation::StopWalkingAfflicted : CharacterAnimation::StopWalking, 1);
    co_await StartAnimationAsync(CharacterAnimation::Idle, -1);
}

Routine UIComponentCharacter::RunInjury(bool sick) {
    co_await StartAnimationAsync(CharacterAnimation::StartInjury, 1);
    // The effect has to begin before the Injury loop, which is endless and would hold back
    // anything placed after it. Sickness and injury share the animations and differ only in this
    // effect.
    if (UIComponentCharacterFX* fx = _characterFx.Get()) {
        if (sick)
            fx->PlaySickFx(true);
        else
            fx->PlayPainFx(true);
    }
    co_await StartAnimationAsync(CharacterAnimation::Injury, -1);
}

Routine UIComponentCharacter::RunSleepy() {
    auto standing = [] { return !PartyAndWagon::IsMoving(); };
    // The figure lies down only once the party stands still. It uses the single Die pass, whose
    // last frame stays on show under the sleep effect.
    co_await WaitUntil(standing);
    co_await StartAnimationAsync(CharacterAnimation::Die, 1);
    if (UIComponentCharacterFX* fx = _characterFx.Get()) fx->PlaySleepFx(true);
}

void UIComponentCharacter::StartWalking() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunStartWalking());
}

void UIComponentCharacter::StopWalking() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunStopWalking());
}

void UIComponentCharacter::ResetToIdle() {
    // The effects are hidden even for an inactive figure, for which the idle loop does not start.
    if (UIComponentCharacterFX* fx = _characterFx.Get()) fx->HideAllFx();
    StartAnimation(CharacterAnimation::Idle, -1);
}

void UIComponentCharacter::SetInjured() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunInjury(false));
}

void UIComponentCharacter::SetSick() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunInjury(true));
}

void UIComponentCharacter::SetDead() {
    // A single pass, so the last frame stays on show.
    StartAnimation(CharacterAnimation::Die, 1);
}

void UIComponentCharacter::SetSleepy() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunSleepy());
}

void UIComponentCharacter::ToggleDustParticles() {
    if (IsWalk(_characterAnimation)) {
        if (SceneObject* dust = _dustParticles.Get()) dust->SetActive(true);
        // Starting to walk ends whatever effect the figure still shows, such as sleep or pain;
        // other animations leave the effects alone.
        if (UIComponentCharacterFX* fx = _characterFx.Get()) fx->HideAllFx();
    } else if (SceneObject* dust = _dustParticles.Get()) {
        dust->SetActive(false);
    }
}

void UIComponentCharacter::ToggleGunShotParticles() {
    if (_gunShotParticles.Get() == nullptr || _characterAnimation != CharacterAnimation::Shoot) return;
    // The flash runs as its own routine, so its delay and its half second do not hold up the
    // sprite loop and are not cut short when that loop is cancelled.
    if (Object().ActiveInHierarchy()) StartRoutine(RunGunShot());
}

Routine UIComponentCharacter::RunGunShot() {
    co_await WaitSeconds{_gunShotParticlesDelay};
    if (SceneObject* flash = _gunShotParticles.Get()) flash->SetActive(true);
    co_await WaitSeconds{0.5};
    if (SceneObject* flash = _gunShotParticles.Get()) flash->SetActive(false);
}

Routine UIComponentCharacter::WalkIn() {
    const bool afflicted = Afflicted();
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StartWalkingAfflicted : CharacterAnimation::StartWalking, 1);
    // Started rather than awaited: the walk loop is endless, and the caller has to go on and move
    // the figure while it plays.
    StartRoutine(
        StartAnimationAsync(afflicted ? CharacterAnimation::WalkAfflicted : CharacterAnimation::Walk, -1));
}

// Moves the figure's x evenly to the target over _animationDuration, which must be set beforehand.
// From 1 to -3 in 2 s, the x after 0.5 s is 1 - 4 * 0.25 = 0.
Routine UIComponentCharacter::WalkLeg(float targetX) {
    WidgetTransform& transform = WidgetTransform::Of(Object());
    const float startX = transform.localPosition.x;
    const double duration = _animationDuration;
    double elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Engine::Current().DeltaTime();
        const float share = static_cast<float>(std::min(elapsed / duration, 1.0));
        transform.localPosition.x = startX + (targetX - startX) * share;
    }
    // Also covers a duration of 0, for which the loop above does not run at all.
    transform.localPosition.x = targetX;
}

void UIComponentCharacter::StartWakingUp() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunVisit(false));
}

void UIComponentCharacter::StartHealing() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunVisit(true));
}

Routine UIComponentCharacter::RunVisit(bool healing) {
    const auto event = GameData::Instance().ActiveEvent;
    if (!event || !event->TriggeredCharacter) co_return;
    // The id is copied now, because the active event may be another one by the time the walk is
    // over.
    const std::int32_t memberId = event->TriggeredCharacter->Id;
    _originalX = WidgetTransform::Of(Object()).localPosition.x;
    _isPlayingCustomAnimation = true;
    PartyAndWagon* party =
        ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
    UIComponentCharacter* member = party != nullptr ? party->GetCharacterById(memberId) : nullptr;
    // The member is needed again at the very end, and it may be gone after so many waits.
    const Weak<UIComponentCharacter> visited(member);
    ChangeSortingOrder(false);
    co_await WalkIn();
    MoveCharacterOutOfTheLine(true);
    // The flip goes by ids, not positions: member 1 visiting member 3 is flipped on the way out
    // and not on the way back, and for 3 visiting 1 it is the other way round.
    RotateCharacter(CharacterId < memberId);
    const float targetX =
        member != nullptr ? WidgetTransform::Of(member->Object()).localPosition.x : _originalX;
    // Without a member the target is the figure's own place, so the duration is 0 and the leg ends
    // at once.
    _animationDuration = GetCharacterMoveSpeed(targetX, _originalX);
    co_await WalkLeg(targetX);
    const bool afflicted = Afflicted();
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StopWalkingAfflicted : CharacterAnimation::StopWalking, 1);
    co_await StartAnimationAsync(CharacterAnimation::StartUse, 1);
    const auto effect = [this, healing](bool on) {
        if (UIComponentCharacterFX* fx = _characterFx.Get()) {
            if (healing)
                fx->PlayHealFx(on);
            else
                fx->PlayWakeUpFx(on);
        }
    };
    // The effect is on for exactly the one Use pass.
    effect(true);
    co_await StartAnimationAsync(CharacterAnimation::Use, 1);
    effect(false);
    co_await StartAnimationAsync(CharacterAnimation::StopUse, 1);
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StartWalkingAfflicted : CharacterAnimation::StartWalking, 1);
    RotateCharacter(memberId < CharacterId);
    StartRoutine(
        StartAnimationAsync(afflicted ? CharacterAnimation::WalkAfflicted : CharacterAnimation::Walk, -1));
    // The way back reuses the duration of the way out, as the distance is the same.
    co_await WalkLeg(_originalX);
    StopWalking();
    MoveCharacterOutOfTheLine(false);
    RotateCharacter(false);
    ChangeSortingOrder(true);
    // From here on the figure's walk frames follow the party's speed again.
    _isPlayingCustomAnimation = false;
    // The visited member goes back to idle only when the visitor has returned to its place.
    if (UIComponentCharacter* m = visited.Get()) m->StartAnimation(CharacterAnimation::Idle, -1);
}

void UIComponentCharacter::StartEventCustomAction(CharacterAnimation animationState) {
    if (Object().ActiveInHierarchy()) StartRoutine(RunEventCustomAction(animationState));
}

Routine UIComponentCharacter::RunEventCustomAction(CharacterAnimation animationState) {
    const TrailEnvironment* environment =
        ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
    UIEventAsset* standing = environment != nullptr ? environment->LastEventAsset() : nullptr;
    if (standing == nullptr) co_return;
    // The asset can go away during the waits, so the animation pointer below is used only before
    // the first of them.
    const Weak<UIEventAsset> asset(standing);
    const CustomEventAnimation* animation = standing->GetCustomEventAnimation();
    SceneObject* destination = animation != nullptr ? animation->CharacterDestination() : nullptr;
    using Direction = CustomEventAnimation::DirectionToDestination;
    const Direction direction =
        animation != nullptr ? animation->DirectionToCharacterDestination() : Direction::West;
    _originalX = WidgetTransform::Of(Object()).localPosition.x;
    _isPlayingCustomAnimation = true;
    float targetX = destination != nullptr ? WidgetTransform::Of(*destination).localPosition.x : _originalX;
    // For West the target is forced to the negative side: a destination at 4 becomes -4, and one
    // at -4 stays.
    if (direction == Direction::West) targetX = -std::abs(targetX);
    // Worked out after the sign is settled: from 1 to -4 takes 2.5 s, whereas the unsigned 4 would
    // give only 1.5 s.
    _animationDuration = GetCharacterMoveSpeed(targetX, _originalX);
    ChangeSortingOrder(false);
    co_await WalkIn();
    MoveCharacterOutOfTheLine(true);
    RotateCharacter(direction == Direction::East);
    co_await WalkLeg(targetX);
    const bool afflicted = Afflicted();
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StopWalkingAfflicted : CharacterAnimation::StopWalking, 1);
    const bool use = animationState == CharacterAnimation::Use;
    // Only Use has passes of its own for beginning and ending, with the event's effect shown
    // between them.
    if (use) {
        co_await StartAnimationAsync(CharacterAnimation::StartUse, 1);
        PlayCharacterFx(true);
    }
    // Not awaited, so the figure's action and the asset's own animation play side by side; the
    // asset's animation decides when the figure goes on.
    StartAnimation(animationState, 1);
    if (UIEventAsset* object = asset.Get()) co_await object->PlayAnimation(Weak<UIComponentCharacter>(this));
    if (use) {
        PlayCharacterFx(false);
        co_await StartAnimationAsync(CharacterAnimation::StopUse, 1);
    }
    StopEventCustomAction();
}

void UIComponentCharacter::StopEventCustomAction() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunStopEventCustomAction());
}

// The way back of RunEventCustomAction. It relies on the starting x and the duration that routine
// stored, so it must come after it.
Routine UIComponentCharacter::RunStopEventCustomAction() {
    const bool afflicted = Afflicted();
    co_await StartAnimationAsync(
        afflicted ? CharacterAnimation::StartWalkingAfflicted : CharacterAnimation::StartWalking, 1);
    const TrailEnvironment* environment =
        ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
    const UIEventAsset* standing = environment != nullptr ? environment->LastEventAsset() : nullptr;
    const CustomEventAnimation* animation =
        standing != nullptr ? standing->GetCustomEventAnimation() : nullptr;
    // The opposite of the way out: a figure that went West is flipped to come back, one that went
    // East is not.
    RotateCharacter(animation != nullptr && animation->DirectionToCharacterDestination() ==
                                                CustomEventAnimation::DirectionToDestination::West);
    StartRoutine(
        StartAnimationAsync(afflicted ? CharacterAnimation::WalkAfflicted : CharacterAnimation::Walk, -1));
    co_await WalkLeg(_originalX);
    StopWalking();
    RotateCharacter(false);
    ChangeSortingOrder(true);
    MoveCharacterOutOfTheLine(false);
    _isPlayingCustomAnimation = false;
}

void UIComponentCharacter::StartDeserting() {
    if (Object().ActiveInHierarchy()) StartRoutine(RunDeserting());
}

Routine UIComponentCharacter::RunDeserting() {
    // The figure walks off the far side of the screen, away from the travel direction.
    constexpr float kOffScreenX = 10;
    _isPlayingCustomAnimation = true;
    _originalX = WidgetTransform::Of(Object()).localPosition.x;
    _animationDuration = GetCharacterMoveSpeed(kOffScreenX, _originalX);
    ChangeSortingOrder(false);
    co_await StartAnimationAsync(CharacterAnimation::Sad, 1);
    co_await WalkIn();
    MoveCharacterOutOfTheLine(true);
    // Flipped because the target lies at the larger x.
    RotateCharacter(true);
    co_await WalkLeg(kOffScreenX);
    StopWalking();
    RotateCharacter(false);
    ChangeSortingOrder(true);
    MoveCharacterOutOfTheLine(false);
    _isPlayingCustomAnimation = false;
    // The x is put back before the figure is switched off, so it stands in its old place if it is
    // shown again.
    WidgetTransform::Of(Object()).localPosition.x = _originalX;
    Object().SetActive(false);
}

// Counts from the recorded order and not the current one, so repeated calls do not add up: with a
// recorded 5, raising twice still gives 6.
void UIComponentCharacter::ChangeSortingOrder(bool resetToDefault) {
    if (SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->sortingOrder = resetToDefault ? _originalSortingOrder : _originalSortingOrder + 1;
}

void UIComponentCharacter::MoveCharacterOutOfTheLine(bool isOutOfTheLine) {
    if (BoxCollider2D* box = _boxCollider2D.Get())
        box->size = isOutOfTheLine ? Vector2{_originalColliderSize.x, _originalColliderSize.y - 0.5f}
                                   : _originalColliderSize;
}

void UIComponentCharacter::RotateCharacter(bool isRotated) {
    if (SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->flipX = isRotated;
}

// ---------------------------------------------------------------- attribute numbers and fades

void UIComponentCharacter::UpdateCharacter(const Character& character) {
    for (const auto& [attribute, change] : character.OnDemandUpdatedAttributes)
        if (std::floor(change) != 0) StartRoutine(ShowAttributeNumber(attribute, change));
}

Routine UIComponentCharacter::ShowAttributeNumber(CharacterAttribute attribute, float change) {
    co_await WaitSeconds{FloatingNumber::StaggeredStart()};
    if (!_damageNumber) co_return;
    FloatingNumber::Look look = *_damageNumber;
    look.colorByNumber = true;
    // Only a gain gets its plus sign here.
    look.leftText = FloatingNumber::IconTag(NameOf(attribute)) + " " + (change > 0 ? "+" : "");
    look.spamGroup = Object().Name();
    look.permanent = false;
    FloatingNumber::Spawn(look, Object(), Vector3{0, 1, 0}, change);
}

namespace {

// Gives None when the environment, its last asset or the asset's animation is absent, so callers
// need no checks of their own.
EventTypeDefinition StandingEventType() {
    const TrailEnvironment* environment =
        ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
    const UIEventAsset* asset = environment != nullptr ? environment->LastEventAsset() : nullptr;
    const CustomEventAnimation* animation = asset != nullptr ? asset->GetCustomEventAnimation() : nullptr;
    return animation != nullptr ? animation->EventType() : EventTypeDefinition::None;
}

}  // namespace

void UIComponentCharacter::PlayWagonFx(bool isEnabled) {
    if (_partyMemberType != PartyMemberType::Wagon ||
        StandingEventType() != EventTypeDefinition::UnsealedSupplies)
        return;
    for (SceneObject* child : Object().Children())
        if (child->Name() == "Spoiled Food") child->SetActive(isEnabled);
}

// Switching on and switching off both look up the standing event, so each call acts on the effect
// of the event standing at that moment.
void UIComponentCharacter::PlayCharacterFx(bool isActive) {
    UIComponentCharacterFX* fx = _characterFx.Get();
    if (fx == nullptr) return;
    switch (StandingEventType()) {
        case EventTypeDefinition::BerryBounty:
            fx->PlayUseBerriesFx(isActive);
            break;
        case EventTypeDefinition::UnsealedSupplies:
            fx->PlayUseFoodFx(isActive);
            break;
        case EventTypeDefinition::TheMysteriousMushrooms:
            fx->PlayUseMushroomsFx(isActive);
            break;
        case EventTypeDefinition::TheGreatHoneyHeist:
            fx->PlayUseHoneyFx(isActive);
            break;
        default:
            break;
    }
}

void UIComponentCharacter::FadeOut() {
    StartRoutine(RunFade(0));
}

void UIComponentCharacter::FadeIn() {
    StartRoutine(RunFade(1));
}

Routine UIComponentCharacter::RunFade(float to) {
    const Weak<SpriteRenderer> renderer = _spriteRenderer;
    if (SpriteRenderer* sprite = renderer.Get()) {
        // The fade starts from the current alpha and takes the full kFadeSeconds: fading out from
        // 0.5, the alpha is 0.25 at half time.
        const float from = sprite->color.a;
        for (float elapsed = 0; elapsed < kFadeSeconds;) {
            co_await NextFrame{};
            elapsed += static_cast<float>(Engine::Current().DeltaTime());
            SpriteRenderer* now = renderer.Get();
            if (now == nullptr) co_return;
            now->color.a = from + (to - from) * std::min(1.0f, elapsed / kFadeSeconds);
        }
    }
    // The shadow has no fade of its own: it switches only after the figure's fade has ended, and
    // at once when there is no sprite renderer.
    if (SpriteRenderer* shadow = _shadow.Get()) shadow->Object().SetActive(to > 0);
}

}  // namespace bluegray::ZOLT::Veldtrek
