/*
 * Plays the trail's clips with timed subtitles, then opens a modal that types a text and offers
 * the buttons fitting that moment. ShowVideo prepares the player, OnPrepared starts the clip, the
 * fade-in and a one-second subtitle ticker, and the clip's end or the skip button leads to
 * HideIntroVideo, whose finished fade hands the video's type to the modal's Open. The modal picks
 * texts by that type and shows its buttons once the typing is done; their taps go to the
 * VeldtrekManager. Video and modal find each other and the manager through the service locator, so
 * any of them may be absent.
 */
#include "trail/journey/intro_message.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/flash_ease.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/ui/ui_component_event_details.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Null while no manager is registered; the callers test for that and leave out their manager step.
VeldtrekManager* IntroManager() {
    return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
}

UIModalIntroMessage* IntroMessageModal() {
    return ServiceLocator::Has<UIModalIntroMessage>() ? ServiceLocator::Get<UIModalIntroMessage>() : nullptr;
}

// Without a StartSceneManager in the scene the metric is dropped silently, so logging never holds
// up the flow around it.
void IntroLogMetric(const std::string& name, const JsonObject& parameters) {
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>(true))
        start->LogMetric(name, parameters);
}

// Visibility and touch handling change together here, so that a layer at alpha 0 doesn't go on
// swallowing taps meant for what lies under it. A null group is accepted.
void IntroSetLayer(CanvasGroup* group, float alpha, bool interactable) {
    if (group == nullptr) return;
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = interactable;
}

// Gives up the registration only if it is still this instance's own. When a newer instance has
// taken the place, the late destruction of the older one must not remove its successor.
template <typename T>
void UnregisterIntroPart(T* self) {
    if (ServiceLocator::Has<T>() && ServiceLocator::Get<T>() == self) ServiceLocator::Unregister<T>();
}

// The newest instance wins: an earlier registration is removed first, and the identity test in
// UnregisterIntroPart later keeps the replaced instance from undoing this.
template <typename T>
void RegisterIntroPart(T* self) {
    if (ServiceLocator::Has<T>()) ServiceLocator::Unregister<T>();
    ServiceLocator::Register<T>(self);
}

}  // namespace

// ---------------------------------------------------------------- the video

std::string UIComponentVideoPlayer::TypeName(VideoType type) {
    switch (type) {
        case VideoType::Intro:
            return "Intro";
        case VideoType::Transition:
            return "Transition";
        case VideoType::Outro:
            return "Outro";
    }
    // Reached only by a value outside the three enumerators, such as a number cast to VideoType.
    throw std::out_of_range("video type " + std::to_string(static_cast<std::int32_t>(type)));
}

// Intro at second 5 gives "VeldIntroSubtitleS5". Transition and Outro both give
// "VeldOutroSubtitleS5", in step with ShowVideo, which plays the same clip for those two.
std::string UIComponentVideoPlayer::SubtitleKey(VideoType type, std::int64_t second) {
    return (type == VideoType::Intro ? "VeldIntroSubtitleS" : "VeldOutroSubtitleS") + std::to_string(second);
}

// For the metrics. In the default rounding mode halves go to the even number, so 2.5 gives 2 and
// 3.5 gives 4; SetSubtitles rounds halves upwards instead, so the two can differ by one at an
// exact half.
std::int64_t UIComponentVideoPlayer::RoundedSeconds(double seconds) {
    return static_cast<std::int64_t>(std::nearbyint(seconds));
}

bool UIComponentVideoPlayer::WasIntroVideoSeen() {
    return Settings::Instance().HasKey(kSeenSetting);
}

void UIComponentVideoPlayer::SetWasIntroVideoSeen(bool seen) {
    Settings::Instance().SetString(kSeenSetting, seen ? "True" : "False");
    Settings::Instance().TrySave();
}

void UIComponentVideoPlayer::Awake() {
    RegisterIntroPart(this);
}

