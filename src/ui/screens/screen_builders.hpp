// The screens of the game, built in code: one builder per screen name ("Window - Store",
// "Modal - Welcome Back", ...). The main scene's builder places its screens under the screen manager
// with Build; the manager loads the others on demand with LoadAsync, the way a resource is loaded by
// name (a name without a builder is a resource that does not exist).
//
// Points of attention:
// - A builder makes the screen's root object (with its components and children) under the parent it
//   is given and returns it; it may return none, which the caller treats as a failed instantiation.
// - Building happens under an inactive holder, so no component wakes before the screen manager has
//   initialised the screen; the built root arrives inactive.
// - Wire callbacks in components' Awake from their own object, not by capturing objects in the
//   builder: ShowPopup copies a screen with Instantiate, and the copy must refer to itself.
// - A domain registers its screens through its module's context (DomainContext::RegisterScreens),
//   which names it as their owner and takes them away again when the module is uninstalled.
// - One name has one owner: a builder of another owner's name stops the start (OwnershipClash,
//   naming both). Only a placeholder gives way, to whichever builder comes for its name.
// - Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/task.hpp"

namespace bluegray {

class SceneObject;

// Where a screen lives: loaded by name when first opened, or placed under the screen manager when
// the main scene is built.
enum class ScreenPlacement { LoadedOnDemand, MainScene };

class ScreenBuilders {
  public:
    using Builder = std::function<SceneObject*(SceneObject& parent)>;

    static ScreenBuilders& Instance();

    // `owner` is the domain that builds the screen (none for the interface's own screens and the
    // tests' stand-ins). A later registration of a name by its owner, or of a placeholder's name,
    // replaces the earlier builder; of another owner's name, it throws OwnershipClash.
    void Register(std::string name, Builder builder,
                  ScreenPlacement placement = ScreenPlacement::LoadedOnDemand, std::string owner = {});
    // The builder of a placeholder: it stands in until a real builder is registered for the name.
    void RegisterPlaceholder(std::string name, Builder builder, ScreenPlacement placement);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    // Whether the name is built by a placeholder (false for an unknown name).
    bool IsPlaceholder(std::string_view name) const;
    // Every registered name, in name order (the screen tour walks them).
    std::vector<std::string> Names() const;
    // The domain that registered the name; empty for none.
    std::string Owner(std::string_view name) const;
    // The names registered to be placed in the main scene.
    std::vector<std::string> PlacedInMainScene() const;
    void Clear();

    // Builds the named screen as the last child of `parent`, inactive; none when the name has no
    // builder or its builder made nothing.
    SceneObject* Build(std::string_view name, SceneObject& parent) const;

    // The load of a resource by name: finishes on the next frame, yielding whether a builder exists.
    Task<bool> LoadAsync(std::string name) const;

  private:
    struct Entry {
        Builder builder;
        ScreenPlacement placement = ScreenPlacement::LoadedOnDemand;
        std::string owner;
        bool placeholder = false;
    };
    std::map<std::string, Entry, std::less<>> builders_;
};

}  // namespace bluegray
