// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/StretchHandle.h"

#include "widgets/PreviewPanel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace evidor;

namespace {

struct HandleFixture
{
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QLabel* control = new QLabel(QStringLiteral("12,3 kB"), panel);
    QLabel* sibling = new QLabel(QStringLiteral("P:"), panel);
    StretchHandle* handle = new StretchHandle(panel);

    HandleFixture()
    {
        window.resize(300, 200);
        panel->setGeometry(20, 30, 162, 64);
        control->setGeometry(40, 20, 30, 12);
        sibling->setGeometry(45, 22, 10, 10);
        handle->setFixedControl(panel);
        window.show();
    }
    /// Drags with the left button from `from` to `to`, both in the handle's coordinates at the
    /// press.
    void drag(QPoint from, QPoint to)
    {
        const QPoint global = handle->mapToGlobal(from);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, handle->mapFromGlobal(global + (to - from)));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(global + (to - from)));
    }
};

} // namespace

TEST(StretchHandleTest, FramesTheControlInFrontAndTakesTheFocusAndTheMouse)
{
    HandleFixture f;
    f.sibling->raise();
    // The press lands on the control; whoever handles it attaches the handle.
    QTest::mousePress(f.control, Qt::LeftButton, {}, QPoint(1, 1));
    f.handle->attach(f.control, f.control->mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(f.handle->isVisible());
    EXPECT_EQ(f.handle->geometry(), QRect(38, 18, 34, 16));
    EXPECT_EQ(f.panel->children().last(), f.handle); // in front of every sibling
    EXPECT_EQ(f.window.focusWidget(), f.handle);
    EXPECT_EQ(QWidget::mouseGrabber(), f.handle);
    // The drag begun on the control goes on as the handle's.
    QSignalSpy released(f.handle, &StretchHandle::mouseReleased);
    QSignalSpy clicked(f.handle, &StretchHandle::clicked);
    const QPoint start = f.handle->mapFromGlobal(f.control->mapToGlobal(QPoint(1, 1)));
    QTest::mouseMove(f.handle, start + QPoint(5, 3));
    EXPECT_EQ(f.control->pos(), QPoint(40, 20)); // only the frame moves until the release
    EXPECT_EQ(f.handle->pos(), QPoint(43, 21));
    QTest::mouseRelease(f.handle, Qt::LeftButton, {}, start + QPoint(5, 3));
    EXPECT_EQ(f.control->pos(), QPoint(45, 23));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 0); // the press was not the handle's

    f.handle->detach();
    EXPECT_FALSE(f.handle->isVisible());
}

TEST(StretchHandleTest, DragsAndGripsWorkOnAOnePixelGrid)
{
    HandleFixture f;
    f.handle->attach(f.control);
    QSignalSpy changed(f.handle, &StretchHandle::controlChanged);
    f.drag(QPoint(15, 8), QPoint(18, 7)); // the inside: moves by (3, -1)
    EXPECT_EQ(f.control->geometry(), QRect(43, 19, 30, 12));
    EXPECT_EQ(changed.count(), 1);

    // The bottom-right grip resizes.
    const QPoint corner(f.handle->width() - 2, f.handle->height() - 2);
    f.drag(corner, corner + QPoint(7, 4));
    EXPECT_EQ(f.control->geometry(), QRect(43, 19, 37, 16));
    // The top-left grip moves the corner and keeps the opposite one.
    f.drag(QPoint(1, 1), QPoint(-1, 3));
    EXPECT_EQ(f.control->geometry(), QRect(41, 21, 39, 14));
    EXPECT_EQ(f.handle->geometry(), f.control->geometry().adjusted(-2, -2, 2, 2));

    // A press and release without moving is a click.
    QSignalSpy clicked(f.handle, &StretchHandle::clicked);
    QTest::mouseClick(f.handle, Qt::LeftButton, {}, QPoint(15, 8));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(f.control->geometry(), QRect(41, 21, 39, 14));
}

TEST(StretchHandleTest, TheCornerStaysInsideTheParentAndTheFixedControlNeverMoves)
{
    HandleFixture f;
    f.handle->attach(f.control);
    f.drag(QPoint(15, 8), QPoint(15 - 200, 8 - 100));
    EXPECT_EQ(f.control->pos(), QPoint(0, 0));
    f.drag(QPoint(15, 8), QPoint(15 + 500, 8 + 500));
    EXPECT_EQ(f.control->pos(), QPoint(161, 63));

    // Arrow keys move by one pixel, and say so.
    QSignalSpy keys(f.handle, &StretchHandle::keyDown);
    QTest::keyClick(f.handle, Qt::Key_Left);
    QTest::keyClick(f.handle, Qt::Key_Up);
    QTest::keyClick(f.handle, Qt::Key_Up);
    EXPECT_EQ(f.control->pos(), QPoint(160, 61));
    EXPECT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_Left));

    f.handle->attach(f.panel);
    EXPECT_EQ(f.handle->parentWidget(), &f.window);
    EXPECT_EQ(f.handle->geometry(), QRect(18, 28, 166, 68));
    f.drag(QPoint(30, 30), QPoint(60, 50));
    const QPoint corner(f.handle->width() - 2, f.handle->height() - 2);
    f.drag(corner, corner + QPoint(10, 10));
    QTest::keyClick(f.handle, Qt::Key_Right);
    EXPECT_EQ(f.panel->geometry(), QRect(20, 30, 162, 64));
}

TEST(PreviewPanelTest, GradientRunsFromTheFirstToTheLastColourInTwoHundredSteps)
{
    PreviewPanel panel;
    panel.resize(400, 10);
    panel.setGradient(QColor(0, 0, 0), QColor(199, 0, 0), false);
    const QImage img = panel.grab().toImage();
    EXPECT_EQ(qRed(img.pixel(0, 5)), 0);
    EXPECT_EQ(qRed(img.pixel(399, 5)), 199);
    // Each of the 200 steps covers two pixels of the 400.
    int steps = 1;
    for (int x = 1; x < 400; ++x)
        if (img.pixel(x, 5) != img.pixel(x - 1, 5))
            ++steps;
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(img.pixel(200, 0), img.pixel(200, 9));

    // A picture is tiled from the top-left corner.
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::white);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    panel.setPicture(tile);
    const QImage tiled = panel.grab().toImage();
    EXPECT_EQ(tiled.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(tiled.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(tiled.pixel(396, 8), qRgb(255, 0, 0));
    EXPECT_EQ(tiled.pixel(1, 0), qRgb(255, 255, 255));
}
