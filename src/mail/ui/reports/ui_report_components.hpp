// The sections the report views are made of: a list of items (loot, rewards), the resources won or
// lost, a battle side's header (name in the result's colour, the battle's place and its map
// button) and its body (commander line and rows of numbers). Each is filled anew by its fill call;
// a list section empties its rows first, so a refill never repeats a row.
//
// Points of attention:
// - An item id the catalogue does not know shows as its id, so a report stays readable.
// - The map button of a side's header moves the map through the map's port.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MailThreadReport;
class ReportBattle;
class ScaleButton;
class SceneObject;
class Text;

namespace mail::report_views {

// Places the active children of `content` one under the other from its top, `gap` apart, and
// makes `content` as tall as they are; returns that height.
float StackChildren(SceneObject& content, float gap = 10);
// A text row of `height` under `parent`, its text left-aligned in dark ink.
Text* RowLabel(const std::string& name, SceneObject& parent, float width, float height, float fontSize = 28);

}  // namespace mail::report_views

class UIReportComponentItems final : public Component {
  public:
    Weak<Text> _name;
    Weak<SceneObject> _content;

    // The items of a battle side's "itemsGained": each element's "id" and "amount".
    void SetAsBattleReport(const JsonNode* items);
    // The texts of the cells shown, in order.
    std::vector<std::string> Cells() const;

    static UIReportComponentItems* Build(SceneObject& parent, float width);

  protected:
    void OnDisable() override;

  private:
    void Clear();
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
    Weak<Text> _heading, _commanderName;
    Weak<SceneObject> _troopInfoItemRoot;

    void SetAsAttacker(const ReportBattle& report);
    void SetAsDefender(const ReportBattle& report);
    // The rows shown, "label: value" each.
    std::vector<std::string> Rows() const;

    static UIReportComponentBattlePlayer* Build(SceneObject& parent, Vector2 size, Vector2 at);

  private:
    void Fill(const ReportBattle& report, bool asAttacker);
};

}  // namespace bluegray
