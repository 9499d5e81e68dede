#pragma once
// The window every program of the suite is built on: design units, the title
// band with its quit label, the page surface with its text pages and notice
// page, the confirmation box, the missing-file panel, the measuring label, the
// running flag and the associated data file.
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data_stream.h"
#include "tk.h"
#include "value_source.h"

namespace fw {

// ---- title band --------------------------------------------------------

enum class TitleHeightFit {
  None,
  WithinPicture,   // lower while picture height - FIN height / 4 < title height
  DetectorRule,    // one point less when height >= band before the width fit; then while >= 0.8 band
  OnceOverBand,    // one point less, once, when height > band
  OnceScaled,      // size x 0.8, once, when height > 0.8 band
};

struct BandSettings {
  QString windowCaption;
  double xDivisor = 15360, yDivisor = 11520;
  double bandUnits = 800;
  QString pictureName;      // e.g. "TALVEK_Image1"
  QString pictureResource;  // e.g. ":/talvek/band.svg"
  bool pictureBorder = false;
  QString finCaption = QStringLiteral("  Quitter  ");
  double finPoints = 15;    // FIN's size: whole part of this x ys
  double titleStart = 40;
  QString title;
  TitleHeightFit heightFit = TitleHeightFit::None;
  std::uint32_t formBackColor = 0xFFFFFF;  // blue-green-red
  // What a pointer move over the band, the picture, the title or FIN does; an
  // empty one keeps the suite's default (the band, the picture and the title
  // close every menu; FIN closes the lists).
  std::function<void()> bandHover, pictureHover, titleHover, finHover;
};

// ---- text pages ----------------------------------------------------------

struct PageLine {
  QString text;
  bool headingSize = false;
  bool centred = false;            // as wide as the page, text centred
  double left = 0;                 // twips from the page's left, when not centred
  double gap = 1;                  // top = top of the line above + gap x height of ref
  int ref = 0;                     // 0: the line above; -1: this line; n: Label n
  std::uint32_t color = 0x000000;  // blue-green-red
  bool wide = false;               // as wide as the page, text left-aligned
};

struct TextPage {
  QString measuringText;
  int measuringLabel = 2;
  double bodyPoints = 14;      // whole part of this x ys
  double headingPoints = 18;   // whole part of this x ys
  QString heading;
  std::uint32_t headingColor = 0xFF00FF;
  std::vector<PageLine> lines;  // Label2, Label3, ... passing over skipLabels
  std::vector<int> skipLabels;  // line labels left out of the numbering
  double headingTop = 0.5;      // the heading's top, in heading heights
  bool fitBody = false;         // body size lowered while the measuring line is wider than the screen
  double top = 0;
  double lowerDivisor = 0;      // > 0: top = (screen height - page height - band height) / divisor
};

// The notice page's settings.
struct PARAMETRES_LICENCE {
  double startPoints = 14;      // whole part of this x ys, unless startSize is given
  std::optional<int> startSize;
  int fitStep = 1;
  bool screenWidthPage = false;
  double lowerDivisor = 0;      // > 0: top = (screen height - page height - band height) / divisor
  QString softwareLine;         // "Logiciel : TALVEK_11"
  QString dataFileLine;         // "Fichier associé : TALVEK_11.KVX"
  QString dataFilePrefix = QStringLiteral("Fichier associé :");
  QString authorLine, authorPrefix;
  QString publisherHeading, publisherName, address1, address2;
  QString rightsLine;
  QString notice[5];
};

// The texts of the notice page shared by every program of the suite; the
// version line carries the program's version.
PARAMETRES_LICENCE licenceTexts(const QString& version = QStringLiteral("1.1"));

// ---- confirmation box and missing-file panel ----------------------------

struct BoxLabels {
  tk::PictureBox* box = nullptr;
  std::vector<tk::Label*> lines;
};

enum class AnswerPlace {
  AroundQuestion,  // NON ends where the question begins, OUI begins where it ends
  Quarters,        // OUI = (box width - OUI width) / 4; NON = 3 x OUI left
  WideQuarters,    // OUI = (box width - 2 OUI width) / 4; NON = OUI width + 3 x OUI left
  AroundWarning2,  // NON ends where warning 2 begins, OUI begins where it ends
};

// Where a box or panel stands in the window.
enum class BoxPlace {
  Centred,          // centred in the window
  At,               // left and top given
  AcrossCentredOn,  // centred across the window, its middle at centreY
};

struct BoxPosition {
  BoxPlace place = BoxPlace::Centred;
  double left = 0, top = 0, centreY = 0;  // twips in the window
};

struct ConfirmSettings {
  QString namePrefix = QStringLiteral("ATT_0");  // lines are named prefix + 0..3
  QString heading = QStringLiteral("ATTENTION"), warning1, warning2, question;
  QString oui = QStringLiteral(" OUI "), non = QStringLiteral(" NON ");
  QString fontName = QStringLiteral("MS Sans Serif");
  double points = 12;
  double headingRow = 1, warning1Row = 3, warning2Row = 5, questionRow = 7;  // in line heights
  double answerRow = 9, heightRows = 11;
  AnswerPlace answers = AnswerPlace::AroundQuestion;
  std::uint32_t headingColor = 0xFFFFFF, warningColor = 0xFFFFFF, questionColor = 0x00FFFF;
  std::uint32_t ouiColor = 0x0000FF, nonColor = 0xFF0000, answerBack = 0xFFFFFF;
  QString ouiTip = QStringLiteral(" Cliquez pour Effacer "), nonTip = QStringLiteral(" Cliquez pour Annuler ");
  bool boldLines = true;       // false: regular weight
  bool answerBorder = false;   // OUI and NON framed by a single thin border
  BoxPosition position;
};

enum class DiskStyle {
  ThreeLines,        // a blank line of its own height between lines; first line 1.5 x
  ThreeLinesSpaced,  // each next top = previous top + 2 x previous height
  FiveLines,         // tops at 1, 2, 4, 5, 7 heights of DISK_4, its width fixes the panel
};

struct DiskSettings {
  DiskStyle style = DiskStyle::ThreeLines;
  QString lines[5] = {QStringLiteral("ATTENTION")};
  QString fontName = QStringLiteral("MS Sans Serif");
  double points = 12;
  double heightRows = 11;  // five-line panels
  std::uint32_t colors[5] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};  // blue-green-red, one a line
  BoxPosition position;
};

