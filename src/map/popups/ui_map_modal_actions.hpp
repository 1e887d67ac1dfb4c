// The part the tile popup contents without a content of their own share (the mini wonder and the
// landmark): the tile's position with its copy button, and on a resource tile or a resource centre
// the gathering's button. Each time its content shows it reads the tapped
// tile again; the buttons hand on to the marches and close the popup. Bound on its first show, so
// that a copy made from a template binds its own buttons. Main thread only.
#pragma once

#include "map/popups/ui_window_map_modals.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class UIMapModalActions : public Component {
  public:
    static constexpr const char* kCoordinatesRow = "Coordinates";
    static constexpr const char* kGatherButton = "Gather Button";

    UIWindowMapModals::ModalContentType kind = UIWindowMapModals::ModalContentType::None;

    // Adds the row and the buttons to a content template of `kind`.
    static void BuildInto(SceneObject& content, UIWindowMapModals::ModalContentType kind);

  protected:
    void OnEnable() override;

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace bluegray
