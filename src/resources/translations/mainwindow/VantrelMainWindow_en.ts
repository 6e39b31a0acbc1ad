<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>VantrelMainWindowClass</name>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About vantrel...</source>
        <translation>About vantrel...</translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Eskol Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Structures - Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Structures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rigid diaphragms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Eskol Load combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News...</source>
        <translation>Release notes...</translation>
    </message>
    <message>
        <source>Open Eskol Project (Last current study)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Eskol Project to default location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tutorials (videos.vorlen.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vantrel init</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climatic loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climatic print note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View current studies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof hip, Roof valley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half truss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss Palladio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truss C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Structures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add support to your 2D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding restrains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam structures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam and shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add support to your 3D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wood connections to your 3D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul and design wood gash connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gash</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add steel connections to your 3D calculation model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul and design beam column connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By cleats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul and design beam beam connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By splices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul and design steel base connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articule</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eskol Project :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the parameters of the static model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tests - Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
