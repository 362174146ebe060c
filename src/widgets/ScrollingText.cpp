// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollingText.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace evidor {

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScrollingText::setLines(const QStringList& lines)
{
    m_lines = lines;
    update();
}

void ScrollingText::setTextColor(const QColor& c)
{
    m_text = c;
    update();
}

void ScrollingText::setShadow(const QColor& color, int offset)
{
    m_shadow = color;
    m_shadowOffset = offset;
    update();
}

void ScrollingText::setBackground(const QColor& c)
{
    m_background = c;
    update();
}

void ScrollingText::setActive(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

int ScrollingText::blockHeight() const
{
    return QFontMetrics(font()).height() * static_cast<int>(m_lines.size());
}

void ScrollingText::step()
{
    if (m_direction == Direction::BottomToTop) {
        --m_position;
        if (m_position + blockHeight() < 0)
            m_position = height();
    } else {
        ++m_position;
        if (m_position > height())
            m_position = -blockHeight();
    }
    update();
}

void ScrollingText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_placed) {
        m_position = height();
        m_placed = true;
    }
}

void ScrollingText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    const int lineHeight = QFontMetrics(font()).height();
    int y = m_position;
    for (const QString& line : m_lines) {
        const QRect r(0, y, width(), lineHeight);
        if (r.bottom() + m_shadowOffset >= 0 && r.top() <= height()) {
            if (m_shadowOffset != 0 && m_shadow.alpha() > 0) {
                p.setPen(m_shadow);
                p.drawText(r.translated(m_shadowOffset, m_shadowOffset), Qt::AlignHCenter | Qt::AlignTop,
                           line);
            }
            p.setPen(m_text);
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, line);
        }
        y += lineHeight;
    }
}

void ScrollingText::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void ScrollingText::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the control, as buttons take it: a press dragged off
    // the text and let go elsewhere changes nothing.
    if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false) &&
        rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace evidor
