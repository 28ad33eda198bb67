/*
 * Turns the formulas in a piece of HTML into SVG pictures and passes the finished page to a
 * callback. Cached pictures are used at once; the others are requested from the worker, one
 * request per distinct formula, and the last answer completes the page. A page in progress lives
 * in a shared block that the answer callbacks keep alive, while the picture cache belongs to the
 * object and serves later pages.
 */
#include "app/editor/math/FormulaPages.h"

#include "app/editor/math/MathTypesetter.h"
#include "app/editor/math/MathWorker.h"
#include "app/model/preview/PreviewFormulas.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace velto {

FormulaPages &FormulaPages::shared()
{
    static FormulaPages *pages = new FormulaPages(*MathTypesetter::shared().worker(), QCoreApplication::instance());
    return *pages;
}

FormulaPages::FormulaPages(MathWorker &worker, QObject *parent) : QObject(parent), m_worker(worker) {}

void FormulaPages::typeset(const QString &html, QObject *receiver, std::function<void(const QString &)> done)
{
    const QList<PreviewFormulas::Formula> formulas = PreviewFormulas::find(html);
    // The pictures the page needs, and the formulas still to typeset.
    struct Page {
        QString html;
        QList<PreviewFormulas::Formula> formulas;
        QHash<QString, QString> pictures;
        int waiting = 0;
    };
    auto page = std::make_shared<Page>();
    page->html = html;
    page->formulas = formulas;
    QList<PreviewFormulas::Formula> missing;
    for (const PreviewFormulas::Formula &formula : formulas) {
        const QString key = PreviewFormulas::key(formula.display, formula.tex);
        // A formula repeated on the page has the same key, so it is looked up and requested once.
        if (page->pictures.contains(key))
            continue;
        if (const QString *cached = m_pictures.object(key)) {
            page->pictures.insert(key, *cached);
        } else if (formula.tex.size() <= MathTypesetter::maxTexLength) {
            page->pictures.insert(key, QString()); // asked for below
            missing.append(formula);
        }
    }
    const auto finish = [page] {
        QHash<QString, QString> drawn;
        for (auto it = page->pictures.cbegin(); it != page->pictures.cend(); ++it) {
            // An empty value is the placeholder of a formula that was refused or gave no SVG; it
            // is dropped here so that it does not count as a picture.
            if (!it.value().isEmpty())
                drawn.insert(it.key(), it.value());
        }
        return PreviewFormulas::withPictures(page->html, page->formulas, drawn);
    };
    if (missing.isEmpty()) {
        done(finish());
        return;
    }
    // The full count is set before the first request goes out, so an early answer cannot bring it
    // to zero while others are still to be sent.
    page->waiting = int(missing.size());
    QPointer<QObject> target(receiver);
    QPointer<FormulaPages> self(this);
    for (const PreviewFormulas::Formula &formula : missing) {
        const QString key = PreviewFormulas::key(formula.display, formula.tex);
        // "currentColor": the picture takes the colour of the text around it.
        const QJsonObject request{{QStringLiteral("tex"), formula.tex},
                                  {QStringLiteral("display"), formula.display},
                                  {QStringLiteral("color"), QStringLiteral("currentColor")}};
        m_worker.send(request, [page, key, target, self, done, finish](const QJsonObject &answer) {
            const QString svg = answer.value(QStringLiteral("svg")).toString();
            if (answer.value(QStringLiteral("error")).toString().isEmpty() && svg.startsWith(QLatin1String("<svg"))) {
                page->pictures.insert(key, svg);
                // The cache may be gone before the answer comes, but the page block is not; the
                // cache takes ownership of the new string.
                if (self)
                    self->m_pictures.insert(key, new QString(svg));
            }
            // Counted down for refusals too, and before the receiver is checked, or one bad
            // formula would hold the page back for good.
            if (--page->waiting == 0 && target)
                done(finish());
        });
    }
}

} // namespace velto
