/*
 * Builds and fills the parts report views are put together from: grids of item cells, an exchanged
 * pair of items, a row of resources, and the header and body of a battle side. A part's Build
 * creates the scene objects and leaves weak references to them in the component; a Set call then
 * fills them from a report, so Build has to come first. Filling a grid or a battle body ends by
 * writing its new height into its rect, which a caller needs before it stacks parts with
 * StackChildren. The item grid also keeps a text per entry, in step with its cells.
 */
#include "mail/ui/reports/ui_report_components.hpp"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_scout.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "mail/ui/reports/report_view_looks.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/ports/alliance_gift_looks_port.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kItemRowHeight = 44;
// Near-black, for labels on a light ground. The labels on the dark bands below are built without
// it, since it would not read there.
constexpr Color kComponentInk{0.1f, 0.08f, 0.06f, 1};

// Destroys at once and not at the end of the frame, because the callers add new children and
// measure the parent in the same call; leftovers would be counted in the layout.
void ClearChildren(const Weak<SceneObject>& parent) {
    SceneObject* object = parent.Get();
    if (object == nullptr) return;
    // Last child first.
    auto children = object->Children();
    // `children` is a separate list, so destroying an object does not disturb the loop that walks
    // it.
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
}

// sizeDelta is the width as long as the rect's left and right anchors coincide, as they do for the
// rects built here. An object without a rect counts as 0 wide.
float WidthOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? rect->sizeDelta.x : 0;
}

}  // namespace

namespace mail::report_views {

// Stacks the active children downwards in child order and writes the total height into the
// content's own rect, so the rows need their heights before the call. Three rows 40 high with a
// gap of 2 land at 0, -42 and -84, and the height is 124.
float StackChildren(SceneObject& content, float gap) {
    float y = 0;
    for (SceneObject* child : content.Children()) {
        // A hidden child takes no room and keeps its old place; after showing or hiding one, the
        // stack has to be laid out again.
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        // Only the vertical place is set, so a child moved sideways by its builder stays there.
        rect->anchoredPosition = {rect->anchoredPosition.x, -y};
        y += rect->sizeDelta.y + gap;
    }
    // The loop adds a gap after the last child too. Taking it off only when something was stacked
    // keeps an empty content at 0 and not below it.
    if (y > 0) y -= gap;
    if (auto* rect = content.GetComponent<RectTransform>()) rect->sizeDelta.y = y;
    return y;
}

Text* RowLabel(const std::string& name, SceneObject& parent, float width, float height, float fontSize) {
    Text* label = views::Label(name, &parent, {width, height}, {}, fontSize, kComponentInk);
    label->alignment = Text::Alignment::Left;
    return label;
}

// Splits the row into rank, name and value from the left, the name taking 55% and the value 45% of
// what the insets and the rank leave. A ranked row 400 wide has 400 - 20 - 70 = 310 for both: the
// name runs from -120 to 50.5 and the value from there to 190, which is 10 short of the right
// edge.
UIComponentDynamicValuesRow* ValuesRow(const std::string& name, SceneObject& parent, float width,
                                       float height, float fontSize, bool ranked) {
    constexpr float kRankWidth = 70;
    constexpr float kInset = 10;
    SceneObject* object = views::MakeRect(name, &parent, {width, height});
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    const float rankWidth = ranked ? kRankWidth : 0;
    const float inner = width - 2 * kInset - rankWidth;
    const float left = -width / 2 + kInset;
    // Long names and values shrink to fit their part rather than run over the other.
    const auto part = [&](const char* partName, float partWidth, float x, Text::Alignment alignment) {
        // `x` is the part's left edge, while a label is placed by its centre, hence the added half
        // width.
        Text* text = views::Label(partName, object, {partWidth, height}, {x + partWidth / 2, 0}, fontSize,
                                  kComponentInk);
        text->alignment = alignment;
        text->enableAutoSizing = true;
        text->fontSizeMax = fontSize;
        text->fontSizeMin = fontSize * 0.6f;
        return Weak<Text>(text);
    };
    if (ranked) {
        row->_itemRank = part("Rank", rankWidth, left, Text::Alignment::Left);
        // The rank starts hidden, but its width stays reserved, so the names of ranked rows line
        // up whether or not a rank is shown.
        row->_itemRank.Get()->Object().SetActive(false);
    }
    row->_itemName = part("Name", inner * 0.55f, left + rankWidth, Text::Alignment::Left);
    row->_normalText = part("Value", inner * 0.45f, left + rankWidth + inner * 0.55f, Text::Alignment::Right);
    Image* line = views::Picture("Separator", object, {width, 2}, {0, -height / 2 + 1});
    line->color = Color{0.55f, 0.5f, 0.42f, 1};
    // The line is decoration and must not catch touches.
    line->raycastTarget = false;
    row->_separator = Weak<Image>(line);
    return row;
}

// Reads the rows back as a player sees them, skipping hidden rows and children of another kind.
// Rank "3", name "Ann" and value "120" give "3. Ann  120"; without a rank the line is "Ann: 120",
// and without a value it ends after the name.
std::vector<std::string> ValuesRowTexts(const SceneObject* parent) {
    std::vector<std::string> rows;
    if (parent == nullptr) return rows;
    const auto shown = [](const Weak<Text>& part) {
        // A hidden part reads as empty, just like a missing one. That is what picks the form
        // without a rank when the rank label exists but is switched off.
        const Text* text = part.Get();
        return text != nullptr && text->Object().ActiveSelf() ? text->text : std::string();
    };
    for (SceneObject* child : parent->Children()) {
        const auto* row = child->GetComponent<UIComponentDynamicValuesRow>();
        if (row == nullptr || !child->ActiveSelf()) continue;
        const std::string rank = shown(row->_itemRank), name = shown(row->_itemName),
                          value = shown(row->_normalText);
        std::string line = rank.empty() ? name : rank + ". " + name;
        if (!value.empty()) line += (rank.empty() ? ": " : "  ") + value;
        rows.push_back(std::move(line));
    }
    return rows;
}

}  // namespace mail::report_views

