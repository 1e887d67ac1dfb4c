// The intro video's side of the start scene.
#include "core/start/start_scene_manager.hpp"

namespace bluegray {

bool StartSceneManager::CanShowIntroVideo() const { return false; }

Task<> StartSceneManager::DownloadIntroVideoAsync() { co_return; }

}  // namespace bluegray
