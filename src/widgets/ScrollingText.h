// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace evidor {

/// Lines of text that scroll slowly through the control like film credits, centred on a
/// background colour, with a shadow. While active, every `interval` the block moves one pixel in
/// its direction; a block that has left the control re-enters from the opposite edge. A screen
/// reader reads the whole text at once (ScrollingTextAccessible).
class ScrollingText : public QWidget
{
    Q_OBJECT
public:
    enum class Direction
    {
        BottomToTop,
        TopToBottom
    };

    explicit ScrollingText(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines; }
    void setTextColor(const QColor& c);
    void setShadow(const QColor& color, int offset);
    void setBackground(const QColor& c);
    void setInterval(int ms) { m_timer.setInterval(ms); }
    int interval() const { return m_timer.interval(); }

    /// A change of direction goes on from where the block is, without restarting.
    void setDirection(Direction d) { m_direction = d; }
    Direction direction() const { return m_direction; }

    /// Inactive, the text stands still.
    void setActive(bool on);
    bool active() const { return m_timer.isActive(); }

    /// Top of the block of lines, in pixels from the control's top.
    int position() const { return m_position; }
    int blockHeight() const;
    /// One step: one pixel in the current direction, wrapping around.
    void step();
    /// What a click does, for those who cannot click (a screen reader's action).
    void click() { emit clicked(); }

signals:
    /// A left click: pressed and released on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList m_lines;
    QColor m_text = Qt::white;
    QColor m_shadow = Qt::transparent;
    int m_shadowOffset = 0;
    QColor m_background = Qt::black;
    Direction m_direction = Direction::BottomToTop;
    int m_position = 0;
    bool m_pressed = false; ///< the left button went down on the control
    bool m_placed = false;  ///< the block starts below the bottom edge once the control has a size
    QTimer m_timer;
};

} // namespace evidor
