// The mail window's area of one report, system message or report group: the header above, and
// below it one view per report type. The host makes a type's view the first time that type opens
// ("ThreadReport-<type>"), keeps it, and afterwards hides and shows it; each opening refills the
// view from the game model and marks the thread read.
//
// Points of attention:
// - A type without a view (Trade, or a value the table lacks) hides every view and shows nothing;
//   a thread that is neither a report, a system message nor a group changes only the index.
// - A gathering or trade group opens in its group view (ui_mail_group_view.hpp).
// - A view refills from the thread table: a report gone from it leaves the view as it was.
// - The battle view opens the troop details and combat buffs popups over the mail window.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mail/model/mail_thread.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MailThreadData;
class MailThreadGroup;
class MailThreadSystemMessage;
class ReportAvAMatchmaking;
class ReportBattle;
class ReportShopEventExchange;
class ScaleButton;
class SceneObject;
class ScrollRect;
class Text;
class UIMailReportHeader;
class UIMailReportsView;
class UIReportComponentBattlePlayer;
class UIReportComponentDescription;
class UIReportComponentExchangeItem;
class UIReportComponentBattlePlayerHeader;
class UIReportComponentItems;
class UIReportComponentResources;
class UIWindowMail;

// The base of every report view: its scroll view and its description (the component, and its text).
class UIMailReportView : public Component {
  public:
    Weak<ScrollRect> _scrollRect;
    Weak<UIReportComponentDescription> _description;
    Weak<Text> _componentDescription;
    Weak<UIMailReportsView> host;

    // The shown step: the view takes the host's thread anew and fills itself.
    virtual void Open() = 0;
    virtual void Set() = 0;

  protected:
    // The shown step's scroll: the scroll view goes to its top 0.1 s of real time later, once the
    // fill has laid the view out (at once when the view is not in the running scene).
    void ScrollToTop();

  private:
    RoutineHandle scrollToTop_;
};

// The views whose report is told by its text: the description (with the report's rows of numbers
// under its text), for every type but the battles. A system message with rewards lists them under its text
// with the collect button: "collect" while it may be claimed, "collected" once claimed; pressed while this
// client may not claim it, the notice toast. A claim that goes through refills the view.
class UIMailReportText final : public UIMailReportView {
  public:
    std::shared_ptr<MailThreadData> _current;
    // A king's tax's resources; an alliance match's registered members, a member row each (the
    // alliance's own row, numbered from 1), under the layout.
    Weak<UIReportComponentResources> _componentResources;
    Weak<SceneObject> _membersLayout;
    // The items part: the items' cells and a system message's collect button.
    Weak<SceneObject> _lootItems;
    Weak<UIReportComponentItems> _itemsComponent;
    Weak<ScaleButton> _collectButton;
    // A shop event's exchange rows.
    Weak<SceneObject> _itemsRoot;
    // An alliance research's or expertise's item of the research tree, the military's own, under
    // its holder; none without the military.
    Weak<SceneObject> _treeItemRoot;
    Weak<Component> _treeItem;

    void Open() override;
    void Set() override;
    void SystemMessageCollectSuccess();
    void SystemMessageCollectError();
    std::vector<UIReportComponentExchangeItem*> ExchangeRows() const;

    static UIMailReportText* Build(SceneObject& parent, Vector2 size, const std::string& name);

  protected:
    void OnDisable() override;

  private:
    static constexpr float kLeastDescription = 300;
    static constexpr Vector2 kTreeItemSize{290, 200};
    void SetExchangeRows(const ReportShopEventExchange* report);
    // Fills the member rows of an alliance match that found an opponent and gives their height;
    // hides them (0) for any other thread.
    float SetMemberRows(const ReportAvAMatchmaking* report);
    // Shows the research item of a research or expertise report; false for another report.
    bool SetTreeItem(const MailThreadData* thread);
    float pageHeight_ = 0;
    Subscription claimed_;
};

// A battle between players: the description (when the player lost every troop), the resources,
// both sides' headers and rows, the loot, and the troop details and combat buffs buttons.
class UIMailReportBattle final : public UIMailReportView {
  public:
    std::shared_ptr<ReportBattle> _currentReport;
    Weak<SceneObject> _content;
    Weak<UIReportComponentResources> _componentResources;
    Weak<SceneObject> _battleInfo;
    Weak<UIReportComponentBattlePlayerHeader> _attackerHeader, _defenderHeader;
    Weak<UIReportComponentBattlePlayer> _attacker, _defender;
    Weak<ScaleButton> _troopDetailsButton, _troopBuffsButton;
    Weak<UIReportComponentItems> _lootItemsTemplate;

    void Open() override;
    void Set() override;
    void OnTroopDetails();
    void OnCombatBuffs();

    static UIMailReportBattle* Build(SceneObject& parent, Vector2 size, const std::string& name);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();

  private:
    void Layout();
};

class UIMailReportsView final : public Component {
  public:
    using ReportType = MailThreadReport::ReportType;

    Weak<UIMailReportHeader> _header;
    Weak<SceneObject> _windowHolder;
    Weak<UIWindowMail> window;
    std::map<std::int32_t, Weak<UIMailReportView>> _reportTypes;
    // The type whose view shows; None when none does. Groups show under their own key.
    std::int32_t _reportType = 0;
    std::shared_ptr<MailThreadReport> CurrentReport;
    std::shared_ptr<MailThreadSystemMessage> CurrentSystemMessage;
    std::shared_ptr<MailThreadGroup> CurrentGroup;
    std::shared_ptr<MailThreadData> CurrentThread;
    std::int32_t CurrentIdx = 0;

    void SetWindowContentType(std::shared_ptr<MailThreadData> thread, std::int32_t index);
    void InstantiateOrEnable();
    void DisableActiveWindow();
    // The view that shows, or none.
    UIMailReportView* ShownView() const;
    // The shown view's description text; empty without one.
    std::string ShownDescription() const;

    static UIMailReportsView* Build(SceneObject& parent, Vector2 size, Vector2 at);
    // A group's view is kept under this key plus its group type (no report type has these).
    static constexpr std::int32_t kGroupKey = 1000;

  protected:
    void OnDisable() override;

  private:
    UIMailReportView* Create(std::int32_t type);
};

// The name of a report type as the view's object is named ("Attack", "Scout", ...).
std::string ReportTypeName(MailThreadReport::ReportType type);

}  // namespace bluegray
