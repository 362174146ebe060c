// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColorCombo.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace evidor {

namespace {

struct NamedColor
{
    QColor color;
    const char* name;
};

// The colours a Windows colour box offers, with their Slovak names.
const NamedColor kColors[] = {
    {QColor(0, 0, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Čierna")},
    {QColor(128, 0, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Gaštanová")},
    {QColor(0, 128, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Zelená")},
    {QColor(128, 128, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Olivová")},
    {QColor(0, 0, 128), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Námornícka")},
    {QColor(128, 0, 128), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Fialová")},
    {QColor(0, 128, 128), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Modrozelená")},
    {QColor(128, 128, 128), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Sivá")},
    {QColor(192, 192, 192), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Strieborná")},
    {QColor(255, 0, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Červená")},
    {QColor(0, 255, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Limetková")},
    {QColor(255, 255, 0), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Žltá")},
    {QColor(0, 0, 255), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Modrá")},
    {QColor(255, 0, 255), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Purpurová")},
    {QColor(0, 255, 255), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Azúrová")},
    {QColor(255, 255, 255), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Biela")},
    {QColor(255, 255, 191), QT_TRANSLATE_NOOP("evidor::ColorCombo", "Svetložltá")},
};

// A colour outside the list is named by its parts, in the words of the colour dialog.
QString customColorName(const QColor& c)
{
    return ColorCombo::tr("Vlastná (%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QIcon swatch(const QColor& c)
{
    QPixmap pm(24, 12);
    pm.fill(c);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

} // namespace

ColorCombo::ColorCombo(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 12));
    for (const auto& c : kColors)
        addColorItem(c.color, tr(c.name));
    addItem(tr("Iná..."));
    m_otherIndex = count() - 1;
    m_color = kColors[0].color;
    askColor = [this](const QColor& current) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(current, this, tr("Vyberte farbu"));
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    connect(this, &QComboBox::activated, this, &ColorCombo::itemChosen);
}

void ColorCombo::addColorItem(const QColor& color, const QString& name)
{
    const int at = m_otherIndex < 0 ? count() : m_otherIndex;
    insertItem(at, swatch(color), name, color);
    if (m_otherIndex >= 0)
        ++m_otherIndex;
}

int ColorCombo::indexOf(const QColor& color) const
{
    for (int i = 0; i < count(); ++i) {
        const QVariant v = itemData(i);
        if (v.isValid() && v.value<QColor>() == color)
            return i;
    }
    return -1;
}

void ColorCombo::setColor(const QColor& color)
{
    int i = indexOf(color);
    if (i < 0) {
        addColorItem(color, customColorName(color));
        i = indexOf(color);
    }
    {
        const QSignalBlocker block(this);
        setCurrentIndex(i);
    }
    if (color != m_color) {
        m_color = color;
        emit colorChanged(m_color);
    }
}

void ColorCombo::setSwatchOnly(bool on)
{
    m_swatchOnly = on;
    update();
}

void ColorCombo::paintEvent(QPaintEvent* event)
{
    if (!m_swatchOnly) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()
                            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
                            .adjusted(2, 3, -2, -3);
    p.fillRect(field, m_color);
    p.setPen(Qt::black);
    p.drawRect(field.adjusted(0, 0, -1, -1));
}

void ColorCombo::itemChosen(int index)
{
    if (index == m_otherIndex) {
        const auto chosen = askColor ? askColor(m_color) : std::nullopt;
        if (chosen)
            setColor(*chosen);
        else
            setColor(m_color); // back to the colour held
        return;
    }
    setColor(itemData(index).value<QColor>());
}

} // namespace evidor
