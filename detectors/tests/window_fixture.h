#pragma once
// HOLQUA_11 driven as a user drives it, from a folder of its own holding the
// data file the test writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "holqua_form.h"
#include "user.h"

namespace holqua::testing {

namespace fs = std::filesystem;

struct HolquaTest : ::testing::Test {
  fs::path dir, previous;
  std::unique_ptr<HolquaForm> f;

  void SetUp() override {
    previous = fs::current_path();
    dir = fs::temp_directory_path() /
          ("holqua_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    fs::current_path(dir);
    tk::setClockSource([] { return 0.3; });  // no value skipped
    tk::setBeepMuted(true);                   // counted, not heard
  }
  void TearDown() override {
    f.reset();
    tk::setClockSource({});
    fs::current_path(previous);
    fs::remove_all(dir);
  }

  // A data file of n copies of one value, written as given.
  void data(const std::string& value, int n = 120) {
    std::ofstream out("HOLQUA_11.KVX", std::ios::binary);
    for (int i = 0; i < n; ++i) out << value << "\n";
  }
  void open() {
    f = std::make_unique<HolquaForm>();
    f->show();
    user::settle();
  }

  // Hover the heading, click the row: as a user chooses.
  void choose(tk::Label* heading, tk::ListBox* list, int row) {
    user::hover(heading);
    ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
    list->scrollToItem(list->item(row));
    user::clickRow(list, row);
  }
  void run(int row) { choose(f->LANCER, f->LANCER_N, row); }
  void detector(int row) { choose(f->NATURE, f->ELEMENTS, row); }
  void energy(int row) { choose(f->ENERGIES, f->ENERG, row); }
  void thicker(int row) { choose(f->EPAIS, f->EPAISPLUS, row); }
  void thinner(int row) { choose(f->EPAIS, f->EPAISMOINS, row); }

  QString caption(const char* name) { return user::find<tk::Label>(f.get(), name)->caption(); }
  static QString utf8(const char* s) { return QString::fromUtf8(s); }
  int beeps() const { return tk::beepCount(); }

  // The colour of the drawing at a point given in twips, as it is kept.
  QColor drawn(double x, double y) {
    return f->surface().keptImage().pixelColor(tk::Surface::pixelOf(x), tk::Surface::pixelOf(y));
  }
  // Whether anything is drawn there on the screen-only layer.
  bool onScreenLayer(double x, double y) {
    return f->surface().screenImage().pixelColor(tk::Surface::pixelOf(x), tk::Surface::pixelOf(y)).alpha() > 0;
  }
  // What the window shows there, screen-only drawing included.
  QColor shownAt(double x, double y) {
    f->flush();
    const QImage img = f->grab().toImage();
    return img.pixelColor(tk::Surface::pixelOf(x), tk::Surface::pixelOf(y));
  }
};

}  // namespace holqua::testing
