// The sections the report views are made of: a list of items (loot, rewards), the resources won or
// lost, a battle side's header (name in the result's colour, the side's own position and its map
// button) and its body (commander line and its key-value rows, the shared values row). Each is
// filled anew by its fill call; a list section empties its rows first, so a refill never repeats a
// row.
//
// Points of attention:
// - An item id the catalogue does not know shows as its id, so a report stays readable.
// - The map button of a side's header moves the map through the map's port.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class IItemCell;
class Item;
class MailThreadReport;
class MailThreadSystemMessage;
class ReportBattle;
class RallyMemberReport;
class ReportInvite;
class ReportMonsterAttack;
class ReportPendingBuyForAFriend;
class ReportShopEventReward;
class ReportStorePack;
class ScaleButton;
class SceneObject;
class Text;
class UIComponentDynamicValuesRow;

namespace mail::report_views {

// Places the active children of `content` one under the other from its top, `gap` apart, and
// makes `content` as tall as they are; returns that height.
float StackChildren(SceneObject& content, float gap = 10);
// A text row of `height` under `parent`, its text left-aligned in dark ink.
Text* RowLabel(const std::string& name, SceneObject& parent, float width, float height, float fontSize = 28);
// A row of a report's key-value table, the shared values row: its name on the left, its value on
// the right, a line along its bottom ("Separator", which the row's layouts hide on the table's last
// row); `ranked` puts a rank before the name. One of the row's layouts fills it.
UIComponentDynamicValuesRow* ValuesRow(const std::string& name, SceneObject& parent, float width,
                                       float height, float fontSize = 26, bool ranked = false);
// The shown parts of each values row under `parent`, in order: "name: value", or with a rank
// "rank. name  value"; a part hidden or empty is left out.
std::vector<std::string> ValuesRowTexts(const SceneObject* parent);

}  // namespace mail::report_views

class UIReportComponentItems final : public Component {
  public:
    Weak<Text> _name;
    Weak<SceneObject> _content;

    // The items of a battle side's "itemsGained": each element's "id" and "amount".
    void SetAsBattleReport(const JsonNode* items);
    // A system message's rewards: gold as its amount, a troop item as the troops it holds.
    void SetAsSystemMessage(const MailThreadSystemMessage& message);
    // A purchase: its gold, builders and bonuses (none for a token received), then its items, each
    // for every day of a subscription's days.
    void SetAsStorePack(const ReportStorePack& pack);
    // A fort rally member's loot and experience under its name; a beaten monster's loot and
    // experience. Neither shows anything without loot.
    void SetAsRallyFort(const RallyMemberReport& member);
    void SetAsMonsterAttack(const ReportMonsterAttack& report);
    // An accepted invitation's gold and items, titled with the castle level when it has items.
    void SetAsInviteReport(const ReportInvite& report);
    // The event tokens of a reward or of a friend's gift.
    void SetAsShopEventReward(const ReportShopEventReward& report);
    void SetAsPendingBuyForAFriend(const ReportPendingBuyForAFriend& report);
    // Each cell's "name xamount", in order.
    std::vector<std::string> Cells() const;

    static UIReportComponentItems* Build(SceneObject& parent, float width);

  protected:
    void OnDisable() override;

  private:
    void Clear();
    // A new cell of the items' kind recorded as `description`; none (a line of text instead) without
    // the items subsystem.
    IItemCell* NewCell(const std::string& description);
    void AddItem(const std::shared_ptr<Item>& item, const std::string& unknownName, std::int64_t amount,
                 bool canMarkAsSeen);
    void AddNamed(const std::string& title, std::int64_t amount, const std::string& icon);
    // The experience cells: the experience earned, then the bonus, each only above 0.
    void AddExperience(std::int64_t earned, std::int64_t bonus);
    void AddBattleItems(const JsonNode* items);
    void SetAsTokens(const std::vector<std::shared_ptr<Item>>& tokens);
    // Lays the cells out in rows and makes the section as tall as they are.
    void Fit();
    std::vector<std::string> shown_;
};

// One exchange of a shop event: the item given away beside the item received, each in the items'
// cell with the exchange's amount.
class UIReportComponentExchangeItem final : public Component {
  public:
    Weak<SceneObject> _template1, _template2;

    // An item the catalogue does not know shows its cell's unknown look.
    void Set(const std::shared_ptr<Item>& removedItem, const std::shared_ptr<Item>& receivedItem);
    // "name xamount" of the item given away and of the one received.
    std::pair<std::string, std::string> Shown() const { return shown_; }

    static UIReportComponentExchangeItem* Build(SceneObject& parent, float width, const std::string& name);

  private:
    std::pair<std::string, std::string> shown_;
};

class UIReportComponentResources final : public Component {
  public:
    Weak<SceneObject> _content;

    // The battle's resources, lost ones ("-") when the player defended.
    void SetAsBattle(const ReportBattle& report);
    // A scout's scouted resources or the king's tax; no cells for another report.
    void SetAsDefault(const MailThreadReport& report);
    std::vector<std::string> Cells() const;

    static UIReportComponentResources* Build(SceneObject& parent, float width);

  private:
    void Fill(const std::map<std::int32_t, std::int64_t>& table, bool lost);
};

class UIReportComponentBattlePlayerHeader final : public Component {
  public:
    Weak<Text> _nameLabel, _coordsLabel;
    Weak<ScaleButton> _coordsButton;

    void Set(const ReportBattle& report, bool asAttacker);
    void GoToMap();

    static UIReportComponentBattlePlayerHeader* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();

  private:
    float x_ = 0, y_ = 0;
};

class UIReportComponentBattlePlayer final : public Component {
  public:
    static constexpr float kPortrait = 90;

    Weak<Text> _heading, _commanderName;
    Weak<SceneObject> _troopInfoItemRoot;
    // The side's commander portrait, the commanders' own; none without one.
    Weak<SceneObject> _commanderButton;

    void SetAsAttacker(const ReportBattle& report);
    void SetAsDefender(const ReportBattle& report);
    // The rows shown, "label: value" each.
    std::vector<std::string> Rows() const;

    static UIReportComponentBattlePlayer* Build(SceneObject& parent, Vector2 size, Vector2 at);

  private:
    void Fill(const ReportBattle& report, bool asAttacker);
};

}  // namespace bluegray
