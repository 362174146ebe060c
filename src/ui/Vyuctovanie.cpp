// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vyuctovanie.h"

#include "platform/Texts.h"
#include "report/ExportFile.h"
#include "report/MismatchTable.h"
#include "stats/Period.h"
#include "widgets/Contrast.h"
#include "widgets/FilenameEdit.h"
#include "widgets/SaveDialog.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace evidor {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Grids of a few rows get columns as wide as their texts; longer ones keep the given widths.
constexpr int kMostRowsMeasured = 2000;

// Beyond kMostRowsMeasured rows no column is widened, so the widths set before stay as they were.
void fitColumns(StringGrid* grid, int rows, int columns)
{
    if (rows > kMostRowsMeasured)
        return;
    for (int c = 0; c < columns; ++c)
        grid->widenColumnToFit(c);
}

// Two small tables side by side, with the buttons below, must leave a 1024 pixels wide screen
// room: wider contents (a long tariff name) scroll instead.
constexpr int kWidestSmallTable = 470;
constexpr int kNarrowestName = 160;

// A small table shows all its rows (up to `most`) and its columns without scrolling, as far as
// kWidestSmallTable allows.
void fitSmallTable(StringGrid* grid, int rows, int most)
{
    // Widths go to zero first so that widening measures the current texts; a column that held a
    // longer name in an earlier report shrinks again.
    const int columns = grid->gridModel()->columnCount();
    for (int c = 0; c < columns; ++c)
        grid->setColumnWidth(c, 0);
    fitColumns(grid, rows, columns);
    // The width counts both frames and a vertical scroll bar's room whether it shows or not, plus
    // every column, giving the table's full natural width.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columns; ++c)
        width += grid->columnWidth(c);
    // The first column names the row (a tariff, a band): a long name is shortened in its middle so
    // the figures beside it stay in view.
    if (width > kWidestSmallTable && columns > 0) {
        const int first = grid->columnWidth(0);
        // The first column gives up only the excess, never going below kNarrowestName: width 600
        // with the first at 300 makes it 170 and the total 470; width 700 with the first at 200
        // makes it 160 and the total 660, which then scrolls.
        const int narrower = std::max(kNarrowestName, first - (width - kWidestSmallTable));
        grid->setColumnWidth(0, narrower);
        width -= first - narrower;
    }
    grid->setTextElideMode(Qt::ElideMiddle);
    // The minimum width never exceeds kWidestSmallTable, so two tables and the buttons fit side by
    // side; the rest of a wider table scrolls.
    grid->setMinimumWidth(std::min(width, kWidestSmallTable));
    // At least one row is reserved and at most `most` are shown: 0 rows still leaves one row's
    // height, 20 rows with most 8 show 8 and scroll.
    const int shown = std::clamp(rows, 1, most);
    // The horizontal scroll bar's height is added only when the contents stay wider than the
    // limit, so that bar never covers the last row.
    const int scrollBar = width > kWidestSmallTable ? grid->horizontalScrollBar()->sizeHint().height() : 0;
    grid->setFixedHeight(2 * grid->frameWidth() + grid->horizontalHeader()->height() +
                         shown * grid->verticalHeader()->defaultSectionSize() + 2 + scrollBar);
}

// A bold, mouse-selectable label for one summary figure, so the value can be copied.
QLabel* value(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without auto-default a button does not become the default just by taking focus, so Enter is
    // left to the mismatch grid.
    b->setAutoDefault(false);
    return b;
}

} // namespace

/// The state one check shares with its thread: the thread writes the progress and, last, the
/// report and `finished`; the window reads them only after `finished`.
struct TfVyuctovanie::Work
{
    BillingPeriod period;
    RegionalSettings regional;
    // Written by the thread with relaxed stores and read by poll only to draw the bar; no other
    // data hangs on them.
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> total{0};
    // Set by the window; the thread sees it through its progress callback, whose false answer
    // stops checkBilling.
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    // Written by the thread alone and read by the window only after the acquire load of
    // `finished`.
    BillingReport report;
    CollectedPrompts prompts;
};

