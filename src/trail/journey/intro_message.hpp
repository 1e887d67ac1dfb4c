// The trail's opening and closing: the full-screen video (intro, transition to the main game, or
// outro) on the platform's video player, with its subtitles each second and a skip button after
// five seconds, and the message modal that follows it and types the story's text: the intro's start
// button starts the trail (its skip button skips it), the transition's button goes to the main game,
// the outro's end button leaves the trail. Also the tap-to-continue overlay of the party's dialogue
// and the scene element that stands for one party member.
//
// Points of attention:
// - The intro counts as seen ("VeldIntroVideoSeen" in the settings, only the key's presence counts)
//   as soon as it starts, watched to the end or not.
// - The skip button is tappable only once its fade has ended: 5.6 s after the video was asked for.
// - A skip logs the time played rounded to a whole second, halves to even (12.5 s is 12).
// - A failed trail start leaves the modal open with the start button loading; skip still works.
// - A missing message modal after a video only skips the modal: the music and the video layer are
//   restored all the same.
// - Registered in the service locator while they exist.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/standins/video_player.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/typewriter.hpp"
#include "trail/model/trail_records.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentVideoPlayer : public Component {
  public:
    static constexpr const char* kScreenName = "VT - Video Player";
    enum class VideoType : std::int32_t { Intro = 0, Transition = 1, Outro = 2 };
    static constexpr float kSkipButtonDelay = 5.0f;
    static constexpr float kSkipButtonFade = 0.6f;
    static constexpr float kSkipButtonAlpha = 0.8f;
    static constexpr float kLayerFade = 0.4f;
    static constexpr const char* kSeenSetting = "VeldIntroVideoSeen";

    Weak<VideoPlayer> _videoPlayer;
    Weak<CanvasGroup> _videoCanvasGroup;
    Weak<Button> _button;
    Weak<ScaleButton> _skipVideoButton;
    Weak<CanvasGroup> _skipVideoButtonCanvasGroup;
    std::shared_ptr<VideoClip> _introVideoClip;
    std::shared_ptr<VideoClip> _outroVideoClip;
    // The subtitles over the video (typed, each line staying 7 s unless the next replaces it).
    Weak<UIComponentSubtitles> _subtitlesComponent;
    Subscription _timerObservable;
    VideoType _playingVideoType = VideoType::Intro;

    // "Intro", "Transition", "Outro"; throws std::out_of_range for another value.
    static std::string TypeName(VideoType type);
    // The subtitle key of second `second`: "VeldIntroSubtitleS{n}" for the intro, "VeldOutroSubtitleS{n}"
    // for the other two.
    static std::string SubtitleKey(VideoType type, std::int64_t second);
    // Seconds rounded to a whole number, halves to even.
    static std::int64_t RoundedSeconds(double seconds);
    static bool WasIntroVideoSeen();
    static void SetWasIntroVideoSeen(bool seen);

    // Throws std::out_of_range before anything plays for a type outside the three.
    void ShowVideo(VideoType videoType, bool hasSkipButton);
    void HideIntroVideo();
    void TapOnVideo();
    void OnSkipVideoIntro();
    void EndReached(VideoPlayer& player);
    void SetSubtitles(long notUsed);
    bool IsShowing() const;
    // The subtitle keys shown so far (tests read them).
    const std::vector<std::string>& ShownSubtitles() const { return shownSubtitles_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnPrepared();
    void Log(const std::string& action, double time = -1);
    Subscription prepared_;
    Subscription ended_;
    std::vector<std::string> shownSubtitles_;
    bool showing_ = false;
    bool wired_ = false;
};

class UIModalIntroMessage : public Component {
  public:
    static constexpr const char* kScreenName = "Modal - VT Intro Message";
    static constexpr float kButtonFade = 0.5f;
    using VideoType = UIComponentVideoPlayer::VideoType;

    float _typeSpeed = 5;
    Weak<Text> _title;
    Weak<Typewriter> _description;
    Weak<ScaleButton> _startTrailButton;
    Weak<ScaleButton> _endTrailButton;
    Weak<ScaleButton> _skipTrailButton;
    Weak<ScaleButton> _goToMainGameButton;
    VideoType _playingVideoType = VideoType::Intro;

    void SetAsIntro();
    void SetAsGameTransition();
    void SetAsOutro();
    void SetText(std::string txtDescription);
    void ShowStartTrailButton();
    void ShowEndTrailButton();
    void ShowTransitionToMainGameButton();
    void StartTrail();
    void AfterStartTrail(bool status);
    void ExitTrail();
    void ExitToMainGame();
    void SkipTrail();
    // Activates the modal in the variant of `type`.
    void Open(VideoType type);
    bool IsOpen() const;
    void Wire();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void SetVariant(VideoType type, const char* titleTerm, const char* textTerm,
                    void (UIModalIntroMessage::*show)());
    void Log(const std::string& action);
    Subscription textShown_;
    bool wired_ = false;
};

// A scene element standing for one party member: shown only while that member travels alive.
class UIComponentCharacterId : public Component {
  public:
    std::int32_t _characterId = 0;
    // Applies the rule now (also done when created).
    void Apply();

  protected:
    void Start() override;
};

}  // namespace bluegray::ZOLT::Veldtrek
