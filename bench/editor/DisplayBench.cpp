// Formulas and pictures in the editor: the first formula's latency and
// formulas per second through the MathJax worker, side by side with a LaTeX
// run turned into SVG by dvisvgm (the usual way to get TeX as vector
// pictures), and scrolling a document with 200 formulas and 50 images drawn
// in place, side by side with the same document shown as source.
// Runs on the offscreen platform; the machine may be shared, so candidates
// alternate round by round.
#include "BenchEnvironment.h"
#include "BenchFigures.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/math/InlinePictures.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/math/MathWorker.h"
#include "app/editor/media/ImageReferenceLoader.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace velto;

namespace {

// The TeX of formula `i`, which must not be negative. The shape comes from i % 6 and the number
// goes into it, so formula(8) is the sum up to 8, and no two indexes give the same text.
QString formula(int i)
{
    static const char *shapes[] = {"x_{%1}^{2}+y^{2}", "\\frac{a_{%1}}{b+c}", "\\sum_{k=1}^{%1} k^{2}",
                                   "\\int_0^{%1} e^{-t^2}\\,dt", "\\sqrt{%1+\\alpha}", "\\binom{n}{%1}"};
    return QString::fromLatin1(shapes[i % 6]).arg(i);
}

// Typesets `count` formulas through a fresh worker; answers the first
// formula's latency (starting Node and MathJax included) and the rate of
// the rest, with the warm worker.
std::pair<double, double> throughWorker(int count)
{
    const std::optional<MathWorker::Launch> launch = MathWorker::mathJaxLaunch();
    if (!launch)
        return {-1, -1};
    // Declared after `launch` but before `done`, which the lambdas below hold by reference; they
    // are called only while this function waits.
    MathTypesetter typesetter(std::make_unique<MathWorker>(*launch));
    int done = 0;
    QObject::connect(&typesetter, &MathTypesetter::typeset, [&] { ++done; });
    // A failed formula counts as done too, so the waits below end instead of running into their
    // timeouts.
    QObject::connect(&typesetter, &MathTypesetter::failed, [&] { ++done; });
    MathTypesetter::Request request;
    QElapsedTimer timer;
    timer.start();
    request.tex = formula(0);
    typesetter.picture(request);
    if (!QTest::qWaitFor([&] { return done == 1; }, 60000))
        return {-1, -1};
    const double first = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    // Starts at 1 because formula 0 was the latency probe. That one is already in `done`, so 200
    // more formulas are finished when it reaches 201.
    for (int i = 1; i <= count; ++i) {
        request.tex = formula(i);
        typesetter.picture(request);
    }
    // On a timeout the latency already measured is kept and only the rate is given up as -1.
    if (!QTest::qWaitFor([&] { return done == count + 1; }, 120000))
        return {first, -1};
    const double rate = count / (double(timer.nsecsElapsed()) / 1e9);
    return {first, rate};
}

// The same formulas as a LaTeX document of one page each, then dvisvgm over
// every page: the latency of one formula and the rate for `count`.
double latexToSvg(const QString &folder, int count)
{
    // Each call reuses the name f.tex in the same folder, so the text of the call before is
    // overwritten.
    QFile file(folder + QStringLiteral("/f.tex"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // \binom, one of the formula shapes, comes from amsmath.
    QString tex = QStringLiteral("\\documentclass{article}\\usepackage{amsmath}\\pagestyle{empty}\\begin{document}\n");
    // i + 1 gives formulas 1 to `count`, the ones the worker's rate is measured on.
    for (int i = 0; i < count; ++i)
        tex += QStringLiteral("$%1$\\newpage\n").arg(formula(i + 1));
    tex += QStringLiteral("\\end{document}\n");
    file.write(tex.toUtf8());
    // Closing flushes the text to disk before latex reads it; the timer starts after this, so
    // writing the file isn't timed.
    file.close();
    QElapsedTimer timer;
    timer.start();
    QProcess latex;
    latex.setWorkingDirectory(folder);
    // Batch mode keeps latex from stopping at an error to ask for input.
    latex.start(QStringLiteral("latex"), {QStringLiteral("-interaction=batchmode"), QStringLiteral("f.tex")});
    // dvisvgm reads the f.dvi that latex writes, so the two can't overlap, and the time returned
    // is the sum of both.
    latex.waitForFinished(120000);
    QProcess svg;
    svg.setWorkingDirectory(folder);
    // Without the page range dvisvgm would convert the first page only, and the rate for `count`
    // formulas would be wrong.
    svg.start(QStringLiteral("dvisvgm"), {QStringLiteral("--no-fonts"), QStringLiteral("--exact-bbox"),
                                          QStringLiteral("--page=1-"), QStringLiteral("--verbosity=0"),
                                          QStringLiteral("f.dvi")});
    svg.waitForFinished(120000);
    if (latex.exitCode() != 0 || svg.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Writes the 50 pictures into `folder` and returns the text that refers to them by bare file name,
// so the editor needs the same folder as its image base.
QString scrollDocument(const QString &folder)
{
    QImage picture(800, 500, QImage::Format_RGB32);
    for (int i = 0; i < 50; ++i) {
        // Steps of 37 degrees give each of the 50 pictures a different hue.
        picture.fill(QColor::fromHsv((i * 37) % 360, 160, 220));
        picture.save(folder + QStringLiteral("/p%1.png").arg(i));
    }
    QString text;
    for (int i = 0; i < 200; ++i) {
        // Every tenth paragraph (9, 19 and so on to 199) has display math, the others inline math.
        // The first arg() fills the paragraph's number, the second the formula.
        text += (i % 10 == 9 ? QStringLiteral("Paragraph %1 ends in display math:\n\n$$%2$$\n\n")
                             : QStringLiteral("Paragraph %1 with some prose around $%2$ inline, and more words.\n\n"))
                    .arg(i)
                    .arg(formula(i));
        // One picture after every fourth paragraph: i = 7 refers to p1.png, and i = 199 to
        // p49.png, the last one written.
        if (i % 4 == 3)
            text += QStringLiteral("![Figure %1](p%1.png){width=60%}\n\n").arg(i / 4);
    }
    return text;
}

// Frame times of one scrolling run, in milliseconds.
struct Scrolled {
    double p50 = 0;
    double p90 = 0;
};

// Opens a fresh editor on the text and times `frames` jumps of the scroll bar, each with its
// paint. `frames` must be at least 1, since the percentiles are read from the list of times.
Scrolled scroll(const QString &folder, const QString &initial, bool pictures, int frames)
{
    // The editor writes through this copy, so `initial` stays the same for the next run. It is
    // declared before the editor because the binding's lambdas refer to it.
    QString text = initial;
    EditorInputs inputs;
    inputs.docID = QUuid::createUuid();
    inputs.text.get = [&] { return text; };
    inputs.text.set = [&](const QString &t) { text = t; };
    inputs.hideMarkup = true;
    inputs.renderMath = pictures;
    inputs.renderImages = pictures;
    inputs.imageBase = folder;
    MarkdownEditor editor(inputs);
    editor.resize(900, 1000);
    editor.show();
    CitationTextView *view = editor.textView();
    if (pictures) {
        // Everything typeset and loaded before timing.
        const bool ready = QTest::qWaitFor(
            [&] {
                ImageReferenceLoader::waitForLoads();
                QApplication::processEvents();
                // Looks up the last inline formula (199 is display math) and the last picture.
                // Both strings have to match the markup that scrollDocument writes, or the wait
                // runs to its timeout.
                return editor.inlinePictures()->pictureFor(QStringLiteral("$%1$").arg(formula(198))).has_value()
                    && editor.inlinePictures()->pictureFor(QStringLiteral("![Figure 49](p49.png){width=60%}"))
                           .has_value();
            },
            120000);
        if (!ready)
            std::printf("pictures not all ready; the figures below are partial\n");
    }
    QScrollBar *bar = view->verticalScrollBar();
    QList<double> times;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        // 80 frames go down the document twice in steps of a fortieth: with a maximum of 40000,
        // frame 10 lands on 10000. Multiplying first keeps the integer division from losing the
        // step.
        bar->setValue(bar->maximum() * (i % 40) / 40);
        // repaint() paints before it returns, so the drawing falls inside the measured time;
        // update() would only schedule it.
        view->viewport()->repaint();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    // median() sorts a copy of its own, so this sort is for the p90: of 80 times it takes index
    // 72, the 73rd smallest.
    std::sort(times.begin(), times.end());
    return {median(times), times.at(times.size() * 9 / 10)};
}

} // namespace

int main(int argc, char **argv)
{
    // Comes first, because it creates the QApplication and the shared preferences that the editors
    // below need.
    BenchEnvironment environment(argc, argv);
    const int rounds = environment.rounds(3);
    const int count = 200;
    QTemporaryDir work;

    QList<double> ourFirst, ourRate, theirFirst, theirRate;
    for (int round = 0; round < rounds; ++round) {
        const auto [first, rate] = throughWorker(count);
        ourFirst << first;
        ourRate << rate;
        // A run of one page gives the latency, the run of all pages below the rate: 200 formulas
        // in 4000 ms make 50 per second.
        const double one = latexToSvg(work.path(), 1);
        const double all = latexToSvg(work.path(), count);
        theirFirst << one;
        theirRate << (all > 0 ? count / (all / 1000) : -1);
    }
    // With three rounds, a printed -1 means that at least two of them gave no figure, as -1 sorts
    // below every real one.
    std::printf("first formula: worker %.0f ms, latex+dvisvgm %.0f ms (medians of %d rounds)\n", median(ourFirst),
                median(theirFirst), rounds);
    std::printf("formulas per second (%d): worker %.0f, latex+dvisvgm %.0f\n", count, median(ourRate),
                median(theirRate));

    const QString text = scrollDocument(work.path());
    QList<double> withP50, withP90, sourceP50, sourceP90;
    for (int round = 0; round < rounds; ++round) {
        const Scrolled with = scroll(work.path(), text, true, 80);
        const Scrolled source = scroll(work.path(), text, false, 80);
        withP50 << with.p50;
        withP90 << with.p90;
        sourceP50 << source.p50;
        sourceP90 << source.p90;
    }
    // Each figure is the median over the rounds of that round's own percentile, not a percentile
    // of all frames together.
    std::printf("scroll frame, 200 formulas + 50 images: drawn p50 %.2f / p90 %.2f ms, as source p50 %.2f / p90 "
                "%.2f ms\n",
                median(withP50), median(withP90), median(sourceP50), median(sourceP90));
    // `environment` owns the shared preferences and destroys them when main returns, so the global
    // pointer is cleared first.
    Preferences::setShared(nullptr);
    return 0;
}
