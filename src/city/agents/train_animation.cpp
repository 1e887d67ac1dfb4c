/*
 * Runs a train that arrives at a station, stands there and leaves in an endless loop, with its
 * smoke, steam and picture animators in step, and moves two further trains on simpler loops. Start
 * places the train and builds the sequences; after that their tweens and callbacks do the work.
 * Enabling and disabling resume and pause the station loop and attach and detach the refresh
 * handlers, which choose pictures and effect positions by the player's side. Sequence callbacks
 * reach their targets through weak handles, because a target can go before its tween does.
 * Destruction kills the sequences.
 */
#include "city/agents/train_animation.hpp"

#include "city/agents/agent_random.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

void Play(UIImageAnimator* animator, int framesPerPicture) {
    if (animator == nullptr) return;
    // The number is in frames per picture, so a higher value is slower: 8 shows each picture four
    // times as long as 2.
    animator->spriteDuration = framesPerPicture;
    animator->CanPlay = true;
}

// A tween of an animator's frames per picture, in whole numbers.
TweenPtr FramesTween(const Weak<UIImageAnimator>& animator, int to, float seconds) {
    return TweenTo([animator] { return animator.Get() != nullptr ? animator->spriteDuration : 0; },
                   [animator](int frames) {
                       if (UIImageAnimator* a = animator.Get()) a->spriteDuration = frames;
                   },
                   to, seconds);
}

Vector2 AnchoredOf(const Weak<RectTransform>& point) {
    return point.Get() != nullptr ? point->anchoredPosition : Vector2{};
}

}  // namespace

// ---- TrainAnimation ----

void TrainAnimation::SetLocomotiveSmokeCurve(float x) {
    // Smoke strength is the alpha of a white start colour. The getter reads the same alpha back,
    // which lets a tween set out from the current strength.
    if (ParticleSystem* smoke = locomotiveSmoke.Get()) smoke->main.startColor = Color{1, 1, 1, x};
}

float TrainAnimation::GetLocomotiveSmokeCurve() const {
    const ParticleSystem* smoke = locomotiveSmoke.Get();
    return smoke != nullptr ? smoke->main.startColor.a : 0;
}

void TrainAnimation::SetSteam(bool play) {
    for (const Weak<ParticleSystem>* steam : {&steam1, &steam2}) {
        if (ParticleSystem* system = steam->Get()) {
            if (play) {
                system->Play();
            } else {
                system->Stop();
            }
        }
    }
}

std::array<std::string, TrainAnimation::TrainPictures> TrainAnimation::GetSprites() const {
    const User* user = Game::Instance().m_User.get();
    // As long as there is no user, the southern pictures are used; the refresh handlers set them
    // again later.
    const bool north = user != nullptr && user->PlayerSide == PlayerSide::North;
    const std::string stem = north ? "train-union00" : "train-conf00";
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    std::array<std::string, TrainPictures> sprites;
    for (int i = 0; i < TrainPictures; ++i) {
        // The number is padded to two digits: for the north, picture 7 is "train-union0007" and
        // picture 12 is "train-union0012".
        const std::string name = stem + (i < 10 ? "0" : "") + std::to_string(i);
        // From the city-animations atlas once it is there; before that the picture is drawn as its name.
        const SpritePtr sprite = resources != nullptr && resources->CityAnimations.HasAtlas()
                                     ? resources->CityAnimations.GetSprite(name)
                                     : nullptr;
        sprites[static_cast<std::size_t>(i)] = sprite ? RemoveClone(sprite->name) : name;
    }
    return sprites;
}

void TrainAnimation::SetTrainImages() {
    UIImageAnimator* body = trainAnimator.Get();
    if (body == nullptr) return;
    const auto sprites = GetSprites();
    // Replaces the whole list, so no picture of the former side stays behind after a change.
    body->sprites.assign(sprites.begin(), sprites.end());
}

// Serves both refresh events and works everything out from the current user, so a repeated call
// gives the same result.
void TrainAnimation::OnUserRefresh() {
    SetTrainImages();
    const User* user = Game::Instance().m_User.get();
    const bool north = user != nullptr && user->PlayerSide == PlayerSide::North;
    const auto place = [](const Weak<ParticleSystem>& effect, Vector3 at) {
        if (ParticleSystem* system = effect.Get()) {
            if (auto* rect = system->Object().GetComponent<RectTransform>())
                rect->anchoredPosition = {at.x, at.y};
        }
    };
    place(otherTrainSteam, north ? stationarySteamPointUnion : stationarySteamPointConfederate);
    place(otherTrainSmoke, north ? stationarySmokePointUnion : stationarySmokePointConfederate);
}

void TrainAnimation::PlaceAt(const Weak<RectTransform>& point) {
    // A missing point counts as 0, 0, so the train is then placed at its anchor.
    if (RectTransform* rect = rectTransform.Get()) rect->anchoredPosition = AnchoredOf(point);
}

