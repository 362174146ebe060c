// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Chart.h"

#include "support/ExternalReader.h"
#include "support/TempDir.h"
#include "support/WmfRecords.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace evidor;

namespace {

using namespace evidor::test::wmf;

// Sets up a 600×400 chart with a bar series and a line series drawn in a distinctive purple, (64,
// 0, 64), which pixel counts can look for.
struct ChartFixture
{
    Chart chart;
    BarSeries* bars;
    LineSeries* line;

    ChartFixture()
    {
        chart.resize(600, 400);
        bars = chart.scene().addBarSeries("Series1");
        line = chart.scene().addLineSeries("Series2");
        line->setColor(QColor(64, 0, 64));
        // The line starts inactive, so a test sees only the bars unless it activates the line.
        line->setActive(false);
        // With animation off, a zoom takes effect at once and currentRanges can be read straight
        // after a drag.
        chart.setZoomAnimated(false);
    }
    // Shows the widget before grabbing it, so the layout is done and plotRect afterwards matches
    // the picture.
    QImage shown()
    {
        chart.show();
        QImage image = chart.grab().toImage();
        return image;
    }
};

// Compares the colours channel by channel, ignoring alpha. With the default tolerance of 6, (128,
// 128, 128) and (133, 125, 130) count as near; with a tolerance of 2 they do not.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Scans every pixel of the image, so the cost grows with width × height.
int countColor(const QImage& image, QColor c, int tolerance = 6)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), c, tolerance) ? 1 : 0;
    return n;
}

// Texts of the ExtTextOut records, as Windows-1250 bytes.
std::vector<std::string> texts(const test::WmfFile& f)
{
    // In each record, word 2 is the string length. The string itself starts at byte 8, right after
    // the four 16-bit words: y, x, length and options.
    std::vector<std::string> out;
    for (const auto* r : f.all(kExtTextOut)) {
        const auto len = static_cast<std::size_t>(r->word(2));
        out.push_back(r->params.substr(8, len));
    }
    return out;
}

// A text of an ExtTextOut record where the metafile puts it: left end, baseline and width (the
// sum of its advances).
struct PlacedText
{
    std::string text;
    int x = 0;
    int baseline = 0;
    int width = 0;
};

std::vector<PlacedText> placedTexts(const test::WmfFile& f)
{
    std::vector<PlacedText> out;
    for (const auto* r : f.all(kExtTextOut)) {
        const auto len = static_cast<std::size_t>(r->word(2));
        PlacedText t{r->params.substr(8, len), r->word(1), r->word(0), 0};
        // The advances follow the string, which is padded to whole words. With len 5 the string
        // takes 3 words, so the advances start at word 4 + 3 = 7. The bound on params.size()
        // leaves width 0 for a record that carries no advances.
        const std::size_t advances = 4 + (len + 1) / 2;
        for (std::size_t i = 0; i < len && 2 * (advances + i) + 1 < r->params.size(); ++i)
            t.width += r->word(advances + i);
        out.push_back(t);
    }
    return out;
}

} // namespace

TEST(ChartTest, BarsTakeThePaletteInTurnAndSixtyPercentOfTheirSlot)
{
    ChartFixture f;
    f.bars->setMarksVisible(false);
    for (double v : {10.0, 20.0, 30.0})
        f.bars->add(v, "x");
    const QImage img = f.shown();
    const QRect plot = f.chart.plotRect();
    ASSERT_FALSE(plot.isEmpty());
    // The three points share the plot width in equal slots. The row 5 px above the bottom crosses
    // all three bars.
    const double slot = plot.width() / 3.0;
    const int y = plot.bottom() - 5;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QColor want = ChartScene::palette()[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.bars->point(i).color, want);
        // Slot i is centred at left + slot × (i + 0.5). For example, with a plot 540 wide the slot
        // is 180 and bar 1's centre is at left + 270.
        const int cx = static_cast<int>(plot.left() + slot * (i + 0.5));
        EXPECT_TRUE(near(img.pixelColor(cx, y), want)) << img.pixelColor(cx, y).name().toStdString();
        int width = 0;
        // Counts the bar-coloured pixels along the row within the slot. A slot of 180 should hold
        // about 108 such pixels, give or take 3.
        for (int x = static_cast<int>(plot.left() + slot * i); x < plot.left() + slot * (i + 1); ++x)
            width += near(img.pixelColor(x, y), want) ? 1 : 0;
        EXPECT_NEAR(width, slot * 0.6, 3.0);
    }
    // The tallest bar reaches the top of the axis; the first is a third of it.
    const int cx0 = static_cast<int>(plot.left() + slot * 0.5);
    EXPECT_TRUE(near(img.pixelColor(cx0, plot.bottom() - plot.height() / 3 + 4), ChartScene::palette()[0]));
    EXPECT_FALSE(near(img.pixelColor(cx0, plot.bottom() - plot.height() / 3 - 4), ChartScene::palette()[0]));
}

