// Writes the game's icon at every size of the freedesktop icon theme, as
// OUT/<n>x<n>/apps/<name>.png, for the install to put under
// share/icons/hicolor. Run at build time: zorvex-make-icons OUT NAME.

#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "scenes/AppIcon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: zorvex-make-icons OUT_DIR NAME\n", stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (int size : zorvex::scenes::AppIcon::SIZES) {
    const zorvex::Picture icon = zorvex::scenes::AppIcon::Paint(size);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path directory = out / folder / "apps";
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::string path = (directory / (name + ".png")).string();
    if (ec || !stbi_write_png(path.c_str(), size, size, 4, icon.Pixels().data(), size * 4)) {
      std::fprintf(stderr, "zorvex-make-icons: could not write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
