/*
 * Builds and drives the travelling group of the trail scene: its figures, its motion, its dialogue
 * and the stat numbers above it. A change of the walking flag reaches ToggleMovement through the
 * main thread's queue and starts one of two speed ramps, which at their end switch the flag that
 * lets Update shift the root. The ramps share _movingSpeed and one cancellation source, so a new
 * ramp ends the old one and carries on from its speed. Members sit in _entities at their id minus
 * one, an order Build sets up and the lookups by position depend on.
 */
#include "trail/party/party_and_wagon.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/engine/color_extensions.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/party/sprite_library.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/party/ui_component_tap_to_continue_fullscreen.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/ui_component_character_fx.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Waits `seconds` of game time; false when `token` was cancelled first.
Routine WaitOrCancel(double seconds, CancellationToken token) {
    Engine& engine = Engine::Current();
    const double until = engine.Time() + seconds;
    // The token is captured by reference, which holds because it lives in this coroutine's frame
    // until the wait is over. The wait ends the same way on time and on cancellation, so callers
    // test the token again afterwards.
    auto done = [&engine, until, &token] {
        return token.IsCancellationRequested() || engine.Time() >= until;
    };
    co_await WaitUntil(done);
}

// The figure's effects: one switched-off object per kind under an "FX" child.
UIComponentCharacterFX* BuildEffects(SceneObject& figure) {
    SceneObject* holder = SceneObject::Create("FX", &figure);
    auto* fx = holder->AddComponent<UIComponentCharacterFX>();
    const auto add = [holder](UIComponentCharacterFX::FxList& list, const char* name, const char* sprite) {
        SceneObject* effect = SceneObject::Create(name, holder);
        effect->AddComponent<SpriteRenderer>()->spriteName = sprite;
        effect->SetActive(false);
        list.emplace_back(effect);
    };
    add(fx->_sickFxList, "Sick", "vt_fx_sick");
    add(fx->_painFxList, "Pain", "vt_fx_pain");
    add(fx->_healingFxList, "Healing", "vt_fx_healing");
    add(fx->_useFoodFxList, "Food", "vt_fx_food");
    add(fx->_useHoneyFxList, "Honey", "vt_fx_honey");
    add(fx->_useBerriesFxList, "Berries", "vt_fx_berries");
    add(fx->_useMushroomsFxList, "Mushrooms", "vt_fx_mushrooms");
    add(fx->_sleepFxList, "Sleep", "vt_fx_sleep");
    add(fx->_wakeUpFxList, "Wake Up", "vt_fx_wake_up");
    return fx;
}

// Null while no header is registered; callers then leave out its animations.
UIComponentHeader* Header() {
    return ServiceLocator::Has<UIComponentHeader>() ? ServiceLocator::Get<UIComponentHeader>() : nullptr;
}

}  // namespace

void PartyAndWagon::ResetMovementForTests() {
    // At full speed the loop in SmoothStart has nothing to do, so a following start goes straight
    // to its camera and walking steps.
    _movingSpeed = MaxSpeed;
    SetMoving(false);
}

void PartyAndWagon::SetMoving(bool moving) {
    // Both flags are written together here, so go through this method rather than setting one
    // alone; otherwise the group and the landscape would disagree about moving.
    _isMoving = moving;
    // The landscape's strips read the group's motion.
    PartyMotion::IsMoving = moving;
}

