// The application around the game: whether it is running and how it is left. Provided by the
// program's composition root; without it the game counts as running and cannot quit itself.
// Main thread only.
#pragma once

namespace bluegray {

class ApplicationPort {
  public:
    virtual ~ApplicationPort() = default;
    virtual bool IsPlaying() const { return true; }
    // Leaves the game (to the background on a phone; a desktop program ends).
    virtual void Quit() {}
};

}  // namespace bluegray
