<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durée doit être comprise entre 0 et 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Sans pré-enregistrement</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25s</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>La durée doit être comprise entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vidéo et audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>VARD_H264</source>
        <translation>VARD_H264</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Le débit max doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervalle d&apos;images I ne peut pas être vide.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervalle d&apos;images I doit être compris entre 1 et 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Le débit max ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Le débit max doit être compris entre 32 et 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>L&apos;intervalle doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Le nombre doit être compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Le mot de passe doit comporter de 8 à 16 caractères et combiner au moins deux types parmi&#xa0;: chiffres, minuscules, majuscules et caractères spéciaux.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Utilisez uniquement des caractères ASCII imprimables&#xa0;: lettres, chiffres, espaces et symboles d&apos;un clavier anglais.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est déjà atteint.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Connectez-vous au compte %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Échec de l&apos;obtention de la liste des régions.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Sélectionnez une région</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Échec de la connexion à %1&#xa0;: la région du compte n&apos;est pas desservie par ce client.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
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
        <source>Log in to %1 first.</source>
        <translation>Connectez-vous d&apos;abord à %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Sélectionnez au moins un appareil.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Le n° de port doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nom de l&apos;appareil / N° de série</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nom de domaine de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Échec de la modification de l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Échec de l&apos;ajout&#xa0;!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est déjà atteint.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Appareils en échec&#xa0;:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canal de cet appareil est en vue en direct ou en enregistrement. Arrêtez-le avant de continuer&#xa0;!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>L&apos;appareil est en cours de diffusion vocale. Arrêtez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Cet appareil existe déjà.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>L&apos;ID de l&apos;appareil ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Le nom de domaine de l&apos;appareil ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Cet ID d&apos;appareil existe déjà.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresse DNS&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>Échec de la modification du NVR&#xa0;!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Ce NVR existe déjà.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identifiant de l&apos;appareil ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Échec de la modification du serveur de flux&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Activer la vue auto</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Effacer les infos</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Désactiver la vue auto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;alarme&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;événement&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Vue d&apos;alarme&#xa0;: cette fonction arrivera dans une version ultérieure du client.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Droit insuffisant&#xa0;: e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>L&apos;annotation n&apos;a pas été enregistrée dans le journal d&apos;alarmes&#xa0;: l&apos;alarme a été journalisée pour un autre utilisateur ou ne l&apos;a pas été du tout.</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Source de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détail de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenu de l&apos;alarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Direct</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Cette opération arrêtera toutes les séquences de vue en direct. Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Échec du démarrage de la lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Sélectionner un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Échec de la capture&#xa0;!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Démarrer la lecture locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arrêter la lecture locale</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Les images du fichier vidéo ne peuvent pas être décodées.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Démarrer l&apos;enregistrement du direct</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arrêter l&apos;enregistrement du direct</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Diffusion démarrée.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Diffusion arrêtée.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Diffusion vers %1 appareil(s).</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Aucune diffusion en cours. Cochez les appareils vers lesquels diffuser.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Le nombre total de patrouilles a atteint le maximum.</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Camera01</translation>
    </message>
</context>
<context>
    <name>CConfigTransfer</name>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Droit insuffisant&#xa0;: importation du fichier de configuration.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Sélectionnez un fichier de base de données</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Fichiers de base de données</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importation dans la base de données</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: l&apos;importation de ce fichier n&apos;est pas autorisée. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importation dans la base de données en cours.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Base de données importée. Redémarrez le logiciel.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importer le fichier de configuration du client</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Droit insuffisant&#xa0;: exportation du fichier de configuration.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exporter le fichier de base de données</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Exportation de la base de données</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Base de données exportée.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exporter le fichier de configuration du client</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 n&apos;est pas du texte.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 dépasse %2 octets.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Le n° de port n&apos;est pas un nombre compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Le type de connexion n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Le type de connexion est inconnu.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l&apos;appareil</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Adresse multicast</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Appareil « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>Les appareils de la base de données ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Échec de l&apos;importation de la base de données, ces lignes contiennent des valeurs inutilisables&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Le n° de port n&apos;est pas un nombre compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Serveur de flux « %1 » : %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Utilisateur « %1 » : %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Groupe « %1 » : %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Le niveau d&apos;utilisateur est inconnu.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Index du groupe</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Les définitions des tables du client ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>La table « %1 » contient des valeurs qui ne tiennent pas dans leurs colonnes (lignes)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>La table « %1 » ne peut pas être lue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Cette opération arrêtera toutes les séquences de vue en direct. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vue principale&#xa0;: vue en direct et lecture&#xa0;; opérations vidéo </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(capture d&apos;image, enregistrement, commande PTZ, etc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vue carte&#xa0;: gestion et affichage des cartes et points actifs&#xa0;; opérations sur les cartes </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(zoom avant/arrière, affichage des points actifs et des alarmes, etc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Recherche d&apos;événements&#xa0;: recherche et lecture des enregistrements d&apos;événements.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Lecture&#xa0;: recherche et lecture des enregistrements distants.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import de caméras&#xa0;: ajout, modification et suppression de groupes&#xa0;; import/export de caméras.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Recherche dans le journal local&#xa0;: recherche, consultation et sauvegarde des journaux locaux (alarmes, opérations, système).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Gestion des utilisateurs&#xa0;: ajout, modification et suppression des utilisateurs&#xa0;; attribution des droits de chacun.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestion des DVR&#xa0;: ajout, modification et suppression des encodeurs&#xa0;; configuration des paramètres </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(réseau, entrées/sorties d&apos;alarme, disque dur, etc.) des appareils ajoutés.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Gestion des NVR&#xa0;: ajout, modification et suppression des serveurs de stockage&#xa0;; configuration des paramètres </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(planning d&apos;enregistrement, réseau, disque dur, etc.) des serveurs ajoutés.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Serveur de flux&#xa0;: ajout, modification et suppression des serveurs de flux&#xa0;; configuration des paramètres </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configuration caméra&#xa0;: configuration des paramètres des caméras </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(qualité d&apos;image, planning d&apos;enregistrement, détection de mouvement, etc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configuration des paramètres généraux </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(dossiers d&apos;enregistrement des fichiers, son d&apos;alarme, e-mail, etc.).</translation>
    </message>
