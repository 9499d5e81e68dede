#pragma once
// What the launcher decides without its window: whether the screen is large
// enough, where the suite's programs lie, and starting one of them.
#include <QString>

namespace launcher {

// The smallest screen the page is laid out for: 9600 x 7200 twips.
inline constexpr double kMinScreenWidth = 9600;
inline constexpr double kMinScreenHeight = 7200;

bool screenLargeEnough(double widthTwips, double heightTwips);

// The folder that holds GASPUL/: the current folder when it has one, else the
// launcher's own folder (started from a terminal somewhere else).
QString suiteFolder(const QString& currentFolder, const QString& ownFolder);

// <folder>/GASPUL/<STEM>_11/<STEM>_11
QString programPath(const QString& folder, const QString& stem);

// Starts the program of a stem with the folder that holds GASPUL/ as its
// current folder; false when there is no program file to start.
bool startSuiteProgram(const QString& stem, const QString& currentFolder, const QString& ownFolder);

}  // namespace launcher
