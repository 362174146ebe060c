// SPDX-FileCopyrightText: 2026 The Evidor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings/Nastavenie.h"

#include "platform/Cp1250.h"
#include "settings/OperatingOptions.h"
#include "tariff/SviatkyRoka.h"
#include "ui/settings/TarifyPage.h"
#include "ui/settings/VzhladPage.h"
#include "widgets/FilenameEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace evidor {

namespace {

// Places a named label at an absolute position and sizes it to its text, because the form
// positions its controls by coordinates rather than by layouts.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(left, top);
    l->adjustSize();
    return l;
}

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// buildForm must run first: FormCreate fills controls that it creates, and every member pointer is
// null before it.
TfNastavenie::TfNastavenie(ISettingsHost& fMain, IHive& hive, QWidget* parent)
    : QDialog(parent), m_main(fMain), m_hive(hive)
{
    buildForm();
    FormCreate();
}

TfNastavenie::~TfNastavenie() = default;

void TfNastavenie::buildForm()
{
    setObjectName(QStringLiteral("fNastavenie"));
    setWindowTitle(tr("Nastavenie"));
    setFixedSize(584, 460); // a fixed dialog border
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The positions are those of an 8-point form font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(0, 17, 585, 409);
    // The tariff and appearance pages carry their own logic; they get the program directory or the
    // hive, and the shared prompts.
    tsTarify = named(new TarifyPage(m_main.ProgramDir(), m_main.prompts()), "tsTarify");
    tsSviatky = named(new QWidget, "tsSviatky");
    tsVzhlad = named(new VzhladPage(m_hive, m_main.prompts()), "tsVzhlad");
    // The appearance page can ask the dialog to reread the meter settings; that also replaces
    // m_loaded, the base sbOKClick copies before gathering.
    tsVzhlad->reloadAppearance = [this] { loadAppearance(); };
    tsOstatne = named(new QWidget, "tsOstatne");
    PageControl1->addTab(tsTarify, tr("Tarify"));
    PageControl1->addTab(tsSviatky, tr("Sviatky"));
    PageControl1->addTab(tsVzhlad, tr("Vzhľad"));
    PageControl1->addTab(tsOstatne, tr("Ostatné"));
    PageControl1->setCurrentIndex(0);
    // The holiday and other pages are filled after they exist as tabs.
    buildSviatky();
    buildOstatne();

    auto* bar = named(new QFrame(this), "Panel1");
    bar->setGeometry(0, 426, 585, 34);
    // Makes an auto-raised tool button, 81 by 22 pixels at y 7 in the 34-pixel bar; OK sits at x
    // 184 and Zavrieť at x 302.
    auto button = [&](const char* name, const QString& text, QStyle::StandardPixmap icon, int left) {
        auto* b = named(new QToolButton(bar), name);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(14, 14));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setGeometry(left, 7, 81, 22);
        return b;
    };
    sbOK = button("sbOK", tr(" OK"), QStyle::SP_DialogOkButton, 184);
    sbZavriet = button("sbZavriet", tr(" Zavrieť"), QStyle::SP_DialogCloseButton, 302);
    connect(sbOK, &QToolButton::clicked, this, [this] { sbOKClick(); });
    connect(sbZavriet, &QToolButton::clicked, this, [this] { sbZavrietClick(); });

    // Enter in a field must never press a button the user did not choose.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Tool buttons are not QPushButtons, so this reaches only the pages' push buttons, which
        // addTab has already made children of the dialog.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void TfNastavenie::keyPressEvent(QKeyEvent* event)
{
    // Only " Zavrieť" and the close box close the dialog without saving, and only " OK" saves:
    // Escape and Enter, which QDialog turns into those, reach no further than here.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The list is neither sorted nor multi-select: it keeps the file's order, with additions appended
// at the end.
void TfNastavenie::buildSviatky()
{
    GroupBox3 = named(new QGroupBox(tr(" Zoznam sviatkov "), tsSviatky), "GroupBox3");
    GroupBox3->setGeometry(8, 8, 563, 360);
    lbSviatky = named(new QListWidget(GroupBox3), "lbSviatky");
    lbSviatky->setGeometry(12, 22, 318, 326);
    lbSviatky->setSelectionMode(QAbstractItemView::SingleSelection);
    lbSviatky->setSortingEnabled(false);
    label(GroupBox3, "Label20", tr("Názov sviatku :"), 344, 24);
    eSviatok = named(new QLineEdit(GroupBox3), "eSviatok");
    eSviatok->setGeometry(344, 42, 207, 21);
    eSviatok->setMaxLength(49); // a Windows-1250 character is one byte of the file
    GroupBox3->findChild<QLabel*>(QStringLiteral("Label20"))->setBuddy(eSviatok);
    // The list takes the group's title, without its padding spaces, as its accessible name.
    lbSviatky->setAccessibleName(GroupBox3->title().trimmed());
    label(GroupBox3, "Label21", tr("Dátum sviatku :"), 344, 70);
    MonthCalendar1 = named(new QCalendarWidget(GroupBox3), "MonthCalendar1");
    MonthCalendar1->setGeometry(344, 86, 207, 180);
    MonthCalendar1->setSelectedDate(QDate(2000, 5, 21));
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    GroupBox3->findChild<QLabel*>(QStringLiteral("Label21"))->setBuddy(MonthCalendar1);
    bPridatSviatok = named(new QPushButton(tr("Pridať sviatok"), GroupBox3), "bPridatSviatok");
    bPridatSviatok->setGeometry(344, 271, 100, 25);
    // The add button stays disabled until eSviatokChange sees a non-empty name.
    bPridatSviatok->setEnabled(false);
    SpeedButton9 = named(new QPushButton(tr("Zmazať sviatok"), GroupBox3), "SpeedButton9");
    SpeedButton9->setGeometry(451, 271, 100, 25);
    bDoplnitSviatky = named(new QPushButton(GroupBox3), "bDoplnitSviatky");
    bDoplnitSviatky->setGeometry(344, 300, 207, 25);
    bDoplnitSviatky->setAutoDefault(false); // Enter in the name field must not fill a year
    // The button names the year it fills, the one the calendar shows.
    bDoplnitSviatkyYearShown();
    lDoplneneSviatky = named(new QLabel(GroupBox3), "lDoplneneSviatky");
    // Room for two lines of its result, which wraps.
    lDoplneneSviatky->setGeometry(344, 327, 211, 28);
    lDoplneneSviatky->setWordWrap(true);
    lDoplneneSviatky->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // textEdited fires only on typing and checks each character. textChanged also fires on
    // setText, including eSviatokEdited's revert, and keeps the add button's state.
    connect(eSviatok, &QLineEdit::textEdited, this, [this](const QString& t) { eSviatokEdited(t); });
    connect(eSviatok, &QLineEdit::textChanged, this, [this] { eSviatokChange(); });
    connect(bPridatSviatok, &QPushButton::clicked, this, [this] { bPridatSviatokClick(); });
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(bDoplnitSviatky, &QPushButton::clicked, this, [this] { bDoplnitSviatkyClick(); });
    // Paging the calendar updates the fill button's year at once.
    connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this,
            [this] { bDoplnitSviatkyYearShown(); });
}

