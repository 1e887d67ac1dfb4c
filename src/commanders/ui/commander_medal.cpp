/*
 * Loads one sprite by address and tracks the load in a remembered address and two flags, which
 * decide whether a later resume has anything to do. Starting and cancelling both begin by dropping
 * the old subscription and destroying the old spinner, so loads never pile up on one image. The
 * reply reaches the image through a weak reference, because the picture may be destroyed while its
 * sprite is still loading.
 */
#include "commanders/ui/commander_medal.hpp"

#include <memory>
#include <utility>

#include "foundation/engine/resource_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {

void CommanderMedalLoad::Start(Image& medal, std::string address) {
    load_ = Subscription();
    if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
    spinner_ = {};
    if (UIManager* ui = UIManager::Instance(); ui && ui->LoadingCircle)
        spinner_ = Weak<SceneObject>(Instantiate(*ui->LoadingCircle.Get(), &medal.Object()));
    medal.color.a = 0;
    address_ = std::move(address);
    arrived_ = false;
    // Set before the request, so that a reply delivered within the call would still leave the flag
    // false.
    loading_ = true;
    Weak<Image> target(&medal);
    // The subscription ends with this load's owner, so the reply never reaches a gone one.
    load_ =
        AddressLoadHelper::LoadAsset<Sprite>(address_, {}, [this, target](std::shared_ptr<Sprite> sprite) {
            // Cleared for a failed load too: arrived_ then stays false and the kept address lets
            // Resume try again.
            loading_ = false;
            if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
            spinner_ = {};
            Image* image = target.Get();
            if (image == nullptr || !sprite) return;
            image->spriteName = sprite->name;
            image->atlasName = sprite->texture;
            image->color.a = 1;
            arrived_ = true;
        });
}

void CommanderMedalLoad::Cancel(Image& medal) {
    load_ = Subscription();
    if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
    spinner_ = {};
    address_.clear();
    arrived_ = false;
    loading_ = false;
    medal.spriteName.clear();
    medal.atlasName.clear();
}

void CommanderMedalLoad::Resume(Image& medal) {
    if (address_.empty() || arrived_ || loading_) return;
    Start(medal, address_);
}

void CommanderMedalLoad::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                  const SceneObject& copyRoot) {
    RetargetToCopy(spinner_, originalRoot, copyRoot);
}

}  // namespace bluegray
