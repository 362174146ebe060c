// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartScene.h"

#include "WmfPaintDevice.h"
#include "charts/ChartFormat.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evidor {

// ---------------------------------------------------------------------------------------------
// Series

ChartSeries::ChartSeries(ChartScene* scene, const QString& name) : m_scene(scene), m_name(name) {}

void ChartSeries::changed()
{
    // A series without a scene notifies no one.
    if (m_scene)
        m_scene->changed();
}

void ChartSeries::setActive(bool active)
{
    // Unlike the other setters, this one notifies only when the value actually changes.
    if (m_active != active) {
        m_active = active;
        changed();
    }
}

void ChartSeries::clear()
{
    m_points.clear();
    changed();
}

void ChartSeries::add(double value, const QString& label)
{
    // The colour is chosen for the new point's index, count() before the push. The base class
    // returns the series colour; BarSeries cycles the palette.
    m_points.push_back({value, label, automaticColor(count())});
    changed();
}

void ChartSeries::setMarksStyle(MarksStyle style)
{
    m_marksStyle = style;
    changed();
}

void ChartSeries::setMarksVisible(bool visible)
{
    m_marksVisible = visible;
    changed();
}

void ChartSeries::setColor(const QColor& color)
{
    m_color = color;
    changed();
}

QColor ChartSeries::automaticColor(int) const
{
    return m_color;
}

// Value style formats the point's value. Percent style gives its share of the sum of all points:
// values 1 and 3 give 75 for the second. A zero sum gives 0.
QString ChartSeries::proposedMarkText(int index) const
{
    const double v = point(index).value;
    if (m_marksStyle == MarksStyle::Value)
        return m_scene->formatValue(v);
    double sum = 0;
    for (const auto& p : m_points)
        sum += p.value;
    const double percent = sum != 0 ? v / sum * 100.0 : 0.0;
    return QString::fromStdString(formatChartPercent(percent, m_scene->m_regional));
}

QColor BarSeries::automaticColor(int index) const
{
    const auto& p = ChartScene::palette();
    // The palette has 15 colours, so index 15 takes the first again.
    return p[static_cast<std::size_t>(index) % p.size()];
}

void BarSeries::setBarStyle(BarStyle style)
{
    m_barStyle = style;
    changed();
}

void BarSeries::setBarWidthPercent(int percent)
{
    // Held to 1..100 percent of a slot.
    m_barWidthPercent = std::clamp(percent, 1, 100);
    changed();
}

void LineSeries::setLineWidth(int pixels)
{
    m_lineWidth = std::max(pixels, 0);
    changed();
}

void LineSeries::setPointerColor(const QColor& color)
{
    m_pointerColor = color;
    changed();
}

// ---------------------------------------------------------------------------------------------
// Geometry helpers

namespace {

constexpr int kMargin = 8;
constexpr int kTickLength = 4;
constexpr int kMarkArrow = 8;
constexpr int kGradientBands = 64;

// Axis steps of 1, 2 or 5 times a power of ten, at most `maxTicks` of them over the range.
double niceStep(double range, int maxTicks)
{
    // A zero, negative or non-finite range gives a step of 1, so the tick loop still advances.
    if (range <= 0 || !std::isfinite(range))
        return 1;
    // With range 37 and maxTicks 5, raw is 7.4 and mag is 1. 1, 2 and 5 are too small, so the step
    // is 10. With range 100 and 6 ticks, raw is about 16.7 and mag is 10, so the step is 20.
    const double raw = range / std::max(maxTicks, 1);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * mag >= raw)
            return f * mag;
    }
    return 10 * mag;
}

QPolygonF ellipsePolygon(const QRectF& r, int n = 40)
{
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        poly << QPointF(r.center().x() + r.width() / 2 * std::cos(a),
                        r.center().y() - r.height() / 2 * std::sin(a));
    }
    return poly;
}

