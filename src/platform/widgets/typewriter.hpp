// Reveals a text letter by letter over time and takes it away again the same way: the text of the
// Text component on its own object shows the first letters of `FullText`, growing (typing) or
// shrinking (disappearing) by `typeSpeed` x 10 letters a second of game time. Rich-text tags are
// never cut: a tag appears and goes with the letter after (before) it, so the shown text always
// parses. Two events mark the ends: onTextShowed once the whole text shows, onTextDisappeared once
// none of it does.
//
// Points of attention:
// - With `startOnShowText` off, ShowText only stores the text (and shows none of it) until
//   StartShowingText is called.
// - Letters are UTF-8 code points, never bytes, so a name with accents is never cut mid-letter.
// - A handler may call ShowText or StartShowingText again from either event.
// Main thread only.
#pragma once

#include <cstddef>
#include <string>

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class Typewriter : public Component {
  public:
    float typeSpeed = 5;
    bool startOnShowText = true;

    bluegray::Event<> onTextShowed;
    bluegray::Event<> onTextDisappeared;

    // Puts in a new text (none of it shown) and, with `startOnShowText`, starts typing it.
    void ShowText(std::string text);
    void StartShowingText();
    void StartDisappearingText();
    // Shows the whole text at once (raising onTextShowed when it was typing).
    void SkipTypewriter();

    const std::string& FullText() const { return full_; }
    bool IsShowingText() const { return state_ == State::Showing; }
    bool IsDisappearing() const { return state_ == State::Disappearing; }
    // The letters shown now.
    std::size_t VisibleLetters() const { return visible_; }
    std::size_t LetterCount() const;
    // The first `letters` letters of `text`, with every tag that stands before the last of them
    // (and, when all letters show, the tags after them).
    static std::string Prefix(const std::string& text, std::size_t letters);

  protected:
    void Update() override;

  private:
    enum class State { Idle, Showing, Disappearing };
    void Apply();

    std::string full_;
    std::size_t visible_ = 0;
    double progress_ = 0;
    State state_ = State::Idle;
};

}  // namespace bluegray
