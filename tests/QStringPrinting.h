#pragma once

#include <QString>

#include <ostream>

// Texts in failure messages as quoted text rather than as bytes. One
// definition for every test file, so that files compiled together agree.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
