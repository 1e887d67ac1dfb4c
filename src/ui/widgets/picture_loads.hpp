// A picture whose art loads on demand: it waits transparent under a loading circle of its own.
#pragma once

#include <string>

#include "platform/assets/assets.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;

// Loads the sprite at `address`; answers none when it did not load.
Task<SpritePtr> LoadSprite(std::string address);

// Loads the sprite at `address` for `image`: the picture is made transparent, a loading circle turns
// over it until the load ends, then the circle goes. Answers the sprite, or none when it did not
// load or the picture went away; showing it is the caller's.
Task<SpritePtr> LoadPictureBehindCircle(Weak<Image> image, std::string address);

}  // namespace bluegray
