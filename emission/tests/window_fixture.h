#pragma once
// BREXOT_11 driven as a user drives it, on data files written for each test
// under <cwd>/GASPUL/BREXOT_11/ (waiting times 250, directions 0 unless a
// test says otherwise). The window's clock is a fake one that only a wait
// moves on, to the wait's deadline, so that a run of ten simulated seconds
// takes no time; the tests read the pauses and deadlines from the record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brexot_form.h"
#include "data_folder.h"
#include "user.h"

// Captions shown as text when a test fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace emission::testing {

class WindowTest : public ::testing::Test {
 protected:
  std::optional<DataFolder> data;
  std::unique_ptr<BrexotForm> form;
  using Clock = Pacer::Clock;
  Clock::time_point fakeNow{std::chrono::hours(1)};
  std::vector<double> waits;                 // how long each wait lasted on the clock, s
  std::vector<Clock::time_point> deadlines;  // every deadline waited for
  std::function<void(double)> duringWait;    // runs in each wait, with its length
  Clock::duration work{0};                   // what a step's own work costs before each wait
  std::function<Clock::duration()> lateness; // more time lost before a wait

  void SetUp() override { data.emplace(); }
  void TearDown() override {
    form.reset();
    user::settle(5);
    data.reset();
  }

  // The usual pair, or files of the given lines.
  BrexotForm& open() {
    form = std::make_unique<BrexotForm>();
    form->clockNow = [this] { return fakeNow; };
    form->waitUntil = [this](Clock::time_point t) {
      fakeNow += work;
      if (lateness) fakeNow += lateness();
      deadlines.push_back(t);
      const double s = t > fakeNow ? std::chrono::duration<double>(t - fakeNow).count() : 0;
      waits.push_back(s);
      if (t > fakeNow) fakeNow = t;
      if (duringWait) duringWait(s);
    };
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    user::settle(20);
    return *form;
  }
  BrexotForm& openStandard() {
    data->standard();
    return open();
  }

  // ---- driving ---------------------------------------------------------------
  static void clickRow(tk::ListBox* list, int row) {
    list->scrollToItem(list->item(row));
    user::clickRow(list, row);
  }
  // Rows of LANCER_N: 0 one decay, 1 two, 2 five, 3 ten, ..., 16 "  En continu ".
  void byNumber(int row) {
    user::hover(form->LANCER);
    ASSERT_TRUE(form->LANCER_N->isVisible());
    clickRow(form->LANCER_N, row);
  }
  // Rows of TEMPS_List: row r runs r + 1 seconds.
  void forDuration(int row) {
    user::hover(form->LANCER);
    ASSERT_TRUE(form->TEMPS_List->isVisible());
    clickRow(form->TEMPS_List, row);
  }
  // Rows of ACTIV: 0.5, 1, 2, 4, 8, 16, 32 Bq.
  void activity(int row) {
    user::hover(form->ACTIVITE);
    ASSERT_TRUE(form->ACTIV->isVisible());
    clickRow(form->ACTIV, row);
  }
  void trackMode(int row) {
    user::hover(form->VISU);
    clickRow(form->VISU1, row);
  }
  void beepMode(int row) {
    user::hover(form->SON);
    clickRow(form->BIP2, row);
  }
  void page(int row) {
    user::hover(form->INFORMATION);
    clickRow(form->INFOS, row);
  }

  // ---- reading ---------------------------------------------------------------
  QString caption(const char* name) const { return user::find<tk::Label>(form.get(), name)->caption(); }
  bool shown(const char* name) const { return user::find<QWidget>(form.get(), name)->isVisible(); }
  QString count() const { return form->NOMBRE->caption(); }
  QString time() const { return form->TEMPS_ECOULE->caption(); }
  QString measured() const { return form->ACTIV_CALCULEE->caption(); }
  static QString countText(int n) { return QStringLiteral(" Nombre d'ALPHA émis = %1 ").arg(n); }
  static QString timeText(const char* t) { return QStringLiteral(" Temps simulé écoulé = ") + t + " s "; }
  static QString activityText(const char* a) { return QStringLiteral(" Activité mesurée = ") + a + " Bq "; }

  // What the window's drawing shows.
  QImage drawing() const {
    form->flush();
    QImage img = form->surface().keptImage().copy();
    QPainter p(&img);
    p.drawImage(0, 0, form->surface().screenImage());
    return img;
  }
  // The drawing's colour at a point given in twips.
  QColor at(double x, double y) const { return drawing().pixelColor(int(x / 15), int(y / 15)); }
  // A point on the track of direction 0, halfway from the source to the right edge.
  QColor onTheRightTrack() const {
    const double cx = form->engine.CENTRE_X_I, cy = form->engine.CENTRE_Y_I;
    return at(cx + cx / 2, cy);
  }
  // Pauses of at least 0.01 s (the real-time pause of each emission).
  int pausesOf(double seconds) const {
    int n = 0;
    for (double w : waits) n += w == seconds;
    return n;
  }
};

}  // namespace emission::testing
