#include "screenfit.h"

#include <algorithm>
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

} // namespace quorble::ui