// The ticker's callback holds a plain pointer to this component, so it has to be stopped before
// the component goes.
void UIComponentVideoPlayer::OnDestroy() {
    _timerObservable.Dispose();
    UnregisterIntroPart(this);
}

void UIComponentVideoPlayer::OnDisable() {
    _timerObservable.Dispose();
}

// Starts a video but shows nothing yet: the picture fades in from OnPrepared, once the player
// reports that the clip is ready. The skip button has its own delayed fade, which doesn't wait for
// the clip.
void UIComponentVideoPlayer::ShowVideo(VideoType videoType, bool hasSkipButton) {
    // An unknown type throws here, before any state has been touched.
    const std::string name = TypeName(videoType);
    _playingVideoType = videoType;
    showing_ = true;
    shownSubtitles_.clear();
    CanvasGroup* skip = _skipVideoButtonCanvasGroup.Get();
    // A fade left from an earlier video would otherwise go on after the reset below and bring the
    // button back, even for a video shown without one.
    if (skip != nullptr) TweenRunner::Instance().KillTweensOf(skip);
    IntroSetLayer(skip, 0, false);
    // The transition and the outro come up during a trail, so an outcome or event still on screen
    // is put away first.
    if (videoType != VideoType::Intro) {
        if (ServiceLocator::Has<UIComponentOutcomeOverlay>())
            ServiceLocator::Get<UIComponentOutcomeOverlay>()->Hide(
                0, UIComponentOutcomeOverlay::Section::Both, true, true);
        if (ServiceLocator::Has<UIComponentEventDetails>())
            ServiceLocator::Get<UIComponentEventDetails>()->Hide();
    }
    // The music stays off until HideIntroVideo has finished its fade and switches it on again.
    if (VeldtrekManager* manager = IntroManager()) manager->PlayInGameMusic(false);
    if (VideoPlayer* player = _videoPlayer.Get()) {
        // Transition has no clip of its own and plays the outro's.
        player->clip = videoType == VideoType::Intro ? _introVideoClip : _outroVideoClip;
        // Drops a subscription left from a video whose preparation never completed, so that
        // OnPrepared runs once per preparation. Subscribing comes before Prepare so that a
        // completion raised during that call is not missed.
        prepared_.Dispose();
        prepared_ = player->prepareCompleted.Subscribe([this] {
            prepared_.Dispose();
            OnPrepared();
        });
        player->Prepare();
    }
    // Noted at the start rather than at the end, so an intro that is skipped or broken off midway
    // counts as seen too.
    if (videoType == VideoType::Intro) SetWasIntroVideoSeen(true);
    Log("show");
    if (hasSkipButton && skip != nullptr) {
        const Weak<CanvasGroup> layer(skip);
        // The button takes touches only once its fade is complete; during the delay and the fade
        // it stays as the reset above left it. The weak handle covers a layer destroyed in the
        // meantime.
        Fade(*skip, kSkipButtonAlpha, kSkipButtonFade)->SetDelay(kSkipButtonDelay).OnComplete([layer] {
            if (CanvasGroup* group = layer.Get()) {
                group->interactable = true;
                group->blocksRaycasts = true;
            }
        });
    }
}

