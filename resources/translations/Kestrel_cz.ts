<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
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
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Doba trvání: 0 až 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Bez předzáznamu</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 s</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Bez omezení</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>Doba trvání: %1 až %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Datový tok:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Plný snímek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video a zvuk</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Proměnný</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstantní</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Vlastní</translation>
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
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. datový tok: %1 až %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Interval I-snímků nesmí být prázdný.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Interval I-snímků: 1 až 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. datový tok nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. datový tok: 32 až 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Interval: %1 až %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Počet: %1 až %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mít 8 až 16 znaků. Může obsahovat číslice, malá a velká písmena a speciální znaky; použijte alespoň dva z těchto druhů.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Používejte jen tisknutelné znaky ASCII: písmena, číslice, mezery a symboly anglické klávesnice.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silné</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Přidat NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet skupin.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu se nepodařilo vytvořit!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Zařízení v síti</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Přihlaste se k účtu %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Seznam oblastí se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Vyberte oblast</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Přihlášení k %1 se nezdařilo: oblast účtu tento klient neobsluhuje.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>Nejprve se přihlaste k %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Vyberte alespoň jedno zařízení.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Číslo portu: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Název zařízení / sériové číslo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID zařízení:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové jméno zařízení:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Zařízení se nepodařilo upravit!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Přidání se nezdařilo!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Zařízení s chybou:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Na tomto zařízení probíhá živý náhled nebo záznam kanálu. Před pokračováním je zastavte!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Zařízení je zapojeno do hlasového vysílání. Nejprve je zastavte.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zařízení již existuje.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>ID zařízení nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Doménové jméno zařízení nesmí být prázdné.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Toto ID zařízení již existuje.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Zařízení v síti</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Soukromá doména</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresa DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>NVR se nepodařilo upravit!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Tento NVR již existuje.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Identifikace zařízení nesmí být prázdná.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Streamovací server se nepodařilo upravit!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnout automatický náhled</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automaticky skrýt</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Připnout</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Vypnout automatický náhled</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Opravdu chcete vymazat informace o alarmech?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Opravdu chcete vymazat informace o událostech?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Náhled alarmu: tato funkce přijde v některé z dalších verzí klienta.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chybí oprávnění pro e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastavit e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>Poznámka nebyla uložena do protokolu alarmů: alarm byl zaznamenán pro jiného uživatele nebo vůbec.</translation>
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
        <translation>Čas alarmu</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Zdroj alarmu</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Obsah alarmu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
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
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Tato operace zastaví veškerý cyklický náhled. Chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Přehrávání se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Vyberte videosoubor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosoubory</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snímek se nepodařilo pořídit!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Spustit místní přehrávání</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Zastavit místní přehrávání</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosouboru nelze dekódovat.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustit záznam náhledu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastavit záznam náhledu</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Zpracování...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Vysílání bylo spuštěno.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Vysílání bylo zastaveno.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Vysílání do zařízení: %1.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Neprobíhá žádné vysílání. Zaškrtněte zařízení, do kterých chcete vysílat.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Byl dosažen maximální počet hlídkových tras.</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Kamera01</translation>
    </message>