void TfNastavenie::bDoplnitSviatkyYearShown()
{
    // yearShown is the year of the calendar page on screen, which need not be the selected date's
    // year.
    bDoplnitSviatky->setText(tr("Doplniť sviatky roka %1").arg(MonthCalendar1->yearShown()));
}

void TfNastavenie::buildOstatne()
{
    Label23 = label(tsOstatne, "Label23", tr("Korekcia prihlasenia :"), 31, 32);
    RxZdrzanie = named(new QSpinBox(tsOstatne), "RxZdrzanie");
    RxZdrzanie->setGeometry(137, 30, 45, 20);
    RxZdrzanie->setRange(0, 99); // at most two digits
    Label23->setBuddy(RxZdrzanie);
    QFont bold = RxZdrzanie->font();
    bold.setBold(true);
    RxZdrzanie->setFont(bold);
    QPalette pal = RxZdrzanie->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    pal.setColor(QPalette::Base, QColor(0xE4, 0xE4, 0xE4));
    RxZdrzanie->setPalette(pal);
    // A wider font than the form's own must not let the label run under the spin edit.
    if (const int right = Label23->geometry().right() + 6; right > RxZdrzanie->x())
        RxZdrzanie->move(right, RxZdrzanie->y());
    // Label24 is placed 10 pixels right of the spin box after any move above, so it follows the
    // spin box.
    Label24 = label(tsOstatne, "Label24", tr("sekúnd."), RxZdrzanie->geometry().right() + 10, 32);
    cbSpustPoStarte =
        named(new QCheckBox(tr("Spustiť Linkora po štarte Windows"), tsOstatne), "cbSpustPoStarte");
    cbSpustPoStarte->move(31, 79);
    cbSpustPoStarte->adjustSize();
    GroupBox4 =
        named(new QGroupBox(tr(" Súbor ktorý sa prehrá pred skončením impulzu "), tsOstatne), "GroupBox4");
    GroupBox4->setGeometry(29, 134, 305, 131);
    FilenameEdit2 = named(new FilenameEdit(GroupBox4), "FilenameEdit2");
    FilenameEdit2->setGeometry(51 - 29, 180 - 134, 260, 21); // 51, 180 on the page
    FilenameEdit2->dialogTitle = tr("Vložiť obrázok");
    FilenameEdit2->filter = tr("súbory  (*.wav)|*.wav");
    FilenameEdit2->setFieldName(GroupBox4->title().trimmed());
    // A chosen file is shown quoted by quoteWavPath; MediaPlayer1Click removes the quotes again
    // before playing.
    FilenameEdit2->shownAs = [](const QString& chosen) { return qs(quoteWavPath(chosen.toStdString())); };
    MediaPlayer1 = named(new MediaPlayer(GroupBox4), "MediaPlayer1");
    MediaPlayer1->setGeometry(104, 80, 57, 25);
    // The player's errors reach the user as a message box through the main window's prompts.
    MediaPlayer1->onError = [this](const QString& text) { m_main.prompts().message(text.toStdString()); };
    cbKontrola =
        named(new QCheckBox(tr("Zapnúť kontrolu nameraných hodnôt (pri grafoch)"), tsOstatne), "cbKontrola");
    cbKontrola->move(33, 296);
    cbKontrola->adjustSize();

    connect(RxZdrzanie, &QSpinBox::valueChanged, this, [this] { RxZdrzanieChange(); });
    connect(cbKontrola, &QCheckBox::clicked, this, [this] { cbKontrolaClick(); });
    connect(MediaPlayer1, &MediaPlayer::clicked, this,
            [this](MediaPlayer::Button b) { MediaPlayer1Click(b); });
}

