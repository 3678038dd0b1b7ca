#include "style.h"

#include <QApplication>
#include <QStyle>

namespace quorble::ui {

void applyStyle() {
    if (QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion")))
        QApplication::setPalette(fusion->standardPalette());
}

} // namespace quorble::ui
