// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in English: no text a window shows is still a Slovak text of the catalogue or
// holds a Slovak letter, data (holiday names, file names, fonts) aside.
#include "SampleData.h"
#include "app/Translations.h"
#include "draw/Translation.h"
#include "platform/FileHive.h"
#include "platform/Texts.h"
#include "report/ExportFile.h"
#include "support/RecordingPrompts.h"
#include "support/TempDir.h"
#include "ui/About.h"
#include "ui/Grafy.h"
#include "ui/Main.h"
#include "ui/Vyuctovanie.h"
#include "ui/Zuctovanie.h"
#include "ui/settings/Nastavenie.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/ScrollingText.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

using namespace evidor;

namespace {

// The Slovak texts the catalogue translates into something else.
std::set<QString> translatedSources()
{
    // EVIDOR_TS_FILE is a path macro to the translation catalogue.
    QFile file(QStringLiteral(EVIDOR_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::set<QString> sources;
    QString source;
    // A source is held until its translation element follows; it enters the set only when the
    // translation differs, so texts left the same in English are never flagged.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            sources.insert(source);
    }
    return sources;
}

// Walks up through the parents, so every widget inside a calendar or font combo box is skipped,
// not only the box itself.
bool inData(const QWidget* w)
{
    // The calendar's names follow the regional settings; font names are the system's.
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QFontComboBox*>(w))
            return true;
    return false;
}

// What a person reads in a window: titles, labels, buttons, group boxes, lists to choose from,
// tabs, menus and hints.
QStringList shownTexts(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren returns descendants only; the root is added so its own title and tooltip count
    // too.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (inData(w))
            continue;
        if (w->isWindow())
            out << w->windowTitle();
        out << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            out << g->title();
        // cbTarifa lists tariff names taken from data files, so its items are left out.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->objectName() != QLatin1String("cbTarifa"))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
        if (auto* m = qobject_cast<QMenu*>(w))
            out << m->title();
        if (auto* s = qobject_cast<ScrollingText*>(w))
            out << s->lines();
        for (QAction* a : w->actions())
            out << a->text() << a->toolTip();
    }
    // Missing titles and tooltips give empty strings, which are removed so the count below counts
    // real texts.
    out.removeAll(QString());
    return out;
}

void expectEnglish(QWidget* window, const std::set<QString>& slovak)
{
    // Slovak letters with diacritics, in both cases; any such character in a shown text fails.
    static const QString letters = QString::fromUtf8("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
    const QStringList texts = shownTexts(window);
    // More than four texts, so a window whose texts were not found does not pass by default.
    EXPECT_GT(texts.size(), 4);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(slovak.count(text), 0u);
        for (const QChar c : text)
            EXPECT_FALSE(letters.contains(c));
    }
}

} // namespace

TEST(EnglishWindowsTest, NoWindowShowsASlovakText)
{
    test::TempDir dir, conf;
    test::RecordingPrompts prompts;
    sample::Options o;
    o.dir = dir.path();
    o.years = 1;
    o.end = {2003, 12, 31};
    ASSERT_EQ(sample::generate(o, prompts).error, "");
    const std::set<QString> slovak = translatedSources();
    // A catalogue that failed to open or parse would give too few sources and make every later
    // check meaningless.
    ASSERT_GT(slovak.size(), 200u);

    // The language is switched before any window is built; all windows live in the block below and
    // are gone before Slovak is set back for the other tests.
    installLanguage(*qApp, Language::English);
    {
        FileHive hive(conf.file("registry.reg"), prompts);
        MainContext ctx;
        ctx.prompts = &prompts;
        // Slovak numbers, English month names: the regional formats are not the language's.
        ctx.regional = slovakRegional();
        // Only the month names are English; numbers keep the Slovak format.
        ctx.regional.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
        ctx.programDir = dir.path();
        ctx.now = [] { return QDateTime(QDate(2003, 5, 20), QTime(9, 0)); };
        ctx.readTarif = [] { return std::string(sample::kTariffName); };
        ctx.readKontrola = [] { return false; };
        TfMain fMain(std::move(ctx));
        fMain.show();
        expectEnglish(&fMain, slovak);
        QStringList titles;
        // Row 0 of the grid is the header; its ten column titles are joined with '|'.
        for (int c = 0; c < 10; ++c)
            titles << fMain.StringGrid1->cell(c, 0);
        EXPECT_EQ(titles.join(u'|').toStdString(),
                  "Date and time|Day|Duration|Price|Impulses|Received|Sent|Speed|Utilisation|ISP");

        TfGrafy fGrafy(fMain);
        fGrafy.show();
        expectEnglish(&fGrafy, slovak);
        TfVyuctovanie billing(fMain);
        billing.show();
        // The grid and title are read only after the billing check has been waited for.
        billing.waitForCheck();
        expectEnglish(&billing, slovak);
        QStringList mismatchTitles;
        for (int c = 0; c < 8; ++c)
            mismatchTitles << billing.sgNezhody->cell(c, 0);
        EXPECT_EQ(mismatchTitles.join(u'|').toStdString(),
                  "Date and time|Duration|Logged impulses|Logged price|"
                  "Computed impulses|Computed price|Billed extra|Causes");
        EXPECT_TRUE(billing.windowTitle().startsWith(QStringLiteral("Billing check - ")));
        // The exports name their sheet and their page as the English printout does.
        GridTable table;
        // A table of two rows and one column, every cell "x", is enough to get a sheet name and a
        // page title.
        table.rows = 2;
        table.columns = 1;
        table.cell = [](int, int) { return std::string("x"); };
        const std::string xls = exportBytes(ExportFormat::Xls, table);
        // The sheet name is searched together with its two preceding bytes, and the Slovak sheet
        // name must not appear.
        EXPECT_NE(xls.find(std::string("\x06\x00Sheet1", 8)), std::string::npos);
        EXPECT_EQ(xls.find("H\xE1rok"), std::string::npos);
        // The HTML export must carry exactly this translated window title in its title element.
        const std::string title = translateText("Linkora - evidor").toStdString();
        EXPECT_EQ(title, "Linkora - connection log");
        EXPECT_NE(exportBytes(ExportFormat::Html, table).find("<title>" + title + "</title>"),
                  std::string::npos);
        TOPrograme about;
        expectEnglish(&about, slovak);
        // Billing day 15 and a limit of 50000.
        TfZuctovanie zuctovanie({15, 50000}, prompts);
        zuctovanie.show();
        expectEnglish(&zuctovanie, slovak);
        // The print settings dialog is checked without being shown.
        expectEnglish(fMain.AdvGridPrintSettingsDialog1, slovak);
        TfNastavenie settings(fMain, hive);
        settings.show();
        expectEnglish(&settings, slovak);
        // No prompt was shown at all by any of the windows.
        EXPECT_TRUE(prompts.shown.empty());
    }
    installLanguage(*qApp, Language::Slovak);
}
