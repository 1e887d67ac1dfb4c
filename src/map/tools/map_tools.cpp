/*
 * Registers the map tools with the domain context: a login data reader for bookmarks, the screens
 * with their build functions, and the attachment of the map search. The search is attached both at
 * once and after each load of the main scene.
 */
#include "map/tools/map_tools.hpp"

#include "core/game/domain_module.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/tools/ui_modal_bookmarks.hpp"
#include "map/tools/ui_modal_go_to_coordinates.hpp"
#include "map/tools/ui_modal_saved_bookmarks.hpp"
#include "map/tools/ui_search_map.hpp"
#include "map/tools/ui_window_ava_minimap.hpp"
#include "map/tools/ui_window_minimap.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"

namespace bluegray::map_tools {

void Install(DomainContext& context) {
    context.ReadLoginData(
        {{"bookmarks", login_places::post_init::Bookmarks, &map_bookmarks::ReadPostInitBookmarks,
          LoginMessage::PostInit, LoginDataReader::When::Always}});
    using P = ScreenPlacement;
    // The AvA minimap names no placement, so it takes the default of the screen entry.
    context.RegisterScreens({
        {UIModalBookmarks::kScreenName, &UIModalBookmarks::Build, P::MainScene},
        {UIModalSavedBookmarks::kScreenName, &UIModalSavedBookmarks::Build, P::MainScene},
        {UIModalGoToCoordinates::kScreenName, &UIModalGoToCoordinates::Build, P::MainScene},
        {UIWindowMiniMap::kScreenName, &UIWindowMiniMap::Build, P::MainScene},
        {UIWindowAvAMiniMap::kScreenName, &UIWindowAvAMiniMap::Build},
    });
    // The map search joins the map HUD once the main scene has built it.
    if (Engine* engine = Engine::TryCurrent()) {
        // The subscription is handed to the context to keep; the handler captures nothing.
        context.Keep(engine->Scenes().sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
            if (scene.Name() == "Main") map_search_ui::Attach();
        }));
    }
    // Covers a main scene already loaded before Install, and runs even without an engine.
    map_search_ui::Attach();
}

}  // namespace bluegray::map_tools
