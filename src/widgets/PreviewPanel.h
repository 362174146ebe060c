#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace evidor {

/// A panel whose background is one colour, a colour gradient drawn in 200 steps (left to right,
/// or top to bottom), or a picture tiled from its top-left corner; fixed lines are drawn over
/// the background, under the children.
class PreviewPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGradientSteps = 200;

    explicit PreviewPanel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setGradient(const QColor& first, const QColor& last, bool vertical);
    /// Tiles `picture` (as much of it as the panel's present size shows); a null picture shows
    /// the panel's colour.
    void setPicture(const QImage& picture);
    /// Filled rectangles drawn in black over any background.
    void setFixedLines(const QVector<QRect>& lines);

    enum class Mode
    {
        Colour,
        Gradient,
        Picture
    };
    Mode mode() const { return m_mode; }
    bool vertical() const { return m_vertical; }
    const QImage& picture() const { return m_picture; }

    /// Paints the background and the lines (not the children) onto `painter`.
    void paintBackground(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mode m_mode = Mode::Colour;
    QColor m_color;
    QColor m_first;
    QColor m_last;
    bool m_vertical = false;
    QImage m_picture;
    QPixmap m_tile;
    QVector<QRect> m_lines;
};

/// A borderless progress bar shown partly filled: the filled part from the left in one colour,
/// the rest in another.
class BarShape : public QWidget
{
    Q_OBJECT
public:
    explicit BarShape(QWidget* parent = nullptr);
    void setColors(const QColor& filled, const QColor& unfilled);
    void setPercent(int percent);
    /// The width of the filled part, in pixels.
    int filledWidth() const { return width() * m_percent / 100; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_filled;
    QColor m_unfilled;
    int m_percent = 40;
};

} // namespace evidor