using mail::report_views::RowLabel;
using mail::report_views::StackChildren;

// Items.

namespace {

// The exchange row takes its height and the places of its two cells from this size as well.
constexpr float kItemCell = 200;
constexpr float kItemCellGap = 16;
// The alliance gift that is a gold prize shows its amount instead of its name (the gift table is
// keyed by the gift's type, so its id is its type).
constexpr std::int32_t kGoldPrizeGift = 100;

// An element without an amount, or with one that is not a whole number, counts as a single piece.
std::int64_t AmountOf(const JsonNode* amount) {
    if (amount == nullptr) return 1;
    if (amount->is_int64()) return amount->get_int64();
    if (amount->is_uint64()) return static_cast<std::int64_t>(amount->get_uint64());
    return 1;
}

// Cells take a 32-bit amount: 3,000,000,000 is shown as 2,147,483,647 and a negative amount as 0.
// The texts kept beside the cells are made from the unclamped amount.
std::int32_t CellAmount(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
}

// The catalogue copy of an element's "id" (a number or a text); none for an id it does not know.
std::shared_ptr<Item> CatalogueCopy(const JsonNode* id) {
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    if (id != nullptr && id->is_int64()) return catalogue.GetItem(static_cast<std::int32_t>(id->get_int64()));
    if (id != nullptr && id->is_uint64())
        return catalogue.GetItem(static_cast<std::int32_t>(id->get_uint64()));
    if (id != nullptr && id->is_string()) return catalogue.GetItem(std::string_view(id->get_string()));
    return nullptr;
}

// The id as text, the same for 12 and "12". An empty result means there is no usable id, and
// callers then skip the element; the id 0 gives "0" and is kept.
std::string IdText(const JsonNode* id) {
    if (id == nullptr) return {};
    if (id->is_int64()) return std::to_string(id->get_int64());
    if (id->is_uint64()) return std::to_string(id->get_uint64());
    if (id->is_string()) return std::string(id->get_string());
    return {};
}

}  // namespace

// The cells and their texts go together, because NewCell numbers a new cell by the count of texts.
void UIReportComponentItems::Clear() {
    ClearChildren(_content);
    shown_.clear();
}

// Switching the component off empties it, so it has to be filled again by a Set call after it is
// switched back on.
void UIReportComponentItems::OnDisable() {
    Clear();
}

