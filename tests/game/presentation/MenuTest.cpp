/*
 * Drives a Menu on the test runtime's scene and judges it by its effects: the panel's active flag,
 * the slider values, the save lines and files, the side pieces and the collected share requests.
 * Each test gets its menu from BuildMenu, which ties the sliders to the menu's handlers. Opening,
 * closing and slider moves are checked straight after the call, while a share needs frames to run
 * first. The share provider and frame source are global, so the fixture's destructor resets them.
 */
#include "game/presentation/Menu.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Share.h"
#include "game/presentation/Fade.h"
#include "game/table/SideChange.h"
#include "support/GameFixture.h"
#include "scenes/TableSettings.h"

namespace zorvex::game {
namespace {

// A frame to capture, noting whether the old picture was still there when
// asked, and whether the menu's panel was drawn in it.
class OneColourFrame : public FrameSource {
 public:
  // With no panel given, panelShownAtCapture stays empty; the watched file is noted either way.
  explicit OneColourFrame(std::string watched, const Object* panel = nullptr)
      : watched_(std::move(watched)), panel_(panel) {}
  bool ReadFrame(FramePixels& out) override {
    // One entry is added per read, so the vector's length also tells how many captures were made.
    oldPictureThereAtCapture.push_back(Storage::Exists(watched_));
    if (panel_) panelShownAtCapture.push_back(panel_->IsActiveSelf());
    out.width = 4;
    out.height = 2;
    out.rgba.assign(4 * 2 * 4, 200);
    return true;
  }
  std::vector<bool> oldPictureThereAtCapture;
  std::vector<bool> panelShownAtCapture;

 private:
  std::string watched_;
  const Object* panel_;
};

class MenuTest : public testing::GameFixture {
 protected:
  MenuTest() {
    auto share = std::make_unique<RecordingShare>();
    // The raw pointer is taken before the move, because ownership then passes to Sharing; it is
    // good until the destructor replaces the provider.
    shares = share.get();
    Sharing::SetProvider(std::move(share));
    SaveData::LoadFile();  // a first start: saving is unlocked
  }
  ~MenuTest() override {
    Sharing::SetProvider(nullptr);
    // The frame sources are locals of the tests and are already destroyed here, so the global
    // pointer to them must be cleared.
    ScreenCapture::SetFrameSource(nullptr);
  }

  // Builds a closed menu with three sliders for the pusher game and two otherwise; slideObj's
  // order is fixed as music volume, effect volume, side.
  Menu& BuildMenu(bool pusher) {
    Scene& scene = *world.scene;
    panel = &scene.CreateObject("MenuPanel");
    // The panel starts hidden, so the first OnMenu call opens it and the second closes it.
    panel->SetActive(false);
    Menu& menu = scene.CreateObject("Menu").AddComponent<Menu>();
    menu.isPusherGame = pusher;
    menu.onOffObj = {panel};
    for (int i = 0; i < (pusher ? 3 : 2); ++i) {
      Slider& slider = scene.CreateObject("Slider", panel).AddComponent<Slider>();
      menu.slideObj.push_back(slider);
    }
    // The handlers take no argument and the listener drops the value it is given, so a handler has
    // to get the new value elsewhere.
    menu.slideObj[0]->AddListener([&menu](float) { menu.ChangeBgmVolume(); });
    menu.slideObj[1]->AddListener([&menu](float) { menu.ChangeSeVolume(); });
    if (pusher) menu.slideObj[2]->AddListener([&menu](float) { menu.ChangeSide(); });
    return menu;
  }

  int Count(const LogCapture& log, const std::string& line) {
    int n = 0;
    // Adds 1 for an exact match of the whole line and 0 otherwise.
    for (const auto& l : log.Lines()) n += l == line;
    return n;
  }

