// The event theme's ornament over a store card or panel (its wide picture on a wide image), faded
// in after a short random delay, or the image hidden when the theme has none. Main thread only.
#pragma once

#include <random>

namespace bluegray {
class Image;
}

namespace bluegray::store {

// Shows the ornament of the event theme of the moment in `image`: the wide one when the image is
// wider than 650, fading in over 0.5 s after 0.1-0.7 s drawn from `random`.
void ShowThemeDecoration(Image& image, std::minstd_rand& random);

}  // namespace bluegray::store
