/*
 * Puts spoken lines in a bubble that follows a figure of the party, and types out subtitles that
 * fade away by themselves. For the bubble, SetRandomMessages collects possible speakers by line
 * type, picks one, and Set fetches the text, places the bubble and pops it in; a timer then leads
 * to HideBubble. The numbered lines of each type rotate through counters kept in the settings. Set
 * must store the type before the text is fetched, because the counters are looked up by it. The
 * subtitles run from Show through the typewriter's finished signal to Hide.
 */
#include "trail/party/ui_component_speech_bubble.hpp"

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/typewriter.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using Type = UIComponentSpeechBubble::SpeechBubbleType;

// Indexed by the enumerator's value, so the order must match SpeechBubbleType. The names are part
// of the settings keys and of the text keys: renaming one loses its stored counter and its lines.
constexpr std::array<const char*, UIComponentSpeechBubble::kTypeCount> kTypeNames = {
    "CustomText", "Hello",  "MeAgain", "RandomJoke", "Pace",
    "Hungry",     "Health", "Morale",  "Stamina",    "Reconnect",
};

std::size_t IndexOf(Type type) {
    return static_cast<std::size_t>(type);
}

// Rounds to the nearest whole number, halves to the even neighbour.
float RoundHalfEven(float value) {
    // std::nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

PartyAndWagon* TheParty() {
    return ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the speech bubble

std::string UIComponentSpeechBubble::TypeName(SpeechBubbleType bubbleType) {
    const std::size_t index = IndexOf(bubbleType);
    // A value outside the table gives its number as text instead of reading past the end.
    return index < kTypeNames.size() ? kTypeNames[index]
                                     : std::to_string(static_cast<std::int32_t>(bubbleType));
}

std::string UIComponentSpeechBubble::IndexSetting(SpeechBubbleType bubbleType) {
    return "VeldtrekBubbleType" + TypeName(bubbleType) + "Index";
}

// The highest line number of a type. Lines count from 1, so texts must exist for every number up
// to this one, such as ChatBubbleMeAgain1 to ChatBubbleMeAgain5.
std::int32_t UIComponentSpeechBubble::GetMaxValues(SpeechBubbleType bubbleType) {
    switch (bubbleType) {
        case Type::Hello:
        case Type::RandomJoke:
            return 20;
        case Type::MeAgain:
            return 5;
        default:
            return 10;
    }
}

std::int32_t UIComponentSpeechBubble::NextIndex(SpeechBubbleType bubbleType) const {
    // Only reads the counter; IncreaseIndex moves it on.
    const std::size_t index = IndexOf(bubbleType);
    return index < _bubbleIndexes.size() ? _bubbleIndexes[index] : 1;
}

void UIComponentSpeechBubble::Awake() {
    // The first bubble to wake keeps the registration, and OnDestroy removes it only if it is this
    // one's own.
    if (!ServiceLocator::Has<UIComponentSpeechBubble>())
        ServiceLocator::Register<UIComponentSpeechBubble>(this);
    ResetRandomBubbles();
    ResetBubblesIndexes();
}

void UIComponentSpeechBubble::OnDisable() {
    // The chatter ends with the bubble going from shown to hidden.
    _timerObservable.Dispose();
}

void UIComponentSpeechBubble::OnDestroy() {
    _hideRoutine.Dispose();
    _timerObservable.Dispose();
    if (_tween) _tween->Kill();
    if (ServiceLocator::Has<UIComponentSpeechBubble>() &&
        ServiceLocator::Get<UIComponentSpeechBubble>() == this)
        ServiceLocator::Unregister<UIComponentSpeechBubble>();
}

void UIComponentSpeechBubble::ResetRandomBubbles() {
    for (Weak<SceneObject>& speaker : _randomBubbles) speaker = Weak<SceneObject>();
}

void UIComponentSpeechBubble::ResetBubblesIndexes() {
    const Settings& settings = Settings::Instance();
    for (std::size_t index = 0; index < kTypeCount; ++index) {
        const std::string key = IndexSetting(static_cast<Type>(index));
        _bubbleIndexes[index] = settings.HasKey(key) ? static_cast<std::int32_t>(settings.GetInt(key)) : 1;
    }
}

void UIComponentSpeechBubble::IncreaseIndex() {
    const std::size_t index = IndexOf(_bubbleType);
    if (index >= kTypeCount) return;
    const std::int32_t next = _bubbleIndexes[index] + 1;
    // Wraps to 1 after the last line: for Hello, 19 goes to 20, and 20 gives 21, which is over the
    // maximum, so 1 is stored.
    _bubbleIndexes[index] = next <= GetMaxValues(_bubbleType) ? next : 1;
    Settings& settings = Settings::Instance();
    settings.SetInt(IndexSetting(_bubbleType), _bubbleIndexes[index]);
    // Saved with each line, so that the next Awake goes on in the rotation instead of repeating
    // lines.
    settings.TrySave();
}

std::string UIComponentSpeechBubble::GetBubbleText(const std::string& customText) {
    // A custom text is tried as a text key first and leaves the counters alone, whatever the
    // bubble's type.
    std::string key = customText;
    if (customText.empty()) {
        // Read before the counter moves: a counter of 3 for Hello shows ChatBubbleHello3 and
        // leaves 4 for the next time.
        const std::int32_t number = NextIndex(_bubbleType);
        IncreaseIndex();
        key = "ChatBubble" + TypeName(_bubbleType) + std::to_string(number);
    }
    std::string text = Localization::Instance().Get(key);
    // A key without a text is shown itself, which lets callers pass a finished sentence as the
    // custom text.
    return text.empty() ? key : text;
}

void UIComponentSpeechBubble::Set(SceneObject* target, SpeechBubbleType bubbleType,
                                  const std::string& customText, Vector2 offset) {
    _bubbleType = bubbleType;
    line_ = GetBubbleText(customText);
    views::SetText(_text, Utils::EscapeRichText(line_));
    _target = Weak<SceneObject>(target);
    // A length below 0.00001 counts as no offset and takes the default, so an offset of exactly
    // zero can't be requested.
    _offset = offset.x * offset.x + offset.y * offset.y < 1e-10f ? kDefaultOffset : offset;
    Object().SetActive(true);
    // Placed at once, after target and offset are set, so that the bubble doesn't first appear
    // where the last speaker stood.
    Place();
    // The previous line's timer would close this one too early, and a pop-out still under way
    // would deactivate the object at its end.
    _hideRoutine.Dispose();
    if (_tween) _tween->Kill();
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    rect->localScale = Vector3::One() * 0.5f;
    // The tween and the timer hold a weak handle, since their callbacks may come after the bubble
    // is gone.
    const Weak<UIComponentSpeechBubble> self(this);
    _tween = Scale(*rect, 1.0f, kPopInSeconds);
    _tween->SetEase(Ease::OutElastic).OnComplete([self] {
        UIComponentSpeechBubble* bubble = self.Get();
        if (bubble == nullptr) return;
        if (RectTransform* r = bubble->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
        // A custom text gets no timer: it stays until HideBubble is called or another line
        // replaces it.
        if (!bubble->Object().ActiveInHierarchy() || bubble->_bubbleType == SpeechBubbleType::CustomText)
            return;
        TimerOptions options;
        options.owner = &bubble->Object();
        // The display time counts from the end of the pop-in, not from the call of Set.
        bubble->_hideRoutine = After(
            bubble->_displaySeconds,
            [self] {
                if (UIComponentSpeechBubble* b = self.Get()) b->HideBubble();
            },
            options);
    });
}

void UIComponentSpeechBubble::HideBubble() {
    // Without a target Place returns early, so the bubble shrinks where it stands instead of
    // following the figure.
    _target = Weak<SceneObject>();
    _hideRoutine.Dispose();
    // A pop-in left running would work against the shrinking and start a new hide timer when it
    // completes.
    if (_tween) _tween->Kill();
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr || !Object().ActiveSelf()) return;
    const Weak<UIComponentSpeechBubble> self(this);
    _tween = Scale(*rect, 0.0f, kPopOutSeconds);
    _tween->SetEase(Ease::Linear).OnComplete([self] {
        UIComponentSpeechBubble* bubble = self.Get();
        if (bubble == nullptr) return;
        bubble->Object().SetActive(false);
        // Full size comes back only after the object is inactive; the other way round the bubble
        // would flash up once more.
        if (RectTransform* r = bubble->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
    });
}

// Repeated each frame because both the figure and the camera may move.
void UIComponentSpeechBubble::LateUpdate() {
    Place();
}

void UIComponentSpeechBubble::Place() {
    const SceneObject* target = _target.Get();
    RectTransform* rect = Object().GetComponent<RectTransform>();
    const RectTransform* canvas = _canvasRect.Get();
    const VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing();
    const CameraRig* rig = cameras != nullptr ? cameras->TrailCameraRig.Get() : nullptr;
    // With any of these missing the bubble keeps its last position.
    if (target == nullptr || rect == nullptr || canvas == nullptr || rig == nullptr) return;
    const Vector3 viewport = rig->WorldToViewport(WidgetTransform::WorldPosition(*target));
    const Vector2 size = canvas->rect().size();
    // Turns the viewport's 0 to 1 into canvas units from the centre: on a canvas 1000 wide, 0.75
    // gives 750 - 500 = 250. The offset is added after rounding.
    const float x = RoundHalfEven(viewport.x * size.x - size.x / 2);
    const float y = RoundHalfEven(viewport.y * size.y - size.y / 2);
    rect->anchoredPosition = {x + _offset.x, y + _offset.y};
}

Vector2 UIComponentSpeechBubble::Position() const {
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    return rect != nullptr ? rect->anchoredPosition : Vector2{};
}

std::size_t UIComponentSpeechBubble::Random(std::size_t count) const {
    if (count == 0) return 0;
    // Pick, when set, replaces the generator; the remainder keeps its answer below count. The zero
    // check above must come first, as a remainder by zero is undefined.
    if (Pick) return Pick(count) % count;
    // The fixed seed gives the same sequence in each run, shared by all bubbles.
    static std::minstd_rand generator(20121);
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

SceneObject* UIComponentSpeechBubble::FigureOf(const Character& character) const {
    const PartyAndWagon* party = TheParty();
    if (party == nullptr || character.Id < 1) return nullptr;
    const auto& figures = party->Entities();
    // Ids count from 1 and figures from 0, so member 1 is figure 0. Ids below 1 are turned away
    // first, because the unsigned cast would make them huge.
    const auto position = static_cast<std::size_t>(character.Id - 1);
    if (position >= figures.size()) return nullptr;
    UIComponentCharacter* figure = figures[position].Get();
    return figure != nullptr ? &figure->Object() : nullptr;
}

SceneObject* UIComponentSpeechBubble::GetRandomCharacter() const {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail || data.ActiveTrail->Characters.empty()) return nullptr;
    const auto& members = data.ActiveTrail->Characters;
    auto picked = members.begin();
    std::advance(picked, static_cast<std::ptrdiff_t>(Random(members.size())));
    const Character* member = picked->second.get();
    // A dead or deserted pick is not drawn again, so with one of four members dead, a quarter of
    // the draws give no speaker.
    if (member == nullptr || member->IsDead() || member->HasDeserted()) return nullptr;
    return FigureOf(*member);
}

void UIComponentSpeechBubble::SetCharacterAttributesBubbleData() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    for (const auto& [type, attribute] : {std::pair{Type::Stamina, CharacterAttribute::Stamina},
                                          std::pair{Type::Health, CharacterAttribute::Health},
                                          std::pair{Type::Morale, CharacterAttribute::Morale}}) {
        for (const auto& [id, member] : data.ActiveTrail->Characters) {
            if (!member || member->IsDead() || member->HasDeserted() || !member->Attributes) continue;
            const auto value = member->Attributes->find(attribute);
            // A value equal to kLowAttribute still counts as low.
            if (value == member->Attributes->end() || value->second > kLowAttribute) continue;
            _randomBubbles[IndexOf(type)] = Weak<SceneObject>(FigureOf(*member));
            // One speaker per attribute: the first member in the container's order who is low.
            break;
        }
    }
}

void UIComponentSpeechBubble::SetRandomCharacterJokeBubbleData() {
    _randomBubbles[IndexOf(Type::RandomJoke)] = Weak<SceneObject>(GetRandomCharacter());
}

void UIComponentSpeechBubble::SetPaceBubbleData() {
    const GameData& data = GameData::Instance();
    // At normal pace the slot stays empty and the pace is no subject; rations work the same way
    // below.
    if (data.ActiveTrail && data.ActiveTrail->DailyPace != PaceTypeDefinition::Normal)
        _randomBubbles[IndexOf(Type::Pace)] = Weak<SceneObject>(GetRandomCharacter());
}

void UIComponentSpeechBubble::SetRationBubbleData() {
    const GameData& data = GameData::Instance();
    if (data.ActiveTrail && data.ActiveTrail->DailyRation != RationTypeDefinition::Normal)
        _randomBubbles[IndexOf(Type::Hungry)] = Weak<SceneObject>(GetRandomCharacter());
}

void UIComponentSpeechBubble::SetRandomCharacterReconnectBubbleData() {
    _randomBubbles[IndexOf(Type::Reconnect)] = Weak<SceneObject>(GetRandomCharacter());
}

void UIComponentSpeechBubble::SetRandomMessages(bool isReconnect) {
    if (!GameData::Instance().ActiveTrail || TheParty() == nullptr) return;
    // The setters write a slot only when they have a reason to, so speakers from an earlier round
    // would otherwise remain candidates.
    ResetRandomBubbles();
    if (isReconnect) {
        SetRandomCharacterReconnectBubbleData();
    } else {
        SetCharacterAttributesBubbleData();
        SetRandomCharacterJokeBubbleData();
        SetPaceBubbleData();
        SetRationBubbleData();
    }
    std::vector<std::pair<Type, SceneObject*>> candidates;
    // Slots that are empty or whose speaker is gone drop out. No setter fills CustomText, Hello or
    // MeAgain, so those are never drawn here.
    for (std::size_t index = 0; index < kTypeCount; ++index)
        if (SceneObject* speaker = _randomBubbles[index].Get())
            candidates.emplace_back(static_cast<Type>(index), speaker);
    if (candidates.empty()) return;
    const auto& [type, speaker] = candidates[Random(candidates.size())];
    // The empty text makes Set take the type's next numbered line, and the zero offset selects the
    // default one.
    Set(speaker, type, std::string(), Vector2{});
}

void UIComponentSpeechBubble::SetReconnectingBubbles(bool isReconnecting) {
    // Ends the previous ticks first, so that repeated calls never leave two timers running.
    _timerObservable.Dispose();
    if (!isReconnecting) return;
    // The tick at once and the first timed one both count 0; every third count says a line.
    const Weak<UIComponentSpeechBubble> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    auto ticks = std::make_shared<std::int64_t>(0);
    _timerObservable = Interval(
        1.0,
        [self, ticks](std::int64_t) {
            // The calls count 0, 0, 1, 2, 3 and so on, which puts lines at about 0, 1, 4 and 7
            // seconds.
            const std::int64_t count = *ticks > 0 ? *ticks - 1 : 0;
            ++*ticks;
            if (count % 3 != 0) return;
            if (UIComponentSpeechBubble* bubble = self.Get()) bubble->SetRandomMessages(true);
        },
        options);
}

UIComponentSpeechBubble* UIComponentSpeechBubble::Build(SceneObject& canvas) {
    using namespace views;
    SceneObject* root = MakeRect("Speech Bubble", &canvas, {420, 150});
    auto* background = root->AddComponent<Image>();
    background->spriteName = "vt_speech_bubble";
    background->color = Color{0.98f, 0.95f, 0.86f, 0.95f};
    // Neither the bubble nor its text takes touches, so what lies beneath stays usable.
    background->raycastTarget = false;
    Text* text = Label("Text", root, {380, 120}, {0, 0}, 28);
    text->alignment = Text::Alignment::Center;
    text->color = Color{0.2f, 0.12f, 0.06f, 1};
    text->raycastTarget = false;
    auto* bubble = root->AddComponent<UIComponentSpeechBubble>();
    bubble->_text = Weak<Text>(text);
    bubble->_canvasRect = Weak<RectTransform>(canvas.GetComponent<RectTransform>());
    // Starts hidden; Set activates it.
    root->SetActive(false);
    return bubble;
}

// ---------------------------------------------------------------- the subtitles

void UIComponentSubtitles::Awake() {
    if (!ServiceLocator::Has<UIComponentSubtitles>()) ServiceLocator::Register<UIComponentSubtitles>(this);
    if (Typewriter* typewriter = Object().GetComponentInChildren<Typewriter>()) {
        typewriter->typeSpeed = _typeSpeed;
        // Show starts the typing itself, once the text is in place.
        typewriter->startOnShowText = false;
        // Capturing this is bounded by typed_, which OnDestroy disposes.
        typed_ = typewriter->onTextShowed.Subscribe([this] { Hide(); });
    }
    if (_canvasGroup.Get() == nullptr) _canvasGroup = Weak<CanvasGroup>(GetComponent<CanvasGroup>());
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
}

void UIComponentSubtitles::OnDestroy() {
    _cts.Dispose();
    typed_.Dispose();
    if (ServiceLocator::Has<UIComponentSubtitles>() && ServiceLocator::Get<UIComponentSubtitles>() == this)
        ServiceLocator::Unregister<UIComponentSubtitles>();
}

void UIComponentSubtitles::Show(const std::string& txt) {
    // Cancels the fade-out still pending for the previous text, which would otherwise hide the new
    // one.
    _cts.Dispose();
    shown_ = txt;
    if (Typewriter* typewriter = Object().GetComponentInChildren<Typewriter>()) {
        typewriter->typeSpeed = _typeSpeed;
        typewriter->ShowText(Utils::EscapeRichText(txt));
        typewriter->StartShowingText();
    }
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // One fade at a time: an older one on the same group would pull the alpha the other way.
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 1, 0.1f)->SetEase(Ease::OutCirc);
    }
}

