/*
 * Shows one mail report, system message or thread group inside the mail window. The host turns the
 * thread it is given into a numeric key, hides the views built so far, builds the view for that
 * key on first use and opens it. Views are kept by key and filled again for the next thread, so a
 * fill has to reset what the previous thread left. The text and battle views look their thread up
 * again in the game model when opened, which is why the host sets its Current fields before it
 * opens a view. They then fill their parts, work out the layout from the parts' heights and have
 * the mail marked as read.
 */
#include "mail/ui/ui_mail_reports_view.hpp"

#include <algorithm>
#include <string>

#include "alliance/ports/alliance_member_rows.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_looks.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_reads.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "mail/ui/reports/report_view_looks.hpp"
#include "mail/ui/reports/ui_mail_group_view.hpp"
#include "mail/ui/reports/ui_mail_report_donations.hpp"
#include "mail/ui/reports/ui_mail_report_gift.hpp"
#include "mail/ui/reports/ui_mail_report_header.hpp"
#include "mail/ui/reports/ui_mail_report_monster.hpp"
#include "mail/ui/reports/ui_mail_report_scout.hpp"
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "military/ports/skill_tree_items_port.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/item_model.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ReportType = MailThreadReport::ReportType;

// The types that have a view: the battles have their own, every other a text view.
bool HasView(ReportType type) {
    // The bounds leave out None (0) and anything past BuyForAFriendResult (25), so a type added to
    // the enum gets no view until the upper bound is raised. Trade (18) lies inside the range and
    // is excluded by name.
    const auto value = static_cast<std::int32_t>(type);
    return value >= 1 && value <= 25 && type != ReportType::Trade;
}

// Takes the host's key as a number, since that key can also stand for a group. RallyFort is not
// counted here: the host gives it the monster view.
bool IsBattle(std::int32_t type) {
    return type == static_cast<std::int32_t>(ReportType::RallyPlayer) ||
           type == static_cast<std::int32_t>(ReportType::Attack);
}

// The thread as the game model holds it now: a report by its thread id, a system message by its
// id; none when it is gone.
std::shared_ptr<MailThreadData> Stored(const std::shared_ptr<MailThreadData>& thread) {
    // The two kinds live in separate collections with their own ids, so the type decides which
    // collection is asked. A null thread fails both casts and gives nullptr.
    const Game& game = Game::Instance();
    if (const auto* message = dynamic_cast<const MailThreadSystemMessage*>(thread.get()))
        return game.MailThreadSystemMessages.Get(message->Id);
    if (const auto* report = dynamic_cast<const MailThread*>(thread.get()))
        return game.MailThreads.Get(report->ThreadId);
    return nullptr;
}

// The report's rows of numbers, one "label: value" a line; empty for a thread without.
std::string ReportRows(const MailThreadData& thread) {
    // The line break follows every row, the last one too: two rows give "a: 1\nb: 2\n".
    const auto* typed = dynamic_cast<const MailThreadReport*>(&thread);
    std::string rows;
    if (typed == nullptr) return rows;
    for (const auto& [label, value] : mail::ReportFightRows(*typed)) rows += label + ": " + value + "\n";
    return rows;
}

constexpr Color kPage{0.97f, 0.95f, 0.88f, 1};

// The view's frame under the holder: a light page with a scroll view over it.
ScrollRect* ViewFrame(SceneObject& parent, Vector2 size, const std::string& name, SceneObject*& root) {
    // Hands back two objects: the root, to which the caller adds its view component, and the
    // scroll view, whose content holds the parts. The scroll view is 20 shorter than the page
    // behind it.
    root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = kPage;
    return views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
}

}  // namespace

// The table is indexed by the enum's value, so its order must follow the enum. The host names its
// views' scene objects with it, as in "ThreadReport-Scout" for type 7.
std::string ReportTypeName(ReportType type) {
    static const char* const names[] = {"None",
                                        "DailyAllianceResearch",
                                        "WeeklyAllianceResearch",
                                        "AllianceGiftLevel",
                                        "RallyPlayer",
                                        "RallyFort",
                                        "Attack",
                                        "Scout",
                                        "MonsterAttack",
                                        "AcceptedInvite",
                                        "KingTax",
                                        "KingdomPassExpired",
                                        "ShieldDeactivated",
                                        "ShopEventExchange",
                                        "ShopEventReward",
                                        "StaminaRefund",
                                        "PurchasePack",
                                        "SupplyExpired",
                                        "Trade",
                                        "UnlockAllianceResearch",
                                        "SystemMessage",
                                        "AvAMatchmaking",
                                        "SystemWelcomeBackMessage",
                                        "ActivatedAllianceExpertise",
                                        "PendingBuyForAFriend",
                                        "BuyForAFriendResult"};
    // The cast to an unsigned type turns a negative value into a huge one, so a single comparison
    // catches both ends. A type of 40 comes back as "40".
    const auto value = static_cast<std::size_t>(type);
    return value < std::size(names) ? names[value] : std::to_string(static_cast<std::int32_t>(type));
}

