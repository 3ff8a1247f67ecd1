<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Длительность: от 0 до 60.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>Без предзаписи</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 с</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>Длительность: от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Полный кадр</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Видео и аудио</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Переменный</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>Пользовательский</translation>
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
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Макс. битрейт: от %1 до %2.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Интервал I-кадров не может быть пустым.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Интервал I-кадров: от 1 до 400.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Макс. битрейт не может быть пустым.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Макс. битрейт: от 32 до 16384.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 с</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 с</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Интервал: от %1 до %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Количество: от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Длина пароля: от 8 до 16 символов. Пароль может состоять из цифр, строчных и прописных букв и специальных символов; нужно использовать хотя бы два вида символов.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>Используйте только печатные символы ASCII: буквы, цифры, пробелы и символы английской клавиатуры.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Надёжный</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Войдите в учётную запись %1.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>Не удалось получить список регионов.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>Выберите регион</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>Ошибка входа в %1: регион учётной записи не обслуживается этим клиентом.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>Сначала войдите в %1.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>Выберите хотя бы одно устройство.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Номер порта: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Имя устройства / серийный номер</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID устройства:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Адрес сервера:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Доменное имя устройства:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>Не удалось изменить устройство!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Ошибка добавления!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Устройства с ошибкой:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>На этом устройстве идёт просмотр или запись канала. Остановите их, прежде чем продолжить!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Устройство участвует в голосовой трансляции. Сначала остановите её.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Такое устройство уже существует.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>ID устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>Доменное имя устройства не может быть пустым.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>Такой ID устройства уже существует.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Имя пользователя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Частный домен</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Адрес DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>Не удалось изменить NVR!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Такой NVR уже существует.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Идентификатор устройства не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Не удалось изменить потоковый медиасервер!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>Включить автопросмотр</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Автоскрытие</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Выключить автопросмотр</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Очистить информацию о тревогах?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Очистить информацию о событиях?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>Просмотр тревоги: эта функция появится в следующей версии клиента.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на эл. почту.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить эл. почту?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>Примечание не сохранено в журнале тревог: тревога записана для другого пользователя или не записана вовсе.</translation>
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
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Источник тревоги</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Подробности тревоги</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Содержание тревоги</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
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
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Эта операция остановит весь циклический просмотр. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Не удалось начать воспроизведение!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Выберите видеофайл</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Начать локальное воспроизведение</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Остановить локальное воспроизведение</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Не удаётся декодировать изображение видеофайла.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>Начать запись просмотра</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Остановить запись просмотра</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Трансляция начата.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Трансляция остановлена.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>Трансляция на устройства: %1.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>Трансляция не идёт. Отметьте устройства для трансляции.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Достигнуто максимальное число маршрутов патрулирования.</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Камера01</translation>
    </message>
