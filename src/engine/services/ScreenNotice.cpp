/*
 * Paints a text into a picture and shows it in the current scene as an object that is removed
 * after a set time. ShowScreenNotice replaces the object of the same name, while PaintNotice
 * splits the text, picks a font size and sizes the box around it. The sprite belongs to a
 * component on the notice object, because the image beside it is given a pointer to it.
 */
#include "engine/services/ScreenNotice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace zorvex {
namespace {

constexpr float NOTICE_MAX_WIDTH = 1020.0f;  // canvas units: inside the reference width
constexpr float NOTICE_LIFT = 260.0f;        // above the bottom edge, clear of an advert strip
constexpr int LARGEST_TEXT = 32;
constexpr int SMALLEST_TEXT = 16;
constexpr float PADDING = 36.0f;
constexpr float LINE_GAP = 14.0f;

// The notice's own picture: it lives as long as the notice that shows it.
class NoticePicture : public Component {
 public:
  Sprite sprite;
};

// The rest after the last break is added even when empty, so empty text gives one empty line and
// "a\n" gives "a" and an empty one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

TextStyle NoticeStyle(int size) {
  TextStyle style;
  style.face = FontFace::SANS;
  style.size = size;
  return style;
}

// The largest text size at which the widest line fits the notice.
int FittingSize(const std::vector<std::string>& lines) {
  // Tries 32, 30 and so on down to 18; 16 is returned unmeasured when no larger size keeps the
  // widest line within 1020 - 2 * 36 = 948.
  for (int size = LARGEST_TEXT; size > SMALLEST_TEXT; size -= 2) {
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, Picture::MeasureText(line, NoticeStyle(size)).x);
    if (widest + 2.0f * PADDING <= NOTICE_MAX_WIDTH) return size;
  }
  return SMALLEST_TEXT;
}

Sprite PaintNotice(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  const TextStyle style = NoticeStyle(FittingSize(lines));
  float widest = 0.0f;
  for (const std::string& line : lines) widest = std::max(widest, Picture::MeasureText(line, style).x);
  const float lineHeight = static_cast<float>(style.size) + LINE_GAP;
  const int width = static_cast<int>(std::ceil(std::min(NOTICE_MAX_WIDTH, widest + 2.0f * PADDING)));
  // The last line needs no gap below it: two lines at size 32 take 46 * 2 + 72 - 14 = 150.
  const int height = static_cast<int>(std::ceil(lineHeight * static_cast<float>(lines.size()) + 2.0f * PADDING - LINE_GAP));
  Picture picture(width, height);
  const Rect box{2, 2, static_cast<float>(width) - 4, static_cast<float>(height) - 4};
  picture.FillRoundedRect(box, 26, Color(0.09f, 0.1f, 0.13f, 0.9f));
  picture.OutlineRoundedRect(box, 26, 2, Color(1, 1, 1, 0.35f));
  for (size_t i = 0; i < lines.size(); ++i) {
    const float y = PADDING + lineHeight * static_cast<float>(i) + static_cast<float>(style.size) * 0.5f;
    picture.DrawText(lines[i], style, {static_cast<float>(width) * 0.5f, y});
  }
  return picture.ToSprite("Notice");
}

}  // namespace

void ShowScreenNotice(Runtime& runtime, const std::string& objectName, const std::string& text, float seconds) {
  Scene* scene = runtime.CurrentScene();
  if (!scene) return;
  if (Object* old = scene->Find(objectName)) scene->Remove(*old);
  Object& notice = scene->CreateObject(objectName);
  NoticePicture& picture = notice.AddComponent<NoticePicture>();
  picture.sprite = PaintNotice(text);
  Image& image = notice.AddComponent<Image>(&picture.sprite, Vector2{});
  image.SetNativeSize();
  // The notice must not catch presses meant for the controls beneath it.
  image.takesPresses = false;
  // Centred across the screen, a little above its bottom edge.
  Transform& placement = notice.GetTransform();
  // The position is the image's centre, so half its height is added to keep its bottom edge 260
  // above the screen's: a height of 150 gives 335.
  const float lift = NOTICE_LIFT + image.size.y * 0.5f;
  placement.SetLocalPosition({0.0f, -Canvas::VisibleSize().y * 0.5f + lift, 0.0f});
  scene->Remove(notice, seconds);
}

void ScreenNotices::Show(const std::string& text) { ShowScreenNotice(runtime_, NOTICE_OBJECT, text, NOTICE_SECONDS); }

}  // namespace zorvex
