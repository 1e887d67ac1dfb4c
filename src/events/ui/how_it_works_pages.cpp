/*
 * Builds the text of the how-it-works help as plain Page values, without touching a widget.
 * EventPage switches on the event's scope and hands over to one builder per kind of event, which
 * may look further at the caller's type string, the theme or the event's own data; FixedPage maps
 * a modal type to a page that needs no event. The builders join localised terms through a few
 * small helpers that settle the markup and the blank lines. Where a case has no page of its own,
 * the result falls back to the default title with an empty text. Item, monster and fort names come
 * from ports and helpers outside, so those must be in place before a wheel or shop page is built.
 */
#include "events/ui/how_it_works_pages.hpp"

#include <fmt/format.h>
#include <cctype>
#include <memory>
#include <span>
#include <string_view>

#include "events/model/game_event_kinds.hpp"
#include "events/special_event_handler.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "events/variants/wheel/wheel_of_fortune_data.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/items/item.hpp"
#include "model/items/token_item_kind.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/shop_event.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray::how_it_works {

namespace {

using Scope = GameEvent::EventScope;

std::string HowTerm(std::string_view key) {
    return texts::Term(key);
}
// A bold heading, which runs into the paragraph after it.
std::string HowBold(std::string_view key) {
    return "<b>" + HowTerm(key) + "</b><br>";
}
std::string HowParagraph(std::string_view key) {
    return HowTerm(key) + "\n\n";
}
// Changes the first byte and leaves the rest, so "defeatMonster" becomes "DefeatMonster". The cast
// to unsigned char is needed because std::toupper has undefined behaviour for negative values,
// which a plain char can hold.
std::string HowUpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
std::string HowThemeName(EventTheme theme) {
    return event_listing::ThemeCapitalised(theme);
}

Page HowTitled(std::string_view titleKey, std::string_view textKey) {
    return Page(HowTerm(titleKey), HowTerm(textKey));
}

// The text is empty but textSet stays true, so this page counts as having a text, unlike the one
// EventPage returns for an unknown scope.
Page HowDefault() {
    return Page(HowTerm(DefaultTitleTerm), {});
}

// A fixed page: its title and paragraphs, each ending in "\n\n".
Page HowFixed(std::string_view titleKey, std::initializer_list<std::string_view> paragraphs) {
    Page page(HowTerm(titleKey), {});
    for (std::string_view key : paragraphs) page.text += HowParagraph(key);
    return page;
}

// Solo and alliance grinds have separate theme lists, and a theme found just in the other list
// gets the default page: Christmas has a page with alliance true and none with false. The name
// column is the spelling inside the term key, which can differ from the enumerator: easter gives
// "GrindEasterInfoTitle", while stPatrick keeps its small letter.
Page HowGrindByTheme(EventTheme theme, bool alliance) {
    struct Themed {
        EventTheme theme;
        const char* name;
    };
    static constexpr Themed kSolo[] = {{EventTheme::ThanksGiving, "ThanksGiving"},
                                       {EventTheme::stPatrick, "stPatrick"},
                                       {EventTheme::easter, "Easter"},
                                       {EventTheme::gettysburg, "Gettysburg"}};
    static constexpr Themed kAlliance[] = {{EventTheme::Christmas, "Christmas"},
                                           {EventTheme::Valentine, "Valentine"},
                                           {EventTheme::MemorialDay, "MemorialDay"},
                                           {EventTheme::Veldtrek, "Veldtrek"}};
    // Both arms are spans, so the two lists need not stay the same length.
    for (const Themed& themed :
         alliance ? std::span<const Themed>(kAlliance) : std::span<const Themed>(kSolo))
        if (themed.theme == theme)
            return HowTitled(fmt::format("Grind{}InfoTitle", themed.name),
                             fmt::format("Grind{}InfoDescription", themed.name));
    return HowDefault();
}

std::string HowItemTitle(std::int32_t id) {
    const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(id);
    return item ? Utils::EscapeRichText(item->GetTitle()) : std::to_string(id);
}

// showRows is set before the data is checked, so the row container is shown even when no row
// follows. The rows need both a UserGameEvent and its wheel data; the pointer form of dynamic_cast
// gives null for another kind of event instead of throwing.
Page HowWheelOfFortune(const GameEvent& event) {
    Page page = HowTitled("WheelOfFortuneEventTitle", "WheelOfFortuneInfoDescription");
    page.showRows = true;
    if (dynamic_cast<const UserGameEvent*>(&event) == nullptr || !event.WheelOfFortuneData) return page;
    page.rows.push_back(Row{true, HowTerm("WheelOfFortuneChances"), {}});
    for (const WheelOfFortuneItem& prize : event.WheelOfFortuneData->WheelOfFortuneItems) {
        // The chance is looked up by slot and not by item, so the same item in two slots gets two
        // rows, each with the chance of its own slot.
        const std::optional<std::int32_t> chance = event.WheelOfFortuneData->ChanceOf(prize.SlotId);
        // A prize titled "Gold" with the amount 5 reads "Gold x 5".
        page.rows.push_back(Row{false, fmt::format("{} x {}", HowItemTitle(prize.Id), prize.Amount),
                                chance ? std::to_string(*chance) : std::string()});
    }
    return page;
}

// AdditionalInfo picks the family of terms first and the theme then picks the variant. The
// welcome-back page ignores the theme, the bingo page appends the theme name whatever it is, and
// the five-day page drops it for Generic, so the plain "FiveDayTasksEventTitle" is the term of the
// generic theme.
Page HowTasks(const GameEvent& event) {
    if (event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent)
        return HowTitled("ReturnTasksEventTitle", "ReturnTasksEventDescription");
    const std::string theme = HowThemeName(event.EventTheme);
    if (event.AdditionalInfo == GameEvent::Keys::BingoEvent)
        return HowTitled("BingoTasksEventTitle" + theme, "BingoTasksEventDescription" + theme);
    const std::string suffix = event.EventTheme == EventTheme::Generic ? std::string() : theme;
    return HowTitled("FiveDayTasksEventTitle" + suffix, "FiveDayTasksEventDescription" + suffix);
}

// The type is compared exactly, capitals and hyphen included, and a string that matches nothing
// gets the default page. "piggyBank" shares the page of "mightyGeneral".
Page HowUserEvent(const GameEvent& event, const std::string& type) {
    if (type == "grind") return HowGrindByTheme(event.EventTheme, false);
    if (type == "mightyGeneral" || type == "piggyBank") {
        Page page{HowTerm("MightyGeneralEventInfoTitle"),
                  HowTerm("MightyGeneralEventHowItWorksDescription1") + "<br><br>" +
                      HowTerm("MightyGeneralEventHowItWorksDescription2")};
        return page;
    }
    // The theme changes the title alone; the description is the same for new players.
    if (type == "battlePass")
        return HowTitled(event.EventTheme == EventTheme::NewPlayer ? "BattlePassEventTitleNewPlayer"
                                                                   : "BattlePassInfoTitle",
                         "BattlePassInfoDescription");
    if (type == "cross-promo")
        return HowTitled("CrossPromoHowItWorksTitle", "CrossPromoHowItWorksDescription");
    if (type == "wheelOfFortune") return HowWheelOfFortune(event);
    if (type == "tasks") return HowTasks(event);
    return HowDefault();
}

Page HowKvk() {
    Page page = HowDefault();
    page.text = HowParagraph("KvkHowItWorksDescription") + HowBold("KvkHowItWorksWinningKingdomTitle") +
                HowParagraph("KvkHowItWorksWinningKingdomDescription") +
                HowBold("KvkHowItWorksLeaderboardTitle") +
                HowParagraph("KvkHowItWorksLeaderboardsDescription");
    return page;
}

// The two participation requirements are parted by a single line break, so they read as one block
// under their heading, and the closing note ends in "<br>" instead of a blank line.
Page HowSuperWonder() {
    Page page = HowDefault();
    page.text = HowBold("SuperWonderHowItWorksTitle") + HowParagraph("SuperWonderHowItWorksDescription") +
                HowBold("SuperWonderHowItWorksParticipationRequirementsTitle") +
                HowTerm("SuperWonderHowItWorksParticipationRequirementsDescription1") + "\n" +
                HowParagraph("SuperWonderHowItWorksParticipationRequirementsDescription2") +
                HowBold("SuperWonderHowItWorksNotesTitle") +
                HowTerm("SuperWonderHowItWorksNotesDescription") + "<br>";
    return page;
}

Page HowImmigrate() {
    Page page = HowDefault();
    page.text = "<b>" + HowTerm("ImmigrateEventInfoTitle") + "</b><br>\n";
    // The keys run from "ImmigrateEventInfoText1" to "ImmigrateEventInfoText6"; a seventh
    // paragraph needs the bound raised along with the new term.
    for (int i = 1; i <= 6; ++i) page.text += HowParagraph(fmt::format("ImmigrateEventInfoText{}", i));
    return page;
}

// Paragraph 0 stands under the page's main heading, 1 to 4 have a heading each, and 5 has none.
// That is why the fourth ends in "<br>" and not in a blank line: the fifth follows directly on the
// next line.
Page HowAvA() {
    Page page = HowDefault();
    page.text = HowBold("AvaEventInfoTitle") + HowParagraph("AvaEventInfoParagraph0Text");
    for (int i = 1; i <= 4; ++i) {
        page.text += HowBold(fmt::format("AvaEventInfoParagraph{}Title", i));
        const std::string text = HowTerm(fmt::format("AvaEventInfoParagraph{}Text", i));
        page.text += text + (i == 4 ? "<br>" : "\n\n");
    }
    page.text += HowTerm("AvaEventInfoParagraph5Text") + "<br>";
    return page;
}

// The token of an id, when the player's catalogue has it as a token.
const BaseItemToken* HowToken(std::int32_t id, std::shared_ptr<Item>& holder) {
    // The item goes out through holder so that the caller keeps it alive while it reads the token.
    // Each call overwrites holder, also when the result is null. An id the catalogue lacks needs
    // no test of its own, since dynamic_cast of a null pointer is null.
    holder = Ports::Get<ItemCataloguePort>().GetItem(std::to_string(id));
    const auto* token = dynamic_cast<const ItemToken*>(holder.get());
    return token != nullptr ? token->TypedData() : nullptr;
}

// Turns one source name of a shop event into a sentence. The first letter is raised before the
// searches because find is case-sensitive: "defeatMonster" would otherwise miss the monster
// branch. The searches match anywhere in the key, so a longer name that contains "DefeatMonster"
// gets the monster sentence too. A name that matches neither branch becomes a key of its own, as
// "gather" gives "ShopEventInfoSourceGather".
std::string HowSourceLine(const std::string& source, EventTheme theme) {
    const std::string key = HowUpperFirst(source);
    if (key.find("DefeatMonster") != std::string::npos) {
        const std::string name = SpecialEventHandler::GetMonsterName(theme, theme == EventTheme::supershop);
        return Utils::ReplaceAll(HowTerm("ShopEventInfoSourceDefeatMonsterDynamic"),
                                 SpecialEventHandler::GetReplacementKeyMonster(key), name);
    }
    // Rallies and forts share one sentence. The text to be replaced in it is worked out from the
    // key, so it can differ between the two.
    if (key.find("RallyMonster") != std::string::npos || key.find("DefeatFort") != std::string::npos) {
        const std::string name = Ports::Get<MapMonstersPort>().FortName(1, 1, theme, -1);
        return Utils::ReplaceAll(HowTerm("ShopEventInfoSourceDefeatFortDynamic"),
                                 SpecialEventHandler::GetReplacementKeyMonster(key), name);
    }
    return HowTerm("ShopEventInfoSource" + key);
}

}  // namespace

