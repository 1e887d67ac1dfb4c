// The store's art bundles as this build delivers them: one content file (art_bundles.json) that
// lists each bundle by name with its settings asset (offer marks, side dependence and localised
// texts) and the names of its pictures. Register puts them into the engine's addressable catalogue
// under the addresses the store's views load: "<bundle>/config.asset" (a PromoPackConfig) and
// "<bundle>/<picture>" (a sprite); loads finish on a later frame, as downloaded bundles do.
// Main thread only.
//
// Points of attention:
// - The file is found as BLUEGRAY_ART_BUNDLES names it, else art_bundles.json next to the
//   executable, else the source tree's config/art_bundles.json (development builds); without one
//   no bundle exists and the cards keep their loading look (logged once).
// - A bundle or picture name with "/", "\" or ".." is refused (logged), so a name never reaches
//   beyond its bundle's addresses; bad values read as their defaults.
// - An address the catalogue already holds (a test's own asset) is left as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/items/promo_pack_config.hpp"

namespace bluegray::store {

struct ArtBundle {
    std::string name;
    PromoPackConfig config;
    // The pictures' file names inside the bundle ("image.png", "image1.png", ...).
    std::vector<std::string> pictures;
};

class ArtBundles {
  public:
    // The bundles of a content file's text; none for text that is not such a file.
    static std::vector<ArtBundle> Parse(std::string_view text);
    static std::string FindFile();
    // Registers the bundles of `file` (FindFile when empty); returns the addresses it registered,
    // for Unregister.
    static std::vector<std::string> Register(const std::string& file = {});
    static void Unregister(const std::vector<std::string>& addresses);
};

}  // namespace bluegray::store
