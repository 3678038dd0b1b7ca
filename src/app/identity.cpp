#include "identity.h"

#include <QApplication>
#include <QIcon>

// The icons live in a static library: nothing else would pull their resource in.
static void loadIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace quorble::ui {

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

void applyIdentity() {
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorble.Quorble"));
    loadIconResource();
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/icons/%1/quorble.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace quorble::ui