// Returns an empty text when the event is not a ShopEvent or when its tokens do not include both a
// common and a rare one. Otherwise it joins the rule about the two currencies, one line per source
// and, if its term has a text, the schedule.
std::string GetEventShopRules(const GameEvent& event) {
    const auto* shop = dynamic_cast<const ShopEvent*>(&event);
    if (shop == nullptr) return {};
    std::shared_ptr<Item> commonItem, rareItem, holder;
    // The first token of each rarity wins, so the order of TokenIDs matters when there are
    // several. Ids that are not tokens are skipped. The item itself is kept, not the token,
    // because its title is needed after holder has moved on to the next id.
    for (std::int32_t id : shop->TokenIDs) {
        const BaseItemToken* token = HowToken(id, holder);
        if (token == nullptr) continue;
        if (token->TokenRarity == TokenRarity::Common && !commonItem) commonItem = holder;
        if (token->TokenRarity == TokenRarity::Rare && !rareItem) rareItem = holder;
    }
    // The first rule names both currencies, so with one of them missing there is no text at all
    // rather than a sentence with a raw placeholder.
    if (!commonItem || !rareItem) return {};
    std::string text = HowTerm("ShopEventInfoRule1");
    text = Utils::ReplaceAll(std::move(text), "{CURRENCY_VALUABLE}",
                             Utils::EscapeRichText(rareItem->GetTitle()));
    text = Utils::ReplaceAll(std::move(text), "{CURRENCY_COMMON}",
                             Utils::EscapeRichText(commonItem->GetTitle()));
    text += "\n\n" + HowParagraph("ShopEventInfoRule2");
    for (const std::string& source : shop->Sources)
        text += "▶ " + HowSourceLine(source, shop->EventTheme) + "\n\n";
    // Generic uses the plain key; another theme appends its capitalised name, so a new theme needs
    // a schedule term of its own.
    const std::string scheduleKey =
        "ShopEventInfoEventSchedule" +
        (shop->EventTheme == EventTheme::Generic ? std::string() : HowThemeName(shop->EventTheme));
    std::string schedule = HowTerm(scheduleKey);
    // An empty term leaves the schedule out, and the text then ends with the blank line after the
    // last source.
    if (!schedule.empty()) {
        schedule = Utils::ReplaceAll(std::move(schedule), "{AMOUNT_COMMON}",
                                     std::to_string(shop->ReinforceWonderCommons));
        schedule = Utils::ReplaceAll(std::move(schedule), "{AMOUNT_RARE}",
                                     std::to_string(shop->ReinforceWonderRares));
        // fmt writes a double in its shortest exact form: 1.5 reads "1.5", where std::to_string
        // would give "1.500000".
        schedule = Utils::ReplaceAll(std::move(schedule), "{AMOUNT_HOUR}",
                                     fmt::format("{}", static_cast<double>(shop->ReinforceWonderHours)));
        text += schedule;
    }
    return text;
}

