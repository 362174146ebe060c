<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>TfMain</name>
    <message>
        <source>Grafy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Mesiac :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rok :</source>
        <translation></translation>
    </message>
</context>
</TS>
