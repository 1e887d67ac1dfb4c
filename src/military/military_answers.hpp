// Research and troops' answers to every port they provide, in one object that their module
// provides in one block: the interface's research queue count, the model's research names and the
// city's and the items' research questions (see ResearchAnswers) and the building windows' troop
// questions (CityTroopsPort, see CityTroopsAnswers). Main thread only.
#pragma once

#include "military/research/research_answers.hpp"
#include "military/ui/city_troops_answers.hpp"

namespace bluegray::military {

class MilitaryAnswers final : public ResearchAnswers, public CityTroopsAnswers {};

}  // namespace bluegray::military
