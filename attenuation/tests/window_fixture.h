#pragma once
// FENWIX_11 driven as a user drives it. Each test runs in a scratch current
// folder, where it writes the data file the first search tries; the clock
// gives 0.3 s, so no value is skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "fenwix_form.h"
#include "paths.h"
#include "user.h"

namespace attenuation::testing {

namespace fs = std::filesystem;

class WindowTest : public ::testing::Test {
 protected:
  fs::path scratch, previous;
  std::unique_ptr<FenwixForm> form;

  void SetUp() override {
    previous = fs::current_path();
    scratch = fs::temp_directory_path() /
              ("fenwix_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    tk::setClockSource([] { return 0.3; });
  }

  void TearDown() override {
    form.reset();
    user::settle(5);
    tk::setClockSource({});
    fs::current_path(previous);
    fs::remove_all(scratch);
  }

  // The data file of the current folder: n copies of one value.
  static void writeData(double value, int n = 120) {
    std::ofstream out("FENWIX_11.KVX", std::ios::binary);
    out.imbue(std::locale::classic());
    out << std::setprecision(9);
    for (int i = 0; i < n; ++i) out << value << "\r\n";
  }
  static void writeValues(const std::vector<double>& values) {
    std::ofstream out("FENWIX_11.KVX", std::ios::binary);
    out.imbue(std::locale::classic());
    out << std::setprecision(9);
    for (double v : values) out << v << "\r\n";
  }

  FenwixForm& open() {
    form = std::make_unique<FenwixForm>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    user::settle(20);
    return *form;
  }

  // ---- driving -------------------------------------------------------------
  // The lists that show only part of their rows scroll to the row first.
  static void clickRow(tk::ListBox* list, int row) {
    list->scrollToItem(list->item(row));
    user::clickRow(list, row);
  }
  // Rows of LANCER_N: 0 one photon, 1 two, 2 five, 3 ten, ... 15 100000, 16 continuous.
  void run(int row) {
    user::hover(form->LANCER);
    ASSERT_TRUE(form->LANCER_N->isVisible());
    clickRow(form->LANCER_N, row);
  }
  // Rows of ENERG: 0 100 keV, 1 511, 2 662, ... 8 2505, ... 11 20000.
  void energy(int row) {
    user::hover(form->ENERGIES);
    ASSERT_TRUE(form->ENERG->isVisible());
    clickRow(form->ENERG, row);
  }
  // Rows of ELEMENTS: 0 copper, 1 lead, 2 aluminium, 3 water.
  void material(int row) {
    user::hover(form->NATURE);
    ASSERT_TRUE(form->ELEMENTS->isVisible());
    clickRow(form->ELEMENTS, row);
  }
  // Rows of either step list: 0 1 mm, 1 2, 2 5, 3 10, 4 20, 5 50.
  void step(bool increase, int row) {
    user::hover(form->EPAIS);
    tk::ListBox* list = increase ? form->EPAISPLUS : form->EPAISMOINS;
    ASSERT_TRUE(list->isVisible());
    clickRow(list, row);
  }
  // From the start's 10 mm to a thickness, by steps from the lists.
  void reach(int mm) {
    const auto& steps = thickness::Stepping::kSteps;
    while (form->ECRAN_I < mm) {
      int row = 5;
      while (form->ECRAN_I + steps[std::size_t(row)] > mm) --row;
      step(true, row);
    }
    while (form->ECRAN_I > mm) {
      int row = 5;
      while (form->ECRAN_I - steps[std::size_t(row)] < mm) --row;
      step(false, row);
    }
  }
  void oui() { user::click(form->OUI); }
  void non() { user::click(form->NON); }
  bool boxShown() const { return form->ATTENTION.box->isVisible(); }
  QString caption(const tk::Label* l) const { return l->caption(); }
  // Acts once during the next run, after `photons` photons: what a user does
  // while a run goes on.
  void duringRun(std::int32_t photons, std::function<void()> act) {
    auto* t = new QTimer(form.get());
    t->setInterval(1);
    QObject::connect(t, &QTimer::timeout, form.get(), [this, t, photons, act] {
      if (form->COMPTAGE_I != 1 || form->EMI_L < photons) return;
      t->stop();
      t->deleteLater();
      act();
    });
    t->start();
  }

  // ---- reading the drawing --------------------------------------------------
  QImage shown() const {
    form->flush();
    QImage img = form->surface().keptImage().copy();
    QPainter p(&img);
    p.drawImage(0, 0, form->surface().screenImage());
    return img;
  }
  static int px(double twips) { return tk::Surface::pixelOf(twips); }
  // Pixels of colour c in a row of the drawing from column x0 to x1 (twips).
  static int countInRow(const QImage& img, double y, double x0, double x1, const QColor& c) {
    int n = 0;
    for (int x = px(x0); x <= px(x1) && x < img.width(); ++x) {
      if (img.pixelColor(x, px(y)) == c) ++n;
    }
    return n;
  }
  // The length of the run of colour c going right from x (twips) in row y.
  static int runFrom(const QImage& img, double x, double y, const QColor& c) {
    int n = 0;
    for (int col = px(x); col < img.width() && img.pixelColor(col, px(y)) == c; ++col) ++n;
    return n;
  }
  static QColor pal(int i) { return tk::paletteColor(i); }
};

}  // namespace attenuation::testing
