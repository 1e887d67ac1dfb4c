/*
 * Plays a march clip on engine time and turns the keys it passes into two observable values, which
 * marching figures subscribe to. On a change a figure cancels its running loop, applies the sprite
 * prefix and place for the new values, and starts an endless loop. A separate component loops the
 * category its own resolver shows. Both run through LoopCategory, which checks its token after
 * each wait, so the old token source must be cancelled before a new one replaces it.
 */
#include "trail/party/party_march_animation.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/party/sprite_library.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The static generator has a fixed seed and serves all loops, so consecutive loops draw different
// waits, up to 0.1 s, from a sequence that repeats on each program run.
double MarchStartWait() {
    static std::minstd_rand generator(20113);
    return std::uniform_real_distribution<double>(0.0, 0.1)(generator);
}

// Waits `seconds` of game time or until `token` is cancelled, whichever comes first.
Routine MarchWait(double seconds, CancellationToken token) {
    Engine& engine = Engine::Current();
    const double until = engine.Time() + seconds;
    // The token is captured by reference; the coroutine frame holds the parameter until the wait
    // is over.
    auto done = [&engine, until, &token] {
        return token.IsCancellationRequested() || engine.Time() >= until;
    };
    co_await WaitUntil(done);
}

// The loop both animations share: after a short random start, `loopCount` passes (endless below
// 0) through the frames of `category`, each frame `frameTime` long. Ends at once without a
// resolver or with a frame time of 0 or less, and on the token's cancellation.
Routine LoopCategory(Weak<SpriteResolver> resolver, std::string category, float frameTime, int loopCount,
                     CancellationToken token) {
    co_await MarchWait(MarchStartWait(), token);
    if (token.IsCancellationRequested()) co_return;
    // A count of 2 plays passes 0 and 1, and a count of 0 shows no frame at all.
    for (int counter = 0; loopCount < 0 || counter < loopCount; ++counter) {
        SpriteResolver* shown = resolver.Get();
        if (shown == nullptr || frameTime <= 0) co_return;
        const SpriteLibrary* library = shown->library.Get();
        // Copied: the library may change while the pass waits.
        const std::vector<std::string> labels =
            library != nullptr ? library->GetCategoryLabelNames(category) : std::vector<std::string>();
        // Without labels a pass would contain no wait, and an endless loop would never give
        // control back.
        if (labels.empty()) co_return;
        for (const std::string& label : labels) {
            // Looked up again for each frame, since the resolver can go away during a wait.
            if (SpriteResolver* r = resolver.Get()) {
                r->SetCategoryAndLabel(category, label);
                r->ResolveSpriteToSpriteRenderer();
            }
            co_await MarchWait(frameTime, token);
            if (token.IsCancellationRequested()) co_return;
        }
    }
}

}  // namespace

std::string PartyMarchAnimation::NameOf(Orientation orientation) {
    static const std::array<const char*, 8> names = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // A negative value becomes a huge unsigned index, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(orientation);
    if (index >= names.size()) throw std::out_of_range("orientation");
    return names[index];
}

// Each call starts a fresh state at time 0, and Update advances only the latest one. At speed 2 a
// clip of 3 s is done after 1.5 s.
std::shared_ptr<const PartyMarchAnimation::Playing> PartyMarchAnimation::Play() {
    playing_ = std::make_shared<Playing>();
    playing_->speed = 2;
    playing_->length = _animationClip.length;
    return playing_;
}

void PartyMarchAnimation::Update() {
    if (playing_ && !playing_->IsDone()) {
        // Clamping to the length lets a key placed exactly at the clip's end be reached before the
        // state counts as done.
        playing_->time =
            std::min(playing_->length,
                     playing_->time + playing_->speed * static_cast<float>(Engine::Current().DeltaTime()));
        // The clip's fields take the last key reached.
        for (const Key& key : _animationClip.keys) {
            // The keys must be sorted by time, because the first one still ahead ends the search.
            // If a long frame passes several keys, only the last of them is published.
            if (key.time > playing_->time) break;
            _marchOrientation = key.orientation;
            _marchAnimationState = key.state;
        }
    }
    // This runs every frame, also without a clip, so a value put in through the setters is
    // replaced by the clip's field at the next update.
    if (_marchOrientation != _orientation.Value()) _orientation.SetValue(_marchOrientation);
    if (_marchAnimationState != _animationState.Value()) _animationState.SetValue(_marchAnimationState);
}

