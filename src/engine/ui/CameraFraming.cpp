#include "engine/ui/CameraFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeAreaAnchor.h"

namespace zorvex {
namespace {

// The screen's usable span along one axis in normalised device units
// (-1 to 1): from the low edge's clear strip to the high edge's.
struct Span {
  float low;
  float high;
};

Span UsableSpan(float size, float lowInset, float highInset) {
  return {-1.0f + 2.0f * lowInset / size, 1.0f - 2.0f * highInset / size};
}

// How far a view's points reach along one axis, in units of the camera's
// sight line's slope (x / z for across, stretched by the aspect; y / z up).
struct Reach {
  float low = std::numeric_limits<float>::infinity();
  float high = -std::numeric_limits<float>::infinity();

  void Add(float slope) {
    low = std::min(low, slope);
    high = std::max(high, slope);
  }
  bool Empty() const { return !(low <= high); }
  // The tan(half the field) that fits the reach into the span.
  float TangentToFit(Span span) const { return Empty() ? 0.0f : (high - low) / (span.high - span.low); }
  // The lens shift that centres the reach in the span at that tangent.
  float ShiftToCentre(Span span, float tangent) const {
    const float middle = (span.low + span.high) * 0.5f;
    return Empty() ? middle : middle - (low + high) * 0.5f / tangent;
  }
};

// The slopes of the two sight lines that graze a ball, in one plane
// through the eye: its centre at (across, depth) there. Nothing while the
// eye is in the ball or either line points behind the eye.
bool GrazingSlopes(float across, float depth, float radius, float& low, float& high) {
  const float distance = std::sqrt(across * across + depth * depth);
  if (distance <= radius) return false;
  const float middle = std::atan2(across, depth);
  const float half = std::asin(radius / distance);
  const float quarter = 0.5f * PI;
  if (middle - half <= -quarter || middle + half >= quarter) return false;
  low = std::tan(middle - half);
  high = std::tan(middle + half);
  return true;
}

CameraFraming::Framing Mix(const CameraFraming::Framing& from, const CameraFraming::Framing& to, float share) {
  return {from.fieldOfView + (to.fieldOfView - from.fieldOfView) * share,
          from.lensShift + (to.lensShift - from.lensShift) * share};
}

// Eases in and out, so following starts and ends without a jolt.
float Smooth(float share) { return share * share * (3.0f - 2.0f * share); }

}  // namespace

CameraFraming::Framing CameraFraming::FramingFor(const View& view, int screenWidth, int screenHeight) const {
  return FramingFor(view, screenWidth, screenHeight, Followed{});
}

CameraFraming::Framing CameraFraming::FramingFor(const View& view, int screenWidth, int screenHeight,
                                                 const Followed& alsoShow) const {
  if (screenWidth <= 0 || screenHeight <= 0) return {fieldOfView, {}};
  const float ownTop = (SafeAreaAnchor::Landscape(screenWidth, screenHeight) ? view.landscape : view.portrait).top;
  const Framing open = FitInside(view, screenWidth, screenHeight, alsoShow, ownTop);
  if (alsoShow.Empty() || alsoShow.clearTop <= ownTop || !ReachesUnderTheCorner(view, open, screenWidth, screenHeight, alsoShow))
    return open;
  return FitInside(view, screenWidth, screenHeight, alsoShow, alsoShow.clearTop);
}

bool CameraFraming::ReachesUnderTheCorner(const View& view, const Framing& framing, int screenWidth, int screenHeight,
                                          const Followed& followed) const {
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  const ScreenRect safe = Screen::SafeArea(screenWidth, screenHeight);
  const float scale = Canvas::Scale(screenWidth, screenHeight);
  const float cornerLeft = followed.cornerWidth > 0.0f ? safe.Right() - followed.cornerWidth * scale : safe.x;
  const float cornerBottom = safe.y + followed.clearTop * scale;  // pixels from the top
  const float tangent = std::tan(framing.fieldOfView * 0.5f * DEG_TO_RAD);
  const float aspect = width / height;
  const Matrix4 toCamera = Matrix4::TRS(view.position, Quaternion::Euler(view.angles), Vector3::One()).AffineInverse();
  std::vector<Vector3> points = followed.points;
  points.insert(points.end(), followed.upDownPoints.begin(), followed.upDownPoints.end());
  for (Vector3 world : points) {
    const Vector3 local = toCamera.MultiplyPoint(world);
    if (local.z <= 0.0f) continue;
    const float x = (local.x / (local.z * aspect) / tangent + framing.lensShift.x + 1.0f) * 0.5f * width;
    const float fromTop = height - (local.y / local.z / tangent + framing.lensShift.y + 1.0f) * 0.5f * height;
    if (x > cornerLeft && fromTop < cornerBottom) return true;
  }
  return false;
}

CameraFraming::Framing CameraFraming::FitInside(const View& view, int screenWidth, int screenHeight,
                                                const Followed& alsoShow, float top) const {
  const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
  const ScreenRect safe = Screen::SafeArea(screenWidth, screenHeight);
  const Strips& strips = SafeAreaAnchor::Landscape(screenWidth, screenHeight) ? view.landscape : view.portrait;
  const float scale = Canvas::Scale(screenWidth, screenHeight);
  const Span across = UsableSpan(width, safe.x + strips.left * scale, width - safe.Right() + strips.right * scale);
  const Span upDown = UsableSpan(height, height - safe.Bottom() + strips.bottom * scale, safe.y + top * scale);
  const float aspect = width / height;
  const Matrix4 toCamera = Matrix4::TRS(view.position, Quaternion::Euler(view.angles), Vector3::One()).AffineInverse();
  Reach sideways, upward;
  std::vector<Vector3> points = view.points;
  points.insert(points.end(), alsoShow.points.begin(), alsoShow.points.end());
  for (Vector3 world : points) {
    const Vector3 local = toCamera.MultiplyPoint(world);
    if (local.z <= 0.0f) continue;  // behind the eye: no field of view shows it
    sideways.Add(local.x / (local.z * aspect));
    upward.Add(local.y / local.z);
  }
  for (Vector3 world : view.acrossPoints) {
    const Vector3 local = toCamera.MultiplyPoint(world);
    if (local.z > 0.0f) sideways.Add(local.x / (local.z * aspect));
  }
  const float lead = LEAD_CHASES * chaseSeconds;
  for (const Ball& ball : alsoShow.balls) {
    for (const Vector3 centre : {ball.centre, ball.centre + ball.velocity * lead}) {
      const Vector3 local = toCamera.MultiplyPoint(centre);
      float low = 0.0f, high = 0.0f;
      if (GrazingSlopes(local.x, local.z, ball.radius, low, high)) {
        sideways.Add(low / aspect);
        sideways.Add(high / aspect);
      }
      if (GrazingSlopes(local.y, local.z, ball.radius, low, high)) {
        upward.Add(low);
        upward.Add(high);
      }
    }
  }
  for (Vector3 world : alsoShow.upDownPoints) {
    const Vector3 local = toCamera.MultiplyPoint(world);
    if (local.z > 0.0f) upward.Add(local.y / local.z);
  }
  if (across.high <= across.low || upDown.high <= upDown.low) return {fieldOfView, {}};  // no room left
  const float least = std::tan(fieldOfView * 0.5f * DEG_TO_RAD);
  const float most = std::tan(widestField * 0.5f * DEG_TO_RAD);
  const float tangent = std::min(std::max({least, sideways.TangentToFit(across), upward.TangentToFit(upDown)}), most);
  return {2.0f * std::atan(tangent) * RAD_TO_DEG,
          {sideways.ShiftToCentre(across, tangent), upward.ShiftToCentre(upDown, tangent)}};
}

const std::string& CameraFraming::NearestView() const {
  static const std::string none;
  const Vector3 here = GetTransform().Position();
  const View* nearest = nullptr;
  for (const View& view : views)
    if (!nearest || (view.position - here).Length() < (nearest->position - here).Length()) nearest = &view;
  return nearest ? nearest->name : none;
}

void CameraFraming::Frame() {
  Camera* camera = GetObject().GetComponent<Camera>();
  if (!camera || views.empty()) return;
  const int width = Screen::Width(), height = Screen::Height();
  const Vector3 here = GetTransform().Position();
  // The two views nearest the camera, and how far it is from each.
  size_t nearest = 0, next = 0;
  float nearestDistance = std::numeric_limits<float>::infinity(), nextDistance = nearestDistance;
  for (size_t i = 0; i < views.size(); ++i) {
    const float distance = (views[i].position - here).Length();
    if (distance < nearestDistance) {
      next = nearest;
      nextDistance = nearestDistance;
      nearest = i;
      nearestDistance = distance;
    } else if (distance < nextDistance) {
      next = i;
      nextDistance = distance;
    }
  }
  Follow(width, height);
  Framing framing = FramingNow(views[nearest], width, height);
  if (next != nearest && std::isfinite(nextDistance) && nearestDistance > 0.0f)
    framing = Mix(framing, FramingNow(views[next], width, height), nearestDistance / (nearestDistance + nextDistance));
  camera->fieldOfView = framing.fieldOfView;
  camera->lensShift = framing.lensShift;
}

CameraFraming::Framing CameraFraming::FramingNow(const View& view, int screenWidth, int screenHeight) const {
  const Framing own = view.followed && riding ? *riding : FramingFor(view, screenWidth, screenHeight);
  return view.followed && following > 0.0f ? Mix(own, chased, Smooth(following)) : own;
}

void CameraFraming::Follow(int screenWidth, int screenHeight) {
  const auto followedView = std::find_if(views.begin(), views.end(), [](const View& view) { return bool(view.followed); });
  if (followedView == views.end()) return;
  // Game time, so that a paused game holds still and a replay frames alike;
  // placed again for a new screen within a frame, nothing advances.
  const double now = GetScene().GetRuntime().Time();
  const float elapsed = lastTime < 0.0 ? 0.0f : static_cast<float>(std::max(now - lastTime, 0.0));
  lastTime = now;
  Followed comes = followedView->followed();
  // What only rides by is kept clear of the top and bottom at all times,
  // eased toward as it moves, so a pocket coming into a corner never
  // makes the view jump.
  Followed ridingBy;
  ridingBy.upDownPoints = comes.upDownPoints;
  ridingBy.clearTop = comes.clearTop;
  ridingBy.cornerWidth = comes.cornerWidth;
  const Framing ridingTarget = FramingFor(*followedView, screenWidth, screenHeight, ridingBy);
  riding = riding && followSeconds > 0.0f ? Mix(*riding, ridingTarget, 1.0f - std::exp(-elapsed / followSeconds))
                                          : ridingTarget;
  const bool wanted = !comes.points.empty() || !comes.balls.empty();
  if (wanted) lastFollowed = std::move(comes);
  const float wasFollowing = following;
  const float step = followSeconds > 0.0f ? elapsed / followSeconds : 1.0f;
  following = std::clamp(following + (wanted ? step : -step), 0.0f, 1.0f);
  if (following <= 0.0f || lastFollowed.Empty()) return;
  const Framing target = FramingFor(*followedView, screenWidth, screenHeight, lastFollowed);
  if (wasFollowing <= 0.0f || chaseSeconds <= 0.0f) {
    chased = target;
    return;
  }
  chased = Mix(chased, target, 1.0f - std::exp(-elapsed / chaseSeconds));
}

}  // namespace zorvex
