// Names and numbers that several subsystems share: local-settings keys, durations, limits, scene,
// layer and atlas names, and the names under which screens are loaded.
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

// Screen names.
inline constexpr std::string_view WINDOW_EVENTS = "Window - Events";
inline constexpr std::string_view WINDOW_EVENT_PIGGYBANK = "Piggybank Event Window";
inline constexpr std::string_view WINDOW_COMMANDER_UPGRADE = "Window - Commander Upgrade";
inline constexpr std::string_view WINDOW_COMMANDER_TALENT_UPGRADE = "Commander Talent Upgrade";
inline constexpr std::string_view WINDOW_COMMANDERS_FULLSCREEN = "Window - Commanders";
inline constexpr std::string_view WINDOW_COMMANDER_DESCRIPTION = "Commander Description";
inline constexpr std::string_view WINDOW_TAVERN = "Tavern Window";
inline constexpr std::string_view WINDOW_TAVERN_NEW = "Window - Tavern";
inline constexpr std::string_view WINDOW_COMMANDER_PROMOTE_RESULT = "Window - Commander Promote Result";
inline constexpr std::string_view WINDOW_SELECT_TROOPS = "Window - Select Troops";
inline constexpr std::string_view WINDOW_MARCH_MENU = "March Menu";
inline constexpr std::string_view WINDOW_COMMANDER_SKILLS = "Window - Commander Skills";
inline constexpr std::string_view WINDOW_INVENTORY = "Window - Inventory";
inline constexpr std::string_view WINDOW_SPEEDUPS = "SpeedUps";
inline constexpr std::string_view WINDOW_UPGRADE_REQUIREMENTS = "Upgrade Requirements";
inline constexpr std::string_view WINDOW_ALLIANCE_PROFILE = "Alliance Profile";
inline constexpr std::string_view WINDOW_BOOSTERS = "Window - Boosters";
inline constexpr std::string_view WINDOW_SHOPEVENT = "ShopEvent Window";
inline constexpr std::string_view WINDOW_SPECIFIC_INVENTORY = "Specific Inventory";
inline constexpr std::string_view WINDOW_VIP = "VIP";
inline constexpr std::string_view WINDOW_MAIL = "Window - Mail";
inline constexpr std::string_view WINDOW_ALLIANCE_RESEARCH = "Window - Alliance Research";
inline constexpr std::string_view WINDOW_WONDER_REINFORCEMENTS = "Wonder Reinforcements";
inline constexpr std::string_view WINDOW_REINFORCEMENTS_LIST = "Reinforcements List";
inline constexpr std::string_view WINDOW_VIP_SHOP_INVENTORY = "Vip Shop Inventory";
inline constexpr std::string_view WINDOW_RALLY_DETAILS = "Window - Rally Details";
inline constexpr std::string_view WINDOW_COMMANDER_ITEMS = "Commander Items";
inline constexpr std::string_view WINDOW_COMMANDER_AUTO_EQUIP = "Window - Commander AutoEquip";
inline constexpr std::string_view WINDOW_COMMANDER_PRESETS = "Commander Presets";
inline constexpr std::string_view WINDOW_MINIMAP = "MiniMap Window";
inline constexpr std::string_view WINDOW_BLACK_MARKET = "Window - Black Market Items";
inline constexpr std::string_view WINDOW_BUILDING_DETAILS = "Window - Building Details";
inline constexpr std::string_view WINDOW_RESOURCES = "Window - Resources";
inline constexpr std::string_view WINDOW_ALLIANCE_STORE = "Window - Alliance Store";
inline constexpr std::string_view WINDOW_ALLIANCE = "Window - Alliance";
inline constexpr std::string_view WINDOW_MISSIONS = "Window - Missions";
inline constexpr std::string_view WINDOW_WONDER_INFO = "Window - Wonder Info";
inline constexpr std::string_view WINDOW_EVENT_CALENDAR = "Window - Event Calendar";
inline constexpr std::string_view WINDOW_PLAYER_PROFILE = "Window - Player Profile";
inline constexpr std::string_view WINDOW_SHOP = "Window - Store";
inline constexpr std::string_view WINDOW_AVA_MINIMAP = "Window - AvA MiniMap";
inline constexpr std::string_view MODAL_EVENT_RANKINGS = "Modal - Event Rankings";
inline constexpr std::string_view MODAL_EVENT_HOW_TO_GET_POINTS = "Modal - Event How To Get Points";
inline constexpr std::string_view MODAL_HOW_IT_WORKS = "Modal - How It Works";
inline constexpr std::string_view MODAL_EVENT_MEMBER_LISTING = "Event - Member Listing";
inline constexpr std::string_view MODAL_JOIN_ALLIANCE = "Modal - Join Alliance";
inline constexpr std::string_view MODAL_RATE_APP = "Rate App Modal";
inline constexpr std::string_view MODAL_RATE_APP_CLAIM_REWARD = "Rate App Claim Reward Modal";
inline constexpr std::string_view MODAL_CHOOSE_PLAYER_SIDE = "Choose Player Side - Modal";
inline constexpr std::string_view MODAL_CHOOSE_PLAYER_SIDE_FULLSCREEN =
    "Choose Player Side Fullscreen - Modal";
