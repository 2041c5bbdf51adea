#include "scenes/BetGameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchor.h"
#include "game/presentation/BGM.h"
#include "game/presentation/Fade.h"
#include "game/state/AutoSave.h"
#include "scenes/Shell.h"
#include "scenes/ShellPictures.h"
#include "scenes/Sounds.h"
#include "scenes/TitleScene.h"

namespace zorvex::scenes {

void BuildBetGame(Scene& scene) {
  Object& eye = scene.CreateObject("Main Camera");
  eye.AddComponent<Camera>().background = Color::Hex(0x081033);
  Object& sky = scene.CreateObject("Sky");
  sky.AddComponent<Image>(&ShellPictures::TitleBackdrop(), Vector2{}, Color(0.65f, 0.8f, 1.0f, 1.0f)).takesPresses =
      false;
  sky.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();

  AddPicture(scene, "ComingSoon", ShellPictures::ComingSoonBoard(), {0.0f, 260.0f});
  AddButton(scene, BACK_BUTTON, ShellPictures::BackButton(), {0.0f, -330.0f}, [] {
    game::Fade::nextScene = TITLE;
    game::Fade::isFadeIn = true;
  });

  Object& music = scene.CreateObject("BGM");
  const Sounds::Music tracks[] = {Sounds::Music::BET_GAME, Sounds::Music::BET_JACKPOT_CHANCE};
  for (int i = 0; i < 2; ++i) {
    AudioSource& track = music.AddComponent<AudioSource>(Sounds::Track(tracks[i]), 0.7f);
    track.loop = true;
    track.playOnStart = i == game::BGM::BET_GAME;
  }
  music.AddComponent<game::BGM>();

  scene.CreateObject("AutoSave").AddComponent<game::AutoSave>();
  AddShell(scene, ShellKind::BET);
}

}  // namespace zorvex::scenes
