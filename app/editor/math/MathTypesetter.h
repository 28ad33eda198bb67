#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace velto {

class MathWorker;

// Typesets TeX formulas into pictures through the MathJax worker and keeps
// the last 400 in a process-wide cache keyed by style, size, appearance and
// source ("I|16.0|false|x^{2}"), so a change of zoom, font size or
// appearance needs no invalidation, only new entries. Typesetting is
// asynchronous: a formula not in the cache is requested, and `typeset`
// announces it once its picture is stored. A formula that fails is not
// stored and is asked for again the next time.
class MathTypesetter final : public QObject {
    Q_OBJECT
public:
    static constexpr int cacheLimit = 400;
    static constexpr int maxTexLength = 4000;
    static constexpr double displayScale = 1.15;

    struct Request {
        QString tex;
        bool isDisplay = false;
        double size = 16;   // the zoomed body size in pixels
        bool isDark = false;
        QColor color = QColor(0x1A, 0x1A, 0x1A);
    };

    // The application's typesetter (main thread), with the worker found by
    // MathWorker::mathJaxLaunch.
    static MathTypesetter &shared();
    explicit MathTypesetter(std::unique_ptr<MathWorker> worker, QObject *parent = nullptr);
    ~MathTypesetter() override;

    static QString cacheKey(bool isDisplay, double size, bool isDark, const QString &tex);
    // The shortest decimal that reads back as the same number, always with a
    // fractional part ("16.0", "17.6").
    static QString sizeText(double size);

    // The cached picture, or nothing (then typesetting starts unless it is
    // already under way or the formula is too long).
    std::optional<QImage> picture(const Request &request);
    bool isPending(const QString &key) const { return m_pending.contains(key); }
    int cachedCount() const { return m_cache.count(); }
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }
    MathWorker *worker() const { return m_worker.get(); }

    // Draws an SVG answer at `ratio` device pixels per pixel; a null image
    // when it does not parse.
    static QImage renderSvg(const QByteArray &svg, QSizeF size, qreal ratio);

signals:
    void typeset(const QString &key);
    void failed(const QString &key, const QString &message);

private:
    std::unique_ptr<MathWorker> m_worker;
    QCache<QString, QImage> m_cache{cacheLimit};
    QSet<QString> m_pending;
    qreal m_ratio = 1;
};

} // namespace velto
