<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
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
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Trvanie: 0 až 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Bez predzáznamu</translation>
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
        <translation>Bez obmedzenia</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>Trvanie: %1 až %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Dátový tok:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Plná snímka</translation>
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
        <translation>Premenlivý</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konštantný</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Vlastný</translation>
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
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. dátový tok: %1 až %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Interval I-snímok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Interval I-snímok: 1 až 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. dátový tok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok: 32 až 16384.</translation>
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
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mať 8 až 16 znakov. Môže obsahovať číslice, malé a veľké písmená a špeciálne znaky; použite aspoň dva z týchto druhov.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Používajte len tlačiteľné znaky ASCII: písmená, číslice, medzery a symboly anglickej klávesnice.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredné</translation>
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
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>K zariadeniu sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet skupín.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu sa nepodarilo vytvoriť!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Zariadenia v sieti</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Názov</translation>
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
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Prihláste sa do účtu %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vitajte</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Zoznam oblastí sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Vyberte oblasť</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Prihlásenie do %1 zlyhalo: oblasť účtu tento klient neobsluhuje.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>Najprv sa prihláste do %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Meno používateľa nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Vyberte aspoň jedno zariadenie.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Číslo portu: 2000 až 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Názov zariadenia / sériové číslo</translation>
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
        <translation>ID zariadenia:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové meno zariadenia:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Zariadenie sa nepodarilo upraviť!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Pridanie zlyhalo!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Zariadenia s chybou:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Na tomto zariadení prebieha živý náhľad alebo záznam kanála. Pred pokračovaním ich zastavte!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Zariadenie je zapojené do hlasového vysielania. Najprv ho zastavte.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zariadenie už existuje.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>ID zariadenia nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Doménové meno zariadenia nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Toto ID zariadenia už existuje.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Meno používateľa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Zariadenia v sieti</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Súkromná doména</translation>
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
        <translation>NVR sa nepodarilo upraviť!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Tento NVR už existuje.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Identifikácia zariadenia nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Streamovací server sa nepodarilo upraviť!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnúť automatický náhľad</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automaticky skryť</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Pripnúť</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Vypnúť automatický náhľad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Naozaj chcete vymazať informácie o alarmoch?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Naozaj chcete vymazať informácie o udalostiach?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Náhľad alarmu: táto funkcia príde v niektorej z ďalších verzií klienta.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chýba oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastaviť e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>Poznámka sa neuložila do denníka alarmov: alarm bol zaznamenaný pre iného používateľa alebo vôbec.</translation>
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
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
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
        <translation>Štart</translation>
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
        <translation>Náhľad</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Táto operácia zastaví celý cyklický náhľad. Chcete pokračovať?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Prehrávanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Vyberte videosúbor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Snímku sa nepodarilo zhotoviť!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Spustiť miestne prehrávanie</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Zastaviť miestne prehrávanie</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosúboru sa nedá dekódovať.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustiť záznam náhľadu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastaviť záznam náhľadu</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Vysielanie sa spustilo.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Vysielanie sa zastavilo.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Vysielanie do zariadení: %1.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Neprebieha žiadne vysielanie. Začiarknite zariadenia, do ktorých chcete vysielať.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet trás hliadky.</translation>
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
        <translation>Chýba oprávnenie na import konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Vyberte súbor databázy</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Súbory databázy</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Import do databázy</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Import databázy zlyhal: tento súbor sa nesmie importovať. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Import do databázy.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databáza sa importovala. Reštartujte program.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import konfiguračného súboru klienta</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Chýba oprávnenie na export konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Export súboru databázy</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Export databázy</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databáza sa exportovala.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export konfiguračného súboru klienta</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 nie je text.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 je dlhší ako %2 bajtov.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Číslo portu nie je číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Typ prihlásenia nie je číslo.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Typ prihlásenia je neznámy.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Meno používateľa</translation>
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
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zariadenia</translation>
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
        <translation>Zariadenie „%1“: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>Zariadenia z databázy sa nedajú načítať: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Import databázy zlyhal, tieto riadky obsahujú nepoužiteľné hodnoty:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>a ďalších %1.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Číslo portu nie je číslo od 0 do 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Streamovací server „%1“: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Používateľ „%1“: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Skupina „%1“: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Meno používateľa nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Úroveň používateľa nie je známa.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Index skupiny</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Definície tabuliek klienta sa nedajú načítať: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>Tabuľka „%1“ obsahuje hodnoty, ktoré sa nezmestia do svojich stĺpcov (riadky): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>Tabuľku „%1“ nemožno načítať: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Táto operácia zastaví celý cyklický náhľad. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hlavné zobrazenie: živý náhľad a prehrávanie; operácie s videom </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(zhotovenie snímky, záznam, ovládanie PTZ atď.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapa: správa a zobrazenie E-máp a aktívnych bodov; operácie s mapou </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(priblíženie/oddialenie mapy, zobrazenie aktívnych bodov, zobrazenie alarmov atď.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Hľadanie udalostí: hľadanie a prehrávanie záznamov udalostí.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Prehrávanie: hľadanie a prehrávanie vzdialených záznamov.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import kamier: pridanie, úprava a odstránenie skupín; import/export kamier.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Hľadanie v miestnom denníku: hľadanie, prezeranie a zálohovanie miestnych denníkov (alarmy, operácie, systém).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Správa používateľov: pridanie, úprava a odstránenie používateľov; pridelenie oprávnení každému používateľovi.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Správa DVR: pridanie, úprava a odstránenie kódovacích zariadení; nastavenie parametrov </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(sieť, alarmové vstupy/výstupy, HDD atď.) pridaného zariadenia.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Správa NVR: pridanie, úprava a odstránenie úložných serverov; nastavenie parametrov </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(plán záznamu, sieť, HDD atď.) pridaného úložného servera.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Streamovací server: pridanie, úprava a odstránenie streamovacích serverov; nastavenie parametrov </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Nastavenie kamier: parametre kamier </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(kvalita obrazu, plán záznamu, detekcia pohybu atď.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Nastavenie všeobecných parametrov </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(cesty na ukladanie súborov, zvuk alarmu, e-mail atď.).</translation>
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
        <translation>Upraviť vlastné rozloženie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Názov rozloženia</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Rozloženie s týmto názvom už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Súbor vlastného rozloženia sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Chcete uložiť zmeny rozloženia?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Naozaj chcete odstrániť vybrané vlastné rozloženie?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Export databázy zlyhal: so súborom sa nedá pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Export databázy zlyhal: s priečinkom sa nedá pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Export databázy zlyhal: súbor databázy neexistuje. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Export databázy zlyhal: so súbormi databázy sa nepracovalo. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Export databázy zlyhal: súbory databázy sa nepodarilo skomprimovať. Kód chyby: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Neplatné parametre: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Import databázy zlyhal: súbory databázy sa nepodarilo rozbaliť. Kód chyby: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Žiadna importovaná databáza. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Nerozpoznaná databáza: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Žiadne súbory na import.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Čaká</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridáva sa...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Úspešne pridané!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Nepodarilo sa importovať tieto zariadenia:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Chýba oprávnenie na pridanie zariadení.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upraviť zariadenie</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chýba oprávnenie na odstránenie zariadení.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Na tomto zariadení prebieha živý náhľad alebo prehrávanie kanála. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odstrániť zariadenie</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zariadenia v sieti</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1: platnosť prihlásenia vypršala. Prihláste sa znova.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chýba oprávnenie na úpravu zariadení.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Aktivuje sa...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operácia zlyhala!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Zariadenie je aktivované.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>K zariadeniu sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet skupín.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu sa nepodarilo vytvoriť!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Vyberte jedno zariadenie.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Najprv vyberte zariadenie.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Aktivovať sa dajú len neaktívne zariadenia.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stav stráženia</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Stráženie zariadenia</translation>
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
        <translation>Strážené</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Nestrážené</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Zastrážiť</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Odstrážiť</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovať do skupiny</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Informácie o zariadení sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Celková kapacita diskov (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Celkom voľného miesta (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Informácie o kapacite diskov sa nepodarilo získať.</translation>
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
        <translation>Odoslané: %1 kb/s</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Prijaté: %1 kb/s</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Miestne snímky</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skorší ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Snímky sa dajú vyhľadávať len v rozsahu jedného mesiaca.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Vytvorené:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Veľkosť (KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Vyberte snímku.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie snímok.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Niektoré súbory už existujú. Chcete ich prepísať?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Obrázkové súbory</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Súbory:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstrániť súbor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Naozaj chcete odstrániť vybrané súbory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Súbor sa nepodarilo odstrániť!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Miestne klipy</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Veľkosť (MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Vyberte klip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie záznamov.</translation>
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
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Priradená kamera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Názov aktívneho bodu</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Farba aktívneho bodu</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informácie o mape</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otvoriť obrázkový súbor</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Cesta k súboru je dlhšia ako %1 bajtov.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Súbor mapy je väčší ako %1 MiB.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>Obrázok mapy je väčší ako %1 x %1 pixelov.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Súbor mapy sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Súbor mapy nie je obrázok PNG, JPEG ani BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Súbor mapy je skrátený: obrázok je neúplný.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Priradená mapa</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Názov aktívnej oblasti</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Farba aktívnej oblasti</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Názov nie je platný.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Čierna</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovne pripojené.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream sa nepodarilo získať, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Chyba hlasovej komunikácie.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Viac kľúčových slov oddeľte medzerami.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hľadať aktívny bod...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Aktívne body a aktívne oblasti tejto mapy sa odstránia. Naozaj chcete túto mapu odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Naozaj chcete odstrániť tento aktívny bod?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Naozaj chcete odstrániť aktívne oblasti?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nie je k dispozícii žiadna mapa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nie je k dispozícii žiadna mapa alebo sú všetky mapy už prepojené s aktívnymi oblasťami.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nie je k dispozícii žiadna kamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nie je k dispozícii žiadna kamera alebo sú všetky kamery už prepojené s aktívnymi bodmi.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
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
        <translation>Zariadenie </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – čas sa zosynchronizoval.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – synchronizácia času zlyhala.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Prepnúť kanál</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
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
        <translation>Chýba oprávnenie na vzdialenú snímku.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímku sa nepodarilo zhotoviť.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk sa nepodarilo zapnúť.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanál_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Spustiť vzdialený záznam</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Zastaviť vzdialený záznam</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Prehrávanie sa skončilo.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Pri prehrávaní na požiadanie došlo k chybe siete, prehrávanie sa ukončilo.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Vypršal čas na získanie streamu.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosúboru sa nedá dekódovať.</translation>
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
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Chcete zastaviť prehrávanie a pokračovať?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nultý kanál túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hľadanie vzdialených záznamov</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nenašli sa žiadne súbory.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Žiadny kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Na žiadny kanál nemáte oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdialené prehrávanie sa nepodarilo spustiť!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Zastavené ručne</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie sa dokončilo.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čaká</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdialené sťahovanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť sťahovanie vzdialených súborov</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Vymazať text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Skupina s týmto názvom už existuje.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Spustenie sprievodcu</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Vitá vás </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> – sprievodca pridaním kamier</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Tento sprievodca vám pomôže pridať kamery a nastaviť všetko potrebné na ich správnu prevádzku.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončiť</translation>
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
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Aktualizovať názvy kamier</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Chýba oprávnenie na pridanie skupín.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet skupín.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Skupinu sa nepodarilo vytvoriť!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Chýba oprávnenie na úpravu skupín.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upraviť skupinu</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Chýba oprávnenie na úpravu kamier.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Chýba oprávnenie na odstránenie kamier.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Táto kamera sa používa na živý náhľad alebo prehrávanie. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Chýba oprávnenie na odstránenie skupín.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>V tejto skupine sú kamery v živom náhľade alebo prehrávaní. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odstrániť kameru</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odstrániť skupinu</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Názov kamery sa nepodarilo aktualizovať!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Chýba oprávnenie na prácu s kamerami.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>V tejto skupine sú kamery v živom náhľade alebo prehrávaní.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Kamery sa nepodarilo presunúť!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina už má maximálny počet kamier.</translation>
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
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>K zariadeniu sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>V tejto skupine prebieha cyklický náhľad. Naozaj ho chcete zastaviť?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Všetky kanály tohto zariadenia už v skupine sú.</translation>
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
        <translation>Chýba oprávnenie na pridanie skupín.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Niektorá kamera tejto skupiny je v živom náhľade. Naozaj ho chcete zastaviť?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Vybrané kanály už v skupine sú.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Chýba oprávnenie na pridanie zariadení.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet zariadení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Chýba oprávnenie na úpravu zariadení.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upraviť zariadenie</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Chýba oprávnenie na odstránenie zariadení.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Na tomto zariadení prebieha živý náhľad alebo prehrávanie kanála. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odstrániť zariadenie</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Značku sa nepodarilo pridať!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normálna rýchlosť</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Prehrávanie sa skončilo.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Sťahovanie sa dokončilo!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Pri prehrávaní kamery %1 došlo k chybe, prehrávanie sa zastavilo!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Pri sťahovaní z kamery %1 došlo k chybe, sťahovanie sa zastavilo!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Klávesnica je teraz v režime prepínania okien.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Klávesnica je teraz v režime ovládania PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Tabuľka sa nezhoduje:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Chýba tabuľka:</translation>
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
        <translation>Nultý kanál</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzora</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: disk je plný</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm: strata videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekcia pohybu</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Alarm VCA: prekročenie čiary</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarm VCA: narušenie</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm: rozostrenie</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm: detekcia tváre</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm: zmena scény</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm: porucha zvuku</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm: náhla zmena zvuku</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm: disk nie je naformátovaný</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm: chyba čítania/zápisu disku</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm: sabotáž</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: nezhoda video štandardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávnený prístup</translation>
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
        <translation>Porucha poľa</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu a záznamu</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Stráženie sa nepodarilo zapnúť, zariadenie: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Stráženie sa nepodarilo zapnúť, NVR: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Stráženie sa nepodarilo zapnúť, dekodér: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Spínacie alarmy</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Analógové alarmy</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Poruchové alarmy</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Doska vybratá</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Doska vložená</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Prekročená horná hranica teploty</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Prekročená dolná hranica teploty</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Porucha ventilátora</translation>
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
        <translation>Porucha predného panela</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Došlo k chybe databázy, preinštalujte databázu. Kód:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Prebieha aktualizácia databázy.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz databázy na disku je poškodený, prebieha pokus o opravu.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prejaví sa po reštarte.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Inicializácia parametrov, čakajte...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Spúšťa sa klient...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Obnovuje sa stav...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Klient už beží.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Rozlíšenie obrazovky je menšie ako 1024*768. Chcete program napriek tomu spustiť?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Klienta nie je možné spustiť: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Nepodarilo sa prideliť pamäť, reštartujte program.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Došlo k chybe databázy, reštartujte program. Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Došlo k neznámej chybe, reštartujte program. Kód chyby prvej úrovne: %1. Kód chyby druhej úrovne: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Názov rozloženia</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Pridať vlastné rozloženie</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Rozloženie s týmto názvom už existuje.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Obnovenie hesla</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Predvolené heslo sa obnovilo.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Predvolené heslo sa nepodarilo obnoviť!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Heslo sa resetovalo.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operácia zlyhala!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export zlyhal.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export súboru</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Export dokončený.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import súboru</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Cesta k súboru je príliš dlhá. Vyberte súbor s cestou kratšou ako 260 bajtov.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Import prebehol úspešne.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Čas značky:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Názov značky:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Názov značky nesmie byť prázdny.</translation>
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
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Podrobnosti alarmu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skorší ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Denník sa dá prehľadávať len v rozsahu jedného mesiaca.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hľadanie v miestnom denníku</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> – neexistuje.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Žiadne záznamy denníka na zálohovanie.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Záloha miestneho denníka</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha sa vytvorila.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Súbor sa nepodarilo otvoriť!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Zálohovanie zlyhalo: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Riadky obsahujú text, ktorý sa nedá zapísať do súboru.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Kľúčové slová oddeľte medzerou.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Záloha denníka</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Vyberte súbor pre zálohu denníka</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm senzora</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm: disk je plný</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm: strata videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm: detekcia pohybu</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm: disk nie je naformátovaný</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm: chyba čítania/zápisu disku</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm: sabotáž</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm: nezhoda video štandardu</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm: neoprávnený prístup</translation>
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
        <translation>Alarm VCA: prekročenie čiary</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Alarm VCA: narušenie</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Alarm: detekcia tváre</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Alarm: rozostrenie</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Alarm: zmena scény</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Alarm: porucha zvuku</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Alarm: náhla zmena zvuku</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Sieťový náhľad</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Nastavenie parametrov kanála</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Prezeranie súboru snímky</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Miestne prehrávanie</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Záloha miestnych súborov</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Nastavenie parametrov zariadenia</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hľadanie v denníku</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Záloha denníka</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Správa E-máp</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie miestnych parametrov</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Stráženie zariadenia</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknutie</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odomknutie</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Denník alarmov</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Denník operácií</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový denník</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Zobraziť panel skupín</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Skryť panel skupín</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Zastaviť cyklus</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť cyklus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Chýba oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nastaviť e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Hľadanie zlyhalo!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie podľa značiek.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Táto operácia zastaví živý náhľad. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Táto operácia zastaví aktuálny cyklus skupiny. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>V tejto skupine prebieha cyklický náhľad. Naozaj ho chcete zastaviť?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Stav streamu sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas sa zosynchronizoval.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Chýba oprávnenie na ukončenie programu.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Miestne klipy</translation>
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
        <translation>Nastavenie kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Všetko – hlavný stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Všetko – vedľajší stream</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Nastavenie sa použilo, prejaví sa po opätovnom pripojení.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Spustiť zobrazenie</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Zastaviť zobrazenie</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet digitálnych kanálov.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informácie o kanáli</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Kanál zariadenia</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP kanál %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Pridať kanály</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Kamera tohto kanála nie je v žiadnej skupine.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Skupiny s kamerou tohto kanála: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>IP kanály sa nepodarilo uložiť!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Hľadanie záznamov zlyhalo!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametre NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>IP kanály sa nepodarilo načítať!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet NVR.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Naozaj chcete odstrániť vybraný NVR?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolať predvoľbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Pridať/upraviť predvoľbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odstrániť predvoľbu</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolať vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastaviť vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustiť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastaviť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolať hliadku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastaviť hliadku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upraviť bod hliadky</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohovanie</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stierač</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Pridať predvoľbu</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Upraviť predvoľbu</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Predvoľba s týmto názvom už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Predvoľba sa odstránila.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Predvoľbu sa nepodarilo odstrániť: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Zastavte nahrávanie vzoru!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Čas hliadky: 1 až 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Rýchlosť hliadky: 1 až 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Pridať bod hliadky</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Predvoľba </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Táto kamera nemá PTZ.</translation>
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
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Vyberte priečinok</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chýba oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Vyberte kameru na hľadanie.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Číslo karty nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímkach</translation>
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
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Počet okien prehrávania nesmie prekročiť %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Synchrónne prehrávanie sa nepodarilo nastaviť!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk sa nepodarilo zapnúť.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Hlasitosť sa nepodarilo nastaviť!</translation>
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
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čaká</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Obmedzenie rýchlosti pri sťahovaní.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Obmedzenie rýchlosti sa nastavilo.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Obmedzenie rýchlosti sa nepodarilo nastaviť.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>– čas začiatku musí byť skorší ako čas konca.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky sa prekrývajú.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdialené sťahovanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Stiahnutie úseku 1 zlyhalo: nie je čo stiahnuť.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Stiahnutie úseku 2 zlyhalo: nie je čo stiahnuť.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Stiahnutie úseku 3 zlyhalo: nie je čo stiahnuť.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Stiahnutie úseku 4 zlyhalo: nie je čo stiahnuť.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie sa dokončilo.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Zastavené ručne</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Chyba sťahovania.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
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
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie podľa značiek.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Hľadanie vzdialených záznamov</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Hľadanie súborov podľa značiek zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Súbory sa nepodarilo nájsť pri kamerách:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Hľadanie dokončené.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>Žiadne súbory inteligentného hľadania.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Značku sa nepodarilo pridať: neprebieha prehrávanie videa.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chýba oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Rozvinutie rybieho oka</translation>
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
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Prehrávanie sa skončilo.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Pri prehrávaní na požiadanie došlo k chybe siete, prehrávanie sa ukončilo.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Najprv nakreslite oblasť hľadania.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Úprava značiek</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Chýba oprávnenie na vzdialenú snímku.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímku sa nepodarilo zhotoviť.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdialená snímka</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Chýba oprávnenie na vzdialený záznam.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosúboru sa nedá dekódovať.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchla značka</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastná značka</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Stiahnuť podľa značky</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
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
        <translation>Nastavenie kamery</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Prepnúť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normálna rýchlosť</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnúť zvuk</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Náhľad zlyhal!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na živý náhľad.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na živý náhľad.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream sa nepodarilo získať, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Na disku nie je dosť miesta na záznam.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovne pripojené.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Táto kamera nahráva; pokračovaním sa záznam najprv zastaví. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Záznam sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zvuk sa nepodarilo zapnúť.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas sa zosynchronizoval.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Vypnúť zoom</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Zapnúť zoom</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>Rozvinutie rybieho oka nie je počas cyklického náhľadu k dispozícii.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D polohovanie sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Nastavenie kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Rozvinutie rybieho oka</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Prehrávanie po snímkach</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchla značka</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastná značka</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Stiahnuť podľa značky</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť záznam</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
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
        <translation>Detekcia pohybu</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarm priblíženia</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm výdaja hotovosti</translation>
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
        <translation>Príkaz</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ručný záznam</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Inteligentný záznam</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarm vibrácií</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarm prostredia</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Inteligentný alarm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdialené prehrávanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Obraz videosúboru sa nedá dekódovať.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Názov značky</translation>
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
        <translation>Obmedzenie rýchlosti (kb/s):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čaká</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Vzdialené sťahovanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Zastavené ručne</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Obmedzenie rýchlosti sa nastavilo.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Obmedzenie rýchlosti sa nepodarilo nastaviť.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Nastavenie streamovacieho servera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Vzdialená konfigurácia zlyhala!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet streamovacích serverov.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Pridať streamovací server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Cez tento streamovací server prebieha živý náhľad kamery.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenie pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Upraviť streamovací server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Cez streamovací server prebieha živý náhľad kamier. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Naozaj chcete odstrániť vybraný streamovací server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Odstrániť streamovací server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Odstránené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Štandardné rozloženie:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Vlastné rozloženie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Videosúbor neobsahuje zvuk.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakresliť oblasť</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazať oblasť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Predchádzajúca udalosť</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Ďalšia udalosť</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Hlasovú komunikáciu sa nepodarilo spustiť.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Mikrofón</translation>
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
        <translation>Nastavenie parametrov videa </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(jas, odtieň, kontrast, sýtosť atď.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Nastavenie kvality obrazu, rozlíšenia a ďalších parametrov videa.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Nastavenie plánu záznamu.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Nastavenie zobrazenia: OSD, masky súkromia atď.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Nastavenie detekcie pohybu </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(plán stráženia, akcie pri alarme, oblasť detekcie atď.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Nastavenie detekcie sabotáže </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Nastavenie detekcie straty videa </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(čas stráženia, akcie pri alarme atď.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Nastavenie PTZ (prenosová rýchlosť, protokol, adresa PTZ atď.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Nastavenie pripojenia </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(protokol, typ streamu, použitie streamovacieho servera atď.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Nastavenie tejto stránky sa nepodarilo načítať zo zariadenia.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Nastavenie kvality sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Nastavenie záznamu sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Nastavenie zobrazenia sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Nastavenie pohybu sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Nastavenie sabotáže sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Nastavenie straty videa sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Nastavenie PTZ sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Nastavenie pripojenia sa zmenilo. Chcete ho teraz uložiť?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Nastavenie detekcie sabotáže</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Nastavenie detekcie straty videa</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Nastavenie sieťového pripojenia</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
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
        <translation>Nastavenie OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Nastavenie zobrazenia textu</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Nastavenie masiek súkromia</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Citlivosť (%1) </translation>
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
        <translation>Nastavenie detekcie pohybu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Štandardný</translation>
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
        <translation>Vlastný</translation>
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
        <translation>Obraz: sýtosť</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Obraz: odtieň</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Parametre kamery sa nepodarilo nastaviť. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Nastavenie PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Nastavenie kvality</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenie</translation>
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
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Uloženie zlyhalo! Kamery s chybou:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Nastavuje sa prístup ku kamere...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Prístup ku kamere sa nastavil.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Prístup ku kamere sa nepodarilo nastaviť.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Kamera nie je pridaná do NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Nepodporovaný typ záznamu.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Nastavenie záznamu</translation>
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
        <translation>Nakresliť masku súkromia</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Umiestniť OSD/názov/text</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hodín</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 hodín</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malé</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>stredné</translation>
    </message>
    <message>
        <source>large</source>
        <translation>veľké</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Priehľadné, blikajúce</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Priehľadné, neblikajúce</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Blikajúce, nepriehľadné</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Nepriehľadné, neblikajúce</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párna</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvérové</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvérové</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Obraz: ostrosť</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Obraz: potlačenie šumu</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Stream sa nepodarilo získať, prebieha opätovné pripojenie.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovne pripojené.</translation>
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
        <translation>Stav hardvéru</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Dátový tok (kb/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Počet pripojení</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Pripojené IP kamery</translation>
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
        <translation>Strata</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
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
        <translation>SMTP nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Meno nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať znak (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Tieto nastavenia sa neuložili: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Cesta k videosúborom sa zmenila, reštartujte klienta.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Výkon CPU sa zmenil, spustite prehrávanie znova.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Výkon siete sa zmenil, spustite živý náhľad znova.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>Voľba „Odpojiť videá na pozadí v jednom živom náhľade“ sa zmenila. Nové nastavenie sa prejaví po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Nové nastavenie sa prejaví po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Systémové nastavenie sa obnovilo na predvolené.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbory</translation>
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
        <translation>Často používané parametre</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(doba uchovania denníka, kvalita obrazu atď.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Nastavenie obrazu</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(mierka zobrazenia, výkon prehrávania atď.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Cesty na ukladanie záznamov, snímok,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>súborov vzdialenej konfigurácie atď.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Zvuk alarmu pre detekciu pohybu, poruchu videa,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarmový vstup a poruchu zariadenia.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parametre odosielania a prijímania e-mailov.</translation>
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
        <translation>Týždeň</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Pol mesiaca</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Mesiac</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Otvoriť zvukový súbor</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Zvukové súbory</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>V priečinku videosúborov nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>V priečinku snímok nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Chcete cesty napriek tomu uložiť?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie miestnych parametrov</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Chcete uložiť zmenené systémové nastavenie?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Testovací e-mail sa odoslal.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Názov prílohy</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Obsah prílohy.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Odosiela sa...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>dlhšie ako %1 bajtov</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Názov poštového servera je neznámy.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Poštový server odmietol pripojenie.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Poštový server neponúka STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Certifikát poštového servera nie je dôveryhodný.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>Zabezpečené pripojenie k poštovému serveru zlyhalo.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Poštový server nie je dostupný.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Poštový server neodpovedal včas.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Poštový server odmietol prihlásenie.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Prihlásenie sa nikdy neposiela bez šifrovania: zvoľte SSL alebo STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Poštový server odmietol správu.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>Prílohu sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Niektoré pole nastavenia pošty nie je platné.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>Poštová knižnica správu nedokázala odoslať.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>príliš dlhý pre cesty jeho súborov, najviac %1 bajtov</translation>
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
        <translation>Pridať predvolenú značku</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Odstrániť značku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbaliť</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Meno používateľa nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Používateľ s týmto menom už existuje.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Heslo nesmie byť kratšie ako 6 znakov.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrácia zlyhala!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Oprávnenia používateľa sa nepodarilo pridať!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Úroveň používateľa sa nepodarilo zmeniť!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Meno používateľa sa nepodarilo zmeniť!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Heslo používateľa sa nepodarilo zmeniť!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Oprávnenia používateľa sa nepodarilo zmeniť!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Uložené!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Registrácia správcu</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovať</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Prepnutie používateľa</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Zamknutie</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Zaregistrujte superpoužívateľa.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Heslo nesmie byť kratšie ako 6 znakov.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Superpoužívateľa sa nepodarilo zaregistrovať.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Prebieha živý náhľad alebo prehrávanie kamier. Chcete ich zastaviť?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Meno používateľa nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Používateľ neexistuje.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Heslo nie je správne.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Odomknutie používateľa</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Pridať používateľa</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Naozaj chcete odstrániť vybraného používateľa?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmie obsahovať žiadny z týchto znakov:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmie obsahovať žiadny z týchto znakov:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Načítava sa...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Načítané</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Načítanie zlyhalo</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Otvoriť súbor snímky</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otvoriť videosúbor</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystém</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Prepnúť používateľa</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Import konfiguračného súboru klienta</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Export konfiguračného súboru klienta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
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
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hľadanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Nastavenie kamier</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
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
        <translation>Stráženie zariadenia</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Hlasové vysielanie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Otvoriť sprievodcu</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Licencie softvéru open source</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Veľkosť okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Niektoré zariadenie je zapojené do hlasového vysielania alebo hlasovej komunikácie. Najprv ich zastavte.</translation>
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
        <translation>Stena</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stôl</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Priblížiť (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Oddialiť (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Vyvolať predvoľby</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Nastaviť predvoľbu</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Spustiť/zastaviť hliadku</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Upraviť hliadku</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Pridať predvoľby</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Predvoľba </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Hliadka </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Rybie oko</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>typ montáže sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>typ montáže sa nepodarilo nastaviť.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Predvoľba %1 : %2 s</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>Trasu hliadky sa nepodarilo zmeniť celú; zobrazuje sa to, čo má kamera teraz uložené.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Hliadka zlyhala: najprv vyberte okno PTZ.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Rybie oko</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>Panoráma 180°</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>Panoráma 360°</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>Panoráma 360° + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>Panoráma 360° + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>Panoráma 360° + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>Panoráma 360° + 8 PTZ</translation>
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
        <translation>Rybie oko + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>Rybie oko + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panoráma</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>Panoráma + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>Panoráma + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>predvoľbu sa nepodarilo nastaviť.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>predvoľbu sa nepodarilo odstrániť.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustiť vysielanie</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastaviť vysielanie</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Chýba oprávnenie na vysielanie.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Vysielanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Začiarknutím vysielate do všetkých zariadení, zrušením začiarknutia vysielanie zastavíte</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: začiarknutím vysielate do tohto zariadenia, zrušením začiarknutia vysielanie zastavíte</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Sériové číslo zariadenia</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Zabezpečenie</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Sieť</translation>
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
        <translation>Stredné</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silné</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktívne</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktívne</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Chyba sťahovania: disk je plný.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Chyba sťahovania: súbor nemožno zapísať (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Chyba sťahovania: spojenie so zariadením sa stratilo.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Chyba sťahovania: zariadenie nezačalo ďalší súbor.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Chyba sťahovania: ďalší súbor nemožno vytvoriť (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Chyba sťahovania: záznam nemožno uložiť ako MP4; ponecháva sa vo formáte streamu.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Chyba sťahovania: súbor MP4 nemožno zapísať (%1); záznam sa ponecháva vo formáte streamu.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Chyba sťahovania: dokončenému súboru nemožno dať jeho názov (%1); ponecháva sa ako %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Chyba sťahovania: vlákno sťahovania nemožno spustiť.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Chyba sťahovania: vlákno sťahovania nemožno spustiť (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Sťahovanie zastavené: kamera prešla do režimu offline.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Sťahovanie zastavené: kamera bola odstránená.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Sťahovanie zastavené: zariadenie bolo odhlásené.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Sťahovanie zastavené: zariadenie bolo odstránené.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Chyba sťahovania: záznam %1 nemožno prečítať, preto nebol ponechaný.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Sťahovanie zastavené: okno teraz prehráva inú kameru.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Sťahovanie zastavené: okno už neprehráva žiadnu kameru.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Upraviť hliadku č.</translation>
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
        <translation>Do tohto umiestnenia nemáte oprávnenie zapisovať.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Disk je len na čítanie.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Priečinok neexistuje.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Tento názov má priečinok.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Do tohto umiestnenia sa nedá zapísať súbor.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Cesta je príliš dlhá.</translation>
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
        <translation>Rozvinutie rybieho oka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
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
        <translation>Všetky skupiny</translation>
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
        <translation>Hlavné
zobrazenie</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hlavné zobrazenie (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hlavné zobrazenie (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hlavné zobrazenie (4)</translation>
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
        <translation>Hľadanie
udalostí</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hľadanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import
kamier</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Miestny
denník</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hľadanie v denníku</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Správa
používateľov</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Správa
zariadení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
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
        <translation>Nastavenie
kamier</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Nastavenie kamier</translation>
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
udalosti</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmy a udalosti</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 cez server %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 na IP serveri %2</translation>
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
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Táto IP už existuje.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Číslo portu: 554 až 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Parametre rozsahu portov sa nepodarilo uložiť!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval rozsahu portov nesmie byť menší ako 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Počúvajúci port nesmie byť rovnaký ako súkromný port.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Názov:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/doménové meno:</translation>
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
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Meno používateľa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovať do skupiny</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zariadenia:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Prihláste sa do účtu %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oblasť</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Aktuálny účet</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Prihlásiť znova</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Nová skupina podľa názvu</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Názov:</translation>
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
        <translation>Predzáznam:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Dozáznam:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundancia:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Záznam zvuku:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Zapnúť CABAC:</translation>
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
        <translation>Typ dátového toku:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvencia:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Typ snímok:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Interval I-snímok:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Kodek videa:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Zložitosť kódovania:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Vynechávať snímky</translation>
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
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Nepretržite:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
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
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Udalosť:</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Meno používateľa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mať 8 až 16 znakov. Môže obsahovať číslice, malé a veľké písmená a špeciálne znaky; použite aspoň dva z týchto druhov.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrdenie:</translation>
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
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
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
        <translation>Porucha zariadenia</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>predchádzajúci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zariadenia v sieti</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Rýchly výber</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Názov rozloženia:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zlúčiť</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Zrušiť zlúčenie</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zariadenia v sieti</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovať</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Názov bodu:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Priradená kamera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Farba aktívneho bodu:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Ikona aktívneho bodu:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Názov oblasti:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Priradená mapa:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Farba aktívnej oblasti:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Ikona aktívnej oblasti:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Názov mapy:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Cesta k mape:</translation>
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
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Súbor mapy chýba.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Späť na nadradenú mapu</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Upraviť E-mapu</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Odstrániť E-mapu</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Pridať kameru</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odstrániť kameru</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Odstrániť aktívnu oblasť</translation>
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
        <translation>Detekcia pohybu</translation>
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
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hľadania</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Snímka dopredu</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Vitajte</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Zariadenie sa dá pridať v správe zariadení alebo pri importe kamier</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Tento program slúži na správu kamerového dohľadu</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Vyberte skupinu, do ktorej sa kamery importujú</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Kamera sa pridala!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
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
        <translation>Vyberte zariadenie</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importovať vybrané</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importovať všetko</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Názov:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Súbor exportu:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Súbor importu:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Bezpečnostný kód:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Heslo musí mať 8 až 16 znakov. Môže obsahovať číslice, malé a veľké písmená a špeciálne znaky; použite aspoň dva z týchto druhov.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrdenie:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Typ denníka:</translation>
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
        <translation>Typ denníka:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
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
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Skryť panel skupín</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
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
        <translation>Spustiť zobrazenie</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť cyklus</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Nastavenie cyklu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>Predvoľba:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Čas hliadky:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Rýchlosť hliadky:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohovanie</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlo</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stierač</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolať predvoľbu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Pridať/upraviť predvoľbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odstrániť predvoľbu</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolať vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastaviť vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustiť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastaviť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolať hliadku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastaviť hliadku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upraviť bod hliadky</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Stiahnuť podľa súborov</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Stiahnuť podľa času</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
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
        <translation>Stiahnuť značky</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Veľkosť všetkých vybraných súborov:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Voľné miesto na disku:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Obmedzenie rýchlosti (kb/s):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>0 až 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakresliť oblasť</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazať oblasť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Predchádzajúca udalosť</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Ďalšia udalosť</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Zavrieť analýzu</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchla značka</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Vlastná značka</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Zavrieť značky</translation>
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
        <translation>Hľadať podľa čísla karty</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Typ súboru:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrónne</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchrónne prehrávanie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalšie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlejšie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Zastaviť všetko</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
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
        <translation>Naozaj chcete program ukončiť?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfigurácia</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Sýtosť:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odtieň:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrosť:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Potlačenie šumu:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informácie o kamere:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhrania:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kvalita (hlavný):</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Stream (normálny):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Veľkosť za deň:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kvalita (vedľajší):</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Vedľajší stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Parametre pre udalosti</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kvalita (udalosť):</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Stream (udalosť):</translation>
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
        <translation>Kopírovať do...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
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
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Plán snímok:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Zobraziť názov kamery</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Zobraziť dátum</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formát dátumu:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formát času:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Zobraziť deň v týždni</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Vlastnosti OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Veľkosť písma OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Zapnúť masky súkromia</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Zobrazenie textu:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Zapnúť detekciu pohybu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán stráženia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Nahrať snímku na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť záznam</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Zapnúť detekciu sabotáže</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Zapnúť detekciu straty videa</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bitov za sekundu:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Dátové bity:</translation>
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
        <translation>Riadenie toku:</translation>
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
        <translation>Použiť streamovací server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamovací server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamovacie servery</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Citlivosť </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Nastavenie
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
        <translation>Zobrazenie</translation>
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
        <translation>Strata videa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Pripojenie</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Súkromie</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Zariadenie</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Názov skupiny:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Čas na videostene:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Uchovávať denník:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Mierka zobrazenia:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Okamžité prehrávanie:</translation>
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
        <translation>Výkon siete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Výkon CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Zobraziť panel nástrojov</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Prednosť prehrávania z NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatické spustenie</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Obnoviť živý náhľad</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Autom. synchronizácia času:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Zvýraznenie</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Pravidlá VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Automatická zmena typu streamu</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Videosúbory ukladať do:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Snímky ukladať do:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Konfiguračné súbory ukladať do:</translation>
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
        <translation>Porucha zariadenia:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Typ šifrovania:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Bez šifrovania</translation>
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
        <translation>Meno používateľa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Odosielateľ:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Príjemca:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Základné informácie</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Rola:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Potvrdenie:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnenia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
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
        <translation>Režim rozvinutia</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Cyklus v jednom okne</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Cyklus vo viacerých oknách</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Čas zobrazenia</translation>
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
        <translation>Počas živého náhľadu sa nedá nastavovať.</translation>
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
        <translation>Predvoľba:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Čas zobrazenia (s):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Základné informácie&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresa MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Sieť&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Heslo na zmenu sieťových údajov:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Obnoviť predvolené heslo:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Obnovenie</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Obnoviť (Lddp sa aktualizuje každých 15 sekúnd)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovať</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vyberte zariadenie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Pridať kanály</translation>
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
        <translation>Parametre NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stav zariadenia</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zariadenia:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Analógové kanály:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP kanály:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Prvý IP kanál:</translation>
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
        <translation>Pridať kanály</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Informácie o kanáli</translation>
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
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Nastavenie streamovacieho servera</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Nastavenie portov</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Počúvajúci port RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Súkromný port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Horná hranica rozsahu portov:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Dolná hranica rozsahu portov:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Nastavenie kanálov</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Príkaz</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Udalosť/príkaz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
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
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Rola:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Prihlásený:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovať do:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Na prihlásenie vytvorte superpoužívateľa.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Meno používateľa:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Superpoužívateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Potvrdenie:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Načítava sa...</translation>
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
        <translation>O programe</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Počet spravovaných kamier:</translation>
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
        <translation>Súbor denníka</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Súbory denníka (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Miestny operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdialeného hostiteľa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Súbor denníka nezodpovedá!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Vzdialený denník</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Miestny denník</translation>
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
        <translation>Čítanie %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Súbor denníka je skrátený: končí v strede. Zobrazujú sa riadky pred prerušením.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Súbor denníka je poškodený na riadku %1. Zobrazujú sa riadky pred ním.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Súbor denníka je prázdny.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Súbor nie je súbor denníka: neobsahuje dokument XML.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Súbor deklaruje entity, čo súbory denníka nikdy nerobia; nenačítal sa.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Súbor denníka je väčší ako %1 MB a nenačítal sa.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Pole súboru denníka je dlhšie ako %1 znakov; súbor sa nenačítal.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Súbor denníka sa nedá načítať.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Názov</translation>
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
        <translation>&amp;Vložiť</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Chýba oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail sa odoslal.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Spustiť živý náhľad</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Snímka z náhľadu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustiť záznam náhľadu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastaviť záznam náhľadu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Spustiť hlasovú komunikáciu</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Zastaviť hlasovú komunikáciu</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Spustiť prehrávanie</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zastaviť prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Spustiť sťahovanie záznamu</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Zastaviť sťahovanie záznamu</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Snímka z prehrávania</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Odstrániť mapu</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Odstrániť aktívny bod</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Odstrániť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail odoslaný</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Odoslanie e-mailu zlyhalo</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Zapnúť automatické otáčanie</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Vypnúť automatické otáčanie</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operácia s predvoľbou PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operácia so vzorom PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operácia s hliadkou PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>– živý náhľad sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Vzdialené prehrávanie sa nepodarilo spustiť!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Snímku sa nepodarilo zhotoviť.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Vzdialená snímka z prehrávania</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Pri sťahovaní z kamery %1 došlo k chybe, sťahovanie sa zastavilo!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Pri prehrávaní kamery %1 došlo k chybe, prehrávanie sa zastavilo!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na živý náhľad.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Chýba oprávnenie na ovládanie PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Chýba oprávnenie na snímky.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Chýba oprávnenie na záznam.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Chýba oprávnenie na nastavenie kamier.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Chýba oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Chýba oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Chýba oprávnenie na prehrávanie videosúborov.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Chýba oprávnenie na hlasovú komunikáciu.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Chýba oprávnenie na synchronizáciu času.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie miestnych snímok.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Chýba oprávnenie na zálohovanie miestnych záznamov.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Chýba oprávnenie na hlasové vysielanie.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Chýba oprávnenie na nastavenie E-máp.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Pre niektoré kamery chýba oprávnenie na živý náhľad.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Pre kameru chýba oprávnenie na živý náhľad.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Zobraziť históriu alarmov</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Zrušiť alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Prejsť na mapu</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdialená snímka</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Čas začiatku musí byť skorší ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Vzdialené záznamy sa dajú vyhľadávať len v rozsahu jedného dňa.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Počet okien prehrávania nesmie prekročiť %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>– prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Synchronizácia času zlyhala.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Spustiť vzdialený záznam</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Zastaviť vzdialený záznam</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>– ovládanie PTZ zlyhalo.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Dosiahol sa maximálny počet trás hliadky.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Čas nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Rýchlosť nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>Databáza sa používa alebo sa nedá načítať, klienta nie je možné spustiť: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>Databáza sa nedá načítať ani presunúť nabok: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>Databáza sa nedá načítať. Presunula sa do %1 a dá sa opraviť.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>Pripravená databáza sa nepoužila, jej verzia nezodpovedá referenčnej databáze. Je uložená tu: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Referenčnú databázu sa nepodarilo skopírovať: referenčná databáza neexistuje.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Referenčnú databázu sa nepodarilo skopírovať: kopírovanie databázy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Databázu sa nepodarilo nahradiť: kopírovanie databázy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Databázu sa nepodarilo aktualizovať: kopírovanie databázy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Import databázy zlyhal: verzia databázy nie je platná. Cesta k databáze: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Import databázy zlyhal: verzia databázy je vyššia ako verzia referenčnej databázy.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Import databázy zlyhal: kopírovanie databázy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Import databázy zlyhal, kód chyby:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Aplikácia musí opraviť databázu.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Oprava databázy zlyhala: poškodenú databázu nie je možné znova zostaviť.</translation>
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
        <translation>Logická chyba databázy!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Chyba importu databázy!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Chyba porovnania databáz!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Chyba dotazu do databázy!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Zariadenie nie je prihlásené.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Chyba DNS zariadenia.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Prihlásenie do zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Neplatné vstupné parametre zariadenia.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Názvy zariadení sa nesmú opakovať; adresa a port zariadení sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Názvy zariadení sa nesmú opakovať; identifikátory zariadení sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index kanála je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index zariadenia je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Zariadenie nie je kódovacie zariadenie.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Zariadenie už existuje.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Zariadenie na tejto adrese sa ešte odstraňuje. Skúste to o chvíľu znova.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Neplatný názov kanála.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Neplatná rýchlosť PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index predvoľby je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanál je prázdny.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Zhotovenie snímky zlyhalo.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanál neexistuje.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Kamera už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Neplatné vstupné parametre skupiny.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Indexy skupín nesmú byť rovnaké.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index kamery je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Neplatné vstupné parametre kamery.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Dekodér nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Chyba DNS dekodéra.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Prihlásenie do dekodéra zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Neplatné vstupné parametre dekodéra.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Názvy dekodérov sa nesmú opakovať; adresa a port dekodérov sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Názvy dekodérov sa nesmú opakovať; identifikátory dekodérov sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index kanála dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index výstupu dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index dekodéra je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Zariadenie nie je dekodér.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Dekodér už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Neplatné vstupné parametre výstupu dekodéra.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Rozlíšenie sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Neplatné vstupné parametre E-mapy.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Neplatné vstupné parametre aktívneho bodu.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Chyba DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Prihlásenie do NVR zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Neplatné vstupné parametre NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Názvy NVR sa nesmú opakovať; adresa a port NVR sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Názvy NVR sa nesmú opakovať; identifikátory NVR sa tiež nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index NVR je mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Zariadenie nie je NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Neplatné vstupné parametre streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adresa a port streamovacích serverov sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Neplatná adresa servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Neplatné meno používateľa pre server SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Neplatné heslo servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Neplatná adresa príjemcu.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Neplatná adresa odosielateľa.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Neplatná cesta k videosúborom.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Neplatná cesta k snímkam.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Neplatná cesta k súborom vzdialenej konfigurácie.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru detekcie pohybu.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu poruchy videa.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmového vstupu.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu poruchy zariadenia.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné meno používateľa.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Neplatné oprávnenie používateľa.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Chybná úroveň používateľa.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Nedostatočná úroveň používateľa.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Kamera neexistuje.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>Jazyk zariadenia nezodpovedá jazyku klienta.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Súbor snímky sa nepodarilo odstrániť!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Stiahnutý súbor alebo klip sa nepodarilo odstrániť!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Je potrebné zastaviť prehrávanie.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Kamera nie je dostupná.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Hľadanie súborov na DVR zlyhalo.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Hľadanie súborov na NVR zlyhalo.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Hľadanie súborov na NAS zlyhalo.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Žiadne súbory na prehranie.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Prehrávač nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Neplatné parametre prehrávania.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Prehrávanie sa nespustilo.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Vytvorenie klipu zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Stream sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Sťahovanie zlyhalo.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Súbor sa teraz nedá nájsť.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Súbor sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Prehrávač sa nepodarilo inicializovať.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Kamera je vypnutá alebo neexistuje.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Na analýzu údajov nie sú prostriedky.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Alarmový vstup neexistuje.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Operáciu zrušil používateľ.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Značka záznamu sa nenašla.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Značku záznamu sa nepodarilo vložiť.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Prostriedok na riadenie prehrávania sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Hľadanie súborov inteligentného hľadania zlyhalo.</translation>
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
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Modul živého náhľadu nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Stream sa neodovzdal modulu živého náhľadu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Popisovač okna je prázdny.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>V tomto okne už prebieha živý náhľad.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanál alebo zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Zariadenie nie je prihlásené alebo prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Adresa zariadenia je chybná.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Hlavička dátového streamu je chybná.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Parametre streamovacieho servera sa nepodarilo nájsť.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Živý náhľad je spustený v režime kanála.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Živý náhľad je spustený v režime streamu.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Údaje z mediálneho zariadenia sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Živý náhľad sa nespustil.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Popisovač je chybný.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Zvuk sa už prehráva.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Prehrávanie zvuku sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Pri tomto streame sa zvuk neprehráva.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Prehrávanie zvuku sa nepodarilo zastaviť.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Záznam sa už spustil.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Záznam sa nespustil.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Túto operáciu streamovací server nepodporuje.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Zariadenie nepodporuje zhotovovanie snímok.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>E-mail sa nepodarilo zostaviť.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Prílohy sa nepodarilo pridať.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>E-mail sa nepodarilo odoslať.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Na pevnom disku nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Informácie o pevnom disku sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nedá sa získať použiteľný dekódovací kanál!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Chybné meno používateľa alebo heslo. Skontrolujte meno používateľa a heslo.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Chýba oprávnenie. Registrovaný používateľ nemá oprávnenie na túto operáciu so zariadením.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK nie je inicializované. Pred volaním iných funkcií zavolajte NET_KX_Init().</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Chybné číslo kanála. Zariadenie taký kanál nemá alebo je kanál vypnutý.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Počet klientov pripojených k zariadeniu prekračuje maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Verzia SDK nezodpovedá verzii zariadenia.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>K zariadeniu sa nepodarilo pripojiť.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Údaje sa nepodarilo odoslať do zariadenia.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Údaje zo zariadenia sa nepodarilo prijať.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Vypršal čas odpovede na požiadavku: zariadenie alebo sieť sú vyťažené.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Prenesené údaje sú chybné: chyba v údajoch odoslaných do zariadenia alebo prijatých zo zariadenia.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Chybné poradie volaní.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Vypršal čas príkazu zariadenia.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Chybné číslo sériového portu: zadaný sériový port na odoslanie údajov neexistuje.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Chybné číslo alarmového portu.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Chyba parametra.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanál je v chybovom stave.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Chýba pevný disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Chybné číslo disku: disk zadaný na formátovanie neexistuje.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Pevný disk zariadenia je plný.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Chyba pevného disku zariadenia.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Zariadenie je zaneprázdnené (viackanálové dekódovanie).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Zmena v zariadení zlyhala.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formát zadaného hesla nie je správny.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Prebieha formátovanie pevného disku, operáciu nie je možné vykonať.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov: zariadenie možno nemá dosť pamäte.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Programu sa nepodarilo zachytiť zvuk alebo otvoriť zvukový výstup na hlasovú komunikáciu alebo vysielanie.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Zariadenie vedie hlasovú komunikáciu s iným klientom.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Zadaný čas nie je správny.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Pri prehrávaní sa nenašiel určený súbor.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Súbor sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Súbor sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Predchádzajúca operácia sa nedokončila.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Aktuálny čas prehrávania sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Prehrávanie zlyhalo.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formát súboru nie je správny.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Cesta je chybná.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov: počítač možno nemá dosť pamäte.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Chyba režimu zvukovej karty: použitý režim prehrávania zvuku nezodpovedá nastaveniu.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Vyrovnávacia pamäť nestačí.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Soket sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Soket sa nepodarilo nastaviť.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Počet prihlasovacích pripojení alebo pripojení živého náhľadu prekračuje maximum podporované SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Používateľ neexistuje: ID používateľa sa zrušilo alebo nie je dostupné.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Zápis do pamäte flash zariadenia počas aktualizácie zlyhal.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aktualizácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Dekódovacia karta je už inicializovaná.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Dosiahol sa maximálny počet prihlásených používateľov.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>IP alebo MAC adresu tohto počítača sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Kanál zariadenia nezačal kódovanie.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP adresa nezodpovedá.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC adresa nezodpovedá.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Nezhoda jazyka: jazyk firmvéru nezodpovedá jazyku zariadenia.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Dosiahol sa maximálny počet kanálov prehrávania.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Na zálohu súboru nie je dosť miesta.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Chýba zálohovacie zariadenie.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Bitová hĺbka obrázka nezodpovedá.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Rozmer je väčší ako 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Veľkosť obrázka je väčšia ako 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Player SDK sa nepodarilo načítať z aktuálneho priečinka.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Vemrid sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Zvukovú kartu výhradne používa iná aplikácia.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Pripojenie k skupine multicast zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Súbor denníka sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Soket sa nepodarilo naviazať.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Soket je zatvorený.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Toto ID používateľa práve vykonáva operáciu.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Počúvanie zlyhalo.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Výnimka v programe SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Zápis súboru zlyhal.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Formátovanie disku len na čítanie je zakázané.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>V nastavení vzdialených používateľov už existuje používateľ s rovnakým menom.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Pri importe parametrov nezodpovedá model zariadenia.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Pri importe parametrov nezodpovedá jazyk.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Pri importe parametrov nezodpovedá verzia softvéru.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP kanál nie je pri živom náhľade online.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>V tomto súbore záznamu sa dosiahol limit značiek.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Názov už existuje.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Dosiahol sa limit počtu polí.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Dosiahol sa limit počtu virtuálnych diskov.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sloty virtuálnych diskov sú plné.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fyzický disk na obnovu poľa je v chybovom stave.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fyzický disk na obnovu poľa je určený ako rezervný.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fyzický disk na obnovu poľa nie je voľný.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Z aktuálneho typu poľa nie je možné migrovať na nový typ poľa.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Migrácia sa pozastavila.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Migrácia sa zrušila.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operácia zlyhala! Najprv odstráňte virtuálny disk v poli.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Cieľový fyzický disk je súčasťou funkčného virtuálneho disku.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Zadaný fyzický disk je priradený virtuálnemu disku.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Počet fyzických diskov nezodpovedá zadanej úrovni RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Zadaný virtuálny disk je funkčný.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Prebieha inicializácia na pozadí (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Na jednotke ATAPI nie je možné vytvoriť virtuálny disk.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migrácia nie je potrebná.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fyzické disky nie sú rovnakého typu.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>V zadanom poli neexistuje žiadny virtuálny disk.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk je príliš malý na to, aby mohol byť rezervný.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk je už priradený ako rezervný pre pole.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Disk v poli chýba.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Nedostatočné oprávnenia.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Vstupný parameter je neplatný.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Pridelenie pamäte zlyhalo.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Vytvorenie vlákna alebo udalosti zlyhalo.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Údaje súboru sú neznáme.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Čítanie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Informácie o súbore sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nenašiel sa žiadny zodpovedajúci súbor.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Nedá sa prejsť na zadanú pozíciu.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Veľkosť streamu sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Hlavičku streamu sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Chyba priečinka súboru.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Nepodporovaná verzia.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Pripojenie k médiu zlyhalo.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Chyba načítania pri inicializácii streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Chyba streamovacieho servera.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Relácia sa ukončila.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Dotaz SQL je chybný.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Databáza je zamknutá.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databázy.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Reštart streamovacieho servera zlyhal.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Stav streamovacieho servera sa nepodarilo získať.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba siete.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametre nie sú správne.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Chyba operácie s videosúborom.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Chyba video kanála.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Chyba knižnice analýzy snímok.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Neinicializované.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Chyba vytvorenia vlákna kontroly diskov.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Je potrebné opraviť index.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Chyba inicializácie objektu správy indexu.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Chyba vytvorenia objektu správy indexu.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Parameter je prázdny alebo má chybný formát.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Prístupový token je neplatný alebo vypršal; získajte nový prístupový token.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Neplatné sériové číslo zariadenia.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Chyba volania API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Nedostatok systémových prostriedkov, celý živý náhľad sa zastaví.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Nastavenie kamier</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Nastaviť plán záznamu</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Prehrávanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Vzdialený záznam</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Zálohovanie miestnych snímok</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Zálohovanie miestnych záznamov</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Konfigurácia parametrov zariadenia</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Ukončenie programu</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie miestnych parametrov</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Konfigurácia E-máp</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Všetky denníky</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Všetci používatelia</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Superpoužívateľ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>Používateľ je po príliš mnohých neúspešných prihláseniach zablokovaný. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Požiadavku sa nepodarilo odoslať na streamovací server.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Streamovací server neodpovedal včas.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>Odpoveď streamovacieho servera je chybná.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Streamovací server ukončil spojenie.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Streamovací server nemôže prijať tieto porty.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Spustiť záznam vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Zastaviť záznam vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Databáza neexistuje alebo je len na čítanie.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia: 2000 až 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktívne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktívne</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Vyberte zariadenie.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Maska podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Sieťové parametre sa nepodarilo zmeniť!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Sieťové parametre sa zmenili.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Aktivuje sa...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Operácia zlyhala!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Zariadenie je aktivované.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zariadenie už existuje.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tieto zariadenia už existujú.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Naozaj chcete pridať toto zariadenie?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Naozaj chcete pridať tieto zariadenia?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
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
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ zariadenia</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Zabezpečenie</translation>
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
        <translation>Čas začiatku</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Názov</translation>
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
        <translation>Sviatok</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Celodenná šablóna</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Šablóna pre pracovné dni</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Šablóna udalostí</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Šablóna %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Výber šablóny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Snímky podľa plánu</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Snímky pri udalosti</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Denná šablóna</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovný deň</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastný</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Šablóna alarmu</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Šablóna01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Šablóna02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Šablóna03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Šablóna04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Šablóna05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Šablóna06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Šablóna07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Šablóna08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Šablóna09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Úprava šablón</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Názov šablóny nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Šablóna s týmto názvom už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Šablónu plánu sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Šablóna plánu sa zmenila. Chcete ju teraz uložiť?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Chcete zmeniť šablónu?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina už má maximálny počet kamier.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Už je pridaný maximálny počet kamier.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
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
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vyberte súbor</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Obrázkové súbory (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Prezeranie súboru snímky</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Súbor obrázka je prázdny.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Súbor obrázka je väčší ako %1 MiB.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Súbor nie je obrázok.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Súbor nie je obrázok PNG, JPEG ani BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>Obrázok je väčší ako %1 x %1 pixelov.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Súbor obrázka je skrátený: obrázok je neúplný.</translation>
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
        <translation>Sieť</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Všetky kamery</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Chýba oprávnenie na živý náhľad.</translation>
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
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Všetci používatelia</translation>
    </message>
</context>
</TS>
