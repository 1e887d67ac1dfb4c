/*
 * Brings landmark pictures into the scene, takes them out again and supplies the steps they share.
 * A request comes from the GetLandmarkAsset hook or from LandmarkTrigger, which watches the oxen;
 * both wait a frame before LandmarkHandler loads the template, builds it under its own object and
 * starts the picture's EnterLandmark. The handler keeps the load handle until the picture is
 * unloaded or another load takes its place. LandmarkAsset opens the rewards window and floats the
 * stat changes, while the animation classes keep the playing state that the pictures poll.
 */
#include "trail/scene/landmark_handler.hpp"

#include <algorithm>
#include <exception>
#include <random>

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/page_container.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "trail/ui/veld_ui_view.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

LandmarkHandler* Handler() {
    return ServiceLocator::Has<LandmarkHandler>() ? ServiceLocator::Get<LandmarkHandler>() : nullptr;
}

// False when there is no overlay, so a number that waits on it is let go instead of staying.
bool OutcomeShown() {
    return ServiceLocator::Has<UIComponentOutcomeOverlay>() &&
           ServiceLocator::Get<UIComponentOutcomeOverlay>()->IsOutcomeDisplayed;
}

}  // namespace

// ---------------------------------------------------------------- the handler

void LandmarkHandler::Awake() {
    // The first handler keeps the place and a later one does not replace it, which is why
    // OnDestroy compares the registered handler with itself before it unregisters.
    if (!ServiceLocator::Has<LandmarkHandler>()) ServiceLocator::Register<LandmarkHandler>(this);
    const Weak<LandmarkHandler> self(this);
    // The game data keeps this function, so it holds the handler weakly and does nothing once the
    // handler is gone.
    GameData::Instance().views.GetLandmarkAsset = [self](std::int32_t landmarkId) {
        if (LandmarkHandler* handler = self.Get())
            handler->StartRoutine(handler->GetLandmarkAssetNextFrame(landmarkId));
    };
}

Routine LandmarkHandler::GetLandmarkAssetNextFrame(std::int32_t landmarkId) {
    co_await NextFrame{};
    GetLandmarkAsset(landmarkId);
}

void LandmarkHandler::OnDestroy() {
    GameData::Instance().views.GetLandmarkAsset = nullptr;
    if (lastLoad_) Addressables::Release(lastLoad_);
    lastLoad_.reset();
    if (ServiceLocator::Has<LandmarkHandler>() && ServiceLocator::Get<LandmarkHandler>() == this)
        ServiceLocator::Unregister<LandmarkHandler>();
}

void LandmarkHandler::GetLandmarkAsset(std::int32_t landmarkId) {
    // An entry for the id marks it as taken whatever its value, so a repeated request is dropped.
    // The failure paths erase the entry to allow another try; Loaded leaves it in place on
    // success.
    if (_loadingLandmarks.count(landmarkId) != 0) return;
    _loadingLandmarks[landmarkId] = false;
    const std::string address = Address(landmarkId);
    try {
        AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<SceneTemplate>(address);
        const Weak<LandmarkHandler> self(this);
        load->AddCompleted([self, landmarkId](AssetLoad& done) {
            if (LandmarkHandler* handler = self.Get()) handler->Loaded(landmarkId, done);
        });
        // The handle waits here until Loaded has checked the result; only then does it become
        // lastLoad_.
        lastLoadPending_ = load;
    } catch (const std::exception& e) {
        log::Error("Failed to load asset {}", address);
        CrashReporter::Instance().RecordException(e.what());
        _loadingLandmarks.erase(landmarkId);
    }
}