// Andrew's monotone chain.
QPolygonF convexHull(QPolygonF pts)
{
    // Points are sorted by x, then y. With fewer than three the sorted points come back as the
    // hull.
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (pts.size() < 3)
        return pts;
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF hull(2 * pts.size());
    qsizetype k = 0;
    for (qsizetype i = 0; i < pts.size(); ++i) {
        // A cross product of zero or less pops the last point, so collinear points are dropped.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // t = k + 1 keeps the upper pass from popping points of the lower hull. The final resize drops
    // the start point, which both passes end on.
    for (qsizetype i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// Shoelace formula. The sign tells the polygon's winding, which drawExtruded uses to point its
// normals outward.
double signedArea(const QPolygonF& p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// A flat shape pushed back by `depth` towards the top right: the faces that look up or right
// are drawn in shades of the colour, then the front face over them.
void drawExtruded(QPainter& p, const QPolygonF& front, const QBrush& frontBrush, const QColor& color,
                  double depth)
{
    // The offset goes right and up on screen, since y grows downward.
    const QPointF off(depth, -depth);
    const double orientation = signedArea(front) > 0 ? 1 : -1;
    for (int i = 0; i < front.size(); ++i) {
        const QPointF a = front[i];
        const QPointF b = front[(i + 1) % front.size()];
        // Outward normal of the edge; its face shows when it leans towards the viewer's depth.
        const QPointF n = QPointF(b.y() - a.y(), a.x() - b.x()) * orientation;
        // This is the dot product of the normal with (1, -1), the depth direction. Only edges
        // whose outward normal leans that way get a side face. For a rectangle these are the top
        // edge, shaded lighter, and the right edge, shaded darker. The left and bottom edges are
        // skipped.
        const double facing = n.x() - n.y();
        if (facing <= 1e-9)
            continue;
        const bool top = -n.y() > n.x();
        p.setBrush(top ? color.lighter(125) : color.darker(150));
        p.drawPolygon(QPolygonF({a, b, b + off, a + off}));
    }
    // The front face is drawn last, so it covers the inner parts of the side faces.
    p.setBrush(frontBrush);
    p.drawPolygon(front);
}

QPolygonF rectPolygon(const QRectF& r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

// The geometry of one drawing. ranges are the ranges drawn, and autoRanges are the unzoomed ones
// after snapping.
struct ChartScene::Layout
{
    QRect target;
    QRectF plot; ///< the front plane
    double depth = 0;
    Ranges ranges;
    Ranges autoRanges;
    double step = 1;
    std::vector<double> ticks;
    std::vector<double> titleBaselines;
    bool staggered = false;
    double labelHeight = 0;

    // Maps a point index to x. With 3 points (xMin -0.5, xMax 2.5), index 0 lands one sixth of the
    // way across the plot.
    double x(double index) const
    {
        return plot.left() + (index - ranges.xMin) / (ranges.xMax - ranges.xMin) * plot.width();
    }
    double y(double value) const
    {
        return plot.bottom() - (value - ranges.yMin) / (ranges.yMax - ranges.yMin) * plot.height();
    }
    // The width of one point's slot on the x axis.
    double slotWidth() const { return plot.width() / (ranges.xMax - ranges.xMin); }
};

// ---------------------------------------------------------------------------------------------
// Chart

const std::vector<QColor>& ChartScene::palette()
{
    static const std::vector<QColor> colors = {
        QColor(255, 0, 0),   QColor(0, 128, 0),     QColor(255, 255, 0),  QColor(0, 0, 255),
        QColor(255, 0, 255), QColor(0, 128, 128),   QColor(255, 128, 0),  QColor(128, 0, 0),
        QColor(0, 255, 0),   QColor(0, 0, 128),     QColor(128, 0, 128),  QColor(0, 255, 255),
        QColor(128, 128, 0), QColor(192, 192, 192), QColor(128, 128, 128)};
    return colors;
}

ChartScene::ChartScene()
{
    m_titleFont = QFont(QStringLiteral("Arial"));
    m_titleFont.setPixelSize(13);
    m_titleFont.setBold(true);
    m_labelFont = QFont(QStringLiteral("Arial"));
    m_labelFont.setPixelSize(11);
    m_regional = slovakRegional();
}

ChartScene::~ChartScene() = default;

// The series stays held in m_series; the returned pointer is for setting it up.
BarSeries* ChartScene::addBarSeries(const QString& name)
{
    auto* s = new BarSeries(this, name);
    m_series.emplace_back(s);
    changed();
    return s;
}

LineSeries* ChartScene::addLineSeries(const QString& name)
{
    auto* s = new LineSeries(this, name);
    m_series.emplace_back(s);
    changed();
    return s;
}

void ChartScene::changed()
{
    if (m_changed)
        m_changed();
}

void ChartScene::setTitleLines(const QStringList& lines)
{
    m_titleLines = lines;
    changed();
}

void ChartScene::setTitleFont(const QFont& font)
{
    m_titleFont = font;
    changed();
}

void ChartScene::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    changed();
}

void ChartScene::setLeftAxisTitle(const QString& title)
{
    m_leftAxisTitle = title;
    changed();
}

void ChartScene::setLeftAxisGridVisible(bool visible)
{
    m_leftGrid = visible;
    changed();
}

void ChartScene::setBottomAxisGridVisible(bool visible)
{
    m_bottomGrid = visible;
    changed();
}

void ChartScene::setRegional(const RegionalSettings& regional)
{
    m_regional = regional;
    changed();
}

QString ChartScene::formatValue(double value) const
{
    return QString::fromStdString(formatChartValue(value, m_regional));
}

void ChartScene::setView3D(bool on)
{
    m_view3D = on;
    changed();
}

void ChartScene::setGradientVisible(bool visible)
{
    m_gradientVisible = visible;
    changed();
}

void ChartScene::setGradientStartColor(const QColor& color)
{
    m_gradientStart = color;
    changed();
}

void ChartScene::setGradientEndColor(const QColor& color)
{
    m_gradientEnd = color;
    changed();
}

ChartSeries* ChartScene::activeSeries() const
{
    // The first active series in the order they were added is the one drawn. With none, no series,
    // bottom labels or marks appear.
    for (const auto& s : m_series)
        if (s->isActive())
            return s.get();
    return nullptr;
}

ChartScene::Ranges ChartScene::autoRanges() const
{
    Ranges r;
    int points = 0;
    // lo and hi start at 0, so 0 is always inside the y range. Values 3 and 7 give 0..7, and
    // all-zero values give 0..1. Non-finite values are skipped.
    double lo = 0, hi = 0;
    for (const auto& s : m_series) {
        if (!s->isActive())
            continue;
        points = std::max(points, s->count());
        for (const auto& p : s->m_points) {
            if (std::isfinite(p.value)) {
                lo = std::min(lo, p.value);
                hi = std::max(hi, p.value);
            }
        }
    }
    // Half a slot is kept on each side of the points. With no active series the x range is
    // -0.5..0.5.
    r.xMin = -0.5;
    r.xMax = std::max(points, 1) - 0.5;
    r.yMin = lo;
    r.yMax = hi > lo ? hi : lo + 1;
    return r;
}

ChartScene::Layout ChartScene::layout(QPainter& painter, const QRect& target) const
{
    Layout l;
    l.target = target;
    const QFontMetricsF title(m_titleFont, painter.device());
    const QFontMetricsF label(m_labelFont, painter.device());
    l.labelHeight = label.height();

    // top grows past the margin, the title lines, the room for marks and the 3D depth before the
    // plot starts.
    double top = target.top() + kMargin;
    for (int i = 0; i < m_titleLines.size(); ++i) {
        l.titleBaselines.push_back(top + title.ascent());
        top += title.height();
    }
    if (!m_titleLines.isEmpty())
        top += 4;

    const ChartSeries* active = activeSeries();
    // Room for the marks above the plot: a label row plus spacing, and more for the arrow of a bar
    // mark.
    if (active && active->marksVisible())
        top += label.height() + 4 + (dynamic_cast<const BarSeries*>(active) ? kMarkArrow : 2);

    // The depth is one eighteenth of the smaller side, held to 8..24; a 540 x 360 target gives 20.
    l.depth = m_view3D ? std::clamp(std::min(target.width(), target.height()) / 18.0, 8.0, 24.0) : 0.0;
    top += l.depth;

    l.autoRanges = autoRanges();
    l.ranges = m_zoom ? *m_zoom : l.autoRanges;

    const double titleWidth = m_leftAxisTitle.isEmpty() ? 0 : label.height() + 4;
    const double right = target.right() - kMargin - 4 - l.depth;
    auto bottomFor = [&](bool staggered) {
        return target.bottom() - kMargin - kTickLength - 2 - label.height() * (staggered ? 2 : 1);
    };
    auto ticksFor = [&](double height, Ranges& ranges) {
        // The tick count comes from the height, one tick per 1.6 label heights and at least 2.
        const int maxTicks = std::max(2, static_cast<int>(height / (label.height() * 1.6)));
        l.step = niceStep(ranges.yMax - ranges.yMin, maxTicks);
        if (!m_zoom) {
            // Unzoomed, the axis ends on a label.
            ranges.yMin = std::floor(ranges.yMin / l.step + 1e-9) * l.step;
            ranges.yMax = std::ceil(ranges.yMax / l.step - 1e-9) * l.step;
            if (ranges.yMax <= ranges.yMin)
                ranges.yMax = ranges.yMin + l.step;
        }
        l.ticks.clear();
        const double first = std::ceil(ranges.yMin / l.step - 1e-9) * l.step;
        // The loop stops after 200 ticks. A value within a billionth of a step of zero becomes
        // exactly 0, so its label reads as zero rather than a tiny remainder.
        for (double v = first; v <= ranges.yMax + l.step * 1e-9 && l.ticks.size() < 200; v += l.step)
            l.ticks.push_back(std::abs(v) < l.step * 1e-9 ? 0.0 : v);
        double width = 0;
        for (double v : l.ticks)
            width = std::max(width, label.horizontalAdvance(formatValue(v)));
        return width;
    };

    // The axis labels depend on the plot's height and the plot's left edge on their width, and
    // the bottom labels go on two rows when one row is too narrow for them: settle in two rounds.
    Ranges ranges = l.ranges;
    double tickWidth = ticksFor(bottomFor(false) - top, ranges);
    double left = target.left() + kMargin + titleWidth + tickWidth + 4 + kTickLength;
    l.plot = QRectF(QPointF(left, top), QPointF(right, bottomFor(false)));
    l.ranges = ranges;
    // Bottom labels are centred on their points. When a label starts less than 4 pixels past the
    // previous one's right edge, the labels go on two rows. The check uses the first round's plot
    // width.
    if (active) {
        double prevRight = -1e9;
        for (int i = 0; i < active->count(); ++i) {
            if (i < l.ranges.xMin || i > l.ranges.xMax)
                continue;
            const double w = label.horizontalAdvance(active->point(i).label);
            const double cx = l.x(i);
            if (cx - w / 2 < prevRight + 4) {
                l.staggered = true;
                break;
            }
            prevRight = cx + w / 2;
        }
    }
    // The second round starts again from unsnapped ranges, because ticksFor changed the first
    // copy. Two label rows shorten the plot, which can change the step and so the width of the
    // axis labels.
    ranges = m_zoom ? *m_zoom : l.autoRanges;
    tickWidth = ticksFor(bottomFor(l.staggered) - top, ranges);
    left = target.left() + kMargin + titleWidth + tickWidth + 4 + kTickLength;
    l.plot = QRectF(QPointF(left, top), QPointF(right, bottomFor(l.staggered)));
    l.ranges = ranges;
    // When unzoomed, autoRanges take the snapped ranges, so the Geometry returned by draw holds
    // the ranges actually drawn.
    if (!m_zoom)
        l.autoRanges = ranges;
    return l;
}

// One drawing of the scene: the geometry its parts share and a function per part, called in
// painting order. Each part leaves the painter's pen, brush and font to the next one as the
// parts before it left them to it.
struct ChartScene::Painter
{
    // The members are built in declaration order, so l is ready before off and back, which read
    // it.
    Painter(const ChartScene& scene, QPainter& painter, const QRect& target)
        : s(scene), p(painter), target(target), l(scene.layout(painter, target)),
          label(scene.m_labelFont, painter.device()), off(l.depth, -l.depth), back(l.plot.translated(off)),
          active(scene.activeSeries())
    {
    }

    const ChartScene& s;
    QPainter& p;
    const QRect target;
    const Layout l;
    const QFontMetricsF label;
    const QPointF off; ///< from the front plane to the back wall
    const QRectF back; ///< the back wall
    ChartSeries* const active;
    std::vector<QString> marks;   ///< of the active series' points
    std::vector<QPointF> anchors; ///< where each mark points to

    // True for indexes inside the drawn x range. Zooming can leave points outside it.
    bool shown(int index) const { return index >= l.ranges.xMin && index <= l.ranges.xMax; }

    void background();
    void title();
    void walls();
    void grid();
    void leftAxis();
    void bottomAxis();
    void askMarkTexts();
    void bars(const BarSeries& bars);
    void line(const LineSeries& line);
    void markBoxes();

    // The bar styles: `bar` spans the value from the base line, `cx` is the slot's centre and
    // `bw` the bar's width.
    void rectangleBar(const QRectF& bar, const QColor& c);
    void gradientBar(const QRectF& bar, const QColor& c);
    void arrowBar(const QRectF& bar, double cx, double bw, bool up, const QColor& c);
    void cylinderBar(const QRectF& bar, double cx, double bw, const QColor& c, QPointF& anchor);
    void ellipseBar(const QRectF& bar, const QColor& c);
    void pyramidBar(const QRectF& bar, double cx, bool inverted, const QColor& c, QPointF& anchor);
};

void ChartScene::Painter::background()
{
    if (s.m_gradientVisible) {
        QLinearGradient g(target.bottomLeft(), target.topRight());
        g.setColorAt(0, s.m_gradientStart);
        g.setColorAt(1, s.m_gradientEnd);
        p.fillRect(target, g);
    } else {
        p.fillRect(target, Qt::white);
    }
}

void ChartScene::Painter::title()
{
    // Each title line is centred across the target on the baseline that layout measured.
    p.setFont(s.m_titleFont);
    p.setPen(s.m_titleColor);
    const QFontMetricsF titleMetrics(s.m_titleFont, p.device());
    for (int i = 0; i < s.m_titleLines.size(); ++i) {
        const double w = titleMetrics.horizontalAdvance(s.m_titleLines[i]);
        p.drawText(
            QPointF(target.left() + (target.width() - w) / 2, l.titleBaselines[static_cast<std::size_t>(i)]),
            s.m_titleLines[i]);
    }
}

void ChartScene::Painter::walls()
{
    // The walls exist only in 3D: the back wall, the left side and the floor, joining the front
    // plane to the back.
    if (!s.m_view3D)
        return;
    p.setPen(QPen(QColor(128, 128, 128), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(back);
    p.drawPolygon(QPolygonF({l.plot.topLeft(), back.topLeft(), back.bottomLeft(), l.plot.bottomLeft()}));
    p.drawPolygon(
        QPolygonF({l.plot.bottomLeft(), back.bottomLeft(), back.bottomRight(), l.plot.bottomRight()}));
}

// Grid lines: on the back wall and across the left wall in 3D.
void ChartScene::Painter::grid()
{
    const QPen gridPen(QColor(128, 128, 128), 0, Qt::DotLine);
    if (s.m_leftGrid) {
        p.setPen(gridPen);
        for (double v : l.ticks) {
            const double y = l.y(v);
            // In 3D each value line runs diagonally across the left wall from the front plane,
            // then across the back wall.
            if (s.m_view3D) {
                p.drawLine(QPointF(l.plot.left(), y), QPointF(back.left(), y - l.depth));
                p.drawLine(QPointF(back.left(), y - l.depth), QPointF(back.right(), y - l.depth));
            } else {
                p.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
            }
        }
    }
    if (s.m_bottomGrid && active) {
        p.setPen(gridPen);
        // One vertical line for each shown point.
        for (int i = 0; i < active->count(); ++i) {
            if (!shown(i))
                continue;
            const double x = l.x(i);
            p.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.top()));
        }
    }
}

// Both axis lines, and the left axis' ticks, values and title.
void ChartScene::Painter::leftAxis()
{
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
    p.drawLine(l.plot.bottomLeft(), l.plot.bottomRight());
    p.setFont(s.m_labelFont);
    double labelsLeft = l.plot.left();
    for (double v : l.ticks) {
        const double y = l.y(v);
        p.drawLine(QPointF(l.plot.left() - kTickLength, y), QPointF(l.plot.left(), y));
        const QString text = s.formatValue(v);
        const double w = label.horizontalAdvance(text);
        // Values are right-aligned against the tick and centred on it vertically. labelsLeft finds
        // the widest value's left edge so the axis title clears it.
        const double x = l.plot.left() - kTickLength - 2 - w;
        labelsLeft = std::min(labelsLeft, x);
        p.drawText(QPointF(x, y - label.height() / 2 + label.ascent()), text);
    }
    if (!s.m_leftAxisTitle.isEmpty()) {
        // Rotated a quarter turn counter-clockwise, centred on the plot's height.
        const double w = label.horizontalAdvance(s.m_leftAxisTitle);
        p.save();
        // After the rotation the text runs upward from this point, which lies half its width below
        // the plot's centre, so the title is centred on the plot.
        p.translate(labelsLeft - 4 - label.descent(), l.plot.center().y() + w / 2);
        p.rotate(-90);
        p.drawText(QPointF(0, 0), s.m_leftAxisTitle);
        p.restore();
    }
}

// The points' ticks and labels, on two rows where one is too narrow.
void ChartScene::Painter::bottomAxis()
{
    if (!active)
        return;
    // Rows alternate over shown points only. This part draws with the black pen and label font
    // that leftAxis left.
    int row = 0;
    for (int i = 0; i < active->count(); ++i) {
        if (!shown(i))
            continue;
        const double x = l.x(i);
        p.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.bottom() + kTickLength));
        const QString& text = active->point(i).label;
        const double w = label.horizontalAdvance(text);
        const double baseline = l.plot.bottom() + kTickLength + 2 + label.ascent() +
                                (l.staggered && row % 2 == 1 ? label.height() : 0);
        p.drawText(QPointF(x - w / 2, baseline), text);
        ++row;
    }
}

// Mark texts are asked for once per point, in point order, before any point is drawn.
void ChartScene::Painter::askMarkTexts()
{
    if (!active)
        return;
    for (int i = 0; i < active->count(); ++i) {
        QString text;
        // A point gets an empty text when marks are hidden. The callback may replace the proposed
        // text and may depend on being asked for each point once, in order.
        if (active->marksVisible()) {
            text = active->proposedMarkText(i);
            if (active->m_onGetMarkText)
                active->m_onGetMarkText(*active, i, text);
        }
        marks.push_back(text);
    }
    // One anchor per point. The series parts fill them in, and markBoxes reads them in step with
    // marks.
    anchors.resize(static_cast<std::size_t>(active->count()));
}

void ChartScene::Painter::rectangleBar(const QRectF& bar, const QColor& c)
{
    if (s.m_view3D) {
        drawExtruded(p, rectPolygon(bar), c, c, l.depth);
    } else {
        p.setBrush(c);
        p.drawRect(bar);
    }
}

void ChartScene::Painter::gradientBar(const QRectF& bar, const QColor& c)
{
    // Shades from the colour at the bar's bottom to white at its top.
    QLinearGradient g(bar.bottomLeft(), bar.topLeft());
    g.setColorAt(0, c);
    g.setColorAt(1, Qt::white);
    if (s.m_view3D) {
        drawExtruded(p, rectPolygon(bar), g, c, l.depth);
    } else {
        p.setBrush(g);
        p.drawRect(bar);
    }
}

void ChartScene::Painter::arrowBar(const QRectF& bar, double cx, double bw, bool up, const QColor& c)
{
    // The head is at most half the bar width and never taller than the bar. The shaft is half the
    // bar's width. With bw 40 and a height of 100, the head is 20 high and the shaft 20 wide. A
    // negative value points the tip down.
    const double head = std::min(bw / 2, bar.height());
    const double sw = bw / 4;
    const double tip = up ? bar.top() : bar.bottom();
    const double foot = up ? bar.bottom() : bar.top();
    const double neck = up ? tip + head : tip - head;
    const QPolygonF arrow({QPointF(cx - sw, foot), QPointF(cx - sw, neck), QPointF(bar.left(), neck),
                           QPointF(cx, tip), QPointF(bar.right(), neck), QPointF(cx + sw, neck),
                           QPointF(cx + sw, foot)});
    if (s.m_view3D) {
        drawExtruded(p, arrow, c, c, l.depth);
    } else {
        p.setBrush(c);
        p.drawPolygon(arrow);
    }
}

// A body shaded across between an elliptic floor and a lighter elliptic lid, all inside the
// bar's height. Its mark points to the lid.
void ChartScene::Painter::cylinderBar(const QRectF& bar, double cx, double bw, const QColor& c,
                                      QPointF& anchor)
{
    // The ellipses are a quarter of the width high, or the depth if larger in 3D, but never taller
    // than the bar itself.
    const double eh = std::min(s.m_view3D ? std::max(l.depth, bw / 4) : bw / 4, bar.height());
    const QRectF lid(bar.left(), bar.top(), bw, eh);
    const QRectF floor(bar.left(), bar.bottom() - eh, bw, eh);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, c.darker(140));
    g.setColorAt(0.4, c.lighter(130));
    g.setColorAt(1, c.darker(160));
    QPainterPath body;
    // The rectangle from lid centre to floor centre, united with the floor ellipse by the winding
    // fill, gives a body with a rounded bottom.
    body.addRect(QRectF(QPointF(bar.left(), lid.center().y()), QPointF(bar.right(), floor.center().y())));
    body.addEllipse(floor);
    body.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body.simplified());
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(QPointF(bar.left(), lid.center().y()), QPointF(bar.left(), floor.center().y()));
    p.drawLine(QPointF(bar.right(), lid.center().y()), QPointF(bar.right(), floor.center().y()));
    p.setBrush(Qt::NoBrush);
    // Only the lower half of the floor's outline is drawn. Qt's angles count sixteenths of a
    // degree, so this runs from 180 to 360 degrees.
    p.drawArc(floor, 180 * 16, 180 * 16);
    p.setBrush(c.lighter(120));
    // The lid goes on last, over the body's top.
    p.drawEllipse(lid);
    anchor = QPointF(cx, bar.top());
}