TfVyuctovanie::TfVyuctovanie(IBillingHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    buildForm();
    // Asked before the list is filled, with `ask` true, so the host may put the question and the
    // combo box preselects its answer.
    m_inUse = m_host.tariffInUse(true);
    fillTariffs();
    m_timer = new QTimer(this);
    // The check is polled every 50 ms on the window's thread; the worker never touches widgets.
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] { poll(); });
    // The first check starts as soon as the window is built, before exec shows it.
    bZnovaClick();
}

TfVyuctovanie::~TfVyuctovanie()
{
    // The thread is stopped and joined before Work is freed, since it holds a raw pointer into it;
    // destroying a joinable std::thread would also end the program.
    if (m_work)
        m_work->cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void TfVyuctovanie::buildForm()
{
    setObjectName(QStringLiteral("fVyuctovanie"));
    setWindowTitle(tr("Kontrola vyúčtovania"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // As large as the tables like, but never beyond the screen (1024 by 768 must do).
    QSize size(1060, 720);
    // Kept 16 by 40 pixels inside the available screen: an available 1024 by 738 gives 1008 by
    // 698, while a larger screen keeps 1060 by 720.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
    resize(size);

    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    lTarifa = new QLabel(this);
    lTarifa->setObjectName(QStringLiteral("lTarifa"));
    top->addWidget(lTarifa);
    top->addSpacing(24);
    auto* tarifaLabel = new QLabel(tr("&Tarifa :"), this);
    top->addWidget(tarifaLabel);
    cbTarifa = new QComboBox(this);
    cbTarifa->setObjectName(QStringLiteral("cbTarifa"));
    // A long tariff name must not widen the window beyond the screen; the list shows it whole.
    cbTarifa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbTarifa->setMinimumContentsLength(24);
    tarifaLabel->setBuddy(cbTarifa);
    // `activated` fires only on the user's choice, so the clear and addItem calls in fillTariffs
    // start no new check.
    connect(cbTarifa, &QComboBox::activated, this, [this] { cbTarifaChange(); });
    top->addWidget(cbTarifa);
    lZdroj = new QLabel(this);
    lZdroj->setObjectName(QStringLiteral("lZdroj"));
    top->addWidget(lZdroj);
    top->addStretch();
    layout->addLayout(top);

    auto* summary = new QGroupBox(tr(" Súhrn "), this);
    summary->setObjectName(QStringLiteral("gbSuhrn"));
    auto* grid = new QGridLayout(summary);
    lSkontrolovane = value(summary, "lSkontrolovane");
    lNezhody = value(summary, "lNezhody");
    lNavyse = value(summary, "lNavyse");
    lMenej = value(summary, "lMenej");
    grid->addWidget(new QLabel(tr("Skontrolované spojenia :"), summary), 0, 0);
    grid->addWidget(lSkontrolovane, 0, 1);
    grid->addWidget(new QLabel(tr("Účtované inak :"), summary), 1, 0);
    grid->addWidget(lNezhody, 1, 1);
    grid->addWidget(new QLabel(tr("Účtované navyše :"), summary), 0, 2);
    grid->addWidget(lNavyse, 0, 3);
    grid->addWidget(new QLabel(tr("Účtované menej :"), summary), 1, 2);
    grid->addWidget(lMenej, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(summary);

    lSpravy = new QLabel(this);
    lSpravy->setObjectName(QStringLiteral("lSpravy"));
    lSpravy->setWordWrap(true);
    lSpravy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setReadableTextColor(lSpravy, QColor(0xa0, 0x00, 0x00)); // dark red where it reads
    lSpravy->hide();
    layout->addWidget(lSpravy);

    auto* mismatches = new QGroupBox(tr(" Spojenia účtované inak, ako dáva tarifa "), this);
    mismatches->setObjectName(QStringLiteral("gbNezhody"));
    auto* ml = new QVBoxLayout(mismatches);
    sgNezhody = new StringGrid(mismatches);
    sgNezhody->setObjectName(QStringLiteral("sgNezhody"));
    sgNezhody->setAccessibleName(mismatches->title().trimmed());
    QStringList titles;
    for (const char* t : kMismatchTitles)
        titles << qs(tx(t));
    sgNezhody->setTitles(titles);
    sgNezhody->horizontalHeader()->setStretchLastSection(true);
    sgNezhody->setWordWrap(true);
    // A double click, or Enter on the current row.
    connect(sgNezhody, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { sgNezhodyDblClick(index.row() + 1); });
    ml->addWidget(sgNezhody);
    // This modal window covers the main window's grid: it says which row became current there.
    lVybrane = new QLabel(mismatches);
    lVybrane->setObjectName(QStringLiteral("lVybrane"));
    lVybrane->setWordWrap(true);
    lVybrane->setText(tr("Dvojklik alebo Enter na spojení ho vyberie v hlavnom okne."));
    ml->addWidget(lVybrane);
    layout->addWidget(mismatches, 1);

    auto* bottom = new QHBoxLayout;
    auto* tariffs = new QGroupBox(tr(" Obdobie podľa každej tarify "), this);
    tariffs->setObjectName(QStringLiteral("gbTarify"));
    auto* tl = new QVBoxLayout(tariffs);
    sgTarify = new StringGrid(tariffs);
    sgTarify->setObjectName(QStringLiteral("sgTarify"));
    sgTarify->setAccessibleName(tariffs->title().trimmed());
    sgTarify->setTitles({tr("Tarifa"), tr("Impulzy"), tr("Cena"), tr("Účtované navyše"), QString()});
    sgTarify->horizontalHeader()->setStretchLastSection(true);
    tl->addWidget(sgTarify);
    bottom->addWidget(tariffs, 1);

    auto* rounding = new QGroupBox(tr(" Zaplatený a nevyužitý čas impulzov "), this);
    rounding->setObjectName(QStringLiteral("gbZaokruhlenie"));
    auto* rl = new QVBoxLayout(rounding);
    sgZaokruhlenie = new StringGrid(rounding);
    sgZaokruhlenie->setObjectName(QStringLiteral("sgZaokruhlenie"));
    sgZaokruhlenie->setAccessibleName(rounding->title().trimmed());
    sgZaokruhlenie->setTitles({tr("Pásmo"), tr("Čas pásma"), tr("Nevyužitý čas"), tr("Cena")});
    sgZaokruhlenie->horizontalHeader()->setStretchLastSection(true);
    rl->addWidget(sgZaokruhlenie);
    bottom->addWidget(rounding, 1);
    layout->addLayout(bottom);

    auto* buttons = new QHBoxLayout;
    pbPriebeh = new QProgressBar(this);
    pbPriebeh->setObjectName(QStringLiteral("pbPriebeh"));
    // The bar counts in thousandths; poll scales done/total into 0..1000.
    pbPriebeh->setRange(0, 1000);
    pbPriebeh->setTextVisible(true);
    bZrusit = button(this, "bZrusit", tr("Zrušiť"));
    connect(bZrusit, &QPushButton::clicked, this, [this] { bZrusitClick(); });
    bZnova = button(this, "bZnova", tr("Skontrolovať &znova"));
    connect(bZnova, &QPushButton::clicked, this, [this] { bZnovaClick(); });
    bUlozCsv = button(this, "bUlozCsv", tr("Uložiť ako &CSV..."));
    connect(bUlozCsv, &QPushButton::clicked, this, [this] { bUlozCsvClick(); });
    bUlozHtml = button(this, "bUlozHtml", tr("Uložiť ako &HTML..."));
    connect(bUlozHtml, &QPushButton::clicked, this, [this] { bUlozHtmlClick(); });
    bZavriet = button(this, "bZavriet", tr("Zavrieť"));
    connect(bZavriet, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pbPriebeh, 1);
    buttons->addWidget(bZrusit);
    buttons->addStretch();
    buttons->addWidget(bZnova);
    buttons->addWidget(bUlozCsv);
    buttons->addWidget(bUlozHtml);
    buttons->addWidget(bZavriet);
    layout->addLayout(buttons);
}

void TfVyuctovanie::bZnovaClick()
{
    // Only one check runs at a time; a second request while one runs is ignored.
    if (running())
        return;
    // What the thread needs is read here, on the window's thread; the main window does not
    // change while this modal window is open.
    m_period = m_host.billingPeriod();
    // The host's period is checked against the tariff this window holds, which may be a choice
    // made here in cbTarifaChange.
    m_period.tariff = m_inUse.name;
    const std::string caption = m_host.periodCaption();
    setWindowTitle(tr("Kontrola vyúčtovania - ") + qs(caption));
    lTarifa->setText(tr("Obdobie : %1").arg(qs(caption)));
    lZdroj->setText(m_inUse.source == TariffSource::None
                        ? tr("žiadna nie je zvolená")
                        : tr("(%1)").arg(qs(tariffSourceLabel(m_inUse.source))));
    // The old report is cleared before the thread starts, so a cancelled check leaves empty tables
    // rather than stale ones.
    clearReport();
    // A fresh Work for every run, owned by m_work; the thread keeps only the raw pointer until
    // finish, done or the destructor joins it.
    m_work = std::make_unique<Work>();
    m_work->period = m_period;
    m_work->regional = m_host.regional();
    Work* work = m_work.get();
    m_worker = std::thread([work] {
        work->report = checkBilling(work->period, work->regional, work->prompts,
                                    [work](std::int64_t done, std::int64_t total) {
                                        work->done.store(done, std::memory_order_relaxed);
                                        work->total.store(total, std::memory_order_relaxed);
                                        // Returning false once `cancel` is set is how checkBilling
                                        // learns to stop.
                                        return !work->cancel.load(std::memory_order_relaxed);
                                    });
        // The release store comes after the report is written and pairs with the acquire load in
        // poll, so the window sees the report and the gathered texts whole.
        work->finished.store(true, std::memory_order_release);
    });
    pbPriebeh->setValue(0);
    pbPriebeh->show();
    bZrusit->show();
    bZrusit->setEnabled(true);
    bZnova->setEnabled(false);
    bZrusit->setFocus();
    m_timer->start();
}

void TfVyuctovanie::bZrusitClick()
{
    if (!m_work)
        return;
    // Only the flag is set; the thread ends at its next progress call and poll then runs finish.
    // The button is disabled so the request is not repeated.
    m_work->cancel = true;
    bZrusit->setEnabled(false);
}

void TfVyuctovanie::poll()
{
    if (!m_work)
        return;
    if (m_work->finished.load(std::memory_order_acquire)) {
        finish();
        return;
    }
    const std::int64_t total = m_work->total.load(std::memory_order_relaxed);
    // The product is formed in 64 bits so large counts do not overflow: 3 of 7 done gives 3 * 1000
    // / 7 = 428, and the bar reads 42.8 percent.
    if (total > 0)
        pbPriebeh->setValue(static_cast<int>(m_work->done.load(std::memory_order_relaxed) * 1000 / total));
}

void TfVyuctovanie::finish()
{
    m_timer->stop();
    // This join waits at most for the thread to return from its lambda, since `finished` was its
    // last store.
    m_worker.join();
    // Moving Work out makes m_work empty, so running() turns false and poll and the guards ignore
    // the ended run.
    std::unique_ptr<Work> work = std::move(m_work);
    pbPriebeh->hide();
    bZrusit->hide();
    bZnova->setEnabled(true);
    // A cancelled report is dropped whole; the tables stay as clearReport left them and only the
    // note explains why.
    if (work->report.stopped) {
        lSpravy->setText(tr("Kontrola bola zrušená; nič z nej sa neukazuje."));
        lSpravy->show();
        return;
    }
    m_report = std::move(work->report);
    // The messages the check gathered through its own prompts are kept here and shown first by
    // showReport.
    m_texts = work->prompts.texts();
    showReport();
    // The results take the keys: Space or Enter must not reach "Zavrieť" or another button.
    sgNezhody->setFocus(Qt::OtherFocusReason);
    if (!m_report.inUse.mismatches.empty())
        sgNezhody->setCurrentCell(0, 1);
}

void TfVyuctovanie::waitForCheck()
{
    // Keeps handling events, waking at least every 20 ms, so the timer's poll can reach finish;
    // returns once no check runs.
    while (running())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

void TfVyuctovanie::clearReport()
{
    m_report = {};
    m_texts.clear();
    for (QLabel* l : {lSkontrolovane, lNezhody, lNavyse, lMenej})
        l->clear();
    lSpravy->clear();
    lSpravy->hide();
    lVybrane->setText(tr("Dvojklik alebo Enter na spojení ho vyberie v hlavnom okne."));
    sgNezhody->resetRows(0, {});
    sgTarify->resetRows(0, {});
    sgZaokruhlenie->resetRows(0, {});
    // Empty tables are fitted too, so they keep one row's height and a bounded width before any
    // report arrives.
    fitSmallTable(sgTarify, 0, 8);
    fitSmallTable(sgZaokruhlenie, 0, 8);
    // The last column is left out because it stretches over the rest of the width.
    for (int c = 0; c + 1 < sgNezhody->gridModel()->columnCount(); ++c) {
        sgNezhody->setColumnWidth(c, 0);
        sgNezhody->widenColumnToFit(c);
    }
    bUlozCsv->setEnabled(false);
    bUlozHtml->setEnabled(false);
}

void TfVyuctovanie::showReport()
{
    const RegionalSettings& rs = m_host.regional();
    TariffInUseCheck& inUse = m_report.inUse;
    QStringList notes;
    // Only the first reason that applies to the tariff in use is given; the missing-file note
    // below is independent and may be added too.
    if (m_period.tariff.empty())
        notes << (m_report.tariffs.empty()
                      ? tr("Spojenia sa nedajú skontrolovať bez tarify: vytvorte ju v okne Nastavenie "
                           "na stránke Tarify tlačidlom „Nová tarifa“.")
                      : tr("Nie je zvolená tarifa, podľa ktorej vám operátor účtuje linku: vyberte ju "
                           "v zozname Tarifa hore. Dovtedy sa spojenia dajú len porovnať podľa každej "
                           "tarify."));
    else if (!inUse.tariffRead)
        notes
            << tr("Tarifa %1 sa nedala prečítať: spojenia sa nedajú skontrolovať.").arg(qs(m_period.tariff));
    else if (!inUse.holidaysRead)
        notes << tr("Bez zoznamu sviatkov sa spojenia nedajú skontrolovať ani porovnať podľa tarify.");
    else if (inUse.unfinished)
        notes << tr("Tarifa %1 je neúplná (nemá pásmo pracovného dňa alebo nemá nikde cenu): "
                    "doplňte ju v okne Nastavenie na stránke Tarify.")
                     .arg(qs(m_period.tariff));
    if (m_report.tariffs.empty())
        notes << tr("V adresári programu nie je žiadny súbor tarify (*.tfa) na porovnanie.");
    // The files' own words first: what is wrong, then what it means for the check.
    QStringList said;
    for (const std::string& t : m_texts)
        said << qs(t);
    // The gathered texts go before the notes, as the comment above says.
    notes = said + notes;
    lSpravy->setText(notes.join(QLatin1Char('\n')));
    lSpravy->setVisible(!notes.isEmpty());

    const bool checked = inUse.priced && !m_period.tariff.empty();
    // Without the tariff or the holidays the pass compared against one impulse a connection:
    // no such list is shown, saved or followed.
    if (!checked)
        inUse.mismatches.clear();
    const std::int64_t connections = checked ? inUse.summary.connections : 0;
    lSkontrolovane->setText(qs(formatNumber(static_cast<double>(connections), 0, rs)));
    lNezhody->setText(checked ? qs(formatNumber(static_cast<double>(inUse.mismatches.size()), 0, rs))
                              : QStringLiteral("-"));
    lNavyse->setText(checked ? qs(crownsText(inUse.overcharged, rs)) : QStringLiteral("-"));
    lMenej->setText(checked ? qs(crownsText(inUse.undercharged, rs)) : QStringLiteral("-"));

    const int mismatches = checked ? static_cast<int>(inUse.mismatches.size()) : 0;
    // The grid keeps its own copy: the cells are asked for while the window changes or closes.
    const auto listed = std::make_shared<const std::vector<BilledMismatch>>(inUse.mismatches);
    const auto table = std::make_shared<const GridTable>(mismatchTable(*m_period.log, *listed, rs));
    sgNezhody->resetRows(mismatches, [listed, table, mismatches](int row, int column) {
        // Rows beyond the count give an empty text.
        return row <= mismatches ? qs(table->cell(row, column)) : QString();
    });
    // The causes take the rest of the width and wrap in their cell, as tall as they need, so none
    // is cut; the other columns fit their texts.
    QList<int> widths(table->widths.begin(), table->widths.end() - 1);
    sgNezhody->setColumnWidths(widths, sgNezhody->fontScale(QStringLiteral("00.00.0000 00:00:00"), 99));
    fitColumns(sgNezhody, mismatches, static_cast<int>(widths.size()));
    sgNezhody->verticalHeader()->setSectionResizeMode(
        mismatches <= kMostRowsMeasured ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    // Without a tariff to check against a saved table would be empty and say nothing.
    bUlozCsv->setEnabled(checked);
    bUlozHtml->setEnabled(checked);

    // The period under every tariff, beside what the meter logged.
    const TariffComparison& c = m_report.comparison;
    auto count = [&rs](std::int64_t n) { return qs(formatNumber(static_cast<double>(n), 0, rs)); };
    // cheapest() gives a list of indices, so tied tariffs are all marked.
    const auto cheapest = c.cheapest();
    std::vector<std::array<QString, 5>> rows;
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
        const TariffCost& t = c.costs[i];
        const bool mark = std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end();
        // An unpriced tariff shows only why: read but without the holiday list, or not readable at
        // all.
        if (!t.priced)
            rows.push_back(
                {qs(t.tariff), {}, {}, {}, t.read ? tr("bez zoznamu sviatkov") : tr("nedá sa prečítať")});
        else
            rows.push_back({qs(t.tariff), count(t.impulses), qs(crownsText(t.price, rs)),
                            qs(crownsText(c.billedAbove(t), rs, true)),
                            t.unfinished ? tr("neúplná")
                            : mark       ? tr("najlacnejšia")
                                         : QString()});
    }
    // The meter's own row is added only when at least one tariff is listed.
    if (!c.costs.empty())
        rows.push_back(
            {tr("podľa merača"), count(c.loggedImpulses), qs(crownsText(c.loggedPrice, rs)), {}, {}});
    sgTarify->resetRows(static_cast<int>(rows.size()), [rows](int row, int column) {
        // Rows count from 1, so row r shows rows[r - 1]; a row beyond the list gives an empty
        // text.
        return static_cast<std::size_t>(row) <= rows.size()
                   ? rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]
                   : QString();
    });
    fitSmallTable(sgTarify, static_cast<int>(rows.size()), 8);

    // The unused impulse time per band of the tariff in use.
    std::vector<std::array<QString, 4>> bands;
    if (checked)
        for (const RoundingRow& r : inUse.rounding)
            bands.push_back({QString::number(r.band), qs(bandTimesLabel(r.times)),
                             qs(formatHms(r.loss.seconds)), qs(crownsText(std::llround(r.loss.price), rs))});
    sgZaokruhlenie->resetRows(static_cast<int>(bands.size()), [bands](int row, int column) {
        return static_cast<std::size_t>(row) <= bands.size()
                   ? bands[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]
                   : QString();
    });
    fitSmallTable(sgZaokruhlenie, static_cast<int>(bands.size()), 8);
}

void TfVyuctovanie::sgNezhodyDblClick(int row)
{
    // Ignored while a check runs, since m_report then belongs to no finished run, and outside rows
    // 1..count.
    if (running() || row < 1 || static_cast<std::size_t>(row) > m_report.inUse.mismatches.size())
        return;
    const BilledMismatch& m = m_report.inUse.mismatches[static_cast<std::size_t>(row - 1)];
    // The main window is hidden behind this modal one, so lVybrane says which connection and grid
    // row became current there.
    m_host.makeRowCurrent(m.row);
    lVybrane->setText(tr("V hlavnom okne je vybrané spojenie %1, riadok %2 tabuľky; uvidíte ho po zatvorení "
                         "tohto okna.")
                          .arg(qs(gridCell(*m_period.log, m.record, 0, m_host.regional())))
                          .arg(m.row));
}

void TfVyuctovanie::fillTariffs()
{
    cbTarifa->clear();
    // billingPeriod is asked here only for its program directory.
    for (const std::string& name : tariffFilesToCompare(m_host.billingPeriod().programDir))
        cbTarifa->addItem(qs(name), qs(name));
    if (m_inUse.source == TariffSource::None)
        cbTarifa->insertItem(0, tr("(vyberte tarifu)"), QString());
    // When the name is not in the list, findData gives -1 and std::max falls back to the first
    // entry.
    cbTarifa->setCurrentIndex(std::max(0, cbTarifa->findData(qs(m_inUse.name))));
    cbTarifa->setEnabled(cbTarifa->count() > 0);
}

void TfVyuctovanie::cbTarifaChange()
{
    const std::string name = cbTarifa->currentData().toString().toStdString();
    // The placeholder's empty data, or the tariff already in use, start nothing.
    if (name.empty() || name == m_inUse.name)
        return;
    const TariffInUse current = m_host.tariffInUse(false);
    // Picking the meter's own tariff again returns to the meter's setting without storing a
    // choice.
    if (current.source == TariffSource::Meter && current.name == name) {
        m_inUse = current;
    } else {
        // The meter's own setting is never overridden in its hive: where it names a tariff the
        // other one is checked here only.
        if (current.source != TariffSource::Meter)
            if (const auto error = m_host.rememberTariffChoice(name))
                m_host.prompts().message(*error);
        m_inUse = {name, TariffSource::Choice};
    }
    if (running()) {
        bZrusitClick();
        // The running check is cancelled and joined before a new one starts, because bZnovaClick
        // ignores the request while one runs.
        m_worker.join();
        m_timer->stop();
        m_work.reset();
    }
    // The list is rebuilt so the placeholder goes once a tariff is chosen.
    fillTariffs();
    bZnovaClick();
}

void TfVyuctovanie::saveMismatches(bool html)
{
    SaveDialog dialog;
    dialog.Filter = html ? tr("HTML súbor (*.html)|*.html") : tr("CSV súbor (*.csv)|*.csv");
    dialog.DefaultExt = html ? QStringLiteral("html") : QStringLiteral("csv");
    // The last name saved to from this window is offered again; the first save offers a default
    // name.
    dialog.FileName = m_lastSaved.isEmpty() ? tr("nezhody") : m_lastSaved;
    // A chooser supplied from outside replaces the save dialog's own one.
    if (saveChooser)
        dialog.chooser = saveChooser;
    if (!dialog.Execute(this))
        return;
    m_lastSaved = dialog.FileName;
    const std::string path = dialog.FileName.toStdString();
    const ExportOutcome outcome =
        exportGrid(html ? ExportFormat::Html : ExportFormat::Csv,
                   mismatchDocument(*m_period.log, m_report.inUse, m_host.periodCaption(), m_period.tariff,
                                    m_host.regional(), html ? MismatchCells::Shown : MismatchCells::Numbers),
                   path);
    // A failed export only names the path and the error; nothing else changes.
    if (outcome.error)
        m_host.prompts().message(exportErrorMessage(path, *outcome.error));
}

void TfVyuctovanie::bUlozCsvClick()
{
    saveMismatches(false);
}

void TfVyuctovanie::bUlozHtmlClick()
{
    saveMismatches(true);
}

void TfVyuctovanie::done(int result)
{
    // Closing stops the work: the thread answers at its next connection.
    if (m_work)
        m_work->cancel = true;
    if (m_worker.joinable())
        m_worker.join();
    m_timer->stop();
    m_work.reset();
    QDialog::done(result);
}

void Vyuctovanie1Click(IBillingHost& fMain)
{
    auto fVyuctovanie = std::make_unique<TfVyuctovanie>(fMain);
    // When exec returns, done has already reset the work, so the destructor finds no thread left
    // to join.
    fVyuctovanie->exec();
}

} // namespace evidor
