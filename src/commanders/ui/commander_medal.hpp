// The load of a commander's talent medal into an image, shared by every picture that shows a
// talent part over its commander's medal. Main thread only.
//
// Points of attention:
// - While the medal loads, a copy of the interface's loading circle sits over the image and the
//   image is transparent (its colour kept); when the sprite arrives the circle goes and the image
//   is opaque. A load that fails removes the circle and leaves the image transparent.
// - A new start replaces the load before it; the owner going away ends the load.
// - Copies: a picture copied with its tree (a tooltip's shown copy of its style) carries the
//   medal when it had arrived; otherwise the copy's Resume loads it again into the copy's own
//   image, in place of the copied circle.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class SceneObject;

class CommanderMedalLoad {
  public:
    CommanderMedalLoad() = default;
    // What was loaded, without the load itself: the copy's owner resumes it.
    CommanderMedalLoad(const CommanderMedalLoad& other)
        : address_(other.address_), arrived_(other.arrived_), spinner_(other.spinner_) {}
    CommanderMedalLoad& operator=(const CommanderMedalLoad&) = delete;

    void Start(Image& medal, std::string address);
    // Ends a running load and forgets the medal: `medal` shows none and no copy loads one again.
    void Cancel(Image& medal);
    // Loads the remembered medal into `medal` again when it had not arrived and no load runs.
    void Resume(Image& medal);
    // Points a copy's circle at the copied one.
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot);

    const std::string& Address() const { return address_; }
    bool Arrived() const { return arrived_; }

  private:
    std::string address_;
    bool arrived_ = false;
    bool loading_ = false;
    Weak<SceneObject> spinner_;
    Subscription load_;
};

}  // namespace bluegray