void ChartScene::Painter::ellipseBar(const QRectF& bar, const QColor& c)
{
    if (s.m_view3D) {
        // A disc: its rim is the hull of the front and the pushed-back ellipse.
        const QPolygonF front = ellipsePolygon(bar);
        p.setBrush(c.darker(150));
        p.drawPolygon(convexHull(front + front.translated(off)));
    }
    p.setBrush(c);
    p.drawEllipse(bar);
}

// In 3D a pyramid stands on a square base with its apex above the base's centre; the inverted
// one hangs from a square lid with its apex below, and its mark points above the lid.
void ChartScene::Painter::pyramidBar(const QRectF& bar, double cx, bool inverted, const QColor& c,
                                     QPointF& anchor)
{
    const double d = l.depth;
    if (!s.m_view3D) {
        p.setBrush(c);
        p.drawPolygon(inverted ? QPolygonF({bar.topLeft(), bar.topRight(), QPointF(cx, bar.bottom())})
                               : QPolygonF({bar.bottomLeft(), bar.bottomRight(), QPointF(cx, bar.top())}));
        anchor = QPointF(cx, bar.top());
    } else if (!inverted) {
        // Half the depth to the right and up puts the apex above the centre of the square base.
        // The side face is drawn before the front face. The mark's anchor keeps the value bars()
        // gave it, which is this apex.
        const QPointF apex(cx + d / 2, bar.top() - d / 2);
        p.setBrush(c.darker(150));
        p.drawPolygon(QPolygonF({bar.bottomRight(), bar.bottomRight() + off, apex}));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({bar.bottomLeft(), bar.bottomRight(), apex}));
    } else {
        const QPointF apex(cx + d / 2, bar.bottom() - d / 2);
        p.setBrush(c.lighter(125));
        p.drawPolygon(QPolygonF({bar.topLeft(), bar.topRight(), bar.topRight() + off, bar.topLeft() + off}));
        p.setBrush(c.darker(150));
        p.drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + off, apex}));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({bar.topLeft(), bar.topRight(), apex}));
        anchor = QPointF(cx + d / 2, bar.top() - d);
    }
}

