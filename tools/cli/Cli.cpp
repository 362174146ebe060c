#include "Cli.h"

#include "charts/ChartPeriod.h"
#include "charts/ChartStatistics.h"
#include "platform/AtomicFile.h"
#include "platform/Hive.h"
#include "platform/NativePath.h"
#include "platform/Regional.h"
#include "platform/StreamPrompts.h"
#include "report/ExportFile.h"
#include "report/PeriodTable.h"
#include "report/PrintSettings.h"
#include "settings/MeterSettings.h"
#include "settings/OperatingOptions.h"
#include "stats/ConnectionLog.h"
#include "stats/Period.h"
#include "stats/TotalsLines.h"
#include "tariff/BillingCheck.h"
#include "tariff/Compare.h"
#include "tariff/Explain.h"
#include "tariff/ImpulseComputation.h"
#include "tariff/PeriodHost.h"
#include "tariff/RoundingLoss.h"
#include "tariff/Tarifa.h"

#ifdef EVIDOR_CLI_CHARTS
#include "ChartFile.h"
#include "draw/GrafChart.h"
#include "draw/GridPrint.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace evidor {

namespace {

constexpr const char* kUsage = R"(usage: evidor-cli COMMAND [OPTIONS]

Reads the Linkora meter's connection log of a program directory and shows a period of it as
the Evidor windows do.

Commands:
  rows       the period's grid, header row first, one line a row, cells separated by tabs
  totals     the period's totals, one "label<TAB>text" line each
  validate   recomputes every connection of the period from the tariff and the holidays and
             lists those the meter billed differently, one line each: grid row, log record
             number, logged impulses, logged price, computed impulses, computed price (prices
             in hundredths of a crown), tab-separated; what the tariff or holiday files lack
             goes to standard error; with --explain each listed connection gets one more
             line, a tab and "causes: ", naming every usual cause that, alone, gives exactly
             the logged impulses and price, separated by "; " ("none reproduces the logged
             values" when none does): the login correction Zdrzanie added or removed, a day
             taken as a holiday or as a working day, another tariff file of the directory, the
             weekend rule (Saturdays and Sundays as working days, or the whole connection by
             the day it began on), the start an hour later or earlier
  compare    re-rates every connection of the period under each tariff, with the same
             holidays, and prints a table: tariff, impulses, price, difference from what the
             meter logged for the same connections, and "cheapest" beside the cheapest; a last
             line "logged" holds the meter's own figures
  stats      the chart statistics of the period as the charts window gathers them, without
             validating, tab-separated:
               25 lines "slot<TAB>seconds": connection time per hour of the day, slots 0..24
               (slot h is h:00:00 to h:59:59; slot 24 stays 0)
               7 lines "weekday<TAB>seconds<TAB>price<TAB>impulses", weekdays 1..7 with
               1 = Sunday: the time spent on that day, the price and the number of the
               impulses that began on it
               12 lines "month<TAB>price", months 1..12: the price of the impulses that began
               in that month (all 0 but the chosen month's unless --month 0)
             prices in hundredths of a crown, as the statistics keep them (the charts show
             crowns); what the tariff or holiday files lack goes to standard error
             with --rounding, one more line per band of the tariff: "rounding", the band's
             position in the tariff file, its times ("weekend" for the weekend band, "other"
             for values no band of the tariff gave), the seconds of paid impulse time that
             went unused (from each connection's end to the end of its last impulse) and
             their price in hundredths of a crown, tab-separated
  chart      draws one chart of the charts window, as the window first shows it (flat, no
             background, no grid, plain bars), at the window's chart size of 651 x 400
             pixels, into the file given by --out
  export     writes the period's grid into the file given by --out, in the format given by
             --format: the same bytes as the window's export of the period; csv is UTF-8
             with a byte-order mark and ";" between cells, as a spreadsheet in the Slovak
             locale opens it
  print      prints the period's grid as the window's print does by default (the title
             "Linkora - evidor", single borders, page numbers) into the PDF file given by --pdf
  --help     this text

Options:
  --dir DIR         program directory with evidor.log, the tariff files and sviatky.dat
                    (default: the current directory)
  --month 0..12     the month, 0 for the whole year (default: the current month)
  --year YYYY       the year, 1000..9999 (default: the current year)
  --tariff NAME.tfa the tariff file of the program directory to price with
                    (default: the tariff the meter's settings name); compare takes it more
                    than once (default: every .tfa file of the directory, by name)
  --explain         validate only: name the causes of each mismatch
  --zdrzanie 0..99  validate --explain only: the login correction in seconds (default: the
                    meter's settings' Zdrzanie)
  --rounding        stats only: add the unused impulse time per band
  --format F        compare: text, an aligned table (prices in crowns as the regional formats
                    write them), or csv, comma-separated values (prices in crowns with a full
                    stop); export (required): doc (Word: RTF), xls (Excel workbook), html or csv
  --locale sk|system  regional formats: Slovak, or the system's (default: system)
  --kind 0..4       chart only (default: 0):
                    0 "Profil dňa": seconds per hour of the day
                    1 "Čas pripojenií v dňoch": seconds per weekday, marks in percent
                    2 "Cena pripojenia v dňoch": crowns per weekday
                    3 "Počet impulzov v dňoch": impulses per weekday
                    4 "Cena pripojenií v mesiacoch": crowns per month of the whole year,
                      whatever --month says
  --out FILE        chart: the picture to write, created or replaced; its extension
                    chooses the format: .wmf (placeable Windows metafile, as the window
                    exports), .png or .svg
                    export: the file to write, created or replaced
  --pdf FILE        print only: the PDF to write, created or replaced

Exit codes: 0 done and nothing mismatched, 1 mismatching connections found (validate),
2 usage or file errors (a missing log, a picture that cannot be written; stats and chart also
when the tariff or the holidays cannot be read, after printing or drawing what the window
would show then; compare when a tariff or the holidays cannot be read, after the table).
)";

struct Options
{
    std::string command;
    std::string dir = ".";
    int month = 0;
    int year = 0;
    bool slovak = false;
    std::optional<std::string> tariff;
    std::optional<int> kind;
    std::optional<std::string> out;
    std::vector<std::string> tariffs; ///< every --tariff, for compare
    bool explain = false;
    std::optional<int> zdrzanie;
    bool rounding = false;
    std::optional<std::string> format;
    std::optional<std::string> pdf;
};

struct UsageError
{
    std::string text;
};

int parseNumber(const std::string& option, const std::string& value, int low, int high)
{
    const auto v = parseInt32(value);
    if (!v || *v < low || *v > high)
        throw UsageError{"invalid value '" + value + "' for " + option + " (expected " + std::to_string(low) +
                         ".." + std::to_string(high) + ")"};
    return *v;
}

Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    const CivilDate today = localToday();
    o.month = today.month;
    o.year = today.year;
    if (args.empty())
        throw UsageError{"no command given"};
    o.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError{"option " + a + " needs a value"};
            return args[++i];
        };
        if (a == "--dir")
            o.dir = value();
        else if (a == "--month")
            o.month = parseNumber(a, value(), 0, 12);
        else if (a == "--year")
            o.year = parseNumber(a, value(), 1000, 9999);
        else if (a == "--tariff")
            o.tariffs.push_back(*(o.tariff = value()));
        else if (a == "--explain")
            o.explain = true;
        else if (a == "--zdrzanie")
            o.zdrzanie = parseNumber(a, value(), 0, 99);
        else if (a == "--rounding")
            o.rounding = true;
        else if (a == "--kind")
            o.kind = parseNumber(a, value(), 0, kChartKindCount - 1);
        else if (a == "--out")
            o.out = value();
        else if (a == "--format")
            o.format = value();
        else if (a == "--pdf")
            o.pdf = value();
        else if (a == "--locale") {
            const std::string& v = value();
            if (v != "sk" && v != "system")
                throw UsageError{"invalid value '" + v + "' for --locale (expected sk or system)"};
            o.slovak = v == "sk";
        } else
            throw UsageError{"unknown option '" + a + "'"};
    }
    return o;
}

// A log that is missing is an error here: a script must not take it for an empty period.
std::optional<ConnectionLog> loadLog(const Options& o, std::ostream& err)
{
    const std::string path = joinPath(o.dir, "evidor.log");
    if (!std::filesystem::is_regular_file(pathFromUtf8(path))) {
        err << "evidor-cli: Neexistuje subor evidor.log (" << path << ")\n";
        return std::nullopt;
    }
    StreamPrompts prompts(err);
    return LoadLog(o.dir, prompts);
}

void printRows(const ConnectionLog& log, const PeriodResult& period, const RegionalSettings& rs,
               std::ostream& out)
{
    for (std::size_t c = 0; c < kGridTitles.size(); ++c)
        out << (c ? "\t" : "") << kGridTitles[c];
    out << '\n';
    if (period.rows == 0) {
        out << std::string(kGridTitles.size() - 1, '\t') << '\n';
        return;
    }
    std::string line;
    for (std::int32_t r = 1; r <= period.rows; ++r) {
        line.clear();
        const std::int32_t k = recordOfRow(log, r);
        for (int c = 0; c < static_cast<int>(kGridTitles.size()); ++c) {
            if (c)
                line += '\t';
            line += gridCell(log, k, c, rs);
        }
        line += '\n';
        out << line;
    }
}

void printTotals(const Options& o, const PeriodResult& p, std::ostream& out)
{
    const auto texts = totalsTexts(o.month, o.year, p.labels);
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << kTotalsTitles[i] << '\t' << texts[i] << '\n';
}

// The tariff in use is the one the meter's settings name, unless the command line names one.
std::string tariffOf(const Options& o, std::ostream& err)
{
    if (o.tariff)
        return *o.tariff;
    StreamPrompts prompts(err);
    const std::unique_ptr<IHive> hive = openUserHive(prompts);
    return readTarif(*hive, prompts);
}

// The period pass of the charts window over the listed rows, with the validation's boxes off:
// the file messages go to `err`. False when a period with connections was walked without its
// tariff or holidays, so the figures are not the tariff's.
bool runPass(const Options& o, const ConnectionLog& log, const PeriodResult& period,
             const RegionalSettings& rs, std::ostream& err, IStatisticsHooks& hooks,
             ImpulseComputation::MismatchObserver observer = {})
{
    LogPeriodHost host(o.dir, tariffOf(o, err), log, period.rows, false);
    StreamPrompts prompts(err);
    ImpulseComputation computation(prompts, hooks);
    computation.setMismatchObserver(std::move(observer));
    const PassSummary summary = computation.RunPeriodPass(host, rs);
    return summary.emptyPeriod || !computation.noData();
}

// The login correction is the meter's, unless the command line names one.
std::int32_t zdrzanieOf(const Options& o, std::ostream& err)
{
    if (o.zdrzanie)
        return *o.zdrzanie;
    StreamPrompts prompts(err);
    const std::unique_ptr<IHive> hive = openUserHive(prompts);
    return clampZdrzanie(readZdrzanie(*hive, prompts));
}

// The period as the window would check it, with the tariff and login correction the command
// line names or the meter's settings give.
BillingPeriod billingPeriodOf(const Options& o, const ConnectionLog& log, const PeriodResult& period,
                              bool withZdrzanie, std::ostream& err)
{
    return BillingPeriod{o.dir, tariffOf(o, err), withZdrzanie ? zdrzanieOf(o, err) : 0, &log, period.rows};
}

int validate(const Options& o, const ConnectionLog& log, const PeriodResult& period,
             const RegionalSettings& rs, std::ostream& out, std::ostream& err)
{
    StreamPrompts prompts(err);
    const TariffInUseCheck check =
        checkTariffInUse(billingPeriodOf(o, log, period, o.explain, err), rs, prompts, o.explain);
    // Without its tariff or holidays the pass compares against one impulse a connection: its
    // list would be noise, and a script must not take it for a verdict.
    if (!check.priced)
        return 2;
    std::string lines;
    for (const BilledMismatch& m : check.mismatches) {
        lines += std::to_string(m.row) + '\t' + std::to_string(m.record + 1) + '\t' +
                 std::to_string(m.logged.impulses) + '\t' + std::to_string(m.logged.total) + '\t' +
                 std::to_string(m.computed.impulses) + '\t' + std::to_string(m.computed.total) + '\n';
        if (o.explain)
            lines += "\tcauses: " + causesText(m.causes) + '\n';
    }
    out << lines;
    return lines.empty() ? 0 : 1;
}

void printStatistics(const ChartStatistics& s, std::ostream& out);

// The statistics and, per band of the tariff, the paid impulse time that went unused.
int statsWithRounding(const Options& o, const ConnectionLog& log, const PeriodResult& period,
                      const RegionalSettings& rs, ChartStatistics& s, std::ostream& out, std::ostream& err)
{
    StreamPrompts prompts(err);
    const TariffInUseCheck check =
        checkTariffInUse(billingPeriodOf(o, log, period, false, err), rs, prompts, false, s);
    printStatistics(s, out);
    for (const RoundingRow& r : check.rounding)
        out << "rounding\t" << r.band << '\t' << r.times << '\t' << r.loss.seconds << '\t'
            << std::llround(r.loss.price) << '\n';
    const bool priced = check.priced;
    return priced ? 0 : 2;
}

int stats(const Options& o, const ConnectionLog& log, const PeriodResult& period, const RegionalSettings& rs,
          std::ostream& out, std::ostream& err)
{
    ChartStatistics s;
    if (o.rounding)
        return statsWithRounding(o, log, period, rs, s, out, err);
    const bool priced = runPass(o, log, period, rs, err, s);
    printStatistics(s, out);
    return priced ? 0 : 2;
}

void printStatistics(const ChartStatistics& s, std::ostream& out)
{
    for (int h = 0; h < ChartStatistics::kHourSlots; ++h)
        out << h << '\t' << s.hourSlot(h) << '\n';
    for (int w = 1; w <= 7; ++w)
        out << w << '\t' << s.weekdayTime(w) << '\t' << s.weekdayPrice(w) << '\t' << s.weekdayImpulses(w)
            << '\n';
    for (int m = 1; m <= 12; ++m)
        out << m << '\t' << s.monthPrice(m) << '\n';
}

// Characters, not bytes, so names with diacritics line up.
std::size_t displayWidth(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string csvCrowns(std::int64_t hundredths)
{
    char buf[32];
    const std::int64_t a = hundredths < 0 ? -hundredths : hundredths;
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                  static_cast<long long>(a / 100), static_cast<long long>(a % 100));
    return buf;
}

// The period under every tariff asked for (by default every tariff file of the directory).
int compare(const Options& o, const ConnectionLog& log, const PeriodResult& period,
            const RegionalSettings& rs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> tariffs = o.tariffs;
    if (tariffs.empty())
        tariffs = tariffFilesToCompare(o.dir);
    if (tariffs.empty()) {
        err << "evidor-cli: no tariff files (*.tfa) in " << o.dir << "; name them with --tariff NAME.tfa\n";
        return 2;
    }
    StreamPrompts prompts(err);
    const TariffComparison c = compareTariffs(o.dir, tariffs, log, period.rows, rs, prompts);
    const auto cheapest = c.cheapest();
    const bool csv = o.format && *o.format == "csv";
    std::vector<std::array<std::string, 5>> table;
    table.push_back({"tariff", "impulses", "price", "difference", ""});
    bool allPriced = true;
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
        const TariffCost& t = c.costs[i];
        allPriced = allPriced && t.priced;
        const bool mark = std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end();
        if (!t.priced)
            table.push_back({t.tariff, "", "", "", "cannot be read"});
        else if (csv)
            table.push_back({t.tariff, std::to_string(t.impulses), csvCrowns(t.price),
                             csvCrowns(t.price - c.loggedPrice), mark ? "cheapest" : ""});
        else
            table.push_back({t.tariff, std::to_string(t.impulses), crownsText(t.price, rs),
                             crownsText(t.price - c.loggedPrice, rs, true), mark ? "cheapest" : ""});
    }
    table.push_back({"logged", std::to_string(c.loggedImpulses),
                     csv ? csvCrowns(c.loggedPrice) : crownsText(c.loggedPrice, rs), "", ""});
    if (csv) {
        table.front()[4] = "cheapest";
        for (const auto& row : table)
            out << csvField(row[0]) << ',' << row[1] << ',' << row[2] << ',' << row[3] << ',' << row[4]
                << '\n';
    } else {
        std::array<std::size_t, 5> width{};
        for (const auto& row : table)
            for (std::size_t col = 0; col < row.size(); ++col)
                width[col] = std::max(width[col], displayWidth(row[col]));
        for (const auto& row : table) {
            std::string line = row[0] + std::string(width[0] - displayWidth(row[0]), ' ');
            for (std::size_t col = 1; col < 4; ++col)
                line += "  " + std::string(width[col] - displayWidth(row[col]), ' ') + row[col];
            if (!row[4].empty())
                line += "  " + row[4];
            out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
        }
    }
    return allPriced ? 0 : 2;
}

