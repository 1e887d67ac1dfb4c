/*
 * Plays the downloaded intro video, lets the player skip it, and then has the start scene load the
 * main scene. The scene builder wires the widgets under an inactive root; once active, the manager
 * either leaves at once because there is nothing to play, or prepares the clip and starts it when
 * the player reports ready. The natural end and the skip button meet in OnVideoEnded, where the
 * ended_ flag lets the exit run only once. Player and tween callbacks hold weak references and
 * look the manager up again when they fire.
 */
#include "core/start/intro_video_manager.hpp"

#include "core/net/pomelo_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/text/constants.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/video_player.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

namespace {

// Logs each failed lookup, so callers simply leave out their step on null.
StartSceneManager* StartScene() {
    StartSceneManager* start = StartSceneManager::Instance();
    if (start == nullptr) log::Error("intro video: no start scene");
    return start;
}

void LeaveForTheMainScene() {
    if (StartSceneManager* start = StartScene()) start->StartNextSceneLoading(GameScene::MainScene);
}

}  // namespace

void IntroVideoManager::Awake() {
    if (Button* video = _videoFullScreenButton.Get()) {
        // The listeners hold a plain this, so the manager must live as long as the buttons;
        // BuildIntroVideoScene puts both under the manager's own root.
        video->onClick.AddListener([this] {
            // A tap on the picture does not skip the video, it only draws attention to the skip
            // button. Taps during the running animation are still logged but do not start a second
            // one.
            if (!_skipVideoButtonAnimating) AnimateSkipButton();
            LogMetricVideoTime(ClickOnIntroVideo);
        });
    }
    if (ScaleButton* skip = _skipVideoButton.Get()) {
        skip->onClick.AddListener([this] {
            // Logged first, because the metric reads the player's time and OnVideoEnded stops the
            // player.
            LogMetricVideoTime(SkipIntroVideo);
            OnVideoEnded();
        });
    }
}

void IntroVideoManager::OnDestroy() {
    prepared_.Dispose();
    loopPoint_.Dispose();
}

void IntroVideoManager::OnEnable() {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayLoadingMusic(false);
    StartSceneManager* start = StartScene();
    VideoPlayer* player = _videoPlayer.Get();
    if (start == nullptr || !start->DownloadedIntroVideo || player == nullptr) {
        // Marks the exit as done, so a later OnVideoEnded cannot start the scene change again. The
        // splash screen is left alone on this path, as hiding it is up to PlayVideo.
        ended_ = true;
        LeaveForTheMainScene();
        return;
    }
    player->clip = start->DownloadedIntroVideo;
    LogMetricUser(ShowIntroVideo);
    PlayVideo();
}

void IntroVideoManager::PlayVideo() {
    if (StartSceneManager* start = StartScene()) start->HideSplashScreen();
    VideoPlayer* player = _videoPlayer.Get();
    if (player == nullptr) return;
    Weak<IntroVideoManager> self(this);
    // Subscribed before Prepare, so that a completion reported during that call is not missed.
    prepared_ = player->prepareCompleted.Subscribe([self] {
        IntroVideoManager* manager = self.Get();
        // The skip button can become usable while the clip is still being prepared; after such a
        // skip, a late completion must not start playback.
        if (manager == nullptr || manager->ended_) return;
        if (VideoPlayer* shown = manager->_videoPlayer.Get()) shown->Play();
        // Stored when playback starts rather than when it ends, so leaving the game halfway
        // through the video still leaves the setting at 1.
        Settings::Instance().SetInt(Constants::SHOW_INTRO_VIDEO, 1);
        Settings::Instance().TrySave();
        if (CanvasGroup* picture = manager->_videoCanvasGroup.Get())
            Fade(*picture, 1, 0.4f)->SetEase(Ease::OutFlash);
    });
    player->Prepare();
    loopPoint_ = player->loopPointReached.Subscribe([self](VideoPlayer&) {
        if (IntroVideoManager* manager = self.Get()) manager->OnLoopPointReached();
    });
    if (CanvasGroup* group = _skipVideoButtonCanvasGroup.Get()) {
        // This timer runs from PlayVideo, not from the start of playback: 3 s of delay plus 0.6 s
        // of fading make the button usable after about 3.6 s, unless a tap on the picture does so
        // earlier.
        Fade(*group, 0.8f, 0.6f)->SetDelay(3).OnComplete([self] {
            if (IntroVideoManager* manager = self.Get()) manager->MakeSkipButtonUsable();
        });
    }
}

