// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main.h"

#include "draw/Translation.h"
#include "platform/OwnSettings.h"
#include "platform/Texts.h"
#include "settings/MeterSettings.h"
#include "settings/OperatingOptions.h"
#include "stats/TotalsLines.h"
#include "tariff/Tarifa.h"
#include "ui/TariffChoice.h"
#include "ui/Zuctovanie.h"
#include "widgets/Contrast.h"
#include "widgets/PrintProgressDialog.h"
#include "widgets/PrintSettingsDialog.h"
#include "widgets/PrinterSetupDialog.h"
#include "widgets/SaveDialog.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace evidor {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The log's clock has no time zone: the local date and time as they read.
WallClock wallClockOf(const QDateTime& t)
{
    return {{t.date().year(), t.date().month(), t.date().day()}, t.time().msecsSinceStartOfDay() / 1000};
}

// A connection field by field, to find it again after the log was read anew.
std::string connectionKey(const ConnectionLog& log, std::int32_t k)
{
    const TConnectionRecord& r = log.Records[static_cast<std::size_t>(k)];
    std::string key;
    for (int t = 0; t < TConnectionRecord::TextCount; ++t) {
        key += log.text(r, static_cast<TConnectionRecord::Text>(t));
        key += '\n';
    }
    for (const std::int32_t n : {r.Price, r.Impulses, r.Received, r.Sent, r.Speed})
        key += std::to_string(n) + '\n';
    return key;
}

// How long a notice of the log stays in the status bar, unless a row is selected first.
constexpr int kLogNoticeMs = 15000;

} // namespace

TfMain::CommandScope::CommandScope(TfMain& w) : m_w(w)
{
    ++m_w.m_commands;
}

TfMain::CommandScope::~CommandScope()
{
    if (--m_w.m_commands == 0 && m_w.m_logWaiting)
        QTimer::singleShot(0, &m_w, [w = &m_w] { w->followLog(); });
}

void useSettingsStore(MainContext& ctx, IHive& hive)
{
    IPrompts* prompts = ctx.prompts;
    ctx.readKontrola = [&hive, prompts] { return readKontrola(hive, *prompts); };
    ctx.readTarif = [&hive, prompts] { return readTarif(hive, *prompts); };
    ctx.readTariffChoice = [](const std::string& dir) { return tariffChoice(ownSettingsPath(), dir); };
    ctx.rememberTariffChoice = [](const std::string& dir, const std::string& name) {
        return evidor::rememberTariffChoice(ownSettingsPath(), dir, name);
    };
    ctx.readZdrzanie = [&hive, prompts] { return clampZdrzanie(readZdrzanie(hive, *prompts)); };
    ctx.readBillingSettings = [](const std::string& dir) {
        return evidor::billingSettings(ownSettingsPath(), dir);
    };
    ctx.rememberBillingSettings = [](const std::string& dir, const BillingSettings& settings) {
        return evidor::rememberBillingSettings(ownSettingsPath(), dir, settings);
    };
}

