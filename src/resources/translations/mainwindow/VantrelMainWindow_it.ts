<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelMainWindowClass</name>
    <message>
        <source>Check for updates</source>
        <translation>Controlla gli aggiornamenti</translation>
    </message>
    <message>
        <source>About vantrel...</source>
        <translation>About vantrel...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Select Eskol Project</source>
        <translation>Seleziona Progetto Eskol</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Clicca per aggiornare</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Rafter</source>
        <translation>Arcareccio</translation>
    </message>
    <message>
        <source>Purlin</source>
        <translation>Banchina</translation>
    </message>
    <message>
        <source>2D Structures - Vertical</source>
        <translation>Struttura 2D - Verticale</translation>
    </message>
    <message>
        <source>3D Structures</source>
        <translation>Strutture 3D</translation>
    </message>
    <message>
        <source>Rigid diaphragms</source>
        <translation>Diaframma rigido</translation>
    </message>
    <message>
        <source>Select Eskol Load combinations</source>
        <translation>Selezionare le combinazioni di Eskol Load</translation>
    </message>
    <message>
        <source>News...</source>
        <translation>Notizie...</translation>
    </message>
    <message>
        <source>Open Eskol Project (Last current study)</source>
        <translation>Apertura del progetto Eskol (ultimo studio in corso)</translation>
    </message>
    <message>
        <source>Reset Eskol Project to default location</source>
        <translation>Ripristino del progetto Eskol nella posizione predefinita</translation>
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
        <translation>Esc</translation>
    </message>
    <message>
        <source>Climatic loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Dati progetto</translation>
    </message>
    <message>
        <source>Climatic print note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Elemento semplice</translation>
    </message>
    <message>
        <source>View current studies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof beam</source>
        <translation>Colmo</translation>
    </message>
    <message>
        <source>Roof hip, Roof valley</source>
        <translation>Cantonale, Conversa</translation>
    </message>
    <message>
        <source>Floor beam</source>
        <translation>Travetto solaio</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Pilastro</translation>
    </message>
    <message>
        <source>Generic beam</source>
        <translation>Trave generica</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Capriate predefinite</translation>
    </message>
    <message>
        <source>Half truss</source>
        <translation>Mezza capriata</translation>
    </message>
    <message>
        <source>Truss Palladio</source>
        <translation>Capriata palladiana</translation>
    </message>
    <message>
        <source>Truss A</source>
        <translation>Capriata A</translation>
    </message>
    <message>
        <source>Truss B</source>
        <translation>Capriata B</translation>
    </message>
    <message>
        <source>Truss L</source>
        <translation>Capriata L</translation>
    </message>
    <message>
        <source>Truss C</source>
        <translation>Capriata C</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Saetta</translation>
    </message>
    <message>
        <source>Single wall</source>
        <translation>Parete singola</translation>
    </message>
    <message>
        <source>2D Structures</source>
        <translation>Struttura 2D</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add support to your 2D calculation model.</source>
        <translation>Aggiungi supporto al tuo modello di calcolo 2D.</translation>
    </message>
    <message>
        <source>Adding restrains</source>
        <translation>Aggiungi vincolo</translation>
    </message>
    <message>
        <source>Articulation</source>
        <translation>Cerniera</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>Pattino</translation>
    </message>
    <message>
        <source>Beam structures</source>
        <translation>Strutture a travi</translation>
    </message>
    <message>
        <source>Beam and shell</source>
        <translation>Travi e piastre</translation>
    </message>
    <message>
        <source>Add support to your 3D calculation model.</source>
        <translation>Aggiungi supporto per il tuo modello di calcolo 3D.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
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
        <translation>Cambia il progetto Eskol associato al 3D</translation>
    </message>
    <message>
        <source>Eskol Project :</source>
        <translation>Progetto Eskol:</translation>
    </message>
    <message>
        <source>Change the parameters of the static model</source>
        <translation>Cambia i parametri per il modello statico</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export Tests - Examples</source>
        <translation>Test di esportazione - Esempi</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
</TS>
