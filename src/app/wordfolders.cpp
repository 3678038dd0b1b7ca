#include "wordfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace quorble::ui {

std::vector<std::string> wordFolders() {
    const QString inData = QStringLiteral("/quorble/words");
    const QString programDir = QCoreApplication::applicationDirPath();
    // The first of Qt's data folders is the user's own, the others are $XDG_DATA_DIRS.
    QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    data.removeAll(user);

    QStringList folders;
    if (!user.isEmpty())
        folders << user + inData;
    folders << programDir + QStringLiteral("/words")
            << programDir + QStringLiteral("/../share") + inData;
    for (const QString& dir : data)
        folders << dir + inData;

    std::vector<std::string> result;
    QStringList seen;
    for (const QString& folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (seen.contains(clean))
            continue;
        seen << clean;
#ifdef Q_OS_WIN
        // The core takes UTF-8 there and opens it as UTF-16; the file-name encoding would be
        // the local code page.
        result.push_back(clean.toStdString());
#else
        result.push_back(QFile::encodeName(clean).toStdString());
#endif
    }
    return result;
}

} // namespace quorble::ui