TfMain::TfMain(MainContext context, QWidget* parent) : QMainWindow(parent), m_ctx(std::move(context))
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(tr("Evidor pripojenia na internet"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The form's layout is in pixels for a small dialog font; larger ones would cut the cells.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    buildMenu();
    buildControls();

    // The log is followed: the watcher's notices of the file and its folder (the meter or a
    // backup may replace the file), those of one pass of the event loop gathered into one look,
    // and a look a second for file systems that give none. A look costs one stat when nothing
    // changed.
    m_logWatcher = new QFileSystemWatcher(this);
    m_logNotice = new QTimer(this);
    m_logNotice->setSingleShot(true);
    m_logNotice->setInterval(0);
    connect(m_logNotice, &QTimer::timeout, this, [this] { followLog(); });
    connect(m_logWatcher, &QFileSystemWatcher::fileChanged, m_logNotice, qOverload<>(&QTimer::start));
    connect(m_logWatcher, &QFileSystemWatcher::directoryChanged, m_logNotice, qOverload<>(&QTimer::start));
    m_logCheck = new QTimer(this);
    m_logCheck->setInterval(1000);
    connect(m_logCheck, &QTimer::timeout, this, [this] { followLog(); });

    FormCreate();
    m_logCheck->start();
}

TfMain::~TfMain() = default;

void TfMain::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](QMenu* menu, const char* name, const QString& text, std::function<void()>* handler) {
        QAction* a = menu ? menu->addAction(text) : MainMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] {
            // The other windows read the log and the grid while they are open.
            const CommandScope command(*this);
            if (*handler)
                (*handler)();
        });
        return a;
    };
    auto own = [this](QMenu* menu, const char* name, const QString& text, void (TfMain::*handler)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] {
            const CommandScope command(*this);
            (this->*handler)();
        });
        return a;
    };
    Grafy1 = action(nullptr, "Grafy1", tr("Grafy"), &onGrafy);

    auto* sluzby = MainMenu1->addMenu(tr("&Služby"));
    sluzby->setObjectName(QStringLiteral("Sluby1Menu"));
    Sluby1 = sluzby->menuAction();
    Sluby1->setObjectName(QStringLiteral("Sluby1"));
    auto* export1 = sluzby->addMenu(tr("&Export"));
    export1->setObjectName(QStringLiteral("Export1Menu"));
    Export1 = export1->menuAction();
    Export1->setObjectName(QStringLiteral("Export1"));
    Doc1 = own(export1, "Doc1", tr("MS Word"), &TfMain::Doc1Click);
    xls1 = own(export1, "xls1", tr("MS Excel"), &TfMain::xls1Click);
    html1 = own(export1, "html1", tr("Súbor html"), &TfMain::html1Click);
    Tla1 = own(sluzby, "Tla1", tr("&Tlač..."), &TfMain::Tla1Click);
    sluzby->addSeparator();
    Vyuctovanie1 = action(sluzby, "Vyuctovanie1", tr("&Kontrola vyúčtovania..."), &onVyuctovanie);
    Tarifa1 = own(sluzby, "Tarifa1", tr("Ta&rifa na kontrolu..."), &TfMain::Tarifa1Click);
    Zuctovanie1 = own(sluzby, "Zuctovanie1", tr("Zúčtovacie &obdobie a limit..."), &TfMain::Zuctovanie1Click);
    Priecinok1 = action(sluzby, "Priecinok1", tr("&Priečinok merača..."), &onPriecinok);
    Obnovit1 = own(sluzby, "Obnovit1", tr("&Obnoviť"), &TfMain::Obnovit1Click);
    Obnovit1->setShortcut(QKeySequence(Qt::Key_F5));

    Nastavenie1 = action(nullptr, "Nastavenie1", tr("&Nastavenie"), &onNastavenie);
    Oprograme1 = action(nullptr, "Oprograme1", tr("&O programe"), &onOprograme);
}

