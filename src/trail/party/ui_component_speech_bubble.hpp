// The party's one speech bubble: it floats over the figure of the speaker on the trail screen and
// says a numbered line of its type (a greeting, a joke, a word on the pace, hunger or a member's
// low health, morale or stamina, a complaint while the connection comes back, "me again") or an
// event dialogue's own line. The next number of each type is kept in the local settings
// ("VeldtrekBubbleType{Type}Index"), so the lines rotate across restarts; a line's text is the
// term "ChatBubble{Type}{n}", or the key itself when there is no such term.
//
// Points of attention:
// - A line pops in over 1 s and, unless it is an event dialogue's own line (CustomText), hides
//   `_displaySeconds` after; a new line replaces the one on display at once and restarts the wait.
// - The bubble follows its figure after every other per-frame work, placed by the trail camera's
//   view of it on the trail canvas; a figure that goes stops the following.
// - The reconnect chatter says a line at 0, 1, 4, 7, 10 s ...; it ends when stopped or when the
//   bubble goes from shown to hidden.
// - Registered in the service locator while it exists. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
class RectTransform;
}

namespace bluegray::ZOLT::Veldtrek {

class Character;

class UIComponentSpeechBubble : public Component {
  public:
    enum class SpeechBubbleType : std::int32_t {
        CustomText = 0,
        Hello = 1,
        MeAgain = 2,
        RandomJoke = 3,
        Pace = 4,
        Hungry = 5,
        Health = 6,
        Morale = 7,
        Stamina = 8,
        Reconnect = 9,
    };
    static constexpr std::size_t kTypeCount = 10;
    static constexpr float kPopInSeconds = 1.0f;
    static constexpr float kPopOutSeconds = 0.1f;
    static constexpr Vector2 kDefaultOffset{2, 130};
    // The offsets of an event dialogue: over a party figure, and beside the scene's other figure.
    static constexpr Vector2 kPartyDialogueOffset{0, 140};
    static constexpr Vector2 kSecondDialogueOffset{120, 60};
    // An attribute at or below this makes a member complain about it.
    static constexpr float kLowAttribute = 5;

    Weak<Text> _text;
    std::int32_t _displaySeconds = 3;
    SpeechBubbleType _bubbleType = SpeechBubbleType::Hello;
    std::array<Weak<SceneObject>, kTypeCount> _randomBubbles;
    std::array<std::int32_t, kTypeCount> _bubbleIndexes{};
    Weak<SceneObject> _target;
    Vector2 _offset{};
    // The trail canvas the bubble is placed on.
    Weak<RectTransform> _canvasRect;

    // Picks a number below `count` uniformly (tests replace it).
    static inline std::function<std::size_t(std::size_t count)> Pick;

    void Set(SceneObject* target, SpeechBubbleType bubbleType, const std::string& customText, Vector2 offset);
    void HideBubble();
    void SetRandomMessages(bool isReconnect);
    void SetReconnectingBubbles(bool isReconnecting);

    // The line to show: the next numbered line of the current type (advancing it) when
    // `customText` is empty, else `customText` looked up as a term; a missing term shows its key.
    std::string GetBubbleText(const std::string& customText);
    void IncreaseIndex();
    static std::int32_t GetMaxValues(SpeechBubbleType bubbleType);
    static std::string TypeName(SpeechBubbleType bubbleType);
    static std::string IndexSetting(SpeechBubbleType bubbleType);
    void ResetRandomBubbles();
    void ResetBubblesIndexes();

    std::int32_t NextIndex(SpeechBubbleType bubbleType) const;
    const std::string& Line() const { return line_; }
    bool IsReconnecting() const { return _timerObservable.IsActive(); }
    // Where the bubble stands on the canvas now, from its centre.
    Vector2 Position() const;

    // The bubble on the trail canvas, hidden.
    static UIComponentSpeechBubble* Build(SceneObject& canvas);

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The figure the random pick lands on for one type: none when that member is dead or gone.
    SceneObject* GetRandomCharacter() const;
    void SetCharacterAttributesBubbleData();
    void SetRandomCharacterJokeBubbleData();
    void SetPaceBubbleData();
    void SetRationBubbleData();
    void SetRandomCharacterReconnectBubbleData();
    SceneObject* FigureOf(const Character& character) const;
    void Place();
    std::size_t Random(std::size_t count) const;

    std::string line_;
    std::shared_ptr<Tween> _tween;
    Subscription _hideRoutine;
    Subscription _timerObservable;
};

// The subtitles of the trail's videos: each line typed like the event texts, kept 7 s after it
// has been typed (unless the next line replaces it first), then faded out.
class UIComponentSubtitles : public Component {
  public:
    static constexpr float kStaySeconds = 7.0f;
    float _typeSpeed = 5;
    Weak<CanvasGroup> _canvasGroup;

    void Show(const std::string& txt);
    void Hide();
    const std::string& Shown() const { return shown_; }

    static UIComponentSubtitles* Build(SceneObject& canvas);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::string shown_;
    Subscription _cts;
    Subscription typed_;
};

}  // namespace bluegray::ZOLT::Veldtrek
