// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FontDialog.h"

#include "widgets/ColorCombo.h"
#include "widgets/QtColor.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace evidor {

FontDialog::FontDialog(QWidget* parent) : QObject(parent), m_parent(parent)
{
    ask = [this](const TFontChoice& start) { return askWithDialog(start); };
}

bool FontDialog::execute()
{
    const auto chosen = ask ? ask(Font) : std::nullopt;
    if (!chosen)
        return false;
    Font = *chosen;
    return true;
}

QFont FontDialog::toQFont(const TFontChoice& font)
{
    QFont f(QString::fromStdString(font.Name));
    // A size the meter may hold but no screen can show is drawn at the nearest one that can.
    f.setPointSize(std::clamp(font.Size, 1, 500));
    f.setBold(font.Style.contains(fsBold));
    f.setItalic(font.Style.contains(fsItalic));
    f.setUnderline(font.Style.contains(fsUnderline));
    f.setStrikeOut(font.Style.contains(fsStrikeOut));
    return f;
}

namespace {

// Qt's font dialog embedded in ours. Its own Enter (in the family and style lists) and Escape
// would close only the embedded part and leave the colour row alone in the window; they answer
// ours instead, once.
class EmbeddedFontDialog : public QFontDialog
{
public:
    explicit EmbeddedFontDialog(QDialog* outer) : QFontDialog(outer), m_outer(outer)
    {
        // A list taking the focus without a current entry makes its first entry current: the size
        // list, for a size it does not offer (13), would turn it into 6 unasked.
        for (QAbstractItemView* list : findChildren<QAbstractItemView*>())
            list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* list = qobject_cast<QAbstractItemView*>(watched);
                list && !list->currentIndex().isValid()) {
                list->viewport()->update();
                return true;
            }
        return QFontDialog::eventFilter(watched, event);
    }
    void done(int result) override
    {
        if (result == QDialog::Accepted)
            m_outer->accept();
        else
            m_outer->reject();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Its hidden buttons are no default: Enter from a field of the chooser confirms here.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
            accept();
            return;
        }
        QFontDialog::keyPressEvent(event);
    }

private:
    QDialog* m_outer;
};

} // namespace

QString FontDialog::matchingStyle(const QString& family, bool bold, bool italic)
{
    // Families name their upright regular style "Regular", "Normal", "Book", "Roman", "Light" or
    // "Medium"; Qt's dialog finds only the first two and otherwise selects its list's first
    // style, which may be "Oblique". So the style is chosen here by what it draws: its weight
    // and whether it slants (italic or oblique).
    const int weight = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont f = QFontDatabase::font(family, style, 12);
        int score = std::abs(f.weight() - weight) * 100;
        if ((f.style() != QFont::StyleNormal) != italic)
            score += 1000000;
        score += static_cast<int>(style.size()); // "Book" before "Condensed Book"
        if (score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

QString FontDialog::familyName(const QFont& font)
{
    // The dialog lists a family made by two foundries twice, as "URW Gothic [urw]": the meter
    // knows faces by their family's name alone.
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    return font.family().remove(foundry);
}

std::optional<TFontChoice> FontDialog::askWithDialog(const TFontChoice& start)
{
    // Qt's font dialog has no colour; it is embedded with a colour picker beside it.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(tr("Písmo"));
    auto* fonts = new EmbeddedFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A face this system lacks (the meter's "MS Sans Serif") is shown as the nearest one it has,
    // in the style of that face that draws the stored weight and slant.
    QFont shown = toQFont(start);
    shown.setFamily(QFontInfo(shown).family());
    shown.setStyleName(matchingStyle(shown.family(), shown.bold(), shown.italic()));
    fonts->setCurrentFont(shown);
    const QFont opened = fonts->currentFont();
    // Another family keeps the weight and slant shown so far, whatever it calls that style. Queued:
    // the dialog is still inside its own list's change when it tells of it.
    auto last = std::make_shared<QFont>(opened);
    QObject::connect(
        fonts, &QFontDialog::currentFontChanged, fonts,
        [fonts, last](const QFont& now) {
            if (fonts->currentFont() != now)
                return; // another change follows, and is told of too
            if (now.family() != last->family()) {
                const QString style = matchingStyle(now.family(), last->bold(), last->italic());
                if (!style.isEmpty() && style != now.styleName()) {
                    QFont kept = now;
                    kept.setStyleName(style);
                    *last = kept;
                    fonts->setCurrentFont(kept);
                    return;
                }
            }
            *last = now;
        },
        Qt::QueuedConnection);
    auto* color = new ColorCombo(&dialog);
    color->setColor(toQColor(start.Color));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Farba:"), &dialog));
    colorRow->addWidget(color, 1);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(fonts);
    column->addLayout(colorRow);
    column->addWidget(buttons);
    // The embedded dialog's own buttons are hidden but would stay its default: Enter confirms
    // through the visible OK.
    for (QPushButton* b : fonts->findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // What the user left as the dialog opened stays exactly as it was given: the face's name,
    // the size, each style.
    const QFont f = fonts->currentFont();
    TFontChoice chosen;
    chosen.Name = f.family() == opened.family() ? start.Name : familyName(f).toStdString();
    chosen.Size = f.pointSize() == opened.pointSize() || f.pointSize() <= 0 ? start.Size : f.pointSize();
    chosen.Color = pickedColor(color->color(), start.Color);
    const bool sameStyle =
        f.styleName() == opened.styleName() && f.weight() == opened.weight() && f.style() == opened.style();
    const auto keep = [&](TFontStyle style, bool now, bool before) {
        if (now == before ? start.Style.contains(style) : now)
            chosen.Style.include(style);
    };
    keep(fsBold, sameStyle ? opened.bold() : f.bold(), opened.bold());
    keep(fsItalic, sameStyle ? opened.italic() : f.italic(), opened.italic());
    keep(fsUnderline, f.underline(), opened.underline());
    keep(fsStrikeOut, f.strikeOut(), opened.strikeOut());
    return chosen;
}

} // namespace evidor
