<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Evidor</name>
    <message>
        <source>Linkora - evidor</source>
        <translation>Linkora - connection log</translation>
    </message>
    <message>
        <source>Celý rok ...</source>
        <translation>Whole year ...</translation>
    </message>
    <message>
        <source>Január</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Február</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Apríl</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Máj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jún</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Júl</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Október</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Dĺžka</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Impulzy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <source>Prijaté</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Odoslané</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Vyťaženie</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>ISP</translation>
    </message>
    <message>
        <source>Celkovo prenesene</source>
        <translation>Total transferred</translation>
    </message>
    <message>
        <source>Cena za 1MB</source>
        <translation>Price per MB</translation>
    </message>
    <message>
        <source>Priemerny tok dat</source>
        <translation>Average data rate</translation>
    </message>
    <message>
        <source> Celkovo prenesené :</source>
        <translation> Total transferred :</translation>
    </message>
    <message>
        <source> Cena za 1MB :</source>
        <translation> Price per MB :</translation>
    </message>
    <message>
        <source> Priemerný tok dát :</source>
        <translation> Average data rate :</translation>
    </message>
    <message>
        <source>Celý rok %1</source>
        <translation>Whole year %1</translation>
    </message>
    <message>
        <source>č.%1 (v súbore evidor.log č.%2)</source>
        <translation>no. %1 (line %2 of evidor.log)</translation>
    </message>
    <message>
        <source>Záznamy s chybnou dĺžkou pripojenia sa nezapočítali do celkového času (%1): %2.</source>
        <translation>Connections with an invalid duration were left out of the total time (%1): %2.</translation>
    </message>
    <message>
        <source> Celkovo prenesené : %1 MB</source>
        <translation> Total transferred : %1 MB</translation>
    </message>
    <message>
        <source> Celkovo prenesené : %1 kB</source>
        <translation> Total transferred : %1 kB</translation>
    </message>
    <message>
        <source> Cena za 1MB : %1 Sk</source>
        <translation> Price per MB : %1 Sk</translation>
    </message>
    <message>
        <source> Cena za 1MB : - </source>
        <translation> Price per MB : - </translation>
    </message>
    <message>
        <source> Priemerný tok dát : %1 kB/s</source>
        <translation> Average data rate : %1 kB/s</translation>
    </message>
    <message>
        <source> Priemerný tok dát : - </source>
        <translation> Average data rate : - </translation>
    </message>
    <message>
        <source>Zúčtovacie obdobie :</source>
        <translation>Billing period :</translation>
    </message>
    <message>
        <source>Celkový čas :</source>
        <translation>Total time :</translation>
    </message>
    <message>
        <source>Celkový počet impulzov :</source>
        <translation>Total impulses :</translation>
    </message>
    <message>
        <source>Celková suma :</source>
        <translation>Total amount :</translation>
    </message>
    <message>
        <source>Celkovo prijaté :</source>
        <translation>Total received :</translation>
    </message>
    <message>
        <source>Celkovo odoslané :</source>
        <translation>Total sent :</translation>
    </message>
    <message>
        <source>Priemerná rýchlosť :</source>
        <translation>Average speed :</translation>
    </message>
    <message>
        <source>Profil dňa</source>
        <translation>Day profile</translation>
    </message>
    <message>
        <source>Čas pripojenií v dňoch</source>
        <translation>Time by weekday</translation>
    </message>
    <message>
        <source>Cena pripojenia v dňoch</source>
        <translation>Price by weekday</translation>
    </message>
    <message>
        <source>Počet impulzov v dňoch</source>
        <translation>Impulses by weekday</translation>
    </message>
    <message>
        <source>Cena pripojenií v mesiacoch</source>
        <translation>Price by month</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Okóber</source>
        <translation>October</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Dĺžka pripojenia v jednotlivých dňoch</source>
        <translation>Connection time on each weekday</translation>
    </message>
    <message>
        <source>Sekundy</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Cena pripojení v jednotlivých dňoch</source>
        <translation>Connection price on each weekday</translation>
    </message>
    <message>
        <source>Cena [Sk]</source>
        <translation>Price [Sk]</translation>
    </message>
    <message>
        <source>Počet impulzov v jednotlivých dňoch</source>
        <translation>Impulses on each weekday</translation>
    </message>
    <message>
        <source>Cena za jednotlivé mesiace</source>
        <translation>Price in each month</translation>
    </message>
    <message>
        <source>Súbor nastavení %1 je poškodený (%2) a nedá sa ani odložiť ako %3: %4. Nastavenia sa nebudú ukladať, kým súbor neopravíte alebo neodstránite.</source>
        <translation>The settings file %1 is damaged (%2) and cannot even be set aside as %3: %4. Settings will not be saved until you repair or remove the file.</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>nie je v kódovaní UTF-8</source>
        <translation>not in UTF-8</translation>
    </message>
    <message>
        <source>Súbor nastavení %1 je poškodený (%2) a nedá sa prečítať. Jeho obsah ostal v súbore %3, nastavenia začínajú znova so štandardnými hodnotami.</source>
        <translation>The settings file %1 is damaged (%2) and cannot be read. Its contents were kept in %3; the settings start again from their defaults.</translation>
    </message>
    <message>
        <source>Obdobie má viac riadkov, než sa zmestí na jeden hárok (65 535). Riadky pokračujú na ďalších hárkoch, každý začína riadkom nadpisov; zošit má %1 hárky.</source>
        <translation>The period has more rows than fit on one sheet (65,535). The rows continue on further sheets, each starting with the column titles; the workbook has %1 sheets.</translation>
    </message>
    <message>
        <source>Obdobie má viac riadkov, než sa zmestí na jeden hárok (65 535). Riadky pokračujú na ďalších hárkoch, každý začína riadkom nadpisov; zošit má %1 hárkov.</source>
        <translation>The period has more rows than fit on one sheet (65,535). The rows continue on further sheets, each starting with the column titles; the workbook has %1 sheets.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Čas do konca impulzu </source>
        <translation>Time to the end of the impulse </translation>
    </message>
    <message>
        <source>Celkovy čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Aktuálna tarifa</source>
        <translation>Current tariff</translation>
    </message>
    <message>
        <source>Rýchlosť spojenia</source>
        <translation>Connection speed</translation>
    </message>
    <message>
        <source>Error in Opening Created Key</source>
        <translation>Error in Opening Created Key</translation>
    </message>
    <message>
        <source>Niektoré riadky súboru evidor.log majú chybné číslo alebo neúplný záznam a boli vynechané (%1). Prvý z nich je riadok %2: &quot;%3&quot;</source>
        <translation>Some lines of evidor.log have an invalid number or an incomplete record and were left out (%1). The first of them is line %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Neexistuje subor evidor.log</source>
        <translation>The file evidor.log does not exist</translation>
    </message>
    <message>
        <source>víkendové pásmo</source>
        <translation>the weekend band</translation>
    </message>
    <message>
        <source>pásmo č. %1</source>
        <translation>band %1</translation>
    </message>
    <message>
        <source>Chyba pri otvoreni súboru %1</source>
        <translation>Error opening the file %1</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; má pásma s chybným časom alebo hodnotou, výpočet ich vynechá: %2.</source>
        <translation>The tariff &apos;%1&apos; has bands with an invalid time or value; the computation leaves them out: %2.</translation>
    </message>
    <message>
        <source>Zoznam sviatkov sviatky.dat má dátumy, ktoré nie sú dátumom, výpočet ich vynechá: %1.</source>
        <translation>The holiday list sviatky.dat has dates that are not dates; the computation leaves them out: %1.</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; má pásmo s dĺžkou impulzu 0:00 (%2).</source>
        <translation>The tariff &apos;%1&apos; has a band with an impulse length of 0:00 (%2).</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; nemá víkendové pásmo a dĺžka impulzu cez víkendy a sviatky nie je známa.</source>
        <translation>The tariff &apos;%1&apos; has no weekend band, so the impulse length at weekends and on holidays is not known.</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; neurčuje dĺžku impulzu pre čas %2.</source>
        <translation>The tariff &apos;%1&apos; gives no impulse length for the time %2.</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; nemá pásmo pre pracovný deň o %2 a dĺžka impulzu ešte nie je známa.</source>
        <translation>The tariff &apos;%1&apos; has no band for a working day at %2 and the impulse length is not known yet.</translation>
    </message>
    <message>
        <source> Spojenie sa tam ďalej neráta: jeho výpočet končí impulzom, ktorý tam začal.</source>
        <translation> The connection is not counted any further there: its computation ends with the impulse that began there.</translation>
    </message>
    <message>
        <source>Aktuálny záznam č.%1 (v súbore evidor.log č.%2) ma zlý počet impulzov a/alebo aj cenu
