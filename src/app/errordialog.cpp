#include "errordialog.h"

#include "plaintext.h"
#include "translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace quorble::ui {

QString ErrorDialog::caption() {
    // Only the last suffix is dropped: "quorble.beta.exe" gives "quorble.beta".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

ErrorChoice ErrorDialog::ask(QWidget* parent, const QString& message, const QString& detail) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(caption());
    // A message and its detail are never markup, whatever they look like: they name files
    // and folders. Qt sets the detail as auto-detected markup, so it is made plain at once.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    keepPlain(box);
    QPushButton* carryOn = box.addButton(translated(QT_TRANSLATE_NOOP("Quorble", "Continue")),
                                         QMessageBox::AcceptRole);
    QPushButton* end = box.addButton(translated(QT_TRANSLATE_NOOP("Quorble", "End the program")),
                                     QMessageBox::DestructiveRole);
    box.setDefaultButton(carryOn);
    box.setEscapeButton(carryOn);

    box.exec();
    return box.clickedButton() == end ? ErrorChoice::EndProgram : ErrorChoice::Continue;
}

} // namespace quorble::ui