// ---- hover menus ----------------------------------------------------------

// A menu: its heading, its caption label and its lists (or choice labels).
struct Menu {
  tk::Label* heading = nullptr;
  tk::Label* caption = nullptr;
  std::vector<QWidget*> lists;
};

class HoverMenus {
 public:
  int add(Menu m) {
    menus_.push_back(std::move(m));
    return int(menus_.size()) - 1;
  }
  Menu& operator[](int i) { return menus_[std::size_t(i)]; }
  void open(int index);  // its lists and caption shown, the others' hidden
  // open(), and a menu that was closed comes above every other control, the
  // confirmation box and the missing-file panel included, so that each of its
  // rows can be clicked while they show.
  void openAbove(int index);
  void closeAll();       // every list and caption hidden
  void closeLists();     // lists hidden, captions as they are
  int count() const { return int(menus_.size()); }

 private:
  std::vector<Menu> menus_;
};

// ---- the window ----------------------------------------------------------

class ProgramForm : public tk::Form, public ValueSource, public StreamSource {
  Q_OBJECT
 public:
  ProgramForm(const QString& formName, DataFileRule dataFile);
  ~ProgramForm() override;

  // Design units, twips per design unit.
  float ECHHORIZ_S = 1, ECHVERTI_S = 1;

  tk::PictureBox* Picture1 = nullptr;
  tk::Image* programImage = nullptr;
  tk::Label* TITRE = nullptr;
  tk::Label* FIN = nullptr;
  tk::Label* MOT1 = nullptr;

  tk::PictureBox* Picture2 = nullptr;
  tk::PictureBox* BLANCS = nullptr;
  tk::Label* pageLabel(int n) const;
  int pageLabelCount() const { return int(pageLabels_.size()); }

  BoxLabels ATTENTION;
  tk::Label* OUI = nullptr;
  tk::Label* NON = nullptr;
  BoxLabels DISK_0;

  std::int16_t COMPTAGE_I = 0;
  QString FICHIER_T;

  // Real time keeps to deadlines on the monotonic clock; the clock and the
  // wait (which lets non-input events run) are seams that tests replace.
  using PaceClock = std::chrono::steady_clock;
  std::function<PaceClock::time_point()> clockNow = [] { return PaceClock::now(); };
  std::function<void(PaceClock::time_point)> waitUntil = [](PaceClock::time_point t) { tk::waitUntil(t); };
  std::int16_t ERREUR_I = 0;
  std::int16_t A_I = 0;

  // Load steps.
  void ECHELLE_ECRAN(const BandSettings& s);
  void BANDEAU_TITRE(const BandSettings& s);
  void layoutMeasuringLabel();  // MOT1 in the face and size of FIN
  double measure(const QString& text);  // width of MOT1 holding the text

  void layoutConfirmBox(const ConfirmSettings& c);
  void layoutDiskPanel(const DiskSettings& d);
  // Shows the confirmation box above everything; hides it.
  void showBox(BoxLabels& b);