// The scope decides first. eventType counts just for user and alliance events, so for a kingdom or
// shop event the caller's string has no effect.
Page EventPage(const GameEvent& event, const std::string& eventType) {
    switch (event.GameEventScope) {
        case Scope::None:
            return HowDefault();
        case Scope::UserEvent:
            return HowUserEvent(event, eventType);
        case Scope::AllianceEvent:
            return eventType == "grind" ? HowGrindByTheme(event.EventTheme, true) : HowDefault();
        case Scope::KVKEvent:
            return HowKvk();
        case Scope::SuperWonder:
            return HowSuperWonder();
        case Scope::ShopEvent:
            // The two line breaks are added even when the rules are empty, so the text of this
            // page is never an empty string.
            return Page{HowTerm("ShopEventInfoRulesHeader"), GetEventShopRules(event) + "\n\n"};
        case Scope::Immigrate:
            return HowImmigrate();
        case Scope::AvA:
            return HowAvA();
        default:
            break;
    }
    log::Warn("[events] the how-it-works help has no page for the scope {}",
              static_cast<std::int32_t>(event.GameEventScope));
    // The title is still filled in; the text alone is marked as not set.
    Page page = HowDefault();
    page.textSet = false;
    return page;
}

Page MiniWonderEvent() {
    return HowFixed("MiniWondersEventInfoTitle",
                    {"MiniWondersEventInfoText1", "MiniWondersEventInfoText2", "MiniWondersEventInfoText3"});
}
Page SuperMiniWonder() {
    return HowFixed(DefaultTitleTerm, {"MiniWondersInfoPopupText1", "MiniWondersInfoPopupText2"});
}
// The wonder's name comes from the caller and is put into markup, so it is escaped first; a "<" in
// it would otherwise be read as the start of a tag.
Page NormalMiniWonder(const std::string& wonderName) {
    Page page{HowTerm("RegularMiniWondersInfoPopupTitle"), HowParagraph("RegularMiniWondersInfoPopupText1")};
    page.text += Utils::ReplaceAll(HowTerm("RegularMiniWondersInfoPopupText2"), "{WonderName}",
                                   Utils::EscapeRichText(wonderName)) +
                 "\n\n" + HowParagraph("RegularMiniWondersInfoPopupText3");
    return page;
}
Page AvABuilding() {
    return HowFixed(
        "AvaMiniWondersInfoPopupTitle",
        {"AvaMiniWondersInfoPopupText1", "AvaMiniWondersInfoPopupText2", "AvaMiniWondersInfoPopupText3"});
}
Page MonumentGather() {
    return HowFixed(DefaultTitleTerm, {"MonumentInfoPopupText1", "MonumentInfoPopupText2"});
}
Page MonsterModal() {
    return HowFixed(DefaultTitleTerm, {"GuardianInfoPopupText1", "GuardianInfoPopupText2"});
}
Page AllianceExpertise() {
    return HowFixed(DefaultTitleTerm, {"AllianceExpertiseDescription"});
}
Page CommandersLineUp() {
    return HowFixed("UserProfileLineUp", {"UserProfileLineUpInfo"});
}
// No ModalType leads to this page, so FixedPage does not return it and a caller has to ask for it
// directly. The same holds for MiniWonderEvent and EventStorePack.
Page ConversionPath() {
    return HowFixed(DefaultTitleTerm, {"ConversionPathInfo1", "ConversionPathInfo2"});
}
Page EventStorePack() {
    return HowFixed(DefaultTitleTerm, {"RechargeRewardsInfo1", "RechargeRewardsInfo2", "RechargeRewardsInfo3",
                                       "RechargeRewardsInfo4"});
}

// param is read for NormalMiniWonder alone. The switch has no default on purpose of coverage: a
// compiler that checks enum switches can then point out a new ModalType without a case. A value
// outside the enum ends in nullopt, like Event, whose page needs a GameEvent and comes from
// EventPage.
std::optional<Page> FixedPage(ModalType type, const std::string& param) {
    switch (type) {
        case ModalType::MonumentGather:
            return MonumentGather();
        case ModalType::Monster:
            return MonsterModal();
        case ModalType::NormalMiniWonder:
            return NormalMiniWonder(param);
        case ModalType::AvABuilding:
            return AvABuilding();
        case ModalType::SuperMiniWonder:
            return SuperMiniWonder();
        case ModalType::AllianceExpertise:
            return AllianceExpertise();
        case ModalType::CommanderLineUp:
            return CommandersLineUp();
        case ModalType::Event:
            break;
    }
    return std::nullopt;
}

}  // namespace bluegray::how_it_works