// Lifts both locks set by the scene builder, the group's and the button's own. The delayed fade
// and the tap animation both end here, in either order.
void IntroVideoManager::MakeSkipButtonUsable() {
    if (CanvasGroup* group = _skipVideoButtonCanvasGroup.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (ScaleButton* skip = _skipVideoButton.Get()) skip->SetInteractable(true);
}

void IntroVideoManager::AnimateSkipButton() {
    ScaleButton* skip = _skipVideoButton.Get();
    RectTransform* rect = skip != nullptr ? skip->Object().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Set only after the rect is known to exist: the flag is cleared by the tween's completion
    // alone, so setting it before the early return would block the animation for good.
    _skipVideoButtonAnimating = true;
    Weak<IntroVideoManager> self(this);
    Weak<RectTransform> weakRect(rect);
    // Two yoyo loops grow the button from 1 to 1.2 and shrink it back, 0.2 s each, so with the
    // delay the flag is cleared after about 0.5 s.
    Scale(*rect, 1.2f, 0.2f)
        ->SetDelay(0.1f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([self, weakRect] {
            if (RectTransform* shown = weakRect.Get()) shown->localScale = Vector3::One();
            if (IntroVideoManager* manager = self.Get()) manager->_skipVideoButtonAnimating = false;
        });
    if (CanvasGroup* group = _skipVideoButtonCanvasGroup.Get()) {
        Weak<CanvasGroup> weakGroup(group);
        // Brightens to 0.8, then dims to 0.3; the button is made usable as the dimming begins and
        // stays so while faint.
        Fade(*group, 0.8f, 0.4f)->SetEase(Ease::InFlash).OnComplete([self, weakGroup] {
            if (CanvasGroup* shown = weakGroup.Get()) Fade(*shown, 0.3f, 0.4f)->SetEase(Ease::OutFlash);
            if (IntroVideoManager* manager = self.Get()) manager->MakeSkipButtonUsable();
        });
    }
}

void IntroVideoManager::OnLoopPointReached() {
    LogMetricUser(FinishedIntroVideo);
    OnVideoEnded();
}

void IntroVideoManager::OnVideoEnded() {
    if (ended_) return;
    ended_ = true;
    StartSceneManager* start = StartScene();
    if (start != nullptr) start->ShowSplashScreen();
    // Dropped before Stop, so that a skipped video is not also logged as finished. At the natural
    // end this runs from within that subscription's own callback.
    loopPoint_.Dispose();
    if (VideoPlayer* player = _videoPlayer.Get()) player->Stop();
    // Released only after Stop, so the clip is not let go while it is playing.
    if (start != nullptr) start->ReleaseIntroVideoHandle();
    LeaveForTheMainScene();
}

void IntroVideoManager::LogMetricUser(const std::string& state) {
    PomeloManager* session = PomeloManager::Instance();
    if (StartSceneManager* start = StartScene()) {
        start->LogMetric(HandleIntroVideo,
                         JsonObject{{State, state}, {User, session != nullptr ? session->UserId : ""}});
    }
}

// Logs the playback position with the state; without a player the position is 0.
void IntroVideoManager::LogMetricVideoTime(const std::string& state) {
    const VideoPlayer* player = _videoPlayer.Get();
    if (StartSceneManager* start = StartScene()) {
        start->LogMetric(HandleIntroVideo,
                         JsonObject{{State, state}, {VideoTime, player != nullptr ? player->time() : 0.0}});
    }
}

// ---------------------------------------------------------------- the scene

IntroVideoManager* BuildIntroVideoScene() {
    SceneObject* root = SceneObject::Create("Intro Video");
    // Kept inactive until the manager's fields are filled in at the end.
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();

    SceneObject* video = SceneObject::Create("Video", root);
    video->AddComponent<RectTransform>()->Stretch();
    auto* picture = video->AddComponent<CanvasGroup>();
    // Invisible until the clip is prepared; PlayVideo's completion callback then fades it in.
    picture->alpha = 0;
    auto* player = video->AddComponent<VideoPlayer>();

    SceneObject* full = SceneObject::Create("Full Screen Button", root);
    full->AddComponent<RectTransform>()->Stretch();
    auto* fullImage = full->AddComponent<Image>();
    // Fully transparent, so the button covers the picture without hiding it.
    fullImage->color.a = 0;
    auto* fullButton = full->AddComponent<Button>();
    fullButton->targetGraphic = Weak<Graphic>(fullImage);

    // Created after the full-screen button, as a later sibling, so that it lies on top and
    // receives its own taps.
    SceneObject* skip = SceneObject::Create("Skip Button", root);
    auto* skipRect = skip->AddComponent<RectTransform>();
    skipRect->sizeDelta = {260, 110};
    skipRect->anchoredPosition = {400, -850};
    auto* skipGroup = skip->AddComponent<CanvasGroup>();
    skipGroup->alpha = 0;
    skipGroup->interactable = false;
    auto* skipImage = skip->AddComponent<Image>();
    auto* skipButton = skip->AddComponent<ScaleButton>();
    skipButton->targetGraphic = Weak<Graphic>(skipImage);
    skipButton->SetInteractable(false);

    auto* manager = root->AddComponent<IntroVideoManager>();
    manager->_videoPlayer = player;
    manager->_videoCanvasGroup = picture;
    manager->_skipVideoButton = skipButton;
    manager->_videoFullScreenButton = fullButton;
    manager->_skipVideoButtonCanvasGroup = skipGroup;
    // Must come last: OnEnable takes a missing _videoPlayer to mean that there is nothing to play
    // and would leave for the main scene.
    root->SetActive(true);
    return manager;
}

}  // namespace bluegray
