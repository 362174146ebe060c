#include "widgets/PreviewPanel.h"

#include <QPainter>

#include <algorithm>

namespace evidor {

PreviewPanel::PreviewPanel(QWidget* parent) : QWidget(parent), m_color(0xA8, 0xB8, 0x90)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPanel::setColor(const QColor& color)
{
    m_mode = Mode::Colour;
    m_color = color;
    update();
}

void PreviewPanel::setGradient(const QColor& first, const QColor& last, bool vertical)
{
    m_mode = Mode::Gradient;
    m_first = first;
    m_last = last;
    m_vertical = vertical;
    update();
}

void PreviewPanel::setPicture(const QImage& picture)
{
    m_mode = Mode::Picture;
    // Only the panel's top-left share of a larger picture can show; the rest is not kept.
    m_picture =
        picture.width() > width() || picture.height() > height()
            ? picture.copy(0, 0, std::min(picture.width(), width()), std::min(picture.height(), height()))
            : picture;
    m_tile = m_picture.isNull() ? QPixmap() : QPixmap::fromImage(m_picture);
    update();
}

void PreviewPanel::setFixedLines(const QVector<QRect>& lines)
{
    m_lines = lines;
    update();
}

void PreviewPanel::paintBackground(QPainter& p) const
{
    const int w = width();
    const int h = height();
    switch (m_mode) {
    case Mode::Colour:
        p.fillRect(rect(), m_color);
        break;
    case Mode::Gradient: {
        // Each pixel takes the nearest of the 200 steps, so the edges hold the first and the last
        // colour exactly whatever the length.
        const int length = m_vertical ? h : w;
        auto channel = [](int a, int b, int i) { return a + (b - a) * i / (kGradientSteps - 1); };
        for (int at = 0; at < length; ++at) {
            const int i = length > 1 ? (at * (kGradientSteps - 1) + (length - 1) / 2) / (length - 1) : 0;
            const QColor c(channel(m_first.red(), m_last.red(), i),
                           channel(m_first.green(), m_last.green(), i),
                           channel(m_first.blue(), m_last.blue(), i));
            p.fillRect(m_vertical ? QRect(0, at, w, 1) : QRect(at, 0, 1, h), c);
        }
        break;
    }
    case Mode::Picture:
        p.fillRect(rect(), m_color);
        if (!m_picture.isNull())
            p.drawTiledPixmap(rect(), m_tile);
        break;
    }
    for (const QRect& line : m_lines)
        p.fillRect(line, Qt::black);
}

void PreviewPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
}

BarShape::BarShape(QWidget* parent) : QWidget(parent) {}

void BarShape::setColors(const QColor& filled, const QColor& unfilled)
{
    m_filled = filled;
    m_unfilled = unfilled;
    update();
}

void BarShape::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, 100);
    update();
}

void BarShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int filled = filledWidth();
    p.fillRect(0, 0, filled, height(), m_filled);
    p.fillRect(filled, 0, width() - filled, height(), m_unfilled);
}

} // namespace evidor
