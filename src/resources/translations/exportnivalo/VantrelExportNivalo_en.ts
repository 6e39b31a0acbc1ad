<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>VantrelExportNivaloClass</name>
    <message>
        <source>VantrelExportNivalo</source>
        <translation>VantrelExportNivalo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export Localisation &amp;amp; Acquisition Data of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export Localisation &amp;amp; Acquisition Data of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>I don't want to save my project on nivalo website</source>
        <translation>I don't want to save my project on nivalo website</translation>
    </message>
    <message>
        <source>Export Project Data</source>
        <translation>Export Project Data</translation>
    </message>
    <message>
        <source>Warning - Export Localisation and Eurocode Climatic zone use the "User specific project data" - all previous data will be deleted</source>
        <translation>Warning - Export Localisation and Eurocode Climatic zone use the "User specific project data" - all previous data will be deleted</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Seism</translation>
    </message>
    <message>
        <source>After assigning your data to the project attributes (1-10), you can have them appear in your layout exports.</source>
        <translation>After assigning your data to the project attributes (1-10), you can have them appear in your layout exports.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
