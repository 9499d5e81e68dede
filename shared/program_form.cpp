/*
 * Builds the window the programs share and drives its menus, pages, boxes and data reads. The load
 * steps depend on one another: ECHELLE_ECRAN sets the scale that BANDEAU_TITRE sizes the band
 * with, layoutMeasuringLabel copies FIN's font, layoutList measures through MOT1, and
 * PAGE_INFORMATION hangs the page below the band. The page writers share one set of labels, which
 * each page hides, refills and stacks from the top down, so that the last line fixes the page's
 * height. Reads go through stream_, and a failed one ends in fileLost, which sets ERREUR_I and
 * shows the file panel.
 */
#include "program_form.h"

#include <algorithm>
#include <cmath>

namespace fw {

using tk::bgr;
using tk::whole;

// ---- hover menus ----------------------------------------------------------

void HoverMenus::open(int index) {
  // Hide first, then show, so at most one menu is open after any move.
  for (int i = 0; i < count(); ++i) {
    if (i == index) continue;
    for (QWidget* w : menus_[std::size_t(i)].lists) w->hide();
    if (menus_[std::size_t(i)].caption) menus_[std::size_t(i)].caption->hide();
  }
  // The index is not checked: it must be one that add() returned.
  Menu& m = menus_[std::size_t(index)];
  for (QWidget* w : m.lists) w->show();
  if (m.caption) m.caption->show();
}

void HoverMenus::openAbove(int index) {
  Menu& m = menus_[std::size_t(index)];
  // Read before open(), which shows the menu and would hide the answer. A menu without a caption
  // is judged by its first list. One already open is not raised again, so repeated pointer moves
  // leave the stacking alone.
  const bool opening = m.caption ? m.caption->isHidden() : (!m.lists.empty() && m.lists.front()->isHidden());
  open(index);
  if (!opening) return;
  if (m.caption) m.caption->raise();
  for (QWidget* w : m.lists) w->raise();
}

void HoverMenus::closeAll() {
  for (Menu& m : menus_) {
    for (QWidget* w : m.lists) w->hide();
    if (m.caption) m.caption->hide();
  }
}

void HoverMenus::closeLists() {
  for (Menu& m : menus_) {
    for (QWidget* w : m.lists) w->hide();
  }
}

// ---- the window ------------------------------------------------------------

ProgramForm::ProgramForm(const QString& formName, DataFileRule dataFile)
    : tk::Form(formName), stream_(std::move(dataFile)) {
  onCloseRequest = [this] { quit(); };
  onClick = [this] { menus.closeAll(); };
  // The hook holds this, so the destructor has to remove it; otherwise a program end after the
  // form is gone would call into a destroyed object.
  exitHook_ = tk::addExitHook([this] {
    beforeExit();
    stream_.close();
  });
}

ProgramForm::~ProgramForm() { tk::removeExitHook(exitHook_); }

void ProgramForm::quit() {
  stream_.close();
  tk::endProgram(0);
}

void ProgramForm::shrinkWhile(tk::Label* l, double step, const std::function<bool()>& tooBig) {
  // The condition is asked again after each step, so it must read the label's current size. The
  // size test ends the loop at 1 point even if the text is still too big, and a step below 1 is
  // cut to 1: from 1.5 with step 1 the size becomes 1, not 0.5.
  while (tooBig() && l->fontSize() > 1) {
    const double next = l->fontSize() - step;
    l->setFontSize(next < 1 ? 1 : next);
  }
}

void ProgramForm::ECHELLE_ECRAN(const BandSettings& s) {
  const double sw = screenWidth(), sh = screenHeight();
  ECHHORIZ_S = static_cast<float>(sw / s.xDivisor);
  setGeometryTwips(0, 0, sw, height());
  // A screen 16200 twips high with the default divisor 11520 gives 1.40625, so a band of 800 units
  // becomes 1125 twips.
  ECHVERTI_S = static_cast<float>(sh / s.yDivisor);
  setGeometryTwips(0, 0, sw, sh);
  QWidget::move(0, 0);
  setCaption(s.windowCaption);
  setBackColor(bgr(s.formBackColor));
}

void ProgramForm::BANDEAU_TITRE(const BandSettings& s) {
  const double ys = ECHVERTI_S;
  Picture1 = new tk::PictureBox(this, QStringLiteral("Picture1"));
  Picture1->setBackColor(bgr(0xFFC0C0));
  const double H = s.bandUnits * ys;
  Picture1->setGeometryTwips(0, 0, width(), H);

  programImage = new tk::Image(Picture1, s.pictureName);
  programImage->setPicture(s.pictureResource);
  setIconPicture(s.pictureResource);
  programImage->setBorder(s.pictureBorder);
  const double ph = 0.8 * H;
  // The picture takes 80 % of the band's height: in a band of 1000 twips it is 800 square, 80 from
  // the left and 100 from the top.
  programImage->setGeometryTwips(ph / 10, (H - ph) / 2, ph, ph);

  FIN = new tk::Label(Picture1, QStringLiteral("FIN"));
  FIN->setFontName(QStringLiteral("Microsoft Sans Serif"));
  FIN->setForeColor(bgr(0xFFFFFF));
  FIN->setBackColor(bgr(0x0000FF));
  FIN->setAlignment(tk::Align::Center);
  FIN->setAutoSize(true);
  FIN->setFontSize(double(whole(s.finPoints * ys)));
  FIN->setCaption(s.finCaption);
  // Placed once font, size and caption are final, since the auto-sized label's width and height
  // enter the position. The margin on the right equals the label's own height.
  FIN->move(screenWidth() - FIN->width() - FIN->height(), (H - FIN->height()) / 2);
  FIN->setToolTipText(QStringLiteral(" Cliquez pour QUITTER "));
  FIN->onClick = [this] { quit(); };

  TITRE = new tk::Label(Picture1, QStringLiteral("TITRE"));
  TITRE->setFontName(QStringLiteral("Times New Roman"));
  TITRE->setFontBold(true);
  TITRE->setForeColor(bgr(0xC00000));
  TITRE->setBackColor(bgr(0xFFC0C0));
  TITRE->setAlignment(tk::Align::Center);
  TITRE->setAutoSize(true);
  TITRE->setFontSize(s.titleStart);
  TITRE->setCaption(s.title);

  const double pr = programImage->left() + programImage->width();
  // This single step comes before the width fit, so it counts even when the width alone would have
  // allowed the larger size; the rule's loop follows after the width fit.
  if (s.heightFit == TitleHeightFit::DetectorRule && TITRE->height() >= H && TITRE->fontSize() > 1) {
    TITRE->setFontSize(TITRE->fontSize() - 1);
  }
  // The title may use the space between the picture and FIN less three FIN heights. The width is
  // fitted first and the height rule may then lower the size further, which cannot undo the width
  // fit.
  shrinkWhile(TITRE, 1, [&] { return FIN->left() - 3 * FIN->height() - programImage->left() - programImage->width() < TITRE->width(); });
  switch (s.heightFit) {
    case TitleHeightFit::None:
      break;
    case TitleHeightFit::WithinPicture:
      shrinkWhile(TITRE, 1, [&] { return programImage->height() - FIN->height() / 4 < TITRE->height(); });
      break;
    case TitleHeightFit::DetectorRule:
      shrinkWhile(TITRE, 1, [&] { return TITRE->height() >= 0.8 * H; });
      break;
    case TitleHeightFit::OnceOverBand:
      if (TITRE->height() > H && TITRE->fontSize() > 1) TITRE->setFontSize(TITRE->fontSize() - 1);
      break;
    case TitleHeightFit::OnceScaled:
      if (TITRE->height() > 0.8 * H) TITRE->setFontSize(std::max(1.0, TITRE->fontSize() * 0.8));
      break;
  }
  // Centred between the picture's right edge and FIN, not in the window.
  TITRE->move(pr + (FIN->left() - TITRE->width() - pr) / 2, (H - TITRE->height()) / 2);

  const auto hover = [this](const std::function<void()>& given, bool listsOnly) -> tk::MouseHandler {
    // The handler keeps its own copy of the function, because the settings are only a reference
    // that may end after this call while the handler lives on.
    if (given) return [given](const tk::MouseData&) { given(); };
    if (listsOnly) return [this](const tk::MouseData&) { menus.closeLists(); };
    return [this](const tk::MouseData&) { menus.closeAll(); };
  };
  Picture1->onMouseMove = hover(s.bandHover, false);
  programImage->onMouseMove = hover(s.pictureHover, false);
  TITRE->onMouseMove = hover(s.titleHover, false);
  FIN->onMouseMove = hover(s.finHover, true);
}

void ProgramForm::layoutMeasuringLabel() {
  MOT1 = new tk::Label(this, QStringLiteral("MOT1"));
  MOT1->hide();
  MOT1->setAutoSize(true);
  // FIN must exist and have its final size by now, so this step follows BANDEAU_TITRE.
  MOT1->setFontName(FIN->fontName());
  MOT1->setFontSize(FIN->fontSize());
}

double ProgramForm::measure(const QString& text) {
  MOT1->setCaption(text);
  return MOT1->width();
}

double ProgramForm::layoutList(tk::ListBox* list, double points, const QStringList& items,
                               const QString& measuringText, int rows) {
  list->setFontName(FIN->fontName());
  list->setFontSize(points);
  list->setHeight(0);
  list->clear();
  double h = 0;
  for (int i = 0; i < items.size(); ++i) {
    list->addItem(items[i]);
    // The row height is taken once a row exists. With no items it stays 0, and the list gets
    // height 0 whatever rows says.
    if (i == 0) h = list->rowHeight();
  }
  // The width is measured in MOT1's font, which is FIN's size and not points, so the measuring
  // text has to suit that size.
  list->setWidth(measure(measuringText));
  list->setHeight(rows * h);
  list->setListIndex(-1);
  list->hide();
  return h;
}

// ---- pages -----------------------------------------------------------------

void ProgramForm::PAGE_INFORMATION(std::uint32_t backdrop, int lines, const QString& backdropTip,
                                   const QString& pageTip, const QString& lineTip, bool withLabel39) {
  Picture2 = new tk::PictureBox(this, QStringLiteral("Picture2"));
  Picture2->hide();
  Picture2->setBackColor(bgr(backdrop));
  // Starts at the band's lower edge, so the band must be laid out first.
  Picture2->setGeometryTwips(0, Picture1->top() + Picture1->height(), width(), height());
  Picture2->setToolTipText(backdropTip);
  BLANCS = new tk::PictureBox(Picture2, QStringLiteral("BLANCS"));
  BLANCS->hide();
  BLANCS->setBackColor(bgr(0xFFFFFF));
  BLANCS->setGeometryTwips(0, 0, Picture2->width(), Picture2->height());
  BLANCS->setToolTipText(pageTip);
  const auto makeLine = [&](int n) {
    auto* l = new tk::Label(BLANCS, QStringLiteral("Label%1").arg(n));
    l->hide();
    l->setFontName(QStringLiteral("MS Sans Serif"));
    l->setBackColor(bgr(0xFFFFFF));
    l->setAutoSize(true);
    if (!lineTip.isEmpty()) l->setToolTipText(lineTip);
    closesPage(l);
    return l;
  };
  // Label n sits at index n - 1, which pageLabel relies on; Label39 is kept apart so that the
  // numbered run has no gap.
  for (int i = 1; i <= lines; ++i) pageLabels_.push_back(makeLine(i));
  if (withLabel39) label39_ = makeLine(39);
  Picture2->onClick = [this] { FERME_PAGE(); };
  BLANCS->onClick = [this] { FERME_PAGE(); };
}

void ProgramForm::closesPage(tk::Label* l) {
  l->onClick = [this] { FERME_PAGE(); };
}

void ProgramForm::closesPage(tk::Image* i) {
  i->onClick = [this] { FERME_PAGE(); };
}

tk::Label* ProgramForm::pageLabel(int n) const {
  // Without a separate Label39, 39 is looked up like any other number. A number outside the
  // created lines makes at() throw std::out_of_range: with 12 lines, 13 throws.
  if (n == 39 && label39_) return label39_;
  return pageLabels_.at(std::size_t(n - 1));
}

void ProgramForm::INVISIBLE() {
  // Reaches Label30 at most, plus the separate Label39; a numbered label beyond 30 keeps its
  // state.
  const int n = std::min(30, pageLabelCount());
  for (int i = 1; i <= n; ++i) pageLabel(i)->hide();
  if (label39_) label39_->hide();
}

void ProgramForm::centreIn(tk::Label* l, double w) {
  // Auto-sizing goes off first, or the caption would go on fixing the width and the text would
  // have no room to be centred in. prepare() turns it on again for the next page.
  l->setAutoSize(false);
  l->setAlignment(tk::Align::Center);
  l->setLeft(0);
  l->setWidth(w);
}

namespace {
// A line label made ready for its text: auto-sized, left-aligned, white.
void prepare(tk::Label* l, double points, std::uint32_t color) {
  // The labels serve one page after another, so what centreIn or an earlier page set is undone
  // here before the new text is measured.
  l->setAlignment(tk::Align::Left);
  l->setAutoSize(true);
  l->setFontBold(false);
  l->setFontSize(points);
  l->setForeColor(bgr(color));
  l->setBackColor(bgr(0xFFFFFF));
}
}  // namespace

double ProgramForm::pageFrame(int measuringLabel, const QString& measuringText, double bodyPoints,
                              const QString& heading, double headingPoints, std::uint32_t headingColor,
                              double headingTop) {
  INVISIBLE();
  // The measuring line is only borrowed for its width and stays hidden; the page may refill the
  // same label with its own text afterwards.
  const double W = pageLine(measuringLabel, measuringText, bodyPoints, 0)->width();
  BLANCS->setGeometryTwips((screenWidth() - W) / 2, 0, W, BLANCS->height());
  tk::Label* h1 = pageLine(1, heading, headingPoints, headingColor);
  // The top is set from the height the heading has in its final size, before centreIn ends
  // auto-sizing.
  h1->setTop(headingTop * h1->height());
  centreIn(h1, W);
  h1->show();
  return W;
}

void ProgramForm::pageBottom(const tk::Label* last, double top, double lowerDivisor) {
  // Leaves one line height free below the last line. With a divisor of 2 the page is centred below
  // the band: screen 16200, band 1000 and page 9200 give a top of 3000.
  const double H = last->top() + 2 * last->height();
  BLANCS->setHeight(H);
  BLANCS->setTop(lowerDivisor > 0 ? (screenHeight() - H - Picture1->height()) / lowerDivisor : top);
}

tk::Label* ProgramForm::pageLine(int n, const QString& text, double points, std::uint32_t color) {
  tk::Label* l = pageLabel(n);
  prepare(l, points, color);
  l->setCaption(text);
  return l;
}

void ProgramForm::PAGE_TEXTE(const TextPage& page) {
  const double ys = ECHVERTI_S;
  double body = double(whole(page.bodyPoints * ys));
  const double head = double(whole(page.headingPoints * ys));
  if (page.fitBody) {
    INVISIBLE();
    // Tries the measuring line at the scaled size and lowers it until it fits the screen.
    // pageFrame then measures again with the size found, which A_I also keeps.
    tk::Label* m = pageLine(page.measuringLabel, page.measuringText, body, 0);
    shrinkWhile(m, 1, [&] { return m->width() > screenWidth(); });
    body = m->fontSize();
    A_I = static_cast<std::int16_t>(body);
  }
  const double W = pageFrame(page.measuringLabel, page.measuringText, body, page.heading, head, page.headingColor,
                             page.headingTop);
  tk::Label* h1 = pageLabel(1);

  tk::Label* last = h1;
  int n = 1;
  for (const PageLine& line : page.lines) {
    // Numbering starts at Label2, as Label1 is the heading. With skipLabels holding 5, the first
    // four lines go to Labels 2, 3, 4 and 6.
    do {
      ++n;
    } while (std::find(page.skipLabels.begin(), page.skipLabels.end(), n) != page.skipLabels.end());
    tk::Label* l = pageLine(n, line.text, line.headingSize ? head : body, line.color);
    // ref chooses only whose height the gap multiplies; the distance always starts at the top of
    // the line above. With that line at 300 and a reference height of 200, a gap of 1.5 gives 600.
    // A label named by number should already be filled for this page, or its height is left from
    // earlier use.
    const tk::Label* ref = line.ref == 0 ? last : line.ref < 0 ? l : pageLabel(line.ref);
    l->setTop(last->top() + line.gap * ref->height());
    if (line.centred) {
      centreIn(l, W);
    } else if (line.wide) {
      l->setAutoSize(false);
      l->setLeft(line.left);
      l->setWidth(W);
    } else {
      l->setLeft(line.left);
    }
    l->show();
    last = l;
  }
  pageBottom(last, page.top, page.lowerDivisor);
}

void ProgramForm::LICENCE(const PARAMETRES_LICENCE& p) {
  INVISIBLE();
  const double ys = ECHVERTI_S;
  const double sw = screenWidth();
  A_I = static_cast<std::int16_t>(p.startSize ? *p.startSize : whole(p.startPoints * ys));
  if (A_I < 1) A_I = 1;
  tk::Label* L5 = pageLabel(5);
  prepare(L5, A_I, 0);
  // The added blanks become the page's side margins: the page width is taken from this padded
  // text, and the label later gets the line without them.
  L5->setCaption(QStringLiteral(" ") + p.notice[1] + QStringLiteral("  "));
  while (L5->width() > sw && A_I > 1) {
    // The step is cut so that the size ends at 1 and not below: size 2 with fitStep 3 gives 1.
    A_I = static_cast<std::int16_t>(std::max(1, A_I - p.fitStep));
    L5->setFontSize(A_I);
  }
  const double W = p.screenWidthPage ? sw : L5->width();
  BLANCS->setGeometryTwips((sw - W) / 2, BLANCS->top(), W, BLANCS->height());

  auto line = [&](int n, const QString& text) {
    tk::Label* l = pageLabel(n);
    prepare(l, A_I, 0);
    l->setCaption(text);
    return l;
  };
  tk::Label* L1 = line(1, p.authorLine);
  if (p.screenWidthPage) {
    L1->move(L1->height(), L1->height());
  } else {
    L1->move(0, L1->height());
  }
  L1->show();

  tk::Label* L2 = line(2, QStringLiteral("Logiciel :"));
  double colon = 0;
  if (p.screenWidthPage) {
    L2->setCaption(p.softwareLine);
    L2->move(L1->left() + L1->width() + 5 * L2->height(), L1->top());
    // colon is where "Logiciel :" ends on this line; the data file's prefix is made to end at the
    // same place. This holds only if softwareLine begins with that text.
    colon = L2->left() + tk::textWidth(L2->font(), QStringLiteral("Logiciel :"));
  } else {
    colon = 10 * L2->height() + L1->width();
    // The label still holds just "Logiciel :" here, so its width puts the colon in place; the full
    // line set next grows to the right from the same left edge.
    L2->setLeft(colon - L2->width());
    L2->setCaption(p.softwareLine);
    L2->setTop(L1->top());
  }
  L2->show();

  tk::Label* L9 = line(9, p.dataFilePrefix);
  // Same order as above: aligned by the prefix alone, then given the whole line, which must begin
  // with that prefix.
  L9->setLeft(colon - L9->width());
  L9->setCaption(p.dataFileLine);
  L9->setTop(L2->top() + L2->height());
  L9->show();

  // The publisher heading ends where the author prefix ends, so both colons line up and the names
  // start in one column; the two address lines follow the left edge of that column.
  const double prefixEnd = L1->left() + tk::textWidth(L1->font(), p.authorPrefix);
  tk::Label* L10 = line(10, p.publisherHeading);
  L10->move(prefixEnd - L10->width(), L9->top() + L9->height());
  L10->show();
  tk::Label* L11 = line(11, p.publisherName);
  L11->move(L10->left() + L10->width(), L9->top() + L9->height());
  L11->show();
  tk::Label* L12 = line(12, p.address1);
  L12->move(L11->left(), L11->top() + L11->height());
  L12->show();
  tk::Label* L13 = line(13, p.address2);
  L13->move(L11->left(), L12->top() + L12->height());
  L13->show();

  auto centred = [&](int n, const QString& text, double top) {
    tk::Label* l = line(n, text);
    l->setTop(top);
    centreIn(l, W);
    l->show();
    return l;
  };
  tk::Label* L3 = centred(3, p.rightsLine, L13->top() + 2 * L13->height());
  tk::Label* L4 = line(4, p.notice[0]);
  L4->setTop(L3->top() + 2 * L4->height());
  centreIn(L4, W);
  L4->show();
  // Label5 was the measuring line; it is refilled here with the plain text at the fitted size.
  tk::Label* L5b = centred(5, p.notice[1], L4->top() + 2 * L4->height());
  tk::Label* L6 = centred(6, p.notice[2], L5b->top() + L5b->height());
  tk::Label* L7 = centred(7, p.notice[3], L6->top() + 2 * L6->height());
  tk::Label* L8 = centred(8, p.notice[4], L7->top() + L7->height());

  pageBottom(L8, 0, p.lowerDivisor);
  // This page shows its own surfaces, whereas PAGE_TEXTE leaves that to its caller, such as
  // openPage.
  BLANCS->show();
  Picture2->show();
}

void ProgramForm::openPage(const std::function<void()>& pageProcedure) {
  FIN->hide();
  // The procedure fills the page while the surfaces are still hidden, so the layout is finished
  // before it appears. FIN stays hidden until closePage brings it back.
  pageProcedure();
  Picture2->raise();
  Picture2->show();
  BLANCS->show();
}

void ProgramForm::closePage() {
  BLANCS->hide();
  Picture2->hide();
  FIN->show();
}

// ---- boxes -----------------------------------------------------------------

BoxLabels ProgramForm::makeRedBox(const QString& name) {
  BoxLabels b;
  b.box = new tk::PictureBox(this, name);
  b.box->hide();
  b.box->setBackColor(bgr(0x0000FF));
  return b;
}

// Adds the line to the box and to b.lines in call order, with its size already following the
// caption. It is not positioned here; that is left to the caller, who can use its measured width
// and height.
tk::Label* ProgramForm::boxLine(BoxLabels& b, const QString& name, const QString& caption, const QString& font,
                                double points, std::uint32_t fore, std::uint32_t back) {
  auto* l = new tk::Label(b.box, name);
  l->setFontName(font);
  l->setFontBold(true);
  l->setForeColor(bgr(fore));
  l->setBackColor(bgr(back));
  l->setAlignment(tk::Align::Center);
  l->setAutoSize(true);
  l->setFontSize(points);
  l->setCaption(caption);
  b.lines.push_back(l);
  return l;
}

// ---- data file -----------------------------------------------------------

void ProgramForm::CHERCHE_FICHIER() {
  // Holds the stored name during the search, then the path that opened, or nothing when none did.
  FICHIER_T = QString::fromStdString(stream_.rule().storedName);
  const std::string opened = stream_.search(tk::clockSeconds());
  if (opened.empty()) {
    stream_.close();
    // A program may have no panel laid out; ERREUR_I is then the only sign of the failure.
    if (DISK_0.box) {
      DISK_0.box->raise();
      DISK_0.box->show();
    }
    FICHIER_T.clear();
    ERREUR_I = 1;
    return;
  }
  FICHIER_T = QString::fromStdString(opened);
  if (DISK_0.box) DISK_0.box->hide();
  // Cleared only by a search that succeeds, so after a lost file it stays 1 until CHERCHE_FICHIER
  // finds one again.
  ERREUR_I = 0;
}

void ProgramForm::fileLost() {
  // After a failed read the stream is already closed, so this applies when a caller gives up on a
  // file that is still open.
  if (stream_.isOpen()) stream_.reject();
  FICHIER_T.clear();
  ERREUR_I = 1;
  if (DISK_0.box) {
    DISK_0.box->raise();
    DISK_0.box->show();
  }
}

bool ProgramForm::VALEUR_SUIVANTE(float& value) {
  // On false the panel is already up and ERREUR_I is 1, so the caller has only to stop its run and
  // leave value unused.
  if (stream_.VALEUR_SUIVANTE(value)) return true;
  fileLost();
  return false;
}

bool ProgramForm::VALEUR_SUIVANTE(double& value) {
  if (stream_.VALEUR_SUIVANTE(value)) return true;
  fileLost();
  return false;
}

bool ProgramForm::nextText(std::string& field) {
  if (stream_.nextText(field)) return true;
  fileLost();
  return false;
}

}  // namespace fw
