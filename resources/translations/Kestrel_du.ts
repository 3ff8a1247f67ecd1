<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 sec</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 sec</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>De duur ligt tussen 0 en 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Geen vooropname</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 sec</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 sec</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 sec</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>De duur ligt tussen %1 en %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitsnelheid:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitsnelheid:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Volledig frame</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Aangepast</translation>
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
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>De max. bitsnelheid ligt tussen %1 en %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Het I-frame-interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Het I-frame-interval ligt tussen 1 en 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>De max. bitsnelheid mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>De max. bitsnelheid ligt tussen 32 en 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 sec</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 sec</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 sec</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 sec</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Het interval ligt tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Het aantal ligt tussen %1 en %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Geldige wachtwoordlengte: 8-16 tekens. Het wachtwoord kan cijfers, kleine letters, hoofdletters en speciale tekens combineren en moet er minstens twee soorten van bevatten.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Gebruik alleen afdrukbare ASCII-tekens: letters, cijfers, spaties en de symbolen van een Engels toetsenbord.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinding met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera importeren</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Het maximale aantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Meld u aan bij het account %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Ophalen van de regiolijst mislukt.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Selecteer een regio</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Aanmelden bij %1 mislukt: de regio van het account wordt niet door deze client bediend.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>Meld u eerst aan bij %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Selecteer minstens één apparaat.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Het poortnummer ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Apparaatnaam / Serienr.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Apparaat-ID:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Domeinnaam apparaat:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Apparaat wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Mislukte apparaten:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Een kanaal van dit apparaat wordt live bekeken of opgenomen. Stop dit voordat u verdergaat!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Het apparaat voert een spraakomroep uit. Stop die eerst.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Het adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het teken (&apos;) niet bevatten.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>Het apparaat-ID mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>De domeinnaam van het apparaat mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Dit apparaat-ID bestaat al.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>De gebruikersnaam mag het teken (&apos;) niet bevatten.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord mag het teken (&apos;) niet bevatten.</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS-adres:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>NVR wijzigen mislukt!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Deze NVR bestaat al.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>De apparaat-ID mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Streammediaserver wijzigen mislukt!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Automatische liveweergave aan</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Info wissen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Automatische liveweergave uit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Weet u zeker dat u de alarminformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Weet u zeker dat u de gebeurtenisinformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Alarmweergave: deze functie komt in een latere versie van de client.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen e-mailrecht.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u de e-mail configureren?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>De notitie is niet opgeslagen in het alarmlogboek: het alarm is voor een andere gebruiker of helemaal niet gelogd.</translation>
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
        <translation>Alarmtijd</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Alarmbron</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Alarminhoud</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Liveweergave</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Hiermee stoppen alle cyclische weergaven. Wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Afspelen starten mislukt!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Videobestand selecteren</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Momentopname mislukt!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Lokaal afspelen starten</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Lokaal afspelen stoppen</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>De beelden van het videobestand kunnen niet worden gedecodeerd.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Opname van liveweergave starten</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Opname van liveweergave stoppen</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Omroep</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Omroep gestart.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Omroep gestopt.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Omroep naar %1 apparaat/apparaten.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Er loopt geen omroep. Vink de apparaten aan waarnaar u wilt omroepen.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Het totale aantal patrouilleroutes heeft het maximum al bereikt.</translation>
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
        <translation>Geen recht om een configuratiebestand te importeren.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selecteer een databasebestand</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Databasebestanden</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Bezig met importeren in de database</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Importeren van de database mislukt: dit bestand mag niet worden geïmporteerd. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Bezig met importeren in de database.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Database geïmporteerd. Start de software opnieuw.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Configuratiebestand van client importeren</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Geen recht om een configuratiebestand te exporteren.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Databasebestand exporteren</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Bezig met exporteren van database</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Database geëxporteerd.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Configuratiebestand van client exporteren</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 is geen tekst.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 is langer dan %2 bytes.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Het poortnummer is geen getal van 1 tot 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Het aanmeldtype is geen getal.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Het aanmeldtype is onbekend.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Multicastadres</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Apparaat &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>De apparaten in de database kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Importeren van de database mislukt, deze rijen bevatten waarden die niet bruikbaar zijn:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>en nog %1.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Het poortnummer is geen getal van 0 tot 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Streammediaserver &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Gebruiker &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Groep &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Het gebruikersniveau is onbekend.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Groepsindex</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>De tabeldefinities van de client kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>Tabel &quot;%1&quot; bevat waarden die niet in hun kolommen passen (rijen): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>Tabel &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Hiermee stoppen alle cyclische weergaven. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hoofdweergave: liveweergave en afspelen; videobewerkingen </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(bijv. momentopname, opname, PTZ-besturing enz.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapweergave: E-maps en hotspots beheren en tonen; kaartbewerkingen </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(bijv. kaart in-/uitzoomen, hotspot bekijken, alarm tonen enz.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Gebeurtenis zoeken: opnamebestanden van gebeurtenissen zoeken en afspelen.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Afspelen: opnamebestanden op afstand zoeken en afspelen.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Camera importeren: groepen toevoegen, wijzigen en verwijderen; camera&apos;s importeren/exporteren.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Lokaal logboek zoeken: lokale logboeken (alarm, bediening, systeem) zoeken, bekijken en back-uppen.</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Gebruikersbeheer: gebruikers toevoegen, wijzigen en verwijderen. Rechten per gebruiker toekennen.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR-beheer: encoders toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(bijv. netwerk, alarmingangen/-uitgangen, HDD enz.) van het toegevoegde apparaat.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR-beheer: opslagservers toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(bijv. opnameschema, netwerk, HDD enz.) van de toegevoegde opslagserver.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Streammediaserver: streammediaservers toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Cameraconfiguratie: cameraparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(bijv. beeldkwaliteit, opnameschema, bewegingsdetectie enz.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Algemene parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(bijv. opslagpad van bestanden, alarmgeluid, e-mail enz.).</translation>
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
        <translation>Aangepaste indeling bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Indelingsnaam</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Deze indelingsnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Het bestand met aangepaste indelingen kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Wilt u de gewijzigde indeling opslaan?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Weet u zeker dat u de geselecteerde aangepaste indeling wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Exporteren van de database mislukt: het bestand kan niet worden bewerkt. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Exporteren van de database mislukt: de map kan niet worden bewerkt. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Exporteren van de database mislukt: het databasebestand bestaat niet. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Exporteren van de database mislukt: de databasebestanden zijn niet toegankelijk. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Exporteren van de database mislukt: comprimeren van de databasebestanden mislukt. Foutcode: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Ongeldige parameters: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Importeren van de database mislukt: uitpakken van de databasebestanden mislukt. Foutcode: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Geen database geïmporteerd. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Onbekende database: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Er zijn geen bestanden om te importeren.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Het poortnummer ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Toevoegen gelukt!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importeren gelukt!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Apparaten waarvan het importeren mislukte:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Geen recht om apparaten toe te voegen.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Apparaat wijzigen</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Geen recht om apparaten te verwijderen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Een kanaal van dit apparaat wordt live bekeken of afgespeeld. Weet u zeker dat u het wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Instellingen op afstand</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>Aanmelding bij %1 verlopen. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Geen recht om apparaten te wijzigen.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activeren...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Bewerking mislukt!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Het apparaat is geactiveerd.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinding met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera importeren</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importeren gelukt!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Het maximale aantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Selecteer één apparaat.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Selecteer eerst een apparaat.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Alleen inactieve apparaten kunnen worden geactiveerd.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Inschakelstatus</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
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
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>In groep importeren</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Ophalen van apparaatinformatie mislukt.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Totale schijfcapaciteit (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Totale vrije ruimte (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Ophalen van schijfcapaciteit mislukt.</translation>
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
        <translation>Verzonden:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Ontvangen:%1kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Lokale momentopnamen</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Momentopnamen kunnen alleen binnen een periode van één maand worden gezocht.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Aangemaakt:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Grootte (KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Kies een afbeelding.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Geen recht om momentopnamen te back-uppen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Sommige bestanden bestaan al. Wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Weet u zeker dat u de geselecteerde bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Bestand verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>De bestanden moeten kleiner zijn dan 5M.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokale clips</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Grootte (MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Kies een clip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Geen recht om opnamebestanden te back-uppen.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>clip</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>De bestanden moeten kleiner zijn dan 5M.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Gekoppelde camera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Hotspotnaam</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Hotspotkleur</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Kaartinformatie</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Het bestandspad is langer dan %1 bytes.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Het kaartbestand is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>De kaartafbeelding is groter dan %1 x %1 pixels.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Laden van het kaartbestand mislukt.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Het bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Het kaartbestand is geen PNG-, JPEG- of BMP-afbeelding.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Het kaartbestand is afgebroken: de afbeelding is onvolledig.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Gekoppelde kaart</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Hotzonenaam</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Hotzonekleur</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>De naam is ongeldig.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Fout in tweewegaudio.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Gebruik meerdere trefwoorden, gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hotspot zoeken...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Kaart wijzigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>De hotspots en hotzones op deze kaart worden verwijderd. Weet u zeker dat u deze kaart wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Weet u zeker dat u deze hotspot wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Weet u zeker dat u de hotzones wilt verwijderen?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Er is geen kaart.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Er is geen kaart, of alle kaarten zijn al aan hotzones gekoppeld.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Er is geen camera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Er is geen camera, of alle camera&apos;s zijn al aan hotspots gekoppeld.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Hotzone wijzigen</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Tijd van apparaat </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> niet gesynchroniseerd.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Kanaal wisselen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecteer een kanaal</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Geen recht voor momentopnamen op afstand.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor opnemen op afstand.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanaal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname op afstand starten</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname op afstand stoppen</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkfout tijdens video-on-demand; het afspelen is beëindigd.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Time-out bij ophalen van stream.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>De beelden van het videobestand kunnen niet worden gedecodeerd.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Wilt u het afspelen stoppen en doorgaan?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Kanaal nul ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Opnamebestanden op afstand zoeken</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Geen bestanden gevonden.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Geen enkel kanaal is beschikbaar.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Geen enkel kanaal heeft recht op afspelen op afstand.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadfout</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer een bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Downloaden van bestanden op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Downloaden van bestanden op afstand stoppen</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Tekst wissen</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Deze groepsnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Wizard starten</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Welkom bij de </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> wizard voor het toevoegen van camera&apos;s</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Deze wizard helpt u alles in te stellen wat nodig is om bewakingscamera&apos;s toe te voegen, zodat ze normaal werken.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooien</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Cameranaam bijwerken</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Het maximale aantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Geen recht om groepen te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Groep wijzigen</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Geen recht om streams te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Geen recht om streams te verwijderen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Deze camera wordt live bekeken of afgespeeld. Weet u zeker dat u hem wilt verwijderen?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Geen recht om groepen te verwijderen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Een camera in deze groep wordt live bekeken of afgespeeld. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Cameranaam bijwerken mislukt!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Geen recht om streams te bedienen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Een camera in deze groep wordt live bekeken of afgespeeld.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Camera&apos;s verplaatsen mislukt!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep heeft al het maximale aantal camera&apos;s.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Mislukte camera&apos;s:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera importeren</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importeren gelukt!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinding met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Deze groep wordt cyclisch weergegeven. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Alle kanalen van dit apparaat staan al in de groep.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Selecteer een groep.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selecteer één enkele groep.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selecteer een camera.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Een camera in deze groep wordt live bekeken. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>De geselecteerde kanalen staan al in de groep.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Geen recht om apparaten toe te voegen.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Het maximale aantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Geen recht om apparaten te wijzigen.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Apparaat wijzigen</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Geen recht om apparaten te verwijderen.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Een kanaal van dit apparaat wordt live bekeken of afgespeeld. Weet u zeker dat u het wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Instellingen op afstand</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Label toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Geen recht voor opnemen op afstand.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normaal afspelen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download voltooid!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Fout tijdens het afspelen van camera %1, afspelen gestopt!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Fout tijdens het downloaden van camera %1, downloaden gestopt!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Het toetsenbord staat in de modus vensterwissel.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Het toetsenbord staat in de modus PTZ-besturing.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afmelden</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Niet dezelfde tabel:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Geen tabel:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Camera nul</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD vol</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA-alarm lijnoverschrijding</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA-alarm inbraak</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm onscherpte</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm gezichtsdetectie</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm scènewijziging</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm audiofout</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm plotselinge geluidsverandering</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videostandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Fout videosignaal</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Arrayfout</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie van ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, apparaatnaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, NVR-naam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, decodernaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Schakelalarmen</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Analoge alarmen</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Storingsalarmen</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Subkaart verwijderd</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Subkaart geplaatst</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Maximale temperatuur overschreden</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Minimale temperatuur onderschreden</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Fout ventilatorstatus</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Fout subsysteem</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Optische fout</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Fout frontpaneel</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Databasefout. Installeer de database opnieuw. Code:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>De database wordt bijgewerkt.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Het schijfimage van de database is beschadigd, herstel wordt geprobeerd.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Wordt van kracht na herstart.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Parameters initialiseren, even geduld...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Client initialiseren...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Status herstellen...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>De client is al actief.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>De schermresolutie is kleiner dan 1024*768. Weet u zeker dat u het programma wilt starten?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>De client kan niet starten: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Geheugen toewijzen mislukt. Start het programma opnieuw.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Databasefout opgetreden. Start het programma opnieuw. Foutcode: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Onbekende fout opgetreden. Start het programma opnieuw. Foutcode eerste niveau: %1. Foutcode tweede niveau: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Indelingsnaam</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Aangepaste indeling toevoegen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Deze indelingsnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Standaardwachtwoord hersteld.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Standaardwachtwoord herstellen mislukt!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Het wachtwoord is hersteld.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Bewerking mislukt!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Exporteren mislukt.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Bestand exporteren</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Exporteren voltooid.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Bestand importeren</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Het bestandspad is te lang. Kies een bestand met een pad korter dan 260 bytes.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Importeren gelukt.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Labeltijd:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Labelnaam:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>De labelnaam mag niet leeg zijn.</translation>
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
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Logboeken kunnen alleen binnen een periode van één maand worden gezocht.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Lokaal logboek zoeken</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Geen logboek om te back-uppen.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Back-up lokaal logboek</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Back-up gelukt.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Bestand openen mislukt!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Back-up mislukt: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>De rijen bevatten tekst die niet naar het bestand kan worden geschreven.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Scheid de trefwoorden met spaties.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Logboek back-uppen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Back-upbestand voor logboek selecteren</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Het bestandspad mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD vol</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videostandaard komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeoorloofde toegang</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm fout videosignaal</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA-alarm lijnoverschrijding</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA-alarm inbraak</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm gezichtsdetectie</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm onscherpte</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm scènewijziging</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm audiofout</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm plotselinge geluidsverandering</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Liveweergave via netwerk</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Kanaalparameters instellen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopnamebestand bekijken</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokaal afspelen</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Back-up lokale bestanden</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Apparaatparameters instellen</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Logboek zoeken</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Logboek back-uppen</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>E-mapbeheer</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Aanmelden gebruiker</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afmelden</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ontgrendelen</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarmlogboek</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Bedieningslogboek</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systeemlogboek</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Groepenpaneel tonen</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Groepenpaneel verbergen</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Cyclus stoppen</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Cyclus starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen e-mailrecht.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u de e-mail configureren?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Zoeken mislukt!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van labels.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Hiermee stopt de liveweergave. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Hiermee stopt de huidige groepscyclus. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Deze groep wordt cyclisch weergegeven. Weet u zeker dat u wilt stoppen?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Ophalen van streamstatus mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Geen recht om de software te sluiten.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokale clips</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Momentopnamen</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Alles hoofdstream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Alles substream</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt van kracht na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Ingesteld. Wordt van kracht na opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Het maximale aantal digitale kanalen is al bereikt.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Kanaalinformatie</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Apparaatkanaal</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP-kanaal %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Geen enkele groep bevat de camera van dit kanaal.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Groepen met de camera van dit kanaal: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>Opslaan van de IP-kanalen mislukt!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Zoeken naar opnamebestanden mislukt!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR-parameters</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>Lezen van de IP-kanalen mislukt!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Het maximale aantal NVR&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Weet u zeker dat u de geselecteerde NVR wilt verwijderen?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Preset oproepen</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Preset toevoegen/wijzigen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Preset verwijderen</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Patroon oproepen</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Patroon stoppen</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Patroon opnemen</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Patroonopname stoppen</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Patrouille oproepen</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Patrouille stoppen</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Patrouillepunt wijzigen</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D-positionering</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Ruitenwisser</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Preset toevoegen</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Preset wijzigen</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Deze presetnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset verwijderd.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Preset verwijderen mislukt: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Stop de patroonopname!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>De patrouilletijd ligt tussen 1 en 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>De patrouillesnelheid ligt tussen 1 en 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Patrouillepunt toevoegen</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Deze camera heeft geen PTZ.</translation>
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
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht op afspelen op afstand.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selecteer een camera om te zoeken.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Het kaartnummer mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Er kunnen niet meer dan %1 afspeelvensters zijn.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Gesynchroniseerd afspelen instellen mislukt!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Volume instellen mislukt!</translation>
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
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Labelnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Labeltijd</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Bandbreedtebeperking ingesteld tijdens downloaden.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Bandbreedtebeperking ingesteld.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Bandbreedtebeperking instellen mislukt.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>In periode</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>moet de begintijd vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>De tijdsperioden overlappen.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Downloaden van periode 1 mislukt: er zijn geen video&apos;s om te downloaden.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Downloaden van periode 2 mislukt: er zijn geen video&apos;s om te downloaden.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Downloaden van periode 3 mislukt: er zijn geen video&apos;s om te downloaden.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Downloaden van periode 4 mislukt: er zijn geen video&apos;s om te downloaden.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Downloaden van bestanden op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Downloaden van bestanden op afstand stoppen</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Downloadfout.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadfout</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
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
        <translation>Labelnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Labeltijd</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u het label wilt verwijderen?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van labels.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Opnamebestanden op afstand zoeken</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Zoeken naar labelbestanden mislukt.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Camera&apos;s waarvoor het zoeken naar bestanden mislukte:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Zoeken voltooid.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>geen bestand voor slim zoeken.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Label toevoegen mislukt: er wordt geen video afgespeeld.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht op afspelen op afstand.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Labelbeheer</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye dewarpen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkfout tijdens video-on-demand; het afspelen is beëindigd.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Teken eerst het zoekgebied.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Labelbestanden bewerken</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Geen recht voor momentopnamen op afstand.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Momentopname op afstand</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor opnemen op afstand.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>De beelden van het videobestand kunnen niet worden gedecodeerd.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel label toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Label downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normaal afspelen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Geluid uit</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Liveweergave mislukt!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht op liveweergave.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht op liveweergave.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>De vrije schijfruimte is onvoldoende voor opname.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Deze camera neemt op; als u doorgaat, wordt de opname eerst gestopt. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Zoom sluiten</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Zoom openen</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>Fisheye dewarpen wordt niet ondersteund tijdens cyclische weergave.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D-positionering starten mislukt.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye dewarpen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Frame voor frame afspelen</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel label toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Label downloaden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Naderingsalarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Beweging</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm geldopname</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm &amp; Beweging</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm geldstorting</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commando</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Handmatige opname</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Slimme opname</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Trillingsalarm</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Omgevingsalarm</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Slim alarm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>De beelden van het videobestand kunnen niet worden gedecodeerd.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Labelnaam</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Labeltijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Bandbreedte (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer een bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadfout</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Bandbreedtebeperking ingesteld.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Bandbreedtebeperking instellen mislukt.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streammediaserver</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt van kracht na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Configuratie op afstand mislukt!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Het maximale aantal streammediaservers is al bereikt.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Streammediaserver toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Een camera wordt live bekeken via deze streammediaserver.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Streammediaserver wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Er worden camera&apos;s live bekeken via de streammediaserver. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Weet u zeker dat u de geselecteerde streammediaserver wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Streammediaserver verwijderen</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Verwijderd. Wordt van kracht na opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Standaard schermindeling:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Aangepaste schermindeling</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Het videobestand ondersteunt geen geluid.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Gebied tekenen</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Heel gebied</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Gebied wissen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Vorige gebeurtenis</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Volgende gebeurtenis</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Tweewegaudio starten mislukt.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Lijningang</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Het PTZ-adres ligt tussen 0 en 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Videoparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(bijv. helderheid, tint, contrast, verzadiging enz.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Beeldkwaliteit, resolutie en andere parameters van de video configureren.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Opnameschema configureren.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Weergaveparameters configureren, zoals OSD, privacymasker enz.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Parameters voor bewegingsdetectie configureren </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(bijv. inschakelschema, alarmacties, detectiegebied enz.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Parameters voor videosabotage configureren </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Parameters voor detectie van videoverlies configureren </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(bijv. inschakeltijd, alarmacties enz.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>PTZ-parameters configureren (bijv. baudrate, protocol, PTZ-adres enz.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Verbindingsparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(bijv. protocol, streamtype, streammediaserver in-/uitschakelen enz.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>De instellingen van deze pagina konden niet van het apparaat worden gelezen.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>De kwaliteitsinstellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>De opname-instellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>De weergave-instellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>De bewegingsinstellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>De sabotage-instellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>De instellingen voor videoverlies zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>De PTZ-instellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>De verbindingsinstellingen zijn gewijzigd. Wilt u ze nu opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuratie sabotagedetectie</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuratie detectie videoverlies</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Instellingen op afstand</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Beheer streammediaservers</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Configuratie netwerkverbinding</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt van kracht na opnieuw verbinden.</translation>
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
        <translation>OSD-configuratie</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuratie tekstweergave</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuratie privacyzones</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Gevoeligheid(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuratie bewegingsdetectie</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Beeldinstellingen: helderheid</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Beeldinstellingen: contrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Beeldinstellingen: verzadiging</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Beeldinstellingen: tint</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Cameraparameters instellen mislukt. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ-configuratie</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Kwaliteitsconfiguratie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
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
        <translation>Opgeslagen. De parameters worden van kracht na herstart van het apparaat.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Opslaan mislukt! Mislukte camera&apos;s:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Gegevens van toegangscamera instellen...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Gegevens van toegangscamera ingesteld.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Gegevens van toegangscamera instellen mislukt.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>De camera is niet aan de NVR toegevoegd</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Niet-ondersteund opnametype.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Opnameconfiguratie</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>YYYY MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD YYYY</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Privacyzone tekenen</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>OSD/naam/tekst tekenen</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24-uurs</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12-uurs</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groot</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Transparant, knipperend</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Transparant, niet knipperend</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Knipperend, niet transparant</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Niet transparant, niet knipperend</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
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
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Beeldinstellingen: scherpte</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Beeldinstellingen: ruisonderdrukking</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream ophalen mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Opnamestatus</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Signaalstatus</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardwarestatus</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitsnelheid (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Aantal verbindingen</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Verbonden IP-camera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>De SMTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP mag het teken (&apos;) niet bevatten.</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>De naam mag het teken (&apos;) niet bevatten.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Het wachtwoord bevat het teken (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Het adres mag het teken (&apos;) niet bevatten.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Deze instellingen zijn niet opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Het pad voor videobestanden is gewijzigd. Start de client opnieuw.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>De CPU-prestaties zijn gewijzigd. Speel de video&apos;s opnieuw af.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>De netwerkprestaties zijn gewijzigd. Start de liveweergave opnieuw.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>De instelling &apos;Achtergrondvideo&apos;s loskoppelen in enkele liveweergave&apos; is gewijzigd. De nieuwe instellingen worden van kracht na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>De nieuwe instellingen worden van kracht na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>De systeemconfiguratie is teruggezet naar de standaardwaarden.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmgeluid</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Veelgebruikte parameters instellen</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(vervaltijd logboek, beeldkwaliteit enz.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Beeldinstellingen configureren</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(weergaveschaal, afspeelprestaties enz.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Het opslagpad configureren voor opnamebestanden, momentopnamen,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>configuratiebestanden op afstand enz.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Alarmgeluid configureren voor bewegingsdetectie, videostoring,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarmingang en apparaatstoring.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parameters voor verzenden/ontvangen van e-mail configureren.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 sec</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 sec</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 sec</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 sec</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Een week</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Een halve maand</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Een maand</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiobestand openen</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audiobestanden</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in de map voor videobestanden.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in de map voor afbeeldingsbestanden.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Wilt u de paden toch opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Wilt u de gewijzigde systeeminstellingen opslaan?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>E-mailtest</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Test-e-mail verzonden.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Naam bijlage</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Inhoud bijlage.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>De naam van de mailserver is onbekend.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>De mailserver weigerde de verbinding.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>De mailserver biedt geen STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Het certificaat van de mailserver wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>De beveiligde verbinding met de mailserver is mislukt.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>De mailserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>De mailserver antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>De mailserver weigerde de aanmelding.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Aanmeldgegevens worden nooit onversleuteld verzonden: kies SSL of STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>De mailserver weigerde het bericht.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>De bijlage kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Een veld van de e-mailinstellingen is ongeldig.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>De e-mailbibliotheek kon het bericht niet verzenden.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>te lang voor de paden van de bestanden erin, ten hoogste %1 bytes</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Labelbeheer</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Standaardlabel toevoegen</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Label bewerken</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Label verwijderen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u het label wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Deze gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Het wachtwoord moet minstens 6 tekens lang zijn.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registreren mislukt!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Gebruikersrechten toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Gebruikersniveau wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Gebruikersnaam wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Gebruikerswachtwoord wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Gebruikersrechten wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Opgeslagen!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Beheerder registreren</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Gebruiker vergrendelen</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Registreer een supergebruiker.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Het wachtwoord moet minstens 6 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registreren van de supergebruiker mislukt.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Aanmelden gebruiker</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Er wordt een camera live bekeken of afgespeeld. Wilt u die stoppen?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>De gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>De gebruiker bestaat niet.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Aanmelden mislukt.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Gebruiker ontgrendelen</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afmelden</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Weet u zeker dat u de geselecteerde gebruiker wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>De invoer mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>De invoer mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Laden...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Pagina geladen</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Laden van de pagina mislukt</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Momentopnamebestand openen</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Videobestand openen</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Configuratiebestand van client importeren</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Configuratiebestand van client exporteren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Weergave</translation>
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
        <translation>Maximaal scherm</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapweergave</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenis zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera importeren</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR-beheer</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streammediaserver</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaat inschakelen</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Spraakomroep</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Wizard openen</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Opensourcesoftwarelicenties</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Venstergrootte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Een apparaat voert een spraakomroep of tweewegaudio uit. Stop die eerst.</translation>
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
        <translation>Wand</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Inzoomen (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Uitzoomen (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Presets oproepen</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Presetpositie instellen</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Patrouille oproepen/stoppen</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Patrouille bewerken</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Presets toevoegen</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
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
        <translation>lezen van de montagewijze mislukt.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>instellen van de montagewijze mislukt.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Preset %1 : %2 s</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>De patrouilleroute kon niet volledig worden gewijzigd; de route die de camera nu heeft, wordt getoond.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Patrouille mislukt, kies eerst een PTZ-venster.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>180°-panorama</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>360°-panorama</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>360°-panorama + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>360°-panorama + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>360°-panorama + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>360°-panorama + 8 PTZ</translation>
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
        <translation>instellen van de preset mislukt.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>verwijderen van de preset mislukt.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Omroep starten</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Omroep stoppen</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Geen recht op omroep.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Omroep starten mislukt!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Aanvinken om naar alle apparaten om te roepen, uitvinken om te stoppen</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: aanvinken om naar dit apparaat om te roepen, uitvinken om te stoppen</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Serienr. apparaat</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Beveiligingsstatus</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Netwerkstatus</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Risico</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Downloadfout: de schijf is vol.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Downloadfout: het bestand kan niet worden geschreven (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Downloadfout: de verbinding met het apparaat is verbroken.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Downloadfout: het apparaat is niet met het volgende bestand begonnen.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Downloadfout: het volgende bestand kan niet worden aangemaakt (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Downloadfout: de opname kan niet als MP4 worden opgeslagen; ze blijft in het streamformaat bewaard.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Downloadfout: het MP4-bestand kan niet worden geschreven (%1); de opname blijft in het streamformaat bewaard.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Downloadfout: het voltooide bestand kan zijn naam niet krijgen (%1); het blijft bewaard als %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Downloadfout: de downloadthread kan niet starten.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Downloadfout: de downloadthread kan niet starten (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Downloaden gestopt: de camera is offline gegaan.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Downloaden gestopt: de camera is verwijderd.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Downloaden gestopt: het apparaat is afgemeld.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Downloaden gestopt: het apparaat is verwijderd.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Downloadfout: de opname van %1 kan niet worden gelezen en is niet bewaard.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Downloaden gestopt: het venster speelt nu een andere camera af.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Downloaden gestopt: het venster speelt geen camera meer af.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Patrouille bewerken nr.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Geen toestemming om daar te schrijven.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Er bestaat een map met die naam.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Dat is geen bestand waarnaar kan worden geschreven.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Het pad is te lang.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>PAD</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Fisheye dewarpen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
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
        <translation>Alle groepen</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Configuratie-
scherm</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hoofd-
weergave</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hoofdweergave(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hoofdweergave(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hoofdweergave(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>E-map-
weergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapweergave</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Gebeurtenis
zoeken</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenis zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Camera
importeren</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Lokaal logboek
zoeken</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Logboek zoeken</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gebruikers-
beheer</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Apparaat-
beheer</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR-
beheer</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Stream-
mediaserver</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streammediaserver</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Camera-
configuratie</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Systeem-
opties</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarm-
gebeurtenis</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmgebeurtenis</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 via server %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 op IP-server %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 op DDNS %2</translation>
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
        <translation>De bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Het IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Dit IP-adres bestaat al.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Het poortnummer ligt tussen 554 en 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Opslaan van de poortpoolparameters mislukt!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Het poortpoolbereik mag niet kleiner zijn dan 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>De luisterpoort mag niet gelijk zijn aan de privépoort.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/domein</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/domeinnaam:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>In groep importeren</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Meld u aan bij het account %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Huidig account</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Opnieuw aanmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Nieuwe groep met naam</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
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
        <translation>Vooropname:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Naopname:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundante opname:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Audio-opname:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>CABAC inschakelen:</translation>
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
        <translation>Streamtype:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Type bitsnelheid:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitsnelheid:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framesnelheid:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frametype:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I-frame-interval:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Videocoderingstype:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexiteit codering:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Frames overslaan inschakelen</translation>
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
        <translation>Continu:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Gebeurtenis:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Aantal:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Geldige wachtwoordlengte: 8-16 tekens. Het wachtwoord kan cijfers, kleine letters, hoofdletters en speciale tekens combineren en moet er minstens twee soorten van bevatten.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Bevestigen:</translation>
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
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Videostoring</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Apparaatstoring</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Alarmadres:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarmtype:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Snelkeuze</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Indelingsnaam:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Splitsen</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Hotspotnaam:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Gekoppelde camera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Hotspotkleur:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Hotspotpictogram:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Hotzonenaam:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Gekoppelde kaart:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Hotzonekleur:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Hotzonepictogram:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Kaartnaam:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Kaartpad:</translation>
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
        <translation>Een kaart toevoegen</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Het kaartbestand bestaat niet.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Terug naar bovenliggende kaart</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>E-map wijzigen</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>E-map verwijderen</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Camera toevoegen</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Hotzone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Hotzone verwijderen</translation>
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
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Eén frame vooruit</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Toevoegen gelukt</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Apparaten kunnen worden toegevoegd via Apparaatbeheer of via Camera importeren</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Deze software beheert camera&apos;s in groepen</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Kies de groep waarin de bewakingscamera&apos;s worden geïmporteerd</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Camera toegevoegd!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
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
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Selectie importeren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Indelingsnaam:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Exportbestand:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Importbestand:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Beveiligingscode:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Geldige wachtwoordlengte: 8-16 tekens. Het wachtwoord kan cijfers, kleine letters, hoofdletters en speciale tekens combineren en moet er minstens twee soorten van bevatten.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Bevestigen:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Logtype:</translation>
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
        <translation>Logtype:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Groepenpaneel verbergen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (max. 5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Weergave starten</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Cyclus starten</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Cyclusinstellingen</translation>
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
        <translation>Patrouilletijd:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrouillesnelheid:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D-positionering</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Ruitenwisser</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Preset oproepen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Preset toevoegen/wijzigen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Preset verwijderen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Patroon oproepen</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Patroon stoppen</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Patroon opnemen</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Patroonopname stoppen</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Patrouille oproepen</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Patrouille stoppen</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Patrouillepunt wijzigen</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Downloaden per bestand</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Downloaden per tijd</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Tijdsperiode 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Tijdsperiode 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Tijdsperiode 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Tijdsperiode 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Labels downloaden</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Grootte geselecteerde bestanden:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Resterende schijfruimte:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Bandbreedte (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>ligt tussen 0 en 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Gebied tekenen</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Heel gebied</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Gebied wissen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Vorige gebeurtenis</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Volgende gebeurtenis</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Analyse sluiten</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel label toevoegen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Aangepast label toevoegen</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Labels sluiten</translation>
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
        <translation>Zoeken op kaartnr.</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchroon</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchroon afspelen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Alles stoppen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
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
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Ruisonderdrukking:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video-elementen:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Camera-informatie:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interfacetype:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kwaliteit hoofdstream:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hoofdstream (normaal):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Grootte per dag:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kwaliteit substream:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Substream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Gebeurtenisparameters inschakelen</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kwaliteit gebeurtenis:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hoofdstream (gebeurt.):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio-elementen:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audiocoderingstype:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Type audio-ingang:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>DVR gebruiken</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Opnameschema:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>NVR gebruiken</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Schema momentopnamen:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Cameranaam tonen</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Datum tonen</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumnotatie:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Tijdnotatie:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Weekdag tonen</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD-eigenschappen</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD-lettergrootte:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Privacyzones inschakelen</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Tekstweergave:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Bewegingsdetectie inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Inschakelschema:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidswaarschuwing</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld naar FTP uploaden</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang activeren</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname activeren</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Sabotagedetectie inschakelen</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Detectie videoverlies inschakelen</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Stroombesturing:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ-adres:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Cameratype:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Streammediaserver gebruiken</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streammediaserver:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streammediaservers</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Gevoeligheid </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Heel gebied</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Beeld-
instellingen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostapparaat</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Verblijftijd videowand:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Logboek vervalt na:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Weergaveschaal:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Tijd direct afspelen:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM-joystick:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Netwerkprestaties:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU-prestaties:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Werkbalk inschakelen</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Voorrang afspelen via NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Liveweergave hervatten</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Tijd automatisch synchroniseren:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Markering inschakelen</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>VCA-regel</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Streamtype automatisch wisselen</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Map voor videobestanden:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Map voor afbeeldingen:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Map voor configuratie op afstand:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Videostoring:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Apparaatstoring:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-server:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Versleutelingstype:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Niet versleuteld</translation>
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
        <translation>SMTP-poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>E-mail van:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>E-mail aan:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test-e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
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
        <translation>Montagewijze</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Uitvouwmodus</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyclus in één venster</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyclus in meerdere vensters</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Verblijftijd</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 sec</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 sec</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Configureren is niet mogelijk tijdens liveweergave.</translation>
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
        <translation>Verblijftijd (s):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basisinfo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Netwerkinfo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Wachtwoord om netwerkinfo te wijzigen:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Standaardwachtwoord herstellen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Vernieuwen (elke 15 seconden bijgewerkt)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR-parameters</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Apparaatstatus</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Analoge kanalen:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP-kanalen:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Eerste IP-kanaal:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Kanalen in gebruik:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Schijven:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Alarmingangen:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Alarmuitgangen:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP-kanalen</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Kanaalinformatie</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Opnamebestanden</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streammediaserver</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Poortconfiguratie</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP-luisterpoort:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Privépoort:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Bovengrens poortpool:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Ondergrens poortpool:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Kanaalconfiguratie</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commando</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Gebeurtenis/commando</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Aanmeldtijd:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiëren naar:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Maak een supergebruiker aan om u aan te melden.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Supergebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Laden...</translation>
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
        <translation>Over</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Aantal beheerde camera&apos;s:</translation>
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
        <translation>Logbestand</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Logbestanden (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operator op afstand</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Het logbestand komt niet overeen!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Logboek op afstand</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Lokaal logboek</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetails</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Lezen %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Het logbestand is afgebroken: het eindigt halverwege. De rijen vóór de breuk worden getoond.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Het logbestand is beschadigd op regel %1. De rijen daarvoor worden getoond.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Het logbestand is leeg.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Het bestand is geen logbestand: het bevat geen XML-document.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Het bestand declareert entiteiten, wat logbestanden nooit doen; het wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Het logbestand is groter dan %1 MB en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Een veld van het logbestand is langer dan %1 tekens; het bestand wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Het logbestand kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Serienr. NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Geen e-mailrecht.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail verzonden.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Liveweergave starten</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Momentopname liveweergave</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Opname van liveweergave starten</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Opname van liveweergave stoppen</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Tweewegaudio starten</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Tweewegaudio stoppen</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Downloaden van opname starten</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Downloaden van opname stoppen</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Momentopname afspelen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Kaart wijzigen</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Kaart verwijderen</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Hotspot verwijderen</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Hotzone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Hotzone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Hotzone verwijderen</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail verzonden</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>E-mail verzenden mislukt</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Automatisch draaien starten</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Automatisch draaien stoppen</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ-presetbediening</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ-patroonbediening</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ-patrouillebediening</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>liveweergave starten mislukt.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Momentopname afspelen op afstand</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Fout tijdens het downloaden van camera %1, downloaden gestopt!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Fout tijdens het afspelen van camera %1, afspelen gestopt!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht op liveweergave.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Geen recht op PTZ-besturing.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Geen recht op momentopnamen.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Geen recht op opnemen.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Geen recht om camera&apos;s te configureren.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht op afspelen op afstand.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Geen recht om videobestanden af te spelen.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Geen recht op tweewegaudio.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Geen recht om de tijd te synchroniseren.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Geen recht om lokale momentopnamen te back-uppen.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Geen recht om lokale opnamebestanden te back-uppen.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Geen recht op audio-omroep.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Geen recht om E-maps te configureren.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Sommige camera&apos;s hebben geen recht op liveweergave.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>De camera heeft geen recht op liveweergave.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Alarmgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Naar kaart gaan</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Momentopname op afstand</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Opnamebestanden op afstand kunnen alleen binnen een periode van één dag worden gezocht.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Er kunnen niet meer dan %1 afspeelvensters zijn.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>aanmelden mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Tijdsynchronisatie mislukt.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname op afstand starten</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname op afstand stoppen</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ-besturing mislukt.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Het totale aantal patrouilleroutes heeft het maximum al bereikt.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>De tijd mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>De snelheid mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>De database is in gebruik of onleesbaar, de client kan niet starten: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>De database is onleesbaar en kan niet opzij worden gezet: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>De database is onleesbaar. Ze is verplaatst naar %1 en kan worden hersteld.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>De klaargezette database is niet gebruikt, omdat de versie ervan niet overeenkomt met de referentiedatabase. Ze is bewaard in: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Kopiëren van de referentiedatabase mislukt: de referentiedatabase bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Kopiëren van de referentiedatabase mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Vervangen van de database mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Bijwerken van de database mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Importeren van de database mislukt: de databaseversie is NIET geldig. Het databasepad: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Importeren van de database mislukt: de databaseversie is hoger dan die van de referentiedatabase.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Importeren van de database mislukt: de database kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Importeren van de database mislukt, foutcode:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Het programma moet een database herstellen.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Herstellen van de database mislukt: de beschadigde database kan niet opnieuw worden opgebouwd.</translation>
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
        <translation>Logische databasefout!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Importeren in de database mislukt!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Vergelijken van databases mislukt!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Databasequery mislukt!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Apparaat niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS-fout van het apparaat.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Aanmelden bij het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Ongeldige invoerparameters van het apparaat.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>De apparaatnaam mag niet dubbel voorkomen, evenmin als de combinatie van apparaatadres en poortnummer.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>De apparaatnaam mag niet dubbel voorkomen, evenmin als de apparaat-ID.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Kanaalindex buiten bereik.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Apparaatindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Het apparaat is geen encoder.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Het apparaat bestaat al.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Een apparaat op dit adres wordt nog verwijderd. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Ongeldige kanaalnaam.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Ongeldige PTZ-snelheid.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Presetindex buiten bereik.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Het kanaal is leeg.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Het kanaal bestaat niet.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>De camera bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Ongeldige invoerparameters van de groep.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>De groepsindex mag niet gelijk zijn.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Camera-index buiten bereik.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Ongeldige invoerparameters van de camera.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS-fout van de decoder.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Aanmelden bij de decoder mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Ongeldige invoerparameters van de decoder.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>De decodernaam mag niet dubbel voorkomen, evenmin als de combinatie van decoderadres en poortnummer.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>De decodernaam mag niet dubbel voorkomen, evenmin als de decoder-ID.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Decoderkanaalindex buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Decoderuitgangsindex buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Decoderindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Het apparaat is geen decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>De decoder bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Ongeldige invoerparameters van de decoderuitgang.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Ophalen van de resolutie mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Ongeldige invoerparameters van de E-map.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Ongeldige invoerparameters van de hotspot.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS-fout van de NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Aanmelden bij de NVR mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Ongeldige invoerparameters van de NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>De NVR-naam mag niet dubbel voorkomen, evenmin als de combinatie van NVR-adres en poortnummer.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>De NVR-naam mag niet dubbel voorkomen, evenmin als de NVR-ID.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR-index buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Het apparaat is geen NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>De NVR bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Ongeldige invoerparameters van de streammediaserver.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>De combinatie van adres en poortnummer van de streammediaserver mag niet dubbel voorkomen.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Ongeldig SMTP-serveradres.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Ongeldige gebruikersnaam voor de SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Ongeldig wachtwoord voor de SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Ongeldig e-mailadres van de ontvanger.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Ongeldig e-mailadres van de afzender.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Ongeldig pad voor videobestanden.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Ongeldig pad voor momentopnamen.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Ongeldig pad voor configuratiebestanden op afstand.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Ongeldig pad voor het geluidsbestand van bewegingsdetectie.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor het alarmgeluid bij videostoring.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Ongeldig pad voor het alarmgeluid bij alarmingang.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor het alarmgeluid bij apparaatstoring.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ongeldige gebruikersnaam.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Ongeldige gebruikersrechten.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Fout in gebruikersniveau.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Het gebruikersniveau heeft dit recht niet.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>De camera bestaat niet.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Het apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>Taal van apparaat en client komen niet overeen.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Verwijderen van het momentopnamebestand mislukt!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Verwijderen van het download-/clipbestand mislukt!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Het afspelen moet worden gestopt.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Camera niet beschikbaar.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Zoeken naar DVR-bestanden mislukt.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Zoeken naar NVR-bestanden mislukt.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Zoeken naar NAS-bestanden mislukt.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Geen bestanden om af te spelen.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>De speler is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Ongeldige afspeelparameters.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Het afspelen is niet gestart.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip mislukt.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Ophalen van stream mislukt.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Het bestand kan op dit moment niet worden gevonden.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Initialiseren van de speler mislukt.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Camera uitgeschakeld of bestaat niet.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Geen middelen voor gegevensanalyse.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>De alarmingang bestaat niet.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>De gebruiker heeft de bewerking geannuleerd.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Opnamelabel niet gevonden.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Opnamelabel invoegen mislukt.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Ophalen van afspeelbesturing mislukt.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Zoeken naar bestanden voor slim zoeken mislukt.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR-apparaat is offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR-apparaat is offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>De liveweergavemodule is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Er is geen stream aan de liveweergavemodule toegewezen.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>De venstergreep (handle) is leeg.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Dit venster toont al een liveweergave.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Het kanaal of apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Het apparaat is niet aangemeld of het aanmelden is mislukt.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Het adres van het apparaat is onjuist.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>De header van de streamgegevens is onjuist.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Zoeken naar de parameters van de mediastream mislukt.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>De liveweergave is gestart in kanaalmodus.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>De liveweergave is gestart in streammodus.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Ophalen van gegevens van het media-apparaat mislukt.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>De liveweergave is niet gestart.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>De greep (handle) is onjuist.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Het geluid wordt al afgespeeld.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Geluid afspelen starten mislukt.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Deze stream speelt geen geluid af.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Geluid afspelen stoppen mislukt.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>De opname is al gestart.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>De opname is niet gestart.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Deze bewerking wordt niet ondersteund door streammedia.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Het kanaal is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>De stream is niet ontvangen.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Het apparaat ondersteunt geen beeldopname.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Bericht opstellen mislukt.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Bijlagen toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>E-mail verzenden mislukt.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Onvoldoende ruimte op de harde schijf.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Ophalen van harde-schijfinformatie mislukt.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Kan geen beschikbaar decodeerkanaal ophalen!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>De foutcode is %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Gebruikersnaam of wachtwoord onjuist. Controleer de gebruikersnaam en het wachtwoord.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Geen recht. De aangemelde gebruiker heeft geen toestemming om de huidige bewerking op het apparaat uit te voeren.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK niet geïnitialiseerd. Roep de interface NET_KX_Init() aan voordat u andere interfaces aanroept.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Kanaalnummer onjuist. Het apparaat heeft het betreffende kanaal niet, of het kanaal is uitgeschakeld.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Het aantal clients dat met het apparaat verbonden is, overschrijdt het maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>De versies van SDK en apparaat komen niet overeen.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinding met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Gegevens naar het apparaat verzenden mislukt.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Gegevens van het apparaat ontvangen mislukt.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Time-out van het verzoek doordat het apparaat of het netwerk bezet is.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>De verzonden gegevens zijn onjuist. Fout in de gegevens die naar het apparaat zijn verzonden of ervan zijn ontvangen.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Onjuiste aanroepvolgorde.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Time-out van apparaatcommando.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Seriële poortnummer onjuist. De opgegeven seriële poort bestaat niet.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Alarmpoortnummer onjuist.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameterfout.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Het kanaal heeft een foutstatus.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Er is geen harde schijf.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>HDD-nummer onjuist. Het HDD-nummer bestaat niet bij het formatteren.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>De harde schijf van het apparaat is vol.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD-fout van het apparaat.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Het apparaat ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Het apparaat is bezet (exclusief voor multidecoder).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Wijzigen op het apparaat mislukt.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>De opmaak van het ingevoerde wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>De harde schijf wordt geformatteerd, de bewerking kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van middelen. Het geheugen van het apparaat is mogelijk onvoldoende.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Bewerking op het apparaat mislukt.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>De software kon geen spraak opnemen of de audio-uitvoer niet openen tijdens tweewegaudio of spraakomroep.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Het apparaat voert tweewegaudio uit met andere clientsoftware.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>De ingevoerde tijd is onjuist.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Het opgegeven bestand voor afspelen bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Bestand maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>De vorige bewerking is niet voltooid.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Ophalen van de huidige afspeeltijd mislukt.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Afspelen mislukt.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>De bestandsindeling is onjuist.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Het pad is onjuist.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van middelen. Het geheugen van de pc is mogelijk onvoldoende.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Fout in geluidskaartmodus. De gebruikte audio-afspeelmodus komt niet overeen met de configuratie.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Onvoldoende buffer.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Socket maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Socket instellen mislukt.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Het aantal verbindingen of liveweergaveverbindingen overschrijdt het maximum dat de SDK ondersteunt.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>De gebruiker bestaat niet. De aangemelde gebruikers-ID is afgemeld of niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Schrijven naar het flashgeheugen van het apparaat mislukt tijdens de upgrade.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Upgraden van het apparaat mislukt.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>De decodeerkaart is al geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Het maximale aantal aangemelde gebruikers is bereikt.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Ophalen van het IP- of MAC-adres van de lokale pc mislukt.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Het kanaal van het apparaat is niet begonnen met coderen.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>Het IP-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>Het MAC-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Taal komt niet overeen. De taal van de firmware komt niet overeen met de taal van het apparaat.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Het maximale aantal afspeelkanalen is bereikt.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Er is onvoldoende ruimte om het bestand te back-uppen.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Er is geen back-upapparaat.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>De bitdiepte van het beeld komt niet overeen.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>De afmetingen zijn groter dan 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Het beeld is groter dan 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Laden van de speler-SDK uit de huidige map mislukt.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Laden van Vemrid mislukt.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>De geluidskaart wordt exclusief door een andere toepassing gebruikt.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Deelnemen aan de multicastgroep mislukt.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Logbestand maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Socket binden mislukt.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>De socket is gesloten.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>De gebruikers-ID voert al een bewerking uit.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Luisteren mislukt.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK-programmafout.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Bestand schrijven mislukt.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formatteren van een alleen-lezen HDD is niet toegestaan.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Er bestaat al een gebruiker met dezelfde naam in de gebruikersconfiguratie op afstand.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Het apparaatmodel komt niet overeen bij het importeren van parameters.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>De taal komt niet overeen bij het importeren van parameters.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>De softwareversie komt niet overeen bij het importeren van parameters.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Het IP-kanaal is niet online tijdens de liveweergave.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Het maximale aantal opnamelabels in dit opnamebestand is bereikt.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>De naam bestaat al.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Het maximale aantal arrays is bereikt.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Het maximale aantal virtuele schijven is bereikt.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>De sleuven voor virtuele schijven zijn vol.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>De fysieke schijf voor het herbouwen van de array heeft een foutstatus.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>De fysieke schijf voor het herbouwen van de array is als reserveschijf ingesteld.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>De fysieke schijf voor het herbouwen van de array is niet vrij.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Migreren van het huidige arraytype naar het nieuwe arraytype is niet mogelijk.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>De migratie is gepauzeerd.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>De migratie is geannuleerd.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Bewerking mislukt! Verwijder eerst de virtuele schijf in de array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>De fysieke doelschijf maakt deel uit van de virtuele schijf en functioneert.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>De opgegeven fysieke schijf is aan een virtuele schijf toegewezen.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Het aantal fysieke schijven past niet bij het opgegeven RAID-niveau.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>De opgegeven virtuele schijf functioneert.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Achtergrondinitialisatie (BGA) loopt.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Een virtuele schijf kan niet met een ATAPI-station worden gemaakt.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migratie is niet nodig.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>De fysieke schijven zijn niet van hetzelfde type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Er bestaat geen virtuele schijf op de opgegeven array.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>De schijf is te klein om als reserveschijf te worden ingesteld.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>De schijf is al als reserveschijf voor een array ingesteld.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Er ontbreekt een schijf in een array.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Onvoldoende rechten.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>De invoerparameter is ongeldig.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Geheugen toewijzen mislukt.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Het bestand openen mislukt.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Thread of gebeurtenis maken mislukt.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>De bestandsgegevens zijn onbekend.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Bestand lezen mislukt.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Ophalen van bestandsinformatie mislukt.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Geen overeenkomend bestand gevonden.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Kan niet naar de opgegeven positie gaan.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Ophalen van de streamgrootte mislukt.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Ophalen van de streamheader mislukt.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Fout in bestandsmap.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versie niet ondersteund.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Verbinden met het medium mislukt.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Laadfout bij initialiseren van de streammediaserver.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Fout in streammediaserver.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>De sessie is beëindigd.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>De SQL-query is onjuist.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>De database is vergrendeld.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Databasefout.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Herstarten van de streammediaserver mislukt.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Ophalen van de status van de streammediaserver mislukt.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Netwerkfout.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>De parameters zijn onjuist.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Fout bij bewerking van videobestand.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Videokanaal in de video.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Fout in frameanalysebibliotheek.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Fout bij maken van thread voor schijfdetectie.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>De index moet worden hersteld.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Initialisatiefout van het indexbeheerobject.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Fout bij maken van het indexbeheerobject.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>De parameter is leeg of heeft een onjuiste opmaak.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Toegangstoken ongeldig of verlopen; vraag opnieuw een toegangstoken aan.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Het apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Ongeldig serienummer van het apparaat.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Fout bij API-aanroep.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Onvoldoende systeembronnen, alle liveweergaven worden gestopt.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Opnameschema instellen</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Bestand op afstand afspelen</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Bestand op afstand downloaden</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Opname op afstand</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Back-up lokale momentopnamen</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Back-up lokale opnamebestanden</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuratie apparaatparameters</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Beheer streammediaservers</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Software sluiten</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuratie E-mapparameters</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Configuratiebestand importeren | exporteren</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Alle logboeken beheren</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Alle gebruikers beheren</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Supergebruiker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>De gebruiker is geblokkeerd na te veel mislukte aanmeldingen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Het verzoek kon niet naar de streammediaserver worden verzonden.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>De streammediaserver heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>Het antwoord van de streammediaserver is ongeldig.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>De streammediaserver heeft de verbinding verbroken.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>De streammediaserver kan deze poorten niet gebruiken.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Opname van afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Opname van afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>De database bestaat niet of is alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>De apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selecteer een apparaat.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Het IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Het IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Het subnetmasker mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Het subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Netwerkparameters wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Netwerkparameters gewijzigd.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Activeren...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Bewerking mislukt!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Het apparaat is geactiveerd.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Deze apparaten bestaan al.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt toevoegen?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Weet u zeker dat u deze apparaten wilt toevoegen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Beveiligingsstatus</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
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
        <translation>Feestdag</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Sjabloon hele dag</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Sjabloon werkdagen</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Gebeurtenissjabloon</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Sjabloon %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Sjabloon kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Geplande momentopname</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Momentopname bij gebeurtenis</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Dagsjabloon</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Alarmsjabloon</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Sjabloon01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Sjabloon02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Sjabloon03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Sjabloon04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Sjabloon05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Sjabloon06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Sjabloon07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Sjabloon08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Sjabloon09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Sjablonen bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>De sjabloonnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>De sjabloonnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Opslaan van het schemasjabloon mislukt.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Het schemasjabloon is gewijzigd. Wilt u het nu opslaan?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Wilt u van sjabloon wisselen?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep heeft al het maximale aantal camera&apos;s.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Het maximale aantal camera&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Mislukte kanalen:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Afbeeldingsbestanden(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopnamebestand bekijken</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Het afbeeldingsbestand is leeg.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Het afbeeldingsbestand is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Het bestand is geen afbeelding.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Het bestand is geen PNG-, JPEG- of BMP-afbeelding.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>De afbeelding is groter dan %1 x %1 pixels.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Het afbeeldingsbestand is afgebroken: de afbeelding is onvolledig.</translation>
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
        <translation>Netwerk</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Alle camera&apos;s</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht op liveweergave.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Alle gebruikers</translation>
    </message>
</context>
</TS>
