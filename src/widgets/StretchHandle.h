// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace evidor {

/// A move-and-resize frame around one control: it frames the control with a margin of 2 pixels
/// and eight grips, in front of its siblings. Dragging its inside moves the control, dragging a
/// grip resizes it, both on a 1-pixel grid, when the button is released; each arrow key moves the
/// control one pixel, and Shift with an arrow key resizes it by one pixel; other keys go on to the
/// control. The control's top-left corner stays inside its parent after a drag. A
/// control marked fixed (the panel the others lie on) is framed but never moved or resized.
class StretchHandle : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 2;
    static constexpr int kGrip = 5;

    explicit StretchHandle(QWidget* parent = nullptr);

    /// Frames `control` and takes the keyboard focus. `pressedAt` (global) is where a mouse button
    /// went down on the control: the handle then takes the mouse capture, so the drag goes on as
    /// a drag of the handle.
    void attach(QWidget* control, std::optional<QPoint> pressedAt = std::nullopt);
    /// Hides the frame and lets the mouse go.
    void detach();
    QWidget* control() const { return m_control; }
    bool attached() const { return m_control && isVisible(); }

    /// The control that is framed but never moved or resized.
    void setFixedControl(QWidget* fixed) { m_fixed = fixed; }

    /// Moves the control by a number of pixels, as an arrow key does.
    void nudge(int dx, int dy);
    /// Makes the control wider or higher by a number of pixels (at least 1 pixel stays), as Shift
    /// with an arrow key does.
    void stretch(int dw, int dh);

signals:
    /// A button pressed on the handle itself.
    void mousePressed(Qt::MouseButton button, QPoint global);
    /// A mouse movement while the handle has the mouse; `global` is the screen position.
    void mouseMoved(QPoint global, Qt::MouseButtons buttons);
    /// A button released after the control was moved or resized.
    void mouseReleased(Qt::MouseButton button);
    /// A press and release on the handle itself without moving.
    void clicked();
    /// A key pressed while the handle has the focus, after an arrow key has moved the control.
    void keyDown(int key);
    /// The control was moved or resized.
    void controlChanged(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Edge
    {
        None = 0,
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8
    };
    int gripAt(QPoint local) const;
    QRect frameFor(const QRect& controlRect) const;
    void startDrag(QPoint global, int edges);
    void finishDrag();
    void place();

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_fixed;
    bool m_pressed = false; ///< a button is down and the handle has the mouse
    bool m_pressedOnHandle = false;
    bool m_moved = false;
    int m_edges = None; ///< the grip dragged; None moves
    QPoint m_pressGlobal;
    QRect m_startRect; ///< the control's rectangle when the drag began
    QRect m_dragRect;  ///< where the control would lie now
};

} // namespace evidor