#ifdef EVIDOR_CLI_CHARTS
// Qt's own notes (such as a missing runtime directory) would read as errors of the command;
// only its errors go to standard error.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "evidor-cli: %s\n", text.toLocal8Bit().constData());
}

// The chart is drawn without a display: the program picks the offscreen platform itself.
// A caller that already runs a Qt application (a test) lends it.
class OffscreenGui
{
public:
    OffscreenGui()
    {
        if (QCoreApplication::instance())
            return;
        m_previousHandler = qInstallMessageHandler(qtErrorsOnly);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv.data());
    }
    ~OffscreenGui()
    {
        if (m_app) {
            m_app.reset();
            qInstallMessageHandler(m_previousHandler);
        }
    }
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;
    bool usable() const { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    char m_name[11] = "evidor-cli";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    int m_argc = 3;
    std::array<char*, 4> m_argv = {m_name, m_platformOption, m_platform, nullptr};
    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<QGuiApplication> m_app;
};

int chart(const Options& o, ChartFileFormat format, ConnectionLog& log, const RegionalSettings& rs,
          std::ostream& err)
{
    const int kind = o.kind.value_or(KindDayProfile);
    const auto month = static_cast<std::uint16_t>(chartPeriodIndex(kind, o.month));
    StreamPrompts prompts(err);
    const PeriodResult period = ShowPeriod(log, month, static_cast<std::uint16_t>(o.year), rs, prompts);
    ChartStatistics statistics;
    const bool priced = runPass(o, log, period, rs, err, statistics);

    OffscreenGui gui;
    if (!gui.usable()) {
        err << "evidor-cli: charts need a Qt Gui application\n";
        return 2;
    }
    ChartScene scene;
    GrafChart graf(scene, statistics, rs);
    graf.BuildChart(kind);
    const std::string bytes = chartFileBytes(scene, GrafChart::kFormSize, format);
    if (const auto error = writeFileAtomically(*o.out, bytes)) {
        err << "evidor-cli: cannot write the chart to " << *o.out << " (" << error->text << ")\n";
        return 2;
    }
    return priced ? 0 : 2;
}
#else
// A build without Qt Gui has nothing to draw with.
enum class ChartFileFormat
{
};
#endif

