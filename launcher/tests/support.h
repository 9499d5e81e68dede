#pragma once
// The launcher's folder laid out in a temporary folder with stand-in
// programs, and clicks sent to the window where a user would click.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "user.h"

namespace launcher_test {

inline const QStringList kStems = {"BREXOT", "HOLQUA", "TALVEK", "FENWIX", "MOBRIN", "LUDORE"};

class SuiteFolder {
 public:
  SuiteFolder();  // GASPUL/<STEM>_11/<STEM>_11 for the six stems
  bool valid() const { return ok_; }
  QString path() const;  // canonical
  QString programFile(const QString& stem) const;
  void removeProgram(const QString& stem) const;
  // The folders the stem's program was started in, one per run.
  QStringList runs(const QString& stem) const;
  // Waits until the stem's program has run n times (or the time is out).
  QStringList waitForRuns(const QString& stem, int n, int timeoutMs = 10000) const;
  // Lets a stray start show up, then lists the stems that ran.
  QStringList stemsThatRan(int settleMs = 300) const;

 private:
  QTemporaryDir dir_;
  bool ok_ = false;
};

// Enters a folder for the life of the object.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& folder);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  QString previous_;
};

// Clicks go to the window where a user would click (the shared test support).
using user::click;
using user::clickAt;
inline QPoint pointOf(const QWidget* w, QPoint offset = QPoint(-1, -1)) { return user::at(w, offset); }

// Whether the offscreen screen is the one a test is written for.
bool screenIs(int widthPixels, int heightPixels);

}  // namespace launcher_test