// Fills every page from the hive and the holiday file. m_sviatkyFile records how that file was
// read, which sbOKClick uses to decide whether the list may be written.
void TfNastavenie::FormCreate()
{
    IPrompts& prompts = m_main.prompts();
    // The layout editor's drag state, empty preview picture and hidden bar pickers come with
    // its page.
    tsTarify->fillTariffList();

    const TransferOptions transfer = readTransferOptions(m_hive, prompts);
    RxZdrzanie->setValue(clampZdrzanie(transfer.Zdrzanie));
    // setValue emits valueChanged only when the value changes, so a stored 0 (the spin box's
    // start) would leave the unit word unset without this direct call.
    RxZdrzanieChange();
    cbSpustPoStarte->setChecked(transfer.SpustitPoStarte);

    for (const TSviatok& s : NacitajSviatky(sviatkyPath(m_main.ProgramDir()), prompts, &m_sviatkyFile))
        lbSviatky->addItem(qs(s.displayLine()));
    // Selecting the first holiday gives Zmazať a row to act on.
    if (lbSviatky->count() > 0)
        lbSviatky->setCurrentRow(0);

    loadAppearance();
}

// m_loaded keeps all the settings as read, so the ones this dialog has no control for go back
// unchanged when sbOKClick starts from it.
void TfNastavenie::loadAppearance()
{
    m_loaded = LoadMeterSettings(m_hive, m_main.prompts());
    ApplyAppearance(m_loaded);
    FilenameEdit2->setText(qs(m_loaded.SuborWAV));
    cbKontrola->setChecked(m_main.Kontrola());
}

