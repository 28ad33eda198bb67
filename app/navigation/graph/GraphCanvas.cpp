#include "app/navigation/graph/GraphCanvas.h"

#include "app/navigation/graph/GraphLabels.h"
#include "app/navigation/graph/GraphPhysics.h"
#include "app/panels/PanelStyle.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

constexpr double hitDistance = 16;
constexpr double dragThreshold = 3;
// Above this many links or arrow heads on screen, they are drawn without
// smoothing: they read as well, and cost far less.
constexpr qsizetype smoothedShapes = 1500;

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace

GraphCanvas::GraphCanvas(GraphPhysics &physics, QWidget *parent) : QWidget(parent), m_physics(physics)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setMinimumSize(200, 160);
    m_clock.start();
    m_drawLater.setSingleShot(true);
    connect(&m_drawLater, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&m_physics, &GraphPhysics::positionsChanged, this, &GraphCanvas::layoutMoved);
}

void GraphCanvas::layoutMoved()
{
    if (m_followsLayout)
        fit();
    const qint64 wait = m_draggingNode ? 0 : m_pace.wait(m_clock.elapsed());
    if (wait <= 0) {
        m_drawLater.stop();
        update();
    } else if (!m_drawLater.isActive()) {
        m_drawLater.start(int(std::min<qint64>(wait, 1000)));
    }
}

void GraphCanvas::setGraph(const LinkGraph::Graph &graph)
{
    m_graph = graph;
    // A new graph is laid out afresh: whatever view the writer chose for
    // the old one shows nothing in particular of it.
    m_followsLayout = true;
    m_hovered.reset();
    m_pickedKnown = false;
    m_importance = GraphLabels::importanceOrder(m_graph);
    m_labels = QList<QStaticText>(m_graph.nodes.size());
    m_labelSizes = QList<QSizeF>(m_graph.nodes.size());
    m_labelled.clear();
    update();
}

void GraphCanvas::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_pickedKnown = false;
    update();
}

const std::optional<QSet<int>> &GraphCanvas::picked()
{
    if (!m_pickedKnown) {
        m_picked = LinkGraph::highlighted(m_graph, m_hovered, m_filter);
        m_pickedKnown = true;
    }
    return m_picked;
}

const QPixmap &GraphCanvas::nodePicture(const QColor &colour, double radius, bool ring)
{
    const double ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(colour.rgba())
                            .arg(qRound(radius * 4))
                            .arg(ring ? PanelStyle::orange(palette()).rgba() : 0)
                            .arg(ratio);
    const auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;
    // One zoom of a project of a hundred chapter colours, ten sizes, plain
    // and dimmed, asks for 2,000 pictures: the cache keeps two zooms' worth,
    // and forgets them when zoomed through many sizes.
    if (m_pictures.size() > 4096)
        m_pictures.clear();
    const double outer = radius + (ring ? 3.5 : 1.0);
    const int side = int(std::ceil(outer * 2));
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(side / 2.0, side / 2.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
        if (ring) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withOpacity(PanelStyle::orange(palette()), 0.55), 1));
            painter.drawEllipse(centre, radius + 2.5, radius + 2.5);
        }
    }
    return *m_pictures.insert(key, picture);
}

const QStaticText &GraphCanvas::label(int node, const QFont &font)
{
    if (font != m_labelFont) {
        m_labelFont = font;
        m_labels = QList<QStaticText>(m_graph.nodes.size());
        m_labelSizes = QList<QSizeF>(m_graph.nodes.size());
    }
    QStaticText &text = m_labels[node];
    if (text.text().isEmpty() && !m_graph.nodes.at(node).title.isEmpty()) {
        text.setText(m_graph.nodes.at(node).title);
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(QTransform(), font);
    }
    return text;
}

QSizeF GraphCanvas::labelSize(int node, const QFont &font)
{
    // A title in the running for a place is only measured; the few that
    // are written are prepared for drawing.
    if (font != m_labelFont)
        label(node, font); // forgets the titles of the old font
    QSizeF &size = m_labelSizes[node];
    if (size.isEmpty() && !m_graph.nodes.at(node).title.isEmpty()) {
        const QFontMetricsF metrics(font);
        size = QSizeF(metrics.horizontalAdvance(m_graph.nodes.at(node).title), metrics.height());
    }
    return size;
}

