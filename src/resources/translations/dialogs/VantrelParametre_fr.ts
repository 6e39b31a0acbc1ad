<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelParameterClass</name>
    <message>
        <source>Automatic start when Sylvor starts up</source>
        <translation>Démarrage automatique au lancement de Sylvor</translation>
    </message>
    <message>
        <source>Reserved user attributes range</source>
        <translation>Plage des attributs utilisateur réservés</translation>
    </message>
    <message>
        <source>N° attr.</source>
        <translation>N° attr.</translation>
    </message>
    <message>
        <source>to 31</source>
        <translation>à 31</translation>
    </message>
    <message>
        <source>Automatic 3D backup (on start)</source>
        <translation>Sauvegarde 3D automatique (au démarrage)</translation>
    </message>
    <message>
        <source>Automatic backup of the Project/Studies</source>
        <translation>Sauvegarde automatique du projet/des études</translation>
    </message>
    <message>
        <source>(./Calcul statique/project.eskol6)</source>
        <translation>(./Calcul statique/projet.eskol6)</translation>
    </message>
    <message>
        <source>Automatic backup of export files</source>
        <translation>Sauvegarde automatique des fichiers d&apos;export</translation>
    </message>
    <message>
        <source>(./Calcul statique/project/studies.eebox6)</source>
        <translation>(./Calcul statique/projet/études.eebox6)</translation>
    </message>
    <message>
        <source>Automatic creation of an export scene (3D)</source>
        <translation>Création automatique d&apos;une scène d&apos;export (3D)</translation>
    </message>
    <message>
        <source>Creating a Log file (error handling)</source>
        <translation>Création d&apos;un fichier journal (gestion des erreurs)</translation>
    </message>
    <message>
        <source>Error management (advanced)</source>
        <translation>Gestion des erreurs (avancée)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Type of selection of parts to be exported </source>
        <translation>Type de sélection des pièces à exporter </translation>
    </message>
    <message>
        <source>By subgroup</source>
        <translation>Par sous-groupe</translation>
    </message>
    <message>
        <source>By group</source>
        <translation>Par groupe</translation>
    </message>
    <message>
        <source>By color</source>
        <translation>Par couleur</translation>
    </message>
    <message>
        <source>Automatic + User</source>
        <translation>Automatique + utilisateur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Sylvor / Eskol material link </source>
        <translation>Lien matériau Sylvor / Eskol </translation>
    </message>
    <message>
        <source>Sylvor/Eskol configuration file</source>
        <translation>Fichier de configuration Sylvor/Eskol</translation>
    </message>
    <message>
        <source>By material code only</source>
        <translation>Par code matériau uniquement</translation>
    </message>
    <message>
        <source>By configuration file only</source>
        <translation>Par fichier de configuration uniquement</translation>
    </message>
    <message>
        <source>By material code then configuration file</source>
        <translation>Par code matériau puis fichier de configuration</translation>
    </message>
    <message>
        <source>Default material </source>
        <translation>Matériau par défaut </translation>
    </message>
    <message>
        <source>Sylvor Material</source>
        <translation>Matériau Sylvor</translation>
    </message>
    <message>
        <source>Eskol ID</source>
        <translation>ID Eskol</translation>
    </message>
    <message>
        <source>Returning Materials</source>
        <translation>Retour aux matériaux</translation>
    </message>
    <message>
        <source>Material setting Connection (Sylvor / Eskol)</source>
        <translation>Paramétrage de la correspondance des matériaux (Sylvor / Eskol)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>By vantrel</source>
        <translation>Par vantrel</translation>
    </message>
    <message>
        <source>By Init Eskol file</source>
        <translation>Par fichier d&apos;initialisation Eskol</translation>
    </message>
    <message>
        <source>Exceptional Snow</source>
        <translation>Neige exceptionnelle</translation>
    </message>
    <message>
        <source>Snow redistributions</source>
        <translation>Redistributions de neige</translation>
    </message>
    <message>
        <source>Roof Exploitation (Cat. H)</source>
        <translation>Exploitation de toiture (Cat. H)</translation>
    </message>
    <message>
        <source> Generation of load cases </source>
        <translation> Génération des cas de charge </translation>
    </message>
    <message>
        <source>Type ELS-CR (Steel parts)</source>
        <translation>Type ELS-CR (pièces acier)</translation>
    </message>
    <message>
        <source>Type ELU-FIRE - Fire check</source>
        <translation>Type ELU-FEU - Vérification au feu</translation>
    </message>
    <message>
        <source>Type ELU-SISM - Seismic check</source>
        <translation>Type ELU-SISM - Vérification sismique</translation>
    </message>
    <message>
        <source> Linear combinations </source>
        <translation> Combinaisons linéaires </translation>
    </message>
    <message>
        <source>Roof Expl. compatibility with Snow &amp;&amp; Wind</source>
        <translation>Compatibilité Expl. toiture avec Neige &amp;&amp; Vent</translation>
    </message>
    <message>
        <source>Limitation of the number of variable support charges.</source>
        <translation>Limitation du nombre de charges variables d&apos;accompagnement.</translation>
    </message>
    <message>
        <source>Number of variable support charges.</source>
        <translation>Nombre de charges variables d&apos;accompagnement.</translation>
    </message>
    <message>
        <source> Linear combinations (advanced) </source>
        <translation> Combinaisons linéaires (avancé) </translation>
    </message>
    <message>
        <source>Change the Eskol project associated with 3D</source>
        <translation>Changer le projet Eskol associé à la 3D</translation>
    </message>
    <message>
        <source>Init. Eskol File :</source>
        <translation>Fichier Init. Eskol :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose your initialization file previously saved in your Eskol software (Analysis tab: Save list and calculation properties).&lt;/p&gt;&lt;p&gt;Note: Currently only elementary cases and linear combinations are saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choisissez votre fichier d&apos;initialisation enregistré auparavant dans votre logiciel Eskol (onglet Analyse : Enregistrer la liste et les propriétés de calcul).&lt;/p&gt;&lt;p&gt;Remarque : actuellement, seuls les cas élémentaires et les combinaisons linéaires sont enregistrés.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Case management and load combinations</source>
        <translation>Gestion des cas et combinaisons de charges</translation>
    </message>
    <message>
        <source>User warning if Section/Material change</source>
        <translation>Avertir l&apos;utilisateur en cas de changement de section/matériau</translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Éléments simples</translation>
    </message>
    <message>
        <source>Actually no options</source>
        <translation>Aucune option pour l&apos;instant</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Fermes prédéfinies</translation>
    </message>
    <message>
        <source>Consideration of floor thicknesses</source>
        <translation>Prise en compte des épaisseurs de plancher</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Contreventements</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Assemblages</translation>
    </message>
    <message>
        <source>Gross export of neutral fibers</source>
        <translation>Export brut des fibres neutres</translation>
    </message>
    <message>
        <source>(intersection management in Eskol)</source>
        <translation>(gestion des intersections dans Eskol)</translation>
    </message>
    <message>
        <source>Export Surface</source>
        <translation>Exporter les surfaces</translation>
    </message>
    <message>
        <source>Export Envelop (Wall, roof, floor)</source>
        <translation>Exporter l&apos;enveloppe (mur, toiture, plancher)</translation>
    </message>
    <message>
        <source>Automatique creation (supports, columns)</source>
        <translation>Création automatique (appuis, poteaux)</translation>
    </message>
    <message>
        <source>Management of irregular parts (Curve, Variable inertia)</source>
        <translation>Gestion des pièces irrégulières (courbes, inertie variable)</translation>
    </message>
    <message>
        <source>Automatic removal of part overruns</source>
        <translation>Suppression automatique des dépassements de pièces</translation>
    </message>
    <message>
        <source>Simplification of the model (make nodes close canonical) </source>
        <translation>Simplification du modèle (rendre canoniques les nœuds proches) </translation>
    </message>
    <message>
        <source>Removal of small volumes of Height/Length ratio less than 3 and volume less than the volume below</source>
        <translation>Suppression des petits volumes de rapport hauteur/longueur inférieur à 3 et de volume inférieur au volume ci-dessous</translation>
    </message>
    <message>
        <source>Automatic removal of volumes below</source>
        <translation>Suppression automatique des volumes inférieurs à</translation>
    </message>
    <message>
        <source>(Echantignoles for example)</source>
        <translation>(Échantignoles par exemple)</translation>
    </message>
    <message>
        <source>Automated management of relaxations</source>
        <translation>Gestion automatique des relâchements</translation>
    </message>
    <message>
        <source>(articulations at the ends of parts)</source>
        <translation>(articulations aux extrémités des pièces)</translation>
    </message>
    <message>
        <source>Default consideration of dead weight</source>
        <translation>Prise en compte par défaut du poids propre</translation>
    </message>
    <message>
        <source>Save (project only) and Exit</source>
        <translation>Enregistrer (projet uniquement) et quitter</translation>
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
    <message>
        <source>Configuration vantrel...</source>
        <translation>Configuration vantrel...</translation>
    </message>
</context>
</TS>
