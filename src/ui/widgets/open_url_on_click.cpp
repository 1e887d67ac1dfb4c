/*
 * Opens web addresses from taps. Both handlers of OpenURLOnClick find the address under the tap,
 * one from a canvas text's link ids and the other from a widget label, and pass it to OpenWebLink,
 * which checks scheme and host before opening. OpenUrlButton hands its own url straight to
 * UrlOpener.
 */
#include "ui/widgets/open_url_on_click.hpp"

#include "foundation/text/links.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rich_text.hpp"

namespace bluegray {
namespace {

// A part of an outside address as a log line may show it: printable ASCII only, at most 64 characters.
std::string ForLog(std::string_view part) {
    std::string out;
    // A space or control character becomes '?', so "a b" is logged as "a?b" and a line break
    // cannot split the log entry.
    for (char c : part.substr(0, 64)) out += (c > 0x20 && c < 0x7F) ? c : '?';
    return out;
}

}  // namespace

bool OpenWebLink(std::string_view address) {
    const Utils::UrlSchemeAndHost parts = Utils::GetSchemeAndHost(address);
    if (parts.scheme != "https" || parts.host.empty()) {
        log::Warn("a link to \"{}://{}\" was not opened: only https addresses with a plain host open",
                  ForLog(parts.scheme), ForLog(parts.host));
        return false;
    }
    Utils::OpenURL(address);
    return true;
}

void OpenURLOnClick::Start() {
    m_richText = Weak<Text>(Object().GetComponent<Text>());
}

void OpenURLOnClick::OnPointerClick(PointerEventData& eventData) {
    Text* text = m_richText.Get();
    if (!text) return;
    const int index = TextUtilities::FindIntersectingLink(*text, eventData.position);
    if (index < 0) return;
    OpenWebLink(TextUtilities::LinkIds(*text)[static_cast<std::size_t>(index)]);
}

void OpenURLOnClick::OnClick() {
    const WidgetLabel* label = Object().GetComponent<WidgetLabel>();
    if (!label) return;
    // This handler receives no event data, so the tap position comes from the widget camera's last
    // hit.
    const std::string address = label->GetUrlAtPosition(WidgetCameraInput::LastHitPosition());
    if (!address.empty()) OpenWebLink(address);
}

void OpenUrlButton::OnClick() {
    UrlOpener::Instance().Open(url);
}

}  // namespace bluegray