// Records the description and makes room for one entry, as a cell or as a line of text. Null means
// the caller has nothing left to fill, either because there is no content object or because the
// text line already tells the entry. The description must arrive escaped, since the line shows it
// as rich text.
IItemCell* UIReportComponentItems::NewCell(const std::string& description) {
    SceneObject* content = _content.Get();
    if (content == nullptr) return nullptr;
    // Taken before the description is added, so the first entry is "Item 0".
    const std::string name = "Item " + std::to_string(shown_.size());
    shown_.push_back(description);
    // The items' own cell; without the items a line of text tells the same.
    if (SceneObject* cell = Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*content, name)) {
        if (auto* rect = cell->GetComponent<RectTransform>()) rect->sizeDelta = {kItemCell, kItemCell};
        cell->SetActive(true);
        if (IItemCell* view = cell->GetComponent<IItemCell>()) return view;
        // An object without the cell interface cannot be filled. It is removed before the text
        // line is added, or Fit would give it a place of its own.
        DestroyImmediate(cell);
    }
    RowLabel(name, *content, WidthOf(*content), kItemRowHeight)->text = description;
    return nullptr;
}

// Adds one catalogue item, or an entry named `unknownName` when `item` is null. The title is
// escaped for the description but handed to the cell as it is.
void UIReportComponentItems::AddItem(const std::shared_ptr<Item>& item, const std::string& unknownName,
                                     std::int64_t amount, bool canMarkAsSeen) {
    // Writes into the object the pointer shares, not into a copy, so whoever else holds this item
    // sees the new amount.
    if (item != nullptr) item->Amount = CellAmount(amount);
    const std::string title = item != nullptr ? item->GetTitle() : unknownName;
    IItemCell* cell = NewCell(Utils::EscapeRichText(title) + " x" + Utils::FormatNumber(amount));
    if (cell == nullptr) return;
    if (item != nullptr)
        cell->SetData(item, canMarkAsSeen, true, false);
    else  // an id the catalogue does not know shows as its id
        cell->SetDataForItemsWithNoId(title, CellAmount(amount), "", IItemCell::kCommonRarity, true, title,
                                      false);
}

// For entries that are no catalogue items, such as gold: the cell gets its title, amount and icon
// directly.
void UIReportComponentItems::AddNamed(const std::string& title, std::int64_t amount,
                                      const std::string& icon) {
    IItemCell* cell = NewCell(Utils::EscapeRichText(title) + " x" + Utils::FormatNumber(amount));
    if (cell != nullptr)
        cell->SetDataForItemsWithNoId(title, CellAmount(amount), icon, IItemCell::kCommonRarity, true, title,
                                      false);
}

// Places what was added since Clear and sets the heights, so it has to run after the last entry.
// Five cells at three a row give rows at 0 and -216 and a content height of 432.
void UIReportComponentItems::Fit() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    // The cells in rows from the top left, as many a row as the width holds; text lines one a row.
    const float width = WidthOf(*content);
    // The last cell of a row needs no gap after it, so one gap is added to the width before
    // dividing. A width of 632 gives 648 / 216 = 3 cells, and 631 gives 2. At least one column is
    // kept, so a very narrow content still gets its cells.
    const int perRow = std::max(1, static_cast<int>((width + kItemCellGap) / (kItemCell + kItemCellGap)));
    float y = 0, rowHeight = 0;
    int column = 0;
    for (SceneObject* child : content->Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || !child->ActiveSelf()) continue;
        const bool cell = child->GetComponent<IItemCell>() != nullptr;
        // A text line starts a new row even when the current one has space left. For the first
        // child rowHeight is still 0, so nothing is skipped at the top.
        if (!cell || column == perRow) {
            y += rowHeight;
            column = 0;
            rowHeight = 0;
        }
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        rect->anchoredPosition = {cell ? static_cast<float>(column) * (kItemCell + kItemCellGap) : 0, -y};
        rowHeight = std::max(rowHeight, rect->sizeDelta.y + (cell ? kItemCellGap : 4));
        // A text line marks its row as full, which sends the next child, cell or line, to a new
        // row.
        column = cell ? column + 1 : perRow;
    }
    y += rowHeight;
    if (auto* rect = content->GetComponent<RectTransform>()) rect->sizeDelta.y = y;
    // The 60 on top is the room for the title, since the content begins 56 below the top edge.
    // With no entries this leaves the title alone.
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = y + 60;
}

// Takes the server's list of objects with "id" and "amount". A missing list, a value that is no
// list, and elements without a usable id add nothing, while an id the catalogue lacks is still
// shown, under the id itself.
void UIReportComponentItems::AddBattleItems(const JsonNode* items) {
    if (items == nullptr || !items->is_array()) return;
    for (const JsonNode& element : items->get_array()) {
        if (!element.is_object()) continue;
        const JsonObject& object = element.get_object();
        const JsonNode* id = object.if_contains("id");
        const std::string idText = IdText(id);
        if (idText.empty()) continue;
        AddItem(CatalogueCopy(id), idText, AmountOf(object.if_contains("amount")), true);
    }
}