void TrainAnimation::Animators(int framesPerPicture) {
    Play(wheelsAnimator.Get(), framesPerPicture);
    Play(trainAnimator.Get(), framesPerPicture);
}

void TrainAnimation::Start() {
    // Has to be set first: PlaceAt and BuildStationLoop do nothing without it.
    rectTransform = Weak<RectTransform>(Object().GetComponent<RectTransform>());
    PlaceAt(startPoint);
    Animators(2);
    // The station loop opens with a wait, so until the first arrival the train stands at its start
    // point with smoke at 0 and steam off.
    SetLocomotiveSmokeCurve(0);
    SetSteam(false);
    BuildStationLoop();
    BuildOtherTrainSteam();
}

void TrainAnimation::BuildStationLoop() {
    RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    const Weak<TrainAnimation> self(this);
    // Wraps an action on the train as a callback that does nothing once the train is gone.
    const auto with = [self](auto action) {
        return [self, action] {
            if (TrainAnimation* train = self.Get()) action(*train);
        };
    };
    const auto smokeTo = [self](float to, float seconds) {
        return TweenTo([self] { return self.Get() != nullptr ? self->GetLocomotiveSmokeCurve() : 0.0f; },
                       [self](float x) {
                           if (TrainAnimation* train = self.Get()) train->SetLocomotiveSmokeCurve(x);
                       },
                       to, seconds);
    };
    // All times below count from this wait, which is drawn once and so is the same in every pass.
    // With 12 the train sets off at 12, starts to slow its pictures at 19, stands at 22, lets off
    // steam until 27, raises its smoke at 35, leaves at 37 and reaches the end at 47, where the
    // next pass begins.
    const float t = AgentRandom::Range(10.0f, 20.0f);
    arrivalWait_ = t;
    sequence = MakeSequence();
    // 0 to T: the train stays where the previous pass left it.
    sequence->InsertCallback(t, with([](TrainAnimation& train) {
                                 // The jump back from the end point happens here, after the wait,
                                 // and not when the pass ends.
                                 train.PlaceAt(train.startPoint);
                                 train.SetLocomotiveSmokeCurve(1);
                                 if (ParticleSystem* smoke = train.locomotiveSmoke.Get()) {
                                     // The end of the previous pass switched this object off, so
                                     // it must be active again before Play.
                                     smoke->Object().SetActive(true);
                                     smoke->Play();
                                 }
                                 train.Animators(2);
                             }));
    // The target is read once, while the loop is built. If the station point moves later, the
    // tween still aims at the old place and the completion callback then sets the train on the new
    // one.
    auto arrive = AnchorPos(*rect, AnchoredOf(stationPoint), 10);
    arrive->SetEase(Ease::OutSine);
    arrive->OnComplete(with([](TrainAnimation& train) { train.PlaceAt(train.stationPoint); }));
    sequence->Insert(t, arrive);
    auto smokeUp = smokeTo(1, 2);
    smokeUp->OnComplete(with([](TrainAnimation& train) { train.SetLocomotiveSmokeCurve(1); }));
    sequence->Insert(t, smokeUp);
    auto slowDown = FramesTween(trainAnimator, 6, 3);
    slowDown->OnComplete(with([](TrainAnimation& train) {
        if (UIImageAnimator* body = train.trainAnimator.Get()) {
            body->spriteDuration = 6;
            body->CanPlay = false;
        }
    }));
    // Three seconds from T + 7 end together with the arrival at T + 10, when the body's pictures
    // stop.
    sequence->Insert(t + 7, slowDown);
    sequence->InsertCallback(t + 10, with([](TrainAnimation& train) { train.SetSteam(true); }));
    auto smokeDown = smokeTo(0, 1);
    // The tween fades to 0, but its end sets 0.2, so a thin smoke stays while the train stands.
    smokeDown->OnComplete(with([](TrainAnimation& train) { train.SetLocomotiveSmokeCurve(0.2f); }));
    sequence->Insert(t + 10, smokeDown);
    sequence->InsertCallback(t + 15, with([](TrainAnimation& train) { train.SetSteam(false); }));
    sequence->InsertCallback(t + 23, with([](TrainAnimation& train) { train.SetLocomotiveSmokeCurve(1); }));
    sequence->InsertCallback(t + 25, with([](TrainAnimation& train) {
                                 train.PlaceAt(train.stationPoint);
                                 // Sets the body's pictures going again after the halt, and
                                 // slowly; speedUp then takes them from 8 frames to 2 over three
                                 // seconds.
                                 train.Animators(8);
                             }));
    auto leave = AnchorPos(*rect, AnchoredOf(endPoint), 10);
    leave->SetEase(Ease::InSine);
    leave->OnComplete(with([](TrainAnimation& train) {
        train.PlaceAt(train.endPoint);
        train.SetLocomotiveSmokeCurve(0);
        if (ParticleSystem* smoke = train.locomotiveSmoke.Get()) {
            // Undone by the callback at T of the next pass, which activates the object and plays
            // the smoke again.
            smoke->Stop(true);
            smoke->Object().SetActive(false);
        }
    }));
    sequence->Insert(t + 25, leave);
    auto speedUp = FramesTween(trainAnimator, 2, 3);
    speedUp->OnComplete(with([](TrainAnimation& train) {
        if (UIImageAnimator* body = train.trainAnimator.Get()) body->spriteDuration = 2;
    }));
    sequence->Insert(t + 25, speedUp);
    auto smokeOut = smokeTo(0, 1);
    // The smoke fades for one second after departure and then returns to full strength, until the
    // end of the ride sets it to 0.
    smokeOut->OnComplete(with([](TrainAnimation& train) { train.SetLocomotiveSmokeCurve(1); }));
    sequence->Insert(t + 25, smokeOut);
    sequence->SetLoops(-1);
    // OnEnable and OnDisable pass over a sequence that does not exist yet, so a loop built while
    // the object is inactive has to be paused here.
    if (!IsActiveAndEnabled()) sequence->Pause();
}

