#include "scenes/BonusViews.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "scenes/Lettering.h"
#include "scenes/Materials.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes {
namespace {

using namespace table;

// The cabinet's own colours, so the wings read as part of the machine.
constexpr uint32_t GOLD = 0xF5C542;
constexpr uint32_t AMBER = 0xF0A21A;
constexpr uint32_t NEON = 0x38E1FF;
constexpr uint32_t PINK = 0xFF5E7A;
constexpr uint32_t LAMP = 0xFFE08A;
constexpr uint32_t PURPLE = 0x2A1546;
constexpr uint32_t NIGHT = 0x0E0A1C;
constexpr uint32_t PANEL = 0x1A1F33;  // the cabinet's side panels

// Upright, facing the player's side (+z), the way the marquee hangs.
constexpr Vector3 FACING_THE_PLAYER{270.0f, 180.0f, 0.0f};
// Flat, turned so that a picture's top lies away from the player and reads
// the right way round from a camera that looks down the table toward -z.
constexpr Vector3 LYING_FOR_THE_PLAYER{0.0f, 180.0f, 0.0f};
// Printed surfaces float this far over what carries them, so the two never fight.
constexpr float PRINT_LIFT = 0.005f;

Matrix4 At(Vector3 position) { return Matrix4::TRS(position, Quaternion::Identity(), Vector3::One()); }

Object& Piece(Scene& scene, const char* name, Object& parent, Vector3 localPosition, std::shared_ptr<const Mesh> mesh,
              const Material& look) {
  Object& piece = scene.CreateObject(name, &parent);
  piece.GetTransform().SetLocalPosition(localPosition);
  piece.AddComponent<MeshRenderer>(std::move(mesh), look);
  return piece;
}

// A floor slab whose top is its object's origin, so the field turns about
// the middle of the surface the ball rolls on.
std::shared_ptr<const Mesh> Slab(const char* name, float width, float depth) {
  return MeshBuilder().AddBox({width, BONUS_FLOOR_THICKNESS, depth}, At({0.0f, -BONUS_FLOOR_THICKNESS * 0.5f, 0.0f})).Build(name);
}

// A row of lamps along the top and bottom of a sign, as on the marquee.
void Lamps(Picture& picture, float inset, float spacing) {
  const float width = static_cast<float>(picture.Width());
  const float height = static_cast<float>(picture.Height());
  int i = 0;
  for (float x = inset + spacing * 0.5f; x < width - inset; x += spacing, ++i) {
    const Color lamp = i % 2 ? Color::Hex(LAMP) : Color::Hex(PINK);
    picture.FillCircle({x, inset}, 7, Paint::Radial(Color::White(), lamp));
    picture.FillCircle({x, height - inset}, 7, Paint::Radial(Color::White(), lamp));
  }
}

TextStyle GoldLetters(int size) {
  TextStyle style = lettering::Style(FontFace::SANS_BOLD, size, Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(AMBER)), 6,
                                     Color::Hex(0x4A1E00));
  style.shadowOffset = {0, 6};
  return style;
}

// The voxel tray's floor: one block face per block of the rim's size, in
// shades of the cabinet's purple, each lit from its far edge like a cube's top.
std::shared_ptr<const Texture> VoxelFloorTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    constexpr int CELL = 32;
    const int columns = static_cast<int>(std::lround(VOXEL_TRAY_WIDTH / VOXEL_CUBE));
    const int rows = static_cast<int>(std::lround(VOXEL_TRAY_DEPTH / VOXEL_CUBE));
    Picture picture(columns * CELL, rows * CELL, Color::Hex(NIGHT));
    const Color shades[] = {Color::Hex(0x3A1F63), Color::Hex(0x4B2A7A), Color::Hex(0x33205A), Color::Hex(0x5A3390)};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Color top = shades[(column * 5 + row * 3 + (column * row) % 3) % 4];
        const Rect cell{static_cast<float>(column * CELL), static_cast<float>(row * CELL), CELL, CELL};
        picture.FillRect(cell.Inset(2.0f), Paint::Vertical(Color::Lerp(top, Color::White(), 0.18f), top));
      }
    }
    picture.OutlineRoundedRect(Rect{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())}.Inset(1.0f),
                               4, 3, Color::Hex(NEON));
    return picture.ToTexture("VoxelTray.Floor");
  }();
  return texture;
}