void LandmarkHandler::Loaded(std::int32_t landmarkId, AssetLoad& load) {
    const std::shared_ptr<SceneTemplate> made = load.Result<SceneTemplate>();
    // A missing template or builder gives a null instance and ends in the same failure branch as a
    // tree without a LandmarkAsset.
    SceneObject* instance = made && made->build ? made->build(Object()) : nullptr;
    LandmarkAsset* asset = instance != nullptr ? instance->GetComponent<LandmarkAsset>() : nullptr;
    if (asset == nullptr) {
        log::Error("Failed to load asset {}", Address(landmarkId));
        // A failed load clears up after itself: the tree, the pending handle and the id's entry
        // go, while lastLoad_ and the picture it belongs to are left alone.
        if (instance != nullptr) Destroy(instance);
        Addressables::Release(lastLoadPending_);
        lastLoadPending_.reset();
        _loadingLandmarks.erase(landmarkId);
        return;
    }
    // One finished load is held at a time, so the earlier handle is released before the new one
    // takes its place.
    if (lastLoad_) Addressables::Release(lastLoad_);
    lastLoad_ = std::move(lastLoadPending_);
    _lastInstantiatedLandmark = Weak<SceneObject>(instance);
    asset->StartRoutine(asset->EnterLandmark());
}

// The instance goes before the handle of the template it was made from. Both fields are emptied,
// so a second call finds nothing to do.
void LandmarkHandler::UnloadLandmarkAsset() {
    if (SceneObject* instance = _lastInstantiatedLandmark.Get()) Destroy(instance);
    _lastInstantiatedLandmark = Weak<SceneObject>();
    if (lastLoad_) Addressables::Release(lastLoad_);
    lastLoad_.reset();
}

LandmarkHandler* LandmarkHandler::Build() {
    // The templates come first, because a load looks its address up among the registered ones.
    RegisterTemplates();
    SceneObject* root = SceneObject::Create("Landmark Handler");
    return root->AddComponent<LandmarkHandler>();
}

// ---------------------------------------------------------------- the trigger

void LandmarkTrigger::Update() {
    const BoxCollider2D* own = GetComponent<BoxCollider2D>();
    const PartyAndWagon* party =
        ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
    // Without a box of its own or a registered party there is nothing to compare; the next frame
    // tries again.
    if (own == nullptr || party == nullptr) return;
    const Rect mine = own->WorldBounds();
    bool touching = false;
    for (const Weak<UIComponentCharacter>& figure : party->Entities()) {
        const UIComponentCharacter* f = figure.Get();
        // Figures that are inactive or not tagged as oxen are passed over, so a party member
        // walking through does not count.
        if (f == nullptr || !f->Object().ActiveInHierarchy() || !f->Object().CompareTag(kOxTag)) continue;
        const BoxCollider2D* box = f->Object().GetComponent<BoxCollider2D>();
        if (box == nullptr || !box->IsActiveAndEnabled()) continue;
        const Rect ox = box->WorldBounds();
        touching = ox.x <= mine.x + mine.width && mine.x <= ox.x + ox.width && ox.y <= mine.y + mine.height &&
                   mine.y <= ox.y + ox.height;
    }
    // The oxen in it start the landmark once the party has reached it, once for each landmark
    // event (the oxen may walk in before the last mile is done).
    const GameData& data = GameData::Instance();
    const ActiveEvent* event = data.ActiveEvent.get();
    if (!touching || event == nullptr || !event->IsLandmarkEvent() || !data.IsEventCompleted() ||
        startedFor_ == event)
        return;
    // Set before the routine starts, so that the next Update does not start it again while Reached
    // is still waiting its frame.
    startedFor_ = event;
    StartRoutine(Reached());
}

Routine LandmarkTrigger::Reached() {
    co_await NextFrame{};
    // Read again after the wait, since the active event may have been cleared or replaced. The
    // local copy keeps it alive while its Id is used.
    const auto event = GameData::Instance().ActiveEvent;
    if (event && Handler() != nullptr) Handler()->GetLandmarkAsset(event->Id);
}

// ---------------------------------------------------------------- the choices' animations

void LandmarkEventAnimation::Play(bool /*hideOnPlayEnd*/) {
    // At twice the clip's speed; the last frame holds.
    time_ = 0;
    length_ = _clipLength / 2;
}

void LandmarkEventAnimation::Update() {
    // The sum is clamped to the length: at 1.99 of 2 s, a frame of 0.03 s gives 2 and not 2.02.
    // From then on the time stands still.
    if (time_ < length_) time_ = std::min(length_, time_ + static_cast<float>(Engine::Current().DeltaTime()));
}

