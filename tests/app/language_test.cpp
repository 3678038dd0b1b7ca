// The window in the language named by QUORBLE_TEST_LANGUAGE (en, de, fr, lb): every caption
// has the room the designed layout gives it, the controls never overlap, the texts are the
// translated ones while the game keeps reading its English, and Qt's own texts follow.
#include "support.h"

#include "aboutpopup.h"
#include "buttons.h"
#include "helpwindow.h"
#include "letters.h"
#include "spokenoutcome.h"
#include "style.h"
#include "translation.h"
#include "wordplaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace testing_app;
using quorble::Control;
using quorble::TQuorbleForm;
using quorble::ui::AboutPopup;
using quorble::ui::HelpWindow;
using quorble::ui::translated;

namespace {

// The default applies only while the variable is unset. The value is also the key into the tables
// of expected texts further down, so a language without an entry there finds nothing to match.
QString language() {
    return qEnvironmentVariable("QUORBLE_TEST_LANGUAGE", QStringLiteral("en"));
}

// Serves the failure messages: it returns what the widget shows, the translated caption and not
// the model's English one. A widget that is neither label, button nor line edit gives an empty
// string.
QString captionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

// The width a push button's caption needs inside the button: the text and the style's
// margins on both sides.
int buttonNeeds(QPushButton* button) {
    QStyleOptionButton option;
    // Gives the style this button's own state, font and size to work from; a bare option would
    // describe no widget at all.
    option.initFrom(button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    // With a caption 40 px wide and a margin of 4 px the result is 48, which the callers compare
    // with the designed width.
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
}

// The width the text of a line edit needs inside its frame.
int editNeeds(QLineEdit* edit) {
    const QMargins m = edit->textMargins();
    // The frame and the text's own margin, as QLineEdit lays it out: 2 px each side.
    return edit->fontMetrics().horizontalAdvance(edit->text()) + m.left() + m.right() + 2 * 2 +
           2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

} // namespace

// Checks one language per run of the program: initTestCase installs the translations once, and
// each test that needs the window starts its own game. Most expectations come from translated(),
// which would also agree with itself if a text were left in English, so several tests additionally
// require that the text differs from its English. The tests that go by fixed tables spell out the
// expected words per language.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest pairs this with the test of the same name by the _data ending and runs that test once
    // for each row.
    void choosesTheFirstOfTheDesktopsLanguagesThatIsSpoken_data();
    void choosesTheFirstOfTheDesktopsLanguagesThatIsSpoken();
    void readsTheDesktopsLanguagesInOrder();
    void everyCaptionHasItsRoomAndNoControlsOverlap();
    void theWindowShowsTheTranslationWhileTheGameReadsItsEnglish();
    void menuBarFitsTheWindow();
    void helpWindowKeepsItsLayout();
    void aboutPopupHoldsItsText();
    void qtsOwnTextsFollowTheLanguage();
    void errorDialogSpeaksTheLanguage();
    void errorDialogCountsTheFoldersInTheLanguage();
    void theScreenReaderIsToldInTheLanguage();

private:
    // Fails naming every pair of the window's controls whose rectangles overlap and every
    // control that reaches past the window, in the state the window is in now.
    void checkLayout(Application& app, const char* state);
};

// QTest calls this before the first test, and when it fails none of the tests run, so a language
// that cannot be installed does not show up as a string of wrong captions.
void LanguageTest::initTestCase() {
    quorble::ui::applyStyle();
    QVERIFY(quorble::ui::installTranslations(language()));
}

void LanguageTest::choosesTheFirstOfTheDesktopsLanguagesThatIsSpoken_data() {
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German locale") << QStringList{"de_DE.UTF-8"} << "de";
    QTest::newRow("Luxembourgish locale") << QStringList{"lb_LU.UTF-8"} << "lb";
    QTest::newRow("French of Canada with a modifier") << QStringList{"fr_CA.UTF-8@euro"} << "fr";
    QTest::newRow("Windows form") << QStringList{"de-CH"} << "de";
    // C counts as a choice of English and ends the search: the German behind it is not taken,
    // whereas an unspoken language such as es_ES is passed over.
    QTest::newRow("C") << QStringList{"C", "de_DE.UTF-8"} << "en";
    QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8", "fr_FR.UTF-8"} << "en";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "en";
    // English needs to be recognised as spoken in its own right. If it were only the fallback, the
    // search would go on and settle on the de that follows.
    QTest::newRow("English first") << QStringList{"en_GB.UTF-8", "de"} << "en";
    // Neither es nor nl is spoken, so the third entry wins; the next two rows show English as the
    // answer when the list runs out or is empty.
    QTest::newRow("unspoken ones passed over") << QStringList{"es_ES", "nl", "fr"} << "fr";
    QTest::newRow("none spoken") << QStringList{"pt_BR", "it"} << "en";
    QTest::newRow("empty") << QStringList{} << "en";
}

void LanguageTest::choosesTheFirstOfTheDesktopsLanguagesThatIsSpoken() {
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    // The list is handed in, so the result depends neither on the environment nor on the language
    // the test runs in.
    QCOMPARE(quorble::ui::chooseLanguage(desktop), chosen);
}

// Changes the process's environment, so both readings are taken first, the old values are put back
// next, and only then is anything compared. A failing QCOMPARE leaves the function at once and
// would otherwise hand the changed variables on to the later tests.
void LanguageTest::readsTheDesktopsLanguagesInOrder() {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<QByteArray> saved;
    for (const char* n : names)
        saved << qgetenv(n);
    // LANGUAGE may hold several languages separated by colons; these two must come out as two
    // entries, ahead of those from the other variables.
    qputenv("LANGUAGE", "es:lb");
    // An empty variable adds no entry: the list expected below goes straight from lb to the value
    // of LC_MESSAGES.
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "fr_FR.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    const QStringList all = quorble::ui::desktopLanguages();
    // Emptied for a second reading, so that the choice falls to the locale variables.
    qputenv("LANGUAGE", "");
    const QStringList withoutLanguage = quorble::ui::desktopLanguages();
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], saved[i]);
    QCOMPARE(all, (QStringList{"es", "lb", "fr_FR.UTF-8", "de_DE.UTF-8"}));
    // es is not spoken, so lb is taken although fr and de follow. Without LANGUAGE the first entry
    // is fr_FR.UTF-8, which gives fr.
    QCOMPARE(quorble::ui::chooseLanguage(all), QStringLiteral("lb"));
    QCOMPARE(quorble::ui::chooseLanguage(withoutLanguage), QStringLiteral("fr"));
}