void PartyAndWagon::Awake() {
    SetMoving(false);
    // A group registered earlier is replaced, so lookups find the newest one. OnDestroy allows for
    // this by checking who is registered.
    if (ServiceLocator::Has<PartyAndWagon>()) ServiceLocator::Unregister<PartyAndWagon>();
    ServiceLocator::Register<PartyAndWagon>(this);
    WidgetTransform& transform = WidgetTransform::Of(Object());
    const Vector3 world = WidgetTransform::WorldPosition(Object());
    // Puts the group at world x 0 wherever its parent stands. Under an unscaled parent at 5 with a
    // local x of 2, world x is 7 and local x becomes -5, which is world 0.
    transform.localPosition.x -= world.x;
    // Figures start hidden; DisplayCharacters shows the ones that belong to the trail.
    for (const Weak<UIComponentCharacter>& figure : _entities)
        if (UIComponentCharacter* f = figure.Get()) f->Object().SetActive(false);
    // The graves go under the last figure; the healer and the waker reach the party's effects.
    const Weak<PartyAndWagon> self(this);
    // The callbacks set from here on are held outside this object, so they capture a weak handle
    // and do nothing, or return null or an empty list, once the group is gone. The last figure is
    // the active member with the highest position: with members 1 and 3 present it is the figure
    // of member 3.
    TrailEnvironment::LastActiveFigure = [self]() -> SceneObject* {
        const PartyAndWagon* party = self.Get();
        if (party == nullptr) return nullptr;
        const std::vector<UIComponentCharacter*> figures = party->GetAllActiveCharacters();
        return figures.empty() ? nullptr : &figures.back()->Object();
    };
    // The day's share of food and money floats over the group.
    GameData::Instance().views.UpdatePartyStats =
        [self](const std::vector<std::pair<std::string, std::int32_t>>& stats) {
            if (PartyAndWagon* party = self.Get()) party->UpdatePartyStats(stats);
        };
    UIComponentCharacterFX::PartyCharacterFx = [self] {
        std::vector<UIComponentCharacterFX*> effects;
        if (const PartyAndWagon* party = self.Get()) {
            for (const Weak<UIComponentCharacter>& figure : party->_entities) {
                const UIComponentCharacter* f = figure.Get();
                // Hidden members are included, unlike in GetAllActiveCharacters, because active
                // state is not tested.
                if (f != nullptr && f->IsCharacter() && f->CharacterFx() != nullptr)
                    effects.push_back(f->CharacterFx());
            }
        }
        return effects;
    };
    // Delivered through the main thread's queue, so the change reaches the group after the
    // trail's own handlers of the same change (a stop they ask for comes before this start).
    walking_ = GameData::Instance().IsWalkingObservable().Subscribe([self](const bool& walking) {
        // The value is copied into the posted call, so the group acts on this change even if the
        // flag flips again before the queue runs. The subscription is kept in walking_, apart from
        // those OnDisable clears, so it still listens while the group is inactive.
        Engine::Current().MainThread().Post([self, walking] {
            if (PartyAndWagon* party = self.Get()) party->ToggleMovement(walking);
        });
    });
    // Shown by the trail view once a trail is there.
    Object().SetActive(false);
}

// These handlers capture a plain this, unlike the ones made in Awake. That works because their
// subscriptions are kept in enabled_, which OnDisable and OnDestroy both clear.
void PartyAndWagon::OnEnable() {
    GameData& data = GameData::Instance();
    enabled_.push_back(data.IsWalkingObservable().Subscribe([this](const bool& walking) {
        GameData& game = GameData::Instance();
        if (game.HasActiveTrail()) DisplayCharacters();
        // This stop is requested directly, ahead of the start that the handler from Awake posts to
        // the queue; that start then replaces it through Renew.
        if (walking && game.IsEventCompleted()) StopAnimation();
    }));
    enabled_.push_back(data.IsEventCompletedObservable().Subscribe([this](const bool& completed) {
        // Members who died or deserted during the event disappear from the group here.
        if (GameData::Instance().HasActiveTrail() && completed) DisplayCharacters();
    }));
}

void PartyAndWagon::OnDisable() {
    enabled_.clear();
}

void PartyAndWagon::OnDestroy() {
    enabled_.clear();
    walking_.Dispose();
    // Cancel has to come before the reset: a running ramp holds its own reference to the source,
    // so dropping this one alone would not tell it to end.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
    SetMoving(false);
    TrailEnvironment::LastActiveFigure = nullptr;
    UIComponentCharacterFX::PartyCharacterFx = nullptr;
    GameData::Instance().views.UpdatePartyStats = nullptr;
    // A newer group may have taken over the registration in its Awake; that entry must stay.
    if (ServiceLocator::Has<PartyAndWagon>() && ServiceLocator::Get<PartyAndWagon>() == this)
        ServiceLocator::Unregister<PartyAndWagon>();
}

void PartyAndWagon::Update() {
    if (!_isMoving) return;
    // The group travels towards negative x. Scaling by the frame's time keeps the distance
    // independent of the frame rate: 0.5 s covers half of _movingSpeed whether it takes 15 frames
    // or 30.
    WidgetTransform::Of(Object()).localPosition.x -=
        _movingSpeed * static_cast<float>(Engine::Current().DeltaTime());
}

