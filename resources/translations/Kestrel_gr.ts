<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Η διάρκεια κυμαίνεται από 0 έως 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Χωρίς προεγγραφή</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 δευτ.</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 δευτ.</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Χωρίς όριο</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>Η διάρκεια κυμαίνεται από %1 έως %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Ρυθμός bit:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Πλήρες καρέ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Βίντεο &amp; ήχος</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Μεταβλητός</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Σταθερός</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Προσαρμογή</translation>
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
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Ο μέγιστος ρυθμός bit κυμαίνεται από %1 έως %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Το διάστημα καρέ I δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Το διάστημα καρέ I κυμαίνεται από 1 έως 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Ο μέγιστος ρυθμός bit δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Ο μέγιστος ρυθμός bit κυμαίνεται από 32 έως 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 δευτ.</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 δευτ.</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 δευτ.</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 δευτ.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Το διάστημα κυμαίνεται από %1 έως %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Το πλήθος κυμαίνεται από %1 έως %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Έγκυρο μήκος κωδικού πρόσβασης: 8-16 χαρακτήρες. Ο κωδικός μπορεί να συνδυάζει ψηφία, πεζά, κεφαλαία και ειδικούς χαρακτήρες και πρέπει να περιέχει τουλάχιστον δύο από αυτά τα είδη.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Χρησιμοποιήστε μόνο εκτυπώσιμους χαρακτήρες ASCII: γράμματα, ψηφία, κενά και τα σύμβολα ενός αγγλικού πληκτρολογίου.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Αδύναμος</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μέτριος</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Ισχυρός</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης με τη συσκευή.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή κάμερας</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός ομάδων.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Συνδεδεμένη συσκευή</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αριθμός σειράς</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Συνδεθείτε στον λογαριασμό %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Καλώς ορίσατε</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Αποτυχία λήψης της λίστας περιοχών.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Επιλέξτε περιοχή</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Αποτυχία σύνδεσης στο %1: η περιοχή του λογαριασμού δεν εξυπηρετείται από αυτό το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>Συνδεθείτε πρώτα στο %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Επιλέξτε τουλάχιστον μία συσκευή.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Ο αριθμός θύρας κυμαίνεται από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Όνομα συσκευής / Αριθμός σειράς</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Αναγνωριστικό συσκευής:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Όνομα τομέα συσκευής:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Αποτυχία τροποποίησης συσκευής!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Αποτυχία προσθήκης!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός συσκευών.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Συσκευές που απέτυχαν:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Κάποιο κανάλι αυτής της συσκευής βρίσκεται σε ζωντανή προβολή ή εγγραφή. Σταματήστε το πριν συνεχίσετε!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Η συσκευή εκτελεί εκπομπή φωνής. Σταματήστε την πρώτα.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Αυτή η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>Το αναγνωριστικό συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Το όνομα τομέα συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Αυτό το αναγνωριστικό συσκευής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Συνδεδεμένη συσκευή</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικός τομέας</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Διεύθυνση DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>Αποτυχία τροποποίησης NVR!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Αυτό το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Το αναγνωριστικό συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Αποτυχία τροποποίησης διακομιστή ροών!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Ενεργοποίηση αυτόματης προβολής</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Απαλοιφή πληροφοριών</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Καρφίτσωμα</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Απενεργοποίηση αυτόματης προβολής</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να απαλείψετε τις πληροφορίες συναγερμών;</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να απαλείψετε τις πληροφορίες συμβάντων;</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Ζωντανή προβολή συναγερμού: η λειτουργία αυτή έρχεται σε επόμενη έκδοση του προγράμματος.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν έχετε δικαίωμα email.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το email;</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>Η σημείωση δεν αποθηκεύτηκε στο αρχείο καταγραφής συναγερμών: ο συναγερμός καταγράφηκε για άλλον χρήστη ή δεν καταγράφηκε καθόλου.</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Ώρα συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Πηγή συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Λεπτομέρειες συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Περιεχόμενο συναγερμού</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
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
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει όλες τις κυκλικές προβολές. Θέλετε να συνεχίσετε;</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Αποτυχία έναρξης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Επιλογή αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Αποτυχία στιγμιότυπου!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Έναρξη τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Διακοπή τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση των εικόνων του αρχείου βίντεο.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Έναρξη εγγραφής προβολής</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Διακοπή εγγραφής προβολής</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Η εκπομπή ξεκίνησε.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Η εκπομπή σταμάτησε.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Εκπομπή σε %1 συσκευή(-ές).</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Δεν εκτελείται εκπομπή. Επιλέξτε τις συσκευές στις οποίες θα γίνει εκπομπή.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Ο συνολικός αριθμός διαδρομών περιπολίας έχει φτάσει ήδη στο μέγιστο.</translation>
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
        <translation>Δεν έχετε δικαίωμα εισαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Επιλέξτε αρχείο βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Αρχεία βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Εισαγωγή στη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: η εισαγωγή αυτού του αρχείου δεν επιτρέπεται. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Γίνεται εισαγωγή στη βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Η εισαγωγή της βάσης δεδομένων ολοκληρώθηκε. Επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Εισαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Δεν έχετε δικαίωμα εξαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Εξαγωγή αρχείου βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Εξαγωγή βάσης δεδομένων σε εξέλιξη</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Η εξαγωγή της βάσης δεδομένων ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Εξαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>Το %1 δεν είναι κείμενο.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>Το %1 είναι μεγαλύτερο από %2 byte.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας δεν είναι αριθμός από 1 έως 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Ο τύπος σύνδεσης δεν είναι αριθμός.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Ο τύπος σύνδεσης είναι άγνωστος.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αριθμός σειράς</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Αναγνωριστικό συσκευής</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Διεύθυνση multicast</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Συσκευή &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση των συσκευών της βάσης δεδομένων: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: αυτές οι γραμμές περιέχουν τιμές που δεν μπορούν να χρησιμοποιηθούν:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>και %1 ακόμη.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Ο αριθμός θύρας δεν είναι αριθμός από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Διακομιστής ροών «%1»: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Χρήστης «%1»: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Ομάδα «%1»: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Το επίπεδο χρήστη δεν είναι γνωστό.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Δείκτης ομάδας</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση των ορισμών πινάκων του προγράμματος πελάτη: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>Ο πίνακας &quot;%1&quot; περιέχει τιμές που δεν χωρούν στις στήλες τους (γραμμές): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του πίνακα &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει όλες τις κυκλικές προβολές. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Κύρια προβολή: ζωντανή προβολή και αναπαραγωγή· λειτουργίες βίντεο </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(π.χ. λήψη στιγμιότυπου, εγγραφή, έλεγχος PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Προβολή χάρτη: διαχείριση και εμφάνιση ηλεκτρονικών χαρτών και ενεργών σημείων· λειτουργίες χάρτη </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(π.χ. μεγέθυνση/σμίκρυνση χάρτη, προβολή ενεργού σημείου, εμφάνιση συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Αναζήτηση συμβάντων: αναζήτηση και αναπαραγωγή αρχείων εγγραφής συμβάντων.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Αναπαραγωγή: αναζήτηση και αναπαραγωγή απομακρυσμένων αρχείων εγγραφής.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Εισαγωγή καμερών: προσθήκη, τροποποίηση και διαγραφή ομάδων· εισαγωγή/εξαγωγή καμερών.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Αναζήτηση τοπικών αρχείων καταγραφής: αναζήτηση, προβολή και αντίγραφο ασφαλείας (συναγερμοί, ενέργειες, σύστημα).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Διαχείριση χρηστών: προσθήκη, τροποποίηση και διαγραφή χρηστών. Ανάθεση δικαιωμάτων σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Διαχείριση DVR: προσθήκη, τροποποίηση και διαγραφή συσκευών κωδικοποίησης· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(π.χ. δίκτυο, είσοδοι/έξοδοι συναγερμού, σκληροί δίσκοι κ.λπ.) της συσκευής.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Διαχείριση NVR: προσθήκη, τροποποίηση και διαγραφή διακομιστών αποθήκευσης· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(π.χ. πρόγραμμα εγγραφής, δίκτυο, σκληροί δίσκοι κ.λπ.) του διακομιστή αποθήκευσης.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Διακομιστής ροών: προσθήκη, τροποποίηση και διαγραφή διακομιστών ροών· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Διαμόρφωση κάμερας: διαμόρφωση παραμέτρων κάμερας </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(π.χ. ποιότητα εικόνας, πρόγραμμα εγγραφής, ανίχνευση κίνησης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Διαμόρφωση γενικών παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(π.χ. διαδρομή αποθήκευσης αρχείων, ήχος συναγερμού, email κ.λπ.).</translation>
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
        <translation>Επεξεργασία προσαρμοσμένης διάταξης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Όνομα διάταξης</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Το όνομα διάταξης υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου προσαρμοσμένης διάταξης.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές της διάταξης;</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την επιλεγμένη προσαρμοσμένη διάταξη;</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Αποτυχία εξαγωγής της βάσης δεδομένων: δεν είναι δυνατός ο χειρισμός του αρχείου. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Αποτυχία εξαγωγής της βάσης δεδομένων: δεν είναι δυνατός ο χειρισμός του φακέλου. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Αποτυχία εξαγωγής της βάσης δεδομένων: το αρχείο βάσης δεδομένων δεν υπάρχει. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Αποτυχία εξαγωγής της βάσης δεδομένων: δεν είναι δυνατή η πρόσβαση στα αρχεία της βάσης δεδομένων. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Αποτυχία εξαγωγής της βάσης δεδομένων: αποτυχία συμπίεσης των αρχείων βάσης δεδομένων. Κωδικός σφάλματος: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Μη έγκυρες παράμετροι: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: αποτυχία αποσυμπίεσης των αρχείων βάσης δεδομένων. Κωδικός σφάλματος: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Δεν υπάρχει βάση δεδομένων για εισαγωγή. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Μη αναγνωρίσιμη βάση δεδομένων: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Δεν υπάρχουν αρχεία για εισαγωγή.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Ο αριθμός θύρας κυμαίνεται από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Η προσθήκη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Συσκευές που απέτυχαν στην εισαγωγή:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Δεν έχετε δικαίωμα προσθήκης συσκευής.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός συσκευών.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Τροποποίηση συσκευής</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Δεν έχετε δικαίωμα αφαίρεσης συσκευής.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Κάποιο κανάλι αυτής της συσκευής βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή. Είστε βέβαιοι ότι θέλετε να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Αφαίρεση συσκευής</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Συνδεδεμένη συσκευή</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>Η σύνδεση στο %1 έληξε. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Δεν έχετε δικαίωμα τροποποίησης συσκευής.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Ενεργοποίηση...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Η ενέργεια απέτυχε!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Η συσκευή ενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης με τη συσκευή.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή κάμερας</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός ομάδων.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Επιλέξτε μία συσκευή.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Επιλέξτε πρώτα μια συσκευή.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Μόνο ανενεργές συσκευές μπορούν να ενεργοποιηθούν.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Κατάσταση όπλισης</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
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
        <translation>Οπλισμένη</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Αφοπλισμένη</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Όπλιση</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Αφόπλιση</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφωση</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών συσκευής.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Συνολική χωρητικότητα δίσκων (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Συνολικός ελεύθερος χώρος (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών χωρητικότητας δίσκων.</translation>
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
        <translation>Αποστολή:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Λήψη:%1kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Τοπικά στιγμιότυπα</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι νωρίτερα από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Υποστηρίζεται αναζήτηση στιγμιοτύπων μόνο εντός διαστήματος ενός μήνα.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Ώρα δημιουργίας:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Μέγεθος (KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Επιλέξτε μια εικόνα.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Δεν έχετε δικαίωμα αντιγράφου ασφαλείας στιγμιοτύπων.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Ορισμένα αρχεία υπάρχουν ήδη. Θέλετε να αντικατασταθούν;</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Αρχεία εικόνας</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Αρχεία:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Διαγραφή αρχείου</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τα επιλεγμένα αρχεία;</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Αποτυχία αφαίρεσης αρχείου!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι μικρότερο από 5M.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά αποσπάσματα</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Μέγεθος (MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Επιλέξτε ένα απόσπασμα.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Δεν έχετε δικαίωμα αντιγράφου ασφαλείας εγγραφών.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>απόσπασμα</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι μικρότερο από 5M.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Συσχετισμένη κάμερα</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Όνομα ενεργού σημείου</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Χρώμα ενεργού σημείου</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Πληροφορίες χάρτη</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Άνοιγμα αρχείου εικόνας</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Αυτό το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Η διαδρομή αρχείου είναι μεγαλύτερη από %1 byte.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Το αρχείο χάρτη είναι μεγαλύτερο από %1 MiB.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>Η εικόνα του χάρτη είναι μεγαλύτερη από %1 x %1 pixel.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Αποτυχία φόρτωσης αρχείου χάρτη.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Το αρχείο χάρτη δεν είναι εικόνα PNG, JPEG ή BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Το αρχείο χάρτη είναι κομμένο: η εικόνα του είναι ελλιπής.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Συσχετισμένος χάρτης</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Όνομα ενεργής περιοχής</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Χρώμα ενεργής περιοχής</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Το όνομα δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Μαύρο</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Σφάλμα φωνητικής επικοινωνίας.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Χρησιμοποιήστε πολλές λέξεις-κλειδιά χωρισμένες με κενά.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Αναζήτηση ενεργού σημείου...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Θα διαγραφούν τα ενεργά σημεία και οι ενεργές περιοχές αυτού του χάρτη. Είστε βέβαιοι ότι θέλετε να διαγράψετε τον χάρτη;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε αυτό το ενεργό σημείο;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τις ενεργές περιοχές;</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Δεν υπάρχει χάρτης.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Δεν υπάρχει χάρτης ή όλοι οι χάρτες είναι ήδη συνδεδεμένοι με ενεργές περιοχές.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Δεν υπάρχει κάμερα.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Δεν υπάρχει κάμερα ή όλες οι κάμερες είναι ήδη συνδεδεμένες με ενεργά σημεία.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Η ώρα της συσκευής </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> συγχρονίστηκε.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> δεν συγχρονίστηκε.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Εναλλαγή καναλιού</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Επιλέξτε κανάλι</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένου στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Κανάλι_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Έναρξη απομακρυσμένης εγγραφής</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Διακοπή απομακρυσμένης εγγραφής</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Σφάλμα δικτύου κατά την αναπαραγωγή κατ&apos; απαίτηση· η αναπαραγωγή τερματίστηκε.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Λήξη χρόνου λήψης ροής.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση των εικόνων του αρχείου βίντεο.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή και να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Το κανάλι μηδέν δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Δεν βρέθηκαν αρχεία.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Κανένα κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Κανένα κανάλι δεν έχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Απαλοιφή κειμένου</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Αυτό το όνομα ομάδας υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Είσοδος στον οδηγό</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Καλώς ορίσατε στο </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> — οδηγός προσθήκης καμερών</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Αυτός ο οδηγός σας βοηθά να ρυθμίσετε όσα χρειάζονται για την προσθήκη καμερών παρακολούθησης, ώστε να λειτουργούν κανονικά.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Τέλος</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Ενημέρωση ονόματος κάμερας</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν έχετε δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός ομάδων.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Δεν έχετε δικαίωμα τροποποίησης ομάδας.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Τροποποίηση ομάδας</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Δεν έχετε δικαίωμα τροποποίησης ροής.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Δεν έχετε δικαίωμα αφαίρεσης ροής.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Αυτή η κάμερα βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή. Είστε βέβαιοι ότι θέλετε να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Δεν έχετε δικαίωμα αφαίρεσης ομάδας.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Κάποια κάμερα αυτής της ομάδας βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή. Είστε βέβαιοι ότι θέλετε να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε;</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Αφαίρεση ομάδας</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Αποτυχία ενημέρωσης ονόματος κάμερας!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Δεν έχετε δικαίωμα χειρισμού ροής.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Κάποια κάμερα αυτής της ομάδας βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Αποτυχία μετακίνησης καμερών!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Κάμερες που απέτυχαν:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή κάμερας</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Η εισαγωγή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης με τη συσκευή.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Αυτή η ομάδα βρίσκεται σε κυκλική προβολή. Είστε βέβαιοι ότι θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Όλα τα κανάλια αυτής της συσκευής υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Επιλέξτε μια ομάδα.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Επιλέξτε μία μόνο ομάδα.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν έχετε δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Επιλέξτε κάμερα.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Κάποια κάμερα αυτής της ομάδας βρίσκεται σε ζωντανή προβολή. Είστε βέβαιοι ότι θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Τα επιλεγμένα κανάλια υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Δεν έχετε δικαίωμα προσθήκης συσκευής.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός συσκευών.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Δεν έχετε δικαίωμα τροποποίησης συσκευής.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Τροποποίηση συσκευής</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Δεν έχετε δικαίωμα αφαίρεσης συσκευής.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Κάποιο κανάλι αυτής της συσκευής βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή. Είστε βέβαιοι ότι θέλετε να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Αφαίρεση συσκευής</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Σταματήστε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Αποτυχία προσθήκης ετικέτας!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Δεν έχετε δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Κανονική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Η λήψη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Σφάλμα κατά την αναπαραγωγή της κάμερας %1· η αναπαραγωγή διακόπηκε!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Σφάλμα κατά τη λήψη από την κάμερα %1· η λήψη διακόπηκε!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Το πληκτρολόγιο βρίσκεται σε λειτουργία εναλλαγής παραθύρων.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Το πληκτρολόγιο βρίσκεται σε λειτουργία ελέγχου PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Δεν είναι ο ίδιος πίνακας:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Δεν υπάρχει πίνακας:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Κάμερα μηδέν</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους δίσκου</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Συναγερμός VCA διέλευσης γραμμής</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Συναγερμός VCA εισβολής</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Συναγερμός απεστίασης</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης προσώπου</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Συναγερμός αλλαγής σκηνής</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Συναγερμός σφάλματος ήχου</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Συναγερμός απότομης αλλαγής ήχου</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Συναγερμός μη διαμορφωμένου δίσκου</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός παράνομης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Σφάλμα σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Σφάλμα συστοιχίας</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Αποτυχία ρύθμισης συναγερμού, όνομα συσκευής: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Αποτυχία ρύθμισης συναγερμού, όνομα NVR: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Αποτυχία ρύθμισης συναγερμού, όνομα αποκωδικοποιητή: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Συναγερμοί επαφών</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Αναλογικοί συναγερμοί</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Συναγερμοί βλάβης</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Αφαίρεση υποπλακέτας</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Τοποθέτηση υποπλακέτας</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Υπέρβαση μέγιστου ορίου θερμοκρασίας</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Θερμοκρασία κάτω από το ελάχιστο όριο</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Σφάλμα κατάστασης ανεμιστήρα</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Σφάλμα υποσυστήματος</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Σφάλμα οπτικής σύνδεσης</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Σφάλμα πρόσοψης</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Σφάλμα βάσης δεδομένων. Εγκαταστήστε ξανά τη βάση δεδομένων. Κωδικός:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Γίνεται αναβάθμιση της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Η εικόνα δίσκου της βάσης δεδομένων είναι κατεστραμμένη, γίνεται απόπειρα επισκευής.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Ισχύει μετά την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Αρχικοποίηση παραμέτρων, περιμένετε...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Αρχικοποίηση προγράμματος...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Επαναφορά κατάστασης...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Το πρόγραμμα εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Η ανάλυση οθόνης είναι μικρότερη από 1024*768. Είστε βέβαιοι ότι θέλετε να ξεκινήσετε το πρόγραμμα;</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Το πρόγραμμα δεν μπορεί να ξεκινήσει: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Αποτυχία δέσμευσης μνήμης. Επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Σφάλμα βάσης δεδομένων. Επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Άγνωστο σφάλμα. Επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος πρώτου επιπέδου: %1. Κωδικός σφάλματος δεύτερου επιπέδου: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Όνομα διάταξης</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Προσθήκη προσαρμοσμένης διάταξης</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Το όνομα διάταξης υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Η επαναφορά του προεπιλεγμένου κωδικού πρόσβασης ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Αποτυχία επαναφοράς του προεπιλεγμένου κωδικού πρόσβασης!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Ο κωδικός πρόσβασης επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Η ενέργεια απέτυχε!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Αποτυχία εξαγωγής.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Εξαγωγή αρχείου</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Η εξαγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Εισαγωγή αρχείου</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Η διαδρομή αρχείου είναι πολύ μεγάλη. Επιλέξτε αρχείο με διαδρομή μικρότερη από 260 byte.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Η εισαγωγή ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ώρα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Όνομα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Το όνομα ετικέτας δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Λεπτομέρειες συναγερμού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι νωρίτερα από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Υποστηρίζεται αναζήτηση αρχείων καταγραφής μόνο εντός διαστήματος ενός μήνα.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Αναζήτηση τοπικών αρχείων καταγραφής</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Δεν υπάρχουν αρχεία καταγραφής για αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Αντίγραφο ασφαλείας τοπικών αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Αποτυχία ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Αποτυχία αντιγράφου ασφαλείας: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Οι γραμμές περιέχουν κείμενο που δεν μπορεί να γραφτεί στο αρχείο.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Χωρίστε τις λέξεις-κλειδιά με κενά.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Αντίγραφο ασφαλείας αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Επιλογή αρχείου αντιγράφου ασφαλείας καταγραφής</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους δίσκου</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Συναγερμός μη διαμορφωμένου δίσκου</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός παράνομης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Συναγερμός σφάλματος σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Συναγερμός VCA διέλευσης γραμμής</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Συναγερμός VCA εισβολής</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης προσώπου</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Συναγερμός απεστίασης</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Συναγερμός αλλαγής σκηνής</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Συναγερμός σφάλματος ήχου</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Συναγερμός απότομης αλλαγής ήχου</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Ζωντανή προβολή δικτύου</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Ρυθμίσεις παραμέτρων καναλιού</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Προβολή αρχείου στιγμιότυπου</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Τοπική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Αντίγραφο ασφαλείας τοπικών αρχείων</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Ρυθμίσεις παραμέτρων συσκευής</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Αναζήτηση αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Αντίγραφο ασφαλείας αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Διαχείριση χαρτών</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρυθμίσεις τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Αρχείο καταγραφής συναγερμών</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Αρχείο καταγραφής ενεργειών</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Αρχείο καταγραφής συστήματος</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Εμφάνιση πλαισίου ομάδων</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Απόκρυψη πλαισίου ομάδων</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Διακοπή κυκλικής προβολής</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη κυκλικής προβολής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν έχετε δικαίωμα email.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το email;</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Αποτυχία αναζήτησης!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Σταματήστε πρώτα τη λήψη ετικετών.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει τη ζωντανή προβολή. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει την τρέχουσα κυκλική προβολή ομάδας. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>Αυτή η ομάδα βρίσκεται σε κυκλική προβολή. Είστε βέβαιοι ότι θέλετε να τη διακόψετε;</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Αποτυχία λήψης κατάστασης ροής.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ο συγχρονισμός ώρας ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Δεν έχετε δικαίωμα τερματισμού του προγράμματος.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά αποσπάσματα</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Στιγμιότυπα</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Όλα σε κύρια ροή</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Όλα σε δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Η ρύθμιση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός ψηφιακών καναλιών.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Πληροφορίες καναλιού</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Κανάλι συσκευής</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>Κανάλι IP %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Καμία ομάδα δεν περιέχει την κάμερα αυτού του καναλιού.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Ομάδες που περιέχουν την κάμερα αυτού του καναλιού: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>Αποτυχία αποθήκευσης των καναλιών IP!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Αποτυχία αναζήτησης αρχείων εγγραφής!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Παράμετροι NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>Αποτυχία ανάγνωσης των καναλιών IP!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός NVR.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε το επιλεγμένο NVR;</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Κλήση προεπιλογής</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Προσθήκη/τροποποίηση προεπιλογής</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση προεπιλογής</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Κλήση μοτίβου</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Διακοπή μοτίβου</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Έναρξη εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Διακοπή εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Κλήση περιπολίας</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Τροποποίηση σημείου περιπολίας</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>Τοποθέτηση 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Υαλοκαθαριστήρας</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη προεπιλογής</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Τροποποίηση προεπιλογής</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Αυτό το όνομα προεπιλογής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε;</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Η προεπιλογή διαγράφηκε.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Αποτυχία διαγραφής προεπιλογής: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Σταματήστε την εγγραφή μοτίβου!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Ο χρόνος περιπολίας κυμαίνεται από 1 έως 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Η ταχύτητα περιπολίας κυμαίνεται από 1 έως 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Προσθήκη σημείου περιπολίας</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Προεπιλογή </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Αυτή η κάμερα δεν διαθέτει PTZ.</translation>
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
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Επιλέξτε κάμερα για αναζήτηση.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Ο αριθμός κάρτας δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Τα παράθυρα αναπαραγωγής δεν μπορούν να είναι περισσότερα από %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Αποτυχία ρύθμισης συγχρονισμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Αποτυχία ρύθμισης έντασης!</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Έλεγχος ροής δεδομένων κατά τη λήψη.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής δεδομένων ορίστηκε.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Αποτυχία ορισμού ελέγχου ροής δεδομένων.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Στο διάστημα</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>η ώρα έναρξης πρέπει να είναι νωρίτερα από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Τα χρονικά διαστήματα επικαλύπτονται.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Αποτυχία λήψης διαστήματος 1: δεν υπάρχουν βίντεο για λήψη.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Αποτυχία λήψης διαστήματος 2: δεν υπάρχουν βίντεο για λήψη.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Αποτυχία λήψης διαστήματος 3: δεν υπάρχουν βίντεο για λήψη.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Αποτυχία λήψης διαστήματος 4: δεν υπάρχουν βίντεο για λήψη.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Σφάλμα λήψης.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την ετικέτα;</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Σταματήστε πρώτα τη λήψη ετικετών.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Αποτυχία αναζήτησης αρχείων ετικετών.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Κάμερες για τις οποίες απέτυχε η αναζήτηση αρχείων:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Η αναζήτηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>δεν υπάρχει αρχείο έξυπνης αναζήτησης.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Αποτυχία προσθήκης ετικέτας: δεν εκτελείται αναπαραγωγή βίντεο.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Σταματήστε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Μεμονωμένο καρέ</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Έλεγχος ετικετών</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Αποπαραμόρφωση fisheye</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Σφάλμα δικτύου κατά την αναπαραγωγή κατ&apos; απαίτηση· η αναπαραγωγή τερματίστηκε.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Σχεδιάστε πρώτα την περιοχή αναζήτησης.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Επεξεργασία αρχείων ετικετών</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένου στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Απομακρυσμένο στιγμιότυπο</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση των εικόνων του αρχείου βίντεο.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Λήψη ετικέτας</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Εναλλαγή</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Μεμονωμένο καρέ</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Κανονική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Αποτυχία ζωντανής προβολής!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν έχετε δικαίωμα ζωντανής προβολής.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν έχετε δικαίωμα ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Ο ελεύθερος χώρος του δίσκου δεν επαρκεί για εγγραφή.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Αυτή η κάμερα καταγράφει· αν συνεχίσετε, η εγγραφή θα διακοπεί πρώτα. Είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ο συγχρονισμός ώρας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Κλείσιμο ζουμ</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Άνοιγμα ζουμ</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>Η αποπαραμόρφωση fisheye δεν υποστηρίζεται κατά την κυκλική προβολή.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Αποτυχία έναρξης τοποθέτησης 3D.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Αποπαραμόρφωση fisheye</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Αναπαραγωγή ανά καρέ</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Λήψη ετικέτας</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Συναγερμός προσέγγισης</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Συναγερμός | Κίνηση</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Συναγερμός ανάληψης</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Συναγερμός &amp; Κίνηση</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Συναγερμός κατάθεσης</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Έξυπνη εγγραφή</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Συναγερμός δόνησης</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Περιβαλλοντικός συναγερμός</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Έξυπνος συναγερμός</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση των εικόνων του αρχείου βίντεο.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Σφάλμα λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής δεδομένων ορίστηκε.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Αποτυχία ορισμού ελέγχου ροής δεδομένων.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροών</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Αποτυχία απομακρυσμένης διαμόρφωσης!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός διακομιστών ροών.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Προσθήκη διακομιστή ροών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Κάποια κάμερα βρίσκεται σε ζωντανή προβολή μέσω αυτού του διακομιστή ροών.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Τροποποίηση διακομιστή ροών</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Κάποιες κάμερες βρίσκονται σε ζωντανή προβολή μέσω του διακομιστή ροών. Είστε βέβαιοι ότι θέλετε να τον διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον επιλεγμένο διακομιστή ροών;</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Αφαίρεση διακομιστή ροών</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Η διαγραφή ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Τυπική διάταξη οθόνης:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Προσαρμοσμένη διάταξη οθόνης</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Το αρχείο βίντεο δεν υποστηρίζει ήχο.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Σχεδίαση περιοχής</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Απαλοιφή περιοχής</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Προηγούμενο συμβάν</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Επόμενο συμβάν</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Αποτυχία έναρξης φωνητικής επικοινωνίας.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Είσοδος γραμμής</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Η διεύθυνση PTZ κυμαίνεται από 0 έως 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Διαμόρφωση παραμέτρων βίντεο </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(π.χ. φωτεινότητα, απόχρωση, αντίθεση, κορεσμός κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Διαμόρφωση ποιότητας εικόνας, ανάλυσης και άλλων παραμέτρων του βίντεο.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Διαμόρφωση προγράμματος εγγραφής.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Διαμόρφωση παραμέτρων εμφάνισης, όπως OSD, μάσκα απορρήτου κ.λπ.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης κίνησης </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(π.χ. πρόγραμμα όπλισης, ενέργειες συναγερμού, περιοχή ανίχνευσης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Διαμόρφωση παραμέτρων παραβίασης βίντεο </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης απώλειας βίντεο </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(π.χ. χρόνος όπλισης, ενέργειες συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Διαμόρφωση παραμέτρων PTZ (π.χ. ρυθμός baud, πρωτόκολλο, διεύθυνση PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Διαμόρφωση παραμέτρων σύνδεσης </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(π.χ. πρωτόκολλο, τύπος ροής, χρήση διακομιστή ροών κ.λπ.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων αυτής της σελίδας από τη συσκευή.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις ποιότητας άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις εγγραφής άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις εμφάνισης άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις κίνησης άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις παραβίασης άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις απώλειας βίντεο άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις PTZ άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις σύνδεσης άλλαξαν. Θέλετε να τις αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης παραβίασης</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροών</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Διαμόρφωση σύνδεσης δικτύου</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε. Θα ισχύσει μετά την επανασύνδεση.</translation>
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
        <translation>Διαμόρφωση OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Διαμόρφωση εμφάνισης κειμένου</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Διαμόρφωση ζωνών απορρήτου</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Ευαισθησία(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Τυπική</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Λειτουργία 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Λειτουργία 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Λειτουργία 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Ρυθμίσεις εικόνας: Φωτεινότητα</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Ρυθμίσεις εικόνας: Αντίθεση</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Ρυθμίσεις εικόνας: Κορεσμός</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Ρυθμίσεις εικόνας: Απόχρωση</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Αποτυχία ορισμού παραμέτρων κάμερας. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Διαμόρφωση PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Διαμόρφωση ποιότητας</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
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
        <translation>Η αποθήκευση ολοκληρώθηκε. Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Αποτυχία αποθήκευσης! Κάμερες που απέτυχαν:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Ορισμός πληροφοριών κάμερας πρόσβασης...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Οι πληροφορίες κάμερας πρόσβασης ορίστηκαν.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Αποτυχία ορισμού πληροφοριών κάμερας πρόσβασης.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Η κάμερα δεν έχει προστεθεί στο NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Μη υποστηριζόμενος τύπος εγγραφής.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Διαμόρφωση εγγραφής</translation>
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
        <translation>Σχεδίαση ζώνης απορρήτου</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Σχεδίαση OSD/ονόματος/κειμένου</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24ωρη</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12ωρη</translation>
    </message>
    <message>
        <source>small</source>
        <translation>μικρό</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>μεσαίο</translation>
    </message>
    <message>
        <source>large</source>
        <translation>μεγάλο</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Διαφανές, αναβοσβήνει</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Διαφανές, σταθερό</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Αναβοσβήνει, αδιαφανές</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Αδιαφανές, σταθερό</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Περιττή</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Άρτια</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Ρυθμίσεις εικόνας: Ευκρίνεια</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Ρυθμίσεις εικόνας: Μείωση θορύβου</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Η επανασύνδεση ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Κατάσταση εγγραφής</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Κατάσταση σήματος</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Κατάσταση υλικού</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Ρυθμός bit (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Αριθμός συνδέσεων</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Συνδεδεμένη κάμερα IP</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Χωρίς εγγραφή</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Απώλεια</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Σφάλμα</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Η θύρα SMTP κυμαίνεται από 1 έως 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Το SMTP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός πρόσβασης περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Η αποθήκευση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Αυτές οι ρυθμίσεις δεν αποθηκεύτηκαν: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Η διαδρομή αρχείων βίντεο άλλαξε. Επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Η ρύθμιση απόδοσης CPU άλλαξε. Αναπαράγετε ξανά τα βίντεο.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Η ρύθμιση απόδοσης δικτύου άλλαξε. Ξεκινήστε ξανά τη ζωντανή προβολή.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>Η ρύθμιση «Αποσύνδεση βίντεο παρασκηνίου σε μονή ζωντανή προβολή» άλλαξε. Οι νέες ρυθμίσεις ισχύουν μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Οι νέες ρυθμίσεις ισχύουν μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Έγινε επαναφορά της διαμόρφωσης συστήματος στις προεπιλογές.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Ήχος συναγερμού</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Ορισμός συχνά χρησιμοποιούμενων παραμέτρων</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(χρόνος λήξης αρχείων καταγραφής, ποιότητα εικόνας κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Διαμόρφωση ρυθμίσεων εικόνας</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(κλίμακα εμφάνισης, απόδοση αναπαραγωγής κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Διαμόρφωση διαδρομής αποθήκευσης για αρχεία εγγραφής, στιγμιότυπα,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>αρχεία απομακρυσμένης διαμόρφωσης κ.λπ.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Διαμόρφωση ήχου συναγερμού για ανίχνευση κίνησης, ανωμαλία βίντεο,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>είσοδο συναγερμού και ανωμαλία συσκευής.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Διαμόρφωση παραμέτρων αποστολής/λήψης email.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Μία εβδομάδα</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Μισός μήνας</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Ένας μήνας</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Άνοιγμα αρχείου ήχου</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Αρχεία ήχου</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Ο χώρος του φακέλου αρχείων βίντεο δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Ο χώρος του φακέλου αρχείων εικόνας δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Θέλετε ακόμη να αποθηκεύσετε τις διαδρομές;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρυθμίσεις τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές των ρυθμίσεων συστήματος;</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Δοκιμή email</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Το δοκιμαστικό email στάλθηκε.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Όνομα συνημμένου</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Περιεχόμενο συνημμένου.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>μεγαλύτερο από %1 byte</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Το όνομα του διακομιστή αλληλογραφίας είναι άγνωστο.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Ο διακομιστής αλληλογραφίας αρνήθηκε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν προσφέρει STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Το πιστοποιητικό του διακομιστή αλληλογραφίας δεν είναι αξιόπιστο.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>Η ασφαλής σύνδεση με τον διακομιστή αλληλογραφίας απέτυχε.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν είναι προσβάσιμος.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν απάντησε εγκαίρως.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Ο διακομιστής αλληλογραφίας αρνήθηκε τη σύνδεση χρήστη.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Τα στοιχεία σύνδεσης δεν αποστέλλονται ποτέ χωρίς κρυπτογράφηση: επιλέξτε SSL ή STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Ο διακομιστής αλληλογραφίας απέρριψε το μήνυμα.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του συνημμένου.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Ένα πεδίο των ρυθμίσεων αλληλογραφίας δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>Η βιβλιοθήκη αλληλογραφίας δεν μπόρεσε να το στείλει.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>πολύ μεγάλο για τις διαδρομές των αρχείων του, το πολύ %1 byte</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Έλεγχος ετικετών</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Προσθήκη προεπιλεγμένης ετικέτας</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Διαγραφή ετικέτας</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την ετικέτα;</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ανάπτυξη</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Αυτό το όνομα χρήστη υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να έχει λιγότερους από 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Αποτυχία εγγραφής χρήστη!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Αποτυχία προσθήκης δικαιωμάτων χρήστη!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Αποτυχία τροποποίησης επιπέδου χρήστη!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Αποτυχία τροποποίησης ονόματος χρήστη!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Αποτυχία τροποποίησης κωδικού πρόσβασης χρήστη!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Αποτυχία τροποποίησης δικαιωμάτων χρήστη!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Η αποθήκευση ολοκληρώθηκε!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Εγγραφή διαχειριστή</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Αλλαγή χρήστη</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Κλείδωμα χρήστη</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Δημιουργήστε υπερχρήστη.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να έχει λιγότερους από 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Οι κωδικοί πρόσβασης που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Αποτυχία δημιουργίας υπερχρήστη.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Κάποια κάμερα βρίσκεται σε ζωντανή προβολή ή αναπαραγωγή. Θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Ο χρήστης δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Αποτυχία σύνδεσης.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Ξεκλείδωμα χρήστη</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον επιλεγμένο χρήστη;</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Η τιμή δεν μπορεί να περιέχει κανέναν από τους παρακάτω χαρακτήρες:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Η τιμή δεν μπορεί να περιέχει κανέναν από τους παρακάτω χαρακτήρες:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Φόρτωση...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Η σελίδα φορτώθηκε</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Αποτυχία φόρτωσης της σελίδας</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Άνοιγμα αρχείου στιγμιότυπου</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Άνοιγμα αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Σύστημα</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Αλλαγή χρήστη</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Εισαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Εξαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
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
        <translation>Μέγιστη οθόνη</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Διαχείριση DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Διακομιστής ροών</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευής</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Εκπομπή φωνής</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Άνοιγμα οδηγού</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Άδειες λογισμικού ανοιχτού κώδικα</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Μέγεθος παραθύρου</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Κάποια συσκευή εκτελεί εκπομπή φωνής ή φωνητική επικοινωνία. Σταματήστε την πρώτα.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Οροφή</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Τοίχος</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Τραπέζι</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Μεγέθυνση (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Σμίκρυνση (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Κλήση προεπιλογών</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Ορισμός θέσης προεπιλογής</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Κλήση/διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Επεξεργασία περιπολίας</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Προσθήκη προεπιλογών</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Προεπιλογή </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Περιπολία </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>αποτυχία ανάγνωσης του τύπου τοποθέτησης.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>αποτυχία ορισμού του τύπου τοποθέτησης.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Προεπιλογή %1 : %2 δευτ.</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>Η διαδρομή περιπολίας δεν άλλαξε πλήρως· εμφανίζεται αυτή που έχει τώρα η κάμερα.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Αποτυχία περιπολίας: επιλέξτε πρώτα ένα παράθυρο PTZ.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>Πανόραμα 180°</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>Πανόραμα 360°</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>Πανόραμα 360° + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>Πανόραμα 360° + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>Πανόραμα 360° + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>Πανόραμα 360° + 8 PTZ</translation>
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
        <translation>Πανόραμα</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>Πανόραμα + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>Πανόραμα + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>αποτυχία ορισμού της προεπιλογής.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>αποτυχία αφαίρεσης της προεπιλογής.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Δεν έχετε δικαίωμα εκπομπής.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Αποτυχία έναρξης εκπομπής!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Επιλέξτε για εκπομπή σε όλες τις συσκευές, αποεπιλέξτε για διακοπή</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: επιλέξτε για εκπομπή σε αυτή τη συσκευή, αποεπιλέξτε για διακοπή</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Σειριακός αριθμός συσκευής</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Κατάσταση ασφαλείας</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Κατάσταση δικτύου</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Επικίνδυνος</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Αδύναμος</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μέτριος</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Ισχυρός</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργή</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Ανενεργή</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Σφάλμα λήψης: ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατή η εγγραφή του αρχείου (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Σφάλμα λήψης: η σύνδεση με τη συσκευή χάθηκε.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Σφάλμα λήψης: η συσκευή δεν ξεκίνησε το επόμενο αρχείο.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατή η δημιουργία του επόμενου αρχείου (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Σφάλμα λήψης: η εγγραφή δεν μπορεί να αποθηκευτεί ως MP4· διατηρείται στη μορφή της ροής.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατή η αποθήκευση του αρχείου MP4 (%1)· η εγγραφή διατηρείται στη μορφή της ροής.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατό να δοθεί στο ολοκληρωμένο αρχείο το όνομά του (%1)· διατηρείται ως %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατή η εκκίνηση του νήματος λήψης.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Σφάλμα λήψης: δεν ήταν δυνατή η εκκίνηση του νήματος λήψης (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Η λήψη διακόπηκε: η κάμερα βγήκε εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Η λήψη διακόπηκε: η κάμερα διαγράφηκε.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Η λήψη διακόπηκε: έγινε αποσύνδεση της συσκευής.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Η λήψη διακόπηκε: η συσκευή διαγράφηκε.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Σφάλμα λήψης: η εγγραφή %1 δεν ήταν δυνατό να διαβαστεί και δεν διατηρήθηκε.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Η λήψη διακόπηκε: το παράθυρο αναπαράγει τώρα άλλη κάμερα.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Η λήψη διακόπηκε: το παράθυρο δεν αναπαράγει πλέον κάμερα.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Επεξεργασία περιπολίας αρ.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Δεν υπάρχει δικαίωμα εγγραφής σε αυτή τη θέση.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Ο δίσκος είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Ο φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Υπάρχει φάκελος με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>Δεν πρόκειται για αρχείο στο οποίο μπορεί να γίνει εγγραφή.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Η διαδρομή είναι πολύ μεγάλη.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>ΔΙΑΔΡΟΜΗ</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Αποπαραμόρφωση fisheye</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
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
        <translation>Όλες οι ομάδες</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Πίνακας
ελέγχου</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Κύρια
προβολή</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Κύρια προβολή(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Κύρια προβολή(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Κύρια προβολή(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Προβολή
χάρτη</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Αναζήτηση
συμβάντων</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Εισαγωγή
καμερών</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Τοπικά αρχεία
καταγραφής</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Αναζήτηση αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Διαχείριση
χρηστών</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Διαχείριση
συσκευών</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Διαχείριση
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Διακομιστής
ροών</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Διακομιστής ροών</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Διαμόρφωση
κάμερας</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Επιλογές
συστήματος</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Συμβάντα
συναγερμών</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Συμβάντα συναγερμών</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 μέσω διακομιστή %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 σε διακομιστή IP %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 σε DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Τύπος %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Αυτή η διεύθυνση IP υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Ο αριθμός θύρας κυμαίνεται από 554 έως 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Αποτυχία αποθήκευσης παραμέτρων ομάδας θυρών!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Το εύρος της ομάδας θυρών δεν μπορεί να είναι μικρότερο από 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Η θύρα ακρόασης δεν μπορεί να είναι ίδια με την ιδιωτική θύρα.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/Τομέας</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αριθμός σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Συνδεθείτε στον λογαριασμό %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Τρέχων λογαριασμός</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Επανασύνδεση</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Νέα ομάδα με το όνομα</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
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
        <translation>Προεγγραφή:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Μετεγγραφή:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Πλεονάζουσα εγγραφή:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Εγγραφή ήχου:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Ενεργοποίηση CABAC:</translation>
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
        <translation>Τύπος ροής:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Τύπος ρυθμού bit:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Τύπος καρέ:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Διάστημα καρέ I:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Κωδικοποίηση βίντεο:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Πολυπλοκότητα:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Ενεργοποίηση παράλειψης καρέ</translation>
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
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Συνεχής:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Διάστημα:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Συμβάν:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Πλήθος:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Έγκυρο μήκος κωδικού πρόσβασης: 8-16 χαρακτήρες. Ο κωδικός μπορεί να συνδυάζει ψηφία, πεζά, κεφαλαία και ειδικούς χαρακτήρες και πρέπει να περιέχει τουλάχιστον δύο από αυτά τα είδη.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Επαλήθευση:</translation>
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
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Απαλοιφή συναγερμών</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Ανωμαλία βίντεο</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Ανωμαλία συσκευής</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Διεύθυνση συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Τύπος συναγερμού:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>Γρήγορη επιλογή</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Όνομα διάταξης:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Συγχώνευση</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Διαίρεση</translation>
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
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Όνομα σημείου:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Συσχετισμένη κάμερα:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Χρώμα σημείου:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Εικονίδιο σημείου:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Όνομα περιοχής:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Συσχετισμένος χάρτης:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Χρώμα περιοχής:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Εικονίδιο περιοχής:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Όνομα χάρτη:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Διαδρομή χάρτη:</translation>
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
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Το αρχείο χάρτη δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Απαλοιφή συναγερμών</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Επιστροφή στον γονικό χάρτη</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Προσθήκη κάμερας</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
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
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Λήξη:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Αποτελέσματα αναζήτησης</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Ένα καρέ εμπρός</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Καλώς ορίσατε</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Επιτυχής προσθήκη</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Μπορείτε να προσθέσετε συσκευές από τη Διαχείριση συσκευών ή από την Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Το πρόγραμμα οργανώνει τη διαχείριση των καμερών σε ομάδες</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Επιλέξτε την ομάδα στην οποία θα εισαχθούν οι κάμερες παρακολούθησης</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Η κάμερα προστέθηκε!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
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
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Εισαγωγή επιλογής</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Εισαγωγή όλων</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Όνομα διάταξης:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Αρχείο εξαγωγής:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Αρχείο εισαγωγής:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Κωδικός ασφαλείας:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Έγκυρο μήκος κωδικού πρόσβασης: 8-16 χαρακτήρες. Ο κωδικός μπορεί να συνδυάζει ψηφία, πεζά, κεφαλαία και ειδικούς χαρακτήρες και πρέπει να περιέχει τουλάχιστον δύο από αυτά τα είδη.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Επαλήθευση:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Τύπος καταγραφής:</translation>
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
        <translation>Τύπος καταγραφής:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Υποτύπος:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Απόκρυψη πλαισίου ομάδων</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>Email (έως 5M)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Έναρξη προβολής</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη κυκλικής προβολής</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Ρυθμίσεις κυκλικής προβολής</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>Προεπιλογή:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Χρόνος περιπολίας:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Ταχύτητα περιπολίας:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>Τοποθέτηση 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Υαλοκαθαριστήρας</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Κλήση προεπιλογής</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Προσθήκη/τροποποίηση προεπιλογής</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση προεπιλογής</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Κλήση μοτίβου</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Διακοπή μοτίβου</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Έναρξη εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Διακοπή εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Κλήση περιπολίας</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Τροποποίηση σημείου περιπολίας</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Λήψη ανά αρχείο</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Λήψη ανά χρόνο</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Διάστημα 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Διάστημα 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Διάστημα 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Διάστημα 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Λήψη ετικετών</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Μέγεθος επιλεγμένων αρχείων:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Υπόλοιπος χώρος δίσκου:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>κυμαίνεται από 0 έως 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Σχεδίαση περιοχής</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Απαλοιφή περιοχής</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Προηγούμενο συμβάν</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Επόμενο συμβάν</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Κλείσιμο ανάλυσης</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Κλείσιμο ετικετών</translation>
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
        <translation>Αναζήτηση με αριθμό κάρτας</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Τύπος αρχείου:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Συγχρονισμένη</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Συγχρονισμένη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Διακοπή όλων</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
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
        <translation>Είστε βέβαιοι ότι θέλετε να κάνετε έξοδο;</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Διαμόρφωση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Αντίθεση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ευκρίνεια:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Μείωση θορύβου:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Στοιχεία βίντεο:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Πληροφορίες κάμερας:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Τύπος διασύνδεσης:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Ποιότητα κύριας ροής:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Κύρια ροή (κανονική):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Μέγεθος ανά ημέρα:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Ποιότητα δευτ. ροής:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Δευτερεύουσα ροή:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Ενεργοποίηση παραμέτρων συμβάντος</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Ποιότητα συμβάντος:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Κύρια ροή (συμβάν):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Στοιχεία ήχου:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Κωδικοποίηση ήχου:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Τύπος εισόδου ήχου:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Χρήση DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Πρόγραμμα εγγραφής:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Χρήση NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Πρόγρ. στιγμιοτύπων:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Εμφάνιση ονόματος κάμερας</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Εμφάνιση ημερομηνίας</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Μορφή ημερομηνίας:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Μορφή ώρας:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Εμφάνιση ημέρας εβδομάδας</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Ιδιότητες OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Μέγεθος OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Ενεργοποίηση ζωνών απορρήτου</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Εμφάνιση κειμένου:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική προειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Προειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης παραβίασης</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Ρυθμός baud:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Bit δεδομένων:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit διακοπής:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Έλεγχος ροής:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Πρωτόκολλο:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Διεύθυνση PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Τύπος κάμερας:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Χρήση διακομιστή ροών</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Διακομιστής ροών:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Διακομιστές ροών</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Ευαισθησία </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Ρυθμίσεις
εικόνας</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Παραβίαση</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Απόρρητο</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Κεντρική συσκευή</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Όνομα ομάδας:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Χρόνος παραμονής TV Wall:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Λήξη αρχείων καταγραφής:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Κλίμακα εμφάνισης:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Χρόνος άμεσης αναπαραγωγής:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Χειριστήριο COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Απόδοση δικτύου:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Απόδοση CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Ενεργοποίηση γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Προτεραιότητα αναπαραγωγής NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Αυτόματη εκκίνηση</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Συνέχιση ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Αυτόματος συγχρονισμός ώρας:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Ενεργοποίηση επισήμανσης</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Κανόνας VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Αυτόματη αλλαγή τύπου ροής</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Φάκελος αρχείων βίντεο:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Φάκελος εικόνων:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Φάκελος απομακρυσμένης διαμόρφωσης:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Κίνηση:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Ανωμαλία βίντεο:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Ανωμαλία συσκευής:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Διακομιστής SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Κρυπτογράφηση:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Χωρίς κρυπτογράφηση</translation>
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
        <translation>Θύρα SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Αποστολέας:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Παραλήπτης:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Δοκιμή email</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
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
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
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
        <translation>Τύπος τοποθέτησης</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Λειτουργία ανάπτυξης</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Κυκλική προβολή σε ένα παράθυρο</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Κυκλική προβολή σε πολλά παράθυρα</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Χρόνος παραμονής</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Δεν είναι δυνατή η διαμόρφωση κατά τη ζωντανή προβολή.</translation>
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
        <translation>Προεπιλογή:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Χρόνος παραμονής (δευτ.):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Βασικές πληροφορίες&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Αριθμός σειράς:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Πληροφορίες δικτύου&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Κωδικός πρόσβασης για αλλαγή στοιχείων δικτύου:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Επαναφορά προεπιλεγμένου κωδικού πρόσβασης:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Ανανέωση (Lddp κάθε 15 δευτ.)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>Παράμετροι NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Αριθμός σειράς:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Αναλογικά κανάλια:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>Κανάλια IP:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Πρώτο κανάλι IP:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Κανάλια σε χρήση:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Δίσκοι:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Είσοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Έξοδοι συναγερμού:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>Κανάλια IP</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Πληροφορίες καναλιού</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Αρχεία εγγραφής</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροών</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Διαμόρφωση θυρών</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Θύρα ακρόασης RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Ιδιωτική θύρα:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Άνω όριο ομάδας θυρών:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Κάτω όριο ομάδας θυρών:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Διαμόρφωση καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Συμβάν/Εντολή</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ώρα σύνδεσης:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Αντιγραφή σε:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Δημιουργήστε έναν υπερχρήστη για σύνδεση.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Υπερχρήστης:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>Φόρτωση...</translation>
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
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Αριθμός καμερών προς διαχείριση:</translation>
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
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Αρχεία καταγραφής (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Δευτερεύων τύπος</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου υπολογιστή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Το αρχείο καταγραφής δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Απομακρυσμένο αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Τοπικό αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Λεπτομέρειες συναγερμού</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Ανάγνωση %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Το αρχείο καταγραφής είναι κομμένο: τελειώνει στη μέση. Εμφανίζονται οι γραμμές πριν από το σημείο αποκοπής.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Το αρχείο καταγραφής είναι κατεστραμμένο στη γραμμή %1. Εμφανίζονται οι γραμμές πριν από αυτή.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Το αρχείο καταγραφής είναι κενό.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Το αρχείο δεν είναι αρχείο καταγραφής: δεν περιέχει έγγραφο XML.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Το αρχείο δηλώνει οντότητες, κάτι που τα αρχεία καταγραφής δεν κάνουν ποτέ· δεν θα διαβαστεί.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Το αρχείο καταγραφής είναι μεγαλύτερο από %1 MB και δεν θα διαβαστεί.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Ένα πεδίο του αρχείου καταγραφής είναι μεγαλύτερο από %1 χαρακτήρες· το αρχείο δεν θα διαβαστεί.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου καταγραφής.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Σειριακός αριθμός NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν έχετε δικαίωμα email.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Το email στάλθηκε.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Έναρξη ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Στιγμιότυπο ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Έναρξη εγγραφής προβολής</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Διακοπή εγγραφής προβολής</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Έναρξη φωνητικής επικοινωνίας</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Διακοπή φωνητικής επικοινωνίας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Έναρξη λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Διακοπή λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Στιγμιότυπο αναπαραγωγής</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Αφαίρεση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Το email στάλθηκε</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Αποτυχία αποστολής email</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Έναρξη αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Διακοπή αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Λειτουργία προεπιλογής PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Λειτουργία μοτίβου PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Λειτουργία περιπολίας PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>αποτυχία έναρξης ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Στιγμιότυπο απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Σφάλμα κατά τη λήψη από την κάμερα %1· η λήψη διακόπηκε!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Σφάλμα κατά την αναπαραγωγή της κάμερας %1· η αναπαραγωγή διακόπηκε!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν έχετε δικαίωμα ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Δεν έχετε δικαίωμα ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Δεν έχετε δικαίωμα στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Δεν έχετε δικαίωμα διαμόρφωσης κάμερας.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν έχετε δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Δεν έχετε δικαίωμα αναπαραγωγής αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Δεν έχετε δικαίωμα φωνητικής επικοινωνίας.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Δεν έχετε δικαίωμα συγχρονισμού ώρας.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Δεν έχετε δικαίωμα αντιγράφου ασφαλείας τοπικών στιγμιοτύπων.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Δεν έχετε δικαίωμα αντιγράφου ασφαλείας τοπικών εγγραφών.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Δεν έχετε δικαίωμα εκπομπής ήχου.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Δεν έχετε δικαίωμα διαμόρφωσης χαρτών.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Ορισμένες κάμερες δεν έχουν δικαίωμα ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Η κάμερα δεν έχει δικαίωμα ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Εμφάνιση ιστορικού συναγερμών</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Απαλοιφή συναγερμών</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Μετάβαση στον χάρτη</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Απομακρυσμένο στιγμιότυπο</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι νωρίτερα από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Υποστηρίζεται αναζήτηση απομακρυσμένων αρχείων εγγραφής μόνο εντός διαστήματος μίας ημέρας.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Τα παράθυρα αναπαραγωγής δεν μπορούν να είναι περισσότερα από %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>αποτυχία σύνδεσης.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Αποτυχία συγχρονισμού ώρας.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Έναρξη απομακρυσμένης εγγραφής</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Διακοπή απομακρυσμένης εγγραφής</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>αποτυχία ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Ο συνολικός αριθμός διαδρομών περιπολίας έχει φτάσει ήδη στο μέγιστο.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Η ώρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Η ταχύτητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>Η βάση δεδομένων χρησιμοποιείται ή δεν είναι δυνατή η ανάγνωσή της· το πρόγραμμα δεν μπορεί να ξεκινήσει: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της βάσης δεδομένων ούτε η μετακίνησή της: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της βάσης δεδομένων. Μετακινήθηκε στο %1 και μπορεί να επισκευαστεί.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>Η προετοιμασμένη βάση δεδομένων δεν χρησιμοποιήθηκε, γιατί η έκδοσή της δεν ταιριάζει με τη βάση δεδομένων αναφοράς. Φυλάσσεται στο: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Αποτυχία αντιγραφής της βάσης δεδομένων αναφοράς: η βάση δεδομένων αναφοράς δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Αποτυχία αντιγραφής της βάσης δεδομένων αναφοράς: δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Αποτυχία αντικατάστασης της βάσης δεδομένων: δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Αποτυχία αναβάθμισης της βάσης δεδομένων: δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: η έκδοση της βάσης δεδομένων ΔΕΝ είναι έγκυρη. Διαδρομή βάσης δεδομένων: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: η έκδοσή της είναι νεότερη από τη βάση δεδομένων αναφοράς.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων: δεν είναι δυνατή η αντιγραφή της βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Αποτυχία εισαγωγής της βάσης δεδομένων, κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Το πρόγραμμα πρέπει να επισκευάσει μια βάση δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Αποτυχία επισκευής της βάσης δεδομένων: η κατεστραμμένη βάση δεδομένων δεν μπορεί να ανακατασκευαστεί.</translation>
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
        <translation>Λογικό σφάλμα βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Αποτυχία εισαγωγής στη βάση δεδομένων!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Αποτυχία σύγκρισης βάσεων δεδομένων!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Αποτυχία ερωτήματος στη βάση δεδομένων!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Αποτυχία DNS της συσκευής.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου συσκευής.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Το όνομα συσκευής δεν μπορεί να επαναλαμβάνεται, ούτε ο συνδυασμός διεύθυνσης και θύρας συσκευής.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Το όνομα συσκευής δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό συσκευής.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Ο δείκτης καναλιού είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Ο δείκτης συσκευής είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Η συσκευή δεν είναι συσκευή κωδικοποίησης.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Μια συσκευή σε αυτή τη διεύθυνση αφαιρείται ακόμη. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Μη έγκυρο όνομα καναλιού.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Μη έγκυρη ταχύτητα PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Ο δείκτης προεπιλογής είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Το κανάλι είναι κενό.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Το κανάλι δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Η κάμερα υπάρχει.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ομάδας.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Ο δείκτης ομάδας δεν μπορεί να είναι ίδιος.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Ο δείκτης κάμερας είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου κάμερας.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Ο αποκωδικοποιητής δεν είναι συνδεδεμένος.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Αποτυχία DNS του αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Αποτυχία σύνδεσης στον αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Το όνομα αποκωδικοποιητή δεν μπορεί να επαναλαμβάνεται, ούτε ο συνδυασμός διεύθυνσης και θύρας αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Το όνομα αποκωδικοποιητή δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Ο δείκτης καναλιού αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Ο δείκτης εξόδου αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Ο δείκτης αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Η συσκευή δεν είναι αποκωδικοποιητής.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Ο αποκωδικοποιητής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου εξόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Αποτυχία λήψης ανάλυσης.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου χάρτη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ενεργού σημείου.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Το NVR δεν είναι συνδεδεμένο.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Αποτυχία DNS του NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Αποτυχία σύνδεσης στο NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Το όνομα NVR δεν μπορεί να επαναλαμβάνεται, ούτε ο συνδυασμός διεύθυνσης και θύρας NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Το όνομα NVR δεν μπορεί να επαναλαμβάνεται, ούτε το αναγνωριστικό NVR.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Ο δείκτης NVR είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Η συσκευή δεν είναι NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου διακομιστή ροών.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Ο συνδυασμός διεύθυνσης και θύρας διακομιστή ροών δεν μπορεί να επαναλαμβάνεται.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Μη έγκυρη διεύθυνση διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Μη έγκυρος κωδικός πρόσβασης διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Μη έγκυρη διεύθυνση παραλήπτη.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Μη έγκυρη διεύθυνση αποστολέα.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων στιγμιοτύπων.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου ανίχνευσης κίνησης.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού ανωμαλίας βίντεο.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού εισόδου συναγερμού.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού ανωμαλίας συσκευής.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Μη έγκυρος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Μη έγκυρα δικαιώματα χρήστη.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Σφάλμα επιπέδου χρήστη.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Το επίπεδο χρήστη δεν έχει αυτό το δικαίωμα.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Η κάμερα δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>Ασυμφωνία γλώσσας μεταξύ συσκευής και προγράμματος.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Αποτυχία διαγραφής του αρχείου στιγμιότυπου!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Αποτυχία διαγραφής του αρχείου λήψης/αποσπάσματος!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Πρέπει να διακοπεί η αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Η κάμερα δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Δεν υπάρχουν αρχεία για αναπαραγωγή.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Το πρόγραμμα αναπαραγωγής δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Μη έγκυρες παράμετροι αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Η αναπαραγωγή δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Αποτυχία αποσπάσματος.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Αποτυχία λήψης ροής.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Αποτυχία λήψης.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Το αρχείο δεν βρέθηκε αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Αποτυχία ανοίγματος αρχείου.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Αποτυχία αρχικοποίησης του προγράμματος αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Η κάμερα είναι απενεργοποιημένη ή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Δεν υπάρχουν πόροι για ανάλυση δεδομένων.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Η είσοδος συναγερμού δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Ο χρήστης ακύρωσε την ενέργεια.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Δεν βρέθηκε η ετικέτα εγγραφής.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Αποτυχία εισαγωγής της ετικέτας εγγραφής.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Αποτυχία λήψης πόρου ελέγχου αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Αποτυχία αναζήτησης αρχείων έξυπνης αναζήτησης.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Η συσκευή DVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Η συσκευή NVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Η λειτουργική μονάδα ζωντανής προβολής δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Δεν έχει οριστεί ροή στη λειτουργική μονάδα ζωντανής προβολής.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Ο δείκτης (handle) του παραθύρου είναι κενός.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Αυτό το παράθυρο είναι ήδη σε ζωντανή προβολή.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Το κανάλι ή η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη ή η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Η διεύθυνση της συσκευής είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Η κεφαλίδα των δεδομένων ροής είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Αποτυχία εύρεσης των παραμέτρων της ροής πολυμέσων.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Η ζωντανή προβολή ξεκίνησε σε λειτουργία καναλιού.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Η ζωντανή προβολή ξεκίνησε σε λειτουργία ροής.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή πολυμέσων.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Η ζωντανή προβολή δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Ο δείκτης (handle) είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Ο ήχος αναπαράγεται ήδη.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Αποτυχία έναρξης αναπαραγωγής ήχου.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Αυτή η ροή δεν αναπαράγει ήχο.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Αποτυχία διακοπής αναπαραγωγής ήχου.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Η εγγραφή έχει ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Η εγγραφή δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Αυτή η ενέργεια δεν υποστηρίζεται από τη ροή πολυμέσων.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Το κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Δεν λήφθηκε η ροή.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Η συσκευή δεν διαθέτει δυνατότητα λήψης εικόνας.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Αποτυχία δημιουργίας μηνύματος.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Αποτυχία προσθήκης συνημμένων.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Αποτυχία αποστολής email.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Ο χώρος του σκληρού δίσκου δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών σκληρού δίσκου.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Δεν είναι δυνατή η λήψη διαθέσιμου καναλιού αποκωδικοποίησης!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Ο κωδικός σφάλματος είναι %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης. Ελέγξτε το όνομα χρήστη ή τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Δεν έχετε δικαίωμα. Ο συνδεδεμένος χρήστης δεν έχει δικαίωμα να εκτελέσει την τρέχουσα ενέργεια στη συσκευή.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>Το SDK δεν έχει αρχικοποιηθεί. Καλέστε τη διασύνδεση NET_KX_Init() πριν καλέσετε άλλες διασυνδέσεις.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Λανθασμένος αριθμός καναλιού. Η συσκευή δεν έχει το αντίστοιχο κανάλι ή το κανάλι είναι απενεργοποιημένο.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Ο αριθμός των προγραμμάτων-πελατών που είναι συνδεδεμένα στη συσκευή υπερβαίνει το μέγιστο.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Η έκδοση του SDK δεν ταιριάζει με τη συσκευή.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης με τη συσκευή.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Αποτυχία αποστολής δεδομένων στη συσκευή.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Λήξη χρόνου απόκρισης στο αίτημα λόγω φόρτου της συσκευής ή του δικτύου.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Τα δεδομένα που μεταδόθηκαν είναι λανθασμένα. Σφάλμα στα δεδομένα που στάλθηκαν στη συσκευή ή λήφθηκαν από αυτή.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Λανθασμένη σειρά κλήσεων.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Λήξη χρόνου εντολής συσκευής.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Λανθασμένος αριθμός σειριακής θύρας. Η καθορισμένη σειριακή θύρα δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Λανθασμένος αριθμός θύρας συναγερμού.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Σφάλμα παραμέτρου.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Το κανάλι βρίσκεται σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Δεν υπάρχει σκληρός δίσκος.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Λανθασμένος αριθμός σκληρού δίσκου. Ο αριθμός δίσκου προς διαμόρφωση δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Ο σκληρός δίσκος της συσκευής είναι πλήρης.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Σφάλμα σκληρού δίσκου της συσκευής.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Η συσκευή είναι απασχολημένη (αποκλειστική χρήση πολλαπλής αποκωδικοποίησης).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Αποτυχία τροποποίησης στη συσκευή.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Η μορφή του κωδικού πρόσβασης δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Ο σκληρός δίσκος διαμορφώνεται· η ενέργεια δεν μπορεί να εκτελεστεί.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Σφάλμα δέσμευσης πόρων. Η μνήμη της συσκευής ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Η ενέργεια στη συσκευή απέτυχε.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Το πρόγραμμα απέτυχε να λάβει φωνή ή να ανοίξει την έξοδο ήχου κατά τη φωνητική επικοινωνία ή την εκπομπή φωνής.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Η συσκευή εκτελεί φωνητική επικοινωνία με άλλο πρόγραμμα-πελάτη.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Η ώρα που εισαγάγατε δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Δεν υπάρχει το καθορισμένο αρχείο για αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Αποτυχία δημιουργίας αρχείου.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Αποτυχία ανοίγματος αρχείου.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Η προηγούμενη ενέργεια δεν έχει ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Αποτυχία λήψης του τρέχοντος χρόνου αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Αποτυχία αναπαραγωγής.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Η μορφή του αρχείου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Η διαδρομή είναι λανθασμένη.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Σφάλμα δέσμευσης πόρων. Η μνήμη του υπολογιστή ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Σφάλμα λειτουργίας κάρτας ήχου. Η λειτουργία αναπαραγωγής ήχου δεν ταιριάζει με τη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Η προσωρινή μνήμη δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Αποτυχία δημιουργίας υποδοχής (socket).</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Αποτυχία ρύθμισης υποδοχής (socket).</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Ο αριθμός συνδέσεων ή συνδέσεων ζωντανής προβολής υπερβαίνει το μέγιστο που υποστηρίζει το SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Ο χρήστης δεν υπάρχει. Το αναγνωριστικό συνδεδεμένου χρήστη έχει καταργηθεί ή δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Αποτυχία εγγραφής στη μνήμη flash της συσκευής κατά την αναβάθμιση.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Αποτυχία αναβάθμισης της συσκευής.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Η κάρτα αποκωδικοποίησης έχει ήδη αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Ο αριθμός συνδεδεμένων χρηστών έχει φτάσει στο μέγιστο.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Αποτυχία λήψης της διεύθυνσης IP ή MAC του τοπικού υπολογιστή.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Το κανάλι της συσκευής δεν έχει ξεκινήσει κωδικοποίηση.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>Η διεύθυνση IP δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>Η διεύθυνση MAC δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Ασυμφωνία γλώσσας. Η γλώσσα του υλικολογισμικού δεν ταιριάζει με τη γλώσσα της συσκευής.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Ο αριθμός καναλιών αναπαραγωγής έχει φτάσει στο μέγιστο.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Δεν υπάρχει αρκετός χώρος για αντίγραφο ασφαλείας του αρχείου.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Δεν υπάρχει συσκευή αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Το βάθος bit της εικόνας δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Οι διαστάσεις υπερβαίνουν τα 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Το μέγεθος της εικόνας υπερβαίνει τα 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Αποτυχία φόρτωσης του SDK αναπαραγωγής από τον τρέχοντα φάκελο.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Αποτυχία φόρτωσης του Vemrid.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Η κάρτα ήχου χρησιμοποιείται αποκλειστικά από άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Αποτυχία συμμετοχής στην ομάδα multicast.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Αποτυχία δημιουργίας αρχείου καταγραφής.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Αποτυχία δέσμευσης υποδοχής (socket).</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Η υποδοχή (socket) έκλεισε.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Το αναγνωριστικό χρήστη εκτελεί ήδη ενέργεια.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Αποτυχία ακρόασης.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Σφάλμα προγράμματος SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Αποτυχία εγγραφής αρχείου.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Απαγορεύεται η διαμόρφωση σκληρού δίσκου μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Υπάρχει χρήστης με το ίδιο όνομα στη διαμόρφωση απομακρυσμένων χρηστών.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Το μοντέλο συσκευής δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Η γλώσσα δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Η έκδοση λογισμικού δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Το κανάλι IP δεν είναι συνδεδεμένο κατά τη ζωντανή προβολή.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Έχει επιτευχθεί το όριο ετικετών εγγραφής σε αυτό το αρχείο εγγραφής.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Ο αριθμός συστοιχιών έχει φτάσει στο όριο.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Ο αριθμός εικονικών δίσκων έχει φτάσει στο όριο.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Οι υποδοχές εικονικών δίσκων είναι πλήρεις.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας βρίσκεται σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας έχει οριστεί ως εφεδρικός.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας δεν είναι ελεύθερος.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Δεν είναι δυνατή η μετάβαση από τον τρέχοντα τύπο συστοιχίας στον νέο.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Η μετάβαση τέθηκε σε παύση.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Η μετάβαση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Η ενέργεια απέτυχε! Διαγράψτε πρώτα τον εικονικό δίσκο της συστοιχίας.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Ο φυσικός δίσκος προορισμού ανήκει σε εικονικό δίσκο και λειτουργεί.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Ο καθορισμένος φυσικός δίσκος έχει εκχωρηθεί σε εικονικό δίσκο.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Ο αριθμός φυσικών δίσκων δεν αντιστοιχεί στο καθορισμένο επίπεδο RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Ο καθορισμένος εικονικός δίσκος λειτουργεί.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Εκτελείται αρχικοποίηση στο παρασκήνιο (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Δεν είναι δυνατή η δημιουργία εικονικού δίσκου με μονάδα ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Η μετάβαση δεν είναι απαραίτητη.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Οι φυσικοί δίσκοι δεν είναι του ίδιου τύπου.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Δεν υπάρχει εικονικός δίσκος στην καθορισμένη συστοιχία.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Ο χώρος του δίσκου είναι πολύ μικρός για να οριστεί ως εφεδρικός.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Ο δίσκος έχει ήδη οριστεί ως εφεδρικός για μια συστοιχία.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Λείπει δίσκος από μια συστοιχία.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Ανεπαρκή δικαιώματα.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Η παράμετρος εισόδου δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Αποτυχία δέσμευσης μνήμης.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Αποτυχία ανοίγματος του αρχείου.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Αποτυχία δημιουργίας νήματος ή συμβάντος.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Τα δεδομένα του αρχείου είναι άγνωστα.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Αποτυχία ανάγνωσης αρχείου.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών αρχείου.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Δεν βρέθηκε αρχείο που να ταιριάζει.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Δεν είναι δυνατή η μετάβαση στην καθορισμένη θέση.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Αποτυχία λήψης μεγέθους ροής.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Αποτυχία λήψης κεφαλίδας ροής.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Σφάλμα φακέλου αρχείων.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Μη υποστηριζόμενη έκδοση.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Αποτυχία σύνδεσης με το μέσο.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Σφάλμα φόρτωσης κατά την αρχικοποίηση του διακομιστή ροών.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Σφάλμα διακομιστή ροών.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Η συνεδρία τερματίστηκε.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Το ερώτημα SQL είναι λανθασμένο.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Η βάση δεδομένων είναι κλειδωμένη.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Σφάλμα βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Αποτυχία επανεκκίνησης του διακομιστή ροών.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Αποτυχία λήψης κατάστασης του διακομιστή ροών.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Σφάλμα δικτύου.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Οι παράμετροι είναι λανθασμένες.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Σφάλμα χειρισμού αρχείου βίντεο.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Το κανάλι βίντεο βρίσκεται στο βίντεο.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Σφάλμα βιβλιοθήκης ανάλυσης καρέ.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Σφάλμα δημιουργίας νήματος ανίχνευσης δίσκων.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Απαιτείται επισκευή του ευρετηρίου.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Σφάλμα αρχικοποίησης του αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Σφάλμα δημιουργίας του αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Η παράμετρος είναι κενή ή σε λανθασμένη μορφή.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Το διακριτικό πρόσβασης δεν είναι έγκυρο ή έληξε· λάβετε ξανά διακριτικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Μη έγκυρος σειριακός αριθμός συσκευής.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Σφάλμα κλήσης API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Οι πόροι του συστήματος δεν επαρκούν· όλες οι ζωντανές προβολές θα διακοπούν.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Ορισμός προγράμματος εγγραφής</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Αναπαραγωγή απομακρυσμένου αρχείου</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Λήψη απομακρυσμένου αρχείου</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Απομακρυσμένη εγγραφή</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Αντίγραφο ασφαλείας τοπικών στιγμιοτύπων</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Αντίγραφο ασφαλείας τοπικών εγγραφών</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων συσκευής</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροών</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Τερματισμός προγράμματος</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρυθμίσεις τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων χάρτη</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Εισαγωγή | Εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Χειρισμός όλων των αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Χειρισμός όλων των χρηστών</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Υπερχρήστης</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>Ο χρήστης κλειδώθηκε μετά από πάρα πολλές αποτυχημένες συνδέσεις. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Δεν ήταν δυνατή η αποστολή του αιτήματος στον διακομιστή ροών.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Ο διακομιστής ροών δεν απάντησε εγκαίρως.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>Η απάντηση του διακομιστή ροών είναι κακοσχηματισμένη.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Ο διακομιστής ροών έκλεισε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Ο διακομιστής ροών δεν μπορεί να δεχτεί αυτές τις θύρες.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Έναρξη εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Διακοπή εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Η βάση δεδομένων δεν υπάρχει ή είναι μόνο για ανάγνωση.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα συσκευής κυμαίνεται από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>επιστροφή</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Ανενεργή</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργή</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Επιλέξτε μια συσκευή.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Η μάσκα υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Αποτυχία τροποποίησης παραμέτρων δικτύου!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Οι παράμετροι δικτύου τροποποιήθηκαν.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Ενεργοποίηση...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Η ενέργεια απέτυχε!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Η συσκευή ενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Αυτή η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Αυτές οι συσκευές υπάρχουν ήδη.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να προσθέσετε αυτή τη συσκευή;</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να προσθέσετε αυτές τις συσκευές;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>QtLddpItemModel</name>
    <message>
        <source>ID</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Κατάσταση ασφαλείας</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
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
        <translation>Αργία</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Όλη την ημέρα</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Εργάσιμες ημέρες</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Συμβάντα</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Πρότυπο %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Επιλογή προτύπων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Προγραμματισμένο στιγμιότυπο</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Στιγμιότυπο συμβάντος</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Πρότυπο ημέρας</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Εργάσιμη ημέρα</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Πρότυπο συναγερμού</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Πρότυπο01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Πρότυπο02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Πρότυπο03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Πρότυπο04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Πρότυπο05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Πρότυπο06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Πρότυπο07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Πρότυπο08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Πρότυπο09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Επεξεργασία προτύπων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Το όνομα προτύπου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Το όνομα προτύπου υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Αποτυχία αποθήκευσης προτύπου προγράμματος.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Το πρότυπο προγράμματος τροποποιήθηκε. Θέλετε να το αποθηκεύσετε τώρα;</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Θέλετε να αλλάξετε πρότυπο;</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός καμερών.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Κανάλια που απέτυχαν:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Αρχεία εικόνας(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Προβολή αρχείου στιγμιότυπου</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Το αρχείο εικόνας είναι κενό.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Το αρχείο εικόνας είναι μεγαλύτερο από %1 MiB.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Το αρχείο δεν είναι εικόνα.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Το αρχείο δεν είναι εικόνα PNG, JPEG ή BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>Η εικόνα είναι μεγαλύτερη από %1 x %1 pixel.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Το αρχείο εικόνας είναι κομμένο: η εικόνα του είναι ελλιπής.</translation>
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
        <translation>Δίκτυο</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Όλες οι κάμερες</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν έχετε δικαίωμα ζωντανής προβολής.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
</context>
</TS>
