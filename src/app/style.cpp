#include "style.h"

#include <QApplication>

namespace quorble::ui {

void applyStyle() {
    // No palette is set: Qt takes the platform theme's (a dark desktop stays dark) and
    // fills in from Fusion's own only what the platform leaves open.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace quorble::ui