Správny počet impulzov ma byť=%3 a cena=%4 Sk</source>
        <translation>The current record no. %1 (line %2 of evidor.log) has a wrong number of impulses and/or a wrong price
The right number of impulses is %3 and the price %4 Sk</translation>
    </message>
    <message>
        <source>Použitá tarifa: %1</source>
        <translation>Tariff used: %1</translation>
    </message>
    <message>
        <source>Záznamy s chybným dátumom, časom alebo dĺžkou sa nedali prepočítať (%1): %2.</source>
        <translation>Records with an invalid date, time or duration could not be recomputed (%1): %2.</translation>
    </message>
    <message>
        <source>Zoznam sviatkov obsahuje znak, ktorý sa nedá uložiť do súboru sviatky.dat.</source>
        <translation>The holiday list contains a character that cannot be saved in sviatky.dat.</translation>
    </message>
    <message>
        <source>Zoznam sviatkov sa nepodarilo uložiť do súboru sviatky.dat: %1</source>
        <translation>The holiday list could not be saved in sviatky.dat: %1</translation>
    </message>
    <message>
        <source>Neexistuje subor sviatky.dat</source>
        <translation>The file sviatky.dat does not exist</translation>
    </message>
    <message>
        <source>Súbor s tarifou %1 má %2 pásiem, tarifa ich môže mať najviac %3. Načítalo sa prvých %3 pásiem.</source>
        <translation>The tariff file %1 has %2 bands; a tariff can have at most %3. The first %3 bands were loaded.</translation>
    </message>
    <message>
        <source>Chyba pri otvorení súboru s tarifou !</source>
        <translation>Error opening the tariff file!</translation>
    </message>
    <message>
        <source>Varovanie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Can&apos;t perform one of the following file operations: Open, Seek, Read, Close.</source>
        <translation>Can&apos;t perform one of the following file operations: Open, Seek, Read, Close.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>File Error</translation>
    </message>
    <message>
        <source>Bola zmenená tarifa &apos;%1&apos;. Uložiť zmeny ?</source>
        <translation>The tariff &apos;%1&apos; was changed. Save the changes?</translation>
    </message>
    <message>
        <source>Súbor s tarifou &apos;%1&apos; už existuje. Nahradiť ho novou tarifou ?</source>
        <translation>The tariff file &apos;%1&apos; already exists. Replace it with the new tariff?</translation>
    </message>
    <message>
        <source>Znak &apos;%1&apos; sa do súboru s tarifou nedá uložiť. Popis tarify ho nemôže obsahovať.</source>
        <translation>The character &apos;%1&apos; cannot be saved in a tariff file. The tariff description cannot contain it.</translation>
    </message>
    <message>
        <source>Zadajte názov novej tarify.</source>
        <translation>Enter the name of the new tariff.</translation>
    </message>
    <message>
        <source>Názov tarify nemôže obsahovať znaky \ / : * ? &quot; &lt; &gt; | ani riadiace znaky.</source>
        <translation>A tariff name cannot contain the characters \ / : * ? &quot; &lt; &gt; | or control characters.</translation>
    </message>
    <message>
        <source>Súbor s tarifou &apos;%1&apos; sa nedá vytvoriť.</source>
        <translation>The tariff file &apos;%1&apos; cannot be created.</translation>
    </message>
    <message>
        <source>Víkendové pásmo sa nedá zmazať: tarifa ho musí mať ako posledné.</source>
        <translation>The weekend band cannot be deleted: a tariff must have it as its last band.</translation>
    </message>
    <message>
        <source>Tarifa musí mať aspoň jedno pásmo pre pracovné dni.</source>
        <translation>A tariff must have at least one band for working days.</translation>
    </message>
    <message>
        <source>30 pasiem ti nestaci ?!</source>
        <translation>Aren&apos;t 30 bands enough for you?!</translation>
    </message>
    <message>
        <source>Víkendové pámo musí byť posledné</source>
        <translation>The weekend band must be the last one</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>jeho priečinok neexistuje alebo doň nemožno zapisovať (%1)</source>
        <translation>its folder does not exist or cannot be written to (%1)</translation>
    </message>
    <message>
        <source>súbor je iba na čítanie (%1)</source>
        <translation>the file is read-only (%1)</translation>
    </message>
    <message>
        <source>zápis sa nedokončil, napríklad pre plný disk (%1)</source>
        <translation>the write did not complete, for example because the disk is full (%1)</translation>
    </message>
    <message>
        <source>Súbor s tarifou %1 sa nepodarilo zapísať: %2. Zmeny ostali v okne nastavení.</source>
        <translation>The tariff file %1 could not be written: %2. The changes are still in the settings window.</translation>
    </message>
    <message>
        <source>Znak &apos;%1&apos; sa v názve tarify nedá použiť: Linkora číta názvy súborov v kódovaní Windows-1250, ktoré ho nemá.</source>
        <translation>The character &apos;%1&apos; cannot be used in a tariff name: Linkora reads file names in the Windows-1250 encoding, which does not have it.</translation>
    </message>
    <message>
        <source>Tarifa &apos;%1&apos; sa neuložila: musí mať aspoň jedno pásmo pre pracovné dni a ako posledné práve jedno pásmo platné cez víkendy a štátne sviatky.</source>
        <translation>The tariff &apos;%1&apos; was not saved: it needs at least one working-day band and, as its last band, exactly one band valid on weekends and public holidays.</translation>
    </message>
    <message>
        <source>Posledné pásmo je víkendové pásmo tarify a musí ním ostať. Platnosť cez pracovné dni nastavte inému pásmu.</source>
        <translation>The last band is the tariff&apos;s weekend band and must stay so. Make another band valid on working days.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá zapísať: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá nahradiť novým: %2</source>
        <translation>Cannot replace %1: %2</translation>
    </message>
    <message>
        <source>Súbor %1 je len na čítanie</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: názov súboru nie je platný</source>
        <translation>Cannot create %1: not a valid file name</translation>
    </message>
    <message>
        <source>Vedľa súboru %1 sa nedá vytvoriť dočasný súbor: %2</source>
        <translation>Cannot create a temporary file beside %1: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá prepísať: %2</source>
        <translation>Cannot overwrite %1: %2</translation>
    </message>
    <message>
        <source>V priečinku %1 sa nedá vytvoriť súbor: %2</source>
        <translation>Cannot create a file in %1: %2</translation>
    </message>
    <message>
        <source>sekunda.</source>
        <translation>second.</translation>
    </message>
    <message>
        <source>sekundy.</source>
        <translation>seconds.</translation>
    </message>
    <message>
        <source>sekúnd.</source>
        <translation>seconds.</translation>
    </message>
    <message>
        <source>Zapísané impulzy</source>
        <translation>Logged impulses</translation>
    </message>
    <message>
        <source>Zapísaná cena</source>
        <translation>Logged price</translation>
    </message>
    <message>
        <source>Vypočítané impulzy</source>
        <translation>Computed impulses</translation>
    </message>
    <message>
        <source>Vypočítaná cena</source>
        <translation>Computed price</translation>
    </message>
    <message>
        <source>Príčiny</source>
        <translation>Causes</translation>
    </message>
    <message>
        <source>účtované podľa tarify %1</source>
        <translation>billed under the tariff %1</translation>
    </message>
    <message>
        <source>sobota a nedeľa účtované ako pracovné dni</source>
        <translation>Saturday and Sunday billed as working days</translation>
    </message>
    <message>
        <source>celé spojenie účtované podľa dňa, v ktorý začalo</source>
        <translation>the whole connection billed by the day it began on</translation>
    </message>
    <message>
        <source>začiatok o 1 hodinu skôr (hodiny neprestavené na letný alebo zimný čas)</source>
        <translation>start taken 1 hour earlier (the clock not changed to summer or winter time)</translation>
    </message>
    <message>
        <source>začiatok o 1 hodinu neskôr (hodiny neprestavené na letný alebo zimný čas)</source>
        <translation>start taken 1 hour later (the clock not changed to summer or winter time)</translation>
    </message>
    <message>
        <source>víkend a sviatky</source>
        <translation>weekend</translation>
    </message>
    <message>
        <source>iné</source>
        <translation>other</translation>
    </message>
    <message>
        <source>%1 nie je súbor tarify v priečinku %2.</source>
        <translation>%1 is not a tariff file of the folder %2.</translation>
    </message>
    <message>
        <source>Nastavenia programu %1 sa nedajú prečítať: %2</source>
        <translation>The program&apos;s settings %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Voľbu tarify sa nepodarilo uložiť do %1: %2</source>
        <translation>The choice of tariff could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>nastavenie merača</source>
        <translation>the meter&apos;s setting</translation>
    </message>
    <message>
        <source>vaša voľba</source>
        <translation>your choice</translation>
    </message>
    <message>
        <source>žiadna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>V priečinku merača %1 nie je žiadna tarifa (súbor *.tfa), podľa ktorej by sa dali spojenia skontrolovať.