// Base.

void UIMailReportView::ScrollToTop() {
    // Ends a scroll still waiting from an earlier opening, so that at most one is pending.
    scrollToTop_.Stop();
    // A hidden view gets its position at once instead of through a routine. A normalized position
    // of 1 is the top, 0 the bottom.
    if (!Object().ActiveInHierarchy()) {
        if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
        return;
    }
    // Open asks for the scroll before it fills the page. The wait lets the fill change the page's
    // height first, and the position is set afterwards. The scroll view is passed as a parameter
    // because a coroutine keeps its parameters in its own frame, while a capture would live in the
    // temporary lambda and be gone on resuming. It is held weakly since the view may be destroyed
    // during the wait.
    scrollToTop_ = StartRoutine([](Weak<ScrollRect> held) -> Routine {
        co_await WaitRealtime{0.1};
        if (ScrollRect* scroll = held.Get()) scroll->SetVerticalNormalizedPosition(1);
    }(Weak<ScrollRect>(_scrollRect)));
}

// Text views.

void UIMailReportText::Open() {
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentThread) return;
    // The view shows the model's present object, not the one the host was handed, so changes made
    // since the listing was built are seen.
    auto stored = Stored(reports->CurrentThread);
    if (!stored) return;
    _current = stored;
    Set();
    if (auto message = std::dynamic_pointer_cast<MailThreadSystemMessage>(_current)) {
        // While shown, a claim that went through refills the view.
        const Weak<UIMailReportText> self(this);
        // The subscription lasts until the view is disabled. The refill reads the object kept in
        // _current and does not look the message up in the model again.
        claimed_ = GameManagerEvents::UpdateSystemMessage.Subscribe([self] {
            if (UIMailReportText* view = self.Get()) view->Set();
        });
        // A refused mark is told to the player (the message stays unread).
        mail::GameMail::MarkSystemMessageAsRead(message);
    } else if (auto report = std::dynamic_pointer_cast<MailThread>(_current); report && !report->IsRead) {
        // Reached only for a thread that is still unread, so opening a read report again sends no
        // second mark.
        mail::GameMail::MarkThreadsAsRead(report);
    }
}

// The host disables its views before it opens one, so a hidden text view no longer refills on a
// claim. The next Open subscribes again if it shows a system message.
void UIMailReportText::OnDisable() {
    claimed_.Dispose();
}