void UIComponentVideoPlayer::OnPrepared() {
    VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr) return;
    player->Play();
    if (CanvasGroup* layer = _videoCanvasGroup.Get()) {
        TweenRunner::Instance().KillTweensOf(layer);
        const Weak<CanvasGroup> weak(layer);
        // With three runs the alpha goes from 0 up to 1, back to 0 and up to 1 again, slowing
        // towards each turn. The layer blocks touches only after that.
        FlashFade(*layer, 1, kLayerFade, FlashEase::OutFlash)->OnComplete([weak] {
            if (CanvasGroup* group = weak.Get()) {
                group->interactable = true;
                group->blocksRaycasts = true;
            }
        });
    }
    _timerObservable.Dispose();
    // A player that didn't start gets no ticker, and so no subtitles; the layer's fade above runs
    // regardless.
    if (!player->IsPlaying()) return;
    TimerOptions options;
    options.owner = &Object();
    options.stopOnDisable = true;
    const Weak<VideoPlayer> weakPlayer(player);
    _timerObservable = Interval(
        1.0,
        [this, weakPlayer](std::int64_t) {
            VideoPlayer* playing = weakPlayer.Get();
            // A player without a clip counts as length 0, which ends the ticker at its first tick.
            const double length = playing != nullptr && playing->clip ? playing->clip->length : 0;
            // Both sides are cut to whole seconds. For a length of 30 a tick at 29.98 compares 29
            // with 30 and still looks for a subtitle, while one at 30.0 ends the ticker.
            if (playing == nullptr ||
                static_cast<std::int64_t>(playing->time()) >= static_cast<std::int64_t>(length)) {
                _timerObservable.Dispose();
                return;
            }
            SetSubtitles(0);
        },
        options);
}

// Looks up the line for the current second and shows it if there is one. A time of 4.98 rounds to
// 5 and so asks for the term ending in S5; cutting it would ask for S4 a second time.
void UIComponentVideoPlayer::SetSubtitles(long /*notUsed*/) {
    const VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr) return;
    // The ticker fires on whole seconds of playback; the player's time may stand a frame short of
    // the second (or a rounding error under it), which still names that second.
    const std::string key =
        SubtitleKey(_playingVideoType, static_cast<std::int64_t>(std::llround(player->time())));
    const std::string line = texts::Term(key);
    // Most seconds need no line. An empty result, or the key handed back unchanged, means there is
    // no text for this second, and the key itself must not appear on screen.
    if (line.empty() || line == key) return;
    shownSubtitles_.push_back(key);
    if (UIComponentSubtitles* subtitles = _subtitlesComponent.Get()) subtitles->Show(line);
}

// A tap on the picture is just logged; it neither pauses nor ends the video.
void UIComponentVideoPlayer::TapOnVideo() {
    Log("tap");
}

void UIComponentVideoPlayer::OnSkipVideoIntro() {
    const VideoPlayer* player = _videoPlayer.Get();
    // Logged before hiding, because HideIntroVideo may stop the player at once and the position
    // would be lost. Without a player the time is logged as 0.
    Log("skip", player != nullptr ? player->time() : 0);
    HideIntroVideo();
}

void UIComponentVideoPlayer::EndReached(VideoPlayer& /*player*/) {
    HideIntroVideo();
    Log("endReached");
}

// The common end of a skipped and a played-out video. The skip button and the subtitles' ticker
// stop at once, while the picture goes on playing until its fade is done; then the player stops,
// the music returns and the modal opens.
void UIComponentVideoPlayer::HideIntroVideo() {
    if (CanvasGroup* skip = _skipVideoButtonCanvasGroup.Get()) {
        TweenRunner::Instance().KillTweensOf(skip);
        IntroSetLayer(skip, 0, false);
    }
    _timerObservable.Dispose();
    // Copied now, since the member could hold another video's type by the time the fade completes.
    const VideoType type = _playingVideoType;
    const Weak<UIComponentVideoPlayer> self(this);
    // Runs when the fade ends, which may be after this component was destroyed, hence the weak
    // handle instead of a plain pointer.
    const auto finish = [self, type] {
        UIComponentVideoPlayer* video = self.Get();
        if (video == nullptr) return;
        IntroSetLayer(video->_videoCanvasGroup.Get(), 0, false);
        video->showing_ = false;
        if (VideoPlayer* player = video->_videoPlayer.Get(); player != nullptr && player->IsPlaying())
            player->Stop();
        if (VeldtrekManager* manager = IntroManager()) manager->PlayInGameMusic(true);
        if (UIModalIntroMessage* modal = IntroMessageModal()) modal->Open(type);
    };
    CanvasGroup* layer = _videoCanvasGroup.Get();
    // With no layer to fade, the ending runs directly, so the modal opens all the same.
    if (layer == nullptr) {
        finish();
        return;
    }
    TweenRunner::Instance().KillTweensOf(layer);
    // Over three runs the alpha goes from 1 to 0, back to 1 and down to 0. The fade starts from
    // the alpha it finds at its first played frame, so ending a video during its fade-in makes no
    // jump.
    FlashFade(*layer, 0, kLayerFade, FlashEase::InFlash)->OnComplete(finish);
}

