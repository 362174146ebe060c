// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given of the custom-drawn widgets, and the keys that stand in for the
// mouse there; the colours that stay readable under a dark palette.
#include "widgets/Accessible.h"
#include "widgets/Chart.h"
#include "widgets/Contrast.h"
#include "widgets/PreviewPanel.h"
#include "widgets/ScrollingText.h"
#include "widgets/StretchHandle.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace evidor;

namespace {

// Registers the project's accessible interfaces before asking Qt for the object's interface. Every
// test goes through this helper, so the registration comes first whichever test runs first.
QAccessibleInterface* accessible(QObject* o)
{
    installAccessibleInterfaces();
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

// The chart's accessible name comes from its title lines, not from the axis title. Each bar is a
// child whose name joins the category and the text made by the value text handler.
TEST(AccessibilityTest, ChartIsNamedByItsTitleAndEachBarByCategoryAndValue)
{
    Chart chart;
    chart.resize(600, 400);
    BarSeries* bars = chart.scene().addBarSeries(QStringLiteral("Series1"));
    chart.scene().setTitleLines({QStringLiteral("Cena pripojenia v dňoch")});
    chart.scene().setLeftAxisTitle(QStringLiteral("Sk"));
    bars->add(12.4, QStringLiteral("Pondelok"));
    bars->add(3, QStringLiteral("Utorok"));
    // The handler appends " Sk" to the proposed mark text. The check below tests only the prefix
    // "Pondelok: 12" and the suffix, so the decimal separator and the digits after it are left
    // free.
    bars->setValueTextHandler(
        [](const ChartSeries& s, int i) { return s.proposedMarkText(i) + QStringLiteral(" Sk"); });

    QAccessibleInterface* iface = accessible(&chart);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Chart);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Cena pripojenia v dňoch"));
    ASSERT_EQ(iface->childCount(), 2);
    EXPECT_TRUE(iface->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Pondelok: 12")));
    EXPECT_TRUE(iface->child(0)->text(QAccessible::Name).endsWith(QStringLiteral(" Sk")));
    // indexOfChild and parent must agree with child(), so a reader can move down to a bar and back
    // up to the chart.
    EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);
    EXPECT_EQ(iface->child(1)->parent(), iface);

    // The keys walk the bars; the one reached is the focused child.
    chart.show();
    // Focus is requested, but it may not be granted under a test window system. That is why only
    // the focusChild check is guarded by hasFocus; the key steps are checked regardless.
    chart.activateWindow();
    chart.setFocus();
    // End jumps to the last of the two bars (index 1), and Left then steps back to index 0.
    QTest::keyClick(&chart, Qt::Key_End);
    EXPECT_EQ(chart.currentPoint(), 1);
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_EQ(chart.currentPoint(), 0);
    if (chart.hasFocus())
        EXPECT_EQ(iface->focusChild(), iface->child(0));

    // Fewer points, fewer children; the old ones are no longer valid.
    QAccessibleInterface* second = iface->child(1);
    // The child count follows the series at the time of the query. The interface taken earlier for
    // the second bar must now report itself invalid rather than describe a point that is gone.
    bars->clear();
    bars->add(1, QStringLiteral("Január"));
    EXPECT_EQ(iface->childCount(), 1);
    EXPECT_FALSE(second->isValid());
}

// Blank and whitespace-only lines are dropped and trailing spaces trimmed, so the four lines read
// as two joined by a newline. The press action emits clicked exactly once.
TEST(AccessibilityTest, ScrollingTextReadsWholeAndItsActionTurnsIt)
{
    ScrollingText text;
    text.setLines(
        {QStringLiteral("Evidor"), QString(), QStringLiteral("  "), QStringLiteral("Tento program ")});
    QAccessibleInterface* iface = accessible(&text);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Evidor\nTento program"));
    int clicks = 0;
    QObject::connect(&text, &ScrollingText::clicked, [&] { ++clicks; });
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

TEST(AccessibilityTest, PreviewElementsAreChildrenSelectedByKeysWithTheirMenuByMenuKeyAndShiftF10)
{
    QWidget page;
    auto* panel = new PreviewPanel(&page);
    panel->setGeometry(10, 10, 162, 64);
    auto* a = new QLabel(QStringLiteral("12,50 Sk"), panel);
    a->setAccessibleName(QStringLiteral("Cena"));
    a->move(5, 6);
    auto* b = new QLabel(QStringLiteral("00:10"), panel);
    b->setAccessibleName(QStringLiteral("Čas"));
    b->move(40, 20);
    // The stretch handle is a child widget of the panel but is not passed to setElements, so it is
    // not counted among the accessible children.
    auto* handle = new StretchHandle(panel);
    handle->setFixedControl(panel);
    // Only widgets given to setElements become list children, in the order given here: a is child
    // 0, b is child 1.
    panel->setElements({a, b});
    QWidget* selected = nullptr;
    int menus = 0;
    // The panel takes its selection, visibility and menu behaviour from these callbacks. Here the
    // selection lives in a local, and each choice also moves the handle onto the chosen element.
    panel->selectedElement = [&] { return selected; };
    panel->selectElement = [&](QWidget* w) {
        selected = w;
        handle->attach(w);
    };
    // elementShown decides the checked state. Only a reports shown, so child 0 is checked and
    // child 1 is not.
    panel->elementShown = [&](const QWidget* w) { return w == a; };
    panel->elementMenu = [&](QWidget*, QPoint) { ++menus; };

    QAccessibleInterface* iface = accessible(panel);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    ASSERT_EQ(iface->childCount(), 2); // the handle is no element
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("Cena"));
    // The description begins with the element's position inside the panel, here the move(5, 6)
    // given to a.
    EXPECT_TRUE(iface->child(0)->text(QAccessible::Description).startsWith(QStringLiteral("X: 5, Y: 6")));
    EXPECT_TRUE(iface->child(0)->state().checked);
    EXPECT_FALSE(iface->child(1)->state().checked);

    page.show();
    page.activateWindow();
    panel->setFocus();
    // With nothing selected yet, PageDown selects the first element.
    QTest::keyClick(panel, Qt::Key_PageDown);
    EXPECT_EQ(selected, a);
    EXPECT_TRUE(iface->child(0)->state().selected);
    // Keys the handle has no use for reach the panel: the next element, the menu.
    QTest::keyClick(handle, Qt::Key_PageDown);
    EXPECT_EQ(selected, b);
    QTest::keyClick(handle, Qt::Key_Menu);
    EXPECT_EQ(menus, 1);
    // Shift+F10 and the Menu key each call elementMenu once. Plain F10 leaves the count unchanged.
    QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menus, 2);
    QTest::keyClick(handle, Qt::Key_F10); // F10 alone is no menu
    EXPECT_EQ(menus, 2);
    // Arrows move, Shift with an arrow resizes.
    const QRect before = b->geometry();
    // Right moves the selected element b one pixel, and Shift+Down makes it one pixel taller. The
    // description then reads X 41 (40 + 1) and Y 20.
    QTest::keyClick(handle, Qt::Key_Right);
    EXPECT_EQ(b->x(), before.x() + 1);
    QTest::keyClick(handle, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(b->height(), before.height() + 1);
    EXPECT_TRUE(iface->child(1)->text(QAccessible::Description).startsWith(QStringLiteral("X: 41, Y: 20")));

    // A reader's actions select and open the menu.
    iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected, a);
    iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(menus, 3);
}

