// The start-up floor: the game's two windows built straight in Qt Widgets, with no game
// behind them. The same controls at the same places with the same texts and fonts, the same
// style and palette, menu bar, window icon and desktop name, the About popup built hidden,
// and the help window built hidden with its text. bench/startup measures the game against it.
#include "helpform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// Starts from the application font, so only the size and weight are set here and the family stays
// the platform's.
QFont sized(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The parent owns the widget and deletes it, and the coordinates are relative to that parent. The
// parent must not be on screen yet, because Qt leaves a child added to a visible widget hidden
// until it is shown itself.
template <typename W> W* at(QWidget* parent, int left, int top, int width, int height) {
    auto* widget = new W(parent);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* label(QWidget* parent, int left, int top, int width, const char* text, bool bold = false) {
    auto* w = at<QLabel>(parent, left, top, width, bold ? 24 : 17);
    w->setTextFormat(Qt::PlainText);
    w->setText(QString::fromUtf8(text));
    w->setFont(sized(13, bold));
    // The given size is only a minimum. It comes last because the hint depends on text and font: a
    // 57 by 17 label with a hint of 63 by 16 becomes 63 by 17.
    w->resize(w->sizeHint().expandedTo(w->size()));
    return w;
}

template <typename W> W* option(QWidget* parent, int left, int top, int width, const char* text) {
    auto* w = at<W>(parent, left, top, width, 23);
    w->setText(QString::fromUtf8(text));
    w->setFont(sized(13));
    // Takes the focus on a click but is left out of the Tab order.
    w->setFocusPolicy(Qt::ClickFocus);
    w->resize(w->sizeHint().expandedTo(w->size()));
    return w;
}

// A field as the game shows it: its font, and its colours from the application's palette.
QLineEdit* field(QWidget* parent, int left, int top, int width, bool readOnly, bool right) {
    auto* w = at<QLineEdit>(parent, left, top, width, 25);
    w->setFont(sized(13));
    w->setReadOnly(readOnly);
    w->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    w->setFocusPolicy(Qt::ClickFocus);
    // A read-only field gets the window colour as its background. All three groups are set so that
    // the field keeps its colour when the window is inactive or the field disabled.
    const QPalette app = QApplication::palette();
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base,
                         app.color(group, readOnly ? QPalette::Window : QPalette::Base));
    w->setPalette(palette);
    return w;
}

QLineEdit* lengthField(QWidget* parent, int left, const QString& name) {
    QLineEdit* w = field(parent, left, 248, 32, false, true);
    w->setText(QStringLiteral("0"));
    w->setMaxLength(2);
    // The validator matches the whole input, so together with the maximum length the field holds
    // nothing or 0 to 99. The field owns the validator.
    w->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), w));
    w->setAccessibleName(name);
    return w;
}

QPushButton* button(QWidget* parent, int left, int top, const char* text) {
    auto* w = at<QPushButton>(parent, left, top, 75, 25);
    w->setText(QString::fromUtf8(text));
    w->setFocusPolicy(Qt::StrongFocus);
    return w;
}

void buildMenus(QMainWindow& window) {
    // Returns nothing: the menu owns each action, and its state is fixed here.
    auto item = [](QMenu* menu, const char* text, bool checkable, bool checked = false) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setCheckable(checkable);
        action->setChecked(checked);
    };
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("Game"));
    item(game, "New", false);
    item(game, "Reset", false);
    item(game, "Exit", false);
    QMenu* settings = window.menuBar()->addMenu(QStringLiteral("Settings"));
    item(settings, "Show letters used", true, true);
    item(settings, "Show first letter", true);
    QMenu* accents = settings->addMenu(QStringLiteral("Accents/umlauts"));
    item(accents, "Enable", true, true);
    item(accents, "Disable", true);
    item(accents, "Transform", true);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    item(help, "Help", false);
    item(help, "About", false);
}

