#pragma once

#include <QString>

// How the project model counts the words of a document.
namespace velto::WordCounting {

// The words of a document's text with every review change accepted.
int documentWords(const QString &text);

} // namespace velto::WordCounting
