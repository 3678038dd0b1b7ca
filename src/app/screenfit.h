#pragma once

#include <QRect>

class QWidget;

namespace quorble::ui {

// Where a window's frame goes on a screen whose free area is `available`: as designed
// wherever it fits; otherwise moved left and up until it does, and made smaller only
// along a side where the area itself is smaller than the frame.
QRect fitFrame(const QRect& designed, const QRect& available);

// Where a popup designed at `designed` on `screen` goes so that it covers no part of a
// window's menu bar `bar` (the window's frame `window`): as designed where it does not;
// else right of the window at the designed height, covering none of it; else just below
// the menu bar at the designed left. Where neither lies on the screen, as designed.
QRect clearOfMenuBar(const QRect& designed, const QRect& bar, const QRect& window,
                     const QRect& screen);

// The frame around `window`: its own once the window manager has framed it; before, that
// of another window of the program already on screen, the same window manager's frame.
QMargins frameMarginsOf(const QWidget& window);

// Fits `window` (a top-level widget) to the screen its designed frame's corner lies on:
// the frame at `designedAt` around a client area of `client`, fitted by fitFrame. A client
// area that has to be cut short along one side grows along the other by `scrollBar`, where
// the screen has room, so that its scroll bar does not take from what it shows.
void fitToScreen(QWidget& window, QPoint designedAt, QSize client, int scrollBar = 0);

} // namespace quorble::ui