// Gives back a shared pointer so that the ramp can keep its source alive after a later call has
// replaced the member.
std::shared_ptr<CancellationTokenSource> PartyAndWagon::Renew() {
    // Either ramp replaces the other: the one running is cancelled before the new one starts.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_shared<CancellationTokenSource>();
    return _cancellationTokenSource;
}

void PartyAndWagon::StartAnimation() {
    // A request made while the group is inactive is dropped, not kept until it is shown.
    if (Object().ActiveInHierarchy()) StartRoutine(StartAnimationAsync());
}

void PartyAndWagon::StopAnimation() {
    if (Object().ActiveInHierarchy()) StartRoutine(StopAnimationAsync());
}

Routine PartyAndWagon::StartAnimationAsync() {
    // Held in a local for the whole ramp, as the member may point to another ramp's source by the
    // time this one ends.
    const auto source = Renew();
    co_await SmoothStart(source->Token());
}

Routine PartyAndWagon::StopAnimationAsync() {
    const auto source = Renew();
    co_await SmoothStop(source->Token());
}

// Raises the speed to MaxSpeed, sets the figures walking and, a second later, lets the group move.
// Each wait can end in a cancellation, so the token is tested after each before anything else is
// changed.
Routine PartyAndWagon::SmoothStart(CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // The ramp begins at the present speed, so a start that interrupts a stop does not jump. From
    // 0.4 of MaxSpeed, half of Duration later the speed is 0.4 + 0.6 * 0.5 = 0.7 of it.
    const float start = _movingSpeed;
    double timer = 0;
    while (MaxSpeed > _movingSpeed && !token.IsCancellationRequested()) {
        timer += Engine::Current().DeltaTime();
        _movingSpeed =
            start + (MaxSpeed - start) * static_cast<float>(std::clamp(timer / Duration, 0.0, 1.0));
        co_await NextFrame{};
    }
    // A cancelled ramp leaves the speed where it was, and the ramp that replaced it goes on from
    // there.
    if (token.IsCancellationRequested()) co_return;
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
        cameras->ZoomInTrailCamera(VeldtrekCameraManager::kTrailRestingSize, Duration, 0, 0);
    SetCharacterWalking();
    co_await WaitOrCancel(1.0, token);
    // A stop that arrives during this second finds the figures already stepping; SmoothStop sets
    // them idle again, and a group that was at rest has not moved at all.
    if (token.IsCancellationRequested()) co_return;
    // Motion is switched on only here, after the ramp and the wait, so a group that was at rest
    // sets off at full speed.
    SetMoving(true);
}

// Mirrors SmoothStart, but the moving flag stays set during the ramp, so the group is seen slowing
// down.
Routine PartyAndWagon::SmoothStop(CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const float start = _movingSpeed;
    double timer = 0;
    while (_movingSpeed > 0 && !token.IsCancellationRequested()) {
        timer += Engine::Current().DeltaTime();
        // From a speed of 2, a quarter of Duration later this gives 2 * 0.75 = 1.5. Once the timer
        // reaches Duration the factor is exactly 0, which ends the loop.
        _movingSpeed = start * (1 - static_cast<float>(std::clamp(timer / Duration, 0.0, 1.0)));
        co_await NextFrame{};
    }
    if (token.IsCancellationRequested()) co_return;
    // The speed is already 0 here, so the figures stop stepping on the spot where the group
    // stands. PartyMotion::IsMoving remains true for the 0.2 s that follow.
    SetCharacterIdle();
    co_await WaitOrCancel(0.2, token);
    if (token.IsCancellationRequested()) co_return;
    SetMoving(false);
}

void PartyAndWagon::ToggleMovement(bool isMoving) {
    const VeldtrekManager* manager =
        ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
    // Until the manager exists and has its configuration data, changes of the walking flag have no
    // effect on the group.
    if (manager == nullptr || !manager->HasConfigData()) return;
    if (isMoving)
        StartAnimation();
    else
        StopAnimation();
}