// Fills the whole view from _current, both on opening and again after a claim, so it has to be
// repeatable. Each part is shown or hidden anew and the heights are worked out from scratch. The
// order matters: the items and the extra parts come first, because the description takes the
// height they leave.
void UIMailReportText::Set() {
    if (!_current) return;
    const auto message = std::dynamic_pointer_cast<MailThreadSystemMessage>(_current);
    // Tells only that the message carries rewards, claimed or not. Whether they can still be
    // collected is settled at the end, in the button's state.
    const bool rewards = message != nullptr && message->HasRewards;
    // The items the report brought, in the items' cells: a system message's rewards, a purchase's
    // contents, an invitation's rewards, event tokens.
    UIReportComponentItems* items = _itemsComponent.Get();
    // For the three report kinds below, the cells are counted after the fill, so a report that
    // yields no cell hides the whole panel. A message with rewards shows the panel without that
    // count.
    bool itemsShown = false;
    if (items != nullptr) {
        if (rewards) {
            items->SetAsSystemMessage(*message);
            itemsShown = true;
        } else if (const auto* pack = dynamic_cast<const ReportStorePack*>(_current.get())) {
            items->SetAsStorePack(*pack);
            itemsShown = !items->Cells().empty();
        } else if (const auto* invite = dynamic_cast<const ReportInvite*>(_current.get())) {
            items->SetAsInviteReport(*invite);
            itemsShown = !items->Cells().empty();
        } else if (const auto* reward = dynamic_cast<const ReportShopEventReward*>(_current.get())) {
            items->SetAsShopEventReward(*reward);
            itemsShown = !items->Cells().empty();
        }
    }
    views::Show(_lootItems, itemsShown);
    views::Show(_collectButton, rewards);
    // Under the description: a king's tax's resources, or the members an alliance match counts.
    float extras = 0;
    // extras is one height and not a sum: a part further down replaces the value of an earlier
    // one, and the layout reserves room for a single extra part.
    const auto* tax = dynamic_cast<const ReportKingTax*>(_current.get());
    const bool taxShown = tax != nullptr && !tax->Resources.empty();
    views::Show(_componentResources, taxShown);
    if (taxShown) {
        _componentResources.Get()->SetAsDefault(*tax);
        extras = 80;
    }
    // Called with null for any other thread on purpose: the call also removes and hides the rows
    // of the match shown before. SetTreeItem and SetExchangeRows below work the same way.
    if (const float members = SetMemberRows(dynamic_cast<const ReportAvAMatchmaking*>(_current.get()));
        members > 0)
        extras = members;
    // An alliance research's item, as its research tree shows it.
    if (SetTreeItem(_current.get())) extras = kTreeItemSize.y;
    // A shop event's exchanges, one row each.
    const auto* exchange = dynamic_cast<const ReportShopEventExchange*>(_current.get());
    SetExchangeRows(exchange);
    // The height is read only now, after SetExchangeRows has built and stacked this report's rows.
    if (exchange != nullptr && !exchange->ExchangeItems.empty())
        if (SceneObject* rows = _itemsRoot.Get()) extras = rows->GetComponent<RectTransform>()->sizeDelta.y;
    // The items' part: the cells over the collect button of a system message's rewards.
    float lootHeight = 0;
    // The extra 130 makes room for the collect button, which is 100 high. Cells of 240 give a
    // panel of 370 with the button and 260 without it. In the panel of 370 the button's centre
    // lies at -185 + 60 = -125, so its lower edge at -175 is 10 above the panel's.
    if (itemsShown) {
        const auto* cells = items->GetComponent<RectTransform>();
        lootHeight = cells->sizeDelta.y + (rewards ? 130 : 20);
        auto* loot = _lootItems.Get()->GetComponent<RectTransform>();
        loot->sizeDelta.y = lootHeight;
        items->Object().GetComponent<RectTransform>()->anchoredPosition.y = lootHeight / 2 - 10;
        if (ScaleButton* collect = _collectButton.Get())
            collect->Object().GetComponent<RectTransform>()->anchoredPosition.y = -lootHeight / 2 + 60;
    }
    if (UIReportComponentDescription* description = _description.Get()) {
        // The description fills what the page leaves it, at least its own least height; the parts
        // under it follow, and the page grows to hold them.
        auto* rect = description->Object().GetComponent<RectTransform>();
        // Positions are measured from the page's centre. Take a page height of 1000, a loot panel
        // of 370 and extras of 80: below is 390 + 100 = 490 and the description gets 510, provided
        // its least height is no more. The description is centred at 245, the extra part at -70
        // and the loot at -315, whose lower edge is then exactly the page's, -500.
        auto* page = description->Object().Parent()->GetComponent<RectTransform>();
        const float below = (lootHeight > 0 ? lootHeight + 20 : 0) + (extras > 0 ? extras + 20 : 0);
        // When the parts leave too little, the least height wins and the page becomes taller than
        // the visible area, so it scrolls. Starting from pageHeight_ and not from the page's
        // current height lets it shrink back for the next thread.
        rect->sizeDelta.y = std::max(kLeastDescription, pageHeight_ - below);
        page->sizeDelta.y = rect->sizeDelta.y + below;
        const float full = page->sizeDelta.y;
        rect->anchoredPosition.y = (full - rect->sizeDelta.y) / 2;
        float top = full / 2 - rect->sizeDelta.y - 20;
        // All four get the same top edge. They may overlap there because the ones not used by this
        // thread are inactive.
        for (SceneObject* part : {_componentResources.Get() ? &_componentResources.Get()->Object() : nullptr,
                                  _membersLayout.Get(), _itemsRoot.Get(), _treeItemRoot.Get()})
            if (part != nullptr) {
                auto* at = part->GetComponent<RectTransform>();
                at->anchoredPosition.y = top - at->sizeDelta.y / 2;
            }
        // The loot moves down only when an extra part is shown; otherwise it takes the place right
        // under the description.
        if (extras > 0) top -= extras + 20;
        if (SceneObject* loot = _lootItems.Get())
            loot->GetComponent<RectTransform>()->anchoredPosition.y = top - lootHeight / 2;
        if (message)
            description->Set(message);
        else
            description->Set(dynamic_cast<const MailThreadReport*>(_current.get()));
        // The number rows are added after the description has been set, set off by an empty line
        // if it has text of its own.
        if (const std::string rows = ReportRows(*_current); !rows.empty())
            if (Text* text = description->_text.Get())
                text->text += (text->text.empty() ? "" : "\n\n") + rows;
    }
    // From here on the thread is a system message with rewards, so message is not null in the rest
    // of the method.
    if (!rewards) return;
    ScaleButton* collect = _collectButton.Get();
    if (collect == nullptr) return;
    const Weak<UIMailReportText> self(this);
    // The actions hold the view weakly, so a call that arrives after the view is destroyed does
    // nothing.
    collect->SetButtonActions(
        [self] {
            if (UIMailReportText* view = self.Get()) view->SystemMessageCollectSuccess();
        },
        [self] {
            if (UIMailReportText* view = self.Get()) view->SystemMessageCollectError();
        });
    if (Text* label = views::Caption(collect))
        label->text = texts::Term(message->IsRewardClaimed ? "AdminMessageRewardsCollected"
                                                           : "AdminMessageType1Button");
    // The first argument is true only for an unclaimed reward that can be claimed. A claimed one
    // and one that cannot be claimed both give false, but the label tells them apart: only the
    // claimed one reads as collected.
    collect->SetState(!message->IsRewardClaimed && message->CanClaimReward, false);
}

