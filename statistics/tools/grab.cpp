// Saves pictures of the window in a few states, driven as a user drives it:
// statistics_grab OUTDIR. Reads the MOBRIN_11.KVX beside this program.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "mobrin_form.h"
#include "user.h"

namespace {

bool save(QWidget& w, const QString& dir, const char* name) {
  user::settle(60);
  static_cast<tk::Form&>(w).flush();
  user::settle(20);
  const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
  const bool ok = w.grab().save(path);
  std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: statistics_grab OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  // The export goes to a scratch home; the start point is the file's first value.
  const QByteArray home = (QDir::tempPath() + QStringLiteral("/statistics-grab-home")).toLocal8Bit();
  QDir().mkpath(QString::fromLocal8Bit(home));
  qputenv("HOME", home);
  QApplication app(argc, argv);
  tk::initApplication();
  tk::setClockSource([] { return 0.3; });

  mobrin::MobrinForm f;
  f.show();
  if (!QTest::qWaitForWindowExposed(&f)) return 1;
  save(f, out, "1-start");

  user::hover(f.ORIGINE);
  user::hover(f.Label38);
  user::clickRow(f.ASSOCIATIONS_List, 0);
  user::hover(f.LANCER1);
  save(f, out, "2-count-list");
  f.LANCER_N->scrollToItem(f.LANCER_N->item(9));  // the list's scroll bar
  user::clickRow(f.LANCER_N, 9);                  // 1000 counts
  user::hover(f.TITRE);
  save(f, out, "3-histogram-1000");

  // The pointer over the class of the mean.
  const int c = 9;
  const QPoint at((f.D1_I + f.DECAL1_I * (c - f.ORIGINE_I)) / 15, (f.POSAXE_I - 300) / 15);
  user::moveTo(&f, at);
  save(f, out, "4-readout");

  user::click(f.ANALYSES);
  save(f, out, "5-comparison");
  const QPoint inPoisson((f.D1A_I + f.DECAL1A_I * 9 + f.DECAL1A_I / 2) / 15, (f.POSAXE_I - 300) / 15);
  user::moveTo(&f, inPoisson);
  save(f, out, "6-comparison-readout");
  user::click(f.Label36);

  const char* pages[] = {"7-page-usage", "8-page-radio", "9-page-stat", "10-page-distributions", "11-page-notice"};
  for (int row = 0; row < 5; ++row) {
    user::hover(f.INFORMATIONS);
    user::clickRow(f.INFOS, row);
    save(f, out, pages[row]);
    user::click(f.BLANCS, QPoint(2, 2));
  }

  user::hover(f.ORIGINE);
  user::hover(f.THEORIQUE_Label);
  user::click(f.POISS);
  user::hover(f.TITRE);
  save(f, out, "12-poisson");
  return 0;
}