// Matches the figures to the trail's members and can be called repeatedly. Figures that are not
// characters are shown even without a trail.
void PartyAndWagon::DisplayCharacters() {
    const GameData& data = GameData::Instance();
    for (std::size_t i = 0; i < _entities.size(); ++i) {
        UIComponentCharacter* figure = _entities[i].Get();
        if (figure == nullptr) continue;
        if (!figure->IsCharacter()) {
            figure->Object().SetActive(true);
            continue;
        }
        if (!data.ActiveTrail) continue;
        // Position 0 belongs to id 1, position 3 to id 4. A position without a member keeps its
        // present state, which is hidden if nothing has shown it since Awake.
        const auto found = data.ActiveTrail->Characters.find(static_cast<std::int32_t>(i) + 1);
        if (found == data.ActiveTrail->Characters.end() || !found->second) continue;
        const bool present = !found->second->IsDead() && !found->second->HasDeserted();
        figure->Object().SetActive(present);
        // Each living member's figure shows that member (afflicted members limp).
        if (present) figure->Set(found->second);
    }
}

void PartyAndWagon::SelectSpeakerFromTrail(std::int32_t characterId,
                                           UIComponentSpeechBubble::SpeechBubbleType bubbleType,
                                           const std::string& customText) {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    // The id comes from a card or a stored choice: one the trail's members lack is a stale or bad
    // value, which shows no bubble rather than ending the screen.
    const auto found = data.ActiveTrail->Characters.find(characterId);
    if (found == data.ActiveTrail->Characters.end()) {
        log::Warn("[Veldtrek] no member {} in the trail to speak", characterId);
        return;
    }
    const std::shared_ptr<Character>& character = found->second;
    // Ids below 1 are refused before the subtraction below, where 0 - 1 cast to size_t would
    // become a huge position.
    if (!character || character->IsDead() || character->HasDeserted() || characterId < 1) return;
    const auto position = static_cast<std::size_t>(characterId - 1);
    UIComponentCharacter* figure = position < _entities.size() ? _entities[position].Get() : nullptr;
    if (figure == nullptr || !figure->IsCharacter() || !ServiceLocator::Has<UIComponentSpeechBubble>())
        return;
    ServiceLocator::Get<UIComponentSpeechBubble>()->Set(&figure->Object(), bubbleType, customText, Vector2{});
}

// Plays the lines in order, one tap for each while the tap layer exists. The routine is suspended
// between lines, so it takes its lines by value and both speakers as weak handles, which are read
// again for each line.
Routine PartyAndWagon::StartChatBubbleDialogue(Weak<UIComponentCharacter> character,
                                               Weak<SceneObject> secondCharacter,
                                               std::vector<ChatBubble> chatBubbles) {
    UIComponentTapToContinueFullscreen* shown =
        ServiceLocator::Has<UIComponentTapToContinueFullscreen>()
            ? ServiceLocator::Get<UIComponentTapToContinueFullscreen>()
            : nullptr;
    const Weak<UIComponentTapToContinueFullscreen> layer(shown);
    if (shown != nullptr) shown->Show();
    co_await WaitSeconds{1.0};
    using Type = UIComponentSpeechBubble::SpeechBubbleType;
    for (const ChatBubble& line : chatBubbles) {
        // Looked up again for each line, since the bubble may have been unregistered while the
        // routine waited for a tap.
        UIComponentSpeechBubble* bubble = ServiceLocator::Has<UIComponentSpeechBubble>()
                                              ? ServiceLocator::Get<UIComponentSpeechBubble>()
                                              : nullptr;
        UIComponentCharacter* member = character.Get();
        SceneObject* target =
            line.IsPartyCharacter ? (member != nullptr ? &member->Object() : nullptr) : secondCharacter.Get();
        const std::string text = Localization::Instance().Get(line.Text);
        // A line without its translation would show its key: the dialogue goes on without it.
        if (text.empty()) {
            log::Warn("[Veldtrek] the dialogue line {} has no translation and is left out", line.Text);
            continue;
        }
        if (bubble != nullptr)
            bubble->Set(target, Type::CustomText, text,
                        line.IsPartyCharacter ? UIComponentSpeechBubble::kPartyDialogueOffset
                                              : UIComponentSpeechBubble::kSecondDialogueOffset);
        // Without the layer there is nothing to tap: the line stays a moment instead.
        if (layer.Get() == nullptr) {
            co_await WaitSeconds{UIComponentSpeechBubble::kPopInSeconds};
            continue;
        }
        // The count is read after the line is set, so earlier taps do not skip it. If it stands at
        // 5, the line stays until it reads 6 or more. A layer that disappears also ends the wait,
        // or the dialogue would hang.
        const std::int64_t clicks = layer->Clicks();
        auto tapped = [layer, clicks] { return layer.Get() == nullptr || layer->Clicks() > clicks; };
        co_await WaitUntil(tapped);
    }
    // Reached also when every line was left out, so the bubble and the full-screen layer do not
    // stay up after the dialogue.
    if (ServiceLocator::Has<UIComponentSpeechBubble>())
        ServiceLocator::Get<UIComponentSpeechBubble>()->HideBubble();
    if (UIComponentTapToContinueFullscreen* l = layer.Get()) l->Hide();
}

