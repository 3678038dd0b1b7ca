#pragma once

#include <QRect>

namespace quorble::ui {

// Where a window's frame goes on a screen whose free area is `available`: as designed
// wherever it fits; otherwise moved left and up until it does, and made smaller only
// along a side where the area itself is smaller than the frame.
QRect fitFrame(const QRect& designed, const QRect& available);

} // namespace quorble::ui
