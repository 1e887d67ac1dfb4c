/*
 * Keeps a strip with two recycling lists under a store pack card. ShowFor is the way in: it finds
 * the strip among the card's children by name, builds it for the first fixed subscription, and
 * passes it the card's pack. Show copies the pack's lines into two vectors and reloads both lists,
 * which then call back into this class as their source for the number, size and content of their
 * cells. While the strip is enabled it also listens for a change of the player's side, which takes
 * the pack from the card and hides the strip.
 */
#include "store/ui/subscriptions/ui_subscription_card_lists.hpp"

#include <string>

#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The viewport is two rows of 130 high, and further lines are reached by scrolling.
constexpr float kListWidth = 460;
constexpr float kListHeight = 260;
constexpr const char* kStripName = "Subscription Lists";

bool FixedRole(const IAPStoreProduct& pack) {
    return pack.ProductBackEndId == store::PlayerSubscriptions::kSecondBuilderPackId ||
           pack.ProductBackEndId == store::PlayerSubscriptions::kSecondResearchPackId;
}

// Stacks a title over a scrolling list in a column 320 high. The title centre is at 160 - 24 =
// 136, so it covers 114 to 158, and the list at -22 covers -152 to 108, which leaves a gap of 6
// between them. The list keeps a plain pointer to its source, so the source has to outlive it;
// here the source sits on the strip that holds the column.
RecyclingList* MakeList(const std::string& name, SceneObject& strip, float x, const std::string& titleTerm,
                        IRecyclingListSource& source) {
    using namespace views;
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    SceneObject* column = MakeRect(name, &strip, {kListWidth, kListHeight + 60}, {x, 0});
    Text* title = Label("Title", column, {kListWidth, 44}, {0, (kListHeight + 60) * 0.5f - 24}, 28, dark);
    title->text = texts::Term(titleTerm);
    ScrollRect* scroll = MakeVerticalScroll("List", column, {kListWidth, kListHeight}, {0, -22});
    scroll->horizontal = false;
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = kListHeight;
    list->Delegate = &source;
    return list;
}

}  // namespace

void UISubscriptionCardListRow::SetData(const StoreProductDisplay& line) {
    if (Image* icon = _icon.Get()) icon->spriteName = line.displayIcon;
    // Escaped so that markup characters in a line's text are shown and not read as rich text tags.
    views::SetText(_name, Utils::EscapeRichText(line.displayText));
}

RecyclingCellView* UISubscriptionCardListRow::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Row", &parent, {kListWidth, UISubscriptionCardLists::kCellSize}, {});
    Image* background = root->AddComponent<Image>();
    background->color = Color{0.85f, 0.8f, 0.7f, 1};
    auto* row = root->AddComponent<UISubscriptionCardListRow>();
    row->_icon = Weak<Image>(Picture("Icon", root, {100, 100}, {-kListWidth * 0.5f + 60, 0}));
    row->_name = Weak<Text>(Label("Name", root, {320, 110}, {60, 0}, 26, Color{0.12f, 0.1f, 0.08f, 1}));
    return row;
}

UISubscriptionCardLists* UISubscriptionCardLists::Of(const UIComponentStorePack& card) {
    const SceneObject* strip = card.Object().Find(kStripName);
    return strip != nullptr ? strip->GetComponent<UISubscriptionCardLists>() : nullptr;
}

void UISubscriptionCardLists::ShowFor(UIComponentStorePack& card) {
    const bool fixed = card._currentProduct && FixedRole(*card._currentProduct);
    UISubscriptionCardLists* lists = Of(card);
    if (!fixed) {
        // The strip is only switched off, so the same one serves the next fixed subscription on
        // this card.
        if (lists != nullptr) lists->Object().SetActive(false);
        return;
    }
    if (lists == nullptr) lists = Build(card);
    lists->Object().SetActive(true);
    lists->Show(*card._currentProduct);
}

void UISubscriptionCardLists::Show(const IAPStoreProduct& pack) {
    // The lines are copied, so the lists keep valid data after the card lets go of its pack.
    _baseBonuses = pack.PerksOffering;
    _baseBonuses.insert(_baseBonuses.end(), pack.PermanentBuffsOffering.begin(),
                        pack.PermanentBuffsOffering.end());
    _dailyLoot = pack.ProductOffering;
    for (const Weak<RecyclingList>* list : {&_townBonusScroller, &_dailyLootScroller}) {
        if (RecyclingList* shown = list->Get()) shown->ReloadData(0);
    }
}

const std::vector<StoreProductDisplay>& UISubscriptionCardLists::LinesOf(const RecyclingList& list) const {
    // Both lists share this one source and are told apart by address: whatever is not the town
    // bonus list gets the daily loot.
    return &list == _townBonusScroller.Get() ? _baseBonuses : _dailyLoot;
}

std::int32_t UISubscriptionCardLists::GetNumberOfCells(RecyclingList& list) {
    return static_cast<std::int32_t>(LinesOf(list).size());
}

float UISubscriptionCardLists::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kCellSize;
}

RecyclingCellView* UISubscriptionCardLists::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UISubscriptionCardListRow::Build);
    auto* row = dynamic_cast<UISubscriptionCardListRow*>(view);
    const std::vector<StoreProductDisplay>& lines = LinesOf(list);
    // An index outside the lines gives back the recycled row as it is, without reading past the
    // end of the vector.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= lines.size()) return view;
    row->Object().SetName("Row " + std::to_string(dataIndex));
    row->SetData(lines[static_cast<std::size_t>(dataIndex)]);
    return row;
}

void UISubscriptionCardLists::OnEnable() {
    const Weak<UISubscriptionCardLists> self(this);
    side_ = GameManagerEvents::OnRefreshPlayerSide.Subscribe([self] {
        UISubscriptionCardLists* lists = self.Get();
        UIComponentStorePack* card = lists != nullptr ? lists->_card.Get() : nullptr;
        if (card == nullptr) return;
        // Without a pack, ShowFor takes the card for one that is not a fixed subscription and
        // keeps the strip hidden. Switching the strip off also ends this subscription through
        // OnDisable.
        card->_currentProduct.reset();
        lists->Object().SetActive(false);
    });
}

void UISubscriptionCardLists::OnDisable() {
    side_.Dispose();
}

UISubscriptionCardLists* UISubscriptionCardLists::Build(UIComponentStorePack& card) {
    using namespace views;
    const RectTransform* frame = card.Object().GetComponent<RectTransform>();
    const float cardHeight = frame != nullptr ? frame->sizeDelta.y : 300;
    const float width = frame != nullptr ? frame->sizeDelta.x : 980;
    // With the fallback height of 300 the centre lies at -(300 + 340) / 2 = -320. The strip is 320
    // high and so covers -160 to -480, which leaves 10 free below the card's edge at -150 and 10
    // at the end of the reserved room.
    SceneObject* strip = MakeRect(kStripName, &card.Object(), {width, kStripHeight - 20},
                                  {0, -(cardHeight + kStripHeight) * 0.5f});
    Image* background = strip->AddComponent<Image>();
    background->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* lists = strip->AddComponent<UISubscriptionCardLists>();
    lists->_card = Weak<UIComponentStorePack>(&card);
    lists->_townBonusScroller = Weak<RecyclingList>(
        MakeList("Town Bonus", *strip, -width * 0.25f, "autoRenewableSubscriptionBaseBonuses", *lists));
    lists->_dailyLootScroller = Weak<RecyclingList>(
        MakeList("Daily Loot", *strip, width * 0.25f, "autoRenewableSubscriptionDailyLoot", *lists));
    return lists;
}

}  // namespace bluegray