Vytvorte ju v okne Nastavenie na stránke Tarify tlačidlom „Nová tarifa“ a zadajte jej pásma podľa cenníka operátora.</source>
        <translation>The meter&apos;s folder %1 holds no tariff (a *.tfa file) to check the connections against.
Make one in Settings on the Tariffs page with “New tariff” and enter its bands from the operator&apos;s price list.</translation>
    </message>
    <message>
        <source>názov súboru je príliš dlhý (%1)</source>
        <translation>the file name is too long (%1)</translation>
    </message>
    <message>
        <source>Zoznam sviatkov sa nedá prečítať: %1 je priečinok, nie súbor.</source>
        <translation>The holiday list cannot be read: %1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>Zoznam sviatkov sa nedá prečítať: %1 nie je obyčajný súbor.</source>
        <translation>The holiday list cannot be read: %1 is not a regular file.</translation>
    </message>
    <message>
        <source>Zoznam sviatkov sa nedá prečítať zo súboru %1: %2.</source>
        <translation>The holiday list cannot be read from the file %1: %2.</translation>
    </message>
    <message>
        <source>Súbor s tarifou %1 sa nepodarilo zapísať: %2.</source>
        <translation>The tariff file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>Súbor s tarifou %1 sa nepodarilo vytvoriť: %2.</source>
        <translation>The tariff file %1 could not be created: %2.</translation>
    </message>
    <message>
        <source>Názov tarify je príliš dlhý: má %1 znakov, v tomto priečinku môže mať najviac %2 znakov.</source>
        <translation>The tariff name is too long: it has %1 characters, and in this folder it can have at most %2.</translation>
    </message>
    <message>
        <source>neexistuje subor s tarifou *.tfa</source>
        <translation>No tariff file (*.tfa) exists.</translation>
    </message>
    <message>
        <source>Účtované navyše</source>
        <translation>Billed extra</translation>
    </message>
    <message>
        <source>Zapísaná cena (Sk)</source>
        <translation>Logged price (Sk)</translation>
    </message>
    <message>
        <source>Vypočítaná cena (Sk)</source>
        <translation>Computed price (Sk)</translation>
    </message>
    <message>
        <source>Účtované navyše (Sk)</source>
        <translation>Billed extra (Sk)</translation>
    </message>
    <message>
        <source>Kontrola vyúčtovania - %1</source>
        <translation>Billing check - %1</translation>
    </message>
    <message>
        <source>Obdobie</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Tarifa</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <source>Skontrolované spojenia</source>
        <translation>Connections checked</translation>
    </message>
    <message>
        <source>Účtované inak</source>
        <translation>Billed differently</translation>
    </message>
    <message>
        <source>Účtované menej (Sk)</source>
        <translation>Billed too little (Sk)</translation>
    </message>
    <message>
        <source>Účtované menej</source>
        <translation>Billed too little</translation>
    </message>
    <message>
        <source>Hárok</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>korekcia prihlásenia %1 s odpočítaná od dĺžky spojenia</source>
        <translation>login correction of %1 s taken off the duration</translation>
    </message>
    <message>
        <source>korekcia prihlásenia %1 s pripočítaná k dĺžke spojenia</source>
        <translation>login correction of %1 s added to the duration</translation>
    </message>
    <message>
        <source>%1 je sviatok, ktorý chýba v zozname sviatkov</source>
        <translation>%1 is a public holiday missing from the list of holidays</translation>
    </message>
    <message>
        <source>%1 účtovaný ako sviatok, hoci ním nie je</source>
        <translation>%1 billed as a holiday, though it is not one</translation>
    </message>
    <message>
        <source>%1 účtovaný ako pracovný deň, hoci je sviatok</source>
        <translation>%1 billed as a working day, though it is a public holiday</translation>
    </message>
    <message>
        <source>%1 je v zozname sviatkov, hoci nie je sviatok</source>
        <translation>%1 is in the list of holidays, though it is not a public holiday</translation>
    </message>
    <message>
        <source>príčinu sa nepodarilo určiť</source>
        <translation>no cause found</translation>
    </message>
    <message>
        <source>Odhad :</source>
        <translation>Estimate :</translation>
    </message>
    <message>
        <source>%1, o %2 nad limit %3</source>
        <translation>%1, %2 over the limit of %3</translation>
    </message>
    <message>
        <source>Zúčtovacie obdobie sa nepodarilo uložiť do %1: %2</source>
        <translation>The billing period could not be saved in %1: %2</translation>
    </message>
    <message>
        <source>%1, podľa kalendára</source>
        <translation>%1, by calendar</translation>
    </message>
