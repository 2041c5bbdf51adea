#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayArea.h"
#include "engine/ui/Slider.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using testing::Journal;

constexpr int W = 540;
constexpr int H = 960;

// A screen like the game's: a full-screen play area made first (so it is
// at the bottom of the hierarchy order anyway), a big "Menu" button, a small
// "Close" button made later that overlaps it (so drawn above it), and a
// "Hidden" button above both, whose image is disabled.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    Pointer::Reset();
    Object& play = world.scene->CreateObject("PlayArea");
    play.AddComponent<Image>(nullptr, Vector2{1080, 1920});
    playArea = &play.AddComponent<PlayArea>();
    playArea->AddDownListener([this](Vector2 p) { Note("area down", p); });
    playArea->AddUpListener([this](Vector2 p) { Note("area up", p); });

    menu = &MakeButton("Menu", {0, 0}, {400, 400});
    close = &MakeButton("Close", {150, 150}, {200, 200});
    hidden = &MakeButton("Hidden", {0, 0}, {1080, 1920});
    hidden->GetObject().GetComponent<Image>()->SetEnabled(false);
  }

  Button& MakeButton(const std::string& name, Vector2 at, Vector2 size) {
    Object& object = world.scene->CreateObject(name);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0});
    object.AddComponent<Image>(nullptr, size);
    Button& button = object.AddComponent<Button>();
    button.AddListener([this, name] { journal.push_back(name + " tapped"); });
    return button;
  }

  void Note(const std::string& what, Vector2 p) {
    journal.push_back(what + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  }

  // Screen pixel of a canvas point on the 540 x 960 screen (half scale).
  static Vector2 Px(float canvasX, float canvasY) { return {270 + canvasX * 0.5f, 480 + canvasY * 0.5f}; }

  void Frame() {
    Pointer::LatchFrame();
    router.Route(*world.scene, W, H);
  }
  void Tap(Vector2 at) {
    Pointer::Press(at);
    Frame();
    Pointer::Release(at);
    Frame();
  }

  testing::TestRuntime world;
  PointerRouter router;
  Journal journal;
  PlayArea* playArea = nullptr;
  Button* menu = nullptr;
  Button* close = nullptr;
  Button* hidden = nullptr;
};

TEST_F(Controls, TheTopmostControlUnderThePointerTakesThePress) {
  Tap(Px(170, 170));  // inside both Menu and Close: Close was made later
  Tap(Px(-150, 0));   // Menu only
  EXPECT_EQ(journal, (Journal{"Close tapped", "Menu tapped"}));
}

TEST_F(Controls, ADisabledImageOrControlLetsThePressThrough) {
  close->SetEnabled(false);
  Tap(Px(170, 170));
  menu->GetObject().GetComponent<Image>()->SetEnabled(false);
  Tap(Px(-150, 0));
  EXPECT_EQ(journal, (Journal{"Menu tapped", "area down 195,480", "area up 195,480"}));
}

TEST_F(Controls, AnInactiveParentHidesItsControls) {
  Object& parent = world.scene->CreateObject("Panel");
  menu->GetObject().GetTransform().SetParent(&parent.GetTransform());
  parent.SetActive(false);
  Tap(Px(-150, 0));
  EXPECT_EQ(journal, (Journal{"area down 195,480", "area up 195,480"}));
}

TEST_F(Controls, ThePlayAreaIsBeneathControlsMadeBeforeIt) {
  // Made last, so later in the hierarchy, and still beneath the buttons.
  Object& second = world.scene->CreateObject("SecondArea");
  second.AddComponent<Image>(nullptr, Vector2{1080, 1920});
  second.AddComponent<PlayArea>().AddDownListener([this](Vector2 p) { Note("second down", p); });
  Tap(Px(-150, 0));
  Tap(Px(0, -800));
  EXPECT_EQ(journal, (Journal{"Menu tapped", "second down 270,80"}));
}

TEST_F(Controls, ThePlayAreaHearsDownAndUpAndFollowsTheDrag) {
  Pointer::Press(Px(0, -600));
  Frame();
  EXPECT_TRUE(playArea->IsHeld());
  Pointer::Move(Px(300, -600));
  Frame();
  EXPECT_EQ(playArea->PointerPosition(), Px(300, -600));
  Pointer::Move(Px(100, 100));  // over the Menu button: the area keeps the press
  Pointer::Release(Px(100, 100));
  Frame();
  EXPECT_FALSE(playArea->IsHeld());
  EXPECT_EQ(journal, (Journal{"area down 270,180", "area up 320,530"}));
}

