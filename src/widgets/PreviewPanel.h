// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

namespace evidor {

/// A panel whose background is one colour, a colour gradient drawn in 200 steps (left to right,
/// or top to bottom), or a picture tiled from its top-left corner; fixed lines are drawn over
/// the background, under the children.
///
/// The children placed on it may be named as its elements: a screen reader then sees the panel
/// as a list of them (PreviewAccessible), each with its name, position and shown flag, and the
/// keyboard reaches them: Page Down and Page Up select the next and the previous element, the
/// Menu key and Shift+F10 open the selected element's context menu. What selecting, the shown
/// flag and the menu mean is the owner's, through the hooks below.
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

    /// The children that are elements, in the order the keys and a screen reader walk them; each
    /// is named by its accessible name.
    void setElements(const QList<QWidget*>& elements);
    QList<QWidget*> elements() const;
    int indexOfElement(const QWidget* element) const;

    std::function<QWidget*()> selectedElement;                ///< the element selected, or null
    std::function<void(QWidget*)> selectElement;              ///< selects an element as a click does
    std::function<bool(const QWidget*)> elementShown;         ///< the element's shown flag
    std::function<void(QWidget*, QPoint global)> elementMenu; ///< opens an element's context menu

    /// Whether the keyboard focus is on the panel or on anything lying on it.
    bool focusInside() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Mode m_mode = Mode::Colour;
    QColor m_color;
    QColor m_first;
    QColor m_last;
    bool m_vertical = false;
    QImage m_picture;
    QPixmap m_tile;
    QVector<QRect> m_lines;
    QList<QPointer<QWidget>> m_elements;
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
