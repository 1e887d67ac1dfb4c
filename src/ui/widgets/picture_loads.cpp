/*
 * Loads sprites by address without blocking, optionally with a loading circle in place of the
 * picture. Null means that the load failed or the image was destroyed meanwhile.
 */
#include "ui/widgets/picture_loads.hpp"

#include <utility>

#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

Task<SpritePtr> LoadSprite(std::string address) {
    AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<Sprite>(address);
    while (!load->IsDone()) co_await NextFrame{};
    // The sprite has to be taken out before the handle is released.
    SpritePtr sprite = load->Status() == AsyncOperationStatus::Succeeded ? load->Result<Sprite>() : nullptr;
    Addressables::Release(load);
    co_return sprite;
}

Task<SpritePtr> LoadPictureBehindCircle(Weak<Image> image, std::string address) {
    Image* picture = image.Get();
    if (picture == nullptr) co_return nullptr;
    Image* circle = views::Picture("Loading Circle", &picture->Object(), {80, 80}, {}, "loading_circle");
    Weak<SceneObject> loadingCircle(&circle->Object());
    // Hides the old picture during the load; alpha is not raised again here, so that falls to the
    // caller.
    picture->color.a = 0;
    SpritePtr sprite = co_await LoadSprite(std::move(address));
    if (SceneObject* shown = loadingCircle.Get()) Destroy(shown);
    if (image.Get() == nullptr) co_return nullptr;
    co_return sprite;
}

}  // namespace bluegray
