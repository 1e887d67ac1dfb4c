/*
 * Plays a landmark picture from arrival to exit and builds the object tree it lives in.
 * EnterLandmark drives a tween sequence, waits for its end, lets the base class do the rewards
 * step and then starts PlayMarch, after which the outcome overlay sets up the choices.
 * WaitForOutcome asks GetSelectorAnimator what to play, and ExitLandmark covers the view, resumes
 * the trail and has the handler unload the picture. One class runs the variants, with variant_
 * selecting the steps. Scene objects are held through weak references, since the callbacks and
 * routines span many frames.
 */
#include "trail/scene/landmark_assets.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/party/party_march_animation.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/ui_component_event_choices.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null when no handler is registered, so callers test the result before they use it.
LandmarkHandler* TheHandler() {
    return ServiceLocator::Has<LandmarkHandler>() ? ServiceLocator::Get<LandmarkHandler>() : nullptr;
}

// An empty or expired reference is skipped. The shared steps rely on this to name objects that
// only some variants have, such as _waterRipples, which the template builds for variant 2 alone.
void SetActive(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

// Sets the whole colour to white with the given alpha, so a tint on the sprite is lost; FadeSprite
// changes the alpha alone.
void SetAlpha(const Weak<SpriteRenderer>& sprite, float alpha) {
    if (SpriteRenderer* s = sprite.Get()) s->color = Color{1, 1, 1, alpha};
}

// The tween reads and writes through the weak reference: a sprite that is gone reads as 0 and
// takes no writes, so a fade may outlive its picture.
TweenPtr FadeSprite(const Weak<SpriteRenderer>& sprite, float to, float duration) {
    return TweenTo([sprite] { return sprite.Get() != nullptr ? sprite->color.a : 0.0f; },
                   [sprite](float alpha) {
                       if (SpriteRenderer* s = sprite.Get()) s->color.a = alpha;
                   },
                   to, duration);
}

// Scales the sprite's object evenly on the three axes: a `to` of 2.6 aims at (2.6, 2.6, 2.6). A
// sprite that is gone reads as scale one and is not written.
TweenPtr ScaleSprite(const Weak<SpriteRenderer>& sprite, float to, float duration) {
    return TweenTo(
        [sprite] {
            return sprite.Get() != nullptr ? WidgetTransform::Of(sprite->Object()).localScale
                                           : Vector3::One();
        },
        [sprite](Vector3 scale) {
            if (SpriteRenderer* s = sprite.Get()) WidgetTransform::Of(s->Object()).localScale = scale;
        },
        Vector3::One() * to, duration);
}

// Null for a missing object as well as for one without children. For the march built by the
// template this is the leader, its only child.
SceneObject* FirstChild(const Weak<SceneObject>& object) {
    const SceneObject* o = object.Get();
    if (o == nullptr || o->Children().empty()) return nullptr;
    return o->Children().front();
}

}  // namespace

// ---------------------------------------------------------------- the pictures' shared steps

void LandmarkScene::CoverWithTransition(std::function<void()> covering, std::function<void()> covered) {
    CameraRig* rig = _transitionFX.Get();
    // Without a rig there are no events to wait for, so both callbacks run here in order;
    // otherwise the pausing or resuming of the trail that they carry would not happen.
    if (rig == nullptr) {
        covering();
        covered();
        return;
    }
    // Both subscriptions are made before TransitionExit, so that an event raised during that call
    // is not missed. They are kept in members, where RemoveCovering can drop them before the next
    // transition.
    coveringStarted_ = rig->OnTransitionExitStarted.Subscribe(std::move(covering));
    coveringEnded_ = rig->OnTransitionExitEnded.Subscribe(std::move(covered));
    rig->TransitionExit();
}

float LandmarkScene::OverviewSize() const {
    return variant_ == 2 ? 2.6f : 3.0f;
}

// This step decides the length of the arrival: 4.5 + 2 + 0.5 + 1 = 8 s, or 4.5 + 0 + 0.5 + 1 = 6 s
// for variant 9.
float LandmarkScene::OverviewSeconds() const {
    return variant_ == 9 ? 0.0f : 2.0f;
}