  // Controls of the menu row, in the suite's look.
  tk::Label* heading(const QString& name, const QString& caption, double points);  // black on C0C0C0, framed
  tk::Label* listCaption(const QString& name, const QString& caption, double points);  // black on C0C0C0
  tk::ListBox* choiceList(const QString& name);  // black on E0E0E0, hidden
  // The stop label: hidden; its click (or its press) clears COMPTAGE_I.
  tk::Label* stopLabel(const QString& name, const QString& caption, double points, bool onPress);

  // Busy mode around a run: the hourglass, and the program's menu row
  // (busyControls) hidden; then the arrow and the row shown again.
  std::vector<QWidget*> busyControls;
  virtual void CACHE_MENUS();
  virtual void MONTRE_MENUS();

  // A choice that would erase results waits as the pending order while the
  // box shows; OUI erases the results and carries it out, NON drops the box.
  void ORDRE_EN_ATTENTE(std::function<void()> order);
  bool orderPending() const { return bool(pendingOrder_); }

  // A list laid out from its font, its rows and its measuring text: height 0,
  // rows added, h measured after the first, height rows x h. Returns h.
  double layoutList(tk::ListBox* list, double points, const QStringList& items, const QString& measuringText,
                    int rows);

  // The page surface: the backdrop, the page and its line labels, hidden.
  // lineTip goes on every line label; withLabel39 adds Label39 after the
  // numbered lines (no labels between them: those names belong to menus).
  void PAGE_INFORMATION(std::uint32_t backdrop, int lines, const QString& backdropTip, const QString& pageTip,
                        const QString& lineTip = {}, bool withLabel39 = false);
  void INVISIBLE();
  void PAGE_TEXTE(const TextPage& page);
  // The text page's building blocks, for pages laid out by hand: INVISIBLE,
  // the page as wide as its measuring line and centred under the band, the
  // heading centred on Label1, its top headingTop heading heights (returns
  // the page's width); a line label given its text, size and colour; a line
  // centred across the page; the page's height from its last line and its
  // top (given, or the free height below the band over lowerDivisor).
  double pageFrame(int measuringLabel, const QString& measuringText, double bodyPoints, const QString& heading,
                   double headingPoints, std::uint32_t headingColor, double headingTop = 0.5);
  tk::Label* pageLine(int n, const QString& text, double points, std::uint32_t color);
  void centredOnPage(tk::Label* l) { centreIn(l, BLANCS->width()); }
  void pageBottom(const tk::Label* last, double top = 0, double lowerDivisor = 0);
  void LICENCE(const PARAMETRES_LICENCE& p);
  // The core of opening a page from the information list, and of closing it.
  void openPage(const std::function<void()>& pageProcedure);
  void closePage();
  // A click on this control closes the open page.
  void closesPage(tk::Label* l);
  void closesPage(tk::Image* i);
  virtual void FERME_PAGE() { closePage(); }

  // The data file. A read that fails shows the missing-file panel (fileLost).
  void CHERCHE_FICHIER();
  bool VALEUR_SUIVANTE(float& value) override;
  bool VALEUR_SUIVANTE(double& value) override;
  bool nextText(std::string& field) override;
  DataStream& dataStream() { return stream_; }

  // Quit: at once, from anywhere.
  [[noreturn]] void quit();
  // Runs as the program ends, by quit or by any other way out.
  virtual void beforeExit() {}

  // Fitting loops lower a size one point at a time and stop at 1 point.
  static void shrinkWhile(tk::Label* l, double step, const std::function<bool()>& tooBig);

 protected:
  // Box and panel building blocks: an auto-sized bold label in a red box.
  tk::Label* boxLine(BoxLabels& b, const QString& name, const QString& caption, const QString& font,
                     double points, std::uint32_t fore, std::uint32_t back = 0x0000FF);
  BoxLabels makeRedBox(const QString& name);
  void centreIn(tk::Label* l, double width);
  void place(tk::PictureBox* box, const BoxPosition& at);
  // The data file cannot serve: lost, or still open but unusable (a count
  // that stopped at its bound), in which case it is not found again.
  void fileLost();
  // Hooks of the pending order, for each program's own steps.
  virtual void confirmationShown() {}
  virtual void eraseResults() {}
  virtual void confirmationClosed(bool applied) { (void)applied; }

  HoverMenus menus;

 private:
  void answer(bool oui);
  std::vector<tk::Label*> pageLabels_;
  tk::Label* label39_ = nullptr;
  DataStream stream_;
  std::function<void()> pendingOrder_;
  int exitHook_ = 0;
};

}  // namespace fw