// FormShow runs once, on the first show the program requests; spontaneous shows from the window
// system, such as restoring a minimized window, are skipped.
void TfNastavenie::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        FormShow();
    }
}

// The tariff in use is read at the first show and preselected on the tariff page.
void TfNastavenie::FormShow()
{
    m_tarif = readTarif(m_hive, m_main.prompts());
    tsTarify->preselectTarif(m_tarif);
}

void TfNastavenie::ApplyAppearance(const TMeterSettings& settings)
{
    tsVzhlad->ApplyAppearance(settings);
}

void TfNastavenie::GatherAppearance(TMeterSettings& settings) const
{
    tsVzhlad->GatherAppearance(settings);
}

void TfNastavenie::RxZdrzanieChange()
{
    Label24->setText(qs(zdrzanieUnitWord(RxZdrzanie->value())));
    Label24->adjustSize();
}

void TfNastavenie::cbKontrolaClick()
{
    // The check setting goes to the main window at once, not on OK, so Zavrieť does not undo it;
    // sbOKClick reads it back from there.
    m_main.setKontrola(cbKontrola->isChecked());
}

// A quoted path is first unquoted in the field itself, so Play gets a plain path; a Stop that
// reports failure only beeps.
void TfNastavenie::MediaPlayer1Click(MediaPlayer::Button button)
{
    const QString shown = FilenameEdit2->text();
    if (!shown.isEmpty() && shown.front() == QLatin1Char('"'))
        FilenameEdit2->setText(qs(unquoteWavPath(shown.toStdString())));
    if (button == MediaPlayer::Button::Play) {
        MediaPlayer1->FileName = FilenameEdit2->text();
        MediaPlayer1->play();
    } else if (!MediaPlayer1->stop()) {
        m_main.prompts().beep();
    }
}

void TfNastavenie::eSviatokEdited(const QString& text)
{
    // Each UTF-16 unit is tested. A character outside Windows-1250 restores the last accepted
    // text, and a surrogate half, which cannot be shown alone, is named as "?".
    for (const QChar c : text) {
        if (!fitsCp1250(QString(c).toStdString())) {
            const QString refused = c.isSurrogate() ? QStringLiteral("?") : QString(c);
            // setText emits textChanged but not textEdited, so the revert does not come back here.
            eSviatok->setText(m_lastGoodName);
            m_main.prompts().message(tr("Znak „%1“ sa do súboru sviatky.dat nedá uložiť "
                                        "(kódovanie Windows-1250). Názov sviatku ho nemôže obsahovať.")
                                         .arg(refused)
                                         .toStdString());
            return;
        }
    }
    m_lastGoodName = text;
}

void TfNastavenie::eSviatokChange()
{
    // The last accepted name also follows text set by code, as long as it fits the code page.
    if (fitsCp1250(eSviatok->text().toStdString()))
        m_lastGoodName = eSviatok->text();
    bPridatSviatok->setEnabled(!eSviatok->text().isEmpty());
}

void TfNastavenie::bPridatSviatokClick()
{
    const QDate d = MonthCalendar1->selectedDate();
    lbSviatky->addItem(qs(sviatokDisplayLine(d.year(), d.month(), d.day(), eSviatok->text().toStdString())));
}