// Rebuilds the rows from nothing on every fill; null or a report without exchanges leaves the root
// empty and inactive.
void UIMailReportText::SetExchangeRows(const ReportShopEventExchange* report) {
    SceneObject* root = _itemsRoot.Get();
    if (root == nullptr) return;
    // The children are copied into a list and destroyed from its end, so the walk does not depend
    // on the parent's own list changing. They go immediately, which means that the count used for
    // the row names below starts at 0 again.
    auto children = root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    const bool shown = report != nullptr && !report->ExchangeItems.empty();
    root->SetActive(shown);
    if (!shown) return;
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    const float width = root->GetComponent<RectTransform>()->sizeDelta.x;
    // Both sides of a row carry the same amount: an entry with amount 3 shows 3 of the removed
    // item against 3 of the received one. An id the catalogue does not resolve still gets its row,
    // with an empty side.
    for (const ItemsExchangeInfo& entry : report->ExchangeItems) {
        std::shared_ptr<Item> given = catalogue.GetItem(entry.removedId);
        std::shared_ptr<Item> received = catalogue.GetItem(entry.receivedId);
        if (given) given->Amount = entry.amount;
        if (received) received->Amount = entry.amount;
        auto* row = UIReportComponentExchangeItem::Build(
            *root, width, "Exchange " + std::to_string(root->Children().size()));
        row->Set(given, received);
    }
    mail::report_views::StackChildren(*root, 10);
}

// Returns the height the rows take, which Set reserves under the description; 0 means that nothing
// is to be reserved.
float UIMailReportText::SetMemberRows(const ReportAvAMatchmaking* report) {
    SceneObject* layout = _membersLayout.Get();
    if (layout == nullptr) return 0;
    auto children = layout->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    auto* rect = layout->GetComponent<RectTransform>();
    // Reset before the early return, so that a hidden list does not keep the height of an earlier
    // match.
    rect->sizeDelta.y = 0;
    // A match that found no opponent tells its reason in the description alone.
    const bool shown = report != nullptr && report->Reason.empty();
    layout->SetActive(shown);
    if (!shown) return 0;
    // The alliance's rows are wider than the page: each is scaled to the page's width.
    constexpr float kRowGap = 6;
    // The scale never exceeds 1, so a wide page does not enlarge the rows. With a page 800 wide,
    // rows of 1000 by 100 would be scaled by 0.8, and the step from one row to the next would be
    // 100 * 0.8 + 6 = 86.
    const float scale = std::min(1.0f, rect->sizeDelta.x / alliance_member_rows::kRowWidth);
    const float step = alliance_member_rows::kRowHeight * scale + kRowGap;
    int rank = 0;
    for (const std::string& name : report->Members) {
        AllianceMemberRow* row = alliance_member_rows::BuildMemberRow(*layout);
        // The rank shown starts at 1, and the list's order decides it. The position below takes
        // one off again, so the first row sits at 0.
        row->SetAvAMatchmakingReport(++rank, name);
        auto* at = row->RowObject().GetComponent<RectTransform>();
        at->localScale = {scale, scale, 1};
        // Anchor and pivot are at the top centre, so scaling pulls a row towards its top edge and
        // the computed step stays right.
        at->anchorMin = at->anchorMax = {0.5f, 1};
        at->pivot = {0.5f, 1};
        at->anchoredPosition = {0, -step * static_cast<float>(rank - 1)};
    }
    // The last row has no gap after it: three rows at a step of 86 take 258 - 6 = 252. The check
    // for no rows keeps the height from becoming -6.
    rect->sizeDelta.y = rank > 0 ? step * static_cast<float>(rank) - kRowGap : 0;
    return rect->sizeDelta.y;
}

// Returns true only when an item was built and shown. The old item is removed and the root hidden
// up front, so each early return leaves nothing of the previous report on the page.
bool UIMailReportText::SetTreeItem(const MailThreadData* thread) {
    SceneObject* root = _treeItemRoot.Get();
    if (root == nullptr) return false;
    auto children = root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    _treeItem = {};
    root->SetActive(false);
    std::int32_t type = 0, level = 0, maxLevel = 0;
    std::string name, sprite;
    if (const auto* research = dynamic_cast<const ReportUnlockedAllianceResearch*>(thread)) {
        type = research->ResearchType;
        name = research->ResearchName;
        sprite = research->ResearchSprite;
        level = static_cast<std::int32_t>(research->Level);
        maxLevel = research->MaxLevel;
    } else if (const auto* expertise = dynamic_cast<const ReportActivatedAllianceExpertise*>(thread)) {
        type = expertise->ResearchType;
        name = expertise->ResearchName;
        sprite = expertise->ResearchSprite;
        level = static_cast<std::int32_t>(expertise->Level);
        maxLevel = expertise->MaxLevel;
    } else {
        return false;
    }
    military::AllianceTreeItemsPort& items = Ports::Get<military::AllianceTreeItemsPort>();
    Component* item = items.BuildAllianceResearchItem(*root, type, {}, kTreeItemSize);
    // Without an item the root stays inactive and Set reserves no height for it.
    if (item == nullptr) return false;
    // The name is escaped so that markup characters in it are shown as text and do not act as rich
    // text tags.
    items.SetReportDisplay(*item, Utils::EscapeRichText(name), sprite, level, maxLevel);
    _treeItem = Weak<Component>(item);
    root->SetActive(true);
    return true;
}

