// The wonder titles: the requests that load the titles with their holders and hand one out, the
// window "Window - Wonder Info" in its two views (the wonder's king and titles, opened from the
// wonder popup; the titles a king hands to the tapped castle's owner, opened from the castle
// popup), its title rows, and the explanatory modal "Modal - Wonder Information".
//
// Points of attention:
// - A title list that is refused leaves the tables with their previous holders; ids the tables
//   lack are logged and skipped.
// - A player id travels as a 64-bit integer JSON number, never through a double.
// - The window listens for a new title list only while it is shown; the King title never makes a
//   row of its own.
// Main thread only; the request routines wait frame by frame for their replies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Game;
class Image;
class RectTransform;
class Text;
class WonderTitle;

namespace wonder_titles {

inline constexpr const char* kGetAssignableTitles = "city.wonderHandler.getAssignableTitles";
inline constexpr const char* kAssignTitle = "city.wonderHandler.assignTitle";
inline constexpr std::uint32_t kKingTitle = 1;

// The kind's name ("King", "Queen", ... "NotAssigned"); empty for an unknown id.
std::string TitleKindName(std::uint32_t titleId);
// "The" + name, with "SuperWonder" in front for a super-wonder title.
std::string TitleTerm(std::uint32_t titleId, bool superWonder);
// "the" + name, with the same prefix.
std::string TitleSprite(std::uint32_t titleId, bool superWonder);
// The translated name of a bonus kind ("HeroSkill" + its name), "HeroSkillAllResources" for -1.
std::string BonusName(std::int32_t bonusId);
// The row's bonus lines: each "<color=#B9A186>name:</color> " and the value in red (below 0) or green.
std::string BonusLines(const std::vector<std::pair<std::int32_t, std::int32_t>>& bonuses);

JsonObject AssignTitleBody(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId);
// Takes in a title list reply: the holders of both tables cleared, then each entry given to its
// table's title. False (nothing changed) for a reply that is not a success or has no "titles".
bool TakeTitles(Game& game, std::int32_t code, const JsonNode& message);

// GameManager::GetWonderTitles and AssignTitle.
void GetWonderTitles(std::int32_t realKingdomId);
void AssignTitle(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId,
                 std::function<void(bool)> callback);
Routine IGetAssignableWonderTitles(std::int32_t kingdomId);
Routine IAssignTitle(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId,
                     std::function<void(bool)> callback);

}  // namespace wonder_titles

class UIComponentWonderTitle : public Component {
  public:
    Weak<Text> _title, _bonuses, _player;
    Weak<SceneObject> _noPlayer;
    Weak<Image> _image;
    Weak<Button> _button;
    std::shared_ptr<WonderTitle> _wonderTitle;
    std::uint32_t _titleKind = 0;
    bool _isSuperWonder = false;
    std::string _titleName;
    std::int32_t _titleKingdomId = 0;

    static UIComponentWonderTitle* Make(SceneObject& parent, float y);
    void SetData(std::int32_t titleKingdomId, std::uint32_t titleKind, std::shared_ptr<WonderTitle> details,
                 bool isSuperWonder, bool interactable);
    void AssignTitle();

  private:
    static Routine IConfirm(Weak<UIComponentWonderTitle> self, std::string text, std::uint64_t ownerId);
};

class UIWindowWonderInfo : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Window - Wonder Info";
    enum class ViewType : int { WonderInfo = 0, AssignTitles = 1 };

    Weak<SceneObject> _banner, _reinforceButtonContainer, _kingContainer, _noKingContainer;
    Weak<Text> _title, _tip, _kingName, _bonus;
    Weak<Image> _avatar, _frame;
    Weak<Button> _locationButton, _reinforcementsButton, _closeButton;
    Weak<RectTransform> _content;
    ViewType _viewType = ViewType::WonderInfo;
    std::int32_t _kingCoords[3] = {0, 0, 0};
    bool _isSuperWonder = false;
    std::int32_t _kingdomId = 0;

    // The view the next opening takes (the openers set it before the window shows).
    static inline ViewType nextView = ViewType::WonderInfo;
    // Loads and shows the window (hiding the current screen) in `view`.
    static void OpenAs(ViewType view);
    void SetAsWonderInfo() { _viewType = ViewType::WonderInfo; }
    void SetAsAssignTitles() { _viewType = ViewType::AssignTitles; }

    void OnShow() override;
    void OnHide() override;
    void UpdateWonderTitles();
    // The rows shown, in order.
    std::vector<UIComponentWonderTitle*> Rows() const;

    static SceneObject* Build(SceneObject& parent);

  private:
    void AddTitle(std::int32_t kingdomId, std::uint32_t kind, const std::shared_ptr<WonderTitle>& title,
                  bool isSuperWonder, bool interactable);
    Subscription _titlesSubscription;
    int _rows = 0;
};

class UIModalWonderInformation : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Wonder Information";
    Weak<Text> _title, _info, _title1, _title2, _paragraph1, _paragraph2, _note;

    void OnShow() override;
    static SceneObject* Build(SceneObject& parent);
};

}  // namespace bluegray
