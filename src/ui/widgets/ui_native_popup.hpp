// The platform's native message popups (platform/standins/native_popup.hpp) as the player meets
// them: a modal of the interface over every scene, the start scene included, with the popup's title,
// its message and one button per answer. A tap on a button answers with that button; the back key
// answers with the last one (the "no" of a question, the only button of a message) and goes no
// further. Main thread only.
//
// Points of attention:
// - The modal lies on a canvas of its own above every other (the start scene's included) and
//   survives scene loads; it shows the oldest open popup, and the next one as soon as that is
//   answered.
// - While a popup is up, a full-screen dim stops every touch of the canvas layer below it and an
//   invisible widget-layer collider above every widget window stops those of the widget layer.
// - It must be made before the other interfaces' components (the composition root makes it first),
//   so that it reads the back key before them in the frame; it marks the press as used.
// - Texts are shown as written, never as rich text: a message may carry a player's name.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Text;

class UINativePopupModal final : public Component {
  public:
    static constexpr const char* kObjectName = "Native Popups";
    // Above the start scene's canvas (1000) and every canvas of the main scene.
    static constexpr int kSortingOrder = 2000;

    // Makes the modal on a new root object that survives scene loads, hidden until a popup opens.
    static UINativePopupModal* Build();
    // The modal made by Build, or none.
    static UINativePopupModal* Current();

    Weak<SceneObject> view;  // the dim and the panel, shown while a popup is open
    Weak<SceneObject> widgetBlocker;
    Weak<Text> title;
    Weak<Text> message;
    Weak<SceneObject> buttonRow;
    std::vector<Weak<Button>> buttons;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh();
    void MakeButtons(std::size_t count);

    std::uint64_t shownVersion_ = ~std::uint64_t{0};
};

}  // namespace bluegray