std::shared_ptr<const Texture> VoxelSignTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    Picture picture(576, 256);
    picture.Fill(Paint::Vertical(Color::Hex(PURPLE), Color::Hex(NIGHT)));
    picture.OutlineRoundedRect({10, 10, 556, 236}, 24, 8, Paint::Horizontal(Color::Hex(GOLD), Color::Hex(0xFF7A3D)));
    Lamps(picture, 30.0f, 44.0f);
    picture.DrawText("VOXEL", GoldLetters(110), {288, 118});
    picture.DrawText("LOTTERY", lettering::Style(FontFace::SANS_BOLD, 44, Color::Hex(0x9FE8FF)), {288, 196});
    return picture.ToTexture("VoxelTray.Sign");
  }();
  return texture;
}

// The jackpot field's floor: a board of big pixels with a gold star in the
// middle, framed by a ring of neon pixels.
std::shared_ptr<const Texture> JackpotFloorTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    constexpr int COLUMNS = 20;
    constexpr int ROWS = 23;
    constexpr int CELL = 24;
    static const char* const STAR[] = {
        "....#....",  //
        "...###...",  //
        "...###...",  //
        "#########",  //
        ".#######.",  //
        "..#####..",  //
        "..#####..",  //
        ".###.###.",  //
        ".##...##.",  //
    };
    constexpr int STAR_SIZE = 9;
    Picture picture(COLUMNS * CELL, ROWS * CELL, Color::Hex(NIGHT));
    const Color shades[] = {Color::Hex(0x24123F), Color::Hex(0x2E1850), Color::Hex(0x1F1236)};
    const int starLeft = (COLUMNS - STAR_SIZE) / 2;
    const int starTop = (ROWS - STAR_SIZE) / 2;
    for (int row = 0; row < ROWS; ++row) {
      for (int column = 0; column < COLUMNS; ++column) {
        Color colour = shades[(column * 7 + row * 11 + column * row) % 3];
        const bool edge = row == 0 || column == 0 || row == ROWS - 1 || column == COLUMNS - 1;
        const int sx = column - starLeft;
        const int sy = row - starTop;
        const bool star = sx >= 0 && sy >= 0 && sx < STAR_SIZE && sy < STAR_SIZE && STAR[sy][sx] == '#';
        if (edge) colour = (row + column) % 2 ? Color::Hex(NEON) : Color::Hex(0x1B6C8A);
        if (star) colour = sy < 4 ? Color::Hex(0xFFE7A0) : Color::Hex(GOLD);
        const Rect cell{static_cast<float>(column * CELL), static_cast<float>(row * CELL), CELL, CELL};
        picture.FillRect(cell.Inset(1.5f), colour);
      }
    }
    return picture.ToTexture("JackpotField.Floor");
  }();
  return texture;
}

// The backboard over the field's back rim: its name, and the dark window
// in which the jackpot's four digits show.
std::shared_ptr<const Texture> JackpotBoardTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    Picture picture(700, 320);
    picture.Fill(Paint::Vertical(Color::Hex(PURPLE), Color::Hex(NIGHT)));
    picture.OutlineRoundedRect({10, 10, 680, 300}, 28, 8, Paint::Horizontal(Color::Hex(GOLD), Color::Hex(0xFF7A3D)));
    Lamps(picture, 30.0f, 46.0f);
    picture.DrawText("JACKPOT", GoldLetters(96), {350, 112});
    const Rect window{190, 178, 320, 104};
    picture.FillRoundedRect(window, 16, Paint::Vertical(Color::Hex(0x05040C), Color::Hex(0x140C26)));
    picture.OutlineRoundedRect(window, 16, 5, Color::Hex(NEON));
    return picture.ToTexture("JackpotField.Board");
  }();
  return texture;
}

// A wing of the cabinet under a field, from the cabinet's foot up to the
// field's floor, with a neon line along its top edges like the cabinet's trim.
// `nearX` is its edge toward the table, `farX` the one away from it.
void AddWing(Scene& scene, const char* name, float nearX, float farX, float backZ, float frontZ, float topY) {
  const float width = std::abs(farX - nearX);
  const float height = topY - BONUS_WING_BOTTOM_Y;
  const float depth = frontZ - backZ;
  Object& wing = scene.CreateObject(name);
  wing.GetTransform().SetPosition({(nearX + farX) * 0.5f, (topY + BONUS_WING_BOTTOM_Y) * 0.5f, (backZ + frontZ) * 0.5f});
  wing.AddComponent<MeshRenderer>(Mesh::Box({width, height, depth}), Look(PANEL, 0.3f));

  constexpr float LINE = 0.12f;
  const float top = height * 0.5f + LINE * 0.5f;
  const float outward = farX > nearX ? 1.0f : -1.0f;
  MeshBuilder trim;
  trim.AddBox({width, LINE, LINE}, At({0.0f, top, depth * 0.5f - LINE * 0.5f}));
  trim.AddBox({LINE, LINE, depth}, At({outward * (width * 0.5f - LINE * 0.5f), top, 0.0f}));
  Piece(scene, "WingTrim", wing, {}, trim.Build(std::string(name) + ".Trim"), Glow(NEON));
}

