// What the achievements modal's sections and rows share: their strips' and rows' sizes, the frames a
// modal is waited for, the player's achievements, the screen the shown modal is on, a category and
// an achievement found by id, the favourite slots, a row's metric, the rewards' toast, the frames
// drawn round a picture and the text of a refused claim's answer. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/state/achievement_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray {

class Image;
class Response;
class SceneObject;
class UIAchievementItem;
class UIAchievementsSelectorSection;
class UIModalAchievements;

namespace achievements {

inline constexpr float kAchievementRowHeight = 200;
inline constexpr float kMilestoneChestPitch = 190;
inline constexpr float kMilestoneViewWidth = 960;
inline constexpr float kTabPitch = 248;
inline constexpr float kTabWidth = 240;  // within the pitch
inline constexpr float kTabStripWidth = 1000;
inline constexpr int kFavouriteSlots = 3;
// Frames a modal is waited for after its show was asked.
inline constexpr int kModalWaitFrames = 600;

const std::shared_ptr<AchievementsData>& ModalAchievements();
// The registered modal, or none.
UIModalAchievements* ShownAchievementsModal();
// The screen the registered modal is on; the default screen without one.
AchievementsScreen ModalCurrentScreen();
// The achievement of that id in the category; none when the player's data holds none.
std::shared_ptr<Achievement> ModalFindAchievement(AchievementCategoryData::Category category,
                                                  std::int32_t id);
// The message of an answer: its text, an object's "errorMessage", or the message written out.
std::string ModalReplyText(const Response& response);
// The category of the player's data; none when it holds none.
AchievementCategoryData* RowsCategoryOf(AchievementCategoryData::Category category);
// The registered modal's favourite slots, or none.
UIAchievementsSelectorSection* RowsSelector();
// The favourite slot showing the achievement, or none.
UIAchievementItem* RowsSlotHolding(const Achievement& achievement);
// A row's metric parameters: its category's lower-case name and its id.
JsonObject RowsMetricOf(const Achievement& achievement);
// The rewards' toast for the items an answer gave, when it gave any.
void RowsShowRewards(const std::optional<JsonArray>& items);
// Takes the achievement off its favourite slot: asked of the server, then, once it agreed, off the
// player's favourites and the shown slots, with the removal announced; a refusal's toast else.
Routine IRemoveFavourite(std::shared_ptr<Achievement> achievement, std::int32_t slot);
// A square frame of the achievements' frame picture, in the colour.
Image* RowsFrame(SceneObject& parent, const std::string& name, float size, Color color);

}  // namespace achievements
}  // namespace bluegray