// Reads the rows from the scene itself, so the result matches the last fill. The pointers are
// valid only until the next one, which destroys the rows.
std::vector<UIReportComponentExchangeItem*> UIMailReportText::ExchangeRows() const {
    std::vector<UIReportComponentExchangeItem*> rows;
    if (SceneObject* root = _itemsRoot.Get())
        for (SceneObject* child : root->Children())
            if (auto* row = child->GetComponent<UIReportComponentExchangeItem>()) rows.push_back(row);
    return rows;
}

// Only asks for the claim and changes nothing in the view; the refill comes through the event that
// Open subscribed to. With a report in _current the cast fails and nothing happens.
void UIMailReportText::SystemMessageCollectSuccess() {
    if (auto message = std::dynamic_pointer_cast<MailThreadSystemMessage>(_current))
        mail::GameMail::ClaimSystemMessageRewards(message);
}

// Speaks up only for a reward that is neither claimed nor claimable. A tap on one already
// collected stays silent.
void UIMailReportText::SystemMessageCollectError() {
    const auto* message = dynamic_cast<const MailThreadSystemMessage*>(_current.get());
    if (message == nullptr || message->IsRewardClaimed || message->CanClaimReward) return;
    mail::MailActions::Toast(texts::Term("Notice"), texts::Term("AdminMessageUpdateGameErrorTitle"),
                             "_empty");
}

// Makes every part once, with the optional ones inactive, and leaves it to Set to show what a
// thread needs. The sizes given here to the parts under the description are partly provisional:
// Set works out heights and positions.
UIMailReportText* UIMailReportText::Build(SceneObject& parent, Vector2 size, const std::string& name) {
    SceneObject* root = nullptr;
    ScrollRect* scroll = ViewFrame(parent, size, name, root);
    auto* view = root->AddComponent<UIMailReportText>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    scroll->content.Get()->sizeDelta.y = size.y - 60;
    auto* description = UIReportComponentDescription::Build(*content, size.x - 80, size.y - 60);
    view->_description = Weak<UIReportComponentDescription>(description);
    // The host reads the shown description through this field of the base view, so each view that
    // has a description text must fill it in.
    view->_componentDescription = description->_text;
    view->_componentResources =
        Weak<UIReportComponentResources>(UIReportComponentResources::Build(*content, size.x - 80));
    view->_componentResources.Get()->Object().SetActive(false);
    SceneObject* members = views::MakeRect("Members", content, {size.x - 80, 0});
    members->SetActive(false);
    view->_membersLayout = Weak<SceneObject>(members);
    // The same height as the page gets above, kept because Set changes the page's height and needs
    // the first value again. For a size of 1200 it is 1140.
    view->pageHeight_ = size.y - 60;
    // A research report's tree item under the description.
    SceneObject* tree = views::MakeRect("Research", content, {size.x - 80, kTreeItemSize.y});
    tree->SetActive(false);
    view->_treeItemRoot = Weak<SceneObject>(tree);
    // A shop event's exchange rows under the description.
    SceneObject* exchanges = views::MakeRect("Exchanges", content, {size.x - 80, 0});
    exchanges->SetActive(false);
    view->_itemsRoot = Weak<SceneObject>(exchanges);
    // The items of the report over the collect button of a system message's rewards.
    SceneObject* loot = views::MakeRect("Items", content, {size.x - 80, 360}, {0, -size.y / 2 + 200});
    loot->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    view->_itemsComponent = Weak<UIReportComponentItems>(UIReportComponentItems::Build(*loot, size.x - 120));
    // Made without a label, because Set writes one according to whether the reward is claimed.
    view->_collectButton =
        Weak<ScaleButton>(views::MakeButton<ScaleButton>("Collect", loot, {320, 100}, {}, ""));
    view->_lootItems = Weak<SceneObject>(loot);
    loot->SetActive(false);
    return view;
}

// Battle view.

void UIMailReportBattle::BindParts() {
    // Each call adds listeners, so it must run once per view, and only after both buttons are
    // assigned.
    const Weak<UIMailReportBattle> self(this);
    if (ScaleButton* details = _troopDetailsButton.Get())
        details->onClick.AddListener([self] {
            if (UIMailReportBattle* view = self.Get()) view->OnTroopDetails();
        });
    if (ScaleButton* buffs = _troopBuffsButton.Get())
        buffs->onClick.AddListener([self] {
            if (UIMailReportBattle* view = self.Get()) view->OnCombatBuffs();
        });
}