void LandmarkScene::Start() {
    // EnterLandmark calls this itself, to be sure the picture is hidden before its sequence
    // begins. The flag lets one run through; a later one would clear the alphas and hide the march
    // in the middle of the arrival.
    if (started_) return;
    started_ = true;
    SetAlpha(_overview, 0);
    SetAlpha(_detail, 0);
    SetAlpha(_gate, 0);
    VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing();
    // A rig already set on the picture is kept, and the cameras' landmark rig is the fallback. The
    // targets below go to the cameras' rig in either case.
    if (cameras != nullptr && _transitionFX.Get() == nullptr) _transitionFX = cameras->LandmarkCameraRig;
    CameraRig* rig = cameras != nullptr ? cameras->LandmarkCameraRig.Get() : nullptr;
    if (variant_ == 3 && rig != nullptr) {
        // The view follows the march up and down, not sideways.
        rig->RemoveAllCameraTargets();
        if (SceneObject* leader = FirstChild(_march)) rig->AddCameraTarget(*leader, 0, 1);
    }
    // Here the march is added beside the targets the rig already has, with both axes at 1.
    if (variant_ == 9 && rig != nullptr)
        if (SceneObject* march = _march.Get()) rig->AddCameraTarget(*march, 1, 1);
    // The later steps turn these on as they need them. _waterRipples is not in the list:
    // EnterLandmark hides it for variant 2.
    for (const Weak<SceneObject>& off : {_march, _vfx, _choice1Npc, _choice2Npc, _choice3Npc, _sleepParticles,
                                         _fireParticles, _messengersAnimation})
        SetActive(off, false);
    if (variant_ == 2)
        for (const Weak<LandmarkAnimation>& animator : {_choice1Animator, _choice2Animator, _choice3Animator})
            if (LandmarkAnimation* a = animator.Get()) a->Object().SetActive(false);
    if (LandmarkCharactersAnimation* characters = _charactersAnimation.Get())
        characters->Object().SetActive(false);
}

// Entry and exit listen to the same two events of the rig. Callbacks left over from the entry
// would run again on the exit's transition, pausing the trail once more and fading the overview
// back in.
void LandmarkScene::RemoveCovering() {
    coveringStarted_.Dispose();
    coveringEnded_.Dispose();
}

Routine LandmarkScene::EnterLandmark() {
    Start();
    if (LandmarkHandler* handler = TheHandler()) handler->SetActiveLandmarkAsset(this);
    if (ServiceLocator::Has<VeldUIView>()) ServiceLocator::Get<VeldUIView>()->Hide(0);
    RemoveCovering();
    if (variant_ == 2 || variant_ == 9)
        for (const Weak<SceneObject>& off : {_march, _waterRipples, _vfx}) SetActive(off, false);
    // The callbacks hold the scene weakly because the sequence or the rig may call them after it
    // is gone; a raw `this` would then dangle.
    const Weak<LandmarkScene> self(this);
    // The screen starts to close: the trail pauses and the overview shrinks back; closed, the
    // overview shows.
    auto covering = [self] {
        LandmarkScene* scene = self.Get();
        if (scene == nullptr) return;
        if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->PauseTrail();
        ScaleSprite(scene->_overview, 1, 1);
    };
    auto covered = [self] {
        LandmarkScene* scene = self.Get();
        if (scene == nullptr) return;
        FadeSprite(scene->_overview, 1, 1);
        if (scene->variant_ == 2) SetActive(scene->_waterRipples, true);
    };
    // The flag is shared by the sequence's completion and the wait below, so it lives as long as
    // either needs it and does not depend on the coroutine's frame.
    const auto done = std::make_shared<bool>(false);
    sequence_ = MakeSequence();
    sequence_->AppendInterval(3);
    sequence_->AppendCallback([self, covering, covered] {
        if (LandmarkScene* scene = self.Get()) scene->CoverWithTransition(covering, covered);
    });
    sequence_->AppendInterval(1.5f);
    sequence_->AppendCallback([self] {
        if (LandmarkScene* scene = self.Get())
            if (CameraRig* rig = scene->_transitionFX.Get()) rig->TransitionEnter();
    });
    sequence_->Append(ScaleSprite(_overview, OverviewSize(), OverviewSeconds()));
    sequence_->Append(FadeSprite(_detail, 1, 0.5f));
    // Join runs the gate's fade beside the detail's, so it adds nothing to the length of the
    // sequence.
    if (variant_ == 3 || variant_ == 9) sequence_->Join(FadeSprite(_gate, 1, 0.5f));
    sequence_->AppendInterval(1);
    sequence_->OnComplete([done] { *done = true; });
    auto arrived = [done] { return *done; };
    co_await WaitUntil(arrived);
    // The base step does not return until the rewards window is closed or turns out not to be
    // needed, so the march stays hidden until then.
    co_await LandmarkAsset::EnterLandmark();
    SetActive(_march, true);
    if (variant_ == 3)
        if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
            cameras->ZoomInLandmarkCamera(9, 1.5f, FirstChild(_march));
    SetActive(_vfx, true);
    // Variant 4 shows both figures from the start of the march; WaitForOutcome hides the chosen
    // one and ExitLandmark hides both.
    if (variant_ == 4) {
        SetActive(_choice1Npc, true);
        SetActive(_choice2Npc, true);
    }
    // Started as a routine of its own and not awaited, so EnterLandmark ends here while the march
    // is still playing.
    StartRoutine(PlayMarch());
}

