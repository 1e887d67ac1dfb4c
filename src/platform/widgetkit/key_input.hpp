// Keys as the frame loop sees them: held, or pressed down in this very frame. The platform's back
// key arrives as Escape; R is a developer's key (a camera tester's reset). The app (or a test) reports key
// changes between frames; readers ask during a frame. A press can be marked as used by whoever answered it,
// so that a second reader of the same key in the same frame leaves it alone. Main thread only.
//
// Points of attention:
// - A key reported down between frames N and N+1 is "down" only during frame N+1 and "held" from
//   then until it is reported up; holding it never produces a second down.
#pragma once

#include <cstdint>

namespace bluegray {

enum class Key { Escape, R, Count };

class KeyInput {
  public:
    static void SetKey(Key key, bool down);
    // Both between two frames: the key goes down, and up again after the next frame.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    // The press of this frame was answered; IsUsed tells later readers in the same frame.
    static void Use(Key key);
    static bool IsUsed(Key key);
    // Forgets every key (between tests, or when the app loses focus).
    static void Reset();

  private:
    struct State {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t usedFrame = -1;
    };
    static State& Of(Key key);
};

}  // namespace bluegray