// Works in two passes: the first measures each visible control and notes its rectangle, the second
// compares the rectangles in pairs. A failing QVERIFY2 returns from this helper only and not from
// the test that called it, so a caller that wants to go on has to ask QTest::currentTestFailed()
// first.
void LanguageTest::checkLayout(Application& app, const char* state) {
    QWidget* client = app.mainWindow().centralWidget();
    struct Placed {
        const Control* control;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (const Control* c : app.form().controls()) {
        QWidget* w = app.mainWindow().widgetFor(*c);
        // A hidden control takes no room on the screen, so it may share its place with a visible
        // one.
        if (!w->isVisible())
            continue;
        // Mapping to the central widget puts all the rectangles into one coordinate system, even
        // where controls have different parents.
        placed.push_back({c, QRect(w->mapTo(client, QPoint(0, 0)), w->size())});
        const QString caption = captionOf(w);
        // Self-sizing captions are never cut: the widget is as wide as its text needs.
        if (qobject_cast<QLabel*>(w) ||
            (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w)))
            QVERIFY2(w->width() >= w->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: \"%2\" is cut").arg(c->Name.c_str(), caption)));
        // Fixed-size controls keep their designed width; their text must fit inside.
        if (auto* button = qobject_cast<QPushButton*>(w))
            QVERIFY2(buttonNeeds(button) <= c->Design.Width,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of the designed %4")
                                    .arg(c->Name.c_str(), caption)
                                    .arg(buttonNeeds(button))
                                    .arg(c->Design.Width)));
        // Measures the text the field holds at this moment, which is why the caller fills in its
        // longest messages before each check.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            QVERIFY2(editNeeds(edit) <= c->Design.Width,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of the designed %4")
                                    .arg(c->Name.c_str(), caption)
                                    .arg(editNeeds(edit))
                                    .arg(c->Design.Width)));
        // QRect::right() is the last column inside the rectangle. In a window 400 wide, a control
        // at 300 with a width of 100 ends at 399 and still fits. The width comes from a fresh
        // form, so it is the designed one whatever the running form holds.
        QVERIFY2(placed.back().rect.right() < TQuorbleForm().ClientWidth,
                 qPrintable(QStringLiteral("%1 (%2): \"%3\" reaches past the window")
                                .arg(c->Name.c_str(), state, caption)));
    }
    // Starting j after i takes each pair once and never compares a control with itself. Controls
    // that merely touch pass: one covering columns 0 to 9 does not intersect one that begins at
    // 10.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY2(
                !placed[i].rect.intersects(placed[j].rect),
                qPrintable(QStringLiteral("%1: %2 \"%3\" overlaps %4 \"%5\"")
                               .arg(state, placed[i].control->Name.c_str(),
                                    captionOf(app.mainWindow().widgetFor(*placed[i].control)),
                                    placed[j].control->Name.c_str(),
                                    captionOf(app.mainWindow().widgetFor(*placed[j].control)))));
}

