#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QLayout>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>

namespace tk {

namespace {

// Controls are placed by the programs, never by a layout. Without a layout of
// its own a container hears of every caption change through a posted layout
// request: one per step of a run that changes a caption. This one takes them
// and does nothing.
class FixedLayout : public QLayout {
 public:
  explicit FixedLayout(QWidget* owner) : QLayout(owner) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
  }
  void addItem(QLayoutItem* item) override { delete item; }
  QLayoutItem* itemAt(int) const override { return nullptr; }
  QLayoutItem* takeAt(int) override { return nullptr; }
  int count() const override { return 0; }
  QSize sizeHint() const override { return {}; }
  void setGeometry(const QRect&) override {}
  void invalidate() override {}
};

// A box or a list no longer covers the area it had: the screen-only drawing
// of its parent there is lost.
void uncovered(const QWidget* w, const QRect& area) {
  if (Surface* s = PictureBox::surfaceOf(w->parentWidget())) s->uncover(area);
}

// Hidden by the program (not with its parent, nor by the window system).
bool hiddenByProgram(const QWidget* w, const QHideEvent* e) { return !e->spontaneous() && w->isHidden(); }

}  // namespace

// ---- PictureBox --------------------------------------------------------

PictureBox::PictureBox(QWidget* parent, const QString& name) : Control<QWidget>(parent, name), surface_(this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  new FixedLayout(this);
  raise();
}

void PictureBox::setBackColor(const QColor& c) { surface_.setBackColor(c); }

void PictureBox::setBorder(bool thin) {
  border_ = thin;
  update();
}

Surface* PictureBox::surfaceOf(QWidget* w) {
  if (auto* box = qobject_cast<PictureBox*>(w)) return &box->surface();
  if (auto* form = qobject_cast<Form*>(w)) return &form->surface();
  return nullptr;
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  surface_.ensureSize(size());
  if (isVisible()) uncovered(this, QRect(pos(), e->oldSize()));
}

void PictureBox::moveEvent(QMoveEvent* e) {
  if (isVisible()) uncovered(this, QRect(e->oldPos(), size()));
}

void PictureBox::hideEvent(QHideEvent* e) {
  if (hiddenByProgram(this, e)) uncovered(this, geometry());
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  surface_.paint(p, e->region());
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- Image -------------------------------------------------------------

// Like a label, an image lies under the picture boxes and lists of its parent.
Image::Image(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) { stackUnderBoxes(this); }

void stackUnderBoxes(QWidget* w) {
  QWidget* parent = w->parentWidget();
  if (!parent) return;
  // Siblings run from the bottom of the stack to its top.
  for (QObject* o : parent->children()) {
    if (o == w) continue;
    if (qobject_cast<PictureBox*>(o) || qobject_cast<ListBox*>(o)) {
      w->stackUnder(static_cast<QWidget*>(o));
      return;
    }
  }
}
Image::~Image() = default;

void Image::setPicture(const QString& resource) {
  resource_ = resource;
  svg_.reset();
  pixmap_ = QPixmap();
  if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    svg_ = std::make_unique<QSvgRenderer>(resource);
  } else if (!resource.isEmpty()) {
    pixmap_.load(resource);
  }
  update();
}

void Image::setBorder(bool thin) {
  border_ = thin;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect r = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
  if (svg_ && svg_->isValid()) {
    svg_->render(&p, r);
  } else if (!pixmap_.isNull()) {
    p.drawPixmap(r, pixmap_);
  }
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- ListBox -----------------------------------------------------------

namespace {

// Rows drawn from one pixel in, with no style margins: a list as wide as its
// measuring text shows its longest row whole, as the layouts expect.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    p->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
  }
};

}  // namespace

namespace {

// Only the left button acts on a list, its scroll bar too: no context menu,
// no jump to the middle-clicked place.
class LeftButtonOnly : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return true;
        break;
      default:
        break;
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent, const QString& name) : Control<QListWidget>(parent, name) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  setItemDelegate(new RowDelegate(this));
  setTextElideMode(Qt::ElideNone);
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
  verticalScrollBar()->installEventFilter(new LeftButtonOnly(this));
  setColors(Qt::black, QColor(0xE0, 0xE0, 0xE0));
  applyFont();
  raise();
}

void ListBox::addItem(const QString& text) {
  auto* item = new QListWidgetItem(text, this);
  item->setSizeHint(QSize(10, rowPixels()));
}

QString ListBox::itemText(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? it->text() : QString();
}

void ListBox::setListIndex(int row) {
  if (row < 0) {
    setCurrentRow(-1);
    clearSelection();
  } else {
    setCurrentRow(row);
  }
}

void ListBox::setFontSize(double points) {
  fontSize_ = points;
  applyFont();
}

void ListBox::setFontName(const QString& name) {
  fontName_ = name;
  applyFont();
}

void ListBox::applyFont() {
  setFont(makeFont(fontName_, fontSize_, false));
  const int row = rowPixels();
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(10, row));
  // The height asked for stays, in whole rows of the new font.
  resize(width(), askedHeight_);
}

int ListBox::rowPixels() const { return int(std::ceil(QFontMetricsF(font()).height())); }

double ListBox::rowHeight() const { return (rowPixels() + 2 * frameWidth()) * kTwipsPerPixel; }

