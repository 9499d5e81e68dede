#pragma once
// The window driven as a user drives it, on small data files made for each
// test. The data file lies beside the test program (the last place the
// search tries), the current folder and the home folder are scratch folders,
// and the clock gives 0.3 s, which rounds to a start at the file's first value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mobrin_form.h"
#include "number_text.h"
#include "paths.h"
#include "user.h"

namespace mobrin::testing {

namespace fs = std::filesystem;

class WindowTest : public ::testing::Test {
 protected:
  fs::path scratch, previous;
  std::unique_ptr<MobrinForm> form;

  void SetUp() override {
    previous = fs::current_path();
    scratch = fs::temp_directory_path() / ("statistics-window-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "home");
    fs::create_directories(scratch / "here");
    fs::current_path(scratch / "here");
    ::setenv("HOME", (scratch / "home").c_str(), 1);
    tk::setClockSource([] { return 0.3; });
    removeData();
  }

  void TearDown() override {
    form.reset();
    user::settle(5);
    removeData();
    tk::setClockSource({});
    fs::current_path(previous);
    fs::remove_all(scratch);
  }

  static fs::path dataFile() { return fs::path(tk::programFolder()) / "MOBRIN_11.KVX"; }
  static void removeData() { fs::remove(dataFile()); }

  // Intervals in mean-interval units (250 in the file for one unit). A data
  // file holds at least 100 values: they are repeated whole, which reads as
  // the short file rewound.
  static void writeData(const std::vector<double>& units) {
    std::ofstream out(dataFile(), std::ios::binary);
    out.imbue(std::locale::classic());
    out << std::setprecision(12);
    std::size_t written = 0;
    do {
      for (double u : units) out << u * 250.0 << "\r\n";
      written += units.size();
    } while (!units.empty() && written < 100);
  }

  MobrinForm& open() {
    form = std::make_unique<MobrinForm>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    user::settle(20);
    return *form;
  }

  fs::path exportFile() const { return scratch / "home" / "MOBRIN16W" / "MOBRIN16W.TXT"; }
  std::string exportBytes() const {
    std::ifstream in(exportFile(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // ---- driving -------------------------------------------------------------
  void chooseSimulation(int row) {
    MobrinForm& f = *form;
    user::hover(f.ORIGINE);
    user::hover(f.Label38);
    user::clickRow(f.ASSOCIATIONS_List, row);
  }
  void chooseTheory(bool poisson) {
    MobrinForm& f = *form;
    user::hover(f.ORIGINE);
    user::hover(f.THEORIQUE_Label);
    user::click(poisson ? f.POISS : f.GAUSSIEN);
  }
  void openMeanMenu() {
    user::hover(form->TITRE);
    user::hover(form->DUREES1);
  }
  // The lists show five rows: the scroll bar brings the others.
  static void clickRow(tk::ListBox* list, int row) {
    list->scrollToItem(list->item(row));
    user::clickRow(list, row);
  }
  void setMean(int row) {
    openMeanMenu();
    clickRow(form->VALEUR_A_List, row);
  }
  void stepMean(bool up, int row) {
    openMeanMenu();
    clickRow(up ? form->AUGMENT2 : form->DIMINUE2, row);
  }
  // Rows of the count list: 0 one count, 1 two, 2 five, 3 ten, ..., 17 endless.
  void run(int row) {
    MobrinForm& f = *form;
    user::hover(f.LANCER1);
    clickRow(f.LANCER_N, row);
  }
  // Acts once during the next run, as soon as the run has made `counts` counts:
  // what a user does while a run goes on.
  void duringRun(std::int64_t counts, std::function<void()> act) {
    auto* t = new QTimer(form.get());
    t->setInterval(1);
    QObject::connect(t, &QTimer::timeout, [this, t, counts, act] {
      if (form->MARCHE_I != 1 || form->engine.SN_L < counts) return;
      t->stop();
      t->deleteLater();
      act();
    });
    t->start();
  }
  // A point of the window in pixels from twips.
  static QPoint px(double x, double y) { return QPoint(int(x / 15), int(y / 15)); }

  // ---- reading the drawing --------------------------------------------------
  // What the window shows: the kept drawing with the screen-only layer over it.
  QImage shown() const {
    // Strokes reach the layers by the time the window paints.
    form->flush();
    QImage img = form->surface().keptImage().copy();
    QPainter p(&img);
    p.drawImage(0, 0, form->surface().screenImage());
    return img;
  }
  // Height in pixels of the run of pixels of colour c going up from the axis
  // at the pixel column of x (twips): within a pixel of the bar's height in
  // pixels, 1 for the axis alone, 0 off the axes.
  int columnHeight(const QImage& img, double x, const QColor& c) const {
    const int col = int(x / 15);
    int row = int(form->POSAXE_I / 15);
    int n = 0;
    while (row >= 0 && img.pixelColor(col, row) == c) {
      ++n;
      --row;
    }
    return n;
  }
  double classX(int c) const { return form->D1_I + double(form->DECAL1_I) * (c - form->ORIGINE_I); }
};

// Each case writes its own data file.
inline std::vector<double> repeat(double v, int n) { return std::vector<double>(std::size_t(n), v); }
inline std::vector<double> join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace mobrin::testing