void AddVoxelTray(Scene& scene) {
  const float cube = VOXEL_CUBE;
  const float outerWidth = VOXEL_TRAY_WIDTH + 2.0f * cube;
  const float outerDepth = VOXEL_TRAY_DEPTH + 2.0f * cube;

  Object& tray = scene.CreateObject(VOXEL_TRAY);
  tray.GetTransform().SetPosition(VOXEL_TRAY_CENTRE);
  tray.AddComponent<MeshRenderer>(Slab("VoxelTray.Floor", outerWidth, outerDepth), Look(PURPLE, 0.2f));
  Object& print = Piece(scene, "VoxelTrayPrint", tray, {0.0f, PRINT_LIFT, 0.0f},
                        Mesh::Plane(VOXEL_TRAY_WIDTH, VOXEL_TRAY_DEPTH), Printed(VoxelFloorTexture(), true));
  print.GetTransform().SetLocalEulerAngles(LYING_FOR_THE_PLAYER);

  // The rim, block by block round the floor: the lower ring gold, every
  // other block above it a lit one.
  MeshBuilder lower;
  MeshBuilder upper;
  constexpr float SEAM = 0.04f;  // the gap that shows each block
  const Vector3 block{cube - SEAM, cube - SEAM, cube - SEAM};
  int placed = 0;
  auto place = [&](float x, float z) {
    lower.AddBox(block, At({x, cube * 0.5f, z}));
    if (placed++ % 2 == 0) upper.AddBox(block, At({x, cube * 1.5f, z}));
  };
  const int across = static_cast<int>(std::lround(outerWidth / cube));
  const int along = static_cast<int>(std::lround(VOXEL_TRAY_DEPTH / cube));
  const float firstX = -outerWidth * 0.5f + cube * 0.5f;
  const float firstZ = -VOXEL_TRAY_DEPTH * 0.5f + cube * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < across; ++i) place(firstX + static_cast<float>(i) * cube, side * (outerDepth - cube) * 0.5f);
    for (int i = 0; i < along; ++i) place(side * (outerWidth - cube) * 0.5f, firstZ + static_cast<float>(i) * cube);
  }
  Piece(scene, "VoxelTrayRim", tray, {}, lower.Build("VoxelTray.Rim"), Look(GOLD, 0.6f));
  Piece(scene, "VoxelTrayLamps", tray, {}, upper.Build("VoxelTray.Lamps"), Glow(NEON));

  // Narrower than the tray: the tray's +x rim stands inside the cabinet's
  // side panel, and a sign as wide as the tray would vanish into it.
  Object& sign = Piece(scene, "VoxelTraySign", tray,
                       {0.0f, 2.0f * cube + VOXEL_SIGN_HEIGHT * 0.5f, -(outerDepth - cube) * 0.5f},
                       Mesh::Plane(VOXEL_TRAY_WIDTH - cube, VOXEL_SIGN_HEIGHT), Printed(VoxelSignTexture(), false));
  sign.GetTransform().SetLocalEulerAngles(FACING_THE_PLAYER);

  const Vector3 c = VOXEL_TRAY_CENTRE;
  AddWing(scene, VOXEL_WING, c.x + outerWidth * 0.5f, c.x - outerWidth * 0.5f - BONUS_WING_MARGIN,
          c.z - outerDepth * 0.5f - BONUS_WING_MARGIN, c.z + outerDepth * 0.5f + BONUS_WING_MARGIN,
          c.y - BONUS_WING_DROP);
}

constexpr float JACKPOT_CASE_BORDER = 0.15f;
constexpr float JACKPOT_CASE_DEPTH = 0.25f;

