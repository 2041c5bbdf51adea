#pragma once
// Sits on the pusher table's main camera and glides it between the three
// views of the game: the table the player plays on, the voxel tray beside
// the table's -x side and the jackpot field beside its +x side.
//
// Each move is a sequence that the lottery manager runs under its own
// sequence (`co_await cameraWork.MoveCameraVoxel();`) or starts on this
// component, and waits for: 101 physics steps, the pose set once per step
// from the moment it starts, the last pose the goal to rounding. Only the
// downward tilt (local x angle) turns; the heading stays at 180 and the roll
// at 0, so the camera always faces the player's way down the table.
//
// Moves do not guard against each other: two at once both write the pose
// every step, and the one started later shows, since it resumes after the
// other. The lottery manager never starts one while another runs.

#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"
#include "game/lottery/BonusCamera.h"

namespace zorvex::game {

class CameraWork : public BonusCamera {
 public:
  // Where the camera stands (world position) and how far it looks down
  // (local x angle, degrees).
  struct View {
    Vector3 position;
    float tilt = 0.0f;
  };

  // Settings, from the scene: the three views.
  View tableView;
  View voxelView;
  View pixelJPCView;

  static constexpr float HEADING = 180.0f;  // local y angle in every view
  static constexpr float ROLL = 0.0f;       // local z angle in every view

  static constexpr int BEZIER_DEGREE = 3;  // cubic ease-out: leaves fast, settles gently
  static constexpr float STEP = 0.01f;     // progress per physics step: 101 poses

  // From the table view to the voxel view. Starts at the table view
  // wherever the camera is, since it always follows normal play.
  Sequence MoveCameraVoxel() override;
  // From the table view to the pixel jackpot chance view, likewise.
  Sequence MoveCameraPixelJPC() override;
  // From wherever the camera is when the move starts back to the table view.
  Sequence MoveCameraDefault() override;

 private:
  Sequence Glide(View from, View to);
  Sequence GlideFromHere(View to);
  void SetPose(float progress, const View& from, const View& to);
};

}  // namespace zorvex::game
