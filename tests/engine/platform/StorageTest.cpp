/*
 * Checks how values become bytes and how those bytes reach the disk and come back. The write,
 * delete and recovery calls return an empty optional on success and the problem otherwise, while
 * reading returns the bytes, or an empty optional with the reason in its error argument. A unit of
 * several files is written through pending files and a journal, and recovery either finishes such
 * a unit or clears it away. The data directory, the environment and the working directory belong
 * to the whole process, so tests that change them put them back.
 */
#include "engine/platform/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "support/PlantedPaths.h"
#include "support/TempDirectory.h"

namespace zorvex {
namespace {

using testing::TempDirectory;

TEST(BinaryStreams, AreLittleEndianInt32AndIeeeDouble) {
  BinaryWriter writer;
  writer.WriteInt32(1);
  writer.WriteInt32(-2);
  writer.WriteDouble(0.5);
  // The lowest byte comes first: -2 is 0xFFFFFFFE in two's complement, so FE leads, and 0.5 is
  // 0x3FE0000000000000 as an IEEE double, so E0 3F ends the row.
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
  // Six bytes hold one whole int32, 7, and two bytes of a second. The second read needs four, so
  // it must fail without putting a half-built number into its argument, which keeps its 99.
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
  // The nested folder does not exist yet, so the first write has to create it as well.
  std::string path = dir.Path() + "/nested/Save.dat";
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_EQ(Storage::WriteAtomically(path, {1, 2, 3}), std::nullopt);
  // Shorter than the first content on purpose: a write over the old bytes in place would leave the
  // 3 at the end.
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
    // The blocker inside makes the directory non-empty, and a file cannot be renamed over a
    // directory, so the write gets as far as its last step and fails there.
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
  // Without write permission on the directory no new file can be created or renamed in it, though
  // the old one can still be read.
  chmod(dir.Path().c_str(), 0500);
  auto error = Storage::WriteAtomically(path, {7});
  // Permissions come back before the first assertion, because a failed ASSERT returns at once and
  // would leave a directory that cannot be emptied.
  chmod(dir.Path().c_str(), 0700);
  ASSERT_TRUE(error.has_value());
  std::string readError;
  EXPECT_EQ(*Storage::ReadAll(path, readError), (Bytes{1, 2, 3}));
}

TEST(Storage, DataDirectoryCanBeOverridden) {
  std::string before = Storage::DataDirectory();
  // The trailing slash is dropped, so callers can append "/" and a file name without doubling it.
  Storage::SetDataDirectory("/tmp/zorvex-elsewhere/");
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-elsewhere");
  Storage::SetDataDirectory(before);
}

// The engine names no game: the folder under the user's data directory is
// the application's to give.
TEST(Storage, TheDefaultDirectoryIsTheApplicationsFolderInTheUsersDataDirectory) {
  const std::string before = Storage::DataDirectory();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied because the setenv below may invalidate what getenv returned. The pointer itself serves
  // afterwards just to tell whether the variable was set at all, which decides between restoring
  // and unsetting it.
  const std::string savedXdg = xdg ? xdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/zorvex-xdg", 1);
  Storage::SetApplicationFolder("Some Studio/Some Game");
  // The folder has to be given first, since this call puts the directory together from the
  // environment and the folder.
  Storage::UseDefaultDataDirectory();
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-xdg/Some Studio/Some Game");
  Storage::SetApplicationFolder("");  // ignored: a game always has a folder
  EXPECT_EQ(Storage::DataDirectory(), "/tmp/zorvex-xdg/Some Studio/Some Game");
  if (xdg)
    ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  Storage::SetDataDirectory(before);
}

}  // namespace
}  // namespace zorvex