void ChartScene::Painter::bars(const BarSeries& bars)
{
    using Style = BarSeries::BarStyle;
    const Style style = bars.barStyle();
    // The bar's width is its percentage of a slot. The base line is value 0, held inside the y
    // range, so bars grow from the nearest range edge when 0 is not shown.
    const double bw = l.slotWidth() * bars.barWidthPercent() / 100.0;
    const double base = l.y(std::clamp(0.0, l.ranges.yMin, l.ranges.yMax));
    const double d = l.depth;
    // Shapes that taper or round off have nothing to show without a height; a flat box still
    // marks the slot.
    const bool boxy = style == Style::Rectangle || style == Style::RectGradient;
    // Every point is drawn, shown or not. When zoomed, the clip set in draw hides those outside
    // the plot.
    for (int i = 0; i < bars.count(); ++i) {
        const auto& pt = bars.point(i);
        const double cx = l.x(i);
        const double top = l.y(pt.value);
        const QRectF bar(QPointF(cx - bw / 2, std::min(top, base)),
                         QPointF(cx + bw / 2, std::max(top, base)));
        QPointF& anchor = anchors[static_cast<std::size_t>(i)];
        // The default anchor is the top of the bar's pushed-back face. Style functions may move
        // it.
        anchor = QPointF(cx + d / 2, top - d / 2);
        const QColor c = pt.color;
        p.setPen(QPen(Qt::black, 0));
        // A bar under half a pixel high is skipped, except for the box styles, but its mark still
        // points to the base line.
        if (!boxy && bar.height() < 0.5) {
            anchor = QPointF(cx + d / 2, base - d / 2);
            continue;
        }
        switch (style) {
        case Style::Rectangle:
            rectangleBar(bar, c);
            break;
        case Style::RectGradient:
            gradientBar(bar, c);
            break;
        case Style::Arrow:
            arrowBar(bar, cx, bw, pt.value >= 0, c);
            break;
        case Style::Cylinder:
            cylinderBar(bar, cx, bw, c, anchor);
            break;
        case Style::Ellipse:
            ellipseBar(bar, c);
            break;
        case Style::Pyramid:
        case Style::InvPyramid:
            pyramidBar(bar, cx, style == Style::InvPyramid, c, anchor);
            break;
        }
        // In 2D the mark points to the bar's value end: the top for a positive value, the bottom
        // for a negative one. Cylinders keep the anchor on their lid.
        if (!s.m_view3D && style != Style::Cylinder)
            anchor = QPointF(cx, pt.value >= 0 ? bar.top() : bar.bottom());
    }
}

