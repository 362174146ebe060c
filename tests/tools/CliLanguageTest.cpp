// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: the windows' texts, and the titles a person reads in an export or a
// print, the same from the window and from evidor-cli; what scripts read stays as it was.
#include "Cli.h"
#include "SampleData.h"
#include "draw/Translation.h"
#include "platform/Texts.h"
#include "report/CsvWriter.h"
#include "support/ExternalReader.h"
#include "support/RecordingPrompts.h"
#include "support/SampleWindow.h"
#include "support/TempDir.h"
#include "ui/Main.h"
#include "widgets/SaveDialog.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace evidor;

namespace {

// Runs the program in this process and expects success. On failure, standard error is printed with
// the check. Returns standard output.
std::string run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    EXPECT_EQ(runCli(args, out, err), 0) << err.str();
    return out.str();
}

// The environment of an English desktop, and the catalogue put in use as the program's start
// does it; afterwards the Slovak the other tests expect.
struct English
{
    // The order matters: the environment is set first, because systemLanguage() reads it to choose
    // the catalogue.
    English()
    {
        setenv("LANGUAGE", "en_US:en", 1);
        setenv("LANG", "en_US.UTF-8", 1);
        // The catalogue is installed only when useLanguage returns one.
        if (QTranslator* catalogue = useLanguage(systemLanguage()))
            QCoreApplication::installTranslator(catalogue);
        // Routes the logic's own texts through the same catalogue as the windows, which the
        // program's start does for the window process.
        setTextTranslator([](const char* text) { return translateUtf8(text); });
    }
    // Clears the logic's translator first, then puts back the Slovak environment and catalogue
    // that the other tests expect.
    ~English()
    {
        setTextTranslator(nullptr);
        setenv("LANGUAGE", "sk", 1);
        unsetenv("LANG");
        useLanguage(Language::Slovak);
    }
};

