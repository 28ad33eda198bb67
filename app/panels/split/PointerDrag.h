#pragma once

#include <QMouseEvent>
#include <cmath>
#include <optional>

namespace velto {

// One drag with the left button along the x axis, measured in screen
// coordinates (the dragged widget may move under the pointer). It begins
// once the pointer has moved by a pixel.
class PointerDrag {
public:
    // True for a left press, which starts the drag.
    bool press(const QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        m_moved = false;
        m_pressX = event->globalPosition().x();
        return true;
    }

    // The translation so far, once the drag has begun.
    std::optional<double> move(const QMouseEvent *event)
    {
        if (!m_pressed)
            return std::nullopt;
        const double translation = event->globalPosition().x() - m_pressX;
        if (!m_moved && std::abs(translation) < 1)
            return std::nullopt;
        m_moved = true;
        return translation;
    }

    // The final translation of a drag that began; none for a plain click.
    std::optional<double> release(const QMouseEvent *event)
    {
        if (!m_pressed || event->button() != Qt::LeftButton)
            return std::nullopt;
        m_pressed = false;
        if (!m_moved)
            return std::nullopt;
        return event->globalPosition().x() - m_pressX;
    }

private:
    bool m_pressed = false;
    bool m_moved = false;
    double m_pressX = 0;
};

} // namespace velto