void ChartScene::Painter::line(const LineSeries& line)
{
    QPolygonF pts;
    for (int i = 0; i < line.count(); ++i)
        pts << QPointF(l.x(i), l.y(line.point(i).value));
    p.setPen(QPen(line.color(), line.lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // In 3D each segment gets a ribbon face to the back, filled with a light shade of the line
    // colour.
    if (s.m_view3D) {
        // A ribbon along the line, as deep as the chart.
        p.setBrush(line.color().lighter(250));
        for (int i = 0; i + 1 < pts.size(); ++i)
            p.drawPolygon(QPolygonF({pts[i], pts[i + 1], pts[i + 1] + off, pts[i] + off}));
    } else {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(pts);
    }
    p.setPen(QPen(line.pointerColor().darker(130), 0));
    p.setBrush(line.pointerColor());
    const double r = line.pointerRadius();
    for (int i = 0; i < pts.size(); ++i) {
        // In 2D off is zero, so the anchor is just above the pointer.
        p.drawEllipse(pts[i], r, r);
        // In 3D the mark stands above the ribbon's back edge, where it stays readable.
        anchors[static_cast<std::size_t>(i)] = pts[i] + off - QPointF(0, r);
    }
}

// Marks: boxes on arrows above the bars, bare text above the line's points.
void ChartScene::Painter::markBoxes()
{
    p.setFont(s.m_labelFont);
    const bool barMarks = dynamic_cast<const BarSeries*>(active) != nullptr;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].isEmpty())
            continue;
        const QPointF a = anchors[i];
        const double w = label.horizontalAdvance(marks[i]);
        // A mark centred on its point, but moved in where it would stick out beside the plot.
        const double left =
            std::clamp(a.x() - w / 2, l.plot.left() + 2, std::max(l.plot.left() + 2, target.right() - w - 4));
        if (barMarks) {
            // The box sits kMarkArrow above the anchor, and a line joins the anchor to the box's
            // bottom.
            const QRectF box(left - 3, a.y() - kMarkArrow - label.height() - 2, w + 6, label.height() + 2);
            p.setPen(QPen(QColor(64, 64, 64), 0));
            p.drawLine(a, QPointF(a.x(), box.bottom()));
            p.setBrush(QColor(255, 255, 225));
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawText(QPointF(box.left() + 3, box.top() + 1 + label.ascent()), marks[i]);
        } else {
            p.setPen(Qt::black);
            p.drawText(QPointF(left, a.y() - 2 - label.descent()), marks[i]);
        }
    }
}

