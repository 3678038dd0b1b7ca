#include "application.h"

#include "accessibleroles.h"
#include "errordialog.h"
#include "errors.h"
#include "gamevoice.h"
#include "helpwindow.h"
#include "identity.h"
#include "mainwindow.h"
#include "translation.h"
#include "wordfolders.h"

#include <QApplication>
#include <QTimer>

namespace quorble::ui {

namespace {

struct Failure {
    QString message;
    QString detail;
};

Failure describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const GameError& e) {
        return {translated(e.message()), translated(e.detailText())};
    } catch (const std::exception& e) {
        return {QString::fromStdString(e.what()), {}};
    } catch (...) {
        return {translated(QT_TRANSLATE_NOOP("Quorble", "Unknown error")), {}};
    }
}

} // namespace

Application::Application() : guard_([this](std::exception_ptr failure) { report(failure); }) {
    applyIdentity();
    useOwnTextFieldAccess();
    try {
        window_ = std::make_unique<MainWindow>(form_, guard_);
    } catch (...) {
        // Without its window the program cannot run: show why, then end.
        report(std::current_exception());
        ending_ = true;
        return;
    }
    QObject::connect(window_.get(), &MainWindow::closed, [] { QCoreApplication::exit(0); });
    form_.OnClose = [this] { guard_.callQt([this] { window_->close(); }); };
    form_.WordFolders = wordFolders();

    guard_.run([this] { form_.FormCreate(); }); // a failure here is shown; start-up goes on

    helpForm_ = std::make_unique<THelpForm>();
    form_.HelpForm = helpForm_.get();
    helpWindow_ = std::make_unique<HelpWindow>(*helpForm_, guard_);
    new HelpVoice(*helpWindow_, *helpForm_);
    // The help window goes with the main window, whether by Game > Exit or the close box.
    QObject::connect(window_.get(), &MainWindow::closed, helpWindow_.get(), &QWidget::close);

    window_->show();
    window_->raise();
    window_->activateWindow();
}

Application::~Application() {
    form_.OnClose = nullptr;
    form_.HelpForm = nullptr;
}

int Application::exec() {
    // exit() before the event loop runs is lost, so an end chosen during start-up is a flag.
    if (ending_)
        return 0;
    return QApplication::exec();
}

void Application::report(std::exception_ptr failure) {
    if (ending_)
        return; // after End the program, no further failure is reported
    const Failure f = describe(failure);
    QWidget* parent = QApplication::activeWindow();
    if (!parent)
        parent = window_.get();
    const ErrorChoice choice = ErrorDialog::ask(parent, f.message, f.detail);
    if (window_) {
        window_->releaseButtons();
        // The event that failed may still be on its way to a button: release it once more then.
        QTimer::singleShot(0, window_.get(), [w = window_.get()] { w->releaseButtons(); });
    }
    if (choice == ErrorChoice::EndProgram) {
        ending_ = true;
        QCoreApplication::exit(0);
    }
}

} // namespace quorble::ui