  RecordingShare* shares = nullptr;
  Object* panel = nullptr;
};

TEST_F(MenuTest, OpeningInTheBetSceneSetsTwoSlidersAndSavesOnlyTheMainFile) {
  // The two volumes differ, so sliders filled in the wrong order would fail the checks below.
  StaticValue::bgmVolume = 0.3f;
  StaticValue::seVolume = 0.6f;
  Menu& menu = BuildMenu(false);
  LogCapture log;
  menu.OnMenu();
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_FLOAT_EQ(menu.slideObj[0]->Value(), 0.3f);
  EXPECT_FLOAT_EQ(menu.slideObj[1]->Value(), 0.6f);
  // Exactly one line: setting two sliders while opening must not bring further saves.
  EXPECT_EQ(Count(log, "SaveFile."), 1);
  EXPECT_EQ(Count(log, "SaveField."), 0);
  EXPECT_TRUE(Storage::Exists(SaveData::MainFilePath()));
  EXPECT_FALSE(Storage::Exists(SaveData::FieldFilePath()));
}

TEST_F(MenuTest, OpeningAndClosingAtOnceSavesBothFilesTwice) {
  Menu& menu = BuildMenu(true);
  LogCapture log;
  menu.OnMenu();
  menu.OnMenu();
  EXPECT_FALSE(panel->IsActiveSelf());
  // The whole log is compared, so both the order, main file before field file, and the absence of
  // other lines are checked.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile.", "SaveField.", "SaveFile.", "SaveField."}));
  EXPECT_TRUE(Storage::Exists(SaveData::FieldFilePath()));
}

TEST_F(MenuTest, TheSideSliderMovesTheSidePieces) {
  Menu& menu = BuildMenu(true);
  Object& left = world.scene->CreateObject("SideLeft");
  Object& right = world.scene->CreateObject("SideRight");
  left.GetTransform().SetPosition({6.8f, 0.5f, 0.0f});
  right.GetTransform().SetPosition({-6.8f, 0.5f, 0.0f});
  SideChange& change = world.scene->CreateObject("Sides").AddComponent<SideChange>();
  scenes::table::SetUp(change);
  change.side = {ObjectRef(left), ObjectRef(right)};
  // Lets the SideChange component place the pieces first: z goes from 0 to 9.68, the starting
  // depth for the move below.
  world.RunFrames(2);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 9.68f);

  // Goes through the listener to ChangeSide; no frame runs before the checks, so the pieces must
  // move within this call.
  menu.slideObj[2]->SetValue(1.0f);
  EXPECT_EQ(StaticValue::side, 1.0f);
  EXPECT_FLOAT_EQ(left.GetTransform().Position().z, 15.8f);
  EXPECT_FLOAT_EQ(right.GetTransform().Position().z, 15.8f);
  EXPECT_FLOAT_EQ(right.GetTransform().Position().x, -6.8f) << "only the depth changes";
}

TEST_F(MenuTest, SharesTheScreenshotWithTheTextAndLink) {
  Menu& menu = BuildMenu(true);
  std::string picture = Storage::DataDirectory() + "/sns.jpg";
  OneColourFrame frame(picture);
  ScreenCapture::SetFrameSource(&frame);

  menu.SNSPost();
  EXPECT_TRUE(shares->requests.empty()) << "the picture is taken at the end of the frame";
  world.RunFrames(2);
  ASSERT_EQ(shares->requests.size(), 1u);
  const ShareRequest& request = shares->requests[0];
  EXPECT_EQ(request.text, "Zorvexをプレイ中！ \n#ZRVX ");
  EXPECT_EQ(request.link, "https://" + std::string(ZORVEX_TEST_SHARE_HOST) + "/Games/Quillmarsh/Zorvex/");
  EXPECT_EQ(request.imagePath, picture);
  EXPECT_TRUE(Storage::Exists(picture));

  menu.SNSPost();
  world.RunFrames(2);
  ASSERT_EQ(shares->requests.size(), 2u);
  // The picture was found on disk after the first share, so the second false can only come from
  // its removal before the new capture.
  EXPECT_EQ(frame.oldPictureThereAtCapture, (std::vector<bool>{false, false}))
      << "the first picture is deleted before the second capture";
}

TEST_F(MenuTest, TheSharedPictureShowsTheTableWithoutTheOpenMenuWhichComesBackAfter) {
  Menu& menu = BuildMenu(true);
  menu.OnMenu();
  ASSERT_TRUE(panel->IsActiveSelf());
  OneColourFrame frame(Storage::DataDirectory() + "/sns.jpg", panel);
  ScreenCapture::SetFrameSource(&frame);
  menu.SNSPost();
  world.RunFrames(2);
  ASSERT_EQ(shares->requests.size(), 1u);
  EXPECT_EQ(frame.panelShownAtCapture, (std::vector<bool>{false}));
  EXPECT_TRUE(panel->IsActiveSelf()) << "the menu is open again, as the player left it";
}

// No frame source is set here, so no picture is ever written; 30 frames are far more than the two
// that suffice for a share above.
TEST_F(MenuTest, WithoutAPictureTheShareWaits) {
  Menu& menu = BuildMenu(true);
  LogCapture log;  // the failed capture logs
  menu.SNSPost();
  world.RunFrames(30);
  EXPECT_TRUE(shares->requests.empty());
}

TEST_F(MenuTest, BackToTitleGoesThroughTheFade) {
  BuildMenu(false).BackToTitle();
  // Read with no frame run in between: the call itself must set both the fade flag and the target
  // scene.
  EXPECT_TRUE(Fade::isFadeIn);
  EXPECT_EQ(Fade::nextScene, "Title");
}

}  // namespace
}  // namespace zorvex::game
