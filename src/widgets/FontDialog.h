// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/LayoutRules.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace evidor {

/// A font dialog that remembers the font last chosen in it and starts from that: face, size,
/// colour and style, with no size limits. The asking goes through `ask`, a real dialog unless
/// replaced (tests answer it). Confirmed without a change, the real dialog gives back exactly the
/// font it started from; Enter confirms it and Escape cancels it, wherever the focus is.
class FontDialog : public QObject
{
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    /// The font the dialog starts from; after a confirmed `execute`, the one chosen.
    TFontChoice Font;

    /// Shows the dialog; true when the user confirmed it, `Font` then holding the choice.
    bool execute();

    std::function<std::optional<TFontChoice>(const TFontChoice& start)> ask;

    /// The Qt font that shows a choice (Qt substitutes a face that is not installed).
    static QFont toQFont(const TFontChoice& font);
    /// The style of an installed `family` that draws the weight and slant asked for, whatever the
    /// family calls it ("Book", "Roman", ...); empty for a family with no styles.
    static QString matchingStyle(const QString& family, bool bold, bool italic);
    /// A font's family without the foundry Qt's dialog may add to it ("URW Gothic [urw]").
    static QString familyName(const QFont& font);

private:
    std::optional<TFontChoice> askWithDialog(const TFontChoice& start);
    QWidget* m_parent;
};

} // namespace evidor
