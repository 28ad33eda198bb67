#pragma once

#include "app/editor/rules/HighlightContext.h"

#include <QList>
#include <QString>
#include <functional>

namespace velto {

class MarkdownEditor;

// Where features hook their work into the editor's pipelines without
// editing them: each pass names the moment it runs at. Passes run in the
// order they were registered.
class EditorPassRegistry {
public:
    enum class Moment {
        afterFullPass,      // after every full highlight and conceal pass
        afterTextChange,    // in the text change pipeline, after concealment
        afterSelectionChange,
        overlayRefresh,     // the writing-aid recomputation (0.8 s after typing)
        overlayRepaint,     // repaint the overlays from their caches
        inputsApplied,      // after the update cycle applied a host's inputs
        documentLeaving,    // before the document shown gives way to another
        documentSwitched,   // after another document was loaded
        appearanceChanged,
    };

    struct Pass {
        QString name;
        Moment moment;
        std::function<void(MarkdownEditor &)> run;
    };

    void add(Pass pass) { m_passes.append(std::move(pass)); }
    void remove(const QString &name)
    {
        m_passes.removeIf([&](const Pass &p) { return p.name == name; });
    }
    void run(Moment moment, MarkdownEditor &editor) const
    {
        const QList<Pass> passes = m_passes; // a pass may register another
        for (const Pass &pass : passes)
            if (pass.moment == moment)
                pass.run(editor);
    }

    // Text repairs that run before publishing (keeping comment markup
    // whole after a deletion): one that changed the text answers true, and
    // the text change that it caused publishes instead.
    using Repair = std::function<bool(MarkdownEditor &)>;
    void addRepair(QString name, Repair repair) { m_repairs.append({std::move(name), std::move(repair)}); }
    bool runRepairs(MarkdownEditor &editor) const
    {
        for (const auto &repair : m_repairs)
            if (repair.second(editor))
                return true;
        return false;
    }

    // Passes of the highlighter over a range (span styles and the like).
    void addHighlightPass(MarkdownHighlighter::RangePass pass) { m_highlightPasses.append(std::move(pass)); }
    const QList<MarkdownHighlighter::RangePass> &highlightPasses() const { return m_highlightPasses; }

private:
    QList<Pass> m_passes;
    QList<std::pair<QString, Repair>> m_repairs;
    QList<MarkdownHighlighter::RangePass> m_highlightPasses;
};

} // namespace velto
