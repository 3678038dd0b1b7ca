#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <array>
#include <memory>

namespace quorble::ui {

namespace {

constexpr std::array<const char*, 4> Spoken = {"en", "de", "fr", "lb"};

// The language the texts are shown in, for the way it writes numbers.
QString& shownLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

// Installed for the rest of the run, owned by the application object.
void keep(std::unique_ptr<QTranslator> translator) {
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

// Qt's own texts (an edit field's context menu, for one) come with Qt where it brings them:
// Debian keeps them in Qt's translations folder; the Windows build carries them in its
// resources. Qt has no Luxembourgish; its German stands in, which every child in Luxembourg
// reads from the first school year.
void loadQtTexts(const QString& language) {
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QStringLiteral(":/qt-i18n")};
    QStringList candidates = {language};
    if (language == QLatin1String("lb"))
        candidates << QStringLiteral("de");
    for (const QString& candidate : candidates) {
        for (const QString& folder : folders) {
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + candidate, folder)) {
                keep(std::move(qt));
                return;
            }
        }
    }
}

QString lookUp(const QByteArray& source, const char* context = TextContext) {
    return QCoreApplication::translate(context, source.constData());
}

} // namespace

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        // "de_DE.UTF-8@euro", "fr-FR", "C.UTF-8": the language alone.
        QString language = entry.trimmed().toLower();
        const auto end = language.indexOf(QRegularExpression(QStringLiteral("[._@-]")));
        if (end >= 0)
            language.truncate(end);
        if (language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
        for (const char* spoken : Spoken)
            if (language == QLatin1String(spoken))
                return language;
    }
    return QStringLiteral("en");
}

bool installTranslations(const QString& language) {
    shownLanguage() = language;
    if (language == QLatin1String("en"))
        return true;
    loadQtTexts(language);
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/quorble_") + language))
        return false;
    keep(std::move(own));
    return true;
}

QStringList desktopLanguages() {
    QStringList languages;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            languages += value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    }
    // Windows sets none of them: its own list of the user's languages.
    if (languages.isEmpty())
        languages = QLocale::system().uiLanguages();
    return languages;
}

void installDesktopTranslations() {
    installTranslations(chooseLanguage(desktopLanguages()));
}

QString translated(const std::string& english) {
    const QByteArray source = QByteArray::fromStdString(english);
    const QString exact = lookUp(source);
    if (exact != QString::fromUtf8(source))
        return exact;
    // The numbers become placeholders, in order.
    std::string pattern;
    std::vector<std::string> numbers;
    for (std::size_t p = 0; p < english.size();) {
        if (english[p] >= '0' && english[p] <= '9' && numbers.size() < 9) {
            const std::size_t end = english.find_first_not_of("0123456789", p);
            numbers.push_back(english.substr(p, end - p));
            pattern += '%';
            pattern += static_cast<char>('0' + numbers.size());
            p = end == std::string::npos ? english.size() : end;
        } else {
            pattern += english[p++];
        }
    }
    if (numbers.empty())
        return exact;
    return QString::fromStdString(
        fill(lookUp(QByteArray::fromStdString(pattern)).toStdString(), numbers));
}

QString translated(const char* english) {
    return translated(std::string(english));
}

QString translated(const Text& text, const char* context) {
    QString shown;
    if (text.isCount) {
        shown =
            QLocale(shownLanguage()).toString(QString::fromStdString(text.source).toULongLong());
    } else if (text.verbatim) {
        shown = QString::fromStdString(text.source);
    } else {
        std::vector<std::string> args;
        for (const Text& arg : text.args)
            args.push_back(translated(arg, context).toStdString());
        shown = QString::fromStdString(
            fill(lookUp(QByteArray::fromStdString(text.source), context).toStdString(), args));
    }
    for (const Text& line : text.lines)
        shown += QLatin1Char('\n') + translated(line, context);
    return shown;
}

QString counted(std::size_t n, const char* none, const char* one, const char* more,
                const char* context) {
    if (n == 0)
        return translated(Text(none), context);
    if (n == 1)
        return translated(Text(one), context);
    return translated(Text(more, {name(std::to_string(n))}), context);
}
} // namespace quorble::ui