</context>
<context>
    <name>PreviewAccessible</name>
    <message>
        <source>X: %1, Y: %2, šírka: %3, výška: %4, %5</source>
        <translation>X: %1, Y: %2, width: %3, height: %4, %5</translation>
    </message>
    <message>
        <source>zobrazuje sa</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>nezobrazuje sa</source>
        <translation>hidden</translation>
    </message>
</context>
<context>
    <name>PrintProgressDialog</name>
    <message>
        <source>Tlačia sa strany...</source>
        <translation>Printing pages...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tlačí sa strana %1 z %2...</source>
        <translation>Printing page %1 of %2...</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDialog</name>
    <message>
        <source>Nie</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hore vľavo</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Hore v strede</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>Hore vpravo</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Dole vľavo</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Dole v strede</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>Dole vpravo</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Nastavenie tlače</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Orámovanie</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Bez čiar</source>
        <translation>No lines</translation>
    </message>
    <message>
        <source>Okolo mriežky</source>
        <translation>Around the grid</translation>
    </message>
    <message>
        <source>Okolo a medzi bunkami</source>
        <translation>Around and between cells</translation>
    </message>
    <message>
        <source>Okolo a medzi stĺpcami</source>
        <translation>Around and between columns</translation>
    </message>
    <message>
        <source>Okolo a medzi riadkami</source>
        <translation>Around and between rows</translation>
    </message>
    <message>
        <source>Čiary :</source>
        <translation>Lines :</translation>
    </message>
    <message>
        <source>Všeobecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Mriežka v strede strany</source>
        <translation>Grid centred on the page</translation>
    </message>
    <message>
        <source>Riadok nadpisov na každej strane</source>
        <translation>Column titles on every page</translation>
    </message>
    <message>
        <source>Písma</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Bunky :</source>
        <translation>Cells :</translation>
    </message>
    <message>
        <source>Nadpisy :</source>
        <translation>Column titles :</translation>
    </message>
    <message>
        <source>Titulok :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source> b</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Tučné</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Dátum :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Čas :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Titulok</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Umiestnenie :</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Riadky :</source>
        <translation>Lines :</translation>
    </message>
    <message>
        <source>Strany</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Číslo strany :</source>
        <translation>Page number :</translation>
    </message>
    <message>
        <source>Oddeľovač :</source>
        <translation>Separator :</translation>
    </message>
    <message>
        <source>Okraje</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Vľavo :</source>
        <translation>Left :</translation>
    </message>
    <message>
        <source>Hore :</source>
        <translation>Top :</translation>
    </message>
    <message>
        <source>Vpravo :</source>
        <translation>Right :</translation>
    </message>
    <message>
        <source>Dole :</source>
        <translation>Bottom :</translation>
    </message>
    <message>
        <source>Pod titulkom :</source>
        <translation>Below the title :</translation>
    </message>
    <message>
        <source>Nad pätičkou :</source>
        <translation>Above the footer :</translation>
    </message>
    <message>
        <source>Medzery</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Medzi stĺpcami :</source>
        <translation>Between columns :</translation>
    </message>
    <message>
        <source>Medzi riadkami :</source>
        <translation>Between rows :</translation>
    </message>
    <message>
        <source>Orientácia</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Na výšku</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Na šírku</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prispôsobiť šírke strany</source>
        <translation>Fit to page width</translation>
    </message>
    <message>
        <source>Celá strana</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Šírka strany</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Časti nastavenia</source>
        <translation>Setting pages</translation>
    </message>
    <message>
        <source>Písmo – %1</source>
        <translation>Font – %1</translation>
    </message>
    <message>
        <source>Veľkosť písma – %1</source>
        <translation>Font size – %1</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Priečinok merača Linkora</source>
        <translation>The Linkora meter&apos;s folder</translation>
    </message>
