// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Export and print from the main window: the save dialog, files replaced whole or not at all,
// the imposed print settings and the two print dialogs, progress of a long print.
#include "SampleData.h"
#include "report/ExportFile.h"
#include "support/ExternalReader.h"
#include "support/RecordingPrompts.h"
#include "support/SampleWindow.h"
#include "support/TempDir.h"
#include "ui/Main.h"
#include "widgets/PrintProgressDialog.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/PrinterSetupDialog.h"
#include "widgets/SaveDialog.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace evidor;

namespace {

std::string readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, since the failed stream yields no
    // characters.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The main window on a year of demo data (2003), showing May.
struct Fixture
{
    test::TempDir dir;
    test::TempDir out;
    test::RecordingPrompts prompts;
    std::unique_ptr<TfMain> window;
    std::vector<std::pair<QString, QString>> asked; ///< proposed name and Qt filter of each save dialog
    std::deque<QString> answers;                    ///< what the save dialog answers; empty cancels

    Fixture()
    {
        sample::Options o;
        o.dir = dir.path();
        o.years = 1;
        o.end = {2003, 12, 31};
        EXPECT_EQ(sample::generate(o, prompts).error, "");
        window = std::make_unique<TfMain>(test::sampleContext(dir.path(), prompts));
        window->show();
        // Each save dialog records its proposed name and filter, then returns the next queued
        // answer; once the queue is empty every further dialog returns an empty name, which
        // cancels.
        window->SaveDialog1->chooser = [this](const QString& proposed, const QString& filter) {
            asked.emplace_back(proposed, filter);
            if (answers.empty())
                return QString();
            QString a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    TfMain& w() { return *window; }
    QString file(const char* name) const { return QString::fromStdString(out.file(name)); }
    // Month 0 selects the whole year.
    void period(int month, int year)
    {
        w().RxRok->setValue(year);
        w().ComboBox1->setCurrentIndex(month);
    }
};

} // namespace

TEST(ExportTest, EachFormatThroughTheOneSaveDialogWhichKeepsTheLastName)
{
    Fixture f;
    // Worked example: "maj" has no extension and is saved as maj.doc; the xls dialog then proposes
    // maj.xls, which is taken; the HTML dialog proposes maj.html but gets "web", saved as
    // web.html.
    f.answers = {f.file("maj"), f.file("maj.xls"), f.file("web")};
    f.w().Doc1->trigger();
    f.w().xls1->trigger();
    f.w().html1->trigger();
    ASSERT_EQ(f.asked.size(), 3u);
    // Nothing has been chosen yet, so the first dialog proposes no name.
    EXPECT_EQ(f.asked[0], std::make_pair(QString(), QStringLiteral("MS Word (*.doc)")));
    // The next export starts from the name chosen last, with the extension of its own format.
    EXPECT_EQ(f.asked[1], std::make_pair(f.file("maj.xls"), QStringLiteral("MS Excel (*.xls)")));
    EXPECT_EQ(f.asked[2], std::make_pair(f.file("maj.html"), QStringLiteral("HTML súbor (*.html)")));
    EXPECT_EQ(f.w().SaveDialog1->FileName, f.file("web.html"));
    EXPECT_EQ(f.w().SaveDialog1->DefaultExt, QStringLiteral("html"));

    // The grid as shown: its header row and every row of the period, cell for cell.
    const GridTable shown = f.w().StringGrid1->table();
    EXPECT_EQ(shown.rows, f.w().StringGrid1->rowCount());
    // Each file holds exactly what exportBytes makes of the shown table, with nothing added by the
    // window.
    EXPECT_EQ(readFile(f.out.file("maj.doc")), exportBytes(ExportFormat::Doc, shown));
    EXPECT_EQ(readFile(f.out.file("maj.xls")), exportBytes(ExportFormat::Xls, shown));
    EXPECT_EQ(readFile(f.out.file("web.html")), exportBytes(ExportFormat::Html, shown));
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(ExportTest, TheProposedNameTakesTheExtensionOfTheFormatExported)
{
    Fixture f;
    const struct
    {
        QAction* first;
        QAction* second;
        const char* chosen;
        const char* proposed;
    } orders[] = {
        {f.w().Doc1, f.w().xls1, "mesiac.doc", "mesiac.xls"},
        {f.w().xls1, f.w().html1, "mesiac.xls", "mesiac.html"},
        {f.w().html1, f.w().Doc1, "mesiac.html", "mesiac.doc"},
        // Only the last extension is the format's; a name chosen without one gets it.
        {f.w().Doc1, f.w().html1, "zaloha.2003.doc", "zaloha.2003.html"},
        {f.w().xls1, f.w().Doc1, "mesiac", "mesiac.doc"},
    };
    // Each order saves under the chosen name with the first action, then cancels the second to see
    // only its proposal; "zaloha.2003.doc" becomes "zaloha.2003.html", and "mesiac", having no
    // extension, becomes "mesiac.doc".
    for (const auto& o : orders) {
        SCOPED_TRACE(o.chosen);
        f.asked.clear();
        // The empty second answer cancels the second dialog.
        f.answers = {f.file(o.chosen), QString()};
        o.first->trigger();
        o.second->trigger(); // cancelled: only the proposal is seen
        ASSERT_EQ(f.asked.size(), 2u);
        EXPECT_EQ(f.asked[1].first.toStdString(), f.file(o.proposed).toStdString());
    }
    // The proposal overwrites nothing of another format unasked.
    EXPECT_TRUE(std::filesystem::exists(f.out.file("mesiac.doc")));
    EXPECT_EQ(readFile(f.out.file("mesiac.doc")), exportBytes(ExportFormat::Doc, f.w().StringGrid1->table()));
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(ExportTest, CancelLeavesTheFileUntouchedAndOverwritingAsksNothing)
{
    Fixture f;
    f.out.write("old.xls", "old contents");
    // With the name preset and no answer queued, the dialog cancels and the file keeps its
    // contents.
    f.w().SaveDialog1->FileName = f.file("old.xls");
    f.w().xls1->trigger(); // cancelled
    EXPECT_EQ(f.out.read("old.xls"), "old contents");

    f.answers = {f.file("old.xls")};
    // Choosing the existing name replaces it without any question.
    f.w().xls1->trigger();
    EXPECT_EQ(readFile(f.out.file("old.xls")), exportBytes(ExportFormat::Xls, f.w().StringGrid1->table()));
    EXPECT_TRUE(f.prompts.shown.empty()) << "no question before overwriting";
}

TEST(ExportTest, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    Fixture f;
    f.out.write("kept.doc", "old contents");
    ::chmod(f.out.file("kept.doc").c_str(), 0444);
    f.answers = {f.file("kept.doc"), f.file("missing-folder/x.html")};
    f.w().Doc1->trigger();
    EXPECT_EQ(f.out.read("kept.doc"), "old contents");
    f.w().html1->trigger();
    // The export does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(f.out.file("missing-folder")));
    ASSERT_EQ(f.prompts.shown.size(), 2u);
    // rfind with position 0 tests that the message starts with the text; each failure gives one
    // prompt naming the file, followed by the cause.
    EXPECT_EQ(
        f.prompts.shown[0].text.rfind("Súbor " + f.out.file("kept.doc") + " sa nepodarilo zapísať: ", 0), 0u)
        << f.prompts.shown[0].text;
    EXPECT_EQ(f.prompts.shown[1].text.rfind("Súbor " + f.out.file("missing-folder/x.html"), 0), 0u);
    // The window goes on: another period lists and exports.
    f.period(6, 2003);
    f.answers = {f.file("jun.doc")};
    f.w().Doc1->trigger();
    EXPECT_TRUE(std::filesystem::exists(f.out.file("jun.doc")));
}

TEST(ExportTest, AnEmptyPeriodExportsTheHeaderRowAndOneEmptyRow)
{
    Fixture f;
    // May 1999 lies outside the sample year, so the period is empty.
    f.period(5, 1999);
    const GridTable shown = f.w().StringGrid1->table();
    ASSERT_EQ(shown.rows, 2);
    // GridTable's cell takes the row first and the column second, unlike the grid's own
    // cell(column, row).
    EXPECT_EQ(shown.cell(0, 0), "Dátum a čas");
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(shown.cell(1, c), "");
    f.answers = {f.file("empty.html")};
    f.w().html1->trigger();
    const std::string html = f.out.read("empty.html");
    // The empty row is written as empty nowrap cells.
    EXPECT_NE(html.find("<tr><td nowrap></td><td nowrap></td>"), std::string::npos);
    std::size_t rows = 0;
    // Counts every "<tr>" by searching on from just after the previous match; two means the header
    // row and the one empty row.
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 2u);
}

namespace {

struct PrintFixture : Fixture
{
    int setupShown = 0;
    std::string pdf = out.file("print.pdf");
    PrintFixture()
    {
        // The printer setup counts its calls, sends the output to a PDF file in the output
        // directory and answers OK.
        w().PrinterSetupDialog1->run = [this](QPrinter& printer) {
            ++setupShown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return true;
        };
    }
    GridPrintSettings imposed() const
    {
        // The form's settings with the imposed ones applied over them: what every print must start
        // from.
        GridPrintSettings s = formPrintSettings();
        imposePrintSettings(s);
        return s;
    }
};

} // namespace

TEST(PrintTest, EveryPrintStartsFromTheImposedSettings)
{
    PrintFixture f;
    PrintSettingsDialog& dialog = *f.w().AdvGridPrintSettingsDialog1;
    GridPrintSettings shownInDialog;
    // Records the settings the dialog opened with, then changes title, borders and orientation and
    // accepts.
    dialog.run = [&](PrintSettingsDialog& d) {
        shownInDialog = d.settings();
        // The user changes imposed settings for this print only.
        d.cbTitle->setCurrentIndex(static_cast<int>(PagePlace::None));
        d.cbBorders->setCurrentIndex(static_cast<int>(PrintBorders::None));
        d.rbLandscape->setChecked(true);
        return true;
    };
    f.w().Tla1->trigger();
    // The dialog opened with the imposed settings, its changes reached the grid, the printer setup
    // was shown once and the PDF was written.
    EXPECT_EQ(shownInDialog, f.imposed());
    EXPECT_EQ(f.w().StringGrid1->PrintSettings.Title, PagePlace::None);
    EXPECT_TRUE(f.w().StringGrid1->PrintSettings.Landscape);
    EXPECT_EQ(f.setupShown, 1);
    EXPECT_TRUE(std::filesystem::exists(f.pdf));

    // The next print imposes them again; a setting outside the imposed ones stays as chosen.
    dialog.run = [&](PrintSettingsDialog& d) {
        shownInDialog = d.settings();
        return false;
    };
    f.w().Tla1->trigger();
    GridPrintSettings expected = f.imposed();
    // Title and borders are imposed again, but orientation is not among the imposed settings, so
    // landscape from the last print stays.
    expected.Landscape = true;
    EXPECT_EQ(shownInDialog, expected);
}

TEST(PrintTest, CancellingEitherDialogPrintsNothingAndKeepsTheImposedSettings)
{
    PrintFixture f;
    // A title left by an earlier print must be replaced by the imposed one even when the print is
    // cancelled at once.
    f.w().StringGrid1->PrintSettings.Title = PagePlace::BottomLeft; // an earlier print's choice
    f.w().AdvGridPrintSettingsDialog1->run = [](PrintSettingsDialog&) { return false; };
    f.w().Tla1->trigger();
    // Cancelling the settings dialog means the printer setup is never shown.
    EXPECT_EQ(f.setupShown, 0);
    EXPECT_EQ(f.w().StringGrid1->PrintSettings, f.imposed());

    f.w().AdvGridPrintSettingsDialog1->run = [](PrintSettingsDialog&) { return true; };
    // This printer setup sets no output file and answers cancel, so no PDF may appear.
    f.w().PrinterSetupDialog1->run = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return false;
    };
    f.w().Tla1->trigger();
    EXPECT_FALSE(std::filesystem::exists(f.pdf));
    EXPECT_EQ(f.w().StringGrid1->PrintSettings, f.imposed());
}

TEST(PrintTest, ThePrintShowsTheTitleTheHeaderRowOnPageOneAndThePageNumbers)
{
    PrintFixture f;
    f.period(0, 2003); // a whole year: several pages
    f.w().AdvGridPrintSettingsDialog1->run = [](PrintSettingsDialog&) { return true; };
    f.w().Tla1->trigger();
    test::ReaderRun run;
    // pdftotext with -layout and "-" writes the text of the PDF to its standard output, collected
    // in run.out.
    ASSERT_TRUE(test::runReader(test::kPdftotext, {"-layout", f.pdf, "-"}, run));
    std::vector<std::string> pages;
    std::size_t start = 0;
    // pdftotext ends each page with a form feed, so each piece up to a form feed is one page and
    // text after the last one is not.
    for (std::size_t ff = run.out.find('\f'); ff != std::string::npos; ff = run.out.find('\f', start)) {
        pages.push_back(run.out.substr(start, ff - start));
        start = ff + 1;
    }
    ASSERT_GT(pages.size(), 2u);
    // Page numbers are expected as "page/total", such as "1/5" on the first of five pages.
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NE(pages[i].find("Linkora - evidor"), std::string::npos);
        // The header row is printed on page 1 only, not repeated on later pages.
        EXPECT_EQ(pages[i].find("Dátum a čas") != std::string::npos, i == 0)
            << "the header row on page 1 only";
        EXPECT_NE(pages[i].find(std::to_string(i + 1) + "/" + total), std::string::npos);
    }
    // Column 9 of the first data row must be on page 1.
    EXPECT_NE(pages[0].find(f.w().StringGrid1->cell(9, 1).toStdString()), std::string::npos);
}

TEST(PrintTest, ALongPrintShowsProgressAndCanBeCancelled)
{
    PrintFixture f;
    f.period(0, 2003);
    QPdfWriter pdf(QString::fromStdString(f.out.file("long.pdf")));
    PrintProgressDialog progress(&f.w());
    // The progress dialog's step function reports each page to the dialog and says whether to go
    // on.
    const PrintProgress step = progress.progress();
    int asked = 0;
    const PrintOutcome outcome = f.w().StringGrid1->Print(pdf, [&](int page, int pages) {
        ++asked;
        EXPECT_GT(pages, 2);
        // Cancelling before step is called for page 2 makes step return false, so only page 1 is
        // printed and the callback runs twice.
        if (page == 2)
            progress.dialog().cancel(); // the user's click on its button
        const bool goOn = step(page, pages);
        // The dialog's maximum follows the page count of the print.
        EXPECT_EQ(progress.dialog().maximum(), pages);
        return goOn;
    });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_EQ(asked, 2);
}

TEST(PrintTest, TheSettingsDialogHasItsPagesAndPreview)
{
    PrintFixture f;
    PrintSettingsDialog& d = *f.w().AdvGridPrintSettingsDialog1;
    EXPECT_EQ(d.objectName(), QStringLiteral("AdvGridPrintSettingsDialog1"));
    QStringList titles;
    for (int i = 0; i < d.pages->count(); ++i)
        titles << d.pages->tabText(i);
    // Nine tabs, in this order.
    EXPECT_EQ(titles, (QStringList{"Orámovanie", "Všeobecné", "Písma", "Dátum a čas", "Titulok", "Strany",
                                   "Okraje", "Medzery", "Orientácia"}));
    d.setSettings(f.imposed());
    // Every setting passes through the controls and back without change.
    EXPECT_EQ(d.settings(), f.imposed()) << "every setting goes through the controls unchanged";
    EXPECT_GT(d.preview->pageCount(), 0);
}

TEST(PrintTest, EveryPageOfTheSettingsDialogIsInViewAndTheKeysPickThem)
{
    PrintFixture f;
    PrintSettingsDialog& d = *f.w().AdvGridPrintSettingsDialog1;
    d.show();
    QApplication::processEvents();
    // One list entry per tab, each with the tab's text.
    ASSERT_EQ(d.pageList->count(), d.pages->count());
    const QRect shown = d.pageList->viewport()->rect();
    for (int i = 0; i < d.pageList->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.pageList->item(i)->text(), d.pages->tabText(i));
        // Whole in the list's view, none behind a scroll arrow.
        EXPECT_TRUE(shown.contains(d.pageList->visualItemRect(d.pageList->item(i))));
    }
    d.pageList->setFocus();
    // From the first entry, count - 1 presses of Down reach the last page, orientation; Home goes
    // back to the first, borders.
    for (int i = 1; i < d.pageList->count(); ++i)
        QTest::keyClick(d.pageList, Qt::Key_Down);
    EXPECT_EQ(d.pages->currentWidget()->objectName(), QStringLiteral("pageOrientation"));
    QTest::keyClick(d.pageList, Qt::Key_Home);
    EXPECT_EQ(d.pages->currentWidget()->objectName(), QStringLiteral("pageBorders"));
    d.pages->setCurrentIndex(6);
    // Selecting a tab moves the list to the same row.
    EXPECT_EQ(d.pageList->currentRow(), 6) << "the list follows the page shown";
    d.hide();
}