TEST(ChartTest, MarkTextsAreAskedOncePerPointInOrder)
{
    ChartFixture f;
    f.bars->add(1234.5, "a");
    f.bars->add(0, "b");
    f.bars->add(3702.75, "c");
    std::vector<std::pair<int, QString>> asked;
    // The handler checks which series asks, records each index with its proposed text, then
    // appends " Sk" to change what gets drawn.
    f.bars->setOnGetMarkText([&](ChartSeries& s, int i, QString& text) {
        EXPECT_EQ(&s, f.bars);
        asked.emplace_back(i, text);
        text += " Sk";
    });
    f.line->setOnGetMarkText([&](ChartSeries&, int, QString&) { ADD_FAILURE() << "inactive series asked"; });
    // Rendering to an image is what asks for the mark texts. The inactive line's handler must
    // never be called.
    f.chart.toImage();
    ASSERT_EQ(asked.size(), 3u);
    // Values are formatted with a space as thousands separator and a comma for decimals, so 1234.5
    // becomes "1 234,5".
    EXPECT_EQ(asked[0], std::make_pair(0, QString("1 234,5")));
    EXPECT_EQ(asked[1], std::make_pair(1, QString("0")));
    EXPECT_EQ(asked[2], std::make_pair(2, QString("3 702,75")));

    asked.clear();
    // In Percent style each value is shown as its share of the total 4937.25. That makes 1234.5
    // about 25.004 % and 3702.75 about 74.996 %, each shown rounded.
    f.bars->setMarksStyle(ChartSeries::MarksStyle::Percent);
    const std::string wmf = f.chart.toMetafile();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].second, "25 %");
    EXPECT_EQ(asked[2].second, "75 %");
    const auto written = texts(test::parseWmf(wmf));
    // The text as changed by the handler is what the metafile writes.
    EXPECT_NE(std::find(written.begin(), written.end(), "75 % Sk"), written.end());
}

TEST(ChartTest, InactiveSeriesIsNeitherDrawnNorMeasured)
{
    ChartFixture f;
    f.bars->add(5, "a");
    f.line->add(1000, "a");
    f.line->add(2000, "b");
    const QImage img = f.shown();
    // The inactive line draws no purple pixels, and its 2000 does not stretch the axis: yMax is
    // exactly the bar's 5.
    EXPECT_EQ(countColor(img, QColor(64, 0, 64), 20), 0);
    EXPECT_GT(countColor(img, ChartScene::palette()[0]), 100);
    EXPECT_DOUBLE_EQ(f.chart.currentRanges().yMax, 5.0);

    f.bars->setActive(false);
    f.line->setActive(true);
    const QImage img2 = f.shown();
    EXPECT_GT(countColor(img2, QColor(64, 0, 64), 20), 50);
    // With the roles swapped, the line's values now set the range, so yMax is at least 2000.
    EXPECT_LT(countColor(img2, ChartScene::palette()[0]), 20); // only the line's red dots
    EXPECT_GE(f.chart.currentRanges().yMax, 2000.0);
    // Points stay until cleared.
    EXPECT_EQ(f.bars->count(), 1);
    f.bars->clear();
    EXPECT_EQ(f.bars->count(), 0);
}

