// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Chart.h"

#include "widgets/AccessibleItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace evidor {

Chart::Chart(QWidget* parent) : QWidget(parent)
{
    m_scene.setChangeHandler([this] { sceneChanged(); });
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void Chart::sceneChanged()
{
    update();
    // A screen reader hears of the new points once, after the whole chart has been set up.
    if (!QAccessible::isActive() || m_accessibleChangePending)
        return;
    m_accessibleChangePending = true;
    QTimer::singleShot(0, this, [this] {
        m_accessibleChangePending = false;
        AccessibleItemOwner::notifyItemsChanged(this);
    });
}

const ChartSeries* Chart::shownSeries() const
{
    for (int i = 0; i < m_scene.seriesCount(); ++i)
        if (m_scene.series(i)->isActive())
            return m_scene.series(i);
    return nullptr;
}

int Chart::currentPoint() const
{
    const ChartSeries* s = shownSeries();
    if (!s || s->count() == 0 || m_currentPoint < 0)
        return -1;
    return std::min(m_currentPoint, s->count() - 1);
}

void Chart::setCurrentPoint(int index)
{
    const ChartSeries* s = shownSeries();
    if (!s || s->count() == 0)
        return;
    m_currentPoint = std::clamp(index, 0, s->count() - 1);
    update();
    if (hasFocus())
        AccessibleItemOwner::notifyItemFocused(this, m_currentPoint);
}

QRect Chart::pointRect(int index) const
{
    const ChartSeries* s = shownSeries();
    if (!s || s->count() == 0 || m_lastPlot.isEmpty())
        return rect();
    const Ranges r = currentRanges();
    const double span = r.xMax - r.xMin;
    if (span <= 0)
        return m_lastPlot;
    // Points stand at whole indexes of the range across; each gets the slot around its index.
    auto xAt = [&](double x) { return m_lastPlot.left() + (x - r.xMin) / span * m_lastPlot.width(); };
    const int left = static_cast<int>(std::floor(xAt(index - 0.5)));
    const int right = static_cast<int>(std::ceil(xAt(index + 0.5)));
    return QRect(QPoint(std::max(left, m_lastPlot.left()), m_lastPlot.top()),
                 QPoint(std::min(right, m_lastPlot.right()), m_lastPlot.bottom()));
}

void Chart::keyPressEvent(QKeyEvent* event)
{
    const ChartSeries* s = shownSeries();
    const int count = s ? s->count() : 0;
    const int at = currentPoint();
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentPoint(at < 0 ? 0 : at - 1);
        break;
    case Qt::Key_Right:
        setCurrentPoint(at < 0 ? 0 : at + 1);
        break;
    case Qt::Key_Home:
        setCurrentPoint(0);
        break;
    case Qt::Key_End:
        setCurrentPoint(count - 1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // The middle half of the plot, as a drag over it would.
        zoomRect(QRect(m_lastPlot.left() + m_lastPlot.width() / 4, m_lastPlot.top() + m_lastPlot.height() / 4,
                       m_lastPlot.width() / 2, m_lastPlot.height() / 2));
        break;
    case Qt::Key_Minus:
        undoZoom();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Chart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    if (currentPoint() >= 0)
        QTimer::singleShot(0, this, [this] { AccessibleItemOwner::notifyItemFocused(this, currentPoint()); });
}

void Chart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

Chart::~Chart()
{
    m_scene.setChangeHandler({});
}

void Chart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ChartScene::Geometry g = m_scene.draw(p, rect());
    m_lastPlot = g.plot.toAlignedRect();
    m_lastAutoRanges = g.autoRanges;
    if (m_dragStart) {
        p.setPen(QPen(Qt::black, 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(*m_dragStart, m_dragNow).normalized());
    }
    if (hasFocus()) {
        // The focus is seen: the style's focus frame around the chart and around the point the
        // keys have reached.
        p.end();
        QStylePainter sp(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -2, -2);
        sp.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        if (const int at = currentPoint(); at >= 0) {
            option.rect = pointRect(at).adjusted(1, 1, -1, -1);
            sp.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
    }
}

QImage Chart::toImage(QSize size)
{
    return m_scene.toImage(size.isEmpty() ? this->size() : size);
}

std::string Chart::toMetafile(QSize size)
{
    return m_scene.toMetafile(size.isEmpty() ? this->size() : size);
}

// ---------------------------------------------------------------------------------------------
// Zoom

Chart::Ranges Chart::currentRanges() const
{
    return m_scene.zoomRanges().value_or(m_lastAutoRanges);
}

bool Chart::isAnimating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void Chart::setZoomAnimated(bool animated)
{
    m_zoomAnimated = animated;
}

void Chart::zoomRect(const QRect& rect)
{
    if (m_lastPlot.isEmpty() || rect.width() < 2 || rect.height() < 2)
        return;
    const Ranges from = currentRanges();
    const QRectF plot = m_lastPlot;
    auto xAt = [&](double px) {
        return from.xMin + (px - plot.left()) / plot.width() * (from.xMax - from.xMin);
    };
    auto yAt = [&](double py) {
        return from.yMin + (plot.bottom() - py) / plot.height() * (from.yMax - from.yMin);
    };
    Ranges to;
    to.xMin = xAt(rect.left());
    to.xMax = xAt(rect.right() + 1);
    to.yMin = yAt(rect.bottom() + 1);
    to.yMax = yAt(rect.top());
    animateTo(to, true);
}

void Chart::undoZoom()
{
    if (!isZoomed())
        return;
    animateTo(m_lastAutoRanges, false);
}

void Chart::resetZoom()
{
    if (m_animation)
        m_animation->stop();
    if (isZoomed()) {
        m_scene.setZoomRanges(std::nullopt);
        emit zoomChanged();
    }
}

void Chart::animateTo(const Ranges& target, bool zoomedAtEnd)
{
    const Ranges from = currentRanges();
    if (m_animation)
        m_animation->stop();
    auto finish = [this, target, zoomedAtEnd] {
        m_scene.setZoomRanges(zoomedAtEnd ? std::optional<Ranges>(target) : std::nullopt);
        emit zoomChanged();
    };
    if (!m_zoomAnimated) {
        finish();
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(240);
    }
    m_animation->disconnect();
    // Each frame shows the ranges part of the way, zoomed even on the way back out; the last
    // one settles on the target.
    m_scene.setZoomRanges(from);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, from, target](const QVariant& v) {
        const double t = v.toDouble();
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        m_scene.setZoomRanges(Ranges{mix(from.xMin, target.xMin), mix(from.xMax, target.xMax),
                                     mix(from.yMin, target.yMin), mix(from.yMax, target.yMax)});
    });
    connect(m_animation, &QVariantAnimation::finished, this, finish);
    m_animation->start();
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_lastPlot.contains(event->position().toPoint())) {
        m_dragStart = event->position().toPoint();
        m_dragNow = *m_dragStart;
    }
    QWidget::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragStart) {
        m_dragNow = event->position().toPoint();
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragStart && event->button() == Qt::LeftButton) {
        const QPoint start = *m_dragStart;
        const QPoint end = event->position().toPoint();
        m_dragStart.reset();
        update();
        if (end.x() > start.x() + 2 && end.y() > start.y() + 2)
            zoomRect(QRect(start, end).intersected(m_lastPlot));
        else if (end.x() < start.x() - 2 || end.y() < start.y() - 2)
            undoZoom();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace evidor
