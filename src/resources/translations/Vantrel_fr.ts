<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CTranslate</name>
    <message>
        <source>%1%3Load in progress...%4%2</source>
        <translation>%1%3Chargement en cours...%4%2</translation>
    </message>
    <message>
        <source>Stop of the current export by the user.</source>
        <translation>Arrêt de l&apos;export en cours par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the export of your choice.%2</source>
        <translation>%1%3Cliquez%4 sur l&apos;export de votre choix.%2</translation>
    </message>
    <message>
        <source>%1%3Click%4 on the study you wish to display.%2</source>
        <translation>%1%3Cliquez%4 sur l&apos;étude que vous souhaitez afficher.%2</translation>
    </message>
    <message>
        <source>%1%3Updating%4 project in progress...%2</source>
        <translation>%1%3Mise à jour%4 du projet en cours...%2</translation>
    </message>
    <message>
        <source>Link to material libraries.</source>
        <translation>Liaison avec les bibliothèques de matériaux.</translation>
    </message>
    <message>
        <source>Creating export file.</source>
        <translation>Création du fichier d&apos;export.</translation>
    </message>
    <message>
        <source>Deleting export file.</source>
        <translation>Suppression du fichier d&apos;export.</translation>
    </message>
    <message>
        <source>Import general information load.</source>
        <translation>Import des informations générales de chargement.</translation>
    </message>
    <message>
        <source>Export general information load.</source>
        <translation>Export des informations générales de chargement.</translation>
    </message>
    <message>
        <source>%1The general information file could not be written:%2 %3the project data was not sent to Eskol.%4</source>
        <translation>%1Le fichier des informations générales n&apos;a pas pu être écrit :%2 %3les données du projet n&apos;ont pas été envoyées à Eskol.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the general information:%2 %3the project data in Eskol was not updated.%4</source>
        <translation>%1Eskol a refusé les informations générales :%2 %3les données du projet dans Eskol n&apos;ont pas été mises à jour.%4</translation>
    </message>
    <message>
        <source>%1The study file could not be written:%2 %3the study was not sent to Eskol.%4</source>
        <translation>%1Le fichier de l&apos;étude n&apos;a pas pu être écrit :%2 %3l&apos;étude n&apos;a pas été envoyée à Eskol.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the existing study was kept, it was not replaced.%4</source>
        <translation>%1Eskol a refusé la nouvelle étude :%2 %3l&apos;étude existante est conservée, elle n&apos;a pas été remplacée.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3the old study was removed from the Eskol project and the new one was not created; the study file is kept.%4</source>
        <translation>%1Eskol a refusé la nouvelle étude :%2 %3l&apos;ancienne étude a été supprimée du projet Eskol et la nouvelle n&apos;a pas été créée ; le fichier de l&apos;étude est conservé.%4</translation>
    </message>
    <message>
        <source>%1Eskol refused the new study:%2 %3it was not created in the Eskol project.%4</source>
        <translation>%1Eskol a refusé la nouvelle étude :%2 %3elle n&apos;a pas été créée dans le projet Eskol.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is not in the Eskol project: Eskol did not open it.</source>
        <translation>L&apos;étude « %1 » n&apos;est pas dans le projet Eskol : Eskol ne l&apos;a pas ouverte.</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in the Eskol project, but Eskol did not open it.</source>
        <translation>L&apos;étude « %1 » est dans le projet Eskol, mais Eskol ne l&apos;a pas ouverte.</translation>
    </message>
    <message>
        <source>%1Eskol stopped and was started again:%2 %3your Eskol project was opened again; what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol s&apos;est arrêté et a été relancé :%2 %3votre projet Eskol a été rouvert ; ce qui était envoyé à Eskol au moment de l&apos;arrêt ne lui est pas parvenu.%4</translation>
    </message>
    <message>
        <source>%1Eskol stopped:%2 %3what was being sent to Eskol when it stopped did not reach it.%4</source>
        <translation>%1Eskol s&apos;est arrêté :%2 %3ce qui était envoyé à Eskol au moment de l&apos;arrêt ne lui est pas parvenu.%4</translation>
    </message>
    <message>
        <source>%1Eskol does not answer:%2 %3what was being sent to Eskol may not have reached it; it is not called again until your next action.%4</source>
        <translation>%1Eskol ne répond pas :%2 %3ce qui était envoyé à Eskol ne lui est peut-être pas parvenu ; il n&apos;est plus appelé avant votre prochaine action.%4</translation>
    </message>
    <message>
        <source>%1Eskol could not open your Eskol project again:%2 %3it was not saved, your project file is left as it was.%4</source>
        <translation>%1Eskol n&apos;a pas pu rouvrir votre projet Eskol :%2 %3il n&apos;a pas été enregistré, votre fichier de projet reste tel qu&apos;il était.%4</translation>
    </message>
    <message>
        <source>%1Your Eskol project was not saved:%2 %3your project file is left as it was.%4</source>
        <translation>%1Votre projet Eskol n&apos;a pas été enregistré :%2 %3votre fichier de projet reste tel qu&apos;il était.%4</translation>
    </message>
    <message>
        <source>The study &quot;%1&quot; is in Eskol, but your Eskol project was not saved: your project file does not hold it.</source>
        <translation>L&apos;étude « %1 » est dans Eskol, mais votre projet Eskol n&apos;a pas été enregistré : votre fichier de projet ne la contient pas.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was saved: it is neither in Eskol nor in your project file.</source>
        <translation>Eskol s&apos;est arrêté avant l&apos;enregistrement de l&apos;étude « %1 » : elle n&apos;est ni dans Eskol ni dans votre fichier de projet.</translation>
    </message>
    <message>
        <source>Eskol stopped before the study &quot;%1&quot; was replaced: your Eskol project keeps the earlier study.</source>
        <translation>Eskol s&apos;est arrêté avant le remplacement de l&apos;étude « %1 » : votre projet Eskol garde l&apos;étude précédente.</translation>
    </message>
    <message>
        <source>Deleting/updating the project.</source>
        <translation>Suppression/mise à jour du projet.</translation>
    </message>
    <message>
        <source>Creating/updating the Eskol project.</source>
        <translation>Création/mise à jour du projet Eskol.</translation>
    </message>
    <message>
        <source>Deleting/updating of the Eskol study.</source>
        <translation>Suppression/mise à jour de l&apos;étude Eskol.</translation>
    </message>
    <message>
        <source>%1Creating the Eskol study.%2%3%4</source>
        <translation>%1Création de l&apos;étude Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1Selecting the Eskol study.%2%3%4</source>
        <translation>%1Sélection de l&apos;étude Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1 %3Ongoing study in the software Eskol.%4&lt;br&gt;&lt;br&gt;%2</source>
        <translation>%1 %3Étude en cours dans le logiciel Eskol.%4&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Please complete it before continuing.</source>
        <translation>Veuillez la terminer avant de continuer.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some metal profiles are not recognised, please check and enter their cross-section in the calculation software.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attention : certains profilés métalliques ne sont pas reconnus, veuillez les vérifier et saisir leur section dans le logiciel de calcul.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some fibres of the elements are broken, please correct them before the calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attention : certaines fibres neutres des éléments sont brisées, veuillez les corriger avant le calcul.%4%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;%1 %3Caution: Some elements could not be connected, please check before calculation.%4%2</source>
        <translation>&lt;br&gt;&lt;br&gt;%1 %3Attention : certains éléments n&apos;ont pas pu être connectés, veuillez vérifier avant le calcul.%4%2</translation>
    </message>
    <message>
        <source>Creating New Eskol project.</source>
        <translation>Création d&apos;un nouveau projet Eskol.</translation>
    </message>
    <message>
        <source>%1Opening of the Eskol project.%2%3%4</source>
        <translation>%1Ouverture du projet Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>%1Saving the Eskol project.%2%3%4</source>
        <translation>%1Enregistrement du projet Eskol.%2%3%4</translation>
    </message>
    <message>
        <source>Creating an export scene.</source>
        <translation>Création d&apos;une scène d&apos;export.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Delete previous export.</source>
        <translation>&lt;br&gt;  - Suppression de l&apos;export précédent.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create beam neutral fibers.</source>
        <translation>&lt;br&gt;  - Création des fibres neutres des poutres.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Create wall neutral surfaces.</source>
        <translation>&lt;br&gt;  - Création des surfaces neutres des murs.</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Display surfaces.</source>
        <translation>&lt;br&gt;  - Affichage des surfaces.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Exporting BTL file.</source>
        <translation>%1%3Eskol :%4%2&lt;br&gt;Export du fichier BTL.</translation>
    </message>
    <message>
        <source>%1%3Sylvor 3D:%4%2&lt;br&gt;Import and design connection file.</source>
        <translation>%1%3Sylvor 3D :%4%2&lt;br&gt;Import et conception du fichier d&apos;assemblage.</translation>
    </message>
    <message>
        <source>%1%3Eskol:%4%2&lt;br&gt;Import and verification of sections/materials.</source>
        <translation>%1%3Eskol :%4%2&lt;br&gt;Import et vérification des sections/matériaux.</translation>
    </message>
    <message>
        <source>%1%3Information !%4%2&lt;br&gt;%1Eskol%2 Modification(s):</source>
        <translation>%1%3Information !%4%2&lt;br&gt;%1Eskol%2 Modification(s) :</translation>
    </message>
    <message>
        <source>&lt;br&gt;Section: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Section : &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Material: &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;br&gt;Matériau : &lt;font COLOR=#800000&gt;&lt;b&gt;%1 --&gt; %2&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>%1%3vantrel:%4%2&lt;br&gt;Importing BTL file.</source>
        <translation>%1%3vantrel :%4%2&lt;br&gt;Import du fichier BTL.</translation>
    </message>
    <message>
        <source>%1%3Import BTL:%4%2&lt;br&gt;Please position your truss at the desired location.</source>
        <translation>%1%3Import BTL :%4%2&lt;br&gt;Veuillez positionner votre ferme à l&apos;emplacement souhaité.</translation>
    </message>
    <message>
        <source>Eskol - Calculation Project</source>
        <translation>Eskol - Projet de calcul</translation>
    </message>
    <message>
        <source>Do you want to save changes to your calculation project?</source>
        <translation>Voulez-vous enregistrer les modifications de votre projet de calcul ?</translation>
    </message>
    <message>
        <source>Your calculation project has the readOnly attribute, the saving of the file is cancelled.</source>
        <translation>Votre projet de calcul est en lecture seule, l&apos;enregistrement du fichier est annulé.</translation>
    </message>
    <message>
        <source>Eskol - Creating a connection in progress</source>
        <translation>Eskol - Création d&apos;un assemblage en cours</translation>
    </message>
    <message>
        <source>The current Eskol profile (%1) is missing in Sylvor library - Please do it yourself.</source>
        <translation>Le profilé Eskol courant (%1) est absent de la bibliothèque Sylvor - Veuillez l&apos;ajouter vous-même.</translation>
    </message>
    <message>
        <source>Eskol - Export Static Calculation</source>
        <translation>Eskol - Export calcul statique</translation>
    </message>
    <message>
        <source>The study currently being exported already exists in your Eskol project, do you want to overwrite it?</source>
        <translation>L&apos;étude en cours d&apos;export existe déjà dans votre projet Eskol, voulez-vous la remplacer ?</translation>
    </message>
    <message>
        <source>Existence study test in the Eskol project%1%2%3%4</source>
        <translation>Test d&apos;existence de l&apos;étude dans le projet Eskol%1%2%3%4</translation>
    </message>
    <message>
        <source>Eskol - Export 2D</source>
        <translation>Eskol - Export 2D</translation>
    </message>
    <message>
        <source>Some parts are not in the 2D plan, do you still want to keep them by projecting them into the plan?</source>
        <translation>Certaines pièces ne sont pas dans le plan 2D, voulez-vous tout de même les conserver en les projetant dans le plan ?</translation>
    </message>
    <message>
        <source>Tape your search here... and press Enter on your keyboard.</source>
        <translation>Saisissez votre recherche ici... et appuyez sur la touche Entrée de votre clavier.</translation>
    </message>
    <message>
        <source>Video tutorials (tutora.vorlen.com)</source>
        <translation>Tutoriels vidéo (tutora.vorlen.com)</translation>
    </message>
    <message>
        <source>No tutorials were found with your search criteria. Would you like to start a new search?</source>
        <translation>Aucun tutoriel ne correspond à vos critères de recherche. Voulez-vous lancer une nouvelle recherche ?</translation>
    </message>
    <message>
        <source>The tutorial search is not set up on this computer.</source>
        <translation>La recherche de tutoriels n&apos;est pas configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Uncompatible Eskol version, please update it.</source>
        <translation>Version d&apos;Eskol incompatible, veuillez la mettre à jour.</translation>
    </message>
    <message>
        <source>Caution:&lt;br&gt; - Connection of &apos;3D&apos; parts impossible in wireframe representation.&lt;br&gt;or&lt;br&gt; - Existence of &apos;broken&apos; neutral fibers in the generated static model.&lt;br&gt;&lt;br&gt;     Are you sure you want to continue ? </source>
        <translation>Attention :&lt;br&gt; - Connexion de pièces &apos;3D&apos; impossible en représentation filaire.&lt;br&gt;ou&lt;br&gt; - Présence de fibres neutres &apos;brisées&apos; dans le modèle statique généré.&lt;br&gt;&lt;br&gt;     Êtes-vous sûr de vouloir continuer ? </translation>
    </message>
    <message>
        <source>No part has the attribute </source>
        <translation>Aucune pièce n&apos;a l&apos;attribut </translation>
    </message>
    <message>
        <source>&lt;br&gt;(Eskol Export: </source>
        <translation>&lt;br&gt;(Export Eskol : </translation>
    </message>
    <message>
        <source>, NO export: 0/Other)</source>
        <translation>, PAS d&apos;export : 0/Autre)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Please qualify your parts.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;-&gt; Veuillez qualifier vos pièces.</translation>
    </message>
    <message>
        <source>By default (%1)</source>
        <translation>Par défaut (%1)</translation>
    </message>
    <message>
        <source>Localisation, Climatic data: </source>
        <translation>Localisation, données climatiques : </translation>
    </message>
    <message>
        <source>Computation in progress: </source>
        <translation>Calcul en cours : </translation>
    </message>
    <message>
        <source> to stop the current export....</source>
        <translation> pour arrêter l&apos;export en cours....</translation>
    </message>
    <message>
        <source>Waiting for the Eskol software to close...</source>
        <translation>En attente de la fermeture du logiciel Eskol...</translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation>Données climatiques</translation>
    </message>
    <message>
        <source>Climatic SIA data</source>
        <translation>Données climatiques SIA</translation>
    </message>
    <message>
        <source>%1Add %3of support%4 %2 to your model.</source>
        <translation>%1Ajout %3d&apos;appuis%4 %2 à votre modèle.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Select the desired type.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Place the support at the end of the part of your choice (neutral fiber).</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Sélectionnez le type souhaité.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Placez l&apos;appui à l&apos;extrémité de la pièce de votre choix (fibre neutre).</translation>
    </message>
    <message>
        <source>Eskol project is temporaly disconnected until next export</source>
        <translation>Le projet Eskol est temporairement déconnecté jusqu&apos;au prochain export</translation>
    </message>
    <message>
        <source>Read only Eskol project</source>
        <translation>Projet Eskol en lecture seule</translation>
    </message>
    <message>
        <source>New Eskol project name</source>
        <translation>Nom du nouveau projet Eskol</translation>
    </message>
    <message>
        <source>Project name : </source>
        <translation>Projet Eskol : </translation>
    </message>
    <message>
        <source>Project : </source>
        <translation>Projet : </translation>
    </message>
    <message>
        <source>Select your Eskol project</source>
        <translation>Sélectionnez votre projet Eskol</translation>
    </message>
    <message>
        <source>Save your Eskol project</source>
        <translation>Enregistrez votre projet Eskol</translation>
    </message>
    <message>
        <source>Select your Default Case Sets</source>
        <translation>Sélectionnez vos jeux de cas par défaut</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 SUB-Group%4 to export.</source>
        <translation>Veuillez sélectionner %1 1 pièce %2 du %3 SOUS-Groupe%4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Group%4 to export.</source>
        <translation>Veuillez sélectionner %1 1 pièce %2 du %3 Groupe%4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 from the %3 Color%4 to export.</source>
        <translation>Veuillez sélectionner %1 1 pièce %2 de la %3 Couleur%4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 1 part %2 non-vertical (or more) of the %3 2D plane %4 to export.</source>
        <translation>Veuillez sélectionner %1 1 pièce %2 non verticale (ou plus) du %3 plan 2D %4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 2D plane %4 to export.</source>
        <translation>Veuillez sélectionner %1 toutes les pièces%2 du %3 plan 2D %4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 all parts%2 of the %3 3D model %4 to export.</source>
        <translation>Veuillez sélectionner %1 toutes les pièces%2 du %3 modèle 3D %4 à exporter.</translation>
    </message>
    <message>
        <source>Please select %1 all walls/openings%2 of the %3 Frame model %4 to export.</source>
        <translation>Veuillez sélectionner %1 tous les murs/ouvertures%2 du %3 modèle d&apos;ossature %4 à exporter.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 2D plane%4 to export.</source>
        <translation>Veuillez %1ajouter/retirer%2 des pièces à la sélection automatique du %3 plan 2D%4 à exporter.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of the parts to the automatic selection of the %3 3D model%4 to export.</source>
        <translation>Veuillez %1ajouter/retirer%2 des pièces à la sélection automatique du %3 modèle 3D%4 à exporter.</translation>
    </message>
    <message>
        <source>Please %1add/remove%2 of walls/openings to automatically select the %3Bracing model%4 to export.</source>
        <translation>Veuillez %1ajouter/retirer%2 des murs/ouvertures à la sélection automatique du %3modèle de contreventement%4 à exporter.</translation>
    </message>
    <message>
        <source>Incorrect selection (not plane) - Calculation abandoned</source>
        <translation>Sélection incorrecte (non plane) - Calcul abandonné</translation>
    </message>
    <message>
        <source>Creation of wireframe model (Parts).%1%2%3%4</source>
        <translation>Création du modèle filaire (Pièces).%1%2%3%4</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of supports</source>
        <translation>&lt;br&gt;  - Création des appuis</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating connections by axis</source>
        <translation>&lt;br&gt;  - Création des connexions par axe</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of surfaces</source>
        <translation>&lt;br&gt;  - Création des surfaces</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating of wall</source>
        <translation>&lt;br&gt;  - Création des murs</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Opening and Wall (Hard/Soft function)</source>
        <translation>&lt;br&gt;  - Ouvertures et murs (fonction Hard/Soft)</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall contact detection</source>
        <translation>&lt;br&gt;  - Détection des contacts entre murs</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Wall connections</source>
        <translation>&lt;br&gt;  - Connexions des murs</translation>
    </message>
    <message>
        <source>&lt;br&gt;  - Creating openings</source>
        <translation>&lt;br&gt;  - Création des ouvertures</translation>
    </message>
    <message>
        <source>Creating of a wireframe model (Bars / Nodes).%1%2%3%4</source>
        <translation>Création d&apos;un modèle filaire (Barres / Nœuds).%1%2%3%4</translation>
    </message>
    <message>
        <source>Fusion of double parts.%1%2%3%4</source>
        <translation>Fusion des pièces en double.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating links/contacts between parts.%1%2%3%4</source>
        <translation>Génération des liaisons/contacts entre pièces.%1%2%3%4</translation>
    </message>
    <message>
        <source>Delete part ends.%1%2%3%4</source>
        <translation>Suppression des dépassements de pièces.%1%2%3%4</translation>
    </message>
    <message>
        <source>Generating contacts between parts N %1/%2 - Contact N %3</source>
        <translation>Génération des contacts entre pièces N %1/%2 - Contact N %3</translation>
    </message>
    <message>
        <source>Please select at least: %1 part(s).</source>
        <translation>Veuillez sélectionner au moins : %1 pièce(s).</translation>
    </message>
    <message>
        <source>Please select from %1 to %2 part(s).</source>
        <translation>Veuillez sélectionner de %1 à %2 pièce(s).</translation>
    </message>
    <message>
        <source>Model Simplification: Merging close nodes (%1/%2).</source>
        <translation>Simplification du modèle : fusion des nœuds proches (%1/%2).</translation>
    </message>
    <message>
        <source>Model Simplification: Alignment of broken fiber (%1).</source>
        <translation>Simplification du modèle : alignement des fibres brisées (%1).</translation>
    </message>
    <message>
        <source>Model Simplification: Check fiber alignment.</source>
        <translation>Simplification du modèle : vérification de l&apos;alignement des fibres.</translation>
    </message>
    <message>
        <source>Model Simplification: Check near connected fibers (%1).</source>
        <translation>Simplification du modèle : vérification des fibres proches connectées (%1).</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3Floor part(s)%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3pièce(s) de plancher%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3part(s)%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3pièce(s)%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3purlin(s)%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3panne(s)%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3rafter(s)%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3chevron(s)%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3roof part(s)%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3pièce(s) de toiture%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3double supported beam%4...%2</source>
        <translation>%1Veuillez sélectionner [1..1] %3poutre sur deux appuis%4...%2</translation>
    </message>
    <message>
        <source>%1Connection needs more recent version.&lt;br&gt;&lt;br&gt;%3Please update your Eskol software%4 to the latest version.%2</source>
        <translation>%1L&apos;assemblage nécessite une version plus récente.&lt;br&gt;&lt;br&gt;%3Veuillez mettre à jour votre logiciel Eskol%4 vers la dernière version.%2</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [1..1] %3column%4...%2</source>
        <translation>%1%3Pour ajouter une copie%4 de l&apos;assemblage :&lt;br&gt;Veuillez sélectionner [1..1] %3poteau%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..1] %3column%4...%2</source>
        <translation>%1Veuillez sélectionner [1..1] %3poteau%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: The part(s) providing the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : La ou les pièce(s) apportant l&apos;effort</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: The part(s) receiving the effort</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : La ou les pièce(s) recevant l&apos;effort</translation>
    </message>
    <message>
        <source>%1%3To add a copy%4 of the assembly:&lt;br&gt;Please select [2] %3 the parts to be connected%4...%2</source>
        <translation>%1%3Pour ajouter une copie%4 de l&apos;assemblage :&lt;br&gt;Veuillez sélectionner [2] %3 les pièces à assembler%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Veuillez sélectionner [2..2] %3 les pièces à assembler%4...%2</translation>
    </message>
    <message>
        <source>%1Please select [1..2] %3 the parts to be connected%4...%2</source>
        <translation>%1Veuillez sélectionner [1..2] %3 les pièces à assembler%4...%2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Part to be calculated.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Width of loading zone.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Pièce à calculer.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Largeur de la zone de chargement.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Column to be connected.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Poutre à assembler.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Poteau à assembler.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Beam to be connected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Another beam in contact and align to connect.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Poutre à assembler.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Une autre poutre en contact et alignée à assembler.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Supported beam (joist).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Support beam.&lt;br&gt;The two beams are horizontal and perpendicular.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Poutre portée (solive).&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Poutre porteuse.&lt;br&gt;Les deux poutres sont horizontales et perpendiculaires.</translation>
    </message>
    <message>
        <source>%1Please select %3 the connection to copy%4...%2</source>
        <translation>%1Veuillez sélectionner %3 l&apos;assemblage à copier%4...%2</translation>
    </message>
    <message>
        <source>%1Please add/remove&lt;br&gt; %3of supports%4 %2 to the default selection.</source>
        <translation>%1Veuillez ajouter/retirer&lt;br&gt; %3des appuis%4 %2 à la sélection par défaut.</translation>
    </message>
    <message>
        <source>%1Please select %3a roof element%4 %2(slope determination).</source>
        <translation>%1Veuillez sélectionner %3un élément de toiture%4 %2(détermination de la pente).</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3eaves purlins%4 %2 (angle between the slopes).</source>
        <translation>%1Veuillez sélectionner [2..2] %3sablières%4 %2 (angle entre les versants).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Eave purlin Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Eave purlin Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Sablière versant A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Sablière versant B.</translation>
    </message>
    <message>
        <source>%1Please select [2..2] %3rafters%4 %2 (slope of the slopes).</source>
        <translation>%1Veuillez sélectionner [2..2] %3chevrons%4 %2 (pente des versants).</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1: Rafter Pan A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2: Rafter Pan B.</source>
        <translation>&lt;br&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 1 : Chevron versant A.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;N 2 : Chevron versant B.</translation>
    </message>
    <message>
        <source>Generating Contact N %1</source>
        <translation>Génération du contact N %1</translation>
    </message>
    <message>
        <source>%1 %3Backup of the current 3D file.... %4%2</source>
        <translation>%1 %3Sauvegarde du fichier 3D en cours.... %4%2</translation>
    </message>
    <message>
        <source>%1 Eskol %3 calculation software not installed. %4 %2&lt;br&gt;&lt;br&gt;</source>
        <translation>%1 Eskol %3 logiciel de calcul non installé. %4 %2&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 Software version Eskol %3 not compatible. %4 %2&lt;br&gt;</source>
        <translation>%1 Version du logiciel Eskol %3 non compatible. %4 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;nbsp;Version: </source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;nbsp;Version : </translation>
    </message>
    <message>
        <source>%1 Please contact your %3commercial Sylvor%4 to acquire the license.%2</source>
        <translation>%1 Veuillez contacter votre %3commercial Sylvor%4 pour acquérir la licence.%2</translation>
    </message>
    <message>
        <source>A more recent version of your product is available for download.</source>
        <translation>Une version plus récente de votre produit est disponible au téléchargement.</translation>
    </message>
    <message>
        <source>Click here to update.</source>
        <translation>Cliquez ici pour mettre à jour.</translation>
    </message>
    <message>
        <source> (installed)&lt;br&gt;</source>
        <translation> (installée)&lt;br&gt;</translation>
    </message>
    <message>
        <source> (required)&lt;br&gt;</source>
        <translation> (requise)&lt;br&gt;</translation>
    </message>
    <message>
        <source>Locate your project  &lt;br&gt;to allow Nivalo to &lt;br&gt;determine the Eurocode zoning.</source>
        <translation>Localisez votre projet  &lt;br&gt;pour permettre à Nivalo de &lt;br&gt;déterminer le zonage Eurocode.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the Eurocode.</source>
        <translation>Visualiser les zones de neige, de vent et de séisme&lt;br&gt;selon l&apos;Eurocode.</translation>
    </message>
    <message>
        <source>Visualise snow, wind and seismic zones&lt;br&gt;according to the SIA.</source>
        <translation>Visualiser les zones de neige, de vent et de séisme&lt;br&gt;selon la SIA.</translation>
    </message>
    <message>
        <source>View and print your&lt;br&gt;climatic calculation note.</source>
        <translation>Afficher et imprimer votre&lt;br&gt;note de calcul climatique.</translation>
    </message>
    <message>
        <source>Calculation of rafters.</source>
        <translation>Calcul de chevrons.</translation>
    </message>
    <message>
        <source>Calculation of purlins.</source>
        <translation>Calcul de pannes.</translation>
    </message>
    <message>
        <source>Calculation of roof beams.</source>
        <translation>Calcul de poutres de toiture.</translation>
    </message>
    <message>
        <source>Calculation of double supported beams.</source>
        <translation>Calcul de poutres sur deux appuis.</translation>
    </message>
    <message>
        <source>Calculation of floor beams.</source>
        <translation>Calcul de solives.</translation>
    </message>
    <message>
        <source>Calculation of columns.</source>
        <translation>Calcul de poteaux.</translation>
    </message>
    <message>
        <source>Calculation of generic beams.</source>
        <translation>Calcul de poutres génériques.</translation>
    </message>
    <message>
        <source>Calculation of half truss.</source>
        <translation>Calcul de demi-fermes.</translation>
    </message>
    <message>
        <source>Calculation of truss (Type Palladio).</source>
        <translation>Calcul de fermes (Type Palladio).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type A).</source>
        <translation>Calcul de fermes (Type A).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type B).</source>
        <translation>Calcul de fermes (Type B).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type L).</source>
        <translation>Calcul de fermes (Type L).</translation>
    </message>
    <message>
        <source>Calculation of truss (Type C).</source>
        <translation>Calcul de fermes (Type C).</translation>
    </message>
    <message>
        <source>Calculation/Behaviour &lt;br /&gt;of a single wall.</source>
        <translation>Calcul/Comportement &lt;br /&gt;d&apos;un mur seul.</translation>
    </message>
    <message>
        <source>Calculation of a wooden framework &lt;br /&gt; with rigid diaphragms.</source>
        <translation>Calcul d&apos;une ossature bois &lt;br /&gt; avec diaphragmes rigides.</translation>
    </message>
    <message>
        <source>Calculation of a vertical structure &lt;br /&gt;(Example: portico).</source>
        <translation>Calcul d&apos;une structure verticale &lt;br /&gt;(Exemple : portique).</translation>
    </message>
    <message>
        <source>Calculation of a horizontal structure &lt;br /&gt;(Example: floor).</source>
        <translation>Calcul d&apos;une structure horizontale &lt;br /&gt;(Exemple : plancher).</translation>
    </message>
    <message>
        <source>Calculation of an oblique structure &lt;br /&gt;(Example: roof area).</source>
        <translation>Calcul d&apos;une structure inclinée &lt;br /&gt;(Exemple : pan de toiture).</translation>
    </message>
    <message>
        <source>Calculation of &lt;br /&gt;a standard beam structure.</source>
        <translation>Calcul d&apos;une &lt;br /&gt;structure en barres standard.</translation>
    </message>
    <message>
        <source>Calculation of a &lt;br /&gt; beam and shell structure.</source>
        <translation>Calcul d&apos;une &lt;br /&gt; structure barres et coques.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by gash.</source>
        <translation>Assemblage de &lt;br /&gt; poutres par embrèvement.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafter - Tie beam.</source>
        <translation>Embrèvement : &lt;br /&gt; Arbalétrier - Entrait.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Tie beam,&lt;br /&gt;Bracing - Principal rafter.</source>
        <translation>Embrèvement : &lt;br /&gt; Contrefiche - Entrait,&lt;br /&gt;Contrefiche - Arbalétrier.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Principal rafters - Post.</source>
        <translation>Embrèvement : &lt;br /&gt; Arbalétriers - Poinçon.</translation>
    </message>
    <message>
        <source>Gash : &lt;br /&gt; Bracing - Post.</source>
        <translation>Embrèvement : &lt;br /&gt; Contrefiche - Poinçon.</translation>
    </message>
    <message>
        <source>Assembly creation control</source>
        <translation>Contrôle de création d&apos;assemblage</translation>
    </message>
    <message>
        <source>Selection aborted : Beams have to be differents.</source>
        <translation>Sélection abandonnée : les poutres doivent être différentes.</translation>
    </message>
    <message>
        <source>Selection aborted : Parts to be joined are in collision: contact surface not detected.</source>
        <translation>Sélection abandonnée : les pièces à assembler sont en collision : surface de contact non détectée.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by steel organs.</source>
        <translation>Assemblage de &lt;br /&gt; poutres par organes métalliques.</translation>
    </message>
    <message>
        <source>Direct by Organs</source>
        <translation>Direct par organes</translation>
    </message>
    <message>
        <source>The fastener data of the joint %1 was not found in the analysis program&apos;s working copy of the project.</source>
        <translation>Les données des organes de l&apos;assemblage %1 sont introuvables dans la copie de travail du projet du logiciel de calcul.</translation>
    </message>
    <message>
        <source>Connection of &lt;br /&gt; beams by auxiliary plates.</source>
        <translation>Assemblage de &lt;br /&gt; poutres par plaques auxiliaires.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with endplate.</source>
        <translation>Assemblage &lt;br /&gt; poutre-poteau par platine d&apos;about.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to column with cleats.</source>
        <translation>Assemblage &lt;br /&gt; poutre-poteau par cornières.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with endplate.</source>
        <translation>Assemblage &lt;br /&gt; poutre-poutre par platine d&apos;about.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with splices.</source>
        <translation>Assemblage &lt;br /&gt; poutre-poutre par éclisses.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Beam to beam with cleats.</source>
        <translation>Assemblage &lt;br /&gt; poutre-poutre par cornières.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base articulation.</source>
        <translation>Assemblage &lt;br /&gt; pied de poteau articulé.</translation>
    </message>
    <message>
        <source>Connection of a &lt;br /&gt; Base clamped.</source>
        <translation>Assemblage &lt;br /&gt; pied de poteau encastré.</translation>
    </message>
    <message>
        <source>Download the latest version available (%1)</source>
        <translation>Télécharger la dernière version disponible (%1)</translation>
    </message>
    <message>
        <source>Checked: combinations are generated by vantrel, else managed by Eskol.</source>
        <translation>Coché : les combinaisons sont générées par vantrel, sinon gérées par Eskol.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tous</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non pour tous</translation>
    </message>
    <message>
        <source>VANTREL - Good Practice Guide.pdf</source>
        <translation>VANTREL - Guide des bonnes pratiques.pdf</translation>
    </message>
    <message>
        <source>Vantrel_News-en.html</source>
        <translation>Vantrel_News-fr.html</translation>
    </message>
    <message>
        <source>Eskol project : </source>
        <translation>Projet Eskol : </translation>
    </message>
    <message>
        <source>Load combinations : </source>
        <translation>Combinaisons de charges : </translation>
    </message>
    <message>
        <source>Clic to change the Eskol project associated with 3D</source>
        <translation>Cliquez pour changer le projet Eskol associé à la 3D</translation>
    </message>
    <message>
        <source>Clic to change the Eskol init (load combinations cases)</source>
        <translation>Cliquez pour changer l&apos;init Eskol (cas de combinaisons de charges)</translation>
    </message>
    <message>
        <source>Clic to display Sylvor project data (Ctrl+D)</source>
        <translation>Cliquez pour afficher les données du projet Sylvor (Ctrl+D)</translation>
    </message>
    <message>
        <source>Latitude : %1, Longitude : %2</source>
        <translation>Latitude : %1, Longitude : %2</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Snow - Unsubjected</source>
        <translation>Neige - Non soumis</translation>
    </message>
    <message>
        <source>Normal site</source>
        <translation>Site normal</translation>
    </message>
    <message>
        <source>Protected site</source>
        <translation>Site protégé</translation>
    </message>
    <message>
        <source>Exposed site</source>
        <translation>Site exposé</translation>
    </message>
    <message>
        <source>(0) Sea zone</source>
        <translation>(0) Zone maritime</translation>
    </message>
    <message>
        <source>(0) Lakes, water level (sup. 5 km)</source>
        <translation>(0) Lacs, plan d&apos;eau (sup. 5 km)</translation>
    </message>
    <message>
        <source>(II) Open field</source>
        <translation>(II) Rase campagne</translation>
    </message>
    <message>
        <source>(IIIa) Campaign with hedges, vineyards, grove, sparsely populated</source>
        <translation>(IIIa) Campagne avec haies, vignobles, bocage, habitat dispersé</translation>
    </message>
    <message>
        <source>(IIIb) Industrial areas</source>
        <translation>(IIIb) Zones industrielles</translation>
    </message>
    <message>
        <source>(IIIb) Dense grove; orchards</source>
        <translation>(IIIb) Bocage dense ; vergers</translation>
    </message>
    <message>
        <source>(IV) Urban areas</source>
        <translation>(IV) Zones urbaines</translation>
    </message>
    <message>
        <source>(IV) Forests</source>
        <translation>(IV) Forêts</translation>
    </message>
    <message>
        <source>(II) Lake shore</source>
        <translation>(II) Bord de lac</translation>
    </message>
    <message>
        <source>(IIa) Great plain</source>
        <translation>(IIa) Grande plaine</translation>
    </message>
    <message>
        <source>(III) Localities, rural areas</source>
        <translation>(III) Localités, zones rurales</translation>
    </message>
    <message>
        <source>(IV) Large urban areas</source>
        <translation>(IV) Grandes zones urbaines</translation>
    </message>
    <message>
        <source>Flat ground or small slope (less than 5%)</source>
        <translation>Terrain plat ou faible pente (moins de 5%)</translation>
    </message>
    <message>
        <source>Obstacles with various heights and forms</source>
        <translation>Obstacles de hauteurs et de formes variées</translation>
    </message>
    <message>
        <source>Hills in chain</source>
        <translation>Collines en chaîne</translation>
    </message>
    <message>
        <source>Isolated cliff or scarp</source>
        <translation>Falaise ou escarpement isolé</translation>
    </message>
    <message>
        <source>Isolates hills</source>
        <translation>Collines isolées</translation>
    </message>
    <message>
        <source>User definition</source>
        <translation>Définition utilisateur</translation>
    </message>
    <message>
        <source>1 - Very low</source>
        <translation>1 - Très faible</translation>
    </message>
    <message>
        <source>2 - Low</source>
        <translation>2 - Faible</translation>
    </message>
    <message>
        <source>3 - Moderate</source>
        <translation>3 - Modérée</translation>
    </message>
    <message>
        <source>4 - Medium</source>
        <translation>4 - Moyenne</translation>
    </message>
    <message>
        <source>5 - Strong</source>
        <translation>5 - Forte</translation>
    </message>
    <message>
        <source>I - No human long activity</source>
        <translation>I - Sans activité humaine de longue durée</translation>
    </message>
    <message>
        <source>II - Individual construction (and inf. 28m)</source>
        <translation>II - Construction individuelle (et inf. 28m)</translation>
    </message>
    <message>
        <source>III - Collective construction (or sup. 28m)</source>
        <translation>III - Construction collective (ou sup. 28m)</translation>
    </message>
    <message>
        <source>IV - Protection and security construction</source>
        <translation>IV - Bâtiments de protection et de sécurité</translation>
    </message>
    <message>
        <source>I - Residential, administrative and small commercial buildings</source>
        <translation>I - Bâtiments d&apos;habitation, administratifs et petits commerces</translation>
    </message>
    <message>
        <source>II - Public administration buildings, Can accommodate large numbers of people</source>
        <translation>II - Bâtiments de l&apos;administration publique, pouvant accueillir un grand nombre de personnes</translation>
    </message>
    <message>
        <source>III - Protection and security construction</source>
        <translation>III - Bâtiments de protection et de sécurité</translation>
    </message>
    <message>
        <source>This data is link to Sylvor 3D. Clic to unlink it.</source>
        <translation>Cette donnée est liée à Sylvor 3D. Cliquez pour la délier.</translation>
    </message>
    <message>
        <source>This data is unlink to Sylvor 3D. Clic to link it.</source>
        <translation>Cette donnée n&apos;est pas liée à Sylvor 3D. Cliquez pour la lier.</translation>
    </message>
    <message>
        <source>The acquisition of location data and snow, wind and earthquake loads is carried out via our website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicated to the dimensioning of your frames according to Eurocode standards.&lt;br&gt;</source>
        <translation>L&apos;acquisition des données de localisation et des charges de neige, de vent et de séisme s&apos;effectue via notre site internet &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dédié au dimensionnement de vos charpentes selon les normes Eurocodes.&lt;br&gt;</translation>
    </message>
    <message>
        <source>An account(&lt;b&gt;%1&lt;/b&gt;) has been automatically created with your vantrel licence.&lt;br&gt;&lt;br&gt;</source>
        <translation>Un compte (&lt;b&gt;%1&lt;/b&gt;) a été créé automatiquement avec votre licence vantrel.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>(an email has been sent to your address).&lt;br&gt;</source>
        <translation>(un e-mail a été envoyé à votre adresse).&lt;br&gt;</translation>
    </message>
    <message>
        <source>In order to finalise your registration, go to nivalo.vorlen.com, log in with your email and click on &lt;b&gt;Forgotten password&lt;/b&gt;.</source>
        <translation>Pour finaliser votre inscription, rendez-vous sur nivalo.vorlen.com, connectez-vous avec votre e-mail et cliquez sur &lt;b&gt;Mot de passe oublié&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;An mail account, your name and your company must be filled out.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Un compte e-mail, votre nom et votre société doivent être renseignés.&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Could you filled out these informations in the Sylvor Start or directly in that form.&lt;br&gt;</source>
        <translation>Veuillez renseigner ces informations dans Sylvor Start ou directement dans ce formulaire.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;static calculation&lt;/b&gt; of your project requires its location in order to determine the different climatic zones and their associated loads according to the &lt;b&gt;Eurocode standards&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</source>
        <translation>Le &lt;b&gt;calcul statique&lt;/b&gt; de votre projet nécessite sa localisation afin de déterminer les différentes zones climatiques et leurs charges associées selon les &lt;b&gt;normes Eurocodes&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please enter this information in the &lt;b&gt;Sylvor project data&lt;/b&gt; (Access &lt;b&gt;Ctrl+D&lt;/b&gt; or by clicking on the world map above).</source>
        <translation>Veuillez saisir ces informations dans les &lt;b&gt;données du projet Sylvor&lt;/b&gt; (accès par &lt;b&gt;Ctrl+D&lt;/b&gt; ou en cliquant sur la carte du monde ci-dessus).</translation>
    </message>
    <message>
        <source>* Default data deduced from the position of the construction</source>
        <translation>* Données par défaut déduites de la position de la construction</translation>
    </message>
    <message>
        <source>Data not returned by Nivalo (Country or Elevation not managed)</source>
        <translation>Données non renvoyées par Nivalo (pays ou altitude non gérés)</translation>
    </message>
    <message>
        <source>Please update your localisation..</source>
        <translation>Veuillez mettre à jour votre localisation..</translation>
    </message>
    <message>
        <source>Localisation or some parameters have changed..</source>
        <translation>La localisation ou certains paramètres ont changé..</translation>
    </message>
    <message>
        <source>Localisation of your building is unknown in Nivalo</source>
        <translation>La localisation de votre bâtiment est inconnue dans Nivalo</translation>
    </message>
    <message>
        <source>User login failed - Internet connection problem?</source>
        <translation>Échec de la connexion de l&apos;utilisateur - Problème de connexion Internet ?</translation>
    </message>
    <message>
        <source>This building is already listed  by another company, change the GUID to solve this problem.</source>
        <translation>Ce bâtiment est déjà référencé par une autre société, changez le GUID pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>Error occurs in calculation process (is the building yours?), change the GUID to solve this problem.</source>
        <translation>Une erreur s&apos;est produite lors du calcul (ce bâtiment est-il bien le vôtre ?), changez le GUID pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>Data from your sylvor configuration (sv-start Client info)</source>
        <translation>Données issues de votre configuration sylvor (infos client sv-start)</translation>
    </message>
    <message>
        <source>Your username must be at least 4 characters long (no special characters allowed)</source>
        <translation>Votre nom d&apos;utilisateur doit comporter au moins 4 caractères (caractères spéciaux non autorisés)</translation>
    </message>
    <message>
        <source>Your email has a wrong format.</source>
        <translation>Le format de votre e-mail est incorrect.</translation>
    </message>
    <message>
        <source>All parts are automatically connected to each other if there is contact (or collision) between them.</source>
        <translation>Toutes les pièces sont automatiquement connectées entre elles s&apos;il y a contact (ou collision) entre elles.</translation>
    </message>
    <message>
        <source>Parts are connected to each other only if there is contact (or collision) between them AND if the connection between these parts is allowed.</source>
        <translation>Les pièces ne sont connectées entre elles que s&apos;il y a contact (ou collision) entre elles ET si la connexion entre ces pièces est autorisée.</translation>
    </message>
    <message>
        <source>All parts are recognised as statically exportable.</source>
        <translation>Toutes les pièces sont reconnues comme exportables en statique.</translation>
    </message>
    <message>
        <source>The selected parts are not exported and are recognised as assembly parts (shoes, plates, etc.) between parts.</source>
        <translation>Les pièces sélectionnées ne sont pas exportées et sont reconnues comme des pièces d&apos;assemblage (sabots, platines, etc.) entre pièces.</translation>
    </message>
    <message>
        <source>Climate zones and building position</source>
        <translation>Zones climatiques et position du bâtiment</translation>
    </message>
    <message>
        <source>Change of climate zones in the Eskol software, Nivalo detects a mismatch between the zones and the position of the building..</source>
        <translation>Modification des zones climatiques dans le logiciel Eskol, Nivalo détecte une incohérence entre les zones et la position du bâtiment..</translation>
    </message>
    <message>
        <source>* The climate zones are deduced from the position of the building.</source>
        <translation>* Les zones climatiques sont déduites de la position du bâtiment.</translation>
    </message>
    <message>
        <source>* Connection with the website interrupted (corrupted data)</source>
        <translation>* Connexion avec le site internet interrompue (données corrompues)</translation>
    </message>
    <message>
        <source>Snow - Region</source>
        <translation>Neige - Région</translation>
    </message>
    <message>
        <source>Snow - Coef. Exposition</source>
        <translation>Neige - Coef. d&apos;exposition</translation>
    </message>
    <message>
        <source>Snow - Coef. Thermique</source>
        <translation>Neige - Coef. thermique</translation>
    </message>
    <message>
        <source>Wind - Region</source>
        <translation>Vent - Région</translation>
    </message>
    <message>
        <source>Wind - Reference dynamic pressure (qp0)</source>
        <translation>Vent - Pression dynamique de référence (qp0)</translation>
    </message>
    <message>
        <source>Wind - Ground category (Rugosity)</source>
        <translation>Vent - Catégorie de terrain (Rugosité)</translation>
    </message>
    <message>
        <source>Wind - Type of obstacles (Orography)</source>
        <translation>Vent - Type d&apos;obstacles (Orographie)</translation>
    </message>
    <message>
        <source>Wind - (Ac) Relative altitude of the site</source>
        <translation>Vent - (Ac) Altitude relative du site</translation>
    </message>
    <message>
        <source>Wind - H: Height of the obstacle</source>
        <translation>Vent - H : Hauteur de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Wind - Lu: Length of the obstacle</source>
        <translation>Vent - Lu : Longueur de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Wind - X: Distance to the top of the obstacle</source>
        <translation>Vent - X : Distance au sommet de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Wind - Height for dynamic pressure</source>
        <translation>Vent - Hauteur pour la pression dynamique</translation>
    </message>
    <message>
        <source>Seism - Zone</source>
        <translation>Séisme - Zone</translation>
    </message>
    <message>
        <source>Seism - Importance</source>
        <translation>Séisme - Catégorie d&apos;importance</translation>
    </message>
    <message>
        <source>Seism - Soil class</source>
        <translation>Séisme - Classe de sol</translation>
    </message>
    <message>
        <source>Seism - Coef. q </source>
        <translation>Séisme - Coef. q </translation>
    </message>
    <message>
        <source>Permanent loads</source>
        <translation>Charges Permanentes</translation>
    </message>
    <message>
        <source>Variables loads</source>
        <translation>Charges Variables</translation>
    </message>
    <message>
        <source> (Floor A)</source>
        <translation> (Plancher A)</translation>
    </message>
    <message>
        <source> (Floor B)</source>
        <translation> (Plancher B)</translation>
    </message>
    <message>
        <source> (Floor C)</source>
        <translation> (Plancher C)</translation>
    </message>
    <message>
        <source> (Floor D)</source>
        <translation> (Plancher D)</translation>
    </message>
    <message>
        <source> (Floor E)</source>
        <translation> (Plancher E)</translation>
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
        <translation> (Toiture H)</translation>
    </message>
    <message>
        <source>Snow </source>
        <translation>Neige </translation>
    </message>
    <message>
        <source>Redistribution </source>
        <translation>Redistribution </translation>
    </message>
    <message>
        <source>Exceptional snow</source>
        <translation>Neige exceptionnelle</translation>
    </message>
    <message>
        <source>Exc. snow</source>
        <translation>Neige exc.</translation>
    </message>
    <message>
        <source>Normal wind </source>
        <translation>Vent normal </translation>
    </message>
    <message>
        <source>Seismic loads</source>
        <translation>Charges sismiques</translation>
    </message>
    <message>
        <source>Thermal loads</source>
        <translation>Charges thermiques</translation>
    </message>
    <message>
        <source>ELU-STR</source>
        <translation>ELU-STR</translation>
    </message>
    <message>
        <source>ELU-Accidental</source>
        <translation>ELU-Accidentel</translation>
    </message>
    <message>
        <source>ELU-Fire</source>
        <translation>ELU-Incendie</translation>
    </message>
    <message>
        <source>ELU-Seismic</source>
        <translation>ELU-Sismique</translation>
    </message>
    <message>
        <source>ELS-UINST (Instantaneous deformations)</source>
        <translation>ELS-UINST (Flèches instantanées)</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations)</source>
        <translation>ELS-UFIN (Flèches finales)</translation>
    </message>
    <message>
        <source>ELS-GPhase1</source>
        <translation>ELS-GPhase1</translation>
    </message>
    <message>
        <source>ELS-CR (Rare cases)</source>
        <translation>ELS-CR (Cas rares)</translation>
    </message>
    <message>
        <source>ELS-FR (Frequent cases)</source>
        <translation>ELS-FR (Cas fréquents)</translation>
    </message>
    <message>
        <source>ELS-QP (Quasi permanent cases)</source>
        <translation>ELS-QP (Cas quasi permanents)</translation>
    </message>
    <message>
        <source>ELS-QPFIN-Method1</source>
        <translation>ELS-QPFIN-Méthode1</translation>
    </message>
    <message>
        <source>ELS-QPINST-Method1</source>
        <translation>ELS-QPINST-Méthode1</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations - Rare cases)</source>
        <translation>ELS-UFIN (Flèches finales - Cas rares)</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations - Frequent cases)</source>
        <translation>ELS-UFIN (Flèches finales - Cas fréquents)</translation>
    </message>
    <message>
        <source>ELS-QPFIN (Rare cases)</source>
        <translation>ELS-QPFIN (Cas rares)</translation>
    </message>
    <message>
        <source>ELS-QPINST (Rare cases)</source>
        <translation>ELS-QPINST (Cas rares)</translation>
    </message>
    <message>
        <source>ELS-QPFIN (Frequent cases)</source>
        <translation>ELS-QPFIN (Cas fréquents)</translation>
    </message>
    <message>
        <source>ELS-QPINST (Frequent cases)</source>
        <translation>ELS-QPINST (Cas fréquents)</translation>
    </message>
    <message>
        <source>Steel connections</source>
        <translation>Assemblages métalliques</translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation>Poutre Poteau</translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation>Poutre Poutre</translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation>Pied de poteau</translation>
    </message>
    <message>
        <source>End Plate</source>
        <translation>Platine d&apos;about</translation>
    </message>
    <message>
        <source>Cleat</source>
        <translation>Cornière</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>Éclisse</translation>
    </message>
    <message>
        <source>Stiffener</source>
        <translation>Raidisseur</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Renfort</translation>
    </message>
    <message>
        <source>Concrete support</source>
        <translation>Support béton</translation>
    </message>
    <message>
        <source>Incorrect part selection</source>
        <translation>Sélection de pièce incorrecte</translation>
    </message>
    <message>
        <source>Incorrect parts selection</source>
        <translation>Sélection de pièces incorrecte</translation>
    </message>
    <message>
        <source>Steel profile not recognised.</source>
        <translation>Profilé métallique non reconnu.</translation>
    </message>
    <message>
        <source>The selected column is not vertical.</source>
        <translation>Le poteau sélectionné n&apos;est pas vertical.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not identical.</source>
        <translation>Les 2 profilés métalliques ne sont pas identiques.</translation>
    </message>
    <message>
        <source>The 2 steel profiles are not in contact.</source>
        <translation>Les 2 profilés métalliques ne sont pas en contact.</translation>
    </message>
    <message>
        <source>The section of the supported beam must be smaller than that of the supporting beam.</source>
        <translation>La section de la poutre portée doit être inférieure à celle de la poutre porteuse.</translation>
    </message>
    <message>
        <source>The bottom of the supported beam must be higher than the bottom of the supporting beam.</source>
        <translation>Le dessous de la poutre portée doit être plus haut que le dessous de la poutre porteuse.</translation>
    </message>
    <message>
        <source>Your profiles are not in contact.</source>
        <translation>Vos profilés ne sont pas en contact.</translation>
    </message>
    <message>
        <source>The length axes of your parts (X) must be horizontal.</source>
        <translation>Les axes de longueur de vos pièces (X) doivent être horizontaux.</translation>
    </message>
    <message>
        <source>The width axes of your parts (Y) are not compatible.</source>
        <translation>Les axes de largeur de vos pièces (Y) ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Conflicting connector definition (Sylvor vs Eskol)</source>
        <translation>Définition d&apos;assemblage contradictoire (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>The steel profiles are not the same in Sylvor and Eskol or their axes have been changed.</source>
        <translation>Les profilés métalliques ne sont pas les mêmes dans Sylvor et Eskol ou leurs axes ont été modifiés.</translation>
    </message>
    <message>
        <source>Modification of the building definition</source>
        <translation>Modification de la définition du bâtiment</translation>
    </message>
    <message>
        <source>You have changed the height of the dynamic pressure, the other changes (such as terrain category or obstacle type) will be reset..</source>
        <translation>Vous avez modifié la hauteur de la pression dynamique, les autres modifications (comme la catégorie de terrain ou le type d&apos;obstacle) seront réinitialisées..</translation>
    </message>
    <message>
        <source>Simple Element Export</source>
        <translation>Export d&apos;élément simple</translation>
    </message>
    <message>
        <source>Missing support !! two supports required, export aborted.</source>
        <translation>Appui manquant !! deux appuis requis, export abandonné.</translation>
    </message>
    <message>
        <source>Too many supports !! eight supports max required, export aborted.</source>
        <translation>Trop d&apos;appuis !! huit appuis au maximum, export abandonné.</translation>
    </message>
    <message>
        <source>No support found in contact with the element, export aborted.</source>
        <translation>Aucun appui trouvé au contact de l'élément, export abandonné.</translation>
    </message>
    <message>
        <source>Study &quot;%1&quot; created in Eskol.</source>
        <translation>Étude « %1 » créée dans Eskol.</translation>
    </message>
    <message>
        <source>The zoning service could not be reached (no network, no route to the server or no answer in time): check your connection and try again.</source>
        <translation>Le service de zonage n'a pas pu être joint (pas de réseau, pas de route vers le serveur ou pas de réponse à temps) : vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Steel connector</source>
        <translation>Assemblage métallique</translation>
    </message>
    <message>
        <source>Some assemblies have been detected in your study. Would you like to import or update them?</source>
        <translation>Des assemblages ont été détectés dans votre étude. Voulez-vous les importer ou les mettre à jour ?</translation>
    </message>
    <message>
        <source>Assembly type unknown - copy interrupted</source>
        <translation>Type d&apos;assemblage inconnu - copie interrompue</translation>
    </message>
    <message>
        <source>Assembly type unknown - delete interrupted</source>
        <translation>Type d&apos;assemblage inconnu - suppression interrompue</translation>
    </message>
    <message>
        <source>The connection %1 could not be rebuilt: its members are no longer in contact. Its parts and its stored design are kept as they were.</source>
        <translation>L&apos;assemblage %1 n&apos;a pas pu être reconstruit : ses éléments ne sont plus en contact. Ses pièces et sa définition enregistrée sont conservées telles quelles.</translation>
    </message>
    <message>
        <source>The connection %1 could not be stored in the project: its design was not applied and the stored connection is kept.</source>
        <translation>L&apos;assemblage %1 n&apos;a pas pu être enregistré dans le projet : sa définition n&apos;a pas été appliquée et l&apos;assemblage enregistré est conservé.</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit (%3 to %4).</source>
        <translation>Le document de l&apos;assemblage est refusé : %1 = %2 ne convient pas (de %3 à %4).</translation>
    </message>
    <message>
        <source>The connection document is refused: %1 = %2 does not fit: a size must be above %3 and at most %4.</source>
        <translation>Le document de l&apos;assemblage est refusé : %1 = %2 ne convient pas : une dimension doit être supérieure à %3 et au plus égale à %4.</translation>
    </message>
    <message>
        <source>Sylvor did not create the part %2 of the connection %1: the connection is incomplete and is not copied.</source>
        <translation>Sylvor n&apos;a pas créé la pièce %2 de l&apos;assemblage %1 : l&apos;assemblage est incomplet et n&apos;est pas copié.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read: it was not sent to Eskol.</source>
        <translation>La définition enregistrée dans le projet pour l&apos;assemblage %1 n&apos;a pas pu être lue : elle n&apos;a pas été envoyée à Eskol.</translation>
    </message>
    <message>
        <source>The design stored in the project for the connection %1 could not be read; the connection was deleted all the same.</source>
        <translation>La définition enregistrée dans le projet pour l&apos;assemblage %1 n&apos;a pas pu être lue ; l&apos;assemblage a tout de même été supprimé.</translation>
    </message>
    <message>
        <source>Copy assembly</source>
        <translation>Copier l&apos;assemblage</translation>
    </message>
    <message>
        <source>Open/View this study</source>
        <translation>Ouvrir/Afficher cette étude</translation>
    </message>
    <message>
        <source>Import/Create this study in 3D</source>
        <translation>Importer/Créer cette étude en 3D</translation>
    </message>
    <message>
        <source>Delete assembly (in 3D)</source>
        <translation>Supprimer l&apos;assemblage (en 3D)</translation>
    </message>
    <message>
        <source>Activate elements</source>
        <translation>Activer les éléments</translation>
    </message>
    <message>
        <source>Show only those elements</source>
        <translation>Afficher uniquement ces éléments</translation>
    </message>
    <message>
        <source>Hide those elements</source>
        <translation>Masquer ces éléments</translation>
    </message>
    <message>
        <source>Link the static study to one or more elements</source>
        <translation>Lier l&apos;étude statique à un ou plusieurs éléments</translation>
    </message>
    <message>
        <source>Unlink the static study from its elements</source>
        <translation>Délier l&apos;étude statique de ses éléments</translation>
    </message>
    <message>
        <source>Delete the static study (in Eskol)</source>
        <translation>Supprimer l&apos;étude statique (dans Eskol)</translation>
    </message>
    <message>
        <source>Anchor rod (simple)</source>
        <translation>Tige d&apos;ancrage (droite)</translation>
    </message>
    <message>
        <source>Anchor rod (hook)</source>
        <translation>Tige d&apos;ancrage (crosse)</translation>
    </message>
    <message>
        <source>Anchor rod (circular washer)</source>
        <translation>Tige d&apos;ancrage (rondelle circulaire)</translation>
    </message>
    <message>
        <source>Anchor rod (square washer)</source>
        <translation>Tige d&apos;ancrage (rondelle carrée)</translation>
    </message>
    <message>
        <source>to %1.</source>
        <translation>à %1.</translation>
    </message>
</context>
<context>
    <name>VLXML</name>
    <message>
        <source>Fail to Import </source>
        <translation>Échec de l&apos;import </translation>
    </message>
</context>
</TS>
