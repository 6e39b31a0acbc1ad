<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CTranslate</name>
    <message>
        <source>%1%3Load in progress...%4%2</source>
        <translation>%1%3Wird geladen...%4%2</translation>
    </message>
    <message>
        <source>Stop of the current export by the user.</source>
        <translation>Abbruch des laufenden Exports durch den Benutzer.</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the export of your choice.%2</source>
        <translation>%1%3Klicken%4 Sie auf den gewünschten Export.%2</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the study you wish to display.%2</source>
        <translation>%1%3Klicken%4 Sie auf die Berechnung, die angezeigt werden soll.%2</translation>
    </message>
    <message>
        <source>%1%3Updating%4 project in progress...%2</source>
        <translation>%1%3Aktualisierung%4 des Projekts läuft...%2</translation>
    </message>
    <message>
        <source>Link to material libraries.</source>
        <translation>Verknüpfung mit den Materialbibliotheken.</translation>
    </message>
    <message>
        <source>Creating export file.</source>
        <translation>Exportdatei wird erstellt.</translation>
    </message>
    <message>
        <source>Deleting export file.</source>
        <translation>Exportdatei wird gelöscht.</translation>
    </message>
    <message>
        <source>Import general information load.</source>
        <translation>Import der allgemeinen Lastinformationen.</translation>
    </message>
    <message>
        <source>Export general information load.</source>
        <translation>Export der allgemeinen Lastinformationen.</translation>
    </message>
    <message>
        <source>%1The general information file could not be written:%2 %3the project data was not sent to Eskol.%4</source>
        <translation>%1Die Datei der allgemeinen Informationen konnte nicht geschrieben werden:%2 %3die Projektdaten wurden nicht an Eskol gesendet.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the general information:%2 %3the project data in Eskol was not updated.%4</source>
        <translation>%1Eskol hat die allgemeinen Informationen abgelehnt:%2 %3die Projektdaten in Eskol wurden nicht aktualisiert.%4</translation>
    </message>
    <message>
        <source>%1The study file could not be written:%2 %3the study was not sent to Eskol.%4</source>
        <translation>%1Die Studiendatei konnte nicht geschrieben werden:%2 %3die Studie wurde nicht an Eskol gesendet.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the existing study was kept, it was not replaced.%4</source>
        <translation>%1Eskol hat die neue Studie abgelehnt:%2 %3die bestehende Studie wurde beibehalten, sie wurde nicht ersetzt.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the old study was removed from the Eskol project and the new one was not created; the study file is kept.%4</source>
        <translation>%1Eskol hat die neue Studie abgelehnt:%2 %3die alte Studie wurde aus dem Eskol-Projekt entfernt und die neue nicht angelegt; die Studiendatei wird aufbewahrt.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3it was not created in the Eskol project.%4</source>
        <translation>%1Eskol hat die neue Studie abgelehnt:%2 %3sie wurde im Eskol-Projekt nicht angelegt.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is not in the Eskol project: Eskol did not open it.</source>
        <translation>Die Studie „%1“ ist nicht im Eskol-Projekt: Eskol hat sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in the Eskol project, but Eskol did not open it.</source>
        <translation>Die Studie „%1“ ist im Eskol-Projekt, aber Eskol hat sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1Eskol stopped and was started again:%2 %3your Eskol project was opened again; what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol wurde beendet und neu gestartet:%2 %3Ihr Eskol-Projekt wurde erneut geöffnet; was beim Beenden an Eskol gesendet wurde, ist nicht angekommen.%4</translation>
    </message>
    <message>
        <source>%1Eskol stopped:%2 %3what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol wurde beendet:%2 %3was beim Beenden an Eskol gesendet wurde, ist nicht angekommen.%4</translation>
    </message>
    <message>
        <source>%1Eskol does not answer:%2 %3what was being sent to Eskol may not have reached it; it is not called again until your next action.%4</source>
        <translation>%1Eskol antwortet nicht:%2 %3was an Eskol gesendet wurde, ist vielleicht nicht angekommen; Eskol wird bis zu Ihrer nächsten Aktion nicht mehr aufgerufen.%4</translation>
    </message>
    <message>
        <source>%1Eskol could not open your Eskol project again:%2 %3it was not saved, your project file is left as it was.%4</source>
        <translation>%1Eskol konnte Ihr Eskol-Projekt nicht erneut öffnen:%2 %3es wurde nicht gespeichert, Ihre Projektdatei bleibt unverändert.%4</translation>
    </message>
    <message>
        <source>%1Your Eskol project was not saved:%2 %3your project file is left as it was.%4</source>
        <translation>%1Ihr Eskol-Projekt wurde nicht gespeichert:%2 %3Ihre Projektdatei bleibt, wie sie war.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in Eskol, but your Eskol project was not saved: your project file does not hold it.</source>
        <translation>Die Studie „%1“ ist in Eskol, aber Ihr Eskol-Projekt wurde nicht gespeichert: Ihre Projektdatei enthält sie nicht.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was saved: it is neither in Eskol nor in your project file.</source>
        <translation>Eskol wurde beendet, bevor die Studie „%1“ gespeichert war: Sie ist weder in Eskol noch in Ihrer Projektdatei.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was replaced: your Eskol project keeps the earlier study.</source>
        <translation>Eskol wurde beendet, bevor die Studie „%1“ ersetzt war: Ihr Eskol-Projekt behält die frühere Studie.</translation>
    </message>
    <message>
        <source>Deleting/updating the project.</source>
        <translation>Löschen/Aktualisieren des Projekts.</translation>
    </message>
    <message>
        <source>Creating/updating the Eskol project.</source>
        <translation>Erstellen/Aktualisieren des Eskol-Projekts.</translation>
    </message>
    <message>
        <source>Deleting/updating of the Eskol study.</source>
        <translation>Löschen/Aktualisieren der Eskol-Berechnung.</translation>
    </message>
    <message>
        <source>%1Creating the Eskol study.%2%3%4</source>
        <translation>%1Eskol-Berechnung wird erstellt.%2%3%4</translation>
    </message>
    <message>
        <source>%1Selecting the Eskol study.%2%3%4</source>
        <translation>%1Eskol-Berechnung wird ausgewählt.%2%3%4</translation>
    </message>
    <message>
        <source>%1 %3Ongoing study in the software Eskol.%4&lt;br&gt;&lt;br&gt;%2</source>
        <translation>%1 %3Laufende Berechnung in der Software Eskol.%4&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Please complete it before continuing.</source>
        <translation>Bitte schließen Sie sie ab, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some metal profiles are not recognised, please check and enter their cross-section in the calculation software.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Achtung: Einige Stahlprofile wurden nicht erkannt, bitte prüfen Sie sie und geben Sie ihren Querschnitt in der Berechnungssoftware ein.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some fibres of the elements are broken, please correct them before the calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Achtung: Einige Stabachsen der Bauteile sind geknickt, bitte korrigieren Sie sie vor der Berechnung.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some elements could not be connected, please check before calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Achtung: Einige Bauteile konnten nicht verbunden werden, bitte prüfen Sie dies vor der Berechnung.%4%2</translation>
    </message>
    <message>
        <source>Creating New Eskol project.</source>
        <translation>Neues Eskol-Projekt wird erstellt.</translation>
    </message>
    <message>
        <source>%1Opening of the Eskol project.%2%3%4</source>
        <translation>%1Eskol-Projekt wird geöffnet.%2%3%4</translation>
    </message>
    <message>
        <source>%1Saving the Eskol project.%2%3%4</source>
        <translation>%1Eskol-Projekt wird gespeichert.%2%3%4</translation>
    </message>
    <message>
        <source>Creating an export scene.</source>
        <translation>Exportszene wird erstellt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Delete previous export.</source>
        <translation>&lt;br&gt;  - Vorherigen Export löschen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create beam neutral fibers.</source>
        <translation>&lt;br&gt;  - Stabachsen der Träger erstellen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create wall neutral surfaces.</source>
        <translation>&lt;br&gt;  - Mittelflächen der Wände erstellen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Display surfaces.</source>
        <translation>&lt;br&gt;  - Flächen anzeigen.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Exporting BTL file.</source>
        <translation>%1%3Eskol:%4%2&lt;br&gt;BTL-Datei wird exportiert.</translation>
    </message>
    <message>
        <source>%1%3Sylvor 3D:%4%2&lt;br&gt;Import and design connection file.</source>
        <translation>%1%3Sylvor 3D:%4%2&lt;br&gt;Import und Konstruktion der Verbindungsdatei.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Import and verification of sections/materials.</source>
        <translation>%1%3Eskol:%4%2&lt;br&gt;Import und Prüfung der Querschnitte/Materialien.</translation>
    </message>
    <message>
        <source>%1%3Information !%4%2&lt;br&gt;%1Eskol%2 Modification(s):</source>
        <translation>%1%3Information!%4%2&lt;br&gt;%1Eskol%2 Änderung(en):</translation>
    </message>
    <message>
        <source>&lt;br&gt;Section: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Querschnitt: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Material: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Material: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>%1%3vantrel:%4%2&lt;br&gt;Importing BTL file.</source>
        <translation>%1%3vantrel:%4%2&lt;br&gt;BTL-Datei wird importiert.</translation>
    </message>
    <message>
        <source>%1%3Import BTL:%4%2&lt;br&gt;Please position your truss at the desired location.</source>
        <translation>%1%3BTL-Import:%4%2&lt;br&gt;Bitte positionieren Sie Ihren Binder an der gewünschten Stelle.</translation>
    </message>
    <message>
        <source>Eskol - Calculation Project</source>
        <translation>Eskol - Berechnungsprojekt</translation>
    </message>
    <message>
        <source>Do you want to save changes to your calculation project?</source>
        <translation>Möchten Sie die Änderungen an Ihrem Berechnungsprojekt speichern?</translation>
    </message>
    <message>
        <source>Your calculation project has the readOnly attribute, the saving of the file is cancelled.</source>
        <translation>Ihr Berechnungsprojekt ist schreibgeschützt, das Speichern der Datei wird abgebrochen.</translation>
    </message>
    <message>
        <source>Eskol - Creating a connection in progress</source>
        <translation>Eskol - Verbindung wird erstellt</translation>
    </message>
    <message>
        <source>The current Eskol profile (%1) is missing in Sylvor library - Please do it yourself.</source>
        <translation>Das aktuelle Eskol-Profil (%1) fehlt in der Sylvor-Bibliothek - Bitte fügen Sie es selbst hinzu.</translation>
    </message>
    <message>
        <source>Eskol - Export Static Calculation</source>
        <translation>Eskol - Export statische Berechnung</translation>
    </message>
    <message>
        <source>The study currently being exported already exists in your Eskol project, do you want to overwrite it?</source>
        <translation>Die gerade exportierte Berechnung existiert bereits in Ihrem Eskol-Projekt, möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Existence study test in the Eskol project%1%2%3%4</source>
        <translation>Prüfung, ob die Berechnung im Eskol-Projekt existiert%1%2%3%4</translation>
    </message>
    <message>
        <source>Eskol - Export 2D</source>
        <translation>Eskol - 2D-Export</translation>
    </message>
    <message>
        <source>Some parts are not in the 2D plan, do you still want to keep them by projecting them into the plan?</source>
        <translation>Einige Bauteile liegen nicht in der 2D-Ebene, möchten Sie sie trotzdem behalten, indem sie in die Ebene projiziert werden?</translation>
    </message>
    <message>
        <source>Tape your search here... and press Enter on your keyboard.</source>
        <translation>Geben Sie hier Ihren Suchbegriff ein... und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Video tutorials (tutora.vorlen.com)</source>
        <translation>Video-Tutorials (tutora.vorlen.com)</translation>
    </message>
    <message>
        <source>No tutorials were found with your search criteria. Would you like to start a new search?</source>
        <translation>Zu Ihren Suchkriterien wurden keine Tutorials gefunden. Möchten Sie eine neue Suche starten?</translation>
    </message>
    <message>
        <source>The tutorial search is not set up on this computer.</source>
        <translation>Die Tutorial-Suche ist auf diesem Computer nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Uncompatible Eskol version, please update it.</source>
        <translation>Inkompatible Eskol-Version, bitte aktualisieren Sie sie.</translation>
    </message>
    <message>
        <source>Caution:&lt;br&gt; - Connection of &apos;3D&apos; parts impossible in wireframe representation.&lt;br&gt;or&lt;br&gt; - Existence of &apos;broken&apos; neutral fibers in the generated static model.&lt;br&gt;&lt;br&gt;     Are you sure you want to continue ? </source>
        <translation>Achtung:&lt;br&gt; - Verbindung von &apos;3D&apos;-Bauteilen in der Stabwerksdarstellung nicht möglich.&lt;br&gt;oder&lt;br&gt; - Vorhandensein &apos;geknickter&apos; Stabachsen im erzeugten statischen Modell.&lt;br&gt;&lt;br&gt;     Möchten Sie wirklich fortfahren? </translation>
    </message>
    <message>
        <source>No part has the attribute </source>
        <translation>Kein Bauteil hat das Attribut </translation>
    </message>
    <message>
        <source>&lt;br&gt;(Eskol Export: </source>
        <translation>&lt;br&gt;(Eskol-Export: </translation>
    </message>
    <message>
        <source>, NO export: 0/Other)</source>
        <translation>, KEIN Export: 0/Andere)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Please qualify your parts.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Bitte weisen Sie Ihren Bauteilen das Attribut zu.</translation>
    </message>
    <message>
        <source>By default (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <source>Localisation, Climatic data: </source>
        <translation>Standort, Klimadaten: </translation>
    </message>
    <message>
        <source>Computation in progress: </source>
        <translation>Berechnung läuft: </translation>
    </message>
    <message>
        <source> to stop the current export....</source>
        <translation> zum Abbrechen des laufenden Exports....</translation>
    </message>
    <message>
        <source>Waiting for the Eskol software to close...</source>
        <translation>Warten auf das Schließen der Software Eskol...</translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Climatic SIA data</source>
        <translation>SIA-Klimadaten</translation>
    </message>
    <message>
        <source>%1Add %3of support%4 %2 to your model.</source>
        <translation>%1Hinzufügen %3von Auflagern%4 %2 zu Ihrem Modell.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Select the desired type.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Place the support at the end of the part of your choice (neutral fiber).</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Wählen Sie den gewünschten Typ.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Setzen Sie das Auflager an das Ende des gewünschten Bauteils (Stabachse).</translation>
    </message>
    <message>
        <source>Eskol project is temporaly disconnected until next export</source>
        <translation>Das Eskol-Projekt ist bis zum nächsten Export vorübergehend getrennt</translation>
    </message>
    <message>
        <source>Read only Eskol project</source>
        <translation>Schreibgeschütztes Eskol-Projekt</translation>
    </message>
    <message>
        <source>New Eskol project name</source>
        <translation>Name des neuen Eskol-Projekts</translation>
    </message>
    <message>
        <source>Project name : </source>
        <translation>Eskol Projekt : </translation>
    </message>
    <message>
        <source>Project : </source>
        <translation>Projekt : </translation>
    </message>
    <message>
        <source>Select your Eskol project</source>
        <translation>Wählen Sie Ihr Eskol-Projekt</translation>
    </message>
    <message>
        <source>Save your Eskol project</source>
        <translation>Speichern Sie Ihr Eskol-Projekt</translation>
    </message>
    <message>
        <source>Select your Default Case Sets</source>
        <translation>Wählen Sie Ihre Standard-Lastfallsätze</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 SUB-Group%4 to export.</source>
        <translation>Bitte wählen Sie %1 1 Bauteil %2 der zu exportierenden %3 UNTER-Gruppe%4.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Group%4 to export.</source>
        <translation>Bitte wählen Sie %1 1 Bauteil %2 der zu exportierenden %3 Gruppe%4.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Color%4 to export.</source>
        <translation>Bitte wählen Sie %1 1 Bauteil %2 der zu exportierenden %3 Farbe%4.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 non-vertical (or more) of the %3 2D plane %4 to export.</source>
        <translation>Bitte wählen Sie %1 1 nicht vertikales Bauteil %2 (oder mehr) der zu exportierenden %3 2D-Ebene %4.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 2D plane %4 to export.</source>
        <translation>Bitte wählen Sie %1 alle Bauteile%2 der zu exportierenden %3 2D-Ebene %4.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 3D model %4 to export.</source>
        <translation>Bitte wählen Sie %1 alle Bauteile%2 des zu exportierenden %3 3D-Modells %4.</translation>
    </message>
    <message>
        <source>Please select %1 all walls/openings%2 of the %3 Frame model %4 to export.</source>
        <translation>Bitte wählen Sie %1 alle Wände/Öffnungen%2 des zu exportierenden %3 Rahmenbaumodells %4.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 2D plane%4 to export.</source>
        <translation>Bitte %1ergänzen/entfernen%2 Sie Bauteile in der automatischen Auswahl der zu exportierenden %3 2D-Ebene%4.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 3D model%4 to export.</source>
        <translation>Bitte %1ergänzen/entfernen%2 Sie Bauteile in der automatischen Auswahl des zu exportierenden %3 3D-Modells%4.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of walls/openings to automatically select the %3Bracing model%4 to export.</source>
        <translation>Bitte %1ergänzen/entfernen%2 Sie Wände/Öffnungen in der automatischen Auswahl des zu exportierenden %3Aussteifungsmodells%4.</translation>
    </message>
    <message>
        <source>Incorrect selection (not plane) - Calculation abandoned</source>
        <translation>Ungültige Auswahl (nicht eben) - Berechnung abgebrochen</translation>
    </message>
    <message>
        <source>Creation of wireframe model (Parts).%1%2%3%4</source>
        <translation>Erstellung des Stabwerksmodells (Bauteile).%1%2%3%4</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of supports</source>
        <translation>&lt;br&gt;  - Erstellen der Auflager</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating connections by axis</source>
        <translation>&lt;br&gt;  - Erstellen der Verbindungen über die Achsen</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of surfaces</source>
        <translation>&lt;br&gt;  - Erstellen der Flächen</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of wall</source>
        <translation>&lt;br&gt;  - Erstellen der Wände</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Opening and Wall (Hard/Soft function)</source>
        <translation>&lt;br&gt;  - Öffnungen und Wände (Funktion Hard/Soft)</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall contact detection</source>
        <translation>&lt;br&gt;  - Erkennung der Wandkontakte</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall connections</source>
        <translation>&lt;br&gt;  - Wandverbindungen</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating openings</source>
        <translation>&lt;br&gt;  - Erstellen der Öffnungen</translation>
    </message>
    <message>
        <source>Creating of a wireframe model (Bars / Nodes).%1%2%3%4</source>
        <translation>Erstellung eines Stabwerksmodells (Stäbe / Knoten).%1%2%3%4</translation>
    </message>
    <message>
        <source>Fusion of double parts.%1%2%3%4</source>
        <translation>Zusammenführen doppelter Bauteile.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating links/contacts between parts.%1%2%3%4</source>
        <translation>Erzeugen der Verbindungen/Kontakte zwischen Bauteilen.%1%2%3%4</translation>
    </message>
    <message>
        <source>Delete part ends.%1%2%3%4</source>
        <translation>Entfernen der Bauteilüberstände.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating contacts between parts N %1/%2 - Contact N %3</source>
        <translation>Erzeugen der Kontakte zwischen Bauteilen Nr. %1/%2 - Kontakt Nr. %3</translation>
    </message>
    <message>
        <source>Please select at least: %1 part(s).</source>
        <translation>Bitte wählen Sie mindestens: %1 Bauteil(e).</translation>
    </message>
    <message>
        <source>Please select from %1 to %2 part(s).</source>
        <translation>Bitte wählen Sie %1 bis %2 Bauteil(e).</translation>
    </message>
    <message>
        <source>Model Simplification: Merging close nodes (%1/%2).</source>
        <translation>Modellvereinfachung: Zusammenführen naher Knoten (%1/%2).</translation>
    </message>
    <message>
        <source>Model Simplification: Alignment of broken fiber (%1).</source>
        <translation>Modellvereinfachung: Ausrichten geknickter Stabachsen (%1).</translation>
    </message>
    <message>
        <source>Model Simplification: Check fiber alignment.</source>
        <translation>Modellvereinfachung: Prüfen der Achsausrichtung.</translation>
    </message>
    <message>
        <source>Model Simplification: Check near connected fibers (%1).</source>
        <translation>Modellvereinfachung: Prüfen nahe verbundener Stabachsen (%1).</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3Floor part(s)%4...%2</source>
        <translation>%1Bitte Deckenbauteil(e) [1..2] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3part(s)%4...%2</source>
        <translation>%1Bitte Bauteil(e) [1..2] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3purlin(s)%4...%2</source>
        <translation>%1Bitte Pfette(n) [1..2] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3rafter(s)%4...%2</source>
        <translation>%1Bitte Sparren [1..2] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3roof part(s)%4...%2</source>
        <translation>%1Bitte Dachbauteil(e) [1..2] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3double supported beam%4...%2</source>
        <translation>%1Bitte Einfeldträger [1..1] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Connection needs more recent version.&lt;br&gt;&lt;br&gt;%3Please update your Eskol software%4 to the latest version.%2</source>
        <translation>%1Die Verbindung erfordert eine neuere Version.&lt;br&gt;&lt;br&gt;%3Bitte aktualisieren Sie Ihre Eskol-Software%4 auf die neueste Version.%2</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [1..1] %3column%4...%2</source>
        <translation>%1%3Um eine Kopie%4 der Verbindung hinzuzufügen:&lt;br&gt;Bitte Stütze [1..1] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3column%4...%2</source>
        <translation>%1Bitte Stütze [1..1] %3 auswählen%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: The part(s) providing the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Das oder die lastabgebende(n) Bauteil(e)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: The part(s) receiving the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Das oder die lastaufnehmende(n) Bauteil(e)</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [2] %3 the parts to be connected%4...%2</source>
        <translation>%1%3Um eine Kopie%4 der Verbindung hinzuzufügen:&lt;br&gt;Bitte [2] %3 die zu verbindenden Bauteile auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Bitte [2..2] %3 die zu verbindenden Bauteile auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Bitte [1..2] %3 die zu verbindenden Bauteile auswählen%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Part to be calculated.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Width of loading zone.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Zu berechnendes Bauteil.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Breite der Lasteinzugsfläche.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Column to be connected.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Anzuschließender Träger.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Anzuschließende Stütze.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Another beam in contact and align to connect.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Anzuschließender Träger.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Ein weiterer anliegender und fluchtender Träger, der angeschlossen wird.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Supported beam (joist).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Support beam.&lt;br&gt;The two beams are horizontal and perpendicular.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Nebenträger (Deckenbalken).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Hauptträger.&lt;br&gt;Die beiden Träger liegen horizontal und rechtwinklig zueinander.</translation>
    </message>
    <message>
        <source>%1Please select %3 the connection to copy%4...%2</source>
        <translation>%1Bitte %3 die zu kopierende Verbindung auswählen%4...%2</translation>
    </message>
    <message>
        <source>%1Please add/remove&lt;br&gt; %3of supports%4 %2 to the default selection.</source>
        <translation>%1Bitte ergänzen/entfernen Sie&lt;br&gt; %3Auflager%4 %2 in der Standardauswahl.</translation>
    </message>
    <message>
        <source>%1Please select %3a roof element%4 %2(slope determination).</source>
        <translation>%1Bitte wählen Sie %3ein Dachbauteil%4 %2(Bestimmung der Dachneigung).</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3eaves purlins%4 %2 (angle between the slopes).</source>
        <translation>%1Bitte wählen Sie [2..2] %3Fußpfetten%4 %2 (Winkel zwischen den Dachflächen).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Eave purlin Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Eave purlin Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Fußpfette Dachfläche A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Fußpfette Dachfläche B.</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3rafters%4 %2 (slope of the slopes).</source>
        <translation>%1Bitte wählen Sie [2..2] %3Sparren%4 %2 (Neigung der Dachflächen).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Rafter Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Rafter Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 1: Sparren Dachfläche A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;Nr. 2: Sparren Dachfläche B.</translation>
    </message>
    <message>
        <source>Generating Contact N %1</source>
        <translation>Erzeugen von Kontakt Nr. %1</translation>
    </message>
    <message>
        <source>%1 %3Backup of the current 3D file.... %4%2</source>
        <translation>%1 %3Sicherung der aktuellen 3D-Datei.... %4%2</translation>
    </message>
    <message>
        <source>%1 Eskol %3 calculation software not installed. %4 %2&lt;br&gt;&lt;br&gt;</source>
        <translation>%1 Eskol %3 Berechnungssoftware nicht installiert. %4 %2&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 Software version Eskol %3 not compatible. %4 %2&lt;br&gt;</source>
        <translation>%1 Softwareversion Eskol %3 nicht kompatibel. %4 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;nbsp;Version: </source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;nbsp;Version: </translation>
    </message>
    <message>
        <source>%1 Please contact your %3commercial Sylvor%4 to acquire the license.%2</source>
        <translation>%1 Bitte wenden Sie sich an Ihren %3Sylvor-Vertriebspartner%4, um die Lizenz zu erwerben.%2</translation>
    </message>
    <message>
        <source>A more recent version of your product is available for download.</source>
        <translation>Eine neuere Version Ihres Produkts steht zum Download bereit.</translation>
    </message>
    <message>
        <source>Click here to update.</source>
        <translation>Klicken Sie hier, um zu aktualisieren.</translation>
    </message>
    <message>
        <source> (installed)&lt;br&gt;</source>
        <translation> (installiert)&lt;br&gt;</translation>
    </message>
    <message>
        <source> (required)&lt;br&gt;</source>
        <translation> (erforderlich)&lt;br&gt;</translation>
    </message>
    <message>
        <source>Locate your project  &lt;br&gt;to allow Nivalo to &lt;br&gt;determine the Eurocode zoning.</source>
        <translation>Lokalisieren Sie Ihr Projekt,  &lt;br&gt;damit Nivalo die &lt;br&gt;Eurocode-Zonen bestimmen kann.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the Eurocode.</source>
        <translation>Schnee-, Wind- und Erdbebenzonen&lt;br&gt;nach Eurocode anzeigen.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the SIA.</source>
        <translation>Schnee-, Wind- und Erdbebenzonen&lt;br&gt;nach SIA anzeigen.</translation>
    </message>
    <message>
        <source>View and print your&lt;br&gt;climatic calculation note.</source>
        <translation>Anzeigen und Drucken Ihres&lt;br&gt;Klimalastenberichts.</translation>
    </message>
    <message>
        <source>Calculation of rafters.</source>
        <translation>Berechnung von Sparren.</translation>
    </message>
    <message>
        <source>Calculation of purlins.</source>
        <translation>Berechnung von Pfetten.</translation>
    </message>
    <message>
        <source>Calculation of roof beams.</source>
        <translation>Berechnung von Dachträgern.</translation>
    </message>
    <message>
        <source>Calculation of double supported beams.</source>
        <translation>Berechnung von Einfeldträgern.</translation>
    </message>
    <message>
        <source>Calculation of floor beams.</source>
        <translation>Berechnung von Deckenbalken.</translation>
    </message>
    <message>
        <source>Calculation of columns.</source>
        <translation>Berechnung von Stützen.</translation>
    </message>
    <message>
        <source>Calculation of generic beams.</source>
        <translation>Berechnung allgemeiner Träger.</translation>
    </message>
    <message>
        <source>Calculation of half truss.</source>
        <translation>Berechnung von Halbbindern.</translation>
    </message>
    <message>
        <source>Calculation of truss (Type Palladio).</source>
        <translation>Berechnung von Bindern (Typ Palladio).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type A).</source>
        <translation>Berechnung von Bindern (Typ A).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type B).</source>
        <translation>Berechnung von Bindern (Typ B).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type L).</source>
        <translation>Berechnung von Bindern (Typ L).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type C).</source>
        <translation>Berechnung von Bindern (Typ C).</translation>
    </message>
    <message>
        <source>Calculation/Behaviour &lt;br /&gt;of a single wall.</source>
        <translation>Berechnung/Verhalten &lt;br /&gt;einer einzelnen Wand.</translation>
    </message>
    <message>
        <source>Calculation of a wooden framework &lt;br /&gt; with rigid diaphragms.</source>
        <translation>Berechnung eines Holzrahmenbaus &lt;br /&gt; mit starren Scheiben.</translation>
    </message>
    <message>
        <source>Calculation of a vertical structure &lt;br /&gt;(Example: portico).</source>
        <translation>Berechnung eines vertikalen Tragwerks &lt;br /&gt;(Beispiel: Rahmen).</translation>
    </message>
    <message>
        <source>Calculation of a horizontal structure &lt;br /&gt;(Example: floor).</source>
        <translation>Berechnung eines horizontalen Tragwerks &lt;br /&gt;(Beispiel: Decke).</translation>
    </message>
    <message>
        <source>Calculation of an oblique structure &lt;br /&gt;(Example: roof area).</source>
        <translation>Berechnung eines geneigten Tragwerks &lt;br /&gt;(Beispiel: Dachfläche).</translation>
    </message>
    <message>
        <source>Calculation of &lt;br /&gt;a standard beam structure.</source>
        <translation>Berechnung eines &lt;br /&gt;Standard-Stabwerks.</translation>
    </message>
    <message>
        <source>Calculation of a &lt;br /&gt; beam and shell structure.</source>
        <translation>Berechnung eines &lt;br /&gt; Stab- und Schalentragwerks.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by gash.</source>
        <translation>Verbindung von &lt;br /&gt; Trägern durch Versatz.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafter - Tie beam.</source>
        <translation>Versatz : &lt;br /&gt; Strebe - Bundbalken.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Tie beam,&lt;br /&gt;Bracing - Principal rafter.</source>
        <translation>Versatz : &lt;br /&gt; Kopfband - Bundbalken,&lt;br /&gt;Kopfband - Strebe.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafters - Post.</source>
        <translation>Versatz : &lt;br /&gt; Streben - Hängesäule.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Post.</source>
        <translation>Versatz : &lt;br /&gt; Kopfband - Hängesäule.</translation>
    </message>
    <message>
        <source>Assembly creation control</source>
        <translation>Prüfung der Verbindungserstellung</translation>
    </message>
    <message>
        <source>Selection aborted : Beams have to be differents.</source>
        <translation>Auswahl abgebrochen : Die Träger müssen verschieden sein.</translation>
    </message>
    <message>
        <source>Selection aborted : Parts to be joined are in collision: contact surface not detected.</source>
        <translation>Auswahl abgebrochen : Die zu verbindenden Bauteile durchdringen sich: keine Kontaktfläche erkannt.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by steel organs.</source>
        <translation>Verbindung von &lt;br /&gt; Trägern mit Stahl-Verbindungsmitteln.</translation>
    </message>
    <message>
        <source>Direct by Organs</source>
        <translation>Direkt mit Verbindungsmitteln</translation>
    </message>
    <message>
        <source>The fastener data of the joint %1 was not found in the analysis program&apos;s working copy of the project.</source>
        <translation>Die Verbindungsmitteldaten der Verbindung %1 wurden in der Arbeitskopie des Projekts des Berechnungsprogramms nicht gefunden.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by auxiliary plates.</source>
        <translation>Verbindung von &lt;br /&gt; Trägern mit Zusatzblechen.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with endplate.</source>
        <translation>Anschluss &lt;br /&gt; Träger-Stütze mit Stirnplatte.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with cleats.</source>
        <translation>Anschluss &lt;br /&gt; Träger-Stütze mit Winkeln.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with endplate.</source>
        <translation>Anschluss &lt;br /&gt; Träger-Träger mit Stirnplatte.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with splices.</source>
        <translation>Stoß &lt;br /&gt; Träger-Träger mit Laschen.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with cleats.</source>
        <translation>Anschluss &lt;br /&gt; Träger-Träger mit Winkeln.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base articulation.</source>
        <translation>Anschluss &lt;br /&gt; gelenkiger Stützenfuß.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base clamped.</source>
        <translation>Anschluss &lt;br /&gt; eingespannter Stützenfuß.</translation>
    </message>
    <message>
        <source>Download the latest version available (%1)</source>
        <translation>Neueste verfügbare Version herunterladen (%1)</translation>
    </message>
    <message>
        <source>Checked: combinations are generated by vantrel, else managed by Eskol.</source>
        <translation>Aktiviert: Die Kombinationen werden von vantrel erzeugt, sonst von Eskol verwaltet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein für alle</translation>
    </message>
    <message>
        <source>VANTREL - Good Practice Guide.pdf</source>
        <translation>VANTREL - Leitfaden für gute Praxis.pdf</translation>
    </message>
    <message>
        <source>Vantrel_News-en.html</source>
        <translation>Vantrel_News-de.html</translation>
    </message>
    <message>
        <source>Eskol project : </source>
        <translation>Eskol Projekt : </translation>
    </message>
    <message>
        <source>Load combinations : </source>
        <translation>Lastkombinationen : </translation>
    </message>
    <message>
        <source>Clic to change the Eskol project associated with 3D</source>
        <translation>Klicken, um das mit dem 3D-Modell verknüpfte Eskol-Projekt zu ändern</translation>
    </message>
    <message>
        <source>Clic to change the Eskol init (load combinations cases)</source>
        <translation>Klicken, um die Eskol-Init-Datei (Lastkombinationsfälle) zu ändern</translation>
    </message>
    <message>
        <source>Clic to display Sylvor project data (Ctrl+D)</source>
        <translation>Klicken, um die Sylvor-Projektdaten anzuzeigen (Strg+D)</translation>
    </message>
    <message>
        <source>Latitude : %1, Longitude : %2</source>
        <translation>Breitengrad : %1, Längengrad : %2</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Snow - Unsubjected</source>
        <translation>Schnee - Nicht betroffen</translation>
    </message>
    <message>
        <source>Normal site</source>
        <translation>Normale Lage</translation>
    </message>
    <message>
        <source>Protected site</source>
        <translation>Geschützte Lage</translation>
    </message>
    <message>
        <source>Exposed site</source>
        <translation>Windexponierte Lage</translation>
    </message>
    <message>
        <source>(0) Sea zone</source>
        <translation>(0) Meeresbereich</translation>
    </message>
    <message>
        <source>(0) Lakes, water level (sup. 5 km)</source>
        <translation>(0) Seen, Wasserfläche (über 5 km)</translation>
    </message>
    <message>
        <source>(II) Open field</source>
        <translation>(II) Offenes Gelände</translation>
    </message>
    <message>
        <source>(IIIa) Campaign with hedges, vineyards, grove, sparsely populated</source>
        <translation>(IIIa) Landschaft mit Hecken, Weinbergen, Gehölzen, vereinzelt bebaut</translation>
    </message>
    <message>
        <source>(IIIb) Industrial areas</source>
        <translation>(IIIb) Industriegebiete</translation>
    </message>
    <message>
        <source>(IIIb) Dense grove; orchards</source>
        <translation>(IIIb) Dichte Gehölze; Obstgärten</translation>
    </message>
    <message>
        <source>(IV) Urban areas</source>
        <translation>(IV) Stadtgebiete</translation>
    </message>
    <message>
        <source>(IV) Forests</source>
        <translation>(IV) Wälder</translation>
    </message>
    <message>
        <source>(II) Lake shore</source>
        <translation>(II) Seeufer</translation>
    </message>
    <message>
        <source>(IIa) Great plain</source>
        <translation>(IIa) Große Ebene</translation>
    </message>
    <message>
        <source>(III) Localities, rural areas</source>
        <translation>(III) Ortschaften, ländliche Gebiete</translation>
    </message>
    <message>
        <source>(IV) Large urban areas</source>
        <translation>(IV) Große Stadtgebiete</translation>
    </message>
    <message>
        <source>Flat ground or small slope (less than 5%)</source>
        <translation>Ebenes Gelände oder geringe Neigung (unter 5%)</translation>
    </message>
    <message>
        <source>Obstacles with various heights and forms</source>
        <translation>Hindernisse unterschiedlicher Höhe und Form</translation>
    </message>
    <message>
        <source>Hills in chain</source>
        <translation>Hügelketten</translation>
    </message>
    <message>
        <source>Isolated cliff or scarp</source>
        <translation>Einzelne Klippe oder Steilhang</translation>
    </message>
    <message>
        <source>Isolates hills</source>
        <translation>Einzelne Hügel</translation>
    </message>
    <message>
        <source>User definition</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>1 - Very low</source>
        <translation>1 - Sehr gering</translation>
    </message>
    <message>
        <source>2 - Low</source>
        <translation>2 - Gering</translation>
    </message>
    <message>
        <source>3 - Moderate</source>
        <translation>3 - Mäßig</translation>
    </message>
    <message>
        <source>4 - Medium</source>
        <translation>4 - Mittel</translation>
    </message>
    <message>
        <source>5 - Strong</source>
        <translation>5 - Stark</translation>
    </message>
    <message>
        <source>I - No human long activity</source>
        <translation>I - Ohne längeren Aufenthalt von Personen</translation>
    </message>
    <message>
        <source>II - Individual construction (and inf. 28m)</source>
        <translation>II - Einzelwohngebäude (und unter 28m)</translation>
    </message>
    <message>
        <source>III - Collective construction (or sup. 28m)</source>
        <translation>III - Gemeinschaftsbauten (oder über 28m)</translation>
    </message>
    <message>
        <source>IV - Protection and security construction</source>
        <translation>IV - Bauwerke für Schutz und Sicherheit</translation>
    </message>
    <message>
        <source>I - Residential, administrative and small commercial buildings</source>
        <translation>I - Wohn-, Verwaltungs- und kleine Geschäftsgebäude</translation>
    </message>
    <message>
        <source>II - Public administration buildings, Can accommodate large numbers of people</source>
        <translation>II - Gebäude der öffentlichen Verwaltung, für große Menschenansammlungen</translation>
    </message>
    <message>
        <source>III - Protection and security construction</source>
        <translation>III - Bauwerke für Schutz und Sicherheit</translation>
    </message>
    <message>
        <source>This data is link to Sylvor 3D. Clic to unlink it.</source>
        <translation>Dieser Wert ist mit Sylvor 3D verknüpft. Klicken, um die Verknüpfung aufzuheben.</translation>
    </message>
    <message>
        <source>This data is unlink to Sylvor 3D. Clic to link it.</source>
        <translation>Dieser Wert ist nicht mit Sylvor 3D verknüpft. Klicken, um ihn zu verknüpfen.</translation>
    </message>
    <message>
        <source>The acquisition of location data and snow, wind and earthquake loads is carried out via our website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicated to the dimensioning of your frames according to Eurocode standards.&lt;br&gt;</source>
        <translation>Die Erfassung der Standortdaten sowie der Schnee-, Wind- und Erdbebenlasten erfolgt über unsere Website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt;, die der Bemessung Ihrer Tragwerke nach den Eurocode-Normen dient.&lt;br&gt;</translation>
    </message>
    <message>
        <source>An account(&lt;b&gt;%1&lt;/b&gt;) has been automatically created with your vantrel licence.&lt;br&gt;&lt;br&gt;</source>
        <translation>Mit Ihrer vantrel-Lizenz wurde automatisch ein Konto (&lt;b&gt;%1&lt;/b&gt;) angelegt.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>(an email has been sent to your address).&lt;br&gt;</source>
        <translation>(eine E-Mail wurde an Ihre Adresse gesendet).&lt;br&gt;</translation>
    </message>
    <message>
        <source>In order to finalise your registration, go to nivalo.vorlen.com, log in with your email and click on &lt;b&gt;Forgotten password&lt;/b&gt;.</source>
        <translation>Um Ihre Registrierung abzuschließen, rufen Sie nivalo.vorlen.com auf, melden Sie sich mit Ihrer E-Mail-Adresse an und klicken Sie auf &lt;b&gt;Passwort vergessen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;An mail account, your name and your company must be filled out.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Eine E-Mail-Adresse, Ihr Name und Ihr Unternehmen müssen angegeben werden.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Could you filled out these informations in the Sylvor Start or directly in that form.&lt;br&gt;</source>
        <translation>Bitte tragen Sie diese Angaben in Sylvor Start oder direkt in diesem Formular ein.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;static calculation&lt;/b&gt; of your project requires its location in order to determine the different climatic zones and their associated loads according to the &lt;b&gt;Eurocode standards&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</source>
        <translation>Die &lt;b&gt;statische Berechnung&lt;/b&gt; Ihres Projekts erfordert seinen Standort, um die verschiedenen Klimazonen und die zugehörigen Lasten nach den &lt;b&gt;Eurocode-Normen&lt;/b&gt; zu bestimmen.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please enter this information in the &lt;b&gt;Sylvor project data&lt;/b&gt; (Access &lt;b&gt;Ctrl+D&lt;/b&gt; or by clicking on the world map above).</source>
        <translation>Bitte geben Sie diese Angaben in den &lt;b&gt;Sylvor-Projektdaten&lt;/b&gt; ein (Aufruf mit &lt;b&gt;Strg+D&lt;/b&gt; oder per Klick auf die Weltkarte oben).</translation>
    </message>
    <message>
        <source>* Default data deduced from the position of the construction</source>
        <translation>* Standardwerte, abgeleitet aus der Lage des Bauwerks</translation>
    </message>
    <message>
        <source>Data not returned by Nivalo (Country or Elevation not managed)</source>
        <translation>Daten nicht von Nivalo geliefert (Land oder Höhe nicht unterstützt)</translation>
    </message>
    <message>
        <source>Please update your localisation..</source>
        <translation>Bitte aktualisieren Sie Ihren Standort..</translation>
    </message>
    <message>
        <source>Localisation or some parameters have changed..</source>
        <translation>Der Standort oder einige Parameter haben sich geändert..</translation>
    </message>
    <message>
        <source>Localisation of your building is unknown in Nivalo</source>
        <translation>Der Standort Ihres Gebäudes ist in Nivalo unbekannt</translation>
    </message>
    <message>
        <source>User login failed - Internet connection problem?</source>
        <translation>Benutzeranmeldung fehlgeschlagen - Problem mit der Internetverbindung?</translation>
    </message>
    <message>
        <source>This building is already listed  by another company, change the GUID to solve this problem.</source>
        <translation>Dieses Gebäude ist bereits von einem anderen Unternehmen registriert, ändern Sie die GUID, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Error occurs in calculation process (is the building yours?), change the GUID to solve this problem.</source>
        <translation>Bei der Berechnung ist ein Fehler aufgetreten (gehört Ihnen das Gebäude?), ändern Sie die GUID, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Data from your sylvor configuration (sv-start Client info)</source>
        <translation>Daten aus Ihrer Sylvor-Konfiguration (sv-start Kundeninfo)</translation>
    </message>
    <message>
        <source>Your username must be at least 4 characters long (no special characters allowed)</source>
        <translation>Ihr Benutzername muss mindestens 4 Zeichen lang sein (keine Sonderzeichen erlaubt)</translation>
    </message>
    <message>
        <source>Your email has a wrong format.</source>
        <translation>Ihre E-Mail-Adresse hat ein ungültiges Format.</translation>
    </message>
    <message>
        <source>All parts are automatically connected to each other if there is contact (or collision) between them.</source>
        <translation>Alle Bauteile werden automatisch miteinander verbunden, wenn sie sich berühren (oder durchdringen).</translation>
    </message>
    <message>
        <source>Parts are connected to each other only if there is contact (or collision) between them AND if the connection between these parts is allowed.</source>
        <translation>Bauteile werden nur dann miteinander verbunden, wenn sie sich berühren (oder durchdringen) UND die Verbindung zwischen diesen Bauteilen zulässig ist.</translation>
    </message>
    <message>
        <source>All parts are recognised as statically exportable.</source>
        <translation>Alle Bauteile werden als statisch exportierbar erkannt.</translation>
    </message>
    <message>
        <source>The selected parts are not exported and are recognised as assembly parts (shoes, plates, etc.) between parts.</source>
        <translation>Die ausgewählten Bauteile werden nicht exportiert und als Verbindungsteile (Balkenschuhe, Bleche usw.) zwischen Bauteilen erkannt.</translation>
    </message>
    <message>
        <source>Climate zones and building position</source>
        <translation>Klimazonen und Lage des Gebäudes</translation>
    </message>
    <message>
        <source>Change of climate zones in the Eskol software, Nivalo detects a mismatch between the zones and the position of the building..</source>
        <translation>Änderung der Klimazonen in der Software Eskol, Nivalo erkennt eine Abweichung zwischen den Zonen und der Lage des Gebäudes..</translation>
    </message>
    <message>
        <source>* The climate zones are deduced from the position of the building.</source>
        <translation>* Die Klimazonen werden aus der Lage des Gebäudes abgeleitet.</translation>
    </message>
    <message>
        <source>* Connection with the website interrupted (corrupted data)</source>
        <translation>* Verbindung mit der Website unterbrochen (beschädigte Daten)</translation>
    </message>
    <message>
        <source>Snow - Region</source>
        <translation>Schnee - Zone</translation>
    </message>
    <message>
        <source>Snow - Coef. Exposition</source>
        <translation>Schnee - Umgebungskoeffizient</translation>
    </message>
    <message>
        <source>Snow - Coef. Thermique</source>
        <translation>Schnee - Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>Wind - Region</source>
        <translation>Wind - Zone</translation>
    </message>
    <message>
        <source>Wind - Reference dynamic pressure (qp0)</source>
        <translation>Wind - Referenz-Geschwindigkeitsdruck (qp0)</translation>
    </message>
    <message>
        <source>Wind - Ground category (Rugosity)</source>
        <translation>Wind - Geländekategorie (Rauigkeit)</translation>
    </message>
    <message>
        <source>Wind - Type of obstacles (Orography)</source>
        <translation>Wind - Art der Hindernisse (Orografie)</translation>
    </message>
    <message>
        <source>Wind - (Ac) Relative altitude of the site</source>
        <translation>Wind - (Ac) Relative Höhe des Standorts</translation>
    </message>
    <message>
        <source>Wind - H: Height of the obstacle</source>
        <translation>Wind - H: Höhe des Hindernisses</translation>
    </message>
    <message>
        <source>Wind - Lu: Length of the obstacle</source>
        <translation>Wind - Lu: Länge des Hindernisses</translation>
    </message>
    <message>
        <source>Wind - X: Distance to the top of the obstacle</source>
        <translation>Wind - X: Abstand zur Kuppe des Hindernisses</translation>
    </message>
    <message>
        <source>Wind - Height for dynamic pressure</source>
        <translation>Wind - Höhe für den Geschwindigkeitsdruck</translation>
    </message>
    <message>
        <source>Seism - Zone</source>
        <translation>Erdbeben - Zone</translation>
    </message>
    <message>
        <source>Seism - Importance</source>
        <translation>Erdbeben - Bedeutungskategorie</translation>
    </message>
    <message>
        <source>Seism - Soil class</source>
        <translation>Erdbeben - Baugrundklasse</translation>
    </message>
    <message>
        <source>Seism - Coef. q </source>
        <translation>Erdbeben - Verhaltensbeiwert q </translation>
    </message>
    <message>
        <source>Permanent loads</source>
        <translation>Ständige Lasten</translation>
    </message>
    <message>
        <source>Variables loads</source>
        <translation>Veränderliche Lasten</translation>
    </message>
    <message>
        <source> (Floor A)</source>
        <translation> (Decke A)</translation>
    </message>
    <message>
        <source> (Floor B)</source>
        <translation> (Decke B)</translation>
    </message>
    <message>
        <source> (Floor C)</source>
        <translation> (Decke C)</translation>
    </message>
    <message>
        <source> (Floor D)</source>
        <translation> (Decke D)</translation>
    </message>
    <message>
        <source> (Floor E)</source>
        <translation> (Decke E)</translation>
    </message>
    <message>
        <source> (Cat. F)</source>
        <translation> (Kat. F)</translation>
    </message>
    <message>
        <source> (Cat. G)</source>
        <translation> (Kat. G)</translation>
    </message>
    <message>
        <source> (Roof H)</source>
        <translation> (Dach H)</translation>
    </message>
    <message>
        <source>Snow </source>
        <translation>Schnee </translation>
    </message>
    <message>
        <source>Redistribution </source>
        <translation>Umverteilung </translation>
    </message>
    <message>
        <source>Exceptional snow</source>
        <translation>Außergewöhnlicher Schnee</translation>
    </message>
    <message>
        <source>Exc. snow</source>
        <translation>Außergew. Schnee</translation>
    </message>
    <message>
        <source>Normal wind </source>
        <translation>Normalwind </translation>
    </message>
    <message>
        <source>Seismic loads</source>
        <translation>Erdbebenlasten</translation>
    </message>
    <message>
        <source>Thermal loads</source>
        <translation>Temperaturlasten</translation>
    </message>
    <message>
        <source>ELU-STR</source>
        <translation>ULS-STR</translation>
    </message>
    <message>
        <source>ELU-Accidental</source>
        <translation>ULS-Außergewöhnlich</translation>
    </message>
    <message>
        <source>ELU-Fire</source>
        <translation>ULS-Brand</translation>
    </message>
    <message>
        <source>ELU-Seismic</source>
        <translation>ULS-Erdbeben</translation>
    </message>
    <message>
        <source>ELS-UINST (Instantaneous deformations)</source>
        <translation>SLS-UINST (Unmittelbare Verformungen)</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations)</source>
        <translation>SLS-UFIN (Endverformungen)</translation>
    </message>
    <message>
        <source>ELS-GPhase1</source>
        <translation>SLS-GPhase1</translation>
    </message>
    <message>
        <source>ELS-CR (Rare cases)</source>
        <translation>SLS-CR (Seltene Fälle)</translation>
    </message>
    <message>
        <source>ELS-FR (Frequent cases)</source>
        <translation>SLS-FR (Häufige Fälle)</translation>
    </message>
    <message>
        <source>ELS-QP (Quasi permanent cases)</source>
        <translation>SLS-QP (Quasi-ständige Fälle)</translation>
    </message>
    <message>
        <source>ELS-QPFIN-Method1</source>
        <translation>SLS-QPFIN-Methode1</translation>
    </message>
    <message>
        <source>ELS-QPINST-Method1</source>
        <translation>SLS-QPINST-Methode1</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations - Rare cases)</source>
        <translation>SLS-UFIN (Endverformungen - Seltene Fälle)</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations - Frequent cases)</source>
        <translation>SLS-UFIN (Endverformungen - Häufige Fälle)</translation>
    </message>
    <message>
        <source>ELS-QPFIN (Rare cases)</source>
        <translation>SLS-QPFIN (Seltene Fälle)</translation>
    </message>
    <message>
        <source>ELS-QPINST (Rare cases)</source>
        <translation>SLS-QPINST (Seltene Fälle)</translation>
    </message>
    <message>
        <source>ELS-QPFIN (Frequent cases)</source>
        <translation>SLS-QPFIN (Häufige Fälle)</translation>
    </message>
    <message>
        <source>ELS-QPINST (Frequent cases)</source>
        <translation>SLS-QPINST (Häufige Fälle)</translation>
    </message>
    <message>
        <source>Steel connections</source>
        <translation>Stahlverbindungen</translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation>Träger Stütze</translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation>Träger Träger</translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation>Stützenfuß</translation>
    </message>
    <message>
        <source>End Plate</source>
        <translation>Stirnplatte</translation>
    </message>
    <message>
        <source>Cleat</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>Lasche</translation>
    </message>
    <message>
        <source>Stiffener</source>
        <translation>Steife</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Concrete support</source>
        <translation>Betonauflager</translation>
    </message>
    <message>
        <source>Incorrect part selection</source>
        <translation>Ungültige Bauteilauswahl</translation>
    </message>
    <message>
        <source>Incorrect parts selection</source>
        <translation>Ungültige Auswahl der Bauteile</translation>
    </message>
    <message>
        <source>Steel profile not recognised.</source>
        <translation>Stahlprofil nicht erkannt.</translation>
    </message>
    <message>
        <source>The selected column is not vertical.</source>
        <translation>Die ausgewählte Stütze ist nicht vertikal.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not identical.</source>
        <translation>Die 2 Stahlprofile sind nicht identisch.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not in contact.</source>
        <translation>Die 2 Stahlprofile berühren sich nicht.</translation>
    </message>
    <message>
        <source>The section of the supported beam must be smaller than that of the supporting beam.</source>
        <translation>Der Querschnitt des Nebenträgers muss kleiner sein als der des Hauptträgers.</translation>
    </message>
    <message>
        <source>The bottom of the supported beam must be higher than the bottom of the supporting beam.</source>
        <translation>Die Unterkante des Nebenträgers muss höher liegen als die Unterkante des Hauptträgers.</translation>
    </message>
    <message>
        <source>Your profiles are not in contact.</source>
        <translation>Ihre Profile berühren sich nicht.</translation>
    </message>
    <message>
        <source>The length axes of your parts (X) must be horizontal.</source>
        <translation>Die Längsachsen Ihrer Bauteile (X) müssen horizontal sein.</translation>
    </message>
    <message>
        <source>The width axes of your parts (Y) are not compatible.</source>
        <translation>Die Breitenachsen Ihrer Bauteile (Y) sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Conflicting connector definition (Sylvor vs Eskol)</source>
        <translation>Widersprüchliche Verbindungsdefinition (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>The steel profiles are not the same in Sylvor and Eskol or their axes have been changed.</source>
        <translation>Die Stahlprofile stimmen in Sylvor und Eskol nicht überein oder ihre Achsen wurden geändert.</translation>
    </message>
    <message>
        <source>Modification of the building definition</source>
        <translation>Änderung der Gebäudedefinition</translation>
    </message>
    <message>
        <source>You have changed the height of the dynamic pressure, the other changes (such as terrain category or obstacle type) will be reset..</source>
        <translation>Sie haben die Höhe für den Geschwindigkeitsdruck geändert, die übrigen Änderungen (z. B. Geländekategorie oder Art der Hindernisse) werden zurückgesetzt..</translation>
    </message>
    <message>
        <source>Simple Element Export</source>
        <translation>Export eines Einzelbauteils</translation>
    </message>
    <message>
        <source>Missing support !! two supports required, export aborted.</source>
        <translation>Fehlendes Auflager !! Zwei Auflager erforderlich, Export abgebrochen.</translation>
    </message>
    <message>
        <source>Too many supports !! eight supports max required, export aborted.</source>
        <translation>Zu viele Auflager !! Höchstens acht Auflager zulässig, Export abgebrochen.</translation>
    </message>
    <message>
        <source>No support found in contact with the element, export aborted.</source>
        <translation>Kein Auflager in Kontakt mit dem Bauteil gefunden, Export abgebrochen.</translation>
    </message>
    <message>
        <source>Study &quot;%1&quot; created in Eskol.</source>
        <translation>Studie „%1“ in Eskol erstellt.</translation>
    </message>
    <message>
        <source>The zoning service could not be reached (no network, no route to the server or no answer in time): check your connection and try again.</source>
        <translation>Der Zonierungsdienst war nicht erreichbar (kein Netzwerk, keine Route zum Server oder keine Antwort in der Zeit): Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Steel connector</source>
        <translation>Stahlverbinder</translation>
    </message>
    <message>
        <source>Some assemblies have been detected in your study. Would you like to import or update them?</source>
        <translation>In Ihrer Berechnung wurden Verbindungen erkannt. Möchten Sie diese importieren oder aktualisieren?</translation>
    </message>
    <message>
        <source>Assembly type unknown - copy interrupted</source>
        <translation>Unbekannter Verbindungstyp - Kopieren abgebrochen</translation>
    </message>
    <message>
        <source>Assembly type unknown - delete interrupted</source>
        <translation>Unbekannter Verbindungstyp - Löschen abgebrochen</translation>
    </message>
    <message>
        <source>The connection %1 could not be rebuilt: its members are no longer in contact. Its parts and its stored design are kept as they were.</source>
        <translation>Die Verbindung %1 konnte nicht neu aufgebaut werden: Ihre Bauteile berühren sich nicht mehr. Ihre Teile und ihre gespeicherte Definition bleiben unverändert.</translation>
    </message>
    <message>
        <source>The connection %1 could not be stored in the project: its design was not applied and the stored connection is kept.</source>
        <translation>Die Verbindung %1 konnte nicht im Projekt gespeichert werden: Ihre Definition wurde nicht übernommen und die gespeicherte Verbindung bleibt erhalten.</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit (%3 to %4).</source>
        <translation>Das Verbindungsdokument wird abgelehnt: %1 = %2 passt nicht (%3 bis %4).</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit: a size must be above %3 and at most %4.</source>
        <translation>Das Verbindungsdokument wird abgelehnt: %1 = %2 passt nicht: ein Maß muss größer als %3 und höchstens %4 sein.</translation>
    </message>
    <message>
        <source>Sylvor did not create the part %2 of the connection %1: the connection is incomplete and is not copied.</source>
        <translation>Sylvor hat das Teil %2 der Verbindung %1 nicht erzeugt: Die Verbindung ist unvollständig und wird nicht kopiert.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read: it was not sent to Eskol.</source>
        <translation>Die im Projekt gespeicherte Definition der Verbindung %1 konnte nicht gelesen werden und wurde nicht an Eskol gesendet.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read; the connection was deleted all the same.</source>
        <translation>Die im Projekt gespeicherte Definition der Verbindung %1 konnte nicht gelesen werden; die Verbindung wurde trotzdem gelöscht.</translation>
    </message>
    <message>
        <source>Copy assembly</source>
        <translation>Verbindung kopieren</translation>
    </message>
    <message>
        <source>Open/View this study</source>
        <translation>Diese Berechnung öffnen/anzeigen</translation>
    </message>
    <message>
        <source>Import/Create this study in 3D</source>
        <translation>Diese Berechnung in 3D importieren/erstellen</translation>
    </message>
    <message>
        <source>Delete assembly (in 3D)</source>
        <translation>Verbindung löschen (in 3D)</translation>
    </message>
    <message>
        <source>Activate elements</source>
        <translation>Bauteile aktivieren</translation>
    </message>
    <message>
        <source>Show only those elements</source>
        <translation>Nur diese Bauteile anzeigen</translation>
    </message>
    <message>
        <source>Hide those elements</source>
        <translation>Diese Bauteile ausblenden</translation>
    </message>
    <message>
        <source>Link the static study to one or more elements</source>
        <translation>Statische Berechnung mit einem oder mehreren Bauteilen verknüpfen</translation>
    </message>
    <message>
        <source>Unlink the static study from its elements</source>
        <translation>Verknüpfung der statischen Berechnung mit ihren Bauteilen aufheben</translation>
    </message>
    <message>
        <source>Delete the static study (in Eskol)</source>
        <translation>Statische Berechnung löschen (in Eskol)</translation>
    </message>
    <message>
        <source>Anchor rod (simple)</source>
        <translation>Ankerstange (gerade)</translation>
    </message>
    <message>
        <source>Anchor rod (hook)</source>
        <translation>Ankerstange (Haken)</translation>
    </message>
    <message>
        <source>Anchor rod (circular washer)</source>
        <translation>Ankerstange (runde Ankerplatte)</translation>
    </message>
    <message>
        <source>Anchor rod (square washer)</source>
        <translation>Ankerstange (quadratische Ankerplatte)</translation>
    </message>
    <message>
        <source>to %1.</source>
        <translation>bis %1.</translation>
    </message>
</context>
</TS>