void buildControls(QWidget* client) {
    label(client, 16, 24, 115, "Game options:", true);
    label(client, 16, 56, 57, "Language");
    // Radio buttons with the same parent exclude each other, so this container forms the group.
    // Their coordinates count from its corner: " French" at 102, 0 lies at 118, 88 of the client
    // area.
    auto* languages = new QWidget(client);
    languages->setGeometry(16, 88, 421, 23);
    languages->setAccessibleName(QStringLiteral("Language"));
    option<QRadioButton>(languages, 0, 0, 69, " English");
    option<QRadioButton>(languages, 102, 0, 66, " French");
    option<QRadioButton>(languages, 200, 0, 74, " German");
    option<QRadioButton>(languages, 304, 0, 117, " Luxembourgish")->setChecked(true);
    // Runs after the buttons have grown to their hints. If the last one, at 304, needs 130 pixels
    // instead of 117, the container widens from 421 to 434 and does not clip it.
    languages->resize(languages->childrenRect().united(QRect(0, 0, 421, 23)).size());
    label(client, 16, 136, 77, "Word classes");
    option<QCheckBox>(client, 16, 168, 66, " Nouns")->setChecked(true);
    option<QCheckBox>(client, 118, 168, 62, " Verbs");
    option<QCheckBox>(client, 216, 168, 86, " Adjectives");
    label(client, 16, 216, 72, "Word length");
    // The text has no "&", so the buddy adds no shortcut key. It links the label to its field for
    // accessibility tools.
    label(client, 16, 252, 54, "Minimum")
        ->setBuddy(lengthField(client, 88, QStringLiteral("Minimum word length")));
    label(client, 144, 252, 57, "Maximum")
        ->setBuddy(lengthField(client, 216, QStringLiteral("Maximum word length")));
    label(client, 16, 296, 89, "Word to guess:")
        ->setBuddy(field(client, 16, 328, 232, true, false));
    label(client, 320, 296, 55, "Attempts:")->setBuddy(field(client, 320, 328, 64, true, true));
    label(client, 16, 376, 91, "Letters entered:")
        ->setBuddy(field(client, 16, 408, 368, true, false));
    button(client, 16, 464, "Start");
    button(client, 144, 464, "Solve")->setEnabled(false);
}

// The About popup, built hidden with the main window.
void buildAbout(QWidget* owner) {
    // The window flags make this a top-level window of its own in spite of its parent, so showing
    // the owner does not show it. The owner still deletes it.
    auto* popup = new QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint |
                                         Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    popup->setFixedSize(325, 110);
    QPalette palette = popup->palette();
    // Fixed colours, black on light yellow, whatever the application's palette is. The labels
    // below inherit them.
    palette.setColor(QPalette::Window, QColor(255, 255, 220));
    palette.setColor(QPalette::WindowText, Qt::black);
    popup->setPalette(palette);
    popup->setAutoFillBackground(true);
    auto* title = at<QLabel>(popup, 10, 10, 287, 18);
    QFont bold = popup->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setText(QStringLiteral("About Quorble"));
    auto* text = at<QLabel>(popup, 10, 34, 305, 66);
    text->setWordWrap(true);
    text->setText(QStringLiteral("Quorble \"Guess the word\", version 1.0 (2017)"));
    // The title ends at 10 + 287 = 297, so the button at 303 does not cover it.
    auto* close = at<QToolButton>(popup, 303, 4, 18, 18);
    close->setText(QStringLiteral("\u00D7"));
    close->setAutoRaise(true);
    popup->hide();
}

void buildHelp(QWidget& help) {
    help.setWindowTitle(QStringLiteral("Quorble Help"));
    // Qt quits when the last visible window with this attribute closes, so an open help window
    // would not keep the program running after the main window.
    help.setAttribute(Qt::WA_QuitOnClose, false);
    help.resize(1017, 560);
    help.move(448, 149);
    auto* text = at<QPlainTextEdit>(&help, 10, 10, 998, 486);
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Set after the choice of family, so both the preferred font and the fallback get the same
    // size.
    font.setPixelSize(12);
    text->setFont(font);
    // Lines wrap at the widget's width, so the horizontal scroll bar turned off next is not
    // needed.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::ClickFocus);
    text->setPlainText(QString::fromStdString(quorble::helpText()));
    button(&help, 933, 520, "Close");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Must precede the building of the controls, whose size hints depend on the style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorble.Quorble"));
    // Registers the compiled-in icons, so the ":/icons" paths below resolve even if the resource
    // is linked from a static library.
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/quorble.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorble \"Guess the word\""));
    window.setCentralWidget(new QWidget(&window));
    buildMenus(window);
    buildControls(window.centralWidget());
    buildAbout(&window);
    // The menu bar takes its height from the window, so it is added to keep 506 pixels for the
    // controls: a hint of 22 gives 528. The menus must exist by then, since the hint depends on
    // them.
    window.resize(451, 506 + window.menuBar()->sizeHint().height());
    window.move(299, 131);

    // Has no parent, so it is independent of the main window and is destroyed at the end of main.
    // It is built but not shown.
    QWidget help(nullptr, Qt::Window);
    buildHelp(help);

    window.show();
    window.raise();
    window.activateWindow();
    return app.exec();
}
