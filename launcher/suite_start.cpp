/*
 * Turns a program's stem into a path and starts the program. The start first chooses the folder
 * that holds GASPUL, then uses that one folder both to build the path and as the new program's
 * current folder, so the two agree.
 */
#include "suite_start.h"

#include <QFileInfo>

#include "system.h"

namespace launcher {

namespace {
const QString kProgramsFolder = QStringLiteral("GASPUL");

QString joined(const QString& folder, const QString& name) {
  // The root folder already ends with the separator.
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}
}  // namespace

// Both limits are inclusive: 9600 x 7200 passes, while 9599 x 7200 fails.
bool screenLargeEnough(double widthTwips, double heightTwips) {
  return !(widthTwips < kMinScreenWidth || heightTwips < kMinScreenHeight);
}

QString suiteFolder(const QString& currentFolder, const QString& ownFolder) {
  // A plain file named GASPUL does not count. The fallback, ownFolder, is returned without a
  // check.
  if (QFileInfo(joined(currentFolder, kProgramsFolder)).isDir()) return currentFolder;
  return ownFolder;
}

QString programPath(const QString& folder, const QString& stem) {
  const QString program = stem + QStringLiteral("_11");
  return joined(folder, kProgramsFolder + QLatin1Char('/') + program + QLatin1Char('/') + program);
}

bool startSuiteProgram(const QString& stem, const QString& currentFolder, const QString& ownFolder) {
  const QString folder = suiteFolder(currentFolder, ownFolder);
  return tk::startProgram(programPath(folder, stem), folder);
}

}  // namespace launcher
