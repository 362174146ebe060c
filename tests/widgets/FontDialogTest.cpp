// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FontDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>

using namespace evidor;

namespace {

// Runs `answer` on the modal dialog that opens next, as soon as it is up.
void whenModal(std::function<void(QDialog*)> answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        // A dialog the answer did not close fails the test instead of waiting forever.
        QTimer::singleShot(3000, [d = QPointer<QDialog>(dialog)] {
            if (d && d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
    });
    poll->start(20);
}

// The lists of Qt's font dialog, in the order it makes them: family, style, size.
QListView* list(QDialog* dialog, int which)
{
    auto* fonts = dialog->findChild<QFontDialog*>();
    if (!fonts)
        return nullptr;
    const auto lists = fonts->findChildren<QListView*>();
    return which < lists.size() ? lists[which] : nullptr;
}

QString selected(QListView* l)
{
    return l ? l->currentIndex().data().toString() : QString();
}

// What the dialog showed when it opened, then the keys it was closed with.
struct Opening
{
    QString family;
    QString style;
    bool italic = false;
    bool bold = false;
    bool emptied = false; ///< the chooser was gone while the window stayed
};

// Opens the real dialog on `start` and presses `key` in the widget `where` picks.
std::optional<TFontChoice> ask(const TFontChoice& start, Qt::Key key, Opening& seen,
                               std::function<QWidget*(QDialog*)> where)
{
    FontDialog d;
    d.Font = start;
    whenModal([&](QDialog* dialog) {
        auto* fonts = dialog->findChild<QFontDialog*>();
        seen.family = selected(list(dialog, 0));
        seen.style = selected(list(dialog, 1));
        seen.italic = fonts->currentFont().italic();
        seen.bold = fonts->currentFont().bold();
        if (const char* dir = std::getenv("EVIDOR_SHOT_DIR"); dir && start == TFontChoice{})
            dialog->grab().save(QString::fromLocal8Bit(dir) + "/font-dialog.png");
        QWidget* target = where(dialog);
        target->setFocus();
        QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // One key closes the whole window, never the chooser inside it alone.
        seen.emptied = dialog->isVisible() && !fonts->isVisible();
    });
    if (!d.execute())
        return std::nullopt;
    return d.Font;
}

bool hasStyle(const QString& family, const char* style)
{
    return QFontDatabase::styles(family).contains(QLatin1String(style));
}

const TFontStyles kStyleSets[] = {
    {}, {fsBold}, {fsItalic}, {fsBold, fsItalic}, {fsUnderline}, {fsBold, fsItalic, fsUnderline}};

std::string styleText(TFontStyles s)
{
    std::string t;
    for (const auto& [bit, name] :
         {std::pair{fsBold, "bold"}, std::pair{fsItalic, "italic"}, std::pair{fsUnderline, "underline"},
          std::pair{fsStrikeOut, "strike-out"}})
        if (s.contains(bit))
            t += (t.empty() ? "" : "+") + std::string(name);
    return t.empty() ? "regular" : t;
}

} // namespace

// The layout editor's font dialog confirmed with nothing changed gives back what it was opened on, for
// every installed family whose upright regular style is not called "Regular" or "Normal" (the
// dialog used to open such a family on its first style, "Oblique", and store italic), and for
// the meter's face this machine lacks. The table of those families is printed.
TEST(FontDialogTest, ConfirmedUnchangedItGivesBackTheFontItOpenedOn)
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!hasStyle(family, "Regular") && !hasStyle(family, "Normal") &&
            !QFontDatabase::styles(family).isEmpty())
            families << family;
    // The test machine's fonts (fonts-dejavu-core, fonts-urw-base35) have such families.
    ASSERT_TRUE(families.contains(QStringLiteral("DejaVu Sans"))) << families.join(", ").toStdString();

    std::ostringstream table;
    table << "family | its styles | shown for regular | shown for bold | shown for italic\n";
    for (const QString& family : families) {
        table << family.toStdString() << " | " << QFontDatabase::styles(family).join(", ").toStdString();
        for (const auto& [bold, italic] :
             {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}})
            table << " | " << FontDialog::matchingStyle(family, bold, italic).toStdString();
        table << "\n";
    }
    std::cout << table.str();

    // The machine's stand-in for "MS Sans Serif" is among them.
    const QString standIn = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
    std::cout << "MS Sans Serif is shown as " << standIn.toStdString() << "\n";
    std::vector<TFontChoice> starts;
    for (const TFontStyles styles : kStyleSets)
        starts.push_back({"MS Sans Serif", 8, clBlack, styles});
    for (const QString& family : families)
        for (const TFontStyles styles : kStyleSets)
            starts.push_back({family.toStdString(), 10, clBlack, styles});
    starts.push_back({"DejaVu Sans", 13, clRed, {fsStrikeOut}});

    for (const TFontChoice& start : starts) {
        SCOPED_TRACE(start.Name + ", " + styleText(start.Style));
        Opening seen;
        // Confirmed with Enter in the style list, where Qt's own dialog would close itself.
        const auto chosen = ask(start, Qt::Key_Return, seen, [](QDialog* d) { return list(d, 1); });
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, start) << "shown as " << seen.family.toStdString() << " "
                                  << seen.style.toStdString();
        EXPECT_FALSE(seen.emptied);
        // The style shown is the one that draws the stored slant and weight, where the family
        // has it.
        const QString family = seen.family;
        const bool italic = start.Style.contains(fsItalic);
        const bool bold = start.Style.contains(fsBold);
        const QString style = FontDialog::matchingStyle(family, bold, italic);
        if ((QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal) == italic)
            EXPECT_EQ(seen.italic, italic) << seen.style.toStdString();
        if (hasStyle(family, "Bold"))
            EXPECT_EQ(seen.bold, bold) << seen.style.toStdString();
    }
}

