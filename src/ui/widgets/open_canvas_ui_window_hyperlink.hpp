// Links inside canvas texts that lead to a place in the game: an alliance's profile or the
// alliance window (through AlliancePort), the events window, the boosters window, a store tab or a position
// on the kingdom map. The link id names the place; parameters after fixed markers carry the target and a
// location, the name of where the link was tapped, which becomes part of a usage metric. Also the
// builders of the link markup that reports and chat put into their texts. Main thread only.
//
// Points of attention:
// - Link ids come from texts that the server and players fill, and a metric name becomes a server
//   route ("city.trackingHandler." + name): a location is used only when it is 1 to 40 letters,
//   digits or "_". Any other location is logged (by its length, never its text) and no metric is
//   sent; the link still opens its place.
// - The five markers are tested in a fixed order and every one found in the id acts. A number that
//   does not read as an integer, a store link without a location, or a location that names no
//   store tab ends the handling of that tap with an error in the log: nothing opens for that marker
//   and the later markers are not tested.
// - Screens are loaded without waiting; a screen that cannot be loaded ends its opening silently.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/task.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/ports/store_screens.hpp"

namespace bluegray {

class Text;

class OpenCanvasUIWindowHyperlink : public Component, public IPointerClickHandler {
  public:
    // A link id names the screen it opens; the events window's name is that of the events' window.
    static constexpr const char* kEventsWindow = "Window - Events";
    static constexpr const char* kBoostersWindow = items_screens::Boosters;
    static constexpr const char* kStoreWindow = store_screens::Store;

    Weak<Text> m_richText;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a tap on a link with that id does.
    void OpenLink(const std::string& linkId);

    static Task<> OpenAllianceWindow();
    static void OpenStore(std::optional<StoreSection> storeSection = std::nullopt);
    static Task<> OpenCanvasStore(std::optional<StoreSection> storeSection = std::nullopt);

    // Whether a link's location may become part of a metric name.
    static bool IsAcceptedLocation(std::string_view location);

  protected:
    void Start() override;
};

// The link markup that texts carry; the shown texts are escaped here, so names and tags from
// players cannot add markup of their own.
namespace HyperlinkMarkup {

// "<link=openMap?kingdom={k}&x={x}&y={y}><u><color=#1c11f0>{shown}</color></u></link>"
std::string OpenMap(int kingdom, int x, int y, std::string_view shownText);
// "<link=Alliance Profile?allianceId={id}><u><color=#1c11f0><{tag}> {name}</color></u></link>"
std::string AllianceProfile(int allianceId, std::string_view tag, std::string_view name);

}  // namespace HyperlinkMarkup

}  // namespace bluegray