void TfNastavenie::SpeedButton9Click()
{
    // Removes the current row and selects the one above it. Removing row 3 selects row 2, removing
    // row 0 selects the new row 0, and with no current row (-1) nothing is removed and row 0 is
    // selected.
    const int i = lbSviatky->currentRow();
    if (i >= 0)
        delete lbSviatky->takeItem(i);
    if (lbSviatky->count() > 0)
        lbSviatky->setCurrentRow(std::max(i - 1, 0));
}

namespace {

// "Doplnených 11 sviatkov roka 2026.", with the Slovak forms for one and for two to four.
QString doplneneText(int added, int year)
{
    if (added == 0)
        return TfNastavenie::tr("Všetky sviatky roka %1 už v zozname sú.").arg(year);
    if (added == 1)
        return TfNastavenie::tr("Doplnený 1 sviatok roka %1.").arg(year);
    // Two to four take "sviatky" and five or more take "sviatkov": 3 gives "Doplnené 3 sviatky
    // roka …", and 11 gives "Doplnených 11 …".
    if (added <= 4)
        return TfNastavenie::tr("Doplnené %1 sviatky roka %2.").arg(added).arg(year);
    return TfNastavenie::tr("Doplnených %1 sviatkov roka %2.").arg(added).arg(year);
}

} // namespace

// Outside the known years only a message is shown. Otherwise chybajuceSviatky gets the list's
// lines and returns the year's holidays to append, and the view scrolls to the last one.
void TfNastavenie::bDoplnitSviatkyClick()
{
    const int year = MonthCalendar1->yearShown();
    if (year < kSviatkyFirstYear || year > kSviatkyLastYear) {
        lDoplneneSviatky->setText(
            tr("Sviatky poznám len pre roky %1 až %2.").arg(kSviatkyFirstYear).arg(kSviatkyLastYear));
        fitDoplneneSviatky();
        return;
    }
    std::vector<std::string> lines;
    for (int i = 0; i < lbSviatky->count(); ++i)
        lines.push_back(lbSviatky->item(i)->text().toStdString());
    const std::vector<std::string> added = chybajuceSviatky(lines, year);
    for (const std::string& line : added)
        lbSviatky->addItem(qs(line));
    if (!added.empty())
        lbSviatky->scrollToItem(lbSviatky->item(lbSviatky->count() - 1));
    lDoplneneSviatky->setText(doplneneText(static_cast<int>(added.size()), year));
    fitDoplneneSviatky();
}

void TfNastavenie::fitDoplneneSviatky()
{
    // The text wraps within the label's width, down to the group's bottom edge; a text still too
    // long for that gets a smaller font rather than being cut.
    QLabel* l = lDoplneneSviatky;
    // The room runs from the label's top down to the bottom of the group's contents.
    const int room = GroupBox3->contentsRect().bottom() - l->y();
    QFont f = GroupBox3->font();
    // The font is reset first, so each call starts again from the group's size instead of from an
    // earlier shrink.
    l->setFont(f);
    // The font shrinks in half-point steps, for example 8, 7.5, 7, and stops once the text fits or
    // the size is no longer above 5.
    while (l->heightForWidth(l->width()) > room && f.pointSizeF() > 5) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
    // The height is at least the 28 pixels set in buildSviatky and at most the room.
    l->resize(l->width(), std::min(room, std::max(l->heightForWidth(l->width()), 28)));
}