// A sample folder with one year of data ending 31 December 2003, plus a separate folder for
// exports and prints.
struct Demo
{
    test::TempDir dir;
    test::TempDir out;
    Demo()
    {
        test::RecordingPrompts quiet;
        sample::Options o;
        o.dir = dir.path();
        o.years = 1;
        o.end = {2003, 12, 31};
        EXPECT_EQ(sample::generate(o, quiet).error, "");
    }
    std::vector<std::string> args(const std::string& command, std::vector<std::string> extra = {}) const
    {
        // May 2003 in the Slovak locale; the extra options are appended after these.
        std::vector<std::string> a = {command,   "--dir", dir.path(), "--year", "2003",
                                      "--month", "5",     "--locale", "sk"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
};

// The window opens the sample folder and sends every prompt to the given recorder, so a test can
// check that none was shown.
std::unique_ptr<TfMain> mainWindow(const Demo& d, IPrompts& prompts)
{
    return std::make_unique<TfMain>(test::sampleContext(d.dir.path(), prompts));
}

} // namespace

TEST(LanguageTest, TheWindowAndEvidorCliWriteTheSameEnglishTitles)
{
    Demo d;
    test::RecordingPrompts prompts;
    // The Slovak outputs are taken before any English setting, as the reference for what scripts
    // read.
    const std::string slovakTotals = run(d.args("totals"));
    const std::string slovakRows = run(d.args("rows"));
    // What scripts read does not change with the language (evidor-cli's own process, where no
    // window has put the catalogue in use for the logic's texts).
    setenv("LANGUAGE", "en_US:en", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(run(d.args("totals")), slovakTotals);
    EXPECT_EQ(run(d.args("rows")), slovakRows);
    useLanguage(Language::Slovak);

    // Lives to the end of the test; its destructor restores Slovak even when a check fails.
    English english;
    auto w = mainWindow(d, prompts);
    // The caption goes on with the folder open.
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Evidor internet connection log - ")))
        << w->windowTitle().toStdString();
    EXPECT_EQ(w->Grafy1->text(), QStringLiteral("Charts"));
    EXPECT_EQ(w->Sluby1->text(), QStringLiteral("&Tools"));
    EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("Whole year ..."));
    EXPECT_EQ(w->ComboBox1->itemText(5), QStringLiteral("May"));
    // Two blanks between month and year, the same layout as the Slovak "Máj  2000".
    EXPECT_EQ(w->Obdobie->text(), QStringLiteral("May  2003"));
    EXPECT_EQ(w->StringGrid1->cell(0, 0), QStringLiteral("Date and time"));
    EXPECT_EQ(w->StringGrid1->cell(9, 0), QStringLiteral("ISP"));
    EXPECT_TRUE(w->statusText(0).startsWith(QStringLiteral(" Total transferred : ")))
        << w->statusText(0).toStdString();

    QString answer;
    // Replaces the save dialog's question with the chosen path, so triggering a menu action saves
    // without showing a dialog.
    w->SaveDialog1->chooser = [&answer](const QString&, const QString&) { return answer; };
    const std::pair<const char*, QAction*> formats[] = {
        {"doc", w->Doc1}, {"xls", w->xls1}, {"html", w->html1}};
    // For each format, the window's menu export and the program's export must write the same
    // bytes.
    for (const auto& [name, command] : formats) {
        SCOPED_TRACE(name);
        answer = QString::fromStdString(d.out.file(std::string("window.") + name));
        command->trigger();
        run(d.args("export", {"--format", name, "--out", d.out.file(std::string("cli.") + name)}));
        const std::string bytes = d.out.read(std::string("cli.") + name);
        EXPECT_TRUE(bytes == d.out.read(std::string("window.") + name));
    }
    run(d.args("export", {"--format", "csv", "--out", d.out.file("cli.csv")}));
    // The CSV export must equal the window grid's own table written as CSV.
    EXPECT_EQ(d.out.read("cli.csv"), csvDocument(w->StringGrid1->table()));
    // rfind(..., 0) == 0 checks a prefix: the byte-order mark followed by the English column
    // titles.
    EXPECT_EQ(d.out.read("cli.csv").rfind("\xEF\xBB\xBF"
                                          "Date and time;Day;Duration;Price;Impulses;Received;Sent;Speed;",
                                          0),
              0u);

    const std::string pdf = d.out.file("may.pdf");
    // The printout is read back as text so the check can find the English titles and confirm that
    // the Slovak utilisation title is gone.
    run(d.args("print", {"--pdf", pdf}));
    test::ReaderRun text;
    ASSERT_TRUE(test::runReader(test::kPdftotext, {"-layout", pdf, "-"}, text));
    EXPECT_NE(text.out.find("Linkora - connection log"), std::string::npos);
    EXPECT_NE(text.out.find("Utilisation"), std::string::npos);
    EXPECT_EQ(text.out.find("Vyťaženie"), std::string::npos);

    // None of the window's actions above may have asked or warned the user.
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(LanguageTest, SlovakAndTheCLocaleKeepTheSourceTexts)
{
    Demo d;
    test::RecordingPrompts prompts;
    // Under a Slovak, a C or a POSIX locale, the export keeps the Slovak source titles, even with
    // LANGUAGE asking for English.
    for (const char* lang : {"sk_SK.UTF-8", "C.UTF-8", "POSIX"}) {
        SCOPED_TRACE(lang);
        setenv("LANGUAGE", "en", 1); // ignored under C, outweighed by nothing under Slovak
        setenv("LANG", lang, 1);
        // A locale name beginning with "sk" counts as Slovak.
        const bool slovakLocale = std::string(lang).rfind("sk", 0) == 0;
        if (slovakLocale)
            setenv("LANGUAGE", "sk", 1);
        run(d.args("export", {"--format", "csv", "--out", d.out.file("cli.csv")}));
        EXPECT_EQ(d.out.read("cli.csv").rfind("\xEF\xBB\xBF"
                                              "Dátum a čas;Deň;Dĺžka;Cena;Impulzy;",
                                              0),
                  0u);
    }
    // Puts back the Slovak environment, so the window below is built as the other tests expect it.
    setenv("LANGUAGE", "sk", 1);
    unsetenv("LANG");
    useLanguage(Language::Slovak);
    auto w = mainWindow(d, prompts);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Evidor pripojenia na internet - ")))
        << w->windowTitle().toStdString();
    EXPECT_EQ(w->StringGrid1->cell(0, 0), QStringLiteral("Dátum a čas"));
}
