<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>5s</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>지속 시간은 0에서 60 사이입니다.</translation>
    </message>
    <message>
        <source>No PreRecord</source>
        <translation>사전 녹화 없음</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25초</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>Duration ranges from %1 to %2.</source>
        <translation>지속 시간은 %1에서 %2 사이입니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Max Bitrate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>비트레이트:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>전체 프레임</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>비디오 및 오디오</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>가변</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>사용자 정의</translation>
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
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>최대 비트레이트는 %1에서 %2 사이입니다.</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I 프레임 간격을 입력하세요.</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I 프레임 간격은 1에서 400 사이입니다.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>최대 비트레이트를 입력하세요.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>최대 비트레이트는 32에서 16384 사이입니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1초</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2초</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4초</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>간격은 %1에서 %2 사이입니다.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>개수는 %1에서 %2 사이입니다.</translation>
    </message>
</context>
<context>
    <name>CActiveDeviceDialog</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>비밀번호는 8~16자입니다. 숫자, 영문 소문자, 영문 대문자, 특수 문자 중 두 종류 이상을 조합하여 사용하세요.</translation>
    </message>
    <message>
        <source>Use printable ASCII characters only: letters, digits, spaces and the symbols of an English keyboard.</source>
        <translation>인쇄 가능한 ASCII 문자만 사용하세요: 영문자, 숫자, 공백 및 영문 키보드의 기호.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강함</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR 추가</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>%1 계정으로 로그인하세요.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Getting the region list failed.</source>
        <translation>지역 목록을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Please Select Region</source>
        <translation>지역을 선택하세요</translation>
    </message>
    <message>
        <source>%1 login failed: the account&apos;s area is not served by this client.</source>
        <translation>%1 로그인 실패: 이 계정의 지역은 이 클라이언트에서 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Log in to %1 first.</source>
        <translation>먼저 %1에 로그인하세요.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>The password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Select at least one device.</source>
        <translation>장치를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>포트 번호는 2000에서 65535 사이입니다.</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>장치 이름 / 일련번호</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>장치 도메인 이름:</translation>
    </message>
    <message>
        <source>Modify device failed!</source>
        <translation>장치를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>실패한 장치:</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>이 장치의 채널이 라이브 뷰 또는 녹화 중입니다. 먼저 중지한 후 진행하세요!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>이 장치에서 음성 방송이 진행 중입니다. 먼저 중지하세요.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>이 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Device ID cannot be empty.</source>
        <translation>장치 ID를 입력하세요.</translation>
    </message>
    <message>
        <source>Device domain name cannot be empty.</source>
        <translation>장치 도메인 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This Device ID already exist.</source>
        <translation>이 장치 ID가 이미 있습니다.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>사용자 이름에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>비밀번호에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>사설 도메인</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS 주소:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Modify NVR failed!</source>
        <translation>NVR을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>이 NVR이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>장치 식별자를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>스트림 미디어 서버를 수정하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Open AutoPreview</source>
        <translation>자동 라이브 뷰 켜기</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>정보 지우기</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>자동 라이브 뷰 끄기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>알람 정보를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>이벤트 정보를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Alarm preview: this feature comes in a later version of the client.</source>
        <translation>알람 라이브 뷰: 이 기능은 이후 버전의 클라이언트에서 제공됩니다.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>이메일을 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>The notation was not stored in the alarm log: the alarm was logged for another user or not at all.</source>
        <translation>메모가 알람 로그에 저장되지 않았습니다: 이 알람은 다른 사용자에 대해 기록되었거나 기록되지 않았습니다.</translation>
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
        <translation>알람 시간</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>알람 소스</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>알람 상세</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>알람 내용</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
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
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>CAlarmPreview</name>
    <message>
        <source>Preview</source>
        <translation>라이브 뷰</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CBaseDragFrame</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>모든 순환 보기가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>비디오 파일 선택</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>비디오 파일</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>스냅샷을 찍지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>로컬 재생 시작</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>로컬 재생 중지</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>비디오 파일의 영상을 디코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CBasePreviewPlayFrame</name>
    <message>
        <source>Start Preview Record</source>
        <translation>라이브 뷰 녹화 시작</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>라이브 뷰 녹화 중지</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리하는 중...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>방송을 시작했습니다.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>방송을 중지했습니다.</translation>
    </message>
    <message>
        <source>Broadcasting to %1 device(s).</source>
        <translation>장치 %1대에 방송하는 중입니다.</translation>
    </message>
    <message>
        <source>No broadcast is running. Tick the devices to broadcast to.</source>
        <translation>진행 중인 방송이 없습니다. 방송할 장치를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>CBusinessInterfaceMgr</name>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>전체 순찰 경로 수가 이미 최대입니다.</translation>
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
        <translation>설정 파일 가져오기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>데이터베이스 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>데이터베이스 파일</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>데이터베이스로 가져오는 중</translation>
    </message>
    <message>
        <source>Filed to Import the database, not allowed to import this file. </source>
        <translation>데이터베이스를 가져오지 못했습니다. 이 파일은 가져올 수 없습니다. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>데이터베이스로 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>데이터베이스를 가져왔습니다. 소프트웨어를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>클라이언트 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>설정 파일 내보내기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>데이터베이스 파일 내보내기</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>데이터베이스를 내보내는 중</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>데이터베이스를 내보냈습니다.</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>클라이언트 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>%1 is not text.</source>
        <translation>%1이(가) 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes.</source>
        <translation>%1이(가) %2바이트보다 깁니다.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 1 to 65535.</source>
        <translation>포트 번호가 1에서 65535 사이의 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The login type is not a number.</source>
        <translation>로그인 유형이 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The login type is not known.</source>
        <translation>알 수 없는 로그인 유형입니다.</translation>
    </message>
    <message>
        <source>Nick name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Multicast address</source>
        <translation>멀티캐스트 주소</translation>
    </message>
    <message>
        <source>NVR &quot;%1&quot;: %2</source>
        <translation>NVR &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;: %2</source>
        <translation>장치 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The devices of the database cannot be read: %1</source>
        <translation>데이터베이스의 장치를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to import database, these rows hold values that cannot be used:</source>
        <translation>데이터베이스를 가져오지 못했습니다. 다음 행에 사용할 수 없는 값이 있습니다:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>외 %1개.</translation>
    </message>
    <message>
        <source>Port No. is not a number from 0 to 65535.</source>
        <translation>포트 번호가 0에서 65535 사이의 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>Stream media server &quot;%1&quot;: %2</source>
        <translation>스트림 미디어 서버 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User &quot;%1&quot;: %2</source>
        <translation>사용자 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;: %2</source>
        <translation>그룹 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>The user level is not known.</source>
        <translation>사용자 등급을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Group index</source>
        <translation>그룹 인덱스</translation>
    </message>
    <message>
        <source>The table definitions of the client cannot be read: %1</source>
        <translation>클라이언트의 테이블 정의를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; holds values that do not fit their columns (rows): %2.</source>
        <translation>테이블 &quot;%1&quot;에 열에 맞지 않는 값이 있습니다(행 수): %2.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; cannot be read: %2</source>
        <translation>테이블 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>모든 순환 보기가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>메인 보기: 라이브 뷰와 재생, 영상 작업을 수행합니다 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(예: 캡처, 녹화, PTZ 제어 등).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>전자 지도 보기: 전자 지도와 핫스팟을 관리하고 표시하며 전자 지도 작업을 수행합니다 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(예: 지도 확대/축소, 핫스팟 보기, 알람 표시 등).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>이벤트 검색: 이벤트 녹화 파일을 검색하고 재생합니다.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>재생: 원격 녹화 파일을 검색하고 재생합니다.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>카메라 가져오기: 그룹을 추가, 수정, 삭제하고 카메라를 가져오거나 내보냅니다.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>로컬 로그 검색: 로컬 로그(알람, 작업, 시스템 로그)를 검색, 조회, 백업합니다.</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user. Assign operating permission to each user.</source>
        <translation>사용자 관리: 사용자를 추가, 수정, 삭제하고 사용자별 작업 권한을 지정합니다.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR 관리: 인코딩 장치를 추가, 수정, 삭제하고 추가된 장치의 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(예: 네트워크, 알람 입력/출력, HDD 등).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR 관리: 저장 서버를 추가, 수정, 삭제하고 추가된 저장 서버의 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(예: 녹화 일정, 네트워크, HDD 등).</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>스트림 미디어 서버: 스트림 미디어 서버를 추가, 수정, 삭제하고 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>카메라 설정: 카메라 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(예: 화질, 녹화 일정, 모션 감지 등).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>일반 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(예: 파일 저장 경로, 알람 소리, 이메일 등).</translation>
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
        <translation>사용자 레이아웃 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>레이아웃 이름</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>레이아웃 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The custom layout file could not be written.</source>
        <translation>사용자 레이아웃 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>변경한 레이아웃 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>선택한 사용자 레이아웃을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 파일을 처리할 수 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 폴더를 처리할 수 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일이 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일을 처리하지 못했습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일을 압축하지 못했습니다. 오류 코드: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>Invalid parameters: </source>
        <translation>잘못된 매개변수: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to decompress database files. Error Code: </source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 파일의 압축을 풀지 못했습니다. 오류 코드: </translation>
    </message>
    <message>
        <source>No imported database. </source>
        <translation>가져온 데이터베이스가 없습니다. </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>인식할 수 없는 데이터베이스: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>가져올 수 있는 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
