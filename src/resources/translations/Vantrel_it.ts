<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CTranslate</name>
    <message>
        <source>%1%3Load in progress...%4%2</source>
        <translation>%1%3Caricamento in corso...%4%2</translation>
    </message>
    <message>
        <source>Stop of the current export by the user.</source>
        <translation>Interruzione dell&apos;esportazione in corso da parte dell&apos;utente.</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the export of your choice.%2</source>
        <translation>%1%3Fare clic%4 sull&apos;esportazione desiderata.%2</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the study you wish to display.%2</source>
        <translation>%1%3Fare clic%4 sullo studio da visualizzare.%2</translation>
    </message>
    <message>
        <source>%1%3Updating%4 project in progress...%2</source>
        <translation>%1%3Aggiornamento%4 del progetto in corso...%2</translation>
    </message>
    <message>
        <source>Link to material libraries.</source>
        <translation>Collegamento alle librerie dei materiali.</translation>
    </message>
    <message>
        <source>Creating export file.</source>
        <translation>Creazione del file di esportazione.</translation>
    </message>
    <message>
        <source>Deleting export file.</source>
        <translation>Eliminazione del file di esportazione.</translation>
    </message>
    <message>
        <source>Import general information load.</source>
        <translation>Importazione delle informazioni generali sui carichi.</translation>
    </message>
    <message>
        <source>Export general information load.</source>
        <translation>Esportazione delle informazioni generali sui carichi.</translation>
    </message>
    <message>
        <source>%1The general information file could not be written:%2 %3the project data was not sent to Eskol.%4</source>
        <translation>%1Non è stato possibile scrivere il file delle informazioni generali:%2 %3i dati del progetto non sono stati inviati a Eskol.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the general information:%2 %3the project data in Eskol was not updated.%4</source>
        <translation>%1Eskol ha rifiutato le informazioni generali:%2 %3i dati del progetto in Eskol non sono stati aggiornati.%4</translation>
    </message>
    <message>
        <source>%1The study file could not be written:%2 %3the study was not sent to Eskol.%4</source>
        <translation>%1Il file dello studio non ha potuto essere scritto:%2 %3lo studio non è stato inviato a Eskol.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the existing study was kept, it was not replaced.%4</source>
        <translation>%1Eskol ha rifiutato il nuovo studio:%2 %3lo studio esistente è stato mantenuto, non è stato sostituito.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the old study was removed from the Eskol project and the new one was not created; the study file is kept.%4</source>
        <translation>%1Eskol ha rifiutato il nuovo studio:%2 %3il vecchio studio è stato eliminato dal progetto Eskol e il nuovo non è stato creato; il file dello studio è conservato.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3it was not created in the Eskol project.%4</source>
        <translation>%1Eskol ha rifiutato il nuovo studio:%2 %3non è stato creato nel progetto Eskol.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is not in the Eskol project: Eskol did not open it.</source>
        <translation>Lo studio «%1» non è nel progetto Eskol: Eskol non lo ha aperto.</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in the Eskol project, but Eskol did not open it.</source>
        <translation>Lo studio «%1» è nel progetto Eskol, ma Eskol non l&apos;ha aperto.</translation>
    </message>
    <message>
        <source>%1Eskol stopped and was started again:%2 %3your Eskol project was opened again; what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol si è arrestato ed è stato riavviato:%2 %3il progetto Eskol è stato riaperto; ciò che veniva inviato a Eskol al momento dell&apos;arresto non gli è pervenuto.%4</translation>
    </message>
    <message>
        <source>%1Eskol stopped:%2 %3what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol si è arrestato:%2 %3ciò che veniva inviato a Eskol al momento dell&apos;arresto non gli è pervenuto.%4</translation>
    </message>
    <message>
        <source>%1Eskol does not answer:%2 %3what was being sent to Eskol may not have reached it; it is not called again until your next action.%4</source>
        <translation>%1Eskol non risponde:%2 %3ciò che veniva inviato a Eskol potrebbe non essergli pervenuto; non viene più chiamato fino alla vostra prossima azione.%4</translation>
    </message>
    <message>
        <source>%1Eskol could not open your Eskol project again:%2 %3it was not saved, your project file is left as it was.%4</source>
        <translation>%1Eskol non ha potuto riaprire il progetto Eskol:%2 %3non è stato salvato, il file del progetto resta com&apos;era.%4</translation>
    </message>
    <message>
        <source>%1Your Eskol project was not saved:%2 %3your project file is left as it was.%4</source>
        <translation>%1Il progetto Eskol non è stato salvato:%2 %3il file del progetto resta com&apos;era.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in Eskol, but your Eskol project was not saved: your project file does not hold it.</source>
        <translation>Lo studio «%1» è in Eskol, ma il progetto Eskol non è stato salvato: il file del progetto non lo contiene.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was saved: it is neither in Eskol nor in your project file.</source>
        <translation>Eskol si è fermato prima che lo studio «%1» fosse salvato: non è né in Eskol né nel file del progetto.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was replaced: your Eskol project keeps the earlier study.</source>
        <translation>Eskol si è fermato prima che lo studio «%1» fosse sostituito: il progetto Eskol mantiene lo studio precedente.</translation>
    </message>
    <message>
        <source>Deleting/updating the project.</source>
        <translation>Eliminazione/aggiornamento del progetto.</translation>
    </message>
    <message>
        <source>Creating/updating the Eskol project.</source>
        <translation>Creazione/aggiornamento del progetto Eskol.</translation>
    </message>
    <message>
        <source>Deleting/updating of the Eskol study.</source>
        <translation>Eliminazione/aggiornamento dello studio Eskol.</translation>
    </message>
    <message>
        <source>%1Creating the Eskol study.%2%3%4</source>
        <translation>%1Creazione dello studio Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1Selecting the Eskol study.%2%3%4</source>
        <translation>%1Selezione dello studio Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1 %3Ongoing study in the software Eskol.%4&lt;br&gt;&lt;br&gt;%2</source>
        <translation>%1 %3Studio in corso nel software Eskol.%4&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Please complete it before continuing.</source>
        <translation>Completarlo prima di continuare.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some metal profiles are not recognised, please check and enter their cross-section in the calculation software.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attenzione: alcuni profili metallici non sono stati riconosciuti, verificarli e inserirne la sezione nel software di calcolo.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some fibres of the elements are broken, please correct them before the calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attenzione: alcune fibre neutre degli elementi sono spezzate, correggerle prima del calcolo.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some elements could not be connected, please check before calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attenzione: alcuni elementi non hanno potuto essere collegati, verificare prima del calcolo.%4%2</translation>
    </message>
    <message>
        <source>Creating New Eskol project.</source>
        <translation>Creazione di un nuovo progetto Eskol.</translation>
    </message>
    <message>
        <source>%1Opening of the Eskol project.%2%3%4</source>
        <translation>%1Apertura del progetto Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1Saving the Eskol project.%2%3%4</source>
        <translation>%1Salvataggio del progetto Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>Creating an export scene.</source>
        <translation>Creazione di una scena di esportazione.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Delete previous export.</source>
        <translation>&lt;br&gt;  - Eliminazione dell&apos;esportazione precedente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create beam neutral fibers.</source>
        <translation>&lt;br&gt;  - Creazione delle fibre neutre delle travi.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create wall neutral surfaces.</source>
        <translation>&lt;br&gt;  - Creazione delle superfici neutre delle pareti.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Display surfaces.</source>
        <translation>&lt;br&gt;  - Visualizzazione delle superfici.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Exporting BTL file.</source>
        <translation>%1%3Eskol:%4%2&lt;br&gt;Esportazione del file BTL.</translation>
    </message>
    <message>
        <source>%1%3Sylvor 3D:%4%2&lt;br&gt;Import and design connection file.</source>
        <translation>%1%3Sylvor 3D:%4%2&lt;br&gt;Importazione e progettazione del file di collegamento.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Import and verification of sections/materials.</source>
        <translation>%1%3Eskol:%4%2&lt;br&gt;Importazione e verifica di sezioni/materiali.</translation>
    </message>
    <message>
        <source>%1%3Information !%4%2&lt;br&gt;%1Eskol%2 Modification(s):</source>
        <translation>%1%3Informazione!%4%2&lt;br&gt;%1Eskol%2 Modifiche:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Section: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Sezione: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Material: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Materiale: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>%1%3vantrel:%4%2&lt;br&gt;Importing BTL file.</source>
        <translation>%1%3vantrel:%4%2&lt;br&gt;Importazione del file BTL.</translation>
    </message>
    <message>
        <source>%1%3Import BTL:%4%2&lt;br&gt;Please position your truss at the desired location.</source>
        <translation>%1%3Importazione BTL:%4%2&lt;br&gt;Posizionare la capriata nel punto desiderato.</translation>
    </message>
    <message>
        <source>Eskol - Calculation Project</source>
        <translation>Eskol - Progetto di calcolo</translation>
    </message>
    <message>
        <source>Do you want to save changes to your calculation project?</source>
        <translation>Salvare le modifiche al progetto di calcolo?</translation>
    </message>
    <message>
        <source>Your calculation project has the readOnly attribute, the saving of the file is cancelled.</source>
        <translation>Il progetto di calcolo è di sola lettura, il salvataggio del file viene annullato.</translation>
    </message>
    <message>
        <source>Eskol - Creating a connection in progress</source>
        <translation>Eskol - Creazione di un collegamento in corso</translation>
    </message>
    <message>
        <source>The current Eskol profile (%1) is missing in Sylvor library - Please do it yourself.</source>
        <translation>Il profilo Eskol corrente (%1) manca nella libreria Sylvor - Aggiungerlo manualmente.</translation>
    </message>
    <message>
        <source>Eskol - Export Static Calculation</source>
        <translation>Eskol - Esportazione calcolo statico</translation>
    </message>
    <message>
        <source>The study currently being exported already exists in your Eskol project, do you want to overwrite it?</source>
        <translation>Lo studio in corso di esportazione esiste già nel progetto Eskol, sovrascriverlo?</translation>
    </message>
    <message>
        <source>Existence study test in the Eskol project%1%2%3%4</source>
        <translation>Verifica dell&apos;esistenza dello studio nel progetto Eskol%1%2%3%4</translation>
    </message>
    <message>
        <source>Eskol - Export 2D</source>
        <translation>Eskol - Esportazione 2D</translation>
    </message>
    <message>
        <source>Some parts are not in the 2D plan, do you still want to keep them by projecting them into the plan?</source>
        <translation>Alcuni elementi non si trovano nel piano 2D, mantenerli comunque proiettandoli nel piano?</translation>
    </message>
    <message>
        <source>Tape your search here... and press Enter on your keyboard.</source>
        <translation>Digitare qui la ricerca... e premere Invio sulla tastiera.</translation>
    </message>
    <message>
        <source>Video tutorials (tutora.vorlen.com)</source>
        <translation>Tutorial video (tutora.vorlen.com)</translation>
    </message>
    <message>
        <source>No tutorials were found with your search criteria. Would you like to start a new search?</source>
        <translation>Nessun tutorial corrisponde ai criteri di ricerca. Avviare una nuova ricerca?</translation>
    </message>
    <message>
        <source>The tutorial search is not set up on this computer.</source>
        <translation>La ricerca dei tutorial non è configurata su questo computer.</translation>
    </message>
    <message>
        <source>Uncompatible Eskol version, please update it.</source>
        <translation>Versione di Eskol non compatibile, aggiornarla.</translation>
    </message>
    <message>
        <source>Caution:&lt;br&gt; - Connection of &apos;3D&apos; parts impossible in wireframe representation.&lt;br&gt;or&lt;br&gt; - Existence of &apos;broken&apos; neutral fibers in the generated static model.&lt;br&gt;&lt;br&gt;     Are you sure you want to continue ? </source>
        <translation>Attenzione:&lt;br&gt; - Collegamento di elementi &apos;3D&apos; impossibile nella rappresentazione filare.&lt;br&gt;oppure&lt;br&gt; - Presenza di fibre neutre &apos;spezzate&apos; nel modello statico generato.&lt;br&gt;&lt;br&gt;     Continuare comunque? </translation>
    </message>
    <message>
        <source>No part has the attribute </source>
        <translation>Nessun elemento ha l&apos;attributo </translation>
    </message>
    <message>
        <source>&lt;br&gt;(Eskol Export: </source>
        <translation>&lt;br&gt;(Esportazione Eskol: </translation>
    </message>
    <message>
        <source>, NO export: 0/Other)</source>
        <translation>, NESSUNA esportazione: 0/Altro)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Please qualify your parts.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Assegnare l&apos;attributo agli elementi.</translation>
    </message>
    <message>
        <source>By default (%1)</source>
        <translation>Predefinito (%1)</translation>
    </message>
    <message>
        <source>Localisation, Climatic data: </source>
        <translation>Localizzazione, dati climatici: </translation>
    </message>
    <message>
        <source>Computation in progress: </source>
        <translation>Calcolo in corso: </translation>
    </message>
    <message>
        <source> to stop the current export....</source>
        <translation> per interrompere l&apos;esportazione in corso....</translation>
    </message>
    <message>
        <source>Waiting for the Eskol software to close...</source>
        <translation>In attesa della chiusura del software Eskol...</translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation>Dati climatici</translation>
    </message>
    <message>
        <source>Climatic SIA data</source>
        <translation>Dati climatici SIA</translation>
    </message>
    <message>
        <source>%1Add %3of support%4 %2 to your model.</source>
        <translation>%1Aggiunta %3di appoggi%4 %2 al modello.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Select the desired type.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Place the support at the end of the part of your choice (neutral fiber).</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Selezionare il tipo desiderato.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Posizionare l&apos;appoggio all&apos;estremità dell&apos;elemento scelto (fibra neutra).</translation>
    </message>
    <message>
        <source>Eskol project is temporaly disconnected until next export</source>
        <translation>Il progetto Eskol è temporaneamente scollegato fino alla prossima esportazione</translation>
    </message>
    <message>
        <source>Read only Eskol project</source>
        <translation>Progetto Eskol di sola lettura</translation>
    </message>
    <message>
        <source>New Eskol project name</source>
        <translation>Nome del nuovo progetto Eskol</translation>
    </message>
    <message>
        <source>Project name : </source>
        <translation>Nome del progetto : </translation>
    </message>
    <message>
        <source>Project : </source>
        <translation>Progetto : </translation>
    </message>
    <message>
        <source>Select your Eskol project</source>
        <translation>Selezionare il progetto Eskol</translation>
    </message>
    <message>
        <source>Save your Eskol project</source>
        <translation>Salvare il progetto Eskol</translation>
    </message>
    <message>
        <source>Select your Default Case Sets</source>
        <translation>Selezionare i set di casi predefiniti</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 SUB-Group%4 to export.</source>
        <translation>Selezionare %1 1 elemento %2 del %3 SOTTO-Gruppo%4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Group%4 to export.</source>
        <translation>Selezionare %1 1 elemento %2 del %3 Gruppo%4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Color%4 to export.</source>
        <translation>Selezionare %1 1 elemento %2 del %3 Colore%4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 non-vertical (or more) of the %3 2D plane %4 to export.</source>
        <translation>Selezionare %1 1 elemento %2 non verticale (o più) del %3 piano 2D %4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 2D plane %4 to export.</source>
        <translation>Selezionare %1 tutti gli elementi%2 del %3 piano 2D %4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 3D model %4 to export.</source>
        <translation>Selezionare %1 tutti gli elementi%2 del %3 modello 3D %4 da esportare.</translation>
    </message>
    <message>
        <source>Please select %1 all walls/openings%2 of the %3 Frame model %4 to export.</source>
        <translation>Selezionare %1 tutte le pareti/aperture%2 del %3 modello a telaio %4 da esportare.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 2D plane%4 to export.</source>
        <translation>%1Aggiungere/rimuovere%2 elementi nella selezione automatica del %3 piano 2D%4 da esportare.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 3D model%4 to export.</source>
        <translation>%1Aggiungere/rimuovere%2 elementi nella selezione automatica del %3 modello 3D%4 da esportare.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of walls/openings to automatically select the %3Bracing model%4 to export.</source>
        <translation>%1Aggiungere/rimuovere%2 pareti/aperture nella selezione automatica del %3modello di controventamento%4 da esportare.</translation>
    </message>
    <message>
        <source>Incorrect selection (not plane) - Calculation abandoned</source>
        <translation>Selezione non corretta (non piana) - Calcolo annullato</translation>
    </message>
    <message>
        <source>Creation of wireframe model (Parts).%1%2%3%4</source>
        <translation>Creazione del modello filare (Elementi).%1%2%3%4</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of supports</source>
        <translation>&lt;br&gt;  - Creazione degli appoggi</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating connections by axis</source>
        <translation>&lt;br&gt;  - Creazione dei collegamenti per asse</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of surfaces</source>
        <translation>&lt;br&gt;  - Creazione delle superfici</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of wall</source>
        <translation>&lt;br&gt;  - Creazione delle pareti</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Opening and Wall (Hard/Soft function)</source>
        <translation>&lt;br&gt;  - Aperture e pareti (funzione Hard/Soft)</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall contact detection</source>
        <translation>&lt;br&gt;  - Rilevamento dei contatti tra pareti</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall connections</source>
        <translation>&lt;br&gt;  - Collegamenti delle pareti</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating openings</source>
        <translation>&lt;br&gt;  - Creazione delle aperture</translation>
    </message>
    <message>
        <source>Creating of a wireframe model (Bars / Nodes).%1%2%3%4</source>
        <translation>Creazione di un modello filare (Aste / Nodi).%1%2%3%4</translation>
    </message>
    <message>
        <source>Fusion of double parts.%1%2%3%4</source>
        <translation>Fusione degli elementi doppi.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating links/contacts between parts.%1%2%3%4</source>
        <translation>Generazione dei collegamenti/contatti tra elementi.%1%2%3%4</translation>
    </message>
    <message>
        <source>Delete part ends.%1%2%3%4</source>
        <translation>Eliminazione delle sporgenze degli elementi.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating contacts between parts N %1/%2 - Contact N %3</source>
        <translation>Generazione dei contatti tra elementi N %1/%2 - Contatto N %3</translation>
    </message>
    <message>
        <source>Please select at least: %1 part(s).</source>
        <translation>Selezionare almeno: %1 elemento/i.</translation>
    </message>
    <message>
        <source>Please select from %1 to %2 part(s).</source>
        <translation>Selezionare da %1 a %2 elemento/i.</translation>
    </message>
    <message>
        <source>Model Simplification: Merging close nodes (%1/%2).</source>
        <translation>Semplificazione del modello: unione dei nodi vicini (%1/%2).</translation>
    </message>
    <message>
        <source>Model Simplification: Alignment of broken fiber (%1).</source>
        <translation>Semplificazione del modello: allineamento delle fibre spezzate (%1).</translation>
    </message>
    <message>
        <source>Model Simplification: Check fiber alignment.</source>
        <translation>Semplificazione del modello: verifica dell&apos;allineamento delle fibre.</translation>
    </message>
    <message>
        <source>Model Simplification: Check near connected fibers (%1).</source>
        <translation>Semplificazione del modello: verifica delle fibre vicine collegate (%1).</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3Floor part(s)%4...%2</source>
        <translation>%1Selezionare [1..2] %3elemento/i di solaio%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3part(s)%4...%2</source>
        <translation>%1Selezionare [1..2] %3elemento/i%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3purlin(s)%4...%2</source>
        <translation>%1Selezionare [1..2] %3arcareccio/i%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3rafter(s)%4...%2</source>
        <translation>%1Selezionare [1..2] %3travetto/i%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3roof part(s)%4...%2</source>
        <translation>%1Selezionare [1..2] %3elemento/i di copertura%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3double supported beam%4...%2</source>
        <translation>%1Selezionare [1..1] %3trave su due appoggi%4...%2</translation>
    </message>
    <message>
        <source>%1Connection needs more recent version.&lt;br&gt;&lt;br&gt;%3Please update your Eskol software%4 to the latest version.%2</source>
        <translation>%1Il collegamento richiede una versione più recente.&lt;br&gt;&lt;br&gt;%3Aggiornare il software Eskol%4 all&apos;ultima versione.%2</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [1..1] %3column%4...%2</source>
        <translation>%1%3Per aggiungere una copia%4 del collegamento:&lt;br&gt;Selezionare [1..1] %3pilastro%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3column%4...%2</source>
        <translation>%1Selezionare [1..1] %3pilastro%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: The part(s) providing the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: L&apos;elemento o gli elementi che trasmettono lo sforzo</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: The part(s) receiving the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: L&apos;elemento o gli elementi che ricevono lo sforzo</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [2] %3 the parts to be connected%4...%2</source>
        <translation>%1%3Per aggiungere una copia%4 del collegamento:&lt;br&gt;Selezionare [2] %3 gli elementi da collegare%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Selezionare [2..2] %3 gli elementi da collegare%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Selezionare [1..2] %3 gli elementi da collegare%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Part to be calculated.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Width of loading zone.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Elemento da calcolare.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Larghezza della zona di carico.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Column to be connected.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Trave da collegare.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Pilastro da collegare.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Another beam in contact and align to connect.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Trave da collegare.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Un&apos;altra trave a contatto e allineata da collegare.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Supported beam (joist).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Support beam.&lt;br&gt;The two beams are horizontal and perpendicular.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Trave portata (travetto).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Trave portante.&lt;br&gt;Le due travi sono orizzontali e perpendicolari.</translation>
    </message>
    <message>
        <source>%1Please select %3 the connection to copy%4...%2</source>
        <translation>%1Selezionare %3 il collegamento da copiare%4...%2</translation>
    </message>
    <message>
        <source>%1Please add/remove&lt;br&gt; %3of supports%4 %2 to the default selection.</source>
        <translation>%1Aggiungere/rimuovere&lt;br&gt; %3appoggi%4 %2 nella selezione predefinita.</translation>
    </message>
    <message>
        <source>%1Please select %3a roof element%4 %2(slope determination).</source>
        <translation>%1Selezionare %3un elemento di copertura%4 %2(determinazione della pendenza).</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3eaves purlins%4 %2 (angle between the slopes).</source>
        <translation>%1Selezionare [2..2] %3arcarecci di gronda%4 %2 (angolo tra le falde).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Eave purlin Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Eave purlin Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Arcareccio di gronda falda A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Arcareccio di gronda falda B.</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3rafters%4 %2 (slope of the slopes).</source>
        <translation>%1Selezionare [2..2] %3travetti%4 %2 (pendenza delle falde).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Rafter Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Rafter Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Travetto falda A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Travetto falda B.</translation>
    </message>
    <message>
        <source>Generating Contact N %1</source>
        <translation>Generazione del contatto N %1</translation>
    </message>
    <message>
        <source>%1 %3Backup of the current 3D file.... %4%2</source>
        <translation>%1 %3Backup del file 3D corrente.... %4%2</translation>
    </message>
    <message>
        <source>%1 Eskol %3 calculation software not installed. %4 %2&lt;br&gt;&lt;br&gt;</source>
        <translation>%1 Eskol %3 software di calcolo non installato. %4 %2&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 Software version Eskol %3 not compatible. %4 %2&lt;br&gt;</source>
        <translation>%1 Versione del software Eskol %3 non compatibile. %4 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;nbsp;Version: </source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;nbsp;Versione: </translation>
    </message>
    <message>
        <source>%1 Please contact your %3commercial Sylvor%4 to acquire the license.%2</source>
        <translation>%1 Contattare il proprio %3commerciale Sylvor%4 per acquistare la licenza.%2</translation>
    </message>
    <message>
        <source>A more recent version of your product is available for download.</source>
        <translation>Una versione più recente del prodotto è disponibile per il download.</translation>
    </message>
    <message>
        <source>Click here to update.</source>
        <translation>Fare clic qui per aggiornare.</translation>
    </message>
    <message>
        <source> (installed)&lt;br&gt;</source>
        <translation> (installata)&lt;br&gt;</translation>
    </message>
    <message>
        <source> (required)&lt;br&gt;</source>
        <translation> (richiesta)&lt;br&gt;</translation>
    </message>
    <message>
        <source>Locate your project  &lt;br&gt;to allow Nivalo to &lt;br&gt;determine the Eurocode zoning.</source>
        <translation>Localizzare il progetto  &lt;br&gt;per consentire a Nivalo di &lt;br&gt;determinare la zonizzazione Eurocodice.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the Eurocode.</source>
        <translation>Visualizzare le zone di neve, vento e sisma&lt;br&gt;secondo l&apos;Eurocodice.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the SIA.</source>
        <translation>Visualizzare le zone di neve, vento e sisma&lt;br&gt;secondo la SIA.</translation>
    </message>
    <message>
        <source>View and print your&lt;br&gt;climatic calculation note.</source>
        <translation>Visualizzare e stampare la&lt;br&gt;relazione di calcolo climatica.</translation>
    </message>
    <message>
        <source>Calculation of rafters.</source>
        <translation>Calcolo di travetti.</translation>
    </message>
    <message>
        <source>Calculation of purlins.</source>
        <translation>Calcolo di arcarecci.</translation>
    </message>
    <message>
        <source>Calculation of roof beams.</source>
        <translation>Calcolo di travi di copertura.</translation>
    </message>
    <message>
        <source>Calculation of double supported beams.</source>
        <translation>Calcolo di travi su due appoggi.</translation>
    </message>
    <message>
        <source>Calculation of floor beams.</source>
        <translation>Calcolo di travi di solaio.</translation>
    </message>
    <message>
        <source>Calculation of columns.</source>
        <translation>Calcolo di pilastri.</translation>
    </message>
    <message>
        <source>Calculation of generic beams.</source>
        <translation>Calcolo di travi generiche.</translation>
    </message>
    <message>
        <source>Calculation of half truss.</source>
        <translation>Calcolo di mezze capriate.</translation>
    </message>
    <message>
        <source>Calculation of truss (Type Palladio).</source>
        <translation>Calcolo di capriate (Tipo Palladio).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type A).</source>
        <translation>Calcolo di capriate (Tipo A).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type B).</source>
        <translation>Calcolo di capriate (Tipo B).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type L).</source>
        <translation>Calcolo di capriate (Tipo L).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type C).</source>
        <translation>Calcolo di capriate (Tipo C).</translation>
    </message>
    <message>
        <source>Calculation/Behaviour &lt;br /&gt;of a single wall.</source>
        <translation>Calcolo/Comportamento &lt;br /&gt;di una singola parete.</translation>
    </message>
    <message>
        <source>Calculation of a wooden framework &lt;br /&gt; with rigid diaphragms.</source>
        <translation>Calcolo di una struttura a telaio in legno &lt;br /&gt; con diaframmi rigidi.</translation>
    </message>
    <message>
        <source>Calculation of a vertical structure &lt;br /&gt;(Example: portico).</source>
        <translation>Calcolo di una struttura verticale &lt;br /&gt;(Esempio: portale).</translation>
    </message>
    <message>
        <source>Calculation of a horizontal structure &lt;br /&gt;(Example: floor).</source>
        <translation>Calcolo di una struttura orizzontale &lt;br /&gt;(Esempio: solaio).</translation>
    </message>
    <message>
        <source>Calculation of an oblique structure &lt;br /&gt;(Example: roof area).</source>
        <translation>Calcolo di una struttura inclinata &lt;br /&gt;(Esempio: falda di copertura).</translation>
    </message>
    <message>
        <source>Calculation of &lt;br /&gt;a standard beam structure.</source>
        <translation>Calcolo di una &lt;br /&gt;struttura a travi standard.</translation>
    </message>
    <message>
        <source>Calculation of a &lt;br /&gt; beam and shell structure.</source>
        <translation>Calcolo di una &lt;br /&gt; struttura a travi e gusci.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by gash.</source>
        <translation>Collegamento di &lt;br /&gt; travi a dente.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafter - Tie beam.</source>
        <translation>Dente : &lt;br /&gt; Puntone - Catena.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Tie beam,&lt;br /&gt;Bracing - Principal rafter.</source>
        <translation>Dente : &lt;br /&gt; Saetta - Catena,&lt;br /&gt;Saetta - Puntone.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafters - Post.</source>
        <translation>Dente : &lt;br /&gt; Puntoni - Monaco.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Post.</source>
        <translation>Dente : &lt;br /&gt; Saetta - Monaco.</translation>
    </message>
    <message>
        <source>Assembly creation control</source>
        <translation>Controllo della creazione del collegamento</translation>
    </message>
    <message>
        <source>Selection aborted : Beams have to be differents.</source>
        <translation>Selezione annullata : le travi devono essere diverse.</translation>
    </message>
    <message>
        <source>Selection aborted : Parts to be joined are in collision: contact surface not detected.</source>
        <translation>Selezione annullata : gli elementi da collegare sono in collisione: superficie di contatto non rilevata.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by steel organs.</source>
        <translation>Collegamento di &lt;br /&gt; travi con connettori metallici.</translation>
    </message>
    <message>
        <source>Direct by Organs</source>
        <translation>Diretto con connettori</translation>
    </message>
    <message>
        <source>The fastener data of the joint %1 was not found in the analysis program&apos;s working copy of the project.</source>
        <translation>I dati dei connettori del collegamento %1 non sono stati trovati nella copia di lavoro del progetto del programma di calcolo.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by auxiliary plates.</source>
        <translation>Collegamento di &lt;br /&gt; travi con piastre ausiliarie.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with endplate.</source>
        <translation>Collegamento &lt;br /&gt; trave-pilastro con piastra di testa.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with cleats.</source>
        <translation>Collegamento &lt;br /&gt; trave-pilastro con angolari.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with endplate.</source>
        <translation>Collegamento &lt;br /&gt; trave-trave con piastra di testa.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with splices.</source>
        <translation>Collegamento &lt;br /&gt; trave-trave con coprigiunti.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with cleats.</source>
        <translation>Collegamento &lt;br /&gt; trave-trave con angolari.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base articulation.</source>
        <translation>Collegamento &lt;br /&gt; base incernierata.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base clamped.</source>
        <translation>Collegamento &lt;br /&gt; base incastrata.</translation>
    </message>
    <message>
        <source>Download the latest version available (%1)</source>
        <translation>Scarica l&apos;ultima versione disponibile (%1)</translation>
    </message>
    <message>
        <source>Checked: combinations are generated by vantrel, else managed by Eskol.</source>
        <translation>Selezionato: le combinazioni sono generate da vantrel, altrimenti gestite da Eskol.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a tutti</translation>
    </message>
    <message>
        <source>Vantrel_News-en.html</source>
        <translation>Vantrel_News-it.html</translation>
    </message>
    <message>
        <source>Eskol project : </source>
        <translation>Progetto Eskol : </translation>
    </message>
    <message>
        <source>Load combinations : </source>
        <translation>Combinazioni di carico : </translation>
    </message>
    <message>
        <source>Clic to change the Eskol project associated with 3D</source>
        <translation>Fare clic per cambiare il progetto Eskol associato al 3D</translation>
    </message>
    <message>
        <source>Clic to change the Eskol init (load combinations cases)</source>
        <translation>Fare clic per cambiare il file init di Eskol (casi di combinazioni di carico)</translation>
    </message>
    <message>
        <source>Clic to display Sylvor project data (Ctrl+D)</source>
        <translation>Fare clic per visualizzare i dati del progetto Sylvor (Ctrl+D)</translation>
    </message>
    <message>
        <source>Latitude : %1, Longitude : %2</source>
        <translation>Latitudine : %1, Longitudine : %2</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Snow - Unsubjected</source>
        <translation>Neve - Non soggetto</translation>
    </message>
    <message>
        <source>Normal site</source>
        <translation>Sito normale</translation>
    </message>
    <message>
        <source>Protected site</source>
        <translation>Sito riparato</translation>
    </message>
    <message>
        <source>Exposed site</source>
        <translation>Sito battuto dai venti</translation>
    </message>
    <message>
        <source>(0) Sea zone</source>
        <translation>(0) Zona di mare</translation>
    </message>
    <message>
        <source>(0) Lakes, water level (sup. 5 km)</source>
        <translation>(0) Laghi, specchio d&apos;acqua (sup. 5 km)</translation>
    </message>
    <message>
        <source>(II) Open field</source>
        <translation>(II) Aperta campagna</translation>
    </message>
    <message>
        <source>(IIIa) Campaign with hedges, vineyards, grove, sparsely populated</source>
        <translation>(IIIa) Campagna con siepi, vigneti, boschetti, scarsamente abitata</translation>
    </message>
    <message>
        <source>(IIIb) Industrial areas</source>
        <translation>(IIIb) Zone industriali</translation>
    </message>
    <message>
        <source>(IIIb) Dense grove; orchards</source>
        <translation>(IIIb) Boschetti fitti; frutteti</translation>
    </message>
    <message>
        <source>(IV) Urban areas</source>
        <translation>(IV) Aree urbane</translation>
    </message>
    <message>
        <source>(IV) Forests</source>
        <translation>(IV) Foreste</translation>
    </message>
    <message>
        <source>(II) Lake shore</source>
        <translation>(II) Riva di lago</translation>
    </message>
    <message>
        <source>(IIa) Great plain</source>
        <translation>(IIa) Grande pianura</translation>
    </message>
    <message>
        <source>(III) Localities, rural areas</source>
        <translation>(III) Località, zone rurali</translation>
    </message>
    <message>
        <source>(IV) Large urban areas</source>
        <translation>(IV) Grandi aree urbane</translation>
    </message>
    <message>
        <source>Flat ground or small slope (less than 5%)</source>
        <translation>Terreno pianeggiante o debole pendenza (meno del 5%)</translation>
    </message>
    <message>
        <source>Obstacles with various heights and forms</source>
        <translation>Ostacoli di altezze e forme diverse</translation>
    </message>
    <message>
        <source>Hills in chain</source>
        <translation>Colline in catena</translation>
    </message>
    <message>
        <source>Isolated cliff or scarp</source>
        <translation>Falesia o scarpata isolata</translation>
    </message>
    <message>
        <source>Isolates hills</source>
        <translation>Colline isolate</translation>
    </message>
    <message>
        <source>User definition</source>
        <translation>Definizione utente</translation>
    </message>
    <message>
        <source>1 - Very low</source>
        <translation>1 - Molto bassa</translation>
    </message>
    <message>
        <source>2 - Low</source>
        <translation>2 - Bassa</translation>
    </message>
    <message>
        <source>3 - Moderate</source>
        <translation>3 - Moderata</translation>
    </message>
    <message>
        <source>4 - Medium</source>
        <translation>4 - Media</translation>
    </message>
    <message>
        <source>5 - Strong</source>
        <translation>5 - Forte</translation>
    </message>
    <message>
        <source>I - No human long activity</source>
        <translation>I - Senza presenza prolungata di persone</translation>
    </message>
    <message>
        <source>II - Individual construction (and inf. 28m)</source>
        <translation>II - Costruzione individuale (e inf. 28m)</translation>
    </message>
    <message>
        <source>III - Collective construction (or sup. 28m)</source>
        <translation>III - Costruzione collettiva (o sup. 28m)</translation>
    </message>
    <message>
        <source>IV - Protection and security construction</source>
        <translation>IV - Costruzioni di protezione e sicurezza</translation>
    </message>
    <message>
        <source>I - Residential, administrative and small commercial buildings</source>
        <translation>I - Edifici residenziali, amministrativi e piccoli edifici commerciali</translation>
    </message>
    <message>
        <source>II - Public administration buildings, Can accommodate large numbers of people</source>
        <translation>II - Edifici della pubblica amministrazione, in grado di accogliere un gran numero di persone</translation>
    </message>
    <message>
        <source>III - Protection and security construction</source>
        <translation>III - Costruzioni di protezione e sicurezza</translation>
    </message>
    <message>
        <source>This data is link to Sylvor 3D. Clic to unlink it.</source>
        <translation>Questo dato è collegato a Sylvor 3D. Fare clic per scollegarlo.</translation>
    </message>
    <message>
        <source>This data is unlink to Sylvor 3D. Clic to link it.</source>
        <translation>Questo dato non è collegato a Sylvor 3D. Fare clic per collegarlo.</translation>
    </message>
    <message>
        <source>The acquisition of location data and snow, wind and earthquake loads is carried out via our website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicated to the dimensioning of your frames according to Eurocode standards.&lt;br&gt;</source>
        <translation>L&apos;acquisizione dei dati di localizzazione e dei carichi di neve, vento e sisma avviene tramite il nostro sito &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicato al dimensionamento delle strutture secondo gli Eurocodici.&lt;br&gt;</translation>
    </message>
    <message>
        <source>An account(&lt;b&gt;%1&lt;/b&gt;) has been automatically created with your vantrel licence.&lt;br&gt;&lt;br&gt;</source>
        <translation>Con la licenza vantrel è stato creato automaticamente un account (&lt;b&gt;%1&lt;/b&gt;).&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>(an email has been sent to your address).&lt;br&gt;</source>
        <translation>(è stata inviata un&apos;e-mail al proprio indirizzo).&lt;br&gt;</translation>
    </message>
    <message>
        <source>In order to finalise your registration, go to nivalo.vorlen.com, log in with your email and click on &lt;b&gt;Forgotten password&lt;/b&gt;.</source>
        <translation>Per completare la registrazione, andare su nivalo.vorlen.com, accedere con la propria e-mail e fare clic su &lt;b&gt;Password dimenticata&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;An mail account, your name and your company must be filled out.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;È necessario indicare un indirizzo e-mail, il proprio nome e la propria azienda.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Could you filled out these informations in the Sylvor Start or directly in that form.&lt;br&gt;</source>
        <translation>Inserire queste informazioni in Sylvor Start o direttamente in questo modulo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;static calculation&lt;/b&gt; of your project requires its location in order to determine the different climatic zones and their associated loads according to the &lt;b&gt;Eurocode standards&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</source>
        <translation>Il &lt;b&gt;calcolo statico&lt;/b&gt; del progetto richiede la sua localizzazione per determinare le diverse zone climatiche e i relativi carichi secondo gli &lt;b&gt;Eurocodici&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please enter this information in the &lt;b&gt;Sylvor project data&lt;/b&gt; (Access &lt;b&gt;Ctrl+D&lt;/b&gt; or by clicking on the world map above).</source>
        <translation>Inserire queste informazioni nei &lt;b&gt;dati del progetto Sylvor&lt;/b&gt; (accesso con &lt;b&gt;Ctrl+D&lt;/b&gt; o facendo clic sulla mappa del mondo qui sopra).</translation>
    </message>
    <message>
        <source>* Default data deduced from the position of the construction</source>
        <translation>* Dati predefiniti dedotti dalla posizione della costruzione</translation>
    </message>
    <message>
        <source>Data not returned by Nivalo (Country or Elevation not managed)</source>
        <translation>Dati non restituiti da Nivalo (paese o altitudine non gestiti)</translation>
    </message>
    <message>
        <source>Please update your localisation..</source>
        <translation>Aggiornare la localizzazione..</translation>
    </message>
    <message>
        <source>Localisation or some parameters have changed..</source>
        <translation>La localizzazione o alcuni parametri sono cambiati..</translation>
    </message>
    <message>
        <source>Localisation of your building is unknown in Nivalo</source>
        <translation>La localizzazione dell&apos;edificio è sconosciuta in Nivalo</translation>
    </message>
    <message>
        <source>User login failed - Internet connection problem?</source>
        <translation>Accesso utente non riuscito - Problema di connessione a Internet?</translation>
    </message>
    <message>
        <source>This building is already listed  by another company, change the GUID to solve this problem.</source>
        <translation>Questo edificio è già registrato da un&apos;altra azienda, cambiare il GUID per risolvere il problema.</translation>
    </message>
    <message>
        <source>Error occurs in calculation process (is the building yours?), change the GUID to solve this problem.</source>
        <translation>Si è verificato un errore durante il calcolo (l&apos;edificio è proprio il vostro?), cambiare il GUID per risolvere il problema.</translation>
    </message>
    <message>
        <source>Data from your sylvor configuration (sv-start Client info)</source>
        <translation>Dati dalla configurazione sylvor (info cliente sv-start)</translation>
    </message>
    <message>
        <source>Your username must be at least 4 characters long (no special characters allowed)</source>
        <translation>Il nome utente deve contenere almeno 4 caratteri (caratteri speciali non ammessi)</translation>
    </message>
    <message>
        <source>Your email has a wrong format.</source>
        <translation>Il formato dell&apos;e-mail non è corretto.</translation>
    </message>
    <message>
        <source>All parts are automatically connected to each other if there is contact (or collision) between them.</source>
        <translation>Tutti gli elementi vengono collegati automaticamente tra loro se sono a contatto (o in collisione).</translation>
    </message>
    <message>
        <source>Parts are connected to each other only if there is contact (or collision) between them AND if the connection between these parts is allowed.</source>
        <translation>Gli elementi vengono collegati tra loro solo se sono a contatto (o in collisione) E se il collegamento tra questi elementi è consentito.</translation>
    </message>
    <message>
        <source>All parts are recognised as statically exportable.</source>
        <translation>Tutti gli elementi sono riconosciuti come esportabili per il calcolo statico.</translation>
    </message>
    <message>
        <source>The selected parts are not exported and are recognised as assembly parts (shoes, plates, etc.) between parts.</source>
        <translation>Gli elementi selezionati non vengono esportati e sono riconosciuti come pezzi di collegamento (scarpe, piastre, ecc.) tra elementi.</translation>
    </message>
    <message>
        <source>Climate zones and building position</source>
        <translation>Zone climatiche e posizione dell&apos;edificio</translation>
    </message>
    <message>
        <source>Change of climate zones in the Eskol software, Nivalo detects a mismatch between the zones and the position of the building..</source>
        <translation>Modifica delle zone climatiche nel software Eskol, Nivalo rileva un&apos;incongruenza tra le zone e la posizione dell&apos;edificio..</translation>
    </message>
    <message>
        <source>* The climate zones are deduced from the position of the building.</source>
        <translation>* Le zone climatiche sono dedotte dalla posizione dell&apos;edificio.</translation>
    </message>
    <message>
        <source>* Connection with the website interrupted (corrupted data)</source>
        <translation>* Connessione con il sito web interrotta (dati corrotti)</translation>
    </message>
    <message>
        <source>Snow - Region</source>
        <translation>Neve - Zona</translation>
    </message>
    <message>
        <source>Snow - Coef. Exposition</source>
        <translation>Neve - Coeff. di esposizione</translation>
    </message>
    <message>
        <source>Snow - Coef. Thermique</source>
        <translation>Neve - Coeff. termico</translation>
    </message>
    <message>
        <source>Wind - Region</source>
        <translation>Vento - Zona</translation>
    </message>
    <message>
        <source>Wind - Reference dynamic pressure (qp0)</source>
        <translation>Vento - Pressione cinetica di riferimento (qp0)</translation>
    </message>
    <message>
        <source>Wind - Ground category (Rugosity)</source>
        <translation>Vento - Categoria di esposizione (Rugosità)</translation>
    </message>
    <message>
        <source>Wind - Type of obstacles (Orography)</source>
        <translation>Vento - Tipo di ostacoli (Orografia)</translation>
    </message>
    <message>
        <source>Wind - (Ac) Relative altitude of the site</source>
        <translation>Vento - (Ac) Altitudine relativa del sito</translation>
    </message>
    <message>
        <source>Wind - H: Height of the obstacle</source>
        <translation>Vento - H: Altezza dell&apos;ostacolo</translation>
    </message>
    <message>
        <source>Wind - Lu: Length of the obstacle</source>
        <translation>Vento - Lu: Lunghezza dell&apos;ostacolo</translation>
    </message>
    <message>
        <source>Wind - X: Distance to the top of the obstacle</source>
        <translation>Vento - X: Distanza dalla sommità dell&apos;ostacolo</translation>
    </message>
    <message>
        <source>Wind - Height for dynamic pressure</source>
        <translation>Vento - Altezza per la pressione cinetica</translation>
    </message>
    <message>
        <source>Seism - Zone</source>
        <translation>Sisma - Zona</translation>
    </message>
    <message>
        <source>Seism - Importance</source>
        <translation>Sisma - Classe d&apos;importanza</translation>
    </message>
    <message>
        <source>Seism - Soil class</source>
        <translation>Sisma - Categoria di sottosuolo</translation>
    </message>
    <message>
        <source>Seism - Coef. q </source>
        <translation>Sisma - Fattore di struttura q </translation>
    </message>
    <message>
        <source>Permanent loads</source>
        <translation>Carichi permanenti</translation>
    </message>
    <message>
        <source>Variables loads</source>
        <translation>Carichi variabili</translation>
    </message>
    <message>
        <source> (Floor A)</source>
        <translation> (Solaio A)</translation>
    </message>
    <message>
        <source> (Floor B)</source>
        <translation> (Solaio B)</translation>
    </message>
    <message>
        <source> (Floor C)</source>
        <translation> (Solaio C)</translation>
    </message>
    <message>
        <source> (Floor D)</source>
        <translation> (Solaio D)</translation>
    </message>
    <message>
        <source> (Floor E)</source>
        <translation> (Solaio E)</translation>
    </message>
    <message>
        <source> (Cat. F)</source>
        <translation> (Cat. F)</translation>
    </message>
    <message>
        <source> (Cat. G)</source>
        <translation> (Cat. G)</translation>
    </message>
    <message>
        <source> (Roof H)</source>
        <translation> (Copertura H)</translation>
    </message>
    <message>
        <source>Snow </source>
        <translation>Neve </translation>
    </message>
    <message>
        <source>Redistribution </source>
        <translation>Ridistribuzione </translation>
    </message>
    <message>
        <source>Exceptional snow</source>
        <translation>Neve eccezionale</translation>
    </message>
    <message>
        <source>Exc. snow</source>
        <translation>Neve ecc.</translation>
    </message>
    <message>
        <source>Normal wind </source>
        <translation>Vento normale </translation>
    </message>
    <message>
        <source>Seismic loads</source>
        <translation>Carichi sismici</translation>
    </message>
    <message>
        <source>Thermal loads</source>
        <translation>Carichi termici</translation>
    </message>
    <message>
        <source>Steel connections</source>
        <translation>Collegamenti in acciaio</translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation>Trave Pilastro</translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation>Trave Trave</translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation>Base pilastro</translation>
    </message>
    <message>
        <source>End Plate</source>
        <translation>Piastra di testa</translation>
    </message>
    <message>
        <source>Cleat</source>
        <translation>Angolare</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>Coprigiunto</translation>
    </message>
    <message>
        <source>Stiffener</source>
        <translation>Irrigidimento</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Rinforzo</translation>
    </message>
    <message>
        <source>Concrete support</source>
        <translation>Supporto in calcestruzzo</translation>
    </message>
    <message>
        <source>Incorrect part selection</source>
        <translation>Selezione dell&apos;elemento non corretta</translation>
    </message>
    <message>
        <source>Incorrect parts selection</source>
        <translation>Selezione degli elementi non corretta</translation>
    </message>
    <message>
        <source>Steel profile not recognised.</source>
        <translation>Profilo in acciaio non riconosciuto.</translation>
    </message>
    <message>
        <source>The selected column is not vertical.</source>
        <translation>Il pilastro selezionato non è verticale.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not identical.</source>
        <translation>I 2 profili in acciaio non sono identici.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not in contact.</source>
        <translation>I 2 profili in acciaio non sono a contatto.</translation>
    </message>
    <message>
        <source>The section of the supported beam must be smaller than that of the supporting beam.</source>
        <translation>La sezione della trave portata deve essere inferiore a quella della trave portante.</translation>
    </message>
    <message>
        <source>The bottom of the supported beam must be higher than the bottom of the supporting beam.</source>
        <translation>L&apos;intradosso della trave portata deve essere più alto di quello della trave portante.</translation>
    </message>
    <message>
        <source>Your profiles are not in contact.</source>
        <translation>I profili non sono a contatto.</translation>
    </message>
    <message>
        <source>The length axes of your parts (X) must be horizontal.</source>
        <translation>Gli assi longitudinali degli elementi (X) devono essere orizzontali.</translation>
    </message>
    <message>
        <source>The width axes of your parts (Y) are not compatible.</source>
        <translation>Gli assi trasversali degli elementi (Y) non sono compatibili.</translation>
    </message>
    <message>
        <source>Conflicting connector definition (Sylvor vs Eskol)</source>
        <translation>Definizione del collegamento in conflitto (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>The steel profiles are not the same in Sylvor and Eskol or their axes have been changed.</source>
        <translation>I profili in acciaio non sono gli stessi in Sylvor e in Eskol oppure i loro assi sono stati modificati.</translation>
    </message>
    <message>
        <source>Modification of the building definition</source>
        <translation>Modifica della definizione dell&apos;edificio</translation>
    </message>
    <message>
        <source>You have changed the height of the dynamic pressure, the other changes (such as terrain category or obstacle type) will be reset..</source>
        <translation>È stata modificata l&apos;altezza della pressione cinetica, le altre modifiche (come la categoria di esposizione o il tipo di ostacolo) verranno annullate..</translation>
    </message>
    <message>
        <source>Simple Element Export</source>
        <translation>Esportazione di elemento semplice</translation>
    </message>
    <message>
        <source>Missing support !! two supports required, export aborted.</source>
        <translation>Appoggio mancante !! sono necessari due appoggi, esportazione annullata.</translation>
    </message>
    <message>
        <source>Too many supports !! eight supports max required, export aborted.</source>
        <translation>Troppi appoggi !! al massimo otto appoggi, esportazione annullata.</translation>
    </message>
    <message>
        <source>No support found in contact with the element, export aborted.</source>
        <translation>Nessun appoggio trovato a contatto con l'elemento, esportazione annullata.</translation>
    </message>
    <message>
        <source>Study &quot;%1&quot; created in Eskol.</source>
        <translation>Studio «%1» creato in Eskol.</translation>
    </message>
    <message>
        <source>The zoning service could not be reached (no network, no route to the server or no answer in time): check your connection and try again.</source>
        <translation>Il servizio di zonizzazione non è raggiungibile (nessuna rete, nessun percorso verso il server o nessuna risposta in tempo): verificate la connessione e riprovate.</translation>
    </message>
    <message>
        <source>Steel connector</source>
        <translation>Connettore in acciaio</translation>
    </message>
    <message>
        <source>Some assemblies have been detected in your study. Would you like to import or update them?</source>
        <translation>Nello studio sono stati rilevati dei collegamenti. Importarli o aggiornarli?</translation>
    </message>
    <message>
        <source>Assembly type unknown - copy interrupted</source>
        <translation>Tipo di collegamento sconosciuto - copia interrotta</translation>
    </message>
    <message>
        <source>Assembly type unknown - delete interrupted</source>
        <translation>Tipo di collegamento sconosciuto - eliminazione interrotta</translation>
    </message>
    <message>
        <source>The connection %1 could not be rebuilt: its members are no longer in contact. Its parts and its stored design are kept as they were.</source>
        <translation>Il collegamento %1 non ha potuto essere ricostruito: i suoi elementi non sono più in contatto. Le sue parti e la sua definizione salvata restano invariate.</translation>
    </message>
    <message>
        <source>The connection %1 could not be stored in the project: its design was not applied and the stored connection is kept.</source>
        <translation>Il collegamento %1 non ha potuto essere salvato nel progetto: la sua definizione non è stata applicata e il collegamento salvato è conservato.</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit (%3 to %4).</source>
        <translation>Il documento del collegamento è rifiutato: %1 = %2 non è ammesso (da %3 a %4).</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit: a size must be above %3 and at most %4.</source>
        <translation>Il documento del collegamento è rifiutato: %1 = %2 non è ammesso: una dimensione deve essere maggiore di %3 e al massimo %4.</translation>
    </message>
    <message>
        <source>Sylvor did not create the part %2 of the connection %1: the connection is incomplete and is not copied.</source>
        <translation>Sylvor non ha creato il pezzo %2 del collegamento %1: il collegamento è incompleto e non viene copiato.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read: it was not sent to Eskol.</source>
        <translation>La definizione salvata nel progetto per il collegamento %1 non ha potuto essere letta: non è stata inviata a Eskol.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read; the connection was deleted all the same.</source>
        <translation>La definizione salvata nel progetto per il collegamento %1 non ha potuto essere letta; il collegamento è stato comunque eliminato.</translation>
    </message>
    <message>
        <source>Copy assembly</source>
        <translation>Copia collegamento</translation>
    </message>
    <message>
        <source>Open/View this study</source>
        <translation>Apri/Visualizza questo studio</translation>
    </message>
    <message>
        <source>Import/Create this study in 3D</source>
        <translation>Importa/Crea questo studio in 3D</translation>
    </message>
    <message>
        <source>Delete assembly (in 3D)</source>
        <translation>Elimina collegamento (in 3D)</translation>
    </message>
    <message>
        <source>Activate elements</source>
        <translation>Attiva elementi</translation>
    </message>
    <message>
        <source>Show only those elements</source>
        <translation>Mostra solo questi elementi</translation>
    </message>
    <message>
        <source>Hide those elements</source>
        <translation>Nascondi questi elementi</translation>
    </message>
    <message>
        <source>Link the static study to one or more elements</source>
        <translation>Collega lo studio statico a uno o più elementi</translation>
    </message>
    <message>
        <source>Unlink the static study from its elements</source>
        <translation>Scollega lo studio statico dai suoi elementi</translation>
    </message>
    <message>
        <source>Delete the static study (in Eskol)</source>
        <translation>Elimina lo studio statico (in Eskol)</translation>
    </message>
    <message>
        <source>Anchor rod (simple)</source>
        <translation>Tirafondo (semplice)</translation>
    </message>
    <message>
        <source>Anchor rod (hook)</source>
        <translation>Tirafondo (uncino)</translation>
    </message>
    <message>
        <source>Anchor rod (circular washer)</source>
        <translation>Tirafondo (rondella circolare)</translation>
    </message>
    <message>
        <source>Anchor rod (square washer)</source>
        <translation>Tirafondo (rondella quadrata)</translation>
    </message>
    <message>
        <source>to %1.</source>
        <translation>a %1.</translation>
    </message>
</context>
</TS>
