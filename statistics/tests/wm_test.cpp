// MOBRIN_11's window on a real X server under a window manager: it covers the
// screen and stays so, its lowest lines show whole, and real clicks of the
// server act as the left button only, a quick one leaving the pointer free.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTimer>
#include <filesystem>

#include "mobrin_form.h"
#include "paths.h"
#include "window_manager.h"

namespace {

namespace fs = std::filesystem;

// No data file anywhere the search looks, and the export in a scratch home.
struct MobrinOnX : ::testing::Test {
  fs::path scratch, previous;
  std::unique_ptr<mobrin::MobrinForm> f;
  void SetUp() override {
    previous = fs::current_path();
    scratch = fs::temp_directory_path() / ("statistics-wm-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "home");
    fs::current_path(scratch);
    ::setenv("HOME", (scratch / "home").c_str(), 1);
    fs::remove(fs::path(tk::programFolder()) / "MOBRIN_11.KVX");
    f = std::make_unique<mobrin::MobrinForm>();
    ASSERT_TRUE(wm::showPlaced(f.get()));
  }
  void TearDown() override {
    f.reset();
    fs::current_path(previous);
    fs::remove_all(scratch);
  }
  QPoint centre(const QWidget* w) const { return w->mapTo(f.get(), w->rect().center()); }
  QPoint row(const tk::ListBox* l, int r) const {
    return l->viewport()->mapTo(f.get(), l->visualItemRect(l->item(r)).center());
  }
  void chooseSimulation() {
    wm::moveTo(f.get(), centre(f->ORIGINE));
    wm::moveTo(f.get(), centre(f->Label38));
    ASSERT_TRUE(f->ASSOCIATIONS_List->isVisible());
    wm::clickAt(f.get(), row(f->ASSOCIATIONS_List, 0));
    wm::moveTo(f.get(), centre(f->LANCER1));
    ASSERT_TRUE(f->LANCER_N->isVisible());
  }
};

TEST_F(MobrinOnX, TheWindowCoversTheScreenAndStaysSo) {
  EXPECT_EQ(wm::placeOnScreen(f.get()), wm::screenRect());
  EXPECT_TRUE(wm::property(f.get(), "WM_NAME").contains("\"MOBRIN\""));
  EXPECT_TRUE(wm::property(f.get(), "_NET_WM_ICON").contains("Icon ("));
  wm::expectItStaysOverTheWholeScreen(f.get());
}

// The lowest lines: the export's failure line under the histogram's title.
TEST_F(MobrinOnX, TheLowestLinesShowWhole) {
  f->DISTR_COMPTAGES->show();
  f->ECHEC_EXPORT->show();
  wm::expectShownWhole(f.get(), f->DISTR_COMPTAGES->geometry());
  wm::expectShownWhole(f.get(), f->ECHEC_EXPORT->geometry());
}

// A right or a middle click of the server on " en continu " starts nothing.
TEST_F(MobrinOnX, OtherButtonsStartNoRun) {
  chooseSimulation();
  f->LANCER_N->scrollToItem(f->LANCER_N->item(17));
  wm::settle(50);
  // A run started by mistake would never end: it is stopped, and seen.
  QTimer stop;
  QObject::connect(&stop, &QTimer::timeout, [&] { f->COMPTAGE_I = 0; });
  stop.start(2000);
  for (int button : {3, 2}) {
    wm::clickAt(f.get(), row(f->LANCER_N, 17), button);
    EXPECT_EQ(f->MARCHE_I, 0) << button;
    EXPECT_TRUE(f->MODE_T.isEmpty()) << button;
    EXPECT_FALSE(f->DISK_0.box->isVisible()) << button;  // no count looked for the file
  }
}

// A single count that ends at once (no data file) on a quick click of the
// server: the headings answer the pointer at once afterwards.
TEST_F(MobrinOnX, AQuickClickOnASingleCountLeavesThePointerFree) {
  chooseSimulation();
  wm::clickAt(f.get(), row(f->LANCER_N, 0));
  ASSERT_TRUE(f->DISK_0.box->isVisible());
  ASSERT_EQ(f->MODE_T, "C_1");
  wm::moveTo(f.get(), centre(f->INFORMATIONS));
  EXPECT_TRUE(f->INFOS->isVisible());
  wm::moveTo(f.get(), centre(f->DUREES1));
  EXPECT_FALSE(f->INFOS->isVisible());
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