void UIMailReportBattle::Open() {
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentReport) return;
    // The cast also filters: a report that is gone or is not a battle gives null, and the view is
    // left alone.
    auto stored = std::dynamic_pointer_cast<ReportBattle>(Stored(reports->CurrentReport));
    if (!stored) return;
    _currentReport = stored;
    // A battle in a kingdom this client does not know leaves the view as it was.
    if (!stored->IsDefinedKingdom) return;
    Set();
    // Marked only after the fill, so a battle that was not shown stays unread. Unlike the text
    // view, this one does not check first whether the report is read.
    mail::GameMail::MarkThreadsAsRead(_currentReport);
}

void UIMailReportBattle::Set() {
    const ReportBattle* report = _currentReport.get();
    if (report == nullptr) return;
    // Resources are shown only for a battle that did not cost all troops and was fought neither at
    // a wonder nor on a tile; even then an empty list hides them.
    const bool resourcesMayShow = !report->LostAllTroops && !report->IsWonder && !report->IsAttackOnTile;
    views::Show(_description, report->LostAllTroops);
    views::Show(_componentDescription, report->LostAllTroops);
    if (report->LostAllTroops)
        if (UIReportComponentDescription* description = _description.Get()) description->Set(report);
    const bool resources = resourcesMayShow && !report->ResourcesList.empty();
    views::Show(_componentResources, resources);
    if (resources) _componentResources.Get()->SetAsBattle(*report);
    // The description and the two sides exclude each other. After a loss of all troops only the
    // text is shown, and the sides keep their earlier content while hidden.
    views::Show(_battleInfo, !report->LostAllTroops);
    if (!report->LostAllTroops) {
        if (auto* header = _attackerHeader.Get()) header->Set(*report, true);
        if (auto* header = _defenderHeader.Get()) header->Set(*report, false);
        if (auto* side = _attacker.Get()) side->SetAsAttacker(*report);
        if (auto* side = _defender.Get()) side->SetAsDefender(*report);
    }
    const JsonNode* loot = mail::report_views::BattleLoot(*report, report_reads::OwnId());
    views::Show(_lootItemsTemplate, loot != nullptr);
    if (loot != nullptr) _lootItemsTemplate.Get()->SetAsBattleReport(loot);
    // Comes last because it reads the heights that filling the sides has just produced.
    Layout();
}

void UIMailReportBattle::Layout() {
    // The two sides stand side by side: the section is as tall as the taller one.
    if (SceneObject* info = _battleInfo.Get()) {
        float tallest = 0;
        for (const auto& side : {_attacker, _defender})
            if (auto* component = side.Get())
                if (auto* rect = component->GetComponent<RectTransform>())
                    tallest = std::max(tallest, rect->sizeDelta.y);
        // 110 is how far below the section's top Build places the two sides, under their headers.
        // Sides of 400 and 520 give a section of 630.
        if (auto* rect = info->GetComponent<RectTransform>()) rect->sizeDelta.y = 110 + tallest;
    }
    // The section's height has to be final before the page's parts are stacked, or the parts below
    // it would be placed by the old height.
    if (SceneObject* content = _content.Get()) mail::report_views::StackChildren(*content, 20);
}

namespace {

// Loads the popup over the mail window and hands it the report; a popup that does not load ends
// the step without a word to the player (the log tells why).
Routine OpenBattlePopup(std::string name, std::shared_ptr<ReportBattle> report) {
    // Name and report are taken by value, so the routine owns them across the wait and shows the
    // tapped report even if the view has moved on to another meanwhile.
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !report) co_return;
    BaseScreen* shown = nullptr;
    try {
        shown = co_await screens->LoadAndShowScreen<BaseScreen>(name, false);
    } catch (const std::exception& e) {
        log::Warn("[mail] \"{}\" did not open: {}", name, e.what());
        co_return;
    }
    // The loaded screen's own type decides how it receives the report, so one routine serves both
    // popups.
    if (auto* details = dynamic_cast<UIModalReportTroopDetails*>(shown))
        details->SetAsBattleReport(report);
    else if (auto* buffs = dynamic_cast<UIModalReportTroopBuffs*>(shown))
        buffs->Set(report);
}

}  // namespace

void UIMailReportBattle::OnTroopDetails() {
    StartRoutine(OpenBattlePopup(mail_screens::TroopDetails, _currentReport));
}

void UIMailReportBattle::OnCombatBuffs() {
    StartRoutine(OpenBattlePopup(mail_screens::TroopBuffs, _currentReport));
}