namespace zorvex {
namespace {

using testing::TempDirectory;

// Reads the whole file, white space included. A file that cannot be opened gives an empty string
// rather than a failure, so comparing with a non-empty text also proves that the file is there.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces any earlier content. The stream is a temporary, closed at the end of the statement, so
// the text can be read back by the next one. A failure to open goes unreported, and missing
// folders are not created.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// ---------------------------------------------------------------- links planted beside a save

// Names an attacker (or an old build) may have left a link at, beside the
// file being written.
struct PlantedLink {
  const char* name;
  const char* besideTarget;  // appended to the target's path
};

void PrintTo(const PlantedLink& c, std::ostream* out) { *out << c.name; }

const PlantedLink PLANTED_LINKS[] = {
    {"old_temporary_name", ".tmp"},
    {"pending_new_file", ".new"},
    {"pending_new_files_old_temporary", ".new.tmp"},
    {"the_target_itself", ""},
};

class LinksBesideASave : public ::testing::TestWithParam<PlantedLink> {};

// Every file of the unit, journal included, gets a link at the same suffix, all leading to one
// victim file. A write that followed any of them would change the victim's text.
TEST_P(LinksBesideASave, AreNeverWrittenThrough) {
  TempDirectory dir;
  const std::string victim = dir.Path() + "/victim";
  WriteText(victim, "precious");
  const std::string main = dir.Path() + "/Main.dat";
  const std::string table = dir.Path() + "/Table.dat";
  const std::string journal = dir.Path() + "/Saving.journal";
  // The suffix goes onto the full path and the folder is then cut off, as PlantLink takes folder
  // and name apart: Main.dat with ".new.tmp" gives "Main.dat.new.tmp".
  for (const std::string& target : {main, table, journal})
    testing::PlantLink(dir.Path(), std::filesystem::path(target + GetParam().besideTarget).filename().string(), victim);

  EXPECT_EQ(Storage::WriteAtomically(main, {1, 2}), std::nullopt);
  // The single write before left {1, 2} in the main file, so reading {3} afterwards shows that the
  // unit replaced it.
  EXPECT_EQ(Storage::WriteUnit(journal, {{main, {3}}, {table, {4}}}), std::nullopt);

  EXPECT_EQ(ReadText(victim), "precious");
  std::string error;
  EXPECT_EQ(Storage::ReadAll(main, error), (Bytes{3}));
  EXPECT_EQ(Storage::ReadAll(table, error), (Bytes{4}));
}

INSTANTIATE_TEST_SUITE_P(Names, LinksBesideASave, ::testing::ValuesIn(PLANTED_LINKS));

TEST(Storage, TemporariesAreNamedAfreshSoAStaleOneNeverStopsASave) {
  TempDirectory dir;
  const std::string path = dir.Path() + "/Save.dat";
  // A killed writer's temporaries of every earlier naming, and the first names this process would try.
  for (const std::string& stale : {path + ".tmp", path + ".tmp-" + std::to_string(getpid()) + "-1"})
    WriteText(stale, "stale");
  // Three saves from one process, so a name that works once is not enough. The last one writes the
  // byte 2, which is what must be read back.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Storage::WriteAtomically(path, {static_cast<uint8_t>(i)}), std::nullopt);
  std::string error;
  EXPECT_EQ(Storage::ReadAll(path, error), (Bytes{2}));
}

// ---------------------------------------------------------------- what a reader takes

struct NotAFile {
  const char* name;
  std::function<std::string(const std::string& dir)> make;  // gives the path to read
  const char* reason;
};

void PrintTo(const NotAFile& c, std::ostream* out) { *out << c.name; }

const NotAFile NOT_FILES[] = {
    {"folder", [](const std::string& dir) { return testing::PlantFolder(dir); }, "is a folder"},
    {"fifo", [](const std::string& dir) { return testing::PlantFifo(dir); }, "is not a regular file"},
    {"endless_device", [](const std::string&) { return std::string("/dev/zero"); }, "is not a regular file"},
    {"too_large",
     [](const std::string& dir) {
       // 5000 bytes, over the bound of 4096 that the test passes to ReadAll.
       std::ofstream(dir + "/large") << std::string(5000, 'x');
       return dir + "/large";
     },
     "is larger than 4096 bytes"},
    {"missing", [](const std::string& dir) { return dir + "/missing"; }, "cannot open"},
};

class ReadingWhatIsNoFile : public ::testing::TestWithParam<NotAFile> {};

// A pipe with no writer would block for ever, a device that never ends would
// fill the memory: both must come back at once with the reason.
TEST_P(ReadingWhatIsNoFile, FailsAtOnceWithTheReason) {
  TempDirectory dir;
  const std::string path = GetParam().make(dir.Path());
  std::string error;
  EXPECT_EQ(Storage::ReadAll(path, error, 4096), std::nullopt);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadingWhatIsNoFile, ::testing::ValuesIn(NOT_FILES));

// The bound is inclusive: 4096 bytes pass with a bound of 4096, where the table above has 5000
// refused.
TEST(Storage, AFileOfExactlyTheBoundIsRead) {
  TempDirectory dir;
  std::ofstream(dir.Path() + "/full") << std::string(4096, 'x');
  std::string error;
  auto bytes = Storage::ReadAll(dir.Path() + "/full", error, 4096);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(bytes->size(), 4096u);
}

// ---------------------------------------------------------------- the journal

// A unit of two files, stopped just after its commit: both new files and the
// journal are there, nothing is renamed yet.
struct CommittedUnit {
  // Puts old and pending files on disk but works out just the path of the journal. A test that
  // needs a journal writes its own text there, as that text is what the cases vary.
  explicit CommittedUnit(const std::string& dir)
      : main(dir + "/Main.dat"), table(dir + "/Table.dat"), journal(dir + "/Saving.journal") {
    WriteText(main, "old main");
    WriteText(table, "old table");
    WriteText(Storage::PendingPath(main), "new main");
    WriteText(Storage::PendingPath(table), "new table");
  }
  std::vector<std::string> Targets() const { return {main, table}; }
  std::string main, table, journal;
};

struct JournalCase {
  const char* name;
  // The journal's text; "{dir}" is the unit's folder, "{out}" a folder beside it.
  const char* text;
  bool rolledForward;   // the two new files replaced the old ones
  // Ignored lines do not undo the rest: a journal naming both unit files with a stranger between
  // them still rolls forward and counts 1.
  size_t ignoredLines;  // lines that named no file of the unit
};

void PrintTo(const JournalCase& c, std::ostream* out) { *out << c.name; }

// Lines are matched by file name against the unit's targets, so "saves/Main.dat" stands for the
// unit's Main.dat whatever its folder. When no line names a unit file, the old files stay and the
// pending ones are dropped.
const JournalCase JOURNAL_CASES[] = {
    {"as_written", "{dir}/Main.dat\n{dir}/Table.dat\n", true, 0},
    {"written_under_another_working_directory", "saves/Main.dat\nsaves/Table.dat\n", true, 0},
    {"without_the_last_newline", "{dir}/Main.dat\n{dir}/Table.dat", true, 0},
    {"naming_a_file_outside", "{out}/victim\n", false, 1},
    {"naming_a_file_outside_beside_the_unit", "{dir}/Main.dat\n{out}/victim\n{dir}/Table.dat\n", true, 1},
    {"naming_the_journal_itself", "{dir}/Saving.journal\n", false, 1},
    {"empty", "", false, 0},
};

class SaveJournals : public ::testing::TestWithParam<JournalCase> {};

TEST_P(SaveJournals, NameOnlyTheUnitsOwnFilesByName) {
  TempDirectory dir;
  const std::string unitDir = dir.Path() + "/unit";
  const std::string outside = dir.Path() + "/out";
  std::filesystem::create_directories(unitDir);
  std::filesystem::create_directories(outside);
  WriteText(outside + "/victim", "precious");
  // A pending file beside the victim, so that a recovery obeying the outside line would have
  // something to rename over it. Without this the victim would survive even a wrong recovery.
  WriteText(outside + "/victim.new", "planted");
  CommittedUnit unit(unitDir);
  std::string text = GetParam().text;
  // Each search starts again from the beginning of the text, so the loop ends only because the
  // folders put in do not contain the marks themselves.
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{dir}", unitDir}, {"{out}", outside}})
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
  WriteText(unit.journal, text);

  std::vector<std::string> ignored;
  // Lines that are ignored are reported through the list and are not a failure, so the result is
  // empty in every case.
  EXPECT_EQ(Storage::RecoverUnitWrite(unit.journal, unit.Targets(), &ignored), std::nullopt);

  EXPECT_EQ(ReadText(outside + "/victim"), "precious") << "nothing outside the unit is touched";
  EXPECT_EQ(ReadText(outside + "/victim.new"), "planted");
  const bool forward = GetParam().rolledForward;
  EXPECT_EQ(ReadText(unit.main), forward ? "new main" : "old main");
  EXPECT_EQ(ReadText(unit.table), forward ? "new table" : "old table");
  // The journal goes whether or not the unit was rolled forward, so a second recovery does not act
  // on it again.
  EXPECT_FALSE(Storage::Exists(unit.journal));
  EXPECT_FALSE(Storage::Exists(Storage::PendingPath(unit.main))) << "no new file is left to be taken later";
  EXPECT_FALSE(Storage::Exists(Storage::PendingPath(unit.table)));
  EXPECT_EQ(ignored.size(), GetParam().ignoredLines);
}

INSTANTIATE_TEST_SUITE_P(Journals, SaveJournals, ::testing::ValuesIn(JOURNAL_CASES));

// The game started in one folder with a relative data directory and killed
// after the commit, then started again from another folder.
TEST(Storage, AUnitWrittenThroughARelativePathRecoversFromAnotherWorkingDirectory) {
  TempDirectory dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directories(dir.Path() + "/first/saves");
  std::filesystem::create_directories(dir.Path() + "/second");
  std::filesystem::current_path(dir.Path() + "/first");
  WriteText("saves/Main.dat", "old main");
  WriteText("saves/Table.dat", "old table");
  // The pending suffix is spelled out here instead of asking PendingPath, so this test also fails
  // if the name of pending files changes and units already on disk would no longer be found.
  WriteText("saves/Main.dat.new", "new main");
  WriteText("saves/Table.dat.new", "new table");
  WriteText("saves/Saving.journal", "saves/Main.dat\nsaves/Table.dat\n");  // as WriteUnit writes it
  // From here the journal's "saves/Main.dat" would mean second/saves/Main.dat, which does not
  // exist. Recovery has to go by the targets it is given, "../first/saves/Main.dat" and its
  // neighbour.
  std::filesystem::current_path(dir.Path() + "/second");
  const std::string saves = "../first/saves";
  const auto failure =
      Storage::RecoverUnitWrite(saves + "/Saving.journal", {saves + "/Main.dat", saves + "/Table.dat"});
  // Put back before anything is checked, so neither a failure nor the removal of the temporary
  // folder happens with the process standing inside it.
  std::filesystem::current_path(before);
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(ReadText(dir.Path() + "/first/saves/Main.dat"), "new main");
  EXPECT_EQ(ReadText(dir.Path() + "/first/saves/Table.dat"), "new table");
}

TEST(Storage, RecoveryRemovesTheTemporariesAKilledWriterLeft) {
  TempDirectory dir;
  CommittedUnit unit(dir.Path());
  // A temporary may belong to a target, to its pending file or to the journal, and may carry the
  // numbered suffix or the plain ".tmp". The numbers are made up: recovery must not depend on
  // knowing the writer's process.
  const std::vector<std::string> leftOvers = {unit.main + ".tmp-123-4", Storage::PendingPath(unit.table) + ".tmp-9-1",
                                              unit.journal + ".tmp-77-2", unit.main + ".tmp"};
  for (const std::string& left : leftOvers) WriteText(left, "half");
  // The suffix has the same shape, but Other.dat is no target of the unit, so matching on the
  // suffix alone would wrongly remove it.
  WriteText(dir.Path() + "/Other.dat.tmp-1-1", "not ours");
  // No journal was written in this test, so the clean-up has to happen without a committed unit to
  // finish.
  EXPECT_EQ(Storage::RecoverUnitWrite(unit.journal, unit.Targets()), std::nullopt);
  for (const std::string& left : leftOvers) EXPECT_FALSE(std::filesystem::exists(left)) << left;
  EXPECT_TRUE(Storage::Exists(dir.Path() + "/Other.dat.tmp-1-1")) << "only the unit's own temporaries go";
}

}  // namespace
}  // namespace zorvex