</context>
<context>
    <name>CDeviceEntryDialog</name>
    <message>
        <source>Port No. ranges from 2000 to 65535.</source>
        <translation>포트 번호는 2000에서 65535 사이입니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>추가하는 중...</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>추가했습니다!</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>가져왔습니다!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>가져오지 못한 장치:</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>장치 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>장치 삭제 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>이 장치의 채널이 라이브 뷰 또는 재생 중입니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>장치 삭제</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>원격 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>원격 설정</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>%1 Login expired. Login again.</source>
        <translation>%1 로그인이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>장치 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>활성화하는 중...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>작업하지 못했습니다!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>장치가 활성화되었습니다.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>가져왔습니다!</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Select one device.</source>
        <translation>장치를 하나 선택하세요.</translation>
    </message>
    <message>
        <source>Select a device first.</source>
        <translation>먼저 장치를 선택하세요.</translation>
    </message>
    <message>
        <source>Only inactive devices can be activated.</source>
        <translation>비활성 장치만 활성화할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>경계 상태</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계 설정</translation>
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
        <translation>경계 중</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>경계 해제됨</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>경계 설정</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>경계 해제</translation>
    </message>
</context>
<context>
    <name>CDeviceTitleClass</name>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>그룹으로 가져오기</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>장치 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>전체 디스크 용량(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>전체 여유 공간(GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>디스크 용량 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>본딩:</translation>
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
        <translation>송신:%1kbps</translation>
    </message>
    <message>
        <source>Rev:%1kbps</source>
        <translation>수신:%1kbps</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>로컬 스냅샷</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Only support the snapshot query within one month period.</source>
        <translation>스냅샷은 한 달 이내 기간만 조회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>생성 시간:</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>크기(KB):</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>사진을 선택하세요.</translation>
    </message>
    <message>
        <source>No backup capture file privilege.</source>
        <translation>캡처 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>일부 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>비디오 파일</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Save as successed.</source>
        <translation>다른 이름으로 저장했습니다.</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>다른 이름으로 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>파일 크기는 5M 미만이어야 합니다.</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>로컬 클립</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>크기(MB):</translation>
    </message>
    <message>
        <source>Please choose a clip.</source>
        <translation>클립을 선택하세요.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>녹화 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>The size of file(s) should be less then 5M.</source>
        <translation>파일 크기는 5M 미만이어야 합니다.</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>연결된 카메라</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>핫스팟 이름</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>핫스팟 색상</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>지도 정보</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file path is longer than %1 bytes.</source>
        <translation>파일 경로가 %1바이트보다 깁니다.</translation>
    </message>
    <message>
        <source>The map file is larger than %1 MiB.</source>
        <translation>지도 파일이 %1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The map picture is larger than %1 x %1 pixels.</source>
        <translation>지도 그림이 %1 x %1 픽셀보다 큽니다.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>지도 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>The map file is not a PNG, JPEG or BMP picture.</source>
        <translation>지도 파일이 PNG, JPEG 또는 BMP 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>The map file is cut: its picture is incomplete.</source>
        <translation>지도 파일이 잘려 있습니다: 그림이 불완전합니다.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>연결된 지도</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>핫 영역 이름</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>핫 영역 색상</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>양방향 오디오 오류.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>여러 키워드는 공백으로 구분하세요.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>핫스팟 검색...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>지도 수정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?</source>
        <translation>이 지도의 핫스팟과 핫 영역이 삭제됩니다. 이 지도를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>이 핫스팟을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>핫 영역을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>지도가 없습니다.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>지도가 없거나 모든 지도가 이미 핫 영역에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>카메라가 없습니다.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>핫스팟 추가</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>카메라가 없거나 모든 카메라가 이미 핫스팟에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>핫스팟 수정</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>핫 영역 수정</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>장치 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 시간 동기화에 성공했습니다.</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 시간 동기화에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>채널 전환</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>채널 선택</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>원격 스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷을 찍지 못했습니다.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>채널_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>원격 녹화 시작</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>원격 녹화 중지</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>VOD 중 네트워크 오류가 발생하여 VOD가 중단되었습니다.</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>스트림 가져오기 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>비디오 파일의 영상을 디코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>재생을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>재생을 중지하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>제로 채널은 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>원격 녹화 파일 조회</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>찾은 파일이 없습니다.</translation>
    </message>
    <message>
        <source>All channels are not available.</source>
        <translation>사용할 수 있는 채널이 없습니다.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>모든 채널에 원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>다운로드할 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>원격 파일 다운로드 시작</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>원격 파일 다운로드 중지</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>텍스트 지우기</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>이 그룹 이름이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>마법사</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>마법사 시작</translation>
    </message>
    <message>
        <source>Welcome to the </source>
        <translation>환영합니다: </translation>
    </message>
    <message>
        <source> monitoring camera add Wizard</source>
        <translation> 감시 카메라 추가 마법사</translation>
    </message>
    <message>
        <source>This wizard helps you configure needed to run the monitoring camera are added,to ensure the normal operation of.</source>
        <translation>이 마법사는 감시 카메라를 추가하고 정상적으로 운용하는 데 필요한 설정을 도와줍니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CImportDevTree</name>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>카메라 이름 업데이트</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>그룹 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>그룹 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>그룹 수정</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>스트림 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>카메라 수정</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>스트림 삭제 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>이 카메라는 라이브 뷰 또는 재생 중입니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>그룹 삭제 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>이 그룹의 카메라가 라이브 뷰 또는 재생 중입니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>카메라 삭제</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>카메라 이름을 업데이트하지 못했습니다!</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>스트림 작업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>이 그룹의 카메라가 라이브 뷰 또는 재생 중입니다.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>카메라를 이동하지 못했습니다!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>이 그룹의 카메라 수가 최대입니다.</translation>
    </message>
    <message>
        <source>The failed cameras(s) are:</source>
        <translation>실패한 카메라:</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>가져왔습니다!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>이 그룹은 순환 보기 중입니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>이 장치의 모든 채널이 이미 그룹에 있습니다.</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>그룹을 선택하세요.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>그룹을 하나만 선택하세요.</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>그룹 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>이 그룹의 카메라가 라이브 뷰 중입니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>선택한 채널이 이미 그룹에 있습니다.</translation>
    </message>
    <message>
        <source>No add device privilege.</source>
        <translation>장치 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>장치 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>장치 삭제 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>이 장치의 채널이 라이브 뷰 또는 재생 중입니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>장치 삭제</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>원격 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>원격 설정</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CInstantPlayback</name>
    <message>
        <source>Please stop download first.</source>
        <translation>먼저 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>태그를 추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>일반 재생</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>다운로드가 완료되었습니다!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>카메라 %1 재생 중 오류가 발생하여 재생을 중지합니다!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>카메라 %1 다운로드 중 오류가 발생하여 다운로드를 중지합니다!</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>키보드가 현재 창 전환 모드입니다.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>키보드가 현재 PTZ 제어 모드입니다.</translation>
    </message>
</context>
<context>
    <name>CKestrelApplication</name>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>Not the same table:</source>
        <translation>같은 테이블이 아닙니다:</translation>
    </message>
    <message>
        <source>No table:</source>
        <translation>테이블 없음:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>제로 카메라</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>센서 알람</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD 가득 참 알람</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>비디오 손실 알람</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>모션 감지 알람</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA 경계선 통과 알람</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA 침입 알람</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>초점 이탈 알람</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>얼굴 감지 알람</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>장면 변경 알람</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>오디오 이상 알람</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>오디오 급변 알람</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>HDD 미포맷 알람</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>HDD 읽기/쓰기 오류 알람</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>영상 훼손 알람</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>비디오 표준 불일치 알람</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>불법 접근 알람</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>비디오 신호 이상</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>녹화 오류 알람</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>어레이 이상</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>입력/녹화 해상도 불일치</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>알람을 설정하지 못했습니다. 장치 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>알람을 설정하지 못했습니다. NVR 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>알람을 설정하지 못했습니다. 디코더 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Switch Alarms</source>
        <translation>스위치 알람</translation>
    </message>
    <message>
        <source>Analog Alarms</source>
        <translation>아날로그 알람</translation>
    </message>
    <message>
        <source>Fault Alarms</source>
        <translation>고장 알람</translation>
    </message>
    <message>
        <source>Pull Out Sub Board</source>
        <translation>서브 보드 분리</translation>
    </message>
    <message>
        <source>Insert Sub Board</source>
        <translation>서브 보드 장착</translation>
    </message>
    <message>
        <source>Over temperature Max limits</source>
        <translation>최고 온도 한계 초과</translation>
    </message>
    <message>
        <source>Over Temperature Min Limits</source>
        <translation>최저 온도 한계 초과</translation>
    </message>
    <message>
        <source>Fan State Exception</source>
        <translation>팬 상태 이상</translation>
    </message>
    <message>
        <source>Sub System Exception</source>
        <translation>서브 시스템 이상</translation>
    </message>
    <message>
        <source>Optical Excption</source>
        <translation>광학 이상</translation>
    </message>
    <message>
        <source>Front Panel Excption</source>
        <translation>전면 패널 이상</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>데이터베이스 오류가 발생했습니다. 데이터베이스를 다시 설치하세요. 코드:</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>데이터베이스를 업그레이드하는 중입니다.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>데이터베이스 디스크 이미지가 손상되었습니다. 복구를 시도합니다.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>재부팅 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>매개변수를 초기화하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>클라이언트 초기화 중...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>상태 복원 중...</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>클라이언트가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>화면 해상도가 1024*768보다 낮습니다. 프로그램을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>The client cannot start: %1</source>
        <translation>클라이언트를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>메모리를 할당하지 못했습니다. 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>데이터베이스 오류가 발생했습니다. 프로그램을 다시 시작하세요. 오류 코드: %1.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>알 수 없는 오류가 발생했습니다. 프로그램을 다시 시작하세요. 1차 오류 코드: %1. 2차 오류 코드: %2.</translation>
    </message>
</context>
<context>
    <name>CLayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>레이아웃 이름</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>사용자 레이아웃 추가</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>레이아웃 이름이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>CLddpComebackDlg</name>
    <message>
        <source>Comeback</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>기본 비밀번호를 복원했습니다.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>기본 비밀번호를 복원하지 못했습니다!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The password is reset.</source>
        <translation>비밀번호가 재설정되었습니다.</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>작업하지 못했습니다!</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>내보내기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>The file path is too long. Choose a file whose path is shorter than 260 bytes.</source>
        <translation>파일 경로가 너무 깁니다. 경로가 260바이트보다 짧은 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Importing succeeded.</source>
        <translation>가져오기에 성공했습니다.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>태그 시간:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>태그 이름:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>태그 이름을 입력하세요.</translation>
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
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>알람 상세</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>로그는 한 달 이내 기간만 조회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>로컬 로그 검색</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 이(가) 없습니다.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>백업할 로그가 없습니다.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>로컬 로그 백업</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>백업했습니다.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>파일을 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>백업 실패: %1</translation>
    </message>
    <message>
        <source>The rows hold text that cannot be written to the file.</source>
        <translation>행에 파일에 쓸 수 없는 텍스트가 있습니다.</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>키워드는 공백으로 구분하세요.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>로그 백업 파일 선택</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>센서 알람</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD 가득 참 알람</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>비디오 손실 알람</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>모션 감지 알람</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>HDD 미포맷 알람</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>HDD 읽기/쓰기 오류 알람</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>영상 훼손 알람</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>비디오 표준 불일치 알람</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>불법 접근 알람</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>비디오 신호 오류 알람</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>녹화 오류 알람</translation>
    </message>
    <message>
        <source>VCA traverse plane Alarm</source>
        <translation>VCA 경계선 통과 알람</translation>
    </message>
    <message>
        <source>VCA intrusion Alarm</source>
        <translation>VCA 침입 알람</translation>
    </message>
    <message>
        <source>Face Detection Alarm</source>
        <translation>얼굴 감지 알람</translation>
    </message>
    <message>
        <source>Defocus Alarm</source>
        <translation>초점 이탈 알람</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>장면 변경 알람</translation>
    </message>
    <message>
        <source>Audio Exception Alarm</source>
        <translation>오디오 이상 알람</translation>
    </message>
    <message>
        <source>Audio Mutation Alarm</source>
        <translation>오디오 급변 알람</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>네트워크 라이브 뷰</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>채널 매개변수 설정</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>스냅샷 파일 보기</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>로컬 재생</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>로컬 파일 백업</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>장치 매개변수 설정</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>로그 검색</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>전자 지도 관리</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계 설정</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>잠금 해제</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>알람 로그</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>작업 로그</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>시스템 로그</translation>
    </message>
</context>
<context>
    <name>CMainViewBottomBar</name>
    <message>
        <source>Show the group panel</source>
        <translation>그룹 패널 표시</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>그룹 패널 숨기기</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>순환 중지</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>순환 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>이메일을 설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CMainViewInstantBar</name>
    <message>
        <source>Search failed!</source>
        <translation>검색하지 못했습니다!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>먼저 태그 다운로드를 중지하세요.</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>라이브 뷰가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>현재 그룹 순환이 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This group is cycle preivewing. Are you sure to stop?</source>
        <translation>이 그룹은 순환 보기 중입니다. 중지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CMainViewStreamActions</name>
    <message>
        <source>Get stream state failed.</source>
        <translation>스트림 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>시간을 동기화했습니다.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>No close software privilege.</source>
        <translation>소프트웨어 종료 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>로컬 클립</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>스냅샷</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>서브 스트림</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>모두 메인 스트림</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>모두 서브 스트림</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>설정했습니다. 다시 연결하면 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>재생 중지</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>디지털 채널 수가 이미 최대입니다.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>채널 정보</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>장치 채널</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>IP Channel %1</source>
        <translation>IP 채널 %1</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>No group holds the camera of this channel.</source>
        <translation>이 채널의 카메라를 가진 그룹이 없습니다.</translation>
    </message>
    <message>
        <source>Groups holding the camera of this channel: %1</source>
        <translation>이 채널의 카메라를 가진 그룹: %1</translation>
    </message>
    <message>
        <source>Saving the IP channels failed!</source>
        <translation>IP 채널을 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Searching record files failed!</source>
        <translation>녹화 파일을 검색하지 못했습니다!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR 매개변수</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Reading the IP channels failed!</source>
        <translation>IP 채널을 읽지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>선택한 NVR을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>Call Preset</source>
        <translation>프리셋 호출</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>프리셋 추가/수정</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>패턴 호출</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>패턴 중지</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>패턴 기록 시작</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>패턴 기록 중지</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>순찰 호출</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>순찰 중지</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>순찰 지점 수정</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D 위치 지정</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>와이퍼</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>프리셋 추가</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>프리셋 수정</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>이 프리셋 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>프리셋을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>프리셋 삭제 실패: </translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>먼저 패턴 기록을 중지하세요!</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>순찰 시간은 1에서 30 사이입니다.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>순찰 속도는 1에서 40 사이입니다.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>순찰 지점 추가</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>프리셋 </translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>이 카메라에는 PTZ가 없습니다.</translation>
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
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>No remote playback privilege.</source>
        <translation>원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>검색할 카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>카드 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>재생을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>재생 창 수는 %1개를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>동기 재생을 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>볼륨을 설정하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>다운로드 중 흐름 제어를 설정합니다.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>흐름 제어를 설정했습니다.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>흐름 제어를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>구간</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>시간이 겹칩니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Duration 1 download failed, there is not videos to download.</source>
        <translation>구간 1 다운로드 실패: 다운로드할 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Duration 2 download failed, there is not videos to download.</source>
        <translation>구간 2 다운로드 실패: 다운로드할 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Duration 3 download failed, there is not videos to download.</source>
        <translation>구간 3 다운로드 실패: 다운로드할 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Duration 4 download failed, there is not videos to download.</source>
        <translation>구간 4 다운로드 실패: 다운로드할 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>원격 파일 다운로드 시작</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>원격 파일 다운로드 중지</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>다운로드 오류.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>태그를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>먼저 태그 다운로드를 중지하세요.</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearch</name>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>원격 녹화 파일 조회</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchThread</name>
    <message>
        <source>Search for label files failed.</source>
        <translation>태그 파일을 검색하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>파일 검색에 실패한 카메라:</translation>
    </message>
    <message>
        <source>Searching completed.</source>
        <translation>검색이 완료되었습니다.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>스마트 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Add tag failed, there is no video playback.</source>
        <translation>태그 추가 실패: 재생 중인 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>먼저 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>단일 프레임</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>태그 제어</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>어안 보정</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>VOD 중 네트워크 오류가 발생하여 VOD가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>먼저 검색 영역을 그리세요.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>태그 파일 편집</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>원격 스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷을 찍지 못했습니다.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>원격 캡처</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>비디오 파일의 영상을 디코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>라이브 뷰 중지</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>단일 프레임</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>일반 재생</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>소리 끄기</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>라이브 뷰를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>라이브 뷰 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>라이브 뷰 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>녹화할 디스크 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>This camera is recording, continue will stop recording first. Are you sure you want to continue?</source>
        <translation>이 카메라는 녹화 중입니다. 계속하면 먼저 녹화가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>시간을 동기화했습니다.</translation>
    </message>
    <message>
        <source>Close Zoom</source>
        <translation>줌 끄기</translation>
    </message>
    <message>
        <source>Open Zoom</source>
        <translation>줌 켜기</translation>
    </message>
    <message>
        <source>Fish Eye expansion is not supported while in view cycle.</source>
        <translation>순환 보기 중에는 어안 보정을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D 위치 지정을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>라이브 뷰 중지</translation>
    </message>
    <message>
        <source>Fisheye Expansion</source>
        <translation>어안 보정</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>단일 프레임 재생</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>접근 알람</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>알람 | 모션</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>현금 인출 알람</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>알람 &amp; 모션</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>현금 입금 알람</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>수동 녹화</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>지능형 녹화</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>진동 알람</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>환경 알람</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>지능형 알람</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
    <message>
        <source>The pictures of the video file cannot be decoded.</source>
        <translation>비디오 파일의 영상을 디코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>흐름 제어(kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>다운로드할 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>흐름 제어를 설정했습니다.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>흐름 제어를 설정하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>스트림 미디어 서버 설정</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>원격 설정에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>스트림 미디어 서버 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>스트림 미디어 서버 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>이 스트림 미디어 서버를 통해 라이브 뷰 중인 카메라가 있습니다.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>스트림 미디어 서버 수정</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>스트림 미디어 서버를 통해 라이브 뷰 중인 카메라가 있습니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>선택한 스트림 미디어 서버를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>스트림 미디어 서버 삭제</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>삭제했습니다. 다시 연결하면 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>표준 화면 레이아웃:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>사용자 화면 레이아웃</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>CSmallPlayerControls</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>이 비디오 파일은 음성을 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CSmartMenu</name>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>영역 그리기</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>영역 지우기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>이전 이벤트</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>다음 이벤트</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>양방향 오디오를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>마이크 입력</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>라인 입력</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ 주소는 0에서 255 사이입니다.</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>비디오 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(예: 밝기, 색조, 대비, 채도 등).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>비디오의 화질, 해상도 및 기타 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>녹화 일정을 설정합니다.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>OSD, 프라이버시 마스크 등 표시 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>모션 감지 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(예: 경계 일정, 알람 연동 동작, 감지 영역 등).</translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>영상 훼손 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>비디오 손실 감지 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(예: 경계 시간, 알람 연동 동작 등).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>PTZ 매개변수를 설정합니다(예: 전송 속도, 프로토콜, PTZ 주소 등).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>연결 매개변수를 설정합니다 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(예: 프로토콜, 스트림 유형, 스트림 미디어 서버 사용 여부 등).</translation>
    </message>
    <message>
        <source>The settings of this page could not be read from the device.</source>
        <translation>이 페이지의 설정을 장치에서 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>화질 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>녹화 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>표시 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>모션 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>영상 훼손 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>비디오 손실 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>연결 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>영상 훼손 감지 설정</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>비디오 손실 감지 설정</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>원격 설정</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>스트림 미디어 서버 관리</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>네트워크 연결 설정</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결하면 적용됩니다.</translation>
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
        <translation>OSD 설정</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>텍스트 표시 설정</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>프라이버시 마스크 설정</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>감도(%1) </translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>모션 감지 설정</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>모드1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>모드2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>모드3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>영상 설정: 밝기</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>영상 설정: 대비</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>영상 설정: 채도</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>영상 설정: 색조</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>카메라 매개변수를 설정하지 못했습니다. </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ 설정</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>화질 설정</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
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
        <translation>저장했습니다. 장치를 재부팅하면 매개변수가 적용됩니다.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>저장 실패! 실패한 카메라:</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>접속 카메라 정보를 설정하는 중...</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>접속 카메라 정보를 설정했습니다.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>접속 카메라 정보를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>카메라가 NVR에 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>지원하지 않는 녹화 유형입니다.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>녹화 설정</translation>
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
        <translation>프라이버시 마스크 그리기</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>OSD/이름/텍스트 그리기</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12시간</translation>
    </message>
    <message>
        <source>small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Transparent,Flash</source>
        <translation>투명, 깜박임</translation>
    </message>
    <message>
        <source>Transparent,not Flash</source>
        <translation>투명, 깜박임 없음</translation>
    </message>
    <message>
        <source>Flash,not Transparent</source>
        <translation>깜박임, 불투명</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>불투명, 깜박임 없음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>서브 스트림</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>영상 설정: 선명도</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>영상 설정: 노이즈 감소</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>녹화 상태</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>신호 상태</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>하드웨어 상태</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>비트레이트(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>연결 수</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>연결된 IP 카메라</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>녹화 안 함</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>손실</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>이상</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP 포트 번호는 1에서 65535 사이입니다.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>이름에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>비밀번호에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에는 기호 (&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <translation>다음 설정을 저장하지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>비디오 파일 경로가 변경되었습니다. 클라이언트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU 성능 설정이 변경되었습니다. 영상을 다시 재생하세요.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>네트워크 성능 설정이 변경되었습니다. 라이브 뷰를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Disconnect Background Videos in Single Live View has been changed, The new settings take effect after reconnection.</source>
        <translation>단일 라이브 뷰에서 백그라운드 영상 연결 끊기 설정이 변경되었습니다. 새 설정은 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>The new settings take effect after reconnection.</source>
        <translation>새 설정은 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>시스템 설정이 기본 설정으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>알람 소리</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Set frequently used parameters</source>
        <translation>자주 쓰는 매개변수를 설정합니다</translation>
    </message>
    <message>
        <source>(Log expired time, image quality, etc.).</source>
        <translation>(로그 만료 시간, 화질 등).</translation>
    </message>
    <message>
        <source>Configure image settings</source>
        <translation>영상 설정을 구성합니다</translation>
    </message>
    <message>
        <source>(display scale, play performance, etc.).</source>
        <translation>(표시 비율, 재생 성능 등).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>녹화 파일, 캡처 이미지,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>원격 설정 파일 등의 저장 경로를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>모션 감지, 비디오 이상,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>알람 입력, 장치 이상에 대한 알람 소리를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>이메일 송수신 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>Hafe A Month</source>
        <translation>보름</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>오디오 파일 열기</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>오디오 파일</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>비디오 파일 폴더의 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>사진 파일 폴더의 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>그래도 경로를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>변경한 시스템 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>이메일 테스트</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>테스트 이메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation>첨부 파일 이름</translation>
    </message>
    <message>
        <source>Attachment content.</source>
        <translation>첨부 파일 내용.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1바이트보다 깁니다</translation>
    </message>
    <message>
        <source>The mail server&apos;s name is not known.</source>
        <translation>메일 서버 이름을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>메일 서버가 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>The mail server does not offer STARTTLS.</source>
        <translation>메일 서버가 STARTTLS를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted.</source>
        <translation>메일 서버의 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed.</source>
        <translation>메일 서버와의 보안 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>The mail server cannot be reached.</source>
        <translation>메일 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>메일 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>메일 서버가 로그인을 거부했습니다.</translation>
    </message>
    <message>
        <source>A login is never sent without encryption: choose SSL or STARTTLS.</source>
        <translation>암호화 없이는 로그인 정보를 보내지 않습니다: SSL 또는 STARTTLS를 선택하세요.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>메일 서버가 메일을 거부했습니다.</translation>
    </message>
    <message>
        <source>The attachment could not be written.</source>
        <translation>첨부 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A field of the mail settings is not valid.</source>
        <translation>메일 설정의 항목이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The mail library could not send it.</source>
        <translation>메일 라이브러리가 메일을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>too long for the paths of its files, at most %1 bytes</source>
        <translation>안의 파일 경로가 너무 길어집니다. 최대 %1바이트</translation>
    </message>
</context>
<context>
    <name>CTagMenu</name>
    <message>
        <source>Tag Control</source>
        <translation>태그 제어</translation>
    </message>
    <message>
        <source>Add Default Tag</source>
        <translation>기본 태그 추가</translation>
    </message>
    <message>
        <source>Add Customized Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>태그 삭제</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>태그를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>이 사용자 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>비밀번호는 6자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>등록하지 못했습니다!</translation>
    </message>
    <message>
        <source>Add user permission failed!</source>
        <translation>사용자 권한을 추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify user level failed!</source>
        <translation>사용자 등급을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>사용자 이름을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>사용자 비밀번호를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify user permission failed!</source>
        <translation>사용자 권한을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>저장했습니다!</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>관리자 등록</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>사용자 전환</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>사용자 잠금</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>슈퍼 사용자를 등록하세요.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>The length of password cannot be less than 6.</source>
        <translation>비밀번호는 6자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>슈퍼 사용자를 등록하지 못했습니다.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>라이브 뷰 또는 재생 중인 카메라가 있습니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>사용자가 없습니다.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>사용자 잠금 해제</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>선택한 사용자를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>다음 문자는 입력할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>CValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>다음 문자는 입력할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>CVardConnectLoginWidget</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Loading...(%1/100)</source>
        <translation>불러오는 중...(%1/100)</translation>
    </message>
    <message>
        <source>mount successful</source>
        <translation>페이지를 불러왔습니다</translation>
    </message>
    <message>
        <source>mount failed</source>
        <translation>페이지를 불러오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>스냅샷 파일 열기</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>비디오 파일 열기</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>시스템(&amp;S)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>사용자 전환</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>클라이언트 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>클라이언트 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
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
        <translation>화면 최대화</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>메인 보기</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>전자 지도 보기</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR 관리</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>스트림 미디어 서버</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계 설정</translation>
    </message>
    <message>
        <source>Voice Broadcast</source>
        <translation>음성 방송</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>마법사 열기</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>오픈 소스 소프트웨어 라이선스</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>음성 방송 또는 양방향 오디오 중인 장치가 있습니다. 먼저 중지하세요.</translation>
    </message>
</context>
<context>
    <name>CutModeWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>천장</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>벽</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Zoom In (+)</source>
        <translation>확대 (+)</translation>
    </message>
    <message>
        <source>Zoom Out (-)</source>
        <translation>축소 (-)</translation>
    </message>
    <message>
        <source>Call Presets</source>
        <translation>프리셋 호출</translation>
    </message>
    <message>
        <source>Set Preset Position</source>
        <translation>프리셋 위치 설정</translation>
    </message>
    <message>
        <source>Call/Stop Patrol</source>
        <translation>순찰 호출/중지</translation>
    </message>
    <message>
        <source>Edit Patrol</source>
        <translation>순찰 편집</translation>
    </message>
    <message>
        <source>Add Presets</source>
        <translation>프리셋 추가</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>프리셋 </translation>
    </message>
    <message>
        <source>Patrol </source>
        <translation>순찰 </translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>어안</translation>
    </message>
    <message>
        <source>reading the mounting failed.</source>
        <translation>설치 방식을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>setting the mounting failed.</source>
        <translation>설치 방식을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Preset %1 : %2s</source>
        <translation>프리셋 %1 : %2초</translation>
    </message>
    <message>
        <source>The patrol path could not be changed completely; it shows what the camera holds now.</source>
        <translation>순찰 경로를 모두 변경하지 못했습니다. 현재 카메라에 저장된 경로를 표시합니다.</translation>
    </message>
    <message>
        <source>Patrol failed, please choose a PTZ window first.</source>
        <translation>순찰 실패: 먼저 PTZ 창을 선택하세요.</translation>
    </message>
    <message>
        <source>FishEye</source>
        <translation>어안</translation>
    </message>
    <message>
        <source>180Panorama</source>
        <translation>180° 파노라마</translation>
    </message>
    <message>
        <source>360Panorama</source>
        <translation>360° 파노라마</translation>
    </message>
    <message>
        <source>360Panorama + 1 PTZ</source>
        <translation>360° 파노라마 + 1 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 3 PTZ</source>
        <translation>360° 파노라마 + 3 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 6 PTZ</source>
        <translation>360° 파노라마 + 6 PTZ</translation>
    </message>
    <message>
        <source>360Panorama + 8 PTZ</source>
        <translation>360° 파노라마 + 8 PTZ</translation>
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
        <translation>어안 + 3 PTZ</translation>
    </message>
    <message>
        <source>FishEye + 8 PTZ</source>
        <translation>어안 + 8 PTZ</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>파노라마</translation>
    </message>
    <message>
        <source>Panorama + 3 PTZ</source>
        <translation>파노라마 + 3 PTZ</translation>
    </message>
    <message>
        <source>Panorama + 8 PTZ</source>
        <translation>파노라마 + 8 PTZ</translation>
    </message>
    <message>
        <source>setting the preset failed.</source>
        <translation>프리셋을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>removing the preset failed.</source>
        <translation>프리셋을 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>Start Broadcast</source>
        <translation>방송 시작</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>방송 중지</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>방송 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>방송을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Tick to broadcast to every device, clear to stop</source>
        <translation>선택하면 모든 장치에 방송하고, 해제하면 중지합니다</translation>
    </message>
    <message>
        <source>%1: tick to broadcast to this device, clear to stop</source>
        <translation>%1: 선택하면 이 장치에 방송하고, 해제하면 중지합니다</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>장치 일련번호</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>보안 상태</translation>
    </message>
    <message>
        <source>Net Status</source>
        <translation>네트워크 상태</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강함</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>Download Exception: the disk is full.</source>
        <translation>다운로드 오류: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Download Exception: the file could not be written (%1).</source>
        <translation>다운로드 오류: 파일을 쓸 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Download Exception: the connection to the device was lost.</source>
        <translation>다운로드 오류: 장치와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Download Exception: the device did not start the next file.</source>
        <translation>다운로드 오류: 장치가 다음 파일을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>Download Exception: the next file could not be made (%1).</source>
        <translation>다운로드 오류: 다음 파일을 만들 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.</source>
        <translation>다운로드 오류: 녹화를 MP4로 저장할 수 없어 스트림 형식으로 보관합니다.</translation>
    </message>
    <message>
        <source>Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.</source>
        <translation>다운로드 오류: MP4 파일을 쓸 수 없습니다(%1). 녹화는 스트림 형식으로 보관됩니다.</translation>
    </message>
    <message>
        <source>Download Exception: the finished file could not be given its name (%1); it is kept as %2.</source>
        <translation>다운로드 오류: 완료된 파일에 이름을 지정할 수 없습니다(%1). 파일은 %2(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start.</source>
        <translation>다운로드 오류: 다운로드 스레드를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Download Exception: the download thread could not start (%1).</source>
        <translation>다운로드 오류: 다운로드 스레드를 시작할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Download stopped: the camera went offline.</source>
        <translation>다운로드 중지: 카메라가 오프라인 상태가 되었습니다.</translation>
    </message>
    <message>
        <source>Download stopped: the camera was deleted.</source>
        <translation>다운로드 중지: 카메라가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Download stopped: the device was logged out.</source>
        <translation>다운로드 중지: 장치가 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>Download stopped: the device was deleted.</source>
        <translation>다운로드 중지: 장치가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Download Exception: the recording of %1 could not be read and was not kept.</source>
        <translation>다운로드 오류: %1 녹화를 읽을 수 없어 보관하지 않았습니다.</translation>
    </message>
    <message>
        <source>Download stopped: the window now plays another camera.</source>
        <translation>다운로드 중지: 창에서 이제 다른 카메라를 재생합니다.</translation>
    </message>
    <message>
        <source>Download stopped: the window no longer plays a camera.</source>
        <translation>다운로드 중지: 창에서 더 이상 카메라를 재생하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>EditPatrolDlg</name>
    <message>
        <source>Edit Patrol No</source>
        <translation>순찰 번호 편집</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>No permission to write there.</source>
        <translation>그 위치에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>같은 이름의 폴더가 있습니다.</translation>
    </message>
    <message>
        <source>That is not a file that can be written.</source>
        <translation>쓸 수 있는 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>경로가 너무 깁니다.</translation>
    </message>
</context>
<context>
    <name>FilterModel</name>
    <message>
        <source>PATH</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>FishEyeDialog</name>
    <message>
        <source>Fisheye Expansion</source>
        <translation>어안 보정</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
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
        <translation>모든 그룹</translation>
    </message>
</context>
<context>
    <name>Kestrel</name>
    <message>
        <source>Control
Panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>메인
보기</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>메인 보기</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>메인 보기(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>메인 보기(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>메인 보기(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>전자 지도
보기</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>전자 지도 보기</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>이벤트
검색</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>카메라
가져오기</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>로컬
로그 검색</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>로그 검색</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>사용자
관리</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>장치
관리</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR
관리</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Stream
Media Server</source>
        <translation>스트림
미디어 서버</translation>
    </message>
    <message>
        <source>Stream Media Server</source>
        <translation>스트림 미디어 서버</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>카메라
설정</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>시스템
옵션</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>알람
이벤트</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>알람 이벤트</translation>
    </message>
</context>
<context>
    <name>KestrelNvr</name>
    <message>
        <source>%1 through server %2</source>
        <translation>%1 (서버 %2 경유)</translation>
    </message>
    <message>
        <source>%1 on IP server %2</source>
        <translation>%1 (IP 서버 %2)</translation>
    </message>
    <message>
        <source>%1 on DDNS %2</source>
        <translation>%1 (DDNS %2)</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>유형 %1</translation>
    </message>
</context>
<context>
    <name>KestrelSMS</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>이 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP를 입력하세요.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>이 IP가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>포트 번호는 554에서 65535 사이입니다.</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>포트 풀 매개변수를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>포트 풀 간격은 200 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>수신 포트는 사설 포트와 같을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddDVRWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/도메인</translation>
    </message>
    <message>
        <source>Vard Connect</source>
        <translation>Vard Connect</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP 서버</translation>
    </message>
    <message>
        <source>zkDDNS</source>
        <translation>zkDDNS</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/도메인 이름:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>그룹으로 가져오기</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>Please login %1 account.</source>
        <translation>%1 계정으로 로그인하세요.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Current Account</source>
        <translation>현재 계정</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>New group by name</source>
        <translation>이름으로 새 그룹 만들기</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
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
        <translation>사전 녹화:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>사후 녹화:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>지속 시간:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>중복 녹화:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>오디오 녹음:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>CABAC 사용:</translation>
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
        <translation>스트림 유형:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>비트레이트 유형:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>프레임 유형:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I 프레임 간격:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>비디오 인코딩 유형:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>비디오 인코딩 복잡도:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>프레임 건너뛰기 사용</translation>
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
        <translation>연속</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>연속:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>이벤트:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>개수:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CActiveDeviceDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>비밀번호는 8~16자입니다. 숫자, 영문 소문자, 영문 대문자, 특수 문자 중 두 종류 이상을 조합하여 사용하세요.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>비밀번호 확인:</translation>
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
        <translation>알람</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>비디오 이상</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>장치 이상</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CAlarmPreviewClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>알람 주소:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>알람 유형:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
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
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>빠른 선택</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CCustomLayoutEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LayoutName:</source>
        <translation>레이아웃 이름:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>병합 취소</translation>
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
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>온라인 장치 표시</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddHotspotClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hotspot Name:</source>
        <translation>핫스팟 이름:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>연결된 카메라:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>핫스팟 색상:</translation>
    </message>
    <message>
        <source>Hotspot Icon:</source>
        <translation>핫스팟 아이콘:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapAddRegionClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HotRegion Name:</source>
        <translation>핫 영역 이름:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>연결된 지도:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>핫 영역 색상:</translation>
    </message>
    <message>
        <source>HotRegion Icon:</source>
        <translation>핫 영역 아이콘:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEMapInputInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>지도 이름:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>지도 경로:</translation>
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
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>지도 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>상위 지도로 돌아가기</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>지도 보기</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>지도 편집</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>전자 지도 수정</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>전자 지도 삭제</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>카메라 수정</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>카메라 삭제</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>핫 영역 수정</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>핫 영역 삭제</translation>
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
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Sigle Frame Forword</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CGuideDialogClass</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Add Success</source>
        <translation>추가 완료</translation>
    </message>
    <message>
        <source>Device management or import camera all can add device</source>
        <translation>장치 관리와 카메라 가져오기 모두에서 장치를 추가할 수 있습니다</translation>
    </message>
    <message>
        <source>This software is a packet based on control camera management</source>
        <translation>이 소프트웨어는 카메라를 관리하고 제어하는 패키지입니다</translation>
    </message>
    <message>
        <source>Please choose to import into group of monitoring camera are introduced</source>
        <translation>감시 카메라를 가져올 그룹을 선택하세요</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>카메라를 추가했습니다!</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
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
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>선택 항목 가져오기</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>모두 가져오기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLayoutNameEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Layout Name:</source>
        <translation>레이아웃 이름:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLddpComebackDlg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>내보낼 파일:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import File:</source>
        <translation>가져올 파일:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>보안 코드:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>비밀번호는 8~16자입니다. 숫자, 영문 소문자, 영문 대문자, 특수 문자 중 두 종류 이상을 조합하여 사용하세요.</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>비밀번호 확인:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>로그 유형:</translation>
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
        <translation>로그 유형:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>세부 유형:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hide the group panel</source>
        <translation>그룹 패널 숨기기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>이메일(5M 미만)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>보기 시작</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>순환 시작</translation>
    </message>
    <message>
        <source>Cycle settings</source>
        <translation>순환 설정</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZAddPatrolPath</name>
    <message>
        <source>Preset:</source>
        <translation>프리셋:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>순찰 시간:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>순찰 속도:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPTZControlClass</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D 위치 지정</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>와이퍼</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>프리셋 호출</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>프리셋 추가/수정</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>패턴 호출</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>패턴 중지</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>패턴 기록 시작</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>패턴 기록 중지</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>순찰</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>순찰 호출</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>순찰 중지</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>순찰 지점 수정</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDownloadClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download By File</source>
        <translation>파일별 다운로드</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>시간별 다운로드</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>시간대 1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>시간대 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>시간대 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>시간대 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>선택한 파일 전체 크기:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>남은 디스크 공간:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>흐름 제어(kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 32768</source>
        <translation>범위: 0 ~ 32768</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackDynamicFrameClass</name>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>영역 그리기</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>영역 지우기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>이전 이벤트</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>다음 이벤트</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>분석 닫기</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>태그 닫기</translation>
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
        <translation>카드 번호로 조회</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>파일 유형:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>동기 재생</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>모두 중지</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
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
        <translation>종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>모드:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>노이즈 감소:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>비디오 항목:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>카메라 정보:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>인터페이스 유형:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>메인 화질:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>메인 스트림(일반):</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>일일 파일 크기:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>서브 화질:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>서브 스트림:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>이벤트 매개변수 사용</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>이벤트 화질:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>메인 스트림(이벤트):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>오디오 항목:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>오디오 인코딩 유형:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>오디오 입력 유형:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>복사 대상...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>DVR 사용</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>녹화 일정:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>NVR 사용</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>스냅샷 일정:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>카메라 이름 표시</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>카메라 이름:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>날짜 표시</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>날짜 형식:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>시간 형식:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>요일 표시</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD 속성</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD 글꼴 크기:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>프라이버시 마스크 사용</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>텍스트 표시:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>모션 감지 사용</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>경계 일정:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>이메일 연동</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>센터로 업로드</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>모니터에 경고 표시</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>FTP로 사진 업로드</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>알람 출력 트리거</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>녹화 트리거</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>영상 훼손 감지 사용</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>비디오 손실 감지 사용</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>초당 비트 수:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>데이터 비트:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>정지 비트:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>패리티:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>흐름 제어:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>프로토콜:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ 주소:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>카메라 유형:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>스트림 미디어 서버 사용</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>스트림 미디어 서버:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>스트림 미디어 서버</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>감도 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>영상
설정</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>영상 훼손</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>프라이버시</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>호스트 장치</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CStreamStateClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>그룹 이름:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>카메라 이름:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CSystemOptionWidget</name>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>TV 월 전환 간격:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>로그 보관 기간:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>표시 비율:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>즉시 재생 시간:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM 조이스틱:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>네트워크 성능:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU 성능:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>도구 모음 사용</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR 재생 우선</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>라이브 뷰 복원</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>자동 시간 동기화:</translation>
    </message>
    <message>
        <source>Enable Highlight</source>
        <translation>강조 표시 사용</translation>
    </message>
    <message>
        <source>VCA Rule</source>
        <translation>VCA 규칙</translation>
    </message>
    <message>
        <source>Auto-change Stream Type</source>
        <translation>스트림 유형 자동 전환</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>비디오 파일 저장 위치:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>이미지 저장 위치:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>원격 설정 파일 저장 위치:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>모션:</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>비디오 이상:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>알람 입력:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>장치 이상:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP 서버:</translation>
    </message>
    <message>
        <source>Encryption type:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Not-Encrypted</source>
        <translation>암호화 안 함</translation>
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
        <translation>SMTP 포트:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>보낸 사람:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>테스트 이메일</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>사용자 유형:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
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
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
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
        <translation>설치 방식</translation>
    </message>
    <message>
        <source>Expand Mode</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>순찰</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>단일 창 순환</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>다중 창 순환</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>전환 간격</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40초</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>라이브 뷰 중에는 설정할 수 없습니다.</translation>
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
        <translation>프리셋:</translation>
    </message>
    <message>
        <source>Dwell Time(s):</source>
        <translation>전환 간격(초):</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::LddpClassUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Basic Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;기본 정보&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Info&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;네트워크 정보&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>네트워크 정보를 수정하려면 비밀번호를 입력하세요:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Comeback Default Password:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;기본 비밀번호 복원:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Refresh(Lddp updates every 15 seconds)</source>
        <translation>새로 고침(Lddp는 15초마다 갱신)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::NVRConfig</name>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR 매개변수</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>장치 유형:</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>아날로그 채널:</translation>
    </message>
    <message>
        <source>IP Channels:</source>
        <translation>IP 채널:</translation>
    </message>
    <message>
        <source>First IP Channel:</source>
        <translation>첫 IP 채널:</translation>
    </message>
    <message>
        <source>Channels in Use:</source>
        <translation>사용 중인 채널:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>디스크:</translation>
    </message>
    <message>
        <source>Alarm Inputs:</source>
        <translation>알람 입력:</translation>
    </message>
    <message>
        <source>Alarm Outputs:</source>
        <translation>알람 출력:</translation>
    </message>
    <message>
        <source>IP Channels</source>
        <translation>IP 채널</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>채널 정보</translation>
    </message>
    <message>
        <source>Record Files</source>
        <translation>녹화 파일</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>스트림 미디어 서버 설정</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>포트 설정</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP 수신 포트:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>사설 포트:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>포트 풀 상한:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>포트 풀 하한:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>채널 설정</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleDaySelect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>휴일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::ScheduleWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>EventCommand</source>
        <translation>이벤트/명령</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StatusMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>사용자 유형:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>로그인 시간:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::StreamCfgCopyDlg</name>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>복사 대상:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>파일 경로:</translation>
    </message>
</context>
<context>
    <name>KestrelUiForMac::UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>로그인할 슈퍼 사용자를 만드세요.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>슈퍼 사용자:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>불러오는 중...</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <source>© 2026 The Kestrel Project. All rights reserved.</source>
        <translation>© 2026 The Kestrel Project. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>v0.0.0</source>
        <translation>v0.0.0</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>관리 가능한 카메라 수:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>로그 파일 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>주 유형</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>세부 유형</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>원격 작업자</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>로컬 작업자</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>원격 호스트 주소</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>로그 파일이 맞지 않습니다!</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>원격 로그</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>로컬 로그</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>알람 상세</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Reading %1%</source>
        <translation>읽는 중 %1%</translation>
    </message>
    <message>
        <source>The log file was cut: it ends in the middle. The rows before the cut are shown.</source>
        <translation>로그 파일이 잘려 있습니다: 중간에서 끝납니다. 잘린 부분 앞의 행을 표시합니다.</translation>
    </message>
    <message>
        <source>The log file is damaged at line %1. The rows before it are shown.</source>
        <translation>로그 파일의 %1번째 줄이 손상되었습니다. 그 앞의 행을 표시합니다.</translation>
    </message>
    <message>
        <source>The log file is empty.</source>
        <translation>로그 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file is not a log file: it holds no XML document.</source>
        <translation>로그 파일이 아닙니다: XML 문서가 없습니다.</translation>
    </message>
    <message>
        <source>The file declares entities, which log files never do; it is not read.</source>
        <translation>이 파일은 엔터티를 선언합니다. 로그 파일에는 엔터티가 없으므로 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The log file is larger than %1 MB and is not read.</source>
        <translation>로그 파일이 %1 MB보다 커서 읽지 않습니다.</translation>
    </message>
    <message>
        <source>A field of the log file is longer than %1 characters; the file is not read.</source>
        <translation>로그 파일의 항목이 %1자보다 길어 파일을 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The log file cannot be read.</source>
        <translation>로그 파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR 일련번호</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>이메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>라이브 뷰 시작</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>라이브 뷰 중지</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>라이브 뷰 스냅샷</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>라이브 뷰 녹화 시작</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>라이브 뷰 녹화 중지</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>양방향 오디오 시작</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>양방향 오디오 중지</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>재생 다운로드 시작</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>재생 다운로드 중지</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>재생 스냅샷</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>지도 수정</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>지도 삭제</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>핫스팟 추가</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>핫스팟 수정</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>핫스팟 삭제</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>핫 영역 수정</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>핫 영역 삭제</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>이메일 전송 성공</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>이메일 전송 실패</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>자동 회전 시작</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>자동 회전 중지</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ 프리셋 작업</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ 패턴 작업</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ 순찰 작업</translation>
    </message>
    <message>
        <source>starts preview failed.</source>
        <translation>라이브 뷰를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷을 찍지 못했습니다.</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>원격 재생 스냅샷</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>카메라 %1 다운로드 중 오류가 발생하여 다운로드를 중지합니다!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>카메라 %1 재생 중 오류가 발생하여 재생을 중지합니다!</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>라이브 뷰 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>PTZ 제어 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>카메라 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>비디오 파일 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>양방향 오디오 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>시간 동기화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>로컬 스냅샷 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>로컬 녹화 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>음성 방송 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>전자 지도 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>일부 카메라에 라이브 뷰 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>카메라에 라이브 뷰 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>알람 기록 표시</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>지도로 이동</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>원격 캡처</translation>
    </message>
    <message>
        <source>The start time should be earlier than  end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>원격 녹화 파일은 하루 이내 기간만 조회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Playback window count cannot more than %1.</source>
        <translation>재생 창 수는 %1개를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Synchronize time failed.</source>
        <translation>시간을 동기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>원격 녹화 시작</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>원격 녹화 중지</translation>
    </message>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ를 제어하지 못했습니다.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>전체 순찰 경로 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>시간을 입력하세요.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>속도를 입력하세요.</translation>
    </message>
    <message>
        <source>The database is in use or cannot be read, the client cannot start: %1</source>
        <translation>데이터베이스가 사용 중이거나 읽을 수 없어 클라이언트를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The database cannot be read and cannot be moved aside: %1</source>
        <translation>데이터베이스를 읽을 수 없고 다른 곳으로 옮길 수도 없습니다: %1</translation>
    </message>
    <message>
        <source>The database cannot be read. It was moved to %1 and can be repaired.</source>
        <translation>데이터베이스를 읽을 수 없습니다. %1(으)로 옮겼으며 복구할 수 있습니다.</translation>
    </message>
    <message>
        <source>The staged database was not used, its version does not match the benchmark database. It is kept at: %1</source>
        <translation>준비된 데이터베이스를 사용하지 않았습니다. 버전이 기준 데이터베이스와 맞지 않습니다. 보관 위치: %1</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>기준 데이터베이스를 복사하지 못했습니다. 기준 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>기준 데이터베이스를 복사하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>데이터베이스를 교체하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>데이터베이스를 업그레이드하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database pathe: </source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 버전이 올바르지 않습니다. 데이터베이스 경로: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 버전이 기준 데이터베이스보다 높습니다.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>데이터베이스를 가져오지 못했습니다. 오류 코드:</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>데이터베이스를 복구해야 합니다.</translation>
    </message>
    <message>
        <source>Failed to repair the database, the damaged database cannot be rebuilt.</source>
        <translation>데이터베이스를 복구하지 못했습니다. 손상된 데이터베이스를 다시 만들 수 없습니다.</translation>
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
        <translation>데이터베이스 논리 오류!</translation>
    </message>
    <message>
        <source>Import the databse field!</source>
        <translation>데이터베이스를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Compare databses field!</source>
        <translation>데이터베이스를 비교하지 못했습니다!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>데이터베이스를 조회하지 못했습니다!</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>장치에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>장치의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>장치에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>장치의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>장치 이름은 중복될 수 없으며, 장치 주소와 포트 번호의 조합도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>장치 이름은 중복될 수 없으며, 장치 식별자도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>채널 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>장치 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>이 장치는 인코딩 장치가 아닙니다.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>A device at this address is still being removed. Try again in a moment.</source>
        <translation>이 주소의 장치를 아직 삭제하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>채널 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>PTZ 속도가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>프리셋 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>채널이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>스냅샷 실패.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>채널이 없습니다.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>카메라가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>그룹의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>그룹 번호는 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>카메라 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>카메라의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>디코더에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>디코더의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>디코더에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>디코더의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>디코더 이름은 중복될 수 없으며, 디코더 주소와 포트 번호의 조합도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>디코더 이름은 중복될 수 없으며, 디코더 식별자도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>디코더 채널 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>디코더 출력 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>디코더 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>이 장치는 디코더가 아닙니다.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>디코더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>디코더 출력의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>해상도를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>전자 지도의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>핫스팟의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>NVR에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR 이름은 중복될 수 없으며, NVR 주소와 포트 번호의 조합도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR 이름은 중복될 수 없으며, NVR 식별자도 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR 번호가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>이 장치는 NVR이 아닙니다.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>스트림 미디어 서버의 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>스트림 미디어 서버의 주소와 포트 번호 조합은 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP 서버 주소 설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP 서버 로그인 사용자 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP 서버 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>받는 사람 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>보낸 사람 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>비디오 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>스냅샷 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>원격 설정 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>모션 감지 소리 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>비디오 이상 알람 소리 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>알람 입력 알람 소리 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>장치 이상 알람 소리 파일 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>사용자 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>입력한 사용자 권한이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>사용자 등급 입력 오류.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>이 사용자 등급에는 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>카메라가 없습니다.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>장치가 없습니다.</translation>
    </message>
    <message>
        <source>Language mismatch between the device and client.</source>
        <translation>장치와 클라이언트의 언어가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>스냅샷 파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>다운로드/클립 파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>재생을 중지해야 합니다.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>카메라를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR 파일 검색에 실패했습니다.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR 파일 검색에 실패했습니다.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS 파일 검색에 실패했습니다.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>재생할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>플레이어가 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>재생 입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>재생을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>클립 실패.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>스트림을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>다운로드 실패.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>지금은 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>플레이어를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>카메라가 비활성화되었거나 없습니다.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>데이터 분석 리소스가 없습니다.</translation>
    </message>
    <message>
        <source>Alarm Input dose not existed.</source>
        <translation>알람 입력이 없습니다.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>사용자가 작업을 취소했습니다.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>녹화 태그를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>녹화 태그를 삽입하지 못했습니다.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>재생 제어 리소스를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>스마트 파일 검색에 실패했습니다.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR 장치가 오프라인입니다.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR 장치가 오프라인입니다.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류.</translation>
    </message>
    <message>
        <source>Preview module is not inited.</source>
        <translation>라이브 뷰 모듈이 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
        <translation>라이브 뷰 모듈에 스트림이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>창 핸들이 비어 있습니다.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>이 창은 이미 라이브 뷰 중입니다.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>채널 또는 장치가 없습니다.</translation>
    </message>
    <message>
        <source>Device is not login or the logining operation is failed.</source>
        <translation>장치에 로그인하지 않았거나 로그인에 실패했습니다.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>장치 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>스트림 데이터 헤더가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Finding the parameterof stream media is failed.</source>
        <translation>스트림 미디어 매개변수를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>라이브 뷰가 채널 모드로 시작되었습니다.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>라이브 뷰가 스트림 모드로 시작되었습니다.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>미디어 장치에서 데이터를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>라이브 뷰가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>핸들이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>소리가 이미 재생 중입니다.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>소리를 재생하지 못했습니다.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>이 스트림은 소리를 재생하고 있지 않습니다.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>소리 재생을 중지하지 못했습니다.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>녹화가 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>녹화가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>스트림 미디어에서 지원하지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>채널을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>스트림을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>장치에 사진 기능 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>메일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>첨부 파일을 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>이메일을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>이 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>하드 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>하드 디스크 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>사용 가능한 디코딩 채널을 가져올 수 없습니다!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>오류 코드: %1.</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>사용자 이름 또는 비밀번호가 잘못되었습니다. 사용자 이름이나 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>권한이 없습니다. 등록된 사용자에게 장치의 현재 작업을 수행할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the NET_KX_Init() interface before calling other interfaces.</source>
        <translation>SDK가 초기화되지 않았습니다. 다른 인터페이스를 호출하기 전에 NET_KX_Init() 인터페이스를 호출하세요.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>채널 번호 오류. 장치에 해당 채널이 없거나 채널이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The number of clients connected to the device exceeds the maximum.</source>
        <translation>장치에 연결된 클라이언트 수가 최대를 초과했습니다.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK와 장치의 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>장치로 데이터를 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>장치에서 데이터를 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>장치 또는 네트워크가 사용 중이어서 요청 응답 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>전송된 데이터가 올바르지 않습니다. 장치로 보내거나 장치에서 받은 데이터에 오류가 있습니다.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>호출 순서 오류.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>장치 명령 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>직렬 포트 번호 오류. 직렬 포트로 데이터를 보낼 때 지정한 직렬 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>알람 포트 번호 오류.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>매개변수 오류.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>채널이 오류 상태입니다.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>하드 디스크가 없습니다.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>HDD 번호 오류. HDD를 포맷할 때 지정한 HDD 번호가 없습니다.</translation>
    </message>
    <message>
        <source>Device hark disk is full.</source>
        <translation>장치 하드 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>장치 HDD 오류.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>장치가 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>장치가 사용 중입니다. 멀티 디코더 전용입니다.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>장치에서 수정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>비밀번호 입력 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>하드 디스크를 포맷하는 중이어서 작업을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>리소스 할당 오류. 장치의 메모리가 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>장치 작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>양방향 오디오 또는 음성 방송 중 소프트웨어가 음성을 캡처하거나 오디오 출력을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Device is doing voice talk  with other client software.</source>
        <translation>장치가 다른 클라이언트 소프트웨어와 양방향 오디오 중입니다.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>입력한 시간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>재생할 때 지정한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>이전 작업이 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>현재 재생 시간을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>재생하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>입력한 파일 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>리소스 할당 오류. PC의 메모리가 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>사운드 카드 모드 오류. 사용 중인 오디오 재생 모드가 설정과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>버퍼가 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>소켓을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>소켓을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
        <translation>등록 연결 수 또는 라이브 뷰 연결 수가 SDK에서 지원하는 최대 수를 초과했습니다.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>사용자가 없습니다. 등록된 사용자 ID가 해제되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>업그레이드 중 장치의 플래시에 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>장치를 업그레이드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The decode card is initialed.</source>
        <translation>디코딩 카드가 이미 초기화되었습니다.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>로그인 사용자 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>로컬 PC의 IP 또는 MAC을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>장치의 채널이 인코딩을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP 주소가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC 주소가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>언어 불일치. 펌웨어의 언어가 장치의 언어와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>재생 채널 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>파일을 백업할 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>백업 장치가 없습니다.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>사진의 비트 수가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>크기가 128*256을 초과합니다.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>사진 크기가 100K를 초과합니다.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>현재 폴더에서 Player SDK를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load Vemrid.</source>
        <translation>Vemrid를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>다른 응용 프로그램이 사운드 카드를 독점 사용 중입니다.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>멀티캐스트 그룹에 참가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>로그 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>소켓을 바인딩하지 못했습니다.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>소켓이 닫혔습니다.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>이 사용자 ID가 작업 중입니다.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>수신 대기에 실패했습니다.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK 프로그램 오류.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Formating read-only HDD is forbidden.</source>
        <translation>읽기 전용 HDD는 포맷할 수 없습니다.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>원격 사용자 설정에 같은 이름의 사용자가 있습니다.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>매개변수를 가져올 때 장치 모델이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>매개변수를 가져올 때 언어가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>매개변수를 가져올 때 소프트웨어 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>라이브 뷰 중 IP 채널이 온라인이 아닙니다.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>이 녹화 파일에 삽입할 수 있는 녹화 태그 수가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>이미 있는 이름입니다.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>어레이 수가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>가상 디스크 수가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>가상 디스크 슬롯이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>어레이 재구성에 쓸 물리 디스크가 오류 상태입니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>어레이 재구성에 쓸 물리 디스크가 예비 디스크로 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>어레이 재구성에 쓸 물리 디스크가 유휴 상태가 아닙니다.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>현재 어레이 유형에서 새 어레이 유형으로 마이그레이션할 수 없습니다.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>마이그레이션 작업이 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>마이그레이션 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>작업 실패! 먼저 어레이에 있는 가상 디스크를 삭제하세요.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>대상 물리 디스크가 가상 디스크의 일부이며 정상 작동 중입니다.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>지정한 물리 디스크가 가상 디스크에 할당되어 있습니다.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>물리 디스크 수가 지정한 RAID 레벨에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>지정한 가상 디스크가 정상 작동 중입니다.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA가 실행 중입니다.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>ATAPI 드라이브로는 가상 디스크를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>마이그레이션할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>물리 디스크의 유형이 같지 않습니다.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>지정한 어레이에 가상 디스크가 없습니다.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>디스크 공간이 너무 작아 예비 디스크로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>디스크가 이미 어레이의 예비 디스크로 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>어레이에서 디스크가 누락되었습니다.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>권한이 부족합니다.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>입력 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>메모리를 할당하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>스레드 또는 이벤트를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>알 수 없는 파일 데이터입니다.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>파일 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>일치하는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>지정한 위치로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>스트림 크기를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>스트림 헤더를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>파일 폴더 오류.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>지원하지 않는 버전입니다.</translation>
    </message>
    <message>
        <source>Connect the Media failed.</source>
        <translation>미디어에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>스트림 미디어 서버 초기 로딩 오류.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>스트림 미디어 서버 오류.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>조회 SQL이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>데이터베이스가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>데이터베이스 오류.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>스트림 미디어 서버를 재시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Get steam media server status failed.</source>
        <translation>스트림 미디어 서버 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>네트워크 오류.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>비디오 파일 작업 오류.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>비디오의 비디오 채널 오류.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>프레임 분석 라이브러리 오류.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>디스크 검사 스레드를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>인덱스를 복구해야 합니다.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>인덱스 관리 개체 초기화 오류.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>인덱스 관리 개체 생성 오류.</translation>
    </message>
    <message>
        <source>The parameter is empty or incorrect format.</source>
        <translation>매개변수가 비어 있거나 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Access token exception or expired, and get access token again.</source>
        <translation>액세스 토큰이 잘못되었거나 만료되었습니다. 액세스 토큰을 다시 받으세요.</translation>
    </message>
    <message>
        <source>Device does not exist.</source>
        <translation>장치가 없습니다.</translation>
    </message>
    <message>
        <source>Illegal deviceSerial.</source>
        <translation>장치 일련번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>API call exception.</source>
        <translation>API 호출 오류.</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>시스템 리소스가 부족하여 모든 라이브 뷰를 중지합니다.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>녹화 일정 설정</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>원격 파일 재생</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>원격 파일 다운로드</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>원격 녹화</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>로컬 스냅샷 파일 백업</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>로컬 녹화 파일 백업</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>장치 매개변수 설정</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>스트림 미디어 서버 관리</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>소프트웨어 종료</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>전자 지도 매개변수 설정</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>설정 파일 가져오기 | 내보내기</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>모든 로그 관리</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>모든 사용자 관리</translation>
    </message>
    <message>
        <source>SuperUser</source>
        <translation>슈퍼 사용자</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>The user is locked after too many failed logins. Try again later.</source>
        <translation>로그인 실패가 너무 많아 사용자가 잠겼습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The request could not be sent to the stream media server.</source>
        <translation>스트림 미디어 서버에 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The stream media server did not answer in time.</source>
        <translation>스트림 미디어 서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The answer of the stream media server is malformed.</source>
        <translation>스트림 미디어 서버의 응답 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The stream media server closed the connection.</source>
        <translation>스트림 미디어 서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The stream media server cannot take these ports.</source>
        <translation>스트림 미디어 서버가 이 포트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>원격 재생 녹화 시작</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>원격 재생 녹화 중지</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>데이터베이스가 없거나 읽기 전용입니다.</translation>
    </message>
</context>
<context>
    <name>QtLddp</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>장치 포트는 2000에서 65535 사이입니다.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>장치를 선택하세요.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>서브넷 마스크를 입력하세요.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>서브넷 마스크가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>네트워크 매개변수를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>네트워크 매개변수를 수정했습니다.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Activating...</source>
        <translation>활성화하는 중...</translation>
    </message>
    <message>
        <source>Operate failed!</source>
        <translation>작업하지 못했습니다!</translation>
    </message>
    <message>
        <source>The device is activated.</source>
        <translation>장치가 활성화되었습니다.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>이 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>이 장치들이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>이 장치를 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>이 장치들을 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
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
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Safe Status</source>
        <translation>보안 상태</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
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
        <translation>휴일</translation>
    </message>
</context>
<context>
    <name>ScheduleTemplateNames</name>
    <message>
        <source>All-day Template</source>
        <translation>종일 템플릿</translation>
    </message>
    <message>
        <source>Weekday Template</source>
        <translation>평일 템플릿</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>이벤트 템플릿</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>템플릿 %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>일정 캡처</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>이벤트 캡처</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>일 템플릿</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>평일</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>알람 템플릿</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>템플릿01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>템플릿02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>템플릿03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>템플릿04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>템플릿05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>템플릿06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>템플릿07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>템플릿08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>템플릿09</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>템플릿 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>템플릿 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>템플릿 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Schedule template save failed.</source>
        <translation>일정 템플릿을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>일정 템플릿이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>템플릿을 변경하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ScreenSupport</name>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>이 그룹의 카메라 수가 최대입니다.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>카메라 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>실패한 채널:</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>이미지 파일(*.png *.jpg *jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>스냅샷 파일 보기</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>사진 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MiB.</source>
        <translation>사진 파일이 %1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>사진 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or BMP picture.</source>
        <translation>파일이 PNG, JPEG 또는 BMP 사진이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %1 pixels.</source>
        <translation>사진이 %1 x %1 픽셀보다 큽니다.</translation>
    </message>
    <message>
        <source>The picture file is cut: its picture is incomplete.</source>
        <translation>사진 파일이 잘려 있습니다: 사진이 불완전합니다.</translation>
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
        <translation>네트워크</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>모든 카메라</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>라이브 뷰 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>모든 사용자</translation>
    </message>
</context>
</TS>
