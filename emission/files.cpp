#include "files.h"

#include <filesystem>

#include "paths.h"
#include "system.h"

namespace emission {

DataFiles::DataFiles() : stream2(fw::FICHIER_ASSOCIE("BREXOT_11")), stream1(fw::FICHIER_ASSOCIE("DIRRAY_11")) {}

bool DataFiles::search(Stream& s, const std::string& P) {
  std::error_code ec;
  A_T = std::filesystem::current_path(ec).string() + P;
  bool opened = s.openPath(A_T);
  for (const char letter : std::string("DEFGHIJKLA")) {
    if (opened) break;
    DISQUE_T = std::string(1, letter);
    A_T = DISQUE_T + ":" + P;
    opened = s.openPath(A_T);
  }
  if (!opened) {
    // Last, the program's own folder, where the build and the install put both files.
    A_T = tk::programFolder() + "/" + P.substr(P.find_last_of('\\') + 1);
    opened = s.openHost(A_T);
  }
  if (!opened) {
    closeAll();
    return false;
  }
  // A file lost during the skip (it emptied since it was checked) fails the search.
  if (!s.skip(fw::skipCount(fw::SkipRule::ClockSingle, tk::clockSeconds()))) {
    closeAll();
    return false;
  }
  return true;
}

bool DataFiles::waitingTime(double& x) {
  std::string field;
  if (!stream2.nextText(field)) {
    stream2.close();
    return false;
  }
  x = fw::leadingNumber(field);
  return true;
}

bool DataFiles::direction(double& theta) {
  if (!stream1.VALEUR_SUIVANTE(theta)) {
    stream1.close();
    directionPath.clear();
    return false;
  }
  return true;
}

void DataFiles::closeAll() {
  stream2.close();
  stream1.close();
}

}  // namespace emission