// Earned and bonus experience are separate cells, and an amount of 0 or less gets none: 500 earned
// with no bonus gives one cell.
void UIReportComponentItems::AddExperience(std::int64_t earned, std::int64_t bonus) {
    constexpr int kNoRarity = 99;
    const std::pair<std::int64_t, const char*> cells[] = {{earned, "XPResource"}, {bonus, "LordXpBonus"}};
    for (const auto& [amount, term] : cells) {
        if (amount <= 0) continue;
        const std::string title = texts::Term(term);
        if (IItemCell* cell = NewCell(Utils::EscapeRichText(title) + " x" + Utils::FormatNumber(amount)))
            cell->SetDataForItemsWithNoId(title, CellAmount(amount), "xp_l", kNoRarity, true, title, false);
    }
}

void UIReportComponentItems::SetAsBattleReport(const JsonNode* items) {
    Clear();
    views::SetText(_name, texts::Term("Items"));
    AddBattleItems(items);
    Fit();
}

void UIReportComponentItems::SetAsRallyFort(const RallyMemberReport& member) {
    Clear();
    const std::string name =
        member.AllianceAcronym.empty() ? member.Name : "<" + member.AllianceAcronym + ">" + member.Name;
    // The whole name is escaped before the bold markup goes around it. Otherwise the "<ABC>" of an
    // acronym would be read as a tag, and a name could bring markup of its own.
    views::SetText(_name, "<b>" + Utils::EscapeRichText(name) + "</b>");
    // A member without loot items gets the name alone, with no experience cells either.
    if (!member.LootItems.empty()) {
        const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
        for (const FortRallyMemberReward& reward : member.LootItems)
            AddItem(catalogue.GetItem(reward.ItemId), std::to_string(reward.ItemId), reward.ItemAmount, true);
        AddExperience(member.XpEarned, member.XpBonus);
    }
    Fit();
}

void UIReportComponentItems::SetAsMonsterAttack(const ReportMonsterAttack& report) {
    Clear();
    views::SetText(_name, texts::Term("Items"));
    // The loot may be null; the experience cells are then the whole content.
    AddBattleItems(report.LootItems.get());
    AddExperience(report.XpEarned, report.XpBonus);
    Fit();
}

void UIReportComponentItems::SetAsSystemMessage(const MailThreadSystemMessage& message) {
    Clear();
    views::SetText(_name, texts::Term("Items"));
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    for (const ItemModel& entry : message.Items) {
        const std::shared_ptr<Item> item = catalogue.GetItem(std::string_view(entry.Id));
        // Capped before the cast, because an unsigned amount above INT64_MAX would turn negative.
        const auto amount = static_cast<std::int64_t>(std::min<std::uint64_t>(entry.Amount, INT64_MAX));
        // The description gives the plain title, or the id when the catalogue has no such item,
        // with the line's own amount. What the cell shows is decided by ShowRewardLine.
        IItemCell* cell = NewCell(Utils::EscapeRichText(item ? item->GetTitle() : entry.Id) + " x" +
                                  Utils::FormatNumber(amount));
        // Gold as the message's amount of gold, a troop item as the troops it holds.
        if (cell != nullptr) ShowRewardLine(*cell, entry, GoldQuantity::FromLine, false, true);
    }
    Fit();
}

