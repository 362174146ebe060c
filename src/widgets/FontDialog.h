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
/// replaced (tests answer it).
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

private:
    std::optional<TFontChoice> askWithDialog(const TFontChoice& start);
    QWidget* m_parent;
};

} // namespace evidor