inline constexpr std::string_view MODAL_TAVERN_GIFTS = "Modal - Tavern Gifts";
inline constexpr std::string_view MODAL_COMMANDER_TALENT_HOW_TO_GET = "Modal - Commander Talent How To Get";
inline constexpr std::string_view MODAL_CONVERT_COMMANDER_TALENT = "Modal - Convert Commander Talent";
inline constexpr std::string_view MODAL_COMMANDER_ASSIGN_SKILLS = "Modal - Commander Assign Skills";
inline constexpr std::string_view MODAL_GET_USE_ITEM_NEEDED = "Modal - Get Use Item Needed";
inline constexpr std::string_view MODAL_ITEM_RECEIVED = "Modal - Item Received";
inline constexpr std::string_view MODAL_CHAPTER_BOOK = "Modal - Chapter Book";
inline constexpr std::string_view MODAL_REWARDS = "Modal - Rewards";
inline constexpr std::string_view MODAL_GO_TO_COORDINATES = "Modal - Go to Coordinates";
inline constexpr std::string_view MODAL_BATTLE_PASS = "Battle Pass Modal";
inline constexpr std::string_view MODAL_JUMP_TO_KINGDOM = "Jump to Kingdom Modal";
inline constexpr std::string_view MODAL_APPLE_SIGN_IN = "Modal - Apple Sign In";
inline constexpr std::string_view MODAL_FACEBOOK_CONNECT = "Modal - Facebook Connect";
inline constexpr std::string_view MODAL_GOOGLE_CONNECT = "Modal - Google Connect";
inline constexpr std::string_view MODAL_SUPER_KINGDOM_TELEPORT_ERROR = "Super Kingdom Teleport Error";
inline constexpr std::string_view MODAL_BOOKMARKS = "Modal - Bookmark";
inline constexpr std::string_view MODAL_WELCOME_BACK = "Modal - Welcome Back";
inline constexpr std::string_view MODAL_IMMIGRATE = "Modal - Immigrate";
inline constexpr std::string_view MODAL_COMMANDER_UNEQUIP = "Modal - Commander Unequip";
inline constexpr std::string_view MODAL_COMMANDER_ITEM_UPGRADE = "Modal - Commander Equipment Upgrade";
inline constexpr std::string_view MODAL_COMMANDER_ITEM_SET_DETAILS = "Commander Item Set Details";
inline constexpr std::string_view MODAL_EQUIP_SUPPLY = "Modal - Equip Supply";
inline constexpr std::string_view MODAL_SELECT_SUPPLY_TYPE = "Modal - Select Supply Type";
inline constexpr std::string_view MODAL_INCOMING_MARCH = "Modal - Incoming March";
inline constexpr std::string_view MODAL_PLAYER_BUFFS = "Modal - Player Buffs";
inline constexpr std::string_view MODAL_RANKINGS = "Modal - Rankings";
inline constexpr std::string_view MODAL_RANKINGS_LIST = "Modal - Rankings List";
inline constexpr std::string_view MODAL_SET_COUNTRY = "Modal - Set Country";
inline constexpr std::string_view MODAL_SEND_RESOURCES = "Modal - Send Resources";
inline constexpr std::string_view MODAL_STATS = "Modal - Stats";
inline constexpr std::string_view MODAL_REINFORCE_STATUS = "Modal - Reinforce Status";
inline constexpr std::string_view MODAL_ALLIANCE_MEMBERS = "Modal - Alliance Members";
inline constexpr std::string_view MODAL_MINI_WONDER = "Modal - Mini Wonder";
inline constexpr std::string_view MODAL_SCOUT = "Modal - Scout";
inline constexpr std::string_view MODAL_TROOP_DETAILS = "Troop Details";
inline constexpr std::string_view MODAL_REPORT_TROOP_DETAILS = "Modal - Report Troop Details";
inline constexpr std::string_view MODAL_SAVED_BOOKMARKS = "Modal - Saved Bookmarks";
inline constexpr std::string_view MODAL_REPORT_TROOP_BUFFS = "Modal - Report Troop Buffs";
inline constexpr std::string_view MODAL_WONDER_INFORMATION = "Modal - Wonder Information";
inline constexpr std::string_view MODAL_TROOP_STATS = "Modal - Troop Stats";
inline constexpr std::string_view MODAL_COMPOSE_MAIL = "Modal - Compose Mail";
inline constexpr std::string_view MODAL_INPUT_CONFIRMATION = "Modal - Input Confirmation";
inline constexpr std::string_view MODAL_AVA_EVENT_DETAILS = "Modal - AvA Event Details";
inline constexpr std::string_view MODAL_AVA_MEMBERS = "Modal - AvA Members";
inline constexpr std::string_view MODAL_EVENT_REWARDS = "Modal - Event Rewards";
inline constexpr std::string_view MODAL_ALLIANCE_RESEARCH_DETAILS = "Modal - Alliance Research Details";
inline constexpr std::string_view MODAL_UPGRADE_TROOPS = "Modal - Upgrade Troops";
inline constexpr std::string_view MODAL_EVENT_CALENDAR_DETAILS = "Modal - Event Calendar Details";
inline constexpr std::string_view MODAL_PLAYER_PROFILE = "Modal - Player Profile";
inline constexpr std::string_view MODAL_CONFIRM_DELETE_ACCOUNT = "Modal - Confirm Delete Account";
inline constexpr std::string_view MODAL_PLAYER_TITLES = "Modal - Player Titles";
inline constexpr std::string_view MODAL_ACHIEVEMENTS = "Modal - Achievements";
inline constexpr std::string_view MODAL_ALLIANCE_EXPERTISE_DETAILS = "Modal - Alliance Expertise Details";
inline constexpr std::string_view MODAL_RESOURCE_CENTER_MEMBERS = "Modal - Resource Center Members";
inline constexpr std::string_view POPUP_GENERAL = "General Popup";
inline constexpr std::string_view POPUP_GENERAL_TOGGLE = "General Popup Toggle";
inline constexpr std::string_view POPUP_GENERAL_TIMER = "General Popup Timer";
inline constexpr std::string_view POPUP_MARCH_DETAILS = "March Modal";
inline constexpr std::string_view POPUP_COMMANDERS = "Commanders Popup";
inline constexpr std::string_view DRAWER_BUILD_MENU = "Drawer - Build Menu";
inline constexpr std::string_view DRAWER_CHANGE_LANGUAGE = "Drawer - Change Language";
inline constexpr std::string_view MAP_MODALS = "Map Modals";
inline constexpr std::string_view CONTENT_VIEW_BARRACKS = "Content View - Barracks";
inline constexpr std::string_view CONTENT_VIEW_BUILDING_STATS = "Content View - Building Stats";
inline constexpr std::string_view CONTENT_VIEW_CASTLE = "Content View - Castle";
inline constexpr std::string_view CONTENT_VIEW_COLLEGE = "Content View - College";
inline constexpr std::string_view CONTENT_VIEW_GARRISON = "Content View - Garrison";
inline constexpr std::string_view CONTENT_VIEW_HOSPITAL = "Content View - Hospital";
inline constexpr std::string_view CONTENT_VIEW_MARKETPLACE = "Content View - Marketplace";
inline constexpr std::string_view CONTENT_VIEW_PRISON_CAMP = "Content View - Prison Camp";
inline constexpr std::string_view CONTENT_VIEW_RALLY_POINT = "Content View - Rally Point";
inline constexpr std::string_view CONTENT_VIEW_WATCHTOWER = "Content View - Watchtower";

}  // namespace bluegray::Constants
