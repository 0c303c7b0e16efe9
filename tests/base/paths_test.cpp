#include "base/paths.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

TEST(PathsTest, HelpFileLiesBesideTheProgram) {
  struct Case {
    const char* modulePath;
    const char* helpPath;
  };
  const Case cases[] = {
      {"D:\\Tools\\Blanquet.exe", "D:\\Tools\\Blanquet.chm"},
      {"C:\\Blanquet.exe", "C:\\Blanquet.chm"},
      {"\\\\server\\share\\a\\b\\Blanquet.exe", "\\\\server\\share\\a\\b\\Blanquet.chm"},
      // Only the last "\" counts; with none, nothing of the path is left.
      {"Blanquet.exe", "\\Blanquet.chm"},
      {"", "\\Blanquet.chm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpFilePathFor(c.modulePath), c.helpPath) << c.modulePath;
  }
}

}  // namespace
}  // namespace blanquet