void LandmarkCharactersAnimation::Awake() {
    DisableCharacters();
}

void LandmarkCharactersAnimation::OnDisable() {
    // The timer is dropped with the object, so its callback cannot start a fade while the object
    // is off.
    _timerObservable.Dispose();
    DisableCharacters();
}

void LandmarkCharactersAnimation::DisableCharacters() {
    // Goes through the children and not _characters, so an object placed under this one is hidden
    // even if it is not a listed figure.
    for (SceneObject* child : Object().Children()) child->SetActive(false);
}

void LandmarkCharactersAnimation::Play(bool hideOnPlayEnd) {
    const GameData& data = GameData::Instance();
    if (data.ActiveTrail) {
        const auto& members = data.ActiveTrail->Characters;
        for (std::size_t i = 0; i < members.size() && i < _characters.size(); ++i) {
            // Figures count from 0 and party members from 1: _characters[0] stands for member 1.
            const auto found = members.find(static_cast<std::int32_t>(i + 1));
            // A member who is missing, dead or has deserted is skipped, and the figure stays
            // hidden as DisableCharacters left it.
            if (found == members.end() || !found->second || found->second->IsDead() ||
                found->second->HasDeserted())
                continue;
            if (SceneObject* figure = _characters[i].Get()) figure->SetActive(true);
        }
    }
    // Set whether or not a figure was shown; the timer below clears it after _animationDuration,
    // which is what the waiting picture looks for.
    isPlaying_ = true;
    const Weak<LandmarkCharactersAnimation> self(this);
    TimerOptions options;
    options.owner = &Object();
    _timerObservable = After(
        _animationDuration,
        [self, hideOnPlayEnd] {
            LandmarkCharactersAnimation* animation = self.Get();
            if (animation == nullptr) return;
            animation->isPlaying_ = false;
            if (hideOnPlayEnd) animation->FadeHideCharacters();
        },
        options);
}

void LandmarkCharactersAnimation::FadeHideCharacters() {
    std::shared_ptr<Sequence> sequence = MakeSequence();
    sequence->AppendInterval(1);
    bool first = true;
    for (SceneObject* child : Object().Children()) {
        SpriteRenderer* sprite = child->GetComponent<SpriteRenderer>();
        if (sprite == nullptr) continue;
        const Weak<SpriteRenderer> weak(sprite);
        auto fade = TweenTo([weak] { return weak.Get() != nullptr ? weak->color.a : 0.0f; },
                            [weak](float alpha) {
                                if (SpriteRenderer* s = weak.Get()) s->color.a = alpha;
                            },
                            0.0f, 0.5f);
        // The first fade follows the 1 s pause and the rest run beside it, so all the sprites fade
        // between 1 and 1.5 s. A flag is used because children without a sprite are skipped, and
        // the first child may be one of them.
        if (first)
            sequence->Append(fade);
        else
            sequence->Join(fade);
        first = false;
    }
}

// ---------------------------------------------------------------- what every landmark shares

std::optional<VeldtrekLandmark> LandmarkAsset::Landmark() const {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail || !data.ActiveTrail->LandmarkEvent) return std::nullopt;
    const VeldtrekLandmark* landmark =
        data.GetLandmarkByMile(data.ActiveTrail->LandmarkEvent->EventTriggerMile - 1);
    // Returned as a copy, so the caller holds no pointer into the game data while its coroutine
    // waits.
    return landmark != nullptr ? std::optional<VeldtrekLandmark>(*landmark) : std::nullopt;
}

Routine LandmarkAsset::EnterLandmark() {
    co_await NextFrame{};
    if (LandmarkHandler* handler = Handler()) handler->ClearLandmarkAssets();
    const std::optional<VeldtrekLandmark> landmark = Landmark();
    const auto& claimed = GameData::Instance().ClaimedRewardsLandmarkIndexes;
    // Rewards already claimed end the step here. A landmark that was not found does not, since
    // ShowRewardsModal makes its own checks.
    if (landmark && std::find(claimed.begin(), claimed.end(), landmark->Index) != claimed.end()) co_return;
    co_await ShowRewardsModal();
    // Closed by a claim or by going back.
    const Weak<SceneObject> modal = _rewardsModal;
    // If no window was opened, the reference is empty or points to a hidden one, and the wait ends
    // at once.
    auto closed = [modal] { return modal.Get() == nullptr || !modal->ActiveInHierarchy(); };
    co_await WaitUntil(closed);
}

