<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelConnectPartsClass</name>
    <message>
        <source>Parts connection</source>
        <translation>Connexion des pièces</translation>
    </message>
    <message>
        <source>Parts connection algorithm</source>
        <translation>Algorithme de connexion des pièces</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Parts are connected with</source>
        <translation>Les pièces sont connectées avec</translation>
    </message>
    <message>
        <source>+ all</source>
        <translation>+ tout</translation>
    </message>
    <message>
        <source>- all</source>
        <translation>- tout</translation>
    </message>
    <message>
        <source>Specific connection parts</source>
        <translation>Pièces de connexion spécifiques</translation>
    </message>
    <message>
        <source>Parts considered as connectors</source>
        <translation>Pièces considérées comme connecteurs</translation>
    </message>
    <message>
        <source>Save (project only) and Exit</source>
        <translation>Enregistrer (projet seulement) et quitter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save (project and init) and Exit</source>
        <translation>Enregistrer (projet et init) et quitter</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
</context>
</TS>