TEST(AccessibilityTest, FixedColoursStayOnlyWhereTheyRead)
{
    // The ratio runs from 1 for equal colours to 21 for black on white.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::blue, Qt::blue), 1.0, 0.01);

    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, Qt::black);
    // Blue already reads on the light grey window, so it comes back unchanged.
    EXPECT_EQ(readableColor(Qt::blue, light.color(QPalette::Window), light), QColor(Qt::blue));

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Blue on dark grey does not read; the link colour does not either (3.9); the text colour does.
    EXPECT_LT(contrastRatio(Qt::blue, dark.color(QPalette::Window)), kReadableContrast);
    // Neither blue nor the link colour (42, 130, 218) reaches kReadableContrast on (53, 53, 53),
    // so the window text colour, white, is chosen.
    EXPECT_EQ(readableColor(Qt::blue, dark.color(QPalette::Window), dark), QColor(Qt::white));
    dark.setColor(QPalette::Link, QColor(110, 170, 255));
    // White would also read here, but the lighter link colour is returned, so a readable link
    // colour is preferred over the text colour.
    EXPECT_EQ(readableColor(Qt::blue, dark.color(QPalette::Window), dark), QColor(110, 170, 255));

    // A widget follows the application's palette as it changes.
    const QPalette before = QApplication::palette();
    QLabel label(QStringLiteral("x"));
    // Under the current palette blue is kept as it is. After the switch to the dark palette, the
    // label's text colour must be replaced by one that reads.
    setReadableTextColor(&label, Qt::blue);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QApplication::setPalette(dark);
    // Delivers the pending palette-change events before the label's colour is checked.
    QApplication::processEvents();
    EXPECT_GE(contrastRatio(label.palette().color(QPalette::WindowText), dark.color(QPalette::Window)),
              kReadableContrast);
    QApplication::setPalette(before);
}