// True from the call of ShowVideo, so already while the clip is being prepared, until the fade-out
// has finished.
bool UIComponentVideoPlayer::IsShowing() const {
    return showing_;
}

void UIComponentVideoPlayer::Log(const std::string& action, double time) {
    JsonObject parameters{{"action", action}};
    // A negative time means that the action has no position, and the parameter is left out.
    if (time >= 0) parameters["time"] = RoundedSeconds(time);
    parameters["location"] = TypeName(_playingVideoType);
    IntroLogMetric("veldtrekVideo", parameters);
}

// Builds the layer hidden by its alpha, with the root object left active. Child order matters: the
// tap area comes before the skip button, so the button lies over it and receives its own touches.
SceneObject* UIComponentVideoPlayer::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    auto* layer = root->AddComponent<CanvasGroup>();
    Image* picture = root->AddComponent<Image>();
    picture->color = Color{0, 0, 0, 1};
    // The full-screen button over the picture (the picture itself takes the touches the button's
    // edges leave, as a shade does).
    Image* tapArea = Stretched("Tap", root)->AddComponent<Image>();
    tapArea->color = Color{0, 0, 0, 0};
    auto* tap = tapArea->Object().AddComponent<Button>();
    tap->targetGraphic = Weak<Graphic>(tapArea);
    auto* player = root->AddComponent<VideoPlayer>();
    auto* skip =
        MakeButton<ScaleButton>("Skip", root, {260, 100}, {380, 840}, TermKey{"VeldtrekSkipVideoButton"});
    auto* skipLayer = skip->Object().AddComponent<CanvasGroup>();
    auto* video = root->AddComponent<UIComponentVideoPlayer>();
    video->_videoPlayer = Weak<VideoPlayer>(player);
    video->_videoCanvasGroup = Weak<CanvasGroup>(layer);
    video->_button = Weak<Button>(tap);
    video->_skipVideoButton = Weak<ScaleButton>(skip);
    video->_skipVideoButtonCanvasGroup = Weak<CanvasGroup>(skipLayer);
    // The subtitles come last, over the skip button's layer and the picture, and fade with the
    // video's layer.
    video->_subtitlesComponent = Weak<UIComponentSubtitles>(UIComponentSubtitles::Build(*root));
    video->_introVideoClip = std::make_shared<VideoClip>(VideoClip{"vt_intro", 30});
    video->_outroVideoClip = std::make_shared<VideoClip>(VideoClip{"vt_outro", 10});
    // The video layer's wiring: the clip's end, the taps on the video and on the skip button.
    video->ended_ = player->loopPointReached.Subscribe([video](VideoPlayer& p) { video->EndReached(p); });
    tap->onClick.AddListener([video] { video->TapOnVideo(); });
    skip->onClick.AddListener([video] { video->OnSkipVideoIntro(); });
    IntroSetLayer(layer, 0, false);
    IntroSetLayer(skipLayer, 0, false);
    return root;
}

// ---------------------------------------------------------------- the message modal

void UIModalIntroMessage::Awake() {
    RegisterIntroPart(this);
}

void UIModalIntroMessage::OnDestroy() {
    UnregisterIntroPart(this);
}