TEST(PrintTest, ThePreviewFitsThePageOrItsWidthAndZooms)
{
    PrintFixture f;
    PrintSettingsDialog& d = *f.w().AdvGridPrintSettingsDialog1;
    d.setSettings(f.imposed());
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.preview->zoomMode(), QPrintPreviewWidget::FitInView) << "the whole page first";
    EXPECT_GE(d.preview->width(), 420);
    d.btnFitWidth->click();
    EXPECT_EQ(d.preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // The fit-width factor, against which the zoom steps are compared.
    const qreal width = d.preview->zoomFactor();
    d.btnZoomIn->click();
    EXPECT_EQ(d.preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_GT(d.preview->zoomFactor(), width);
    d.btnZoomOut->click();
    d.btnZoomOut->click();
    // One step in and two steps out from fit-width end below the fit-width factor.
    EXPECT_LT(d.preview->zoomFactor(), width);
    d.btnFitPage->click();
    EXPECT_EQ(d.preview->zoomMode(), QPrintPreviewWidget::FitInView);
    // The keys do the same (a button's shortcut clicks it as a short animation).
    d.activateWindow();
    // Shortcuts reach the dialog only while it is active, so its activation is awaited first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Ctrl+9 fits the width, Ctrl++ zooms in and Ctrl+0 fits the page; each check waits, since the
    // click takes effect only after its animation.
    QTest::keyClick(d.windowHandle(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.preview->zoomMode() == QPrintPreviewWidget::FitToWidth; }));
    QTest::keyClick(d.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.preview->zoomMode() == QPrintPreviewWidget::CustomZoom; }));
    QTest::keyClick(d.windowHandle(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.preview->zoomMode() == QPrintPreviewWidget::FitInView; }));
    d.hide();
}