// Compares the id the figure carries, not its position. Hidden figures are not found, so a dead or
// deserted member, or any member while the group itself is inactive, gives null.
UIComponentCharacter* PartyAndWagon::GetCharacterById(std::int32_t characterId) const {
    for (const Weak<UIComponentCharacter>& figure : _entities) {
        UIComponentCharacter* f = figure.Get();
        if (f != nullptr && f->Object().ActiveInHierarchy() && f->CharacterId == characterId) return f;
    }
    return nullptr;
}

// Keeps the order of _entities, which Awake uses to find the last figure. The plain pointers are
// for immediate use; do not hold them across frames.
std::vector<UIComponentCharacter*> PartyAndWagon::GetAllActiveCharacters() const {
    std::vector<UIComponentCharacter*> figures;
    for (const Weak<UIComponentCharacter>& figure : _entities) {
        UIComponentCharacter* f = figure.Get();
        if (f != nullptr && f->Object().ActiveInHierarchy() && f->IsCharacter()) figures.push_back(f);
    }
    return figures;
}

// Null also while the group is hidden, because the test covers the parents' active state.
UIComponentCharacter* PartyAndWagon::GetWagon() const {
    for (const Weak<UIComponentCharacter>& figure : _entities) {
        UIComponentCharacter* f = figure.Get();
        if (f != nullptr && f->Object().ActiveInHierarchy() && f->MemberType() == PartyMemberType::Wagon)
            return f;
    }
    return nullptr;
}

// Covers the oxen and the wagon as well as the members, since only active state is tested.
void PartyAndWagon::SetCharacterWalking() {
    for (const Weak<UIComponentCharacter>& figure : _entities) {
        UIComponentCharacter* f = figure.Get();
        if (f != nullptr && f->Object().ActiveInHierarchy()) f->StartWalking();
    }
}

void PartyAndWagon::SetCharacterIdle() {
    for (const Weak<UIComponentCharacter>& figure : _entities) {
        UIComponentCharacter* f = figure.Get();
        if (f != nullptr && f->Object().ActiveInHierarchy()) f->StopWalking();
    }
}

// Puts the label, sign and icon around the number that FloatingNumber prints itself. For "Food"
// and 5 the text reads as the label, a green "+5" and the icon_food sprite.
FloatingNumber::Look PartyAndWagon::StatNumberLook(const FloatingNumber::Look& base, const std::string& key,
                                                   std::int32_t value) {
    FloatingNumber::Look look = base;
    std::string label =
        texts::Term(fmt::format("Veld{}{}", "Party", StringExtensions::FirstCharToUpper(key)));
    // With no translated term for the key, "Food" is labelled "Party Food".
    if (label.empty()) label = fmt::format("{} {}", "Party", key);
    // Negative values get no sign here because the printed number brings its own minus.
    const std::string sign = value >= 1 ? "+" : "";
    // A key containing "hour" in lower case is red even when its value is positive.
    const bool red = value < 0 || key.find("hour") != std::string::npos;
    const Color colour = red ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    // Switched off so that the digits take textColor. Colour by number would turn a positive
    // "hour" value green beside its red sign.
    look.colorByNumber = false;
    look.leftText = fmt::format("{} <color=#{}>{}</color>", label, ColorExtensions::ToHex(colour), sign);
    look.rightText = FloatingNumber::IconTag(key);
    // One shared group makes numbers that appear together stack instead of overlapping.
    look.spamGroup = "spam";
    look.permanent = true;
    look.color = Color::White();
    look.textColor = colour;
    return look;
}

