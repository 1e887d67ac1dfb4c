// The kingdom map's tools as the map module installs them: the bookmark form and list, the go-to
// window, the two minimaps, the map search on the map HUD, and the post-init reader of the saved
// bookmarks. Main thread only.
#pragma once

namespace bluegray {

class DomainContext;

namespace map_tools {

void Install(DomainContext& context);

}  // namespace map_tools
}  // namespace bluegray