TEST(ChartTest, BackgroundGradientRunsFromBottomLeftToTheEndColour)
{
    ChartFixture f;
    f.bars->add(1, "a");
    f.chart.scene().setGradientEndColor(QColor(255, 255, 191));
    QImage img = f.chart.toImage();
    // The gradient is off by default, so the corner is plain white.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));
    f.chart.scene().setGradientVisible(true);
    img = f.chart.toImage();
    // With the gradient on, the bottom-left corner is white and the top-right corner is the end
    // colour. Changing the end colour repaints with it.
    EXPECT_TRUE(near(img.pixelColor(1, img.height() - 2), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(img.width() - 2, 1), QColor(255, 255, 191)));
    f.chart.scene().setGradientEndColor(QColor(0, 0, 255));
    img = f.chart.toImage();
    EXPECT_TRUE(near(img.pixelColor(img.width() - 2, 1), QColor(0, 0, 255)));
}

TEST(ChartTest, GridLinesAndThreeDChangeThePicture)
{
    ChartFixture f;
    f.bars->setMarksVisible(false);
    f.bars->add(100, "a");
    f.bars->add(50, "b");
    const QColor gray(128, 128, 128);
    const int plain = countColor(f.shown(), gray, 2);
    const QRect flatPlot = f.chart.plotRect();
    f.chart.scene().setLeftAxisGridVisible(true);
    const int grid = countColor(f.shown(), gray, 2);
    // The left-axis grid adds more than 200 pixels of (128, 128, 128), counted with a tolerance of
    // only 2.
    EXPECT_GT(grid, plain + 200);

    f.chart.scene().setLeftAxisGridVisible(false);
    f.chart.scene().setView3D(true);
    const QImage deep = f.shown();
    // The depth is taken from the plot's top and right; the bar shows a darker side.
    EXPECT_GT(f.chart.plotRect().top(), flatPlot.top());
    EXPECT_LT(f.chart.plotRect().right(), flatPlot.right());
    EXPECT_GT(countColor(deep, ChartScene::palette()[0].darker(150), 3), 50);
}

TEST(ChartTest, LineInThreeDBecomesARibbon)
{
    ChartFixture f;
    f.bars->setActive(false);
    f.line->setActive(true);
    for (double v : {0.0, 300.0, 300.0, 7200.0, 100.0})
        f.line->add(v, "h");
    // Flat, no pixel of the ribbon shade (the line colour lightened by 250) appears. In 3D more
    // than 500 do.
    const QColor ribbon = QColor(64, 0, 64).lighter(250);
    EXPECT_EQ(countColor(f.chart.toImage(), ribbon, 4), 0);
    EXPECT_GT(countColor(f.chart.toImage(), Qt::red, 30), 0); // the dots
    f.chart.scene().setView3D(true);
    EXPECT_GT(countColor(f.chart.toImage(), ribbon, 4), 500);
    f.line->setLineWidth(1);
    // The line width set is the one read back.
    EXPECT_EQ(f.line->lineWidth(), 1);
}

TEST(ChartTest, EveryBarStylePaintsInFlatAnd3D)
{
    ChartFixture f;
    for (double v : {3.0, 7.0, 0.0, 5.0})
        f.bars->add(v, "x");
    const BarSeries::BarStyle styles[] = {BarSeries::BarStyle::Rectangle, BarSeries::BarStyle::RectGradient,
                                          BarSeries::BarStyle::Arrow,     BarSeries::BarStyle::Cylinder,
                                          BarSeries::BarStyle::Ellipse,   BarSeries::BarStyle::Pyramid,
                                          BarSeries::BarStyle::InvPyramid};
    std::vector<QImage> seen;
    for (bool deep : {false, true}) {
        f.chart.scene().setView3D(deep);
        for (auto style : styles) {
            f.bars->setBarStyle(style);
            const QImage img = f.chart.toImage();
            // The second bar (value 7) takes the second palette colour. The wide tolerance of 60
            // allows for gradients and shading.
            EXPECT_GT(countColor(img, ChartScene::palette()[1], 60), 50) << static_cast<int>(style) << deep;
            // Each of the 14 pictures, seven styles each flat and in 3D, must differ from every
            // one drawn before it.
            for (const QImage& other : seen)
                EXPECT_NE(img, other) << static_cast<int>(style) << deep;
            seen.push_back(img);
        }
    }
}

