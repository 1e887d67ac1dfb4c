#include "platform/widgetkit/key_input.hpp"

#include "platform/loop/engine.hpp"

#include <array>
#include <cstddef>

namespace bluegray {
namespace {

std::int64_t Frame() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->FrameCount() : 0;
}

bool InFrame() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr && engine->CurrentPhase() != Engine::Phase::Idle;
}

}  // namespace

KeyInput::State& KeyInput::Of(Key key) {
    static std::array<State, static_cast<std::size_t>(Key::Count)> states;
    return states[static_cast<std::size_t>(key)];
}

void KeyInput::SetKey(Key key, bool down) {
    State& s = Of(key);
    if (down == s.held) return;
    s.held = down;
    // Between frames the press belongs to the frame about to run; inside one, to that frame.
    if (down) s.downFrame = InFrame() ? Frame() : Frame() + 1;
}

bool KeyInput::GetKey(Key key) {
    const State& s = Of(key);
    return s.held && Frame() >= s.downFrame;
}

bool KeyInput::GetKeyDown(Key key) {
    // A press released again before its frame ran still counts as that frame's press.
    return Frame() == Of(key).downFrame;
}

void KeyInput::Use(Key key) {
    Of(key).usedFrame = Frame();
}

bool KeyInput::IsUsed(Key key) {
    return Of(key).usedFrame == Frame();
}

void KeyInput::Reset() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) Of(static_cast<Key>(i)) = State{};
}

}  // namespace bluegray