// Enter confirms and Escape cancels, once, wherever the focus is in the dialog: the chooser never
// closes alone and leaves "Farba:" with OK and Cancel behind.
TEST(FontDialogTest, EnterConfirmsAndEscapeCancelsTheWholeDialogOnce)
{
    const TFontChoice start{"DejaVu Serif", 12, clBlue, {fsBold}};
    const std::pair<const char*, std::function<QWidget*(QDialog*)>> places[] = {
        {"family list", [](QDialog* d) { return list(d, 0); }},
        {"style list", [](QDialog* d) { return list(d, 1); }},
        {"size list", [](QDialog* d) { return list(d, 2); }},
        {"the chooser", [](QDialog* d) { return d->findChild<QFontDialog*>(); }},
        {"OK button",
         [](QDialog* d) { return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }},
    };
    for (const auto& [name, where] : places)
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(name) + ", key " + std::to_string(key));
            Opening seen;
            FontDialog d;
            d.Font = start;
            bool closedAtOnce = false;
            whenModal([&](QDialog* dialog) {
                QWidget* target = where(dialog);
                ASSERT_NE(target, nullptr);
                target->setFocus();
                QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                closedAtOnce = !dialog->isVisible();
                if (!closedAtOnce)
                    dialog->reject();
            });
            const bool confirmed = d.execute();
            EXPECT_TRUE(closedAtOnce);
            EXPECT_EQ(confirmed, key != Qt::Key_Escape);
            EXPECT_EQ(d.Font, start);
        }
}

// A family chosen with the mouse keeps the weight and slant shown, whatever it calls them: from
// DejaVu Sans "Book" to URW Gothic "Book", not to its first style "Book Oblique" or "Demi".
TEST(FontDialogTest, AnotherFamilyKeepsTheStyleShown)
{
    for (const auto& [styles, expected] :
         {std::pair{TFontStyles{}, "Book"}, std::pair{TFontStyles{fsBold}, "Demi"},
          std::pair{TFontStyles{fsItalic}, "Book Oblique"}}) {
        SCOPED_TRACE(expected);
        FontDialog d;
        d.Font = {"DejaVu Sans", 10, clBlack, styles};
        QString shownStyle;
        whenModal([&, styles = styles](QDialog* dialog) {
            QListView* families = list(dialog, 0);
            // Listed once for each foundry that made it, "URW Gothic [urw]".
            const QModelIndexList hit =
                families->model()->match(families->model()->index(0, 0), Qt::DisplayRole,
                                         QStringLiteral("URW Gothic"), 1, Qt::MatchStartsWith);
            ASSERT_EQ(hit.size(), 1);
            families->scrollTo(hit[0]);
            QTest::mouseClick(families->viewport(), Qt::LeftButton, {},
                              families->visualRect(hit[0]).center());
            QTest::qWait(50); // the style is set again once the dialog has taken the click
            shownStyle = selected(list(dialog, 1));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            (void)styles;
        });
        ASSERT_TRUE(d.execute());
        EXPECT_EQ(shownStyle, QLatin1String(expected));
        EXPECT_EQ(d.Font, (TFontChoice{"URW Gothic", 10, clBlack, styles}));
    }
}

// A size the dialog's list does not offer (13) stays 13 when the keyboard goes through the
// dialog to OK: the size list taking the focus does not make its first size, 6, current.
TEST(FontDialogTest, TabbingThroughToOkKeepsASizeTheListDoesNotOffer)
{
    const TFontChoice start{"DejaVu Sans", 13, clBlack, {}};
    FontDialog d;
    d.Font = start;
    int steps = 0;
    whenModal([&](QDialog* dialog) {
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        while (QApplication::focusWidget() != ok && steps < 40) {
            QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(w, Qt::Key_Tab);
            ++steps;
        }
        QTest::keyClick(ok, Qt::Key_Space);
    });
    ASSERT_TRUE(d.execute());
    EXPECT_LT(steps, 40);
    EXPECT_EQ(d.Font, start);
}