// Builds the parts in the order in which they stand on the page: description, resources, the two
// sides, buttons, loot. Keep that order when adding a part, since the layout stacks the content's
// children.
UIMailReportBattle* UIMailReportBattle::Build(SceneObject& parent, Vector2 size, const std::string& name) {
    SceneObject* root = nullptr;
    ScrollRect* scroll = ViewFrame(parent, size, name, root);
    auto* view = root->AddComponent<UIMailReportBattle>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    view->_content = Weak<SceneObject>(content);
    const float width = size.x - 40;

    auto* description = UIReportComponentDescription::Build(*content, width - 40, 300);
    view->_description = Weak<UIReportComponentDescription>(description);
    view->_componentDescription = description->_text;
    view->_componentResources =
        Weak<UIReportComponentResources>(UIReportComponentResources::Build(*content, width));

    SceneObject* info = views::MakeRect("Battle Info", content, {width, 600});
    view->_battleInfo = Weak<SceneObject>(info);
    auto* infoRect = info->GetComponent<RectTransform>();
    infoRect->anchorMin = infoRect->anchorMax = {0.5f, 1};
    // Pins a header by its top centre, so its position is measured from the section's top and
    // holds when Layout changes the section's height.
    const auto topOf = [](SceneObject& part, Vector2 at) {
        auto* rect = part.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
        rect->anchoredPosition = at;
    };
    // A size of 1000 gives a width of 960 and halves of 480: each column is 470 wide and centred
    // at -240 or 240, which leaves 10 between them.
    const float half = width / 2;
    auto* attackerHeader = UIReportComponentBattlePlayerHeader::Build(*info, {half - 10, 100}, {});
    attackerHeader->Object().SetName("Attacker Header");
    topOf(attackerHeader->Object(), {-half / 2, 0});
    auto* defenderHeader = UIReportComponentBattlePlayerHeader::Build(*info, {half - 10, 100}, {});
    defenderHeader->Object().SetName("Defender Header");
    topOf(defenderHeader->Object(), {half / 2, 0});
    view->_attackerHeader = Weak<UIReportComponentBattlePlayerHeader>(attackerHeader);
    view->_defenderHeader = Weak<UIReportComponentBattlePlayerHeader>(defenderHeader);
    // The -110 here and the 110 in Layout are the same distance and have to change together.
    auto* attacker = UIReportComponentBattlePlayer::Build(*info, {half - 10, 400}, {-half / 2, -110});
    attacker->Object().SetName("Attacker");
    auto* defender = UIReportComponentBattlePlayer::Build(*info, {half - 10, 400}, {half / 2, -110});
    defender->Object().SetName("Defender");
    view->_attacker = Weak<UIReportComponentBattlePlayer>(attacker);
    view->_defender = Weak<UIReportComponentBattlePlayer>(defender);

    SceneObject* buttons = views::MakeRect("Buttons", content, {width, 110});
    view->_troopDetailsButton = Weak<ScaleButton>(
        views::MakeButton<ScaleButton>("Troop Details", buttons, {half - 40, 100}, {-half / 2, 0},
                                       views::TermKey{"BattleDetailsMessageButton"}));
    view->_troopBuffsButton = Weak<ScaleButton>(views::MakeButton<ScaleButton>(
        "Combat Buffs", buttons, {half - 40, 100}, {half / 2, 0}, views::TermKey{"BattleReportHeaderBuffs"}));
    view->_lootItemsTemplate = Weak<UIReportComponentItems>(UIReportComponentItems::Build(*content, width));
    // Has to follow the assignment of the buttons, because BindParts skips a button that is not
    // set.
    view->BindParts();
    return view;
}

// Host.

void UIMailReportsView::SetWindowContentType(std::shared_ptr<MailThreadData> thread, std::int32_t index) {
    // Works out the key by the thread's class and returns without touching the shown view when the
    // class is none of the three. Only the Current field of the matching kind is replaced; the
    // others keep their earlier values, so CurrentThread is the one that tells what is shown.
    CurrentIdx = index;
    std::int32_t type = 0;
    if (auto report = std::dynamic_pointer_cast<MailThreadReport>(thread)) {
        CurrentReport = report;
        type = static_cast<std::int32_t>(report->ClientType);
    } else if (auto message = std::dynamic_pointer_cast<MailThreadSystemMessage>(thread)) {
        CurrentSystemMessage = message;
        // A system message takes its key from its welcome-back flag, so the two kinds get separate
        // views, although both are text views.
        type = static_cast<std::int32_t>(message->IsWelcomeBack ? ReportType::SystemWelcomeBackMessage
                                                                : ReportType::SystemMessage);
    } else if (auto group = std::dynamic_pointer_cast<MailThreadGroup>(thread)) {
        CurrentGroup = group;
        // The offset keeps group keys apart from report types in the same map, so kGroupKey must
        // stay above the highest report type.
        type = kGroupKey + static_cast<std::int32_t>(group->GroupType);
    } else {
        return;
    }
    // A report of type None stops here, before CurrentThread and the shown view change.
    if (type == 0) return;
    CurrentThread = thread;
    _reportType = type;
    if (UIMailReportHeader* header = _header.Get()) {
        header->window = window;
        header->Show(*thread, index);
    }
    // Must come last: the view's Open reads the host's Current fields.
    InstantiateOrEnable();
}

