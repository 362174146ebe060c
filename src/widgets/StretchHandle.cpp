// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/StretchHandle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace evidor {

StretchHandle::StretchHandle(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

QRect StretchHandle::frameFor(const QRect& controlRect) const
{
    return controlRect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void StretchHandle::place()
{
    if (!m_control)
        return;
    if (parentWidget() != m_control->parentWidget()) {
        setParent(m_control->parentWidget());
    }
    setGeometry(frameFor(m_control->geometry()));
    show();
    raise();
}

void StretchHandle::attach(QWidget* control, std::optional<QPoint> pressedAt)
{
    m_control = control;
    m_pressed = false;
    m_pressedOnHandle = false;
    place();
    setFocus(Qt::OtherFocusReason);
    if (pressedAt) {
        grabMouse();
        startDrag(*pressedAt, None);
    }
}

void StretchHandle::detach()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    m_pressed = false;
    hide();
}

void StretchHandle::nudge(int dx, int dy)
{
    if (!m_control || m_control == m_fixed)
        return;
    m_control->move(m_control->pos() + QPoint(dx, dy));
    place();
    emit controlChanged(m_control);
}

int StretchHandle::gripAt(QPoint p) const
{
    const int w = width();
    const int h = height();
    auto near = [](int v, int at) { return v >= at && v < at + kGrip; };
    int edges = None;
    const bool left = near(p.x(), 0);
    const bool right = near(p.x(), w - kGrip);
    const bool top = near(p.y(), 0);
    const bool bottom = near(p.y(), h - kGrip);
    const bool midX = near(p.x(), (w - kGrip) / 2);
    const bool midY = near(p.y(), (h - kGrip) / 2);
    if ((left || right || midX) && (top || bottom || midY) && !(midX && midY)) {
        if (left)
            edges |= Left;
        else if (right)
            edges |= Right;
        if (top)
            edges |= Top;
        else if (bottom)
            edges |= Bottom;
    }
    return edges;
}

void StretchHandle::startDrag(QPoint global, int edges)
{
    m_pressed = true;
    m_moved = false;
    m_edges = edges;
    m_pressGlobal = global;
    m_startRect = m_control ? m_control->geometry() : QRect();
    m_dragRect = m_startRect;
}

void StretchHandle::mousePressEvent(QMouseEvent* event)
{
    if (!m_control)
        return;
    const QPoint global = event->globalPosition().toPoint();
    startDrag(global, event->button() == Qt::LeftButton ? gripAt(event->position().toPoint()) : None);
    m_pressedOnHandle = true;
    setFocus(Qt::MouseFocusReason);
    emit mousePressed(event->button(), global);
}

void StretchHandle::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (m_pressed && m_control && m_control != m_fixed && (event->buttons() & Qt::LeftButton)) {
        const QPoint d = global - m_pressGlobal;
        if (!d.isNull())
            m_moved = true;
        QRect r = m_startRect;
        if (m_edges == None) {
            r.translate(d);
        } else {
            if (m_edges & Left)
                r.setLeft(std::min(r.left() + d.x(), r.right()));
            if (m_edges & Right)
                r.setRight(std::max(r.right() + d.x(), r.left()));
            if (m_edges & Top)
                r.setTop(std::min(r.top() + d.y(), r.bottom()));
            if (m_edges & Bottom)
                r.setBottom(std::max(r.bottom() + d.y(), r.top()));
        }
        m_dragRect = r;
        // The frame follows the mouse; the control stays until the button is released.
        setGeometry(frameFor(r));
    }
    emit mouseMoved(global, event->buttons());
}

void StretchHandle::finishDrag()
{
    if (!m_control || m_control == m_fixed || !m_moved)
        return;
    QRect r = m_dragRect;
    if (const QWidget* p = m_control->parentWidget()) {
        // The top-left corner stays inside the parent, so the control can always be reached.
        r.moveTo(std::clamp(r.left(), 0, std::max(p->width() - 1, 0)),
                 std::clamp(r.top(), 0, std::max(p->height() - 1, 0)));
    }
    m_control->setGeometry(r);
    emit controlChanged(m_control);
}

void StretchHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    finishDrag();
    place();
    const bool click = m_pressedOnHandle && !m_moved && rect().contains(event->position().toPoint());
    m_pressedOnHandle = false;
    emit mouseReleased(event->button());
    if (click)
        emit clicked();
}

void StretchHandle::keyPressEvent(QKeyEvent* event)
{
    // Shift with an arrow resizes (the right or bottom edge), as dragging a grip does.
    const bool resizing = event->modifiers() & Qt::ShiftModifier;
    bool used = true;
    switch (event->key()) {
    case Qt::Key_Left:
        resizing ? stretch(-1, 0) : nudge(-1, 0);
        break;
    case Qt::Key_Right:
        resizing ? stretch(1, 0) : nudge(1, 0);
        break;
    case Qt::Key_Up:
        resizing ? stretch(0, -1) : nudge(0, -1);
        break;
    case Qt::Key_Down:
        resizing ? stretch(0, 1) : nudge(0, 1);
        break;
    case Qt::Key_Escape:
        break;
    default:
        used = false;
        break;
    }
    emit keyDown(event->key());
    if (!used && m_control) {
        // Keys the handle has no use for go to the control it frames and on up from there (the
        // panel it lies on selects and opens menus by keys).
        QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                            event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QCoreApplication::sendEvent(m_control, &forwarded);
    }
    event->accept();
}

void StretchHandle::stretch(int dw, int dh)
{
    if (!m_control || m_control == m_fixed)
        return;
    m_control->resize(std::max(m_control->width() + dw, 1), std::max(m_control->height() + dh, 1));
    place();
    emit controlChanged(m_control);
}

void StretchHandle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    // Dots on white show on any colour, black edge lines included.
    auto dotted = [&p](const QRect& frame) {
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(frame);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(frame);
    };
    if (m_control == m_fixed) {
        // The panel's own edges are black lines where an element's frame would lie: its frame
        // runs in the margin outside it, which nothing else covers.
        dotted(rect().adjusted(0, 0, -1, -1));
        return; // a fixed control has nothing to grip
    }
    dotted(rect().adjusted(kGrip / 2, kGrip / 2, -(kGrip / 2) - 1, -(kGrip / 2) - 1));
    const int w = width();
    const int h = height();
    const int xs[] = {0, (w - kGrip) / 2, w - kGrip};
    const int ys[] = {0, (h - kGrip) / 2, h - kGrip};
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
                p.fillRect(xs[i], ys[j], kGrip, kGrip, Qt::black);
}

} // namespace evidor