void TrainAnimation::BuildOtherTrainSteam() {
    if (ParticleSystem* steam = otherTrainSteam.Get()) steam->Stop();
    const Weak<ParticleSystem> steam = otherTrainSteam;
    // Drawn once for all passes. With 15 the steam starts at 15, stops at 23 and starts again at
    // 38.
    const float u = AgentRandom::Range(10.0f, 20.0f);
    otherSteam_ = MakeSequence();
    otherSteam_->AppendInterval(u);
    otherSteam_->AppendCallback([steam] {
        if (ParticleSystem* system = steam.Get()) system->Play();
    });
    otherSteam_->AppendInterval(8);
    otherSteam_->AppendCallback([steam] {
        if (ParticleSystem* system = steam.Get()) system->Stop();
    });
    otherSteam_->SetLoops(-1);
}

void TrainAnimation::OnEnable() {
    // These handlers hold a plain this, so the subscriptions must be gone before the object is;
    // both OnDisable and OnDestroy dispose of them.
    userRefresh_ = GameManager::OnRefreshUser.Subscribe([this] { OnUserRefresh(); });
    sideRefresh_ = GameManager::OnRefreshPlayerSide.Subscribe([this] { OnUserRefresh(); });
    // Goes on from where OnDisable paused it, in the middle of a ride if need be. At the first
    // enabling, before Start, there is no sequence yet.
    if (sequence) sequence->Play();
}

void TrainAnimation::OnDisable() {
    userRefresh_.Dispose();
    sideRefresh_.Dispose();
    if (sequence) sequence->Pause();
}

void TrainAnimation::OnDestroy() {
    userRefresh_.Dispose();
    sideRefresh_.Dispose();
    if (sequence) sequence->Kill();
    if (otherSteam_) otherSteam_->Kill();
}

// ---- TrainAnimations ----

void TrainAnimations::Start() {
    RectTransform* first = train1.Get();
    RectTransform* second = train2.Get();
    // Both waits are drawn once, so each loop keeps its own fixed length and the two trains drift
    // against each other.
    const float x = AgentRandom::Range(5.0f, 10.0f);
    const float y = AgentRandom::Range(6.0f, 14.0f);
    if (first != nullptr) {
        // The home position is recorded before any tween moves the train, since the end of each
        // pass returns to it.
        train1StartPosition = Vector3{first->anchoredPosition.x, first->anchoredPosition.y, first->localZ};
        const Weak<RectTransform> rect(first);
        const Vector3 home = train1StartPosition;
        loop1_ = MakeSequence();
        // With x at 6 the train sets off at 10, stops at 30, leaves again at 33 and is gone at 53;
        // it then jumps home and waits 10 seconds more.
        loop1_->AppendInterval(x + 4);
        loop1_->Append(AnchorPos(*first, {-882, -603}, 20));
        loop1_->AppendInterval(3);
        auto away = AnchorPos(*first, {-1868, -105}, 20);
        away->SetEase(Ease::InQuad);
        away->OnComplete([rect, home] {
            if (RectTransform* r = rect.Get()) r->anchoredPosition = {home.x, home.y};
        });
        loop1_->Append(away);
        loop1_->SetLoops(-1);
    }
    if (second != nullptr) {
        const Vector2 home = second->anchoredPosition;
        loop2_ = MakeSequence();
        loop2_->AppendInterval(y);
        auto cross = AnchorPos(*second, {-164, -1018}, 30);
        cross->SetEase(Ease::Linear);
        // Gives the crossing an explicit start at the position the train had when the loop was
        // built, so a pass does not depend on where the last one ended.
        cross->From(home);
        loop2_->Append(cross);
        loop2_->SetLoops(-1);
    }
}

void TrainAnimations::OnDestroy() {
    // A loop exists only if its train was there at Start, hence the tests.
    if (loop1_) loop1_->Kill();
    if (loop2_) loop2_->Kill();
}

}  // namespace bluegray
