// Saves what the X screen shows, whole: screen_grab OUT.png
// (for looking at the window as a user sees it under a window manager).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen_grab OUT.png\n");
    return 2;
  }
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 1;
  return s->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
