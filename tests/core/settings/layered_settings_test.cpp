/*
 * Tests the layered settings reader and writer over an in-memory store, then the application
 * settings built on them. CandidateKeys yields four keys, from the version-and-user key down to
 * the base. A read takes the value from the first key that holds it, and a write goes only to the
 * first key. Integers are stored as $ plus sixteen hex digits, and booleans as integers.
 * Unreadable text falls back to the caller's default.
 */
#include "settings/layered_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/app_settings.h"

namespace quor {
namespace {

constexpr std::string_view Base = "software\\Maker\\Tool";

class LayeredSettings : public ::testing::Test {
 protected:
  // Writes straight into the store under candidate Candidate, counted from 1: 1 is the
  // version-and-user key and 4 is the base.
  void Put(int Candidate, const std::string& Name, const std::string& Value) {
    Store.WriteValue(CandidateKeys(Base, "v1.00", "App")[static_cast<size_t>(Candidate - 1)], Name, Value);
  }

  TMemorySettingsStore Store;
  TLayeredSettings Settings{Store};
};

TEST_F(LayeredSettings, CandidateKeysGoFromVersionAndUserToTheBase) {
  EXPECT_EQ(CandidateKeys(Base, "v1.00", "App"),
            (std::array<std::string, 4>{"software\\Maker\\Tool_v1.00_users\\App", "software\\Maker\\Tool_users\\App",
                                        "software\\Maker\\Tool_v1.00", "software\\Maker\\Tool"}));
  EXPECT_EQ(CandidateKeys("", "v1", "U")[3], "software\\dummy\\dummy");
}

// Key 2 beats key 4, and key 1 beats both, whatever order they were written in. A name no key
// holds returns the default.
TEST_F(LayeredSettings, TheMostParticularKeyHoldingTheValueWins) {
  Put(2, "Name", "from key 2");
  EXPECT_EQ(Settings.ReadRegString(Base, "v1.00", "Name", "default", "App"), "from key 2");
  Put(4, "Name", "from key 4");
  EXPECT_EQ(Settings.ReadRegString(Base, "v1.00", "Name", "default", "App"), "from key 2");
  Put(1, "Name", "from key 1");
  EXPECT_EQ(Settings.ReadRegString(Base, "v1.00", "Name", "default", "App"), "from key 1");
  EXPECT_EQ(Settings.ReadRegString(Base, "v1.00", "Missing", "default", "App"), "default");
}

// Only the first key gets values. 9 is written as $0000000000000009, true as all ones, which is
// -1, and false as zero.
TEST_F(LayeredSettings, WritesGoToTheFirstKeyOnly) {
  Settings.WriteRegInt(Base, "v1.00", "Count", 9, "App");
  Settings.WriteRegBool(Base, "v1.00", "bOn", true, "App");
  Settings.WriteRegBool(Base, "v1.00", "bOff", false, "App");
  const std::string Key = CandidateKeys(Base, "v1.00", "App")[0];
  EXPECT_EQ(Store.Values,
            (std::map<std::pair<std::string, std::string>, std::string>{{{Key, "Count"}, "$0000000000000009"},
                                                                        {{Key, "bOn"}, "$FFFFFFFFFFFFFFFF"},
                                                                        {{Key, "bOff"}, "$0000000000000000"}}));
}

TEST_F(LayeredSettings, IntegerTexts) {
  struct TCase {
    std::string Text;
    int64_t Expected;
  };
  // Signed decimal is read, and so is $ hex of up to sixteen digits in either case,
  // $FFFFFFFFFFFFFFFF wrapping to -1. Trailing characters, empty text, a bare $ or seventeen hex
  // digits give the default 42.
  const TCase Cases[] = {{"12", 12},
                         {"-7", -7},
                         {"+3", 3},
                         {"$0000000000000009", 9},
                         {"$FFFFFFFFFFFFFFFF", -1},
                         {"$1f", 31},
                         {"fish", 42},
                         {"$", 42},
                         {"12x", 42},
                         {"", 42},
                         {"$10000000000000000", 42}};
  for (const TCase& Case : Cases) {
    Put(1, "N", Case.Text);
    EXPECT_EQ(Settings.ReadRegInt(Base, "v1.00", "N", 42, "App"), Case.Expected) << Case.Text;
  }
  // -2 is written as its 64-bit two's complement in sixteen upper-case hex digits.
  EXPECT_EQ(IntegerSettingText(-2), "$FFFFFFFFFFFFFFFE");
}

// "1" reads true and zero reads false. For "yes" the case shows only that the default true comes
// back.
TEST_F(LayeredSettings, BooleansAreIntegers) {
  Put(1, "b", "1");
  EXPECT_TRUE(Settings.ReadRegBool(Base, "v1.00", "b", false, "App"));
  Put(1, "b", "$0000000000000000");
  EXPECT_FALSE(Settings.ReadRegBool(Base, "v1.00", "b", true, "App"));
  Put(1, "b", "yes");
  EXPECT_TRUE(Settings.ReadRegBool(Base, "v1.00", "b", true, "App"));
}

// Sets fields of each kind, array entries included, and checks the stored names. mDBP[13] is
// stored as mDBP14 but TandorTerm[0x18] as TandorTerm18, so the two arrays are numbered
// differently in their names.
TEST(AppSettings, EveryValueSurvivesARoundTrip) {
  TMemorySettingsStore Store;
  TLayeredSettings Settings(Store);
  TAppSettings Written;
  Written.FormLeft = 12;
  Written.FormHeight = 480;
  Written.InitialFile = "/src/main.asm";
  Written.bSilentLeadingZero = false;
  Written.BackupFileCount = 3;
  Written.mUserNotes = "line one\nline two";
  Written.mDBP[13] = "a = 1";
  Written.eBP_Output_FN[4] = "out5.txt";
  Written.TandorPort = 0;
  Written.TandorPortName = "/dev/ttyUSB1";
  Written.TandorTerm[0x18] = "t 1000";  // the last row
  Written.TandorCaretY = 7;
  WriteAppSettings(Settings, Written);
  // The values are looked for under the first candidate key built from the application's base key,
  // settings version and user.
  const std::string Key = CandidateKeys(AppBaseKey, SettingsVersion, AppUser)[0];
  EXPECT_EQ(Store.Values.count({Key, "BackupFileCount"}), 1u);
  EXPECT_EQ(Store.Values.count({Key, "mDBP14"}), 1u);
  EXPECT_EQ(Store.Values.count({Key, "TandorTerm18"}), 1u);
  EXPECT_EQ(Store.Values.count({Key, "TandorPortName"}), 1u);
  TAppSettings Read;
  ReadAppSettings(Settings, Read);
  // Reading back into a default object must reproduce every field that was written.
  EXPECT_EQ(Read, Written);
}

TEST(AppSettings, MissingValuesKeepTheirDefaults) {
  TMemorySettingsStore Store;
  TAppSettings Read;
  // With an empty store, every field keeps the value a default TAppSettings has.
  ReadAppSettings(TLayeredSettings(Store), Read);
  EXPECT_EQ(Read, TAppSettings{});
  EXPECT_EQ(Read.InitialFile, "NEWFILE.ASM");
  EXPECT_EQ(Read.BackupFileCount, 9);
  EXPECT_EQ(Read.mDBP[0], "(a = 128) and (hl > 42) and (hl < 60)");
}

// With an empty store the value reads false, and WriteAppSettings stores nothing by that name. A
// value written under GlobalsBaseKey is what makes it read true.
TEST(AppSettings, TheDeveloperSettingIsReadAndNeverWritten) {
  TMemorySettingsStore Store;
  TLayeredSettings Settings(Store);
  EXPECT_FALSE(ReadHeavenOrHell(Settings));
  WriteAppSettings(Settings, TAppSettings{});
  for (const auto& [Key, Value] : Store.Values) EXPECT_NE(Key.second, "bHeavenOrHell");
  Store.WriteValue(std::string(GlobalsBaseKey), "bHeavenOrHell", "1");
  EXPECT_TRUE(ReadHeavenOrHell(Settings));
}

// An existing file is preferred to the last used file, and a missing one gives the last file back.
// NEWFILE.ASM and empty text as the last file both give an empty result.
TEST(AppSettings, StartupSource) {
  const std::string Existing = (std::filesystem::temp_directory_path() / "quor_startup_source.asm").string();
  std::ofstream(Existing) << " NOP\n";
  EXPECT_EQ(StartupSourceFile("/last.asm", Existing), Existing);
  EXPECT_EQ(StartupSourceFile("/last.asm", "/no/such/file.asm"), "/last.asm");
  EXPECT_EQ(StartupSourceFile("NEWFILE.ASM", ""), "");
  EXPECT_EQ(StartupSourceFile("", ""), "");
  std::filesystem::remove(Existing);
}

}  // namespace
}  // namespace quor
