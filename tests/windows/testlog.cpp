// Linked into the Qt Test programs built for Windows. With no console attached (as under
// CTest, and Wine hands a program none of the caller's QT_ variables) Qt Test writes its
// plain log to the debugger alone: ask for it on standard output, before main runs.
#include <cstdlib>

namespace {

const int logToStdout = _putenv("QT_FORCE_STDERR_LOGGING=1");

} // namespace
