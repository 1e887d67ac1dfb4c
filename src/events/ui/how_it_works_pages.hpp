// The pages of the how-it-works help: the event page by the event's scope, the type the caller
// names and the event's theme, the shop event's rules, the wheel's prizes with their chances, and
// the fixed pages of the map and profile features. Every text is a localisation term, most fixed,
// some built from the theme's name. Pure: the modal puts a page on screen.
//
// Points of attention:
// - A bold heading is "<b>", the heading, "</b><br>" and runs into the next paragraph; every other
//   paragraph ends in "\n\n" unless a page says otherwise.
// - A page of a scope the help does not know (the battle royale) sets no text: `textSet` is false
//   and the modal keeps what it showed.
// - The wheel's rows need the prize item's title from the player's catalogue; a prize the
//   catalogue lacks shows its id. A prize whose slot has no chance shows an empty chance.
// - Titles from the catalogue are escaped before they join markup.
// Main thread only (terms follow the current language).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/game_event.hpp"

namespace bluegray::how_it_works {

// The fixed help pages (UIModalHowItWorks::ModalType).
enum class ModalType : std::int32_t {
    Event = 0,
    MonumentGather = 1,
    Monster = 2,
    NormalMiniWonder = 3,
    AvABuilding = 4,
    SuperMiniWonder = 5,
    AllianceExpertise = 6,
    CommanderLineUp = 7,
};

// One row under the text: a header, or a prize with its chance (without the "%").
struct Row {
    bool header = false;
    std::string label;
    std::string value;
};

struct Page {
    Page() = default;
    Page(std::string pageTitle, std::string pageText)
        : title(std::move(pageTitle)), text(std::move(pageText)) {}
    std::string title;
    std::string text;
    bool textSet = true;    // false: the scope is not known, the text stays as it was
    bool showRows = false;  // the row container is shown (the wheel's page)
    std::vector<Row> rows;
};

// The default title's term.
inline constexpr const char* DefaultTitleTerm = "KvkHowItWorksButton";

// The event page (UIModalHowItWorks::Set), `eventType` as the caller names it.
Page EventPage(const GameEvent& event, const std::string& eventType);
// The shop event's rules text (UIModalHowItWorks::GetEventShopRules); empty for other events.
std::string GetEventShopRules(const GameEvent& event);
// The fixed pages.
Page MiniWonderEvent();
Page SuperMiniWonder();
Page NormalMiniWonder(const std::string& wonderName);
Page AvABuilding();
Page MonumentGather();
Page MonsterModal();
Page AllianceExpertise();
Page CommandersLineUp();
Page ConversionPath();
Page EventStorePack();
// The fixed page of a type (OpenModalHowItWorks); none for Event, which fills nothing.
std::optional<Page> FixedPage(ModalType type, const std::string& param);

}  // namespace bluegray::how_it_works