ChartScene::Geometry ChartScene::draw(QPainter& p, const QRect& target)
{
    // save and restore leave the caller's painter as it was. The parts are painted from back to
    // front.
    p.save();
    Painter painter(*this, p, target);
    painter.background();
    painter.title();
    painter.walls();
    painter.grid();
    painter.leftAxis();
    painter.bottomAxis();
    // The series, clipped to the plot when zoomed in, and smoothed; the marks stay sharp.
    if (m_zoom)
        p.setClipRect(painter.l.plot.united(painter.back).adjusted(0, 0, 1, 1).toAlignedRect());
    p.setRenderHint(QPainter::Antialiasing, true);
    // Mark texts are asked for after the axes and before the series, so they exist before any
    // anchor is set.
    painter.askMarkTexts();
    if (const auto* bars = dynamic_cast<const BarSeries*>(painter.active))
        painter.bars(*bars);
    else if (const auto* line = dynamic_cast<const LineSeries*>(painter.active))
        painter.line(*line);
    p.setRenderHint(QPainter::Antialiasing, false);
    painter.markBoxes();
    p.restore();
    // Returns the plot rectangle and the ranges as this drawing used them.
    return {painter.l.plot, painter.l.ranges, painter.l.autoRanges};
}

QImage ChartScene::toImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Filled white first, so any part painted semi-transparent lies on white.
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p, QRect(QPoint(0, 0), size));
    return image;
}

std::string ChartScene::toMetafile(QSize size)
{
    WmfPaintDevice device(size);
    {
        QPainter p(&device);
        draw(p, QRect(QPoint(0, 0), size));
    }
    return device.bytes();
}

void ChartScene::setZoomRanges(const std::optional<Ranges>& ranges)
{
    // An empty optional returns the chart to its automatic ranges.
    m_zoom = ranges;
    changed();
}

} // namespace evidor
