<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelConnectPartsClass</name>
    <message>
        <source>Parts connection</source>
        <translation>Bauteilverbindung</translation>
    </message>
    <message>
        <source>Parts connection algorithm</source>
        <translation>Algorithmus der Bauteilverbindung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Parts are connected with</source>
        <translation>Bauteile sind verbunden mit</translation>
    </message>
    <message>
        <source>+ all</source>
        <translation>+ alle</translation>
    </message>
    <message>
        <source>- all</source>
        <translation>- alle</translation>
    </message>
    <message>
        <source>Specific connection parts</source>
        <translation>Besondere Verbindungsteile</translation>
    </message>
    <message>
        <source>Parts considered as connectors</source>
        <translation>Als Verbinder betrachtete Bauteile</translation>
    </message>
    <message>
        <source>Save (project only) and Exit</source>
        <translation>Speichern (nur Projekt) und beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save (project and init) and Exit</source>
        <translation>Speichern (Projekt und Init) und beenden</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
    </message>
</context>
</TS>
