// Single-purpose test behaviours a developer places in a scene: a manual test of the protocol
// client (two buttons and its log), an animation parameter held at a value, a camera that zooms onto
// the collider a touch hits, a button that fetches the translators' sheet at once, an editor marker
// on an object, and four that carry scene references or nothing (CheckCamera, DebugStates,
// WebSocketTest, ShowGoName) and do nothing. None is part of a game feature; no scene of the game
// carries them. Main thread only.
//
// Points of attention:
// - The protocol tester's replies arrive on the connection's receive thread: they are posted to
//   the main thread and shown from the next frame; one that arrives after the tester is gone is
//   shown nowhere.
// - The protocol tester sends and the sheet button downloads only in a debug build.
// - This platform has no editor, so the marker's gizmo is what an editor's pass would draw: nothing
//   draws it in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Animator;
class Button;
class Camera;
class PomeloClient;
class SceneObject;
class Text;
}  // namespace bluegray

namespace bluegray::services {

// A manual test of the protocol client: "Connect" (which does nothing), "Send Message" (the object
// {"msg": "Hello World!"} on "connector.entryHandler.entry") and a label with the log of what came
// back. The scene hands it a connected client; nothing here creates one.
class MyClientPomelo final : public Component {
  public:
    static constexpr const char* kRoute = "connector.entryHandler.entry";
    ~MyClientPomelo() override;

    std::string itsURL;
    std::int32_t itsPort = 0;
    std::shared_ptr<PomeloClient> itsClient;
    std::string itsLogString;

    // The "Send Message" button's press.
    void SendMessage();
    // The connection callback to hand to the client's Connect: logs the handshake's answer.
    std::function<void(const JsonNode&)> ConnectionCallback();

    Button* ConnectButton() const { return connect_.Get(); }
    Button* SendButton() const { return send_.Get(); }
    Text* LogLabel() const { return log_.Get(); }

  protected:
    void Awake() override;
    void Update() override;

  private:
    // A callback that appends `prefix`, the JSON text and `suffix` to the log on the main thread.
    std::function<void(const JsonNode&)> Append(std::string prefix, std::string suffix);

    // Lines posted from the receive thread, taken into the log on the main thread; shared with the
    // posted closures, so that a late one changes nothing but this.
    std::shared_ptr<std::vector<std::string>> inbox_ = std::make_shared<std::vector<std::string>>();
    Weak<Button> connect_;
    Weak<Button> send_;
    Weak<Text> log_;
};

// Sets the integer parameter "buildingType" of the animation controller on its object to `state`
// every frame.
class AnimationTest final : public Component {
  public:
    Weak<Animator> animator;
    std::int32_t state = 0;

  protected:
    void Start() override;
    void Update() override;
};

// The scene references of a camera check; it has no behaviour.
class CheckCamera final : public Component {
  public:
    Weak<SceneObject> scrollView;
    Weak<SceneObject> scrollContent;
    Weak<Camera> zoomCamera;
    Weak<SceneObject> scrollPanel;

    void OnDragFinished() {}
};

// Zooms its object's orthographic camera onto the box collider a touch hits (its centre in x and y,
// the size half the box's height); the key R goes back to where the camera started.
class ZoomCameraTest final : public Component {
  public:
    Vector3 defaultCenter{};
    float defaultHeight = 0;

  protected:
    void Start() override;
    void Update() override;
};

// A button that fetches the translators' sheet at once (a debug build only), re-applies every text
// and shows the sheet's version on its child label.
class DebugOnDisable final : public Component, public WidgetClickReceiver {
  public:
    void OnClick() override;

  private:
    Routine Download();
};

// No behaviour.
class DebugStates final : public Component {};
class WebSocketTest final : public Component {};
class ShowGoName final : public Component {};

// An editor's marker at its object: the icon "Light Gizmo.tiff" tinted yellow.
class ViewColliders final : public Component {
  public:
    struct Gizmo {
        Vector3 position{};
        std::string icon;
        Color color;
    };
    static constexpr const char* kIcon = "Light Gizmo.tiff";
    // What an editor's gizmo pass draws for this object.
    Gizmo OnDrawGizmos() const;
};

}  // namespace bluegray::services
