#pragma once
// LUDORE_11 driven as a user drives it, on data files made by each test in a
// scratch current folder. The clock gives 0.3 s, which rounds to a start at
// the file's first value, and real time runs on a clock of the test's own:
// every wait moves it to its deadline at once, so a real-time series takes no
// time and each wait can be looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ludore_form.h"
#include "number_text.h"
#include "user.h"

namespace decay::testing {

namespace fs = std::filesystem;
using Clock = Pacer::Clock;

class WindowTest : public ::testing::Test {
 protected:
  fs::path scratch, previous;
  std::unique_ptr<LudoreForm> f;
  Clock::time_point fakeNow{std::chrono::hours(1)};
  std::vector<Clock::time_point> waits;  // every deadline waited for
  std::chrono::milliseconds lateness{0};  // how late each wait ends

  void SetUp() override {
    previous = fs::current_path();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // a case of a table of cases
    scratch = fs::temp_directory_path() / ("ludore_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    tk::setClockSource([] { return 0.3; });
  }
  void TearDown() override {
    f.reset();
    user::settle(5);
    tk::setClockSource({});
    fs::current_path(previous);
    fs::remove_all(scratch);
  }

  // The data file: values as written, one a line.
  static void data(const std::vector<double>& values) {
    std::ofstream out("LUDORE_11.KVX", std::ios::binary);
    out.imbue(std::locale::classic());
    for (double v : values) out << v << "\r\n";
  }
  static void dataText(const std::string& text) { std::ofstream("LUDORE_11.KVX", std::ios::binary) << text; }
  static std::vector<double> repeat(double v, int n) { return std::vector<double>(std::size_t(n), v); }

  LudoreForm& open() {
    f = std::make_unique<LudoreForm>();
    f->clockNow = [this] { return fakeNow; };
    f->waitUntil = [this](Clock::time_point t) {
      waits.push_back(t);
      if (t > fakeNow) fakeNow = t + lateness;
    };
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    user::settle(20);
    return *f;
  }

  // ---- driving ---------------------------------------------------------------
  void launch() {
    user::hover(f->LANCER2);
    user::click(f->LANCER2);
  }
  void conditions(tk::Label* sub, tk::ListBox* list, int row) {
    user::hover(f->TITRE);
    user::hover(f->CONDITIONS);
    user::hover(sub);
    ASSERT_TRUE(list->isVisible());
    user::clickRow(list, row);
  }
  void cycle(int row) { conditions(f->CYCLES_1, f->CYCLES_2, row); }
  void duration(int row) { conditions(f->DUREE_1, f->DUREE_2, row); }
  void number(int row) { conditions(f->NOMBRE_1, f->NOMBRE_2, row); }
  void nuclide(int row) {
    user::hover(f->CREATION);
    ASSERT_TRUE(f->RADIOELEMENT->isVisible());
    user::clickRow(f->RADIOELEMENT, row);
  }
  // 'T' theoretical, 'R' real time, 'A' accelerated.
  void mode(char m) {
    user::hover(f->MODE);
    if (m == 'T') {
      user::hover(f->THEORIQUE);
      user::click(f->THEORIQUE);
      return;
    }
    user::hover(f->EXPERIM);
    tk::Label* choice = m == 'R' ? f->TEMPSREEL : f->TEMPSACCEL;
    user::hover(choice);
    user::click(choice);
  }
  // Acts once during the next series, as soon as `when` holds: what a user
  // does while a series goes on.
  void during(std::function<bool()> when, std::function<void()> act) {
    auto* t = new QTimer(f.get());
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, when, act] {
      if (!when()) return;
      t->stop();
      t->deleteLater();
      act();
    });
    t->start();
  }
  // In counting n (from 1), past its first second.
  std::function<bool()> inCounting(int n) {
    return [this, n] {
      return f->COMPTAGE_I == 1 && f->NUMERO->caption() == " N° du comptage =" + fw::TEXTE_NOMBRE(n) + " " &&
             f->K_I >= 2;
    };
  }

  // ---- reading -------------------------------------------------------------
  QString caption(const tk::Label* l) const { return l->caption(); }
  std::vector<Row> rows(int n) const { return {f->RESULTAT_L.begin(), f->RESULTAT_L.begin() + n}; }
  // What the window shows: the kept drawing with the screen-only layer over it.
  QImage shown() const {
    f->flush();
    QImage img = f->surface().keptImage().copy();
    QPainter p(&img);
    p.drawImage(0, 0, f->surface().screenImage());
    return img;
  }
  static QPoint px(double x, double y) { return {tk::Surface::pixelOf(x), tk::Surface::pixelOf(y)}; }
  // A pixel of this colour at the point or next to it.
  static bool near(const QImage& img, QPoint p, const QColor& c) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (img.pixelColor(p + QPoint(dx, dy)) == c) return true;
      }
    }
    return false;
  }
};

}  // namespace decay::testing

namespace decay {
inline bool operator==(const Row& a, const Row& b) { return a.instant == b.instant && a.count == b.count; }
inline void PrintTo(const Row& r, std::ostream* os) { *os << "{" << r.instant << ", " << r.count << "}"; }
}  // namespace decay
