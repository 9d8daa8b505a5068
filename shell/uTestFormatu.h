#pragma once
// The test run of the button "Testuj": the input is converted into a
// temporary import file instead of the real output, the file is shown, and
// then it goes. The real output setting comes back whatever happens.

#include <functional>
#include <string>
#include <vector>

#include "shell/uPrzebieg.h"

// Name of the temporary import file of an input: the input's own file name
// followed by ".MT940.Temp.txt".
std::string NazwaPlikuTestu(const std::string& aPlikFrom);

// A private folder (mode 0700) of its own in the system temporary folder,
// holding the temporary import file. Nobody else can place a file or a link
// under that name before the converter writes it. Folder and file go with
// the object.
class TPlikTestu {
 public:
  // Throws EBlad when the folder cannot be created.
  explicit TPlikTestu(const std::string& aPlikFrom);
  ~TPlikTestu();
  TPlikTestu(const TPlikTestu&) = delete;
  TPlikTestu& operator=(const TPlikTestu&) = delete;

  const std::string& Katalog() const { return fKatalog; }
  const std::string& Sciezka() const { return fSciezka; }

 private:
  std::string fKatalog;
  std::string fSciezka;
};

// The test run. aPlikFrom is the input as the window shows it. When the
// window accepts its output name, the input is stored, the output setting
// is pointed at the temporary file, the run converts (with fTest set, so
// without the success message), and aPokazTest gets the temporary file.
// The output setting is restored and the temporary file deleted afterwards,
// also when the run or aPokazTest raised an error (which is passed on).
// A test run always writes one file, even in per-account mode: the view
// shows the operations of every account together.
TWynikPrzebiegu PrzebiegTestu(TUstawienia& aUstawienia, IOknoPrzebiegu& aOkno, TFlagiPrzebiegu aFlagi,
                              const std::string& aPlikFrom,
                              const std::function<void(const std::string&)>& aPokazTest);

// Fields of the lines of an import file (Windows-1250 bytes, TAB-separated,
// lines ended by CR LF, LF or CR). Empty lines give no row; quotes stay as
// they are. Throws EBlad when the file cannot be read.
std::vector<std::vector<std::string>> CzytajPlikImportu(const std::string& aPlik);
