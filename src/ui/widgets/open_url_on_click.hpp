// Web links: a link in a canvas text whose id is a web address (drawn without a camera, or through
// the canvas camera), a widget-layer label with "[url=...]" links, and a plain button with a fixed
// address (terms of service, privacy policy, subscription management, the product's pages).
// Main thread only.
//
// Points of attention:
// - Addresses in texts come from the server and from players: only "https" addresses open. Any
//   other is logged by its scheme and host and left alone; no log line ever carries an address's
//   query or fragment.
// - Links in texts open through the common opener (Utils::OpenURL), which adds the player's
//   autocomplete parameter for the product's own website and sends the "openURL" metric; the button
//   opens its address as it is.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"

namespace bluegray {

class Text;

// Opens a web address from a text through the common opener when it is an "https" address;
// false (logged) for any other.
bool OpenWebLink(std::string_view address);

class OpenURLOnClick : public Component, public IPointerClickHandler {
  public:
    Weak<Text> m_richText;

    // A tap on a canvas text.
    void OnPointerClick(PointerEventData& eventData) override;
    // A tap on the widget-layer label of the same object, bound in its template.
    void OnClick();

  protected:
    void Start() override;
};

// The same for a text drawn through the interface's canvas camera.
class OpenURLOnClickScreenSpaceCamera : public OpenURLOnClick {};

class OpenUrlButton : public Component {
  public:
    std::string url;

    void OnClick();
};

}  // namespace bluegray
