// The engine's late binding of sprite atlases: an atlas left out of the build is referenced by the
// scenes that draw from it and bound when such a scene loads. At each scene's activation the engine
// asks for every referenced atlas that is still unbound (atlasRequested, with the tag and a binder
// to call with the atlas) and announces every atlas bound (atlasRegistered). Main thread only.
//
// Points of attention:
// - A reference lives as long as someone holds it (the scene's holder): when the last holder goes,
//   the binding goes with it and the next scene that references the tag asks again.
// - A request nobody answers leaves the reference unbound (its sprites read as none); a binder
//   called with none, or after its reference has gone, binds nothing.
// - Each unbound tag is asked for once per activation, however many references it has.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/assets.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

// A scene's reference to a late-bound atlas: its tag, and the atlas once bound.
class LateAtlas {
  public:
    explicit LateAtlas(std::string tag) : tag_(std::move(tag)) {}

    const std::string& Tag() const { return tag_; }
    bool IsBound() const { return atlas_ != nullptr; }
    // The bound atlas; none until the tag's request has been answered.
    const std::shared_ptr<SpriteAtlas>& Atlas() const { return atlas_; }
    // A new sprite object of that name from the bound atlas; none while unbound or without it.
    SpritePtr GetSprite(std::string_view name) const { return atlas_ ? atlas_->GetSprite(name) : nullptr; }

  private:
    friend class SpriteAtlasManager;
    std::string tag_;
    std::shared_ptr<SpriteAtlas> atlas_;
};
using LateAtlasPtr = std::shared_ptr<LateAtlas>;

class SpriteAtlasManager {
  public:
    using Binder = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    static SpriteAtlasManager& Instance();

    // The reference of that tag: the live one when a holder has it, else a new unbound one.
    LateAtlasPtr Reference(std::string_view tag);
    // Asks for every referenced, unbound tag (the scene manager calls it at each activation).
    void RequestLateAtlases();
    // Forgets every reference (tests).
    void Clear() { references_.clear(); }

    Event<const std::string&, const Binder&> atlasRequested;
    Event<const std::shared_ptr<SpriteAtlas>&> atlasRegistered;

  private:
    void Bind(const std::string& tag, const std::shared_ptr<SpriteAtlas>& atlas);

    std::map<std::string, std::weak_ptr<LateAtlas>, std::less<>> references_;
};

}  // namespace bluegray
