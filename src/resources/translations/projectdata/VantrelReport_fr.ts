<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelReport</name>
    <message>
        <source>vantrel &amp; nivalo report</source>
        <translation>rapport vantrel &amp; nivalo</translation>
    </message>
    <message>
        <source>Click to return to the previous page</source>
        <translation>Cliquer pour revenir à la page précédente</translation>
    </message>
    <message>
        <source>Reload Html Report....</source>
        <translation>Recharger le rapport Html....</translation>
    </message>
    <message>
        <source>Create pdf file</source>
        <translation>Créer un fichier pdf</translation>
    </message>
    <message>
        <source>Print note...</source>
        <translation>Imprimer la note...</translation>
    </message>
    <message>
        <source>Login to your Nivalo account</source>
        <translation>Connexion à votre compte Nivalo</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Rédaction</translation>
    </message>
    <message>
        <source>Synthetic</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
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
        <source>Fire</source>
        <translation>Incendie</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Exit from Report...</source>
        <translation>Quitter le rapport...</translation>
    </message>
</context>
</TS>