TEST(ChartTest, ZoomIntoADraggedRectangleAndBack)
{
    ChartFixture f;
    f.bars->setMarksVisible(false);
    for (int i = 0; i < 10; ++i)
        f.bars->add(i * 10, QString::number(i));
    f.shown();
    const QRect plot = f.chart.plotRect();
    const Chart::Ranges full = f.chart.currentRanges();
    // Ten points, each centred in a slot one unit wide, give an x range from -0.5 to 9.5.
    EXPECT_DOUBLE_EQ(full.xMin, -0.5);
    EXPECT_DOUBLE_EQ(full.xMax, 9.5);

    // Dragging from top left to bottom right zooms into the left half of the points.
    QTest::mousePress(&f.chart, Qt::LeftButton, {}, plot.topLeft() + QPoint(1, 1));
    QTest::mouseMove(&f.chart, plot.center());
    // The release is at the centre's x and the plot's bottom, so x covers the left half, up to
    // 4.5, and y reaches down to 0.
    QTest::mouseRelease(&f.chart, Qt::LeftButton, {}, QPoint(plot.center().x(), plot.bottom()));
    ASSERT_TRUE(f.chart.isZoomed());
    const Chart::Ranges zoomed = f.chart.currentRanges();
    EXPECT_NEAR(zoomed.xMin, -0.5, 0.1);
    EXPECT_NEAR(zoomed.xMax, 4.5, 0.1);
    EXPECT_NEAR(zoomed.yMin, 0, 1.0);

    // The zoomed picture is clipped to the plot, also in the metafile.
    const auto wmf = test::parseWmf(f.chart.toMetafile());
    ASSERT_TRUE(wmf.valid) << wmf.error;
    // The clipping is written as one SaveDC, one IntersectClipRect and one RestoreDC.
    EXPECT_EQ(wmf.all(kSaveDC).size(), 1u);
    EXPECT_EQ(wmf.all(kIntersectClipRect).size(), 1u);
    EXPECT_EQ(wmf.all(kRestoreDC).size(), 1u);

    // Dragging towards the top left goes back.
    f.shown();
    QTest::mousePress(&f.chart, Qt::LeftButton, {}, plot.center());
    // Releasing above and to the left of the press undoes the zoom. The ranges then equal the full
    // ones exactly.
    QTest::mouseRelease(&f.chart, Qt::LeftButton, {}, plot.center() - QPoint(40, 40));
    EXPECT_FALSE(f.chart.isZoomed());
    f.shown();
    EXPECT_EQ(f.chart.currentRanges(), full);
}

TEST(ChartTest, ZoomIsAnimated)
{
    ChartFixture f;
    for (int i = 0; i < 10; ++i)
        f.bars->add(i, QString::number(i));
    f.chart.setZoomAnimated(true);
    f.shown();
    const QRect plot = f.chart.plotRect();
    int frames = 0;
    // Counts zoomChanged emissions during the animation.
    QObject::connect(&f.chart, &Chart::zoomChanged, [&] { ++frames; });
    f.chart.zoomRect(QRect(plot.topLeft(), QSize(plot.width() / 2, plot.height())));
    // zoomRect only starts the animation. The test then waits up to 3 s for it to end.
    EXPECT_TRUE(f.chart.isAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.chart.isAnimating(); }, 3000));
    // zoomChanged fires once for the whole animation, not once per frame.
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(f.chart.isZoomed());
    EXPECT_NEAR(f.chart.currentRanges().xMax, 4.5, 0.1);
    f.chart.undoZoom();
    EXPECT_TRUE(f.chart.isAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.chart.isAnimating(); }, 3000));
    EXPECT_FALSE(f.chart.isZoomed());
}