</context>
<context>
    <name>CCustomLayoutEdit</name>
    <message>
        <source>3 x 3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4 x 4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5 x 5</translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation>6 x 6</translation>
    </message>
    <message>
        <source>Edit Custom Layout</source>
        <translation>Modifier la disposition personnalisée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Ce nom de disposition existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Le fichier de disposition personnalisée n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Voulez-vous enregistrer les modifications de la disposition&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Voulez-vous vraiment supprimer la disposition personnalisée sélectionnée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: impossible d&apos;accéder au fichier. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: impossible d&apos;accéder au dossier. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: le fichier de base de données n&apos;existe pas. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: les fichiers de base de données n&apos;ont pas pu être traités. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: échec de la compression des fichiers. Code d&apos;erreur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Paramètres non valides&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: échec de la décompression des fichiers. Code d&apos;erreur&#xa0;: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Aucune base de données importée. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Base de données non reconnue&#xa0;: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Aucun fichier ne peut être importé.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Le n° de port doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Ajout réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Appareils dont l&apos;importation a échoué&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Droit insuffisant&#xa0;: ajout d&apos;appareil.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est déjà atteint.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Droit insuffisant&#xa0;: suppression d&apos;appareil.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de cet appareil est en vue en direct ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Droit insuffisant&#xa0;: configuration à distance.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1&#xa0;: session expirée. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Droit insuffisant&#xa0;: modification d&apos;appareil.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activation...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Échec de l&apos;opération&#xa0;!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>L&apos;appareil est activé.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est déjà atteint.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Sélectionnez un seul appareil.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Sélectionnez d&apos;abord un appareil.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Seuls les appareils inactifs peuvent être activés.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>État d&apos;armement</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Désarmé</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Armer</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Désarmer</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importer dans un groupe</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacité totale du disque (Go)&#xa0;:</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Espace libre total (Go)&#xa0;:</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Échec de l&apos;obtention de la capacité du disque.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Agrégation&#xa0;:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1&#xa0;:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2&#xa0;:</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Envoi&#xa0;: %1 kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Réception&#xa0;: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Captures locales</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>La recherche de captures est limitée à une période d&apos;un mois.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Taille (Ko)&#xa0;:</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Choisissez une image.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Droit insuffisant&#xa0;: sauvegarde des captures.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Certains fichiers existent déjà. Voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Fichiers enregistrés.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Échec de l&apos;enregistrement des fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Échec de la suppression du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La taille des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Extraits locaux</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Taille (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Choisissez un extrait.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Droit insuffisant&#xa0;: sauvegarde des enregistrements.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>extrait</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>La taille des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Caméra associée</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nom du point actif</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Couleur du point actif</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informations de la carte</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Le chemin du fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Le fichier de carte dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>L&apos;image de la carte dépasse %1 x %1 pixels.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Échec du chargement du fichier de carte.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Le fichier de carte n&apos;est pas une image PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Le fichier de carte est tronqué&#xa0;: son image est incomplète.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Carte associée</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nom de la zone active</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Couleur de la zone active</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Le nom n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Erreur d&apos;interphonie.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Séparez les mots-clés par des espaces.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Rechercher un point actif...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Les points actifs et zones actives de cette carte seront supprimés. Voulez-vous vraiment supprimer cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Voulez-vous vraiment supprimer ce point actif&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Voulez-vous vraiment supprimer les zones actives&#xa0;?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Aucune carte.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Aucune carte, ou toutes les cartes sont déjà liées à des zones actives.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Aucune caméra.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Aucune caméra, ou toutes les caméras sont déjà liées à des points actifs.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Appareil </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> : heure synchronisée.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> : échec de la synchronisation de l&apos;heure.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Changer de canal</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sélectionnez un canal</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Droit insuffisant&#xa0;: capture à distance.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Droit insuffisant&#xa0;: enregistrement à distance.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrer l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Erreur réseau pendant la lecture à distance&#xa0;: la lecture est interrompue.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Délai d&apos;obtention du flux dépassé.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Les images du fichier vidéo ne peuvent pas être décodées.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Voulez-vous arrêter la lecture et continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Le canal zéro ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche d&apos;enregistrements distants</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Aucun canal n&apos;est disponible.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Aucun canal ne dispose du droit de lecture à distance.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Sélectionnez le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement de fichiers distants</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement de fichiers distants</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Effacer le texte</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Ce nom de groupe existe déjà.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Ouvrir l&apos;assistant</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Bienvenue dans </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> : assistant d&apos;ajout de caméras</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Cet assistant vous aide à ajouter les caméras et à configurer ce qu&apos;il faut pour qu&apos;elles fonctionnent normalement.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Renommer la caméra</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Droit insuffisant&#xa0;: ajout de groupe.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est déjà atteint.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Droit insuffisant&#xa0;: modification de groupe.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Droit insuffisant&#xa0;: modification de caméra.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Droit insuffisant&#xa0;: suppression de caméra.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Cette caméra est en vue en direct ou en lecture. Voulez-vous vraiment la supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Droit insuffisant&#xa0;: suppression de groupe.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Une caméra de ce groupe est en vue en direct ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Supprimer la caméra</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Échec du renommage de la caméra&#xa0;!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Droit insuffisant&#xa0;: gestion des caméras.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Une caméra de ce groupe est en vue en direct ou en lecture.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Échec du déplacement des caméras&#xa0;!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Caméras en échec&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Ce groupe est en séquence de vue en direct. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tous les canaux de cet appareil existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Sélectionnez un groupe.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Sélectionnez un seul groupe.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Droit insuffisant&#xa0;: ajout de groupe.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Sélectionnez une caméra.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Une caméra de ce groupe est en vue en direct. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Les canaux sélectionnés existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Droit insuffisant&#xa0;: ajout d&apos;appareil.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;appareils est déjà atteint.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Droit insuffisant&#xa0;: modification d&apos;appareil.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Droit insuffisant&#xa0;: suppression d&apos;appareil.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de cet appareil est en vue en direct ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Droit insuffisant&#xa0;: configuration à distance.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrêtez d&apos;abord le téléchargement.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Échec de l&apos;ajout du repère&#xa0;!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter un repère personnalisé</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Droit insuffisant&#xa0;: enregistrement à distance.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Lecture normale</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Téléchargement terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Erreur pendant la lecture de la caméra %1&#xa0;: lecture arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Erreur pendant le téléchargement de la caméra %1&#xa0;: téléchargement arrêté&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Le clavier est en mode de changement de fenêtre.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Le clavier est en mode de commande PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Table différente&#xa0;:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Table absente&#xa0;:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Caméra zéro</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque dur plein</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Alarme VCA franchissement de ligne</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarme VCA intrusion</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarme perte de mise au point</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarme détection de visage</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarme changement de scène</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarme anomalie audio</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarme variation brusque audio</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarme disque dur non formaté</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarme erreur lecture/écriture disque dur</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme standard vidéo incompatible</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illégal</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalie du signal vidéo</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalie de la grappe RAID</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution d&apos;entrée/d&apos;enregistrement incompatible</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, appareil&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, NVR&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, décodeur&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Alarmes TOR</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Alarmes analogiques</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Alarmes de panne</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Carte fille retirée</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Carte fille insérée</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Température au-dessus du maximum</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Température en dessous du minimum</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Anomalie du ventilateur</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Anomalie du sous-système</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Anomalie optique</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Anomalie du panneau avant</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Erreur de base de données, réinstallez la base de données. Code&#xa0;:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Mise à niveau de la base de données en cours.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;image disque de la base de données est corrompue, tentative de réparation.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prise en compte après redémarrage.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Initialisation des paramètres, veuillez patienter...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Initialisation du client...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Restauration de l&apos;état...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Le client est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>La résolution d&apos;affichage est inférieure à 1024*768. Voulez-vous vraiment démarrer le programme&#xa0;?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Le client ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Échec de l&apos;allocation mémoire, redémarrez le programme.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Erreur de base de données détectée, redémarrez le programme. Code d&apos;erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Erreur inconnue détectée, redémarrez le programme. Code d&apos;erreur de premier niveau&#xa0;: %1. Code d&apos;erreur de second niveau&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Ajouter une disposition personnalisée</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Ce nom de disposition existe déjà.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Mot de passe par défaut restauré.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Échec de la restauration du mot de passe par défaut&#xa0;!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Le mot de passe est réinitialisé.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Échec de l&apos;opération&#xa0;!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Échec de l&apos;exportation.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Exportation terminée.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Le chemin du fichier est trop long. Choisissez un fichier dont le chemin fait moins de 260 octets.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Importation réussie.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier le repère</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Heure du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nom du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Le nom du repère ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détail de l&apos;alarme</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La recherche dans le journal est limitée à une période d&apos;un mois.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Recherche dans le journal local</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Aucun journal à sauvegarder.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Sauvegarde du journal local</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Échec de la sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Les lignes contiennent du texte qui ne peut pas être écrit dans le fichier.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Séparez les mots-clés par des espaces.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Sélectionner le fichier de sauvegarde du journal</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque dur plein</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarme disque dur non formaté</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarme erreur lecture/écriture disque dur</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme standard vidéo incompatible</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illégal</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarme erreur de signal vidéo</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Alarme VCA franchissement de ligne</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarme VCA intrusion</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarme détection de visage</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarme perte de mise au point</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarme changement de scène</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarme anomalie audio</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarme variation brusque audio</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Vue en direct réseau</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Paramètres des canaux</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Affichage d&apos;un fichier de capture</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lecture locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Sauvegarde de fichiers locaux</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Paramètres des appareils</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Recherche dans le journal</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Sauvegarde du journal</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestion des cartes</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouillage</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Journal d&apos;alarmes</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Journal système</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Afficher le panneau des groupes</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Masquer le panneau des groupes</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arrêter la séquence</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer la séquence</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Droit insuffisant&#xa0;: e-mail.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Échec de la recherche&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrêtez d&apos;abord le téléchargement des repères.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Cette opération arrêtera la vue en direct. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Cette opération arrêtera la séquence du groupe en cours. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Ce groupe est en séquence de vue en direct. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du flux.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Droit insuffisant&#xa0;: fermeture du logiciel.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Extraits locaux</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Captures</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Tous en flux principal</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tous en flux secondaire</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Prise en compte après reconnexion.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Paramètre appliqué, prise en compte après reconnexion.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux numériques est déjà atteint.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informations du canal</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Canal de l&apos;appareil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>Canal IP %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Aucun groupe ne contient la caméra de ce canal.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Groupes contenant la caméra de ce canal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>Échec de l&apos;enregistrement des canaux IP&#xa0;!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Échec de la recherche des enregistrements&#xa0;!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>Échec de la lecture des canaux IP&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Le nombre maximal de NVR est déjà atteint.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Voulez-vous vraiment supprimer le NVR sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Appeler le préréglage</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Ajouter/modifier le préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Appeler le motif</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arrêter le motif</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Commencer l&apos;enregistrement du motif</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Terminer l&apos;enregistrement du motif</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Lancer la patrouille</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arrêter la patrouille</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifier le point de patrouille</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Positionnement 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Essuie-glace</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifier le préréglage</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Ce nom de préréglage existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Préréglage supprimé.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Échec de la suppression du préréglage&#xa0;: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Arrêtez l&apos;enregistrement du motif&#xa0;!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>La durée de patrouille doit être comprise entre 1 et 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La vitesse de patrouille doit être comprise entre 1 et 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Ajouter un point de patrouille</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Préréglage </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Cette caméra n&apos;a pas de PTZ.</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Droit insuffisant&#xa0;: lecture à distance.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Sélectionnez une caméra pour la recherche.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Le numéro de carte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Le nombre de fenêtres de lecture ne peut pas dépasser %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Échec de l&apos;activation de la lecture synchronisée&#xa0;!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Échec du réglage du volume&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom du repère</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure du repère</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Limitation du débit appliquée au téléchargement.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Limitation du débit appliquée.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec de la limitation du débit.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>La période</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>: l&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Les périodes se chevauchent.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Échec du téléchargement de la période 1&#xa0;: aucune vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Échec du téléchargement de la période 2&#xa0;: aucune vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Échec du téléchargement de la période 3&#xa0;: aucune vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Échec du téléchargement de la période 4&#xa0;: aucune vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement de fichiers distants</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement de fichiers distants</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Erreur de téléchargement.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom du repère</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure du repère</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer le repère&#xa0;?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrêtez d&apos;abord le téléchargement des repères.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche d&apos;enregistrements distants</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Échec de la recherche des fichiers de repères.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Caméras dont la recherche de fichiers a échoué&#xa0;:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>aucun fichier intelligent.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Échec de l&apos;ajout du repère&#xa0;: aucune vidéo en lecture.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrêtez d&apos;abord le téléchargement.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Droit insuffisant&#xa0;: lecture à distance.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestion des repères</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correction fisheye</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Erreur réseau pendant la lecture à distance&#xa0;: la lecture est interrompue.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Tracez d&apos;abord la zone de recherche.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter un repère personnalisé</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modifier les repères</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Droit insuffisant&#xa0;: capture à distance.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Capture à distance</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Droit insuffisant&#xa0;: enregistrement à distance.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Les images du fichier vidéo ne peuvent pas être décodées.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Repère rapide</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Repère personnalisé</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Télécharger les repères</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter la vue en direct</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Lecture normale</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Couper le son</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Échec de la vue en direct&#xa0;!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Droit insuffisant&#xa0;: vue en direct.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Droit insuffisant&#xa0;: vue en direct.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>L&apos;espace disque libre est insuffisant pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Cette caméra est en cours d&apos;enregistrement&#xa0;; continuer arrêtera d&apos;abord l&apos;enregistrement. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Désactiver le zoom</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>La correction fisheye n&apos;est pas disponible pendant une séquence.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Échec du démarrage du positionnement 3D.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Commande PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter la vue en direct</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correction fisheye</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Lecture image par image</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Repère rapide</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Repère personnalisé</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Télécharger les repères</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarme d&apos;approche</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarme | Mouvement</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarme retrait d&apos;espèces</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarme et mouvement</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarme dépôt d&apos;espèces</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Enregistrement manuel</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Enregistrement intelligent</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarme vibration</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarme environnement</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Alarme intelligente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Les images du fichier vidéo ne peuvent pas être décodées.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom du repère</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure du repère</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Limitation du débit (kbps)&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Sélectionnez le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Limitation du débit appliquée.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec de la limitation du débit.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de flux</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Prise en compte après reconnexion.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Échec de la configuration à distance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Le nombre maximal de serveurs de flux est déjà atteint.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Ajouter un serveur de flux</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Une caméra est en vue en direct via ce serveur de flux.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modifier le serveur de flux</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Des caméras sont en vue en direct via ce serveur de flux. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Voulez-vous vraiment supprimer le serveur de flux sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Supprimer le serveur de flux</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Suppression réussie. Prise en compte après reconnexion.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Disposition standard de l&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Disposition personnalisée de l&apos;écran</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Le fichier vidéo ne contient pas de son.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Tracer une zone</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Toute la zone</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Événement suivant</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Échec du démarrage de l&apos;interphonie.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Entrée micro</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Entrée ligne</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>L&apos;adresse PTZ doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configuration des paramètres vidéo </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(luminosité, teinte, contraste, saturation, etc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configuration de la qualité d&apos;image, de la résolution et des autres paramètres vidéo.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configuration du planning d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configuration des paramètres d&apos;affichage&#xa0;: OSD, masque de confidentialité, etc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configuration des paramètres de détection de mouvement </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(planning d&apos;armement, actions d&apos;alarme, zone de détection, etc.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configuration des paramètres de sabotage vidéo </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configuration des paramètres de détection de perte vidéo </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(heures d&apos;armement, actions déclenchées par l&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configuration des paramètres PTZ (débit en bauds, protocole, adresse PTZ, etc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configuration des paramètres de connexion </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(protocole, type de flux, activation du serveur de flux, etc.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Les paramètres de cette page n&apos;ont pas pu être lus sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Les paramètres de qualité ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Les paramètres d&apos;enregistrement ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Les paramètres d&apos;affichage ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Les paramètres de mouvement ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Les paramètres de sabotage ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Les paramètres de perte vidéo ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Les paramètres PTZ ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Les paramètres de connexion ont été modifiés. Voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuration de la détection de sabotage</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuration de la détection de perte vidéo</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de flux</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configuration de la connexion réseau</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Prise en compte après reconnexion.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>MCAST</source>
        <translation>MCAST</translation>
    </message>
    <message>
        <source>RTP</source>
        <translation>RTP</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Configuration OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuration de l&apos;affichage de texte</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuration des zones de confidentialité</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilité (%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuration de la détection de mouvement</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Image&#xa0;: luminosité</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Image&#xa0;: contraste</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Image&#xa0;: saturation</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Image&#xa0;: teinte</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Échec du réglage des paramètres de la caméra. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configuration PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Configuration de la qualité</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation>OggVorbis</translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation>G711_U</translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation>G711_A</translation>
    </message>
    <message>
        <source>G726</source>
        <translation>G726</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Paramètres enregistrés. Ils seront pris en compte après le redémarrage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Caméras en échec&#xa0;:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Réglage des informations de la caméra d&apos;accès...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Informations de la caméra d&apos;accès réglées.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Échec du réglage des informations de la caméra d&apos;accès.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>La caméra n&apos;est pas ajoutée au NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Type d&apos;enregistrement non pris en charge.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configuration de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-JJ-AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>JJ-MM-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM JJ</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM JJ AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>JJ MM AAAA</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Tracer une zone de confidentialité</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Placer OSD/nom/texte</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petite</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparent, clignotant</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparent, non clignotant</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Clignotant, non transparent</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Non transparent, non clignotant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Image&#xa0;: netteté</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Image&#xa0;: réduction du bruit</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>État d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>État du signal</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>État matériel</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Débit (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Nombre de connexions</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Caméra IP connectée</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Le port SMTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Le SMTP ne peut pas contenir le symbole (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom ne peut pas contenir le symbole (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Le mot de passe contient le symbole (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Ces paramètres n&apos;ont pas été enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Le dossier des fichiers vidéo a été modifié. Redémarrez le client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Les performances CPU ont été modifiées. Relancez la lecture des vidéos.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Les performances réseau ont été modifiées. Relancez la vue en direct.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>L&apos;option « Déconnecter les vidéos en arrière-plan en vue unique » a été modifiée. Les nouveaux paramètres seront pris en compte après reconnexion.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Les nouveaux paramètres seront pris en compte après reconnexion.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>La configuration système par défaut a été restaurée.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son d&apos;alarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Paramètres courants</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(durée de conservation des journaux, qualité d&apos;image, etc.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Paramètres d&apos;image</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(proportions d&apos;affichage, performances de lecture, etc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Dossiers d&apos;enregistrement des vidéos, des images capturées,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>des fichiers de configuration distante, etc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Sons d&apos;alarme pour la détection de mouvement, les anomalies vidéo,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>les entrées d&apos;alarme et les anomalies d&apos;appareil.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Paramètres d&apos;envoi et de réception des e-mails.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Deux semaines</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des images.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Voulez-vous quand même enregistrer les dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Voulez-vous enregistrer les paramètres système modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail de test envoyé.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Nom de la pièce jointe</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Contenu de la pièce jointe.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>dépasse %1 octets</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Le nom du serveur de messagerie est inconnu.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Le serveur de messagerie a refusé la connexion.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Le serveur de messagerie ne propose pas STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Le certificat du serveur de messagerie n&apos;est pas approuvé.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>La connexion sécurisée au serveur de messagerie a échoué.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Le serveur de messagerie est injoignable.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Le serveur de messagerie a refusé l&apos;identification.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Les identifiants ne sont jamais envoyés sans chiffrement&#xa0;: choisissez SSL ou STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Le serveur de messagerie a refusé le message.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>La pièce jointe n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Un champ des paramètres de messagerie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>La bibliothèque de messagerie n&apos;a pas pu l&apos;envoyer.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>trop long pour les chemins de ses fichiers, au plus %1 octets</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Gestion des repères</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Ajouter un repère par défaut</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Ajouter un repère personnalisé</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier le repère</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifier le repère</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Supprimer le repère</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer le repère&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Échec de l&apos;enregistrement du compte&#xa0;!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Échec de l&apos;ajout des droits de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Échec de la modification du niveau de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Échec de la modification du nom d&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Échec de la modification du mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Échec de la modification des droits de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Utilisateur enregistré&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Créer l&apos;administrateur</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Créez le super-utilisateur.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Échec de la création du super-utilisateur.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Des caméras sont en vue en direct ou en lecture. Voulez-vous les arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utilisateur n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Déverrouillage</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>La saisie ne peut contenir aucun des caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>La saisie ne peut contenir aucun des caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Chargement...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Page chargée</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Échec du chargement de la page</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Ouvrir un fichier de capture</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importer le fichier de configuration du client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exporter le fichier de configuration du client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>Maximum Screen</source>
        <translation>Plein écran maximal</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import de caméras</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestion des DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Serveur de flux</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement de l&apos;appareil</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Diffusion vocale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Ouvrir l&apos;assistant</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Licences des logiciels libres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Un appareil est en diffusion vocale ou en interphonie. Arrêtez-la d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Appeler les préréglages</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Définir la position du préréglage</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Lancer/arrêter la patrouille</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Modifier la patrouille</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Ajouter des préréglages</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Préréglage </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Patrouille </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>échec de la lecture du type de montage.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>échec du réglage du type de montage.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Préréglage %1&#xa0;: %2s</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>La patrouille n&apos;a pas pu être entièrement modifiée&#xa0;; elle montre ce que la caméra contient actuellement.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Échec de la patrouille&#xa0;: choisissez d&apos;abord une fenêtre PTZ.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>Panorama 180°</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>Panorama 360° + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>Panorama 360° + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>Panorama 360° + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>Panorama 360° + 8 PTZ</translation>
    </message>
    <message>
        <source>2 PTZ</source>
        <translation>2 PTZ</translation>
    </message>
    <message>
        <source>4 PTZ</source>
        <translation>4 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 3 PTZ</source>
        <translation>Fisheye + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>Fisheye + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>Panorama + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>Panorama + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>échec du réglage du préréglage.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>échec de la suppression du préréglage.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Démarrer la diffusion</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Droit insuffisant&#xa0;: diffusion.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Échec du démarrage de la diffusion&#xa0;!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Cochez pour diffuser vers tous les appareils, décochez pour arrêter</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1&#xa0;: cochez pour diffuser vers cet appareil, décochez pour arrêter</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>État de sécurité</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>État réseau</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Risqué</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Non activé</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Erreur de téléchargement&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Erreur de téléchargement&#xa0;: le fichier n&apos;a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Erreur de téléchargement&#xa0;: la connexion à l&apos;appareil a été perdue.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Erreur de téléchargement&#xa0;: l&apos;appareil n&apos;a pas démarré le fichier suivant.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Erreur de téléchargement&#xa0;: le fichier suivant n&apos;a pas pu être créé (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Erreur de téléchargement&#xa0;: l&apos;enregistrement ne peut pas être stocké en MP4&#xa0;; il est conservé au format du flux.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Erreur de téléchargement&#xa0;: le fichier MP4 n&apos;a pas pu être écrit (%1)&#xa0;; l&apos;enregistrement est conservé au format du flux.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Erreur de téléchargement&#xa0;: le fichier terminé n&apos;a pas pu recevoir son nom (%1)&#xa0;; il est conservé sous %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Erreur de téléchargement&#xa0;: le thread de téléchargement n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Erreur de téléchargement&#xa0;: le thread de téléchargement n&apos;a pas pu démarrer (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Téléchargement arrêté&#xa0;: la caméra est passée hors ligne.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Téléchargement arrêté&#xa0;: la caméra a été supprimée.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Téléchargement arrêté&#xa0;: l&apos;appareil a été déconnecté.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Téléchargement arrêté&#xa0;: l&apos;appareil a été supprimé.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Erreur de téléchargement&#xa0;: l&apos;enregistrement de %1 n&apos;a pas pu être lu et n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Téléchargement arrêté&#xa0;: la fenêtre lit maintenant une autre caméra.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Téléchargement arrêté&#xa0;: la fenêtre ne lit plus aucune caméra.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Modifier la patrouille n°</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Pas d&apos;autorisation d&apos;écriture à cet emplacement.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Un dossier porte ce nom.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Ce n&apos;est pas un fichier accessible en écriture.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Le chemin est trop long.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correction fisheye</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>0000-00-00 00-00-00</source>
        <translation>0000-00-00 00-00-00</translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>Tous les groupes</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Panneau de
contrôle</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de contrôle</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vue
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vue principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vue principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vue principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Vue
carte</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Recherche
d&apos;événements</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import de
caméras</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Journal
local</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Recherche dans le journal</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestion des
utilisateurs</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestion des
appareils</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestion
des NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Serveur
de flux</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Serveur de flux</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configuration
caméra</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Options
système</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarmes et
événements</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmes et événements</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 via le serveur %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 sur le serveur IP %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 sur le DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Cette IP existe déjà.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Le n° de port doit être compris entre 554 et 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Échec de l&apos;enregistrement des paramètres de la plage de ports&#xa0;!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;intervalle de la plage de ports ne peut pas être inférieur à 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Le port d&apos;écoute ne peut pas être identique au port privé.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/Domaine</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Nom de domaine&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importer dans un groupe</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Connectez-vous au compte %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Compte actuel</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Créer un groupe du même nom</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>AdvancedRecordCfg</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Pré-enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redondant&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Enregistrement audio&#xa0;:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Activer CABAC&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>AdvancedResolutionCfg</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Type de flux&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Type de débit&#xa0;:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max&#xa0;:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Type d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervalle d&apos;images I&#xa0;:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Type d&apos;encodage vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexité d&apos;encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Activer le saut d&apos;images</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>AdvancedSnapshotCfg</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continu&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle&#xa0;:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Événement&#xa0;:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Nombre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Le mot de passe doit comporter de 8 à 16 caractères et combiner au moins deux types parmi&#xa0;: chiffres, minuscules, majuscules et caractères spéciaux.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmEventClass</name>
    <message>
        <source>CAlarmEvent</source>
        <translation>CAlarmEvent</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer les alarmes</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Anomalie vidéo</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Anomalie d&apos;appareil</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Adresse de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Type d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>CBasePlayWnd</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>CComplexCalendarTimePopup</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Sélection rapide</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Nom de la disposition&#xa0;:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Annuler la fusion</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>CDeviceManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Afficher les appareils en ligne</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nom du point actif&#xa0;:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Caméra associée&#xa0;:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Couleur du point actif&#xa0;:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Icône du point actif&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nom de la zone active&#xa0;:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Carte associée&#xa0;:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Couleur de la zone active&#xa0;:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Icône de la zone active&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Chemin de la carte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>CElectronicMap</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Le fichier de carte est absent.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer les alarmes</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Retour à la carte parente</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Supprimer la caméra</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Supprimer la zone active</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchClass</name>
    <message>
        <source>CEventSearch</source>
        <translation>CEventSearch</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>E/S&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Ajout réussi</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>L&apos;ajout d&apos;appareils se fait depuis la gestion des appareils ou l&apos;import de caméras</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Ce logiciel gère les caméras de surveillance par groupes</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Choisissez le groupe dans lequel importer les caméras de surveillance</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Caméra ajoutée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>CImportStream</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner un appareil</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importer la sélection</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Nom de la disposition&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Fichier d&apos;export&#xa0;:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Fichier d&apos;import&#xa0;:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Code de sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Le mot de passe doit comporter de 8 à 16 caractères et combiner au moins deux types parmi&#xa0;: chiffres, minuscules, majuscules et caractères spéciaux.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>CLocalLogWidget</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sous-type&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Masquer le panneau des groupes</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (moins de 5 Mo)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Démarrer l&apos;affichage</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer la séquence</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Paramètres de séquence</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Durée de patrouille&#xa0;:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Vitesse de patrouille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>Positionnement 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Essuie-glace</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Appeler le préréglage</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Ajouter/modifier le préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Appeler le motif</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arrêter le motif</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Commencer l&apos;enregistrement du motif</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Terminer l&apos;enregistrement du motif</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Lancer la patrouille</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arrêter la patrouille</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifier le point de patrouille</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Télécharger par fichier</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Télécharger par période</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Période 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Période 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Période 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Période 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Télécharger les repères</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Taille totale des fichiers sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Espace disque restant&#xa0;:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Limitation du débit (kbps)&#xa0;:</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>de 0 à 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Tracer une zone</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Toute la zone</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Fermer l&apos;analyse</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Repère rapide</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Repère personnalisé</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier le repère</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Fermer les repères</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackWidgetClass</name>
    <message>
        <source>CPlayBackWidget</source>
        <translation>CPlayBackWidget</translation>
    </message>
    <message>
        <source>Query By Card No.</source>
        <translation>Recherche par n° de carte</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrone</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Lecture synchronisée</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>CQuit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSMSManageClass</name>
    <message>
        <source>CNVRManage</source>
        <translation>CNVRManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>CStreamConfig</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté&#xa0;:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Réduction du bruit&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Éléments vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informations de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Type d&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualité d&apos;image principale&#xa0;:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flux principal (normal)&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Taille des fichiers par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualité d&apos;image secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flux secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Activer les paramètres d&apos;événement</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualité d&apos;image d&apos;événement&#xa0;:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flux principal (événement)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Éléments audio&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Type d&apos;encodage audio&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Type d&apos;entrée audio&#xa0;:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Utiliser le DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Planning d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Utiliser le NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Planning de capture&#xa0;:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Afficher le nom de la caméra</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date&#xa0;:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Format d&apos;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Afficher le jour</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attributs OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Taille de police OSD&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Activer les zones de confidentialité</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Affichage de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Activer la détection de mouvement</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement&#xa0;:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Envoi d&apos;e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Alerte à l&apos;écran</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoi d&apos;image par FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Activer la détection de sabotage</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Activer la détection de perte vidéo</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bits de données&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité&#xa0;:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux&#xa0;:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocole&#xa0;:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresse PTZ&#xa0;:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Type de caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Utiliser un serveur de flux</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Serveur de flux&#xa0;:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Serveurs de flux</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilité </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Zone entière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Réglages
d&apos;image</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Appareil hôte</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Durée d&apos;affichage mur TV&#xa0;:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Conservation des journaux&#xa0;:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Proportions d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durée de relecture instantanée&#xa0;:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM&#xa0;:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Performances réseau&#xa0;:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Performances CPU&#xa0;:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Activer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorité à la lecture NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Reprendre la vue en direct</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Synchronisation automatique de l&apos;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Activer la surbrillance</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Règles VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Changement auto du type de flux</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Dossier des fichiers vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Dossier des images&#xa0;:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Dossier des fichiers de configuration distante&#xa0;:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Mouvement&#xa0;:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Anomalie vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Anomalie d&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Type de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Non chiffré</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Tester l&apos;e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserConfigWidget</name>
    <message>
        <source>CUserConfigWidget</source>
        <translation>CUserConfigWidget</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Confirmation&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUserManagementClass</name>
    <message>
        <source>CUserManagement</source>
        <translation>CUserManagement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CVolumeWidgetUi</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation>CWarmDlg</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CutModeWidget</name>
    <message>
        <source>Mounting Type</source>
        <translation>Type de montage</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Mode de correction</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Commande PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Séquence sur une fenêtre</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Séquence sur plusieurs fenêtres</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Configuration impossible pendant la vue en direct.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::EditPatrolDlg</name>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Durée d&apos;arrêt (s)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Informations de base&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Informations réseau&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Saisissez le mot de passe pour modifier le réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Restaurer le mot de passe par défaut :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Actualiser (Lddp&#xa0;: toutes les 15&#xa0;s)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner un appareil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>État de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Canaux analogiques&#xa0;:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>Canaux IP&#xa0;:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Premier canal IP&#xa0;:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Canaux utilisés&#xa0;:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Disques&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Entrées d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Sorties d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>Canaux IP</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Informations du canal</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de flux</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configuration des ports</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port d&apos;écoute RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Port privé&#xa0;:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite haute de la plage de ports&#xa0;:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite basse de la plage de ports&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configuration des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Événement/Commande</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Heure de connexion&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copier vers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Créez un super-utilisateur pour vous connecter.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super-utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::VardConnectLoginWidgetClass</name>
    <message>
        <source>VardConnectLoginWidget</source>
        <translation>VardConnectLoginWidget</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewBorder</name>
    <message>
        <source>FishEyeDialog</source>
        <translation>FishEyeDialog</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Nombre de caméras gérées&#xa0;:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>ControlPanelFrame</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Fichiers journaux (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Le fichier journal ne correspond pas&#xa0;!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Journal distant</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Journal local</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détail de l&apos;alarme</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Lecture %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Le fichier journal est tronqué&#xa0;: il s&apos;arrête en cours de ligne. Les lignes précédant la coupure sont affichées.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Le fichier journal est endommagé à la ligne %1. Les lignes précédentes sont affichées.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Le fichier journal est vide.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Ce fichier n&apos;est pas un fichier journal&#xa0;: il ne contient aucun document XML.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Le fichier déclare des entités, ce que les fichiers journaux ne font jamais&#xa0;; il n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Le fichier journal dépasse %1 Mo et n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Un champ du fichier journal dépasse %1 caractères&#xa0;; le fichier n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Le fichier journal ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N° de série du NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Droit insuffisant&#xa0;: e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail envoyé.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer la vue en direct</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter la vue en direct</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Capture du direct</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Démarrer l&apos;enregistrement du direct</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arrêter l&apos;enregistrement du direct</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Commande PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Démarrer l&apos;interphonie</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arrêter l&apos;interphonie</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Démarrer le téléchargement de la lecture</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arrêter le téléchargement de la lecture</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Capture en lecture</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Supprimer la carte</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Supprimer le point actif</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Supprimer la zone active</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Démarrer la rotation auto</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arrêter la rotation auto</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Opération de préréglage PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Opération de parcours PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Opération de patrouille PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>échec du démarrage de la vue en direct.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Capture en lecture à distance</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Erreur pendant le téléchargement de la caméra %1&#xa0;: téléchargement arrêté&#xa0;!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Erreur pendant la lecture de la caméra %1&#xa0;: lecture arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Droit insuffisant&#xa0;: vue en direct.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Droit insuffisant&#xa0;: commande PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Droit insuffisant&#xa0;: capture.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Droit insuffisant&#xa0;: enregistrement.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Droit insuffisant&#xa0;: configuration des caméras.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Droit insuffisant&#xa0;: lecture à distance.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Droit insuffisant&#xa0;: téléchargement à distance.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Droit insuffisant&#xa0;: lecture des fichiers vidéo.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Droit insuffisant&#xa0;: interphonie.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Droit insuffisant&#xa0;: synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Droit insuffisant&#xa0;: sauvegarde des captures locales.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Droit insuffisant&#xa0;: sauvegarde des enregistrements locaux.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Droit insuffisant&#xa0;: diffusion audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Droit insuffisant&#xa0;: configuration des cartes.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Certaines caméras n&apos;ont pas le droit de vue en direct.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>La caméra n&apos;a pas le droit de vue en direct.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Historique des alarmes</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer les alarmes</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Aller à la carte</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Capture à distance</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La recherche d&apos;enregistrements distants est limitée à une période d&apos;un jour.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Le nombre de fenêtres de lecture ne peut pas dépasser %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>échec de la connexion.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Échec de la synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrer l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>échec de la commande PTZ.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Le nombre total de patrouilles a atteint le maximum.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>L&apos;heure ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La vitesse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>La base de données est en cours d&apos;utilisation ou illisible, le client ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>La base de données est illisible et ne peut pas être mise de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>La base de données est illisible. Elle a été déplacée vers %1 et peut être réparée.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>La base de données préparée n&apos;a pas été utilisée, sa version ne correspond pas à la base de référence. Elle est conservée ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Échec de la copie de la base de référence&#xa0;: elle n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Échec de la copie de la base de référence&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Échec du remplacement de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Échec de la mise à niveau de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: sa version n&apos;est pas valide. Chemin de la base&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: sa version est plus récente que la base de référence.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Échec de l&apos;importation de la base de données, code d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;application doit réparer une base de données.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Échec de la réparation de la base de données&#xa0;: la base endommagée ne peut pas être reconstruite.</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Halden VMS for Mac</source>
        <translation>Halden VMS for Mac</translation>
    </message>
    <message>
        <source>Vard-Connect</source>
        <translation>Vard-Connect</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Erreur logique de la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Échec de la comparaison des bases de données&#xa0;!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Échec de l&apos;interrogation de la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Appareil non connecté.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Échec de la résolution DNS de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Paramètres de l&apos;appareil non valides.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Le nom de l&apos;appareil doit être unique, de même que le couple adresse et port.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Le nom de l&apos;appareil doit être unique, de même que son identifiant.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index de canal hors limites.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index d&apos;appareil hors limites.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>L&apos;appareil n&apos;est pas un encodeur.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>L&apos;appareil existe déjà.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Un appareil à cette adresse est encore en cours de suppression. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nom de canal non valide.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Vitesse PTZ non valide.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index de préréglage hors limites.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Le canal est vide.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Le canal n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La caméra existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Paramètres de groupe non valides.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Les index de groupe doivent être différents.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index de caméra hors limites.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Paramètres de caméra non valides.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Décodeur non connecté.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Échec de la résolution DNS du décodeur.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Échec de la connexion au décodeur.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Paramètres du décodeur non valides.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Le nom du décodeur doit être unique, de même que le couple adresse et port.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Le nom du décodeur doit être unique, de même que son identifiant.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index de canal du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index de sortie du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index de décodeur hors limites.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>L&apos;appareil n&apos;est pas un décodeur.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Le décodeur existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Paramètres de sortie du décodeur non valides.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Échec de l&apos;obtention de la résolution.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Paramètres de carte non valides.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Paramètres de point actif non valides.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connecté.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Échec de la résolution DNS du NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Échec de la connexion au NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Paramètres du NVR non valides.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Le nom du NVR doit être unique, de même que le couple adresse et port.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Le nom du NVR doit être unique, de même que son identifiant.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index de NVR hors limites.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>L&apos;appareil n&apos;est pas un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Le NVR existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Paramètres du serveur de flux non valides.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Le couple adresse et port du serveur de flux doit être unique.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Adresse du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nom d&apos;utilisateur du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Mot de passe du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Adresse du destinataire non valide.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Adresse de l&apos;expéditeur non valide.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Dossier des fichiers vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Dossier des captures non valide.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Dossier des fichiers de configuration distante non valide.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Chemin du son de détection de mouvement non valide.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Chemin du son d&apos;alarme d&apos;anomalie vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Chemin du son d&apos;alarme d&apos;entrée d&apos;alarme non valide.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Chemin du son d&apos;alarme d&apos;anomalie d&apos;appareil non valide.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nom d&apos;utilisateur non valide.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Droits utilisateur saisis non valides.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Erreur de niveau d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Le niveau d&apos;utilisateur ne donne pas ce droit.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La caméra n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>L&apos;appareil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>La langue de l&apos;appareil ne correspond pas à celle du client.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Échec de la suppression du fichier de capture&#xa0;!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Échec de la suppression du fichier téléchargé ou de l&apos;extrait&#xa0;!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>La lecture doit être arrêtée.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Caméra indisponible.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Échec de la recherche de fichiers sur le NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Aucun fichier à lire.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Le lecteur n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Paramètres de lecture non valides.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La lecture n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Échec de l&apos;extrait.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Échec de l&apos;obtention du flux.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Fichier introuvable pour le moment.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Échec de l&apos;initialisation du lecteur.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Caméra désactivée ou inexistante.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Aucune ressource pour l&apos;analyse des données.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>L&apos;entrée d&apos;alarme n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Opération annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Repère d&apos;enregistrement introuvable.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Échec de l&apos;insertion du repère d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Échec de l&apos;obtention de la ressource de commande de lecture.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Échec de la recherche des fichiers intelligents.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Le DVR est hors ligne.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Le NVR est hors ligne.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Le module de vue en direct n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Aucun flux n&apos;a été attribué au module de vue en direct.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Le handle de la fenêtre est nul.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Cette fenêtre est déjà en vue en direct.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Le canal ou l&apos;appareil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>L&apos;appareil n&apos;est pas connecté ou la connexion a échoué.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;adresse de l&apos;appareil est erronée.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;en-tête des données du flux est erroné.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Échec de la recherche des paramètres du flux.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>La vue en direct est démarrée en mode canal.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>La vue en direct est démarrée en mode flux.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Échec de l&apos;obtention des données de l&apos;appareil média.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>La vue en direct n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Le handle est erroné.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Le son est déjà en lecture.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Échec du démarrage du son.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Ce flux ne diffuse pas de son.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Échec de l&apos;arrêt du son.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>L&apos;enregistrement est déjà démarré.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>L&apos;enregistrement n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Cette opération n&apos;est pas prise en charge par le serveur de flux.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Le canal est indisponible.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Aucun flux reçu.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>L&apos;appareil ne dispose pas de la capacité de capture d&apos;image.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Échec de la création de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Échec de l&apos;ajout des pièces jointes.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>L&apos;espace du disque dur est insuffisant.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Échec de l&apos;obtention des informations du disque dur.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossible d&apos;obtenir un canal de décodage disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Le code d&apos;erreur est %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe erroné. Vérifiez le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Droit insuffisant. L&apos;utilisateur connecté n&apos;a pas le droit d&apos;effectuer cette opération sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>Le SDK n&apos;est pas initialisé. Appelez l&apos;interface NET_KX_Init() avant toute autre interface.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Numéro de canal erroné. L&apos;appareil n&apos;a pas ce canal, ou ce canal est désactivé.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Le nombre de clients connectés à l&apos;appareil dépasse le maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Les versions du SDK et de l&apos;appareil ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Échec de l&apos;envoi des données à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Échec de la réception des données de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Appareil ou réseau occupé&#xa0;: délai de réponse à la requête dépassé.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Les données transmises sont incorrectes&#xa0;: erreur dans les données envoyées à l&apos;appareil ou reçues de celui-ci.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Erreur dans l&apos;ordre des appels.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Délai de la commande de l&apos;appareil dépassé.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Numéro de port série erroné. Le port série indiqué pour l&apos;envoi des données n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Numéro de port d&apos;alarme erroné.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Erreur de paramètre.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Le canal est en erreur.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Aucun disque dur.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Numéro de disque dur erroné. Le disque dur à formater n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Le disque dur de l&apos;appareil est plein.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Erreur du disque dur de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>L&apos;appareil ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>L&apos;appareil est occupé (dédié au multi-décodage).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Échec de la modification sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Le format du mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Formatage du disque dur en cours, opération impossible.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation des ressources. La mémoire de l&apos;appareil est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Échec de l&apos;opération sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Le logiciel n&apos;a pas pu capter la voix ou ouvrir la sortie audio pendant l&apos;interphonie ou la diffusion vocale.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>L&apos;appareil est en interphonie avec un autre logiciel client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>L&apos;heure saisie est incorrecte.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Aucun fichier désigné pour la lecture.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Échec de la création d&apos;un fichier.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Échec de l&apos;ouverture d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>L&apos;opération précédente n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Échec de l&apos;obtention de l&apos;heure de lecture actuelle.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Échec de la lecture.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Le format du fichier saisi est incorrect.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Le chemin est erroné.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation des ressources. La mémoire du PC est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Erreur de mode de la carte son. Le mode de lecture audio utilisé ne correspond pas à celui de la configuration.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Mémoire tampon insuffisante.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Échec de la création du socket.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Échec du réglage du socket.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Le nombre de connexions d&apos;enregistrement ou de vue en direct dépasse le maximum pris en charge par le SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utilisateur n&apos;existe pas. L&apos;ID utilisateur enregistré a été supprimé ou n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Échec de l&apos;écriture dans la mémoire flash de l&apos;appareil pendant la mise à niveau.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Échec de la mise à niveau de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>La carte de décodage est déjà initialisée.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Le nombre d&apos;utilisateurs connectés a atteint le maximum.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Échec de l&apos;obtention de l&apos;IP ou de l&apos;adresse MAC du PC local.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Le canal de l&apos;appareil n&apos;a pas démarré l&apos;encodage.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;adresse IP ne correspond pas.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;adresse MAC ne correspond pas.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Langue incompatible. La langue du firmware ne correspond pas à celle de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Le nombre de canaux de lecture a atteint le maximum.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Espace insuffisant pour sauvegarder le fichier.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Aucun périphérique de sauvegarde.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>La profondeur de couleur de l&apos;image ne correspond pas.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Les dimensions dépassent 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La taille de l&apos;image dépasse 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Échec du chargement du SDK du lecteur depuis le dossier courant.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Échec du chargement de Vemrid.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La carte son est utilisée en exclusivité par une autre application.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Échec de l&apos;adhésion au groupe multicast.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Échec de la création du fichier journal.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Échec de la liaison du socket.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Le socket est fermé.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utilisateur est en cours d&apos;opération.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Échec de l&apos;écoute.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Erreur du programme SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Échec de l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Le formatage d&apos;un disque dur en lecture seule est interdit.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Un utilisateur du même nom existe déjà dans la configuration des utilisateurs distants.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Le modèle d&apos;appareil ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La langue ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La version du logiciel ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Le canal IP n&apos;est pas en ligne pour la vue en direct.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Ce fichier d&apos;enregistrement a atteint la limite de repères.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Le nombre de grappes a atteint sa limite.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Le nombre de disques virtuels a atteint sa limite.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Les emplacements de disques virtuels sont pleins.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe est en erreur.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe est défini comme disque de secours.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe n&apos;est pas libre.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Impossible de migrer du type de grappe actuel vers le nouveau type.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migration a été suspendue.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migration a été annulée.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Échec de l&apos;opération&#xa0;! Supprimez d&apos;abord le disque virtuel de la grappe.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Le disque physique cible fait partie du disque virtuel et fonctionne.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Le disque physique indiqué est attribué à un disque virtuel.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Le nombre de disques physiques ne convient pas au niveau RAID indiqué.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Le disque virtuel indiqué fonctionne.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Initialisation en arrière-plan (BGA) en cours.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossible de créer un disque virtuel avec un lecteur ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migration n&apos;est pas nécessaire.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Les disques physiques ne sont pas du même type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Aucun disque virtuel dans la grappe indiquée.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>L&apos;espace du disque est trop petit pour servir de disque de secours.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Le disque est déjà disque de secours d&apos;une grappe.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Un disque manque dans une grappe.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Autorisations insuffisantes.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Paramètre saisi non valide.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Échec de l&apos;allocation mémoire.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Échec de la création du thread ou de l&apos;événement.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Les données du fichier sont inconnues.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Échec de la lecture du fichier.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Échec de l&apos;obtention des informations du fichier.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Aucun fichier correspondant.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossible d&apos;atteindre la position indiquée.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Échec de l&apos;obtention de la taille du flux.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;en-tête du flux.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Erreur de dossier de fichier.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Version non prise en charge.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Échec de la connexion au média.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Erreur de chargement à l&apos;initialisation du serveur de flux.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Erreur du serveur de flux.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>La requête SQL est erronée.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>La base de données est verrouillée.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Erreur de base de données.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Échec du redémarrage du serveur de flux.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du serveur de flux.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Erreur réseau.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Les paramètres sont incorrects.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Erreur d&apos;opération sur le fichier vidéo.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canal vidéo dans la vidéo.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Erreur de la bibliothèque d&apos;analyse d&apos;images.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non initialisé.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Erreur de création du thread de détection des disques.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>L&apos;index doit être réparé.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Erreur d&apos;initialisation de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Erreur de création de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Le paramètre est vide ou son format est incorrect.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Jeton d&apos;accès erroné ou expiré&#xa0;: obtenez un nouveau jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>L&apos;appareil n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Numéro de série de l&apos;appareil non valide.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Erreur d&apos;appel de l&apos;API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Ressources système insuffisantes, toutes les vues en direct vont être arrêtées.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Définir le planning d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Lire les fichiers distants</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Télécharger les fichiers distants</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Enregistrement à distance</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Sauvegarder les captures locales</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Sauvegarder les enregistrements locaux</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuration des paramètres des appareils</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des appareils</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de flux</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Fermer le logiciel</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuration des paramètres des cartes</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Importer | exporter le fichier de configuration</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gérer tous les journaux</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gérer tous les utilisateurs</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Super-utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>L&apos;utilisateur est verrouillé après trop d&apos;échecs de connexion. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>La requête n&apos;a pas pu être envoyée au serveur de flux.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Le serveur de flux n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>La réponse du serveur de flux est mal formée.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Le serveur de flux a fermé la connexion.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Le serveur de flux ne peut pas prendre ces ports.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Démarrer l&apos;enregistrement de la lecture à distance</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arrêter l&apos;enregistrement de la lecture à distance</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>La base de données n&apos;existe pas ou est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port de l&apos;appareil doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>retour</translation>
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
        <source>Inactive</source>
        <translation>Non activé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Sélectionnez un appareil.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Adresse IP incorrecte.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Le masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Masque de sous-réseau incorrect.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Échec de la modification des paramètres réseau&#xa0;!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Paramètres réseau modifiés.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activation...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Échec de l&apos;opération&#xa0;!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>L&apos;appareil est activé.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Cet appareil existe déjà.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Ces appareils existent déjà.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Voulez-vous vraiment ajouter cet appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Voulez-vous vraiment ajouter ces appareils&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>QtLddpItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>État de sécurité</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Modèle toute la journée</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Modèle jours ouvrés</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Modèle d&apos;événement</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Sélection du modèle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Capture planifiée</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Capture sur événement</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modèle journalier</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Modèle d&apos;alarme</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Modèle01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Modèle02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Modèle03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Modèle04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Modèle05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Modèle06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Modèle07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Modèle08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Modèle09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modifier les modèles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Le nom du modèle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Ce nom de modèle existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Échec de l&apos;enregistrement du modèle de planning.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Le modèle de planning a été modifié. Voulez-vous l&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Voulez-vous changer de modèle&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Le nombre maximal de caméras est déjà atteint.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canaux en échec&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Affichage d&apos;un fichier de capture</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Le fichier image est vide.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Le fichier image dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Ce fichier n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Ce fichier n&apos;est pas une image PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>L&apos;image dépasse %1 x %1 pixels.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Le fichier image est tronqué&#xa0;: son image est incomplète.</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Toutes les caméras</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Droit insuffisant&#xa0;: vue en direct.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tous les utilisateurs</translation>
    </message>
</context>
</TS>
