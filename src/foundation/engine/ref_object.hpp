// Typed references to scene objects and their components that remember the referenced object's
// scene path, and the small scene components and helpers many classes share: editor-bindable
// events, atlas names, per-side assets, the snow effect switch, animator state notifications and
// child-clearing helpers. Main thread only.
//
// Points of attention:
// - At run time every operation works on Value; Path is written and read only by the two editor
//   operations (Editor_SetPath, Editor_SetReference).
// - A destroyed referenced object reads as unset: IsSet is false, transform and sceneObject are none
//   and SetActive does nothing.
// - The engine's scene object carries its own transform, so a transform reference holds the object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform;
class Text;
class Button;
class CanvasGroup;
class Image;
class Widget;

// The scene object at a full path ("Root/Panel/Ok") in the loaded scenes, or none.
SceneObject* FindSceneObjectByPath(std::string_view path);

class RefObject {
  public:
    virtual ~RefObject() = default;
    virtual void Editor_SetPath() = 0;
    virtual void Editor_SetReference() = 0;
};

template <typename T>
class RefObjectOf : public RefObject {
  public:
    static constexpr bool IsSceneObject = std::is_same_v<T, SceneObject>;

    bool IsSet() const { return Value.Get() != nullptr; }
    void Set(T* value) { Value = value; }

    SceneObject* sceneObject() const {
        T* value = Value.Get();
        if (value == nullptr) return nullptr;
        if constexpr (IsSceneObject) {
            return value;
        } else {
            return &value->Object();
        }
    }
    // The object carries its transform (see above).
    SceneObject* transform() const { return sceneObject(); }

    template <typename C>
    C* GetComponent() const {
        SceneObject* object = sceneObject();
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <typename C>
    C* AddComponent() const {
        SceneObject* object = sceneObject();
        return object ? object->AddComponent<C>() : nullptr;
    }
    void SetActive(bool value) const {
        if (SceneObject* object = sceneObject()) object->SetActive(value);
    }

    void Editor_SetPath() override {
        if (SceneObject* object = sceneObject()) Path = object->Path();
    }
    void Editor_SetReference() override {
        if (Path.empty()) return;
        SceneObject* found = FindSceneObjectByPath(Path);
        if constexpr (IsSceneObject) {
            Value = found;
        } else {
            if (found != nullptr) {
                Value = found->GetComponent<T>();
            } else {
                log::Error("Path not found: {}", Path);
            }
        }
    }

    Weak<T> Value;
    std::string Path;
};

class RefSceneObject : public RefObjectOf<SceneObject> {};
class RefTransform : public RefObjectOf<SceneObject> {};
class RefUIRect : public RefObjectOf<Widget> {};
class RefText : public RefObjectOf<Text> {};
class RefButton : public RefObjectOf<Button> {};
class RefCanvasGroup : public RefObjectOf<CanvasGroup> {};
class RefImage : public RefObjectOf<Image> {};

// Editor-bindable events with typed arguments.
class Item;
using UintEvent = Event<std::uint32_t>;
using ComponentEvent = Event<Component*>;
using ComponentIntEvent = Event<Component*, std::int32_t>;
using ItemIntEvent = Event<Item*, std::int32_t>;
using UIntBoolEvent = Event<std::uint32_t, bool>;

struct Atlases {
    static constexpr const char* RURAL_BUILDINGS_SD = "RuralBuildingsAtlas-SD";
    static constexpr const char* RURAL_BUILDINGS_HD = "RuralBuildingsAtlas-HD";
};

// Shows snowFx while the snow-effect switch is on, each time it is enabled.
class SnowFX : public Component {
  public:
    // Shown while the snow switch (SnowSwitchPort) is on.
    Weak<SceneObject> snowFx;

  protected:
    void OnEnable() override;
};

// Animator state notifications: the first listener entry whose token matches fires.
class AnimatorStateMachineListener : public Component {
  public:
    struct TokenHelper {
        std::string token;
        // The editor-bound listeners (components are copied with their objects, so plain callbacks).
        std::function<void()> OnStateEnterListener;
        std::function<void()> OnStateExitListener;
    };
    std::vector<TokenHelper> listeners;

    void OnStateEnter(std::string_view _token);
    void OnStateExit(std::string_view _token);
};

// What an animator state calls when it is entered or left: the listener on the animator's object.
struct AnimatorStateMachineHelper {
    std::string token;
    void OnStateEnter(SceneObject& animatorObject) const;
    void OnStateExit(SceneObject& animatorObject) const;
};

struct TransformExtensions {
    // Destroys every child's object, last child first, at the end of the frame.
    static SceneObject& Clear(SceneObject& transform);
    // The first T on an ancestor of the component's object (its own object is not searched).
    template <typename T>
    static T* GetFirstComponentInParents(const Component& component) {
        for (SceneObject* at = component.Object().Parent(); at != nullptr; at = at->Parent()) {
            if (T* found = at->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};

struct TransformEx {
    // Detaches every child and destroys it at the end of the frame: ChildCount is 0 at once.
    static SceneObject& Clear(SceneObject& transform);
    static void HideChildren(SceneObject& transform);
    // The point mapped by the transform's world position and rotation with the scale left out, and
    // the inverse of that mapping.
    static Vector3 TransformPointUnscaled(const RectTransform& transform, Vector3 position);
    static Vector3 InverseTransformPointUnscaled(const RectTransform& transform, Vector3 position);
};

// The assets of one side (north or south), filled in the scene: its widget atlas and its adviser.
struct PlayerSideAssets {
    std::string graphicAssets;  // the legacy widget atlas's name
    std::string adviserName;
    PlayerSide side = PlayerSide::None;
};

}  // namespace bluegray
