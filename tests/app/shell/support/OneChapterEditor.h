#pragma once

// A project of one chapter, selected, and a Markdown editor over a string
// standing for its file, the writer typing in it: what the menu items that
// act on "the editor" need.

#include "app/editor/EditorInputs.h"
#include "app/editor/MarkdownEditor.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QTemporaryDir>
#include <memory>

namespace velto::testing {

struct OneChapterEditor {
    explicit OneChapterEditor(const QString &text)
        : stored(text)
    {
        model.setPreferences(&prefs);
        chapter.id = QUuid::createUuid();
        chapter.title = QStringLiteral("Chapter");
        chapter.fileName = QStringLiteral("Chapter.md");
        model.adoptProject(temp.filePath(QStringLiteral("Book.velto")), {chapter});
        model.setEditorSelection({chapter.id});
        inputs.docID = chapter.id;
        inputs.text.get = [this] { return stored; };
        inputs.text.set = [this](const QString &changed) { stored = changed; };
        editor = std::make_unique<MarkdownEditor>(inputs);
        // As the window tells the model while its editor has the keyboard.
        model.setEditorFocused(true);
    }

    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    BinderItem chapter;
    QString stored;
    EditorInputs inputs;
    std::unique_ptr<MarkdownEditor> editor;
};

} // namespace velto::testing
