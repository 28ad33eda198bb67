#pragma once

#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// Shows a text in a document: the editor is asked, through
// "veltoRevealInEditor" with {"word", "context", "doc"}, to find the word
// (near the context) in that document. A document that is not the one
// selected is selected first and asked 0.15 s later, once the editor shows
// it; the request needs nothing of its caller by then.
namespace TextReveal {

inline constexpr int delayAfterSelectingMilliseconds = 150;

enum class WhenSelected { atOnce, nextTurn };

// An empty context asks for the word itself.
void reveal(ProjectModel &model, const QString &word, const QString &context, const QUuid &document,
            WhenSelected whenSelected = WhenSelected::atOnce);

} // namespace TextReveal
} // namespace velto
