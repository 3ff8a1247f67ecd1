<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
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
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durata deve essere compresa tra 0 e 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Nessuna pre-registrazione</translation>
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
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>La durata deve essere compresa tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video e audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Personalizzato</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Il bitrate max deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervallo fotogrammi I non può essere vuoto.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervallo fotogrammi I deve essere compreso tra 1 e 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Il bitrate max non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Il bitrate max deve essere compreso tra 32 e 16384.</translation>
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
        <translation>L&apos;intervallo deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Il numero deve essere compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>La password deve avere da 8 a 16 caratteri e combinare almeno due tipi tra: cifre, minuscole, maiuscole e caratteri speciali.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Usare solo caratteri ASCII stampabili: lettere, cifre, spazi e simboli di una tastiera inglese.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Il numero massimo di gruppi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Accedere all&apos;account %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Impossibile ottenere l&apos;elenco delle regioni.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Selezionare una regione</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Accesso a %1 non riuscito: la regione dell&apos;account non è servita da questo client.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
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
        <source>Log in to %1 first.</source>
        <translation>Accedere prima a %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Selezionare almeno un dispositivo.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nome dispositivo / N. di serie</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nome di dominio del dispositivo:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Modifica del dispositivo non riuscita!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Aggiunta non riuscita!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Il numero massimo di dispositivi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Dispositivi non riusciti:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canale di questo dispositivo è in live o in registrazione. Arrestarlo prima di procedere!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Il dispositivo sta eseguendo una trasmissione vocale. Arrestarla prima.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>L&apos;ID dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Il nome di dominio del dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Questo ID dispositivo esiste già.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Indirizzo DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>Modifica dell&apos;NVR non riuscita!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Questo NVR esiste già.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identificativo del dispositivo non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Modifica del server di streaming non riuscita!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Attiva live automatico</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Cancella info</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Disattiva live automatico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Cancellare le informazioni di allarme?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Cancellare le informazioni sugli eventi?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Live su allarme: questa funzione arriverà in una versione successiva del client.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Permesso mancante: e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>La nota non è stata salvata nel registro allarmi: l&apos;allarme è stato registrato per un altro utente o non è stato registrato.</translation>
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
        <translation>Ora allarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Origine allarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettaglio allarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenuto allarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Questa operazione arresterà tutte le sequenze live. Continuare?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Avvio della riproduzione non riuscito!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Seleziona file video</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Istantanea non riuscita!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Avvia riproduzione locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arresta riproduzione locale</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Le immagini del file video non possono essere decodificate.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Avvia registrazione live</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arresta registrazione live</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Trasmissione avviata.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Trasmissione arrestata.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Trasmissione verso %1 dispositivi.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Nessuna trasmissione in corso. Spuntare i dispositivi a cui trasmettere.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Il numero totale di ronde ha già raggiunto il massimo.</translation>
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
        <translation>Permesso mancante: importazione del file di configurazione.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selezionare un file di database</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>File di database</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importazione nel database</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Importazione del database non riuscita: l&apos;importazione di questo file non è consentita. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importazione nel database in corso.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Database importato. Riavviare il software.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importa file di configurazione del client</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Permesso mancante: esportazione del file di configurazione.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Esporta file di database</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Esportazione del database</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Database esportato.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Esporta file di configurazione del client</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 non è testo.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 supera %2 byte.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Il n. di porta non è un numero compreso tra 1 e 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Il tipo di accesso non è un numero.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Il tipo di accesso è sconosciuto.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo server</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Indirizzo multicast</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Dispositivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>I dispositivi del database non possono essere letti: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Importazione del database non riuscita, queste righe contengono valori non utilizzabili:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>e altri %1.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Il n. di porta non è un numero compreso tra 0 e 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Server di streaming &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Utente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Gruppo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Il livello dell&apos;utente non è noto.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Indice del gruppo</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Le definizioni delle tabelle del client non possono essere lette: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>La tabella &quot;%1&quot; contiene valori che non rientrano nelle loro colonne (righe): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>La tabella &quot;%1&quot; non può essere letta: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Questa operazione arresterà tutte le sequenze live. Continuare?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vista principale: live e riproduzione; operazioni video </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(cattura immagini, registrazione, controllo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vista mappa: gestione e visualizzazione di mappe e punti attivi; operazioni sulle mappe </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(zoom avanti/indietro, visualizzazione di punti attivi e allarmi, ecc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Ricerca eventi: ricerca e riproduzione delle registrazioni di eventi.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Riproduzione: ricerca e riproduzione delle registrazioni remote.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Importazione telecamere: aggiunta, modifica ed eliminazione di gruppi; importazione/esportazione di telecamere.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Ricerca registro locale: ricerca, consultazione e backup dei registri locali (allarmi, operazioni, sistema).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Gestione utenti: aggiunta, modifica ed eliminazione degli utenti; assegnazione dei permessi a ciascun utente.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestione DVR: aggiunta, modifica ed eliminazione degli encoder; configurazione dei parametri </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(rete, ingressi/uscite allarme, disco rigido, ecc.) dei dispositivi aggiunti.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Gestione NVR: aggiunta, modifica ed eliminazione dei server di archiviazione; configurazione dei parametri </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(programmazione registrazione, rete, disco rigido, ecc.) dei server aggiunti.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Server di streaming: aggiunta, modifica ed eliminazione dei server di streaming; configurazione dei parametri </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configurazione telecamere: configurazione dei parametri delle telecamere </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(qualità immagine, programmazione registrazione, rilevamento movimento, ecc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configurazione dei parametri generali </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(cartelle di salvataggio dei file, audio allarme, e-mail, ecc.).</translation>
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
        <translation>Modifica layout personalizzato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Nome layout</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Questo nome di layout esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Impossibile scrivere il file del layout personalizzato.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Salvare le modifiche al layout?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Eliminare il layout personalizzato selezionato?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Esportazione del database non riuscita: impossibile accedere al file. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Esportazione del database non riuscita: impossibile accedere alla cartella. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Esportazione del database non riuscita: il file di database non esiste. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Esportazione del database non riuscita: i file di database non sono stati elaborati. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Esportazione del database non riuscita: compressione dei file non riuscita. Codice di errore: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Parametri non validi: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Importazione del database non riuscita: decompressione dei file non riuscita. Codice di errore: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Nessun database importato. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Database non riconosciuto: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nessun file può essere importato.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta in corso...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Aggiunta riuscita!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Dispositivi non importati:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Permesso mancante: aggiunta dispositivi.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Il numero massimo di dispositivi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Permesso mancante: rimozione dispositivi.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in live o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Permesso mancante: configurazione remota.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1: sessione scaduta. Accedere di nuovo.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Permesso mancante: modifica dispositivi.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Attivazione...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operazione non riuscita!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Il dispositivo è attivato.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Il numero massimo di gruppi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Selezionare un solo dispositivo.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Selezionare prima un dispositivo.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Solo i dispositivi non attivi possono essere attivati.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stato inserimento</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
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
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Disinserito</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Disinserisci</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importa nel gruppo</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Impossibile ottenere le informazioni del dispositivo.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacità totale disco (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Spazio libero totale (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Impossibile ottenere la capacità del disco.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Bonding:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Send:%1kbps</source>
        <translation>Invio: %1 kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Ricezione: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Istantanee locali</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>La ricerca di istantanee è limitata a un periodo di un mese.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Dimensione (KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Scegliere un&apos;immagine.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Permesso mancante: backup delle istantanee.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Alcuni file esistono già. Sovrascriverli?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Eliminare i file selezionati?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Rimozione del file non riuscita!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La dimensione dei file deve essere inferiore a 5 MB.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Dimensione (MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Scegliere una clip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Permesso mancante: backup delle registrazioni.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>clip</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>La dimensione dei file deve essere inferiore a 5 MB.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Telecamera associata</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nome punto attivo</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Colore punto attivo</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informazioni mappa</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Il percorso del file supera %1 byte.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Il file della mappa supera %1 MiB.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>L&apos;immagine della mappa supera %1 x %1 pixel.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Caricamento del file della mappa non riuscito.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Il file della mappa non è un&apos;immagine PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Il file della mappa è troncato: l&apos;immagine è incompleta.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Mappa associata</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nome area attiva</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Colore area attiva</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Il nome non è valido.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Errore dell&apos;interfono.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Separare le parole chiave con spazi.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Cerca punto attivo...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Verranno eliminati i punti attivi e le aree attive di questa mappa. Eliminare la mappa?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Eliminare questo punto attivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Eliminare le aree attive?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nessuna mappa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nessuna mappa, oppure tutte le mappe sono già collegate ad aree attive.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nessuna telecamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nessuna telecamera, oppure tutte le telecamere sono già collegate a punti attivi.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica area attiva</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Dispositivo </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> ha sincronizzato l&apos;ora.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> non è riuscito a sincronizzare l&apos;ora.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Cambia canale</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selezionare un canale</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Permesso mancante: istantanea remota.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Permesso mancante: registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione audio non riuscita.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canale_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvia registrazione remota</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresta registrazione remota</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Errore di rete durante la riproduzione remota: la riproduzione è stata interrotta.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Timeout nell&apos;ottenere il flusso.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Le immagini del file video non possono essere decodificate.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Arrestare la riproduzione e continuare?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Il canale zero non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca registrazioni remote</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nessun file trovato.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Nessun canale disponibile.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Nessun canale ha il permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Cancella testo</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Questo nome di gruppo esiste già.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Apri procedura guidata</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Benvenuto in </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> : procedura guidata di aggiunta telecamere</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Questa procedura guidata aiuta ad aggiungere le telecamere e a configurare quanto serve perché funzionino correttamente.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Rinomina telecamera</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Permesso mancante: aggiunta gruppi.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Il numero massimo di gruppi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Permesso mancante: modifica gruppi.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Permesso mancante: modifica telecamere.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Permesso mancante: rimozione telecamere.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Questa telecamera è in live o in riproduzione. Eliminarla comunque?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Permesso mancante: rimozione gruppi.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Una telecamera di questo gruppo è in live o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Rinomina della telecamera non riuscita!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Permesso mancante: gestione telecamere.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Una telecamera di questo gruppo è in live o in riproduzione.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Spostamento delle telecamere non riuscito!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo contiene già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Telecamere non riuscite:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in sequenza live. Arrestarla?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tutti i canali di questo dispositivo sono già presenti nel gruppo.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Selezionare un gruppo.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selezionare un solo gruppo.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Permesso mancante: aggiunta gruppi.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selezionare una telecamera.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Una telecamera di questo gruppo è in live. Arrestarla?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>I canali selezionati sono già presenti nel gruppo.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Permesso mancante: aggiunta dispositivi.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Il numero massimo di dispositivi è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Permesso mancante: modifica dispositivi.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Permesso mancante: rimozione dispositivi.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in live o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Permesso mancante: configurazione remota.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Aggiunta del marcatore non riuscita!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi marcatore personalizzato</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Permesso mancante: registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Riproduzione normale</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Riproduzione terminata.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Errore durante la riproduzione della telecamera %1: riproduzione arrestata!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Errore durante il download della telecamera %1: download arrestato!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>La tastiera è in modalità cambio finestra.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>La tastiera è in modalità controllo PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Tabella diversa:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Tabella assente:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Telecamera zero</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme disco rigido pieno</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Allarme VCA attraversamento linea</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Allarme VCA intrusione</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Allarme sfocatura</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Allarme rilevamento volti</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Allarme cambio scena</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Allarme anomalia audio</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Allarme variazione improvvisa audio</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Allarme disco rigido non formattato</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Allarme errore lettura/scrittura disco rigido</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme standard video non corrispondente</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso non autorizzato</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalia segnale video</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalia array RAID</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione di ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, dispositivo: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, NVR: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, decoder: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Allarmi digitali</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Allarmi analogici</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Allarmi di guasto</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Scheda secondaria estratta</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Scheda secondaria inserita</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Temperatura sopra il limite massimo</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Temperatura sotto il limite minimo</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Anomalia ventola</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Anomalia sottosistema</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Anomalia ottica</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Anomalia pannello frontale</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Errore del database, reinstallare il database. Codice:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Aggiornamento del database in corso.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;immagine disco del database è danneggiata, tentativo di riparazione.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Effettivo dopo il riavvio.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inizializzazione dei parametri, attendere...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Inizializzazione del client...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Ripristino dello stato...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Il client è già in esecuzione.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>La risoluzione dello schermo è inferiore a 1024*768. Avviare comunque il programma?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Il client non può avviarsi: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Allocazione della memoria non riuscita, riavviare il programma.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Rilevato un errore del database, riavviare il programma. Codice di errore: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Rilevato un errore sconosciuto, riavviare il programma. Codice di errore di primo livello: %1. Codice di errore di secondo livello: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Nome layout</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Aggiungi layout personalizzato</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Questo nome di layout esiste già.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Password predefinita ripristinata.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Ripristino della password predefinita non riuscito!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>La password è stata reimpostata.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operazione non riuscita!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Il percorso del file è troppo lungo. Scegliere un file con un percorso inferiore a 260 byte.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Importazione riuscita.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica marcatore</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ora marcatore:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nome marcatore:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Il nome del marcatore non può essere vuoto.</translation>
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
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettaglio allarme</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La ricerca nel registro è limitata a un periodo di un mese.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Ricerca registro locale</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Nessun registro di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Backup registro locale</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup riuscito.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Le righe contengono testo che non può essere scritto nel file.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Separare le parole chiave con spazi.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Backup registro</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Seleziona file di backup del registro</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme disco rigido pieno</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Allarme disco rigido non formattato</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Allarme errore lettura/scrittura disco rigido</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme standard video non corrispondente</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso non autorizzato</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Allarme errore segnale video</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Allarme VCA attraversamento linea</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Allarme VCA intrusione</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Allarme rilevamento volti</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Allarme sfocatura</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Allarme cambio scena</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Allarme anomalia audio</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Allarme variazione improvvisa audio</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Live di rete</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Parametri canali</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Visualizzazione file istantanea</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Riproduzione locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Backup file locali</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Parametri dispositivi</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Ricerca registro</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Backup registro</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestione mappe</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Parametri locali</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocco</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Registro allarmi</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Registro operazioni</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registro di sistema</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Mostra pannello gruppi</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Nascondi pannello gruppi</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arresta sequenza</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia sequenza</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Permesso mancante: e-mail.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Ricerca non riuscita!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dei marcatori.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Questa operazione arresterà il live. Continuare?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Questa operazione arresterà la sequenza del gruppo corrente. Continuare?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in sequenza live. Arrestarla?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Impossibile ottenere lo stato del flusso.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Permesso mancante: chiusura del software.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Istantanee</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Tutte su flusso principale</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tutte su flusso secondario</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Salvataggio riuscito. Sarà effettivo dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Impostazione applicata, sarà effettiva dopo la riconnessione.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arresta riproduzione</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Il numero massimo di canali digitali è già stato raggiunto.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informazioni canale</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Canale dispositivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>Canale IP %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Nessun gruppo contiene la telecamera di questo canale.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Gruppi che contengono la telecamera di questo canale: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>Salvataggio dei canali IP non riuscito!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Ricerca delle registrazioni non riuscita!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametri NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>Lettura dei canali IP non riuscita!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Il numero massimo di NVR è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Eliminare l&apos;NVR selezionato?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Richiama preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Aggiungi/modifica preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Richiama pattern</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arresta pattern</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Avvia registrazione pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arresta registrazione pattern</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Avvia ronda</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arresta ronda</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifica punto della ronda</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Posizionamento 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Illuminatore</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Tergicristallo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preset</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifica preset</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Questo nome di preset esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset eliminato.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Eliminazione del preset non riuscita: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Arrestare la registrazione del pattern!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>La durata della ronda deve essere compresa tra 1 e 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La velocità della ronda deve essere compresa tra 1 e 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Aggiungi punto della ronda</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Questa telecamera non dispone di PTZ.</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Permesso mancante: riproduzione remota.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selezionare una telecamera da cercare.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Il numero di carta non può essere vuoto.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma per fotogramma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Le finestre di riproduzione non possono essere più di %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Attivazione della riproduzione sincronizzata non riuscita!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione audio non riuscita.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Regolazione del volume non riuscita!</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome marcatore</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora marcatore</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Limitazione di banda impostata per il download.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Limitazione di banda impostata.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione della limitazione di banda non riuscita.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Il periodo</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>: l&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>I periodi si sovrappongono.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Download del periodo 1 non riuscito: nessun video da scaricare.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Download del periodo 2 non riuscito: nessun video da scaricare.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Download del periodo 3 non riuscito: nessun video da scaricare.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Download del periodo 4 non riuscito: nessun video da scaricare.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Errore di download.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome marcatore</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora marcatore</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare il marcatore?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dei marcatori.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca registrazioni remote</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marcatore</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ricerca dei file dei marcatori non riuscita.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Telecamere per cui la ricerca dei file non è riuscita:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Ricerca completata.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>nessun file intelligente.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Aggiunta del marcatore non riuscita: nessun video in riproduzione.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Permesso mancante: riproduzione remota.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Fotogramma singolo</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestione marcatori</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correzione fisheye</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Errore di rete durante la riproduzione remota: la riproduzione è stata interrotta.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Disegnare prima l&apos;area di ricerca.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi marcatore personalizzato</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modifica marcatori</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Permesso mancante: istantanea remota.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Istantanea remota</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Permesso mancante: registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Le immagini del file video non possono essere decodificate.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Marcatore rapido</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Marcatore personalizzato</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Scarica marcatori</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta live</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Fotogramma singolo</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Riproduzione normale</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Disattiva audio</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Live non riuscito!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Permesso mancante: live.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Permesso mancante: live.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Lo spazio libero su disco non è sufficiente per la registrazione.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Questa telecamera sta registrando; continuando la registrazione verrà prima arrestata. Continuare?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione audio non riuscita.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Disattiva zoom</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Attiva zoom</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>La correzione fisheye non è disponibile durante una sequenza.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Avvio del posizionamento 3D non riuscito.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta live</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correzione fisheye</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Riproduci fotogramma singolo</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Marcatore rapido</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Marcatore personalizzato</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Scarica marcatori</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>Programmata</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Allarme avvicinamento</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Allarme | Movimento</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Allarme prelievo contanti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Allarme e movimento</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Allarme deposito contanti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Registrazione manuale</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Registrazione intelligente</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Allarme vibrazione</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Allarme ambientale</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Allarme intelligente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Le immagini del file video non possono essere decodificate.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome marcatore</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora marcatore</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Limitazione di banda (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Limitazione di banda impostata.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione della limitazione di banda non riuscita.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Salvataggio riuscito. Sarà effettivo dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Configurazione remota non riuscita!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Il numero massimo di server di streaming è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Aggiungi server di streaming</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Una telecamera è in live tramite questo server di streaming.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modifica server di streaming</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Alcune telecamere sono in live tramite questo server di streaming. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Eliminare il server di streaming selezionato?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Rimuovi server di streaming</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Eliminazione riuscita. Sarà effettiva dopo la riconnessione.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Layout schermo standard:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Layout schermo personalizzato</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma per fotogramma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Il file video non contiene audio.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Disegna area</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Cancella area</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Evento successivo</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Avvio dell&apos;interfono non riuscito.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Ingresso microfono</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Ingresso linea</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>L&apos;indirizzo PTZ deve essere compreso tra 0 e 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configurazione dei parametri video </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(luminosità, tonalità, contrasto, saturazione, ecc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configurazione di qualità dell&apos;immagine, risoluzione e altri parametri video.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configurazione della programmazione registrazione.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configurazione dei parametri di visualizzazione: OSD, maschera privacy, ecc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configurazione dei parametri di rilevamento movimento </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(programmazione inserimento, azioni attivate dall&apos;allarme, area di rilevamento, ecc.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configurazione dei parametri di manomissione video </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configurazione dei parametri di rilevamento perdita video </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(orari di inserimento, azioni attivate dall&apos;allarme, ecc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configurazione dei parametri PTZ (baud rate, protocollo, indirizzo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configurazione dei parametri di connessione </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(protocollo, tipo di flusso, attivazione del server di streaming, ecc.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Le impostazioni di questa pagina non possono essere lette dal dispositivo.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Le impostazioni di qualità sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Le impostazioni di registrazione sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Le impostazioni di visualizzazione sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Le impostazioni di movimento sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Le impostazioni di manomissione sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Le impostazioni di perdita video sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Le impostazioni PTZ sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Le impostazioni di connessione sono state modificate. Salvarle ora?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configurazione rilevamento manomissione</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configurazione rilevamento perdita video</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configurazione connessione di rete</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Salvataggio riuscito. Sarà effettivo dopo la riconnessione.</translation>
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
        <translation>Configurazione OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configurazione testo in sovrimpressione</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configurazione zone privacy</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilità (%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configurazione rilevamento movimento</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Modalità 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Immagine: luminosità</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Immagine: contrasto</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Immagine: saturazione</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Immagine: tonalità</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Impostazione dei parametri della telecamera non riuscita. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configurazione PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Configurazione qualità</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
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
        <translation>Salvataggio riuscito. I parametri saranno effettivi dopo il riavvio del dispositivo.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Salvataggio non riuscito! Telecamere non riuscite:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Impostazione delle informazioni della telecamera di accesso...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Informazioni della telecamera di accesso impostate.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Impostazione delle informazioni della telecamera di accesso non riuscita.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>La telecamera non è aggiunta all&apos;NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Tipo di registrazione non supportato.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configurazione registrazione</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-GG-AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>GG-MM-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM GG</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM GG AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>GG MM AAAA</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Disegna zona privacy</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Posiziona OSD/nome/testo</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>small</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Trasparente, lampeggiante</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Trasparente, non lampeggiante</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Lampeggiante, non trasparente</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Non trasparente, non lampeggiante</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Immagine: nitidezza</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Immagine: riduzione rumore</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stato segnale</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stato hardware</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Numero connessioni</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Telecamera IP connessa</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>La porta SMTP deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Il server SMTP non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>La password contiene il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Queste impostazioni non sono state salvate: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>La cartella dei file video è stata modificata, riavviare il client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Le prestazioni CPU sono state modificate, riavviare la riproduzione dei video.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Le prestazioni di rete sono state modificate, riavviare il live.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>L&apos;opzione &quot;Disconnetti i video in background nel live singolo&quot; è stata modificata. Le nuove impostazioni saranno effettive dopo la riconnessione.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Le nuove impostazioni saranno effettive dopo la riconnessione.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>È stata ripristinata la configurazione di sistema predefinita.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Audio allarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Parametri di uso frequente</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(durata di conservazione dei registri, qualità immagine, ecc.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(proporzioni di visualizzazione, prestazioni di riproduzione, ecc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Cartelle di salvataggio per registrazioni, immagini catturate,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>file di configurazione remota, ecc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Audio di allarme per rilevamento movimento, anomalie video,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>ingressi allarme e anomalie dei dispositivi.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parametri di invio e ricezione delle e-mail.</translation>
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
        <translation>Una settimana</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Due settimane</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mese</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella dei file video.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella delle immagini.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Salvare comunque le cartelle?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Parametri locali</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Salvare le impostazioni di sistema modificate?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail di prova inviata.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Nome allegato</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Contenuto dell&apos;allegato.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>supera %1 byte</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Il nome del server di posta è sconosciuto.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Il server di posta ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Il server di posta non offre STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Il certificato del server di posta non è attendibile.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>La connessione sicura al server di posta non è riuscita.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Il server di posta non è raggiungibile.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Il server di posta non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Il server di posta ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Le credenziali non vengono mai inviate senza cifratura: scegliere SSL o STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Il server di posta ha rifiutato il messaggio.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>Impossibile scrivere l&apos;allegato.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Un campo delle impostazioni di posta non è valido.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>La libreria di posta non è riuscita a inviarla.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>troppo lunga per i percorsi dei suoi file, al massimo %1 byte</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Gestione marcatori</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Aggiungi marcatore predefinito</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Aggiungi marcatore personalizzato</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica marcatore</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifica marcatore</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Elimina marcatore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare il marcatore?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Questo nome utente esiste già.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>La password deve avere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrazione dell&apos;account non riuscita!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Aggiunta dei permessi utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Modifica del livello utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Modifica del nome utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Modifica della password non riuscita!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Modifica dei permessi utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Crea amministratore</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Blocco utente</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Creare il superutente.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>La password deve avere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Creazione del superutente non riuscita.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Alcune telecamere sono in live o in riproduzione. Arrestarle?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utente non esiste.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Sblocco utente</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Eliminare l&apos;utente selezionato?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Il testo non può contenere nessuno dei seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Il testo non può contenere nessuno dei seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Caricamento...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Pagina caricata</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Caricamento della pagina non riuscito</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Apri file istantanea</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Apri file video</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importa file di configurazione del client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Esporta file di configurazione del client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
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
        <translation>Finestra massimizzata</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Importazione telecamere</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configurazione telecamere</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestione DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Server di streaming</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivo</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Trasmissione vocale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Apri procedura guidata</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Licenze del software open source</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Dimensione finestra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Alcuni dispositivi sono in trasmissione vocale o in interfono. Arrestarli prima.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parete</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Zoom avanti (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Zoom indietro (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Richiama preset</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Imposta posizione preset</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Avvia/arresta ronda</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Modifica ronda</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Aggiungi preset</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Ronda </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>lettura del tipo di montaggio non riuscita.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>impostazione del tipo di montaggio non riuscita.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Preset %1: %2s</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>Non è stato possibile modificare completamente la ronda; viene mostrato ciò che la telecamera contiene ora.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Ronda non riuscita: scegliere prima una finestra PTZ.</translation>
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
        <translation>impostazione del preset non riuscita.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>rimozione del preset non riuscita.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Avvia trasmissione</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arresta trasmissione</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Permesso mancante: trasmissione.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Avvio della trasmissione non riuscito!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Spuntare per trasmettere a tutti i dispositivi, togliere la spunta per arrestare</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: spuntare per trasmettere a questo dispositivo, togliere la spunta per arrestare</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Stato di sicurezza</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Stato rete</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>A rischio</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Non attivato</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Errore di download: il disco è pieno.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Errore di download: impossibile scrivere il file (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Errore di download: la connessione al dispositivo è stata persa.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Errore di download: il dispositivo non ha avviato il file successivo.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Errore di download: impossibile creare il file successivo (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Errore di download: la registrazione non può essere salvata come MP4; viene conservata nel formato del flusso.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Errore di download: impossibile scrivere il file MP4 (%1); la registrazione viene conservata nel formato del flusso.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Errore di download: impossibile assegnare il nome al file completato (%1); viene conservato come %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Errore di download: impossibile avviare il thread di download.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Errore di download: impossibile avviare il thread di download (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Download interrotto: la telecamera è andata offline.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Download interrotto: la telecamera è stata eliminata.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Download interrotto: il dispositivo è stato disconnesso.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Download interrotto: il dispositivo è stato eliminato.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Errore di download: non è stato possibile leggere la registrazione di %1, che non è stata conservata.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Download interrotto: la finestra ora riproduce un&apos;altra telecamera.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Download interrotto: la finestra non riproduce più alcuna telecamera.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Modifica ronda n.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Nessuna autorizzazione di scrittura in questa posizione.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Esiste una cartella con questo nome.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Non è un file scrivibile.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Il percorso è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>PERCORSO</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Correzione fisheye</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma per fotogramma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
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
        <translation>Tutti i gruppi</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Pannello di
controllo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vista
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vista principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vista principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vista principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Vista
mappa</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Ricerca
eventi</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Importazione
telecamere</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Registro
locale</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Ricerca registro</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestione
utenti</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestione
dispositivi</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestione
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Server di
streaming</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Server di streaming</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configurazione
telecamere</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configurazione telecamere</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Opzioni di
sistema</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Allarmi ed
eventi</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Allarmi ed eventi</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 tramite il server %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 sul server IP %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 sul DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Tipo %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;indirizzo IP non è corretto.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Questo IP esiste già.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Il n. di porta deve essere compreso tra 554 e 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Salvataggio dei parametri dell&apos;intervallo di porte non riuscito!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;ampiezza dell&apos;intervallo di porte non può essere inferiore a 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>La porta di ascolto non può coincidere con la porta privata.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/Dominio</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Nome di dominio:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importa nel gruppo</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Accedere all&apos;account %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Account corrente</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Crea un gruppo con lo stesso nome</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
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
        <translation>Pre-registrazione:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-registrazione:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Ridondante:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Registrazione audio:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Abilita CABAC:</translation>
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
        <translation>Tipo di flusso:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Tipo di bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Tipo di fotogramma:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervallo fotogrammi I:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Tipo di codifica video:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complessità di codifica:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Abilita salto fotogrammi</translation>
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
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continuo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Numero:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>La password deve avere da 8 a 16 caratteri e combinare almeno due tipi tra: cifre, minuscole, maiuscole e caratteri speciali.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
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
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarmi</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Anomalia video</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Anomalia dispositivo</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Indirizzo allarme:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Tipo di allarme:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Selezione rapida</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Nome layout:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Annulla unione</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Mostra dispositivi online</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nome punto attivo:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Telecamera associata:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Colore punto attivo:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Icona punto attivo:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nome area attiva:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Mappa associata:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Colore area attiva:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Icona area attiva:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Nome mappa:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Percorso mappa:</translation>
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
        <translation>Aggiungi una mappa</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Il file della mappa non è presente.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarmi</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Torna alla mappa superiore</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Rimuovi mappa</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica area attiva</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Rimuovi area attiva</translation>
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
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>I/O:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Aggiunta riuscita</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>I dispositivi si possono aggiungere da Gestione dispositivi o da Importazione telecamere</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Questo software gestisce le telecamere di sorveglianza per gruppi</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Scegliere il gruppo in cui importare le telecamere di sorveglianza</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Telecamera aggiunta!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importa selezione</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Nome layout:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>File di esportazione:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>File di importazione:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Codice di sicurezza:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>La password deve avere da 8 a 16 caratteri e combinare almeno due tipi tra: cifre, minuscole, maiuscole e caratteri speciali.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Tipo di registro:</translation>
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
        <translation>Tipo di registro:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Nascondi pannello gruppi</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (meno di 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Avvia visualizzazione</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia sequenza</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Impostazioni sequenza</translation>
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
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Durata ronda:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Velocità ronda:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>Posizionamento 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Illuminatore</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Tergicristallo</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Richiama preset</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Aggiungi/modifica preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Richiama pattern</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arresta pattern</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Avvia registrazione pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arresta registrazione pattern</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Avvia ronda</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arresta ronda</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifica punto della ronda</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Scarica per file</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Scarica per periodo</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Periodo 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Periodo 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Scarica marcatori</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Dimensione totale dei file selezionati:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Spazio libero su disco:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Limitazione di banda (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>da 0 a 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Disegna area</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Cancella area</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Evento successivo</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Chiudi analisi</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Marcatore rapido</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Marcatore personalizzato</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica marcatore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Chiudi marcatori</translation>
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
        <translation>Ricerca per n. di carta</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Sincrona</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Riproduzione sincronizzata</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma per fotogramma</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Arresta tutto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Uscire dal programma?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Riduzione rumore:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Elementi video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informazioni telecamera:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Tipo di interfaccia:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualità immagine principale:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flusso principale (normale):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Dimensione file al giorno:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualità immagine secondaria:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flusso secondario:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Abilita parametri evento</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualità immagine evento:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flusso principale (evento):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Elementi audio:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Tipo di codifica audio:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Tipo di ingresso audio:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Usa DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Programmazione registrazione:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Usa NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Programmazione istantanee:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Mostra nome telecamera</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Mostra data</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato data:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formato ora:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Mostra giorno della settimana</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attributi OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Dimensione carattere OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Abilita zone privacy</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Testo in sovrimpressione:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Abilita rilevamento movimento</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programmazione inserimento:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso sonoro</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Invio e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso a monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Invio immagine a FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Abilita rilevamento manomissione</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Abilita rilevamento perdita video</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Indirizzo PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Tipo di telecamera:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Usa server di streaming</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Server di streaming:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Server di streaming</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilità </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Impostazioni
immagine</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmata</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Manomissione</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Dispositivo host</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Permanenza videowall:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Conservazione registri:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Proporzioni schermo:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durata riproduzione istantanea:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Prestazioni di rete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Prestazioni CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Abilita barra strumenti</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorità riproduzione NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Ripristina live</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Sincronizzazione automatica ora:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Abilita evidenziazione</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Regole VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Cambio automatico tipo di flusso</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Cartella file video:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Cartella immagini:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Cartella file di configurazione remota:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Anomalia video:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Anomalia dispositivo:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Tipo di cifratura:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Non cifrato</translation>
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
        <translation>Porta SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Mittente:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Prova e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo di utente:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
        <translation>Tipo di montaggio</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Modalità di correzione</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Ronda</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Sequenza su una finestra</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Sequenza su più finestre</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Tempo di permanenza</translation>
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
        <translation>Impossibile configurare durante il live.</translation>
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
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Tempo di permanenza (s):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Informazioni di base&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Informazioni di rete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Inserire la password per modificare la rete:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Ripristina password predefinita:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Aggiorna (Lddp si aggiorna ogni 15 secondi)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametri NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Canali analogici:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>Canali IP:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Primo canale IP:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Canali in uso:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Dischi:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Ingressi allarme:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Uscite allarme:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>Canali IP</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Informazioni canale</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configurazione porte</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Porta di ascolto RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Porta privata:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite superiore intervallo porte:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite inferiore intervallo porte:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configurazione canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Evento/Comando</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo di utente:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ora di accesso:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copia in:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Creare un superutente per accedere.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Superutente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Caricamento...</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Numero di telecamere gestite:</translation>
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
        <translation>File di registro</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>File di registro (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Il file di registro non corrisponde!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Registro remoto</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Registro locale</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettaglio allarme</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Lettura %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Il file di registro è troncato: termina a metà. Sono mostrate le righe prima del taglio.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Il file di registro è danneggiato alla riga %1. Sono mostrate le righe precedenti.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Il file di registro è vuoto.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Il file non è un file di registro: non contiene alcun documento XML.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Il file dichiara entità, cosa che i file di registro non fanno mai; non viene letto.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Il file di registro supera %1 MB e non viene letto.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Un campo del file di registro supera %1 caratteri; il file non viene letto.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Il file di registro non può essere letto.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N. di serie NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Permesso mancante: e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail inviata.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Avvia live</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta live</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Istantanea live</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Avvia registrazione live</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arresta registrazione live</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arresta riproduzione</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Avvia download della riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arresta download della riproduzione</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Istantanea in riproduzione</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Rimuovi mappa</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Rimuovi punto attivo</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifica area attiva</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Rimuovi area attiva</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Invio e-mail non riuscito</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Avvia rotazione automatica</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arresta rotazione automatica</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operazione preset PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operazione traccia PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operazione ronda PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>avvio del live non riuscito.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Istantanea in riproduzione remota</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Errore durante il download della telecamera %1: download arrestato!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Errore durante la riproduzione della telecamera %1: riproduzione arrestata!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Permesso mancante: live.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Permesso mancante: controllo PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Permesso mancante: istantanea.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Permesso mancante: registrazione.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Permesso mancante: configurazione telecamere.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Permesso mancante: riproduzione remota.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Permesso mancante: download remoto.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Permesso mancante: riproduzione file video.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Permesso mancante: interfono.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Permesso mancante: sincronizzazione ora.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Permesso mancante: backup delle istantanee locali.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Permesso mancante: backup delle registrazioni locali.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Permesso mancante: trasmissione audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Permesso mancante: configurazione mappe.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Alcune telecamere non hanno il permesso di live.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>La telecamera non ha il permesso di live.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Cronologia allarmi</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarmi</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Vai alla mappa</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Istantanea remota</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La ricerca delle registrazioni remote è limitata a un periodo di un giorno.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Le finestre di riproduzione non possono essere più di %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>accesso non riuscito.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Sincronizzazione dell&apos;ora non riuscita.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvia registrazione remota</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresta registrazione remota</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>controllo PTZ non riuscito.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Il numero totale di ronde ha già raggiunto il massimo.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>L&apos;ora non può essere vuota.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La velocità non può essere vuota.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>Il database è in uso o illeggibile, il client non può avviarsi: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>Il database è illeggibile e non può essere spostato: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>Il database è illeggibile. È stato spostato in %1 e può essere riparato.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>Il database preparato non è stato usato, la sua versione non corrisponde al database di riferimento. È conservato in: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Copia del database di riferimento non riuscita: il database di riferimento non esiste.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Copia del database di riferimento non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Sostituzione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aggiornamento del database non riuscito: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Importazione del database non riuscita: la versione del database non è valida. Percorso del database: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Importazione del database non riuscita: la versione è più recente del database di riferimento.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Importazione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Importazione del database non riuscita, codice di errore:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;applicazione deve riparare un database.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Riparazione del database non riuscita: il database danneggiato non può essere ricostruito.</translation>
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
        <translation>Errore logico del database!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Importazione del database non riuscita!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Confronto dei database non riuscito!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Interrogazione del database non riuscita!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Dispositivo non connesso.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Risoluzione DNS del dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Accesso al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Parametri del dispositivo non validi.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Il nome del dispositivo deve essere univoco, così come la coppia indirizzo e porta.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Il nome del dispositivo deve essere univoco, così come il suo identificativo.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Indice del canale fuori intervallo.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Indice del dispositivo fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Il dispositivo non è un encoder.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Il dispositivo esiste già.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Un dispositivo a questo indirizzo è ancora in fase di rimozione. Riprovare tra poco.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nome del canale non valido.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Velocità PTZ non valida.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Indice del preset fuori intervallo.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Il canale è vuoto.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Il canale non esiste.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La telecamera esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Parametri del gruppo non validi.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Gli indici dei gruppi devono essere diversi.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Indice della telecamera fuori intervallo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Parametri della telecamera non validi.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder non connesso.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Risoluzione DNS del decoder non riuscita.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Accesso al decoder non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Parametri del decoder non validi.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Il nome del decoder deve essere univoco, così come la coppia indirizzo e porta.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Il nome del decoder deve essere univoco, così come il suo identificativo.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Indice del canale del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Indice dell&apos;uscita del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Indice del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Il dispositivo non è un decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Il decoder esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Parametri dell&apos;uscita del decoder non validi.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Impossibile ottenere la risoluzione.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Parametri della mappa non validi.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Parametri del punto attivo non validi.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connesso.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Risoluzione DNS dell&apos;NVR non riuscita.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Accesso all&apos;NVR non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Parametri dell&apos;NVR non validi.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Il nome dell&apos;NVR deve essere univoco, così come la coppia indirizzo e porta.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Il nome dell&apos;NVR deve essere univoco, così come il suo identificativo.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Indice dell&apos;NVR fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Il dispositivo non è un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>L&apos;NVR esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Parametri del server di streaming non validi.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>La coppia indirizzo e porta del server di streaming deve essere univoca.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Indirizzo del server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nome utente del server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Password del server SMTP non valida.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Indirizzo del destinatario non valido.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Indirizzo del mittente non valido.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Cartella dei file video non valida.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Cartella delle istantanee non valida.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Cartella dei file di configurazione remota non valida.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Percorso dell&apos;audio di rilevamento movimento non valido.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Percorso dell&apos;audio di allarme anomalia video non valido.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Percorso dell&apos;audio di allarme ingresso allarme non valido.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Percorso dell&apos;audio di allarme anomalia dispositivo non valido.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome utente non valido.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Password non valida.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Permessi utente inseriti non validi.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Errore del livello utente.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Il livello utente non concede questo permesso.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La telecamera non esiste.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>La lingua del dispositivo non corrisponde a quella del client.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Eliminazione del file istantanea non riuscita!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Eliminazione del file scaricato o della clip non riuscita!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>È necessario arrestare la riproduzione.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Telecamera non disponibile.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ricerca dei file sul DVR non riuscita.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ricerca dei file sull&apos;NVR non riuscita.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ricerca dei file sul NAS non riuscita.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Nessun file da riprodurre.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Il lettore non è inizializzato.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Parametri di riproduzione non validi.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La riproduzione non è stata avviata.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip non riuscita.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Impossibile ottenere il flusso.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Impossibile trovare il file al momento.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inizializzazione del lettore non riuscita.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Telecamera disattivata o inesistente.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Nessuna risorsa per l&apos;analisi dei dati.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>L&apos;ingresso allarme non esiste.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Operazione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Marcatore di registrazione non trovato.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Inserimento del marcatore di registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Impossibile ottenere la risorsa di controllo della riproduzione.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ricerca dei file intelligenti non riuscita.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Il DVR è offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>L&apos;NVR è offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Il modulo live non è inizializzato.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Nessun flusso è stato assegnato al modulo live.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>L&apos;handle della finestra è nullo.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Questa finestra è già in live.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Il canale o il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Il dispositivo non è connesso o l&apos;accesso non è riuscito.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;indirizzo del dispositivo è errato.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;intestazione dei dati del flusso è errata.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Ricerca dei parametri del flusso non riuscita.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Il live è avviato in modalità canale.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Il live è avviato in modalità flusso.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Impossibile ottenere i dati dal dispositivo multimediale.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Il live non è stato avviato.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>L&apos;handle è errato.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>L&apos;audio è già in riproduzione.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Avvio dell&apos;audio non riuscito.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Questo flusso non sta riproducendo audio.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Arresto dell&apos;audio non riuscito.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>La registrazione è già avviata.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>La registrazione non è stata avviata.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Questa operazione non è supportata dal server di streaming.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Il canale non è disponibile.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Nessun flusso ricevuto.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Il dispositivo non dispone della funzione di cattura immagini.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Creazione dell&apos;e-mail non riuscita.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Aggiunta degli allegati non riuscita.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Invio dell&apos;e-mail non riuscito.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Lo spazio sul disco rigido non è sufficiente.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Impossibile ottenere le informazioni del disco rigido.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossibile ottenere un canale di decodifica disponibile!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Il codice di errore è %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nome utente o password errati. Verificare il nome utente e la password.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Permesso mancante. L&apos;utente connesso non ha il permesso di eseguire questa operazione sul dispositivo.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>L&apos;SDK non è inizializzato. Chiamare l&apos;interfaccia NET_KX_Init() prima delle altre interfacce.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Numero di canale errato. Il dispositivo non ha il canale corrispondente, oppure il canale è disattivato.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Il numero di client connessi al dispositivo supera il massimo.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Le versioni dell&apos;SDK e del dispositivo non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Invio dei dati al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Dispositivo o rete occupati: timeout della risposta alla richiesta.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>I dati trasmessi non sono corretti: errore nei dati inviati al dispositivo o ricevuti da esso.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Errore nell&apos;ordine delle chiamate.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Timeout del comando del dispositivo.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Numero di porta seriale errato. La porta seriale indicata per l&apos;invio dei dati non esiste.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Numero di porta allarme errato.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Errore di parametro.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Il canale è in stato di errore.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Nessun disco rigido.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Numero di disco rigido errato. Il disco rigido da formattare non esiste.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Il disco rigido del dispositivo è pieno.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Errore del disco rigido del dispositivo.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Il dispositivo non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Il dispositivo è occupato (dedicato alla multi-decodifica).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Modifica sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Il formato della password inserita non è corretto.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Formattazione del disco rigido in corso, operazione non eseguibile.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del dispositivo potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operazione sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Il software non è riuscito ad acquisire la voce o ad aprire l&apos;uscita audio durante l&apos;interfono o la trasmissione vocale.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Il dispositivo è in interfono con un altro software client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>L&apos;ora inserita non è corretta.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Nessun file indicato per la riproduzione.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Creazione di un file non riuscita.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Apertura di un file non riuscita.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>L&apos;operazione precedente non è terminata.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Impossibile ottenere l&apos;ora di riproduzione corrente.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Riproduzione non riuscita.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Il formato del file inserito non è corretto.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Il percorso è errato.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del PC potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Errore della modalità della scheda audio. La modalità di riproduzione audio in uso non corrisponde a quella configurata.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer insufficiente.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Creazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Impostazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Il numero di connessioni di registrazione o di live supera il massimo supportato dall&apos;SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utente non esiste. L&apos;ID utente registrato è stato annullato o non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Scrittura nella memoria flash del dispositivo non riuscita durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aggiornamento del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>La scheda di decodifica è già inizializzata.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Il numero di utenti connessi ha raggiunto il massimo.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Impossibile ottenere l&apos;IP o l&apos;indirizzo MAC del PC locale.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Il canale del dispositivo non ha avviato la codifica.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;indirizzo IP non corrisponde.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;indirizzo MAC non corrisponde.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Lingua non corrispondente. La lingua del firmware non corrisponde a quella del dispositivo.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Il numero di canali di riproduzione ha raggiunto il massimo.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Spazio insufficiente per il backup del file.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Nessun dispositivo di backup.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>La profondità di colore dell&apos;immagine non corrisponde.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Le dimensioni superano 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La dimensione dell&apos;immagine supera 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Caricamento dell&apos;SDK del lettore dalla cartella corrente non riuscito.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Caricamento di Vemrid non riuscito.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La scheda audio è usata in modo esclusivo da un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Adesione al gruppo multicast non riuscita.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Creazione del file di registro non riuscita.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Associazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Il socket è chiuso.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utente è in uso in un&apos;altra operazione.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Ascolto non riuscito.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Errore del programma SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Scrittura del file non riuscita.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>La formattazione di un disco rigido di sola lettura non è consentita.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Nella configurazione degli utenti remoti esiste già un utente con lo stesso nome.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Il modello del dispositivo non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La lingua non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La versione del software non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Il canale IP non è online per il live.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Questo file di registrazione ha raggiunto il limite di marcatori.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Nome già esistente.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Il numero di array ha raggiunto il limite.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Il numero di dischi virtuali ha raggiunto il limite.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Gli slot dei dischi virtuali sono pieni.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è in stato di errore.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è impostato come disco di riserva.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array non è libero.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Impossibile migrare dal tipo di array attuale al nuovo tipo.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migrazione è stata sospesa.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migrazione è stata annullata.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operazione non riuscita! Eliminare prima il disco virtuale presente nell&apos;array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Il disco fisico di destinazione fa parte del disco virtuale ed è funzionante.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Il disco fisico indicato è assegnato a un disco virtuale.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Il numero di dischi fisici non è adatto al livello RAID indicato.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Il disco virtuale indicato è funzionante.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Inizializzazione in background (BGA) in corso.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossibile creare un disco virtuale con un&apos;unità ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migrazione non è necessaria.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>I dischi fisici non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Nessun disco virtuale nell&apos;array indicato.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Lo spazio del disco è troppo piccolo per usarlo come disco di riserva.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Il disco è già assegnato come disco di riserva di un array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Manca un disco in un array.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Autorizzazioni insufficienti.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Parametro inserito non valido.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Allocazione della memoria non riuscita.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Creazione del thread o dell&apos;evento non riuscita.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>I dati del file sono sconosciuti.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Lettura del file non riuscita.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Impossibile ottenere le informazioni del file.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nessun file corrispondente trovato.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossibile spostarsi alla posizione indicata.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Impossibile ottenere la dimensione del flusso.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Impossibile ottenere l&apos;intestazione del flusso.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Errore della cartella dei file.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versione non supportata.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Connessione al supporto multimediale non riuscita.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Errore di caricamento all&apos;inizializzazione del server di streaming.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Errore del server di streaming.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>La query SQL è errata.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Il database è bloccato.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Errore del database.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Riavvio del server di streaming non riuscito.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Impossibile ottenere lo stato del server di streaming.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Errore di rete.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>I parametri non sono corretti.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Errore nell&apos;operazione sul file video.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canale video nel video.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Errore della libreria di analisi dei fotogrammi.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non inizializzato.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Errore nella creazione del thread di rilevamento dei dischi.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>È necessario riparare l&apos;indice.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Errore di inizializzazione dell&apos;oggetto di gestione indici.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Errore nella creazione dell&apos;oggetto di gestione indici.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Il parametro è vuoto o in formato non corretto.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Token di accesso non valido o scaduto: ottenere un nuovo token di accesso.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Numero di serie del dispositivo non valido.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Errore nella chiamata API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Risorse di sistema insufficienti, tutti i live verranno arrestati.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configurazione telecamere</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Imposta programmazione registrazione</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Riproduci file remoti</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Scarica file remoti</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Registrazione remota</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Backup istantanee locali</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Backup registrazioni locali</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configurazione parametri dispositivi</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Chiudi il software</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Parametri locali</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configurazione parametri mappe</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Importa | esporta file di configurazione</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gestisci tutti i registri</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gestisci tutti gli utenti</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Superutente</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>L&apos;utente è bloccato dopo troppi accessi non riusciti. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Impossibile inviare la richiesta al server di streaming.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Il server di streaming non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>La risposta del server di streaming non è valida.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Il server di streaming ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Il server di streaming non può usare queste porte.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Avvia registrazione della riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arresta registrazione della riproduzione remota</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Il database non esiste o è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo deve essere compresa tra 2000 e 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>indietro</translation>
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
        <source>Inactive</source>
        <translation>Non attivato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selezionare un dispositivo.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>La subnet mask non può essere vuota.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet mask non corretta.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Modifica dei parametri di rete non riuscita!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Parametri di rete modificati.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Attivazione...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operazione non riuscita!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Il dispositivo è attivato.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Questi dispositivi esistono già.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Aggiungere questo dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Aggiungere questi dispositivi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Stato di sicurezza</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome</translation>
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
        <translation>Festivo</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Modello intera giornata</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Modello giorni feriali</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Modello eventi</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modello %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Selezione modello</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Istantanea programmata</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Istantanea su evento</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modello giornaliero</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Giorni lavorativi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Modello allarme</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Modello01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Modello02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Modello03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Modello04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Modello05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Modello06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Modello07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Modello08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Modello09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modifica modelli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Il nome del modello non può essere vuoto.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Questo nome di modello esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Salvataggio del modello di programmazione non riuscito.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Il modello di programmazione è stato modificato. Salvarlo ora?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Cambiare modello?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo contiene già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Il numero massimo di telecamere è già stato raggiunto.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canali non riusciti:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Visualizzazione file istantanea</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Il file immagine è vuoto.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Il file immagine supera %1 MiB.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Il file non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Il file non è un&apos;immagine PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>L&apos;immagine supera %1 x %1 pixel.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Il file immagine è troncato: l&apos;immagine è incompleta.</translation>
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
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Tutte le telecamere</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Permesso mancante: live.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tutti gli utenti</translation>
    </message>
</context>
</TS>
