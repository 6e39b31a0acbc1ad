<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelParameterClass</name>
    <message>
        <source>Automatic start when Sylvor starts up</source>
        <translation>Automatischer Start beim Start von Sylvor</translation>
    </message>
    <message>
        <source>Reserved user attributes range</source>
        <translation>Bereich der reservierten Benutzerattribute</translation>
    </message>
    <message>
        <source>N° attr.</source>
        <translation>Attr.-Nr.</translation>
    </message>
    <message>
        <source>to 31</source>
        <translation>bis 31</translation>
    </message>
    <message>
        <source>Automatic 3D backup (on start)</source>
        <translation>Automatische 3D-Sicherung (beim Start)</translation>
    </message>
    <message>
        <source>Automatic backup of the Project/Studies</source>
        <translation>Automatische Sicherung des Projekts/der Studien</translation>
    </message>
    <message>
        <source>(./Calcul statique/project.eskol6)</source>
        <translation>(./Calcul statique/Projekt.eskol6)</translation>
    </message>
    <message>
        <source>Automatic backup of export files</source>
        <translation>Automatische Sicherung der Exportdateien</translation>
    </message>
    <message>
        <source>(./Calcul statique/project/studies.eebox6)</source>
        <translation>(./Calcul statique/Projekt/Studien.eebox6)</translation>
    </message>
    <message>
        <source>Automatic creation of an export scene (3D)</source>
        <translation>Automatische Erstellung einer Exportszene (3D)</translation>
    </message>
    <message>
        <source>Creating a Log file (error handling)</source>
        <translation>Protokolldatei erstellen (Fehlerbehandlung)</translation>
    </message>
    <message>
        <source>Error management (advanced)</source>
        <translation>Fehlerverwaltung (erweitert)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Type of selection of parts to be exported </source>
        <translation>Art der Auswahl der zu exportierenden Bauteile </translation>
    </message>
    <message>
        <source>By subgroup</source>
        <translation>Nach Untergruppe</translation>
    </message>
    <message>
        <source>By group</source>
        <translation>Nach Gruppe</translation>
    </message>
    <message>
        <source>By color</source>
        <translation>Nach Farbe</translation>
    </message>
    <message>
        <source>Automatic + User</source>
        <translation>Automatisch + Benutzer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Sylvor / Eskol material link </source>
        <translation>Materialverknüpfung Sylvor / Eskol </translation>
    </message>
    <message>
        <source>Sylvor/Eskol configuration file</source>
        <translation>Konfigurationsdatei Sylvor/Eskol</translation>
    </message>
    <message>
        <source>By material code only</source>
        <translation>Nur nach Materialcode</translation>
    </message>
    <message>
        <source>By configuration file only</source>
        <translation>Nur nach Konfigurationsdatei</translation>
    </message>
    <message>
        <source>By material code then configuration file</source>
        <translation>Nach Materialcode, dann Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Default material </source>
        <translation>Standardmaterial </translation>
    </message>
    <message>
        <source>Sylvor Material</source>
        <translation>Sylvor-Material</translation>
    </message>
    <message>
        <source>Eskol ID</source>
        <translation>Eskol-ID</translation>
    </message>
    <message>
        <source>Returning Materials</source>
        <translation>Zurück zu den Materialien</translation>
    </message>
    <message>
        <source>Material setting Connection (Sylvor / Eskol)</source>
        <translation>Einstellung der Materialzuordnung (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>By vantrel</source>
        <translation>Durch vantrel</translation>
    </message>
    <message>
        <source>By Init Eskol file</source>
        <translation>Durch Eskol-Init-Datei</translation>
    </message>
    <message>
        <source>Exceptional Snow</source>
        <translation>Außergewöhnlicher Schnee</translation>
    </message>
    <message>
        <source>Snow redistributions</source>
        <translation>Schneeumlagerungen</translation>
    </message>
    <message>
        <source>Roof Exploitation (Cat. H)</source>
        <translation>Dachnutzung (Kat. H)</translation>
    </message>
    <message>
        <source> Generation of load cases </source>
        <translation> Erzeugung der Lastfälle </translation>
    </message>
    <message>
        <source>Type ELS-CR (Steel parts)</source>
        <translation>Typ ELS-CR (Stahlteile)</translation>
    </message>
    <message>
        <source>Type ELU-FIRE - Fire check</source>
        <translation>Typ ELU-FIRE - Brandnachweis</translation>
    </message>
    <message>
        <source>Type ELU-SISM - Seismic check</source>
        <translation>Typ ELU-SISM - Erdbebennachweis</translation>
    </message>
    <message>
        <source> Linear combinations </source>
        <translation> Lineare Kombinationen </translation>
    </message>
    <message>
        <source>Roof Expl. compatibility with Snow &amp;&amp; Wind</source>
        <translation>Verträglichkeit Dachnutzung mit Schnee &amp;&amp; Wind</translation>
    </message>
    <message>
        <source>Limitation of the number of variable support charges.</source>
        <translation>Begrenzung der Anzahl veränderlicher Begleitlasten.</translation>
    </message>
    <message>
        <source>Number of variable support charges.</source>
        <translation>Anzahl veränderlicher Begleitlasten.</translation>
    </message>
    <message>
        <source> Linear combinations (advanced) </source>
        <translation> Lineare Kombinationen (erweitert) </translation>
    </message>
    <message>
        <source>Change the Eskol project associated with 3D</source>
        <translation>Das mit dem 3D verknüpfte Eskol-Projekt ändern</translation>
    </message>
    <message>
        <source>Init. Eskol File :</source>
        <translation>Eskol-Init-Datei :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose your initialization file previously saved in your Eskol software (Analysis tab: Save list and calculation properties).&lt;/p&gt;&lt;p&gt;Note: Currently only elementary cases and linear combinations are saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie Ihre zuvor in Ihrer Eskol-Software gespeicherte Initialisierungsdatei (Registerkarte Analyse: Liste und Berechnungseigenschaften speichern).&lt;/p&gt;&lt;p&gt;Hinweis: Derzeit werden nur Grundlastfälle und lineare Kombinationen gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Case management and load combinations</source>
        <translation>Verwaltung der Lastfälle und Lastkombinationen</translation>
    </message>
    <message>
        <source>User warning if Section/Material change</source>
        <translation>Benutzerwarnung bei Änderung von Querschnitt/Material</translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Einfache Bauteile</translation>
    </message>
    <message>
        <source>Actually no options</source>
        <translation>Derzeit keine Optionen</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Vordefinierte Binder</translation>
    </message>
    <message>
        <source>Consideration of floor thicknesses</source>
        <translation>Berücksichtigung der Deckenstärken</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Aussteifungen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Gross export of neutral fibers</source>
        <translation>Rohexport der Schwerachsen</translation>
    </message>
    <message>
        <source>(intersection management in Eskol)</source>
        <translation>(Verwaltung der Schnittpunkte in Eskol)</translation>
    </message>
    <message>
        <source>Export Surface</source>
        <translation>Flächen exportieren</translation>
    </message>
    <message>
        <source>Export Envelop (Wall, roof, floor)</source>
        <translation>Hülle exportieren (Wand, Dach, Decke)</translation>
    </message>
    <message>
        <source>Automatique creation (supports, columns)</source>
        <translation>Automatische Erstellung (Auflager, Stützen)</translation>
    </message>
    <message>
        <source>Management of irregular parts (Curve, Variable inertia)</source>
        <translation>Verwaltung unregelmäßiger Bauteile (gekrümmt, veränderliche Trägheit)</translation>
    </message>
    <message>
        <source>Automatic removal of part overruns</source>
        <translation>Automatisches Entfernen von Bauteilüberständen</translation>
    </message>
    <message>
        <source>Simplification of the model (make nodes close canonical) </source>
        <translation>Vereinfachung des Modells (nahe Knoten zusammenführen) </translation>
    </message>
    <message>
        <source>Removal of small volumes of Height/Length ratio less than 3 and volume less than the volume below</source>
        <translation>Entfernen kleiner Volumen mit einem Verhältnis Höhe/Länge unter 3 und einem Volumen unter dem folgenden Volumen</translation>
    </message>
    <message>
        <source>Automatic removal of volumes below</source>
        <translation>Automatisches Entfernen von Volumen unter</translation>
    </message>
    <message>
        <source>(Echantignoles for example)</source>
        <translation>(zum Beispiel Pfettenknaggen)</translation>
    </message>
    <message>
        <source>Automated management of relaxations</source>
        <translation>Automatische Verwaltung der Gelenke</translation>
    </message>
    <message>
        <source>(articulations at the ends of parts)</source>
        <translation>(Gelenke an den Bauteilenden)</translation>
    </message>
    <message>
        <source>Default consideration of dead weight</source>
        <translation>Standardmäßige Berücksichtigung des Eigengewichts</translation>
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
    <message>
        <source>Configuration vantrel...</source>
        <translation>Konfiguration vantrel...</translation>
    </message>
</context>
</TS>