TEST(ChartTest, MetafileHoldsTheWholeChart)
{
    ChartFixture f;
    f.chart.scene().setTitleLines({"Cena pripojení v jednotlivých dňoch"});
    f.chart.scene().setLeftAxisTitle("Cena [Sk]");
    f.chart.scene().setGradientVisible(true);
    for (const char* day : {"Pondelok", "Štvrtok", "Nedeľa"})
        f.bars->add(12.5, day);
    // The requested size goes into the header's bounding box, at 96 units per inch, and the stored
    // checksum must match the one recomputed.
    const std::string bytes = f.chart.toMetafile(QSize(651, 400));
    const auto wmf = test::parseWmf(bytes);
    ASSERT_TRUE(wmf.valid) << wmf.error;
    EXPECT_EQ(wmf.box[2], 651);
    EXPECT_EQ(wmf.box[3], 400);
    EXPECT_EQ(wmf.unitsPerInch, 96);
    EXPECT_EQ(wmf.checksum, wmf.computedChecksum);

    // Texts are compared as bytes, so each non-ASCII letter must be written as its single byte in
    // the metafile's code page.
    const auto written = texts(wmf);
    auto has = [&](const std::string& t) {
        return std::find(written.begin(), written.end(), t) != written.end();
    };
    EXPECT_TRUE(has("Cena pripojen\xED v jednotliv\xFD"
                    "ch d\xF2och"));
    EXPECT_TRUE(has("\x8Atvrtok"));
    EXPECT_TRUE(has("Nede\xBE"
                    "a"));
    EXPECT_TRUE(has("Cena [Sk]"));
    // The mark for 12.5 is written with a comma.
    EXPECT_TRUE(has("12,5"));

    // Fonts declare the East European set; the axis title's font is turned a quarter.
    bool rotated = false;
    for (const auto* font : wmf.all(kCreateFont)) {
        EXPECT_EQ(static_cast<unsigned char>(font->params[13]), 238);
        rotated = rotated || font->word(2) == 900;
    }
    EXPECT_TRUE(rotated);
    // The gradient is drawn as bands.
    EXPECT_GT(wmf.all(kPolygon).size(), 30u);
    // Every object made is released again.
    EXPECT_EQ(wmf.all(kCreateFont).size() + wmf.all(kCreatePen).size() + wmf.all(kCreateBrush).size(),
              wmf.all(kDeleteObject).size());
}

TEST(ChartTest, LibwmfReadsTheChartInEveryStyle)
{
    ChartFixture f;
    f.chart.scene().setTitleLines({"Graf"});
    f.chart.scene().setLeftAxisTitle("Impulzy");
    f.chart.scene().setLeftAxisGridVisible(true);
    f.chart.scene().setGradientVisible(true);
    for (double v : {3.0, 7.0, 0.0, 5.0})
        f.bars->add(v, "x");
    test::TempDir dir;
    for (bool deep : {false, true}) {
        f.chart.scene().setView3D(deep);
        for (int style = 0; style < 7; ++style) {
            f.bars->setBarStyle(static_cast<BarSeries::BarStyle>(style));
            dir.write("c.wmf", f.chart.toMetafile());
            SCOPED_TRACE(::testing::Message() << "style " << style << (deep ? ", 3D" : ", flat"));
            test::ReaderRun run;
            // Each of the 14 combinations is converted to SVG by the external reader. The output
            // must hold a polygon, and nothing may be written to the error stream.
            ASSERT_TRUE(test::runReader(test::kWmf2svg, {"-o", dir.file("c.svg"), dir.file("c.wmf")}, run));
            EXPECT_NE(dir.read("c.svg").find("<polygon"), std::string::npos);
            EXPECT_EQ(run.err, "");
        }
    }
}