// Sets the captions in the model directly instead of playing up to them, so the longest texts
// stand in the window together.
void LanguageTest::everyCaptionHasItsRoomAndNoControlsOverlap() {
    auto app = startGame();
    TQuorbleForm& f = app->form();
    checkLayout(*app, "at start-up");
    // Without this the test would carry on after a failed layout and report the next state as
    // well.
    if (QTest::currentTestFailed())
        return;
    // Every caption and message the game can set, with the widest count the table holds.
    f.LabelWord.Caption = "Word to guess [1000]";
    f.ButtonStart.Caption = "Next";
    f.ButtonSolve.Caption = "Check";
    f.WordToGuess.Message = true;
    f.WordToGuess.Text = "All words done!";
    f.Attempts.Text = "9999";
    // Lets the pending layout and resize events run, so that the widgets are measured with their
    // new texts.
    QCoreApplication::processEvents();
    checkLayout(*app, "during a game");
    if (QTest::currentTestFailed())
        return;
    f.WordToGuess.Text = "No words found!";
    QCoreApplication::processEvents();
    checkLayout(*app, "without words");
}

// Plays a list of a single word to its end and compares the model with the widgets at each stage:
// the model keeps the English, the widgets show the translation.
void LanguageTest::theWindowShowsTheTranslationWhileTheGameReadsItsEnglish() {
    ScratchDir dir;
    dir.write("L_n.txt", "Banane\n");
    auto app = startGame();
    TQuorbleForm& f = app->form();
    // Leaves the list written above as the one to be found, which makes the count in the caption
    // exactly 1.
    f.WordFolders.clear();
    auto* start = widget<QPushButton>(*app, f.ButtonStart);
    auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
    QCOMPARE(start->text(), translated("Start"));
    click(start);
    // The caption is the game's state: it stays English in the model.
    QCOMPARE(f.ButtonStart.Caption.get(), std::string("Next"));
    QCOMPARE(start->text(), translated("Next"));
    QCOMPARE(widget<QLabel>(*app, f.LabelWord)->text(), translated("Word to guess [1]"));
    // The first click on this button opens the word field and turns the caption to Check; the
    // second, after typing, checks the answer.
    click(solve);
    QCOMPARE(solve->text(), translated("Check"));
    clearField();
    type(QStringLiteral("Banane"));
    click(solve);
    // A word from the list is shown as it is, while the game's message in the same field, two
    // lines on, is translated.
    QCOMPARE(widget<QLineEdit>(*app, f.WordToGuess)->text(), QStringLiteral("Banane"));
    // The only word has been used, so Next finds none left and the field shows the closing
    // message.
    click(start);
    QCOMPARE(widget<QLineEdit>(*app, f.WordToGuess)->text(), translated("All words done!"));
    QCOMPARE(f.WordToGuess.Text.get(), std::string("All words done!"));
    // The comparisons above would also hold if translated() handed back its English, so here the
    // two must differ. In an English run they are rightly the same.
    if (language() != QLatin1String("en")) {
        QVERIFY(translated("Next") != QLatin1String("Next"));
        QVERIFY(translated("All words done!") != QLatin1String("All words done!"));
    }
}