Routine LandmarkScene::PlayMarch() {
    PartyMarchAnimation* march = _marchAnimator.Get();
    if (march != nullptr) {
        // The playback is held through a shared pointer, so the test below stays valid even if the
        // march component goes meanwhile.
        const std::shared_ptr<const PartyMarchAnimation::Playing> playing = march->Play();
        auto ended = [playing] { return playing->IsDone(); };
        co_await WaitUntil(ended);
    }
    // Variant 9 has a further step before the choices: the camera closes in on the party's
    // figures, which then play for their set duration.
    if (variant_ == 9) {
        LandmarkCharactersAnimation* characters = _charactersAnimation.Get();
        // In the template the last child is the figure of member 4. Without figures the zoom is
        // still asked for, with a null target.
        SceneObject* target = characters != nullptr && !characters->Object().Children().empty()
                                  ? characters->Object().Children().back()
                                  : nullptr;
        if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
            cameras->ZoomInLandmarkCamera(7, 1.5f, target);
        SetActive(_choice1Npc, false);
        SetActive(_choice2Npc, false);
        if (target != nullptr) WidgetTransform::Of(*target).localPosition.z = 0;
        SetActive(_messengersAnimation, true);
        if (characters != nullptr) {
            // The object is turned on before Play because the component's Awake switches its
            // children off, and Play then picks the ones to show. Passing false leaves them
            // visible when the timer ends.
            characters->Object().SetActive(true);
            characters->Play(false);
        }
        StartRoutine(ShowChoicesAfterCharacters());
        co_return;
    }
    if (ServiceLocator::Has<UIComponentOutcomeOverlay>()) {
        UIComponentOutcomeOverlay* overlay = ServiceLocator::Get<UIComponentOutcomeOverlay>();
        // The overlay runs the routine as its own, so it is not one of this picture's routines.
        overlay->StartRoutine(overlay->SetActiveEventChoicesDataAsync());
    }
}

Routine LandmarkScene::ShowChoicesAfterCharacters() {
    const Weak<LandmarkCharactersAnimation> characters = _charactersAnimation;
    // A missing component counts as finished, so the choices still appear without it.
    auto playing = [characters] { return characters.Get() != nullptr && characters->IsPlaying(); };
    while (playing()) co_await NextFrame{};
    if (ServiceLocator::Has<UIComponentOutcomeOverlay>()) {
        UIComponentOutcomeOverlay* overlay = ServiceLocator::Get<UIComponentOutcomeOverlay>();
        overlay->StartRoutine(overlay->SetActiveEventChoicesDataAsync());
    }
}

