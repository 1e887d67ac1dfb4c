/*
 * Keeps a full text and a count of its visible letters, and rebuilds the shown string from the two
 * whenever the count changes. Starting either direction sets a state and copies the count into a
 * fractional progress; Update then moves that progress by the frame's time, rounds it to whole
 * letters and returns to Idle at the end. Counting and cutting walk the string with the same two
 * length helpers, so they agree on what a letter is.
 */
#include "platform/widgets/typewriter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace {

// The length in bytes of the tag starting at `at` ("<b>", "</i>"), or 0 when no tag starts there.
std::size_t TagLength(const std::string& text, std::size_t at) {
    if (text[at] != '<') return 0;
    const std::size_t close = text.find('>', at);
    // A '<' with no '>' after it is no tag and counts as an ordinary letter.
    return close == std::string::npos ? 0 : close - at + 1;
}

// The length in bytes of the UTF-8 letter starting at `at` (1 for a stray continuation byte).
std::size_t LetterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // Clipped to the bytes left, so a sequence cut off at the end of the text cannot carry the
    // walk past it.
    return std::min(length, text.size() - at);
}

}  // namespace

std::string Typewriter::Prefix(const std::string& text, std::size_t letters) {
    std::string out;
    std::size_t at = 0;
    std::size_t taken = 0;
    while (at < text.size()) {
        if (const std::size_t tag = TagLength(text, at); tag > 0) {
            // A tag before a letter still to show, or any tag once every letter shows.
            out.append(text, at, tag);
            at += tag;
            continue;
        }
        // Tested after the tag branch, so tags right behind the last letter taken are still
        // copied: one letter of "a<b>c" gives "a<b>".
        if (taken == letters) break;
        const std::size_t length = LetterLength(text, at);
        out.append(text, at, length);
        at += length;
        ++taken;
    }
    return out;
}

std::size_t Typewriter::LetterCount() const {
    std::size_t count = 0;
    for (std::size_t at = 0; at < full_.size();) {
        if (const std::size_t tag = TagLength(full_, at); tag > 0) {
            at += tag;
            continue;
        }
        at += LetterLength(full_, at);
        ++count;
    }
    return count;
}

void Typewriter::ShowText(std::string text) {
    full_ = std::move(text);
    visible_ = 0;
    progress_ = 0;
    state_ = State::Idle;
    Apply();
    if (startOnShowText) StartShowingText();
}

void Typewriter::StartShowingText() {
    state_ = State::Showing;
    // Progress restarts from the letters now visible, so typing can take over halfway through a
    // disappearance, and the reverse, without a jump.
    progress_ = static_cast<double>(visible_);
}

void Typewriter::StartDisappearingText() {
    state_ = State::Disappearing;
    progress_ = static_cast<double>(visible_);
}

void Typewriter::SkipTypewriter() {
    const bool wasShowing = state_ == State::Showing;
    visible_ = LetterCount();
    state_ = State::Idle;
    Apply();
    // Skipping while idle or disappearing also shows the whole text, but raises no event.
    if (wasShowing) onTextShowed.Invoke();
}

void Typewriter::Update() {
    if (state_ == State::Idle) return;
    // At typeSpeed 5 a frame of 0.02 seconds moves one letter; a negative speed counts as 0 and
    // stands still.
    const double step = Engine::Current().DeltaTime() * std::max(0.0f, typeSpeed) * 10.0;
    const std::size_t count = LetterCount();
    if (state_ == State::Showing) {
        progress_ = std::min(progress_ + step, static_cast<double>(count));
        // Rounds down, so a letter appears only once fully earned: progress 1.6 shows 1 letter.
        visible_ = static_cast<std::size_t>(std::floor(progress_));
        Apply();
        if (visible_ >= count) {
            // Idle is set before the event, so a handler that starts a new text keeps its Showing
            // state. An empty text gets here on its first Update.
            state_ = State::Idle;
            onTextShowed.Invoke();
        }
        return;
    }
    progress_ = std::max(progress_ - step, 0.0);
    // Rounds up, so a letter stays until its whole share is used: progress 8.4 still shows 9, and
    // the last one goes only at exactly 0.
    visible_ = static_cast<std::size_t>(std::ceil(progress_));
    Apply();
    if (visible_ == 0) {
        state_ = State::Idle;
        onTextDisappeared.Invoke();
    }
}

void Typewriter::Apply() {
    if (Text* text = GetComponent<Text>()) text->text = Prefix(full_, visible_);
}

}  // namespace bluegray
