// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/ChartScene.h"

#include <QWidget>

#include <optional>
#include <string>

class QVariantAnimation;

namespace evidor {

/// The chart control: a window onto a ChartScene, which holds what is drawn and draws it.
/// The control repaints when the scene changes and adds zooming with the mouse, animated.
///
/// Zooming: drag a rectangle from its top left to its bottom right corner to zoom into it; drag
/// towards the top left to go back. Without a mouse: "+" zooms into the middle of the plot, "-"
/// goes back.
///
/// The control takes the keyboard focus: the left and right arrows, Home and End walk its points
/// (the current point is framed, and a screen reader reads its category and value), and its
/// accessible interface (ChartAccessible) shows each point as a child.
class Chart : public QWidget
{
    Q_OBJECT
public:
    using Ranges = ChartScene::Ranges;

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    ChartScene& scene() { return m_scene; }
    const ChartScene& scene() const { return m_scene; }

    bool isZoomed() const { return m_scene.zoomRanges().has_value(); }
    /// Zooms into a rectangle of the widget (inside the plot). Animated when animation is on.
    void zoomRect(const QRect& rect);
    void undoZoom();
    /// Back to the whole chart at once, without animation.
    void resetZoom();
    bool zoomAnimated() const { return m_zoomAnimated; }
    void setZoomAnimated(bool animated);
    bool isAnimating() const;
    /// The ranges now shown (after the widget's last painting).
    Ranges currentRanges() const;
    /// Where the plot lay on the widget in its last painting (the front plane in 3D).
    QRect plotRect() const { return m_lastPlot; }

    /// The chart as drawn on a picture of `size` (the widget's size when empty).
    QImage toImage(QSize size = {});
    /// The chart as a placeable Windows metafile of `size` pixels (the widget's size when empty).
    std::string toMetafile(QSize size = {});

    /// The series whose points are drawn (the first active one), or null.
    const ChartSeries* shownSeries() const;
    /// The point the keys have reached, -1 before the first key; kept within the points shown.
    int currentPoint() const;
    void setCurrentPoint(int index);
    /// Where point `index` stands on the widget: its slot across the plot.
    QRect pointRect(int index) const;

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

signals:
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void sceneChanged();
    void animateTo(const Ranges& target, bool zoomedAtEnd);

    ChartScene m_scene;
    bool m_zoomAnimated = true;
    QVariantAnimation* m_animation = nullptr;

    std::optional<QPoint> m_dragStart;
    QPoint m_dragNow;
    QRect m_lastPlot;
    Ranges m_lastAutoRanges;
    int m_currentPoint = -1;
    bool m_accessibleChangePending = false;
};

} // namespace evidor
