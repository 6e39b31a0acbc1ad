<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelMainWindowClass</name>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About vantrel...</source>
        <translation>über vantrel...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Select Eskol Project</source>
        <translation>Auswahl des Eskol Projekts</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Klicken Sie zum Update</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Rafter</source>
        <translation>Sparren</translation>
    </message>
    <message>
        <source>Purlin</source>
        <translation>Pfette</translation>
    </message>
    <message>
        <source>2D Structures - Vertical</source>
        <translation>2D Strukturen - Senkrecht</translation>
    </message>
    <message>
        <source>3D Structures</source>
        <translation>3D Strukturen</translation>
    </message>
    <message>
        <source>Rigid diaphragms</source>
        <translation>Starre Membranen</translation>
    </message>
    <message>
        <source>Select Eskol Load combinations</source>
        <translation>Wählen Sie Kombinationen von Eskol Load</translation>
    </message>
    <message>
        <source>News...</source>
        <translation>Nachrichten...</translation>
    </message>
    <message>
        <source>Open Eskol Project (Last current study)</source>
        <translation>Open-Eskol-Projekt (Letzte aktuelle Studie)</translation>
    </message>
    <message>
        <source>Reset Eskol Project to default location</source>
        <translation>Eskol-Projekt auf Standard-Speicherort zurücksetzen</translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation>Klimatische Daten</translation>
    </message>
    <message>
        <source>Video tutorials (videos.vorlen.com)</source>
        <translation>Video-Tutorials (videos.vorlen.com)</translation>
    </message>
    <message>
        <source>Select Vantrel init</source>
        <translation>Wählen Vantrel init</translation>
    </message>
    <message>
        <source>Open Eskol Project (StandAlone mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tutorials (tutora.vorlen.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Climatic loads</source>
        <translation>Klimatische Belastungen</translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Projektdaten</translation>
    </message>
    <message>
        <source>Climatic print note</source>
        <translation>Klimatische Drucknotiz</translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Einzelbauteile</translation>
    </message>
    <message>
        <source>View current studies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof beam</source>
        <translation>Gratsparren</translation>
    </message>
    <message>
        <source>Roof hip, Roof valley</source>
        <translation>Gratsparren, Kehlsparren</translation>
    </message>
    <message>
        <source>Floor beam</source>
        <translation>Deckenträger, Tragbalken</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pfosten</translation>
    </message>
    <message>
        <source>Generic beam</source>
        <translation>Allgemeiner Balken</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Vordefinierte Dachbinder</translation>
    </message>
    <message>
        <source>Half truss</source>
        <translation>Halbe Dachbinder</translation>
    </message>
    <message>
        <source>Truss Palladio</source>
        <translation>Dachbinder Palladio</translation>
    </message>
    <message>
        <source>Truss A</source>
        <translation>DarchbinderA</translation>
    </message>
    <message>
        <source>Truss B</source>
        <translation>Dachbinder B</translation>
    </message>
    <message>
        <source>Truss L</source>
        <translation>Dachbinder L</translation>
    </message>
    <message>
        <source>Truss C</source>
        <translation>dachbinder mit Winkelband</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Holfachwerk</translation>
    </message>
    <message>
        <source>Single wall</source>
        <translation>Einzelwand</translation>
    </message>
    <message>
        <source>2D Structures</source>
        <translation>2D Strukturen</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Add support to your 2D calculation model.</source>
        <translation>Unterstützung hinzufügen in Ihre 2D-Berechnungsmodell.</translation>
    </message>
    <message>
        <source>Adding restrains</source>
        <translation>Unterstützung hinzufügen</translation>
    </message>
    <message>
        <source>Articulation</source>
        <translation>Gelenkig</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Beam structures</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Beam and shell</source>
        <translation>Balken und Hüllen</translation>
    </message>
    <message>
        <source>Add support to your 3D calculation model.</source>
        <translation>Unterstützung hinzufügen in Ihre 3D-Berechnungsmodell.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Add wood connections to your 3D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Connections</source>
        <translation>Holzverbindungen</translation>
    </message>
    <message>
        <source>Calcul and design wood gash connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gash</source>
        <translation>Kerve</translation>
    </message>
    <message>
        <source>Ridge Entrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contre-fiche Arbaletrier Entrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arba-Poincon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contre-Fiche Poincon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct by organs</source>
        <translation>Direkte Verbindungen</translation>
    </message>
    <message>
        <source>By Plates</source>
        <translation>Per platin</translation>
    </message>
    <message>
        <source>Add steel connections to your 3D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Connections</source>
        <translation>Metallverbindungen</translation>
    </message>
    <message>
        <source>Calcul and design beam column connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation>Träger Pfosten</translation>
    </message>
    <message>
        <source>By plates</source>
        <translation>Per Platten</translation>
    </message>
    <message>
        <source>By cleats</source>
        <translation>Per Stollen</translation>
    </message>
    <message>
        <source>Calcul and design beam beam connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation>Träger Träger</translation>
    </message>
    <message>
        <source>By splices</source>
        <translation>Per Spleiß</translation>
    </message>
    <message>
        <source>Calcul and design steel base connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation>Pfostenfüße</translation>
    </message>
    <message>
        <source>Articule</source>
        <translation>Gelenk</translation>
    </message>
    <message>
        <source>Encastre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy an existing assembly and paste it onto other parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Copy/paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Eskol project associated with 3D</source>
        <translation>Ändern des mit 3D verknüpften Eskol-Projekts</translation>
    </message>
    <message>
        <source>Eskol Project :</source>
        <translation>Eskol Projekt:</translation>
    </message>
    <message>
        <source>Change the parameters of the static model</source>
        <translation>Ändern die einstellung des statik Modells</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Export Tests - Examples</source>
        <translation>Export-Tests - Beispiele</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
