#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <unistd.h>

#include "app/Autoplayer.h"
#include "app/HumanAutoplayer.h"
#include "app/BrowserProbe.h"
#include "app/BetAutoplayer.h"
#include "app/DrawnOnRequest.h"
#include "app/GameIdentity.h"
#include "app/HeadlessProgress.h"
#include "app/LayoutFile.h"
#include "app/OutputFile.h"
#include "app/PlatformProviders.h"
#include "app/ReplaySession.h"
#include "app/RunStats.h"
#include "app/RunTimeline.h"
#include "app/StateHash.h"
#include "app/TableWatch.h"
#include "app/TreasureAutoplayer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DirectoryLock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Storage.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/services/BrowserPage.h"
#include "engine/services/FrameLoop.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/Window.h"
#include "engine/ui/ScreenLayout.h"
#include "game/betgame/BetDebug.h"
#include "game/state/SaveData.h"
#include "game/state/Startup.h"
#include "scenes/BannerPictures.h"
#include "scenes/GameVersion.h"
#include "scenes/Pictures.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPictures.h"
#include "scenes/SlotPictures.h"
#include "scenes/Sounds.h"

namespace zorvex::app {
namespace {

// A frame in the window never counts for more than this, so a stall (a
// dragged window, a debugger) does not fire a burst of physics steps.
constexpr double MAX_WINDOW_FRAME_SECONDS = 0.1;
// How long a paused (minimised or unfocused) window sleeps between looks at its events.
constexpr int PAUSED_WAIT_MILLISECONDS = 100;

// A headless run (or a window without sound) plays into the recording
// backend, whose record nobody reads outside the tests: it keeps only the
// latest calls, so that hours of play do not pile up a record of every sound.
constexpr size_t UNHEARD_AUDIO_RECORD = 256;

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

std::string SceneList() {
  std::string list;
  for (const std::string& name : SceneRegistry::Names()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The picture asked for with --screenshot, or exit code 1 with the reason.
int TakeScreenshot(const Options& options) {
  if (const std::string problem = OutputFileProblem(*options.screenshot); !problem.empty()) {
    std::fprintf(stderr, "zorvex: the screenshot %s was not written: %s\n", options.screenshot->c_str(),
                 problem.c_str());
    return 1;
  }
  if (ScreenCapture::CaptureScreenshot(*options.screenshot)) return 0;
  std::fprintf(stderr, "zorvex: the screenshot %s was not written\n", options.screenshot->c_str());
  return 1;
}

// The captured frame's layout, asked for with --layout, or exit code 1 with the reason.
int WriteLayout(const Options& options, Runtime& runtime) {
  Scene* scene = runtime.CurrentScene();
  if (scene && WriteLayoutFile(MeasureLayout(*scene), *options.layoutFile)) return 0;
  std::fprintf(stderr, "zorvex: the layout %s was not written\n", options.layoutFile->c_str());
  return 1;
}

// A window (real or offscreen) with its renderer, or the reason there is none.
struct Display {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
};

// 0 when the display is open; otherwise the exit code, with the reason printed.
int OpenDisplay(const Options& options, bool offscreen, Display& display) {
  WindowSettings settings;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.fullscreen = options.fullscreen && !offscreen;
  settings.offscreen = offscreen;
  settings.title = WINDOW_TITLE;
  std::string error;
  display.window = Window::Open(settings, error);
  if (!display.window) {
    std::fprintf(stderr, "zorvex: %s\n", error.c_str());
    // Asking for a window where none can be seen is a mistake in how the
    // game was started, not a failure of the game: the player can fix it.
    if (error.rfind(Window::NO_DISPLAY, 0) == 0) {
      std::fputs("zorvex: without a display, run it with --headless\n", stderr);
      return EXIT_BAD_COMMAND_LINE;
    }
    return 1;
  }
  display.renderer = std::make_unique<GlRenderer>();
  if (!display.renderer->Ready()) {
    std::fprintf(stderr, "zorvex: the OpenGL renderer could not start (see the log above)\n");
    return 1;
  }
  return 0;
}

// Why the saves could not be kept in the directory, or nothing. Each save
// only logs its failure, so without this a run into a directory it cannot
// write would play to the end and keep nothing. Writing and removing a small
// file is the one test that the file system, its permissions and its mount
// options all agree on.
std::string DataDirectoryProblem(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(directory, ec) && !fs::is_directory(directory, ec)) return "is not a directory";
  fs::create_directories(directory, ec);
  if (ec) return "cannot be created: " + ec.message();
  const std::string probe = directory + "/.zorvex-write-probe-" + std::to_string(getpid());
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (file < 0) return std::string("cannot be written: ") + std::strerror(errno);
  const bool written = write(file, "z", 1) == 1;
  const int writeError = errno;
  close(file);
  const bool removed = unlink(probe.c_str()) == 0;
  if (!written) return std::string("cannot be written: ") + std::strerror(writeError);
  if (!removed) return std::string("cannot have its files replaced: ") + std::strerror(errno);
  return "";
}

// Headless: fixed frame length, the same physics step, no wall clock. It
// draws nothing, unless a screenshot is asked for: then the frames are drawn
// offscreen, without a display.
int RunHeadless(const Options& given, const Options& options, ReplaySession& replays, const AfterFrame& afterFrame) {
  Screen::SetSize(options.windowWidth, options.windowHeight);
  Display display;
  if (options.screenshot) {
    if (const int failed = OpenDisplay(options, true, display)) return failed;
  }
  NullRenderer nullRenderer;
  // Only the captured frame is drawn (see DrawnOnRequest.h).
  DrawnOnRequest renderer(display.renderer ? static_cast<Renderer&>(*display.renderer) : nullRenderer);
  PlatformServices services(renderer);  // no window events: the offscreen window has none to give
  replays.Attach(services);

  RuntimeSettings settings;
  settings.measureStepTimes = options.statsFile.has_value();
  Runtime runtime(settings);
  runtime.SetFrameServices(&services);
  PlatformProviders providers(options, runtime, false);
  if (!runtime.StartScene(scenes::FIRST_SCENE)) return 1;
  std::unique_ptr<TablePlayer> player;
  const bool human = options.player == PlayerKind::HUMAN;
  if (options.autoplay && human) player = std::make_unique<HumanAutoplayer>(options.seed);
  if (options.autoplay && !human) player = std::make_unique<Autoplayer>(options.seed);
  std::optional<BetAutoplayer> betPlayer;  // plays the bet game while it is open
  if (options.autoplay) betPlayer.emplace(options.seed);
  // and the treasure game's cards while they show; also in a run that asks
  // for lotteries, which would otherwise wait for ever at the first treasure game.
  std::optional<TreasureAutoplayer> treasurePlayer;
  const bool asksForLotteries =
      std::any_of(options.lotteries.begin(), options.lotteries.end(), [](int count) { return count > 0; });
  // A replay's recording holds that hand's taps already.
  if ((options.autoplay || asksForLotteries) && !replays.Replaying())
    treasurePlayer.emplace(options.seed, options.autoplay && human ? TreasureAutoplayer::HUMAN : TreasureAutoplayer::STEADY);
  std::optional<TableWatch> watch;
  if (options.statsFile) watch.emplace();
  std::optional<RunTimeline> timeline;
  if (options.statsFile) timeline.emplace();

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const double frameSeconds = 1.0 / options.frameRate;
  // Whole frames, rounded so that 5 s at 60 fps is exactly 300 frames; a
  // screenshot is taken after at least one drawn frame.
  auto framesFor = [&](double seconds) { return static_cast<uint64_t>(std::llround(seconds * options.frameRate)); };
  const bool bounded = options.seconds.has_value() || options.screenshot.has_value() || replays.Replaying();
  const uint64_t frames = replays.Replaying() ? replays.Frames()
                          : options.screenshot ? std::max<uint64_t>(1, framesFor(options.screenshotAt))
                                               : (options.seconds ? framesFor(*options.seconds) : 0);
  if (!bounded)
    std::fputs("zorvex: running headless until interrupted (Ctrl+C); --seconds S ends it on its own\n", stderr);
  std::optional<HeadlessProgress> progress;
  progress.emplace(stderr, options.screenshot ? std::optional<double>(options.screenshotAt) : options.seconds);
  for (uint64_t frame = 0; (!bounded || frame < frames) && !interrupted && !runtime.QuitRequested(); ++frame) {
    const double seconds = replays.Replaying() ? replays.SecondsOfFrame(frame + 1) : frameSeconds;
    const bool treasurePlays = treasurePlayer && treasurePlayer->BeforeFrame(runtime, frameSeconds);
    const bool betPlays = !treasurePlays && betPlayer && betPlayer->BeforeFrame(runtime, frameSeconds);
    if (player && !betPlays && !treasurePlays) player->BeforeFrame(frameSeconds);
    renderer.DrawFrames(!options.screenshot || frame + 1 == frames);
    runtime.RunFrame(seconds);
    if (afterFrame) afterFrame(runtime);
    if (watch) watch->AfterFrame(runtime);
    if (timeline) timeline->AfterFrame(runtime);
    if (progress) progress->AfterFrame(runtime);
  }
  progress.reset();  // its line ends before anything else is written
  int exitCode = options.screenshot ? TakeScreenshot(options) : 0;
  if (options.layoutFile && exitCode == 0) exitCode = WriteLayout(options, runtime);
  // The end of the run is the game going to the background: it saves, as on a phone.
  const bool endPause = replays.EndsWithPause(true);
  if (endPause) runtime.DeliverApplicationPauseNow(true);
  const std::string hash = HashText(GameStateHash(runtime));
  RunContext context;
  context.options = &options;
  context.timeline = timeline ? &*timeline : nullptr;
  context.stateHash = hash;
  if (options.statsFile && !WriteRunStats(runtime, watch ? &*watch : nullptr, context, *options.statsFile))
    exitCode = 1;
  if (const int failed = replays.Finish(given, runtime, hash, endPause)) exitCode = failed;
  // A run whose saves could not be kept did not do what it was asked.
  if (game::SaveData::saveFailing) {
    std::fputs("zorvex: the last save failed (see the log above); the save files hold the last good save\n", stderr);
    if (exitCode == 0) exitCode = 1;
  }
  return exitCode;
}

// The pictures and sounds, made before the first frame rather than on first
// use, so that no scene stutters when it first shows or plays one. One group
// a frame, so that a browser page can show how far it has come.
struct Preparation {
  const char* what;
  void (*make)();
};
constexpr Preparation PREPARATIONS[] = {
    {"Painting the table", scenes::Pictures::MakeAll},
    {"Painting the cabinet", scenes::ShellPictures::MakeAll},
    {"Painting the banners", scenes::BannerPictures::MakeAll},
    {"Painting the slot's cards", scenes::SlotPictures::MakeAll},
    {"Tuning the sounds", scenes::Sounds::MakeAll},
};

// In a window: frames as long as the wall clock says, drawn and heard.
class WindowedGame : public FrameTask {
 public:
  // In a browser the game outlives the call that starts it: it keeps its own copies.
  WindowedGame(Options given, Options options, std::unique_ptr<ReplaySession> replays, Display display)
      : given_(std::move(given)),
        options_(std::move(options)),
        replaySession_(std::move(replays)),
        replays_(*replaySession_),
        display_(std::move(display)) {
    mixer_ = MixerAudioBackend::OpenOrNone();
    if (mixer_) Audio::SetBackend(mixer_.get());
  }

  bool Frame() override {
    if (exitCode_ != 0) return false;
    if (prepared_ < std::size(PREPARATIONS)) {
      Prepare();
      return true;
    }
    if (runtime_->QuitRequested() || interrupted) return false;
    if (replays_.Replaying() && runtime_->FrameCount() >= replays_.Frames()) return false;
    // A paused game stands still, as it would on a phone in the background.
    if (display_.window->IsPaused()) {
      display_.window->PumpEvents(*runtime_, PAUSED_WAIT_MILLISECONDS);
      last_ = Clock::now();
      if (display_.window->IsPaused()) return true;
    }
    runtime_->RunFrame(NextFrameSeconds());
    if (runtime_->FrameCount() == 1) BrowserPage::FirstFrameShown();
    if (options_.screenshot && runtime_->Time() >= options_.screenshotAt) {
      exitCode_ = TakeScreenshot(options_);
      return false;
    }
    return true;
  }

  int Finish() override {
    if (runtime_) {
      const bool endPause = replays_.EndsWithPause(false);
      if (endPause) runtime_->DeliverApplicationPauseNow(true);
      if (const int failed = replays_.Finish(given_, *runtime_, HashText(GameStateHash(*runtime_)), endPause))
        exitCode_ = failed;
    }
    // The scene goes before the sound and the window.
    BrowserProbe::Attach(nullptr);
    providers_.reset();
    runtime_.reset();
    services_.reset();
    Audio::SetBackend(nullptr);
    return exitCode_;
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Prepare() {
    const Preparation& step = PREPARATIONS[prepared_];
    BrowserPage::ShowProgress(static_cast<float>(prepared_) / static_cast<float>(std::size(PREPARATIONS)), step.what);
    step.make();
    if (++prepared_ < std::size(PREPARATIONS)) return;
    BrowserPage::ShowProgress(1.0f, "Opening the game");
    services_ = std::make_unique<PlatformServices>(*display_.renderer, display_.window.get());
    replays_.Attach(*services_);
    // The game lays itself out for the recorded screen, whatever size the window got.
    if (replays_.Replaying()) Screen::SetSize(replays_.FirstWidth(), replays_.FirstHeight());
    runtime_ = std::make_unique<Runtime>();
    runtime_->SetFrameServices(services_.get());
    BrowserProbe::Attach(runtime_.get());
    providers_.emplace(options_, *runtime_, true);
    if (!runtime_->StartScene(scenes::FIRST_SCENE)) exitCode_ = 1;
    last_ = Clock::now();
  }

  double NextFrameSeconds() {
    if (replays_.Replaying()) {
      // The recorded frame's length, shown at the pace it was played.
      const double seconds = replays_.SecondsOfFrame(runtime_->FrameCount() + 1);
      last_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
      std::this_thread::sleep_until(last_);
      return seconds;
    }
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // The cap on a frame's length is the cap on its physics steps: a device
    // too slow for the table plays it slower rather than piling up steps.
    return std::clamp(seconds, 1e-4, MAX_WINDOW_FRAME_SECONDS);
  }

  const Options given_;
  const Options options_;
  std::unique_ptr<ReplaySession> replaySession_;
  ReplaySession& replays_;
  Display display_;
  std::unique_ptr<MixerAudioBackend> mixer_;
  size_t prepared_ = 0;
  std::unique_ptr<PlatformServices> services_;
  std::unique_ptr<Runtime> runtime_;
  std::optional<PlatformProviders> providers_;
  Clock::time_point last_;
  int exitCode_ = 0;
};

int RunWindowed(const Options& given, const Options& options, std::unique_ptr<ReplaySession> replays) {
  Display display;
  if (const int failed = OpenDisplay(options, false, display)) return failed;
  return FrameLoop::Run(std::make_unique<WindowedGame>(given, options, std::move(replays), std::move(display)));
}

// Why an output that the command line names cannot be written, checked
// before the run so that a run of hours does not end in nothing; or empty.
std::string OutputsProblem(const Options& options) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--stats", &options.statsFile},
      {"--record", &options.recordFile},
      {"--screenshot", &options.screenshot},
      {"--layout", &options.layoutFile}};
  for (const auto& [flag, path] : outputs) {
    if (!*path) continue;
    if (const std::string problem = OutputFileProblem(**path); !problem.empty())
      return std::string(flag) + " " + **path + " cannot be written: " + problem;
  }
  return "";
}

// Holds the data directory for this game alone, or says why it cannot.
// Another game in it is a mistake the player can mend (exit code 2); a
// directory that cannot be locked at all is only warned about, since its
// saves may still work.
int LockDataDirectory(std::unique_ptr<DirectoryLock>& lock) {
  const std::string directory = Storage::DataDirectory();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  DirectoryLock::Attempt attempt = DirectoryLock::Take(directory);
  if (attempt.outcome == DirectoryLock::Outcome::HELD_ELSEWHERE) {
    std::fprintf(stderr,
                 "zorvex: the data directory %s is in use: %s; close it first, or give this one another "
                 "--data-dir\n",
                 directory.c_str(), attempt.problem.c_str());
    return EXIT_BAD_COMMAND_LINE;
  }
  if (!attempt.lock)
    std::fprintf(stderr, "zorvex: the data directory %s could not be locked (%s); saves go on unguarded\n",
                 directory.c_str(), attempt.problem.c_str());
  lock = std::move(attempt.lock);
  return 0;
}

}  // namespace

int Run(const Options& given, const AfterFrame& afterFrame) {
  if (given.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (given.version) {
    std::printf("zorvex %s\n", scenes::GAME_VERSION);
    return 0;
  }
  // A replay's own settings take the place of the command line's.
  auto replays = std::make_unique<ReplaySession>();
  Options options;
  if (const int failed = replays->Open(given, options)) return failed;
  // Every world of the run solves its contacts the same way, the way a
  // replay was recorded when it is one.
  PhysicsWorld::UseSolver(SolverInUse(options) == SolverKind::SOFT ? PhysicsSettings::Solver::SOFT_STEP
                                                                   : PhysicsSettings::Solver::SEQUENTIAL_IMPULSE);
  scenes::RegisterAll();
  const std::string sceneName = options.scene.empty() ? std::string(scenes::FIRST_SCENE) : options.scene;
  if (!SceneRegistry::Find(sceneName)) {
    std::fprintf(stderr, "zorvex: there is no scene named '%s'; the scenes are: %s\n", sceneName.c_str(),
                 SceneList().c_str());
    return EXIT_BAD_COMMAND_LINE;
  }
  if (const std::string problem = OutputsProblem(options); !problem.empty()) {
    std::fprintf(stderr, "zorvex: %s\n", problem.c_str());
    return EXIT_BAD_COMMAND_LINE;
  }
  Random::Seed(options.seed);
  Screen::SetSafeInsets(options.safeInsets);
  Storage::SetApplicationFolder(DATA_FOLDER);
  if (options.dataDirectory) {
    if (const std::string problem = DataDirectoryProblem(*options.dataDirectory); !problem.empty()) {
      std::fprintf(stderr, "zorvex: --data-dir %s %s, so nothing could be saved\n", options.dataDirectory->c_str(),
                   problem.c_str());
      return EXIT_BAD_COMMAND_LINE;
    }
    Storage::SetDataDirectory(*options.dataDirectory);
  }
  std::unique_ptr<DirectoryLock> dataLock;
  if (const int failed = LockDataDirectory(dataLock)) return failed;
  if (const int failed = replays->PrepareData(options)) return failed;
  // Every session opens on the title, which reads the main file; another
  // scene asked for is reached from there through the fade, and --side is
  // applied by the first pusher scene, over what the title read.
  game::Startup::sceneAfterTitle = sceneName != scenes::FIRST_SCENE ? sceneName : std::string();
  game::Startup::side = options.side;
  game::Startup::debugKeys = options.debug;
  game::Startup::lotteryRequests = options.lotteries;
  game::BetDebug::chancesAtStart = options.betChances;
  Audio::Recorder().SetCapacity(UNHEARD_AUDIO_RECORD);
  if (options.headless) return RunHeadless(given, options, *replays, afterFrame);
  return RunWindowed(given, options, std::move(replays));
}

}  // namespace zorvex::app
