<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelExportNivaloClass</name>
    <message>
        <source>VantrelExportNivalo</source>
        <translation>VantrelExportNivalo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export Localisation &amp;amp; Acquisition Data of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export der Standort- und Erfassungsdaten der Eurocode-Zonen &lt;br&gt;(Schnee, Wind, Erdbeben)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>I don't want to save my project on nivalo website</source>
        <translation>Ich möchte mein Projekt nicht auf der Nivalo-Website speichern</translation>
    </message>
    <message>
        <source>Export Project Data</source>
        <translation>Projektdaten exportieren</translation>
    </message>
    <message>
        <source>Warning - Export Localisation and Eurocode Climatic zone use the "User specific project data" - all previous data will be deleted</source>
        <translation>Achtung - Der Export von Standort und Eurocode-Klimazonen verwendet die „Benutzerspezifischen Projektdaten“ - alle bisherigen Daten werden gelöscht</translation>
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
        <source>After assigning your data to the project attributes (1-10), you can have them appear in your layout exports.</source>
        <translation>Nachdem Sie Ihre Daten den Projektattributen (1-10) zugewiesen haben, können sie in Ihren Planexporten erscheinen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
