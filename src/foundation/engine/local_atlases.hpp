// The game's own sprite atlases loaded by name when a picture asks for one that is not there yet:
// one load per atlas at a time, every request for an atlas already loading waiting for that same
// load, each told the atlas (none when the catalogue has none of that name). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class SpriteAtlas;

namespace local_atlases {

// Loads the atlas of that name from the addressable catalogue and then calls `loaded` with it; a
// request made while the same atlas loads is answered by that load. Nobody waits for it.
void LoadLocalAtlas(const std::string& atlasName, std::function<void(std::shared_ptr<SpriteAtlas>)> loaded);
// Loads under way (tests).
std::size_t LoadsUnderWay();

// Who answers LoadLocalAtlas instead of the catalogue's own load (the run's quality settings pick
// an atlas's variant and keep what they loaded); empty: the load above.
using Loader =
    std::function<void(const std::string& atlasName, std::function<void(std::shared_ptr<SpriteAtlas>)>)>;
void SetLoader(Loader loader);

}  // namespace local_atlases
}  // namespace bluegray
