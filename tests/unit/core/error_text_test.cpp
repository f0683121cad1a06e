#include "core/error_text.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(ErrorTextTest, GermanTextOfEachErrno) {
  struct Case {
    int error;
    const char* text;
  };
  constexpr Case kCases[] = {
      {ENOTDIR, "Pfad nicht gefunden"},
      {ENOSPC, "Diskette/Festplatte voll"},
      {EDQUOT, "Diskette/Festplatte voll"},
      {EACCES, "Zugriff verweigert"},
      {EPERM, "Zugriff verweigert"},
      {EROFS, "Zugriff verweigert"},
      {ENAMETOOLONG, "Dateiname falsch"},
      {EINVAL, "Dateiname falsch"},
      {EISDIR, "Dateiname falsch"},
      {ENXIO, "Gerät nicht verfügbar"},
      {ENODEV, "Gerät nicht verfügbar"},
      {EBUSY, "Gerät nicht verfügbar"},
      {EIO, "Pfad/Datei-Zugriffsfehler"},
      {EFBIG, "Diskette/Festplatte voll"},
      {ELOOP, "Pfad/Datei-Zugriffsfehler"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ErrorText(c.error), c.text) << c.error;
}

TEST(ErrorTextTest, MissingEntryTellsFileFromDirectory) {
  EXPECT_EQ(ErrorText(ENOENT, "NICHTDA.ZP6"), "Datei nicht gefunden");
  EXPECT_EQ(ErrorText(ENOENT, "/tmp/NICHTDA.ZP6"), "Datei nicht gefunden");
  EXPECT_EQ(ErrorText(ENOENT, "/nicht/da/X.ZP6"), "Pfad nicht gefunden");
}

}  // namespace
}  // namespace zp
