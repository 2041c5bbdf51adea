#include "scenes/TitleScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchor.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Rotates.h"
#include "game/presentation/StartupRoute.h"
#include "game/presentation/Title.h"
#include "game/presentation/TumblingCoin.h"
#include "game/presentation/WebGL.h"
#include "scenes/Pictures.h"
#include "scenes/Shell.h"
#include "scenes/ShellPictures.h"

namespace zorvex::scenes {
namespace {

constexpr float RAYS_DEGREES_PER_SECOND = 7.0f;
constexpr float COIN_RADIUS = 0.75f;
constexpr float COIN_THICKNESS = 0.2f;
// The tumbling coins fall through a column in front of the camera; these are
// the column's top and bottom at their depth, a little beyond the screen.
constexpr float FALL_TOP = 13.0f;
constexpr float FALL_BOTTOM = -13.0f;
constexpr int FALLING_COINS = 16;

void AddSky(Scene& scene) {
  Object& eye = scene.CreateObject("Main Camera");
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  camera.background = Color::Hex(0x10082A);
  Object& light = scene.CreateObject("Light");
  light.GetTransform().SetEulerAngles({40.0f, -20.0f, 0.0f});
  light.AddComponent<Light>();

  // The coins fall at a depth where the column is about as wide as a portrait screen.
  static const std::shared_ptr<const Mesh> coinMesh = Mesh::Cylinder(COIN_RADIUS, COIN_THICKNESS, 40, 0.06f);
  Material gold{Color::Hex(0xFFE9B0), Pictures::CoinFace().texture, 0.7f, false};
  for (int i = 0; i < FALLING_COINS; ++i) {
    const float n = static_cast<float>(i);
    Object& coin = scene.CreateObject("SkyCoin");
    const float x = -5.6f + 11.2f * std::fmod(n * 0.618034f, 1.0f);
    const float y = FALL_BOTTOM + (FALL_TOP - FALL_BOTTOM) * std::fmod(n * 0.4142136f + 0.13f, 1.0f);
    const float z = 17.0f + 4.0f * std::fmod(n * 0.7548777f, 1.0f);
    coin.GetTransform().SetLocalPosition({x, y, z});
    coin.AddComponent<MeshRenderer>(coinMesh, gold);
    game::TumblingCoin& tumbles = coin.AddComponent<game::TumblingCoin>();
    tumbles.top = FALL_TOP;
    tumbles.bottom = FALL_BOTTOM;
    tumbles.fallSpeed = 1.2f + 0.9f * std::fmod(n * 0.5698403f, 1.0f);
    tumbles.spin = {70.0f + 9.0f * n, 40.0f - 5.0f * n, 25.0f};
  }
}

}  // namespace

void BuildTitle(Scene& scene) {
  AddSky(scene);

  // The night sky over the coins is a see-through glow, so they show through it.
  Object& sky = scene.CreateObject("Sky");
  sky.AddComponent<Image>(&ShellPictures::TitleBackdrop(), Vector2{}, Color(1.0f, 1.0f, 1.0f, 0.42f)).takesPresses =
      false;
  sky.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();

  Object& rays = AddPicture(scene, "Rays", ShellPictures::SunRays(), {0.0f, 560.0f}, nullptr, 1.45f);
  rays.AddComponent<game::Rotates>(RAYS_DEGREES_PER_SECOND);
  AddPicture(scene, "CoinLeft", Pictures::CoinFace(), {-405.0f, 760.0f}, nullptr, 0.62f);
  AddPicture(scene, "CoinRight", Pictures::CoinFace(), {420.0f, 420.0f}, nullptr, 0.5f);
  AddPicture(scene, "Logo", ShellPictures::Logo(), {0.0f, 600.0f});
  AddPicture(scene, "Ribbon", ShellPictures::Ribbon(), {0.0f, 380.0f});

  // Kept clear of the middle of the screen: nothing there but the prompt.
  Object& prompt = AddPicture(scene, TAP_PROMPT, ShellPictures::TapPrompt(), {0.0f, -150.0f});
  Object& titleObject = scene.CreateObject("Title");
  game::Title& title = titleObject.AddComponent<game::Title>();
  title.pleaseTap = prompt;
  titleObject.AddComponent<game::WebGL>();  // nothing on the title is out of place in a browser
  const Ref<game::Title> titleRef = title;
  AddButton(scene, PUSHER_BUTTON, ShellPictures::PusherButton(), {0.0f, -410.0f}, [titleRef] {
    if (game::Title* t = titleRef.Get()) t->LoadPusherGame();
  });
  AddButton(scene, BET_BUTTON, ShellPictures::BetButton(), {0.0f, -630.0f}, [titleRef] {
    if (game::Title* t = titleRef.Get()) t->LoadBetGame();
  });
  AddPicture(scene, "Footer", ShellPictures::Footer(), {0.0f, -860.0f});

  game::Fade& fade = AddFade(scene);
  scene.CreateObject("StartupRoute").AddComponent<game::StartupRoute>().fadePicture = fade.fadeImage;
}

}  // namespace zorvex::scenes