// Starts one routine for each changed stat and animates the header at once, while the numbers
// follow up to 0.2 s later. Entries of 0 show nothing and do not animate the header.
void PartyAndWagon::UpdatePartyStats(const std::vector<std::pair<std::string, std::int32_t>>& stats,
                                     StatsFor kind) {
    bool food = false;
    bool currency = false;
    for (const auto& [key, value] : stats) {
        if (value == 0) continue;
        StartRoutine(ShowStatNumber(key, value, kind));
        if (key == "Food") food = true;
        if (key == "Currency") currency = true;
    }
    if (UIComponentHeader* header = Header()) {
        if (food) header->AnimateFood();
        if (currency) header->AnimateCurrency();
    }
}

// The key is taken by value because the caller's list may be gone when the wait ends.
Routine PartyAndWagon::ShowStatNumber(std::string key, std::int32_t value, StatsFor kind) {
    co_await WaitSeconds{FloatingNumber::StaggeredStart()};
    // Without a template no number is shown, though the header has already been animated.
    if (!_damageNumber) co_return;
    FloatingNumber* number = FloatingNumber::Spawn(StatNumberLook(*_damageNumber, key, value), Object(),
                                                   kStatNumberOffset, static_cast<float>(value));
    WaitForOutcome(*number, kind);
}

void PartyAndWagon::WaitForOutcome(FloatingNumber& number, StatsFor kind) {
    // Holds the number in place at full alpha until KeepWhileOutcomeShows releases it; Update does
    // not age it meanwhile.
    number.look.permanent = true;
    StartRoutine(KeepWhileOutcomeShows(Weak<FloatingNumber>(&number), kind));
}

// Holds a weak handle, as the number can be destroyed with the group while an outcome is on
// screen.
Routine PartyAndWagon::KeepWhileOutcomeShows(Weak<FloatingNumber> number, StatsFor kind) {
    auto shown = [] {
        return ServiceLocator::Has<UIComponentOutcomeOverlay>() &&
               ServiceLocator::Get<UIComponentOutcomeOverlay>()->IsOutcomeDisplayed;
    };
    // A choice's numbers come with its reply, a second or more before its outcome is typed: they
    // wait for it to show, or they would have run out before the player reads it.
    auto gone = [] { return !ServiceLocator::Has<UIComponentOutcomeOverlay>(); };
    // For a coming outcome the first loop waits until it shows, or until the overlay is
    // unregistered, without which the number could stay for good. Other kinds go straight to the
    // second loop, which ends at once if no outcome is displayed.
    if (kind == StatsFor::ComingOutcome)
        while (!shown() && !gone()) co_await NextFrame{};
    while (shown()) co_await NextFrame{};
    // The age is still 0 at this point, so the number gets its whole lifetime after the outcome
    // closes: with the default 1.2 s, 0.6 s fully shown and 0.6 s fading.
    if (FloatingNumber* kept = number.Get()) kept->look.permanent = false;
}

void PartyAndWagon::UpdateCharacter(const Character& character) {
    const std::size_t position = static_cast<std::size_t>(character.Id - 1);
    // An id of 0 wraps to a huge position above, which is harmless because both tests here come
    // before it is used as an index.
    if (character.Id < 1 || position >= _entities.size()) return;
    UIComponentCharacter* figure = _entities[position].Get();
    // Dead and deserted members have hidden figures, so their changes are not passed on.
    if (figure == nullptr || !figure->IsCharacter() || character.IsDead() || character.HasDeserted()) return;
    figure->UpdateCharacter(character);
}

void PartyAndWagon::ResetCharacterToIdle(std::int32_t characterId) {
    if (UIComponentCharacter* figure = GetCharacterById(characterId)) figure->ResetToIdle();
}