</context>
<context>
    <name>TOPrograme</name>
    <message>
        <source>Evidor pripojenia na internet</source>
        <translation>Evidor internet connection log</translation>
    </message>
    <message>
        <source>Tento program slúži</source>
        <translation>This program shows</translation>
    </message>
    <message>
        <source>na zobrazenie informácii </source>
        <translation>the information </translation>
    </message>
    <message>
        <source>uložených programom</source>
        <translation>recorded by the program</translation>
    </message>
    <message>
        <source>Linkora </source>
        <translation>Linkora </translation>
    </message>
    <message>
        <source>Zobrazuje štatistiku</source>
        <translation>It shows statistics</translation>
    </message>
    <message>
        <source>minút strávených na internete</source>
        <translation>of the minutes spent online</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>© 2026 autori Evidoru</source>
        <translation>© 2026 Evidor&apos;s authors</translation>
    </message>
</context>
<context>
    <name>TfGrafy</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>RectGradient</source>
        <translation>Gradient rectangle</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>InvPyramid</source>
        <translation>Inverted pyramid</translation>
    </message>
    <message>
        <source>Grafy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source> Typ grafu </source>
        <translation> Chart type </translation>
    </message>
    <message>
        <source> Vlastnosti grafu </source>
        <translation> Chart options </translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Pozadie</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Sieť</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Export grafu</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>Windows metafile (*.wmf)</source>
        <translation>Windows metafile (*.wmf)</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>chart</translation>
    </message>
    <message>
        <source>Grafy - %1</source>
        <translation>Charts - %1</translation>
    </message>
    <message>
        <source>Graf sa nepodarilo uložiť do súboru %1
%2</source>
        <translation>The chart could not be saved to the file %1
%2</translation>
    </message>
    <message>
        <source>Farba pozadia</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Tvar stĺpcov</source>
        <translation>Bar shape</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Evidor pripojenia na internet</source>
        <translation>Evidor internet connection log</translation>
    </message>
    <message>
        <source>Grafy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>&amp;Služby</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>MS Word</source>
        <translation>MS Word</translation>
    </message>
    <message>
        <source>MS Excel</source>
        <translation>MS Excel</translation>
    </message>
    <message>
        <source>Súbor html</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>&amp;Tlač...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Nastavenie</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Mesiac :</source>
        <translation>Month :</translation>
    </message>
    <message>
        <source>Rok :</source>
        <translation>Year :</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Fit the columns to their texts</translation>
    </message>
    <message>
        <source>Dnes je %1. %2 %3</source>
        <translation>Today is %2 %1, %3</translation>
    </message>
    <message>
        <source>MS Word (*.doc)|*.doc</source>
        <translation>MS Word (*.doc)|*.doc</translation>
    </message>
    <message>
        <source>MS Excel (*.xls)|*.xls</source>
        <translation>MS Excel (*.xls)|*.xls</translation>
    </message>
    <message>
        <source>HTML súbor (*.html)|*.html</source>
        <translation>HTML file (*.html)|*.html</translation>
    </message>
    <message>
        <source>&amp;Kontrola vyúčtovania...</source>
        <translation>&amp;Billing check...</translation>
    </message>
    <message>
        <source>&amp;Priečinok merača...</source>
        <translation>Meter&apos;s &amp;folder...</translation>
    </message>
    <message>
        <source>Ta&amp;rifa na kontrolu...</source>
        <translation>Ta&amp;riff to check against...</translation>
    </message>
    <message>
        <source>Prispôsobiť šírku stĺpcov</source>
        <translation>Fit the column widths</translation>
    </message>
    <message>
        <source>Spojenia obdobia</source>
        <translation>Connections of the period</translation>
    </message>
    <message>
        <source>Zúčtovacie &amp;obdobie a limit...</source>
        <translation>Billing &amp;period and limit...</translation>
    </message>
    <message>
        <source>&amp;Obnoviť</source>
        <translation>&amp;Refresh</translation>
    </message>
