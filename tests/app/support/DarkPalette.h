/*
 * Builds a fresh QPalette with fixed colours for ten roles and returns it by value; it is not set
 * on the application or on a widget, so the caller does that.
 */
#pragma once

// The dark palette the screenshot tests draw their widgets in.

#include <QColor>
#include <QPalette>

namespace velto::testing {

inline QPalette darkPalette()
{
    // setColor() without a colour group sets active, inactive and disabled alike.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    dark.setColor(QPalette::WindowText, QColor(0xEC, 0xEC, 0xEC));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x2C, 0x2C, 0x2E));
    dark.setColor(QPalette::Text, QColor(0xEC, 0xEC, 0xEC));
    dark.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3C));
    dark.setColor(QPalette::ButtonText, QColor(0xEC, 0xEC, 0xEC));
    dark.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x8E, 0x8E, 0x93));
    return dark;
}

} // namespace velto::testing