// Connects the parts that Build assigned. It must run after those assignments and just once,
// because each run would add the button listeners again and a tap would then act twice.
void UIModalIntroMessage::Wire() {
    if (Typewriter* typewriter = _description.Get()) {
        typewriter->typeSpeed = _typeSpeed;
        // Setting the text must not start the typing by itself; IntroTypeWhenActive starts it
        // explicitly.
        typewriter->startOnShowText = false;
    }
    if (ScaleButton* start = _startTrailButton.Get()) start->onClick.AddListener([this] { StartTrail(); });
    if (ScaleButton* end = _endTrailButton.Get()) end->onClick.AddListener([this] { ExitTrail(); });
    if (ScaleButton* main = _goToMainGameButton.Get())
        main->onClick.AddListener([this] { ExitToMainGame(); });
    if (ScaleButton* skip = _skipTrailButton.Get()) skip->onClick.AddListener([this] { SkipTrail(); });
    wired_ = true;
}

void UIModalIntroMessage::OnEnable() {
    // An enabling that comes before Wire has nothing to hide yet.
    if (!wired_) return;
    // Each activation begins without buttons. The ones for the current variant come back when the
    // typewriter reports that the text is complete.
    for (const Weak<ScaleButton>* button :
         {&_startTrailButton, &_endTrailButton, &_skipTrailButton, &_goToMainGameButton})
        views::Show(*button, false);
}

// The variant is set while the modal may still be inactive: the typing waits for the activation at
// the end, which also lets OnEnable hide the buttons before any text appears.
void UIModalIntroMessage::Open(VideoType type) {
    switch (type) {
        case VideoType::Intro:
            SetAsIntro();
            break;
        case VideoType::Transition:
            SetAsGameTransition();
            break;
        case VideoType::Outro:
            SetAsOutro();
            break;
    }
    // The party's portraits: the members still travelling.
    if (SceneObject* party = Object().Find("Panel/Party")) {
        // Applied on each opening, since members may have died or deserted since the last one, and
        // a portrait hidden back then has to be able to return.
        for (SceneObject* member : party->Children())
            if (auto* id = member->GetComponent<UIComponentCharacterId>()) id->Apply();
    }
    Object().SetActive(true);
}

bool UIModalIntroMessage::IsOpen() const {
    return Object().ActiveInHierarchy();
}

// What the three variants share: the type, the title, the text and the method that reveals the
// buttons, passed as a member pointer and called when the typing ends.
void UIModalIntroMessage::SetVariant(VideoType type, const char* titleTerm, const char* textTerm,
                                     void (UIModalIntroMessage::*show)()) {
    _playingVideoType = type;
    views::SetText(_title, texts::Term(titleTerm));
    if (Typewriter* typewriter = _description.Get()) {
        // Removes the previous variant's handler, which would otherwise reveal its buttons along
        // with the new ones.
        typewriter->onTextShowed.Clear();
        textShown_ = typewriter->onTextShowed.Subscribe([this, show] { (this->*show)(); });
    }
    SetText(texts::Term(textTerm));
}

void UIModalIntroMessage::SetAsIntro() {
    SetVariant(VideoType::Intro, "VeldtrekStartTitle", "VeldtrekStartText",
               &UIModalIntroMessage::ShowStartTrailButton);
}

void UIModalIntroMessage::SetAsGameTransition() {
    SetVariant(VideoType::Transition, "VeldtrekTransitionTitle", "VeldtrekTransitionText",
               &UIModalIntroMessage::ShowTransitionToMainGameButton);
}

void UIModalIntroMessage::SetAsOutro() {
    SetVariant(VideoType::Outro, "VeldtrekEndTitle", "VeldtrekEndText",
               &UIModalIntroMessage::ShowEndTrailButton);
}

namespace {
// Waits until the modal is active, then types the text (an earlier typing is not restarted).
Routine IntroTypeWhenActive(Weak<UIModalIntroMessage> modal, std::string text) {
    while (modal.Get() != nullptr && !modal->Object().ActiveInHierarchy()) co_await NextFrame{};
    // The wait also ends when the modal has been destroyed, so the handle is tested once more
    // before use.
    UIModalIntroMessage* shown = modal.Get();
    if (shown == nullptr) co_return;
    if (Typewriter* typewriter = shown->_description.Get()) {
        typewriter->ShowText(std::move(text));
        typewriter->StartShowingText();
    }
}

void IntroFadeIn(const Weak<ScaleButton>& button, float seconds) {
    ScaleButton* shown = button.Get();
    if (shown == nullptr) return;
    shown->Object().SetActive(true);
    // The group is added the first time a button is revealed and reused from then on.
    CanvasGroup* group = shown->Object().GetComponent<CanvasGroup>();
    if (group == nullptr) group = shown->Object().AddComponent<CanvasGroup>();
    TweenRunner::Instance().KillTweensOf(group);
    group->alpha = 0;
    Fade(*group, 1, seconds);
}
}  // namespace

