// Settings and the test view where POSIX access rights decide.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "shell/uTestFormatu.h"
#include "shell/uUstawienia.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Ustawienia, FolderProgramuBezPrawaZapisu) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TKatalogTymczasowy tmp;
  const std::string program = tmp / "program", konfig = tmp / "konfig/mt940zk";
  std::filesystem::create_directories(program);
  Zapisz(program + "/Mt904_2ZKSQL.ini", "[MAIN]\r\nILE_KOPII=7\r\n");
  chmod(program.c_str(), 0555);
  TNagrywaczKomunikatow kom;
  TUstawienia u(program + "/Mt904_2ZKSQL.ini", konfig + "/Mt904_2ZKSQL.ini");
  EXPECT_EQ(u.IleKopi(), 7);  // still read from beside the program
  u.PlikTo("w.txt");
  u.PlikFrom("a.sta");
  EXPECT_EQ(u.PlikTo(), "w.txt");
  EXPECT_EQ(u.IleKopi(), 7);  // carried over
  EXPECT_TRUE(Istnieje(konfig + "/Mt904_2ZKSQL.ini"));
  EXPECT_EQ(kom.fKomunikaty.size(), 1u);  // said once
  chmod(program.c_str(), 0755);
}

// The test's file waits in a folder no other user may enter.
TEST(PlikTestu, FolderTylkoDlaUzytkownika) {
  TPlikTestu plik("wyciag.sta");
  struct stat st {};
  ASSERT_EQ(lstat(plik.Katalog().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
