#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

namespace velto {

class MathWorker;

// Typesets the formulas of an HTML page (the preview's, the help windows')
// through the same MathJax worker as the editor's formula pictures, as SVG
// that takes the page's text colour, and hands back the page with the
// pictures in place. Pictures are cached by formula (the last 2,000), so a
// page rendered again after a keystroke waits only for formulas it has not
// shown before. A formula MathJax refuses, or a worker that cannot start,
// leaves the TeX as written. Main thread.
class FormulaPages final : public QObject {
    Q_OBJECT
public:
    static constexpr int cacheLimit = 2000;

    // The application's, over the shared typesetter's worker.
    static FormulaPages &shared();
    explicit FormulaPages(MathWorker &worker, QObject *parent = nullptr);

    // `done` gets the page with its formulas typeset, at once when it has
    // none or all are cached, else once the worker has answered for each;
    // not at all when `receiver` is gone by then.
    void typeset(const QString &html, QObject *receiver, std::function<void(const QString &page)> done);

    int cachedCount() const { return m_pictures.count(); }

private:
    MathWorker &m_worker;
    QCache<QString, QString> m_pictures{cacheLimit};
};

} // namespace velto
