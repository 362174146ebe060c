// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include "Json.h"
#include "platform/OwnSettings.h"
#include "platform/StreamPrompts.h"
#include "settings/MeterSettings.h"

#include <algorithm>
#include <memory>

namespace evidor {

namespace {

// It reads no log, so a period would be silently ignored.
void checkTariffOptions(const CliOptions& o)
{
    checkTextOrJson(o);
    const auto other = std::find_if(o.given.begin(), o.given.end(), [](const std::string& n) {
        return n != "--dir" && n != "--set" && n != "--format";
    });
    if (other != o.given.end())
        throw UsageError{"tariff takes only --dir, --set and --format, not '" + *other + "'"};
}

std::string sourceText(TariffSource source)
{
    switch (source) {
    case TariffSource::Meter:
        return "the meter's settings";
    case TariffSource::Choice:
        return "your choice";
    case TariffSource::None:
        break;
    }
    return {};
}

int tariff(CliRun& run)
{
    const CliOptions& o = run.options;
    StreamPrompts prompts(run.err);
    if (o.set) {
        if (const auto error = rememberTariffChoice(ownSettingsPath(), o.dir, *o.set)) {
            run.err << "evidor-cli: " << *error << '\n';
            return 2;
        }
    }
    const std::unique_ptr<IHive> hive = openUserHive(prompts);
    const std::string meter = readTarif(*hive, prompts);
    const TariffInUse inUse = readTariffInUse(o.dir, *hive, prompts, ownSettingsPath());
    const std::optional<std::string> choice = tariffChoice(ownSettingsPath(), o.dir);
    if (o.set && inUse.source == TariffSource::Meter)
        run.err << "evidor-cli: the meter's settings name " << inUse.name
                << ", which is checked against while they do\n";
    if (o.json()) {
        JsonWriter json(run.out);
        json.beginObject().key("tariff");
        inUse.source == TariffSource::None ? json.null() : json.value(inUse.name);
        json.key("source");
        inUse.source == TariffSource::None ? json.null() : json.value(tariffSourceWord(inUse.source));
        json.member("meter", meter).key("choice");
        choice ? json.value(*choice) : json.null();
        json.endObject();
        return 0;
    }
    if (inUse.source == TariffSource::None)
        run.out << "none\n";
    else
        run.out << inUse.name << '\t' << sourceText(inUse.source) << '\n';
    return 0;
}

} // namespace

Command tariffCommand()
{
    return {.name = "tariff",
            .help = "the tariff the connections of --dir are checked against and where it comes\n"
                    "from, \"NAME.tfa<TAB>the meter's settings\" or \"NAME.tfa<TAB>your choice\",\n"
                    "or \"none\": the meter's Tarif when it names a tariff file of the folder,\n"
                    "else the tariff chosen for the folder (in Evidor's own settings, as the\n"
                    "window's question records it); with --set NAME.tfa records that choice",
            .jsonHelp = "an object: \"tariff\" (null for none), \"source\" (\"meter\", \"choice\"\n"
                        "or null), \"meter\" (the meter's Tarif, \"\" when unset), \"choice\"\n"
                        "(null when none was made)",
            .needs = 0,
            .options = {"--set", "--format"},
            .check = checkTariffOptions,
            .run = tariff};
}

} // namespace evidor
