#pragma once

// Qt 6.8's QTRY_* macros narrow their timeout's milliseconds (a long) to int inside
// themselves, which -Wconversion reports, as an error here, in every test that waits with
// them. The same wait, its narrowing made explicit. Reached through support.h.
#include <QTest>

#include <chrono>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeoutAsGiven)                                                            \
    const auto qt_test_timeoutAsMs = [&] {                                                         \
        using namespace std::chrono_literals;                                                      \
        return std::chrono::milliseconds{timeoutAsGiven};                                          \
    }();                                                                                           \
    const int qt_test_step = qt_test_timeoutAsMs.count() < 350                                     \
                                 ? static_cast<int>(qt_test_timeoutAsMs.count() / 7 + 1)           \
                                 : 50;                                                             \
    const int qt_test_timeoutValue = static_cast<int>(qt_test_timeoutAsMs.count());                \
    {QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step)} QTRY_TIMEOUT_DEBUG_IMPL(            \
        expr, qt_test_timeoutValue, qt_test_step)
#endif
