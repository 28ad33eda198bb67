#pragma once

#include <QtGlobal>

// A seam for tests that check what a keystroke costs: the scanners and
// serialisers that read a whole text report each pass here with its name
// and the number of UTF-16 units it covers. Nothing listens in the program
// (a report is one relaxed load and a branch); a test installs a listener,
// types, and sees which passes ran over how much text.
namespace velto::ScanProbe {

using Listener = void (*)(const char *pass, qsizetype units);

// Installs a listener (nullptr removes it). Main thread and workers alike
// report, so a listener must be thread-safe.
void setListener(Listener listener);
void report(const char *pass, qsizetype units);

} // namespace velto::ScanProbe
