// The game under a dark desktop palette, given by a real platform theme (qt6ct with one of
// its dark colour schemes): the windows and menus are drawn dark, every text on them stands
// out from what is behind it, and the game's red and fuchsia keep their exact colours.
// Checked on pictures of what is drawn, not on the palette's roles.
#include "support.h"

#include "helpwindow.h"
#include "style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace testing_app;
using quorble::TQuorbleForm;

namespace {

const QString Scheme = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");

// WCAG's relative luminance and contrast ratio.
double luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a patch of a picture shows: its commonest colour (what the text is drawn on) and
// the colour that stands out most from it (the text's ink).
struct Patch {
    QColor background;
    QColor ink;
};

Patch look(const QImage& image) {
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    Patch patch{QColor(common), QColor(common)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor(it.key()), patch.background) > contrast(patch.ink, patch.background))
            patch.ink = QColor(it.key());
    return patch;
}

bool shows(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QString describe(const QString& what, const Patch& p) {
    return QStringLiteral("%1: ink %2 on %3, contrast %4")
        .arg(what, p.ink.name(), p.background.name())
        .arg(contrast(p.ink, p.background), 0, 'f', 2);
}

// Text that can be read: WCAG's 4.5 for body text. WCAG asks nothing of a greyed-out
// control, whose text is meant to recede; it must still be made out (2.5), and the game's
// own red and fuchsia at least 3, as for large text.
constexpr double Readable = 4.5;
constexpr double ReadableGreyed = 2.5;
constexpr double ReadableColoured = 3.0;

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        quorble::ui::applyStyle();
        QVERIFY2(QApplication::palette().color(QPalette::Window) == QColor(0x22, 0x20, 0x20),
                 "the platform theme's dark window colour was not taken");
    }

    // Every text of the main window, with the word field showing each of the game's states.
    void mainWindowIsDarkAndEveryTextReadable_data() {
        QTest::addColumn<QString>("nouns");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QColor>("wordInk");
        QTest::newRow("at start-up") << QString() << QString() << QColor();
        QTest::newRow("a word being guessed") << "Banane\n"
                                              << "an" << QColor();
        QTest::newRow("no words found, in red") << "\n" << QString() << QColor(255, 0, 0);
        QTest::newRow("all words done, in fuchsia") << "abc\n"
                                                    << "abc" << QColor(255, 0, 255);
    }
    void mainWindowIsDarkAndEveryTextReadable() {
        QFETCH(QString, nouns);
        QFETCH(QString, keys);
        QFETCH(QColor, wordInk);
        ScratchDir dir;
        dir.write("L_n.txt", nouns.toStdString());
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        if (!nouns.isEmpty()) {
            click(widget<QPushButton>(*app, f.ButtonStart));
            type(keys);
            if (wordInk == QColor(255, 0, 255))
                click(widget<QPushButton>(*app, f.ButtonStart)); // Next, with none left
        }
        QMainWindow& window = app->mainWindow();
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        // Kept beside the test to be looked at.
        shot.save(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/darkpalette-%1.png")
                      .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));

        const Patch whole = look(shot);
        QVERIFY2(luminance(whole.background) < 0.05, qPrintable(describe("window", whole)));

        int texts = 0;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            QString content;
            if (auto* label = qobject_cast<QLabel*>(w))
                content = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                content = button->text();
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                content = edit->text();
            if (content.trimmed().isEmpty() || !w->isVisible())
                continue;
            ++texts;
            const QRect area(w->mapTo(&window, QPoint(0, 0)), w->size());
            const QImage patch = shot.copy(area);
            const Patch p = look(patch);
            const QString what = w->objectName().isEmpty() ? content : w->objectName();
            const double needed = w->isEnabled() ? Readable : ReadableGreyed;
            if (w == widget<QLineEdit>(*app, f.WordToGuess) && wordInk.isValid()) {
                // The game's own colours stand as they are, and still read on the dark field.
                QVERIFY2(shows(patch, wordInk),
                         qPrintable(content + " is not drawn in " + wordInk.name()));
                QVERIFY2(contrast(wordInk, p.background) >= ReadableColoured,
                         qPrintable(describe(content, {p.background, wordInk})));
                continue;
            }
            QVERIFY2(luminance(p.background) < 0.1, qPrintable(describe(what, p)));
            QVERIFY2(contrast(p.ink, p.background) >= needed, qPrintable(describe(what, p)));
        }
        QVERIFY(texts >= 18); // the labels, options, fields and buttons with text
    }

    // Every item of every menu, drawn as it pops up.
    void menusAreDarkAndEveryItemReadable() {
        auto app = startGame();
        const TQuorbleForm& f = app->form();
        QList<QMenu*> menus;
        for (const quorble::MenuItem* item :
             {&f.MenuGame, &f.MenuSettings, &f.SettingsAccents, &f.MenuHelp})
            menus << app->mainWindow().menuFor(*item);
        const Patch bar = look(app->mainWindow().menuBar()->grab().toImage());
        QVERIFY2(contrast(bar.ink, bar.background) >= Readable,
                 qPrintable(describe("menu bar", bar)));
        for (QMenu* menu : menus) {
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QImage shot = menu->grab().toImage();
            for (QAction* action : menu->actions()) {
                const Patch p = look(shot.copy(menu->actionGeometry(action)));
                QVERIFY2(luminance(p.background) < 0.1, qPrintable(describe(action->text(), p)));
                QVERIFY2(contrast(p.ink, p.background) >= Readable,
                         qPrintable(describe(action->text(), p)));
            }
            menu->hide();
        }
    }

    void helpWindowIsDarkAndReadable() {
        auto app = startGame();
        chooseMenu(*app, {"Help", "Help"});
        QWidget* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<quorble::ui::HelpWindow*>(w))
                help = w;
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        const QImage shot = help->grab().toImage();
        for (QWidget* part : {static_cast<QWidget*>(help->findChild<QPlainTextEdit*>()),
                              static_cast<QWidget*>(help->findChild<QPushButton*>())}) {
            const Patch p = look(shot.copy(QRect(part->mapTo(help, QPoint(0, 0)), part->size())));
            QVERIFY2(luminance(p.background) < 0.1, qPrintable(describe(part->objectName(), p)));
            QVERIFY2(contrast(p.ink, p.background) >= Readable,
                     qPrintable(describe(part->objectName(), p)));
        }
    }
};

// The theme is chosen before the application starts, as a desktop session does: qt6ct with
// a configuration of its own in a fresh folder. Without qt6ct there is no theme to test.
int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    std::puts("SKIP: the dark palette comes from qt6ct, a platform theme of Linux desktops");
    return 77;
#endif
    if (!QFile::exists(Scheme)) {
        std::puts("SKIP: qt6ct (its dark colour scheme) is not installed");
        return 77;
    }
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("qt6ct"));
    QFile file(config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!config.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%1\n"
                              "style=Fusion\n")
                   .arg(Scheme)
                   .toUtf8());
    file.close();
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication qt(argc, argv);
    DarkPaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "darkpalette_test.moc"