// Options of one command given to another would be silently ignored.
std::optional<std::string> misplacedOption(const Options& o)
{
    if (o.explain && o.command != "validate")
        return "--explain is for the validate command only";
    if (o.zdrzanie && !(o.command == "validate" && o.explain))
        return "--zdrzanie is for validate --explain only";
    if (o.rounding && o.command != "stats")
        return "--rounding is for the stats command only";
    if (o.command == "compare" && o.format && *o.format != "text" && *o.format != "csv")
        return "invalid value '" + *o.format + "' for --format (expected text or csv)";
    if (o.tariffs.size() > 1 && o.command != "compare")
        return "--tariff is given more than once (only compare takes several)";
    return std::nullopt;
}

std::optional<ExportFormat> exportFormat(const std::string& name)
{
    if (name == "doc")
        return ExportFormat::Doc;
    if (name == "xls")
        return ExportFormat::Xls;
    if (name == "html")
        return ExportFormat::Html;
    if (name == "csv")
        return ExportFormat::Csv;
    return std::nullopt;
}

// What export and print need besides the period options; throws UsageError.
void checkReportOptions(const Options& o)
{
    if (o.command == "export") {
        if (!o.format || !exportFormat(*o.format))
            throw UsageError{o.format ? "invalid value '" + *o.format +
                                            "' for --format (expected doc, xls, html or csv)"
                                      : std::string("export needs --format doc|xls|html|csv")};
        if (!o.out)
            throw UsageError{"export needs --out FILE"};
    } else if (o.format && o.command != "compare") {
        throw UsageError{"--format is for the compare and export commands only"};
    }
    if (o.command == "print") {
        if (!o.pdf)
            throw UsageError{"print needs --pdf FILE"};
    } else if (o.pdf) {
        throw UsageError{"--pdf is for the print command only"};
    }
}