void LanguageTest::menuBarFitsTheWindow() {
    auto app = startGame();
    QMenuBar* bar = app->mainWindow().menuBar();
    // One row: the menus side by side within the window's width.
    QVERIFY2(bar->sizeHint().width() <= app->form().ClientWidth,
             qPrintable(QString::number(bar->sizeHint().width())));
    // A menu bar that had to wrap would need more height at this width than its size hint, which
    // is for a single row.
    QCOMPARE(bar->heightForWidth(app->form().ClientWidth), bar->sizeHint().height());
    const QStringList titles = {bar->actions()[0]->text(), bar->actions()[1]->text(),
                                bar->actions()[2]->text()};
    QCOMPARE(titles, (QStringList{translated("Game"), translated("Settings"), translated("Help")}));
}

void LanguageTest::helpWindowKeepsItsLayout() {
    auto app = startGame();
    app->form().HelpHelp.OnClick();
    QCoreApplication::processEvents();
    HelpWindow* help = nullptr;
    // The help is a window of its own and so is sought among the top-level widgets, unlike the
    // about popup, which is found as a child of the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w))
            help = h;
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), translated("Quorble Help"));
    QVERIFY2(buttonNeeds(help->closeButton()) <= app->helpForm().ButtonClose.Design.Width,
             qPrintable(QStringLiteral("\"%1\" needs %2 px")
                            .arg(help->closeButton()->text())
                            .arg(buttonNeeds(help->closeButton()))));
    // Every line fits the text box's width in its font: the help text wraps no line.
    QPlainTextEdit* text = help->helpText();
    // The document keeps its margin on both sides of the text: a viewport of 600 px with a margin
    // of 4 leaves 592 for a line.
    const int room = text->viewport()->width() - 2 * int(text->document()->documentMargin());
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    // Guards the loop below, which would pass without checking anything much if the text were
    // empty or cut short.
    QVERIFY(lines.size() > 80);
    for (const QString& line : lines)
        QVERIFY2(text->fontMetrics().horizontalAdvance(line) <= room, qPrintable(line));
    // The title between two frame lines of its own length.
    QCOMPARE(lines[0].size(), lines[1].size());
    QCOMPARE(lines[2], lines[0]);
    QVERIFY(lines[1].startsWith(QStringLiteral("= Quorble - ")));
    // Message by message in the window's language: a translated window has no English
    // heading, paragraph or list item left.
    // (toPlainText gives a no-break space as a plain one.)
    QCOMPARE(text->toPlainText(),
             translated(quorble::helpMessage()).replace(QChar(0xa0), QLatin1Char(' ')));
    if (language() != QLatin1String("en")) {
        std::vector<quorble::Text> parts = quorble::helpMessage().lines;
        // The message's own source is not among its lines, so it is put in front to be checked
        // like them. Parts marked verbatim are left out, as they need not differ from the English.
        parts.insert(parts.begin(), quorble::Text(quorble::helpMessage().source));
        for (const quorble::Text& part : parts)
            if (!part.verbatim)
                QVERIFY2(translated(part) != QString::fromStdString(part.source),
                         part.source.c_str());
    }
}

