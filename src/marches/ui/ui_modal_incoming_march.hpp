// The incoming-march details modal ("Modal - Incoming March"): one march coming at the player, or
// one enemy rally being prepared, with as much as the player's watchtower reveals of a march.
//
// Points of attention:
// - What a march shows is worked out in incoming_march_details::Describe from the watchtower level;
//   the modal only draws it. A rally in preparation is always shown in full.
// - The arrival bar guards a real time of 0 or less (bad server data): full once the march is
//   due, empty before.
// - One countdown at a time, on the main thread: each fill starts it afresh, hiding the modal
//   stops it, and a march that leaves the player's list (or a rally that starts) closes the modal.
// - Players' names and alliance tags are escaped before they meet the rich text.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "model/state/incoming_march.hpp"
#include "platform/clock/clock.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Slider;
class Text;
struct Rally;

// What the modal shows for a march or a rally.
struct IncomingMarchDetailsView {
    struct Row {
        bool IsHeader = false;
        std::string Name;
        std::string Value;
        std::string Icon;
        bool operator==(const Row&) const = default;
    };
    std::string TypeName;
    std::string TypeIcon;
    std::string Avatar;
    std::string Frame;
    std::string Date;
    std::string Banner;
    bool ShowPlayer = false;
    std::string PlayerName;
    std::string Coordinates;
    bool ShowProgress = false;
    bool ShowNoDetails = true;
    bool ShowGoTo = false;
    std::vector<Row> Rows;
};

namespace incoming_march_details {

// What the details modal needs besides the march.
struct Context {
    std::int32_t WatchtowerLevel = 1;
    std::string PlayerName;  // the player's own (the target of a march on the city)
    std::string WonderName;  // the target's, for a wonder march
    bool NewAvatarFrames = false;
    // The commander's name and picture, and a military research's name and icon by its index:
    // answered by the commanders and the research tables (empty without them).
    std::string CommanderName;
    std::string CommanderPicture;
    std::function<std::pair<std::string, std::string>(std::int32_t)> Research;
};

// The player's watchtower level, 1 without a watchtower.
std::int32_t WatchtowerLevel();
// Attack, Reinforce and Rally marches carry troops.
bool MarchContainsTroops(March::Type type);
// The title term and icon sprite of a march type.
std::pair<std::string, std::string> MarchTypeNameAndIcon(March::Type type);
IncomingMarchDetailsView Describe(const IncomingMarch& march, const Context& context);
IncomingMarchDetailsView DescribePreparingRally(const Rally& rally, bool newAvatarFrames);
// 1 - time left / real time, within 0 and 1; a real time of 0 or less reads as arrived once the
// time left is up, and as not started before.
float ArrivalProgress(std::int32_t timeLeft, std::int32_t realTime);
// The rally's preparation share, from its init time to its start (Minutes), within 0 and 1.
float RallyPreparationProgress(const Rally& rally, Clock::TimePoint now);

}  // namespace incoming_march_details

class UIModalIncomingMarchDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Incoming March";

    Weak<Image> _marchTypeIcon;
    Weak<Text> _bannerText;
    Weak<Text> _dateText;
    Weak<Text> _playerNameText;
    Weak<Text> _playerCoordinatesText;
    Weak<Text> _noDetailsAvailable;
    Weak<Slider> _progressBar;
    Weak<Text> _progressLabel;
    Weak<SceneObject> _dataGroup;
    Weak<SceneObject> _goTo;
    Weak<Button> _coordinatesButton;
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<SceneObject> _scrollGroup;

    std::int32_t _watchtowerLevel = 1;
    std::shared_ptr<IncomingMarch> _incomingMarch;
    std::shared_ptr<Rally> _rally;
    std::string _marchTypeName;
    bool _marchContainsTroops = false;

    void Set(std::shared_ptr<IncomingMarch> incomingMarch);
    void SetPreparingRally(std::shared_ptr<Rally> rally);
    void UpdateMarchTime();
    void UpdateRallyPreparationTime();
    void GoToUser();
    void GoToRallyOwner();

    const IncomingMarchDetailsView& Shown() const { return shown_; }
    std::vector<SceneObject*> DataRows() const;

    static UIModalIncomingMarchDetails* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnHide() override;
    void OnDisable() override;

  private:
    void Draw();
    void StartCountdown(bool rally);
    void StopCountdown();
    void CloseModal();

    IncomingMarchDetailsView shown_;
    std::vector<Weak<SceneObject>> rows_;
    std::uint64_t countdown_ = 0;
};

}  // namespace bluegray