void GraphCanvas::setView(double zoom, const QPointF &pan)
{
    m_followsLayout = false;
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    m_pan = pan;
    update();
}

bool GraphCanvas::inStep() const
{
    return !m_graph.nodes.isEmpty() && m_physics.positions().size() == m_graph.nodes.size();
}

double GraphCanvas::radius(int node) const
{
    const double scale = m_zoom >= 1.4 ? 1.4 : std::max(m_zoom, 0.6);
    return scale * (std::min(m_graph.nodes.at(node).degree, 9) + 4) * nodeScale;
}

std::optional<int> GraphCanvas::nodeAt(const QPointF &point) const
{
    if (!inStep())
        return std::nullopt;
    const QPointF q = toLayout(point);
    std::optional<int> nearest;
    double best = hitDistance / m_zoom;
    const QList<QPointF> &positions = m_physics.positions();
    for (int index = 0; index < positions.size(); ++index) {
        const QPointF d = positions.at(index) - q;
        const double distance = std::sqrt(d.x() * d.x() + d.y() * d.y());
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

void GraphCanvas::zoomAround(double factor, const QPointF &anchor)
{
    m_followsLayout = false;
    const double next = std::clamp(m_zoom * factor, minimumZoom, maximumZoom);
    if (next == m_zoom)
        return;
    m_pan = anchor - (next / m_zoom) * (anchor - m_pan);
    m_zoom = next;
    update();
}

void GraphCanvas::zoomAroundCenter(double factor)
{
    zoomAround(factor, QPointF(width() / 2.0, height() / 2.0));
}

void GraphCanvas::fitToWindow()
{
    fit();
    update();
}

void GraphCanvas::fit()
{
    if (const std::optional<GraphView> view
        = GraphFit::fitted(m_physics.positions(), QSizeF(size()), minimumZoom, maximumZoom)) {
        m_zoom = view->zoom;
        m_pan = view->pan;
    }
}

void GraphCanvas::paintEvent(QPaintEvent *event)
{
    const qint64 began = m_clock.elapsed();
    drawGraph(event->rect());
    m_pace.drawn(began, m_clock.elapsed());
}

void GraphCanvas::drawGraph(const QRect &area)
{
    QPainter painter(this);
    // With a clip of its own the raster engine fills each line's spans at
    // once; without one it hands every long translucent line to its worker
    // threads, and thousands of links cost seconds a frame.
    painter.setClipRect(area);
    const QPalette &colours = palette();
    painter.fillRect(area, colours.color(QPalette::Base));
    if (!inStep())
        return;
    const QList<QPointF> &positions = m_physics.positions();
    const std::optional<QSet<int>> &chosen = picked();
    const QColor secondary = PanelStyle::secondary(colours);
    const QColor accent = PanelStyle::accent(colours);

    // What lies on screen (with room for the largest node and its label),
    // in layout points: nothing else is drawn.
    const double margin = 18 * std::max(1.0, nodeScale) + 60;
    const QRectF screen = QRectF(rect()).adjusted(-margin, -margin, margin, margin);
    const QRectF visible(toLayout(screen.topLeft()), toLayout(screen.bottomRight()));
    const auto onScreen = [&](int node) { return visible.contains(positions.at(node)); };

    QVector<QLineF> normal;
    QVector<QLineF> dimmed;
    for (const auto &[a, b] : m_graph.edges) {
        const QPointF &p = positions.at(a);
        const QPointF &q = positions.at(b);
        if (!visible.intersects(QRectF(p, q).normalized().adjusted(-1, -1, 1, 1)))
            continue;
        QVector<QLineF> &lines = !chosen || (chosen->contains(a) && chosen->contains(b)) ? normal : dimmed;
        lines.append(QLineF(toCanvas(p), toCanvas(q)));
    }
    painter.setRenderHint(QPainter::Antialiasing, normal.size() + dimmed.size() < smoothedShapes);
    // Thousands of links on screen would pile up into a haze that hides
    // the notes and their titles: the more there are, the fainter each.
    const double density = std::clamp(std::sqrt(1500.0 / std::max<double>(1.0, normal.size() + dimmed.size())), 0.3, 1.0);
    painter.setPen(QPen(withOpacity(secondary, 0.06 * density / secondary.alphaF()), 0.8));
    painter.drawLines(dimmed);
    painter.setPen(QPen(withOpacity(secondary, 0.22 * density / secondary.alphaF()), 0.9));
    painter.drawLines(normal);
    painter.setRenderHint(QPainter::Antialiasing);

    if (showArrows && m_zoom > 0.55) {
        QPainterPath heads;
        qsizetype headCount = 0;
        for (const auto &[s, d] : m_graph.arrows) {
            if (chosen && (!chosen->contains(s) || !chosen->contains(d)))
                continue;
            if (!onScreen(d))
                continue;
            const QPointF from = toCanvas(positions.at(s));
            const QPointF to = toCanvas(positions.at(d));
            const QPointF delta = to - from;
            const double length = std::sqrt(delta.x() * delta.x() + delta.y() * delta.y());
            if (length <= 24)
                continue;
            const QPointF u = delta / length;
            const QPointF tip = to - u * (radius(d) + 3);
            const QPointF base = tip - u * 5;
            const QPointF across(-u.y(), u.x());
            heads.moveTo(tip);
            heads.lineTo(base + across * 2.5);
            heads.lineTo(base - across * 2.5);
            heads.closeSubpath();
            ++headCount;
        }
        // The first frames of a big project lay its notes close together,
        // zoomed in far enough for arrows: smoothing thousands of heads in
        // one fill held the window well over 100 ms.
        painter.setRenderHint(QPainter::Antialiasing, headCount < smoothedShapes);
        painter.fillPath(heads, withOpacity(secondary, 0.5 / secondary.alphaF()));
        painter.setRenderHint(QPainter::Antialiasing);
    }

    for (int index = 0; index < m_graph.nodes.size(); ++index) {
        if (!onScreen(index))
            continue;
        const LinkGraph::Node &node = m_graph.nodes.at(index);
        const double r = radius(index);
        const bool dim = chosen && !chosen->contains(index);
        QColor colour = node.isTag              ? LinkGraph::tagColor(node.title.mid(1))
                      : node.degree == 0        ? withOpacity(secondary, 0.4 / secondary.alphaF())
                      : clusterColors && node.cluster ? LinkGraph::tagColor(u"folder:"_qs + *node.cluster)
                                                      : withOpacity(accent, 0.85);
        if (dim)
            colour = withOpacity(colour, 0.12);
        const QPixmap &picture = nodePicture(colour, r, !dim && node.degree == 0 && !node.isTag);
        const QPointF c = toCanvas(positions.at(index));
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(c.x() - size.width() / 2, c.y() - size.height() / 2), picture);
    }

    // The titles of the important nodes, where they fit; all of those
    // picked out (tags, hover, filter) come first.
    const QFont labelFont = PanelStyle::font(font(), PanelStyle::TextStyle::caption2);
    const QFontMetricsF metrics(labelFont);
    // As many titles as the canvas has room for without turning into a
    // field of text: about one for each patch of two titles' size, kept
    // apart, each on a backdrop of the canvas so the links under it do not
    // cross its letters. Titles are measured only until the room is full.
    const int room = int(std::clamp(width() * height() / 9000.0, 12.0, 600.0));
    GraphLabels::Placer placer(6, room);
    const auto consider = [&](int index) {
        if (!onScreen(index) || (chosen && !chosen->contains(index)))
            return;
        const LinkGraph::Node &node = m_graph.nodes.at(index);
        // Zoomed out, only notes with a few links are named at all.
        if (!node.isTag && m_zoom <= labelZoom && node.degree < 3 && !(chosen && chosen->contains(index)))
            return;
        const QPointF c = toCanvas(positions.at(index));
        const QSizeF size = labelSize(index, labelFont);
        const QPointF at(c.x() - size.width() / 2, c.y() + radius(index) + 8 - metrics.ascent() / 2);
        if (at.x() > width() || at.y() > height() || at.x() + size.width() < 0 || at.y() + size.height() < 0)
            return;
        placer.offer({index, QRectF(at, size)});
    };
    for (const int index : m_importance) {
        if (placer.isFull())
            break;
        if (!chosen || chosen->contains(index))
            consider(index);
    }
    const QList<GraphLabels::Candidate> &written = placer.kept();
    const QColor backdrop = withOpacity(colours.color(QPalette::Base), 0.8);
    painter.setPen(Qt::NoPen);
    for (const GraphLabels::Candidate &candidate : written)
        painter.fillRect(candidate.label.adjusted(-2, 0, 2, 0), backdrop);
    painter.setPen(colours.color(QPalette::Text));
    painter.setFont(labelFont);
    m_labelled.clear();
    for (const GraphLabels::Candidate &candidate : written) {
        painter.drawStaticText(candidate.label.topLeft(), label(candidate.node, labelFont));
        m_labelled.append(candidate.node);
    }

    if (m_hovered && *m_hovered < m_graph.nodes.size()) {
        const QPointF c = toCanvas(positions.at(*m_hovered));
        const double r = radius(*m_hovered);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(accent, 0.9), 1.5));
        painter.drawEllipse(c, r + 3, r + 3);
        const QFont callout = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
        painter.setFont(callout);
        const QString title = m_graph.nodes.at(*m_hovered).title;
        const QRectF measured = QFontMetricsF(callout).boundingRect(QRectF(0, 0, 380, 60),
                                                                    Qt::TextWordWrap | Qt::AlignCenter, title);
        const QRectF bubble(c.x() - measured.width() / 2 - 8, c.y() - r - measured.height() - 18,
                            measured.width() + 16, measured.height() + 8);
        QPainterPath shape;
        shape.addRoundedRect(bubble, 6, 6);
        painter.fillPath(shape, withOpacity(colours.color(QPalette::Window), 0.95));
        painter.strokePath(shape, QPen(withOpacity(secondary, 0.35 / secondary.alphaF()), 1));
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(bubble, Qt::TextWordWrap | Qt::AlignCenter, title);
    }
}

void GraphCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = event->position();
    m_dragMoved = false;
    if (const std::optional<int> node = nodeAt(event->position())) {
        m_draggingNode = node;
        m_physics.pinned = node;
    } else {
        m_panStart = m_pan;
    }
}

void GraphCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressAt) {
        const std::optional<int> hovered = nodeAt(event->position());
        if (hovered != m_hovered) {
            m_hovered = hovered;
            m_pickedKnown = false;
            update();
        }
        return;
    }
    const QPointF translation = event->position() - *m_pressAt;
    if (std::abs(translation.x()) + std::abs(translation.y()) > dragThreshold)
        m_dragMoved = true;
    // A node held by the pointer stays under it: the view stops following.
    if (m_dragMoved || m_draggingNode)
        m_followsLayout = false;
    if (m_draggingNode) {
        m_physics.moveNode(*m_draggingNode, toLayout(event->position()));
    } else if (m_panStart && m_dragMoved) {
        m_pan = *m_panStart + translation;
        update();
    }
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressAt)
        return;
    if (!m_dragMoved) {
        if (const std::optional<int> node = nodeAt(*m_pressAt);
            node && !m_graph.nodes.at(*node).isTag && openDocument)
            openDocument(m_graph.nodes.at(*node).id);
    }
    m_physics.pinned.reset();
    m_draggingNode.reset();
    m_panStart.reset();
    m_pressAt.reset();
    m_dragMoved = false;
}

void GraphCanvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hovered) {
        m_hovered.reset();
        m_pickedKnown = false;
        update();
    }
}

void GraphCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_followsLayout)
        fit();
}

void GraphCanvas::wheelEvent(QWheelEvent *event)
{
    // A touchpad's pixel deltas are fine-grained; a wheel's come in lines.
    const bool precise = !event->pixelDelta().isNull();
    const double delta = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
    zoomAround(std::pow(1.0015, delta * (precise ? 1 : 8)), event->position());
    event->accept();
}

bool GraphCanvas::event(QEvent *event)
{
    // A touchpad pinch scales about the layout origin's place, as the
    // gesture goes.
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            m_followsLayout = false;
        if (gesture->gestureType() == Qt::BeginNativeGesture) {
            m_zoomAnchor = m_zoom;
        } else if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            if (!m_zoomAnchor)
                m_zoomAnchor = m_zoom;
            m_zoom = std::clamp(m_zoom * (1.0 + gesture->value()), minimumZoom, maximumZoom);
            update();
        } else if (gesture->gestureType() == Qt::EndNativeGesture) {
            m_zoomAnchor.reset();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace velto