TEST_F(Controls, AButtonTapsOnlyWhenReleasedOverIt) {
  Pointer::Press(Px(-150, 0));
  Frame();
  EXPECT_TRUE(menu->IsHeld());
  Pointer::Release(Px(-150, -600));  // dragged off before letting go
  Frame();
  EXPECT_FALSE(menu->IsHeld());
  EXPECT_TRUE(journal.empty());
}

TEST_F(Controls, AQuickTapWithinOneFrameStillCounts) {
  Pointer::Press(Px(-150, 0));
  Pointer::Release(Px(-150, 0));
  Frame();
  EXPECT_TRUE(Pointer::WentDown());
  EXPECT_TRUE(Pointer::WentUp());
  EXPECT_FALSE(Pointer::IsPressed());
  EXPECT_EQ(journal, (Journal{"Menu tapped"}));
}

TEST_F(Controls, AControlRemovedMidPressIsForgotten) {
  Pointer::Press(Px(-150, 0));
  Frame();
  world.scene->Remove(menu->GetObject());
  world.RunFrames(1);
  Pointer::Release(Px(-150, 0));
  Frame();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(router.PressedControl(), nullptr);
}

TEST(PointerReadings, HoldForTheFrameTheyWereLatchedIn) {
  Pointer::Reset();
  Pointer::Press({10, 20});
  EXPECT_FALSE(Pointer::IsPressed());  // not before the frame starts
  Pointer::LatchFrame();
  EXPECT_TRUE(Pointer::IsPressed());
  EXPECT_TRUE(Pointer::WentDown());
  EXPECT_EQ(Pointer::Position(), (Vector2{10, 20}));
  Pointer::LatchFrame();
  EXPECT_TRUE(Pointer::IsPressed());
  EXPECT_FALSE(Pointer::WentDown());
  Pointer::Press({30, 30});  // already down: no second press
  Pointer::LatchFrame();
  EXPECT_FALSE(Pointer::WentDown());
  Pointer::Reset();
}

class SliderDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    Pointer::Reset();
    Object& object = world.scene->CreateObject("Volume");
    object.AddComponent<Image>(nullptr, Vector2{600, 60});
    slider = &object.AddComponent<Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    slider->AddListener([this](float v) { heard.push_back(v); });
  }
  void Frame() {
    Pointer::LatchFrame();
    router.Route(*world.scene, W, H);
  }
  testing::TestRuntime world;
  PointerRouter router;
  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderDrag, PressingAndDraggingSetTheValueAlongTheTrack) {
  // The track spans canvas x -300..300, pixels 120..420 on this screen.
  Pointer::Press({195, 480});  // a quarter along
  Frame();
  Pointer::Move({420, 480});  // the right end
  Frame();
  Pointer::Move({500, 480});  // past it: held at the maximum, nothing new to hear
  Frame();
  Pointer::Release({500, 480});
  Frame();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[0], 2.5f, 1e-4f);
  EXPECT_NEAR(heard[1], 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

TEST_F(SliderDrag, SetValueClampsRoundsAndTellsOnlyOfChanges) {
  slider->SetValue(4.0f);
  slider->SetValue(4.0f);
  slider->SetValue(-3.0f);
  slider->SetValueWithoutNotify(7.0f);
  slider->wholeNumbers = true;
  slider->SetValue(8.6f);
  EXPECT_EQ(heard, (std::vector<float>{4.0f, 0.0f, 9.0f}));
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.9f);
}

TEST_F(SliderDrag, KeepsItsFillAndHandleInStep) {
  Object& fill = world.scene->CreateObject("Fill", &slider->GetObject());
  fill.AddComponent<Image>(nullptr, Vector2{600, 60});
  Object& handle = world.scene->CreateObject("Handle", &slider->GetObject());
  slider->fill = &fill;
  slider->handle = &handle;
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill.GetComponent<Image>()->size.x, 150.0f);
  EXPECT_FLOAT_EQ(fill.GetTransform().LocalPosition().x, -225.0f);
  EXPECT_FLOAT_EQ(handle.GetTransform().LocalPosition().x, -150.0f);
}

}  // namespace
}  // namespace zorvex