// ---------------------------------------------------------------- the marching figure

void PartyMarchAnimationCharacter::Start() {
    // Set before subscribing: the subscriptions start loops, and a loop with the default frame
    // time of 0 would end at once.
    _variableFrameRate = _framerate;
    PartyMarchAnimation* controller = _mainController.Get();
    if (controller == nullptr) return;
    orientationChanged_ = controller->OrientationObservable().Subscribe(
        [this](const PartyMarchAnimation::Orientation& orientation) {
            _orientation = orientation;
            Restart();
        });
    stateChanged_ = controller->AnimationStateObservable().Subscribe(
        [this](const PartyMarchAnimation::AnimationState& state) {
            _animationState = state;
            Restart();
        });
}

void PartyMarchAnimationCharacter::Restart() {
    StartRoutine(StartAnimationAsync(-1));
}

Routine PartyMarchAnimationCharacter::StartAnimationAsync(int loopCount) {
    if (_cts) _cts->Cancel();
    ++loopsStarted_;
    // Without a library the state's entry is not looked up, whereas the orientation's place below
    // is required in every case.
    if (SpriteLibrary* library = _spriteLibrary.Get())
        library->spritePrefix = _animationStateSpriteLibrary.at(_animationState);
    const PositionForOrientationDefinition& place = _positionForOrientation.at(_orientation);
    if (SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->sortingOrder = place.SortingOrder;
    WidgetTransform::Of(Object()).localPosition = {place.Position.x, place.Position.y, 0};
    _cts = std::make_shared<CancellationTokenSource>();
    co_await LoopCategory(_spriteResolver, PartyMarchAnimation::NameOf(_orientation), _variableFrameRate,
                          loopCount, _cts->Token());
}

void PartyMarchAnimationCharacter::StopAnimation() {
    if (_cts) _cts->Cancel();
}

void PartyMarchAnimationCharacter::OnDestroy() {
    // The subscriptions go first, so no further change can start a loop after the cancel.
    orientationChanged_.Dispose();
    stateChanged_.Dispose();
    StopAnimation();
}

// ---------------------------------------------------------------- the loopable sprite

void LoopableSpriteResolverAnimation::Awake() {
    if (_spriteResolver.Get() == nullptr)
        _spriteResolver = Weak<SpriteResolver>(GetComponent<SpriteResolver>());
}

void LoopableSpriteResolverAnimation::Start() {
    StartAnimation(-1);
}

void LoopableSpriteResolverAnimation::StartAnimation(int loopCount) {
    StartRoutine(StartAnimationAsync(loopCount));
}

Routine LoopableSpriteResolverAnimation::StartAnimationAsync(int loopCount) {
    if (_cts) _cts->Cancel();
    if (_loopCount > 0) loopCount = _loopCount;
    _cts = std::make_shared<CancellationTokenSource>();
    // The category is the one the resolver shows when the loop starts.
    SpriteResolver* resolver = _spriteResolver.Get();
    // Taken as a copy, because the loop itself keeps writing the resolver's category.
    const std::string category = resolver != nullptr ? resolver->GetCategory() : std::string();
    co_await LoopCategory(_spriteResolver, category, _framerate, loopCount, _cts->Token());
}

void LoopableSpriteResolverAnimation::StopAnimation() {
    if (_cts) _cts->Cancel();
}

void LoopableSpriteResolverAnimation::OnDestroy() {
    StopAnimation();
}

}  // namespace bluegray::ZOLT::Veldtrek
