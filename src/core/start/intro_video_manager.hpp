// The scene "Intro Video": the fetched intro clip full screen with a skip button that appears
// after three seconds; when the clip ends or is skipped, the start scene loads the next scene.
// Metrics record each step. Main thread only.
//
// Points of attention:
// - "ShowIntroVideo" is written when playback starts, so a clip that never starts plays again on a
//   later run (not again in this one: the start scene chooses the video once a run).
// - Leaving happens once, whichever of the end, a skip or a missing clip comes first.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class ScaleButton;
class SceneObject;
class VideoPlayer;

// The clip's key in the asset catalogue.
inline constexpr const char* IntroVideoAsset = "IntroVideo-ABtest";

class IntroVideoManager : public Component {
  public:
    static constexpr const char* HandleIntroVideo = "handleIntroVideo";
    static constexpr const char* State = "state";
    static constexpr const char* VideoTime = "videoTime";
    static constexpr const char* User = "user";
    static constexpr const char* ClickOnIntroVideo = "ClickOnIntroVideo";
    static constexpr const char* SkipIntroVideo = "SkipIntroVideo";
    static constexpr const char* FinishedIntroVideo = "FinishedIntroVideo";
    static constexpr const char* ShowIntroVideo = "ShowIntroVideo";

    Weak<VideoPlayer> _videoPlayer;
    Weak<CanvasGroup> _videoCanvasGroup;
    Weak<ScaleButton> _skipVideoButton;
    Weak<Button> _videoFullScreenButton;
    Weak<CanvasGroup> _skipVideoButtonCanvasGroup;
    bool _skipVideoButtonAnimating = false;

    void PlayVideo();
    void AnimateSkipButton();
    void OnLoopPointReached();
    void OnVideoEnded();
    void LogMetricUser(const std::string& state);
    void LogMetricVideoTime(const std::string& state);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void MakeSkipButtonUsable();

    Subscription prepared_;
    Subscription loopPoint_;
    bool ended_ = false;
};

// The scene's objects under the root "Intro Video" (for the program and tests): "Video" (the
// player and its canvas group), "Full Screen Button", "Skip Button".
IntroVideoManager* BuildIntroVideoScene();

}  // namespace bluegray