Routine LandmarkScene::WaitForOutcome(std::int32_t choiceId) {
    SetActive(_march, false);
    if (ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Get<UIComponentEventChoices>()->ClearButtonHolder();
    co_await NextFrame{};
    // The test comes after the frame's wait, so variant 9 also gives control back once although it
    // has nothing to play.
    if (variant_ == 9) co_return;
    const auto [animator, figure] = GetSelectorAnimator(choiceId);
    // No animator means nothing to play for this choice; leaving here also skips the zoom in and
    // the zoom out.
    if (animator == nullptr) co_return;
    // The loop below spans frames, so it polls a weak reference: an animation destroyed while
    // playing ends the wait.
    const Weak<LandmarkAnimation> playing(animator);
    VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing();
    if (cameras != nullptr) {
        if (variant_ == 3) cameras->ZoomInLandmarkCamera(9, 0.8f, &animator->Object());
        if (variant_ == 2) cameras->ZoomInLandmarkCamera(10, 1.5f, &animator->Object());
        if (variant_ == 4) cameras->ZoomInLandmarkCamera(7, 1.5f, &animator->Object());
    }
    WidgetTransform::Of(animator->Object()).localPosition.z = 0;
    if (variant_ == 4) {
        // At most one set of particles is on: the fire ones for choice 1, the sleep ones for
        // choice 2. Both are switched off again once the animation ends.
        SetActive(_sleepParticles, choiceId == 2);
        SetActive(_fireParticles, choiceId == 1);
    }
    // The still figure gives way to the animation that replaces it, so the two are not shown
    // together.
    if (figure != nullptr) figure->SetActive(false);
    animator->Object().SetActive(true);
    animator->Play(true);
    auto running = [playing] { return playing.Get() != nullptr && playing->IsPlaying(); };
    while (running()) co_await NextFrame{};
    // Variant 3 takes its animation away again, while variants 2 and 4 leave theirs active.
    if (variant_ == 3)
        if (LandmarkAnimation* a = playing.Get()) a->Object().SetActive(false);
    if (variant_ == 4) {
        SetActive(_sleepParticles, false);
        SetActive(_fireParticles, false);
    }
    // Looked up again, because the pointer taken before the wait may no longer be valid after so
    // many frames.
    if (VeldtrekCameraManager* after = VeldtrekCameraManager::Existing())
        after->ZoomOutLandmarkCamera(15, 1.5f, _detail.Get() != nullptr ? &_detail->Object() : nullptr);
}

void LandmarkScene::ExitLandmark() {
    RemoveCovering();
    if (variant_ == 4) {
        SetActive(_choice1Npc, false);
        SetActive(_choice2Npc, false);
    }
    const Weak<LandmarkScene> self(this);
    // Copied because the sequence's completion unloads the picture first, and reading variant_
    // after that would touch a destroyed scene.
    const std::int32_t variant = variant_;
    // The screen starts to close: the picture goes and the trail's event object with it; closed,
    // the trail walks on.
    auto covering = [self] {
        LandmarkScene* scene = self.Get();
        if (scene == nullptr) return;
        SetAlpha(scene->_detail, 0);
        SetAlpha(scene->_gate, 0);
        // Variant 9 keeps its overview's size and opacity through the exit, until the picture is
        // unloaded; the others shrink theirs here and hide it once covered.
        if (scene->variant_ != 9) ScaleSprite(scene->_overview, 0.75f, 2);
        for (const Weak<SceneObject>& off : {scene->_march, scene->_waterRipples, scene->_vfx})
            SetActive(off, false);
        if (ServiceLocator::Has<TrailEnvironment>())
            ServiceLocator::Get<TrailEnvironment>()->DestroyLastEventAsset();
    };
    auto covered = [self] {
        // Placed before the test of the scene, so that a scene already gone does not stop this
        // callback from resuming the trail.
        if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->ResumeTrail();
        LandmarkScene* scene = self.Get();
        if (scene == nullptr) return;
        if (scene->variant_ != 9) SetAlpha(scene->_overview, 0);
        SetAlpha(scene->_detail, 0);
        SetAlpha(scene->_gate, 0);
    };
    // The cover is asked for at 0 s and the view opens again at 2 s. Nothing follows that last
    // callback, so the completion comes at the same moment.
    sequence_ = MakeSequence();
    sequence_->AppendCallback([self, covering, covered] {
        if (LandmarkScene* scene = self.Get()) scene->CoverWithTransition(covering, covered);
    });
    sequence_->AppendInterval(2);
    sequence_->AppendCallback([self] {
        if (LandmarkScene* scene = self.Get())
            if (CameraRig* rig = scene->_transitionFX.Get()) rig->TransitionEnter();
    });
    // Released 2 s after the start; the cameras go back to the trail.
    sequence_->OnComplete([variant] {
        // Unloading comes before the test of the cameras, so the picture is released even when
        // there are none.
        if (LandmarkHandler* handler = TheHandler()) handler->UnloadLandmarkAsset();
        VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing();
        if (cameras == nullptr) return;
        if (variant == 9) cameras->ZoomOutLandmarkCamera(15, 1.5f, nullptr);
        // The landmark view is recentred once in each exit: before the trail view's zoom in
        // general, after it for variant 4.
        if (variant != 4) cameras->RecenterLandmarkCamera();
        cameras->ZoomInTrailCamera(VeldtrekCameraManager::kTrailRestingSize, 1.5f, 0, 0);
        if (variant == 4) cameras->RecenterLandmarkCamera();
    });
}

// Variant 2 has no figure to hide, hence the null second half. An unknown choice gives two nulls,
// which WaitForOutcome takes as nothing to play.
std::pair<LandmarkAnimation*, SceneObject*> LandmarkAsset2::GetSelectorAnimator(std::int32_t choiceId) const {
    switch (choiceId) {
        case 1:
            return {_choice1Animator.Get(), nullptr};
        case 2:
            return {_choice2Animator.Get(), nullptr};
        case 3:
            return {_choice3Animator.Get(), nullptr};
        default:
            return {nullptr, nullptr};
    }
}

// Pairs each animation with the figure it replaces, so that WaitForOutcome can hide the one as it
// shows the other.
std::pair<LandmarkAnimation*, SceneObject*> LandmarkAsset3::GetSelectorAnimator(std::int32_t choiceId) const {
    switch (choiceId) {
        case 1:
            return {_choice1Animator.Get(), _choice1Npc.Get()};
        case 2:
            return {_choice2Animator.Get(), _choice2Npc.Get()};
        case 3:
            return {_choice3Animator.Get(), _choice3Npc.Get()};
        default:
            return {nullptr, nullptr};
    }
}

std::pair<LandmarkAnimation*, SceneObject*> LandmarkAsset4::GetSelectorAnimator(std::int32_t choiceId) const {
    // The party's figure stands for choice 1, the resting one for choice 2.
    if (choiceId == 1) return {_choice1Animator.Get(), _choice1Npc.Get()};
    if (choiceId == 2) return {_choice2Animator.Get(), _choice2Npc.Get()};
    // This variant has two choices, matching the two the template builds for it, so a 3 ends here
    // as well.
    return {nullptr, nullptr};
}

// Null for every choice agrees with WaitForOutcome, which returns before it asks variant 9.
std::pair<LandmarkAnimation*, SceneObject*> LandmarkAsset9::GetSelectorAnimator(
    std::int32_t /*choiceId*/) const {
    return {nullptr, nullptr};
}

// ---------------------------------------------------------------- the templates

SceneObject* BuildLandmarkTemplate(std::int32_t variant, SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Landmark " + std::to_string(variant), &parent);
    // Picture names start with this prefix: variant 3 and "gate" give "vt_landmark_3_gate".
    const std::string art = "vt_landmark_" + std::to_string(variant) + "_";
    auto sprite = [&](const char* name, const std::string& picture, int order) {
        SceneObject* object = SceneObject::Create(name, root);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteName = art + picture;
        renderer->spriteSize = {24, 14};
        renderer->sortingOrder = order;
        return renderer;
    };
    // A null `under` stands for the root, so only nested objects have to name a parent.
    auto object = [&](const char* name, SceneObject* under) {
        return SceneObject::Create(name, under ? under : root);
    };
    LandmarkScene* scene = nullptr;
    switch (variant) {
        case 2:
            scene = root->AddComponent<LandmarkAsset2>();
            break;
        case 3:
            scene = root->AddComponent<LandmarkAsset3>();
            break;
        case 4:
            scene = root->AddComponent<LandmarkAsset4>();
            break;
        default:
            // This case serves 9; RegisterTemplates asks for no number besides 2, 3, 4 and 9.
            scene = root->AddComponent<LandmarkAsset9>();
            break;
    }
    // Start and EnterLandmark read these references, so they must be filled before either runs.
    // The handler starts EnterLandmark only after the whole tree is built.
    scene->_overview = Weak<SpriteRenderer>(sprite("Overview", "overview", 1));
    scene->_detail = Weak<SpriteRenderer>(sprite("Detail", "detail", 2));
    // The same two variants fade the gate in during EnterLandmark; for the others _gate stays
    // empty.
    if (variant == 3 || variant == 9) scene->_gate = Weak<SpriteRenderer>(sprite("Gate", "gate", 3));
    if (variant == 2) scene->_waterRipples = Weak<SceneObject>(object("Water Ripples", nullptr));
    scene->_vfx = Weak<SceneObject>(object("VFX", nullptr));
    // The party's march in: the leader the view follows first, walking east and stopping.
    SceneObject* march = object("March", nullptr);
    SceneObject* leader = object("Leader", march);
    leader->AddComponent<SpriteRenderer>()->spriteName = art + "march";
    auto* marchAnimator = march->AddComponent<PartyMarchAnimation>();
    using Key = PartyMarchAnimation::Key;
    using Orientation = PartyMarchAnimation::Orientation;
    using State = PartyMarchAnimation::AnimationState;
    // The leader starts walking from 0 to 0.5 s, walks until 3.5 s, stops until 4 s and then
    // stands idle facing south-east. The last key falls on the clip's length, so a change of one
    // calls for a change of the other.
    marchAnimator->_animationClip.keys = {
        Key{0, Orientation::E, State::StartWalking}, Key{0.5f, Orientation::E, State::Walk},
        Key{3.5f, Orientation::E, State::StopWalking}, Key{4, Orientation::SE, State::Idle}};
    marchAnimator->_animationClip.length = 4;
    scene->_march = Weak<SceneObject>(march);
    scene->_marchAnimator = Weak<PartyMarchAnimation>(marchAnimator);
    // The choices' figures and their outcome animations.
    const int choices = variant == 4 ? 2 : 3;
    // Two rounds for variant 4, three for 2 and 3, and none for 9, which gets its own figures
    // further down.
    for (int choice = 1; choice <= choices && variant != 9; ++choice) {
        SceneObject* npc = object(("Choice " + std::to_string(choice) + " Figure").c_str(), nullptr);
        SceneObject* played = object(("Choice " + std::to_string(choice) + " Animation").c_str(), nullptr);
        auto* animation = played->AddComponent<LandmarkEventAnimation>();
        // LandmarkEventAnimation::Play halves this, so the outcome runs for 2 s.
        animation->_clipLength = 4;
        const Weak<SceneObject> figure(npc);
        const Weak<LandmarkAnimation> animator(animation);
        if (choice == 1) {
            scene->_choice1Npc = figure;
            scene->_choice1Animator = animator;
        } else if (choice == 2) {
            scene->_choice2Npc = figure;
            scene->_choice2Animator = animator;
        } else {
            scene->_choice3Npc = figure;
            scene->_choice3Animator = animator;
        }
    }
    if (variant == 4) {
        scene->_sleepParticles = Weak<SceneObject>(object("Sleep Particles", nullptr));
        scene->_fireParticles = Weak<SceneObject>(object("Fire Particles", nullptr));
    }
    if (variant == 9) {
        // Variant 9 plays no outcome but still uses the shared choice fields; PlayMarch hides
        // these two before the party's figures come on.
        scene->_choice1Npc = Weak<SceneObject>(object("Medicine Figure", nullptr));
        scene->_choice2Npc = Weak<SceneObject>(object("Rest Figure", nullptr));
        scene->_messengersAnimation = Weak<SceneObject>(object("Messengers", nullptr));
        SceneObject* party = object("Party Figures", nullptr);
        auto* characters = party->AddComponent<LandmarkCharactersAnimation>();
        // The order matters: member 1 lands at index 0 of _characters, as
        // LandmarkCharactersAnimation::Play expects, and member 4 becomes the last child, which
        // PlayMarch zooms in on.
        for (int member = 1; member <= 4; ++member) {
            SceneObject* figure = object(("Member " + std::to_string(member)).c_str(), party);
            figure->AddComponent<SpriteRenderer>()->spriteName = "vt_character_" + std::to_string(member);
            figure->SetActive(false);
            characters->_characters.emplace_back(figure);
        }
        scene->_charactersAnimation = Weak<LandmarkCharactersAnimation>(characters);
    }
    return root;
}

void LandmarkHandler::RegisterTemplates() {
    for (const std::int32_t landmark : {2, 3, 4, 9}) {
        const std::string address = Address(landmark);
        // An address that is already registered is left as it is, so a further call adds nothing.
        if (Addressables::Instance().Has(address)) continue;
        Addressables::Instance().Register<SceneTemplate>(
            address,
            [landmark] {
                // No tree is built yet. The template holds a builder with the number captured by
                // value, and the handler calls it with a parent once the load is done.
                return std::make_shared<SceneTemplate>(SceneTemplate{
                    [landmark](SceneObject& parent) { return BuildLandmarkTemplate(landmark, parent); }});
            },
            2);
    }
}

}  // namespace bluegray::ZOLT::Veldtrek
