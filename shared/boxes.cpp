/*
 * Builds the confirmation box and the disk panel of a program form, plus the styled labels and
 * lists around them, and runs the yes/no exchange. Each box is laid out once its lines exist,
 * because positions and box size are derived from the measured lines, and is left hidden. A
 * confirmation starts in ORDRE_EN_ATTENTE, which stores the order and returns without waiting; the
 * click handlers set by layoutConfirmBox then lead to answer, which runs or drops it.
 */
#include "program_form.h"

namespace fw {

void ProgramForm::showBox(BoxLabels& b) {
  if (!b.box) return;
  b.box->raise();
  b.box->show();
}

// The first warning line sets the scale: its height L is one row and its width W is the box's
// width. With L = 300, an answerRow of 6 puts the answers at 1800. Only the heading's row counts
// in its own height.
void ProgramForm::layoutConfirmBox(const ConfirmSettings& c) {
  ATTENTION = makeRedBox(QStringLiteral("ATTENTION"));
  const auto line = [&](const QString& name, const QString& caption, std::uint32_t fore,
                        std::uint32_t back = 0x0000FF) {
    tk::Label* l = boxLine(ATTENTION, name, caption, c.fontName, c.points, fore, back);
    l->setFontBold(c.boldLines);
    return l;
  };
  tk::Label* head = line(c.namePrefix + "0", c.heading, c.headingColor);
  tk::Label* w1 = line(c.namePrefix + "1", c.warning1, c.warningColor);
  // The second warning line exists in every box; a box without one keeps it hidden.
  tk::Label* w2 = line(c.namePrefix + "2", c.warning2, c.warningColor);
  if (c.warning2.isEmpty()) {
    w2->hide();
    // Null tells the placement below to skip this line and, for AroundWarning2, to use the
    // question instead.
    w2 = nullptr;
  }
  tk::Label* q = line(c.namePrefix + "3", c.question, c.questionColor);
  NON = line(QStringLiteral("NON"), c.non, c.nonColor, c.answerBack);
  OUI = line(QStringLiteral("OUI"), c.oui, c.ouiColor, c.answerBack);
  if (c.answerBorder) {
    NON->setBorder(true);
    OUI->setBorder(true);
  }
  NON->setToolTipText(c.nonTip);
  OUI->setToolTipText(c.ouiTip);
  OUI->onClick = [this] { answer(true); };
  NON->onClick = [this] { answer(false); };

  const double L = w1->height();
  const double W = w1->width();
  auto centre = [W](tk::Label* l, double top) { l->move((W - l->width()) / 2, top); };
  w1->move(0, c.warning1Row * L);
  centre(head, c.headingRow * head->height());
  if (w2) centre(w2, c.warning2Row * L);
  centre(q, c.questionRow * L);
  const double row = c.answerRow * L;
  switch (c.answers) {
    case AnswerPlace::AroundQuestion:
      NON->move(q->left() - NON->width(), row);
      OUI->move(q->left() + q->width(), row);
      break;
    case AnswerPlace::AroundWarning2: {
      tk::Label* at = w2 ? w2 : q;
      NON->move(at->left() - NON->width(), row);
      OUI->move(at->left() + at->width(), row);
      break;
    }
    case AnswerPlace::Quarters:
      // OUI moves first because NON's place is computed from it. With W = 4000 and both answers
      // 400 wide, OUI starts at 900 and NON at 2700, leaving 900 on each side.
      OUI->move((W - OUI->width()) / 4, row);
      NON->move(3 * OUI->left(), row);
      break;
    case AnswerPlace::WideQuarters:
      // The same widths give 800 and 2800 here: margins of 800 and a gap of twice that.
      OUI->move((W - 2 * OUI->width()) / 4, row);
      NON->move(OUI->width() + 3 * OUI->left(), row);
      break;
  }
  const double H = c.heightRows * L;
  // The size must be set before place, which reads it to centre the box.
  ATTENTION.box->resize(W, H);
  place(ATTENTION.box, c.position);
  ATTENTION.box->hide();
}

void ProgramForm::place(tk::PictureBox* box, const BoxPosition& at) {
  const double W = box->width(), H = box->height();
  switch (at.place) {
    case BoxPlace::Centred:
      box->move((width() - W) / 2, height() / 2 - H / 2);
      break;
    case BoxPlace::At:
      box->move(at.left, at.top);
      break;
    case BoxPlace::AcrossCentredOn:
      box->move((width() - W) / 2, at.centreY - H / 2);
      break;
  }
}

void ProgramForm::CACHE_MENUS() {
  tk::setBusyPointer(true);
  for (QWidget* w : busyControls) w->hide();
}

// Shows every control in busyControls, even one that was hidden before CACHE_MENUS.
void ProgramForm::MONTRE_MENUS() {
  tk::setBusyPointer(false);
  for (QWidget* w : busyControls) w->show();
}

void ProgramForm::ORDRE_EN_ATTENTE(std::function<void()> order) {
  pendingOrder_ = std::move(order);
  showBox(ATTENTION);
  confirmationShown();
}

void ProgramForm::answer(bool oui) {
  // A click after the box has closed does nothing, so one order cannot run twice.
  if (!ATTENTION.box || !ATTENTION.box->isVisible()) return;
  ATTENTION.box->hide();
  // The order is taken out of the member before it runs, so it can put a new order on hold without
  // losing it here.
  std::function<void()> order = std::move(pendingOrder_);
  pendingOrder_ = nullptr;
  if (oui) {
    eraseResults();
    if (order) order();
  }
  confirmationClosed(oui);
}

tk::Label* ProgramForm::heading(const QString& name, const QString& caption, double points) {
  auto* l = new tk::Label(this, name);
  l->setFontName(FIN->fontName());
  l->setForeColor(Qt::black);
  l->setBackColor(tk::bgr(0xC0C0C0));
  l->setBorder(true);
  l->setAlignment(tk::Align::Center);
  l->setAutoSize(true);
  l->setFontSize(points);
  l->setCaption(caption);
  return l;
}

tk::Label* ProgramForm::listCaption(const QString& name, const QString& caption, double points) {
  auto* l = new tk::Label(this, name);
  l->hide();
  l->setFontName(FIN->fontName());
  l->setForeColor(Qt::black);
  l->setBackColor(tk::bgr(0xC0C0C0));
  l->setAlignment(tk::Align::Center);
  l->setAutoSize(true);
  l->setFontSize(points);
  l->setCaption(caption);
  return l;
}

tk::ListBox* ProgramForm::choiceList(const QString& name) {
  auto* l = new tk::ListBox(this, name);
  l->hide();
  l->setColors(Qt::black, tk::bgr(0xE0E0E0));
  l->setToolTipText(QStringLiteral(" Cliquez sur votre choix "));
  return l;
}

// Stopping only sets COMPTAGE_I to 0; onPress does so when the button goes down instead of on a
// click.
tk::Label* ProgramForm::stopLabel(const QString& name, const QString& caption, double points, bool onPress) {
  tk::Label* l = heading(name, caption, points);
  l->hide();
  if (onPress) {
    l->onMouseDown = [this](const tk::MouseData&) { COMPTAGE_I = 0; };
  } else {
    l->onClick = [this] { COMPTAGE_I = 0; };
  }
  return l;
}

void ProgramForm::layoutDiskPanel(const DiskSettings& d) {
  DISK_0 = makeRedBox(QStringLiteral("DISK_0"));
  const int n = d.style == DiskStyle::FiveLines ? 5 : 3;
  std::vector<tk::Label*> l;
  for (int i = 0; i < n; ++i) {
    const double pts = (d.style == DiskStyle::ThreeLines && i == 0) ? 1.5 * d.points : d.points;
    l.push_back(boxLine(DISK_0, QStringLiteral("DISK_%1").arg(i + 1), d.lines[i], d.fontName, pts, d.colors[i]));
  }
  double W = 0, H = 0;
  switch (d.style) {
    case DiskStyle::ThreeLines:
      // With line heights of 300, 200 and 200, the tops are 300, 800 and 1200, and H is 1800.
      l[0]->setTop(l[0]->height());
      l[1]->setTop(l[0]->top() + l[0]->height() + l[1]->height());
      l[2]->setTop(l[1]->top() + l[1]->height() + l[2]->height());
      W = l[2]->width() + 2 * l[2]->height();
      H = l[2]->top() + 3 * l[2]->height();
      break;
    case DiskStyle::ThreeLinesSpaced:
      l[0]->setTop(l[0]->height());
      l[1]->setTop(l[0]->top() + 2 * l[0]->height());
      l[2]->setTop(l[1]->top() + 2 * l[1]->height());
      W = l[2]->width() + 2 * l[2]->height();
      H = l[2]->top() + 2 * l[2]->height();
      break;
    case DiskStyle::FiveLines: {
      const double h = l[3]->height();
      // Rows 3 and 6 are left out, which sets the five lines apart as two, two and one.
      const double rows[5] = {1, 2, 4, 5, 7};
      for (int i = 0; i < 5; ++i) l[std::size_t(i)]->setTop(rows[i] * h);
      W = l[3]->width();
      H = d.heightRows * h;
      break;
    }
  }
  // Centring waits until here because W comes from a line chosen by the style.
  for (tk::Label* x : l) {
    x->setAutoSize(false);
    x->setLeft((W - x->width()) / 2);
  }
  DISK_0.box->resize(W, H);
  place(DISK_0.box, d.position);
  DISK_0.box->hide();
}

}  // namespace fw