</context>
<context>
    <name>CConfigTransfer</name>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Нет права на импорт файла конфигурации.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Выберите файл базы данных</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Файлы базы данных</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Импорт в базу данных</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>Не удалось импортировать базу данных: импорт этого файла не допускается. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Импорт в базу данных.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>База данных импортирована. Перезапустите программу.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Импорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Нет права на экспорт файла конфигурации.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Экспорт файла базы данных</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Файлы конфигурации</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>База данных экспортирована.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Экспорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1 — не текст.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1 длиннее %2 байт.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>Номер порта — не число от 1 до 65535.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>Тип входа — не число.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>Неизвестный тип входа.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>Адрес multicast</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR «%1»: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>Устройство «%1»: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>Не удаётся прочитать устройства из базы данных: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>Не удалось импортировать базу данных: эти строки содержат непригодные значения:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>и ещё %1.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>Номер порта — не число от 0 до 65535.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>Потоковый медиасервер «%1»: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>Пользователь «%1»: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>Группа «%1»: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>Уровень пользователя неизвестен.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>Индекс группы</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>Не удаётся прочитать определения таблиц клиента: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>Таблица «%1» содержит значения, не помещающиеся в свои столбцы (строк): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать таблицу «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Эта операция остановит весь циклический просмотр. Продолжить?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Основной вид: просмотр и воспроизведение; операции с видео </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(снимки, запись, управление PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Э-карта: ведение и показ электронных карт и горячих точек; операции с картой </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(масштабирование карты, просмотр горячих точек, показ тревог и т. д.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Поиск событий: поиск и воспроизведение записей по событиям.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Воспроизведение: поиск и воспроизведение удалённых записей.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Импорт камер: добавление, изменение и удаление групп; импорт/экспорт камер.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Поиск в локальном журнале: поиск, просмотр и резервное копирование локальных журналов (тревог, операций, системы).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>Пользователи: добавление, изменение и удаление пользователей, назначение прав.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Управление DVR: добавление, изменение и удаление кодирующих устройств; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(сеть, тревожные входы/выходы, HDD и т. д.) добавленного устройства.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Управление NVR: добавление, изменение и удаление серверов хранения; настройка параметров </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(расписание записи, сеть, HDD и т. д.) добавленного сервера хранения.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Потоковый медиасервер: добавление, изменение и удаление потоковых медиасерверов; настройка параметров </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Настройка камер: параметры камер </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(качество изображения, расписание записи, детектор движения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Настройка общих параметров </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(пути сохранения файлов, звук тревоги, эл. почта и т. д.).</translation>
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
        <translation>Изменить пользовательскую раскладку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Имя раскладки</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Раскладка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>Не удалось записать файл пользовательской раскладки.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Сохранить изменения раскладки?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Удалить выбранную пользовательскую раскладку?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Не удалось экспортировать базу данных: нет доступа к файлу. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Не удалось экспортировать базу данных: нет доступа к папке. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Не удалось экспортировать базу данных: файл базы данных не существует. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Не удалось экспортировать базу данных: файлы базы данных не обработаны. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Не удалось экспортировать базу данных: не удалось сжать файлы базы данных. Код ошибки: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>Неверные параметры: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>Не удалось импортировать базу данных: не удалось распаковать файлы базы данных. Код ошибки: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>Нет импортированной базы данных. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Нераспознанная база данных: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Нет файлов для импорта.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>Номер порта: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Успешно добавлено!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Не импортированы устройства:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Нет права на добавление устройств.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Нет права на удаление устройств.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>На этом устройстве идёт просмотр или воспроизведение канала. Удалить его?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет права на удалённую настройку.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удалённая настройка</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1: сеанс истёк. Войдите снова.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Нет права на изменение устройств.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Активация...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Операция не выполнена!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Устройство активировано.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>Выберите одно устройство.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>Сначала выберите устройство.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>Активировать можно только неактивные устройства.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Состояние охраны</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка на охрану</translation>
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
        <translation>На охране</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Снято с охраны</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Поставить на охрану</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Снять с охраны</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Импорт в группу</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Не удалось получить сведения об устройстве.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Общий объём дисков (ГБ):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Свободно всего (ГБ):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Не удалось получить сведения об объёме дисков.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>Объединение:</translation>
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
        <translation>Отпр.: %1 кбит/с</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>Приём: %1 кбит/с</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Локальные снимки</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>Поиск снимков возможен только в пределах одного месяца.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Время создания:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Размер (КБ):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Выберите снимок.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>Нет права на резервное копирование снимков.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Некоторые файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Не удалось удалить файл!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Локальные клипы</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Размер (МБ):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>Выберите клип.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Нет права на резервное копирование записей.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>клип</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>Размер файлов должен быть меньше 5 МБ.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Связанная камера</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Имя горячей точки</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Цвет горячей точки</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Сведения о карте</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>Путь к файлу длиннее %1 байт.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>Файл карты больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>Изображение карты больше %1 x %1 пикселей.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Не удалось загрузить файл карты.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>Файл карты — не изображение PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>Файл карты обрезан: изображение неполное.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Связанная карта</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Имя горячей зоны</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Цвет горячей зоны</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Недопустимое имя.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Ошибка голосовой связи.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Несколько ключевых слов разделяйте пробелами.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Поиск горячей точки...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить карту</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>Горячие точки и горячие зоны этой карты будут удалены. Удалить эту карту?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Удалить эту горячую точку?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Удалить горячие зоны?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Нет ни одной карты.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить горячую зону</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Нет карт, или все карты уже связаны с горячими зонами.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Нет ни одной камеры.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Добавить горячую точку</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Нет камер, или все камеры уже связаны с горячими точками.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Изменить горячую точку</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить горячую зону</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Устройство </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> — время синхронизировано.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> — ошибка синхронизации времени.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Сменить канал</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Нет права на удалённый снимок.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Канал_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Начать удалённую запись</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Остановить удалённую запись</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Во время воспроизведения по запросу произошла сетевая ошибка, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>Истекло время ожидания потока.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Не удаётся декодировать изображение видеофайла.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Остановить воспроизведение и продолжить?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Нулевой канал не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск удалённых записей</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Файлы не найдены.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>Ни один канал не доступен.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Ни на один канал нет права удалённого воспроизведения.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить скачивание удалённых файлов</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Детектор движения</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Очистить текст</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Группа с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Запуск мастера</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>Вас приветствует </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> — мастер добавления камер</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>Этот мастер поможет добавить камеры наблюдения и настроить всё необходимое для их нормальной работы.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Обновить имена камер</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет права на добавление групп.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Достигнуто максимальное число групп.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Не удалось создать группу!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Нет права на изменение групп.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Нет права на изменение камер.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Нет права на удаление камер.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Эта камера используется для просмотра или воспроизведения. Удалить её?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Нет права на удаление групп.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>В этой группе есть камеры, используемые для просмотра или воспроизведения. Удалить группу?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Удалить камеру</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Не удалось обновить имя камеры!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Нет права на операции с камерами.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>В этой группе есть камеры, используемые для просмотра или воспроизведения.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Не удалось переместить камеры!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В этой группе уже максимальное число камер.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>Камеры с ошибкой:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Импорт выполнен!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>В этой группе идёт циклический просмотр. Остановить его?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Все каналы этого устройства уже есть в группе.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Выберите группу.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Выберите одну группу.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Нет права на добавление групп.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Выберите камеру.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Одна из камер этой группы используется для просмотра. Остановить его?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Выбранные каналы уже есть в группе.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>Нет права на добавление устройств.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Достигнуто максимальное число устройств.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Добавить DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Нет права на изменение устройств.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Нет права на удаление устройств.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>На этом устройстве идёт просмотр или воспроизведение канала. Удалить его?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Нет права на удалённую настройку.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удалённая настройка</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Не удалось добавить метку!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Скачивание завершено!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Ошибка при воспроизведении камеры %1, воспроизведение остановлено!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Ошибка при скачивании с камеры %1, скачивание остановлено!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Клавиатура сейчас в режиме переключения окон.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Клавиатура сейчас в режиме управления PTZ.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>Таблица не совпадает:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>Нет таблицы:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Нулевой канал</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: диск заполнен</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детектор движения</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Тревога VCA: пересечение линии</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Тревога VCA: вторжение</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Тревога: расфокусировка</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Тревога: обнаружение лица</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Тревога: смена сцены</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Тревога: сбой аудио</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Тревога: резкое изменение звука</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Тревога: диск не отформатирован</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Тревога: ошибка чтения/записи диска</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Тревога: саботаж</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несовпадение видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Сбой видеосигнала</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Сбой массива</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Несовпадение разрешения входа и записи</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, устройство: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, NVR: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Не удалось поставить на охрану, декодер: %s, код ошибки: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>Дискретные тревоги</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>Аналоговые тревоги</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>Тревоги неисправностей</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>Плата извлечена</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>Плата установлена</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>Превышен верхний предел температуры</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>Превышен нижний предел температуры</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>Сбой вентилятора</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>Сбой подсистемы</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>Сбой оптики</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>Сбой передней панели</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Ошибка базы данных, переустановите базу данных. Код:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Выполняется обновление базы данных.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Образ базы данных на диске повреждён, попытка восстановления.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Вступит в силу после перезагрузки.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Инициализация параметров, подождите...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Запуск клиента...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Восстановление состояния...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Клиент уже запущен.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Разрешение экрана меньше 1024*768. Всё равно запустить программу?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>Не удаётся запустить клиент: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Не удалось выделить память, перезапустите программу.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Ошибка базы данных, перезапустите программу. Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Неизвестная ошибка, перезапустите программу. Код ошибки первого уровня: %1. Код ошибки второго уровня: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Имя раскладки</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Добавить пользовательскую раскладку</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>Раскладка с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Пароль по умолчанию восстановлен.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Не удалось восстановить пароль по умолчанию!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>Пароль сброшен.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Операция не выполнена!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Ошибка экспорта.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Экспорт файла</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Экспорт завершён.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Импорт файла</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>Слишком длинный путь к файлу. Выберите файл с путём короче 260 байт.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>Импорт выполнен.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Время метки:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Имя метки:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Имя метки не может быть пустым.</translation>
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
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Подробности тревоги</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Поиск в журнале возможен только в пределах одного месяца.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Поиск в локальном журнале</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> — не существует.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Нет записей журнала для резервного копирования.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Резервное копирование локального журнала</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Резервная копия создана.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Ошибка резервного копирования: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>Строки содержат текст, который нельзя записать в файл.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Разделяйте ключевые слова пробелами.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Выберите файл для резервной копии журнала</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Путь к файлу не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Тревога датчика</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Тревога: диск заполнен</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Тревога: потеря видео</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Тревога: детектор движения</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Тревога: диск не отформатирован</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Тревога: ошибка чтения/записи диска</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Тревога: саботаж</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Тревога: несовпадение видеостандарта</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Тревога: несанкционированный доступ</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Тревога: сбой видеосигнала</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Тревога: ошибка записи</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>Тревога VCA: пересечение линии</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>Тревога VCA: вторжение</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>Тревога: обнаружение лица</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>Тревога: расфокусировка</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Тревога: смена сцены</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>Тревога: сбой аудио</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>Тревога: резкое изменение звука</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Сетевой просмотр</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Настройка параметров канала</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Открытие файла снимка</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Резервное копирование локальных файлов</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Настройка параметров устройства</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Управление Э-картами</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка на охрану</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Разблокировка</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Журнал тревог</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Системный журнал</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>Показать панель групп</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Скрыть панель групп</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Остановить цикл</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Запустить цикл</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на эл. почту.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Настроить эл. почту?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>Ошибка поиска!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание по меткам.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Эта операция остановит просмотр. Продолжить?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Эта операция остановит текущий цикл группы. Продолжить?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>В этой группе идёт циклический просмотр. Остановить его?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>Не удалось получить состояние потока.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>Нет права на закрытие программы.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Локальные клипы</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Снимки</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Все — основной поток</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Все — дополнительный поток</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Настройки применены, вступят в силу после переподключения.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Начать показ</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Остановить показ</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Достигнуто максимальное число цифровых каналов.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Сведения о канале</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Канал устройства</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP-канал %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>Камера этого канала не входит ни в одну группу.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>Группы, содержащие камеру этого канала: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>Не удалось сохранить IP-каналы!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>Ошибка поиска записей!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Параметры NVR</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>Не удалось прочитать IP-каналы!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Достигнуто максимальное число NVR.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Удалить выбранный NVR?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Ошибка входа!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>Вызвать предустановку</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Добавить/изменить предустановку</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Вызвать шаблон</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Остановить шаблон</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Начать запись шаблона</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Остановить запись шаблона</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Вызвать патрулирование</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Остановить патрулирование</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Изменить точку патрулирования</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D-позиционирование</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Стеклоочиститель</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Добавить предустановку</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Изменить предустановку</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Предустановка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Предустановка удалена.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Не удалось удалить предустановку: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Остановите запись шаблона!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Время патрулирования: от 1 до 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Скорость патрулирования: от 1 до 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Добавить точку патрулирования</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Предустановка </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>У этой камеры нет PTZ.</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет права на удалённое воспроизведение.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Выберите камеру для поиска.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Номер карты не может быть пустым.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Окон воспроизведения не может быть больше %1.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Не удалось включить синхронное воспроизведение!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Не удалось установить громкость!</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Ограничение скорости при скачивании.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ограничение скорости установлено.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось установить ограничение скорости.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>— время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Периоды пересекаются.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>Скачивание периода 1 не выполнено: нет видео для скачивания.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>Скачивание периода 2 не выполнено: нет видео для скачивания.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>Скачивание периода 3 не выполнено: нет видео для скачивания.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>Скачивание периода 4 не выполнено: нет видео для скачивания.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Начать скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Остановить скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Ошибка скачивания.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Сначала остановите скачивание по меткам.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Поиск удалённых записей</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ошибка поиска файлов по меткам.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Не найдены файлы камер:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>Поиск завершён.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>Нет файлов интеллектуального поиска.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>Не удалось добавить метку: видео не воспроизводится.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Сначала остановите скачивание.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет права на удалённое воспроизведение.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Развёртка «рыбьего глаза»</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Воспроизведение завершено.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Во время воспроизведения по запросу произошла сетевая ошибка, воспроизведение прервано.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Сначала нарисуйте область поиска.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Изменение меток</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Нет права на удалённый снимок.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Удалённый снимок</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Нет права на удалённую запись.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Не удаётся декодировать изображение видеофайла.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Скачать по метке</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Выключить звук</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Ошибка просмотра!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Недостаточно места на диске для записи.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>Эта камера ведёт запись; чтобы продолжить, запись будет остановлена. Продолжить?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>Не удалось начать запись.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Не удалось включить звук.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Время синхронизировано.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>Выключить зум</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>Включить зум</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>Развёртка «рыбьего глаза» недоступна во время циклического просмотра.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>Не удалось запустить 3D-позиционирование.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Развёртка «рыбьего глаза»</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Покадровое воспроизведение</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Скачать по метке</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>По расписанию</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Детектор движения</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Тревога приближения</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Тревога | Движение</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Тревога выдачи наличных</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Тревога и движение</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Тревога приёма наличных</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Интеллектуальная запись</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Тревога вибрации</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Тревога среды</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Интеллектуальная тревога</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>Не удаётся декодировать изображение видеофайла.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Скачивание файлов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Имя метки</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Время метки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Ограничение скорости (кбит/с):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Выберите файл для скачивания.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Не удалось начать удалённое скачивание!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Остановлено вручную</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ограничение скорости установлено.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Не удалось установить ограничение скорости.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка потокового медиасервера</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Ошибка удалённой настройки!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Достигнуто максимальное число потоковых медиасерверов.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Добавить потоковый медиасервер</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Через этот потоковый медиасервер идёт просмотр камеры.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Изменить потоковый медиасервер</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Через потоковый медиасервер идёт просмотр камер. Удалить его?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Удалить выбранный потоковый медиасервер?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Удалить потоковый медиасервер</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Удалено. Вступит в силу после переподключения.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Стандартная раскладка:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Пользовательская раскладка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Видеофайл не содержит звука.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Нарисовать область</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Очистить область</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Следующее событие</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Не удалось начать голосовую связь.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>Линейный вход</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Адрес PTZ: от 0 до 255.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Настройка параметров видео </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(яркость, оттенок, контраст, насыщенность и т. д.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Настройка качества изображения, разрешения и других параметров видео.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Настройка расписания записи.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Настройка параметров отображения: OSD, маски конфиденциальности и т. д.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Настройка детектора движения </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(расписание охраны, действия по тревоге, область обнаружения и т. д.).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Настройка обнаружения саботажа </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Настройка обнаружения потери видео </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(время охраны, действия по тревоге и т. д.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Настройка параметров PTZ (скорость порта, протокол, адрес PTZ и т. д.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Настройка параметров подключения </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(протокол, тип потока, использование потокового медиасервера и т. д.).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>Не удалось прочитать настройки этой страницы с устройства.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Настройки качества изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Настройки записи изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Настройки отображения изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Настройки движения изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Настройки саботажа изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Настройки потери видео изменены. Сохранить?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Настройки PTZ изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Настройки подключения изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Ошибка сохранения!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Настройка обнаружения саботажа</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Настройка обнаружения потери видео</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Удалённая настройка</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление потоковыми медиасерверами</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>Настройка сетевого подключения</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Сохранено. Вступит в силу после переподключения.</translation>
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
        <translation>Настройка OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Настройка вывода текста</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Настройка зон маскирования</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Чувств. (%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Настройка детектора движения</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Изображение: яркость</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Изображение: контраст</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Изображение: насыщенность</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Изображение: оттенок</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Не удалось задать параметры камеры. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Настройка качества</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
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
        <translation>Сохранено. Параметры вступят в силу после перезагрузки устройства.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Ошибка сохранения! Камеры с ошибкой:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Настройка доступа к камере...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>Параметры доступа к камере заданы.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Не удалось задать параметры доступа к камере.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Камера не добавлена в NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Тип записи не поддерживается.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Настройка записи</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ММ-ДД-ГГГГ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>ДД-ММ-ГГГГ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ГГГГ ММ ДД</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ММ ДД ГГГГ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>ДД ММ ГГГГ</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Нарисовать зону маскирования</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Разместить OSD/имя/текст</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>small</source>
        <translation>мелкий</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>large</source>
        <translation>крупный</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>Прозрачный, мигающий</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>Прозрачный, не мигающий</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>Мигающий, непрозрачный</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>Непрозрачный, не мигающий</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программное</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Изображение: резкость</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Изображение: шумоподавление</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Не удалось получить поток, переподключение.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Переподключение выполнено.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Состояние сигнала</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Состояние оборудования</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Битрейт (кбит/с)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Число подключений</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Подключённые IP-камеры</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Нет записи</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потеря</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Порт SMTP: от 1 до 65535.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Имя не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Пароль не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Адрес не может содержать символ (&apos;).</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>Эти настройки не сохранены: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Путь к видеофайлам изменён, перезапустите клиент.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Производительность ЦП изменена, запустите воспроизведение заново.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Производительность сети изменена, запустите просмотр заново.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>Параметр «Отключать фоновые видео в одиночном просмотре» изменён. Новые настройки вступят в силу после переподключения.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>Новые настройки вступят в силу после переподключения.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Системные настройки сброшены к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Звук тревоги</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>Часто используемые параметры</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(срок хранения журнала, качество изображения и т. д.).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(масштаб отображения, производительность воспроизведения и т. д.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Пути сохранения записей, снимков,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>файлов удалённой настройки и т. д.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Звук тревоги для детектора движения, сбоя видео,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>тревожного входа и сбоя устройства.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Параметры отправки и приёма e-mail.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>Полмесяца</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Открыть аудиофайл</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Недостаточно места в папке видеофайлов.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Недостаточно места в папке снимков.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Всё равно сохранить пути?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Сохранить изменённые системные настройки?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Проверка e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Тестовое письмо отправлено.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>Имя вложения</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>Содержимое вложения.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>Имя почтового сервера неизвестно.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Почтовый сервер отклонил подключение.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>Почтовый сервер не поддерживает STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>Сертификату почтового сервера нет доверия.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>Не удалось установить защищённое соединение с почтовым сервером.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>Почтовый сервер недоступен.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Почтовый сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Почтовый сервер отклонил вход.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>Вход без шифрования не выполняется: выберите SSL или STARTTLS.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Почтовый сервер отклонил письмо.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>Не удалось записать вложение.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>Одно из полей настроек почты недопустимо.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>Почтовой библиотеке не удалось отправить письмо.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>слишком длинная для путей её файлов, не более %1 байт</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>Добавить метку по умолчанию</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>Добавить свою метку</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Удалить метку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Пользователь с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Пароль не может быть короче 6 символов.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Ошибка регистрации!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>Не удалось добавить права пользователя!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>Не удалось изменить уровень пользователя!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Не удалось изменить имя пользователя!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Не удалось изменить пароль пользователя!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>Не удалось изменить права пользователя!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Сохранено!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Регистрация администратора</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрировать</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Смена пользователя</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Зарегистрируйте суперпользователя.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>Пароль не может быть короче 6 символов.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Не удалось зарегистрировать суперпользователя.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Идёт просмотр или воспроизведение камер. Остановить?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Пользователь не существует.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Ошибка входа.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Разблокировка</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Выход пользователя</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Удалить выбранного пользователя?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Ввод не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Ввод не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>Загрузка...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Открыть файл снимка</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Открыть видеофайл</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>С&amp;истема</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Сменить пользователя</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Импорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Экспорт файла конфигурации клиента</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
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
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Основной вид</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Э-карта</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Импорт камер</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Управление DVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Потоковый медиасервер</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Постановка на охрану</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>Голосовая трансляция</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Открыть мастер</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Устройство участвует в голосовой трансляции или голосовой связи. Сначала остановите их.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>Приблизить (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>Отдалить (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>Вызвать предустановки</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>Задать предустановку</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>Запустить/остановить патрулирование</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>Изменить патрулирование</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>Добавить предустановки</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Предустановка </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>Патрулирование </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>«Рыбий глаз»</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>не удалось прочитать тип установки.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>не удалось задать тип установки.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>Предустановка %1 : %2 с</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>Маршрут патрулирования изменён не полностью; показано то, что сейчас хранит камера.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>Ошибка патрулирования: сначала выберите окно PTZ.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>«Рыбий глаз»</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>Панорама 180°</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>Панорама 360°</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>Панорама 360° + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>Панорама 360° + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>Панорама 360° + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>Панорама 360° + 8 PTZ</translation>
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
        <translation>«Рыбий глаз» + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>«Рыбий глаз» + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>Панорама + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>Панорама + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>не удалось задать предустановку.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>не удалось удалить предустановку.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>Начать трансляцию</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Нет права на трансляцию.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Не удалось начать трансляцию!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>Отметьте, чтобы вести трансляцию на все устройства; снимите отметку, чтобы остановить</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: отметьте, чтобы вести трансляцию на это устройство; снимите отметку, чтобы остановить</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Серийный номер устройства</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>Опасный</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Надёжный</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>Ошибка скачивания: диск заполнен.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>Ошибка скачивания: не удалось записать файл (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>Ошибка скачивания: соединение с устройством потеряно.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>Ошибка скачивания: устройство не начало передачу следующего файла.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>Ошибка скачивания: не удалось создать следующий файл (%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>Ошибка скачивания: запись нельзя сохранить в MP4; она сохранена в формате потока.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>Ошибка скачивания: не удалось записать файл MP4 (%1); запись сохранена в формате потока.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>Ошибка скачивания: не удалось присвоить готовому файлу его имя (%1); файл сохранён как %2.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>Ошибка скачивания: не удалось запустить поток скачивания.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>Ошибка скачивания: не удалось запустить поток скачивания (%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>Скачивание остановлено: камера перешла в режим офлайн.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>Скачивание остановлено: камера удалена.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>Скачивание остановлено: выполнен выход из устройства.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>Скачивание остановлено: устройство удалено.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>Ошибка скачивания: запись %1 не удалось прочитать, поэтому она не сохранена.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>Скачивание остановлено: окно теперь воспроизводит другую камеру.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>Скачивание остановлено: окно больше не воспроизводит камеру.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>Изменить патрулирование №</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>Нет права на запись в это место.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск только для чтения.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Папка с таким именем уже есть.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>В это место нельзя записать файл.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Слишком длинный путь.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>ПУТЬ</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>Развёртка «рыбьего глаза»</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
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
        <translation>Все группы</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>Панель
управления</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Основной
вид</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Основной вид</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Основной вид (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Основной вид (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Основной вид (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Э-карта</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Э-карта</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Поиск
событий</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Импорт
камер</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Локальный
журнал</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Управление
пользователями</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Управление
устройствами</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Управление
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>Потоковый
медиасервер</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>Потоковый медиасервер</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Настройка
камер</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Параметры
системы</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Параметры системы</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Тревоги и
события</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Тревоги и события</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 через сервер %2</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 на IP-сервере %2</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 на DDNS %2</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Тип %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Такой IP уже существует.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Номер порта: от 554 до 65535.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Не удалось сохранить параметры пула портов!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Интервал пула портов не может быть меньше 200.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Порт прослушивания не может совпадать с частным портом.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/домен</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-сервер</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/доменное имя:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Импорт в группу</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Серийный номер устройства:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>Войдите в учётную запись %1.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>Текущая учётная запись</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Войти снова</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>Новая группа по имени</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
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
        <translation>Предзапись:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Постзапись:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Резервирование:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Запись звука:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Включить CABAC:</translation>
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
        <translation>Тип потока:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Тип битрейта:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Макс. битрейт:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Тип кадров:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Интервал I-кадров:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Кодек видео:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Сложность кодирования:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Пропуск кадров</translation>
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
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Непрерывно:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Событие:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Количество:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Длина пароля: от 8 до 16 символов. Пароль может состоять из цифр, строчных и прописных букв и специальных символов; нужно использовать хотя бы два вида символов.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Подтверждение:</translation>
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
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Сбой видео</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Сбой устройства</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Адрес тревоги:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Тип тревоги:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Быстрый выбор</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>Имя раскладки:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Разделить</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>Имя горячей точки:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Связанная камера:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Цвет горячей точки:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>Значок горячей точки:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>Имя горячей зоны:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Связанная карта:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Цвет горячей зоны:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>Значок горячей зоны:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Имя карты:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Путь к карте:</translation>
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
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Файл карты отсутствует.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>К родительской карте</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Изменить Э-карту</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Удалить Э-карту</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Добавить камеру</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Изменить камеру</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Удалить камеру</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Добавить горячую зону</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Изменить горячую зону</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Удалить горячую зону</translation>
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
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Вход:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>Добавить устройство можно в управлении устройствами или при импорте камер</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>Эта программа предназначена для управления камерами наблюдения</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>Выберите группу, в которую импортировать камеры наблюдения</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Камера добавлена!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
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
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Импорт выбранных</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Импорт всех</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>Имя:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Файл экспорта:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>Файл импорта:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Код безопасности:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Длина пароля: от 8 до 16 символов. Пароль может состоять из цифр, строчных и прописных букв и специальных символов; нужно использовать хотя бы два вида символов.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Подтверждение:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Тип журнала:</translation>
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
        <translation>Тип журнала:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Подтип:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>Скрыть панель групп</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (до 5 МБ)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Запустить цикл</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>Настройка цикла</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Время патрулирования:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Скорость патрулирования:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D-позиционирование</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Стеклоочиститель</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Вызвать предустановку</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Добавить/изменить предустановку</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Вызвать шаблон</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Остановить шаблон</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Начать запись шаблона</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Остановить запись шаблона</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патрулирование</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Вызвать патрулирование</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Остановить патрулирование</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Изменить точку патрулирования</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>Скачать по файлам</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Скачать по времени</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Период 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Период 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Период 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Период 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Скачать метки</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Размер всех выбранных файлов:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Ограничение скорости (кбит/с):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>от 0 до 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Нарисовать область</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Очистить область</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Следующее событие</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Закрыть анализ</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Быстрая метка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Своя метка</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Закрыть метки</translation>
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
        <translation>Поиск по номеру карты</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Синхронное воспроизведение</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Остановить все</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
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
        <translation>Выйти из программы?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Видео:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Сведения о камере:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Тип интерфейса:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Качество (осн.):</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Поток (обычный):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Объём за сутки:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Качество (доп.):</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Доп. поток:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Параметры для событий</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Качество (событие):</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Поток (событие):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Аудио:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Кодек аудио:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Тип аудиовхода:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Копировать в...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Запись на DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Расписание записи:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Запись на NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Расписание снимков:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Показывать имя камеры</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Формат даты:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Формат времени:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Атрибуты OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Размер шрифта OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Включить зоны маскирования</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Вывод текста:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Включить детектор движения</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Расписание охраны:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Звуковое оповещение</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Отправка e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Передать в центр</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Оповещение на мониторе</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Загрузить снимок на FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Запуск записи</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Включить обнаружение саботажа</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Включить обнаружение потери видео</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Бит в секунду:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Управление потоком:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Адрес PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Тип камеры:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Через потоковый медиасервер</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Медиасервер:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Медиасерверы</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Чувствительность </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Настройки
видео</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Саботаж</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Устройство</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Имя камеры:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Время показа на видеостене:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Хранить журнал:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Масштаб отображения:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Мгновенный повтор:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Джойстик (COM):</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Производительность сети:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Производительность ЦП:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Приоритет воспроизведения с NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Восстанавливать просмотр</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Автосинхронизация времени:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>Правила VCA</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>Автосмена типа потока</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Папка видеофайлов:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Папка снимков:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Папка файлов удалённой настройки:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Сбой видео:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Тревожный вход:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Сбой устройства:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Сервер SMTP:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>Шифрование:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>Без шифрования</translation>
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
        <translation>Порт SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>От кого:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Тестовое письмо</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Роль:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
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
        <translation>Тип установки</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>Режим развёртки</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Патрулирование</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Цикл в одном окне</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Цикл в нескольких окнах</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Настройка недоступна во время просмотра.</translation>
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
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>Время показа (с):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Основные сведения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-адрес:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Сеть&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Пароль для изменения сетевых настроек:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Восстановить пароль по умолчанию:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>Обновить (Lddp: каждые 15 с)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>Параметры NVR</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Аналоговые каналы:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP-каналы:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>Первый IP-канал:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>Занято каналов:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Диски:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>Тревожные входы:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>Тревожные выходы:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP-каналы</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>Сведения о канале</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Настройка потокового медиасервера</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Настройка портов</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Порт прослушивания RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Частный порт:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Верхняя граница пула портов:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Нижняя граница пула портов:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Настройка каналов</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Праздник</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>Событие/команда</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Роль:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Время входа:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Копировать в:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Путь к файлу:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Создайте суперпользователя для входа.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Логин:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Суперпользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Загрузка...</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. Все права защищены.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Число управляемых камер:</translation>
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
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Файлы журнала (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Примечание к тревоге</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Основной тип</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Подтип</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Удалённый оператор</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Локальный оператор</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Адрес удалённого узла</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Файл журнала не подходит!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Удалённый журнал</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Локальный журнал</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Подробности тревоги</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> — не существует.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>Чтение %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>Файл журнала обрезан: он обрывается на середине. Показаны строки до обрыва.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>Файл журнала повреждён в строке %1. Показаны строки до неё.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>Файл журнала пуст.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>Это не файл журнала: в нём нет XML-документа.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>Файл объявляет сущности, чего в файлах журнала не бывает; он не прочитан.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>Файл журнала больше %1 МБ и не прочитан.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>Поле файла журнала длиннее %1 символов; файл не прочитан.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>Не удаётся прочитать файл журнала.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Серийный номер NVR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>Нет права на эл. почту.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Письмо отправлено.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Снимок при просмотре</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Начать запись просмотра</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Остановить запись просмотра</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Начать голосовую связь</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Остановить голосовую связь</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Начать удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Остановить удалённое воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Начать скачивание записи</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Остановить скачивание записи</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Снимок при воспроизведении</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить карту</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Удалить карту</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Добавить горячую точку</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Изменить горячую точку</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Удалить горячую точку</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Добавить горячую зону</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Изменить горячую зону</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Удалить горячую зону</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Письмо отправлено</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Ошибка отправки письма</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Включить автоповорот</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Выключить автоповорот</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Операция с предустановкой PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Операция с шаблоном PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Операция с патрулированием PTZ</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>— не удалось начать просмотр.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Не удалось начать удалённое воспроизведение!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Не удалось сделать снимок.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Удалённый снимок при воспроизведении</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Ошибка при скачивании с камеры %1, скачивание остановлено!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Ошибка при воспроизведении камеры %1, воспроизведение остановлено!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Нет права на управление PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Нет права на снимки.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Нет права на запись.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Нет права на настройку камер.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Нет права на удалённое воспроизведение.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Нет права на удалённое скачивание.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Нет права на воспроизведение видеофайлов.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Нет права на голосовую связь.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Нет права на синхронизацию времени.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Нет права на резервное копирование локальных снимков.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Нет права на резервное копирование локальных записей.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Нет права на голосовую трансляцию.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Нет права на настройку Э-карт.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>На некоторые камеры нет права просмотра.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>На камеру нет права просмотра.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Показать историю тревог</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Перейти к карте</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Удалённый снимок</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Поиск удалённых записей возможен только в пределах одних суток.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>Окон воспроизведения не может быть больше %1.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>— ошибка входа.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>Не удалось синхронизировать время.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Начать удалённую запись</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Остановить удалённую запись</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>— ошибка управления PTZ.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Достигнуто максимальное число маршрутов патрулирования.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Время не может быть пустым.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Скорость не может быть пустой.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>База данных используется или не читается, клиент не может запуститься: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>База данных не читается и не может быть перемещена: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>База данных не читается. Она перемещена в %1 и может быть восстановлена.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>Подготовленная база данных не использована: её версия не совпадает с эталонной. Она сохранена здесь: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Не удалось скопировать эталонную базу данных: эталонная база данных не существует.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Не удалось скопировать эталонную базу данных: ошибка копирования.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Не удалось заменить базу данных: ошибка копирования.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Не удалось обновить базу данных: ошибка копирования.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>Не удалось импортировать базу данных: недопустимая версия базы данных. Путь к базе данных: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Не удалось импортировать базу данных: её версия выше версии эталонной базы данных.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Не удалось импортировать базу данных: ошибка копирования.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Не удалось импортировать базу данных, код ошибки:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Программе нужно восстановить базу данных.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>Не удалось восстановить базу данных: повреждённую базу данных невозможно перестроить.</translation>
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
        <translation>Логическая ошибка базы данных!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>Ошибка импорта базы данных!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>Ошибка сравнения баз данных!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Ошибка запроса к базе данных!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Вход на устройство не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Ошибка DNS устройства.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Ошибка входа на устройство.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Неверные входные параметры устройства.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Имена устройств не могут повторяться; адрес и порт устройств тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Имена устройств не могут повторяться; идентификаторы устройств тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Индекс канала вне диапазона.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Индекс устройства вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Устройство не является кодирующим.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Устройство уже существует.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>Устройство с этим адресом ещё удаляется. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Неверное имя канала.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Неверная скорость PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Индекс предустановки вне диапазона.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Канал пуст.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Ошибка снимка.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Канал не существует.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Камера уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Неверные входные параметры группы.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Индексы групп не могут совпадать.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Индекс камеры вне диапазона.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Неверные входные параметры камеры.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Вход на декодер не выполнен.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Ошибка DNS декодера.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Ошибка входа на декодер.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Неверные входные параметры декодера.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Имена декодеров не могут повторяться; адрес и порт декодеров тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Имена декодеров не могут повторяться; идентификаторы декодеров тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Индекс канала декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Индекс выхода декодера вне диапазона.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Индекс декодера вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Устройство не является декодером.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Декодер уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Неверные входные параметры выхода декодера.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Не удалось получить разрешение.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Неверные входные параметры Э-карты.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Неверные входные параметры горячей точки.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Вход на NVR не выполнен.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Ошибка DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Ошибка входа на NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Неверные входные параметры NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Имена NVR не могут повторяться; адрес и порт NVR тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Имена NVR не могут повторяться; идентификаторы NVR тоже не могут повторяться.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Индекс NVR вне диапазона.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Устройство не является NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR уже существует.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Неверные входные параметры потокового медиасервера.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Адрес и порт потоковых медиасерверов не могут повторяться.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Неверный адрес сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Неверное имя пользователя для сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Неверный пароль сервера SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Неверный адрес получателя.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Неверный адрес отправителя.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Неверный путь к видеофайлам.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Неверный путь к снимкам.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Неверный путь к файлам удалённой настройки.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Неверный путь к звуковому файлу детектора движения.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревоги сбоя видео.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревожного входа.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Неверный путь к звуковому файлу тревоги сбоя устройства.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Неверное имя пользователя.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Неверные права пользователя.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Неверный уровень пользователя.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Недостаточный уровень пользователя.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Камера не существует.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>Язык устройства не совпадает с языком клиента.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Не удалось удалить файл снимка!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Не удалось удалить скачанный файл или клип!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Нужно остановить воспроизведение.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Камера недоступна.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ошибка поиска файлов на DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ошибка поиска файлов на NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ошибка поиска файлов на NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Нет файлов для воспроизведения.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Проигрыватель не инициализирован.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Неверные параметры воспроизведения.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Воспроизведение не начато.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Ошибка создания клипа.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Не удалось получить поток.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Ошибка скачивания.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Файл сейчас не найден.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Не удалось инициализировать проигрыватель.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Камера отключена или не существует.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Нет ресурсов для анализа данных.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>Тревожный вход не существует.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Операция отменена пользователем.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Метка записи не найдена.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Не удалось вставить метку записи.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Не удалось получить ресурс управления воспроизведением.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ошибка поиска файлов интеллектуального поиска.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR не в сети.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR не в сети.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>Модуль просмотра не инициализирован.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>Поток не передан модулю просмотра.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Дескриптор окна пуст.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>В этом окне уже идёт просмотр.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Канал или устройство не существует.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>Вход на устройство не выполнен или завершился ошибкой.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Неверный адрес устройства.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Неверный заголовок потока данных.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>Не удалось найти параметры потокового медиасервера.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Просмотр запущен в режиме канала.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Просмотр запущен в режиме потока.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Не удалось получить данные с медиаустройства.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Просмотр не запущен.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Неверный дескриптор.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Звук уже воспроизводится.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Не удалось начать воспроизведение звука.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Для этого потока звук не воспроизводится.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Не удалось остановить воспроизведение звука.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Запись уже начата.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Запись не начата.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Эта операция не поддерживается потоковым медиасервером.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Канал недоступен.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Не удалось получить поток.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Устройство не поддерживает получение снимков.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Не удалось сформировать письмо.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Не удалось добавить вложения.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Не удалось отправить письмо.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Недостаточно места на жёстком диске.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Не удалось получить сведения о жёстком диске.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Нет доступного канала декодирования!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Код ошибки: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Неверное имя пользователя или пароль. Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Нет права. У зарегистрированного пользователя нет права на эту операцию с устройством.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK не инициализирован. Вызовите NET_KX_Init() перед вызовом других функций.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Неверный номер канала. У устройства нет такого канала, или канал отключён.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>Превышено максимальное число клиентов, подключённых к устройству.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Версия SDK не совпадает с версией устройства.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Не удалось отправить данные на устройство.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Не удалось получить данные от устройства.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Истекло время ожидания ответа: устройство или сеть заняты.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Переданы неверные данные: ошибка в данных, отправленных на устройство или полученных от него.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Неверный порядок вызовов.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Истекло время выполнения команды устройством.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Неверный номер последовательного порта: указанный порт для передачи данных не существует.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Неверный номер тревожного порта.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Ошибка параметра.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Канал в состоянии ошибки.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Нет жёсткого диска.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Неверный номер диска: при форматировании указан несуществующий диск.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>Жёсткий диск устройства заполнен.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Ошибка жёсткого диска устройства.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Устройство не поддерживает эту функцию.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Устройство занято (многоканальное декодирование).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Не удалось изменить параметры на устройстве.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Неверный формат пароля.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Идёт форматирование жёсткого диска, операция невозможна.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов: возможно, на устройстве не хватает памяти.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Ошибка операции на устройстве.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Программе не удалось захватить звук или открыть аудиовыход для голосовой связи или трансляции.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>Устройство ведёт голосовую связь с другим клиентом.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Неверно введено время.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>При воспроизведении не найден указанный файл.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Не удалось создать файл.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Предыдущая операция не завершена.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Не удалось получить текущее время воспроизведения.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Ошибка воспроизведения.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Неверный формат файла.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Неверный путь.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Ошибка выделения ресурсов: возможно, на компьютере не хватает памяти.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Ошибка режима звуковой карты: текущий режим воспроизведения звука не совпадает с настроенным.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Недостаточный размер буфера.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Не удалось создать сокет.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Не удалось настроить сокет.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Число подключений входа или просмотра превышает максимум, поддерживаемый SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Пользователь не существует: ID пользователя аннулирован или недоступен.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Ошибка записи во флеш-память устройства при обновлении.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Не удалось обновить устройство.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>Карта декодирования уже инициализирована.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Достигнуто максимальное число вошедших пользователей.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Не удалось получить IP- или MAC-адрес этого компьютера.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Канал устройства не начал кодирование.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP-адрес не совпадает.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC-адрес не совпадает.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Язык не совпадает: язык прошивки не совпадает с языком устройства.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Достигнуто максимальное число каналов воспроизведения.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Недостаточно места для резервной копии файла.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Нет устройства резервного копирования.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Разрядность изображения не совпадает.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Размер больше 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Размер изображения больше 100 КБ.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Не удалось загрузить Player SDK из текущей папки.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Не удалось загрузить Vemrid.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Звуковая карта монопольно занята другим приложением.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Не удалось войти в группу multicast.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Не удалось создать файл журнала.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Не удалось привязать сокет.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Сокет закрыт.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Этот ID пользователя выполняет операцию.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Ошибка прослушивания.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Исключение в программе SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Ошибка записи файла.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>Форматирование диска только для чтения запрещено.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>В настройках удалённых пользователей уже есть пользователь с таким именем.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>При импорте параметров не совпадает модель устройства.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>При импорте параметров не совпадает язык.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>При импорте параметров не совпадает версия ПО.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP-канал не в сети при просмотре.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>В этом файле записи достигнуто предельное число меток.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Имя уже существует.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Достигнуто предельное число массивов.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Достигнуто предельное число виртуальных дисков.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Слоты виртуальных дисков заполнены.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Физический диск для перестроения массива в состоянии ошибки.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Физический диск для перестроения массива назначен резервным.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Физический диск для перестроения массива не свободен.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Невозможна миграция с текущего типа массива на новый.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Миграция приостановлена.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Миграция отменена.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Операция не выполнена! Сначала удалите виртуальный диск массива.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Целевой физический диск входит в работающий виртуальный диск.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Указанный физический диск назначен виртуальному диску.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Число физических дисков не соответствует указанному уровню RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Указанный виртуальный диск работает.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Выполняется фоновая инициализация (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Нельзя создать виртуальный диск на приводе ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Миграция не требуется.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Физические диски разного типа.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>В указанном массиве нет виртуальных дисков.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Диск слишком мал, чтобы назначить его резервным.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Диск уже назначен резервным для массива.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Диск отсутствует в массиве.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Недостаточно прав.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Неверный входной параметр.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Не удалось выделить память.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Не удалось создать поток выполнения или событие.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Неизвестные данные файла.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Ошибка чтения файла.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Не удалось получить сведения о файле.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Подходящие файлы не найдены.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Не удаётся перейти в указанную позицию.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Не удалось получить размер потока.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Не удалось получить заголовок потока.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Ошибка папки файла.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Версия не поддерживается.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>Не удалось подключиться к медиасерверу.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Ошибка загрузки при инициализации потокового медиасервера.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Ошибка потокового медиасервера.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Ошибка SQL-запроса.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>База данных заблокирована.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Ошибка базы данных.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Не удалось перезапустить потоковый медиасервер.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>Не удалось получить состояние потокового медиасервера.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Ошибка сети.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Неверные параметры.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Ошибка операции с видеофайлом.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Ошибка видеоканала.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Ошибка библиотеки анализа кадров.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Не инициализировано.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Ошибка создания потока проверки дисков.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Требуется восстановить индекс.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Ошибка инициализации объекта управления индексом.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Ошибка создания объекта управления индексом.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>Параметр пуст или имеет неверный формат.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>Маркер доступа недействителен или истёк; получите маркер доступа заново.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>Недопустимый серийный номер устройства.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>Ошибка вызова API.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Недостаточно системных ресурсов, весь просмотр будет остановлен.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Настройка камер</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Задать расписание записи</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Воспроизведение удалённых файлов</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Скачивание удалённых файлов</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Удалённая запись</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Резервное копирование локальных снимков</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Резервное копирование локальных записей</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Настройка параметров устройств</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Управление потоковыми медиасерверами</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Управление NVR</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Закрытие программы</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Настройка локальных параметров</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Настройка Э-карт</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Импорт | экспорт файла конфигурации</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Все журналы</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>Суперпользователь</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>Пользователь заблокирован после слишком многих неудачных попыток входа. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>Не удалось отправить запрос на потоковый медиасервер.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>Потоковый медиасервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>Ответ потокового медиасервера имеет неверный формат.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>Потоковый медиасервер закрыл соединение.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>Потоковый медиасервер не может использовать эти порты.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Начать запись удалённого воспроизведения</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Остановить запись удалённого воспроизведения</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>База данных не существует или доступна только для чтения.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Порт устройства: от 2000 до 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Выберите устройство.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-адрес не может быть пустым.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Неверный IP-адрес.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Маска подсети не может быть пустой.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Неверная маска подсети.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Не удалось изменить сетевые параметры!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Сетевые параметры изменены.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>Активация...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>Операция не выполнена!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>Устройство активировано.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Такое устройство уже существует.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Эти устройства уже существуют.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Добавить это устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Добавить эти устройства?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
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
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Имя</translation>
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
        <translation>Праздник</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>По событиям</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Шаблон %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Выбор шаблона</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Снимки по расписанию</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Снимки по событию</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Дневной шаблон</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Шаблон тревоги</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Шаблон01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Шаблон02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Шаблон03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Шаблон04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Шаблон05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Шаблон06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Шаблон07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Шаблон08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Шаблон09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Правка шаблонов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Имя шаблона не может быть пустым.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Шаблон с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>Не удалось сохранить шаблон расписания.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Шаблон расписания изменён. Сохранить?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Сменить шаблон?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>В этой группе уже максимальное число камер.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Уже добавлено максимальное число камер.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Каналы с ошибкой:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Файлы изображений (*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Открытие файла снимка</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Файл изображения пуст.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>Файл изображения больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>Файл не является изображением.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>Файл — не изображение PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>Изображение больше %1 x %1 пикселей.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>Файл изображения обрезан: изображение неполное.</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Нет права на просмотр.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Все пользователи</translation>
    </message>
</context>
</TS>
