// Times the editor's assistance on large inputs, side by side with an
// outside reference, in interleaved rounds:
//   1. converting a 1 MB clipboard HTML document to Markdown: the
//      toolkit's reader with the editor's rules, the pandoc road (pandoc,
//      data-URL extraction and link clean-up), and plain `pandoc -f html -t gfm`;
//   2. the style check on 149,999 units: the editor's marks (ICU patterns,
//      echo scan), the same four patterns through QRegularExpression, and
//      one paint of the editor with and without the style tints;
//   3. parts-of-speech marks on 149,999 units: the tagger worker on the
//      whole text from a fresh start, again after one paragraph changed, and
//      one paint with and without the class colours; the reference is the
//      same tagger library run once over the whole text in a plain node
//      process.
// Prints the median of each over the rounds. VELTO_BENCH_ROUNDS sets the
// number of rounds (default 5).
#include "BenchDocuments.h"
#include "BenchEnvironment.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/lint/StyleCheck.h"
#include "app/editor/lint/PartsOfSpeechOverlay.h"
#include "app/editor/lint/StyleCheckOverlay.h"
#include "app/editor/paste/PandocPaste.h"
#include "app/editor/paste/PastedMarkdown.h"
#include "app/editor/paste/RichTextMarkdown.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

using namespace velto;

namespace {

// Repeats one block that mixes headings, nested lists, a quote, a table, preformatted text and two
// links, one of them a `javascript:` link that link cleaning has to deal with.
QString clipboardHtml(qsizetype bytes)
{
    const QString block = QStringLiteral(
        "<h2>Section heading</h2><p>A paragraph with <b>bold</b>, <i>italic</i>, <code>code</code> and a "
        "<a href=\"https://example.org/page\">link</a>; another <a href=\"javascript:void(0)\">script link</a>.</p>"
        "<ul><li>first item</li><li>second <b>item</b><ul><li>nested</li></ul></li></ul>"
        "<blockquote><p>A quoted line of text.</p></blockquote>"
        "<table><tr><th>Name</th><th>Value</th></tr><tr><td>alpha</td><td>1,200</td></tr></table>"
        "<pre>let x = 1;\nlet y = 2;</pre>");
    QString html = QStringLiteral("<html><body>");
    // The length is measured in UTF-8 bytes, and whole blocks are added. The result therefore
    // passes `bytes` by less than one block, plus the closing tags, and no element is cut in half.
    while (html.toUtf8().size() < bytes)
        html += block;
    return html + QStringLiteral("</body></html>");
}

// Works on a copy, so the stored rounds keep their order. An even number of rounds gives the upper
// of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Covers just what happens before `work` returns. Anything that finishes later has to be waited
// for inside `work`, as `tagAll` does.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    BenchEnvironment environment(argc, argv);
    // Unset, 0 and text that is not a number all read as 0 and give 5 rounds. A negative number is
    // raised to 1, so every median has at least one value.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("VELTO_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("VELTO_BENCH_ROUNDS") : 5);

    const QString html = clipboardHtml(1024 * 1024);
    // Encoded once here, so the two pandoc timings do not include the conversion to bytes.
    const QByteArray htmlBytes = html.toUtf8();
    // Empty when pandoc is not on the path; both of its rows are then left out.
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    const QString text = benchDocument(149999);
    // The custom terms have no counterpart among the reference patterns, so the editor's side does
    // slightly more work than the reference.
    const QSet<StyleCheck::Category> categories{StyleCheck::Category::fillers, StyleCheck::Category::cliches,
                                                StyleCheck::Category::redundancies, StyleCheck::Category::echoes,
                                                StyleCheck::Category::custom};
    // The reference: the four fixed patterns through PCRE2.
    const QList<QRegularExpression> reference = [] {
        QList<QRegularExpression> list;
        // The last pattern finds echoes: a word of five or more letters that returns after at most
        // two others on the same line. "night and night" matches, but with three words between the
        // two it does not. The back reference ignores case like the rest. The list is built once
        // and reused, so the rounds do not compile the patterns again.
        for (const char *pattern :
             {"\\b(?:actually|basically|very|really|just|quite|rather|somewhat|literally|totally|simply|obviously|"
              "clearly|certainly|essentially|extremely|absolutely|of course|in fact|in order to|needless to say|it "
              "should be noted that|it is worth noting that|as a matter of fact)\\b",
              "\\b(?:at the end of the day|think outside the box|low[- ]hanging fruit|the fact of the matter|needle in "
              "a haystack|tip of the iceberg|in this day and age|last but not least|few and far between|par for the "
              "course|back to the drawing board|by leaps and bounds|paradigm shift|moving forward|touch base|circle "
              "back|game changer|cutting edge|state of the art|when all is said and done|the bottom line|food for "
              "thought|sea change|uncharted territory|leave no stone unturned|the elephant in the room|a perfect "
              "storm|raise the bar|push the envelope)\\b",
              "\\b(?:absolutely essential|advance planning|basic fundamentals|close proximity|completely eliminate|end "
              "result|each and every|exact same|final outcome|free gift|future plans|join together|combine together|"
              "may possibly|past history|personal opinion|revert back|return back|repeat again|still remains|sum "
              "total|unexpected surprise|very unique|new innovation|brief summary|added bonus|first and foremost|null "
              "and void|true fact|small in size|rise up|collaborate together|completely destroyed|ATM machine|PDF "
              "format)\\b",
              "\\b(\\w{5,})\\b(?:[^\\S\\n]+\\w+){0,2}[^\\S\\n]+\\1\\b"})
            list.append(QRegularExpression(QString::fromLatin1(pattern),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption));
        return list;
    }();

