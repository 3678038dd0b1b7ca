#include "wordfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

namespace quorble::ui {

namespace {

QStringList candidateFolders() {
    const QString inData = QStringLiteral("/quorble/words");
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList folders;
#ifdef Q_OS_WIN
    // %LOCALAPPDATA%\quorble\words, words\ beside the program (the installed lists), then the
    // program's own folder, where word files lying beside it are found as well. Qt's other
    // data folders there (ProgramData, the program's folder and its data\) are not searched.
    if (!user.isEmpty())
        folders << user + inData;
    folders << programDir + QStringLiteral("/words") << programDir;
#else
    // The first of Qt's data folders is the user's own, the others are $XDG_DATA_DIRS.
    QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    data.removeAll(user);
    if (!user.isEmpty())
        folders << user + inData;
    folders << programDir + QStringLiteral("/words")
            << programDir + QStringLiteral("/../share") + inData;
    for (const QString& dir : data)
        folders << dir + inData;
#endif
    return folders;
}

} // namespace

std::vector<std::string> wordFolders() {
    std::vector<std::string> result;
    // A set: the environment may list thousands of folders, and a list would compare each
    // with all before it.
    QSet<QString> seen;
    for (const QString& folder : candidateFolders()) {
        const QString clean = QDir::cleanPath(folder);
        if (seen.contains(clean))
            continue;
        seen.insert(clean);
#ifdef Q_OS_WIN
        // The core takes UTF-8 there and opens it as UTF-16; the file-name encoding would be
        // the local code page. Backslashes, as the error dialog names the current folder.
        result.push_back(QDir::toNativeSeparators(clean).toStdString());
#else
        result.push_back(QFile::encodeName(clean).toStdString());
#endif
    }
    return result;
}

} // namespace quorble::ui