// Saves in the order settings, holidays, tariff. Any failure returns with the dialog open, and
// m_savedSettings and m_savedSviatky let a retry skip whatever is already written as it stands.
void TfNastavenie::sbOKClick()
{
    IPrompts& prompts = m_main.prompts();
    // An emptied field would otherwise store the value it showed before, unseen.
    if (!RxZdrzanie->hasAcceptableInput()) {
        PageControl1->setCurrentWidget(tsOstatne);
        prompts.message(tr("Pole „Korekcia prihlasenia“ je prázdne. Zadajte počet sekúnd od %1 do %2.")
                            .arg(RxZdrzanie->minimum())
                            .arg(RxZdrzanie->maximum())
                            .toStdString());
        RxZdrzanie->setFocus(Qt::OtherFocusReason);
        RxZdrzanie->selectAll();
        return;
    }
    // Starting from m_loaded keeps the settings this dialog does not show.
    TMeterSettings s = m_loaded;
    s.kontrola = m_main.Kontrola();
    s.Zdrzanie = RxZdrzanie->value();
    GatherAppearance(s);
    s.SuborWAV = FilenameEdit2->text().toStdString();
    s.SpustitPoStarte = cbSpustPoStarte->isChecked();
    // A failure has been shown; the dialog stays open with everything the user entered. A retry
    // writes again only what is not yet written as it now stands.
    if (!m_savedSettings || !(*m_savedSettings == s)) {
        if (!SaveMeterSettings(m_hive, prompts, s, m_main.ProgramDir()))
            return;
        m_savedSettings = s;
    }

    // An unreadable file is never overwritten with the list alone: takeUpUnreadHolidays must first
    // merge whatever the file holds now.
    if (m_sviatkyFile == SviatkyFile::Unreadable && !takeUpUnreadHolidays())
        return;
    // With an empty list takeUpUnreadHolidays succeeds but leaves the state Unreadable, so the
    // write is skipped and the file stays as it is.
    if (m_sviatkyFile != SviatkyFile::Unreadable) {
        std::vector<std::string> lines;
        for (int i = 0; i < lbSviatky->count(); ++i)
            lines.push_back(lbSviatky->item(i)->text().toStdString());
        if (m_savedSviatky != lines) {
            if (!UlozSviatky(sviatkyPath(m_main.ProgramDir()), lines, prompts))
                return;
            m_savedSviatky = lines;
        }
    }

    // The tariff is written only when the page reports it changed.
    if (tsTarify->tarifaZmenena() && !tsTarify->saveLoadedTariff())
        return;
    accept();
}

bool TfNastavenie::takeUpUnreadHolidays()
{
    // The list began empty, as the file could not be read: all it holds are the user's additions.
    if (lbSviatky->count() == 0)
        return true; // nothing to add, and the file stays as it is
    const SviatkyReading now = readSviatky(sviatkyPath(m_main.ProgramDir()));
    if (now.state == SviatkyFile::Unreadable) {
        m_main.prompts().message(tr("Pridané sviatky sa neuložili, aby sa súbor sviatky.dat neprepísal "
                                    "bez sviatkov, ktoré obsahuje. %1 Sviatky ostali v okne nastavení: "
                                    "opravte súbor a stlačte OK znova, alebo ich zahoďte tlačidlom "
                                    "Zavrieť.")
                                     .arg(qs(now.problem))
                                     .toStdString());
        return false;
    }
    // The file can be read now (or is gone): its lines come first, the additions after them.
    QStringList added;
    // The additions keep their order and go after the file's entries.
    for (int i = 0; i < lbSviatky->count(); ++i)
        added << lbSviatky->item(i)->text();
    lbSviatky->clear();
    for (const TSviatok& e : now.entries)
        lbSviatky->addItem(qs(e.displayLine()));
    lbSviatky->addItems(added);
    lbSviatky->setCurrentRow(0);
    // The new state stops a later OK from merging the file again.
    m_sviatkyFile = now.state;
    return true;
}

void TfNastavenie::sbZavrietClick()
{
    reject();
}

// Every close passes here: OK through accept, and Zavrieť or the close box through reject.
// m_closed makes FormClose run only once.
void TfNastavenie::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(result);
}

void TfNastavenie::FormClose()
{
    // Playback stops, and the pages release the picture and band table they hold, before the
    // dialog goes.
    MediaPlayer1->stop();
    tsVzhlad->releasePicture();
    tsTarify->releaseBandTable();
}

void Nastavenie1Click(ISettingsHost& fMain, IHive& hive)
{
    // The dialog runs modally and the unique_ptr destroys it when exec returns.
    auto fNastavenie = std::make_unique<TfNastavenie>(fMain, hive);
    fNastavenie->exec();
}

} // namespace evidor
