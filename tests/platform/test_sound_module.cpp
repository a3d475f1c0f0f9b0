#include <gtest/gtest.h>

#include <memory>

#include "platform/program_folder.h"
#include "platform/qt/sound_module.h"
#include "support/fixtures.h"

// The build puts the module beside the program, where the game looks for it.
TEST(SoundModule, PlayersComeFromTheModuleBesideTheProgram) {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  EXPECT_NE(makeSoundPlayer(), nullptr);
  {
    TempProgramFolder withoutModule;
    EXPECT_EQ(makeSoundPlayer(), nullptr);
  }
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  EXPECT_NE(makeSoundPlayer(), nullptr);
}
