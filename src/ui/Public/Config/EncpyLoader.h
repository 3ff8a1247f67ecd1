#pragma once
// The device SDK's link-encryption choice of "config2.xml": a fixed table of configurations, the
// section the file selects, and the key texts of sections 5 to 7 and of ENCRYPT_GetKey, which the
// file may replace (elements "EP_KEY_5", "EP_KEY_6", "EP_KEY_7", "EP_KEY_DEFAULT", 21 bytes each).
//
// Threads: LoadKeyXml and Clear run on the GUI thread during start-up, before the core starts;
// the readers run on any thread afterwards without a lock, as nothing changes.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <map>

enum EncpySectionValue : int
{
    ENCPY_SECTION_0 = 0,
    ENCPY_SECTION_1 = 1,
    ENCPY_SECTION_2 = 2,
    ENCPY_SECTION_3 = 3,
    ENCPY_SECTION_5 = 5,
    ENCPY_SECTION_6 = 6,
    ENCPY_SECTION_7 = 7,
    ENCPY_SECTION_8 = 8,
    ENCPY_SECTION_9 = 9,
};

struct EncpyData
{
    int m_iType = 0;
    QByteArray m_keyMaterial;  // may be empty
};

class EncpyLoader
{
public:
    static constexpr int kKeyTextLength = 21;
    // Size of the SDK's local configuration block and where its key record goes.
    static constexpr std::size_t kLocalConfigSize = 512;
    static constexpr std::size_t kKeyRecordOffset = 384;
    static constexpr int kKeyRecordSize = 128;

    static EncpyLoader* Instance();

    // Selects the first child "EP_SOLUTION" (any letter case) whose text is one digit 0-7 other
    // than 4, and takes the key-text settings; true when a section was selected. Without a file,
    // or without a qualifying child, section 0.
    bool LoadKeyXml(const QString& path);
    // The selected section's configuration (type 0 without key when the table lacks it).
    EncpyData GetKeyConfig() const;
    int GetSelectedSection() const { return m_iSelected; }
    // The text ENCRYPT_GetKey derives from when it is given none.
    const QByteArray& GetDefaultKeyText() const { return m_defaultKeyText; }
    void Clear();

    // What the core start-up writes into the SDK's local configuration block once it has read it:
    // with key material, the key record derived from it (zero when refused) at byte 384; byte 0 is
    // 1 for a type other than 0, byte 3 the type. Returns the type; -1 (block untouched) for a
    // block shorter than kLocalConfigSize.
    static int ApplyKeyConfig(unsigned char* block, std::size_t blockSize, const EncpyData& data);

    EncpyLoader(const EncpyLoader&) = delete;
    EncpyLoader& operator=(const EncpyLoader&) = delete;

private:
    EncpyLoader();
    ~EncpyLoader() = default;
    void BuildTable();

    std::map<int, EncpyData> m_mapTable;
    int m_iSelected = ENCPY_SECTION_0;
    QByteArray m_keyTexts[3];
    QByteArray m_defaultKeyText;
};
