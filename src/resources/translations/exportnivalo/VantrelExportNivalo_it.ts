<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelExportNivaloClass</name>
    <message>
        <source>VantrelExportNivalo</source>
        <translation>VantrelExportNivalo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export Localisation &amp;amp; Acquisition Data of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esportazione dei dati di localizzazione e di acquisizione delle zone Eurocodice &lt;br&gt;(neve, vento, sisma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>I don't want to save my project on nivalo website</source>
        <translation>Non voglio salvare il mio progetto sul sito nivalo</translation>
    </message>
    <message>
        <source>Export Project Data</source>
        <translation>Esporta i dati del progetto</translation>
    </message>
    <message>
        <source>Warning - Export Localisation and Eurocode Climatic zone use the "User specific project data" - all previous data will be deleted</source>
        <translation>Attenzione - L'esportazione della localizzazione e delle zone climatiche Eurocodice usa i «Dati specifici del progetto» - tutti i dati precedenti saranno cancellati</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Sisma</translation>
    </message>
    <message>
        <source>After assigning your data to the project attributes (1-10), you can have them appear in your layout exports.</source>
        <translation>Dopo aver assegnato i vostri dati agli attributi del progetto (1-10), potete farli comparire nelle vostre esportazioni di piani.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
</TS>
