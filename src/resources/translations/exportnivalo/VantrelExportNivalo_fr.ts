<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelExportNivaloClass</name>
    <message>
        <source>VantrelExportNivalo</source>
        <translation>VantrelExportNivalo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export Localisation &amp;amp; Acquisition Data of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Export des données de localisation et d'acquisition des zones Eurocode &lt;br&gt;(neige, vent, séisme)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>I don't want to save my project on nivalo website</source>
        <translation>Je ne souhaite pas enregistrer mon projet sur le site nivalo</translation>
    </message>
    <message>
        <source>Export Project Data</source>
        <translation>Exporter les données du projet</translation>
    </message>
    <message>
        <source>Warning - Export Localisation and Eurocode Climatic zone use the "User specific project data" - all previous data will be deleted</source>
        <translation>Attention - L'export de la localisation et des zones climatiques Eurocode utilise les « Données spécifiques du projet » - toutes les données précédentes seront supprimées</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Séisme</translation>
    </message>
    <message>
        <source>After assigning your data to the project attributes (1-10), you can have them appear in your layout exports.</source>
        <translation>Après avoir affecté vos données aux attributs du projet (1-10), vous pouvez les faire apparaître dans vos exports de plans.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
