// A list's height is a whole number of rows: k row heights show k rows and
// the frame, with no part of a row more and no empty strip under the last.
#include <gtest/gtest.h>

#include "tk.h"
#include "user.h"

namespace {

struct ListsTest : ::testing::Test {
  tk::Form form{"Form1"};
  void SetUp() override {
    form.placeFullScreen();
    form.show();
    user::settle();
  }
  tk::ListBox* list(double points, int items) {
    auto* l = new tk::ListBox(&form, "LANCER_N");
    l->setFontSize(points);
    for (int i = 0; i < items; ++i) l->addItem(QStringLiteral(" %1 ").arg(i));
    return l;
  }
};

struct RowsCase {
  double points;
  int items;
  int rows;
};

// The sizes of the reference font on the three test screens; long lists that
// scroll and lists exactly as long as their rows.
const RowsCase kRows[] = {
    {11, 18, 8}, {15, 18, 8}, {21, 18, 8}, {15, 17, 9}, {15, 8, 5},
    {21, 8, 5},  {15, 6, 6},  {11, 4, 4},  {21, 5, 5},  {15, 3, 1},
};

TEST_F(ListsTest, KRowHeightsShowKWholeRows) {
  for (const RowsCase& c : kRows) {
    SCOPED_TRACE(::testing::Message() << c.points << " pt, " << c.items << " items, " << c.rows << " rows");
    tk::ListBox* l = list(c.points, c.items);
    l->setGeometryTwips(1500, 1500, 3000, c.rows * l->rowHeight());
    l->show();
    user::settle(5);
    EXPECT_DOUBLE_EQ(user::rowsSeen(l), c.rows);
    EXPECT_EQ(l->rowsShown(), c.rows);
    const int frame = l->frameWidth();
    const int row = l->visualItemRect(l->item(0)).height();
    EXPECT_EQ(l->QWidget::height(), c.rows * row + 2 * frame);
    EXPECT_DOUBLE_EQ(l->height(), (c.rows * row + 2 * frame) * 15.0);
    // The pixel above the bottom frame belongs to the last row shown: a
    // release there is a release on a row.
    const QModelIndex last = l->indexAt(QPoint(5, l->viewport()->height() - 1));
    ASSERT_TRUE(last.isValid());
    EXPECT_EQ(last.row(), c.rows - 1);
    delete l;
  }
}

// The row height of the layouts: a list given no height and one item takes
// one row and its frame.
TEST_F(ListsTest, AListOfNoHeightTakesOneRowWhichIsTheRowHeight) {
  tk::ListBox* l = list(15, 0);
  l->setHeight(0);
  l->addItem(" 1 ");
  EXPECT_DOUBLE_EQ(l->height(), l->rowHeight());
  EXPECT_EQ(l->rowsShown(), 1);
}

// A height between whole rows shows the whole rows it holds; a new width
// keeps the rows; a new font keeps the height asked for, in its own rows.
TEST_F(ListsTest, HeightsSnapToTheWholeRowsTheyHoldAndFollowTheFont) {
  tk::ListBox* l = list(15, 12);
  const double h = l->rowHeight();
  for (double asked : {3 * h - 1, 3 * h, 3 * h + h / 2, 4 * h - 1}) {
    l->setHeight(asked);
    EXPECT_EQ(l->rowsShown(), asked < 3 * h ? 2 : 3) << asked;
  }
  l->setHeight(8 * h);
  l->setWidth(3000);
  l->setLeft(1500);
  EXPECT_EQ(l->rowsShown(), 8);
  l->setFontSize(21);
  const int rows21 = int(8 * h / l->rowHeight());
  ASSERT_LT(rows21, 8);
  l->show();
  user::settle(5);
  EXPECT_EQ(l->rowsShown(), rows21);
  EXPECT_DOUBLE_EQ(user::rowsSeen(l), rows21);
}

}  // namespace
