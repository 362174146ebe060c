// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace evidor {

namespace {

double luminance(const QColor& c)
{
    // sRGB's transfer curve is undone per channel: small values are linear (s / 12.92), larger
    // ones follow the 2.4 power. For example, 128 gives s ≈ 0.502, then ((0.502 + 0.055) /
    // 1.055)^2.4 ≈ 0.216.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // toRgb lets a colour held as HSV or CMYK still give its red, green and blue.
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// Chooses the text colour again when the application's palette changes.
class ReadableColorKeeper : public QObject
{
public:
    // The keeper is the widget's child, so it is deleted with it. It applies the colour once at
    // once, then again on each palette or style change the filter sees.
    ReadableColorKeeper(QWidget* widget, const QColor& wanted) : QObject(widget), m_wanted(wanted)
    {
        widget->installEventFilter(this);
        apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The base filter is returned, so the event still reaches the widget; the keeper only
        // reacts to it.
        if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::StyleChange)
            apply(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(QWidget* widget) const
    {
        // Backgrounds and fallback colours come from the application's palette for this widget,
        // not the widget's own, so a colour apply set earlier is never measured against.
        const QPalette app = QApplication::palette(widget);
        QPalette own = widget->palette();
        // Only the Active and Inactive groups are chosen again; the Disabled group keeps whatever
        // the widget's palette already holds.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor background = app.color(group, QPalette::Window);
            QPalette groupPalette = app;
            // readableColor reads link, highlight and text through palette.color(role), which uses
            // the current group, so the copy is switched to this group first.
            groupPalette.setCurrentColorGroup(group);
            own.setColor(group, QPalette::WindowText, readableColor(m_wanted, background, groupPalette));
        }
        widget->setPalette(own);
    }

    QColor m_wanted;
};

} // namespace

// The result is the same whichever colour comes first. Black on white gives (1 + 0.05) / (0 +
// 0.05) = 21, and equal colours give 1.
double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColor(const QColor& wanted, const QColor& background, const QPalette& palette,
                     QPalette::ColorRole text)
{
    // Candidates are tried in order and an invalid one is skipped. The fallback text colour below
    // is returned without checking its contrast.
    for (const QColor& c : {wanted, palette.color(QPalette::Link), palette.color(QPalette::Highlight)})
        if (c.isValid() && contrastRatio(c, background) >= kReadableContrast)
            return c;
    return palette.color(text);
}

void setReadableTextColor(QWidget* widget, const QColor& wanted)
{
    new ReadableColorKeeper(widget, wanted);
}

} // namespace evidor