// The window's export of the same period writes the same bytes.
int exportPeriod(const Options& o, ConnectionLog& log, const RegionalSettings& rs, std::ostream& err)
{
    StreamPrompts prompts(err);
    const PeriodResult period =
        ShowPeriod(log, static_cast<std::uint16_t>(o.month), static_cast<std::uint16_t>(o.year), rs, prompts);
    const ExportOutcome outcome =
        exportGrid(*exportFormat(*o.format), periodTable(log, period.rows, rs), *o.out);
    if (outcome.error) {
        err << "evidor-cli: " << exportErrorMessage(*o.out, *outcome.error) << '\n';
        return 2;
    }
    if (outcome.sheets > 1)
        err << "evidor-cli: " << sheetsMessage(outcome.sheets) << '\n';
    return 0;
}

#ifdef EVIDOR_CLI_CHARTS
// The print a window starts from: the form's settings with the imposed ones, on A4.
int printPeriod(const Options& o, ConnectionLog& log, const RegionalSettings& rs, std::ostream& err)
{
    StreamPrompts prompts(err);
    const PeriodResult period =
        ShowPeriod(log, static_cast<std::uint16_t>(o.month), static_cast<std::uint16_t>(o.year), rs, prompts);
    OffscreenGui gui;
    if (!gui.usable()) {
        err << "evidor-cli: printing needs a Qt Gui application\n";
        return 2;
    }
    GridPrintSettings settings = formPrintSettings();
    imposePrintSettings(settings);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Linkora - evidor"));
        pdf.setCreator(QStringLiteral("evidor-cli"));
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
                           QPageLayout::Millimeter);
        printGrid(periodTable(log, period.rows, rs), settings, pdf);
    }
    const QByteArray& bytes = buffer.data();
    if (const auto error = writeFileAtomically(*o.pdf, std::string_view(bytes.constData(), bytes.size()))) {
        err << "evidor-cli: cannot write the print to " << *o.pdf << " (" << error->text << ")\n";
        return 2;
    }
    return 0;
}