void UIReportComponentItems::SetAsStorePack(const ReportStorePack& pack) {
    using Kind = ReportStorePack::StorePackReportLootExceptions;
    Clear();
    views::SetText(_name, texts::Term("Items"));
    // When the pack was received as a game token, its gold, builders, bonuses and alliance gift
    // are left out and only the entries of PackItems are shown.
    if (!pack.IsPackGameTokenReceived) {
        for (const auto& [kind, amount] : pack.PackExceptions) {
            switch (kind) {
                case Kind::Gold: {
                    // A subscription's gold comes each day of its days.
                    const std::int64_t shown =
                        pack.Days >= 2 ? static_cast<std::int64_t>(amount) * pack.Days : amount;
                    AddNamed(texts::Term("Gold"), shown, "gold_l");
                    // The extra gold of the web shop equals the normal amount and has a cell of
                    // its own: 100 gold over 30 days shows 3000 as gold and 3000 again as bonus
                    // gold.
                    if (pack.WebShopExtraGold)
                        AddNamed(texts::Term("Bonus") + " " + texts::Term("Gold"), shown, "gold_l");
                    break;
                }
                case Kind::OneTimeGold:
                    // Not multiplied by the days, unlike the gold above.
                    AddNamed(texts::Term("Gold"), amount, "gold_l");
                    break;
                case Kind::SecondBuilder:
                    AddNamed(texts::Term("2ndBuilderName"), amount, "second_construction_icon");
                    break;
                case Kind::SecondResearch:
                    AddNamed(texts::Term("2ndResearchName"), amount, "second_research_icon");
                    break;
            }
        }
        for (const auto& [bonus, value] : pack.PackBonuses) {
            // Days can be 0 for a pack that is no subscription; it counts as 1 here so that the
            // bonus does not become 0. The value is widened first, so the product is formed in 64
            // bits.
            const std::int64_t total = static_cast<std::int64_t>(value) * std::max(pack.Days, 1);
            const auto image = BonusTypes::GetBonusImageDetails(static_cast<std::int32_t>(bonus));
            AddNamed(Utils::FormatNumber(total) + "% " +
                         BonusTypes::GetBonusLocalizedName(static_cast<std::int32_t>(bonus)),
                     1, image ? image->ImageName : std::string());
        }
    }
    for (const JsonNode& element : pack.PackItems) {
        if (!element.is_object()) continue;
        const JsonObject& object = element.get_object();
        const JsonNode* id = object.if_contains("id");
        const std::string idText = IdText(id);
        if (idText.empty()) continue;
        std::int64_t amount = AmountOf(object.if_contains("amount"));
        // Items come once for each day as well: 2 a day for 7 days show as 14. Without days the
        // amount stays as it is.
        if (pack.Days > 0) amount *= pack.Days;
        AddItem(CatalogueCopy(id), idText, amount, true);
    }
    // The alliance gift the pack brings its alliance.
    if (pack.GiftId >= 1 && !pack.IsPackGameTokenReceived)
        if (const auto gift = Ports::Get<AllianceGiftLooksPort>().GiftLook(pack.GiftId)) {
            // Only the cell shows the number for the gold prize; the recorded description keeps
            // the gift's name.
            const std::string details = pack.GiftId == kGoldPrizeGift ? Utils::FormatNumber(1) : gift->Name;
            if (IItemCell* cell = NewCell(Utils::EscapeRichText(gift->Name) + " x1"))
                cell->SetDataForItemsWithNoId(Utils::EscapeRichText(details), 1, gift->Icon,
                                              static_cast<int>(gift->Rarity), true,
                                              Utils::EscapeRichText(details), false);
        }
    Fit();
}

// The presence of RewardItems picks the form: with them the title names the castle level, without
// them it is the general rewards title and gold is the only possible entry.
void UIReportComponentItems::SetAsInviteReport(const ReportInvite& report) {
    Clear();
    views::SetText(_name, report.RewardItems ? Utils::ReplaceAll(texts::Term("CastleRewardsTitle"), "{LEVEL}",
                                                                 std::to_string(report.CastleLevel))
                                             : texts::Term("Rewards"));
    // Gold comes first and does not depend on the item list; an amount of 0 gets no cell.
    if (report.GoldAmount > 0) AddNamed(texts::Term("Gold"), report.GoldAmount, "gold_l");
    if (report.RewardItems) AddBattleItems(&*report.RewardItems);
    Fit();
}

// Leaves the title label as it was, unlike the other Set methods of this component. Null tokens
// are skipped, so the empty fallback name is never shown.
void UIReportComponentItems::SetAsTokens(const std::vector<std::shared_ptr<Item>>& tokens) {
    Clear();
    for (const std::shared_ptr<Item>& token : tokens)
        if (token) AddItem(token, {}, token->Amount, true);
    Fit();
}

void UIReportComponentItems::SetAsShopEventReward(const ReportShopEventReward& report) {
    SetAsTokens(report.Tokens);
}

void UIReportComponentItems::SetAsPendingBuyForAFriend(const ReportPendingBuyForAFriend& report) {
    SetAsTokens(report.Tokens);
}

// The recorded descriptions in the order they were added, the same whether an entry became a cell
// or a text line.
std::vector<std::string> UIReportComponentItems::Cells() const {
    return shown_;
}

