/*
 * Checks the binary stream format and the file storage built around it. The stream tests pin the
 * exact bytes and the way a failed read sticks. The storage tests write, replace, read and delete
 * files in temporary directories, and force a write to fail to see that what was there survives.
 * The last tests change process-wide state, the data directory and an environment variable, and so
 * put back what they found.
 */
#include "engine/platform/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDirectory.h"

namespace zorvex {
namespace {

using testing::TempDirectory;

TEST(BinaryStreams, AreLittleEndianInt32AndIeeeDouble) {
  BinaryWriter writer;
  writer.WriteInt32(1);
  writer.WriteInt32(-2);
  writer.WriteDouble(0.5);
  // Low byte first: -2 is 0xFFFFFFFE in two's complement, and 0.5 is the double
  // 0x3FE0000000000000, so its E0 3F comes last.
  const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F};
  EXPECT_EQ(writer.Data(), expected);

  BinaryReader reader(writer.Data());
  int32_t a = 0, b = 0;
  double c = 0;
  EXPECT_TRUE(reader.ReadInt32(a));
  EXPECT_TRUE(reader.ReadInt32(b));
  EXPECT_TRUE(reader.ReadDouble(c));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -2);
  EXPECT_EQ(c, 0.5);
  EXPECT_FALSE(reader.Failed());
}

TEST(BinaryStreams, AShortReadFailsLeavesTheValueAndStaysFailed) {
  // One whole int32 holding 7, then two bytes, which is two short of a second one.
  Bytes bytes = {0x07, 0x00, 0x00, 0x00, 0x01, 0x02};
  BinaryReader reader(bytes);
  int32_t first = 0, second = 99;
  EXPECT_TRUE(reader.ReadInt32(first));
  EXPECT_FALSE(reader.ReadInt32(second));
  EXPECT_EQ(second, 99);
  EXPECT_TRUE(reader.Failed());
  EXPECT_NE(reader.Error().find("end of file"), std::string::npos) << reader.Error();
  double later = 3.0;
  EXPECT_FALSE(reader.ReadDouble(later)) << "nothing more after a failure";
}

TEST(Storage, WritesReadsAndReplacesFiles) {
  TempDirectory dir;
  // The nested folder does not exist yet, so the first write has to create it.
  std::string path = dir.Path() + "/nested/Save.dat";
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_EQ(Storage::WriteAtomically(path, {1, 2, 3}), std::nullopt);
  // The second content is shorter than the first, so a write over the old bytes without truncation
  // would leave the 3 at the end.
  EXPECT_EQ(Storage::WriteAtomically(path, {4, 5}), std::nullopt);
  std::string error;
  auto bytes = Storage::ReadAll(path, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes, (Bytes{4, 5}));
  EXPECT_FALSE(Storage::Exists(path + ".tmp")) << "no temporary file left behind";

  EXPECT_EQ(Storage::Delete(path), std::nullopt);
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_EQ(Storage::Delete(path), std::nullopt) << "deleting what is not there is fine";
  EXPECT_FALSE(Storage::ReadAll(path, error));
  EXPECT_NE(error.find(path), std::string::npos);
}

TEST(Storage, AFailedWriteKeepsTheOldFile) {
  if (geteuid() == 0) {
    // Root ignores directory permissions; a directory in the file's place fails the rename instead.
    TempDirectory dir;
    std::string path = dir.Path() + "/Save.dat";
    // The blocker makes the directory non-empty, and a rename cannot replace a directory with a
    // file.
    std::filesystem::create_directories(path + "/blocker");
    auto error = Storage::WriteAtomically(path, {9});
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/blocker")) << "what stood there is untouched";
    EXPECT_FALSE(Storage::Exists(path + ".tmp"));
    return;
  }
  TempDirectory dir;
  std::string path = dir.Path() + "/Save.dat";
  ASSERT_EQ(Storage::WriteAtomically(path, {1, 2, 3}), std::nullopt);
  // Without write permission on the directory no file can be created or renamed in it, while the
  // existing file stays readable.
  chmod(dir.Path().c_str(), 0500);
  auto error = Storage::WriteAtomically(path, {7});
  // Permissions come back before the ASSERT below, which can leave the test early and would
  // otherwise leave the directory locked.
  chmod(dir.Path().c_str(), 0700);
  ASSERT_TRUE(error.has_value());
  std::string readError;
  EXPECT_EQ(*Storage::ReadAll(path, readError), (Bytes{1, 2, 3}));
}

TEST(Storage, DataDirectoryCanBeOverridden) {
  std::string before = Storage::DataDirectory();
  // The trailing slash is dropped, so callers can append "/name" without doubling it.
  Storage::SetDataDirectory("/tmp/zorvex-elsewhere/");
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-elsewhere");
  Storage::SetDataDirectory(before);
}

// The engine names no game: the folder under the user's data directory is
// the application's to give.
TEST(Storage, TheDefaultDirectoryIsTheApplicationsFolderInTheUsersDataDirectory) {
  const std::string before = Storage::DataDirectory();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  const std::string savedXdg = xdg ? xdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/zorvex-xdg", 1);
  Storage::SetApplicationFolder("Some Studio/Some Game");
  Storage::UseDefaultDataDirectory();
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-xdg/Some Studio/Some Game");
  Storage::SetApplicationFolder("");  // ignored: a game always has a folder
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-xdg/Some Studio/Some Game");
  // An unset variable is not the same as an empty one, so it is removed again rather than set to
  // "".
  if (xdg)
    ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  Storage::SetDataDirectory(before);
}

}  // namespace
}  // namespace zorvex
