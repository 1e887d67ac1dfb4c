// The views of a fight against the map's monsters and forts: the description (the fight's text),
// the monster section (its name, picture, the fight's rows of numbers, the button to its place on
// the map and, for a fort, the button to the rally's troop details), then the loot: one list a
// rally member for a fort that was taken, the player's own list for a monster that was beaten.
//
// Points of attention:
// - The map button goes to the monster's place in the super kingdom when it stood there, else in
//   the player's own kingdom.
// - A member without loot gets no list; an item id the catalogue does not know shows as its id.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mail/ui/ui_mail_reports_view.hpp"
#include "model/state/grid_vector.hpp"

namespace bluegray {

class Image;

class UIReportComponentMonster final : public Component {
  public:
    Weak<Text> _title;
    Weak<Image> _icon;
    Weak<ScaleButton> _coordsButton, _detailsButton;
    Weak<SceneObject> _troopsDataRoot;
    GridVector3 _goToMapCoords;

    // A monster attack or a fort rally; any other report leaves the section as it was.
    void Set(const std::shared_ptr<MailThreadReport>& report);
    void GoToMap();
    std::vector<std::string> Rows() const;

    static UIReportComponentMonster* Build(SceneObject& parent, float width);

  protected:
    void BindParts();

  private:
    std::shared_ptr<MailThreadReport> fort_;
};

class UIMailReportMonster final : public UIMailReportView {
  public:
    std::shared_ptr<MailThreadReport> _currentReport;
    Weak<SceneObject> _content;
    Weak<UIReportComponentMonster> _componentMonster;
    Weak<SceneObject> _lootItemsRoot;

    void Open() override;
    void Set() override;
    // The loot lists shown: a title line, then one line an item.
    std::vector<std::vector<std::string>> LootLists() const;

    static UIMailReportMonster* Build(SceneObject& parent, Vector2 size, const std::string& name);

  protected:
    void OnDisable() override;

  private:
    void Layout();
};

}  // namespace bluegray
