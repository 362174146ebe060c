// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PreviewPanel.h"

#include "widgets/AccessibleItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace evidor {

// This colour fills Colour mode and lies under Picture mode until setColor changes it.
PreviewPanel::PreviewPanel(QWidget* parent) : QWidget(parent), m_color(0xA8, 0xB8, 0x90)
{
    // Every paint fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPanel::setColor(const QColor& color)
{
    // Each setter switches the mode and leaves the other modes' stored values as they were.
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
    // The crop uses the panel's size at this call: an 800×600 picture on a 640×480 panel keeps
    // 640×480, even if the panel grows later.
    m_mode = Mode::Picture;
    // Only the panel's top-left share of a larger picture can show; the rest is not kept.
    m_picture =
        picture.width() > width() || picture.height() > height()
            ? picture.copy(0, 0, std::min(picture.width(), width()), std::min(picture.height(), height()))
            : picture;
    // The pixmap is converted once here rather than on every paint.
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
        // Step i of kGradientSteps - 1 is found by integer interpolation between the two channel
        // values.
        auto channel = [](int a, int b, int i) { return a + (b - a) * i / (kGradientSteps - 1); };
        for (int at = 0; at < length; ++at) {
            // Adding (length - 1) / 2 rounds to the nearest step. If kGradientSteps is 200 and the
            // length 100, at 0 gives 49 / 99 = 0 and at 99 gives (99·199 + 49) / 99 = 199, the
            // last step. A length of 1 gives step 0.
            const int i = length > 1 ? (at * (kGradientSteps - 1) + (length - 1) / 2) / (length - 1) : 0;
            const QColor c(channel(m_first.red(), m_last.red(), i),
                           channel(m_first.green(), m_last.green(), i),
                           channel(m_first.blue(), m_last.blue(), i));
            // Each position is filled as a one-pixel line across the panel.
            p.fillRect(m_vertical ? QRect(0, at, w, 1) : QRect(at, 0, 1, h), c);
        }
        break;
    }
    case Mode::Picture:
        // The colour fills whatever the picture leaves uncovered or transparent.
        p.fillRect(rect(), m_color);
        if (!m_picture.isNull())
            p.drawTiledPixmap(rect(), m_tile);
        break;
    }
    // The fixed lines are drawn black over every mode.
    for (const QRect& line : m_lines)
        p.fillRect(line, Qt::black);
}

void PreviewPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBackground(p);
    // The same rectangle is drawn solid white, then dotted black, so the frame shows on both light
    // and dark backgrounds.
    if (hasFocus()) {
        // The focus on the panel itself (no element selected yet) is seen on any background.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PreviewPanel::setElements(const QList<QWidget*>& elements)
{
    // Filters are removed from the old elements; deleted ones, now null, are skipped.
    for (const QPointer<QWidget>& e : m_elements)
        if (e)
            e->removeEventFilter(this);
    m_elements.clear();
    for (QWidget* e : elements) {
        // Elements are held as QPointer, so a deleted element simply drops out of elements().
        m_elements << e;
        // A move or a new size is a new position for a screen reader.
        e->installEventFilter(this);
    }
    // With no elements, the panel cannot take the keyboard focus.
    setFocusPolicy(elements.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    // The static flag makes one connection for the whole application, shared by all panels. It is
    // made at the first setElements that finds an application object.
    static bool watching = false;
    if (!watching && qApp) {
        watching = true;
        // The element selected is the one focused for a screen reader, whichever widget of the
        // panel (the panel, a selection handle) holds the keyboard focus; told after Qt has told
        // of that widget.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            // The loop walks up from the newly focused widget to the nearest PreviewPanel, the
            // widget itself included, and stops at the first one it finds.
            for (QWidget* w = now; w; w = w->parentWidget()) {
                auto* panel = qobject_cast<PreviewPanel*>(w);
                if (!panel)
                    continue;
                QPointer<PreviewPanel> guard(panel);
                // A zero timer defers the notice until Qt's own focus notice has passed. The guard
                // skips it if the panel was deleted in the meantime.
                QTimer::singleShot(0, panel, [guard] {
                    if (guard && guard->focusInside() && guard->selectedElement)
                        AccessibleItemOwner::notifyItemFocused(
                            guard, guard->indexOfElement(guard->selectedElement()));
                });
                break;
            }
        });
    }
}

QList<QWidget*> PreviewPanel::elements() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& e : m_elements)
        if (e)
            out << e;
    return out;
}

int PreviewPanel::indexOfElement(const QWidget* element) const
{
    // A null pointer, or a widget that is not an element, gives -1.
    return element ? static_cast<int>(elements().indexOf(const_cast<QWidget*>(element))) : -1;
}

bool PreviewPanel::focusInside() const
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

bool PreviewPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Notices are sent only while accessibility is active. A move or resize changes both the
    // position text and the location.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && QAccessible::isActive()) {
        const int i = indexOfElement(qobject_cast<QWidget*>(watched));
        if (i >= 0) {
            QAccessibleEvent moved(this, QAccessible::DescriptionChanged);
            moved.setChild(i);
            QAccessible::updateAccessibility(&moved);
            QAccessibleEvent location(this, QAccessible::LocationChanged);
            location.setChild(i);
            QAccessible::updateAccessibility(&location);
        }
    }
    // The base filter is returned, so the event still reaches the element.
    return QWidget::eventFilter(watched, event);
}

void PreviewPanel::keyPressEvent(QKeyEvent* event)
{
    const QList<QWidget*> all = elements();
    QWidget* selected = selectedElement ? selectedElement() : nullptr;
    const int at = indexOfElement(selected);
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    // Page keys cycle through the elements and wrap; with no selection they start at the first or
    // the last. With n = 3, PageDown from 2 gives 0, and PageUp from 0 gives (0 + 2) % 3 = 2;
    // adding n - 1 instead of subtracting 1 keeps the value non-negative.
    if (!all.isEmpty() && (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)) {
        const int n = static_cast<int>(all.size());
        const int next = at < 0 ? (event->key() == Qt::Key_PageDown ? 0 : n - 1)
                                : (at + (event->key() == Qt::Key_PageDown ? 1 : n - 1)) % n;
        if (selectElement)
            selectElement(all[next]);
        // The key is accepted even without selectElement, so it goes no further.
        event->accept();
        return;
    }
    // The Menu key or Shift+F10 opens the menu below the selected element. With no selection, the
    // key falls through to the base handler.
    if (menuKey && at >= 0 && elementMenu) {
        elementMenu(selected, selected->mapToGlobal(QPoint(0, selected->height())));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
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
    // Out-of-range values are clamped: 150 gives 100 and -5 gives 0.
    m_percent = std::clamp(percent, 0, 100);
    update();
}

void BarShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The first filledWidth() pixels from the left take the filled colour; the rest, up to the
    // right edge, take the unfilled one.
    const int filled = filledWidth();
    p.fillRect(0, 0, filled, height(), m_filled);
    p.fillRect(filled, 0, width() - filled, height(), m_unfilled);
}

} // namespace evidor