Routine LandmarkAsset::WaitForOutcome(std::int32_t /*choiceId*/) {
    co_await NextFrame{};
}

Routine LandmarkAsset::ShowRewardsModal() {
    // A window left from an earlier call is hidden and given a frame before it is set up again.
    if (SceneObject* previous = _rewardsModal.Get()) {
        previous->SetActive(false);
        co_await NextFrame{};
    }
    VeldUIView* view = ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
    UIVTMapRewardsModal* modal = view != nullptr ? view->_rewardsModal.Get() : nullptr;
    const GameData& data = GameData::Instance();
    if (modal == nullptr || !data.ActiveTrail || !data.ActiveTrail->LandmarkEvent) co_return;
    const VeldtrekLandmark* landmark =
        data.GetLandmarkByMile(data.ActiveTrail->LandmarkEvent->EventTriggerMile);
    if (landmark == nullptr) co_return;
    // The container brings the window in with its animation; without a container the window is
    // simply switched on.
    if (ModalContainer* modals = view->_modalContainer.Get())
        (void)modals->Push(modal->Object(), /*playAnimation=*/true);
    else
        modal->Object().SetActive(true);
    modal->Setup(*landmark, false);
    // EnterLandmark watches this reference to learn when the window closes, so it is set after the
    // window has been shown.
    _rewardsModal = Weak<SceneObject>(&modal->Object());
}

// Each change other than zero floats its own number, but the header animates once for each kind.
// Food -5, Food 3 and Currency 0 give two numbers, one food animation and no currency animation.
void LandmarkAsset::UpdatePartyStats(const std::vector<std::pair<std::string, std::int32_t>>& stats) {
    bool food = false;
    bool currency = false;
    for (const auto& [key, value] : stats) {
        if (value == 0) continue;
        StartRoutine(ShowStatNumber(key, value));
        food = food || key == "Food";
        currency = currency || key == "Currency";
    }
    UIComponentHeader* header =
        ServiceLocator::Has<UIComponentHeader>() ? ServiceLocator::Get<UIComponentHeader>() : nullptr;
    if (header == nullptr) return;
    if (food) header->AnimateFood();
    if (currency) header->AnimateCurrency();
}

// The key is taken by value because the routine outlives the caller's list; a reference would
// dangle after the first wait.
Routine LandmarkAsset::ShowStatNumber(std::string key, std::int32_t value) {
    // One generator with a fixed seed serves all calls, so the delays follow the same series in
    // each run. With the 0.5 s below, a number appears 0.5 to 0.7 s after the call, which spreads
    // out numbers started together.
    static std::minstd_rand generator(20127);
    co_await WaitSeconds{std::uniform_real_distribution<double>(0, 0.2)(generator)};
    if (!_damageNumber) co_return;
    co_await WaitSeconds{0.5};
    FloatingNumber* number =
        FloatingNumber::Spawn(PartyAndWagon::StatNumberLook(*_damageNumber, key, value), Object(),
                              PartyAndWagon::kStatNumberOffset, static_cast<float>(value));
    if (number == nullptr) co_return;
    // Keeps the number on screen until KeepWhileOutcomeShows clears the flag.
    number->look.permanent = true;
    StartRoutine(KeepWhileOutcomeShows(Weak<FloatingNumber>(number)));
}

Routine LandmarkAsset::KeepWhileOutcomeShows(Weak<FloatingNumber> number) {
    while (OutcomeShown()) co_await NextFrame{};
    // The number may have been destroyed during the wait, hence the test. If no outcome was
    // showing, the flag is cleared without waiting a frame.
    if (FloatingNumber* kept = number.Get()) kept->look.permanent = false;
}

}  // namespace bluegray::ZOLT::Veldtrek
