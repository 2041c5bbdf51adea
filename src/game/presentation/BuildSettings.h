#pragma once
// Values fixed when the game is built (see the ZORVEX_* cache variables in
// src/game/CMakeLists.txt): the advert identifiers and the share link's host.

namespace zorvex::game::build {

inline constexpr const char* ADVERT_APPLICATION_ID = ZORVEX_ADVERT_APPLICATION_ID;
inline constexpr const char* ADVERT_BANNER_UNIT_ID = ZORVEX_ADVERT_BANNER_UNIT_ID;
inline constexpr const char* ADVERT_FULL_SCREEN_UNIT_ID = ZORVEX_ADVERT_FULL_SCREEN_UNIT_ID;
inline constexpr const char* SHARE_LINK_HOST = ZORVEX_SHARE_LINK_HOST;

}  // namespace zorvex::game::build