// Assembles the whole group in code and returns it. The root is kept inactive meanwhile, because
// Awake goes through _entities and needs the list complete.
PartyAndWagon* PartyAndWagon::Build() {
    SceneObject* root = SceneObject::Create("Party And Wagon");
    root->SetActive(false);
    WidgetTransform::Of(*root).localPosition = {0, -4, 0};
    auto* party = root->AddComponent<PartyAndWagon>();
    // An empty look is enough as a template: StatNumberLook fills in the texts and colours, but
    // ShowStatNumber gives up if no template is there.
    party->_damageNumber = FloatingNumber::Look{};
    // What differs between the figures. As the group moves towards negative x, a smaller x is
    // further ahead: the oxen at -3 lead, the wagon follows at 0 and the members at 2 to 5.
    struct Figure {
        const char* name;
        const char* sprite;
        PartyMemberType type;
        float x;
        int sorting;
        const char* tag;
    };
    // The four characters (positions 0-3 for ids 1-4) walk behind the wagon and its oxen.
    const Figure figures[] = {
        {"Character 1", "vt_character_1", PartyMemberType::Character, 2.0f, 8, ""},
        {"Character 2", "vt_character_2", PartyMemberType::Character, 3.0f, 9, ""},
        {"Character 3", "vt_character_3", PartyMemberType::Character, 4.0f, 8, ""},
        {"Character 4", "vt_character_4", PartyMemberType::Character, 5.0f, 9, ""},
        {"Oxen", "vt_oxen", PartyMemberType::Oxen, -3.0f, 7, "Ox"},
        {"Wagon", "vt_wagon", PartyMemberType::Wagon, 0.0f, 6, "Wagon"},
    };
    for (const Figure& placed : figures) {
        SceneObject* object = SceneObject::Create(placed.name, root);
        object->SetTag(placed.tag);
        WidgetTransform::Of(*object).localPosition = {placed.x, 0, 0};
        // Members get no collider here, so only the oxen and the wagon can touch triggers.
        if (placed.type != PartyMemberType::Character) {
            // The oxen walk into a landmark's trigger; the wagon passes event objects.
            object->SetLayer(kTrailLayer);
            object->AddComponent<BoxCollider2D>()->size = {3, 2};
        }
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = placed.type == PartyMemberType::Character ? Vector2{1, 2} : Vector2{3, 2};
        // The first sprite is named directly, for example "vt_oxen Idle 1", so the figure has a
        // picture before any animation has run.
        renderer->spriteName = std::string(placed.sprite) + " Idle 1";
        renderer->sortingOrder = placed.sorting;
        auto* library = object->AddComponent<SpriteLibrary>();
        library->spritePrefix = placed.sprite;
        // Casts 0 to 15 to CharacterAnimation. An animation added with a higher value gets no
        // category unless this bound is raised too.
        for (int animation = 0; animation <= 15; ++animation)
            library->AddCategory(UIComponentCharacter::GetLabel(static_cast<CharacterAnimation>(animation)),
                                 4);
        auto* resolver = object->AddComponent<SpriteResolver>();
        resolver->library = Weak<SpriteLibrary>(library);
        resolver->renderer = Weak<SpriteRenderer>(renderer);
        auto* figure = object->AddComponent<UIComponentCharacter>();
        figure->_partyMemberType = placed.type;
        figure->_isCharacter = placed.type == PartyMemberType::Character;
        figure->_spriteRenderer = Weak<SpriteRenderer>(renderer);
        figure->_spriteResolver = Weak<SpriteResolver>(resolver);
        SceneObject* dust = SceneObject::Create("Dust", object);
        dust->AddComponent<SpriteRenderer>()->spriteName = "vt_dust";
        figure->_dustParticles = Weak<SceneObject>(dust);
        if (figure->_isCharacter) figure->_damageNumber = FloatingNumber::Look{};
        // The oxen and the wagon are left without effects and gun shot, so code that reaches for
        // these must allow for an empty handle.
        if (figure->_isCharacter) {
            SceneObject* shot = SceneObject::Create("Gun Shot", object);
            shot->AddComponent<SpriteRenderer>()->spriteName = "vt_gunshot";
            shot->SetActive(false);
            figure->_gunShotParticles = Weak<SceneObject>(shot);
            figure->_characterFx = Weak<UIComponentCharacterFX>(BuildEffects(*object));
        }
        // The place in this list is what ties a figure to a member id, so the four characters have
        // to stay first and in order of id.
        party->_entities.emplace_back(figure);
    }
    // The camera follows the root rather than a figure, so hiding a member does not shift the
    // view. The target is added only if the camera manager exists by now.
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
        if (CameraRig* rig = cameras->TrailCameraRig.Get()) rig->AddCameraTarget(*root);
    // Comes last because Awake relies on everything above; Awake then hides the figures and the
    // root again until the trail view shows the group.
    root->SetActive(true);
    return party;
}

}  // namespace bluegray::ZOLT::Veldtrek