void LanguageTest::aboutPopupHoldsItsText() {
    auto app = startGame();
    app->form().HelpAbout.OnClick();
    QCoreApplication::processEvents();
    auto* popup = app->mainWindow().findChild<AboutPopup*>();
    QVERIFY(popup);
    QCOMPARE(popup->title()->text(), translated("About Quorble"));
    QCOMPARE(popup->text()->text(), translated(app->form().AboutNotifier.Text));
    const QLabel* title = popup->title();
    // The title has to fit on its one line, so its width is what counts; the text below may wrap,
    // so there the height at the given width is compared.
    QVERIFY(title->sizeHint().width() <= title->width());
    const QLabel* text = popup->text();
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    // bottom() is the last row inside the rectangle, so it has to stay below the popup's height
    // and may not equal it.
    QVERIFY(text->geometry().bottom() < popup->height());
}

void LanguageTest::qtsOwnTextsFollowTheLanguage() {
    // An edit field's standard context menu, as Qt itself names its commands.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    if (language() == QLatin1String("en"))
        QCOMPARE(undo, QStringLiteral("&Undo"));
    else if (language() == QLatin1String("fr"))
        QCOMPARE(undo, QStringLiteral("&Annuler"));
    else // Qt has no Luxembourgish: its German stands in, which every child there reads
        QCOMPARE(undo, QStringLiteral("&Rückgängig"));
}

void LanguageTest::errorDialogSpeaksTheLanguage() {
    ScratchDir dir; // no word file in it
    auto app = startGame();
    TQuorbleForm& f = app->form();
    f.WordFolders = {dir.path().string()};
    // Has to be in place before the click, because the dialog opens during the click and has been
    // answered by the time it returns. The button to press is named by its translated caption.
    ErrorAnswers answers(translated("Continue"));
    click(widget<QPushButton>(*app, f.ButtonStart));
    QCOMPARE(answers.shown().size(), std::size_t(1));
    const ErrorAnswers::Shown& shown = answers.shown()[0];
    QCOMPARE(shown.text, translated("File not found"));
    QCOMPARE(shown.buttons, (QStringList{translated("Continue"), translated("End the program")}));
    // The folders searched, each on its line below the translated heading, as they are.
    const QString heading = translated(
        quorble::Text{"The word file %1 is in none of these folders:", {quorble::name("L_n.txt")}});
    // Including the line break shows that the heading ends right after the translated sentence,
    // with the file's name already filled in.
    QVERIFY2(shown.detail.startsWith(heading + QLatin1Char('\n')), qPrintable(shown.detail));
    QVERIFY(shown.detail.endsWith(QLatin1Char('\n') + QString::fromStdString(dir.path().string())));
    // The heading was built with translated() too and would match even if it had stayed English.
    if (language() != QLatin1String("en"))
        QVERIFY(!shown.detail.contains(QStringLiteral("none of these folders")));
    // Continue has taken the player back to the game, which still reads its English.
    QCOMPARE(f.ButtonStart.Caption.get(), std::string("Start"));
}