void UIMailReportsView::InstantiateOrEnable() {
    // The view about to be shown is hidden too. Opening a second report of the same type therefore
    // disables and enables the view again, which drops its old subscription.
    for (auto& [type, view] : _reportTypes)
        if (UIMailReportView* shown = view.Get()) shown->Object().SetActive(false);
    UIMailReportView* view = nullptr;
    if (const auto found = _reportTypes.find(_reportType); found != _reportTypes.end())
        view = found->second.Get();
    // Reached on first use and also when the kept reference no longer leads to a living view;
    // Create then replaces the entry.
    if (view == nullptr) view = Create(_reportType);
    if (view == nullptr) return;
    // Active before Open, since ScrollToTop starts its routine only on an active object.
    view->Object().SetActive(true);
    view->Open();
}

// Builds the view for a key and records it. Null means that the key has no view or the holder is
// gone; nothing is recorded then, so the next request tries again.
UIMailReportView* UIMailReportsView::Create(std::int32_t type) {
    SceneObject* holder = _windowHolder.Get();
    if (holder == nullptr) return nullptr;
    const auto* rect = holder->GetComponent<RectTransform>();
    const Vector2 size = rect != nullptr ? rect->sizeDelta : Vector2{1000, 1200};
    UIMailReportView* view = nullptr;
    if (type == kGroupKey + static_cast<std::int32_t>(MailThreadGroup::GroupTypeDefinition::Gather)) {
        view = UIMailGroupView::Build(*holder, size, "ThreadGroup-Gather",
                                      MailThreadGroup::GroupTypeDefinition::Gather);
    } else if (type == kGroupKey + static_cast<std::int32_t>(MailThreadGroup::GroupTypeDefinition::Trade)) {
        view = UIMailGroupView::Build(*holder, size, "ThreadGroup-Trade",
                                      MailThreadGroup::GroupTypeDefinition::Trade);
    } else if (type >= kGroupKey) {
        // Any other group kind ends here, before its key could be cast to a report type.
        return nullptr;
    } else {
        const auto reportType = static_cast<ReportType>(type);
        if (!HasView(reportType)) return nullptr;
        const std::string name = "ThreadReport-" + ReportTypeName(reportType);
        if (IsBattle(type))
            view = UIMailReportBattle::Build(*holder, size, name);
        else if (reportType == ReportType::RallyFort || reportType == ReportType::MonsterAttack)
            view = UIMailReportMonster::Build(*holder, size, name);
        else if (reportType == ReportType::DailyAllianceResearch ||
                 reportType == ReportType::WeeklyAllianceResearch)
            view = UMailReportAllianceDonations::Build(*holder, size, name);
        else if (reportType == ReportType::Scout)
            view = UIMailReportScout::Build(*holder, size, name);
        else if (reportType == ReportType::PendingBuyForAFriend)
            view = UIMailReportPendingBuyForAFriend::Build(*holder, size, name);
        else
            view = UIMailReportText::Build(*holder, size, name);
    }
    // Open finds its thread through the host, so this has to be set before the view is opened.
    view->host = Weak<UIMailReportsView>(this);
    // First among the holder's children, and so drawn beneath the others.
    view->Object().SetSiblingIndex(0);
    _reportTypes[type] = Weak<UIMailReportView>(view);
    return view;
}

// Hides the view but keeps it for reuse. Key 0 never has an entry, because Create builds nothing
// for it, so ShownView returns null afterwards.
void UIMailReportsView::DisableActiveWindow() {
    if (const auto found = _reportTypes.find(_reportType); found != _reportTypes.end())
        if (UIMailReportView* view = found->second.Get()) view->Object().SetActive(false);
    _reportType = 0;
}

void UIMailReportsView::OnDisable() {
    DisableActiveWindow();
}

// Checks the view's own active flag and not that of its parents.
UIMailReportView* UIMailReportsView::ShownView() const {
    const auto found = _reportTypes.find(_reportType);
    if (found == _reportTypes.end()) return nullptr;
    UIMailReportView* view = found->second.Get();
    return view != nullptr && view->Object().ActiveSelf() ? view : nullptr;
}

// The text's own active flag matters for battles: unless all troops were lost, the description is
// hidden and the result is an empty string.
std::string UIMailReportsView::ShownDescription() const {
    const UIMailReportView* view = ShownView();
    const Text* text = view != nullptr ? view->_componentDescription.Get() : nullptr;
    return text != nullptr && text->Object().ActiveSelf() ? text->text : std::string();
}

UIMailReportsView* UIMailReportsView::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Report", &parent, size, at);
    auto* view = root->AddComponent<UIMailReportsView>();
    // For a height of 1200 the header is centred at 500 and reaches from 595 down to 405. The
    // views' holder is 990 high and centred at -105, from 390 down to the lower edge at -600,
    // which leaves 15 between the two.
    view->_header =
        Weak<UIMailReportHeader>(UIMailReportHeader::Build(*root, {size.x, 190}, {0, size.y / 2 - 100}));
    view->_windowHolder = Weak<SceneObject>(MakeRect("Views", root, {size.x, size.y - 210}, {0, -105}));
    return view;
}

}  // namespace bluegray