</context>
<context>
    <name>TfNastavenie</name>
    <message>
        <source>Nastavenie</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tarify</source>
        <translation>Tariffs</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Vzhľad</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ostatné</source>
        <translation>Other</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Zavrieť</source>
        <translation> Close</translation>
    </message>
    <message>
        <source> Zoznam sviatkov </source>
        <translation> Public holidays </translation>
    </message>
    <message>
        <source>Názov sviatku :</source>
        <translation>Holiday name :</translation>
    </message>
    <message>
        <source>Dátum sviatku :</source>
        <translation>Holiday date :</translation>
    </message>
    <message>
        <source>Pridať sviatok</source>
        <translation>Add holiday</translation>
    </message>
    <message>
        <source>Zmazať sviatok</source>
        <translation>Delete holiday</translation>
    </message>
    <message>
        <source>Korekcia prihlasenia :</source>
        <translation>Login correction :</translation>
    </message>
    <message>
        <source>sekúnd.</source>
        <translation>seconds.</translation>
    </message>
    <message>
        <source>Spustiť Linkora po štarte Windows</source>
        <translation>Start Linkora when Windows starts</translation>
    </message>
    <message>
        <source> Súbor ktorý sa prehrá pred skončením impulzu </source>
        <translation> Sound played before an impulse ends </translation>
    </message>
    <message>
        <source>Vložiť obrázok</source>
        <translation>Choose a sound</translation>
    </message>
    <message>
        <source>súbory  (*.wav)|*.wav</source>
        <translation>Sound files (*.wav)|*.wav</translation>
    </message>
    <message>
        <source>Zapnúť kontrolu nameraných hodnôt (pri grafoch)</source>
        <translation>Check the metered values (with the charts)</translation>
    </message>
    <message>
        <source>Znak „%1“ sa do súboru sviatky.dat nedá uložiť (kódovanie Windows-1250). Názov sviatku ho nemôže obsahovať.</source>
        <translation>The character “%1” cannot be saved in sviatky.dat (Windows-1250 encoding). A holiday name cannot contain it.</translation>
    </message>
    <message>
        <source>Všetky sviatky roka %1 už v zozname sú.</source>
        <translation>All the holidays of %1 are already in the list.</translation>
    </message>
    <message>
        <source>Doplnený 1 sviatok roka %1.</source>
        <translation>Added 1 holiday of %1.</translation>
    </message>
    <message>
        <source>Doplnené %1 sviatky roka %2.</source>
        <translation>Added %1 holidays of %2.</translation>
    </message>
    <message>
        <source>Doplnených %1 sviatkov roka %2.</source>
        <translation>Added %1 holidays of %2.</translation>
    </message>
    <message>
        <source>Sviatky poznám len pre roky %1 až %2.</source>
        <translation>Holidays are known only for the years %1 to %2.</translation>
    </message>
    <message>
        <source>Doplniť sviatky roka %1</source>
        <translation>Add the holidays of %1</translation>
    </message>
    <message>
        <source>Pole „Korekcia prihlasenia“ je prázdne. Zadajte počet sekúnd od %1 do %2.</source>
        <translation>The field “Login correction” is empty. Enter a number of seconds from %1 to %2.</translation>
    </message>
    <message>
        <source>Pridané sviatky sa neuložili, aby sa súbor sviatky.dat neprepísal bez sviatkov, ktoré obsahuje. %1 Sviatky ostali v okne nastavení: opravte súbor a stlačte OK znova, alebo ich zahoďte tlačidlom Zavrieť.</source>
        <translation>The added holidays were not saved, so that sviatky.dat is not replaced without the holidays it holds. %1 The holidays are still in the settings window: put the file right and press OK again, or drop them with Close.</translation>
    </message>
</context>
<context>
    <name>TfVolbaTarify</name>
    <message>
        <source>Tarifa na kontrolu</source>
        <translation>Tariff to check against</translation>
    </message>
    <message>
        <source>Podľa ktorej tarify vám operátor účtuje telefónnu linku?
Evidor podľa nej prepočíta každé spojenie a ukáže, ktoré merač účtoval inak. Voľba platí pre tento priečinok merača.</source>
        <translation>Which tariff does the operator bill your telephone line by?