void UIModalIntroMessage::SetText(std::string txtDescription) {
    // Run on the controller: the modal may still be inactive, and starts nothing then.
    if (VeldtrekManager* manager = IntroManager())
        manager->StartRoutine(
            IntroTypeWhenActive(Weak<UIModalIntroMessage>(this), std::move(txtDescription)));
}

// The start button fades in while the skip button beside it appears at once.
void UIModalIntroMessage::ShowStartTrailButton() {
    IntroFadeIn(_startTrailButton, kButtonFade);
    views::Show(_skipTrailButton, true);
}

void UIModalIntroMessage::ShowEndTrailButton() {
    if (ScaleButton* end = _endTrailButton.Get()) {
        // Build gives this button an empty caption, so the text has to be set before the fade
        // makes it visible.
        if (Text* caption = views::Caption(end)) caption->text = texts::Term("VeldtrekEndButton");
    }
    IntroFadeIn(_endTrailButton, kButtonFade);
}

void UIModalIntroMessage::ShowTransitionToMainGameButton() {
    if (ScaleButton* main = _goToMainGameButton.Get()) {
        if (Text* caption = views::Caption(main)) caption->text = texts::Term("VeldtrekTransitionButton");
    }
    IntroFadeIn(_goToMainGameButton, kButtonFade);
}

namespace {
// Carries the result back to the modal. The handle is weak because the modal may be destroyed
// while the start is awaited.
Routine IntroRunStartTrail(Weak<UIModalIntroMessage> modal, VeldtrekManager* manager) {
    const bool started = co_await manager->StartTrail();
    if (UIModalIntroMessage* shown = modal.Get()) shown->AfterStartTrail(started);
}
}  // namespace

// Starts the trail through a routine on the manager, which keeps running even if the modal is
// deactivated in the meantime. The result arrives in AfterStartTrail.
void UIModalIntroMessage::StartTrail() {
    Log("tapOnStartTrail");
    if (ScaleButton* start = _startTrailButton.Get()) start->ToggleLoadingIndicator(true);
    if (VeldtrekManager* manager = IntroManager()) {
        manager->PlayInGameMusic(true);
        manager->StartRoutine(IntroRunStartTrail(Weak<UIModalIntroMessage>(this), manager));
    }
}

void UIModalIntroMessage::AfterStartTrail(bool status) {
    if (!status) return;
    if (ScaleButton* start = _startTrailButton.Get()) start->ToggleLoadingIndicator(false);
    // With the view registered, all of its screens are put away; otherwise the modal switches off
    // just itself.
    if (ServiceLocator::Has<VeldUIView>())
        ServiceLocator::Get<VeldUIView>()->HideAllScreens();
    else
        Object().SetActive(false);
}

void UIModalIntroMessage::ExitTrail() {
    Log("tapOnExitTrail");
    // The argument follows the type stored by SetVariant: true after Intro or Outro, false after
    // Transition. ExitToMainGame and SkipTrail pass fixed values instead.
    if (VeldtrekManager* manager = IntroManager())
        manager->ExitTrail(_playingVideoType != VideoType::Transition);
}

void UIModalIntroMessage::ExitToMainGame() {
    Log("tapOnTransitionToMainGame");
    if (VeldtrekManager* manager = IntroManager()) manager->ExitTrail(false);
}

