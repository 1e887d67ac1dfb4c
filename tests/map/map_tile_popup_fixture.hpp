// The scene the map's tile popup tests play in: terms read as their own keys (so the toasts name
// the terms they show), the map module on a scene whose controller is a stand-in, and a layer for
// the test's tiles; the tapped tile and the terms are forgotten afterwards.
#pragma once

#include <string>
#include <string_view>

#include "map/map_module.hpp"
#include "map/view/touch_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray::testing {

class MapTilePopupTest : public SceneTest {
  protected:
    MapTilePopupTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<MapModule>();
        ProvideController();
        Steps(1);
        layer = SceneObject::Create("Tiles");
        layer->AddComponent<RectTransform>();
    }
    ~MapTilePopupTest() override {
        TouchHandler::activeKingdomTile = Weak<SceneObject>();
        texts::SetTermLookup({});
    }

    SceneObject* layer = nullptr;
};

}  // namespace bluegray::testing
