<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelReport</name>
    <message>
        <source>vantrel &amp; nivalo report</source>
        <translation>vantrel &amp; nivalo Bericht</translation>
    </message>
    <message>
        <source>Click to return to the previous page</source>
        <translation>Klicken, um zur vorherigen Seite zurückzukehren</translation>
    </message>
    <message>
        <source>Reload Html Report....</source>
        <translation>Html-Bericht neu laden....</translation>
    </message>
    <message>
        <source>Create pdf file</source>
        <translation>PDF-Datei erstellen</translation>
    </message>
    <message>
        <source>Print note...</source>
        <translation>Bericht drucken...</translation>
    </message>
    <message>
        <source>Login to your Nivalo account</source>
        <translation>Anmeldung bei Ihrem Nivalo-Konto</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Synthetic</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Exit from Report...</source>
        <translation>Bericht verlassen...</translation>
    </message>
</context>
</TS>