// A height of k row heights shows k rows: a row height counts the frame, which
// the list has once, so k rows and one frame are what is left of it. Without
// this a list of k rows would show k rows and 2 (k - 1) frame widths more.
void ListBox::fitSize(double&, double& h) {
  // A height unchanged since the last fit (a new width, a move) is the one asked.
  if (h == shownHeight_) h = askedHeight_;
  askedHeight_ = h;
  const int rows = int(std::floor(h / rowHeight() + 1e-9));
  rowsShown_ = rows < 1 ? 1 : rows;
  h = (rowsShown_ * rowPixels() + 2 * frameWidth()) * kTwipsPerPixel;
  shownHeight_ = h;
}

void ListBox::setColors(const QColor& fore, const QColor& back) {
  QPalette p = palette();
  p.setColor(QPalette::Text, fore);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::Highlight, QColor(0, 0, 128));
  p.setColor(QPalette::HighlightedText, Qt::white);
  setPalette(p);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  // The scroll area hands on its viewport's events in the viewport's coordinates.
  const QModelIndex idx = indexAt(e->position().toPoint());
  if (idx.isValid()) setCurrentRow(idx.row());
  if (onMouseDown) onMouseDown(mouseData(e, true));
  if (idx.isValid() && onClick) onClick();
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  if (onMouseUp) onMouseUp(mouseData(e, true));
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseMove) onMouseMove(mouseData(e, false));
}

void ListBox::resizeEvent(QResizeEvent* e) {
  Control<QListWidget>::resizeEvent(e);
  if (isVisible()) uncovered(this, QRect(pos(), e->oldSize()));
}

void ListBox::moveEvent(QMoveEvent* e) {
  Control<QListWidget>::moveEvent(e);
  if (isVisible()) uncovered(this, QRect(e->oldPos(), size()));
}

void ListBox::hideEvent(QHideEvent* e) {
  Control<QListWidget>::hideEvent(e);
  if (hiddenByProgram(this, e)) uncovered(this, geometry());
}

// ---- Form --------------------------------------------------------------

namespace {
constexpr int kPaintIntervalMs = 15;
}

Form::Form(const QString& name) : Control<QWidget>(nullptr, name), surface_(this) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Full screen at the screen's size: a window of the screen's size under a
  // window manager would lose the height of its title bar, and could be
  // resized. show() shows it so.
  if (const QScreen* s = QGuiApplication::primaryScreen()) setFixedSize(s->size());
  setWindowState(Qt::WindowFullScreen);
  setAttribute(Qt::WA_OpaquePaintEvent);
  new FixedLayout(this);
  paintTimer_.setSingleShot(true);
  paintTimer_.setInterval(kPaintIntervalMs);
  placeTimer_.setSingleShot(true);
  placeTimer_.setInterval(100);
  connect(&placeTimer_, &QTimer::timeout, this, [this] { checkPlace(); });
  connect(&paintTimer_, &QTimer::timeout, this, [this] { flush(); });
}

double Form::screenWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() * kTwipsPerPixel : 0;
}

double Form::screenHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() * kTwipsPerPixel : 0;
}

void Form::setBackColor(const QColor& c) { surface_.setBackColor(c); }

// Qt's own SVG icon engine draws the picture at each size asked, when asked.
void Form::setIconPicture(const QString& resource) { setWindowIcon(resource.isEmpty() ? QIcon() : QIcon(resource)); }

// The window stays full screen at 0,0: when the window manager takes it out
// of full screen (a key, a menu) or moves it (its keyboard move works on a
// full-screen window too), it goes back. Minimising is the window manager's.
void Form::changeEvent(QEvent* e) {
  Control<QWidget>::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) backToFullScreen();
}

void Form::moveEvent(QMoveEvent* e) {
  Control<QWidget>::moveEvent(e);
  backToFullScreen();
}

// Judged once the window manager's steps have stopped coming.
void Form::backToFullScreen() { placeTimer_.start(); }

void Form::checkPlace() {
  const QScreen* s = screen();
  if (!isVisible() || (windowState() & Qt::WindowMinimized) || !s) return;
  if ((windowState() & Qt::WindowFullScreen) && geometry().topLeft() == s->geometry().topLeft()) {
    tries_ = 0;
    return;
  }
  // A window manager that keeps refusing is not fought for ever.
  if (++tries_ > 3) return;
  if (windowState() & Qt::WindowFullScreen) {
    // Moved while full screen: a full-screen window takes no move, it is
    // placed again by leaving full screen and coming back.
    setWindowState(Qt::WindowNoState);
  }
  setWindowState(Qt::WindowFullScreen);
}

void Form::placeFullScreen() {
  setGeometryTwips(0, 0, screenWidth(), screenHeight());
  QWidget::move(0, 0);
  surface_.ensureSize(size());
}

void Form::flush() {
  Label::measurePending();
  Surface::commitAll();
  paintTimer_.stop();
  lastPaint_.restart();
  QEvent request(QEvent::UpdateRequest);
  QWidget::event(&request);
}

// Repaints are coalesced: a run that changes captions and draws at every step
// must not pay for a window repaint at every step.
bool Form::event(QEvent* e) {
  if (e->type() == QEvent::UpdateRequest) {
    if (lastPaint_.isValid() && lastPaint_.elapsed() < kPaintIntervalMs) {
      if (!paintTimer_.isActive()) paintTimer_.start(kPaintIntervalMs - int(lastPaint_.elapsed()));
      return true;
    }
    lastPaint_.restart();
    Label::measurePending();
    Surface::commitAll();
  }
  return Control<QWidget>::event(e);
}

void Form::resizeEvent(QResizeEvent*) { surface_.ensureSize(size()); }

void Form::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  surface_.paint(p, e->region());
}

void Form::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (onCloseRequest) onCloseRequest();
}

}  // namespace tk