    // The editor reads and writes its text here for as long as it lives.
    QString stored = text;
    // A plain pointer, so that the editor can be deleted at a chosen moment at the end of `main`.
    MarkdownEditor *editor = nullptr;
    {
        EditorInputs inputs;
        inputs.docID = QUuid::createUuid();
        // Both functions hold `stored` by reference, so it has to outlive the editor. Edits made
        // during the rounds can be written back to it.
        inputs.text.get = [&stored] { return stored; };
        inputs.text.set = [&stored](const QString &t) { stored = t; };
        inputs.styleCheck = true;
        editor = new MarkdownEditor(inputs);
        editor->resize(1000, 1400);
        editor->show();
        editor->textView()->state().styleCheckEnabled = true;
        // The same five categories and custom terms as in the direct call to `StyleCheck::marks`,
        // so the tints and the timed marks rest on the same settings.
        editor->textView()->state().styleCategories = {"fillers", "cliches", "redundancies", "echoes", "custom"};
        editor->textView()->state().styleCustomTerms = QStringLiteral("manuscript, chapter\nsection");
        // Lets the events that follow showing the window run before timing starts, so they do not
        // fall into the first round.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // Keyed by the printed label. A row comes into being with its first value, so a skipped
    // measurement leaves no line in the output, and the rows print in order of their labels.
    std::map<std::string, std::vector<double>> results;
    qsizetype marks = 0;
    qsizetype words = 0;
    // Tells how to start the tagger worker. When it is empty, the whole parts-of-speech section is
    // skipped.
    const auto launch = PartsOfSpeechOverlay::taggerLaunch();
    // `recompute` only sets the worker going, so the event loop is turned until the overlay has
    // its answer. Without this wait the timing would end before the tagging did. `words` keeps the
    // count of the latest call.
    const auto tagAll = [&](PartsOfSpeechOverlay &overlay) {
        overlay.recompute();
        while (overlay.isWaiting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        words = overlay.words().size();
    };
    // The reference reads the text from a file and tags it in one call.
    QTemporaryDir scratch;
    const QString textFile = scratch.filePath(QStringLiteral("text.txt"));
    {
        // The inner scope closes the file, so its text is on disk before the node process reads
        // it.
        QFile file(textFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    // `process.argv[2]` is the first argument after the script itself, here the text file. Going
    // through every term makes the library produce the terms with their offsets.
    const QString referenceScript = QStringLiteral(
        "const nlp = require('compromise'); const fs = require('fs');"
        "const t = fs.readFileSync(process.argv[2], 'utf8'); let n = 0;"
        "for (const s of nlp(t).json({offset: true, terms: {offset: true}})) n += s.terms.length;"
        "console.log(n);");
    const QString referenceFile = scratch.filePath(QStringLiteral("reference.js"));
    {
        QFile file(referenceFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(referenceScript.toUtf8());
    }
    // Every measurement runs once per round, so a slow spell of the machine touches all the rows
    // rather than a single one.
    for (int round = 0; round < rounds; ++round) {
        results["html 1 MB: toolkit reader + rules"].push_back(timed([&] { RichTextMarkdown::markdownFromHtml(html); }));
        if (!pandoc.isEmpty()) {
            // Data-URL images are taken out before the links are cleaned, so the second step works
            // on the shorter text. A conversion without a result skips both.
            results["html 1 MB: pandoc road (sandboxed, cleaned)"].push_back(timed([&] {
                const auto outcome = PandocPaste::convert(pandoc, htmlBytes, QStringLiteral("html"), 120000);
                if (outcome.markdown)
                    PastedMarkdown::withSafeLinks(PastedMarkdown::extractDataURLImages(*outcome.markdown).markdown);
            }));
            results["html 1 MB: reference pandoc -f html -t gfm"].push_back(timed([&] {
                QProcess process;
                process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"), QStringLiteral("gfm")});
                process.write(htmlBytes);
                // Pandoc reads its input up to the end, so without closing the channel it would go
                // on waiting for more.
                process.closeWriteChannel();
                process.waitForFinished(120000);
                process.readAllStandardOutput();
            }));
        }
        results["style 149,999: marks (ICU, echoes, custom)"].push_back(timed([&] {
            marks = StyleCheck::marks(text, categories, QStringLiteral("manuscript, chapter\nsection")).size();
        }));
        results["style 149,999: reference four patterns (PCRE2)"].push_back(timed([&] {
            qsizetype count = 0;
            // `globalMatch` looks for each match as the iterator moves on, so the loop has to walk
            // through all of them for the whole text to be searched.
            for (const QRegularExpression &pattern : reference)
                for (auto it = pattern.globalMatch(text); it.hasNext(); it.next())
                    ++count;
        }));
        // Done outside the timing, so the next row holds the painting and not the search for
        // marks.
        editor->assist()->styleCheck().recompute();
        // `grab` paints at once into a pixmap, whereas an `update` would merely ask for a paint
        // later, after the timer had stopped.
        results["style 149,999: paint with tints"].push_back(timed([&] { editor->textView()->viewport()->grab(); }));
        editor->textView()->state().styleCheckEnabled = false;
        results["style 149,999: paint without tints"].push_back(timed([&] { editor->textView()->viewport()->grab(); }));
        // Turned back on for the next round, whose tinted paint would otherwise come out plain.
        editor->textView()->state().styleCheckEnabled = true;

        if (launch) {
            CitationTextView &view = *editor->textView();
            // Set again in each round, because the paint without colours at the end of the section
            // clears it.
            view.state().posClasses = {"nouns", "verbs", "adjectives", "adverbs", "conjunctions"};
            // A new overlay per round, so the first tagging starts with nothing kept from the
            // round before. It stays for the second tagging, which then differs by the inserted
            // words alone.
            PartsOfSpeechOverlay fresh(view, launch);
            results["pos 149,999: worker, whole text from a fresh start"].push_back(timed([&] { tagAll(fresh); }));
            QTextCursor cursor(view.document());
            // Half of the length lies in the middle of the text, so there is unchanged text both
            // before and after the edit.
            cursor.setPosition(int(view.editorText().size() / 2));
            cursor.insertText(QStringLiteral("The quiet editor "));
            results["pos 149,999: worker, after one paragraph changed"].push_back(timed([&] { tagAll(fresh); }));
            // The inserted string has 17 characters, counting its last space. Selecting that many
            // to the left and removing them restores the text, so each round starts from the same
            // one; the number must change along with the string.
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 17);
            cursor.removeSelectedText();
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The script lies in the scratch folder, where `require` would not find the library.
            // The path is built from the folder of the worker's first argument: `/a/worker.js`
            // gives `/a/node_modules`.
            environment.insert(QStringLiteral("NODE_PATH"),
                               QFileInfo(launch->arguments.value(0)).absolutePath() + QStringLiteral("/node_modules"));
            process.setProcessEnvironment(environment);
            // Includes starting node, loading the library and reading the file. The process is
            // declared outside the lambda so that its exit code and error text can still be read
            // below.
            results["pos 149,999: reference compromise, one node call"].push_back(timed([&] {
                process.start(launch->program, {referenceFile, textFile});
                process.waitForFinished(120000);
            }));
            if (process.exitCode() != 0)
                std::fprintf(stderr, "reference failed: %s\n", process.readAllStandardError().constData());
            // The paint rows use the editor's own overlay rather than `fresh`, and it is tagged
            // outside the timing so that they measure painting alone.
            PartsOfSpeechOverlay &painted = editor->assist()->partsOfSpeech();
            tagAll(painted);
            results["pos 149,999: paint with colours"].push_back(timed([&] { view.viewport()->grab(); }));
            view.state().posClasses = {};
            results["pos 149,999: paint without colours"].push_back(timed([&] { view.viewport()->grab(); }));
        }
    }
    std::printf("%d rounds, median ms (machine shared with other builds)\n", rounds);
    for (const auto &[name, values] : results)
        std::printf("%-50s %10.1f\n", name.c_str(), median(values));
    // Both counts are taken from the last round. They show that the timed work found something;
    // without a tagger the word count stays 0 and the line says why.
    std::printf("style marks on the 149,999-unit text: %lld\n", static_cast<long long>(marks));
    std::printf("tagged words on the 149,999-unit text: %lld%s\n", static_cast<long long>(words),
                launch ? "" : " (no tagger: Node.js or the worker is missing)");
    // Deleted while `stored` and the environment still exist, since the editor refers to the text.
    // The shared preferences are cleared only once it is gone.
    delete editor;
    Preferences::setShared(nullptr);
    return 0;
}
