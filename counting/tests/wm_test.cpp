// TALVEK_11's window on a real X server under a window manager: it covers the
// screen and stays so, and its lowest line, the histogram's caption, is whole.
#include <gtest/gtest.h>

#include "talvek_form.h"
#include "window_manager.h"

namespace {

TEST(WindowManager, TheWindowCoversTheScreenAndStaysSo) {
  counting::TalvekForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  EXPECT_EQ(wm::placeOnScreen(&f), wm::screenRect());
  EXPECT_TRUE(wm::property(&f, "WM_NAME").contains("\"TALVEK\""));
  // The band picture is the icon the task bar and the switcher show.
  EXPECT_TRUE(wm::property(&f, "_NET_WM_ICON").contains("Icon ("));
  wm::expectItStaysOverTheWholeScreen(&f);
}

// The caption under the histogram is the lowest thing of the layout: under a
// window manager it was cut by the height of the title bar.
TEST(WindowManager, TheHistogramCaptionIsWhole) {
  counting::TalvekForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  const QRect caption = f.HISTOGRAMME->geometry();  // printed at the label's place
  ASSERT_FALSE(caption.isEmpty());
  for (const QWidget* w : f.findChildren<QWidget*>()) {
    if (w->parentWidget() == &f && w->isVisible()) {
      EXPECT_LE(w->geometry().bottom(), caption.bottom()) << w->objectName().toStdString();
    }
  }
  wm::expectShownWhole(&f, caption);
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