UIReportComponentItems* UIReportComponentItems::Build(SceneObject& parent, float width) {
    SceneObject* root = views::MakeRect("Items", &parent, {width, 60});
    auto* items = root->AddComponent<UIReportComponentItems>();
    Text* title = RowLabel("Title", *root, width, 50, 30);
    auto* titleRect = title->Object().GetComponent<RectTransform>();
    titleRect->anchorMin = titleRect->anchorMax = titleRect->pivot = {0.5f, 1};
    items->_name = Weak<Text>(title);
    // Built with no height; Fit sets it. With its pivot at the top the content then grows
    // downwards, away from the title.
    SceneObject* content = views::MakeRect("Content", root, {width - 40, 0});
    auto* rect = content->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -56};
    items->_content = Weak<SceneObject>(content);
    return items;
}

// Exchange item.

void UIReportComponentExchangeItem::Set(const std::shared_ptr<Item>& removedItem,
                                        const std::shared_ptr<Item>& receivedItem) {
    const auto describe = [](const std::shared_ptr<Item>& item) {
        return item ? Utils::EscapeRichText(item->GetTitle()) + " x" + Utils::FormatNumber(item->Amount)
                    : std::string("?");
    };
    // Recorded before the cells are filled, so the texts are right even when a cell could not be
    // built.
    shown_ = {describe(removedItem), describe(receivedItem)};
    const auto fill = [](const Weak<SceneObject>& cell, const std::shared_ptr<Item>& item) {
        // A cell that was not built, or that lacks the cell interface, is passed over; there is no
        // text line in its place as in the item grid.
        if (SceneObject* object = cell.Get())
            if (IItemCell* view = object->GetComponent<IItemCell>()) {
                if (item != nullptr)
                    view->SetData(item, true, true, false);
                else  // an item the catalogue does not know
                    view->SetDataForItemsWithNoId("?", 0, "", IItemCell::kCommonRarity, true, "?", false);
                object->SetActive(true);
            }
    };
    fill(_template1, removedItem);
    fill(_template2, receivedItem);
}

// The cells are centred at -200 and 200 and are 200 wide, so they leave the stretch from -100 to
// 100 free for the arrow, which takes 120 of it.
UIReportComponentExchangeItem* UIReportComponentExchangeItem::Build(SceneObject& parent, float width,
                                                                    const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, {width, kItemCell + 20});
    auto* row = root->AddComponent<UIReportComponentExchangeItem>();
    const auto cell = [root](const char* cellName, float x) {
        SceneObject* object = Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*root, cellName);
        if (object == nullptr) return Weak<SceneObject>();
        auto* rect = object->GetComponent<RectTransform>();
        rect->sizeDelta = {kItemCell, kItemCell};
        rect->anchoredPosition = {x, 0};
        object->SetActive(true);
        return Weak<SceneObject>(object);
    };
    row->_template1 = cell("Given", -kItemCell);
    row->_template2 = cell("Received", kItemCell);
    Text* arrow = views::Label("Arrow", root, {120, 80}, {}, 48, kComponentInk);
    arrow->alignment = Text::Alignment::Center;
    arrow->text = ">";
    return row;
}

// Resources.

void UIReportComponentResources::SetAsBattle(const ReportBattle& report) {
    // Only a defending player's resources are shown as lost; on the attacking side the same table
    // is shown as not lost.
    Fill(report.ResourcesList, report.BattlePlayerSide == ReportBattleSide::Defender);
}

// Picks the table by the report's actual type. A report of another type is filled from an empty
// table, which also removes what an earlier report left.
void UIReportComponentResources::SetAsDefault(const MailThreadReport& report) {
    static const std::map<std::int32_t, std::int64_t> kNone;
    if (const auto* scout = dynamic_cast<const ReportScout*>(&report))
        return Fill(scout->ScoutedResources, false);
    if (const auto* tax = dynamic_cast<const ReportKingTax*>(&report)) return Fill(tax->Resources, false);
    Fill(kNone, false);
}

// Rebuilds the row from nothing, one holder per cell that ResourceCells returns for the table, in
// its order.
void UIReportComponentResources::Fill(const std::map<std::int32_t, std::int64_t>& table, bool lost) {
    ClearChildren(_content);
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    const auto cells = mail::report_views::ResourceCells(table, lost);
    // Five cells fill the width. A content 560 wide gives cells of 112, with the first centred at
    // -280 + 56 = -224 and the fifth at 224.
    const float width = WidthOf(*content) / 5;
    float x = -WidthOf(*content) / 2 + width / 2;
    for (const auto& cell : cells) {
        SceneObject* holder =
            views::MakeRect("Resource " + std::to_string(cell.id), content, {width, 70}, {x, 0});
        views::Picture("Icon", holder, {50, 50}, {-width / 2 + 30, 0}, cell.sprite);
        Text* text = views::Label("Amount", holder, {width - 70, 60}, {30, 0}, 28, kComponentInk);
        text->alignment = Text::Alignment::Left;
        text->text = cell.text;
        x += width;
    }
}

