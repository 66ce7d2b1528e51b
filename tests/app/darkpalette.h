/*
 * Builds a fixed dark palette for tests: light text on dark grey windows with darker input bases,
 * blue highlight and links, and a dimmer grey for disabled text.
 */
#pragma once

#include <QColor>
#include <QPalette>

// A dark colour scheme as KDE's Breeze Dark gives it, for tests that look at the window under one.
inline QPalette darkPalette()
{
    const QColor window(0x31, 0x36, 0x3b);
    const QColor text(0xef, 0xf0, 0xf1);
    const QColor base(0x23, 0x26, 0x29);
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window in that order. The button colour and its three shades all come from the window grey.
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(110),
                     text, QColor(Qt::white), base, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    palette.setColor(QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    // Only the Disabled group gets this grey, for these three roles.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x71, 0x75));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x71, 0x75));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x71, 0x75));
    return palette;
}