// The points' labels share one row while they fit; crowded, every other one goes on a second
// row below, the plot gives up the room for it, and no label covers another.
TEST(ChartTest, CrowdedBottomLabelsGoOnTwoStaggeredRows)
{
    struct Case
    {
        const char* name;
        int points;
        const char* label;
        QSize size;
        bool twoRows;
    };
    // Five short labels fit one row at 600 wide. Fourteen long labels, or six in a chart only 260
    // wide, must go on two rows.
    const Case cases[] = {
        {"few short labels", 5, "Den %1", {600, 400}, false},
        {"many long labels", 14, "Pondelok %1", {600, 400}, true},
        {"long labels in a narrow chart", 6, "Streda %1", {260, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        f.chart.resize(c.size);
        f.bars->setMarksVisible(false);
        std::vector<std::string> labels;
        for (int i = 0; i < c.points; ++i) {
            labels.push_back(QString::fromLatin1(c.label).arg(i + 1).toStdString());
            // The values cycle 1, 2, 3, so no bar is zero.
            f.bars->add(i % 3 + 1, QString::fromStdString(labels.back()));
        }
        const auto wmf = test::parseWmf(f.chart.toMetafile());
        ASSERT_TRUE(wmf.valid) << wmf.error;
        std::vector<PlacedText> placed;
        // Keeps only the point labels, dropping the axis numbers and any other text.
        for (const auto& t : placedTexts(wmf))
            if (std::find(labels.begin(), labels.end(), t.text) != labels.end())
                placed.push_back(t);
        ASSERT_EQ(placed.size(), labels.size());
        // Sorting by x makes index i the i-th point, as the check below expects.
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        // Every text of this chart is in the labels' font.
        const auto fonts = wmf.all(kCreateFont);
        ASSERT_FALSE(fonts.empty());
        // The font height is stored signed, so its absolute value is taken as the line height em.
        const int em = std::abs(fonts.front()->word(0));

        const int upper = placed[0].baseline;
        // The first label sets the upper row. With two rows the second sets the lower row, and
        // every odd index must sit on it: with 14 labels, indices 1, 3, … 13.
        const int lower = c.twoRows ? placed[1].baseline : upper;
        if (c.twoRows) {
            EXPECT_GE(lower - upper, em) << "the rows overlap";
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(placed[i].text);
            EXPECT_EQ(placed[i].text, labels[i]); // left to right in the points' order
            EXPECT_EQ(placed[i].baseline, i % 2 == 1 ? lower : upper);
            EXPECT_LE(placed[i].baseline, f.chart.height());
            // No two labels share a pixel: those a line's height apart or less stand side by side.
            for (std::size_t j = 0; j < i; ++j) {
                // Only labels whose baselines are less than em apart can touch, so each such
                // earlier label must end before the later one starts.
                if (std::abs(placed[i].baseline - placed[j].baseline) < em) {
                    EXPECT_LT(placed[j].x + placed[j].width, placed[i].x) << placed[j].text;
                }
            }
        }

        // The second row takes its height from the plot, in the picture as in the metafile.
        QImage image(f.chart.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        // The scene is drawn straight into an image to get back the geometry it laid out,
        // including the plot rectangle.
        const auto geometry = f.chart.scene().draw(painter, image.rect());
        painter.end();
        // The plot ends more than a line above the upper baseline, and at least one em per row is
        // left below it.
        EXPECT_LT(geometry.plot.bottom(), upper - em);
        EXPECT_GE(f.chart.height() - geometry.plot.bottom(), (c.twoRows ? 2 : 1) * em);
        if (c.twoRows) {
            // The same chart with one-letter labels keeps them on one row and a taller plot.
            f.bars->clear();
            for (int i = 0; i < c.points; ++i)
                f.bars->add(i % 3 + 1, QString::number(i % 10));
            QPainter again(&image);
            const auto oneRow = f.chart.scene().draw(again, image.rect());
            // One-digit labels fit on one row, so the plot bottom moves down by at least one em.
            EXPECT_GE(oneRow.plot.bottom() - geometry.plot.bottom(), em);
        }
    }
}
