// The part every tile popup content shares: the tile's position with its copy button, and the
// march actions that fit the tile (attack and scout a castle of another player, attack a monster,
// gather on a resource tile or a resource centre). Each time its content shows it reads the tapped
// tile again; the buttons hand on to the marches and close the popup. Bound on its first show, so
// that a copy made from a template binds its own buttons. Main thread only.
#pragma once

#include "map/popups/ui_window_map_modals.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class UIMapModalActions : public Component {
  public:
    static constexpr const char* kCoordinatesRow = "Coordinates";
    static constexpr const char* kAttackButton = "Attack Button";
    static constexpr const char* kScoutButton = "Scout Button";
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
