#include "EncpyLoader.h"

#include <QRegularExpression>

#include <cstring>

#include "CipherWrap.h"
#include "GenericDS.h"
#include "LogService.h"

namespace {
const char* const kDefaultKeyTexts[3] = {"Kestrel-LinkKey-0005!", "Kestrel-LinkKey-0006!", "Kestrel-LinkKey-0007!"};
const char* const kDefaultGetKeyText = "Kestrel-LinkKey-Base!";
const char* const kKeySettings[3] = {"ep_key_5", "ep_key_6", "ep_key_7"};
const char* const kDefaultKeySetting = "ep_key_default";

// Takes a key-text setting unless an earlier element already did; a text of the wrong length is
// ignored with a log line.
void TakeKeyText(const QString& name, const QString& value, bool& taken, QByteArray& target)
{
    if (taken)
    {
        return;
    }
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() != EncpyLoader::kKeyTextLength)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "config2.xml: %s is not %d bytes long; the built-in key is kept",
                 name.toUtf8().constData(), EncpyLoader::kKeyTextLength);
        return;
    }
    target = bytes;
    taken = true;
}
}  // namespace

EncpyLoader* EncpyLoader::Instance()
{
    static EncpyLoader s_loader;
    return &s_loader;
}

EncpyLoader::EncpyLoader()
{
    for (int i = 0; i < 3; ++i)
    {
        m_keyTexts[i] = kDefaultKeyTexts[i];
    }
    m_defaultKeyText = kDefaultGetKeyText;
    BuildTable();
}

void EncpyLoader::BuildTable()
{
    m_mapTable.clear();
    m_mapTable[ENCPY_SECTION_0] = EncpyData{0, QByteArray()};
    m_mapTable[ENCPY_SECTION_1] = EncpyData{1, QByteArray()};
    m_mapTable[ENCPY_SECTION_2] = EncpyData{2, QByteArray()};
    m_mapTable[ENCPY_SECTION_3] = EncpyData{3, QByteArray()};
    m_mapTable[ENCPY_SECTION_5] = EncpyData{0, m_keyTexts[0]};
    m_mapTable[ENCPY_SECTION_6] = EncpyData{0, m_keyTexts[1]};
    m_mapTable[ENCPY_SECTION_7] = EncpyData{0, m_keyTexts[2]};
    m_mapTable[ENCPY_SECTION_8] = EncpyData{4, QByteArray(1, '\0')};
    m_mapTable[ENCPY_SECTION_9] = EncpyData{0, QByteArray(1, '\0')};
}

bool EncpyLoader::LoadKeyXml(const QString& path)
{
    m_iSelected = ENCPY_SECTION_0;
    for (int i = 0; i < 3; ++i)
    {
        m_keyTexts[i] = kDefaultKeyTexts[i];
    }
    m_defaultKeyText = kDefaultGetKeyText;

    CGenericDS root;
    bool selected = false;
    if (root.LoadXML(path))
    {
        static const QRegularExpression kSection(QStringLiteral("\\A[0-7]\\z"));
        bool keyTaken[3] = {false, false, false};
        bool defaultTaken = false;
        for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
        {
            const QString name = QString::fromStdString(child.GetName()).toLower();
            const QString value = child.GetValue();
            if (name == QLatin1String("ep_solution"))
            {
                if (!selected && kSection.match(value).hasMatch() && value != QLatin1String("4"))
                {
                    m_iSelected = value.toInt();
                    selected = true;
                }
                continue;
            }
            for (int k = 0; k < 3; ++k)
            {
                if (name == QLatin1String(kKeySettings[k]))
                {
                    TakeKeyText(name, value, keyTaken[k], m_keyTexts[k]);
                }
            }
            if (name == QLatin1String(kDefaultKeySetting))
            {
                TakeKeyText(name, value, defaultTaken, m_defaultKeyText);
            }
        }
    }
    if (!m_mapTable.empty())
    {
        BuildTable();
    }
    return selected;
}

EncpyData EncpyLoader::GetKeyConfig() const
{
    auto it = m_mapTable.find(m_iSelected);
    return it != m_mapTable.end() ? it->second : EncpyData();
}

void EncpyLoader::Clear()
{
    m_mapTable.clear();
}

int EncpyLoader::ApplyKeyConfig(unsigned char* block, std::size_t blockSize, const EncpyData& data)
{
    if (block == nullptr || blockSize < kLocalConfigSize)
    {
        return -1;
    }
    if (!data.m_keyMaterial.isEmpty())
    {
        QByteArray buffer = data.m_keyMaterial;
        buffer.append('\0');
        unsigned char record[kKeyRecordSize] = {};
        ENCRYPT_GetKey(buffer.constData(), static_cast<int>(buffer.size()), record, kKeyRecordSize);
        std::memcpy(block + kKeyRecordOffset, record, kKeyRecordSize);
    }
    block[0] = data.m_iType != 0 ? 1 : 0;
    block[3] = static_cast<unsigned char>(data.m_iType);
    return data.m_iType;
}
