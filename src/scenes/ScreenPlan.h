#pragma once
// Where the controls and banners stand on the screen, in canvas units, on a
// portrait screen and on a landscape one, and the strips they keep clear
// at the safe area's edges, which the cameras frame their views inside.
//
//   portrait                            landscape
//   +-------------------------------+   +------------------------------------------+
//   | [COINS] [PAYOUT]          [=] |   |               first lottery           [=]|
//   |      first lottery board      |   |                                          |
//   |   slot cards                  |   |   jackpot       table          voxel      |
//   |   playfield                   |   |   field                        tray       |
//   |   ...                         |   |                                          |
//   | (chance banner)               |   |           (chance banner)                |
//   | (win banner)                  |   | [COINS]      (win banner)       [PAYOUT] |
//   +-------------------------------+   +------------------------------------------+
//
// The counters and the menu button share the top row in portrait; in
// landscape the counters stand low beside the cabinet, in the corners the
// table's front leaves empty, and the menu button alone in the top right
// corner, so the table's view reaches up to the screen's top and the pile
// is framed larger. The banners take a band along the bottom, over the
// plate's deck, where they cover no pocket, ball or pile while a result is
// decided.

#include "engine/core/Math.h"
#include "engine/ui/CameraFraming.h"
#include "engine/ui/SafeAreaAnchor.h"

namespace zorvex::scenes::plan {

using Placement = SafeAreaAnchor::Placement;

// The table camera's views, as the layout's parts name them.
inline constexpr const char* TABLE_VIEW = "table";
inline constexpr const char* VOXEL_VIEW = "voxel";
inline constexpr const char* JACKPOT_VIEW = "jackpot";

inline constexpr Vector2 TOP_CENTRE{0.5f, 1.0f};
inline constexpr Vector2 TOP_LEFT{0.0f, 1.0f};
inline constexpr Vector2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vector2 BOTTOM_CENTRE{0.5f, 0.0f};
inline constexpr Vector2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vector2 BOTTOM_RIGHT{1.0f, 0.0f};

// The counters' panels, at this share of their painted 440 x 150.
inline constexpr float COUNTER_SCALE = 0.9f;
inline constexpr float COUNTER_DROP = 90.0f;  // from the safe area's top to a counter's centre

inline constexpr Placement COINS_PORTRAIT{TOP_CENTRE, {-310.0f, -COUNTER_DROP}};
// In landscape the counters stand low beside the cabinet, over the advert's
// strip, where the table's front leaves the screen's corners empty.
inline constexpr float COUNTER_LIFT = 240.0f;  // from the safe area's bottom to a counter's centre, in landscape
inline constexpr Placement COINS_LANDSCAPE{BOTTOM_LEFT, {220.0f, COUNTER_LIFT}};
inline constexpr Placement PAYOUT_PORTRAIT{TOP_CENTRE, {110.0f, -COUNTER_DROP}};
inline constexpr Placement PAYOUT_LANDSCAPE{BOTTOM_RIGHT, {-220.0f, COUNTER_LIFT}};
inline constexpr Placement MENU_PORTRAIT{TOP_RIGHT, {-80.0f, -COUNTER_DROP}};
inline constexpr Placement MENU_LANDSCAPE{TOP_RIGHT, {-80.0f, -COUNTER_DROP}};
// The menu button's corner, from the safe area's right edge: in landscape
// the first lottery's pockets keep under the top row there.
inline constexpr float MENU_CORNER = 170.0f;

// The banners, at this share of their painted size, one over the other,
// over the advert's strip (150 units along the bottom).
inline constexpr float BANNER_SCALE = 0.75f;
inline constexpr Placement WIN_BANNER_ROW{BOTTOM_CENTRE, {0.0f, 285.0f}};
inline constexpr Placement CHANCE_BANNER_ROW{BOTTOM_CENTRE, {0.0f, 540.0f}};

// What the table's views keep clear: the counters' row at the top (in
// landscape a margin only), the banners' band at the bottom; in landscape
// the bonus views keep the counters' corners at the sides too.
inline constexpr float TOP_ROW = 190.0f;
// A landscape screen keeps this much clear over a view's top, so the first
// lottery's signs do not touch the screen's edge.
inline constexpr float LANDSCAPE_TOP_MARGIN = 50.0f;

// Up to the chance banner's top (652) and a margin, for a field that rocks.
inline constexpr float BANNER_BAND = 720.0f;
inline constexpr float CORNER_COLUMN = 440.0f;
inline constexpr CameraFraming::Strips TABLE_PORTRAIT{0.0f, TOP_ROW, 0.0f, BANNER_BAND};
inline constexpr CameraFraming::Strips TABLE_LANDSCAPE{0.0f, LANDSCAPE_TOP_MARGIN, 0.0f, BANNER_BAND};
inline constexpr CameraFraming::Strips BONUS_PORTRAIT{0.0f, TOP_ROW, 0.0f, BANNER_BAND};
inline constexpr CameraFraming::Strips BONUS_LANDSCAPE{CORNER_COLUMN, LANDSCAPE_TOP_MARGIN, CORNER_COLUMN, BANNER_BAND};

// The cameras come in as close as this (vertical field of view, degrees)
// where the screen's shape leaves room, as a wide window does.
inline constexpr float CLOSEST_FIELD_OF_VIEW = 40.0f;

// The bet game: its counter at the top, the bet row and the prompt at the bottom.
inline constexpr Placement BET_COINS_PORTRAIT{TOP_CENTRE, {-310.0f, -COUNTER_DROP}};
inline constexpr Placement BET_COINS_LANDSCAPE{TOP_LEFT, {220.0f, -COUNTER_DROP}};
// The bet row stands over the advert's strip (150 units along the bottom).
inline constexpr float BET_ROW_LIFT = 225.0f;     // the bet buttons' centre over the safe area's bottom
inline constexpr float BET_PROMPT_LIFT = 380.0f;  // the prompt's centre
inline constexpr float BET_NOTICE_LIFT = 560.0f;  // a refused bet's notice
inline constexpr float BET_BAND = 460.0f;         // the buttons and the prompt
inline constexpr CameraFraming::Strips BET_PORTRAIT{0.0f, TOP_ROW, 0.0f, BET_BAND};
inline constexpr CameraFraming::Strips BET_LANDSCAPE{CORNER_COLUMN, LANDSCAPE_TOP_MARGIN, CORNER_COLUMN, BET_BAND};

}  // namespace zorvex::scenes::plan
