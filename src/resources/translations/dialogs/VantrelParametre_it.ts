<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelParameterClass</name>
    <message>
        <source>Automatic start when Sylvor starts up</source>
        <translation>Avvio automatico all&apos;avvio di Sylvor</translation>
    </message>
    <message>
        <source>Reserved user attributes range</source>
        <translation>Intervallo degli attributi utente riservati</translation>
    </message>
    <message>
        <source>N° attr.</source>
        <translation>N° attr.</translation>
    </message>
    <message>
        <source>to 31</source>
        <translation>a 31</translation>
    </message>
    <message>
        <source>Automatic 3D backup (on start)</source>
        <translation>Salvataggio 3D automatico (all&apos;avvio)</translation>
    </message>
    <message>
        <source>Automatic backup of the Project/Studies</source>
        <translation>Salvataggio automatico del progetto/degli studi</translation>
    </message>
    <message>
        <source>(./Calcul statique/project.eskol6)</source>
        <translation>(./Calcul statique/progetto.eskol6)</translation>
    </message>
    <message>
        <source>Automatic backup of export files</source>
        <translation>Salvataggio automatico dei file di esportazione</translation>
    </message>
    <message>
        <source>(./Calcul statique/project/studies.eebox6)</source>
        <translation>(./Calcul statique/progetto/studi.eebox6)</translation>
    </message>
    <message>
        <source>Automatic creation of an export scene (3D)</source>
        <translation>Creazione automatica di una scena di esportazione (3D)</translation>
    </message>
    <message>
        <source>Creating a Log file (error handling)</source>
        <translation>Creazione di un file di log (gestione degli errori)</translation>
    </message>
    <message>
        <source>Error management (advanced)</source>
        <translation>Gestione degli errori (avanzata)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Type of selection of parts to be exported </source>
        <translation>Tipo di selezione dei pezzi da esportare </translation>
    </message>
    <message>
        <source>By subgroup</source>
        <translation>Per sottogruppo</translation>
    </message>
    <message>
        <source>By group</source>
        <translation>Per gruppo</translation>
    </message>
    <message>
        <source>By color</source>
        <translation>Per colore</translation>
    </message>
    <message>
        <source>Automatic + User</source>
        <translation>Automatica + utente</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Sylvor / Eskol material link </source>
        <translation>Collegamento materiale Sylvor / Eskol </translation>
    </message>
    <message>
        <source>Sylvor/Eskol configuration file</source>
        <translation>File di configurazione Sylvor/Eskol</translation>
    </message>
    <message>
        <source>By material code only</source>
        <translation>Solo per codice materiale</translation>
    </message>
    <message>
        <source>By configuration file only</source>
        <translation>Solo per file di configurazione</translation>
    </message>
    <message>
        <source>By material code then configuration file</source>
        <translation>Per codice materiale, poi file di configurazione</translation>
    </message>
    <message>
        <source>Default material </source>
        <translation>Materiale predefinito </translation>
    </message>
    <message>
        <source>Sylvor Material</source>
        <translation>Materiale Sylvor</translation>
    </message>
    <message>
        <source>Eskol ID</source>
        <translation>ID Eskol</translation>
    </message>
    <message>
        <source>Returning Materials</source>
        <translation>Ritorno ai materiali</translation>
    </message>
    <message>
        <source>Material setting Connection (Sylvor / Eskol)</source>
        <translation>Impostazione della corrispondenza dei materiali (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>By vantrel</source>
        <translation>Da vantrel</translation>
    </message>
    <message>
        <source>By Init Eskol file</source>
        <translation>Da file di inizializzazione Eskol</translation>
    </message>
    <message>
        <source>Exceptional Snow</source>
        <translation>Neve eccezionale</translation>
    </message>
    <message>
        <source>Snow redistributions</source>
        <translation>Ridistribuzioni della neve</translation>
    </message>
    <message>
        <source>Roof Exploitation (Cat. H)</source>
        <translation>Uso della copertura (Cat. H)</translation>
    </message>
    <message>
        <source> Generation of load cases </source>
        <translation> Generazione dei casi di carico </translation>
    </message>
    <message>
        <source>Type ELS-CR (Steel parts)</source>
        <translation>Tipo ELS-CR (pezzi in acciaio)</translation>
    </message>
    <message>
        <source>Type ELU-FIRE - Fire check</source>
        <translation>Tipo ELU-FIRE - Verifica al fuoco</translation>
    </message>
    <message>
        <source>Type ELU-SISM - Seismic check</source>
        <translation>Tipo ELU-SISM - Verifica sismica</translation>
    </message>
    <message>
        <source> Linear combinations </source>
        <translation> Combinazioni lineari </translation>
    </message>
    <message>
        <source>Roof Expl. compatibility with Snow &amp;&amp; Wind</source>
        <translation>Compatibilità uso copertura con Neve &amp;&amp; Vento</translation>
    </message>
    <message>
        <source>Limitation of the number of variable support charges.</source>
        <translation>Limitazione del numero di carichi variabili di accompagnamento.</translation>
    </message>
    <message>
        <source>Number of variable support charges.</source>
        <translation>Numero di carichi variabili di accompagnamento.</translation>
    </message>
    <message>
        <source> Linear combinations (advanced) </source>
        <translation> Combinazioni lineari (avanzate) </translation>
    </message>
    <message>
        <source>Change the Eskol project associated with 3D</source>
        <translation>Cambiare il progetto Eskol associato al 3D</translation>
    </message>
    <message>
        <source>Init. Eskol File :</source>
        <translation>File Init. Eskol :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose your initialization file previously saved in your Eskol software (Analysis tab: Save list and calculation properties).&lt;/p&gt;&lt;p&gt;Note: Currently only elementary cases and linear combinations are saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scegliete il file di inizializzazione salvato in precedenza nel vostro software Eskol (scheda Analisi: Salva elenco e proprietà di calcolo).&lt;/p&gt;&lt;p&gt;Nota: attualmente vengono salvati solo i casi elementari e le combinazioni lineari.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Case management and load combinations</source>
        <translation>Gestione dei casi e combinazioni di carico</translation>
    </message>
    <message>
        <source>User warning if Section/Material change</source>
        <translation>Avviso all&apos;utente in caso di cambio di sezione/materiale</translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Elementi semplici</translation>
    </message>
    <message>
        <source>Actually no options</source>
        <translation>Attualmente nessuna opzione</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Capriate predefinite</translation>
    </message>
    <message>
        <source>Consideration of floor thicknesses</source>
        <translation>Considerazione degli spessori dei solai</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Controventi</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Gross export of neutral fibers</source>
        <translation>Esportazione grezza delle fibre neutre</translation>
    </message>
    <message>
        <source>(intersection management in Eskol)</source>
        <translation>(gestione delle intersezioni in Eskol)</translation>
    </message>
    <message>
        <source>Export Surface</source>
        <translation>Esporta superfici</translation>
    </message>
    <message>
        <source>Export Envelop (Wall, roof, floor)</source>
        <translation>Esporta l&apos;involucro (parete, copertura, solaio)</translation>
    </message>
    <message>
        <source>Automatique creation (supports, columns)</source>
        <translation>Creazione automatica (appoggi, pilastri)</translation>
    </message>
    <message>
        <source>Management of irregular parts (Curve, Variable inertia)</source>
        <translation>Gestione dei pezzi irregolari (curvi, inerzia variabile)</translation>
    </message>
    <message>
        <source>Automatic removal of part overruns</source>
        <translation>Rimozione automatica delle sporgenze dei pezzi</translation>
    </message>
    <message>
        <source>Simplification of the model (make nodes close canonical) </source>
        <translation>Semplificazione del modello (rendere canonici i nodi vicini) </translation>
    </message>
    <message>
        <source>Removal of small volumes of Height/Length ratio less than 3 and volume less than the volume below</source>
        <translation>Rimozione dei piccoli volumi con rapporto altezza/lunghezza inferiore a 3 e volume inferiore al volume seguente</translation>
    </message>
    <message>
        <source>Automatic removal of volumes below</source>
        <translation>Rimozione automatica dei volumi inferiori a</translation>
    </message>
    <message>
        <source>(Echantignoles for example)</source>
        <translation>(ad esempio tacchi reggiarcareccio)</translation>
    </message>
    <message>
        <source>Automated management of relaxations</source>
        <translation>Gestione automatica dei rilasci</translation>
    </message>
    <message>
        <source>(articulations at the ends of parts)</source>
        <translation>(articolazioni alle estremità dei pezzi)</translation>
    </message>
    <message>
        <source>Default consideration of dead weight</source>
        <translation>Considerazione predefinita del peso proprio</translation>
    </message>
    <message>
        <source>Save (project only) and Exit</source>
        <translation>Salva (solo progetto) ed esci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save (project and init) and Exit</source>
        <translation>Salva (progetto e init) ed esci</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salva come predefinito</translation>
    </message>
    <message>
        <source>Configuration vantrel...</source>
        <translation>Configurazione vantrel...</translation>
    </message>
</context>
</TS>
