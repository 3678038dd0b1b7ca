#include "screenfit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorble::ui {

namespace {

// One side: the start and length of the frame along it, kept within [low, low + room).
std::pair<int, int> fitSpan(int start, int length, int low, int room) {
    length = std::min(length, room);
    start = std::max(low, std::min(start, low + room - length));
    return {start, length};
}

} // namespace

QRect fitFrame(const QRect& designed, const QRect& available) {
    const auto [x, width] =
        fitSpan(designed.x(), designed.width(), available.x(), available.width());
    const auto [y, height] =
        fitSpan(designed.y(), designed.height(), available.y(), available.height());
    return {x, y, width, height};
}

QRect clearOfMenuBar(const QRect& designed, const QRect& bar, const QRect& window,
                     const QRect& screen) {
    if (!designed.intersects(bar))
        return designed;
    // A place left of the window would have left the bar free where it was designed.
    QRect beside = designed;
    beside.moveLeft(window.right() + 1);
    QRect below = designed;
    below.moveTop(bar.bottom() + 1);
    for (const QRect& place : {beside, below})
        if (screen.contains(place))
            return place;
    return designed;
}

QMargins frameMarginsOf(const QWidget& window) {
    if (window.windowHandle() && !window.windowHandle()->frameMargins().isNull())
        return window.windowHandle()->frameMargins();
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    return {};
}

void fitToScreen(QWidget& window, QPoint designedAt, QSize client, int scrollBar) {
    QScreen* screen = QGuiApplication::screenAt(designedAt);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QMargins frame = frameMarginsOf(window);
    // At a fractional scale the frame comes in whole device-independent pixels, up to one
    // short of the real one: a pixel more keeps its far edges on the screen.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        frame += QMargins(0, 0, 1, 1);
    const QRect designed(designedAt, client.grownBy(frame));
    QRect fitted = fitFrame(designed, available);
    QSize grown = client;
    if (fitted.height() < designed.height())
        grown.rwidth() += scrollBar;
    if (fitted.width() < designed.width())
        grown.rheight() += scrollBar;
    if (grown != client)
        fitted = fitFrame(QRect(designedAt, grown.grownBy(frame)), available);
    window.resize(fitted.size().shrunkBy(frame));
    window.move(fitted.topLeft());
}

} // namespace quorble::ui