Evidor recomputes every connection with it and shows those the meter billed differently. The choice holds for this meter folder.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Merač má nastavenú tarifu %1; kým ju má, kontroluje sa podľa nej.</source>
        <translation>The meter is set to the tariff %1; while it is, that one is checked against.</translation>
    </message>
    <message>
        <source>Merač má nastavenú tarifu %1, ktorá v tomto priečinku nie je.</source>
        <translation>The meter is set to the tariff %1, which is not in this folder.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfVyuctovanie</name>
    <message>
        <source>Kontrola vyúčtovania</source>
        <translation>Billing check</translation>
    </message>
    <message>
        <source> Súhrn </source>
        <translation> Summary </translation>
    </message>
    <message>
        <source>Skontrolované spojenia :</source>
        <translation>Connections checked :</translation>
    </message>
    <message>
        <source>Účtované inak :</source>
        <translation>Billed differently :</translation>
    </message>
    <message>
        <source>Účtované navyše :</source>
        <translation>Billed too much :</translation>
    </message>
    <message>
        <source>Účtované menej :</source>
        <translation>Billed too little :</translation>
    </message>
    <message>
        <source> Spojenia účtované inak, ako dáva tarifa </source>
        <translation> Connections billed differently from the tariff </translation>
    </message>
    <message>
        <source> Obdobie podľa každej tarify </source>
        <translation> The period under each tariff </translation>
    </message>
    <message>
        <source>Tarifa</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <source>Impulzy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source> Zaplatený a nevyužitý čas impulzov </source>
        <translation> Paid and unused impulse time </translation>
    </message>
    <message>
        <source>Pásmo</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Čas pásma</source>
        <translation>Band&apos;s times</translation>
    </message>
    <message>
        <source>Nevyužitý čas</source>
        <translation>Unused time</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Skontrolovať &amp;znova</source>
        <translation>Check &amp;again</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;CSV...</source>
        <translation>Save as &amp;CSV...</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;HTML...</source>
        <translation>Save as &amp;HTML...</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kontrola vyúčtovania - </source>
        <translation>Billing check - </translation>
    </message>
    <message>
        <source>Kontrola bola zrušená; nič z nej sa neukazuje.</source>
        <translation>The check was cancelled; nothing of it is shown.</translation>
    </message>
    <message>
        <source>V adresári programu nie je žiadny súbor tarify (*.tfa) na porovnanie.</source>
        <translation>The program&apos;s folder holds no tariff file (*.tfa) to compare.</translation>
    </message>
    <message>
        <source>nedá sa prečítať</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>najlacnejšia</source>
        <translation>cheapest</translation>
    </message>
    <message>
        <source>podľa merača</source>
        <translation>as logged</translation>
    </message>
    <message>
        <source>HTML súbor (*.html)|*.html</source>
        <translation>HTML file (*.html)|*.html</translation>
    </message>
    <message>
        <source>CSV súbor (*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>nezhody</source>
        <translation>mismatches</translation>
    </message>
    <message>
        <source>&amp;Tarifa :</source>
        <translation>&amp;Tariff:</translation>
    </message>
    <message>
        <source>Obdobie : %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>žiadna nie je zvolená</source>
        <translation>none is chosen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Spojenia sa nedajú skontrolovať bez tarify: vytvorte ju v okne Nastavenie na stránke Tarify tlačidlom „Nová tarifa“.</source>
        <translation>The connections cannot be checked without a tariff: make one in Settings on the Tariffs page with “New tariff”.</translation>
    </message>
    <message>
        <source>Nie je zvolená tarifa, podľa ktorej vám operátor účtuje linku: vyberte ju v zozname Tarifa hore. Dovtedy sa spojenia dajú len porovnať podľa každej tarify.</source>
        <translation>No tariff is chosen that the operator bills your line by: choose it in the Tariff list above. Until then the connections can only be compared under each tariff.</translation>
    </message>
    <message>
        <source>(vyberte tarifu)</source>
        <translation>(choose a tariff)</translation>
    </message>
    <message>
        <source>Dvojklik alebo Enter na spojení ho vyberie v hlavnom okne.</source>
        <translation>A double click or Enter on a connection selects it in the main window.</translation>
    </message>
    <message>
        <source>Účtované navyše</source>
        <translation>Billed extra</translation>
    </message>
    <message>
        <source>Tarifa %1 sa nedala prečítať: spojenia sa nedajú skontrolovať.</source>
        <translation>The tariff %1 could not be read: the connections cannot be checked.</translation>
    </message>
    <message>
        <source>Bez zoznamu sviatkov sa spojenia nedajú skontrolovať ani porovnať podľa tarify.</source>
        <translation>Without the list of holidays the connections can neither be checked nor compared under a tariff.</translation>
    </message>
    <message>
        <source>Tarifa %1 je neúplná (nemá pásmo pracovného dňa alebo nemá nikde cenu): doplňte ju v okne Nastavenie na stránke Tarify.</source>
        <translation>The tariff %1 is unfinished (it has no working-day band or no price anywhere): complete it in Settings on the Tariffs page.</translation>
    </message>
    <message>
        <source>bez zoznamu sviatkov</source>
        <translation>no list of holidays</translation>
    </message>
    <message>
        <source>neúplná</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>V hlavnom okne je vybrané spojenie %1, riadok %2 tabuľky; uvidíte ho po zatvorení tohto okna.</source>
        <translation>The connection of %1 is selected in the main window, row %2 of its table; you will see it when this window closes.</translation>
    </message>
</context>
<context>
    <name>TfZuctovanie</name>
    <message>
        <source>Zúčtovacie obdobie a limit</source>
        <translation>Billing period and limit</translation>
    </message>
    <message>
        <source>Zúčtovacie obdobie začína dňom</source>
        <translation>The billing period starts on day</translation>
    </message>
    <message>
        <source>Limit za obdobie</source>
        <translation>Limit per period</translation>
    </message>
    <message>
        <source>Sk</source>
        <translation>Sk</translation>
    </message>
    <message>
        <source>Grafy ostávajú podľa kalendárnych mesiacov.</source>
        <translation>The charts stay by calendar months.</translation>
    </message>
    <message>
        <source>Limit musí byť suma v korunách, napríklad 500,00.</source>
        <translation>The limit must be an amount in crowns, for example 500.00.</translation>
    </message>
</context>
<context>
    <name>VzhladPage</name>
    <message>
        <source>ESC, font - pravé tlačítko,</source>
        <translation>ESC, font - right button,</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Šírka:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source> zobrazovať</source>
        <translation> show</translation>
    </message>
    <message>
        <source> Pozadie okna </source>
        <translation> Window background </translation>
    </message>
    <message>
        <source>Jedna farba</source>
        <translation>One colour</translation>
    </message>
    <message>
        <source>Prechod farieb</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <source>Obrázok pozadia</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>H/V</source>
        <translation>H/V</translation>
    </message>
    <message>
        <source>Vložiť obrázok</source>
        <translation>Insert picture</translation>
    </message>
    <message>
        <source>BMP súbory  (*.BMP)|*.bmp</source>
        <translation>BMP files (*.BMP)|*.bmp</translation>
    </message>
    <message>
        <source>Štandartné hodnoty</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Uložený vzhľad sa nepodarilo vymazať.</source>
        <translation>The saved appearance could not be deleted.</translation>
    </message>
    <message>
        <source>Lišta priebehu impulzu</source>
        <translation>Impulse progress bar</translation>
    </message>
    <message>
        <source>Krížik</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Šípka nadol</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>Náhľad okna merača</source>
        <translation>Preview of the meter window</translation>
    </message>
    <message>
        <source>Page Down a Page Up vyberú prvok, šípky ho posúvajú, Shift so šípkou mení jeho veľkosť, Menu alebo Shift+F10 otvorí ponuku písma, Esc zruší výber.</source>
        <translation>Page Down and Page Up select an element, the arrows move it, Shift with an arrow resizes it, Menu or Shift+F10 opens the font menu, Esc clears the selection.</translation>
    </message>
    <message>
        <source>Farba naplnenej časti lišty</source>
        <translation>Colour of the filled part of the bar</translation>
    </message>
    <message>
        <source>Farba nenaplnenej časti lišty</source>
        <translation>Colour of the unfilled part of the bar</translation>
    </message>
    <message>
        <source>Prvá farba prechodu</source>
        <translation>First colour of the gradient</translation>
    </message>
    <message>
        <source>Posledná farba prechodu</source>
        <translation>Last colour of the gradient</translation>
    </message>
</context>
<context>
    <name>evidor::ColorCombo</name>
    <message>
        <source>Čierna</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Námornícka</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Modrozelená</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Strieborná</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Limetková</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Azúrová</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Svetložltá</source>
        <translation>Light yellow</translation>
    </message>
    <message>
        <source>Iná...</source>
        <translation>Other...</translation>
    </message>
    <message>
        <source>Gaštanová</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Olivová</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Fialová</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Sivá</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Žltá</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Purpurová</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Biela</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Vlastná (%1, %2, %3)</source>
        <translation>Custom (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Vyberte farbu</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>evidor::FilenameEdit</name>
    <message>
        <source>Vybrať súbor</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Vybrať súbor – %1</source>
        <translation>Choose a file – %1</translation>
    </message>
</context>
<context>
    <name>evidor::FontDialog</name>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Farba:</source>
        <translation>Colour:</translation>
    </message>
</context>
<context>
    <name>evidor::MediaPlayer</name>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť.</source>
        <translation>The file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je zvuk vo formáte WAV.</source>
        <translation>The file “%1” is not a WAV sound.</translation>
    </message>
    <message>
        <source>Nie je k dispozícii žiadne zvukové zariadenie.</source>
        <translation>No sound device is available.</translation>
    </message>
    <message>
        <source>Prehrávač zvuku nie je nainštalovaný, zvuk sa preto nedá prehrať. Nainštalujte balík evidor-sound.</source>
        <translation>The sound player is not installed, so the sound cannot be played. Install the package evidor-sound.</translation>
    </message>
</context>
<context>
    <name>evidor::TarifyPage</name>
    <message>
        <source> Súbor s tarifou </source>
        <translation> Tariff file </translation>
    </message>
    <message>
        <source>Nová tarifa</source>
        <translation>New tariff</translation>
    </message>
    <message>
        <source>Zmazať tarifu</source>
        <translation>Delete tariff</translation>
    </message>
    <message>
        <source> Nastavenie tarifikácie </source>
        <translation> Billing settings </translation>
    </message>
    <message>
        <source>Platí cez pracovné dni</source>
        <translation>Applies on working days</translation>
    </message>
    <message>
        <source>Platí cez víkendy a štátne sviatky</source>
        <translation>Applies at weekends and on public holidays</translation>
    </message>
    <message>
        <source>Nové pásmo</source>
        <translation>New band</translation>
    </message>
    <message>
        <source>Zmazať pásmo</source>
        <translation>Delete band</translation>
    </message>
    <message>
        <source>Popis tarify :</source>
        <translation>Tariff description :</translation>
    </message>
    <message>
        <source>Zoznam tarifných pásiem :</source>
        <translation>Tariff bands :</translation>
    </message>
    <message>
        <source>Začiatok pásma :</source>
        <translation>Band start :</translation>
    </message>
    <message>
        <source>Koniec pásma :</source>
        <translation>Band end :</translation>
    </message>
    <message>
        <source>Dĺžka impulzu :</source>
        <translation>Impulse length :</translation>
    </message>
    <message>
        <source>m:s</source>
        <translation>m:s</translation>
    </message>
    <message>
        <source>Cena za impulz :</source>
        <translation>Price per impulse :</translation>
    </message>
    <message>
        <source>Sk</source>
        <translation>Sk</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>&apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>nie je platný čas.</source>
        <translation>is not a valid time.</translation>
    </message>
    <message>
        <source>nie je platná dĺžka impulzu.</source>
        <translation>is not a valid impulse length.</translation>
    </message>
    <message>
        <source>nie je platná cena impulzu.</source>
        <translation>is not a valid impulse price.</translation>
    </message>
    <message>
        <source>%1. pásmo</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Platnosť pásma</source>
        <translation>Band validity</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Evidor otvára len jeden priečinok merača.</source>
        <translation>Evidor opens only one meter folder.</translation>
    </message>
    <message>
        <source>Príkazový riadok sa nedá prečítať: %1</source>
        <translation>The command line cannot be read: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je priečinok.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
</context>
</TS>