</context>
<context>
    <name>CConfigTransfer</name>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Chybí oprávnění pro import konfiguračního souboru.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Vyberte soubor databáze</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Soubory databáze</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Import do databáze</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Import databáze se nezdařil: tento soubor nelze importovat. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Import do databáze.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databáze byla importována. Restartujte program.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import konfiguračního souboru klienta</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chybí oprávnění pro export konfiguračního souboru.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Export souboru databáze</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Export databáze</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databáze byla exportována.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export konfiguračního souboru klienta</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 není text.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 je delší než %2 bajtů.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Číslo portu není číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Typ přihlášení není číslo.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Typ přihlášení je neznámý.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Adresa multicast</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR „%1“: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Zařízení „%1“: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>Zařízení z databáze nelze načíst: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Import databáze se nezdařil, tyto řádky obsahují nepoužitelné hodnoty:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>a %1 dalších.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Číslo portu není číslo od 0 do 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Streamovací server „%1“: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Uživatel „%1“: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Skupina „%1“: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Úroveň uživatele není známa.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Index skupiny</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Definice tabulek klienta nelze načíst: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>Tabulka „%1“ obsahuje hodnoty, které se nevejdou do svých sloupců (řádky): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>Tabulku „%1“ nelze načíst: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Tato operace zastaví veškerý cyklický náhled. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hlavní zobrazení: živý náhled a přehrávání; operace s videem </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(pořízení snímku, záznam, ovládání PTZ atd.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapa: správa a zobrazení E-map a aktivních bodů; operace s mapou </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(přiblížení/oddálení mapy, zobrazení aktivních bodů, zobrazení alarmů atd.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Hledání událostí: hledání a přehrávání záznamů událostí.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Přehrávání: hledání a přehrávání vzdálených záznamů.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import kamer: přidání, úprava a odstranění skupin; import/export kamer.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Hledání v místním protokolu: hledání, prohlížení a zálohování místních protokolů (alarmy, operace, systém).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Správa uživatelů: přidání, úprava a odstranění uživatelů; přidělení oprávnění každému uživateli.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Správa DVR: přidání, úprava a odstranění kódovacích zařízení; nastavení parametrů </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(síť, alarmové vstupy/výstupy, HDD atd.) přidaného zařízení.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Správa NVR: přidání, úprava a odstranění úložných serverů; nastavení parametrů </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(plán záznamu, síť, HDD atd.) přidaného úložného serveru.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Streamovací server: přidání, úprava a odstranění streamovacích serverů; nastavení parametrů </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Nastavení kamer: parametry kamer </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(kvalita obrazu, plán záznamu, detekce pohybu atd.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Nastavení obecných parametrů </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(cesty pro ukládání souborů, zvuk alarmu, e-mail atd.).</translation>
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
        <translation>Upravit vlastní rozložení</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Název rozložení</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Rozložení s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Soubor vlastního rozložení se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Chcete uložit změny rozložení?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Opravdu chcete odstranit vybrané vlastní rozložení?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Export databáze se nezdařil: se souborem nelze pracovat. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Export databáze se nezdařil: se složkou nelze pracovat. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Export databáze se nezdařil: soubor databáze neexistuje. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Export databáze se nezdařil: se soubory databáze nebylo pracováno. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Export databáze se nezdařil: soubory databáze nelze zkomprimovat. Kód chyby: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Neplatné parametry: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Import databáze se nezdařil: soubory databáze nelze rozbalit. Kód chyby: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Žádná importovaná databáze. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Nerozpoznaná databáze: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Žádné soubory k importu.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Čeká</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Číslo portu: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Přidávání...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Úspěšně přidáno!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Nepodařilo se importovat tato zařízení:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Chybí oprávnění pro přidání zařízení.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Přidat DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upravit zařízení</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chybí oprávnění pro odstranění zařízení.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Na tomto zařízení probíhá živý náhled nebo přehrávání kanálu. Opravdu je chcete odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Opravdu chcete odstranit vybrané zařízení?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odstranit zařízení</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chybí oprávnění pro vzdálenou konfiguraci.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zařízení v síti</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1: platnost přihlášení vypršela. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chybí oprávnění pro úpravu zařízení.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Aktivace...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operace se nezdařila!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Zařízení je aktivováno.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet skupin.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu se nepodařilo vytvořit!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Vyberte jedno zařízení.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Nejprve vyberte zařízení.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Aktivovat lze jen neaktivní zařízení.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stav střežení</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Střežení zařízení</translation>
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
        <translation>Střeženo</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Nestřeženo</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Zastřežit</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Odstřežit</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovat do skupiny</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Informace o zařízení se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Celková kapacita disků (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Celkem volného místa (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Informace o kapacitě disků se nepodařilo získat.</translation>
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
        <translation>Odesláno: %1 kb/s</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Přijato: %1 kb/s</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Místní snímky</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dřívější než čas konce.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Snímky lze vyhledávat jen v rozsahu jednoho měsíce.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Vytvořeno:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Velikost (KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Vyberte snímek.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Chybí oprávnění pro zálohování snímků.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Některé soubory již existují. Chcete je přepsat?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Obrázkové soubory</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosoubory</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Soubory:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Opravdu chcete odstranit vybrané soubory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Soubor se nepodařilo odstranit!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Velikost souborů musí být menší než 5 MB.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Místní klipy</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Velikost (MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Vyberte klip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Chybí oprávnění pro zálohování záznamů.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>klip</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Velikost souborů musí být menší než 5 MB.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Přiřazená kamera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Název aktivního bodu</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Barva aktivního bodu</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informace o mapě</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otevřít obrázkový soubor</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Cesta k souboru je delší než %1 bajtů.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Soubor mapy je větší než %1 MiB.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>Obrázek mapy je větší než %1 x %1 pixelů.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Soubor mapy se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k souboru nesmí být prázdná.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Soubor mapy není obrázek PNG, JPEG ani BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Soubor mapy je zkrácený: obrázek je neúplný.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Přiřazená mapa</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Název aktivní oblasti</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Barva aktivní oblasti</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Název není platný.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Znovu připojeno.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream se nepodařilo získat, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Chyba hlasové komunikace.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Více klíčových slov oddělte mezerami.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hledat aktivní bod...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Přidat mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upravit mapu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Aktivní body a aktivní oblasti této mapy budou odstraněny. Opravdu chcete tuto mapu odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Opravdu chcete odstranit tento aktivní bod?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Opravdu chcete odstranit aktivní oblasti?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Není k dispozici žádná mapa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Není k dispozici žádná mapa, nebo jsou všechny mapy již propojeny s aktivními oblastmi.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Není k dispozici žádná kamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Přidat aktivní bod</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Není k dispozici žádná kamera, nebo jsou všechny kamery již propojeny s aktivními body.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Upravit aktivní bod</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Zařízení </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – čas byl synchronizován.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – synchronizace času se nezdařila.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Přepnout kanál</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Vyberte kanál</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Chybí oprávnění pro vzdálený snímek.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chybí oprávnění pro vzdálený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk se nepodařilo zapnout.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanál_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Spustit vzdálený záznam</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Zastavit vzdálený záznam</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Při přehrávání na vyžádání došlo k chybě sítě, přehrávání bylo ukončeno.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Vypršel čas pro získání streamu.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosouboru nelze dekódovat.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastavit přehrávání?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Chcete zastavit přehrávání a pokračovat?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nulový kanál tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hledání vzdálených záznamů</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nebyly nalezeny žádné soubory.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Žádný kanál není dostupný.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>K žádnému kanálu nemáte oprávnění pro vzdálené přehrávání.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdálené přehrávání se nepodařilo spustit!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Zastaveno ručně</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čeká</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte soubor ke stažení.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdálené stahování se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustit stahování vzdálených souborů</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastavit stahování vzdálených souborů</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Vymazat text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Skupina s tímto názvem již existuje.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Průvodce</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Spuštění průvodce</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Vítá vás </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> – průvodce přidáním kamer</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Tento průvodce vám pomůže přidat kamery a nastavit vše potřebné pro jejich správný provoz.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončit</translation>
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
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Aktualizovat názvy kamer</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Chybí oprávnění pro přidání skupin.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet skupin.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu se nepodařilo vytvořit!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Chybí oprávnění pro úpravu skupin.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upravit skupinu</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Chybí oprávnění pro úpravu kamer.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upravit kameru</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Chybí oprávnění pro odstranění kamer.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Tato kamera se používá pro živý náhled nebo přehrávání. Opravdu ji chcete odstranit?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Chybí oprávnění pro odstranění skupin.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>V této skupině jsou kamery v živém náhledu nebo přehrávání. Opravdu ji chcete odstranit?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Opravdu chcete odstranit?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odstranit kameru</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odstranit skupinu</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Název kamery se nepodařilo aktualizovat!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Chybí oprávnění pro práci s kamerami.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>V této skupině jsou kamery v živém náhledu nebo přehrávání.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Kamery se nepodařilo přesunout!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Tato skupina již má maximální počet kamer.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Kamery s chybou:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>V této skupině probíhá cyklický náhled. Opravdu jej chcete zastavit?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Všechny kanály tohoto zařízení již ve skupině jsou.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Vyberte skupinu.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Vyberte jednu skupinu.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Chybí oprávnění pro přidání skupin.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Některá kamera této skupiny je v živém náhledu. Opravdu jej chcete zastavit?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Vybrané kanály již ve skupině jsou.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Chybí oprávnění pro přidání zařízení.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Přidat DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chybí oprávnění pro úpravu zařízení.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upravit zařízení</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chybí oprávnění pro odstranění zařízení.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Na tomto zařízení probíhá živý náhled nebo přehrávání kanálu. Opravdu je chcete odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Opravdu chcete odstranit vybrané zařízení?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odstranit zařízení</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chybí oprávnění pro vzdálenou konfiguraci.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Nejprve zastavte stahování.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Značku se nepodařilo přidat!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Chybí oprávnění pro vzdálený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normální rychlost</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Při přehrávání kamery %1 došlo k chybě, přehrávání bylo zastaveno!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Při stahování z kamery %1 došlo k chybě, stahování bylo zastaveno!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Klávesnice je nyní v režimu přepínání oken.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Klávesnice je nyní v režimu ovládání PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Tabulka se neshoduje:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Chybí tabulka:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulový kanál</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzoru</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: disk je plný</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm: ztráta videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekce pohybu</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Alarm VCA: překročení čáry</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarm VCA: narušení</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm: rozostření</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm: detekce obličeje</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm: změna scény</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm: porucha zvuku</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm: náhlá změna zvuku</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm: disk není naformátován</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm: chyba čtení/zápisu disku</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm: sabotáž</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: neshoda video standardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávněný přístup</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Porucha video signálu</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm: chyba záznamu</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Porucha pole</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Neshoda rozlišení vstupu a záznamu</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Střežení se nepodařilo zapnout, zařízení: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Střežení se nepodařilo zapnout, NVR: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Střežení se nepodařilo zapnout, dekodér: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Spínací alarmy</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Analogové alarmy</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Poruchové alarmy</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Deska vyjmuta</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Deska vložena</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Překročena horní mez teploty</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Překročena dolní mez teploty</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Porucha ventilátoru</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Porucha subsystému</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Porucha optiky</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Porucha předního panelu</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Došlo k chybě databáze, přeinstalujte databázi. Kód:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Probíhá aktualizace databáze.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz databáze na disku je poškozen, probíhá pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Projeví se po restartu.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inicializace parametrů, čekejte...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Spouštění klienta...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Obnovení stavu...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Klient již běží.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Rozlišení obrazovky je menší než 1024*768. Chcete program přesto spustit?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Klienta nelze spustit: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Nepodařilo se přidělit paměť, restartujte program.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Došlo k chybě databáze, restartujte program. Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Došlo k neznámé chybě, restartujte program. Kód chyby první úrovně: %1. Kód chyby druhé úrovně: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Název rozložení</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Přidat vlastní rozložení</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Rozložení s tímto názvem již existuje.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Obnovení hesla</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Výchozí heslo bylo obnoveno.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Výchozí heslo se nepodařilo obnovit!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Heslo bylo resetováno.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operace se nezdařila!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export se nezdařil.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export souboru</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Export dokončen.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import souboru</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Cesta k souboru je příliš dlouhá. Vyberte soubor s cestou kratší než 260 bajtů.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Import proběhl úspěšně.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Čas značky:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Název značky:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Název značky nesmí být prázdný.</translation>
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
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dřívější než čas konce.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Protokol lze prohledávat jen v rozsahu jednoho měsíce.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hledání v místním protokolu</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> – neexistuje.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Žádné záznamy protokolu k zálohování.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Záloha místního protokolu</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha byla vytvořena.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Soubor se nepodařilo otevřít!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Zálohování se nezdařilo: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Řádky obsahují text, který nelze zapsat do souboru.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Klíčová slova oddělte mezerou.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Záloha protokolu</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Vyberte soubor pro zálohu protokolu</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k souboru nesmí být prázdná.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzoru</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: disk je plný</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm: ztráta videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekce pohybu</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm: disk není naformátován</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm: chyba čtení/zápisu disku</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm: sabotáž</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: neshoda video standardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávněný přístup</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm: porucha video signálu</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm: chyba záznamu</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Alarm VCA: překročení čáry</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarm VCA: narušení</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm: detekce obličeje</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm: rozostření</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm: změna scény</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm: porucha zvuku</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm: náhlá změna zvuku</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Správa skupin</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Síťový náhled</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Nastavení parametrů kanálu</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Prohlížení souboru snímku</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Místní přehrávání</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Záloha místních souborů</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Nastavení parametrů zařízení</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hledání v protokolu</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Záloha protokolu</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Správa E-map</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavení místních parametrů</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Střežení zařízení</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamčení</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odemknutí</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Protokol alarmů</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Protokol operací</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový protokol</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Zobrazit panel skupin</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Skrýt panel skupin</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Zastavit cyklus</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustit cyklus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chybí oprávnění pro e-mail.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastavit e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Hledání se nezdařilo!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Nejprve zastavte stahování podle značek.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Tato operace zastaví živý náhled. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Tato operace zastaví aktuální cyklus skupiny. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>V této skupině probíhá cyklický náhled. Opravdu jej chcete zastavit?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Stav streamu se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas byl synchronizován.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Chybí oprávnění pro ukončení programu.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Místní klipy</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Snímky</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavní stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedlejší stream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Vše – hlavní stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Vše – vedlejší stream</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Nastavení bylo použito, projeví se po opětovném připojení.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Spustit zobrazení</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Zastavit zobrazení</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet digitálních kanálů.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informace o kanálu</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Kanál zařízení</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP kanál %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Přidat kanály</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Kamera tohoto kanálu není v žádné skupině.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Skupiny s kamerou tohoto kanálu: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>IP kanály se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Hledání záznamů se nezdařilo!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametry NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>IP kanály se nepodařilo načíst!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet NVR.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Přidat NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Opravdu chcete odstranit vybraný NVR?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení se nezdařilo!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolat předvolbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Přidat/upravit předvolbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odstranit předvolbu</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolat vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastavit vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastavit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolat hlídku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastavit hlídku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upravit bod hlídky</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohování</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stěrač</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Přidat předvolbu</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Upravit předvolbu</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Předvolba s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Opravdu chcete odstranit?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Předvolba byla odstraněna.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Předvolbu se nepodařilo odstranit: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Zastavte nahrávání vzoru!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Doba hlídky: 1 až 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Rychlost hlídky: 1 až 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Přidat bod hlídky</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Předvolba </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Tato kamera nemá PTZ.</translation>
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
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Vyberte složku</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chybí oprávnění pro vzdálené přehrávání.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Vyberte kameru k hledání.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Číslo karty nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastavit přehrávání?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Počet oken přehrávání nesmí překročit %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Synchronní přehrávání se nepodařilo nastavit!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk se nepodařilo zapnout.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Hlasitost se nepodařilo nastavit!</translation>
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
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čeká</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Omezení rychlosti při stahování.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Omezení rychlosti bylo nastaveno.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Omezení rychlosti se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>– čas začátku musí být dřívější než čas konce.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky se překrývají.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdálené stahování se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Stažení úseku 1 se nezdařilo: není co stáhnout.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Stažení úseku 2 se nezdařilo: není co stáhnout.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Stažení úseku 3 se nezdařilo: není co stáhnout.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Stažení úseku 4 se nezdařilo: není co stáhnout.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustit stahování vzdálených souborů</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastavit stahování vzdálených souborů</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Zastaveno ručně</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Chyba stahování.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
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
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Opravdu chcete odstranit značku?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Nejprve zastavte stahování podle značek.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hledání vzdálených záznamů</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Chytré hledání</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Hledání souborů podle značek se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Soubory se nepodařilo najít u kamer:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Hledání dokončeno.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>Žádné soubory chytrého hledání.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Značku se nepodařilo přidat: neprobíhá přehrávání videa.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Nejprve zastavte stahování.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chybí oprávnění pro vzdálené přehrávání.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Chytré hledání</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Rozvinutí rybího oka</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Přehrávání dokončeno.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Při přehrávání na vyžádání došlo k chybě sítě, přehrávání bylo ukončeno.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Nejprve nakreslete oblast hledání.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Úprava značek</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Chybí oprávnění pro vzdálený snímek.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdálený snímek</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chybí oprávnění pro vzdálený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosouboru nelze dekódovat.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychlá značka</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastní značka</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Stáhnout podle značky</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Přepnout</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normální rychlost</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnout zvuk</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Náhled se nezdařil!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění pro živý náhled.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění pro živý náhled.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream se nepodařilo získat, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku není dost místa pro záznam.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Znovu připojeno.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Tato kamera nahrává; pokračováním se záznam nejprve zastaví. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk se nepodařilo zapnout.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas byl synchronizován.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Vypnout zoom</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Zapnout zoom</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>Rozvinutí rybího oka není během cyklického náhledu k dispozici.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D polohování se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Rozvinutí rybího oka</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit celou obrazovku</translation>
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
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Přehrávání po snímcích</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychlá značka</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastní značka</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Stáhnout podle značky</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarm přiblížení</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm výdeje hotovosti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm a pohyb</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm vkladu hotovosti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ruční záznam</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Inteligentní záznam</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarm vibrací</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarm prostředí</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Inteligentní alarm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdálené přehrávání se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosouboru nelze dekódovat.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Stahování souborů</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Název značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Omezení rychlosti (kb/s):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čeká</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte soubor ke stažení.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdálené stahování se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Zastaveno ručně</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Omezení rychlosti bylo nastaveno.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Omezení rychlosti se nepodařilo nastavit.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Nastavení streamovacího serveru</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Vzdálená konfigurace se nezdařila!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Byl dosažen maximální počet streamovacích serverů.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Přidat streamovací server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Přes tento streamovací server probíhá živý náhled kamery.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Upravit streamovací server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Přes streamovací server probíhá živý náhled kamer. Opravdu jej chcete odstranit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Opravdu chcete odstranit vybraný streamovací server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Odstranit streamovací server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Odstraněno. Projeví se po opětovném připojení.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Standardní rozložení:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Vlastní rozložení</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitální zoom</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosoubor neobsahuje zvuk.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Chytré hledání</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakreslit oblast</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblast</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazat oblast</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Předchozí událost</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Další událost</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Hlasovou komunikaci se nepodařilo spustit.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Linkový vstup</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Adresa PTZ: 0 až 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Nastavení parametrů videa </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(jas, odstín, kontrast, sytost atd.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Nastavení kvality obrazu, rozlišení a dalších parametrů videa.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavení plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Nastavení zobrazení: OSD, masky soukromí atd.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Nastavení detekce pohybu </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(plán střežení, akce při alarmu, oblast detekce atd.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Nastavení detekce sabotáže </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Nastavení detekce ztráty videa </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(doba střežení, akce při alarmu atd.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Nastavení PTZ (přenosová rychlost, protokol, adresa PTZ atd.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Nastavení připojení </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(protokol, typ streamu, použití streamovacího serveru atd.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavení této stránky se nepodařilo načíst ze zařízení.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Nastavení kvality bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Nastavení záznamu bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Nastavení zobrazení bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Nastavení pohybu bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Nastavení sabotáže bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Nastavení ztráty videa bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Nastavení PTZ bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Nastavení připojení bylo změněno. Chcete je nyní uložit?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Nastavení detekce sabotáže</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Nastavení detekce ztráty videa</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdálené nastavení</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverů</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Nastavení síťového připojení</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uloženo. Projeví se po opětovném připojení.</translation>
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
        <translation>Nastavení OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Nastavení zobrazení textu</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Nastavení masek soukromí</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Citlivost (%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Nastavení detekce pohybu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Režim 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Režim 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Režim 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Obraz: jas</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Obraz: kontrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Obraz: sytost</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Obraz: odstín</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Parametry kamery se nepodařilo nastavit. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Nastavení PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Nastavení kvality</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Upřesňující nastavení</translation>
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
        <translation>Uloženo. Parametry se projeví po restartu zařízení.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Uložení se nezdařilo! Kamery s chybou:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Nastavování přístupu ke kameře...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Přístup ke kameře byl nastaven.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Přístup ke kameře se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Kamera není přidána do NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Nepodporovaný typ záznamu.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Nastavení záznamu</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-RRRR</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-RRRR</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>RRRR MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD RRRR</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM RRRR</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Nakreslit masku soukromí</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Umístit OSD/název/text</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 hodin</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malé</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>large</source>
        <translation>velké</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Průhledné, blikající</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Průhledné, neblikající</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Blikající, neprůhledné</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Neprůhledné, neblikající</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lichá</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudá</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softwarové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardwarové</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavní stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedlejší stream</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Obraz: ostrost</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Obraz: potlačení šumu</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream se nepodařilo získat, probíhá opětovné připojení.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Znovu připojeno.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stav záznamu</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stav signálu</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stav hardwaru</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Datový tok (kb/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Počet připojení</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Připojené IP kamery</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Bez záznamu</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Porucha</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Port SMTP: 1 až 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Jméno nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat znak (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Tato nastavení nebyla uložena: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Cesta k videosouborům byla změněna, restartujte klienta.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Výkon CPU byl změněn, spusťte přehrávání znovu.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Výkon sítě byl změněn, spusťte živý náhled znovu.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>Volba „Odpojit videa na pozadí v jednom živém náhledu“ byla změněna. Nové nastavení se projeví po opětovném připojení.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Nové nastavení se projeví po opětovném připojení.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Systémové nastavení bylo obnoveno na výchozí.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Zvuk alarmu</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Často používané parametry</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(doba uchování protokolu, kvalita obrazu atd.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Nastavení obrazu</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(měřítko zobrazení, výkon přehrávání atd.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Cesty pro ukládání záznamů, snímků,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>souborů vzdálené konfigurace atd.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Zvuk alarmu pro detekci pohybu, poruchu videa,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarmový vstup a poruchu zařízení.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parametry odesílání a příjmu e-mailů.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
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
        <translation>Týden</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Půl měsíce</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Otevřít zvukový soubor</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Zvukové soubory</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Ve složce videosouborů není dost místa.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Ve složce snímků není dost místa.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Chcete cesty přesto uložit?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavení místních parametrů</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Chcete uložit změněné systémové nastavení?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Testovací e-mail byl odeslán.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Název přílohy</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Obsah přílohy.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odesílání...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>delší než %1 bajtů</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Název poštovního serveru je neznámý.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Poštovní server odmítl připojení.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Poštovní server nenabízí STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Certifikát poštovního serveru není důvěryhodný.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>Zabezpečené připojení k poštovnímu serveru se nezdařilo.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Poštovní server není dostupný.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Poštovní server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Poštovní server odmítl přihlášení.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Přihlášení se nikdy neposílá bez šifrování: zvolte SSL nebo STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Poštovní server odmítl zprávu.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>Přílohu se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Některé pole nastavení pošty není platné.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>Poštovní knihovna zprávu nedokázala odeslat.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>příliš dlouhá pro cesty svých souborů, nejvýše %1 bajtů</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Přidat výchozí značku</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Přidat vlastní značku</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upravit značku</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Odstranit značku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Opravdu chcete odstranit značku?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Uživatel s tímto jménem již existuje.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Heslo nesmí být kratší než 6 znaků.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrace se nezdařila!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Oprávnění uživatele se nepodařilo přidat!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Úroveň uživatele se nepodařilo změnit!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Jméno uživatele se nepodařilo změnit!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Heslo uživatele se nepodařilo změnit!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Oprávnění uživatele se nepodařilo změnit!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Uloženo!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Registrace správce</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovat</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Přepnutí uživatele</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Zamčení</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Zaregistrujte superuživatele.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Heslo nesmí být kratší než 6 znaků.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Zadaná hesla se neshodují.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Superuživatele se nepodařilo zaregistrovat.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Probíhá živý náhled nebo přehrávání kamer. Chcete je zastavit?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Uživatel neexistuje.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Heslo není správné.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Přihlášení se nezdařilo.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Odemknutí uživatele</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlášení uživatele</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Přidat uživatele</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Opravdu chcete odstranit vybraného uživatele?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmí obsahovat žádný z těchto znaků:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmí obsahovat žádný z těchto znaků:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Načítání...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Načteno</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Načtení se nezdařilo</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Otevřít soubor snímku</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otevřít videosoubor</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otevřít soubor protokolu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystém</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Přepnout uživatele</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import konfiguračního souboru klienta</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export konfiguračního souboru klienta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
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
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavní zobrazení</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hledání událostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamer</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Nastavení kamer</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Správa DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streamovací server</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Střežení zařízení</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Hlasové vysílání</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Otevřít průvodce</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Licence open source softwaru</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Velikost okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Některé zařízení je zapojeno do hlasového vysílání nebo hlasové komunikace. Nejprve je zastavte.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Stěna</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stůl</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Přiblížit (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Oddálit (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Vyvolat předvolby</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Nastavit předvolbu</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Spustit/zastavit hlídku</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Upravit hlídku</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Přidat předvolby</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Předvolba </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Hlídka </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Rybí oko</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>typ montáže se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>typ montáže se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Předvolba %1 : %2 s</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>Trasu hlídky se nepodařilo změnit celou; zobrazeno je to, co má kamera nyní uloženo.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Hlídka se nezdařila: nejprve vyberte okno PTZ.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Rybí oko</translation>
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
        <translation>Rybí oko + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>Rybí oko + 8 PTZ</translation>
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
        <translation>předvolbu se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>předvolbu se nepodařilo odstranit.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustit vysílání</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastavit vysílání</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chybí oprávnění pro vysílání.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Vysílání se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Zaškrtnutím vysíláte do všech zařízení, zrušením zaškrtnutí vysílání zastavíte</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: zaškrtnutím vysíláte do tohoto zařízení, zrušením zaškrtnutí vysílání zastavíte</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Sériové číslo zařízení</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Rizikové</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silné</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Chyba stahování: disk je plný.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Chyba stahování: soubor nelze zapsat (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Chyba stahování: spojení se zařízením bylo ztraceno.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Chyba stahování: zařízení nezahájilo další soubor.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Chyba stahování: další soubor nelze vytvořit (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Chyba stahování: záznam nelze uložit jako MP4; je ponechán ve formátu streamu.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Chyba stahování: soubor MP4 nelze zapsat (%1); záznam je ponechán ve formátu streamu.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Chyba stahování: dokončenému souboru nelze dát jeho název (%1); je ponechán jako %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Chyba stahování: vlákno stahování nelze spustit.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Chyba stahování: vlákno stahování nelze spustit (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Stahování zastaveno: kamera přešla do režimu offline.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Stahování zastaveno: kamera byla odstraněna.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Stahování zastaveno: zařízení bylo odhlášeno.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Stahování zastaveno: zařízení bylo odstraněno.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Chyba stahování: záznam %1 nelze přečíst, a proto nebyl ponechán.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Stahování zastaveno: okno nyní přehrává jinou kameru.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Stahování zastaveno: okno již nepřehrává žádnou kameru.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Upravit hlídku č.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Do tohoto umístění nemáte oprávnění zapisovat.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Disk je jen pro čtení.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Složka neexistuje.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Tento název má složka.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Do tohoto umístění nelze zapsat soubor.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Cesta je příliš dlouhá.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>CESTA</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Rozvinutí rybího oka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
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
        <translation>Všechny skupiny</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Ovládací
panel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hlavní
zobrazení</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavní zobrazení</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hlavní zobrazení (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hlavní zobrazení (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hlavní zobrazení (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Hledání
událostí</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hledání událostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import
kamer</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupin</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Místní
protokol</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hledání v protokolu</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Správa
uživatelů</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa uživatelů</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Správa
zařízení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Správa
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Streamovací
server</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Streamovací server</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Nastavení
kamer</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Nastavení kamer</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Možnosti
systému</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarmy a
události</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmy a události</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 přes server %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 na IP serveru %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 na DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Typ %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Tato IP již existuje.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Číslo portu: 554 až 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Parametry rozsahu portů se nepodařilo uložit!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval rozsahu portů nesmí být menší než 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Naslouchací port nesmí být stejný jako soukromý port.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/doména</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/doménové jméno:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovat do skupiny</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Přihlaste se k účtu %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Aktuální účet</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Přihlásit znovu</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Nová skupina podle názvu</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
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
        <translation>Předzáznam:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Dozáznam:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Doba trvání:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundance:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Záznam zvuku:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Zapnout CABAC:</translation>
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
        <translation>Typ streamu:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Typ datového toku:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. datový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Typ snímků:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Interval I-snímků:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Kodek videa:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Složitost kódování:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Vynechávat snímky</translation>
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
        <translation>Nepřetržitě</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Nepřetržitě:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Událost:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Počet:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mít 8 až 16 znaků. Může obsahovat číslice, malá a velká písmena a speciální znaky; použijte alespoň dva z těchto druhů.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrzení:</translation>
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
        <translation>Událost</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Porucha videa</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Porucha zařízení</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Adresa alarmu:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zařízení v síti</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Rychlý výběr</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Název rozložení:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sloučit</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Zrušit sloučení</translation>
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
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zařízení v síti</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Název bodu:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Přiřazená kamera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Barva aktivního bodu:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Ikona aktivního bodu:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Název oblasti:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Přiřazená mapa:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Barva aktivní oblasti:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Ikona aktivní oblasti:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Název mapy:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Cesta k mapě:</translation>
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
        <translation>Přidat mapu</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Soubor mapy chybí.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Zpět na nadřazenou mapu</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Upravit E-mapu</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Odstranit E-mapu</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Přidat kameru</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upravit kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odstranit kameru</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Odstranit aktivní oblast</translation>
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
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Vstup:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Snímek vpřed</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Zařízení lze přidat ve správě zařízení nebo při importu kamer</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Tento program slouží ke správě kamerového dohledu</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Vyberte skupinu, do které se kamery importují</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Kamera byla přidána!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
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
        <translation>Vyberte zařízení</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importovat vybrané</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importovat vše</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Název:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Soubor exportu:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Soubor importu:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Bezpečnostní kód:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mít 8 až 16 znaků. Může obsahovat číslice, malá a velká písmena a speciální znaky; použijte alespoň dva z těchto druhů.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrzení:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Typ protokolu:</translation>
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
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Skrýt panel skupin</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (do 5 MB)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Spustit zobrazení</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustit cyklus</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Nastavení cyklu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>Předvolba:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Doba hlídky:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Rychlost hlídky:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohování</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stěrač</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolat předvolbu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Přidat/upravit předvolbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odstranit předvolbu</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolat vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastavit vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastavit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hlídka</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolat hlídku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastavit hlídku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upravit bod hlídky</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Stáhnout podle souborů</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Stáhnout podle času</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konce</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Úsek 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Úsek 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Úsek 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Úsek 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Stáhnout značky</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Velikost všech vybraných souborů:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Volné místo na disku:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Omezení rychlosti (kb/s):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>0 až 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Chytré hledání</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakreslit oblast</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblast</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazat oblast</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Předchozí událost</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Další událost</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Zavřít analýzu</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rychlá značka</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastní značka</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upravit značku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Zavřít značky</translation>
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
        <translation>Hledat podle čísla karty</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Typ souboru:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronně</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchronní přehrávání</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímcích</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Zastavit vše</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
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
        <translation>Opravdu chcete program ukončit?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurace</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sytost:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odstín:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrost:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Potlačení šumu:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informace o kameře:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhraní:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kvalita (hlavní):</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Stream (normální):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Upřesnit</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Velikost za den:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kvalita (vedlejší):</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Vedlejší stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Parametry pro události</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kvalita (událost):</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Stream (událost):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Zvuk:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Kodek zvuku:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Typ zvukového vstupu:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovat do...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Záznam na DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Plán záznamu:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Záznam na NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Plán snímků:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Zobrazit název kamery</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Název kamery:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Zobrazit datum</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formát data:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formát času:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Zobrazit den v týdnu</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Vlastnosti OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Velikost písma OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Zapnout masky soukromí</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Zobrazení textu:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Zapnout detekci pohybu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán střežení:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornění na monitoru</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Nahrát snímek na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Zapnout detekci sabotáže</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Zapnout detekci ztráty videa</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bitů za sekundu:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Datové bity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop bity:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Řízení toku:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresa PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Typ kamery:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Použít streamovací server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamovací server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamovací servery</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Citlivost </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Celá oblast</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Nastavení
obrazu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotáž</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Soukromí</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Zařízení</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Název skupiny:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Název kamery:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Doba na videostěně:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Uchovávat protokol:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Měřítko zobrazení:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Okamžité přehrávání:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick (COM):</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Kvalita obrazu:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Výkon sítě:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Výkon CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Zobrazit panel nástrojů</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Přednost přehrávání z NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Obnovit živý náhled</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Autom. synchronizace času:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Zvýraznění</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Pravidla VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Automatická změna typu streamu</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Videosoubory ukládat do:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Snímky ukládat do:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Konfigurační soubory ukládat do:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Pohyb:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Porucha videa:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Porucha zařízení:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Typ šifrování:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Bez šifrování</translation>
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
        <translation>Port SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Odesílatel:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Příjemce:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>Základní informace</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Potvrzení:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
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
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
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
        <translation>Typ montáže</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Režim rozvinutí</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hlídka</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyklus v jednom okně</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyklus ve více oknech</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Doba zobrazení</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 s</translation>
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
        <translation>Během živého náhledu nelze nastavovat.</translation>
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
        <translation>Předvolba:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Doba zobrazení (s):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Základní informace&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresa MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verze softwaru:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Síť&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Heslo pro změnu síťových údajů:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Obnovit výchozí heslo:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Obnovení</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Obnovit (Lddp se aktualizuje každých 15 sekund)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vyberte zařízení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Přidat kanály</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametry NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stav zařízení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verze softwaru:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zařízení:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Analogové kanály:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP kanály:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>První IP kanál:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Použité kanály:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Disky:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Alarmové vstupy:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Alarmové výstupy:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP kanály</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Přidat kanály</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Informace o kanálu</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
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
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Nastavení streamovacího serveru</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Nastavení portů</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Naslouchací port RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Soukromý port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Horní mez rozsahu portů:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Dolní mez rozsahu portů:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Nastavení kanálů</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Svátek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepřetržitě</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Událost/příkaz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Přihlášen:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovat do:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k souboru:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Pro přihlášení vytvořte superuživatele.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Superuživatel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrzení:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Načítání...</translation>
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
        <translation>O programu</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Počet spravovaných kamer:</translation>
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
        <translation>Soubor protokolu</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otevřít soubor protokolu</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Soubory protokolu (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdáleného hostitele</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Soubor protokolu neodpovídá!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Vzdálený protokol</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Místní protokol</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> – neexistuje.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Čtení %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Soubor protokolu je zkrácený: končí uprostřed. Zobrazeny jsou řádky před přerušením.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Soubor protokolu je poškozen na řádku %1. Zobrazeny jsou řádky před ním.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Soubor protokolu je prázdný.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Soubor není soubor protokolu: neobsahuje dokument XML.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Soubor deklaruje entity, což soubory protokolu nikdy nedělají; nebyl načten.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Soubor protokolu je větší než %1 MB a nebyl načten.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Pole souboru protokolu je delší než %1 znaků; soubor nebyl načten.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Soubor protokolu nelze načíst.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Sériové číslo NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Chybí oprávnění pro e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail byl odeslán.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Spustit živý náhled</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastavit náhled</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Snímek z náhledu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustit záznam náhledu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastavit záznam náhledu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Spustit hlasovou komunikaci</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Zastavit hlasovou komunikaci</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovat čas</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastavit vzdálené přehrávání</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zastavit přehrávání</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Spustit stahování záznamu</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Zastavit stahování záznamu</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Snímek z přehrávání</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Přidat mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upravit mapu</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Odstranit mapu</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Přidat aktivní bod</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Upravit aktivní bod</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Odstranit aktivní bod</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Přidat aktivní oblast</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Upravit aktivní oblast</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Odstranit aktivní oblast</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail odeslán</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Odeslání e-mailu se nezdařilo</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Zapnout automatické otáčení</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Vypnout automatické otáčení</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operace s předvolbou PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operace se vzorem PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operace s hlídkou PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>– živý náhled se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdálené přehrávání se nepodařilo spustit!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímek se nepodařilo pořídit.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Vzdálený snímek z přehrávání</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Při stahování z kamery %1 došlo k chybě, stahování bylo zastaveno!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Při přehrávání kamery %1 došlo k chybě, přehrávání bylo zastaveno!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění pro živý náhled.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Chybí oprávnění pro ovládání PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Chybí oprávnění pro snímky.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Chybí oprávnění pro záznam.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Chybí oprávnění pro nastavení kamer.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chybí oprávnění pro vzdálené přehrávání.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chybí oprávnění pro vzdálené stahování.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Chybí oprávnění pro přehrávání videosouborů.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Chybí oprávnění pro hlasovou komunikaci.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Chybí oprávnění pro synchronizaci času.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Chybí oprávnění pro zálohování místních snímků.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Chybí oprávnění pro zálohování místních záznamů.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Chybí oprávnění pro hlasové vysílání.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Chybí oprávnění pro nastavení E-map.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Pro některé kamery chybí oprávnění pro živý náhled.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Pro kameru chybí oprávnění pro živý náhled.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Zobrazit historii alarmů</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušit alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Přejít na mapu</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdálený snímek</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začátku musí být dřívější než čas konce.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Vzdálené záznamy lze vyhledávat jen v rozsahu jednoho dne.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Počet oken přehrávání nesmí překročit %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>– přihlášení se nezdařilo.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronizace času se nezdařila.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Spustit vzdálený záznam</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Zastavit vzdálený záznam</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>– ovládání PTZ se nezdařilo.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Byl dosažen maximální počet hlídkových tras.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Čas nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Rychlost nesmí být prázdná.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>Databáze se používá nebo ji nelze načíst, klienta nelze spustit: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>Databázi nelze načíst ani přesunout stranou: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>Databázi nelze načíst. Byla přesunuta do %1 a lze ji opravit.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>Připravená databáze nebyla použita, její verze neodpovídá referenční databázi. Je uložena zde: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Referenční databázi se nepodařilo zkopírovat: referenční databáze neexistuje.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Referenční databázi se nepodařilo zkopírovat: kopírování databáze selhalo.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Databázi se nepodařilo nahradit: kopírování databáze selhalo.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Databázi se nepodařilo aktualizovat: kopírování databáze selhalo.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Import databáze se nezdařil: verze databáze není platná. Cesta k databázi: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Import databáze se nezdařil: verze databáze je vyšší než verze referenční databáze.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Import databáze se nezdařil: kopírování databáze selhalo.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Import databáze se nezdařil, kód chyby:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Aplikace musí opravit databázi.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Oprava databáze se nezdařila: poškozenou databázi nelze znovu sestavit.</translation>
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
        <translation>Logická chyba databáze!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Chyba importu databáze!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Chyba porovnání databází!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Chyba dotazu do databáze!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Zařízení není přihlášeno.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Chyba DNS zařízení.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Přihlášení k zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Neplatné vstupní parametry zařízení.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Názvy zařízení se nesmí opakovat; adresa a port zařízení se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Názvy zařízení se nesmí opakovat; identifikátory zařízení se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index kanálu je mimo rozsah.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index zařízení je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Zařízení není kódovací zařízení.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Zařízení již existuje.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Zařízení na této adrese se stále odstraňuje. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Neplatný název kanálu.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Neplatná rychlost PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index předvolby je mimo rozsah.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanál je prázdný.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Pořízení snímku se nezdařilo.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanál neexistuje.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Kamera již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Neplatné vstupní parametry skupiny.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Indexy skupin nesmí být stejné.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index kamery je mimo rozsah.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Neplatné vstupní parametry kamery.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Dekodér není přihlášen.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Chyba DNS dekodéru.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Přihlášení k dekodéru se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Neplatné vstupní parametry dekodéru.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Názvy dekodérů se nesmí opakovat; adresa a port dekodérů se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Názvy dekodérů se nesmí opakovat; identifikátory dekodérů se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index kanálu dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index výstupu dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index dekodéru je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Zařízení není dekodér.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Dekodér již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Neplatné vstupní parametry výstupu dekodéru.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Rozlišení se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Neplatné vstupní parametry E-mapy.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Neplatné vstupní parametry aktivního bodu.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR není přihlášen.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Chyba DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Přihlášení k NVR se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Neplatné vstupní parametry NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Názvy NVR se nesmí opakovat; adresa a port NVR se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Názvy NVR se nesmí opakovat; identifikátory NVR se také nesmí opakovat.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index NVR je mimo rozsah.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Zařízení není NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR již existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Neplatné vstupní parametry streamovacího serveru.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adresa a port streamovacích serverů se nesmí opakovat.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Neplatná adresa serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Neplatné uživatelské jméno pro server SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Neplatné heslo serveru SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Neplatná adresa příjemce.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Neplatná adresa odesílatele.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Neplatná cesta k videosouborům.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Neplatná cesta ke snímkům.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Neplatná cesta k souborům vzdálené konfigurace.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru detekce pohybu.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmu poruchy videa.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmového vstupu.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Neplatná cesta ke zvukovému souboru alarmu poruchy zařízení.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné uživatelské jméno.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Neplatné oprávnění uživatele.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Chybná úroveň uživatele.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Nedostatečná úroveň uživatele.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Kamera neexistuje.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>Jazyk zařízení neodpovídá jazyku klienta.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Soubor snímku se nepodařilo odstranit!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Stažený soubor nebo klip se nepodařilo odstranit!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Je nutné zastavit přehrávání.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Kamera není dostupná.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Hledání souborů na DVR se nezdařilo.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Hledání souborů na NVR se nezdařilo.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Hledání souborů na NAS se nezdařilo.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Žádné soubory k přehrání.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Přehrávač není inicializován.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Neplatné parametry přehrávání.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Přehrávání nebylo spuštěno.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Vytvoření klipu se nezdařilo.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Stream se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Stahování se nezdařilo.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Soubor nyní nelze najít.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Soubor se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Přehrávač se nepodařilo inicializovat.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Kamera je vypnutá nebo neexistuje.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Pro analýzu dat nejsou prostředky.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarmový vstup neexistuje.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Operaci zrušil uživatel.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Značka záznamu nebyla nalezena.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Značku záznamu se nepodařilo vložit.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Prostředek pro řízení přehrávání se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Hledání souborů chytrého hledání se nezdařilo.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR je offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR je offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Modul živého náhledu není inicializován.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream nebyl předán modulu živého náhledu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Popisovač okna je prázdný.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>V tomto okně již probíhá živý náhled.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanál nebo zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Zařízení není přihlášeno nebo se přihlášení nezdařilo.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Adresa zařízení je chybná.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Hlavička datového streamu je chybná.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Parametry streamovacího serveru se nepodařilo najít.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Živý náhled je spuštěn v režimu kanálu.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Živý náhled je spuštěn v režimu streamu.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Data z mediálního zařízení se nepodařilo získat.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Živý náhled nebyl spuštěn.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Popisovač je chybný.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Zvuk se již přehrává.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Přehrávání zvuku se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>U tohoto streamu se zvuk nepřehrává.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Přehrávání zvuku se nepodařilo zastavit.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Záznam již byl spuštěn.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Záznam nebyl spuštěn.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Tuto operaci streamovací server nepodporuje.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Kanál není dostupný.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Zařízení nepodporuje pořizování snímků.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>E-mail se nepodařilo sestavit.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Přílohy se nepodařilo přidat.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>E-mail se nepodařilo odeslat.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento název již existuje.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Na pevném disku není dost místa.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Informace o pevném disku se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nelze získat použitelný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Chybné uživatelské jméno nebo heslo. Zkontrolujte uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Chybí oprávnění. Registrovaný uživatel nemá oprávnění k této operaci se zařízením.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK není inicializováno. Před voláním jiných funkcí zavolejte NET_KX_Init().</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Chybné číslo kanálu. Zařízení takový kanál nemá nebo je kanál vypnutý.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Počet klientů připojených k zařízení překračuje maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Verze SDK neodpovídá verzi zařízení.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Nepodařilo se připojit k zařízení.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Data se nepodařilo odeslat do zařízení.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Data ze zařízení se nepodařilo přijmout.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Vypršel čas odpovědi na požadavek: zařízení nebo síť jsou vytížené.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Přenesená data jsou chybná: chyba v datech odeslaných do zařízení nebo přijatých ze zařízení.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Chybné pořadí volání.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Vypršel čas příkazu zařízení.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Chybné číslo sériového portu: zadaný sériový port pro odeslání dat neexistuje.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Chybné číslo alarmového portu.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Chyba parametru.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanál je v chybovém stavu.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Chybí pevný disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Chybné číslo disku: disk zadaný k formátování neexistuje.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Pevný disk zařízení je plný.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Chyba pevného disku zařízení.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zařízení tuto funkci nepodporuje.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Zařízení je zaneprázdněno (vícekanálové dekódování).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Změna v zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formát zadaného hesla není správný.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Probíhá formátování pevného disku, operaci nelze provést.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Chyba přidělení prostředků: zařízení možná nemá dost paměti.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operace zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Programu se nepodařilo zachytit zvuk nebo otevřít zvukový výstup pro hlasovou komunikaci nebo vysílání.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Zařízení vede hlasovou komunikaci s jiným klientem.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Zadaný čas není správný.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Při přehrávání nebyl nalezen určený soubor.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Soubor se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Soubor se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Předchozí operace nebyla dokončena.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Aktuální čas přehrávání se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Přehrávání se nezdařilo.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formát souboru není správný.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Cesta je chybná.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Chyba přidělení prostředků: počítač možná nemá dost paměti.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Chyba režimu zvukové karty: použitý režim přehrávání zvuku neodpovídá nastavení.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Vyrovnávací paměť nestačí.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Soket se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Soket se nepodařilo nastavit.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Počet přihlašovacích připojení nebo připojení živého náhledu překračuje maximum podporované SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Uživatel neexistuje: ID uživatele bylo zrušeno nebo není dostupné.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Zápis do paměti flash zařízení během aktualizace se nezdařil.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aktualizace zařízení se nezdařila.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Dekódovací karta je již inicializována.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Byl dosažen maximální počet přihlášených uživatelů.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>IP nebo MAC adresu tohoto počítače se nepodařilo získat.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Kanál zařízení nezahájil kódování.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP adresa neodpovídá.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC adresa neodpovídá.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Neshoda jazyka: jazyk firmwaru neodpovídá jazyku zařízení.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Byl dosažen maximální počet kanálů přehrávání.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Pro zálohu souboru není dost místa.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Chybí zálohovací zařízení.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Bitová hloubka obrázku neodpovídá.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Rozměr je větší než 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Velikost obrázku je větší než 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Player SDK se nepodařilo načíst z aktuální složky.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Vemrid se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Zvukovou kartu výhradně používá jiná aplikace.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Připojení ke skupině multicast se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Soubor protokolu se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Soket se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Soket je zavřený.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Toto ID uživatele právě provádí operaci.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Naslouchání se nezdařilo.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Výjimka v programu SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Zápis souboru se nezdařil.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formátování disku jen pro čtení je zakázáno.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>V nastavení vzdálených uživatelů již existuje uživatel se stejným jménem.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Při importu parametrů neodpovídá model zařízení.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Při importu parametrů neodpovídá jazyk.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Při importu parametrů neodpovídá verze softwaru.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP kanál není při živém náhledu online.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>V tomto souboru záznamu byl dosažen limit značek.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Název již existuje.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Byl dosažen limit počtu polí.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Byl dosažen limit počtu virtuálních disků.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sloty virtuálních disků jsou plné.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fyzický disk pro obnovu pole je v chybovém stavu.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fyzický disk pro obnovu pole je určen jako rezervní.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fyzický disk pro obnovu pole není volný.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Z aktuálního typu pole nelze migrovat na nový typ pole.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Migrace byla pozastavena.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Migrace byla zrušena.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operace se nezdařila! Nejprve odstraňte virtuální disk v poli.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Cílový fyzický disk je součástí funkčního virtuálního disku.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Zadaný fyzický disk je přiřazen virtuálnímu disku.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Počet fyzických disků neodpovídá zadané úrovni RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Zadaný virtuální disk je funkční.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Probíhá inicializace na pozadí (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Na jednotce ATAPI nelze vytvořit virtuální disk.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migrace není nutná.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fyzické disky nejsou stejného typu.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>V zadaném poli neexistuje žádný virtuální disk.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk je příliš malý na to, aby mohl být rezervní.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk je již přiřazen jako rezervní pro pole.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk v poli chybí.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Nedostatečná oprávnění.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Vstupní parametr je neplatný.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Přidělení paměti se nezdařilo.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Otevření souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Vytvoření vlákna nebo události se nezdařilo.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Data souboru jsou neznámá.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Čtení souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Informace o souboru se nepodařilo získat.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nebyl nalezen žádný odpovídající soubor.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Nelze přejít na zadanou pozici.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Velikost streamu se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Hlavičku streamu se nepodařilo získat.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Chyba složky souboru.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Nepodporovaná verze.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Připojení k médiu se nezdařilo.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Chyba načítání při inicializaci streamovacího serveru.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Chyba streamovacího serveru.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Relace byla ukončena.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Dotaz SQL je chybný.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Databáze je zamčená.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databáze.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Restart streamovacího serveru se nezdařil.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Stav streamovacího serveru se nepodařilo získat.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba sítě.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametry nejsou správné.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Chyba operace s videosouborem.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Chyba video kanálu.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Chyba knihovny analýzy snímků.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Neinicializováno.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Chyba vytvoření vlákna kontroly disků.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Je nutné opravit index.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Chyba inicializace objektu správy indexu.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Chyba vytvoření objektu správy indexu.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Parametr je prázdný nebo má chybný formát.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Přístupový token je neplatný nebo vypršel; získejte nový přístupový token.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Neplatné sériové číslo zařízení.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Chyba volání API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Nedostatek systémových prostředků, veškerý živý náhled bude zastaven.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Nastavení kamer</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Nastavit plán záznamu</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Přehrávání vzdálených souborů</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Stahování vzdálených souborů</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Vzdálený záznam</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Zálohování místních snímků</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Zálohování místních záznamů</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odeslat e-mail</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Konfigurace parametrů zařízení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupin</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverů</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Ukončení programu</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavení místních parametrů</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Konfigurace E-map</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Všechny protokoly</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Všichni uživatelé</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Superuživatel</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>Uživatel je po příliš mnoha neúspěšných přihlášeních zablokován. Zkuste to později.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Požadavek nelze odeslat na streamovací server.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Streamovací server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>Odpověď streamovacího serveru je chybná.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Streamovací server ukončil spojení.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Streamovací server tyto porty nemůže přijmout.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Spustit záznam vzdáleného přehrávání</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Zastavit záznam vzdáleného přehrávání</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Databáze neexistuje nebo je jen pro čtení.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení: 2000 až 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Vyberte zařízení.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Maska podsítě nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Maska podsítě není správná.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Síťové parametry se nepodařilo změnit!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Síťové parametry byly změněny.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Aktivace...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operace se nezdařila!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Zařízení je aktivováno.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zařízení již existuje.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tato zařízení již existují.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Opravdu chcete přidat toto zařízení?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Opravdu chcete přidat tato zařízení?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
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
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Zabezpečení</translation>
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
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začátku</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Název</translation>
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
        <translation>Svátek</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Celodenní šablona</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Šablona pro pracovní dny</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Šablona událostí</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Šablona %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Výběr šablony</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Snímky podle plánu</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Snímky při události</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Denní šablona</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovní den</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Šablona alarmu</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Šablona01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Šablona02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Šablona03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Šablona04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Šablona05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Šablona06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Šablona07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Šablona08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Šablona09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovat do</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Úprava šablon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Název šablony nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Šablona s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Šablonu plánu se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Šablona plánu byla změněna. Chcete ji nyní uložit?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Chcete změnit šablonu?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Tato skupina již má maximální počet kamer.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Již je přidán maximální počet kamer.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import se nezdařil!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Kanály s chybou:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Obrázkové soubory (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Prohlížení souboru snímku</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Soubor obrázku je prázdný.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Soubor obrázku je větší než %1 MiB.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Soubor není obrázek.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Soubor není obrázek PNG, JPEG ani BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>Obrázek je větší než %1 x %1 pixelů.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Soubor obrázku je zkrácený: obrázek je neúplný.</translation>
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
        <translation>Síť</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Všechny kamery</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Chybí oprávnění pro živý náhled.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Všichni uživatelé</translation>
    </message>
</context>
</TS>
