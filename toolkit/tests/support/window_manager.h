#pragma once
// Tests of a program's window on a real X server under a window manager
// (with_window_manager.sh starts both): its place as the server has it, what
// the screen shows, and the ways a user has to resize or move it.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace wm {

// Runs an X tool on the test's display and gives its output (empty on failure).
QString tool(const QString& program, const QStringList& arguments);
// Shows the window and waits until the window manager has placed it.
bool showPlaced(QWidget* window);
// The window's place on the screen, as the X server has it (xwininfo).
QRect placeOnScreen(const QWidget* window);
QRect screenRect();
// What the screen shows, window manager and all.
QImage screenImage();
// An X property of the window, as xprop prints it.
QString property(const QWidget* window, const char* name);

// Every way a user has to move or resize the window, tried in turn; after
// each the window must cover the screen again.
void expectItStaysOverTheWholeScreen(QWidget* window);
// The area of the window (window pixels) shows on the screen as the window
// draws it: on screen, and covered by nothing.
void expectShownWhole(QWidget* window, const QRect& area);

// Pointer and buttons on the real server (xdotool): at window pixels.
void clickAt(const QWidget* window, QPoint pos, int button = 1);
void moveTo(const QWidget* window, QPoint pos);
// Lets the window's events run for a while.
void settle(int ms);

// The main of these tests: 77 (skipped) when not on an X server with a
// window manager.
int main(int argc, char** argv);

}  // namespace wm