void TfMain::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Totals panel, top left.
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(8, 6, 392, 150);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    QFont bold = font();
    bold.setBold(true);
    auto row = [&](TotalsLine r, QLabel*& value, const char* name, const QString& initial) {
        grid->addWidget(makeLabel(Panel1, nullptr, qs(tx(kTotalsTitles[r]))), r, 0);
        value = makeLabel(Panel1, name, initial);
        value->setFont(bold);
        grid->addWidget(value, r, 1);
    };
    row(LineObdobie, Obdobie, "Obdobie", qs(periodLabel(1, 2000)));
    row(LineCelkovyCas, lCelkovyCas, "lCelkovyCas", QStringLiteral("00:00:00"));
    row(LineImpulzy, Impulzy, "Impulzy", QStringLiteral("0"));
    row(LineCelkovaSuma, CelkovaSuma, "CelkovaSuma", QStringLiteral("000,00 Sk"));
    row(LineCelkovoPrijate, CelkovoPrijate, "CelkovoPrijate", QStringLiteral("000,00 kB"));
    row(LineCelkovoOdoslane, CelkovoOdoslane, "CelkovoOdoslane", QStringLiteral("000,00 kB"));
    row(LinePriemRychlost, PriemRychlost, "PriemRychlost", QStringLiteral("00 000 bps"));
    grid->setColumnStretch(1, 1);

    // The estimate goes in the gap between the panel and the grid, so no line of the panel moves.
    lOdhad = makeLabel(client, "lOdhad", QString());
    lOdhad->setGeometry(18, 159, 590, 20);

    // Period choice, top right.
    QLabel* lMesiac = makeLabel(client, nullptr, tr("Mesiac :"));
    lMesiac->setGeometry(414, 10, 60, 22);
    ComboBox1 = new QComboBox(client);
    lMesiac->setBuddy(ComboBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* item : kMonthItems)
        ComboBox1->addItem(qs(tx(item)));
    ComboBox1->setMaxVisibleItems(13);
    ComboBox1->setGeometry(474, 10, 162, 24);
    QLabel* lRok = makeLabel(client, nullptr, tr("Rok :"));
    lRok->setGeometry(414, 42, 60, 22);
    RxRok = new QSpinBox(client);
    lRok->setBuddy(RxRok);
    RxRok->setObjectName(QStringLiteral("RxRok"));
    RxRok->setRange(1000, 9999);
    RxRok->setGeometry(474, 42, 80, 24);
    // Arrows and keys only: a half-typed year would list a period nobody asked for.
    if (auto* edit = RxRok->findChild<QLineEdit*>())
        edit->setReadOnly(true);

    lDnes = makeLabel(client, "lDnes", QString());
    lDnes->setGeometry(414, 78, 222, 20);
    RzURLLabel1 = makeLabel(client, "RzURLLabel1",
                            QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(kWebAddress))); // notr
    RzURLLabel1->setGeometry(414, 106, 222, 20);
    RzURLLabel2 =
        makeLabel(client, "RzURLLabel2",
                  QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(QLatin1String(kMailAddress))); // notr
    RzURLLabel2->setGeometry(414, 130, 222, 20);
    for (QLabel* link : {RzURLLabel1, RzURLLabel2}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setCursor(Qt::PointingHandCursor);
    }
    connect(RzURLLabel1, &QLabel::linkActivated, this, [this](const QString&) {
        if (m_ctx.openUrl)
            m_ctx.openUrl(QUrl(QLatin1String(kWebAddress)));
    });
    connect(RzURLLabel2, &QLabel::linkActivated, this, [this](const QString&) {
        if (m_ctx.openUrl)
            // The subject is for the author, who reads Slovak.
            m_ctx.openUrl(QUrl(QStringLiteral("mailto:%1?subject=Odoslane z programu Linkora") // notr
                                   .arg(QLatin1String(kMailAddress))));
    });

    // Grid with its auto-size button above the right end.
    SpeedButton1 = new QToolButton(client);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolTip(tr("AutoSize"));
    SpeedButton1->setText(QStringLiteral("↔"));
    SpeedButton1->setAccessibleName(tr("Prispôsobiť šírku stĺpcov"));
    SpeedButton1->setGeometry(614, 160, 22, 20);
    StringGrid1 = new StringGrid(client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(tr("Spojenia obdobia"));
    StringGrid1->setGeometry(8, 182, 628, 252);

    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    AdvGridPrintSettingsDialog1 = new PrintSettingsDialog(StringGrid1, this);
    PrinterSetupDialog1 = new PrinterSetupDialog(this);
    PrinterSetupDialog1->setObjectName(QStringLiteral("PrinterSetupDialog1"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    const int widths[3] = {230, 200, 200};
    for (int i = 0; i < 3; ++i) {
        auto* p = makeLabel(StatusBar1, nullptr, qs(tx(kStatusInitial[static_cast<std::size_t>(i)])));
        p->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        p->setFixedWidth(widths[i]);
        // Bold, and blue where blue reads on the window's colour, else the palette's link colour.
        QFont boldPanel = p->font();
        boldPanel.setBold(true);
        p->setFont(boldPanel);
        setReadableTextColor(p, Qt::blue);
        StatusBar1->addWidget(p);
        statusPanels[static_cast<std::size_t>(i)] = p;
    }

    client->setFixedSize(644, 440);
    setFixedSize(644, 440 + menuBar()->sizeHint().height() + StatusBar1->sizeHint().height());

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(RxRok, &QSpinBox::valueChanged, this, [this] { ComboBox1Change(); });
    connect(StringGrid1, &StringGrid::cellSelected, this,
            [this](int c, int r) { StringGrid1SelectCell(c, r); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TfMain::FormCreate()
{

    QStringList titles;
    for (const std::string& t : gridTitles())
        titles << qs(t);
    StringGrid1->setTitles(titles);
    // The widths were made for an 8-point font; the font in use is usually wider.
    StringGrid1->setColumnWidths(
        QList<int>(kGridWidths.begin(), kGridWidths.end()),
        StringGrid1->fontScale(QString::fromLatin1(kGridWidthSample), kGridWidthSampleWidth));

    const QDateTime now = m_ctx.now();
    m_billing = m_ctx.readBillingSettings(m_ctx.programDir);
    // The period that holds today: with a billing day after today's, last month's.
    const MonthOfYear current =
        billingMonthOf({now.date().year(), now.date().month(), now.date().day()}, billingDay());
    Month = static_cast<std::uint16_t>(current.month);
    Year = static_cast<std::uint16_t>(current.year);
    {
        // The period is listed once, below, after the log is loaded.
        const QSignalBlocker b1(ComboBox1), b2(RxRok);
        ComboBox1->setCurrentIndex(Month);
        RxRok->setValue(Year);
    }

    const std::string& month =
        m_ctx.regional.longMonthNames[static_cast<std::size_t>(now.date().month() - 1)];
    lDnes->setText(tr("Dnes je %1. %2 %3")
                       .arg(now.date().day(), 2, 10, QLatin1Char('0'))
                       .arg(qs(month))
                       .arg(now.date().year(), 4, 10, QLatin1Char('0')));

    showProgramDir();
    loadLog();
    ComboBox1Change();
    // The provider's name is free text of up to 48 characters: the last column starts wide
    // enough for the names of the first period listed.
    StringGrid1->widenColumnToFit(static_cast<int>(kGridWidths.size()) - 1);
    m_kontrola = m_ctx.readKontrola();
}

// The caption names the folder, so the user sees which meter's log is listed.
void TfMain::showProgramDir()
{
    const QString caption = tr("Evidor pripojenia na internet");
    setWindowTitle(m_ctx.programDir.empty()
                       ? caption
                       : caption + QStringLiteral(" - ") +
                             QDir::toNativeSeparators(QString::fromStdString(m_ctx.programDir)));
}

void TfMain::openProgramDir(const std::string& dir)
{
    m_ctx.programDir = dir;
    m_choiceThisRun.clear();
    m_billing = m_ctx.readBillingSettings(m_ctx.programDir);
    showProgramDir();
    loadLog();
    ComboBox1Change();
}

// The whole log, as at start: what cannot be read or was left out is told in a message.
void TfMain::loadLog()
{
    m_follower = LogFollower(m_ctx.programDir);
    const std::string message = logUpdateMessage(m_follower.load(m_log));
    if (!message.empty())
        prompts().message(message);
    if (!m_logWatcher->files().isEmpty())
        m_logWatcher->removePaths(m_logWatcher->files());
    if (!m_logWatcher->directories().isEmpty())
        m_logWatcher->removePaths(m_logWatcher->directories());
    watchLog();
}

// Watches the log and its folder; a file replaced or created anew is watched again.
void TfMain::watchLog()
{
    const QFileInfo file(QString::fromStdString(m_follower.path()));
    const QString folder = file.absolutePath();
    if (!m_logWatcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_logWatcher->addPath(folder);
    if (!m_logWatcher->files().contains(file.filePath()) && file.isFile())
        m_logWatcher->addPath(file.filePath());
}

void TfMain::followLog()
{
    if (m_commands > 0 || QApplication::activeModalWidget()) {
        m_logWaiting = true;
        return;
    }
    m_logWaiting = false;
    const CommandScope command(*this);
    watchLog();
    const GridPlace place = gridPlace();
    const LogUpdate update = m_follower.poll(m_log);
    if (update.change == LogChange::Appended)
        applyAppended(update);
    else if (update.change == LogChange::Reloaded)
        applyReloaded(update, place);
    if (update.change != LogChange::None) {
        watchLog();
        // A check of the program learns how far the log was read, also when the period listed
        // did not change.
        if (m_ctx.totalsShown)
            m_ctx.totalsShown(*this);
    }
}

void TfMain::Obnovit1Click()
{
    const GridPlace place = gridPlace();
    applyReloaded(m_follower.load(m_log), place);
    watchLog();
}

TfMain::GridPlace TfMain::gridPlace() const
{
    GridPlace place;
    place.row = StringGrid1->currentRow();
    place.column = std::max(SelCol, 0);
    place.scroll = StringGrid1->verticalScrollBar()->value();
    if (place.row >= 1 && place.row <= m_period.rows)
        place.connection = connectionKey(m_log, recordOfRow(m_log, place.row));
    return place;
}

// New records after the rows listed: only they are walked; the selection and the scroll stay.
void TfMain::applyAppended(const LogUpdate& update)
{
    const std::int32_t before = m_period.rows;
    const std::size_t unreadable = m_period.unreadableDurations.size();
    const std::int32_t added = ExtendPeriod(m_log, m_period, Month, Year, update.firstNew, m_ctx.regional,
                                            static_cast<std::uint16_t>(billingDay()));
    std::vector<std::string> notices{logUpdateMessage(update)};
    if (m_period.unreadableDurations.size() > unreadable)
        notices.push_back(unreadableDurationsMessage(
            {m_period.unreadableDurations.begin() + static_cast<std::ptrdiff_t>(unreadable),
             m_period.unreadableDurations.end()}));
    if (added > 0) {
        if (before == 0) {
            // The empty period's marker row gives way to the first connection, listed as a
            // period change lists it.
            listPeriod();
            StringGrid1->setCurrentCell(1, 1);
        } else {
            if (m_widestCells)
                for (std::int32_t row = before + 1; row <= m_period.rows; ++row)
                    m_widestCells->add(m_log, recordOfRow(m_log, row));
            m_widest.reset();
            StringGrid1->appendRows(added);
            showTotals();
        }
    }
    showLogNotice(notices);
}

// The log read anew: the period listed again, the same connection selected where it is still
// listed, the scroll position kept.
void TfMain::applyReloaded(const LogUpdate& update, const GridPlace& place)
{
    m_period =
        evidor::ShowPeriod(m_log, Month, Year, m_ctx.regional, static_cast<std::uint16_t>(billingDay()));
    listPeriod();
    if (m_period.rows > 0) {
        int row = 1;
        if (!place.connection.empty()) {
            // The nearest row that shows the same connection.
            int best = -1;
            for (int r = 1; r <= m_period.rows; ++r)
                if (connectionKey(m_log, recordOfRow(m_log, r)) == place.connection &&
                    (best < 0 || std::abs(r - place.row) < std::abs(best - place.row)))
                    best = r;
            if (best > 0)
                row = best;
        }
        StringGrid1->setCurrentCell(place.column, row);
        StringGrid1->verticalScrollBar()->setValue(place.scroll);
    } else {
        showEmptyPeriodStatus();
    }
    std::vector<std::string> notices{logUpdateMessage(update)};
    if (!m_period.unreadableDurations.empty())
        notices.push_back(unreadableDurationsMessage(m_period.unreadableDurations));
    showLogNotice(notices);
}

// What a look at the log has to tell goes to the status bar: no box interrupts the user.
void TfMain::showLogNotice(const std::vector<std::string>& texts)
{
    QStringList shown;
    for (const std::string& t : texts)
        if (!t.empty())
            shown << qs(t);
    if (!shown.isEmpty())
        StatusBar1->showMessage(shown.join(QLatin1Char(' ')), kLogNoticeMs);
}

void TfMain::ComboBox1Change()
{
    const CommandScope command(*this);
    const int index = ComboBox1->currentIndex();
    const int year = RxRok->value();
    Obdobie->setText(qs(periodLabel(index, year, billingDay())));
    Month = static_cast<std::uint16_t>(index);
    Year = static_cast<std::uint16_t>(year);
    ShowPeriod();
}

int TfMain::periodIndex() const
{
    return ComboBox1->currentIndex();
}

void TfMain::showPeriodIndex(int index)
{
    // The month list's change runs ComboBox1Change; an unchanged index runs it here.
    if (ComboBox1->currentIndex() == index)
        ComboBox1Change();
    else
        ComboBox1->setCurrentIndex(index);
}

std::string TfMain::periodCaption() const
{
    if (m_calendar && m_billing.billingDay != kFirstBillingDay)
        return fillText(tx("Evidor", "%1, podľa kalendára"), {Obdobie->text().toStdString()});
    return Obdobie->text().toStdString();
}

bool TfMain::InPeriod(std::int32_t i) const
{
    return evidor::InPeriod(m_log, i, static_cast<std::uint16_t>(ComboBox1->currentIndex()), Year,
                            static_cast<std::uint16_t>(billingDay()));
}

void TfMain::ShowPeriod()
{
    m_period = evidor::ShowPeriod(m_log, Month, Year, m_ctx.regional, prompts(),
                                  static_cast<std::uint16_t>(billingDay()));
    listPeriod();
    if (m_period.rows > 0)
        StringGrid1->setCurrentCell(1, 1);
    else
        showEmptyPeriodStatus();
}

// The grid's rows and the totals of the period computed.
void TfMain::listPeriod()
{
    m_widestCells.reset();
    m_widest.reset();
    if (m_period.rows > 0) {
        // Auto-size measures the texts that can be the widest, found in the records directly.
        StringGrid1->setWidestTexts([this](int column) {
            if (!m_widest) {
                if (!m_widestCells) {
                    m_widestCells.emplace();
                    for (std::int32_t row = 1; row <= m_period.rows; ++row)
                        m_widestCells->add(m_log, recordOfRow(m_log, row));
                }
                m_widest = m_widestCells->texts(m_log, m_ctx.regional);
            }
            QStringList texts;
            for (const std::string& t : (*m_widest)[static_cast<std::size_t>(column)])
                texts << qs(t);
            return texts;
        });
        StringGrid1->resetRows(m_period.rows, [this](int gridRow, int column) {
            return qs(gridCell(m_log, recordOfRow(m_log, gridRow), column, m_ctx.regional));
        });
    } else {
        StringGrid1->setWidestTexts({});
        StringGrid1->resetRows(1, {}); // the empty-period marker: one row of empty cells
    }
    showTotals();
}

void TfMain::showTotals()
{
    const PeriodLabels& l = m_period.labels;
    lCelkovyCas->setText(qs(l.lCelkovyCas));
    CelkovaSuma->setText(qs(l.CelkovaSuma));
    CelkovoPrijate->setText(qs(l.CelkovoPrijate));
    CelkovoOdoslane->setText(qs(l.CelkovoOdoslane));
    PriemRychlost->setText(qs(l.PriemRychlost));
    Impulzy->setText(qs(l.Impulzy));
    showEstimate();
    if (m_ctx.totalsShown)
        m_ctx.totalsShown(*this);
}

void TfMain::showEmptyPeriodStatus()
{
    for (std::size_t i = 0; i < 3; ++i)
        statusPanels[i]->setText(qs(tx(kStatusEmptyPeriod[i])));
}

void TfMain::showEstimate()
{
    const WallClock wall = wallClockOf(m_ctx.now());
    const PeriodBounds bounds = periodBounds(Month, Year, billingDay());
    const std::int64_t price = m_period.totals.Price;
    const std::optional<std::int64_t> estimate = periodEstimate(price, bounds, wall);
    const std::optional<std::int64_t> over =
        periodHolds(bounds, wall) ? amountOverLimit(estimate, price, m_billing.limit) : std::nullopt;
    if (!estimate) {
        lOdhad->clear();
        return;
    }
    lOdhad->setText(
        qs(tx(kEstimateTitle) + " " + estimateText(*estimate, over, m_billing.limit, m_ctx.regional)));
    // Red says "over the limit" without a box: the user asked for a number, not an alarm.
    lOdhad->setStyleSheet(over ? QStringLiteral("color: #c00000; font-weight: bold;") // notr
                               : QString());
}

void TfMain::Zuctovanie1Click()
{
    const std::optional<BillingSettings> chosen = m_ctx.askBillingSettings
                                                      ? m_ctx.askBillingSettings(this, m_billing)
                                                      : askBillingSettings(this, m_billing, prompts());
    if (!chosen)
        return;
    if (const auto error = m_ctx.rememberBillingSettings(ProgramDir(), *chosen))
        prompts().message(*error);
    const WallClock now = wallClockOf(m_ctx.now());
    const bool showingNow = Month != 0 && periodHolds(periodBounds(Month, Year, billingDay()), now);
    // Kept for the run also when the file could not take it.
    m_billing = *chosen;
    if (showingNow) {
        // The month shown was the one of today: it stays the one of today under the new day.
        const MonthOfYear current = billingMonthOf(now.date, billingDay());
        const QSignalBlocker b1(ComboBox1), b2(RxRok);
        ComboBox1->setCurrentIndex(current.month);
        RxRok->setValue(current.year);
    }
    ComboBox1Change();
}

void TfMain::setCalendarPeriods(bool on)
{
    if (m_calendar == on)
        return;
    m_calendar = on;
    if (m_billing.billingDay != kFirstBillingDay)
        ComboBox1Change();
}

void TfMain::StringGrid1SelectCell(int column, int row)
{
    SelCol = column;
    SelRow = row;
    // A row's details take the place of a notice of the log.
    StatusBar1->clearMessage();
    if (row == 0 || m_log.RecordCount == 0)
        return;
    if (StringGrid1->rowCount() == 2 && StringGrid1->cell(0, 1).isEmpty())
        return;
    if (row >= StringGrid1->rowCount())
        return;
    const StatusTexts texts = rowDetails(m_log, recordOfRow(m_log, row), m_ctx.regional);
    for (std::size_t i = 0; i < 3; ++i)
        statusPanels[i]->setText(qs(texts[i]));
}

void TfMain::SpeedButton1Click()
{
    StringGrid1->setAutoSizeColumns();
}

void TfMain::exportTo(ExportFormat format, const QString& filter, const QString& extension)
{
    SaveDialog1->Filter = filter;
    SaveDialog1->DefaultExt = extension;
    if (!SaveDialog1->Execute(this))
        return;
    const QString path = SaveDialog1->FileName;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportOutcome outcome;
    switch (format) {
    case ExportFormat::Doc:
        outcome = StringGrid1->SaveToDOC(path);
        break;
    case ExportFormat::Xls:
        outcome = StringGrid1->SaveToXLS(path);
        break;
    default:
        outcome = StringGrid1->SaveToHTML(path);
        break;
    }
    QApplication::restoreOverrideCursor();
    if (outcome.error)
        prompts().message(exportErrorMessage(path.toStdString(), *outcome.error));
    else if (outcome.sheets > 1)
        prompts().message(sheetsMessage(outcome.sheets));
}

void TfMain::Doc1Click()
{
    exportTo(ExportFormat::Doc, tr("MS Word (*.doc)|*.doc"), QStringLiteral("doc"));
}

void TfMain::xls1Click()
{
    exportTo(ExportFormat::Xls, tr("MS Excel (*.xls)|*.xls"), QStringLiteral("xls"));
}

void TfMain::html1Click()
{
    exportTo(ExportFormat::Html, tr("HTML súbor (*.html)|*.html"), QStringLiteral("html"));
}

void TfMain::Tla1Click()
{
    imposePrintSettings(StringGrid1->PrintSettings);
    if (!AdvGridPrintSettingsDialog1->Execute())
        return;
    if (!PrinterSetupDialog1->Execute(this))
        return;
    QPrinter& printer = PrinterSetupDialog1->printer();
    // Printed to a file, the page has no unprintable edge: it gets the margins and resolution
    // evidor-cli's PDF has, and so the same pages.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setResolution(kPdfResolution);
        setPdfPageMargins(printer);
    }
    PrintProgressDialog progress(this);
    const PrintProgress step = progress.progress();
    StringGrid1->Print(printer, [&](int page, int pages) {
        if (step(page, pages))
            return true;
        printer.abort(); // the pages drawn so far never reach the printer
        return false;
    });
}

std::int32_t TfMain::gridRowCount() const
{
    return StringGrid1->rowCount();
}

bool TfMain::firstDataCellEmpty() const
{
    return StringGrid1->cell(0, 1).isEmpty();
}

void TfMain::makeRowCurrent(std::int32_t row)
{
    StringGrid1->setCurrentCell(std::max(SelCol, 0), row);
}

BillingPeriod TfMain::billingPeriod()
{
    return {ProgramDir(), tariffInUse(false).name, m_ctx.readZdrzanie(), &m_log, m_period.rows};
}

TariffInUse TfMain::tariffInUse(bool ask)
{
    const std::vector<std::string> tariffs = ZoznamTarif(ProgramDir());
    TariffInUse inUse = chooseTariffInUse(tariffs, m_ctx.readTarif(), m_ctx.readTariffChoice(ProgramDir()));
    if (inUse.source == TariffSource::None && !m_choiceThisRun.empty())
        inUse = chooseTariffInUse(tariffs, {}, m_choiceThisRun);
    if (inUse.source != TariffSource::None || !ask)
        return inUse;
    const std::optional<std::string> chosen = askTariff(QApplication::activeWindow(), {});
    if (!chosen)
        return inUse;
    if (const auto error = rememberTariffChoice(*chosen))
        prompts().message(*error);
    return chooseTariffInUse(tariffs, {}, *chosen);
}

std::optional<std::string> TfMain::rememberTariffChoice(const std::string& name)
{
    m_choiceThisRun = name;
    return m_ctx.rememberTariffChoice(ProgramDir(), name);
}

std::optional<std::string> TfMain::askTariff(QWidget* parent, const std::string& current)
{
    if (m_ctx.askTariff)
        return m_ctx.askTariff(parent, current);
    return askTariffChoice(parent, ProgramDir(), current, m_ctx.readTarif(), prompts());
}

void TfMain::Tarifa1Click()
{
    const TariffInUse inUse = tariffInUse(false);
    const std::optional<std::string> chosen = askTariff(this, inUse.name);
    if (!chosen)
        return;
    if (const auto error = rememberTariffChoice(*chosen))
        prompts().message(*error);
}

QString TfMain::statusText(int panel) const
{
    return statusPanels[static_cast<std::size_t>(panel)]->text();
}

} // namespace evidor
