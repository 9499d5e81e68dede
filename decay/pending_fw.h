#pragma once
// Stand-ins for framework pieces that have not reached main yet; each goes
// once its piece lands, and its callers move to the framework's own call.
#include <QFontMetricsF>
#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include "data_files.h"
#include "number_text.h"
#include "program_form.h"

namespace decay::pending {

// tk::waitUntil
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  tk::waitSeconds(std::chrono::duration<double>(left).count());
}

// BandSettings::finHover, titleHover, pictureHover
inline void bandHovers(fw::ProgramForm& f, const std::function<void()>& fin, const std::function<void()>& title,
                       const std::function<void()>& picture) {
  f.FIN->onMouseMove = [fin](const tk::MouseData&) { fin(); };
  f.TITRE->onMouseMove = [title](const tk::MouseData&) { title(); };
  f.Picture1->onMouseMove = [picture](const tk::MouseData&) { picture(); };
  f.programImage->onMouseMove = [picture](const tk::MouseData&) { picture(); };
}

// tk::keepArrowPointer
inline void keepArrowPointer(QWidget*) {}

// Surface::printTab
inline void printTab(tk::Surface& s, int column) {
  const double cw = QFontMetricsF(s.font()).averageCharWidth() * tk::kTwipsPerPixel;
  const double x = (column - 1) * cw;
  if (s.currentX > x) s.currentY += s.textHeight();
  s.currentX = x;
}

// fw::printedNumber
template <class T>
QString printedNumber(T v) {
  return fw::TEXTE_NOMBRE(v) + QStringLiteral(" ");
}

// FICHIER_ASSOCIE("LUDORE_11") with its checks
inline fw::DataFileRule dataFile() {
  fw::DataFileRule r = fw::FICHIER_ASSOCIE("LUDORE_11");
  r.requireNonNegative = true;
  r.requirePositiveSum = true;
  return r;
}

// DataStream::VALEUR_SUIVANTE(double&)
inline bool nextValue(fw::DataStream& s, double& x) {
  float v = 0;
  if (!s.VALEUR_SUIVANTE(v)) return false;
  x = v;
  return true;
}

// fw::licenceTexts("13.0.0.0")
inline fw::PARAMETRES_LICENCE licenceTexts() {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts();
  p.rightsLine.replace(QStringLiteral("Version 1.1"), QStringLiteral("Version 13.0.0.0"));
  return p;
}

// ConfirmSettings::place = BoxPlace::At
inline void placeBox(fw::BoxLabels& b, double left, double top) { b.box->move(left, top); }

// DiskSettings::colors
inline void lineColour(fw::BoxLabels& b, int line, std::uint32_t bgr) {
  b.lines.at(std::size_t(line))->setForeColor(tk::bgr(bgr));
}

// TextPage::headingTop and TextPage::skipLabels, and a body size given whole.
inline void pageTexte(fw::ProgramForm& f, const fw::TextPage& page, double bodySize, double headingTop,
                      std::initializer_list<int> skip) {
  const double head = double(tk::whole(page.headingPoints * f.ECHVERTI_S));
  const double W = f.pageFrame(page.measuringLabel, page.measuringText, bodySize, page.heading, head, page.headingColor);
  tk::Label* last = f.pageLabel(1);
  last->setTop(headingTop * last->height());
  int n = 1;
  for (const fw::PageLine& line : page.lines) {
    ++n;
    while (std::find(skip.begin(), skip.end(), n) != skip.end()) ++n;
    tk::Label* l = f.pageLine(n, line.text, line.headingSize ? head : bodySize, line.color);
    l->setTop(last->top() + line.gap * last->height());
    if (line.centred) {
      f.centredOnPage(l);
    } else {
      l->setLeft(line.left);
    }
    l->show();
    last = l;
  }
  f.BLANCS->setHeight(last->top() + 2 * last->height());
  f.BLANCS->setTop(page.top);
  (void)W;
}

}  // namespace decay::pending