// Reads the amounts back from the labels in the scene, so it tells what is there now. Without a
// content object the list is empty.
std::vector<std::string> UIReportComponentResources::Cells() const {
    std::vector<std::string> cells;
    if (SceneObject* content = _content.Get())
        for (SceneObject* holder : content->Children())
            if (const Text* text = holder->GetComponentInChildren<Text>(); text != nullptr)
                cells.push_back(text->text);
    return cells;
}

UIReportComponentResources* UIReportComponentResources::Build(SceneObject& parent, float width) {
    SceneObject* root = views::MakeRect("Resources", &parent, {width, 80});
    auto* resources = root->AddComponent<UIReportComponentResources>();
    resources->_content = Weak<SceneObject>(views::MakeRect("Content", root, {width - 40, 70}));
    return resources;
}

// Battle side header.

void UIReportComponentBattlePlayerHeader::BindParts() {
    // The listener holds a weak reference, so a tap after the header is destroyed does nothing.
    // The button has to be set before this runs, and a second call would add a second listener,
    // making one tap go to the map twice.
    const Weak<UIReportComponentBattlePlayerHeader> self(this);
    if (ScaleButton* button = _coordsButton.Get())
        button->onClick.AddListener([self] {
            if (UIReportComponentBattlePlayerHeader* header = self.Get()) header->GoToMap();
        });
}

// Sets up one side of the battle and remembers its position for GoToMap, so it can be called again
// with another report or side.
void UIReportComponentBattlePlayerHeader::Set(const ReportBattle& report, bool asAttacker) {
    views::SetText(_nameLabel, mail::report_views::BattleSideName(report, asAttacker));
    // The side's own position and its map button; a side the server gives no position has neither.
    const auto& location = asAttacker ? report.AttackerCoordinates2D : report.DefenderCoordinates2D;
    // Without a position the stored coordinates fall back to 0, 0. The button is hidden in that
    // case, so a tap cannot lead there.
    x_ = location ? location->x : 0;
    y_ = location ? location->y : 0;
    views::SetText(_coordsLabel, location ? KingdomsHandler::GetDisplayCoordinatesWithKingdomString(x_, y_)
                                          : std::string());
    views::Show(_coordsButton, location.has_value());
}

// The stored position is converted to displayed coordinates at the tap; the third component is the
// kingdom the map is to open.
void UIReportComponentBattlePlayerHeader::GoToMap() {
    const GridVector3 shown = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(GridVector{x_, y_});
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(shown.x), static_cast<int>(shown.y),
                                             static_cast<int>(shown.z));
}

UIReportComponentBattlePlayerHeader* UIReportComponentBattlePlayerHeader::Build(SceneObject& parent,
                                                                                Vector2 size, Vector2 at) {
    SceneObject* root = views::MakeRect("Header", &parent, size, at);
    // A dark band: the side's result colour (green, red or orange) reads on it.
    root->AddComponent<Image>()->color = Color{0.02f, 0.02f, 0.02f, 1};
    auto* header = root->AddComponent<UIReportComponentBattlePlayerHeader>();
    Text* name = views::Label("Name", root, {size.x - 20, 46}, {0, 22}, 30);
    name->alignment = Text::Alignment::Center;
    header->_nameLabel = Weak<Text>(name);
    auto* button = views::MakeButton<ScaleButton>("Coordinates", root, {size.x - 20, 44}, {0, -26}, "", 24);
    header->_coordsButton = Weak<ScaleButton>(button);
    header->_coordsLabel = Weak<Text>(views::Caption(button));
    // Comes last, since it reads the button reference set above.
    header->BindParts();
    return header;
}

// Battle side body.

void UIReportComponentBattlePlayer::SetAsAttacker(const ReportBattle& report) {
    Fill(report, true);
}

void UIReportComponentBattlePlayer::SetAsDefender(const ReportBattle& report) {
    Fill(report, false);
}

