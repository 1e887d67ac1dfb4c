// Names and numbers that several subsystems share: local-settings keys, durations, limits, scene,
// layer and atlas names. A screen's name is its domain's (beside its ports or its screen).
#pragma once

#include <string_view>

namespace bluegray::Constants {

// Local-settings keys and markers.
inline constexpr std::string_view NEWCITY_TUTORIAL_FINISHED = "NewCityGameTutorialFinished";
inline constexpr std::string_view ONBOARDING_COMPLETED = "onboardingCompleted";
inline constexpr std::string_view ONBOARDING_STEP = "OnBoardingStep";
inline constexpr std::string_view SHOW_INTRO_VIDEO = "ShowIntroVideo";

// Keys of the seen-marker integer arrays (Utils::AddToPrefsIntArray) and of the featured pack shown.
inline constexpr std::string_view EVENTS_SEEN_ARRAY = "EVENTS_SEEN_ARRAY";
inline constexpr std::string_view RALLIES_SEEN_ARRAY = "RALLIES_SEEN_ARRAY";
inline constexpr std::string_view VIPLEVEL_IAP_SEEN_ARRAY = "VIPLEVEL_IAP_SEEN_ARRAY";
inline constexpr std::string_view RESEARCH_NEW_SEEN_ARRAY = "RESEARCH_NEW_SEEN_ARRAY";
inline constexpr std::string_view ALLIANCE_RESEARCH_NEW_SEEN_ARRAY = "ALLIANCE_RESEARCH_NEW_SEEN_ARRAY";
inline constexpr std::string_view PROMO_PACK_SEEN = "PROMO_PACK_SEEN";

// Numbers.
inline constexpr int DAY_DURATION = 86400;
inline constexpr int HOUR_DURATION = 3600;
inline constexpr int MINUTE_DURATION = 60;
inline constexpr int FREE_SPEEDUP_MINUTES = 5;
inline constexpr int CITY_TILES = 53;
inline constexpr int BLACK_MARKET_MIN_LEVEL = 6;
inline constexpr int RATE_APP_GIFT_VALUE = 500;
inline constexpr int FACEBOOK_REWARD_GOLD_VALUE = 1000;
inline constexpr int GOLD_COST_WARNING = 5000;
inline constexpr int MAX_PRESETS = 10;
inline constexpr int MIN_RANK_TO_ALLIANCE_RESEARCH = 4;
// Resource quantity multiplier of gold tiles; a field, not a constant, as the map reads it.
inline int GOLD_TILE_RESOURCE_MODIFIER = 1000;

// Scenes, layers and atlases.
inline constexpr std::string_view MAIN_SCENE = "Main";
inline constexpr std::string_view VELDTREK_SCENE = "Veldtrek";
inline constexpr std::string_view INTRO_VIDEO_SCENE = "Intro Video";
inline constexpr std::string_view TUTORIAL_LAYER = "TutorialLayer";
inline constexpr std::string_view MAIN_UI_LAYER = "Main UI";
inline constexpr std::string_view CANVAS_UI_LAYER = "Canvas UI";
inline constexpr std::string_view OVER_CANVAS_UI_LAYER = "Over Canvas UI";
inline constexpr std::string_view CITY_VIEW_LAYER = "City View";
inline constexpr std::string_view CITY_MAP_UNION_ATLAS = "CityMap Union";
inline constexpr std::string_view CITY_MAP_CONFEDERATE_ATLAS = "CityMap Confederate";
inline constexpr std::string_view CITY_MAP_BUILDINGS_ATLAS = "CityMap Buildings";
inline constexpr std::string_view CITY_MAP_BUILDING_ANIMATIONS_ATLAS = "CityMap Building Animations";
inline constexpr std::string_view CITY_ANIMATIONS = "City Animations";
inline constexpr std::string_view MAIN_UI_ATLAS = "Main UI";
inline constexpr std::string_view COMMANDERS_ATLAS = "Commanders";

}  // namespace bluegray::Constants