// Past the first 20 folders the dialog counts the rest, its digits grouped as the
// language writes them.
void LanguageTest::errorDialogCountsTheFoldersInTheLanguage() {
    ScratchDir dir;
    auto app = startGame();
    TQuorbleForm& f = app->form();
    f.WordFolders.clear();
    // The folders are only named, never created. The scratch folder is searched besides these
    // 9999, which makes 10,000; the dialog lists 20 of them and counts the remaining 9,980.
    for (int n = 0; n < 9999; ++n)
        f.WordFolders.push_back((dir.path() / ("data" + std::to_string(n))).string());
    ErrorAnswers answers(translated("Continue"));
    click(widget<QPushButton>(*app, f.ButtonStart));
    QCOMPARE(answers.shown().size(), std::size_t(1));
    const QStringList lines = answers.shown()[0].detail.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 22); // the heading, 20 folders and the count
    // The expected numbers are written out instead of being asked of QLocale, so the grouping is
    // really tested. French separates the groups with a narrow no-break space.
    const QMap<QString, QString> grouped{
        {"en", "9,980"}, {"de", "9.980"}, {"fr", QStringLiteral("9\u202F980")}, {"lb", "9.980"}};
    // The text is translated with its %1 still open, and the number is put in afterwards.
    QCOMPARE(lines.last(),
             translated(quorble::Text{"and %1 more folders"}).arg(grouped[language()]));
    if (language() != QLatin1String("en"))
        QVERIFY(!lines.last().contains(QStringLiteral("more folders")));
}