// Shared by both sides, with `asAttacker` choosing the commander and the data rows. It goes from
// top to bottom, because the rows' place depends on whether a portrait was built, and the
// component's height depends on both.
void UIReportComponentBattlePlayer::Fill(const ReportBattle& report, bool asAttacker) {
    views::SetText(_heading, mail::report_views::BattleSideHeading(report, asAttacker));
    const auto& commander = asAttacker ? report.AttackerCommander : report.DefenderCommander;
    views::SetText(_commanderName,
                   mail::report_views::CommanderLine(commander.get(), commander ? commander->Side : 0));
    // The commander's portrait at the report's level under its line; none without a commander or
    // for one the player's commander table lacks.
    if (SceneObject* shown = _commanderButton.Get()) DestroyImmediate(shown);
    // The portrait hangs on the component itself and not on the rows' root, so clearing the rows
    // does not remove it. The reference is reset because the new report may bring no portrait.
    _commanderButton = {};
    // The commander line begins at 48 and is 50 high, which leaves 6 before the rows. Build places
    // the rows at the same 104.
    float rowsTop = 104;
    if (commander != nullptr)
        if (SceneObject* portrait = Ports::Get<MarchCommanderButtonsPort>().BuildReinforcementCommanderButton(
                Object(), kPortrait, commander->Id, commander->Level, commander->Side)) {
            portrait->SetName("Commander Button");
            auto* at = portrait->GetComponent<RectTransform>();
            at->anchorMin = at->anchorMax = at->pivot = {0.5f, 1};
            at->anchoredPosition = {0, -rowsTop};
            _commanderButton = Weak<SceneObject>(portrait);
            // Moves the rows below the portrait, with a gap of 6. When none was built they stay at
            // 104.
            rowsTop += kPortrait + 6;
        }
    ClearChildren(_troopInfoItemRoot);
    SceneObject* root = _troopInfoItemRoot.Get();
    if (root == nullptr) return;
    // Set on each fill, so the rows move back up when a side with a portrait is followed by one
    // without.
    if (auto* at = root->GetComponent<RectTransform>()) at->anchoredPosition.y = -rowsTop;
    std::size_t index = 0;
    const auto& data = asAttacker ? report.AttackerBattleData : report.DefenderBattleData;
    for (const auto& entry : data)
        mail::report_views::ValuesRow("Row " + std::to_string(index++), *root, WidthOf(*root), 40, 24)
            ->SetForMonsterReport(entry.first, entry.second, entry == data.back());
    const float height = StackChildren(*root, 2);
    // Three rows 40 high make a stack of 124; without a portrait the component becomes 124 + 104 +
    // 6 = 234 high.
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = height + rowsTop + 6;
}

std::vector<std::string> UIReportComponentBattlePlayer::Rows() const {
    return mail::report_views::ValuesRowTexts(_troopInfoItemRoot.Get());
}

// Places the heading band, the commander line and the rows from the top edge down, so a later
// change of height by Fill leaves them where they are. The height in `size` holds only until the
// first fill.
UIReportComponentBattlePlayer* UIReportComponentBattlePlayer::Build(SceneObject& parent, Vector2 size,
                                                                    Vector2 at) {
    SceneObject* root = views::MakeRect("Side", &parent, size, at);
    auto* rect = root->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    auto* side = root->AddComponent<UIReportComponentBattlePlayer>();
    const auto top = [](SceneObject& part, float y) {
        auto* r = part.GetComponent<RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1};
        r->anchoredPosition = {0, y};
    };
    // The heading in the side's result colour, on a dark band where each of them reads.
    SceneObject* band = views::MakeRect("Heading", root, {size.x, 44});
    band->AddComponent<Image>()->color = Color{0.02f, 0.02f, 0.02f, 1};
    top(*band, 0);
    Text* heading = views::Label("Text", band, {size.x - 20, 44}, {}, 28);
    heading->alignment = Text::Alignment::Center;
    side->_heading = Weak<Text>(heading);
    Text* commander = views::Label("Commander", root, {size.x, 50}, {}, 24, kComponentInk);
    commander->alignment = Text::Alignment::Center;
    // A long commander line shrinks from 24 down to 16 to stay in its 50 units and off the rows
    // below.
    commander->enableAutoSizing = true;
    commander->fontSizeMax = 24;
    commander->fontSizeMin = 16;
    top(commander->Object(), -48);
    side->_commanderName = Weak<Text>(commander);
    SceneObject* rows = views::MakeRect("Rows", root, {size.x - 10, 0});
    top(*rows, -104);
    side->_troopInfoItemRoot = Weak<SceneObject>(rows);
    return side;
}

}  // namespace bluegray