// Doesn't hide at once: the text stays for kStaySeconds and then fades in 0.2 seconds. Another
// call replaces the wait and starts it again.
void UIComponentSubtitles::Hide() {
    const Weak<UIComponentSubtitles> self(this);
    TimerOptions options;
    options.owner = &Object();
    _cts = After(
        kStaySeconds,
        [self] {
            UIComponentSubtitles* subtitles = self.Get();
            CanvasGroup* group = subtitles != nullptr ? subtitles->_canvasGroup.Get() : nullptr;
            if (group == nullptr) return;
            TweenRunner::Instance().KillTweensOf(group);
            Fade(*group, 0, 0.2f)->SetEase(Ease::OutCirc);
        },
        options);
}

UIComponentSubtitles* UIComponentSubtitles::Build(SceneObject& canvas) {
    using namespace views;
    SceneObject* root = MakeRect("Subtitles", &canvas, {960, 200});
    AnchorToBottom(*root, 260);
    Text* text = Label("Text", root, {920, 180}, {0, 0}, 34);
    text->alignment = Text::Alignment::Center;
    text->raycastTarget = false;
    text->Object().AddComponent<Typewriter>();
    auto* group = root->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    // Added after the typewriter and the group, because Awake looks both up.
    auto* subtitles = root->AddComponent<UIComponentSubtitles>();
    subtitles->_canvasGroup = Weak<CanvasGroup>(group);
    return subtitles;
}

}  // namespace bluegray::ZOLT::Veldtrek
