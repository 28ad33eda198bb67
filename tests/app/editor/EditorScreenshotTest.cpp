// Renders the editor in the light and dark palettes. With
// VELTO_EDITOR_SCREENSHOTS naming a folder, the pictures are kept there to
// be looked at; the test itself checks the colours a writer sees.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const char *sample = R"(---
title: "A Sample"
draft: true
---

# The Harbour at Dawn

The boats came in **slowly**, one by one, their *sails* furled and their
crews quiet. A hard break ends this line\
and the next one follows. Costs rose by 2^10^ and H~2~O froze.

## Notes {#sec:notes}

- [x] write the opening
- [ ] check the tide tables [@doe2020, p. 4]
- see [[Chapter Two]] and #harbour

> Every harbour keeps its own time.

| Boat | Crew |
|------|------|
| Tern | 4    |

```python
def tide(hour):
    return 2 * hour  # rising
```

A comment {>>check this<<} and ==a highlight== and `code`.
Mispelled wrods are underlined.
)";

QImage render(MarkdownEditor &editor)
{
    QApplication::processEvents();
    editor.coordinator().runPendingWork();
    // The idle layout settles the paragraphs away from the view.
    while (editor.textView()->editorLayout()->hasPendingBlocks())
        QApplication::processEvents();
    return editor.grab().toImage();
}

void keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTO_EDITOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name));
}

} // namespace

TEST(EditorScreenshotTest, LightAndDarkPalettes)
{
    test::DocumentStore store;
    const QUuid id = store.add(QString::fromUtf8(sample));
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    inputs.renderCitations = true;
    inputs.citationLabels = {{QStringLiteral("doe2020"), QStringLiteral("Doe 2020")}};
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(900, 1000);
    editor->show();
    QTextCursor cursor = editor->textView()->textCursor();
    cursor.setPosition(int(editor->textView()->editorText().indexOf(QStringLiteral("Every"))));
    editor->textView()->setTextCursor(cursor);
    editor->textView()->setFocus();

    const QImage light = render(*editor);
    keep(light, QStringLiteral("editor-light.png"));
    EXPECT_EQ(light.pixelColor(5, 500), Palette::color(Palette::Role::background, Palette::Appearance::light));
    // A narrow window wraps inside the reading column.
    editor->resize(420, 1000);
    keep(render(*editor), QStringLiteral("editor-light-narrow.png"));
    editor->resize(900, 1000);

    QPalette dark = editor->palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
    QApplication::setPalette(dark);
    const QImage darkImage = render(*editor);
    keep(darkImage, QStringLiteral("editor-dark.png"));
    EXPECT_EQ(darkImage.pixelColor(5, 500), Palette::color(Palette::Role::background, Palette::Appearance::dark));
    editor->resize(420, 1000);
    keep(render(*editor), QStringLiteral("editor-dark-narrow.png"));
    QApplication::setPalette(QPalette());

    editor.reset();
    test::drainEvents();
}
