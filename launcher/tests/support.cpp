#include "support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace launcher_test {

SuiteFolder::SuiteFolder() {
  ok_ = dir_.isValid();
  // Once a step fails, ok_ stays false and the && skips the remaining file operations.
  for (const QString& stem : kStems) {
    const QString folder = path() + "/GASPUL/" + stem + "_11";
    ok_ = ok_ && QDir().mkpath(folder);
    const QString file = programFile(stem);
    ok_ = ok_ && QFile::copy(QStringLiteral(STAND_IN_PATH), file);
    ok_ = ok_ && QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

QString SuiteFolder::path() const { return QFileInfo(dir_.path()).canonicalFilePath(); }

QString SuiteFolder::programFile(const QString& stem) const {
  return path() + "/GASPUL/" + stem + "_11/" + stem + "_11";
}

void SuiteFolder::removeProgram(const QString& stem) const { QFile::remove(programFile(stem)); }

QStringList SuiteFolder::runs(const QString& stem) const {
  QFile log(path() + "/GASPUL/" + stem + "_11/ran.txt");
  // No log means the program has not run yet, which is not an error here.
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList SuiteFolder::waitForRuns(const QString& stem, int n, int timeoutMs) const {
  QElapsedTimer t;
  t.start();
  QStringList r = runs(stem);
  while (r.size() < n && t.elapsed() < timeoutMs) {
    // qWait keeps Qt's events going while it waits, where a plain sleep would block them.
    QTest::qWait(10);
    r = runs(stem);
  }
  // After a timeout this is a shorter list, so the caller's comparison fails and shows what did
  // run.
  return r;
}

QStringList SuiteFolder::stemsThatRan(int settleMs) const {
  QTest::qWait(settleMs);
  QStringList ran;
  for (const QString& stem : kStems) {
    if (!runs(stem).isEmpty()) ran << stem;
  }
  return ran;
}

// The old folder is saved in the initializer, before the change, so that the destructor can go
// back to it.
CurrentFolder::CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
CurrentFolder::~CurrentFolder() { QDir::setCurrent(previous_); }

bool screenIs(int widthPixels, int heightPixels) {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s && s->size() == QSize(widthPixels, heightPixels);
}

}  // namespace launcher_test