#endif

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; }) ||
        (!args.empty() && args[0] == "help")) {
        out << kUsage;
        return 0;
    }
    Options o;
    std::optional<ChartFileFormat> chartFormat;
    try {
        o = parseOptions(args);
        if (o.command != "rows" && o.command != "totals" && o.command != "validate" && o.command != "stats" &&
            o.command != "chart" && o.command != "compare" && o.command != "export" && o.command != "print")
            throw UsageError{"unknown command '" + o.command + "'"};
        checkReportOptions(o);
        if (o.command == "chart") {
#ifndef EVIDOR_CLI_CHARTS
            err << "evidor-cli: the chart command is not available in this build\n";
            return 2;
#else
            if (!o.out)
                throw UsageError{"chart needs --out FILE"};
            chartFormat = chartFileFormat(*o.out);
            if (!chartFormat)
                throw UsageError{"invalid value '" + *o.out +
                                 "' for --out (expected a .wmf, .png or .svg file)"};
#endif
        } else if (o.kind) {
            throw UsageError{"--kind is for the chart command only"};
        } else if (o.out && o.command != "export") {
            throw UsageError{"--out is for the chart and export commands only"};
        }
        if (const auto misplaced = misplacedOption(o))
            throw UsageError{*misplaced};
    } catch (const UsageError& e) {
        err << "evidor-cli: " << e.text << "\nTry 'evidor-cli --help'.\n";
        return 2;
    }
    const RegionalSettings rs = o.slovak ? slovakRegional() : systemRegional();
    auto log = loadLog(o, err);
    if (!log)
        return 2;
    if (o.command == "validate" || o.command == "stats" || o.command == "chart") {
        o.tariff = tariffOf(o, err);
        if (o.tariff->empty()) {
            err << "evidor-cli: no tariff in use: the meter's settings name none; choose one with --tariff "
                   "NAME.tfa\n";
            return 2;
        }
    }
#ifdef EVIDOR_CLI_CHARTS
    if (o.command == "chart")
        return chart(o, *chartFormat, *log, rs, err);
    if (o.command == "print")
        return printPeriod(o, *log, rs, err);
#else
    if (o.command == "print") {
        err << "evidor-cli: the print command is not available in this build\n";
        return 2;
    }
#endif
    if (o.command == "export")
        return exportPeriod(o, *log, rs, err);
    StreamPrompts prompts(err);
    const PeriodResult period = ShowPeriod(*log, static_cast<std::uint16_t>(o.month),
                                           static_cast<std::uint16_t>(o.year), rs, prompts);
    int code = 0;
    if (o.command == "rows")
        printRows(*log, period, rs, out);
    else if (o.command == "totals")
        printTotals(o, period, out);
    else if (o.command == "stats")
        code = stats(o, *log, period, rs, out, err);
    else if (o.command == "compare")
        code = compare(o, *log, period, rs, out, err);
    else
        code = validate(o, *log, period, rs, out, err);
    out.flush();
    return code;
}

} // namespace evidor
