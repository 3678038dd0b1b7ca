#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace quorble::ui {

// Tells a screen reader what just happened in `window`, without moving the focus and
// without anything a sighted player would see. Texts said while a handler runs are said
// together once it is over, after the focus moves it made have been told.
//
// Qt 6.8 and later announce through the accessibility layer itself. Before that Qt has no
// announcement, and a changed name or description reaches Orca as an object, not a text;
// what Orca does speak unasked is a notification coming into view: one of no size, in a
// status bar of no size, so that Orca says its name and nothing else.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget& window);

    void announce(const QString& text);

private:
    void sayPending();

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget& window_;
#else
    QWidget* notice_ = nullptr;
#endif
    QStringList pending_;
};

} // namespace quorble::ui