// Builds eight outcomes and compares their sentences, in order, with the table for the language.
// The first four have counts above one; the last four repeat the same kinds of move and bring in
// the singular where a count is one.
void LanguageTest::theScreenReaderIsToldInTheLanguage() {
    using quorble::MoveOutcome;
    using Kind = MoveOutcome::Kind;
    using Place = quorble::WordPlace;
    // A hidden place is spoken as blank and a shown one as its letter, so the places listed
    // further down read directly as the words in the table.
    const Place blank{Place::Kind::Hidden, {}};
    auto shown = [](const char* c) { return Place{Place::Kind::Shown, c}; };
    // Each sentence in the one plural scheme: a count of more than one, and one of one.
    const QMap<QString, QStringList> said = {
        {"en",
         {"a is in the word: blank, a, blank, blank. 3 letters hidden",
          "Word to guess, 4 letters: blank, blank, blank, blank. 4 letters hidden",
          "Space was tried before: blank, a, hyphen, blank, blank. 3 letters hidden",
          "blank, a, blank, blank. 2 attempts. Letters tried: a, Space. 3 words left",
          "a is in the word: blank, a, blank, a, blank, blank. 4 letters hidden",
          "Word to guess, 3 letters: blank, blank, blank. 3 letters hidden",
          "Space was tried before: b, a, blank. 1 letter hidden",
          "b, a, blank. 3 attempts. 1 word left"}},
        {"de",
         {"a ist im Wort: leer, a, leer, leer. 3 Buchstaben versteckt",
          "Gesuchtes Wort, 4 Buchstaben: leer, leer, leer, leer. 4 Buchstaben versteckt",
          "Leertaste hast du schon probiert: leer, a, Bindestrich, leer, leer. "
          "3 Buchstaben versteckt",
          "leer, a, leer, leer. 2 Versuche. Probierte Buchstaben: a, Leertaste. "
          "noch 3 Wörter übrig",
          "a ist im Wort: leer, a, leer, a, leer, leer. 4 Buchstaben versteckt",
          "Gesuchtes Wort, 3 Buchstaben: leer, leer, leer. 3 Buchstaben versteckt",
          "Leertaste hast du schon probiert: b, a, leer. 1 Buchstabe versteckt",
          "b, a, leer. 3 Versuche. noch 1 Wort übrig"}},
        {"fr",
         {"a est dans le mot\u00a0: vide, a, vide, vide. 3 lettres cachées",
          "Mot à deviner, 4 lettres\u00a0: vide, vide, vide, vide. 4 lettres cachées",
          "Tu as déjà essayé Espace\u00a0: vide, a, trait d'union, vide, vide. 3 lettres cachées",
          "vide, a, vide, vide. 2 essais. Lettres essayées\u00a0: a, Espace. encore 3 mots",
          "a est dans le mot\u00a0: vide, a, vide, a, vide, vide. 4 lettres cachées",
          "Mot à deviner, 3 lettres\u00a0: vide, vide, vide. 3 lettres cachées",
          "Tu as déjà essayé Espace\u00a0: b, a, vide. 1 lettre cachée",
          "b, a, vide. 3 essais. encore 1 mot"}},
        {"lb",
         {"a ass am Wuert: eidel, a, eidel, eidel. 3 Buschtawe verstoppt",
          "Wuert fir ze roden, 4 Buschtawen: eidel, eidel, eidel, eidel. 4 Buschtawe verstoppt",
          "Espace hues du scho probéiert: eidel, a, Bindestréch, eidel, eidel. "
          "3 Buschtawe verstoppt",
          "eidel, a, eidel, eidel. 2 Versich. Probéiert Buschtawen: a, Espace. "
          "nach 3 Wierder iwwreg",
          "a ass am Wuert: eidel, a, eidel, a, eidel, eidel. 4 Buschtawe verstoppt",
          "Wuert fir ze roden, 3 Buschtawen: eidel, eidel, eidel. 3 Buschtawe verstoppt",
          "Espace hues du scho probéiert: b, a, eidel. 1 Buschtaf verstoppt",
          "b, a, eidel. 3 Versich. nach 1 Wuert iwwreg"}}};
    const auto move = outcomeOver;
    // Adds the attempts, the letters tried and the words left to a standing outcome; the later one
    // named standing has no letters tried, and its sentence leaves that part out.
    MoveOutcome standingTried = move(Kind::Standing, "", "maus", "-a--");
    standingTried.attempts = 2;
    standingTried.triedOnView = true;
    standingTried.tried = {"a", " "};
    standingTried.wordsLeft = 3;
    // The two numbers are the length of the word and the count of hidden letters, and they have to
    // agree with the places set next: six places, four of them blank.
    MoveOutcome found{Kind::LetterFound, "a", {}, 6, 4};
    found.places = {blank, shown("a"), blank, shown("a"), blank, blank};
    MoveOutcome drawn{Kind::WordDrawn, {}, {}, 3, 3};
    drawn.places = {blank, blank, blank};
    MoveOutcome repeated{Kind::LetterRepeated, " ", {}, 3, 1};
    repeated.places = {shown("b"), shown("a"), blank};
    MoveOutcome standing{Kind::Standing, {}, {}, 3, 1};
    standing.places = repeated.places;
    standing.attempts = 3;
    standing.wordsLeft = 1;
    // The order must follow the table, since the lists are compared entry by entry. In the third
    // call the view -a--- of ma-us has four dashes, but the middle one is the word's own hyphen:
    // it is spoken as such, and only m, u and s count as hidden.
    const QStringList told = {
        quorble::ui::spokenOutcome(move(Kind::LetterFound, "a", "maus", "-a--")),
        quorble::ui::spokenOutcome(move(Kind::WordDrawn, "", "maus", "----")),
        quorble::ui::spokenOutcome(move(Kind::LetterRepeated, " ", "ma-us", "-a---")),
        quorble::ui::spokenOutcome(standingTried),
        quorble::ui::spokenOutcome(found),
        quorble::ui::spokenOutcome(drawn),
        quorble::ui::spokenOutcome(repeated),
        quorble::ui::spokenOutcome(standing)};
    // value() gives an empty list for a language without an entry, so such a run fails here
    // instead of passing unchecked.
    QCOMPARE(told, said.value(language()));
    // The word field's count of hidden letters is the same words as the sentences'.
    QCOMPARE(quorble::ui::spokenHiddenLetters(4), told[4].section(QStringLiteral(". "), -1));
    // The word field's message is said as the field shows it.
    MoveOutcome done;
    done.kind = Kind::AllWordsDone;
    done.word = "All words done!";
    QCOMPARE(quorble::ui::spokenOutcome(done), translated("All words done!"));
}

// Supplies main() with a QApplication and runs the slots. The moc file has to be included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