void UIModalIntroMessage::SkipTrail() {
    Log("tapOnSkipTrail");
    if (VeldtrekManager* manager = IntroManager()) manager->ExitTrail(true);
}

void UIModalIntroMessage::Log(const std::string& action) {
    IntroLogMetric("veldtrek", JsonObject{{"action", action}});
}

SceneObject* UIModalIntroMessage::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = Color{0, 0, 0, 0.85f};
    // Open finds the portraits by the path "Panel/Party", so the names given to the panel and the
    // party row must change together with it.
    SceneObject* panel = MakeRect("Panel", root, {960, 1200}, {0, 0});
    Image* frame = panel->AddComponent<Image>();
    frame->spriteName = "vt_modal_frame";
    frame->color = Color{0.24f, 0.15f, 0.09f, 1};
    Text* title = Label("Title", panel, {860, 90}, {0, 500}, 48);
    title->alignment = Text::Alignment::Center;
    Text* description = Label("Description", panel, {860, 640}, {0, 80}, 36);
    auto* typewriter = description->Object().AddComponent<Typewriter>();
    const Vector2 first{-220, -450};
    const Vector2 second{220, -450};
    // One portrait per party member, shown while that member travels on.
    SceneObject* party = MakeRect("Party", panel, {560, 120}, {0, -310});
    for (std::int32_t id = 1; id <= 4; ++id) {
        // The four portraits stand at x = -210, -70, 70 and 210. Being 120 wide, they leave gaps
        // of 20 and fill 540 of the row's 560.
        Image* portrait =
            Picture(fmt::format("Member {}", id), party, {120, 120}, {-210.0f + 140.0f * (id - 1), 0},
                    fmt::format("character_{0}_portrait", id));
        portrait->raycastTarget = false;
        portrait->Object().AddComponent<UIComponentCharacterId>()->_characterId = id;
    }
    auto* start = MakeButton<ScaleButton>("Start", panel, {400, 120}, second, TermKey{"VeldtrekStartButton"});
    auto* skip = MakeButton<ScaleButton>("Skip", panel, {400, 120}, first, TermKey{"VeldtrekSkipButton"});
    // The end and main game buttons share one place, which works because each variant reveals just
    // one of them.
    auto* end = MakeButton<ScaleButton>("End", panel, {500, 120}, {0, -450}, std::string());
    auto* main = MakeButton<ScaleButton>("Main Game", panel, {500, 120}, {0, -450}, std::string());
    for (ScaleButton* button : {start, end, main}) {
        if (Image* background = button->Object().GetComponent<Image>())
            background->color = Color{0.36f, 0.56f, 0.2f, 1};
        button->Object().SetActive(false);
    }
    skip->Object().SetActive(false);
    auto* modal = root->AddComponent<UIModalIntroMessage>();
    modal->_title = Weak<Text>(title);
    modal->_description = Weak<Typewriter>(typewriter);
    modal->_startTrailButton = Weak<ScaleButton>(start);
    modal->_skipTrailButton = Weak<ScaleButton>(skip);
    modal->_endTrailButton = Weak<ScaleButton>(end);
    modal->_goToMainGameButton = Weak<ScaleButton>(main);
    root->SetActive(false);
    modal->Wire();
    return root;
}

// ---------------------------------------------------------------- a member's scene element

void UIComponentCharacterId::Start() {
    Apply();
}

// Shows this object only for a member who is in the trail, alive and has not deserted. With no
// active trail it leaves the object as it stands.
void UIComponentCharacterId::Apply() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    const auto& characters = data.ActiveTrail->Characters;
    const auto found = characters.find(_characterId);
    // The stored pointer may be null, so it is tested before the member's state is asked for.
    const bool shown = found != characters.end() && found->second && !found->second->IsDead() &&
                       !found->second->HasDeserted();
    // Scene members carry a sprite, while the modal's portraits are images without one; switching
    // the object itself covers both.
    if (SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
    Object().SetActive(shown);
}

}  // namespace bluegray::ZOLT::Veldtrek