void AddJackpotField(Scene& scene) {
  const float rim = BONUS_RIM_THICKNESS;
  const float outerWidth = JACKPOT_FIELD_WIDTH + 2.0f * rim;
  const float outerDepth = JACKPOT_FIELD_DEPTH + 2.0f * rim;

  Object& field = scene.CreateObject(JACKPOT_FIELD);
  field.GetTransform().SetPosition(JACKPOT_FIELD_CENTRE);
  // The floor falls toward the front: a slab tilted about x, its print on it.
  const float stretch = 1.0f / std::cos(JackpotFloorSlope() * DEG_TO_RAD);
  Object& floor = Piece(scene, "JackpotFloor", field, {0.0f, JACKPOT_FLOOR_RISE * 0.5f, 0.0f},
                        Slab("JackpotField.Floor", outerWidth, outerDepth * stretch), Look(PURPLE, 0.2f));
  floor.GetTransform().SetLocalEulerAngles({JackpotFloorSlope(), 0.0f, 0.0f});
  Object& print = Piece(scene, "JackpotFieldPrint", floor, {0.0f, PRINT_LIFT, 0.0f},
                        Mesh::Plane(JACKPOT_FIELD_WIDTH, JACKPOT_FIELD_DEPTH * stretch), Printed(JackpotFloorTexture(), true));
  print.GetTransform().SetLocalEulerAngles(LYING_FOR_THE_PLAYER);

  // The gold rim, from under the floor to its top, with a neon line along it.
  const float bottom = JackpotRimBottom(), top = JackpotRimTop();
  const float rimY = (bottom + top) * 0.5f, rimHeight = top - bottom;
  const float backZ = -(outerDepth - rim) * 0.5f;
  MeshBuilder frame;
  MeshBuilder line;
  constexpr float LINE = 0.1f;
  const float lineY = top + LINE * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    frame.AddBox({outerWidth, rimHeight, rim}, At({0.0f, rimY, side * (outerDepth - rim) * 0.5f}));
    frame.AddBox({rim, rimHeight, JACKPOT_FIELD_DEPTH}, At({side * (outerWidth - rim) * 0.5f, rimY, 0.0f}));
    line.AddBox({outerWidth, LINE, LINE}, At({0.0f, lineY, side * (outerDepth - rim) * 0.5f}));
    line.AddBox({LINE, LINE, JACKPOT_FIELD_DEPTH}, At({side * (outerWidth - rim) * 0.5f, lineY, 0.0f}));
  }
  Piece(scene, "JackpotFieldRim", field, {}, frame.Build("JackpotField.Rim"), Look(GOLD, 0.6f));
  Piece(scene, "JackpotFieldLine", field, {}, line.Build("JackpotField.Line"), Glow(NEON));

  // The backboard stands on the back rim: a dark case with the printed face in front.
  const Vector3 caseSize{JACKPOT_BOARD_WIDTH + 2.0f * JACKPOT_CASE_BORDER, JACKPOT_BOARD_HEIGHT + 2.0f * JACKPOT_CASE_BORDER,
                         JACKPOT_CASE_DEPTH};
  const float boardY = JackpotBoardCentreY();
  Piece(scene, "JackpotBoardCase", field, {0.0f, boardY, backZ}, Mesh::Box(caseSize), Look(GOLD, 0.5f));
  Object& face = Piece(scene, "JackpotBoard", field, {0.0f, boardY, JackpotBoardFaceZ()},
                       Mesh::Plane(JACKPOT_BOARD_WIDTH, JACKPOT_BOARD_HEIGHT), Printed(JackpotBoardTexture(), false));
  face.GetTransform().SetLocalEulerAngles(FACING_THE_PLAYER);

  const Vector3 c = JACKPOT_FIELD_CENTRE;
  AddWing(scene, JACKPOT_WING, c.x - outerWidth * 0.5f, c.x + outerWidth * 0.5f + BONUS_WING_MARGIN,
          c.z - outerDepth * 0.5f - BONUS_WING_MARGIN, c.z + outerDepth * 0.5f + BONUS_WING_MARGIN,
          c.y - BONUS_WING_DROP);
}

}  // namespace

void AddBonusViews(Scene& scene) {
  AddVoxelTray(scene);
  AddJackpotField(scene);
}

float JackpotFloorSlope() { return std::atan2(JACKPOT_FLOOR_RISE, JACKPOT_FIELD_DEPTH) / DEG_TO_RAD; }
float JackpotRimBottom() { return -BONUS_FLOOR_THICKNESS - 0.1f; }
float JackpotRimTop() { return JACKPOT_FLOOR_RISE + JACKPOT_RIM_HEIGHT; }
float JackpotBoardCentreY() { return JackpotRimTop() + JACKPOT_BOARD_HEIGHT * 0.5f + JACKPOT_CASE_BORDER; }
float JackpotBoardFaceZ() {
  const float outerDepth = JACKPOT_FIELD_DEPTH + 2.0f * BONUS_RIM_THICKNESS;
  return -(outerDepth - BONUS_RIM_THICKNESS) * 0.5f + JACKPOT_CASE_DEPTH * 0.5f + PRINT_LIFT;
}

}  // namespace zorvex::scenes
